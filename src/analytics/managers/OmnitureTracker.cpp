/*
 * Wraps section, view and action, with or without data, in an OmnitureEvent and dispatches it on
 * the bus that setDispatcher stored.
 */
#include "OmnitureTracker.h"

#include "core/events/EventBus.h"
#include "shell/events/OmnitureEvent.h"

void OmnitureTracker::track(const QString& section, const QString& view, const QString& action,
                            const QVariantMap& data)
{
    // The QPointer turns null once the bus is destroyed, and the hit is then dropped.
    if (m_dispatcher)
        m_dispatcher->dispatch(OmnitureEvent(action, section, view, QVariant(data)));
}

void OmnitureTracker::track(const QString& section, const QString& view, const QString& action)
{
    if (m_dispatcher)
        m_dispatcher->dispatch(OmnitureEvent(action, section, view));
}

void OmnitureTracker::setDispatcher(EventBus* bus)
{
    m_dispatcher = bus;
}

EventBus* OmnitureTracker::dispatcher() const
{
    return m_dispatcher;
}
