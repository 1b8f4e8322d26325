#pragma once

#include <QString>

class Money;

// Sends a quick payment authorised by the payment PIN; the outcome arrives as a QuickPayEvent.
class IQuickPayModel {
public:
    virtual ~IQuickPayModel() = default;

    // False, and nothing sent, for an amount that is not above zero, an empty PIN, or while an
    // earlier quick payment is still out (its token renewal or outage check included).
    virtual bool doQuickPayment(const Money& paymentAmt, const QString& quickPayPin) = 0;
};
