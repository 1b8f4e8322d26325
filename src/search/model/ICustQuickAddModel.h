#pragma once

// The customer's quick add screen as the product search reads it.
class ICustQuickAddModel {
public:
    virtual ~ICustQuickAddModel() = default;

    // The position in the brochure list of the brochure chosen there. 0 at start.
    virtual int quickAddBrochureIndex() const = 0;
};
