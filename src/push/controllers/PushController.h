#pragma once

#include "Bean.h"
#include "IPushAppState.h"
#include "IPushController.h"

#include <QString>

// The push side as far as the shell needs it so far: the app-icon badge, and the push message
// or sibling-app hand-off held back until the app has started. Message handling, registration
// with the push service and the in-app banner come with the push feature.
class PushController : public Bean, public IPushController, public IPushAppState {
    Q_OBJECT
    Q_PROPERTY(QString appState MEMBER appState)
    Q_PROPERTY(bool isNotificationPaused MEMBER isNotificationPaused)
    Q_PROPERTY(bool isBexaGlimraPaused MEMBER isBexaGlimraPaused)
public:
    using Bean::Bean;

    void subscribe(EventBus& bus) override;

    // On iOS the app-icon badge shows messages plus offers plus orders; at 0 it is cleared,
    // so that it never keeps a number of items already seen.
    void updateNotificationBadge();
    // The number the app icon shows; -1 while it was never set.
    int badgeNumber() const { return m_badgeNumber; }

    // The held-back message and hand-off are handled from here once the app has started.
    Q_INVOKABLE void resumePushFlow() override;
    Q_INVOKABLE void resumeBexaGlimraFlow() override;
    bool notificationPaused() const override { return isNotificationPaused; }
    bool bexaGlimraPaused() const override { return isBexaGlimraPaused; }
    void setBexaGlimraPaused(bool paused) override { isBexaGlimraPaused = paused; }
    // Registration with the push service and the companion app's hand-off data come with the
    // push feature; until then there is nothing to check and no market handed over.
    void checkAppRegistration() override {}
    QString glimraAppMrkt() const override { return {}; }
    QString glimraAppLang() const override { return {}; }
    // Routing of payloads comes with the push feature; until then each one is recorded.
    void handleNotificationByEmail(const QVariantMap& payload) override
    {
        routedPayloads.append(payload);
    }
    QList<QVariantMap> routedPayloads;

    void setAppState(const QString& state) override { appState = state; }

    // "", APP_STATE_ACTIVE or APP_STATE_BACKGROUND.
    QString appState = QStringLiteral("");
    // A push message arrived before the app started.
    bool isNotificationPaused = false;
    // A sibling-app hand-off arrived before the app started.
    bool isBexaGlimraPaused = false;

private:
    int m_badgeNumber = -1;
};
