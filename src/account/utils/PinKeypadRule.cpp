/*
 * Turns a complete entry into a lock event, or in set-up mode into one half of a PIN typed twice.
 * The pad base calls checkEntry, which picks the path by lock type; set-up entries pass through
 * setUpStep and setUpConfirmed before raise puts them on the bus. The forgotten-PIN dialog runs
 * beside this: checkPassword marks the login model, and the two bus handlers act when isOwnCheck
 * recognises that mark. wire has to come before setUp, which reads the configuration it fetched.
 */
#include "PinKeypadRule.h"

#include "account/model/ILoginModel.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppDataEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/PasswordReentryPopup.h"
#include "shell/consts/ViewConstants.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/PageNavigationEvents.h"
#include "shell/events/RepScreenLockEvent.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/utils/PasswordRecheck.h"

namespace {
const QString LAUNCH = QStringLiteral("Launch");
const QString PIN_ERROR_MATCH = QStringLiteral("pin_error_match");
} // namespace

void PinKeypadRule::wire(Context& context)
{
    m_config = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_tracker = context.get<IPageLoadTracker>();
    m_login = context.get<ILoginModel>();
}

void PinKeypadRule::subscribe(EventBus& bus)
{
    bus.on(AppDataEvent::PASSWORD_VALIDATION_SUCCESS, this, &PinKeypadRule::onPasswordValid);
    bus.on(AppDataEvent::PASSWORD_VALIDATION_FAILURE, this, &PinKeypadRule::onPasswordInvalid);
}

void PinKeypadRule::setUp()
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    // Read once here, so a later change of the setting reaches the skip link at the next setUp;
    // without settings the link stays off. The signal follows because skipLinkAtStart notifies
    // through lockTypeChanged.
    m_skipLinkAtStart = settings && settings->isSkipPin == -1;
    Q_EMIT lockTypeChanged();
}

void PinKeypadRule::setLockType(const QString& type)
{
    if (m_lockType == type)
        return;
    m_lockType = type;
    Q_EMIT lockTypeChanged();
}

void PinKeypadRule::setHeadertext(const QString& text)
{
    // Kept apart from the header on show, because the second set-up step replaces that one and a
    // mismatch puts this text back.
    m_hostHeader = text;
    setHeaderText(text);
    Q_EMIT hostTextsChanged();
}

void PinKeypadRule::resetPassword()
{
    m_firstEntry.clear();
}

// A lock type that is none of the three named ones, including the default "enter", is raised as an
// unlock.
void PinKeypadRule::checkEntry(const QString& pin)
{
    if (m_lockType == SETUP_PIN)
        setUpStep(pin);
    else if (m_lockType == EDIT_PIN)
        raise(RepScreenLockEvent::EDIT_PIN, pin);
    else if (m_lockType == VALIDATE_PIN)
        raise(RepScreenLockEvent::VALIDATE_PIN, pin);
    else
        raise(RepScreenLockEvent::UNLOCK_PIN, pin);
}

void PinKeypadRule::setUpStep(const QString& pin)
{
    // A complete entry has four digits, so an empty m_firstEntry can only mean that none is held.
    // Example: 1234 is stored and the boxes empty; 1243 then mismatches and the stored entry is
    // dropped, so a following 1234 is a first entry again.
    if (m_firstEntry.isEmpty()) {
        m_firstEntry = pin;
        clearBoxes();
        const bool editing = m_config && m_config->editPinCliked != 0;
        setHeaderText(editing ? text(QStringLiteral("settings_edit_pin_reenter"))
                              : m_confirmationText);
        return;
    }
    if (pin == m_firstEntry) {
        setUpConfirmed(pin);
        return;
    }
    if (m_tracker)
        m_tracker->track(LAUNCH, QStringLiteral("RepCreatePinError"), QStringLiteral("trackError"),
                         {{QStringLiteral("errorCode"), setUpMismatchCode()},
                          {QStringLiteral("errorURL"),
                           QStringLiteral("languageModel.languageResourceVO.pin_error_match")}});
    // The header goes back to the first-entry text because showInlineError also drops the stored
    // entry, through forgetEntry, and the set-up starts over.
    setHeaderText(m_hostHeader);
    showInlineError(text(PIN_ERROR_MATCH));
}

void PinKeypadRule::setUpConfirmed(const QString& pin)
{
    if (!AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT) {
        raise(RepScreenLockEvent::SETUP_APP_AFTER_MAX_PIN_ATTEMPTED, pin);
        return;
    }
    if (m_tracker)
        m_tracker->track(LAUNCH, QStringLiteral("Setup PIN"), QStringLiteral("trackClick"),
                         {{QStringLiteral("linkName"), QStringLiteral("Launch:Setup PIN")}});
    raise(RepScreenLockEvent::SET_PIN, pin);
}

QString PinKeypadRule::setUpMismatchCode() const
{
    return QStringLiteral("DE2");
}

void PinKeypadRule::raise(const EventKey& key, const QString& pin)
{
    if (EventBus* events = bus())
        events->dispatch(RepScreenLockEvent(key, pin));
}

void PinKeypadRule::skipPin()
{
    if (EventBus* events = bus())
        events->dispatch(RepScreenLockEvent(RepScreenLockEvent::SETUP_APP_AFTER_SKIP_PIN));
}

// ---- The forgotten-PIN dialog ---------------------------------------------------------------

void PinKeypadRule::openForgotPin()
{
    const auto textOf = [this](const QString& key) { return text(key); };
    PasswordReentryPopup::show(
        PasswordRecheck::texts(textOf),
        WeakHandler<const QString&>(this, [this](const QString& p) { checkPassword(p); }),
        WeakHandler<>(this,
                      [this, textOf] {
                          if (EventBus* events = bus())
                              PasswordRecheck::openForgotPassword(*events, textOf);
                      }),
        false, true);
    // Taken after show, so that it is the dialog just opened; isOwnCheck compares against it
    // later.
    m_dialog = AlertManager::alertPopupNew();
}

void PinKeypadRule::checkPassword(const QString& password)
{
    if (!m_login || !m_config)
        return;
    // The mark goes in before the request, as the answer events hand their handlers no sender and
    // are recognised by it.
    m_login->setCallFrom(passwordCheckMark());
    m_login->validatePassword(m_config->userVO().userId, password);
}

bool PinKeypadRule::isOwnCheck() const
{
    // The QPointer turns null when the dialog is destroyed, so a late answer is dropped, as is one
    // that arrives after another dialog took its place or another caller set its own mark.
    return m_dialog && m_dialog == AlertManager::alertPopupNew() && m_login &&
           m_login->callFrom() == passwordCheckMark();
}

QString PinKeypadRule::passwordCheckMark() const
{
    return ViewConstants::REP_SCREEN_LOCK_NEW;
}

void PinKeypadRule::onPasswordValid()
{
    if (!isOwnCheck())
        return;
    m_login->setCallFrom(QString());
    m_dialog = nullptr;
    PasswordReentryPopup::checkPassed();
    passwordConfirmed();
}

void PinKeypadRule::passwordConfirmed()
{
    EventBus* events = bus();
    events->raise(GlobalEvents::CLOSE_VALIDATE_PIN_SCREEN);
    events->dispatch(PageNavigationEvents(
        PageNavigationEvents::CHANGE_VIEW,
        QVariantMap{{QStringLiteral("view"), ViewConstants::REPRESENTATIVE_LOCK_VIEW},
                    {QStringLiteral("openFrom"), m_openFrom}}));
}

void PinKeypadRule::onPasswordInvalid()
{
    if (!isOwnCheck())
        return;
    // m_dialog is kept, unlike after a right password: the next try from the same dialog sets the
    // mark again and is still recognised.
    m_login->setCallFrom(QString());
    PasswordReentryPopup::checkFailed();
}

QString PinKeypadRule::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key)
                      : LanguageResourceVO::defaultText(key);
}
