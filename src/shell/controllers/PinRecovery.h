#pragma once

#include "ControllerPart.h"

class Event;
class ScreenLock;
class SyncTiming;

// After too many wrong PINs the representative proves who they are with the password and sets
// a new PIN; the pending state is stored, so it survives a restart and every lock meanwhile
// asks for the password. Also completes the PIN screens' set-up events (new PIN, PIN skipped).
class PinRecovery : public ControllerPart {
    Q_OBJECT
public:
    static inline const QString RESETUP_PIN_KEY = QStringLiteral("isResetupPinAfterMaxPinAttempt");

    using ControllerPart::ControllerPart;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    void showValidatePasswordPopup();

private:
    void checkPassword(const QString& password);
    void openForgotPassword();
    void onPasswordValid();
    void onPasswordInvalid();
    bool isOwnCheck() const;
    void setCallFrom(const QString& caller);
    void onNewPinAfterLimit(const Event& event);
    void onPinSkipped();
    void showWorkingScreenAfterSkip();
    void setResetupPinDone();
    void refreshMenu();
    void saveSettings(int isSkipPin, int enableDisablePin);

    ScreenLock* m_lock = nullptr;
    SyncTiming* m_sync = nullptr;
    // The caller of the last password check, also kept here for when no sign-in model exists.
    QString m_callFrom;
};
