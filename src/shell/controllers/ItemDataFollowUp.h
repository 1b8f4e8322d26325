#pragma once

#include "ControllerPart.h"

// Follows the representative item catalogue that the sign-in started: its answer closes the
// representative's set-up (busy overlay down, opt-in offer, dashboard refresh) or brings the
// retry alert (code A042, one at a time). The catalogue's state is the offers model's:
// isRepItemDataLoadAndParsed (-1 not asked, 0 loading, 1 loaded) and isRepItemLoadAndParseFail
// (-1 none, 0 loading, 1 failed).
class ItemDataFollowUp : public ControllerPart {
    Q_OBJECT
public:
    using ControllerPart::ControllerPart;

    void subscribe(EventBus& bus) override;

    int isRepItemDataLoadAndParsed();
    int isRepItemLoadAndParseFail();
    void showRepItemDataRetryPopup();

private:
    void onItemDataSuccess();
    void onItemDataFailure();
    // A signed-out representative's catalogue only matters to the brochure reload after it.
    void finishSignedOut();
    void storeFailFlag(int value);
    void retry();
};
