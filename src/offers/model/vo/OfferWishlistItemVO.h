#pragma once

#include "core/records/RecordMembers.h"

#include <QMetaType>
#include <QObject>
#include <QString>

// One item that an add-to-order screen hands to the merge into the pending order. Memory only.
struct OfferWishlistItemVO {
    Q_GADGET
    Q_PROPERTY(QString lineNr MEMBER lineNr)
    Q_PROPERTY(double campaignYear MEMBER campaignYear)
    Q_PROPERTY(double campaignNumber MEMBER campaignNumber)
    Q_PROPERTY(double quantity MEMBER quantity)
    Q_PROPERTY(QString customerId MEMBER customerId)
    Q_PROPERTY(QString orderType MEMBER orderType)
    Q_PROPERTY(QString prsnlInd MEMBER prsnlInd)
    Q_PROPERTY(QString disablePrsnlInd MEMBER disablePrsnlInd)

public:
    QString lineNr = QStringLiteral("");
    // Two or four digits, as the caller has it.
    double campaignYear = 0;
    double campaignNumber = 0;
    double quantity = 0;
    // "0" is the representative's own line, sent without a customer.
    QString customerId = QStringLiteral("");
    QString orderType = QStringLiteral("");
    QString prsnlInd = QStringLiteral("N");
    // "Y" when the personal-use choice may not be changed; never sent.
    QString disablePrsnlInd = QStringLiteral("N");

    bool operator==(const OfferWishlistItemVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool OFFER_WISHLIST_ITEM_MEMBERS = RecordMembers::declare<OfferWishlistItemVO>({
    {"lineNr", &OfferWishlistItemVO::lineNr},
    {"campaignYear", &OfferWishlistItemVO::campaignYear},
    {"campaignNumber", &OfferWishlistItemVO::campaignNumber},
    {"quantity", &OfferWishlistItemVO::quantity},
    {"customerId", &OfferWishlistItemVO::customerId},
    {"orderType", &OfferWishlistItemVO::orderType},
    {"prsnlInd", &OfferWishlistItemVO::prsnlInd},
    {"disablePrsnlInd", &OfferWishlistItemVO::disablePrsnlInd},
});
