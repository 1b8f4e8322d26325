/*
 * Runs PricingDetailsViewPM against a ReviewFixture whose gateway gives fixed answers for pricing,
 * submitting and listing pending orders. For every test row init() builds the fixture, selects
 * order 11 and stacks the pricing screen on the review. A test then changes settings, holds a
 * pricing through priceOnce() and shows the model through open(); that order matters, because
 * activation decides from the held pricing and its dirty flag whether to ask again. Results are
 * read from the model, the navigator, the tracked analytics hits and the gateway's requests. The
 * busy loader, the alert and the currency format are static, so both init() and cleanup() deal
 * with them.
 */
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/utils/Utils.h"
#include "order/checkout/model/presentation/PricingDetailsViewPM.h"
#include "ReviewFixture.h"
#include "shell/events/ViewEvent.h"

#include <QSignalSpy>

// The pricing details' model against the real pending order and pricing models on a loopback
// gateway and a headless view stack: when it prices again, what it shows, the sort applied
// twice with its page loads, placing the order from here and the ways back.
namespace {
using Response = FakeGateway::Response;

// Only Zest has a detail id, so it leads under "recently added", while Balm leads by name. The
// sort tests depend on these two orders being different.
const QJsonArray LINES{QJsonObject{{"lineNr", "1"},
                                   {"lineNrNm", "Zest"},
                                   {"qty", 2},
                                   {"ordDetlId", "D1"},
                                   {"repTotalPrc", 3.5},
                                   {"avlbltyCd", "GRN"}},
                       QJsonObject{{"lineNr", "2"}, {"lineNrNm", "Balm"}, {"qty", 1}}};
// Built from LINES, so it has to stay below it: constants of one file are initialised from top to
// bottom. It names no commission and no charges, which missingTotalsAndPolishFee relies on.
const QJsonObject PRICED{
    {"orderId", 11}, {"brchrPrc", 42.5}, {"totalLineItems", 2}, {"totalQty", 3}, {"items", LINES}};
const QByteArray PLACED = R"({"order":{"success":true,"ordCnfrmtnNbr":"C-1"}})";
const QByteArray PENDING =
    R"({"repPendingOrders":{"success":true,"pendingOrdersList":[{"ordId":12,"cmpgnNr":4}]}})";
} // namespace

class tst_PricingDetailsViewPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void opening_data();
    void opening();
    void showing();
    void rowsRemadeOnlyWhenTheyChange_data();
    void rowsRemadeOnlyWhenTheyChange();
    void severalOrdersLeaveTheTitleEmpty();
    void missingTotalsAndPolishFee_data();
    void missingTotalsAndPolishFee();
    void availabilityShownInTheUs_data();
    void availabilityShownInTheUs();
    void placing_data();
    void placing();
    void back_data();
    void back();
    void savedOrderEvents();

private:
    PricingDetailsViewPM* open(const QVariant& pushData = {});
    void priceOnce();
    // Borrowed from r, so it can only be used between init() and cleanup().
    CheckoutFixture& c() const { return *r->c; }
    QStringList pageLoads() const;

    std::unique_ptr<ReviewFixture> r;
    std::shared_ptr<RepPendingOrderVO> m_order;
    // Null until a test creates a model; cleanup() checks for that.
    PricingDetailsViewPM* m_pm = nullptr;
};

void tst_PricingDetailsViewPM::init()
{
    LoadingManager::hideBusyLoader();
    AlertManager::closeAlert();
    r = std::make_unique<ReviewFixture>();
    // When this check fails QtTest does not run the test function, so no test works on a
    // half-built fixture.
    QVERIFY(r->start());
    Utils::currencyFormat = QStringLiteral("£%.2f");
    m_order = std::make_shared<RepPendingOrderVO>();
    m_order->ordId = 11;
    m_order->cmpgnNr = 3;
    m_order->orderTyp = "REG";
    RepPendingOrderDetailVO detail;
    detail.ordId = 11;
    detail.orderTypLbl = "Regular";
    // The detail is given twice, inside the order and to the orders model below, both times with
    // the label "Regular" that showing() expects.
    m_order->repPendingOrderDetailVO = QVariant::fromValue(detail);
    c().orders->setSelectedRepPendingOrderVO(m_order);
    c().orders->setRepPODetailVO(detail);
    // The answers must be in place before a test calls priceOnce() or place().
    c().f->gateway.serve("/calcOrder", Response::json(CheckoutFixture::priced(PRICED)));
    c().f->gateway.serve("/submitRepOrder", Response::json(PLACED));
    c().f->gateway.serve("/getRepPendingOrders", Response::json(PENDING));
    // The review lies under the pricing screen so that back() and a switched-off place() have a
    // screen to return to.
    c().navigator->pushView("ReviewOrderView");
    c().navigator->pushView("PricingDetailsView");
}

void tst_PricingDetailsViewPM::cleanup()
{
    // The model goes first, while the fixture it was created from still exists; r is released
    // last.
    if (m_pm)
        m_pm->destroy();
    m_pm = nullptr;
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
    Utils::currencyFormat.clear();
    m_order.reset();
    r.reset();
}

PricingDetailsViewPM* tst_PricingDetailsViewPM::open(const QVariant& pushData)
{
    // A second call within one test ends the earlier model, so two never react to the same events.
    if (m_pm)
        m_pm->destroy();
    m_pm = c().f->context.create<PricingDetailsViewPM>(&c().owner);
    // Cleared just before activation, so pageLoads() reports only the hits of this showing.
    c().tracker->tracked.clear();
    m_pm->activate(pushData);
    return m_pm;
}

void tst_PricingDetailsViewPM::priceOnce()
{
    // Counted before the call, so that settle() waits for exactly one request more. A failing
    // QVERIFY leaves only this helper: the test is marked as failed but its body runs on.
    const int before = c().f->gateway.requestCount();
    c().pricing->loadPricingDetails(*m_order);
    QVERIFY(c().f->settle(before + 1));
}

QStringList tst_PricingDetailsViewPM::pageLoads() const
{
    QStringList names;
    // A hit holds its name at index 1 and its kind at index 2; hits of another kind are skipped.
    for (const QVariantList& hit : c().tracker->tracked)
        if (hit.at(2) == "pageLoad")
            names << hit.at(1).toString();
    return names;
}

void tst_PricingDetailsViewPM::opening_data()
{
    QTest::addColumn<int>("showReplacementProducts");
    QTest::addColumn<bool>("stale");
    QTest::addColumn<int>("requests");
    // The pricing is marked stale here and still no request goes out: without the availability
    // check the flag is not acted on.
    QTest::newRow("no availability check: what is held") << 0 << true << 0;
    QTest::newRow("checked and unchanged") << 1 << false << 0;
    QTest::newRow("checked and changed: priced again") << 1 << true << 1;
}

void tst_PricingDetailsViewPM::opening()
{
    QFETCH(int, showReplacementProducts);
    QFETCH(bool, stale);
    QFETCH(int, requests);
    c().setBlockField(&FullRepOrderingVO::showReplacementProducts, showReplacementProducts);
    priceOnce();
    // Set after pricing, so open() meets the row's value whatever the pricing left in the flag.
    c().pricing->setDirty(stale);
    // Taken after priceOnce(), so its request is not counted and the difference below belongs to
    // open() alone.
    const int before = r->requestsTo("calcOrder");

    open();
    // With nothing to ask for, the screen is shown as soon as open() returns; otherwise it stays
    // hidden until the answer arrives.
    QCOMPARE(m_pm->shown(), requests == 0);
    if (requests > 0) {
        QVERIFY(c().f->settle(c().f->gateway.requestCount()));
        QTRY_VERIFY(m_pm->shown());
        // No delivery option goes with this pricing.
        const QJsonObject sent = c().f->gateway.requests().last().json().object();
        QVERIFY(!QJsonDocument(sent).toJson().contains("shipmentOpt"));
    }

    QCOMPARE(r->requestsTo("calcOrder") - before, requests);
    QCOMPARE(m_pm->lines().size(), 2);
    QVERIFY(!LoadingManager::isOpen());
}

// The sort is applied when the list is filled and again at the end: two page loads.
void tst_PricingDetailsViewPM::showing()
{
    c().setBlockField(&FullRepOrderingVO::odShowBrochureTotalPrice, 1);
    priceOnce();
    open();

    QCOMPARE(pageLoads(),
             (QStringList{"Orders:ViewBy:RecentlyAdded", "Orders:ViewBy:RecentlyAdded"}));
    const QVariantMap shown = m_pm->details();
    QCOMPARE(shown.value("title").toString(), QString("[Order]#11"));
    QCOMPARE(shown.value("orderType").toString(), QString("Regular"));
    // The order has no deadline set, so only the caption is left.
    QCOMPARE(shown.value("deadline").toString(), QString("[Ends]: "));
    QCOMPARE(shown.value("price").toString(), QString("£42.50"));
    // The number of different products, totalLineItems, not the three units of totalQty.
    QCOMPARE(shown.value("products").toString(), QString("2"));
    QCOMPARE(m_pm->sortEntries().size(), 4);
    QCOMPARE(m_pm->lineValues().first().toMap().value("name").toString(), QString("Zest"));

    // Without this the two loads of the showing would still be in the list, and the single load of
    // the selected sort could not be told apart.
    c().tracker->tracked.clear();
    m_pm->selectSort(2);
    QCOMPARE(pageLoads(), QStringList{"Orders:ViewBy:Product"});
    QCOMPARE(m_pm->lineValues().first().toMap().value("name").toString(), QString("Balm"));
}

// Every showing sorts twice and every sort logs its page load, but the screen makes its rows
// again only when they change: once per showing or sort that reorders, never for the same rows.
void tst_PricingDetailsViewPM::rowsRemadeOnlyWhenTheyChange_data()
{
    // "before" and "step" hold actions: "show" activates the model, a number selects the sort at
    // that index.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("remade");
    QTest::addColumn<int>("loads");
    QTest::addColumn<int>("sortIndex");
    QTest::newRow("first showing") << QStringList{} << "show" << 1 << 2 << 0;
    QTest::newRow("shown again unchanged") << QStringList{"show"} << "show" << 0 << 2 << 0;
    // Sort 2 has put Balm first. Showing again returns to index 0 with Zest first, so the order
    // changes and the rows are made once more.
    QTest::newRow("shown again after another sort: back to the first")
        << QStringList{"show", "2"} << "show" << 1 << 2 << 0;
    QTest::newRow("a sort that reorders") << QStringList{"show"} << "2" << 1 << 1 << 2;
    QTest::newRow("the sort already shown") << QStringList{"show"} << "0" << 0 << 1 << 0;
    // The index moves to 3 and the page load is logged, but the lines stay Zest, Balm, so the rows
    // are kept.
    QTest::newRow("another sort, same order") << QStringList{"show"} << "3" << 0 << 1 << 3;
}

void tst_PricingDetailsViewPM::rowsRemadeOnlyWhenTheyChange()
{
    QFETCH(QStringList, before);
    QFETCH(QString, step);
    QFETCH(int, remade);
    QFETCH(int, loads);
    QFETCH(int, sortIndex);
    priceOnce();
    // Created without open(), which would activate the model at once; the first row needs the
    // first showing to happen after the spies are connected.
    m_pm = c().f->context.create<PricingDetailsViewPM>(&c().owner);
    const auto act = [this](const QString& action) {
        if (action == "show")
            m_pm->activate({});
        else
            m_pm->selectSort(action.toInt());
    };
    for (const QString& action : before)
        act(action);
    // The spies start after the preparing actions, so they count only the signals of the step
    // under test.
    QSignalSpy rows(m_pm, &PricingDetailsViewPM::linesChanged);
    QSignalSpy index(m_pm, &PricingDetailsViewPM::sortIndexChanged);
    c().tracker->tracked.clear();

    act(step);
    QCOMPARE(rows.size(), remade);
    QCOMPARE(pageLoads().size(), loads);
    // Announced in every row, even when the index stays the same, in contrast to linesChanged.
    QVERIFY(!index.isEmpty());
    QCOMPARE(m_pm->sortIndex(), sortIndex);
    QCOMPARE(m_pm->lineValues().size(), 2);
}

void tst_PricingDetailsViewPM::severalOrdersLeaveTheTitleEmpty()
{
    priceOnce();
    // The selected order is still number 11, so without this flag the title would read
    // "[Order]#11".
    c().orders->setMultipleOrderSelected(true);
    open();
    QCOMPARE(m_pm->details().value("title").toString(), QString());
}

void tst_PricingDetailsViewPM::missingTotalsAndPolishFee_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("fee");
    QTest::newRow("UK: the pricing's charges, none") << "UK"
                                                     << "£0.00";
    // This test never goes through the delivery step, so that step has left no charge to show.
    QTest::newRow("PL: no charge from the delivery step") << "PL"
                                                          << "£0.00";
}

void tst_PricingDetailsViewPM::missingTotalsAndPolishFee()
{
    QFETCH(QString, market);
    QFETCH(QString, fee);
    // Market and settings are changed before pricing and opening, so both already work with them.
    c().f->config->userVO().marketCode = market;
    c().setBlockField(&FullRepOrderingVO::enableOrderListOnShipping, 1);
    c().setBlockField(&FullRepOrderingVO::odShowServiceCharge, 1);
    c().setBlockField(&FullRepOrderingVO::odShowRepTotalCommission, 1);
    priceOnce();
    open();
    QCOMPARE(m_pm->details().value("fee").toString(), fee);
    QCOMPARE(m_pm->details().value("commission").toString(), QString("£0.00"));
}

void tst_PricingDetailsViewPM::availabilityShownInTheUs_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("shown");
    // Written in lower case on purpose: the market code has to match whatever its case.
    QTest::newRow("US") << "us" << true;
    QTest::newRow("UK") << "UK" << false;
}

void tst_PricingDetailsViewPM::availabilityShownInTheUs()
{
    QFETCH(QString, market);
    QFETCH(bool, shown);
    c().f->config->userVO().marketCode = market;
    priceOnce();
    open();
    QCOMPARE(m_pm->rowSettings().showPaiIndicator, shown);
}

void tst_PricingDetailsViewPM::placing_data()
{
    QTest::addColumn<int>("disabled");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("submissions");
    QTest::newRow("ticked: placed") << 0 << true << "OrderConfirmationView" << 1;
    QTest::newRow("unticked: nothing") << 0 << false << "PricingDetailsView" << 0;
    QTest::newRow("placing off: back to the review") << 1 << false << "ReviewOrderView" << 0;
}

void tst_PricingDetailsViewPM::placing()
{
    QFETCH(int, disabled);
    QFETCH(bool, ticked);
    QFETCH(QString, screen);
    QFETCH(int, submissions);
    c().setBlockField(&FullRepOrderingVO::disableOrdSubmissionOnPricingDetail, disabled);
    priceOnce();
    open();
    QCOMPARE(m_pm->placingAllowed(), disabled == 0);
    // Read before the terms are ticked. With placing on, the button waits for the tick; with
    // placing off it is enabled at once, as it only leads back to the review.
    QCOMPARE(m_pm->placeEnabled(), disabled != 0);
    QCOMPARE(m_pm->details().value("placeLabel").toString(),
             QString(disabled ? "[Review Order]" : "[Place Order]"));
    m_pm->setTermsAccepted(ticked);

    // Called directly rather than through a button, so the unticked row shows that the model
    // itself refuses to submit.
    m_pm->place();
    // Placing is answered asynchronously, so wait up to five seconds until no service is
    // connecting. In the rows that submit nothing there is no submission to wait for.
    QVERIFY(QTest::qWaitFor([] { return !BaseService::isServiceConnecting(); }, 5000));

    QCOMPARE(c().navigator->activeViewClass(), screen);
    QCOMPARE(r->requestsTo("submitRepOrder"), submissions);
}

void tst_PricingDetailsViewPM::back_data()
{
    QTest::addColumn<QString>("openFrom");
    QTest::addColumn<QStringList>("between");
    // The opening value "ProductOptionView" below and the screen "ProductOptionsView" are two
    // different strings; keep both spellings.
    QTest::newRow("from the review") << "" << QStringList{};
    QTest::newRow("from the product options: three screens")
        << "ProductOptionView" << QStringList{"OutOfStockItemsListView", "ProductOptionsView"};
}

void tst_PricingDetailsViewPM::back()
{
    QFETCH(QString, openFrom);
    QFETCH(QStringList, between);
    // Takes off the pricing screen that init() pushed, leaving the review. The second row then
    // stacks three screens on it, and one back() has to remove them all.
    c().navigator->popView();
    for (const QString& screen : between)
        c().navigator->pushView(screen);
    c().navigator->pushView("PricingDetailsView", QVariantMap{{"openFrom", openFrom}});
    priceOnce();
    // The test creates the model itself, so it hands over the same data the screen was pushed
    // with.
    open(QVariantMap{{"openFrom", openFrom}});

    m_pm->back();

    QCOMPARE(c().navigator->activeViewClass(), QString("ReviewOrderView"));
    // The review learns from this returned flag that the user came back from the pricing details.
    QCOMPARE(c().navigator->returnObject().toMap().value("isBackFromPriceDetails").toBool(), true);
    QVERIFY(c().f->config->isBackwardNavigation);
}

void tst_PricingDetailsViewPM::savedOrderEvents()
{
    priceOnce();
    open();
    // Raised after open(), once the model is active. The event's totalProducts replaces the 2
    // products of the pricing, and its count becomes the units.
    c().f->bus.raise(ViewEvent::MY_ORDER_COUNT_UPDATED,
                     QVariantMap{{"totalProducts", 7}, {"count", 19}});
    QCOMPARE(m_pm->details().value("products").toString(), QString("7"));
    QCOMPARE(m_pm->details().value("units").toString(), QString("19"));
    // Checked before the event as well, so the check after it proves that the event made the
    // change.
    QVERIFY(!m_pm->notFound());
    c().f->bus.raise(ViewEvent::MY_ORDER_DETAIL_NOT_FOUND);
    QVERIFY(m_pm->notFound());
}

QTEST_MAIN(tst_PricingDetailsViewPM)
#include "tst_PricingDetailsViewPM.moc"
