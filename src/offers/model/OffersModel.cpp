#include "OffersModel.h"

#include "Context.h"
#include "EventBus.h"
#include "ISyncRun.h"
#include "Scheduler.h"
#include "SyncStepNames.h"

void OffersModel::wire(Context& context)
{
    m_bus = &context.bus();
}

void OffersModel::getItemData()
{
    calls.append(QStringLiteral("getItemData"));
    Scheduler::current().after(0, this,
                               [this, key = answer] { m_bus->dispatch(OffersModelEvent(key)); });
}

void OffersModel::getData()
{
    calls.append(QStringLiteral("getData"));
}

void OffersModel::resetModel()
{
    isRepItemDataLoadAndParsed = -1;
    isRepItemLoadAndParseFail = -1;
}

QList<SyncStep> OffersModel::syncSteps()
{
    // The chain never waits for the catalogue. It is refreshed in every full-ordering sync; it
    // counts a step only where no phone step went before it.
    return {{.name = SyncStepNames::ITEM_CATALOGUE,
             .kinds = SyncStep::Full,
             .users = SyncStep::Representative,
             .when = [](const ISyncRun& run) { return run.fullOrdering(); },
             .reports = [](const ISyncRun& run) { return run.usesPhoneData() ? 0 : 1; },
             .start =
                 [this](ISyncRun&) {
                     getItemData();
                     return true;
                 },
             .doneOn = {OffersModelEvent::GET_ITEM_DATA_SUCCESS,
                        OffersModelEvent::GET_ITEM_DATA_FAILURE},
             .beside = true,
             // Neither loaded nor failed while a sync runs: the sync's end decides.
             .onDone =
                 [this](ISyncRun&, const Event*) {
                     isRepItemDataLoadAndParsed = -1;
                     isRepItemLoadAndParseFail = -1;
                 }}};
}
