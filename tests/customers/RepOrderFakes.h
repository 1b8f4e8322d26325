/*
 * Stand in for the representative's order models by recording calls and requests without answering
 * them, so that a test decides when, and with which event, an answer arrives.
 */
#pragma once

#include "core/context/Bean.h"
#include "order/model/model/IOrderTotalModel.h"
#include "order/model/model/IRepPendingOrderTotals.h"
#include "order/model/model/vo/RepPendingOrderVO.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

#include <optional>
#include <utility>

// The representative's own orders: loads answered by the test, totals stored by position.
class FakeRepOrders : public Bean, public IRepPendingOrderTotals {
public:
    // Filled by the test, which may also change it in the middle of a run.
    QList<RepPendingOrderVO> orders;
    QStringList calls;
    // Starts as true so that a load's setDataLoaded(false) can be seen.
    bool dataLoaded = true;
    // Position and answer of each stored total.
    QList<std::pair<int, QVariantMap>> stored;

    void loadRepPendingOrdList() override { calls << "loadRepPendingOrdList"; }
    void setDataLoaded(bool loaded) override { dataLoaded = loaded; }
    int repPendingOrderCount() const override { return int(orders.size()); }
    std::optional<RepPendingOrderVO> repPendingOrderAt(int index) const override
    {
        // With three orders, index 3 gives no order, which is how a caller that counts upwards
        // finds the end.
        if (index < 0 || index >= orders.size())
            return std::nullopt;
        return orders.at(index);
    }
    void updateRepPendingOrder(const QVariantMap& data, int index) override
    {
        // Appended and not replaced, so a total stored twice for one position shows as two
        // entries.
        stored.append({index, data});
    }
};

class FakeOrderTotals : public Bean, public IOrderTotalModel {
public:
    // Ids in the order of the requests; the last one is what a test answers next.
    QList<double> requested;
    void loadOrderTotal(const RepPendingOrderVO& order) override { requested << order.ordId; }
};
