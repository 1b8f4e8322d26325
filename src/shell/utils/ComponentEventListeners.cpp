/*
 * Stores the listeners of one target in the order they were added and hands them events. The
 * object is a child of its target and is found again through a dynamic property, set when ensure()
 * first creates it. Copies of an entry share one alive flag, so a removal during delivery also
 * reaches the copy being walked.
 */
#include "ComponentEventListeners.h"

#include <algorithm>

namespace {
const char* const listenersProperty = "bexaComponentEventListeners";
}

ComponentEventListeners::ComponentEventListeners(QObject* target)
    : QObject(target)
{
    target->setProperty(listenersProperty, QVariant::fromValue(static_cast<QObject*>(this)));
}

ComponentEventListeners* ComponentEventListeners::of(const QObject* target)
{
    if (!target)
        return nullptr;
    return qobject_cast<ComponentEventListeners*>(
        target->property(listenersProperty).value<QObject*>());
}

ComponentEventListeners* ComponentEventListeners::ensure(QObject* target)
{
    if (ComponentEventListeners* existing = of(target))
        return existing;
    return new ComponentEventListeners(target);
}

void ComponentEventListeners::add(const EventKey& key, QObject* receiver,
                                  ComponentEvents::Listener listener)
{
    watch(receiver);
    m_entries.push_back(Entry{key, receiver, receiver, std::move(listener)});
}

void ComponentEventListeners::watch(QObject* receiver)
{
    // A target listening on itself needs no watch, since this object goes with it. The set keeps
    // one connection per receiver, however many listeners it adds.
    if (!receiver || receiver == parent() || m_watched.contains(receiver))
        return;
    m_watched.insert(receiver);
    connect(receiver, &QObject::destroyed, this, &ComponentEventListeners::receiverDestroyed);
}

void ComponentEventListeners::receiverDestroyed(QObject* receiver)
{
    // Forgetting the address lets a new object allocated at the same place be watched in its turn.
    m_watched.remove(receiver);
    remove(receiver);
}

void ComponentEventListeners::remove(const EventKey& key, const QObject* receiver)
{
    removeWhere(
        [&](const Entry& entry) { return entry.key == key && entry.receiverAddress == receiver; });
}

void ComponentEventListeners::remove(const QObject* receiver)
{
    // Compares addresses because the QPointer is already null when destroyed() is emitted.
    removeWhere([&](const Entry& entry) { return entry.receiverAddress == receiver; });
}

void ComponentEventListeners::removeWhere(const std::function<bool(const Entry&)>& match)
{
    std::erase_if(m_entries, [&](const Entry& entry) {
        if (!match(entry))
            return false;
        *entry.alive = false;
        return true;
    });
}

bool ComponentEventListeners::has(const EventKey& key) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& entry) { return entry.key == key; });
}

void ComponentEventListeners::deliver(const Event& event)
{
    // A listener may add or remove entries while it runs, which would invalidate iteration over
    // m_entries.
    const std::vector<Entry> snapshot = m_entries;
    for (const Entry& entry : snapshot) {
        if (!*entry.alive || entry.key != event.key())
            continue;
        // An entry added without a receiver has no address and still runs.
        if (entry.receiverAddress && !entry.receiver)
            continue;
        entry.listener(event);
    }
}
