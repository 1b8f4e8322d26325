#pragma once

#include "Event.h"

// The customer screens' events that the shell raises: the representative's default customer
// changed (the controller sets it when a wishlist line is added for a chosen customer).
class CustomerViewEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("CustomerViewEvent");

    static inline const EventKey DEFAULT_CUSTOMER_UPDATED{
        CLASS, QStringLiteral("default_customer_updated")};

    explicit CustomerViewEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
