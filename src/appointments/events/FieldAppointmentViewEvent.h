#pragma once

#include "core/events/Event.h"

// Outcomes for the field appointment step screen. Its type strings read as those of the self
// appointment; the class keeps the two screens apart.
class FieldAppointmentViewEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("FieldAppointmentViewEvent");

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

    explicit FieldAppointmentViewEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data, true, false)
    {}
};
