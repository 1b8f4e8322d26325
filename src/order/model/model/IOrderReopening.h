#pragma once

#include "order/model/model/vo/RepPendingOrderVO.h"

// Sets a closed order back to new so that it can be edited again: the order becomes the
// selected pending order, then its status is asked to change. The outcome arrives as
// RepPendingOrderModelEvent::ORDER_STATUS_UPDATED, or ORDER_STATUS_UPDATED_FAIL {code,
// message} for every refusal, a gateway fault included.
class IOrderReopening {
public:
    virtual ~IOrderReopening() = default;

    virtual void setSelectedRepPendingOrderVO(const RepPendingOrderVO& order) = 0;
    virtual void updateCloseOrdStsToNew() = 0;
};
