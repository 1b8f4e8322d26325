/*
 * Drives the brochure pager, and in the last test the find-a-rep bar, inside a real Qt Quick
 * window and checks the outcome through QML properties, scene geometry and raised events. Each
 * test builds its own ViewerStage, shows a scene from QML source, and acts on it with drags,
 * clicks, touches or invoked QML functions. Pager tests open a generated brochure after the scene
 * is shown and keep that model alive in a local variable, since the stage gets only a raw pointer.
 * Waiting comes in two forms: stage.time().advance() moves the stage's clock past tap and layout
 * delays, while the QTRY macros and waitUntilSettled() follow the strip until its movement ends.
 * Events are counted from the moment a recorder is created, so the recorder must exist before the
 * gesture it is to hear.
 */
#include "brochure/catalogue/model/vo/MediaVO.h"
#include "brochure/HeardEvents.h"
#include "brochure/viewer/events/FindARepOverlayEvents.h"
#include "brochure/ViewerStage.h"
#include "core/constants/AppConstants.h"
#include "support/BusRecorder.h"
#include "support/Screenshots.h"

#include <QPointingDevice>
#include <QScopeGuard>

#include <cmath>

namespace {
// The object name is what stage.find() uses to reach the viewer, so a test that needs the viewer
// depends on this exact string.
const QByteArray viewerScene = "SpreadsViewer { objectName: \"viewer\" }";

// Offset of the strip in pixels. In a 360 wide portrait window the cover takes 360 and each spread
// 720, so spread n starts at 360 * (2n - 1): spread 3 at 1800, and its right page at 2160. In
// landscape each page is one window wide, so spread n starts at n times the width.
double contentX(ViewerStage& stage)
{
    return stage.find(QStringLiteral("spreadsViewerList"))->property("contentX").toDouble();
}

// The zoom state sits on the page's logic object and not on the page item, so tests read scale and
// zoomed through this pointer. It is null if the page has no such property.
QObject* logicOf(QQuickItem* page)
{
    return page->property("logic").value<QObject*>();
}

// A drag that has ended and whose glide has come to rest.
void settle(ViewerStage& stage)
{
    QQuickItem* strip = stage.find(QStringLiteral("spreadsViewerList"));
    // All three flags must be down together: a drag can be over while the strip still glides, and
    // settling covers the stretch that dragging does not.
    QTRY_VERIFY(!strip->property("dragging").toBool() && !strip->property("settling").toBool() &&
                !strip->property("moving").toBool());
    QVERIFY(waitUntilSettled(stage.view()));
}
} // namespace

// The pager and its pages in a real window: drags, taps, zoom and pinch as a user makes them.
class tst_SpreadsViewerQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dragsPageAndSettleOnViewWidths();
    // Qt Test runs a slot ending in _data first and then calls the test of the same name once per
    // row, so the two names must stay in step.
    void aReleasedSwipeGlidesOnlyToTheNextPage_data();
    void aReleasedSwipeGlidesOnlyToTheNextPage();
    void pagesTurnInTheReadingDirection_data();
    void pagesTurnInTheReadingDirection();
    void doubleTapZoomsAndBlocksPagingUntilTheNext();
    void twoFingerPinchZooms();
    void portraitZoomMasksTheHalfUnderTheTap();
    void tapOnTheMiniPageAsksForTheFullBrochureOnce();
    void iconsRaiseTheirEventsAndArrivalsReachThePage();
    void multimediaIconOpensTheExtrasOfItsPage_data();
    void multimediaIconOpensTheExtrasOfItsPage();
    void turningTheViewLaysOutAroundTheSameSpread();
    void theBarsPressLeaveAndTap();
};

void tst_SpreadsViewerQml::dragsPageAndSettleOnViewWidths()
{
    ViewerStage stage;
    QVERIFY(stage.show(viewerScene, {360, 640}));
    auto spreads = ViewerStage::brochure(ViewerStage::tenSpreads());
    stage.open(spreads.get());
    QQuickItem* strip = stage.find(QStringLiteral("spreadsViewerList"));
    QCOMPARE(contentX(stage), 0.0);

    // Cover, then the left and the right page of the first spread, then the next spread.
    const QList<double> expected{360, 720, 1080, 1440};
    // Each drag of 120 covers only a third of the window, so the strip itself has to complete the
    // turn. Starting at 0, it must come to rest at 360, 720, 1080 and 1440, one window width
    // further each time.
    for (double settled : expected) {
        stage.drag(-120);
        // Under load the snap back to a page may start only after the strip reports rest.
        QTRY_COMPARE_WITH_TIMEOUT(contentX(stage), settled, 10000);
        // The first comparison can succeed while the strip is merely passing the right offset, so
        // the value is compared again once nothing moves.
        QTRY_VERIFY(!strip->property("moving").toBool());
        QVERIFY(waitUntilSettled(stage.view()));
        QCOMPARE(contentX(stage), settled);
    }
    // Offset 1440 is the right half of spread 2, which covers 1080 to 1800. The index counts
    // spreads and not single pages, hence 2 after four turns.
    QCOMPARE(strip->property("indexInView").toInt(), 2);
    // Back by one page.
    stage.drag(120);
    QTRY_COMPARE_WITH_TIMEOUT(contentX(stage), 1080.0, 10000);
    QTRY_VERIFY(!strip->property("moving").toBool());
    QVERIFY(waitUntilSettled(stage.view()));
    QCOMPARE(contentX(stage), 1080.0);
    // With spread 2 in view its neighbours 1 and 3 are instantiated as well, but the cover, two
    // places away, is not. Code that looks up a page must therefore bring it near the view first.
    QVERIFY(stage.page(1) && stage.page(2) && stage.page(3));
    QVERIFY(!stage.page(0));
}

void tst_SpreadsViewerQml::aReleasedSwipeGlidesOnlyToTheNextPage_data()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("settled");
    // Both rows start from 1800, the left half of spread 3. One page on is 1800 + 360 = 2160 and
    // one page back is 1800 - 360 = 1440.
    QTest::newRow("forward") << -200.0 << 2160.0;
    QTest::newRow("back") << 200.0 << 1440.0;
}

// A swipe released while the finger still moves would flick on from the page the strip glides
// to, however busy the machine: the strip never flicks and stops on the next page.
void tst_SpreadsViewerQml::aReleasedSwipeGlidesOnlyToTheNextPage()
{
    QFETCH(double, dx);
    QFETCH(double, settled);
    ViewerStage stage;
    QVERIFY(stage.show(viewerScene, {360, 640}));
    auto spreads = ViewerStage::brochure(ViewerStage::tenSpreads());
    stage.open(spreads.get(), 3);
    QQuickItem* strip = stage.find(QStringLiteral("spreadsViewerList"));
    QVERIFY(waitUntilSettled(stage.view()));
    QCOMPARE(contentX(stage), 1800.0);

    stage.drag(dx);
    // This is read straight after the release, without polling, because a flick that had started
    // could be over by the time a retry looked.
    QVERIFY(!strip->property("flicking").toBool());
    QTRY_VERIFY(!strip->property("moving").toBool());
    QVERIFY(waitUntilSettled(stage.view()));
    QCOMPARE(contentX(stage), settled);
}

void tst_SpreadsViewerQml::pagesTurnInTheReadingDirection_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

// The strip runs as the app reads: right to left the cover fills the window, the first spread
// waits beyond its left edge, a swipe to the right turns on and one to the left turns back;
// each spread still shows its halves as printed, the left one at the left.
void tst_SpreadsViewerQml::pagesTurnInTheReadingDirection()
{
    QFETCH(bool, rightToLeft);
    ViewerStage stage;
    // The reading direction is a static setting that outlives the stage. It is set before the
    // scene is shown, so the viewer is built with it, and the guard puts it back even when a
    // failed check returns early; otherwise later tests would run right to left.
    AppConstants::setIS_RTL(rightToLeft);
    const auto restore = qScopeGuard([] { AppConstants::setIS_RTL(false); });
    QVERIFY(stage.show(viewerScene, {360, 640}));
    auto spreads = ViewerStage::brochure(ViewerStage::tenSpreads());
    stage.open(spreads.get());
    QQuickItem* strip = stage.find(QStringLiteral("spreadsViewerList"));
    QVERIFY(waitUntilSettled(stage.view()));
    // Finger movement that turns one page on. Its sign flips with the reading direction, so -on is
    // always a turn back.
    const double on = rightToLeft ? 120 : -120;
    QCOMPARE(sceneRect(stage.page(0)), QRectF(0, 0, 360, 640));
    const QRectF first = sceneRect(stage.page(1));
    QCOMPARE(first.width(), 720.0);
    // The spread is 720 wide and touches the cover. Left to right it begins at the window's right
    // edge, 360; right to left it ends at the left edge, 0, and so begins at -720.
    QCOMPARE(first.left(), rightToLeft ? -720.0 : 360.0);

    // Against the reading direction the cover stays.
    stage.drag(-on);
    settle(stage);
    QCOMPARE(strip->property("position").toDouble(), 0.0);
    QCOMPARE(sceneRect(stage.page(0)), QRectF(0, 0, 360, 640));
    QCOMPARE(strip->property("indexInView").toInt(), 0);

    // The first spread's page nearer the cover, then its other page: the window's middle shows
    // the right half first right to left, the left half first left to right.
    const QPointF middle(180, 320);
    // The window shows 360 of the spread's 720 pixels, so its middle falls on the centre of a
    // half: 180 in the left one, 540 in the right one. Only the order of the two depends on the
    // direction.
    const QList<double> halves = rightToLeft ? QList<double>{540, 180} : QList<double>{180, 540};
    for (double half : halves) {
        stage.drag(on);
        settle(stage);
        QCOMPARE(strip->property("indexInView").toInt(), 1);
        QCOMPARE(stage.page(1)->mapFromScene(middle).x(), half);
    }
    // Unlike a scene coordinate, position grows away from the cover in both directions: 360 to the
    // nearer page and another 360 to the other one give 720. The viewer's scrollPosition has to
    // report the same number.
    QCOMPARE(strip->property("position").toDouble(), 720.0);
    QCOMPARE(stage.find(QStringLiteral("viewer"))->property("scrollPosition").toDouble(), 720.0);
    // The odd page is still the left half, wherever the spread lies.
    const QQuickItem* masked = findItemNamed(stage.page(1), QStringLiteral("maskedImage"));
    QVERIFY(sceneRect(masked).left() < sceneRect(masked).right());

    stage.drag(on);
    settle(stage);
    QCOMPARE(strip->property("indexInView").toInt(), 2);
    stage.drag(-on);
    settle(stage);
    QCOMPARE(strip->property("indexInView").toInt(), 1);
    // Coming back from the second spread lands on the half next to it, the last one seen on the
    // way out, and not on the half where the spread was first entered.
    QCOMPARE(stage.page(1)->mapFromScene(middle).x(), halves.last());
}

void tst_SpreadsViewerQml::doubleTapZoomsAndBlocksPagingUntilTheNext()
{
    ViewerStage stage;
    QVERIFY(stage.show(viewerScene, {640, 400}));
    auto spreads = ViewerStage::brochure(ViewerStage::tenSpreads());
    stage.open(spreads.get(), 1);
    QQuickItem* strip = stage.find(QStringLiteral("spreadsViewerList"));
    // The recorder keeps its counts for the whole test, so the final count of one product list
    // also shows that neither double tap was taken for a single tap.
    HeardEvents heard(strip, {BrochureEvents::DISABLE_SCROLL, BrochureEvents::ENABLE_SCROLL,
                              BrochureEvents::SHOW_PRODUCT_LIST});
    QQuickItem* page = stage.page(1);
    QVERIFY(page);
    QObject* logic = logicOf(page);
    QCOMPARE(contentX(stage), 640.0);

    stage.click(page);
    stage.click(page);
    // Moves past the tap delay, so that a click wrongly held back as a single tap would have
    // raised its event before the counts are read.
    stage.time().advance(300);
    QCOMPARE(logic->property("scale").toDouble(), 2.0);
    QVERIFY(!strip->property("interactive").toBool());
    QCOMPARE(heard.count(BrochureEvents::DISABLE_SCROLL), 1);
    QCOMPARE(heard.count(BrochureEvents::SHOW_PRODUCT_LIST), 0);

    // While the page is zoomed the strip is not interactive, so a drag that would otherwise turn
    // the page must leave it at 640.
    stage.drag(-200);
    QVERIFY(waitUntilSettled(stage.view()));
    QCOMPARE(contentX(stage), 640.0);

    stage.click(page);
    stage.click(page);
    stage.time().advance(300);
    QCOMPARE(logic->property("scale").toDouble(), 1.0);
    QVERIFY(strip->property("interactive").toBool());
    QCOMPARE(heard.count(BrochureEvents::ENABLE_SCROLL), 1);
    // The same drag as before now turns the page, from 640 to 1280, which shows that the second
    // double tap gave paging back.
    stage.drag(-200);
    // The snap may start only after the strip reports rest under load.
    QTRY_COMPARE_WITH_TIMEOUT(contentX(stage), 1280.0, 10000);
    QTRY_VERIFY(!strip->property("moving").toBool());
    QVERIFY(waitUntilSettled(stage.view()));
    QCOMPARE(contentX(stage), 1280.0);

    // A single tap on the product frame reaches the pager's hot-spot test.
    QQuickItem* next = stage.page(2);
    // A quarter of the width and height lies on the spread's product frame. The tap is acted on
    // only after the delay, hence the advance before the count.
    stage.click(next, {next->width() / 4, next->height() / 4});
    stage.time().advance(300);
    QCOMPARE(heard.count(BrochureEvents::SHOW_PRODUCT_LIST), 1);
    // The tap also marks the product in the model's own record, not just in the event that was
    // raised.
    QCOMPARE(spreads->recordAt<SpreadVO>(2)->products.at(0).isSelected, 1);
}

void tst_SpreadsViewerQml::twoFingerPinchZooms()
{
    ViewerStage stage;
    QVERIFY(stage.show(viewerScene, {640, 400}));
    auto spreads = ViewerStage::brochure(ViewerStage::tenSpreads());
    stage.open(spreads.get(), 1);
    QQuickItem* strip = stage.find(QStringLiteral("spreadsViewerList"));
    QQuickItem* page = stage.page(1);
    QObject* logic = logicOf(page);
    QVERIFY(waitUntilSettled(stage.view()));

    QPointingDevice* touch = QTest::createTouchDevice();
    QQuickView* window = stage.view();
    const QPoint centre(320, 200);
    // The fingers start 40 pixels apart, at x 300 and 340. After 20 steps each is 20 + 14 * 20 =
    // 300 from the centre, so they end 600 apart at x 20 and 620, still inside the 640 wide
    // window.
    QTest::touchEvent(window, touch)
        .press(0, centre - QPoint(20, 0))
        .press(1, centre + QPoint(20, 0));
    // Each update adds its relative growth to the scale: spreading the fingers fifteenfold
    // goes well past 2.
    for (int step = 1; step <= 20; ++step) {
        QTest::touchEvent(window, touch)
            .move(0, centre - QPoint(20 + 14 * step, 0))
            .move(1, centre + QPoint(20 + 14 * step, 0));
    }
    QTest::touchEvent(window, touch)
        .release(0, centre - QPoint(300, 0))
        .release(1, centre + QPoint(300, 0));
    // The zoomed flag is polled, then the clock is moved on before the scale is read. However far
    // the fingers spread, the scale has to end at exactly 2, the same as after a double tap.
    QTRY_VERIFY(logic->property("zoomed").toBool());
    stage.time().advance(300);
    QCOMPARE(logic->property("scale").toDouble(), 2.0);
    QVERIFY(!strip->property("interactive").toBool());
}

void tst_SpreadsViewerQml::portraitZoomMasksTheHalfUnderTheTap()
{
    ViewerStage stage;
    QVERIFY(stage.show(viewerScene, {360, 640}));
    auto spreads = ViewerStage::brochure(ViewerStage::tenSpreads());
    stage.open(spreads.get(), 1);
    QQuickItem* strip = stage.find(QStringLiteral("spreadsViewerList"));
    // Moves the strip straight to the right half of spread 1, which starts at 360. The clicks at x
    // 540 in the page then fall at window x 180; without this step they would lie outside the
    // window.
    strip->setProperty("contentX", 720);
    QQuickItem* page = stage.page(1);
    // findItemNamed() returns a pointer to const, while invoking a method or clicking needs a
    // mutable item. The same cast appears below for the same reason.
    auto* masked = const_cast<QQuickItem*>(findItemNamed(page, QStringLiteral("maskedImage")));
    const double maskWidth = masked->property("maskWidth").toDouble();
    QCOMPARE(maskWidth, 720.0);

    // The right page, on screen now: only its half is drawn, the component keeps its width.
    stage.click(page, {540, 200});
    stage.click(page, {540, 200});
    stage.time().advance(300);
    // The mask names the half that is covered, not the one that is shown: a tap on the right page
    // masks the left.
    QCOMPARE(masked->property("mask").toString(), QStringLiteral("left"));
    QCOMPARE(masked->width(), maskWidth);
    // Asking for the other side while a mask is in place must change nothing, or the half the user
    // zoomed into would disappear.
    QMetaObject::invokeMethod(masked, "setMaskRight");
    QCOMPARE(masked->property("mask").toString(), QStringLiteral("left"));

    stage.click(page, {540, 200});
    stage.click(page, {540, 200});
    stage.time().advance(300);
    QCOMPARE(masked->property("mask").toString(), QString());
    // Taking the mask off must leave both width and position as they were, since a shifted picture
    // would no longer line up with its page.
    QCOMPARE(masked->width(), maskWidth);
    QCOMPARE(masked->x(), 0.0);
}

void tst_SpreadsViewerQml::tapOnTheMiniPageAsksForTheFullBrochureOnce()
{
    ViewerStage stage;
    QVERIFY(stage.show(viewerScene, {360, 640}));
    auto spreads = ViewerStage::brochure({"cover", "spread", "mini"});
    stage.open(spreads.get(), 2);
    QQuickItem* viewer = stage.find(QStringLiteral("viewer"));
    HeardEvents heard(viewer,
                      {BrochureEvents::DOWNLOAD_FULL_FROM_MINI, BrochureEvents::SPREADS_SWIPE});
    QQuickItem* page = stage.page(2);
    QVERIFY(page);
    QQuickItem* panel =
        const_cast<QQuickItem*>(findItemNamed(page, QStringLiteral("miniDownloadPanelPortrait")));
    QVERIFY(panel);
    QCOMPARE(findItemNamed(panel, QStringLiteral("miniCampaign"))->property("text").toString(),
             QStringLiteral("[Campaign] 7"));

    // One tap on the panel must give one request. The icon lies within the same panel, so the tap
    // on it below must add one more and not two.
    stage.click(panel, {panel->width() / 2, 30});
    QCOMPARE(heard.count(BrochureEvents::DOWNLOAD_FULL_FROM_MINI), 1);
    QQuickItem* icon =
        const_cast<QQuickItem*>(findItemNamed(panel, QStringLiteral("miniDownloadIcon")));
    stage.click(icon);
    QCOMPARE(heard.count(BrochureEvents::DOWNLOAD_FULL_FROM_MINI), 2);
    // Each of the two requests is accompanied by one swipe event, so the counts have to move
    // together.
    QCOMPARE(heard.count(BrochureEvents::SPREADS_SWIPE), 2);
}

void tst_SpreadsViewerQml::iconsRaiseTheirEventsAndArrivalsReachThePage()
{
    ViewerStage stage;
    QVERIFY(stage.show(viewerScene, {360, 640}));
    // Created before the brochure is opened, so it also hears what opening puts on the bus. The
    // other recorder listens at the viewer; comparing the two shows that the legal notice passes
    // the viewer and still arrives at the bus.
    BusRecorder onBus(stage.bus());
    // The second list gives the middle spread a 0, and that is the page whose download icon is
    // tapped below.
    auto spreads = ViewerStage::brochure({"cover", "spread", "back"}, {1, 0, 1});
    stage.open(spreads.get());
    QQuickItem* viewer = stage.find(QStringLiteral("viewer"));
    HeardEvents heard(viewer, {BrochureEvents::SHOW_LEGAL_NOTICE});

    stage.click(const_cast<QQuickItem*>(findItemNamed(stage.page(0), QStringLiteral("legalIcon"))));
    QCOMPARE(heard.count(BrochureEvents::SHOW_LEGAL_NOTICE), 1);
    QCOMPARE(onBus.count(BrochureEvents::SHOW_LEGAL_NOTICE), 1);

    // The download icon's request reaches the bus though nothing on the way listens; a second
    // tap under the loader asks nothing more.
    QMetaObject::invokeMethod(viewer, "setSelectedListIndex", Q_ARG(QVariant, 1));
    stage.time().advance(400);
    QQuickItem* page = stage.page(1);
    auto* icon = const_cast<QQuickItem*>(findItemNamed(page, QStringLiteral("downloadIcon")));
    QVERIFY(icon);
    // The first tap puts up the page loader. The second goes to the same spot, and the count on
    // the bus has to stay at one.
    stage.click(icon);
    QVERIFY(findItemNamed(page, QStringLiteral("pageLoader")));
    stage.click(icon);
    QCOMPARE(onBus.count(BrochureEvents::DOWNLOAD_SPREAD_IMAGE), 1);
    const auto asked = qvariant_cast<SpreadVO>(
        onBus.last(BrochureEvents::DOWNLOAD_SPREAD_IMAGE).dataMap().value("spread"));
    QCOMPARE(asked.spreadID, QStringLiteral("S1"));

    // The arrived image: the page shows it, with no icons or loaders left.
    QVariantMap arrived = spreads->get(1);
    arrived.insert("isDownloaded", 1);
    arrived.insert("mediumImagePathLocal",
                   ViewerStage::writeSpread(1, {586, 400}, QStringLiteral("spread")));
    arrived.remove("products");
    arrived.remove("multimedia");
    QMetaObject::invokeMethod(viewer, "updateData", Q_ARG(QVariant, arrived));
    QVERIFY(!findItemNamed(page, QStringLiteral("pageLoader")));
    QVERIFY(!findItemNamed(page, QStringLiteral("downloadIcon")));
    auto* picture = findItemNamed(page, QStringLiteral("spreadPicture"));
    // The picture may still be loading after the update, so its status is polled until it reaches
    // 1, the value of Image.Ready. The size checks below depend on a loaded picture.
    QTRY_COMPARE(picture->property("status").toInt(), 1);
    // In portrait the loaded picture is fitted into the two-screen box, its shape kept.
    const QQuickItem* masked = findItemNamed(page, QStringLiteral("maskedImage"));
    QCOMPARE(masked->width(), 720.0);
    // The picture is 586 by 400, so at a width of 720 its height is 288000 / 586 = 491.47, cut
    // down to 491. Rounding up would fail here.
    QCOMPARE(masked->height(), std::trunc(400 * 720 / 586.0));
}

void tst_SpreadsViewerQml::multimediaIconOpensTheExtrasOfItsPage_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("mediaPage");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("hiddenIcon");
    QTest::addColumn<QString>("pageSide");
    // In portrait each half has its own icon: odd page 3 is the left half and even page 4 the
    // right. In landscape both pages are on screen and share a single icon.
    QTest::newRow("portrait, odd page") << QSize(360, 640) << 3 << "mediaIcon_left"
                                        << "mediaIcon_right"
                                        << "portraitLeft";
    QTest::newRow("portrait, even page") << QSize(360, 640) << 4 << "mediaIcon_right"
                                         << "mediaIcon_left"
                                         << "portraitRight";
    QTest::newRow("landscape") << QSize(640, 360) << 3 << "mediaIcon_single"
                               << ""
                               << "landscape";
}

// A finger on a page's multimedia icon opens the products panel of that page on its extras:
// the tap data goes out at once, marked as a multimedia tap.
void tst_SpreadsViewerQml::multimediaIconOpensTheExtrasOfItsPage()
{
    QFETCH(QSize, window);
    QFETCH(int, mediaPage);
    QFETCH(QString, icon);
    QFETCH(QString, hiddenIcon);
    QFETCH(QString, pageSide);
    ViewerStage stage;
    QVERIFY(stage.show(viewerScene, window));
    auto spreads = ViewerStage::brochure({"cover", "spread", "back"});
    MediaVO media;
    media.mediaId = QStringLiteral("M1");
    media.pageNumber = mediaPage;
    // The medium is written into the record before the brochure is opened, so the page is built
    // with it.
    spreads->recordAt<SpreadVO>(1)->multimedia = {media};
    stage.open(spreads.get(), 1);
    QQuickItem* viewer = stage.find(QStringLiteral("viewer"));
    HeardEvents heard(viewer,
                      {BrochureEvents::SPREAD_ITEM_TAPPED, BrochureEvents::SHOW_PRODUCT_LIST});
    QQuickItem* page = stage.page(1);
    QVERIFY(page);
    // Opening spread 1 in portrait shows its left half at 360. The right half has to be moved into
    // the window, or the click on its icon would miss.
    if (pageSide == QLatin1String("portraitRight"))
        stage.find(QStringLiteral("spreadsViewerList"))->setProperty("contentX", 720);
    // Only rows that name an opposite icon check it. That item must exist but be invisible, so the
    // lookup itself is expected to succeed.
    if (!hiddenIcon.isEmpty())
        QVERIFY(!findItemNamed(page, hiddenIcon)->isVisible());
    auto* button = const_cast<QQuickItem*>(findItemNamed(page, icon));
    QVERIFY(button && button->isVisible());

    stage.click(button);
    // The clock is not advanced before these counts, unlike after an ordinary tap: the icon must
    // not wait to see whether a second tap follows.
    QCOMPARE(heard.count(BrochureEvents::SPREAD_ITEM_TAPPED), 1);
    const QVariantMap tap = heard.last(BrochureEvents::SPREAD_ITEM_TAPPED);
    QCOMPARE(tap.value("pageSide").toString(), pageSide);
    QCOMPARE(tap.value("mediaClick").toBool(), true);
    QCOMPARE(heard.count(BrochureEvents::SHOW_PRODUCT_LIST), 1);
}

void tst_SpreadsViewerQml::turningTheViewLaysOutAroundTheSameSpread()
{
    ViewerStage stage;
    QVERIFY(stage.show(viewerScene, {360, 640}));
    auto spreads = ViewerStage::brochure(ViewerStage::tenSpreads());
    stage.open(spreads.get(), 5);
    // Spread 5 starts at 360 for the cover plus four spreads of 720, which is 3240 or nine window
    // widths.
    QCOMPARE(contentX(stage), 9 * 360.0);
    QQuickItem* viewer = stage.find(QStringLiteral("viewer"));
    stage.view()->resize(640, 360);
    // Calls the viewer's resize handler directly after resizing the window, then moves the clock
    // on so that a delayed layout is finished before the checks.
    QMetaObject::invokeMethod(viewer, "onAppResize", Q_ARG(QVariant, 360), Q_ARG(QVariant, 640));
    stage.time().advance(200);
    QCOMPARE(viewer->property("selectedIndex").toInt(), 5);
    // The same spread now starts at 5 * 640 = 3200. Keeping the old offset of 3240 would leave the
    // strip 40 pixels off a page edge.
    QCOMPARE(contentX(stage), 5 * 640.0);
    QQuickItem* page = stage.page(5);
    QVERIFY(page);
    QCOMPARE(page->property("mode").toString(), QStringLiteral("landscape"));
    QCOMPARE(page->width(), 640.0);
}

void tst_SpreadsViewerQml::theBarsPressLeaveAndTap()
{
    ViewerStage stage;
    // The bar covers y 40 to 92 in a window 200 high, which leaves room below it for the pointer
    // to leave the bar without leaving the window.
    QVERIFY(stage.show("Item { objectName: \"holder\"; width: 360; height: 120\n"
                       "FindARepOverlay { objectName: \"bar\"; y: 40; width: 360; height: 52\n"
                       "txtSubmitWishlist: \"Find one\"; txtFindARep: \"hidden\" } }",
                       {360, 200}));
    QQuickItem* holder = stage.find(QStringLiteral("holder"));
    QQuickItem* bar = stage.find(QStringLiteral("bar"));
    HeardEvents heard(holder, {FindARepOverlayEvents::FIND_A_REP});
    QVERIFY(waitUntilSettled(stage.view()));
    const QPoint inside = bar->mapToScene(QPointF(100, 26)).toPoint();

    QTest::mousePress(stage.view(), Qt::LeftButton, {}, inside);
    QVERIFY(bar->property("pressed").toBool());
    // The press starts at y 66 and moves to 166, well below the bar. Leaving must clear the
    // pressed look at once, before the release, and the release outside must raise nothing.
    QTest::mouseMove(stage.view(), inside + QPoint(0, 100));
    QVERIFY(!bar->property("pressed").toBool());
    QTest::mouseRelease(stage.view(), Qt::LeftButton, {}, inside + QPoint(0, 100));
    QCOMPARE(heard.count(FindARepOverlayEvents::FIND_A_REP), 0);

    stage.click(bar);
    QCOMPARE(heard.count(FindARepOverlayEvents::FIND_A_REP), 1);
    // Of the two texts given to the bar, the label shows txtSubmitWishlist. It also has to follow
    // later changes, which the next assignment checks.
    QCOMPARE(findItemNamed(bar, QStringLiteral("findARepLabel"))->property("text").toString(),
             QStringLiteral("Find one"));
    bar->setProperty("txtSubmitWishlist", QStringLiteral("Later text"));
    QCOMPARE(findItemNamed(bar, QStringLiteral("findARepLabel"))->property("text").toString(),
             QStringLiteral("Later text"));

    // The whole invitation shows in a narrow window, inside the bar, and so does the icon.
    bar->setProperty("txtSubmitWishlist",
                     QStringLiteral("[Find a Representative to submit your shopping bag.]"));
    QVERIFY(waitUntilSettled(stage.view()));
    const QQuickItem* label = findItemNamed(bar, QStringLiteral("findARepLabel"));
    QVERIFY(!label->property("truncated").toBool());
    const QRectF barRect(0, 0, bar->width(), bar->height());
    for (const QQuickItem* part :
         {label, findItemNamed(bar, QStringLiteral("findRepPeopleIcon"))}) {
        // A text can be taller than its item, so the height actually drawn is taken from
        // contentHeight where the part has that property. The icon has none and falls back to its
        // item height.
        const QRectF drawn =
            part->mapRectToItem(bar, QRectF(0, 0, part->width(),
                                            part->property("contentHeight").isValid()
                                                ? part->property("contentHeight").toReal()
                                                : part->height()));
        QVERIFY2(barRect.contains(drawn), qPrintable(part->objectName()));
    }
    // The bar clips its children, so anything drawn beyond its edges would be cut off; that is why
    // the parts must fit inside it.
    QVERIFY(bar->clip());
}

// Supplies main() with the application object that the windows need. The moc file is included here
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_SpreadsViewerQml)
#include "tst_SpreadsViewerQml.moc"
