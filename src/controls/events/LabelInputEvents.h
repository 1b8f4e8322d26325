#pragma once

#include "core/events/Event.h"

// What a key-pad label tells its owner: the text changed, or the done key closed the key pad.
// Raised on the label itself (its updateInput and commitInput signals), never on the bus.
class LabelInputEvents : public Event {
public:
    static inline const QString CLASS = QStringLiteral("LabelInputEvents");

    static inline const EventKey UPDATE_INPUT{CLASS, QStringLiteral("updateInput")};
    static inline const EventKey COMMIT_INPUT{CLASS, QStringLiteral("commitInput")};

    explicit LabelInputEvents(const EventKey& key, bool bubbles = false, bool cancelable = false)
        : Event(key, {}, bubbles, cancelable)
    {}
};
