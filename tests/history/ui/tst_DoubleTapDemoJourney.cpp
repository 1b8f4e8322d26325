#include "AlertManager.h"
#include "BusRecorder.h"
#include "DemoSignIn.h"
#include "DoubleTap.h"
#include "FakeWebViewFactory.h"
#include "InAppBrowserEvent.h"
#include "LoadingManager.h"
#include "PaymentDemo.h"
#include "ViewConstants.h"

#include <memory>
#include <QQuickItem>
#include <QTest>

// The controls that send something, each tapped twice quickly in the running app on the
// packaged answers: each sends once and ends where one tap ends, and the second tap never acts
// on what the first tap opened.
class tst_DoubleTapDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void signIn();
    void quickPay();
    void makePayment();

private:
    QQuickItem* waitForPart(const QString& name);

    std::unique_ptr<PaymentDemo> m_demo;
    std::unique_ptr<BusRecorder> m_sent;
    QPointingDevice* m_touch = nullptr;
    FakeWebViewFactory m_webViews;
};

void tst_DoubleTapDemoJourney::init()
{
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    m_demo = std::make_unique<PaymentDemo>(m_touch);
    QVERIFY(m_demo->started());
    m_sent = std::make_unique<BusRecorder>(m_demo->app().bus);
}

void tst_DoubleTapDemoJourney::cleanup()
{
    m_sent.reset();
    m_demo.reset();
}

QQuickItem* tst_DoubleTapDemoJourney::waitForPart(const QString& name)
{
    QQuickItem* item = nullptr;
    [&] { QTRY_VERIFY_WITH_TIMEOUT((item = m_demo->part(name)) && item->isVisible(), 10000); }();
    return item;
}

// Sign in: one request, and the PIN screen as after one tap.
void tst_DoubleTapDemoJourney::signIn()
{
    RunningApp& app = m_demo->app();
    chooseDemoMarket(app, "FR");
    if (QTest::currentTestFailed())
        return;
    demo_sign_in::tap(app, "footerButton");
    QTRY_COMPARE_WITH_TIMEOUT(m_demo->navigator()->activeViewClass(),
                              QStringLiteral("RepLoginView"), 10000);
    QVERIFY(waitUntilSettled(app.window));
    demo_sign_in::type(app, m_demo->part("accountField"), "demo");
    demo_sign_in::type(app, m_demo->part("passwordField"), "secret");
    doubleTapItem(app.window, m_demo->part("loginButton"));
    QTRY_COMPARE_WITH_TIMEOUT(m_demo->navigator()->activeViewClass(), QStringLiteral("RepLockView"),
                              30000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QCOMPARE(requestsTo(*m_sent, "login"), 1);
    QVERIFY(!AlertManager::isOpen());
}

// Quick pay: Submit opens the sheet and leaves it up; Agree pays once and ends on the payment's
// confirmation.
void tst_DoubleTapDemoJourney::quickPay()
{
    m_demo->signIn("FR", false);
    if (QTest::currentTestFailed())
        return;
    m_demo->pick(ViewConstants::QUICK_PAY);
    QObject* pm = m_demo->quickPayWithPin();
    QVERIFY(pm);
    const QQuickItem* sheet = findItemNamed(m_demo->navigator()->activeView(), "quickPaySheet");
    QVERIFY(sheet);
    const QQuickItem* card = sheet->property("sheet").value<QQuickItem*>();
    doubleTapItem(m_demo->app().window, waitForPart("submitButton"),
                  [pm] { return pm->property("sheetVisible").toBool(); });
    QVERIFY(waitUntilSettled(m_demo->app().window));
    QVERIFY(pm->property("sheetVisible").toBool());
    QVERIFY(card->isVisible() && card->y() < sheet->height());

    m_sent->clear();
    doubleTapItem(m_demo->app().window, waitForPart("agreeButton"));
    QTRY_COMPARE_WITH_TIMEOUT(m_demo->navigator()->activeViewClass(),
                              QStringLiteral("QuickPaymentConfirmation"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QCOMPARE(requestsTo(*m_sent, "quickPay"), 1);
}

// Make a payment: Agree registers one payment and opens its page once.
void tst_DoubleTapDemoJourney::makePayment()
{
    m_demo->signIn("UK", false);
    if (QTest::currentTestFailed())
        return;
    m_demo->pick(ViewConstants::MAKE_A_PAYMENT);
    QTRY_COMPARE_WITH_TIMEOUT(m_demo->navigator()->activeViewClass(), QStringLiteral("PaymentView"),
                              10000);
    QObject* pm =
        m_demo->navigator()->activeView()->property("presentationModel").value<QObject*>();
    QVERIFY(pm);
    QTRY_VERIFY_WITH_TIMEOUT(pm->property("choicesVisible").toBool(), 10000);
    doubleTapItem(m_demo->app().window, waitForPart("submitButton"),
                  [pm] { return pm->property("sheetVisible").toBool(); });
    QVERIFY(waitUntilSettled(m_demo->app().window));
    QVERIFY(pm->property("sheetVisible").toBool());
    m_sent->clear();
    doubleTapItem(m_demo->app().window, waitForPart("agreeButton"));
    QTRY_VERIFY_WITH_TIMEOUT(m_sent->contains(InAppBrowserEvent::OPEN_BROWSER), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QVERIFY(waitUntilSettled(m_demo->app().window));
    QCOMPARE(requestsTo(*m_sent, "makePayment"), 1);
    QCOMPARE(m_sent->count(InAppBrowserEvent::OPEN_BROWSER), 1);
}

QTEST_MAIN(tst_DoubleTapDemoJourney)
#include "tst_DoubleTapDemoJourney.moc"
