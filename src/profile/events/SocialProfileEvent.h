#pragma once

#include "core/events/Event.h"

// Events of the public profile screens. Two type strings equal those of
// SocialProfileModelEvent; delivery by class keeps the screen's handler and the model's
// apart, so a presentation model answering the model's event never hears its own answer.
class SocialProfileEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("SocialProfileEvent");

    // The profile to show. Data: the public profile record (SocialProfileRepVO).
    static inline const EventKey SOCIAL_PROFILE_DATA_LOADED{
        CLASS, QStringLiteral("social_profile_data_loaded")};
    // The edit pop-over's save succeeded. No data.
    static inline const EventKey SOCIAL_PROFILE_EDIT_SUCCESS{
        CLASS, QStringLiteral("social_profile_edit_success")};
    // A field of the edit pop-over was refused. Data: the message text.
    static inline const EventKey SOCIAL_PROFILE_FIELD_VALIDATION_ERROR{
        CLASS, QStringLiteral("social_profile_field_validation_error")};

    explicit SocialProfileEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
