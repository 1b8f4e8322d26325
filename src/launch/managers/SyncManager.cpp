#include "SyncManager.h"

#include "configuration/events/CodeLookupConfigModelEvent.h"
#include "configuration/events/LangaugeModelEvent.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/ServiceURLModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/events/NetworkEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/model/PersistenceModel.h"
#include "core/time/Clock.h"
#include "core/time/Scheduler.h"
#include "core/utils/Utils.h"
#include "forms/events/AddressCSVEvent.h"
#include "forms/events/PhoneCSVEvent.h"
#include "forms/model/AddressCSVModel.h"
#include "forms/model/PhoneCSVModel.h"
#include "launch/constants/SyncStepNames.h"
#include "launch/events/LoaderProgressEvent.h"
#include "launch/events/SyncModelEvent.h"
#include "launch/model/AppUpgradeModel.h"
#include "launch/model/ICustomerUpSync.h"
#include "launch/model/ISyncBrochures.h"
#include "launch/model/ISyncStepProvider.h"
#include "launch/model/IWebOrderingRep.h"
#include "launch/model/IWishlistRefresh.h"
#include "launch/model/SyncModel.h"
#include "launch/utils/PopOverFactory.h"
#include "shell/consts/ViewConstants.h"
#include "shell/events/BrochureModelEvents.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/PopOverViewEvent.h"
#include "shell/events/ZantEvents.h"
#include "shell/ui/view/PopOverView.h"

#include <QSet>

namespace {
const QString IS_OFFERS_LOADED = QStringLiteral("isOffersLoaded");
const QString IS_BROCHURE_PACKS_LOADED = QStringLiteral("isBrochurePacksLoaded");
const QString IS_REP_LOGOUT = QStringLiteral("isRepLogout");
constexpr int REFRESH_TOTAL = 3;
constexpr int WEB_ORDERING_REP_TOTAL = 5;
constexpr int WEB_ORDERING_ROLLED_OUT_TOTAL = 3;
constexpr int WEB_ORDERING_CUSTOMER_TOTAL = 4;
constexpr int FULL_ORDERING_MENU_ROW = 2;
constexpr int FIRST_MENU_ROW = 1;

int noReport(const ISyncRun&)
{
    return 0;
}
} // namespace

void SyncManager::wire(Context& context)
{
    m_bus = &context.bus();
    m_sync = &context.require<SyncModel>();
    m_appConfig = &context.require<AppConfigModel>();
    m_serviceURL = &context.require<ServiceURLModel>();
    m_language = &context.require<LanguageModel>();
    m_codeLookup = &context.require<CodeLookupConfigModel>();
    m_addressCSV = &context.require<AddressCSVModel>();
    m_phoneCSV = &context.require<PhoneCSVModel>();
    m_network = context.get<NetworkManager>();
    m_upgrade = context.get<AppUpgradeModel>();
    m_brochures = context.get<ISyncBrochures>();
    m_wishlist = context.get<IWishlistRefresh>();
    m_webOrderingRep = context.get<IWebOrderingRep>();
    m_customers = context.get<ICustomerUpSync>();

    addSteps(ownSteps());
    const QStringList ids = context.ids();
    for (const QString& id : ids) {
        if (auto* provider = dynamic_cast<ISyncStepProvider*>(context.byId(id)))
            addSteps(provider->syncSteps());
    }
}

void SyncManager::subscribe(EventBus& bus)
{
    // The recount comes before the chain's own handling of the same answers.
    bus.on(AppDataEvent::APP_CONFIG_LOADED, this, &SyncManager::recount);
    bus.on(AppDataEvent::REP_PROFILE_LOADED, this, &SyncManager::recount);

    QSet<EventKey> chainEvents;
    for (const SyncStep& step : std::as_const(m_steps)) {
        for (const EventKey& key : step.doneOn + step.failOn)
            chainEvents.insert(key);
    }
    for (const EventKey& key : std::as_const(chainEvents))
        bus.on(key, this, &SyncManager::onChainEvent);

    // A failure that leaves a step without an answer the chain could go on from, and that the
    // controller shows no alert for: the sync ends with an alert of its own.
    bus.on(AppErrorEvent::INVALID_DATA_FORMAT, this, [this] {
        if (m_state != State::Idle)
            endAsFailed(true);
    });
    // The controller has an alert for these (the server's own message, the upgrade-required
    // alert): the sync ends without a second alert over it.
    for (const EventKey& key : {AppErrorEvent::DATA_NOT_FOUND, AppErrorEvent::APP_NOT_SUPPORTED,
                                AppErrorEvent::APP_NOT_SUPPORTED_FOR_MARKET})
        bus.on(key, this, [this] {
            if (m_state != State::Idle)
                endAsFailed(false);
        });
    for (const EventKey& key :
         {AppErrorEvent::NETWORK_FAILURE, AppErrorEvent::NETWORK_FAILURE_RETRY,
          AppErrorEvent::ON_RESULT_ERROR})
        bus.on(key, this, &SyncManager::onFailureReported);
    bus.on(AppDataEvent::LOGIN_FAILURE, this, &SyncManager::onLoginFailure);
    bus.on(SyncModelEvent::UPDATE_LAST_TIME, this, [this](const Event& event) {
        m_sync->updateLastTime(SyncModelEvent::key(event), SyncModelEvent::updatedAt(event));
    });
    bus.on(BrochureModelEvents::BROCHURE_LOAD_COMPLETE, this, &SyncManager::onBrochureLoadComplete);
    connect(m_sync, &SyncModel::isSyncingChanged, this, &SyncManager::onSyncingChanged);

    bus.on(NetworkEvent::NETWORK_CONNECTION_STATUS, this, &SyncManager::doCustomerSync);
    bus.on(SyncModelEvent::START_CUSTOMER_SYNC, this, &SyncManager::doCustomerSync);
    for (const EventKey& key :
         {SyncModelEvent::ALL_CUSTOMER_SYNC, SyncModelEvent::ALL_CUSTOMER_ALREADY_SYNC,
          SyncModelEvent::ALL_CUSTOMER_SYNC_ERROR})
        bus.on(key, this, &SyncManager::onCustomerSyncEnded);
    bus.on(SyncModelEvent::ADD_CUSTOMER_SYNC_ERROR, this, &SyncManager::openCustomerPopOver);
}

// ---- The steps -----------------------------------------------------------------------------

QList<SyncStep> SyncManager::ownSteps()
{
    namespace Name = SyncStepNames;
    const SyncStep::Kinds chains =
        SyncStep::Full | SyncStep::WebOrdering | SyncStep::ServiceUrlRefresh;
    return {
        // Its progress is the "1" that the start shows.
        {.name = Name::SERVICE_LIST,
         .kinds = chains,
         .reports = noReport,
         .start =
             [this](ISyncRun&) {
                 m_appConfig->loadServiceXML();
                 return true;
             },
         .doneOn = {AppDataEvent::APP_XML_LOADED}},
        {.name = Name::MARKET_SETTINGS,
         .kinds = chains,
         .start =
             [this](ISyncRun& run) {
                 m_serviceURL->resetModel();
                 m_serviceURL->initServiceXML();
                 // A market the list has no endpoints for has ended the sync.
                 if (!run.isRunning())
                     return false;
                 m_appConfig->loadConfig();
                 return true;
             },
         .doneOn = {AppDataEvent::APP_CONFIG_LOADED}},
        {.name = Name::LIGHT_MARKET_SETTINGS,
         .kinds = SyncStep::Light,
         .users = SyncStep::OtherCustomer,
         .start =
             [this](ISyncRun&) {
                 m_appConfig->loadConfig();
                 return true;
             },
         .doneOn = {AppDataEvent::APP_CONFIG_LOADED}},
        {.name = Name::TRANSLATIONS,
         .kinds = SyncStep::Full | SyncStep::WebOrdering,
         .start =
             [this](ISyncRun&) {
                 m_language->loadLanguageResource();
                 return true;
             },
         .doneOn = {LangaugeModelEvent::LANGUAGE_LOADED}},
        // No reset before the load: the lookups replace themselves only once a new answer has
        // been read, so a failed load keeps the last good ones.
        {.name = Name::CODE_LOOKUPS,
         .kinds = SyncStep::Full | SyncStep::ServiceUrlRefresh,
         .start =
             [this](ISyncRun&) {
                 m_codeLookup->loadCodeConfigXML();
                 return true;
             },
         .doneOn = {CodeLookupConfigModelEvent::CODELOOKUP_URL_LOADED}},
        {.name = Name::ADDRESS_DATA,
         .kinds = SyncStep::Full,
         .when = [](const ISyncRun& run) { return run.usesAddressData(); },
         .start =
             [this](ISyncRun&) {
                 m_addressCSV->loadCSVAddresses();
                 return true;
             },
         .doneOn = {AddressCSVEvent::ADDRESS_CSV_DATA_LOADED,
                    AddressCSVEvent::ADDRESS_CSV_DATA_LOADED_ERROR,
                    AddressCSVEvent::ADDRESS_CSV_DATA_NO_CHANGE}},
        // A representative's chain counts this step also where the market has no phone data.
        {.name = Name::PHONE_DATA,
         .kinds = SyncStep::Full,
         .when =
             [](const ISyncRun& run) {
                 return run.user() == SyncStep::Representative || run.usesPhoneData();
             },
         .start =
             [this](ISyncRun& run) {
                 if (!run.usesPhoneData())
                     return false;
                 m_phoneCSV->loadPhoneCSVAddresses();
                 return true;
             },
         .doneOn = {PhoneCSVEvent::PHONE_CSV_DATA_LOADED,
                    PhoneCSVEvent::PHONE_CSV_DATA_LOADED_ERROR}},
    };
}

void SyncManager::addSteps(const QList<SyncStep>& steps)
{
    for (const SyncStep& step : steps) {
        const qsizetype place = SyncStepNames::ORDER.indexOf(step.name);
        const bool taken = std::any_of(m_steps.cbegin(), m_steps.cend(),
                                       [&](const SyncStep& s) { return s.name == step.name; });
        if (place < 0 || taken) {
            qWarning().noquote() << "SyncManager: step" << step.name
                                 << (taken ? "is given twice" : "has no place in the order");
            continue;
        }
        const auto before = std::find_if(m_steps.begin(), m_steps.end(), [&](const SyncStep& s) {
            return SyncStepNames::ORDER.indexOf(s.name) > place;
        });
        m_steps.insert(before, step);
    }
}

QStringList SyncManager::stepNames() const
{
    QStringList names;
    for (const SyncStep& step : m_steps)
        names.append(step.name);
    return names;
}

// ---- Starting ------------------------------------------------------------------------------

void SyncManager::startSync(int refreshServiceUrl)
{
    if (m_state != State::Idle && !m_failed) {
        // Two chains at once would send every request twice and merge the brochures twice.
        Utils::log(QStringLiteral("SyncManager: a sync runs already; the new start is ignored"));
        if (m_isNotification != m_lightRun) {
            m_isNotification = m_lightRun;
            emit isNotificationChanged();
        }
        return;
    }
    if (isWebOrderingMarket())
        m_bus->dispatch(ZantEvents(ZantEvents::HIDE_STAGE_WEB_VIEW));
    LoadingManager::showBusyLoader(true);
    m_state = State::Running;
    m_lightRun = m_isNotification;
    m_failed = false;
    m_position = 0;
    m_awaited = nullptr;
    m_marks.clear();
    m_sync->setIsSyncing(1);
    LoadingManager::setIsSyncingRunning(true);
    m_isRefreshServiceUrl = refreshServiceUrl;
    m_totalCalls = 0;
    m_downloadCounter = 1;
    recount();
    m_appConfig->userVO().lastSync = Clock::current().now();
    m_appConfig->saveUserData();
    if (m_lightRun) {
        m_downloadCounter = 0;
        goOn();
        return;
    }
    if (user() == SyncStep::Representative && fullOrdering())
        clearOffersFlags();
    m_sync->isZantSync = isWebOrderingMarket() ? 1 : 0;
    raiseProgress();
    m_bus->dispatch(SyncModelEvent(SyncModelEvent::SYNC_START));
    goOn();
}

// The offers and brochure-pack steps of the checkout load their lists again, also after a
// restart before the checkout.
void SyncManager::clearOffersFlags()
{
    m_appConfig->isOffersLoaded = false;
    m_appConfig->isBrochurePacksLoaded = false;
    PersistenceModel::setValue(IS_OFFERS_LOADED, false);
    PersistenceModel::setValue(IS_BROCHURE_PACKS_LOADED, false);
}

// ---- The chain -----------------------------------------------------------------------------

void SyncManager::goOn()
{
    while (m_state == State::Running) {
        const SyncStep* step = nextStep();
        if (!step) {
            endOfChain();
            return;
        }
        const int reports = step->reports ? step->reports(*this) : 1;
        for (int i = 0; i < reports; ++i)
            report();
        // Awaited before the call: a model may answer within it.
        const quint64 serial = ++m_stepSerial;
        m_awaited = step->beside ? nullptr : step;
        const bool called = step->start && step->start(*this);
        if (m_state != State::Running || serial != m_stepSerial)
            return;
        if (called && !step->beside)
            return;
        m_awaited = nullptr;
        if (!called && step->onDone)
            step->onDone(*this, nullptr);
    }
}

const SyncStep* SyncManager::nextStep()
{
    while (m_position < m_steps.size()) {
        const SyncStep& step = m_steps.at(m_position++);
        if (applies(step))
            return &step;
    }
    return nullptr;
}

bool SyncManager::applies(const SyncStep& step) const
{
    return step.kinds.testFlag(kind()) && step.users.testFlag(user()) &&
           (!step.when || step.when(*this));
}

void SyncManager::onChainEvent(const Event& event)
{
    for (const SyncStep& step : std::as_const(m_steps)) {
        if (step.beside && step.onDone && step.doneOn.contains(event.key()) &&
            m_sync->syncing() == 1)
            step.onDone(*this, &event);
    }
    if (m_state != State::Running || !m_awaited)
        return;
    const SyncStep* step = m_awaited;
    if (step->failOn.contains(event.key())) {
        endAsFailed(true);
        return;
    }
    if (!step->doneOn.contains(event.key()))
        return;
    m_awaited = nullptr;
    if (step->onDone)
        step->onDone(*this, &event);
    goOn();
}

void SyncManager::endOfChain()
{
    switch (kind()) {
    case SyncStep::Full:
    case SyncStep::Light:
        loadBrochure();
        return;
    case SyncStep::WebOrdering:
        // This market has no brochure step: the finish comes at once.
        finish();
        return;
    case SyncStep::ServiceUrlRefresh:
        endServiceUrlRefresh();
        return;
    }
}

// ---- Progress ------------------------------------------------------------------------------

void SyncManager::report()
{
    ++m_downloadCounter;
    raiseProgress();
}

void SyncManager::raiseProgress()
{
    emit progressChanged();
    m_bus->dispatch(LoaderProgressEvent::step(m_downloadCounter, m_totalCalls));
}

// Also outside a sync: new market settings or a new profile can change the answer.
void SyncManager::recount()
{
    // It never turns the web ordering sync off again.
    if (!m_isNotification && isWebOrderingMarket())
        m_sync->isZantSync = 1;
    m_totalCalls = countCalls();
    emit progressChanged();
}

int SyncManager::countCalls() const
{
    if (m_isNotification)
        return 1;
    const int address = usesAddressData() ? 1 : 0;
    const int phone = usesPhoneData() ? 1 : 0;
    const FullRepOrderingVO* block = fullRepOrdering();
    const int deals = block && block->allowDealsCentral != 0 ? 1 : 0;
    int total = 4 + address + phone;
    if (user() == SyncStep::Representative)
        total = 7 + address + phone + deals + (fullOrdering() ? 6 : 0);
    else if (user() == SyncStep::CustomerWithRep)
        total = 7 + address + phone;
    if (m_isRefreshServiceUrl == 1)
        total = REFRESH_TOTAL;
    if (!isWebOrderingMarket())
        return total;
    if (user() == SyncStep::Representative)
        return WEB_ORDERING_REP_TOTAL;
    const AppConfigVO* current = settings();
    return current && current->isZantRolloutComplete != 0 ? WEB_ORDERING_ROLLED_OUT_TOTAL
                                                          : WEB_ORDERING_CUSTOMER_TOTAL;
}

bool SyncManager::isWebOrderingMarket() const
{
    const AppConfigVO* current = settings();
    if (current && current->isWebOrderingMarket())
        return true;
    return m_webOrderingRep && m_webOrderingRep->isZantRep();
}

// ---- The sync as the steps see it ----------------------------------------------------------

SyncStep::Kind SyncManager::kind() const
{
    if (m_lightRun)
        return SyncStep::Light;
    if (m_isRefreshServiceUrl == 1)
        return SyncStep::ServiceUrlRefresh;
    return m_sync->isZantSync == 1 ? SyncStep::WebOrdering : SyncStep::Full;
}

SyncStep::User SyncManager::user() const
{
    const UserVO& record = userRecord();
    if (record.isRep == 1)
        return SyncStep::Representative;
    return record.hasRep == 1 ? SyncStep::CustomerWithRep : SyncStep::OtherCustomer;
}

const AppConfigVO* SyncManager::settings() const
{
    return m_appConfig->settings();
}

UserVO& SyncManager::userRecord()
{
    return m_appConfig->userVO();
}

const UserVO& SyncManager::userRecord() const
{
    return m_appConfig->userVO();
}

// ---- Brochures and the finish --------------------------------------------------------------

void SyncManager::loadBrochure()
{
    if (!m_brochures || !m_brochures->holdsBrochures()) {
        // A device that holds no brochure fetches no brochure list.
        onBrochureLoadComplete();
        return;
    }
    if (AppConstants::isRepLogout)
        LoadingManager::showBusyLoader(true);
    m_appConfig->isMaidenLaunch = true;
    m_brochures->loadBrochures();
}

// Every brochure load ends in the finish, also one outside a sync.
void SyncManager::onBrochureLoadComplete()
{
    if (m_state == State::Running)
        m_state = State::Finishing;
    Scheduler::current().after(FINISH_DELAY_MS, this, [this] { finish(); });
}

void SyncManager::finish()
{
    m_appConfig->isBrochureListViewLoaded = true;
    if (m_sync->syncing() != 1 && !AppConstants::isRepLogout)
        return;
    stopRunning();
    LoadingManager::setIsSyncingRunning(false);
    LoadingManager::hideBusyLoader();
    if (m_wishlist)
        m_wishlist->syncWishlist();
    m_appConfig->isMaidenLaunch = false;
    m_bus->raise(GlobalEvents::REMOVE_SEARCH);
    m_bus->dispatch(PopOverViewEvent(PopOverViewEvent::POP_OVERVIEW_CLOSE));
    m_sync->setIsSyncing(0);
    if (!m_isNotification && !AppConstants::isRepLogout) {
        m_appConfig->userVO().lastSync = Clock::current().now();
        m_appConfig->saveUserData();
    }
    m_bus->dispatch(SyncModelEvent(SyncModelEvent::START_APP_AFTER_SYNC));
    m_bus->raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    const bool fullOrderingRep = user() == SyncStep::Representative && fullOrdering();
    m_bus->raise(GlobalEvents::UPDATE_MENU_INDEX,
                 fullOrderingRep ? FULL_ORDERING_MENU_ROW : FIRST_MENU_ROW);
}

// The screen stays as it was, and the time stamped at the start stays the last sync.
void SyncManager::endServiceUrlRefresh()
{
    stopRunning();
    LoadingManager::setIsSyncingRunning(false);
    LoadingManager::hideBusyLoader();
    m_bus->raise(GlobalEvents::REMOVE_SEARCH);
    m_bus->dispatch(PopOverViewEvent(PopOverViewEvent::POP_OVERVIEW_CLOSE));
    m_sync->setIsSyncing(0);
}

// ---- Ends other than the finish ------------------------------------------------------------

void SyncManager::stopRunning()
{
    m_state = State::Idle;
    m_awaited = nullptr;
}

void SyncManager::setIsNotification(bool notification)
{
    if (m_isNotification == notification)
        return;
    m_isNotification = notification;
    emit isNotificationChanged();
    if (!notification && m_lightRun && m_state != State::Idle)
        stopRunning();
}

// Whoever ends a sync (the controller's failure handling among them) ends it here too; a
// light sync is the push message's and ends with isNotification instead.
void SyncManager::onSyncingChanged()
{
    if (m_sync->syncing() == 0 && m_state != State::Idle && !m_lightRun)
        stopRunning();
}

// The failed call's model has raised the controller's failure event: the controller ends the
// sync or offers its Retry, which starts it again from the first step.
void SyncManager::onFailureReported()
{
    if (m_state != State::Idle)
        m_failed = true;
}

// The token renewal failed; signing in again does not resume the sync.
void SyncManager::onLoginFailure()
{
    if (m_state == State::Idle)
        return;
    stopRunning();
    LoadingManager::setIsSyncingRunning(false);
    LoadingManager::hideBusyLoader();
    m_sync->setIsSyncing(0);
}

// As the controller ends a failed step, so that the sync overlay never stays for good: during
// an app upgrade (no representative signed out) the flags stay for the alert's Retry. Without
// an alert of its own (the controller's is shown) the sync ends whole, also in an upgrade, so
// that no flag stays raised behind an alert that offers no Retry.
void SyncManager::endAsFailed(bool showAlert)
{
    stopRunning();
    LoadingManager::setIsSyncingRunning(false);
    LoadingManager::hideBusyLoader();
    const bool upgrading = m_upgrade && m_upgrade->isAppUpgrading() && !AppConstants::isRepLogout;
    if (showAlert && upgrading) {
        AlertManager::showAlert(text(QStringLiteral("error_unexpected")),
                                text(QStringLiteral("global_title_error")),
                                text(QStringLiteral("global_button_retry")),
                                AlertListener(this, [this] { startSync(); }), true,
                                AlertListener(this, [this] { abandonSync(); }), false,
                                AlertManager::DEFAULT_AUX_BUTTON_LABEL, {}, true);
        return;
    }
    endSyncFlags();
    if (showAlert)
        AlertManager::showAlert(text(QStringLiteral("error_unexpected")),
                                text(QStringLiteral("global_title_error")),
                                text(QStringLiteral("global_button_ok")));
}

void SyncManager::abandonSync()
{
    stopRunning();
    LoadingManager::setIsSyncingRunning(false);
    LoadingManager::hideBusyLoader();
    endSyncFlags();
}

void SyncManager::endSyncFlags()
{
    m_sync->setIsSyncing(0);
    setIsNotification(false);
    AppConstants::isRepLogout = false;
    PersistenceModel::setValue(IS_REP_LOGOUT, false);
}

// ---- Customer up-sync ----------------------------------------------------------------------

void SyncManager::doCustomerSync()
{
    if (!m_customers || !m_network || !m_network->hasNetworkConnection())
        return;
    if (m_sync->isAllCustomerSync || m_appConfig->userVO().isSetupDone != 1)
        return;
    LoadingManager::showBusyLoader(true);
    m_sync->isCustomerSyncing = true;
    m_customers->addInSyncCustomers(SYNC_CUSTOMER_APPLICATION);
}

// Whoever's up-sync it was (the wishlist's ends the same way).
void SyncManager::onCustomerSyncEnded()
{
    m_sync->isCustomerSyncing = false;
    LoadingManager::hideBusyLoader();
}

// Opening the pop-over removes the overlay; each refusal opens a new one.
// One correction at a time: the customers refused meanwhile wait in the customer model, and
// the next one opens once this pop-over is gone.
void SyncManager::openCustomerPopOver()
{
    if (m_customerPopOver)
        return;
    PopOverView* popOver = PopOverFactory::create(ADD_CUSTOMER_POP_OVER, this);
    if (!popOver)
        return;
    m_customerPopOver = popOver;
    connect(popOver, &QObject::destroyed, this, [this] {
        Scheduler::current().after(0, this, [this] {
            if (m_customers && m_customers->hasRejectedCustomer())
                openCustomerPopOver();
        });
    });
    popOver->setViewOpenFrom(ViewConstants::SYNC_MANAGER);
    popOver->setPopData(m_customers ? m_customers->rejectedCustomerForm() : QVariantMap());
    popOver->open();
}

QString SyncManager::text(const QString& key) const
{
    return m_language->languageResourceVO().text(key);
}
