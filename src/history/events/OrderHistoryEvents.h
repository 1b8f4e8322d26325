#pragma once

#include "core/events/Event.h"

// A tap on an order history row, carried from the row to its screen with the row's record:
// ITEM_CLICK for the row, SHOW_PAYMENT_SCREEN for its payment link. Never on the app's bus.
class OrderHistoryEvents : public Event {
public:
    static inline const QString CLASS = QStringLiteral("OrderHistoryEvents");

    static inline const EventKey ITEM_CLICK{CLASS, QStringLiteral("item_click")};
    static inline const EventKey SHOW_PAYMENT_SCREEN{CLASS, QStringLiteral("show_payment_screen")};

    explicit OrderHistoryEvents(const EventKey& key, const QVariant& data = {}, bool bubbles = true,
                                bool cancelable = false)
        : Event(key, data, bubbles, cancelable)
    {}
};
