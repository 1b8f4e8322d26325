/*
 * Locks the app when a representative comes back after too long an absence, and opens it again on
 * the right PIN. onDeactivate records the time of leaving, onActivate has LockDecision judge it
 * and schedules putUpLock, and onUnlockPin passes a right PIN to OutageCheck, which calls back
 * into unlock. putUpLock takes the activation listeners off and unlock puts them on again, so
 * leaving and returning are not handled while the lock is up. When no lock is due, onActivate goes
 * on to the outage check and the sync that waits for it.
 */
#include "ScreenLock.h"

#include "ApplicationController.h"
#include "BexaMobileApp.h"
#include "configuration/model/AppConfigModel.h"
#include "ControllerOverlays.h"
#include "ControllerState.h"
#include "core/constants/AppConstants.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "core/time/Clock.h"
#include "LockDecision.h"
#include "OutageCheck.h"
#include "PinRecovery.h"
#include "push/model/IPushController.h"
#include "shell/events/AppEvent.h"
#include "shell/events/ApplicationEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/events/RepScreenLockEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/events/WishlistEvent.h"
#include "shell/events/ZantEvents.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "SyncTiming.h"

#include <QQuickWindow>

namespace {
const QString LOCK_OVERLAY = QStringLiteral("RepLockPopOverView");
const QString ZANT_SCREEN = QStringLiteral("Zant");
constexpr int FIRST_WORKING_ROW = 1;
} // namespace

void ScreenLock::wire(Context&)
{
    m_outage = &controller().part<OutageCheck>();
    m_sync = &controller().part<SyncTiming>();
    m_pinRecovery = &controller().part<PinRecovery>();
    // Lets code that holds just the shared state put the listeners on. The function captures this,
    // so it may be called only while this part exists.
    state().addLockListeners = [this] { addLockListeners(); };
}

void ScreenLock::subscribe(EventBus& bus)
{
    bus.on(AppEvent::LOCK_APP, this, &ScreenLock::putUpLock);
    bus.on(RepScreenLockEvent::UNLOCK_PIN, this, &ScreenLock::onUnlockPin);
    bus.on(ViewEvent::RESET_FORGOT_PINVIEW, this, &ScreenLock::onResetForgotPinView);
}

// ---- Lock listeners ---------------------------------------------------------------------------

void ScreenLock::addLockListeners()
{
    // m_listening keeps the handlers from being registered twice, which could run them twice for
    // one activation. Before set-up is done there is nothing to lock.
    if (state().config->userVO().isSetupDone != 1 || m_listening)
        return;
    m_listening = true;
    state().bus->on(ApplicationEvent::ACTIVATE, this, &ScreenLock::onActivate);
    state().bus->on(ApplicationEvent::DEACTIVATE, this, &ScreenLock::onDeactivate);
}

void ScreenLock::removeLockListeners()
{
    if (state().config->userVO().isSetupDone != 1)
        return;
    // Cleared together with the registrations; if it stayed true, addLockListeners would return
    // early and the app would no longer react to coming back.
    m_listening = false;
    state().bus->off(ApplicationEvent::ACTIVATE, this);
    state().bus->off(ApplicationEvent::DEACTIVATE, this);
}

// ---- Leaving and coming back ------------------------------------------------------------------

void ScreenLock::onDeactivate()
{
    if (AppConstants::isRepLogout)
        return;
    AppConfigModel& config = *state().config;
    const QDateTime now = Clock::current().now();
    // The time used for the lock is recorded just for a representative with a PIN set. Without it
    // isLockDue has no time of leaving and answers false.
    if (LockDecision::hasPinSet(config.userVO(), config.settings())) {
        config.currentTime = now;
        state().timeOnDormant = now.toMSecsSinceEpoch();
    }
    // A separate time for OutageCheck, which measures the gap between status checks with it; it is
    // kept for each user whose set-up is done, PIN or not.
    if (config.userVO().isSetupDone == 1)
        config.dormantTime = now;
}

void ScreenLock::onActivate()
{
    ControllerState& shared = state();
    // A wait left from an earlier activation ends here, so that a late answer to its check does
    // not start the sync.
    shared.isWaitingForSync = false;
    if (!AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT || AppConstants::isRepLogout)
        return;
    if (IPushController* push = shared.feature<IPushController>())
        push->checkAppRegistration();
    // A second activation during the delay, or with the lock already up, must not schedule another
    // lock.
    if (isLockUp() || isLockPending())
        return;
    // The lock is decided before the network, busy and sync checks: going offline or a running
    // sync must not leave an absent representative's app unlocked.
    AppConfigModel& config = *shared.config;
    const AppConfigVO* settings = config.settings();
    if (LockDecision::isPinInUse(config.userVO(), settings)) {
        const QDateTime now = Clock::current().now();
        config.currentTime = now;
        config._timeOnActivate = now.toMSecsSinceEpoch();
        // Without settings the interval is empty, which isLockDue counts as 0 minutes, so an
        // absence of any length locks. With "5", leaving at 10:00:00 and returning at 10:04:59
        // stays open, while 10:05:00 locks.
        const QString interval = settings ? settings->lockTimeInterval : QString();
        if (LockDecision::isLockDue(shared.timeOnDormant, now.toMSecsSinceEpoch(), interval)) {
            shared.bus->raise(WishlistEvent::VALIDATE_WISHLIST);
            config.editPinCliked = 0;
            turnUpright();
            // The id is kept so that isLockPending can see the delayed lock and putUpLock can
            // cancel it.
            m_lockDelay = Scheduler::current().after(LOCK_DELAY_MS, this, [this] { putUpLock(); });
            // The outage check is left out here because onUnlockPin makes it once the PIN is
            // right.
            return;
        }
    }
    // The checks that follow need the network and a quiet app.
    if (LoadingManager::isOpen() || !shared.isOnline() || shared.isSyncing())
        return;
    // Set before the call because checkOutage may reach noOutage at once, and that reads the flag
    // to start the sync check.
    shared.isWaitingForSync = true;
    m_outage->checkOutage();
}

bool ScreenLock::isLockPending() const
{
    // 0 stands for no delayed lock. putUpLock resets the id, and the scheduler is asked as well in
    // case the task is no longer waiting.
    return m_lockDelay != 0 && Scheduler::current().isPending(m_lockDelay);
}

void ScreenLock::turnUpright()
{
    QQuickItem* page = state().app ? state().app->mobilePage() : nullptr;
    // Tells the window system that the content is in the primary orientation. A page not yet
    // placed in a window has none to tell.
    if (QQuickWindow* stage = page ? page->window() : nullptr)
        stage->reportContentOrientationChange(Qt::PrimaryOrientation);
}

// ---- The lock ---------------------------------------------------------------------------------

void ScreenLock::putUpLock()
{
    // LOCK_APP can bring the lock up during the delay; without the cancel, the delayed call would
    // run putUpLock a second time.
    Scheduler::current().cancel(m_lockDelay);
    m_lockDelay = 0;
    // While the password re-check is pending, the old PIN must not open the app, so the password
    // pop-up takes the place of the lock.
    if (!AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT) {
        m_pinRecovery->showValidatePasswordPopup();
        return;
    }
    EventBus& bus = *state().bus;
    // The web view and the browser are closed before the test for an existing lock, so a repeated
    // LOCK_APP closes them too. unlock shows the web view again.
    bus.raise(ZantEvents::HIDE_STAGE_WEB_VIEW);
    bus.dispatch(InAppBrowserEvent(InAppBrowserEvent::CLOSE_BROWSER));
    removeLockListeners();
    // A lock already up stays as it is instead of being replaced.
    if (m_lock)
        return;
    m_lock = ControllerOverlays::create(state().app, LOCK_OVERLAY, this);
    if (!m_lock)
        return;
    forgetLaunchMarkOnClose(m_lock);
    m_lock->open(PopOverView::DIRECTION_UP_VALUE, QString(), LOCK_SLIDE_S);
}

// A lock that closed itself (attempt limit, forgotten PIN) was no launch lock any more: the
// unlock of a later resume lock must not bring the launch working screen. An unlock has used
// the mark before its lock finishes closing.
void ScreenLock::forgetLaunchMarkOnClose(PopOverView* lock)
{
    // The raw pointer is good for as long as the handler can run: the lock is the sender, and Qt
    // ends the connection when it is destroyed.
    connect(lock, &PopOverView::isOpenChanged, this, [this, lock] {
        if (!lock->isOpen())
            state().isLockAddedOnLaunch = false;
    });
}

void ScreenLock::onUnlockPin(const Event& event)
{
    ControllerState& shared = state();
    // Cleared before the comparison, so that a success from an earlier lock does not count for
    // this attempt.
    shared.isPinUnlocked = false;
    if (!LockDecision::pinMatches(shared.config->userVO().pin,
                                  RepScreenLockEvent::passwordOf(event))) {
        shared.bus->raise(ViewEvent::SHOW_PINCODE_ERROR, true);
        return;
    }
    shared.isPinUnlocked = true;
    // The lock is not taken down here. checkOutage does it before asking the service or during a
    // sync, and noOutage does it after testing isPinUnlocked, which is why the flag is set first.
    m_outage->checkOutage();
}

void ScreenLock::closeLockOverlay()
{
    ControllerOverlays::drop(m_lock);
}

// Can be called with no lock up, as OutageCheck does; then just the listeners, the due sync and
// the downloads are seen to.
void ScreenLock::unlock()
{
    ControllerState& shared = state();
    if (m_lock) {
        closeLockOverlay();
        // After a launch lock no working screen is there yet, so one is pushed. After a resume
        // lock the former screen is still underneath and just its web view, hidden by putUpLock,
        // has to come back.
        if (shared.isLockAddedOnLaunch) {
            showLaunchWorkingScreen();
        } else if (shared.isPinUnlocked &&
                   activeScreenName().compare(ZANT_SCREEN, Qt::CaseInsensitive) == 0) {
            shared.bus->raise(ZantEvents::SHOW_STAGE_WEB_VIEW);
        }
    }
    // Makes up for the removal in putUpLock; without it the next absence would go unnoticed.
    addLockListeners();
    m_sync->syncIfDue();
    m_sync->resumeDownloads();
}

// The lock was the first screen: the working screen of the market comes now.
void ScreenLock::showLaunchWorkingScreen()
{
    ControllerState& shared = state();
    AppConfigModel& config = *shared.config;
    // The menu's first working row goes first: the screen pushed below marks its own row on
    // entry, which must not be overridden.
    shared.bus->raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    shared.bus->raise(GlobalEvents::UPDATE_MENU_INDEX, FIRST_WORKING_ROW);
    if (shared.isWebOrdering()) {
        if (config.checkForOptIn()) {
            // Set before OPTIN_APP is raised, so listeners find the mark. OptInPopOver opens the
            // offer after its delay and pushes the web ordering view on SHOW_OUTAGE.
            config.isOutagePending = true;
            shared.bus->raise(AppEvent::OPTIN_APP);
        } else {
            pushView(QStringLiteral("ZantInAppView"));
        }
    } else {
        pushView(AppConstants::supportFullRepOrd ? QStringLiteral("OrderDashboardView")
                                                 : QStringLiteral("BrochureListView"));
    }
    // The mark has served its purpose; a later resume lock must return to the screen beneath it.
    shared.isLockAddedOnLaunch = false;
}

void ScreenLock::onResetForgotPinView()
{
    pushView(QStringLiteral("RepLockView"));
}

void ScreenLock::pushView(const QString& viewClass)
{
    if (state().app)
        state().app->viewNavigator()->pushView(viewClass);
}

QString ScreenLock::activeScreenName() const
{
    const ViewNavigator* navigator = state().app ? state().app->viewNavigator() : nullptr;
    const QQuickItem* view = navigator ? navigator->activeView() : nullptr;
    // Without an app, a navigator, a view or the property the name is empty, which does not match
    // the web ordering screen in unlock.
    return view ? view->property("screenName").toString() : QString();
}
