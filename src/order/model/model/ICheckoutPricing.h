#pragma once

#include "order/model/model/vo/PricingDetailsVO.h"
#include "order/model/model/vo/RepPendingOrderVO.h"

// The held pricing of the order in checkout and the qualified offers request, as the
// checkout's screens read them.
class ICheckoutPricing {
public:
    virtual ~ICheckoutPricing() = default;

    // The pricing read last; nullptr before the first one.
    virtual const PricingDetailsVO* pricingDetails() const = 0;
    // The last pricing request was answered with a pricing that could be read.
    virtual bool lastPricingSucceeded() const = 0;
    // Ends in PricingDetailsEvent::PRICING_OFFERS_LOADED, success or not.
    virtual void loadOffers(const RepPendingOrderVO& order) = 0;
};
