#pragma once

#include "order/model/model/vo/RepPendingOrderDetailVO.h"
#include "order/model/model/vo/RepPendingOrderVO.h"

#include <QList>

#include <memory>

// Which saved orders can be ticked, select all, and how ticked orders are carried together
// into the checkout as one order of their top campaign.
class SavedOrdersRule {
public:
    using Order = std::shared_ptr<RepPendingOrderVO>;

    // Current campaigns, and not yet open ones unless the market holds them back; never an
    // expired one.
    static bool selectable(const RepPendingOrderVO& order, bool disableFutureCamp);
    // The order's campaign has not started yet.
    static bool notYetOpen(const RepPendingOrderVO& order);
    static int selectableCount(const QList<Order>& orders, bool disableFutureCamp);
    static int selectedCount(const QList<Order>& orders);
    // Ticks every selectable order, or unticks them when checkAll is set.
    static void selectAll(const QList<Order>& orders, bool disableFutureCamp, bool checkAll);
    // The ticked orders in list order.
    static QList<Order> ticked(const QList<Order>& orders);
    // Top campaign first: campaign year, then number, both as whole numbers, descending, so
    // campaign 10 ranks above campaign 9.
    static void sortTopFirst(QList<Order>& orders);
    // The detail the checkout prices: the top order's campaign and deadline, products and
    // units summed over every ticked order.
    static RepPendingOrderDetailVO combinedDetail(const QList<Order>& sorted);
};
