/*
 * Drives a service object against a local fake gateway and checks what goes over the wire, what
 * its result and error hooks receive, and what lands in the log file, in LogModel's static records
 * and on the event bus. init() builds a fresh storage, clock, gateway, bus, recorder and service
 * for each test, and cleanup() takes them down in reverse. Calls end asynchronously: a test starts
 * one with read(), write() or loadXML(), then lets the event loop run for real socket traffic, or
 * advances the fake clock for time-outs and for outcomes that need no network. LogModel's records
 * and dispatcher are process-wide, so init() has to reset them or one test would see another's
 * calls.
 */
#include "core/config/Settings.h"
#include "core/events/EventBus.h"
#include "core/events/LogEvent.h"
#include "core/model/LogModel.h"
#include "core/service/BaseService.h"
#include "core/utils/Utils.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeTime.h"
#include "support/TempAppStorage.h"

#include <QFile>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSslKey>
#include <QSslServer>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace {
// A model that records what reaches its hooks, after the base part ran.
class RecordingService : public BaseService {
public:
    // Filled in order of arrival, not of calling, so a test with two calls in flight can tell
    // which answer came first.
    QList<ServiceResult> results;
    QList<ServiceFailure> failures;
    QStringList hookExceptions;
    bool throwOnResult = false;

    using BaseService::setCurrentAction;
    // Counts both kinds of ending, so a test can wait for a call to finish without knowing how; a
    // call that reached both hooks would give 2 and fail a comparison with 1.
    int outcomes() const { return int(results.size() + failures.size()); }

protected:
    void onResult(const ServiceResult& result) override
    {
        // Comes first so that a growing results list also means that the base part completed; had
        // it thrown, nothing would be recorded.
        BaseService::onResult(result);
        results << result;
        // The result is already in the list at this point. The text given here is what should come
        // back through onHookException().
        if (throwOnResult)
            throw std::runtime_error("parse failed");
    }
    void onError(const ServiceFailure& failure) override
    {
        BaseService::onError(failure);
        failures << failure;
    }
    void onHookException(const ServiceRequest&, const QString& message) override
    {
        hookExceptions << message;
    }
};

// Carries secrets at two depths: three directly under "login", and a quickPayPin within an object
// within a list, so masking has to walk into lists too. userId is the counter-check that ordinary
// fields stay readable.
QVariantMap loginEnvelope()
{
    const QVariantMap fields{
        {"userId", "u1"}, {"password", "secret12"},
        {"token", "abc"}, {"newPassword", "p"},
        {"devKey", "dk"}, {"cards", QVariantList{QVariantMap{{"quickPayPin", "1234"}, {"nr", 7}}}}};
    return {{"login", fields}};
}

// Gives an empty text both for an empty log and for one that cannot be opened. A test that must
// know that no log was written therefore checks QFile::exists() instead.
QString readLog(const TempAppStorage& storage)
{
    QFile file(storage.filePath("log.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

// Qt Test pairs a slot named x_data() with x() and runs x() once per row, with init() and
// cleanup() around each row, so no state carries over between rows through these members.
class tst_BaseService : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void postsRealCredentialsAndMasksEveryLoggingCopy();
    void debugLogNamesServiceAndLocalTime();
    void outcomes_data();
    void outcomes();
    void defaultIdleTimeOutIsTheSetting();
    void untrustedCertificateEndsTheCall();
    void getSendsEncodedQueryValues();
    void getWithoutValuesSendsPlainUrl();
    void logRecordsNeitherAnnouncedNorStored();
    void nothingAnnouncedBeforeDispatcherIsSet();
    void unannouncedAnswerIsReadMasked();
    void loadXmlAnnouncesOnlyItsAnswer();
    void writeSendsPutWithoutLogging();
    void packagedAndRefusedAddresses_data();
    void packagedAndRefusedAddresses();
    void secretsGoOnlyToPrivateAddresses_data();
    void secretsGoOnlyToPrivateAddresses();
    void answersKeepTheRequestTheyBelongTo();
    void destroyedServiceDropsItsCalls();
    void throwingHookDoesNotEscape();

private:
    // Declared in the order init() builds them, so plain destruction, which runs backwards, would
    // also remove the service before the bus, gateway and clock.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<RecordingService> m_service;
};

// Runs once, ahead of the first init(), so both variables are in place before a service exists.
// POSIX counts TZ offsets westward, hence the minus sign for a zone seven hours ahead of UTC.
void tst_BaseService::initTestCase()
{
    // "+0700" all year, so the debug log's date text is known.
    qputenv("TZ", "XYZ-07");
    qputenv("BEXA_ASSETS_DIR", BEXA_TEST_DATA_DIR "/packaged");
}

// The recorder takes a reference to the bus, so the bus must exist first. If the gateway cannot
// start, QVERIFY returns from here and Qt Test does not run the test function.
void tst_BaseService::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_time = std::make_unique<FakeTime>();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_service = std::make_unique<RecordingService>();
    Utils::enableLog = true;
    // A plain static pointer into an object this fixture owns; cleanup() has to clear it before
    // the bus is destroyed.
    LogModel::dispatcher = m_bus.get();
    // Both records are static and outlive a test. writeSendsPutWithoutLogging(), for one, expects
    // the request record to be empty after its call.
    LogModel::LOG_REQUEST_OBJECT.clear();
    LogModel::LOG_RESPONSE_OBJECT.clear();
}

// The service goes first, so calls still in flight are dropped while the clock, gateway and bus
// they might use are alive. The dispatcher is cleared before the bus it points to.
void tst_BaseService::cleanup()
{
    m_service.reset();
    LogModel::dispatcher = nullptr;
    Utils::enableLog = false;
    m_recorder.reset();
    m_bus.reset();
    m_gateway.reset();
    m_time.reset();
    m_storage.reset();
}

// Follows one login along two paths: the gateway must receive the real values, while the static
// record, the announced event and the log file must hold the masked form.
void tst_BaseService::postsRealCredentialsAndMasksEveryLoggingCopy()
{
    m_gateway->serve(
        "/login", FakeGateway::Response::json(R"({"auth":{"success":true,"token":"tok-4567"}})"));
    m_service->read(m_gateway->url("/login").toString(), loginEnvelope());
    QTRY_COMPARE(m_service->results.size(), 1);

    const FakeGateway::Request sent = m_gateway->lastRequest();
    QCOMPARE(sent.method, QByteArray("POST"));
    QCOMPARE(sent.header("content-type"), QByteArray("application/json"));
    const QJsonObject body = sent.json().object();
    QCOMPARE(body.keys(), QStringList{"login"});
    QCOMPARE(body["login"]["password"].toString(), QString("secret12"));
    QCOMPARE(body["login"]["token"].toString(), QString("abc"));
    QCOMPARE(body["login"]["cards"][0]["quickPayPin"].toString(), QString("1234"));

    // The record keeps the envelope as compact JSON text, so the checks below can look for exact
    // "name":"value" pairs without blanks.
    const QString masked = LogModel::LOG_REQUEST_OBJECT.value("data").toString();
    QVERIFY2(masked.contains(R"("password":"********")"), qPrintable(masked));
    QVERIFY(masked.contains(R"("token":"********")"));
    QVERIFY(masked.contains(R"("newPassword":"********")"));
    QVERIFY(masked.contains(R"("quickPayPin":"********")"));
    QVERIFY(masked.contains(R"("userId":"u1")"));
    QCOMPARE(LogModel::LOG_REQUEST_OBJECT.value("url").toString(),
             m_gateway->url("/login").toString());

    QCOMPARE(m_recorder->count(LogEvent::SAVE_REQUEST_LOG), 1);
    // The announced copy equals the static record, so the masking checks above hold for both.
    QCOMPARE(LogEvent::logData(m_recorder->last(LogEvent::SAVE_REQUEST_LOG)).toMap(),
             LogModel::LOG_REQUEST_OBJECT);

    const QString log = readLog(*m_storage);
    QVERIFY(log.contains("REQUEST\n" + masked + "\n"));
    // The token "abc" is searched with its quotes, so that the same three letters inside some
    // longer text would not count as a leak. "tok-4567" is the token of the answer, not of the
    // request.
    for (const char* secret : {"secret12", "\"abc\"", "1234", "tok-4567"})
        QVERIFY2(!log.contains(secret) && !masked.contains(secret), secret);

    // The answer is announced unmasked, and masked by the first log that writes it.
    const QVariantMap announced =
        LogEvent::logData(m_recorder->last(LogEvent::SAVE_RESPONSE_LOG)).toMap();
    // The answer's body sits at response, target, data in the announced map. A step that is absent
    // yields an empty map, and the type check below then fails.
    const QVariant answer =
        announced.value("response").toMap().value("target").toMap().value("data");
    QCOMPARE(answer.metaType(), QMetaType::fromType<LoggingText>());
    // Must stay ahead of the lines that ask for the written form, because the masking is put off
    // until that form is needed.
    QVERIFY(!answer.value<LoggingText>().isMasked());
    QCOMPARE(m_service->results.first().text(),
             QString(R"({"auth":{"success":true,"token":"tok-4567"}})"));
    // The same answer in its two forms: the result given to the hook keeps the real token, the
    // text meant for logs does not.
    QCOMPARE(m_service->lastEventData(),
             QString(R"({"auth":{"success":true,"token":"********"}})"));
    QCOMPARE(LoggingText::written(answer).toString(), m_service->lastEventData());
    QCOMPARE(announced.value("request").toMap(), LogModel::LOG_REQUEST_OBJECT);
    QCOMPARE(LogModel::LOG_RESPONSE_OBJECT.value().value("target").toMap().value("data"),
             LoggingText::written(answer));
}

// The clock is set to 02:07:02 UTC, and seven hours on top give the 09:07:02 expected in the log.
// No answer is set up for this path, so the wait accepts either kind of outcome.
void tst_BaseService::debugLogNamesServiceAndLocalTime()
{
    m_time->setNow(QDateTime(QDate(2026, 3, 5), QTime(2, 7, 2), Qt::UTC));
    m_service->read(m_gateway->url("/getRepInfo").toString() + "?v=1",
                    QVariantMap{{"profile", QVariantMap{}}});
    QTRY_COMPARE(m_service->outcomes(), 1);
    // Compared with the whole file, which shows that the "?v=1" is cut from the service name and
    // that the outcome itself adds nothing to the log.
    const QString expected = "SERVICE NAME: " + m_gateway->url("/getRepInfo").toString() +
                             " - Thu Mar 5 09:07:02 GMT+0700 2026\nREQUEST\n{\"profile\":{}}\n";
    QCOMPARE(readLog(*m_storage), expected);
}

// How the far side behaves in a row of outcomes_data(). The metatype declaration after it lets the
// value travel through a test data column.
enum class Server { Serve, Stopped, MidBody, Hang, GarbageGzip };
Q_DECLARE_METATYPE(Server)

void tst_BaseService::outcomes_data()
{
    QTest::addColumn<Server>("server");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("gzip");
    // Zero expects a result, a positive number exactly that Qt error code, and -1 a failure with a
    // code other than zero, for cases where the precise code is left open.
    QTest::addColumn<int>("expectedError");

    const QByteArray fault = R"({"QVSFault":{"code":"400","msg":"bad request"}})";
    // An HTTP error status alone does not make a failure: as long as the whole body arrives, the
    // call ends in onResult() with that status and body.
    QTest::newRow("500 with a gateway fault") << Server::Serve << 500 << fault << false << 0;
    QTest::newRow("400 with a gateway fault") << Server::Serve << 400 << fault << false << 0;
    QTest::newRow("404 error page")
        << Server::Serve << 404 << QByteArray("<html>gone</html>") << false << 0;
    QTest::newRow("200 not JSON") << Server::Serve << 200 << QByteArray("Service down") << false
                                  << 0;
    QTest::newRow("200 gzip") << Server::Serve << 200 << QByteArray(R"({"ok":1})") << true << 0;
    QTest::newRow("closed port") << Server::Stopped << 0 << QByteArray() << false
                                 << int(QNetworkReply::ConnectionRefusedError);
    QTest::newRow("closed mid-body")
        << Server::MidBody << 200 << QByteArray(2000, 'a') << false << -1;
    // Forty copies of the 47 byte fault make a body of 1880 bytes to cut short. Unlike the
    // complete fault in the first row, it must end as a failure although its status is also 500.
    QTest::newRow("closed mid-body of a fault")
        << Server::MidBody << 500 << fault.repeated(40) << false << -1;
    // Qt keeps the status 200 of a body that does not decompress, and drops the body.
    QTest::newRow("200 garbage gzip")
        << Server::GarbageGzip << 200 << QByteArray("never compressed") << false << -1;
    QTest::newRow("hang past the time-out")
        << Server::Hang << 0 << QByteArray() << false << int(QNetworkReply::TimeoutError);
}

// Runs one call per row and checks that it ends exactly once, in the hook the row names, and that
// the connecting state is lifted afterwards.
void tst_BaseService::outcomes()
{
    QFETCH(Server, server);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, gzip);
    QFETCH(int, expectedError);

    // Rows in which no answer is ever delivered leave the status at 0, which becomes 200 here only
    // so that a response can be built.
    FakeGateway::Response response = FakeGateway::Response::text(body, status ? status : 200);
    response.gzipEncoded = gzip;
    response.closeMidBody = server == Server::MidBody;
    response.hang = server == Server::Hang;
    // Sets the header by hand and leaves gzipEncoded off, so the plain bytes go out labelled as
    // compressed.
    if (server == Server::GarbageGzip)
        response.headers = {{"Content-Encoding", "gzip"}};
    m_gateway->serve("/svc", response);
    // Taken while the gateway still listens, so the "closed port" row calls a port that was really
    // open a moment ago.
    const QString url = m_gateway->url("/svc").toString();
    if (server == Server::Stopped)
        m_gateway->stop();

    // The last argument is the idle time-out in milliseconds for this one call; the hang row
    // counts against it below.
    m_service->read(url, QVariantMap{{"req", QVariantMap{{"a", 1}}}}, BaseService::POST, 500);
    // Holds even for the closed port, since the refusal is not delivered before the event loop
    // runs.
    QVERIFY(BaseService::isServiceConnecting());
    if (server == Server::Hang) {
        QVERIFY(m_gateway->waitForRequests(1));
        // One millisecond short of the 500 allowed. The short real wait after it lets a time-out
        // that fired too early show itself as an outcome.
        m_time->advance(499);
        QTest::qWait(20);
        QCOMPARE(m_service->outcomes(), 0);
        // The client's own upload notice may come in after the server already has the request
        // and start the idle window anew; the time-out still comes within one more window.
        for (int ms = 0; ms < 500 && m_service->outcomes() == 0; ++ms) {
            m_time->advance(1);
            QCoreApplication::processEvents();
        }
    }
    QTRY_COMPARE(m_service->outcomes(), 1);
    QVERIFY(!BaseService::isServiceConnecting());
    // Exactly one request, so a cut or garbled answer does not lead to a second attempt.
    QCOMPARE(m_gateway->requestCount(), server == Server::Stopped ? 0 : 1);

    if (expectedError == 0) {
        QCOMPARE(m_service->results.size(), 1);
        QCOMPARE(m_service->results.first().status, status);
        QCOMPARE(m_service->results.first().body, body);
        QCOMPARE(m_recorder->count(LogEvent::SAVE_RESPONSE_LOG), 1);
        return;
    }
    QCOMPARE(m_service->failures.size(), 1);
    const ServiceFailure& failure = m_service->failures.first();
    QVERIFY(failure.errorID != 0);
    if (expectedError > 0)
        QCOMPARE(failure.errorID, expectedError);
    QVERIFY(!failure.text.isEmpty());
    // A failure replaces the stored response record, but the next check shows that it is not
    // announced as a response.
    QCOMPARE(LogModel::LOG_RESPONSE_OBJECT.value(), failure.toLogObject());
    QCOMPARE(m_recorder->count(LogEvent::SAVE_RESPONSE_LOG), 0);
}

// Passes no time-out to read(), so the setting applies: nothing may happen at 299 ms, and the call
// has to fail at 300 ms.
void tst_BaseService::defaultIdleTimeOutIsTheSetting()
{
    Settings::setOverride("httpIdleTimeoutMs", 300);
    FakeGateway::Response hang;
    hang.hang = true;
    m_gateway->serve("/slow", hang);
    m_service->read(m_gateway->url("/slow").toString(), QVariantMap{{"a", 1}});
    QVERIFY(m_gateway->waitForRequests(1));
    m_time->advance(299);
    QTest::qWait(20);
    QCOMPARE(m_service->outcomes(), 0);
    m_time->advance(1);
    QTRY_COMPARE(m_service->failures.size(), 1);
    QCOMPARE(m_service->failures.first().errorID, int(QNetworkReply::TimeoutError));
}

// The local TLS server offers a certificate from the test data that is not among the trusted ones,
// so the handshake fails before any HTTP is exchanged and no result may arrive. The server is a
// local object and must live until the failure is in.
void tst_BaseService::untrustedCertificateEndsTheCall()
{
    QSslServer server;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    QFile cert(BEXA_TEST_DATA_DIR "/tls/untrusted-cert.pem");
    QFile key(BEXA_TEST_DATA_DIR "/tls/untrusted-key.pem");
    QVERIFY(cert.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly));
    tls.setLocalCertificate(QSslCertificate(&cert));
    tls.setPrivateKey(QSslKey(&key, QSsl::Rsa));
    server.setSslConfiguration(tls);
    QVERIFY(server.listen(QHostAddress::LocalHost));

    m_service->read(QString("https://127.0.0.1:%1/login").arg(server.serverPort()),
                    loginEnvelope());
    QTRY_COMPARE(m_service->failures.size(), 1);
    QCOMPARE(m_service->failures.first().errorID, int(QNetworkReply::SslHandshakeFailedError));
    QVERIFY(m_service->results.isEmpty());
}

// QVariantMap keeps its keys sorted, so the query reads address, lang, password whatever the order
// written here. Blank, "&" and "+" become %20, %26 and %2B; left bare, the "&" would split the
// value in two.
void tst_BaseService::getSendsEncodedQueryValues()
{
    m_gateway->serve("/geo", FakeGateway::Response::json("{}"));
    const QVariantMap values{{"address", "12 Main St & Co+"}, {"password", "pw1"}, {"lang", "th"}};
    m_service->read(m_gateway->url("/geo").toString(), values, BaseService::GET);
    QTRY_COMPARE(m_service->results.size(), 1);

    const FakeGateway::Request sent = m_gateway->lastRequest();
    QCOMPARE(sent.method, QByteArray("GET"));
    QCOMPARE(sent.target,
             QString("/geo?address=12%20Main%20St%20%26%20Co%2B&lang=th&password=pw1"));
    QVERIFY(sent.body.isEmpty());
    // The logging copy has the same order and encoding as the address sent, with just the password
    // replaced.
    QCOMPARE(LogModel::LOG_REQUEST_OBJECT.value("data").toString(),
             QString("address=12%20Main%20St%20%26%20Co%2B&lang=th&password=********"));
    QVERIFY(!readLog(*m_storage).contains("pw1"));
}

// With no values there must be no trailing "?" on the address, and the log shows an empty line
// where the data would be.
void tst_BaseService::getWithoutValuesSendsPlainUrl()
{
    m_gateway->serve("/list.xml", FakeGateway::Response::text("<a/>"));
    m_service->read(m_gateway->url("/list.xml").toString(), {}, BaseService::GET);
    QTRY_COMPARE(m_service->results.size(), 1);
    QCOMPARE(m_gateway->lastRequest().target, QString("/list.xml"));
    QVERIFY(readLog(*m_storage).endsWith("\nREQUEST\n\n"));
}

// A request under "logMsg" reaches the gateway and the log file, but raises no event and leaves
// the static records of the login before it untouched.
void tst_BaseService::logRecordsNeitherAnnouncedNorStored()
{
    m_gateway->serve("/login", FakeGateway::Response::json(R"({"auth":{}})"));
    m_gateway->serve("/save", FakeGateway::Response::json(R"({"logMsgResp":{}})"));
    m_service->read(m_gateway->url("/login").toString(), loginEnvelope());
    QTRY_COMPARE(m_service->results.size(), 1);
    // Copies, not references: the static records are compared with them after the second call.
    const QVariantMap lastRequest = LogModel::LOG_REQUEST_OBJECT;
    const QVariantMap lastAnswer = LogModel::LOG_RESPONSE_OBJECT;
    // Drops the login's own events, so that the empty list of names below speaks for the save call
    // alone.
    m_recorder->clear();

    m_service->read(m_gateway->url("/save").toString(),
                    QVariantMap{{"logMsg", QVariantMap{{"logTyp", "INFO"}}}});
    QTRY_COMPARE(m_service->results.size(), 2);
    QCOMPARE(m_recorder->names(), QStringList());
    QCOMPARE(LogModel::LOG_REQUEST_OBJECT, lastRequest);
    QCOMPARE(LogModel::LOG_RESPONSE_OBJECT.value(), lastAnswer);
    QVERIFY(readLog(*m_storage).contains("REQUEST\n{\"logMsg\":{\"logTyp\":\"INFO\"}}\n"));
}

// Without a dispatcher the announcement is skipped, yet the log file and the static request record
// are still written.
void tst_BaseService::nothingAnnouncedBeforeDispatcherIsSet()
{
    LogModel::dispatcher = nullptr;
    m_gateway->serve("/login", FakeGateway::Response::json("{}"));
    m_service->read(m_gateway->url("/login").toString(), loginEnvelope());
    QTRY_COMPARE(m_service->results.size(), 1);
    QCOMPARE(m_recorder->events().size(), 0);
    QVERIFY(readLog(*m_storage).contains("SERVICE NAME: " + m_gateway->url("/login").toString()));
    QCOMPARE(LogModel::LOG_REQUEST_OBJECT.value("url").toString(),
             m_gateway->url("/login").toString());
}

// Unannounced, an answer's logging form is made when it is read: it is still the masked body of
// that answer, not of one that came after it to another model.
void tst_BaseService::unannouncedAnswerIsReadMasked()
{
    LogModel::dispatcher = nullptr;
    m_gateway->serve("/login",
                     FakeGateway::Response::json(R"({"auth":{"token":"tok-4567","n":1}})"));
    m_gateway->serve("/other", FakeGateway::Response::json(R"({"other":{"password":"pw"}})"));
    m_service->read(m_gateway->url("/login").toString(), loginEnvelope());
    QTRY_COMPARE(m_service->results.size(), 1);
    // Taken while the login is the latest answer. It has to keep showing that answer after the
    // second service has replaced the static record.
    const LogModel::FailureContext atLogin = LogModel::failureContext();
    RecordingService other;
    other.read(m_gateway->url("/other").toString(), QVariantMap{{"other", QVariantMap{}}});
    QTRY_COMPARE(other.results.size(), 1);

    const QString masked = R"({"auth":{"token":"********","n":1}})";
    // First read of the login's logging form, made after the other answer arrived; a form built
    // from the shared record would show the wrong body here.
    QCOMPARE(m_service->lastEventData(), masked);
    QCOMPARE(atLogin.response.value("target").toMap().value("data").toString(), masked);
    QCOMPARE(other.lastEventData(), QString(R"({"other":{"password":"********"}})"));
    QCOMPARE(LogModel::LOG_RESPONSE_OBJECT.value().value("target").toMap().value("data"),
             QVariant(other.lastEventData()));
}

// The names list is compared in full, so a request event would fail the test as well as a second
// response event.
void tst_BaseService::loadXmlAnnouncesOnlyItsAnswer()
{
    m_gateway->serve("/serviceURL.xml",
                     FakeGateway::Response::text("<serviceURLDetails/>", 200, "text/xml"));
    m_service->loadXML(m_gateway->url("/serviceURL.xml").toString());
    QTRY_COMPARE(m_service->results.size(), 1);

    const FakeGateway::Request sent = m_gateway->lastRequest();
    QCOMPARE(sent.method, QByteArray("GET"));
    QVERIFY(sent.header("content-type").isEmpty());
    QVERIFY(sent.body.isEmpty());
    QCOMPARE(m_recorder->names(), QStringList{"LogEvent.save_response_log"});
    QCOMPARE(m_service->results.first().text(), QString("<serviceURLDetails/>"));
    // Tests for the file itself, since readLog() would return the same empty text for a log that
    // exists but is empty.
    QVERIFY(!QFile::exists(m_storage->filePath("log.txt")));
}

// The request stays out of the static record and the log file, while its answer is still
// announced. The isEmpty() check depends on init() having cleared the record.
void tst_BaseService::writeSendsPutWithoutLogging()
{
    m_gateway->serve("/photo", FakeGateway::Response::json(R"({"ok":true})"));
    m_service->write(m_gateway->url("/photo").toString(), QVariantMap{{"img", "abc"}});
    QTRY_COMPARE(m_service->results.size(), 1);

    const FakeGateway::Request sent = m_gateway->lastRequest();
    QCOMPARE(sent.method, QByteArray("PUT"));
    QCOMPARE(sent.header("content-type"), QByteArray("application/json"));
    QCOMPARE(sent.body, QByteArray(R"({"img":"abc"})"));
    QCOMPARE(m_recorder->names(), QStringList{"LogEvent.save_response_log"});
    QVERIFY(LogModel::LOG_REQUEST_OBJECT.isEmpty());
    QVERIFY(!QFile::exists(m_storage->filePath("log.txt")));
}

// Three kinds of refusal are told apart: an absent file below assets is not found, a path that is
// not within assets is denied, and a scheme that is not accepted is an unknown protocol. The empty
// address falls in the last group.
void tst_BaseService::packagedAndRefusedAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("expectedError");
    QTest::newRow("packaged answer") << "assets/json/getDemo.json" << 0;
    QTest::newRow("missing packaged file")
        << "assets/json/none.json" << int(QNetworkReply::ContentNotFoundError);
    QTest::newRow("path leaving assets")
        << "assets/../CMakeLists.txt" << int(QNetworkReply::ContentAccessDenied);
    QTest::newRow("path outside assets")
        << "json/getDemo.json" << int(QNetworkReply::ContentAccessDenied);
    QTest::newRow("absolute path") << "/etc/passwd" << int(QNetworkReply::ContentAccessDenied);
    QTest::newRow("file scheme") << "file:///etc/passwd"
                                 << int(QNetworkReply::ProtocolUnknownError);
    QTest::newRow("resource scheme")
        << "qrc:/assets/settings.json" << int(QNetworkReply::ProtocolUnknownError);
    QTest::newRow("ftp scheme") << "ftp://127.0.0.1/x" << int(QNetworkReply::ProtocolUnknownError);
    QTest::newRow("empty address") << "" << int(QNetworkReply::ProtocolUnknownError);
}

void tst_BaseService::packagedAndRefusedAddresses()
{
    QFETCH(QString, url);
    QFETCH(int, expectedError);
    m_service->read(url, QVariantMap{{"getDemo", QVariantMap{{"token", "t1"}}}});
    // Even an outcome known at once is not delivered inside read(), so the caller gets its request
    // id before a hook runs. Advancing the clock by zero is enough to release it.
    QCOMPARE(m_service->outcomes(), 0);
    m_time->advance(0);
    QCOMPARE(m_service->outcomes(), 1);
    QVERIFY(!BaseService::isServiceConnecting());
    // The request is announced whether or not its address is then refused.
    QCOMPARE(m_recorder->count(LogEvent::SAVE_REQUEST_LOG), 1);

    if (expectedError == 0) {
        QCOMPARE(m_service->results.first().text(),
                 QString("{\"getDemoResp\": {\"success\": true, \"token\": \"demo-token\"}}\n"));
        // Masking swaps the value only: the blanks after the colons and the final line break of
        // the packaged file survive.
        QCOMPARE(m_service->lastEventData(),
                 QString("{\"getDemoResp\": {\"success\": true, \"token\": \"********\"}}\n"));
        QCOMPARE(m_recorder->count(LogEvent::SAVE_RESPONSE_LOG), 1);
        return;
    }
    QCOMPARE(m_service->failures.first().errorID, expectedError);
    QCOMPARE(m_recorder->count(LogEvent::SAVE_RESPONSE_LOG), 0);
}

// The far host is reached over plain http in each row but the last, so the presence of a secret
// decides. It may sit in the fields, in a list, in the query values or in the address itself.
void tst_BaseService::secretsGoOnlyToPrivateAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<bool>("sent");
    const QString far = "http://gateway.example/call";
    // The PIN is in the second element, so a check that looked no further than the first would let
    // it through.
    const QVariantMap pin{
        {"cards", QVariantList{QVariantMap{{"nr", 7}}, QVariantMap{{"quickPayPin", "1234"}}}}};
    QTest::newRow("password") << far << "POST" << QVariantMap{{"password", "p"}} << false;
    QTest::newRow("new password") << far << "POST" << QVariantMap{{"newPassword", "p"}} << false;
    QTest::newRow("token") << far << "POST" << QVariantMap{{"token", "t"}} << false;
    QTest::newRow("PIN in a list") << far << "POST" << pin << false;
    QTest::newRow("token as a query value") << far << "GET" << QVariantMap{{"token", "t"}} << false;
    QTest::newRow("token in the address") << far + "?a=1&token=t"
                                          << "GET" << QVariantMap() << false;
    QTest::newRow("a service key") << far << "POST" << QVariantMap{{"devKey", "k"}} << false;
    // "tokenization" starts like "token" but is no secret; names must match whole.
    QTest::newRow("no secret") << far << "POST"
                               << QVariantMap{{"mrktCd", "XX"}, {"tokenization", "d"}} << true;
    QTest::newRow("password over https") << "https://gateway.example/call"
                                         << "POST" << QVariantMap{{"password", "p"}} << true;
}

// A password, a PIN or the session token crosses a network only encrypted: the call is not
// sent and ends as a failure to reach the address, at once.
void tst_BaseService::secretsGoOnlyToPrivateAddresses()
{
    QFETCH(QString, url);
    QFETCH(QString, method);
    QFETCH(QVariantMap, fields);
    QFETCH(bool, sent);
    // A GET takes its values flat, as they become the query, while the other rows wrap them in an
    // envelope as real calls do.
    const QVariant values =
        method == "GET" ? QVariant(fields) : QVariant(QVariantMap{{"req", fields}});
    m_service->read(url, values, method);
    m_time->advance(0);
    // The host is never expected to answer, so being sent shows in two signs: no outcome at once,
    // and a call still open.
    if (sent) {
        QCOMPARE(m_service->outcomes(), 0);
        QVERIFY(BaseService::isServiceConnecting());
        return;
    }
    QCOMPARE(m_service->failures.size(), 1);
    QCOMPARE(m_service->failures.first().errorID, int(QNetworkReply::ContentAccessDenied));
    // Matches the start of the logged address, so the row whose address has a query passes as
    // well.
    QVERIFY(readLog(*m_storage).contains("NOT SENT: http://gateway.example/call"));
}

// The first call is answered 300 ms late, so the answers arrive in the opposite order to the
// calls. Each must still carry the id and the action of its own request.
void tst_BaseService::answersKeepTheRequestTheyBelongTo()
{
    FakeGateway::Response slow = FakeGateway::Response::json(R"({"first":1})");
    slow.delayMs = 300;
    m_gateway->serve("/first", slow);
    m_gateway->serve("/second", FakeGateway::Response::json(R"({"second":2})"));

    // The action is captured when read() is called; changing it afterwards for the second call
    // must not touch the first.
    m_service->setCurrentAction("loadFirst");
    const quint64 first =
        m_service->read(m_gateway->url("/first").toString(), QVariantMap{{"a", 1}});
    m_service->setCurrentAction("loadSecond");
    const quint64 second =
        m_service->read(m_gateway->url("/second").toString(), QVariantMap{{"b", 2}});
    QCOMPARE(m_service->currentRequest().id, second);

    QTRY_COMPARE(m_service->results.size(), 1);
    // One of two calls has ended, so the connecting state has to stay on until the other ends too.
    QVERIFY(BaseService::isServiceConnecting());
    QTRY_COMPARE(m_service->results.size(), 2);
    QVERIFY(!BaseService::isServiceConnecting());

    const ServiceResult& early = m_service->results.at(0);
    const ServiceResult& late = m_service->results.at(1);
    QCOMPARE(early.request.id, second);
    QCOMPARE(early.request.action, QString("loadSecond"));
    QCOMPARE(early.text(), QString(R"({"second":2})"));
    QCOMPARE(late.request.id, first);
    QCOMPARE(late.request.action, QString("loadFirst"));
    QCOMPARE(late.text(), QString(R"({"first":1})"));
    // The late answer belongs to the older call, and a model can use isCurrent() to notice that.
    QVERIFY(!m_service->isCurrent(late.request));
    const QVariantMap announced =
        LogEvent::logData(m_recorder->last(LogEvent::SAVE_RESPONSE_LOG)).toMap();
    QCOMPARE(announced.value("request").toMap().value("url").toString(),
             m_gateway->url("/first").toString());
}

// Leaves two calls open, one waiting on the gateway and one waiting on the fake clock, because
// each has its own way of arriving after the service is gone.
void tst_BaseService::destroyedServiceDropsItsCalls()
{
    FakeGateway::Response slow = FakeGateway::Response::json("{}");
    slow.delayMs = 100;
    m_gateway->serve("/slow", slow);
    m_service->read(m_gateway->url("/slow").toString(), QVariantMap{{"a", 1}});
    m_service->read("assets/json/getDemo.json");
    QVERIFY(BaseService::isServiceConnecting());
    m_service.reset();
    QVERIFY(!BaseService::isServiceConnecting());
    // Gives both calls their chance: the clock step would release the packaged answer, and 200 ms
    // of real time outlast the gateway's delay of 100 ms.
    m_time->advance(0);
    QTest::qWait(200);
    QCOMPARE(m_recorder->count(LogEvent::SAVE_RESPONSE_LOG), 0);
}

// Qt does not support exceptions passing through its event loop, so the base class has to catch
// what a hook throws and hand on the message.
void tst_BaseService::throwingHookDoesNotEscape()
{
    m_service->throwOnResult = true;
    m_service->read("assets/json/getDemo.json");
    m_time->advance(0);
    QCOMPARE(m_service->hookExceptions, QStringList{"parse failed"});
}

QTEST_GUILESS_MAIN(tst_BaseService)
#include "tst_BaseService.moc"
