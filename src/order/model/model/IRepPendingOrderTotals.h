#pragma once

#include "order/model/model/vo/RepPendingOrderVO.h"

#include <QVariantMap>

#include <optional>

// The representative's pending orders as another list reloads them and applies their totals
// one order at a time (the customers' pending order list after an acceptance).
class IRepPendingOrderTotals {
public:
    virtual ~IRepPendingOrderTotals() = default;

    // Answers REP_PENDING_ORDER_LOADED or REP_PENDING_ORDER_NOT_FOUND.
    virtual void loadRepPendingOrdList() = 0;
    virtual void setDataLoaded(bool loaded) = 0;
    virtual int repPendingOrderCount() const = 0;
    // A copy of the order at that position of the list; none outside it.
    virtual std::optional<RepPendingOrderVO> repPendingOrderAt(int index) const = 0;
    // data: a REP_ORDER_TOTAL_LOADED answer, stored into the order at that position.
    virtual void updateRepPendingOrder(const QVariantMap& data, int index) = 0;
};
