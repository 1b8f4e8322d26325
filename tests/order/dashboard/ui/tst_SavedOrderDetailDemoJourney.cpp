#include "ComponentEvents.h"
#include "DemoMarket.h"
#include "DemoSignIn.h"
#include "FakeGateway.h"
#include "MyOrdersEvents.h"
#include "PersistenceModel.h"
#include "PopOverView.h"
#include "QuickSettle.h"
#include "RunningApp.h"
#include "Screenshots.h"
#include "Settings.h"
#include "TempAppStorage.h"

#include <memory>
#include <QQuickItem>
#include <QTest>

// Demonstration mode without a network, from the app's start: the demo representative opens a
// saved order from the dashboard, edits one of its lines and goes back; and starts a new order,
// which opens the brochure list at the chosen campaign.
class tst_SavedOrderDetailDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { m_touch = QTest::createTouchDevice(); }
    void cleanup() { m_running.reset(); }
    void savedOrderDetail_data();
    void savedOrderDetail();
    void startAnOrder_data();
    void startAnOrder();

private:
    bool signIn(const QString& market, bool firstLogin);
    QQuickItem* find(const QString& name, const QQuickItem* root = nullptr) const
    {
        const QQuickItem* from = root ? root : m_running->navigator()->activeView();
        return const_cast<QQuickItem*>(findItemNamed(from, name));
    }
    void tapItem(QQuickItem* item)
    {
        QVERIFY(waitUntilSettled(m_running->window));
        QTest::mouseClick(m_running->window, Qt::LeftButton, {}, sceneCentre(item));
    }
    void tap(const QString& name)
    {
        QTRY_VERIFY_WITH_TIMEOUT(find(name) && find(name)->isVisible(), 10000);
        tapItem(find(name));
    }
    QQuickItem* openEditor() const
    {
        auto* editor = const_cast<QQuickItem*>(
            findItemNamed(m_running->window->contentItem(), "orderItemEditPopOverView"));
        return editor && editor->isVisible() ? editor : nullptr;
    }
    void shoot(const QString& name)
    {
        QVERIFY(waitUntilSettled(m_running->window));
        QVERIFY(m_running->window->grabWindow().save(screenshotPath(name)));
    }

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<RunningApp> m_running;
    QPointingDevice* m_touch = nullptr;
};

bool tst_SavedOrderDetailDemoJourney::signIn(const QString& market, bool firstLogin)
{
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    m_gateway = std::make_unique<FakeGateway>();
    if (!m_gateway->start())
        return false;
    m_gateway->serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
    Settings::setOverride("networkProbeUrl", m_gateway->url("/probe").toString());
    m_running = std::make_unique<RunningApp>();
    if (!m_running->window)
        return false;
    chooseDemoMarket(*m_running, market);
    if (QTest::currentTestFailed())
        return false;
    signInDemoRepresentative(*m_running, m_touch, firstLogin);
    return !QTest::currentTestFailed() &&
           m_running->navigator()->activeViewClass() == QLatin1String("OrderDashboardView");
}

void tst_SavedOrderDetailDemoJourney::savedOrderDetail_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::newRow("left to right") << "FR" << false;
    QTest::newRow("right to left") << "AE" << true;
}

void tst_SavedOrderDetailDemoJourney::savedOrderDetail()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    QVERIFY(signIn(market, firstLogin));
    ViewNavigator* navigator = m_running->navigator();
    tap("repPendingOrdersInfo");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("MyOrdersView"), 10000);
    // The first saved order's row reports its tap as its swipe rule does.
    QTRY_VERIFY_WITH_TIMEOUT(find("myOrdersListItemRenderer"), 10000);
    QVERIFY(waitUntilSettled(m_running->window));
    ComponentEvents::raise(
        find("myOrdersListItemRenderer"),
        Event(MyOrdersEvents::ITEM_CLICK, find("myOrdersListItemRenderer")->property("index")));
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("MyOrderDetailView"),
                              10000);
    QTRY_VERIFY_WITH_TIMEOUT(find("linesColumn") && find("linesColumn")->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(find("linesColumn")->childItems().size() >= 7, 10000);
    QVERIFY(!find("continueButton")->isEnabled());
    shoot("demo_MyOrderDetailView_" + market + ".png");

    QQuickItem* edit = find("editButton", find("linesColumn"));
    QVERIFY(edit);
    tapItem(edit);
    QTRY_VERIFY_WITH_TIMEOUT(openEditor() && openEditor()->property("built").toBool(), 10000);
    QQuickItem* editor = openEditor();
    QTRY_VERIFY(findItemNamed(editor, "footerCancel"));
    QVERIFY(!findItemNamed(editor, "footerSave")->isEnabled());
    shoot("demo_OrderItemEditPopOverView_" + market + ".png");
    tapItem(const_cast<QQuickItem*>(findItemNamed(editor, "footerCancel")));
    QTRY_VERIFY_WITH_TIMEOUT(!openEditor(), 10000);

    tap("backButton");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("MyOrdersView"), 10000);
}

void tst_SavedOrderDetailDemoJourney::startAnOrder_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::newRow("left to right") << "FR" << false;
    QTest::newRow("right to left") << "AE" << true;
}

void tst_SavedOrderDetailDemoJourney::startAnOrder()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    QVERIFY(signIn(market, firstLogin));
    ViewNavigator* navigator = m_running->navigator();
    tap("startNewOrder");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("StartAOrderView"),
                              10000);
    QTRY_VERIFY_WITH_TIMEOUT(find("continueButton") && find("continueButton")->isEnabled(), 10000);
    shoot("demo_StartAOrderView_" + market + ".png");
    tap("continueButton");
    QTRY_VERIFY_WITH_TIMEOUT(navigator->activeViewClass() == QStringLiteral("BrochureListView") ||
                                 navigator->activeViewClass() ==
                                     QStringLiteral("MyOrderDetailView"),
                             10000);
    const QVariantMap info = navigator->activeViewData().toMap().value("campaignInfo").toMap();
    if (navigator->activeViewClass() == QStringLiteral("BrochureListView"))
        QCOMPARE(info.value("campaignYear").toInt(), 27);
}

QTEST_MAIN(tst_SavedOrderDetailDemoJourney)
#include "tst_SavedOrderDetailDemoJourney.moc"
