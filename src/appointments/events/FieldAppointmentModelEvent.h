#pragma once

#include "core/events/Event.h"

// Answers of the field appointment model; its types read as those of the self appointment, the
// class keeps the two flows apart.
class FieldAppointmentModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("FieldAppointmentModelEvent");

    static inline const EventKey VALIDATE_FIELD_APPOINTMENT_SUCCESS{
        CLASS, QStringLiteral("validate_field_appointment_success")};
    // Data: {message}: the e-mails differ, or the field error text.
    static inline const EventKey VALIDATE_FIELD_APPOINTMENT_FAIL{
        CLASS, QStringLiteral("validate_field_appointment_fail")};
    // Data: the first sysErrors record, none for an empty list.
    static inline const EventKey VALIDATE_FIELD_APPOINTMENT_FAIL_SYS_ERROR{
        CLASS, QStringLiteral("validate_field_appointment_fail_syserror")};
    static inline const EventKey SUBMIT_FIELD_APPOINTMENT_SUCCESS{
        CLASS, QStringLiteral("submit_field_appointment_success")};
    // Data: the first sysErrors record.
    static inline const EventKey SUBMIT_FIELD_APPOINTMENT_FAIL{
        CLASS, QStringLiteral("submit_field_appointment_fail")};

    explicit FieldAppointmentModelEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data, true, false)
    {}
};
