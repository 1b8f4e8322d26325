#include "OmnitureTracker.h"

#include "core/events/EventBus.h"
#include "shell/events/OmnitureEvent.h"

// An empty data object is a hit without data: the handlers that need data drop it.
void OmnitureTracker::track(const QString& section, const QString& view, const QString& action,
                            const QVariantMap& data)
{
    if (!m_dispatcher)
        return;
    m_dispatcher->dispatch(
        OmnitureEvent(action, section, view, data.isEmpty() ? QVariant() : QVariant(data)));
}

void OmnitureTracker::setDispatcher(EventBus* bus)
{
    m_dispatcher = bus;
}

EventBus* OmnitureTracker::dispatcher() const
{
    return m_dispatcher;
}
