/*
 * Drives a DealsPM against a fake gateway, a local store and a clock that the tests move by hand,
 * and checks the rows, counter, alerts and overlay that result. A test calls open() to build the
 * world and the model, then triggers a fetch through activate(), fetchWith(), a pull or the deals
 * model itself. The model answers a fetch with selectTab, and the test plays the tab strip by
 * calling tabAnnounced(). Rows appear once the clock has moved by LIST_DELAY_MS, so a test that
 * reads rows announces a tab and advances the time first. Alerts, the busy overlay and
 * DEALS_COUNTER are static state shared between tests.
 */
#include "addons/DealsHarness.h"
#include "addons/events/DealsEvents.h"
#include "addons/events/DealsModelEvent.h"
#include "addons/model/presentation/DealsPM.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "shell/events/GlobalEvents.h"

#include <QSignalSpy>

namespace {
// Variant ids count up from 1 in the order of the attributes, and each variant has an inventory of
// 2. With no attributes the deal has an empty variant list, which the sold-out and pop-over tests
// rely on.
DealsVO storedDeal(int batch, int id, int soldOut = 0, const QStringList& attributes = {})
{
    DealsVO deal;
    deal.batchId = batch;
    deal.dealId = id;
    deal.productName = "Deal " + QString::number(id);
    deal.isSoldOut = soldOut;
    // Odd ids get a web address and even ids a local file address, so a test picks the kind of
    // image through the id: 1 gives ".../1.png", 2 gives the file address.
    deal.previewImage =
        id % 2 ? "https://img.example.com/" + QString::number(id) + ".png" : "file:///etc/passwd";
    int variantId = 1;
    for (const QString& attribute : attributes) {
        DealsVariantsVO variant;
        variant.variantId = variantId++;
        variant.attributeValue = attribute;
        variant.inventory = 2;
        deal.variants.append(variant);
    }
    return deal;
}

// Builds a successful getDeals answer that carries just the two ids of each deal. {{1, 1}, {2, 2}}
// becomes two objects, with BatchId 1 and DealId 1, then BatchId 2 and DealId 2. No product name
// is sent, so shownNames() gives an empty string for a deal fetched this way.
QByteArray answerOf(const QList<QPair<int, int>>& batchAndIds)
{
    QByteArray list;
    for (const auto& [batch, id] : batchAndIds)
        list += QByteArray(list.isEmpty() ? "" : ",") + R"({"BatchId":)" +
                QByteArray::number(batch) + R"(,"DealId":)" + QByteArray::number(id) + "}";
    return R"({"getDealsResp":{"success":true,"result":{"Deals":[)" + list + "]}}}";
}
} // namespace

class tst_DealsPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void activationClearsTheBadgeAndFetches();
    void offlineKeepsWhatIsShown_data();
    void offlineKeepsWhatIsShown();
    void pushedTabIsSelectedAfterTheFetch();
    void leavingNeverLeavesTheOverlayUp_data();
    void leavingNeverLeavesTheOverlayUp();
    void tabWithoutDealsShowsTheNoDealsRowWithItsPageLoad();
    void failedFetchShowsNoDealsWithoutPageLoad();
    void rowsOfSoldOutDeals();
    void openingChoosesThePopOver_data();
    void openingChoosesThePopOver();
    void pullRefreshesOnlyPastTheTrigger_data();
    void pullRefreshesOnlyPastTheTrigger();
    void aSyncFetchWhileShownUpdatesTheBadge();

private:
    void open(bool online, const QList<DealsVO>& stored = {});
    bool fetchWith(const QByteArray& answer);
    QStringList shownNames() const;
    QStringList pageLoads() const;

    // Declared before m_owner so that, should both still be set at destruction, the owner goes
    // first and the world it depends on last. cleanup() keeps the same order.
    std::unique_ptr<DealsHarness> m_world;
    std::unique_ptr<QObject> m_owner;
    // Created by open() with m_owner as its owner and set back to null by cleanup(), so it is
    // valid from open() to the end of one test or data row.
    DealsPM* m_pm = nullptr;
};

// Runs after each test function and each data row. The model is destroyed while its owner and the
// harness still exist, and the harness goes last because the model came from its context. The
// alert and the overlay are static, so one left open would make the isOpen() checks of the next
// test meaningless.
void tst_DealsPM::cleanup()
{
    // The pointer is null when open() stopped before creating the model. A test may also have
    // called destroy() already, as the overlay test does, so destroy() has to accept a second
    // call.
    if (m_pm)
        m_pm->destroy();
    m_pm = nullptr;
    m_owner.reset();
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
    m_world.reset();
}

// The rows are saved and getData() is called before the model is created, so the model starts on a
// store that is already filled. This is how the offline tests get deals to show without a request.
void tst_DealsPM::open(bool online, const QList<DealsVO>& stored)
{
    m_world = std::make_unique<DealsHarness>();
    QVERIFY(m_world->start(online));
    QList<DealsVO> rows = stored;
    m_world->localModel->saveBatch(rows);
    m_world->deals->getData();
    m_owner = std::make_unique<QObject>();
    m_pm = m_world->context->create<DealsPM>(m_owner.get());
    QVERIFY(m_pm);
}

// Serves the answer, asks the model to fetch and waits for one request more than were counted
// before the call. The count covers requests of any path. The result tells whether the wait
// succeeded, so callers wrap the call in QVERIFY.
bool tst_DealsPM::fetchWith(const QByteArray& answer)
{
    m_world->gateway.serve("/getDeals", FakeGateway::Response::json(answer));
    const int before = m_world->gateway.requestCount();
    m_pm->getDeals();
    return m_world->settle(before + 1);
}

// The row that stands for an empty tab is written as "none: " plus its label, which keeps it apart
// from a deal whose product name is empty.
QStringList tst_DealsPM::shownNames() const
{
    QStringList names;
    for (const QVariant& row : m_pm->rows()) {
        const QVariantMap fields = row.toMap();
        names.append(fields.value("noData").toBool() ? "none: " + fields.value("label").toString()
                                                     : fields.value("productName").toString());
    }
    return names;
}

// Keeps the tracker's pageLoad records of the "Deal Central" section, in the order they were
// tracked, so a test can compare both the views and their sequence.
QStringList tst_DealsPM::pageLoads() const
{
    QStringList names;
    for (const DealsHarness::Tracker::Record& record : m_world->tracker->records) {
        if (record.action == "pageLoad" && record.section == "Deal Central")
            names.append(record.view);
    }
    return names;
}

void tst_DealsPM::activationClearsTheBadgeAndFetches()
{
    open(true);
    AppConstants::setDEALS_COUNTER(4);
    // The answer has to be in place before activate(), because activating sends the request at
    // once.
    m_world->gateway.serve("/getDeals", FakeGateway::Response::json(answerOf({{1, 1}})));
    m_pm->activate();
    // Checked before the request is settled: the counter drops from 4 to 0 on activation and does
    // not wait for the answer.
    QCOMPARE(AppConstants::DEALS_COUNTER(), 0.0);
    QStringList menu = m_world->recorder->names().filter("GlobalEvents.");
    // The comparison is exact, so the order counts as well: the menu index is updated both before
    // and after the icon and the data provider.
    QCOMPARE(menu, QStringList({"GlobalEvents.update_menu_index", "GlobalEvents.update_menu_icon",
                                "GlobalEvents.update_menu_data_provider",
                                "GlobalEvents.update_menu_index"}));
    // The counters are stored, which refreshes the app-icon badge.
    QVERIFY(m_world->recorder->names().contains("PushEvent.UPDATE_BADGE_COUNT"));
    QVERIFY(m_world->settle(1));
    QCOMPARE(m_world->gateway.requestCount("/getDeals"), 1);
    QVERIFY(m_world->recorder->contains(DealsEvents::SHOW_DEALS_LIST));
    QVERIFY(!LoadingManager::isOpen());
}

void tst_DealsPM::offlineKeepsWhatIsShown_data()
{
    QTest::addColumn<QList<DealsVO>>("stored");
    QTest::addColumn<QStringList>("shown");
    // The first tab lists batch 1, so deal 2 of batch 2 is left out and the rows are deals 1 and
    // 3.
    QTest::newRow("stored deals") << QList<DealsVO>{storedDeal(1, 1), storedDeal(2, 2),
                                                    storedDeal(1, 3)}
                                  << QStringList{"Deal 1", "Deal 3"};
    QTest::newRow("empty store") << QList<DealsVO>()
                                 << QStringList{"none: [No Deals are available at this moment.]"};
}

void tst_DealsPM::offlineKeepsWhatIsShown()
{
    QFETCH(QList<DealsVO>, stored);
    QFETCH(QStringList, shown);
    open(false, stored);
    // The spy is attached before activate(), so a selection made while activating would be
    // counted. Offline none is expected, and the tab stays at -1 until the strip announces one.
    QSignalSpy selections(m_pm, &DealsPM::selectTab);
    m_pm->activate();
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->message().trimmed(),
             m_pm->text("orders_no_connection_subtext"));
    QCOMPARE(m_world->gateway.requestCount("/getDeals"), 0);
    QCOMPARE(selections.count(), 0);
    QCOMPARE(m_pm->lastSelectedTab(), -1);
    QVERIFY(m_pm->rows().isEmpty());
    // The representative taps the first tab.
    m_pm->tabAnnounced(0);
    // Announcing a tab does not build the rows at once. They are still empty here and appear after
    // the clock has moved by LIST_DELAY_MS.
    QVERIFY(m_pm->rows().isEmpty());
    m_world->time.advance(DealsPM::LIST_DELAY_MS);
    QCOMPARE(shownNames(), shown);
}

void tst_DealsPM::leavingNeverLeavesTheOverlayUp_data()
{
    QTest::addColumn<bool>("announcedAfter");
    QTest::newRow("left before the list") << false;
    QTest::newRow("the strip announces the tab once left") << true;
}

// However soon the screen is left, the overlay its list opened goes with it, and a tab the
// strip announces afterwards opens none.
void tst_DealsPM::leavingNeverLeavesTheOverlayUp()
{
    QFETCH(bool, announcedAfter);
    open(true);
    m_pm->tabAnnounced(0);
    // Confirms that the announcement opened the overlay; without this the check after destroy()
    // would pass even if nothing had ever been open.
    QVERIFY(LoadingManager::isOpen());
    m_pm->destroy();
    QVERIFY(!LoadingManager::isOpen());
    if (announcedAfter)
        m_pm->tabAnnounced(0);
    // Moves the clock past the moment the list would have been built, so a delayed step that
    // outlived destroy() would show up as an open overlay.
    m_world->time.advance(DealsPM::LIST_DELAY_MS);
    QVERIFY(!LoadingManager::isOpen());
}

void tst_DealsPM::pushedTabIsSelectedAfterTheFetch()
{
    open(true);
    // The tab is set before the fetch, and selectTab then carries 1, where a fetch without a
    // stored tab selects 0.
    m_pm->setLastSelectedTab(1);
    QSignalSpy selections(m_pm, &DealsPM::selectTab);
    QVERIFY(fetchWith(answerOf({{1, 1}, {2, 2}, {3, 3}})));
    QCOMPARE(selections.count(), 1);
    QCOMPARE(selections.first().first().toInt(), 1);
    m_pm->tabAnnounced(1);
    QVERIFY(LoadingManager::isOpen());
    m_world->time.advance(DealsPM::LIST_DELAY_MS);
    QVERIFY(!LoadingManager::isOpen());
    // Two rows with empty names, since the answer holds ids alone. Batches 2 and 3 both belong to
    // the second tab, so deals 2 and 3 are listed and deal 1 is not.
    QCOMPARE(shownNames(), QStringList({"", ""}));
    QCOMPARE(m_pm->dealAt(0).value<DealsVO>().dealId, 2);
    QCOMPARE(m_pm->dealAt(1).value<DealsVO>().dealId, 3);
    QCOMPARE(pageLoads(), QStringList({"Deal Central:More Deals"}));
}

// An empty tab still counts as a page view after a successful fetch, unlike after a failed one.
// Its single row is no deal: dealAt() gives an invalid QVariant and detailViewFor() an empty name,
// so tapping it has nothing to open.
void tst_DealsPM::tabWithoutDealsShowsTheNoDealsRowWithItsPageLoad()
{
    open(true);
    QSignalSpy selections(m_pm, &DealsPM::selectTab);
    QVERIFY(fetchWith(answerOf({{1, 1}})));
    QCOMPARE(selections.first().first().toInt(), 0);
    m_pm->tabAnnounced(0);
    m_world->time.advance(DealsPM::LIST_DELAY_MS);
    QCOMPARE(m_pm->rows().size(), 1);
    m_pm->tabAnnounced(1);
    m_world->time.advance(DealsPM::LIST_DELAY_MS);
    QCOMPARE(shownNames(), QStringList({"none: [No Deals are available at this moment.]"}));
    QCOMPARE(pageLoads(), QStringList({"Deal Central:Deal of the day", "Deal Central:More Deals"}));
    QCOMPARE(m_pm->dealAt(0), QVariant());
    QCOMPARE(m_pm->detailViewFor(0), QString());
}

void tst_DealsPM::failedFetchShowsNoDealsWithoutPageLoad()
{
    // A batch 1 deal is stored on purpose: the first tab would list it, so the no-deals row below
    // shows that a failed fetch overrides what is stored.
    open(true, {storedDeal(1, 1)});
    AppConstants::setDEALS_COUNTER(2);
    QVERIFY(fetchWith(R"({"getDealsResp":{"success":false,"code":"55"}})"));
    QVERIFY(m_world->recorder->contains(DealsEvents::GET_DEALS_FAILURE));
    QVERIFY(m_pm->isNoDealsAvailable());
    QCOMPARE(AppConstants::DEALS_COUNTER(), 0.0);
    m_pm->tabAnnounced(0);
    m_world->time.advance(DealsPM::LIST_DELAY_MS);
    QCOMPARE(shownNames(), QStringList({"none: [No Deals are available at this moment.]"}));
    QVERIFY(pageLoads().isEmpty());
    QVERIFY(!LoadingManager::isOpen());
}

void tst_DealsPM::rowsOfSoldOutDeals()
{
    // The first tab gets deal 1, sold out, and deal 2, on sale. The second tab gets deal 3, which
    // is also marked sold out but has no variants.
    open(false, {storedDeal(1, 1, 1), storedDeal(1, 2), storedDeal(2, 3, 1)});
    m_pm->tabAnnounced(0);
    m_world->time.advance(DealsPM::LIST_DELAY_MS);
    const QVariantMap soldOut = m_pm->rows().at(0).toMap();
    QVERIFY(soldOut.value("inert").toBool());
    QCOMPARE(soldOut.value("message").toString(), QString("[Deal is sold out]"));
    QCOMPARE(soldOut.value("imageUrl").toString(), QString("https://img.example.com/1.png"));
    QCOMPARE(m_pm->detailViewFor(0), QString());
    const QVariantMap other = m_pm->rows().at(1).toMap();
    QVERIFY(!other.value("inert").toBool());
    QCOMPARE(other.value("message").toString(), QString("[Click for Details]"));
    // Only web addresses are loaded.
    QCOMPARE(other.value("imageUrl").toString(), QString());
    // A more deal with an empty variant list opens normally.
    m_pm->tabAnnounced(1);
    m_world->time.advance(DealsPM::LIST_DELAY_MS);
    // Deal 3 carries the sold-out flag and is still not inert, so the flag alone does not block a
    // row of the second tab as it does in the first.
    QVERIFY(!m_pm->rows().at(0).toMap().value("inert").toBool());
    QCOMPARE(m_pm->detailViewFor(0), QString("DealsDetailView"));
}

// The view without variants is chosen for exactly one variant whose attribute is empty. A named
// variant, a second variant or no variant at all leads to DealsDetailView.
void tst_DealsPM::openingChoosesThePopOver_data()
{
    QTest::addColumn<QStringList>("attributes");
    QTest::addColumn<QString>("view");
    QTest::newRow("one unnamed variant") << QStringList{""} << "DealsDetailNoVariantView";
    QTest::newRow("one named variant") << QStringList{"Red"} << "DealsDetailView";
    QTest::newRow("two variants") << QStringList{"", ""} << "DealsDetailView";
    QTest::newRow("no variant") << QStringList() << "DealsDetailView";
}

void tst_DealsPM::openingChoosesThePopOver()
{
    QFETCH(QStringList, attributes);
    QFETCH(QString, view);
    // Batch 2 puts the deal under the second tab, which is why tab 1 is announced below.
    open(false, {storedDeal(2, 5, 0, attributes)});
    m_pm->tabAnnounced(1);
    m_world->time.advance(DealsPM::LIST_DELAY_MS);
    QCOMPARE(m_pm->detailViewFor(0), view);
    QCOMPARE(m_pm->dealAt(0).value<DealsVO>().variants.size(), attributes.size());
}

// A pull arms once it goes beyond -120. Moving back to a value between -120 and 0 disarms it
// (-130, then -100), while a jump straight to 0 keeps it armed (-150, then 0).
void tst_DealsPM::pullRefreshesOnlyPastTheTrigger_data()
{
    QTest::addColumn<QList<double>>("moves");
    QTest::addColumn<int>("fetches");
    QTest::newRow("past -120") << QList<double>{-30, -90, -121} << 1;
    QTest::newRow("back between -120 and 0") << QList<double>{-130, -100} << 0;
    QTest::newRow("back at 0 keeps it armed") << QList<double>{-150, 0} << 1;
}

void tst_DealsPM::pullRefreshesOnlyPastTheTrigger()
{
    QFETCH(QList<double>, moves);
    QFETCH(int, fetches);
    open(true);
    m_world->gateway.serve("/getDeals", FakeGateway::Response::json(answerOf({{1, 1}})));
    AppConstants::setDEALS_COUNTER(3);
    for (double v : moves)
        m_pm->pullMoved(v);
    // Progress is measured against 150 although the trigger is at 120, so the pull arms at 80
    // percent. A last move of -121 gives about 80.7, -100 gives about 66.7 and 0 gives 0.
    QCOMPARE(m_pm->pullProgress(), std::abs(moves.last()) * 100 / 150);
    m_pm->pullReleased();
    QVERIFY(!m_pm->pullArmed());
    // There is something to wait for just when a fetch is due. Without one, the request count is
    // compared straight after the release.
    if (fetches)
        QVERIFY(m_world->settle(fetches));
    QCOMPARE(m_world->gateway.requestCount("/getDeals"), fetches);
    // A pull never clears the badge.
    QCOMPARE(AppConstants::DEALS_COUNTER(), 3.0);
}

void tst_DealsPM::aSyncFetchWhileShownUpdatesTheBadge()
{
    open(true);
    QVERIFY(fetchWith(answerOf({{1, 1}})));
    m_pm->tabAnnounced(0);
    m_world->time.advance(DealsPM::LIST_DELAY_MS);
    // Attached after the first fetch, so the single selection counted below belongs to the second
    // one.
    QSignalSpy selections(m_pm, &DealsPM::selectTab);
    // The sync calls the model itself.
    m_world->gateway.serve("/getDeals", FakeGateway::Response::json(answerOf({{1, 1}, {1, 9}})));
    m_world->deals->getDeals();
    // One request came from fetchWith() and one from the model, hence two in total. The second
    // answer adds deal 9 to deal 1, and the counter then reads 1.
    QVERIFY(m_world->settle(2));
    QCOMPARE(AppConstants::DEALS_COUNTER(), 1.0);
    QCOMPARE(selections.count(), 1);
    // The new deal is listed after the strip announces the tab again and the delay has passed, the
    // same path as for a first visit.
    m_pm->tabAnnounced(0);
    m_world->time.advance(DealsPM::LIST_DELAY_MS);
    QCOMPARE(m_pm->rows().size(), 2);
}

// The Q_OBJECT class is defined in this source file, so the moc output has to be included at its
// end, after the class is complete.
QTEST_MAIN(tst_DealsPM)
#include "tst_DealsPM.moc"
