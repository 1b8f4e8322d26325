#pragma once

#include "Event.h"

// What the public profile's screens tell each other. Two type strings are the model's
// (SocialProfileModelEvent): the screens answer the model's event with their own, and
// delivery by class keeps the two apart.
class SocialProfileEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("SocialProfileEvent");

    // Data: the stored profile (SocialProfileRepVO).
    static inline const EventKey SOCIAL_PROFILE_DATA_LOADED{
        CLASS, QStringLiteral("social_profile_data_loaded")};
    // No data.
    static inline const EventKey SOCIAL_PROFILE_EDIT_SUCCESS{
        CLASS, QStringLiteral("social_profile_edit_success")};
    // Data: the error text, entries "text:field" or "text" joined by "|".
    static inline const EventKey SOCIAL_PROFILE_FIELD_VALIDATION_ERROR{
        CLASS, QStringLiteral("social_profile_field_validation_error")};

    explicit SocialProfileEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
