/*
 * Sorts a copy of the lines by a key function and cuts the result wherever the exact key changes.
 * The public methods differ only in the key they hand to grouped; the sort functions compare the
 * same keys for other callers.
 */
#include "WishlistGroups.h"

#include <algorithm>

namespace {
// Reduces the comparison to -1, 0 or 1.
int upperCaseOrder(const QString& a, const QString& b)
{
    const int order = a.toUpper().compare(b.toUpper());
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

QString customerName(const WishlistItemVO& line)
{
    return line.customerDetailsVO.displayName;
}

QString orderTypeLabel(const WishlistItemVO& line)
{
    return line.orderTypeId;
}
} // namespace

int WishlistGroups::customerSortFunction(const WishlistItemVO& a, const WishlistItemVO& b)
{
    return upperCaseOrder(customerName(a), customerName(b));
}

int WishlistGroups::orderTypeSortFunction(const WishlistItemVO& a, const WishlistItemVO& b)
{
    return upperCaseOrder(orderTypeLabel(a), orderTypeLabel(b));
}

QList<WishlistGroup> WishlistGroups::byCustomer(const QList<WishlistItemPtr>& lines)
{
    return grouped(lines, customerName);
}

QList<WishlistGroup> WishlistGroups::byOrderType(const QList<WishlistItemPtr>& lines)
{
    return grouped(lines, orderTypeLabel);
}

QList<WishlistGroup> WishlistGroups::grouped(const QList<WishlistItemPtr>& lines, Key key)
{
    QList<WishlistItemPtr> sorted = lines;
    // Stable: lines of one exact key keep their bag order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [key](const WishlistItemPtr& a, const WishlistItemPtr& b) {
                         const int order = upperCaseOrder(key(*a), key(*b));
                         // "Anna", "ANNA", "Anna" tie when upper-cased; the exact comparison puts
                         // "ANNA" first, giving two groups instead of three.
                         return order != 0 ? order < 0 : key(*a) < key(*b);
                     });
    QList<WishlistGroup> groups;
    for (const WishlistItemPtr& line : sorted) {
        // A new group receives its line at once, so first() always finds one.
        if (groups.isEmpty() || key(*groups.last().dataprovider.first()) != key(*line))
            groups.append(WishlistGroup{});
        groups.last().dataprovider.append(line);
    }
    return groups;
}
