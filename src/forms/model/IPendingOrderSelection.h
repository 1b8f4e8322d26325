#pragma once

// Whether the representative is working on a pending order. Implemented by the pending-order
// model of the order feature, which sits above the forms; without one, no order is selected.
class IPendingOrderSelection {
public:
    virtual ~IPendingOrderSelection() = default;

    virtual bool hasSelectedPendingOrder() const = 0;
};
