#include "AppConfigModel.h"
#include "BusRecorder.h"
#include "DemoAppRun.h"
#include "DemoMarket.h"
#include "DemoSignIn.h"
#include "FullRepOrderingVO.h"
#include "IPendingOrderMergeState.h"
#include "LoadingManager.h"
#include "MyOrdersListState.h"
#include "QuickSettle.h"
#include "RepPendingOrderModelEvent.h"
#include "RepPendingOrderVO.h"
#include "Screenshots.h"
#include "ViewNavigator.h"

#include <memory>
#include <QQuickItem>
#include <QTest>

// The saved orders screen in the running app on the packaged answers, signed in as the
// demonstration representative: both layouts and the finger's pull on the list.
class tst_MyOrdersViewQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void layouts_data();
    void layouts();
    void selectAll();
    void fingerPullOnTheList_data();
    void fingerPullOnTheList();

private:
    void openSavedOrders(bool multipleSelection);
    QQuickItem* part(const QString& name) const;
    QObject* pm() const;

    std::unique_ptr<DemoAppRun> m_run;
    QPointingDevice* m_touch = nullptr;
};

void tst_MyOrdersViewQml::init()
{
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    m_run = std::make_unique<DemoAppRun>();
    QVERIFY(m_run->started());
}

void tst_MyOrdersViewQml::cleanup()
{
    m_run.reset();
}

QQuickItem* tst_MyOrdersViewQml::part(const QString& name) const
{
    return const_cast<QQuickItem*>(findItemNamed(m_run->running->navigator()->activeView(), name));
}

QObject* tst_MyOrdersViewQml::pm() const
{
    return m_run->running->navigator()
        ->activeView()
        ->property("presentationModel")
        .value<QObject*>();
}

void tst_MyOrdersViewQml::openSavedOrders(bool multipleSelection)
{
    RunningApp& app = *m_run->running;
    chooseDemoMarket(app, "FR");
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(app, m_touch, false);
    if (QTest::currentTestFailed())
        return;
    app.context->get<AppConfigModel>()
        ->settings()
        ->fullRepOrderingBlock()
        ->allowOrdersMultipleSelection = multipleSelection ? 1 : 0;
    demo_sign_in::tap(app, "repPendingOrdersInfo");
    QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->activeViewClass(), QStringLiteral("MyOrdersView"),
                              10000);
    QTRY_VERIFY_WITH_TIMEOUT(part("orderList") && part("orderList")->isVisible(), 10000);
    QTRY_VERIFY(part("orderList")->property("count").toInt() > 0);
    QTRY_VERIFY(!LoadingManager::isOpen());
    QVERIFY(waitUntilSettled(app.window));
}

void tst_MyOrdersViewQml::layouts_data()
{
    QTest::addColumn<bool>("multipleSelection");
    QTest::newRow("multiple selection") << true;
    QTest::newRow("single selection") << false;
}

void tst_MyOrdersViewQml::layouts()
{
    QFETCH(bool, multipleSelection);
    openSavedOrders(multipleSelection);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(part("selectAllRow")->isVisible(), multipleSelection);
    QCOMPARE(part("addToOrder")->isVisible(), multipleSelection);
    QVERIFY(part("intro")->isVisible());
    QVERIFY(!part("emptyMessage")->isVisible());
    QVERIFY(m_run->running->window->grabWindow().save(screenshotPath(
        QStringLiteral("MyOrdersView_%1_FR.png").arg(multipleSelection ? "multiple" : "single"))));
    // A tap on a row opens its order: the order becomes the selected one.
    QQuickItem* first = nullptr;
    QTRY_VERIFY(QMetaObject::invokeMethod(part("orderList"), "itemAtIndex",
                                          Q_RETURN_ARG(QQuickItem*, first), Q_ARG(int, 0)) &&
                first);
    auto* orders = m_run->running->context->get<IPendingOrderMergeState>();
    const double firstOrder =
        pm()->property("orders").toList().value(0).value<RepPendingOrderVO>().ordId;
    QTest::mouseClick(m_run->running->window, Qt::LeftButton, {}, sceneCentre(first));
    QTRY_VERIFY(orders->selectedRepPendingOrderVO().has_value());
    QCOMPARE(orders->selectedRepPendingOrderVO()->ordId, firstOrder);
}

void tst_MyOrdersViewQml::selectAll()
{
    openSavedOrders(true);
    if (QTest::currentTestFailed())
        return;

    // A tap on a selectable row's mark ticks that order alone.
    QQuickItem* first = nullptr;
    QTRY_VERIFY(QMetaObject::invokeMethod(part("orderList"), "itemAtIndex",
                                          Q_RETURN_ARG(QQuickItem*, first), Q_ARG(int, 0)) &&
                first);
    QVERIFY(pm()->property("orders").toList().value(0).value<RepPendingOrderVO>().ordCmpgnStatus ==
            1);
    QTest::mouseClick(m_run->running->window, Qt::LeftButton, {},
                      sceneCentre(findItemNamed(first, "ticker")));
    QTRY_VERIFY(MyOrdersListState::instance().addEnabled());
    QVERIFY(pm()->property("orders").toList().value(0).value<RepPendingOrderVO>().isSelected);
    QVERIFY(!pm()->property("orders").toList().value(1).value<RepPendingOrderVO>().isSelected);
    QVERIFY(waitUntilSettled(m_run->running->window));
    QTest::mouseClick(m_run->running->window, Qt::LeftButton, {},
                      sceneCentre(findItemNamed(first, "ticker")));
    QTRY_VERIFY(!MyOrdersListState::instance().addEnabled());
    QVERIFY(!pm()->property("orders").toList().value(0).value<RepPendingOrderVO>().isSelected);

    // Select all ticks every order that can be ticked, and the add button comes alive.
    QVERIFY(!MyOrdersListState::instance().addEnabled());
    demo_sign_in::tap(*m_run->running, "selectAllTicker");
    QTRY_VERIFY(MyOrdersListState::instance().checkAll());
    QVERIFY(MyOrdersListState::instance().addEnabled());
}

void tst_MyOrdersViewQml::fingerPullOnTheList_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("reloads");
    QTest::newRow("far past the threshold") << 400 << true;
    QTest::newRow("short of it") << 60 << false;
}

// The list's own drag feeds the pull: a finger pulling the list down by far more than the
// threshold reloads once it lets go; a short pull springs back and asks for nothing.
void tst_MyOrdersViewQml::fingerPullOnTheList()
{
    QFETCH(int, distance);
    QFETCH(bool, reloads);
    openSavedOrders(true);
    if (QTest::currentTestFailed())
        return;
    BusRecorder recorder(m_run->running->bus);
    QQuickWindow* window = m_run->running->window;
    QQuickItem* list = part("orderList");
    QPoint at = list->mapToScene(QPointF(list->width() / 2, 10)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    for (int moved = 0; moved < distance; moved += 10) {
        at.ry() += 10;
        QTest::mouseMove(window, at, 16);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, at, 16);
    QTRY_VERIFY(!list->property("moving").toBool());

    QCOMPARE(MyOrdersListState::instance().isLoading() ||
                 recorder.contains(RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED),
             reloads);
    if (!reloads) {
        QVERIFY(!LoadingManager::isOpen());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED),
                              1, 10000);
    QTRY_VERIFY(!MyOrdersListState::instance().isLoading());
    QTRY_VERIFY(!LoadingManager::isOpen());
    QVERIFY(list->isVisible());
}

QTEST_MAIN(tst_MyOrdersViewQml)
#include "tst_MyOrdersViewQml.moc"
