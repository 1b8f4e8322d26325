#pragma once

#include "core/events/Event.h"

#include <QObject>

// The number key pad's events. The pad raises the first three to its owner only; the owner
// raises KEYBOARD_ACTIVATE and KEYBOARD_DEACTIVATE bubbling, so they pass through its containers
// and reach the bus, where the field that opened the pad is the event's "target" field.
class NumberKeyPadEvents : public Event {
public:
    static inline const QString CLASS = QStringLiteral("NumberKeyPadEvents");
    static inline const QString TARGET = QStringLiteral("target");

    static inline const EventKey KEYPAD_CLOSE{CLASS, QStringLiteral("keypadClose")};
    static inline const EventKey UPDATE_INPUT{CLASS, QStringLiteral("updateInput")};
    static inline const EventKey VALUE_COMMIT{CLASS, QStringLiteral("valueCommit")};
    static inline const EventKey KEYBOARD_ACTIVATE{CLASS, QStringLiteral("keyboardActivate")};
    static inline const EventKey KEYBOARD_DEACTIVATE{CLASS, QStringLiteral("keyboardDeactivate")};

    explicit NumberKeyPadEvents(const EventKey& key, bool bubbles = false, bool cancelable = false)
        : Event(key, {}, bubbles, cancelable)
    {}

    static QObject* target(const Event& event) { return event.field(TARGET).value<QObject*>(); }
};
