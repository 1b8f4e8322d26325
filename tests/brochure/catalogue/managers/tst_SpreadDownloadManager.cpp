/*
 * Drives a SpreadDownloadManager against a local gateway with fixed answers and checks the
 * DOWNLOAD_COMPLETE events it puts on the bus. A test hands jobs in with setSpreadDMVO, sets them
 * going with startDownload, and then lets the event loop run until the recorder holds the expected
 * number of results. The number of requests the gateway saw is checked too, which shows when an
 * image was not fetched again or not asked for at all. Storage, gateway, bus, context and recorder
 * are built anew for each test row and taken down in reverse.
 */
#include "brochure/catalogue/events/SpreadDownloadEvent.h"
#include "brochure/catalogue/managers/SpreadDownloadManager.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/storage/AppStorage.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/TempAppStorage.h"

#include <QTest>

namespace {
// Builds the address where an image of brochure B1 is expected after download: a folder named
// after the size, then the last part of the image's URL.
QString address(const QString& size, const QString& name)
{
    return AppStorage::address(QStringLiteral("images/B1/%1/%2").arg(size, name));
}
} // namespace

class tst_SpreadDownloadManager : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void results_data();
    void results();
    void jobQueuedByAHandlerRunsAfterIt();
    void idleUntilAJobIsSetAndStarted();

private:
    QVariant job(const QString& large, const QString& small, const QString& medium = {}) const;
    QList<DownloadProgressVO> received() const;

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<BusRecorder> m_recorder;
    // Comes from the context's add call and is not deleted here; init replaces it for each test
    // row.
    SpreadDownloadManager* m_manager = nullptr;
};

void tst_SpreadDownloadManager::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    using R = FakeGateway::Response;
    m_gateway->serve(QStringLiteral("/l.jpg"), R::text("large", 200, "image/jpeg"));
    m_gateway->serve(QStringLiteral("/s.jpg"), R::text("small", 200, "image/jpeg"));
    m_gateway->serve(QStringLiteral("/cover.jpg"), R::text("cover", 200, "image/jpeg"));
    // The failing answer has a body too, so having received bytes is not enough to make a result a
    // success.
    m_gateway->serve(QStringLiteral("/gone.jpg"), R::text("not found", 404, "text/html"));
    m_bus = std::make_unique<EventBus>();
    m_context = std::make_unique<Context>(*m_bus);
    m_manager = m_context->add<SpreadDownloadManager>(QStringLiteral("spreadDownloadManager"));
    m_context->start();
    // Created last, so it records only what is sent after the context has started.
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
}

void tst_SpreadDownloadManager::cleanup()
{
    // The recorder and the context were given the bus by reference, so both have to go before it
    // does.
    m_recorder.reset();
    m_context.reset();
    m_bus.reset();
    m_gateway.reset();
    m_storage.reset();
}

QVariant tst_SpreadDownloadManager::job(const QString& large, const QString& small,
                                        const QString& medium) const
{
    const auto url = [this](const QString& name) {
        // An empty name stays an empty address. With the slash put in front it would become a
        // request for the gateway's root.
        return name.isEmpty() ? QString() : m_gateway->url(QLatin1Char('/') + name).toString();
    };
    SpreadDMVO job;
    job.brochureID = QStringLiteral("B1");
    job.imageSize = QStringLiteral("large");
    job.smallImageSize = QStringLiteral("small");
    job.spread.spreadID = QStringLiteral("S1");
    job.spread.largeImagePath = url(large);
    // Without a medium name the medium address equals the large one. Only the cover row passes its
    // own: its large address is empty and its medium one is cover.jpg.
    job.spread.mediumImagePath = medium.isEmpty() ? url(large) : url(medium);
    job.spread.smallImagePath = url(small);
    return QVariant::fromValue(job);
}

QList<DownloadProgressVO> tst_SpreadDownloadManager::received() const
{
    // Built from the recorder on each call, so QTRY_COMPARE can poll it while downloads are still
    // running.
    QList<DownloadProgressVO> list;
    for (const Event& event : m_recorder->events(SpreadDownloadEvent::DOWNLOAD_COMPLETE))
        list.append(SpreadDownloadEvent(event).downloadProgressVO());
    return list;
}

void tst_SpreadDownloadManager::results_data()
{
    // jobs: per job, "<large>,<small>[,<medium>]" image names served by the gateway.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("requests");
    // expected: per result, "<isSuccess> <large path> | <isSmallImageSuccess> <small path>".
    const QString stored = "1 " + address("large", "l.jpg") + " | 1 " + address("small", "s.jpg");
    // Two jobs with two images each cost 2 requests, not 4: the second job gets the same stored
    // addresses without another fetch.
    QTest::newRow("two jobs for one spread")
        << QStringList{"l.jpg,s.jpg", "l.jpg,s.jpg"} << QStringList{stored, stored} << 2;
    // The failed path is empty, which leaves two spaces after the 0. The 404 still counts as a
    // request, hence 2.
    QTest::newRow("large fails, small stored")
        << QStringList{"gone.jpg,s.jpg"} << QStringList{"0  | 1 " + address("small", "s.jpg")} << 2;
    QTest::newRow("cover stores its medium image as the large one")
        << QStringList{",s.jpg,cover.jpg"}
        << QStringList{"1 " + address("large", "cover.jpg") + " | 1 " + address("small", "s.jpg")}
        << 2;
    // Splitting "," gives two empty names. The job still ends with one result, both flags 0, and
    // nothing is requested.
    QTest::newRow("no addresses") << QStringList{","} << QStringList{"0  | 0 "} << 0;
    // An address ending in a slash has no file name to store under. The small image fails without
    // a request, so only the large one is counted.
    QTest::newRow("address ending in a slash")
        << QStringList{"l.jpg,dir/"} << QStringList{"1 " + address("large", "l.jpg") + " | 0 "}
        << 1;
}

void tst_SpreadDownloadManager::results()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);
    QFETCH(int, requests);
    QVariantList jobs;
    for (const QString& job : names) {
        const QStringList parts = job.split(u',');
        // A row needs the first two names, since at() requires them to exist; value(2) gives an
        // empty medium name when there is no third.
        jobs.append(this->job(parts.at(0), parts.at(1), parts.value(2)));
        m_manager->setSpreadDMVO(jobs.last());
    }
    // One start after all jobs are set has to work through the whole queue.
    m_manager->startDownload();
    QTRY_COMPARE(received().size(), expected.size());

    QStringList actual;
    for (const DownloadProgressVO& result : received()) {
        actual.append(QStringLiteral("%1 %2 | %3 %4")
                          .arg(int(result.isSuccess))
                          .arg(result.imageLocalPath)
                          .arg(int(result.isSmallImageSuccess))
                          .arg(result.smallImageLocalPath));
        // Set without them, the caller's values come back as their defaults.
        QVERIFY(!result.itemData.isValid());
        QCOMPARE(result.spreadIndex, 0);
        QCOMPARE(result.groupIndex, 0);
        QCOMPARE(result.brochureID, QStringLiteral("B1"));
        // Comparing with the first job is enough, because the jobs within a row are identical.
        QCOMPARE(result.pageVO, jobs.first().value<SpreadDMVO>().spread);
        QCOMPARE(result.totalDownloadsNum, 0u);
    }
    QCOMPARE(actual, expected);
    QCOMPARE(m_gateway->requestCount(), requests);
    for (const DownloadProgressVO& result : received()) {
        // QFileInfo gives size 0 for a file that does not exist, so this proves both that the file
        // is there and that it has content.
        if (result.isSuccess)
            QVERIFY(QFileInfo(AppStorage::pathOfAddress(result.imageLocalPath)).size() > 0);
    }
}

void tst_SpreadDownloadManager::jobQueuedByAHandlerRunsAfterIt()
{
    // Gives each job values that can be told apart in its result: index 3 carries groupIndex 30
    // and row 3.
    const auto withIndex = [this](int index) {
        SpreadDMVO job = this->job("l.jpg", "s.jpg").value<SpreadDMVO>();
        job.spreadIndex = index;
        job.groupIndex = index * 10;
        job.itemData = QVariantMap{{QStringLiteral("row"), index}};
        return QVariant::fromValue(job);
    };
    QList<int> order;
    m_bus->on(SpreadDownloadEvent::DOWNLOAD_COMPLETE, this, [&](const Event& event) {
        const DownloadProgressVO result = SpreadDownloadEvent(event).downloadProgressVO();
        order.append(result.spreadIndex);
        if (result.spreadIndex == 1) {
            // Job 2 is still waiting at this point, so job 3 has to line up behind it. Had
            // startDownload delivered a result before returning, this handler would have been
            // entered again and order would hold more than one entry.
            m_manager->setSpreadDMVO(withIndex(3));
            m_manager->startDownload();
            // Still running: the new job waits for this result to be handled.
            QCOMPARE(order.size(), 1);
        }
    });
    m_manager->setSpreadDMVO(withIndex(1));
    m_manager->setSpreadDMVO(withIndex(2));
    // Neither an empty QVariant nor a text holds a SpreadDMVO, so neither becomes a job: the order
    // ends as 1, 2, 3 with no entry for them.
    m_manager->setSpreadDMVO(QVariant());
    m_manager->setSpreadDMVO(QStringLiteral("not a job"));
    m_manager->startDownload();
    QTRY_COMPARE(order.size(), 3);
    QCOMPARE(order, (QList<int>{1, 2, 3}));
    const DownloadProgressVO last = received().last();
    QCOMPARE(last.groupIndex, 30);
    QCOMPARE(last.itemData.toMap().value(QStringLiteral("row")).toInt(), 3);
}

void tst_SpreadDownloadManager::idleUntilAJobIsSetAndStarted()
{
    // A start on an empty queue must not be remembered: the job set next has to wait for a start
    // of its own.
    m_manager->startDownload();
    m_manager->setSpreadDMVO(job("l.jpg", "s.jpg"));
    // Runs the event loop once, so that work put off to it gets its turn before the requests are
    // counted.
    QTest::qWait(0);
    QCOMPARE(m_gateway->requestCount(), 0);
    m_manager->startDownload();
    QTRY_COMPARE(received().size(), 1);
    QVERIFY(received().first().isSuccess);
}

QTEST_GUILESS_MAIN(tst_SpreadDownloadManager)
#include "tst_SpreadDownloadManager.moc"
