/*
 * Opens the lock, validation and submission pop-overs in a running app and checks which bus events
 * and texts their keys bring about. Before each test init() builds a fresh app against a local
 * gateway, with a signed-up representative whose PIN is 1234, and cleanup() takes it down in
 * reverse order. The opening helpers all store the pop-over in m_popOver and wait for it to
 * settle; part(), textOf() and touchKeys() then work on that pointer. Static counters and flags
 * outlive the app, so they are put back between tests.
 */
#include "account/PinFixture.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/managers/PasswordReentryPopup.h"
#include "core/model/PersistenceModel.h"
#include "shell/controllers/ApplicationController.h"
#include "shell/controllers/ControllerOverlays.h"
#include "shell/controllers/ScreenLock.h"
#include "shell/events/AppEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/RepScreenLockEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/BusRecorder.h"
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

// The three PIN pop-overs in the app's real frame, driven by touches on their keys: the lock
// put up by the controller, the validation pop-over opened by the navigation hub, and the
// confirmation pop-over from a test opener in both its modes.
class tst_PinPopOversQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void lockUnlocksWithTheRightPin();
    void lockAtTheLimitAsksForThePassword();
    void validationRaisesDigitsUnchecked();
    void submissionRaisesTheMatchOnce();
    void submissionAtTheLimitGuardsTheStep();
    void quickPayTakesAnyDigits();
    void forgotPinLeadsToANewPin_data();
    void forgotPinLeadsToANewPin();
    void screenshots_data();
    void screenshots();

private:
    PopOverView* openSubmission(const QString& openFrom = {});
    PopOverView* openValidation();
    PopOverView* putUpLock();
    PopOverView* settledOpen();
    const QQuickItem* part(const QString& name) const;
    QString textOf(const QString& name) const;
    void touchKeys(const QString& keys);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<RunningApp> m_app;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<QObject> m_opener;
    // Not owned: it turns null when the app destroys the pop-over, and many tests wait for just
    // that as the sign of closing.
    QPointer<PopOverView> m_popOver;
    QPointingDevice* m_touch = nullptr;
    // Borrowed from the app's context, so it is valid only while m_app lives; init() fetches it
    // again for each test.
    AppConfigModel* m_config = nullptr;
};

void tst_PinPopOversQml::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    m_gateway->serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
    // Set before the app is built, so that its network probe goes to the local gateway from the
    // start.
    Settings::setOverride("networkProbeUrl", m_gateway->url("/probe").toString());
    m_app = std::make_unique<RunningApp>();
    QVERIFY(m_app->window);
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    QTRY_VERIFY_WITH_TIMEOUT(!m_app->app->landingSplashScreen() && m_app->navigator()->activeView(),
                             20000);
    // The splash item may be destroyed or merely hidden, and it may be gone already; the guarded
    // pointer covers all three cases.
    const QPointer<QQuickItem> splash = m_app->window->findChild<QQuickItem*>("launchSplash");
    QTRY_VERIFY_WITH_TIMEOUT(!splash || !splash->isVisible(), 20000);

    m_config = m_app->context->get<AppConfigModel>();
    // settings() can be null, in which case the test starts from a default object. The copy is
    // changed and then handed back whole through setSettings().
    AppConfigVO settings = m_config->settings() ? *m_config->settings() : AppConfigVO();
    settings.isSkipPin = 0;
    settings.enableDisablePin = 1;
    m_config->setSettings(settings);
    m_config->userVO().isRep = 1;
    m_config->userVO().userId = "rep42";
    // The PIN the tests count on: 1234 is the right entry and 9999 the wrong one.
    m_config->userVO().pin = 1234;
    m_config->userVO().pinAttemptCount = 0;
    m_config->userVO().isSetupDone = 1;
    AppConstants::MAX_PIN_ATTEMPT_COUNT = 0;
    // Created last, so events raised while the app started are not in its counts and the tests can
    // compare against exact numbers.
    m_recorder = std::make_unique<BusRecorder>(m_app->context->bus());
    m_opener = std::make_unique<QObject>();
}

void tst_PinPopOversQml::cleanup()
{
    // The alert is closed while the app still exists. The recorder listens on the app's bus and
    // therefore goes before the app, while the gateway and the storage go after it.
    AlertManager::closeAlert();
    m_opener.reset();
    m_recorder.reset();
    m_app.reset();
    m_gateway.reset();
    m_storage.reset();
    AppConstants::setIS_RTL(false);
    AppConstants::MAX_PIN_ATTEMPT_COUNT = 0;
    // lockAtTheLimitAsksForThePassword() leaves this flag false, which would otherwise carry over
    // into the next test.
    AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT = true;
}

PopOverView* tst_PinPopOversQml::openSubmission(const QString& openFrom)
{
    // Unlike the other two pop-overs, this one is created directly, so the helper has to call
    // open() itself. The openFrom value picks the mode: "quick_pay" gives the PIN edit, an empty
    // one the confirmation.
    m_popOver = ControllerOverlays::create(m_app->app, "RepOrderSubmissionPinView", m_opener.get(),
                                           {{"openFrom", openFrom}});
    if (!m_popOver)
        return nullptr;
    m_popOver->open();
    return settledOpen();
}

PopOverView* tst_PinPopOversQml::openValidation()
{
    m_app->context->bus().raise(GlobalEvents::OPEN_VALIDATE_PIN_SCREEN,
                                QVariantMap{{"openFrom", "SettingsView"}});
    // Looked up straight after the event without waiting, so the hub has to create the pop-over
    // while raise() is still running.
    m_popOver =
        m_app->context->get<GlobalViewManager>()->findChild<PopOverView*>("validatePinPopOverView");
    return settledOpen();
}

PopOverView* tst_PinPopOversQml::putUpLock()
{
    m_app->context->bus().raise(AppEvent::LOCK_APP);
    m_popOver = m_app->context->get<ApplicationController>()->part<ScreenLock>().lockOverlay();
    // Another overlay under a different name counts as a failure: the null return makes the
    // caller's QVERIFY stop the test.
    if (m_popOver && m_popOver->objectName() != QLatin1String("repLockPopOverView"))
        return nullptr;
    return settledOpen();
}

// The pop-over once it has slid in and the frame has settled.
PopOverView* tst_PinPopOversQml::settledOpen()
{
    if (!m_popOver)
        return nullptr;
    // The wait also ends when the pop-over is destroyed, so a closed one does not use up the ten
    // seconds. That is why the pointer is tested again before the frame is left to settle.
    if (!QTest::qWaitFor([this] { return !m_popOver || m_popOver->isOpen(); }, 10000) ||
        !m_popOver || !waitUntilSettled(m_app->window))
        return nullptr;
    return m_popOver;
}

const QQuickItem* tst_PinPopOversQml::part(const QString& name) const
{
    return m_popOver ? findItemNamed(m_popOver, name) : nullptr;
}

QString tst_PinPopOversQml::textOf(const QString& name) const
{
    const QQuickItem* item = part(name);
    // A hidden item reads as empty, so comparing with a non-empty text also proves that the item
    // is visible.
    return item && item->isVisible() ? item->property("text").toString() : QString();
}

void tst_PinPopOversQml::touchKeys(const QString& keys)
{
    QVERIFY(m_popOver);
    // Keys are found by object name, for example "lockKey_9" for the digit 9. A missing key ends
    // only this helper, with the digit as the message.
    for (const QChar key : keys) {
        const QQuickItem* item = part("lockKey_" + QString(key));
        QVERIFY2(item, qPrintable(QString(key)));
        const QPoint at = sceneCentre(item);
        QTest::touchEvent(m_app->window, m_touch).press(0, at, m_app->window);
        QTest::touchEvent(m_app->window, m_touch).release(0, at, m_app->window);
    }
}

void tst_PinPopOversQml::lockUnlocksWithTheRightPin()
{
    QVERIFY(putUpLock());
    QCOMPARE(m_popOver->screenName(), QStringLiteral("pin"));
    QCOMPARE(textOf("header"), QStringLiteral("[PIN Needed]"));
    QCOMPARE(textOf("message"), QStringLiteral("[Enter Your 4-Digit PIN:]"));
    QCOMPARE(part("forgotPinLink")->property("label").toString(), QStringLiteral("[Forgot PIN?]"));
    touchKeys("9999");
    QTRY_COMPARE(textOf("errorLine"), QStringLiteral("[Wrong PIN. Please Try Again.]"));
    touchKeys("1234");
    QTRY_COMPARE(m_recorder->count(RepScreenLockEvent::UNLOCK_PIN), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!m_popOver, 10000);
    // The counter stands at zero although a wrong entry came before the right one.
    QCOMPARE(AppConstants::MAX_PIN_ATTEMPT_COUNT, 0);
}

void tst_PinPopOversQml::lockAtTheLimitAsksForThePassword()
{
    QVERIFY(putUpLock());
    // Entries one to four each raise an error event. Waiting for the count to reach the attempt
    // number keeps the next four digits from being typed before the last entry is judged.
    for (int attempt = 1; attempt < 5; ++attempt) {
        touchKeys("9999");
        QTRY_COMPARE(m_recorder->count(ViewEvent::SHOW_PINCODE_ERROR), attempt);
    }
    touchKeys("9999");
    // The fifth wrong entry asks for the password instead of raising another error, so the error
    // count stays at 4 while pinAttemptCount ends at 5.
    QTRY_COMPARE(m_recorder->count(ViewEvent::SHOW_VALIDATE_PASSWORD_POPUP), 1);
    QCOMPARE(m_recorder->count(ViewEvent::SHOW_PINCODE_ERROR), 4);
    QVERIFY(!AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT);
    QVERIFY(AlertManager::isOpen());
    QTRY_VERIFY_WITH_TIMEOUT(!m_popOver, 10000);
    QCOMPARE(m_config->userVO().pinAttemptCount, 5);
}

void tst_PinPopOversQml::validationRaisesDigitsUnchecked()
{
    QVERIFY(openValidation());
    QCOMPARE(m_popOver->viewType(), QStringLiteral("validate"));
    QVERIFY(!part("saveButton")->isVisible());
    QCOMPARE(part("popViewHeader")->property("headerText").toString(),
             QStringLiteral("[PIN Needed]"));
    // 9999 is not the stored PIN, yet it is raised as VALIDATE_PIN: this pop-over passes the
    // digits on and neither reports an error nor counts an attempt.
    touchKeys("9999");
    QTRY_COMPARE(m_recorder->count(RepScreenLockEvent::VALIDATE_PIN), 1);
    QCOMPARE(m_recorder->count(ViewEvent::SHOW_PINCODE_ERROR), 0);
    QCOMPARE(AppConstants::MAX_PIN_ATTEMPT_COUNT, 0);

    // Called by name on the same thread, so cancel() has finished when the next line reads the
    // count.
    QMetaObject::invokeMethod(m_popOver, "cancel");
    QCOMPARE(m_recorder->count(GlobalEvents::CANCEL_VALIDATE_PIN_SCREEN), 1);
    const QVariantMap data =
        m_recorder->last(GlobalEvents::CANCEL_VALIDATE_PIN_SCREEN).data().toMap();
    // The openFrom given in openValidation() comes back with the cancel event, telling listeners
    // which screen had asked.
    QCOMPARE(data.value("openFrom"), QVariant("SettingsView"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_popOver, 10000);
}

void tst_PinPopOversQml::submissionRaisesTheMatchOnce()
{
    QVERIFY(openSubmission());
    QVERIFY(part("saveButton")->isVisible());
    QVERIFY(!part("message")->isVisible());
    QCOMPARE(textOf("header"), QStringLiteral("[Enter Your 4-Digit PIN:]"));
    QCOMPARE(part("forgotPinLink")->property("label").toString(), QStringLiteral("[Forgot PIN?]"));
    // Here the pop-over compares the digits itself, so VALIDATE_PIN stands for a match; the test
    // at the limit shows that 9999 does not raise it.
    touchKeys("1234");
    QTRY_COMPARE(m_recorder->count(RepScreenLockEvent::VALIDATE_PIN), 1);
    QCOMPARE(RepScreenLockEvent::passwordOf(m_recorder->last(RepScreenLockEvent::VALIDATE_PIN)),
             QStringLiteral("1234"));
}

void tst_PinPopOversQml::submissionAtTheLimitGuardsTheStep()
{
    FullRepOrderingVO block;
    // With a limit of 2, the first 9999 raises an error and the second asks for the password. The
    // setting is written before the pop-over opens.
    block.maxRetriesForInvalidPIN = 2;
    m_config->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(block));
    QVERIFY(openSubmission());
    touchKeys("9999");
    QTRY_COMPARE(m_recorder->count(ViewEvent::SHOW_PINCODE_ERROR), 1);
    touchKeys("9999");
    QTRY_COMPARE(m_recorder->count(ViewEvent::SHOW_VALIDATE_PASSWORD_POPUP), 1);
    QCOMPARE(m_recorder->count(RepScreenLockEvent::VALIDATE_PIN), 0);
    // Either end is accepted: the pop-over destroyed, or still existing but closed.
    QTRY_VERIFY_WITH_TIMEOUT(!m_popOver || !m_popOver->isOpen(), 10000);
}

void tst_PinPopOversQml::quickPayTakesAnyDigits()
{
    QVERIFY(openSubmission("quick_pay"));
    QVERIFY(!part("saveButton")->isVisible());
    QCOMPARE(textOf("header"), QStringLiteral("[Edit 4-Digit PIN]"));
    // 9999 differs from the stored 1234 but is accepted, because in this mode the digits are a new
    // PIN: they leave as EDIT_PIN, with no comparison and no attempt counted.
    touchKeys("9999");
    QTRY_COMPARE(m_recorder->count(RepScreenLockEvent::EDIT_PIN), 1);
    QCOMPARE(RepScreenLockEvent::passwordOf(m_recorder->last(RepScreenLockEvent::EDIT_PIN)),
             QStringLiteral("9999"));
    QCOMPARE(m_recorder->count(ViewEvent::SHOW_PINCODE_ERROR), 0);
    QCOMPARE(AppConstants::MAX_PIN_ATTEMPT_COUNT, 0);
}

void tst_PinPopOversQml::forgotPinLeadsToANewPin_data()
{
    QTest::addColumn<QString>("popOver");
    QTest::addColumn<bool>("forgotEvent");
    QTest::addColumn<QString>("openFrom");

    // Validation is expected to hand its "SettingsView" on to the set-up screen without
    // RESET_FORGOT_PINVIEW; the confirmation raises that event and hands on an empty openFrom.
    QTest::newRow("validation") << "validation" << false << "SettingsView";
    QTest::newRow("confirmation") << "submission" << true << "";
}

// The pad's forgotten-PIN dialog with the right password: the pop-over closes without raising
// the entry, and the PIN set-up screen opens.
void tst_PinPopOversQml::forgotPinLeadsToANewPin()
{
    QFETCH(QString, popOver);
    QFETCH(bool, forgotEvent);
    QFETCH(QString, openFrom);

    QVERIFY(popOver == "validation" ? openValidation() : openSubmission());
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(part("forgotPinLink")));
    QVERIFY(PasswordReentryPopup::isShown());
    submitPinDialogPassword("secret");
    QTRY_VERIFY_WITH_TIMEOUT(!PasswordReentryPopup::isShown(), 10000);
    // The pop-over has to be gone before the navigator is checked, since the set-up screen opens
    // in the frame beneath it.
    QTRY_VERIFY_WITH_TIMEOUT(!m_popOver, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_app->navigator()->activeViewClass(), QStringLiteral("RepLockView"),
                              10000);
    QCOMPARE(m_recorder->contains(ViewEvent::RESET_FORGOT_PINVIEW), forgotEvent);
    QCOMPARE(m_recorder->count(RepScreenLockEvent::VALIDATE_PIN), 0);
    // The set-up screen receives openFrom through its navData.
    const QVariantMap navData = m_app->navigator()->activeView()->property("navData").toMap();
    QCOMPARE(navData.value("openFrom").toString(), openFrom);
}

void tst_PinPopOversQml::screenshots_data()
{
    QTest::addColumn<QString>("popOver");
    QTest::addColumn<bool>("rtl");

    // Two directions times four pop-overs give eight rows, each saved under its own file name.
    for (const bool rtl : {false, true}) {
        const QString market = rtl ? "AE" : "UK";
        QTest::addRow("lock %s", qPrintable(market)) << "lock" << rtl;
        QTest::addRow("validation %s", qPrintable(market)) << "validation" << rtl;
        QTest::addRow("submission %s", qPrintable(market)) << "submission" << rtl;
        QTest::addRow("quick pay %s", qPrintable(market)) << "quick_pay" << rtl;
    }
}

// The keys and boxes keep their order in every market.
void tst_PinPopOversQml::screenshots()
{
    QFETCH(QString, popOver);
    QFETCH(bool, rtl);

    // Set before the pop-over is built, so that it is laid out in the right direction from the
    // start; cleanup() switches it back.
    AppConstants::setIS_RTL(rtl);
    if (popOver == "lock")
        QVERIFY(putUpLock());
    else if (popOver == "validation")
        QVERIFY(openValidation());
    else
        QVERIFY(openSubmission(popOver == "quick_pay" ? "quick_pay" : ""));
    // Two of four digits leave the entry incomplete, so nothing is submitted and the picture shows
    // filled and empty boxes together. Boxes count from 0, so pinBox1 holds the second digit,
    // masked as a dot.
    touchKeys("12");
    QTRY_COMPARE(textOf("pinBox1"), QStringLiteral("\u25CF"));

    const QImage shot = grabSettled(m_app->window);
    QVERIFY(!shot.isNull());
    const QString name = QStringLiteral("PinPopOver_%1_%2.png").arg(popOver, rtl ? "AE" : "UK");
    QVERIFY(shot.save(screenshotPath(name)));
    const auto sceneX = [this](const QString& item) {
        return part(item)->mapToScene(QPointF(0, 0)).x();
    };
    // Scene coordinates include any mirroring by the parents, so key 1 left of key 3 and box 0
    // left of box 3 must hold in the right-to-left rows too.
    QVERIFY(sceneX("lockKey_1") < sceneX("lockKey_3"));
    QVERIFY(sceneX("pinBox0") < sceneX("pinBox3"));
}

QTEST_MAIN(tst_PinPopOversQml)
#include "tst_PinPopOversQml.moc"
