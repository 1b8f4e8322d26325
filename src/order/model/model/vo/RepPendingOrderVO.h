#pragma once

#include "StoredRecord.h"

#include <QString>

// A pending order of the representative, as far as the offers read it: its campaign and order
// type.
struct RepPendingOrderVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(double ordId MEMBER ordId)
    Q_PROPERTY(QString orderTyp MEMBER orderTyp)
    Q_PROPERTY(QString orderTypTxt MEMBER orderTypTxt)
    Q_PROPERTY(double cmpgnNr MEMBER cmpgnNr)
    Q_PROPERTY(QString cmpgnYrNr MEMBER cmpgnYrNr)
    Q_PROPERTY(QString addrTyp MEMBER addrTyp)

public:
    double ordId = 0;
    // The order type code ("XPRCP", "IEHD", ...).
    QString orderTyp = QStringLiteral("");
    QString orderTypTxt = QStringLiteral("");
    double cmpgnNr = 0;
    QString cmpgnYrNr = QStringLiteral("");
    // "HOME" for home delivery.
    QString addrTyp = QStringLiteral("");

    bool operator==(const RepPendingOrderVO&) const = default;
};
