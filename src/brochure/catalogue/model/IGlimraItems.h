#pragma once

#include <QJsonArray>

// Puts the products the sibling app chose into the bag, as the push side hands them over.
// Each product is {cmpNum, prodLineNum, productQty}.
class IGlimraItems {
public:
    virtual ~IGlimraItems() = default;

    virtual void addGlimraItemstoWishlistForCust(const QJsonArray& items) = 0;
    virtual void addGlimraItemstoWishlistForRep(const QJsonArray& items) = 0;
};
