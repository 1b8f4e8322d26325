#pragma once

#include "core/events/Event.h"

// Outcome of registering a payment: PAYMENT_SUCCESS {transAmt, bexaTransId, isArcc} (each
// only when the answer had it), PAYMENT_FAILURE {errorCode, errorMsg}.
class PaymentEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("PaymentEvent");

    static inline const EventKey PAYMENT_SUCCESS{CLASS, QStringLiteral("payment_success")};
    static inline const EventKey PAYMENT_FAILURE{CLASS, QStringLiteral("payment_failure")};

    explicit PaymentEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
