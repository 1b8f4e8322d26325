#pragma once

#include <QObject>

class Context;
class EventBus;

// Base of every singleton of the container. The context creates all beans first (constructors
// do no work), then calls wire, subscribe and setUp on each in turn, so no creation order is
// relied on and beans may depend on each other in both directions.
class Bean : public QObject {
    Q_OBJECT
public:
    explicit Bean(QObject* parent = nullptr)
        : QObject(parent)
    {}

    virtual void wire(Context&) {}
    virtual void subscribe(EventBus&) {}
    virtual void setUp() {}
};
