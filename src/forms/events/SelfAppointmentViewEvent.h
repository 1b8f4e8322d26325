#pragma once

#include "core/events/Event.h"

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
    // Data: the first system-error record.
    static inline const EventKey SHOW_ERROR_MSG_SYSERROR_VALIDATE{
        CLASS, QStringLiteral("SHOW_ERROR_MSG_SYSERROR_VALIDATE")};
    static inline const EventKey SHOW_ERROR_MSG_SUBMIT{CLASS,
                                                       QStringLiteral("SHOW_ERROR_MSG_SUBMIT")};
    static inline const EventKey STEP_DATA_VALIDATION_SUCCESS{
        CLASS, QStringLiteral("STEP_DATA_VALIDATION_SUCCESS")};
    static inline const EventKey ALL_STEP_DATA_SUBMIT_SUCCESS{
        CLASS, QStringLiteral("ALL_STEP_DATA_SUBMIT_SUCCESS")};

    explicit SelfAppointmentViewEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data, true, false)
    {}
};
