/*
 * Checks an entry against the stored PIN, counts wrong tries and announces the outcome on the bus.
 * checkEntry lets an unchanged entry through once, passes set-up and edit entries to the keypad
 * rule and sends the others to compare, which reads the app-wide count that setUp loaded from the
 * user record. The link and compact answers depend on the instance name, the configuration and a
 * host flag, and are refreshed through formChanged.
 */
#include "PinLimitRule.h"

#include "configuration/model/AppConfigModel.h"
#include "core/constants/AppConstants.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "shell/consts/ViewConstants.h"
#include "shell/controllers/LockDecision.h"
#include "shell/events/RepScreenLockEvent.h"
#include "shell/events/ViewEvent.h"

PinLimitRule::PinLimitRule(QObject* parent)
    : PinKeypadRule(parent)
{
    // Typing, deleting and clearing all emit boxesChanged, so a changed entry may be checked again
    // while an untouched one may not.
    connect(this, &PinPadRule::boxesChanged, this, [this] { m_entryChecked = false; });
}

void PinLimitRule::setUp()
{
    PinKeypadRule::setUp();
    // A pad starts where the last one (or the last run of the app) stopped: a fresh count per
    // pad would let a closed and reopened PIN pop-over try every PIN.
    if (m_config)
        AppConstants::MAX_PIN_ATTEMPT_COUNT = m_config->userVO().pinAttemptCount;
    Q_EMIT formChanged();
}

void PinLimitRule::setInstanceName(const QString& name)
{
    if (m_instanceName == name)
        return;
    m_instanceName = name;
    Q_EMIT formChanged();
}

void PinLimitRule::setCallFromRepOrderSubmission(bool on)
{
    if (m_callFromRepOrderSubmission == on)
        return;
    m_callFromRepOrderSubmission = on;
    Q_EMIT formChanged();
}

bool PinLimitRule::hasForgotPinLink() const
{
    // VALIDATE_PIN serves as an instance name here; the lock type of the same text is a separate
    // setting.
    return m_instanceName == SCREEN_LOCK_NAME || m_instanceName == VALIDATE_PIN;
}

bool PinLimitRule::hasSkipLink() const
{
    return m_instanceName == SKIP_PIN_NAME && skipLinkAtStart();
}

void PinLimitRule::skipPin()
{
    announce(ViewEvent::SKIP_PINVIEW);
}

bool PinLimitRule::compact() const
{
    return (m_config && m_config->editPinCliked != 0) || m_callFromRepOrderSubmission ||
           m_instanceName == VALIDATE_PIN;
}

void PinLimitRule::checkEntry(const QString& pin)
{
    if (m_entryChecked)
        return;
    // Without this flag a wrong entry checked by both the timer and the save button would cost two
    // tries.
    m_entryChecked = true;
    if (lockType() == SETUP_PIN || lockType() == EDIT_PIN) {
        PinKeypadRule::checkEntry(pin);
        return;
    }
    compare(pin);
}

// The boxes stay filled: the host shows the error or closes. Once the tries are used up no entry
// is compared, so the limit cannot be walked past by guessing on.
void PinLimitRule::compare(const QString& pin)
{
    if (limitReached(AppConstants::MAX_PIN_ATTEMPT_COUNT)) {
        announce(ViewEvent::MAX_PIN_ATTEMPTED);
        return;
    }
    const int stored = m_config ? m_config->userVO().pin : AppConstants::DEFAULT_PIN_CODE;
    if (!LockDecision::pinMatches(stored, pin)) {
        const int count = AppConstants::MAX_PIN_ATTEMPT_COUNT + 1;
        // The new count decides the event: with 2 wrong tries so far, this one stores 3 and asks
        // limitReached(3), so the try that uses up the limit is announced as such and not as a
        // plain error.
        setCount(count);
        announce(limitReached(count) ? ViewEvent::MAX_PIN_ATTEMPTED
                                     : ViewEvent::SHOW_PINCODE_ERROR);
        return;
    }
    setCount(0);
    raise(lockType() == VALIDATE_PIN ? RepScreenLockEvent::VALIDATE_PIN
                                     : RepScreenLockEvent::UNLOCK_PIN,
          pin);
}

int PinLimitRule::limit() const
{
    return m_config ? PinAttemptLimit::limit(*m_config) : DEFAULT_LIMIT;
}

bool PinLimitRule::limitReached(int count) const
{
    return PinAttemptLimit::reached(count, limit());
}

void PinLimitRule::setCount(int count)
{
    if (m_config)
        m_config->setPinAttemptCount(count);
    else
        AppConstants::MAX_PIN_ATTEMPT_COUNT = count;
}

void PinLimitRule::setUpConfirmed(const QString& pin)
{
    raise(RepScreenLockEvent::SET_PIN, pin);
}

QString PinLimitRule::setUpMismatchCode() const
{
    return QStringLiteral("401");
}

QString PinLimitRule::passwordCheckMark() const
{
    return ViewConstants::REP_SCREEN_LOCK;
}

void PinLimitRule::passwordConfirmed()
{
    // Unlike the keypad's version this does not change the view; it clears the count, so the reset
    // pad does not carry the earlier wrong tries on.
    setCount(0);
    LoadingManager::hideBusyLoader();
    announce(ViewEvent::RESET_PINVIEW);
}

void PinLimitRule::announce(const EventKey& key)
{
    if (EventBus* events = bus())
        events->raise(key);
}
