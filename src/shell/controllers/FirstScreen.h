#pragma once

#include "ControllerPart.h"
#include "FirstScreenDecision.h"

// The first-screen choice once set-up has run (also after a reset): it hands the bus to the
// request log and the analytics tracker, which announce nothing before, then opens what
// FirstScreenDecision picks through the application object.
class FirstScreen : public ControllerPart {
    Q_OBJECT
public:
    using ControllerPart::ControllerPart;

    void chooseFirstScreen();

private:
    FirstScreenDecision::Inputs inputs();
    void open(FirstScreenDecision::Action action);
    void restartOnLaunchView();
    void startLaunchView();
};
