#include "BexaMobileApp.h"
#include "DemoAppRun.h"
#include "DemoMarket.h"
#include "DemoSignIn.h"
#include "GlobalViewManager.h"
#include "LoadingManager.h"
#include "QuickSettle.h"
#include "ViewNavigator.h"

#include <memory>
#include <QQuickItem>
#include <QTest>

// The slide-out menu opens by the header's menu button on the screen each kind of user lands
// on, in the running app: the brochure shelf for a customer, the order dashboard for a
// representative.
class tst_MenuButtonDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { m_touch = QTest::createTouchDevice(); }
    void cleanup() { m_run.reset(); }
    void landingMenuOpensByItsButton_data();
    void landingMenuOpensByItsButton();

private:
    std::unique_ptr<DemoAppRun> m_run;
    QPointingDevice* m_touch = nullptr;
};

void tst_MenuButtonDemoJourney::landingMenuOpensByItsButton_data()
{
    QTest::addColumn<bool>("representative");
    QTest::addColumn<QString>("landing");
    QTest::newRow("customer") << false << "BrochureListView";
    QTest::newRow("representative") << true << "OrderDashboardView";
}

void tst_MenuButtonDemoJourney::landingMenuOpensByItsButton()
{
    QFETCH(bool, representative);
    QFETCH(QString, landing);
    m_run = std::make_unique<DemoAppRun>();
    QVERIFY(m_run->started());
    RunningApp& app = *m_run->running;
    chooseDemoMarket(app, "FR");
    if (QTest::currentTestFailed())
        return;
    if (representative)
        signInDemoRepresentative(app, m_touch, false);
    else
        demo_sign_in::tap(app, "continueLink");
    QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->activeViewClass(), landing, 60000);
    auto* shell = app.context->get<GlobalViewManager>();
    QVERIFY(shell);
    QVERIFY(!shell->isMenuOpen());

    // The first brochure sync covers the screen with its busy overlay until it ends.
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 60000);
    demo_sign_in::tap(app, "menuButton");
    QTRY_VERIFY_WITH_TIMEOUT(shell->isMenuOpen(), 10000);
    QVERIFY(waitUntilSettled(app.window));
}

QTEST_MAIN(tst_MenuButtonDemoJourney)
#include "tst_MenuButtonDemoJourney.moc"
