#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"

#include <QString>

// A pack of brochures that a representative can add to a pending order as a line, a row of
// BrochurePackVO_Tbl in the plain database. Loaded by the offers model.
struct BrochurePackVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString cmpgnNr MEMBER cmpgnNr)
    Q_PROPERTY(QString cmpgnNrYr MEMBER cmpgnNrYr)
    Q_PROPERTY(QString coverImageUrl MEMBER coverImageUrl)
    Q_PROPERTY(QString brochureCampaignNum MEMBER brochureCampaignNum)
    Q_PROPERTY(QString itemOrderCampaignNum MEMBER itemOrderCampaignNum)
    Q_PROPERTY(QString brochureCampaignYear MEMBER brochureCampaignYear)
    Q_PROPERTY(QString itemOrderCampaignYear MEMBER itemOrderCampaignYear)
    Q_PROPERTY(QString langCd MEMBER langCd)
    Q_PROPERTY(QString lineDesc MEMBER lineDesc)
    Q_PROPERTY(QString lineNr MEMBER lineNr)
    Q_PROPERTY(double itemCount MEMBER itemCount)
    Q_PROPERTY(double defaultValue MEMBER defaultValue)
    Q_PROPERTY(double brchrPrcAmt MEMBER brchrPrcAmt)

public:
    QString cmpgnNr = QStringLiteral("");
    // The campaign year of the brochure entry.
    QString cmpgnNrYr = QStringLiteral("");
    QString coverImageUrl = QStringLiteral("");
    QString brochureCampaignNum = QStringLiteral("");
    QString itemOrderCampaignNum = QStringLiteral("");
    QString brochureCampaignYear = QStringLiteral("");
    QString itemOrderCampaignYear = QStringLiteral("");
    QString langCd = QStringLiteral("");
    QString lineDesc = QStringLiteral("");
    QString lineNr = QStringLiteral("");
    double itemCount = 0;
    double defaultValue = 0;
    // Not sent with the packs.
    double brchrPrcAmt = 0;

    bool operator==(const BrochurePackVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool BROCHURE_PACK_MEMBERS = RecordMembers::declare<BrochurePackVO>({
    {"id", &BrochurePackVO::id},
    {"cmpgnNr", &BrochurePackVO::cmpgnNr},
    {"cmpgnNrYr", &BrochurePackVO::cmpgnNrYr},
    {"coverImageUrl", &BrochurePackVO::coverImageUrl},
    {"brochureCampaignNum", &BrochurePackVO::brochureCampaignNum},
    {"itemOrderCampaignNum", &BrochurePackVO::itemOrderCampaignNum},
    {"brochureCampaignYear", &BrochurePackVO::brochureCampaignYear},
    {"itemOrderCampaignYear", &BrochurePackVO::itemOrderCampaignYear},
    {"langCd", &BrochurePackVO::langCd},
    {"lineDesc", &BrochurePackVO::lineDesc},
    {"lineNr", &BrochurePackVO::lineNr},
    {"itemCount", &BrochurePackVO::itemCount},
    {"defaultValue", &BrochurePackVO::defaultValue},
    {"brchrPrcAmt", &BrochurePackVO::brchrPrcAmt},
});
