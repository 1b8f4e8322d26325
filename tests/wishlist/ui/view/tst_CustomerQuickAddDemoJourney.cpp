#include "AlertManager.h"
#include "AppConstants.h"
#include "BexaMobileApp.h"
#include "BrochureModel.h"
#include "DemoMarket.h"
#include "DemoSignIn.h"
#include "FakeGateway.h"
#include "GlobalEvents.h"
#include "LanguageModel.h"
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
#include "WishlistModel.h"

#include <memory>
#include <QQuickItem>
#include <QTest>

namespace {
int rowOf(const MenuPanel* menu, const QString& view)
{
    const QVariantList rows = menu->property("dataProvider").toList();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].toMap().value(MenuEntry::VIEW).toString() == view)
            return i;
    }
    return -1;
}
} // namespace

// A customer in demonstration mode from the app's first start, on packaged answers only: quick
// order opened from the menu, a product added by its number, the bag icon showing it, the same
// product again merged into one line, a number no brochure holds refused with the error line,
// and the bag opened from the icon.
class tst_CustomerQuickAddDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void addByNumberFromTheMenu_data();
    void addByNumberFromTheMenu();

private:
    QQuickItem* part(const QString& name) { return demo_sign_in::part(*m_running, name); }
    QString text(const QString& key) const
    {
        return m_running->context->get<LanguageModel>()->languageResourceVO().text(key);
    }
    void typeNumber(const QString& number)
    {
        part("searchProductInput")->setProperty("displayText", number);
    }
    void shoot(const QString& what, const QString& market)
    {
        QVERIFY(waitUntilSettled(m_running->window));
        QVERIFY(grabSettled(m_running->window)
                    .save(screenshotPath(QString("CustomerQuickAdd_%1_%2.png").arg(what, market))));
    }

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<RunningApp> m_running;
};

void tst_CustomerQuickAddDemoJourney::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    m_gateway->serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
    Settings::setOverride("networkProbeUrl", m_gateway->url("/probe").toString());
    m_running = std::make_unique<RunningApp>();
    QVERIFY(m_running->window);
}

void tst_CustomerQuickAddDemoJourney::cleanup()
{
    AlertManager::closeAlert();
    m_running.reset();
    AppConstants::resetState();
    PersistenceModel::unload();
    m_gateway.reset();
    m_storage.reset();
}

void tst_CustomerQuickAddDemoJourney::addByNumberFromTheMenu_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("landsOn");
    QTest::addColumn<bool>("continueAsCustomer");

    QTest::newRow("UK") << "UK"
                        << "UserTypeSelfApptView" << false;
    QTest::newRow("AE") << "AE"
                        << "UserTypeView" << true;
}

void tst_CustomerQuickAddDemoJourney::addByNumberFromTheMenu()
{
    QFETCH(QString, market);
    QFETCH(QString, landsOn);
    QFETCH(bool, continueAsCustomer);
    chooseDemoMarket(*m_running, market, landsOn);
    if (QTest::currentTestFailed())
        return;
    if (continueAsCustomer) {
        demo_sign_in::tap(*m_running, "continueLink");
        QTRY_VERIFY_WITH_TIMEOUT(AppConstants::isAppStarted, 60000);
    }
    ViewNavigator* navigator = m_running->navigator();
    auto* brochures = m_running->context->get<BrochureModel>();
    QTRY_VERIFY_WITH_TIMEOUT(!brochures->brochuresCollection.isEmpty(), 30000);

    m_running->bus.raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    MenuPanel* menu = m_running->app->menuPanel();
    QVERIFY(menu);
    QTRY_VERIFY(rowOf(menu, ViewConstants::QUICK_ADD_VIEW) >= 0);
    menu->pick(rowOf(menu, ViewConstants::QUICK_ADD_VIEW));
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("CustomerQuickAddView"),
                              10000);
    QTRY_VERIFY_WITH_TIMEOUT(part("searchProductInput"), 10000);

    // Opening.
    QCOMPARE(part("searchProductInput")->property("displayText").toString(),
             text("quick_add_search"));
    QCOMPARE(part("quantityInput")->property("displayText").toString(), QStringLiteral("1"));
    QVERIFY(!part("addButton")->isEnabled());
    QVERIFY(!part("productDescription")->isVisible());
    QVERIFY(part("btnMenu")->isVisible());
    QCOMPARE(part("brochureInput")->property("selectedIndex").toInt(),
             brochures->selectedBrochureIndex);

    // The demo brochures' products are stored as their data arrive.
    QTRY_VERIFY_WITH_TIMEOUT((typeNumber("1007"), part("productDescription")->isVisible()), 30000);
    QVERIFY(part("addButton")->isEnabled());
    shoot("described", market);

    auto* bag = m_running->context->get<WishlistModel>();
    QQuickItem* icon = part("iconWithDetail");
    QVERIFY(icon);
    demo_sign_in::tap(*m_running, "addButton");
    QTRY_COMPARE(icon->property("count").toInt(), 1);
    QCOMPARE(part("searchProductInput")->property("displayText").toString(),
             text("quick_add_search"));
    QCOMPARE(part("quantityInput")->property("displayText").toString(), QStringLiteral("1"));
    QVERIFY(!part("productDescription")->isVisible());
    QVERIFY(!part("addButton")->isEnabled());
    QTRY_VERIFY(findItemNamed(icon, "bagCount")->isVisible());
    shoot("badge", market);

    typeNumber("1007");
    demo_sign_in::tap(*m_running, "addButton");
    QTRY_COMPARE(icon->property("count").toInt(), 2);
    QCOMPARE(bag->items().size(), 1);

    typeNumber("99999");
    QVERIFY(!part("productDescription")->isVisible());
    demo_sign_in::tap(*m_running, "addButton");
    QTRY_VERIFY(part("errorText")->isVisible());
    QCOMPARE(part("errorText")->property("text").toString(), text("quick_add_error_id"));
    QCOMPARE(bag->items().size(), 1);
    shoot("error", market);

    demo_sign_in::tap(*m_running, "iconWithDetail");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("WishlistView"), 10000);
}

QTEST_MAIN(tst_CustomerQuickAddDemoJourney)
#include "tst_CustomerQuickAddDemoJourney.moc"
