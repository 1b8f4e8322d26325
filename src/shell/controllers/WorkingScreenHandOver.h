#pragma once

#include "ControllerPart.h"

class ItemDataFollowUp;

// From start-up to the working screen: the brochure list's first load marks the app as
// started, which releases a push message or a sibling-app hand-off that arrived during
// start-up; the end of a sync replaces the current screen with the working screen of the
// user's kind.
class WorkingScreenHandOver : public ControllerPart {
    Q_OBJECT
public:
    using ControllerPart::ControllerPart;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

private:
    void onBrochureLoadComplete();
    void onAppStarted();
    void onStartAppAfterSync();
    void showWorkingScreen(bool isUpgrading);
    void syncWishlist();
    void replaceView(const QString& viewClass);
    QString activeScreenName() const;

    ItemDataFollowUp* m_itemData = nullptr;
};
