#pragma once

#include "order/model/model/vo/RepPendingOrderVO.h"

// The pricing of the selected pending order, as far as changes to the order mark it stale.
class IPricingDetailModel {
public:
    virtual ~IPricingDetailModel() = default;
    // True makes the order summary and the review screen price the order again.
    virtual bool isDirty() const = 0;
    virtual void setDirty(bool dirty) = 0;
    // False makes the partially qualified offers be fetched again with the pricing.
    virtual bool isPartQflOffersLoaded() const = 0;
    virtual void setPartQflOffersLoaded(bool loaded) = 0;
    // Prices the order again; ends in PricingDetailsEvent::PRICING_DETAILS_LOADED or
    // PRICING_DETAILS_NOT_FOUND, or in an app-wide failure event.
    virtual void loadPricingDetails(const RepPendingOrderVO& order,
                                    bool skipShipmentOpt = true) = 0;
};
