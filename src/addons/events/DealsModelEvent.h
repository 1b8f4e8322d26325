#pragma once

#include "Event.h"

// Outcomes of the deals load.
class DealsModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("DealsModelEvent");

    static inline const EventKey GET_DEALS_SUCCESS{CLASS, QStringLiteral("get_deals_success")};
    static inline const EventKey GET_DEALS_FAILURE{CLASS, QStringLiteral("get_deals_failure")};

    explicit DealsModelEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
