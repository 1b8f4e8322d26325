/*
 * Drives the carousel, the spreads grid and the legal notice through their invokable functions and
 * simulated input, then checks the items, positions and events that result. The carousel and grid
 * tests show a small scene on a ViewerStage, give a brochure's records their image states, and
 * build the overlay before opening it; the notice takes its text from a context object instead.
 * Reading direction and number format are process-wide, so they are set before the scene loads and
 * put back in cleanup(). Parts are found by object name, and many checks wait, because layout,
 * tile building and slides finish after the call that starts them.
 */
#include "brochure/HeardEvents.h"
#include "brochure/PanelNeighbours.h"
#include "brochure/ViewerStage.h"
#include "core/constants/AppConstants.h"
#include "core/records/Records.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"
#include "shell/events/AppEvent.h"
#include "shell/events/PopOverViewEvent.h"
#include "shell/utils/AnimationSpeed.h"
#include "support/BusRecorder.h"
#include "support/Screenshots.h"
#include "support/TextsInWindow.h"

#include <QQmlProperty>
#include <QScopeGuard>

#include <cmath>

namespace {
// The fixed height of 250 matters to the checks: in a window 640 high the open carousel stands at
// 640 - 250 = 390, and the closed one at 640.
const QByteArray carouselScene =
    "SpreadsCarousel { objectName: \"carousel\"; width: parent.width; height: 250 }";
// An empty item that fills the window; the pop-over is created at run time and hung into it, so it
// gets the window's size to lay itself out in.
const QByteArray gridScene = "Item { objectName: \"holder\"; anchors.fill: parent }";
const QByteArray legalScene = "Item { objectName: \"holder\"; anchors.fill: parent }";

// Calls a QML function by name, with all values passed as QVariant because that is how QML
// functions declare their untyped parameters. A name or argument count that doesn't match leaves
// the answer invalid, so a caller that casts it to an item gets null.
QVariant call(QObject* item, const char* function, const QVariantList& arguments = {})
{
    QVariant answer;
    // Seven slots is the limit here, and the longest call made through this helper uses six. Slots
    // left default-constructed mark the end of the argument list for invokeMethod.
    QGenericArgument a[7];
    // The wrapped arguments point at the values inside the caller's list and don't copy them,
    // which holds because the list outlives the direct call below.
    for (int i = 0; i < arguments.size() && i < 7; ++i)
        a[i] = Q_ARG(QVariant, arguments.at(i));
    QMetaObject::invokeMethod(item, function, Q_RETURN_ARG(QVariant, answer), a[0], a[1], a[2],
                              a[3], a[4], a[5], a[6]);
    return answer;
}

// Small images for every entry that has one on the device.
void withSmallImages(RecordListModel* spreads, const QList<int>& states)
{
    // States go by position: 1 is on the device, 0 has failed, -1 is still awaited. Records past
    // the end of the list count as 1, so {1, 0, -1} on four records gives the fourth an image too,
    // and an empty list gives one to them all.
    for (int i = 0; i < spreads->count(); ++i) {
        auto spread = spreads->recordAt<SpreadVO>(i);
        spread->isSmallDownloaded = i < states.size() ? states.at(i) : 1;
        if (spread->isSmallDownloaded == 1)
            spread->smallImagePathLocal = spread->mediumImagePathLocal;
    }
}
} // namespace

// The carousel, the grid and the legal notice pop-over in a real window on virtual time: their
// cells and tiles in every state, the mini entry's download panel, the slider, the grid's
// build after its own opening, its updates and closing, and the notice as plain text.
class tst_ViewerOverlaysQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void carouselCells_data();
    void carouselCells();
    void miniCarouselEndsWithTheDownloadPanel();
    void miniPanelSizeInTheMarketsDigits_data();
    void miniPanelSizeInTheMarketsDigits();
    void carouselOpensTurnsAndFollowsTheSlider();
    void shortStripStartsAtTheReadingEdge_data();
    void shortStripStartsAtTheReadingEdge();
    void carouselStripDrag_data();
    void carouselStripDrag();
    void gridBuildsAfterItsOpening();
    void gridOfNothing();
    void legalNotice_data();
    void legalNotice();

private:
    QQuickItem* createCarousel(ViewerStage& stage, RecordListModel* spreads, bool full,
                               bool progressive = false, const QString& size = "12 MB");
    QQuickItem* openGrid(ViewerStage& stage, RecordListModel* spreads, int selected);
};

// Qt Test runs this after each test function and each data row, also after a failed check. Without
// it a right to left row would mirror the next scene, and the Arabic decimal point would reach
// later size texts.
void tst_ViewerOverlaysQml::cleanup()
{
    AppConstants::setIS_RTL(false);
    Utils::decPoint.clear();
    MarketDigits::setSizeUnits({}, {}, {});
}

// Returns the carousel built but still closed, below the window's lower edge. The download mode is
// set first so that the cells are built with it. The window's size goes in as height, then width,
// the same order onAppResize takes. The item belongs to the stage's scene, so the caller doesn't
// delete it.
QQuickItem* tst_ViewerOverlaysQml::createCarousel(ViewerStage& stage, RecordListModel* spreads,
                                                  bool full, bool progressive, const QString& size)
{
    QQuickItem* carousel = stage.find("carousel");
    carousel->setProperty("isProgressiveDownload", progressive);
    call(carousel, "createUserInterface",
         {QVariant::fromValue(spreads), full, size, "7", stage.view()->height(),
          stage.view()->width()});
    return carousel;
}

void tst_ViewerOverlaysQml::carouselCells_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<double>("imageWidth");
    QTest::addColumn<bool>("caption");
    QTest::addColumn<bool>("loader");
    QTest::addColumn<bool>("broken");
    // A cover is half a spread, so its image takes 57.5 of the 115 wide cell. Once it has failed,
    // the placeholder takes the full 115, as the next row expects.
    QTest::newRow("cover on the device")
        << "cover" << 1 << false << 57.5 << false << false << false;
    QTest::newRow("cover failed") << "cover" << 0 << false << 115.0 << true << false << true;
    // The same awaited state has two looks: a downloaded brochure shows the loader, while the
    // online view shows the broken picture and no loader. Neither shows the caption, which belongs
    // to a failed image.
    QTest::newRow("awaited, downloaded brochure")
        << "spread" << -1 << false << 115.0 << false << true << false;
    QTest::newRow("awaited, online view")
        << "spread" << -1 << true << 115.0 << false << false << true;
    QTest::newRow("spread on the device")
        << "spread" << 1 << false << 115.0 << false << false << false;
}

void tst_ViewerOverlaysQml::carouselCells()
{
    QFETCH(QString, type);
    QFETCH(int, state);
    QFETCH(bool, progressive);
    QFETCH(double, imageWidth);
    QFETCH(bool, caption);
    QFETCH(bool, loader);
    QFETCH(bool, broken);
    ViewerStage stage;
    QVERIFY(stage.show(carouselScene, {360, 640}));
    auto spreads = ViewerStage::brochure({type, "spread"});
    withSmallImages(spreads.get(), {state, 1});
    QQuickItem* carousel = createCarousel(stage, spreads.get(), true, progressive);
    auto* list = const_cast<QQuickItem*>(findItemNamed(carousel, "spreadsCarouselList"));
    auto* cell = qvariant_cast<QQuickItem*>(call(list, "cellAt", {0}));
    QVERIFY(cell);
    QCOMPARE(findItemNamed(cell, "thumbnail")->width(), imageWidth);
    QCOMPARE(findItemNamed(cell, "notFoundCaption")->isVisible(), caption);
    QCOMPARE(findItemNamed(cell, "cellLoader")->isVisible(), loader);
    QCOMPARE(cell->property("picture").toUrl().toString().contains("broken"), broken);
    // The first cell is selected: its frame shows once its image is there.
    if (state == 1)
        QTRY_VERIFY(findItemNamed(cell, "selectionFrame")->isVisible());
    // Selection alone doesn't bring the frame: this cell is selected too, but its image failed.
    // The awaited rows leave the frame unchecked.
    if (state == 0)
        QVERIFY(!findItemNamed(cell, "selectionFrame")->isVisible());
}

// Four cells for three mini spreads; the last is the download panel, whose tap asks for the
// full brochure and selects nothing.
void tst_ViewerOverlaysQml::miniCarouselEndsWithTheDownloadPanel()
{
    ViewerStage stage;
    QVERIFY(stage.show(carouselScene, {360, 640}));
    auto spreads = ViewerStage::brochure({"cover", "spread", "spread", "mini"});
    // One state for each of the three spreads, so that a loaded, a failed and an awaited cell
    // stand side by side in the screenshot. The mini entry falls past the list and gets 1.
    withSmallImages(spreads.get(), {1, 0, -1});
    QQuickItem* carousel = createCarousel(stage, spreads.get(), false);
    auto* list = const_cast<QQuickItem*>(findItemNamed(carousel, "spreadsCarouselList"));
    HeardEvents heard(stage.root(),
                      {BrochureEvents::PAGE_SELECTED, BrochureEvents::DOWNLOAD_FULL_FROM_MINI});
    QList<QQuickItem*> cells;
    for (int i = 0; i < 4; ++i) {
        cells.append(qvariant_cast<QQuickItem*>(call(list, "cellAt", {i})));
        QVERIFY(cells.last());
    }
    QVERIFY(!call(list, "cellAt", {4}).value<QQuickItem*>());
    // The panel nearly fills the window at 347.5, against 115 for a thumbnail, so the strip is
    // wider than the window and has to be scrolled to reach it.
    QCOMPARE(cells[3]->width(), 360 - 12.5);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(cells[i]->width(), 115.0);
    QVERIFY(findItemNamed(cells[1], "notFoundCaption")->isVisible());
    QVERIFY(findItemNamed(cells[2], "cellLoader")->isVisible());
    // Puts the carousel into the window without the opening slide; until then it stands below the
    // edge, where neither the screenshot nor a click would reach it.
    carousel->setProperty("bottomOffset", 0);
    QVERIFY(waitUntilSettled(stage.view()));
    QVERIFY(stage.grab().save(screenshotPath("viewer-carousel-mini.png")));

    // Scrolls to the strip's end, as the click lands at the icon's place in the window. Scrolling
    // back to 0 further down does the same for the second cell.
    list->setProperty("contentX", list->property("contentWidth").toDouble() - 360);
    stage.click(const_cast<QQuickItem*>(findItemNamed(cells[3], "miniDownloadIcon")));
    QCOMPARE(heard.count(BrochureEvents::DOWNLOAD_FULL_FROM_MINI), 1);
    QCOMPARE(heard.count(BrochureEvents::PAGE_SELECTED), 0);
    list->setProperty("contentX", 0);
    // This cell's image failed, yet its tap still selects the page. The count of 1 afterwards also
    // shows that the panel's tap added no selection of its own.
    stage.click(cells[1]);
    QCOMPARE(heard.count(BrochureEvents::PAGE_SELECTED), 1);
    QCOMPARE(heard.last(BrochureEvents::PAGE_SELECTED).value("selectedIndex").toInt(), 1);
    QCOMPARE(list->property("selectedIndex").toInt(), 1);
}

void tst_ViewerOverlaysQml::miniPanelSizeInTheMarketsDigits_data()
{
    QTest::addColumn<QString>("megabytes");
    QTest::addColumn<QString>("shown");
    // With no unit name given, the text keeps the letters MB from the size it was passed; the
    // digits and the decimal sign change all the same, from 2.42 to ٢٫٤٢.
    QTest::newRow("the unit's letters") << "" << QString("\u0662\u066B\u0664\u0662 MB");
    QTest::newRow("the unit in Arabic")
        << QString::fromUtf8("ميجابايت") << QString::fromUtf8("٢٫٤٢ ميجابايت");
}

// The full brochure's size on the mini panel reads as the market writes its numbers and names
// its unit, whole on the panel's icon.
void tst_ViewerOverlaysQml::miniPanelSizeInTheMarketsDigits()
{
    QFETCH(QString, megabytes);
    // The decimal sign is the one number setting given here, yet the digits are expected in Arabic
    // form as well. Both settings must stand before the carousel is built, since the size text is
    // made from them.
    Utils::decPoint = QString(QChar(0x066B));
    MarketDigits::setSizeUnits({}, megabytes, {});
    ViewerStage stage;
    QVERIFY(stage.show(carouselScene, {360, 640}));
    auto spreads = ViewerStage::brochure({"cover", "spread", "mini"});
    QQuickItem* carousel = createCarousel(stage, spreads.get(), false, false, "2.42 MB");
    auto* list = const_cast<QQuickItem*>(findItemNamed(carousel, "spreadsCarouselList"));
    QQuickItem* panel = qvariant_cast<QQuickItem*>(call(list, "cellAt", {2}));
    QVERIFY(panel);
    const QQuickItem* size = nullptr;
    // Looks the item up again on each try, as it may not exist yet when the cell does. The inner
    // parentheses mark the assignment as intended, and its result is the condition.
    QTRY_VERIFY((size = findItemNamed(panel, "miniSize")));
    QTEST(size->property("text").toString(), "shown");
    const QStringList cut = textsCutOrOutside(panel);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

void tst_ViewerOverlaysQml::carouselOpensTurnsAndFollowsTheSlider()
{
    // The slides at their real speed: the open flag turns true only at the end of one.
    const double speed = AnimationSpeed::factor();
    AnimationSpeed::setFactor(1);
    // A failed check returns from the function at once, so the speed is restored by a guard and
    // not by a last line that might not be reached.
    auto restore = qScopeGuard([speed] { AnimationSpeed::setFactor(speed); });
    ViewerStage stage;
    QVERIFY(stage.show(carouselScene, {360, 640}));
    auto spreads = ViewerStage::brochure(ViewerStage::tenSpreads());
    withSmallImages(spreads.get(), {});
    QQuickItem* carousel = createCarousel(stage, spreads.get(), true);
    auto* list = const_cast<QQuickItem*>(findItemNamed(carousel, "spreadsCarouselList"));
    QObject* slider = const_cast<QQuickItem*>(findItemNamed(carousel, "carouselSlider"));
    // 1375 is ten cells of 115 with nine gaps of 25 between them, which makes one step along the
    // strip 140. Waiting for it ensures that the cells are laid out before their positions are
    // used.
    QTRY_COMPARE(list->property("contentWidth").toDouble(), 1375.0);
    QCOMPARE(carousel->y(), 640.0);

    // Selected and revealed before the slide starts; open once it has ended.
    call(carousel, "open", {7});
    QCOMPARE(list->property("selectedIndex").toInt(), 7);
    // Cell 7 starts at 7 * 140 = 980 and ends at 1095, so with 360 visible the scroll position
    // must lie between 735 and 980 for it to be seen whole.
    const double x = qvariant_cast<QQuickItem*>(call(list, "cellAt", {7}))->x();
    const double scroll = list->property("contentX").toDouble();
    QVERIFY(x >= scroll && x + 115 <= scroll + 360);
    QVERIFY(!carousel->property("isOpen").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(carousel->property("isOpen").toBool(), 5000);
    QCOMPARE(carousel->y(), 640.0 - 250);
    QVERIFY(findItemNamed(carousel, "extrasBar")->isVisible());

    // Two steps of 140, so the slider must read 2 when the strip is moved without it.
    list->setProperty("contentX", 280);
    QCOMPARE(slider->property("value").toDouble(), 2.0);

    // Closed, then turned: it stays below the edge at its landscape height.
    call(carousel, "close");
    // Closing clears the flag at once, while opening sets it at the end of the slide. The end of
    // this slide therefore has to be read from "sliding", and the window is turned after that so
    // that the two movements don't mix.
    QVERIFY(!carousel->property("isOpen").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(!carousel->property("sliding").toBool(), 5000);
    stage.view()->resize(640, 360);
    // Height first, then width: the window is now 640 wide and 360 high. The closed carousel must
    // follow the new lower edge from 640 to 360, or it would stay out of place at the next
    // opening.
    call(carousel, "onAppResize", {360, 640});
    QCOMPARE(carousel->height(), 200.0);
    QTRY_COMPARE(carousel->y(), 360.0);
    QVERIFY(!findItemNamed(carousel, "extrasBar")->isVisible());
    const auto* grid = findItemNamed(carousel, "gridButton");
    QCOMPARE(carousel->height() - (grid->y() + grid->height()), 15.0);
}

void tst_ViewerOverlaysQml::shortStripStartsAtTheReadingEdge_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QStringList>("types");
    // Two cells and their gap take 115 + 25 + 115 = 255 of 360. Right to left, a strip packed to
    // the left would leave the first cell 105 short of the reading edge, which the wider strip
    // could not reveal.
    QTest::newRow("left to right, shorter than the window")
        << false << QStringList{"cover", "spread"};
    QTest::newRow("right to left, shorter than the window")
        << true << QStringList{"cover", "spread"};
    QTest::newRow("right to left, wider than the window") << true << ViewerStage::tenSpreads();
}

// The first thumbnail stands at the edge the market reads from, whether or not the strip fills
// the window; a strip wider than the window shows its first cells there.
void tst_ViewerOverlaysQml::shortStripStartsAtTheReadingEdge()
{
    QFETCH(bool, rtl);
    QFETCH(QStringList, types);
    ViewerStage stage;
    // Set before the scene is shown, as the check below expects the carousel to be mirrored as
    // soon as it has loaded.
    AppConstants::setIS_RTL(rtl);
    QVERIFY(stage.show(carouselScene, {360, 640}));
    QCOMPARE(stage.find("carousel")->property("mirrored").toBool(), rtl);
    auto spreads = ViewerStage::brochure(types);
    withSmallImages(spreads.get(), {});
    QQuickItem* carousel = createCarousel(stage, spreads.get(), true);
    auto* list = const_cast<QQuickItem*>(findItemNamed(carousel, "spreadsCarouselList"));
    QVERIFY(list);
    QTRY_VERIFY(list->property("contentWidth").toDouble() > 0);
    auto* first = qvariant_cast<QQuickItem*>(call(list, "cellAt", {0}));
    QVERIFY(first);
    QVERIFY(waitUntilSettled(stage.view()));
    call(carousel, "open", {0});
    // Waits for the strip's layout, which the row places on its polish.
    const auto readingEdge = [&] {
        const QRectF cell = first->mapRectToItem(list, QRectF(0, 0, first->width(), 1));
        // The distance from the first cell to the edge where reading starts. Right to left in a
        // list 360 wide, a cell from 245 to 360 gives 360 - 360 = 0; left to right it is the
        // cell's left side.
        return rtl ? list->width() - cell.right() : cell.left();
    };
    QTRY_COMPARE(readingEdge(), 0.0);
    QVERIFY(waitUntilSettled(stage.view()));
    // Checked again once the window has settled, so that a position merely passed through on the
    // way doesn't count as a pass.
    QCOMPARE(readingEdge(), 0.0);
}

void tst_ViewerOverlaysQml::carouselStripDrag_data()
{
    QTest::addColumn<bool>("full");
    QTest::newRow("full view: page by page") << true;
    QTest::newRow("mini view: freely") << false;
}

// A drag of less than a page: a full view's strip settles on the next page of its width, a
// mini view's stays where the finger and the flick left it.
void tst_ViewerOverlaysQml::carouselStripDrag()
{
    QFETCH(bool, full);
    ViewerStage stage;
    QVERIFY(stage.show(carouselScene, {360, 640}));
    QStringList types = ViewerStage::tenSpreads();
    // The extra entry becomes the download panel of the mini view; a full view gets the spreads
    // alone.
    if (!full)
        types.append(QStringLiteral("mini"));
    auto spreads = ViewerStage::brochure(types);
    withSmallImages(spreads.get(), {});
    QQuickItem* carousel = createCarousel(stage, spreads.get(), full);
    carousel->setProperty("bottomOffset", 0);
    auto* list = const_cast<QQuickItem*>(findItemNamed(carousel, "spreadsCarouselList"));
    // The strip has to be laid out first. At 1375 wide it can scroll to 1015, so the page at 360
    // is within reach.
    QTRY_VERIFY(list->property("contentWidth").toDouble() > 1000);
    QVERIFY(waitUntilSettled(stage.view()));

    const QPoint from = list->mapToScene({250, list->height() / 2}).toPoint();
    QTest::mousePress(stage.view(), Qt::LeftButton, {}, from);
    // Twelve moves, 16 ms apart, carry the pointer 150 to the left, from 250 to 100. Small timed
    // steps make this a drag with a speed, where a single jump would not resemble a finger.
    for (int i = 1; i <= 12; ++i)
        QTest::mouseMove(stage.view(), from - QPoint(150 * i / 12, 0), 16);
    QTest::mouseRelease(stage.view(), Qt::LeftButton, {}, from - QPoint(150, 0), 16);
    // The position is final once the strip has stopped moving and has also finished settling on
    // its page; read earlier, it could be a value in between.
    QTRY_VERIFY(!list->property("moving").toBool() && !list->property("settling").toBool());

    const double x = list->property("contentX").toDouble();
    if (full) {
        QCOMPARE(x, 360.0);
        return;
    }
    // A multiple of 360 would mean that the mini strip had snapped to a page, and 0 that the drag
    // had not moved it or that it had sprung back.
    QVERIFY2(x > 0 && std::fmod(x, 360.0) != 0, qPrintable(QString::number(x)));
}

// Creates the grid, fills it and asks it to open, but doesn't wait for the opening or for the
// tiles. Returns null, with the component's errors logged, if the QML can't be created; callers
// check for that.
QQuickItem* tst_ViewerOverlaysQml::openGrid(ViewerStage& stage, RecordListModel* spreads,
                                            int selected)
{
    QQmlComponent component(stage.view()->engine(),
                            QUrl("qrc:/qt/qml/Bexa/Brochure/Viewer/ui/comp/brochure/"
                                 "SpreadsGridPopup.qml"));
    // Created in the root's context, so the grid sees the same context names as the scene around
    // it.
    auto* grid = qobject_cast<QQuickItem*>(component.create(qmlContext(stage.root())));
    if (!grid) {
        qWarning() << component.errorString();
        return nullptr;
    }
    // Two parents with different tasks: the visual one places the grid in the window, the QObject
    // one deletes it together with the scene.
    grid->setParentItem(stage.find("holder"));
    grid->setParent(stage.find("holder"));
    QMetaObject::invokeMethod(
        grid, "setData", Q_ARG(QVariant, QVariant::fromValue(spreads)), Q_ARG(QVariant, selected),
        Q_ARG(QVariant, true), Q_ARG(QVariant, "12 MB"), Q_ARG(QVariant, "7"),
        Q_ARG(QVariant, stage.view()->height()), Q_ARG(QVariant, stage.view()->width()));
    QMetaObject::invokeMethod(grid, "open");
    return grid;
}

void tst_ViewerOverlaysQml::gridBuildsAfterItsOpening()
{
    ViewerStage stage;
    QVERIFY(stage.show(gridScene, {360, 640}));
    // Thirty spreads, two a row: the seventh in the fourth row.
    QStringList types{"cover"};
    for (int i = 0; i < 28; ++i)
        types.append("spread");
    types.append("back");
    auto spreads = ViewerStage::brochure(types);
    // Index 6, the selected one, has failed and index 9 is awaited; the twenty after it default to
    // 1.
    withSmallImages(spreads.get(), {1, 1, 1, 1, 1, 1, 0, 1, 1, -1});
    QQuickItem* grid = openGrid(stage, spreads.get(), 6);
    QVERIFY(grid);
    QQuickItem* group = const_cast<QQuickItem*>(findItemNamed(grid, "gridGroup"));
    HeardEvents heard(grid, {BrochureEvents::PAGE_SELECTED});

    // Another overlay's opening is not the grid's own: nothing is built.
    stage.bus().raise(PopOverViewEvent::POP_OVERVIEW_ACTIVATED);
    stage.time().advance(500);
    QVERIFY(group->childItems().isEmpty());
    // An update before the tile exists changes the list only.
    auto updated = std::make_shared<SpreadVO>(*spreads->recordAt<SpreadVO>(8));
    updated->isSmallDownloaded = 0;
    stage.time().advance(500);
    QTRY_VERIFY(grid->property("building").toBool() || grid->property("built").toBool());
    // At most two tiles exist shortly after the build has begun, so tile 8 can't be there yet and
    // the update meets a grid still in the making.
    QVERIFY(group->childItems().size() <= 2);
    spreads->removeAt(8);
    spreads->insertRecord(8, updated);
    call(grid, "updateData", {Records::toMap(*updated)});
    QTRY_VERIFY_WITH_TIMEOUT(!grid->property("building").toBool(), 5000);
    QCOMPARE(group->childItems().size(), 30);
    QVERIFY(findItemNamed(group->childItems().at(8), "tileNotFound")->isVisible());
    // Index 6 at two a row lies below three full rows, each 86 high with a gap of 15, which
    // scrolls the grid to 303.
    QCOMPARE(QQmlProperty::read(grid, "scroller.contentY").toDouble(), 3 * (86.0 + 15));
    // The selected spread failed: no border.
    QVERIFY(findItemNamed(group->childItems().at(6), "tileNotFound")->isVisible());
    QVERIFY(!findItemNamed(group->childItems().at(6), "tileBorder")->isVisible());
    QVERIFY(findItemNamed(group->childItems().at(9), "tileLoader")->isVisible());
    QVERIFY(waitUntilSettled(stage.view()));
    QVERIFY(stage.grab().save(screenshotPath("viewer-grid-states.png")));

    // A built tile is drawn from the spread it is given, whatever the list holds.
    auto arrived = std::make_shared<SpreadVO>(*spreads->recordAt<SpreadVO>(2));
    arrived->isSmallDownloaded = 0;
    QVERIFY(!findItemNamed(group->childItems().at(2), "tileNotFound")->isVisible());
    call(grid, "updateData", {Records::toMap(*arrived)});
    QTRY_VERIFY(findItemNamed(group->childItems().at(2), "tileNotFound")->isVisible());

    // Tile 7 shares the row of the selected tile 6, so the scroll position already has it in the
    // window for the click.
    stage.click(group->childItems().at(7));
    QCOMPARE(heard.count(BrochureEvents::PAGE_SELECTED), 1);
    QCOMPARE(heard.last(BrochureEvents::PAGE_SELECTED).value("selectedIndex").toInt(), 7);
    QVERIFY(grid->property("_initialized").toBool());
}

void tst_ViewerOverlaysQml::gridOfNothing()
{
    ViewerStage stage;
    QVERIFY(stage.show(gridScene, {360, 640}));
    // No records, while index 0 is still passed as selected: the build must come to its end
    // without a tile to select or scroll to.
    auto spreads = ViewerStage::brochure({});
    QQuickItem* grid = openGrid(stage, spreads.get(), 0);
    QVERIFY(grid);
    stage.time().advance(1000);
    QTRY_VERIFY(grid->property("built").toBool());
    QTRY_VERIFY(!grid->property("building").toBool());
    QVERIFY(findItemNamed(grid, "gridGroup")->childItems().isEmpty());
    // The close button: updates are ignored from then on.
    stage.click(const_cast<QQuickItem*>(findItemNamed(grid, "gridCloseButton")));
    QVERIFY(!grid->property("_initialized").toBool());
}

void tst_ViewerOverlaysQml::legalNotice_data()
{
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no notice") << "" << false << "";
    // The tags go, the link's words stay, and the image leaves nothing behind.
    QTest::newRow("markup as plain text")
        << "<p>Prices <a href=\"http://x.example/\">valid</a> in C7.<img "
           "src=\"http://x.example/a.png\"></p>"
        << false << "Prices valid in C7.";
    QTest::newRow("right to left") << "<p>Prices valid.</p>" << true << "Prices valid.";
    // 28 characters repeated 120 times, less the last space, make 3359. That is well over the 1000
    // by which the test tells a notice that must scroll.
    const QString longNotice = QString("Prices valid in campaign 7. ").repeated(120).trimmed();
    QTest::newRow("long notice") << longNotice << false << longNotice;
}

void tst_ViewerOverlaysQml::legalNotice()
{
    QFETCH(QString, notice);
    QFETCH(bool, rtl);
    QFETCH(QString, shown);
    ViewerStage stage;
    // Put into the context before the scene loads, as the pop-over is created in that context and
    // gets its notice from there.
    auto* neighbours = stage.context().add<PanelNeighbours>("panelNeighbours");
    neighbours->brochure->legalNotice = notice;
    AppConstants::setIS_RTL(rtl);
    QVERIFY(stage.show(legalScene, {360, 640}));
    BusRecorder recorder(stage.bus());
    QQmlComponent component(
        stage.view()->engine(),
        QUrl("qrc:/qt/qml/Bexa/Brochure/Viewer/ui/comp/brochure/LegalNoticePopup.qml"));
    auto* popup = qobject_cast<QQuickItem*>(component.create(qmlContext(stage.root())));
    QVERIFY2(popup, qPrintable(component.errorString()));
    popup->setParentItem(stage.find("holder"));
    popup->setParent(stage.find("holder"));
    QMetaObject::invokeMethod(popup, "createUserInterface");
    QMetaObject::invokeMethod(popup, "open");
    stage.time().advance(1000);
    QTRY_COMPARE(popup->y(), 0.0);
    const auto* text = findItemNamed(popup, "legalNoticeText");
    QCOMPARE(text->property("text").toString(), shown);
    // The effective alignment includes mirroring, whereas the plain property could still say left
    // in a right to left window.
    QCOMPARE(text->property("effectiveHorizontalAlignment").toInt(),
             int(rtl ? Qt::AlignRight : Qt::AlignLeft));
    const auto* close = findItemNamed(popup, "legalCloseImage");
    // The image's right side stands 16 from the window's right edge in both reading directions.
    QCOMPARE(close->mapToScene({close->width(), 0}).x(), 360.0 - 16);
    QVERIFY(findItemNamed(popup, "legalHeading")->isVisible());
    QVERIFY(findItemNamed(popup, "privacyLink")->isVisible());
    // A long notice scrolls under the close image, which stays where it is.
    auto* scroller = const_cast<QQuickItem*>(findItemNamed(popup, "legalScroller"));
    const QPointF closeAt = close->mapToScene({0, 0});
    const bool scrolls = shown.size() > 1000;
    // Works both ways: the long notice must overflow, and the short ones must fit.
    QTRY_COMPARE(scroller->property("contentHeight").toDouble() > scroller->height(), scrolls);
    if (scrolls) {
        scroller->setProperty("contentY", 300);
        QCOMPARE(close->mapToScene({0, 0}), closeAt);
        // The furthest scroll position, so the screenshot shows the end of a long notice and the
        // link is tapped from there.
        scroller->setProperty("contentY",
                              scroller->property("contentHeight").toDouble() - scroller->height());
    }
    QVERIFY(waitUntilSettled(stage.view()));
    // One picture per row, named after its tag with hyphens for spaces, such as
    // viewer-legal-notice-long-notice.png; a fixed name would leave just the last row's.
    QVERIFY(stage.grab().save(screenshotPath(QStringLiteral("viewer-legal-notice-%1.png")
                                                 .arg(QTest::currentDataTag())
                                                 .replace(' ', '-'))));
    stage.click(const_cast<QQuickItem*>(findItemNamed(popup, "privacyLink")));
    QCOMPARE(recorder.count(AppEvent::OPEN_PRIVACY_STATEMENTS), 1);
}

// The test class is declared in a source file, so its generated meta-object code has to be
// included after it for the slots to be found and linked.
QTEST_MAIN(tst_ViewerOverlaysQml)
#include "tst_ViewerOverlaysQml.moc"
