#pragma once

#include "Event.h"

// Outcomes of the customer profile requests and of the customer validation; data as each type
// says. A copy keeps type and data.
class CustomerModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("CustomerModelEvent");

    // {message}: a save answered with a gateway fault "400".
    static inline const EventKey ADD_CUSTOMER_FAILED_QVSFAULT{
        CLASS, QStringLiteral("add_customer_failed_qvsfault")};
    // {repProfileList, repAccountNo, callFrom}, or {callFrom} alone.
    static inline const EventKey VALIDATE_CUSTOMER_SUCCESS{
        CLASS, QStringLiteral("validate_customer_success")};
    // {callFrom}.
    static inline const EventKey VALIDATE_CUSTOMER_NOT_FOUND{
        CLASS, QStringLiteral("validate_customer_not_found")};

    explicit CustomerModelEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
