#pragma once

// The count of demo items added to the representative's pending order, on the detail record of
// the selected order.
class IDemoItemCount {
public:
    virtual ~IDemoItemCount() = default;

    // Nothing while no detail record is held.
    virtual void addDemoItems(double quantity) = 0;
    virtual double demoItmCount() = 0;
};
