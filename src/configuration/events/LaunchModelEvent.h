#pragma once

#include "core/events/Event.h"

// Outcomes of the first-run launch chain. Defined here rather than with the launch screens
// because the configuration models raise one of them: a start-up load of the single-brand app
// that fails in transport outside a sync.
class LaunchModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("LaunchModelEvent");

    static inline const EventKey MARKET_LIST_LOADED{CLASS, QStringLiteral("market_list_loaded")};
    static inline const EventKey VELSISE_LAUNCH_API_FAILED{
        CLASS, QStringLiteral("velsise_launch_api_failed")};

    explicit LaunchModelEvent(const EventKey& key, const QVariant& data = {}, bool bubbles = true,
                              bool cancelable = false)
        : Event(key, data, bubbles, cancelable)
    {}
};
