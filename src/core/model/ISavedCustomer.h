#pragma once

#include <QString>

// The customer record most recently saved (or being saved) through the customer model, by
// which a customer without a representative account is named in reports. Implemented by the
// customer model; without one there is no saved customer.
class ISavedCustomer {
public:
    virtual ~ISavedCustomer() = default;

    virtual bool hasSavedCustomer() const = 0;
    virtual QString emailAddrTxt() const = 0;
    // The id the gateway gave on save; null until then.
    virtual QString custId() const = 0;
};
