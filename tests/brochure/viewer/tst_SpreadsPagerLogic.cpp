/*
 * Drives the logic of the spread strip without any view: the tests feed it sizes, drags, scroll
 * positions and taps, and read back its pages, signals and bubbling events. Most follow one path:
 * build a list, hand it to the pager, call open, let a fake clock run past the relayout scroll,
 * then report a drag followed by scroll positions. That order matters, because positions reported
 * without a drag leave the window of pages as it is. Positions are multiples of the view width, so
 * expected values can be worked out from the item types alone. The static helpers for positions,
 * windows, hits and settling are checked from data tables.
 */
#include "brochure/HeardEvents.h"
#include "brochure/SpreadListFixture.h"
#include "brochure/viewer/ui/comp/brochure/SpreadsPagerLogic.h"
#include "support/FakeTime.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// The view is taller than wide, so open(i, W, H) gives portrait and open(i, H, W) gives landscape.
// In the landscape case one item is H = 700 wide, and positions must be counted in H instead of W.
constexpr double W = 400;
constexpr double H = 700;

using IndexList = QList<int>;

// Turns positions counted in view widths into pixels, for example {0, 1, 3} into {0, 400, 1200}.
// The tables stay readable and still hold if W changes.
QList<double> times(const QList<double>& units)
{
    QList<double> out;
    for (double unit : units)
        out.append(unit * W);
    return out;
}

ProductVO frame(double x, double y, int width, int height)
{
    ProductVO product;
    product.productX = x;
    product.productY = y;
    product.productWidth = width;
    product.productHeight = height;
    return product;
}

// Builds the payload of a tap on a page. The hit point is in pixels of an image of the given width
// and height, so the three belong together. The pageSide value is there to be passed on: the tap
// test looks for it again in the event that shows the product list.
QVariantMap tap(double x, double y, double width, double height)
{
    return {{QStringLiteral("hitPoint"), QPointF(x, y)},
            {QStringLiteral("imageWidth"), width},
            {QStringLiteral("imageHeight"), height},
            {QStringLiteral("pageSide"), QStringLiteral("landscape")},
            {QStringLiteral("mediaClick"), false}};
}
} // namespace

// Qt Test calls the private slots one by one in the order declared here. A slot ending in _data is
// not a test itself: it supplies the rows for the slot of the same name, which then runs once per
// row and reads its columns with QFETCH.
class tst_SpreadsPagerLogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void positionTable_data();
    void positionTable();
    void windowFor_data();
    void windowFor();
    void openingCreatesTheWindowAndScrollsLater_data();
    void openingCreatesTheWindowAndScrollsLater();
    void aDragBeforeTheRelayoutScrollKeepsItsPosition();
    void emptyListShowsNothingAndIgnoresTapsAndJumps();
    void swipingBackFromTheEndReachesTheCover();
    void landscapeForwardFromTheCover();
    void portraitRightPageOfTheSecondToLastSpread();
    void scrollWithoutADragDoesNotPage();
    void hitTest_data();
    void hitTest();
    void tapMarksTheSharedRecordAndAlwaysShowsTheList();
    void progressiveRequestIsMadeOnce();
    void jumpRequestsAtOnceAndCleansUpLater();
    void secondJumpBeforeTheCleanUpKeepsTheLatestWindow();
    void scrollLocks();
    void updateDataReachesThePageOfThatSpread();
    void settleTarget_data();
    void settleTarget();
};

void tst_SpreadsPagerLogic::positionTable_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QList<double>>("positions");
    QTest::addColumn<double>("end");

    // In portrait the cover and the back take one width and an ordinary spread takes two. After
    // the cover at 0 the eight spreads start at 1, 3, 5 and so on up to 15, the back starts at 17,
    // and the strip ends at 18.
    QTest::newRow("portrait brochure") << SpreadsPagerLogic::PORTRAIT << tenSpreadTypes()
                                       << times({0, 1, 3, 5, 7, 9, 11, 13, 15, 17}) << 18 * W;
    // In landscape each item fills the view exactly once, so an item's position is simply its
    // index times the width and ten items end at 10.
    QTest::newRow("landscape brochure") << SpreadsPagerLogic::LANDSCAPE << tenSpreadTypes()
                                        << times({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) << 10 * W;
    // A list that does not end on a back page must give the same landscape table, since the type
    // has no influence on the width in that mode.
    QStringList noBack = tenSpreadTypes();
    noBack.last() = QStringLiteral("spread");
    QTest::newRow("landscape, last an ordinary spread")
        << SpreadsPagerLogic::LANDSCAPE << noBack << times({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})
        << 10 * W;
    // The mini item is one width wide in portrait, like the back: cover 0 to 1, spread 1 to 3,
    // back 3 to 4, mini 4 to 5.
    QTest::newRow("portrait mini view")
        << SpreadsPagerLogic::PORTRAIT << QStringList{"cover", "spread", "back", "mini"}
        << times({0, 1, 3, 4}) << 5 * W;
    QTest::newRow("portrait mini brochure ending on a spread")
        << SpreadsPagerLogic::PORTRAIT << QStringList{"cover", "spread", "spread", "mini"}
        << times({0, 1, 3, 5}) << 6 * W;
    // With no cover in front, the spread itself starts at 0 and takes two widths, so the first
    // item must not be assumed to be one width wide.
    QTest::newRow("portrait one spread and the mini item")
        << SpreadsPagerLogic::PORTRAIT << QStringList{"spread", "mini"} << times({0, 2}) << 3 * W;
}

void tst_SpreadsPagerLogic::positionTable()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, types);
    QFETCH(QList<double>, positions);
    QFETCH(double, end);

    const QList<double> table = SpreadsPagerLogic::positionTable(mode, types, W);
    QCOMPARE(table, positions);
    // The end of the last item is the width of the whole strip. The list comparison above has also
    // checked the length, so last() has an entry to return.
    QCOMPARE(table.last() + SpreadsPagerLogic::spreadWidth(mode, types.last(), W), end);
    // No item overlaps the next one.
    for (int k = 0; k + 1 < types.size(); ++k)
        QVERIFY(table.at(k) + SpreadsPagerLogic::spreadWidth(mode, types.at(k), W) <=
                table.at(k + 1));
}

void tst_SpreadsPagerLogic::windowFor_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    // Both ends of a window are inclusive, so an empty one needs last below first: 0 to -1 spans
    // no item, while 0 to 0 would already span one.
    QTest::newRow("none") << 0 << 0 << 0 << -1;
    QTest::newRow("one") << 0 << 1 << 0 << 0;
    QTest::newRow("two, at the second") << 1 << 2 << 0 << 1;
    QTest::newRow("two, beyond") << 5 << 2 << 0 << 1;
    // At either end the window shifts inwards instead of shrinking. Index 0 of ten gives 0 to 2
    // and index 9 gives 7 to 9, so three pages exist wherever there are three items.
    QTest::newRow("ten, at the cover") << 0 << 10 << 0 << 2;
    QTest::newRow("ten, in the middle") << 5 << 10 << 4 << 6;
    QTest::newRow("ten, at the end") << 9 << 10 << 7 << 9;
    // An index outside the list is clamped before the window is built: 14 gives the same window as
    // 9, and -3 the same as 0.
    QTest::newRow("ten, beyond the end") << 14 << 10 << 7 << 9;
    QTest::newRow("ten, negative") << -3 << 10 << 0 << 2;
}

void tst_SpreadsPagerLogic::windowFor()
{
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(int, first);
    QFETCH(int, last);
    const SpreadsPagerLogic::Window window = SpreadsPagerLogic::windowFor(index, count);
    QCOMPARE(window.first, first);
    QCOMPARE(window.last, last);
}

void tst_SpreadsPagerLogic::openingCreatesTheWindowAndScrollsLater_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("start");
    QTest::addColumn<IndexList>("pages");
    QTest::addColumn<int>("inView");
    QTest::addColumn<double>("scroll");

    // The scroll column is the portrait position of the item in view: one width for the cover plus
    // two for each of the four spreads before item 5 makes 9 widths. For item 9 it is 1 + 2 * 8 =
    // 17.
    QTest::newRow("at 5 of 10") << 10 << 5 << IndexList{4, 5, 6} << 5 << 9 * W;
    QTest::newRow("at 9 of 10") << 10 << 9 << IndexList{7, 8, 9} << 9 << 17 * W;
    QTest::newRow("stored index beyond a shortened brochure")
        << 10 << 12 << IndexList{7, 8, 9} << 9 << 17 * W;
    QTest::newRow("one item") << 1 << 0 << IndexList{0} << 0 << 0.0;
    QTest::newRow("two items at the second") << 2 << 1 << IndexList{0, 1} << 1 << 1 * W;
}

void tst_SpreadsPagerLogic::openingCreatesTheWindowAndScrollsLater()
{
    QFETCH(int, count);
    QFETCH(int, start);
    QFETCH(IndexList, pages);
    QFETCH(int, inView);
    QFETCH(double, scroll);

    FakeTime time;
    QStringList types = tenSpreadTypes().mid(0, count);
    // The list is declared before the pager and is therefore destroyed after it. The pager
    // receives only the bare pointer, so this order has to be kept in the other tests too.
    auto items = spreadList(types);
    SpreadsPagerLogic pager;
    pager.setDataProvider(items.get());
    // Attached before open, so that a scroll sent too early, during the call itself, would be
    // counted as well.
    QSignalSpy scrolls(&pager, &SpreadsPagerLogic::scrollRequested);
    pager.open(start, W, H);

    QCOMPARE(pager.pageIndexes(), pages);
    QCOMPARE(pager.indexInView(), inView);
    // The pages are there as soon as open returns, but the scroll waits. Stopping one millisecond
    // short and then taking the last step pins the delay from both sides.
    time.advance(SpreadsPagerLogic::RELAYOUT_SCROLL_MS - 1);
    QCOMPARE(scrolls.size(), 0);
    time.advance(1);
    QCOMPARE(scrolls.size(), 1);
    QCOMPARE(scrolls.at(0).at(0).toDouble(), scroll);
}

// On a busy machine the finger may go down before the scroll that follows the opening: the
// drag moves the view into the next spread, and that scroll must not yank the strip there.
void tst_SpreadsPagerLogic::aDragBeforeTheRelayoutScrollKeepsItsPosition()
{
    FakeTime time;
    auto items = spreadList(tenSpreadTypes());
    SpreadsPagerLogic pager;
    pager.setDataProvider(items.get());
    QSignalSpy scrolls(&pager, &SpreadsPagerLogic::scrollRequested);
    pager.open(0, W, H);
    pager.dragStarted();
    // A fifth of a width is 80 pixels, still on the cover's own stretch of the strip, yet leaving
    // position 0 is enough to bring item 1 into view.
    pager.scrollChanged(W / 5);
    QCOMPARE(pager.indexInView(), 1);
    time.advance(SpreadsPagerLogic::RELAYOUT_SCROLL_MS);
    QCOMPARE(scrolls.size(), 0);

    // A later relayout scrolls again.
    pager.changeLayout();
    // The scroll goes to the start of the item in view, which is 1 since the drag, and not back to
    // the 80 pixels where the finger left the strip.
    time.advance(SpreadsPagerLogic::RELAYOUT_SCROLL_MS);
    QCOMPARE(scrolls.size(), 1);
    QCOMPARE(scrolls.at(0).at(0).toDouble(), W);
}

void tst_SpreadsPagerLogic::emptyListShowsNothingAndIgnoresTapsAndJumps()
{
    FakeTime time;
    auto items = spreadList({});
    SpreadsPagerLogic pager;
    pager.setDataProvider(items.get());
    QSignalSpy added(&pager, &SpreadsPagerLogic::pageAdded);
    HeardEvents shown(&pager, {BrochureEvents::SHOW_PRODUCT_LIST});
    QSignalSpy scrolls(&pager, &SpreadsPagerLogic::scrollRequested);
    pager.open(3, W, H);
    pager.setSelectedIndex(2);
    pager.dragStarted();
    pager.scrollChanged(W);
    // Called directly here, without an event source. The bubbling route is covered by the test of
    // the shared record.
    pager.spreadTapped(tap(10, 10, W, H));
    // The counts are read only after the clock has run on, because scrolls are sent late and a
    // count taken at once would miss them.
    time.advance(1000);

    QCOMPARE(added.size(), 0);
    QCOMPARE(shown.count(BrochureEvents::SHOW_PRODUCT_LIST), 0);
    QCOMPARE(scrolls.size(), 0);
    QCOMPARE(pager.contentWidth(), 0.0);
}

void tst_SpreadsPagerLogic::swipingBackFromTheEndReachesTheCover()
{
    FakeTime time;
    auto items = spreadList(tenSpreadTypes());
    SpreadsPagerLogic pager;
    pager.setDataProvider(items.get());
    pager.open(9, W, H);
    time.advance(SpreadsPagerLogic::RELAYOUT_SCROLL_MS);
    pager.dragStarted();
    // Steps of W / 4 are exactly 100 pixels, so the doubles carry no rounding error and the loop
    // really ends on 0, the position where the cover comes back into view.
    for (double p = 17 * W; p >= 0; p -= W / 4) {
        pager.scrollChanged(p);
        const IndexList pages = pager.pageIndexes();
        // A failed QCOMPARE returns from the test function, so the lookups of entries 1 and 2
        // below are reached only when there are three pages.
        QCOMPARE(pages.size(), 3);
        QCOMPARE(pages.at(1), pages.at(0) + 1);
        QCOMPARE(pages.at(2), pages.at(0) + 2);
        // The two counters mirror the window at each step of the way: the first is the number of
        // items left out before it, the second the index of its last page. With pages 7, 8 and 9
        // they are 7 and 9.
        QCOMPARE(pager.removedElementsCount(), pages.first());
        QCOMPARE(pager.counter(), pages.last());
    }
    QCOMPARE(pager.pageIndexes(), (IndexList{0, 1, 2}));
    QCOMPARE(pager.removedElementsCount(), 0);
    QCOMPARE(pager.indexInView(), 0);
}

void tst_SpreadsPagerLogic::landscapeForwardFromTheCover()
{
    FakeTime time;
    auto items = spreadList(tenSpreadTypes());
    SpreadsPagerLogic pager;
    pager.setDataProvider(items.get());
    pager.open(0, H, W);
    QCOMPARE(pager.mode(), SpreadsPagerLogic::LANDSCAPE);
    time.advance(SpreadsPagerLogic::RELAYOUT_SCROLL_MS);
    pager.dragStarted();

    // One pixel off the cover makes item 1 the item in view. The window does not move, because 0
    // to 2 is the window of item 0 as well as of item 1.
    pager.scrollChanged(1);
    QCOMPARE(pager.indexInView(), 1);
    QCOMPARE(pager.pageIndexes(), (IndexList{0, 1, 2}));
    // Item 2 starts at 2 * H = 1400. At 1399 the old window must still stand, and at 1400 itself
    // the change happens, so an item's start position belongs to that item.
    pager.scrollChanged(2 * H - 1);
    QCOMPARE(pager.pageIndexes(), (IndexList{0, 1, 2}));
    pager.scrollChanged(2 * H);
    QCOMPARE(pager.pageIndexes(), (IndexList{1, 2, 3}));
    QCOMPARE(pager.indexInView(), 2);
}

void tst_SpreadsPagerLogic::portraitRightPageOfTheSecondToLastSpread()
{
    FakeTime time;
    auto items = spreadList(tenSpreadTypes());
    SpreadsPagerLogic pager;
    pager.setDataProvider(items.get());
    pager.open(6, W, H);
    time.advance(SpreadsPagerLogic::RELAYOUT_SCROLL_MS);
    pager.dragStarted();
    // Spread 8 covers 15 to 17 widths, so the loop ends on 16, the start of its right page.
    // Dividing by one view width per item would go wrong here, as a portrait spread holds two
    // stops.
    for (double p = 11 * W; p <= 16 * W; p += W / 2)
        pager.scrollChanged(p);
    QCOMPARE(pager.pageIndexes(), (IndexList{7, 8, 9}));
    QCOMPARE(pager.indexInView(), 8);
    pager.scrollChanged(17 * W);
    QCOMPARE(pager.indexInView(), 9);
}

void tst_SpreadsPagerLogic::scrollWithoutADragDoesNotPage()
{
    FakeTime time;
    auto items = spreadList(tenSpreadTypes());
    SpreadsPagerLogic pager;
    pager.setDataProvider(items.get());
    pager.open(0, W, H);
    // The relayout's own scroll, and any program scroll, move no window.
    pager.scrollChanged(3 * W);
    QCOMPARE(pager.pageIndexes(), (IndexList{0, 1, 2}));
    QCOMPARE(pager.indexInView(), 0);
    // The same position as before now counts: 3 widths is the start of spread 2, whose window is 1
    // to 3.
    pager.dragStarted();
    pager.scrollChanged(3 * W);
    QCOMPARE(pager.pageIndexes(), (IndexList{1, 2, 3}));
    // A relayout ends the drag.
    pager.changeLayout();
    QVERIFY(!pager.hPositionChanged());
    // Five widths would be spread 3 with the window 2 to 4. The pages stay at 1 to 3 because a new
    // dragStarted is needed after each relayout.
    pager.scrollChanged(5 * W);
    QCOMPARE(pager.pageIndexes(), (IndexList{1, 2, 3}));
}

void tst_SpreadsPagerLogic::hitTest_data()
{
    QTest::addColumn<QList<ProductVO>>("products");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("chosen");

    // Frames use another scale than the tapped image: at an image of 850 by 596, a frame of 896 by
    // 449 covers it completely. This is why 850 is the right edge here although the frame's width
    // is 896.
    const QList<ProductVO> whole{frame(0, 0, 896, 449)};
    QTest::newRow("whole image, centre") << whole << QPointF(425, 298) << 0;
    // A point exactly on a frame's border does not hit it, which the four edge rows check one side
    // at a time.
    QTest::newRow("whole image, left edge") << whole << QPointF(0, 298) << -1;
    QTest::newRow("whole image, right edge") << whole << QPointF(850, 298) << -1;
    QTest::newRow("whole image, top edge") << whole << QPointF(425, 0) << -1;
    QTest::newRow("whole image, bottom edge") << whole << QPointF(425, 596) << -1;
    const QList<ProductVO> overlapping{frame(0, 0, 448, 449), frame(100, 100, 448, 224),
                                       frame(0, 0, 896, 449)};
    QTest::newRow("overlapping, first wins") << overlapping << QPointF(200, 200) << 0;
    // The first frame's width of 448 comes to 448 * 850 / 896 = 425 pixels, so x = 500 lies beyond
    // it. The second and third both contain the point, and the earlier one in the list is chosen.
    QTest::newRow("overlapping, only later ones") << overlapping << QPointF(500, 150) << 1;
    QTest::newRow("no products") << QList<ProductVO>{} << QPointF(425, 298) << -1;
}

void tst_SpreadsPagerLogic::hitTest()
{
    QFETCH(QList<ProductVO>, products);
    QFETCH(QPointF, at);
    QFETCH(int, chosen);

    // Every product starts marked: the test clears all marks but the chosen one.
    for (ProductVO& product : products)
        product.isSelected = 1;
    QCOMPARE(SpreadsPagerLogic::hitTest(products, at.x(), at.y(), 850, 596), chosen);
    for (int i = 0; i < products.size(); ++i)
        QCOMPARE(products.at(i).isSelected, i == chosen ? 1 : 0);
}

void tst_SpreadsPagerLogic::tapMarksTheSharedRecordAndAlwaysShowsTheList()
{
    FakeTime time;
    auto items = spreadList(tenSpreadTypes());
    // On an image 850 wide the first frame ends at pixel 425, which is where the second one
    // begins. A tap at x = 600 therefore hits only the second, and one at x = 425 hits neither.
    items->recordAt<SpreadVO>(1)->products = {frame(0, 0, 448, 449), frame(425, 0, 448, 449)};
    SpreadsPagerLogic pager;
    pager.setDataProvider(items.get());
    pager.open(1, W, H);
    // The pages' taps bubble through the strip.
    QObject strip;
    // Must be declared after its parent: it is then destroyed first and takes itself off the
    // strip's list of children. In the other order the strip would try to delete an object on the
    // stack.
    QObject page(&strip);
    pager.setEventSource(&strip);
    HeardEvents shown(&strip, {BrochureEvents::SHOW_PRODUCT_LIST});
    QVariantMap tapped = tap(600, 100, 850, 596);
    // Opened at 1, the pager has pages 0, 1 and 2, so entry 1 is the page of the record given the
    // two frames above.
    tapped.insert("itemData", pager.pageData(pager.pages().at(1).id));
    ComponentEvents::raise(&page, BrochureEvents(BrochureEvents::SPREAD_ITEM_TAPPED, tapped));
    QCOMPARE(items->recordAt<SpreadVO>(1)->products.at(1).isSelected, 1);
    // Between the two frames, on both their edges.
    tapped.insert("hitPoint", QPointF(425, 300));
    ComponentEvents::raise(&page, BrochureEvents(BrochureEvents::SPREAD_ITEM_TAPPED, tapped));
    QCOMPARE(items->recordAt<SpreadVO>(1)->products.at(1).isSelected, 0);
    QCOMPARE(items->recordAt<SpreadVO>(1)->products.at(0).isSelected, 0);

    // The second tap hit no product and still raised the event. It also cleared the mark left by
    // the first, so the list is shown with nothing selected.
    QCOMPARE(shown.count(BrochureEvents::SHOW_PRODUCT_LIST), 2);
    const QVariantMap last = shown.last(BrochureEvents::SHOW_PRODUCT_LIST);
    QCOMPARE(last.value(QStringLiteral("pageSide")).toString(), QStringLiteral("landscape"));
    const QVariantList marked =
        last.value(QStringLiteral("itemData")).toMap().value(QStringLiteral("products")).toList();
    QCOMPARE(marked.size(), 2);
    for (const QVariant& product : marked)
        QCOMPARE(product.toMap().value(QStringLiteral("isSelected")).toInt(), 0);
}

void tst_SpreadsPagerLogic::progressiveRequestIsMadeOnce()
{
    FakeTime time;
    auto items = spreadList({"cover", "spread", "spread", "spread", "mini"});
    // With its image already stored, the cover asks for nothing on opening, and the later counts
    // belong to the other items alone.
    items->recordAt<SpreadVO>(0)->mediumImagePathLocal = QStringLiteral("app-storage:/c.jpg");
    SpreadsPagerLogic pager;
    pager.setIsProgressiveDownload(true);
    pager.setDataProvider(items.get());
    HeardEvents requests(&pager, {BrochureEvents::DOWNLOAD_SPREAD_IMAGE});
    pager.open(0, W, H);
    QCOMPARE(requests.count(BrochureEvents::DOWNLOAD_SPREAD_IMAGE), 0);
    time.advance(SpreadsPagerLogic::RELAYOUT_SCROLL_MS);
    pager.dragStarted();
    // The view goes back and forth between cover and spread 1. The first visit sets isDownloading
    // on the shared record, and that mark holds back a repeated request on the later ones.
    for (double p : {0.5 * W, 0.0, 0.5 * W, 0.0, 0.7 * W})
        pager.scrollChanged(p);
    QCOMPARE(requests.count(BrochureEvents::DOWNLOAD_SPREAD_IMAGE), 1);
    QCOMPARE(qvariant_cast<SpreadVO>(
                 requests.data(BrochureEvents::DOWNLOAD_SPREAD_IMAGE, 0).value("spread"))
                 .spreadID,
             QStringLiteral("S1"));
    QCOMPARE(items->recordAt<SpreadVO>(1)->isDownloading, 1);

    // A finished download (failed, nothing stored) is asked for again when back in view.
    items->recordAt<SpreadVO>(1)->isDownloading = 0;
    // One further scroll step is enough for the new request. No return to the cover is needed in
    // between.
    pager.scrollChanged(0.2 * W);
    QCOMPARE(requests.count(BrochureEvents::DOWNLOAD_SPREAD_IMAGE), 2);
    // The mini item has no image to ask for.
    pager.setSelectedIndex(4);
    QCOMPARE(requests.count(BrochureEvents::DOWNLOAD_SPREAD_IMAGE), 2);
}

void tst_SpreadsPagerLogic::jumpRequestsAtOnceAndCleansUpLater()
{
    FakeTime time;
    auto items = spreadList(tenSpreadTypes());
    SpreadsPagerLogic pager;
    pager.setIsProgressiveDownload(true);
    pager.setDataProvider(items.get());
    pager.open(0, W, H);
    time.advance(SpreadsPagerLogic::RELAYOUT_SCROLL_MS);
    // Created only after the opening, so that the count holds just what the jump raises. The jump
    // creates three pages but asks for one image, that of the item in view.
    HeardEvents requests(&pager, {BrochureEvents::DOWNLOAD_SPREAD_IMAGE});
    QSignalSpy scrolls(&pager, &SpreadsPagerLogic::scrollRequested);

    pager.setSelectedIndex(5);
    QCOMPARE(requests.count(BrochureEvents::DOWNLOAD_SPREAD_IMAGE), 1);
    QCOMPARE(pager.indexInView(), 5);
    // The old window stays beside the new one until the clean-up, and the items in between are not
    // created: there is no page 3. Code walking the pages must not take their indexes to be
    // consecutive during a jump.
    QCOMPARE(pager.pageIndexes(), (IndexList{0, 1, 2, 4, 5, 6}));
    time.advance(SpreadsPagerLogic::JUMP_CLEAN_UP_MS - 1);
    QCOMPARE(pager.pages().size(), 6);
    time.advance(1);
    QCOMPARE(pager.pageIndexes(), (IndexList{4, 5, 6}));
    QCOMPARE(scrolls.size(), 1);
    QCOMPARE(scrolls.at(0).at(0).toDouble(), 9 * W);
}

void tst_SpreadsPagerLogic::secondJumpBeforeTheCleanUpKeepsTheLatestWindow()
{
    FakeTime time;
    auto items = spreadList(tenSpreadTypes());
    SpreadsPagerLogic pager;
    pager.setDataProvider(items.get());
    QSignalSpy removed(&pager, &SpreadsPagerLogic::pageRemoved);
    pager.open(0, W, H);
    time.advance(SpreadsPagerLogic::RELAYOUT_SCROLL_MS);

    pager.setSelectedIndex(5);
    // The steps of 200 rely on a clean-up delay above 200 and up to 400 milliseconds. The first
    // jump's clean-up is then still waiting when the second jump comes.
    time.advance(200);
    pager.setSelectedIndex(8);
    // Three windows are alive at once: 0 to 2 from the opening, 4 to 6 from the first jump and 7
    // to 9 from the second.
    QCOMPARE(pager.pages().size(), 9);
    time.advance(200);
    // Each clean-up takes only the pages that its own jump left behind. The first removes 0 to 2
    // and must spare 7 to 9, which came later; the second then removes 4 to 6.
    QCOMPARE(pager.pageIndexes(), (IndexList{4, 5, 6, 7, 8, 9}));
    time.advance(200);
    QCOMPARE(pager.pageIndexes(), (IndexList{7, 8, 9}));
    QCOMPARE(removed.size(), 6);

    // A relayout in the middle of a jump leaves its clean-up nothing to take.
    pager.setSelectedIndex(2);
    pager.changeLayout();
    time.advance(SpreadsPagerLogic::JUMP_CLEAN_UP_MS);
    QCOMPARE(pager.pageIndexes(), (IndexList{1, 2, 3}));
}

void tst_SpreadsPagerLogic::scrollLocks()
{
    FakeTime time;
    auto items = spreadList(tenSpreadTypes());
    SpreadsPagerLogic pager;
    pager.setDataProvider(items.get());
    QObject strip;
    QObject page(&strip);
    pager.setEventSource(&strip);
    pager.open(2, W, H);
    QVERIFY(pager.horizontalScroll());
    ComponentEvents::raise(&page, BrochureEvents(BrochureEvents::DISABLE_SCROLL));
    QVERIFY(!pager.horizontalScroll());
    QVERIFY(!pager.verticalScroll());
    ComponentEvents::raise(&page, BrochureEvents(BrochureEvents::ENABLE_SCROLL));
    QVERIFY(pager.horizontalScroll());
    // Enabling gives back the horizontal direction only; the vertical one stays off throughout.
    QVERIFY(!pager.verticalScroll());
    // A lock does not outlive a change of place: a jump and a relayout each release it, without an
    // enabling event from a page.
    pager.disableScroll();
    pager.setSelectedIndex(6);
    QVERIFY(pager.horizontalScroll());
    pager.disableScroll();
    pager.changeLayout();
    QVERIFY(pager.horizontalScroll());
}

void tst_SpreadsPagerLogic::updateDataReachesThePageOfThatSpread()
{
    FakeTime time;
    auto items = spreadList(tenSpreadTypes());
    SpreadsPagerLogic pager;
    pager.setDataProvider(items.get());
    pager.open(5, W, H);
    QSignalSpy changed(&pager, &SpreadsPagerLogic::pageDataChanged);

    // A copy stands in for the record that a finished download delivers: a separate object for the
    // same place in the list.
    auto arrived = std::make_shared<SpreadVO>(*items->recordAt<SpreadVO>(5));
    arrived->isDownloaded = 1;
    arrived->mediumImagePathLocal = QStringLiteral("app-storage:/images/b/large/5.jpg");
    pager.updateData(arrived);
    QCOMPARE(changed.size(), 1);
    // The signal carries the page's id, not the index of the spread. Opened at 5, the pager has
    // pages 4, 5 and 6, so entry 1 is the one concerned.
    QCOMPARE(changed.at(0).at(0).toInt(), pager.pages().at(1).id);
    QCOMPARE(pager.pageData(pager.pages().at(1).id).value("isDownloaded").toInt(), 1);
    // Compares pointers, not contents: the list must now hold the very object that arrived.
    QCOMPARE(items->recordAt<SpreadVO>(5), arrived);

    // Outside the list, or a spread with no page, changes no page.
    auto beyond = std::make_shared<SpreadVO>();
    // The list has the indexes 0 to 9, so 10 is the first one outside it.
    beyond->sequenceIndex = 10;
    pager.updateData(beyond);
    auto elsewhere = std::make_shared<SpreadVO>(*items->recordAt<SpreadVO>(1));
    pager.updateData(elsewhere);
    QCOMPARE(changed.size(), 1);

    // After the tear-down the same record that was accepted above must no longer reach a page, as
    // a download may finish once the strip is closed.
    pager.tearDown();
    pager.updateData(arrived);
    QCOMPARE(changed.size(), 1);
    QVERIFY(pager.pages().isEmpty());
}

void tst_SpreadsPagerLogic::settleTarget_data()
{
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("target");

    // The direction comes from comparing the position with the start of the drag, and the target
    // is the next boundary that way, however short the movement: 1.1 from 1 goes on to 2, and 2.9
    // from 3 goes back to 2.
    QTest::newRow("forward a little") << 1.1 * W << 1.0 * W << 2 * W;
    QTest::newRow("back a little") << 2.9 * W << 3.0 * W << 2 * W;
    // A position already on a boundary is kept; going forward from 2 to 3 must not run on to 4.
    QTest::newRow("on a boundary") << 3.0 * W << 2.0 * W << 3 * W;
    // The strip is 10 widths long and the view shows one, so the furthest target is 9. Rounding
    // 9.5 up would give 10 and leave the view empty.
    QTest::newRow("not past the content") << 9.5 * W << 9.0 * W << 9 * W;
    QTest::newRow("not before the start") << -0.3 * W << 0.0 << 0.0;
}

void tst_SpreadsPagerLogic::settleTarget()
{
    QFETCH(double, position);
    QFETCH(double, start);
    QFETCH(double, target);
    QCOMPARE(SpreadsPagerLogic::settleTarget(position, start, W, 10 * W), target);
}

// Provides main() for this test program. The include below brings in the code moc generates for
// the class, which is needed because Q_OBJECT is used in a .cpp file, and it must come after the
// class definition.
QTEST_MAIN(tst_SpreadsPagerLogic)
#include "tst_SpreadsPagerLogic.moc"
