/*
 * Drives the running application through one long journey per data row: market choice, sign-in,
 * the saved orders, the delivery step, its edit pop-over and the review step. A fresh application
 * is started before a row and torn down after it, so what a row changes there is gone before the
 * next. The steps form a chain in which most waits are for the view, flag or event the previous
 * step leads to. Screen items are looked up by name at the moment of use, because the active view
 * changes on the way.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/managers/LoadingManager.h"
#include "core/time/Clock.h"
#include "forms/events/ShippingAddressEvent.h"
#include "order/model/model/ICheckoutOrder.h"
#include "shell/ui/view/ViewNavigator.h"
#include "shipping/model/presentation/ShippingStepRules.h"
#include "support/BusRecorder.h"
#include "support/DayClock.h"
#include "support/DemoAppRun.h"
#include "support/DemoMarket.h"
#include "support/DemoSignIn.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"
#include "support/TextsInWindow.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <memory>

// The delivery step in the running app on the packaged answers, from the app's start: the
// demonstration representative adds one or all of the saved orders to the checkout, the step is
// pushed as the sales-tools step pushes it and draws the order's own delivery address, the edit
// pop-over changes the address and Continue leads on.
class tst_ShippingViewDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void deliveryStepToTheReview_data();
    void deliveryStepToTheReview();

private:
    // Searches the running application rather than one view. Callers that poll test the result for
    // null before they use it.
    QQuickItem* part(const QString& name) const;
    // An item of the delivery step itself.
    QQuickItem* onStep(const QString& name) const;
    ShippingStepRules* rules() const;
    void tap(QQuickItem* item);

    // Owns the application for one row. Pointers taken from it, such as views, windows and rules,
    // must not be kept beyond cleanup().
    std::unique_ptr<DemoAppRun> m_run;
    // Clock is handed the bare pointer, so this object has to live for as long as it is installed.
    // It stays empty in rows without a day.
    std::unique_ptr<DayClock> m_day;
    QPointingDevice* m_touch = nullptr;
};

void tst_ShippingViewDemo::init()
{
    // Created on the first row only and used again by the later ones, as the test object lives
    // through all rows.
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    m_run = std::make_unique<DemoAppRun>();
    QVERIFY(m_run->started());
}

void tst_ShippingViewDemo::cleanup()
{
    // The order matters: the application ends while its clock is still in place, then the clock is
    // uninstalled, and only then is the object behind it destroyed. Another order would leave a
    // pointer to a dead clock.
    m_run.reset();
    Clock::install(nullptr);
    m_day.reset();
}

QQuickItem* tst_ShippingViewDemo::part(const QString& name) const
{
    return demo_sign_in::part(*m_run->running, name);
}

QQuickItem* tst_ShippingViewDemo::onStep(const QString& name) const
{
    // The view is asked for on each call, so after a change of view the same name is searched in
    // the new one. Without an active view the result is null.
    QQuickItem* view = m_run->running->navigator()->activeView();
    return view ? const_cast<QQuickItem*>(findItemNamed(view, name)) : nullptr;
}

ShippingStepRules* tst_ShippingViewDemo::rules() const
{
    QQuickItem* view = m_run->running->navigator()->activeView();
    // Null both when no view is active and when the view has no such property of this type, which
    // lets a caller poll it while the step is still being built.
    return view ? view->property("rules").value<ShippingStepRules*>() : nullptr;
}

// A failed check here leaves only this function, not the test that called it. The centre of the
// item is worked out after the wait, so the click goes to where the item has come to rest.
void tst_ShippingViewDemo::tap(QQuickItem* item)
{
    QVERIFY(item);
    QVERIFY(waitUntilSettled(m_run->running->window));
    QTest::mouseClick(m_run->running->window, Qt::LeftButton, {}, sceneCentre(item));
}

void tst_ShippingViewDemo::deliveryStepToTheReview_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    // The day the journey runs on; none is the day it is run.
    QTest::addColumn<QDate>("day");
    // All selectable saved orders ticked at once, or only the first row's.
    QTest::addColumn<bool>("all");
    // The order the checkout ships by when orders of coming campaigns may be ticked too (the
    // latest campaign's is on top); 0 when they may not.
    QTest::addColumn<double>("comingOnTop");
    // The delivery types of the representative's account, as the market words them.
    QTest::addColumn<QStringList>("deliveryTypes");
    // The lines of the packaged order's delivery address, as the step draws them.
    QTest::addColumn<QStringList>("address");
    // These are the beginnings of the labels; the test does not compare what follows them.
    const QStringList english{"Express", "Standard"};
    const QStringList french{"Livraison express", "Livraison standard"};
    const QStringList arabic{"توصيل سريع", "عادي"};
    const QStringList london{"1 High Street", "London", "N1 1AA"};
    const QStringList paris{"1 rue de la République", "Paris", "75011"};
    const QStringList dubai{"1 شارع الشيخ زايد", "دبي", "00000"};
    // Values must have exactly the column's type, hence 0.0 and not 0 for the double column.
    QTest::newRow("UK, all orders") << "UK" << false << QDate() << true << 0.0 << english << london;
    QTest::newRow("UK, one order") << "UK" << false << QDate() << false << 0.0 << english << london;
    QTest::newRow("UK, a coming campaign's order on top")
        << "UK" << false << QDate() << true << 880004.0 << english << london;
    QTest::newRow("left to right") << "FR" << false << QDate() << true << 0.0 << french << paris;
    QTest::newRow("right to left") << "AE" << true << QDate() << true << 0.0 << arabic << dubai;
    QTest::newRow("right to left, one order")
        << "AE" << true << QDate() << false << 0.0 << arabic << dubai;
    QTest::newRow("right to left, a coming campaign's order on top")
        << "AE" << true << QDate() << true << 880004.0 << arabic << dubai;
    // The packaged delivery dates count from the day the app runs: the standard delivery's
    // dates in the longest Arabic month names, from September into October, still fit.
    QTest::newRow("right to left, delivered in September and October")
        << "AE" << true << QDate(2027, 9, 15) << true << 0.0 << arabic << dubai;
}

void tst_ShippingViewDemo::deliveryStepToTheReview()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    QFETCH(QDate, day);
    QFETCH(bool, all);
    QFETCH(double, comingOnTop);
    QFETCH(QStringList, deliveryTypes);
    QFETCH(QStringList, address);
    // The application already runs by now, but the day is set before the market is chosen and the
    // representative signs in.
    if (day.isValid()) {
        m_day = std::make_unique<DayClock>(QDateTime(day, QTime(9, 0)));
        Clock::install(m_day.get());
    }
    RunningApp& app = *m_run->running;
    chooseDemoMarket(app, market);
    // A failed check inside a helper returns from the helper alone, so the test has to ask for it
    // here and stop.
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(app, m_touch, firstLogin);
    if (QTest::currentTestFailed())
        return;
    // Changed after the sign-in and before the orders view opens. Rows with 0 leave the setting as
    // they find it.
    if (comingOnTop != 0)
        app.context->get<AppConfigModel>()->setFullRepOrderingSetting(
            &FullRepOrderingVO::disableFutureCampOrders, 0);
    demo_sign_in::tap(app, "repPendingOrdersInfo");
    QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->activeViewClass(), QStringLiteral("MyOrdersView"),
                              10000);
    // The class name of the active view can match before its list is on screen, and the loading
    // pop-up can still cover a visible list, so all three are awaited before ticking.
    QTRY_VERIFY_WITH_TIMEOUT(part("orderList") && part("orderList")->isVisible(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    if (all)
        demo_sign_in::tap(app, "selectAllTicker");
    else
        tap(const_cast<QQuickItem*>(findItemNamed(part("orderList"), "ticker")));
    demo_sign_in::tap(app, "addToOrder");
    QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->activeViewClass(),
                              QStringLiteral("OrderSummaryView"), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    // Confirms that the coming campaign's order really is the one on top before the delivery step
    // is judged; the optional is checked before it is read.
    if (comingOnTop != 0) {
        const std::optional<RepPendingOrderVO> top =
            app.context->get<ICheckoutOrder>()->selectedRepPendingOrderVO();
        QVERIFY(top);
        QCOMPARE(top->ordId, comingOnTop);
    }

    app.navigator()->pushView(QStringLiteral("ShippingView"), QVariantMap{{"showSteps", true}});
    // The rules object may exist before its data does, so the labels and the address are read only
    // once it reports itself filled.
    QTRY_VERIFY_WITH_TIMEOUT(rules() && rules()->property("filled").toBool(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    QVERIFY(onStep("stepCounter")->isVisible());
    QVERIFY(onStep("addressSection")->isVisible());
    QVERIFY(onStep("editIcon")->isVisible());
    QVERIFY(onStep("addressText")->isVisible());
    // Blank lines are dropped before comparing, so only the lines with text and their order count.
    QCOMPARE(onStep("addressText")->property("text").toString().split(u'\n', Qt::SkipEmptyParts),
             address);
    QVERIFY(onStep("deliveryTypeDropdown")->isVisible());
    const QStringList labels = rules()->property("deliveryTypeLabels").toStringList();
    QCOMPARE(labels.size(), deliveryTypes.size());
    for (const QString& type : std::as_const(deliveryTypes)) {
        const auto named = [&type](const QString& label) { return label.startsWith(type); };
        // Exactly one label may begin with each type. Together with the equal sizes this rules out
        // a missing, doubled or surplus delivery type.
        QVERIFY2(std::count_if(labels.cbegin(), labels.cend(), named) == 1,
                 qPrintable(labels.join(u'\n')));
    }
    QVERIFY(waitUntilSettled(app.window));
    QVERIFY(app.window->grabWindow().save(screenshotPath("demo_ShippingView_" + market + ".png")));
    {
        const QStringList cut = textsCutOrOutside(app.navigator()->activeView());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    // The recorder has to listen before the pop-over is used, or the address event could pass
    // unrecorded.
    BusRecorder recorder(app.bus);
    const QString before = rules()->property("addressText").toString();
    QTest::mousePress(app.window, Qt::LeftButton, {}, sceneCentre(onStep("editIcon")));
    QTest::mouseRelease(app.window, Qt::LeftButton, {}, sceneCentre(onStep("editIcon")));
    QQuickItem* step = app.navigator()->activeView();
    // Turns null by itself when the pop-over is destroyed, which the wait for its closing relies
    // on; a bare pointer would dangle there.
    QPointer<QQuickItem> edit;
    // The assignment is part of the polled condition, so it is repeated until the step has its
    // pop-over.
    QTRY_VERIFY_WITH_TIMEOUT((edit = step->property("shippingEditView").value<QQuickItem*>()),
                             10000);
    QTRY_COMPARE_WITH_TIMEOUT(edit->y(), 0.0, 10000);
    QObject* group = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((group = edit->property("shippingGroup").value<QObject*>()), 10000);
    auto* repeater = group->property("rows").value<QQuickItem*>();
    // The second row is used next, so at least two are needed: a count of 1 would give no item at
    // index 1.
    QTRY_VERIFY(repeater && repeater->property("count").toInt() > 1);
    QQuickItem* second = nullptr;
    QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, second), Q_ARG(int, 1));
    tap(const_cast<QQuickItem*>(findItemNamed(second, "selectButton")));
    // Choosing takes three stages: the event is sent, the pop-over is destroyed and the edit icon
    // can be used again. The new address is read after all of them.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.contains(ShippingAddressEvent::UPDATE_TEMP_ADDRESS_SELECTED),
                             10000);
    QTRY_VERIFY_WITH_TIMEOUT(!edit, 10000);
    QTRY_VERIFY(onStep("editIcon")->isEnabled());
    QVERIFY(rules()->property("addressText").toString() != before);
    QVERIFY(waitUntilSettled(app.window));
    QVERIFY(app.window->grabWindow().save(
        screenshotPath("demo_ShippingViewChanged_" + market + ".png")));
    {
        const QStringList cut = textsCutOrOutside(app.navigator()->activeView());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    QQuickItem* content = onStep("content");
    // Scrolls to the end so that the button lies inside the window when it is clicked. A content
    // height of 1500 in a height of 900 gives 600; content that fits would give a negative number
    // and stays at 0.
    content->setProperty("contentY", std::max(0.0, content->property("contentHeight").toDouble() -
                                                       content->height()));
    tap(onStep("continueButton"));
    QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->activeViewClass(), QStringLiteral("ReviewOrderView"),
                              10000);
}

QTEST_MAIN(tst_ShippingViewDemo)
#include "tst_ShippingViewDemo.moc"
