/*
 * Drives the PIN screen inside a running app with synthetic touches and checks the outcome on its
 * QML items, the navigator and the shared AppConfigModel. init() gives each test fresh storage, a
 * local gateway and a new app; the test then sets its preconditions on the model and only
 * afterwards calls openScreen(), since the header, links and back rules it asserts follow from
 * those values. Items are looked up by name in whichever view is active, so the same helpers read
 * the next screen after a navigation.
 */
#include "configuration/model/AppConfigModel.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/model/PersistenceModel.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/FakeGateway.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"

#include <QPointer>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// The PIN set-up screen in the app's real frame, driven by touches on its keys: the set-up
// journey to the first screen, the PIN change from the settings, the masked boxes, and the
// look in left-to-right and right-to-left markets.
class tst_RepLockViewQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void setUpLeadsToTheFirstScreen();
    void changeFromSettings();
    void backButtonPushesTheSettings();
    void setUpFromTheSettingsCanBeLeftWithoutAPin();
    void screenshots_data();
    void screenshots();

private:
    void openScreen(const QVariantMap& data = {});
    const QQuickItem* part(const QString& name) const;
    MobileView* activeScreen() const;
    QString textOf(const QString& name) const;
    void touchKey(const QString& key);
    void touchKeys(const QString& keys);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<RunningApp> m_app;
    QPointingDevice* m_touch = nullptr;
    AppConfigModel* m_config = nullptr;
};

void tst_RepLockViewQml::init()
{
    // Storage is replaced and the persistence model unloaded before the app is constructed.
    // unload() is static, so what the model holds is not tied to m_app and would otherwise carry
    // over from the previous test.
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    m_gateway->serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
    // The override needs the gateway's own address, so it comes after start(), and it comes before
    // RunningApp so that the app already finds it while starting.
    Settings::setOverride("networkProbeUrl", m_gateway->url("/probe").toString());
    m_app = std::make_unique<RunningApp>();
    QVERIFY(m_app->window);
    // One test object runs all the test functions, so the touch device is created once and kept
    // across app restarts.
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    ViewNavigator* navigator = m_app->navigator();
    QTRY_VERIFY_WITH_TIMEOUT(!m_app->app->landingSplashScreen() && navigator->activeView(), 20000);
    // The macro evaluates its condition again and again while the event loop runs, and the splash
    // item may be destroyed meanwhile. QPointer turns null then, which counts as gone; a raw
    // pointer would dangle.
    const QPointer<QQuickItem> splash = m_app->window->findChild<QQuickItem*>("launchSplash");
    QTRY_VERIFY_WITH_TIMEOUT(!splash || !splash->isVisible(), 20000);

    m_config = m_app->context->get<AppConfigModel>();
    // settings() can be null, so the baseline starts from a copy or from defaults, and the whole
    // object is handed back through setSettings(). Tests that need other PIN flags change them
    // afterwards with setSetting().
    AppConfigVO settings = m_config->settings() ? *m_config->settings() : AppConfigVO();
    settings.isSkipPin = -1;
    settings.enableDisablePin = -1;
    settings.allowRepOptIn = "0";
    m_config->setSettings(settings);
    m_config->userVO().isRep = 1;
    m_config->userVO().userId = "rep42";
    AppConstants::supportFullRepOrd = false;
}

void tst_RepLockViewQml::cleanup()
{
    // The app goes first, while the gateway and the storage it runs on still exist. The flags
    // below are static and outlive it, so they are put back by hand for the next test.
    m_app.reset();
    m_gateway.reset();
    m_storage.reset();
    AppConstants::setIS_RTL(false);
    AppConstants::supportFullRepOrd = false;
}

void tst_RepLockViewQml::openScreen(const QVariantMap& data)
{
    ViewNavigator* navigator = m_app->navigator();
    navigator->pushView("RepLockView", data);
    // Becoming the active view is not enough: touches are aimed at scene coordinates, so the
    // screen also has to stop moving before a test may press anything.
    QTRY_VERIFY_WITH_TIMEOUT(
        navigator->activeView() && navigator->activeView()->objectName() == "repLockView", 10000);
    QVERIFY(waitUntilSettled(m_app->window));
}

const QQuickItem* tst_RepLockViewQml::part(const QString& name) const
{
    // The search starts at the view active at this moment. A pointer obtained before a navigation
    // belongs to the old screen, so look the item up again afterwards.
    return findItemNamed(m_app->navigator()->activeView(), name);
}

MobileView* tst_RepLockViewQml::activeScreen() const
{
    return qobject_cast<MobileView*>(m_app->navigator()->activeView());
}

QString tst_RepLockViewQml::textOf(const QString& name) const
{
    const QQuickItem* item = part(name);
    // A missing item, a hidden one and one with no text all give an empty string. Where a box must
    // exist and be empty, the tests read its property through part() instead.
    return item && item->isVisible() ? item->property("text").toString() : QString();
}

void tst_RepLockViewQml::touchKey(const QString& key)
{
    const QQuickItem* item = part("lockKey_" + key);
    QVERIFY2(item, qPrintable(key));
    const QPoint at = sceneCentre(item);
    // The event sequence is a temporary that sends its event when it is destroyed at the end of
    // the statement. Two statements therefore deliver the press before the release, both for touch
    // point 0 at the same spot.
    QTest::touchEvent(m_app->window, m_touch).press(0, at, m_app->window);
    QTest::touchEvent(m_app->window, m_touch).release(0, at, m_app->window);
}

void tst_RepLockViewQml::touchKeys(const QString& keys)
{
    // Each character is one key, so "0123" makes four touches. A key with a longer name, such as
    // "delete", has to go through touchKey(), as it would be split into letters here.
    for (const QChar key : keys)
        touchKey(QString(key));
}

void tst_RepLockViewQml::setUpLeadsToTheFirstScreen()
{
    openScreen();
    QCOMPARE(textOf("header"), QStringLiteral("[Create Your Pin]"));
    QVERIFY(part("skipPinLink")->isVisible());
    QVERIFY(!part("forgotPinLink")->isVisible());
    QVERIFY(!part("editHeader")->isVisible());
    QVERIFY(!activeScreen()->isBackActive());

    // Each filled box shows a mask; the digits are nowhere in the scene.
    touchKeys("01");
    QCOMPARE(textOf("pinBox0"), QStringLiteral("\u25CF"));
    QCOMPARE(textOf("pinBox1"), QStringLiteral("\u25CF"));
    QCOMPARE(part("pinBox2")->property("text").toString(), QString());
    touchKey("delete");
    QCOMPARE(part("pinBox1")->property("text").toString(), QString());
    // After 0, 1 and delete only the 0 is left, so 1, 2, 3 complete the entry 0123. The fourth
    // digit moves on to the second entry without any confirm key.
    touchKeys("123");
    QTRY_COMPARE(textOf("header"), QStringLiteral("[Re-enter new PIN:]"));
    QCOMPARE(part("pinBox0")->property("text").toString(), QString());

    // A different second entry: the error and the first header again.
    touchKeys("0124");
    QTRY_COMPARE(textOf("errorLine"), QStringLiteral("[PINs don't match]"));
    QCOMPARE(textOf("header"), QStringLiteral("[Create Your Pin]"));
    // The mismatch discards the first entry too, so 0123 has to be typed twice more: once as the
    // new PIN and once to confirm it.
    touchKeys("0123");
    QTRY_COMPARE(textOf("header"), QStringLiteral("[Re-enter new PIN:]"));
    QCOMPARE(textOf("errorLine"), QString());
    touchKeys("0123");

    QTRY_COMPARE_WITH_TIMEOUT(m_app->navigator()->activeViewClass(),
                              QStringLiteral("BrochureListView"), 10000);
    // The PIN is kept as an integer, so the typed 0123 is stored as 123 without its leading zero.
    QCOMPARE(m_config->userVO().pin, 123);
    QCOMPARE(m_config->settings()->isSkipPin, 0);
    QCOMPARE(m_config->userVO().isSetupDone, 1);
}

void tst_RepLockViewQml::changeFromSettings()
{
    // 123 is the stored form of the PIN typed below as 0123. Both edit flags are set here; with
    // editPinCliked alone the screen stays in set-up mode, as backButtonPushesTheSettings() shows.
    m_config->userVO().pin = 123;
    m_config->setSetting(&AppConfigVO::isSkipPin, 0);
    m_config->editPin = 1;
    m_config->editPinCliked = 1;
    openScreen();
    QCOMPARE(textOf("header"), QStringLiteral("[Enter current PIN]"));
    QCOMPARE(part("forgotPinLink")->property("label").toString(), QStringLiteral("[Forgot PIN?]"));
    QVERIFY(part("editHeader")->isVisible());
    QCOMPARE(textOf("lblViewTitle"), QStringLiteral("[Change PIN]"));
    QVERIFY(!part("skipPinLink")->isVisible());
    QVERIFY(activeScreen()->isBackActive());
    QCOMPARE(activeScreen()->viewPageName(), QStringLiteral("Settings:RepEditPin:EnterCurrentPin"));
    QCOMPARE(activeScreen()->viewSection(), QStringLiteral("Settings"));

    // A wrong current PIN: the boxes stay until the handler answers, then the error.
    touchKeys("1234");
    QTRY_COMPARE(textOf("errorLine"), QStringLiteral("[Wrong PIN. Please Try Again.]"));
    QCOMPARE(part("pinBox3")->property("text").toString(), QString());
    // With the boxes emptied, the border is on the first one, where the entry starts over.
    QVERIFY(part("pinBox0")->property("showBorder").toBool());

    touchKeys("0123");
    QTRY_VERIFY_WITH_TIMEOUT(textOf("header") == QStringLiteral("[Enter new PIN:]"), 10000);
    // The new PIN is asked for on a further navigator entry, not by changing this screen's header:
    // the first view, the screen opened above and the pushed one make three. That one has to
    // settle as well before its keys are touched.
    QCOMPARE(m_app->navigator()->length(), 3);
    QCOMPARE(activeScreen()->viewPageName(), QStringLiteral("Settings:RepEditPin:EnterNewPin"));
    QVERIFY(waitUntilSettled(m_app->window));
    touchKeys("4567");
    QTRY_COMPARE(textOf("header"), QStringLiteral("[Re-enter new PIN:]"));
    touchKeys("4567");
    QTRY_COMPARE_WITH_TIMEOUT(m_app->navigator()->activeViewClass(),
                              QStringLiteral("RepSettingsView"), 10000);
    QCOMPARE(m_config->userVO().pin, 4567);
    // Saving the new PIN leaves this flag at 1, whereas leaving by the back button sets it to 0.
    QCOMPARE(m_config->editPinCliked, 1);
}

// The edit flow's back button pushes the settings screen over this one; the device back key
// does nothing in set-up mode.
void tst_RepLockViewQml::backButtonPushesTheSettings()
{
    // editPin is left alone, so this is set-up mode with the edit header: the bar has a back
    // button although the device back key is inactive.
    m_config->setSetting(&AppConfigVO::isSkipPin, 0);
    m_config->editPinCliked = 1;
    openScreen();
    QVERIFY(!activeScreen()->isBackActive());
    const int length = m_app->navigator()->length();
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(part("backButton")));
    QTRY_COMPARE_WITH_TIMEOUT(m_app->navigator()->activeViewClass(),
                              QStringLiteral("RepSettingsView"), 10000);
    // One entry more than before proves a push; a pop to an existing settings screen would shorten
    // the stack.
    QCOMPARE(m_app->navigator()->length(), length + 1);
    QCOMPARE(m_config->editPinCliked, 0);
}

// The PIN the settings screen asks for (its create-PIN box or its switch) is not forced: the
// bar's back button leaves the set-up for the settings with no PIN stored.
void tst_RepLockViewQml::setUpFromTheSettingsCanBeLeftWithoutAPin()
{
    // These two values differ from the baseline in init(), so the checks at the end show that
    // leaving the screen changed neither of them.
    m_config->setSetting(&AppConfigVO::isSkipPin, 1);
    m_config->setSetting(&AppConfigVO::enableDisablePin, 0);
    openScreen({{"openFrom", "SettingsView"}});
    QCOMPARE(textOf("header"), QStringLiteral("[Create Your Pin]"));
    QVERIFY(!part("skipPinLink")->isVisible());
    QVERIFY(part("editHeader")->isVisible());
    QCOMPARE(textOf("lblViewTitle"), QStringLiteral("[Create PIN]"));
    // A half-typed entry must be dropped on leaving: the stored PIN is still expected to be -1,
    // which means none.
    touchKeys("12");
    const int length = m_app->navigator()->length();
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(part("backButton")));
    QTRY_COMPARE_WITH_TIMEOUT(m_app->navigator()->activeViewClass(),
                              QStringLiteral("RepSettingsView"), 10000);
    QCOMPARE(m_app->navigator()->length(), length + 1);
    QCOMPARE(m_config->userVO().pin, -1);
    QCOMPARE(m_config->settings()->isSkipPin, 1);
    QCOMPARE(m_config->settings()->enableDisablePin, 0);
}

void tst_RepLockViewQml::screenshots_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<bool>("currentPin");
    QTest::addColumn<QString>("name");

    // The UK and AE endings only label the files. The test switches the text direction and the PIN
    // mode, not the market.
    QTest::newRow("set-up, left to right") << false << false << "RepLockView_setup_UK.png";
    QTest::newRow("set-up, right to left") << true << false << "RepLockView_setup_AE.png";
    QTest::newRow("current PIN, left to right") << false << true << "RepLockView_edit_UK.png";
    QTest::newRow("current PIN, right to left") << true << true << "RepLockView_edit_AE.png";
}

// Boxes and keys keep their order in right-to-left markets; the links follow the market.
void tst_RepLockViewQml::screenshots()
{
    QFETCH(bool, rtl);
    QFETCH(bool, currentPin);
    QFETCH(QString, name);

    // Direction and mode are set before the screen is opened, so it is built with them from the
    // start.
    AppConstants::setIS_RTL(rtl);
    m_config->editPin = currentPin ? 1 : 0;
    m_config->editPinCliked = currentPin ? 1 : 0;
    m_config->setSetting(&AppConfigVO::isSkipPin, currentPin ? 0 : -1);
    openScreen();
    touchKeys("12");
    // Waits for the second mask so that the picture shows two filled and two empty boxes.
    QTRY_COMPARE(textOf("pinBox1"), QStringLiteral("\u25CF"));

    const QImage shot = grabSettled(m_app->window);
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(screenshotPath(name)));

    // Positions are compared in scene coordinates, which run left to right whatever the layout
    // direction. A mirrored keypad or box row would therefore reverse these comparisons.
    const auto sceneX = [this](const QString& item) {
        return part(item)->mapToScene(QPointF(0, 0)).x();
    };
    QVERIFY(sceneX("lockKey_1") < sceneX("lockKey_3"));
    QVERIFY(sceneX("lockKey_blank") < sceneX("lockKey_delete"));
    QVERIFY(sceneX("pinBox0") < sceneX("pinBox3"));
    const QString link = currentPin ? "forgotPinLink" : "skipPinLink";
    // True is expected in the left-to-right rows too, so this property says that the link is meant
    // to follow the market, not which direction is in force.
    QCOMPARE(part(link)->property("rtlRequested").toBool(), true);
}

QTEST_MAIN(tst_RepLockViewQml)
#include "tst_RepLockViewQml.moc"
