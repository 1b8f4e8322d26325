#include "AppConfigModel.h"
#include "AppConstants.h"
#include "BusRecorder.h"
#include "DemoMarket.h"
#include "FakeGateway.h"
#include "LoaderProgressEvent.h"
#include "MobileFormEngine.h"
#include "PersistenceModel.h"
#include "QuickSettle.h"
#include "RunningApp.h"
#include "Screenshots.h"
#include "Settings.h"
#include "TempAppStorage.h"
#include "ViewNavigator.h"

#include <memory>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// Demonstration mode from the app's first start, with the packaged answers only: a
// representative picks the sign-in on the user-type screen, signs in, the load chain runs to
// the PIN set-up, and the PIN leads to the market's first working screen. In the market whose
// packaged sign-in is a first login, the password change comes first.
class tst_RepLoginDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void signInToTheFirstWorkingScreen_data();
    void signInToTheFirstWorkingScreen();

private:
    QQuickItem* part(const QString& name) const;
    void tap(const QString& name);
    void type(QQuickItem* input, const QString& text);
    void touchKeys(const QString& keys);
    void changePassword();

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<RunningApp> m_app;
    QPointingDevice* m_touch = nullptr;
};

void tst_RepLoginDemoJourney::init()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    m_gateway->serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
    Settings::setOverride("networkProbeUrl", m_gateway->url("/probe").toString());
    m_app = std::make_unique<RunningApp>();
    QVERIFY(m_app->window);
}

void tst_RepLoginDemoJourney::cleanup()
{
    m_app.reset();
    m_gateway.reset();
    m_storage.reset();
    AppConstants::resetState();
    PersistenceModel::unload();
}

QQuickItem* tst_RepLoginDemoJourney::part(const QString& name) const
{
    return const_cast<QQuickItem*>(findItemNamed(m_app->navigator()->activeView(), name));
}

void tst_RepLoginDemoJourney::tap(const QString& name)
{
    QQuickItem* item = nullptr;
    QTRY_VERIFY((item = part(name)) && item->isVisible());
    QVERIFY(waitUntilSettled(m_app->window));
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(item));
}

void tst_RepLoginDemoJourney::type(QQuickItem* input, const QString& text)
{
    QVERIFY(input);
    input->forceActiveFocus();
    QTRY_VERIFY(input->hasActiveFocus());
    for (const QChar c : text)
        QTest::keyClick(m_app->window, c.toLatin1());
}

void tst_RepLoginDemoJourney::touchKeys(const QString& keys)
{
    for (const QChar key : keys) {
        const QQuickItem* item = part("lockKey_" + QString(key));
        QVERIFY2(item, qPrintable(QString(key)));
        const QPoint at = sceneCentre(item);
        QTest::touchEvent(m_app->window, m_touch).press(0, at, m_app->window);
        QTest::touchEvent(m_app->window, m_touch).release(0, at, m_app->window);
    }
}

void tst_RepLoginDemoJourney::changePassword()
{
    ViewNavigator* navigator = m_app->navigator();
    QTRY_VERIFY_WITH_TIMEOUT(navigator->activeView() &&
                                 navigator->activeView()->objectName() == "changePasswordView",
                             20000);
    QTRY_VERIFY(part("formItem_passwordHint"));
    QVERIFY(waitUntilSettled(m_app->window));
    for (const QString name : {"newPassword", "reEnterNewPassword"})
        type(const_cast<QQuickItem*>(findItemNamed(part("formItem_" + name), "txt")), "fresh-42");
    tap("chngPwdButton");
    tap("continueButton");
}

void tst_RepLoginDemoJourney::signInToTheFirstWorkingScreen_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::addColumn<QString>("firstScreen");

    QTest::newRow("full ordering market") << "FR" << false << "OrderDashboardView";
    QTest::newRow("first login, right to left") << "AE" << true << "OrderDashboardView";
}

void tst_RepLoginDemoJourney::signInToTheFirstWorkingScreen()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    QFETCH(QString, firstScreen);

    BusRecorder recorder(m_app->bus);
    chooseDemoMarket(*m_app, market);
    if (QTest::currentTestFailed())
        return;
    ViewNavigator* navigator = m_app->navigator();
    tap("footerButton");
    QTRY_VERIFY_WITH_TIMEOUT(
        navigator->activeView() && navigator->activeView()->objectName() == "repLoginView", 10000);
    QVERIFY(waitUntilSettled(m_app->window));
    type(part("accountField"), "demo");
    type(part("passwordField"), "secret");
    tap("loginButton");
    if (firstLogin)
        changePassword();

    QTRY_VERIFY_WITH_TIMEOUT(
        navigator->activeView() && navigator->activeView()->objectName() == "repLockView", 30000);
    QVERIFY(recorder.count(LoaderProgressEvent::PROGRESS) >= 2);
    QTRY_VERIFY(part("lockKey_2"));
    QVERIFY(waitUntilSettled(m_app->window));
    touchKeys("2580");
    QTRY_VERIFY(part("pinBox0")->property("text").toString().isEmpty());
    touchKeys("2580");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), firstScreen, 20000);
    QCOMPARE(m_app->context->get<AppConfigModel>()->userVO().pin, 2580);
}

QTEST_MAIN(tst_RepLoginDemoJourney)
#include "tst_RepLoginDemoJourney.moc"
