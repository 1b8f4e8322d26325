#pragma once

#include "core/events/EventKey.h"

#include <QFlags>
#include <QList>
#include <QString>

#include <functional>

class Event;
class ISyncRun;

// One step of the sync chains: the call to one model and the results that end it. Every chain
// walks the steps in the order of SyncStepNames::ORDER and passes over, without a report, each
// step that is not for its kind of sync, its user or the current settings. The launch feature
// and each feature that the sync refreshes contribute their own steps (ISyncStepProvider), so a
// feature plugs in without the chain's logic changing:
//
//     SyncStep{.name = SyncStepNames::DEALS,
//              .kinds = SyncStep::Full,
//              .users = SyncStep::Representative,
//              .when = [](const ISyncRun& run) { return run.fullOrdering() && ...; },
//              .start = [this](ISyncRun&) { getDeals(); return true; },
//              .doneOn = {DealsModelEvent::GET_DEALS_SUCCESS, DealsModelEvent::GET_DEALS_FAILURE},
//              .onDone = [this](ISyncRun& run, const Event* result) { ... }};
struct SyncStep {
    enum Kind {
        Full = 0x1,
        // The market of the web ordering service: settings, profile and translations only.
        WebOrdering = 0x2,
        // Asked for by an outage notice: service list, market settings and code lookups.
        ServiceUrlRefresh = 0x4,
        // After a campaign push message: the profile (or the market settings), then brochures.
        Light = 0x8,
    };
    Q_DECLARE_FLAGS(Kinds, Kind)
    enum User {
        Representative = 0x1,
        CustomerWithRep = 0x2,
        // A customer without a representative.
        OtherCustomer = 0x4,
    };
    Q_DECLARE_FLAGS(Users, User)
    static constexpr Users::Int ANY_USER = Representative | CustomerWithRep | OtherCustomer;

    QString name = {};
    Kinds kinds = {};
    Users users = Users::fromInt(ANY_USER);
    // A further condition on the settings and the sync under way; none: the step is taken.
    std::function<bool(const ISyncRun&)> when = {};
    // Progress reports made before the call; none: one.
    std::function<int(const ISyncRun&)> reports = {};
    // The call. True when it was made and the chain waits for one of doneOn; false (or no
    // call) goes on to the next step at once.
    std::function<bool(ISyncRun&)> start = {};
    QList<EventKey> doneOn = {};
    // A step beside the chain: the chain goes on right after the call, and the results reach
    // onDone whenever they arrive while a sync runs.
    bool beside = false;
    // Results by which the model reports a failure that the chain cannot go on from.
    QList<EventKey> failOn = {};
    // What the step does with its result (null when no call was made) before the chain goes on.
    std::function<void(ISyncRun&, const Event*)> onDone = {};
};
Q_DECLARE_OPERATORS_FOR_FLAGS(SyncStep::Kinds)
Q_DECLARE_OPERATORS_FOR_FLAGS(SyncStep::Users)
