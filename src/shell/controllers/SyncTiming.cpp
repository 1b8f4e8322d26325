/*
 * Decides when a sync starts and what happens instead when none is due. The start check and the
 * check after activation both go through syncIfDue, which asks the configuration and hands over to
 * the sync manager.
 */
#include "SyncTiming.h"

#include "brochure/catalogue/model/IBrochureModel.h"
#include "configuration/model/AppConfigModel.h"
#include "ControllerState.h"
#include "core/events/EventBus.h"
#include "launch/model/ISyncManager.h"
#include "launch/model/ISyncModel.h"
#include "shell/events/AppEvent.h"
#include "shell/events/WishlistEvent.h"

void SyncTiming::subscribe(EventBus& bus)
{
    bus.on(AppEvent::START_SYNC, this, &SyncTiming::onStartSync);
}

void SyncTiming::doSync(int refreshServiceUrl)
{
    if (ISyncManager* sync = state().feature<ISyncManager>())
        sync->startSync(refreshServiceUrl);
}

bool SyncTiming::syncIfDue()
{
    if (!state().config->checkSync())
        return false;
    doSync();
    return true;
}

void SyncTiming::checkAfterActivation()
{
    // A due sync ends the check here, so the downloads are not resumed and the wishlist is not
    // validated.
    if (syncIfDue())
        return;
    resumeDownloads();
    state().bus->raise(WishlistEvent::VALIDATE_WISHLIST);
}

void SyncTiming::resumeDownloads()
{
    if (IBrochureModel* brochures = state().feature<IBrochureModel>())
        brochures->resumeBrochuresDownloading();
}

// Asked each time a screen becomes active while the start flag is up: the check runs once per
// start unless a sync begins.
void SyncTiming::onStartSync()
{
    ISyncModel* syncModel = state().feature<ISyncModel>();
    // syncIfDue stands first so that the check runs even without a sync model.
    if (!syncIfDue() && syncModel)
        syncModel->setIsStartSync(false);
    if (state().addLockListeners)
        state().addLockListeners();
}
