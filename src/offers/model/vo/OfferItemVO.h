#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"
#include "core/utils/Money.h"

#include <QList>
#include <QString>

// One line of an offer: a catalogue item with its offer price. Lines are kept only inside their
// offer's row (OfferVO::offerItems), so no row is ever written to the table the record names.
struct OfferItemVO : StoredRecord {
    Q_GADGET
    Q_CLASSINFO("Table", "OfferItemVO_Tbl")
    Q_PROPERTY(QString offrId MEMBER offrId)
    Q_PROPERTY(QString offrDetlId MEMBER offrDetlId)
    Q_PROPERTY(QString offrDetlTyp MEMBER offrDetlTyp)
    Q_PROPERTY(QString lineNr MEMBER lineNr)
    Q_PROPERTY(double cmpgnYrNr MEMBER cmpgnYrNr)
    Q_PROPERTY(double cmpgnNr MEMBER cmpgnNr)
    Q_PROPERTY(double itemFscNr MEMBER itemFscNr)
    Q_PROPERTY(Money offrItemPrcAmt MEMBER offrItemPrcAmt)
    Q_PROPERTY(QString itemImgUrl MEMBER itemImgUrl)
    Q_PROPERTY(QString lineDescTxt MEMBER lineDescTxt)
    Q_PROPERTY(int shpngFcltyCd MEMBER shpngFcltyCd)

public:
    QString offrId = QStringLiteral("");
    QString offrDetlId = QStringLiteral("");
    // "BUY" or "GET".
    QString offrDetlTyp = QStringLiteral("");
    QString lineNr = QStringLiteral("");
    double cmpgnYrNr = 0;
    double cmpgnNr = 0;
    double itemFscNr = 0;
    Money offrItemPrcAmt;
    QString itemImgUrl = QStringLiteral("");
    QString lineDescTxt = QStringLiteral("");
    int shpngFcltyCd = 0;

    bool operator==(const OfferItemVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool OFFER_ITEM_MEMBERS = RecordMembers::declare<OfferItemVO>({
    {"id", &OfferItemVO::id},
    {"offrId", &OfferItemVO::offrId},
    {"offrDetlId", &OfferItemVO::offrDetlId},
    {"offrDetlTyp", &OfferItemVO::offrDetlTyp},
    {"lineNr", &OfferItemVO::lineNr},
    {"cmpgnYrNr", &OfferItemVO::cmpgnYrNr},
    {"cmpgnNr", &OfferItemVO::cmpgnNr},
    {"itemFscNr", &OfferItemVO::itemFscNr},
    {"offrItemPrcAmt", &OfferItemVO::offrItemPrcAmt},
    {"itemImgUrl", &OfferItemVO::itemImgUrl},
    {"lineDescTxt", &OfferItemVO::lineDescTxt},
    {"shpngFcltyCd", &OfferItemVO::shpngFcltyCd},
});
