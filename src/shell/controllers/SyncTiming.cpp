#include "SyncTiming.h"

#include "AppConfigModel.h"
#include "AppEvent.h"
#include "ControllerState.h"
#include "EventBus.h"
#include "WishlistEvent.h"

namespace {
const QString SYNC_MANAGER = QStringLiteral("syncManager");
} // namespace

void SyncTiming::subscribe(EventBus& bus)
{
    bus.on(AppEvent::START_SYNC, this, &SyncTiming::onStartSync);
}

void SyncTiming::doSync(int refreshServiceUrl)
{
    if (refreshServiceUrl == 0)
        state().features.call(SYNC_MANAGER, "startSync");
    else
        state().features.call(SYNC_MANAGER, "startSync", {refreshServiceUrl});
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
    if (syncIfDue())
        return;
    resumeDownloads();
    state().bus->raise(WishlistEvent::VALIDATE_WISHLIST);
}

void SyncTiming::resumeDownloads()
{
    state().features.call(QStringLiteral("brochureModel"), "resumeBrochuresDownloading");
}

// Asked each time a screen becomes active while the start flag is up: the check runs once per
// start unless a sync begins.
void SyncTiming::onStartSync()
{
    if (!syncIfDue())
        state().features.setValue(QStringLiteral("syncModel.isStartSync"), false);
    if (state().addLockListeners)
        state().addLockListeners();
}
