#pragma once

#include "core/events/Event.h"

// The market's texts are in place: the answer to a translations request has been handled.
// The class name keeps the spelling the start-up and sync chains subscribe under.
class LangaugeModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("LangaugeModelEvent");

    static inline const EventKey LANGUAGE_LOADED{CLASS, QStringLiteral("language_loaded")};

    explicit LangaugeModelEvent(const EventKey& key, const QVariant& data = {}, bool bubbles = true,
                                bool cancelable = false)
        : Event(key, data, bubbles, cancelable)
    {}
};
