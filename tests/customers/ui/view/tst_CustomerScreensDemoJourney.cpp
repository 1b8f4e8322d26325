#include "AppConfigModel.h"
#include "AppConstants.h"
#include "AppEvent.h"
#include "AppInvocations.h"
#include "BexaMobileApp.h"
#include "ConnectedApp.h"
#include "CustomerDetailsModel.h"
#include "CustomerListRule.h"
#include "CustomerRows.h"
#include "CustomersPendingOrderViewRule.h"
#include "CustPendingOrderModel.h"
#include "DemoMarket.h"
#include "FullRepOrderingVO.h"
#include "GlobalEvents.h"
#include "LocalPushService.h"
#include "LoginModel.h"
#include "MenuPanel.h"
#include "QuickSettle.h"
#include "RunningApp.h"
#include "Screenshots.h"
#include "ViewNavigator.h"

#include <memory>
#include <QQuickItem>
#include <QTest>

// The whole app in demonstration mode without a network, the demo representative of a
// full-ordering market signed in on the packaged answers: the menu opens the customer list, and
// the push message about waiting customer orders opens the customers' pending orders.
class tst_CustomerScreensDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void menuOpensTheCustomerList();
    void pushMessageOpensTheCustomersOrders();

private:
    void signIn(bool rtl);
    QQuickItem* activeScreen(const QString& objectName) const;

    std::unique_ptr<ConnectedApp> m_running;
    RunningApp* m_app = nullptr;
    std::unique_ptr<AppInvocations> m_invocations;
};

void tst_CustomerScreensDemoJourney::init()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    m_running = std::make_unique<ConnectedApp>();
    m_app = m_running->app.get();
    QVERIFY(m_app);
    m_invocations = std::make_unique<AppInvocations>(QStringLiteral("tst_CustomerScreensDemo"));
    m_app->app->attachInvocations(m_invocations.get());
}

void tst_CustomerScreensDemoJourney::cleanup()
{
    m_app = nullptr;
    m_running.reset();
    m_invocations.reset();
    AppConstants::setIS_RTL(false);
    AppConstants::supportFullRepOrd = false;
}

void tst_CustomerScreensDemoJourney::signIn(bool rtl)
{
    chooseDemoMarket(*m_app, "UK", "UserTypeSelfApptView");
    if (QTest::currentTestFailed())
        return;
    auto* login = m_app->context->get<LoginModel>();
    auto* config = m_app->context->get<AppConfigModel>();
    login->validateRepUser("demo", "secret");
    QTRY_VERIFY_WITH_TIMEOUT(!config->userVO().token.isEmpty(), 10000);
    config->userVO().isRep = 1;
    QVERIFY(config->settings() && config->settings()->fullRepOrderingBlock());
    QCOMPARE(config->settings()->fullRepOrderingBlock()->supportFullRepOrdering, 1);
    AppConstants::supportFullRepOrd = true;
    auto* customers = m_app->context->get<CustomerDetailsModel>();
    if (customers->customerGroupList().isEmpty())
        customers->loadCustomerList();
    QTRY_VERIFY_WITH_TIMEOUT(customers->customerGroupList().size() > 10, 10000);
    m_app->context->bus().raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    AppConstants::setIS_RTL(rtl);
}

QQuickItem* tst_CustomerScreensDemoJourney::activeScreen(const QString& objectName) const
{
    QQuickItem* screen = m_app->navigator()->activeView();
    return screen && screen->objectName() == objectName ? screen : nullptr;
}

void tst_CustomerScreensDemoJourney::menuOpensTheCustomerList()
{
    signIn(false);
    if (QTest::currentTestFailed())
        return;
    MenuPanel* menu = m_app->app->menuPanel();
    QVERIFY(menu);
    int row = -1;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QVariantList rows = menu->dataProvider();
            for (int i = 0; i < rows.size(); ++i) {
                if (rows[i].toMap().value("view").toString() == "CustomerListView")
                    row = i;
            }
            return row >= 0;
        }(),
        10000);
    menu->pick(row);

    QQuickItem* screen = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((screen = activeScreen("customerListView")), 10000);
    auto* list = screen->findChild<QQuickItem*>("customerList");
    QVERIFY(list);
    const QStringList shown = shownRowNames(*list->property("rule").value<CustomerListRule*>());
    QVERIFY2(shown.mid(shown.indexOf("[A]"), 3) == (QStringList{"[A]", "Adam Ray", "anna Berg"}),
             qPrintable(shown.join(", ")));
    QVERIFY(!shown.contains("Rep Own"));
    QVERIFY(grabSettled(m_app->window)
                .save(screenshotPath(QStringLiteral("CustomerListView_demo_UK.png"))));
}

// Shown right to left.
void tst_CustomerScreensDemoJourney::pushMessageOpensTheCustomersOrders()
{
    signIn(true);
    if (QTest::currentTestFailed())
        return;
    // The working screen's hand-over that ends a sign-in; push messages are routed from then on.
    m_app->context->bus().dispatch(AppEvent(AppEvent::APP_STARTED));
    QVERIFY(AppConstants::isAppStarted);
    LocalPushService push(nullptr, m_invocations.get(), [] { return false; });
    push.deliver({{"msgType", "repCampOverSoonPendOrd"}}, "Campaign ending soon");

    QQuickItem* screen = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((screen = activeScreen("customersPendingOrderView")), 10000);
    QCOMPARE(m_app->navigator()->activeViewData().toMap().value("isNotification").toBool(), true);
    auto* rule = screen->property("rule").value<CustomersPendingOrderViewRule*>();
    QVERIFY(rule);
    QTRY_VERIFY_WITH_TIMEOUT(rule->listVisible(), 10000);
    QCOMPARE(rule->orders()->count(),
             m_app->context->get<CustPendingOrderModel>()->custPendingOrderList().size());
    QVERIFY(rule->orders()->count() >= 3);
    QVERIFY(grabSettled(m_app->window)
                .save(screenshotPath(QStringLiteral("CustomersPendingOrderView_demo_AE.png"))));
}

QTEST_MAIN(tst_CustomerScreensDemoJourney)
#include "tst_CustomerScreensDemoJourney.moc"
