#pragma once

#include "Event.h"

// Outcomes of the representative's public profile load.
class SocialProfileModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("SocialProfileModelEvent");

    static inline const EventKey SOCIAL_PROFILE_DATA_LOADED{
        CLASS, QStringLiteral("social_profile_data_loaded")};
    static inline const EventKey SOCIAL_PROFILE_DATA_FAILED{
        CLASS, QStringLiteral("social_profile_data_failed")};

    explicit SocialProfileModelEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
