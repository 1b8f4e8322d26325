/*
 * Runs the application object against fake beans, a fake device and virtual time, and reads the
 * outcome from the view stack, the recorded bus events and the fakes. startContext() replaces the
 * bus, the recorder and the beans, while the device with its key store lives on in the fixture;
 * calling it twice in one test therefore acts as a second launch on the same phone. The bean
 * pointers are assigned anew by each such call. init also changes process-wide values, among them
 * the installed device and the animation speed, and cleanup sets these two back.
 */
#include "brochure/catalogue/model/IBrochureModel.h"
#include "configuration/model/AppConfigModel.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/controllers/ANEController.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "platform/device/DeviceFeatures.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/events/AppEvent.h"
#include "shell/events/ApplicationEvent.h"
#include "shell/FeatureFakes.h"
#include "shell/managers/IBusyOverlay.h"
#include "shell/ui/view/ViewNavigator.h"
#include "shell/utils/AnimationSpeed.h"
#include "shell/utils/StyleSheet.h"
#include "support/BusRecorder.h"
#include "support/FakePlatformInfo.h"
#include "support/FakeTime.h"
#include "support/TempAppStorage.h"

#include <QTest>

#include <functional>

namespace {
// Holds just the state after the last call, with no count. A test that wants to see the overlay
// hidden has to set shown to true first.
class RecordingBusyOverlay : public Bean, public IBusyOverlay {
public:
    void showBusyLoader() override { shown = true; }
    void hideBusyLoader() override { shown = false; }
    bool shown = false;
};

// The device answers of a phone; the key store keeps what the app inserts.
class FakeDeviceFeatures : public DeviceFeatures {
public:
    QString getDeviceId() override { return deviceId; }
    QString getDeviceModel() override { return QStringLiteral("Model X"); }
    QString getDeviceManufacturer() override { return QStringLiteral("Maker Y"); }
    QString getCountryCode() override { return QStringLiteral("RO"); }
    QString get(const QString& key) override { return store.value(key); }
    // Asks contains() first because value() gives an empty string for a missing key, which would
    // look the same as a stored empty one.
    KeyStoreAnswer find(const QString& key) override
    {
        return store.contains(key) ? KeyStoreAnswer::found(store.value(key))
                                   : KeyStoreAnswer::absent();
    }
    void insert(const QString& key, const QString& value) override { store.insert(key, value); }
    // Discards its values: the store is filled through insert() alone, so a test cannot find here
    // what the app writes this way.
    void insertOrUpdate(const QString&, const QString&, const QString&) override {}
    void storeInDB(const QString&) override {}
    QString checkInternetConnectionType() override { return connection; }
    QString applicationStateNew() override { return QStringLiteral("active"); }
    bool checkAppById(const QString&) override { return false; }
    void openAppInStore(const QString&) override {}
    bool isMailComposerAvailable() override { return false; }
    void sendMail(const QString&, const QString&, const QString&, const QString&, const QString&,
                  const QString&) override
    {}
    void sendMessage(const QString&, const QString&) override {}
    QString createAndResizeImage(const QImage&, int, int) override { return {}; }
    void resizeImage(const QString&, const QString&, int, int) override {}
    void exitApp() override {}

    // Public so that a test can change the answer between two launches.
    QString deviceId = QStringLiteral("first-id");
    QString connection = QStringLiteral("wifi");
    // Survives startContext(), because the fixture owns the device. This is what lets the second
    // launch find the identifier kept by the first.
    QHash<QString, QString> store;
};

// The brochure model as the activation sees it: whether a download is under way, and the
// restarts asked of it.
class DownloadingBrochures : public Bean, public IBrochureModel {
public:
    void getData() override {}
    void resetModel() override {}
    void resumeBrochuresDownloading() override {}
    void resetForSync() override {}
    bool downloadingPages() const override { return downloading; }
    // Leaves downloading unchanged, so the next activation finds the download still under way and
    // is counted again.
    void beginDownload() override { ++restarts; }
    bool repAssociationChange() const override { return false; }
    void setRepAssociationChange(bool) override {}
    bool forceSyncOn() const override { return false; }
    void setForceSyncOn(bool) override {}

    bool downloading = false;
    int restarts = 0;
};

using StartOperation = std::function<void(BexaMobileApp&)>;
} // namespace

// Lets the function type serve as a QTest column and be fetched with QFETCH. The macro has to
// stand at global scope, hence after the namespace is closed.
Q_DECLARE_METATYPE(StartOperation)

// The application object without a display, as the controller's tests use it: start-up paths,
// splash timing, device preparation, uncaught errors and the application signals.
class tst_BexaMobileApp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void startsIntoTheScreenAfterTheFade_data();
    void startsIntoTheScreenAfterTheFade();
    void splashSlideTakesTheScaleRoundedUp_data();
    void splashSlideTakesTheScaleRoundedUp();
    void startWithoutSplashRevealsAtOnce();
    void laterStartReplacesTheFirstScreen();
    void deviceIdentifier_data();
    void deviceIdentifier();
    void uncaughtErrorBecomesWarning_data();
    void uncaughtErrorBecomesWarning();
    void uncaughtErrorDuringAnUpgradeFailsTheMigration();
    void applicationSignalsReachTheBus();
    void activationRestartsABrochureDownloadInRomania_data();
    void activationRestartsABrochureDownloadInRomania();

private:
    void startContext();

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<FakeDeviceFeatures> m_device;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<BusRecorder> m_recorder;
    // This and the bean pointers below belong to m_context, and a second startContext() leaves
    // earlier copies of them dangling.
    BexaMobileApp* m_app = nullptr;
    RecordingBusyOverlay* m_busy = nullptr;
    FakeLaunchModel* m_launch = nullptr;
    FakeUpgradeModel* m_upgrade = nullptr;
    FakeUpdateManager* m_updates = nullptr;
    // The animation factor found by init, put back by cleanup.
    double m_speed = 0;
};

void tst_BexaMobileApp::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_time = std::make_unique<FakeTime>();
    m_device = std::make_unique<FakeDeviceFeatures>();
    // Installs a raw pointer while m_device stays the owner, so cleanup has to uninstall it before
    // the fake is destroyed.
    ANEController::install(m_device.get());
    m_speed = AnimationSpeed::factor();
    // With a factor of 1 the splash times are not scaled, which the tests rely on when they step
    // to the exact millisecond.
    AnimationSpeed::setFactor(1);
    // Android is the platform unless a test overrides it again, which it must do before
    // startContext().
    Settings::setOverride(QStringLiteral("osText"), QStringLiteral("Linux 3.4.0"));
}

void tst_BexaMobileApp::startContext()
{
    // The recorder and the context were built on the old bus, and assigning m_bus below destroys
    // that bus, so both have to go first. On the first call they are null and this does nothing.
    m_recorder.reset();
    m_context.reset();
    m_bus = std::make_unique<EventBus>();
    // Attached before the context exists, so events raised while the beans start are recorded too.
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_context = std::make_unique<Context>(*m_bus);
    m_busy = m_context->add<RecordingBusyOverlay>(QStringLiteral("loadingManager"));
    m_launch = m_context->add<FakeLaunchModel>(
        QStringLiteral("launchModel"),
        std::make_unique<FakeLaunchModel>(QStringLiteral("launchModel"), nullptr));
    m_upgrade = m_context->add<FakeUpgradeModel>(
        QStringLiteral("appUpgradeModel"),
        std::make_unique<FakeUpgradeModel>(QStringLiteral("appUpgradeModel"), nullptr));
    m_updates = m_context->add<FakeUpdateManager>(
        QStringLiteral("updateManager"),
        std::make_unique<FakeUpdateManager>(QStringLiteral("updateManager"), nullptr));
    m_app = m_context->add<BexaMobileApp>(QStringLiteral("bexaMobileApp"));
    m_context->start();
}

void tst_BexaMobileApp::cleanup()
{
    m_recorder.reset();
    m_context.reset();
    m_bus.reset();
    // Replaced with null before m_device is destroyed, so that no installed pointer refers to a
    // fake that is gone. The cast gives the null a definite pointer type.
    ANEController::install(static_cast<DeviceFeatures*>(nullptr));
    m_device.reset();
    AnimationSpeed::setFactor(m_speed);
    m_time.reset();
    m_storage.reset();
    // The style sheet is a single shared instance, and some rows run at up to 480 dpi. The class
    // goes back to 160 for the tests that follow.
    StyleSheet::instance()->setDensityClass(160);
}

void tst_BexaMobileApp::startsIntoTheScreenAfterTheFade_data()
{
    // The first name in stack is the view placed under the splash; a second one is pushed when the
    // fade has ended. locks counts the lock events raised at that same moment.
    QTest::addColumn<StartOperation>("operation");
    QTest::addColumn<QStringList>("stack");
    QTest::addColumn<int>("locks");

    // The lock has no view in this stack: ResetView stays alone and the request shows as one
    // LOCK_APP event.
    QTest::newRow("lock") << StartOperation([](BexaMobileApp& app) { app.showRepLock(); })
                          << QStringList{"ResetView"} << 1;
    QTest::newRow("brochure list")
        << StartOperation([](BexaMobileApp& app) { app.showBrochureListView(); })
        << QStringList{"ResetView", "BrochureListView"} << 0;
    QTest::newRow("order dashboard")
        << StartOperation([](BexaMobileApp& app) { app.showOrderDashBoardView(); })
        << QStringList{"ResetView", "OrderDashboardView"} << 0;
    QTest::newRow("web ordering") << StartOperation([](BexaMobileApp& app) { app.showZantView(); })
                                  << QStringList{"ResetView", "ZantInAppView"} << 0;
    // Started by name, this view is itself the bottom of the stack, with no ResetView below it.
    QTest::newRow("launch screen")
        << StartOperation([](BexaMobileApp& app) { app.startApp(QStringLiteral("LaunchView")); })
        << QStringList{"LaunchView"} << 0;
}

void tst_BexaMobileApp::startsIntoTheScreenAfterTheFade()
{
    QFETCH(StartOperation, operation);
    QFETCH(QStringList, stack);
    QFETCH(int, locks);
    startContext();
    // Lists the view classes in stack order, bottom first.
    const auto classes = [this] {
        QStringList names;
        for (const ViewNavigator::Entry& entry : m_app->viewNavigator()->entries())
            names << entry.viewClass;
        return names;
    };

    m_app->initApp();
    QVERIFY(m_app->landingSplashScreen());
    operation(*m_app);
    // The bottom view is in place at once, while the splash still covers it.
    QCOMPARE(classes(), QStringList{stack.constFirst()});

    // Stops 1 ms before the end of the 1000 ms slide plus the fade. The slide is over, so
    // LAUNCH_FINISH has been raised, but the splash still stands and neither the second view nor
    // the lock has come.
    m_time->advance(1000 + BexaMobileApp::SPLASH_FADE_MS - 1);
    QCOMPARE(m_recorder->count(AppEvent::LAUNCH_FINISH), 1);
    QVERIFY(m_app->landingSplashScreen());
    QCOMPARE(classes(), QStringList{stack.constFirst()});
    QCOMPARE(m_recorder->count(AppEvent::LOCK_APP), 0);

    // The last millisecond removes the splash, and with it come the pushed view and the lock
    // event.
    m_time->advance(1);
    QVERIFY(!m_app->landingSplashScreen());
    QCOMPARE(classes(), stack);
    QCOMPARE(m_recorder->count(AppEvent::LOCK_APP), locks);
    // The flags for the requested screen must not stay set once that screen has been opened.
    QVERIFY(!m_app->isBrochureListView && !m_app->isZantView && !m_app->isOrderDashBoardView);
}

void tst_BexaMobileApp::splashSlideTakesTheScaleRoundedUp_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("slideMs");

    // The scale is the dpi divided by 160, and the slide takes 1000 ms for each unit of the scale
    // rounded up. At 240 dpi the scale is 1.5, which rounds up to 2 and gives 2000 ms, the same as
    // 320 dpi with a scale of exactly 2.
    QTest::newRow("160: scale 1") << 160.0 << 360 << 1.0 << 1000;
    QTest::newRow("240: scale 1.5") << 240.0 << 480 << 1.5 << 2000;
    QTest::newRow("320: scale 2") << 320.0 << 640 << 2.0 << 2000;
    QTest::newRow("480: scale 3") << 480.0 << 1080 << 3.0 << 3000;
}

void tst_BexaMobileApp::splashSlideTakesTheScaleRoundedUp()
{
    QFETCH(double, dpi);
    QFETCH(int, width);
    QFETCH(double, scale);
    QFETCH(int, slideMs);
    // Both overrides have to be set before the beans are built and initApp() runs, since the scale
    // is worked out from them.
    Settings::setOverride(QStringLiteral("screenDpi"), dpi);
    Settings::setOverride(QStringLiteral("screenWidthPx"), width);
    startContext();

    m_app->initApp();
    m_app->startApp(QStringLiteral("LaunchView"));
    QCOMPARE(AppConstants::APP_SCALE_FACTOR(), scale);
    // Checking on both sides of the last millisecond pins the length: a slide that is shorter or
    // longer fails one of the two counts.
    m_time->advance(slideMs - 1);
    QCOMPARE(m_recorder->count(AppEvent::LAUNCH_FINISH), 0);
    m_time->advance(1);
    QCOMPARE(m_recorder->count(AppEvent::LAUNCH_FINISH), 1);
}

void tst_BexaMobileApp::startWithoutSplashRevealsAtOnce()
{
    startContext();
    // initApp() was not called, so there is no splash to wait for, and the list is pushed over the
    // bottom view without any advance of the clock.
    m_app->showBrochureListView();
    QCOMPARE(m_app->viewNavigator()->length(), 2);
    QCOMPARE(m_app->viewNavigator()->activeViewClass(), QStringLiteral("BrochureListView"));
}

void tst_BexaMobileApp::laterStartReplacesTheFirstScreen()
{
    startContext();
    m_app->startApp(QStringLiteral("LaunchView"));
    // Puts a second view on the stack to show that a later start drops the whole stack and not
    // just its top.
    m_app->viewNavigator()->pushView(QStringLiteral("UserTypeView"));
    m_app->startApp(QStringLiteral("RepLoginView"));
    QCOMPARE(m_app->viewNavigator()->length(), 1);
    QCOMPARE(m_app->viewNavigator()->firstViewClass(), QStringLiteral("RepLoginView"));
}

void tst_BexaMobileApp::deviceIdentifier_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("secondStartId");
    QTest::addColumn<double>("appHeight");
    QTest::addColumn<QString>("extensionConnection");
    QTest::addColumn<QString>("connectionType");
    QTest::addColumn<QString>("deviceCountry");

    // The connection type is the one the network status reports use: on Android the active
    // interface, whatever the extension says.
    QTest::newRow("Android reads anew")
        << QStringLiteral("Linux 3.4.0") << QStringLiteral("second-id") << 640.0
        << QStringLiteral("ethernet") << QStringLiteral("CELL") << QString();
    // Here the extension's wifi becomes WIFI. The identifier stored by the first launch wins over
    // the changed device answer, and the country code RO reaches the launch model.
    QTest::newRow("iOS keeps the stored one")
        << QStringLiteral("iPhone OS 7.1.2 iPhone6,2") << QStringLiteral("first-id") << 600.0
        << QStringLiteral("wifi") << QStringLiteral("WIFI") << QStringLiteral("RO");
}

void tst_BexaMobileApp::deviceIdentifier()
{
    QFETCH(QString, os);
    QFETCH(QString, secondStartId);
    QFETCH(double, appHeight);
    QFETCH(QString, extensionConnection);
    QFETCH(QString, connectionType);
    QFETCH(QString, deviceCountry);
    Settings::setOverride(QStringLiteral("osText"), os);
    // Not handed to anything, so it takes effect through its own construction and has to stay in
    // scope for both launches.
    FakePlatformInfo platform;
    // The loopback interface is active as well but must not decide the connection type.
    platform.interfaces = {{QStringLiteral("lo"), true}, {QStringLiteral("mobile"), true}};
    m_device->connection = extensionConnection;
    startContext();

    m_app->initApp();
    QCOMPARE(AppConstants::DEVICE_ID, QStringLiteral("first-id"));
    QCOMPARE(AppConstants::DEVICE_MODEL, QStringLiteral("Model X"));
    QCOMPARE(AppConstants::DEVICE_MANUFACTURER, QStringLiteral("Maker Y"));
    QCOMPARE(AppConstants::NETWORK_CONN_TYPE, connectionType);
    QCOMPARE(m_launch->deviceCountry, deviceCountry);

    // From here on a second launch is played: the device answers differently, while its store
    // still holds what the first launch inserted.
    m_device->deviceId = QStringLiteral("second-id");
    // An entry under a foreign key must not be taken for the identifier.
    m_device->store.insert(QStringLiteral("unrelated"), QStringLiteral("x"));
    startContext();
    m_app->initApp();
    QCOMPARE(AppConstants::DEVICE_ID, secondStartId);

    m_app->startApp(QStringLiteral("LaunchView"));
    QCOMPARE(AppConstants::APP_HEIGHT(), appHeight);
}

void tst_BexaMobileApp::uncaughtErrorBecomesWarning_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("withFrame");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("errCode");

    // Before the first frame there is no view to name, so className carries a fixed text with the
    // number. The code keeps numbers of three or more digits and turns shorter ones into "000": 0
    // and 99 both give "000", while 100 gives "100" and 1009 gives "1009".
    QTest::newRow("0 before the frame")
        << 0 << false << QStringLiteral("Found some uncaught error - 0") << QStringLiteral("000");
    QTest::newRow("1009 before the frame")
        << 1009 << false << QStringLiteral("Found some uncaught error - 1009")
        << QStringLiteral("1009");
    QTest::newRow("two digits on a screen")
        << 99 << true << QStringLiteral("LaunchView") << QStringLiteral("000");
    QTest::newRow("three digits on a screen")
        << 100 << true << QStringLiteral("LaunchView") << QStringLiteral("100");
}

void tst_BexaMobileApp::uncaughtErrorBecomesWarning()
{
    QFETCH(int, number);
    QFETCH(bool, withFrame);
    QFETCH(QString, className);
    QFETCH(QString, errCode);
    startContext();
    if (withFrame)
        m_app->startApp(QStringLiteral("LaunchView"));
    // Set by hand so that the check below can see the error handling hide the loader.
    m_busy->shown = true;

    m_app->reportUncaughtError(number, QStringLiteral("boom"));

    QVERIFY(!m_busy->shown);
    QCOMPARE(m_recorder->count(AppErrorEvent::APP_WARN), 1);
    const QVariantMap record = m_recorder->last(AppErrorEvent::APP_WARN).dataMap();
    QCOMPARE(record.value(QStringLiteral("functionName")).toString(), QStringLiteral("NA"));
    QCOMPARE(record.value(QStringLiteral("className")).toString(), className);
    QCOMPARE(record.value(QStringLiteral("desc")).toString(), QStringLiteral("boom"));
    QCOMPARE(record.value(QStringLiteral("errCode")).toString(), errCode);
}

// A running migration is ended as failed, with the stage and the error number for its report;
// without one the migration is left alone.
void tst_BexaMobileApp::uncaughtErrorDuringAnUpgradeFailsTheMigration()
{
    startContext();
    // No migration is running yet, so this first error must leave the update manager and the
    // stages untouched.
    m_app->reportUncaughtError(1009, QStringLiteral("boom"));
    QCOMPARE(m_updates->failures, 0);
    QVERIFY(m_upgrade->stages.isEmpty());

    m_upgrade->upgrading = true;
    m_app->reportUncaughtError(1009, QStringLiteral("boom"));
    QCOMPARE(m_updates->failures, 1);
    QCOMPARE(m_upgrade->stages, QStringList{QStringLiteral("Uncaught Error")});
    // The description holds the error number and not the message "boom".
    QCOMPARE(m_upgrade->errorDesc, QStringLiteral("1009"));
    // The warning does not depend on the migration: both errors raised one.
    QCOMPARE(m_recorder->count(AppErrorEvent::APP_WARN), 2);
}

void tst_BexaMobileApp::applicationSignalsReachTheBus()
{
    startContext();
    m_app->start();
    QCOMPARE(m_recorder->count(ApplicationEvent::INITIALIZE), 1);
    QCOMPARE(m_recorder->count(ApplicationEvent::APPLICATION_COMPLETE), 0);
    // Runs timers with a delay of zero. APPLICATION_COMPLETE is put off to such a timer, so it
    // comes after INITIALIZE and not within start() itself.
    m_time->advance(0);
    QCOMPARE(m_recorder->count(ApplicationEvent::APPLICATION_COMPLETE), 1);

    m_app->deactivate();
    m_app->activate();
    // Compares just the last two names, which ignores the start-up events but still requires that
    // nothing comes between or after the two signals.
    QCOMPARE(m_recorder->names().mid(m_recorder->names().size() - 2),
             (QStringList{"ApplicationEvent.deactivate", "ApplicationEvent.activate"}));
}

void tst_BexaMobileApp::activationRestartsABrochureDownloadInRomania_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("downloading");
    QTest::addColumn<int>("restarts");
    // restarts is the number for one activation. The market code is matched without regard to
    // case, and a restart needs both the market and a running download.
    QTest::newRow("RO, downloading") << "RO" << true << 1;
    QTest::newRow("ro, downloading") << "ro" << true << 1;
    QTest::newRow("RO, nothing under way") << "RO" << false << 0;
    QTest::newRow("UK, downloading") << "UK" << true << 0;
}

void tst_BexaMobileApp::activationRestartsABrochureDownloadInRomania()
{
    QFETCH(QString, market);
    QFETCH(bool, downloading);
    QFETCH(int, restarts);
    // Builds its own small context instead of calling startContext(), because it needs the
    // settings and brochure beans, which are not registered there. The recorder stays null, which
    // cleanup copes with.
    m_bus = std::make_unique<EventBus>();
    m_context = std::make_unique<Context>(*m_bus);
    auto* config = m_context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
    auto* brochures = m_context->add<DownloadingBrochures>(QStringLiteral("brochureModel"));
    m_app = m_context->add<BexaMobileApp>(QStringLiteral("bexaMobileApp"));
    m_context->start();
    config->userVO().marketCode = market;
    brochures->downloading = downloading;
    // Activates twice to show that each activation restarts the download and not just the first: a
    // row with 1 must count 2, and a row with 0 stays at 0. No startApp is needed for this.
    m_app->activate();
    m_app->activate();
    QCOMPARE(brochures->restarts, restarts * 2);
}

// The moc file has to be included here because the Q_OBJECT test class is defined in this source
// file and not in a header.
QTEST_MAIN(tst_BexaMobileApp)
#include "tst_BexaMobileApp.moc"
