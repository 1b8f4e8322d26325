/*
 * Drives an OrderPlacement through whole submissions over HTTP and checks the stage, the signals
 * and the requests that result. Before each test or data row a new fixture supplies the gateway,
 * the event bus and the pending order model, with order 11 selected, and the placement is built on
 * top of it. A test scripts the gateway's answers by path, attaches its signal spies, calls
 * place(), waits for an expected number of requests and then compares. The busy loader and the
 * idle timeout override are reached through static calls and outlive the fixture, so cleanup()
 * resets them by hand.
 */
#include "CheckoutFixture.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/managers/LoadingManager.h"
#include "order/checkout/model/presentation/OrderPlacement.h"
#include "order/model/events/RepPendingOrderModelEvent.h"

#include <QSignalSpy>

// Lets a data column carry a whole Response inside a QVariant. The macro has to stand at global
// scope, so it cannot move into the namespace below.
Q_DECLARE_METATYPE(FakeGateway::Response)

// The placing of an order against the real pending order model and a gateway on loopback:
// one submission at a time, the reload after a success, the answers that open the
// confirmation and those that do not, and what a lost answer leaves for the next tap.
namespace {
using Response = FakeGateway::Response;
using Stage = OrderPlacement::Stage;

// Takes the fields without their enclosing braces: "success":true becomes
// {"order":{"success":true}}.
QByteArray submitAnswer(const QByteArray& inner)
{
    return R"({"order":{)" + inner + "}}";
}

// Takes complete order objects, separated by commas if there are several, and reports success
// whatever they are.
QByteArray listAnswer(const QByteArray& orders)
{
    return R"({"repPendingOrders":{"success":true,"pendingOrdersList":[)" + orders + "]}}";
}

const QByteArray PLACED = submitAnswer(R"("success":true,"ordCnfrmtnNbr":"C-1","totalAmt":9)");
// Names the same order as init() selects: 11, campaign 3, type REG. A check against this list
// finds the order still waiting to be submitted.
const QByteArray STILL_PENDING = listAnswer(R"({"ordId":11,"cmpgnNr":3,"orderTyp":"REG"})");
// Holds order 12 only, so the absence of order 11 is what tells that the lost submission went
// through.
const QByteArray GONE = listAnswer(R"({"ordId":12,"cmpgnNr":4,"orderTyp":"EXP"})");
const QByteArray LIST_REFUSED =
    R"({"repPendingOrders":{"success":false,"errors":[{"errCd":"999","errMsg":"down"}]}})";

// An answer that never comes. A test that has to get past it shortens httpIdleTimeoutMs first, so
// that the client gives up after 200 ms.
Response hang()
{
    Response response;
    response.hang = true;
    return response;
}
} // namespace

class tst_OrderPlacement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void submissionOutcomes_data();
    void submissionOutcomes();
    void listAnswerBeforeTheSuccessOpensNothing();
    void doubleTapSendsOnce();
    void offlineSendsNothing();
    void lostAnswerChecksThePendingOrdersFirst_data();
    void lostAnswerChecksThePendingOrdersFirst();
    void failedRenewalLeavesTheOrderToTryAgain_data();
    void failedRenewalLeavesTheOrderToTryAgain();
    void otherCallsFailingLeaveTheSubmissionOut();

private:
    int requestsTo(const QString& service) const;
    bool settle(int requests) { return c->f->settle(requests); }

    // Declared before the placement, which uses the fixture's bus and model, so that the placement
    // is also destroyed first when the members go.
    std::unique_ptr<CheckoutFixture> c;
    std::unique_ptr<OrderPlacement> m_placement;
    // Read through the lambda given to the placement, at the time of the call, so a test may
    // change it after init().
    bool m_online = true;
};

// Qt Test runs this before every data row as well as every plain test, so no stage, request count
// or served answer carries over from one row to the next.
void tst_OrderPlacement::init()
{
    LoadingManager::hideBusyLoader();
    c = std::make_unique<CheckoutFixture>();
    QVERIFY(c->start());
    auto order = std::make_shared<RepPendingOrderVO>();
    order->ordId = 11;
    order->cmpgnNr = 3;
    order->cmpgnYrNr = "2026";
    order->orderTyp = "REG";
    c->orders->setSelectedRepPendingOrderVO(order);
    m_online = true;
    // The one pending order model fills two of the constructor's parameters.
    m_placement = std::make_unique<OrderPlacement>(c->f->bus, c->orders, c->orders,
                                                   [this] { return m_online; });
}

void tst_OrderPlacement::cleanup()
{
    // The placement goes before the fixture whose bus and model it was built on.
    m_placement.reset();
    c.reset();
    LoadingManager::hideBusyLoader();
    Settings::setOverride("httpIdleTimeoutMs", QVariant());
}

// Counts by the last path segment. The slash is part of the match, so a service whose name merely
// ends in the same letters is not counted.
int tst_OrderPlacement::requestsTo(const QString& service) const
{
    int count = 0;
    for (const FakeGateway::Request& request : c->f->gateway.requests())
        count += request.path.endsWith(u'/' + service) ? 1 : 0;
    return count;
}

// The requests column is the gateway's total: 2 for a submission and its reload, 1 where a refusal
// leaves nothing to reload. The signal column names the one signal expected, and the other two
// must stay silent.
void tst_OrderPlacement::submissionOutcomes_data()
{
    QTest::addColumn<QByteArray>("submit");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("requests");
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("message");

    QTest::newRow("placed, list reloaded")
        << PLACED << STILL_PENDING << 2 << Stage::Placed << "placed"
        << "";
    QTest::newRow("placed, no pending orders left")
        << PLACED
        << QByteArray(R"({"repPendingOrders":{"success":false,"errors":[{"errCd":"10125"}]}})") << 2
        << Stage::Placed << "placed"
        << "";
    // The order is placed: a refused reload still ends in the confirmation.
    QTest::newRow("placed, reload refused")
        << PLACED << LIST_REFUSED << 2 << Stage::Placed << "placed"
        << "";
    QTest::newRow("refused")
        << submitAnswer(R"("success":false,"errors":[{"errCd":"10130","errMsg":"Too late"}])")
        << QByteArray() << 1 << Stage::Idle << "refused"
        << "Too late";
    // The {mocValue} mark in the message is filled from mocAmount, so "Add {mocValue} more" with
    // 25.00 reaches the signal as "Add 25.00 more".
    QTest::newRow("refused with the amount filled in")
        << submitAnswer(R"("success":false,"mocAmount":"25.00",)"
                        R"("errors":[{"errCd":"10131","errMsg":"Add {mocValue} more"}])")
        << QByteArray() << 1 << Stage::Idle << "refused"
        << "Add 25.00 more";
    // Code 10133 has a signal of its own and must not be reported as an ordinary refusal, though
    // both return the stage to Idle.
    QTest::newRow("lines out of stock")
        << submitAnswer(R"("success":false,"errors":[{"errCd":"10133","errMsg":"Out"}])")
        << QByteArray() << 1 << Stage::Idle << "outOfStock"
        << "Out";
}

void tst_OrderPlacement::submissionOutcomes()
{
    QFETCH(QByteArray, submit);
    QFETCH(QByteArray, list);
    QFETCH(int, requests);
    QFETCH(Stage, stage);
    QFETCH(QString, signal);
    QFETCH(QString, message);
    c->f->gateway.serve("/submitRepOrder", Response::json(submit));
    c->f->gateway.serve("/getRepPendingOrders", Response::json(list));
    // The spies must exist before place(), as a spy records only what is emitted after it is
    // attached.
    QSignalSpy placed(m_placement.get(), &OrderPlacement::placed);
    QSignalSpy refused(m_placement.get(), &OrderPlacement::refused);
    QSignalSpy outOfStock(m_placement.get(), &OrderPlacement::outOfStock);

    m_placement->place();
    QVERIFY(settle(requests));

    QCOMPARE(c->f->gateway.requestCount(), requests);
    QCOMPARE(m_placement->stage(), stage);
    QCOMPARE(m_placement->canPlace(), stage != Stage::Placed);
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(placed.size(), signal == "placed" ? 1 : 0);
    QCOMPARE(refused.size(), signal == "refused" ? 1 : 0);
    QCOMPARE(outOfStock.size(), signal == "outOfStock" ? 1 : 0);
    if (signal == "placed") {
        QCOMPARE(placed.first().first().value<RepPendingOrderVO>().ordId, 11.0);
        // The placed order stays available after the reload, even in the rows where the reloaded
        // list is empty or refused.
        QCOMPARE(m_placement->placedOrder()->ordId, 11.0);
        QCOMPARE(c->orders->submitOrderResponse()->ordCnfrmtnNbr, QString("C-1"));
    }
    // Picks the arguments of whichever failure signal came. For a placed order the list stays
    // empty and the message column is not compared.
    const QList<QVariant> data =
        !refused.isEmpty() ? refused.first()
                           : (!outOfStock.isEmpty() ? outOfStock.first() : QList<QVariant>());
    if (!data.isEmpty())
        QCOMPARE(data.first().toMap().value("message").toString(), message);
    // Placed stays placed: a further tap sends nothing.
    m_placement->place();
    if (stage == Stage::Placed)
        QVERIFY(!BaseService::isServiceConnecting());
}

// A sync reloading the pending orders while the submission is out must not read as placed.
void tst_OrderPlacement::listAnswerBeforeTheSuccessOpensNothing()
{
    // The submission has to be out while the events are raised, so its answer hangs; the short
    // timeout lets the last line of the test see it end.
    Settings::setOverride("httpIdleTimeoutMs", 200);
    c->f->gateway.serve("/submitRepOrder", hang());
    QSignalSpy placed(m_placement.get(), &OrderPlacement::placed);

    m_placement->place();
    QVERIFY(c->f->gateway.waitForRequests(1));
    c->f->bus.raise(RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED);
    c->f->bus.raise(RepPendingOrderModelEvent::REP_PENDING_ORDER_NOT_FOUND);

    QCOMPARE(placed.size(), 0);
    QCOMPARE(m_placement->stage(), Stage::Submitting);
    QVERIFY(!m_placement->canPlace());
    QVERIFY(c->f->settleTimingOut(1));
}

// The second tap meets a submission under way and the third meets a placed order. Neither may add
// to the two requests, one submission and one reload.
void tst_OrderPlacement::doubleTapSendsOnce()
{
    c->f->gateway.serve("/submitRepOrder", Response::json(PLACED));
    c->f->gateway.serve("/getRepPendingOrders", Response::json(STILL_PENDING));
    QSignalSpy placed(m_placement.get(), &OrderPlacement::placed);

    m_placement->place();
    m_placement->place();
    QVERIFY(settle(2));
    m_placement->place();

    QCOMPARE(requestsTo("submitRepOrder"), 1);
    QCOMPARE(requestsTo("getRepPendingOrders"), 1);
    QCOMPARE(placed.size(), 1);
}

void tst_OrderPlacement::offlineSendsNothing()
{
    m_online = false;
    QSignalSpy offline(m_placement.get(), &OrderPlacement::offline);

    m_placement->place();

    QCOMPARE(offline.size(), 1);
    // Checked straight after place(), because a request just sent might not have reached the
    // gateway yet and its count of 0 alone would prove little.
    QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(c->f->gateway.requestCount(), 0);
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(m_placement->canPlace());
}

// The submissions column includes the lost one: 1 means the second tap only looked at the list, 2
// means it looked and then sent again.
void tst_OrderPlacement::lostAnswerChecksThePendingOrdersFirst_data()
{
    QTest::addColumn<Response>("lost");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("submissions");
    QTest::addColumn<bool>("gone");

    QTest::newRow("hang, order gone") << hang() << GONE << 1 << true;
    QTest::newRow("hang, still pending: sent once more") << hang() << STILL_PENDING << 2 << false;
    QTest::newRow("bad JSON, order gone")
        << Response::json(R"({"order":{"success":tr)") << GONE << 1 << true;
    QTest::newRow("a 500 page, still pending")
        << Response::text("<html>Server error</html>", 500, "text/html") << STILL_PENDING << 2
        << false;
}

void tst_OrderPlacement::lostAnswerChecksThePendingOrdersFirst()
{
    QFETCH(Response, lost);
    QFETCH(QByteArray, list);
    QFETCH(int, submissions);
    QFETCH(bool, gone);
    Settings::setOverride("httpIdleTimeoutMs", 200);
    c->f->gateway.serve("/submitRepOrder", lost);
    QSignalSpy noLongerPending(m_placement.get(), &OrderPlacement::noLongerPending);
    QSignalSpy placed(m_placement.get(), &OrderPlacement::placed);

    m_placement->place();
    QVERIFY(c->f->settleTimingOut(1));
    // A lost answer leaves the outcome open, so the stage is neither Idle nor Placed, yet a tap is
    // allowed because it will check first.
    QCOMPARE(m_placement->stage(), Stage::Unknown);
    QVERIFY(m_placement->canPlace());

    c->f->gateway.serve("/submitRepOrder", Response::json(PLACED));
    c->f->gateway.serve("/getRepPendingOrders", Response::json(list));
    m_placement->place();
    // With the order gone there are 2 requests, the lost submission and the check. Still pending
    // makes 4: the lost submission, the check, the second submission and its reload.
    const int expected = gone ? 2 : 4;
    QVERIFY(settle(expected));

    QCOMPARE(requestsTo("submitRepOrder"), submissions);
    QCOMPARE(noLongerPending.size(), gone ? 1 : 0);
    QCOMPARE(placed.size(), gone ? 0 : 1);
    // Both ways end in Placed, but an order found gone is announced by noLongerPending and not by
    // placed.
    QCOMPARE(m_placement->stage(), Stage::Placed);
    QVERIFY(!LoadingManager::isOpen());
    // The list came first in either case: the check, then the submission.
    QVERIFY(c->f->gateway.requests().at(1).path.endsWith("/getRepPendingOrders"));
}

void tst_OrderPlacement::failedRenewalLeavesTheOrderToTryAgain_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("renewal refused") << true;
    QTest::newRow("renewal lost in transport") << false;
}

// The sign-in expired ("600"): the submission waits for a new token. When the renewal fails,
// as the login model reports it, the submission is dropped unanswered; the next tap checks the
// pending orders first and sends again.
void tst_OrderPlacement::failedRenewalLeavesTheOrderToTryAgain()
{
    QFETCH(bool, refused);
    c->f->gateway.serve("/submitRepOrder",
                        Response::json(submitAnswer(R"("success":false,"code":"600")")));
    m_placement->place();
    QVERIFY(settle(1));
    // The submission is parked with the renewer, and until the renewal ends another tap is
    // refused.
    QCOMPARE(c->f->renewer->waiting(), 1);
    QVERIFY(!m_placement->canPlace());

    // The sign-in's own transport code, not the submission's.
    AppConstants::API_ERROR_CODE = QStringLiteral("001");
    c->f->renewer->fail();
    if (refused)
        c->f->bus.raise(AppDataEvent::LOGIN_FAILURE);
    else
        c->f->bus.raise(AppErrorEvent::NETWORK_FAILURE);
    QCOMPARE(m_placement->stage(), Stage::Unknown);
    QVERIFY(m_placement->canPlace());

    QSignalSpy placed(m_placement.get(), &OrderPlacement::placed);
    c->f->gateway.serve("/submitRepOrder", Response::json(PLACED));
    c->f->gateway.serve("/getRepPendingOrders", Response::json(STILL_PENDING));
    m_placement->place();
    // The 4 requests are the one answered with "600", the check of the list, the second submission
    // and the reload after it.
    QVERIFY(settle(4));
    QCOMPARE(requestsTo("submitRepOrder"), 2);
    QCOMPARE(placed.size(), 1);
}

// Another call failing while the submission is out says nothing of the submission's outcome,
// whatever code an earlier failure left recorded.
void tst_OrderPlacement::otherCallsFailingLeaveTheSubmissionOut()
{
    c->f->gateway.serve("/submitRepOrder", hang());
    m_placement->place();
    QTRY_COMPARE(requestsTo("submitRepOrder"), 1);
    AppConstants::API_ERROR_CODE = QStringLiteral("033");
    c->f->bus.raise(AppErrorEvent::NETWORK_FAILURE);
    c->f->bus.raise(AppDataEvent::LOGIN_FAILURE);
    QCOMPARE(m_placement->stage(), Stage::Submitting);
    QVERIFY(!m_placement->canPlace());
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
QTEST_MAIN(tst_OrderPlacement)
#include "tst_OrderPlacement.moc"
