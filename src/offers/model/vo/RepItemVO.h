#pragma once

#include "StoredRecord.h"

#include <QString>

// One orderable line of a campaign in the representative's item catalogue, a row of
// "RepItemVO_Tbl" in the native database (indexed on campaignNumber).
struct RepItemVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString lineNr MEMBER lineNr)
    Q_PROPERTY(QString lineNrNm MEMBER lineNrNm)
    Q_PROPERTY(QString lineNrShrtDescTxt MEMBER lineNrShrtDescTxt)
    Q_PROPERTY(double campaignNumber MEMBER campaignNumber)
    Q_PROPERTY(double cmpgnYrNr MEMBER cmpgnYrNr)
    Q_PROPERTY(double brchrPrcAmt MEMBER brchrPrcAmt)
    Q_PROPERTY(double itemFscNr MEMBER itemFscNr)
    Q_PROPERTY(QString prodTyp MEMBER prodTyp)
    Q_PROPERTY(QString forSaleInd MEMBER forSaleInd)
    Q_PROPERTY(QString greyedOut MEMBER greyedOut)
    Q_PROPERTY(QString checkboxTicked MEMBER checkboxTicked)
    Q_PROPERTY(bool isSupportFullRepOrd MEMBER isSupportFullRepOrd)

public:
    static inline const QString TABLE = QStringLiteral("RepItemVO_Tbl");
    // Made by the table's owner with the table: the look-ups search by campaign.
    static inline const QString CREATE_INDEX =
        QStringLiteral("CREATE INDEX IF NOT EXISTS RepItemVO_Tbl_campaignNumber ON RepItemVO_Tbl "
                       "(campaignNumber);");

    QString lineNr = QStringLiteral("");
    QString lineNrNm = QStringLiteral("");
    QString lineNrShrtDescTxt = QStringLiteral("");
    double campaignNumber = -1;
    // Four digits.
    double cmpgnYrNr = 0;
    double brchrPrcAmt = 0;
    // 0 when the line has no item code.
    double itemFscNr = 0;
    QString prodTyp = QStringLiteral("");
    QString forSaleInd = QStringLiteral("");
    QString greyedOut = QStringLiteral("N");
    QString checkboxTicked = QStringLiteral("N");
    bool isSupportFullRepOrd = true;
};
