#pragma once

#include "core/events/Event.h"

// The outcome of a fetch of another representative's profile. Data {repProfile: the record
// (a RepProfileVO, invalid when there is none), callFrom: the asker's text}.
class RepProfileEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("RepProfileEvent");

    static inline const EventKey GET_REP_PROFILE_LOADED{CLASS,
                                                        QStringLiteral("get_rep_profile_loaded")};
    // The previous record travels with it.
    static inline const EventKey GET_REP_PROFILE_ERROR{CLASS,
                                                       QStringLiteral("get_rep_profile_error")};

    explicit RepProfileEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
