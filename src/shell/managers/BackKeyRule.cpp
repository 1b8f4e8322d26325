/*
 * Depends on its argument alone: with popOverOpen and alertOpen both set it returns Consume, so
 * the alert is not asked.
 */
#include "BackKeyRule.h"

BackKeyRule::Action BackKeyRule::decide(const State& state)
{
    if (state.dropDownOpen)
        return Action::Consume;
    if (state.numKeyPadOpen)
        return Action::CloseKeyPad;
    if (state.popOverOpen)
        return Action::Consume;
    if (state.busyOverlayOpen)
        return Action::LeaveToPlatform;
    if (state.alertOpen)
        return Action::AskAlert;
    return state.screenBackActive ? Action::PopScreen : Action::LeaveToPlatform;
}
