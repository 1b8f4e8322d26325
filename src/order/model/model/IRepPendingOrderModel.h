#pragma once

#include "core/model/IStoredData.h"

// The representative's pending orders.
class IRepPendingOrderModel : public IStoredData {
public:
    // Ends in RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED or REP_PENDING_ORDER_NOT_FOUND.
    virtual void loadRepPendingOrdList() = 0;
};
