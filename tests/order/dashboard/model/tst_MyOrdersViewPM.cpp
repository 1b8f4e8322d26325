/*
 * Drives the saved orders list's model through loading, deleting and reloading against canned
 * gateway answers, and judges it by the orders it holds, the busy overlay, the recorded events and
 * the number of requests sent. Every test gets a fresh fixture, owner and model from init(), and
 * cleanup() takes them down again. The deletion tests start with showTwoOrders(), which already
 * costs one request, so their later request counts include it. An answer has to be served before
 * the call that will ask for it.
 */
#include "core/events/AppErrorEvent.h"
#include "core/managers/LoadingManager.h"
#include "order/dashboard/model/presentation/MyOrdersViewPM.h"
#include "order/FakeBrochureProducts.h"
#include "order/model/events/RepPendingOrderModelEvent.h"
#include "order/model/model/RepPendingOrderModel.h"
#include "order/PendingOrdersFixture.h"
#include "shell/events/ViewEvent.h"

#include <QJsonObject>

#include <memory>

namespace {
using Response = FakeGateway::Response;

// The orders come in as bare objects joined by commas, because the square brackets are added here:
// ANN + "," + BOB gives a list of two, and an empty argument gives the valid empty list [].
QByteArray listAnswer(const QByteArray& orders)
{
    return R"({"repPendingOrders":{"success":true,"pendingOrdersList":[)" + orders + "]}}";
}

const QByteArray ANN = R"({"ordId":11,"cmpgnNr":3,"cmpgnYrNr":"2026","orderTyp":"REG"})";
const QByteArray BOB = R"({"ordId":12,"cmpgnNr":4,"cmpgnYrNr":"2026","orderTyp":"EXP"})";
} // namespace

// The saved orders list's presentation model on the real pending-order model and a gateway on
// loopback: the list it shows, deleting an order and what each answer leaves on screen.
class tst_MyOrdersViewPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void deletionReloadsUnderOneOverlay();
    void refusedDeletion_data();
    void refusedDeletion();
    void unreadableDeletionAnswer_data();
    void unreadableDeletionAnswer();
    void emptiedListLeadsBack_data();
    void emptiedListLeadsBack();

private:
    void showTwoOrders();

    std::unique_ptr<PendingOrdersFixture> f;
    std::unique_ptr<QObject> m_owner;
    // Created with m_owner as its owner, so it is not deleted by hand. After cleanup() the pointer
    // is stale until the next init() sets it.
    MyOrdersViewPM* m_pm = nullptr;
};

void tst_MyOrdersViewPM::init()
{
    f = std::make_unique<PendingOrdersFixture>();
    f->context.add<FakeBrochureProducts>("brochureProductLookup");
    QVERIFY(f->start<RepPendingOrderModel>("repPendingOrderModel"));
    m_owner = std::make_unique<QObject>();
    m_pm = f->context.create<MyOrdersViewPM>(m_owner.get());
    QVERIFY(m_pm);
}

// The owner goes first, while the fixture's context and bus still exist for whatever it owns. The
// overlay is static state, so without the explicit hide one left up by a failed test would carry
// over into the next.
void tst_MyOrdersViewPM::cleanup()
{
    m_owner.reset();
    LoadingManager::hideBusyLoader();
    f.reset();
}

// A failing check here returns from this helper alone, which is why each caller asks
// currentTestFailed() before going on.
void tst_MyOrdersViewPM::showTwoOrders()
{
    f->gateway.serve("/getRepPendingOrders", Response::json(listAnswer(ANN + "," + BOB)));
    m_pm->loadMyOrders();
    QVERIFY(f->settle(1));
    QCOMPARE(m_pm->showList(false), QStringLiteral("list"));
    QCOMPARE(m_pm->orders().size(), 2);
    QVERIFY(!LoadingManager::isOpen());
    // Drops the events of this first load, so that a later comparison with outcome() starts at the
    // deletion.
    f->recorder.clear();
}

// The overlay goes up once for the deletion and comes down only when the reloaded list is in.
void tst_MyOrdersViewPM::deletionReloadsUnderOneOverlay()
{
    showTwoOrders();
    if (QTest::currentTestFailed())
        return;
    f->gateway.serve("/deleteRepOrder", Response::json(R"({"orders":{"success":true}})"));
    f->gateway.serve("/getRepPendingOrders", Response::json(listAnswer(BOB)));
    bool openWhenDeleted = false;
    // The overlay is sampled inside the event, because its state at the end cannot tell whether it
    // stayed up between the deletion and the reload.
    f->bus.on(RepPendingOrderModelEvent::ORDER_DELETED, m_owner.get(),
              [&openWhenDeleted] { openWhenDeleted = LoadingManager::isOpen(); });

    m_pm->deleteRepOrder(m_pm->deleteRequest(0));
    QVERIFY(LoadingManager::isOpen());
    // Three requests in total: the first load, the deletion and the reload.
    QVERIFY(f->settle(3));
    QTRY_VERIFY(f->recorder.contains(ViewEvent::SHOW_MY_ORDERS));

    QVERIFY(openWhenDeleted);
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(f->outcome(), (QStringList{"order_deleted", "rep_pending_order_loaded",
                                        ViewEvent::SHOW_MY_ORDERS.type}));
    // Index 0 is the first list load, so index 1 is the deletion. Row 0 of the list was ANN, hence
    // order id 11 in the body.
    const QJsonObject deletion =
        f->gateway.requests().at(1).json().object().value("deleteRepOrder").toObject();
    QCOMPARE(deletion.value("ordIdList").toObject().value("orderId").toString(), QString("11"));
    QCOMPARE(m_pm->showList(false), QStringLiteral("list"));
    QCOMPARE(m_pm->orders().size(), 1);
}

void tst_MyOrdersViewPM::refusedDeletion_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");

    QTest::newRow("the gateway's message")
        << QByteArray(
               R"({"orders":{"success":false,"errors":[{"errCd":"10200","errMsg":"Locked"}]}})")
        << "10200"
        << "Locked";
    // The empty code marks the row whose message is a language key; the test looks its text up
    // before comparing.
    QTest::newRow("no error given") << QByteArray(R"({"orders":{"success":false}})") << ""
                                    << "error_unexpected";
}

// A refusal takes the overlay away and hands the screen the text for its alert; nothing reloads.
void tst_MyOrdersViewPM::refusedDeletion()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, code);
    QFETCH(QString, message);
    showTwoOrders();
    if (QTest::currentTestFailed())
        return;
    f->gateway.serve("/deleteRepOrder", Response::json(answer));

    m_pm->deleteRepOrder(m_pm->deleteRequest(1));
    QVERIFY(f->settle(2));
    QTRY_VERIFY(f->recorder.contains(ViewEvent::DELETE_ORDER_ERROR));

    QVERIFY(!LoadingManager::isOpen());
    const QVariantMap alert = f->recorder.last(ViewEvent::DELETE_ORDER_ERROR).dataMap();
    QCOMPARE(alert.value("errorCode").toString(), code);
    const QString expected =
        code.isEmpty() ? f->context.get<LanguageModel>()->languageResourceVO().text(message)
                       : message;
    QCOMPARE(alert.value("errorMsg").toString(), expected);
    // The first load and the refused deletion; a third request would be a reload. Both orders also
    // stay in the list.
    QCOMPARE(f->gateway.requests().size(), 2);
    QCOMPARE(m_pm->orders().size(), 2);
}

void tst_MyOrdersViewPM::unreadableDeletionAnswer_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::newRow("not JSON") << QByteArray("<html>") << 200;
    QTest::newRow("HTTP 500") << QByteArray("") << 500;
}

// The app-wide failure event, which the error alerts answer; no reload and no alert of the
// screen's own.
void tst_MyOrdersViewPM::unreadableDeletionAnswer()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    showTwoOrders();
    if (QTest::currentTestFailed())
        return;
    // Neither row yields a readable answer: one is markup with status 200, the other an empty body
    // with status 500. Both must end in the same event.
    f->gateway.serve("/deleteRepOrder", Response::text(body, status, "text/html"));

    m_pm->deleteRepOrder(m_pm->deleteRequest(0));
    QVERIFY(f->settle(2));
    QTRY_VERIFY(f->recorder.contains(AppErrorEvent::ON_RESULT_ERROR));

    QVERIFY(!f->recorder.contains(RepPendingOrderModelEvent::ORDER_DELETED));
    QVERIFY(!f->recorder.contains(ViewEvent::DELETE_ORDER_ERROR));
    QCOMPARE(f->gateway.requests().size(), 2);
}

void tst_MyOrdersViewPM::emptiedListLeadsBack_data()
{
    QTest::addColumn<bool>("backFromDetail");
    QTest::addColumn<QString>("shows");
    QTest::newRow("opened with no orders") << false << "empty";
    QTest::newRow("back from a detail that emptied its order") << true << "dashboard";
}

void tst_MyOrdersViewPM::emptiedListLeadsBack()
{
    QFETCH(bool, backFromDetail);
    QFETCH(QString, shows);
    f->gateway.serve("/getRepPendingOrders", Response::json(listAnswer("")));
    m_pm->loadMyOrders();
    QVERIFY(f->settle(1));
    QTRY_VERIFY(f->recorder.contains(ViewEvent::SHOW_MY_ORDERS));
    QVERIFY(!LoadingManager::isOpen());
    // The list is empty in both rows, so the argument alone decides: false stays on "empty", true
    // leads to "dashboard".
    QCOMPARE(m_pm->showList(backFromDetail), shows);
    QVERIFY(m_pm->orders().isEmpty());
}

QTEST_MAIN(tst_MyOrdersViewPM)
#include "tst_MyOrdersViewPM.moc"
