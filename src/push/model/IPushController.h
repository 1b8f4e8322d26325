#pragma once

#include <QString>
#include <QVariantMap>

// The push flows, as the application controller pauses, resumes and reads them.
class IPushController {
public:
    virtual ~IPushController() = default;

    // Connects to the push kit; the application object calls it once its display exists.
    virtual void init() = 0;
    virtual void checkAppRegistration() = 0;
    // isNotificationPaused: a push message waits for the working screen.
    virtual bool notificationPaused() const = 0;
    virtual void resumePushFlow() = 0;
    // isBexaGlimraPaused: a hand-off from the companion app waits for the working screen.
    virtual bool bexaGlimraPaused() const = 0;
    virtual void setBexaGlimraPaused(bool paused) = 0;
    virtual void resumeBexaGlimraFlow() = 0;
    // The market and language the companion app handed over; empty without one.
    virtual QString glimraAppMrkt() const = 0;
    virtual QString glimraAppLang() const = 0;
    // An in-box message's payload, routed like an opened push message.
    virtual void handleNotificationByEmail(const QVariantMap& payload) = 0;
};
