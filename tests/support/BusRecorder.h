#pragma once

#include "core/events/Event.h"

#include <QList>
#include <QObject>
#include <QStringList>

class EventBus;

// Records every event dispatched on a bus, in order, as (class, type, data).
class BusRecorder : public QObject {
    Q_OBJECT
public:
    explicit BusRecorder(EventBus& bus, QObject* parent = nullptr);

    const QList<Event>& events() const { return m_events; }
    QList<Event> events(const EventKey& key) const;
    int count(const EventKey& key) const;
    bool contains(const EventKey& key) const { return count(key) > 0; }
    // Position of the first event of key, or -1.
    int indexOf(const EventKey& key) const;
    Event last(const EventKey& key) const;
    // "Class.type" of every event, in order; handy for sequence assertions.
    QStringList names() const;
    void clear() { m_events.clear(); }

private:
    QList<Event> m_events;
};
