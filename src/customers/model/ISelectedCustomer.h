#pragma once

#include <QVariant>

// The customer chosen for the next line added, shared by the screens that add lines.
// Implemented by the customer details model.
class ISelectedCustomer {
public:
    virtual ~ISelectedCustomer() = default;

    // Invalid while no customer is chosen.
    virtual QVariant chosenCustomer() const = 0;
    virtual void setChosenCustomer(const QVariant& customer) = 0;
};
