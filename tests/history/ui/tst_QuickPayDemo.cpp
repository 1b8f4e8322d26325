#include "AlertManager.h"
#include "BexaMobileApp.h"
#include "BusRecorder.h"
#include "DemoMarket.h"
#include "DemoSignIn.h"
#include "FakeGateway.h"
#include "FakeWebViewFactory.h"
#include "GlobalEvents.h"
#include "InAppBrowserEvent.h"
#include "MenuEntry.h"
#include "MenuPanel.h"
#include "PersistenceModel.h"
#include "QuickSettle.h"
#include "RunningApp.h"
#include "Screenshots.h"
#include "Settings.h"
#include "TempAppStorage.h"
#include "ViewConstants.h"
#include "ViewNavigator.h"

#include <memory>
#include <QPointingDevice>
#include <QQuickItem>
#include <QTest>

namespace {
int menuRowOf(const MenuPanel* menu, const QString& view)
{
    const QVariantList rows = menu->property("dataProvider").toList();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].toMap().value(MenuEntry::VIEW).toString() == view)
            return i;
    }
    return -1;
}
} // namespace

// The demonstration representative pays from the menu, on the packaged answers only: by quick
// pay (the options from the packaged profile, the PIN, the sheet and the confirmation) and
// through the payment page (the balance, the sheet and the page in the in-app browser).
class tst_QuickPayDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void quickPayFromTheMenu_data();
    void quickPayFromTheMenu();
    void paymentPageFromTheMenu_data();
    void paymentPageFromTheMenu();

private:
    void tap(const QString& name);
    void shoot(const QString& name, const QString& market);
    void signInAndPick(const QString& market, bool firstLogin, const QString& entry);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<RunningApp> m_app;
    QPointingDevice* m_touch = nullptr;
    FakeWebViewFactory m_webViews;
};

void tst_QuickPayDemo::init()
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

void tst_QuickPayDemo::cleanup()
{
    AlertManager::closeAlert();
    m_app.reset();
    m_gateway.reset();
    m_storage.reset();
    PersistenceModel::unload();
}

void tst_QuickPayDemo::tap(const QString& name)
{
    QQuickItem* item = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (item = const_cast<QQuickItem*>(findItemNamed(m_app->navigator()->activeView(), name))) &&
            item->isVisible(),
        10000);
    QVERIFY(waitUntilSettled(m_app->window));
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(item));
}

void tst_QuickPayDemo::shoot(const QString& name, const QString& market)
{
    QVERIFY(waitUntilSettled(m_app->window));
    QVERIFY(m_app->window->grabWindow().save(
        screenshotPath(QStringLiteral("demo_%1_%2.png").arg(name, market))));
}

void tst_QuickPayDemo::signInAndPick(const QString& market, bool firstLogin, const QString& entry)
{
    chooseDemoMarket(*m_app, market);
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(*m_app, m_touch, firstLogin);
    if (QTest::currentTestFailed())
        return;
    m_app->bus.raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    MenuPanel* menu = m_app->app->menuPanel();
    QVERIFY(menu);
    QTRY_VERIFY(menuRowOf(menu, entry) >= 0);
    menu->pick(menuRowOf(menu, entry));
}

void tst_QuickPayDemo::quickPayFromTheMenu_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::newRow("left to right") << "FR" << false;
    QTest::newRow("right to left, first login") << "AE" << true;
}

void tst_QuickPayDemo::quickPayFromTheMenu()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    signInAndPick(market, firstLogin, ViewConstants::QUICK_PAY);
    if (QTest::currentTestFailed())
        return;
    ViewNavigator* navigator = m_app->navigator();
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("QuickPayView"), 10000);
    QObject* pm = navigator->activeView()->property("presentationModel").value<QObject*>();
    QVERIFY(pm);
    QTRY_VERIFY_WITH_TIMEOUT(pm->property("optionsVisible").toBool(), 10000);
    QCOMPARE(pm->property("selected").toString(), QString("amount due"));
    shoot("QuickPayView", market);

    // The PIN as the pop-over's pad hands it on.
    QMetaObject::invokeMethod(pm, "keepPin", Q_ARG(QString, "2580"));
    tap("submitButton");
    QTRY_VERIFY(pm->property("sheetVisible").toBool());
    QQuickItem* sheet =
        const_cast<QQuickItem*>(findItemNamed(navigator->activeView(), "quickPaySheet"));
    QVERIFY(sheet);
    QQuickItem* card = sheet->property("sheet").value<QQuickItem*>();
    QTRY_VERIFY(card && card->isVisible() && card->y() < sheet->height());
    shoot("QuickPaySheet", market);
    tap("agreeButton");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(),
                              QStringLiteral("QuickPaymentConfirmation"), 10000);
    const QQuickItem* message = findItemNamed(navigator->activeView(), "confirmationMessage");
    QTRY_VERIFY(message && message->property("text").toString().contains("42"));
    shoot("QuickPaymentConfirmation", market);
}

void tst_QuickPayDemo::paymentPageFromTheMenu_data()
{
    quickPayFromTheMenu_data();
}

void tst_QuickPayDemo::paymentPageFromTheMenu()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    BusRecorder recorder(m_app->bus);
    signInAndPick(market, firstLogin, ViewConstants::MAKE_A_PAYMENT);
    if (QTest::currentTestFailed())
        return;
    ViewNavigator* navigator = m_app->navigator();
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("PaymentView"), 10000);
    QObject* pm = navigator->activeView()->property("presentationModel").value<QObject*>();
    QVERIFY(pm);
    QTRY_VERIFY_WITH_TIMEOUT(pm->property("choicesVisible").toBool(), 10000);
    QVERIFY(!pm->property("otherSelected").toBool());
    shoot("PaymentView", market);
    tap("submitButton");
    QTRY_VERIFY(pm->property("sheetVisible").toBool());
    QQuickItem* sheet =
        const_cast<QQuickItem*>(findItemNamed(navigator->activeView(), "paymentSheet"));
    QVERIFY(sheet);
    QQuickItem* card = sheet->property("sheet").value<QQuickItem*>();
    QTRY_VERIFY(card && card->isVisible() && card->y() < sheet->height());
    shoot("PaymentSheet", market);
    tap("agreeButton");
    QTRY_VERIFY_WITH_TIMEOUT(recorder.contains(InAppBrowserEvent::OPEN_BROWSER), 10000);
    const QString page =
        recorder.last(InAppBrowserEvent::OPEN_BROWSER).field(InAppBrowserEvent::URL).toString();
    QVERIFY2(page.contains("bexaTransId=DEMO-TX-20260210-0001"), qPrintable(page));
}

QTEST_MAIN(tst_QuickPayDemo)
#include "tst_QuickPayDemo.moc"
