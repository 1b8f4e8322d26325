/*
 * Turns the outcome events of the item data request into state changes and user-facing steps. Both
 * handlers ignore an outcome that arrives during a sync, and both send a signed-out
 * representative's outcome to finishSignedOut, which clears the catalogue flags and loads the
 * brochure. Otherwise the outcome is recorded in the offers model and the key/value store, and a
 * failure after set-up leads to the alert, whose button runs retry and asks for the data again.
 * The offers model is looked up at each use and may be absent.
 */
#include "ItemDataFollowUp.h"

#include "configuration/model/AppConfigModel.h"
#include "ControllerState.h"
#include "core/constants/AppConstants.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/model/PersistenceModel.h"
#include "launch/model/IAppUpgradeModel.h"
#include "launch/model/ISyncManager.h"
#include "offers/model/IOffersModel.h"
#include "shell/events/AppEvent.h"
#include "shell/events/OffersModelEvent.h"
#include "shell/events/OrderDashboardEvents.h"

namespace {
// Key of the stored copy of the fail flag. LocalDataReset::resetAppInitValues writes -1 under the
// same key, so the two spellings must stay equal.
const QString STORED_FAIL = QStringLiteral("isRepItemLoadAndParseFail");
} // namespace

void ItemDataFollowUp::subscribe(EventBus& bus)
{
    bus.on(OffersModelEvent::GET_ITEM_DATA_SUCCESS, this, &ItemDataFollowUp::onItemDataSuccess);
    bus.on(OffersModelEvent::GET_ITEM_DATA_FAILURE, this, &ItemDataFollowUp::onItemDataFailure);
}

int ItemDataFollowUp::isRepItemDataLoadAndParsed()
{
    const IOffersModel* offers = state().feature<IOffersModel>();
    // Without an offers model the answer is -1, the same as for a catalogue not asked for.
    return offers ? offers->itemDataLoaded() : -1;
}

int ItemDataFollowUp::isRepItemLoadAndParseFail()
{
    const IOffersModel* offers = state().feature<IOffersModel>();
    return offers ? offers->itemLoadFailed() : -1;
}

void ItemDataFollowUp::onItemDataSuccess()
{
    if (state().isSyncing())
        return;
    IAppUpgradeModel* upgrade = state().feature<IAppUpgradeModel>();
    // This mark uses up one success: it is cleared and nothing else happens, so the loaded flag,
    // overlay and dashboard stay as they are until the next success.
    if (upgrade && upgrade->isRepDataNotDoneAfterAppUpgrade()) {
        upgrade->setIsRepDataNotDoneAfterAppUpgrade(false);
        return;
    }
    if (AppConstants::isRepLogout) {
        finishSignedOut();
        return;
    }
    if (IOffersModel* offers = state().feature<IOffersModel>())
        offers->setItemDataLoaded(1);
    // Set-up decides only about the overlay and the opt-in event; the flags and the dashboard
    // update are handled either way.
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
    // The failure is recorded even before set-up is done, when no alert is shown.
    storeFailFlag(1);
    if (state().config->userVO().isSetupDone == 1)
        showRepItemDataRetryPopup();
}

void ItemDataFollowUp::finishSignedOut()
{
    if (IOffersModel* offers = state().feature<IOffersModel>()) {
        offers->setItemDataLoaded(-1);
        offers->setItemLoadFailed(-1);
    }
    if (ISyncManager* sync = state().feature<ISyncManager>())
        sync->loadBrochure();
}

void ItemDataFollowUp::storeFailFlag(int value)
{
    if (IOffersModel* offers = state().feature<IOffersModel>())
        offers->setItemLoadFailed(value);
    // Written even without an offers model, so the stored flag does not depend on that feature
    // being present.
    PersistenceModel::setValue(STORED_FAIL, value);
}

void ItemDataFollowUp::showRepItemDataRetryPopup()
{
    // Comes before the check for an open alert, so the overlay goes down even when a second
    // failure adds no alert.
    LoadingManager::hideBusyLoader();
    IOffersModel* offers = state().feature<IOffersModel>();
    if (offers && offers->isRepItemRetryPopupOpened())
        return;
    if (offers)
        offers->setRepItemRetryPopupOpened(true);
    AlertManager::showAlert(state().text(QStringLiteral("error_unexpected")) +
                                QStringLiteral(" {A042}"),
                            state().text(QStringLiteral("global_title_error")),
                            state().text(QStringLiteral("global_button_retry")),
                            AlertListener(this, [this] { retry(); }), false, {}, false,
                            AlertManager::DEFAULT_AUX_BUTTON_LABEL, {}, true);
}

void ItemDataFollowUp::retry()
{
    IOffersModel* offers = state().feature<IOffersModel>();
    // Cleared before the new request, otherwise another failure would find the mark still set and
    // show no alert.
    if (offers)
        offers->setRepItemRetryPopupOpened(false);
    LoadingManager::showBusyLoader();
    if (offers)
        offers->getItemData();
}
