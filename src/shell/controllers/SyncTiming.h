#pragma once

#include "ControllerPart.h"

// When syncs start: the check once per start when the first screens become active, the check
// after coming back to the app, and the syncs the lock and outage paths ask for.
class SyncTiming : public ControllerPart {
    Q_OBJECT
public:
    using ControllerPart::ControllerPart;

    void subscribe(EventBus& bus) override;

    // Starts a sync (with the service URL list refreshed first when refreshServiceUrl is 1).
    void doSync(int refreshServiceUrl = 0);
    // Starts a sync when one is due; true when it did.
    bool syncIfDue();
    // After coming back: a due sync, or else the brochure downloads go on and the wishlist is
    // checked again.
    void checkAfterActivation();
    void resumeDownloads();

private:
    void onStartSync();
};
