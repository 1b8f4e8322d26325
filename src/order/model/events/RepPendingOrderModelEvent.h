#pragma once

#include "Event.h"

// Outcomes of the representative's pending orders load.
class RepPendingOrderModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("RepPendingOrderModelEvent");

    static inline const EventKey REP_PENDING_ORDER_LOADED{
        CLASS, QStringLiteral("rep_pending_order_loaded")};
    static inline const EventKey REP_PENDING_ORDER_NOT_FOUND{
        CLASS, QStringLiteral("rep_pending_order_not_found")};

    explicit RepPendingOrderModelEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
