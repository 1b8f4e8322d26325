/*
 * Drives SearchPresentationModel through a SearchFixture that keeps products and catalogue items
 * in a native database, and reads the outcome from the returned rows, the model's state, the list
 * model and the events on the recorder. A typical test stores rows, makes a model, searches, and
 * then follows a see-next row with showNext and insertSeeNext. Time moves only when a test
 * advances it, so delays are checked to the millisecond. The ordering flag and the alert are
 * reached through static members, so init and cleanup put them back between tests.
 */
#include "brochure/catalogue/events/SpreadDownloadEvent.h"
#include "brochure/catalogue/model/vo/DownloadProgressVO.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "core/managers/AlertManager.h"
#include "search/events/SearchEvents.h"
#include "search/SearchFixture.h"
#include "shell/events/BrochureModelEvents.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/ViewEvent.h"
#include "shell/events/WishlistEvent.h"
#include "wishlist/model/vo/WishlistItemVO.h"

#include <QSignalSpy>
#include <QTest>

#include <sqlite3.h>

namespace {
using Row = SearchedProductVO::Row;

// "H3/12" a header of campaign 3 with 12 matches, "F3" a footer, "1" a first row, "i" a row.
QString shape(const QList<Row>& rows)
{
    QStringList kinds;
    for (const Row& row : rows) {
        // Headers and footers carry their campaign, and a header its total as well. "H5/2 1 i" is
        // campaign 5 with two matches: the header, the row right after it and one more. A list
        // without headers starts with "i" instead of "1".
        if (row->itemType == SearchedProductVO::ITEM_HEADER)
            kinds << QStringLiteral("H%1/%2").arg(row->campaignNumber).arg(row->totalItems);
        else if (row->itemType == SearchedProductVO::ITEM_FOOTER)
            kinds << QStringLiteral("F%1").arg(row->campaignNumber);
        else if (row->itemType == SearchedProductVO::ITEM_FIRST_ITEM)
            kinds << QStringLiteral("1");
        else
            kinds << QStringLiteral("i");
    }
    return kinds.join(' ');
}

// The campaign of each product row, in list order.
QString campaignsOf(const QList<Row>& rows)
{
    QStringList campaigns;
    for (const Row& row : rows) {
        // Header and see-next rows have includeInResult set, so skipping those leaves the product
        // rows. The same test serves in the other helpers and tests below.
        if (!row->includeInResult)
            campaigns << QString::number(row->campaignNumber);
    }
    return campaigns.join(' ');
}

QString namesOf(const QList<Row>& rows)
{
    QStringList names;
    for (const Row& row : rows) {
        if (row->includeInResult)
            continue;
        // A catalogue row is named by its line number, as its product can be missing until a
        // brochure is stored. A product row is named from its record, and asking for that record
        // may be what first reads it from the database.
        names << (row->isSupportFullRepOrd ? row->lineNr
                                           : row->product.value<ProductVO>().productName);
    }
    // Names contain blanks, so they are joined by a bar; tests split at it again.
    return names.join('|');
}

// An order type that campaign 3 of 2016 takes, for the order of another campaign.
OrderTypeVO orderTypeFor(const QString& type, double campaign, double year)
{
    OrderTypeVO orderType;
    orderType.ordTyp = type;
    orderType.ordTypLbl = type;
    orderType.cmpgnNr = campaign;
    orderType.cmpgnYrNr = year;
    // The key is the year, an underscore and the campaign of the items that may be ordered. It
    // stands apart from cmpgnNr and cmpgnYrNr, which give the campaign the order itself belongs
    // to.
    orderType.itemCampaignList = {"2016_3"};
    return orderType;
}

QList<Row> listOf(const RecordListModel& list)
{
    return list.records<SearchedProductVO>();
}

// nth counts from 0. It goes down only at a footer, because the kind is tested first, so 1 gives
// the second footer. With too few footers the result is -1.
int footerIndex(const QList<Row>& rows, int nth)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i)->itemType == SearchedProductVO::ITEM_FOOTER && nth-- == 0)
            return i;
    }
    return -1;
}

// The tests pass 1 to turn a setting on and 0 to turn it off; the shipping filter stays off unless
// asked for.
FullRepOrderingVO ordering(int segmented, int onShipping = 0)
{
    FullRepOrderingVO block;
    block.enableSegmentedOrd = segmented;
    block.enableOrderListOnShipping = onShipping;
    return block;
}
} // namespace

// The product search on real native database files: the scope of each opening, the counts and
// first pages per campaign with their header and see-next rows, the next pages, the segmented
// lines, the keyword as a LIKE pattern, the failures, the downloads, the hand-over to the bag,
// the order-type question and the tear-down.
class tst_SearchPresentationModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init before and cleanup after every test function and every data row, so no
    // row sees the database, models or events of another.
    void init();
    void cleanup();

    // Qt Test runs a slot once for each row made by the slot of the same name ending in _data, so
    // the two names have to stay in step.
    void pageSizeZeroOrLessRunsNoQuery_data();
    void pageSizeZeroOrLessRunsNoQuery();
    void pagingOfOneCampaign_data();
    void pagingOfOneCampaign();
    void customerOverTwoCampaigns();
    void representativeGetsHeaders();
    void scope_data();
    void scope();
    void directSearchesStartAfresh_data();
    void directSearchesStartAfresh();
    void segmentedLinesAboveTheVariableLimit();
    void keywordIsALikePattern_data();
    void keywordIsALikePattern();
    void patternLongerThanTheConnectionAllows();
    void failingCountGivesAnEmptyList();
    void emptyResultKeepsTheCurrentList();
    void scanCountsEveryStoredCampaign_data();
    void scanCountsEveryStoredCampaign();
    void countsScanAndPagesUseTheCampaignIndex_data();
    void countsScanAndPagesUseTheCampaignIndex();
    void firstPagesAreThePageQueriesRows_data();
    void firstPagesAreThePageQueriesRows();
    void listedProductIsReadWhenFirstAskedFor_data();
    void listedProductIsReadWhenFirstAskedFor();
    void downloadCompletion_data();
    void downloadCompletion();
    void downloadJob();
    void customerOfTheSelectedRow();
    void addFromRow_data();
    void addFromRow();
    void extrasAsTheListReadsThem_data();
    void extrasAsTheListReadsThem();
    void alerts_data();
    void alerts();
    void orderTypeQuestion_data();
    void orderTypeQuestion();
    void orderTypesOfRows();
    void pickerPreparation_data();
    void pickerPreparation();
    void enterStep_data();
    void enterStep();
    void latestTextIsSearched();
    void itemRowsTakeTheirProductsOnceTheBrochuresAreIn_data();
    void itemRowsTakeTheirProductsOnceTheBrochuresAreIn();
    void searchAnalytics_data();
    void searchAnalytics();
    void closingResetsTheOriginFlags();
    void destroyTwice();

private:
    BusRecorder& recorder() { return *f->h->recorder; }
    void beRep(bool rep) { f->h->config->userVO().isRep = rep ? 1 : 0; }
    // Replaces the whole block, so a switch turned on by an earlier call is off again unless it is
    // passed once more.
    void setOrdering(const FullRepOrderingVO& block)
    {
        f->h->config->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(block));
    }
    // Held by pointer so that init can build a fresh fixture and cleanup can drop it while the
    // test object itself lives on.
    std::unique_ptr<SearchFixture> f;
};

void tst_SearchPresentationModel::init()
{
    // Tests that need full ordering set the flag themselves, and do so before they make their
    // model.
    AppConstants::supportFullRepOrd = false;
    f = std::make_unique<SearchFixture>();
    QVERIFY(f->start());
    // Drops what starting the fixture put on the bus, so that a test counts just the events it
    // caused.
    f->h->recorder->clear();
}

void tst_SearchPresentationModel::cleanup()
{
    // An alert left open would make AlertManager::isOpen() true in the next test. It is closed
    // while the fixture still exists.
    AlertManager::closeAlert();
    AppConstants::supportFullRepOrd = false;
    f.reset();
}

void tst_SearchPresentationModel::pageSizeZeroOrLessRunsNoQuery_data()
{
    QTest::addColumn<int>("pageSize");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -3;
}

void tst_SearchPresentationModel::pageSizeZeroOrLessRunsNoQuery()
{
    QFETCH(int, pageSize);
    QVERIFY(f->addProducts(3, "b3", 2));
    SearchPresentationModel* pm = f->newModel();
    // Two products give two rows: a customer gets no header, and two matches need no see-next row.
    // This search leaves the state that the refused one below must not touch.
    QCOMPARE(pm->search("Velvet", "Velvet").size(), 4 - 2);
    const QList<Row> before = pm->resultDataProvider();

    // maxSearchResults is the page size. It takes effect at the next search, although the model
    // was made before the change.
    f->h->config->userVO().maxSearchResults = pageSize;
    QVERIFY(pm->search("Rose", "Rose").isEmpty());
    // Nothing ran: the pattern, the paging and the fetched records are the last search's.
    QCOMPARE(pm->convertedSearchKeywordsLikeQuery(), QStringLiteral("%Velvet%"));
    QCOMPARE(pm->searchLimit, 5);
    QCOMPARE(pm->searchCollection().size(), 2);
    QCOMPARE(pm->resultDataProvider(), before);
}

void tst_SearchPresentationModel::pagingOfOneCampaign_data()
{
    QTest::addColumn<int>("matches");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("nextRows");
    // True when the second page is the campaign's last, so that its see-next row has nothing more
    // to offer.
    QTest::addColumn<bool>("footerGoes");

    QTest::newRow("exactly a page") << 5 << "i i i i i" << 0 << false;
    // A page has 5 rows. With 6 or 10 matches the second page brings the last 1 or 5 rows and the
    // see-next row can go; with 12 it brings 5 and 2 are left, so the see-next row stays.
    QTest::newRow("one more") << 6 << "i i i i i F3" << 1 << true;
    QTest::newRow("two pages") << 10 << "i i i i i F3" << 5 << true;
    QTest::newRow("more than two pages") << 12 << "i i i i i F3" << 5 << false;
}

void tst_SearchPresentationModel::pagingOfOneCampaign()
{
    QFETCH(int, matches);
    QFETCH(int, nextRows);
    QFETCH(bool, footerGoes);
    QVERIFY(f->addProducts(3, "b3", matches));
    // Four products of another name in the same brochure, numbered from 100: if they were counted,
    // the first row of the table would get a see-next row.
    QVERIFY(f->addProducts(3, "b3", 4, "Rose", 100));
    SearchPresentationModel* pm = f->newModel();

    // The returned count includes the see-next row: 5 products and the footer make 6.
    QCOMPARE(pm->showSearch("velvet", "velvet"), matches > 5 ? 6 : 5);
    QTEST(shape(listOf(*pm->rows())), "first");
    // Counts the product rows shown so far, not the matches: 12 matches still give 5 here.
    QCOMPARE(pm->totalSearchCount, qMin(matches, 5));
    const int footer = footerIndex(listOf(*pm->rows()), 0);
    // Exactly one page has no see-next row, so nothing is left to follow.
    if (footer < 0)
        return;

    recorder().clear();
    // Fetches the next page into seeNextCollection and asks the view to keep the footer's position
    // visible. The rows enter the list with insertSeeNext, so the two calls belong together in
    // this order.
    pm->showNext(footer);
    QCOMPARE(pm->seeNextCollection().size(), nextRows);
    QCOMPARE(recorder().events(SearchEvents::ENSURE_VISIBLE).size(), 1);
    QCOMPARE(recorder()
                 .events(SearchEvents::ENSURE_VISIBLE)
                 .first()
                 .dataMap()
                 .value("visibleIndex")
                 .toInt(),
             footer);
    pm->insertSeeNext(footer);
    // The new rows go in above the footer, which therefore is still the last row until its delayed
    // removal.
    QCOMPARE(shape(listOf(*pm->rows())),
             QStringList(5 + nextRows, "i").join(' ') + QStringLiteral(" F3"));
    // The model's own rows and the list model have to hold the same products after the insertion.
    QCOMPARE(namesOf(pm->resultDataProvider()), namesOf(listOf(*pm->rows())));

    // The footer goes 100 ms later, only after the campaign's last page.
    f->h->time->advance(99);
    QVERIFY(recorder().events(SearchEvents::REMOVE_ITEM).isEmpty());
    f->h->time->advance(1);
    const QList<Event> removals = recorder().events(SearchEvents::REMOVE_ITEM);
    QCOMPARE(removals.size(), footerGoes ? 1 : 0);
    if (!footerGoes)
        return;
    // The event carries the row itself, and removeListRow finds the row to take out by it rather
    // than by an index, which may have moved in the 100 ms.
    QVERIFY(pm->removeListRow(removals.first().dataMap().value("item")));
    QCOMPARE(shape(listOf(*pm->rows())), QStringList(5 + nextRows, "i").join(' '));
    // The same row again is no longer in the list, which is answered with false.
    QVERIFY(!pm->removeListRow(removals.first().dataMap().value("item")));
}

void tst_SearchPresentationModel::customerOverTwoCampaigns()
{
    // Campaign 4 is stored before campaign 3, so the order of the list below can't come from the
    // order in the table.
    QVERIFY(f->addProducts(4, "b4", 8));
    QVERIFY(f->addProducts(3, "b3", 12));
    f->holdBrochure("b3", 3);
    f->holdBrochure("b4", 4);
    SearchPresentationModel* pm = f->newModel();

    pm->showSearch("Velvet", "Velvet");
    QCOMPARE(shape(listOf(*pm->rows())), QStringLiteral("i i i i i F3 i i i i i F4"));
    QCOMPARE(campaignsOf(listOf(*pm->rows())), QStringLiteral("3 3 3 3 3 4 4 4 4 4"));

    // The second footer stands at index 11: five rows, F3, five rows, F4.
    const int second = footerIndex(listOf(*pm->rows()), 1);
    pm->showNext(second);
    pm->insertSeeNext(second);
    // Campaign 4 has 8 products, so its second page adds 3. They land in their own campaign's
    // part, and the five rows of campaign 3 stay as they were.
    QCOMPARE(campaignsOf(listOf(*pm->rows())), QStringLiteral("3 3 3 3 3 4 4 4 4 4 4 4 4"));
    QCOMPARE(shape(listOf(*pm->rows())), QStringLiteral("i i i i i F3 i i i i i i i i F4"));
    // The first five names belong to campaign 3 and are skipped; the rest must be campaign 4's in
    // unbroken order, with none repeated or lost at the page break.
    QCOMPARE(namesOf(listOf(*pm->rows())).split('|').mid(5).join('|'),
             QStringLiteral("Velvet 0|Velvet 1|Velvet 2|Velvet 3|Velvet 4|Velvet 5|Velvet 6|"
                            "Velvet 7"));
}

void tst_SearchPresentationModel::representativeGetsHeaders()
{
    beRep(true);
    QVERIFY(f->addProducts(3, "b3", 7));
    QVERIFY(f->addProducts(5, "b5", 2));
    SearchPresentationModel* pm = f->newModel();

    const QList<Row> rows = pm->search("Velvet", "Velvet");
    // Each campaign gets a header with its full number of matches, 7 and 2, even where fewer rows
    // are shown. Campaign 5 fits on a page and so ends without a footer.
    QCOMPARE(shape(rows), QStringLiteral("H3/7 1 i i i i F3 H5/2 1 i"));
    QCOMPARE(pm->campaignTotalDictionary().size(), 2);
    // 5 shown rows of campaign 3 and 2 of campaign 5 make 7, not the 9 matches in the headers.
    QCOMPARE(pm->totalSearchCount, 7);
    // A picker gets no headers.
    f->h->config->isSearchFromQuikOrder = true;
    // The brochure picker searches in the selected brochure, so one has to be set or the result
    // would be empty.
    f->h->model->selectedBrochure = f->holdBrochure("b3", 3);
    QCOMPARE(shape(pm->search("Velvet", "Velvet")), QStringLiteral("i i i i i F3"));
}

void tst_SearchPresentationModel::scope_data()
{
    QTest::addColumn<bool>("fullOrdering");
    QTest::addColumn<bool>("picker");
    // 0 selects brochure b3, a positive number is the selected campaign, and -1 sets neither.
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("campaigns");

    QTest::newRow("brochure picker: the selected brochure") << false << true << 0 << "3 3";
    QTest::newRow("brochure picker without brochure: nothing") << false << true << -1 << "";
    // b3 gives two rows, b3x one and b4 one. The picker row above gives two since b3x, although of
    // the same campaign, is outside the selected brochure.
    QTest::newRow("brochures: every campaign") << false << false << 0 << "3 3 3 4";
    // Campaign 4 has three catalogue lines that match, but the one marked "N" is not listed.
    QTest::newRow("catalogue picker with a campaign") << true << true << 4 << "4 4";
    QTest::newRow("catalogue picker without one") << true << true << 0 << "3 4 4";
    // A campaign is selected here too, but outside the picker it does not narrow the search.
    QTest::newRow("catalogue: every campaign") << true << false << 4 << "3 4 4";
}

void tst_SearchPresentationModel::scope()
{
    QFETCH(bool, fullOrdering);
    QFETCH(bool, picker);
    QFETCH(int, chosen);
    AppConstants::supportFullRepOrd = fullOrdering;
    // Products and catalogue items are both stored for every row of the table. They match in
    // different numbers, 3 3 3 4 against 3 4 4, so a search in the wrong table would show.
    QVERIFY(f->addProducts(3, "b3", 2));
    QVERIFY(f->addProducts(3, "b3x", 1));
    QVERIFY(f->addProducts(4, "b4", 1));
    QVERIFY(f->addItems({SearchFixture::item("100", 3, "Velvet cream"),
                         SearchFixture::item("200", 4, "Velvet soap"),
                         SearchFixture::item("201", 4, "Velvet gel"),
                         SearchFixture::item("202", 4, "Velvet oil", "N")}));
    f->h->config->isSearchFromQuikOrder = picker;
    const auto b3 = f->holdBrochure("b3", 3);
    f->holdBrochure("b3x", 3);
    f->holdBrochure("b4", 4);
    // Also runs for the catalogue picker with 0: there b3 is selected, yet campaign 4 is listed as
    // well, because a catalogue search goes by the campaign number and not by the brochure.
    if (chosen == 0)
        f->h->model->selectedBrochure = b3;
    // -1 becomes 0, which stands for no selected campaign.
    f->h->model->selectedCampaignNumber = qMax(chosen, 0);

    SearchPresentationModel* pm = f->newModel();
    QTEST(campaignsOf(pm->search("velvet", "Velvet")), "campaigns");
}

void tst_SearchPresentationModel::directSearchesStartAfresh_data()
{
    QTest::addColumn<bool>("items");
    QTest::newRow("brochure products") << false;
    QTest::newRow("catalogue items") << true;
}

// The product and item searches asked for directly, one after another on the same model: each
// gives only what its own keyword found.
void tst_SearchPresentationModel::directSearchesStartAfresh()
{
    QFETCH(bool, items);
    QVERIFY(f->addProducts(3, "b3", 3));
    QVERIFY(f->addProducts(4, "b4", 1, "Satin"));
    QVERIFY(f->addItems({SearchFixture::item("100", 3, "Velvet cream"),
                         SearchFixture::item("101", 3, "Velvet soap"),
                         SearchFixture::item("200", 4, "Satin gel")}));
    SearchPresentationModel* pm = f->newModel();
    // -1 with no brochure leaves the search open to all campaigns: "velvet" is found in campaign 3
    // and "satin" in campaign 4 by the same call.
    const auto found = [&](const QString& keyword) {
        return items ? pm->searchItemProducts(-1, keyword, keyword).size()
                     : pm->searchProducts(-1, {}, keyword, keyword).size();
    };
    const qsizetype velvet = items ? 2 : 3;
    QCOMPARE(found("velvet"), velvet);
    // Rows kept from the call before would double the count here, to 6 products or 4 items, and
    // add to the single "satin" row below.
    QCOMPARE(found("velvet"), velvet);
    QCOMPARE(found("satin"), 1);
}

void tst_SearchPresentationModel::segmentedLinesAboveTheVariableLimit()
{
    AppConstants::supportFullRepOrd = true;
    beRep(true);
    setOrdering(ordering(1));
    QList<RepItemVO> items;
    // 1200 lines are more than the 999 variables that a SQLite statement has long been limited to
    // by default, so leaving them out cannot rest on one bound variable per line.
    for (int i = 0; i < 1200; ++i) {
        // Four digits with leading zeros, S0000 to S1199. The seven free lines begin with L, so a
        // single S in the names betrays a segmented line.
        const QString line = QStringLiteral("S%1").arg(i, 4, 10, QLatin1Char('0'));
        items << SearchFixture::item(line, 3, "Velvet seg");
        f->neighbours->segmented << line;
    }
    for (int i = 0; i < 7; ++i)
        items << SearchFixture::item(QStringLiteral("L%1").arg(i), 3, "Velvet free");
    QVERIFY(f->addItems(items));
    SearchPresentationModel* pm = f->newModel();

    const QList<Row> rows = pm->search("Velvet", "Velvet");
    // The header says 7 and not 1207: segmented lines are left out of the count as well as of the
    // page.
    QCOMPARE(shape(rows), QStringLiteral("H3/7 1 i i i i F3"));
    QVERIFY(!namesOf(rows).contains('S'));

    recorder().clear();
    pm->showSearch("Velvet", "Velvet");
    pm->showNext(footerIndex(listOf(*pm->rows()), 0));
    // The first page showed L0 to L4. The left-out lines must not shift the start of the second
    // page, which brings the last two.
    QCOMPARE(namesOf(pm->seeNextCollection()), QStringLiteral("L5|L6"));
    // The second page was the last, so one removal is due after the delay.
    f->h->time->advance(SearchPresentationModel::REMOVE_ITEM_DELAY_MS);
    QCOMPARE(recorder().events(SearchEvents::REMOVE_ITEM).size(), 1);

    // Without the setting the lines are listed.
    setOrdering(ordering(0));
    // The setting is read for each search, so the same model now lists the lines. The first row is
    // the header, and its total tells their number.
    QCOMPARE(pm->search("seg", "seg").first()->totalItems, 1200);
}

void tst_SearchPresentationModel::keywordIsALikePattern_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("found");

    QTest::newRow("apostrophe as text") << "d'Or"
                                        << "Rose d'Or";
    QTest::newRow("letters in either case") << "ROSE D"
                                            << "Rose d'Or";
    // The pattern becomes %0%P%, and "100% Pure" has a 0 with a P somewhere after it.
    QTest::newRow("percent keeps its meaning") << "0%P"
                                               << "100% Pure";
    // The underscore stands for any one character, so it finds "axb" and also the name with a real
    // underscore.
    QTest::newRow("underscore keeps its meaning") << "a_b"
                                                  << "axb|a_b";
    QTest::newRow("quote and semicolon stay text") << "'; DROP TABLE ProductVO_Tbl; --"
                                                   << "";
}

void tst_SearchPresentationModel::keywordIsALikePattern()
{
    QFETCH(QString, keyword);
    QVERIFY(f->addProducts(3, "b3", 1, "Rose d'Or"));
    // The last argument is the first number. It goes into the product's name and id, so each
    // product here gets its own.
    QVERIFY(f->addProducts(3, "b3", 1, "100% Pure", 1));
    QVERIFY(f->addProducts(3, "b3", 1, "axb", 2));
    QVERIFY(f->addProducts(3, "b3", 1, "a_b", 3));
    SearchPresentationModel* pm = f->newModel();

    QStringList found;
    // With no match namesOf gives an empty text, and splitting that would yield one empty name
    // unless empty parts are skipped.
    for (const QString& name : namesOf(pm->search(keyword, keyword)).split('|', Qt::SkipEmptyParts))
        found << name.section(' ', 0, -2);
    // The loop has cut off the last word, which is the number: "Rose d'Or 0" is compared as "Rose
    // d'Or".
    QTEST(found.join('|'), "found");
    // The row with DROP TABLE is the reason for this check: the keyword must have been text and
    // not a statement.
    QVERIFY(f->h->native->isTableExist(QStringLiteral("ProductVO_Tbl")));
}

// The keyword test refuses a pattern as long as the database refuses a LIKE pattern.
void tst_SearchPresentationModel::patternLongerThanTheConnectionAllows()
{
    QVERIFY(f->addProducts(3, "b3", 1, "Rose d'Or"));
    SearchPresentationModel* pm = f->newModel();
    sqlite3* db = f->h->native->sqlc()->handle();
    // sqlite3_limit sets the new limit and returns the one before. "%Rose%" has 6 bytes and just
    // fits; "%Rose d%" has 8 and is refused, though the product's name contains it.
    const int allowed = sqlite3_limit(db, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 6);
    const int withinTheLimit = int(pm->search("Rose", "Rose").size());
    const int aboveTheLimit = int(pm->search("Rose d", "Rose d").size());
    // The limit goes back before any check, because a failing check returns from the function at
    // once.
    sqlite3_limit(db, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, allowed);
    QVERIFY(withinTheLimit > 0);
    QCOMPARE(aboveTheLimit, 0);
}

void tst_SearchPresentationModel::failingCountGivesAnEmptyList()
{
    QVERIFY(f->addProducts(3, "b3", 3));
    SearchPresentationModel* pm = f->newModel();
    // Without its table the statement itself fails. The failure must end as an empty list and a
    // count of 0, not as rows or a crash.
    QVERIFY(f->h->native->sqlc()->execute("DROP TABLE ProductVO_Tbl;"));
    QVERIFY(pm->search("Velvet", "Velvet").isEmpty());
    QCOMPARE(pm->showSearch("Velvet", "Velvet"), 0);
}

void tst_SearchPresentationModel::emptyResultKeepsTheCurrentList()
{
    QVERIFY(f->addProducts(3, "b3", 3));
    SearchPresentationModel* pm = f->newModel();
    const QList<Row> first = pm->search("Velvet", "Velvet");
    QVERIFY(pm->search("nothing", "nothing").isEmpty());
    // Rows are shared pointers, so this compares identity: the list still holds the very rows of
    // the first search. searchCollection, in contrast, belongs to the latest search and is empty.
    QCOMPARE(pm->resultDataProvider(), first);
    QVERIFY(pm->searchCollection().isEmpty());
}

void tst_SearchPresentationModel::scanCountsEveryStoredCampaign_data()
{
    // Each entry is an SQL literal put into the INSERT as it stands, which is why the texts carry
    // their own quotes and NULL can be given.
    QTest::addColumn<QStringList>("campaigns");
    QTest::addColumn<int>("limit");
    // campaign:matches, ascending, as the scan counts them.
    QTest::addColumn<QString>("counts");

    QTest::newRow("whole campaigns mixed in the table")
        << QStringList{"3", "12", "3", "1", "12", "3"} << 2 << "1:1 3:3 12:2";
    // Negatives and fractions are campaigns of their own: 2 and 2.5 are counted apart, and -3
    // comes before 0.
    QTest::newRow("fractions, zero and negatives")
        << QStringList{"2.5", "0", "-3", "2", "2.5", "0.5"} << 1 << "-3:1 0:1 0.5:1 2:1 2.5:2";
    // The numbers lie on both sides of 4096, with a fraction right below it and one far above; the
    // counts must still come out complete and in ascending order.
    QTest::newRow("past the campaigns kept one by one")
        << QStringList{"4095", "4096", "250000", "4095", "4095.5"} << 1
        << "4095:2 4095.5:1 4096:1 250000:1";
    // Read as numbers, '7' falls together with 7, while 'x' and NULL fall together with 0. That
    // makes three rows for 0 and two for 7.
    QTest::newRow("texts and NULL as the scan reads them")
        << QStringList{"'7'", "7", "'x'", "NULL", "0"} << 5 << "0:3 7:2";
}

// The scan's tally counts a campaign whatever its stored number, and lets through the first
// rows of each up to the limit.
void tst_SearchPresentationModel::scanCountsEveryStoredCampaign()
{
    QFETCH(QStringList, campaigns);
    QFETCH(int, limit);
    SqlConnection* db = f->h->native->sqlc();
    for (const QString& campaign : campaigns)
        QVERIFY(db->execute("INSERT INTO ProductVO_Tbl (productID, productName, searchName, "
                            "campaignNumber) VALUES ('1', 'Velvet', 'velvet', " +
                            campaign + ");"));
    SearchQueries queries(f->h->native);
    // Counts the rows handed to the callback for each campaign, to be held against the limit.
    QMap<double, int> visited;
    const auto counts = queries.productFirstPages(
        "%velvet%", limit,
        [&visited](double campaign, const SqlStatement&) { ++visited[campaign]; });
    QVERIFY(counts);
    QStringList shown;
    for (const SearchQueries::CampaignCount& count : *counts) {
        // arg writes a double with up to six significant digits, enough for 4095.5 and 250000.
        shown << QStringLiteral("%1:%2").arg(count.campaignNumber).arg(count.total);
        // Campaign 3 of the first table row has 3 matches and a limit of 2: the total says 3, but
        // the callback is called for 2.
        QCOMPARE(visited.value(count.campaignNumber), std::min(limit, count.total));
    }
    QTEST(shown.join(' '), "counts");
    // No campaign may reach the callback without appearing in the counts.
    QCOMPARE(visited.size(), counts->size());
}

void tst_SearchPresentationModel::countsScanAndPagesUseTheCampaignIndex_data()
{
    QTest::addColumn<bool>("items");
    QTest::newRow("brochure products") << false;
    QTest::newRow("catalogue items") << true;
}

void tst_SearchPresentationModel::countsScanAndPagesUseTheCampaignIndex()
{
    QFETCH(bool, items);
    SearchQueries queries(f->h->native);
    QVERIFY(queries.setExcludedLines({"1", "2"}));
    // EXPLAIN QUERY PLAN does not run the statement; it gives a row for each step of the plan,
    // whose detail texts are joined here. SQLite does not promise their wording, so the checks
    // below are tied to the library in use.
    const auto plan = [this](QString sql) {
        // SQLite takes both @name and :name as parameters, and a plan can be asked for without
        // giving them values.
        sql.replace('@', ':');
        const SqlResult result = f->h->native->sqlc()->query("EXPLAIN QUERY PLAN " + sql);
        QStringList details;
        for (const QVariant& row : result.data)
            details << row.toMap().value("detail").toString();
        return details.join(" / ");
    };
    const QString count =
        plan(items ? queries.itemCountSql(false) : queries.productCountSql(false));
    const QString page = plan(items ? queries.itemPageSql() : queries.productPageSql(false));
    const QString table = items ? "RepItemVO_Tbl" : "ProductVO_Tbl";

    // The table itself is scanned once, neither walked through an index nor sorted.
    QVERIFY2(count.contains("SCAN TABLE " + table) &&
                 !count.contains("SCAN TABLE " + table + " USING") &&
                 !count.contains("TEMP B-TREE"),
             qPrintable(count));
    // The page query must reach its campaign through an index by equality, instead of reading the
    // whole table for each campaign.
    QVERIFY2(page.contains("SEARCH TABLE " + table + " USING INDEX") &&
                 page.contains("(campaignNumber=?)"),
             qPrintable(page));
    // Grouping in the statement would walk the index.
    QString grouped = items ? queries.itemCountSql(false) : queries.productCountSql(false);
    // The grouping is put in front of the closing semicolon. This shows why the count groups
    // outside SQL: the same statement with GROUP BY would be planned over an index.
    grouped.replace(";", " GROUP BY campaignNumber;");
    QVERIFY2(plan(grouped).contains("SCAN TABLE " + table + " USING"), qPrintable(plan(grouped)));
}

void tst_SearchPresentationModel::firstPagesAreThePageQueriesRows_data()
{
    QTest::addColumn<bool>("items");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<QString>("shape");

    // With one row a page each campaign has more to show, so all three get a footer.
    QTest::newRow("products, one a page") << false << 1 << "H3/12 1 F3 H4/3 1 F4 H5/5 1 F5";
    QTest::newRow("products, a page of five")
        << false << 5 << "H3/12 1 i i i i F3 H4/3 1 i i H5/5 1 i i i i";
    // Campaign 5 has exactly five matches and fills the page without a footer; only campaign 3 has
    // more.
    QTest::newRow("products, more than any campaign")
        << false << 20 << "H3/12 1 i i i i i i i i i i i H4/3 1 i i H5/5 1 i i i i";
    // Of campaign 3's 12 lines three are segmented, which leaves 9. Campaign 4 loses one of 3 to
    // "N". Campaign 5 keeps all 5, since "y" counts as well as "Y".
    QTest::newRow("items, one a page") << true << 1 << "H3/9 1 F3 H4/2 1 F4 H5/5 1 F5";
    QTest::newRow("items, a page of five")
        << true << 5 << "H3/9 1 i i i i F3 H4/2 1 i H5/5 1 i i i i";
    QTest::newRow("items, more than any campaign")
        << true << 20 << "H3/9 1 i i i i i i i i H4/2 1 i H5/5 1 i i i i";
}

// The first pages come out of the counting scan: the same rows in the same order as the page
// query of each campaign gives, with the campaigns' rows interleaved in the table, matches and
// other rows mixed, and for catalogue items rows not for sale and segmented lines left out.
void tst_SearchPresentationModel::firstPagesAreThePageQueriesRows()
{
    QFETCH(bool, items);
    QFETCH(int, pageSize);
    AppConstants::supportFullRepOrd = items;
    beRep(true);
    setOrdering(ordering(1));
    f->h->config->userVO().maxSearchResults = pageSize;
    const QMap<double, int> perCampaign{{3, 12}, {4, 3}, {5, 5}};
    QList<RepItemVO> lines;
    for (int round = 0; round < 12; ++round) {
        // Each round adds one row to every campaign that still needs one, so the campaigns
        // alternate in the table. Campaign 4 stops after round 2 and campaign 5 after round 4.
        for (auto it = perCampaign.cbegin(); it != perCampaign.cend(); ++it) {
            if (round >= it.value())
                continue;
            const double campaign = it.key();
            // Product ids count down, so their order is not the table's.
            QVERIFY(f->addProducts(campaign, QStringLiteral("b%1").arg(campaign), 1, "Velvet",
                                   20 - round));
            // The products that don't match are numbered 40 to 51 and the matching ones 20 down to
            // 9, so no two share an id.
            QVERIFY(f->addProducts(campaign, QStringLiteral("b%1").arg(campaign), 1, "Rose",
                                   40 + round));
            const QString line = QStringLiteral("%1-%2").arg(campaign).arg(20 - round);
            // True in rounds 1, 5 and 9, which spreads the three left-out lines over the table
            // instead of bunching them at one end.
            const bool segmented = campaign == 3 && round % 4 == 1;
            if (segmented)
                f->neighbours->segmented << line;
            // Round 0 of campaign 4 is not for sale, and round 1 of campaign 5 has the small
            // letter that still counts.
            lines << SearchFixture::item(line, campaign, "Velvet line",
                                         campaign == 4 && round == 0   ? "N"
                                         : campaign == 5 && round == 1 ? "y"
                                                                       : "Y");
        }
    }
    // A line without a number is never outside the left-out lines.
    lines << SearchFixture::item(QString(), 3, "Velvet line");
    // Indicators near the two that count as for sale.
    for (const char* indicator : {"n", "", "YES", " Y", "yy"})
        lines << SearchFixture::item(QStringLiteral("5-x%1").arg(lines.size()), 5, "Velvet line",
                                     QString::fromLatin1(indicator));
    QVERIFY(f->addItems(lines));
    for (double campaign : perCampaign.keys())
        f->holdBrochure(QStringLiteral("b%1").arg(campaign), campaign);
    SearchPresentationModel* pm = f->newModel();

    const QList<Row> rows = pm->search("Velvet", "Velvet");
    QTEST(shape(rows), "shape");
    for (double campaign : perCampaign.keys()) {
        QList<Row> ofCampaign;
        for (const Row& row : rows) {
            if (!row->includeInResult && row->campaignNumber == campaign)
                ofCampaign << row;
        }
        // Asks for the campaign's first page by its own query, from row 0 with the same pattern
        // and page size, as the measure for what the scan delivered.
        const auto page = items ? pm->queries().itemPage(campaign, "%Velvet%", pageSize, 0)
                                : pm->queries().productPage(campaign, {}, "%Velvet%", pageSize, 0);
        QVERIFY(page);
        QStringList expected;
        QList<ProductVO> products;
        for (const QVariant& row : *page) {
            const QVariantMap values = row.toMap();
            // Takes the same field that namesOf uses for such a row, so that both lists can be
            // compared as text.
            expected << values.value(items ? "lineNr" : "productName").toString();
            products << pm->brochureModel->productObjectToVo(values);
        }
        QCOMPARE(namesOf(ofCampaign), expected.join('|'));
        // A product row carries its whole record, as the page query reads it.
        for (qsizetype i = 0; !items && i < ofCampaign.size(); ++i)
            QVERIFY(ofCampaign.at(i)->product.value<ProductVO>() == products.at(i));
    }
}

void tst_SearchPresentationModel::listedProductIsReadWhenFirstAskedFor_data()
{
    // Names what happens between the search and the reading. The words may be combined; "read"
    // takes the product once before the other steps.
    QTest::addColumn<QString>("change");
    QTest::addColumn<double>("price");
    QTest::addColumn<int>("page");

    QTest::newRow("as stored") << "" << 4.5 << 2;
    QTest::newRow("changed since the search") << "update" << 9.0 << 2;
    // The first reading is kept, so an update after it is not seen. In the row above nothing was
    // read yet, and the new price arrives.
    QTest::newRow("read before it changed") << "read, update" << 4.5 << 2;
    QTest::newRow("its brochure written again") << "rewrite, update" << 9.0 << 2;
    // The price and page are not among the fields the list itself read, so they fall back to 0.
    QTest::newRow("gone since: what the list read") << "delete" << 0.0 << 0;
    QTest::newRow("its model gone: what the list read") << "close" << 0.0 << 0;
}

// A first page's row reads its whole product when first asked for: the product as stored then,
// found again after its brochure was written anew; a product no longer there is what the list
// read of it (id, name, brochure, spread, campaign).
void tst_SearchPresentationModel::listedProductIsReadWhenFirstAskedFor()
{
    QFETCH(QString, change);
    QVERIFY(f->addProducts(3, "b3", 2));
    SearchPresentationModel* pm = f->newModel();
    const QList<Row> rows = pm->search("Velvet", "Velvet");
    QVERIFY(!rows.isEmpty());
    const Row row = rows.first();
    // The product has to look valid before it was ever read, because callers test it before they
    // ask for the record.
    QVERIFY(row->product.isValid() && row->product.canConvert<ProductVO>());
    SqlConnection* db = f->h->native->sqlc();
    if (change.contains("read"))
        QCOMPARE(row->product.value<ProductVO>().price, 4.5);
    if (change.contains("rewrite")) {
        // Other rows first, so the product's row is not the one the search found.
        QVERIFY(db->execute("DELETE FROM ProductVO_Tbl;"));
        // Products of campaign 4 now take the table's first places, so the product can be found
        // again only by what identifies it, not by its old position.
        QVERIFY(f->addProducts(4, "b4", 3));
        QVERIFY(f->addProducts(3, "b3", 2));
    }
    // Ids are the campaign and the number, so 3-0 is the product of the first row.
    if (change.contains("update"))
        QVERIFY(db->execute("UPDATE ProductVO_Tbl SET price = 9 WHERE productID = '3-0';"));
    if (change == "delete")
        QVERIFY(db->execute("DELETE FROM ProductVO_Tbl WHERE brochureID = 'b3';"));
    // The rows are shared and outlive the model, so reading one afterwards must work without it.
    if (change == "close")
        delete pm;

    const ProductVO product = row->product.value<ProductVO>();
    QCOMPARE(product.productID, QStringLiteral("3-0"));
    QCOMPARE(product.productName, QStringLiteral("Velvet 0"));
    QCOMPARE(product.brochureID, QStringLiteral("b3"));
    QCOMPARE(product.spreadID, QStringLiteral("b3-s1"));
    QCOMPARE(product.campaignNumber, 3.0);
    QTEST(product.price, "price");
    // 2 for a stored product. Together with the price it tells whether the record came from the
    // table or from the few fields the list had.
    QTEST(product.pageNumber, "page");
    // Copies of the row share what was read.
    QCOMPARE(SearchedProductVO(*row).product.value<ProductVO>(), product);
}

void tst_SearchPresentationModel::downloadCompletion_data()
{
    QTest::addColumn<bool>("ownRow");
    QTest::addColumn<bool>("large");
    QTest::addColumn<bool>("small");
    // Only the row with the model's own row and both images expects a change; one failed image is
    // enough to leave the row as it was.
    QTest::addColumn<bool>("applied");

    QTest::newRow("own row, both images") << true << true << true << true;
    QTest::newRow("large image failed") << true << false << true << false;
    QTest::newRow("small image failed") << true << true << false << false;
    QTest::newRow("another screen's job") << false << true << true << false;
}

void tst_SearchPresentationModel::downloadCompletion()
{
    QFETCH(bool, ownRow);
    QFETCH(bool, large);
    QFETCH(bool, small);
    QFETCH(bool, applied);
    QVERIFY(f->addProducts(3, "b3", 2));
    SearchPresentationModel* pm = f->newModel();
    pm->showSearch("Velvet", "Velvet");
    const Row row = pm->resultDataProvider().at(1);
    const QString before = row->smallImagePathLocal;

    DownloadProgressVO progress;
    progress.isSuccess = large;
    progress.isSmallImageSuccess = small;
    progress.smallImageLocalPath = "app-storage:/images/b3/small/s.jpg";
    progress.imageLocalPath = "app-storage:/images/b3/large/l.jpg";
    progress.spreadIndex = 1;
    // The foreign job carries a copy with equal fields but another pointer. The row must be
    // recognised by identity, or a download of another screen would change this list.
    progress.itemData = ownRow ? QVariant::fromValue(row)
                               : QVariant::fromValue(std::make_shared<SearchedProductVO>(*row));
    recorder().clear();
    f->h->bus->dispatch(SpreadDownloadEvent(SpreadDownloadEvent::DOWNLOAD_COMPLETE, progress));

    // The small path must stay as it was even when that image did arrive but the large one did
    // not.
    QCOMPARE(row->smallImagePathLocal, applied ? progress.smallImageLocalPath : before);
    const QList<Event> icons = recorder().events(SearchEvents::UPDATE_ITEM_ICON);
    QCOMPARE(icons.size(), applied ? 1 : 0);
    if (applied) {
        QCOMPARE(row->mediumImagePathLocal, progress.imageLocalPath);
        // The icon event names the row's place in the list, so that the view redraws that one row.
        QCOMPARE(icons.first().dataMap().value("itemIndex").toInt(), 1);
    }
}

void tst_SearchPresentationModel::downloadJob()
{
    QVERIFY(f->addProducts(3, "b3", 1));
    f->holdBrochure("b3", 3);
    SearchPresentationModel* pm = f->newModel();
    pm->showSearch("Velvet", "Velvet");

    pm->downloadImage(0);
    QCOMPARE(f->neighbours->jobs.size(), 1);
    // Queueing the job is not enough; the queue has to be started as well, and once.
    QCOMPARE(f->neighbours->starts, 1);
    const SpreadDMVO job = f->neighbours->jobs.first();
    QCOMPARE(job.brochureID, QStringLiteral("b3"));
    QCOMPARE(job.spread.spreadID, QStringLiteral("b3-s1"));
    QCOMPARE(job.imageSize, QStringLiteral("large"));
    QCOMPARE(job.smallImageSize, QStringLiteral("small"));
    QCOMPARE(job.spreadIndex, 0);
    // The job carries the row itself, by which the completion finds its way back to the list.
    QCOMPARE(job.itemData.value<Row>(), pm->resultDataProvider().first());
    // The download also counts as a click, reported with the title of the held brochure.
    const QVariantMap click = f->neighbours->hits.last();
    QCOMPARE(click.value("view").toString(), QStringLiteral("SearchItemRenderer"));
    QCOMPARE(click.value("action").toString(), QStringLiteral("trackClick"));
    QCOMPARE(click.value("linkName").toString(), QStringLiteral("Continue"));
    QCOMPARE(click.value("brochureName").toString(), QStringLiteral("Held b3"));

    // Without a download queue the failure is reported as the model's own.
    SearchPresentationModel* alone = f->newModel();
    alone->downloadManager = nullptr;
    recorder().clear();
    // Goes over the bus this time, so the failure arises inside the event handler. The handler has
    // to report it with its own name and class instead of letting it escape.
    f->h->bus->raise(SearchEvents::DOWNLOAD_IMAGE, QVariantMap{{"spreadIndex", 0}});
    const QList<Event> errors = recorder().events(AppErrorEvent::ON_RESULT_ERROR);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().dataMap().value("functionName").toString(),
             QStringLiteral("onDownloadImage"));
    QCOMPARE(errors.first().dataMap().value("className").toString(),
             QStringLiteral("SearchPresentationModel"));
}

void tst_SearchPresentationModel::customerOfTheSelectedRow()
{
    beRep(true);
    CustomerDetailsVO own;
    own.customerId = "C1";
    f->h->config->userVO().defaultCustomerDetailVo = QVariant::fromValue(own);
    QVERIFY(f->addProducts(3, "b3", 2));
    SearchPresentationModel* pm = f->newModel();
    pm->showSearch("Velvet", "Velvet");
    CustomerDetailsVO customer;
    customer.customerId = "C9";
    customer.firstName = "Ana";
    customer.lastName = "Pop";

    // No selection yet: nothing changes.
    f->neighbours->selected = QVariant::fromValue(customer);
    // The recorder was last cleared in init, so this also shows that the search itself raised no
    // such event.
    pm->updateCustomerDetails();
    QVERIFY(recorder().events(SearchEvents::UPDATE_ITEM).isEmpty());

    // A representative's list starts with the header, so the two products are at 1 and 2.
    pm->selectRow(2);
    QCOMPARE(pm->selectedIndex, 2);
    // The rows start from one shared default customer record: only the chosen row changes.
    const Row neighbour = pm->resultDataProvider().at(1);
    QCOMPARE(neighbour->customerVo().customerId, QStringLiteral("C1"));
    pm->updateCustomerDetails();
    // The new customer must go into a record of the chosen row's own. Writing into the shared one
    // would change the neighbour to C9 too.
    QCOMPARE(neighbour->customerVo().customerId, QStringLiteral("C1"));
    const Row row = pm->resultDataProvider().at(2);
    QCOMPARE(row->customerName, QStringLiteral("Ana Pop"));
    QCOMPARE(row->customerId, QStringLiteral("C9"));
    QCOMPARE(row->customerVo().customerId, QStringLiteral("C9"));
    // The event carries the row itself, not a copy, and its fields are already set when the event
    // is raised.
    QCOMPARE(recorder().events(SearchEvents::UPDATE_ITEM).last().data().value<Row>(), row);
    // The list model reads the same row, so the view's field shows the new name too.
    QCOMPARE(pm->rows()->get(2).value("customerName").toString(), QStringLiteral("Ana Pop"));
}

void tst_SearchPresentationModel::addFromRow_data()
{
    QTest::addColumn<bool>("rep");
    QTest::addColumn<bool>("fullOrdering");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("quantity");
    // The number of order types offered, taken from the front of REG and EXP; the position points
    // into that list, with -1 for no selection.
    QTest::addColumn<int>("offered");
    QTest::addColumn<int>("position");
    // The events raised, in order, then "alert" when an alert shows.
    QTest::addColumn<QString>("raised");
    QTest::addColumn<QString>("lineOrderType");

    QTest::newRow("rep without customer") << true << false << ""
                                          << "1" << 0 << -1 << "invalid_customer alert"
                                          << "";
    QTest::newRow("quantity 0") << true << false << "Ana Pop"
                                << "0" << 0 << -1 << "invalid_quantity alert"
                                << "";
    QTest::newRow("quantity not a number") << false << false << ""
                                           << "x" << 0 << -1 << "invalid_quantity alert"
                                           << "";
    QTest::newRow("customer user needs no customer")
        << false << false << ""
        << "2" << 0 << -1 << "add_item_in_whistlist update_search_item"
        << "";
    // 6 passes although the limit is 5, since the limit counts only under full ordering.
    QTest::newRow("above the limit, other market")
        << true << false << "Ana Pop"
        << "6" << 0 << -1 << "add_item_in_whistlist update_search_item"
        << "";
    QTest::newRow("above the limit, full ordering") << true << true << "Ana Pop"
                                                    << "6" << 2 << 1 << "invalid_quantity alert"
                                                    << "";
    // The shared position is announced before the line is added, so listeners have the new choice
    // when the line arrives.
    QTest::newRow("full ordering, chosen type")
        << true << true << "Ana Pop"
        << "5" << 2 << 1 << "update_order_type_index add_item_in_whistlist update_search_item"
        << "EXP";
    QTest::newRow("full ordering, no selection: the campaign's first")
        << true << true << "Ana Pop"
        << "5" << 2 << -1 << "add_item_in_whistlist update_search_item"
        << "REG";
    // Position 4 lies outside the row's two types. It is neither announced nor used; the line
    // takes the first type, as with no selection.
    QTest::newRow("full ordering, shared position outside the row's list")
        << true << true << "Ana Pop"
        << "5" << 2 << 4 << "add_item_in_whistlist update_search_item"
        << "REG";
    // The alert comes up without an event in front of it, unlike the two refusals for customer and
    // quantity.
    QTest::newRow("full ordering, no order type offered") << true << true << "Ana Pop"
                                                          << "5" << 0 << 0 << "alert"
                                                          << "";
}

void tst_SearchPresentationModel::addFromRow()
{
    QFETCH(bool, rep);
    QFETCH(bool, fullOrdering);
    QFETCH(QString, customer);
    QFETCH(QString, quantity);
    QFETCH(int, offered);
    QFETCH(int, position);
    QFETCH(QString, raised);
    beRep(rep);
    AppConstants::supportFullRepOrd = fullOrdering;
    f->h->neighbours->regLimit = 5;
    OrderTypeVO regular;
    regular.ordTyp = "REG";
    regular.ordTypLbl = "Regular";
    regular.cmpgnNr = 3;
    regular.cmpgnYrNr = 2016;
    regular.itemCampaignList = {"2016_3"};
    // A copy of the regular type, so both share campaign and key and both are offered for a row of
    // campaign 3.
    OrderTypeVO express = regular;
    express.ordTyp = "EXP";
    express.ordTypLbl = "Express";
    f->h->neighbours->orderTypes = QList<OrderTypeVO>{regular, express}.mid(0, offered);
    // Full ordering searches the catalogue items and the other markets the brochure products, so
    // the row comes from a different table in each case.
    if (fullOrdering)
        QVERIFY(f->addItems({SearchFixture::item("100", 3, "Velvet")}));
    else
        QVERIFY(f->addProducts(3, "b3", 1));
    f->holdBrochure("b3", 3);
    SearchPresentationModel* pm = f->newModel();
    pm->showSearch("Velvet", "Velvet");
    // Index 0 is the header in a representative's list and the first product in a customer's.
    const int index = rep ? 1 : 0;
    const Row row = pm->resultDataProvider().at(index);
    row->customerName = customer;
    pm->selectRow(index);

    recorder().clear();
    pm->addFromRow(index, quantity, position);
    QStringList types;
    for (const Event& event : recorder().events()) {
        // Keeps the search events and the order type event, in the order they were raised. The
        // bag's own event is of another class and is checked on its own below.
        if (event.eventClass() == SearchEvents::CLASS ||
            event.is(GlobalEvents::UPDATE_ORDER_TYPE_INDEX))
            types << event.type();
    }
    if (AlertManager::isOpen())
        types << "alert";
    QTEST(types.join(' '), "raised");
    const QList<Event> lines = recorder().events(WishlistEvent::ADD_WISHLIST_ITEM);
    // The bag gets exactly one line when the Add went through and none when it was refused.
    QCOMPARE(lines.size(), raised.contains("add_item") ? 1 : 0);
    if (lines.isEmpty()) {
        // A refused Add must not leave the typed quantity in the row, which keeps its starting
        // value of 1.
        QCOMPARE(row->productQuantity, 1);
        return;
    }
    const WishlistItemVO line = lines.first().data().value<WishlistItemVO>();
    QCOMPARE(line.productQuantity, quantity.toInt());
    QTEST(line.orderType, "lineOrderType");
    // The row above the limit also has position 1 but has returned already, so this holds for the
    // chosen type alone.
    if (position == 1)
        QCOMPARE(recorder().events(GlobalEvents::UPDATE_ORDER_TYPE_INDEX).first().data().toInt(),
                 1);
}

void tst_SearchPresentationModel::extrasAsTheListReadsThem_data()
{
    QTest::addColumn<bool>("items");
    QTest::addColumn<QString>("name");

    QTest::newRow("a product row") << false << "Velvet 0";
    QTest::newRow("a catalogue row") << true << "Velvet line";
}

// The extra fields read whole, as the list and a bag line read them: the shown name from the
// search, the chosen order type's campaign added to it, and a map written back read as written.
void tst_SearchPresentationModel::extrasAsTheListReadsThem()
{
    QFETCH(bool, items);
    QFETCH(QString, name);
    beRep(items);
    AppConstants::supportFullRepOrd = items;
    // The type belongs to campaign 4 of 2017 but takes items of 2016_3, so the order's campaign
    // differs from the row's and shows up in the extras.
    f->h->neighbours->orderTypes = {orderTypeFor("EXP", 4, 2017)};
    QVERIFY(items ? f->addItems({SearchFixture::item("100", 3, "Velvet line")})
                  : f->addProducts(3, "b3", 1));
    f->holdBrochure("b3", 3);
    SearchPresentationModel* pm = f->newModel();
    pm->showSearch("Velvet", "Velvet");
    const int index = items ? 1 : 0;
    const QVariantMap shown{{"productName", name}};
    // Before any Add the extras hold just the shown name, so a bag line made from them carries
    // nothing else.
    QCOMPARE(pm->rows()->get(index).value("extras").toMap(), shown);

    pm->resultDataProvider().at(index)->customerName = "Ana Pop";
    recorder().clear();
    // The catalogue row chooses the single type offered; the product row has no order type, hence
    // -1.
    pm->addFromRow(index, "1", items ? 0 : -1);
    const QList<Event> lines = recorder().events(WishlistEvent::ADD_WISHLIST_ITEM);
    QCOMPARE(lines.size(), 1);
    const WishlistItemVO line = lines.first().data().value<WishlistItemVO>();
    QVariantMap chosen = shown;
    if (items) {
        // Campaign and year are kept as text here although the order type holds them as numbers: 4
        // becomes "4" and 2017 becomes "2017".
        chosen.insert("orderCampaignNumber", "4");
        chosen.insert("orderCampaignYear", "2017");
        QCOMPARE(line.orderCampaignNumber, QStringLiteral("4"));
        QCOMPARE(line.orderCampaignYear, QStringLiteral("2017"));
    }
    // The chosen campaign stays in the row's own extras and not just in the bag line. For the
    // product row nothing was added.
    QCOMPARE(pm->rows()->get(index).value("extras").toMap(), chosen);

    // The written map holds the name's key with no value. Reading must give it back like that and
    // not fill in the name from the search.
    const QVariantMap written{{"note", 7}, {"productName", QVariant()}};
    QVERIFY(pm->rows()->setField(index, "extras", written));
    QCOMPARE(pm->rows()->get(index).value("extras").toMap(), written);
    QVERIFY(!pm->resultDataProvider().at(index)->extras.value("productName").isValid());
}

void tst_SearchPresentationModel::alerts_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("message");
    QTest::newRow("quantity") << "invalid_quantity"
                              << "[Please enter a valid quantity.]";
    QTest::newRow("customer") << "invalid_customer"
                              << "[Please select a customer for the product you are adding.]";
}

void tst_SearchPresentationModel::alerts()
{
    QFETCH(QString, type);
    f->newModel();
    // The event goes to the model over the bus, as the alert has to come from its handler and not
    // from the caller.
    f->h->bus->raise(EventKey{SearchEvents::CLASS, type});
    QVERIFY(AlertManager::isOpen());
    // Blanks or line breaks around the message are left out of the comparison.
    QTEST(AlertManager::alertPopup()->message().trimmed(), "message");
    QCOMPARE(AlertManager::alertPopup()->title(), QStringLiteral("Error"));
}

void tst_SearchPresentationModel::orderTypeQuestion_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("pending");
    // "yes", "cancel", "close" or "" for no alert.
    QTest::addColumn<QString>("press");
    // The selectedIndex of each event on the bus, question and answer together, in the order
    // recorded.
    QTest::addColumn<QString>("answers");

    QTest::newRow("ES: at once") << "ES" << false << ""
                                 << "1 1";
    // The chosen type already has a pending order in its campaign, so nothing is asked even in a
    // market that otherwise would.
    QTest::newRow("pending order: at once") << "UK" << true << ""
                                            << "1 1";
    QTest::newRow("alert, yes") << "UK" << false << "yes"
                                << "1 1";
    // The question carries 1 and the answer 0, so the rows go back to the position before.
    QTest::newRow("alert, cancel moves back") << "UK" << false << "cancel"
                                              << "1 0";
    // Closing by the icon gives no answer at all, and just the question is on the bus.
    QTest::newRow("alert, close icon keeps the choice") << "UK" << false << "close"
                                                        << "1";
}

void tst_SearchPresentationModel::orderTypeQuestion()
{
    QFETCH(QString, market);
    QFETCH(bool, pending);
    QFETCH(QString, press);
    AppConstants::supportFullRepOrd = true;
    beRep(true);
    f->h->config->userVO().marketCode = market;
    OrderTypeVO regular;
    regular.ordTyp = "REG";
    regular.cmpgnNr = 3;
    regular.itemCampaignList = {"2016_3"};
    OrderTypeVO express = regular;
    express.ordTyp = "EXP";
    f->h->neighbours->orderTypes = {regular, express};
    // The key is the order type and its campaign, so it fits the express type chosen below and not
    // the regular one.
    if (pending)
        f->neighbours->pendingOrderTypes = {"EXP_3"};
    QVERIFY(f->addItems({SearchFixture::item("100", 3, "Velvet")}));
    SearchPresentationModel* pm = f->newModel();
    pm->showSearch("Velvet", "Velvet");

    recorder().clear();
    // Position 1, the express type, is chosen in place of position 0.
    pm->checkOrderType(1, 1, 0);
    QCOMPARE(AlertManager::isOpen(), !press.isEmpty());
    if (press == "yes")
        AlertManager::alertPopup()->pressButton();
    else if (press == "cancel")
        AlertManager::alertPopup()->pressAuxButton();
    else if (press == "close")
        AlertManager::alertPopup()->pressCloseButton();
    // Every "check_order_type" on the bus, question and answers, as the rows see them.
    QStringList answers;
    for (const Event& event : recorder().events(ViewEvent::CHECK_ORDER_TYPE))
        answers << event.dataMap().value("selectedIndex").toString();
    // The question is always there; the answer comes before it when given at once.
    QTEST(answers.join(' '), "answers");
}

void tst_SearchPresentationModel::orderTypesOfRows()
{
    AppConstants::supportFullRepOrd = true;
    beRep(true);
    OrderTypeVO first;
    first.ordTyp = "REG";
    // Both types get the id "1" through the copy below, though their names differ. The shipping
    // filter goes by this id.
    first.ordTypId = "1";
    first.cmpgnNr = 3;
    first.cmpgnYrNr = 2016;
    first.itemCampaignList = {"2016_3"};
    OrderTypeVO again = first;
    again.ordTyp = "REG2";
    f->h->neighbours->orderTypes = {first, again};
    QList<RepItemVO> items;
    // Seven items are two more than a page, so there is a see-next row to follow.
    for (int i = 0; i < 7; ++i)
        items << SearchFixture::item(QString::number(100 + i), 3, "Velvet");
    QVERIFY(f->addItems(items));
    SearchPresentationModel* pm = f->newModel();

    pm->showSearch("Velvet", "Velvet");
    QCOMPARE(pm->orderTypesOf(1).size(), 2);
    // The model asks for order types by year and campaign, the same form of key as in
    // itemCampaignList.
    QVERIFY(f->h->neighbours->campaignKeysAsked.contains("2016_3"));
    // With the shipping filter one order type per id; see-next rows follow the same rule.
    setOrdering(ordering(0, 1));
    const int footer = footerIndex(listOf(*pm->rows()), 0);
    pm->showNext(footer);
    pm->insertSeeNext(footer);
    // Starts behind the header and covers the rows of both pages. Rows listed before the setting
    // changed must also give one type now, so the filter goes by the current setting and not by
    // the one at the search.
    for (int i = 1; i < pm->rows()->count(); ++i) {
        if (pm->rows()->recordAt<SearchedProductVO>(i)->includeInResult)
            continue;
        QCOMPARE(pm->orderTypesOf(i).size(), 1);
    }
}

void tst_SearchPresentationModel::pickerPreparation_data()
{
    QTest::addColumn<bool>("fullOrdering");
    QTest::addColumn<bool>("rep");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("brochure");

    QTest::newRow("rep, brochure position") << false << true << 1 << "Held q1";
    QTest::newRow("customer, brochure position") << false << false << 0 << "Held q0";
    // Full ordering alone does not change the meaning of the position: a customer still chooses a
    // brochure.
    QTest::newRow("customer, full ordering market") << true << false << 1 << "Held q1";
    // Here the position means an order type. The second one is of campaign 4, which leads to the
    // brochure held for that campaign.
    QTest::newRow("rep, order type position") << true << true << 1 << "Held q1";
    QTest::newRow("position past the brochures") << false << true << 7 << "";
    // There are just two order types, so position 5 names none and no brochure comes out.
    QTest::newRow("position past the order types") << true << true << 5 << "";
    QTest::newRow("negative position") << false << false << -1 << "";
}

void tst_SearchPresentationModel::pickerPreparation()
{
    QFETCH(bool, fullOrdering);
    QFETCH(bool, rep);
    QFETCH(int, position);
    QFETCH(QString, brochure);
    AppConstants::supportFullRepOrd = fullOrdering;
    beRep(rep);
    f->holdBrochure("q0", 3);
    f->holdBrochure("q1", 4);
    OrderTypeVO first;
    first.cmpgnNr = 3;
    first.cmpgnYrNr = 2016;
    OrderTypeVO second = first;
    second.cmpgnNr = 4;
    f->h->config->setSetting(&AppConfigVO::orderTypeList, {first, second});
    // Both entry forms get the same position, so a row of the table holds whichever of them the
    // model asks for its user.
    f->quickAdd->setQuickAddBrochureIndex(position);
    f->custQuickAdd->setQuickAddBrochureIndex(position);
    f->h->config->isSearchFromQuikOrder = true;
    SearchPresentationModel* pm = f->newModel();

    const QVariantMap viewData = pm->prepareBrochure();
    QTEST(viewData.value("brochureName").toString(), "brochure");
    if (!brochure.isEmpty()) {
        QCOMPARE(viewData.value("campaignYear").toString(), QStringLiteral("2016"));
        QCOMPARE(viewData.value("brochureType").toString(), QStringLiteral("Full"));
    }
    // For a customer the brochure also becomes the selected one. A position outside the list must
    // leave none selected, which is compared as an empty title.
    if (!rep)
        QCOMPARE(f->h->model->selectedBrochure ? f->h->model->selectedBrochure->title : QString(),
                 brochure);
}

void tst_SearchPresentationModel::enterStep_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("typed");
    // The form used for searching. It differs from the typed text where accents are replaced by
    // plain letters.
    QTest::addColumn<QString>("converted");

    QTest::newRow("blanks: no search") << "   " << false << ""
                                       << "";
    QTest::newRow("empty: no search") << "" << false << ""
                                      << "";
    // The trailing blank goes from both texts, but the accent only from the converted one, so the
    // typed form can still be shown to the user.
    QTest::newRow("accent and trailing blank") << QString::fromUtf8("Cr\xc3\xa8me ") << true
                                               << QString::fromUtf8("Cr\xc3\xa8me") << "Creme";
    QTest::newRow("inner blanks made one") << "  rose   gold " << true << "rose gold"
                                           << "rose gold";
}

void tst_SearchPresentationModel::enterStep()
{
    QFETCH(QString, box);
    QFETCH(bool, asked);
    // The products are stored without the accent, as the search looks for the converted keyword.
    QVERIFY(f->addProducts(3, "b3", 2, "Creme"));
    SearchPresentationModel* pm = f->newModel();
    QSignalSpy searched(pm, &SearchPresentationModel::searched);

    QCOMPARE(pm->enterSearch(box, "qrc:/p.png", "qrc:/d.png"), asked);
    const QVariantMap keyword = pm->prepareKeyword(box);
    QTEST(keyword.value("typed").toString(), "typed");
    QTEST(keyword.value("converted").toString(), "converted");
    if (!asked) {
        // Lets the full delay pass, so that a search scheduled by mistake would have run by now.
        f->h->time->advance(SearchPresentationModel::SEARCH_DELAY_MS);
        QVERIFY(searched.isEmpty());
        return;
    }
    // The rows built afterwards carry the pop-over's images.
    QCOMPARE(f->h->model->iconPlaceholder, QStringLiteral("qrc:/p.png"));
    // One millisecond short of the delay nothing may have run, and the next one starts the search.
    f->h->time->advance(SearchPresentationModel::SEARCH_DELAY_MS - 1);
    QVERIFY(searched.isEmpty());
    f->h->time->advance(1);
    QCOMPARE(searched.size(), 1);
    // The signal carries the box's text untouched, with its blanks, so the receiver can tell which
    // entry the result belongs to.
    QCOMPARE(searched.first().at(1).toString(), box);
    QFETCH(QString, converted);
    QCOMPARE(pm->convertedSearchKeywordsLikeQuery(), "%" + converted + "%");
}

void tst_SearchPresentationModel::latestTextIsSearched()
{
    QVERIFY(f->addProducts(3, "b3", 2, "Rose"));
    // Three in campaign 4 against two in campaign 3, so the campaigns in the list tell which of
    // the two texts was searched.
    QVERIFY(f->addProducts(4, "b4", 3, "Amber", 10));
    f->holdBrochure("b3", 3);
    f->holdBrochure("b4", 4);
    SearchPresentationModel* pm = f->newModel();
    QSignalSpy searched(pm, &SearchPresentationModel::searched);

    pm->enterSearch("rose", {}, {});
    // The second text comes before the first one's delay has passed. It takes the place of the
    // first and starts the delay anew, so one search runs in all.
    f->h->time->advance(300);
    pm->enterSearch("amber", {}, {});
    f->h->time->advance(SearchPresentationModel::SEARCH_DELAY_MS);
    QCOMPARE(searched.size(), 1);
    QCOMPARE(searched.first().at(1).toString(), QStringLiteral("amber"));
    QCOMPARE(campaignsOf(listOf(*pm->rows())), QStringLiteral("4 4 4"));

    // A double tap on the search icon runs one search.
    pm->enterSearch("rose", {}, {});
    pm->enterSearch("rose", {}, {});
    // Twice the delay leaves time for a second search, if one was wrongly waiting. The count goes
    // from 1 to 2, one more for two taps.
    f->h->time->advance(SearchPresentationModel::SEARCH_DELAY_MS * 2);
    QCOMPARE(searched.size(), 2);
    QCOMPARE(campaignsOf(listOf(*pm->rows())), QStringLiteral("3 3"));
}

void tst_SearchPresentationModel::itemRowsTakeTheirProductsOnceTheBrochuresAreIn_data()
{
    QTest::addColumn<QString>("loaded");
    // Each of the three events has to bring the products in by itself, so a table row names just
    // one.
    QTest::newRow("a brochure's products stored") << BrochureModelEvents::BROCHURE_DATA_LOADED.type;
    QTest::newRow("a brochure's pages downloading")
        << BrochureModelEvents::BROCHURE_FULL_PROGRESS.type;
    QTest::newRow("the load ended") << BrochureModelEvents::BROCHURE_LOAD_COMPLETE.type;
}

// A catalogue search run while the brochures' products were still being stored: once they are
// in, the item rows whose products are in take them and their pictures in place, no row
// added or lost, and a search entered meanwhile still runs with its own text.
void tst_SearchPresentationModel::itemRowsTakeTheirProductsOnceTheBrochuresAreIn()
{
    AppConstants::supportFullRepOrd = true;
    beRep(true);
    f->holdBrochure("b3", 3);
    // The line numbers equal the product ids that addProducts gives, 3-0 and 3-1. No product is
    // stored for 3-9, so its row must stay as it is.
    QVERIFY(f->addItems({SearchFixture::item("3-0", 3, "Velvet cream"),
                         SearchFixture::item("3-1", 3, "Velvet soap"),
                         SearchFixture::item("3-9", 3, "Velvet oil")}));
    SearchPresentationModel* pm = f->newModel();
    QSignalSpy searched(pm, &SearchPresentationModel::searched);
    pm->enterSearch("velvet", {}, {});
    f->h->time->advance(SearchPresentationModel::SEARCH_DELAY_MS);
    QCOMPARE(searched.size(), 1);
    const QList<Row> shown = listOf(*pm->rows());
    QCOMPARE(shape(shown), QStringLiteral("H3/3 1 i i"));
    // No product is stored yet, so the rows can't have a picture or a product.
    for (const Row& row : shown)
        QVERIFY(row->smallImagePathLocal.isEmpty() && !row->product.isValid());

    QVERIFY(f->addProducts(3, "b3", 2));
    // This search now waits for its delay while the event below comes in. Filling the rows must
    // neither cancel it nor run it early.
    pm->enterSearch("satin", {}, {});
    QFETCH(QString, loaded);
    for (const EventKey& event :
         {BrochureModelEvents::BROCHURE_DATA_LOADED, BrochureModelEvents::BROCHURE_FULL_PROGRESS,
          BrochureModelEvents::BROCHURE_LOAD_COMPLETE}) {
        // The loop picks the full event for the name in the table, as the column holds just the
        // type.
        if (event.type == loaded)
            f->h->bus->raise(event);
    }

    // Compares pointers, so the same rows must still stand in the same order; a rebuilt list with
    // equal content would fail.
    QCOMPARE(listOf(*pm->rows()), shown);
    // Index 0 is the header, which has no product.
    for (int i = 1; i < shown.size(); ++i) {
        const Row& row = shown.at(i);
        const bool stored = row->lineNr != QLatin1String("3-9");
        QCOMPARE(row->smallImagePathLocal,
                 stored ? QStringLiteral("app-storage:/images/b3/small/s1-s.jpg") : QString());
        // The view's hasProduct has to follow the row, so that a product can be opened once it is
        // there and not before.
        QCOMPARE(pm->rowView(i).value("hasProduct").toBool(), stored);
        if (stored)
            QCOMPARE(row->product.value<ProductVO>().productID, row->lineNr);
    }
    f->h->time->advance(SearchPresentationModel::SEARCH_DELAY_MS);
    QCOMPARE(searched.size(), 2);
    // The waiting search ran with its own text and not with "velvet", the text of the rows that
    // were filled.
    QCOMPARE(searched.last().at(1).toString(), QStringLiteral("satin"));
}

void tst_SearchPresentationModel::searchAnalytics_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("success");
    QTest::addColumn<QString>("searchKeyword");
    // The blank behind the word stays in both tracked keywords, since the report takes the box's
    // text and not the cleaned one.
    QTest::newRow("rows") << "Velvet "
                          << "3"
                          << "Velvet ";
    // No rows are reported as the word "Zero" instead of the number, and the search keyword gives
    // way to a fixed text while keyword still has what was typed.
    QTest::newRow("no match") << "zzqx"
                              << "Zero"
                              << "BlankKeyword";
}

void tst_SearchPresentationModel::searchAnalytics()
{
    QFETCH(QString, box);
    QVERIFY(f->addProducts(3, "b3", 3));
    SearchPresentationModel* pm = f->newModel();
    // Goes the way of a real entry: the box's text is cleaned first, and both forms go into the
    // search.
    const QVariantMap keyword = pm->prepareKeyword(box);
    const int count =
        pm->showSearch(keyword.value("converted").toString(), keyword.value("typed").toString());

    // The caller's data are merged into the hit and the returned map. The count given here decides
    // between the two forms of success.
    const QVariantMap data = pm->trackSearch({{"campaignNum", 3}}, box, count);
    const QVariantMap hit = f->neighbours->hits.last();
    QCOMPARE(hit.value("section").toString(), QStringLiteral("Search"));
    QCOMPARE(hit.value("view").toString(), QStringLiteral("SearchResults"));
    QCOMPARE(hit.value("action").toString(), QStringLiteral("pageLoad"));
    QCOMPARE(hit.value("keyword").toString(), box);
    QTEST(hit.value("success").toString(), "success");
    QTEST(hit.value("searchKeyword").toString(), "searchKeyword");
    QCOMPARE(hit.value("viewPageName").toString(),
             QStringLiteral("Launch:GlobalNav:SearchResults"));
    QCOMPARE(hit.value("campaignNum").toInt(), 3);
    QCOMPARE(data.value("keyword").toString(), box);
}

void tst_SearchPresentationModel::closingResetsTheOriginFlags()
{
    SearchPresentationModel* pm = f->newModel();
    f->h->config->isSearchFromMenu = true;
    f->h->config->isSearchFromQuikOrder = true;
    pm->resetSearchFlagsFromMenu();
    // Both flags have to fall, or the next search opened elsewhere would still run with a picker's
    // scope.
    QVERIFY(!f->h->config->isSearchFromMenu && !f->h->config->isSearchFromQuikOrder);

    // The hub's close on REMOVE_SEARCH resets them too.
    f->h->config->isSearchFromQuikOrder = true;
    // The bus way is checked with one flag, set again because the call above has cleared it.
    f->h->bus->raise(GlobalEvents::REMOVE_SEARCH);
    QVERIFY(!f->h->config->isSearchFromQuikOrder);
}

void tst_SearchPresentationModel::destroyTwice()
{
    QVERIFY(f->addProducts(3, "b3", 7));
    SearchPresentationModel* pm = f->newModel();
    pm->showSearch("Velvet", "Velvet");
    // The footer is fetched while the list is still filled, to be sent to the model after its end.
    // It stands at index 5, behind the first page.
    const QVariant footer = pm->rowAt(footerIndex(listOf(*pm->rows()), 0));
    const int live = f->h->context->livePresentationModels();

    pm->destroy();
    QVERIFY(pm->resultDataProvider().isEmpty());
    QCOMPARE(pm->rows()->count(), 0);
    // The first destroy takes the model off the context's count.
    QCOMPARE(f->h->context->livePresentationModels(), live - 1);
    pm->destroy();
    // A second call must not count down again, as the number would then be wrong for the models
    // still in use.
    QCOMPARE(f->h->context->livePresentationModels(), live - 1);
    // Its handlers hear nothing more.
    recorder().clear();
    // To a live model this would bring the next page and an ENSURE_VISIBLE event. After destroy
    // the bus must no longer reach it.
    f->h->bus->raise(SearchEvents::SHOW_NEXT, QVariantMap{{"data", footer}, {"itemIndex", 5}});
    QVERIFY(recorder().events(SearchEvents::ENSURE_VISIBLE).isEmpty());
}

QTEST_MAIN(tst_SearchPresentationModel)
#include "tst_SearchPresentationModel.moc"
