#pragma once

#include "core/managers/AlertPopup.h"
#include "offers/OfferAddFixture.h"
#include "order/model/model/vo/RepPendingOrderDetailVO.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/ViewNavigator.h"

#include <memory>

// The checkout's add-on steps over the real offers, pending-order and limit models behind a
// loopback gateway: the offer add fixture (online, merges succeed, order 1 of campaign 5 of
// "2026" pending), a headless view stack standing on the order summary, the order selected
// with a detail record.
struct AddOnFixture {
    OfferAddFixture base;
    OffersFixture* f = nullptr;
    ViewNavigator* navigator = nullptr;
    QObject owner;

    bool start(const std::function<void(OffersFixture&)>& beforeStart = {})
    {
        GlobalViewManager* views = nullptr;
        const bool started = base.start([&views, beforeStart](OffersFixture& fixture) {
            views = fixture.context.add<GlobalViewManager>("globalViewManager");
            if (beforeStart)
                beforeStart(fixture);
        });
        if (!started)
            return false;
        f = base.f.get();
        navigator = new ViewNavigator(&owner);
        views->setViewNavigator(navigator);
        navigator->setFirstView("MyOrdersView");
        navigator->pushView("OrderSummaryView");
        const QList<ISavedOrders::Order>& orders = f->orders->repPendingOrderList();
        if (orders.isEmpty())
            return false;
        f->orders->setSelectedRepPendingOrderVO(orders.first());
        f->orders->setRepPODetailVO(RepPendingOrderDetailVO());
        return true;
    }

    void stop()
    {
        base.stop();
        f = nullptr;
    }

    ISavedOrders::Order order() const { return f->orders->repPendingOrderList().first(); }
    RepPendingOrderDetailVO* detail() const { return f->orders->repPODetailVO(); }
    void setBlock(const std::function<void(FullRepOrderingVO&)>& edit)
    {
        FullRepOrderingVO block = *f->config->settings()->fullRepOrderingBlock();
        edit(block);
        f->setBlock(block);
    }

    QString top() const { return navigator->entries().last().viewClass; }
    QVariantMap topData() const { return navigator->entries().last().data.toMap(); }

    static QString alertMessage() { return AlertManager::alertPopup()->message().trimmed(); }

    // The count-th merge sent and every answer read.
    bool merged(int count = 1)
    {
        return QTest::qWaitFor([this, count] { return base.merges() >= count; }, 5000) &&
               QTest::qWaitFor([] { return !BaseService::isServiceConnecting(); }, 5000);
    }
};
