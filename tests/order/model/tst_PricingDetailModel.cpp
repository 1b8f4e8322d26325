/*
 * Drives PricingDetailModel against a fake gateway to pin down what it sends for a pricing and for
 * an offers request, and what it makes of the replies. For each test, init() builds a fresh
 * context, starts the model and selects order 11 of campaign 3. A test then sets the market, the
 * service version or the reply, calls loadPricingDetails() or loadOffers(), and waits in settle()
 * until the given number of requests is done. The order is shared with the order list model, so
 * what the pricing model writes on it can be read through m_selected, next to the events, the
 * flags, the token and the stored rows.
 */
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "order/FakeBrochureProducts.h"
#include "order/model/events/PricingDetailsEvent.h"
#include "order/model/model/PricingDetailModel.h"
#include "order/model/model/RepPendingOrderModel.h"
#include "order/PendingOrdersFixture.h"
#include "profile/model/IBrochureProfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The pricing and the offers of the selected pending order ("calcOrder"): the request forms,
// the answers as events, the held pricing and its stored rows.
namespace {
using Response = FakeGateway::Response;

// The fixed campaign 5 of 2027 differs from the campaigns of the orders in the tests, so its
// appearance in a request shows that it came from the profile. The other members return empty
// values.
class FakePricingProfile : public Bean, public IBrochureProfile {
public:
    QString currSlsCmpgnNr() const override { return "5"; }
    QString currSlsYrNr() const override { return "2027"; }
    QList<CampaignsVO> campaigns() const override { return {}; }
    QVariantList itemCampaignArr() const override { return {}; }
    QList<OrderTypeVO> filterOrderTypByCmpgNr(const QString&) const override { return {}; }
    int getSelectedOrdrTypIndex(const QList<OrderTypeVO>&) const override { return 0; }
};

// Takes the members without their braces, so that tests can join fragments. The joined text must
// not end in a comma.
QByteArray orderAnswer(const QByteArray& inner)
{
    return R"({"order":{)" + inner + "}}";
}

// The type and its label are set because priced lines take them from the order. The empty detail
// is there to receive the discount of an answer.
std::shared_ptr<RepPendingOrderVO> orderOf(double ordId, double campaign)
{
    auto order = std::make_shared<RepPendingOrderVO>();
    order->ordId = ordId;
    order->cmpgnNr = campaign;
    order->cmpgnYrNr = "2015";
    order->orderTyp = "REG";
    order->orderTypTxt = "C3 - 2015 Regular";
    order->repPendingOrderDetailVO = QVariant::fromValue(RepPendingOrderDetailVO());
    return order;
}

// The first line has all its members, the second just a number, a quantity and a campaign.
// Together they give 2 products and 2 + 3 = 5 units. The text has no comma at its end, so it has
// to be the last fragment of an answer.
const QByteArray TWO_LINES =
    R"("items":[{"lineNr":"10101","qty":2,"brchrUnitPrc":"12.50","brchrTotalPrc":"25.00",)"
    R"("repTotalPrc":"18.75","totalEarnings":"6.25","lineNrNm":"Rose cream","avlbltyCd":"GRN",)"
    R"("itemCampaignNr":"3","itemCampaignYear":"2015","validItem":true},)"
    R"({"lineNr":"2","qty":3,"itemCampaignNr":"3","itemCampaignYear":"2015"}])";
} // namespace

class tst_PricingDetailModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void requestForms_data();
    void requestForms();
    void pricingAnswers_data();
    void pricingAnswers();
    void pricedLines();
    void pricingTransportFailureRecordsItsCode();
    void offersAnswers_data();
    void offersAnswers();
    void pricingRenewsTheOfferLists_data();
    void pricingRenewsTheOfferLists();
    void unreadableOffersClearThePricedMark_data();
    void unreadableOffersClearThePricedMark();
    void expiredTokenResendsBothActions_data();
    void expiredTokenResendsBothActions();

private:
    QJsonObject lastFields() const;

    std::unique_ptr<PendingOrdersFixture> f;
    PricingDetailModel* m_model = nullptr;
    RepPendingOrderModel* m_orders = nullptr;
    // The same object is held by m_orders as the selected order, not a copy of it.
    std::shared_ptr<RepPendingOrderVO> m_selected;
};

void tst_PricingDetailModel::init()
{
    f = std::make_unique<PendingOrdersFixture>();
    f->context.add<FakePricingProfile>("repProfileModel");
    f->context.add<FakeBrochureProducts>("brochureProductLookup");
    m_orders = f->context.add<RepPendingOrderModel>("repPendingOrderModel");
    m_model = f->start<PricingDetailModel>("pricingDetailModel");
    QVERIFY(m_model);
    // Starts without a delivery type, so that the rows of requestForms() decide whether there is
    // one.
    f->config->shippingUserOptions = {};
    m_selected = orderOf(11, 3);
    m_orders->setSelectedRepPendingOrderVO(m_selected);
}

void tst_PricingDetailModel::cleanup()
{
    m_selected.reset();
    f.reset();
}

// Opens the "order" envelope of the latest request. If it is missing, the result is an empty
// object, and the comparisons fail instead of crashing.
QJsonObject tst_PricingDetailModel::lastFields() const
{
    return f->gateway.lastRequest().json().object().value("order").toObject();
}

// The expected column names just the members to compare, and the absent column those that must not
// be sent. An empty delivery type leaves the option unset, which is a different case from "-1".
void tst_PricingDetailModel::requestForms_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("deliveryType");
    QTest::addColumn<bool>("skipShipment");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("absent");

    // A delivery type is set here too, yet shipmentOpt must be missing because the market is UK.
    QTest::newRow("version 3") << "3" << false << "UK"
                               << "REG" << false
                               << R"({"orderCampaignYear":"2015","orderCampaignNr":3,"orderId":11})"
                               << QStringList{"ordIdList", "shipmentOpt"};
    // Unlike the total request of OrderTotalModel, this one keeps the campaign at the top and also
    // repeats it inside the list.
    QTest::newRow("version 4")
        << "4" << false << "UK"
        << "" << true
        << R"({"orderCampaignYear":"2015","orderCampaignNr":3,"ordIdList":)"
           R"([{"orderCampaignYear":"2015","orderCampaignNr":3,"ordId":11,"rowNr":"1"}]})"
        << QStringList{"orderId"};
    // The profile's current campaign on top, whatever the selected orders' campaigns are.
    QTest::newRow("multiple selection")
        << "4" << true << "UK"
        << "" << true
        << R"({"orderCampaignYear":"2027","orderCampaignNr":"5","ordIdList":[)"
           R"({"orderCampaignYear":"2015","orderCampaignNr":3,"ordId":11,"rowNr":1},)"
           R"({"orderCampaignYear":"2015","orderCampaignNr":2,"ordId":12,"rowNr":2},)"
           R"({"orderCampaignYear":2015,"orderCampaignNr":3,"ordId":90,"rowNr":3}]})"
        << QStringList{"orderId"};
    // The four rows from here on vary one condition at a time: shipmentOpt is sent when the market
    // is US, the shipment is not skipped and the delivery type is not "-1".
    QTest::newRow("review step in US")
        << "3" << false << "US"
        << "REG" << false << R"({"shipmentOpt":"REG"})" << QStringList{};
    QTest::newRow("summary in US") << "3" << false << "US"
                                   << "REG" << true << "{}" << QStringList{"shipmentOpt"};
    QTest::newRow("review step in US, no delivery types")
        << "3" << false << "US"
        << "-1" << false << "{}" << QStringList{"shipmentOpt"};
    QTest::newRow("review step in UK") << "3" << false << "UK"
                                       << "REG" << false << "{}" << QStringList{"shipmentOpt"};
}

void tst_PricingDetailModel::requestForms()
{
    QFETCH(QString, version);
    QFETCH(bool, multiple);
    QFETCH(QString, market);
    QFETCH(QString, deliveryType);
    QFETCH(bool, skipShipment);
    QFETCH(QString, expected);
    QFETCH(QStringList, absent);
    f->sources->versions.insert("calcOrder", version);
    f->config->userVO().marketCode = market;
    if (!deliveryType.isEmpty())
        f->config->shippingUserOptions.insert("deliveryType", deliveryType);
    f->setBlockField(&FullRepOrderingVO::enableOrvantaMarket, 1);
    // These selections are made for every row, also those with a single order. With the flag off,
    // the version 4 row must still send a list with order 11 alone.
    m_orders->selectedOrderIdArray = {orderOf(11, 3), orderOf(12, 2)};
    m_orders->setMultipleOrderSelected(multiple);
    // Order 90 is not in the selected array; it becomes the third row of a multiple selection,
    // with the highest campaign as its campaign. That is why its year is the number 2015 while the
    // other rows have the text "2015".
    m_orders->setRepOrderId(90);
    m_orders->setHighestCampaign(2015, 3);
    f->gateway.serve("/calcOrder", Response::json(orderAnswer(R"("success":true)")));

    m_model->loadPricingDetails(*m_selected, skipShipment);
    QVERIFY(f->settle(1));

    const QJsonObject sent = lastFields();
    const QJsonObject wanted = QJsonDocument::fromJson(expected.toUtf8()).object();
    // Members that are sent but not expected pass unnoticed here, so a row with "{}" relies on the
    // absent list below.
    for (auto it = wanted.begin(); it != wanted.end(); ++it)
        QCOMPARE(sent.value(it.key()), it.value());
    for (const QString& member : absent)
        QVERIFY2(!sent.contains(member), qPrintable(member));
    // Pricing and offers go to the same address, and this member tells them apart.
    QCOMPARE(sent.value("requestType").toString(), QString("pricing"));
    QCOMPARE(sent.value("orderChannel").toString(), QString("MOBILE"));
    QCOMPARE(sent.value("devKey").toString(), QString("key-calcOrder"));
    QCOMPARE(sent.value("token").toString(), QString("T0"));
}

// Price and earnings are empty and the counts zero where nothing is priced, since the test returns
// before it reads them. An empty data map means that the payload is not compared.
void tst_PricingDetailModel::pricingAnswers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QVariantMap>("data");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("earnings");
    QTest::addColumn<double>("products");
    QTest::addColumn<double>("units");
    QTest::addColumn<QString>("token");

    const QString loaded = "pricing_details_loaded";
    const QString notFound = "pricing_details_not_found";
    // Holds the amounts of both markets at once, so the market alone decides which pair is taken:
    // 42.50 and 10.62, or 44.00 and 9.00. The comma at the end lets another fragment follow.
    const QByteArray totals = R"("success":true,"token":"T7","orderId":11,"brchrPrc":"42.50",)"
                              R"("repPrc":"31.88","totalErngs":"10.62","totalAmt":"44.00",)"
                              R"("discountAmt":"9.00",)";
    QTest::newRow("UK keeps the brochure total")
        << orderAnswer(totals + TWO_LINES) << "UK" << loaded << QVariantMap() << "42.5"
        << "10.62" << 2.0 << 5.0 << "T7";
    QTest::newRow("US takes totalAmt and discountAmt")
        << orderAnswer(totals + TWO_LINES) << "US" << loaded << QVariantMap() << "44"
        << "9" << 2.0 << 5.0 << "T7";
    // Counts named by the answer win over those of its lines: 7 and 12 instead of 2 and 5.
    QTest::newRow("counts from the answer")
        << orderAnswer(totals + R"("totalLineItems":7,"totalQty":12,)" + TWO_LINES) << "UK"
        << loaded << QVariantMap() << "42.5"
        << "10.62" << 7.0 << 12.0 << "T7";
    // Success alone is not enough: with this status the order counts as not priced. The token of
    // the answer is taken over all the same.
    QTest::newRow("not priced") << orderAnswer(R"("success":true,"status":"BILLRJCT","token":"T7")")
                                << "UK" << notFound << QVariantMap() << ""
                                << "" << 0.0 << 0.0 << "T7";
    // The code on the first order of the list has an event of its own, which carries the code and
    // the message.
    QTest::newRow("processed meanwhile")
        << orderAnswer(R"("success":false,"token":"T7","ordIdList":[{"errors":)"
                       R"([{"errCd":"10139","errMsg":"Already processed"}]}])")
        << "UK"
        << "order_already_procesed"
        << QVariantMap{{"errorCode", "10139"}, {"errorMsg", "Already processed"}} << ""
        << "" << 0.0 << 0.0 << "T7";
    // The same code outside the order list is an ordinary failure. The token stays "T0" because
    // this answer brings none.
    QTest::newRow("10139 at the top only")
        << orderAnswer(R"("success":false,"errors":[{"errCd":"10139","errMsg":"Processed"}],)"
                       R"("ordIdList":[{}])")
        << "UK" << notFound << QVariantMap() << ""
        << "" << 0.0 << 0.0 << "T0";
    // The first order has no errors, and the code on the second is not taken into account.
    QTest::newRow("10139 on a later order")
        << orderAnswer(R"("success":false,"ordIdList":[{},{"errors":)"
                       R"([{"errCd":"10139","errMsg":"Processed"}]}])")
        << "UK" << notFound << QVariantMap() << ""
        << "" << 0.0 << 0.0 << "T0";
    QTest::newRow("not JSON") << QByteArray("<html>") << "UK"
                              << "on_result_error" << QVariantMap() << ""
                              << "" << 0.0 << 0.0 << "T0";
}

void tst_PricingDetailModel::pricingAnswers()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, market);
    QFETCH(QString, event);
    QFETCH(QVariantMap, data);
    QFETCH(QString, price);
    QFETCH(QString, earnings);
    QFETCH(double, products);
    QFETCH(double, units);
    QFETCH(QString, token);
    f->config->userVO().marketCode = market;
    // The model starts dirty, so the check after the answer shows a real change for a priced
    // order.
    QVERIFY(m_model->isDirty());
    f->gateway.serve("/calcOrder", Response::json(body));

    m_model->loadPricingDetails(*m_selected);
    QVERIFY(f->settle(1));

    QCOMPARE(f->outcome(), QStringList{event});
    if (!data.isEmpty())
        QCOMPARE(f->recorder.events().first().dataMap(), data);
    const bool priced = event == "pricing_details_loaded";
    QCOMPARE(m_model->isApiResposneScs, priced);
    // A failed pricing leaves the model dirty, so the need for a new pricing is not lost.
    QCOMPARE(m_model->isDirty(), !priced);
    QCOMPARE(f->config->userVO().token, token);
    const QList<PricingDetailsVO> rows = f->local->getAllItems<PricingDetailsVO>();
    // A row is stored for a priced answer and for no other, so a failure leaves the store as empty
    // as it was.
    QCOMPARE(rows.size(), priced ? 1 : 0);
    if (!priced)
        return;
    // Both sides go through Money, so the "42.50" of the answer and the "42.5" of the row compare
    // as equal.
    QCOMPARE(m_model->pricingDetailsVO->brchrPrc.toText(), Money::fromDecimalText(price).toText());
    QCOMPARE(m_model->pricingDetailsVO->totalErngs.toText(),
             Money::fromDecimalText(earnings).toText());
    QCOMPARE(m_model->pricingDetailsVO->totalProducts, products);
    QCOMPARE(m_model->pricingDetailsVO->totalUnits, units);
    // The stored row must agree with the held pricing, including the amount chosen for the market,
    // and must contain both lines.
    QCOMPARE(rows.first().brchrPrc, m_model->pricingDetailsVO->brchrPrc);
    QCOMPARE(rows.first().items.size(), 2);
}

// A pricing that gets no answer is a network failure recorded under its own code.
void tst_PricingDetailModel::pricingTransportFailureRecordsItsCode()
{
    // The override comes before the request, so that the silent gateway is given up after 200 ms.
    Settings::setOverride("httpIdleTimeoutMs", 200);
    Response silent;
    silent.hang = true;
    f->gateway.serve("/calcOrder", silent);

    m_model->loadPricingDetails(*m_selected);
    QVERIFY(f->settleTimingOut(1));

    QCOMPARE(AppConstants::API_ERROR_CODE, QString("032"));
    QCOMPARE(f->outcome().last(), QString("networkFailure"));
    // A request without an answer must not leave a row behind.
    QVERIFY(f->local->getAllItems<PricingDetailsVO>().isEmpty());
}

// Lines, discount and charges of a priced order; every success adds a row.
void tst_PricingDetailModel::pricedLines()
{
    // Sets the code that replaces "GRN": the first line arrives with GRN and must be held as "G".
    f->setBlockField(&FullRepOrderingVO::paiCdGrn, "G");
    f->gateway.serve("/calcOrder", Response::json(orderAnswer(R"("success":true,"orderId":11,)"
                                                              R"("discount":{"lvlCur":2},)"
                                                              R"("charges":{"chargeAmount":1.5},)" +
                                                              TWO_LINES)));
    m_model->loadPricingDetails(*m_selected);
    QVERIFY(f->settle(1));
    // The second pricing of the same order shows that rows add up. The request count goes on from
    // the first, hence settle(2).
    m_model->loadPricingDetails(*m_selected);
    QVERIFY(f->settle(2));

    // Refers to the pricing the model holds at this moment, which is the one from the second
    // answer.
    const PricingDetailsVO& pricing = *m_model->pricingDetailsVO;
    const OrderItemVO& first = pricing.items.first();
    QCOMPARE(first.avlbltyCd, QString("G"));
    // The amount for one unit is compared here, 12.50, and not the 25.00 for both units of the
    // line.
    QCOMPARE(first.brchrPrcAmt, Money::fromDecimalText(u"12.5"));
    QCOMPARE(first.repTotalPrc, Money::fromDecimalText(u"18.75"));
    QCOMPARE(first.lineNrDesc, QString("Rose cream"));
    // The lines of the answer have neither a type nor a label; both come from the selected order.
    QCOMPARE(first.orderTyp, QString("REG"));
    QCOMPARE(first.orderTypLbl, QString("C3 - 2015 Regular"));
    QCOMPARE(first.ordId, 11.0);
    // The second line is in a stored brochure, the first in none.
    QCOMPARE(first.imagePath, QString());
    QCOMPARE(pricing.items.at(1).imagePath, QString("brochures/s1.png"));
    QCOMPARE(pricing.items.at(1).pageNumber, 7.0);
    QCOMPARE(pricing.items.at(1).brochureID, QString());
    QCOMPARE(pricing.charges.toMap().value("chargeAmount").toDouble(), 1.5);
    // The discount is written to the detail inside the order's variant, so it is read back from
    // the order and not from the pricing.
    QCOMPARE(m_selected->repPendingOrderDetailVO.value<RepPendingOrderDetailVO>()
                 .discount.toMap()
                 .value("lvlCur")
                 .toInt(),
             2);
    // Two answers for one order give two rows; the second does not replace the first.
    QCOMPARE(f->local->getAllItems<PricingDetailsVO>().size(), 2);
}

// The partial column is the number of partially qualified offers left on the order, and loaded is
// the flag the model must show afterwards.
void tst_PricingDetailModel::offersAnswers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("partial");
    QTest::newRow("success")
        << orderAnswer(
               R"("success":true,"partiallyQualifiedOffersBean":{"offers":[{"a":1},{"b":2}]},)"
               R"("fullyQualifiedOffersBean":{"offerId":["F1"]},"discount":{"lvlCur":1})")
        << true << 2;
    QTest::newRow("refused") << orderAnswer(R"("success":false,"code":"9")") << false << 0;
    // The answer does contain an offer, but the status makes it a failure, so the offer must not
    // reach the order.
    QTest::newRow("not priced")
        << orderAnswer(R"("success":true,"status":"BILLRJCT","partiallyQualifiedOffersBean":)"
                       R"({"offers":[{"a":1}]})")
        << false << 0;
}

void tst_PricingDetailModel::offersAnswers()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, loaded);
    QFETCH(int, partial);
    m_orders->setSelectedRepPendingOrderVO(m_selected);
    f->gateway.serve("/calcOrder", Response::json(body));

    m_model->loadOffers(*m_selected);
    QVERIFY(f->settle(1));

    const QJsonObject sent = lastFields();
    QCOMPARE(sent.value("requestType").toString(), QString("offer"));
    QCOMPARE(sent.value("orderId").toDouble(), 11.0);
    // The same event is published in all three rows, also for a refusal. A listener has to ask
    // isPartQflOffersLoaded() to learn whether offers arrived.
    QCOMPARE(f->outcome(), QStringList{"pricing_offers_loaded"});
    QCOMPARE(m_model->isPartQflOffersLoaded(), loaded);
    QCOMPARE(m_selected->partiallyQualifiedOffers.size(), partial);
    QCOMPARE(m_selected->fullyQualifiedOffers.size(), loaded ? 1 : 0);
    // Offers do not count as a pricing: even a successful answer leaves the model dirty.
    QVERIFY(m_model->isDirty());
}

void tst_PricingDetailModel::pricingRenewsTheOfferLists_data()
{
    QTest::addColumn<int>("orvanta");
    QTest::addColumn<QByteArray>("offers");
    QTest::addColumn<int>("partial");
    QTest::addColumn<int>("full");
    // Ends in a comma because it is placed between other members of the answer; the row without
    // offers puts an empty text there.
    const QByteArray beans =
        R"("partiallyQualifiedOffersBean":{"offers":[{"offerId":"1002","buyOrGet":"1"},)"
        R"({"offerId":"1003","buyOrGet":"0"}]},"fullyQualifiedOffersBean":{"offerId":["F1"]},)";
    // This row and the next expect the same counts, so the setting must make no difference to the
    // lists.
    QTest::newRow("market without the Orvanta programme") << 0 << beans << 2 << 1;
    QTest::newRow("market with the Orvanta programme") << 1 << beans << 2 << 1;
    // The order's former lists stay when the answer names none.
    QTest::newRow("answer without offers") << 0 << QByteArray() << 1 << 0;
}

// The offers step lists the order's partially qualified offers from its last pricing.
void tst_PricingDetailModel::pricingRenewsTheOfferLists()
{
    QFETCH(int, orvanta);
    QFETCH(QByteArray, offers);
    QFETCH(int, partial);
    QFETCH(int, full);
    f->setBlockField(&FullRepOrderingVO::enableOrvantaMarket, orvanta);
    // One former offer makes the outcomes distinct: 2 means that the list was replaced, 3 would
    // mean that the new offers were added to it, and 1 that it was kept.
    m_selected->partiallyQualifiedOffers = {QVariantMap{{"offerId", "9"}, {"buyOrGet", "0"}}};
    m_orders->setSelectedRepPendingOrderVO(m_selected);
    f->gateway.serve("/calcOrder",
                     Response::json(orderAnswer(R"("success":true,"orderId":11,)" + offers +
                                                R"("brchrPrc":"42.50",)" + TWO_LINES)));

    m_model->loadPricingDetails(*m_selected);
    QVERIFY(f->settle(1));

    QCOMPARE(f->outcome(), QStringList{"pricing_details_loaded"});
    QCOMPARE(m_selected->partiallyQualifiedOffers.size(), partial);
    QCOMPARE(m_selected->fullyQualifiedOffers.size(), full);
    // Only the offers request marks the offers as fetched.
    QVERIFY(!m_model->isPartQflOffersLoaded());
}

// The confirmation shows the held pricing only while the last answer was read.
void tst_PricingDetailModel::unreadableOffersClearThePricedMark_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("not JSON") << QByteArray("<html>");
    QTest::newRow("no order") << QByteArray(R"({"other":{}})");
    QTest::newRow("gateway fault") << QByteArray(R"({"QVSFault":{"code":"500","msg":"Down"}})");
}

void tst_PricingDetailModel::unreadableOffersClearThePricedMark()
{
    QFETCH(QByteArray, body);
    m_orders->setSelectedRepPendingOrderVO(m_selected);
    f->gateway.serve("/calcOrder", Response::json(orderAnswer(R"("success":true,"orderId":11)")));
    m_model->loadPricingDetails(*m_selected);
    QVERIFY(f->settle(1));
    // The mark has to be set first, or finding it cleared at the end would prove nothing.
    QVERIFY(m_model->lastPricingSucceeded());

    // Registers another reply for the same address before the offers request is sent.
    f->gateway.serve("/calcOrder", Response::json(body));
    m_model->loadOffers(*m_selected);
    QVERIFY(f->settle(2));

    // The last event is compared because the successful pricing has already published its own.
    QCOMPARE(f->outcome().last(), QString("on_result_error"));
    QVERIFY(!m_model->lastPricingSucceeded());
    QVERIFY(!m_model->isPartQflOffersLoaded());
}

// Runs the same scenario for both requests, which differ in the call and in the event they end
// with.
void tst_PricingDetailModel::expiredTokenResendsBothActions_data()
{
    QTest::addColumn<bool>("offers");
    QTest::addColumn<QString>("event");
    QTest::newRow("pricing") << false << "pricing_details_loaded";
    QTest::newRow("offers") << true << "pricing_offers_loaded";
}

void tst_PricingDetailModel::expiredTokenResendsBothActions()
{
    QFETCH(bool, offers);
    QFETCH(QString, event);
    int answered = 0;
    // Counts the calls: the first is refused with code 600, and any later one succeeds.
    f->gateway.handle("/calcOrder", [&answered](const FakeGateway::Request&) {
        return Response::json(++answered == 1 ? orderAnswer(R"("success":false,"code":"600")")
                                              : orderAnswer(R"("success":true)"));
    });
    if (offers)
        m_model->loadOffers(*m_selected);
    else
        m_model->loadPricingDetails(*m_selected);
    QVERIFY(f->settle(1));
    // The expired token must not show up as a failed pricing or as an answer to the offers
    // request.
    QVERIFY(f->outcome().isEmpty());
    f->renewer->supply("T5");
    QVERIFY(f->settle(2));

    QCOMPARE(lastFields().value("token").toString(), QString("T5"));
    // The list must hold exactly one event, so neither the refusal nor the repeated request adds
    // one of its own.
    QCOMPARE(f->outcome(), QStringList{event});
}

QTEST_MAIN(tst_PricingDetailModel)
#include "tst_PricingDetailModel.moc"
