#pragma once

#include "core/context/Bean.h"
#include "core/events/EventKey.h"
#include "shell/ui/comp/MenuPanel.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariant>

class Context;
class EventBus;
class GlobalViewManager;
class AppInvocations;
class DoubleTapGuard;
class IPushAppState;
class LandingSplash;
class QQmlEngine;
class QQmlError;
class Tween;
class ViewNavigator;

// The application object: the root of everything shown. It prepares the device when the
// controller asks, shows the landing splash, builds the frame (background, page and view stack)
// around the first screen the controller names, and reveals it with the splash slide and fade.
// It decides nothing about which screen comes first. Its own signals (initialize, application
// complete, activate, deactivate) reach the bus as ApplicationEvent.
// Without a display (attachDisplay never called) it runs headless: the navigator activates
// screens at once and the splash is timed but never drawn, so controller tests need no QML.
class BexaMobileApp : public Bean {
    Q_OBJECT
public:
    static constexpr int LAUNCH_SPLASH_MINIMUM_MS = 1200;
    static constexpr int SPLASH_FADE_MS = 1000;
    // On iOS the push handler learns that the app is active again this long after activation.
    static constexpr int IOS_ACTIVE_STATE_DELAY_MS = 3000;

    explicit BexaMobileApp(QObject* parent = nullptr);
    ~BexaMobileApp() override;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;
    void setUp() override;

    // The application root (ApplicationRoot.qml); its "application" child receives the frame.
    void attachDisplay(QQuickItem* root);
    // Raises initialize now and application complete once the event loop runs.
    void start();
    // The platform's invocations reach the app from here on; the start's own are delivered
    // at application complete, after the push controller has connected.
    void attachInvocations(AppInvocations* source);
    // Another program opened the app with these arguments: ApplicationEvent::INVOKE.
    void invoke(const QVariantList& arguments);

    void initApp();
    // Builds the frame with screen as the stack's first screen; once per run (a later call
    // only replaces the first screen).
    // Every call also starts the analytics life cycle.
    void startApp(const QString& screen, const QVariant& data = {});
    void showRepLock();
    void showBrochureListView();
    void showZantView();
    void showOrderDashBoardView();
    void showApp();

    // On Android the analytics kit resumes first; on iOS the push handler's state becomes
    // active 3 s later.
    void activate();
    // The push handler's state, the icon badge, then the analytics kit's pause.
    void deactivate();
    // An error nothing else caught: number 0 when it has none.
    void reportUncaughtError(int number, const QString& message);

    ViewNavigator* viewNavigator() const { return m_navigator; }
    QQuickItem* mobilePage() const { return m_page; }
    QQuickItem* applicationBackground() const { return m_background; }
    // The slide-out menu beneath the page and the drag panel over it (null without a display).
    MenuPanel* menuPanel() const { return m_menuPanel; }
    QQuickItem* leftDragPanel() const { return m_dragPanel; }
    LandingSplash* landingSplashScreen() const;
    bool isFrameBuilt() const { return m_frameBuilt; }

    bool isBrochureListView = false;
    bool isZantView = false;
    bool isOrderDashBoardView = false;

private:
    void prepareDevice();
    void addLandingSplash();
    void startAnalytics();
    void buildFrame();
    QQuickItem* createItem(const QString& qmlFile, QQuickItem* parent,
                           const QVariantMap& properties = {});
    void publishSize();
    static void usePlainTextFace();
    void removeLaunchSplashWhenDue();
    void finishReveal();
    void onApplicationComplete();
    void onQmlWarnings(const QList<QQmlError>& warnings);
    void raise(const EventKey& key);
    void buildMenu();
    // The working screen's row after the start: the menu rebuilt, its second row highlighted.
    void highlightWorkingRow();
    void failRunningMigration(const QString& errorNumber);
    GlobalViewManager* globalViewManager() const;
    IPushAppState* pushAppState() const;
    void restartBrochureDownload();

    QPointer<Context> m_context;
    QPointer<AppInvocations> m_invocations;
    QPointer<EventBus> m_bus;
    ViewNavigator* m_navigator = nullptr;
    DoubleTapGuard* m_doubleTaps = nullptr;
    QPointer<QQuickItem> m_root;
    QPointer<QQuickItem> m_display;
    QPointer<QQuickItem> m_launchSplash;
    QPointer<QQuickItem> m_page;
    QPointer<QQuickItem> m_background;
    QPointer<QQuickItem> m_stackHost;
    QPointer<MenuPanel> m_menuPanel;
    QPointer<QQuickItem> m_dragPanel;
    QPointer<LandingSplash> m_splash;
    Tween* m_fade = nullptr;
    bool m_lock = false;
    bool m_frameBuilt = false;
    bool m_launchSplashTimeUp = false;
    bool m_reportingError = false;
    double m_scaleFactor = 0;
};
