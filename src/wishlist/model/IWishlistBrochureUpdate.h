#pragma once

// The bag, as the brochure catalogue tells it that a brochure's data came in: lines without
// pictures take them from the new product rows.
class IWishlistBrochureUpdate {
public:
    virtual ~IWishlistBrochureUpdate() = default;

    virtual void updateItemByBrochureData() = 0;
};
