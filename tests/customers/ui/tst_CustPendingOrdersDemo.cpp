/*
 * Starts the complete application once and follows one path through it: a market is picked on the
 * launch screen, the current user becomes a representative, and a sync runs to its end. The order
 * matters: chooseMarket must finish before the settings are read, and the user and ordering values
 * are written before startSync. The outcome is read from the pending-order model and the shared
 * AppConstants counters.
 */
#include "configuration/model/AppConfigModel.h"
#include "controls/utils/MobileDropdownRule.h"
#include "core/constants/AppConstants.h"
#include "core/model/PersistenceModel.h"
#include "customers/model/CustPendingOrderModel.h"
#include "launch/managers/SyncManager.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/TempAppStorage.h"

#include <QTest>

#include <memory>

namespace {
// From the first start to the screen after the launch screen, market picked and Continue tapped.
void chooseMarket(RunningApp& running, const QString& marketCode)
{
    ViewNavigator* navigator = running.navigator();
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("LaunchView"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!running.app->landingSplashScreen() && navigator->activeView(), 20000);
    auto* country = navigator->activeView()->findChild<QQuickItem*>("countryDropdown");
    QVERIFY(country);
    QTRY_VERIFY(country->isVisible());
    const QVariantList markets = country->property("dataProvider").toList();
    // Stays at -1 when no market carries the code, which the check after the loop catches before
    // pick is called. The loop has no break, so the last of several matches would win.
    int index = -1;
    for (int i = 0; i < markets.size(); ++i) {
        if (markets[i].toMap().value("marketCd").toString() == marketCode)
            index = i;
    }
    QVERIFY(index >= 0);
    country->property("rule").value<MobileDropdownRule*>()->pick(index, markets[index]);
    auto* continueButton = navigator->activeView()->findChild<QQuickItem*>("btnContinue");
    QTRY_VERIFY(continueButton->isEnabled());
    // The click below goes to a point in the window, not to the button itself, so the splash must
    // be gone and the layout at rest, or another item could receive it.
    QTRY_VERIFY_WITH_TIMEOUT(!running.window->findChild<QQuickItem*>("launchSplash"), 20000);
    QVERIFY(waitUntilSettled(running.window));
    QTest::mouseClick(running.window, Qt::LeftButton, {}, sceneCentre(continueButton));
    QTRY_VERIFY_WITH_TIMEOUT(
        navigator->activeViewClass() != "LaunchView" && navigator->activeView(), 20000);
}
} // namespace

// The whole app in demonstration mode from its start, without a network: the UK market is
// chosen, and a sync of the demo representative, who orders in full, loads the packaged
// customers' pending orders and sets the order badge from them.
class tst_CustPendingOrdersDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void syncLoadsThePackagedOrders();
};

void tst_CustPendingOrdersDemo::syncLoadsThePackagedOrders()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    // Declared before the application, so it is destroyed after it and stays in place for the
    // application's whole life.
    TempAppStorage storage;
    PersistenceModel::unload();
    auto running = std::make_unique<RunningApp>();
    QVERIFY(running->window);
    chooseMarket(*running, QStringLiteral("UK"));

    auto* config = running->context->get<AppConfigModel>();
    QVERIFY(config->settings() && config->settings()->fullRepOrderingBlock());
    QCOMPARE(config->settings()->fullRepOrderingBlock()->supportFullRepOrdering, 1);
    // A reference into the model: the assignments below change the configuration's own user, not a
    // copy.
    UserVO& user = config->userVO();
    user.isRep = 1;
    user.userId = "40512345";
    user.acctNr = "40512345";
    user.token = "demo-session-token";
    AppConstants::supportFullRepOrd = true;
    AppConstants::setREP_ORDER_COUNTER(1);
    auto* orders = running->context->get<CustPendingOrderModel>();
    running->context->get<SyncManager>()->startSync();

    QTRY_VERIFY_WITH_TIMEOUT(
        running->context->get<SyncManager>()->state() == SyncManager::State::Idle, 30000);
    QCOMPARE(orders->custPendingOrderList().size(), 4);
    QCOMPARE(orders->custPendingOrderList().at(0)->ordId, 770001.0);
    QCOMPARE(orders->newPendingOrders, 4);
    // The expected 5 is the counter of 1 set above plus the 4 new pending orders. It has its own
    // wait because it need not be ready the moment the sync turns idle.
    QTRY_COMPARE_WITH_TIMEOUT(AppConstants::ORDER_COUNTER().toInt(), 5, 30000);
}

QTEST_MAIN(tst_CustPendingOrdersDemo)
#include "tst_CustPendingOrdersDemo.moc"
