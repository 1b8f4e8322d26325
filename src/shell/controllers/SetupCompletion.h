#pragma once

#include "ControllerPart.h"

class Event;
class GlimraHandOff;
class ItemDataFollowUp;
class PushRegistration;

// The end of a user's set-up: a representative after the sign-in and PIN screens, a customer
// without a representative after the brochure list, a customer who chose a representative.
// Each marks and saves the user record, writes the sibling app's hand-off record, refreshes the
// menu as its kind needs and adds the screen-lock listeners; a representative also registers
// for push messages and waits for the item catalogue when it is still loading.
class SetupCompletion : public ControllerPart {
    Q_OBJECT
public:
    using ControllerPart::ControllerPart;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

private:
    void onRepSetupComplete(const Event& event);
    void completeRepSetup(const QVariantMap& data);
    void followItemData();
    void onCustomerSetupComplete();
    void onFindARepSetupComplete();
    void onLaunchCustomerBrochure();
    void stampLastRefresh();
    void addLockListeners();

    GlimraHandOff* m_glimra = nullptr;
    PushRegistration* m_push = nullptr;
    ItemDataFollowUp* m_itemData = nullptr;
};
