#pragma once

#include "Event.h"

// Requests of the self-appointment screens. Defined here rather than with the appointments
// because the forms' sales leader field raises them; the appointments add their own types.
class SelfAppointmentViewEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("SelfAppointmentViewEvent");

    // Data: the account number typed into the sales leader field.
    static inline const EventKey GET_SALESLEADER_NAME{CLASS,
                                                      QStringLiteral("get_salesleader_name")};
    // Data: an error text of "message:field" pairs joined by "|".
    static inline const EventKey SHOW_ERROR_MSG{CLASS, QStringLiteral("show_error_msg")};

    explicit SelfAppointmentViewEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data, true, false)
    {}
};
