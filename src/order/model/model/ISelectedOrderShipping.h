#pragma once

#include "shipping/model/vo/ShippingAddressVO.h"

// Lets the shipping replace the delivery record of the pending order on its way through the
// checkout. Without a selected order nothing changes.
class ISelectedOrderShipping {
public:
    virtual ~ISelectedOrderShipping() = default;
    virtual void setSelectedShippingAddressVO(const ShippingAddressVO& shipping) = 0;
};
