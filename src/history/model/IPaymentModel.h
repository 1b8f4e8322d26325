#pragma once

#include <QVariantMap>

// Registers a payment before the payment page opens; the outcome arrives as a PaymentEvent.
class IPaymentModel {
public:
    virtual ~IPaymentModel() = default;

    // request.paymentAmt: the amount as the caller holds it (number or text). False, and
    // nothing sent, while an earlier payment is still out.
    virtual bool makePayment(const QVariantMap& request) = 0;
};
