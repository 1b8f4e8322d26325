#pragma once

#include "core/events/Event.h"

// A tap on a button of the contact bar, with the button's contact text as data; raised on the
// bar itself (its contactNavigatorEvent signal), never on the bus. The telecom types name the
// kind of number link the bar is about to open.
class ContactNavigatorEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("ContactNavigatorEvent");

    static inline const EventKey TYPE_PHONE{CLASS, QStringLiteral("type_phone")};
    static inline const EventKey TYPE_MSG{CLASS, QStringLiteral("type_msg")};
    static inline const EventKey TYPE_EMAIL{CLASS, QStringLiteral("type_email")};
    static inline const EventKey TYPE_LOCATION{CLASS, QStringLiteral("type_location")};
    static inline const EventKey TELECOM_TYPE_PHONE{CLASS, QStringLiteral("telecom_phone")};
    static inline const EventKey TELECOM_TYPE_MSG{CLASS, QStringLiteral("telecom_msg")};
    // Reserved; never raised.
    static inline const EventKey TELECOM_TRIGGERED{CLASS, QStringLiteral("telecomHandler")};
    static inline const EventKey EMAIL_TRIGGERED{CLASS, QStringLiteral("emailButtonHandler")};
    static inline const EventKey LOCATION_TRIGGERED{CLASS, QStringLiteral("locationButtonHandler")};

    explicit ContactNavigatorEvent(const EventKey& key, const QVariant& data = {},
                                   bool bubbles = true, bool cancelable = false)
        : Event(key, data, bubbles, cancelable)
    {}
};
