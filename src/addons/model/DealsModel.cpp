#include "DealsModel.h"

#include "AppConstants.h"
#include "Context.h"
#include "CounterModel.h"
#include "EventBus.h"
#include "FullRepOrderingVO.h"
#include "GlobalEvents.h"
#include "ISyncRun.h"
#include "Scheduler.h"
#include "SyncStepNames.h"

void DealsModel::wire(Context& context)
{
    m_bus = &context.bus();
    m_counter = context.get<CounterModel>();
}

void DealsModel::getDeals()
{
    calls.append(QStringLiteral("getDeals"));
    Scheduler::current().after(0, this, [this, key = answer] { m_bus->raise(key); });
}

void DealsModel::getData()
{
    calls.append(QStringLiteral("getData"));
}

void DealsModel::resetModel()
{
    newDealsCount = 0;
}

void DealsModel::showNewDeals()
{
    AppConstants::setDEALS_COUNTER(newDealsCount);
    if (m_counter)
        m_counter->setCounter();
    m_bus->raise(GlobalEvents::UPDATE_MENU_ICON);
    m_bus->raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    m_bus->raise(GlobalEvents::UPDATE_MENU_INDEX, DEALS_MENU_ROW);
}

QList<SyncStep> DealsModel::syncSteps()
{
    // A failed load goes on to the brochures.
    return {{.name = SyncStepNames::DEALS,
             .kinds = SyncStep::Full,
             .users = SyncStep::Representative,
             .when =
                 [](const ISyncRun& run) {
                     const FullRepOrderingVO* block = run.fullRepOrdering();
                     return run.fullOrdering() && block && block->allowDealsCentral == 1;
                 },
             .start =
                 [this](ISyncRun&) {
                     getDeals();
                     return true;
                 },
             .doneOn = {DealsModelEvent::GET_DEALS_SUCCESS, DealsModelEvent::GET_DEALS_FAILURE},
             .onDone =
                 [this](ISyncRun&, const Event* result) {
                     if (result->is(DealsModelEvent::GET_DEALS_SUCCESS) && newDealsCount > 0)
                         showNewDeals();
                 }}};
}
