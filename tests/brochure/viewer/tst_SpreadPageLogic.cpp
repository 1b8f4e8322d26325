/*
 * Drives the logic of a single brochure page with taps, pinches and data writes, and checks its
 * scale, zoomed half, icons and the events it sends. A page gets its mode, box size and entry from
 * setUp, which can be called again to give the same page new data. Single taps and zooms end on
 * timers, so the tests step a fake clock instead of waiting. The right-to-left flag is static and
 * is reset after each row. One test also passes the page's tap result to SpreadProductsPM, because
 * both must agree on which half shows a page.
 */
#include "brochure/catalogue/model/vo/SpreadVO.h"
#include "brochure/HeardEvents.h"
#include "brochure/viewer/model/presentation/SpreadProductsPM.h"
#include "brochure/viewer/ui/comp/brochure/SpreadPageLogic.h"
#include "core/constants/AppConstants.h"
#include "support/FakeTime.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// One page is 400 wide. A portrait spread shows two pages side by side, so its tests use a box of
// 2 * W, with the fold at 400.
constexpr double W = 400;
constexpr double H = 600;

// The downloaded value is 1 for an image on the device, 0 for one that shows download icons and -1
// for one being loaded. One media record is made for each page number given.
QVariantMap entry(const QString& type, int downloaded = 1, const QList<int>& mediaPages = {})
{
    QVariantList media;
    for (int page : mediaPages)
        media.append(QVariantMap{{QStringLiteral("pageNumber"), page}});
    return {{QStringLiteral("spreadType"), type},
            {QStringLiteral("isDownloaded"), downloaded},
            {QStringLiteral("spreadID"), QStringLiteral("S1")},
            {QStringLiteral("products"), QVariantList{}},
            {QStringLiteral("multimedia"), media}};
}

// A page as the pager makes it: a box of width × H holding the entry.
void setUp(SpreadPageLogic& page, const QString& mode, double width, const QVariantMap& data)
{
    // The entry is written last, when the mode and the box are already in place. Values that setUp
    // doesn't cover, such as the scale factor or the aspect ratio, are set by the test beforehand.
    page.setMode(mode);
    page.setImageWidth(width);
    page.setImageHeight(H);
    page.setLayoutWidth(width);
    page.setLayoutHeight(H);
    page.setEntry(data);
}
} // namespace

class tst_SpreadPageLogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void singleOrDoubleTap_data();
    void singleOrDoubleTap();
    void tapSidesAndTypes_data();
    void tapSidesAndTypes();
    void doubleTapZoomsTheHalfUnderTheSecondTap();
    void singleTapOnAZoomedPageCarriesTheScale();
    void pinch_data();
    void pinch();
    void pinchBelowTheFloorIsIgnored();
    // Every case starts in a left-to-right market.
    void cleanup() { AppConstants::setIS_RTL(false); }
    void mediaIconsAndTheirTaps();
    void mediaIconStandsOnItsPagesHalf_data();
    void mediaIconStandsOnItsPagesHalf();
    void downloadIconsAndLoaders();
    void legalIcon_data();
    void legalIcon();
    void imageSize_data();
    void imageSize();
};

// The rows stand on either side of the double-tap limit, which therefore lies between 224 and 226
// ms.
void tst_SpreadPageLogic::singleOrDoubleTap_data()
{
    QTest::addColumn<int>("apart");
    QTest::addColumn<int>("singles");
    QTest::addColumn<double>("scale");

    QTest::newRow("224 ms: one double tap") << 224 << 0 << 2.0;
    QTest::newRow("226 ms: two single taps") << 226 << 2 << 1.0;
}

void tst_SpreadPageLogic::singleOrDoubleTap()
{
    QFETCH(int, apart);
    QFETCH(int, singles);
    QFETCH(double, scale);

    // Declared before the page, so the page is destroyed first and the fake clock outlives its
    // timers.
    FakeTime time;
    SpreadPageLogic page;
    setUp(page, QStringLiteral("landscape"), W, entry(QStringLiteral("spread")));
    HeardEvents heard(&page, {BrochureEvents::SPREAD_ITEM_TAPPED});
    page.tap(100, 100);
    time.advance(apart);
    // The second tap is 20 units away from the first and still counts as part of a double tap.
    page.tap(120, 100);
    // Lets a pending single tap or a running zoom finish. In the 226 ms row the first tap has
    // already been reported and the second is reported here, which makes two.
    time.advance(1000);
    QCOMPARE(heard.count(BrochureEvents::SPREAD_ITEM_TAPPED), singles);
    QCOMPARE(page.scale(), scale);
}

// The box is 800 wide, so x = 400 still belongs to the left half and 401 is the first on the
// right. An empty side means that the tap sends no event at all, as on covers and mini pages.
void tst_SpreadPageLogic::tapSidesAndTypes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("side");

    QTest::newRow("portrait spread, left") << "portrait"
                                           << "spread" << 400.0 << "portraitLeft";
    QTest::newRow("portrait spread, right") << "portrait"
                                            << "spread" << 401.0 << "portraitRight";
    QTest::newRow("portrait back, left") << "portrait"
                                         << "back" << 50.0 << "portraitLeft";
    QTest::newRow("portrait back, right") << "portrait"
                                          << "back" << 450.0 << "portraitRight";
    QTest::newRow("portrait cover") << "portrait"
                                    << "cover" << 50.0 << "";
    QTest::newRow("landscape spread") << "landscape"
                                      << "spread" << 50.0 << "landscape";
    QTest::newRow("landscape cover") << "landscape"
                                     << "cover" << 50.0 << "";
    QTest::newRow("mini") << "portrait"
                          << "mini" << 50.0 << "";
}

void tst_SpreadPageLogic::tapSidesAndTypes()
{
    QFETCH(QString, mode);
    QFETCH(QString, type);
    QFETCH(double, x);
    QFETCH(QString, side);

    FakeTime time;
    SpreadPageLogic page;
    // An empty product list still answers taps.
    setUp(page, mode, 2 * W, entry(type));
    HeardEvents heard(&page, {BrochureEvents::SPREAD_ITEM_TAPPED});
    page.tap(x, 10);
    // A single tap is reported when the double-tap time has run out, so the clock has to move
    // before the count is read.
    time.advance(SpreadPageLogic::TIME_OUT);
    QCOMPARE(heard.count(BrochureEvents::SPREAD_ITEM_TAPPED), side.isEmpty() ? 0 : 1);
    if (side.isEmpty())
        return;
    const QVariantMap data = heard.data(BrochureEvents::SPREAD_ITEM_TAPPED, 0);
    QCOMPARE(data.value("pageSide").toString(), side);
    // The point is relative to the whole box: a tap at 450 stays 450 and isn't shifted to the
    // right half.
    QCOMPARE(data.value("hitPoint").toPointF(), QPointF(x, 10));
    // In portrait the reported width is that of one page, 400, although the box holds two. In
    // landscape it is the full 800.
    QCOMPARE(data.value("imageWidth").toDouble(), mode == "landscape" ? 2 * W : W);
    QCOMPARE(data.value("imageHeight").toDouble(), H);
    QCOMPARE(data.value("mediaClick").toBool(), false);
    QCOMPARE(data.value("itemData").toMap().value("spreadType").toString(), type);
}

void tst_SpreadPageLogic::doubleTapZoomsTheHalfUnderTheSecondTap()
{
    FakeTime time;
    SpreadPageLogic page;
    setUp(page, QStringLiteral("portrait"), 2 * W, entry(QStringLiteral("spread")));
    QSignalSpy masks(&page, &SpreadPageLogic::maskRequested);
    HeardEvents locks(&page, {BrochureEvents::DISABLE_SCROLL, BrochureEvents::ENABLE_SCROLL});
    page.tap(100, 10);
    // The first tap is on the left half and the second on the right, and the second one decides.
    // No time passes between them, so they make a double tap.
    page.tap(700, 10);
    QVERIFY(page.zoomed());
    QCOMPARE(locks.count(BrochureEvents::DISABLE_SCROLL), 1);
    QCOMPARE(page.zoomedHalf(), SpreadPageLogic::RIGHT);
    // The zoom starts from the fold at 400, and the mask is asked for on the half that isn't
    // zoomed.
    QCOMPARE(page.originX(), W);
    QCOMPARE(masks.at(0).at(0).toString(), SpreadPageLogic::LEFT);
    // Panning has to wait for the zoom to end, although the page counts as zoomed and scrolling is
    // locked from the start.
    QVERIFY(!page.panning());
    time.advance(SpreadPageLogic::ZOOM_MS);
    QCOMPARE(page.scale(), 2.0);
    QVERIFY(page.panning());

    // Back: scrolling on at once, the mask cleared when the scale is 1 again.
    page.tap(100, 10);
    page.tap(100, 10);
    // The page stops counting as zoomed at once, and scrolling and the content width return with
    // it. The scale itself takes the zoom time to get back to 1.
    QVERIFY(!page.zoomed());
    QCOMPARE(locks.count(BrochureEvents::ENABLE_SCROLL), 1);
    QCOMPARE(page.contentWidth(), 2 * W);
    time.advance(SpreadPageLogic::ZOOM_MS);
    QCOMPARE(page.scale(), 1.0);
    QVERIFY(!page.panning());
    QCOMPARE(masks.last().at(0).toString(), QString());

    // The cover zooms whole; a spread not on the device does not zoom.
    setUp(page, QStringLiteral("portrait"), W, entry(QStringLiteral("cover")));
    page.tap(10, 10);
    page.tap(10, 10);
    time.advance(SpreadPageLogic::ZOOM_MS);
    QCOMPARE(page.scale(), 2.0);
    QCOMPARE(page.zoomedHalf(), QString());
    SpreadPageLogic absent;
    setUp(absent, QStringLiteral("landscape"), W, entry(QStringLiteral("spread"), 0));
    absent.tap(10, 10);
    absent.tap(10, 10);
    time.advance(1000);
    QCOMPARE(absent.scale(), 1.0);
}

// While a page is zoomed, the tap point and the image size are reported at the zoomed scale: at 2,
// the point 100, 50 becomes 200, 100 and the 400 by 600 page becomes 800 by 1200.
void tst_SpreadPageLogic::singleTapOnAZoomedPageCarriesTheScale()
{
    FakeTime time;
    SpreadPageLogic page;
    setUp(page, QStringLiteral("landscape"), W, entry(QStringLiteral("spread")));
    page.tap(10, 10);
    page.tap(10, 10);
    time.advance(SpreadPageLogic::ZOOM_MS);
    // Starts listening after the zoom, so the count covers the single tap alone.
    HeardEvents heard(&page, {BrochureEvents::SPREAD_ITEM_TAPPED});
    page.tap(100, 50);
    time.advance(SpreadPageLogic::TIME_OUT);
    QCOMPARE(heard.count(BrochureEvents::SPREAD_ITEM_TAPPED), 1);
    const QVariantMap data = heard.data(BrochureEvents::SPREAD_ITEM_TAPPED, 0);
    QCOMPARE(data.value("hitPoint").toPointF(), QPointF(200, 100));
    QCOMPARE(data.value("imageWidth").toDouble(), 2 * W);
    QCOMPARE(data.value("imageHeight").toDouble(), 2 * H);
}

void tst_SpreadPageLogic::pinch_data()
{
    QTest::addColumn<QList<double>>("factors");
    QTest::addColumn<double>("settled");
    QTest::addColumn<bool>("zoomed");
    QTest::addColumn<bool>("panning");
    QTest::addColumn<bool>("scrollBack");

    QTest::newRow("ends at 3") << QList<double>{1.5, 1.5, 1.0} << 2.0 << true << true << false;
    QTest::newRow("ends at 1.5") << QList<double>{1.25, 1.25, 1.0} << 1.5 << true << true << false;
    QTest::newRow("ends at 1") << QList<double>{1.5, 0.5, 1.0} << 1.0 << false << false << true;
}

void tst_SpreadPageLogic::pinch()
{
    QFETCH(QList<double>, factors);
    QFETCH(double, settled);
    QFETCH(bool, zoomed);
    QFETCH(bool, panning);
    QFETCH(bool, scrollBack);

    FakeTime time;
    SpreadPageLogic page;
    setUp(page, QStringLiteral("portrait"), 2 * W, entry(QStringLiteral("spread")));
    HeardEvents locks(&page, {BrochureEvents::DISABLE_SCROLL, BrochureEvents::ENABLE_SCROLL});
    // The two flags mark the first and the last update of the gesture.
    for (int i = 0; i < factors.size(); ++i)
        page.pinchUpdate(factors.at(i), 100, i == 0, i == factors.size() - 1);
    // A lower bound, because scrolling may be locked more than once during the same pinch.
    QVERIFY(locks.count(BrochureEvents::DISABLE_SCROLL) >= factors.size());
    // The pinch is centred at x = 100, left of the fold at 400. The half is still set here even
    // for the row that ends at scale 1, as the clock hasn't moved yet.
    QCOMPARE(page.zoomedHalf(), SpreadPageLogic::LEFT);
    time.advance(SpreadPageLogic::ZOOM_MS);
    QCOMPARE(page.scale(), settled);
    QCOMPARE(page.zoomed(), zoomed);
    QCOMPARE(page.panning(), panning);
    // Scrolling comes back by itself when the pinch ends at scale 1; otherwise it stays locked
    // until the double tap below.
    QCOMPARE(locks.count(BrochureEvents::ENABLE_SCROLL), scrollBack ? 1 : 0);
    if (!zoomed)
        return;
    // Only a double tap brings a pinched page back to scale 1.
    page.tap(10, 10);
    page.tap(10, 10);
    time.advance(SpreadPageLogic::ZOOM_MS);
    QCOMPARE(page.scale(), 1.0);
    QVERIFY(!page.panning());
    QCOMPARE(locks.count(BrochureEvents::ENABLE_SCROLL), 1);
}

// The cover is pinched in three updates of one gesture that never ends, so the scale is read while
// the fingers are still down.
void tst_SpreadPageLogic::pinchBelowTheFloorIsIgnored()
{
    FakeTime time;
    SpreadPageLogic page;
    setUp(page, QStringLiteral("landscape"), W, entry(QStringLiteral("cover")));
    page.pinchUpdate(0.9, 10, true, false);
    QCOMPARE(page.scale(), 0.9);
    // 0.9 − 0.1 is 0.8: not above the floor, so the scale stays.
    page.pinchUpdate(0.9, 10, false, false);
    QCOMPARE(page.scale(), 0.9);
    page.pinchUpdate(1.2, 10, false, false);
    // The sum 0.9 + 0.2 isn't exact in floating point, hence the fuzzy comparison with 1.1.
    QVERIFY(qFuzzyCompare(page.scale(), 1.1));
    // A landscape cover zooms about its middle.
    QCOMPARE(page.originX(), W / 2);
    // The content is already twice the box, 800, at scale 1.1; it doesn't follow the scale, which
    // would give 440.
    QCOMPARE(page.contentWidth(), 2 * W);
}

void tst_SpreadPageLogic::mediaIconsAndTheirTaps()
{
    FakeTime time;
    SpreadPageLogic page;
    page.setScaleFactor(2);
    setUp(page, QStringLiteral("portrait"), 2 * W, entry(QStringLiteral("spread"), 1, {3}));
    // Page 3 is odd, so in a left-to-right market its icon stands on the left half and the right
    // half has none.
    const QVariantMap icons = page.mediaIcons();
    QVERIFY(icons.value("left").toBool());
    QVERIFY(!icons.value("right").toBool());
    QCOMPARE(page.mediaIconX(false), 20.0);
    // The right icon keeps the same distance of 20 from the fold as the left one has from the
    // edge, which puts it at 420.
    QCOMPARE(page.mediaIconX(true), W + 20);
    QCOMPARE(page.mediaIconY(96), H - 96 + 6);

    HeardEvents heard(&page, {BrochureEvents::SPREAD_ITEM_TAPPED});
    // This tap on the right half is still pending when the icon is tapped, so it would be reported
    // later if the icon didn't cancel it.
    page.tap(700, 10);
    page.mediaTap(page.mediaIconX(false), 5, 30);
    time.advance(1000);
    // The icon's tap is handled at once and the pending single tap is dropped.
    QCOMPARE(heard.count(BrochureEvents::SPREAD_ITEM_TAPPED), 1);
    const QVariantMap data = heard.data(BrochureEvents::SPREAD_ITEM_TAPPED, 0);
    QCOMPARE(data.value("pageSide").toString(), SpreadPageLogic::PORTRAIT_LEFT);
    QCOMPARE(data.value("mediaClick").toBool(), true);
    QCOMPARE(data.value("hitPoint").toPointF(), QPointF(22, 30));

    // In landscape the pending single tap still fires after the icon's tap.
    setUp(page, QStringLiteral("landscape"), W, entry(QStringLiteral("spread"), 1, {3}));
    QVERIFY(page.mediaIcons().value("single").toBool());
    page.tap(100, 10);
    page.mediaTap(0, 5, 30);
    time.advance(SpreadPageLogic::TIME_OUT);
    // The listener is the same as above, so the count of 3 includes the earlier icon tap. The new
    // icon tap comes second and the delayed single tap third.
    QCOMPARE(heard.count(BrochureEvents::SPREAD_ITEM_TAPPED), 3);
    QCOMPARE(heard.data(BrochureEvents::SPREAD_ITEM_TAPPED, 1).value("mediaClick").toBool(), true);
    QCOMPARE(heard.data(BrochureEvents::SPREAD_ITEM_TAPPED, 2).value("mediaClick").toBool(), false);

    // None on a cover or a spread not on the device.
    setUp(page, QStringLiteral("portrait"), W, entry(QStringLiteral("cover"), 1, {1, 2}));
    QVERIFY(!page.mediaIcons().value("left").toBool());
    setUp(page, QStringLiteral("portrait"), 2 * W, entry(QStringLiteral("spread"), 0, {1, 2}));
    QVERIFY(!page.mediaIcons().value("right").toBool());
}

void tst_SpreadPageLogic::mediaIconStandsOnItsPagesHalf_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("mediaPage");
    QTest::addColumn<bool>("onTheRight");
    QTest::newRow("left to right, odd page") << false << 3 << false;
    QTest::newRow("left to right, even page") << false << 4 << true;
    // Printed from the right: the odd page is the right half.
    QTest::newRow("right to left, odd page") << true << 3 << true;
    QTest::newRow("right to left, even page") << true << 4 << false;
}

// The icon stands on the half that shows its page, and its tap opens that page's extras.
void tst_SpreadPageLogic::mediaIconStandsOnItsPagesHalf()
{
    QFETCH(bool, rightToLeft);
    QFETCH(int, mediaPage);
    QFETCH(bool, onTheRight);
    // Set before the page exists. The flag is process-wide, and cleanup puts it back for the next
    // row.
    AppConstants::setIS_RTL(rightToLeft);
    FakeTime time;
    SpreadPageLogic page;
    setUp(page, QStringLiteral("portrait"), 2 * W, entry(QStringLiteral("spread"), 1, {mediaPage}));
    const QVariantMap icons = page.mediaIcons();
    QCOMPARE(icons.value("right").toBool(), onTheRight);
    QCOMPARE(icons.value("left").toBool(), !onTheRight);

    HeardEvents heard(&page, {BrochureEvents::SPREAD_ITEM_TAPPED});
    page.mediaTap(page.mediaIconX(onTheRight), 5, 30);
    QCOMPARE(heard.count(BrochureEvents::SPREAD_ITEM_TAPPED), 1);
    MediaVO media;
    media.pageNumber = mediaPage;
    // Passes the side from the tap to the filter that fills the extras list and expects the medium
    // to survive it. If the page and the filter disagreed about odd and even pages in either
    // direction, the icon would open an empty list.
    const QString side =
        heard.data(BrochureEvents::SPREAD_ITEM_TAPPED, 0).value("pageSide").toString();
    QCOMPARE(SpreadProductsPM::filterByPage(side, QStringLiteral("spread"), QList<MediaVO>{media})
                 .size(),
             1);
}

void tst_SpreadPageLogic::downloadIconsAndLoaders()
{
    FakeTime time;
    SpreadPageLogic page;
    page.setScaleFactor(2);
    // The box is 400 wide here, so the two icons are expected at 100 - 70 = 30 and 300 - 70 = 230,
    // and at a height of 600 / 1.5 = 400.
    setUp(page, QStringLiteral("portrait"), W, entry(QStringLiteral("cover"), 0));
    // Two icons also on a one-page cover, at a quarter and three quarters.
    QCOMPARE(page.downloadIconXs(), (QVariantList{W / 4 - 70, W * 3 / 4 - 70}));
    QCOMPARE(page.downloadIconY(), H / 1.5);
    QVERIFY(page.blocked());
    QVERIFY(!page.loading());

    HeardEvents requests(&page, {BrochureEvents::DOWNLOAD_SPREAD_IMAGE});
    HeardEvents heard(&page, {BrochureEvents::SPREAD_ITEM_TAPPED});
    page.downloadIconTapped();
    QVERIFY(page.loading());
    // A one-page cover has two download icons but a single loader, in the middle at 200.
    QCOMPARE(page.loaderXs(), (QVariantList{W / 2}));
    // A second tap while loading must not send another request.
    page.downloadIconTapped();
    QCOMPARE(requests.count(BrochureEvents::DOWNLOAD_SPREAD_IMAGE), 1);
    // The request carries the spread as a SpreadVO, not as the map that setUp wrote.
    QCOMPARE(qvariant_cast<SpreadVO>(
                 requests.data(BrochureEvents::DOWNLOAD_SPREAD_IMAGE, 0).value("spread"))
                 .spreadID,
             QStringLiteral("S1"));
    // Taps on the content are ignored while icons or loaders show.
    page.tap(10, 10);
    page.tap(10, 10);
    time.advance(1000);
    QCOMPARE(page.scale(), 1.0);

    // The next data write ends the loaders; a lost network turns -1 into 0 with icons again.
    setUp(page, QStringLiteral("portrait"), 2 * W, entry(QStringLiteral("spread"), -1));
    QVERIFY(page.loading());
    QVERIFY(page.downloadIconXs().isEmpty());
    // Over a two-page box of 800 there is one loader in the middle of each half, at 200 and 600.
    QCOMPARE(page.loaderXs(), (QVariantList{W / 2, W * 3 / 2}));
    setUp(page, QStringLiteral("landscape"), W, entry(QStringLiteral("spread"), 0));
    QVERIFY(!page.loading());
    // Landscape shows one icon, at 200 - 70 = 130.
    QCOMPARE(page.downloadIconXs(), (QVariantList{W / 2 - 70}));
    setUp(page, QStringLiteral("landscape"), W, entry(QStringLiteral("spread"), 1));
    QVERIFY(!page.blocked());
}

// When the aspect is above 1.333 the image is lower than the box and the icon follows its bottom
// edge: 800 / 1.5 - 80 is about 453. Below 1.333 the box height counts: 600 - 80 is 520. In
// landscape x is measured from the middle, 200 - 600 * 1.2 / 4 = 20. The icon shows on a cover,
// and then just if the market allows it.
void tst_SpreadPageLogic::legalIcon_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("show");
    QTest::addColumn<double>("aspect");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    // Box 400 × 600: 2w/h = 1.333.
    QTest::newRow("portrait cover, wide spreads")
        << "portrait"
        << "cover" << 1 << 1.5 << true << 15.0 << 800 / 1.5 - 80;
    QTest::newRow("portrait cover, narrow spreads")
        << "portrait"
        << "cover" << 1 << 1.2 << true << 15.0 << H - 80;
    QTest::newRow("portrait cover, hidden by the market")
        << "portrait"
        << "cover" << 0 << 1.5 << false << 15.0 << 800 / 1.5 - 80;
    QTest::newRow("portrait spread") << "portrait"
                                     << "spread" << 1 << 1.5 << false << 15.0 << 800 / 1.5 - 80;
    QTest::newRow("landscape cover, wide spreads")
        << "landscape"
        << "cover" << 1 << 1.5 << true << W / 2 - H * 1.5 / 4 << 800 / 1.5 - 64;
    QTest::newRow("landscape cover, narrow spreads")
        << "landscape"
        << "cover" << 1 << 1.2 << true << W / 2 - H * 1.2 / 4 << H - 80;
}

void tst_SpreadPageLogic::legalIcon()
{
    QFETCH(QString, mode);
    QFETCH(QString, type);
    QFETCH(int, show);
    QFETCH(double, aspect);
    QFETCH(bool, visible);
    QFETCH(double, x);
    QFETCH(double, y);

    SpreadPageLogic page;
    // The aspect ratio and the market's choice are set before setUp writes the entry.
    page.setAspectRatio(aspect);
    page.setShowBrochureLegalInfo(show);
    setUp(page, mode, W, entry(type));
    const QVariantMap icon = page.legalIcon();
    QCOMPARE(icon.value("visible").toBool(), visible);
    // The position is compared for hidden icons too, so it has to be right whether or not the icon
    // is visible.
    QCOMPARE(icon.value("x").toDouble(), x);
    QCOMPARE(icon.value("y").toDouble(), y);
}

// The ratio 1.465 describes two pages, so a portrait cover uses half of it, 0.7325. Both then come
// out equally high: 800 / 1.465 and 400 / 0.7325 are each about 546. Landscape returns the box
// unchanged.
void tst_SpreadPageLogic::imageSize_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QSizeF>("box");
    QTest::addColumn<QSizeF>("size");

    // R above w/h: the width fills and the height follows.
    QTest::newRow("portrait spread, R above")
        << "portrait"
        << "spread" << QSizeF(800, 600) << QSizeF(800, 800 / 1.465);
    QTest::newRow("portrait cover, R above")
        << "portrait"
        << "cover" << QSizeF(400, 600) << QSizeF(400, 400 / 0.7325);
    // R below w/h: the height fills and the box width is kept.
    QTest::newRow("portrait spread, R below") << "portrait"
                                              << "spread" << QSizeF(800, 500) << QSizeF(800, 500);
    QTest::newRow("portrait cover, R below") << "portrait"
                                             << "cover" << QSizeF(400, 500) << QSizeF(400, 500);
    QTest::newRow("landscape, the box") << "landscape"
                                        << "spread" << QSizeF(700, 400) << QSizeF(700, 400);
}

void tst_SpreadPageLogic::imageSize()
{
    QFETCH(QString, mode);
    QFETCH(QString, type);
    QFETCH(QSizeF, box);
    QFETCH(QSizeF, size);
    // Called without a page object, so the result depends on the five arguments alone.
    QCOMPARE(SpreadPageLogic::imageSize(mode, type, box.width(), box.height(), 1.465), size);
}

QTEST_MAIN(tst_SpreadPageLogic)
#include "tst_SpreadPageLogic.moc"
