/*
 * Runs one order submission as a small state machine driven by bus events. place() either submits
 * or, after an unknown outcome, first reloads the pending orders; the handlers then move the stage
 * on and emit the result. Each handler tests the stage first, because the same events can be
 * caused by other screens and calls. The ids and the order captured just before sending are what
 * later decides about a resend and what the confirmation falls back on.
 */
#include "OrderPlacement.h"

#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "order/model/events/RepPendingOrderModelEvent.h"
#include "order/model/model/ICheckoutOrder.h"
#include "order/model/model/IOrderSubmission.h"

#include <algorithm>

OrderPlacement::OrderPlacement(EventBus& bus, IOrderSubmission* orders, ICheckoutOrder* checkout,
                               Online online, QObject* parent)
    : QObject(parent)
    , m_orders(orders)
    , m_checkout(checkout)
    , m_online(std::move(online))
{
    using E = RepPendingOrderModelEvent;
    bus.on(E::SUBMIT_REP_ORDER_SUCCESS, this, &OrderPlacement::onSubmitted);
    bus.on(E::SUBMIT_REP_ORDER_FAILED, this,
           [this](const Event& event) { onRefused(event, false); });
    bus.on(E::SHOW_ORDER_FAILED_ERROR, this,
           [this](const Event& event) { onRefused(event, true); });
    bus.on(E::REP_PENDING_ORDER_LOADED, this, &OrderPlacement::onListAnswer);
    bus.on(E::REP_PENDING_ORDER_NOT_FOUND, this, &OrderPlacement::onListAnswer);
    bus.on(AppErrorEvent::NETWORK_FAILURE, this, &OrderPlacement::onFailure);
    bus.on(AppErrorEvent::ON_RESULT_ERROR, this, &OrderPlacement::onFailure);
    bus.on(AppErrorEvent::DATA_NOT_FOUND, this, &OrderPlacement::onFailure);
    // A renewal of the sign-in that failed drops the submission waiting for it.
    bus.on(AppDataEvent::LOGIN_FAILURE, this, &OrderPlacement::onFailure);
}

void OrderPlacement::setStage(Stage stage)
{
    // Setting the same stage again stays silent, so stageChanged means a real change.
    if (m_stage == stage)
        return;
    m_stage = stage;
    emit stageChanged();
}

void OrderPlacement::place()
{
    if (!m_orders || !canPlace())
        return;
    // Sending straight away could place the same order twice; onListAnswer decides once the list
    // is back.
    if (m_stage == Stage::Unknown) {
        setStage(Stage::Checking);
        LoadingManager::showBusyLoader();
        m_orders->setDataLoaded(false);
        m_orders->loadRepPendingOrdList();
        return;
    }
    submit();
}

void OrderPlacement::submit()
{
    if (m_online && !m_online()) {
        setStage(Stage::Idle);
        emit offline();
        return;
    }
    // Both are taken before the order goes out: the ids for the comparison in onListAnswer, the
    // order as the fallback in onSubmitted.
    m_sentIds = m_orders->submittedOrderIds();
    m_sending = m_checkout ? m_checkout->selectedRepPendingOrderVO() : std::nullopt;
    setStage(Stage::Submitting);
    LoadingManager::showBusyLoader();
    m_orders->doPlaceOrder();
}

// The selected order is captured now: a refused reload clears it in the model.
void OrderPlacement::onSubmitted()
{
    if (m_stage != Stage::Submitting)
        return;
    const std::optional<RepPendingOrderVO> selected =
        m_checkout ? m_checkout->selectedRepPendingOrderVO() : std::nullopt;
    // The model's current selection wins; the copy from submit() serves when the model holds none
    // any more.
    m_placed = selected ? selected : m_sending;
    setStage(Stage::Reloading);
    m_orders->setDataLoaded(false);
    m_orders->loadRepPendingOrdList();
}

void OrderPlacement::onRefused(const Event& event, bool outOfStockLines)
{
    if (m_stage != Stage::Submitting)
        return;
    LoadingManager::hideBusyLoader();
    // A refusal is a known outcome, so the stage returns to Idle and the next place() sends
    // without checking the list. It is set before the signal, so a listener already finds
    // canPlace() true.
    setStage(Stage::Idle);
    if (outOfStockLines)
        emit outOfStock(event.dataMap());
    else
        emit refused(event.dataMap());
}

void OrderPlacement::onListAnswer()
{
    if (m_stage == Stage::Reloading) {
        finish();
        return;
    }
    if (m_stage != Stage::Checking)
        return;
    const QList<double> pending = m_orders->pendingOrderIds();
    // With 11 and 12 sent, a list of 11, 12 and 30 leads to a resend, while a list with only 11
    // counts as placed. The test for an empty list is needed because all_of is true for no
    // elements.
    const bool stillPending =
        !m_sentIds.isEmpty() && std::all_of(m_sentIds.cbegin(), m_sentIds.cend(),
                                            [&pending](double id) { return pending.contains(id); });
    if (stillPending) {
        submit();
        return;
    }
    LoadingManager::hideBusyLoader();
    setStage(Stage::Placed);
    emit noLongerPending();
}

// A transport failure, an unreadable answer or a failed renewal of the sign-in: the
// application's handling alerts and hides the overlay. Once the submission has no answer to
// come its outcome is unknown (a failure of another call leaves it out); the placed order's
// reload is over.
void OrderPlacement::onFailure()
{
    switch (m_stage) {
    case Stage::Submitting:
        // While the submission is still out, the failure belongs to another call and the stage
        // stays Submitting.
        if (!m_orders->submissionOut())
            setStage(Stage::Unknown);
        return;
    case Stage::Reloading:
        finish();
        return;
    case Stage::Checking:
        setStage(Stage::Unknown);
        return;
    default:
        return;
    }
}

void OrderPlacement::finish()
{
    LoadingManager::hideBusyLoader();
    // The stage is Placed before the signal goes out, so a listener can no longer start another
    // submission.
    setStage(Stage::Placed);
    if (m_placed)
        emit placed(*m_placed);
}
