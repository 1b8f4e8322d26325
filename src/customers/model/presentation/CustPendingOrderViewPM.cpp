/*
 * Runs two loads and reports them over the event bus: the pending orders held by m_model, and
 * those held by m_repOrders together with a total for each. The first load ends in one loaded or
 * not-found event, and both raise SHOW_CUST_PENDIGN_ORDERS. The second continues into a run that
 * asks for one total at a time, where an answer or a failure moves repOrderCallCounter on and
 * triggers the next request. m_awaitingRepOrders, m_inRun and m_awaitedOrdId decide which bus
 * events belong to this model's own work, since other callers raise the same events. The busy
 * overlay stays up from the request until the load or the run ends.
 */
#include "CustPendingOrderViewPM.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/records/JsConv.h"
#include "customers/events/CustPendingOrderModelEvent.h"
#include "customers/model/CustPendingOrderModel.h"
#include "order/model/events/RepPendingOrderModelEvent.h"
#include "order/model/model/IOrderTotalModel.h"
#include "order/model/model/IRepPendingOrderTotals.h"
#include "shell/events/ViewEvent.h"
#include "shell/model/CounterModel.h"

namespace {
constexpr int REPRESENTATIVE = 1;
} // namespace

void CustPendingOrderViewPM::wire(Context& context)
{
    m_model = context.get<CustPendingOrderModel>();
    m_repOrders = context.get<IRepPendingOrderTotals>();
    m_orderTotalModal = context.get<IOrderTotalModel>();
    m_counterModel = context.get<CounterModel>();
    m_network = context.get<NetworkManager>();
    m_language = context.get<LanguageModel>();
    m_appConfig = context.get<AppConfigModel>();
    // Emitted last, so a slot that runs at once finds the pointers above already assigned.
    emit wired();
}

void CustPendingOrderViewPM::subscribe(EventBus& bus)
{
    bus.on(CustPendingOrderModelEvent::CUST_PENDING_ORDER_LOADED, this,
           &CustPendingOrderViewPM::onCustPendingOrderLoaded);
    bus.on(CustPendingOrderModelEvent::CUST_PENDING_ORDER_NOT_FOUND, this,
           &CustPendingOrderViewPM::onCustPendingOrderNotFound);
    bus.on(RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED, this,
           &CustPendingOrderViewPM::onRepPendingOrderLoaded);
    bus.on(RepPendingOrderModelEvent::REP_PENDING_ORDER_NOT_FOUND, this,
           &CustPendingOrderViewPM::onRepPendingOrderNotFound);
    bus.on(RepPendingOrderModelEvent::REP_ORDER_TOTAL_LOADED, this,
           &CustPendingOrderViewPM::onRepPendingOrderTotalLoaded);
    bus.on(RepPendingOrderModelEvent::REP_ORDER_TOTAL_NOT_FOUND, this,
           &CustPendingOrderViewPM::onRepPendingOrderTotalFailed);
}

QObject* CustPendingOrderViewPM::custPendingOrderModelObject() const
{
    return m_model;
}

QObject* CustPendingOrderViewPM::appConfigModelObject() const
{
    return m_appConfig;
}

QString CustPendingOrderViewPM::text(const QString& key) const
{
    // Without a language model the key itself is shown in place of the text.
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

bool CustPendingOrderViewPM::refusedOffline()
{
    // A missing network manager counts as offline. The caller must stop when this method returns
    // true, because the user has already been alerted.
    if (m_network && m_network->hasNetworkConnection())
        return false;
    LoadingManager::hideBusyLoader();
    AlertManager::showAlert(text(QStringLiteral("orders_no_connection_subtext")),
                            text(QStringLiteral("global_title_error")),
                            AlertManager::DEFAULT_BUTTON_LABEL);
    return true;
}

void CustPendingOrderViewPM::loadPendingOrderList()
{
    // The connection check comes first, so the offline alert appears even when m_model is null.
    // Both exits precede showBusyLoader, so no overlay is left waiting for an answer that never
    // comes.
    if (refusedOffline() || !m_model)
        return;
    LoadingManager::showBusyLoader();
    m_model->loadCustPendingOrdList();
}

void CustPendingOrderViewPM::loadRepPendingOrderList()
{
    if (refusedOffline() || !m_repOrders)
        return;
    LoadingManager::showBusyLoader();
    m_repOrders->setDataLoaded(false);
    // Set before the request goes out, so an answer raised during the call itself would still be
    // taken as this model's own.
    m_awaitingRepOrders = true;
    m_repOrders->loadRepPendingOrdList();
}

void CustPendingOrderViewPM::onCustPendingOrderLoaded()
{
    const int newOrders = m_model ? m_model->newPendingOrders : 0;
    // The stored counter is the sum of both kinds of order: 3 new orders here and a
    // REP_ORDER_COUNTER of 2 give 5.
    AppConstants::setORDER_COUNTER(newOrders + AppConstants::REP_ORDER_COUNTER());
    if (m_counterModel)
        m_counterModel->setCounter();
    LoadingManager::hideBusyLoader();
    bus()->raise(ViewEvent::SHOW_CUST_PENDIGN_ORDERS);
}

void CustPendingOrderViewPM::onCustPendingOrderNotFound(const Event& event)
{
    LoadingManager::hideBusyLoader();
    bus()->raise(ViewEvent::SHOW_CUST_PENDIGN_ORDERS);
    // An event without data ends here with no alert; the view event has been raised by then in
    // either case.
    if (!event.data().isValid())
        return;
    const QVariantMap error = event.dataMap();
    const QString code = error.value(QStringLiteral("code")).toString();
    const QString message = error.value(QStringLiteral("message")).toString();
    const QString shown =
        m_language ? m_language->getErrorMsgByCode(code, message, REPRESENTATIVE) : message;
    AlertManager::showAlert(shown, text(QStringLiteral("global_title_error")),
                            text(QStringLiteral("global_button_ok")));
}

// Only the load this model asked for starts a run: another's (a sync's) would hide the busy
// overlay of a load still under way and send a second round of totals beside the first.
void CustPendingOrderViewPM::onRepPendingOrderLoaded()
{
    if (!m_awaitingRepOrders)
        return;
    m_awaitingRepOrders = false;
    repOrderCallCounter = 0;
    m_inRun = true;
    requestNextTotal();
}

void CustPendingOrderViewPM::onRepPendingOrderNotFound()
{
    if (!m_awaitingRepOrders)
        return;
    m_awaitingRepOrders = false;
    LoadingManager::hideBusyLoader();
}

// A total of another order (a sync's) is not this run's answer.
void CustPendingOrderViewPM::onRepPendingOrderTotalLoaded(const Event& event)
{
    const QVariantMap order = event.dataMap().value(QStringLiteral("order")).toMap();
    if (!m_inRun || !isAwaited(order.value(QStringLiteral("orderId"))))
        return;
    // The total goes to the entry at the current index, so the counter may only advance after this
    // call.
    if (m_repOrders)
        m_repOrders->updateRepPendingOrder(event.dataMap(), repOrderCallCounter);
    ++repOrderCallCounter;
    requestNextTotal();
}

// Another caller's failed total does not skip the awaited order.
void CustPendingOrderViewPM::onRepPendingOrderTotalFailed(const Event& event)
{
    if (!m_inRun || !isAwaited(event.dataMap().value(QStringLiteral("orderId"))))
        return;
    // A failed total leaves its entry as it was and the run goes on with the next order.
    ++repOrderCallCounter;
    requestNextTotal();
}

// An answer that names no order is taken for the awaited one.
bool CustPendingOrderViewPM::isAwaited(const QVariant& ordId) const
{
    return !ordId.isValid() || JsConv::toNumber(ordId.toString()) == m_awaitedOrdId;
}

void CustPendingOrderViewPM::requestNextTotal()
{
    // The count is read again at each step, so a list that shrinks during the run ends it early.
    // With 2 orders, the counter asks for entries 0 and 1, and at 2 the order is empty and the run
    // ends. A null m_repOrders gives a count of 0, which keeps the lookup below from being
    // reached.
    totalRepOrders = m_repOrders ? m_repOrders->repPendingOrderCount() : 0;
    const std::optional<RepPendingOrderVO> order =
        repOrderCallCounter < totalRepOrders ? m_repOrders->repPendingOrderAt(repOrderCallCounter)
                                             : std::nullopt;
    if (!order || !m_orderTotalModal) {
        endRun();
        return;
    }
    // Recorded before the request, because isAwaited compares the answer's order id with it.
    m_awaitedOrdId = order->ordId;
    m_orderTotalModal->loadOrderTotal(*order);
}

void CustPendingOrderViewPM::endRun()
{
    m_inRun = false;
    repOrderCallCounter = 0;
    LoadingManager::hideBusyLoader();
}
