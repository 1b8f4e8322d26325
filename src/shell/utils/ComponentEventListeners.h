#pragma once

#include "ComponentEvents.h"

#include <QObject>
#include <QPointer>
#include <QSet>

#include <memory>
#include <vector>

// The listeners attached to one component, held as its child so they end with it.
class ComponentEventListeners : public QObject {
    Q_OBJECT
public:
    static ComponentEventListeners* of(const QObject* target);
    static ComponentEventListeners* ensure(QObject* target);

    void add(const EventKey& key, QObject* receiver, ComponentEvents::Listener listener);
    void remove(const EventKey& key, const QObject* receiver);
    void remove(const QObject* receiver);
    bool has(const EventKey& key) const;

    // Over a snapshot: a listener removed meanwhile is skipped, one added waits for the next.
    void deliver(const Event& event);

private Q_SLOTS:
    void receiverDestroyed(QObject* receiver);

private:
    explicit ComponentEventListeners(QObject* target);

    struct Entry {
        EventKey key;
        QPointer<QObject> receiver;
        const QObject* receiverAddress = nullptr;
        ComponentEvents::Listener listener;
        std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    };

    void watch(QObject* receiver);
    void removeWhere(const std::function<bool(const Entry&)>& match);

    std::vector<Entry> m_entries;
    QSet<const QObject*> m_watched;
};
