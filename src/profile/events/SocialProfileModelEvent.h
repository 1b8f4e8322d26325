#pragma once

#include "core/events/Event.h"

// Outcomes of the public profile's load and save. The public profile screen raises events of
// its own class with two of these type strings; delivery by class keeps them apart.
class SocialProfileModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("SocialProfileModelEvent");

    // A profile from the gateway was applied and stored. No data.
    static inline const EventKey SOCIAL_PROFILE_DATA_LOADED{
        CLASS, QStringLiteral("social_profile_data_loaded")};
    // No profile came; the record was filled from the representative profile. No data.
    static inline const EventKey SOCIAL_PROFILE_DATA_FAILED{
        CLASS, QStringLiteral("social_profile_data_failed")};
    // The save was accepted and the record holds what it sent. No data.
    static inline const EventKey SOCIAL_PROFILE_EDIT_SUCCESS{
        CLASS, QStringLiteral("social_profile_edit_success")};
    // The save was refused field by field. Data: {message}, entries "text:field" or "text"
    // joined by "|".
    static inline const EventKey ON_FIELD_VALIDATION_ERROR{
        CLASS, QStringLiteral("on_field_validation_error")};

    explicit SocialProfileModelEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
