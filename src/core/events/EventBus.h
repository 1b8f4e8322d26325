#pragma once

#include "Event.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

// The one application event bus. Dispatch is synchronous, in subscription order, over a snapshot
// of the handlers, and re-entrant; a handler removed during a dispatch is skipped, one added
// waits for the next event, and every subscription dies with its receiver.
class EventBus : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const Event&)>;
    using SubscriptionId = quint64;

    explicit EventBus(QObject* parent = nullptr);
    ~EventBus() override;

    SubscriptionId on(const EventKey& key, QObject* receiver, Handler handler);
    SubscriptionId on(const EventKey& key, QObject* receiver, std::function<void()> handler);

    template <class R>
    SubscriptionId on(const EventKey& key, R* receiver, void (R::*method)(const Event&))
    {
        return on(key, receiver,
                  Handler([receiver, method](const Event& e) { (receiver->*method)(e); }));
    }
    template <class R>
    SubscriptionId on(const EventKey& key, R* receiver, void (R::*method)())
    {
        return on(key, receiver,
                  Handler([receiver, method](const Event&) { (receiver->*method)(); }));
    }

    void off(SubscriptionId id);
    void off(QObject* receiver);
    void off(const EventKey& key, QObject* receiver);

    void dispatch(const Event& event);
    void raise(const EventKey& key, const QVariant& data = {}) { dispatch(Event(key, data)); }

    // Sees every dispatched event before its handlers do (test recorders, diagnostics).
    void monitor(QObject* receiver, Handler handler);

    bool hasHandlers(const EventKey& key) const;
    int handlerCount(QObject* receiver) const;

private:
    struct Subscription {
        SubscriptionId id = 0;
        QString keyId;
        QPointer<QObject> receiver;
        QObject* receiverAddress = nullptr;
        Handler handler;
        bool alive = true;
    };
    using SubscriptionPtr = std::shared_ptr<Subscription>;

    void watch(QObject* receiver);
    void deliver(const Subscription& subscription, const Event& event);
    void reportThrow(const Subscription& subscription, const Event& event, const QString& message);
    void removeWhere(const std::function<bool(const Subscription&)>& match);

    QHash<QString, std::vector<SubscriptionPtr>> m_byKey;
    std::vector<SubscriptionPtr> m_monitors;
    QHash<QObject*, QMetaObject::Connection> m_watched;
    SubscriptionId m_nextId = 1;
    int m_warnDepth = 0;
};
