/*
 * Defines two keys under one event class and a constructor that leaves the flags at Event's
 * defaults, bubbling and not cancelable.
 */
#pragma once

#include "Event.h"

// Network reachability as the probe finds it.
class NetworkEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("NetworkEvent");

    static inline const EventKey NETWORK_CONNECTION_STATUS{
        CLASS, QStringLiteral("network_connection_status")};
    static inline const EventKey NETWORK_CHANGED{CLASS, QStringLiteral("network_changed")};

    explicit NetworkEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
