/*
 * Plays through locking and unlocking with touches on the real key pad while the clock is under
 * the test's control. startApp() and signedInRepresentative() always run as a pair, once from
 * init() and again where a test restarts the app. Waiting goes through runUntil(), which moves
 * virtual time along, whereas absences and lock delays are advanced by exact amounts. The PIN,
 * attempt count and flags live partly in the user data and partly in static constants, so a
 * restart has to clear the static part by hand.
 */
#include "account/PinFixture.h"
#include "account/utils/PinPadRule.h"
#include "configuration/model/AppConfigModel.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/managers/PasswordReentryPopup.h"
#include "core/model/PersistenceModel.h"
#include "shell/controllers/ApplicationController.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/controllers/ControllerState.h"
#include "shell/controllers/ScreenLock.h"
#include "shell/events/AppEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/ViewEvent.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeTime.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/TempAppStorage.h"
#include "support/VirtualRun.h"

#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <memory>

namespace {
// Virtual time runs this much faster than real time while the test waits for the app; the
// absences themselves are set exactly.
constexpr int VIRTUAL_SPEED = 5;
constexpr qint64 SECOND_MS = 1000;
// 600000 ms, the same ten minutes that signedInRepresentative() sets as lockTimeInterval "10". The
// two have to change together.
constexpr qint64 INTERVAL_MS = 10 * 60 * SECOND_MS;
} // namespace

// The screen lock of a representative in the running app on virtual time, with the controller's
// real parts and the real lock pop-over: the launch lock, the lock interval on resume, the
// attempt limit and its password re-check across a restart, the forgotten-PIN path, and the
// representatives who are never locked.
class tst_LockCycleInApp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void launchLockThenTheInterval();
    void limitSurvivesARestartUntilTheNewPin();
    void forgottenPinThenAResumeLockStaysOnTheScreen();
    void neverLocked_data();
    void neverLocked();

private:
    void startApp();
    void signedInRepresentative();
    bool runUntil(const std::function<bool()>& done, int timeoutMs = 20000);
    ScreenLock& lock() const;
    PopOverView* openLock();
    void leaveFor(qint64 ms);
    void touchKeys(QQuickItem* root, const QString& keys);
    void tap(const QQuickItem* item);
    void answerPasswordDialog();
    void setNewPinOnTheSetUpScreen(const QString& pin);

    // Built in this order and released in reverse, so the clock and the gateway outlive the app
    // that uses them.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<RunningApp> m_app;
    std::unique_ptr<BusRecorder> m_recorder;
    // Created once by the first init() and reused by later tests; cleanup() leaves it alone.
    QPointingDevice* m_touch = nullptr;
    // Owned by the app's context. It dangles once the app is reset, until startApp() fetches it
    // again.
    AppConfigModel* m_config = nullptr;
};

void tst_LockCycleInApp::init()
{
    // The stored app version matches, so a restart keeps the stored data.
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    // The clock is replaced before the app is built, so the app starts on virtual time.
    m_time = std::make_unique<FakeTime>();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    m_gateway->serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
    Settings::setOverride("networkProbeUrl", m_gateway->url("/probe").toString());
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    startApp();
    signedInRepresentative();
}

void tst_LockCycleInApp::cleanup()
{
    // Open alerts are closed while the app still exists; the static state is reset last, after the
    // app can no longer change it.
    AlertManager::closeAlert();
    m_recorder.reset();
    m_app.reset();
    m_gateway.reset();
    m_time.reset();
    m_storage.reset();
    AppConstants::resetState();
}

void tst_LockCycleInApp::startApp()
{
    // On a restart the old recorder must let go of the old bus first. A restarting test also
    // resets m_app itself, since the assignment below would otherwise build the new app before
    // destroying the old one.
    m_recorder.reset();
    m_app = std::make_unique<RunningApp>();
    QVERIFY(m_app->window);
    QVERIFY(runUntil(
        [this] { return !m_app->app->landingSplashScreen() && m_app->navigator()->activeView(); }));
    QVERIFY(runUntil([this] {
        // The splash is looked up afresh on each poll, so an item deleted in the meantime is
        // simply not found.
        auto* splash = m_app->window->findChild<QQuickItem*>("launchSplash");
        return !splash || !splash->isVisible();
    }));
    m_config = m_app->context->get<AppConfigModel>();
    // Attached only after start-up, so events raised during the launch do not count in the tests.
    m_recorder = std::make_unique<BusRecorder>(m_app->context->bus());
}

// A representative past set-up with the PIN 1234 in force and a lock interval of 10 minutes.
void tst_LockCycleInApp::signedInRepresentative()
{
    AppConfigVO settings = m_config->settings() ? *m_config->settings() : AppConfigVO();
    // These two values let the lock take part at all; neverLocked() changes them to turn it off.
    settings.isSkipPin = 0;
    settings.enableDisablePin = 1;
    settings.allowRepOptIn = "0";
    settings.lockTimeInterval = "10";
    m_config->setSettings(settings);
    UserVO& user = m_config->userVO();
    user.isRep = 1;
    user.userId = "rep42";
    // The attempt count is not set here. That is why a count seen after a restart must come from
    // the stored user data.
    user.pin = 1234;
    user.isSetupDone = 1;
    m_config->saveUserData();
    AppConstants::supportFullRepOrd = false;
    // Called last, when the settings and the user are complete.
    lock().addLockListeners();
}

bool tst_LockCycleInApp::runUntil(const std::function<bool()>& done, int timeoutMs)
{
    // The leading :: picks the free helper; without it the name would refer to this member.
    return ::runUntil(*m_time, done, VIRTUAL_SPEED, timeoutMs);
}

ScreenLock& tst_LockCycleInApp::lock() const
{
    return m_app->context->get<ApplicationController>()->part<ScreenLock>();
}

// The lock pop-over once it has slid in.
PopOverView* tst_LockCycleInApp::openLock()
{
    PopOverView* overlay = nullptr;
    // The overlay is fetched anew on each poll, and the last one found is kept for the checks
    // below. Null is returned if it does not open, has another name or does not settle, so callers
    // verify the pointer before touching keys.
    const bool open = runUntil([&] {
        overlay = lock().lockOverlay();
        return overlay && overlay->isOpen();
    });
    if (!open || overlay->objectName() != QLatin1String("repLockPopOverView"))
        return nullptr;
    return waitUntilSettled(m_app->window) ? overlay : nullptr;
}

void tst_LockCycleInApp::leaveFor(qint64 ms)
{
    // Only the time between the two calls counts as absence. The lock follows 1000 ms after the
    // return, so callers advance the clock once more before looking for it.
    m_app->app->deactivate();
    m_time->advance(ms);
    m_app->app->activate();
}

void tst_LockCycleInApp::tap(const QQuickItem* item)
{
    QVERIFY(item);
    const QPoint at = sceneCentre(item);
    // Each statement sends its own event, because the temporary sequence commits when it is
    // destroyed. Press and release are thus delivered separately, at the same point.
    QTest::touchEvent(m_app->window, m_touch).press(0, at, m_app->window);
    QTest::touchEvent(m_app->window, m_touch).release(0, at, m_app->window);
}

void tst_LockCycleInApp::touchKeys(QQuickItem* root, const QString& keys)
{
    QVERIFY(root);
    for (const QChar key : keys)
        tap(findItemNamed(root, "lockKey_" + QString(key)));
    // The pad checks the digits after this delay. On virtual time the check would not run without
    // the advance.
    m_time->advance(PinPadRule::CHECK_DELAY_MS);
}

// The open password dialog gets the right password; the packaged answer accepts it.
void tst_LockCycleInApp::answerPasswordDialog()
{
    // The dialog must already be open; this helper does not bring it up.
    QVERIFY(PasswordReentryPopup::isShown());
    submitPinDialogPassword("secret");
    QVERIFY(runUntil([] { return !PasswordReentryPopup::isShown(); }));
}

void tst_LockCycleInApp::setNewPinOnTheSetUpScreen(const QString& pin)
{
    ViewNavigator* navigator = m_app->navigator();
    QVERIFY(runUntil([&] { return navigator->activeViewClass() == QLatin1String("RepLockView"); }));
    QVERIFY(waitUntilSettled(m_app->window));
    touchKeys(navigator->activeView(), pin);
    // The first entry is cleared before the screen takes the repetition. An empty first box is the
    // sign that the second round can begin; earlier touches could get mixed up with the first.
    QVERIFY(runUntil([&] {
        return findItemNamed(navigator->activeView(), "pinBox0")
            ->property("text")
            .toString()
            .isEmpty();
    }));
    touchKeys(navigator->activeView(), pin);
    // The PIN is kept as a number, so "5678" is compared as 5678 and a leading zero would be lost.
    QVERIFY(runUntil([&] { return m_config->userVO().pin == pin.toInt(); }));
}

void tst_LockCycleInApp::launchLockThenTheInterval()
{
    ViewNavigator* navigator = m_app->navigator();
    // Marks the lock as the one from the launch, after which unlocking has to lead on to the
    // brochure list.
    m_app->context->get<ApplicationController>()->state().isLockAddedOnLaunch = true;
    m_app->context->bus().raise(AppEvent::LOCK_APP);
    PopOverView* overlay = openLock();
    QVERIFY(overlay);
    touchKeys(overlay, "1234");
    QVERIFY(runUntil([&] { return !lock().isLockUp(); }));
    QVERIFY(runUntil(
        [&] { return navigator->activeViewClass() == QLatin1String("BrochureListView"); }));
    // The brochure list marks its own row after the lock's first working row.
    QCOMPARE(m_recorder->events(GlobalEvents::UPDATE_MENU_INDEX).first().data().toInt(), 1);
    QCOMPARE(m_recorder->last(GlobalEvents::UPDATE_MENU_INDEX).data().toInt(), 2);

    // One second short of the interval: no lock.
    leaveFor(INTERVAL_MS - SECOND_MS);
    m_time->advance(2 * SECOND_MS);
    QVERIFY(!lock().isLockUp());

    // The interval: the lock 1000 ms after coming back.
    leaveFor(INTERVAL_MS);
    m_time->advance(999);
    QVERIFY(!lock().isLockUp());
    m_time->advance(1);
    QVERIFY(lock().isLockUp());
    QVERIFY(openLock());
}

void tst_LockCycleInApp::limitSurvivesARestartUntilTheNewPin()
{
    m_app->context->bus().raise(AppEvent::LOCK_APP);
    PopOverView* overlay = openLock();
    QVERIFY(overlay);
    // Four wrong entries show the error one by one. The fifth shows no error but asks for the
    // password, so the error count stays at 4 and the pop-over goes away.
    for (int wrong = 1; wrong < 5; ++wrong) {
        touchKeys(overlay, "9999");
        QCOMPARE(m_recorder->count(ViewEvent::SHOW_PINCODE_ERROR), wrong);
    }
    touchKeys(overlay, "9999");
    QCOMPARE(m_recorder->count(ViewEvent::SHOW_PINCODE_ERROR), 4);
    QCOMPARE(m_recorder->count(ViewEvent::SHOW_VALIDATE_PASSWORD_POPUP), 1);
    QVERIFY(PasswordReentryPopup::isShown());
    QVERIFY(!AlertManager::isBackActive());
    QVERIFY(runUntil([&] { return !lock().isLockUp(); }));

    // The app is killed and started again: the launch lock asks for the password again.
    AlertManager::closeAlert();
    // Stands in for a killed process: the app goes, then the static state and the loaded
    // persistence data, so that only what was stored can reach the next start.
    m_recorder.reset();
    m_app.reset();
    AppConstants::resetState();
    PersistenceModel::unload();
    startApp();
    signedInRepresentative();
    m_app->context->bus().raise(AppEvent::LOCK_APP);
    // With the limit reached, the lock request opens the password dialog directly instead of the
    // PIN pad.
    QVERIFY(PasswordReentryPopup::isShown());
    QVERIFY(!lock().isLockUp());
    // signedInRepresentative() does not write this count, so the 5 was carried over the restart by
    // the stored data.
    QCOMPARE(m_config->userVO().pinAttemptCount, 5);

    answerPasswordDialog();
    QCOMPARE(m_config->userVO().pinAttemptCount, 0);
    setNewPinOnTheSetUpScreen("5678");
    QVERIFY(AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT);

    // With the new PIN set, the next full absence leads to the ordinary PIN lock again, not to the
    // password dialog.
    leaveFor(INTERVAL_MS);
    m_time->advance(SECOND_MS);
    QVERIFY(openLock());
}

void tst_LockCycleInApp::forgottenPinThenAResumeLockStaysOnTheScreen()
{
    ViewNavigator* navigator = m_app->navigator();
    m_app->context->get<ApplicationController>()->state().isLockAddedOnLaunch = true;
    m_app->context->bus().raise(AppEvent::LOCK_APP);
    PopOverView* overlay = openLock();
    QVERIFY(overlay);
    // One wrong try first, so that the attempt counter has something to clear when the password is
    // accepted.
    touchKeys(overlay, "9999");
    tap(findItemNamed(overlay, "forgotPinLink"));
    answerPasswordDialog();
    QVERIFY(runUntil([&] { return !lock().isLockUp(); }));
    // The launch mark must be gone by now; the later lock on resume would otherwise be treated as
    // a launch lock and move on to another screen.
    QVERIFY(!m_app->context->get<ApplicationController>()->state().isLockAddedOnLaunch);
    QCOMPARE(AppConstants::MAX_PIN_ATTEMPT_COUNT, 0);
    setNewPinOnTheSetUpScreen("2468");
    QVERIFY(runUntil(
        [&] { return navigator->activeViewClass() == QLatin1String("BrochureListView"); }));
    QVERIFY(waitUntilSettled(m_app->window));

    // Remembered to show that unlocking after a resume neither pushes nor replaces a view: the
    // depth and the very same view object must remain.
    const int depth = navigator->length();
    QQuickItem* screen = navigator->activeView();
    leaveFor(INTERVAL_MS);
    m_time->advance(SECOND_MS);
    overlay = openLock();
    QVERIFY(overlay);
    touchKeys(overlay, "2468");
    QVERIFY(runUntil([&] { return !lock().isLockUp(); }));
    // Awaited separately, because the lock can already count as down while its overlay still
    // exists.
    QVERIFY(runUntil([&] { return !lock().lockOverlay(); }));
    QCOMPARE(navigator->length(), depth);
    QCOMPARE(navigator->activeView(), screen);
}

void tst_LockCycleInApp::neverLocked_data()
{
    QTest::addColumn<int>("isSkipPin");
    QTest::addColumn<int>("enableDisablePin");
    // Either setting is enough by itself: the first row skips the PIN with the other value at -1,
    // the second switches it off without skipping.
    QTest::newRow("PIN skipped") << 1 << -1;
    QTest::newRow("PIN switched off") << 0 << 0;
}

void tst_LockCycleInApp::neverLocked()
{
    QFETCH(int, isSkipPin);
    QFETCH(int, enableDisablePin);
    m_config->setSetting(&AppConfigVO::isSkipPin, isSkipPin);
    m_config->setSetting(&AppConfigVO::enableDisablePin, enableDisablePin);
    // An hour away, six times the interval, and then 2 s more, which is past the 1000 ms a lock
    // would take to appear.
    leaveFor(6 * INTERVAL_MS);
    m_time->advance(2 * SECOND_MS);
    QVERIFY(!lock().isLockUp());
}

QTEST_MAIN(tst_LockCycleInApp)
#include "tst_LockCycleInApp.moc"
