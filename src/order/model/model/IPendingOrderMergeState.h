#pragma once

#include "order/model/model/vo/RepPendingOrderVO.h"

#include <optional>

// What a merge of lines into a pending order reads and marks on the pending orders: the target
// order, the selection, the order merged into last and whether the list must be reloaded.
class IPendingOrderMergeState {
public:
    virtual ~IPendingOrderMergeState() = default;
    // The order on its way through the checkout; nullopt until one is chosen.
    virtual std::optional<RepPendingOrderVO> selectedRepPendingOrderVO() const = 0;
    // Several pending orders are selected together; the highest campaign among them.
    virtual bool isMultipleOrderSelected() const = 0;
    virtual double heighestCmgnYear() const = 0;
    virtual double heighestCmgnNo() const = 0;
    // The id of the representative order last merged into; -1 for none.
    virtual int repOrderId() const = 0;
    virtual void setRepOrderId(int id) = 0;
    // True makes the next use reload the pending orders.
    virtual bool isDirty() const = 0;
    virtual void setDirty(bool dirty) = 0;
};
