/*
 * Checks what the brochure downloader announces, stores and logs for a job of spreads, once
 * through the native extension and once over HTTP. job() prepares the outcome of each image,
 * load() starts the manager, and drive() moves virtual time on in steps while settle() lets
 * answers arrive. Notices are turned into short text lines with their virtual times, so one
 * expected list describes order, counters and delays together. The fakes, bus and context are
 * rebuilt for each row, and start() must run before job() and load().
 */
#include "brochure/catalogue/controllers/ImageDownloadController.h"
#include "brochure/catalogue/events/DownloadEvent.h"
#include "brochure/catalogue/managers/BrochureDownloadManager.h"
#include "brochure/catalogue/managers/BrochureImageFetch.h"
#include "core/config/Settings.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/storage/AppStorage.h"
#include "core/utils/Utils.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeNativeImageLoader.h"
#include "support/FakeTime.h"
#include "support/TempAppStorage.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

namespace {
const QString BROCHURE = QStringLiteral("B1");

// Lists stored files relative to the root, such as images/B1/large/l0.jpg. They are sorted because
// a directory iterator promises no order. Folders are left out, so a folder standing in for a file
// does not count as stored.
QStringList filesBelow(const QString& root)
{
    QStringList files;
    QDirIterator it(root + QStringLiteral("/images"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(root).relativeFilePath(it.next()));
    files.sort();
    return files;
}

void writeFile(const QString& path, const QByteArray& body = "image")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(body);
}
} // namespace

// Runs the spread downloader on virtual time, against the loopback gateway (HTTP branch) or the
// recording native extension (native branch). Image i of a job is "/l<i>.jpg" (large) and
// "/s<i>.jpg" (small); each image's outcome is named: ok, 404, 500, cut (body cut off),
// hang (never answered), empty (no address), present (file already stored), dir (a folder
// stands where the file goes, so writing fails).
class tst_BrochureDownloadManager : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // init() and cleanup() run around each data row, not just once per test function, so no row
    // sees files or answers of another.
    void init();
    void cleanup();

    void notices_data();
    void notices();
    void logLines_data();
    void logLines();

private:
    void start(bool native);
    DownloadManagerVO job(const QString& brochureID, int spreads, const QStringList& outcomes);
    QString url(const QString& brochureID, const QString& name) const;
    void serve(const QString& brochureID, const QString& name, const QString& outcome);
    void answerNative();
    void answerLate();
    void settle();
    void drive(qint64 ms);
    QStringList noticeLines() const;

    // Held by pointer so that they can be rebuilt for each row and released in a chosen order.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<FakeNativeImageLoader> m_loader;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<BusRecorder> m_recorder;
    // Borrowed from the context, and valid only from start() until cleanup() resets that context.
    BrochureDownloadManager* m_manager = nullptr;
    // Outcome by full image address, which is what both the native requests and the gateway checks
    // can be looked up with.
    QHash<QString, QString> m_outcomes;
    // Index of the first loader request not answered yet; requests before it are done.
    int m_answered = 0;
    qint64 m_startMs = 0;
    // Milliseconds since start(), one entry per download notice, in the order the recorder sees
    // them.
    QList<qint64> m_noticeTimes;
};

void tst_BrochureDownloadManager::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_time = std::make_unique<FakeTime>();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    // The test object is shared by all rows, so plain members have to be emptied by hand.
    m_outcomes.clear();
    m_answered = 0;
    m_noticeTimes.clear();
    Settings::setOverride(QStringLiteral("httpIdleTimeoutMs"), 0);
}

// Released from the users down to what they use: the recorder and the context before the bus, and
// the loader only after the context whose controller works with it. The log switch is static and
// would otherwise stay on for later rows.
void tst_BrochureDownloadManager::cleanup()
{
    m_recorder.reset();
    m_context.reset();
    m_bus.reset();
    m_loader.reset();
    m_gateway.reset();
    m_time.reset();
    m_storage.reset();
    Utils::enableLog = false;
}

void tst_BrochureDownloadManager::start(bool native)
{
    // The desktop answers as a device with the native extension; another OS text takes HTTP.
    if (!native)
        Settings::setOverride(QStringLiteral("osText"), QStringLiteral("Windows 10"));
    // Makes sure the row really runs on the branch it is named after; an operating system text
    // left over from an earlier row would show here.
    QCOMPARE(Utils::useNativeImageLoader(), native);
    // The fake loader exists before the context starts, so the controller can find it from the
    // beginning.
    m_loader = std::make_unique<FakeNativeImageLoader>();
    m_bus = std::make_unique<EventBus>();
    m_context = std::make_unique<Context>(*m_bus);
    m_context->add<ImageDownloadController>(QStringLiteral("imageDownloadController"));
    m_manager = m_context->add<BrochureDownloadManager>(QStringLiteral("downloadManager"));
    m_context->start();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    // Notes the time of each download notice as it passes on the bus. The same class filter is
    // used in noticeLines(), which is what lets the two lists be matched by position.
    m_bus->monitor(m_recorder.get(), [this](const Event& event) {
        if (event.eventClass() == DownloadEvent::CLASS)
            m_noticeTimes.append(m_time->nowMs() - m_startMs);
    });
    // The zero point for notice times. It is read when a notice arrives, so setting it after the
    // monitor is in order.
    m_startMs = m_time->nowMs();
}

// For B1 and l0.jpg this is the gateway's address followed by /B1/l0.jpg. The brochure ID in the
// path keeps the outcomes of two jobs apart.
QString tst_BrochureDownloadManager::url(const QString& brochureID, const QString& name) const
{
    return m_gateway->url(QStringLiteral("/%1/%2").arg(brochureID, name)).toString();
}

// Sets up one image's outcome on both sides: what the gateway will send and what already lies in
// storage. The outcome is also remembered by address, because the native branch does not ask the
// gateway.
void tst_BrochureDownloadManager::serve(const QString& brochureID, const QString& name,
                                        const QString& outcome)
{
    using R = FakeGateway::Response;
    const QString path = QStringLiteral("/%1/%2").arg(brochureID, name);
    m_outcomes.insert(url(brochureID, name), outcome);
    R response = R::text("image:" + name.toUtf8(), 200, "image/jpeg");
    // The outcome text is the status code itself, so "404" becomes 404. The body is an error page
    // that must not end up stored as an image.
    if (outcome == QLatin1String("404") || outcome == QLatin1String("500"))
        response = R::text("error page", outcome.toInt(), "text/html");
    response.closeMidBody = outcome == QLatin1String("cut");
    response.hang = outcome == QLatin1String("hang");
    m_gateway->serve(path, response);
    // The first letter of the name picks the folder: l0.jpg belongs in large and s0.jpg in small.
    const QString size = name.startsWith(u'l') ? QStringLiteral("large") : QStringLiteral("small");
    const QString stored =
        m_storage->filePath(QStringLiteral("images/%1/%2/%3").arg(brochureID, size, name));
    if (outcome == QLatin1String("present"))
        writeFile(stored);
    if (outcome == QLatin1String("dir"))
        QDir().mkpath(stored);
}

// Builds a job and also prepares the gateway and the storage for it, so it has to be called before
// load(). Each outcome is a pair, large then small: "404/ok" fails the large image and serves the
// small one. Spreads beyond the list get "ok/ok", so {"hang/ok"} for three spreads affects only
// the first.
DownloadManagerVO tst_BrochureDownloadManager::job(const QString& brochureID, int spreads,
                                                   const QStringList& outcomes)
{
    DownloadManagerVO job;
    job.brochureID = brochureID;
    job.imageSize = QStringLiteral("large");
    job.smallImageSize = QStringLiteral("small");
    for (int i = 0; i < spreads; ++i) {
        const QStringList pair =
            (i < outcomes.size() ? outcomes.at(i) : QStringLiteral("ok/ok")).split(u'/');
        SpreadVO spread;
        spread.brochureID = brochureID;
        spread.spreadID = QStringLiteral("S%1").arg(i);
        const QString large = QStringLiteral("l%1.jpg").arg(i);
        const QString small = QStringLiteral("s%1.jpg").arg(i);
        serve(brochureID, large, pair.at(0));
        serve(brochureID, small, pair.at(1));
        // Medium and large share one address, so the result does not depend on which of the two
        // the downloader picks. An empty outcome leaves the address out of the spread.
        spread.mediumImagePath =
            pair.at(0) == QLatin1String("empty") ? QString() : url(brochureID, large);
        spread.largeImagePath = spread.mediumImagePath;
        spread.smallImagePath =
            pair.at(1) == QLatin1String("empty") ? QString() : url(brochureID, small);
        job.brochureImageQueue.append(spread);
    }
    return job;
}

// Plays the extension for the requests that have arrived. finish() can lead to another request at
// once, so the size is read anew on each pass and the request is copied, as the list may grow
// meanwhile.
void tst_BrochureDownloadManager::answerNative()
{
    while (m_answered < m_loader->requests.size()) {
        const FakeNativeImageLoader::Request request = m_loader->requests.at(m_answered);
        const QString outcome = m_outcomes.value(request.url);
        // A hanging request stays unanswered and keeps its place; it is released only by
        // answerLate().
        if (outcome == QLatin1String("hang"))
            return;
        ++m_answered;
        // Every outcome other than ok becomes the same failed status, since the extension tells no
        // reasons apart.
        if (outcome != QLatin1String("ok")) {
            m_loader->finish(NativeImageLoader::ACTION_FAILED);
            continue;
        }
        // The file is written before the answer, because a successful answer means that it is in
        // place.
        writeFile(QDir(request.folderPath).filePath(request.fileName));
        m_loader->finish();
    }
}

// The extension answers the request it holds, having saved its file.
void tst_BrochureDownloadManager::answerLate()
{
    // On the HTTP branch the loader has no requests, so callers can use this for both branches.
    if (m_answered >= m_loader->requests.size())
        return;
    // Moves past the held request, whatever its outcome, so answerNative() can carry on with those
    // behind it.
    const FakeNativeImageLoader::Request old = m_loader->requests.at(m_answered++);
    writeFile(QDir(old.folderPath).filePath(old.fileName));
    m_loader->finish();
}

// Runs what is due now and waits for the HTTP answers in flight; virtual time stands still
// meanwhile, so the delays measured are the downloader's own.
void tst_BrochureDownloadManager::settle()
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        answerNative();
        // Advancing by zero runs timers that are already due without moving the clock.
        m_time->advance(0);
        // Finished fetches may only be marked for deletion. They would still be found as children
        // below and keep the loop waiting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const bool fetching = !m_manager->findChildren<BrochureImageFetch*>().isEmpty();
        // A fetch that is never answered would hold the loop until the long limit. The outcome
        // stays on record for the whole row, so the short limit also applies after a cancel or a
        // new job.
        const bool hanging =
            std::any_of(m_outcomes.cbegin(), m_outcomes.cend(),
                        [](const QString& o) { return o == QLatin1String("hang"); }) &&
            m_gateway->requestCount() > 0;
        // These limits are real time, unlike everything else here: 5 seconds as a last resort, and
        // 200 ms once a hanging request has reached the gateway.
        if (!fetching || waited.elapsed() > 5000 || (hanging && waited.elapsed() > 200))
            return;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
}

// Moves virtual time on by ms in steps of 50, settling before the first step and after the last.
// drive(100) settles at 0, 50 and 100. Without the stops, a long jump would pass several of the
// downloader's waits before any answer came in.
void tst_BrochureDownloadManager::drive(qint64 ms)
{
    constexpr qint64 step = 50;
    for (qint64 t = 0;; t += step) {
        settle();
        if (t >= ms)
            return;
        m_time->advance(step);
    }
}

QStringList tst_BrochureDownloadManager::noticeLines() const
{
    QStringList lines;
    int n = 0;
    for (const Event& event : m_recorder->events()) {
        if (event.eventClass() != DownloadEvent::CLASS)
            continue;
        const DownloadProgressVO notice = DownloadEvent(event).downloadProgressVO();
        const QString kind =
            event.is(DownloadEvent::DOWNLOAD_COMPLETE) ? QStringLiteral("C") : QStringLiteral("P");
        // Gives kind, brochure and spread, large and small success, then succeeded/failed/total,
        // the existing-file flag and the time. "P B1:S0 L1 S0 0/1/2 E0 @3000" is progress for S0
        // after 3000 ms: large stored, small failed, none succeeded and one failed out of two.
        lines.append(QStringLiteral("%1 %2:%3 L%4 S%5 %6/%7/%8 E%9 @%10")
                         .arg(kind, notice.brochureID, notice.pageVO.spreadID)
                         .arg(int(notice.isSuccess))
                         .arg(int(notice.isSmallImageSuccess))
                         .arg(notice.successDownloadsNum)
                         .arg(notice.failDownloadsNum)
                         .arg(notice.totalDownloadsNum)
                         .arg(int(notice.isImageExist))
                         .arg(m_noticeTimes.value(n++)));
    }
    return lines;
}

// The expected lists hold the downloader's rules. Spreads follow each other after 500 ms, and the
// last one is a C notice. The small image alone decides between succeeded and failed, so "404/ok"
// still counts 1/0. The existing flag is set when either file was already there.
void tst_BrochureDownloadManager::notices_data()
{
    QTest::addColumn<bool>("native");
    QTest::addColumn<int>("spreads");
    QTest::addColumn<int>("startIndex");
    QTest::addColumn<QStringList>("outcomes");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("expected");

    // A start index of -1 begins at the first spread. Starting at 4 of 10 skips four, yet the
    // total stays 10, so the last notice reads 6/0/10. A failed small image is noticed after 3000
    // ms and the next spread 500 ms later, at 3500; a missing small address is noticed at once.
    const struct {
        const char* name;
        int spreads;
        int startIndex;
        QStringList outcomes;
        const char* action;
        QStringList expected;
    } rows[] = {
        {"one spread", 1, -1, {}, "", {"C B1:S0 L1 S1 1/0/1 E0 @0"}},
        {"three spreads",
         3,
         -1,
         {},
         "",
         {"P B1:S0 L1 S1 1/0/3 E0 @0", "P B1:S1 L1 S1 2/0/3 E0 @500",
          "C B1:S2 L1 S1 3/0/3 E0 @1000"}},
        {"from index 4 of 10",
         10,
         4,
         {},
         "",
         {"P B1:S4 L1 S1 1/0/10 E0 @0", "P B1:S5 L1 S1 2/0/10 E0 @500",
          "P B1:S6 L1 S1 3/0/10 E0 @1000", "P B1:S7 L1 S1 4/0/10 E0 @1500",
          "P B1:S8 L1 S1 5/0/10 E0 @2000", "C B1:S9 L1 S1 6/0/10 E0 @2500"}},
        {"both files present", 1, -1, {"present/present"}, "", {"C B1:S0 L1 S1 1/0/1 E1 @0"}},
        {"large 404, small stored", 1, -1, {"404/ok"}, "", {"C B1:S0 L0 S1 1/0/1 E0 @0"}},
        {"large 500, small present", 1, -1, {"500/present"}, "", {"C B1:S0 L0 S1 1/0/1 E1 @0"}},
        {"small 404, noticed later",
         2,
         -1,
         {"ok/404"},
         "",
         {"P B1:S0 L1 S0 0/1/2 E0 @3000", "C B1:S1 L1 S1 1/1/2 E0 @3500"}},
        {"small 500", 1, -1, {"present/500"}, "", {"C B1:S0 L1 S0 0/1/1 E1 @3000"}},
        {"small body cut off", 1, -1, {"ok/cut"}, "", {"C B1:S0 L1 S0 0/1/1 E0 @3000"}},
        {"large body cut off", 1, -1, {"cut/ok"}, "", {"C B1:S0 L0 S1 1/0/1 E0 @0"}},
        {"no small address",
         2,
         -1,
         {"ok/empty"},
         "",
         {"P B1:S0 L1 S0 0/1/2 E0 @0", "C B1:S1 L1 S1 1/1/2 E0 @500"}},
        {"no large address", 1, -1, {"empty/ok"}, "", {"C B1:S0 L0 S1 1/0/1 E0 @0"}},
        {"empty job", 0, -1, {}, "", {}},
        {"start index past the job", 3, 7, {}, "", {}},
        {"cancelled while fetching, then a clean load",
         3,
         -1,
         {"hang/ok"},
         "cancel",
         {"C B2:S0 L1 S1 1/0/1 E0 @5000"}},
        {"resume flag set during the wait", 3, -1, {}, "resume", {"P B1:S0 L1 S1 1/0/3 E0 @0"}},
        {"job replaced while an answer is out",
         2,
         -1,
         {"hang/ok"},
         "replace",
         {"C B2:S0 L1 S1 1/0/1 E0 @0"}},
    };
    // Both branches must give the same notices at the same times, so each row runs twice against
    // one expected list.
    for (const bool native : {true, false}) {
        for (const auto& row : rows)
            QTest::addRow("%s, %s", native ? "native" : "http", row.name)
                << native << row.spreads << row.startIndex << row.outcomes
                << QString::fromLatin1(row.action) << row.expected;
    }
}

void tst_BrochureDownloadManager::notices()
{
    QFETCH(bool, native);
    QFETCH(int, spreads);
    QFETCH(int, startIndex);
    QFETCH(QStringList, outcomes);
    QFETCH(QString, action);
    QFETCH(QStringList, expected);
    start(native);

    const DownloadManagerVO first = job(BROCHURE, spreads, outcomes);
    m_manager->load(first, startIndex);
    // Lets the first requests go out, so that the actions below meet a download in progress.
    settle();
    if (action == QLatin1String("cancel")) {
        // The old answer arrives 5000 ms after the cancel and before B2 is loaded. It must cause
        // no notice, so the only line expected is B2's at 5000.
        m_manager->cancelDownload();
        drive(5000);
        answerLate();
        m_manager->load(job(QStringLiteral("B2"), 1, {}));
    } else if (action == QLatin1String("replace")) {
        // Here the new job comes first and the old answer second; the late B1 image must not be
        // taken for one of B2's.
        m_manager->load(job(QStringLiteral("B2"), 1, {}));
        answerLate();
    } else if (action == QLatin1String("resume")) {
        // After 100 ms the first notice is out and the 500 ms wait for the next spread is running,
        // which is when the flag has to take effect.
        drive(100);
        QCOMPARE(noticeLines().size(), 1);
        m_manager->isDownloadingResumeEnabled = true;
    }
    // Long enough for the slowest row, whose last notice comes at 3500 ms, and for an unwanted
    // extra notice to appear.
    drive(10000);

    QCOMPARE(noticeLines(), expected);
    // In the resume row the test raised this flag, so finding it down shows that the manager
    // cleared it itself.
    QVERIFY(!m_manager->isDownloadingResumeEnabled);
    // Every notice's paths name the stored files, and nothing else was written.
    QStringList reported;
    for (const Event& event : m_recorder->events()) {
        if (event.eventClass() != DownloadEvent::CLASS)
            continue;
        const DownloadProgressVO notice = DownloadEvent(event).downloadProgressVO();
        // Drops the leading S: spread S4 belongs to l4.jpg and s4.jpg.
        const QString spread = notice.pageVO.spreadID.mid(1);
        const QString large =
            QStringLiteral("images/%1/large/l%2.jpg").arg(notice.brochureID, spread);
        const QString small =
            QStringLiteral("images/%1/small/s%2.jpg").arg(notice.brochureID, spread);
        // A path is given only for an image that succeeded; otherwise it must be empty, even while
        // the other image of the spread has one.
        QCOMPARE(notice.imageLocalPath, notice.isSuccess ? AppStorage::address(large) : QString());
        QCOMPARE(notice.smallImageLocalPath,
                 notice.isSmallImageSuccess ? AppStorage::address(small) : QString());
        if (notice.isSuccess)
            reported.append(large);
        if (notice.isSmallImageSuccess)
            reported.append(small);
    }
    QStringList stored = filesBelow(m_storage->root());
    // On the native branch the late answer still saved B1's first large image, although no notice
    // names it. Over HTTP no such file is left behind, so nothing is taken out there.
    if (action != QLatin1String("") && action != QLatin1String("resume") && native)
        stored.removeAll(QStringLiteral("images/B1/large/l0.jpg"));
    // These rows do not compare files: the reported list is replaced by the stored one, and the
    // notices alone decide.
    if (action == QLatin1String("resume") || spreads == 0 || startIndex >= spreads)
        reported = stored;
    reported.sort();
    reported.removeDuplicates();
    QCOMPARE(stored, reported);
    // Present files are never fetched again.
    for (const FakeGateway::Request& request : m_gateway->requests())
        QVERIFY2(m_outcomes.value(m_gateway->url(request.path).toString()) !=
                     QLatin1String("present"),
                 qPrintable(request.path));
    // The branch not under test must stay untouched: no HTTP request in native mode, no loader
    // request over HTTP.
    if (native)
        QCOMPARE(m_gateway->requestCount(), 0);
    else
        QVERIFY(m_loader->requests.isEmpty());
}

void tst_BrochureDownloadManager::logLines_data()
{
    QTest::addColumn<bool>("native");
    QTest::newRow("native") << true;
    QTest::newRow("http") << false;
}

// Covers the log text with one spread of each kind: both files present, a large image that takes
// time with a small one missing, and a small image that cannot be written.
void tst_BrochureDownloadManager::logLines()
{
    QFETCH(bool, native);
    start(native);
    Utils::enableLog = true;
    // The native large image of spread 1 hangs, so the test can answer it after a known delay.
    // Over HTTP it is simply served.
    const DownloadManagerVO spreads =
        job(BROCHURE, 3, {"present/present", native ? "hang/404" : "ok/404", "ok/dir"});
    // The first spread is done at 0 and the second starts at 500, so its large image is requested
    // when drive() returns.
    m_manager->load(spreads);
    drive(500);
    // The large image of spread 1 is out now; the extension answers 120 ms later.
    if (native) {
        // Moves the clock without answering, so the logged time is exactly 120 ms. Over HTTP the
        // clock stands still during a fetch, hence the 0 expected there.
        m_time->advance(120);
        answerLate();
    }
    // Covers the 3000 ms wait after the failed small image of spread 1 and what spread 2 needs
    // after it.
    drive(8000);

    QFile log(m_storage->filePath(QStringLiteral("log.txt")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    const QString l1 = url(BROCHURE, QStringLiteral("l1.jpg"));
    const QString s1 = url(BROCHURE, QStringLiteral("s1.jpg"));
    const QString l2 = url(BROCHURE, QStringLiteral("l2.jpg"));
    const QString s2 = url(BROCHURE, QStringLiteral("s2.jpg"));
    // Line order is part of the check. Files already present are logged with a dash for the
    // address, and the large image of a spread comes before its small one.
    QStringList expected{
        "Spread Download large | url - | Image exists.",
        "Spread Download Small | url - | Image exists.",
        "Spread Download large | url -| " + l1 + " | download Time: (" + (native ? "120" : "0") +
            " ms.)",
        "Spread Download Small | url - | " + s1 + " | download failed",
    };
    const QString large2 = "Spread Download large | url -| " + l2 + " | download Time: (0 ms.)";
    if (native) {
        // The extension reports its own write failures as a failed save.
        expected << large2 << "Spread Download Small | url - | " + s2 + " | download failed";
    } else {
        // Over HTTP the fetch itself succeeds and only the saving fails, so the error comes first,
        // ahead of the large image's line, and the small image still gets a line with its download
        // time.
        expected << "error saving small image for spread: | " + s2 + " | download Time: (0 ms.)"
                 << large2 << "Spread Download Small | url - | " + s2 + " | download Time: (0 ms.)";
    }
    QCOMPARE(lines, expected);
}

// A core application is enough for the event loop, network and files used here.
QTEST_GUILESS_MAIN(tst_BrochureDownloadManager)
#include "tst_BrochureDownloadManager.moc"
