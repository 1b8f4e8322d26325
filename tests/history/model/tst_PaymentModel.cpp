/*
 * Checks how PaymentModel builds a payment request, turns the answer into events and holds back
 * overlapping payments. Each test runs in its own HistoryHarness, where pay() sets the gateway's
 * answer, sends one payment and waits for it, and lastPaymentEvent() then reads the outcome from
 * the recorder. Table rows drive the envelope and answer tests. The remaining tests also call the
 * model directly, because they need control over the token, a second call or the transport.
 */
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "history/events/PaymentEvent.h"
#include "history/HistoryHarness.h"
#include "history/model/PaymentModel.h"

#include <QJsonObject>

class tst_PaymentModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void requestEnvelope_data();
    void requestEnvelope();
    void answers_data();
    void answers();
    void expiredTokenSendsTheSamePaymentWithTheNewToken();
    void oneRequestAtATime();
    void transportFailureKeepsTheLastCode();

private:
    bool pay(const QByteArray& answer, const QVariant& amount = 25);
    Event lastPaymentEvent() const;

    std::unique_ptr<HistoryHarness> m_world;
    // Set afresh by init() along with m_world; not to be used once cleanup() has reset the
    // harness.
    PaymentModel* m_model = nullptr;
};

void tst_PaymentModel::init()
{
    m_world = std::make_unique<HistoryHarness>();
    m_model = m_world->context->add<PaymentModel>("paymentModel");
    m_world->start();
}

void tst_PaymentModel::cleanup()
{
    m_world.reset();
}

// Returns false both when the model refuses the payment and when the exchange does not settle, so
// callers wrap it in QVERIFY.
bool tst_PaymentModel::pay(const QByteArray& answer, const QVariant& amount)
{
    m_world->gateway.serve("/makePayment", FakeGateway::Response::json(answer));
    // Taken before sending, so that one test can call pay() repeatedly: with one request already
    // counted, settle() is given 2.
    const int before = m_world->gateway.requestCount();
    if (!m_model->makePayment({{"paymentAmt", amount}}))
        return false;
    return m_world->settle(before + 1);
}

// Searches from the newest event back and skips unrelated classes. With no match it returns a
// default Event, whose empty type the tests read as "no outcome yet".
Event tst_PaymentModel::lastPaymentEvent() const
{
    for (qsizetype i = m_world->recorder->events().size() - 1; i >= 0; --i) {
        const Event& event = m_world->recorder->events().at(i);
        if (event.eventClass() == PaymentEvent::CLASS || event.eventClass() == AppErrorEvent::CLASS)
            return event;
    }
    return {};
}

void tst_PaymentModel::requestEnvelope_data()
{
    QTest::addColumn<QVariant>("amount");
    QTest::addColumn<QJsonValue>("sent");
    // The amount must keep its JSON type: the text "25.00" may not turn into the number 25.
    QTest::newRow("text as text") << QVariant("25.00") << QJsonValue("25.00");
    QTest::newRow("number as number") << QVariant(120.5) << QJsonValue(120.5);
}

void tst_PaymentModel::requestEnvelope()
{
    QFETCH(QVariant, amount);
    QFETCH(QJsonValue, sent);
    QVERIFY(pay(R"({"payment":{"success":true}})", amount));
    const QJsonObject body =
        m_world->gateway.lastRequest().json().object().value("payment").toObject();
    QCOMPARE(m_world->gateway.lastRequest().path, QString("/makePayment"));
    // The caller's paymentAmt travels as transAmt.
    QCOMPARE(body.value("transAmt"), sent);
    QCOMPARE(body.value("userId").toString(), QString("R1"));
    QCOMPARE(body.value("acctNr").toString(), QString("A77"));
    QCOMPARE(body.value("langCd").toString(), QString("en"));
    QCOMPARE(body.value("mrktCd").toString(), QString("UK"));
    QCOMPARE(body.value("token").toString(), QString("T0"));
    QCOMPARE(body.value("devKey").toString(), QString("key-makePayment"));
    QCOMPARE(body.value("version").toString(), QString("2.1"));
}

void tst_PaymentModel::answers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVariantMap>("data");
    const QString unexpected = "We're sorry. The app has encountered an unexpected error.";
    QTest::newRow("success without the transaction members")
        << QByteArray(R"({"payment":{"success":true}})") << "payment_success" << QVariantMap();
    // Members present in the answer reach the event with their JSON types; the row above expects
    // an empty map when they are absent.
    QTest::newRow("success with them, as sent")
        << QByteArray(
               R"({"payment":{"success":true,"transAmt":25,"bexaTransId":"X&1","isArcc":false}})")
        << "payment_success"
        << QVariantMap{{"transAmt", 25}, {"bexaTransId", "X&1"}, {"isArcc", false}};
    // Both sources carry an error here, and code 91 from the fault must win over code 5 from the
    // list.
    QTest::newRow("fault beats errors")
        << QByteArray(
               R"({"QVSFault":{"code":"91","msg":"Gateway says no"},)"
               R"("payment":{"success":false,"errors":[{"errCd":"5","errMsg":"List says no"}]}})")
        << "payment_failure" << QVariantMap{{"errorCode", "91"}, {"errorMsg", "Gateway says no"}};
    QTest::newRow("numeric error code as text")
        << QByteArray(
               R"({"payment":{"success":false,"errors":[{"errCd":10512,"errMsg":"Declined"}]}})")
        << "payment_failure" << QVariantMap{{"errorCode", "10512"}, {"errorMsg", "Declined"}};
    QTest::newRow("neither fault nor errors")
        << QByteArray(R"({"payment":{"success":false}})") << "payment_failure"
        << QVariantMap{{"errorCode", ""}, {"errorMsg", unexpected}};
    // Without a payment object even a readable fault counts as a result error, not a payment
    // failure.
    QTest::newRow("fault without the payment member")
        << QByteArray(R"({"QVSFault":{"code":"91","msg":"m"}})") << "on_result_error"
        << QVariantMap{{"functionName", "onResult"}, {"className", "PaymentModel"}};
}

void tst_PaymentModel::answers()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, type);
    QFETCH(QVariantMap, data);
    QVERIFY(pay(answer));
    const Event event = lastPaymentEvent();
    QCOMPARE(event.type(), type);
    const QVariantMap got = event.dataMap();
    // Only these two entries are compared for a result error; the other types must match the whole
    // map, so an extra key fails the row.
    if (type == "on_result_error") {
        QCOMPARE(got.value("functionName"), data.value("functionName"));
        QCOMPARE(got.value("className"), data.value("className"));
        return;
    }
    QCOMPARE(got, data);
}

void tst_PaymentModel::expiredTokenSendsTheSamePaymentWithTheNewToken()
{
    QVERIFY(pay(R"({"payment":{"success":false,"code":"600"}})", "25.00"));
    // Code 600 publishes no outcome, and the payment still counts as pending, so the next call is
    // refused.
    QVERIFY(lastPaymentEvent().type().isEmpty());
    QVERIFY(!m_model->makePayment({{"paymentAmt", 1}}));

    // The success answer has to be in place before supply() sets off the resend.
    m_world->gateway.serve("/makePayment",
                           FakeGateway::Response::json(R"({"payment":{"success":true}})"));
    m_world->renewer->supply("T9");
    QVERIFY(m_world->settle(2));

    const QList<FakeGateway::Request> sent = m_world->gateway.requestsTo("/makePayment");
    QCOMPARE(sent.size(), 2);
    QJsonObject first = sent.at(0).json().object().value("payment").toObject();
    const QJsonObject second = sent.at(1).json().object().value("payment").toObject();
    // With only the token swapped in the first body, equality shows that every other member was
    // resent unchanged.
    first.insert("token", "T9");
    QCOMPARE(second, first);
    QCOMPARE(lastPaymentEvent().key(), PaymentEvent::PAYMENT_SUCCESS);
}

// A payment is refused while another is out, however its answer ends, and sent again after.
void tst_PaymentModel::oneRequestAtATime()
{
    m_world->gateway.serve("/makePayment",
                           FakeGateway::Response::json(R"({"payment":{"success":true}})"));
    QVERIFY(m_model->makePayment({{"paymentAmt", 1}}));
    QVERIFY(!m_model->makePayment({{"paymentAmt", 2}}));
    QVERIFY(m_world->settle(1));
    // Still one request, so the refused call was neither sent nor queued.
    QCOMPARE(m_world->gateway.requestCount("/makePayment"), 1);
    // An unreadable answer must also free the model, or the next pay() would be refused. The total
    // is then 1 + 1 + 1 = 3.
    QVERIFY(pay("not json"));
    QCOMPARE(lastPaymentEvent().key(), AppErrorEvent::ON_RESULT_ERROR);
    QVERIFY(pay(R"({"payment":{"success":true}})"));
    QCOMPARE(m_world->gateway.requestCount("/makePayment"), 3);
}

void tst_PaymentModel::transportFailureKeepsTheLastCode()
{
    AppConstants::API_ERROR_CODE = "035";
    // Nothing is expected to listen on this port, so the request never reaches the gateway; the
    // test therefore waits for an event instead of calling settle().
    m_world->directory->baseUrl = "http://127.0.0.1:1";
    QVERIFY(m_model->makePayment({{"paymentAmt", 1}}));
    QVERIFY(QTest::qWaitFor([&] { return !lastPaymentEvent().type().isEmpty(); }, 5000));
    QCOMPARE(lastPaymentEvent().key(), AppErrorEvent::NETWORK_FAILURE);
    QCOMPARE(AppConstants::API_ERROR_CODE, QString("035"));
    // Acceptance alone is checked: a network failure must free the model too.
    QVERIFY(m_model->makePayment({{"paymentAmt", 1}}));
}

QTEST_GUILESS_MAIN(tst_PaymentModel)
#include "tst_PaymentModel.moc"
