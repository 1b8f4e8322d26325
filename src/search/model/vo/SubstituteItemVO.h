#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"
#include "core/utils/Money.h"

#include <QString>

// One out-of-stock line of the pending order under review, with its substitute product. The
// table is declared like every record's, but the line lives in memory only: the availability
// model holds it and the out-of-stock screens read it.
struct SubstituteItemVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(bool success MEMBER success)
    Q_PROPERTY(QString avlbltyCd MEMBER avlbltyCd)
    Q_PROPERTY(QString itemCampaignNr MEMBER itemCampaignNr)
    Q_PROPERTY(QString itemCampaignYear MEMBER itemCampaignYear)
    Q_PROPERTY(double itemFscNumber MEMBER itemFscNumber)
    Q_PROPERTY(QString lineNr MEMBER lineNr)
    Q_PROPERTY(QString lineNrDesc MEMBER lineNrDesc)
    Q_PROPERTY(QString ordDetlId MEMBER ordDetlId)
    Q_PROPERTY(int qty MEMBER qty)
    Q_PROPERTY(bool validItem MEMBER validItem)
    Q_PROPERTY(QString orderTyp MEMBER orderTyp)
    Q_PROPERTY(double ordId MEMBER ordId)
    Q_PROPERTY(Money brchrPrcAmt MEMBER brchrPrcAmt)
    Q_PROPERTY(Money brchrTotalPrc MEMBER brchrTotalPrc)
    Q_PROPERTY(QString imagePath MEMBER imagePath)
    Q_PROPERTY(QString shpngFcltyCd MEMBER shpngFcltyCd)
    Q_PROPERTY(bool retainShortedProduct MEMBER retainShortedProduct)
    Q_PROPERTY(QString substituteLineNr MEMBER substituteLineNr)
    Q_PROPERTY(QString substituteLineNrDesc MEMBER substituteLineNrDesc)
    Q_PROPERTY(QString substituteProdTyp MEMBER substituteProdTyp)
    Q_PROPERTY(Money substituteItemPrice MEMBER substituteItemPrice)
    Q_PROPERTY(QString substituteImagePath MEMBER substituteImagePath)
    Q_PROPERTY(bool isKeepProduct MEMBER isKeepProduct)

public:
    bool success = false;
    // After translation by the market settings: "GRY" or "RED" for every listed line.
    QString avlbltyCd = QStringLiteral("");
    QString itemCampaignNr = QStringLiteral("");
    // Two or four digits as the gateway sent it; a merge widens two.
    QString itemCampaignYear = QStringLiteral("");
    double itemFscNumber = -1;
    QString lineNr = QStringLiteral("");
    QString lineNrDesc = QStringLiteral("");
    // The order line's id: the key of the removed and kept id lists.
    QString ordDetlId = QStringLiteral("");
    int qty = 0;
    bool validItem = true;
    QString orderTyp = QStringLiteral("");
    double ordId = 0;
    Money brchrPrcAmt;
    Money brchrTotalPrc;
    QString imagePath = QStringLiteral("");
    QString shpngFcltyCd = QStringLiteral("");
    bool retainShortedProduct = false;
    // "" when the line has no substitute.
    QString substituteLineNr = QStringLiteral("");
    QString substituteLineNrDesc = QStringLiteral("");
    QString substituteProdTyp = QStringLiteral("");
    Money substituteItemPrice;
    QString substituteImagePath = QStringLiteral("");
    bool isKeepProduct = false;

    // Every field: lines from the gateway all carry id 0, and a screen holding a line redraws
    // only when the new one compares unequal.
    bool operator==(const SubstituteItemVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool SUBSTITUTE_ITEM_MEMBERS = RecordMembers::declare<SubstituteItemVO>({
    {"id", &SubstituteItemVO::id},
    {"success", &SubstituteItemVO::success},
    {"avlbltyCd", &SubstituteItemVO::avlbltyCd},
    {"itemCampaignNr", &SubstituteItemVO::itemCampaignNr},
    {"itemCampaignYear", &SubstituteItemVO::itemCampaignYear},
    {"itemFscNumber", &SubstituteItemVO::itemFscNumber},
    {"lineNr", &SubstituteItemVO::lineNr},
    {"lineNrDesc", &SubstituteItemVO::lineNrDesc},
    {"ordDetlId", &SubstituteItemVO::ordDetlId},
    {"qty", &SubstituteItemVO::qty},
    {"validItem", &SubstituteItemVO::validItem},
    {"orderTyp", &SubstituteItemVO::orderTyp},
    {"ordId", &SubstituteItemVO::ordId},
    {"brchrPrcAmt", &SubstituteItemVO::brchrPrcAmt},
    {"brchrTotalPrc", &SubstituteItemVO::brchrTotalPrc},
    {"imagePath", &SubstituteItemVO::imagePath},
    {"shpngFcltyCd", &SubstituteItemVO::shpngFcltyCd},
    {"retainShortedProduct", &SubstituteItemVO::retainShortedProduct},
    {"substituteLineNr", &SubstituteItemVO::substituteLineNr},
    {"substituteLineNrDesc", &SubstituteItemVO::substituteLineNrDesc},
    {"substituteProdTyp", &SubstituteItemVO::substituteProdTyp},
    {"substituteItemPrice", &SubstituteItemVO::substituteItemPrice},
    {"substituteImagePath", &SubstituteItemVO::substituteImagePath},
    {"isKeepProduct", &SubstituteItemVO::isKeepProduct},
});
