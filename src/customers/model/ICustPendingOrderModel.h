#pragma once

#include "core/model/IStoredData.h"

// The customers' pending orders.
class ICustPendingOrderModel : public IStoredData {
public:
    // Ends in CustPendingOrderModelEvent::CUST_PENDING_ORDER_LOADED or
    // CUST_PENDING_ORDER_NOT_FOUND.
    virtual void loadCustPendingOrdList() = 0;
    // The customers' orders the representative has not opened yet.
    virtual int newPendingOrderCount() const = 0;
    // True makes the next check load the list again.
    virtual bool isDirty() const = 0;
    virtual void setDirty(bool dirty) = 0;
    // Whether the list is due for a reload.
    virtual bool isAPICallReq() const = 0;
    virtual int custPendingOrderCount() const = 0;
};
