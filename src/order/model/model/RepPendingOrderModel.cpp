#include "RepPendingOrderModel.h"

#include "Context.h"
#include "EventBus.h"
#include "ISyncRun.h"
#include "Scheduler.h"
#include "SyncStepNames.h"

void RepPendingOrderModel::wire(Context& context)
{
    m_bus = &context.bus();
}

void RepPendingOrderModel::loadRepPendingOrdList()
{
    calls.append(QStringLiteral("loadRepPendingOrdList"));
    Scheduler::current().after(0, this, [this, key = answer] { m_bus->raise(key); });
}

void RepPendingOrderModel::updateCloseOrdStsToNew()
{
    calls.append(QStringLiteral("updateCloseOrdStsToNew"));
    Scheduler::current().after(0, this, [this, key = reopenAnswer, data = reopenAnswerData] {
        m_bus->raise(key, data.isEmpty() ? QVariant() : QVariant(data));
    });
}

void RepPendingOrderModel::getData()
{
    calls.append(QStringLiteral("getData"));
}

void RepPendingOrderModel::resetModel()
{
    calls.append(QStringLiteral("resetModel"));
}

QList<SyncStep> RepPendingOrderModel::syncSteps()
{
    return {{.name = SyncStepNames::REP_PENDING_ORDERS,
             .kinds = SyncStep::Full,
             .users = SyncStep::Representative,
             .when = [](const ISyncRun& run) { return run.fullOrdering(); },
             .start =
                 [this](ISyncRun&) {
                     loadRepPendingOrdList();
                     return true;
                 },
             .doneOn = {RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED,
                        RepPendingOrderModelEvent::REP_PENDING_ORDER_NOT_FOUND},
             // Kept as the sync always counted it: found orders make one report more.
             .onDone =
                 [](ISyncRun& run, const Event* result) {
                     if (result && result->is(RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED))
                         run.report();
                 }}};
}
