#include "ProdTypeLimitModel.h"

#include "Context.h"
#include "EventBus.h"
#include "ISyncRun.h"
#include "Scheduler.h"
#include "SyncStepNames.h"

void ProdTypeLimitModel::wire(Context& context)
{
    m_bus = &context.bus();
}

void ProdTypeLimitModel::loadProdTypeLimit()
{
    calls.append(QStringLiteral("loadProdTypeLimit"));
    Scheduler::current().after(0, this, [this, key = answer] { m_bus->raise(key); });
}

QList<SyncStep> ProdTypeLimitModel::syncSteps()
{
    // A failed load still goes on.
    return {{.name = SyncStepNames::PROD_TYPE_LIMITS,
             .kinds = SyncStep::Full,
             .users = SyncStep::Representative,
             .when = [](const ISyncRun& run) { return run.fullOrdering(); },
             .start =
                 [this](ISyncRun&) {
                     loadProdTypeLimit();
                     return true;
                 },
             .doneOn = {ProdTypeLimitModelEvent::GET_PROD_TYPE_LIMIT_SUCCESS,
                        ProdTypeLimitModelEvent::GET_PROD_TYPE_LIMIT_FAILURE}}};
}
