#pragma once

#include "order/model/model/vo/RepPendingOrderDetailVO.h"
#include "order/model/model/vo/RepPendingOrderVO.h"

#include <QList>
#include <QVariant>

#include <memory>

// The representative's pending orders as the order dashboard and the saved orders list read
// them and carry a multiple selection into the checkout. The list holds shared records, so a
// tick set on an entry is the model's own.
class ISavedOrders {
public:
    using Order = std::shared_ptr<RepPendingOrderVO>;

    virtual ~ISavedOrders() = default;

    virtual bool isAPICallReq() const = 0;
    // Answers REP_PENDING_ORDER_LOADED or REP_PENDING_ORDER_NOT_FOUND.
    virtual void loadRepPendingOrdList() = 0;
    virtual const QList<Order>& repPendingOrderList() const = 0;
    // request: {orderId, rowNr}; answers ORDER_DELETED or ORDER_DELETED_FAIL.
    virtual void deleteRepOrder(const QVariant& request) = 0;
    virtual void setSelectedRepPendingOrderVO(const Order& order) = 0;
    virtual void setSelectedOrders(const QList<Order>& orders) = 0;
    virtual void setMultipleOrderSelected(bool selected) = 0;
    virtual void setHighestCampaign(double year, double number) = 0;
    virtual void setRepPODetailVO(const RepPendingOrderDetailVO& detail) = 0;
    virtual void setRepOrderId(int id) = 0;
};
