#pragma once

#include "core/events/Event.h"

// Push registration, preferences and the app-icon badge. Defined with the shell rather than with
// the push handling because the shell raises them: the controller registers and unregisters the
// device, and the badge counters and the application object ask for a badge update. Preferences
// travel as the map of PushPreferencesVO's fields; a copy keeps type and data.
class PushEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("PushEvent");

    static inline const EventKey REGISTER{CLASS, QStringLiteral("REGISTER")};
    static inline const EventKey UN_REGISTER{CLASS, QStringLiteral("UN_REGISTER")};
    // A settings toggle changed; data the toggles' values.
    static inline const EventKey PUSH_SETTINGS_UPDATE{CLASS,
                                                      QStringLiteral("PUSH_SETTINGS_UPDATE")};
    static inline const EventKey UN_REGISTER_SUCESSFUL{CLASS,
                                                       QStringLiteral("UN_REGISTER_SUCESSFUL")};
    static inline const EventKey PUSH_SETTINGS_UPDATE_SUCESSFUL{
        CLASS, QStringLiteral("PUSH_SETTINGS_UPDATE_SUCESSFUL")};
    static inline const EventKey PUSH_SETTINGS_UPDATE_FAILED{
        CLASS, QStringLiteral("PUSH_SETTINGS_UPDATE_FAILED")};
    static inline const EventKey UPDATE_BADGE_COUNT{CLASS, QStringLiteral("UPDATE_BADGE_COUNT")};

    explicit PushEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
