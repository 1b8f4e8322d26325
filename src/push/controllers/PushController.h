#pragma once

#include "core/context/Bean.h"
#include "push/model/IPushAppState.h"
#include "push/model/IPushController.h"

#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class AppConfigModel;
class CounterModel;
class Event;
class GetRepProfileModel;
class GlobalViewManager;
class IGlimraItems;
class IMyMessagesModel;
class IPageLoadTracker;
class ISyncManager;
class ISyncModel;
class LanguageModel;
class LogModel;
class PushServiceModel;
struct FullRepOrderingVO;

// Everything push between the push kit and the app: registers the device when the display
// exists and hands its token to the preferences service; relays the registration requests and
// guards the settings change; takes each opened message (on iOS from the kit, on Android as the
// app's invoke), raises the new-item counters and the app-icon badge, shows the in-app banner
// for a message opened while the app is in front, and routes the message by its type to a
// screen, a light sync, the in-box or the fetch of a newly assigned representative. A message
// or a sibling-app hand-off that arrives before the app has started, or while a representative
// is logged out, is held until the app has started. There is one set of message fields: a new
// message replaces the held one.
class PushController : public Bean, public IPushController, public IPushAppState {
    Q_OBJECT
    Q_PROPERTY(QString appState MEMBER appState)
    Q_PROPERTY(bool isNotificationPaused MEMBER isNotificationPaused)
    Q_PROPERTY(bool isBexaGlimraPaused MEMBER isBexaGlimraPaused)
public:
    static inline const QString NOTIFICATIONS = QStringLiteral("Notifications");
    static inline const QString TRACK_CLICK = QStringLiteral("trackClick");
    static inline const QString LAUNCH_SCREEN = QStringLiteral("launch");

    // The message as read from its payload; absent keys are "".
    struct Message {
        QString messageType;
        QString messageId;
        QString messageText;
        QString customerOrderId;
        QString orderId;
        QString offerId;
        QString acctNr;
        QString campaignNumber;
        QString campaignYearNumber;
        QVariantMap pushData;

        QString field(const QString& payloadKey) const;
    };

    using Bean::Bean;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    void init() override;
    void checkAppRegistration() override;

    // Records the click and routes the held message; clearInbox false for in-box routes.
    void handlePushNotificationByType(const QString& messageType, bool clearInbox = true);
    Q_INVOKABLE void resumePushFlow() override;
    Q_INVOKABLE void resumeBexaGlimraFlow() override;
    void handleNotificationByEmail(const QVariantMap& payload) override;

    // On iOS the app-icon badge shows messages plus offers plus orders; at 0 it is cleared,
    // so that it never keeps a number of items already seen.
    void updateNotificationBadge();
    // The number the app icon shows; -1 while it was never set.
    int badgeNumber() const { return m_badgeNumber; }

    bool notificationPaused() const override { return isNotificationPaused; }
    bool bexaGlimraPaused() const override { return isBexaGlimraPaused; }
    void setBexaGlimraPaused(bool paused) override { isBexaGlimraPaused = paused; }
    QString glimraAppMrkt() const override { return m_glimraAppMrkt; }
    QString glimraAppLang() const override { return m_glimraAppLang; }
    QJsonObject glimraAppData() const { return m_glimraAppData; }
    void setAppState(const QString& state) override { appState = state; }

    const Message& message() const { return m_message; }
    // The analytics name of a message type; "" for an unknown one.
    static QString notificationName(const QString& messageType);

    // "", APP_STATE_ACTIVE or APP_STATE_BACKGROUND.
    QString appState = QStringLiteral("");
    // A push message arrived before the app started.
    bool isNotificationPaused = false;
    // A sibling-app hand-off arrived before the app started.
    bool isBexaGlimraPaused = false;
    // The current route began with a tap on the banner.
    bool isInAppNotification = false;

private:
    enum class Action { LightSync, Inbox, Reassignment, Screen, Nothing };
    struct Route;
    static const Route* routeOf(const QString& messageType);

    void onDeviceRegistered(const QString& apid);
    void onMessageOpened(const QString& notificationValue);
    void onInvoke(const Event& event);
    void handleInvokeEvent(const QVariant& argument);
    void handleGlimraInvoke(const QString& text);
    void handlePushInvoke(const QVariant& argument);
    void populateData(const QVariantMap& payload);
    void routeOrHold();
    bool canRouteNow() const;
    void updateBadgeCountByMessageType();
    void trackClick(const QString& linkName, const QString& name);
    void showBanner();

    void runRoute(const Route& route);
    void showScreen(const Route& route);
    void refreshBrochure();
    void refreshInbox();
    void showReassignment();
    void onRepProfileLoaded(const Event& event);
    void onRepProfileError();
    void logMissingInfo(const QStringList& fields);

    void registerForPush(const Event& event);
    void updatePushPreferences(const Event& event);

    const FullRepOrderingVO* ordering() const;
    QString text(const QString& key) const;

    AppConfigModel* m_appConfig = nullptr;
    LanguageModel* m_language = nullptr;
    CounterModel* m_counters = nullptr;
    LogModel* m_log = nullptr;
    PushServiceModel* m_service = nullptr;
    GetRepProfileModel* m_repProfile = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    IMyMessagesModel* m_messages = nullptr;
    ISyncManager* m_syncManager = nullptr;
    ISyncModel* m_syncModel = nullptr;
    IGlimraItems* m_glimraItems = nullptr;
    QPointer<GlobalViewManager> m_views;
    EventBus* m_bus = nullptr;

    Message m_message;
    QJsonObject m_glimraAppData;
    QString m_glimraAppMrkt;
    QString m_glimraAppLang;
    bool m_listening = false;
    bool m_awaitingProfile = false;
    int m_badgeNumber = -1;
};
