#pragma once

#include "core/model/IStoredData.h"

#include <QStringList>
#include <QVariant>

// The wishlist, as the application controller loads, resets and adds to it.
class IWishlistModel : public IStoredData {
public:
    virtual void addItem(const QVariant& item) = 0;
    // The quantities of the valid lines, as the bag icon shows them.
    virtual int totalItemsLength() const = 0;
    // The number of lines in the bag, whatever their quantities.
    virtual int lineCount() const = 0;
    // The stored pictures the lines show, as their records keep them: a line keeps its picture
    // while it is in the bag, whatever else of the downloaded images goes.
    virtual QStringList heldPictures() const = 0;
};
