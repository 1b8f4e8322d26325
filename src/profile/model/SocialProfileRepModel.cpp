#include "SocialProfileRepModel.h"

#include "Clock.h"
#include "Context.h"
#include "EventBus.h"
#include "Scheduler.h"
#include "SocialProfileModelEvent.h"
#include "SyncStepNames.h"

void SocialProfileRepModel::wire(Context& context)
{
    m_bus = &context.bus();
}

void SocialProfileRepModel::loadSocialProfileRep()
{
    calls.append(QStringLiteral("loadSocialProfileRep"));
    Scheduler::current().after(0, this, [this, key = answer] {
        if (key == SocialProfileModelEvent::SOCIAL_PROFILE_DATA_LOADED)
            m_lastUpdated = double(Clock::current().nowMs());
        m_bus->raise(key);
    });
}

void SocialProfileRepModel::getData()
{
    calls.append(QStringLiteral("getData"));
}

void SocialProfileRepModel::resetModel()
{
    socialProfileRepVO.clear();
}

QList<SyncStep> SocialProfileRepModel::syncSteps()
{
    // A failed load (also a transport failure) still goes on.
    return {{.name = SyncStepNames::SOCIAL_PROFILE,
             .kinds = SyncStep::Full | SyncStep::WebOrdering,
             .users = SyncStep::Representative,
             .start =
                 [this](ISyncRun&) {
                     loadSocialProfileRep();
                     return true;
                 },
             .doneOn = {SocialProfileModelEvent::SOCIAL_PROFILE_DATA_LOADED,
                        SocialProfileModelEvent::SOCIAL_PROFILE_DATA_FAILED}}};
}
