/*
 * Adds the representative's PIN lock, push and profile readings to the shared settings model and
 * hands the reset, tracking and navigation to it. The PIN part runs over the event bus:
 * pinSwitchMoved() asks for a check or opens the set-up screen, onValidatePin() or
 * onValidationCancelled() takes the answer, and pinChanged makes QML reread the switch. wire() has
 * to fetch the models before setUp() reads the settings. Push and profile values are not cached:
 * they are worked out at each read of their property.
 */
#include "RepSettingsPresentationModel.h"

#include "appointments/model/ISelfAppointmentModel.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "profile/model/ISocialProfileRepModel.h"
#include "shell/consts/ViewConstants.h"
#include "shell/controllers/LockDecision.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/PageNavigationEvents.h"
#include "shell/events/RepScreenLockEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/IPageLoadTracker.h"

namespace {
const QString OPEN_FROM = QStringLiteral("openFrom");
const QString VIEW_KEY = QStringLiteral("view");
} // namespace

void RepSettingsPresentationModel::wire(Context& context)
{
    // The base fetches m_config, m_tracker and m_views, on which the PIN and profile methods here
    // rely.
    SettingsPresentationModel::wire(context);
    m_selfAppointment = context.get<ISelfAppointmentModel>();
    m_socialProfile = context.get<ISocialProfileRepModel>();
}

void RepSettingsPresentationModel::subscribe(EventBus& bus)
{
    SettingsPresentationModel::subscribe(bus);
    bus.on(RepScreenLockEvent::VALIDATE_PIN, this, &RepSettingsPresentationModel::onValidatePin);
    bus.on(GlobalEvents::CANCEL_VALIDATE_PIN_SCREEN, this,
           &RepSettingsPresentationModel::onValidationCancelled);
    bus.on(ViewEvent::SHOW_PINVIEW, this, &RepSettingsPresentationModel::changePin);
}

void RepSettingsPresentationModel::setUp()
{
    const AppConfigVO* values = settings();
    // Skipping wins: isSkipPin 0 with enableDisablePin 1 turns all three flags true, while
    // isSkipPin 1, or no settings, leaves all three false whatever enableDisablePin holds.
    m_pinChangeShown = values && values->isSkipPin == 0;
    m_switchOn = m_pinChangeShown && values->enableDisablePin == 1;
    m_resetPinShown = m_switchOn;
    // The base emits built, which is also the notifier of pinChangeShown, so the flags must be set
    // before this call.
    SettingsPresentationModel::setUp();
    Q_EMIT pinChanged();
}

SettingsRules::ReportButton
RepSettingsPresentationModel::reportButton(const AppConfigVO& settings) const
{
    return SettingsRules::repReportButton(settings);
}

bool RepSettingsPresentationModel::pushShown() const
{
    // Any value but 0 shows the push block, whereas newCampaignsShown() wants exactly 1 in its own
    // field, so a 2 counts here and not there.
    return ordering() && ordering()->enablePushNotification != 0;
}

int RepSettingsPresentationModel::enableGenericPushNotification() const
{
    return ordering() ? ordering()->enableGenericPushNotification : 0;
}

bool RepSettingsPresentationModel::newCampaignsShown() const
{
    return ordering() && ordering()->enableDownloadNewCampgnNotification == 1;
}

QVariant RepSettingsPresentationModel::socialProfile() const
{
    return m_socialProfile ? QVariant(m_socialProfile->socialProfileRep()) : QVariant();
}

QString RepSettingsPresentationModel::profileName() const
{
    return SettingsRules::repProfileName(socialProfile(),
                                         m_config ? m_config->userVO().marketCode : QString());
}

QString RepSettingsPresentationModel::profilePhoto() const
{
    return SettingsRules::photoOf(socialProfile());
}

void RepSettingsPresentationModel::activate()
{
    refreshPush();
}

// ---- PIN lock --------------------------------------------------------------------------------

void RepSettingsPresentationModel::pinSwitchMoved(bool selected)
{
    // The new position is kept before anyone confirms it; m_resetPinShown and the stored setting
    // wait for a right PIN.
    m_switchOn = selected;
    Q_EMIT pinChanged();
    EventBus* events = bus();
    if (!events)
        return;
    if (!selected) {
        // Set before the event goes out, so that an answer arriving while raise() still runs would
        // be accepted.
        m_validating = true;
        events->raise(GlobalEvents::OPEN_VALIDATE_PIN_SCREEN,
                      QVariantMap{{OPEN_FROM, ViewConstants::SETTINGS_VIEW}});
        return;
    }
    events->raise(
        PageNavigationEvents::CHANGE_VIEW,
        QVariantMap{{VIEW_KEY, REP_LOCK_VIEW}, {OPEN_FROM, ViewConstants::SETTINGS_VIEW}});
}

// Only the check this screen asked for: other PIN pop-overs compare their own digits.
void RepSettingsPresentationModel::onValidatePin(const Event& event)
{
    EventBus* events = bus();
    if (!m_validating || !m_config || !events)
        return;
    // A wrong PIN leaves m_validating set, so the user can try again in the same pop-over.
    if (!LockDecision::pinMatches(m_config->userVO().pin, RepScreenLockEvent::passwordOf(event))) {
        events->raise(ViewEvent::SHOW_PINCODE_ERROR);
        return;
    }
    m_validating = false;
    events->raise(GlobalEvents::CLOSE_VALIDATE_PIN_SCREEN);
    m_resetPinShown = m_switchOn;
    Q_EMIT pinChanged();
    if (!m_config->settings())
        return;
    // The value has to be set before saveData(), or the save would miss it. After a move to off,
    // m_switchOn is false and 0 is stored.
    m_config->setSetting(&AppConfigVO::enableDisablePin, m_switchOn ? 1 : 0);
    m_config->saveData();
}

void RepSettingsPresentationModel::onValidationCancelled()
{
    m_validating = false;
    // pinSwitchMoved() opens the pop-over for a move to off alone, so on is the position to return
    // to.
    m_switchOn = true;
    Q_EMIT pinChanged();
}

void RepSettingsPresentationModel::changePin()
{
    trackClick(QStringLiteral("Settings:RepLanding:EditPinLink"));
    // Both marks are set before the push, so the lock screen can already read them while it opens.
    if (m_config) {
        m_config->editPin = 1;
        m_config->editPinCliked = 1;
    }
    pushScreen(REP_LOCK_VIEW);
}

// ---- Profile and reset -----------------------------------------------------------------------

void RepSettingsPresentationModel::openProfile()
{
    trackClick(QStringLiteral("Settings:RepLanding:ViewProfileLink"));
    if (m_config)
        m_config->isRepViewFromMenu = false;
    pushScreen(ViewConstants::SOCIAL_PROFILE_REP_VIEW);
}

void RepSettingsPresentationModel::reset()
{
    trackClick(QStringLiteral("Settings:RepLanding:RepLogoutButton"));
    if (m_selfAppointment)
        m_selfAppointment->clearSavedData();
    onRepLogout();
}

void RepSettingsPresentationModel::onRepLogout()
{
    // The strings follow the member order of ResetAlert: title key, view, cancel link, OK link.
    // All are QString, so a swapped pair would still compile.
    confirmReset({QStringLiteral("settings_confirm_reset"), QStringLiteral("RepResetAppModal"),
                  QStringLiteral("RepResetAppModal:CancelButton"),
                  QStringLiteral("RepResetAppModal:OKButton")});
}
