#include "AlertManager.h"
#include "BexaMobileApp.h"
#include "DemoMarket.h"
#include "DemoSignIn.h"
#include "FakeGateway.h"
#include "GlobalEvents.h"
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

QStringList rowNames(QObject* pm)
{
    QStringList names;
    for (const QVariant& row : pm->property("rows").toList())
        names.append(row.toMap().value("productName").toString());
    return names;
}
} // namespace

// The demonstration representative buys deals from the menu on the packaged answers only:
// one through the pop-over with variant rows, one through the single quantity box, each
// ending on the confirmation, whose link leads back to the deals on the bought deal's tab.
class tst_DealsDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void buyDealsFromTheMenu_data();
    void buyDealsFromTheMenu();

private:
    void tapIn(QQuickItem* root, const QString& name);
    void shoot(const QString& name, const QString& market);
    QObject* dealsScreen(int tab);
    QQuickItem* openDeal(QObject* pm, int row, const QString& popOverClass);
    void buy(QQuickItem* popOver);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<RunningApp> m_app;
    QPointingDevice* m_touch = nullptr;
};

void tst_DealsDemo::init()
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

void tst_DealsDemo::cleanup()
{
    AlertManager::closeAlert();
    m_app.reset();
    m_gateway.reset();
    m_storage.reset();
    PersistenceModel::unload();
}

void tst_DealsDemo::tapIn(QQuickItem* root, const QString& name)
{
    QQuickItem* item = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((item = const_cast<QQuickItem*>(findItemNamed(root, name))) &&
                                 item->isVisible() && item->isEnabled() && item->width() > 0,
                             10000);
    QVERIFY(waitUntilSettled(m_app->window));
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(item));
}

void tst_DealsDemo::shoot(const QString& name, const QString& market)
{
    QVERIFY(waitUntilSettled(m_app->window));
    QVERIFY(m_app->window->grabWindow().save(
        screenshotPath(QStringLiteral("demo_%1_%2.png").arg(name, market))));
}

// The deals screen on stage with the list of that tab built.
QObject* tst_DealsDemo::dealsScreen(int tab)
{
    ViewNavigator* navigator = m_app->navigator();
    if (!QTest::qWaitFor([navigator] { return navigator->activeViewClass() == "DealsView"; },
                         10000))
        return nullptr;
    QObject* pm = navigator->activeView()->property("presentationModel").value<QObject*>();
    if (!pm || !QTest::qWaitFor(
                   [pm, tab] {
                       const QString page =
                           tab == 0 ? "Deal Central:Deal of the day" : "Deal Central:More Deals";
                       return pm->property("lastSelectedTab").toInt() == tab &&
                              pm->property("pageName").toString() == page &&
                              !pm->property("rows").toList().isEmpty();
                   },
                   10000))
        return nullptr;
    return pm;
}

QQuickItem* tst_DealsDemo::openDeal(QObject* pm, int row, const QString& popOverClass)
{
    QQuickItem* view = m_app->navigator()->activeView();
    tapIn(view, "dealRow" + QString::number(row));
    QQuickItem* popOver = nullptr;
    QTest::qWaitFor(
        [&] {
            popOver = view->property("detailPopOver").value<QQuickItem*>();
            return popOver && popOver->property("settled").toBool();
        },
        10000);
    Q_UNUSED(pm);
    if (popOver && QString(popOver->metaObject()->className()).startsWith(popOverClass))
        return popOver;
    return nullptr;
}

void tst_DealsDemo::buy(QQuickItem* popOver)
{
    tapIn(popOver, "addBtn");
    QQuickItem* overlay = const_cast<QQuickItem*>(findItemNamed(popOver, "purchaseOverlay"));
    QVERIFY(overlay);
    QTRY_VERIFY(overlay->isVisible() && overlay->y() + overlay->height() <= popOver->height() + 1);
    tapIn(popOver, "purchaseButton");
    QTRY_COMPARE_WITH_TIMEOUT(m_app->navigator()->activeViewClass(),
                              QStringLiteral("DealsConfirmationView"), 10000);
}

void tst_DealsDemo::buyDealsFromTheMenu_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::newRow("left to right") << "FR" << false;
    QTest::newRow("right to left, first login") << "AE" << true;
}

void tst_DealsDemo::buyDealsFromTheMenu()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    chooseDemoMarket(*m_app, market);
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(*m_app, m_touch, firstLogin);
    if (QTest::currentTestFailed())
        return;
    m_app->bus.raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    MenuPanel* menu = m_app->app->menuPanel();
    QVERIFY(menu);
    QTRY_VERIFY(menuRowOf(menu, ViewConstants::DEALS_CENTRAL) >= 0);
    menu->pick(menuRowOf(menu, ViewConstants::DEALS_CENTRAL));

    QObject* pm = dealsScreen(0);
    QVERIFY(pm);
    // The deal of the day and the sold-out one.
    QCOMPARE(rowNames(pm).size(), 2);
    QVERIFY(pm->property("rows").toList().at(1).toMap().value("inert").toBool());
    shoot("DealsView", market);

    // A deal with variants: two of the first variant.
    QQuickItem* popOver = openDeal(pm, 0, "DealsDetailView");
    QVERIFY(popOver);
    QQuickItem* box = const_cast<QQuickItem*>(findItemNamed(popOver, "quantityBox"));
    QVERIFY(box);
    box->setProperty("displayText", "2");
    QTRY_VERIFY(findItemNamed(popOver, "addBtn")->isEnabled());
    shoot("DealsDetailView", market);
    buy(popOver);
    QObject* rule = m_app->navigator()->activeView()->property("rule").value<QObject*>();
    QVERIFY(rule);
    QVERIFY(rule->property("showsTotals").toBool());
    QCOMPARE(rule->property("totalUnits").toString(), QString("2"));
    shoot("DealsConfirmationView", market);
    tapIn(m_app->navigator()->activeView(), "continueLink");

    // Back on the deal of the day; a more deal without real variants.
    pm = dealsScreen(0);
    QVERIFY(pm);
    QQuickItem* tabBar =
        const_cast<QQuickItem*>(findItemNamed(m_app->navigator()->activeView(), "dealsTabBar"));
    QVERIFY(tabBar);
    tabBar->setProperty("selectedIndex", 1);
    pm = dealsScreen(1);
    QVERIFY(pm);
    QCOMPARE(rowNames(pm).size(), 3);
    popOver = openDeal(pm, 0, "DealsDetailNoVariantView");
    QVERIFY(popOver);
    QQuickItem* qty = const_cast<QQuickItem*>(findItemNamed(popOver, "qtyBox"));
    QVERIFY(qty);
    QVERIFY(!findItemNamed(popOver, "addBtn")->isEnabled());
    qty->setProperty("displayText", "1");
    QTRY_VERIFY(findItemNamed(popOver, "addBtn")->isEnabled());
    shoot("DealsDetailNoVariantView", market);
    buy(popOver);
    tapIn(m_app->navigator()->activeView(), "continueLink");
    QVERIFY(dealsScreen(1));
}

QTEST_MAIN(tst_DealsDemo)
#include "tst_DealsDemo.moc"
