#pragma once

#include "Context.h"
#include "IPresentationModel.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>

class EventBus;

// Base of every presentation model. Declared inside its screen, each declaration is an instance
// of its own, wired from the engine's context when the component is complete; created from C++
// through Context::create. destroy() unsubscribes it and removes it from the context.
class PresentationModel : public QObject, public QQmlParserStatus, public IPresentationModel {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
public:
    explicit PresentationModel(QObject* parent = nullptr);

    virtual void wire(Context&) {}
    virtual void subscribe(EventBus&) {}
    virtual void setUp() {}

    void classBegin() override {}
    void componentComplete() override;

    Q_INVOKABLE void destroy() override;
    bool isDestroyed() const { return m_destroyed; }

protected:
    Context* context() const { return m_context; }
    EventBus* bus() const;
    // Releases what the model holds before it is forgotten.
    virtual void tearDown() {}

private:
    friend class Context;
    QPointer<Context> m_context;
    bool m_destroyed = false;
};
