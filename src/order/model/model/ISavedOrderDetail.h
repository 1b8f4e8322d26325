#pragma once

#include "order/model/model/vo/OrderItemVO.h"
#include "order/model/model/vo/RepPendingOrderDetailVO.h"
#include "order/model/model/vo/RepPendingOrderVO.h"

#include <QVariantMap>

#include <optional>

// The selected pending order as the saved order detail screen shows and changes it: its detail
// load, line merges and deletions, and the order totals a sync brings. Implemented by the
// representative's pending order model.
class ISavedOrderDetail {
public:
    virtual ~ISavedOrderDetail() = default;

    virtual std::optional<RepPendingOrderVO> selectedRepPendingOrderVO() const = 0;
    virtual void setSelectedRepPendingOrderVO(const RepPendingOrderVO& order) = 0;
    // Ends in REP_PENDING_ORDER_DETAILS_LOADED, REP_PENDING_ORDER_DETAILS_NOT_FOUND {code,
    // message} or ORDER_RETURN_ERROR of OrderReturnErrorEvent.
    virtual void loadRepPendingOrdDetail() = 0;
    // Ends in MERGE_REP_ORDER_SUCCESS or MERGE_REP_ORDER_FAILED {code, message}.
    virtual void submitOrderForRep(const OrderItemVO& line, bool isDelete,
                                   bool isCustomerChange) = 0;
    // edit: {ordDetlId, qty, [prsnlInd], [custId]}, applied to the matching line, then merged.
    virtual void editMyOrderItem(const QVariantMap& edit, bool isDelete) = 0;
    // Removes the line with that ordDetlId from the held detail.
    virtual void updateRepPODetailVO(const OrderItemVO& line) = 0;
    virtual void updateRepInfo(const QVariantMap& data) = 0;
    // The held detail; nullptr for none.
    virtual RepPendingOrderDetailVO* repPODetailVO() = 0;
    virtual bool isDirty() const = 0;
    virtual void setDirty(bool dirty) = 0;
};
