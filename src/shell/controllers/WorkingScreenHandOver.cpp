/*
 * Decides what follows two moments: the loading of the brochure list and the end of a sync. A load
 * either serves a pending representative change or forced sync, or dispatches APP_STARTED, which
 * comes back over the bus to onAppStarted and releases what the push handling holds. The end of a
 * sync lowers the sync flags, picks a view and then uses up the logout and upgrade flags. Features
 * are looked up at each use and may be null.
 */
#include "WorkingScreenHandOver.h"

#include "ApplicationController.h"
#include "BexaMobileApp.h"
#include "brochure/catalogue/model/IBrochureModel.h"
#include "configuration/model/AppConfigModel.h"
#include "ControllerState.h"
#include "core/constants/AppConstants.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "core/model/PersistenceModel.h"
#include "ItemDataFollowUp.h"
#include "launch/events/SyncModelEvent.h"
#include "launch/model/IAppUpgradeModel.h"
#include "launch/model/ISyncManager.h"
#include "launch/model/ISyncModel.h"
#include "launch/model/IUpdateManager.h"
#include "launch/model/IWishlistRefresh.h"
#include "offers/model/IOffersModel.h"
#include "push/model/IPushController.h"
#include "shell/events/AppEvent.h"
#include "shell/events/BrochureModelEvents.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/PopOverViewEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/events/ZantEvents.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QQuickItem>

namespace {
// Key under which AppConstants::isRepLogout is kept across runs; the stored value and the flag are
// cleared together.
const QString IS_REP_LOGOUT = QStringLiteral("isRepLogout");
const QString ZANT_SCREEN = QStringLiteral("Zant");
constexpr int FIRST_WORKING_ROW = 1;
} // namespace

void WorkingScreenHandOver::wire(Context&)
{
    // The handlers use this pointer without a null check, so wire must run before the first event
    // arrives.
    m_itemData = &controller().part<ItemDataFollowUp>();
}

void WorkingScreenHandOver::subscribe(EventBus& bus)
{
    bus.on(BrochureModelEvents::BROCHURE_LOAD_COMPLETE, this,
           &WorkingScreenHandOver::onBrochureLoadComplete);
    bus.on(AppEvent::APP_STARTED, this, &WorkingScreenHandOver::onAppStarted);
    bus.on(SyncModelEvent::START_APP_AFTER_SYNC, this, &WorkingScreenHandOver::onStartAppAfterSync);
}

void WorkingScreenHandOver::onBrochureLoadComplete()
{
    // Stands before the sync check, so the loader also goes when the load ends during a sync.
    if (m_itemData->isRepItemDataLoadAndParsed() == -1)
        LoadingManager::hideBusyLoader();
    // The change and force-sync flags stay set here and are served by a later load.
    if (state().isSyncing())
        return;
    // Without a catalogue model both special cases are skipped and the app starts as usual.
    IBrochureModel* brochures = state().feature<IBrochureModel>();
    AppConfigModel& config = *state().config;
    EventBus& bus = *state().bus;
    if (brochures && brochures->repAssociationChange()) {
        // A customer took a new representative: the wishlist follows the new brochures.
        config.userVO().isBrochureListLoaded = 1;
        // Cleared at once, so the next load is not taken for another change.
        brochures->setRepAssociationChange(false);
        syncWishlist();
        bus.raise(GlobalEvents::REMOVE_SEARCH);
        bus.dispatch(PopOverViewEvent(PopOverViewEvent::POP_OVERVIEW_CLOSE));
        // The menu's entries are renewed before row 1 is selected among them.
        bus.raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
        bus.raise(GlobalEvents::UPDATE_MENU_INDEX, FIRST_WORKING_ROW);
        bus.raise(ViewEvent::SHOW_WISHLIST);
        return;
    }
    // This branch neither marks the list as loaded nor dispatches APP_STARTED.
    if (brochures && brochures->forceSyncOn()) {
        brochures->setForceSyncOn(false);
        syncWishlist();
        return;
    }
    // Set before saveUserData, so that the saved user data include it.
    config.userVO().isBrochureListLoaded = 1;
    config.saveUserData();
    if (!AppConstants::supportFullRepOrd)
        bus.raise(AppEvent::OPTIN_APP);
    bus.dispatch(AppEvent(AppEvent::APP_STARTED));
}

// A push message waiting since start-up goes first; a waiting sibling-app hand-off then
// waits for the next start.
void WorkingScreenHandOver::onAppStarted()
{
    // Set ahead of the null check: the app counts as started even without push handling.
    AppConstants::isAppStarted = true;
    IPushController* push = state().feature<IPushController>();
    if (!push)
        return;
    if (push->notificationPaused()) {
        push->resumePushFlow();
        return;
    }
    if (push->bexaGlimraPaused())
        push->resumeBexaGlimraFlow();
}

void WorkingScreenHandOver::onStartAppAfterSync()
{
    // Both sync flags fall before the notification branch can return, so no path leaves a sync
    // marked as running.
    if (ISyncModel* syncModel = state().feature<ISyncModel>())
        syncModel->setIsStartSync(false);
    LoadingManager::setIsSyncingRunning(false);
    ISyncManager* sync = state().feature<ISyncManager>();
    if (sync && sync->isNotification()) {
        replaceView(QStringLiteral("BrochureListView"));
        sync->setIsNotification(false);
        return;
    }
    IAppUpgradeModel* upgrade = state().feature<IAppUpgradeModel>();
    // Kept in a local because the model's flag is reset below, while the value steers the view,
    // the logout flag and the database deletion.
    const bool isUpgrading = upgrade && upgrade->isAppUpgrading();
    showWorkingScreen(isUpgrading);
    // With logout and upgrade both set, the logout flag survives for the coming sign-in; with
    // logout alone it is cleared here, after the view has changed.
    if (AppConstants::isRepLogout && !isUpgrading) {
        PersistenceModel::setValue(IS_REP_LOGOUT, false);
        AppConstants::isRepLogout = false;
    }
    if (isUpgrading) {
        upgrade->setIsAppUpgrading(false);
        if (IUpdateManager* updates = state().feature<IUpdateManager>())
            updates->deleteDB();
    }
    IOffersModel* offers = state().feature<IOffersModel>();
    // Comes after showWorkingScreen, which tests the same status for 0.
    if (offers && m_itemData->isRepItemDataLoadAndParsed() == 0) {
        offers->setItemDataLoaded(-1);
        offers->setItemLoadFailed(-1);
    }
}

void WorkingScreenHandOver::syncWishlist()
{
    if (IWishlistRefresh* wishlist = state().feature<IWishlistRefresh>())
        wishlist->syncWishlist();
}

void WorkingScreenHandOver::showWorkingScreen(bool isUpgrading)
{
    if (AppConstants::isRepLogout && isUpgrading) {
        // The representative signs in again after the upgrade; the item data may still be on
        // their way and are then not to close a set-up.
        PersistenceModel::setValue(IS_REP_LOGOUT, true);
        IAppUpgradeModel* upgrade = state().feature<IAppUpgradeModel>();
        if (upgrade && m_itemData->isRepItemDataLoadAndParsed() == 0)
            upgrade->setIsRepDataNotDoneAfterAppUpgrade(true);
        return;
    }
    const ISyncModel* syncModel = state().feature<ISyncModel>();
    // A value of 1 goes before the choice by kind of user.
    if (syncModel && syncModel->zantSync() == 1) {
        // If that screen is already showing, it stays and is told that the sync ended; with no
        // active view the name is empty and the view is replaced.
        if (activeScreenName().compare(ZANT_SCREEN, Qt::CaseInsensitive) == 0)
            state().bus->raise(ZantEvents::DAILY_SYNC_FINISHED);
        else
            replaceView(QStringLiteral("ZantInAppView"));
        return;
    }
    // Both conditions must hold: a representative (isRep 1) without full ordering gets the
    // brochure list.
    const bool isRepWithFullOrdering =
        state().config->userVO().isRep == 1 && AppConstants::supportFullRepOrd;
    replaceView(isRepWithFullOrdering ? QStringLiteral("OrderDashboardView")
                                      : QStringLiteral("BrochureListView"));
}

void WorkingScreenHandOver::replaceView(const QString& viewClass)
{
    if (state().app)
        state().app->viewNavigator()->replaceView(viewClass, {}, ViewNavigator::CrossFade);
}

QString WorkingScreenHandOver::activeScreenName() const
{
    // A missing app, navigator, view or property gives an empty string, never a failure.
    const ViewNavigator* navigator = state().app ? state().app->viewNavigator() : nullptr;
    const QQuickItem* view = navigator ? navigator->activeView() : nullptr;
    return view ? view->property("screenName").toString() : QString();
}
