#pragma once

#include "offers/model/vo/OfferWishlistItemVO.h"

#include <QList>
#include <QString>

// The merge of chosen lines into the pending order that every add-to-order screen outside the
// bag uses. The outcome comes as OffersModelEvent::MERGE_REP_OFFERS_SUCCESS or
// MERGE_REP_OFFERS_FAILURE, or as an application error event.
class IOfferMerge {
public:
    virtual ~IOfferMerge() = default;
    // All items belong to one target order; the first item's campaign and order type stand
    // for the call. Does nothing while any merge of the app is in flight.
    virtual void submitRepOffers(const QList<OfferWishlistItemVO>& items,
                                 const QString& tag = QStringLiteral("")) = 0;
};
