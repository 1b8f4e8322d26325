/*
 * Starts the demonstration app afresh for each test, signs in, opens the saved orders screen and
 * checks it through real mouse events, direct scroll positions, the shared MyOrdersListState and
 * the events seen on the bus. Control runs from init, which prepares the files and the app,
 * through signIn and one of the two opening helpers to the test body, and ends in cleanup. A
 * failed check inside a helper returns from that helper alone, so each caller asks
 * QTest::currentTestFailed() before it goes on. Items are looked up in the active view at the
 * moment of the call, so an item or row should be fetched again after the screen or the list's
 * orders change.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/managers/LoadingManager.h"
#include "core/service/BaseService.h"
#include "order/dashboard/model/presentation/MyOrdersListState.h"
#include "order/model/events/RepPendingOrderModelEvent.h"
#include "order/model/model/IPendingOrderMergeState.h"
#include "order/model/model/vo/RepPendingOrderVO.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/AssetsCopy.h"
#include "support/BusRecorder.h"
#include "support/DemoAppRun.h"
#include "support/DemoMarket.h"
#include "support/DemoSignIn.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"

#include <QColor>
#include <QQuickItem>
#include <QTest>

#include <memory>

namespace {
// Names the answer file for both the write that empties the list and the later restore, so the two
// must stay on the same path.
const QString SAVED_ORDERS = QStringLiteral("json/getRepPendingOrders.json");

// The packaged files, with the saved-order list answering that there are none.
std::unique_ptr<AssetsCopy> assetsWithoutSavedOrders()
{
    // The result is null when the answer cannot be written, which makes init fail before the app
    // starts instead of letting a test run on the wrong orders.
    auto assets = std::make_unique<AssetsCopy>(QStringLiteral(BEXA_SOURCE_DIR));
    if (!assets->write(SAVED_ORDERS,
                       R"({"repPendingOrders":{"success":false,"code":"","msg":"",)"
                       R"("errors":[{"errCd":"10125","errMsg":"No pending orders"}]}})"))
        return {};
    return assets;
}
} // namespace

// The saved orders screen in the running app on the packaged answers, signed in as the
// demonstration representative: both layouts and the finger's pull on the list.
class tst_MyOrdersViewQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest calls init and cleanup around every data row, not once per function, so the "true" and
    // "false" rows of one test never share an app.
    void init();
    void cleanup();

    void layouts_data();
    void layouts();
    void selectAll();
    void marksLeadTheRows_data();
    void marksLeadTheRows();
    void fingerPullOnTheList_data();
    void fingerPullOnTheList();
    void pullThresholdOnTheList_data();
    void pullThresholdOnTheList();
    void tapEndingAScrollOpensNothing();
    void emptyList_data();
    void emptyList();
    void rowOpensAfterTheEmptyMessageWasDragged();
    void backFromAnEmptiedOrder_data();
    void backFromAnEmptiedOrder();

private:
    // The defaults give the French market without a first login; the right-to-left row passes "AE"
    // and true instead.
    void signIn(bool multipleSelection, const QString& market = QStringLiteral("FR"),
                bool firstLogin = false);
    // Needs the asset copy that init makes only for certain test names; under another name the
    // wait for the empty message would meet the packaged orders.
    void openEmptySavedOrders(bool multipleSelection);
    void openSavedOrders(bool multipleSelection, const QString& market = QStringLiteral("FR"),
                         bool firstLogin = false);
    // Presses the list near its top and drags it down by distance in steps; where the finger is.
    QPoint dragDown(QQuickItem* list, int distance, int step, int delay) const;
    // Can be null while a view is still being built, so waits test the pointer before they read a
    // property from it.
    QQuickItem* part(const QString& name) const;
    QObject* pm() const;
    // The row the list shows now: an action that gives the list new orders makes new rows.
    QQuickItem* row(int index) const;
    // An index outside the list gives a default-made order rather than a crash, so a test should
    // first make sure that the row exists.
    RepPendingOrderVO order(int index) const;
    // Whether each row the list has made draws its tick, and whether its order is ticked.
    QList<bool> drawnTicks() const;
    // Has one entry for each row made, the same bound drawnTicks uses, so that the two lists can
    // be compared whole.
    QList<bool> orderTicks() const;

    // Declared before the run so that, even without cleanup, the app is destroyed first and the
    // files it was started with go last.
    std::unique_ptr<AssetsCopy> m_emptyAssets;
    std::unique_ptr<DemoAppRun> m_run;
    QPointingDevice* m_touch = nullptr;
};

void tst_MyOrdersViewQml::init()
{
    // The touch device is made once and kept across tests, while the app run is made anew for
    // each.
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    // The test's name chooses its data: a function whose name begins with one of these three
    // prefixes starts with no saved orders, any other with the packaged ones. A new test for the
    // empty list must take such a prefix, or m_emptyAssets stays null.
    if (QByteArray(QTest::currentTestFunction()).startsWith("emptyList") ||
        QByteArray(QTest::currentTestFunction()).startsWith("rowOpensAfter") ||
        QByteArray(QTest::currentTestFunction()).startsWith("backFrom")) {
        m_emptyAssets = assetsWithoutSavedOrders();
        QVERIFY(m_emptyAssets && m_emptyAssets->ready());
    }
    // Comes after the asset copy is ready, so the emptied answer is already in place when the app
    // starts.
    m_run = std::make_unique<DemoAppRun>();
    QVERIFY(m_run->started());
}

void tst_MyOrdersViewQml::cleanup()
{
    // The app is shut down before the copied files are released; the reverse order would take the
    // files from under a running app.
    m_run.reset();
    m_emptyAssets.reset();
}

QQuickItem* tst_MyOrdersViewQml::part(const QString& name) const
{
    // The search gives a const item, but tests also set scroll positions and call methods on what
    // they find, hence the cast. It covers the active view only: once the order detail is open,
    // "orderList" is no longer looked for in the saved orders screen.
    return const_cast<QQuickItem*>(findItemNamed(m_run->running->navigator()->activeView(), name));
}

QObject* tst_MyOrdersViewQml::pm() const
{
    return m_run->running->navigator()
        ->activeView()
        ->property("presentationModel")
        .value<QObject*>();
}

QQuickItem* tst_MyOrdersViewQml::row(int index) const
{
    QQuickItem* found = nullptr;
    // The list's method is called by name through the meta-object, since its C++ class is not
    // public in Qt. For an index with no row made, found stays null, which is what ends the loops
    // over rows.
    QMetaObject::invokeMethod(part("orderList"), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, found),
                              Q_ARG(int, index));
    return found;
}

RepPendingOrderVO tst_MyOrdersViewQml::order(int index) const
{
    return pm()->property("orders").toList().value(index).value<RepPendingOrderVO>();
}

QList<bool> tst_MyOrdersViewQml::drawnTicks() const
{
    QList<bool> ticks;
    for (int index = 0; const QQuickItem* shown = row(index); ++index) {
        const QQuickItem* ticker = findItemNamed(shown, "ticker");
        // The drawn tick is recognised by its colour alone, so a change of that green in the view
        // must be made here too. A row without a ticker counts as not ticked.
        ticks << (ticker && ticker->property("color").value<QColor>() == QColor("#2E7D32"));
    }
    return ticks;
}

QList<bool> tst_MyOrdersViewQml::orderTicks() const
{
    QList<bool> ticks;
    for (int index = 0; row(index); ++index)
        ticks << order(index).isSelected;
    return ticks;
}

void tst_MyOrdersViewQml::signIn(bool multipleSelection, const QString& market, bool firstLogin)
{
    RunningApp& app = *m_run->running;
    chooseDemoMarket(app, market);
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(app, m_touch, firstLogin);
    if (QTest::currentTestFailed())
        return;
    // Set after the sign-in and before the saved orders screen opens, so the screen is built with
    // the wanted selection mode whatever the demonstration market itself says.
    app.context->get<AppConfigModel>()->setFullRepOrderingSetting(
        &FullRepOrderingVO::allowOrdersMultipleSelection, multipleSelection ? 1 : 0);
}

QPoint tst_MyOrdersViewQml::dragDown(QQuickItem* list, int distance, int step, int delay) const
{
    QQuickWindow* window = m_run->running->window;
    // The press lands 10 units below the list's top edge, in the middle of its width, which leaves
    // room below for the drag.
    QPoint at = list->mapToScene(QPointF(list->width() / 2, 10)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    // Moves in whole steps until the distance is reached: 400 by steps of 10 is 40 moves, while a
    // distance of 45 would end at 50. The delay before each move sets the finger's speed.
    for (int moved = 0; moved < distance; moved += step) {
        at.ry() += step;
        QTest::mouseMove(window, at, delay);
    }
    // The button is still down here. The caller has to release it at this point, after any checks
    // that need the list held.
    return at;
}

void tst_MyOrdersViewQml::openSavedOrders(bool multipleSelection, const QString& market,
                                          bool firstLogin)
{
    RunningApp& app = *m_run->running;
    signIn(multipleSelection, market, firstLogin);
    if (QTest::currentTestFailed())
        return;
    demo_sign_in::tap(app, "repPendingOrdersInfo");
    QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->activeViewClass(), QStringLiteral("MyOrdersView"),
                              10000);
    // The view becomes active before its orders have arrived, so the list, its count, the loading
    // popup and the animations are waited for in turn. A click sent earlier could hit the popup or
    // a moving row.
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
    // Both parts belong to ticking several orders at once, so in single selection they have to be
    // hidden, not merely inactive.
    QCOMPARE(part("selectAllRow")->isVisible(), multipleSelection);
    QCOMPARE(part("addToOrder")->isVisible(), multipleSelection);
    QVERIFY(part("intro")->isVisible());
    QVERIFY(!part("emptyMessage")->isVisible());
    QVERIFY(m_run->running->window->grabWindow().save(screenshotPath(
        QStringLiteral("MyOrdersView_%1_FR.png").arg(multipleSelection ? "multiple" : "single"))));
    // A tap on a row opens its order: the order becomes the selected one.
    QTRY_VERIFY(row(0));
    auto* orders = m_run->running->context->get<IPendingOrderMergeState>();
    // Read before the click, because order() goes through the active view and the tap may replace
    // that view with the order's own screen.
    const double firstOrder = order(0).ordId;
    QTest::mouseClick(m_run->running->window, Qt::LeftButton, {}, sceneCentre(row(0)));
    QTRY_VERIFY(orders->selectedRepPendingOrderVO().has_value());
    QCOMPARE(orders->selectedRepPendingOrderVO()->ordId, firstOrder);
}

void tst_MyOrdersViewQml::selectAll()
{
    openSavedOrders(true);
    if (QTest::currentTestFailed())
        return;

    // A tap on a selectable row's mark ticks that order alone, and its row draws the tick.
    QQuickWindow* window = m_run->running->window;
    // Waits for the second row, not just the first, since the test also checks that the second
    // order stays unticked.
    QTRY_VERIFY(row(1));
    // Guards the premise of the test: the first order must have the status whose mark can be
    // ticked, or the click below would prove nothing.
    QCOMPARE(order(0).ordCmpgnStatus, 1u);
    QTest::mouseClick(window, Qt::LeftButton, {}, sceneCentre(findItemNamed(row(0), "ticker")));
    QTRY_VERIFY(MyOrdersListState::instance().addEnabled());
    QVERIFY(order(0).isSelected);
    QVERIFY(!order(1).isSelected);
    // Compares picture and data with retries, because the order's flag can change before its new
    // row is drawn.
    QTRY_COMPARE(drawnTicks(), orderTicks());
    QVERIFY(waitUntilSettled(window));
    // The row is looked up again rather than kept from the first click, as ticking may have
    // replaced it. This second tap takes the tick away, so select all below starts with nothing
    // ticked.
    QTest::mouseClick(window, Qt::LeftButton, {}, sceneCentre(findItemNamed(row(0), "ticker")));
    QTRY_VERIFY(!MyOrdersListState::instance().addEnabled());
    QVERIFY(!order(0).isSelected);
    QTRY_COMPARE(drawnTicks(), orderTicks());

    // Select all ticks every order that can be ticked, each row draws it, and the add button
    // comes alive.
    QVERIFY(!MyOrdersListState::instance().addEnabled());
    demo_sign_in::tap(*m_run->running, "selectAllTicker");
    QTRY_VERIFY(MyOrdersListState::instance().checkAll());
    QVERIFY(MyOrdersListState::instance().addEnabled());
    // Without this, two lists of nothing but false would pass the comparison that follows.
    QVERIFY(orderTicks().contains(true));
    QTRY_COMPARE(drawnTicks(), orderTicks());
}

void tst_MyOrdersViewQml::marksLeadTheRows_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::newRow("left to right") << "FR" << false;
    QTest::newRow("right to left") << "AE" << true;
}

// The select marks stand at the side the rows' text starts from, the pencil at the other end:
// mirrored, neither lies over the other.
void tst_MyOrdersViewQml::marksLeadTheRows()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    openSavedOrders(true, market, firstLogin);
    if (QTest::currentTestFailed())
        return;
    const qreal middle = m_run->running->window->width() / 2.0;
    const bool mirrored = market == QLatin1String("AE");
    // An item leads only when it lies wholly in the starting half. In a window 400 wide the middle
    // is 200: a mark from 20 to 50 leads left to right, while mirrored its left edge must be
    // beyond 200. One crossing the middle leads in neither direction.
    const auto leads = [&](const QQuickItem* item) {
        const QRectF at = item->mapRectToScene(item->boundingRect());
        return mirrored ? at.left() > middle : at.right() < middle;
    };
    QVERIFY(leads(part("selectAllTicker")));
    QTRY_VERIFY(row(0));
    for (int index = 0; const QQuickItem* shown = row(index); ++index) {
        const QQuickItem* ticker = findItemNamed(shown, "ticker");
        const QQuickItem* pencil = findItemNamed(shown, "pencil");
        QVERIFY2(leads(ticker), qPrintable(QString::number(index)));
        QVERIFY2(!leads(pencil), qPrintable(QString::number(index)));
        // The title's parent is measured, not the title alone, so the whole block of text lines
        // must stay clear of the mark and the pencil.
        const QRectF lines =
            findItemNamed(shown, "title")
                ->parentItem()
                ->mapRectToScene(findItemNamed(shown, "title")->parentItem()->boundingRect());
        QVERIFY(!lines.intersects(ticker->mapRectToScene(ticker->boundingRect())));
        QVERIFY(!lines.intersects(pencil->mapRectToScene(pencil->boundingRect())));
    }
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
    // Made after the list has opened, so the event of the first load is not counted as a reload.
    BusRecorder recorder(m_run->running->bus);
    QQuickWindow* window = m_run->running->window;
    QQuickItem* list = part("orderList");
    const QPoint at = dragDown(list, distance, 10, 16);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at, 16);
    // The list has to spring back first; only then is the outcome of the pull read.
    QTRY_VERIFY(!list->property("moving").toBool());

    // The reload may still be running or may already be over by the time the list stops, so either
    // sign counts. For the short pull both must be absent.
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

void tst_MyOrdersViewQml::pullThresholdOnTheList_data()
{
    // Each number is a distance above the list's top, applied in order: 200 then 149 passes the
    // threshold and comes back short of it, and -20 stands for 20 units scrolled into the list.
    QTest::addColumn<QList<int>>("pulls");
    QTest::addColumn<bool>("reloads");
    QTest::newRow("exactly the threshold") << QList<int>{150} << false;
    QTest::newRow("one past it") << QList<int>{151} << true;
    QTest::newRow("past it, then back short of it") << QList<int>{200, 149} << false;
    QTest::newRow("past it, then back to the top") << QList<int>{200, 0} << true;
    QTest::newRow("past it, then into the list") << QList<int>{200, -20} << true;
}

// The list's scroll position while the finger holds it decides the reload: beyond 150 list
// units arms it, coming back between the top and 150 disarms it, the top itself keeps it.
void tst_MyOrdersViewQml::pullThresholdOnTheList()
{
    QFETCH(QList<int>, pulls);
    QFETCH(bool, reloads);
    openSavedOrders(true);
    if (QTest::currentTestFailed())
        return;
    BusRecorder recorder(m_run->running->bus);
    QQuickWindow* window = m_run->running->window;
    QQuickItem* list = part("orderList");
    // A real drag of 40 units, well short of the threshold, puts the list into its dragging state;
    // the positions set below count only while the finger holds it.
    const QPoint at = dragDown(list, 40, 10, 16);
    QTRY_VERIFY(list->property("dragging").toBool());
    // Positions are taken from originY, because a list's content need not begin at 0. With a top
    // of 0, a pull of 151 gives a contentY of -151.
    const double top = list->property("originY").toDouble();
    // The positions are written directly, since a finger's path does not move a list past its edge
    // unit for unit and could not separate 150 from 151.
    for (const int pull : pulls)
        list->setProperty("contentY", top - pull);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at, 16);
    QTRY_VERIFY(!list->property("moving").toBool());

    if (!reloads) {
        QVERIFY(!MyOrdersListState::instance().isLoading());
        QVERIFY(!BaseService::isServiceConnecting());
        QVERIFY(!recorder.contains(RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED));
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED),
                              1, 10000);
    QTRY_VERIFY(!MyOrdersListState::instance().isLoading());
}

// A tap that stops the list's movement is not a tap on a row: nothing opens.
void tst_MyOrdersViewQml::tapEndingAScrollOpensNothing()
{
    openSavedOrders(false);
    if (QTest::currentTestFailed())
        return;
    QQuickWindow* window = m_run->running->window;
    QQuickItem* list = part("orderList");
    QTRY_VERIFY(row(0));
    // Five quick moves of 20 units, 8 ms apart, leave the list pulled past its top, so it is still
    // on its way back when the finger lets go.
    const QPoint at = dragDown(list, 100, 20, 8);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at, 8);
    // Checked at once and without retries: if the list were already at rest, the click below would
    // be an ordinary tap and the test would lose its point.
    QVERIFY(list->property("moving").toBool());
    QVERIFY(row(0));
    QTest::mouseClick(window, Qt::LeftButton, {}, sceneCentre(row(0)));
    // Rest and settled animations are waited for before looking, so that a screen opened late by
    // the tap would still be noticed.
    QTRY_VERIFY(!list->property("moving").toBool());
    QVERIFY(waitUntilSettled(window));

    QCOMPARE(m_run->running->navigator()->activeViewClass(), QStringLiteral("MyOrdersView"));
    QVERIFY(!m_run->running->context->get<IPendingOrderMergeState>()
                 ->selectedRepPendingOrderVO()
                 .has_value());
}

void tst_MyOrdersViewQml::emptyList_data()
{
    QTest::addColumn<bool>("multipleSelection");
    QTest::addColumn<int>("pull");
    QTest::addColumn<bool>("reloads");
    // The values 60 and 61 sit on either side of the limit, which itself does not reload; both
    // selection modes are held to the same limit.
    QTest::newRow("multiple selection, pulled 60") << true << 60 << false;
    QTest::newRow("multiple selection, pulled 61") << true << 61 << true;
    QTest::newRow("single selection, pulled 60") << false << 60 << false;
    QTest::newRow("single selection, pulled 61") << false << 61 << true;
}

// No saved orders: only the message shows (the intro line stays in single selection), and
// pulling the message down by more than 60 units, not scaled, asks for the list again once.
void tst_MyOrdersViewQml::emptyList()
{
    QFETCH(bool, multipleSelection);
    QFETCH(int, pull);
    QFETCH(bool, reloads);
    signIn(multipleSelection);
    if (QTest::currentTestFailed())
        return;
    RunningApp& app = *m_run->running;
    app.navigator()->pushView(QStringLiteral("MyOrdersView"));
    QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->activeViewClass(), QStringLiteral("MyOrdersView"),
                              10000);
    QTRY_VERIFY_WITH_TIMEOUT(part("emptyMessage") && part("emptyMessage")->isVisible(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    QVERIFY(waitUntilSettled(app.window));
    QVERIFY(!part("orderList")->isVisible());
    QCOMPARE(part("intro")->isVisible(), !multipleSelection);
    QVERIFY(!part("selectAllRow")->isVisible());
    QVERIFY(!part("addToOrder")->isVisible());
    // With no orders at all, select all must not count as on, though no order is left unticked.
    QVERIFY(!MyOrdersListState::instance().checkAll());
    // Each selection mode has two data rows on the same picture, so only the row pulled by 60
    // saves it.
    if (pull == 60)
        QVERIFY(app.window->grabWindow().save(
            screenshotPath(QStringLiteral("MyOrdersView_empty_%1_FR.png")
                               .arg(multipleSelection ? "multiple" : "single"))));

    // Starts counting after the first empty answer, so the one event expected below belongs to the
    // reload.
    BusRecorder recorder(app.bus);
    // Pulling down is a negative contentY: 61 gives -61, one unit past the limit.
    part("outerScroller")->setProperty("contentY", -pull);
    if (!reloads) {
        QVERIFY(!MyOrdersListState::instance().isLoading());
        QVERIFY(!BaseService::isServiceConnecting());
        return;
    }
    // Pulling further while the reload runs asks nothing more.
    part("outerScroller")->setProperty("contentY", -pull - 40);
    QTRY_COMPARE_WITH_TIMEOUT(
        recorder.count(RepPendingOrderModelEvent::REP_PENDING_ORDER_NOT_FOUND), 1, 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    QVERIFY(!MyOrdersListState::instance().isLoading());
    QVERIFY(part("emptyMessage")->isVisible());
    // Counted again once loading is over, as the wait above ends at the first event and would not
    // see another that followed it.
    QCOMPARE(recorder.count(RepPendingOrderModelEvent::REP_PENDING_ORDER_NOT_FOUND), 1);
}

void tst_MyOrdersViewQml::openEmptySavedOrders(bool multipleSelection)
{
    signIn(multipleSelection);
    if (QTest::currentTestFailed())
        return;
    RunningApp& app = *m_run->running;
    // Pushes the screen directly instead of tapping the dashboard's tile as openSavedOrders does,
    // and waits for the message where that one waits for rows.
    app.navigator()->pushView(QStringLiteral("MyOrdersView"));
    QTRY_VERIFY_WITH_TIMEOUT(part("emptyMessage") && part("emptyMessage")->isVisible(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    QVERIFY(waitUntilSettled(app.window));
}

// The pull of the empty message that reloaded the list is no scroll of the list that arrives:
// a tap on its row opens the order.
void tst_MyOrdersViewQml::rowOpensAfterTheEmptyMessageWasDragged()
{
    openEmptySavedOrders(false);
    if (QTest::currentTestFailed())
        return;
    // Puts the packaged answer back while the app is running, after the empty one has been shown,
    // so the reload caused by the pull below finds orders.
    QVERIFY(m_emptyAssets->restore(SAVED_ORDERS));
    RunningApp& app = *m_run->running;
    part("outerScroller")->setProperty("contentY", -100);
    QTRY_VERIFY_WITH_TIMEOUT(part("orderList")->isVisible(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    QVERIFY(waitUntilSettled(app.window));

    QQuickItem* first = nullptr;
    // Asked again until the row exists, because the list can be visible before it has made its
    // first row.
    QTRY_VERIFY(QMetaObject::invokeMethod(part("orderList"), "itemAtIndex",
                                          Q_RETURN_ARG(QQuickItem*, first), Q_ARG(int, 0)) &&
                first);
    QTest::mouseClick(app.window, Qt::LeftButton, {}, sceneCentre(first));
    QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->activeViewClass(),
                              QStringLiteral("MyOrderDetailView"), 10000);
}

void tst_MyOrdersViewQml::backFromAnEmptiedOrder_data()
{
    QTest::addColumn<bool>("emptiedByAnEdit");
    QTest::addColumn<QString>("shown");
    QTest::newRow("emptied by an edit") << true << "OrderDashboardView";
    QTest::newRow("any other return") << false << "MyOrdersView";
}

// The detail screen's hand-back on its pop: an order emptied by an edit, with no saved order
// left, leads to the dashboard instead of an empty list.
void tst_MyOrdersViewQml::backFromAnEmptiedOrder()
{
    QFETCH(bool, emptiedByAnEdit);
    QFETCH(QString, shown);
    openEmptySavedOrders(false);
    if (QTest::currentTestFailed())
        return;
    RunningApp& app = *m_run->running;
    // Another screen takes the place of the order detail: what matters is only the value handed
    // back when it is popped onto the saved orders screen.
    app.navigator()->pushView(QStringLiteral("HelpAndPrivacyView"));
    QTRY_VERIFY_WITH_TIMEOUT(app.navigator()->activeView() &&
                                 app.navigator()->activeViewClass() == "HelpAndPrivacyView",
                             10000);
    // The key must match the one the saved orders screen reads on return. With true the wait below
    // expects the dashboard, with false the saved orders screen again.
    app.navigator()->popView(ViewNavigator::Default,
                             QVariantMap{{QStringLiteral("bckFrmDetailView"), emptiedByAnEdit}});
    QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->activeViewClass(), shown, 10000);
    // Staying on the screen is not enough in this case: the empty message has to come back as
    // well.
    if (!emptiedByAnEdit)
        QTRY_VERIFY_WITH_TIMEOUT(part("emptyMessage") && part("emptyMessage")->isVisible(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
}

// Supplies the main function that runs the private slots. The class is declared in a source file,
// so its generated meta-object code has to be included after it, below.
QTEST_MAIN(tst_MyOrdersViewQml)
#include "tst_MyOrdersViewQml.moc"
