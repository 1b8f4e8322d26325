/*
 * Drives BrochureModel with two products the catalogue lacks, inside a full ControllerHarness,
 * once as a customer and once as a representative. Before each row, init builds the harness,
 * connects both local data models, puts default settings in place and shows the frame. The test
 * then follows the hand-over from the call to the alert and on to the active view. The static
 * products array outlives any one harness, so it is cleared on both sides of a row.
 */
#include "brochure/catalogue/model/BrochureModel.h"
#include "ControllerHarness.h"
#include "core/constants/AppConstants.h"
#include "shell/events/WishlistEvent.h"
#include "shell/FeatureFakes.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickView>
#include <QTest>

// A sibling app's products handed to the brochure model of the app, with the application
// controller serving the bag: the products the catalogue lacks are shown in one alert, then
// the user's bag screen opens.
class tst_SiblingAppHandOver : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void unknownProductsAreShownThenTheBagOpens_data();
    void unknownProductsAreShownThenTheBagOpens();

private:
    std::unique_ptr<ControllerHarness> m_harness;
    std::unique_ptr<QQuickView> m_view;
    BrochureModel* m_brochures = nullptr;
};

void tst_SiblingAppHandOver::init()
{
    AppConstants::BEXA_GLIMRA_PRODUCTS_ARR = QVariant();
    m_harness = std::make_unique<ControllerHarness>();
    addFeatureFake(*m_harness->context, QStringLiteral("wishlistModel"), nullptr);
    m_brochures = m_harness->add<BrochureModel>(QStringLiteral("brochureModel"));
    m_harness->start();
    QVERIFY(m_harness->waitForNetworkStatus());
    QVERIFY(m_harness->context->get<EncryptedLocalDataModel>()->connect());
    QVERIFY(m_harness->context->get<NativeLocalDataModel>()->connect());
    m_harness->config->setSettings(AppConfigVO());
    m_view = m_harness->showFrame();
    QVERIFY(m_view->rootObject());
}

void tst_SiblingAppHandOver::cleanup()
{
    // The view goes first because it was made by the harness, which is destroyed on the next line.
    m_view.reset();
    m_harness.reset();
    AppConstants::BEXA_GLIMRA_PRODUCTS_ARR = QVariant();
}

void tst_SiblingAppHandOver::unknownProductsAreShownThenTheBagOpens_data()
{
    QTest::addColumn<bool>("rep");
    QTest::addColumn<QString>("bag");
    QTest::newRow("customer") << false << "WishlistView";
    QTest::newRow("representative") << true << "RepWishlistView";
}

void tst_SiblingAppHandOver::unknownProductsAreShownThenTheBagOpens()
{
    QFETCH(bool, rep);
    QFETCH(QString, bag);
    m_harness->config->userVO().isRep = rep ? 1 : 0;
    // One product number arrives as a JSON string and the other as a JSON number; the alert must
    // print both as plain digits, 12345 and 678. The quantity 2 does not appear in it.
    const QJsonArray items{QJsonObject{{"cmpNum", 3}, {"prodLineNum", "12345"}},
                           QJsonObject{{"cmpNum", 3}, {"prodLineNum", 678}, {"productQty", 2}}};
    if (rep)
        m_brochures->addGlimraItemstoWishlistForRep(items);
    else
        m_brochures->addGlimraItemstoWishlistForCust(items);

    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->property("title").toString(), QStringLiteral("Info"));
    // The alert sets every message off by a line break of its own.
    QCOMPARE(AlertManager::alertPopup()->property("message").toString(),
             QStringLiteral("\n[Below products are not available:]\n12345\n678"));
    // An invalid QVariant and an empty list both give an empty toList(), so either form of a
    // cleared array passes.
    QVERIFY(AppConstants::BEXA_GLIMRA_PRODUCTS_ARR.toList().isEmpty());
    m_harness->time.advance(1000);
    QCOMPARE(m_harness->app->viewNavigator()->activeViewClass(), bag);
    QVERIFY(!m_harness->recorder->contains(WishlistEvent::ADD_WISHLIST_ITEM));
}

QTEST_MAIN(tst_SiblingAppHandOver)
#include "tst_SiblingAppHandOver.moc"
