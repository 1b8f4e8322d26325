/*
 * Names the event keys for logging and carries the log payload as the event's data, where
 * logData() reads it back.
 */
#pragma once

#include "Event.h"

// The service client's announcement of each request and answer.
class LogEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("LogEvent");

    static inline const EventKey SAVE_REQUEST_LOG{CLASS, QStringLiteral("save_request_log")};
    static inline const EventKey SAVE_RESPONSE_LOG{CLASS, QStringLiteral("save_response_log")};
    static inline const EventKey SEND_LOG_TO_ANE{CLASS, QStringLiteral("send_log_to_ane")};

    explicit LogEvent(const EventKey& key, const QVariant& logData = {})
        : Event(key, logData, true, false)
    {}

    // Takes the base class because bus handlers receive a const Event&.
    static QVariant logData(const Event& event) { return event.data(); }
};
