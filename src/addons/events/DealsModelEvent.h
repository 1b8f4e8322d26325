#pragma once

#include "core/events/Event.h"

// Outcomes of the deals fetch and of a deal purchase. SUBMIT_DEALS_SUCCESS carries the submit
// summary {failArray, totalProducts, totalUnits}, SUBMIT_DEALS_FAILURE the text to show.
// "get_deals_failure" and "submit_deals_success" are also DealsEvents types: other events.
class DealsModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("DealsModelEvent");

    static inline const EventKey GET_DEALS_SUCCESS{CLASS, QStringLiteral("get_deals_success")};
    static inline const EventKey GET_DEALS_FAILURE{CLASS, QStringLiteral("get_deals_failure")};
    static inline const EventKey SUBMIT_DEALS_SUCCESS{CLASS,
                                                      QStringLiteral("submit_deals_success")};
    static inline const EventKey SUBMIT_DEALS_FAILURE{CLASS,
                                                      QStringLiteral("submit_deals_failure")};

    explicit DealsModelEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
