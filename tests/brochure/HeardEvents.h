/*
 * Listens on one component for a chosen set of event keys and keeps what arrives in a single list,
 * which the query methods filter by key.
 */
#pragma once

#include "brochure/viewer/events/BrochureEvents.h"
#include "shell/utils/ComponentEvents.h"

#include <QList>
#include <QObject>

// The viewer events raised on a component or bubbling through it, in order.
class HeardEvents {
public:
    HeardEvents(QObject* target, const QList<EventKey>& keys)
    {
        for (const EventKey& key : keys)
            ComponentEvents::listen(target, key, &m_receiver,
                                    [this](const Event& event) { m_events.append(event); });
    }

    QList<Event> of(const EventKey& key) const
    {
        QList<Event> found;
        for (const Event& event : m_events) {
            if (event.is(key))
                found.append(event);
        }
        return found;
    }
    int count(const EventKey& key) const { return int(of(key).size()); }
    // Positions count within the key's own events, so 0 is the first of that key even when others
    // came before. Check count() first, as the index must exist.
    QVariantMap data(const EventKey& key, int at) const { return of(key).at(at).dataMap(); }
    QVariantMap last(const EventKey& key) const { return of(key).last().dataMap(); }

private:
    QObject m_receiver;
    QList<Event> m_events;
};
