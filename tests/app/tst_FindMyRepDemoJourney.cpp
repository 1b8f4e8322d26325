/*
 * Runs the whole app in a window for each test and plays a visitor's clicks on it, checking each
 * screen by its class name and by the texts it draws. A test chooses a market, raises an event on
 * the app's bus or taps a named item, then polls the navigator until the expected view is on top.
 * The helpers look items up in the active view at the moment of the call, so the same item name
 * serves on successive screens. Screenshots, text fitting and mirroring are checked only after the
 * window has settled. The web views, storage and app are made anew for each data row and torn down
 * in reverse.
 */
#include "configuration/model/AppConfigModel.h"
#include "core/managers/AlertManager.h"
#include "core/model/PersistenceModel.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/events/ViewEvent.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoMarket.h"
#include "support/DemoRepMap.h"
#include "support/FakeWebViewFactory.h"
#include "support/JourneyEnd.h"
#include "support/MirroredScreens.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"
#include "support/TextsInWindow.h"

#include <QMap>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <memory>

// A visitor on the packaged answers only: finds a known representative on the
// find-my-representative screen, and in the UK searches on the packaged map page (its calls
// played by the recording web view) and opens a result.
class tst_FindMyRepDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void findMyRepresentative_data();
    void findMyRepresentative();
    void findMyRepresentativeByPhone_data();
    void findMyRepresentativeByPhone();
    void searchOnTheMap();

private:
    QQuickItem* part(const QString& name) const;
    void tap(const QString& name);
    void shoot(const QString& name);
    void verifyTextsWhole();
    QStringList drawnResultRows() const;

    // Declared in the order init creates them, so destruction by the compiler would also take the
    // app first and the web view factory last, as cleanup does.
    std::unique_ptr<FakeWebViewFactory> m_webViews;
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<RunningApp> m_app;
};

void tst_FindMyRepDemoJourney::init()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    m_webViews = std::make_unique<FakeWebViewFactory>();
    m_storage = std::make_unique<TempAppStorage>();
    // The unload stands between the new storage and the new app, and cleanup repeats it once both
    // are gone, so a row does not start on what the previous one had loaded.
    PersistenceModel::unload();
    m_app = std::make_unique<RunningApp>();
    QVERIFY(m_app->window);
}

void tst_FindMyRepDemoJourney::cleanup()
{
    AlertManager::closeAlert();
    // The app goes before the storage and the web view factory it was started on; both must
    // outlive it.
    m_app.reset();
    m_storage.reset();
    m_webViews.reset();
    PersistenceModel::unload();
}

// Searches below the view on top only, so an item of the screen just left is not found once the
// navigator has moved on. Callers poll it and take null as not there yet.
QQuickItem* tst_FindMyRepDemoJourney::part(const QString& name) const
{
    return const_cast<QQuickItem*>(findItemNamed(m_app->navigator()->activeView(), name));
}

void tst_FindMyRepDemoJourney::tap(const QString& name)
{
    QQuickItem* item = nullptr;
    // The item is looked up again on each poll, since the view, and with it the item, may be
    // replaced while waiting.
    QTRY_VERIFY_WITH_TIMEOUT((item = part(name)) && item->isVisible() && item->isEnabled(), 10000);
    // The click point is worked out after the window settles; taken earlier, it could be where a
    // still moving item no longer is.
    QVERIFY(waitUntilSettled(m_app->window));
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(item));
}

// The name becomes part of the file name: "FindMyRepView" is saved as
// demo_findmyrep_FindMyRepView.png.
void tst_FindMyRepDemoJourney::shoot(const QString& name)
{
    QVERIFY(waitUntilSettled(m_app->window));
    QVERIFY(m_app->window->grabWindow().save(
        screenshotPath(QStringLiteral("demo_findmyrep_%1.png").arg(name))));
}

// Every text of the settled screen on top is drawn whole inside the window.
void tst_FindMyRepDemoJourney::verifyTextsWhole()
{
    QVERIFY(waitUntilSettled(m_app->window));
    const QStringList cut = textsCutOrOutside(m_app->navigator()->activeView());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

void tst_FindMyRepDemoJourney::findMyRepresentative_data()
{
    QTest::addColumn<QString>("market");
    // The place and the profile's words the representative's profile shows in the market.
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("profile");
    QTest::newRow("FR") << "FR"
                        << "Paris"
                        << "Conseils beauté et livraison rapide à Paris.";
    QTest::newRow("UK") << "UK"
                        << "London"
                        << "Beauty advice and fast delivery around London.";
    QTest::newRow("AE, right to left") << "AE"
                                       << "ديرة"
                                       << "نصائح الجمال وتوصيل سريع في ديرة.";
}

// Follows one search by e-mail address from form to result list to profile, checking in each
// market that the screens fit, are mirrored as the market needs and speak of the market's own
// place.
void tst_FindMyRepDemoJourney::findMyRepresentative()
{
    QFETCH(QString, market);
    QFETCH(QString, place);
    QFETCH(QString, profile);
    chooseDemoMarket(*m_app, market);
    // A failed check inside a helper returns from the helper alone, so the test has to ask and
    // leave by itself.
    if (QTest::currentTestFailed())
        return;
    ViewNavigator* navigator = m_app->navigator();
    m_app->bus.raise(ViewEvent::SHOW_MY_REP);
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QString("FindMyRepView"), 10000);
    QTRY_VERIFY(part("findMyRepForm") && part("findMyRepForm")->isVisible());
    // The form's fields are reached through its engine, by field name, and not through part, which
    // finds items by their place in the view.
    QObject* engine = part("findMyRepForm")->property("engine").value<QObject*>();
    QVERIFY(engine);
    QObject* email = nullptr;
    // The call succeeding is not enough: it may go through and still hand back null while the
    // field is not built, so both are polled.
    QTRY_VERIFY_WITH_TIMEOUT(QMetaObject::invokeMethod(engine, "itemByName",
                                                       Q_RETURN_ARG(QObject*, email),
                                                       Q_ARG(QString, "emailAddrTxt")) &&
                                 email,
                             10000);
    email->setProperty("text", "ada@reps.bexa-mobile.example");
    // Two alternatives, one "or" between them and none above the first.
    const auto separator = [engine](const QString& name) {
        // Stays null if the call fails or no item has that name, which lets the same lambda prove
        // both presence and absence.
        QObject* found = nullptr;
        QMetaObject::invokeMethod(engine, "itemByName", Q_RETURN_ARG(QObject*, found),
                                  Q_ARG(QString, name));
        return found;
    };
    QVERIFY(separator("seperator_0"));
    QVERIFY(!separator("seperator_1"));
    shoot("FindMyRepView");
    verifyTextsWhole();
    verifyMirrored(market, "findMyRepView", m_app->navigator()->activeView());
    tap("findButton");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QString("RepResultView"), 15000);
    const QVariantMap data = navigator->activeViewData().toMap();
    QCOMPARE(data.value("type").toString(), QString("FindMyRep"));
    QCOMPARE(data.value("repSearchMode").toString(), QString("findMyRep"));
    QTRY_VERIFY_WITH_TIMEOUT(part("repResultItem"), 10000);
    // The representative of that address alone, under one header.
    QVERIFY(waitUntilSettled(m_app->window));
    // Keyed by the height in the scene, because the order of child items need not be the order on
    // screen. A header at 100 and a name at 160 come out as header, then name, whichever was
    // visited first. Two rows at the same height would count as one.
    QMap<qreal, QString> drawn;
    for (QQuickItem* item :
         part("resultList")->property("contentItem").value<QQuickItem*>()->childItems()) {
        for (QQuickItem* child : item->childItems()) {
            // Hidden items and hidden children are left out, so the list holds what the visitor
            // sees.
            if (!item->isVisible() || !child->isVisible())
                continue;
            const qreal y = child->mapToScene(QPointF()).y();
            if (child->objectName() == "repResultHeader")
                drawn.insert(y, "header");
            if (child->objectName() == "repResultItem")
                drawn.insert(y, findItemNamed(child, "nameLabel")->property("text").toString());
        }
    }
    // Compares the full list, so a second header or another representative fails it as surely as a
    // missing one.
    QCOMPARE(drawn.values(), (QStringList{"header", "Ada Lovelace"}));
    shootJourneyEnd(m_app->window, "FindMyRepByEmail", market);
    verifyTextsWhole();
    verifyMirrored(market, "repResultView", m_app->navigator()->activeView());

    // Her profile places her, and reaches her, in the market itself.
    tap("repResultItem");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QString("RepProfileView"), 10000);
    QVERIFY(waitUntilSettled(m_app->window));
    QList<const QQuickItem*> texts;
    texts_in_window::collect(m_app->navigator()->activeView(), texts);
    QStringList shown;
    for (const QQuickItem* text : std::as_const(texts))
        shown << text->property("text").toString();
    // The profile's words must be one whole text on the screen, while the place below may be a
    // part of a longer one.
    QVERIFY2(shown.contains(profile), qPrintable(shown.join(u'\n')));
    QVERIFY2(std::any_of(shown.cbegin(), shown.cend(),
                         [&place](const QString& text) { return text.contains(place); }),
             qPrintable(shown.join(u'\n')));
    // The UK is left out because its own profile names London. In the other markets neither that
    // name nor the digits 7946, which also occur in the number 02079460003 used by the phone
    // search, may show.
    if (market != u"UK") {
        for (const QString& text : shown) {
            QVERIFY2(!text.contains("London") && !text.contains("7946"), qPrintable(text));
        }
    }
    verifyTextsWhole();
    verifyMirrored(market, "repProfileView", m_app->navigator()->activeView());
}

// The result list as drawn, top to bottom: each header row's text, each representative's name.
QStringList tst_FindMyRepDemoJourney::drawnResultRows() const
{
    // Ordered by height as in the e-mail test, but a header is recorded by its own text, so that
    // it can be compared with the screen's title.
    QMap<qreal, QString> drawn;
    for (QQuickItem* item :
         part("resultList")->property("contentItem").value<QQuickItem*>()->childItems()) {
        for (QQuickItem* child : item->childItems()) {
            if (!item->isVisible() || !child->isVisible())
                continue;
            const qreal y = child->mapToScene(QPointF()).y();
            if (child->objectName() == "repResultHeader")
                drawn.insert(y, findItemNamed(child, "headerLabel")->property("text").toString());
            if (child->objectName() == "repResultItem")
                drawn.insert(y, findItemNamed(child, "nameLabel")->property("text").toString());
        }
    }
    return drawn.values();
}

void tst_FindMyRepDemoJourney::findMyRepresentativeByPhone_data()
{
    QTest::addColumn<QString>("market");
    QTest::newRow("UK") << "UK";
    QTest::newRow("AE, right to left") << "AE";
}

// A search by phone number is around no place: its representatives stand under one header.
void tst_FindMyRepDemoJourney::findMyRepresentativeByPhone()
{
    QFETCH(QString, market);
    chooseDemoMarket(*m_app, market);
    if (QTest::currentTestFailed())
        return;
    ViewNavigator* navigator = m_app->navigator();
    m_app->bus.raise(ViewEvent::SHOW_MY_REP);
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QString("FindMyRepView"), 10000);
    QTRY_VERIFY(part("findMyRepForm") && part("findMyRepForm")->isVisible());
    QObject* engine = part("findMyRepForm")->property("engine").value<QObject*>();
    QVERIFY(engine);
    QObject* phone = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(QMetaObject::invokeMethod(engine, "itemByName",
                                                       Q_RETURN_ARG(QObject*, phone),
                                                       Q_ARG(QString, "phoneNr")) &&
                                 phone,
                             10000);
    // Both markets search for the same number; only the market chosen differs.
    phone->setProperty("text", "02079460003");
    tap("findButton");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QString("RepResultView"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(part("repResultItem"), 10000);
    QVERIFY(waitUntilSettled(m_app->window));
    const QStringList rows = drawnResultRows();
    const QString title = part("lblViewTitle")->property("text").toString();
    QVERIFY(title.contains("7"));
    // The title occurs once among the rows and, by the next check, at the top: no second header
    // repeats it further down.
    QCOMPARE(rows.count(title), 1);
    QCOMPARE(rows.constFirst(), title);
    // One header and seven representatives make eight rows, in step with the 7 the title must
    // contain.
    QCOMPARE(rows.size(), 8);
    verifyMirrored(market, "repResultView", m_app->navigator()->activeView());
}

// Goes from the find screen to the map, taps a point there and follows the search to a profile, in
// the UK only.
void tst_FindMyRepDemoJourney::searchOnTheMap()
{
    chooseDemoMarket(*m_app, "UK", "UserTypeSelfApptView");
    if (QTest::currentTestFailed())
        return;
    ViewNavigator* navigator = m_app->navigator();
    m_app->bus.raise(ViewEvent::FIND_A_REP);
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QString("FindARepView"), 10000);
    // No map is on this screen yet: its words lead to the map rather than ask to move it.
    QTRY_VERIFY(part("subHeader"));
    QCOMPARE(part("subHeader")->property("text").toString(),
             QString("Use your current location, or search on the map to find Representatives "
                     "near you."));
    tap("findButton");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QString("FindARepByMapView"), 10000);
    // The tap goes through the web view factory and not through a mouse click on the window. It
    // has to precede the search, whose results are checked for the tapped point's place.
    tapDemoRepMap(*m_webViews);
    shoot("FindARepByMapView");
    verifyTextsWhole();
    tap("searchButton");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QString("RepResultView"), 15000);
    // The mode tells a map search from the e-mail search, which ends on the same view class with
    // findMyRep.
    QCOMPARE(navigator->activeViewData().toMap().value("repSearchMode").toString(),
             QString("findARepByMap"));
    // The results name the tapped point's place as the map page reports it, with its blank.
    QTRY_COMPARE(part("searchLine")->property("text").toString(),
                 QString("Map point, United Kingdom"));
    tap("repResultItem");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QString("RepProfileView"), 10000);
    verifyTextsWhole();
}

// The tests click in and grab a real window, so they need the full application object and not the
// guiless one.
QTEST_MAIN(tst_FindMyRepDemoJourney)
#include "tst_FindMyRepDemoJourney.moc"
