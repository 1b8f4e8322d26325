#pragma once

#include "core/events/Event.h"

// The deals screen's and its pop-overs' events. Three type strings are shared with other
// classes (DealsModelEvent, the bag's WishlistModelEvent) and are other events.
class DealsEvents : public Event {
public:
    static inline const QString CLASS = QStringLiteral("DealsEvents");

    static inline const EventKey SHOW_DEALS_LIST{CLASS, QStringLiteral("show_deals_list")};
    static inline const EventKey GET_DEALS_FAILURE{CLASS, QStringLiteral("get_deals_failure")};
    // The tapped deal.
    static inline const EventKey SHOW_DEALS_DETAILS{CLASS, QStringLiteral("show_deals_details")};
    // The submit summary.
    static inline const EventKey SUBMIT_DEALS_SUCCESS{CLASS,
                                                      QStringLiteral("submit_deals_success")};
    // The error text.
    static inline const EventKey SUBMIT_DEALS_SUCCESS_FAIL{
        CLASS, QStringLiteral("submit_deals_success_fail")};
    // The confirmation summary.
    static inline const EventKey SHOW_CONFIRMATION_SCREEN{
        CLASS, QStringLiteral("show_confirmation_screen")};

    explicit DealsEvents(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
