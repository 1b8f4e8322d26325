/*
 * Collects the user record, market settings and app state into plain inputs, lets
 * FirstScreenDecision pick an action and carries it out on the application object. The bus is
 * handed over before anything opens, so that the first screen's requests and analytics can already
 * announce themselves. The restart flag is read while the inputs are collected and cleared only
 * when the restart is carried out.
 */
#include "FirstScreen.h"

#include "analytics/model/IOmnitureController.h"
#include "BexaMobileApp.h"
#include "configuration/model/AppConfigModel.h"
#include "ControllerState.h"
#include "core/constants/AppConstants.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "core/model/LogModel.h"
#include "launch/model/IAppUpgradeModel.h"
#include "launch/model/IUpdateManager.h"
#include "shell/events/GlobalEvents.h"
#include "shell/ui/view/ViewNavigator.h"

namespace {
const QString LAUNCH_VIEW = QStringLiteral("LaunchView");
const QString REP_LOGIN_VIEW = QStringLiteral("RepLoginView");
} // namespace

void FirstScreen::chooseFirstScreen()
{
    LogModel::dispatcher = state().bus;
    if (IOmnitureController* analytics = state().feature<IOmnitureController>())
        analytics->attachDispatcher(state().bus);
    const FirstScreenDecision::Action action = FirstScreenDecision::decide(inputs());
    if (FirstScreenDecision::hidesBusyOverlay(action))
        LoadingManager::hideBusyLoader();
    open(action);
}

FirstScreenDecision::Inputs FirstScreen::inputs()
{
    const UserVO& user = state().config->userVO();
    // Settings can be null; both PIN switches then stay false, and whether the lock shows depends
    // on the stored PIN alone.
    const AppConfigVO* settings = state().config->settings();
    FirstScreenDecision::Inputs in;
    in.isAppRestart = state().isAppRestart;
    in.isSetupDone = user.isSetupDone == 1;
    in.isRep = user.isRep == 1;
    in.isRepLogout = AppConstants::isRepLogout;
    in.isSkipPin = settings && settings->isSkipPin == 1;
    in.isPinOff = settings && settings->enableDisablePin == 0;
    // The default code stands for no PIN, so a user who still has it is not sent to the lock.
    in.hasPin = user.pin != AppConstants::DEFAULT_PIN_CODE;
    in.isWebOrdering = state().isWebOrdering();
    in.isFullOrdering = AppConstants::supportFullRepOrd;
    return in;
}

void FirstScreen::open(FirstScreenDecision::Action action)
{
    BexaMobileApp& app = *state().app;
    // Without a default label the compiler can warn when a new Action is not handled here.
    switch (action) {
    case FirstScreenDecision::RestartLaunch:
        restartOnLaunchView();
        return;
    case FirstScreenDecision::ZantView:
        app.showZantView();
        return;
    case FirstScreenDecision::BrochureList:
        app.showBrochureListView();
        return;
    case FirstScreenDecision::RepLogin:
        app.startApp(REP_LOGIN_VIEW);
        return;
    case FirstScreenDecision::OrderDashboard:
        app.showOrderDashBoardView();
        return;
    case FirstScreenDecision::RepLock:
        // Set before the lock is shown, so code that runs while it opens already sees the flag.
        state().isLockAddedOnLaunch = true;
        app.showRepLock();
        return;
    case FirstScreenDecision::Launch:
        startLaunchView();
        return;
    }
}

void FirstScreen::restartOnLaunchView()
{
    // Cleared first, so the next choice follows the ordinary rows; the launch view learns of the
    // restart from the data instead.
    state().isAppRestart = false;
    state().bus->raise(GlobalEvents::RESET_MENU_PANEL);
    const QVariantMap data{{QStringLiteral("isAppRestart"), true}};
    BexaMobileApp& app = *state().app;
    // A frame that is already built keeps its navigator and gets the view pushed; otherwise the
    // app is started on it.
    if (app.isFrameBuilt())
        app.viewNavigator()->pushView(LAUNCH_VIEW, data);
    else
        app.startApp(LAUNCH_VIEW, data);
}

// An upgrade that found set-up never done has become a fresh start: its dump is of no use.
void FirstScreen::startLaunchView()
{
    IAppUpgradeModel* upgrade = state().feature<IAppUpgradeModel>();
    if (upgrade && upgrade->isAppUpgrading()) {
        upgrade->setIsAppUpgrading(false);
        if (IUpdateManager* updates = state().feature<IUpdateManager>())
            updates->deleteDB();
    }
    state().app->startApp(LAUNCH_VIEW);
}
