/*
 * Drives the PIN screen through two integers in the shared AppConfigModel: editPin asks for the
 * current PIN, and editPinCliked marks the edit flow that follows. configure() picks the page from
 * them, then activate() picks the keypad texts and consumes editPin, so the order of the two
 * matters. The keypad's results come back as bus events: a correct current PIN leads to a new lock
 * screen, and an accepted new PIN is saved before the settings or the first working screen opens.
 */
#include "RepLockPresentationModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/PersistenceModel.h"
#include "profile/events/SocialProfileModelEvent.h"
#include "profile/model/IRepProfileModel.h"
#include "profile/model/ISocialProfileRepModel.h"
#include "shell/consts/ViewConstants.h"
#include "shell/controllers/LockDecision.h"
#include "shell/events/AppEvent.h"
#include "shell/events/PageNavigationEvents.h"
#include "shell/events/RepScreenLockEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"

namespace {
const QString OPEN_FROM = QStringLiteral("openFrom");
const QString SETTINGS = QStringLiteral("Settings");
const QString MODE_EDIT = QStringLiteral("edit");
const QString MODE_SETUP = QStringLiteral("setup");
const QString REP_SETTINGS_VIEW = QStringLiteral("RepSettingsView");
const QString REP_LOCK_VIEW = QStringLiteral("RepLockView");
const QString ZANT_IN_APP_VIEW = QStringLiteral("ZantInAppView");
constexpr int PIN_LENGTH = 4;
} // namespace

void RepLockPresentationModel::wire(Context& context)
{
    m_config = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_views = context.get<GlobalViewManager>();
    m_repProfile = context.get<IRepProfileModel>();
    m_socialProfile = context.get<ISocialProfileRepModel>();
}

void RepLockPresentationModel::subscribe(EventBus& bus)
{
    bus.on(RepScreenLockEvent::SET_PIN, this, &RepLockPresentationModel::onSetPin);
    bus.on(RepScreenLockEvent::EDIT_PIN, this, &RepLockPresentationModel::onEditPin);
    bus.on(ViewEvent::NEW_PINVIEW, this, &RepLockPresentationModel::onNewPinView);
    // Assigns rather than sets: an offer raised while no set-up completion is running leaves the
    // flag false, so it cannot keep a later set-up waiting.
    bus.on(AppEvent::OPTIN_APP, this, [this] { m_optInRaised = m_completingSetUp; });
    bus.on(SocialProfileModelEvent::SOCIAL_PROFILE_EDIT_SUCCESS, this, [this] {
        if (m_socialProfile)
            m_socialProfile->loadSocialProfileRep();
    });
}

void RepLockPresentationModel::setUp()
{
    configure(m_navData);
}

int RepLockPresentationModel::editPin() const
{
    return m_config ? m_config->editPin : 0;
}

int RepLockPresentationModel::editPinCliked() const
{
    return m_config ? m_config->editPinCliked : 0;
}

// ---- The screen's configuration ------------------------------------------------------------

void RepLockPresentationModel::configure(const QVariant& navData)
{
    const QVariantMap data = navData.toMap();
    // Data without the key keeps the caller tag already held; an invalid QVariant simply becomes
    // an empty map here.
    if (data.contains(OPEN_FROM))
        m_openFrom = data.value(OPEN_FROM).toString();
    // editPin wins when both values are set. With neither set, the page stays at its initial
    // "Launch" section and create-PIN name.
    if (editPin() != 0) {
        m_section = SETTINGS;
        m_pageName = QStringLiteral("Settings:RepEditPin:EnterCurrentPin");
        m_pageData = {{QStringLiteral("editPin"), true}};
    } else if (editPinCliked() != 0) {
        m_section = SETTINGS;
        m_pageName = QStringLiteral("Settings:RepEditPin:EnterNewPin");
        m_pageData = {{QStringLiteral("newPin"), true}};
    }
    Q_EMIT configured();
}

// Must run after configure(), because it clears the editPin value that configure() reads to choose
// the page.
void RepLockPresentationModel::activate()
{
    m_confirmationText = text(QStringLiteral("settings_edit_pin_reenter"));
    if (editPin() != 0) {
        // Used once: the next activation takes the set-up branch unless editPin is set again.
        // m_config needs no check here, since editPin() returns 0 without it.
        m_config->editPin = 0;
        m_keypadMode = MODE_EDIT;
        m_headerText = text(QStringLiteral("settings_edit_current_pin_header"));
        m_messageText = text(QStringLiteral("orders_pin"));
        m_forgotPinText = text(QStringLiteral("forgot_pin"));
        m_skipPinText.clear();
        m_backKeyActive = true;
    } else {
        m_keypadMode = MODE_SETUP;
        m_headerText = text(editFlow() ? QStringLiteral("settings_edit_pin_header_text")
                                       : QStringLiteral("pin_header"));
        m_messageText = text(QStringLiteral("pin_text"));
        m_forgotPinText.clear();
        // The skip link is offered only when the set-up came neither from the settings nor from
        // the edit flow. With openFrom "SettingsView", or editPinCliked 1, the text stays empty.
        const bool offerSkip = m_openFrom != ViewConstants::SETTINGS_VIEW && !editFlow();
        m_skipPinText = offerSkip ? text(QStringLiteral("skip_pin_creation")) : QString();
        m_backKeyActive = false;
    }
    // Both signals are needed: clearing editPin changes a property notified by configured(), while
    // the keypad texts are notified by activated().
    Q_EMIT configured();
    Q_EMIT activated();
}

QString RepLockPresentationModel::pinErrorText() const
{
    return text(editFlow() ? QStringLiteral("pin_error_valid") : QStringLiteral("pin_error_match"));
}

bool RepLockPresentationModel::cancellable() const
{
    return editFlow() || m_openFrom == ViewConstants::SETTINGS_VIEW;
}

QString RepLockPresentationModel::barTitle() const
{
    return text(editFlow() ? QStringLiteral("change_pin")
                           : QStringLiteral("settings_create_pin_bar_header"));
}

void RepLockPresentationModel::back()
{
    // Ends the edit flow before leaving. If the value stayed 1, the next PIN screen would still
    // count as an edit. The title and the cancellable state depend on it too, hence the signal.
    if (m_config)
        m_config->editPinCliked = 0;
    Q_EMIT configured();
    showScreenWith(REP_SETTINGS_VIEW, ViewNavigator::SlideBack);
}

void RepLockPresentationModel::showScreen(const QString& viewClass) const
{
    showScreenWith(viewClass, ViewNavigator::Default);
}

// The settings screen that opened the PIN screens lies beneath them: going back to it, rather
// than stacking another, keeps the settings' own back button leaving the settings.
bool RepLockPresentationModel::returnToSettingsBeneath() const
{
    ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr;
    if (!stack)
        return false;
    const QList<ViewNavigator::Entry> entries = stack->entries();
    // Walks down from the top past every lock screen. For a stack of RepSettingsView, RepLockView,
    // RepLockView, below goes 2, 1, 0 and two views are popped.
    qsizetype below = entries.size() - 1;
    while (below >= 0 && entries.at(below).viewClass == REP_LOCK_VIEW)
        --below;
    // Nothing is popped when the stack is empty, holds only lock screens, has no lock screen on
    // top, or has some other screen beneath them. The caller then pushes a new view instead.
    if (below < 0 || below == entries.size() - 1 ||
        entries.at(below).viewClass != REP_SETTINGS_VIEW)
        return false;
    stack->popViews(int(entries.size() - 1 - below));
    return true;
}

void RepLockPresentationModel::showScreenWith(const QString& viewClass,
                                              ViewNavigator::Transition transition) const
{
    // When the existing settings screen is reused, the requested transition is not applied; it
    // only matters for a push.
    if (viewClass == REP_SETTINGS_VIEW && returnToSettingsBeneath())
        return;
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->pushView(viewClass, {}, transition);
}

// ---- The keypad's announcements ------------------------------------------------------------

void RepLockPresentationModel::onSetPin(const Event& event)
{
    const QString digits = RepScreenLockEvent::passwordOf(event);
    bool ok = false;
    const int pin = digits.toInt(&ok);
    // Only four digits become the PIN; anything else keeps the one stored.
    if (digits.size() != PIN_LENGTH || !ok || !LockDecision::pinMatches(pin, digits) || !m_config)
        return;
    // The PIN is held as a number, so "0042" is stored as 42 and the leading zeros are lost.
    // Comparisons therefore go through LockDecision::pinMatches() with the typed text.
    m_config->userVO().pin = pin;
    // Storing a PIN also withdraws an earlier skip and switches the PIN on, so the two settings
    // agree with the stored PIN before they are saved.
    m_config->setSetting(&AppConfigVO::isSkipPin, 0);
    m_config->setSetting(&AppConfigVO::enableDisablePin, 1);
    m_config->saveData();
    // A PIN set from the settings or the edit flow returns to the settings and never runs the
    // first set-up, so neither the completion event nor the opt-in offer is repeated.
    if (editFlow() || m_openFrom == ViewConstants::SETTINGS_VIEW) {
        m_config->saveUserData();
        bus()->raise(ViewEvent::SHOW_REP_SETTINGS);
        return;
    }
    completeFirstSetUp();
}

void RepLockPresentationModel::completeFirstSetUp()
{
    const AppConfigVO* settings = m_config->settings();
    // Only the text "0" turns the offer off; missing settings count as offering it.
    const bool offersOptIn = !settings || settings->allowRepOptIn != QLatin1String("0");
    if (offersOptIn)
        PersistenceModel::setValue(REP_REPOPTIN_KEY, true);
    // Opens the window in which OPTIN_APP counts. The flag is cleared first so an older offer is
    // not mistaken for this one, and it is read right after the dispatch, so only an offer raised
    // before dispatch() returns is seen.
    m_completingSetUp = true;
    m_optInRaised = false;
    bus()->dispatch(
        AppEvent(AppEvent::SETUP_COMPLETE_FOR_REP, QVariantMap{{"optValue", optValue()}}));
    m_completingSetUp = false;
    // Waiting takes all three: the market offers the opt-in, the offer was raised during the
    // dispatch, and checkForOptIn() agrees. If any fails, the next screen opens at once.
    openFirstScreen(offersOptIn && m_optInRaised && m_config->checkForOptIn());
}

void RepLockPresentationModel::openFirstScreen(bool waitForOptIn)
{
    // waitForOptIn matters only for web ordering. Any other representative goes straight to the
    // order dashboard or the brochure list, even while an offer is up.
    if (isWebOrdering()) {
        if (waitForOptIn) {
            // No navigation follows here: the PIN screen stays, and the pending mark is all that
            // this branch leaves behind.
            m_config->isOutagePending = true;
            return;
        }
        bus()->dispatch(PageNavigationEvents(PageNavigationEvents::CHANGE_VIEW,
                                             QVariantMap{{"view", ZANT_IN_APP_VIEW}}));
        return;
    }
    bus()->raise(AppConstants::supportFullRepOrd ? ViewEvent::SHOW_ORDER_DASHBOARD
                                                 : ViewEvent::SHOW_BROCHURE_LIST);
}

void RepLockPresentationModel::onEditPin(const Event& event)
{
    if (!m_config)
        return;
    if (!LockDecision::pinMatches(m_config->userVO().pin, RepScreenLockEvent::passwordOf(event))) {
        bus()->raise(ViewEvent::SHOW_PINCODE_ERROR);
        return;
    }
    // Set before the event is raised, because the lock screen opened by it reads this value in
    // configure() to become the enter-new-PIN page. A wrong PIN returns earlier and leaves it
    // untouched.
    m_config->editPinCliked = 1;
    bus()->raise(ViewEvent::SHOW_REP_LOCK);
}

void RepLockPresentationModel::onNewPinView()
{
    if (!m_relaysForgotPin)
        return;
    bus()->raise(ViewEvent::RESET_FORGOT_PINVIEW);
}

// ---- Helpers -------------------------------------------------------------------------------

bool RepLockPresentationModel::isWebOrdering() const
{
    const AppConfigVO* settings = m_config->settings();
    // Either source is enough: the market's setting, or the representative's own profile when the
    // market is not a web-ordering one or has no settings.
    if (settings && settings->isWebOrderingMarket())
        return true;
    return m_repProfile && m_repProfile->repProfile().isZantREP == AppConstants::ZANT_REP;
}

int RepLockPresentationModel::optValue() const
{
    // A profile without the key gives 0, the same as having no profile model.
    return m_socialProfile
               ? m_socialProfile->socialProfileRep().value(QStringLiteral("findRepOptIn")).toInt()
               : 0;
}

QString RepLockPresentationModel::text(const QString& key) const
{
    // Falls back to the built-in default texts when there is no language model, so labels can
    // still be asked for.
    return m_language ? m_language->languageResourceVO().text(key)
                      : LanguageResourceVO::defaultText(key);
}
