#pragma once

#include "Bean.h"
#include "ConfigurationError.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <typeinfo>
#include <vector>

class EventBus;
class PresentationModel;
class QQmlEngine;

// The container: the singletons under their bean ids, found by id or by type (including an
// interface a bean implements), and the presentation models created per owner.
class Context : public QObject {
    Q_OBJECT
public:
    explicit Context(EventBus& bus, QObject* parent = nullptr);
    ~Context() override;

    EventBus& bus() const { return m_bus; }

    template <class T>
    T* add(const QString& id, std::unique_ptr<T> bean)
    {
        T* raw = bean.get();
        addBean(id, std::unique_ptr<Bean>(std::move(bean)));
        return raw;
    }
    template <class T>
    T* add(const QString& id)
    {
        return add<T>(id, std::make_unique<T>());
    }

    // Wires, subscribes and sets up every bean, each phase over all beans before the next.
    void start();
    bool isStarted() const { return m_started; }

    Bean* byId(const QString& id) const;
    QStringList ids() const;

    template <class T>
    T* get() const
    {
        for (const Entry& entry : m_beans) {
            if (auto* match = dynamic_cast<T*>(entry.bean.get()))
                return match;
        }
        return nullptr;
    }
    template <class T>
    T& require() const
    {
        if (T* found = get<T>())
            return *found;
        throw ConfigurationError(
            QStringLiteral("no bean of type %1").arg(QString::fromLatin1(typeid(T).name())));
    }

    // A new presentation model of its own for owner, set up like a singleton.
    template <class PM>
    PM* create(QObject* owner)
    {
        auto* model = new PM(owner);
        adopt(model);
        return model;
    }
    void adopt(PresentationModel* model);
    int livePresentationModels() const;
    bool isLive(const PresentationModel* model) const;

    // The context that serves QML of this engine, for presentation models and listeners.
    void attach(QQmlEngine* engine);
    static Context* of(const QObject* qmlObject);
    static Context* of(const QQmlEngine* engine);

private:
    struct Entry {
        QString id;
        std::unique_ptr<Bean> bean;
    };

    void addBean(const QString& id, std::unique_ptr<Bean> bean);
    void forget(QObject* model);

    EventBus& m_bus;
    std::vector<Entry> m_beans;
    QList<QPointer<PresentationModel>> m_models;
    bool m_started = false;
};
