/*
 * Carries events raised in QML to the C++ EventBus, which is found through a dynamic property on
 * the QML engine. attach() has to store the bus before QML first uses the singleton: create()
 * reads the property once, and with a null bus raise() drops valid events without a message.
 */
#include "Bus.h"

#include "EventBus.h"

#include <QJSValue>
#include <QQmlEngine>
#include <QQmlInfo>

namespace {
const char* const busProperty = "bexaEventBus";

// A JavaScript object or array can arrive wrapped in a QJSValue; unwrapping it lets C++ handlers
// read the data with toMap() and the like.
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

void Bus::raise(const QVariant& event, const QVariant& data, bool bubbles)
{
    const EventKey key = event.value<EventKey>();
    if (event.metaType() != QMetaType::fromType<EventKey>() || key.type.isEmpty()) {
        qmlWarning(this) << "raise() got no event constant (a misspelt name?)";
        return;
    }
    if (!bubbles || !m_bus)
        return;
    m_bus->dispatch(Event(key, plain(data)));
}
