#include "brochure/catalogue/model/BrochureModel.h"
#include "configuration/model/AppConfigModel.h"
#include "controls/utils/MobileDropdownRule.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "search/events/SearchEvents.h"
#include "search/model/presentation/SearchPresentationModel.h"
#include "shell/events/BrochureModelEvents.h"
#include "shell/events/GlobalEvents.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/PopOverView.h"
#include "support/BusRecorder.h"
#include "support/DemoSignIn.h"
#include "support/MarketText.h"
#include "support/MirroredScreens.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"
#include "support/TextsInWindow.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <memory>

namespace {
QQuickItem* named(QObject* root, const char* name)
{
    return root ? root->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
}

QQuickItem* rowAt(QQuickItem* list, int index)
{
    QQuickItem* holder = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, holder),
                              Q_ARG(int, index));
    return holder ? holder->property("item").value<QQuickItem*>() : nullptr;
}

// The launch screen's market picked and Continue tapped, up to the first screen after it.
void chooseMarket(RunningApp& running, const QString& marketCode)
{
    ViewNavigator* navigator = running.navigator();
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("LaunchView"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!running.app->landingSplashScreen() && navigator->activeView(), 20000);
    auto* country = navigator->activeView()->findChild<QQuickItem*>("countryDropdown");
    QVERIFY(country);
    QTRY_VERIFY(country->isVisible());
    const QVariantList markets = country->property("dataProvider").toList();
    int index = -1;
    for (int i = 0; i < markets.size(); ++i) {
        if (markets[i].toMap().value("marketCd").toString() == marketCode)
            index = i;
    }
    QVERIFY(index >= 0);
    country->property("rule").value<MobileDropdownRule*>()->pick(index, markets[index]);
    auto* continueButton = navigator->activeView()->findChild<QQuickItem*>("btnContinue");
    QTRY_VERIFY(continueButton->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!running.window->findChild<QQuickItem*>("launchSplash"), 20000);
    QVERIFY(waitUntilSettled(running.window));
    QTest::mouseClick(running.window, Qt::LeftButton, {}, sceneCentre(continueButton));
    QTRY_VERIFY_WITH_TIMEOUT(navigator->activeViewClass().startsWith("UserType"), 20000);
}

QObject* boxText(PopOverView* search)
{
    auto* box = search->property("searchInputBox").value<QQuickItem*>();
    return box->property("formItem").value<QObject*>()->property("txt").value<QObject*>();
}

// From the first start in market to the representative's order dashboard, her item catalogue
// stored.
void signInWithCatalogue(RunningApp& running, QPointingDevice* touch, const QString& market,
                         bool firstLogin)
{
    signInDemoRepresentativeIn(running, touch, market, firstLogin);
    if (QTest::currentTestFailed())
        return;
    auto* native = running.context->get<NativeLocalDataModel>();
    QTRY_VERIFY_WITH_TIMEOUT(native->isTableExist("RepItemVO_Tbl") &&
                                 native->getItemsByQuery("SELECT * FROM RepItemVO_Tbl;").hasData(),
                             30000);
}

struct OpenedSearch {
    QPointer<PopOverView> view;
    SearchPresentationModel* pm = nullptr;
    QQuickItem* list = nullptr;
};

// The menu's search opened on word, room for 50 results, until its list shows rows and settles.
void openSearchFromMenu(RunningApp& running, const QString& word, OpenedSearch& opened)
{
    running.context->get<AppConfigModel>()->userVO().maxSearchResults = 50;
    running.bus.raise(GlobalEvents::OPEN_SEARCH_FROM_MENU, word);
    opened.view = running.context->get<GlobalViewManager>()->searchPopOver();
    QVERIFY(opened.view);
    opened.pm = opened.view->property("presentationModel").value<SearchPresentationModel*>();
    opened.list = named(opened.view, "resultList");
    QVERIFY(opened.pm && opened.list);
    QTRY_VERIFY_WITH_TIMEOUT(opened.list->isVisible() && opened.pm->rows()->count() > 0, 20000);
    QVERIFY(waitUntilSettled(running.window));
}
} // namespace

// Demonstration mode without a network, in a left-to-right and a right-to-left market: the
// packaged brochures fill the product table, the menu's search opens the pop-over with a text,
// which is searched once after its slide-in; the results show under campaign headers for a
// representative, a row expands, the back key does nothing while it is open, a text without
// match shows the no-result text, and the back button closes it with both origin flags reset.
class tst_SearchViewDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void searchFromTheMenu_data();
    void searchFromTheMenu();
    void menuFieldTypedSearchesItsWord_data();
    void menuFieldTypedSearchesItsWord();
    void representativesRowsReadApart_data();
    void representativesRowsReadApart();
    void catalogueRowsTakeTheirPicturesAsBrochuresDownload();

private:
    QPointingDevice* m_touch = QTest::createTouchDevice();
};

void tst_SearchViewDemoJourney::searchFromTheMenu_data()
{
    QTest::addColumn<QString>("market");
    // A word of the product's name in the market's brochures, as typed, and as found.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("found");
    QTest::newRow("UK") << "UK"
                        << "velvet "
                        << "velvet"
                        << "Velvet";
    QTest::newRow("AE") << "AE"
                        << "مخملي "
                        << "مخملي"
                        << "مخملي";
}

void tst_SearchViewDemoJourney::searchFromTheMenu()
{
    QFETCH(QString, market);
    QFETCH(QString, typed);
    QFETCH(QString, word);
    QFETCH(QString, found);
    TempAppStorage storage;
    PersistenceModel::unload();
    auto running = std::make_unique<RunningApp>();
    QVERIFY(running->window);
    chooseMarket(*running, market);
    if (QTest::currentTestFailed())
        return;

    ViewNavigator* navigator = running->navigator();
    navigator->setFirstView(QStringLiteral("BrochureListView"));
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("BrochureListView"),
                              10000);
    auto* brochures = running->context->get<BrochureModel>();
    auto* native = running->context->get<NativeLocalDataModel>();
    QTRY_VERIFY_WITH_TIMEOUT(brochures->isInitialLoadComplete && !brochures->isCoverDownloading,
                             60000);
    QTRY_VERIFY_WITH_TIMEOUT(native->isTableExist("ProductVO_Tbl") &&
                                 native->getItemsByQuery("SELECT * FROM ProductVO_Tbl;").hasData(),
                             30000);
    QVERIFY(waitUntilSettled(running->window));

    auto* config = running->context->get<AppConfigModel>();
    // A representative, without the opt-in overlay a representative is offered.
    config->setSetting(&AppConfigVO::allowRepOptIn, QStringLiteral("0"));
    config->userVO().isRep = 1;
    config->userVO().maxSearchResults = 2;
    BusRecorder recorder(running->bus);
    auto* views = running->context->get<GlobalViewManager>();
    running->bus.raise(GlobalEvents::OPEN_SEARCH_FROM_MENU, typed);
    QPointer<PopOverView> search = views->searchPopOver();
    QVERIFY(search);
    QCOMPARE(search->viewPageName(), QStringLiteral("Brochures:Search"));
    auto* pm = search->property("presentationModel").value<SearchPresentationModel*>();
    QVERIFY(pm);
    QQuickItem* list = named(search, "resultList");
    QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), 20000);
    QVERIFY(waitUntilSettled(running->window));
    // One search, after the slide-in, of the trimmed text.
    QCOMPARE(boxText(search)->property("text").toString(), typed);
    QCOMPARE(pm->convertedSearchKeywordsLikeQuery(), "%" + word + "%");
    const int rows = pm->rows()->count();
    QVERIFY(rows >= 2);
    QCOMPARE(pm->rows()->get(0).value("itemType").toString(), SearchedProductVO::ITEM_HEADER);
    QCOMPARE(pm->rows()->get(1).value("itemType").toString(), SearchedProductVO::ITEM_FIRST_ITEM);
    QQuickItem* first = rowAt(list, 1);
    QVERIFY(first);
    QVERIFY(named(first, "nameLabel")->property("text").toString().contains(found));
    // The campaign header's white words stand out from its band.
    QQuickItem* header = rowAt(list, 0);
    QVERIFY(header);
    QVERIFY(named(header, "background"));
    const QColor band = named(header, "background")->property("color").value<QColor>();
    const QColor words = named(header, "campaignLabel")->property("color").value<QColor>();
    QVERIFY2(qAbs(band.lightness() - words.lightness()) >= 100,
             qPrintable(band.name() + QStringLiteral(" under ") + words.name()));
    QVERIFY(running->window->grabWindow().save(
        screenshotPath("SearchView_headers_" + market + ".png")));
    {
        const QStringList cut = textsCutOrOutside(search);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
    verifyMirrored(market, "searchView", search);

    // A tap expands the row; the back key does nothing while the pop-over is open.
    QTest::mouseClick(running->window, Qt::LeftButton, {},
                      named(first, "numberLabel")->mapToScene(QPointF(2, 2)).toPoint());
    QTRY_VERIFY(first->property("expanded").toBool());
    QCOMPARE(recorder.count(SearchEvents::UPDATE_SELECTED_INDEX), 1);
    QVERIFY(waitUntilSettled(running->window));
    QVERIFY(running->window->grabWindow().save(
        screenshotPath("SearchView_expanded_" + market + ".png")));
    {
        const QStringList cut = textsCutOrOutside(search);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
    verifyMirrored(market, "searchViewExpanded", search);
    QVERIFY(views->handleBackKey());
    QVERIFY(search && search->isOpen());

    // A text without match.
    boxText(search)->setProperty("text", "zzqx");
    QMetaObject::invokeMethod(search, "enterStep");
    QQuickItem* noResult = named(search, "noResultText");
    QTRY_VERIFY_WITH_TIMEOUT(noResult->isVisible(), 10000);
    QVERIFY(!list->isVisible());
    QVERIFY(waitUntilSettled(running->window));
    QVERIFY(running->window->grabWindow().save(
        screenshotPath("SearchView_noResult_" + market + ".png")));
    {
        const QStringList cut = textsCutOrOutside(search);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    // The back button closes it and resets both origin flags.
    QVERIFY(config->isSearchFromMenu);
    QTest::mouseClick(running->window, Qt::LeftButton, {},
                      sceneCentre(named(search, "backButton")));
    QVERIFY(!config->isSearchFromMenu && !config->isSearchFromQuikOrder);
    QTRY_VERIFY_WITH_TIMEOUT(!search, 10000);

    // A picker closed by the hub leaves no origin flag: the viewer's next search is plain.
    running->bus.raise(GlobalEvents::OPEN_SEARCH_FROM_QUICK_ORDER);
    QPointer<PopOverView> picker = views->searchPopOver();
    QVERIFY(picker);
    QVERIFY(picker->property("presentationModel").value<SearchPresentationModel*>()->isPicker());
    running->bus.raise(GlobalEvents::REMOVE_SEARCH);
    QVERIFY(!config->isSearchFromQuikOrder && !config->isSearchFromMenu);
    running->bus.raise(GlobalEvents::SHOW_SEARCH);
    PopOverView* plain = views->searchPopOver();
    QVERIFY(plain && plain != picker);
    QVERIFY(!plain->property("presentationModel").value<SearchPresentationModel*>()->isPicker());
    QCOMPARE(plain->viewPageName(), QStringLiteral("Brochures:Search Bar"));

    running.reset();
    Settings::clearOverrides();
}

// The word typed in the menu's own search field, with Return, is the word the search screen
// shows and searches; the brochures of one campaign print the same lines, and each of their rows
// says which brochure it comes from.
void tst_SearchViewDemoJourney::menuFieldTypedSearchesItsWord_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("byIcon");
    QTest::newRow("Return") << "UK" << false;
    QTest::newRow("search icon") << "UK" << true;
    QTest::newRow("AE, Return") << "AE" << false;
}

void tst_SearchViewDemoJourney::menuFieldTypedSearchesItsWord()
{
    QFETCH(QString, market);
    QFETCH(bool, byIcon);
    TempAppStorage storage;
    PersistenceModel::unload();
    auto running = std::make_unique<RunningApp>();
    QVERIFY(running->window);
    chooseMarket(*running, market);
    if (QTest::currentTestFailed())
        return;
    ViewNavigator* navigator = running->navigator();
    navigator->setFirstView(QStringLiteral("BrochureListView"));
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("BrochureListView"),
                              10000);
    auto* brochures = running->context->get<BrochureModel>();
    auto* native = running->context->get<NativeLocalDataModel>();
    QTRY_VERIFY_WITH_TIMEOUT(brochures->isInitialLoadComplete && !brochures->isCoverDownloading,
                             60000);
    QTRY_VERIFY_WITH_TIMEOUT(native->isTableExist("ProductVO_Tbl") &&
                                 native->getItemsByQuery("SELECT * FROM ProductVO_Tbl;").hasData(),
                             30000);
    running->context->get<AppConfigModel>()->userVO().maxSearchResults = 50;
    auto* views = running->context->get<GlobalViewManager>();
    running->bus.raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    QTRY_VERIFY(running->app->menuPanel()->property("showSearchBar").toBool());
    QVERIFY(waitUntilSettled(running->window));
    const QQuickItem* menuButton = findItemNamed(navigator->activeView(), "menuButton");
    QVERIFY(menuButton);
    QTest::mouseClick(running->window, Qt::LeftButton, {}, sceneCentre(menuButton));
    QTRY_VERIFY_WITH_TIMEOUT(views->isMenuOpen(), 10000);
    QVERIFY(waitUntilSettled(running->window));
    const QQuickItem* field = findItemNamed(running->app->menuPanel(), "searchField");
    QVERIFY(field);
    auto* input = field->property("txt").value<QQuickItem*>();
    QVERIFY(input);
    QTRY_VERIFY(input->isVisible());
    // A tap on the field gives it the keys, as a finger does.
    QTest::mouseClick(running->window, Qt::LeftButton, {}, sceneCentre(input));
    QTRY_VERIFY(running->window->activeFocusItem() &&
                (running->window->activeFocusItem() == input ||
                 input->isAncestorOf(running->window->activeFocusItem())));
    for (const char key : {'l', 'i', 'p'})
        QTest::keyClick(running->window, key);
    // The menu is built before the market is chosen: right to left, the typed word still
    // stands upright at the field's right end, short of the search icon there.
    if (AppConstants::IS_RTL()) {
        QTRY_COMPARE(input->property("text").toString(), QStringLiteral("lip"));
        QVERIFY(!input->property("font").value<QFont>().italic());
        QRectF end;
        QMetaObject::invokeMethod(input, "positionToRectangle", Q_RETURN_ARG(QRectF, end),
                                  Q_ARG(int, 3));
        const qreal endX = input->mapToScene(end.topLeft()).x();
        const QQuickItem* icon = findItemNamed(running->app->menuPanel(), "searchIcon");
        QVERIFY(icon);
        const qreal iconLeft = icon->mapToScene({0, 0}).x();
        QVERIFY2(endX > input->mapToScene({input->width() / 2, 0}).x() && endX < iconLeft,
                 qPrintable(QStringLiteral("typed end %1, icon from %2").arg(endX).arg(iconLeft)));
    }
    if (byIcon) {
        const QQuickItem* icon = findItemNamed(running->app->menuPanel(), "searchIconTouch");
        QVERIFY(icon && icon->isVisible());
        QTest::mouseClick(running->window, Qt::LeftButton, {}, sceneCentre(icon));
    } else {
        QTest::keyClick(running->window, Qt::Key_Return);
    }

    QPointer<PopOverView> search;
    QTRY_VERIFY_WITH_TIMEOUT((search = views->searchPopOver()) && search->isOpen(), 10000);
    QQuickItem* list = named(search, "resultList");
    // The market's products are named in its own language: an English word finds none there.
    QQuickItem* shown = market == QLatin1String("UK") ? list : named(search, "noResultText");
    QTRY_VERIFY_WITH_TIMEOUT(shown->isVisible(), 20000);
    QVERIFY(waitUntilSettled(running->window));
    auto* box = search->property("searchInputBox").value<QQuickItem*>();
    QCOMPARE(boxText(search)->property("text").toString(), QStringLiteral("lip"));
    QVERIFY(!named(box, "promptLabel")->isVisible());
    QVERIFY(running->window->grabWindow().save(
        screenshotPath(QStringLiteral("SearchView_menuField_%1.png").arg(market))));
    if (market != QLatin1String("UK"))
        return;
    // A tap on the box and a letter go on from the word shown.
    QTest::mouseClick(running->window, Qt::LeftButton, {}, sceneCentre(box));
    QTRY_VERIFY(boxText(search)->property("activeFocus").toBool());
    QTest::keyClick(running->window, 's');
    QTRY_COMPARE(boxText(search)->property("text").toString(), QStringLiteral("lips"));
    QCOMPARE(field->property("txt").value<QQuickItem*>()->property("text").toString(), QString());

    // Rows of one line from several brochures differ in what they show.
    auto* pm = search->property("presentationModel").value<SearchPresentationModel*>();
    QHash<QString, QStringList> shownOf;
    for (int i = 0; i < pm->rows()->count(); ++i) {
        // ListView.Contain: brought into view without selecting it.
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 4));
        QTRY_VERIFY(rowAt(list, i));
        QQuickItem* row = rowAt(list, i);
        QQuickItem* number = named(row, "numberLabel");
        if (!number || !number->isVisible())
            continue;
        QStringList texts;
        for (const char* part : {"nameLabel", "pageLabel", "brochureLabel"}) {
            if (QQuickItem* label = named(row, part); label && label->isVisible())
                texts << label->property("text").toString();
        }
        shownOf[number->property("text").toString()] << texts.join(u'|');
    }
    QVERIFY(shownOf.contains(QStringLiteral("1007")));
    for (auto it = shownOf.cbegin(); it != shownOf.cend(); ++it) {
        const QStringList shown = it.value();
        QVERIFY2(QSet<QString>(shown.cbegin(), shown.cend()).size() == shown.size(),
                 qPrintable(it.key() + u'\n' + shown.join(u'\n')));
    }
    running.reset();
}

void tst_SearchViewDemoJourney::representativesRowsReadApart_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::addColumn<QString>("word");
    QTest::newRow("UK") << "UK" << false << "lip";
    QTest::newRow("UK, cream") << "UK" << false << "cream";
    QTest::newRow("FR") << "FR" << false << "rouge";
    QTest::newRow("AE") << "AE" << true << "شفاه";
}

// The signed-in representative's search lists the item catalogue by campaign: within a
// campaign no two rows read alike, so a line is told from another by what the row says of it,
// not by its number alone. Each campaign's header reads its word and number apart.
void tst_SearchViewDemoJourney::representativesRowsReadApart()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    QFETCH(QString, word);
    TempAppStorage storage;
    PersistenceModel::unload();
    auto running = std::make_unique<RunningApp>();
    QVERIFY(running->window);
    signInWithCatalogue(*running, m_touch, market, firstLogin);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(AppConstants::supportFullRepOrd);
    OpenedSearch found;
    openSearchFromMenu(*running, word, found);
    if (QTest::currentTestFailed())
        return;
    auto& [search, pm, list] = found;

    const QRegularExpression headerReads(
        u'^' +
        QRegularExpression::escape(
            marketText(*running, QStringLiteral("brochure_search_page_hdr_campaign")).trimmed()) +
        QStringLiteral(" [0-9\\x{0660}-\\x{0669}]+$"));
    QString campaign;
    QHash<QString, QStringList> numbersOf;
    int products = 0;
    for (int i = 0; i < pm->rows()->count(); ++i) {
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 4));
        QTRY_VERIFY(rowAt(list, i));
        QQuickItem* row = rowAt(list, i);
        if (QQuickItem* header = named(row, "campaignLabel")) {
            campaign = header->property("text").toString();
            QVERIFY2(headerReads.match(campaign).hasMatch(), qPrintable(campaign));
            continue;
        }
        QQuickItem* number = named(row, "numberLabel");
        if (!number || !number->isVisible())
            continue;
        QStringList shown{campaign};
        for (const char* part : {"nameLabel", "pageLabel", "brochureLabel"}) {
            if (QQuickItem* label = named(row, part); label && label->isVisible())
                shown << label->property("text").toString();
        }
        numbersOf[shown.join(u'|')] << number->property("text").toString();
        ++products;
    }
    QVERIFY(products >= 8);
    QStringList alike;
    for (auto it = numbersOf.cbegin(); it != numbersOf.cend(); ++it) {
        if (it.value().size() > 1)
            alike << it.key() + ": " + it.value().join(u", ");
    }
    QVERIFY2(alike.isEmpty(), qPrintable(alike.join(u'\n')));

    // An opened row's order-type choice and quantity read whole.
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 1), Q_ARG(int, 1));
    QTRY_VERIFY(rowAt(list, 1) && named(rowAt(list, 1), "numberLabel"));
    QQuickItem* opened = rowAt(list, 1);
    QVERIFY(waitUntilSettled(running->window));
    QTest::mouseClick(running->window, Qt::LeftButton, {},
                      named(opened, "numberLabel")->mapToScene(QPointF(2, 2)).toPoint());
    QTRY_VERIFY(opened->property("expanded").toBool());
    QTRY_VERIFY(named(opened, "brochureInput") && named(opened, "brochureInput")->isVisible());
    QVERIFY(waitUntilSettled(running->window));
    const QStringList cut = textsCutOrOutside(opened);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    running.reset();
}

// Right after the representative's sign-in her catalogue is in but no brochure's products are
// (the shelf's list brings covers only): a search opened then lists its rows without pictures.
// Every brochure asked for, as the shelf's download sheet asks for all while the search stays
// open, gives each row whose product the brochures hold its product and picture (its page's, or
// the icon that downloads it, as a search run afterwards shows it); the rows stay as many and the
// text typed stays.
void tst_SearchViewDemoJourney::catalogueRowsTakeTheirPicturesAsBrochuresDownload()
{
    TempAppStorage storage;
    PersistenceModel::unload();
    auto running = std::make_unique<RunningApp>();
    QVERIFY(running->window);
    BusRecorder recorder(running->bus);
    signInWithCatalogue(*running, m_touch, "UK", false);
    if (QTest::currentTestFailed())
        return;
    auto* native = running->context->get<NativeLocalDataModel>();
    auto* brochures = running->context->get<BrochureModel>();
    brochures->loadBrochureList();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.contains(BrochureModelEvents::BROCHURE_LOAD_COMPLETE), 60000);
    QVERIFY2(!native->isTableExist("ProductVO_Tbl"), "products stored before any download");
    OpenedSearch found;
    openSearchFromMenu(*running, QStringLiteral("lip"), found);
    if (QTest::currentTestFailed())
        return;
    auto& [search, pm, list] = found;
    const int rows = pm->rows()->count();

    brochures->requestAllBrochures(0);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.contains(BrochureModelEvents::BROCHURE_FULL_PROGRESS), 30000);
    const SqlResult stored =
        native->getItemsByQuery("SELECT campaignNumber, productID FROM ProductVO_Tbl;");
    QVERIFY(stored.hasData());
    QSet<QString> stocked;
    for (const QVariant& product : stored.data)
        stocked.insert(product.toMap().value("campaignNumber").toString() + u'/' +
                       product.toMap().value("productID").toString());
    const auto bareRows = [&] {
        QStringList bare;
        int pictured = 0;
        for (int i = 0; i < pm->rows()->count(); ++i) {
            const QVariantMap shown = pm->rowView(i);
            const QString line =
                shown.value("campaignNumber").toString() + u'/' + shown.value("number").toString();
            if (!shown.value("isItem").toBool() || !stocked.contains(line))
                continue;
            ++pictured;
            if (!shown.value("hasProduct").toBool())
                bare << line;
        }
        return pictured >= 4 ? bare : QStringList{QStringLiteral("too few rows stocked")};
    };
    QTRY_VERIFY2_WITH_TIMEOUT(bareRows().isEmpty(), qPrintable(bareRows().join(u' ')), 20000);
    QCOMPARE(pm->rows()->count(), rows);
    QVERIFY(search && search->isVisible());
    QCOMPARE(boxText(search)->property("text").toString(), QStringLiteral("lip"));
    // The drawn rows show their pictures: the page's, or the icon that downloads it.
    for (int i = 0; i < rows; ++i) {
        const QVariantMap shown = pm->rowView(i);
        if (!shown.value("hasProduct").toBool())
            continue;
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 4));
        QTRY_VERIFY(rowAt(list, i));
        const QQuickItem* image = named(rowAt(list, i), "productImage");
        QVERIFY(image);
        QTRY_VERIFY(image->isVisible() && !image->property("source").toUrl().isEmpty());
    }
    QVERIFY(waitUntilSettled(running->window));
    QVERIFY(
        running->window->grabWindow().save(screenshotPath("demo_SearchPicturesAfterDownload.png")));
    running.reset();
}

QTEST_MAIN(tst_SearchViewDemoJourney)
#include "tst_SearchViewDemoJourney.moc"
