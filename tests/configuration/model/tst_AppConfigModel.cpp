/*
 * Runs AppConfigModel and ServiceURLModel through the start of the app: the settings file names
 * the service list, the list's node for the configured version gives addresses, and the user's
 * market selects the mappings that become the service map. The beans work on databases in
 * temporary app storage, with a local fake gateway and a temporary assets folder as their sources.
 * A recorder on the bus collects the events that end a load. Most tests first build the map
 * through the helpers, then check resolved addresses, failures and their Retry, restored rows or
 * change notices.
 */
#include "configuration/events/LaunchModelEvent.h"
#include "configuration/events/ServiceURLModelEvent.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/ServiceURLModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "configuration/model/vo/ServiceVO.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/records/Records.h"
#include "core/service/HttpCall.h"
#include "core/utils/Utils.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/TempAppStorage.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <limits>
#include <memory>

// One write through the model's setters; what it reads back is the written field.
struct SettingWrite {
    std::function<void(AppConfigModel&)> write;
    // Gives text whatever the field's type is, so one readBack column serves strings, numbers,
    // lists and the ordering block.
    std::function<QString(const AppConfigVO&)> read;
};
// Lets the struct be a column of test data. The macro specializes a Qt template, so it has to
// stand at global scope and before the first use in addColumn() or QFETCH.
Q_DECLARE_METATYPE(SettingWrite)

namespace {
class FakeSyncState : public Bean, public ISyncState {
    Q_OBJECT
public:
    // Set by transportFailures() to tell a failure during a sync from one at the start of the app.
    bool syncing = false;
    bool isSyncing() const override { return syncing; }
};

// The values of the settings file that tests vary. The defaults describe a live start, and the
// version has to be one the test's service list has a node for.
struct FileSettings {
    QString serviceMode = "LIVE";
    QString appType = "GLOBAL";
    QString version = "2.1.10";
};

// A file that can't be opened gives an empty array, the same as an empty file, so callers see the
// difference through their own checks.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the folders on the way. The file is closed by the end of the function, so a load started
// afterwards reads it whole. A failing QVERIFY returns from this helper but not from its caller.
void writeFile(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}
} // namespace

class tst_AppConfigModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void firstStartLoadsTheListAndBuildsTheMap();
    void laterStartReadsOnlyTheSettingsFile();
    void demonstrationModeRunsTheChainFromThePackage();
    void resolution_data();
    void resolution();
    void unsupportedLists_data();
    void unsupportedLists();
    void marketWithoutMappingKeepsTheStoredMap();
    void serviceListPastItsOwnLimit_data();
    void serviceListPastItsOwnLimit();
    void transportFailures_data();
    void transportFailures();
    void answerThatNeverEndsIsTheStepsTimeOut_data();
    void answerThatNeverEndsIsTheStepsTimeOut();
    void lateAnswerIsReadAsTheLoadItAnswers();
    void unreadableMarketSettingsChangeNothing_data();
    void unreadableMarketSettingsChangeNothing();
    void restoredSettingsPushTheirValues_data();
    void restoredSettingsPushTheirValues();
    void copyConfigPropertiesTakesKnownKeys();
    void settingsChangesNotify();
    void fieldWritesNotify_data();
    void fieldWritesNotify();

private:
    void startContext();
    void writeConfiguration(const FileSettings& settings);
    // Without a path this is the bare address with no slash at its end, so a path beginning with a
    // slash can be appended to it, as the settings file and resolution() do.
    QString gateway(const QString& path = {}) const { return m_gateway->url(path).toString(); }
    void serveList();
    void loadSettingsFile();
    void buildMapFor(const QString& market);
    int serviceRows();

    // Built from top to bottom in init() and released from bottom to top in cleanup(): the context
    // and the recorder use the bus, and the beans use the storage, the assets and the gateway.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<QTemporaryDir> m_assets;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    // These four belong to m_context and are replaced at each startContext(). A pointer copied
    // from them before a restart is no longer valid after it.
    AppConfigModel* m_config = nullptr;
    ServiceURLModel* m_services = nullptr;
    LocalDataModel* m_local = nullptr;
    FakeSyncState* m_sync = nullptr;
};

// The gateway has to run before writeConfiguration(), because its address goes into the file. The
// assets variable is set before the first bean exists, and the recorder listens before the context
// starts, so it also hears events raised during the start.
void tst_AppConfigModel::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_assets = std::make_unique<QTemporaryDir>();
    qputenv("BEXA_ASSETS_DIR", m_assets->path().toUtf8());
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    writeConfiguration({});
    startContext();
}

void tst_AppConfigModel::cleanup()
{
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
    m_gateway.reset();
    // The variable belongs to the whole process, so it is removed along with the folder it names.
    qunsetenv("BEXA_ASSETS_DIR");
    m_assets.reset();
    m_storage.reset();
}

// The beans of a start of the app, on the databases of this test's app storage.
void tst_AppConfigModel::startContext()
{
    // Reset on its own line: assigning straight away would build the new context while the old one
    // still exists, with two sets of beans on the same databases.
    m_context.reset();
    m_context = std::make_unique<Context>(*m_bus);
    auto* encrypted = m_context->add<EncryptedLocalDataModel>("encryptLocalModel");
    m_local = m_context->add<LocalDataModel>("localModel");
    m_sync = m_context->add<FakeSyncState>("syncModel");
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_services = m_context->add<ServiceURLModel>("serviceURLModel");
    m_context->start();
    // The databases are connected here, after the context has started; reads and writes of stored
    // rows come after this point.
    QVERIFY(encrypted->connect());
    QVERIFY(m_local->connect());
}

// Replaces the file init() wrote, so a test that needs other values calls it before its first
// load.
void tst_AppConfigModel::writeConfiguration(const FileSettings& settings)
{
    // The service address is padded with spaces on purpose:
    // firstStartLoadsTheListAndBuildsTheMap() expects it back without them.
    QByteArray file = R"(<config id="xml_config"><settings>
        <device_type>n</device_type>
        <service_mode>@MODE@</service_mode>
        <app_type>@TYPE@</app_type>
        <show_live_market>y</show_live_market>
        <service_url> @GATEWAY@/serviceURL.xml </service_url>
        <service_url_version>@VERSION@</service_url_version>
        <qvs_config_version>2.1.4</qvs_config_version>
        <andriod_app_url>https://store.test/android</andriod_app_url>
        <lock_time_interval>10</lock_time_interval>
        <qvs_device_key>gateway-key</qvs_device_key>
        <config_device_key>config-key</config_device_key>
        <app_identifier>PREFIX1234</app_identifier>
        <brazil_zant_secret_key>secret08</brazil_zant_secret_key>
        </settings><services/></config>)";
    // replace() changes the array in place and returns a reference to it, so the chain fills all
    // four marks in the same array.
    file.replace("@MODE@", settings.serviceMode.toUtf8())
        .replace("@TYPE@", settings.appType.toUtf8())
        .replace("@VERSION@", settings.version.toUtf8())
        .replace("@GATEWAY@", gateway().toUtf8());
    writeFile(m_assets->filePath("xml/configuration.xml"), file);
}

// Puts the same list in both places it can be read from, the gateway for live mode and the assets
// folder for demonstration mode, so a test can switch the mode without other data.
void tst_AppConfigModel::serveList()
{
    QByteArray list = readFile(BEXA_TEST_DATA_DIR "/serviceList.xml");
    list.replace("@GATEWAY@", gateway().toUtf8());
    m_gateway->serve("/serviceURL.xml", FakeGateway::Response::text(list, 200, "text/xml"));
    writeFile(m_assets->filePath("xml/serviceURL.xml"), list);
}

// A set-up device's read of the settings file: no list load follows.
void tst_AppConfigModel::loadSettingsFile()
{
    // Has to come before the load. On a device that is not set up, loadXMLConfig() goes on to the
    // service list, and the event counted below would end both steps.
    m_config->userVO().isSetupDone = 1;
    m_config->loadXMLConfig();
    QTRY_COMPARE(m_recorder->count(AppDataEvent::APP_XML_LOADED), 1);
    // The list load ends with the same event as this one, so the count has to start again from
    // zero.
    m_recorder->clear();
}

// Leaves the model with settings, list and service map for one market, and the recorder empty. The
// order is fixed: the settings file gives the list's address, and the market has to be known
// before initServiceXML() picks the mappings.
void tst_AppConfigModel::buildMapFor(const QString& market)
{
    serveList();
    loadSettingsFile();
    m_config->loadServiceXML();
    QTRY_COMPARE(m_recorder->count(AppDataEvent::APP_XML_LOADED), 1);
    m_config->userVO().marketCode = market;
    m_services->initServiceXML();
    // Checked without waiting, because initServiceXML() works on the list already loaded and
    // raises its event before it returns.
    QCOMPARE(m_recorder->count(ServiceURLModelEvent::SERVICE_URL_LOADED), 1);
    m_recorder->clear();
}

// Counts in the database itself, past the model's own copy. A query without a result gives 0,
// since value(0) of an empty list is an empty variant.
int tst_AppConfigModel::serviceRows()
{
    return m_local->getItemsByQuery("SELECT count(*) AS n FROM ServiceVO_Tbl")
        .data.value(0)
        .toMap()
        .value("n")
        .toInt();
}

void tst_AppConfigModel::firstStartLoadsTheListAndBuildsTheMap()
{
    serveList();
    // The user is not set up here, so this one call reads the settings file and then the list, and
    // a single event tells the end of both.
    m_config->loadXMLConfig();
    QTRY_COMPARE(m_recorder->count(AppDataEvent::APP_XML_LOADED), 1);

    const QList<FakeGateway::Request> sent = m_gateway->requests();
    // The settings file comes from the assets folder and causes no request, so the list is the one
    // the gateway sees.
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().method, QByteArray("GET"));
    QCOMPARE(sent.first().path, QString("/serviceURL.xml"));
    // A list request carries a number from 0 up to but not including 1000. It is kept here because
    // the end of the test checks that the next load sends a different one.
    const QString test = sent.first().query.queryItemValue("test");
    bool isNumber = false;
    const double number = test.toDouble(&isNumber);
    QVERIFY2(isNumber && number >= 0 && number < 1000, qPrintable(test));

    const AppConfigVO& settings = *m_config->settings();
    QCOMPARE(settings.device, QString("n"));
    QCOMPARE(settings.serviceURL, gateway("/serviceURL.xml"));
    // The file gives just the prefix; the app's own id is added after a dot.
    QCOMPARE(settings.appIdentifier, "PREFIX1234." + Utils::getAppId());
    QCOMPARE(settings.androidAppURL, QString("https://store.test/android"));
    QCOMPARE(settings.iosAppURL, QString(""));
    // The load also pushes the keys into the static constants, where code without access to the
    // model reads them.
    QCOMPARE(AppConstants::DEVICE_KEY(), QString("gateway-key"));
    QCOMPARE(AppConstants::DEVICE_KEY_DRUX(), QString("config-key"));
    QCOMPARE(AppConstants::SECRET_KEY(), QString("secret08"));
    // From here on the values come from the list, not from the settings file, which names none of
    // them.
    QCOMPARE(settings.marketServiceUrl, gateway("/markets"));
    QCOMPARE(settings.marketServiceUrlVersion, QString("1.5"));
    QCOMPARE(settings.sysStatusServiceUrlVersion, QString(""));
    QCOMPARE(settings.codeLookupConfigURL, gateway("/qvsConfig.xml"));
    QCOMPARE(settings.splashLoc, gateway("/splash/"));
    QCOMPARE(settings.suiteId, QString("suite1"));
    QCOMPARE(settings.trackingServer, QString("track.test"));

    m_config->userVO().marketCode = "AU";
    // Building the map twice announces it twice but leaves one stored row, so a build replaces the
    // row and does not add to it.
    for (int build = 0; build < 2; ++build)
        m_services->loadServiceXML();
    QCOMPARE(m_recorder->count(ServiceURLModelEvent::SERVICE_URL_LOADED), 2);
    QCOMPARE(m_config->getServiceURL("login"), gateway("/bws/ws/login"));
    QCOMPARE(serviceRows(), 1);

    // Loads the list again without a new map. The second request has index 1, and its number is
    // compared with the first.
    m_config->loadServiceXML();
    QVERIFY(m_gateway->waitForRequests(2));
    QVERIFY(m_gateway->requests().at(1).query.queryItemValue("test") != test);
}

void tst_AppConfigModel::laterStartReadsOnlyTheSettingsFile()
{
    buildMapFor("AU");
    // The setup flag is saved with the user, as the next start has to find it in the database to
    // leave the list alone.
    m_config->userVO().isSetupDone = 1;
    m_config->saveUserData();
    AppConfigVO restored = *m_config->settings();
    // The two changed fields tell the sources apart. The file also has a lock time, 10 against the
    // stored 25, but no currency symbol.
    restored.lockTimeInterval = "25";
    restored.currencySymbol = "$";
    m_config->setSettings(restored);
    m_config->saveData();
    m_gateway->clearRequests();

    // New beans on the same databases stand for a restart. User, settings and map are read back
    // first, and the settings file is then laid over them.
    startContext();
    m_config->getUserData();
    QVERIFY(m_config->getData());
    m_services->getData();
    m_config->isMaidenLaunch = false;
    m_config->loadXMLConfig();
    QTRY_COMPARE(m_recorder->count(AppDataEvent::APP_XML_LOADED), 1);
    m_services->loadServiceXML();
    QCOMPARE(m_recorder->count(ServiceURLModelEvent::SERVICE_URL_LOADED), 1);

    // Gives a request that should not happen time to arrive; without the wait a count of 0 would
    // prove little.
    QTest::qWait(50);
    QCOMPARE(m_gateway->requestCount(), 0);
    // The file's 10 has replaced the stored 25, while the symbol the file does not name has
    // survived the load.
    QCOMPARE(m_config->settings()->lockTimeInterval, QString("10"));
    QCOMPARE(m_config->settings()->currencySymbol, QString("$"));
    // The address and versions come from the stored map, since no list was fetched in this start.
    QCOMPARE(m_config->getServiceURL("login"), gateway("/bws/ws/login"));
    QVERIFY(m_config->checkAPI("getRepInfo"));
    QCOMPARE(m_config->getAPIPrivateVersion("getRepInfo"), QString("2.5"));
}

// The shipped settings file, list and market settings answer, with no network at all.
void tst_AppConfigModel::demonstrationModeRunsTheChainFromThePackage()
{
    // Without the variable the beans read the shipped assets instead of the temporary folder, and
    // the stopped gateway leaves them no other source.
    qunsetenv("BEXA_ASSETS_DIR");
    m_gateway->stop();
    m_config->loadXMLConfig();
    QTRY_COMPARE(m_recorder->count(AppDataEvent::APP_XML_LOADED), 1);
    QVERIFY(m_config->settings()->serviceMode != AppConfigModel::SERVICE_MODE_LIVE);
    // The shipped settings still name a remote list, yet the load succeeds because this mode reads
    // the packaged copy. The first eight characters are the scheme and its slashes.
    QCOMPARE(m_config->settings()->serviceURL.left(8), QString("https://"));
    QCOMPARE(m_config->settings()->marketServiceUrl, QString("assets/json/getMarketList.json"));

    m_config->userVO().marketCode = "AU";
    m_config->userVO().langCode = "en";
    m_services->loadServiceXML();
    QCOMPARE(m_recorder->count(ServiceURLModelEvent::SERVICE_URL_LOADED), 1);
    QCOMPARE(m_config->getServiceURL("getAppConfig"), QString("assets/json/getAppConfig.json"));
    QVERIFY(m_config->checkAPI("deviceInfoReq"));

    m_config->loadConfig();
    QTRY_COMPARE(m_recorder->count(AppDataEvent::APP_CONFIG_LOADED), 1);
    // Goes through all events since init(), so an error raised and passed over at an earlier step
    // fails the test as well.
    QCOMPARE(m_recorder->names().filter("AppErrorEvent"), QStringList());
    QVERIFY(m_config->settings()->updatedAt.isValid());
    // The search page size also reaches the user record.
    QCOMPARE(m_config->settings()->maxSearchResults, 20);
    QCOMPARE(m_config->userVO().maxSearchResults, 20);
}

// A url beginning with a slash is a path on the gateway; other values are compared as they stand.
// The column known is the answer of checkAPI(), which can be true with an empty url: the service
// is listed, but this market has no address for it.
void tst_AppConfigModel::resolution_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("privateVersion");
    QTest::addColumn<QString>("publicVersion");
    QTest::addColumn<bool>("known");

    // These are the two keys writeConfiguration() puts into the settings file.
    const QString gw = "gateway-key", cfg = "config-key";
    QTest::newRow("BWS gets the gateway key, first mapping and endpoint")
        << "LIVE"
        << "AU"
        << "login"
        << "/bws/ws/login" << gw << "2.0"
        << "1.0" << true;
    QTest::newRow("other groups get the configuration key")
        << "LIVE"
        << "AU"
        << "getAppConfig"
        << "/conf/cfg/getAppConfig" << cfg << "3.1"
        << "3.0" << true;
    QTest::newRow("ZRF group") << "LIVE"
                               << "AU"
                               << "getMsgList"
                               << "/zrf/api/messages" << cfg << "1.1"
                               << "1.0" << true;
    QTest::newRow("unmapped group: no URL, info kept") << "LIVE"
                                                       << "AU"
                                                       << "updateSocialProfile"
                                                       << "" << cfg << "1"
                                                       << "1" << true;
    QTest::newRow("later entry of a name replaces the earlier") << "LIVE"
                                                                << "AU"
                                                                << "getRepInfo"
                                                                << "/bws/ws/profile" << gw << "2.5"
                                                                << "1.5" << true;
    QTest::newRow("listed name that is no service id") << "LIVE"
                                                       << "AU"
                                                       << "notAKnownService"
                                                       << "" << cfg << ""
                                                       << "" << false;
    QTest::newRow("service the list does not name") << "LIVE"
                                                    << "AU"
                                                    << "codelookup"
                                                    << "" << cfg << ""
                                                    << "" << false;
    // The override replaces the listed entry as a whole. It names no versions, so both are empty
    // instead of the 2.0 and 1.0 that market AU gets.
    QTest::newRow("first override wins, without versions") << "LIVE"
                                                           << "RU"
                                                           << "login"
                                                           << "/bws/ws/ru/login" << gw << ""
                                                           << "" << true;
    // The expected values equal those of market AU above, which shows that the second override has
    // no effect.
    QTest::newRow("second override of the market ignored") << "LIVE"
                                                           << "RU"
                                                           << "getRepInfo"
                                                           << "/bws/ws/profile" << gw << "2.5"
                                                           << "1.5" << true;
    // The missing endpoint type costs the service its address, while its versions 1.1 and 1.0
    // stay.
    QTest::newRow("endpoint type not defined") << "LIVE"
                                               << "RU"
                                               << "getMsgList"
                                               << "" << cfg << "1.1"
                                               << "1.0" << true;
    QTest::newRow("group mapped for this market only") << "LIVE"
                                                       << "RU"
                                                       << "updateSocialProfile"
                                                       << "/kve/kve/profile" << cfg << "1"
                                                       << "1" << true;
    // The mode changes the address alone: key and versions are the same as in the live row for
    // this service.
    QTest::newRow("demonstration mode: packaged answer, key and versions of the map")
        << "LOCAL"
        << "AU"
        << "getAppConfig"
        << "assets/json/getAppConfig.json" << cfg << "3.1"
        << "3.0" << true;
    QTest::newRow("no service_mode is demonstration mode")
        << ""
        << "AU"
        << "login"
        << "assets/json/login.json" << gw << "2.0"
        << "1.0" << true;
}

void tst_AppConfigModel::resolution()
{
    QFETCH(QString, mode);
    QFETCH(QString, market);
    QFETCH(QString, id);
    QFETCH(QString, url);
    QFETCH(QString, key);
    QFETCH(QString, privateVersion);
    QFETCH(QString, publicVersion);
    QFETCH(bool, known);

    FileSettings file;
    file.serviceMode = mode;
    // Rewritten before buildMapFor(), because the mode is taken from the file during the load and
    // decides where the list is read from.
    writeConfiguration(file);
    buildMapFor(market);

    // The gateway's port is known only at run time, so rows hold the path and the address is put
    // in front here.
    const QString expectedUrl = url.startsWith('/') ? gateway() + url : url;
    QCOMPARE(m_config->getServiceURL(id), expectedUrl);
    QCOMPARE(m_config->getAPIKey(id), key);
    QCOMPARE(m_config->getAPIPrivateVersion(id), privateVersion);
    QCOMPARE(m_config->getAPIPublicVersion(id), publicVersion);
    QCOMPARE(m_config->checkAPI(id), known);
    // Just the demonstration row for getAppConfig goes on. The other rows have shown all they can
    // by now.
    if (mode == "LIVE" || !url.startsWith("assets/json/getAppConfig"))
        return;
    // The packaged answer travels the same way as a gateway answer.
    writeFile(m_assets->filePath("json/getAppConfig.json"),
              readFile(BEXA_SOURCE_DIR "/assets/json/getAppConfig.json"));
    m_config->loadConfig();
    QTRY_COMPARE(m_recorder->count(AppDataEvent::APP_CONFIG_LOADED), 1);
    // The list was served by the gateway too, so a count of 0 for its path shows that the map was
    // built from the copy in the assets folder.
    QCOMPARE(m_gateway->requestCount("/serviceURL.xml"), 0);
}

// An empty body keeps the regular list, and the version then decides the outcome. An empty
// functionName marks the rows that ask for an upgrade; the other rows expect an error that names
// the reading step.
void tst_AppConfigModel::unsupportedLists_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("functionName");
    QTest::addColumn<int>("status");

    QTest::newRow("no node of the version") << "9.9" << QByteArray() << "app_not_supported"
                                            << "" << 200;
    QTest::newRow("two nodes of the version") << "3.0" << QByteArray() << "app_not_supported"
                                              << "" << 200;
    QTest::newRow("node without externalURLs") << "4.0" << QByteArray() << "on_result_error"
                                               << "parseServiceXML" << 200;
    QTest::newRow("malformed XML")
        << "2.1.10" << QByteArray("<services><serviceURLDetails") << "on_result_error"
        << "parseServiceXML" << 200;
    // An outage is a failed load, never a demand to upgrade.
    QTest::newRow("well-formed error page")
        << "2.1.10" << QByteArray("<?xml version=\"1.0\"?><error><code>500</code></error>")
        << "on_result_error"
        << "parseServiceXML" << 500;
    QTest::newRow("another document")
        << "2.1.10" << QByteArray("<html><body><p>Maintenance</p></body></html>")
        << "on_result_error"
        << "parseServiceXML" << 200;
    // Refused before a tree is built: building one of 300 000 levels holds the start for
    // minutes.
    QTest::newRow("300 000 levels deep") << "2.1.10"
                                         << "<services>" + QByteArray("<a>").repeated(300000) +
                                                QByteArray("</a>").repeated(300000) + "</services>"
                                         << "on_result_error"
                                         << "parseServiceXML" << 200;
}

void tst_AppConfigModel::unsupportedLists()
{
    QFETCH(QString, version);
    QFETCH(QByteArray, body);
    QFETCH(QString, event);
    QFETCH(QString, functionName);
    QFETCH(int, status);
    // The log file is written while this is on. It is a static flag for the whole process, so it
    // is turned off again once the event is in.
    Utils::enableLog = true;
    serveList();
    if (!body.isEmpty())
        m_gateway->serve("/serviceURL.xml", FakeGateway::Response::text(body, status, "text/xml"));
    // The reading's own guards are what these rows show, behind the lists' size limit.
    if (body.size() > HttpCall::maxBytes(HttpCall::Kind::List))
        Settings::setOverride("maxListBytes", body.size());
    loadSettingsFile();
    // Set after the settings file is read, because that load would put back the version of the
    // file.
    m_config->setSetting(&AppConfigVO::serviceURLVersion, version);
    // A copy, not the pointer settings() returns, so that later changes in the model can be seen
    // against it.
    const AppConfigVO before = *m_config->settings();
    const QString codeBefore = AppConstants::API_ERROR_CODE;

    m_config->loadServiceXML();
    QTRY_COMPARE(m_recorder->events().size(), 1);
    Utils::enableLog = false;
    const Event raised = m_recorder->events().first();
    QCOMPARE(raised.type(), event);
    if (!functionName.isEmpty()) {
        QCOMPARE(raised.dataMap().value("functionName").toString(), functionName);
        QCOMPARE(raised.dataMap().value("className").toString(), QString("AppConfigModel"));
        QVERIFY(readFile(m_storage->filePath("log.txt")).contains("Last Action : parseServiceXML"));
    }
    // The list also carries settings such as the market address and the tracking server. After a
    // refused list none of them may have been taken over.
    QVERIFY(*m_config->settings() == before);
    // A list that cannot be read is the list's failure, told with its code and Retry.
    QCOMPARE(AppConstants::API_ERROR_CODE, functionName.isEmpty() ? codeBefore : "001");
    if (!functionName.isEmpty())
        QVERIFY(raised.dataMap().value("isRetry").toBool());
    QVERIFY(m_services->serviceURLDetails().isNull());
}

void tst_AppConfigModel::marketWithoutMappingKeepsTheStoredMap()
{
    buildMapFor("AU");
    // Taken from the database before the market changes, so the row can be compared field by field
    // afterwards.
    const ServiceVO stored = m_local->getAllItems<ServiceVO>().first();
    m_config->userVO().marketCode = "UK";
    // The loaded list has no mapping for this market. The error is raised, and both the map in
    // memory and its stored row stay those of AU.
    m_services->initServiceXML();

    QCOMPARE(m_recorder->names(), QStringList{"AppErrorEvent.app_not_supported_for_market"});
    QCOMPARE(m_config->getServiceURL("login"), gateway("/bws/ws/login"));
    const QList<ServiceVO> rows = m_local->getAllItems<ServiceVO>();
    QCOMPARE(rows.size(), 1);
    QVERIFY(rows.first() == stored);
}

void tst_AppConfigModel::serviceListPastItsOwnLimit_data()
{
    QTest::addColumn<int>("extra");
    QTest::newRow("at the lists' limit") << 0;
    QTest::newRow("one byte past it") << 1;
}

// The list is read whole on the main thread, so it is held to the lists' limit, far below that
// of other answers: one past it is the list's transport failure, and nothing is taken from it.
void tst_AppConfigModel::serviceListPastItsOwnLimit()
{
    QFETCH(int, extra);
    const qint64 limit = HttpCall::maxBytes(HttpCall::Kind::List);
    // Holds the relation between the two limits: the list limit is at most one eighth of the limit
    // for other answers.
    QVERIFY(limit * 8 <= HttpCall::maxBytes(HttpCall::Kind::Answer));
    QByteArray list = readFile(BEXA_TEST_DATA_DIR "/serviceList.xml");
    list.replace("@GATEWAY@", gateway().toUtf8());
    // Pads the list to exactly the limit, or to one byte more. White space after the root element
    // is allowed in XML, so the padded list still reads as the same document and the size alone
    // decides.
    list.append(QByteArray(limit + extra - list.size(), ' '));
    m_gateway->serve("/serviceURL.xml", FakeGateway::Response::text(list, 200, "text/xml"));

    m_config->loadXMLConfig();
    if (extra == 0) {
        QTRY_COMPARE(m_recorder->count(AppDataEvent::APP_XML_LOADED), 1);
        return;
    }
    QTRY_COMPARE(m_recorder->events().size(), 1);
    QCOMPARE(m_recorder->events().first().type(), QString("networkFailure"));
    QCOMPARE(AppConstants::API_ERROR_CODE, QString("001"));
    // The load began with loadXMLConfig(), but the step that failed is the one noted for Retry, so
    // the settings file is not read a second time.
    QCOMPARE(m_config->methodName(), QString("loadServiceXML"));
}

// A step has its own code: 002 for the settings file, 001 for the list, 003 for the market
// settings. The single-brand app raises an event of its own at the start, and the ordinary one
// during a sync.
void tst_AppConfigModel::transportFailures_data()
{
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("appType");
    QTest::addColumn<bool>("syncing");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("event");

    QTest::newRow("settings file") << "loadXMLConfig"
                                   << "GLOBAL" << false << "002"
                                   << "networkFailure";
    QTest::newRow("service URL list") << "loadServiceXML"
                                      << "GLOBAL" << false << "001"
                                      << "networkFailure";
    QTest::newRow("market settings") << "loadConfig"
                                     << "GLOBAL" << false << "003"
                                     << "networkFailure";
    QTest::newRow("single-brand app at start") << "loadServiceXML"
                                               << "VELISSE" << false << "001"
                                               << "velsise_launch_api_failed";
    QTest::newRow("single-brand app in a sync") << "loadConfig"
                                                << "VELISSE" << true << "003"
                                                << "networkFailure";
}

void tst_AppConfigModel::transportFailures()
{
    QFETCH(QString, load);
    QFETCH(QString, appType);
    QFETCH(bool, syncing);
    QFETCH(QString, code);
    QFETCH(QString, event);

    FileSettings file;
    file.appType = appType;
    writeConfiguration(file);
    // The map has to be built while file and gateway are still there: loadConfig() takes its
    // address from it, and a retry after the failure needs it too.
    buildMapFor("AU");
    m_gateway->serve(
        "/conf/cfg/getAppConfig",
        FakeGateway::Response::json(readFile(BEXA_SOURCE_DIR "/assets/json/getAppConfig.json")));
    m_sync->syncing = syncing;
    // The contents are kept so that the file can be put back unchanged for the retry.
    const QString settingsFile = m_assets->filePath("xml/configuration.xml");
    const QByteArray fileContents = readFile(settingsFile);
    // Takes away the source of the load under test: the settings file is read from the assets
    // folder, the other two steps ask the gateway.
    if (load == "loadXMLConfig")
        QFile::remove(settingsFile);
    else
        m_gateway->stop();
    const AppConfigVO before = *m_config->settings();

    // Calls the load by the name in the row. The result is false if the model has no invokable
    // method of that name, so a renamed method fails here and not as a timeout.
    QVERIFY(QMetaObject::invokeMethod(m_config, load.toLatin1()));
    QTRY_COMPARE(m_recorder->events().size(), 1);
    QCOMPARE(m_recorder->events().first().type(), event);
    QCOMPARE(AppConstants::API_ERROR_CODE, code);
    if (event == "networkFailure")
        QCOMPARE(m_recorder->events().first().dataMap(), (QVariantMap{{"isRetry", true}}));
    // Object and method name together are the retry target that runRetryTarget() calls further
    // down.
    QCOMPARE(m_config->currentModel(), static_cast<QObject*>(m_config));
    QCOMPARE(m_config->methodName(), load);
    QVERIFY(*m_config->settings() == before);

    // Retry, with the file or the gateway back, runs the same load again.
    writeFile(settingsFile, fileContents);
    // The loaded settings and the map still hold the old address, so the gateway has to come back
    // on the same port with its answers kept. For the settings file row it was not stopped, and
    // start() has to succeed then too.
    QVERIFY(m_gateway->start());
    m_gateway->clearRequests();
    m_recorder->clear();
    QVERIFY(m_config->runRetryTarget());
    const EventKey done =
        load == "loadConfig" ? AppDataEvent::APP_CONFIG_LOADED : AppDataEvent::APP_XML_LOADED;
    QTRY_COMPARE(m_recorder->count(done), 1);
    // The user is set up, so the retried settings file is not followed by a list load and causes
    // no request. The other two loads cause exactly one.
    QCOMPARE(m_gateway->requestCount(), load == "loadXMLConfig" ? 0 : 1);
}

void tst_AppConfigModel::answerThatNeverEndsIsTheStepsTimeOut_data()
{
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("code");
    QTest::newRow("service URL list") << "loadServiceXML"
                                      << "/serviceURL.xml"
                                      << "001";
    QTest::newRow("market settings") << "loadConfig"
                                     << "/conf/cfg/getAppConfig"
                                     << "003";
}

// A byte every few milliseconds never lets the idle timer run out; the answers' deadline ends
// the load as a transport failure with its code and Retry, instead of a splash that stays.
void tst_AppConfigModel::answerThatNeverEndsIsTheStepsTimeOut()
{
    QFETCH(QString, load);
    QFETCH(QString, path);
    QFETCH(QString, code);
    // Has to come before the endless answer is set: it serves the regular list under the same
    // path, and the map can't be built without it.
    buildMapFor("AU");
    // At one byte every 5 milliseconds, 100 000 bytes take about 500 seconds, far beyond the 300
    // milliseconds set below.
    FakeGateway::Response endless = FakeGateway::Response::text(QByteArray(100000, ' '));
    endless.trickleMs = 5;
    m_gateway->serve(path, endless);
    // Set after the map is built, so that the loads of the preparation run under the ordinary
    // deadline.
    Settings::setOverride("answerDeadlineMs", 300);

    QVERIFY(QMetaObject::invokeMethod(m_config, load.toLatin1()));
    QTRY_COMPARE(m_recorder->events().size(), 1);
    // Cleared before the remaining checks, because a failing check leaves the function at once and
    // the override would stay for the tests that follow.
    Settings::clearOverrides();
    QCOMPARE(m_recorder->events().first().type(), QString("networkFailure"));
    QCOMPARE(m_recorder->events().first().dataMap(), (QVariantMap{{"isRetry", true}}));
    QCOMPARE(AppConstants::API_ERROR_CODE, code);
}

// The market settings answer comes first, the list later: each is read as its own document.
void tst_AppConfigModel::lateAnswerIsReadAsTheLoadItAnswers()
{
    buildMapFor("AU");
    QByteArray list = readFile(BEXA_TEST_DATA_DIR "/serviceList.xml");
    list.replace("@GATEWAY@", gateway().toUtf8());
    FakeGateway::Response slowList = FakeGateway::Response::text(list, 200, "text/xml");
    // The delay lets the market settings, which are asked for second, be answered first.
    slowList.delayMs = 300;
    m_gateway->serve("/serviceURL.xml", slowList);
    m_gateway->serve(
        "/conf/cfg/getAppConfig",
        FakeGateway::Response::json(readFile(BEXA_SOURCE_DIR "/assets/json/getAppConfig.json")));

    m_config->loadServiceXML();
    QVERIFY(m_gateway->waitForRequests(1));
    m_config->loadConfig();
    QTRY_COMPARE(m_recorder->events().size(), 2);
    QCOMPARE(m_recorder->names(),
             (QStringList{"AppDataEvent.app_config_loaded", "AppDataEvent.app_xml_loaded"}));
    // The list's answer came last, yet the current action is still that of the second call. The
    // action therefore can't be used to tell which load an answer belongs to.
    QCOMPARE(m_config->currentAction(), AppConfigModel::GET_APP_CONFIG);
}

void tst_AppConfigModel::unreadableMarketSettingsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("body");
    // The step the debug log names.
    QTest::addColumn<QString>("lastAction");
    QTest::newRow("no update time")
        << QByteArray(R"({"getAppConfigResp":{"appConfig":{"currencySymbol":"£"}}})")
        << "initAppConfig";
    // The first field entry is readable and the second is null, so this answer fails halfway
    // through, with an update time already at hand.
    QTest::newRow("a field list with a null entry")
        << QByteArray(R"({"getAppConfigResp":{"appConfig":{"updatedAt":"2024-01-01",)"
                      R"("socialProfileFieldList":[{"name":"frstNm","visible":1},null]}}})")
        << "parseFieldsList";
}

void tst_AppConfigModel::unreadableMarketSettingsChangeNothing()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, lastAction);
    buildMapFor("AU");
    // Stores a row to compare with, since the test has to show that the database stays as it was
    // along with the settings in memory.
    m_config->saveData();
    const AppConfigVO before = *m_config->settings();
    m_gateway->serve("/conf/cfg/getAppConfig", FakeGateway::Response::json(body));
    Utils::enableLog = true;
    m_config->loadConfig();
    QTRY_COMPARE(m_recorder->events().size(), 1);
    Utils::enableLog = false;
    QVERIFY(readFile(m_storage->filePath("log.txt"))
                .contains(("Last Action : " + lastAction).toUtf8()));

    // The alert with the call's code and Retry.
    QCOMPARE(m_recorder->names(), QStringList{"AppErrorEvent.on_result_error"});
    const QVariantMap error = m_recorder->events().first().dataMap();
    // The error names the step of the load in both rows. The finer step, such as parseFieldsList,
    // is found in the log alone.
    QCOMPARE(error.value("functionName").toString(), QString("initAppConfig"));
    QCOMPARE(error.value(AppErrorEvent::API_ERROR_CODE).toString(), QString("003"));
    QVERIFY(error.value("isRetry").toBool());
    QVERIFY(*m_config->settings() == before);
    // A failed answer neither adds a row nor rewrites the stored one.
    const QList<AppConfigVO> rows = m_local->getAllItems<AppConfigVO>();
    QCOMPARE(rows.size(), 1);
    QVERIFY(rows.first() == before);
    // The request tells where its values come from: the key and private version 3.1 from the
    // service map, the market from the user record and the device from the settings file.
    const QJsonObject sent =
        m_gateway->lastRequest().json().object().value("getAppConfig").toObject();
    QCOMPARE(sent.value("devKey").toString(), QString("config-key"));
    QCOMPARE(sent.value("version").toString(), QString("3.1"));
    QCOMPARE(sent.value("mrktCd").toString(), QString("AU"));
    QCOMPARE(sent.value("device").toString(), QString("n"));
}

// Full ordering takes three things together: a stored row, the ordering block in it and a user who
// is a representative. Each of the other rows lacks one of them.
void tst_AppConfigModel::restoredSettingsPushTheirValues_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("withBlock");
    QTest::addColumn<int>("isRep");
    QTest::addColumn<bool>("fullOrdering");

    QTest::newRow("representative of a full ordering market") << true << true << 1 << true;
    QTest::newRow("customer of a full ordering market") << true << true << 0 << false;
    QTest::newRow("no block stored") << true << false << 1 << false;
    QTest::newRow("no stored row") << false << false << 1 << false;
}

void tst_AppConfigModel::restoredSettingsPushTheirValues()
{
    QFETCH(bool, stored);
    QFETCH(bool, withBlock);
    QFETCH(int, isRep);
    QFETCH(bool, fullOrdering);
    if (stored) {
        AppConfigVO settings;
        settings.brochureAspectRatio = 1.3;
        settings.currencySymbol = "R$";
        if (withBlock) {
            FullRepOrderingVO block;
            block.supportFullRepOrdering = 1;
            // The block is optional and travels in a QVariant. Left unset, it stands for a market
            // that sent no block, and fullRepOrderingBlock() then gives null.
            settings.fullRepOrdering = QVariant::fromValue(block);
        }
        m_config->setSettings(settings);
        m_config->saveData();
    }
    // A value no settings record here contains, so that it shows afterwards whether the restore
    // wrote the static or left it alone.
    Utils::currencySymbol = "none";
    startContext();
    // The role has to be set before getData(), because the restore works out the full ordering
    // flag from the block and the user together.
    m_config->userVO().isRep = isRep;

    // True in the row without stored settings as well: finding nothing is not a failed read, so
    // callers have to look at settings() to tell the two apart.
    QVERIFY(m_config->getData());
    QCOMPARE(AppConstants::supportFullRepOrd, fullOrdering);
    if (!stored) {
        QVERIFY(!m_config->settings());
        QCOMPARE(Utils::currencySymbol, QString("none"));
        QCOMPARE(AppConstants::ASPECT_RATIO_SPREAD, 1.465);
        return;
    }
    QCOMPARE(Utils::currencySymbol, QString("R$"));
    QCOMPARE(AppConstants::ASPECT_RATIO_SPREAD, 1.3);
    QVERIFY(m_config->settings()->fullRepOrderingBlock());
}

// Turns a filled record into a plain map and back. The record holds a date, a nested block and
// lists of objects and of maps, so a type lost on the way shows up in the comparison.
void tst_AppConfigModel::copyConfigPropertiesTakesKnownKeys()
{
    AppConfigVO settings;
    settings.currencySymbol = "$";
    settings.serviceURL = QString();
    settings.updatedAt = QDateTime(QDate(2026, 2, 2), QTime(9, 30), Qt::UTC);
    FullRepOrderingVO block;
    block.supportFullRepOrdering = 1;
    settings.fullRepOrdering = QVariant::fromValue(block);
    OrderTypeVO orderType;
    orderType.ordTypId = "2026_05";
    orderType.ordTyp = "REG";
    orderType.cmpgnNr = 5;
    orderType.cmpgnYrNr = 2026;
    settings.orderTypeList = {orderType};
    FieldItemVO field;
    field.name = "emailAddrTxt";
    settings.customerProfileFieldList = {field};
    settings.dlvryAddressFieldList = {QVariantMap{{"name", "addrZipCd"}, {"sequence", 1}}};
    QVariantMap plain = Records::toMap(settings);
    // A key the record has no field for has to be passed over without spoiling the rest.
    plain.insert("notASetting", 5);

    const AppConfigVO copy = m_config->copyConfigProperties(plain);
    QVERIFY(copy == settings);
    // The nested values have to come back as their own types; left as plain maps they could not be
    // read through these members.
    QCOMPARE(copy.fullRepOrderingBlock()->supportFullRepOrdering, 1);
    QCOMPARE(copy.orderTypeList.value(0).ordTyp, QString("REG"));
    QCOMPARE(copy.customerProfileFieldList.value(0).name, QString("emailAddrTxt"));
}

// A screen left open under a load, a restore or a reset hears that the settings changed, and
// reads the new values, prices formatted the new way; a load that changes nothing, or fails,
// says nothing.
void tst_AppConfigModel::settingsChangesNotify()
{
    buildMapFor("AU");
    QSignalSpy changed(m_config, &AppConfigModel::settingsChanged);
    QStringList heard;
    QStringList formats;
    // Reads the model and the currency format inside the handler, so the lists show what a screen
    // would find at the moment of the signal, not what is there after the load.
    connect(m_config, &AppConfigModel::settingsChanged, this, [&] {
        heard.append(m_config->settings()->showPrice);
        formats.append(Utils::currencyFormat);
    });
    const QByteArray priced(R"({"getAppConfigResp":{"appConfig":{"updatedAt":"2024-01-01",)"
                            R"("showPrice":"1","showTotals":"1"}}})");
    const QByteArray unpriced(R"({"getAppConfigResp":{"appConfig":{"updatedAt":"2024-01-01",)"
                              R"("showPrice":"0","showTotals":"1","currencyFormat":"€%.2f"}}})");
    // Waits for the first event, success or failure, so true means just that the load has ended.
    // It is false when nothing arrives in time. The recorder is cleared first, so an event of the
    // load before does not end the wait.
    const auto load = [&](const QByteArray& body) {
        m_gateway->serve("/conf/cfg/getAppConfig", FakeGateway::Response::json(body));
        m_recorder->clear();
        m_config->loadConfig();
        return QTest::qWaitFor([&] { return !m_recorder->events().isEmpty(); });
    };

    QVERIFY(load(priced));
    QCOMPARE(m_recorder->count(AppDataEvent::APP_CONFIG_LOADED), 1);
    QCOMPARE(heard, QStringList{"1"});
    QVERIFY(load(unpriced));
    QCOMPARE(heard, (QStringList{"1", "0"}));
    // The first answer names no format, so the handler saw an empty one. With the second answer
    // the new format was already in place when the signal came.
    QCOMPARE(formats, (QStringList{"", "€%.2f"}));
    // The answer says "1" for the totals but "0" for the prices, and without prices the totals are
    // turned off too.
    QCOMPARE(m_config->settings()->showTotals, QString("0"));
    QVERIFY(load(unpriced));
    QCOMPARE(changed.count(), 2);
    // An answer without an update time is refused. Its showPrice differs from the current value,
    // so a signal here would betray a partly applied answer.
    QVERIFY(load(R"({"getAppConfigResp":{"appConfig":{"showPrice":"1"}}})"));
    QCOMPARE(m_recorder->count(AppDataEvent::APP_CONFIG_LOADED), 0);
    QCOMPARE(changed.count(), 2);

    // After a reset the stored row comes back.
    m_config->saveData();
    m_config->resetSettings();
    QCOMPARE(changed.count(), 3);
    QCOMPARE(heard.last(), QString(""));
    // Put on another value by hand, so the format seen below can come only from the restore.
    Utils::currencyFormat = QStringLiteral("£%.2f");
    QVERIFY(m_config->getData());
    QCOMPARE(formats.last(), QString("€%.2f"));
    QCOMPARE(heard.last(), QString("0"));
    QCOMPARE(changed.count(), 4);
}

// A field written through a setter is announced once, with the new value already in place; the
// same value again, a block field while the market sent no block, or no record at all, says
// nothing.
void tst_AppConfigModel::fieldWritesNotify_data()
{
    QTest::addColumn<bool>("withBlock");
    QTest::addColumn<SettingWrite>("change");
    QTest::addColumn<int>("announcements");
    QTest::addColumn<QString>("readBack");

    // The three factories capture the value by copy, because the stored functions run long after
    // the factory has returned. The same functions serve both the bare model and the one in the
    // context.
    const auto text = [](const QString& value) {
        return SettingWrite{
            [value](AppConfigModel& c) { c.setSetting(&AppConfigVO::showPrice, value); },
            [](const AppConfigVO& s) { return s.showPrice; }};
    };
    const auto number = [](int value) {
        return SettingWrite{
            [value](AppConfigModel& c) { c.setSetting(&AppConfigVO::enableDisablePin, value); },
            [](const AppConfigVO& s) { return QString::number(s.enableDisablePin); }};
    };
    const auto block = [](int value) {
        return SettingWrite{[value](AppConfigModel& c) {
                                c.setFullRepOrderingSetting(&FullRepOrderingVO::allowQuickPay,
                                                            value);
                            },
                            [](const AppConfigVO& s) {
                                const FullRepOrderingVO* b = s.fullRepOrderingBlock();
                                // Tells a block that is absent from one whose field is 0.
                                return b ? QString::number(b->allowQuickPay) : QString("none");
                            }};
    };
    const SettingWrite list{[](AppConfigModel& c) {
                                OrderTypeVO type;
                                type.ordTyp = "REG";
                                type.cmpgnNr = 3;
                                type.cmpgnYrNr = 2026;
                                c.setSetting(&AppConfigVO::orderTypeList, {type});
                            },
                            [](const AppConfigVO& s) { return s.orderTypeList.value(0).ordTyp; }};
    // In Qt a null string compares equal to an empty one, so a plain comparison would take this
    // write for no change. It has to count as one.
    const SettingWrite missingText{
        [](AppConfigModel& c) { c.setSetting(&AppConfigVO::marketId, QString()); },
        [](const AppConfigVO& s) { return s.marketId.isNull() ? QString("null") : s.marketId; }};
    // Not-a-number is unequal even to itself, so with a plain comparison each repeated write would
    // look like a change. One announcement for two writes shows that it is treated as the same
    // value.
    const SettingWrite notANumber{
        [](AppConfigModel& c) {
            c.setSetting(&AppConfigVO::brochureAspectRatio,
                         std::numeric_limits<double>::quiet_NaN());
        },
        [](const AppConfigVO& s) { return QString::number(s.brochureAspectRatio); }};
    // fieldWritesNotify() starts with "1" or 1 in the price, pin and quick pay fields, so in these
    // rows 0 is a new value and 1 is the same one.
    QTest::newRow("text, new value") << false << text("0") << 1 << "0";
    QTest::newRow("text, missing after empty") << false << missingText << 1 << "null";
    QTest::newRow("number, not a number twice") << false << notANumber << 1 << "nan";
    QTest::newRow("text, same value") << false << text("1") << 0 << "1";
    QTest::newRow("number, new value") << false << number(0) << 1 << "0";
    QTest::newRow("number, same value") << false << number(1) << 0 << "1";
    QTest::newRow("list, new value") << false << list << 1 << "REG";
    QTest::newRow("block field, new value") << true << block(0) << 1 << "0";
    QTest::newRow("block field, same value") << true << block(1) << 0 << "1";
    QTest::newRow("block field, no block") << false << block(0) << 0 << "none";
}

void tst_AppConfigModel::fieldWritesNotify()
{
    QFETCH(bool, withBlock);
    QFETCH(SettingWrite, change);
    QFETCH(int, announcements);
    QFETCH(QString, readBack);
    // This model has no context and no settings record. The write has to pass without creating a
    // record and without a signal, whatever the row's field is.
    AppConfigModel unloaded(nullptr);
    QSignalSpy silent(&unloaded, &AppConfigModel::settingsChanged);
    change.write(unloaded);
    QVERIFY(!unloaded.settings());
    QCOMPARE(silent.count(), 0);

    AppConfigVO start;
    start.showPrice = "1";
    start.enableDisablePin = 1;
    if (withBlock) {
        FullRepOrderingVO ordering;
        ordering.allowQuickPay = 1;
        start.fullRepOrdering = QVariant::fromValue(ordering);
    }
    // Comes before the connection below, so the signal for the starting values is not among those
    // counted.
    m_config->setSettings(start);
    QStringList heard;
    connect(m_config, &AppConfigModel::settingsChanged, this,
            [&] { heard.append(change.read(*m_config->settings())); });

    // Checked right after the call, with no wait, so the signal has to be raised inside the
    // setter.
    change.write(*m_config);
    QCOMPARE(heard.size(), announcements);
    // This is the value read within the signal. The check after it reads the field again and also
    // covers the rows that announce nothing.
    if (announcements)
        QCOMPARE(heard.first(), readBack);
    QCOMPARE(change.read(*m_config->settings()), readBack);
    // The second, identical write may not add an announcement, neither after a change nor after a
    // write that changed nothing.
    change.write(*m_config);
    QCOMPARE(heard.size(), announcements);
}

QTEST_GUILESS_MAIN(tst_AppConfigModel)
#include "tst_AppConfigModel.moc"
