/*
 * Carries component events from the raiser outwards. listen() stores the listener on the target
 * itself, and raise() walks the container chain, delivers wherever listeners are attached and ends
 * at the bus. The QML overload checks the key, turns script values into plain ones and then takes
 * the same path.
 */
#include "ComponentEvents.h"

#include "ComponentEventListeners.h"
#include "core/events/Bus.h"
#include "core/events/EventBus.h"

#include <QJSValue>
#include <QPointer>
#include <QQmlInfo>
#include <QQuickItem>

namespace {
// An item's object parent can differ from its visual parent, so the visual one is preferred. Items
// without one, and objects that are not items, climb by object parent.
QObject* containerOf(QObject* object)
{
    if (auto* item = qobject_cast<QQuickItem*>(object); item && item->parentItem())
        return item->parentItem();
    return object->parent();
}

// Unwraps a script value, so that C++ listeners get a JavaScript object as a variant map and an
// array as a list.
QVariant plain(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant()
                                                               : value;
}
} // namespace

void ComponentEvents::listen(QObject* target, const EventKey& key, QObject* receiver,
                             Listener listener)
{
    if (!target || !listener)
        return;
    ComponentEventListeners::ensure(target)->add(key, receiver, std::move(listener));
}

void ComponentEvents::unlisten(QObject* target, const EventKey& key, QObject* receiver)
{
    if (ComponentEventListeners* listeners = ComponentEventListeners::of(target))
        listeners->remove(key, receiver);
}

void ComponentEvents::unlisten(QObject* target, QObject* receiver)
{
    if (ComponentEventListeners* listeners = ComponentEventListeners::of(target))
        listeners->remove(receiver);
}

// Asks about the target alone; listeners on its containers do not count, though a bubbling event
// would reach them.
bool ComponentEvents::hasListeners(const QObject* target, const EventKey& key)
{
    const ComponentEventListeners* listeners = ComponentEventListeners::of(target);
    return listeners && listeners->has(key);
}

QList<QObject*> ComponentEvents::containers(QObject* source)
{
    QList<QObject*> chain;
    for (QObject* object = source; object; object = containerOf(object))
        chain.append(object);
    return chain;
}

void ComponentEvents::raise(QObject* source, const Event& event)
{
    if (!source)
        return;
    // The bus is looked up first: a listener may destroy the raiser on the way.
    QPointer<EventBus> bus = Bus::busOf(source);
    const QList<QObject*> chain = event.bubbles() ? containers(source) : QList<QObject*>{source};
    // The chain is fixed before the first delivery. An object that a listener destroys turns null
    // here and is skipped, while the remaining ones still hear the event.
    QList<QPointer<QObject>> guarded(chain.begin(), chain.end());
    for (const QPointer<QObject>& object : guarded) {
        if (ComponentEventListeners* listeners = ComponentEventListeners::of(object))
            listeners->deliver(event);
    }
    if (event.bubbles() && bus)
        bus->dispatch(event);
}

void ComponentEvents::raise(QObject* source, const QVariant& event, const QVariant& data,
                            const QVariantMap& fields, bool bubbles)
{
    const EventKey key = event.value<EventKey>();
    // A misspelt constant is undefined in QML, so its type is not EventKey.
    if (event.metaType() != QMetaType::fromType<EventKey>() || key.type.isEmpty()) {
        qmlWarning(this) << "raise() got no event constant (a misspelt name?)";
        return;
    }
    Event raised(key, plain(data), bubbles);
    for (auto it = fields.begin(); it != fields.end(); ++it)
        raised.setField(it.key(), plain(it.value()));
    raise(source, raised);
}
