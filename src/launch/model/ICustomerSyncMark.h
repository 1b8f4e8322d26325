#pragma once

// Whether the customer up-sync is marked as running: the add-customer form then resends a
// corrected customer as new, under its own stored row.
class ICustomerSyncMark {
public:
    virtual ~ICustomerSyncMark() = default;
    virtual bool customerSyncing() const = 0;
};
