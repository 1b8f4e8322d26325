#pragma once

#include "core/events/Event.h"

// The start and end of a sync, and the customer up-sync that runs beside it. Two text fields
// besides the type: key (the caller's tag of a customer up-sync, or a stamp's field name) and
// updatedAt (a stamp); both "" unless the sender sets them, and a copy keeps them.
class SyncModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("SyncModelEvent");

    static inline const EventKey SYNC_START{CLASS, QStringLiteral("sync_start")};
    static inline const EventKey START_APP_AFTER_SYNC{CLASS,
                                                      QStringLiteral("start_app_after_sync")};
    static inline const EventKey START_CUSTOMER_SYNC{CLASS, QStringLiteral("start_customer_sync")};
    static inline const EventKey ALL_CUSTOMER_SYNC{CLASS, QStringLiteral("all_customer_sync")};
    static inline const EventKey ALL_CUSTOMER_ALREADY_SYNC{
        CLASS, QStringLiteral("all_customer_already_sync")};
    static inline const EventKey ALL_CUSTOMER_SYNC_ERROR{CLASS,
                                                         QStringLiteral("all_customer_sync_error")};
    static inline const EventKey ADD_CUSTOMER_SYNC_ERROR{CLASS,
                                                         QStringLiteral("add_customer_sync_error")};
    static inline const EventKey UPDATE_LAST_TIME{CLASS, QStringLiteral("update_last_time")};

    static inline const QString KEY = QStringLiteral("key");
    static inline const QString UPDATED_AT = QStringLiteral("updatedAt");

    explicit SyncModelEvent(const EventKey& type, const QString& key = QStringLiteral(""),
                            const QString& updatedAt = QStringLiteral(""), bool bubbles = true)
        : Event(type, {}, bubbles, false)
    {
        setField(KEY, key);
        setField(UPDATED_AT, updatedAt);
    }

    static QString key(const Event& event)
    {
        return event.field(KEY, QStringLiteral("")).toString();
    }
    static QString updatedAt(const Event& event)
    {
        return event.field(UPDATED_AT, QStringLiteral("")).toString();
    }
};
