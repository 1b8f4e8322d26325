#pragma once

#include "Event.h"

// Outcomes of the customers' pending orders load.
class CustPendingOrderModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("CustPendingOrderModelEvent");

    static inline const EventKey CUST_PENDING_ORDER_LOADED{
        CLASS, QStringLiteral("cust_pending_order_loaded")};
    static inline const EventKey CUST_PENDING_ORDER_NOT_FOUND{
        CLASS, QStringLiteral("cust_pending_order_not_found")};

    explicit CustPendingOrderModelEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
