#pragma once

#include "core/events/Event.h"

// Answers of the self-appointment model. Defined here rather than with the appointments because
// the forms' sales leader field and address lists wait for them; the appointments add their own
// types.
class SelfAppointmentModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("SelfAppointmentModelEvent");

    static inline const EventKey VALIDATE_SELF_APPOINTMENT_SUCCESS{
        CLASS, QStringLiteral("validate_self_appointment_success")};
    // Data: {message}: the e-mails differ, the photo is missing, or the field error text.
    static inline const EventKey VALIDATE_SELF_APPOINTMENT_FAIL{
        CLASS, QStringLiteral("validate_self_appointment_fail")};
    // Data: the first sysErrors record, none for an empty list.
    static inline const EventKey VALIDATE_SELF_APPOINTMENT_FAIL_SYS_ERROR{
        CLASS, QStringLiteral("validate_self_appointment_fail_syserror")};
    static inline const EventKey SUBMIT_SELF_APPOINTMENT_SUCCESS{
        CLASS, QStringLiteral("submit_self_appointment_success")};
    // Data: the first sysErrors record.
    static inline const EventKey SUBMIT_SELF_APPOINTMENT_FAIL{
        CLASS, QStringLiteral("submit_self_appointment_fail")};

    // Data: {salesLeaderName}.
    static inline const EventKey SALESLEADERNAME_SELF_APPOINTMENT_SUCCESS{
        CLASS, QStringLiteral("salesleadername_self_appointment_success")};
    // Data: {message}.
    static inline const EventKey SALESLEADERNAME_SELF_APPOINTMENT_FAIL{
        CLASS, QStringLiteral("salesleadername_self_appointment_fail")};
    // The delivery mode of a postal code; data {message}.
    static inline const EventKey DELIVERYADDRESS_SELF_APPOINTMENT_SUCCESS{
        CLASS, QStringLiteral("deliveryaddress_self_appointment_success")};

    explicit SelfAppointmentModelEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data, true, false)
    {}
};
