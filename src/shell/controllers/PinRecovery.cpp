/*
 * Takes a representative from too many wrong PINs, through a password check, to a new PIN, and
 * finishes the set-up events of the PIN screens. showValidatePasswordPopup marks the re-check as
 * pending, checkPassword hands the password to the sign-in model, and the answer returns as a bus
 * event that is accepted if this part asked for it. A right password opens the lock view, whose
 * outcome arrives as a new PIN or a skipped one. The pending mark is shared with ScreenLock, which
 * shows the password pop-up instead of the PIN lock while it stands.
 */
#include "PinRecovery.h"

#include "account/model/ILoginModel.h"
#include "ApplicationController.h"
#include "BexaMobileApp.h"
#include "configuration/model/AppConfigModel.h"
#include "ControllerState.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppDataEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/PasswordReentryPopup.h"
#include "core/model/PersistenceModel.h"
#include "ScreenLock.h"
#include "shell/consts/ViewConstants.h"
#include "shell/events/AppEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/RepScreenLockEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/ui/view/ViewNavigator.h"
#include "shell/utils/PasswordRecheck.h"
#include "SyncTiming.h"

namespace {
constexpr int FIRST_WORKING_ROW = 1;
} // namespace

void PinRecovery::wire(Context&)
{
    m_lock = &controller().part<ScreenLock>();
    m_sync = &controller().part<SyncTiming>();
}

void PinRecovery::subscribe(EventBus& bus)
{
    bus.on(ViewEvent::SHOW_VALIDATE_PASSWORD_POPUP, this, &PinRecovery::showValidatePasswordPopup);
    bus.on(AppDataEvent::PASSWORD_VALIDATION_SUCCESS, this, &PinRecovery::onPasswordValid);
    bus.on(AppDataEvent::PASSWORD_VALIDATION_FAILURE, this, &PinRecovery::onPasswordInvalid);
    bus.on(RepScreenLockEvent::SETUP_APP_AFTER_MAX_PIN_ATTEMPTED, this,
           &PinRecovery::onNewPinAfterLimit);
    bus.on(RepScreenLockEvent::SETUP_APP_AFTER_SKIP_PIN, this, &PinRecovery::onPinSkipped);
}

// ---- The password pop-up ----------------------------------------------------------------------

void PinRecovery::showValidatePasswordPopup()
{
    // False means that the re-check is pending, true that none is. Memory and storage are set
    // together, so a restart finds the same state.
    AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT = false;
    PersistenceModel::setValue(RESETUP_PIN_KEY, false);
    const ControllerState& shared = state();
    const auto texts =
        PasswordRecheck::texts([&shared](const QString& key) { return shared.text(key); });
    PasswordReentryPopup::show(
        texts, WeakHandler<const QString&>(this, [this](const QString& p) { checkPassword(p); }),
        WeakHandler<>(this, [this] { openForgotPassword(); }), true, false);
}

void PinRecovery::checkPassword(const QString& password)
{
    // The caller is noted before the check starts, because isOwnCheck compares it as soon as the
    // answer's event arrives, which may be during the call.
    setCallFrom(ViewConstants::VALIDATE_PASSWORD_FROM_MAX_PIN_ATTEMPT);
    if (ILoginModel* login = state().feature<ILoginModel>())
        login->validatePassword(state().config->userVO().userId, password);
}

void PinRecovery::openForgotPassword()
{
    const ControllerState& shared = state();
    PasswordRecheck::openForgotPassword(*shared.bus,
                                        [&shared](const QString& key) { return shared.text(key); });
}

bool PinRecovery::isOwnCheck() const
{
    // The validation events tell nothing here about who asked, so the caller's mark decides. The
    // model's mark comes first, since another caller may have replaced it there; the copy in
    // m_callFrom serves when there is no model.
    const ILoginModel* login = state().feature<ILoginModel>();
    return (login ? login->callFrom() : m_callFrom) ==
           ViewConstants::VALIDATE_PASSWORD_FROM_MAX_PIN_ATTEMPT;
}

void PinRecovery::setCallFrom(const QString& caller)
{
    m_callFrom = caller;
    if (ILoginModel* login = state().feature<ILoginModel>())
        login->setCallFrom(caller);
}

void PinRecovery::onPasswordValid()
{
    if (!isOwnCheck())
        return;
    LoadingManager::hideBusyLoader();
    // The mark is used up by this answer; left in place, it would make a later check by someone
    // else look like one of this part's.
    setCallFrom(QString());
    // The attempts start again from 0, but the re-check stays pending until a new PIN is stored or
    // the PIN is skipped.
    state().config->setPinAttemptCount(0);
    PasswordReentryPopup::checkPassed();
    if (state().app)
        state().app->viewNavigator()->pushView(QStringLiteral("RepLockView"));
}

void PinRecovery::onPasswordInvalid()
{
    if (!isOwnCheck())
        return;
    LoadingManager::hideBusyLoader();
    // The mark goes here too, and checkPassword sets it again for the next try. The attempt count
    // and the pending re-check stay as they are.
    setCallFrom(QString());
    PasswordReentryPopup::checkFailed();
}

// ---- The PIN screens' outcomes ----------------------------------------------------------------

void PinRecovery::onNewPinAfterLimit(const Event& event)
{
    AppConfigModel& config = *state().config;
    bool ok = false;
    const int pin = RepScreenLockEvent::passwordOf(event).toInt(&ok);
    // A PIN that is not a number keeps the one before, so the app still locks.
    if (ok)
        config.userVO().pin = pin;
    // Reset before saveUserData below, so that the new PIN and the cleared count are stored in one
    // go.
    config.userVO().pinAttemptCount = 0;
    // Not skipped and switched on: these are the two values LockDecision::isPinInUse asks for, so
    // the new PIN takes effect for a representative.
    saveSettings(0, 1);
    // The re-check ends only once the new PIN is stored: when the save fails, or the app is
    // stopped before it, the next lock asks for the password again instead of the old PIN.
    if (config.saveUserData())
        setResetupPinDone();
    // The menu is set before the screen is raised, in the order
    // ScreenLock::showLaunchWorkingScreen uses, so that a row the screen marks on entry is not
    // overridden.
    refreshMenu();
    state().bus->raise(AppConstants::supportFullRepOrd ? ViewEvent::SHOW_ORDER_DASHBOARD
                                                       : ViewEvent::SHOW_BROCHURE_LIST);
    // Does nothing when the listeners are already on, so it can be called whichever way this
    // screen was reached.
    m_lock->addLockListeners();
    m_sync->syncIfDue();
}

void PinRecovery::onPinSkipped()
{
    // Either of these two values alone makes LockDecision::isPinInUse false once settings exist,
    // so the app stops locking.
    saveSettings(1, 0);
    // A pending re-check ends here with the skip, and the menu, listeners and sync follow at once.
    // With none pending, the set-up event is sent instead and those steps are not taken here.
    if (!AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT) {
        setResetupPinDone();
        refreshMenu();
        m_lock->addLockListeners();
        m_sync->syncIfDue();
    } else {
        state().bus->dispatch(AppEvent(AppEvent::SETUP_COMPLETE_FOR_REP));
    }
    showWorkingScreenAfterSkip();
}

void PinRecovery::showWorkingScreenAfterSkip()
{
    ControllerState& shared = state();
    AppConfigModel& config = *shared.config;
    if (shared.isWebOrdering()) {
        // checkForOptIn is asked just when the flag is set. The flag is cleared right after, so a
        // later skip does not wait for the opt-in again.
        const bool waitForOptIn = shared.isOptIn && config.checkForOptIn();
        shared.isOptIn = false;
        // While the opt-in is awaited the web ordering view is not pushed from here; OptInPopOver
        // pushes it on SHOW_OUTAGE.
        if (waitForOptIn)
            config.isOutagePending = true;
        else if (shared.app)
            shared.app->viewNavigator()->pushView(QStringLiteral("ZantInAppView"));
        return;
    }
    shared.bus->raise(AppConstants::supportFullRepOrd ? ViewEvent::SHOW_ORDER_DASHBOARD
                                                      : ViewEvent::SHOW_BROCHURE_LIST);
}

// The counterpart of showValidatePasswordPopup: the mark is set in memory and in storage alike. If
// the stored one were left out, the next start would ask for the password again.
void PinRecovery::setResetupPinDone()
{
    state().config->setPinAttemptCount(0);
    AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT = true;
    PersistenceModel::setValue(RESETUP_PIN_KEY, true);
}

void PinRecovery::refreshMenu()
{
    // The rows are rebuilt before one is selected, so that the index refers to the new list.
    state().bus->raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    state().bus->raise(GlobalEvents::UPDATE_MENU_INDEX, FIRST_WORKING_ROW);
}

void PinRecovery::saveSettings(int isSkipPin, int enableDisablePin)
{
    AppConfigModel& config = *state().config;
    // Without settings there is nothing to change, and isPinInUse goes on counting the PIN of a
    // representative as in use.
    if (!config.settings())
        return;
    // Both values are set before the single save, so the stored settings do not hold one without
    // the other.
    config.setSetting(&AppConfigVO::isSkipPin, isSkipPin);
    config.setSetting(&AppConfigVO::enableDisablePin, enableDisablePin);
    config.saveData();
}
