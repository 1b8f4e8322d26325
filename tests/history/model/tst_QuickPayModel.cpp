/*
 * Runs QuickPayModel against a fake gateway in a new HistoryHarness and checks the request it
 * sends and the events it raises for different answers. Most tests go through pay(), which serves
 * an answer, starts a payment of 120.50 with PIN 4321 and waits for the request to settle.
 * lastOutcome() then picks the newest payment, error or outage event out of the recorder, and
 * lastSent() unwraps the last request body. Tests that need a refusal, a second send or a dead
 * connection call doQuickPayment() directly. init() also points static logging state at the
 * harness, and cleanup() must undo that before the harness goes.
 */
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/LogEvent.h"
#include "core/model/LogModel.h"
#include "core/utils/Money.h"
#include "core/utils/Utils.h"
#include "history/events/QuickPayEvent.h"
#include "history/HistoryHarness.h"
#include "history/model/QuickPayModel.h"
#include "launch/events/OutageModelEvent.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

class tst_QuickPayModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void requestEnvelope();
    void answers_data();
    void answers();
    void outageCodeWaitsForTheCheck();
    void paymentAfterAnUnresolvedOutageCheckIsSent();
    void expiredTokenSendsTheSamePaymentWithTheNewToken();
    void oneRequestAtATime();
    void refusesWhatCannotBePaid_data();
    void refusesWhatCannotBePaid();
    void loggedCopiesMaskThePin();
    void transportFailureIsAnUnknownOutcome();

private:
    bool pay(const QByteArray& answer, int status = 200);
    Event lastOutcome() const;
    QJsonObject lastSent() const;

    std::unique_ptr<HistoryHarness> m_world;
    // Borrowed from the harness's context, so it is valid only while m_world holds the same
    // harness.
    QuickPayModel* m_model = nullptr;
};

void tst_QuickPayModel::init()
{
    // Qt Test calls init() before each data row too, so no row sees the requests or events of the
    // row before.
    m_world = std::make_unique<HistoryHarness>();
    // The model joins the context before start(), so it is already there when the harness starts.
    m_model = m_world->context->add<QuickPayModel>("quickPayModel");
    m_world->start();
    LogModel::dispatcher = &m_world->bus;
    Utils::enableLog = true;
}

void tst_QuickPayModel::cleanup()
{
    // The static pointer is cleared while the bus still exists; resetting m_world first would
    // leave it dangling.
    LogModel::dispatcher = nullptr;
    Utils::enableLog = false;
    m_world.reset();
}

// True means that the model took the payment and the request settled, not that the payment
// succeeded: a refused or unreadable answer gives true as well.
bool tst_QuickPayModel::pay(const QByteArray& answer, int status)
{
    // The answer is put in place before the payment starts, so the request cannot arrive ahead of
    // it. A status other than 200 is served as an HTML page instead of JSON.
    m_world->gateway.serve(
        "/quickPay", status == 200 ? FakeGateway::Response::json(answer)
                                   : FakeGateway::Response::text(answer, status, "text/html"));
    // Counted before sending, so that pay() can be called twice in one test: after one earlier
    // request, before is 1 and settle() is asked for 2.
    const int before = m_world->gateway.requestCount();
    if (!m_model->doQuickPayment(Money::fromDecimalText(u"120.50"), "4321"))
        return false;
    return m_world->settle(before + 1);
}

Event tst_QuickPayModel::lastOutcome() const
{
    // Walks backwards so that the newest event wins, skipping log events and other classes. The
    // index is signed, so the loop ends at -1 and an empty recorder is passed over without a read.
    for (qsizetype i = m_world->recorder->events().size() - 1; i >= 0; --i) {
        const Event& event = m_world->recorder->events().at(i);
        if (event.eventClass() == QuickPayEvent::CLASS ||
            event.eventClass() == AppErrorEvent::CLASS ||
            event.eventClass() == OutageModelEvent::CLASS)
            return event;
    }
    // A default event stands for "nothing announced yet"; the expired-token test recognises it by
    // its empty type.
    return {};
}

QJsonObject tst_QuickPayModel::lastSent() const
{
    // A missing member turns into an empty object here, so a wrongly shaped body shows up as a
    // failed comparison in the test.
    return m_world->gateway.lastRequest().json().object().value("quickPayReq").toObject();
}

void tst_QuickPayModel::requestEnvelope()
{
    QVERIFY(pay(R"({"quickPayResp":{"success":true}})"));
    const QJsonObject body = lastSent();
    QCOMPARE(m_world->gateway.lastRequest().path, QString("/quickPay"));
    // Comparing QJsonValue checks the type as well: the amount must go out as the number 120.5 and
    // the PIN as text.
    QCOMPARE(body.value("totAmt"), QJsonValue(120.5));
    QCOMPARE(body.value("quickPayPin"), QJsonValue("4321"));
    // toString() yields an empty string for anything that is not text, so a number in one of these
    // members would fail the comparison.
    QCOMPARE(body.value("userId").toString(), QString("R1"));
    QCOMPARE(body.value("acctNr").toString(), QString("A77"));
    QCOMPARE(body.value("langCd").toString(), QString("en"));
    QCOMPARE(body.value("mrktCd").toString(), QString("UK"));
    QCOMPARE(body.value("token").toString(), QString("T0"));
    QCOMPARE(body.value("devKey").toString(), QString("key-quickPay"));
    QCOMPARE(body.value("version").toString(), QString("2.1"));
    // Once the answer is read the kept envelope no longer holds the PIN.
    QCOMPARE(m_model->currentParamObj().value("totAmt").toDouble(), 120.5);
    QVERIFY(!m_model->currentParamObj().contains("quickPayPin"));
}

void tst_QuickPayModel::answers_data()
{
    // The first two columns feed pay(); the last two are the expected event type and its data.
    // Data is matched whole for payment events, but key by key for on_result_error.
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVariantMap>("data");
    const QString unexpected = "We're sorry. The app has encountered an unexpected error.";
    QTest::newRow("success without errors") << QByteArray(R"({"quickPayResp":{"success":true}})")
                                            << 200 << "quick_payment_success" << QVariantMap();
    QTest::newRow("success as the text true")
        << QByteArray(R"({"quickPayResp":{"success":"true"}})") << 200 << "quick_payment_success"
        << QVariantMap();
    QTest::newRow("success as a number") << QByteArray(R"({"quickPayResp":{"success":1}})") << 200
                                         << "quick_payment_success" << QVariantMap();
    // The text "false" is not empty, so a reading that merely looked for content would take this
    // refusal for a success.
    QTest::newRow("success as the text false")
        << QByteArray(R"({"quickPayResp":{"success":"false"}})") << 200 << "quick_payment_failure"
        << QVariantMap{{"errorCode", ""}, {"errorMsg", unexpected}};
    // This row leaves the outage settings alone, so code 10513 is reported as a failure straight
    // away, without the outage check.
    QTest::newRow("outage code without outage marks is a failure")
        << QByteArray(R"({"quickPayResp":{"success":false,"errors":[{"errCd":"10513",)"
                      R"("errMsg":"Down"}]}})")
        << 200 << "quick_payment_failure"
        << QVariantMap{{"errorCode", "10513"}, {"errorMsg", "Down"}};
    // errCd is the JSON number 10512 here, while the event must carry it as the text "10512".
    QTest::newRow("numeric wrong-PIN code as text, the service's text")
        << QByteArray(R"({"quickPayResp":{"success":false,"errors":[{"errCd":10512,)"
                      R"("errMsg":"Wrong PIN"}]}})")
        << 200 << "quick_payment_failure"
        << QVariantMap{{"errorCode", "10512"}, {"errorMsg", "Wrong PIN"}};
    // Both sources are present: code 91 with the fault's text must be announced, and error 5 must
    // not.
    QTest::newRow("fault beats errors")
        << QByteArray(R"({"QVSFault":{"code":"91","msg":"Gateway says no"},)"
                      R"("quickPayResp":{"success":false,"errors":[{"errCd":"5"}]}})")
        << 200 << "quick_payment_failure"
        << QVariantMap{{"errorCode", "91"}, {"errorMsg", "Gateway says no"}};
    QTest::newRow("neither fault nor errors")
        << QByteArray(R"({"quickPayResp":{"success":false}})") << 200 << "quick_payment_failure"
        << QVariantMap{{"errorCode", ""}, {"errorMsg", unexpected}};
    QTest::newRow("fault without the answer member is unreadable")
        << QByteArray(R"({"QVSFault":{"code":"91","msg":"m"}})") << 200 << "on_result_error"
        << QVariantMap{{"functionName", "onResult"}, {"className", "QuickPayModel"}};
    // The row lists no functionName, so that key goes unchecked here.
    QTest::newRow("a 502 page is unreadable")
        << QByteArray("<html><body>Bad gateway</body></html>") << 502 << "on_result_error"
        << QVariantMap{{"className", "QuickPayModel"}};
}

void tst_QuickPayModel::answers()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, status);
    QFETCH(QString, type);
    QFETCH(QVariantMap, data);
    QVERIFY(pay(answer, status));
    if (type != "on_result_error") {
        const Event event = lastOutcome();
        QCOMPARE(event.type(), type);
        // The whole map is compared, so an extra or missing key fails the row too.
        QCOMPARE(event.dataMap(), data);
        QCOMPARE(m_world->recorder->count(QuickPayEvent::QUICK_PAYMENT_OUTCOME_UNKNOWN), 0);
        return;
    }
    const QList<Event> errors = m_world->recorder->events(AppErrorEvent::ON_RESULT_ERROR);
    QCOMPARE(errors.size(), 1);
    // Only the keys named in the row are compared; the error event may carry others.
    for (auto it = data.cbegin(); it != data.cend(); ++it)
        QCOMPARE(errors.first().dataMap().value(it.key()), it.value());
    // No payment event, but the outcome is known to be unknown.
    QCOMPARE(m_world->recorder->count(QuickPayEvent::QUICK_PAYMENT_SUCCESS), 0);
    QCOMPARE(m_world->recorder->count(QuickPayEvent::QUICK_PAYMENT_FAILURE), 0);
    // lastOutcome() also considers AppErrorEvent, so this shows the unknown outcome being
    // announced after the error.
    QCOMPARE(lastOutcome().key(), QuickPayEvent::QUICK_PAYMENT_OUTCOME_UNKNOWN);
}

void tst_QuickPayModel::outageCodeWaitsForTheCheck()
{
    AppConfigVO settings;
    settings.outageErrorCode = {"A10524"};
    m_world->config->setSettings(settings);
    QVERIFY(pay(R"({"quickPayResp":{"success":false,"errors":[{"errCd":"10513","errMsg":"D"}]}})"));
    QCOMPARE(lastOutcome().key(), OutageModelEvent::CHECK_OUTAGE);
    // Called by hand in place of the check's answer. The model then reads the answer it had held
    // back and announces its code 10513, without sending the payment again.
    m_model->checkOutage();
    QCOMPARE(lastOutcome().key(), QuickPayEvent::QUICK_PAYMENT_FAILURE);
    QCOMPARE(lastOutcome().dataMap().value("errorCode").toString(), QString("10513"));
    QCOMPARE(m_world->gateway.requestCount("/quickPay"), 1);
}

// A check that found an outage in force, or failed, never calls back: the next payment
// replaces the held answer and goes out, and a later check has nothing of the first to read.
void tst_QuickPayModel::paymentAfterAnUnresolvedOutageCheckIsSent()
{
    AppConfigVO settings;
    settings.outageErrorCode = {"A10513"};
    m_world->config->setSettings(settings);
    QVERIFY(pay(R"({"quickPayResp":{"success":false,"errors":[{"errCd":"10513","errMsg":"D"}]}})"));
    QCOMPARE(lastOutcome().key(), OutageModelEvent::CHECK_OUTAGE);

    // The held answer must not count as a request still running, or the model would refuse this
    // payment and pay() would return false.
    QVERIFY(pay(R"({"quickPayResp":{"success":true}})"));
    QCOMPARE(lastOutcome().key(), QuickPayEvent::QUICK_PAYMENT_SUCCESS);
    QCOMPARE(m_world->gateway.requestCount("/quickPay"), 2);
    // Taken after the second payment's success, so a single event raised by the late checkOutage()
    // call would change the size.
    const qsizetype heard = m_world->recorder->events().size();
    m_model->checkOutage();
    QCOMPARE(m_world->recorder->events().size(), heard);
}

void tst_QuickPayModel::expiredTokenSendsTheSamePaymentWithTheNewToken()
{
    // Code 600 makes the model wait for a new token. The request itself has settled, so pay()
    // returns true although no outcome has been announced.
    QVERIFY(pay(R"({"quickPayResp":{"success":false,"code":"600"}})"));
    QVERIFY(lastOutcome().type().isEmpty());
    // The waiting payment still occupies the model. Accepting this one could replace the amount
    // and PIN that are to be sent again.
    QVERIFY(!m_model->doQuickPayment(Money::fromNumber(1), "1111"));

    // The success is served before the token is supplied, because the new token is what sets off
    // the second request.
    m_world->gateway.serve("/quickPay",
                           FakeGateway::Response::json(R"({"quickPayResp":{"success":true}})"));
    m_world->renewer->supply("T9");
    QVERIFY(m_world->settle(2));

    const QList<FakeGateway::Request> sent = m_world->gateway.requestsTo("/quickPay");
    QCOMPARE(sent.size(), 2);
    QJsonObject first = sent.at(0).json().object().value("quickPayReq").toObject();
    const QJsonObject second = sent.at(1).json().object().value("quickPayReq").toObject();
    // With the new token written into the first body, the comparison covers all the other members
    // at once: nothing but the token may differ.
    first.insert("token", "T9");
    QCOMPARE(second, first);
    QCOMPARE(second.value("totAmt"), QJsonValue(120.5));
    QCOMPARE(second.value("quickPayPin"), QJsonValue("4321"));
    QCOMPARE(lastOutcome().key(), QuickPayEvent::QUICK_PAYMENT_SUCCESS);
    QCOMPARE(m_world->recorder->count(QuickPayEvent::QUICK_PAYMENT_SUCCESS), 1);
}

void tst_QuickPayModel::oneRequestAtATime()
{
    m_world->gateway.serve("/quickPay",
                           FakeGateway::Response::json(R"({"quickPayResp":{"success":true}})"));
    QVERIFY(m_model->doQuickPayment(Money::fromNumber(5), "4321"));
    // The test does not wait between the two calls, so the first payment is still unanswered when
    // the second is tried.
    QVERIFY(!m_model->doQuickPayment(Money::fromNumber(5), "4321"));
    QVERIFY(m_world->settle(1));
    QCOMPARE(m_world->gateway.requestCount("/quickPay"), 1);
    // Once the first answer is in, the model must take payments again, which brings the total to
    // 2.
    QVERIFY(pay(R"({"quickPayResp":{"success":true}})"));
    QCOMPARE(m_world->gateway.requestCount("/quickPay"), 2);
}

void tst_QuickPayModel::refusesWhatCannotBePaid_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("pin");
    QTest::newRow("zero") << "0"
                          << "4321";
    QTest::newRow("negative") << "-3"
                              << "4321";
    QTest::newRow("not a number") << "abc"
                                  << "4321";
    QTest::newRow("no PIN") << "10"
                            << "";
}

void tst_QuickPayModel::refusesWhatCannotBePaid()
{
    QFETCH(QString, amount);
    QFETCH(QString, pin);
    QVERIFY(!m_model->doQuickPayment(Money::fromDecimalText(amount), pin));
    // A refusal must come before anything is sent, so the count covers all paths and not just the
    // payment's.
    QCOMPARE(m_world->gateway.requestCount(), 0);
}

void tst_QuickPayModel::loggedCopiesMaskThePin()
{
    QVERIFY(pay(R"({"quickPayResp":{"success":true}})"));
    const QList<Event> announced = m_world->recorder->events(LogEvent::SAVE_REQUEST_LOG);
    QCOMPARE(announced.size(), 1);
    QFile file(m_world->storage.filePath("log.txt"));
    // A log that cannot be opened gives an empty string, which the next check turns into a
    // failure.
    QString copies = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    // Checked before the event's copy is appended, so the field is proved to be in the log file
    // itself.
    QVERIFY(copies.contains("quickPayPin"));
    copies += QJsonDocument::fromVariant(announced.first().data()).toJson();
    QVERIFY(!copies.contains("4321"));
    // toJson() indents and puts a space after the colon, so this compact form has to come from the
    // log file.
    QVERIFY(copies.contains(R"("quickPayPin":"********")"));
    // Masking must touch the copies alone: the gateway still receives the real PIN.
    QCOMPARE(lastSent().value("quickPayPin"), QJsonValue("4321"));
}

void tst_QuickPayModel::transportFailureIsAnUnknownOutcome()
{
    // A marker value: the comparison further down shows that the failure leaves the static code as
    // it was.
    AppConstants::API_ERROR_CODE = "035";
    // Port 1 of the local machine normally has no listener, so the connection fails without an
    // answer and the fake gateway is not reached.
    m_world->directory->baseUrl = "http://127.0.0.1:1";
    QVERIFY(m_model->doQuickPayment(Money::fromNumber(5), "4321"));
    QVERIFY(QTest::qWaitFor(
        [&] { return m_world->recorder->count(QuickPayEvent::QUICK_PAYMENT_OUTCOME_UNKNOWN); },
        5000));
    // The failure is announced twice over: once as a network error and once as a payment whose
    // outcome is unknown.
    QCOMPARE(m_world->recorder->count(AppErrorEvent::NETWORK_FAILURE), 1);
    QCOMPARE(AppConstants::API_ERROR_CODE, QString("035"));
    // The kept envelope loses the PIN after a failed connection as well, not just after an answer.
    QVERIFY(!m_model->currentParamObj().contains("quickPayPin"));
    QCOMPARE(m_world->recorder->count(QuickPayEvent::QUICK_PAYMENT_SUCCESS), 0);
}

QTEST_GUILESS_MAIN(tst_QuickPayModel)
#include "tst_QuickPayModel.moc"
