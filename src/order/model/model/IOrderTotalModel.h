#pragma once

#include "order/model/model/vo/RepPendingOrderVO.h"

// The totals of one pending order: answered by REP_ORDER_TOTAL_LOADED with the total answer,
// or REP_ORDER_TOTAL_NOT_FOUND.
class IOrderTotalModel {
public:
    virtual ~IOrderTotalModel() = default;

    virtual void loadOrderTotal(const RepPendingOrderVO& order) = 0;
};
