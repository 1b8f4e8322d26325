#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class EventBus;
class GlobalViewManager;
class ICheckoutOrder;
class IOrderSubmission;
class NetworkManager;
class OrderPlacement;
class PresentationModel;

// How the review and the pricing details screens end the checkout alike: the alerts of a
// placement, the confirmation, the submission error screen and the saved orders.
class CheckoutEnding {
public:
    using Texts = std::function<QString(const QString&)>;

    // The placement's outcomes while receiver exists: alerts for offline and a refusal,
    // SHOW_ORDER_SUBMIT_ERROR and SUBMIT_ORDER_SUCCESS on the bus, the saved orders when the
    // order turned out placed.
    static void wire(OrderPlacement* placement, PresentationModel* receiver, EventBus* bus,
                     ICheckoutOrder* orders, GlobalViewManager* views, const Texts& text);
    // The screens' answers to the placement's view events.
    static void listen(OrderPlacement* placement, PresentationModel* receiver, EventBus& bus,
                       ICheckoutOrder* orders, GlobalViewManager* views, const Texts& text);
    // A placement owned by receiver, online while network says so, wired and listened to as
    // both placing screens need; the pricing refusals they share answered too.
    static OrderPlacement* start(PresentationModel* receiver, EventBus& bus,
                                 IOrderSubmission* submission, ICheckoutOrder* orders,
                                 GlobalViewManager* views, NetworkManager* network,
                                 const Texts& text);

    // An error alert with the screens' title and button; modal: only its button closes it.
    static void alert(const QString& message, const Texts& text, bool modal = false);
    // The order was processed already: a modal alert, then the saved orders.
    static void alreadyProcessed(const QVariant& data, PresentationModel* receiver,
                                 ICheckoutOrder* orders, GlobalViewManager* views,
                                 const Texts& text);
    // Marks the pending orders for reload and opens the saved orders list.
    static void showSavedOrders(ICheckoutOrder* orders, GlobalViewManager* views);
    static void push(GlobalViewManager* views, const QString& screen, const QVariant& data = {});
};
