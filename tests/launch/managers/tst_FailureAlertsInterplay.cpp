#include "configuration/events/LaunchModelEvent.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/ServiceURLModel.h"
#include "core/events/AppErrorEvent.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/NetworkManager.h"
#include "core/model/LogModel.h"
#include "core/time/Clock.h"
#include "forms/events/AddressCSVEvent.h"
#include "forms/events/PhoneCSVEvent.h"
#include "forms/utils/GzipText.h"
#include "launch/events/SyncModelEvent.h"
#include "launch/LaunchHarness.h"
#include "launch/managers/SyncManager.h"
#include "launch/model/SyncModel.h"
#include "shell/controllers/ApplicationController.h"
#include "shell/controllers/ErrorAlerts.h"
#include "shell/controllers/FeatureEventKeys.h"
#include "shell/controllers/ScreenLock.h"
#include "shell/events/ViewEvent.h"
#include "support/SettingsEdit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>

namespace {
const QString SETTINGS = QStringLiteral("/config/v2/getAppConfig");
const QString LOOKUPS = QStringLiteral("/config/v2/codelookup");
const QString LOG_SERVICE = QStringLiteral("/config/v2/save");

// Where the failure happens.
enum class Situation { NoSync, Sync, LoadChain, Activation };

// The packaged market settings with the reference data switched on or off.
QByteArray marketSettings(bool referenceData)
{
    QJsonObject answer =
        QJsonDocument::fromJson(
            LaunchHarness::packaged(QStringLiteral("assets/json/getAppConfig.json")))
            .object();
    QJsonObject resp = answer.value(QStringLiteral("getAppConfigResp")).toObject();
    QJsonObject settings = resp.value(QStringLiteral("appConfig")).toObject();
    const QString on = referenceData ? QStringLiteral("1") : QStringLiteral("0");
    settings.insert(QStringLiteral("useProvidedPhoneData"), on);
    settings.insert(QStringLiteral("useProvidedAddressData"), on);
    settings.insert(QStringLiteral("addressDataFileLastUpdate"), QStringLiteral("2026-02-01"));
    resp.insert(QStringLiteral("appConfig"), settings);
    answer.insert(QStringLiteral("getAppConfigResp"), resp);
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

FakeGateway::Response cutOff(const QByteArray& body)
{
    FakeGateway::Response response = FakeGateway::Response::json(body);
    response.closeMidBody = true;
    return response;
}
} // namespace

Q_DECLARE_METATYPE(Situation)

// The error alerts as the user meets them, with the whole bean list on the fake gateway: the
// failing models, the application controller's error routine, the sync manager, the start-up
// load chain and the activation path together. Whatever runs when a call fails, the user sees
// one alert, with the text and code of that failure, and the error routine's analytics and
// remote-log records are made once.
class tst_FailureAlertsInterplay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void oneAlertPerFailure_data();
    void oneAlertPerFailure();
    void referenceFilesNeverReachTheLog();

private:
    void goLive(bool referenceData = false);
    void setUpCustomer();
    void startIn(Situation situation);
    QString text(const QString& key) const;
    QStringList trackedErrors() const;
    QList<QVariantMap> logRecords() const;

    std::unique_ptr<LaunchHarness> m_harness;
    QStringList m_alerts;
    LaunchPresentationModel* m_launch = nullptr;
};

void tst_FailureAlertsInterplay::init()
{
    m_harness = std::make_unique<LaunchHarness>();
    m_harness->firstStart();
    m_alerts.clear();
    connect(AlertManager::instance(), &AlertManager::alertShown, this, [this](QObject* alert) {
        if (auto* popup = qobject_cast<AlertPopup*>(alert))
            m_alerts << popup->message();
    });
}

void tst_FailureAlertsInterplay::cleanup()
{
    disconnect(AlertManager::instance(), nullptr, this, nullptr);
    m_launch = nullptr;
    m_harness.reset();
}

// Every address of the service URL list on the fake gateway, each endpoint answering with its
// packaged answer; the device then runs as in the field.
void tst_FailureAlertsInterplay::goLive(bool referenceData)
{
    FakeGateway& gateway = m_harness->gateway;
    const QString base = gateway.url(QStringLiteral("/")).toString().chopped(1);
    QString list =
        QString::fromUtf8(LaunchHarness::packaged(QStringLiteral("assets/xml/serviceURL.xml")));
    list.replace(QRegularExpression(QStringLiteral("https://[a-z0-9]+\\.bexa-mobile\\.example")),
                 base);
    const QList<QPair<QString, QString>> moved{
        {QStringLiteral("assets/xml/qvsConfig.xml"), QStringLiteral("/qvsConfig.xml")},
        {QStringLiteral("assets/json/getMarketList.json"), QStringLiteral("/markets")},
        {QStringLiteral("assets/csv/"), QStringLiteral("/csv/")},
        {QStringLiteral("assets/images/splash/"), QStringLiteral("/splash")}};
    for (const auto& [packagedPath, path] : moved)
        list.replace(packagedPath, base + path);
    gateway.serve(QStringLiteral("/serviceURL.xml"),
                  FakeGateway::Response::text(list.toUtf8(), 200, "text/xml"));
    gateway.serve(
        QStringLiteral("/qvsConfig.xml"),
        FakeGateway::Response::text(
            LaunchHarness::packaged(QStringLiteral("assets/xml/qvsConfig.xml")), 200, "text/xml"));
    gateway.serve(QStringLiteral("/markets"),
                  FakeGateway::Response::json(
                      LaunchHarness::packaged(QStringLiteral("assets/json/getMarketsList.json"))));
    for (const char* id : {"getMarketTranslations", "codelookup"})
        gateway.serve(QStringLiteral("/config/v2/") + id,
                      FakeGateway::Response::json(LaunchHarness::packaged(
                          QStringLiteral("assets/json/%1.json").arg(QLatin1String(id)))));
    gateway.serve(SETTINGS, FakeGateway::Response::json(marketSettings(referenceData)));
    gateway.serve(LOG_SERVICE, FakeGateway::Response::json(R"({"saveResp":{"success":true}})"));
    for (const QString file :
         {QStringLiteral("phoneData_UK_en.gz"), QStringLiteral("addrData_UK_en.gz")})
        gateway.serveFile(QStringLiteral("/csv/") + file,
                          QStringLiteral(BEXA_SOURCE_DIR "/assets/csv/") + file);

    SettingsEdit settings(*m_harness->config);
    settings->serviceMode = AppConfigModel::SERVICE_MODE_LIVE;
    settings->serviceURL = base + QStringLiteral("/serviceURL.xml");
    settings.apply();
    m_harness->config->loadServiceXML();
    QVERIFY(m_harness->waitFor(
        [&] { return m_harness->recorder->count(LaunchModelEvent::MARKET_LIST_LOADED) == 2; }));
    gateway.clearRequests();
    m_harness->recorder->clear();
}

// A customer without a representative who has set the app up for UK in English and last synced
// two days ago: the service map of the market is built, as the first step of a sync builds it.
void tst_FailureAlertsInterplay::setUpCustomer()
{
    UserVO& user = m_harness->config->userVO();
    user.marketCode = QStringLiteral("UK");
    user.langCode = QStringLiteral("en");
    user.isSetupDone = 1;
    user.isRep = 0;
    user.hasRep = 0;
    user.lastSync = Clock::current().now().addDays(-2);
    ServiceURLModel* services = m_harness->context->get<ServiceURLModel>();
    services->resetModel();
    services->initServiceXML();
}

void tst_FailureAlertsInterplay::startIn(Situation situation)
{
    switch (situation) {
    case Situation::NoSync:
        return;
    case Situation::Sync:
        m_harness->context->get<SyncManager>()->startSync();
        return;
    case Situation::LoadChain:
        m_launch = m_harness->createLaunchModel();
        m_launch->open({});
        m_launch->chooseCountry(m_harness->marketIndex(QStringLiteral("UK")));
        QVERIFY(m_launch->continueEnabled());
        m_launch->continuePressed();
        return;
    case Situation::Activation: {
        auto* controller = m_harness->context->get<ApplicationController>();
        controller->part<ScreenLock>().addLockListeners();
        // A failing step can end the sync between two looks, so the start is what is waited on
        // (or a sync already running when the app comes back).
        SyncModel* sync = m_harness->context->get<SyncModel>();
        bool started = sync->syncing() == 1;
        const QMetaObject::Connection watch =
            QObject::connect(sync, &SyncModel::isSyncingChanged, this,
                             [sync, &started] { started = started || sync->syncing() == 1; });
        const auto unwatch = qScopeGuard([watch] { QObject::disconnect(watch); });
        // Coming back checks for a sync only online and with no busy overlay up.
        const NetworkManager* network = m_harness->context->get<NetworkManager>();
        QVERIFY(m_harness->waitFor(
            [network] { return network->hasNetworkConnection() && !LoadingManager::isOpen(); }));
        m_harness->app->deactivate();
        m_harness->app->activate();
        QVERIFY(m_harness->waitFor([&started] { return started; }));
        return;
    }
    }
}

QString tst_FailureAlertsInterplay::text(const QString& key) const
{
    return m_harness->context->get<LanguageModel>()->languageResourceVO().text(key);
}

// The error records for analytics, as the error routine hands them on: the bus record of the
// tracker, or else the tracker's own records.
QStringList tst_FailureAlertsInterplay::trackedErrors() const
{
    QList<QVariantMap> records;
    for (const Event& event : m_harness->recorder->events(FeatureEventKeys::TRACK_ERROR))
        records << event.dataMap();
    if (records.isEmpty()) {
        for (const FakeTracker::Record& record : m_harness->tracker->records) {
            if (record.action == ErrorAlerts::TRACK_ERROR)
                records << QVariantMap{{QStringLiteral("view"), record.view},
                                       {QStringLiteral("data"), record.data}};
        }
    }
    QStringList codes;
    for (const QVariantMap& record : std::as_const(records)) {
        const QVariantMap data = record.value(QStringLiteral("data")).toMap();
        if (record.value(QStringLiteral("view")).toString() == ErrorAlerts::ERROR_VIEW &&
            data.value(QStringLiteral("errorURL")).toString() == ErrorAlerts::ERROR_URL)
            codes << data.value(QStringLiteral("errorCode")).toString();
        else
            codes << QStringLiteral("unexpected record");
    }
    return codes;
}

// The records the log service received, as sent.
QList<QVariantMap> tst_FailureAlertsInterplay::logRecords() const
{
    QList<QVariantMap> records;
    for (const FakeGateway::Request& request : m_harness->gateway.requestsTo(LOG_SERVICE))
        records
            << request.json().object().value(QStringLiteral("logMsg")).toObject().toVariantMap();
    return records;
}

void tst_FailureAlertsInterplay::oneAlertPerFailure_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<QString>("failingPath");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("alertKey");
    QTest::addColumn<QString>("alertSuffix");
    QTest::addColumn<QString>("titleKey");
    QTest::addColumn<QString>("trackedCode");
    QTest::addColumn<QString>("logRecord");

    // A cut-off answer is a transport failure: "{A" + the call's code + "}", a record of the
    // failed request (location and the request's last address segment). An unreadable code look-up
    // answer is a result error with Retry under the same code, a record of the answer (location and
    // the reporting model). The server's own message of a "not found" answer is shown as it is,
    // with no code and no records; so is the upgrade-required alert of a service list without this
    // version.
    const auto add = [](const QString& name, Situation situation, const QString& failingPath,
                        const QString& failure, const QString& alertKey, const QString& alertSuffix,
                        const QString& titleKey, const QString& trackedCode,
                        const QString& logRecord) {
        QTest::newRow(qPrintable(name)) << situation << failingPath << failure << alertKey
                                        << alertSuffix << titleKey << trackedCode << logRecord;
    };
    const QString unexpected = QStringLiteral("error_unexpected");
    const QString title = QStringLiteral("global_title_error");
    const QString api = LogModel::ERROR_LOC_API;
    const QString data = LogModel::ERROR_LOC_DATA;
    const QString none;
    const QList<QPair<QString, Situation>> situations{{"no sync", Situation::NoSync},
                                                      {"during a sync", Situation::Sync},
                                                      {"during activation", Situation::Activation}};
    for (const auto& [name, situation] : situations) {
        add(name + ": market settings cut off", situation, SETTINGS, "cut", unexpected, "{A003}",
            title, "A003", api + " getAppConfig");
        add(name + ": code look-ups cut off", situation, LOOKUPS, "cut", unexpected, "{A006}",
            title, "A006", api + " codelookup");
        add(name + ": market settings unreadable", situation, SETTINGS, "unreadable", unexpected,
            "{A003}", title, "C001", data + " AppConfigModel");
        add(name + ": code look-ups unreadable", situation, LOOKUPS, "unreadable", unexpected,
            "{A006}", title, "A006", data + " CodeLookupConfigModel");
        add(name + ": the server's message", situation, none, "notFound", none, none, title, none,
            none);
        if (situation != Situation::NoSync)
            add(name + ": service list without this version", situation, none, "version",
                "error_app_upgrade_required", none, "error_app_upgrade_hdr", none, none);
    }
    // The start-up load chain's own failures that the controller alerts.
    add("load chain: code look-ups cut off", Situation::LoadChain, LOOKUPS, "cut", unexpected,
        "{A006}", title, "A006", api + " codelookup");
    add("load chain: code look-ups unreadable", Situation::LoadChain, LOOKUPS, "unreadable",
        unexpected, "{A006}", title, "A006", data + " CodeLookupConfigModel");
}

void tst_FailureAlertsInterplay::oneAlertPerFailure()
{
    QFETCH(Situation, situation);
    QFETCH(QString, failingPath);
    QFETCH(QString, failure);
    QFETCH(QString, alertKey);
    QFETCH(QString, alertSuffix);
    QFETCH(QString, titleKey);
    QFETCH(QString, trackedCode);
    QFETCH(QString, logRecord);
    goLive();
    if (situation != Situation::LoadChain)
        setUpCustomer();
    const QByteArray answer = LaunchHarness::packaged(
        failingPath == SETTINGS ? QStringLiteral("assets/json/getAppConfig.json")
                                : QStringLiteral("assets/json/codelookup.json"));
    if (failure == QLatin1String("cut"))
        m_harness->gateway.serve(failingPath, cutOff(answer));
    if (failure == QLatin1String("unreadable"))
        m_harness->gateway.serve(failingPath, FakeGateway::Response::json("{ not json"));
    if (failure == QLatin1String("version"))
        m_harness->config->setSetting(&AppConfigVO::serviceURLVersion, QStringLiteral("0.0.1"));
    BusRecorder& recorder = *m_harness->recorder;

    startIn(situation);
    if (QTest::currentTestFailed())
        return;
    if (situation == Situation::NoSync && failingPath == SETTINGS)
        m_harness->config->loadConfig();
    if (situation == Situation::NoSync && failingPath == LOOKUPS)
        m_harness->context->get<CodeLookupConfigModel>()->loadCodeConfigXML();
    const QString serverMessage = QStringLiteral("Your account is on hold.");
    if (failure == QLatin1String("notFound"))
        m_harness->bus.raise(AppErrorEvent::DATA_NOT_FOUND,
                             QVariantMap{{QStringLiteral("errCd"), QStringLiteral("99999")},
                                         {QStringLiteral("message"), serverMessage}});
    QVERIFY(m_harness->waitFor([&] {
        return recorder.contains(AppErrorEvent::NETWORK_FAILURE) ||
               recorder.contains(AppErrorEvent::ON_RESULT_ERROR) ||
               recorder.contains(AppErrorEvent::DATA_NOT_FOUND) ||
               recorder.contains(AppErrorEvent::APP_NOT_SUPPORTED);
    }));
    m_harness->time.advance(ErrorAlerts::ERROR_DELAY_MS);
    // A second alert would come a delay later; every request sent by then has its answer.
    m_harness->time.advance(ErrorAlerts::ERROR_DELAY_MS);
    QVERIFY(m_harness->waitFor([] { return !BaseService::isServiceConnecting(); }));

    // The alert sets its message off from the title by a line break.
    const QString expected =
        u'\n' + (alertKey.isEmpty() ? serverMessage : text(alertKey) + alertSuffix);
    QCOMPARE(m_alerts, QStringList{expected});
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->title(), text(titleKey));
    QCOMPARE(trackedErrors(), trackedCode.isEmpty() ? QStringList() : QStringList{trackedCode});
    QStringList locations;
    for (const QVariantMap& record : logRecords())
        locations << record.value(QStringLiteral("errLoc")).toString() + u' ' +
                         record.value(QStringLiteral("objNm")).toString();
    QCOMPARE(locations, logRecord.isEmpty() ? QStringList() : QStringList{logRecord});

    // No sync stays behind the alert, and the overlay is gone.
    SyncManager* manager = m_harness->context->get<SyncManager>();
    QCOMPARE(manager->state(), SyncManager::State::Idle);
    QCOMPARE(m_harness->context->get<SyncModel>()->syncing(), 0);
    QVERIFY(!LoadingManager::isSyncingRunning());
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(!recorder.contains(SyncModelEvent::START_APP_AFTER_SYNC));
}

// At report level INFO every request and answer goes to the log service, but the reference
// files come by their models' own request: no record holds the phone or the address file.
void tst_FailureAlertsInterplay::referenceFilesNeverReachTheLog()
{
    QString gatewayConfiguration =
        QString::fromUtf8(LaunchHarness::packaged(QStringLiteral("assets/xml/qvsConfig.xml")));
    gatewayConfiguration.replace(QStringLiteral("<reportLevel>EROR</reportLevel>"),
                                 QStringLiteral("<reportLevel>INFO</reportLevel>"));
    goLive(true);
    m_harness->gateway.serve(
        QStringLiteral("/qvsConfig.xml"),
        FakeGateway::Response::text(gatewayConfiguration.toUtf8(), 200, "text/xml"));
    setUpCustomer();
    m_harness->config->setSetting(&AppConfigVO::logReportLevel, QStringLiteral("INFO"));
    BusRecorder& recorder = *m_harness->recorder;

    m_harness->context->get<SyncManager>()->startSync();
    // The phone data are the last data step; the finish follows 100 ms later.
    QVERIFY(m_harness->waitFor(
        [&] { return recorder.contains(PhoneCSVEvent::PHONE_CSV_DATA_LOADED); }));
    m_harness->time.advance(SyncManager::FINISH_DELAY_MS);
    QVERIFY(recorder.contains(SyncModelEvent::START_APP_AFTER_SYNC));
    QVERIFY(m_alerts.isEmpty());
    QCOMPARE(m_harness->config->settings()->logReportLevel, QStringLiteral("INFO"));
    QVERIFY(recorder.contains(PhoneCSVEvent::PHONE_CSV_DATA_LOADED));
    QVERIFY(recorder.contains(AddressCSVEvent::ADDRESS_CSV_DATA_LOADED));
    QCOMPARE(m_harness->gateway.requestCount(QStringLiteral("/csv/phoneData_UK_en.gz")), 1);
    QCOMPARE(m_harness->gateway.requestCount(QStringLiteral("/csv/addrData_UK_en.gz")), 1);

    QVERIFY(m_harness->waitFor([] { return !BaseService::isServiceConnecting(); }));
    QVERIFY(m_harness->gateway.requestCount(LOG_SERVICE) >= 4);
    // A data line of each file, as it would stand in a record of its answer.
    QByteArrayList lines;
    for (const char* file : {"phoneData_UK_en.gz", "addrData_UK_en.gz"}) {
        QByteArray plain;
        QVERIFY(GzipText::maybeInflate(
            LaunchHarness::packaged(QStringLiteral("assets/csv/") + file), &plain, 1 << 26));
        lines << plain.split('\n').value(1).trimmed();
        QVERIFY(lines.last().size() > 4);
    }

    int answers = 0;
    for (const FakeGateway::Request& request : m_harness->gateway.requestsTo(LOG_SERVICE)) {
        const QVariantMap record =
            request.json().object().value(QStringLiteral("logMsg")).toObject().toVariantMap();
        if (record.value(QStringLiteral("fnctnNm")).toString() == QLatin1String("onResult"))
            ++answers;
        QVERIFY(!record.value(QStringLiteral("objNm")).toString().endsWith(u".gz"));
        for (const QByteArray& line : std::as_const(lines))
            QVERIFY2(!request.body.contains(line), request.body.left(200).constData());
    }
    // The other answers of the sync are recorded.
    QVERIFY(answers >= 3);
}

QTEST_MAIN(tst_FailureAlertsInterplay)
#include "tst_FailureAlertsInterplay.moc"
