/*
 * Runs the extras panel against a MultimediaWorld whose clock the tests move by hand. Tests that
 * look at the list first put spreads into the world's brochure, then create the panel, open it and
 * advance the clock by BUILD_DELAY_MS, since nothing is listed before the delayed build. The world
 * is new for each test, so timers, settings and pages do not carry over. The results are read back
 * through the panel's flags, its items and its filter entries.
 */
#include "brochure/MultimediaWorld.h"
#include "brochure/shelf/model/presentation/BrochureExtrasPM.h"

#include <QTest>

namespace {
// All records get the same thumbnail address, so a test can tell a thumbnail the panel replaced or
// blanked from one it left alone.
MediaVO item(const QString& id, const QString& type, const QString& url = "https://cdn.example/x")
{
    MediaVO media;
    media.mediaId = id;
    media.mediaType = type;
    media.mediaUrl = url;
    media.thumbnailURL = "https://cdn.example/thumb.png";
    return media;
}

SpreadVO spread(const QList<MediaVO>& multimedia)
{
    SpreadVO page;
    page.multimedia = multimedia;
    return page;
}

} // namespace

class tst_BrochureExtrasPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void content_data();
    void content();
    void filterPicks();
    void videoThumbnails();
    void buildWaitsForItsOwnDelay();
    void releaseBeforeTheBuildCancelsIt();
    void rowPresets();

private:
    BrochureExtrasPM* makePM();

    std::unique_ptr<MultimediaWorld> m_world;
};

void tst_BrochureExtrasPM::init()
{
    m_world = std::make_unique<MultimediaWorld>();
}

void tst_BrochureExtrasPM::cleanup()
{
    m_world.reset();
}

BrochureExtrasPM* tst_BrochureExtrasPM::makePM()
{
    return m_world->context->create<BrochureExtrasPM>(this);
}

// The filter column is true as soon as the spreads hold more than one media type, even if one of
// them is a type without its own filter entry. The listed ids follow spread order, then the order
// inside a spread, with empty spreads adding nothing.
void tst_BrochureExtrasPM::content_data()
{
    QTest::addColumn<QList<SpreadVO>>("spreads");
    QTest::addColumn<bool>("filter");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("no media: the empty text only")
        << QList<SpreadVO>{spread({}), spread({})} << false << true << QStringList{};
    QTest::newRow("one type: no filter")
        << QList<SpreadVO>{spread({item("a", "image")}), spread({item("b", "image")})} << false
        << false << QStringList{"a", "b"};
    QTest::newRow("both types: spread then multimedia order")
        << QList<SpreadVO>{spread({item("a", "video", "https://v.example/watch?v=1"),
                                   item("b", "image")}),
                           spread({}), spread({item("c", "image")})}
        << true << false << QStringList{"a", "b", "c"};
    QTest::newRow("an unknown type shows the filter")
        << QList<SpreadVO>{spread({item("a", "image"), item("b", "audio")})} << true << false
        << QStringList{"a", "b"};
    QTest::newRow("duplicates stay")
        << QList<SpreadVO>{spread({item("a", "image")}), spread({item("a", "image")})} << false
        << false << QStringList{"a", "a"};
}

// After the build exactly one of list and empty text is shown, and the filter starts at index 0,
// which lists everything.
void tst_BrochureExtrasPM::content()
{
    QFETCH(QList<SpreadVO>, spreads);
    QFETCH(bool, filter);
    QFETCH(bool, empty);
    QFETCH(QStringList, listed);
    m_world->neighbours->brochure->pagesCollection = spreads;
    auto* pm = makePM();
    pm->open();
    m_world->time.advance(BrochureExtrasPM::BUILD_DELAY_MS);
    QVERIFY(pm->isBuilt());
    QCOMPARE(pm->filterShown(), filter);
    QCOMPARE(pm->emptyShown(), empty);
    QCOMPARE(pm->listShown(), !empty);
    QCOMPARE(pm->filterIndex(), 0);
    QCOMPARE(MultimediaWorld::ids(pm->items()), listed);
}

// The audio item c has no entry of its own: the three entries are all, videos and images. Index 1
// gives a, index 2 gives b and d, and c shows up only under index 0.
void tst_BrochureExtrasPM::filterPicks()
{
    m_world->neighbours->brochure->pagesCollection = {
        spread({item("a", "video", "https://v.example/watch?v=1"), item("b", "image")}),
        spread({item("c", "audio"), item("d", "image")})};
    auto* pm = makePM();
    pm->open();
    m_world->time.advance(BrochureExtrasPM::BUILD_DELAY_MS);
    const QVariantList entries = pm->filterEntries();
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.at(0).toMap().value("typeName"), pm->text("eg_filter_default"));
    QCOMPARE(entries.at(0).toMap().value("typeName"), "[All]");
    pm->selectFilter(1);
    QCOMPARE(MultimediaWorld::ids(pm->items()), QStringList{"a"});
    pm->selectFilter(2);
    QCOMPARE(MultimediaWorld::ids(pm->items()), (QStringList{"b", "d"}));
    pm->selectFilter(0);
    QCOMPARE(MultimediaWorld::ids(pm->items()), (QStringList{"a", "b", "c", "d"}));
    // Picking a filter narrows the items but must not hide the filter itself, even when the
    // remaining items share one type.
    QVERIFY(pm->filterShown());
}

// A video's thumbnail is built from the v parameter of its address: watch?v=abc becomes
// /vi/abc/default.jpg under the world's base. Video b has no such parameter, so its thumbnail is
// blank, while the image keeps its own.
void tst_BrochureExtrasPM::videoThumbnails()
{
    m_world->neighbours->brochure->pagesCollection = {
        spread({item("a", "video", "https://v.example/watch?v=abc"),
                item("b", "video", "https://v.example/abc"), item("c", "image")})};
    auto* pm = makePM();
    pm->open();
    m_world->time.advance(BrochureExtrasPM::BUILD_DELAY_MS);
    const auto rows = pm->items()->records<MediaVO>();
    QCOMPARE(rows.at(0)->thumbnailURL, m_world->base + "/vi/abc/default.jpg");
    QCOMPARE(rows.at(1)->thumbnailURL, QString());
    QCOMPARE(rows.at(2)->thumbnailURL, "https://cdn.example/thumb.png");
    // The brochure's own records keep theirs.
    QCOMPARE(m_world->neighbours->brochure->pagesCollection.first().multimedia.at(1).thumbnailURL,
             "https://cdn.example/thumb.png");
}

// One millisecond short of the delay neither the list nor the empty text may show, so an unbuilt
// panel is not mistaken for an empty one.
void tst_BrochureExtrasPM::buildWaitsForItsOwnDelay()
{
    m_world->neighbours->brochure->pagesCollection = {spread({item("a", "image")})};
    auto* pm = makePM();
    pm->open();
    m_world->time.advance(BrochureExtrasPM::BUILD_DELAY_MS - 1);
    QVERIFY(!pm->isBuilt());
    QVERIFY(!pm->listShown() && !pm->emptyShown());
    m_world->time.advance(1);
    QVERIFY(pm->isBuilt());
}

void tst_BrochureExtrasPM::releaseBeforeTheBuildCancelsIt()
{
    m_world->neighbours->brochure->pagesCollection = {spread({item("a", "image")})};
    auto* pm = makePM();
    pm->open();
    m_world->time.advance(500);
    pm->release();
    // Moving the clock on after the release would fire a build timer that was still running.
    m_world->time.advance(5000);
    QVERIFY(!pm->isBuilt());
    QVERIFY(!pm->isOpen());
    QCOMPARE(pm->items()->count(), 0);
    // A released panel is never opened again.
    pm->open();
    QVERIFY(!pm->isOpen());
    // Neither the cancelled build nor the refused second open may leave a timer on the clock.
    QCOMPARE(m_world->time.pendingCount(), 0);
}

// The presets are available without opening the panel. The disableMultimediaEmailShare setting of
// 1 comes out as hideEmailShare 1, both in the map and through the panel's own getter.
void tst_BrochureExtrasPM::rowPresets()
{
    FullRepOrderingVO full;
    full.supportBrochureShare = 1;
    full.disableMultimediaEmailShare = 1;
    full.showFavorites = 0;
    m_world->settingsWith(full, 1);
    m_world->config->userVO().isRep = 1;
    auto* pm = makePM();
    const QVariantMap presets = pm->rowPresets();
    QCOMPARE(presets.value("user"), "Rep");
    QCOMPARE(presets.value("IsPageVisible"), true);
    QCOMPARE(presets.value("pageTxt"), "[Page]");
    QCOMPARE(presets.value("showFavorites"), 0);
    QCOMPARE(presets.value("supportBrochureShare"), 1);
    QCOMPARE(presets.value("hideEmailShare"), 1);
    QCOMPARE(presets.value("showVKShare"), 1);
    QCOMPARE(pm->viewDataObj().value("brochureType"), "Mini");
    QCOMPARE(pm->supportBrochureShare(), 1);
    QCOMPARE(pm->hideEmailShare(), 1);
}

QTEST_MAIN(tst_BrochureExtrasPM)
#include "tst_BrochureExtrasPM.moc"
