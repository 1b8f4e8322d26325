#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

class EventBus;
class QQmlEngine;
class QJSEngine;

// QML's door to the application event bus: Bus.raise(ViewEvent.SHOW_BROCHURE_LIST, data), with
// the event named by its class's constant (Bexa.Contracts), never by a string.
class Bus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit Bus(EventBus* bus, QObject* parent = nullptr);

    static Bus* create(QQmlEngine* engine, QJSEngine*);

    // The bus that serves QML of this engine.
    static void attach(QQmlEngine* engine, EventBus* bus);
    static EventBus* busOf(const QObject* qmlObject);
    static EventBus* busOf(const QQmlEngine* engine);

    // An event raised with bubbles false stays on its component and never reaches the bus.
    // A key that names no event (a misspelt constant reads as undefined) raises nothing and is
    // reported as a QML warning.
    Q_INVOKABLE void raise(const QVariant& event, const QVariant& data = {}, bool bubbles = true);

private:
    QPointer<EventBus> m_bus;
};
