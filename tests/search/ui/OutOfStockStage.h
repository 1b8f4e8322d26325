/*
 * Brings the app to the out-of-stock list and gives tests the means to find, click and photograph
 * what is on screen. Lookups go to the active view each time they are called, so a pointer taken
 * before a change of screen should not be used after it. The steps that act on the screen use
 * QTest macros, which on failure return from the helper alone; a test has to ask
 * QTest::currentTestFailed() before it relies on the result.
 */
#pragma once

#include "order/model/model/IPendingOrderMergeState.h"
#include "order/model/model/ISavedOrderDetail.h"
#include "search/model/IItemAvailabilityDetailModel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoAppRun.h"
#include "support/DemoMarket.h"
#include "support/DemoSignIn.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"

#include <QQuickItem>
#include <QTest>

#include <memory>

// The out-of-stock step in the running app on the packaged answers, signed in as the
// demonstration representative and entered as the review screen enters it: the availability
// check of the selected pending order, then the list pushed with the model's record. The
// packaged check lists the body lotion (a substitute and the keep choice) and the eye shadow
// (neither). One per test function.
class OutOfStockStage {
public:
    using I = IItemAvailabilityDetailModel;

    // The touch device is kept but not owned, so it must outlive the stage.
    explicit OutOfStockStage(QPointingDevice* touch)
        : m_touch(touch)
    {}

    // Ask this first: the accessors below dereference the running app without checking it.
    bool started() const { return m_run.started(); }
    RunningApp& app() const { return *m_run.running; }
    ViewNavigator* navigator() const { return m_run.running->navigator(); }
    QString active() const { return navigator()->activeViewClass(); }
    I* model() const { return m_run.running->context->get<I>(); }
    QQuickItem* part(const QString& name) const
    {
        return const_cast<QQuickItem*>(findItemNamed(navigator()->activeView(), name));
    }
    // Null while there is no list or the list has not created that row yet, so callers wait for
    // it.
    QQuickItem* row(int index) const
    {
        QQuickItem* list = part("outOfStockList");
        QQuickItem* item = nullptr;
        if (list)
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                                      Q_ARG(int, index));
        return item;
    }
    // -1 means there is no list, which keeps it apart from an empty list with 0 rows.
    int rows() const
    {
        const QQuickItem* list = part("outOfStockList");
        return list ? list->property("count").toInt() : -1;
    }

    // The order matters: market, sign-in, dashboard, selected order, availability check, list.
    void enterStep(const QString& market, const QString& openFrom = I::OPEN_FROM_REVIEW)
    {
        RunningApp& running = app();
        chooseDemoMarket(running, market);
        if (QTest::currentTestFailed())
            return;
        signInDemoRepresentative(running, m_touch, market == u"AE");
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(active(), QStringLiteral("OrderDashboardView"), 10000);
        // The order is set through one interface and read back through another just below, where
        // it is dereferenced, so it must be selected first.
        running.context->get<ISavedOrderDetail>()->setSelectedRepPendingOrderVO(demoOrder());
        model()->getSubstituteProducts(
            *running.context->get<IPendingOrderMergeState>()->selectedRepPendingOrderVO());
        // The record is dereferenced for the push, so the answer has to be there.
        QTRY_VERIFY_WITH_TIMEOUT(model()->substituteProductDetailsVO().has_value(), 10000);
        model()->setOpenFrom(openFrom);
        navigator()->pushView(
            QStringLiteral("OutOfStockItemsListView"),
            QVariantMap{{"substituteProductDetail",
                         QVariant::fromValue(*model()->substituteProductDetailsVO())}});
        QTRY_COMPARE_WITH_TIMEOUT(active(), QStringLiteral("OutOfStockItemsListView"), 10000);
        // The view can be active before its list has created any rows.
        QTRY_VERIFY(row(0));
    }

    // The click point is worked out only after the window has settled, as a part that is still
    // moving would be missed.
    void tap(const QString& name)
    {
        QTRY_VERIFY_WITH_TIMEOUT(part(name) && part(name)->isVisible(), 10000);
        QVERIFY(waitUntilSettled(app().window));
        QTest::mouseClick(app().window, Qt::LeftButton, {}, sceneCentre(part(name)));
    }

    // Takes a zero-based index and returns once the options screen has its update button, so its
    // parts can be looked up.
    void openLine(int index)
    {
        QTRY_VERIFY(row(index));
        QVERIFY(waitUntilSettled(app().window));
        QTest::mouseClick(app().window, Qt::LeftButton, {}, sceneCentre(row(index)));
        QTRY_COMPARE_WITH_TIMEOUT(active(), QStringLiteral("ProductOptionsView"), 10000);
        QTRY_VERIFY(part("updateButton"));
    }

    // Waits for movement to end so that no half-finished transition is saved; a picture that
    // cannot be written fails the test.
    void shoot(const QString& name)
    {
        QVERIFY(waitUntilSettled(app().window));
        QVERIFY(app().window->grabWindow().save(screenshotPath(name)));
    }

private:
    static RepPendingOrderVO demoOrder()
    {
        RepPendingOrderVO order;
        order.ordId = 880001;
        order.cmpgnNr = 1;
        order.cmpgnYrNr = QStringLiteral("2027");
        order.orderTyp = QStringLiteral("REG");
        return order;
    }

    // Held by value, so the run lasts exactly as long as the stage.
    DemoAppRun m_run;
    QPointingDevice* m_touch = nullptr;
};
