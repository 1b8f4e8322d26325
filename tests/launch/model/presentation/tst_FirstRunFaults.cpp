/*
 * Drives a first run through four gateway steps, breaks one of them per data row and checks the
 * alert, the recovery and the stored data. The data function crosses the steps with the fault
 * names; the test function serves a healthy answer spoiled by faultyAnswer() and runs up to the
 * failure in virtual time. It then compares the alert and the stored state, heals the gateways,
 * takes the row's way on and checks the store again. The helpers share m_harness, built anew for
 * each row, and m_pm, which stays null until continueWithUK() has run.
 */
#include "configuration/events/LaunchModelEvent.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/LanguageResourceVO.h"
#include "core/events/AlertPopupEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/NetworkManager.h"
#include "launch/FirstRunGateway.h"
#include "launch/LaunchHarness.h"
#include "launch/LiveAssets.h"
#include "shell/controllers/ErrorAlerts.h"
#include "shell/events/ViewEvent.h"

#include <QJsonObject>

namespace {
using Step = FirstRunGateway::Step;

// Lowered, as a settings file would, so that "no answer" ends within the test's virtual time.
constexpr int IDLE_TIMEOUT_MS = 5000;

// The exchange itself breaks down. The split between the two lists decides which buttons and way
// on a row expects, and whether a translations fault leaves the store empty or filled with
// defaults. The names are matched as strings in faultyAnswer() and in the test, so a name handled
// nowhere would serve the healthy answer and no failure would come.
const QStringList TRANSPORT_FAULTS{"refused", "closed mid-body", "no answer", "garbage gzip"};
// Here an answer does arrive, but its status or its content cannot be used.
const QStringList UNREADABLE_FAULTS{"500 HTML", "500 XML", "truncated", "wrong types", "600"};

// The answer envelope of each JSON step, for the faults that are well-formed JSON.
QString envelopeOf(Step step)
{
    switch (step) {
    case Step::ServiceList:
        return QStringLiteral("getServiceListResp");
    case Step::MarketList:
        return QStringLiteral("getMarketsListResp");
    case Step::Translations:
        return QStringLiteral("getMarketTranslationsResp");
    case Step::MarketSettings:
        return QStringLiteral("getAppConfigResp");
    }
    // The switch has no default label, so a compiler can warn when a new Step is left out.
    return {};
}

// Documents that parse without error, so that the fault lies in the values alone: the market list,
// for example, has its usual envelope but holds the plain string "Europe" under "regions".
QByteArray wrongTypes(Step step)
{
    switch (step) {
    case Step::ServiceList:
        return R"(<bexaMobileAppServices><serviceURLDetails version="2.1.10">2.1.10</serviceURLDetails></bexaMobileAppServices>)";
    case Step::MarketList:
        return R"({"getMarketsListResp":{"regions":"Europe"}})";
    case Step::Translations:
        return R"({"getMarketTranslationsResp":{"success":true,"translations":["Save","Cancel"]}})";
    case Step::MarketSettings:
        return R"({"getAppConfigResp":{"appConfig":["UK","en"]}})";
    }
    return {};
}

// Spoils a copy of the healthy answer, or builds a new one for the two 500 faults and "600". For
// "refused" the healthy answer comes back unchanged, since the test brings that fault about by
// stopping the server.
FakeGateway::Response faultyAnswer(Step step, const QString& fault,
                                   const FakeGateway::Response& healthy)
{
    FakeGateway::Response answer = healthy;
    if (fault == QLatin1String("500 HTML"))
        return FakeGateway::Response::text(
            "<html><body><h1>500 Internal Server Error</h1><p>Proxy error<br></body></html>", 500,
            "text/html");
    if (fault == QLatin1String("500 XML"))
        return FakeGateway::Response::text(
            "<?xml version=\"1.0\"?><error><code>500</code><message>Internal error</message>"
            "</error>",
            500, "application/xml");
    // Half the size is rounded down: a body of 101 bytes is cut to its first 50.
    if (fault == QLatin1String("truncated"))
        answer.body = healthy.body.left(healthy.body.size() / 2);
    else if (fault == QLatin1String("wrong types"))
        answer.body = wrongTypes(step);
    else if (fault == QLatin1String("closed mid-body"))
        answer.closeMidBody = true;
    else if (fault == QLatin1String("no answer"))
        answer.hang = true;
    else if (fault == QLatin1String("garbage gzip"))
        answer.headers = {{"Content-Encoding", "gzip"}};
    else if (fault == QLatin1String("600"))
        return FakeGateway::Response::json(
            QStringLiteral(R"({"%1":{"success":false,"code":"600","msg":"Token expired"}})")
                .arg(envelopeOf(step))
                .toUtf8());
    // Together with the gzip header set above, this plain text makes decompression fail on the
    // client.
    if (fault == QLatin1String("garbage gzip"))
        answer.body = "this body was never compressed";
    return answer;
}

// Both sides go through JSON so that differences in variant type do not count: an int 1 and a
// double 1.0 become the same JSON number. An invalid variant turns into an empty object, so a
// caller that must tell "nothing stored" from a table has to check isValid() itself.
bool sameTable(const QVariant& stored, const LanguageResourceVO& table)
{
    return QJsonObject::fromVariantMap(stored.toMap()) ==
           QJsonObject::fromVariantMap(table.toStored());
}
} // namespace

// The whole first run in live mode, with one step at a time answering badly: every fault ends
// in one alert with the step's code and a way on, the way on reaches the user-type screen once
// the gateway has healed, and what is stored is either what was there before or the new data.
class tst_FirstRunFaults : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void everyStepRecoversFromEveryFault_data();
    void everyStepRecoversFromEveryFault();

private:
    void startFirstRun();
    void continueWithUK();
    bool waitForFailure(FakeGateway& faulty, Step step, const QString& fault);
    void verifyStoredIsPrevious(Step step, const QString& fault);
    void verifyStoredIsNew(Step step, bool unreadableTranslations);
    QString text(const QString& key) const;

    // A member and not a local, so that cleanup() can take it down even after a failed check has
    // left the test function early.
    std::unique_ptr<LaunchHarness> m_harness;
    // Set by continueWithUK() and never deleted here. Rows that press Continue a second time rely
    // on it being set, which holds because they all fail after the market screen was opened.
    LaunchPresentationModel* m_pm = nullptr;
};

// Qt Test calls this after every row, passed or failed. The pointer is dropped before the harness
// goes, and the lowered time-out is cleared so that it does not reach the next row.
void tst_FirstRunFaults::cleanup()
{
    m_pm = nullptr;
    m_harness.reset();
    Settings::clearOverrides();
}

// Four steps times nine faults give 36 rows; market settings adds a second row per fault for the
// close icon, which makes 45.
void tst_FirstRunFaults::everyStepRecoversFromEveryFault_data()
{
    // The step travels as an int and is cast back in the test, so the enum need not be known to
    // the meta-type system.
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("closeIcon");
    QTest::addColumn<bool>("cancel");
    // "retry": the alert's button after healing; "continue": Ok, then Continue again; "closed":
    // the alert's close icon, then Continue again after healing; "goes on": the chain went on by
    // itself with the default texts.
    QTest::addColumn<QString>("wayOn");

    struct Row {
        Step step;
        const char* name;
        // The digits the alert shows after "{A": "017" is expected as "{A017}".
        const char* code;
    };
    const QList<Row> steps{{Step::ServiceList, "service list", "001"},
                           {Step::MarketList, "market list", "017"},
                           {Step::Translations, "translations", "016"},
                           {Step::MarketSettings, "market settings", "003"}};
    const QString retry = QStringLiteral("global_button_retry");
    const QString ok = QStringLiteral("global_button_ok");
    for (const Row& row : steps) {
        for (const QString& fault : TRANSPORT_FAULTS + UNREADABLE_FAULTS) {
            const bool transport = TRANSPORT_FAULTS.contains(fault);
            auto add = [&](const QString& button, bool closeIcon, bool cancel,
                           const QString& wayOn) {
                // Market settings adds two rows for the same fault, so the suffix keeps their
                // names apart: "market settings, refused" and "market settings, refused, closed by
                // its icon".
                const QString name = wayOn == QLatin1String("closed")
                                         ? QStringLiteral("%1, %2, closed by its icon")
                                         : QStringLiteral("%1, %2");
                QTest::newRow(qPrintable(name.arg(row.name, fault)))
                    << int(row.step) << fault << row.code << button << closeIcon << cancel << wayOn;
            };
            switch (row.step) {
            case Step::ServiceList:
                // Before the first screen Retry is the only way on.
                add(retry, false, false, "retry");
                break;
            case Step::MarketList:
                // The close icon and Cancel are expected to be there after a transport fault, but
                // the row still goes on by Retry; Cancel is never pressed in this test.
                if (transport)
                    add(retry, true, true, "retry");
                else
                    add(retry, false, false, "retry");
                break;
            case Step::Translations:
                // The button is Ok here, not Retry. After a transport fault the user has to press
                // Continue again, while an unreadable answer does not stop the chain, so the alert
                // may stand over a run that has already moved on.
                add(ok, true, false, transport ? "continue" : "goes on");
                break;
            case Step::MarketSettings:
                // Over the market and language screen the alert can always be closed.
                add(retry, true, false, "retry");
                add(retry, true, false, "closed");
                break;
            }
        }
    }
}

void tst_FirstRunFaults::everyStepRecoversFromEveryFault()
{
    QFETCH(int, step);
    QFETCH(QString, fault);
    QFETCH(QString, code);
    QFETCH(QString, button);
    QFETCH(bool, closeIcon);
    QFETCH(bool, cancel);
    QFETCH(QString, wayOn);
    const Step failing = Step(step);

    m_harness = std::make_unique<LaunchHarness>();
    Settings::setOverride(QStringLiteral("httpIdleTimeoutMs"), IDLE_TIMEOUT_MS);
    FakeGateway faulty;
    QVERIFY(faulty.start());
    FirstRunGateway gateways(m_harness->gateway, faulty, failing);
    const FakeGateway::Response healthy = gateways.healthy(failing);
    // The spoiled answer is served under the failing step's own path.
    faulty.serve(FirstRunGateway::path(failing), faultyAnswer(failing, fault, healthy));
    // Stopping the server after it was set up leaves its address in use by the client with nobody
    // listening, so the connection is refused.
    if (fault == QLatin1String("refused"))
        faulty.stop();
    // Built before startFirstRun() loads the configuration, and held in a local so that it lasts
    // until the row ends.
    LiveAssets assets(gateways.serviceListUrl());

    startFirstRun();
    // Failures of the first two steps come before a market can be chosen, so for them
    // continueWithUK() waits until after healing. The other two steps are reached only by pressing
    // Continue, so there it must run before the failure is awaited.
    const bool beforeTheScreen = failing == Step::ServiceList || failing == Step::MarketList;
    if (!beforeTheScreen) {
        QVERIFY(m_harness->waitFor(
            [&] { return m_harness->recorder->contains(LaunchModelEvent::MARKET_LIST_LOADED); }));
        continueWithUK();
    }
    QVERIFY(waitForFailure(faulty, failing, fault));
    // The alert opens with a delay after the error event; without this advance the next check
    // would find none.
    m_harness->time.advance(ErrorAlerts::ERROR_DELAY_MS);

    QVERIFY(AlertManager::isOpen());
    const AlertPopup* alert = AlertManager::alertPopup();
    QCOMPARE(alert->message().trimmed(), text("error_unexpected") + "{A" + code + "}");
    QCOMPARE(alert->title(), text("global_title_error"));
    QCOMPARE(alert->alertButtonText(), text(button));
    QCOMPARE(alert->showCloseButton(), closeIcon);
    QCOMPARE(alert->showAuxButton(), cancel);
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(!m_harness->recorder->contains(AppErrorEvent::APP_NOT_SUPPORTED));
    // Rows that go on by themselves may have reached the user-type screen already, with the alert
    // still open.
    if (wayOn != QLatin1String("goes on"))
        QVERIFY(!m_harness->recorder->contains(ViewEvent::SHOW_USER_TYPE));
    if (failing == Step::MarketList)
        QVERIFY(!m_harness->recorder->contains(LaunchModelEvent::MARKET_LIST_LOADED));
    // Must come before healing, while no good data can have replaced the old.
    verifyStoredIsPrevious(failing, fault);

    // Healed before the press, so that a request sent by Retry already meets a good answer.
    gateways.heal();
    const bool closed = wayOn == QLatin1String("closed");
    AlertManager::press(AlertManager::alertPopup(), closed ? AlertPopupEvent::ALERT_CLOSE_BTN_CLICK
                                                           : AlertPopupEvent::ALERT_BTN_CLICK);
    QVERIFY(!AlertManager::isOpen());
    if (closed) {
        // Closing is no Retry: the screen waits for the user.
        m_harness->time.advance(0);
        QVERIFY(!m_harness->recorder->contains(ViewEvent::SHOW_USER_TYPE));
        QVERIFY(m_pm->continueEnabled());
    }
    // Retry repeats the failed step and "goes on" needs nothing more, so just these two ways on
    // call for another press.
    if (wayOn == QLatin1String("continue") || closed)
        m_pm->continuePressed();
    if (beforeTheScreen) {
        QVERIFY(m_harness->waitFor(
            [&] { return m_harness->recorder->contains(LaunchModelEvent::MARKET_LIST_LOADED); }));
        continueWithUK();
    }
    QVERIFY(m_harness->waitFor(
        [&] { return m_harness->recorder->contains(ViewEvent::SHOW_USER_TYPE); }));
    // The recorder covers the whole run, so this also catches a screen shown once before the alert
    // was answered and again after it.
    QCOMPARE(m_harness->recorder->count(ViewEvent::SHOW_USER_TYPE), 1);
    // Nothing else was waiting to be told.
    m_harness->time.advance(ErrorAlerts::ERROR_DELAY_MS);
    QVERIFY(!AlertManager::isOpen());
    // True just for the unreadable translations rows, where the default texts stay stored although
    // the gateway has healed.
    verifyStoredIsNew(failing, failing == Step::Translations && wayOn == QLatin1String("goes on"));
}

// The shipped settings file is read, then the service URL list and the market list follow.
void tst_FirstRunFaults::startFirstRun()
{
    // The alerts are those of a device that is online.
    const NetworkManager* network = m_harness->context->get<NetworkManager>();
    QVERIFY(m_harness->waitFor([&] { return network->hasNetworkConnection(); }));
    m_harness->config->loadXMLConfig();
    m_harness->time.advance(0);
}

// Needs a loaded market list, since the UK entry is looked up by its index; both callers wait for
// MARKET_LIST_LOADED first. The press starts the part of the chain that holds translations and
// market settings.
void tst_FirstRunFaults::continueWithUK()
{
    m_pm = m_harness->createLaunchModel();
    m_pm->open({});
    m_pm->chooseCountry(m_harness->marketIndex(QStringLiteral("UK")));
    QVERIFY(m_pm->continueEnabled());
    m_pm->continuePressed();
}

// A gateway that does not answer is given up after the idle time-out, in virtual time.
bool tst_FirstRunFaults::waitForFailure(FakeGateway& faulty, Step step, const QString& fault)
{
    // The request has to reach the server before the clock moves on, or the 5000 ms could pass
    // before the client has begun to wait for an answer.
    if (fault == QLatin1String("no answer")) {
        const QString path = FirstRunGateway::path(step);
        if (!m_harness->waitFor([&] { return faulty.requestCount(path) > 0; }))
            return false;
        m_harness->time.advance(IDLE_TIMEOUT_MS);
    }
    const BusRecorder& recorder = *m_harness->recorder;
    // Which of the three events is sent depends on the step and the fault, so any one of them
    // counts. The result is returned as a bool so that the caller's QVERIFY can end the test.
    return m_harness->waitFor([&] {
        return recorder.contains(AppErrorEvent::NETWORK_FAILURE) ||
               recorder.contains(AppErrorEvent::NETWORK_FAILURE_RETRY) ||
               recorder.contains(AppErrorEvent::ON_RESULT_ERROR);
    });
}

// On a first run "previous" means nothing stored, so most cases look for emptiness, both in the
// store and in the model in memory where there are two copies.
void tst_FirstRunFaults::verifyStoredIsPrevious(Step step, const QString& fault)
{
    LocalDataModel& local = m_harness->context->require<LocalDataModel>();
    switch (step) {
    case Step::ServiceList:
        QCOMPARE(m_harness->config->settings()->marketServiceUrl, QString());
        break;
    case Step::MarketList:
        QVERIFY(local.getAllItems<MarketVO>().isEmpty());
        QVERIFY(m_harness->launchModel->marketList().isEmpty());
        break;
    case Step::Translations: {
        // The choice of a market cleared the stored table; an unreadable answer stores the
        // defaults whole.
        const QVariant stored = PersistenceModel::getValue(LanguageModel::LANGUAGE_RESOURCE);
        if (TRANSPORT_FAULTS.contains(fault))
            QVERIFY(!stored.isValid());
        else
            QVERIFY(sameTable(stored, LanguageResourceVO()));
        break;
    }
    case Step::MarketSettings:
        QVERIFY(local.getAllItems<AppConfigVO>().isEmpty());
        QVERIFY(!m_harness->config->settings()->updatedAt.isValid());
        break;
    }
}

// Whatever step failed, a recovered run has to end in the same state; the translations table is
// the one difference, passed in as a flag.
void tst_FirstRunFaults::verifyStoredIsNew(Step step, bool unreadableTranslations)
{
    LocalDataModel& local = m_harness->context->require<LocalDataModel>();
    Q_UNUSED(step);
    QVERIFY(m_harness->config->settings()->marketServiceUrl.endsWith(QStringLiteral("/markets")));
    QVERIFY(!m_harness->launchModel->marketList().isEmpty());
    QCOMPARE(local.getAllItems<MarketVO>().size(), m_harness->launchModel->marketList().size());
    const QVariant stored = PersistenceModel::getValue(LanguageModel::LANGUAGE_RESOURCE);
    const LanguageModel* language = m_harness->context->get<LanguageModel>();
    QVERIFY(sameTable(stored, language->languageResourceVO()));
    // Checks both directions: the defaults must be stored when the flag is true, and when it is
    // false the stored table must differ from them.
    QCOMPARE(sameTable(stored, LanguageResourceVO()), unreadableTranslations);
    const QList<AppConfigVO> settings = local.getAllItems<AppConfigVO>();
    // Exactly one record, so a repeated request must not leave a second one behind.
    QCOMPARE(settings.size(), 1);
    // Checked before the comparison below, which two unset time stamps could also pass.
    QVERIFY(settings.first().updatedAt.isValid());
    QCOMPARE(settings.first().updatedAt, m_harness->config->settings()->updatedAt);
}

// Looks the text up at the moment of the call, so alerts are compared with the language table then
// in force and not with fixed wording.
QString tst_FirstRunFaults::text(const QString& key) const
{
    return m_harness->context->get<LanguageModel>()->languageResourceVO().text(key);
}

// The Q_OBJECT class is defined in a .cpp file, so the output of moc has to be included below it.
QTEST_MAIN(tst_FirstRunFaults)
#include "tst_FirstRunFaults.moc"
