/*
 * Routes each event first to the monitors and then to the handlers subscribed to its key.
 * Subscriptions are shared objects, held by the lists and by the snapshots that dispatch() walks;
 * removal erases them from the lists and clears their alive flag, so a dispatch in progress passes
 * over them. watch() ties a receiver's destruction to off(), and an exception from a handler
 * becomes a warning event that runs through dispatch() again.
 */
#include "EventBus.h"

#include "AppErrorEvent.h"

#include <QDebug>

#include <exception>

EventBus::EventBus(QObject* parent)
    : QObject(parent)
{}

EventBus::~EventBus()
{
    // Cut here while the members still exist: ~QObject would drop these connections only after
    // m_watched and the lists are gone, and a receiver destroyed in between would call off() on
    // them.
    for (const auto& connection : std::as_const(m_watched))
        disconnect(connection);
}

EventBus::SubscriptionId EventBus::on(const EventKey& key, QObject* receiver, Handler handler)
{
    Q_ASSERT(receiver);
    auto subscription = std::make_shared<Subscription>();
    subscription->id = m_nextId++;
    subscription->keyId = key.id();
    subscription->receiver = receiver;
    // Kept for comparison only. The QPointer is already null when destroyed() is emitted, and
    // off() must still find the receiver's subscriptions then.
    subscription->receiverAddress = receiver;
    subscription->handler = std::move(handler);
    m_byKey[subscription->keyId].push_back(subscription);
    watch(receiver);
    return subscription->id;
}

EventBus::SubscriptionId EventBus::on(const EventKey& key, QObject* receiver,
                                      std::function<void()> handler)
{
    return on(key, receiver, Handler([handler = std::move(handler)](const Event&) { handler(); }));
}

void EventBus::watch(QObject* receiver)
{
    // One connection serves all subscriptions of a receiver, monitors included. It stays after
    // off(id) and off(key, receiver), even if they removed the last subscription.
    if (m_watched.contains(receiver))
        return;
    m_watched.insert(receiver, connect(receiver, &QObject::destroyed, this,
                                       [this, receiver] { off(receiver); }));
}

void EventBus::removeWhere(const std::function<bool(const Subscription&)>& match)
{
    std::erase_if(m_monitors, [&](const SubscriptionPtr& s) {
        if (!match(*s))
            return false;
        s->alive = false;
        return true;
    });
    for (auto it = m_byKey.begin(); it != m_byKey.end();) {
        auto& list = it.value();
        std::erase_if(list, [&](const SubscriptionPtr& s) {
            if (!match(*s))
                return false;
            s->alive = false;
            return true;
        });
        // Dropping an emptied list lets hasHandlers() be a plain key lookup.
        it = list.empty() ? m_byKey.erase(it) : std::next(it);
    }
}

void EventBus::off(SubscriptionId id)
{
    removeWhere([id](const Subscription& s) { return s.id == id; });
}

void EventBus::off(QObject* receiver)
{
    removeWhere([receiver](const Subscription& s) { return s.receiverAddress == receiver; });
    if (auto connection = m_watched.take(receiver))
        disconnect(connection);
}

void EventBus::off(const EventKey& key, QObject* receiver)
{
    // An id always contains the separator character, so it cannot equal the empty keyId of a
    // monitor; a receiver's monitors survive this call.
    const QString keyId = key.id();
    removeWhere(
        [&](const Subscription& s) { return s.receiverAddress == receiver && s.keyId == keyId; });
}

void EventBus::monitor(QObject* receiver, Handler handler)
{
    auto subscription = std::make_shared<Subscription>();
    subscription->id = m_nextId++;
    subscription->receiver = receiver;
    subscription->receiverAddress = receiver;
    subscription->handler = std::move(handler);
    m_monitors.push_back(subscription);
    watch(receiver);
}

void EventBus::dispatch(const Event& event)
{
    const std::vector<SubscriptionPtr> monitors = m_monitors;
    for (const SubscriptionPtr& monitor : monitors) {
        if (monitor->alive && monitor->receiver)
            deliver(*monitor, event);
    }
    // Looked up only after the monitors have run, so what they subscribe or remove already counts
    // for this event.
    const auto found = m_byKey.constFind(event.key().id());
    if (found == m_byKey.cend())
        return;
    // Besides shielding the loop from changes to the list, the copy keeps a handler alive while it
    // runs, even if it unsubscribes itself.
    const std::vector<SubscriptionPtr> snapshot = found.value();
    for (const SubscriptionPtr& subscription : snapshot) {
        if (subscription->alive && subscription->receiver)
            deliver(*subscription, event);
    }
}

void EventBus::deliver(const Subscription& subscription, const Event& event)
{
    // Exceptions are caught per handler, so one that throws does not keep the event from the rest.
    try {
        subscription.handler(event);
    } catch (const std::exception& error) {
        reportThrow(subscription, event, QString::fromUtf8(error.what()));
    } catch (...) {
        reportThrow(subscription, event, QStringLiteral("unknown exception"));
    }
}

// A throwing handler is reported once as an app warning; a warning handler that throws in turn
// is only logged, so a faulty handler can never start an endless chain.
void EventBus::reportThrow(const Subscription& subscription, const Event& event,
                           const QString& message)
{
    // The handler may have destroyed its receiver before throwing; the class name is then NA.
    const QString className =
        subscription.receiver
            ? QString::fromLatin1(subscription.receiver->metaObject()->className())
            : QStringLiteral("NA");
    qWarning().noquote() << "EventBus: handler of" << event.eventClass() << event.type() << "in"
                         << className << "threw:" << message;
    // The depth is above 0 while a warning is being dispatched. Example: a handler throws, the
    // depth becomes 1 and APP_WARN goes out; if a handler or monitor throws on that, this test
    // returns after the log line. The second condition covers an APP_WARN raised elsewhere, when
    // the depth is still 0.
    if (m_warnDepth > 0 || event.is(AppErrorEvent::APP_WARN))
        return;
    ++m_warnDepth;
    dispatch(AppErrorEvent(AppErrorEvent::APP_WARN,
                           QVariantMap{{QStringLiteral("functionName"), QStringLiteral("NA")},
                                       {QStringLiteral("className"), className},
                                       {QStringLiteral("desc"), message},
                                       {QStringLiteral("errCode"), QStringLiteral("000")}}));
    --m_warnDepth;
}

bool EventBus::hasHandlers(const EventKey& key) const
{
    return m_byKey.contains(key.id());
}

int EventBus::handlerCount(QObject* receiver) const
{
    // Counts subscriptions by key, not monitors; a receiver subscribed twice to one key counts as
    // 2.
    int count = 0;
    for (const auto& list : m_byKey) {
        for (const auto& s : list)
            count += s->receiverAddress == receiver ? 1 : 0;
    }
    return count;
}
