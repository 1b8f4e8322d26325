#pragma once

// The representative's quick add screen as the product search reads it.
class IQuickAddModel {
public:
    virtual ~IQuickAddModel() = default;

    // The position chosen in its first drop-down: in the market's order type list under full
    // representative ordering, else in the brochure list. 0 at start.
    virtual int quickAddBrochureIndex() const = 0;
};
