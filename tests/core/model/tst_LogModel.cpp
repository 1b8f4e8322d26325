#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/events/LogEvent.h"
#include "core/events/NetworkEvent.h"
#include "core/managers/NetworkManager.h"
#include "core/model/IRemoteLogSettings.h"
#include "core/model/IRepProfileSource.h"
#include "core/model/ISavedCustomer.h"
#include "core/model/LogModel.h"
#include "core/model/PersistenceModel.h"
#include "core/service/BaseService.h"
#include "core/service/IServiceDirectory.h"
#include "core/service/IUserSession.h"
#include "core/utils/Utils.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeNetworkChangeNotifier.h"
#include "support/FakePlatformInfo.h"
#include "support/TempAppStorage.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {
// The configuration, profile and customer features as the remote log sees them.
class FakeLogSources : public Bean,
                       public IUserSession,
                       public IServiceDirectory,
                       public IRemoteLogSettings,
                       public IRepProfileSource,
                       public ISavedCustomer {
    Q_OBJECT
public:
    // Stays empty when startContext() is told to leave it out; getServiceURL() then has no address
    // to give and the queue cannot be drained.
    QString saveUrl;
    bool settingsLoaded = true;
    QString level = "EROR";
    QString userType = "ALL";
    // 1 is a representative and 0 a customer, as the rows of userIdentity_data() show; any other
    // number is reported as "NA".
    int userKind = 1;
    QString account = "A77";
    // Empty stands for a profile that has not been read yet, for which a representative's record
    // falls back to "REP".
    QString profileAcctTyp;
    bool customerSaved = false;
    QString email;
    QString customerId;

    QString marketCode() const override { return "AU"; }
    QString langCode() const override { return "en"; }
    // Differs from account on purpose of the checks: a representative's record must carry "A77",
    // so taking this value instead would show up in userIdentity().
    QString userId() const override { return "rep7"; }
    QString acctNr() const override { return account; }
    QString token() const override { return {}; }
    void storeToken(const QString&) override {}
    QString zantRolloutComplete() const override { return {}; }

    QString getServiceURL(const QString& id) const override
    {
        // Only the "save" service has an address here; every other id yields a null string.
        return id == "save" ? saveUrl : QString();
    }
    // Not the key a record carries: devKey is expected to be the "gateway-key" that init() puts
    // into AppConstants.
    QString getAPIKey(const QString&) const override { return "group-key"; }
    QString getAPIPrivateVersion(const QString&) const override { return "2.0"; }
    QString getAPIPublicVersion(const QString&) const override { return "1.0"; }
    bool checkAPI(const QString&) const override { return true; }

    bool hasLogSettings() const override { return settingsLoaded; }
    QString logReportLevel() const override { return level; }
    QString logUserType() const override { return userType; }
    int logUserKind() const override { return userKind; }

    QString acctTyp() const override { return profileAcctTyp; }
    QDateTime campaignEndDt() const override { return {}; }
    QString currSlsCmpgnNr() const override { return {}; }
    QString notedCurrSlsCmpgnNr() const override { return {}; }

    bool hasSavedCustomer() const override { return customerSaved; }
    QString emailAddrTxt() const override { return email; }
    QString custId() const override { return customerId; }
};

// A model that signs in, as the sign-in model's request and answer look on the wire.
class SignInClient : public BaseService {
    Q_OBJECT
public:
    using BaseService::BaseService;
    // The password sits one level down, inside "login", so the masking has to reach nested members
    // of the body. The record's object name does not come from that member but from the last
    // segment of the address.
    void signIn(const QString& url)
    {
        read(url,
             QVariantMap{{"login", QVariantMap{{"userId", "rep7"}, {"password", "secret12"}}}});
    }
};

// What the application controller does with the service client's announcements.
class ReportingController : public Bean {
    Q_OBJECT
public:
    // Needs the LogModel to be registered in the same context, which startContext() does before it
    // adds this bean.
    void wire(Context& context) override { m_log = context.get<LogModel>(); }
    void subscribe(EventBus& bus) override
    {
        // The level is asked before the event's data is handed on, so below "INFO" nothing is
        // built or sent and the announced body stays unmasked. The flag tells sendInfoLog() which
        // side it gets: true for the request, false for the answer.
        bus.on(LogEvent::SAVE_REQUEST_LOG, this, [this](const Event& event) {
            if (m_log->reportsLogType(AppConstants::LOG_TYPE_INFO))
                m_log->sendInfoLog(event.dataMap(), true);
        });
        bus.on(LogEvent::SAVE_RESPONSE_LOG, this, [this](const Event& event) {
            if (m_log->reportsLogType(AppConstants::LOG_TYPE_INFO))
                m_log->sendInfoLog(event.dataMap(), false);
        });
    }

private:
    LogModel* m_log = nullptr;
};

// The record travels under "logMsg". If that member or the whole body is missing, Qt's JSON
// classes return an empty object, so a test fails on a comparison with an empty string and does
// not crash here.
QJsonObject recordOf(const FakeGateway::Request& request)
{
    return request.json().object().value("logMsg").toObject();
}

// Code, class and function are the same for every fault; only the description varies, which is
// what lets the queue tests tell records apart and check their order.
QVariantMap fault(const QString& desc)
{
    return {
        {"errCode", "7"}, {"desc", desc}, {"className", "SomeModel"}, {"functionName", "parse"}};
}
} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row, with init() and cleanup()
// around each row.
class tst_LogModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void reportLevels_data();
    void reportLevels();
    void signInAtLevelInfoMakesTwoMaskedRecords();
    void answersBelowLevelInfoAreNeverMasked_data();
    void answersBelowLevelInfoAreNeverMasked();
    void transportErrorSentAtOnce_data();
    void transportErrorSentAtOnce();
    void userIdentity_data();
    void userIdentity();
    void nothingWithoutALastRequestOrSettings();
    void customerFilterHoldsBackOnlyImmediateRecords();
    void offlineRecordsAreSentInOrderAfterARestart();
    void transportFailureDuringTheDrainKeepsTheRest();
    void recordsQueuedDuringADrainAreSentOnce();
    void noSaveAddressLeavesTheQueue();
    void fullQueueDropsTheOldest_data();
    void fullQueueDropsTheOldest();

private:
    // Outside the slots section, so Qt Test does not take these helpers for tests.
    void startContext(bool reachable, bool withSaveUrl = true);
    void queueThree();
    QStringList drainedDescriptions() const;

    // Declared so that destruction in reverse order takes the context down before the bus, gateway
    // and storage it works with; cleanup() follows the same order explicitly.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakePlatformInfo> m_platform;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    // These four point at objects owned through m_context. Each startContext() replaces them, so a
    // copy kept from before a restart dangles.
    FakeLogSources* m_sources = nullptr;
    LogModel* m_log = nullptr;
    NetworkManager* m_network = nullptr;
    FakeNetworkChangeNotifier* m_notifier = nullptr;
};

void tst_LogModel::init()
{
    // The fresh storage has to be in place before the persistent values are unloaded, so that
    // whatever is read next belongs to this test and not to the one before.
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    m_platform = std::make_unique<FakePlatformInfo>();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    // The routes are set before any context exists because the first probe goes out as soon as one
    // starts. A test that needs a slow or broken "/save" replaces that route before its own start.
    m_gateway->serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
    m_gateway->serve("/save", FakeGateway::Response::json(R"({"logMsgResp":{"success":true}})"));
    m_gateway->serve("/ws/login",
                     FakeGateway::Response::json(
                         R"({"auth":{"success":true,"token":"tok123","acctNr":"A77"}})"));
    m_bus = std::make_unique<EventBus>();
    AppConstants::setDEVICE_KEY("gateway-key");
    AppConstants::DEVICE_ID = "device-1";
    AppConstants::DEVICE_MODEL = "Pixel";
    // Static state left by an earlier test would count as a last request, and
    // nothingWithoutALastRequestOrSettings() would then produce records.
    LogModel::LOG_REQUEST_OBJECT.clear();
    LogModel::LOG_RESPONSE_OBJECT.clear();
}

void tst_LogModel::cleanup()
{
    // A plain pointer to the bus in a static member: it is cleared first so that nothing can
    // announce into a bus that is being destroyed.
    LogModel::dispatcher = nullptr;
    // The context was built on a reference to the bus, so it has to go first.
    m_context.reset();
    m_bus.reset();
    m_gateway.reset();
    m_platform.reset();
    PersistenceModel::unload();
    m_storage.reset();
}

// A start of the app: the first probe finds the network reachable or not.
void tst_LogModel::startContext(bool reachable, bool withSaveUrl)
{
    // Ending the old context first makes a second call within a test act as a restart: the beans
    // are new and the sources are back at their defaults, while bus, gateway, storage and the
    // model's static members carry over.
    m_context.reset();
    // Set on every call, since the previous choice would otherwise still apply, and before the
    // start, which triggers the probe. The unreachable case uses a loopback port on which no
    // server is expected, so the connection is refused quickly without leaving the machine.
    Settings::setOverride("networkProbeUrl",
                          reachable ? m_gateway->url("/probe").toString() : "http://127.0.0.1:1/");
    m_context = std::make_unique<Context>(*m_bus);
    m_sources = m_context->add<FakeLogSources>("sources");
    if (withSaveUrl)
        m_sources->saveUrl = m_gateway->url("/save").toString();
    auto notifier = std::make_unique<FakeNetworkChangeNotifier>();
    // Taken before the move below: the network manager owns the notifier from then on, and the
    // tests keep this pointer to signal network changes.
    m_notifier = notifier.get();
    m_network = m_context->add<NetworkManager>(
        "networkManager", std::make_unique<NetworkManager>(std::move(notifier)));
    m_log = m_context->add<LogModel>("logModel");
    m_context->add<ReportingController>("controller");
    m_context->add<SignInClient>("signIn");
    m_context->start();
    // Recording begins after start() has returned, which relies on the status being raised later
    // from the event loop that QTRY_VERIFY keeps running. Waiting here means that a test begins
    // with the network state already settled.
    BusRecorder statuses(*m_bus);
    QTRY_VERIFY(statuses.contains(NetworkEvent::NETWORK_CONNECTION_STATUS));
    QCOMPARE(m_network->hasNetworkConnection(), reachable);
}

// An offline transport failure, unusable answer and app warning, in that order.
void tst_LogModel::queueThree()
{
    // The answer has a body but no error id or text, so the transport record gets the defaults
    // "000" and "Network failure".
    LogModel::LOG_REQUEST_OBJECT = {{"url", "https://gw.test/ws/getRepInfo"}, {"data", "{}"}};
    LogModel::LOG_RESPONSE_OBJECT = {{"target", QVariantMap{{"data", "<html>oops</html>"}}}};
    // Without arguments the record is made from the last request and answer alone. With a fault
    // and true it is an unusable answer whose context is the body received; with a fault only, it
    // is a warning from the app, which needs no last request.
    m_log->setLogContent();
    m_log->setLogContent(fault("unusable"), true);
    m_log->setLogContent(fault("warning"));
}

// Lists the descriptions in the order the gateway returns its requests, repeats included, so one
// comparison covers order, loss and double sending.
QStringList tst_LogModel::drainedDescriptions() const
{
    QStringList descriptions;
    for (const FakeGateway::Request& request : m_gateway->requestsTo("/save"))
        descriptions << recordOf(request).value("logDesc").toString();
    return descriptions;
}

// Errors are reported in every row, even without settings, so they have no column. "WARN" adds
// warnings and "INFO" adds both; the match is exact, so an empty or lower-case level lets only
// errors through.
void tst_LogModel::reportLevels_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("warnings");
    QTest::addColumn<bool>("information");
    QTest::newRow("EROR") << "EROR" << true << false << false;
    QTest::newRow("WARN") << "WARN" << true << true << false;
    QTest::newRow("INFO") << "INFO" << true << true << true;
    QTest::newRow("empty acts as EROR") << "" << true << false << false;
    QTest::newRow("lower case acts as EROR") << "info" << true << false << false;
    QTest::newRow("no settings") << "INFO" << false << false << false;
}

void tst_LogModel::reportLevels()
{
    QFETCH(QString, level);
    QFETCH(bool, loaded);
    QFETCH(bool, warnings);
    QFETCH(bool, information);
    startContext(true);
    // Changed after the start, so the model has to ask for the level on each call; a value
    // remembered from the start would fail most rows.
    m_sources->level = level;
    m_sources->settingsLoaded = loaded;
    QVERIFY(m_log->reportsLogType(AppConstants::LOG_TYPE_ERROR));
    QCOMPARE(m_log->reportsLogType(AppConstants::LOG_TYPE_WARN), warnings);
    QCOMPARE(m_log->reportsLogType(AppConstants::LOG_TYPE_INFO), information);
}

// Saving a record is itself a service call. If it were logged like others, each record would
// produce further ones without end, so the exact counts matter as much as the content.
void tst_LogModel::signInAtLevelInfoMakesTwoMaskedRecords()
{
    startContext(true);
    m_sources->level = "INFO";
    // Set only by the tests that expect announcements from the service client; cleanup() takes it
    // back.
    LogModel::dispatcher = m_bus.get();
    BusRecorder recorder(*m_bus);
    // Drops the probe made during the start, so that the three requests awaited below are the
    // sign-in and its two records.
    m_gateway->clearRequests();
    m_context->get<SignInClient>()->signIn(m_gateway->url("/ws/login").toString());
    QVERIFY(m_gateway->waitForRequests(3));
    QTRY_VERIFY(!BaseService::isServiceConnecting());
    // Gives a surplus record time to arrive; without the pause the count of two could pass too
    // early.
    QTest::qWait(50);

    const QList<FakeGateway::Request> saved = m_gateway->requestsTo("/save");
    QCOMPARE(saved.size(), 2);
    QCOMPARE(recorder.count(LogEvent::SAVE_REQUEST_LOG), 1);
    QCOMPARE(recorder.count(LogEvent::SAVE_RESPONSE_LOG), 1);
    // The request's record is sent before the answer's, so position tells them apart; the function
    // names checked next confirm it.
    const QJsonObject request = recordOf(saved.at(0));
    const QJsonObject answer = recordOf(saved.at(1));
    QCOMPARE(request.value("fnctnNm").toString(), QString("read"));
    QCOMPARE(answer.value("fnctnNm").toString(), QString("onResult"));
    QVERIFY(request.value("cntxt").toString().contains(R"("password":"********")"));
    QVERIFY(!request.value("cntxt").toString().contains("secret12"));
    QVERIFY2(answer.value("cntxt").toString().contains(R"("token":"********")"),
             QJsonDocument(answer).toJson().constData());
    // Date and time to the second, with neither fraction nor zone. The fixed width also keeps
    // records of equal content equally long, on which the byte cap test depends.
    const QRegularExpression timestamp("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$");
    for (const QJsonObject& record : {request, answer}) {
        QCOMPARE(record.value("logTyp").toString(), QString("INFO"));
        QCOMPARE(record.value("errLoc").toString(), QString("API"));
        // An information record has no error to report, so code and description hold the fillers
        // "000" and "NA".
        QCOMPARE(record.value("errCd").toString(), QString("000"));
        QCOMPARE(record.value("logDesc").toString(), QString("NA"));
        QCOMPARE(record.value("objNm").toString(), QString("login"));
        QCOMPARE(record.value("version").toString(), QString("1"));
        QCOMPARE(record.value("devKey").toString(), QString("gateway-key"));
        // The value for a record sent at once; queued ones carry "OFFLINE" instead.
        QCOMPARE(record.value("connTyp").toString(), QString("WiFi"));
        QCOMPARE(record.value("mrktCd").toString(), QString("AU"));
        QCOMPARE(record.value("appNm").toString(), QString("Example"));
        QCOMPARE(record.value("deviceId").toString(), QString("device-1"));
        QVERIFY2(timestamp.match(record.value("errTs").toString()).hasMatch(),
                 qPrintable(record.value("errTs").toString()));
    }
    // The save call must not take the place of the last request, or the next error record would
    // describe the logging and not the call that failed.
    QVERIFY(!LogModel::LOG_REQUEST_OBJECT.value("data").toString().contains("logMsg"));
}

// Masking a large answer costs as much as reading it: below "INFO" no record is made, and the
// announced answer is never masked.
void tst_LogModel::answersBelowLevelInfoAreNeverMasked_data()
{
    // "INFO" is left out because there the body is masked in order to build the record.
    QTest::addColumn<QString>("level");
    QTest::newRow("EROR") << "EROR";
    QTest::newRow("WARN") << "WARN";
}

void tst_LogModel::answersBelowLevelInfoAreNeverMasked()
{
    QFETCH(QString, level);
    startContext(true);
    m_sources->level = level;
    LogModel::dispatcher = m_bus.get();
    BusRecorder recorder(*m_bus);
    m_gateway->clearRequests();
    m_context->get<SignInClient>()->signIn(m_gateway->url("/ws/login").toString());
    // Waits for the announcement and not for a request to "/save", since none may come at this
    // level.
    QTRY_COMPARE(recorder.count(LogEvent::SAVE_RESPONSE_LOG), 1);
    QTRY_VERIFY(!BaseService::isServiceConnecting());

    const QVariant body = LogEvent::logData(recorder.last(LogEvent::SAVE_RESPONSE_LOG))
                              .toMap()
                              .value("response")
                              .toMap()
                              .value("target")
                              .toMap()
                              .value("data");
    // The type is checked first because value() returns a default-constructed object when the
    // variant holds something else, and the next check could then pass for the wrong reason.
    QCOMPARE(body.metaType(), QMetaType::fromType<LoggingText>());
    QVERIFY(!body.value<LoggingText>().isMasked());
    QVERIFY(m_gateway->requestsTo("/save").isEmpty());
    // Whoever reads it later still reads it masked.
    QVERIFY(LoggingText::written(body).toString().contains(R"("token":"********")"));
}

// The record is named after the address's last path segment; credentials in its query are
// masked there as in the body, also behind a "/" inside the query, and so are those of an
// answer quoted by the failure's text.
void tst_LogModel::transportErrorSentAtOnce_data()
{
    // url and text are the input; objNm and logged are what the record must hold. In the "slash in
    // the query" row, cutting at the last "/" of the whole address would give "b&token=t9", so the
    // query has to be set apart before the last segment is looked for. The last row also shows
    // that a member such as "newPassword" is masked, not only "password" itself.
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("objNm");
    QTest::addColumn<QString>("logged");
    QTest::newRow("plain") << "https://gw.test/ws/getRepInfo"
                           << "Connection refused"
                           << "getRepInfo"
                           << "Connection refused";
    QTest::newRow("query") << "https://gw.test/ws/getRepInfo?password=pw12&token=t9&lang=en"
                           << "Connection refused"
                           << "getRepInfo?password=********&token=********&lang=en"
                           << "Connection refused";
    QTest::newRow("slash in the query") << "https://gw.test/ws/getRepInfo?back=a/b&token=t9"
                                        << "Connection refused"
                                        << "getRepInfo?back=a/b&token=********"
                                        << "Connection refused";
    QTest::newRow("answer in the text")
        << "https://gw.test/ws/getRepInfo"
        << R"({"auth":{"token":"t9","newPassword":"pw"}})"
        << "getRepInfo"
        << R"({"auth":{"token":"********","newPassword":"********"}})";
}

void tst_LogModel::transportErrorSentAtOnce()
{
    QFETCH(QString, url);
    QFETCH(QString, text);
    QFETCH(QString, objNm);
    QFETCH(QString, logged);
    startContext(true);
    // sendAPIErrorLog() takes no arguments: it reads these two static objects, so they must be
    // filled before the call. The id 1 becomes the code "1", and the text serves as both
    // description and context.
    LogModel::LOG_REQUEST_OBJECT = {{"url", url}, {"data", "{}"}};
    LogModel::LOG_RESPONSE_OBJECT = {{"errorID", 1}, {"text", text}};
    m_gateway->clearRequests();
    m_log->sendAPIErrorLog();
    QVERIFY(m_gateway->waitForRequests(1));
    const QJsonObject record = recordOf(m_gateway->lastRequest());
    QCOMPARE(record.value("logTyp").toString(), QString("EROR"));
    QCOMPARE(record.value("errLoc").toString(), QString("API"));
    QCOMPARE(record.value("errCd").toString(), QString("1"));
    QCOMPARE(record.value("logDesc").toString(), logged);
    QCOMPARE(record.value("cntxt").toString(), logged);
    QCOMPARE(record.value("objNm").toString(), objNm);
    QCOMPARE(record.value("fnctnNm").toString(), QString("onError"));
}

// A representative is named by the account, or by the id typed at sign-in while there is none. A
// customer is named by the saved e-mail address, with custId added, or by "NA" if nothing is
// saved. The last row has an account and a saved customer, yet neither may be used for another
// user type.
void tst_LogModel::userIdentity_data()
{
    QTest::addColumn<int>("userKind");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("profileAcctTyp");
    QTest::addColumn<bool>("customerSaved");
    QTest::addColumn<QVariantMap>("expected");
    QTest::newRow("representative")
        << 1 << "A77"
        << "LDR" << false << QVariantMap{{"userId", "A77"}, {"acctTyp", "LDR"}};
    QTest::newRow("representative before the profile")
        << 1 << ""
        << "" << false << QVariantMap{{"userId", "typed-id"}, {"acctTyp", "REP"}};
    QTest::newRow("customer with a saved record")
        << 0 << ""
        << "" << true
        << QVariantMap{{"userId", "ann@example.com"}, {"custId", "C9"}, {"acctTyp", "CUST"}};
    QTest::newRow("customer without")
        << 0 << ""
        << "" << false << QVariantMap{{"userId", "NA"}, {"acctTyp", "CUST"}};
    QTest::newRow("other user type")
        << 2 << "A77"
        << "LDR" << true << QVariantMap{{"userId", "NA"}, {"acctTyp", "NA"}};
}

void tst_LogModel::userIdentity()
{
    QFETCH(int, userKind);
    QFETCH(QString, account);
    QFETCH(QString, profileAcctTyp);
    QFETCH(bool, customerSaved);
    QFETCH(QVariantMap, expected);
    startContext(true);
    AppConstants::REP_USER_ID_ENTERED = "typed-id";
    m_sources->userKind = userKind;
    m_sources->account = account;
    m_sources->profileAcctTyp = profileAcctTyp;
    m_sources->customerSaved = customerSaved;
    // Set in every row, so the rows that do not expect them prove that the user type and the saved
    // flag decide, not whether the values are filled.
    m_sources->email = "ann@example.com";
    m_sources->customerId = "C9";
    m_gateway->clearRequests();
    // Passes ready-made fields, as a caller with its own error code would; the model adds the
    // identity and must leave "PUSH01" as it is.
    m_log->saveLog({{"logTyp", "EROR"},
                    {"errLoc", "DATA"},
                    {"errCd", "PUSH01"},
                    {"logDesc", "missing"},
                    {"objNm", "PushContoller"},
                    {"fnctnNm", "handle"},
                    {"cntxt", "{}"}});
    QVERIFY(m_gateway->waitForRequests(1));
    const QJsonObject record = recordOf(m_gateway->lastRequest());
    QVariantMap identity;
    for (const char* member : {"userId", "custId", "acctTyp"}) {
        // Copies only members that are present: an empty custId in the record would add a key and
        // fail the comparison, so it has to be absent where no customer applies.
        if (record.contains(member))
            identity[member] = record.value(member).toString();
    }
    QCOMPARE(identity, expected);
    QCOMPARE(record.value("errCd").toString(), QString("PUSH01"));
}

// The first four calls need a last request and init() has cleared it. An app warning does not need
// one, so the settings are switched off before the last call to show that they are required too.
void tst_LogModel::nothingWithoutALastRequestOrSettings()
{
    startContext(true);
    m_gateway->clearRequests();
    m_log->sendAPIErrorLog();
    m_log->sendDataLog(fault("unusable"));
    m_log->setLogContent();
    m_log->setLogContent(fault("unusable"), true);
    m_sources->settingsLoaded = false;
    m_log->sendAppLog(fault("warning"));
    // That nothing arrives cannot be polled for, so the test waits a fixed time before it counts.
    QTest::qWait(100);
    QCOMPARE(m_gateway->requestCount("/save"), 0);
    QVERIFY(LogModel::getLogContent().isEmpty());
}

void tst_LogModel::customerFilterHoldsBackOnlyImmediateRecords()
{
    startContext(true);
    // Only representatives are to be logged, while the user is a customer: the immediate record is
    // held back.
    m_sources->userType = "REP";
    m_sources->userKind = 0;
    LogModel::LOG_REQUEST_OBJECT = {{"url", "https://gw.test/ws/CustProfile"}, {"data", "{}"}};
    LogModel::LOG_RESPONSE_OBJECT = {{"errorID", 99}, {"text", "Unknown"}};
    m_gateway->clearRequests();
    m_log->sendAPIErrorLog();
    QTest::qWait(100);
    QCOMPARE(m_gateway->requestCount("/save"), 0);

    // The same failure is accepted by the queue despite the filter and is sent by the drain. It is
    // marked "OFFLINE" although the network is up, so the mark belongs to the route taken and not
    // to the connection.
    m_log->setLogContent();
    QCOMPARE(LogModel::getLogContent().size(), 1);
    m_log->doLogContentSync();
    QVERIFY(m_gateway->waitForRequests(1));
    QTRY_VERIFY(m_log->isAllLogContentSave);
    QCOMPARE(recordOf(m_gateway->lastRequest()).value("connTyp").toString(), QString("OFFLINE"));
}

void tst_LogModel::offlineRecordsAreSentInOrderAfterARestart()
{
    startContext(false);
    queueThree();
    const QVariantList queued = LogModel::getLogContent();
    QCOMPARE(queued.size(), 3);
    const QVariantMap transport = queued.first().toMap();
    QCOMPARE(transport.value("connTyp").toString(), QString("OFFLINE"));
    QCOMPARE(transport.value("errCd").toString(), QString("000"));
    QCOMPARE(transport.value("logDesc").toString(), QString("Network failure"));
    QCOMPARE(transport.value("objNm").toString(), QString("getRepInfo"));
    // The context is the body of the last answer, not anything passed in with the fault.
    QCOMPARE(queued.at(1).toMap().value("cntxt").toString(), QString("<html>oops</html>"));
    QCOMPARE(queued.at(2).toMap().value("logTyp").toString(), QString("WARN"));
    QCOMPARE(m_gateway->requestCount("/save"), 0);

    // Drops the values held in memory, so the second start can only find the records in storage.
    PersistenceModel::unload();
    startContext(true);
    QTRY_COMPARE(m_gateway->requestCount("/save"), 3);
    QCOMPARE(drainedDescriptions(), QStringList({"Network failure", "unusable", "warning"}));
    QTRY_VERIFY(m_log->isAllLogContentSave);
    // The drain sends a record exactly as it was queued, with its original time and connection
    // type, and does not rebuild it on sending.
    QCOMPARE(recordOf(m_gateway->requestsTo("/save").first()).toVariantMap(), transport);
    // Unloaded again so that the value read is the stored one, which proves that the emptied queue
    // was written back.
    PersistenceModel::unload();
    QCOMPARE(PersistenceModel::getValue(LogModel::LOG_CONTENT), QVariant(QString("")));
}

void tst_LogModel::transportFailureDuringTheDrainKeepsTheRest()
{
    int answered = 0;
    m_gateway->handle("/save", [&answered](const FakeGateway::Request&) {
        FakeGateway::Response response = FakeGateway::Response::json(R"({"logMsgResp":{}})");
        // Only the second answer breaks off in the middle. "Network failure" is confirmed and
        // leaves the queue; "unusable" is cut short, so it stays at the front, and the drain stops
        // before "warning".
        response.closeMidBody = ++answered == 2;
        return response;
    });
    startContext(false);
    queueThree();
    startContext(true);
    QTRY_COMPARE(m_gateway->requestCount("/save"), 2);
    QTRY_VERIFY(!m_log->isLogContentSyning());
    QCOMPARE(LogModel::getLogContent().size(), 2);
    QCOMPARE(LogModel::getLogContent().first().toMap().value("logDesc").toString(),
             QString("unusable"));
    QVERIFY(!m_log->isAllLogContentSave);

    // A network change starts a new drain at the record that failed. The gateway therefore sees
    // "unusable" twice, four requests in all: a record is removed only after a complete answer, so
    // repeating one is accepted and losing one is not.
    m_notifier->notify();
    QTRY_COMPARE(m_gateway->requestCount("/save"), 4);
    QCOMPARE(drainedDescriptions(),
             QStringList({"Network failure", "unusable", "unusable", "warning"}));
    QTRY_VERIFY(m_log->isAllLogContentSave);
    QVERIFY(LogModel::getLogContent().isEmpty());
}

void tst_LogModel::recordsQueuedDuringADrainAreSentOnce()
{
    FakeGateway::Response slow = FakeGateway::Response::json(R"({"logMsgResp":{}})");
    // Keeps the first record under way long enough for the steps below to happen during the drain.
    slow.delayMs = 150;
    m_gateway->serve("/save", slow);
    startContext(false);
    m_log->setLogContent(fault("first"));
    m_log->setLogContent(fault("second"));
    startContext(true);
    QVERIFY(m_gateway->waitForRequests(1));
    QVERIFY(m_log->isLogContentSyning());
    // Joins the queue behind "second" while the drain is running and must be picked up by that
    // same drain.
    m_log->setLogContent(fault("queued meanwhile"));
    // Both signals would normally start a drain. With one already running they must not start
    // another, or the remaining records would be sent twice.
    m_bus->raise(NetworkEvent::NETWORK_CONNECTION_STATUS);
    m_notifier->notify();

    QTRY_VERIFY(m_log->isAllLogContentSave);
    QCOMPARE(drainedDescriptions(), QStringList({"first", "second", "queued meanwhile"}));
    QVERIFY(LogModel::getLogContent().isEmpty());
}

void tst_LogModel::noSaveAddressLeavesTheQueue()
{
    startContext(false);
    m_log->setLogContent(fault("kept"));
    startContext(true, false);
    // Asked for explicitly as well, so the result does not depend on whether the start has already
    // tried. Without an address the drain must not begin, or the syncing flag would stay set and
    // block later attempts.
    m_log->doLogContentSync();
    QTest::qWait(100);
    QCOMPARE(m_gateway->requestCount("/save"), 0);
    QVERIFY(!m_log->isLogContentSyning());
    QCOMPARE(LogModel::getLogContent().size(), 1);

    // The address is looked up on each attempt, so supplying it later is enough and no restart is
    // needed.
    m_sources->saveUrl = m_gateway->url("/save").toString();
    m_log->doLogContentSync();
    QTRY_VERIFY(m_log->isAllLogContentSave);
    QCOMPARE(drainedDescriptions(), QStringList({"kept"}));
}

// Both limits share one test body; byBytes selects whether the cap is a number of entries or a
// size.
void tst_LogModel::fullQueueDropsTheOldest_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("byBytes");
    QTest::newRow("one entry past the cap") << "remoteLogQueueMaxEntries" << false;
    QTest::newRow("one byte past the cap") << "remoteLogQueueMaxBytes" << true;
}

void tst_LogModel::fullQueueDropsTheOldest()
{
    QFETCH(QString, setting);
    QFETCH(bool, byBytes);
    startContext(false);
    // The notice about dropped records goes to log.txt only while this switch is on. It is static,
    // so it is turned off again at the end.
    Utils::enableLog = true;
    queueThree();
    const QVariantList three = LogModel::getLogContent();
    qint64 bytes = 0;
    // Measured as compact JSON, the form in which the byte cap has to count for this test to hold.
    for (const QVariant& record : three.mid(1))
        bytes += QJsonDocument::fromVariant(record).toJson(QJsonDocument::Compact).size();
    // The cap holds the last two records exactly; a third record is one past it.
    Settings::setOverride(setting, byBytes ? QVariant(bytes) : QVariant(2));
    // Puts back the first two records and queues the third anew under the cap. By entries that
    // makes 3 against 2. By bytes, with sizes a, b and c, it makes a+b+c against b+c. Dropping the
    // oldest fits exactly in both cases, so a limit that excluded equality would drop one more.
    PersistenceModel::setValue(LogModel::LOG_CONTENT, three.mid(0, 2));
    m_log->setLogContent(fault("warning"));

    const QVariantList kept = LogModel::getLogContent();
    QCOMPARE(kept.size(), 2);
    QCOMPARE(kept.first().toMap().value("logDesc").toString(), QString("unusable"));
    QCOMPARE(kept.last().toMap().value("logDesc").toString(), QString("warning"));
    QFile log(m_storage->filePath("log.txt"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll().count("Remote log queue full: the 1 oldest records were dropped"), 1);
    Utils::enableLog = false;
}

// Gives the tests a core application, whose event loop the network calls and waits need, without
// any GUI. The moc output is included below because the Q_OBJECT classes are defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(tst_LogModel)
#include "tst_LogModel.moc"
