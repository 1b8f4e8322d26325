#include "CustPendingOrderModel.h"

#include "AppConstants.h"
#include "Context.h"
#include "CounterModel.h"
#include "EventBus.h"
#include "FullRepOrderingVO.h"
#include "GlobalEvents.h"
#include "ISyncRun.h"
#include "Scheduler.h"
#include "SyncStepNames.h"

void CustPendingOrderModel::wire(Context& context)
{
    m_bus = &context.bus();
    m_counter = context.get<CounterModel>();
}

void CustPendingOrderModel::loadCustPendingOrdList()
{
    calls.append(QStringLiteral("loadCustPendingOrdList"));
    Scheduler::current().after(0, this, [this, key = answer] { m_bus->raise(key); });
}

void CustPendingOrderModel::getData()
{
    calls.append(QStringLiteral("getData"));
}

void CustPendingOrderModel::resetModel()
{
    newPendingOrders = 0;
}

// The order badge counts the customers' new orders with the representative's own changes.
void CustPendingOrderModel::updateOrderCounter()
{
    AppConstants::setORDER_COUNTER(newPendingOrders + AppConstants::REP_ORDER_COUNTER());
    if (m_counter)
        m_counter->setCounter();
    m_bus->raise(GlobalEvents::UPDATE_MENU_ICON);
    m_bus->raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
}

QList<SyncStep> CustPendingOrderModel::syncSteps()
{
    // With the customers' orders switched off the counter is updated all the same.
    return {{.name = SyncStepNames::CUST_PENDING_ORDERS,
             .kinds = SyncStep::Full,
             .users = SyncStep::Representative,
             .when = [](const ISyncRun& run) { return run.fullOrdering(); },
             .start =
                 [this](ISyncRun& run) {
                     const FullRepOrderingVO* block = run.fullRepOrdering();
                     if (block && block->disableCustomerPendingOrders != 0)
                         return false;
                     loadCustPendingOrdList();
                     return true;
                 },
             .doneOn = {CustPendingOrderModelEvent::CUST_PENDING_ORDER_LOADED,
                        CustPendingOrderModelEvent::CUST_PENDING_ORDER_NOT_FOUND},
             .onDone = [this](ISyncRun&, const Event*) { updateOrderCounter(); }}};
}
