#pragma once

#include <QString>
#include <QVariantMap>

// The sending of the customers that a representative added while offline, as the customer
// up-sync drives it. Implemented by the customer model; without one there is nothing to send.
class ICustomerUpSync {
public:
    virtual ~ICustomerUpSync() = default;

    // Sends every unsent customer; the outcome comes as the up-sync's SyncModelEvents with
    // callFrom as their key.
    virtual void addInSyncCustomers(const QString& callFrom) = 0;
    // The customer that the gateway refused last, as the customer form is filled from it.
    virtual QVariantMap rejectedCustomerForm() const = 0;
    // A refused customer still waits for its correction.
    virtual bool hasRejectedCustomer() const = 0;
};
