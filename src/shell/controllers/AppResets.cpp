/*
 * Empties local data in answer to bus events, along three separate paths that share the wipe steps
 * of LocalDataReset. The full reset is asynchronous: resetApp starts the push unregistration and a
 * timer, and the wipe runs later from an answer or from the timer. m_pushWait is the state that
 * joins these steps; nonzero means a full reset is waiting, zero means that push answers are
 * ignored. The sign-in reset and the failed-migration reset run straight through in one call.
 */
#include "AppResets.h"

#include "ApplicationController.h"
#include "BexaMobileApp.h"
#include "configuration/model/AppConfigModel.h"
#include "ControllerState.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/model/PersistenceModel.h"
#include "core/utils/Utils.h"
#include "launch/model/ISyncModel.h"
#include "LocalDatabases.h"
#include "LocalDataLoader.h"
#include "LocalDataReset.h"
#include "push/model/IPushController.h"
#include "PushRegistration.h"
#include "ScreenLock.h"
#include "SetupSequence.h"
#include "shell/events/AppEvent.h"
#include "shell/events/PushEvent.h"
#include "shell/ui/view/ViewNavigator.h"
#include "StartValues.h"

#include <exception>

namespace {
const QString RESET_VIEW = QStringLiteral("ResetView");
} // namespace

void AppResets::wire(Context&)
{
    // The parts are looked up by type and not owned here. ApplicationController has made them all
    // before it wires the first, so the lookups don't depend on the order of creation.
    m_data = &controller().part<LocalDataReset>();
    m_databases = &controller().part<LocalDatabases>();
    m_push = &controller().part<PushRegistration>();
    m_setup = &controller().part<SetupSequence>();
}

void AppResets::subscribe(EventBus& bus)
{
    // The lambda drops the event and lets the default argument apply, so a reset asked for over
    // the bus runs with isAppRestart true.
    bus.on(AppEvent::RESET_APP_DATA, this, [this] { resetApp(); });
    bus.on(AppEvent::RESET_APP_DATA_FOR_LOGIN, this, &AppResets::resetAppForLogin);
    bus.on(AppErrorEvent::SQL_DATA_GET_ERROR, this, &AppResets::onLocalDataGetError);
    bus.on(AppEvent::APP_LOCAL_DATA_UPDATE_FAIL, this, &AppResets::onMigrationFailed);
    bus.on(PushEvent::UN_REGISTER_SUCESSFUL, this, &AppResets::onUnregistered);
    bus.on(PushEvent::PUSH_SETTINGS_UPDATE_FAILED, this, &AppResets::onPushFailed);
    bus.on(AppEvent::BEXA_GLIMRA_APP_DIFF_MARKET, this, &AppResets::onSiblingMarketChange);
}

// Both online resets change nothing offline, the lock listeners included.
bool AppResets::refusedOffline()
{
    // The result is true when the reset must stop, and the alert has then been shown, so callers
    // just return.
    if (state().isOnline())
        return false;
    AlertManager::showAlert(state().text(QStringLiteral("orders_no_connection_subtext")),
                            state().text(QStringLiteral("global_title_error")));
    return true;
}

void AppResets::removeLockListeners()
{
    controller().part<ScreenLock>().removeLockListeners();
}

// ---- Full reset ----------------------------------------------------------------------------

void AppResets::resetApp(bool isAppRestart)
{
    if (refusedOffline())
        return;
    removeLockListeners();
    state().isAppRestart = isAppRestart;
    if (state().app && state().app->viewNavigator())
        state().app->viewNavigator()->replaceView(RESET_VIEW, {}, ViewNavigator::Immediate);
    // A push side that never answers must not leave the app on the empty reset screen.
    Scheduler::current().cancel(m_pushWait);
    // The timer is set before the unregistration starts, because an answer that came back during
    // that call would be ignored while m_pushWait is zero. On expiry the old handle is still
    // nonzero, so onPushFailed passes its own check and adds its delay: a setting of 10000 would
    // lead to the wipe after about 14000 ms.
    m_pushWait = Scheduler::current().after(Settings::integer(PUSH_ANSWER_TIMEOUT_SETTING), this,
                                            [this] { onPushFailed(); });
    m_push->unRegisterRepForPushNotifications();
}

// Push answers count only while a full reset waits for one.
void AppResets::onUnregistered()
{
    if (!m_pushWait)
        return;
    // A success that arrives during the delay after a failure also lands here and ends the wait at
    // once.
    resetAppDataAfterUnRegisterDevice();
}

void AppResets::onPushFailed()
{
    if (!m_pushWait)
        return;
    // The running timer is replaced, be it the answer timeout or an earlier failure delay, so one
    // wipe stays scheduled. A repeated failure starts the delay afresh.
    Scheduler::current().cancel(m_pushWait);
    m_pushWait = Scheduler::current().after(PUSH_FAILURE_DELAY_MS, this,
                                            [this] { resetAppDataAfterUnRegisterDevice(); });
}

void AppResets::resetAppDataAfterUnRegisterDevice()
{
    // After a direct success the timeout is still pending and would start a second wipe, so it is
    // cancelled. Zeroing the handle makes both push handlers ignore later answers.
    Scheduler::current().cancel(m_pushWait);
    m_pushWait = 0;
    m_data->deleteAllLocalData(false);
    LocalDataReset::deleteAllImages();
    m_data->resetAppInitValues();
    PersistenceModel::clear();
    state().config->resetSettings();
    Utils::clearLog();
    Utils::enableLog = false;
    // Set-up comes last, so that it starts from the emptied data and the reset settings.
    m_setup->setupApp();
}

// The migration is left to deal with an unreadable database during an upgrade.
void AppResets::onLocalDataGetError()
{
    if (state().isAppVersionChanged)
        return;
    // The loader is hidden first because resetApp may refuse offline and return with nothing but
    // an alert.
    LoadingManager::hideBusyLoader();
    resetApp();
}

// ---- Reset for another representative's sign-in ------------------------------------------

void AppResets::resetAppForLogin()
{
    if (refusedOffline())
        return;
    removeLockListeners();
    AppConfigModel& config = *state().config;
    // This has to be a copy: a reference would show the reset values once resetUserModel has run.
    const UserVO previous = config.userVO();
    config.resetUserModel();
    UserVO& user = config.userVO();
    user.userId = previous.userId;
    user.password = previous.password;
    user.acctNr = previous.acctNr;
    user.token = previous.token;
    user.marketId = previous.marketId;
    user.langCode = previous.langCode;
    user.marketCode = previous.marketCode;
    user.devKey = previous.devKey;
    user.appVersion = previous.appVersion;
    // The address data are fetched again for the new representative.
    config.setSetting(&AppConfigVO::addressDataFileLastUpdate, QStringLiteral(""));
    // Saved only after the nine kept fields are back in the model; saving earlier would store the
    // user without them.
    config.saveUserData();
    m_data->deleteAllLocalData(true);
    LocalDataReset::deleteAllImages();
    m_data->resetAppInitValues(true);
}

// ---- Reset after a failed migration --------------------------------------------------------

// The migration may have deleted the database files under the open handles, and whatever is
// written through those is lost with the process: the databases are reopened on new files
// before the first-run load.
void AppResets::onMigrationFailed()
{
    // Records whether the first stage ran to its end. An exception there is logged and does not
    // stop the databases from being reopened.
    bool emptied = true;
    try {
        emptyAfterFailedMigration();
    } catch (const std::exception& error) {
        Utils::log(QStringLiteral("Reset after the failed migration cut short: ") +
                   QString::fromStdString(error.what()));
        emptied = false;
    }
    try {
        m_databases->closeDB();
        Utils::deleteFolderAndContent(AppConstants::LOCAL_DB_FOLDER_NAME);
        m_databases->connectDB();
        Utils::updateAppVersion();
        controller().part<StartValues>().setAppInitValues();
        controller().part<LocalDataLoader>().getLocalData();
    } catch (const std::exception& error) {
        // An exception while reopening or loading ends in setupFailed, and the configuration is
        // not loaded.
        state().setupFailed(QString::fromStdString(error.what()), {});
        return;
    }
    // The configuration load is skipped in one case: the emptying was cut short and isSetupDone is
    // still 1. With emptied true, or with isSetupDone 0, loadXMLConfig runs.
    if (!emptied && state().config->userVO().isSetupDone == 1)
        LoadingManager::hideBusyLoader();
    else
        state().config->loadXMLConfig();
}

void AppResets::emptyAfterFailedMigration()
{
    m_data->deleteAllLocalData(false);
    LocalDataReset::deleteAllImages();
    m_data->resetAppInitValues();
    AppConfigModel& config = *state().config;
    config.resetSettings();
    Utils::clearLog();
    Utils::enableLog = false;
    // BexaMobileApp pushes a screen for each of these flags when it reveals the app, so a flag
    // left set would open that screen after the reset.
    if (state().app) {
        state().app->isBrochureListView = false;
        state().app->isOrderDashBoardView = false;
    }
    if (ISyncModel* syncModel = state().feature<ISyncModel>()) {
        syncModel->setIsSyncing(0);
        syncModel->setIsStartSync(false);
    }
    config.resetModel();
    config.resetUserModel();
    config.resetSettings();
    state().isAppRestart = true;
}

// ---- The sibling app names another market ----------------------------------------------------

void AppResets::onSiblingMarketChange()
{
    // The work sits in the listener, so until the alert calls it nothing is paused and no reset is
    // raised.
    const AlertListener proceed(this, [this] {
        if (IPushController* push = state().feature<IPushController>())
            push->setBexaGlimraPaused(true);
        LoadingManager::showBusyLoader();
        Scheduler::current().after(MARKET_CHANGE_DELAY_MS, this,
                                   [this] { state().bus->raise(AppEvent::RESET_APP_DATA); });
    });
    AlertManager::showAlert(state().text(QStringLiteral("bexa_glimra_diff_mkt_error_msg")),
                            state().text(QStringLiteral("global_title_error")),
                            state().text(QStringLiteral("global_button_ok")), proceed, false, {},
                            true, state().text(QStringLiteral("global_button_cancel")), {}, true);
}
