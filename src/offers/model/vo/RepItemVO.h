#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"

#include <QString>

// One orderable line of a campaign in the representative's item catalogue, a row of
// "RepItemVO_Tbl" in the native database (indexed on campaignNumber). The columns follow the
// fields in declared order; RepItemRow writes them from an answer line.
struct RepItemVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(double cmpgnYrNr MEMBER cmpgnYrNr)
    Q_PROPERTY(double campaignNumber MEMBER campaignNumber)
    Q_PROPERTY(QString lineNr MEMBER lineNr)
    Q_PROPERTY(double brchrPrcAmt MEMBER brchrPrcAmt)
    Q_PROPERTY(QString ccaInd MEMBER ccaInd)
    Q_PROPERTY(QString coordtrInd MEMBER coordtrInd)
    Q_PROPERTY(QString dscntndItemInd MEMBER dscntndItemInd)
    Q_PROPERTY(QString empleInd MEMBER empleInd)
    Q_PROPERTY(QString forSaleInd MEMBER forSaleInd)
    Q_PROPERTY(double tevarBrchrPgNr MEMBER tevarBrchrPgNr)
    Q_PROPERTY(double maxQty MEMBER maxQty)
    Q_PROPERTY(int currQty MEMBER currQty)
    Q_PROPERTY(QString mgrInd MEMBER mgrInd)
    Q_PROPERTY(QString prodTyp MEMBER prodTyp)
    Q_PROPERTY(QString repInd MEMBER repInd)
    Q_PROPERTY(double itemFscNr MEMBER itemFscNr)
    Q_PROPERTY(QString lineNrShrtDescTxt MEMBER lineNrShrtDescTxt)
    Q_PROPERTY(QString lineNrNm MEMBER lineNrNm)
    Q_PROPERTY(bool isSupportFullRepOrd MEMBER isSupportFullRepOrd)
    Q_PROPERTY(int busId MEMBER busId)
    Q_PROPERTY(QString greyedOut MEMBER greyedOut)
    Q_PROPERTY(QString checkboxTicked MEMBER checkboxTicked)

public:
    static inline const QString TABLE = QStringLiteral("RepItemVO_Tbl");
    // Made by the table's owner with the table: the look-ups search by campaign.
    static inline const QString CREATE_INDEX =
        QStringLiteral("CREATE INDEX IF NOT EXISTS RepItemVO_Tbl_campaignNumber ON RepItemVO_Tbl "
                       "(campaignNumber);");

    // Four digits.
    double cmpgnYrNr = 0;
    double campaignNumber = 0;
    QString lineNr = QStringLiteral("");
    double brchrPrcAmt = 0;
    QString ccaInd = QStringLiteral("");
    QString coordtrInd = QStringLiteral("");
    QString dscntndItemInd = QStringLiteral("");
    QString empleInd = QStringLiteral("");
    // "Y" in any case: orderable. Only such lines are ever looked up.
    QString forSaleInd = QStringLiteral("");
    double tevarBrchrPgNr = 0;
    double maxQty = 0;
    // Chosen on the sales-tools screen, held there in memory.
    int currQty = 0;
    QString mgrInd = QStringLiteral("");
    QString prodTyp = QStringLiteral("");
    QString repInd = QStringLiteral("");
    // 0 when the line has no item code.
    double itemFscNr = 0;
    QString lineNrShrtDescTxt = QStringLiteral("");
    QString lineNrNm = QStringLiteral("");
    bool isSupportFullRepOrd = true;
    int busId = 0;
    // "Y": the personal-use choice of the line cannot be changed.
    QString greyedOut = QStringLiteral("N");
    // "Y": personal use is chosen by default.
    QString checkboxTicked = QStringLiteral("N");

    bool operator==(const RepItemVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool REP_ITEM_MEMBERS = RecordMembers::declare<RepItemVO>({
    {"id", &RepItemVO::id},
    {"cmpgnYrNr", &RepItemVO::cmpgnYrNr},
    {"campaignNumber", &RepItemVO::campaignNumber},
    {"lineNr", &RepItemVO::lineNr},
    {"brchrPrcAmt", &RepItemVO::brchrPrcAmt},
    {"ccaInd", &RepItemVO::ccaInd},
    {"coordtrInd", &RepItemVO::coordtrInd},
    {"dscntndItemInd", &RepItemVO::dscntndItemInd},
    {"empleInd", &RepItemVO::empleInd},
    {"forSaleInd", &RepItemVO::forSaleInd},
    {"tevarBrchrPgNr", &RepItemVO::tevarBrchrPgNr},
    {"maxQty", &RepItemVO::maxQty},
    {"currQty", &RepItemVO::currQty},
    {"mgrInd", &RepItemVO::mgrInd},
    {"prodTyp", &RepItemVO::prodTyp},
    {"repInd", &RepItemVO::repInd},
    {"itemFscNr", &RepItemVO::itemFscNr},
    {"lineNrShrtDescTxt", &RepItemVO::lineNrShrtDescTxt},
    {"lineNrNm", &RepItemVO::lineNrNm},
    {"isSupportFullRepOrd", &RepItemVO::isSupportFullRepOrd},
    {"busId", &RepItemVO::busId},
    {"greyedOut", &RepItemVO::greyedOut},
    {"checkboxTicked", &RepItemVO::checkboxTicked},
});
