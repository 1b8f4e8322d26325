#include "BrochureModel.h"

#include "BrochureModelEvents.h"
#include "Context.h"
#include "EventBus.h"
#include "Scheduler.h"

void BrochureModel::wire(Context& context)
{
    m_bus = &context.bus();
}

void BrochureModel::loadBrochures()
{
    calls.append(QStringLiteral("loadBrochures"));
    Scheduler::current().after(0, this, [this] {
        m_bus->dispatch(BrochureModelEvents(BrochureModelEvents::BROCHURE_LOAD_COMPLETE));
    });
}

void BrochureModel::resetForSync()
{
    calls.append(QStringLiteral("resetForSync"));
}

void BrochureModel::getData()
{
    calls.append(QStringLiteral("getData"));
}

void BrochureModel::resetModel()
{
    calls.append(QStringLiteral("resetModel"));
}
