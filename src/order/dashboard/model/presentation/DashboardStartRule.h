#pragma once

// When the dashboard panel is built (and again when the item catalogue came in), which load
// it starts: the first matching row wins.
class DashboardStartRule {
public:
    enum class Action { Redraw, LoadCustomerOrders, LoadRepOrders };

    struct State {
        // The stored "isRepItemLoadAndParseFail": 1 failed, -1 loaded, 0 never written.
        int storedItemFlag = 0;
        bool retryAlertOpen = false;
        bool online = false;
        bool syncing = false;
        bool customerOrdersOn = false;
        bool customerReloadDue = false;
        bool repReloadDue = false;
    };

    static Action decide(const State& state);
    // After a customers' list answer: the own list when it is due and no sync runs (the
    // network is not asked again), else a redraw.
    static Action afterCustomerOrders(bool syncing, bool repReloadDue);
};
