#pragma once

#include <QString>

// The brochure pack lines of the selected pending order, as the packs step reads and books
// them until the order's detail is loaded again.
class IBrochurePackBooking {
public:
    virtual ~IBrochurePackBooking() = default;
    // A line of the order, or a pack booked since the last detail load, has that line number.
    virtual bool isBrochurePacksExis(const QString& lineNr) const = 0;
    // Nothing while no order is selected.
    virtual void setBrochurePackItem(const QString& lineNr, int quantity) = 0;
};
