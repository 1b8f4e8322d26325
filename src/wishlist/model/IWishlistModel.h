#pragma once

#include "IStoredData.h"

#include <QVariant>

// The wishlist, as the application controller loads, resets and adds to it.
class IWishlistModel : public IStoredData {
public:
    virtual void addItem(const QVariant& item) = 0;
    // The number of lines in the bag, as the bag icon shows it.
    virtual int totalItemsLength() const = 0;
};
