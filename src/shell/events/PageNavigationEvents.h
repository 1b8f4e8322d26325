/*
 * Defines two navigation keys whose events bubble unless the sender says otherwise.
 */
#pragma once

#include "core/events/Event.h"

// Push a screen by class.
class PageNavigationEvents : public Event {
public:
    static inline const QString CLASS = QStringLiteral("PageNavigationEvents");

    static inline const EventKey CHANGE_VIEW{CLASS, QStringLiteral("change_view")};
    static inline const EventKey LOAD_BROCHURE{CLASS, QStringLiteral("load_brochure")};

    // The data default to an invalid QVariant, so a receiver must allow for an event without any.
    explicit PageNavigationEvents(const EventKey& key, const QVariant& data = {},
                                  bool bubbles = true, bool cancelable = false)
        : Event(key, data, bubbles, cancelable)
    {}
};
