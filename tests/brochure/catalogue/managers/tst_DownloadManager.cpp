/*
 * Runs download jobs written as short texts and compares the notices on the bus, and the requests
 * at the gateway, with expected lists. job() builds the value object and at the same time sets up
 * the gateway and storage to produce the outcomes asked for. After load(), lines() turns each
 * recorded event into one line of text and requested() lists the paths in the order they were
 * asked for. The tests wait on the recorder's counts, because the downloads go on in the event
 * loop after load() has returned.
 */
#include "brochure/catalogue/events/DownloadEvent.h"
#include "brochure/catalogue/managers/DownloadManager.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/storage/AppStorage.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/TempAppStorage.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The pausable downloader on a bus of its own, against the loopback gateway. A job is
// "<brochure>:<outcome>,<outcome>,…", one outcome per image: ok, 404, twice (fails, then
// succeeds), present (already stored) or empty (no address).
class tst_DownloadManager : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void notices_data();
    void notices();
    void pauseWaitsForResume();

private:
    DownloadManagerVO job(const QString& spec);
    QStringList lines() const;
    QStringList requested() const;

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<BusRecorder> m_recorder;
    // Comes from m_context->add() and is not deleted by cleanup(). It is valid from init() until
    // the context is reset.
    DownloadManager* m_manager = nullptr;
};

void tst_DownloadManager::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    m_bus = std::make_unique<EventBus>();
    m_context = std::make_unique<Context>(*m_bus);
    m_manager = m_context->add<DownloadManager>(QStringLiteral("downloadViewManager"));
    m_context->start();
    // Made after start(), so anything sent while the context starts up stays out of the expected
    // lists.
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
}

void tst_DownloadManager::cleanup()
{
    // The recorder and the context were both built on the bus, so they have to go before it does.
    m_recorder.reset();
    m_context.reset();
    m_bus.reset();
    m_gateway.reset();
    m_storage.reset();
}

// Calling this changes the gateway and sometimes the storage, so it must run before load() gets
// the job it returns.
DownloadManagerVO tst_DownloadManager::job(const QString& spec)
{
    const QString brochure = spec.section(u':', 0, 0);
    // Skipping empty parts makes B1: a job with no images. Otherwise the split would give one
    // empty outcome, and so one image.
    const QStringList outcomes = spec.section(u':', 1).split(u',', Qt::SkipEmptyParts);
    DownloadManagerVO job;
    job.brochureID = brochure;
    job.imageSize = QStringLiteral("large");
    for (int i = 0; i < outcomes.size(); ++i) {
        const QString name = QStringLiteral("m%1.jpg").arg(i);
        const QString path = QStringLiteral("/%1/%2").arg(brochure, name);
        const QString outcome = outcomes.at(i);
        using R = FakeGateway::Response;
        if (outcome == QLatin1String("twice")) {
            // The handler outlives this call and is a const lambda, so the count lives in a shared
            // int that it can still change. The first request gets 404 and later ones get the
            // picture.
            auto calls = std::make_shared<int>(0);
            m_gateway->handle(path, [calls](const FakeGateway::Request&) {
                return ++*calls == 1 ? R::text("gone", 404) : R::text("image", 200, "image/jpeg");
            });
        } else {
            // Present and empty images are served as well. If the manager asked for one by
            // mistake, its path would show up in requested().
            m_gateway->serve(path, outcome == QLatin1String("404") ? R::text("gone", 404)
                                                                   : R::text("image", 200));
        }
        if (outcome == QLatin1String("present")) {
            const QString file =
                m_storage->filePath(QStringLiteral("images/%1/large/%2").arg(brochure, name));
            QDir().mkpath(QFileInfo(file).absolutePath());
            QFile stored(file);
            // QVERIFY can't be used here, because its bare return doesn't fit a function that
            // returns a value.
            if (stored.open(QIODevice::WriteOnly))
                stored.write("image");
        }
        SpreadVO spread;
        spread.spreadID = QStringLiteral("S%1").arg(i);
        // These jobs are of size large, and for that size the manager takes the medium address.
        // The gateway's address therefore goes here.
        spread.mediumImagePath =
            outcome == QLatin1String("empty") ? QString() : m_gateway->url(path).toString();
        // Read only for small jobs.
        spread.largeImagePath = QStringLiteral("https://never.example/") + name;
        job.brochureImageQueue.append(spread);
    }
    return job;
}

// For example, P B1:S1 0 1/0/3 is a progress notice for spread S1 of B1: not a success, with 1
// stored, 0 failed and 3 in total. C in place of P marks the end of a job.
QStringList tst_DownloadManager::lines() const
{
    QStringList lines;
    for (const Event& event : m_recorder->events()) {
        const DownloadProgressVO notice = DownloadEvent(event).downloadProgressVO();
        if (event.is(DownloadEvent::DOWNLOAD_STARTED)) {
            lines.append(QStringLiteral("started ") + notice.brochureID);
            continue;
        }
        // The three texts are filled in by one arg() call, so a % inside an id would not be taken
        // for a placeholder. The numbers then fill %4 to %7 in turn.
        lines.append(QStringLiteral("%1 %2:%3 %4 %5/%6/%7")
                         .arg(event.is(DownloadEvent::DOWNLOAD_COMPLETE) ? "C" : "P",
                              notice.brochureID, notice.pageVO.spreadID)
                         .arg(int(notice.isSuccess))
                         .arg(notice.successDownloadsNum)
                         .arg(notice.failDownloadsNum)
                         .arg(notice.totalDownloadsNum));
        // The path is worked out from the spread id: S2 loses its S and gives
        // images/B1/large/m2.jpg, the numbering job() uses. A failed image must carry no path.
        const QString expectedPath =
            notice.isSuccess
                ? AppStorage::address(QStringLiteral("images/%1/large/m%2.jpg")
                                          .arg(notice.brochureID, notice.pageVO.spreadID.mid(1)))
                : QString();
        // A wrong path adds a line that no expected list contains, so the rows needn't spell out
        // paths.
        if (notice.imageLocalPath != expectedPath)
            lines.append(QStringLiteral("wrong path ") + notice.imageLocalPath);
    }
    return lines;
}

QStringList tst_DownloadManager::requested() const
{
    QStringList paths;
    for (const FakeGateway::Request& request : m_gateway->requests())
        paths.append(request.path);
    return paths;
}

void tst_DownloadManager::notices_data()
{
    QTest::addColumn<QStringList>("jobs");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("requests");
    // A failure in the middle is reported but not counted, and not tried again when the last image
    // succeeds. The job ends at 2/0/3.
    QTest::newRow("second image fails")
        << QStringList{"B1:ok,404,ok"}
        << QStringList{"started B1", "P B1:S0 1 1/0/3", "P B1:S1 0 1/0/3", "P B1:S2 1 2/0/3",
                       "C B1:S2 1 2/0/3"}
        << QStringList{"/B1/m0.jpg", "/B1/m1.jpg", "/B1/m2.jpg"};
    // When the last image fails, a second try follows. The first failure leaves the count at
    // 2/0/3, and the success then makes it 3/0/3.
    QTest::newRow("last image fails, then stored")
        << QStringList{"B1:ok,ok,twice"}
        << QStringList{"started B1",      "P B1:S0 1 1/0/3", "P B1:S1 1 2/0/3",
                       "P B1:S2 0 2/0/3", "P B1:S2 1 3/0/3", "C B1:S2 1 3/0/3"}
        << QStringList{"/B1/m0.jpg", "/B1/m1.jpg", "/B1/m2.jpg", "/B1/m2.jpg"};
    // The second failure is the one that counts: 2/0/3 becomes 2/1/3, and the job completes all
    // the same.
    QTest::newRow("last image fails twice")
        << QStringList{"B1:ok,ok,404"}
        << QStringList{"started B1",      "P B1:S0 1 1/0/3", "P B1:S1 1 2/0/3",
                       "P B1:S2 0 2/0/3", "P B1:S2 0 2/1/3", "C B1:S2 0 2/1/3"}
        << QStringList{"/B1/m0.jpg", "/B1/m1.jpg", "/B1/m2.jpg", "/B1/m2.jpg"};
    // The last failure brings back both failed images, S0 before S2, and the failed count goes
    // from 0 to 1 to 2. The second started line is there because nothing was stored when S1 began.
    QTest::newRow("first and last fail, retried in order")
        << QStringList{"B1:404,ok,404"}
        << QStringList{"started B1",      "P B1:S0 0 0/0/3", "started B1",      "P B1:S1 1 1/0/3",
                       "P B1:S2 0 1/0/3", "P B1:S0 0 1/1/3", "P B1:S2 0 1/2/3", "C B1:S2 0 1/2/3"}
        << QStringList{"/B1/m0.jpg", "/B1/m1.jpg", "/B1/m2.jpg", "/B1/m0.jpg", "/B1/m2.jpg"};
    // B2 is loaded while B1 is still under way. Its images follow without a started line, and its
    // count begins again, ending at 2/0/2 and not 3/0/3.
    QTest::newRow("two jobs, own counters")
        << QStringList{"B1:ok", "B2:ok,ok"}
        << QStringList{"started B1",      "P B1:S0 1 1/0/1", "C B1:S0 1 1/0/1",
                       "P B2:S0 1 1/0/2", "P B2:S1 1 2/0/2", "C B2:S1 1 2/0/2"}
        << QStringList{"/B1/m0.jpg", "/B2/m0.jpg", "/B2/m1.jpg"};
    // Files already stored count as successes and send the usual notices, yet the gateway sees no
    // request.
    QTest::newRow("all present") << QStringList{"B1:present,present"}
                                 << QStringList{"started B1", "P B1:S0 1 1/0/2", "P B1:S1 1 2/0/2",
                                                "C B1:S1 1 2/0/2"}
                                 << QStringList{};
    QTest::newRow("started until the first image is stored")
        << QStringList{"B1:404,404,ok"}
        << QStringList{"started B1", "P B1:S0 0 0/0/3", "started B1",     "P B1:S1 0 0/0/3",
                       "started B1", "P B1:S2 1 1/0/3", "C B1:S2 1 1/0/3"}
        << QStringList{"/B1/m0.jpg", "/B1/m1.jpg", "/B1/m2.jpg"};
    // A job without images sends just its complete notice, with no spread and 0/0/0, and must not
    // hold up the next job.
    QTest::newRow("job without images, then another")
        << QStringList{"B1:", "B2:ok"}
        << QStringList{"C B1: 0 0/0/0", "started B2", "P B2:S0 1 1/0/1", "C B2:S0 1 1/0/1"}
        << QStringList{"/B2/m0.jpg"};
    // An empty address takes the same way as a failed request, second try included, but nothing
    // reaches the gateway.
    QTest::newRow("missing address fails")
        << QStringList{"B1:ok,empty"}
        << QStringList{"started B1", "P B1:S0 1 1/0/2", "P B1:S1 0 1/0/2", "P B1:S1 0 1/1/2",
                       "C B1:S1 0 1/1/2"}
        << QStringList{"/B1/m0.jpg"};
}

void tst_DownloadManager::notices()
{
    QFETCH(QStringList, jobs);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, requests);
    // All jobs are loaded before the event loop turns, so later ones have to wait their turn.
    for (const QString& spec : jobs)
        m_manager->load(job(spec));
    QTRY_COMPARE(m_recorder->count(DownloadEvent::DOWNLOAD_COMPLETE), int(jobs.size()));
    QCOMPARE(lines(), expected);
    QCOMPARE(requested(), requests);
    // After the last job the manager must be idle again, with no brochure id left over.
    QVERIFY(!m_manager->isDownloadInProgress());
    QCOMPARE(m_manager->brochureId(), QString());
}

void tst_DownloadManager::pauseWaitsForResume()
{
    m_manager->load(job(QStringLiteral("B1:ok,ok")));
    QVERIFY(m_manager->isDownloadInProgress());
    QCOMPARE(m_manager->brochureId(), QStringLiteral("B1"));
    // Comes before any answer could arrive. The request already out still finishes and is
    // reported, which is the one progress notice awaited next.
    m_manager->pause();
    QTRY_COMPARE(m_recorder->count(DownloadEvent::DOWNLOAD_PROGRESS), 1);
    // Paused after the image that was out: the next one is not asked for.
    QCoreApplication::processEvents();
    QCOMPARE(m_gateway->requestCount(), 1);
    QCOMPARE(m_manager->numDownloadImage(), 1);
    m_manager->resume();
    QTRY_COMPARE(m_recorder->count(DownloadEvent::DOWNLOAD_COMPLETE), 1);
    // Resuming goes on with S1 in the same job: there is no second started line, and the count
    // runs on from 1 to 2.
    QCOMPARE(lines(),
             (QStringList{"started B1", "P B1:S0 1 1/0/2", "P B1:S1 1 2/0/2", "C B1:S1 1 2/0/2"}));
    QCOMPARE(m_manager->downloadImageNames, (QStringList{"app-storage:/images/B1/large/m0.jpg",
                                                         "app-storage:/images/B1/large/m1.jpg"}));
}

QTEST_GUILESS_MAIN(tst_DownloadManager)
#include "tst_DownloadManager.moc"
