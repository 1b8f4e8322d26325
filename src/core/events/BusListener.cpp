#include "BusListener.h"

#include "Bus.h"

BusListener::BusListener(QObject* parent)
    : QObject(parent)
{}

void BusListener::setEventClass(const QString& eventClass)
{
    if (m_key.eventClass == eventClass)
        return;
    m_key.eventClass = eventClass;
    resubscribe();
    Q_EMIT keyChanged();
}

void BusListener::setType(const QString& type)
{
    if (m_key.type == type)
        return;
    m_key.type = type;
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
    m_bus = Bus::busOf(this);
    resubscribe();
}

void BusListener::resubscribe()
{
    if (!m_complete || !m_bus)
        return;
    m_bus->off(this);
    if (!m_enabled || m_key.eventClass.isEmpty() || m_key.type.isEmpty())
        return;
    m_bus->on(m_key, this,
              EventBus::Handler([this](const Event& e) { Q_EMIT received(e.data(), e.type()); }));
}
