/*
 * Takes over the start when the stored version differs from the running one and the device is
 * online. With set-up done, control passes through bus events: the settings answer, good or
 * failed, starts the migration, and its end, changed or not, loads the local data. Otherwise the
 * databases are wiped and the load follows at once.
 */
#include "UpgradeFlow.h"

#include "ApplicationController.h"
#include "configuration/model/AppConfigModel.h"
#include "ControllerState.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "core/utils/AppUtils.h"
#include "core/utils/Utils.h"
#include "launch/events/AppUpgradeEvents.h"
#include "launch/model/IAppUpgradeModel.h"
#include "launch/model/IUpdateManager.h"
#include "LocalDatabases.h"
#include "LocalDataLoader.h"
#include "shell/events/AppEvent.h"
#include "StartValues.h"

#include <exception>

namespace {} // namespace

void UpgradeFlow::wire(Context&)
{
    m_databases = &controller().part<LocalDatabases>();
    m_startValues = &controller().part<StartValues>();
    m_loader = &controller().part<LocalDataLoader>();
}

void UpgradeFlow::subscribe(EventBus& bus)
{
    // The migration goes ahead whether or not the market settings could be asked.
    bus.on(AppUpgradeEvents::APP_XML_N_APP_CONFIG_LOADED, this, &UpgradeFlow::startMigration);
    bus.on(AppUpgradeEvents::APP_XML_OR_APP_CONFIG_FAIL, this, &UpgradeFlow::startMigration);
    bus.on(AppEvent::APP_LOCAL_DATA_UPDATE_COMPLETE, this, &UpgradeFlow::finishUpgrade);
    bus.on(AppEvent::APP_LOCAL_DATA_NO_CHANGE, this, &UpgradeFlow::finishUpgrade);
}

void UpgradeFlow::startUpgrade()
{
    IAppUpgradeModel* upgrade = state().feature<IAppUpgradeModel>();
    LoadingManager::showBusyLoader();
    if (upgrade) {
        upgrade->setErrorStage(QStringLiteral("Starting app upgrade"));
        upgrade->setIsAppUpgrading(true);
    }
    // SetupSequence::onAppXmlLoaded reads this mark and, for a signed-in user with set-up done,
    // starts a sync after the first screen.
    state().isAppVersionChanged = true;
    if (upgrade && upgrade->checkSetupDone() != 0) {
        upgrade->loadAppConfigrationXML();
        return;
    }
    // Nothing of the old set-up is worth migrating: start as a fresh install, which keeps the
    // running version so the next start does not wipe again.
    m_databases->wipe();
    Utils::updateAppVersion();
    m_databases->connectDB();
    loadLocalData();
}

void UpgradeFlow::startMigration()
{
    if (IUpdateManager* updates = state().feature<IUpdateManager>())
        updates->loadDataBaseSchema(AppUtils::getDeviceScaleFactor());
}

void UpgradeFlow::finishUpgrade()
{
    try {
        loadLocalData();
    } catch (const std::exception& error) {
        // This runs from a bus event, outside the try block of SetupSequence::setupApp, so errors
        // are reported here, with an empty retry.
        state().setupFailed(QString::fromStdString(error.what()), {});
        return;
    }
    // With set-up not done, loadLocalData has just asked for the settings file, so the overlay
    // stays up.
    if (state().config->userVO().isSetupDone == 1)
        LoadingManager::hideBusyLoader();
}

void UpgradeFlow::loadLocalData()
{
    // Repeats the last steps of SetupSequence::runSteps, which returns early once an upgrade takes
    // over.
    m_startValues->setAppInitValues();
    m_loader->getLocalData();
    if (state().config->userVO().isSetupDone != 1)
        state().config->loadXMLConfig();
}
