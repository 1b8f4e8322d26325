#pragma once

#include "core/events/Event.h"

// The service map of the user's market is ready (built from the list, or restored).
class ServiceURLModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("ServiceURLModelEvent");

    static inline const EventKey SERVICE_URL_LOADED{CLASS, QStringLiteral("service_url_loaded")};

    explicit ServiceURLModelEvent(const EventKey& key, const QVariant& data = {},
                                  bool bubbles = true, bool cancelable = false)
        : Event(key, data, bubbles, cancelable)
    {}
};
