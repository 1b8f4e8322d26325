#include "configuration/model/AppConfigModel.h"
#include "core/managers/AlertManager.h"
#include "core/model/PersistenceModel.h"
#include "findrep/model/FindRepModel.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/events/ViewEvent.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoFindRepForm.h"
#include "support/DemoMarket.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"
#include "support/TextsInWindow.h"

#include <QQuickItem>
#include <QTest>

#include <memory>

// A visitor finds a representative on the packaged answers only, in a market that searches by
// address: the form, the result list, the profile and shop with me, into the brochure list; or,
// having come from the bag, back to the bag.
class tst_FindRepDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void findAndShopWithMe_data();
    void findAndShopWithMe();
    void nearMeFindsTheMarketsOwn_data();
    void nearMeFindsTheMarketsOwn();

private:
    QQuickItem* part(const QString& name) const;
    void tap(const QString& name);
    void shoot(const QString& name);
    void verifyTextsWhole();

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<RunningApp> m_app;
};

void tst_FindRepDemoJourney::init()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    m_app = std::make_unique<RunningApp>();
    QVERIFY(m_app->window);
}

void tst_FindRepDemoJourney::cleanup()
{
    AlertManager::closeAlert();
    m_app.reset();
    m_storage.reset();
    PersistenceModel::unload();
}

QQuickItem* tst_FindRepDemoJourney::part(const QString& name) const
{
    return const_cast<QQuickItem*>(findItemNamed(m_app->navigator()->activeView(), name));
}

void tst_FindRepDemoJourney::tap(const QString& name)
{
    QQuickItem* item = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((item = part(name)) && item->isVisible(), 10000);
    QVERIFY(waitUntilSettled(m_app->window));
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(item));
}

void tst_FindRepDemoJourney::shoot(const QString& name)
{
    QVERIFY(waitUntilSettled(m_app->window));
    QVERIFY(m_app->window->grabWindow().save(
        screenshotPath(QStringLiteral("demo_findrep_%1.png").arg(name))));
}

// Every text of the settled screen on top is drawn whole inside the window.
void tst_FindRepDemoJourney::verifyTextsWhole()
{
    QVERIFY(waitUntilSettled(m_app->window));
    const QStringList cut = textsCutOrOutside(m_app->navigator()->activeView());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

void tst_FindRepDemoJourney::findAndShopWithMe_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("zip");
    QTest::addColumn<QString>("city");
    QTest::addColumn<bool>("fromTheBag");
    QTest::addColumn<QString>("endsOn");
    QTest::newRow("from the start") << "FR"
                                    << "75001"
                                    << "Paris" << false << "BrochureListView";
    QTest::newRow("from the bag") << "FR"
                                  << "75001"
                                  << "Paris" << true << "WishlistView";
    QTest::newRow("web ordering, from the bag")
        << "BR"
        << "01310-100" << QStringLiteral("São Paulo") << true << "WishlistView";
}

void tst_FindRepDemoJourney::findAndShopWithMe()
{
    QFETCH(QString, market);
    QFETCH(QString, zip);
    QFETCH(QString, city);
    QFETCH(bool, fromTheBag);
    QFETCH(QString, endsOn);
    chooseDemoMarket(*m_app, market);
    if (QTest::currentTestFailed())
        return;
    ViewNavigator* navigator = m_app->navigator();
    AppConfigModel* config = m_app->context->get<AppConfigModel>();
    if (fromTheBag) {
        // As the bag's find-a-representative overlay opens the search.
        config->isFindRepViewFromMenu = false;
        config->shopWithMeFrom = "wishlist_shop_with_me";
        navigator->pushView("FindARepView", QVariantMap{{"backView", "wish_list_view"}});
    } else {
        m_app->bus.raise(ViewEvent::FIND_A_REP);
    }
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QString("FindARepView"), 10000);
    QTRY_VERIFY(part("findARepForm") && part("findARepForm")->isVisible());
    fillDemoFindRepForm(part("findARepForm"), zip, city);
    if (QTest::currentTestFailed())
        return;
    // One group of fields under the screen's own "or" line: the form adds no second one.
    QObject* separator = nullptr;
    QMetaObject::invokeMethod(part("findARepForm")->property("engine").value<QObject*>(),
                              "itemByName", Q_RETURN_ARG(QObject*, separator),
                              Q_ARG(QString, "seperator_0"));
    QVERIFY(!separator);
    if (!fromTheBag)
        shoot("FindARepView");
    QVERIFY(waitUntilSettled(m_app->window));
    const QStringList cut = textsCutOrOutside(m_app->navigator()->activeView());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    // The one "or" line drawn is the market's own word, not a bracketed default beside it.
    QList<const QQuickItem*> texts;
    texts_in_window::collect(m_app->navigator()->activeView(), texts);
    QStringList alternatives;
    for (const QQuickItem* text : texts) {
        const QString shown = text->property("text").toString().trimmed();
        if (shown.compare(QStringLiteral("ou"), Qt::CaseInsensitive) == 0 ||
            shown.contains(QStringLiteral("[OR]"), Qt::CaseInsensitive))
            alternatives.append(shown);
    }
    QCOMPARE(alternatives, QStringList({QStringLiteral("OU")}));
    tap("findButton");

    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QString("RepResultView"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(part("repResultItem"), 10000);
    QTRY_VERIFY(part("repResultItem")->property("photoShown").toBool());
    if (!fromTheBag)
        shoot("RepResultView");
    verifyTextsWhole();
    // The results lie around the market's own geocoded place, not the shared London one.
    QList<const QQuickItem*> drawn;
    texts_in_window::collect(m_app->navigator()->activeView(), drawn);
    QStringList shown;
    for (const QQuickItem* text : std::as_const(drawn))
        shown << text->property("text").toString();
    QVERIFY2(shown.filter(city).size() > 0, qPrintable(shown.join(u'\n')));
    QVERIFY2(shown.filter("London").isEmpty(), qPrintable(shown.join(u'\n')));
    tap("repResultItem");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QString("RepProfileView"), 10000);
    if (!fromTheBag)
        shoot("RepProfileView");
    verifyTextsWhole();
    const QString chosen = config->finaARepSelectedAccNr;
    tap("shopWithMeButton");

    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), endsOn, 20000);
    const UserVO& user = config->userVO();
    QVERIFY(!config->finaARepSelectedAccNr.isEmpty());
    QVERIFY(config->finaARepSelectedAccNr != chosen || chosen.isEmpty());
    QCOMPARE(user.acctNr, config->finaARepSelectedAccNr);
    QCOMPARE(user.hasRep, 1);
    QCOMPARE(user.isRep, 0);
    QCOMPARE(user.isLocalAssociatedOnly, 1);
    QCOMPARE(config->shopWithMeFrom, QString());
}

void tst_FindRepDemoJourney::nearMeFindsTheMarketsOwn_data()
{
    QTest::addColumn<QString>("market");
    // A place of the market the results name, and where the device lies.
    QTest::addColumn<QString>("place");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::newRow("left to right") << "FR"
                                   << "Paris" << 48.8606 << 2.3376;
    QTest::newRow("right to left, by postal code") << "AE"
                                                   << "ديرة" << 25.2697 << 55.3095;
}

// "Find one near me" offline: the demonstration's device lies in the market chosen, and the
// representatives found around it are the market's, not the shared London ones.
void tst_FindRepDemoJourney::nearMeFindsTheMarketsOwn()
{
    QFETCH(QString, market);
    QFETCH(QString, place);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    chooseDemoMarket(*m_app, market);
    if (QTest::currentTestFailed())
        return;
    ViewNavigator* navigator = m_app->navigator();
    m_app->bus.raise(ViewEvent::FIND_A_REP);
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QString("FindARepView"), 10000);
    tap("currentLocationButton");

    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QString("RepResultView"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(part("repResultItem"), 10000);
    shoot("RepResultView_near_me_" + market);
    verifyTextsWhole();
    // The results map is centred on the device, in the market, and a search by postal code
    // sent the market's own.
    const auto* search = m_app->context->get<FindRepModel>();
    QVERIFY2(qAbs(search->latitude().toDouble() - latitude) < 1e-3, qPrintable(search->latitude()));
    QVERIFY2(qAbs(search->longitude().toDouble() - longitude) < 1e-3,
             qPrintable(search->longitude()));
    QVERIFY2(!search->postalCode().startsWith("SW1A"), qPrintable(search->postalCode()));
    // The first one found lives in the market.
    tap("repResultItem");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QString("RepProfileView"), 10000);
    verifyTextsWhole();
    QList<const QQuickItem*> drawn;
    texts_in_window::collect(navigator->activeView(), drawn);
    QStringList shown;
    for (const QQuickItem* text : std::as_const(drawn))
        shown << text->property("text").toString();
    QVERIFY2(shown.filter(place).size() > 0, qPrintable(shown.join(u'\n')));
    QVERIFY2(shown.filter("London").isEmpty(), qPrintable(shown.join(u'\n')));
}

QTEST_MAIN(tst_FindRepDemoJourney)
#include "tst_FindRepDemoJourney.moc"
