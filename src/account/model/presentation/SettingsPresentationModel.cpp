/*
 * Holds the state that both settings screens show and carries out the actions they share. wire()
 * fetches the services, setUp() derives the flags from the settings and emits built, and later
 * changes are announced by pushRefreshed for the push switches and controlsChanged for the
 * developer controls. A subclass supplies its names and its report button rule through the virtual
 * methods, and calls confirmReset() and pushScreen() for the rest. A reset passes from the online
 * check through the alert and a delay to an event on the bus, whose listeners do the actual work.
 */
#include "SettingsPresentationModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/time/Scheduler.h"
#include "core/utils/FolderCopy.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"
#include "launch/model/ISyncManager.h"
#include "launch/model/ISyncModel.h"
#include "profile/model/IRepProfileModel.h"
#include "push/model/IPushServiceModel.h"
#include "shell/events/AppEvent.h"
#include "shell/events/PushEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/ViewNavigator.h"

// An override has to call this one too: the methods here check each pointer and quietly do
// nothing, or return an empty value, while it is null.
void SettingsPresentationModel::wire(Context& context)
{
    m_config = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_network = context.get<NetworkManager>();
    m_tracker = context.get<IPageLoadTracker>();
    m_push = context.get<IPushServiceModel>();
    m_repProfile = context.get<IRepProfileModel>();
    m_syncModel = context.get<ISyncModel>();
    m_syncManager = context.get<ISyncManager>();
    m_views = context.get<GlobalViewManager>();
}

void SettingsPresentationModel::subscribe(EventBus& bus)
{
    // Success and failure share one handler, because the switches are read from the stored
    // preferences and not from the event. After a failure they therefore show what is stored, not
    // what the user last tapped.
    bus.on(PushEvent::PUSH_SETTINGS_UPDATE_SUCESSFUL, this,
           &SettingsPresentationModel::refreshPush);
    bus.on(PushEvent::PUSH_SETTINGS_UPDATE_FAILED, this, &SettingsPresentationModel::refreshPush);
}

void SettingsPresentationModel::setUp()
{
    const AppConfigVO* values = settings();
    const bool webMarket = values && values->isWebOrderingMarket();
    // Either reason is enough: the market orders on the web, or the representative's own profile
    // carries the ZANT_REP mark.
    m_webOrdering = webMarket || (m_repProfile &&
                                  m_repProfile->repProfile().isZantREP == AppConstants::ZANT_REP);
    // reportButton() takes a reference, so it is asked only when there are settings; without them
    // the button stays hidden and its label counts no taps.
    const SettingsRules::ReportButton report =
        values ? reportButton(*values) : SettingsRules::ReportButton::Hidden;
    m_reportCounting = report == SettingsRules::ReportButton::Counting;
    // Counting gives false here, so running setUp() again hides a button that taps had revealed.
    m_sendReportShown = report == SettingsRules::ReportButton::Shown;
    readSwitches();
    // Emitted after every flag is set, since QML rereads the properties on these signals and would
    // otherwise keep the old values.
    Q_EMIT built();
    Q_EMIT controlsChanged();
}

const AppConfigVO* SettingsPresentationModel::settings() const
{
    return m_config ? m_config->settings() : nullptr;
}

const FullRepOrderingVO* SettingsPresentationModel::ordering() const
{
    const AppConfigVO* values = settings();
    return values ? values->fullRepOrderingBlock() : nullptr;
}

bool SettingsPresentationModel::online() const
{
    return m_network && m_network->hasNetworkConnection();
}

QString SettingsPresentationModel::versionText() const
{
    // The points of a version part its numbers and mark no decimals: a decimal comma would
    // misread it, so only a market writing Arabic-Indic digits writes it in its own.
    const QString version = Utils::getAppVersionLabel();
    // The two parts are joined without a separator, so any space between them has to come from the
    // text resource.
    return text(QStringLiteral("settings_app_version_txt")) +
           (MarketDigits::arabicIndic() ? MarketDigits::decimals(version) : version);
}

QString SettingsPresentationModel::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : QString();
}

// ---- Developer controls ----------------------------------------------------------------------

void SettingsPresentationModel::tapVersion()
{
    // Nothing changes until the counter reports a full run of taps. No method here hides force
    // sync again, so it stays for the life of this model.
    if (!m_versionTaps.tap())
        return;
    m_forceSyncShown = true;
    Q_EMIT controlsChanged();
}

void SettingsPresentationModel::tapTitle()
{
    // Copying the databases out of app storage is for developers only: without the setting
    // the tenth tap reveals nothing.
    if (!m_titleTaps.tap() || !FolderCopy::developerModeOn())
        return;
    m_copyDbShown = true;
    Q_EMIT controlsChanged();
}

void SettingsPresentationModel::tapReportLabel()
{
    // Here the order is the other way round: unless the settings ask for counting, tap() is not
    // called and no taps add up.
    if (!m_reportCounting || !m_reportTaps.tap())
        return;
    m_sendReportShown = true;
    Q_EMIT controlsChanged();
}

void SettingsPresentationModel::forceSync()
{
    // The mark is set before startSync() is called, so the sync starts with it in place.
    if (m_syncModel)
        m_syncModel->setIsSyncing(1);
    if (m_syncManager)
        m_syncManager->startSync();
}

bool SettingsPresentationModel::workOfflineShown() const
{
    // Needs the version taps as well as demonstration mode; a network in normal use never shows
    // the switch.
    return m_forceSyncShown && m_network && m_network->demonstration();
}

bool SettingsPresentationModel::workOffline() const
{
    return m_network && m_network->workOffline();
}

void SettingsPresentationModel::switchWorkOffline()
{
    if (!m_network)
        return;
    // The state lives in the network manager and workOffline() reads it from there, so the signal
    // is all that QML needs to follow.
    m_network->setWorkOffline(!m_network->workOffline());
    Q_EMIT controlsChanged();
}

void SettingsPresentationModel::copyDatabases()
{
    // The button goes before the copy starts, so it is not offered again for the same run of taps.
    m_copyDbShown = false;
    Q_EMIT controlsChanged();
    FolderCopy::copyLocalDbToUserFolder();
}

void SettingsPresentationModel::sendReport()
{
    const AppConfigVO* values = settings();
    if (!values)
        return;
    Utils::sendLog(text(QStringLiteral("settings_send_report_email_disclaimer")),
                   values->logEmailAddress);
    // In the hidden mode the button was there by taps alone, so one report uses it up and the
    // count starts from zero. In the other modes it stays.
    if (values->logButtonMode != AppConstants::LOG_BUTTON_HIDDEN)
        return;
    m_sendReportShown = false;
    m_reportTaps.reset();
    Q_EMIT controlsChanged();
}

// ---- Push switches ---------------------------------------------------------------------------

// The overlay closes in every case: after a transport failure the app's network alert has
// told the user, and nothing else would take the overlay down.
void SettingsPresentationModel::refreshPush()
{
    LoadingManager::hideBusyLoader();
    readSwitches();
}

void SettingsPresentationModel::readSwitches()
{
    // No push service and no stored preferences both end as an empty optional, which the tests
    // below turn into off before anything is read from it.
    const std::optional<PushPreferencesVO> stored =
        m_push ? m_push->pushPreferences() : std::nullopt;
    m_offersOn = stored && SettingsRules::switchOn(stored->subscribeCampaignOfferNotification);
    m_ordersOn = stored && SettingsRules::switchOn(stored->subscribeCampaignOrderNotifications);
    // The generic switch also needs the market's consent: with enableGenericPushNotification 0 it
    // reads off even if the stored preference is on.
    const bool genericShown = ordering() && ordering()->enableGenericPushNotification != 0;
    m_genericOn =
        genericShown && stored && SettingsRules::switchOn(stored->subscribeGenericNotifications);
    Q_EMIT pushRefreshed();
}

// ---- Navigation and reset --------------------------------------------------------------------

void SettingsPresentationModel::back()
{
    // At the next turn, so the button's own handling ends on a live screen.
    QPointer<GlobalViewManager> views = m_views;
    Scheduler::current().after(0, this, [views] {
        if (views && views->viewNavigator())
            views->viewNavigator()->popView();
    });
}

void SettingsPresentationModel::pushScreen(const QString& viewClass, const QVariant& data) const
{
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->pushView(viewClass, data);
}

void SettingsPresentationModel::showOfflineAlert() const
{
    AlertManager::showAlert(text(QStringLiteral("orders_no_connection_subtext")),
                            text(QStringLiteral("global_title_error")));
}

void SettingsPresentationModel::confirmReset(const ResetAlert& alert)
{
    // Checked before the alert opens, so an offline user is never asked to confirm; the connection
    // is not checked again after the OK.
    if (!online()) {
        showOfflineAlert();
        return;
    }
    // Copied because the alert's buttons are pressed after this method has returned, when the
    // caller's temporary ResetAlert is gone.
    const QString view = alert.view;
    const QString cancelLink = alert.cancelLink;
    const QString okLink = alert.okLink;
    const auto cancel = [this, view, cancelLink] {
        track(view, QStringLiteral("trackClick"), {{QStringLiteral("linkName"), cancelLink}});
    };
    const auto accept = [this, view, okLink] {
        track(view, QStringLiteral("trackClick"), {{QStringLiteral("linkName"), okLink}});
        LoadingManager::showBusyLoader();
        // The delay lets the overlay appear before the reset begins; raising the event at once
        // could keep it from being drawn.
        Scheduler::current().after(RESET_DELAY_MS, this, [this] { raiseReset(); });
    };
    // The cancel listener is passed twice, so both ways of declining record the same link.
    AlertManager::showAlert(text(QStringLiteral("settings_reset_cust_subtext")),
                            text(alert.titleKey), text(QStringLiteral("settings_reset_continue")),
                            AlertListener(this, accept), true, AlertListener(this, cancel), true,
                            text(QStringLiteral("settings_reset_cancel")),
                            AlertListener(this, cancel));
    // Recorded once the alert is requested, and so never for an offline attempt. A view of
    // RepResetAppModal gives the page name Settings:RepResetAppModal.
    track(view, QStringLiteral("pageLoad"),
          {{QStringLiteral("viewPageName"), SECTION + QLatin1Char(':') + view}});
}

void SettingsPresentationModel::raiseReset()
{
    if (EventBus* events = bus())
        events->raise(AppEvent::RESET_APP_DATA);
}

void SettingsPresentationModel::trackClick(const QString& linkName) const
{
    // The screen's names come from the virtual methods, so the same call is recorded under
    // whichever screen is running. The alert's buttons use track() directly, because they belong
    // to the alert's view.
    track(viewName(), QStringLiteral("trackClick"),
          {{QStringLiteral("viewPageName"), pageName()}, {QStringLiteral("linkName"), linkName}});
}

void SettingsPresentationModel::track(const QString& view, const QString& action,
                                      const QVariantMap& data) const
{
    if (m_tracker)
        m_tracker->track(SECTION, view, action, data);
}
