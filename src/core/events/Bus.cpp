#include "Bus.h"

#include "EventBus.h"

#include <QJSValue>
#include <QQmlEngine>

namespace {
const char* const busProperty = "bexaEventBus";

QVariant plain(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant()
                                                               : value;
}
} // namespace

Bus::Bus(EventBus* bus, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
{}

Bus* Bus::create(QQmlEngine* engine, QJSEngine*)
{
    return new Bus(busOf(engine));
}

void Bus::attach(QQmlEngine* engine, EventBus* bus)
{
    engine->setProperty(busProperty, QVariant::fromValue(static_cast<QObject*>(bus)));
}

EventBus* Bus::busOf(const QQmlEngine* engine)
{
    return engine ? qobject_cast<EventBus*>(engine->property(busProperty).value<QObject*>())
                  : nullptr;
}

EventBus* Bus::busOf(const QObject* qmlObject)
{
    return busOf(qmlEngine(qmlObject));
}

void Bus::raise(const QString& eventClass, const QString& type, const QVariant& data, bool bubbles)
{
    if (!bubbles || !m_bus)
        return;
    m_bus->dispatch(Event(EventKey{eventClass, type}, plain(data)));
}
