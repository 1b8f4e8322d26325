/*
 * Keeps one list that the bus monitor appends to, and answers each query by scanning it afresh.
 */
#include "BusRecorder.h"

#include "core/events/EventBus.h"

BusRecorder::BusRecorder(EventBus& bus, QObject* parent)
    : QObject(parent)
{
    // Appending copies the event, so the record outlives the reference passed in.
    bus.monitor(this, [this](const Event& event) { m_events.append(event); });
}

QList<Event> BusRecorder::events(const EventKey& key) const
{
    QList<Event> matching;
    for (const Event& event : m_events) {
        if (event.is(key))
            matching << event;
    }
    return matching;
}

int BusRecorder::count(const EventKey& key) const
{
    return int(events(key).size());
}

int BusRecorder::indexOf(const EventKey& key) const
{
    // The position counts events of every key, so two results can be compared for order: after A,
    // B, A, B gives 1.
    for (int i = 0; i < m_events.size(); ++i) {
        if (m_events[i].is(key))
            return i;
    }
    return -1;
}

Event BusRecorder::last(const EventKey& key) const
{
    const QList<Event> matching = events(key);
    // No match gives a default-constructed Event.
    return matching.isEmpty() ? Event{} : matching.last();
}

QStringList BusRecorder::names() const
{
    QStringList names;
    for (const Event& event : m_events)
        names << event.eventClass() + QLatin1Char('.') + event.type();
    return names;
}
