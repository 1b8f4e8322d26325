/*
 * Drives the pending orders screen's rule the way its view would and checks what comes out:
 * requests at the gateway, rows shown, events sent and the view on top of the navigator. A load
 * runs from the presentation model through f->model to the loopback gateway, and a bus event then
 * has the rule show its list. init() builds a fresh fixture, context and engine for every data
 * row, and cleanup() takes them down in reverse dependency order. A test first serves an answer,
 * then opens the screen, then waits with settle() before it reads rows or counts. Alerts, the busy
 * loader, settings and app constants are static, so they outlive a fixture and are reset by hand.
 */
#include "core/events/NetworkEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/model/RecordListModel.h"
#include "customers/CustomerStage.h"
#include "customers/CustPendingOrdersFixture.h"
#include "customers/model/presentation/CustPendingOrderViewPM.h"
#include "customers/RepOrderFakes.h"
#include "customers/ui/view/CustomersPendingOrderViewRule.h"
#include "profile/model/IOrderingBlock.h"
#include "shell/events/AppEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/model/CounterModel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/FakeNetworkChangeNotifier.h"
#include "support/Screenshots.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>

#include <memory>

namespace {
// Registered as "repProfileModel", so the context under test finds an ordering block whose answer
// a test can switch through the public flag, even after the context has started.
class FakeOrderingBlock : public Bean, public IOrderingBlock {
public:
    bool blocked = false;
    bool isOrderingBlocked() const override { return blocked; }
};

// The fields that differ between orders; listAnswer() fills in the rest. The char pointers refer
// to string literals, which live as long as the program, so copying an Order copies no text.
struct Order {
    int ordId;
    int cmpgnNr;
    const char* frstNm;
    const char* ordDate;
};

// Builds the gateway's reply for the given orders in the order they are passed. An empty list
// still yields success true with an empty array, which is the "no orders" answer and not a failed
// one.
QByteArray listAnswer(const QList<Order>& orders)
{
    QJsonArray list;
    for (const Order& o : orders)
        list.append(QJsonObject{{"ordId", o.ordId},
                                {"cmpgnNr", o.cmpgnNr},
                                {"cmpgnYrNr", 2026},
                                {"frstNm", o.frstNm},
                                {"lastNm", "Lee"},
                                {"ordDate", o.ordDate},
                                {"ordPrice", 12.5},
                                {"valid", true}});
    return QJsonDocument(QJsonObject{{"custPendingOrdResp",
                                      QJsonObject{{"success", true}, {"pendingOrdersList", list}}}})
        .toJson(QJsonDocument::Compact);
}

// In the gateway's order: campaigns 10, 9, 11; the newest is Ana's.
const QList<Order> THREE{{501, 10, "Cleo", "2026-03-01T10:00:00"},
                         {502, 9, "Bob", "2026-03-02T10:00:00"},
                         {503, 11, "Ana", "2026-03-05T10:00:00"}};
// Built from THREE, so it has to stay below it: namespace constants in one source file are
// initialised from top to bottom. Order 501 comes first in both lists, while none of the expected
// sort results begins with 501, so a sort that did nothing shows up at once.
const QList<Order> TWO{THREE.at(0), THREE.at(1)};
} // namespace

// The customers' pending orders screen's rules over the real presentation model and the real
// customers' pending order model, answering through a loopback gateway on virtual time: when
// the screen loads, what it shows and in which order, both pulls and a row's tap.
class tst_CustomersPendingOrderViewRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void activation_data();
    void activation();
    void emptyAnswerShowsTheEmptyState();
    void sortDropDownFromTheMinimumCount_data();
    void sortDropDownFromTheMinimumCount();
    void sortOptions_data();
    void sortOptions();
    void aLaterLoadSortsByCampaignAgain();
    void listPull_data();
    void listPull();
    void offlinePullAlertsAndKeepsTheList();
    void emptyStatePull_data();
    void emptyStatePull();
    void offlineEmptyPullCanBeRepeated();
    void rowTap_data();
    void rowTap();
    void screenshots_data();
    void screenshots();

private:
    // The defaults are invalid variants and stand for a plain opening: nothing handed back by the
    // detail screen and no navigation data.
    CustomersPendingOrderViewRule* openScreen(const QVariant& handedBack = {},
                                              const QVariant& navData = {});
    // Returns the outcome instead of checking it here, because a failing QVERIFY only leaves the
    // function it is written in; the calling test wraps this in its own QVERIFY.
    bool loadFirst(const QList<Order>& orders);
    void goOffline();
    QList<double> shownIds() const;
    // Counts since the gateway started or since clearRequests(). Except in activation(), which
    // clears, the screen's first load is therefore part of the number.
    int listRequests() const { return f->gateway.requestCount("/getCustPendingOrders"); }

    std::unique_ptr<CustPendingOrdersFixture<>> f;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_owner;
    // Like m_rep and m_block, a borrowed pointer to an object owned inside the fixture's context.
    // It is set in init() and must not be used once cleanup() has reset f.
    FakeNetworkChangeNotifier* m_notifier = nullptr;
    FakeRepOrders* m_rep = nullptr;
    FakeOrderingBlock* m_block = nullptr;
    // Lives as long as the test object, not the fixture, so its view stack carries over between
    // tests unless it is reset.
    ViewNavigator m_navigator;
    CustPendingOrderViewPM* m_pm = nullptr;
    CustomersPendingOrderViewRule* m_rule = nullptr;
};

// Leaves every test online, with no alert or loader open and the pending orders view on top of the
// dashboard.
void tst_CustomersPendingOrderViewRule::init()
{
    LoadingManager::hideBusyLoader();
    AlertManager::closeAlert();
    m_navigator.setFirstView("OrderDashboardView");
    m_navigator.pushView("CustomersPendingOrderView");
    f = std::make_unique<CustPendingOrdersFixture<>>();
    // Runs while the fixture starts, so the fakes are in the context before it is used. It has to
    // be assigned before start() is called.
    f->beforeStart = [this](Context& context) {
        auto notifier = std::make_unique<FakeNetworkChangeNotifier>();
        // The pointer is taken before the unique_ptr is moved into the NetworkManager; afterwards
        // the local notifier is empty.
        m_notifier = notifier.get();
        context.add<NetworkManager>("networkManager",
                                    std::make_unique<NetworkManager>(std::move(notifier)));
        context.add<CounterModel>("counterModel");
        m_rep = context.add<FakeRepOrders>("repPendingOrderModel");
        context.add<FakeOrderTotals>("orderTotalModel");
        m_block = context.add<FakeOrderingBlock>("repProfileModel");
        context.add<GlobalViewManager>("globalViewManager")->setViewNavigator(&m_navigator);
    };
    QVERIFY(f->gateway.start());
    // The gateway doubles as the server for the connectivity probe. The override is in place
    // before start(), since the NetworkManager is made there and looks up its connection through
    // this URL.
    f->gateway.serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
    Settings::setOverride("networkProbeUrl", f->gateway.url("/probe").toString());
    QVERIFY(f->start());
    // The probe's answer arrives through the event loop, so the state is polled. Without the wait
    // a test could open its screen while the manager still counts as offline.
    QTRY_VERIFY(f->context.get<NetworkManager>()->hasNetworkConnection());
    m_engine = std::make_unique<QQmlEngine>();
    f->context.attach(m_engine.get());
    m_owner = std::make_unique<QObject>();
}

// Tears down from the screen inwards: presentation model, then the owner with the rule, then the
// engine whose root context the rule uses, and last the fixture with the models and gateway
// beneath them.
void tst_CustomersPendingOrderViewRule::cleanup()
{
    // Null in tests that never call openScreen(), such as screenshots().
    if (m_pm)
        m_pm->destroy();
    m_pm = nullptr;
    m_rule = nullptr;
    m_owner.reset();
    m_engine.reset();
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
    AppConstants::setORDER_COUNTER(0);
    // An invalid variant takes the place of the URL, which pointed at this fixture's gateway and
    // means nothing once that gateway is gone.
    Settings::setOverride("networkProbeUrl", QVariant());
    f.reset();
    m_navigator.setFirstView("OrderDashboardView");
}

// As the screen makes them: its presentation model and rule, then what the detail screen
// handed back, then the activation.
CustomersPendingOrderViewRule*
tst_CustomersPendingOrderViewRule::openScreen(const QVariant& handedBack, const QVariant& navData)
{
    m_pm = f->context.create<CustPendingOrderViewPM>(m_owner.get());
    m_rule = new CustomersPendingOrderViewRule(m_owner.get());
    // An object made with new has no QML context of its own, unlike one declared in a QML file. It
    // gets the root context of the engine that the fixture's context was attached to in init().
    QQmlEngine::setContextForObject(m_rule, m_engine->rootContext());
    m_rule->setProperty("presentationModel", QVariant::fromValue(m_pm));
    // Subscribed before activate(), so the event that makes the list appear cannot be missed, even
    // if activation sends it straight away for a list already in memory.
    f->bus.on(ViewEvent::SHOW_CUST_PENDIGN_ORDERS, m_rule, [rule = m_rule] { rule->showList(); });
    // Has to come before activate(), whose decision to load depends on what the detail screen
    // handed back.
    m_rule->takeReturnObject(handedBack);
    m_rule->activate(navData);
    return m_rule;
}

bool tst_CustomersPendingOrderViewRule::loadFirst(const QList<Order>& orders)
{
    f->serve("getCustPendingOrders", listAnswer(orders));
    f->model->loadCustPendingOrdList();
    // Waits for the first request to be answered, so the model holds the orders when this returns
    // true.
    return f->settle(1);
}

void tst_CustomersPendingOrderViewRule::goOffline()
{
    // Points the probe at an address that is not the gateway and is expected to give no answer;
    // notify() then makes the manager check again. Changing the setting alone would leave it
    // believing it is online.
    Settings::setOverride("networkProbeUrl", QString("http://127.0.0.1:9/probe"));
    m_notifier->notify();
    QTRY_VERIFY(!f->context.get<NetworkManager>()->hasNetworkConnection());
}

// Reads the rule's own rows, not the model's list, so the result reflects the current sort. The
// ids are doubles because that is how the order record holds them.
QList<double> tst_CustomersPendingOrderViewRule::shownIds() const
{
    QList<double> ids;
    for (const auto& order : m_rule->orders()->records<CustPendingOrderVO>())
        ids << order->ordId;
    return ids;
}

// Each row pairs a way of arriving at the screen with the number of list requests it may cause. A
// list 5 minutes old is reused and one 10 minutes old is fetched again. After an accept the
// representative's own orders are reloaded too; after a reject only the customers' list is.
void tst_CustomersPendingOrderViewRule::activation_data()
{
    QTest::addColumn<bool>("loadedBefore");
    QTest::addColumn<int>("minutesLater");
    QTest::addColumn<bool>("markedChanged");
    QTest::addColumn<QVariant>("handedBack");
    QTest::addColumn<QVariant>("navData");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QStringList>("repOrderCalls");

    const QVariant none;
    const QVariant push = QVariantMap{{"isNotification", true}};
    const QVariant backButton =
        QVariantMap{{"bckFrmDetailView", true}, {"callRepPendingOrder", false}};
    const QVariant accepted =
        QVariantMap{{"bckFrmDetailView", false}, {"callRepPendingOrder", true}};
    const QVariant rejected =
        QVariantMap{{"bckFrmDetailView", false}, {"callRepPendingOrder", false}};
    const QStringList noCalls;
    const QStringList reload{"loadRepPendingOrdList"};

    QTest::newRow("dashboard, loaded 5 min ago")
        << true << 5 << false << none << none << 0 << noCalls;
    QTest::newRow("dashboard, never loaded") << false << 0 << false << none << none << 1 << noCalls;
    QTest::newRow("dashboard, loaded 10 min ago")
        << true << 10 << false << none << none << 1 << noCalls;
    QTest::newRow("dashboard, marked changed") << true << 5 << true << none << none << 1 << noCalls;
    QTest::newRow("push message") << true << 5 << false << none << push << 1 << noCalls;
    QTest::newRow("back button") << true << 5 << false << backButton << none << 0 << noCalls;
    QTest::newRow("back after an accept") << true << 5 << false << accepted << none << 1 << reload;
    QTest::newRow("back after a reject") << true << 5 << false << rejected << none << 1 << noCalls;
}

// The list in memory has two orders and the gateway now offers three, so the number of rows tells
// where they came from: 2 means memory, 3 means a new answer.
void tst_CustomersPendingOrderViewRule::activation()
{
    QFETCH(bool, loadedBefore);
    QFETCH(int, minutesLater);
    QFETCH(bool, markedChanged);
    QFETCH(QVariant, handedBack);
    QFETCH(QVariant, navData);
    QFETCH(int, requests);
    QFETCH(QStringList, repOrderCalls);
    if (loadedBefore)
        QVERIFY(loadFirst(TWO));
    f->serve("getCustPendingOrders", listAnswer(THREE));
    // Ages the list on the fixture's virtual clock without real waiting: 10 minutes become 600000
    // ms. The cast comes first so that the multiplication is done in 64 bits.
    f->time.advance(qint64(minutesLater) * 60 * 1000);
    // Set in every row, including to false, so that a request in the other rows cannot come from a
    // leftover mark.
    f->model->setDirty(markedChanged);
    // Drops the request and events of the preload; the counts below then belong to the activation
    // alone.
    f->gateway.clearRequests();
    f->recorder.clear();

    openScreen(handedBack, navData);
    if (requests > 0)
        QVERIFY(f->settle(requests));
    // Lets pending events run before counting, so that a request or call still in the queue is
    // seen as well. This matters most in the rows that expect none.
    QTest::qWait(0);

    QCOMPARE(listRequests(), requests);
    // Shown either way: from memory, or once the answer is read; the representative's own
    // orders follow the list.
    QCOMPARE(shownIds().size(), requests > 0 ? 3 : 2);
    QVERIFY(m_rule->listVisible());
    QCOMPARE(f->recorder.count(GlobalEvents::UPDATE_MENU_DATA_PROVIDER), 1);
    QCOMPARE(m_rep->calls, repOrderCalls);
    // The flag handed back after an accept is used up by the activation; left set, it would ask
    // for the representative's orders again.
    QVERIFY(!m_rule->callRepPendingOrder());
}

// Covers a successful answer without orders: the empty state replaces the list, and the sort
// drop-down is hidden along with it.
void tst_CustomersPendingOrderViewRule::emptyAnswerShowsTheEmptyState()
{
    f->serve("getCustPendingOrders", listAnswer({}));
    openScreen();
    QVERIFY(f->settle(1));
    QTRY_VERIFY(m_rule->emptyVisible());
    QVERIFY(!m_rule->listVisible());
    QVERIFY(!m_rule->sortVisible());
    QCOMPARE(m_rule->orders()->count(), 0);
}

// The minimum is set to 3, so the rows sit just below it and exactly on it. Sorted as numbers,
// campaigns 9, 10, 11 give 502, 501, 503; sorted as text, "10", "11", "9" would give 501, 503,
// 502.
void tst_CustomersPendingOrderViewRule::sortDropDownFromTheMinimumCount_data()
{
    QTest::addColumn<QList<Order>>("orders");
    QTest::addColumn<bool>("sortShown");
    QTest::addColumn<QList<double>>("shown");
    QTest::newRow("two orders: the gateway's order") << TWO << false << QList<double>{501, 502};
    QTest::newRow("three orders: by campaign, as numbers")
        << THREE << true << QList<double>{502, 501, 503};
}

void tst_CustomersPendingOrderViewRule::sortDropDownFromTheMinimumCount()
{
    QFETCH(QList<Order>, orders);
    // Set before the screen opens, so the limit is known by the time the answer arrives.
    f->setBlockField(&FullRepOrderingVO::sortOptionOnMinListCount, 3);
    f->serve("getCustPendingOrders", listAnswer(orders));
    openScreen();
    QVERIFY(f->settle(1));
    QTRY_VERIFY(m_rule->listVisible());
    QTEST(m_rule->sortVisible(), "sortShown");
    QTEST(shownIds(), "shown");
    // Holds for both rows: campaign stays the selected option even when the drop-down is hidden
    // and no sorting took place.
    QCOMPARE(m_rule->sortIndex(), 0);
    QCOMPARE(m_rule->sortOptions().value(0).toMap().value("sortName").toString(),
             QStringLiteral("[Campaign/Brochure]"));
    // The model keeps the gateway's order.
    QCOMPARE(f->model->custPendingOrderList().constFirst()->ordId, 501.0);
}

// Option numbers are positions in sortOptions(). By date the order is 5, 2, 1 March; by first name
// it is Ana, Bob, Cleo.
void tst_CustomersPendingOrderViewRule::sortOptions_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QList<double>>("shown");
    QTest::newRow("campaign") << 0 << QList<double>{502, 501, 503};
    QTest::newRow("recently added, newest first") << 1 << QList<double>{503, 502, 501};
    QTest::newRow("customer's first name") << 2 << QList<double>{503, 502, 501};
}

void tst_CustomersPendingOrderViewRule::sortOptions()
{
    QFETCH(int, option);
    f->serve("getCustPendingOrders", listAnswer(THREE));
    openScreen();
    QVERIFY(f->settle(1));
    QTRY_VERIFY(m_rule->listVisible());
    QCOMPARE(m_rule->sortOptions().size(), 3);
    m_rule->sortBy(option);
    QTEST(shownIds(), "shown");
    // Sorting must rearrange only the rule's rows; the model's list still starts with the
    // gateway's first order.
    QCOMPARE(f->model->custPendingOrderList().constFirst()->ordId, 501.0);
}

// A sort choice lasts only until the next load. The two expected orders differ, so the second
// comparison cannot pass on the old rows.
void tst_CustomersPendingOrderViewRule::aLaterLoadSortsByCampaignAgain()
{
    f->serve("getCustPendingOrders", listAnswer(THREE));
    openScreen();
    QVERIFY(f->settle(1));
    QTRY_VERIFY(m_rule->listVisible());
    m_rule->sortBy(CustomersPendingOrderViewRule::RecentlyAdded);
    QCOMPARE(shownIds(), (QList<double>{503, 502, 501}));

    m_pm->loadPendingOrderList();
    // Counts the first load as well, so 2 means one further answer.
    QVERIFY(f->settle(2));
    QTRY_COMPARE(shownIds(), (QList<double>{502, 501, 503}));
    QCOMPARE(m_rule->sortIndex(), 0);
}

// Values are positions relative to where the pull began, not steps. What counts is the position at
// release, and it must be beyond 150: -151 reloads, -150 does not, and going back to -100 cancels.
void tst_CustomersPendingOrderViewRule::listPull_data()
{
    QTest::addColumn<QList<double>>("moves");
    QTest::addColumn<int>("reloads");
    QTest::newRow("past 150, released there") << QList<double>{-80, -151} << 1;
    QTest::newRow("past 150, back to -100 before release") << QList<double>{-151, -100} << 0;
    QTest::newRow("exactly 150") << QList<double>{-150} << 0;
    QTest::newRow("short pull") << QList<double>{-40} << 0;
}

void tst_CustomersPendingOrderViewRule::listPull()
{
    QFETCH(QList<double>, moves);
    QFETCH(int, reloads);
    f->serve("getCustPendingOrders", listAnswer(THREE));
    openScreen();
    QVERIFY(f->settle(1));
    QTRY_VERIFY(m_rule->listVisible());

    m_rule->pullBegan();
    QVERIFY(m_rule->pull()->isFollowing());
    for (double move : moves)
        m_rule->pullMoved(move);
    // Progress is the last position as a percentage of 150, so -100 gives about 66.7 and -151
    // slightly more than 100; it is not capped at 100.
    QCOMPARE(m_rule->pull()->progress(), std::abs(moves.last()) * 100 / 150);
    m_rule->pullEnded();
    QVERIFY(!m_rule->pull()->isFollowing());
    // Checked before any event is processed: loading has to be marked at release itself, not when
    // the answer comes.
    QCOMPARE(m_rule->isLoading(), reloads > 0);
    if (reloads > 0)
        QVERIFY(f->settle(2));
    QTest::qWait(0);
    QCOMPARE(listRequests(), 1 + reloads);
    QVERIFY(!m_rule->isLoading());
}

// The pull of 200 is far enough to reload, so only the missing connection can stop it.
void tst_CustomersPendingOrderViewRule::offlinePullAlertsAndKeepsTheList()
{
    f->serve("getCustPendingOrders", listAnswer(THREE));
    openScreen();
    QVERIFY(f->settle(1));
    QTRY_VERIFY(m_rule->listVisible());
    // Any choice other than the default works here: if the list were loaded again, it would fall
    // back to campaign order and the comparison at the end would fail.
    m_rule->sortBy(CustomersPendingOrderViewRule::ByCustomer);
    goOffline();

    m_rule->pullBegan();
    m_rule->pullMoved(-200);
    m_rule->pullEnded();
    QTest::qWait(0);

    QVERIFY(AlertManager::isOpen());
    QCOMPARE(
        AlertManager::alertPopup()->message().trimmed(),
        f->context.get<LanguageModel>()->languageResourceVO().text("orders_no_connection_subtext"));
    QCOMPARE(listRequests(), 1);
    QCOMPARE(shownIds(), (QList<double>{503, 502, 501}));
    QVERIFY(m_rule->listVisible());
}

// Here the limit is 60 and there is no release: the load starts as soon as a position lies beyond
// it. In the last row -61 starts it, and -90 and -120 arrive while it is running and must not
// start another.
void tst_CustomersPendingOrderViewRule::emptyStatePull_data()
{
    QTest::addColumn<QList<double>>("positions");
    QTest::addColumn<int>("reloads");
    QTest::newRow("not past 60") << QList<double>{-30, -60} << 0;
    QTest::newRow("past 60") << QList<double>{-30, -61} << 1;
    QTest::newRow("further while loading") << QList<double>{-61, -90, -120} << 1;
}

void tst_CustomersPendingOrderViewRule::emptyStatePull()
{
    QFETCH(QList<double>, positions);
    QFETCH(int, reloads);
    f->serve("getCustPendingOrders", listAnswer({}));
    openScreen();
    QVERIFY(f->settle(1));
    QTRY_VERIFY(m_rule->emptyVisible());
    // The list's own pull needs rows.
    m_rule->pullBegan();
    QVERIFY(!m_rule->pull()->isFollowing());

    for (double position : positions)
        m_rule->emptyScrolled(position);
    if (reloads > 0)
        QVERIFY(f->settle(1 + reloads));
    QTest::qWait(0);
    QCOMPARE(listRequests(), 1 + reloads);
    // The answer is empty again, so the loading state has to end without any list appearing.
    QTRY_VERIFY(!m_rule->isLoading());
}

// Offline the pull only alerts: no list follows, so a later pull must still load.
void tst_CustomersPendingOrderViewRule::offlineEmptyPullCanBeRepeated()
{
    f->serve("getCustPendingOrders", listAnswer({}));
    openScreen();
    QVERIFY(f->settle(1));
    QTRY_VERIFY(m_rule->emptyVisible());
    goOffline();
    m_rule->emptyScrolled(-80);
    QVERIFY(AlertManager::isOpen());
    // A loading state left on here would block the second pull, since positions that arrive during
    // a load are ignored.
    QVERIFY(!m_rule->isLoading());
    AlertManager::closeAlert();

    // Back to the same probe as in init(), again followed by notify() so that the manager notices.
    Settings::setOverride("networkProbeUrl", f->gateway.url("/probe").toString());
    m_notifier->notify();
    QTRY_VERIFY(f->context.get<NetworkManager>()->hasNetworkConnection());
    f->serve("getCustPendingOrders", listAnswer(TWO));
    m_rule->emptyScrolled(-80);
    QVERIFY(f->settle(2));
    QTRY_VERIFY(m_rule->listVisible());
    // No minimum count is set in this test, and with the fixture's own value two orders are
    // already sorted: campaign 9 before campaign 10.
    QCOMPARE(shownIds(), (QList<double>{502, 501}));
}

void tst_CustomersPendingOrderViewRule::rowTap_data()
{
    QTest::addColumn<bool>("blocked");
    QTest::newRow("ordering allowed") << false;
    QTest::newRow("ordering blocked") << true;
}

// The tapped index refers to the rows as shown. By date they read 503, 502, 501, so row 1 is Bob's
// 502; in the default campaign order it would be 501.
void tst_CustomersPendingOrderViewRule::rowTap()
{
    QFETCH(bool, blocked);
    m_block->blocked = blocked;
    f->serve("getCustPendingOrders", listAnswer(THREE));
    openScreen();
    QVERIFY(f->settle(1));
    QTRY_VERIFY(m_rule->listVisible());
    m_rule->sortBy(CustomersPendingOrderViewRule::RecentlyAdded);
    f->recorder.clear();

    m_rule->rowTapped(1);

    QCOMPARE(f->recorder.count(AppEvent::SHOW_NOORD_NOTICE), blocked ? 1 : 0);
    // Blocked ordering gives a notice and no navigation, so there is no pushed order to look at.
    if (blocked) {
        QCOMPARE(m_navigator.activeViewClass(), QStringLiteral("CustomersPendingOrderView"));
        return;
    }
    QCOMPARE(m_navigator.activeViewClass(), QStringLiteral("CustomersPendingOrderDetailView"));
    // The detail view receives the order record itself as its view data, not an index or id to
    // look up.
    const auto pushed = m_navigator.activeViewData().value<CustPendingOrderVO>();
    QCOMPARE(pushed.ordId, 502.0);
    QCOMPARE(pushed.frstNm, QStringLiteral("Bob"));
}

void tst_CustomersPendingOrderViewRule::screenshots_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<bool>("withOrders");
    QTest::newRow("UK, rows") << false << true;
    QTest::newRow("UK, empty") << false << false;
    QTest::newRow("AE, rows") << true << true;
    QTest::newRow("AE, empty") << true << false;
}

// The screen itself, made from its QML file over the same models, on a phone-sized window.
void tst_CustomersPendingOrderViewRule::screenshots()
{
    QFETCH(bool, rtl);
    QFETCH(bool, withOrders);
    // Set before the stage is built, so that the screen is laid out in the right direction from
    // the start.
    AppConstants::setIS_RTL(rtl);
    // With a minimum of 2, three orders are enough for the sort selector, which is expected in the
    // pictures with rows.
    f->setBlockField(&FullRepOrderingVO::sortOptionOnMinListCount, 2);
    f->serve("getCustPendingOrders", listAnswer(withOrders ? THREE : QList<Order>{}));
    CustomerStage stage(f->context);
    QVERIFY(stage.show());
    QQuickItem* screen =
        stage.create(QUrl("qrc:/qt/qml/Bexa/Customers/ui/view/CustomersPendingOrderView.qml"), {});
    QVERIFY(screen);
    // The screen makes its own rule and presentation model, so openScreen() is not used and m_rule
    // stays null.
    auto* rule = screen->property("rule").value<CustomersPendingOrderViewRule*>();
    QVERIFY(f->settle(1));
    QTRY_VERIFY(withOrders ? rule->listVisible() : rule->emptyVisible());
    QCOMPARE(stage.find("sortSelector")->isVisible(), withOrders);
    QCOMPARE(stage.find("emptyState")->isVisible(), !withOrders);
    QVERIFY(stage.find("iconWithDetail"));
    if (withOrders) {
        // Row items are created some time after the list becomes visible, hence the polling. The
        // first one is Bob's because campaign 9 sorts to the top, and every order in listAnswer()
        // has the last name Lee.
        QTRY_VERIFY(stage.find("orderRow0"));
        QCOMPARE(stage.find("titleLabel", stage.find("orderRow0"))->property("text").toString(),
                 QStringLiteral("Bob Lee"));
    }
    const QImage shot = grabSettled(stage.view());
    // The name combines both data columns, for example CustomersPendingOrderView_AE_rows.png, so
    // the four rows do not overwrite each other.
    QVERIFY(shot.save(screenshotPath(QStringLiteral("CustomersPendingOrderView_%1_%2.png")
                                         .arg(rtl ? "AE" : "UK", withOrders ? "rows" : "empty"))));
    // Removed while the stage and the fixture's models still exist; the stage goes at the end of
    // this function and the fixture in cleanup().
    delete screen;
}

// Supplies main(). The generated .moc is included below because a Q_OBJECT class declared in a
// source file needs its meta-object code compiled in that same file, after the class.
QTEST_MAIN(tst_CustomersPendingOrderViewRule)
#include "tst_CustomersPendingOrderViewRule.moc"
