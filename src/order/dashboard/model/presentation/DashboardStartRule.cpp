/*
 * Picks the dashboard's next step from the passed values alone: the item flag and the connection
 * are tested before the reload flags, and one call names at most one load.
 */
#include "DashboardStartRule.h"

using Action = DashboardStartRule::Action;

Action DashboardStartRule::decide(const State& state)
{
    // While the catalogue has not come in, the lists wait for it.
    if (!state.retryAlertOpen && (state.storedItemFlag == 1 || state.storedItemFlag == 0))
        return Action::Redraw;
    if (!state.online || state.syncing)
        return Action::Redraw;
    if (state.customerOrdersOn) {
        if (state.customerReloadDue)
            return Action::LoadCustomerOrders;
        // The own list waits its turn here; afterCustomerOrders picks it up later.
        return state.repReloadDue ? Action::LoadRepOrders : Action::Redraw;
    }
    return state.repReloadDue ? Action::LoadRepOrders : Action::Redraw;
}

Action DashboardStartRule::afterCustomerOrders(bool syncing, bool repReloadDue)
{
    return !syncing && repReloadDue ? Action::LoadRepOrders : Action::Redraw;
}
