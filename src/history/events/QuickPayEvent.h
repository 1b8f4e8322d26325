#pragma once

#include "core/events/Event.h"

// Outcome of a quick payment: QUICK_PAYMENT_SUCCESS (no data), QUICK_PAYMENT_FAILURE
// {errorCode, errorMsg} (the service's code as text, "" when none, and the text to show).
// QUICK_PAYMENT_OUTCOME_UNKNOWN (no data): the request went out but no readable answer came
// (transport failure, unreadable answer), so the payment may or may not have been taken.
class QuickPayEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("QuickPayEvent");

    static inline const EventKey QUICK_PAYMENT_SUCCESS{CLASS,
                                                       QStringLiteral("quick_payment_success")};
    static inline const EventKey QUICK_PAYMENT_FAILURE{CLASS,
                                                       QStringLiteral("quick_payment_failure")};
    static inline const EventKey QUICK_PAYMENT_OUTCOME_UNKNOWN{
        CLASS, QStringLiteral("quick_payment_outcome_unknown")};

    explicit QuickPayEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
