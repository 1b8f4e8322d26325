#pragma once

#include "ControllerPart.h"
#include "core/time/Scheduler.h"
#include "shell/ui/view/PopOverView.h"

#include <QPointer>

class Event;
class OutageCheck;
class PinRecovery;

class SyncTiming;

// The PIN lock of a representative: it notes when the app was left, and on the way back puts
// the lock up when the absence lasted the lock interval, otherwise goes on to the outage and
// sync checks. A right PIN takes the lock down again.
//
// The lock decision runs whatever the network, the busy overlay or a sync: a device offline or
// busy must lock like any other. Only the outage and sync checks that follow wait for those.
class ScreenLock : public ControllerPart {
    Q_OBJECT
public:
    static constexpr int LOCK_DELAY_MS = 1000;
    // The lock overlay's slide, in seconds.
    static constexpr double LOCK_SLIDE_S = 1;

    using ControllerPart::ControllerPart;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // The activate and deactivate handlers, only once set-up is done; adding twice adds once.
    void addLockListeners();
    void removeLockListeners();
    bool hasLockListeners() const { return m_listening; }

    // The lock overlay, or the password pop-up while a new PIN is pending.
    void putUpLock();
    // Takes the lock down and goes on to the working screen, a due sync and the downloads.
    void unlock();
    // Closes the lock overlay, if up, and nothing more.
    void closeLockOverlay();
    bool isLockUp() const { return m_lock != nullptr; }
    PopOverView* lockOverlay() const { return m_lock; }
    bool isLockPending() const;

private:
    void onDeactivate();
    void onActivate();
    void onUnlockPin(const Event& event);
    void onResetForgotPinView();
    void showLaunchWorkingScreen();
    void forgetLaunchMarkOnClose(PopOverView* lock);
    void pushView(const QString& viewClass);
    void turnUpright();
    QString activeScreenName() const;

    OutageCheck* m_outage = nullptr;
    SyncTiming* m_sync = nullptr;
    PinRecovery* m_pinRecovery = nullptr;
    bool m_listening = false;
    Scheduler::Handle m_lockDelay = 0;
    QPointer<PopOverView> m_lock;
};
