#pragma once

#include "ControllerPart.h"
#include "core/time/Scheduler.h"

class Event;
class LocalDataReset;
class LocalDatabases;
class PushRegistration;
class SetupSequence;

// The three resets of local data. The full reset (settings screens, web ordering view, the
// sibling app's market change, an unreadable local database) unregisters push, then empties
// everything and runs the set-up sequence again, ending on the market screen. The reset for
// another representative's sign-in keeps the configuration and the key/value store. The reset
// after a failed database migration empties everything but keeps push and the key/value store,
// then starts as a first run.
class AppResets : public ControllerPart {
    Q_OBJECT
public:
    // The full reset goes on this long after the push side reported a failed unregistration.
    static constexpr int PUSH_FAILURE_DELAY_MS = 4000;
    // The sibling app's market change resets after its alert this long.
    static constexpr int MARKET_CHANGE_DELAY_MS = 1000;
    // The setting that bounds the wait for the push side's answer to the unregistration.
    static inline const QString PUSH_ANSWER_TIMEOUT_SETTING =
        QStringLiteral("pushUnregisterTimeoutMs");

    using ControllerPart::ControllerPart;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // Online only: ResetView while push is unregistered, then resetAppDataAfterUnRegisterDevice.
    void resetApp(bool isAppRestart = true);
    void resetAppForLogin();

private:
    bool refusedOffline();
    void removeLockListeners();
    void onUnregistered();
    void onPushFailed();
    void resetAppDataAfterUnRegisterDevice();
    void onLocalDataGetError();
    void onMigrationFailed();
    void emptyAfterFailedMigration();
    void onSiblingMarketChange();

    LocalDataReset* m_data = nullptr;
    LocalDatabases* m_databases = nullptr;
    PushRegistration* m_push = nullptr;
    SetupSequence* m_setup = nullptr;
    Scheduler::Handle m_pushWait = 0;
};
