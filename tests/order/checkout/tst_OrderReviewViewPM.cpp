/*
 * Opens an OrderReviewViewPM as the navigator would, acts on it and checks the review it exposes,
 * the requests sent and the view on top of the stack. init() prepares order 11 with its detail,
 * serves default answers for pricing, submission and reload, and stacks the shipping and review
 * screens; a test changes settings or answers and then calls open(), since activation already
 * reads them. The pricing model's dirty flag decides whether opening asks for prices, so tests not
 * concerned with pricing clear it first. Answers of the stock check and the shipping model are
 * played by raising their events on the bus. The presentation model must be destroyed before the
 * fixture it is wired to.
 */
#include "core/constants/AppConstants.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/utils/Utils.h"
#include "forms/events/ShippingAddressEvent.h"
#include "order/checkout/model/presentation/CheckoutStepRows.h"
#include "order/checkout/model/presentation/OrderPlacement.h"
#include "order/checkout/model/presentation/OrderReviewViewPM.h"
#include "order/model/events/PricingDetailsEvent.h"
#include "order/model/events/RepPendingOrderModelEvent.h"
#include "ReviewFixture.h"
#include "search/events/ItemAvailabilityDetailsEvent.h"
#include "shell/events/ViewEvent.h"

// The review's model against the real pending order and pricing models on a loopback gateway,
// a recording out-of-stock step and a headless view stack: the activation, what the review
// shows, the placing of the order with its certification and out-of-stock check, and the
// screens it leads to.
namespace {
using Response = FakeGateway::Response;

// The counts of 4 lines and 9 units differ on purpose from the 2 products and 5 units of the
// pending order detail, so a test can tell which source the review shows. The amounts agree with
// each other: 42.50 less 31.88 leaves the 10.62 of earnings.
const QJsonObject PRICED{{"orderId", 11},
                         {"brchrPrc", 42.5},
                         {"repPrc", "31.88"},
                         {"totalErngs", 10.62},
                         {"totalLineItems", 4},
                         {"totalQty", 9},
                         {"charges", QJsonObject{{"chargeAmount", 1.5}}}};

const QByteArray PLACED = R"({"order":{"success":true,"ordCnfrmtnNbr":"C-1"}})";
// Order 11 is missing here, as it would be once it has been submitted; only order 12 is left.
const QByteArray PENDING =
    R"({"repPendingOrders":{"success":true,"pendingOrdersList":[{"ordId":12,"cmpgnNr":4}]}})";
} // namespace

class tst_OrderReviewViewPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void activation_data();
    void activation();
    void failedPricingStillPlaces();
    void termsGatePlaceOrder();
    void certificationReachesTheSubmission_data();
    void certificationReachesTheSubmission();
    void submissionOutcomes_data();
    void submissionOutcomes();
    void expiredTokenPlacesOnceRenewed();
    void brochurePackRows_data();
    void brochurePackRows();
    void outOfStockDecision_data();
    void outOfStockDecision();
    void stockCheckRefusedAllowsPlacingAgain();
    void stockCheckWithoutAnswerAllowsTryingAgain_data();
    void stockCheckWithoutAnswerAllowsTryingAgain();
    void spainDeliveryLine_data();
    void spainDeliveryLine();
    void polandPaymentAnswer_data();
    void polandPaymentAnswer();
    void shipTo_data();
    void shipTo();
    void totalsOfAnotherOrderOrDuringASyncAreLeft_data();
    void totalsOfAnotherOrderOrDuringASyncAreLeft();
    void back_data();
    void back();

private:
    OrderReviewViewPM* open(const QVariant& pushData = {}, const QVariant& returned = {});
    void startStockCheck(bool fromPricingButton);
    RepPendingOrderModel* orders() const { return r->c->orders; }
    // Usable only between init() and cleanup(), as it goes through the review fixture.
    CheckoutFixture& c() const { return *r->c; }
    // Each match overwrites the one before, so the latest submission wins. With none sent the
    // object is empty.
    QJsonObject lastSubmission() const
    {
        QJsonObject sent;
        for (const FakeGateway::Request& request : c().f->gateway.requests())
            if (request.path.endsWith("/submitRepOrder"))
                sent = request.json().object();
        return sent;
    }

    std::unique_ptr<ReviewFixture> r;
    std::shared_ptr<RepPendingOrderVO> m_order;
    // A plain pointer, ended through destroy() and set to null in cleanup(), so the next test does
    // not touch a model that is gone.
    OrderReviewViewPM* m_pm = nullptr;
};

void tst_OrderReviewViewPM::init()
{
    LoadingManager::hideBusyLoader();
    AlertManager::closeAlert();
    r = std::make_unique<ReviewFixture>();
    QVERIFY(r->start());
    // A static format that the money texts are compared against, such as "£4.20"; cleanup() clears
    // it again.
    Utils::currencyFormat = QStringLiteral("£%.2f");
    c().setBlockField(&FullRepOrderingVO::odShowBrochureTotalPrice, 1);
    c().setBlockField(&FullRepOrderingVO::odShowServiceCharge, 1);
    // The name that the review shows as the recipient, with or without an address on the order.
    c().f->config->userVO().repDummyCustomer = QVariantMap{{"displayName", "Rita Rep"}};
    m_order = std::make_shared<RepPendingOrderVO>();
    m_order->ordId = 11;
    m_order->cmpgnNr = 3;
    m_order->cmpgnYrNr = "2026";
    m_order->orderTyp = "REG";
    RepPendingOrderDetailVO detail;
    detail.ordId = 11;
    // The detail holds campaign and year as text, while the order above holds the campaign as a
    // number. Both must describe the same order.
    detail.cmpgnNr = "3";
    detail.cmpgnYrNr = "2026";
    detail.orderTyp = "REG";
    detail.totalProducts = 2;
    detail.totalUnits = 5;
    detail.endDate = QDateTime(QDate(2026, 3, 20), QTime(18, 30));
    // The detail is placed both in the order and in the model. A test that alters only the model's
    // copy leaves this one as it was.
    m_order->repPendingOrderDetailVO = QVariant::fromValue(detail);
    orders()->setSelectedRepPendingOrderVO(m_order);
    orders()->setRepPODetailVO(detail);
    // Default answers; a test that needs another one serves the same path again before it acts.
    c().f->gateway.serve("/calcOrder", Response::json(CheckoutFixture::priced(PRICED)));
    c().f->gateway.serve("/submitRepOrder", Response::json(PLACED));
    c().f->gateway.serve("/getRepPendingOrders", Response::json(PENDING));
    // The review lies on top of the shipping screen, which is where back() must land. A test that
    // expects to stay on the review compares with this top entry.
    c().navigator->pushView("ShippingView");
    c().navigator->pushView("ReviewOrderView");
}

void tst_OrderReviewViewPM::cleanup()
{
    // The presentation model goes first, while the bus, the models and the navigator it was
    // created with still exist.
    if (m_pm)
        m_pm->destroy();
    m_pm = nullptr;
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
    Utils::currencyFormat.clear();
    m_order.reset();
    r.reset();
}

// Builds the model by hand instead of through the navigator, so the push data and the returned
// data have to be passed in here. open() comes before activate(), since the activation depends on
// both: a return from the pricing details, for one, must not ask for prices again.
OrderReviewViewPM* tst_OrderReviewViewPM::open(const QVariant& pushData, const QVariant& returned)
{
    if (m_pm)
        m_pm->destroy();
    m_pm = c().f->context.create<OrderReviewViewPM>(&c().owner);
    m_pm->open(pushData, returned);
    m_pm->activate();
    return m_pm;
}

// The products column shows the source of the figures: "2" comes from the pending order detail,
// "4" from the pricing answer.
void tst_OrderReviewViewPM::activation_data()
{
    QTest::addColumn<int>("disableTevar");
    QTest::addColumn<bool>("stale");
    QTest::addColumn<bool>("backFromPricing");
    QTest::addColumn<int>("pricingRequests");
    QTest::addColumn<QString>("products");
    QTest::addColumn<bool>("pricedRows");

    QTest::newRow("pricing off: the detail's counts, no priced rows")
        << 1 << true << false << 0 << "2" << false;
    QTest::newRow("stale: priced first, with the delivery option")
        << 0 << true << false << 1 << "4" << true;
    QTest::newRow("back from the pricing details: drawn without asking")
        << 0 << true << true << 0 << "2" << true;
    QTest::newRow("fresh: drawn at once") << 0 << false << false << 0 << "2" << true;
}

void tst_OrderReviewViewPM::activation()
{
    QFETCH(int, disableTevar);
    QFETCH(bool, stale);
    QFETCH(bool, backFromPricing);
    QFETCH(int, pricingRequests);
    QFETCH(QString, products);
    QFETCH(bool, pricedRows);
    c().setBlockField(&FullRepOrderingVO::disableTevar, disableTevar);
    c().pricing->setDirty(stale);
    // The marker that the pricing details screen hands back. With it set, even stale prices are
    // not asked for again.
    const QVariantMap returned{{"isBackFromPriceDetails", backFromPricing}};

    open({}, returned);
    if (pricingRequests > 0)
        QVERIFY(c().f->settle(r->requestsTo("probe") + pricingRequests));

    QCOMPARE(r->requestsTo("calcOrder"), pricingRequests);
    QVERIFY(m_pm->displayed());
    QVERIFY(!LoadingManager::isOpen());
    const QVariantMap shown = m_pm->review();
    QCOMPARE(shown.value("products").toString(), products);
    // Of the four rows only the stale one gets prices during the test, so only there may the price
    // be shown, although pricedRows is true in three.
    QCOMPARE(shown.value("priceShown").toBool(), pricedRows && pricingRequests > 0);
    QCOMPARE(shown.value("pricingButtonShown").toBool(), disableTevar == 0);
    QCOMPARE(shown.value("priceErrorMessage").toString(), QString());
    QCOMPARE(shown.value("orderLine").toString(), QString("[Order ID]#11"));
    // Made from the detail's end date, 20 March 2026 at 18:30, in the month-first form with a
    // 12-hour clock.
    QCOMPARE(shown.value("deadline").toString(), QString("[Ends]: 03/20/26, 6:30 PM"));
    QCOMPARE(shown.value("header").toString(), QString("[Review Your Order]"));
    if (pricingRequests > 0) {
        // The pricing request is the last one sent, and its body must be a JSON object with
        // something in it.
        const QJsonObject sent = c().f->gateway.requests().last().json().object();
        QVERIFY(!sent.isEmpty());
    }
}

// A failed pricing must not block the sale. The review falls back on the detail's 2 products and 5
// units, hides the price and its button, shows the outage message and still submits once.
void tst_OrderReviewViewPM::failedPricingStillPlaces()
{
    c().f->gateway.serve("/calcOrder",
                         Response::json(CheckoutFixture::priced({{"status", "BILLRJCT"}})));
    open();
    QVERIFY(c().f->settle(r->requestsTo("probe") + 1));

    QVERIFY(m_pm->isPricError());
    const QVariantMap shown = m_pm->review();
    QCOMPARE(shown.value("priceErrorMessage").toString(),
             QString("[Pricing Details are not available due to a system outage.]"));
    QCOMPARE(shown.value("products").toString(), QString("2"));
    QCOMPARE(shown.value("units").toString(), QString("5"));
    QVERIFY(!shown.value("pricingButtonShown").toBool());
    QVERIFY(!shown.value("priceShown").toBool());

    m_pm->setTermsAccepted(true);
    m_pm->placeOrder();
    QTRY_COMPARE(c().navigator->activeViewClass(), QString("OrderConfirmationView"));
    QCOMPARE(r->requestsTo("submitRepOrder"), 1);
}

// The gate is in the model and not only in the button: placeOrder() called directly without
// accepted terms sends nothing, and taking the acceptance back closes the gate again.
void tst_OrderReviewViewPM::termsGatePlaceOrder()
{
    c().pricing->setDirty(false);
    open();
    QVERIFY(!m_pm->placeEnabled());
    m_pm->placeOrder();
    // Looks for a call under way at once, because a request wrongly sent would not yet show in the
    // gateway's count.
    QVERIFY(!BaseService::isServiceConnecting());
    m_pm->setTermsAccepted(true);
    QVERIFY(m_pm->placeEnabled());
    m_pm->setTermsAccepted(false);
    QVERIFY(!m_pm->placeEnabled());
    m_pm->placeOrder();
    QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(r->requestsTo("submitRepOrder"), 0);
}

// The choice reaches both the request and the pending order model, but only when the market
// enables the certification. In the first row the "Y" passed in is ignored: nothing is sent and
// the model keeps its "N".
void tst_OrderReviewViewPM::certificationReachesTheSubmission_data()
{
    QTest::addColumn<int>("enabled");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("sent");

    QTest::newRow("no block: nothing sent, the model's own left") << 0 << "Y"
                                                                  << "";
    QTest::newRow("no tap") << 1 << "N"
                            << "N";
    QTest::newRow("agreed") << 1 << "Y"
                            << "Y";
}

void tst_OrderReviewViewPM::certificationReachesTheSubmission()
{
    QFETCH(int, enabled);
    QFETCH(QString, choice);
    QFETCH(QString, sent);
    c().setBlockField(&FullRepOrderingVO::enableAgrmntIndOnSubmit, enabled);
    c().pricing->setDirty(false);
    // A known starting value, so that the row with the certification off can show that it was left
    // alone.
    orders()->defaulPrsnlInd = "N";
    open();
    QCOMPARE(m_pm->certificationShown(), enabled == 1);

    m_pm->setTermsAccepted(true);
    m_pm->placeOrder(choice);
    QTRY_COMPARE(c().navigator->activeViewClass(), QString("OrderConfirmationView"));

    FakeGateway::Request submit;
    for (const FakeGateway::Request& request : c().f->gateway.requests())
        if (request.path.endsWith("/submitRepOrder"))
            submit = request;
    const QJsonObject fields = submit.json().object().value("order").toObject();
    // A missing field reads as an empty string, so this covers the row in which no indicator is to
    // be sent.
    QCOMPARE(fields.value("agrmntInd").toString(), sent);
    QCOMPARE(orders()->defaulPrsnlInd, enabled == 1 ? choice : QString("N"));
}

// Only the placed order closes the way to another try. Lines out of stock open their own screen
// without an alert, while any other refusal alerts over the review, which stays in place.
void tst_OrderReviewViewPM::submissionOutcomes_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("alert");
    QTest::addColumn<bool>("placeAgain");

    QTest::newRow("placed") << PLACED << "OrderConfirmationView" << false << false;
    QTest::newRow("lines out of stock")
        << QByteArray(R"({"order":{"success":false,"errors":[{"errCd":"10133","errMsg":"Out"}]}})")
        << "OrderSubmissionErrorView" << false << true;
    QTest::newRow("refused")
        << QByteArray(R"({"order":{"success":false,"errors":[{"errCd":"10130","errMsg":"No"}]}})")
        << "ReviewOrderView" << true << true;
}

void tst_OrderReviewViewPM::submissionOutcomes()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, screen);
    QFETCH(bool, alert);
    QFETCH(bool, placeAgain);
    c().pricing->setDirty(false);
    c().f->gateway.serve("/submitRepOrder", Response::json(answer));
    open();
    m_pm->setTermsAccepted(true);

    m_pm->placeOrder();
    // Checked before the event loop runs again: the button must be off from the tap onwards, not
    // only once the answer is in.
    QVERIFY(!m_pm->placeEnabled());
    QVERIFY(QTest::qWaitFor([] { return !BaseService::isServiceConnecting(); }, 5000));

    QCOMPARE(c().navigator->activeViewClass(), screen);
    QCOMPARE(AlertManager::isOpen(), alert);
    QCOMPARE(m_pm->placeEnabled(), placeAgain);
    QVERIFY(!LoadingManager::isOpen());
    // The confirmation is handed the order itself, while the error screen gets a map with the code
    // that led there.
    if (screen == "OrderConfirmationView")
        QCOMPARE(c().navigator->activeViewData().value<RepPendingOrderVO>().ordId, 11.0);
    if (screen == "OrderSubmissionErrorView")
        QCOMPARE(c().navigator->activeViewData().toMap().value("code").toString(),
                 QString("10133"));
}

// An expired sign-in ("600") holds the order until a new token comes: then it goes once more,
// with that token and otherwise as first sent, and only once, to the confirmation.
void tst_OrderReviewViewPM::expiredTokenPlacesOnceRenewed()
{
    // Counts the submissions as they arrive. The first is answered with "600" and every later one
    // as placed, so a repeat sent too early would show as a confirmation before the token is
    // supplied.
    int answered = 0;
    c().f->gateway.handle("/submitRepOrder", [&answered](const FakeGateway::Request&) {
        return Response::json(
            ++answered == 1 ? QByteArray(R"({"order":{"success":false,"code":"600"}})") : PLACED);
    });
    c().pricing->setDirty(false);
    open();
    m_pm->setTermsAccepted(true);

    m_pm->placeOrder();
    QTRY_COMPARE(answered, 1);
    // A held order does not count as a call under way, so this wait ends although the submission
    // is not finished. The button must stay off all the same.
    QVERIFY(QTest::qWaitFor([] { return !BaseService::isServiceConnecting(); }, 5000));
    QCOMPARE(c().navigator->activeViewClass(), QString("ReviewOrderView"));
    QVERIFY(!AlertManager::isOpen());
    QVERIFY(!m_pm->placeEnabled());
    // A tap while the order is held must neither send it again nor ask for a second sign-in.
    m_pm->placeOrder();
    QCOMPARE(c().f->renewer->signIns(), 1);
    // Kept now, because lastSubmission() returns the repeat once that has been sent.
    const QJsonObject first = lastSubmission();

    c().f->renewer->supply("T5");
    QTRY_COMPARE(c().navigator->activeViewClass(), QString("OrderConfirmationView"));
    QCOMPARE(r->requestsTo("submitRepOrder"), 2);
    const QJsonObject again = lastSubmission();
    QVERIFY(QJsonDocument(again).toJson().contains("\"T5\""));
    // Putting the old token "T0" back in place of "T5" must give exactly the first body, which
    // proves that nothing but the token changed between the two.
    QCOMPARE(QJsonDocument(again).toJson().replace("\"T5\"", "\"T0\""),
             QJsonDocument(first).toJson());
    QCOMPARE(c().navigator->activeViewData().value<RepPendingOrderVO>().ordId, 11.0);
    QVERIFY(!AlertManager::isOpen());
}

// The brochure pack row the review lists, by the market's minimum, its warning, the packs the
// order holds and whether the representative has been through the step.
void tst_OrderReviewViewPM::brochurePackRows_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("warning");
    QTest::addColumn<double>("added");
    QTest::addColumn<bool>("visited");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<int>("warned");
    QTest::addColumn<QString>("indicator");
    const QString ticked = CheckoutStepRows::TICKED;
    const QString open = CheckoutStepRows::NOT_TICKED;
    // One pack of three leaves 3 - 1 = 2 to add. The warning setting is on, but with a minimum to
    // reach the row does not carry the warning.
    QTest::newRow("below the minimum")
        << 1 << 3 << 1 << 1.0 << false
        << "[1/3 brochure packs added to your order. You must add 2 more.]" << 0 << open;
    // Having been through the step is enough for the tick, even with packs still missing.
    QTest::newRow("below the minimum, step visited")
        << 1 << 3 << 0 << 1.0 << true
        << "[1/3 brochure packs added to your order. You must add 2 more.]" << 0 << ticked;
    // Reaching the minimum ticks the row without a visit, and the text then counts 2 - 2 = 0 more
    // to add.
    QTest::newRow("minimum reached")
        << 1 << 2 << 1 << 2.0 << false
        << "[2/2 brochure packs added to your order. You must add 0 more.]" << 0 << ticked;
    // Without a minimum there is nothing to fall short of, so the row is ticked; the warning shows
    // because it is enabled and no pack was added.
    QTest::newRow("no minimum, none added, warned")
        << 1 << 0 << 1 << 0.0 << false << "[You have not added any Brochure Packs]" << 1 << ticked;
    QTest::newRow("packs step off: no row") << 0 << 3 << 1 << 1.0 << false << "" << 0 << "";
}

void tst_OrderReviewViewPM::brochurePackRows()
{
    QFETCH(int, step);
    QFETCH(int, minimum);
    QFETCH(int, warning);
    QFETCH(double, added);
    QFETCH(bool, visited);
    QFETCH(QString, subtitle);
    QFETCH(int, warned);
    QFETCH(QString, indicator);
    c().setBlockField(&FullRepOrderingVO::ordFlowOffersShowBrochurePacks, step);
    c().setBlockField(&FullRepOrderingVO::minPacksRequired, minimum);
    c().f->config->setSetting(&AppConfigVO::enableBrocPackWarning, warning);
    // Changes a copy and hands it back through the setter, leaving the other fields as init() set
    // them.
    RepPendingOrderDetailVO detail = *orders()->repPODetailVO();
    detail.brchPckCount = added;
    orders()->setRepPODetailVO(detail);
    m_order->isBrchPckCheck = visited;
    c().pricing->setDirty(false);

    open();
    QVERIFY(m_pm->displayed());
    QList<CheckoutStepRowVO> packs;
    for (const CheckoutStepRowVO& row : m_pm->rows())
        if (row.view == CheckoutStepRows::BROCHURE_PACK_VIEW)
            packs << row;
    // The step setting is 0 or 1 and so doubles as the number of pack rows expected.
    QCOMPARE(packs.size(), step);
    if (step == 0)
        return;
    // The pack row has to come first among the rows, not merely be somewhere in them.
    QCOMPARE(m_pm->rows().first().view, CheckoutStepRows::BROCHURE_PACK_VIEW);
    QCOMPARE(packs.first().title, QString("[Order Brochure Packs]"));
    QCOMPARE(packs.first().subtitle, subtitle);
    QCOMPARE(packs.first().showBrochPackWarning, warned);
    QCOMPARE(packs.first().indicatorStyle, indicator);
}

// A lines value of -1 stands for the answer that nothing is out of stock. Otherwise kept says how
// many of the lines are already decided: 2 of 2 lets the order go on, 1 of 2 opens the list. The
// pricing button runs the same check but leads to the pricing details and never submits.
void tst_OrderReviewViewPM::outOfStockDecision_data()
{
    QTest::addColumn<bool>("fromPricingButton");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("openFrom");
    QTest::addColumn<int>("submissions");

    QTest::newRow("none out of stock: placed") << false << -1 << 0 << "OrderConfirmationView"
                                               << "" << 1;
    QTest::newRow("every line kept: placed") << false << 2 << 2 << "OrderConfirmationView"
                                             << "ReviewOrder" << 1;
    QTest::newRow("lines to decide: the list") << false << 2 << 1 << "OutOfStockItemsListView"
                                               << "ReviewOrder" << 0;
    QTest::newRow("pricing button, none: the pricing details")
        << true << -1 << 0 << "PricingDetailsView"
        << "" << 0;
    QTest::newRow("pricing button, every line kept") << true << 1 << 1 << "PricingDetailsView"
                                                     << "PricingDetails" << 0;
    QTest::newRow("pricing button, lines to decide") << true << 1 << 0 << "OutOfStockItemsListView"
                                                     << "PricingDetails" << 0;
}

// The review with the terms accepted, its stock check started by Place Order or by the pricing
// details button.
void tst_OrderReviewViewPM::startStockCheck(bool fromPricingButton)
{
    // Switches the stock check on. In the tests that leave this setting alone, placing the order
    // submits without waiting for any stock answer.
    c().setBlockField(&FullRepOrderingVO::showReplacementProducts, 1);
    c().pricing->setDirty(false);
    open();
    m_pm->setTermsAccepted(true);
    if (fromPricingButton)
        m_pm->viewPricingDetails();
    else
        m_pm->placeOrder();
}

void tst_OrderReviewViewPM::outOfStockDecision()
{
    QFETCH(bool, fromPricingButton);
    QFETCH(int, lines);
    QFETCH(int, kept);
    QFETCH(QString, screen);
    QFETCH(QString, openFrom);
    QFETCH(int, submissions);
    startStockCheck(fromPricingButton);
    // The check must have been asked exactly once, for order 11, before any answer is played.
    QCOMPARE(r->availability->checked, QList<double>{11});
    QVERIFY(!m_pm->placeEnabled());
    if (lines < 0) {
        c().f->bus.raise(ItemAvailabilityDetailsEvent::OUT_OF_STOCK_ITEM_NOT_FOUND);
    } else {
        // The lines have to be in the model before the event is raised, since the event only
        // announces them.
        r->availability->answer(lines, kept);
        c().f->bus.raise(ItemAvailabilityDetailsEvent::OUT_OF_STOCK_ITEMS_LOADED);
    }
    // Only the two placed rows have a submission to wait for; in the others this returns at once.
    QVERIFY(QTest::qWaitFor([] { return !BaseService::isServiceConnecting(); }, 5000));

    QCOMPARE(c().navigator->activeViewClass(), screen);
    QCOMPARE(r->availability->from, openFrom);
    QCOMPARE(r->requestsTo("submitRepOrder"), submissions);
}

// An error from the stock service is not a "none out of stock": nothing is submitted, the user is
// told, and Place Order works again.
void tst_OrderReviewViewPM::stockCheckRefusedAllowsPlacingAgain()
{
    startStockCheck(false);
    QVERIFY(!m_pm->placeEnabled());

    c().f->bus.raise(ItemAvailabilityDetailsEvent::OUT_OF_STOCK_ITEM_ERROR,
                     QVariantMap{{"errorCode", "77"}, {"errorMsg", "No stock service"}});

    QVERIFY(AlertManager::isOpen());
    QVERIFY(!AlertManager::isBackActive());
    QVERIFY(m_pm->placeEnabled());
    QCOMPARE(r->requestsTo("submitRepOrder"), 0);
}

void tst_OrderReviewViewPM::stockCheckWithoutAnswerAllowsTryingAgain_data()
{
    QTest::addColumn<bool>("fromPricingButton");
    QTest::addColumn<QString>("failure");

    QTest::newRow("place order, transport failure") << false << "transport";
    QTest::newRow("place order, unreadable answer") << false << "unreadable";
    QTest::newRow("place order, sign-in not renewed") << false << "renewal";
    QTest::newRow("pricing button, transport failure") << true << "transport";
    QTest::newRow("pricing button, unreadable answer") << true << "unreadable";
}

// The application's handling alerts such a failure; the review must not wait on the check.
void tst_OrderReviewViewPM::stockCheckWithoutAnswerAllowsTryingAgain()
{
    QFETCH(bool, fromPricingButton);
    QFETCH(QString, failure);
    startStockCheck(fromPricingButton);
    QVERIFY(!m_pm->placeEnabled());

    // Three ways for the check to end without a stock answer, each known to the review only by an
    // event that does not name the check.
    if (failure == u"transport")
        c().f->bus.raise(AppErrorEvent::NETWORK_FAILURE);
    else if (failure == u"renewal")
        c().f->bus.raise(AppDataEvent::LOGIN_FAILURE);
    else
        c().f->bus.raise(AppErrorEvent::ON_RESULT_ERROR,
                         QVariantMap{{"errCode", ""}, {"desc", "unreadable"}});
    // Clears an alert the failure may have opened, so that it does not stand over the second
    // attempt.
    AlertManager::closeAlert();

    QVERIFY(m_pm->placeEnabled());
    // The second try uses the pricing button in every row, also where the first came from Place
    // Order. Landing on the pricing details with no submission shows that the earlier wish to
    // place was dropped with the failed check.
    m_pm->viewPricingDetails();
    // The extra parentheses keep the comma inside the braces from being read as a further macro
    // argument.
    QCOMPARE(r->availability->checked, (QList<double>{11, 11}));
    // The second check answers: nothing is left over from the first.
    c().f->bus.raise(ItemAvailabilityDetailsEvent::OUT_OF_STOCK_ITEM_NOT_FOUND);
    QCOMPARE(c().navigator->activeViewClass(), QString("PricingDetailsView"));
    QCOMPARE(r->requestsTo("submitRepOrder"), 0);
}

// Equal start and end give a single number, with "day" for 1 and "days" for 3; different ones give
// a range. An end of 0 means no delay is known, so the line stays empty.
void tst_OrderReviewViewPM::spainDeliveryLine_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("line");
    QTest::newRow("3 to 3") << 3 << 3 << "[The delivery will be in 3 working days.]";
    QTest::newRow("1 to 1") << 1 << 1 << "[The delivery will be in 1 working day.]";
    QTest::newRow("2 to 4") << 2 << 4 << "[The delivery will be in 2 to 4 workingdays.]";
    QTest::newRow("end 0: no line") << 2 << 0 << "";
}

// The line comes from what the shipping model holds when the review draws.
void tst_OrderReviewViewPM::spainDeliveryLine()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, line);
    c().f->config->userVO().marketCode = "ES";
    c().setBlockField(&FullRepOrderingVO::enableOrderListOnShipping, 1);
    c().pricing->setDirty(false);
    ShippingDetailsVO details;
    details.dlvryDlayStrtCnt = start;
    details.dlvryDlayEndCnt = end;
    // Set before open(), because no event follows in this test that would make the review draw the
    // line again.
    r->shipping->details = details;

    open();

    // This market only loads the shipping details. It makes no payment merge, so no overlay may be
    // left waiting.
    QCOMPARE(r->shipping->calls, QStringList{"loadShippingDetailsData"});
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(m_pm->review().value("marketLine").toString(), line);
    QVERIFY(!m_pm->review().value("rangeShown").toBool());
}

// The fee reads £0.00 at first in both rows. Only a good answer replaces it, with the fee and date
// from the shipping model; a refusal leaves the zero and an empty date.
void tst_OrderReviewViewPM::polandPaymentAnswer_data()
{
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("fee");
    QTest::addColumn<QString>("date");
    QTest::newRow("answered after the draw") << false << "£4.20"
                                             << "21.03.2026";
    QTest::newRow("refused: the overlay goes, the fee reads 0") << true << "£0.00"
                                                                << "";
}

void tst_OrderReviewViewPM::polandPaymentAnswer()
{
    QFETCH(bool, refused);
    QFETCH(QString, fee);
    QFETCH(QString, date);
    c().f->config->userVO().marketCode = "PL";
    c().setBlockField(&FullRepOrderingVO::enableOrderListOnShipping, 1);
    // Loads prices for real rather than just marking them fresh, so the model holds a charge of
    // 1.5 by the time the review opens.
    c().pricing->loadPricingDetails(*m_order);
    QVERIFY(c().f->settle(c().f->gateway.requestCount()));
    QVERIFY(!c().pricing->isDirty());

    open();
    QCOMPARE(r->shipping->calls, QStringList{"mergeRepForPayment"});
    // The overlay belongs to the payment merge and has to last until one of the two events below
    // ends it.
    QVERIFY(LoadingManager::isOpen());
    // The charge of 1.5 from pricing must not appear as the fee, which waits for the shipping
    // model.
    QCOMPARE(m_pm->review().value("fee").toString(), QString("£0.00"));
    QCOMPARE(m_pm->review().value("deliveryHeading").toString(), QString("[Delivery Date]"));

    if (refused) {
        c().f->bus.raise(ShippingAddressEvent::SHIPPING_DATA_UPDATE_ERROR,
                         QVariantMap{{"code", "55"}, {"message", "No payment options"}});
    } else {
        ShippingDetailsVO details;
        details.chargeAmount = Money::fromDecimalText(u"4.20");
        details.dlvryDt = "21.03.2026";
        // Put in place before the event, whose handling reads the fee and the date from the model.
        r->shipping->details = details;
        c().f->bus.raise(ShippingAddressEvent::SHIPPING_DATA_UPDATE_FORPYMT);
    }

    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(AlertManager::isOpen(), refused);
    QCOMPARE(m_pm->review().value("fee").toString(), fee);
    QCOMPARE(m_pm->review().value("marketLine").toString(), date);
}

// The pick-up form ends each of the five fields with a break, the last one included, whereas the
// plain form only puts breaks between them. The expected texts differ in that final break alone.
void tst_OrderReviewViewPM::shipTo_data()
{
    QTest::addColumn<bool>("hasAddress");
    QTest::addColumn<int>("pickUpOrder");
    QTest::addColumn<QString>("address");
    QTest::newRow("no address record: the name only") << false << 0 << "";
    QTest::newRow("pick-up order, each field then a break")
        << true << 1 << "c/o Desk\n1 High St\nLeeds\nLS1 1AA\n9-5\n";
    QTest::newRow("plain address lines") << true << 0 << "c/o Desk\n1 High St\nLeeds\nLS1 1AA\n9-5";
}

void tst_OrderReviewViewPM::shipTo()
{
    QFETCH(bool, hasAddress);
    QFETCH(int, pickUpOrder);
    QFETCH(QString, address);
    c().setBlockField(&FullRepOrderingVO::enableViewSortPUPAddr, pickUpOrder);
    c().pricing->setDirty(false);
    if (hasAddress) {
        ShippingAddressVO shipping;
        shipping.selectedAddr.addrCareOfNm = "c/o Desk";
        shipping.selectedAddr.addrLine1Txt = "1 High St";
        shipping.selectedAddr.addrCityNm = "Leeds";
        shipping.selectedAddr.addrZipCd = "LS1 1AA";
        shipping.selectedAddr.opengHrsTxt = "9-5";
        // Written into the shared order object that init() gave to the model, so it has to be
        // there before open() draws the review.
        m_order->shippingAddressVO = QVariant::fromValue(shipping);
    }

    open();

    QCOMPARE(m_pm->review().value("shipToHeading").toString(),
             QString("[Items will be shipped to]"));
    QCOMPARE(m_pm->review().value("shipToName").toString(), QString("Rita Rep"));
    QCOMPARE(m_pm->review().value("shipToAddress").toString(), address);
}

// Totals redraw the review only if they carry the id of the order on show, 11 here, and no sync is
// running.
void tst_OrderReviewViewPM::totalsOfAnotherOrderOrDuringASyncAreLeft_data()
{
    QTest::addColumn<bool>("syncing");
    QTest::addColumn<double>("orderId");
    QTest::addColumn<bool>("redrawn");
    QTest::newRow("own order") << false << 11.0 << true;
    QTest::newRow("another order") << false << 12.0 << false;
    QTest::newRow("during a sync") << true << 11.0 << false;
}

void tst_OrderReviewViewPM::totalsOfAnotherOrderOrDuringASyncAreLeft()
{
    QFETCH(bool, syncing);
    QFETCH(double, orderId);
    QFETCH(bool, redrawn);
    c().pricing->setDirty(false);
    open();
    // Set after open(), so that the sync affects only the handling of the totals and not the
    // activation.
    c().f->sources->syncing = syncing;
    // Opening the review may have recorded the same events, which would make the checks below pass
    // or fail for the wrong reason.
    c().f->recorder.clear();

    c().f->bus.raise(RepPendingOrderModelEvent::REP_ORDER_TOTAL_LOADED,
                     QVariantMap{{"order", QVariantMap{{"orderId", orderId}, {"totalAmt", 9}}}});

    // The two events go together: either the details are announced and the review is shown again,
    // or neither happens.
    QCOMPARE(c().f->recorder.contains(RepPendingOrderModelEvent::REP_PENDING_ORDER_DETAILS_READY),
             redrawn);
    QCOMPARE(c().f->recorder.contains(ViewEvent::SHOW_ORDER_REVIEW), redrawn);
}

void tst_OrderReviewViewPM::back_data()
{
    QTest::addColumn<QString>("openFrom");
    QTest::addColumn<QStringList>("below");
    QTest::addColumn<QString>("landing");
    QTest::newRow("first review") << "" << QStringList{} << "ShippingView";
    // The stack is then shipping, first review, out-of-stock list, options and second review.
    // Going back must skip the three between and not stop at the options or at the first review.
    QTest::newRow("second review, from the substitute options")
        << "ProductOptionView" << QStringList{"OutOfStockItemsListView", "ProductOptionsView"}
        << "ShippingView";
}

void tst_OrderReviewViewPM::back()
{
    QFETCH(QString, openFrom);
    QFETCH(QStringList, below);
    QFETCH(QString, landing);
    c().pricing->setDirty(false);
    for (const QString& screen : below)
        c().navigator->pushView(screen);
    // init() has already pushed the first review, so another is pushed only if there are screens
    // between the two.
    if (!below.isEmpty())
        c().navigator->pushView("ReviewOrderView", QVariantMap{{"openFrom", openFrom}});
    // The same origin is given to the model directly, as it is not the navigator that creates it
    // in this test.
    open(QVariantMap{{"openFrom", openFrom}});

    m_pm->back();

    QCOMPARE(c().navigator->activeViewClass(), landing);
}

QTEST_MAIN(tst_OrderReviewViewPM)
#include "tst_OrderReviewViewPM.moc"
