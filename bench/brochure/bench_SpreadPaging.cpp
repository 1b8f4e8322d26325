// Paging through a brochure of 100 spreads of 2048 × 1398 JPEGs in the pager, offscreen with
// the software renderer, against a bare Flickable of 100 plain pages paged the same way in the
// same run. Goals: no interval between two rendered frames above 25 ms while a page settles,
// and resident memory after paging at most 50 MB above the pager open at spread 0 (the pager
// keeps three pages and decodes each picture at its box size, outside the image cache). The
// same paging runs again over the screen's components: the pager with the carousel built over
// the same list (a hundred thumbnails of small images), which must meet the same goals.

#include "brochure/catalogue/model/vo/SpreadVO.h"
#include "core/model/RecordListModel.h"
#include "core/storage/AppStorage.h"
#include "support/RatioReporter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {
// The bare scene repeats its pages by a literal 100 of its own, so a change here has to be made
// there too, or the two runs page over different lengths.
constexpr int SPREADS = 100;
// Both Item scenes spell out 800 by 546 again in their text. The shape is that of the pictures:
// 800 / 546 and 2048 / 1398 both come to about 1.465.
constexpr QSize VIEW(800, 546);
constexpr double FRAME_LIMIT_MS = 25;
constexpr double MEMORY_LIMIT_MB = 50;

// The benchmarks leave their figures in the globals below, because main prints them only after the
// reporter has run everything.
struct Outcome {
    double maxFrameMs = 0;
    double growthMb = 0;
};
Outcome g_viewer;
Outcome g_screen;
Outcome g_bare;

// Takes the second field of statm, the resident pages, and counts 4 KiB to a page: 25600 pages
// give 25600 * 4 / 1024 = 100 MB. An unreadable file or a single field gives 0.
double residentMb()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4 / 1024 : 0;
}

// Keeps the event loop turning for the given time instead of sleeping, so that animations, image
// loading and drawing go on meanwhile.
void spin(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The generated spreads in app storage, one JPEG copied under a hundred names.
std::unique_ptr<RecordListModel> brochure()
{
    QImage image(2048, 1398, QImage::Format_RGB32);
    image.fill(QColor(0xF2, 0xC4, 0xD8));
    QPainter painter(&image);
    // Twenty stripes of 51 pixels, one every 102: the last starts at 19 * 102 = 1938 and ends at
    // 1989, inside the 2048. Its hue is 19 * 18 = 342, under the 360 where fromHsv stops
    // accepting.
    for (int band = 0; band < 20; ++band)
        painter.fillRect(band * 102, 0, 51, 1398, QColor::fromHsv(band * 18, 120, 230));
    painter.end();
    // Record 0 uses this file itself and the loop copies it for the others. The folder is made
    // first, since saving an image does not create one.
    const QString first = AppStorage::filePath(QStringLiteral("images/bench/large/0.jpg"));
    QDir().mkpath(QFileInfo(first).absolutePath());
    image.save(first, "JPG", 85);
    // All hundred records share this one small picture, while each has a large file of its own, so
    // a large picture cannot be found again under another record's address.
    const QString small = AppStorage::filePath(QStringLiteral("images/bench/small/0.jpg"));
    QDir().mkpath(QFileInfo(small).absolutePath());
    image.scaled(115, 79).save(small, "JPG", 85);
    auto list = std::unique_ptr<RecordListModel>(RecordListModel::of<SpreadVO>());
    QList<std::shared_ptr<SpreadVO>> records;
    // QFile::copy does not overwrite, so this counts on a fresh storage folder; both callers set
    // one as the root just before.
    for (int k = 0; k < SPREADS; ++k) {
        const QString relative = QStringLiteral("images/bench/large/%1.jpg").arg(k);
        if (k > 0)
            QFile::copy(first, AppStorage::filePath(relative));
        auto spread = std::make_shared<SpreadVO>();
        spread->spreadType = k == 0 ? QStringLiteral("cover") : QStringLiteral("spread");
        spread->sequenceIndex = k;
        spread->spreadID = QString::number(k);
        spread->isDownloaded = 1;
        spread->mediumImagePathLocal = AppStorage::address(relative);
        spread->isSmallDownloaded = 1;
        spread->smallImagePathLocal =
            AppStorage::address(QStringLiteral("images/bench/small/0.jpg"));
        records.append(spread);
    }
    list->setRecords(records);
    return list;
}

class Window {
public:
    // Builds the scene from text, shows it and lets it run for 300 ms, so the first frames are out
    // of the way before any paging.
    explicit Window(const QByteArray& qml)
    {
        m_view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(m_view.engine());
        component.setData(qml, QUrl(QStringLiteral("qrc:/bench/SpreadPaging.qml")));
        // The cast gives null both when the scene fails to build and when its root is no Item;
        // either one ends the program with the component's errors.
        m_root = qobject_cast<QQuickItem*>(component.create());
        if (!m_root)
            qFatal("%s", qPrintable(component.errorString()));
        m_view.setContent(QUrl(), nullptr, m_root);
        m_view.resize(VIEW);
        // Measures from one swapped frame to the next. With m_last at 0 a frame only sets the
        // starting point: swaps at 10.0, 26.7 and 43.3 ms after a reset count as 16.7 and 16.6,
        // and the wait before the first is left out.
        QObject::connect(&m_view, &QQuickWindow::frameSwapped, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            if (m_measuring && m_last > 0)
                m_maxMs = std::max(m_maxMs, double(now - m_last) / 1e6);
            m_last = now;
        });
        // The clock has to run before the window is shown, as the frame handler reads it from the
        // first swap on.
        m_clock.start();
        m_view.show();
        spin(300);
    }

    QQuickItem* root() const { return m_root; }
    // Finds the moving list in any of the scenes: the bare one is itself named "strip", while the
    // pager scenes give that name to the inner list once they are completed. pageOnce uses the
    // result without a null check, so a new scene must carry the name too.
    QQuickItem* strip() const
    {
        if (m_root->objectName() == QLatin1String("strip"))
            return m_root;
        return m_root->findChild<QQuickItem*>(QStringLiteral("strip"));
    }

    // Pages once to the right: a drag of one pixel released, then the settle to the next page.
    void pageOnce()
    {
        QQuickItem* flick = strip();
        // The call runs at once in this thread, so "settling" is already up to date when the loop
        // below first reads it. If it were still false there, the loop would end at once and no
        // frame would be measured.
        QMetaObject::invokeMethod(m_root, "pageOnce");
        // Clearing the last swap keeps the pause since the previous page from counting as a long
        // frame.
        m_last = 0;
        m_measuring = true;
        while (flick->property("settling").toBool())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        m_measuring = false;
    }
    // The longest interval over all pagings of this window; it is not reset between pages.
    double maxFrameMs() const { return m_maxMs; }

private:
    QQuickView m_view;
    QQuickItem* m_root = nullptr;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    bool m_measuring = false;
    double m_maxMs = 0;
};

// pageOnce plays the list's own drag by hand. The start is noted before contentX moves, so the two
// differ by exactly one pixel when settleDrag runs.
const QByteArray viewerScene = R"(
import QtQuick
import Bexa.Brochure.Viewer
SpreadsViewer {
    id: viewer
    function pageOnce() {
        const list = viewer.smartCarousel
        list.dragStart = list.contentX
        list.logic.dragStarted()
        list.contentX = list.contentX + 1
        list.settleDrag()
    }
    Component.onCompleted: smartCarousel.objectName = "strip"
}
)";

// The root Item forwards both functions, so the C++ side calls the same two names on it as on the
// pager alone. The carousel takes the first six of the ten arguments, the same list among them.
const QByteArray screenScene = R"(
import QtQuick
import Bexa.Brochure.Viewer
Item {
    id: screen
    width: 800; height: 546
    function createUserInterface(items, full, size, campaign, h, w, reset, mode, scroll, index) {
        viewer.createUserInterface(items, full, size, campaign, h, w, reset, mode, scroll, index)
        carousel.createUserInterface(items, full, size, campaign, h, w)
    }
    function pageOnce() { viewer.pageOnce() }
    SpreadsViewer {
        id: viewer
        function pageOnce() {
            const list = viewer.smartCarousel
            list.dragStart = list.contentX
            list.logic.dragStarted()
            list.contentX = list.contentX + 1
            list.settleDrag()
        }
        Component.onCompleted: smartCarousel.objectName = "strip"
    }
    SpreadsCarousel { id: carousel; height: 200 }
}
)";

// The target is the next page edge to the right. The added 1 matters when a page is at rest on an
// edge: at 800, ceil(801 / 800) * 800 gives 1600, where ceil(800 / 800) would stay at 800. From 0,
// 99 calls end at 79200, the last page.
const QByteArray bareScene = R"(
import QtQuick
Flickable {
    id: strip
    objectName: "strip"
    width: 800; height: 546
    contentWidth: row.width; contentHeight: height
    readonly property bool settling: settle.running
    function pageOnce() {
        settle.to = Math.ceil((strip.contentX + 1) / width) * width
        settle.restart()
    }
    Item { width: 1; height: 1 }
    Row {
        id: row
        Repeater {
            model: 100
            Rectangle { width: 800; height: 546; color: Qt.hsva((index % 20) / 20, 0.5, 0.9, 1) }
        }
    }
    NumberAnimation { id: settle; target: strip; property: "contentX"; duration: 250
                      easing.type: Easing.OutCubic }
}
)";

// One whole run in a storage folder of its own. The root is set before the brochure is made,
// because the pictures are written under it. The list is declared before the window and so
// outlives it, which the scene needs, since it is handed a bare pointer.
Outcome pageThrough(const QByteArray& scene)
{
    QTemporaryDir storage;
    AppStorage::setRoot(storage.path());
    auto spreads = brochure();
    Window window(scene);
    // The arguments go by position and as QVariant, the type that untyped QML parameters have; the
    // height comes before the width.
    QMetaObject::invokeMethod(window.root(), "createUserInterface",
                              Q_ARG(QVariant, QVariant::fromValue(spreads.get())),
                              Q_ARG(QVariant, true), Q_ARG(QVariant, QStringLiteral("")),
                              Q_ARG(QVariant, QStringLiteral("")), Q_ARG(QVariant, VIEW.height()),
                              Q_ARG(QVariant, VIEW.width()), Q_ARG(QVariant, false),
                              Q_ARG(QVariant, QString()), Q_ARG(QVariant, 0), Q_ARG(QVariant, 0));
    // The wait lets the first pages finish loading, so their memory belongs to the starting figure
    // and not to the growth.
    spin(600);
    const double opened = residentMb();
    // Starts at 1 because spread 0 is already open: 99 pagings reach spread 99.
    for (int k = 1; k < SPREADS; ++k)
        window.pageOnce();
    spin(600);
    return {window.maxFrameMs(), residentMb() - opened};
}

// The pictures are made within the timed loop here, whereas BM_PagerPaging makes them before its
// loop, so this whole-run time includes writing them. Frame intervals and memory growth are taken
// only after that.
void BM_ScreenPaging(benchmark::State& state)
{
    for (auto _ : state) {
        g_screen = pageThrough(screenScene);
        state.counters["max_frame_ms"] = g_screen.maxFrameMs;
        state.counters["rss_growth_mb"] = g_screen.growthMb;
    }
}

// Storage and list are made once ahead of the loop; the window is built anew in it, so its longest
// interval starts from 0.
void BM_PagerPaging(benchmark::State& state)
{
    QTemporaryDir storage;
    AppStorage::setRoot(storage.path());
    auto spreads = brochure();
    for (auto _ : state) {
        Window window(viewerScene);
        QMetaObject::invokeMethod(
            window.root(), "createUserInterface",
            Q_ARG(QVariant, QVariant::fromValue(spreads.get())), Q_ARG(QVariant, true),
            Q_ARG(QVariant, QStringLiteral("")), Q_ARG(QVariant, QStringLiteral("")),
            Q_ARG(QVariant, VIEW.height()), Q_ARG(QVariant, VIEW.width()), Q_ARG(QVariant, false),
            Q_ARG(QVariant, QString()), Q_ARG(QVariant, 0), Q_ARG(QVariant, 0));
        spin(600);
        const double opened = residentMb();
        for (int k = 1; k < SPREADS; ++k)
            window.pageOnce();
        spin(600);
        g_viewer = {window.maxFrameMs(), residentMb() - opened};
        state.counters["max_frame_ms"] = g_viewer.maxFrameMs;
        state.counters["rss_growth_mb"] = g_viewer.growthMb;
    }
}

// Has no list to hand over, so it needs no createUserInterface call; the pages are all part of the
// scene text.
void BM_BareFlickablePaging(benchmark::State& state)
{
    for (auto _ : state) {
        Window window(bareScene);
        const double opened = residentMb();
        for (int k = 1; k < SPREADS; ++k)
            window.pageOnce();
        spin(600);
        g_bare = {window.maxFrameMs(), residentMb() - opened};
        state.counters["max_frame_ms"] = g_bare.maxFrameMs;
        state.counters["rss_growth_mb"] = g_bare.growthMb;
    }
}

// One iteration is already a full pass over the spreads, and the globals keep just the last one.
// Growth is taken within each run, so memory left resident by an earlier benchmark is part of the
// starting figure.
BENCHMARK(BM_PagerPaging)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
BENCHMARK(BM_BareFlickablePaging)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
BENCHMARK(BM_ScreenPaging)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
} // namespace

int main(int argc, char** argv)
{
    // Both variables have to be set before the application object exists, as Qt picks its platform
    // plugin while building it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    RatioReporter reporter;
    reporter.run(argc, argv);
    reporter.printTimeRatio("paging 100 spreads, whole run", "BM_PagerPaging",
                            "BM_BareFlickablePaging", "ms");
    // The ratio shows 0.00 when the bare run left no interval, which avoids a division by zero. An
    // interval of exactly 25 ms counts as held.
    std::printf("longest frame interval while paging: %.1f ms vs bare Flickable %.1f ms, ratio "
                "%.2f x (limit %.0f ms: %s)\n",
                g_viewer.maxFrameMs, g_bare.maxFrameMs,
                g_bare.maxFrameMs > 0 ? g_viewer.maxFrameMs / g_bare.maxFrameMs : 0.0,
                FRAME_LIMIT_MS, g_viewer.maxFrameMs <= FRAME_LIMIT_MS ? "held" : "missed");
    std::printf("resident memory after paging: +%.1f MB over the pager open at spread 0 vs bare "
                "Flickable +%.1f MB (limit %.0f MB: %s)\n",
                g_viewer.growthMb, g_bare.growthMb, MEMORY_LIMIT_MB,
                g_viewer.growthMb <= MEMORY_LIMIT_MB ? "held" : "missed");
    reporter.printTimeRatio("paging 100 spreads over the screen's components, whole run",
                            "BM_ScreenPaging", "BM_BareFlickablePaging", "ms");
    std::printf("with the carousel built: longest frame interval %.1f ms, ratio %.2f x to the "
                "bare Flickable (limit %.0f ms: %s); resident memory +%.1f MB (limit %.0f MB: "
                "%s)\n",
                g_screen.maxFrameMs,
                g_bare.maxFrameMs > 0 ? g_screen.maxFrameMs / g_bare.maxFrameMs : 0.0,
                FRAME_LIMIT_MS, g_screen.maxFrameMs <= FRAME_LIMIT_MS ? "held" : "missed",
                g_screen.growthMb, MEMORY_LIMIT_MB,
                g_screen.growthMb <= MEMORY_LIMIT_MB ? "held" : "missed");
    // The verdicts are only printed: a missed goal does not change the exit status.
    return 0;
}
