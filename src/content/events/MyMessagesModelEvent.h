#pragma once

#include "Event.h"

// Outcomes of the in-box load.
class MyMessagesModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("MyMessagesModelEvent");

    static inline const EventKey GET_MESSAGE_LIST_SUCCESS{
        CLASS, QStringLiteral("get_message_list_success")};
    static inline const EventKey GET_MESSAGE_LIST_FAILURE{
        CLASS, QStringLiteral("get_message_list_failure")};

    explicit MyMessagesModelEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
