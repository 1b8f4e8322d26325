/*
 * Names the events by which the in-box model reports how a list load or a status update ended, so
 * that listeners and the sync step can wait for them by key.
 */
#pragma once

#include "core/events/Event.h"

// Outcomes of the in-box model's two calls; raised without data.
class MyMessagesModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("MyMessagesModelEvent");

    static inline const EventKey GET_MESSAGE_LIST_SUCCESS{
        CLASS, QStringLiteral("get_message_list_success")};
    static inline const EventKey GET_MESSAGE_LIST_FAILURE{
        CLASS, QStringLiteral("get_message_list_failure")};
    static inline const EventKey UPDATE_MESSAGE_STATUS_SUCCESS{
        CLASS, QStringLiteral("update_message_status_success")};
    static inline const EventKey UPDATE_MESSAGE_STATUS_FAILURE{
        CLASS, QStringLiteral("update_message_status_failure")};
    // A delete has a success key of its own, but its failure is raised as
    // UPDATE_MESSAGE_STATUS_FAILURE.
    static inline const EventKey DELETE_MESSAGE_SUCCESS{CLASS,
                                                        QStringLiteral("delete_message_success")};

    explicit MyMessagesModelEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
