/*
 * Turns the outcomes of an order placement into alerts, bus events and pushed screens. Success,
 * stock errors and orders already processed take two hops: a signal or pricing event raises a view
 * event on the bus, and a second handler answers that with a screen or an alert. The offline,
 * refused and no-longer-pending outcomes skip the bus and act directly. Both halves are needed
 * together, which is why start sets up wire and listen on the same placement, receiver and bus.
 */
#include "CheckoutEnding.h"

#include "core/context/PresentationModel.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "order/model/events/PricingDetailsEvent.h"
#include "order/model/model/ICheckoutOrder.h"
#include "OrderPlacement.h"
#include "shell/consts/ViewConstants.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QPointer>

// receiver is the context object of these connections, so Qt drops them when it is destroyed. bus,
// orders and views are captured as plain pointers and must stay valid for as long as the placement
// can still emit.
void CheckoutEnding::wire(OrderPlacement* placement, PresentationModel* receiver, EventBus* bus,
                          ICheckoutOrder* orders, GlobalViewManager* views, const Texts& text)
{
    QObject::connect(placement, &OrderPlacement::offline, receiver,
                     [text] { alert(text(QStringLiteral("orders_no_connection_subtext")), text); });
    QObject::connect(placement, &OrderPlacement::refused, receiver,
                     [text](const QVariantMap& data) {
                         alert(data.value(QStringLiteral("message")).toString(), text);
                     });
    QObject::connect(
        placement, &OrderPlacement::outOfStock, receiver,
        [bus](const QVariantMap& data) { bus->raise(ViewEvent::SHOW_ORDER_SUBMIT_ERROR, data); });
    QObject::connect(placement, &OrderPlacement::placed, receiver,
                     [bus] { bus->raise(ViewEvent::SUBMIT_ORDER_SUCCESS); });
    QObject::connect(placement, &OrderPlacement::noLongerPending, receiver,
                     [orders, views] { showSavedOrders(orders, views); });
}

void CheckoutEnding::listen(OrderPlacement* placement, PresentationModel* receiver, EventBus& bus,
                            ICheckoutOrder* orders, GlobalViewManager* views, const Texts& text)
{
    // If the placement is deleted before the success event arrives, the QPointer reads as null and
    // no confirmation is pushed.
    QPointer<OrderPlacement> held(placement);
    // The event carries no data, so the order is fetched from the placement and copied into the
    // variant handed to the screen.
    bus.on(ViewEvent::SUBMIT_ORDER_SUCCESS, receiver, [held, views] {
        if (held && held->placedOrder())
            push(views, QStringLiteral("OrderConfirmationView"),
                 QVariant::fromValue(*held->placedOrder()));
    });
    bus.on(ViewEvent::SHOW_ORDER_SUBMIT_ERROR, receiver, [views](const Event& event) {
        push(views, QStringLiteral("OrderSubmissionErrorView"), event.data());
    });
    bus.on(ViewEvent::SHOW_MY_ORDER_VIEW, receiver,
           [receiver, orders, views, text](const Event& event) {
               alreadyProcessed(event.data(), receiver, orders, views, text);
           });
}

void CheckoutEnding::alert(const QString& message, const Texts& text, bool modal)
{
    // modal is passed twice, negated as the fifth argument and as it is in the last one; the two
    // must stay opposite.
    AlertManager::showAlert(message, text(QStringLiteral("global_title_error")),
                            text(QStringLiteral("global_button_ok")), {}, !modal, {}, false,
                            AlertManager::DEFAULT_AUX_BUTTON_LABEL, {}, modal);
}

void CheckoutEnding::alreadyProcessed(const QVariant& data, PresentationModel* receiver,
                                      ICheckoutOrder* orders, GlobalViewManager* views,
                                      const Texts& text)
{
    // The callback runs later, when the alert is answered, and the screen may be gone by then. A
    // deleted receiver and one that reports itself destroyed both end without navigation.
    QPointer<PresentationModel> alive(receiver);
    AlertManager::showAlert(
        data.toMap().value(QStringLiteral("errorMsg")).toString(),
        text(QStringLiteral("global_title_error")), text(QStringLiteral("global_button_ok")),
        [alive, orders, views] {
            if (alive && !alive->isDestroyed())
                showSavedOrders(orders, views);
        },
        false, {}, false, AlertManager::DEFAULT_AUX_BUTTON_LABEL, {}, true);
}

void CheckoutEnding::showSavedOrders(ICheckoutOrder* orders, GlobalViewManager* views)
{
    // Without orders the list still opens, only with nothing marked for reload. The mark comes
    // before the push, so it is already set when the screen is created.
    if (orders)
        orders->setDirty(true);
    push(views, QStringLiteral("MyOrdersView"),
         QVariantMap{{QStringLiteral("openFrom"), ViewConstants::CUSTOMER_PENDING_ORDER_VIEW}});
}

void CheckoutEnding::push(GlobalViewManager* views, const QString& screen, const QVariant& data)
{
    // Without a view manager or a navigator the push is dropped, so callers pass views on
    // unchecked.
    if (ViewNavigator* stack = views ? views->viewNavigator() : nullptr)
        stack->pushView(screen, data);
}

OrderPlacement* CheckoutEnding::start(PresentationModel* receiver, EventBus& bus,
                                      IOrderSubmission* submission, ICheckoutOrder* orders,
                                      GlobalViewManager* views, NetworkManager* network,
                                      const Texts& text)
{
    // The connection is queried each time the placement calls this function, not once at
    // construction; a null network counts as offline.
    auto* placement = new OrderPlacement(
        bus, submission, orders, [network] { return network && network->hasNetworkConnection(); },
        receiver);
    wire(placement, receiver, &bus, orders, views, text);
    listen(placement, receiver, bus, orders, views, text);
    EventBus* events = &bus;
    bus.on(PricingDetailsEvent::PRICING_DETAILS_NOT_FOUND, receiver, [events] {
        // The loader is hidden before the event is raised, so it is already down when a handler
        // opens something on top.
        LoadingManager::hideBusyLoader();
        events->raise(ViewEvent::SHOW_PRICE_NOT_FOUND);
    });
    bus.on(PricingDetailsEvent::ORDER_ALREADY_PROCESSED, receiver, [events](const Event& event) {
        LoadingManager::hideBusyLoader();
        events->raise(ViewEvent::SHOW_MY_ORDER_VIEW, event.data());
    });
    return placement;
}
