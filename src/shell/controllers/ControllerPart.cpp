/*
 * Ties a part's lifetime to its controller and forwards to the controller's shared state.
 */
#include "ControllerPart.h"

#include "ApplicationController.h"

ControllerPart::ControllerPart(ApplicationController& controller)
    : QObject(&controller)
    , m_controller(controller)
{}

ControllerState& ControllerPart::state() const
{
    return m_controller.state();
}
