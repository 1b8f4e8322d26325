#pragma once

#include "core/events/Event.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

#include <functional>

class QQmlEngine;
class QJSEngine;

// Events raised by a component on the screen. A bubbling event reaches the listeners attached
// to the raiser itself, then to each of its containers outwards (visual parents, else object
// parents), then the application bus; one that does not bubble reaches the raiser's own
// listeners only. Overlays sit under the application root, so what they raise reaches the bus
// and not the screen beneath; a screen that wants it listens on the overlay object. Listeners
// are keyed by event class and type and end with their target or their receiver.
class ComponentEvents : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using Listener = std::function<void(const Event&)>;

    using QObject::QObject;
    static ComponentEvents* create(QQmlEngine*, QJSEngine*) { return new ComponentEvents; }

    static void listen(QObject* target, const EventKey& key, QObject* receiver, Listener listener);
    static void unlisten(QObject* target, const EventKey& key, QObject* receiver);
    static void unlisten(QObject* target, QObject* receiver);
    static bool hasListeners(const QObject* target, const EventKey& key);

    // The bus is the one serving the raiser's QML engine; none (a bare C++ object) stops the
    // event at the outermost container.
    static void raise(QObject* source, const Event& event);

    // QML: ComponentEvents.raise(this, BrochureEvents.VIEW_BROCHURE, data, {isMini: true}),
    // fields holding the event class's own members. A key that names no event raises nothing
    // and is reported as a QML warning.
    Q_INVOKABLE void raise(QObject* source, const QVariant& event, const QVariant& data = {},
                           const QVariantMap& fields = {}, bool bubbles = true);

    // The chain an event raised on source passes, the raiser first.
    static QList<QObject*> containers(QObject* source);
};
