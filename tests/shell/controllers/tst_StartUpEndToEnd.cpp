/*
 * Starts the real bean container in three depths: populated only, to look up singleton ids;
 * started under overridden screen settings, to follow one density class into its readers; and
 * started with the real Main.qml window, to reach the launch view. Settings overrides,
 * PersistenceModel, AppUtils, StyleSheet and LogModel::dispatcher are static or shared state that
 * outlives a Context, so the tests reset what they depend on. Within each test the storage comes
 * first, then the bus, then the context built on that bus, and the context is taken down before
 * the bus goes out of scope.
 */
#include "app/Beans.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppDataEvent.h"
#include "core/events/EventBus.h"
#include "core/model/LogModel.h"
#include "core/model/PersistenceModel.h"
#include "core/utils/AppUtils.h"
#include "launch/model/presentation/LaunchPresentationModel.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/ui/view/ViewNavigator.h"
#include "shell/utils/StyleSheet.h"
#include "support/FakeGateway.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// The whole app as the composition root starts it, on a clean app storage in demonstration
// mode: from the application signals through the set-up sequence, the packaged configuration
// chain and the market list to the market and language screen.
class tst_StartUpEndToEnd : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void singletonIdsOfTheBeanList_data();
    void singletonIdsOfTheBeanList();
    void screenDensityReachesEveryReader_data();
    void screenDensityReachesEveryReader();
    void cleanInstallReachesTheLaunchScreen();
};

// The singletons whose ids are not their class names with a lower-case first letter.
void tst_StartUpEndToEnd::singletonIdsOfTheBeanList_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("className");
    QTest::newRow("aneDbController") << "aneDbController"
                                     << "ANEDbController";
    // The ids of this row and the next cross over: "downloadManager" gives a
    // BrochureDownloadManager, while the class called DownloadManager answers to
    // "downloadViewManager". Looking a bean up by the id its class name suggests would return the
    // other object.
    QTest::newRow("downloadManager") << "downloadManager"
                                     << "BrochureDownloadManager";
    QTest::newRow("downloadViewManager") << "downloadViewManager"
                                         << "DownloadManager";
    QTest::newRow("encryptLocalModel") << "encryptLocalModel"
                                       << "EncryptedLocalDataModel";
    QTest::newRow("imageDownloader") << "imageDownloader"
                                     << "ImageDownloadManager";
    QTest::newRow("localModel") << "localModel"
                                << "LocalDataModel";
    QTest::newRow("socialShareController") << "socialShareController"
                                           << "ShareController";
    QTest::newRow("validatecustomermodel") << "validatecustomermodel"
                                           << "ValidateCustomerModel";
}

void tst_StartUpEndToEnd::singletonIdsOfTheBeanList()
{
    QFETCH(QString, id);
    QFETCH(QString, className);
    TempAppStorage storage;
    EventBus bus;
    Context context(bus);
    // The context is populated but not started, so the check covers registration alone.
    // className() comes from the object's own meta-object and therefore names the concrete class,
    // not Bean.
    Beans::populate(context);
    const Bean* bean = context.byId(id);
    QVERIFY(bean);
    QCOMPARE(QString::fromLatin1(bean->metaObject()->className()), className);
}

// The screen's density class, read once as the container starts, is the one the style sheet,
// the utilities and their readers (the launch chain's splash download, a drop-down menu's
// rows, the upgrade watchdog's scale) all use.
void tst_StartUpEndToEnd::screenDensityReachesEveryReader_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<double>("styleScale");
    QTest::addColumn<double>("deviceScale");
    QTest::addColumn<int>("dropDownRow");

    // The style scale is the density class over 160, and a drop-down row is 50 times that scale:
    // class 240 gives 1.5 and 75, class 480 gives 3.0 and 150. The values are written as 160.0 and
    // not 160 because QTest checks each value's type against the column's.
    QTest::newRow("160 dpi phone") << 160.0 << 360 << 160 << 1.0 << 1.0 << 50;
    // Same dpi as the row above, but the width of 600 instead of 360 moves the class from 160 to
    // 320, so dpi alone does not decide it.
    QTest::newRow("160 dpi tablet") << 160.0 << 600 << 320 << 2.0 << 2.0 << 100;
    // The one row where the two scales part: the style sheet uses 240 / 160 = 1.5, while the
    // device scale factor is 1.2.
    QTest::newRow("240 dpi phone") << 240.0 << 480 << 240 << 1.5 << 1.2 << 75;
    QTest::newRow("264 dpi wide tablet") << 264.0 << 1536 << 480 << 3.0 << 3.0 << 150;
    QTest::newRow("320 dpi phone") << 320.0 << 720 << 320 << 2.0 << 2.0 << 100;
    QTest::newRow("480 dpi phone") << 480.0 << 1080 << 480 << 3.0 << 3.0 << 150;
}

void tst_StartUpEndToEnd::screenDensityReachesEveryReader()
{
    QFETCH(double, dpi);
    QFETCH(int, width);
    QFETCH(int, densityClass);
    QFETCH(double, styleScale);
    QFETCH(double, deviceScale);
    QFETCH(int, dropDownRow);
    TempAppStorage storage;
    // Drops values held in memory by an earlier row, so that this start works from the fresh
    // temporary storage.
    PersistenceModel::unload();
    Settings::setOverride(QStringLiteral("networkProbeUrl"),
                          QStringLiteral("http://127.0.0.1:9/p"));
    Settings::setOverride(QStringLiteral("osText"), QStringLiteral("Linux 3.4.0-perf"));
    // The overrides have to be in place before context->start(), since the density is read once at
    // that point and a later change would not be seen.
    Settings::setOverride(QStringLiteral("screenDpi"), dpi);
    Settings::setOverride(QStringLiteral("screenWidthPx"), width);
    // What an earlier run left must not stand in for this start's reading.
    AppUtils::setRuntimeDPI(0);
    StyleSheet::instance()->setDensityClass(160);

    EventBus bus;
    auto context = std::make_unique<Context>(bus);
    Beans::populate(*context);
    context->add<BexaMobileApp>(QStringLiteral("bexaMobileApp"));
    context->start();

    QCOMPARE(StyleSheet::instance()->densityClass(), densityClass);
    QCOMPARE(StyleSheet::instance()->scaleFactor(), styleScale);
    QCOMPARE(AppUtils::applicationDPI(), densityClass);
    QCOMPARE(AppUtils::getDeviceScaleFactor(), deviceScale);

    // A menu row as the drop-down builds it, with a label shorter than the row.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Bexa.Controls\n"
                      "MobileDropdownItemRenderer { width: 300; showImage: true; rowData: \"A\" }",
                      QUrl());
    std::unique_ptr<QObject> built(component.create());
    QVERIFY2(built, qPrintable(component.errorString()));
    QCOMPARE(qobject_cast<QQuickItem*>(built.get())->height(), double(dropDownRow));

    // The launch chain, at the end of its steps, downloads the splash of this density class.
    FakeGateway gateway;
    QVERIFY(gateway.start());
    // For class 240 this is "/splash/android_replanding_240_en.jpg"; the "en" matches the langCd
    // handed to the launch model below.
    const QString splash = QStringLiteral("/splash/android_replanding_%1_en.jpg").arg(densityClass);
    FakeGateway::Response picture;
    picture.body = QByteArray("\xFF\xD8\xFF\xE0 jpeg");
    picture.contentType = "image/jpeg";
    gateway.serve(splash, picture);
    QObject owner;
    LaunchPresentationModel* launch = context->create<LaunchPresentationModel>(&owner);
    launch->next({{"marketId", 0}, {"langCd", "en"}, {"marketCd", "UK"}});
    AppConfigModel* config = context->get<AppConfigModel>();
    // Works on a copy and falls back to default settings when none have been loaded, then hands
    // the result back through setSettings. That happens before APP_CONFIG_LOADED is raised, so
    // listeners find the splash settings in place.
    AppConfigVO settings = config->settings() ? *config->settings() : AppConfigVO();
    settings.useProvidedPhoneData = QStringLiteral("0");
    settings.useProvidedAddressData = QStringLiteral("0");
    settings.splashLoc = gateway.url(QStringLiteral("/splash")).toString();
    FullRepOrderingVO block;
    block.showSplashScreenBeforeLogin = 1;
    block.splashTimeout = 5;
    block.splashExpiryDate = QStringLiteral("2099-01-01T00:00:00");
    settings.fullRepOrdering = QVariant::fromValue(block);
    config->setSettings(settings);
    bus.raise(AppDataEvent::APP_CONFIG_LOADED);
    QTRY_COMPARE_WITH_TIMEOUT(gateway.requestCount(splash), 1, 10000);
    // One request for the right picture is not enough: a request for the splash of another density
    // class must fail the test too. Paths without "replanding" are let through.
    for (const FakeGateway::Request& request : gateway.requests())
        QVERIFY2(!request.path.contains(QStringLiteral("replanding")) || request.path == splash,
                 qPrintable(request.path));
    built.reset();

    // The log dispatcher is static and refers to this test's bus, so it is detached before the
    // context and then the bus go away.
    LogModel::dispatcher = nullptr;
    context.reset();
    PersistenceModel::unload();
    Settings::clearOverrides();
    AppUtils::setRuntimeDPI(0);
    StyleSheet::instance()->setDensityClass(160);
}

void tst_StartUpEndToEnd::cleanInstallReachesTheLaunchScreen()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    // Declared before the bus and the context, so the temporary storage is destroyed after them.
    TempAppStorage storage;
    PersistenceModel::unload();
    FakeGateway gateway;
    QVERIFY(gateway.start());
    gateway.serve(QStringLiteral("/probe"),
                  FakeGateway::Response::text("<html/>", 200, "text/html"));
    Settings::setOverride(QStringLiteral("networkProbeUrl"),
                          gateway.url(QStringLiteral("/probe")).toString());

    EventBus bus;
    auto context = std::make_unique<Context>(bus);
    Beans::populate(*context);
    BexaMobileApp* application = context->add<BexaMobileApp>(QStringLiteral("bexaMobileApp"));
    context->start();
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    context->attach(&engine);
    engine.load(QUrl::fromLocalFile(QStringLiteral(BEXA_SOURCE_DIR "/src/app/Main.qml")));
    // value(0) gives null when the QML failed to load and no root object exists; the cast passes
    // the null on, and the check below stops the test there.
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    QVERIFY(window);
    auto* root = window->findChild<QQuickItem*>(QStringLiteral("applicationRoot"));
    QVERIFY(root);
    // The display root is attached before start(), so the start sequence has somewhere to put its
    // views.
    application->attachDisplay(root);
    application->start();

    ViewNavigator* navigator = application->viewNavigator();
    // Start-up runs through the event loop, so the state is polled for up to 20 seconds instead of
    // being compared at once.
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("LaunchView"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!application->landingSplashScreen() && navigator->activeView(), 20000);
    // One view on the stack: the launch screen is the root, with nothing beneath it to go back to.
    QCOMPARE(navigator->length(), 1);
    QCOMPARE(PersistenceModel::getValue(QStringLiteral("versionNumber")).toString(),
             QStringLiteral(BEXA_APP_VERSION));
    QCOMPARE(LogModel::dispatcher.data(), &bus);

    // The screen shows its market and language choice once it has been entered.
    QTRY_VERIFY_WITH_TIMEOUT(navigator->activeView()->property("shown").toBool(), 20000);
    auto* country =
        navigator->activeView()->findChild<QQuickItem*>(QStringLiteral("countryDropdown"));
    QVERIFY(country);
    QTRY_VERIFY_WITH_TIMEOUT(country->isVisible(), 20000);
    // The launch splash stays up for its minimum time, over whatever is ready beneath it.
    QTRY_VERIFY_WITH_TIMEOUT(!window->findChild<QQuickItem*>(QStringLiteral("launchSplash")),
                             20000);
    QVERIFY(waitUntilSettled(window));
    // The picture is saved for people to look at; the test checks that it was grabbed and written,
    // not what it shows.
    const QImage shot = window->grabWindow();
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(screenshotPath(QStringLiteral("startup_launch_view.png"))));

    engine.deleteLater();
    LogModel::dispatcher = nullptr;
    context.reset();
    PersistenceModel::unload();
}

QTEST_MAIN(tst_StartUpEndToEnd)
#include "tst_StartUpEndToEnd.moc"
