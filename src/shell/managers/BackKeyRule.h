#pragma once

// The one answer to the device back key, from the state of the app at the press. The first
// state that holds decides: an open drop-down, the number key pad, an open overlay, the busy
// overlay, an alert, and last the active screen.
class BackKeyRule {
public:
    struct State {
        bool dropDownOpen = false;
        bool numKeyPadOpen = false;
        bool popOverOpen = false;
        bool busyOverlayOpen = false;
        bool alertOpen = false;
        bool screenBackActive = false;
    };

    enum class Action {
        Consume,         // swallow the key, nothing else
        CloseKeyPad,     // mark the key pad closed and swallow the key
        LeaveToPlatform, // not consumed
        AskAlert,        // the alert decides whether it closes; the key is swallowed
        PopScreen,       // pop the active screen and swallow the key
    };

    static Action decide(const State& state);
    static bool consumes(Action action) { return action != Action::LeaveToPlatform; }
};
