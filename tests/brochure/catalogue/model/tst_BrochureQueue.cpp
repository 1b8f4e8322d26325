/*
 * Drives the brochure model's download queue without a real downloader and checks what it records.
 * hold() puts brochures into the model as loaded; addDownloadRequest() then queues entries, and
 * the harness notes the jobs, start positions and cancels the model orders. Tests play the
 * downloader by sending notices over the event bus and look at the brochure records, the queue,
 * the raised events and the local store. One entry runs at a time, and its completion or
 * cancellation starts the next. The watchdog's delays pass when a test advances the harness clock.
 */
#include "brochure/catalogue/events/SpreadDownloadEvent.h"
#include "brochure/CatalogueHarness.h"
#include "core/constants/AppConstants.h"
#include "core/events/NetworkEvent.h"
#include "core/utils/Utils.h"
#include "shell/events/BrochureModelEvents.h"

#include <QFile>
#include <QTest>

// Lets a FakeGateway::Response travel in a QVariant, which addColumn() and QFETCH rely on. It has
// to stand in the global namespace and ahead of its first use in a data function below.
Q_DECLARE_METATYPE(FakeGateway::Response)

namespace {
using Brochure = BrochureModel::Brochure;

// A brochure of n spreads, the first `stored` of them marked as on the device, or those
// listed in storedAt.
Brochure brochureOf(const QString& id, int n, const QList<int>& storedAt = {},
                    const QList<int>& mini = {})
{
    // Spread ids are the brochure's id plus the position, so brochure b has b0, b1 and so on, and
    // pageIndex equals the position. A spread not on the device is marked -1, not 0, and the tests
    // compare with that value.
    Brochure brochure = Brochure::create();
    brochure->brochureID = id;
    brochure->totalSpread = n;
    for (int i = 0; i < n; ++i) {
        SpreadVO spread;
        spread.spreadID = id + QString::number(i);
        spread.pageIndex = i;
        spread.brochureID = id;
        spread.isDownloaded = storedAt.contains(i) ? 1 : -1;
        spread.isMiniBrochureSpread = mini.contains(i) ? 1 : 0;
        brochure->pagesCollection.append(spread);
    }
    return brochure;
}

QList<int> range(int from, int to)
{
    QList<int> list;
    for (int i = from; i < to; ++i)
        list << i;
    return list;
}
} // namespace

class tst_BrochureQueue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void fullRequestResumes_data();
    void fullRequestResumes();
    void fullDownloadToTheEnd();
    void miniRequest();
    void bothFlagsRaiseBothEvents();
    void twoRequestsInARow();
    void progressWhileOffline();
    void cancelTheLastEntry();
    void cancelMovesOnAndKeepsTheQueueDownloading();
    void networkNoticeKeepsTheRunningEntry();
    void queueStartsNeverTakeTheCoverJob();
    void watchdog_data();
    void watchdog();
    void singleSpreadResults_data();
    void singleSpreadResults();
    void noticesDuringASyncChangeNothing();
    void reloadAfterAnUnfinishedSyncRecordsNotices();
    void downloadOfAllBrochuresQueuesTheSelectedFirst();
    void downloadOfAllBrochuresAsksEachDataOnce();
    void failedDataEndsTheDownloadOfAllBrochures_data();
    void failedDataEndsTheDownloadOfAllBrochures();
    void entryWithoutSpreadsCompletesAtOnce_data();
    void entryWithoutSpreadsCompletesAtOnce();

private:
    // Holds the brochures as a loaded list, no chain running.
    void hold(const QList<Brochure>& brochures);
    void notice(const EventKey& key, const Brochure& brochure, int page, bool stored = true);
    bool goOffline();
    QString log() const;
    std::unique_ptr<CatalogueHarness> h;
};

void tst_BrochureQueue::init()
{
    h = std::make_unique<CatalogueHarness>();
    QVERIFY(h->start());
    // Turns on the log that watchdog() reads. The switch does not belong to the harness, so
    // resetting h does not undo it and cleanup() turns it off itself.
    Utils::enableLog = true;
}

void tst_BrochureQueue::cleanup()
{
    Utils::enableLog = false;
    h.reset();
}

// Fills the list, the positions and the id map so that they agree, and marks the load as complete.
// The position is also the index that tests pass to addDownloadRequest(), so the order of the
// argument matters.
void tst_BrochureQueue::hold(const QList<Brochure>& brochures)
{
    h->model->brochuresCollection = brochures;
    for (int i = 0; i < brochures.size(); ++i) {
        brochures[i]->brochureIndex = i;
        h->model->brochureIdMap.insert(brochures[i]->brochureID, brochures[i]);
    }
    h->model->isInitialLoadComplete = true;
    h->model->inState = 1;
}

// Plays the downloader: the same payload goes out under whichever key is given, progress or
// completion. pageVO is a copy of the held spread, so changes a test then sees in the brochure
// were made by the model. Page 9 gets the local path app-storage:/images/x/large/9.
void tst_BrochureQueue::notice(const EventKey& key, const Brochure& brochure, int page, bool stored)
{
    DownloadProgressVO progress;
    progress.brochureID = brochure->brochureID;
    progress.pageVO = brochure->pagesCollection[page];
    progress.isSuccess = stored;
    progress.isSmallImageSuccess = stored;
    progress.imageLocalPath = stored ? "app-storage:/images/x/large/" + QString::number(page) : "";
    progress.smallImageLocalPath =
        stored ? "app-storage:/images/x/small/" + QString::number(page) : "";
    h->bus->dispatch(DownloadEvent(key, progress));
}

bool tst_BrochureQueue::goOffline()
{
    return h->goOffline();
}

QString tst_BrochureQueue::log() const
{
    QFile file(h->storage->filePath("log.txt"));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// start is the position of the last stored spread in the unbroken run from the front, or -1 when
// nothing is stored. With 0, 1, 3 and 4 stored the run ends at 1, so 3 and 4 do not move the start
// forward.
void tst_BrochureQueue::fullRequestResumes_data()
{
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<int>("start");
    QTest::newRow("first five stored") << range(0, 5) << 4;
    QTest::newRow("none stored") << QList<int>{} << -1;
    // Spreads fetched on demand after a gap do not hide it.
    QTest::newRow("a gap after two") << (QList<int>{0, 1, 3, 4}) << 1;
}

void tst_BrochureQueue::fullRequestResumes()
{
    QFETCH(QList<int>, stored);
    QFETCH(int, start);
    const Brochure b = brochureOf("b", 10, stored);
    hold({b});
    h->model->addDownloadRequest(b, 0, true);
    QCOMPARE(h->neighbours->jobs.size(), 1);
    QCOMPARE(h->neighbours->starts.last(), start);
    // A resumed job still carries all ten spreads; the start position tells the downloader where
    // to go on. The queue entry's own count begins at 0 even when spreads are stored.
    QCOMPARE(h->neighbours->jobs.last().brochureImageQueue.size(), 10);
    QCOMPARE(h->model->brochureQueue.value(0).spreadLoaded, 0.0);
    QVERIFY(h->model->isDownloadingPages);
    QCOMPARE(b->isDownloadingFull, 1);

    // The count follows the spread's place in the job and is not one added to the entry's 0: with
    // start 4, page 4 gets sequence index 4 and the brochure counts 5 loaded. With start -1 the
    // first notice is for page 0 and the count is 1.
    notice(DownloadEvent::DOWNLOAD_PROGRESS, b, qMax(start, 0));
    QCOMPARE(b->pagesCollection[qMax(start, 0)].sequenceIndex, qMax(start, 0));
    QCOMPARE(b->spreadLoaded, double(qMax(start, 0) + 1));
}

// The Part's walk through: resume at 4, the completion leaves everything counted.
void tst_BrochureQueue::fullDownloadToTheEnd()
{
    const Brochure b = brochureOf("b", 10, range(0, 5));
    hold({b});
    h->model->addDownloadRequest(b, 0, true);
    // Pages 4 to 8 give five progress events. The last spread, page 9, comes with the completion
    // notice, so the completion must record its spread as well.
    for (int page = 4; page < 9; ++page)
        notice(DownloadEvent::DOWNLOAD_PROGRESS, b, page);
    QCOMPARE(h->recorder->count(BrochureModelEvents::BROCHURE_FULL_PROGRESS), 5);
    notice(DownloadEvent::DOWNLOAD_COMPLETE, b, 9);
    QCOMPARE(b->spreadLoaded, 10.0);
    QCOMPARE(b->percentDownload, 100.0);
    QCOMPARE(b->isDownloadedFull, 1);
    QCOMPARE(b->isDownloadingFull, 0);
    QCOMPARE(b->pagesCollection[9].mediumImagePathLocal,
             QStringLiteral("app-storage:/images/x/large/9"));
    QVERIFY(h->model->brochureQueue.isEmpty());
    QVERIFY(!h->model->isDownloadingPages);
    QCOMPARE(h->model->downloadCounter, 0);
    // Read without advancing the clock, so the completion has to be written at once and not left
    // to a delayed save.
    const QList<BrochureVO> stored = h->local->getAllItems<BrochureVO>();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored[0].isDownloadedFull, 1);
    QCOMPARE(stored[0].pagesCollection[9].isDownloaded, 1);
}

void tst_BrochureQueue::miniRequest()
{
    const Brochure b = brochureOf("b", 10, {}, {2, 5, 7});
    hold({b});
    h->model->addDownloadRequest(b, 0, false);
    const QList<SpreadVO> job = h->neighbours->jobs.last().brochureImageQueue;
    // The mini spreads 2, 5 and 7 alone make up the job, and sequenceIndex counts within it: page
    // 5 is at 1 and page 7 at 2, while pageIndex keeps the place in the brochure.
    QCOMPARE(job.size(), 3);
    QCOMPARE(job[1].pageIndex, 5);
    for (int page : {2, 5})
        notice(DownloadEvent::DOWNLOAD_PROGRESS, b, page);
    QCOMPARE(b->pagesCollection[5].sequenceIndex, 1);
    // Two of three spreads give 60 here, not 66.7, so the percentage is not the plain ratio.
    QCOMPARE(b->percentDownload, 60.0);
    QCOMPARE(h->recorder->count(BrochureModelEvents::BROCHURE_MINI_PROGRESS), 2);
    notice(DownloadEvent::DOWNLOAD_COMPLETE, b, 7);
    QCOMPARE(b->pagesCollection[7].sequenceIndex, 2);
    QCOMPARE(b->isDownloadedMini, 1);
    QCOMPARE(b->isDownloadedFull, 0);
}

void tst_BrochureQueue::bothFlagsRaiseBothEvents()
{
    const Brochure b = brochureOf("b", 4);
    hold({b});
    h->model->addDownloadRequest(b, 0, true);
    // The request set the full flag; setting the mini flag by hand puts both on one brochure. A
    // single notice must then raise one event of each kind, so neither flag may hide the other.
    b->isDownloadingMini = 1;
    notice(DownloadEvent::DOWNLOAD_PROGRESS, b, 0);
    QCOMPARE(h->recorder->count(BrochureModelEvents::BROCHURE_FULL_PROGRESS), 1);
    QCOMPARE(h->recorder->count(BrochureModelEvents::BROCHURE_MINI_PROGRESS), 1);
    const BrochureModelEventVO payload =
        h->recorder->last(BrochureModelEvents::BROCHURE_FULL_PROGRESS)
            .data()
            .value<BrochureModelEventVO>();
    QCOMPARE(payload.currentSpread.pageIndex, 0);
    QCOMPARE(payload.currentBrochure.brochureID, QStringLiteral("b"));
}

void tst_BrochureQueue::twoRequestsInARow()
{
    const Brochure a = brochureOf("a", 2);
    const Brochure b = brochureOf("b", 2);
    hold({a, b});
    h->model->addDownloadRequest(a, 0, true);
    h->model->addDownloadRequest(b, 1, true);
    // The second request waits behind the running entry. When a completes, downloadCounter moves
    // to 1 and b's job is ordered; after the last entry the queue is empty and the counter is back
    // at 0.
    QCOMPARE(h->neighbours->jobs.size(), 1);
    notice(DownloadEvent::DOWNLOAD_COMPLETE, a, 1);
    QCOMPARE(h->model->downloadCounter, 1);
    QCOMPARE(h->neighbours->jobs.size(), 2);
    QCOMPARE(h->neighbours->jobs.last().brochureID, QStringLiteral("b"));
    notice(DownloadEvent::DOWNLOAD_COMPLETE, b, 1);
    QVERIFY(h->model->brochureQueue.isEmpty());
    QCOMPARE(h->model->downloadCounter, 0);
    QCOMPARE(a->isDownloadedFull, 1);
    QCOMPARE(b->isDownloadedFull, 1);
}

void tst_BrochureQueue::progressWhileOffline()
{
    const Brochure b = brochureOf("b", 4);
    hold({b});
    h->model->addDownloadRequest(b, 0, true);
    QVERIFY(goOffline());
    // Taken after going offline, so a cancel caused by the connection change itself is not
    // counted. The notice must then cancel once more, raise the network message and leave the
    // spread unrecorded.
    const int cancels = h->neighbours->cancels;
    notice(DownloadEvent::DOWNLOAD_PROGRESS, b, 0);
    QCOMPARE(b->pagesCollection[0].isDownloaded, -1);
    QCOMPARE(h->model->downloadCounter, 0);
    QVERIFY(h->recorder->contains(BrochureModelEvents::NO_NETWORK_MESSAGE));
    QCOMPARE(h->neighbours->cancels, cancels + 1);
    QVERIFY(!h->recorder->contains(BrochureModelEvents::BROCHURE_FULL_PROGRESS));
}

void tst_BrochureQueue::cancelTheLastEntry()
{
    const Brochure b = brochureOf("b", 4);
    hold({b});
    h->model->addDownloadRequest(b, 0, true);
    h->model->stopDownloadInProgress(b, 0);
    const Event cancel = h->recorder->last(BrochureModelEvents::BROCHURE_CANCEL);
    // The event carries a copy of the brochure with the cancelled mark at 1, while the stored
    // record has it at 0. A listener therefore has to read the mark from the event and not from
    // the store.
    QCOMPARE(cancel.data().value<BrochureModelEventVO>().currentBrochure.isDownloadedCancelled, 1);
    const BrochureVO stored = h->local->getAllItems<BrochureVO>().value(0);
    QCOMPARE(stored.isDownloadedCancelled, 0);
    QCOMPARE(stored.isDownloadingFull, 0);
    QCOMPARE(stored.isDownloading, 0);
    QVERIFY(h->model->brochureQueue.isEmpty());
    QVERIFY(!h->model->isDownloadingPages);
}

void tst_BrochureQueue::cancelMovesOnAndKeepsTheQueueDownloading()
{
    const Brochure a = brochureOf("a", 2);
    const Brochure b = brochureOf("b", 2);
    hold({a, b});
    h->model->addDownloadRequest(a, 0, true);
    h->model->addDownloadRequest(b, 1, true);
    // Cancelling a starts b's job in the same call, and isDownloadingPages has to stay set
    // although a download was just stopped.
    h->model->stopDownloadInProgress(a, 0);
    QCOMPARE(h->model->downloadCounter, 1);
    QCOMPARE(h->neighbours->jobs.last().brochureID, QStringLiteral("b"));
    QVERIFY(h->model->isDownloadingPages);
    // A request now waits instead of restarting the running entry.
    const Brochure c = brochureOf("c", 2);
    h->model->brochuresCollection.append(c);
    h->model->brochureIdMap.insert("c", c);
    h->model->addDownloadRequest(c, 2, true);
    QCOMPARE(h->neighbours->jobs.size(), 2);
}

void tst_BrochureQueue::networkNoticeKeepsTheRunningEntry()
{
    const Brochure a = brochureOf("a", 2);
    const Brochure b = brochureOf("b", 2);
    hold({a, b});
    h->model->addDownloadRequest(a, 0, true);
    h->model->addDownloadRequest(b, 1, true);
    notice(DownloadEvent::DOWNLOAD_COMPLETE, a, 1);
    QCOMPARE(h->model->downloadCounter, 1);
    // The model is told about the network while b is running and the connection is still there.
    // The counter has to stay at 1, the entry of b; set back to 0 it would point at the finished
    // entry of a.
    h->notifier->notify();
    QTRY_VERIFY(h->recorder->contains(NetworkEvent::NETWORK_CONNECTION_STATUS));
    QCOMPARE(h->model->downloadCounter, 1);
    notice(DownloadEvent::DOWNLOAD_COMPLETE, b, 1);
    QCOMPARE(b->isDownloadedFull, 1);
    QVERIFY(h->model->brochureQueue.isEmpty());
}

// A request, the activation restart or the watchdog during the cover chain never replace the
// cover job; the waiting entry starts when the chain ends, and the cover is recorded as one.
void tst_BrochureQueue::queueStartsNeverTakeTheCoverJob()
{
    QJsonObject inner = spreadObject("a1", "inner", {});
    inner["images"] =
        QJsonObject{{"large", QJsonObject{{"url", h->gateway->url("/missing.png").toString()}}}};
    h->gateway->serve("/getBrochureData",
                      FakeGateway::Response::json(dataAnswer(
                          {{"spreads", QJsonArray{spreadObject("a0", "cover", {}), inner}}})));
    QVERIFY(h->loadList({listEntry("a", 16, 3, "1")}));
    QCOMPARE(h->neighbours->jobs.size(), 1);
    const Brochure a = h->model->brochureIdMap.value("a");
    // Three ways to start the queue are tried while the cover job runs: a request, beginDownload()
    // and the watchdog with both of its delays. The job count stays at 1 and no reset is ordered,
    // so the cover job goes on undisturbed.
    h->model->addDownloadRequest(a, 0, true);
    h->model->beginDownload();
    h->model->resumeBrochuresDownloading();
    h->time->advance(BrochureModel::WATCHDOG_CHECK_MS + BrochureModel::WATCHDOG_RESTART_MS);
    QCOMPARE(h->neighbours->jobs.size(), 1);
    QCOMPARE(h->neighbours->resets, 0);

    h->completeCover();
    // The completion is taken as the cover's. The waiting request then gets its own job with both
    // spreads, and isDownloadedFull is still 0 because that job has not reported yet.
    QCOMPARE(a->isCoverDownloaded, 1);
    QTRY_VERIFY(h->recorder->contains(BrochureModelEvents::BROCHURE_LOAD_COMPLETE));
    QCOMPARE(h->neighbours->jobs.size(), 2);
    QCOMPARE(h->neighbours->jobs.last().brochureImageQueue.size(), 2);
    QCOMPARE(a->isDownloadedFull, 0);
}

void tst_BrochureQueue::watchdog_data()
{
    QTest::addColumn<int>("progressDuringCheck");
    QTest::addColumn<bool>("lengthChanges");
    QTest::addColumn<bool>("restarted");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("moving on") << 2 << false << false
                               << "downloading is running remove old queue...";
    QTest::newRow("stalled") << 0 << false << true << "downloading stopped resume downloading...";
    QTest::newRow("queue grew") << 0 << true << false << "remove old downloading queue....";
}

// The watchdog compares the queue as it was at its start with the queue after WATCHDOG_CHECK_MS.
// Three spreads are loaded beforehand. If two more arrive, the count goes from 3 to 5 and no job
// is ordered; if it stays at 3, the job is ordered again by the end of WATCHDOG_RESTART_MS. A
// queue that grew meanwhile is left alone, even without progress.
void tst_BrochureQueue::watchdog()
{
    QFETCH(int, progressDuringCheck);
    QFETCH(bool, lengthChanges);
    QFETCH(bool, restarted);
    QFETCH(QString, verdict);
    const Brochure b = brochureOf("b", 10);
    const Brochure c = brochureOf("c", 2);
    hold({b, c});
    h->model->addDownloadRequest(b, 0, true);
    for (int page = 0; page < 3; ++page)
        notice(DownloadEvent::DOWNLOAD_PROGRESS, b, page);
    h->model->resumeBrochuresDownloading();
    for (int page = 3; page < 3 + progressDuringCheck; ++page)
        notice(DownloadEvent::DOWNLOAD_PROGRESS, b, page);
    if (lengthChanges)
        h->model->addDownloadRequest(c, 1, true);
    const int jobs = int(h->neighbours->jobs.size());
    h->time->advance(BrochureModel::WATCHDOG_CHECK_MS);
    QCOMPARE(h->neighbours->resumeEnabled, restarted);
    h->time->advance(BrochureModel::WATCHDOG_RESTART_MS);
    QCOMPARE(int(h->neighbours->jobs.size()), restarted ? jobs + 1 : jobs);

    const QString text = log();
    QVERIFY(text.contains("start checking downloading working.....\n"));
    QVERIFY2(text.contains(verdict), qPrintable(text));
    if (lengthChanges)
        return;
    const QString loaded = QString::number(3 + progressDuringCheck);
    QVERIFY(text.contains("_queueItem : b,, spreadLoaded: " + loaded +
                          ",, totalSpreadsDownloaded: " + loaded + "\n"));
    // The old entry keeps the spreadLoaded of 3 from when the check began, but its
    // totalSpreadsDownloaded is the current one, so in the "moving on" row this line shows 3 and
    // 5.
    QVERIFY(
        text.contains("_oldQueueItem : b,, spreadLoaded 3,, totalSpreadsDownloaded: " + loaded));
    QVERIFY(text.contains("isDownloadedFull : 0, total pages: 10, downloadCounter : 0\n"));
    QVERIFY(text.contains(restarted ? "downloading is stopped for brochureID :b\n"
                                    : "downloading is running continue.......\n"));
}

void tst_BrochureQueue::singleSpreadResults_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("recorded");
    QTest::newRow("in range") << 1 << true;
    QTest::newRow("beyond the spreads") << 5 << false;
}

void tst_BrochureQueue::singleSpreadResults()
{
    QFETCH(int, page);
    QFETCH(bool, recorded);
    const Brochure b = brochureOf("b", 3);
    hold({b});
    // The notice copies spread 1 but carries the index from the data row. Index 1 is recorded and
    // saved; index 5 lies beyond the three spreads, so neither the spread nor the store changes,
    // although the spread id in the notice still names an existing one.
    DownloadProgressVO progress;
    progress.brochureID = "b";
    progress.pageVO = b->pagesCollection[1];
    progress.pageVO.pageIndex = page;
    progress.pageVO.isDownloading = 1;
    progress.isSuccess = true;
    progress.imageLocalPath = "app-storage:/images/b/large/one";
    h->bus->dispatch(SpreadDownloadEvent(SpreadDownloadEvent::DOWNLOAD_COMPLETE, progress));
    QCOMPARE(b->pagesCollection[1].isDownloaded, recorded ? 1 : -1);
    QCOMPARE(h->local->getAllItems<BrochureVO>().size(), recorded ? 1 : 0);
    if (recorded) {
        // The notice itself still says isDownloading 1, so the model has to clear the mark when it
        // records the result.
        QCOMPARE(b->pagesCollection[1].isDownloading, 0);
        QCOMPARE(b->pagesCollection[1].isSmallDownloaded, 0);
    }
}

void tst_BrochureQueue::noticesDuringASyncChangeNothing()
{
    const Brochure b = brochureOf("b", 3);
    hold({b});
    h->model->addDownloadRequest(b, 0, true);
    // A sync begins while b's job runs. The queue is emptied and the load counts as unfinished, so
    // notices still on their way from the old job must leave the brochure as it was.
    h->model->resetForSync();
    notice(DownloadEvent::DOWNLOAD_PROGRESS, b, 0);
    notice(DownloadEvent::DOWNLOAD_COMPLETE, b, 2);
    QCOMPARE(b->pagesCollection[0].isDownloaded, -1);
    QCOMPARE(b->isDownloadedFull, 0);
    QVERIFY(h->model->brochureQueue.isEmpty());
    QVERIFY(!h->model->isInitialLoadComplete);
}

// A sync that failed before it ordered a new list leaves the held list to the shelf's reload:
// the reload's cover completion, and the downloads after it, are recorded again.
void tst_BrochureQueue::reloadAfterAnUnfinishedSyncRecordsNotices()
{
    h->gateway->serve("/getBrochureData", FakeGateway::Response::json(dataAnswer({})));
    const Brochure a = brochureOf("a", 0);
    const Brochure b = brochureOf("b", 3);
    b->isSmallCoverDownloaded = 1;
    hold({a, b});
    h->model->resetForSync();
    // Reloads the held list, since no new one was ordered after the reset. b's small cover is
    // marked as stored, so one cover job is expected, and its completion has to set
    // isInitialLoadComplete again before the download of b starts.
    h->model->loadBrochureList();
    QCOMPARE(h->neighbours->jobs.size(), 1);
    h->completeCover();
    QCOMPARE(a->isCoverDownloaded, 1);
    QTRY_VERIFY(h->recorder->contains(BrochureModelEvents::BROCHURE_LOAD_COMPLETE));
    QVERIFY(h->model->isInitialLoadComplete);

    h->model->addDownloadRequest(b, 1, true);
    QCOMPARE(h->neighbours->jobs.size(), 2);
    notice(DownloadEvent::DOWNLOAD_PROGRESS, b, 0);
    notice(DownloadEvent::DOWNLOAD_COMPLETE, b, 2);
    QCOMPARE(b->pagesCollection[0].isDownloaded, 1);
    QCOMPARE(b->isDownloadedFull, 1);
    QVERIFY(!h->model->isDownloadingPages);
}

void tst_BrochureQueue::downloadOfAllBrochuresQueuesTheSelectedFirst()
{
    const Brochure a = brochureOf("a", 2);
    const Brochure b = brochureOf("b", 2);
    const Brochure c = brochureOf("c", 2);
    // Being downloaded in full does not keep the selected brochure out: b is still queued first,
    // and a and c follow in list order.
    b->isDownloadedFull = 1;
    hold({a, b, c});
    h->model->selectedDownloadBrochureIndex = 1;
    h->model->getAllBrochureData();
    QStringList queued;
    for (const DownloadBrochureVO& entry : h->model->brochureQueue)
        queued << entry.brochureId;
    QCOMPARE(queued, QStringList({"b", "a", "c"}));
    QCOMPARE(h->neighbours->jobs.last().brochureID, QStringLiteral("b"));
}

// Data that holds no spreads is not asked for again; the download then goes on past it.
void tst_BrochureQueue::downloadOfAllBrochuresAsksEachDataOnce()
{
    const Brochure a = brochureOf("a", 0);
    const Brochure b = brochureOf("b", 0);
    const Brochure c = brochureOf("c", 2);
    hold({a, b, c});
    h->gateway->serve("/getBrochureData",
                      FakeGateway::Response::json(dataAnswer({{"brochureName", "No spreads"}})));
    h->model->requestAllBrochures(0);
    // Waiting for two requests and then for quiet gives a repeated request time to show up; the
    // count must still be exactly 2, one for a and one for b. c has its spreads and needs none.
    QTRY_VERIFY(h->gateway->requestCount("/getBrochureData") >= 2 && CatalogueHarness::settled());
    QVERIFY(CatalogueHarness::waitSettled());
    QCOMPARE(h->gateway->requestCount("/getBrochureData"), 2);
    QCOMPARE(h->neighbours->jobs.last().brochureID, QStringLiteral("c"));
}

void tst_BrochureQueue::failedDataEndsTheDownloadOfAllBrochures_data()
{
    QTest::addColumn<FakeGateway::Response>("answer");
    QTest::addColumn<bool>("resetFirst");
    // A valid answer whose connection closes in the middle of the body. The last row has a proper
    // answer too, but there a reset comes before it can be handled.
    FakeGateway::Response cut = FakeGateway::Response::json(dataAnswer({}));
    cut.closeMidBody = true;
    QTest::newRow("transport failure") << cut << false;
    QTest::newRow("not JSON") << FakeGateway::Response::text("<html>") << false;
    QTest::newRow("spreads not a list")
        << FakeGateway::Response::json(dataAnswer({{"spreads", "none"}})) << false;
    QTest::newRow("answer dropped by a sync's reset")
        << FakeGateway::Response::json(dataAnswer({})) << true;
}

// A download of all brochures whose data request fails ends there: a screen that then asks for
// a brochure's data gets its answer, and nothing is queued behind its back.
void tst_BrochureQueue::failedDataEndsTheDownloadOfAllBrochures()
{
    QFETCH(FakeGateway::Response, answer);
    QFETCH(bool, resetFirst);
    const Brochure a = brochureOf("a", 0);
    const Brochure b = brochureOf("b", 2);
    hold({a, b});
    h->gateway->serve("/getBrochureData", answer);
    // b is selected and has its spreads, yet a's data has to be fetched first, so the queue is
    // still empty when the request fails. The reset below runs before the test waits for the
    // answer.
    h->model->requestAllBrochures(1);
    if (resetFirst)
        h->model->resetForSync();
    QTRY_COMPARE(h->gateway->requestCount("/getBrochureData"), 1);
    QVERIFY(CatalogueHarness::waitSettled());
    QVERIFY(h->model->brochureQueue.isEmpty());

    h->gateway->serve("/getBrochureData",
                      FakeGateway::Response::json(
                          dataAnswer({{"spreads", QJsonArray{spreadObject("a0", "cover", {})}}})));
    // Cleared so that the awaited event comes from the request below. That request concerns a
    // alone: the abandoned download must not pick up again, so the queue stays empty and no job is
    // ordered, although b has spreads to fetch.
    h->recorder->clear();
    h->model->getBrochuresData(a, 0, {}, {}, true);
    QTRY_VERIFY(h->recorder->contains(BrochureModelEvents::BROCHURE_DATA_LOADED));
    QCOMPARE(a->totalSpread, 1);
    QVERIFY(h->model->brochureQueue.isEmpty());
    QCOMPARE(h->neighbours->jobs.size(), 0);
}

void tst_BrochureQueue::entryWithoutSpreadsCompletesAtOnce_data()
{
    QTest::addColumn<bool>("full");
    QTest::newRow("full, no spreads") << true;
    QTest::newRow("mini, no mini spreads") << false;
}

// The downloader reports nothing for an empty job, so the entry must not wait for it.
void tst_BrochureQueue::entryWithoutSpreadsCompletesAtOnce()
{
    QFETCH(bool, full);
    const Brochure a = brochureOf("a", full ? 0 : 2);
    const Brochure c = brochureOf("c", 2);
    hold({a, c});
    // In one row a has no spreads at all, in the other it has two but neither is a mini spread, so
    // the job would be empty both times. a must be marked done, raise one progress event and leave
    // the queue, so that c gets its job and is the single entry left.
    h->model->addDownloadRequest(a, 0, full);
    h->model->addDownloadRequest(c, 1, true);
    QCOMPARE(full ? a->isDownloadedFull : a->isDownloadedMini, 1);
    QCOMPARE(full ? a->isDownloadingFull : a->isDownloadingMini, 0);
    QCOMPARE(h->recorder->count(full ? BrochureModelEvents::BROCHURE_FULL_PROGRESS
                                     : BrochureModelEvents::BROCHURE_MINI_PROGRESS),
             1);
    QCOMPARE(h->neighbours->jobs.last().brochureID, QStringLiteral("c"));
    QCOMPARE(h->model->brochureQueue.size(), 1);
}

QTEST_MAIN(tst_BrochureQueue)
#include "tst_BrochureQueue.moc"
