#pragma once

#include "Event.h"

// Outcomes of the representative's pending orders load and of reopening a closed order
// (ORDER_STATUS_UPDATED_FAIL carries {code, message}).
class RepPendingOrderModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("RepPendingOrderModelEvent");

    static inline const EventKey REP_PENDING_ORDER_LOADED{
        CLASS, QStringLiteral("rep_pending_order_loaded")};
    static inline const EventKey REP_PENDING_ORDER_NOT_FOUND{
        CLASS, QStringLiteral("rep_pending_order_not_found")};
    static inline const EventKey ORDER_STATUS_UPDATED{CLASS,
                                                      QStringLiteral("order_status_updated")};
    static inline const EventKey ORDER_STATUS_UPDATED_FAIL{
        CLASS, QStringLiteral("order_status_updated_fail")};

    explicit RepPendingOrderModelEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
