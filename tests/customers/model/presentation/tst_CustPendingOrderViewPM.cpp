/*
 * Checks what the pending order presentation model does with loads and bus events: the order
 * badge, the busy loader, the alerts, and the run that fetches order totals one after another.
 * init() starts an online fixture in which fakes take the place of the representative's order
 * models, and the tests then play the service by raising events on f->bus. A run moves on when the
 * awaited total is answered, so the tests alternate between checking the newest request and
 * answering it. Loader, alerts, counters and settings are static, so cleanup() resets them for the
 * next test.
 */
#include "core/events/NetworkEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "customers/CustPendingOrdersFixture.h"
#include "customers/model/presentation/CustPendingOrderViewPM.h"
#include "customers/RepOrderFakes.h"
#include "order/model/events/RepPendingOrderModelEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/model/CounterModel.h"
#include "shell/model/vo/CounterVO.h"
#include "support/FakeNetworkChangeNotifier.h"

#include <memory>

namespace {
// The id is enough, since the fake records nothing else of a requested order.
RepPendingOrderVO repOrder(double ordId)
{
    RepPendingOrderVO order;
    order.ordId = ordId;
    return order;
}

// Built from the id alone, so a stored total can be compared with a freshly made map to prove
// which order it belongs to.
QVariantMap totalOf(double ordId)
{
    return {{"order", QVariantMap{{"orderId", ordId}, {"brchrPrc", 10}}}};
}
} // namespace

class tst_CustPendingOrderViewPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void offlineRequestsNothing_data();
    void offlineRequestsNothing();
    void listSetsTheOrderBadge();
    void notFound_data();
    void notFound();
    void totalsRun_data();
    void totalsRun();
    void runFollowsAShrinkingList();
    void totalsOfOthersAreNotTaken();
    void foreignFailureDoesNotSkipTheAwaitedOrder();

private:
    bool startOnline(bool online);
    void answerTotal(bool loaded);

    // Owns the bus, the gateway and the context; the fakes below are registered in that context
    // and must not be used once f is reset.
    std::unique_ptr<CustPendingOrdersFixture<>> f;
    FakeRepOrders* m_rep = nullptr;
    FakeOrderTotals* m_totals = nullptr;
    CustPendingOrderViewPM* m_pm = nullptr;
    // Outlives the fixtures of all tests, so it does not remove a model between two tests;
    // cleanup() destroys m_pm itself.
    QObject m_owner;
};

void tst_CustPendingOrderViewPM::init()
{
    QVERIFY(startOnline(true));
}

// Reports failure by its result because QVERIFY contains a plain return and cannot be used in a
// bool function; callers wrap the call in QVERIFY.
bool tst_CustPendingOrderViewPM::startOnline(bool online)
{
    LoadingManager::hideBusyLoader();
    AlertManager::closeAlert();
    f = std::make_unique<CustPendingOrdersFixture<>>();
    // Stored here and run by f->start(), so m_rep and m_totals are not set before that call.
    f->beforeStart = [this](Context& context) {
        context.add<NetworkManager>(
            "networkManager",
            std::make_unique<NetworkManager>(std::make_unique<FakeNetworkChangeNotifier>()));
        context.add<CounterModel>("counterModel");
        m_rep = context.add<FakeRepOrders>("repPendingOrderModel");
        m_totals = context.add<FakeOrderTotals>("orderTotalModel");
    };
    // The gateway has to listen first, as the probe address below is made from its URL.
    if (!f->gateway.start())
        return false;
    f->gateway.serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
    Settings::setOverride("networkProbeUrl", online ? f->gateway.url("/probe").toString()
                                                    : QString("http://127.0.0.1:9/probe"));
    if (!f->start())
        return false;
    // The status event is expected online and offline alike. Waiting for it means that the probe's
    // result is known before a test begins.
    if (!QTest::qWaitFor(
            [this] { return f->recorder.contains(NetworkEvent::NETWORK_CONNECTION_STATUS); }))
        return false;
    // Drops the probe's request and the start's events, so that settle(1) and a request count of 0
    // refer to the test's own traffic.
    f->gateway.clearRequests();
    f->recorder.clear();
    m_pm = f->context.create<CustPendingOrderViewPM>(&m_owner);
    // A probe with the wrong outcome fails the start, so an "offline" test cannot run with a
    // connection by mistake.
    return m_pm && f->context.get<NetworkManager>()->hasNetworkConnection() == online;
}

void tst_CustPendingOrderViewPM::cleanup()
{
    // Null if startOnline() gave up early. The model goes before f, whose bus and context it was
    // created on.
    if (m_pm)
        m_pm->destroy();
    m_pm = nullptr;
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
    // Without this a badge set by one test would be added to the next one's count.
    AppConstants::setREP_ORDER_COUNTER(0);
    AppConstants::setORDER_COUNTER(0);
    Settings::setOverride("networkProbeUrl", QVariant());
    f.reset();
}

void tst_CustPendingOrderViewPM::answerTotal(bool loaded)
{
    // Answers the newest request, so at least one must have been made: last() needs a list that is
    // not empty.
    const double ordId = m_totals->requested.last();
    // A loaded total has its id inside the "order" map, a failed one has "orderId" at the top
    // level. The model can match either answer to the order it waits for.
    if (loaded)
        f->bus.raise(RepPendingOrderModelEvent::REP_ORDER_TOTAL_LOADED, totalOf(ordId));
    else
        f->bus.raise(RepPendingOrderModelEvent::REP_ORDER_TOTAL_NOT_FOUND,
                     QVariantMap{{"code", "1"}, {"message", "x"}, {"orderId", ordId}});
}

void tst_CustPendingOrderViewPM::offlineRequestsNothing_data()
{
    QTest::addColumn<bool>("repOrders");
    QTest::newRow("the customers' orders") << false;
    QTest::newRow("the representative's orders") << true;
}

void tst_CustPendingOrderViewPM::offlineRequestsNothing()
{
    QFETCH(bool, repOrders);
    // init() has already started an online fixture, so it is taken down before the offline one is
    // made.
    cleanup();
    QVERIFY(startOnline(false));
    // Opened beforehand so that the check below proves that the model closes it.
    LoadingManager::showBusyLoader();

    if (repOrders)
        m_pm->loadRepPendingOrderList();
    else
        m_pm->loadPendingOrderList();

    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(
        AlertManager::alertPopup()->message().trimmed(),
        f->context.get<LanguageModel>()->languageResourceVO().text("orders_no_connection_subtext"));
    QCOMPARE(AlertManager::alertPopup()->alertButtonText(), QString("Ok"));
    QVERIFY(m_rep->calls.isEmpty());
    // Still the fake's initial value: the model stopped before setDataLoaded(false), which it does
    // call when online.
    QVERIFY(m_rep->dataLoaded);
    // Lets queued events run, so that a request that was merely posted would still be counted.
    QTest::qWait(0);
    QCOMPARE(f->gateway.requestCount(), 0);
    QVERIFY(!f->recorder.contains(ViewEvent::SHOW_CUST_PENDIGN_ORDERS));
}

void tst_CustPendingOrderViewPM::listSetsTheOrderBadge()
{
    // The badge is the sum of both lists: 3 orders of the representative and the 2 pending
    // customer orders served below give 5.
    AppConstants::setREP_ORDER_COUNTER(3);
    f->serve(
        "getCustPendingOrders",
        R"({"custPendingOrdResp":{"success":true,"pendingOrdersList":[{"ordId":1},{"ordId":2}]}})");

    m_pm->loadPendingOrderList();
    QVERIFY(LoadingManager::isOpen());
    QVERIFY(f->settle(1));

    QCOMPARE(AppConstants::ORDER_COUNTER().toInt(), 5);
    // The same sum is also persisted, as a single counter row.
    const QList<CounterVO> stored = f->local->getAllItems<CounterVO>();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().newOrders, 5);
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(f->recorder.count(ViewEvent::SHOW_CUST_PENDIGN_ORDERS), 1);
    QVERIFY(!AlertManager::isOpen());
}

void tst_CustPendingOrderViewPM::notFound_data()
{
    // An invalid QVariant stands for an event without data: the page is still shown, but there is
    // no message to alert.
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<bool>("alert");
    QTest::newRow("with a code") << QVariant(QVariantMap{{"code", "10110"}, {"message", "None"}})
                                 << true;
    QTest::newRow("without data") << QVariant() << false;
}

void tst_CustPendingOrderViewPM::notFound()
{
    QFETCH(QVariant, data);
    QFETCH(bool, alert);
    AppConstants::setORDER_COUNTER(7);
    LoadingManager::showBusyLoader();
    // Dispatched without a load before it: the model reacts to this event even if it requested
    // nothing, unlike the total events.
    f->bus.dispatch(
        CustPendingOrderModelEvent(CustPendingOrderModelEvent::CUST_PENDING_ORDER_NOT_FOUND, data));
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(f->recorder.count(ViewEvent::SHOW_CUST_PENDIGN_ORDERS), 1);
    QCOMPARE(AlertManager::isOpen(), alert);
    if (alert)
        QCOMPARE(AlertManager::alertPopup()->message().trimmed(), QString("None"));
    // A list that was not found leaves the badge as it was.
    QCOMPARE(AppConstants::ORDER_COUNTER().toInt(), 7);
}

void tst_CustPendingOrderViewPM::totalsRun_data()
{
    QTest::addColumn<int>("orders");
    QTest::addColumn<QString>("answer");
    // One answer per expected request, true for loaded and false for not found; storedAt lists the
    // positions that end up with a total.
    QTest::addColumn<QList<bool>>("totals");
    QTest::addColumn<QList<int>>("storedAt");

    // Orders 100, 101 and 102 are all requested although 101 fails, so totals arrive at positions
    // 0 and 2 and the gap is not closed up.
    QTest::newRow("three orders, the second fails")
        << 3 << "loaded" << QList<bool>{true, false, true} << QList<int>{0, 2};
    QTest::newRow("an empty list") << 0 << "loaded" << QList<bool>() << QList<int>();
    // The fake holds two orders here, yet no total is requested: the loaded event starts the run,
    // not the presence of orders.
    QTest::newRow("not found") << 2 << "not found" << QList<bool>() << QList<int>();
}

void tst_CustPendingOrderViewPM::totalsRun()
{
    QFETCH(int, orders);
    QFETCH(QString, answer);
    QFETCH(QList<bool>, totals);
    QFETCH(QList<int>, storedAt);
    // Ids start at 100 so that an id cannot be mistaken for a position.
    for (int i = 0; i < orders; ++i)
        m_rep->orders.append(repOrder(100 + i));

    m_pm->loadRepPendingOrderList();
    QVERIFY(LoadingManager::isOpen());
    QCOMPARE(m_rep->calls, QStringList{"loadRepPendingOrdList"});
    QVERIFY(!m_rep->dataLoaded);
    f->bus.raise(answer == "loaded" ? RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED
                                    : RepPendingOrderModelEvent::REP_PENDING_ORDER_NOT_FOUND);
    // In each turn exactly one new request is open and the loader is still shown, which proves
    // that the totals are requested one at a time.
    for (qsizetype i = 0; i < totals.size(); ++i) {
        QCOMPARE(m_totals->requested.size(), i + 1);
        QCOMPARE(m_totals->requested.last(), 100.0 + i);
        QVERIFY(LoadingManager::isOpen());
        answerTotal(totals.at(i));
    }

    QCOMPARE(m_totals->requested.size(), totals.size());
    QVERIFY(!LoadingManager::isOpen());
    QList<int> positions;
    for (const auto& [position, data] : m_rep->stored)
        positions << position;
    QCOMPARE(positions, storedAt);
    // Back at 0, so the next run starts with the first order again.
    QCOMPARE(m_pm->repOrderCallCounter, 0);
}

// The list shrinks under the run (another load replaced it): the run ends, past its end.
void tst_CustPendingOrderViewPM::runFollowsAShrinkingList()
{
    m_rep->orders = {repOrder(1), repOrder(2), repOrder(3)};
    m_pm->loadRepPendingOrderList();
    f->bus.raise(RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED);
    answerTotal(true);
    // Order 2 is already requested when the list shrinks to one entry. Its answer is still stored,
    // but the next position is past the end, so order 3 is not requested.
    m_rep->orders = {repOrder(1)};
    answerTotal(true);

    QCOMPARE(m_totals->requested, QList<double>({1, 2}));
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(m_pm->repOrderCallCounter, 0);
    // The run is over, so a late total is ignored and the number stored stays 2.
    f->bus.raise(RepPendingOrderModelEvent::REP_ORDER_TOTAL_LOADED, totalOf(1));
    QCOMPARE(m_rep->stored.size(), 2);
}

// A sync's load and totals, before and during this list's own run, change nothing of it.
void tst_CustPendingOrderViewPM::totalsOfOthersAreNotTaken()
{
    m_rep->orders = {repOrder(1), repOrder(2)};
    // Without a load by this model, the loaded event starts no run.
    f->bus.raise(RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED);
    f->bus.raise(RepPendingOrderModelEvent::REP_ORDER_TOTAL_LOADED, totalOf(2));
    f->bus.raise(RepPendingOrderModelEvent::REP_ORDER_TOTAL_NOT_FOUND);
    QVERIFY(m_totals->requested.isEmpty());
    QVERIFY(m_rep->stored.isEmpty());

    m_pm->loadRepPendingOrderList();
    f->bus.raise(RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED);
    QCOMPARE(m_totals->requested, QList<double>{1});
    // Order 2 is in the list, but the run waits for order 1. The total is dropped and not kept for
    // later, so order 2 is requested in its turn.
    f->bus.raise(RepPendingOrderModelEvent::REP_ORDER_TOTAL_LOADED, totalOf(2));
    QCOMPARE(m_rep->stored.size(), 0);
    QCOMPARE(m_totals->requested, QList<double>{1});
    // The first answer makes the model request order 2, which the second call then answers.
    answerTotal(true);
    answerTotal(true);

    QCOMPARE(m_rep->stored.size(), 2);
    QCOMPARE(m_rep->stored.at(0).first, 0);
    QCOMPARE(m_rep->stored.at(0).second, totalOf(1));
    QCOMPARE(m_rep->stored.at(1).second, totalOf(2));
    QVERIFY(!LoadingManager::isOpen());
}

// Another caller's "total not found" before order 1's answer: the run still waits for order 1
// and gets every total in its place.
void tst_CustPendingOrderViewPM::foreignFailureDoesNotSkipTheAwaitedOrder()
{
    m_rep->orders = {repOrder(1), repOrder(2), repOrder(3)};
    m_pm->loadRepPendingOrderList();
    f->bus.raise(RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED);
    QCOMPARE(m_totals->requested, QList<double>{1});

    // Id 99 is not in the list; if the model took this failure as its own, it would move on to
    // order 2 and order 1 would lose its total.
    f->bus.raise(RepPendingOrderModelEvent::REP_ORDER_TOTAL_NOT_FOUND,
                 QVariantMap{{"code", "9"}, {"message", "other"}, {"orderId", 99.0}});
    QCOMPARE(m_totals->requested, QList<double>{1});
    QCOMPARE(m_pm->repOrderCallCounter, 0);
    answerTotal(true);
    answerTotal(true);
    answerTotal(true);

    QCOMPARE(m_totals->requested, QList<double>({1, 2, 3}));
    QCOMPARE(m_rep->stored.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Order i + 1 sits at position i, so both the position and the content of each total are
        // checked.
        QCOMPARE(m_rep->stored.at(i).first, i);
        QCOMPARE(m_rep->stored.at(i).second, totalOf(i + 1));
    }
    QVERIFY(!LoadingManager::isOpen());
}

// The class is declared in this source file, so the generated moc code has to be included after
// it.
QTEST_MAIN(tst_CustPendingOrderViewPM)
#include "tst_CustPendingOrderViewPM.moc"
