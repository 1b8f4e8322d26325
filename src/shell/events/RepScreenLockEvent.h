#pragma once

#include "core/events/Event.h"

// The PIN pads' announcements: a PIN entered on the lock, a new PIN confirmed, the current PIN
// entered before a change, a PIN asked before a guarded step, a new PIN set after too many wrong
// ones, the PIN skipped. Defined with the shell because the controller answers some of them; the
// sign-in feature raises them all. The entered PIN travels in the
// field _password (QML raises it as data {_password}).
class RepScreenLockEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("RepScreenLockEvent");

    static inline const EventKey SET_PIN{CLASS, QStringLiteral("set_pin")};
    static inline const EventKey EDIT_PIN{CLASS, QStringLiteral("edit_pin")};
    static inline const EventKey UNLOCK_PIN{CLASS, QStringLiteral("unlock_pin")};
    static inline const EventKey VALIDATE_PIN{CLASS, QStringLiteral("validate_pin")};
    static inline const EventKey SETUP_APP_AFTER_MAX_PIN_ATTEMPTED{
        CLASS, QStringLiteral("setup_app_after_max_pin_attempted")};
    static inline const EventKey SETUP_APP_AFTER_SKIP_PIN{
        CLASS, QStringLiteral("setup_app_after_skip_pin")};

    static inline const QString PASSWORD = QStringLiteral("_password");

    explicit RepScreenLockEvent(const EventKey& key, const QString& password = {})
        : Event(key)
    {
        setField(PASSWORD, password);
    }

    // The PIN of any such event, however it was raised.
    static QString passwordOf(const Event& event)
    {
        const QVariant field = event.field(PASSWORD);
        if (field.isValid())
            return field.toString();
        const QVariant data = event.data();
        return data.metaType() == QMetaType::fromType<QVariantMap>()
                   ? data.toMap().value(PASSWORD).toString()
                   : data.toString();
    }
};
