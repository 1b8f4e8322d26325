#include "AlertManager.h"
#include "AppConstants.h"
#include "BusRecorder.h"
#include "DemoMarket.h"
#include "DemoSignIn.h"
#include "FakeGateway.h"
#include "LoadingManager.h"
#include "PersistenceModel.h"
#include "RunningApp.h"
#include "Settings.h"
#include "TempAppStorage.h"
#include "ViewNavigator.h"
#include "WishlistEvent.h"
#include "WishlistItemVO.h"
#include "WishlistModelEvent.h"

#include <memory>
#include <QTest>

// A customer in demonstration mode, from the app's first start: the brochures, a product into
// the bag, and the bag opened from its icon, its line validated by the packaged answer.
class tst_WishlistDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addedLineIsShownAndValidated();
};

void tst_WishlistDemoJourney::addedLineIsShownAndValidated()
{
    TempAppStorage storage;
    PersistenceModel::unload();
    FakeGateway gateway;
    QVERIFY(gateway.start());
    gateway.serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
    Settings::setOverride("networkProbeUrl", gateway.url("/probe").toString());
    auto running = std::make_unique<RunningApp>();
    QVERIFY(running->window);
    chooseDemoMarket(*running, "FR");
    if (QTest::currentTestFailed())
        return;
    demo_sign_in::tap(*running, "continueLink");
    QTRY_VERIFY_WITH_TIMEOUT(AppConstants::isAppStarted, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(running->navigator()->activeViewClass(),
                              QStringLiteral("BrochureListView"), 10000);

    BusRecorder recorder(running->bus);
    WishlistItemVO line;
    line.productID = "12345";
    line.productName = "Demo product";
    line.campaignID = "5";
    line.campaignYear = "26";
    line.productQuantity = 1;
    running->bus.raise(WishlistEvent::ADD_WISHLIST_ITEM, QVariant::fromValue(line));
    running->bus.raise(WishlistEvent::SHOW_VIEW);

    QTRY_COMPARE_WITH_TIMEOUT(running->navigator()->activeViewClass(),
                              QStringLiteral("WishlistView"), 10000);
    QQuickItem* row = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((row = demo_sign_in::part(*running, "customerWishlistItemRenderer")),
                             10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QTRY_COMPARE(recorder.count(WishlistModelEvent::VALIDATE_ITEM_SUCCESS), 1);
    QCOMPARE(findItemNamed(row, "itemLabel")->property("text").toString().endsWith("12345"), true);
    QVERIFY(!findItemNamed(row, "veil")->isVisible());
    QVERIFY(!AlertManager::isOpen());

    AlertManager::closeAlert();
    running.reset();
    AppConstants::resetState();
    PersistenceModel::unload();
}

QTEST_MAIN(tst_WishlistDemoJourney)
#include "tst_WishlistDemoJourney.moc"
