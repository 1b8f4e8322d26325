#pragma once

#include "IStoredData.h"

#include <QVariant>

// The customer list, as the application controller loads it and reads the chosen customer.
class ICustomerDetailsModel : public IStoredData {
public:
    // Invalid while no customer is chosen.
    virtual QVariant selectedCustomer() const = 0;
};
