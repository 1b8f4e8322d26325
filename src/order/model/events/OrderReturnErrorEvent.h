#pragma once

#include "core/events/Event.h"

// A pending order that cannot be opened because it was returned; data {message}.
class OrderReturnErrorEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("OrderReturnErrorEvent");

    static inline const EventKey ORDER_RETURN_ERROR{CLASS, QStringLiteral("order_return_error")};

    explicit OrderReturnErrorEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
