#include "WorkingScreenHandOver.h"

#include "AppConfigModel.h"
#include "AppConstants.h"
#include "AppEvent.h"
#include "ApplicationController.h"
#include "BexaMobileApp.h"
#include "BrochureModelEvents.h"
#include "ControllerState.h"
#include "EventBus.h"
#include "FeatureEventKeys.h"
#include "GlobalEvents.h"
#include "ItemDataFollowUp.h"
#include "LoadingManager.h"
#include "PersistenceModel.h"
#include "PopOverViewEvent.h"
#include "ViewEvent.h"
#include "ViewNavigator.h"
#include "ZantEvents.h"

#include <QQuickItem>

namespace {
const QString BROCHURE_MODEL = QStringLiteral("brochureModel");
const QString ASSOCIATION_CHANGE = QStringLiteral("brochureModel.isRepAssociationChange");
const QString FORCE_SYNC = QStringLiteral("brochureModel.isForceSyncOn");
const QString WISHLIST_MODEL = QStringLiteral("wishlistModel");
const QString PUSH_CONTROLLER = QStringLiteral("pushController");
const QString SYNC_MANAGER = QStringLiteral("syncManager");
const QString UPGRADE_MODEL = QStringLiteral("appUpgradeModel");
const QString IS_REP_LOGOUT = QStringLiteral("isRepLogout");
const QString ZANT_SCREEN = QStringLiteral("Zant");
constexpr int FIRST_WORKING_ROW = 1;
} // namespace

void WorkingScreenHandOver::wire(Context&)
{
    m_itemData = &controller().part<ItemDataFollowUp>();
}

void WorkingScreenHandOver::subscribe(EventBus& bus)
{
    bus.on(BrochureModelEvents::BROCHURE_LOAD_COMPLETE, this,
           &WorkingScreenHandOver::onBrochureLoadComplete);
    bus.on(AppEvent::APP_STARTED, this, &WorkingScreenHandOver::onAppStarted);
    bus.on(FeatureEventKeys::START_APP_AFTER_SYNC, this,
           &WorkingScreenHandOver::onStartAppAfterSync);
}

void WorkingScreenHandOver::onBrochureLoadComplete()
{
    if (m_itemData->isRepItemDataLoadAndParsed() == -1)
        LoadingManager::hideBusyLoader();
    if (state().isSyncing())
        return;
    FeatureBeans& features = state().features;
    AppConfigModel& config = *state().config;
    EventBus& bus = *state().bus;
    if (features.value(ASSOCIATION_CHANGE).toBool()) {
        // A customer took a new representative: the wishlist follows the new brochures.
        config.userVO().isBrochureListLoaded = 1;
        features.setValue(ASSOCIATION_CHANGE, false);
        features.call(WISHLIST_MODEL, "syncWishlist");
        bus.raise(GlobalEvents::REMOVE_SEARCH);
        bus.dispatch(PopOverViewEvent(PopOverViewEvent::POP_OVERVIEW_CLOSE));
        bus.raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
        bus.raise(GlobalEvents::UPDATE_MENU_INDEX, FIRST_WORKING_ROW);
        bus.raise(ViewEvent::SHOW_WISHLIST);
        return;
    }
    if (features.value(FORCE_SYNC).toBool()) {
        features.setValue(FORCE_SYNC, false);
        features.call(WISHLIST_MODEL, "syncWishlist");
        return;
    }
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
    AppConstants::isAppStarted = true;
    FeatureBeans& features = state().features;
    if (features.value(PUSH_CONTROLLER + QStringLiteral(".isNotificationPaused")).toBool()) {
        features.call(PUSH_CONTROLLER, "resumePushFlow");
        return;
    }
    if (features.value(PUSH_CONTROLLER + QStringLiteral(".isBexaGlimraPaused")).toBool())
        features.call(PUSH_CONTROLLER, "resumeBexaGlimraFlow");
}

void WorkingScreenHandOver::onStartAppAfterSync()
{
    FeatureBeans& features = state().features;
    features.setValue(QStringLiteral("syncModel.isStartSync"), false);
    LoadingManager::setIsSyncingRunning(false);
    if (features.value(SYNC_MANAGER + QStringLiteral(".isNotification")).toBool()) {
        replaceView(QStringLiteral("BrochureListView"));
        features.setValue(SYNC_MANAGER + QStringLiteral(".isNotification"), false);
        return;
    }
    const bool isUpgrading =
        features.value(UPGRADE_MODEL + QStringLiteral(".isAppUpgrading")).toBool();
    showWorkingScreen(isUpgrading);
    if (AppConstants::isRepLogout && !isUpgrading) {
        PersistenceModel::setValue(IS_REP_LOGOUT, false);
        AppConstants::isRepLogout = false;
    }
    if (isUpgrading) {
        features.setValue(UPGRADE_MODEL + QStringLiteral(".isAppUpgrading"), false);
        features.call(QStringLiteral("updateManager"), "deleteDB");
    }
    if (m_itemData->isRepItemDataLoadAndParsed() == 0) {
        features.setValue(ItemDataFollowUp::LOADED, -1);
        features.setValue(ItemDataFollowUp::FAILED, -1);
    }
}

void WorkingScreenHandOver::showWorkingScreen(bool isUpgrading)
{
    FeatureBeans& features = state().features;
    if (AppConstants::isRepLogout && isUpgrading) {
        // The representative signs in again after the upgrade; the item data may still be on
        // their way and are then not to close a set-up.
        PersistenceModel::setValue(IS_REP_LOGOUT, true);
        if (m_itemData->isRepItemDataLoadAndParsed() == 0)
            features.setValue(UPGRADE_MODEL + QStringLiteral(".isRepDataNotDoneAfterAppUpgrade"),
                              true);
        return;
    }
    if (features.value(QStringLiteral("syncModel.isZantSync")).toInt() == 1) {
        if (activeScreenName().compare(ZANT_SCREEN, Qt::CaseInsensitive) == 0)
            state().bus->raise(ZantEvents::DAILY_SYNC_FINISHED);
        else
            replaceView(QStringLiteral("ZantInAppView"));
        return;
    }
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
    const ViewNavigator* navigator = state().app ? state().app->viewNavigator() : nullptr;
    const QQuickItem* view = navigator ? navigator->activeView() : nullptr;
    return view ? view->property("screenName").toString() : QString();
}
