/*
 * Runs the loads that follow the user's market choice, one after another, and then opens the next
 * screen. start() fills the user record and asks for the service addresses; from there each
 * model's "loaded" event is looked up in table(), whose row names the step that follows. Phone and
 * address data are loaded only where the market's settings ask for them. finish() then decides
 * between the splash picture and going straight on. wire() must come before subscribe() and
 * start(), since both the steps and the events raised use the models and bus it finds.
 */
#include "LaunchLoadChain.h"

#include "configuration/events/CodeLookupConfigModelEvent.h"
#include "configuration/events/LangaugeModelEvent.h"
#include "configuration/events/LaunchModelEvent.h"
#include "configuration/events/ServiceURLModelEvent.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/ServiceURLModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppDataEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/model/PersistenceModel.h"
#include "core/storage/AppStorage.h"
#include "core/time/Clock.h"
#include "core/time/Scheduler.h"
#include "core/utils/AppUtils.h"
#include "core/utils/ImageStoreLocally.h"
#include "core/utils/Utils.h"
#include "forms/events/AddressCSVEvent.h"
#include "forms/events/PhoneCSVEvent.h"
#include "forms/model/AddressCSVModel.h"
#include "forms/model/PhoneCSVModel.h"
#include "launch/model/SyncModel.h"
#include "launch/utils/SplashRules.h"
#include "shell/controllers/AppExit.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/IPageLoadTracker.h"

namespace {
const QString YES = QStringLiteral("1");
const QString REP_LOGIN_CLICK = QStringLiteral("SelectedUserType:BexaRep");
} // namespace

LaunchLoadChain::LaunchLoadChain(QObject& owner)
    : m_owner(owner)
{}

LaunchLoadChain::~LaunchLoadChain() = default;

const QList<LaunchLoadChain::Row>& LaunchLoadChain::table()
{
    // One row for each event that moves the chain on. The first two rows are dropped while a sync
    // runs and count towards the progress; the last three, for phone and address data, do neither.
    // Address data that has not changed ends the chain just as new data does.
    static const QList<Row> rows{
        {ServiceURLModelEvent::SERVICE_URL_LOADED, Step::ServiceUrls, true, true,
         &LaunchLoadChain::loadTranslations},
        {LangaugeModelEvent::LANGUAGE_LOADED, Step::Translations, true, true,
         &LaunchLoadChain::loadCodeLookups},
        {CodeLookupConfigModelEvent::CODELOOKUP_URL_LOADED, Step::CodeLookups, false, true,
         &LaunchLoadChain::loadMarketSettings},
        {AppDataEvent::APP_CONFIG_LOADED, Step::MarketSettings, false, true,
         &LaunchLoadChain::loadReferenceData},
        {PhoneCSVEvent::PHONE_CSV_DATA_LOADED, Step::PhoneData, false, false,
         &LaunchLoadChain::loadAddressDataOrFinish},
        {AddressCSVEvent::ADDRESS_CSV_DATA_LOADED, Step::AddressData, false, false,
         &LaunchLoadChain::finish},
        {AddressCSVEvent::ADDRESS_CSV_DATA_NO_CHANGE, Step::AddressData, false, false,
         &LaunchLoadChain::finish},
    };
    return rows;
}

void LaunchLoadChain::wire(Context& context)
{
    m_bus = &context.bus();
    m_progress.setBus(m_bus);
    m_appConfig = context.get<AppConfigModel>();
    m_serviceURL = context.get<ServiceURLModel>();
    m_language = context.get<LanguageModel>();
    m_codeLookup = context.get<CodeLookupConfigModel>();
    m_sync = context.get<SyncModel>();
    m_phoneCSV = context.get<PhoneCSVModel>();
    m_addressCSV = context.get<AddressCSVModel>();
    m_tracker = context.get<IPageLoadTracker>();
}

void LaunchLoadChain::subscribe(EventBus& bus)
{
    // The row is copied into the handler. The owner is the receiver, but the handlers use this
    // chain, so the chain must live as long as the owner's subscriptions can fire.
    for (const Row& row : table())
        bus.on(row.event, &m_owner, [this, row] { onStepDone(row); });
    bus.on(PhoneCSVEvent::PHONE_CSV_DATA_LOADED_ERROR, &m_owner, [this] { onPhoneDataFailed(); });
    bus.on(AddressCSVEvent::ADDRESS_CSV_DATA_LOADED_ERROR, &m_owner,
           [this] { onAddressDataFailed(); });
    bus.on(LaunchModelEvent::VELSISE_LAUNCH_API_FAILED, &m_owner,
           [this] { onVelisseLaunchAPIFailed(); });
}

void LaunchLoadChain::release()
{
    // Cancels what is scheduled under the owner, not only the delayed retry of this chain.
    // Dropping the loader also ends its connection, so a picture still on its way no longer opens
    // a screen.
    Scheduler::current().cancelAll(&m_owner);
    m_splashLoader.reset();
}

// ---- The chain -----------------------------------------------------------------------------

void LaunchLoadChain::start(const QVariantMap& selection)
{
    m_selection = selection;
    // Set before the first request, since onStepDone() ignores results until then.
    m_started = true;
    if (m_language)
        m_language->resetModel();
    // The choice goes into the user record before the first load is asked for; the splash steps
    // later read the language and market from there. A key missing from the selection gives an
    // empty text.
    if (m_appConfig) {
        UserVO& user = m_appConfig->userVO();
        user.marketId = selection.value(QStringLiteral("marketId")).toString();
        user.langCode = selection.value(QStringLiteral("langCd")).toString();
        user.marketCode = selection.value(QStringLiteral("marketCd")).toString();
        user.devKey = AppConstants::DEVICE_KEY();
        user.appVersion = 1;
    }
    LoadingManager::showBusyLoader(false, true);
    m_progress.restart(TOTAL_CALLS);
    if (m_serviceURL)
        m_serviceURL->loadServiceXML();
}

// Only a chain that Continue started goes on: a result that another caller asked for before
// it leads nowhere.
void LaunchLoadChain::onStepDone(const Row& row)
{
    // While a sync runs, the same models answer for the sync manager, so such a result is not this
    // chain's to follow. It is dropped, not kept for later.
    if (!m_started || (row.waitsForSync && isSyncing()))
        return;
    // Step and progress are noted before the next load starts, so they are up to date if that load
    // ends at once.
    m_lastStep = row.step;
    if (row.counts)
        m_progress.report();
    (this->*row.next)();
}

void LaunchLoadChain::loadTranslations()
{
    if (m_language)
        m_language->loadLanguageResource();
}

void LaunchLoadChain::loadCodeLookups()
{
    if (m_codeLookup)
        m_codeLookup->loadCodeConfigXML();
}

void LaunchLoadChain::loadMarketSettings()
{
    if (m_appConfig)
        m_appConfig->loadConfig();
}

void LaunchLoadChain::loadReferenceData()
{
    // With phone data on and address data off, the chain loads the phone data, and its event then
    // leads through loadAddressDataOrFinish() to finish(). With both off, finish() is reached from
    // here without another request.
    if (usesPhoneData() && m_phoneCSV) {
        m_phoneCSV->loadPhoneCSVAddresses();
        return;
    }
    loadAddressDataOrFinish();
}

void LaunchLoadChain::loadAddressDataOrFinish()
{
    if (usesAddressData() && m_addressCSV) {
        m_addressCSV->loadCSVAddresses();
        return;
    }
    finish();
}

void LaunchLoadChain::finish()
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    // The splash steps use m_appConfig and its settings unchecked, so isDue() has to answer false
    // for null settings.
    if (!SplashRules::isDue(settings, Clock::current().now())) {
        goOnWithoutSplash();
        return;
    }
    showSplashOrGoOn();
}

// ---- The next screen -----------------------------------------------------------------------

void LaunchLoadChain::goOnWithoutSplash()
{
    LoadingManager::hideBusyLoader();
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    // In this mode the user is not asked for a type: the representative's login opens directly.
    if (settings && settings->appMode == AppConstants::APP_MODE_REP) {
        doRepLogin();
        return;
    }
    if (m_bus)
        m_bus->raise(ViewEvent::SHOW_USER_TYPE);
}

void LaunchLoadChain::showSplashOrGoOn()
{
    const UserVO& user = m_appConfig->userVO();
    const QString stored = PersistenceModel::getValue(SplashRules::STORE_KEY).toString();
    // The stored entry must fit the current language and market; after a change of either, a new
    // picture may be needed. An accepted entry opens the splash screen without a download.
    if (!SplashRules::acceptsStored(stored, user.langCode, user.marketCode)) {
        downloadSplash();
        return;
    }
    LoadingManager::hideBusyLoader();
    if (m_bus)
        m_bus->raise(ViewEvent::SHOW_SPLASH_SCREEN);
}

void LaunchLoadChain::downloadSplash()
{
    const QString url =
        SplashRules::imageUrl(m_appConfig->settings()->splashLoc, Utils::getDeviceType(),
                              AppUtils::applicationDPI(), int(AppConstants::APP_STAGE_WIDTH),
                              int(AppConstants::APP_STAGE_HEIGHT), m_appConfig->userVO().langCode);
    // A new loader replaces and destroys an earlier one, whose late event can then no longer
    // arrive. The connection is made before loadImage(), so a result that comes at once is not
    // missed.
    m_splashLoader = std::make_unique<ImageStoreLocally>();
    QObject::connect(m_splashLoader.get(), &ImageStoreLocally::imageStoreEvent, &m_owner,
                     [this](const ImageStoreEvent& event) { onSplashStored(event); });
    m_splashLoader->loadImage(url);
}

void LaunchLoadChain::onSplashStored(const ImageStoreEvent& event)
{
    // Whatever is not a finished load counts as a failure. The stored entry is emptied and the
    // launch goes on, so a missing picture does not hold the user up.
    if (event.key() != ImageStoreEvent::ON_IMAGE_LOAD) {
        PersistenceModel::setValue(SplashRules::STORE_KEY, QStringLiteral(""));
        goOnWithoutSplash();
        return;
    }
    LoadingManager::hideBusyLoader();
    // Stored together with the market before the screen is asked for, so that the next check in
    // showSplashOrGoOn() can compare it.
    PersistenceModel::setValue(
        SplashRules::STORE_KEY,
        SplashRules::storedValue(event.data().toString(), m_appConfig->userVO().marketCode));
    if (m_bus)
        m_bus->raise(ViewEvent::SHOW_SPLASH_SCREEN);
}

void LaunchLoadChain::doRepLogin()
{
    if (m_tracker)
        m_tracker->track(QStringLiteral("Launch"), QStringLiteral("UserTypeView"),
                         QStringLiteral("trackClick"),
                         {{QStringLiteral("linkName"), REP_LOGIN_CLICK}});
    // The record is marked before the event is raised, so whoever handles it already finds a
    // representative.
    if (m_appConfig)
        m_appConfig->userVO().isRep = 1;
    if (m_bus)
        m_bus->raise(ViewEvent::SHOW_REP_LOGIN);
}

// ---- Failures with alerts of their own -----------------------------------------------------

void LaunchLoadChain::onPhoneDataFailed()
{
    showReferenceDataAlert(&LaunchLoadChain::reloadPhoneData);
}

void LaunchLoadChain::onAddressDataFailed()
{
    showReferenceDataAlert(&LaunchLoadChain::reloadAddressData);
}

// Phone and address data share one alert and differ only in the load that Retry repeats. The
// loader is hidden first, and the reload shows it again.
void LaunchLoadChain::showReferenceDataAlert(void (LaunchLoadChain::*reload)())
{
    LoadingManager::hideBusyLoader();
    const AlertListener retry(&m_owner, [this, reload] { (this->*reload)(); });
    const AlertListener cancel(&m_owner, [this] {
        // Cancel quits only the single-brand app. Elsewhere nothing more is started, and the chain
        // stays at the failed step.
        if (isVelisseApp())
            AppExit::closeApp();
    });
    AlertManager::showAlert(text(QStringLiteral("settings_refdata_err_bdy")),
                            text(QStringLiteral("settings_refdata_err_hdr")),
                            text(QStringLiteral("settings_refdata_err_ok")), retry, true, cancel,
                            true, text(QStringLiteral("settings_refdata_err_cancel")), cancel,
                            true);
}

void LaunchLoadChain::reloadPhoneData()
{
    LoadingManager::showBusyLoader();
    // A successful reload raises the same event as the first try, so the chain goes on from this
    // step and earlier loads are not repeated.
    if (m_phoneCSV)
        m_phoneCSV->loadPhoneCSVAddresses();
}

void LaunchLoadChain::reloadAddressData()
{
    LoadingManager::showBusyLoader();
    if (m_addressCSV)
        m_addressCSV->loadCSVAddresses();
}

void LaunchLoadChain::onVelisseLaunchAPIFailed()
{
    LoadingManager::hideBusyLoader();
    const AlertListener retry(&m_owner, [this] { retryVelisseLaunch(); });
    // Cancel quits here without asking which app runs, unlike the alert for reference data.
    const AlertListener cancel(&m_owner, [] { AppExit::closeApp(); });
    AlertManager::showAlert(text(QStringLiteral("error_unexpected")),
                            text(QStringLiteral("global_title_error")),
                            text(QStringLiteral("global_button_retry")), retry, true, cancel, true,
                            text(QStringLiteral("global_button_cancel")), cancel, true);
}

// Whichever call failed, the chain starts again from the translations.
void LaunchLoadChain::retryVelisseLaunch()
{
    LoadingManager::showBusyLoader(false, true);
    m_progress.restart(TOTAL_CALLS);
    // The service addresses are not asked for again, and the user record stays as start() filled
    // it. The delay is scheduled under the owner, so release() can still cancel it.
    Scheduler::current().after(VELISSE_RETRY_DELAY_MS, &m_owner, [this] { loadTranslations(); });
}

// ---- Helpers -------------------------------------------------------------------------------

bool LaunchLoadChain::usesPhoneData() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    // Only the exact text "1" turns the data on; missing settings count as off.
    return settings && settings->useProvidedPhoneData == YES;
}

bool LaunchLoadChain::usesAddressData() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    return settings && settings->useProvidedAddressData == YES;
}

bool LaunchLoadChain::isVelisseApp() const
{
    return m_appConfig && m_appConfig->isVelisseApp();
}

bool LaunchLoadChain::isSyncing() const
{
    // Any value but 0 counts as running, which is wider than SyncModel::isSyncing(), where only 1
    // does.
    return m_sync && m_sync->syncing() != 0;
}

QString LaunchLoadChain::text(const QString& key) const
{
    // Without a language model the alerts get empty texts instead of failing.
    return m_language ? m_language->languageResourceVO().text(key) : QString();
}
