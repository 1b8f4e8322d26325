#pragma once

#include "Money.h"
#include "StoredRecord.h"

#include <QDateTime>
#include <QString>

// A pending order of the representative, as far as the offers and the order history read and
// hand it on: its campaign and order type, and the fields a closed order carries when it is
// reopened.
struct RepPendingOrderVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(double ordId MEMBER ordId)
    Q_PROPERTY(QString orderTyp MEMBER orderTyp)
    Q_PROPERTY(QString orderTypTxt MEMBER orderTypTxt)
    Q_PROPERTY(double cmpgnNr MEMBER cmpgnNr)
    Q_PROPERTY(QString cmpgnYrNr MEMBER cmpgnYrNr)
    Q_PROPERTY(QString addrTyp MEMBER addrTyp)
    Q_PROPERTY(QDateTime onlnOrdSbmsnDt MEMBER onlnOrdSbmsnDt)
    Q_PROPERTY(Money orderTotal MEMBER orderTotal)
    Q_PROPERTY(QString ordStatusCd MEMBER ordStatusCd)

public:
    double ordId = 0;
    // The order type code ("XPRCP", "IEHD", ...).
    QString orderTyp = QStringLiteral("");
    QString orderTypTxt = QStringLiteral("");
    double cmpgnNr = 0;
    QString cmpgnYrNr = QStringLiteral("");
    // "HOME" for home delivery.
    QString addrTyp = QStringLiteral("");
    QDateTime onlnOrdSbmsnDt;
    Money orderTotal;
    QString ordStatusCd = QStringLiteral("");

    bool operator==(const RepPendingOrderVO&) const = default;
};
