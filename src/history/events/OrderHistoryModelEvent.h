#pragma once

#include "core/events/Event.h"

// Outcomes of the order history list and detail loads; raised without data.
class OrderHistoryModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("OrderHistoryModelEvent");

    static inline const EventKey ORDER_HISTROY_LIST_LOADED{CLASS,
                                                           QStringLiteral("histroy_list_loaded")};
    static inline const EventKey ORDER_HISTROY_NOT_FOUND{CLASS,
                                                         QStringLiteral("order_history_not_found")};
    static inline const EventKey ORDER_HISTROY_DETAILS_LOADED{
        CLASS, QStringLiteral("histroy_details_loaded")};

    explicit OrderHistoryModelEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
