/*
 * Drives the order summary's presentation model against a fake gateway and checks what it
 * displays, which requests go out and which views open. init() builds a fresh fixture with order
 * 11 selected and its detail stored; a test then changes market fields or the pricing's dirty
 * flag, serves an answer and activates a new model, mostly through activate(), which also waits
 * for the expected number of requests. Loader, alert, step count and currency format are static
 * and outlive a fixture, so init() and cleanup() put them into a known state around a test.
 */
#include "CheckoutFixture.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "core/utils/Utils.h"
#include "order/checkout/model/presentation/OrderSummaryViewPM.h"
#include "order/model/events/PricingDetailsEvent.h"
#include "order/model/events/RepPendingOrderModelEvent.h"
#include "shell/events/ViewEvent.h"

// Makes Response usable as a QTest column and with QFETCH, as gatewayOutcomes() needs. The macro
// has to stand outside any namespace, so it cannot move into the unnamed one below.
Q_DECLARE_METATYPE(FakeGateway::Response)

// The order summary's model against the real pending order and pricing models: the
// activation paths, the answers of pricing and detail with their failures, the totals results
// during and outside a sync, what the display holds, and the navigation to the steps.
namespace {
using Response = FakeGateway::Response;

const QJsonObject PRICED{{"orderId", 11},
                         {"brchrPrc", 42.5},
                         {"repPrc", "31.88"},
                         {"totalErngs", 10.62},
                         {"totalLineItems", 4},
                         {"totalQty", 9},
                         {"charges", QJsonObject{{"chargeAmount", 1.5}}},
                         {"discount", QJsonObject{{"lvlCur", 250},
                                                  {"lvl1Min", 300},
                                                  {"lvl2Min", 500},
                                                  {"lvlCurPerc", 10},
                                                  {"lvl1Perc", 20},
                                                  {"lvl2Perc", 25},
                                                  {"lvl1ToAchieve", 50}}}};

// Builds a successful detail answer for order 11 with two lines of different product type: BRCH
// with quantity 2 and DEMO with quantity 3. The quantities differ so that a brochure pack count of
// 2 shows that just the BRCH line was counted; both lines together would give 5.
QByteArray detailAnswer()
{
    const QJsonArray lines{QJsonObject{{"ordDetlId", "D1"},
                                       {"lineNr", "1"},
                                       {"qty", 2},
                                       {"prodTyp", "BRCH"},
                                       {"itemCampaignNr", "3"},
                                       {"itemCampaignYear", "2026"}},
                           QJsonObject{{"ordDetlId", "D2"},
                                       {"lineNr", "2"},
                                       {"qty", 3},
                                       {"prodTyp", "DEMO"},
                                       {"itemCampaignNr", "3"},
                                       {"itemCampaignYear", "2026"}}};
    const QJsonObject order{{"ordId", 11},
                            {"cmpgnNr", "3"},
                            {"cmpgnYrNr", "2026"},
                            {"orderTyp", "REG"},
                            {"items", lines}};
    return QJsonDocument(QJsonObject{{"pendingOrdDetlResp",
                                      QJsonObject{{"success", true},
                                                  {"repPendingOrdDetl", QJsonArray{order}}}}})
        .toJson();
}
} // namespace

// Qt Test calls init() before and cleanup() after each data row, so no row sees the fixture, order
// or model of another.
class tst_OrderSummaryViewPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void activation_data();
    void activation();
    void multipleSelectionReloadsTheDetailFirst_data();
    void multipleSelectionReloadsTheDetailFirst();
    void pricingFailures_data();
    void pricingFailures();
    void gatewayOutcomes_data();
    void gatewayOutcomes();
    void expiredTokenPricesOnceRenewed();
    void alreadyProcessedAlertLeadsToTheSavedOrders();
    void unreadableAnswerAlertReadsBothForms_data();
    void unreadableAnswerAlertReadsBothForms();
    void totalsDuringASyncLeaveTheOrder_data();
    void totalsDuringASyncLeaveTheOrder();
    void serviceFee_data();
    void serviceFee();
    void meterByModel_data();
    void meterByModel();
    void offersAskedOnceUntilReset();
    void navigation_data();
    void navigation();
    void backReturnsToTheSavedOrders();

private:
    OrderSummaryViewPM* makePm();
    bool activate(int requests);

    // The model is created from this fixture's context and with its owner, so cleanup() ends the
    // model before it resets this pointer.
    std::unique_ptr<CheckoutFixture> c;
    std::shared_ptr<RepPendingOrderVO> m_order;
    // Null when there is no model. makePm() and cleanup() end a model with destroy() and not with
    // delete.
    OrderSummaryViewPM* m_pm = nullptr;
};

void tst_OrderSummaryViewPM::init()
{
    LoadingManager::hideBusyLoader();
    AlertManager::closeAlert();
    c = std::make_unique<CheckoutFixture>();
    QVERIFY(c->start());
    AppConstants::supportFullRepOrd = true;
    // A printf-style format with two decimals: 42.5 is shown as "£42.50" and the charge of 1.5 as
    // "£1.50".
    Utils::currencyFormat = QStringLiteral("£%.2f");
    // These four fields are on for all tests, so when a test finds the price rows hidden, the
    // cause is the pricing and not the market's display fields.
    c->setBlockField(&FullRepOrderingVO::odShowBrochureTotalPrice, 1);
    c->setBlockField(&FullRepOrderingVO::odShowRepTotalPrice, 1);
    c->setBlockField(&FullRepOrderingVO::odShowServiceCharge, 1);
    c->setBlockField(&FullRepOrderingVO::odShowRepTotalCommission, 1);
    m_order = std::make_shared<RepPendingOrderVO>();
    m_order->ordId = 11;
    m_order->cmpgnNr = 3;
    m_order->cmpgnYrNr = "2026";
    m_order->orderTyp = "REG";
    RepPendingOrderDetailVO detail;
    detail.ordId = 11;
    detail.cmpgnNr = "3";
    detail.cmpgnYrNr = "2026";
    // The summary falls back to these 2 products and 5 units when there is no pricing;
    // activation() and pricingFailures() look for them.
    detail.totalProducts = 2;
    detail.totalUnits = 5;
    detail.totalPrice = Money::fromDecimalText(u"42.50");
    detail.endDate = QDateTime(QDate(2026, 3, 20), QTime(18, 30));
    // The detail is handed over twice, inside the order as a QVariant and to the orders model
    // further down. Both start with the same values; a test that needs another detail for the
    // summary replaces the second one.
    m_order->repPendingOrderDetailVO = QVariant::fromValue(detail);
    c->orders->setSelectedRepPendingOrderVO(m_order);
    c->orders->setRepPODetailVO(detail);
}

void tst_OrderSummaryViewPM::cleanup()
{
    // The model goes first, while the fixture it was created from still exists.
    if (m_pm)
        m_pm->destroy();
    m_pm = nullptr;
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
    AppConstants::supportFullRepOrd = false;
    // Activation rewrites the step count, to 4 in activation() and to 2 in navigation(), so it is
    // put back here for the next test.
    AppConstants::TOTAL_STEPS = 5;
    Utils::currencyFormat.clear();
    // Takes back the 200 ms that gatewayOutcomes() sets; left in place, the override would shorten
    // the timeout of the tests that follow.
    Settings::setOverride("httpIdleTimeoutMs", QVariant());
    m_order.reset();
    c.reset();
}

// Ends the previous model before it creates the next, so a test that activates repeatedly has one
// model at a time and an event on the bus is not handled by a leftover one as well.
OrderSummaryViewPM* tst_OrderSummaryViewPM::makePm()
{
    if (m_pm)
        m_pm->destroy();
    m_pm = c->f->context.create<OrderSummaryViewPM>(&c->owner);
    return m_pm;
}

// Activates a new model and waits until the gateway has received the given number of further
// requests. settle() takes the total since the fixture started, hence the sum: with one request
// already made, activate(1) waits for 2. For 0 there is nothing to wait for, so it returns at once
// and reports whether no service call is under way; callers that need proof compare the request
// count as well.
bool tst_OrderSummaryViewPM::activate(int requests)
{
    const int before = c->f->gateway.requestCount();
    makePm()->activate();
    if (requests == 0)
        return !BaseService::isServiceConnecting();
    return c->f->settle(before + requests);
}

void tst_OrderSummaryViewPM::activation_data()
{
    QTest::addColumn<int>("disableTevar");
    QTest::addColumn<bool>("stale");
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("priceError");
    QTest::addColumn<QString>("products");
    QTest::addColumn<QString>("price");
    QTest::addColumn<bool>("pricesShown");
    QTest::addColumn<bool>("meter");

    // With pricing off isPricError() is true although nothing failed. Prices and meter are hidden,
    // but activation() expects an empty error message, unlike pricingFailures().
    QTest::newRow("pricing off: no request, counts of the detail") << 1 << true << 0 << true << "2"
                                                                   << "" << false << false;
    QTest::newRow("stale pricing: priced first") << 0 << true << 1 << false << "4"
                                                 << "£42.50" << true << true;
    // The 0 counts from after the loading done in activation(), so the 4 products come from an
    // answer the pricing model already holds.
    QTest::newRow("fresh pricing: shown at once") << 0 << false << 0 << false << "4"
                                                  << "£42.50" << true << true;
}

void tst_OrderSummaryViewPM::activation()
{
    QFETCH(int, disableTevar);
    QFETCH(bool, stale);
    QFETCH(int, requests);
    QFETCH(bool, priceError);
    QFETCH(QString, products);
    QFETCH(QString, price);
    QFETCH(bool, pricesShown);
    QFETCH(bool, meter);
    c->setBlockField(&FullRepOrderingVO::disableTevar, disableTevar);
    c->setBlockField(&FullRepOrderingVO::enableDiscountMeter, 1);
    c->setBlockField(&FullRepOrderingVO::discountMeterModel, 1);
    c->setBlockField(&FullRepOrderingVO::showDemoItemsInOrdflow, 1);
    c->f->gateway.serve("/calcOrder", Response::json(CheckoutFixture::priced(PRICED)));
    // The pricing of a new fixture is dirty, which serves as the stale case. For the fresh case it
    // is loaded here directly through the pricing model, which clears the flag.
    if (!stale) {
        c->pricing->loadPricingDetails(*m_order);
        QVERIFY(c->f->settle(1));
        c->f->recorder.clear();
    }
    QCOMPARE(c->pricing->isDirty(), stale);
    // Read after the optional loading above, so that its request is not counted against the
    // activation.
    const int before = c->f->gateway.requestCount();

    QVERIFY(activate(requests));

    QCOMPARE(c->f->gateway.requestCount(), before + requests);
    QVERIFY(!LoadingManager::isOpen());
    // The fields set above lead to four steps, in line with the four rows checked below;
    // navigation() runs with other fields and gets 2.
    QCOMPARE(AppConstants::TOTAL_STEPS, 4.0);
    QVERIFY(m_pm->displayed());
    QCOMPARE(m_pm->isPricError(), priceError);
    const QVariantMap shown = m_pm->summary();
    // The 18:30 on 20 March 2026 from init(), month first and on a 12-hour clock. Brackets mark a
    // text's untranslated default.
    QCOMPARE(shown.value("deadline").toString(), QString("[Ends]: 03/20/26, 6:30 PM"));
    QCOMPARE(shown.value("orderId").toString(), QString("[Order ID]#11"));
    QCOMPARE(shown.value("campaign").toString(), QString("[C]3 - 2026"));
    QCOMPARE(shown.value("products").toString(), products);
    QCOMPARE(shown.value("price").toString(), price);
    for (const char* row : {"priceShown", "repPriceShown", "feeShown", "commissionShown"})
        QCOMPARE(shown.value(row).toBool(), pricesShown);
    QCOMPARE(shown.value("priceErrorMessage").toString(), QString());
    QCOMPARE(m_pm->meter().isEmpty(), !meter);
    QCOMPARE(m_pm->rows().size(), 4);
    QCOMPARE(shown.value("instruction").toString(),
             QString("[Complete the following sections to finish checkout and place your order "
                     "with Bexa.]"));
}

void tst_OrderSummaryViewPM::multipleSelectionReloadsTheDetailFirst_data()
{
    QTest::addColumn<QByteArray>("detail");
    QTest::addColumn<QString>("packs");
    QTest::newRow("loaded: the add-on lines recounted")
        << detailAnswer() << "[2/0 brochure packs added to your order. You must add 0 more.]";
    // Not found goes on like a success, with the counts held.
    QTest::newRow("not found")
        << QByteArray(R"({"pendingOrdDetlResp":{"success":false,"errors":[{"errCd":"10125"}]}})")
        << "[0/0 brochure packs added to your order. You must add 0 more.]";
}

// With several orders selected, the detail has to be fetched before the pricing, so activation
// takes two requests and their order is checked by path. Both data rows must get as far as the
// second request: a detail that is not found does not stop the pricing.
void tst_OrderSummaryViewPM::multipleSelectionReloadsTheDetailFirst()
{
    QFETCH(QByteArray, detail);
    QFETCH(QString, packs);
    c->setBlockField(&FullRepOrderingVO::allowOrdersMultipleSelection, 1);
    c->orders->setMultipleOrderSelected(true);
    // A list of one order is enough here, since the market field and the flag above have switched
    // the model to multiple selection.
    c->orders->setSelectedOrders({m_order});
    RepPendingOrderDetailVO combined;
    // The combined detail gets a campaign and a year but no order number, so the summary below
    // shows an empty orderId next to "[C]3 - 2026".
    combined.cmpgnNr = "3";
    combined.cmpgnYrNr = "2026";
    c->orders->setRepPODetailVO(combined);
    // Dirty pricing is requested anew, and activate(2) counts on that second request.
    c->pricing->setDirty(true);
    c->f->gateway.serve("/getRepPendingOrdDetl", Response::json(detail));
    c->f->gateway.serve("/calcOrder", Response::json(CheckoutFixture::priced(PRICED)));

    QVERIFY(activate(2));

    const QList<FakeGateway::Request> requests = c->f->gateway.requests();
    QCOMPARE(requests.size(), 2);
    QVERIFY(requests.at(0).path.endsWith("/getRepPendingOrdDetl"));
    QVERIFY(requests.at(1).path.endsWith("/calcOrder"));
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(m_pm->displayed());
    QCOMPARE(m_pm->summary().value("orderId").toString(), QString());
    QCOMPARE(m_pm->summary().value("campaign").toString(), QString("[C]3 - 2026"));
    QCOMPARE(m_pm->rows().first().subtitle, packs);
}

// Two answers that can be read but bring no prices: one in the priced form with the status
// BILLRJCT, the other with success false and an error code. Both have to lead to the same message.
void tst_OrderSummaryViewPM::pricingFailures_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("not priced") << CheckoutFixture::priced({{"status", "BILLRJCT"}});
    QTest::newRow("another refusal")
        << QByteArray(R"({"order":{"success":false,"errors":[{"errCd":"77"}]}})");
}

// A refusal is still an answer, so the summary appears with its rows, the stored counts of 2 and 5
// and a message in place of prices. In gatewayOutcomes(), by contrast, nothing is displayed.
void tst_OrderSummaryViewPM::pricingFailures()
{
    QFETCH(QByteArray, answer);
    const QString message = "[Pricing Details are not available due to a system outage.]";
    // The meter is switched on so that its absence below is due to the failed pricing and not to
    // the market's fields.
    c->setBlockField(&FullRepOrderingVO::enableDiscountMeter, 1);
    c->setBlockField(&FullRepOrderingVO::discountMeterModel, 2);
    c->f->gateway.serve("/calcOrder", Response::json(answer));

    QVERIFY(activate(1));

    QVERIFY(m_pm->isPricError());
    QVERIFY(!LoadingManager::isOpen());
    const QVariantMap shown = m_pm->summary();
    QCOMPARE(shown.value("priceErrorMessage").toString(), message);
    QCOMPARE(shown.value("products").toString(), QString("2"));
    QCOMPARE(shown.value("units").toString(), QString("5"));
    QCOMPARE(shown.value("price").toString(), QString());
    QVERIFY(!shown.value("priceShown").toBool());
    QVERIFY(m_pm->meter().isEmpty());
    QVERIFY(!m_pm->rows().isEmpty());
}

void tst_OrderSummaryViewPM::gatewayOutcomes_data()
{
    QTest::addColumn<Response>("answer");
    QTest::addColumn<QString>("outcome");
    // The gateway leaves this request without an answer, so it ends by the idle timeout.
    Response hang;
    hang.hang = true;
    // An answer that cannot be read: the summary's alert, the overlay gone.
    QTest::newRow("bad JSON") << Response::json(R"({"order":{"success":tr)") << "on_result_error";
    QTest::newRow("a 500 page") << Response::text("<html>Server error</html>", 500, "text/html")
                                << "on_result_error";
    // No answer: the app-wide handling reports it and removes the overlay.
    QTest::newRow("a hang") << hang << "networkFailure";
}

// Either way the summary stays without totals and rows.
void tst_OrderSummaryViewPM::gatewayOutcomes()
{
    QFETCH(Response, answer);
    QFETCH(QString, outcome);
    const bool hangs = answer.hang;
    // Keeps the wait for the hanging request short, and has to be set before the activation sends
    // it.
    Settings::setOverride("httpIdleTimeoutMs", 200);
    c->f->gateway.serve("/calcOrder", answer);

    // The model is activated directly because activate() waits with settle(), while the hanging
    // request needs settleTimingOut().
    makePm()->activate();
    QVERIFY(hangs ? c->f->settleTimingOut(1) : c->f->settle(1));

    QCOMPARE(c->f->outcome(), QStringList{outcome});
    QVERIFY(!m_pm->displayed());
    QVERIFY(m_pm->rows().isEmpty());
    // Alert and overlay are opposites here. After a hang the model opens no alert and leaves the
    // overlay standing, as both belong to the app-wide handling; after an unreadable answer it
    // does both itself.
    QCOMPARE(AlertManager::isOpen(), !hangs);
    QCOMPARE(LoadingManager::isOpen(), hangs);
    QCOMPARE(c->f->gateway.requestCount(), 1);
    if (hangs)
        QCOMPARE(AppConstants::API_ERROR_CODE, QString("032"));
}

// An answer with code 600 leaves the summary undisplayed and reports no pricing error. Once the
// renewer supplies a token the request is sent again, and its answer is displayed as if it had
// been the first.
void tst_OrderSummaryViewPM::expiredTokenPricesOnceRenewed()
{
    // Counts the calls across both requests: the first gets the refusal, later ones get the
    // prices. The handler refers to this local, so it has to be declared outside the lambda.
    int answered = 0;
    c->f->gateway.handle("/calcOrder", [&answered](const FakeGateway::Request&) {
        return Response::json(++answered == 1
                                  ? QByteArray(R"({"order":{"success":false,"code":"600"}})")
                                  : CheckoutFixture::priced(PRICED));
    });
    QVERIFY(activate(1));
    QVERIFY(!m_pm->displayed());
    c->f->renewer->supply("T5");
    // 2 is the total with the refused request, so this waits for one more.
    QVERIFY(c->f->settle(2));

    QVERIFY(m_pm->displayed());
    QVERIFY(!m_pm->isPricError());
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(m_pm->summary().value("products").toString(), QString("4"));
}

// The error stands with the order inside ordIdList and not at the top of the answer. The alert
// shows the message from the answer and can be left just by its button: the close button is hidden
// and back is inactive. Pressing it marks the saved orders dirty and opens their view.
void tst_OrderSummaryViewPM::alreadyProcessedAlertLeadsToTheSavedOrders()
{
    c->f->gateway.serve(
        "/calcOrder",
        Response::json(R"({"order":{"success":false,"ordIdList":[{"ordId":11,"errors":)"
                       R"([{"errCd":"10139","errMsg":"Order already processed"}]}]}})"));
    // Cleared first, so that isDirty() at the end proves a change made during this test.
    c->orders->setDirty(false);

    QVERIFY(activate(1));

    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(AlertManager::isOpen());
    QVERIFY(!AlertManager::isBackActive());
    QVERIFY(!m_pm->displayed());
    QCOMPARE(AlertManager::alertPopup()->message().trimmed(), QString("Order already processed"));
    QVERIFY(!AlertManager::alertPopup()->showCloseButton());
    AlertManager::alertPopup()->pressButton();
    // Closing may need some turns of the event loop, and the checks below rely on the button's
    // action having run.
    QTRY_VERIFY(!AlertManager::isOpen());
    QVERIFY(c->orders->isDirty());
    // MyOrdersView stands in the stack twice because the alert opens it on top of the summary;
    // backReturnsToTheSavedOrders() shows the other way, where the summary is taken off.
    QCOMPARE(c->stack(), (QStringList{"MyOrdersView", "OrderSummaryView", "MyOrdersView"}));
    QCOMPARE(c->navigator->activeViewData().toMap().value("openFrom").toString(),
             QString("customer_pending_order_view"));
}

// The event may name its text message or desc and its code either code or errCode; both forms have
// to give the same alert.
void tst_OrderSummaryViewPM::unreadableAnswerAlertReadsBothForms_data()
{
    QTest::addColumn<QVariantMap>("data");
    QTest::newRow("code and message")
        << QVariantMap{{"functionName", "f"}, {"code", "9"}, {"message", "Unreadable"}};
    QTest::newRow("errCode and desc")
        << QVariantMap{{"functionName", "f"}, {"errCode", "9"}, {"desc", "Unreadable"}};
}

void tst_OrderSummaryViewPM::unreadableAnswerAlertReadsBothForms()
{
    QFETCH(QVariantMap, data);
    // With clean pricing the activation sends nothing, so the event raised by hand below is the
    // sole cause of the alert.
    c->pricing->setDirty(false);
    QVERIFY(activate(0));
    // Opened by hand, as no request is running; otherwise the check that the loader is gone would
    // prove nothing.
    LoadingManager::showBusyLoader();

    c->f->bus.raise(AppErrorEvent::ON_RESULT_ERROR, data);

    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->message().trimmed(), QString("Unreadable"));
    // Back stays active for this alert, unlike for the one about an already processed order.
    QVERIFY(AlertManager::isBackActive());
}

void tst_OrderSummaryViewPM::totalsDuringASyncLeaveTheOrder_data()
{
    QTest::addColumn<bool>("syncing");
    QTest::newRow("during a sync") << true;
    QTest::newRow("outside a sync") << false;
}

// Raises a totals result by hand. Outside a sync the price in the selected order's detail changes
// from 42.50 to 99 and the summary is announced again; during a sync neither may happen, so that
// totals arriving then do not alter the order on display.
void tst_OrderSummaryViewPM::totalsDuringASyncLeaveTheOrder()
{
    QFETCH(bool, syncing);
    c->pricing->setDirty(false);
    QVERIFY(activate(0));
    c->f->sources->syncing = syncing;
    // Drops the events of the activation, so that a SHOW_ORDER_SUMMARY found below stems from the
    // totals.
    c->f->recorder.clear();
    const QVariantMap total{
        {"order", QVariantMap{{"brchrPrc", 99.0}, {"repPrc", 70.0}, {"totalErngs", 29.0}}}};

    c->f->bus.raise(RepPendingOrderModelEvent::REP_ORDER_TOTAL_LOADED, total);

    // Read after the event, since value() returns a copy of what the QVariant holds: one taken
    // earlier would still have the old price.
    const RepPendingOrderDetailVO detail =
        c->orders->selectedRepPendingOrderVO()
            ->repPendingOrderDetailVO.value<RepPendingOrderDetailVO>();
    QCOMPARE(detail.totalPrice == Money::fromNumber(99), !syncing);
    QCOMPARE(c->f->recorder.contains(ViewEvent::SHOW_ORDER_SUMMARY), !syncing);
}

void tst_OrderSummaryViewPM::serviceFee_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<int>("orderListOnShipping");
    QTest::addColumn<QString>("fee");
    // The rows show that market and field act together. UK with the field on and PL with it off
    // both keep the 1.5 of the answer; just PL with the field on and no shipping details gets a
    // fee of zero, although the same charge was served.
    QTest::newRow("the pricing's charge") << "UK" << 1 << "£1.50";
    QTest::newRow("PL without shipping details") << "PL" << 1 << "£0.00";
    QTest::newRow("PL without the order list") << "PL" << 0 << "£1.50";
}

void tst_OrderSummaryViewPM::serviceFee()
{
    QFETCH(QString, market);
    QFETCH(int, orderListOnShipping);
    QFETCH(QString, fee);
    // Market and field have to be in place before the activation, which works out the fee.
    c->f->config->userVO().marketCode = market;
    c->setBlockField(&FullRepOrderingVO::enableOrderListOnShipping, orderListOnShipping);
    c->f->gateway.serve("/calcOrder", Response::json(CheckoutFixture::priced(PRICED)));

    QVERIFY(activate(1));

    QCOMPARE(m_pm->summary().value("fee").toString(), fee);
}

void tst_OrderSummaryViewPM::meterByModel_data()
{
    QTest::addColumn<int>("enabled");
    QTest::addColumn<int>("model");
    QTest::addColumn<QVariantMap>("data");

    // Model 1 passes the discount object on unchanged, so the expected data is taken from PRICED
    // itself.
    const QVariantMap discount = PRICED.value("discount").toObject().toVariantMap();
    QTest::newRow("model 1 takes the discount object") << 1 << 1 << discount;
    // lvlCur is not the 250 of the discount object here but the formatted price, 42.5 as "£42.50";
    // the other three members keep their values.
    QTest::newRow("model 2 takes four members")
        << 1 << 2
        << QVariantMap{
               {"lvl1ToAchieve", 50}, {"lvl1Perc", 20}, {"lvlCurPerc", 10}, {"lvlCur", "£42.50"}};
    // Numbers on either side of the two known models give no meter, even with the meter switched
    // on.
    QTest::newRow("model 0: none") << 1 << 0 << QVariantMap();
    QTest::newRow("model 3: none") << 1 << 3 << QVariantMap();
    QTest::newRow("meter off") << 0 << 1 << QVariantMap();
}

void tst_OrderSummaryViewPM::meterByModel()
{
    QFETCH(int, enabled);
    QFETCH(int, model);
    QFETCH(QVariantMap, data);
    c->setBlockField(&FullRepOrderingVO::enableDiscountMeter, enabled);
    c->setBlockField(&FullRepOrderingVO::discountMeterModel, model);
    c->f->gateway.serve("/calcOrder", Response::json(CheckoutFixture::priced(PRICED)));

    QVERIFY(activate(1));
    // Read before the extra display() below, so that the serial may differ by exactly 1.
    const int firstMeter = m_pm->meterSerial();
    m_pm->display();

    const QVariantMap meter = m_pm->meter();
    // Both sides are compared as JSON because a QVariant may hold the same number as an integer or
    // as a double, while JSON treats 50 and 50.0 as equal. A missing meter turns into an empty
    // object and so matches the rows without data.
    QCOMPARE(QJsonObject::fromVariantMap(meter.value("data").toMap()),
             QJsonObject::fromVariantMap(data));
    // Without a meter there is no model number or message to compare.
    if (data.isEmpty())
        return;
    QCOMPARE(meter.value("model").toInt(), model);
    // Every display builds a new meter in place of the old one.
    QCOMPARE(m_pm->meterSerial(), firstMeter + 1);
    // The message is passed on with its placeholders unfilled; the figures are in the meter's
    // data.
    QCOMPARE(meter.value("nextSalesTargetMessage").toString(),
             QString("[Sell just {nxtAwardLvl} more to get {nxtAwardPct}% off]"));
    QCOMPARE(meter.value("marketConfigMessage").toString(),
             QString("[Market configured text description for Discount Meter will appear here.]"));
}

// Offers are requested through /calcOrder too, told apart by the requestType in the order. The
// pricing model remembers that they were loaded, not the presentation model, so a second
// activation with a new model sends nothing until the flag is taken back.
void tst_OrderSummaryViewPM::offersAskedOnceUntilReset()
{
    c->setBlockField(&FullRepOrderingVO::enableOrvantaMarket, 1);
    // Rules out a request for the pricing itself, so the one counted below is the request for
    // offers.
    c->pricing->setDirty(false);
    c->f->gateway.serve("/calcOrder", Response::json(CheckoutFixture::priced(PRICED)));

    QVERIFY(activate(1));
    QCOMPARE(
        c->f->gateway.lastRequest().json().object().value("order").toObject().value("requestType"),
        QJsonValue("offer"));
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(c->pricing->isPartQflOffersLoaded());

    QVERIFY(activate(0));
    // activate(0) does not look at the gateway, so the unchanged count is what proves that nothing
    // was sent.
    QCOMPARE(c->f->gateway.requestCount(), 1);

    c->pricing->setPartQflOffersLoaded(false);
    QVERIFY(activate(1));
    QCOMPARE(c->f->gateway.requestCount(), 2);
}

void tst_OrderSummaryViewPM::navigation_data()
{
    QTest::addColumn<bool>("continueTapped");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QVariantMap>("data");
    // Continue starts at row 0 and stays in the flow, so the steps are shown; the row tap below
    // has both flags the other way round.
    QTest::newRow("continue: the first step in the flow")
        << true << 0 << "OffersView"
        << QVariantMap{{"showSteps", true}, {"orderType", "REG"}, {"fromOutsideFlow", false}};
    QTest::newRow("a row tap: that step outside the flow")
        << false << 1 << "RepOnlyMaterialsView"
        << QVariantMap{{"showSteps", false}, {"orderType", "REG"}, {"fromOutsideFlow", true}};
}

// Selecting a step and opening it are tied to the layout of the step list: the test selects,
// reports a layout pass and then finds the step's view on the stack. A first pass without a
// selection just brings up the continue button.
void tst_OrderSummaryViewPM::navigation()
{
    QFETCH(bool, continueTapped);
    QFETCH(int, row);
    QFETCH(QString, screen);
    QFETCH(QVariantMap, data);
    c->setBlockField(&FullRepOrderingVO::ordFlowOffersShowBrochurePacks, 0);
    c->pricing->setDirty(false);
    QVERIFY(activate(0));
    // With two steps, the rows 0 and 1 of the data cover the whole list.
    QCOMPARE(AppConstants::TOTAL_STEPS, 2.0);

    // Nothing opens before a selection; the continue button shows after the first pass.
    QVERIFY(!m_pm->continueShown());
    m_pm->stepListLaidOut();
    QVERIFY(m_pm->continueShown());
    // The two views are the saved orders and the summary, so the first layout pass has opened
    // nothing.
    QCOMPARE(c->stack().size(), 2);

    if (continueTapped)
        m_pm->continueFlow();
    else
        m_pm->selectRow(row);
    QCOMPARE(m_pm->selectedIndex(), row);
    // Reported twice for one selection: the stack below has a single new view, so a repeated
    // layout pass must not open the step again.
    m_pm->stepListLaidOut();
    m_pm->stepListLaidOut();

    QCOMPARE(c->stack(), (QStringList{"MyOrdersView", "OrderSummaryView", screen}));
    QCOMPARE(c->navigator->activeViewData().toMap(), data);
    // A tap on continue is tracked once; a row tap has to leave the tracker empty.
    const int clicks = continueTapped ? 1 : 0;
    QCOMPARE(c->tracker->tracked.size(), clicks);
    if (continueTapped)
        QCOMPARE(c->tracker->tracked.first(),
                 (QVariantList{
                     "Orders", "OrderSummaryView", "trackClick",
                     QVariantMap{{"linkName", "OrderSummary:Continue with:ORDER BROCHURE PACKS"},
                                 {"pageName", "OrderSummaryView"}}}));
}

// Going back takes the summary off the stack rather than adding a second MyOrdersView, and leaves
// a return object that tells the saved orders where the user came from.
void tst_OrderSummaryViewPM::backReturnsToTheSavedOrders()
{
    c->pricing->setDirty(false);
    QVERIFY(activate(0));
    m_pm->back();
    QCOMPARE(c->stack(), QStringList{"MyOrdersView"});
    QCOMPARE(c->navigator->returnObject().toMap(), (QVariantMap{{"bckFrmDetailView", true}}));
}

QTEST_MAIN(tst_OrderSummaryViewPM)
#include "tst_OrderSummaryViewPM.moc"
