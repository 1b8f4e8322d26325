#pragma once

#include "ControllerPart.h"

class Event;

// Requests of many features that the controller carries out for them: the wishlist screen of
// the user's kind, a new wishlist line (with the representative's chosen customer as default),
// a mail to send, and the order type chosen last.
class RoutedFeatureEvents : public ControllerPart {
    Q_OBJECT
public:
    using ControllerPart::ControllerPart;

    void subscribe(EventBus& bus) override;

private:
    void onShowWishlist();
    void showMissingGlimraProducts();
    void onAddWishlistItem(const Event& event);
    void onSendEmail(const Event& event);
    void onUpdateOrderTypeIndex(const Event& event);
};
