/*
 * Drives the brochure shelf's presentation model through a CatalogueHarness and checks the
 * download queue, row flags, alerts, overlays and bus events that result. Tests place brochures in
 * the harness model with hold(), call the presentation model or dispatch an event, and then read
 * the queue, the recorded events and the jobs handed to the fake downloaders. No transfer runs by
 * itself: completeFirstPage() and completeAll() send the progress events a downloader would send.
 * Connection type and reachability are set separately, by useConnection() and goOffline(). Alerts,
 * the busy overlay and some constants are global, so they have to be put back between tests.
 */
#include "brochure/catalogue/events/SpreadDownloadEvent.h"
#include "brochure/catalogue/model/ISpreadDownloadManager.h"
#include "brochure/catalogue/model/vo/SpreadDMVO.h"
#include "brochure/CatalogueHarness.h"
#include "brochure/shelf/model/presentation/BrochureListViewPM.h"
#include "brochure/viewer/events/BrochureEvents.h"
#include "core/constants/AppConstants.h"
#include "core/events/AlertPopupEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/SyncLoader.h"
#include "core/storage/AppStorage.h"
#include "shell/events/AppEvent.h"
#include "shell/events/BrochureModelEvents.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/IPageLoadTracker.h"
#include "support/FakeDeviceFeatures.h"
#include "support/FakePlatformInfo.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {
using Brochure = BrochureModel::Brochure;

// The analytics tracker and the single-spread download queue, recording what they were given.
class ShelfNeighbours : public Bean, public IPageLoadTracker, public ISpreadDownloadManager {
public:
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        tracked.append({section, view, action, data});
    }
    // Jobs are only stored, so the test itself must dispatch the completion event for a cover.
    void setSpreadDMVO(const QVariant& job) override { jobs.append(job.value<SpreadDMVO>()); }
    void startDownload() override { ++starts; }

    struct Record {
        QString section, view, action;
        QVariantMap data;
    };
    QList<Record> tracked;
    QList<SpreadDMVO> jobs;
    // Counted apart from the jobs, because handing over a job and starting the queue are two
    // separate calls.
    int starts = 0;
};

// Spread ids are the brochure id plus the position, so brochure a gets a0 and a1. With spreads set
// to 0 the brochure has no pages, which is how the tests model a brochure whose data has not been
// loaded. The spreads are not marked as mini, so a test that needs a mini edition marks them
// itself.
Brochure brochureOf(const QString& id, int spreads = 2)
{
    Brochure brochure = Brochure::create();
    brochure->brochureID = id;
    brochure->title = "Title " + id;
    brochure->totalSpread = spreads;
    brochure->campaignNumber = 7;
    brochure->campaignYear = 16;
    brochure->coverPage.brochureID = id;
    for (int i = 0; i < spreads; ++i) {
        SpreadVO spread;
        spread.spreadID = id + QString::number(i);
        spread.pageIndex = i;
        spread.brochureID = id;
        brochure->pagesCollection.append(spread);
    }
    return brochure;
}

// Turns the queue into short text in queue order: a full download of a is "a", a mini one is
// "a-mini".
QStringList ids(const QList<DownloadBrochureVO>& queue)
{
    QStringList list;
    for (const DownloadBrochureVO& entry : queue)
        list << entry.brochureId + (entry.isDownloadFull ? "" : "-mini");
    return list;
}

// Lists the brochure ids of the recorded cancel events in the order they were raised, so a
// comparison checks order and repeats as well as presence.
QStringList cancelled(const BusRecorder& recorder)
{
    QStringList list;
    for (const Event& event : recorder.events(BrochureModelEvents::BROCHURE_CANCEL))
        list << event.data().value<BrochureModelEventVO>().currentBrochure.brochureID;
    return list;
}
} // namespace

class tst_BrochureListViewPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void fullDownloadByConnection_data();
    void fullDownloadByConnection();
    void declineRaisesCancelBeforeCancellingAll();
    void miniDownloadIsNeverAsked();
    void secondRequestWaitsForTheFirst();
    void cancelOne_data();
    void cancelOne();
    void allBrochuresRefusedClearsUnrequestedRows_data();
    void allBrochuresRefusedClearsUnrequestedRows();
    void noConnection_data();
    void noConnection();
    void missingCover_data();
    void missingCover();
    void coverOfAnotherScreenIsIgnored();
    void listLoaded_data();
    void listLoaded();
    void firstLoadOverlay_data();
    void firstLoadOverlay();
    void dataLoaded_data();
    void dataLoaded();
    void deleteOnSeededStorage();
    void viewingSelectsTheBrochure();
    void indexToSelect_data();
    void indexToSelect();
    void menuIndex_data();
    void menuIndex();
    void analyticsRecords();
    void rowsReadTheModelsRecords();

private:
    // Replaces the model's brochures; call it before any index-based request.
    void hold(const QList<Brochure>& brochures);
    void completeFirstPage(const Brochure& brochure);
    void completeAll(const Brochure& brochure);
    bool goOffline();
    void useConnection(const QString& name);
    static AlertPopup* alert() { return AlertManager::alertPopup(); }

    // The fakes are declared after the harness, so the default destruction order would remove them
    // first; cleanup() resets all three explicitly to have the harness go before them.
    std::unique_ptr<CatalogueHarness> h;
    std::unique_ptr<FakePlatformInfo> m_platform;
    std::unique_ptr<FakeDeviceFeatures> m_device;
    ShelfNeighbours* m_shelf = nullptr;
    BrochureListViewPM* m_pm = nullptr;
};

// The fakes exist before the harness is built, and the shelf neighbours are added before the
// harness starts and before the presentation model is created. The connection is wifi by default,
// so downloads go ahead without a question unless a test changes it. The recorder is cleared last
// to keep start-up events out of the counts.
void tst_BrochureListViewPM::init()
{
    m_platform = std::make_unique<FakePlatformInfo>();
    m_device = std::make_unique<FakeDeviceFeatures>();
    h = std::make_unique<CatalogueHarness>();
    m_shelf = h->context->add<ShelfNeighbours>("shelfNeighbours");
    QVERIFY(h->start());
    useConnection(QStringLiteral("wifi"));
    m_pm = h->context->create<BrochureListViewPM>(this);
    h->recorder->clear();
}

// The alert and the full-ordering constant are static and would leak into the next test. The
// presentation model is deleted while the harness, whose context created it, still exists, and the
// fakes go last.
void tst_BrochureListViewPM::cleanup()
{
    AlertManager::closeAlert();
    AppConstants::supportFullRepOrd = false;
    delete m_pm;
    h.reset();
    m_device.reset();
    m_platform.reset();
}

// A Brochure is a shared handle, so the model holds the same records as the test and changes on
// either side are seen by both. List position, brochureIndex and the id map are filled together,
// because requests come by index while events carry an id. Marking the initial load complete makes
// the shelf look like one past its first start.
void tst_BrochureListViewPM::hold(const QList<Brochure>& brochures)
{
    h->model->brochuresCollection = brochures;
    for (int i = 0; i < brochures.size(); ++i) {
        brochures[i]->brochureIndex = i;
        h->model->brochureIdMap.insert(brochures[i]->brochureID, brochures[i]);
    }
    h->model->isInitialLoadComplete = true;
}

// Reports the first spread as stored, with both image sizes. For brochure a the large path ends in
// a/large/0. Dispatching it is what turns a merely queued brochure into a transferring one in the
// cancel scenarios. The brochure must have at least one spread.
void tst_BrochureListViewPM::completeFirstPage(const Brochure& brochure)
{
    DownloadProgressVO progress;
    progress.brochureID = brochure->brochureID;
    progress.pageVO = brochure->pagesCollection[0];
    progress.isSuccess = true;
    progress.isSmallImageSuccess = true;
    progress.imageLocalPath = "app-storage:/images/" + brochure->brochureID + "/large/0";
    progress.smallImageLocalPath = "app-storage:/images/" + brochure->brochureID + "/small/0";
    h->bus->dispatch(DownloadEvent(DownloadEvent::DOWNLOAD_PROGRESS, progress));
}

// Reports the end of the whole transfer, carrying the last spread. The queue then moves on to its
// next entry, so the number of jobs can grow inside this call. The brochure must have at least one
// spread.
void tst_BrochureListViewPM::completeAll(const Brochure& brochure)
{
    DownloadProgressVO progress;
    progress.brochureID = brochure->brochureID;
    progress.pageVO = brochure->pagesCollection.last();
    progress.isSuccess = true;
    progress.isSmallImageSuccess = true;
    h->bus->dispatch(DownloadEvent(DownloadEvent::DOWNLOAD_COMPLETE, progress));
}

// Points the reachability probe at a local port that should refuse it, then triggers a new check.
// The check finishes later, so this waits for the network manager to report the loss and returns
// false if that does not happen in time. Callers must verify the result, or the test would go on
// while still online.
bool tst_BrochureListViewPM::goOffline()
{
    Settings::setOverride(QStringLiteral("networkProbeUrl"), QStringLiteral("http://127.0.0.1:1/"));
    h->notifier->notify();
    return QTest::qWaitFor(
        [this] { return !h->context->get<NetworkManager>()->hasNetworkConnection(); });
}

// Replaces the whole interface list, so an empty name leaves the platform with no interface at
// all. That is not the same as offline: reachability is changed only by goOffline().
void tst_BrochureListViewPM::useConnection(const QString& name)
{
    m_platform->interfaces.clear();
    if (!name.isEmpty())
        m_platform->interfaces.append({name, true});
}

// Each row expects one of three outcomes: refused, asked first or queued at once. Wifi queues and
// mobile asks. With no interface the answer depends on the system: on Linux the user is asked,
// while on iOS the device's connection type decides, where an empty type queues and "3g" asks.
void tst_BrochureListViewPM::fullDownloadByConnection_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<bool>("offline");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("queued");
    QTest::newRow("offline") << "Linux 6"
                             << "wifi"
                             << "" << true << false << false;
    QTest::newRow("WIFI") << "Linux 6"
                          << "wifi"
                          << "" << false << false << true;
    QTest::newRow("CELL") << "Linux 6"
                          << "mobile"
                          << "" << false << true << false;
    QTest::newRow("no interface") << "Linux 6"
                                  << ""
                                  << "" << false << true << false;
    QTest::newRow("iOS unknown type") << "iPhone OS 9"
                                      << ""
                                      << "" << false << false << true;
    QTest::newRow("iOS cellular") << "iPhone OS 9"
                                  << ""
                                  << "3g" << false << true << false;
}

void tst_BrochureListViewPM::fullDownloadByConnection()
{
    QFETCH(QString, os);
    QFETCH(QString, interface);
    QFETCH(QString, deviceType);
    QFETCH(bool, offline);
    QFETCH(bool, asked);
    QFETCH(bool, queued);
    // System, interface and device type must be in place before the request, since the decision is
    // made inside initiateFullDownload().
    m_platform->setOsText(os);
    useConnection(interface);
    m_device->connectionType = deviceType;
    const Brochure a = brochureOf("a");
    hold({a, brochureOf("b")});
    if (offline)
        QVERIFY(goOffline());
    m_pm->initiateFullDownload(0, false);

    // Queue entry, row flag and first job must agree: either all three are there or none is. While
    // the question is open nothing has been queued yet.
    QCOMPARE(h->model->brochureQueue.size(), queued ? 1 : 0);
    QCOMPARE(a->isDownloadingFull, queued ? 1 : 0);
    QCOMPARE(h->neighbours->jobs.size(), queued ? 1 : 0);
    // Offline the row gets a cancel event at once, so it does not stay waiting. In the asked case
    // no cancel may be raised, because the user has not answered.
    QCOMPARE(cancelled(*h->recorder), offline ? QStringList{"a"} : QStringList{});
    QCOMPARE(AlertManager::isOpen(), asked || offline);
    if (offline) {
        QCOMPARE(alert()->title(), QStringLiteral("Error"));
        QVERIFY(alert()->showCloseButton());
    }
    // Only the asked rows have a button to press; for the others the checks above are the whole
    // result.
    if (!asked)
        return;
    QCOMPARE(alert()->title(), QStringLiteral("[Proceed with Download?]"));
    QVERIFY(alert()->isModal());
    QVERIFY(!alert()->showCloseButton());
    // Confirming must resume the request that was waiting, giving one queue entry and one job.
    AlertManager::press(alert(), AlertPopupEvent::ALERT_BTN_CLICK);
    QCOMPARE(ids(h->model->brochureQueue), QStringList{"a"});
    QCOMPARE(h->neighbours->jobs.size(), 1);
}

// Brochure a is queued over wifi, then the connection turns mobile and b only gets as far as the
// question. Declining drops b and also stops the download that was already accepted.
void tst_BrochureListViewPM::declineRaisesCancelBeforeCancellingAll()
{
    const Brochure a = brochureOf("a");
    const Brochure b = brochureOf("b");
    hold({a, b});
    m_pm->initiateFullDownload(0, false);
    useConnection(QStringLiteral("mobile"));
    m_pm->initiateFullDownload(1, false);
    QCOMPARE(ids(h->model->brochureQueue), QStringList{"a"});
    // Taken before the press because earlier steps may already have stopped the downloader; only
    // the difference of one belongs to the decline.
    const int stops = h->neighbours->cancels;
    AlertManager::press(alert(), AlertPopupEvent::ALERT_AUX_BTN_CLICK);
    // The waiting brochure first, then every queued one.
    QCOMPARE(cancelled(*h->recorder), (QStringList{"b", "a"}));
    QVERIFY(h->model->brochureQueue.isEmpty());
    QCOMPARE(h->model->downloadCounter, 0);
    QCOMPARE(h->neighbours->cancels, stops + 1);
    QCOMPARE(a->isDownloadingFull, 0);
}

// Even on a mobile connection, where a full download would ask, the mini edition is queued
// straight away. It sets isDownloadingMini and leaves isDownloading at 0.
void tst_BrochureListViewPM::miniDownloadIsNeverAsked()
{
    useConnection(QStringLiteral("mobile"));
    const Brochure a = brochureOf("a");
    // A mini edition with spreads to transfer: one without completes at once.
    for (SpreadVO& spread : a->pagesCollection)
        spread.isMiniBrochureSpread = 1;
    // The count has to match the spreads marked above, so that the edition has something left to
    // transfer.
    a->totalMiniSpread = a->pagesCollection.size();
    hold({a});
    m_pm->initiateMiniDownload(0);
    QVERIFY(!AlertManager::isOpen());
    QCOMPARE(ids(h->model->brochureQueue), QStringList{"a-mini"});
    QCOMPARE(a->isDownloadingMini, 1);
    QCOMPARE(a->isDownloading, 0);
    QCOMPARE(h->neighbours->jobs.size(), 1);
}

// Only one brochure transfers at a time: both are queued but there is a single job.
void tst_BrochureListViewPM::secondRequestWaitsForTheFirst()
{
    const Brochure a = brochureOf("a");
    const Brochure b = brochureOf("b");
    hold({a, b});
    m_pm->initiateFullDownload(0, false);
    m_pm->initiateFullDownload(1, false);
    QCOMPARE(ids(h->model->brochureQueue), (QStringList{"a", "b"}));
    QCOMPARE(h->neighbours->jobs.size(), 1);
    // The waiting row shows isDownloadingFull 1 with isDownloading 0, which is how a queued row
    // differs from a transferring one.
    QCOMPARE(m_pm->brochureAt(1).value("isDownloading").toInt(), 0);
    QCOMPARE(m_pm->brochureAt(1).value("isDownloadingFull").toInt(), 1);
    // Completing a marks it as downloaded and hands over the job for b without a further request.
    completeAll(a);
    QCOMPARE(h->neighbours->jobs.size(), 2);
    QCOMPARE(h->neighbours->jobs.last().brochureID, QStringLiteral("b"));
    QCOMPARE(a->isDownloadedFull, 1);
}

// The scenario's leading letters name the brochures requested, and its ending tells how far the
// first one got. positionAfter is the model's downloadCounter, the queue index of the current
// entry, and jobsAfter counts all the jobs handed over since the start of the test.
void tst_BrochureListViewPM::cancelOne_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("cancelIndex");
    QTest::addColumn<QStringList>("queueAfter");
    QTest::addColumn<int>("positionAfter");
    QTest::addColumn<int>("jobsAfter");
    // Brochure a holds position 0 with the only job, so removing the waiting b leaves a and c and
    // starts nothing.
    QTest::newRow("waiting among several") << "abc" << 1 << QStringList{"a", "c"} << 0 << 1;
    // The cancelled a keeps its place in the queue and the position steps from 0 to 1, so b gets
    // the second job. Removing a here would shift b to index 0 while the position says 1.
    QTest::newRow("transferring starts the next")
        << "abc-running" << 0 << QStringList{"a", "b", "c"} << 1 << 2;
    QTest::newRow("the only entry") << "a" << 0 << QStringList{} << 0 << 1;
    // A finished entry of the same brochure sits before the running one; only the waiting one
    // goes, so the running entry stays at the queue position.
    QTest::newRow("waiting behind its finished entry")
        << "a-done-b-a" << 0 << QStringList{"a", "b"} << 1 << 2;
    // Never queued (a question dismissed without a button): only its row comes back.
    QTest::newRow("not queued, others queued") << "ab" << 2 << QStringList{"a", "b"} << 0 << 1;
    QTest::newRow("not queued, empty queue") << "" << 2 << QStringList{} << 0 << 0;
}

void tst_BrochureListViewPM::cancelOne()
{
    QFETCH(QString, scenario);
    QFETCH(int, cancelIndex);
    QFETCH(QStringList, queueAfter);
    QFETCH(int, positionAfter);
    QFETCH(int, jobsAfter);
    const QList<Brochure> brochures{brochureOf("a"), brochureOf("b"), brochureOf("c")};
    hold(brochures);
    // An empty scenario skips all these steps. "a-done-b-a" starts with "a" but not with "ab", so
    // it takes its own branch and none of the later ones.
    if (scenario.startsWith("a"))
        m_pm->initiateFullDownload(0, false);
    if (scenario == "a-done-b-a") {
        m_pm->initiateFullDownload(1, false);
        // The first page is reported before completion, following the order of a real transfer.
        // After it a is finished at index 0 and b runs at index 1.
        completeFirstPage(brochures[0]);
        completeAll(brochures[0]);
        // A second request for a goes in as the mini edition behind b. The brochure now has two
        // queue entries, one finished and one waiting, and the cancel has to pick the waiting one.
        m_pm->initiateMiniDownload(0);
        QCOMPARE(ids(h->model->brochureQueue), (QStringList{"a", "b", "a-mini"}));
        QCOMPARE(h->model->downloadCounter, 1);
    }
    if (scenario.startsWith("ab"))
        m_pm->initiateFullDownload(1, false);
    if (scenario.startsWith("abc"))
        m_pm->initiateFullDownload(2, false);
    if (scenario.endsWith("running"))
        completeFirstPage(brochures[0]);
    // Leaves only the events raised by the cancel itself for the checks below.
    h->recorder->clear();

    m_pm->cancelBrochureDownload(cancelIndex);

    // Dropping the suffix lets one expected list serve full and mini entries. In the
    // finished-entry case the result is still a, b because the a-mini entry itself is gone.
    QCOMPARE(ids(h->model->brochureQueue).replaceInStrings("-mini", ""), queueAfter);
    QCOMPARE(h->model->downloadCounter, positionAfter);
    QCOMPARE(h->neighbours->jobs.size(), jobsAfter);
    const QString id = brochures[cancelIndex]->brochureID;
    // The transferring brochure with entries after it stays marked cancelled, its row bare.
    const bool movedOn = scenario == "abc-running";
    // When the queue moves on to the next brochure, no cancel event names the cancelled one; in
    // the other scenarios its row is reset through that event.
    QCOMPARE(cancelled(*h->recorder).contains(id), !movedOn);
    QCOMPARE(brochures[cancelIndex]->isDownloadedCancelled, movedOn ? 1 : 0);
    // Both flags are checked since the cancelled request may have been a full or a mini one.
    if (!movedOn) {
        QCOMPARE(brochures[cancelIndex]->isDownloadingFull, 0);
        QCOMPARE(brochures[cancelIndex]->isDownloadingMini, 0);
    }
    // The other rows are left alone.
    for (const Brochure& other : brochures) {
        // Only brochures that remain queued and are not finished carry the downloading flag, so
        // the others are left out of the check.
        if (other != brochures[cancelIndex] && queueAfter.contains(other->brochureID) &&
            other->isDownloadedFull == 0)
            QCOMPARE(other->isDownloadingFull, 1);
    }
}

// Brochure c is already downloaded and b is already queued, so only a and d are rows without a
// request.
void tst_BrochureListViewPM::allBrochuresRefusedClearsUnrequestedRows_data()
{
    QTest::addColumn<bool>("offline");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("offline") << true << QStringList{"a", "d"};
    // Declining also cancels the queued b, after the rows without a request.
    QTest::newRow("declined") << false << QStringList{"a", "d", "b"};
}

// A refused request for all brochures must reset the rows that asked in vain, and must not touch
// c, which is complete.
void tst_BrochureListViewPM::allBrochuresRefusedClearsUnrequestedRows()
{
    QFETCH(bool, offline);
    QFETCH(QStringList, expected);
    const QList<Brochure> brochures{brochureOf("a"), brochureOf("b"), brochureOf("c"),
                                    brochureOf("d")};
    brochures[2]->isDownloadedFull = 1;
    hold(brochures);
    m_pm->initiateFullDownload(1, false);
    // The request for b happens before this, so the recorder holds only what the refused request
    // causes.
    h->recorder->clear();
    if (offline)
        QVERIFY(goOffline());
    else
        useConnection(QStringLiteral("mobile"));
    // The true argument extends the request to the whole shelf; index 0 is only where it was made.
    // Offline it is refused at once, on mobile only after the question is declined.
    m_pm->initiateFullDownload(0, true);
    if (!offline)
        AlertManager::press(alert(), AlertPopupEvent::ALERT_AUX_BTN_CLICK);
    QCOMPARE(cancelled(*h->recorder), expected);
}

// The state and the downloading flag together pick the alert. State 0 gives a modal alert with
// Retry, states 1 and 2 with a running download chain give one that can be closed, and state 1
// without a chain gives none.
void tst_BrochureListViewPM::noConnection_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("downloading");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("modal");
    QTest::newRow("first load") << 0 << false << true << true;
    QTest::newRow("downloads") << 1 << true << true << false;
    QTest::newRow("downloads in progress") << 2 << true << true << false;
    QTest::newRow("downloads, no chain") << 1 << false << false << false;
}

void tst_BrochureListViewPM::noConnection()
{
    QFETCH(int, state);
    QFETCH(bool, downloading);
    QFETCH(bool, shown);
    QFETCH(bool, modal);
    const Brochure a = brochureOf("a");
    hold({a});
    // Puts a real entry in the queue, so that the Ok button has something to cancel. The state and
    // the flag are set after it to override whatever the request left in the model.
    m_pm->initiateFullDownload(0, false);
    h->model->inState = state;
    h->model->isDownloadingPages = downloading;
    // An alert is already open when the event arrives. In the row without an alert isOpen() must
    // end up false, so the older one has to be closed as well.
    AlertManager::showAlert("an older alert");
    // Gives the gateway an empty list to answer with, since Retry asks for the brochure list
    // again.
    h->serveList({});
    h->bus->raise(BrochureModelEvents::NO_NETWORK_MESSAGE);
    QCOMPARE(AlertManager::isOpen(), shown);
    if (!shown)
        return;
    // Only the end of the message is compared, so other text may come before it.
    QVERIFY(alert()->message().endsWith(
        "[You cannot submit your order without an internet connection. Please try again when "
        "you are connected.]"));
    QCOMPARE(alert()->isModal(), modal);
    QCOMPARE(alert()->showCloseButton(), !modal);
    QCOMPARE(alert()->alertButtonText(), state == 0 ? "Retry" : "Ok");
    AlertManager::press(alert(), AlertPopupEvent::ALERT_BTN_CLICK);
    if (state == 0) {
        // The request goes out after the press returns, so the test waits until the gateway has
        // seen it.
        QVERIFY(QTest::qWaitFor([this] { return h->gateway->requestCount("/getBrochureList"); }));
        return;
    }
    // Acknowledging the alert during downloads gives up the queue and frees the row.
    QVERIFY(h->model->brochureQueue.isEmpty());
    QCOMPARE(a->isDownloadingFull, 0);
}

void tst_BrochureListViewPM::missingCover_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("coverAfter");
    QTest::newRow("stored") << true << "app-storage:/images/b/large/cover.jpg";
    // A failed job still answers the row: icon gone, cover unchanged, the next tap asks again.
    QTest::newRow("failed") << false << "";
}

// A row without a cover asks for it by event. The test checks the single-spread job made from that
// request, then plays the downloader and sends back a result.
void tst_BrochureListViewPM::missingCover()
{
    QFETCH(bool, stored);
    QFETCH(QString, coverAfter);
    const Brochure b = brochureOf("b");
    hold({brochureOf("a"), b});
    h->bus->dispatch(BrochureEvents(BrochureEvents::DOWNLOAD_COVER_IMAGE,
                                    QVariantMap{{"vo", m_pm->brochureAt(1)},
                                                {"spread", QVariant::fromValue(b->coverPage)},
                                                {"spreadIndex", 1}},
                                    true));
    // The cover goes through the single-spread queue with exactly one job and one start, apart
    // from the full brochure downloads.
    QCOMPARE(m_shelf->jobs.size(), 1);
    QCOMPARE(m_shelf->starts, 1);
    const SpreadDMVO job = m_shelf->jobs.first();
    QCOMPARE(job.brochureID, QStringLiteral("b"));
    QCOMPARE(job.spreadIndex, 1);
    QCOMPARE(job.imageSize, QStringLiteral("large"));
    QCOMPARE(job.smallImageSize, QStringLiteral("small"));
    QCOMPARE(job.spread, b->coverPage);

    DownloadProgressVO result;
    result.isSuccess = stored;
    // The item data and index from the job are returned unchanged, because that is how the answer
    // finds its way back to the brochure and its row.
    result.itemData = job.itemData;
    result.spreadIndex = job.spreadIndex;
    result.imageLocalPath = stored ? coverAfter : QString();
    h->bus->dispatch(SpreadDownloadEvent(SpreadDownloadEvent::DOWNLOAD_COMPLETE, result));

    // On success the path lands in the shared record itself, so later readings of the row have it
    // too. On failure both the record and the event carry an empty path.
    QCOMPARE(b->coverPage.mediumImagePathLocal, coverAfter);
    const Event shown = h->recorder->last(BrochureEvents::SHOW_COVER_IMAGE);
    QCOMPARE(shown.data().toMap().value("index").toInt(), 1);
    QCOMPARE(shown.data().toMap().value("currentBrochure").toMap().value("coverImagePath"),
             QVariant(coverAfter));
}

// Completion events of the single-spread queue also reach the shelf when others asked for them. A
// result is ignored if its item data is a spread rather than a brochure, or a brochure the model
// does not hold.
void tst_BrochureListViewPM::coverOfAnotherScreenIsIgnored()
{
    hold({brochureOf("a")});
    DownloadProgressVO foreign;
    foreign.isSuccess = true;
    foreign.itemData = QVariant::fromValue(SpreadVO());
    h->bus->dispatch(SpreadDownloadEvent(SpreadDownloadEvent::DOWNLOAD_COMPLETE, foreign));
    BrochureVO stranger;
    stranger.brochureID = "zz";
    foreign.itemData = QVariant::fromValue(stranger);
    h->bus->dispatch(SpreadDownloadEvent(SpreadDownloadEvent::DOWNLOAD_COMPLETE, foreign));
    QVERIFY(!h->recorder->contains(BrochureEvents::SHOW_COVER_IMAGE));

    // Asking for the cover of an unknown brochure creates no job and is reported as an error that
    // names the handler and has a code.
    h->bus->dispatch(
        BrochureEvents(BrochureEvents::DOWNLOAD_COVER_IMAGE,
                       QVariantMap{{"vo", QVariant::fromValue(stranger)}, {"spreadIndex", 3}}));
    QVERIFY(m_shelf->jobs.isEmpty());
    const QVariantMap error = h->recorder->last(AppErrorEvent::ON_RESULT_ERROR).data().toMap();
    QCOMPARE(error.value("functionName").toString(), QStringLiteral("onDownloadImage"));
    QCOMPARE(error.value("className").toString(), QStringLiteral("BrochureListViewPM"));
    QVERIFY(!error.value("errCode").toString().isEmpty());
}

// Set-up completes only for a user in skip mode with no sync running. A sync in progress or a
// signed-in user leaves the mode as it was.
void tst_BrochureListViewPM::listLoaded_data()
{
    QTest::addColumn<int>("skip");
    QTest::addColumn<bool>("syncing");
    QTest::addColumn<bool>("completes");
    QTest::newRow("browse only") << 1 << false << true;
    QTest::newRow("browse only, syncing") << 1 << true << false;
    QTest::newRow("signed in") << 0 << false << false;
}

void tst_BrochureListViewPM::listLoaded()
{
    QFETCH(int, skip);
    QFETCH(bool, syncing);
    QFETCH(bool, completes);
    h->config->userVO().userModeSkip = skip;
    h->neighbours->syncing = syncing;
    QSignalSpy refresh(m_pm, &BrochureListViewPM::refreshRequested);
    h->bus->raise(BrochureModelEvents::BROCHURE_LOAD_COMPLETE);
    QCOMPARE(h->recorder->contains(AppEvent::SETUP_COMPLETE_FOR_CUSTOMER), completes);
    // The skip mode is reset to 0 once set-up has completed, so a later list load would not
    // complete it again.
    QCOMPARE(h->config->userVO().userModeSkip, completes ? 0 : skip);
    QCOMPARE(h->recorder->count(ViewEvent::SHOW_BROCHURE_LIST), 1);
    // Set-up must be announced before the list is shown. Comparing positions in the recorder
    // proves the order, which separate contains() checks would not.
    if (completes)
        QVERIFY(h->recorder->indexOf(AppEvent::SETUP_COMPLETE_FOR_CUSTOMER) <
                h->recorder->indexOf(ViewEvent::SHOW_BROCHURE_LIST));
    // The refresh and the single show event are expected in every row, whether or not set-up
    // completes.
    QCOMPARE(refresh.count(), 1);
}

// With an empty shelf the initial-load flag alone tells a list still on its way from one known to
// have no brochures.
void tst_BrochureListViewPM::firstLoadOverlay_data()
{
    QTest::addColumn<bool>("loadComplete");
    QTest::newRow("first start") << false;
    QTest::newRow("list known to be empty") << true;
}

// An empty shelf waits under the progress form of the overlay (heading, body and the covers'
// "n of total" count), or shows none when the list is known to be empty.
void tst_BrochureListViewPM::firstLoadOverlay()
{
    QFETCH(bool, loadComplete);
    h->model->isInitialLoadComplete = loadComplete;
    m_pm->awaitFirstLoad();
    QCOMPARE(LoadingManager::isOpen(), !loadComplete);
    // Checking the loader's type makes sure it is the progress form and not a plain busy overlay.
    QCOMPARE(qobject_cast<SyncLoader*>(LoadingManager::loaderObject()) != nullptr, !loadComplete);
    // The overlay is global and cleanup() does not close it, so the test has to.
    LoadingManager::hideBusyLoader();
}

// Without a tap only a representative with full ordering gets the row refreshed, and not during a
// sync. A tap refreshes for other users too, but the last row shows that even then data without
// spreads refreshes nothing.
void tst_BrochureListViewPM::dataLoaded_data()
{
    QTest::addColumn<int>("isRep");
    QTest::addColumn<bool>("fullOrdering");
    QTest::addColumn<bool>("syncing");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("loadedSpreads");
    QTest::addColumn<bool>("refreshed");
    QTest::newRow("representative, full ordering") << 1 << true << false << false << 2 << true;
    QTest::newRow("customer") << 0 << true << false << false << 2 << false;
    QTest::newRow("representative") << 1 << false << false << false << 2 << false;
    QTest::newRow("representative, full ordering, syncing")
        << 1 << true << true << false << 2 << false;
    QTest::newRow("customer, asked by a tap") << 0 << false << false << true << 2 << true;
    QTest::newRow("representative, asked by a tap") << 1 << false << false << true << 2 << true;
    QTest::newRow("asked, data without spreads") << 1 << true << false << true << 0 << false;
}

// Brochure data on demand: the row of the loaded brochure is refreshed (and its tap repeated)
// for a representative of a full-ordering market and for any tap that asked for the data, and
// never for the data a sync loads nor for data without spreads. A tap's busy overlay goes with
// its answer.
void tst_BrochureListViewPM::dataLoaded()
{
    QFETCH(int, isRep);
    QFETCH(bool, fullOrdering);
    QFETCH(bool, syncing);
    QFETCH(bool, asked);
    QFETCH(int, loadedSpreads);
    QFETCH(bool, refreshed);
    // Brochure b starts without pages, so the spreads added later are what the loaded data brings.
    const Brochure b = brochureOf("b", 0);
    hold({brochureOf("a"), b});
    h->config->userVO().isRep = isRep;
    AppConstants::supportFullRepOrd = fullOrdering;
    h->neighbours->syncing = syncing;
    QSignalSpy rows(m_pm, &BrochureListViewPM::rowDataLoaded);
    // The tap comes before the data and opens the busy overlay; the model must remember that it
    // was asked until the answer arrives.
    if (asked) {
        m_pm->loadBrochureDataFor(1);
        QVERIFY(LoadingManager::isOpen());
    }
    b->pagesCollection = brochureOf("b", loadedSpreads)->pagesCollection;
    // The payload takes a copy of the record, so it must be built after the pages are filled in.
    // Built earlier, it would carry no spreads and every row would look like the last one.
    const BrochureModelEventVO payload{*b, 1, SpreadVO()};
    h->bus->dispatch(BrochureModelEvents(BrochureModelEvents::BROCHURE_DATA_LOADED,
                                         QVariant::fromValue(payload)));
    QCOMPARE(rows.count(), refreshed ? 1 : 0);
    // Checked apart from the refresh: with no spreads the row is not refreshed, but the overlay
    // opened by the tap still has to go.
    if (asked)
        QVERIFY(!LoadingManager::isOpen());
    if (refreshed) {
        QCOMPARE(rows.first().at(0).toInt(), 1);
        QCOMPARE(rows.first().at(1).toMap().value("brochureID").toString(), QStringLiteral("b"));
    }
}

// Deleting a download removes the files of the later spreads and resets their records, but keeps
// the first spread and its image. Real files are written so that both the disk and the records can
// be checked.
void tst_BrochureListViewPM::deleteOnSeededStorage()
{
    const Brochure b = brochureOf("b", 3);
    // Writes a small file under app storage, making its folders first, and returns the storage
    // address a record would hold rather than the path on disk.
    const auto seed = [](const QString& relative) {
        const QString path = AppStorage::filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("x");
        return AppStorage::address(relative);
    };
    // Only the medium path is set here, unlike the later spreads, which have large and small ones.
    b->pagesCollection[0].mediumImagePathLocal = seed("images/b/large/0.jpg");
    b->pagesCollection[0].isDownloaded = 1;
    for (int i = 1; i < 3; ++i) {
        SpreadVO& spread = b->pagesCollection[i];
        spread.largeImagePathLocal = seed(QString("images/b/large/%1.jpg").arg(i));
        spread.smallImagePathLocal = seed(QString("images/b/small/%1.jpg").arg(i));
        spread.isDownloaded = 1;
        spread.isSmallDownloaded = 1;
    }
    // A path that escapes app storage is skipped.
    const QString outside = QDir(AppStorage::root()).absoluteFilePath("../outside.jpg");
    {
        // The inner block closes the file before the delete runs, so an open handle cannot affect
        // whether it survives.
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Spread 2 now has two valid paths and one that climbs out of the storage root. The valid
    // files must still be deleted and all the paths cleared, while the outside file stays.
    b->pagesCollection[2].mediumImagePathLocal = "app-storage:/../outside.jpg";
    b->isDownloadedFull = 1;
    b->isDownloadedMini = 1;
    b->spreadLoaded = 3;
    hold({b});

    m_pm->deleteAndReset(0);

    // The first spread's record still holds its address, so the path is read from there.
    QVERIFY(QFile::exists(AppStorage::pathOfAddress(b->pagesCollection[0].mediumImagePathLocal)));
    QVERIFY(!QFile::exists(AppStorage::filePath("images/b/large/1.jpg")));
    QVERIFY(!QFile::exists(AppStorage::filePath("images/b/small/2.jpg")));
    QVERIFY(QFile::exists(outside));
    // The file lies outside the storage root, so the test removes it itself.
    QFile::remove(outside);
    QCOMPARE(b->pagesCollection.size(), 3);
    QCOMPARE(b->pagesCollection[0].isDownloaded, 1);
    for (int i = 1; i < 3; ++i) {
        QCOMPARE(b->pagesCollection[i].largeImagePathLocal, QString());
        QCOMPARE(b->pagesCollection[i].mediumImagePathLocal, QString());
        // The reset value is -1, not 0, for both the large and the small image flag.
        QCOMPARE(b->pagesCollection[i].isDownloaded, -1);
        QCOMPARE(b->pagesCollection[i].isSmallDownloaded, -1);
    }
    QCOMPARE(b->isDownloadedFull, 0);
    QCOMPARE(b->isDownloadedMini, 0);
    // The progress value is floating point, and QCOMPARE wants both sides to have the same type.
    QCOMPARE(b->spreadLoaded, 0.0);
    // Saved: a fresh read of the table has the reset record.
    const QList<BrochureVO> rows = h->local->getAllItems<BrochureVO>();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().isDownloadedFull, 0);
}

// Viewing sets the selected brochure, its index, the default campaign and the current pages
// together, because the viewer reads them from the shared model.
void tst_BrochureListViewPM::viewingSelectsTheBrochure()
{
    const Brochure b = brochureOf("b", 3);
    hold({brochureOf("a"), b});
    m_pm->viewBrochure(1, true);
    QCOMPARE(h->model->selectedBrochure, b);
    QCOMPARE(h->model->selectedBrochureIndex, 1);
    QCOMPARE(h->model->defaultCampaignIndex, 1);
    QCOMPARE(h->model->currentBrcohurePages.size(), 3);
    QVERIFY(!h->model->isFullView);
    // Browsing online shows the full brochure whatever the flag.
    m_pm->openBrochure(1, QVariantMap{{"progressiveDownload", true}}, true);
    QVERIFY(h->model->isFullView);
    // With no campaign requested the shelf returns to the brochure last viewed, through the
    // default index set above.
    QCOMPARE(m_pm->indexToSelect(-1, -1), 1);
}

// The brochures have campaign numbers 3, 4 and 5, all in year 16. A request for 5 of 16 therefore
// gives index 2. A requested campaign that is not found gives 0 even if there is a default; the
// default counts only when number and year are both -1 and it lies within the list.
void tst_BrochureListViewPM::indexToSelect_data()
{
    QTest::addColumn<int>("defaultIndex");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("expected");
    QTest::newRow("requested, found") << -1 << 5 << 16 << 2;
    QTest::newRow("requested, other year") << 1 << 5 << 15 << 0;
    QTest::newRow("requested, not found") << 1 << 9 << 16 << 0;
    QTest::newRow("none, default campaign") << 1 << -1 << -1 << 1;
    QTest::newRow("none, no default") << -1 << -1 << -1 << 0;
    // Three brochures have indexes 0 to 2, so a default of 3 is just past the end and falls back
    // to 0.
    QTest::newRow("none, default out of range") << 3 << -1 << -1 << 0;
}

void tst_BrochureListViewPM::indexToSelect()
{
    QFETCH(int, defaultIndex);
    QFETCH(int, number);
    QFETCH(int, year);
    QFETCH(int, expected);
    const QList<Brochure> brochures{brochureOf("a"), brochureOf("b"), brochureOf("c")};
    for (int i = 0; i < 3; ++i)
        brochures[i]->campaignNumber = 3 + i;
    hold(brochures);
    h->model->defaultCampaignIndex = defaultIndex;
    QCOMPARE(m_pm->indexToSelect(number, year), expected);
}

// A customer gets 1 even in a full-ordering market. A representative gets 3 there and 2 elsewhere.
void tst_BrochureListViewPM::menuIndex_data()
{
    QTest::addColumn<int>("isRep");
    QTest::addColumn<bool>("fullOrdering");
    QTest::addColumn<int>("expected");
    QTest::newRow("customer") << 0 << true << 1;
    QTest::newRow("representative, full ordering") << 1 << true << 3;
    QTest::newRow("representative") << 1 << false << 2;
}

void tst_BrochureListViewPM::menuIndex()
{
    QFETCH(int, isRep);
    QFETCH(bool, fullOrdering);
    QFETCH(int, expected);
    h->config->userVO().isRep = isRep;
    AppConstants::supportFullRepOrd = fullOrdering;
    QCOMPARE(m_pm->menuIndex(), expected);
    // Data is loaded on demand under the same condition that gives menu index 3, so the two have
    // to change together.
    QCOMPARE(m_pm->loadsDataOnDemand(), isRep == 1 && fullOrdering);
}

// Two clicks and two page loads, one of them for an index that does not exist, must each leave one
// record, in call order.
void tst_BrochureListViewPM::analyticsRecords()
{
    const Brochure a = brochureOf("a");
    const Brochure b = brochureOf("b");
    // A one-digit year shows the padding: 5 is reported as 2005, not 205.
    a->campaignYear = 5;
    b->isDownloadingMini = 1;
    hold({a, b});
    m_pm->trackPageLoad(0);
    m_pm->trackClick("Cancel", 0);
    m_pm->trackClick("SmallSize", 1);
    // Index 9 is past the two brochures. The call still makes a record, but with an empty campaign
    // year instead of another brochure's data.
    m_pm->trackPageLoad(9);
    QCOMPARE(m_shelf->tracked.size(), 4);
    const auto& load = m_shelf->tracked[0];
    QCOMPARE(load.section, QStringLiteral("Brochures"));
    QCOMPARE(load.view, QStringLiteral("Brochure:BrochureLanding"));
    QCOMPARE(load.action, QStringLiteral("pageLoad"));
    QCOMPARE(load.data.value("campaignYear").toString(), QStringLiteral("2005"));
    QCOMPARE(load.data.value("campaignNum").toString(), QStringLiteral("7"));
    QCOMPARE(load.data.value("brochureName").toString(), QStringLiteral("Title a"));
    QCOMPARE(load.data.value("brochureType").toString(), QString());
    const auto& cancel = m_shelf->tracked[1];
    QCOMPARE(cancel.view, QStringLiteral("BrochureListView"));
    QCOMPARE(cancel.action, QStringLiteral("trackClick"));
    QCOMPARE(cancel.data.value("eventType").toString(), QStringLiteral("Cancel"));
    // Cancel keeps its own name in the link, while the size choice SmallSize is reported as
    // Continue.
    QCOMPARE(cancel.data.value("linkName").toString(),
             QStringLiteral("DownloadBrochureConfirmation:Cancel"));
    QCOMPARE(cancel.data.value("brochureType").toString(), QString());
    const auto& mini = m_shelf->tracked[2];
    // The type comes from the row's state: b is flagged as downloading its mini edition, while a
    // has no such flag and reports an empty type.
    QCOMPARE(mini.data.value("brochureType").toString(), QStringLiteral("Mini"));
    QCOMPARE(mini.data.value("linkName").toString(),
             QStringLiteral("DownloadBrochureConfirmation:Continue"));
    QCOMPARE(m_shelf->tracked[3].data.value("campaignYear").toString(), QString());
    // The last record's data is the screen's view data.
    QCOMPARE(m_pm->viewData().toMap(), m_shelf->tracked[3].data);
}

// The rows read the record the model holds at that moment, with the cover as a file address.
void tst_BrochureListViewPM::rowsReadTheModelsRecords()
{
    const Brochure a = brochureOf("a");
    a->coverPage.mediumImagePathLocal = "app-storage:/images/a/large/c.png";
    const Brochure demo = brochureOf("demo");
    demo->isDemoBrochure = 1;
    hold({a, brochureOf("b"), demo});
    const QVariantList shown = m_pm->carouselBrochures();
    // Three brochures are held but only two are shown, as the demo brochure is left out of the
    // carousel.
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown[0].toMap().value("coverSource").toString().startsWith("file://"));
    QVERIFY(shown[0].toMap().value("coverSource").toString().endsWith("/images/a/large/c.png"));
    // A brochure without a stored cover gives an empty source rather than a file address with no
    // path.
    QCOMPARE(shown[1].toMap().value("coverSource").toString(), QString());
    // Changed directly on the shared record, without any event. The next reading must show it,
    // which fails if rows are served from an earlier copy.
    a->isDownloadingFull = 1;
    QCOMPARE(m_pm->brochureAt(0).value("isDownloadingFull").toInt(), 1);
    // An index past the end gives an empty map, so a caller can test for it without checking the
    // range first.
    QVERIFY(m_pm->brochureAt(7).isEmpty());
    QVERIFY(m_pm->holdsBrochures());
}

// The test class is declared in a source file, so its generated moc code has to be included after
// it; without that the Q_OBJECT members would be undefined when linking.
QTEST_MAIN(tst_BrochureListViewPM)
#include "tst_BrochureListViewPM.moc"
