#pragma once

#include "wishlist/model/vo/WishlistItemVO.h"

#include <QList>
#include <QString>

// One group of bag lines: one customer's, or one order type's.
struct WishlistGroup {
    QList<WishlistItemPtr> dataprovider;
};

// Splits the bag into groups of lines with the same key (customer display name, order type
// label). Keys are sorted upper-cased by character codes; ties are broken by the exact key,
// then by bag position, so lines with the same exact key are always adjacent and one key never
// becomes two groups.
class WishlistGroups {
public:
    // -1, 0 or 1 comparing the lines' customer display names, upper-cased.
    static int customerSortFunction(const WishlistItemVO& a, const WishlistItemVO& b);
    // -1, 0 or 1 comparing the lines' order type labels, upper-cased.
    static int orderTypeSortFunction(const WishlistItemVO& a, const WishlistItemVO& b);

    static QList<WishlistGroup> byCustomer(const QList<WishlistItemPtr>& lines);
    static QList<WishlistGroup> byOrderType(const QList<WishlistItemPtr>& lines);

private:
    using Key = QString (*)(const WishlistItemVO&);
    static QList<WishlistGroup> grouped(const QList<WishlistItemPtr>& lines, Key key);
};
