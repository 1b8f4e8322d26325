/*
 * Ties a declarative QML listener to ComponentEvents. A change of target or event goes through
 * reattach(), which drops the old attachment before making the new one.
 */
#include "ComponentListener.h"

#include "ComponentEvents.h"

#include <QQmlInfo>

ComponentListener::ComponentListener(QObject* parent)
    : QObject(parent)
{}

void ComponentListener::setTarget(QObject* target)
{
    if (m_target == target)
        return;
    m_target = target;
    reattach();
    emit targetChanged();
}

void ComponentListener::setEvent(const EventKey& event)
{
    if (m_key == event)
        return;
    m_key = event;
    reattach();
    emit eventChanged();
}

void ComponentListener::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}

void ComponentListener::componentComplete()
{
    m_complete = true;
    if (m_key.type.isEmpty())
        qmlWarning(this) << "ComponentListener without an event constant (a misspelt name?)";
    reattach();
}

void ComponentListener::reattach()
{
    // QML assigns the properties one by one, so attaching waits until both are set.
    if (!m_complete)
        return;
    // The setters have already overwritten m_target or m_key, hence the separate record of what
    // was attached.
    if (m_attachedTo)
        ComponentEvents::unlisten(m_attachedTo, m_attachedKey, this);
    m_attachedTo = m_target;
    m_attachedKey = m_key;
    if (!m_target || m_key.type.isEmpty())
        return;
    ComponentEvents::listen(m_target, m_key, this, [this](const Event& event) {
        // Checked at delivery, so toggling enabled keeps the listener's place among the target's
        // others.
        if (m_enabled)
            emit received(event.data(), event.fields(), event.type());
    });
}
