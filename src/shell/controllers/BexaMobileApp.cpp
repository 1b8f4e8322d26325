/*
 * Builds the visible frame of the app, reveals it, and turns platform signals into bus events.
 * After attachDisplay and start, initApp prepares the device data and puts up the landing splash;
 * startApp builds the frame once and sets the first view; showApp fades the splash out and
 * finishReveal opens the screen that was asked for. The show methods pass their request through
 * one-shot flags that finishReveal reads and clears. m_frameBuilt divides the run in two: before
 * it is set, sizes are not published and activation raises little more than its event.
 */
#include "BexaMobileApp.h"

#include "analytics/model/IOmnitureController.h"
#include "BexaPhoneDPI.h"
#include "brochure/catalogue/model/IBrochureModel.h"
#include "configuration/model/AppConfigModel.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/controllers/ANEController.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/time/Scheduler.h"
#include "core/utils/AppUtils.h"
#include "core/utils/Utils.h"
#include "launch/model/IAppUpgradeModel.h"
#include "launch/model/ILaunchModel.h"
#include "launch/model/IUpdateManager.h"
#include "platform/analytics/AnalyticsExtension.h"
#include "platform/device/DeviceFeatures.h"
#include "platform/system/AppInvocations.h"
#include "push/model/IPushAppState.h"
#include "push/model/IPushController.h"
#include "shell/consts/OmnitureConstants.h"
#include "shell/events/AppEvent.h"
#include "shell/events/ApplicationEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/PushEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IBusyOverlay.h"
#include "shell/ui/comp/LandingSplash.h"
#include "shell/ui/view/ViewNavigator.h"
#include "shell/utils/DoubleTapGuard.h"
#include "shell/utils/StyleSheet.h"
#include "shell/utils/Tween.h"

#include <QDebug>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
const QString shellModule = QStringLiteral("qrc:/qt/qml/Bexa/Shell/");
// Menu rows are counted from zero, so 1 is the second row.
constexpr int FIRST_WORKING_ROW = 1;
// iOS 7 and later draw the status bar over the app.
constexpr double iosStatusBarHeight = 40;

AnalyticsExtension& analytics()
{
    return ANEController::getInstance()->aneOmnitureInstance();
}
} // namespace

BexaMobileApp::BexaMobileApp(QObject* parent)
    : Bean(parent)
    , m_navigator(new ViewNavigator(this))
    , m_doubleTaps(new DoubleTapGuard(this))
{}

BexaMobileApp::~BexaMobileApp() = default;

LandingSplash* BexaMobileApp::landingSplashScreen() const
{
    return m_splash;
}

void BexaMobileApp::wire(Context& context)
{
    m_context = &context;
    m_bus = &context.bus();
}

void BexaMobileApp::subscribe(EventBus& bus)
{
    bus.on(AppEvent::LAUNCH_FINISH, this, &BexaMobileApp::showApp);
}

// The density class is the toolkit's for the whole run: the style sheet's scale and the
// utilities' class and scale factor come from the one reading.
void BexaMobileApp::setUp()
{
    const int densityClass = BexaPhoneDPI::runtimeDPI();
    AppUtils::setRuntimeDPI(densityClass);
    StyleSheet::instance()->setDensityClass(densityClass);
    usePlainTextFace();
    // A language of another script can change the styled texts' face.
    connect(AppConstants::instance(), &AppConstants::selectedCodesChanged, this,
            &BexaMobileApp::usePlainTextFace);
}

// A text that names no style draws in the application font: give that font the styled texts'
// face, so that every screen shows one typeface.
void BexaMobileApp::usePlainTextFace()
{
    // A run under a plain QCoreApplication has no application font to set, so it leaves here.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    // Starts from the font in force, so only the family changes and the size and weight stay.
    QFont plain = QGuiApplication::font();
    plain.setFamily(StyleSheet::instance()->font(QString(), QString()).family());
    QGuiApplication::setFont(plain);
}

void BexaMobileApp::attachDisplay(QQuickItem* root)
{
    m_root = root;
    // Without an item named application the root itself serves as display, so m_display is set
    // whenever m_root is. createItem depends on this, as its callers test only m_display.
    m_display = root->findChild<QQuickItem*>(QStringLiteral("application"));
    if (!m_display)
        m_display = root;
    m_launchSplash = root->findChild<QQuickItem*>(QStringLiteral("launchSplash"));
    m_doubleTaps->watch(root->window());
    connect(m_display, &QQuickItem::widthChanged, this, &BexaMobileApp::publishSize);
    connect(m_display, &QQuickItem::heightChanged, this, &BexaMobileApp::publishSize);
    // The time alone does not remove the launch splash. If neither the landing splash nor the
    // frame exists yet, the call does nothing and a later one from initApp or startApp removes it.
    Scheduler::current().after(LAUNCH_SPLASH_MINIMUM_MS, this, [this] {
        m_launchSplashTimeUp = true;
        removeLaunchSplashWhenDue();
    });
}

void BexaMobileApp::start()
{
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    // Any state other than active counts as deactivation, so going from inactive
                    // to hidden or suspended calls deactivate again. Its steps have to bear
                    // repetition.
                    state == Qt::ApplicationActive ? activate() : deactivate();
                });
    }
    raise(ApplicationEvent::INITIALIZE);
    Scheduler::current().after(0, this, [this] { onApplicationComplete(); });
}

void BexaMobileApp::onApplicationComplete()
{
    // QML warnings are reported from here on. Without a root item there is no engine to connect
    // to.
    if (QQmlEngine* engine = m_root ? qmlEngine(m_root) : nullptr)
        connect(engine, &QQmlEngine::warnings, this, &BexaMobileApp::onQmlWarnings);
    raise(ApplicationEvent::APPLICATION_COMPLETE);
    if (IPushController* push = m_context ? m_context->get<IPushController>() : nullptr)
        push->init();
    // Start arguments come last, after APPLICATION_COMPLETE has been raised and push set up; the
    // source hands them to invoke through its signal.
    if (m_invocations)
        m_invocations->deliverStartArguments();
}

void BexaMobileApp::attachInvocations(AppInvocations* source)
{
    m_invocations = source;
    if (source)
        connect(source, &AppInvocations::invoked, this, &BexaMobileApp::invoke);
}

void BexaMobileApp::invoke(const QVariantList& arguments)
{
    // The bus is null until wire has run, and an invocation before that is dropped.
    if (m_bus)
        m_bus->dispatch(ApplicationEvent(ApplicationEvent::INVOKE, arguments));
}

void BexaMobileApp::raise(const EventKey& key)
{
    if (m_bus)
        m_bus->dispatch(ApplicationEvent(key));
}

void BexaMobileApp::initApp()
{
    // The order matters: the device data are in AppConstants before the landing splash is created,
    // and the launch splash may go only once something else can cover the display.
    prepareDevice();
    addLandingSplash();
    removeLaunchSplashWhenDue();
}

void BexaMobileApp::prepareDevice()
{
    DeviceFeatures& device = ANEController::getInstance()->aneInstance();
    const QString appId = Utils::getAppId();
    if (Utils::getDeviceType() == Utils::DEVICE_IOS) {
        // iOS gives a new identifier after a reinstall; the one stored under the app id stays.
        const QString stored = device.get(appId);
        AppConstants::DEVICE_ID = stored.isEmpty() ? device.getDeviceId() : stored;
        // On the first run nothing is stored, so the fresh identifier is saved under the app id.
        // Later runs find it there and do not ask the device for a new one.
        if (stored.isEmpty())
            device.insert(appId, AppConstants::DEVICE_ID);
    } else {
        AppConstants::DEVICE_ID = device.getDeviceId();
    }
    AppConstants::DEVICE_MODEL = device.getDeviceModel();
    AppConstants::DEVICE_MANUFACTURER = device.getDeviceManufacturer();
    AppConstants::NETWORK_CONN_TYPE = AppUtils::getNetworkConnectionType();
    if (Utils::getDeviceType() != Utils::DEVICE_IOS)
        return;
    // The device's country preselects the market on the launch screen.
    if (ILaunchModel* launch = m_context ? m_context->get<ILaunchModel>() : nullptr)
        launch->setDeviceCountry(device.getCountryCode());
}

void BexaMobileApp::addLandingSplash()
{
    // While a splash exists, another call must not stack a second one. finishReveal sets the
    // pointer back to null.
    if (m_splash)
        return;
    m_splash = m_display ? qobject_cast<LandingSplash*>(createItem(
                               QStringLiteral("ui/comp/LandingSplashScreen.qml"), m_display))
                         : new LandingSplash;
    if (!m_splash)
        return;
    // A splash made by createItem already has the display as parent. The bare one, made when there
    // is no display, gets this object as its owner.
    if (!m_splash->parent())
        m_splash->setParent(this);
    m_splash->setBus(m_bus);
}

QQuickItem* BexaMobileApp::createItem(const QString& qmlFile, QQuickItem* parent,
                                      const QVariantMap& properties)
{
    // Needs a root item that QML created, since the engine and the context come from it. On
    // failure the error text is logged, what was created is deleted and null is returned, so
    // callers have to check.
    QQmlEngine* engine = qmlEngine(m_root);
    QQmlComponent component(engine, QUrl(shellModule + qmlFile));
    QObject* created = component.beginCreate(qmlContext(m_root));
    auto* item = qobject_cast<QQuickItem*>(created);
    if (!item) {
        qWarning().noquote() << "BexaMobileApp: cannot create" << qmlFile
                             << component.errorString();
        delete created;
        return nullptr;
    }
    // The item belongs to C++, so the QML garbage collector leaves it alone. setParent settles who
    // deletes it and setParentItem where it is drawn; both are needed.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(parent);
    item->setParentItem(parent);
    // Initial properties can be set only between beginCreate and completeCreate. Set here, they
    // and the parent are in place when the item's completion handlers run.
    component.setInitialProperties(item, properties);
    component.completeCreate();
    QQmlProperty(item, QStringLiteral("anchors.fill")).write(QVariant::fromValue(parent));
    return item;
}

void BexaMobileApp::startApp(const QString& screen, const QVariant& data)
{
    startAnalytics();
    // Once the frame exists, a further call only swaps the first view. Building again would leave
    // two pages and two menus on the display.
    if (m_frameBuilt) {
        m_navigator->setFirstView(screen, data, ViewNavigator::Immediate);
        return;
    }
    buildFrame();
    m_navigator->setFirstView(screen, data, ViewNavigator::Immediate);
    // With a landing splash the reveal waits for LAUNCH_FINISH, which calls showApp; without one
    // it happens right here, before startApp returns.
    if (m_splash)
        m_splash->closeSplash();
    else
        showApp();
    removeLaunchSplashWhenDue();
}

// The market's report suite and tracking server replace those in force only as a pair.
void BexaMobileApp::startAnalytics()
{
    const AppConfigModel* config = m_context ? m_context->get<AppConfigModel>() : nullptr;
    const AppConfigVO* settings = config ? config->settings() : nullptr;
    if (settings && !settings->suiteId.isEmpty() && !settings->trackingServer.isEmpty()) {
        OmnitureConstants::OMNITURE_SUITE_ID() = settings->suiteId;
        OmnitureConstants::OMNITURE_TRACKING_SERVER() = settings->trackingServer;
    }
    // The suite and server are stored before this point because the variables and the life-cycle
    // call below are set up after them.
    if (IOmnitureController* omniture = m_context ? m_context->get<IOmnitureController>() : nullptr)
        omniture->initVariables();
    analytics().trackOmnitureLifeCycle(OmnitureConstants::OMNITURE_SUITE_ID(),
                                       OmnitureConstants::OMNITURE_TRACKING_SERVER());
}

void BexaMobileApp::buildFrame()
{
    // The navigator is handed over before the display is tested, so a run without a display still
    // has working navigation.
    if (GlobalViewManager* manager = globalViewManager())
        manager->setViewNavigator(m_navigator);
    // Set before publishSize, which returns at once while the flag is false.
    m_frameBuilt = true;
    m_scaleFactor = StyleSheet::instance()->scaleFactor();
    publishSize();
    if (!m_display)
        return;
    m_page = new QQuickItem;
    m_page->setObjectName(QStringLiteral("mobilePage"));
    // The page stays transparent until showApp, so that the half-built frame is not seen.
    m_page->setOpacity(0);
    m_page->setParent(m_display);
    m_page->setParentItem(m_display);
    // The page slides sideways to uncover the menu, so it is sized, not anchored (publishSize).
    m_page->setSize(m_display->size());
    m_background = createItem(QStringLiteral("ui/comp/ApplicationBackground.qml"), m_page);
    // Created after the background and under the same parent, so it is drawn above it.
    m_stackHost = createItem(QStringLiteral("ui/comp/ViewStackHost.qml"), m_page,
                             {{QStringLiteral("navigator"), QVariant::fromValue(m_navigator)}});
    m_navigator->attachHost(m_stackHost);
    buildMenu();
}

// The menu lies beneath the page, the drag panel over the page below the header band; the
// navigation manager takes them in this order, the drag panel before the menu.
void BexaMobileApp::buildMenu()
{
    m_menuPanel = qobject_cast<MenuPanel*>(
        createItem(QStringLiteral("ui/skins/MenuPanelSkin.qml"), m_display));
    // A new child is drawn on top of its siblings, so the panel is moved below the page. It too
    // stays transparent until showApp.
    if (m_menuPanel) {
        m_menuPanel->setOpacity(0);
        m_menuPanel->stackBefore(m_page);
    }
    m_dragPanel = createItem(QStringLiteral("ui/comp/LeftDragPanel.qml"), m_page);
    // createItem has anchored the panel to fill the page; the top margin then frees the header. A
    // header height of 50 at a scale of 2 would leave 100 uncovered.
    if (m_dragPanel)
        QQmlProperty(m_dragPanel, QStringLiteral("anchors.topMargin"))
            .write(AppConstants::APP_HEADER_HEIGHT * m_scaleFactor);
    GlobalViewManager* manager = globalViewManager();
    if (!manager)
        return;
    manager->setLeftDragPanel(m_dragPanel);
    manager->setMenuPanel(m_menuPanel);
    manager->setMobilePage(m_page);
}

GlobalViewManager* BexaMobileApp::globalViewManager() const
{
    return m_context ? m_context->get<GlobalViewManager>() : nullptr;
}

void BexaMobileApp::publishSize()
{
    // Size changes before the frame exists are ignored, as buildFrame calls this method itself
    // once the scale factor is known.
    if (!m_frameBuilt)
        return;
    if (m_page && m_display)
        m_page->setSize(m_display->size());
    // A turned stage closes the menu at once.
    if (GlobalViewManager* manager = m_page ? globalViewManager() : nullptr) {
        manager->setIsMenuPanelOpen(false);
        m_page->setX(0);
    }
    // Without a display the size comes from the settings, or is 360 by 640 where they give none.
    const double width =
        m_display ? m_display->width() : Settings::integer(QStringLiteral("screenWidthPx"), 360);
    const double height =
        m_display ? m_display->height() : Settings::integer(QStringLiteral("screenHeightPx"), 640);
    AppConstants::APP_STAGE_WIDTH = m_root ? m_root->width() : width;
    AppConstants::APP_STAGE_HEIGHT = m_root ? m_root->height() : height;
    // The stage size above keeps the full height, while the app size loses the status bar where
    // isIOS7 holds: a display 640 high gives an app height of 600.
    AppConstants::setAppSize(width, Utils::isIOS7() ? height - iosStatusBarHeight : height);
    AppConstants::setAPP_SCALE_FACTOR(m_scaleFactor);
}

void BexaMobileApp::showRepLock()
{
    // The flag has to be set before startApp, which without a landing splash reaches finishReveal
    // before it returns. The same holds for the flags of the three methods below.
    m_lock = true;
    startApp(QStringLiteral("ResetView"));
}

void BexaMobileApp::showBrochureListView()
{
    isBrochureListView = true;
    startApp(QStringLiteral("ResetView"));
}

void BexaMobileApp::showZantView()
{
    isZantView = true;
    startApp(QStringLiteral("ResetView"));
}

void BexaMobileApp::showOrderDashBoardView()
{
    isOrderDashBoardView = true;
    startApp(QStringLiteral("ResetView"));
}

void BexaMobileApp::showApp()
{
    // The tween exists from the first fade on, so a repeated LAUNCH_FINISH does not start a second
    // one.
    if (m_fade)
        return;
    if (m_page)
        m_page->setOpacity(1);
    if (m_menuPanel)
        m_menuPanel->setOpacity(1);
    if (!m_splash) {
        finishReveal();
        return;
    }
    // The page and the menu were added to the display after the splash and would cover it, so it
    // is raised to the top for the fade. If it is already last there is nothing to move, and it
    // can't be stacked after itself.
    if (QQuickItem* parent = m_splash->parentItem();
        parent && parent->childItems().constLast() != m_splash)
        m_splash->stackAfter(parent->childItems().constLast());
    m_fade = new Tween(this);
    m_fade->setTarget(m_splash);
    m_fade->setPropertyName(QStringLiteral("opacity"));
    m_fade->setFrom(1);
    m_fade->setTo(0);
    m_fade->setDuration(SPLASH_FADE_MS);
    connect(m_fade, &Tween::finished, this, &BexaMobileApp::finishReveal);
    m_fade->start();
}

void BexaMobileApp::finishReveal()
{
    // deleteLater keeps the splash alive while the tween that has it as target is still delivering
    // its finished signal.
    if (m_splash) {
        m_splash->setVisible(false);
        m_splash->deleteLater();
        m_splash = nullptr;
    }
    // The lock goes first and returns, so a screen asked for by another flag is not pushed now and
    // that flag stays set.
    if (m_lock) {
        m_lock = false;
        if (m_bus)
            m_bus->dispatch(AppEvent(AppEvent::LOCK_APP));
        return;
    }
    // These three tests are independent. With the brochure and the dashboard flags both set, both
    // views are pushed and the dashboard ends on top.
    if (isZantView) {
        isZantView = false;
        m_navigator->pushView(QStringLiteral("ZantInAppView"));
    }
    if (isBrochureListView) {
        isBrochureListView = false;
        m_navigator->pushView(QStringLiteral("BrochureListView"));
        highlightWorkingRow();
    }
    if (isOrderDashBoardView) {
        isOrderDashBoardView = false;
        m_navigator->pushView(QStringLiteral("OrderDashboardView"));
        highlightWorkingRow();
    }
}

// The second row, unless the screen just pushed has a row of its own (a representative's
// in-box row stands above her dashboard's): the navigation manager's rule, as after the lock.
void BexaMobileApp::highlightWorkingRow()
{
    // The rows are refreshed before the index is raised, since the index counts in the refreshed
    // list.
    if (GlobalViewManager* manager = globalViewManager())
        manager->updateMenuDataProvider();
    if (m_bus)
        m_bus->raise(GlobalEvents::UPDATE_MENU_INDEX, FIRST_WORKING_ROW);
}

void BexaMobileApp::removeLaunchSplashWhenDue()
{
    // Removal needs the minimum time to be over and a landing splash or a frame to take its place;
    // otherwise the display would be left bare.
    if (!m_launchSplash || !m_launchSplashTimeUp || (!m_splash && !m_frameBuilt))
        return;
    m_launchSplash->setVisible(false);
    m_launchSplash->deleteLater();
}

// The analytics and push steps of activation and deactivation begin with the first frame.
void BexaMobileApp::activate()
{
    restartBrochureDownload();
    if (!m_frameBuilt) {
        raise(ApplicationEvent::ACTIVATE);
        return;
    }
    if (Utils::getDeviceType() == Utils::DEVICE_IOS) {
        // Only the push state waits for the delay; ACTIVATE is raised at once. The push bean is
        // looked up when the timer fires, and its absence is accepted.
        Scheduler::current().after(IOS_ACTIVE_STATE_DELAY_MS, this, [this] {
            if (IPushAppState* push = pushAppState())
                push->setAppState(IPushAppState::APP_STATE_ACTIVE);
        });
    } else if (Utils::getDeviceType() == Utils::DEVICE_ANDROID) {
        analytics().onResume();
    }
    raise(ApplicationEvent::ACTIVATE);
}

// In the market "RO" a brochure download that was under way restarts at once.
void BexaMobileApp::restartBrochureDownload()
{
    const AppConfigModel* config = m_context ? m_context->get<AppConfigModel>() : nullptr;
    IBrochureModel* brochures = m_context ? m_context->get<IBrochureModel>() : nullptr;
    // The market code is put in upper case first, so ro and RO both match.
    if (!config || !brochures || config->userVO().marketCode.toUpper() != QLatin1String("RO"))
        return;
    if (brochures->downloadingPages())
        brochures->beginDownload();
}

void BexaMobileApp::deactivate()
{
    if (!m_frameBuilt) {
        raise(ApplicationEvent::DEACTIVATE);
        return;
    }
    // The push state and the badge event go out before DEACTIVATE, so its listeners run with the
    // push side already told of the background.
    if (IPushAppState* push = pushAppState())
        push->setAppState(IPushAppState::APP_STATE_BACKGROUND);
    if (m_bus)
        m_bus->dispatch(PushEvent(PushEvent::UPDATE_BADGE_COUNT));
    analytics().onPause();
    raise(ApplicationEvent::DEACTIVATE);
}

IPushAppState* BexaMobileApp::pushAppState() const
{
    return m_context ? m_context->get<IPushAppState>() : nullptr;
}

void BexaMobileApp::onQmlWarnings(const QList<QQmlError>& warnings)
{
    // QML warnings carry no number and are passed with 0, which ends up as the error code 000.
    for (const QQmlError& warning : warnings)
        reportUncaughtError(0, warning.toString());
}

// A migration after an upgrade that an error interrupted cannot be trusted: it ends as failed,
// with the stage and the error number in its report.
void BexaMobileApp::failRunningMigration(const QString& errorNumber)
{
    IAppUpgradeModel* upgrade = m_context ? m_context->get<IAppUpgradeModel>() : nullptr;
    if (!upgrade || !upgrade->isAppUpgrading())
        return;
    // Stage and description are stored before the failure is announced, so that they are there for
    // the report. m_context needs no second test, since upgrade could only come from it.
    upgrade->setErrorStage(QStringLiteral("Uncaught Error"));
    upgrade->setErrorDesc(errorNumber);
    if (IUpdateManager* updates = m_context->get<IUpdateManager>())
        updates->appLocalDataUpdateFail();
}

void BexaMobileApp::reportUncaughtError(int number, const QString& message)
{
    // A handler of the warning that fails in turn must not loop back here.
    if (m_reportingError)
        return;
    m_reportingError = true;
    // The loader is taken down first, as the work that would have hidden it may have been cut off
    // by the error.
    if (IBusyOverlay* busy = m_context ? m_context->get<IBusyOverlay>() : nullptr)
        busy->hideBusyLoader();
    const QString digits = QString::number(number);
    failRunningMigration(digits);
    // Before a frame with at least one view exists there is no class to name, and the record
    // carries a fixed text with the number instead.
    const bool hasScreen = m_frameBuilt && m_navigator->length() > 0;
    // Numbers of fewer than three digits become 000: 0 and 42 both give 000, while 1009 stays
    // 1009. The description keeps the full message.
    const QVariantMap record{
        {QStringLiteral("functionName"), QStringLiteral("NA")},
        {QStringLiteral("className"),
         hasScreen ? m_navigator->activeViewClass()
                   : QStringLiteral("Found some uncaught error - ") + digits},
        {QStringLiteral("desc"), message},
        {QStringLiteral("errCode"), digits.size() < 3 ? QStringLiteral("000") : digits},
    };
    if (m_bus)
        m_bus->dispatch(AppErrorEvent(AppErrorEvent::APP_WARN, record));
    m_reportingError = false;
}
