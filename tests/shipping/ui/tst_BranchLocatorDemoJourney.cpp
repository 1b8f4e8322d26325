/*
 * Runs the whole app through two journeys: a customer who searches by city and by position and
 * ends with a directions address, and a representative whose screens are checked for their digits.
 * Both act on named items of the active view, so shows() has to confirm a screen before part()
 * looks into it. Data flows from the chosen market through menu, search and result rows to the
 * detail, and the row's own branch value is what opens that detail. Helpers check with QVERIFY,
 * which leaves just the helper, so the journeys ask for an earlier failure after calling them.
 */
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/model/PersistenceModel.h"
#include "core/utils/MarketDigits.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoMarket.h"
#include "support/DemoRepMap.h"
#include "support/DemoSignIn.h"
#include "support/FakeUrlOpener.h"
#include "support/FakeWebViewFactory.h"
#include "support/JourneyEnd.h"
#include "support/MixedNumbers.h"
#include "support/RunningApp.h"
#include "support/TempAppStorage.h"

#include <QPointF>
#include <QQuickItem>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>
#include <memory>

// A customer in demonstration mode, from the app's first start: the branch locator from the
// menu, a search by city and one by the device's (replayed) position, the market's own branches
// near it, a branch's detail and the directions to it, handed to the device, from the device's
// place in the market to the branch's.
class tst_BranchLocatorDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void customerFindsABranchAndItsDirections_data();
    void customerFindsABranchAndItsDirections();
    void branchScreensInTheMarketsDigits();

private:
    bool shows(const QString& objectName) const;
    void openBranchLocator();
    void verifyInTheMarketsDigits(const QString& where);
    QQuickItem* part(const QString& name) const;
    // The text of that label of each result row, top to bottom; a hidden label counts as empty.
    QStringList shownRowLines(const QString& label) const;

    // Declared in the order in which init() fills them, so that even without cleanup() the app is
    // destroyed before the fakes and the storage it runs on.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeUrlOpener> m_opener;
    std::unique_ptr<FakeWebViewFactory> m_webViews;
    std::unique_ptr<RunningApp> m_app;
    // Made once and kept for later tests, so that init() does not register another touch device
    // for each data row.
    QPointingDevice* m_touch = nullptr;
};

void tst_BranchLocatorDemoJourney::init()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    // Fresh storage comes first and remembered state is unloaded before the app exists; otherwise
    // a row could start with the market chosen in the row before it.
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    // This text does not name an iPhone, and the journey expects its directions at maps.google.com
    // accordingly.
    Settings::setOverride("osText", "Linux 6.1");
    m_opener = std::make_unique<FakeUrlOpener>();
    m_webViews = std::make_unique<FakeWebViewFactory>();
    m_app = std::make_unique<RunningApp>();
    QVERIFY(m_app->window);
}

// The alert is closed while the app still runs, and the app goes before the fakes it talks to.
// Override, constants and persistence are static and outlive the app, so they have to be put back
// by hand or the next row would start with them.
void tst_BranchLocatorDemoJourney::cleanup()
{
    AlertManager::closeAlert();
    m_app.reset();
    m_webViews.reset();
    m_opener.reset();
    m_storage.reset();
    Settings::setOverride("osText", QVariant());
    AppConstants::resetState();
    PersistenceModel::unload();
}

// Polls for up to 20 seconds, since a screen may wait for an answer or a transition. No view at
// all counts as not yet shown, and the result is merely returned, so callers wrap it in QVERIFY.
bool tst_BranchLocatorDemoJourney::shows(const QString& objectName) const
{
    return QTest::qWaitFor(
        [this, objectName] {
            QQuickItem* view = m_app->navigator()->activeView();
            return view && view->objectName() == objectName;
        },
        20000);
}

// Looks in the active view alone, so the same name can be used on several screens. The result can
// be null while a screen is still being built, which is why some callers poll for it.
QQuickItem* tst_BranchLocatorDemoJourney::part(const QString& name) const
{
    return const_cast<QQuickItem*>(findItemNamed(m_app->navigator()->activeView(), name));
}

void tst_BranchLocatorDemoJourney::openBranchLocator()
{
    auto* menu = m_app->window->findChild<MenuPanel*>();
    QVERIFY(menu);
    int entry = -1;
    // The lambda runs afresh at each poll, because the menu's rows may arrive late. The row is
    // found by the view it leads to, not by a fixed place, and entry stays -1 until then; row 0 is
    // a valid find, hence the comparison with >= 0.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QVariantList rows = menu->dataProvider();
            for (int i = 0; i < rows.size(); ++i) {
                if (rows.at(i).toMap().value("view").toString() == "BranchLocator")
                    entry = i;
            }
            return entry >= 0;
        }(),
        10000);
    menu->releaseRow(entry);
    QVERIFY(shows("branchLocatorView"));
}

// Every text the settled screen shows has its digits in the market's numbering system.
void tst_BranchLocatorDemoJourney::verifyInTheMarketsDigits(const QString& where)
{
    const QQuickItem* view = m_app->navigator()->activeView();
    // Texts are read after the screen has come to rest, as a transition or a late answer could
    // still change what is shown.
    QVERIFY(waitUntilSettled(m_app->window));
    // Asks for texts in the numbering system the market does not use. In Egypt arabicIndic() is
    // true, so the argument is false and the list must hold no text with Western digits. Whatever
    // is found goes into the failure message together with the name of the screen.
    const QStringList other = shownWithDigitsOf(view, !MarketDigits::arabicIndic());
    QVERIFY2(other.isEmpty(), qPrintable(where + u'\n' + other.join(u'\n')));
    const QStringList mixed = screenMixingNumberingSystems(view);
    QVERIFY2(mixed.isEmpty(), qPrintable(where + u'\n' + mixed.join(u'\n')));
}

// Reads the rows from the list's content item, whose children are not sorted by position and may
// include items other than rows. They are therefore filtered by name and visibility and then
// sorted by y. A missing list gives an empty result, which a polling caller simply tries again.
QStringList tst_BranchLocatorDemoJourney::shownRowLines(const QString& labelName) const
{
    const QQuickItem* list = part(QStringLiteral("branchList"));
    const auto* content = list ? list->property("contentItem").value<QQuickItem*>() : nullptr;
    if (!content)
        return {};
    QList<QQuickItem*> rows;
    for (QQuickItem* item : content->childItems()) {
        if (item->objectName() == QLatin1String("branchRow") && item->isVisible())
            rows.append(item);
    }
    // Rows at y 120, 0 and 60 come out as 0, 60, 120, whatever order they were created in.
    std::sort(rows.begin(), rows.end(),
              [](const QQuickItem* a, const QQuickItem* b) { return a->y() < b->y(); });
    QStringList lines;
    // A hidden label still adds a line, so line i belongs to row i and the columns can be compared
    // with each other.
    for (const QQuickItem* row : rows) {
        const QQuickItem* label = findItemNamed(row, labelName);
        lines.append(label && label->isVisible() ? label->property("text").toString() : QString());
    }
    return lines;
}

void tst_BranchLocatorDemoJourney::customerFindsABranchAndItsDirections_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("representativeFirst");
    // The market's own branches, nearest first.
    QTest::addColumn<QStringList>("names");
    // Every packaged branch has a distance, worded as a phrase of the market's language.
    QTest::addColumn<QStringList>("distanceLines");
    // City and province, joined by the comma of the market's language.
    QTest::addColumn<QStringList>("cityLines");
    // The first branch's street, which its detail shows.
    QTest::addColumn<QString>("street");
    // Where the demonstration's device lies, and the first branch: both in the market chosen.
    QTest::addColumn<QPointF>("device");
    // Latitude and longitude as text, compared character for character, while the device's point
    // is compared as numbers. In that point x is the latitude and y the longitude.
    QTest::addColumn<QString>("branch");
    // The second branch has a city but no province, so its line is "Paris" with no comma after it.
    QTest::newRow("FR") << "FR" << false
                        << QStringList{QString::fromUtf8("Agence Bexa Opéra"),
                                       "Agence Bexa Bastille",
                                       QString::fromUtf8("Agence Bexa La Défense")}
                        << QStringList{"1 km de distance", "3 km de distance", "8 km de distance"}
                        << QStringList{QString::fromUtf8("Paris, Île-de-France"), "Paris",
                                       "Puteaux, Hauts-de-Seine"}
                        << "18 boulevard Haussmann" << QPointF(48.8606, 2.3376) << "48.8719,2.3316";
    QTest::newRow("UK, from the self-appointment start")
        << "UK" << false
        << QStringList{"Bexa Westminster Branch", "Bexa Camden Branch", "Bexa Greenwich Branch"}
        << QStringList{"3 km away", "4 km away", "6 km away"}
        << QStringList{"London, Greater London", "Camden", "Greenwich, Greater London"}
        << "12 Victoria Street" << QPointF(51.501, -0.125) << "51.4975,-0.1357";
    // AE customers find a representative before they browse.
    QTest::newRow("AE, right to left")
        << "AE" << true
        << QStringList{QString::fromUtf8("فرع Bexa ديرة"), QString::fromUtf8("فرع Bexa بر دبي"),
                       QString::fromUtf8("فرع Bexa جميرا")}
        << QStringList{QString::fromUtf8("2 كم من هنا"), QString::fromUtf8("2 كم من هنا"),
                       QString::fromUtf8("8 كم من هنا")}
        << QStringList{QString::fromUtf8("ديرة، دبي"), QString::fromUtf8("بر دبي"),
                       QString::fromUtf8("جميرا، دبي")}
        << QString::fromUtf8("12 شارع الرقة") << QPointF(25.2697, 55.3095) << "25.26,55.32";
}

void tst_BranchLocatorDemoJourney::customerFindsABranchAndItsDirections()
{
    QFETCH(QString, market);
    QFETCH(bool, representativeFirst);
    QFETCH(QStringList, names);
    QFETCH(QStringList, distanceLines);
    QFETCH(QStringList, cityLines);
    QFETCH(QString, street);
    QFETCH(QPointF, device);
    QFETCH(QString, branch);
    // A failed check inside this helper returns from the helper alone; without the question that
    // follows, the journey would go on in an app without its market.
    chooseDemoMarket(*m_app, market);
    if (QTest::currentTestFailed())
        return;
    // A market that starts on this view needs one more tap before the common path; the others skip
    // it.
    if (m_app->navigator()->activeViewClass() == QLatin1String("UserTypeSelfApptView"))
        demo_sign_in::tap(*m_app, "shopBrochureCircle");
    // Two ways to the same screen: finding a representative on the map, or following the continue
    // link. Both have to end in the brochure list, which is checked below.
    if (representativeFirst) {
        demo_sign_in::tap(*m_app, "firstCircle");
        findDemoRepOnTheMap(*m_app, *m_webViews, "BrochureListView");
        if (QTest::currentTestFailed())
            return;
    } else {
        demo_sign_in::tap(*m_app, "continueLink");
    }
    QTRY_VERIFY_WITH_TIMEOUT(AppConstants::isAppStarted, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(m_app->navigator()->activeViewClass(),
                              QStringLiteral("BrochureListView"), 10000);

    openBranchLocator();
    if (QTest::currentTestFailed())
        return;

    // By city, typed into the market's form.
    QQuickItem* city = nullptr;
    // The form may not be built yet, so the search for the field is repeated inside the condition
    // and city keeps the last result. The inner parentheses mark the assignment as intended.
    QTRY_VERIFY((city = const_cast<QQuickItem*>(
                     findItemNamed(part("formItem_addrCityNm"), QStringLiteral("txt")))));
    city->forceActiveFocus();
    QTRY_VERIFY(city->hasActiveFocus());
    // Key by key, as a customer types, which needs the focus confirmed above. toLatin1() limits
    // the word to Latin-1 characters, so all markets type the same "Paris", AE included.
    for (const QChar c : QStringLiteral("Paris"))
        QTest::keyClick(m_app->window, c.toLatin1());
    QVERIFY(QMetaObject::invokeMethod(part("searchButton"), "clicked"));
    QVERIFY(shows("branchSearchResultView"));
    // After a search by city the label has a text; after the search by position below it must be
    // empty. That is how the two kinds of result differ on this screen.
    QVERIFY(!part("searchLabel")->property("text").toString().isEmpty());
    QVERIFY(QMetaObject::invokeMethod(part("backButton"), "clicked"));
    QVERIFY(shows("branchLocatorView"));

    // By the device's position, replayed from the packaged fix.
    QVERIFY(QMetaObject::invokeMethod(part("currentLocationButton"), "clicked"));
    QVERIFY(shows("branchSearchResultView"));
    QCOMPARE(part("searchLabel")->property("text").toString(), QString());
    // Polled, since the rows appear after the screen does. Once the names match, the rows stand,
    // and the other two labels are compared at once.
    QTRY_COMPARE(shownRowLines(QStringLiteral("nameLabel")), names);
    QCOMPARE(shownRowLines(QStringLiteral("distanceLabel")), distanceLines);
    QCOMPARE(shownRowLines(QStringLiteral("cityLabel")), cityLines);

    QQuickItem* row = nullptr;
    QTRY_VERIFY((row = part("branchRow")));
    // Hands the row its own branch value, as a tap would. The detail must then show names.first(),
    // so the row that part() finds has to be the nearest branch.
    QVERIFY(QMetaObject::invokeMethod(row, "itemClick", Q_ARG(QVariant, row->property("branch"))));
    QVERIFY(shows("branchDetailView"));
    QCOMPARE(part("branchName")->property("text").toString(), names.first());
    // The line break belongs to the check: without it "12 Victoria Street" would also accept a
    // longer street name that begins the same way.
    QVERIFY2(part("addressBlock")->property("text").toString().startsWith(street + u'\n'),
             qPrintable(part("addressBlock")->property("text").toString()));
    QVERIFY(QMetaObject::invokeMethod(part("directionsButton"), "clicked"));
    QTRY_VERIFY(AlertManager::isOpen());
    // Directions wait for this alert to be answered. The address is opened some time after the
    // press, because the device's position is needed first, hence the polling below.
    QVERIFY(QMetaObject::invokeMethod(AlertManager::alertPopup(), "pressButton"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_opener->opened().isEmpty(), 20000);
    const QUrl directions = m_opener->last();
    QCOMPARE(directions.host(), QString("maps.google.com"));
    const QUrlQuery query(directions);
    const QStringList from = query.queryItemValue("saddr").split(',');
    // Checked before the parts are used, as at(1) needs a second element.
    QCOMPARE(from.size(), 2);
    // A tolerance of 0.0001 degrees, about 11 metres of latitude, allows for rounding in the
    // address: 48.86065 would pass for 48.8606, 48.8608 would not.
    QVERIFY2(qAbs(from.at(0).toDouble() - device.x()) < 1e-4, qPrintable(from.join(u',')));
    QVERIFY2(qAbs(from.at(1).toDouble() - device.y()) < 1e-4, qPrintable(from.join(u',')));
    QCOMPARE(query.queryItemValue("daddr"), branch);
    QCOMPARE(query.queryItemValue("directionsmode"), QString("transit"));
    shootJourneyEnd(m_app->window, "BranchLocator", market);
}

// Egypt's representative in Arabic finds the branches near the device: the search, the results
// with their count and distances, and a branch's detail read in Arabic-Indic digits.
void tst_BranchLocatorDemoJourney::branchScreensInTheMarketsDigits()
{
    chooseDemoMarket(*m_app, "EG", QStringLiteral("RepLoginView"), QStringLiteral("ar"));
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(*m_app, m_touch, false);
    if (QTest::currentTestFailed())
        return;
    // The digit checks take their expectation from this flag. Were it false, they would look for
    // stray Arabic-Indic digits and pass on a screen full of Western ones.
    QVERIFY(MarketDigits::arabicIndic());
    openBranchLocator();
    if (QTest::currentTestFailed())
        return;
    verifyInTheMarketsDigits("search");
    if (QTest::currentTestFailed())
        return;

    QVERIFY(QMetaObject::invokeMethod(part("currentLocationButton"), "clicked"));
    QVERIFY(shows("branchSearchResultView"));
    // Waits for all three rows, so that the comparisons below do not meet a list that is still
    // filling.
    QTRY_COMPARE(shownRowLines(QStringLiteral("nameLabel")).size(), 3);
    // The last distance, 10, has two digits, so it also shows that a number is converted as a
    // whole and keeps its order.
    QCOMPARE(shownRowLines(QStringLiteral("distanceLabel")),
             (QStringList{QString::fromUtf8("١ كم من هنا"), QString::fromUtf8("٢ كم من هنا"),
                          QString::fromUtf8("١٠ كم من هنا")}));
    // The middle branch has no province and so no comma; the others are joined by the Arabic
    // comma.
    QCOMPARE(shownRowLines(QStringLiteral("cityLabel")),
             (QStringList{QString::fromUtf8("القاهرة، القاهرة"), QString::fromUtf8("الزمالك"),
                          QString::fromUtf8("المعادي، القاهرة")}));
    verifyInTheMarketsDigits("results");
    if (QTest::currentTestFailed())
        return;

    QQuickItem* row = nullptr;
    QTRY_VERIFY((row = part("branchRow")));
    QVERIFY(QMetaObject::invokeMethod(row, "itemClick", Q_ARG(QVariant, row->property("branch"))));
    QVERIFY(shows("branchDetailView"));
    verifyInTheMarketsDigits("detail");
}

QTEST_MAIN(tst_BranchLocatorDemoJourney)
#include "tst_BranchLocatorDemoJourney.moc"
