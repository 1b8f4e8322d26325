/*
 * Starts, pauses and resumes the application object and checks which calls reach the recording
 * analytics extension and which state the push controller holds. init prepares storage, virtual
 * time, the extension and the built-in suite and server; start() then builds the bus and the beans
 * on top of them. A test has to call start() before setMarket() or any use of m_app, because the
 * bean pointers are assigned there. Order is checked by listening on the bus and noting, at the
 * moment an event arrives, what has already happened.
 */
#include "analytics/controllers/OmnitureController.h"
#include "analytics/managers/OmnitureTracker.h"
#include "analytics/model/OmnitureConfigModel.h"
#include "configuration/model/AppConfigModel.h"
#include "core/config/Settings.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/PersistenceModel.h"
#include "push/controllers/PushController.h"
#include "shell/consts/OmnitureConstants.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/events/ApplicationEvent.h"
#include "shell/events/PushEvent.h"
#include "support/FakeAnalyticsExtension.h"
#include "support/FakeTime.h"
#include "support/TempAppStorage.h"

#include <QTest>

#include <memory>

using OC = OmnitureConstants;

// The application object starting, pausing and resuming the analytics life cycle, with the
// analytics and push beans of the app, the recording extension and virtual time.
class tst_AnalyticsLifeCycle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void everyStartBeginsTheLifeCycle_data();
    void everyStartBeginsTheLifeCycle();
    void deactivateTellsPushThenBadgeThenPause();
    void activateResumesFirstOnAndroid();
    void activateOnIosSetsActiveThreeSecondsLater();
    void signalsBeforeTheFirstFrameLeaveAnalyticsAlone();

private:
    // The default text takes the Android path; the iOS test passes an iPhone text instead.
    void start(const QString& osText = QStringLiteral("Linux 3.4.0"));
    void setMarket(const QString& suiteId, const QString& trackingServer);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<FakeAnalyticsExtension> m_analytics;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    // This and the pointers below refer to beans owned by m_context. They end with it in cleanup
    // and are assigned again by the next start().
    AppConfigModel* m_config = nullptr;
    OmnitureConfigModel* m_model = nullptr;
    PushController* m_push = nullptr;
    BexaMobileApp* m_app = nullptr;
};

void tst_AnalyticsLifeCycle::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    // Comes after the new storage is in place, so that what is loaded next is read from there and
    // not carried over from an earlier test.
    PersistenceModel::unload();
    m_time = std::make_unique<FakeTime>();
    m_analytics = std::make_unique<FakeAnalyticsExtension>();
    // The accessors return references to process-wide values. These two are what the life cycle
    // falls back on when the settings hold no complete pair.
    OC::OMNITURE_SUITE_ID() = QStringLiteral("build-suite");
    OC::OMNITURE_TRACKING_SERVER() = QStringLiteral("build.example.com");
}

void tst_AnalyticsLifeCycle::cleanup()
{
    // The context goes before the bus because it was built on a reference to it, and before the
    // extension and the clock that its beans use.
    m_context.reset();
    m_bus.reset();
    m_analytics.reset();
    m_time.reset();
    Settings::clearOverrides();
    m_storage.reset();
}

void tst_AnalyticsLifeCycle::start(const QString& osText)
{
    // Set before any bean exists, so that code in constructors and at start-up sees this platform
    // too.
    Settings::setOverride(QStringLiteral("osText"), osText);
    m_bus = std::make_unique<EventBus>();
    m_context = std::make_unique<Context>(*m_bus);
    m_config = m_context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
    m_model = m_context->add<OmnitureConfigModel>(QStringLiteral("omnitureConfigModel"));
    m_context->add<OmnitureController>(QStringLiteral("omnitureController"));
    m_context->add<OmnitureTracker>(QStringLiteral("omnitureTracker"));
    m_push = m_context->add<PushController>(QStringLiteral("pushController"));
    m_app = m_context->add<BexaMobileApp>(QStringLiteral("bexaMobileApp"));
    m_context->start();
}

void tst_AnalyticsLifeCycle::setMarket(const QString& suiteId, const QString& trackingServer)
{
    // A fresh record, so the fields other than these two keep their defaults.
    AppConfigVO settings;
    settings.suiteId = suiteId;
    settings.trackingServer = trackingServer;
    m_config->setSettings(settings);
}

void tst_AnalyticsLifeCycle::everyStartBeginsTheLifeCycle_data()
{
    // Each list is a suite identifier followed by a server. An empty market list means that no
    // settings are stored before that start.
    QTest::addColumn<QStringList>("firstMarket");
    QTest::addColumn<QStringList>("firstSent");
    QTest::addColumn<QStringList>("secondMarket");
    QTest::addColumn<QStringList>("secondSent");

    const QStringList build{"build-suite", "build.example.com"};
    const QStringList market{"market-suite", "market.example.com"};
    QTest::newRow("market values, then the same") << market << market << market << market;
    // Half a pair is not used: with the server empty, the market suite is dropped as well and both
    // built-in values are sent.
    QTest::newRow("no server at first, then both")
        << QStringList{"market-suite", ""} << build << market << market;
    // The incomplete second pair changes nothing, so the pair of the first start is sent again,
    // not the built-in one and not a mix with other.example.com.
    QTest::newRow("both, then no suite keeps the earlier ones")
        << market << market << QStringList{"", "other.example.com"} << market;
    QTest::newRow("no settings record") << QStringList() << build << QStringList() << build;
}

void tst_AnalyticsLifeCycle::everyStartBeginsTheLifeCycle()
{
    QFETCH(QStringList, firstMarket);
    QFETCH(QStringList, firstSent);
    QFETCH(QStringList, secondMarket);
    QFETCH(QStringList, secondSent);
    start();
    // Besides skipping the settings, this guards at(0) and at(1), which require those elements to
    // exist.
    if (!firstMarket.isEmpty())
        setMarket(firstMarket.at(0), firstMarket.at(1));
    m_app->startApp(QStringLiteral("LaunchView"));
    QCOMPARE(m_analytics->names(), QStringList{"trackOmnitureLifeCycle"});
    QCOMPARE(m_analytics->calls.constLast().texts, firstSent);
    QCOMPARE(m_model->account, firstSent.at(0));
    QCOMPARE(m_model->trackingServer, firstSent.at(1));
    QCOMPARE(m_model->channel, QStringLiteral("Folivo"));
    // Kept to show that a second start in the same run sends the life cycle again but does not
    // create a new identifier. The length check rules out a match of two empty strings.
    const QString runId = m_model->encryptedID;
    QCOMPARE(runId.size(), 36);

    if (!secondMarket.isEmpty())
        setMarket(secondMarket.at(0), secondMarket.at(1));
    m_app->startApp(QStringLiteral("ResetView"));
    QCOMPARE(m_analytics->names(),
             (QStringList{"trackOmnitureLifeCycle", "trackOmnitureLifeCycle"}));
    QCOMPARE(m_analytics->calls.constLast().texts, secondSent);
    QCOMPARE(m_model->account, secondSent.at(0));
    QCOMPARE(m_model->encryptedID, runId);
}

void tst_AnalyticsLifeCycle::deactivateTellsPushThenBadgeThenPause()
{
    start();
    m_app->startApp(QStringLiteral("LaunchView"));
    // Drops the life cycle call made by startApp, so that the comparisons below see just what
    // deactivation sends.
    m_analytics->calls.clear();
    QString stateAtBadge;
    // Stays at -1 if the badge event never comes, so the comparison with 0 also proves that the
    // handler ran.
    int callsAtBadge = -1;
    // Takes a sample at the badge event. "Background" there means that push was told earlier, and
    // 0 calls means that the pause had not been sent yet.
    m_bus->on(PushEvent::UPDATE_BADGE_COUNT, this, [&] {
        stateAtBadge = m_push->appState;
        callsAtBadge = int(m_analytics->calls.size());
    });
    bool pausedBeforeSignal = false;
    m_bus->on(ApplicationEvent::DEACTIVATE, this,
              [&] { pausedBeforeSignal = m_analytics->names() == QStringList{"onPause"}; });
    m_app->deactivate();
    QCOMPARE(stateAtBadge, QStringLiteral("Background"));
    QCOMPARE(callsAtBadge, 0);
    QCOMPARE(m_analytics->names(), QStringList{"onPause"});
    QVERIFY(pausedBeforeSignal);
}

void tst_AnalyticsLifeCycle::activateResumesFirstOnAndroid()
{
    start();
    m_app->startApp(QStringLiteral("LaunchView"));
    m_analytics->calls.clear();
    bool resumedBeforeSignal = false;
    m_bus->on(ApplicationEvent::ACTIVATE, this,
              [&] { resumedBeforeSignal = m_analytics->names() == QStringList{"onResume"}; });
    m_app->activate();
    QVERIFY(resumedBeforeSignal);
    // Gives a delayed state change time to run if one had been scheduled. The push state stays
    // empty, so on this platform activation does not touch it.
    m_time->advance(5000);
    QCOMPARE(m_analytics->names(), QStringList{"onResume"});
    QCOMPARE(m_push->appState, QString());
}

void tst_AnalyticsLifeCycle::activateOnIosSetsActiveThreeSecondsLater()
{
    start(QStringLiteral("iPhone OS 9.3"));
    m_app->startApp(QStringLiteral("LaunchView"));
    // Puts the push state at "Background" first; otherwise the wait before "Active" could not be
    // told from a state that was never set.
    m_app->deactivate();
    m_analytics->calls.clear();
    m_app->activate();
    QVERIFY(m_analytics->calls.isEmpty());
    // One millisecond short of the delay nothing has changed, and the next one brings the change,
    // which pins the delay exactly.
    m_time->advance(BexaMobileApp::IOS_ACTIVE_STATE_DELAY_MS - 1);
    QCOMPARE(m_push->appState, QStringLiteral("Background"));
    m_time->advance(1);
    QCOMPARE(m_push->appState, QStringLiteral("Active"));
    QVERIFY(m_analytics->calls.isEmpty());
}

void tst_AnalyticsLifeCycle::signalsBeforeTheFirstFrameLeaveAnalyticsAlone()
{
    start();
    // startApp has not run, so there is no first frame. Neither signal may reach the extension or
    // change the push state.
    m_app->activate();
    m_app->deactivate();
    QVERIFY(m_analytics->calls.isEmpty());
    QCOMPARE(m_push->appState, QString());
}

// Needs no window, so a plain QCoreApplication is enough. A test added here that uses GUI classes
// would need another main macro.
QTEST_GUILESS_MAIN(tst_AnalyticsLifeCycle)
#include "tst_AnalyticsLifeCycle.moc"
