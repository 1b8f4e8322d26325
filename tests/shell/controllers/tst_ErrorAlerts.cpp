/*
 * Drives the application's error handling through its event bus, inside a ControllerHarness whose
 * clock the tests move by hand. Each test calls start(), sets the settings or log context it needs
 * and dispatches or raises events. It then checks what came of them: the alert, the busy overlay,
 * the fakes, the recorded events, the local log queue or the requests that reached the loopback
 * gateway. Delayed alerts need advance() up to ERROR_DELAY_MS, while gateway traffic needs the
 * real event loop. The log context and the error code are static and outlive a harness, so init()
 * seeds them before every row.
 */
#include "analytics/managers/OmnitureTracker.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/vo/ServiceVO.h"
#include "ControllerHarness.h"
#include "core/constants/AppConstants.h"
#include "core/events/AlertPopupEvent.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/LogEvent.h"
#include "core/managers/AlertManager.h"
#include "customers/events/CustomerModelEvent.h"
#include "shell/controllers/ErrorAlerts.h"
#include "shell/controllers/FeatureEventKeys.h"
#include "shell/events/OmnitureEvent.h"
#include "shell/events/PopOverViewEvent.h"
#include "shell/FeatureFakes.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/FakeUrlOpener.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// A model that registered itself as the target of Retry.
class RetryTarget : public QObject {
    Q_OBJECT
public:
    // The retry target is registered as an object and a method name, so the method has to be
    // visible to Qt's meta-object system. The counter tells a pressed Retry from an alert that was
    // merely closed.
    Q_INVOKABLE void loadBrochures() { ++calls; }
    int calls = 0;
};

// A model whose every try meets the same unreadable answer (a proxy's page, say).
class UnreadableEveryTime : public QObject {
    Q_OBJECT
public:
    // Fails inside the call itself, so the next error is already dispatched when the Retry press
    // returns, and the test only has to advance the clock by one more delay.
    Q_INVOKABLE void loadProfile()
    {
        ++calls;
        bus->dispatch(AppErrorEvent(AppErrorEvent::ON_RESULT_ERROR, answer));
    }
    // Not owned, and used without a null check: set it before anything can call loadProfile().
    EventBus* bus = nullptr;
    QVariantMap answer;
    int calls = 0;
};

// Looks up the expected wording by key, so a test does not repeat it. Codes such as {A005} are not
// part of that text and are appended by the tests.
QString text(const QString& key)
{
    return LanguageResourceVO::defaultText(key);
}

// How the user tries to leave an open alert.
enum class LeaveBy { CloseIcon, TapOutside, BackKey };
} // namespace

// Test tables hold their cells by meta type, so LeaveBy has to be known to Qt before it can be a
// column. The macro specialises a Qt template and therefore stands at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(LeaveBy)

// The error events on virtual time: one alert per burst of failures with its code, Retry where
// asked, the log record sent or queued, analytics, and the alerts shown at once.
class tst_ErrorAlerts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void failureAlert_data();
    void failureAlert();
    void retryBeforeTheFirstScreenIsTheOnlyWayOn();
    void unreadableAnswerAlertCanBeLeft_data();
    void unreadableAnswerAlertCanBeLeft();
    void retryMeetingTheSameAnswerCanStillBeLeft();
    void failuresWithinTheDelayGiveOneAlert_data();
    void failuresWithinTheDelayGiveOneAlert();
    void aWarningNeverSwallowsTheFailureAlert();
    void aFailureDuringAnUpgradeOffersASync();
    void immediateAlerts_data();
    void immediateAlerts();
    void storeAddressOfAnotherSchemeIsNotOpened();
    void requestAndAnswerRecordsFollowTheReportLevel_data();
    void requestAndAnswerRecordsFollowTheReportLevel();
    void onlineFailureSendsItsRecord();
    void aRecordKeepsTheContextOfItsFailure_data();
    void aRecordKeepsTheContextOfItsFailure();
    void signedOutByTheServerGoesToTheSignIn();

private:
    void start(bool online);
    // The log service ("save") answered by the loopback gateway.
    void serveLogService();
    // Moves only the harness's virtual time and does not really wait. Checks on gateway traffic
    // use QTRY_COMPARE instead.
    void advance(int ms) { m_harness->time.advance(ms); }

    std::unique_ptr<ControllerHarness> m_harness;
    // Borrowed pointers: start() hands each fake to the harness's context as a unique_ptr and
    // keeps what add() returns. They are valid from start() until cleanup() resets the harness.
    FakeSyncModel* m_syncModel = nullptr;
    FakeSyncManager* m_syncManager = nullptr;
    FakeUpgradeModel* m_upgrade = nullptr;
    FakeLaunchModel* m_launch = nullptr;
    // Lives as long as the test object, across all harnesses, which is why init() has to reset its
    // counter.
    RetryTarget m_target;
};

// Qt Test runs this before every test function and every data row. The request and outcome seeded
// here are the context of a failure for tests that set none of their own.
void tst_ErrorAlerts::init()
{
    LogModel::LOG_REQUEST_OBJECT = {{QStringLiteral("url"), QStringLiteral("https://gw/brochures")},
                                    {QStringLiteral("data"), QStringLiteral("{}")}};
    LogModel::LOG_RESPONSE_OBJECT = {{QStringLiteral("errorID"), 2},
                                     {QStringLiteral("text"), QStringLiteral("refused")}};
    // Tests that leave the code alone see this value in the alert:
    // retryBeforeTheFirstScreenIsTheOnlyWayOn() expects {A001}.
    AppConstants::API_ERROR_CODE = QStringLiteral("001");
    AppConstants::isRepLogout = false;
    m_target.calls = 0;
}

// Runs after a failed check too, although the test function has then returned early. Clearing the
// static log context therefore belongs here and not only at the end of a test.
void tst_ErrorAlerts::cleanup()
{
    m_harness.reset();
    LogModel::LOG_REQUEST_OBJECT.clear();
    LogModel::LOG_RESPONSE_OBJECT.clear();
}

// Builds a fresh harness for one row. The fakes and the tracker are added to the context before
// the harness starts, and the tests' own settings come after this call.
void tst_ErrorAlerts::start(bool online)
{
    m_harness = std::make_unique<ControllerHarness>(online);
    m_syncModel = m_harness->context->add<FakeSyncModel>(
        QStringLiteral("syncModel"), std::make_unique<FakeSyncModel>("syncModel", nullptr));
    // Starts in the syncing state, as notification below starts true, so that a test can see a
    // failure reset them to 0 and false, or see an upgrade leave isSyncing at 1.
    m_syncModel->isSyncing = 1;
    m_syncManager = m_harness->context->add<FakeSyncManager>(
        QStringLiteral("syncManager"), std::make_unique<FakeSyncManager>("syncManager", nullptr));
    m_syncManager->notification = true;
    m_upgrade = m_harness->context->add<FakeUpgradeModel>(
        QStringLiteral("appUpgradeModel"),
        std::make_unique<FakeUpgradeModel>("appUpgradeModel", nullptr));
    m_launch = m_harness->context->add<FakeLaunchModel>(
        QStringLiteral("launchModel"), std::make_unique<FakeLaunchModel>("launchModel", nullptr));
    OmnitureTracker* tracker = m_harness->add<OmnitureTracker>(QStringLiteral("omnitureTracker"));
    m_harness->start();
    // The online or offline state must have settled before a test dispatches a failure, because
    // the expected code depends on it: {N001} offline, an "A" code online.
    QVERIFY(m_harness->waitForNetworkStatus());
    // The first screen has handed the bus to the log and the analytics tracker.
    LogModel::dispatcher = m_harness->bus.get();
    // The tracker, like the static LogModel::dispatcher, gets a plain pointer to this harness's
    // bus, so both have to be set again for each new harness.
    tracker->setDispatcher(m_harness->bus.get());
    // The default target of Retry. A test that needs another one registers it after start(), as
    // retryMeetingTheSameAnswerCanStillBeLeft() does.
    m_harness->config->setRetryTarget(&m_target, QStringLiteral("loadBrochures"));
}

// An empty message stands for "no alert is shown". The code sent to analytics has a column of its
// own because it can differ from the one in the alert, and "queued" is the number of log records
// kept locally: 1 offline, 0 online.
void tst_ErrorAlerts::failureAlert_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVariantMap>("data");
    QTest::addColumn<bool>("showAlert");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("hasRetry");
    QTest::addColumn<bool>("hasCloseIcon");
    QTest::addColumn<QString>("analyticsCode");
    QTest::addColumn<int>("queued");

    const QString failure = AppErrorEvent::NETWORK_FAILURE.type;
    const QString result = AppErrorEvent::ON_RESULT_ERROR.type;
    const QVariantMap retry{{QStringLiteral("isRetry"), true}};
    // The space before {N001} counts: the test trims only the ends of the message. The "A" codes
    // follow their text without a space.
    const QString offline = text("error_no_connection") + QStringLiteral(" {N001}");
    const QString unexpected = text("error_unexpected");
    const QVariantMap fault{{QStringLiteral("errCode"), QStringLiteral("1")},
                            {QStringLiteral("desc"), QStringLiteral("bad answer")}};
    QVariantMap lookup = fault;
    lookup.insert(QStringLiteral("currentAction"), CodeLookupConfigModel::GET_CODE_LOOKUP);
    QVariantMap lookupRetry = lookup;
    lookupRetry.insert(QStringLiteral("isRetry"), true);

    QTest::newRow("offline failure")
        << false << failure << QVariantMap() << true << offline << false << true << "N001" << 1;
    QTest::newRow("offline failure with retry")
        << false << failure << retry << true << offline << true << true << "N001" << 1;
    // The code is "A" followed by the value of API_ERROR_CODE at the time of the failure, here
    // "005", which failureAlert() sets just before it dispatches.
    QTest::newRow("online failure with retry")
        << true << failure << retry << true << unexpected + "{A005}" << true << true << "A005" << 0;
    // For an unreadable answer without a code of its own, being offline changes neither text nor
    // analytics code: there is no {N001}, only a queued record.
    QTest::newRow("offline unreadable answer")
        << false << result << fault << true << unexpected << false << true << "C001" << 1;
    // Without an alert the failure still counts: the overlay comes down, the sync state is reset
    // and analytics gets its record.
    QTest::newRow("unreadable answer, no alert")
        << true << result << fault << false << QString() << false << false << "C001" << 0;
    QTest::newRow("code look-up with retry")
        << true << result << lookupRetry << true << unexpected + "{A006}" << true << false << "A006"
        << 0;
    // The alert is asked for here, yet none is expected: of the two look-up rows only the one with
    // isRetry shows one.
    QTest::newRow("code look-up without retry")
        << true << result << lookup << true << QString() << false << false << "A006" << 0;
    QVariantMap step = fault;
    // A code carried in the event data goes before the shared one. The alert shows {A016} although
    // API_ERROR_CODE is "005", while analytics still gets "C001".
    step.insert(AppErrorEvent::API_ERROR_CODE, QStringLiteral("016"));
    QTest::newRow("unreadable answer of a call with a code")
        << true << result << step << true << unexpected + "{A016}" << false << true << "C001" << 0;
    // insert() replaces "016" in the map. The row above keeps its own copy and is not changed by
    // this.
    step.insert(AppErrorEvent::API_ERROR_CODE, QStringLiteral("003"));
    step.insert(QStringLiteral("isRetry"), true);
    QTest::newRow("unreadable answer of a call with Retry")
        << true << result << step << true << unexpected + "{A003}" << true << true << "C001" << 0;
    // The call's own code also goes before the offline one: the text ends in {A003}, and the
    // missing network shows only in the queued record.
    QTest::newRow("offline unreadable answer of a call with Retry")
        << false << result << step << true << unexpected + "{A003}" << true << true << "C001" << 1;
}

// Checks both sides of the delay: nothing has changed one millisecond before it ends, and
// everything has happened once it is over. Only then does it look at the popup and press its
// button.
void tst_ErrorAlerts::failureAlert()
{
    QFETCH(bool, online);
    QFETCH(QString, type);
    QFETCH(QVariantMap, data);
    QFETCH(bool, showAlert);
    QFETCH(QString, message);
    QFETCH(bool, hasRetry);
    QFETCH(bool, hasCloseIcon);
    QFETCH(QString, analyticsCode);
    QFETCH(int, queued);

    start(online);
    // Puts a screen beneath the alert. Without one, a Retry alert has no close icon and the
    // hasCloseIcon column would not hold.
    m_harness->app->viewNavigator()->pushView(QStringLiteral("RepLoginView"));
    LoadingManager::showBusyLoader();
    // Look-up rows, known by their currentAction entry, run with code "006" and all others with
    // "005". These are the digits behind {A006} and {A005} in the table.
    AppConstants::API_ERROR_CODE = type == AppErrorEvent::ON_RESULT_ERROR.type &&
                                           data.contains(QStringLiteral("currentAction"))
                                       ? QStringLiteral("006")
                                       : QStringLiteral("005");
    m_harness->bus->dispatch(AppErrorEvent({AppErrorEvent::CLASS, type}, data, showAlert));
    // Another call fails meanwhile and sets its own code.
    AppConstants::API_ERROR_CODE = QStringLiteral("017");
    // The "017" set above must not show up anywhere: an alert that read the code when it opens,
    // and not when the call failed, would end in {A017} where {A005} is expected.
    advance(ErrorAlerts::ERROR_DELAY_MS - 1);
    QVERIFY(!AlertManager::isOpen());
    QVERIFY(LoadingManager::isOpen());
    advance(1);

    QVERIFY(!LoadingManager::isOpen());
    // start() set this to 1 and notification to true, so both checks prove a reset and not just a
    // default.
    QCOMPARE(m_syncModel->isSyncing, 0);
    QVERIFY(!m_syncManager->notification);
    QCOMPARE(LogModel::getLogContent().size(), queued);
    QCOMPARE(m_harness->recorder->count(FeatureEventKeys::TRACK_ERROR), 1);
    const Event track = m_harness->recorder->events(FeatureEventKeys::TRACK_ERROR).constFirst();
    QCOMPARE(OmnitureEvent::viewOf(track), ErrorAlerts::ERROR_VIEW);
    QCOMPARE(track.dataMap().value("errorCode").toString(), analyticsCode);
    QCOMPARE(track.dataMap().value("errorURL").toString(), ErrorAlerts::ERROR_URL);
    QCOMPARE(AlertManager::isOpen(), !message.isEmpty());
    if (message.isEmpty())
        return;
    AlertPopup* popup = AlertManager::alertPopup();
    QCOMPARE(popup->message().trimmed(), message);
    QCOMPARE(popup->title(), text("global_title_error"));
    QCOMPARE(popup->showCloseButton(), hasCloseIcon);
    QCOMPARE(popup->alertButtonText() == text("global_button_retry"), hasRetry);
    // The same button press serves all rows. With Retry it calls the target once and brings the
    // busy overlay back for the new try; otherwise it calls nothing and the overlay stays down.
    AlertManager::press(popup, AlertPopupEvent::ALERT_BTN_CLICK);
    QCOMPARE(m_target.calls, hasRetry ? 1 : 0);
    QCOMPARE(LoadingManager::isOpen(), hasRetry);
}

// Before the first screen there is nothing beneath the alert: Retry is the only way on.
void tst_ErrorAlerts::retryBeforeTheFirstScreenIsTheOnlyWayOn()
{
    start(true);
    m_harness->bus->dispatch(AppErrorEvent(AppErrorEvent::NETWORK_FAILURE,
                                           QVariantMap{{QStringLiteral("isRetry"), true}}));
    advance(ErrorAlerts::ERROR_DELAY_MS);
    AlertPopup* popup = AlertManager::alertPopup();
    QVERIFY(popup);
    // The digits come from init(), since this test sets no code of its own.
    QCOMPARE(popup->message().trimmed(), text("error_unexpected") + QStringLiteral("{A001}"));
    QCOMPARE(popup->alertButtonText(), text("global_button_retry"));
    QVERIFY(!popup->showCloseButton());
    QVERIFY(popup->isModal());
    AlertManager::press(popup, AlertPopupEvent::ALERT_BTN_CLICK);
    QCOMPARE(m_target.calls, 1);
}

// Crosses five kinds of answer with three ways to leave and two network states, which makes 30
// rows. The network is expected to make no difference to whether the alert can be left.
void tst_ErrorAlerts::unreadableAnswerAlertCanBeLeft_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<QVariantMap>("data");
    QTest::addColumn<bool>("overAScreen");
    QTest::addColumn<LeaveBy>("way");
    QTest::addColumn<bool>("left");

    const QVariantMap fault{{QStringLiteral("errCode"), QStringLiteral("1")},
                            {QStringLiteral("desc"), QStringLiteral("<html>proxy</html>")}};
    QVariantMap coded = fault;
    coded.insert(AppErrorEvent::API_ERROR_CODE, QStringLiteral("015"));
    QVariantMap retry = coded;
    retry.insert(QStringLiteral("isRetry"), true);
    QVariantMap lookup = fault;
    lookup.insert(QStringLiteral("currentAction"), CodeLookupConfigModel::GET_CODE_LOOKUP);
    lookup.insert(QStringLiteral("isRetry"), true);

    const QList<std::pair<const char*, LeaveBy>> ways{{"close icon", LeaveBy::CloseIcon},
                                                      {"tap outside", LeaveBy::TapOutside},
                                                      {"back key", LeaveBy::BackKey}};
    for (const bool online : {true, false}) {
        const char* network = online ? "online" : "offline";
        for (const auto& [name, way] : ways) {
            QTest::addRow("no code, %s, %s", network, name)
                << online << fault << true << way << true;
            QTest::addRow("has a code, %s, %s", network, name)
                << online << coded << true << way << true;
            QTest::addRow("offers Retry, %s, %s", network, name)
                << online << retry << true << way << true;
            // Same data as the row before; only the missing screen turns the result from "can be
            // left" to "cannot".
            QTest::addRow("offers Retry before the first screen, %s, %s", network, name)
                << online << retry << false << way << false;
            // The code look-up's Retry alert has no close icon, but a tap or the back key
            // leaves it.
            QTest::addRow("code look-up, %s, %s", network, name)
                << online << lookup << true << way << (way != LeaveBy::CloseIcon);
        }
    }
}

void tst_ErrorAlerts::unreadableAnswerAlertCanBeLeft()
{
    QFETCH(bool, online);
    QFETCH(QVariantMap, data);
    QFETCH(bool, overAScreen);
    QFETCH(LeaveBy, way);
    QFETCH(bool, left);

    start(online);
    if (overAScreen)
        m_harness->app->viewNavigator()->pushView(QStringLiteral("RepLoginView"));
    m_harness->bus->dispatch(AppErrorEvent(AppErrorEvent::ON_RESULT_ERROR, data));
    advance(ErrorAlerts::ERROR_DELAY_MS);
    AlertPopup* popup = AlertManager::alertPopup();
    QVERIFY(popup);

    switch (way) {
    case LeaveBy::CloseIcon:
        // For this way the "left" column also says whether the icon exists. Where it does not,
        // nothing is pressed and the alert has to be still open at the end.
        QCOMPARE(popup->showCloseButton(), left);
        if (popup->showCloseButton())
            AlertManager::press(popup, AlertPopupEvent::ALERT_CLOSE_BTN_CLICK);
        break;
    case LeaveBy::TapOutside:
        AlertManager::tapOutside(popup);
        break;
    case LeaveBy::BackKey:
        // True is expected in every row, even where the alert stays open: the alert takes the key
        // press, whether or not it closes on it.
        QVERIFY(AlertManager::handleBackKey());
        break;
    }
    QCOMPARE(AlertManager::isOpen(), !left);
    // Leaving an alert by any of these ways must not count as a Retry.
    QCOMPARE(m_target.calls, 0);
}

// Over a screen, a Retry that meets the same unreadable answer brings the alert back, and the
// user can still close it and stay on the screen.
void tst_ErrorAlerts::retryMeetingTheSameAnswerCanStillBeLeft()
{
    start(true);
    m_harness->app->viewNavigator()->pushView(QStringLiteral("RepLoginView"));
    UnreadableEveryTime profile;
    profile.bus = m_harness->bus.get();
    profile.answer = {{QStringLiteral("errCode"), QStringLiteral("1")},
                      {QStringLiteral("desc"), QStringLiteral("<html>proxy</html>")},
                      {AppErrorEvent::API_ERROR_CODE, QStringLiteral("015")},
                      {QStringLiteral("isRetry"), true}};
    // Takes the place of the m_target registered by start(), so Retry now calls an object that
    // fails again.
    m_harness->config->setRetryTarget(&profile, QStringLiteral("loadProfile"));
    m_harness->bus->dispatch(AppErrorEvent(AppErrorEvent::ON_RESULT_ERROR, profile.answer));

    // The first failure is dispatched directly, so calls is still 0 at the first alert. The
    // presses raise it to 1 and 2, and each one causes the next alert. The third alert, after the
    // loop, is closed, and calls stays at 2.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        advance(ErrorAlerts::ERROR_DELAY_MS);
        AlertPopup* popup = AlertManager::alertPopup();
        QVERIFY(popup);
        QCOMPARE(popup->message().trimmed(), text("error_unexpected") + QStringLiteral("{A015}"));
        QVERIFY(popup->showCloseButton());
        // Over a screen the Retry alert is not modal; before the first screen the same offer is.
        QVERIFY(!popup->isModal());
        QVERIFY(!LoadingManager::isOpen());
        AlertManager::press(popup, AlertPopupEvent::ALERT_BTN_CLICK);
        QCOMPARE(profile.calls, attempt);
        // The new failure has already been dispatched by now, but its delay is still running. The
        // overlay stays up until the alert opens, which the next round checks.
        QVERIFY(LoadingManager::isOpen());
    }
    advance(ErrorAlerts::ERROR_DELAY_MS);
    QVERIFY(AlertManager::isOpen());
    AlertManager::press(AlertManager::alertPopup(), AlertPopupEvent::ALERT_CLOSE_BTN_CLICK);
    QVERIFY(!AlertManager::isOpen());
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(profile.calls, 2);
    QCOMPARE(m_harness->app->viewNavigator()->activeViewClass(), QStringLiteral("RepLoginView"));
}

void tst_ErrorAlerts::failuresWithinTheDelayGiveOneAlert_data()
{
    // Gaps are the milliseconds between failures, counted from the one before: {1000, 1500} puts
    // them at 0, 1000 and 2500. Their sum has to stay below ERROR_DELAY_MS.
    QTest::addColumn<QList<int>>("gaps");
    QTest::newRow("two, 1 s apart") << QList<int>{1000};
    QTest::newRow("three within 3 s") << QList<int>{1000, 1500};
}

void tst_ErrorAlerts::failuresWithinTheDelayGiveOneAlert()
{
    QFETCH(QList<int>, gaps);
    start(false);
    // Counts alerts as they are shown, since isOpen() could not tell one alert from two. It has to
    // exist before the first failure.
    QSignalSpy shown(AlertManager::instance(), &AlertManager::alertShown);
    m_harness->bus->dispatch(AppErrorEvent(AppErrorEvent::NETWORK_FAILURE));
    int elapsed = 0;
    for (int gap : gaps) {
        advance(gap);
        elapsed += gap;
        m_harness->bus->dispatch(AppErrorEvent(AppErrorEvent::NETWORK_FAILURE));
    }
    // Waits only for the rest of the first failure's delay, 500 ms after gaps of 1000 and 1500 if
    // the delay is 3000. A later failure that restarted the delay would leave the count at 0 here.
    advance(ErrorAlerts::ERROR_DELAY_MS - elapsed);
    QCOMPARE(shown.count(), 1);
    // Ten more delays give the later failures ample time to show alerts of their own, which they
    // must not do.
    advance(10 * ErrorAlerts::ERROR_DELAY_MS);
    QCOMPARE(shown.count(), 1);
}

// The warning's delay is its own: the failure that follows still gets its alert, and the busy
// overlay comes down.
void tst_ErrorAlerts::aWarningNeverSwallowsTheFailureAlert()
{
    // Offline, so records stay in the local queue, where their number can be read at each moment.
    start(false);
    AppConfigVO settings;
    settings.logReportLevel = AppConstants::LOG_TYPE_WARN;
    m_harness->config->setSettings(settings);
    LoadingManager::showBusyLoader();
    const QVariantMap warning{{QStringLiteral("errCode"), QStringLiteral("0")},
                              {QStringLiteral("desc"), QStringLiteral("uncaught")}};
    m_harness->bus->dispatch(AppErrorEvent(AppErrorEvent::APP_WARN, warning));
    advance(1000);
    m_harness->bus->dispatch(AppErrorEvent(AppErrorEvent::NETWORK_FAILURE));
    // The clock is now at 3000 ms: the warning of time 0 has given its record, but the failure of
    // time 1000 is due only at 4000. These plain numbers fit a delay of 3000 ms and have to follow
    // if it changes.
    advance(2000);
    QCOMPARE(LogModel::getLogContent().size(), 1);
    QVERIFY(!AlertManager::isOpen());
    advance(1000);
    // The second record belongs to the failure. Had the running warning absorbed it, there would
    // still be one record, no alert, and an overlay left open.
    QCOMPARE(LogModel::getLogContent().size(), 2);
    QVERIFY(AlertManager::isOpen());
    QVERIFY(AlertManager::alertPopup()->message().endsWith(QStringLiteral(" {N001}")));
    QVERIFY(!LoadingManager::isOpen());
}

void tst_ErrorAlerts::aFailureDuringAnUpgradeOffersASync()
{
    start(true);
    // Set after start(), which creates the fake, and before the failure.
    m_upgrade->upgrading = true;
    m_harness->bus->dispatch(AppErrorEvent(AppErrorEvent::NETWORK_FAILURE));
    advance(ErrorAlerts::ERROR_DELAY_MS);

    // The sync state stays as it is, and no analytics record is made.
    QCOMPARE(m_syncModel->isSyncing, 1);
    QCOMPARE(m_harness->recorder->count(FeatureEventKeys::TRACK_ERROR), 0);
    AlertPopup* popup = AlertManager::alertPopup();
    QVERIFY(popup && popup->isModal());
    QCOMPARE(popup->alertButtonText(), text("global_button_retry"));
    // The button reads Retry, but here it is expected to start a sync through the sync manager.
    AlertManager::press(popup, AlertPopupEvent::ALERT_BTN_CLICK);
    QCOMPARE(m_syncManager->syncs, 1);
    QCOMPARE(m_syncManager->abandoned, 0);

    // Closed by its icon, the alert ends the sync instead.
    m_harness->bus->dispatch(AppErrorEvent(AppErrorEvent::NETWORK_FAILURE));
    // The first alert is gone, so this failure goes through a full delay of its own. The counters
    // run on from above: syncs has to stay at 1 while abandoned goes from 0 to 1.
    advance(ErrorAlerts::ERROR_DELAY_MS);
    AlertManager::press(AlertManager::alertPopup(), AlertPopupEvent::ALERT_CLOSE_BTN_CLICK);
    QCOMPARE(m_syncManager->syncs, 1);
    QCOMPARE(m_syncManager->abandoned, 1);
}

// The store column is the address expected to be opened by the alert's button, and an empty one
// means that nothing is opened. An empty message again stands for no alert.
void tst_ErrorAlerts::immediateAlerts_data()
{
    QTest::addColumn<QString>("eventClass");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVariantMap>("data");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("modal");
    QTest::addColumn<QString>("store");

    const QString errors = AppErrorEvent::CLASS;
    QTest::newRow("app not supported")
        << errors << AppErrorEvent::APP_NOT_SUPPORTED.type << QVariantMap()
        << text("error_app_upgrade_required") << false << "https://store.example/android";
    QTest::newRow("market not supported")
        << errors << AppErrorEvent::APP_NOT_SUPPORTED_FOR_MARKET.type << QVariantMap()
        << text("error_app_upgrade_required") << false << "https://store.example/android";
    QTest::newRow("get the new app")
        << errors << AppErrorEvent::PR_GE_NOT_SUPPORTED.type << QVariantMap()
        << text("tva_err_body_msg") << true << "https://store.example/android";
    // The text of the event is expected in the alert as it came, markup included.
    QTest::newRow("service error")
        << errors << AppErrorEvent::DATA_NOT_FOUND.type
        << QVariantMap{{"message", "<b>No brochures</b>"}} << "<b>No brochures</b>" << false << "";
    QTest::newRow("KVE") << errors << AppErrorEvent::KVE_ERROR.type << QVariantMap()
                         << text("KVE_rep_logon_error") << false << "";
    // This failure is raised under the class of the customer events, which is why the event class
    // is a column too.
    QTest::newRow("gateway fault")
        << CustomerModelEvent::CLASS << CustomerModelEvent::ADD_CUSTOMER_FAILED_QVSFAULT.type
        << QVariantMap{{"message", "Duplicate e-mail"}} << "Duplicate e-mail" << false << "";
    // No alert is expected here, but the busy overlay must still come down.
    QTest::newRow("unreadable data format")
        << errors << AppErrorEvent::INVALID_DATA_FORMAT.type << QVariantMap() << "" << false << "";
}

// These show at once; each takes the busy overlay down first.
void tst_ErrorAlerts::immediateAlerts()
{
    QFETCH(QString, eventClass);
    QFETCH(QString, type);
    QFETCH(QVariantMap, data);
    QFETCH(QString, message);
    QFETCH(bool, modal);
    QFETCH(QString, store);

    start(true);
    // Records the addresses that would be opened, so the test can read them back. It has to exist
    // before the button is pressed.
    FakeUrlOpener opener;
    AppConfigVO settings;
    // Both store addresses are set, so the rows also show that the right one is chosen: they
    // expect the Android one.
    settings.iosAppURL = QStringLiteral("https://store.example/ios");
    settings.androidAppURL = QStringLiteral("https://store.example/android");
    m_harness->config->setSettings(settings);
    LoadingManager::showBusyLoader();
    // The clock is not advanced between this and the checks: an alert that waited for the delay
    // would fail them.
    m_harness->bus->raise({eventClass, type}, data);

    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(AlertManager::isOpen(), !message.isEmpty());
    if (message.isEmpty())
        return;
    AlertPopup* popup = AlertManager::alertPopup();
    QCOMPARE(popup->message().trimmed(), message);
    QCOMPARE(popup->isModal(), modal);
    AlertManager::press(popup, AlertPopupEvent::ALERT_BTN_CLICK);
    QCOMPARE(opener.last().toString(), store);
}

// The alert itself still appears and its button can be pressed, but a "file" address must not
// reach the opener. The https rows of immediateAlerts() are the counterpart.
void tst_ErrorAlerts::storeAddressOfAnotherSchemeIsNotOpened()
{
    start(true);
    FakeUrlOpener opener;
    AppConfigVO settings;
    settings.androidAppURL = QStringLiteral("file:///data/local/app.apk");
    m_harness->config->setSettings(settings);
    m_harness->bus->dispatch(AppErrorEvent(AppErrorEvent::APP_NOT_SUPPORTED));
    AlertManager::press(AlertManager::alertPopup(), AlertPopupEvent::ALERT_BTN_CLICK);
    QVERIFY(opener.opened().isEmpty());
}

void tst_ErrorAlerts::requestAndAnswerRecordsFollowTheReportLevel_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("records");
    // Two records are one for the request and one for the answer.
    QTest::newRow("INFO") << AppConstants::LOG_TYPE_INFO << 2;
    QTest::newRow("WARN") << AppConstants::LOG_TYPE_WARN << 0;
    QTest::newRow("none") << QString() << 0;
}

// The log service of a live market records each request and answer at level "INFO" only, with
// the credentials masked.
void tst_ErrorAlerts::requestAndAnswerRecordsFollowTheReportLevel()
{
    QFETCH(QString, level);
    QFETCH(int, records);
    start(true);
    FakeGateway& gateway = m_harness->gateway;
    serveLogService();
    AppConfigVO settings;
    settings.serviceMode = AppConfigModel::SERVICE_MODE_LIVE;
    settings.logReportLevel = level;
    m_harness->config->setSettings(settings);

    const QVariantMap request{
        {QStringLiteral("url"), QStringLiteral("https://gw/login")},
        {QStringLiteral("data"), QStringLiteral(R"({"userId":"rep1","password":"secret1"})")}};
    m_harness->bus->dispatch(LogEvent(LogEvent::SAVE_REQUEST_LOG, request));
    m_harness->bus->dispatch(
        LogEvent(LogEvent::SAVE_RESPONSE_LOG,
                 QVariantMap{{QStringLiteral("request"), request},
                             {QStringLiteral("response"), QStringLiteral(R"({"token":"t0k"})")}}));
    // Waits for the records that are expected. Where none are, there is nothing to wait for, and
    // only the pause below gives an unwanted one time to arrive.
    if (records > 0)
        QTRY_COMPARE(gateway.requestCount(QStringLiteral("/save")), records);
    QTest::qWait(100);
    // Checked again after the pause, so that at level "INFO" a third record would also be noticed.
    QCOMPARE(gateway.requestCount(QStringLiteral("/save")), records);
    // Looks for the password of the request and the token of the answer in every record sent. In
    // rows without records the loop has nothing to do.
    for (const FakeGateway::Request& sent : gateway.requestsTo(QStringLiteral("/save"))) {
        QVERIFY(!sent.body.contains("secret1"));
        QVERIFY(!sent.body.contains("t0k"));
    }
}

// Online, the failed call's record goes to the log service, credentials masked; none is queued.
void tst_ErrorAlerts::onlineFailureSendsItsRecord()
{
    start(true);
    FakeGateway& gateway = m_harness->gateway;
    serveLogService();
    // The report level stays at its default: unlike the request and answer records, the record of
    // a failure is expected without setting one.
    AppConfigVO settings;
    settings.serviceMode = AppConfigModel::SERVICE_MODE_LIVE;
    m_harness->config->setSettings(settings);
    LogModel::LOG_REQUEST_OBJECT = {
        {QStringLiteral("url"), QStringLiteral("https://gw/getAppConfig")},
        {QStringLiteral("data"), QStringLiteral(R"({"userId":"rep1","password":"secret1"})")}};
    LogModel::LOG_RESPONSE_OBJECT = {{QStringLiteral("errorID"), QStringLiteral("005")},
                                     {QStringLiteral("text"), QStringLiteral("refused")}};

    m_harness->bus->dispatch(AppErrorEvent(AppErrorEvent::NETWORK_FAILURE));
    advance(ErrorAlerts::ERROR_DELAY_MS);

    // The virtual clock only gets the record on its way; the transfer to the gateway runs in real
    // time and has to be waited for.
    QTRY_COMPARE(gateway.requestCount(QStringLiteral("/save")), 1);
    const QByteArray body = gateway.requestsTo(QStringLiteral("/save")).constFirst().body;
    QVERIFY(body.contains(AppConstants::LOG_TYPE_ERROR.toUtf8()));
    // The address shows that the record tells of this request. The masking may hide the password
    // but not the context.
    QVERIFY(body.contains("getAppConfig"));
    QVERIFY(!body.contains("secret1"));
    QCOMPARE(LogModel::getLogContent().size(), 0);
    LogModel::LOG_REQUEST_OBJECT.clear();
    LogModel::LOG_RESPONSE_OBJECT.clear();
}

void tst_ErrorAlerts::aRecordKeepsTheContextOfItsFailure_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVariantMap>("failedRequest");
    QTest::addColumn<QVariantMap>("failedOutcome");
    QTest::addColumn<QByteArray>("context");

    const QVariantMap request{
        {QStringLiteral("url"), QStringLiteral("https://gw/getMarketTranslations")},
        {QStringLiteral("data"), QStringLiteral("{}")}};
    // Here the answer identifies the failure, so the text to look for is taken from its body,
    // nested as "data" within "target".
    QTest::newRow("unreadable answer")
        << AppErrorEvent::ON_RESULT_ERROR.type << request
        << QVariantMap{{QStringLiteral("target"),
                        QVariantMap{
                            {QStringLiteral("data"), QStringLiteral("<html>proxy</html>")}}}}
        << QByteArray("proxy");
    // A broken transfer has no body to quote, so the address of the request is the text looked
    // for.
    QTest::newRow("transfer that broke")
        << AppErrorEvent::NETWORK_FAILURE.type << request
        << QVariantMap{{QStringLiteral("errorID"), 2},
                       {QStringLiteral("text"), QStringLiteral("closed mid-body")}}
        << QByteArray("getMarketTranslations");
}

// Whatever is sent or answered while the alert waits, its record tells the failure it reports.
void tst_ErrorAlerts::aRecordKeepsTheContextOfItsFailure()
{
    QFETCH(QString, type);
    QFETCH(QVariantMap, failedRequest);
    QFETCH(QVariantMap, failedOutcome);
    QFETCH(QByteArray, context);
    start(true);
    serveLogService();
    AppConfigVO settings;
    settings.serviceMode = AppConfigModel::SERVICE_MODE_LIVE;
    m_harness->config->setSettings(settings);
    // The context has to be in place before the dispatch. It is overwritten while the delay runs,
    // so a record that read these objects only at the end would tell of the reference file.
    LogModel::LOG_REQUEST_OBJECT = failedRequest;
    LogModel::LOG_RESPONSE_OBJECT = failedOutcome;
    m_harness->bus->dispatch(
        AppErrorEvent({AppErrorEvent::CLASS, type},
                      QVariantMap{{QStringLiteral("errCode"), QStringLiteral("3")},
                                  {QStringLiteral("desc"), QStringLiteral("bad")}}));
    // A reference file arrives meanwhile.
    LogModel::LOG_REQUEST_OBJECT = {
        {QStringLiteral("url"), QStringLiteral("https://gw/addrData_UK_en.gz")},
        {QStringLiteral("data"), QString()}};
    LogModel::LOG_RESPONSE_OBJECT = {
        {QStringLiteral("target"),
         QVariantMap{{QStringLiteral("data"), QStringLiteral("\x1f\x8b")}}}};
    advance(ErrorAlerts::ERROR_DELAY_MS);

    QTRY_COMPARE(m_harness->gateway.requestCount(QStringLiteral("/save")), 1);
    const QByteArray body =
        m_harness->gateway.requestsTo(QStringLiteral("/save")).constFirst().body;
    // On a mismatch the whole body is printed, which shows whose context was recorded instead.
    QVERIFY2(body.contains(context), body.constData());
    QVERIFY(!body.contains("addrData"));
    QVERIFY(!body.contains("x8b"));
    LogModel::LOG_REQUEST_OBJECT.clear();
    LogModel::LOG_RESPONSE_OBJECT.clear();
}

// Call this after start(), since it works on the harness's gateway and models. The gateway's
// address is known only at run time, so it is stored in the database as the "save" service and
// read from there by the URL model.
void tst_ErrorAlerts::serveLogService()
{
    FakeGateway& gateway = m_harness->gateway;
    gateway.serve(QStringLiteral("/save"),
                  FakeGateway::Response::json(R"({"logMsgResp":{"success":true}})"));
    LocalDataModel* database = m_harness->context->get<LocalDataModel>();
    QVERIFY(database->connect());
    ServiceURLModel* serviceUrls = m_harness->context->get<ServiceURLModel>();
    serviceUrls->getData();
    ServiceVO services;
    services.save = gateway.url(QStringLiteral("/save")).toString();
    QVERIFY(database->saveSingleRow(services));
    // Reads the services again, now with the row just saved; the call before the save could not
    // have seen it.
    serviceUrls->getData();
}

// Only the refusal with code 401 is expected to lead to the sign-in. A 500 leaves the navigator
// without a view.
void tst_ErrorAlerts::signedOutByTheServerGoesToTheSignIn()
{
    start(true);
    m_harness->bus->raise(AppDataEvent::LOGIN_FAILURE,
                          QVariantMap{{"errorCode", "500"}, {"msg", "Busy"}});
    QVERIFY(m_harness->app->viewNavigator()->activeViewClass().isEmpty());

    m_harness->bus->raise(AppDataEvent::LOGIN_FAILURE,
                          QVariantMap{{"errorCode", "401"}, {"msg", "Signed out"}});
    // The recorder has seen both failures, so a count of 1 also shows that the 500 closed no
    // pop-over.
    QCOMPARE(m_harness->recorder->count(PopOverViewEvent::POP_OVERVIEW_CLOSE), 1);
    ViewNavigator* navigator = m_harness->app->viewNavigator();
    QCOMPARE(navigator->activeViewClass(), QStringLiteral("RepLoginView"));
    // The server's text travels to the sign-in view as view data, next to the flag that marks a
    // failed sign-in.
    const QVariantMap data = navigator->activeViewData().toMap();
    QCOMPARE(data.value("loginPasswordFail").toBool(), true);
    QCOMPARE(data.value("msg").toString(), QStringLiteral("Signed out"));
}

// Runs with a QCoreApplication only, so alerts are checked through their properties and not on a
// screen. The include below is needed because classes with Q_OBJECT are declared in a .cpp.
QTEST_GUILESS_MAIN(tst_ErrorAlerts)
#include "tst_ErrorAlerts.moc"
