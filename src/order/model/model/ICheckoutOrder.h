#pragma once

#include "order/model/model/vo/RepPendingOrderDetailVO.h"
#include "order/model/model/vo/RepPendingOrderVO.h"

#include <QVariantMap>

#include <optional>

// The pending order on its way through the checkout, as the checkout's screens read it: the
// selected order with its visited marks, the current detail record with the add-on counts, the
// detail reload of a multiple selection and the totals results other requesters bring.
class ICheckoutOrder {
public:
    virtual ~ICheckoutOrder() = default;

    virtual std::optional<RepPendingOrderVO> selectedRepPendingOrderVO() const = 0;
    // The current detail record; nullptr for none.
    virtual RepPendingOrderDetailVO* repPODetailVO() = 0;
    virtual bool isMultipleOrderSelected() const = 0;
    // Ends in REP_PENDING_ORDER_DETAILS_LOADED or REP_PENDING_ORDER_DETAILS_NOT_FOUND, or in an
    // app-wide failure event.
    virtual void loadOrdDetail() = 0;
    // data: a REP_ORDER_TOTAL_LOADED answer {order} or REP_ORDER_TOTAL_NOT_FOUND's {code,
    // message}; ends in REP_PENDING_ORDER_DETAILS_READY.
    virtual void updateRepInfo(const QVariantMap& data) = 0;
    // True makes the saved orders list fetch the pending orders again.
    virtual void setDirty(bool dirty) = 0;
};
