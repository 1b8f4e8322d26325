#pragma once

// Which screen the app opens with once set-up has run: the first matching row of the table
// below, as a pure function of the user record, the market settings and the app state.
class FirstScreenDecision {
public:
    enum Action {
        RestartLaunch,  // after a reset: the launch screen with {isAppRestart: true}
        ZantView,       // the web ordering view
        BrochureList,   // the brochure list
        RepLogin,       // the representative's sign-in
        OrderDashboard, // the order dashboard
        RepLock,        // the PIN lock
        Launch          // market and language choice
    };

    struct Inputs {
        bool isAppRestart = false;
        bool isSetupDone = false;
        bool isRep = false;
        bool isRepLogout = false;
        // settings.isSkipPin 1.
        bool isSkipPin = false;
        // settings.enableDisablePin 0.
        bool isPinOff = false;
        // The user record holds a PIN.
        bool hasPin = false;
        bool isWebOrdering = false;
        // AppConstants::supportFullRepOrd.
        bool isFullOrdering = false;
    };

    // A signed-in representative without a PIN opens the working screen, as one who skipped
    // or switched off the PIN does: the lock has nothing to check.
    static Action decide(const Inputs& in);
    // Every choice but the restart hides the busy overlay first.
    static bool hidesBusyOverlay(Action action) { return action != RestartLaunch; }

private:
    static Action workingScreen(const Inputs& in);
};
