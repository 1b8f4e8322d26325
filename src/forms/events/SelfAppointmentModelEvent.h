#pragma once

#include "Event.h"

// Answers of the self-appointment model. Defined here rather than with the appointments because
// the forms' sales leader field and address lists wait for them; the appointments add their own
// types.
class SelfAppointmentModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("SelfAppointmentModelEvent");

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
