#include "FindRepModel.h"

#include "Context.h"
#include "EventBus.h"
#include "ISyncRun.h"
#include "Scheduler.h"
#include "SyncStepNames.h"
#include "UserVO.h"
#include "Utils.h"

void FindRepModel::wire(Context& context)
{
    m_bus = &context.bus();
}

void FindRepModel::findSocialProfileByAccountNo(const QString& acctNr)
{
    calls.append(QStringLiteral("findSocialProfileByAccountNo(%1)").arg(acctNr));
    Scheduler::current().after(0, this, [this, key = answer] { m_bus->raise(key); });
}

QList<SyncStep> FindRepModel::syncSteps()
{
    // After a validation that listed the customer's representatives; either answer ends the
    // data steps.
    return {
        {.name = SyncStepNames::FIND_REP,
         .kinds = SyncStep::Full,
         .users = SyncStep::CustomerWithRep,
         .when = [](const ISyncRun& run) { return run.hasMark(SyncStepNames::CUSTOMER_VALIDATED); },
         .start =
             [this](ISyncRun& run) {
                 const QVariant selected = run.userRecord().selectedRepProfile;
                 findSocialProfileByAccountNo(
                     Utils::fieldOf(selected, QStringLiteral("acctNr")).toString());
                 return true;
             },
         .doneOn = {FindRepModelEvent::FINDREP_DATA_LOADED, FindRepModelEvent::FINDREP_NO_RESULT}}};
}
