/*
 * Keeps one EventBus subscription in step with the listener's key and enabled flag. A change of
 * either goes through resubscribe(), which does nothing until componentComplete() has looked up
 * the bus, so the initial property assignments lead to a single subscription.
 */
#include "BusListener.h"

#include "Bus.h"

#include <QQmlInfo>

BusListener::BusListener(QObject* parent)
    : QObject(parent)
{}

void BusListener::setEvent(const EventKey& event)
{
    if (m_key == event)
        return;
    m_key = event;
    resubscribe();
    Q_EMIT keyChanged();
}

void BusListener::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    resubscribe();
    Q_EMIT enabledChanged();
}

void BusListener::componentComplete()
{
    m_complete = true;
    if (m_key.type.isEmpty())
        qmlWarning(this) << "no event constant given (a misspelt name?)";
    m_bus = Bus::busOf(this);
    resubscribe();
}

void BusListener::resubscribe()
{
    if (!m_complete || !m_bus)
        return;
    // The old subscription goes first, so neither a changed key nor a disabled listener leaves one
    // behind.
    m_bus->off(this);
    if (!m_enabled || m_key.eventClass.isEmpty() || m_key.type.isEmpty())
        return;
    m_bus->on(m_key, this,
              EventBus::Handler([this](const Event& e) { Q_EMIT received(e.data(), e.type()); }));
}
