#include "brochure/catalogue/model/BrochureModel.h"
#include "brochure/catalogue/model/vo/SpreadVO.h"
#include "brochure/DemoViewer.h"
#include "brochure/viewer/events/BrochureEvents.h"
#include "brochure/viewer/model/presentation/BrochureViewRule.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/managers/LoadingManager.h"
#include "core/model/PersistenceModel.h"
#include "core/model/RecordListModel.h"
#include "core/storage/Assets.h"
#include "core/utils/MarketDigits.h"
#include "shell/consts/ViewConstants.h"
#include "shell/controllers/ApplicationController.h"
#include "shell/controllers/GlobalPopups.h"
#include "shell/events/ViewEvent.h"
#include "shell/events/WishlistEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/model/vo/MenuEntry.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/BusRecorder.h"
#include "support/CataloguePictureNumbers.h"
#include "support/DemoMarket.h"
#include "support/DemoMenu.h"
#include "support/DemoRepresentativeRows.h"
#include "support/DrawnPictures.h"
#include "support/FakeWebViewFactory.h"
#include "support/MirroredScreens.h"
#include "support/MixedNumbers.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"
#include "support/TextsInWindow.h"
#include "wishlist/model/IWishlistModel.h"
#include "wishlist/model/vo/WishlistItemVO.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

#include <memory>

namespace {
QQuickItem* named(const QQuickItem* root, const QString& name)
{
    return root ? const_cast<QQuickItem*>(findItemNamed(root, name)) : nullptr;
}

// A QML function of the item that answers an item.
QQuickItem* call(QQuickItem* item, const char* function, int argument)
{
    QVariant answer;
    if (item)
        QMetaObject::invokeMethod(item, function, Q_RETURN_ARG(QVariant, answer),
                                  Q_ARG(QVariant, argument));
    return answer.value<QQuickItem*>();
}

bool plainColour(const QImage& picture, const QRect& area)
{
    const QRgb first = picture.pixel(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (picture.pixel(x, y) != first)
                return false;
        }
    }
    return true;
}

// A page is a picture, not a colour field: it holds many colours (drawings, shaded text).
bool drawnPage(const QImage& picture)
{
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 3) {
        for (int x = 0; x < picture.width(); x += 3)
            colours.insert(picture.pixel(x, y));
    }
    return colours.size() > 50;
}

// The picture a page of the viewer's strip shows, as its file.
QImage pagePicture(QQuickItem* page)
{
    const QObject* picture = page ? page->property("picture").value<QObject*>() : nullptr;
    return picture ? QImage(picture->property("source").toUrl().toLocalFile()) : QImage();
}

// The page the strip shows at index is the language's own picture, and what was drawn into it
// reads in the digits of the language's screens.
void showsPageOfSet(QQuickItem* strip, const SpreadVO& spread, int index, const QString& set,
                    bool arabicIndic)
{
    const QString address = spread.mediumImagePath;
    QVERIFY2(address.contains(set), qPrintable(address));
    QTRY_VERIFY_WITH_TIMEOUT(drawnPage(pagePicture(call(strip, "pageAt", index))), 10000);
    QVERIFY2(pagePicture(call(strip, "pageAt", index)) == QImage(Assets::location(address)),
             qPrintable(address));
    const QStringList drawn = drawn_pictures::textsOf(drawn_pictures::inputsOf(address));
    QVERIFY2(drawn_pictures::holdsNumber(drawn), qPrintable(address));
    const QStringList outside = drawn_pictures::outsideNumberingSystem(drawn, arabicIndic);
    QVERIFY2(outside.isEmpty(), qPrintable(address + ": " + outside.join(u" | ")));
}

QQuickItem* itemProperty(const QObject* object, const char* name)
{
    return object ? object->property(name).value<QQuickItem*>() : nullptr;
}

// The strip at rest after a swipe: the finger lifted and the glide to its page over.
void settle(const QQuickItem* pages)
{
    QTRY_VERIFY_WITH_TIMEOUT(!pages->property("dragging").toBool() &&
                                 !pages->property("settling").toBool() &&
                                 !pages->property("moving").toBool(),
                             5000);
}
} // namespace

// The viewer in demonstration mode from a clean start, without a network: the customer opens a
// brochure from the shelf, the spreads arrive from the packaged images, a hot-spot opens the
// products panel whose Add puts one line in the bag, the carousel and the grid jump to a
// spread, and turning the window keeps the spread in view; in French and in Arabic (right to
// left), with screenshots of each state.
class tst_BrochureViewDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void customerReadsAndAdds_data();
    void customerReadsAndAdds();
    void representativeOrderTypes_data();
    void representativeOrderTypes();
    void menuLightsTheBrochuresRowOverTheViewer_data();
    void menuLightsTheBrochuresRowOverTheViewer();
    void representativesBagLineShowsTheProduct_data();
    void representativesBagLineShowsTheProduct();
    void pagesAndNamesFollowTheLanguage_data();
    void pagesAndNamesFollowTheLanguage();
    void pagesComeInPrintedOrder_data();
    void pagesComeInPrintedOrder();
    void initTestCase() { m_touch = QTest::createTouchDevice(); }
    void cleanupTestCase();

private:
    void tap(QQuickItem* item);
    void tapAt(QQuickItem* item, QPointF local);
    QQuickItem* openViewer();
    void shot(const QString& name);
    void swipe(QQuickItem* item, int towards);
    void turnToNextSpread(QQuickItem* strip);
    void openProductsPanel(QQuickItem* screen, QQuickItem*& panel, QQuickItem*& row);
    void startFresh(const QString& market);
    int pageInView(QQuickItem* strip, const BrochureViewRule* rule);
    // Signed in as the row's representative, the viewer open at its first inner spread and the
    // first product row of its panel expanded.
    void expandFirstRepresentativeRow(QQuickItem*& screen, QQuickItem*& row);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<RunningApp> m_running;
    QString m_market;
    QPointingDevice* m_touch = nullptr;
};

void tst_BrochureViewDemoJourney::cleanupTestCase()
{
    m_running.reset();
    PersistenceModel::unload();
    Settings::clearOverrides();
    AppConstants::setIS_RTL(false);
}

// The app started anew on fresh storage in a phone-sized window; market names the row's
// screenshots.
void tst_BrochureViewDemoJourney::startFresh(const QString& market)
{
    m_market = market;
    m_running.reset();
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    m_running = std::make_unique<RunningApp>();
    QVERIFY(m_running->window);
    m_running->window->resize(360, 640);
}

void tst_BrochureViewDemoJourney::tap(QQuickItem* item)
{
    QVERIFY(item && item->isVisible());
    QVERIFY(waitUntilSettled(m_running->window));
    QTest::mouseClick(m_running->window, Qt::LeftButton, {}, sceneCentre(item));
}

void tst_BrochureViewDemoJourney::tapAt(QQuickItem* item, QPointF local)
{
    QVERIFY(waitUntilSettled(m_running->window));
    QTest::mouseClick(m_running->window, Qt::LeftButton, {}, item->mapToScene(local).toPoint());
}

void tst_BrochureViewDemoJourney::shot(const QString& name)
{
    QVERIFY(waitUntilSettled(m_running->window));
    QVERIFY(m_running->window->grabWindow().save(
        screenshotPath(QStringLiteral("viewer-%1-%2.png").arg(m_market.toLower(), name))));
}

// A finger drawn across the middle of the item: towards 1 from its right third to its left
// third (the next page), -1 the other way.
void tst_BrochureViewDemoJourney::swipe(QQuickItem* item, int towards)
{
    QVERIFY(waitUntilSettled(m_running->window));
    const qreal y = item->height() / 2;
    const QPointF right = item->mapToScene({item->width() * 0.8, y});
    const QPointF left = item->mapToScene({item->width() * 0.2, y});
    const QPointF from = towards > 0 ? right : left;
    const QPointF to = towards > 0 ? left : right;
    QTest::mousePress(m_running->window, Qt::LeftButton, {}, from.toPoint());
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(m_running->window, (from + (to - from) * step / 10).toPoint(), 10);
    QTest::mouseRelease(m_running->window, Qt::LeftButton, {}, to.toPoint(), 10);
}

// A swipe the way the strip reads: leftwards, or rightwards where it runs right to left.
void tst_BrochureViewDemoJourney::turnToNextSpread(QQuickItem* strip)
{
    swipe(strip, strip->property("mirrored").toBool() ? -1 : 1);
}

// A hot-spot of the spread in view tapped: the products panel in place and filled, and its
// first row.
void tst_BrochureViewDemoJourney::openProductsPanel(QQuickItem* screen, QQuickItem*& panel,
                                                    QQuickItem*& row)
{
    // Right after a jump the old pages stay a moment: the tap waits for a frame in view, and a
    // tap the still moving pages took for a drag is made again.
    const auto panelShown = [&] { return (panel = itemProperty(screen, "panel")) != nullptr; };
    for (int attempt = 0; attempt < 5; ++attempt) {
        bool tapped = false;
        QTRY_VERIFY(tapped || (tapped = DemoViewer::tapHotSpot(*m_running, screen)));
        if (QTest::qWaitFor(panelShown, 3000))
            break;
    }
    QVERIFY(panel);
    QTRY_COMPARE_WITH_TIMEOUT(panel->y(), 0.0, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(panel->property("filled").toBool(), 5000);
    QQuickItem* list = named(panel, "spreadProductList");
    QTRY_VERIFY_WITH_TIMEOUT(
        (QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                                   Q_ARG(int, 0)),
         row != nullptr),
        5000);
}

QQuickItem* tst_BrochureViewDemoJourney::openViewer()
{
    return DemoViewer::open(*m_running);
}

void tst_BrochureViewDemoJourney::customerReadsAndAdds_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("userTypeScreen");
    QTest::newRow("left to right") << QStringLiteral("FR") << QStringLiteral("UserTypeView");
    // Draws the screens the right-to-left row is compared with.
    QTest::newRow("self-appointment start")
        << QStringLiteral("UK") << QStringLiteral("UserTypeSelfApptView");
    QTest::newRow("right to left") << QStringLiteral("AE") << QStringLiteral("UserTypeView");
}

void tst_BrochureViewDemoJourney::customerReadsAndAdds()
{
    QFETCH(QString, market);
    QFETCH(QString, userTypeScreen);
    startFresh(market);
    if (QTest::currentTestFailed())
        return;
    QQuickWindow* window = m_running->window;
    BusRecorder recorder(m_running->bus);
    chooseDemoMarket(*m_running, market, userTypeScreen);
    if (QTest::currentTestFailed())
        return;

    QQuickItem* screen = DemoViewer::open(*m_running, [this] { shot(QStringLiteral("shelf")); });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(screen);
    auto* rule = screen->findChild<BrochureViewRule*>();
    QVERIFY(rule);
    QVERIFY(rule->spreads()->count() > 2);
    QVERIFY(rule->isProgressiveDownload());
    const bool rightToLeft = market == QLatin1String("AE");
    // The finger's way to the next page: leftwards, or rightwards right to left.
    const int next = rightToLeft ? -1 : 1;
    // The spreads in view come from the packaged images.
    QTRY_VERIFY_WITH_TIMEOUT(rule->spreads()->recordAt<SpreadVO>(0)->isDownloaded == 1, 20000);
    QTRY_VERIFY(named(screen, "legalIcon") == nullptr || named(screen, "legalIcon")->isVisible());
    // The cover is drawn from the start, and a swipe turns to the next spread.
    {
        QQuickItem* pages = named(screen, "spreadsViewerList");
        QTRY_VERIFY(call(pages, "pageAt", 0));
        const QObject* cover = call(pages, "pageAt", 0)->property("picture").value<QObject*>();
        QVERIFY(cover);
        QTRY_COMPARE_WITH_TIMEOUT(cover->property("status").toInt(), 1, 10000);
        QVERIFY(!cover->property("source").toUrl().isEmpty());
        // The cover is a drawn page; the legal icon sits on its lower corner, where the
        // packaged cover prints nothing for it to hide.
        const QImage picture(cover->property("source").toUrl().toLocalFile());
        QVERIFY2(!picture.isNull(), qPrintable(cover->property("source").toString()));
        QVERIFY(drawnPage(picture));
        const QSize corner(picture.width() / 8, picture.height() / 12);
        const int bottom = picture.height() - corner.height();
        QVERIFY(plainColour(picture, QRect(QPoint(0, bottom), corner)));
        QVERIFY(
            plainColour(picture, QRect(QPoint(picture.width() - corner.width(), bottom), corner)));
        shot("cover");
        verifyMirrored(market, QStringLiteral("brochureView"), screen);
        const QStringList cut = textsCutOrOutside(screen);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        // The pages turn as the market reads: the first spread waits beyond the cover's
        // trailing edge, a swipe against the reading direction leaves the cover, one with it
        // brings the first spread.
        const QRectF coverShown = sceneRect(call(pages, "pageAt", 0));
        const QRectF firstShown = sceneRect(call(pages, "pageAt", 1));
        QCOMPARE(coverShown, sceneRect(pages));
        QVERIFY2(rightToLeft ? firstShown.right() <= coverShown.left()
                             : firstShown.left() >= coverShown.right(),
                 qPrintable(QStringLiteral("first spread at %1").arg(firstShown.left())));
        swipe(pages, -next);
        settle(pages);
        QCOMPARE(pages->property("indexInView").toInt(), 0);
        QCOMPARE(sceneRect(call(pages, "pageAt", 0)), coverShown);
        swipe(pages, next);
        QTRY_COMPARE_WITH_TIMEOUT(pages->property("indexInView").toInt(), 1, 5000);
        settle(pages);
        QVERIFY(sceneRect(call(pages, "pageAt", 1)).intersects(sceneRect(pages)));
        swipe(pages, -next);
        QTRY_COMPARE_WITH_TIMEOUT(pages->property("indexInView").toInt(), 0, 5000);
        settle(pages);
    }

    // The next spread, by the carousel.
    tap(named(screen, "bottomArrowButton"));
    QQuickItem* carousel = named(screen, "spreadsCarousel");
    QTRY_VERIFY_WITH_TIMEOUT(carousel->property("isOpen").toBool(), 5000);
    shot("carousel");
    verifyMirrored(market, QStringLiteral("brochureViewCarousel"), screen);
    {
        const QStringList cut = textsCutOrOutside(carousel);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
    // The thumbnails run as the pages do, the first in view, and the slider starts on the same
    // side.
    {
        QQuickItem* cells = named(carousel, "spreadsCarouselList");
        const QRectF firstCell = sceneRect(call(cells, "cellAt", 0));
        const QRectF secondCell = sceneRect(call(cells, "cellAt", 1));
        QVERIFY(rightToLeft ? firstCell.left() > secondCell.right()
                            : firstCell.right() < secondCell.left());
        QVERIFY(sceneRect(carousel).contains(firstCell));
        const QQuickItem* slider = named(carousel, "carouselSlider");
        const qreal handle = sceneRect(itemProperty(slider, "handle")).center().x();
        const qreal middle = sceneRect(slider).center().x();
        QVERIFY2(rightToLeft ? handle > middle : handle < middle,
                 qPrintable(QStringLiteral("handle at %1").arg(handle)));
    }
    tap(call(named(carousel, "spreadsCarouselList"), "cellAt", 2));
    QQuickItem* strip = named(screen, "spreadsViewerList");
    QTRY_COMPARE(strip->property("indexInView").toInt(), 2);
    QTRY_VERIFY(!carousel->property("isOpen").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(rule->spreads()->recordAt<SpreadVO>(2)->isDownloaded == 1, 20000);
    // The spread in view shows its products, drawn from the packaged pages.
    QTRY_VERIFY_WITH_TIMEOUT(drawnPage(pagePicture(call(strip, "pageAt", 2))), 10000);
    shot("inner-spread");

    // The grid, from the carousel, jumps to the first inner spread.
    tap(named(screen, "bottomArrowButton"));
    QTRY_VERIFY_WITH_TIMEOUT(carousel->property("isOpen").toBool(), 5000);
    tap(named(carousel, "gridButton"));
    QQuickItem* grid = itemProperty(screen, "grid");
    QVERIFY(grid);
    QTRY_VERIFY_WITH_TIMEOUT(
        grid->property("built").toBool() && !grid->property("building").toBool(), 10000);
    QTRY_COMPARE(grid->y(), 0.0);
    shot("grid");
    verifyMirrored(market, QStringLiteral("spreadsGridPopup"), grid);
    {
        const QStringList cut = textsCutOrOutside(grid);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
    QQuickItem* group = named(grid, "gridGroup");
    QVERIFY(group->childItems().size() >= 2);
    // The first tile starts the rows at the reading edge, as far from it as left to right.
    {
        const QRectF firstTile = sceneRect(group->childItems().at(0));
        const QRectF whole = sceneRect(grid);
        const qreal gap =
            rightToLeft ? whole.right() - firstTile.right() : firstTile.left() - whole.left();
        const qreal margin =
            grid->property("sideMargin").toReal() / 2 + group->property("padding").toReal();
        QVERIFY2(qAbs(gap - margin) < 1, qPrintable(QStringLiteral("%1 from the edge").arg(gap)));
    }
    tap(group->childItems().at(1));
    QTRY_COMPARE(strip->property("indexInView").toInt(), 1);
    QTRY_VERIFY(itemProperty(screen, "grid") == nullptr);

    // A hot-spot opens the products panel; Add puts one line in the bag.
    auto* wishlist = m_running->context->get<IWishlistModel>();
    const int lines = wishlist->totalItemsLength();
    QTRY_VERIFY_WITH_TIMEOUT(rule->spreads()->recordAt<SpreadVO>(1)->isDownloaded == 1, 20000);
    QQuickItem* panel = nullptr;
    QQuickItem* row = nullptr;
    openProductsPanel(screen, panel, row);
    if (QTest::currentTestFailed())
        return;
    QQuickItem* list = named(panel, "spreadProductList");
    shot("products-panel");
    verifyMirrored(market, QStringLiteral("spreadProducts"), panel);
    // The panel's texts, the find-a-representative bar's among them, fit the narrow window.
    const QStringList cut = textsCutOrOutside(panel);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    QTRY_VERIFY(!list->property("moving").toBool());
    tap(named(row, "itemLabel"));
    QTRY_VERIFY(row->property("expanded").toBool());
    QTRY_VERIFY(!list->property("moving").toBool());
    // The row opens over 0.4 s and clips its form until then: the finger taps Add once the
    // whole button shows, as a press outside the row's clip never reaches it.
    QTRY_COMPARE(row->height(), row->property("targetHeight").toDouble());
    tap(named(row, "addButton"));
    QTRY_COMPARE(recorder.count(WishlistEvent::ADD_WISHLIST_ITEM), 1);
    // The page the panel names, the printed number on that half, is the one the bag shows.
    const QString pageText = named(panel, "pageLabel")->property("text").toString();
    const int page = pageText.section(QLatin1Char(' '), -1).toInt();
    QVERIFY2(page > 0, qPrintable(pageText));
    const QString added =
        recorder.last(WishlistEvent::ADD_WISHLIST_ITEM).data().value<WishlistItemVO>().productID;
    QTRY_COMPARE(wishlist->totalItemsLength(), lines + 1);
    QTRY_VERIFY(recorder.contains(WishlistEvent::REFRESH_COUNT));
    // The bag icon rocks, and at the end of its swing the row collapses.
    QTRY_VERIFY(recorder.contains(ViewEvent::COLLAPSE_PRODUCT_LIST));
    QTRY_VERIFY(!row->property("expanded").toBool());

    // Turning the window keeps the spread in view.
    window->resize(640, 360);
    QTRY_COMPARE(named(screen, "brochureContent")->width(), 640.0);
    QTRY_COMPARE(panel->width(), 640.0);
    QCOMPARE(strip->property("indexInView").toInt(), 1);
    shot("products-panel-landscape");
    tap(named(screen, "bottomArrowButton"));
    QTRY_VERIFY(itemProperty(screen, "panel") == nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(carousel->property("isOpen").toBool(), 5000);
    QCOMPARE(carousel->height(), 200.0 * AppConstants::APP_SCALE_FACTOR());
    shot("carousel-landscape");
    tap(named(screen, "bottomArrowButton"));
    QTRY_VERIFY(!carousel->property("isOpen").toBool());
    window->resize(360, 640);
    QTRY_COMPARE(named(screen, "brochureContent")->width(), 360.0);
    QCOMPARE(strip->property("indexInView").toInt(), 1);
    QTRY_VERIFY(carousel->y() >= named(screen, "brochureContent")->height());

    // To the bag and back: the viewer is built again at the spread that was in view.
    ViewNavigator* navigator = m_running->navigator();
    tap(named(screen, "bagIconHolder"));
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("WishlistView"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    // The bag holds this one line.
    QString bagPage;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QQuickItem* bagRow =
                findItemNamed(navigator->activeView(), "customerWishlistItemRenderer");
            if (!bagRow || !named(bagRow, "itemLabel")->property("text").toString().endsWith(added))
                return false;
            bagPage = named(bagRow, "pageLabel")->property("text").toString();
            return true;
        }(),
        10000);
    QCOMPARE(bagPage.section(QLatin1Char(' '), -1).toInt(), page);
    tap(named(navigator->activeView(), "backButton"));
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("BrochureView"), 10000);
    QQuickItem* again = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (again = navigator->activeView()) && again->property("initialized").toBool(), 10000);
    QTRY_COMPARE(named(again, "spreadsViewerList")->property("indexInView").toInt(), 1);
}

void tst_BrochureViewDemoJourney::expandFirstRepresentativeRow(QQuickItem*& screen,
                                                               QQuickItem*& row)
{
    QFETCH(QString, market);
    startFresh(market);
    if (QTest::currentTestFailed())
        return;
    signInForDemoRow(*m_running, m_touch);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(AppConstants::supportFullRepOrd);
    screen = openViewer();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(screen);
    auto* rule = screen->findChild<BrochureViewRule*>();
    QVERIFY(rule);
    QTRY_VERIFY_WITH_TIMEOUT(rule->spreads()->count() > 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(rule->spreads()->recordAt<SpreadVO>(0)->isDownloaded == 1, 20000);
    QQuickItem* pages = named(screen, "spreadsViewerList");
    QTRY_VERIFY(call(pages, "pageAt", 0));
    turnToNextSpread(pages);
    QTRY_COMPARE_WITH_TIMEOUT(pages->property("indexInView").toInt(), 1, 5000);
    QTRY_VERIFY(!pages->property("settling").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(rule->spreads()->recordAt<SpreadVO>(1)->isDownloaded == 1, 20000);
    QQuickItem* panel = nullptr;
    openProductsPanel(screen, panel, row);
    if (QTest::currentTestFailed())
        return;
    QQuickItem* list = named(panel, "spreadProductList");
    QTRY_VERIFY(!list->property("moving").toBool());
    tap(named(row, "itemLabel"));
    QTRY_VERIFY(row->property("expanded").toBool());
    QTRY_COMPARE(row->height(), row->property("targetHeight").toDouble());
}

void tst_BrochureViewDemoJourney::representativeOrderTypes_data()
{
    addDemoRepresentativeRows({"UK", "FR", "AE"});
}

// A signed-in representative orders from the packaged brochures in full ordering: the product
// row's order-type drop-down offers the order types of the brochure's campaign, its chosen one
// shown whole in a phone's window.
void tst_BrochureViewDemoJourney::representativeOrderTypes()
{
    QQuickItem* screen = nullptr;
    QQuickItem* row = nullptr;
    expandFirstRepresentativeRow(screen, row);
    if (QTest::currentTestFailed())
        return;
    QQuickItem* dropDown = named(row, "orderTypeDropDown");
    QVERIFY(dropDown && dropDown->isVisible());
    QVERIFY(!dropDown->property("dataProvider").toList().isEmpty());
    const QString shown = named(dropDown, "displayLabel")->property("text").toString();
    QVERIFY2(!shown.trimmed().isEmpty(), "the drop-down shows no order type");
    const QStringList cut = textsCutOrOutside(named(row, "expandedForm"));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    shot("representative-order-type");
}

void tst_BrochureViewDemoJourney::menuLightsTheBrochuresRowOverTheViewer_data()
{
    addDemoRepresentativeRows({"UK", "AE"});
}

// The menu opened over the viewer lights the brochures' row, right to left as left to right.
void tst_BrochureViewDemoJourney::menuLightsTheBrochuresRowOverTheViewer()
{
    QFETCH(QString, market);
    startFresh(market);
    if (QTest::currentTestFailed())
        return;
    signInForDemoRow(*m_running, m_touch);
    if (QTest::currentTestFailed())
        return;
    QQuickItem* screen = openViewer();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(screen);
    auto* shell = m_running->context->get<GlobalViewManager>();
    demo_sign_in::tap(*m_running, QStringLiteral("menuButton"));
    QTRY_VERIFY_WITH_TIMEOUT(shell->isMenuOpen(), 10000);
    MenuPanel* menu = shell->menuPanel();
    QCOMPARE(menu->entryAt(menu->highlightIndex()).value(MenuEntry::VIEW).toString(),
             ViewConstants::BROCHURE_VIEW);
}

void tst_BrochureViewDemoJourney::representativesBagLineShowsTheProduct_data()
{
    addDemoRepresentativeRows({"UK", "AE"});
}

// A product the representative adds from the panel keeps its picture number in the bag, whose
// row then shows the product's own picture, the one the item catalogue names for that line.
void tst_BrochureViewDemoJourney::representativesBagLineShowsTheProduct()
{
    QQuickItem* screen = nullptr;
    QQuickItem* row = nullptr;
    expandFirstRepresentativeRow(screen, row);
    if (QTest::currentTestFailed())
        return;
    BusRecorder recorder(m_running->bus);
    tap(named(row, "addButton"));
    QTRY_COMPARE(recorder.count(WishlistEvent::ADD_WISHLIST_ITEM), 1);
    const WishlistItemVO added =
        recorder.last(WishlistEvent::ADD_WISHLIST_ITEM).data().value<WishlistItemVO>();
    QVERIFY2(cataloguePictureNumbers(added.productID).contains(added.fSC),
             qPrintable(added.productID + " has picture number " + QString::number(added.fSC)));

    ViewNavigator* navigator = m_running->navigator();
    m_running->bus.raise(WishlistEvent::SHOW_VIEW);
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("RepWishlistView"),
                              10000);
    const QQuickItem* picture = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (picture = named(named(navigator->activeView(), "repWishlistItemRenderer"), "picture")),
        10000);
    const QString expected = QStringLiteral("assets/images/products/%1_240.png").arg(added.fSC);
    QTRY_VERIFY2(picture->property("source").toUrl().toString().endsWith(expected),
                 qPrintable(picture->property("source").toString()));
    QTRY_COMPARE_WITH_TIMEOUT(picture->property("status").toInt(), 1, 10000);
    shot("representative-bag-line");

    // A tap on the picture shows the product's large packaged picture in the in-app browser,
    // with the page's scripts off.
    FakeWebViewFactory webViews;
    tap(named(named(navigator->activeView(), "repWishlistItemRenderer"), "pictureTouch"));
    GlobalPopups& popups = m_running->context->get<ApplicationController>()->part<GlobalPopups>();
    QTRY_VERIFY_WITH_TIMEOUT(popups.inAppBrowser() && popups.inAppBrowser()->isOpen(), 10000);
    const QString large = popups.inAppBrowser()->property("url").toString();
    QVERIFY2(large.endsWith(QStringLiteral("assets/images/products/%1_700.png").arg(added.fSC)),
             qPrintable(large));
    QVERIFY(webViews.last());
    QTRY_VERIFY2(webViews.last()->calls().contains("loadURL " + large),
                 qPrintable(webViews.last()->calls().join(", ")));
    QVERIFY(!webViews.last()->isJavaScriptEnabled());
    shot("representative-bag-line-large-picture");
}

void tst_BrochureViewDemoJourney::pagesAndNamesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("pages");
    QTest::addColumn<int>("script");
    QTest::addColumn<bool>("arabicIndic");
    QTest::newRow("EG in Arabic") << "ar"
                                  << "brochures/EG/" << int(QChar::Script_Arabic) << true;
    QTest::newRow("EG in English") << "en"
                                   << "brochures/EG_en/" << int(QChar::Script_Latin) << false;
}

// A market of two languages reads the brochure of the language chosen: its cover, pages and the
// products panel's names are in that language, and every number of each screen, the numbers
// drawn into the cover and pages too, in the digits of the language's amounts.
void tst_BrochureViewDemoJourney::pagesAndNamesFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, pages);
    QFETCH(int, script);
    QFETCH(bool, arabicIndic);
    const auto oneNumberingSystem = [this, arabicIndic](const char* where) {
        QVERIFY(waitUntilSettled(m_running->window));
        const QQuickItem* root = m_running->window->contentItem();
        const QStringList other =
            textsWithDigitsOf(root, !arabicIndic) + textsMixingNumberingSystems(root);
        QVERIFY2(other.isEmpty(), qPrintable(where + (u'\n' + other.join(u'\n'))));
    };
    startFresh("EG-" + language);
    if (QTest::currentTestFailed())
        return;
    // Egypt's demonstration is for representatives only: its start opens the sign-in.
    chooseDemoMarket(*m_running, "EG", "RepLoginView", language);
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(*m_running, m_touch, false);
    if (QTest::currentTestFailed())
        return;
    oneNumberingSystem("dashboard");
    QQuickItem* screen = DemoViewer::open(*m_running, [&] { oneNumberingSystem("shelf"); });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(screen);
    auto* rule = screen->findChild<BrochureViewRule*>();
    QVERIFY(rule);
    QTRY_VERIFY_WITH_TIMEOUT(rule->spreads()->count() > 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(rule->spreads()->recordAt<SpreadVO>(0)->isDownloaded == 1, 20000);
    QQuickItem* strip = named(screen, "spreadsViewerList");
    QTRY_VERIFY(call(strip, "pageAt", 0));
    showsPageOfSet(strip, *rule->spreads()->recordAt<SpreadVO>(0), 0, pages, arabicIndic);
    if (QTest::currentTestFailed())
        return;
    oneNumberingSystem("cover");
    turnToNextSpread(strip);
    QTRY_COMPARE_WITH_TIMEOUT(strip->property("indexInView").toInt(), 1, 5000);
    QTRY_VERIFY(!strip->property("settling").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(rule->spreads()->recordAt<SpreadVO>(1)->isDownloaded == 1, 20000);
    showsPageOfSet(strip, *rule->spreads()->recordAt<SpreadVO>(1), 1, pages, arabicIndic);
    if (QTest::currentTestFailed())
        return;
    oneNumberingSystem("spread");
    QQuickItem* panel = nullptr;
    QQuickItem* row = nullptr;
    openProductsPanel(screen, panel, row);
    if (QTest::currentTestFailed())
        return;
    const QString name = named(row, "nameLabel")->property("text").toString();
    QVERIFY2(!name.isEmpty() && name.front().script() == QChar::Script(script), qPrintable(name));
    oneNumberingSystem("products panel");
    shot("products-panel");
}

// The printed page of the brochure that fills the view: 0 on the cover, else the page of the
// hot-spots on the half of the spread in view (each page of the packaged brochures has some).
int tst_BrochureViewDemoJourney::pageInView(QQuickItem* strip, const BrochureViewRule* rule)
{
    const int index = strip->property("indexInView").toInt();
    const auto spread = rule->spreads()->recordAt<SpreadVO>(index);
    if (!spread || spread->spreadType == QLatin1String("cover"))
        return 0;
    QQuickItem* page = call(strip, "pageAt", index);
    const QImage picture = pagePicture(page);
    if (!page || picture.isNull())
        return -1;
    const QRectF shown = sceneRect(page);
    const bool rightHalf = sceneRect(strip).center().x() > shown.center().x();
    QSet<int> pages;
    for (const ProductVO& product : spread->products) {
        const double middle = product.productX + product.productWidth / 2.0;
        if ((middle > picture.width() / 2.0) == rightHalf)
            pages.insert(product.pageNumber);
    }
    return pages.size() == 1 ? *pages.begin() : -1;
}

void tst_BrochureViewDemoJourney::pagesComeInPrintedOrder_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    QTest::newRow("UK, left to right") << "UK"
                                       << "";
    QTest::newRow("AE, right to left") << "AE"
                                       << "";
    QTest::newRow("EG in Arabic, right to left") << "EG"
                                                 << "ar";
}

// A reader swiping on from the cover meets the pages in their printed order, whichever way the
// market reads.
void tst_BrochureViewDemoJourney::pagesComeInPrintedOrder()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    startFresh(market);
    if (QTest::currentTestFailed())
        return;
    if (language.isEmpty()) {
        chooseDemoMarket(*m_running, market);
    } else {
        // Egypt's demonstration is for representatives only: its start opens the sign-in.
        chooseDemoMarket(*m_running, market, "RepLoginView", language);
        if (QTest::currentTestFailed())
            return;
        signInDemoRepresentative(*m_running, m_touch, false);
    }
    if (QTest::currentTestFailed())
        return;
    QQuickItem* screen = openViewer();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(screen);
    auto* rule = screen->findChild<BrochureViewRule*>();
    QVERIFY(rule);
    QTRY_VERIFY_WITH_TIMEOUT(rule->spreads()->count() > 2, 10000);
    QQuickItem* strip = named(screen, "spreadsViewerList");
    QTRY_VERIFY(call(strip, "pageAt", 0));
    QCOMPARE(pageInView(strip, rule), 0);
    for (int expected = 1; expected <= 4; ++expected) {
        turnToNextSpread(strip);
        settle(strip);
        const int index = strip->property("indexInView").toInt();
        QTRY_VERIFY_WITH_TIMEOUT(rule->spreads()->recordAt<SpreadVO>(index)->isDownloaded == 1,
                                 20000);
        QTRY_VERIFY_WITH_TIMEOUT(drawnPage(pagePicture(call(strip, "pageAt", index))), 10000);
        QCOMPARE(pageInView(strip, rule), expected);
        // A product tapped on the page in view opens that page's products.
        QQuickItem* panel = nullptr;
        QQuickItem* row = nullptr;
        openProductsPanel(screen, panel, row);
        if (QTest::currentTestFailed())
            return;
        const QString heading = named(panel, "pageLabel")->property("text").toString();
        QVERIFY2(
            heading.endsWith(u' ' + MarketDigits::count(expected)),
            qPrintable(QString("page %1 in view, the panel reads %2").arg(expected).arg(heading)));
        tap(named(panel, "closeCross"));
        QTRY_VERIFY(itemProperty(screen, "panel") == nullptr);
    }
}

QTEST_MAIN(tst_BrochureViewDemoJourney)
#include "tst_BrochureViewDemoJourney.moc"
