/*
 * Tests the conditions in order and returns at the first match, so order is meaning: a restart
 * wins even over unfinished set-up, and the PIN lock is what remains.
 */
#include "FirstScreenDecision.h"

FirstScreenDecision::Action FirstScreenDecision::decide(const Inputs& in)
{
    if (in.isAppRestart)
        return RestartLaunch;
    if (!in.isSetupDone)
        return Launch;
    if (!in.isRep)
        return in.isWebOrdering ? ZantView : BrochureList;
    if (in.isRepLogout)
        return RepLogin;
    if (in.isSkipPin || in.isPinOff || !in.hasPin)
        return workingScreen(in);
    return RepLock;
}

FirstScreenDecision::Action FirstScreenDecision::workingScreen(const Inputs& in)
{
    if (in.isWebOrdering)
        return ZantView;
    return in.isFullOrdering ? OrderDashboard : BrochureList;
}
