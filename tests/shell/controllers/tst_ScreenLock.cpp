/*
 * Drives the ScreenLock part through a ControllerHarness: tests feed it bus events and app
 * activation, then check the lock's state, the recorded events, the active view and the call log
 * of fake features. Tests that need the app call start() first, which builds the harness with a
 * signed-in representative, and Qt Test runs cleanup() after each test row. Timed steps move only
 * when a test advances the harness clock, so an absence of hours costs no waiting. Some flags are
 * static AppConstants fields that outlive the harness, so start() and cleanup() both set them.
 * Tests change settings, flags and fakes after start(), which would otherwise overwrite or replace
 * them.
 */
#include "configuration/model/ISyncState.h"
#include "ControllerHarness.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/managers/PasswordReentryPopup.h"
#include "shell/consts/ViewConstants.h"
#include "shell/controllers/ControllerOverlays.h"
#include "shell/controllers/LockDecision.h"
#include "shell/controllers/OptInPopOver.h"
#include "shell/controllers/ScreenLock.h"
#include "shell/events/AppEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/events/RepScreenLockEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/events/WishlistEvent.h"
#include "shell/events/ZantEvents.h"
#include "shell/FeatureFakes.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QQmlEngine>
#include <QQuickView>
#include <QTest>

namespace {
// Answers isSyncing() from a plain flag, so a test can put the app in the middle of a sync without
// running one. Bean stays first in the base list because moc expects the QObject base there.
class FakeSyncState : public Bean, public ISyncState {
    Q_OBJECT
public:
    bool isSyncing() const override { return syncing; }
    bool syncing = false;
};

// Typed qint64 so that products such as 5 * MINUTE_MS match the qint64 test columns; Qt Test
// checks the type of each value streamed into a row.
constexpr qint64 MINUTE_MS = 60 * 1000;
} // namespace

// The lock after an absence, the PIN and password that take it down, the PIN screens' outcomes,
// the sync check at start and the opt-in pop-over, on virtual time with a display for overlays.
class tst_ScreenLock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test finds this slot by its name and also calls it when a test failed half way, so a
    // broken test does not leave its harness to the next one.
    void cleanup();
    void lockRules_data();
    void lockRules();
    void absenceDecidesTheLock_data();
    void absenceDecidesTheLock();
    void nothingHappensForASignedOutRepresentative();
    void wrongPinKeepsTheLock_data();
    void wrongPinKeepsTheLock();
    void rightPinUnlocksAndGoesOn();
    void placeholderPadHandsOverThePin();
    void unlockingTheLaunchLockShowsTheWorkingScreen();
    void aLaunchLockThatClosedItselfLeavesNoMark();
    void pendingNewPinAsksForThePassword();
    void passwordAnswersOfOtherCallersAreIgnored();
    void newPinAfterTheLimitEndsThePendingState();
    void skippedPinCompletesTheSetup();
    void screensPushedOnRequest();
    void startSyncCheckRunsOncePerStart();
    void retryWithTheOutageCheckOffActsAsNoOutage();
    void optInOpensOneSecondLaterWhenOffered_data();
    void optInOpensOneSecondLaterWhenOffered();

private:
    // Pass false to begin without a network connection. The argument is the reason why each test
    // calls this itself instead of relying on an init() slot.
    void start(bool online = true);
    void leaveFor(qint64 ms);
    // Looks up a fake by the id under which start() registered it. An unknown id or a wrong Fake
    // type gives null, since QHash::value() returns a null pointer and dynamic_cast passes it on.
    template <class Fake>
    Fake* feature(const QString& id) const
    {
        return dynamic_cast<Fake*>(m_features.value(id));
    }
    ScreenLock& lock() const { return m_harness->controller->part<ScreenLock>(); }
    void putUpLock();

    std::unique_ptr<ControllerHarness> m_harness;
    std::unique_ptr<QQuickView> m_view;
    // The feature fakes write their calls here as "id.method" through the pointer that start()
    // hands them, so the list has to outlive the harness; cleanup() drops the harness while this
    // object still exists.
    QStringList m_log;
    QHash<QString, Bean*> m_features;
    // Points at the fake of the current harness only; start() replaces it, so set its flag after
    // that call.
    FakeSyncState* m_sync = nullptr;
};

void tst_ScreenLock::start(bool online)
{
    m_harness = std::make_unique<ControllerHarness>(online);
    m_log.clear();
    m_features.clear();
    // These ids are the names that feature() takes and the prefixes that show up in m_log. The
    // fakes go into the context before the harness starts.
    for (const char* id : {"syncManager", "syncModel", "brochureModel", "pushController",
                           "loginModel", "socialProfileRepModel"}) {
        const QString name = QString::fromLatin1(id);
        m_features.insert(name, addFeatureFake(*m_harness->context, name, &m_log));
    }
    m_sync = m_harness->add<FakeSyncState>(QStringLiteral("syncState"));
    m_harness->start();
    // The connection state arrives with a delay, so it is awaited before being compared; otherwise
    // an offline test could run against a status that is not settled yet.
    QVERIFY(m_harness->waitForNetworkStatus());
    QCOMPARE(m_harness->network->hasNetworkConnection(), online);
    // Both stores are opened here because later steps save the PIN and settings.
    // newPinAfterTheLimitEndsThePendingState() closes the encrypted one again to make a save fail.
    QVERIFY(m_harness->context->get<EncryptedLocalDataModel>()->connect());
    QVERIFY(m_harness->context->get<LocalDataModel>()->connect());

    AppConfigVO settings;
    // The interval is text holding minutes: "5" puts the limit at 300 seconds, which the absence
    // rows approach from both sides.
    settings.lockTimeInterval = QStringLiteral("5");
    settings.isSkipPin = 0;
    settings.enableDisablePin = 1;
    settings.allowRepOptIn = QStringLiteral("1");
    m_harness->config->setSettings(settings);
    UserVO& user = m_harness->config->userVO();
    user.isRep = 1;
    user.isSetupDone = 1;
    // The PIN is kept as a number; the unlocking tests enter it as the text "1234".
    user.pin = 1234;
    user.userId = QStringLiteral("rep42");
    // Synced just now: no sync is due unless a test says so.
    user.lastSync = m_harness->time.now();
    AppConstants::isRepLogout = false;
    AppConstants::supportFullRepOrd = false;
    // The flag reads the opposite way to what its name suggests: true is the normal state, false
    // means that a new PIN is still pending after too many wrong ones.
    AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT = true;

    m_view = m_harness->showFrame();
    QVERIFY(m_view->rootObject());
    QVERIFY(m_harness->app->viewNavigator()->activeView());
    // Leaving and coming back have an effect only while these listeners are attached. The lock
    // takes them off when it goes up and unlocking attaches them again.
    lock().addLockListeners();
    // Clearing comes last, so that events and calls from the start-up itself cannot satisfy or
    // spoil a test's checks.
    m_harness->recorder->clear();
    m_log.clear();
}

void tst_ScreenLock::cleanup()
{
    AlertManager::closeAlert();
    // The view goes before the harness, because it displays objects that belong to the harness.
    m_view.reset();
    m_harness.reset();
    AppConstants::isRepLogout = false;
    AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT = true;
    AppConstants::supportFullRepOrd = false;
}

// Plays one absence: the app goes to the background, the virtual clock moves by ms, and the app
// returns. No time passes after the return, so anything the return schedules is still outstanding
// when this ends.
void tst_ScreenLock::leaveFor(qint64 ms)
{
    m_harness->app->deactivate();
    m_harness->time.advance(ms);
    m_harness->app->activate();
}

// Locks by request instead of by absence. Here the lock counts as up right after the event,
// without the one-second delay that follows a return; the extra second lets timed steps of the
// overlay run. Needs start() first.
void tst_ScreenLock::putUpLock()
{
    m_harness->bus->dispatch(AppEvent(AppEvent::LOCK_APP));
    QVERIFY(lock().isLockUp());
    m_harness->time.advance(1000);
}

// The absence is rounded to whole seconds before it is compared, and reaching the limit is enough.
// With "5" the limit is 300 s: 299400 ms becomes 299 and stays open, 299500 ms becomes 300 and
// locks. "1.5" gives 90 s, so 90000 ms locks. Text that is not a number counts as no waiting time
// at all.
void tst_ScreenLock::lockRules_data()
{
    QTest::addColumn<qint64>("awayMs");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<bool>("due");
    QTest::newRow("299.4 s rounds to 299") << qint64(299400) << "5" << false;
    QTest::newRow("299.5 s rounds to 300") << qint64(299500) << "5" << true;
    QTest::newRow("exactly the interval") << qint64(300000) << "5" << true;
    QTest::newRow("interval with a fraction") << qint64(90000) << "1.5" << true;
    QTest::newRow("no interval locks at once") << qint64(1000) << "" << true;
    QTest::newRow("garbage interval locks at once") << qint64(1000) << "soon" << true;
}

void tst_ScreenLock::lockRules()
{
    QFETCH(qint64, awayMs);
    QFETCH(QString, interval);
    QFETCH(bool, due);
    // A fixed moment in milliseconds keeps the rule independent of the real clock; only the
    // difference to the return time matters.
    const qint64 left = 1'700'000'000'000;
    QCOMPARE(LockDecision::isLockDue(left, left + awayMs, interval), due);
    // Without a recorded moment of leaving there is no lock, whatever the interval says. This
    // holds for every row, including those that lock at once.
    QVERIFY(!LockDecision::isLockDue(std::nullopt, left + awayMs, interval));
}

// The lock decision does not wait for the network, a quiet app or the end of a sync; only
// the sync check after it does.
void tst_ScreenLock::absenceDecidesTheLock_data()
{
    // The last two columns are the expected results. No row has both true: a return either locks
    // or goes on to the sync check, and offline or during a sync it may do neither.
    QTest::addColumn<qint64>("awayMs");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("syncing");
    QTest::addColumn<int>("isSkipPin");
    QTest::addColumn<bool>("locks");
    QTest::addColumn<bool>("syncCheck");
    // The LL suffix makes the product a 64-bit value, as the awayMs column requires.
    QTest::newRow("299 s: no lock, sync check")
        << 299 * 1000LL << true << false << 0 << false << true;
    QTest::newRow("300 s: lock") << 5 * MINUTE_MS << true << false << 0 << true << false;
    QTest::newRow("300 s offline: lock") << 5 * MINUTE_MS << false << false << 0 << true << false;
    QTest::newRow("300 s during a sync: lock")
        << 5 * MINUTE_MS << true << true << 0 << true << false;
    QTest::newRow("299 s offline: nothing")
        << 299 * 1000LL << false << false << 0 << false << false;
    QTest::newRow("299 s during a sync: nothing")
        << 299 * 1000LL << true << true << 0 << false << false;
    // Ten hours away is far past the limit, yet a representative who skipped the PIN has nothing
    // to unlock with, so the return goes straight to the sync check.
    QTest::newRow("PIN skipped: never") << 600 * MINUTE_MS << true << false << 1 << false << true;
}

void tst_ScreenLock::absenceDecidesTheLock()
{
    QFETCH(qint64, awayMs);
    QFETCH(bool, online);
    QFETCH(bool, syncing);
    QFETCH(int, isSkipPin);
    QFETCH(bool, locks);
    QFETCH(bool, syncCheck);
    start(online);
    m_harness->config->setSetting(&AppConfigVO::isSkipPin, isSkipPin);
    m_sync->syncing = syncing;

    leaveFor(awayMs);
    // The registration check is expected in every row, as it depends neither on the lock decision
    // nor on the network.
    QVERIFY(m_log.contains("pushController.checkAppRegistration"));
    QVERIFY(!lock().isLockUp());
    // The wishlist is validated once when the return locks or checks for a sync, and not at all
    // when it does neither.
    QCOMPARE(m_harness->recorder->count(WishlistEvent::VALIDATE_WISHLIST),
             locks || syncCheck ? 1 : 0);
    QCOMPARE(m_log.contains("brochureModel.resumeBrochuresDownloading"), syncCheck);
    // 999 ms and then 1 ms pin the delay to exactly one second after the return: a lock that came
    // early would fail the first check, a late one the second.
    m_harness->time.advance(999);
    QVERIFY(!lock().isLockUp());
    m_harness->time.advance(1);
    QCOMPARE(lock().isLockUp(), locks);
    if (!locks)
        return;
    QCOMPARE(lock().lockOverlay()->viewClassName(), QStringLiteral("RepLockPopOverView"));
    QVERIFY(lock().lockOverlay()->isOpen());
    // Web content has to leave the screen when the lock goes up, so both the stage web view and
    // the in-app browser are told to go.
    QVERIFY(m_harness->recorder->contains(ZantEvents::HIDE_STAGE_WEB_VIEW));
    QVERIFY(m_harness->recorder->contains(InAppBrowserEvent::CLOSE_BROWSER));
    QVERIFY(!lock().hasLockListeners());
    // Coming back again with the lock up changes nothing.
    m_harness->recorder->clear();
    m_harness->app->activate();
    QVERIFY(!m_harness->recorder->contains(WishlistEvent::VALIDATE_WISHLIST));
}

void tst_ScreenLock::nothingHappensForASignedOutRepresentative()
{
    start();
    // Set after start(), which puts the flag back to false.
    AppConstants::isRepLogout = true;
    leaveFor(60 * MINUTE_MS);
    m_harness->time.advance(1000);
    QVERIFY(!lock().isLockUp());
    // An empty log means that not even the registration check ran, which every signed-in return
    // does.
    QVERIFY(m_log.isEmpty());
    // The moment of leaving is not recorded either, so a later sign-in cannot be locked out by
    // time spent signed out.
    QVERIFY(!m_harness->controller->state().timeOnDormant);
}

// A PIN that does not read as a number never matches, not even a stored PIN of 0.
void tst_ScreenLock::wrongPinKeepsTheLock_data()
{
    // Each row is a trap for a plain text-to-number conversion. QString::toInt() gives 0 when it
    // fails, which would equal a stored 0; it also reads "+1234" as 1234 and "-1" as -1, the value
    // that stands for no PIN.
    QTest::addColumn<int>("storedPin");
    QTest::addColumn<QString>("entered");
    QTest::newRow("other digits") << 1234 << "1111";
    QTest::newRow("empty against 0") << 0 << "";
    QTest::newRow("letters against 0") << 0 << "abcd";
    QTest::newRow("signed number") << 1234 << "+1234";
    QTest::newRow("no PIN set") << -1 << "-1";
}

void tst_ScreenLock::wrongPinKeepsTheLock()
{
    QFETCH(int, storedPin);
    QFETCH(QString, entered);
    start();
    // Written straight into the user object, so the row's PIN is in place before the lock goes up.
    m_harness->config->userVO().pin = storedPin;
    putUpLock();
    m_harness->bus->dispatch(RepScreenLockEvent(RepScreenLockEvent::UNLOCK_PIN, entered));
    const Event error = m_harness->recorder->last(ViewEvent::SHOW_PINCODE_ERROR);
    QCOMPARE(error.data(), QVariant(true));
    QVERIFY(lock().isLockUp());
    QVERIFY(!m_harness->controller->state().isPinUnlocked);
}

void tst_ScreenLock::rightPinUnlocksAndGoesOn()
{
    start();
    putUpLock();
    // A QPointer turns null when its object is deleted, which is how the end of the overlay is
    // noticed below without touching freed memory.
    QPointer<PopOverView> overlay = lock().lockOverlay();
    // The pad raises the PIN as data from QML.
    m_harness->bus->raise(RepScreenLockEvent::UNLOCK_PIN,
                          QVariantMap{{RepScreenLockEvent::PASSWORD, "1234"}});
    QVERIFY(!m_harness->recorder->contains(ViewEvent::SHOW_PINCODE_ERROR));
    QVERIFY(!lock().isLockUp());
    QVERIFY(lock().hasLockListeners());
    QVERIFY(m_log.contains("brochureModel.resumeBrochuresDownloading"));
    // start() set the last sync to the current moment, so unlocking resumes the downloads but
    // starts no sync.
    QVERIFY(!m_log.contains("syncManager.startSync"));
    m_harness->time.advance(1000);
    // Deletion may wait for the real event loop, which the virtual clock does not drive, so this
    // polls while events are processed.
    QTRY_VERIFY(!overlay);

    // With a sync due the unlock starts it.
    m_harness->config->userVO().lastSync = m_harness->time.now().addDays(-2);
    putUpLock();
    m_harness->bus->dispatch(RepScreenLockEvent(RepScreenLockEvent::UNLOCK_PIN, "1234"));
    QVERIFY(m_log.contains("syncManager.startSync"));
}

// The stand-in must keep the app locked too. The app's modules hold the real lock, so the
// stand-in takes its name while this test runs.
void tst_ScreenLock::placeholderPadHandsOverThePin()
{
    const QString name = QStringLiteral("RepLockPopOverView");
    // Puts the real screen back when the test function ends, also when a failed check returns
    // early. The member order matters: real is initialised from name, so name must be declared
    // first, and it reads the registry before the placeholder is added.
    struct StandIn {
        QString name;
        QUrl real = ScreenRegistry::instance().resolve(name).url;
        ~StandIn() { ScreenRegistry::instance().add(name, real); }
    } standIn{name};
    ScreenRegistry::instance().add(name, ControllerOverlays::placeholderUrl(name));
    start();
    putUpLock();
    PopOverView* pad = lock().lockOverlay();
    auto* field = pad->findChild<QQuickItem*>(QStringLiteral("pinField"));
    auto* go = pad->findChild<QQuickItem*>(QStringLiteral("goButton"));
    QVERIFY(field && go);
    // A close button would let the pad be dismissed without a PIN.
    QVERIFY(!pad->findChild<QQuickItem*>(QStringLiteral("closeButton")));
    field->setProperty("text", QStringLiteral("1111"));
    // Emitting the button's signal stands for a tap, so the pad's own QML handler has to read the
    // field and raise the PIN.
    QMetaObject::invokeMethod(go, "clicked");
    QVERIFY(m_harness->recorder->contains(ViewEvent::SHOW_PINCODE_ERROR));
    QVERIFY(pad->property("showError").toBool());
    QVERIFY(lock().isLockUp());
    field->setProperty("text", QStringLiteral("1234"));
    QMetaObject::invokeMethod(go, "clicked");
    QVERIFY(!lock().isLockUp());
}

void tst_ScreenLock::unlockingTheLaunchLockShowsTheWorkingScreen()
{
    start();
    // Marks the lock as the one put up at launch, when there is no earlier screen to return to;
    // unlocking then has to open a working screen itself.
    m_harness->controller->state().isLockAddedOnLaunch = true;
    putUpLock();
    m_harness->bus->dispatch(RepScreenLockEvent(RepScreenLockEvent::UNLOCK_PIN, "1234"));
    QCOMPARE(m_harness->app->viewNavigator()->activeViewClass(),
             QStringLiteral("BrochureListView"));
    // The first working row comes first; the representative's brochure list then marks its own.
    const QList<Event> rows = m_harness->recorder->events(GlobalEvents::UPDATE_MENU_INDEX);
    QVERIFY(!rows.isEmpty());
    QCOMPARE(rows.first().data().toInt(), 1);
    QCOMPARE(rows.last().data().toInt(), 2);
    // The mark is used up by this unlock, so the next lock behaves as an ordinary one.
    QVERIFY(!m_harness->controller->state().isLockAddedOnLaunch);
}

// The lock pop-over closes itself at the attempt limit or on the forgot-PIN path; the next
// resume lock's unlock must then stay on the screen the representative is on.
void tst_ScreenLock::aLaunchLockThatClosedItselfLeavesNoMark()
{
    start();
    m_harness->controller->state().isLockAddedOnLaunch = true;
    putUpLock();
    QPointer<PopOverView> overlay = lock().lockOverlay();
    // Closed directly, without any unlock event, so the mark has to be cleared by the closing
    // itself.
    overlay->close();
    m_harness->time.advance(1000);
    QTRY_VERIFY(!overlay);
    QVERIFY(!m_harness->controller->state().isLockAddedOnLaunch);

    // Any screen other than the brochure list would do here: a mark left behind would make the
    // unlock switch to the list and the comparison below fail.
    m_harness->app->viewNavigator()->pushView(QStringLiteral("RepLockView"));
    const QString current = m_harness->app->viewNavigator()->activeViewClass();
    putUpLock();
    m_harness->bus->dispatch(RepScreenLockEvent(RepScreenLockEvent::UNLOCK_PIN, "1234"));
    QVERIFY(!lock().isLockUp());
    QCOMPARE(m_harness->app->viewNavigator()->activeViewClass(), current);
}

// After too many wrong PINs every lock, also the one at the next start, asks for the password.
void tst_ScreenLock::pendingNewPinAsksForThePassword()
{
    start();
    m_harness->bus->raise(ViewEvent::SHOW_VALIDATE_PASSWORD_POPUP);
    QVERIFY(PasswordReentryPopup::isShown());
    QVERIFY(AlertManager::isOpen());
    // The back key must not dismiss the pop-up, or the password could be skipped.
    QVERIFY(!AlertManager::isBackActive());
    // False is the pending state. It is stored as soon as the pop-up is asked for, so a restart
    // does not lose it.
    QCOMPARE(PersistenceModel::getValue("isResetupPinAfterMaxPinAttempt"), QVariant(false));
    // Taken down by hand, so that finding the pop-up again further on proves that LOCK_APP brought
    // it back.
    AlertManager::closeAlert();

    // Nothing on coming back while the new PIN is pending; the lock shows the pop-up again.
    leaveFor(60 * MINUTE_MS);
    QVERIFY(m_log.isEmpty());
    m_harness->bus->dispatch(AppEvent(AppEvent::LOCK_APP));
    // While a new PIN is pending the pop-up takes the place of the PIN lock; the old PIN pad does
    // not appear.
    QVERIFY(!lock().isLockUp());
    QVERIFY(PasswordReentryPopup::isShown());

    // Go with a password: the sign-in model checks it for this caller.
    AlertElement* field = nullptr;
    for (AlertElement* element : AlertManager::alertPopupNew()->elements()) {
        if (element->kind() == AlertElement::Kind::InputBox)
            field = element;
    }
    QVERIFY(field);
    field->setText(QStringLiteral("secret"));
    for (AlertElement* element : AlertManager::alertPopupNew()->elements()) {
        if (element->kind() == AlertElement::Kind::ActionButton)
            element->tap();
    }
    QVERIFY(m_log.contains("loginModel.validatePassword"));
    QCOMPARE(feature<FakeLoginModel>("loginModel")->lastUserId, QStringLiteral("rep42"));
    // CALL_FROM names who asked for the password check. The answer comes as a general event, and
    // this mark decides whether the lock reacts to it.
    QCOMPARE(feature<FakeLoginModel>("loginModel")->CALL_FROM,
             ViewConstants::VALIDATE_PASSWORD_FROM_MAX_PIN_ATTEMPT);

    // After a wrong password the representative gets the pop-up again, with the busy display gone
    // so that it can be used.
    m_harness->bus->raise(AppDataEvent::PASSWORD_VALIDATION_FAILURE);
    QVERIFY(PasswordReentryPopup::isShown());
    QVERIFY(!LoadingManager::isOpen());

    // Set again so that the success below counts as an answer to this caller, whatever the failure
    // did to the mark.
    feature<FakeLoginModel>("loginModel")->CALL_FROM =
        ViewConstants::VALIDATE_PASSWORD_FROM_MAX_PIN_ATTEMPT;
    // A count other than 0 makes the reset visible.
    AppConstants::MAX_PIN_ATTEMPT_COUNT = 5;
    m_harness->bus->raise(AppDataEvent::PASSWORD_VALIDATION_SUCCESS);
    QVERIFY(!PasswordReentryPopup::isShown());
    QCOMPARE(AppConstants::MAX_PIN_ATTEMPT_COUNT, 0);
    QCOMPARE(feature<FakeLoginModel>("loginModel")->CALL_FROM, QString());
    QCOMPARE(m_harness->app->viewNavigator()->activeViewClass(), QStringLiteral("RepLockView"));
}

void tst_ScreenLock::passwordAnswersOfOtherCallersAreIgnored()
{
    start();
    m_harness->bus->raise(ViewEvent::SHOW_VALIDATE_PASSWORD_POPUP);
    // Another caller's mark replaces the lock's own, so the success that follows belongs to
    // somebody else: the pop-up stays, the mark is left for its owner, and the screen is not the
    // PIN screen that the lock's own success leads to.
    feature<FakeLoginModel>("loginModel")->CALL_FROM = QStringLiteral("settings");
    m_harness->bus->raise(AppDataEvent::PASSWORD_VALIDATION_SUCCESS);
    QVERIFY(PasswordReentryPopup::isShown());
    QCOMPARE(feature<FakeLoginModel>("loginModel")->CALL_FROM, QStringLiteral("settings"));
    QCOMPARE(m_harness->app->viewNavigator()->activeViewClass(), QStringLiteral("ResetView"));
}

void tst_ScreenLock::newPinAfterTheLimitEndsThePendingState()
{
    start();
    AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT = false;
    AppConstants::MAX_PIN_ATTEMPT_COUNT = 5;
    // Detached first, so that finding the listeners at the end shows that the new PIN attached
    // them.
    lock().removeLockListeners();
    m_harness->bus->dispatch(
        RepScreenLockEvent(RepScreenLockEvent::SETUP_APP_AFTER_MAX_PIN_ATTEMPTED, "0042"));
    QVERIFY(AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT);
    QCOMPARE(AppConstants::MAX_PIN_ATTEMPT_COUNT, 0);
    QCOMPARE(PersistenceModel::getValue("isResetupPinAfterMaxPinAttempt"), QVariant(true));
    // The text "0042" is stored as the number 42; leading zeros are not kept.
    QCOMPARE(m_harness->config->userVO().pin, 42);
    QCOMPARE(m_harness->config->settings()->isSkipPin, 0);
    QCOMPARE(m_harness->config->settings()->enableDisablePin, 1);
    QVERIFY(m_harness->recorder->contains(ViewEvent::SHOW_BROCHURE_LIST));
    QVERIFY(lock().hasLockListeners());

    // A new PIN that is not a number keeps the one before.
    m_harness->bus->dispatch(
        RepScreenLockEvent(RepScreenLockEvent::SETUP_APP_AFTER_MAX_PIN_ATTEMPTED, "x"));
    QCOMPARE(m_harness->config->userVO().pin, 42);

    // A new PIN that could not be stored leaves the re-check pending, on disk too: the old PIN
    // must not open the app after a restart.
    AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT = false;
    PersistenceModel::setValue("isResetupPinAfterMaxPinAttempt", false);
    // With the encrypted store closed, saving the PIN must fail and be reported as a data error.
    m_harness->context->get<EncryptedLocalDataModel>()->tearDown();
    m_harness->recorder->clear();
    m_harness->bus->dispatch(
        RepScreenLockEvent(RepScreenLockEvent::SETUP_APP_AFTER_MAX_PIN_ATTEMPTED, "0077"));
    QVERIFY(m_harness->recorder->contains(AppErrorEvent::SQL_DATA_SET_ERROR));
    QVERIFY(!AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT);
    // Drops the values held in memory, so that the next read shows what was really stored.
    PersistenceModel::unload();
    QCOMPARE(PersistenceModel::getValue("isResetupPinAfterMaxPinAttempt"), QVariant(false));
}

void tst_ScreenLock::skippedPinCompletesTheSetup()
{
    start();
    m_harness->bus->dispatch(RepScreenLockEvent(RepScreenLockEvent::SETUP_APP_AFTER_SKIP_PIN));
    // Skipping writes two settings that mirror each other: isSkipPin becomes 1 and
    // enableDisablePin 0. Setting a PIN does the reverse.
    QCOMPARE(m_harness->config->settings()->isSkipPin, 1);
    QCOMPARE(m_harness->config->settings()->enableDisablePin, 0);
    QVERIFY(m_harness->recorder->contains(AppEvent::SETUP_COMPLETE_FOR_REP));
    QVERIFY(m_harness->recorder->contains(ViewEvent::SHOW_BROCHURE_LIST));

    // Skipped while a new PIN was pending: the pending state ends, no set-up is completed.
    m_harness->recorder->clear();
    AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT = false;
    m_harness->bus->dispatch(RepScreenLockEvent(RepScreenLockEvent::SETUP_APP_AFTER_SKIP_PIN));
    QVERIFY(AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT);
    QVERIFY(!m_harness->recorder->contains(AppEvent::SETUP_COMPLETE_FOR_REP));
    // The menu still moves to its first row, so the representative continues in the app although
    // no set-up event is sent.
    QCOMPARE(m_harness->recorder->last(GlobalEvents::UPDATE_MENU_INDEX).data().toInt(), 1);
}

void tst_ScreenLock::screensPushedOnRequest()
{
    start();
    m_harness->bus->raise(ViewEvent::RESET_FORGOT_PINVIEW);
    QCOMPARE(m_harness->app->viewNavigator()->activeViewClass(), QStringLiteral("RepLockView"));
    // Raised while the PIN screen is on top, so the outage screen has to replace it as the active
    // view.
    m_harness->bus->dispatch(AppEvent(AppEvent::SHOW_OUTAGE));
    QCOMPARE(m_harness->app->viewNavigator()->activeViewClass(), QStringLiteral("ZantInAppView"));
}

void tst_ScreenLock::startSyncCheckRunsOncePerStart()
{
    start();
    // The start-up check is expected to attach the listeners again, even when no sync is due as
    // here.
    lock().removeLockListeners();
    m_harness->bus->dispatch(AppEvent(AppEvent::START_SYNC));
    QVERIFY(!feature<FakeSyncModel>("syncModel")->startSyncPending);
    QVERIFY(!m_log.contains("syncManager.startSync"));
    QVERIFY(lock().hasLockListeners());

    // Set by hand, so its still being true after the second START_SYNC shows that this run did not
    // write false to it, although the overdue sync did start.
    feature<FakeSyncModel>("syncModel")->startSyncPending = true;
    m_harness->config->userVO().lastSync = m_harness->time.now().addDays(-2);
    m_harness->bus->dispatch(AppEvent(AppEvent::START_SYNC));
    QVERIFY(m_log.contains("syncManager.startSync"));
    QVERIFY(feature<FakeSyncModel>("syncModel")->startSyncPending);
}

void tst_ScreenLock::retryWithTheOutageCheckOffActsAsNoOutage()
{
    start();
    putUpLock();
    // The state after a right PIN whose follow-up has not finished: the PIN is accepted while the
    // lock is still displayed. The retry has to complete it by removing both the busy display and
    // the lock.
    m_harness->controller->state().isPinUnlocked = true;
    LoadingManager::showBusyLoader();
    // Raised by type and name as text, so both strings must match the key that the controller
    // listens for.
    m_harness->bus->raise(
        EventKey{QStringLiteral("OutageModelEvent"), QStringLiteral("retry_again")});
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(!lock().isLockUp());
}

void tst_ScreenLock::optInOpensOneSecondLaterWhenOffered_data()
{
    QTest::addColumn<QString>("allowRepOptIn");
    QTest::addColumn<QVariant>("findRepOptIn");
    QTest::addColumn<bool>("opens");
    QTest::newRow("offered, not opted in") << "1" << QVariant(0) << true;
    QTest::newRow("already opted in") << "1" << QVariant(1) << false;
    QTest::newRow("market does not offer it") << "0" << QVariant(0) << false;
    // An invalid QVariant tells the test to leave the profile out altogether. The row below
    // differs: a QVariant holding a QString is valid even when the string is null, so there a
    // profile exists whose opt-in has no value, and the offer is made.
    QTest::newRow("no public profile") << "1" << QVariant() << false;
    QTest::newRow("opt-in never set") << "1" << QVariant(QString()) << true;
}

void tst_ScreenLock::optInOpensOneSecondLaterWhenOffered()
{
    QFETCH(QString, allowRepOptIn);
    QFETCH(QVariant, findRepOptIn);
    QFETCH(bool, opens);
    start();
    m_harness->config->setSetting(&AppConfigVO::allowRepOptIn, allowRepOptIn);
    if (findRepOptIn.isValid())
        feature<FakeSocialProfileRepModel>("socialProfileRepModel")->socialProfileRepVO =
            QVariantMap{{QStringLiteral("findRepOptIn"), findRepOptIn}};
    OptInPopOver& optIn = m_harness->controller->part<OptInPopOver>();
    m_harness->bus->dispatch(AppEvent(AppEvent::OPTIN_APP));
    // As with the lock, 999 ms and then 1 ms fix the delay at exactly one second.
    m_harness->time.advance(999);
    QVERIFY(!optIn.overlay());
    m_harness->time.advance(1);
    QCOMPARE(optIn.overlay() != nullptr, opens);
    if (!opens)
        return;
    QCOMPARE(optIn.overlay()->viewClassName(), QStringLiteral("RepOptInView"));
    m_harness->bus->dispatch(AppEvent(AppEvent::CLOSE_OPTIN_APP));
    // Closing takes effect at once; no time has to pass before the overlay is gone.
    QVERIFY(!optIn.overlay());
}

// Supplies main() with an application object and runs the slots. The moc include after it is
// needed because classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(tst_ScreenLock)
#include "tst_ScreenLock.moc"
