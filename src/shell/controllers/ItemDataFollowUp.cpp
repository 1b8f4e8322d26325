#include "ItemDataFollowUp.h"

#include "AlertManager.h"
#include "AppConfigModel.h"
#include "AppConstants.h"
#include "AppEvent.h"
#include "ControllerState.h"
#include "EventBus.h"
#include "LoadingManager.h"
#include "OffersModelEvent.h"
#include "OrderDashboardEvents.h"
#include "PersistenceModel.h"

namespace {
const QString STORED_FAIL = QStringLiteral("isRepItemLoadAndParseFail");
const QString UPGRADE_NOT_DONE = QStringLiteral("appUpgradeModel.isRepDataNotDoneAfterAppUpgrade");
} // namespace

void ItemDataFollowUp::subscribe(EventBus& bus)
{
    bus.on(OffersModelEvent::GET_ITEM_DATA_SUCCESS, this, &ItemDataFollowUp::onItemDataSuccess);
    bus.on(OffersModelEvent::GET_ITEM_DATA_FAILURE, this, &ItemDataFollowUp::onItemDataFailure);
}

int ItemDataFollowUp::isRepItemDataLoadAndParsed()
{
    return state().features.value(LOADED, -1).toInt();
}

int ItemDataFollowUp::isRepItemLoadAndParseFail()
{
    return state().features.value(FAILED, -1).toInt();
}

void ItemDataFollowUp::onItemDataSuccess()
{
    if (state().isSyncing())
        return;
    FeatureBeans& features = state().features;
    if (features.value(UPGRADE_NOT_DONE).toBool()) {
        features.setValue(UPGRADE_NOT_DONE, false);
        return;
    }
    if (AppConstants::isRepLogout) {
        finishSignedOut();
        return;
    }
    features.setValue(LOADED, 1);
    if (state().config->userVO().isSetupDone == 1) {
        LoadingManager::hideBusyLoader();
        state().bus->raise(AppEvent::OPTIN_APP);
    }
    storeFailFlag(-1);
    state().bus->raise(OrderDashboardEvents::UPDATE_DASHBOARD_INFO);
}

void ItemDataFollowUp::onItemDataFailure()
{
    if (state().isSyncing())
        return;
    if (AppConstants::isRepLogout) {
        finishSignedOut();
        return;
    }
    storeFailFlag(1);
    if (state().config->userVO().isSetupDone == 1)
        showRepItemDataRetryPopup();
}

void ItemDataFollowUp::finishSignedOut()
{
    state().features.setValue(LOADED, -1);
    state().features.setValue(FAILED, -1);
    state().features.call(QStringLiteral("syncManager"), "loadBrochure");
}

void ItemDataFollowUp::storeFailFlag(int value)
{
    state().features.setValue(FAILED, value);
    PersistenceModel::setValue(STORED_FAIL, value);
}

void ItemDataFollowUp::showRepItemDataRetryPopup()
{
    LoadingManager::hideBusyLoader();
    FeatureBeans& features = state().features;
    if (features.value(RETRY_OPEN).toBool())
        return;
    features.setValue(RETRY_OPEN, true);
    AlertManager::showAlert(state().text(QStringLiteral("error_unexpected")) +
                                QStringLiteral(" {A042}"),
                            state().text(QStringLiteral("global_title_error")),
                            state().text(QStringLiteral("global_button_retry")),
                            AlertListener(this, [this] { retry(); }), false, {}, false,
                            AlertManager::DEFAULT_AUX_BUTTON_LABEL, {}, true);
}

void ItemDataFollowUp::retry()
{
    state().features.setValue(RETRY_OPEN, false);
    LoadingManager::showBusyLoader();
    state().features.call(OFFERS_MODEL, "getItemData");
}
