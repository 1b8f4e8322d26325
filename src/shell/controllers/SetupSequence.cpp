#include "SetupSequence.h"

#include "AppExit.h"
#include "ApplicationController.h"
#include "BexaMobileApp.h"
#include "configuration/events/LaunchModelEvent.h"
#include "configuration/model/AppConfigModel.h"
#include "ControllerState.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppDataEvent.h"
#include "core/events/EventBus.h"
#include "core/events/NetworkEvent.h"
#include "core/managers/AlertManager.h"
#include "core/model/PersistenceModel.h"
#include "core/time/Scheduler.h"
#include "core/utils/AppUtils.h"
#include "core/utils/Utils.h"
#include "FirstScreen.h"
#include "launch/model/IAppUpgradeModel.h"
#include "launch/model/ILaunchModel.h"
#include "launch/model/ISyncManager.h"
#include "LocalDatabases.h"
#include "LocalDataLoader.h"
#include "SetupFailure.h"
#include "shell/events/ApplicationEvent.h"
#include "StartValues.h"
#include "UpgradeFlow.h"
#include "VersionRule.h"

#include <exception>

namespace {
const QString VERSION_NUMBER = QStringLiteral("versionNumber");
const QString IS_APP_VERSION_CHANGED = QStringLiteral("isAppVersionChanged");

QString storedVersion()
{
    return PersistenceModel::getValue(VERSION_NUMBER).toString();
}

// A key/value file that could not be read says nothing about the earlier version: the databases
// may hold unsent orders and customers, so they are kept rather than wiped on a guess.
bool mustWipe(const QString& running)
{
    const QString stored = storedVersion();
    if (stored.isEmpty() && PersistenceModel::unreadableAtStart())
        return false;
    return VersionRule::mustWipe(stored, running);
}
} // namespace

void SetupSequence::wire(Context&)
{
    m_databases = &controller().part<LocalDatabases>();
    m_startValues = &controller().part<StartValues>();
    m_loader = &controller().part<LocalDataLoader>();
    m_upgrade = &controller().part<UpgradeFlow>();
    m_firstScreen = &controller().part<FirstScreen>();
}

void SetupSequence::subscribe(EventBus& bus)
{
    bus.on(ApplicationEvent::INITIALIZE, this, &SetupSequence::onInitialize);
    bus.on(ApplicationEvent::APPLICATION_COMPLETE, this, &SetupSequence::onApplicationComplete);
    bus.on(NetworkEvent::NETWORK_CONNECTION_STATUS, this, &SetupSequence::onNetworkStatus);
    bus.on(NetworkEvent::NETWORK_CHANGED, this, &SetupSequence::onNetworkChanged);
    bus.on(AppDataEvent::APP_XML_LOADED, this, &SetupSequence::onAppXmlLoaded);
    bus.on(LaunchModelEvent::MARKET_LIST_LOADED, m_firstScreen, &FirstScreen::chooseFirstScreen);
}

void SetupSequence::onInitialize()
{
    if (state().app)
        state().app->initApp();
}

void SetupSequence::onApplicationComplete()
{
    state().isApplicationComplete = true;
    runWhenReady();
}

void SetupSequence::onNetworkStatus()
{
    state().isNetworkStatusComplete = true;
    runWhenReady();
}

void SetupSequence::onNetworkChanged()
{
    AppConstants::NETWORK_CONN_TYPE = AppUtils::getNetworkConnectionType();
}

// One pair of signals runs the sequence once; later status reports only set their mark again.
void SetupSequence::runWhenReady()
{
    if (!state().isApplicationComplete || !state().isNetworkStatusComplete)
        return;
    state().isApplicationComplete = false;
    state().isNetworkStatusComplete = false;
    setupApp();
}

void SetupSequence::setupApp()
{
    try {
        runSteps();
    } catch (const SetupFailure& error) {
        stopped(error, error.canRetry());
    } catch (const std::exception& error) {
        stopped(error, false);
    }
}

void SetupSequence::stopped(const std::exception& error, bool canRetry)
{
    Utils::log(QStringLiteral("Set-up stopped: ") + QString::fromStdString(error.what()));
    std::function<void()> retry;
    if (canRetry)
        retry = [this] { setupApp(); };
    state().setupFailed(QString::fromStdString(error.what()), retry);
}

void SetupSequence::runSteps()
{
    const QString running = Utils::getAppVersion();
    if (mustWipe(running))
        m_databases->wipe();
    StartValues::applyLayoutDirection();
    if (!state().isDbConnected && !openDatabases(running))
        return;
    m_startValues->setAppInitValues();
    m_loader->getLocalData();
    if (state().config->userVO().isSetupDone != 1)
        state().config->loadXMLConfig();
}

// Opens the databases and settles the version; false when an upgrade takes the start over.
// Offline an upgrade waits: the old data stay in use and the stored version stays old, so the
// upgrade is tried at the next start. With no version to migrate from, the running one is
// stored whatever the network, so a first run started offline is not wiped at the next start.
bool SetupSequence::openDatabases(const QString& running)
{
    IAppUpgradeModel* upgrade = state().feature<IAppUpgradeModel>();
    if (upgrade)
        upgrade->setErrorStage(QStringLiteral("Making database connection"));
    m_databases->connectDB();
    const QString stored = storedVersion();
    if (upgrade)
        upgrade->setErrorStage(QStringLiteral("Checking version"));
    if (!VersionRule::isUpgrade(stored, running)) {
        Utils::updateAppVersion();
        return true;
    }
    if (state().isOnline()) {
        m_upgrade->startUpgrade();
        return false;
    }
    Scheduler::current().after(ALERT_DELAY_MS, this, [this] { showUpgradeOfflineAlert(); });
    return true;
}

void SetupSequence::showUpgradeOfflineAlert()
{
    const AlertListener close([] { AppExit::closeApp(); });
    AlertManager::showAlert(state().text(QStringLiteral("error_no_connection")) +
                                QStringLiteral(" {N001}"),
                            state().text(QStringLiteral("global_title_error")),
                            state().text(QStringLiteral("global_button_close")), close, true, close,
                            false, AlertManager::DEFAULT_AUX_BUTTON_LABEL, {}, true);
}

void SetupSequence::onAppXmlLoaded()
{
    if (state().isSyncing())
        return;
    if (state().config->userVO().isSetupDone != 1) {
        state().isAppVersionChanged = false;
        if (ILaunchModel* launch = state().feature<ILaunchModel>())
            launch->loadCountryList();
        return;
    }
    m_firstScreen->chooseFirstScreen();
    if (!state().isAppVersionChanged)
        return;
    if (AppConstants::isRepLogout) {
        // The next sign-in runs the sync instead.
        PersistenceModel::setValue(IS_APP_VERSION_CHANGED, true);
        return;
    }
    state().isAppVersionChanged = false;
    if (ISyncManager* sync = state().feature<ISyncManager>())
        sync->startSync();
}
