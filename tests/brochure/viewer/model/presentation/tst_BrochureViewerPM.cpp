/*
 * Drives the brochure viewer's presentation model inside a harness that supplies a bus, a brochure
 * model and a fake image gateway. The tests raise events on the shared bus or call the model
 * directly, then read the outcome from two recorders: the harness's, for the bus, and the
 * screen's, for the model's own dispatcher. Further checks look at the brochure records, which the
 * tests and the brochure model share through handles. Qt Test calls init before each test row and
 * cleanup after it, so rows start from a fresh harness with "open" as the viewed brochure.
 */
#include "brochure/catalogue/events/SpreadDownloadEvent.h"
#include "brochure/catalogue/managers/SpreadDownloadManager.h"
#include "brochure/CatalogueHarness.h"
#include "brochure/viewer/events/BrochureEvents.h"
#include "brochure/viewer/model/presentation/BrochureViewerPM.h"
#include "core/events/AppErrorEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "core/storage/AppStorage.h"
#include "customers/model/CustomerDetailsModel.h"
#include "offers/model/IOfferMerge.h"
#include "order/model/model/IDemoItemCount.h"
#include "shell/events/AppEvent.h"
#include "shell/events/BrochureModelEvents.h"
#include "shell/events/CustomerViewEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/OffersModelEvent.h"
#include "shell/events/ViewEvent.h"

#include <QTest>

#include <memory>

namespace {
using Brochure = BrochureModel::Brochure;
using SpreadHandle = std::shared_ptr<SpreadVO>;

// The merge and the demo item count of the pending order, recording what they were given.
class MergeNeighbours : public Bean, public IOfferMerge, public IDemoItemCount {
public:
    // Keeps the call and raises no answer, so a test that needs the merge result has to raise the
    // success or failure event itself.
    void submitRepOffers(const QList<OfferWishlistItemVO>& items, const QString& tag) override
    {
        merges.append({items, tag});
    }
    void addDemoItems(double quantity) override { count += quantity; }
    double demoItmCount() override { return count; }

    QList<QPair<QList<OfferWishlistItemVO>, QString>> merges;
    // Starts above zero so that adding can be told from overwriting: a quantity of 4 must give 14,
    // not 4.
    double count = 10;
};

// Spread ids are the brochure id plus the position: "open" with 3 spreads gives open0, open1 and
// open2, with pageIndex 0 to 2. All spreads of a brochure share one large and one small address,
// and medium equals large, so a single pair of served images covers the whole brochure.
Brochure brochureOf(const QString& id, const QString& imageBase, int spreads = 3)
{
    Brochure brochure = Brochure::create();
    brochure->brochureID = id;
    brochure->totalSpread = spreads;
    for (int i = 0; i < spreads; ++i) {
        SpreadVO spread;
        spread.spreadID = id + QString::number(i);
        spread.pageIndex = i;
        spread.brochureID = id;
        spread.largeImagePath = imageBase + "/" + id + "-l.jpg";
        spread.mediumImagePath = spread.largeImagePath;
        spread.smallImagePath = imageBase + "/" + id + "-s.jpg";
        brochure->pagesCollection.append(spread);
    }
    return brochure;
}
} // namespace

class tst_BrochureViewerPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void spreadImageResults_data();
    void spreadImageResults();
    void resultForAReplacedRecord_data();
    void resultForAReplacedRecord();
    void malformedRequestIsReported();
    void progressReachesTheScreen_data();
    void progressReachesTheScreen();
    void fullDownloadOfTheMini_data();
    void fullDownloadOfTheMini();
    void demoMergeCounts_data();
    void demoMergeCounts();
    void demoAddOffline();
    void demoAddOnline();
    void legalNotice_data();
    void legalNotice();
    void pickedCustomerReachesTheScreen();
    void searchIsAsked();
    void destroyedModelHearsNothing();

private:
    bool goOffline();
    QList<DownloadProgressVO> completions() const;

    std::unique_ptr<CatalogueHarness> h;
    // The three raw pointers belong to the current harness run and are assigned again by init; of
    // these, cleanup deletes just the presentation model.
    MergeNeighbours* m_merge = nullptr;
    CustomerDetailsModel* m_customers = nullptr;
    BrochureViewerPM* m_pm = nullptr;
    // Listens on the model's own dispatcher, not on the bus, which lets a test tell what went to
    // the screen from what went to the whole application.
    std::unique_ptr<BusRecorder> m_screen;
    // A handle to the same record the brochure model holds, so changes made by the code under test
    // can be read here without fetching the record again.
    Brochure m_open;
    Brochure m_other;
};

void tst_BrochureViewerPM::init()
{
    h = std::make_unique<CatalogueHarness>();
    QVERIFY(h->start([this](Context& context) {
        context.add<SpreadDownloadManager>("spreadDownloadManager");
        m_customers = context.add<CustomerDetailsModel>("customerDetailsModel");
        m_merge = context.add<MergeNeighbours>("mergeNeighbours");
    }));
    using R = FakeGateway::Response;
    // The folder in the address picks the outcome: /img serves both sizes, /gone neither, and
    // /half the small one alone.
    h->gateway->serve("/img/open-l.jpg", R::text("large", 200, "image/jpeg"));
    h->gateway->serve("/img/open-s.jpg", R::text("small", 200, "image/jpeg"));
    h->gateway->serve("/img/other-l.jpg", R::text("large", 200, "image/jpeg"));
    h->gateway->serve("/img/other-s.jpg", R::text("small", 200, "image/jpeg"));
    h->gateway->serve("/gone/open-l.jpg", R::text("not found", 404, "text/html"));
    h->gateway->serve("/gone/open-s.jpg", R::text("not found", 404, "text/html"));
    h->gateway->serve("/half/open-l.jpg", R::text("not found", 404, "text/html"));
    h->gateway->serve("/half/open-s.jpg", R::text("small", 200, "image/jpeg"));
    m_open = brochureOf("open", h->gateway->url("/img").toString());
    m_other = brochureOf("other", h->gateway->url("/img").toString());
    h->model->brochuresCollection = {m_open, m_other};
    // The index must match the position in the collection, and the map must hold the same handle
    // as the collection; resultForAReplacedRecord later swaps both entries together.
    for (int i = 0; i < 2; ++i) {
        h->model->brochuresCollection[i]->brochureIndex = i;
        h->model->brochureIdMap.insert(h->model->brochuresCollection[i]->brochureID,
                                       h->model->brochuresCollection[i]);
    }
    // Calls that name no brochure, such as initiateFullDownload and showLegalNotice, are expected
    // to act on this one.
    h->model->selectForViewing(m_open, 0, false);
    m_pm = h->context->create<BrochureViewerPM>(this);
    // Needs the model's dispatcher, so it can be built only once the model exists.
    m_screen = std::make_unique<BusRecorder>(*m_pm->dispatcher());
    // Drops whatever the setup put on the bus, so the counts in the tests start from zero.
    h->recorder->clear();
}

void tst_BrochureViewerPM::cleanup()
{
    // The alert and the busy loader are reached through static calls and are not part of the
    // harness. demoAddOffline ends with the alert open and demoAddOnline with the loader open, so
    // without these two calls the state would carry over into the next test.
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
    // Teardown runs against the order of creation: the recorder goes before the dispatcher it
    // listens to, and the model before the harness whose context created it.
    m_screen.reset();
    delete m_pm;
    m_open.reset();
    m_other.reset();
    h.reset();
}

bool tst_BrochureViewerPM::goOffline()
{
    // Points the probe at a local port where no server is expected, then asks for a new check. The
    // state changes later, so the wait runs the event loop until the manager reports no
    // connection; on timeout it returns false, which callers must verify.
    Settings::setOverride(QStringLiteral("networkProbeUrl"), QStringLiteral("http://127.0.0.1:1/"));
    h->notifier->notify();
    return QTest::qWaitFor(
        [this] { return !h->context->get<NetworkManager>()->hasNetworkConnection(); });
}

QList<DownloadProgressVO> tst_BrochureViewerPM::completions() const
{
    // The recorder keeps plain events; wrapping each one again gives back the typed progress, in
    // the order recorded.
    QList<DownloadProgressVO> list;
    for (const Event& event : h->recorder->events(SpreadDownloadEvent::DOWNLOAD_COMPLETE))
        list.append(SpreadDownloadEvent(event).downloadProgressVO());
    return list;
}

void tst_BrochureViewerPM::spreadImageResults_data()
{
    QTest::addColumn<QString>("brochure");
    QTest::addColumn<QString>("images");
    QTest::addColumn<bool>("offline");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("smallSet");
    QTest::addColumn<bool>("largeSet");
    // The images of this row can be fetched, yet nothing may be shown, because the result belongs
    // to a brochure that is not being viewed.
    QTest::newRow("another brochure") << "other"
                                      << "img" << false << false << false << false;
    // The small image is stored on its own, but without the large one the spread is not shown.
    QTest::newRow("only the small image") << "open"
                                          << "half" << false << false << true << false;
    QTest::newRow("online success") << "open"
                                    << "img" << false << true << true << true;
    // The address is one that would answer, so the missing connection is what makes this row fail.
    QTest::newRow("offline result") << "open"
                                    << "img" << true << false << false << false;
    QTest::newRow("failed result") << "open"
                                   << "gone" << false << false << false << false;
}

// The viewer's own item goes with the job; the brochure model writes every result into it, so
// a failed image is asked for again.
void tst_BrochureViewerPM::spreadImageResults()
{
    QFETCH(QString, brochure);
    QFETCH(QString, images);
    QFETCH(bool, offline);
    QFETCH(bool, shown);
    QFETCH(bool, smallSet);
    QFETCH(bool, largeSet);
    const Brochure held = brochure == "open" ? m_open : m_other;
    // A copy in a handle of its own, separate from the brochure's page, so the checks below can
    // tell a write to the item from a write to the record.
    auto item = std::make_shared<SpreadVO>(held->pagesCollection[1]);
    item->largeImagePath = h->gateway->url("/" + images + "/open-l.jpg").toString();
    item->mediumImagePath = item->largeImagePath;
    item->smallImagePath = h->gateway->url("/" + images + "/open-s.jpg").toString();
    // Set beforehand so that the later 0 proves the result was written back, even for a failed
    // download or another brochure.
    item->isDownloading = 1;
    if (offline)
        QVERIFY(goOffline());
    // Comes after going offline, so that events caused by the connection change are not counted.
    h->recorder->clear();
    // The spread travels by value and the item as a shared handle; the show event must hand back
    // that same handle, not an equal copy.
    h->bus->dispatch(BrochureEvents(
        BrochureEvents::DOWNLOAD_SPREAD_IMAGE,
        QVariantMap{{"spread", QVariant::fromValue(*item)}, {"item", QVariant::fromValue(item)}}));
    // The download finishes asynchronously, so this retries while the event loop runs. One
    // completion is expected for the two images together, in failing rows too.
    QTRY_COMPARE(completions().size(), 1);

    QCOMPARE(item->isDownloading, 0);
    QCOMPARE(h->recorder->count(BrochureEvents::SHOW_SPREAD_IMAGE), shown ? 1 : 0);
    // Taken from the viewed brochure in every row, so the row for another brochure also proves
    // that the open record stays untouched.
    const SpreadVO& page = m_open->pagesCollection[1];
    QCOMPARE(!page.smallImagePathLocal.isEmpty(), smallSet);
    QCOMPARE(!page.mediumImagePathLocal.isEmpty(), largeSet);
    // Rows without a show event stop here, as there is no recorded event to read.
    if (!shown)
        return;
    const QVariantMap data = h->recorder->last(BrochureEvents::SHOW_SPREAD_IMAGE).data().toMap();
    QCOMPARE(data.value("item").value<SpreadHandle>(), item);
    // The stored address is built from the brochure id, the size and the file name; the medium
    // path points at the stored large image.
    QCOMPARE(data.value("spreadVO").value<SpreadVO>().mediumImagePathLocal,
             AppStorage::address("images/open/large/open-l.jpg"));
    QCOMPARE(item->mediumImagePathLocal, AppStorage::address("images/open/large/open-l.jpg"));
}

void tst_BrochureViewerPM::resultForAReplacedRecord_data()
{
    QTest::addColumn<int>("mappedSpreads");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("shown");
    // A count of -1 leaves the mapped record alone. The viewed record has 3 spreads, so index 2999
    // fits only a mapped record of 3000, while index 2 fits the viewed one but not a mapped record
    // of 1. Both cases must be dropped.
    QTest::newRow("same record") << -1 << 2 << true;
    QTest::newRow("replaced with the same spreads") << 3 << 2 << true;
    QTest::newRow("replaced with more, index in both") << 3000 << 1 << true;
    QTest::newRow("replaced with more, index past the viewed") << 3000 << 2999 << false;
    QTest::newRow("replaced with fewer, index past the mapped") << 1 << 2 << false;
}

// A reload may put a record of another length under the viewed brochure's id: a finished spread
// lands only on a record that holds its index.
void tst_BrochureViewerPM::resultForAReplacedRecord()
{
    QFETCH(int, mappedSpreads);
    QFETCH(int, index);
    QFETCH(bool, shown);
    if (mappedSpreads >= 0) {
        // From here two records carry the id "open": the new one in the collection and the map,
        // and the older one that is still being viewed.
        Brochure mapped = brochureOf("open", h->gateway->url("/img").toString(), mappedSpreads);
        h->model->brochuresCollection[0] = mapped;
        h->model->brochureIdMap.insert("open", mapped);
    }
    // The result is built by hand and no image is fetched. The checks follow the dispatch without
    // waiting, so they rely on the handler running inside it.
    DownloadProgressVO result;
    result.brochureID = "open";
    result.pageVO.brochureID = "open";
    result.pageVO.pageIndex = index;
    result.isSuccess = true;
    result.isSmallImageSuccess = true;
    result.imageLocalPath = "/stored/large.jpg";
    result.smallImageLocalPath = "/stored/small.jpg";
    h->bus->dispatch(SpreadDownloadEvent(SpreadDownloadEvent::DOWNLOAD_COMPLETE, result));

    QCOMPARE(h->recorder->count(BrochureEvents::SHOW_SPREAD_IMAGE), shown ? 1 : 0);
    // Index 2999 lies outside the viewed list, and reading it would be out of range, so that row
    // skips the path check.
    const bool inViewed = index < m_open->pagesCollection.size();
    if (inViewed)
        QCOMPARE(m_open->pagesCollection[index].mediumImagePathLocal,
                 shown ? QString("/stored/large.jpg") : QString());
    // A late result must not lengthen the viewed list to make room for its index.
    QCOMPARE(m_open->pagesCollection.size(), 3);
    if (shown)
        QCOMPARE(h->recorder->last(BrochureEvents::SHOW_SPREAD_IMAGE)
                     .data()
                     .toMap()
                     .value("spreadVO")
                     .value<SpreadVO>()
                     .pageIndex,
                 index);
}

void tst_BrochureViewerPM::malformedRequestIsReported()
{
    // The value under "spread" is a string that holds no spread, and there is no "item" at all.
    h->bus->dispatch(BrochureEvents(BrochureEvents::DOWNLOAD_SPREAD_IMAGE,
                                    QVariantMap{{"spread", QStringLiteral("not a spread")}}));

    QCOMPARE(h->recorder->count(AppErrorEvent::ON_RESULT_ERROR), 1);
    const QVariantMap error = h->recorder->last(AppErrorEvent::ON_RESULT_ERROR).data().toMap();
    // Method and class are reported as text, so renaming either in the model means changing these
    // expectations as well.
    QCOMPARE(error.value("functionName").toString(), QStringLiteral("onDownloadImage"));
    QCOMPARE(error.value("className").toString(), QStringLiteral("BrochureViewerPM"));
    QVERIFY(!error.value("desc").toString().isEmpty());
    QVERIFY(!error.value("errCode").toString().isEmpty());
    // Gives queued work a turn of the event loop, so that a request started late would still be
    // counted.
    QTest::qWait(0);
    QCOMPARE(h->gateway->requestCount("/img/open-l.jpg"), 0);
}

void tst_BrochureViewerPM::progressReachesTheScreen_data()
{
    QTest::addColumn<QString>("brochure");
    QTest::addColumn<bool>("fullFromMini");
    QTest::addColumn<bool>("passed");
    QTest::newRow("open brochure") << "open" << false << true;
    QTest::newRow("another brochure") << "other" << false << false;
    QTest::newRow("open brochure after the full download was asked") << "open" << true << false;
}

void tst_BrochureViewerPM::progressReachesTheScreen()
{
    QFETCH(QString, brochure);
    QFETCH(bool, fullFromMini);
    QFETCH(bool, passed);
    if (fullFromMini) {
        // With a cover running, the full download stays pending and starts no job, so the progress
        // raised below is the test's own.
        h->model->isCoverDownloading = true;
        m_pm->initiateFullDownload();
    }
    BrochureModelEventVO progress;
    // The event carries a copy of the brochure's data and not its handle, so the model has to
    // recognise the open brochure by content.
    progress.currentBrochure = *(brochure == "open" ? m_open : m_other);
    // Full and mini progress are each raised once, which is why a passing row expects 2 updates.
    for (const EventKey& key :
         {BrochureModelEvents::BROCHURE_FULL_PROGRESS, BrochureModelEvents::BROCHURE_MINI_PROGRESS})
        h->bus->raise(key, QVariant::fromValue(progress));

    QCOMPARE(m_screen->count(ViewEvent::UPDATE_DATA_TO_BROCHURE), passed ? 2 : 0);
    if (passed)
        QCOMPARE(m_screen->last(ViewEvent::UPDATE_DATA_TO_BROCHURE)
                     .data()
                     .value<BrochureModelEventVO>()
                     .currentBrochure.brochureID,
                 QStringLiteral("open"));
}

void tst_BrochureViewerPM::fullDownloadOfTheMini_data()
{
    QTest::addColumn<bool>("coverDownloading");
    QTest::newRow("nothing running") << false;
    QTest::newRow("a cover downloads") << true;
}

void tst_BrochureViewerPM::fullDownloadOfTheMini()
{
    QFETCH(bool, coverDownloading);
    h->model->isCoverDownloading = coverDownloading;
    m_pm->initiateFullDownload();

    QVERIFY(m_pm->isDownloadinFullFromMini);
    QCOMPARE(m_open->isDownloadingFull, 1);
    QCOMPARE(m_open->isDownloadedCancelled, 0);
    // The entry is in the queue in both rows, whether its job has started or waits behind the
    // cover.
    QCOMPARE(h->model->brochureQueue.size(), 1);
    QCOMPARE(h->model->brochureQueue.first().brochureId, QStringLiteral("open"));
    QVERIFY(h->model->brochureQueue.first().isDownloadFull);
    QCOMPARE(h->model->brochureQueue.first().brochureIndex, 0);
    // The two flags are opposites: a running cover leaves the request pending with no job,
    // otherwise the pages start at once with one job.
    QCOMPARE(h->model->isDownloadPending, coverDownloading);
    QCOMPARE(h->model->isDownloadingPages, !coverDownloading);
    QCOMPARE(h->neighbours->jobs.size(), coverDownloading ? 0 : 1);
}

void tst_BrochureViewerPM::demoMergeCounts_data()
{
    QTest::addColumn<bool>("demo");
    QTest::addColumn<QVariantMap>("answer");
    QTest::addColumn<double>("count");
    // Two different quantities show that the first item alone counts: 10 + 4 = 14, where adding
    // both would give 23.
    const QVariantMap withQty{
        {"order",
         QVariantMap{{"success", true},
                     {"items", QVariantList{QVariantMap{{"qty", 4}}, QVariantMap{{"qty", 9}}}}}}};
    QTest::newRow("first item's qty") << true << withQty << 14.0;
    QTest::newRow("no items") << true << QVariantMap{{"order", QVariantMap{{"success", true}}}}
                              << 10.0;
    QTest::newRow("no order") << true << QVariantMap{} << 10.0;
    QTest::newRow("not in demo mode") << false << withQty << 10.0;
}

void tst_BrochureViewerPM::demoMergeCounts()
{
    QFETCH(bool, demo);
    QFETCH(QVariantMap, answer);
    QFETCH(double, count);
    m_pm->isDemoBrochure = demo;
    // Opened by hand because no offer is submitted here; success and failure must each close it,
    // whatever the answer holds.
    LoadingManager::showBusyLoader();
    h->bus->raise(OffersModelEvent::MERGE_REP_OFFERS_SUCCESS, QVariantMap{{"evt", answer}});

    QCOMPARE(m_merge->count, count);
    QVERIFY(!LoadingManager::isOpen());

    LoadingManager::showBusyLoader();
    // The failure carries the same quantities as the success, yet the count must stay put: in the
    // first row 14, not 18.
    h->bus->raise(OffersModelEvent::MERGE_REP_OFFERS_FAILURE, QVariantMap{{"evt", answer}});
    QCOMPARE(m_merge->count, count);
    QVERIFY(!LoadingManager::isOpen());
}

void tst_BrochureViewerPM::demoAddOffline()
{
    QVERIFY(goOffline());
    OfferWishlistItemVO line;
    line.lineNr = "12345";
    m_pm->submitOffer({line});

    QVERIFY(AlertManager::isOpen());
    // The square brackets are part of the expected message; trimming removes just the white space
    // around it.
    QCOMPARE(AlertManager::alertPopup()->message().trimmed(),
             QStringLiteral("[You cannot submit your order without an internet connection. "
                            "Please try again when you are connected.]"));
    QCOMPARE(AlertManager::alertPopup()->title(), QStringLiteral("Error"));
    QCOMPARE(AlertManager::alertPopup()->alertButtonText(), QStringLiteral("Ok"));
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(m_merge->merges.isEmpty());
}

void tst_BrochureViewerPM::demoAddOnline()
{
    // Takes plain maps, and the checks below show them arriving as typed items: the integer 2 is
    // read back as 2.0.
    m_pm->submitOfferRecords({QVariantMap{{"lineNr", "12345"}, {"quantity", 2}}});

    QVERIFY(!AlertManager::isOpen());
    // The loader stays open because the recording merge never answers; closing it is left to the
    // merge result.
    QVERIFY(LoadingManager::isOpen());
    QCOMPARE(m_merge->merges.size(), 1);
    QCOMPARE(m_merge->merges.first().second, QStringLiteral("brochureView_submitOffer"));
    QCOMPARE(m_merge->merges.first().first.first().lineNr, QStringLiteral("12345"));
    QCOMPARE(m_merge->merges.first().first.first().quantity, 2.0);
}

void tst_BrochureViewerPM::legalNotice_data()
{
    QTest::addColumn<QString>("notice");
    // An empty notice must still open the window.
    QTest::newRow("none in the data") << "";
    QTest::newRow("markup kept") << "<p>Valid <b>until</b> May</p>";
}

void tst_BrochureViewerPM::legalNotice()
{
    QFETCH(QString, notice);
    m_open->legalNotice = notice;
    m_pm->showLegalNotice();

    QCOMPARE(h->recorder->count(AppEvent::OPEN_LEGAL_NOTICE), 1);
    const QVariantMap data = h->recorder->last(AppEvent::OPEN_LEGAL_NOTICE).data().toMap();
    // A missing key would also read as an empty string, so the key's presence is checked before
    // its value.
    QVERIFY(data.contains("message"));
    QCOMPARE(data.value("message").toString(), notice);
}

void tst_BrochureViewerPM::pickedCustomerReachesTheScreen()
{
    CustomerDetailsVO customer;
    customer.customerId = "C9";
    // The angle brackets check that the name reaches the screen unaltered, neither escaped nor
    // stripped as markup.
    customer.displayName = "Ann <Smith>";
    // The event raised next carries no customer, so the selection must be in place first for the
    // model to pick it up.
    m_customers->setSelectedCustomer(QVariant::fromValue(customer));
    h->bus->raise(CustomerViewEvent::SELECTED_ITEM_FOR_BROCHURE);

    QCOMPARE(m_screen->count(ViewEvent::UPDATE_CUSTOMER_DATA_TO_BROCHURE), 1);
    const auto sent = m_screen->last(ViewEvent::UPDATE_CUSTOMER_DATA_TO_BROCHURE)
                          .data()
                          .value<CustomerDetailsVO>();
    QCOMPARE(sent.customerId, QStringLiteral("C9"));
    QCOMPARE(sent.displayName, QStringLiteral("Ann <Smith>"));
    // The update belongs to the viewer's own dispatcher and must not spread over the shared bus.
    QVERIFY(!h->recorder->contains(ViewEvent::UPDATE_CUSTOMER_DATA_TO_BROCHURE));
}

void tst_BrochureViewerPM::searchIsAsked()
{
    m_pm->showSearch();
    QCOMPARE(h->recorder->count(GlobalEvents::SHOW_SEARCH), 1);
}

void tst_BrochureViewerPM::destroyedModelHearsNothing()
{
    // Ends the model's listening but leaves the object alive until cleanup, so the screen recorder
    // still has a dispatcher. Both events below reach the screen in other tests with the same
    // setup, so silence here comes from this call.
    m_pm->destroy();
    BrochureModelEventVO progress;
    progress.currentBrochure = *m_open;
    h->bus->raise(BrochureModelEvents::BROCHURE_FULL_PROGRESS, QVariant::fromValue(progress));
    h->bus->raise(CustomerViewEvent::SELECTED_ITEM_FOR_BROCHURE);

    QVERIFY(m_screen->events().isEmpty());
}

// A Q_OBJECT class defined in a source file needs its generated moc code included in that file,
// after the class definition.
QTEST_MAIN(tst_BrochureViewerPM)
#include "tst_BrochureViewerPM.moc"
