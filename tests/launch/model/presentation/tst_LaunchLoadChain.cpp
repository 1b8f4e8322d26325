/*
 * Runs the start-up load chain from a chosen market and language to the request for the next
 * screen and checks its outward traces. A test prepares the harness, either with goLive and the
 * fake gateway or on the packaged answers, then starts the chain by Continue or by calling next()
 * directly. Steps follow one another through events, so the live tests wait for a screen event or
 * an alert before they read the requested paths, the recorded bus events and the progress lines.
 * goLive empties both records as it ends, so it must come before the chain is started.
 */
#include "configuration/events/CodeLookupConfigModelEvent.h"
#include "configuration/events/LangaugeModelEvent.h"
#include "configuration/events/LaunchModelEvent.h"
#include "configuration/events/ServiceURLModelEvent.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/events/AlertPopupEvent.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/storage/AppStorage.h"
#include "core/utils/AppUtils.h"
#include "forms/events/AddressCSVEvent.h"
#include "forms/events/PhoneCSVEvent.h"
#include "launch/LaunchHarness.h"
#include "launch/model/presentation/LaunchLoadChain.h"
#include "launch/utils/SplashRules.h"
#include "shell/events/ViewEvent.h"
#include "support/SettingsEdit.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {
// 1/4 stands twice because both lines are out before the translations have answered. 2/4 is there
// by the time the code lookups are asked for, 3/4 by the time the market settings are, and 4/4
// follows their arrival. The lists expected at a halt are beginnings of this one.
const QStringList FULL_PROGRESS{"1/4", "1/4", "2/4", "3/4", "4/4"};

// Builds a getAppConfig answer from the packaged one with just the two reference data switches
// changed, so the rest of the settings stay realistic. The switches are the strings "1" and "0",
// not numbers or booleans.
QByteArray marketSettings(const QString& phone, const QString& address)
{
    QJsonObject answer =
        QJsonDocument::fromJson(
            LaunchHarness::packaged(QStringLiteral("assets/json/getAppConfig.json")))
            .object();
    // toObject() hands out copies, so a change to settings doesn't reach answer by itself. The
    // objects have to be put back from the inside out: appConfig into resp, then resp into answer.
    QJsonObject resp = answer.value("getAppConfigResp").toObject();
    QJsonObject settings = resp.value("appConfig").toObject();
    settings.insert("useProvidedPhoneData", phone);
    settings.insert("useProvidedAddressData", address);
    resp.insert("appConfig", settings);
    answer.insert("getAppConfigResp", resp);
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}
} // namespace

// The start-up load chain of the market and language screen: its calls in their order, the step
// count on the busy overlay, the halt and resumption around failures, the alerts it shows itself,
// and the choice of the next screen.
class tst_LaunchLoadChain : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init() and cleanup() around each data row as well, so a row starts with its own
    // harness and no requests or events of the row before.
    void init();
    void cleanup();

    // Qt Test pairs a test with its rows by the _data ending of the name. If one of the two is
    // renamed alone, the test no longer gets its rows and its QFETCH calls fail.
    void callsAndProgressInOrder_data();
    void callsAndProgressInOrder();
    void failedStepHaltsAndItsRetryResumes_data();
    void failedStepHaltsAndItsRetryResumes();
    void referenceDataFailureOffersARetryDownload_data();
    void referenceDataFailureOffersARetryDownload();
    void singleBrandFailureRetriesFromTheTranslations();
    void nextScreen_data();
    void nextScreen();
    void demonstrationMarketsRunOffline_data();
    void demonstrationMarketsRunOffline();

private:
    // Belongs between init() and the creation of the launch model. The argument is the body that
    // getAppConfig will answer with, as marketSettings() makes it.
    void goLive(const QByteArray& settingsAnswer);
    // An empty langCode leaves the language to the model, which works for a market with a single
    // language, such as UK here.
    void chooseAndContinue(const QString& marketCode, const QString& langCode = {});
    QStringList requestedPaths() const;
    bool screenAsked() const;

    // Made anew in init(); the gateway, recorder, clock and models used by the tests are all
    // reached through it.
    std::unique_ptr<LaunchHarness> m_harness;
    // Set when a test creates the launch model and kept so that a test can press Continue a second
    // time.
    LaunchPresentationModel* m_pm = nullptr;
};

void tst_LaunchLoadChain::init()
{
    m_harness = std::make_unique<LaunchHarness>();
    m_harness->firstStart();
    // The density becomes part of the splash image name: 160 gives android_replanding_160_en.jpg,
    // the name that nextScreen() serves and compares. Another value here would make its stored
    // addresses miss.
    AppUtils::setRuntimeDPI(160);
}

void tst_LaunchLoadChain::cleanup()
{
    // A bare pointer to a model made through the harness, so it's dropped before the harness goes.
    m_pm = nullptr;
    m_harness.reset();
}

// Every address of the service URL list (endpoints and outside files) on the fake gateway,
// with the packaged answers behind them.
void tst_LaunchLoadChain::goLive(const QByteArray& settingsAnswer)
{
    FakeGateway& gateway = m_harness->gateway;
    // The address of "/" ends in a slash, and the replacements below add their own, so the last
    // character is cut off. Otherwise the addresses would hold a double slash and miss the served
    // paths.
    const QString base = gateway.url(QStringLiteral("/")).toString().chopped(1);
    QString list = QString::fromUtf8(LaunchHarness::packaged("assets/xml/serviceURL.xml"));
    // All service hosts of the packaged list are mapped to the one gateway. The path behind the
    // host stays, so the endpoints can still be told apart, for example /config/v2/codelookup from
    // /config/v2/getAppConfig.
    list.replace(QRegularExpression("https://[a-z0-9]+\\.bexa-mobile\\.example"), base);
    // These entries are relative paths to packaged files. Unless they become gateway addresses,
    // the steps concerned would read the package and leave no request to check.
    list.replace("assets/xml/qvsConfig.xml", base + "/qvsConfig.xml");
    list.replace("assets/json/getMarketList.json", base + "/markets");
    list.replace("assets/csv/", base + "/csv/");
    list.replace("assets/images/splash/", base + "/splash");
    gateway.serve("/serviceURL.xml", FakeGateway::Response::text(list.toUtf8(), 200, "text/xml"));
    gateway.serve("/markets", FakeGateway::Response::json(
                                  LaunchHarness::packaged("assets/json/getMarketsList.json")));
    gateway.serve("/qvsConfig.xml",
                  FakeGateway::Response::text(LaunchHarness::packaged("assets/xml/qvsConfig.xml"),
                                              200, "text/xml"));
    gateway.serve("/config/v2/getMarketTranslations",
                  FakeGateway::Response::json(
                      LaunchHarness::packaged("assets/json/getMarketTranslations.json")));
    gateway.serve("/config/v2/codelookup", FakeGateway::Response::json(LaunchHarness::packaged(
                                               "assets/json/codelookup.json")));
    gateway.serve("/config/v2/getAppConfig", FakeGateway::Response::json(settingsAnswer));
    // Just the UK English files are served, so a live test that switches reference data on has to
    // choose UK with en.
    for (const char* file : {"phoneData_UK_en.gz", "addrData_UK_en.gz"}) {
        FakeGateway::Response data;
        data.body = LaunchHarness::packaged(QStringLiteral("assets/csv/") + file);
        data.contentType = "application/octet-stream";
        gateway.serve(QStringLiteral("/csv/") + file, data);
    }

    // The live mode and the list's address are edited together and take effect with apply(), which
    // therefore has to precede loadServiceXML().
    SettingsEdit settings(*m_harness->config);
    settings->serviceMode = AppConfigModel::SERVICE_MODE_LIVE;
    settings->serviceURL = base + "/serviceURL.xml";
    settings.apply();
    m_harness->config->loadServiceXML();
    // Two market list events must be on record, so the one left from the first start can't end the
    // wait too early. Going on sooner would let late requests of this loading slip into the
    // chain's own record.
    QVERIFY(m_harness->waitFor(
        [&] { return m_harness->recorder->count(LaunchModelEvent::MARKET_LIST_LOADED) == 2; }));
    // From here on the records hold what the chain does, which lets the tests compare whole lists
    // of calls and progress lines instead of searching in them.
    gateway.clearRequests();
    m_harness->recorder->clear();
}

void tst_LaunchLoadChain::chooseAndContinue(const QString& marketCode, const QString& langCode)
{
    // The model is created after the market list is in place, then opened, and only then given
    // positions. marketIndex() and languageIndex() turn codes into places in the lists, so the
    // tests don't depend on the order of the packaged markets.
    m_pm = m_harness->createLaunchModel();
    m_pm->open({});
    m_pm->chooseCountry(m_harness->marketIndex(marketCode));
    if (!langCode.isEmpty())
        m_pm->chooseLanguage(m_harness->languageIndex(marketCode, langCode));
    // Checked before the press, because a press without a complete choice starts nothing and the
    // test would then end in a long wait with no clear reason.
    QVERIFY(m_pm->continueEnabled());
    m_pm->continuePressed();
}

QStringList tst_LaunchLoadChain::requestedPaths() const
{
    QStringList paths;
    for (const FakeGateway::Request& request : m_harness->gateway.requests()) {
        // Requests to /probe are no step of the chain and would upset the exact comparison with
        // the expected calls.
        if (request.path != QLatin1String("/probe"))
            paths << request.path;
    }
    return paths;
}

bool tst_LaunchLoadChain::screenAsked() const
{
    // Each of these three events ends the chain, so this serves both as the signal to stop waiting
    // and, negated, as proof that the chain has halted. Which screen was asked for is checked
    // separately.
    const BusRecorder& recorder = *m_harness->recorder;
    return recorder.contains(ViewEvent::SHOW_USER_TYPE) ||
           recorder.contains(ViewEvent::SHOW_REP_LOGIN) ||
           recorder.contains(ViewEvent::SHOW_SPLASH_SCREEN);
}

void tst_LaunchLoadChain::callsAndProgressInOrder_data()
{
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("calls");

    // These four calls come first in all the rows, in this order. The phone file is asked for
    // before the address file, and a switch set to "0" drops its file without moving the others.
    const QStringList configuration{"/config/v2/getMarketTranslations", "/qvsConfig.xml",
                                    "/config/v2/codelookup", "/config/v2/getAppConfig"};
    QTest::newRow("phone and address data")
        << "1"
        << "1" << configuration + QStringList{"/csv/phoneData_UK_en.gz", "/csv/addrData_UK_en.gz"};
    QTest::newRow("phone data only")
        << "1"
        << "0" << configuration + QStringList{"/csv/phoneData_UK_en.gz"};
    QTest::newRow("address data only")
        << "0"
        << "1" << configuration + QStringList{"/csv/addrData_UK_en.gz"};
    QTest::newRow("neither") << "0"
                             << "0" << configuration;
}

void tst_LaunchLoadChain::callsAndProgressInOrder()
{
    QFETCH(QString, phone);
    QFETCH(QString, address);
    QFETCH(QStringList, calls);
    goLive(marketSettings(phone, address));

    chooseAndContinue("UK");
    QVERIFY(m_harness->waitFor([&] { return screenAsked(); }));

    // Whole lists are compared, so a call that is repeated, missing or out of order fails the
    // test. For "1" and "0" the list is the four configuration calls and then the phone file.
    QCOMPARE(requestedPaths(), calls);
    QCOMPARE(m_harness->progress(), FULL_PROGRESS);
    // The last count comes with the market settings; the reference data add none.
    const BusRecorder& recorder = *m_harness->recorder;
    // The progress event occurs five times, so the loop runs on to the end and keeps the last
    // position. That one belongs to 4/4 and must lie behind the loaded market settings.
    int lastProgress = -1;
    for (int i = 0; i < recorder.events().size(); ++i) {
        if (recorder.events()[i].key() == LoaderProgressEvent::PROGRESS)
            lastProgress = i;
    }
    QVERIFY(recorder.indexOf(AppDataEvent::APP_CONFIG_LOADED) < lastProgress);
    QCOMPARE(recorder.count(ViewEvent::SHOW_USER_TYPE), 1);
    QCOMPARE(recorder.contains(PhoneCSVEvent::PHONE_CSV_DATA_LOADED), phone == "1");
    QCOMPARE(recorder.contains(AddressCSVEvent::ADDRESS_CSV_DATA_LOADED), address == "1");
    // The busy overlay has to be gone by the time the next screen is asked for, or it would cover
    // that screen.
    QVERIFY(!LoadingManager::isOpen());
    const UserVO& user = m_harness->config->userVO();
    QCOMPARE(user.marketCode, QStringLiteral("UK"));
    QCOMPARE(user.langCode, QStringLiteral("en"));
    QCOMPARE(user.appVersion, 1);
    QCOMPARE(user.devKey, AppConstants::DEVICE_KEY());
}

void tst_LaunchLoadChain::failedStepHaltsAndItsRetryResumes_data()
{
    QTest::addColumn<QString>("failingPath");
    QTest::addColumn<QStringList>("progressAtHalt");
    QTest::addColumn<bool>("offersRetry");
    QTest::addColumn<QStringList>("progressAtEnd");

    // The controller's alert retries the code lookups and the market settings; after failed
    // translations Continue starts the chain again.
    QTest::newRow("code lookups") << "/config/v2/codelookup" << QStringList{"1/4", "1/4", "2/4"}
                                  << true << FULL_PROGRESS;
    QTest::newRow("market settings")
        << "/config/v2/getAppConfig" << QStringList{"1/4", "1/4", "2/4", "3/4"} << true
        << FULL_PROGRESS;
    QTest::newRow("translations") << "/config/v2/getMarketTranslations" << QStringList{"1/4", "1/4"}
                                  << false << QStringList{"1/4", "1/4"} + FULL_PROGRESS;
}

void tst_LaunchLoadChain::failedStepHaltsAndItsRetryResumes()
{
    QFETCH(QString, failingPath);
    QFETCH(QStringList, progressAtHalt);
    QFETCH(bool, offersRetry);
    QFETCH(QStringList, progressAtEnd);
    goLive(marketSettings("0", "0"));
    // The handler set below replaces the one from goLive for this path, so it needs the same good
    // body to send on the second call.
    const QByteArray answer =
        failingPath.endsWith("getAppConfig")
            ? marketSettings("0", "0")
            : LaunchHarness::packaged(failingPath.endsWith("codelookup")
                                          ? "assets/json/codelookup.json"
                                          : "assets/json/getMarketTranslations.json");
    int calls = 0;
    m_harness->gateway.handle(failingPath, [&](const FakeGateway::Request&) {
        FakeGateway::Response response = FakeGateway::Response::json(answer);
        // The counter is compared before it's raised: call 0 gives true and cuts the connection
        // within the body, call 1 and later give false and deliver the full answer. So the first
        // attempt fails and the repeat succeeds.
        response.closeMidBody = calls++ == 0;
        return response;
    });

    chooseAndContinue("UK");
    QVERIFY(m_harness->waitFor(
        [&] { return m_harness->recorder->contains(AppErrorEvent::NETWORK_FAILURE); }));
    // That nothing more happens can't be waited for as an event. The test gives the real event
    // loop 50 ms and lets the harness clock run what is due now, and only then claims that no
    // screen was asked for.
    QTest::qWait(50);
    m_harness->time.advance(0);
    QVERIFY(!screenAsked());
    QCOMPARE(m_harness->progress(), progressAtHalt);

    // With a retry target the chain takes up the failed step, so the earlier counts aren't
    // repeated and the end is FULL_PROGRESS. After failed translations Continue starts from the
    // beginning, which puts a whole new run behind the first two lines: 1/4, 1/4 and then the five
    // of FULL_PROGRESS.
    if (offersRetry)
        QVERIFY(m_harness->config->runRetryTarget());
    else
        m_pm->continuePressed();
    QVERIFY(m_harness->waitFor([&] { return screenAsked(); }));
    QCOMPARE(m_harness->progress(), progressAtEnd);
    // A resumed chain must not ask for the screen twice, which could happen if the halted run also
    // went on.
    QCOMPARE(m_harness->recorder->count(ViewEvent::SHOW_USER_TYPE), 1);
}

void tst_LaunchLoadChain::referenceDataFailureOffersARetryDownload_data()
{
    QTest::addColumn<QString>("failingFile");
    QTest::addColumn<bool>("retry");

    QTest::newRow("phone data, retry") << "phoneData_UK_en.gz" << true;
    QTest::newRow("address data, retry") << "addrData_UK_en.gz" << true;
    // Cancel is tried with the first of the two files, so the chain would still have had the
    // address file and the screen ahead of it.
    QTest::newRow("phone data, cancel") << "phoneData_UK_en.gz" << false;
}

void tst_LaunchLoadChain::referenceDataFailureOffersARetryDownload()
{
    QFETCH(QString, failingFile);
    QFETCH(bool, retry);
    goLive(marketSettings("1", "1"));
    const QByteArray data = LaunchHarness::packaged("assets/csv/" + failingFile);
    int calls = 0;
    m_harness->gateway.handle("/csv/" + failingFile, [&](const FakeGateway::Request&) {
        FakeGateway::Response response;
        // The first call gets 404 and later ones 200. The error carries an HTML body, so the test
        // also shows that the body of a failed download isn't taken for data.
        response.status = calls++ == 0 ? 404 : 200;
        response.body = response.status == 404 ? QByteArray("<html>missing</html>") : data;
        response.contentType = "application/octet-stream";
        return response;
    });

    chooseAndContinue("UK");
    // The wait is for the alert and not for a screen, because a failed file stops the chain until
    // the user answers.
    QVERIFY(m_harness->waitFor([] { return AlertManager::isOpen(); }));
    QVERIFY(!screenAsked());
    QVERIFY(!LoadingManager::isOpen());
    AlertPopup* alert = AlertManager::alertPopup();
    QVERIFY(alert);
    QVERIFY(alert->isModal());
    QVERIFY(alert->showAuxButton());
    QVERIFY(alert->showCloseButton());
    LanguageModel* texts = m_harness->context->get<LanguageModel>();
    // The expected texts are looked up by key in the language model, so the check holds for
    // whatever the packaged translations say.
    const auto text = [&](const char* key) {
        return texts->languageResourceVO().text(QString::fromLatin1(key));
    };
    QCOMPARE(alert->title(), text("settings_refdata_err_hdr"));
    // The alert puts an empty line above its message, hence the leading line break.
    QCOMPARE(alert->message(), "\n" + text("settings_refdata_err_bdy"));
    QCOMPARE(alert->alertButtonText(), text("settings_refdata_err_ok"));
    QCOMPARE(alert->alertAuxButtonText(), text("settings_refdata_err_cancel"));

    if (!retry) {
        AlertManager::press(alert, AlertPopupEvent::ALERT_AUX_BTN_CLICK);
        QVERIFY(!AlertManager::isOpen());
        // After Cancel nothing may follow. The pause gives a wrongly started download or screen
        // the time to show up, and the count of 1 proves that the file wasn't asked for again.
        QTest::qWait(100);
        QVERIFY(!screenAsked());
        QCOMPARE(calls, 1);
        return;
    }
    AlertManager::press(alert, AlertPopupEvent::ALERT_BTN_CLICK);
    // The plain busy overlay, without a progress line, while the file loads again.
    QVERIFY(LoadingManager::isOpen());
    QVERIFY(m_harness->waitFor([&] { return screenAsked(); }));
    // The handler counts the failing file alone: one failed call and one good one. The progress
    // list below is unchanged, as the second download adds no line.
    QCOMPARE(calls, 2);
    QCOMPARE(m_harness->recorder->count(ViewEvent::SHOW_USER_TYPE), 1);
    QCOMPARE(m_harness->progress(), FULL_PROGRESS);
}

void tst_LaunchLoadChain::singleBrandFailureRetriesFromTheTranslations()
{
    goLive(marketSettings("0", "0"));
    // Set after goLive so that the live settings are already in place, and before the model is
    // created so that it starts as the single-brand app.
    m_harness->config->setSetting(&AppConfigVO::appType, AppConstants::APP_VELISSE);
    int lookups = 0;
    m_harness->gateway.handle("/config/v2/codelookup", [&](const FakeGateway::Request&) {
        FakeGateway::Response response =
            FakeGateway::Response::json(LaunchHarness::packaged("assets/json/codelookup.json"));
        response.closeMidBody = lookups++ == 0;
        return response;
    });
    m_pm = m_harness->createLaunchModel();
    // Starts the chain directly with the choice it would otherwise get from the screen.
    m_pm->next({{"marketId", 0}, {"langCd", "en"}, {"marketCd", "UK"}});
    QVERIFY(m_harness->waitFor([] { return AlertManager::isOpen(); }));
    QVERIFY(m_harness->recorder->contains(LaunchModelEvent::VELSISE_LAUNCH_API_FAILED));
    // In this app a failed lookup is reported by an event of its own and an alert from the chain.
    // The general network failure must stay out, or the user would get two reports of one failure.
    QVERIFY(!m_harness->recorder->contains(AppErrorEvent::NETWORK_FAILURE));
    AlertPopup* alert = AlertManager::alertPopup();
    LanguageModel* texts = m_harness->context->get<LanguageModel>();
    QCOMPARE(alert->message(), "\n" + texts->languageResourceVO().text("error_unexpected"));
    QCOMPARE(alert->alertButtonText(), texts->languageResourceVO().text("global_button_retry"));
    // The parentheses keep the preprocessor from taking the commas inside the braces for further
    // macro arguments.
    QCOMPARE(m_harness->progress(), (QStringList{"1/4", "1/4", "2/4"}));

    // Both records are emptied before the press, so the lists below describe the retry alone.
    m_harness->recorder->clear();
    m_harness->gateway.clearRequests();
    AlertManager::press(alert, AlertPopupEvent::ALERT_BTN_CLICK);
    QVERIFY(LoadingManager::isOpen());
    // The overlay and its first line appear at once, while the calls are still held back by the
    // delay.
    QCOMPARE(m_harness->progress(), QStringList{"1/4"});
    // The clock stops one millisecond short of the delay, where no request may have gone out, and
    // the next step of 1 reaches it exactly. This pins the delay without really waiting for it.
    m_harness->time.advance(LaunchLoadChain::VELISSE_RETRY_DELAY_MS - 1);
    QTest::qWait(50);
    QVERIFY(requestedPaths().isEmpty());
    m_harness->time.advance(1);
    QVERIFY(m_harness->waitFor([&] { return screenAsked(); }));
    // The failure was in the code lookups, yet the first call of the retry is the translations:
    // the chain goes back instead of repeating the failed step.
    QCOMPARE(requestedPaths().value(0), QStringLiteral("/config/v2/getMarketTranslations"));
    // The first 1/4 comes from the press and the rest from the run after the delay. This run opens
    // the next screen with 3/4 as its last line, unlike FULL_PROGRESS.
    QCOMPARE(m_harness->progress(), (QStringList{"1/4", "1/4", "2/4", "3/4"}));
}

void tst_LaunchLoadChain::nextScreen_data()
{
    QTest::addColumn<QString>("appMode");
    QTest::addColumn<int>("showSplash");
    QTest::addColumn<QString>("expiry");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("imageStatus");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("downloads");
    QTest::addColumn<QString>("storedAfter");

    // A stored splash is known by the address of its image and the market behind a question mark.
    // The language is in the file name, so a change of either one makes the entry miss and costs
    // one download.
    const QString cached = AppStorage::address("android_replanding_160_en.jpg") + "?UK";
    const QString otherLanguage = AppStorage::address("android_replanding_160_fr.jpg") + "?UK";
    const QString otherMarket = AppStorage::address("android_replanding_160_en.jpg") + "?FR";
    // The rows need the test clock to stand after the expired date and before this one. Both are
    // fixed, so they have to move together with the harness clock.
    const QString later = "2026-03-01T10:00:00";
    QTest::newRow("no splash") << "ALL" << 0 << later << "" << 200 << "show_user_type" << 0 << "";
    QTest::newRow("no splash, representatives only")
        << "REP" << 0 << later << "" << 200 << "show_rep_login" << 0 << "";
    QTest::newRow("splash expired") << "ALL" << 1 << "2026-01-01T00:00:00"
                                    << "" << 200 << "show_user_type" << 0 << "";
    QTest::newRow("splash expiring now") << "ALL" << 1 << "now"
                                         << "" << 200 << "show_user_type" << 0 << "";
    QTest::newRow("splash expiry unreadable") << "ALL" << 1 << "soon"
                                              << "" << 200 << "show_user_type" << 0 << "";
    QTest::newRow("splash without expiry") << "ALL" << 1 << ""
                                           << "" << 200 << "show_user_type" << 0 << "";
    QTest::newRow("splash cached")
        << "ALL" << 1 << later << cached << 200 << "show_splash_screen" << 0 << cached;
    QTest::newRow("splash cached for another language")
        << "ALL" << 1 << later << otherLanguage << 200 << "show_splash_screen" << 1 << cached;
    QTest::newRow("splash cached for another market")
        << "REP" << 1 << later << otherMarket << 200 << "show_splash_screen" << 1 << cached;
    // A failed download also clears the stored entry: the French address goes in and an empty
    // string is left, so no old image is taken for a valid one later.
    QTest::newRow("splash download fails")
        << "ALL" << 1 << later << otherLanguage << 404 << "show_user_type" << 1 << "";
    QTest::newRow("splash download fails, representatives only")
        << "REP" << 1 << later << "" << 500 << "show_rep_login" << 1 << "";
}

// The chain runs up to the market settings, which the test then sets itself.
void tst_LaunchLoadChain::nextScreen()
{
    QFETCH(QString, appMode);
    QFETCH(int, showSplash);
    QFETCH(QString, expiry);
    QFETCH(QString, stored);
    QFETCH(int, imageStatus);
    QFETCH(QString, screen);
    QFETCH(int, downloads);
    QFETCH(QString, storedAfter);

    FakeGateway& gateway = m_harness->gateway;
    FakeGateway::Response image;
    image.status = imageStatus;
    image.body = imageStatus == 200 ? QByteArray("\xFF\xD8\xFF\xE0 jpeg") : QByteArray("no");
    image.contentType = "image/jpeg";
    gateway.serve("/splash/android_replanding_160_en.jpg", image);
    gateway.clearRequests();
    // Stored before the model exists, so the splash decision finds the entry as if an earlier run
    // had left it.
    PersistenceModel::setValue(SplashRules::STORE_KEY, stored);

    m_pm = m_harness->createLaunchModel();
    m_pm->next({{"marketId", 0}, {"langCd", "en"}, {"marketCd", "UK"}});
    // A copy of the loaded settings is changed and set back whole, which keeps the values this
    // test doesn't care about. Reference data are switched off so that the screen choice follows
    // directly.
    AppConfigVO settings = *m_harness->config->settings();
    settings.appMode = appMode;
    settings.useProvidedPhoneData = "0";
    settings.useProvidedAddressData = "0";
    settings.splashLoc = gateway.url("/splash").toString();
    FullRepOrderingVO block;
    block.showSplashScreenBeforeLogin = showSplash;
    block.splashTimeout = 5;
    // The clock's time is written without fractions of a second, so the expiry read back isn't
    // later than now. The row expects no splash, which means that an expiry equal to the present
    // already counts as expired.
    block.splashExpiryDate =
        expiry == "now" ? Clock::current().now().toLocalTime().toString("yyyy-MM-ddTHH:mm:ss")
                        : expiry;
    settings.fullRepOrdering = QVariant::fromValue(block);
    m_harness->config->setSettings(settings);
    // Raised by hand so that the chain goes on from its last configuration step with the settings
    // set just above.
    m_harness->bus.raise(AppDataEvent::APP_CONFIG_LOADED);
    QVERIFY(m_harness->waitFor([&] { return screenAsked(); }, 10000, false));

    const QStringList names = m_harness->recorder->names();
    QVERIFY2(names.contains("ViewEvent." + screen), qPrintable(names.join(", ")));
    // A failed attempt counts as a download too: the rows with 404 and 500 expect 1, while the
    // cached one expects 0.
    QCOMPARE(gateway.requestCount("/splash/android_replanding_160_en.jpg"), downloads);
    QCOMPARE(PersistenceModel::getValue(SplashRules::STORE_KEY).toString(), storedAfter);
    // Going straight to the representative login marks the user as a representative. A splash in
    // between leaves the mark at 0, even when the mode is "REP".
    QCOMPARE(m_harness->config->userVO().isRep, screen == "show_rep_login" ? 1 : 0);
    QVERIFY(!LoadingManager::isOpen());
    if (downloads == 1 && imageStatus == 200)
        QVERIFY(QFile::exists(m_harness->storage.filePath("android_replanding_160_en.jpg")));
    // Where the user-type screen is skipped, the chain still records the click that the user would
    // have made there, under that screen's name.
    if (screen == "show_rep_login") {
        const QList<FakeTracker::Record> clicks = m_harness->tracker->clicks();
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.first().view, QStringLiteral("UserTypeView"));
        QCOMPARE(clicks.first().data.value("linkName").toString(),
                 QStringLiteral("SelectedUserType:BexaRep"));
    }
}

void tst_LaunchLoadChain::demonstrationMarketsRunOffline_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("phone");
    QTest::addColumn<bool>("address");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("marketId");

    QTest::newRow("UK") << "UK"
                        << "en" << true << true << "show_user_type"
                        << "27";
    QTest::newRow("FR") << "FR"
                        << "fr" << true << false << "show_user_type"
                        << "33";
    QTest::newRow("RU") << "RU"
                        << "ru" << false << false << "show_user_type"
                        << "41";
    QTest::newRow("EG ar") << "EG"
                           << "ar" << true << true << "show_rep_login"
                           << "63";
    QTest::newRow("EG en") << "EG"
                           << "en" << true << true << "show_rep_login"
                           << "63";
    QTest::newRow("AE") << "AE"
                        << "ar" << true << true << "show_user_type"
                        << "71";
}

// The packaged answers of every market of the packaged list walk the whole chain without a
// network: each market's own settings and translations where it has them.
void tst_LaunchLoadChain::demonstrationMarketsRunOffline()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    QFETCH(bool, phone);
    QFETCH(bool, address);
    QFETCH(QString, screen);
    QFETCH(QString, marketId);

    // The language is passed on only if the market has more than one. For UK the string is empty
    // and the model picks the single language itself, while EG needs ar or en to enable Continue.
    chooseAndContinue(market, m_harness->launchModel->marketList()
                                          .value(m_harness->marketIndex(market))
                                          .languages.size() > 1
                                  ? language
                                  : QString());
    // No wait is needed here: with packaged answers the chain needs no more than the work that is
    // due now on the harness clock.
    m_harness->time.advance(0);

    QVERIFY2(m_harness->recorder->names().contains("ViewEvent." + screen),
             qPrintable(m_harness->recorder->names().join(", ")));
    QCOMPARE(m_harness->progress(), FULL_PROGRESS);
    QCOMPARE(m_harness->recorder->contains(PhoneCSVEvent::PHONE_CSV_DATA_LOADED), phone);
    QCOMPARE(m_harness->recorder->contains(AddressCSVEvent::ADDRESS_CSV_DATA_LOADED), address);
    // The packaged run must be free of failures of any kind, since an error event could otherwise
    // hide behind a screen that still opens.
    QVERIFY(!m_harness->recorder->contains(AppErrorEvent::NETWORK_FAILURE));
    QVERIFY(!m_harness->recorder->contains(AppErrorEvent::APP_NOT_SUPPORTED_FOR_MARKET));
    QVERIFY(!m_harness->recorder->contains(AppErrorEvent::ON_RESULT_ERROR));
    QVERIFY(!m_harness->recorder->contains(PhoneCSVEvent::PHONE_CSV_DATA_LOADED_ERROR));
    QVERIFY(!m_harness->recorder->contains(AddressCSVEvent::ADDRESS_CSV_DATA_LOADED_ERROR));
    QCOMPARE(m_harness->config->settings()->marketId, marketId);
    QCOMPARE(m_harness->config->userVO().marketCode, market);
    QCOMPARE(m_harness->config->userVO().langCode, language);
}

// The Q_OBJECT class is defined in this source file, so the generated moc code has to be included
// below it; without that include the test doesn't link.
QTEST_MAIN(tst_LaunchLoadChain)
#include "tst_LaunchLoadChain.moc"
