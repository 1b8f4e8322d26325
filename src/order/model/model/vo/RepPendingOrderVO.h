#pragma once

#include "Money.h"
#include "StoredRecord.h"

#include <limits>
#include <QDateTime>
#include <QString>

// A pending order of the representative, as far as the order flows hand it on so far: the
// fields a closed order carries when it is reopened.
struct RepPendingOrderVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(double cmpgnNr MEMBER cmpgnNr)
    Q_PROPERTY(QString cmpgnYrNr MEMBER cmpgnYrNr)
    Q_PROPERTY(QDateTime onlnOrdSbmsnDt MEMBER onlnOrdSbmsnDt)
    Q_PROPERTY(Money orderTotal MEMBER orderTotal)
    Q_PROPERTY(QString orderTyp MEMBER orderTyp)
    Q_PROPERTY(double ordId MEMBER ordId)
    Q_PROPERTY(QString ordStatusCd MEMBER ordStatusCd)

public:
    double cmpgnNr = std::numeric_limits<double>::quiet_NaN();
    QString cmpgnYrNr = QStringLiteral("");
    QDateTime onlnOrdSbmsnDt;
    Money orderTotal;
    QString orderTyp = QStringLiteral("");
    double ordId = std::numeric_limits<double>::quiet_NaN();
    QString ordStatusCd = QStringLiteral("");

    bool operator==(const RepPendingOrderVO&) const = default;
};
