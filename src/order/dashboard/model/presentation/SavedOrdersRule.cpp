/*
 * Decides which saved orders may be ticked and merges the ticked ones into a single detail. The
 * functions hold no state: ticks live in the shared order records, so a change made here is seen
 * by whoever holds the same record. For a checkout the order of calls is ticked, sortTopFirst,
 * then combinedDetail, which takes the first entry as the top one.
 */
#include "SavedOrdersRule.h"

#include <algorithm>

namespace {
constexpr quint32 NOT_YET_OPEN = 0;
constexpr quint32 CURRENT = 1;

qint64 yearOf(const RepPendingOrderVO& order)
{
    // Text that is not a whole number becomes 0 and so sorts last among positive years.
    return order.cmpgnYrNr.trimmed().toLongLong();
}

qint64 numberOf(const RepPendingOrderVO& order)
{
    // A missing number (NaN) counts as 0; casting NaN would be undefined and NaN would also break
    // the ordering the sort needs.
    return qIsNaN(order.cmpgnNr) ? 0 : qint64(order.cmpgnNr);
}
} // namespace

bool SavedOrdersRule::selectable(const RepPendingOrderVO& order, bool disableFutureCamp)
{
    return order.ordCmpgnStatus == CURRENT ||
           (order.ordCmpgnStatus == NOT_YET_OPEN && !disableFutureCamp);
}

bool SavedOrdersRule::notYetOpen(const RepPendingOrderVO& order)
{
    return order.ordCmpgnStatus == NOT_YET_OPEN;
}

int SavedOrdersRule::selectableCount(const QList<Order>& orders, bool disableFutureCamp)
{
    return int(std::count_if(orders.cbegin(), orders.cend(), [&](const Order& order) {
        // Null entries are tolerated in the counts, in selectAll and in ticked, where they are
        // skipped.
        return order && selectable(*order, disableFutureCamp);
    }));
}

int SavedOrdersRule::selectedCount(const QList<Order>& orders)
{
    return int(std::count_if(orders.cbegin(), orders.cend(),
                             [](const Order& order) { return order && order->isSelected; }));
}

void SavedOrdersRule::selectAll(const QList<Order>& orders, bool disableFutureCamp, bool checkAll)
{
    for (const Order& order : orders) {
        // Orders that are not selectable keep the tick they have, in both directions.
        if (order && selectable(*order, disableFutureCamp))
            order->isSelected = !checkAll;
    }
}

QList<SavedOrdersRule::Order> SavedOrdersRule::ticked(const QList<Order>& orders)
{
    QList<Order> ticked;
    std::copy_if(orders.cbegin(), orders.cend(), std::back_inserter(ticked),
                 [](const Order& order) { return order && order->isSelected; });
    return ticked;
}

void SavedOrdersRule::sortTopFirst(QList<Order>& orders)
{
    // Entries must not be null here; a list from ticked() meets that. Year outranks number:
    // campaign 2 of 2025 comes before campaign 17 of 2024. Equal campaigns keep their list order.
    std::stable_sort(orders.begin(), orders.end(), [](const Order& a, const Order& b) {
        if (yearOf(*a) != yearOf(*b))
            return yearOf(*a) > yearOf(*b);
        return numberOf(*a) > numberOf(*b);
    });
}

RepPendingOrderDetailVO SavedOrdersRule::combinedDetail(const QList<Order>& sorted)
{
    RepPendingOrderDetailVO detail;
    // first() needs a non-empty list; without orders the detail stays at its defaults.
    if (sorted.isEmpty())
        return detail;
    const RepPendingOrderVO& top = *sorted.first();
    detail.cmpgnYrNr = top.cmpgnYrNr;
    detail.cmpgnNr = QString::number(numberOf(top));
    detail.endDate = top.onlnOrdSbmsnDt;
    for (const Order& order : sorted) {
        // Orders of other campaigns are summed in too, though the campaign and end date come from
        // the top order.
        detail.totalUnits += order->ordTotQty;
        detail.totalProducts += order->totalItemCnt;
    }
    return detail;
}
