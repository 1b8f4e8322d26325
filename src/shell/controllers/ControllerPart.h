#pragma once

#include <QObject>

class ApplicationController;
class Context;
class EventBus;
struct ControllerState;

// One concern of the application controller (set-up sequence, first screen, set-up
// completion, resets, error alerts, lock ...). The controller makes each part with itself as
// parent, then wires and subscribes them in the order they were added; a part finds the
// others it works with through controller().part<T>() in wire.
class ControllerPart : public QObject {
    Q_OBJECT
public:
    explicit ControllerPart(ApplicationController& controller);

    virtual void wire(Context&) {}
    virtual void subscribe(EventBus&) {}

protected:
    ApplicationController& controller() const { return m_controller; }
    ControllerState& state() const;

private:
    ApplicationController& m_controller;
};
