/*
 * Checks how the total of one pending order is requested and how the reply is passed on, with a
 * fake gateway in place of the server. For each test, init() builds a fresh fixture; the test
 * registers a reply for /calcOrder, calls loadOrderTotal(), waits in settle(), then compares the
 * sent JSON, the recorded events and the session token. The number given to settle() counts the
 * requests since the fixture was built, so it grows within a test. The last test rebuilds the
 * fixture with an order list and walks that list through the event bus.
 */
#include "core/config/Settings.h"
#include "core/events/AppErrorEvent.h"
#include "order/model/model/OrderTotalModel.h"
#include "order/model/model/RepPendingOrderModel.h"
#include "order/PendingOrdersFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
using Response = FakeGateway::Response;

// The campaign is a number and its year a text, and both types reach the request: 3 and "2026" in
// the expected JSON.
RepPendingOrderVO order(double ordId)
{
    RepPendingOrderVO record;
    record.ordId = ordId;
    record.cmpgnNr = 3;
    record.cmpgnYrNr = "2026";
    return record;
}
} // namespace

class tst_OrderTotalModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void requestByVersion_data();
    void requestByVersion();
    void answers_data();
    void answers();
    void expiredTokenResendsTheEnvelope();
    void walkOfThreeSkipsTheRefusedOrder();

private:
    // m_model is handed out by this fixture, so it has to be fetched again whenever f is rebuilt.
    std::unique_ptr<PendingOrdersFixture> f;
    OrderTotalModel* m_model = nullptr;
};

void tst_OrderTotalModel::init()
{
    f = std::make_unique<PendingOrdersFixture>();
    m_model = f->start<OrderTotalModel>("orderTotalModel");
    // A failed check in init() makes Qt Test skip the test function, so no test runs with a null
    // model.
    QVERIFY(m_model);
}

void tst_OrderTotalModel::cleanup()
{
    // The hanging row of answers() shortens this timeout through a static call, outside the
    // fixture, so resetting f alone would not undo it for the next test.
    Settings::setOverride("httpIdleTimeoutMs", QVariant());
    f.reset();
}

void tst_OrderTotalModel::requestByVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QByteArray>("ids");
    // Each row holds just the members that depend on the version; requestByVersion() adds the
    // common ones. Version 4 wraps the order in a list with its row number as text, another
    // version sends a bare orderId.
    QTest::newRow("version 4") << "4"
                               << QByteArray(R"({"ordIdList":[{"orderCampaignYear":"2026",)"
                                             R"("orderCampaignNr":3,"ordId":11,"rowNr":"1"}]})");
    // The version picks the form of the request but is sent as it was configured: "4.0" gives the
    // list form and still travels as "4.0".
    QTest::newRow("version 4.0 reads as 4")
        << "4.0"
        << QByteArray(R"({"ordIdList":[{"orderCampaignYear":"2026","orderCampaignNr":3,)"
                      R"("ordId":11,"rowNr":"1"}]})");
    QTest::newRow("another version") << "2.1" << QByteArray(R"({"orderId":11})");
}

void tst_OrderTotalModel::requestByVersion()
{
    QFETCH(QString, version);
    QFETCH(QByteArray, ids);
    f->sources->versions.insert("calcOrder", version);
    f->gateway.serve("/calcOrder", Response::json(R"({"order":{"success":true}})"));
    m_model->loadOrderTotal(order(11));
    QVERIFY(f->settle(1));

    // The whole object is compared, so a surplus member fails the test as well as a missing one,
    // and so does a number sent as text.
    QJsonObject expected = QJsonDocument::fromJson(ids).object();
    expected.insert("version", version);
    expected.insert("devKey", "key-calcOrder");
    expected.insert("mrktCd", "UK");
    expected.insert("langCd", "en");
    expected.insert("userId", "rep7");
    expected.insert("acctNr", "A77");
    expected.insert("token", "T0");
    expected.insert("orderCampaignYear", "2026");
    expected.insert("orderCampaignNr", 3);
    expected.insert("orderChannel", "MOBILE");
    QCOMPARE(f->gateway.lastRequest().json().object().value("order").toObject(), expected);
    // A refusal names the order it was asked for, in either form of the request.
    QCOMPARE(
        OrderTotalModel::requestedOrderId(OrderTotalModel::singleOrderFields(order(11), version))
            .toDouble(),
        11.0);
}

// An empty data map means that the event's payload is not compared. The token column is the
// session token after the answer; it starts as "T0", so "T0" there means that the answer changed
// nothing.
void tst_OrderTotalModel::answers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("hang");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QVariantMap>("data");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("errorCode");
    const QByteArray loaded =
        R"({"order":{"success":true,"token":"T3","brchrPrc":9.5,"extra":{"kept":1}}})";
    // The payload is the complete answer with its outer "order" object, so members the model has
    // no use for, such as "extra", must come through too.
    QTest::newRow("loaded, passed on whole")
        << loaded << false << "rep_order_total_loaded"
        << QJsonDocument::fromJson(loaded).object().toVariantMap() << "T3"
        << "001";
    // The answer's "msg" leaves as "message". Order id 11 is not in the body, so it has to come
    // from the request that was refused.
    QTest::newRow("refused, its token kept")
        << QByteArray(R"({"order":{"success":false,"token":"T4","code":"77","msg":"No"}})") << false
        << "rep_order_total_not_found"
        << QVariantMap{{"code", "77"}, {"message", "No"}, {"orderId", 11.0}} << "T4"
        << "001";
    // A body that cannot be parsed records the same code, 032, as no answer at all, but is
    // published as a different event.
    QTest::newRow("unreadable") << QByteArray("<html>") << false << "on_result_error"
                                << QVariantMap() << "T0"
                                << "032";
    QTest::newRow("no answer") << QByteArray() << true << "networkFailure" << QVariantMap() << "T0"
                               << "032";
}

void tst_OrderTotalModel::answers()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, hang);
    QFETCH(QString, event);
    QFETCH(QVariantMap, data);
    QFETCH(QString, token);
    QFETCH(QString, errorCode);
    Response response = Response::json(body);
    response.hang = hang;
    // The timeout has to be shortened before the request starts; the silent gateway then costs the
    // test about 200 ms.
    if (hang)
        Settings::setOverride("httpIdleTimeoutMs", 200);
    f->gateway.serve("/calcOrder", response);
    m_model->loadOrderTotal(order(11));
    QVERIFY(hang ? f->settleTimingOut(1) : f->settle(1));

    QCOMPARE(f->outcome(), QStringList{event});
    if (!data.isEmpty())
        QCOMPARE(f->recorder.events().first().data().toMap(), data);
    if (event == "on_result_error")
        QCOMPARE(f->recorder.events().first().dataMap().value("functionName").toString(),
                 QString("onResult"));
    QCOMPARE(f->config->userVO().token, token);
    QCOMPARE(AppConstants::API_ERROR_CODE, errorCode);
}

void tst_OrderTotalModel::expiredTokenResendsTheEnvelope()
{
    int answered = 0;
    // The first call is refused with code 600 and the second succeeds, so the test passes only if
    // the model sends the request again by itself.
    f->gateway.handle("/calcOrder", [&answered](const FakeGateway::Request&) {
        return Response::json(++answered == 1 ? R"({"order":{"success":false,"code":"600"}})"
                                              : R"({"order":{"success":true}})");
    });
    m_model->loadOrderTotal(order(11));
    QVERIFY(f->settle(1));
    // The refusal with code 600 must stay silent: the request is on hold until a token arrives.
    QVERIFY(f->outcome().isEmpty());
    // Taken before the new token is supplied, because lastRequest() returns the repeated request
    // afterwards.
    const QJsonObject first = f->gateway.lastRequest().json().object().value("order").toObject();
    f->renewer->supply("T5");
    QVERIFY(f->settle(2));

    QJsonObject again = f->gateway.lastRequest().json().object().value("order").toObject();
    QCOMPARE(again.value("token").toString(), QString("T5"));
    // With the old token put back, the two requests must be equal, which shows that the token is
    // the one member that changed.
    again.insert("token", "T0");
    QCOMPARE(again, first);
    QCOMPARE(f->outcome().join(","), QString("rep_order_total_loaded"));
}

// A list walker asks for one total at a time and applies each answer at its own counter.
void tst_OrderTotalModel::walkOfThreeSkipsTheRefusedOrder()
{
    // The order list is a bean of the context too, so it is added before the context starts.
    f.reset();
    f = std::make_unique<PendingOrdersFixture>();
    RepPendingOrderModel* orders = nullptr;
    // The lambda fills orders while start() runs, so the pointer is null until then and is checked
    // together with the model.
    f->addBeans = [&orders](Context& context) {
        orders = context.add<RepPendingOrderModel>("repPendingOrderModel");
    };
    m_model = f->start<OrderTotalModel>("orderTotalModel");
    QVERIFY(m_model && orders);
    f->gateway.serve("/getRepPendingOrders",
                     Response::json(R"({"repPendingOrders":{"success":true,"pendingOrdersList":[)"
                                    R"({"ordId":1,"ordPrice":5},{"ordId":2,"ordPrice":5},)"
                                    R"({"ordId":3,"ordPrice":5}]}})"));
    orders->loadRepPendingOrdList();
    QVERIFY(f->settle(1));
    int answered = 0;
    // The price follows from the call number: 10 for the first order, a refusal for the second, 30
    // for the third.
    f->gateway.handle("/calcOrder", [&answered](const FakeGateway::Request&) {
        ++answered;
        return Response::json(answered == 2
                                  ? R"({"order":{"success":false,"code":"9"}})"
                                  : QByteArray(R"({"order":{"success":true,"brchrPrc":)") +
                                        QByteArray::number(answered * 10) + "}}");
    });
    int counter = 0;
    // Counter is the index of the order being asked for. It goes from 0 to 1 and 2, and at 3 the
    // size check ends the walk.
    const auto next = [&] {
        if (++counter < orders->repPendingOrderList().size())
            m_model->loadOrderTotal(*orders->repPendingOrderList().at(counter));
    };
    f->bus.on(RepPendingOrderModelEvent::REP_ORDER_TOTAL_LOADED, this, [&](const Event& event) {
        // The total is stored before next() moves the counter; the other way round, the 10 of the
        // first order would land on the second.
        orders->updateRepPendingOrder(event.dataMap(), counter);
        next();
    });
    // A refusal just moves on, so the second order keeps the price of 5 it had in the list.
    f->bus.on(RepPendingOrderModelEvent::REP_ORDER_TOTAL_NOT_FOUND, this, next);

    m_model->loadOrderTotal(*orders->repPendingOrderList().first());
    QTRY_COMPARE(answered, 3);
    // One request for the list and three for totals make four. The gateway has answered by now,
    // but the last total must also reach the list before it is read.
    QVERIFY(f->settle(4));

    QStringList totals;
    for (const RepPendingOrderModel::Order& entry : orders->repPendingOrderList())
        totals << entry->orderTotal.toText();
    QCOMPARE(totals, QStringList({"10", "5", "30"}));
}

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included below.
QTEST_MAIN(tst_OrderTotalModel)
#include "tst_OrderTotalModel.moc"
