/*
 * Prices the order in checkout, fetches its qualified offers and keeps the last pricing for the
 * screens. Both requests go to the same service and differ by action, which parse uses to pick the
 * reader of the answer. A refusal that may mean an outage is held back until checkOutage is
 * called, then parsed as usual. Results land in several places: pricingDetailsVO, the selected
 * order's offer lists and the current detail's counts and discount. isApiResposneScs tells whether
 * the last pricing was read in full, and m_dirty whether the order must be priced again.
 */
#include "PricingDetailModel.h"

#include "brochure/catalogue/model/IBrochureProductLookup.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/AppConfigVO.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/records/JsConv.h"
#include "core/service/IServiceDirectory.h"
#include "core/service/IUserSession.h"
#include "core/utils/Utils.h"
#include "launch/events/OutageModelEvent.h"
#include "order/model/events/PricingDetailsEvent.h"
#include "order/model/model/vo/RepPendingOrderDetailVO.h"
#include "order/model/utils/OrderLineProductInfo.h"
#include "OrderTotalModel.h"
#include "profile/model/IBrochureProfile.h"
#include "RepPendingOrderModel.h"

#include <QJsonArray>

#include <stdexcept>

namespace {
const QString ORDER_ROOT = QStringLiteral("order");
// The gateway did not price the order.
const QString NOT_PRICED_STATUS = QStringLiteral("BILLRJCT");
const QString ALREADY_PROCESSED_CODE = QStringLiteral("10139");

QString textOf(const QJsonObject& object, QStringView key)
{
    return JsConv::toText(object.value(key));
}

// A missing or null member counts as an empty list, but any other non-list throws: "items": null
// gives no lines, while "items": {} ends in the catch of the parse method that called.
QJsonArray listOf(const QJsonObject& object, QStringView key)
{
    const QJsonValue value = object.value(key);
    if (!value.isUndefined() && !value.isNull() && !value.isArray())
        throw std::runtime_error(QStringLiteral("\"%1\" is not a list").arg(key).toStdString());
    return value.toArray();
}

Money moneyOf(const QJsonObject& object, QStringView key)
{
    return Money::fromJson(object.value(key));
}
} // namespace

// The base is wired first. The methods below test config, storage, orders and profile for null
// before using them, so code added here should do the same.
void PricingDetailModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_config = context.get<AppConfigModel>();
    m_local = context.get<LocalDataModel>();
    m_orders = context.get<RepPendingOrderModel>();
    m_profile = context.get<IBrochureProfile>();
    m_products = context.get<IBrochureProductLookup>();
}

// Null when there is no configuration, no settings or no ordering block; callers must test it.
const FullRepOrderingVO* PricingDetailModel::ordering() const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    return settings ? settings->fullRepOrderingBlock() : nullptr;
}

// The convention takes a token from every answer, a refusal's too.
GatewayCall PricingDetailModel::calcCall(const QString& action, const QVariantMap& fields) const
{
    return GatewayCall(action, AppConstants::CALC_ORDER, ORDER_ROOT)
        .answeredAs(ORDER_ROOT)
        .asSignedIn()
        .readingEveryAnswer()
        .withFields(fields);
}

// Names the order by a plain orderId whatever the service version, unlike loadPricingDetails, and
// leaves isApiResposneScs alone when sending.
void PricingDetailModel::loadOffers(const RepPendingOrderVO& order)
{
    call(calcCall(CALC_OFFERS, {{QStringLiteral("orderCampaignYear"), order.cmpgnYrNr},
                                {QStringLiteral("orderCampaignNr"), order.cmpgnNr},
                                {QStringLiteral("orderId"), order.ordId},
                                {QStringLiteral("orderChannel"), QStringLiteral("MOBILE")},
                                {QStringLiteral("requestType"), QStringLiteral("offer")}}));
}

void PricingDetailModel::loadPricingDetails(const RepPendingOrderVO& order, bool skipShipmentOpt)
{
    // Cleared before sending, so that an earlier success is not taken for this request's result
    // while the answer is still out.
    isApiResposneScs = false;
    QVariantMap fields{{QStringLiteral("orderChannel"), QStringLiteral("MOBILE")}};
    const QString deliveryType =
        m_config ? m_config->shippingUserOptions.value(QStringLiteral("deliveryType")).toString()
                 : QString();
    // shipmentOpt goes out only when the market is US, the caller passed skipShipmentOpt as false
    // and a delivery type is chosen; "-1" counts as none chosen. The default argument of the
    // interface is true, so a plain call never sends it.
    const bool us = session() && session()->marketCode() == QLatin1String("US");
    if (us && !skipShipmentOpt && !deliveryType.isEmpty() && deliveryType != QLatin1String("-1"))
        fields.insert(QStringLiteral("shipmentOpt"), deliveryType);
    // A multiple selection replaces the order argument: the ids come from the pending order model
    // and the campaign at the top is the profile's current one, since the selected orders may
    // belong to different campaigns.
    if (m_orders && m_orders->isMultipleOrderSelected()) {
        fields.insert(QStringLiteral("ordIdList"), m_orders->selectedOrderEntries(false));
        if (!m_orders->selectedOrderIdArray.isEmpty() && m_profile) {
            fields.insert(QStringLiteral("orderCampaignYear"), m_profile->currSlsYrNr());
            fields.insert(QStringLiteral("orderCampaignNr"), m_profile->currSlsCmpgnNr());
        }
    } else {
        const QString version =
            directory() ? directory()->getAPIPrivateVersion(AppConstants::CALC_ORDER) : QString();
        // Merges the single-order members into the map that already holds the channel and perhaps
        // shipmentOpt; the key names do not overlap.
        fields.insert(OrderTotalModel::singleOrderFields(order, version));
    }
    const FullRepOrderingVO* block = ordering();
    if (block && block->enableOrvantaMarket != 0)
        fields.insert(QStringLiteral("requestType"), QStringLiteral("pricing"));
    call(calcCall(CALC_ORDER, fields).withErrorCode(QStringLiteral("032")));
}

// Covers refusals that do not come through onAnswer; the flag falls before the base class handles
// the refusal, so its listeners already see the failure.
void PricingDetailModel::onRefused(const GatewayAnswer& answer)
{
    isApiResposneScs = false;
    GatewayModel::onRefused(answer);
}

// An offers answer that cannot be read clears it too: the held pricing is not vouched for.
void PricingDetailModel::onUnreadableAnswer(const GatewayCall& call)
{
    Q_UNUSED(call);
    isApiResposneScs = false;
}

// A held answer must not be parsed here as well, or its outcome event would be raised twice.
void PricingDetailModel::onAnswer(const GatewayAnswer& answer)
{
    if (awaitsOutageCheck(answer))
        return;
    parse(answer);
}

// True when the refusal was stored for later. It takes two things: the settings list at least one
// of the three watched codes, and the answer itself carries code 511 or 510 or a first error
// 10102. The listed codes have a leading "A" that the answer's lack, and any one of them turns the
// check on for all three: with only "A510" listed, an answer with code 511 is held too.
bool PricingDetailModel::awaitsOutageCheck(const GatewayAnswer& answer)
{
    if (answer.success)
        return false;
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    if (!settings)
        return false;
    const QStringList& listed = settings->outageErrorCode;
    const bool watched = listed.contains(QStringLiteral("A10102")) ||
                         listed.contains(QStringLiteral("A511")) ||
                         listed.contains(QStringLiteral("A510"));
    const QString firstCode =
        answer.errors.isEmpty() ? QString() : textOf(answer.errors.first().toObject(), u"errCd");
    const bool outage = answer.code == QLatin1String("511") ||
                        answer.code == QLatin1String("510") || firstCode == QLatin1String("10102");
    if (!watched || !outage)
        return false;
    // Stored before the event goes out, so that a listener calling checkOutage at once finds the
    // answer. The event passes this model along for that call.
    m_awaitingOutage = answer;
    bus()->raise(OutageModelEvent::CHECK_OUTAGE,
                 QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject*>(this)}});
    return true;
}

// Resumes the held refusal after the outage check; without one it does nothing, so a repeated call
// is harmless.
void PricingDetailModel::checkOutage()
{
    if (!m_awaitingOutage)
        return;
    // Copied and cleared before parsing, so that events raised by parse cannot make the same
    // answer be handled again.
    const GatewayAnswer answer = *m_awaitingOutage;
    m_awaitingOutage.reset();
    parse(answer);
}

// Any action other than CALC_OFFERS is read as a pricing, so a new kind of request needs its own
// branch here.
void PricingDetailModel::parse(const GatewayAnswer& answer)
{
    if (answer.call.action == CALC_OFFERS)
        parsePricingOffers(answer);
    else
        parsePricingTotal(answer);
}

// Every offers answer ends in PRICING_OFFERS_LOADED; only a read one marks the offers loaded.
void PricingDetailModel::parsePricingOffers(const GatewayAnswer& answer)
{
    setLastAction(QStringLiteral("parsePricingOffers"));
    try {
        // A successful answer can still carry the unpriced status; it is then treated like a
        // refusal and the offers held so far stay.
        if (answer.success && textOf(answer.envelope, u"status") != NOT_PRICED_STATUS) {
            applyOffers(answer.envelope);
            // Set after applyOffers, so that a malformed list, which throws, leaves the offers
            // marked as not loaded.
            m_partQflOffersLoaded = true;
        }
    } catch (const std::exception& error) {
        Utils::log(QStringLiteral("parsePricingOffers: ") + QString::fromUtf8(error.what()));
    }
    // Outside the try block on purpose of the flow: a refusal and a read error reach it too, and a
    // waiting screen is released in each case.
    bus()->raise(PricingDetailsEvent::PRICING_OFFERS_LOADED);
}

// The detail the checkout shows: the current one of the pending orders, else the selected
// order's own.
RepPendingOrderDetailVO* PricingDetailModel::currentDetail() const
{
    if (!m_orders)
        return nullptr;
    if (RepPendingOrderDetailVO* current = m_orders->repPODetailVO())
        return current;
    const RepPendingOrderModel::Order selected = m_orders->selectedOrder();
    // Points at the order's own QVariant, not a copy, so that changes made through the returned
    // pointer stay in the order. The type is checked first because the cast below trusts it; an
    // empty or differently typed value gives nullptr.
    QVariant* held = selected ? &selected->repPendingOrderDetailVO : nullptr;
    if (!held || held->metaType() != QMetaType::fromType<RepPendingOrderDetailVO>())
        return nullptr;
    return static_cast<RepPendingOrderDetailVO*>(held->data());
}

// Updates only what the answer names: an absent offers bean leaves the old list and count, while a
// bean with an empty list clears the list and sets the count to 0. Without a selected order
// nothing is stored. Lists go to the selected order and counts to the current detail, which may be
// missing.
void PricingDetailModel::applyOffers(const QJsonObject& order)
{
    const RepPendingOrderModel::Order selected = m_orders ? m_orders->selectedOrder() : nullptr;
    if (!selected)
        return;
    RepPendingOrderDetailVO* detail = currentDetail();
    if (order.value(u"partiallyQualifiedOffersBean").isObject()) {
        selected->partiallyQualifiedOffers =
            listOf(order.value(u"partiallyQualifiedOffersBean").toObject(), u"offers")
                .toVariantList();
        if (detail)
            detail->pqOfrCount = selected->partiallyQualifiedOffers.size();
    }
    if (order.value(u"fullyQualifiedOffersBean").isObject()) {
        selected->fullyQualifiedOffers =
            listOf(order.value(u"fullyQualifiedOffersBean").toObject(), u"offerId").toVariantList();
        // Counts the entries of offerId: a list of three ids gives fqOfrCount 3.
        if (detail)
            detail->fqOfrCount = selected->fullyQualifiedOffers.size();
    }
    if (detail && order.contains(u"discount"))
        detail->discount = order.value(u"discount").toVariant();
}

// Exceptions from readPricing and raiseNotPriced end here as PRICING_DETAILS_NOT_FOUND, so that a
// malformed answer still gives the waiting screen an outcome.
void PricingDetailModel::parsePricingTotal(const GatewayAnswer& answer)
{
    setLastAction(QStringLiteral("parsePricingTotal"));
    try {
        if (answer.success && textOf(answer.envelope, u"status") != NOT_PRICED_STATUS) {
            readPricing(answer);
            return;
        }
        raiseNotPriced(answer);
    } catch (const std::exception& error) {
        Utils::log(QStringLiteral("parsePricingTotal: ") + QString::fromUtf8(error.what()));
        isApiResposneScs = false;
        bus()->raise(PricingDetailsEvent::PRICING_DETAILS_NOT_FOUND);
    }
}

// "10139" on the first order of the refusal: the order was processed meanwhile.
void PricingDetailModel::raiseNotPriced(const GatewayAnswer& answer)
{
    isApiResposneScs = false;
    const QJsonArray orders = listOf(answer.envelope, u"ordIdList");
    // Errors are looked up only for a refusal that lists orders. A successful answer with the
    // unpriced status leaves the list empty and goes straight to PRICING_DETAILS_NOT_FOUND.
    const QJsonArray errors = !answer.success && !orders.isEmpty()
                                  ? listOf(orders.first().toObject(), u"errors")
                                  : QJsonArray();
    if (!errors.isEmpty()) {
        const QJsonObject first = errors.first().toObject();
        const QString code = textOf(first, u"errCd");
        // Only the first error counts. A first errCd "10139" raises ORDER_ALREADY_PROCESSED with
        // its text and returns, so that the general event does not follow; another code falls
        // through to it.
        if (code == ALREADY_PROCESSED_CODE) {
            bus()->raise(PricingDetailsEvent::ORDER_ALREADY_PROCESSED,
                         QVariantMap{{QStringLiteral("errorCode"), code},
                                     {QStringLiteral("errorMsg"),
                                      errorText(code, textOf(first, u"errMsg"), 1)}});
            return;
        }
    }
    bus()->raise(PricingDetailsEvent::PRICING_DETAILS_NOT_FOUND);
}

void PricingDetailModel::readPricing(const GatewayAnswer& answer)
{
    const QJsonObject& order = answer.envelope;
    // A fresh record, so that nothing of the previous pricing remains. It is filled in place, and
    // isApiResposneScs turns true only at the end; that flag, not the record's presence, marks a
    // complete read.
    pricingDetailsVO = PricingDetailsVO();
    PricingDetailsVO& record = *pricingDetailsVO;
    record.orderCampaignNr = textOf(order, u"orderCampaignNr");
    record.orderCampaignYear = textOf(order, u"orderCampaignYear");
    record.orderId = JsConv::toNumber(order.value(u"orderId"));
    record.brchrPrc = moneyOf(order, u"brchrPrc");
    record.repPrc = moneyOf(order, u"repPrc");
    record.totalErngs = moneyOf(order, u"totalErngs");
    // In the US market the order-level amounts win where they are sent: brchrPrc 50 with totalAmt
    // 42 leaves 42. An absent one keeps the value read above, which is why the order of these
    // steps matters.
    if (session() && session()->marketCode() == QLatin1String("US")) {
        if (order.contains(u"totalAmt"))
            record.brchrPrc = moneyOf(order, u"totalAmt");
        if (order.contains(u"discountAmt"))
            record.totalErngs = moneyOf(order, u"discountAmt");
    }
    // Every priced answer that names the order's offers renews them, whatever the market: the
    // offers step lists the partially qualified offers of the last pricing, and re-prices to
    // refresh them after an add.
    applyOffers(order);
    // Written to the detail again although applyOffers does so, because that method stops when no
    // order is selected while a current detail may still exist.
    if (order.contains(u"discount")) {
        record.discount = order.value(u"discount").toVariant();
        if (RepPendingOrderDetailVO* detail = currentDetail())
            detail->discount = record.discount;
    }
    if (order.contains(u"charges"))
        record.charges = order.value(u"charges").toVariant();
    const RepPendingOrderModel::Order selected = m_orders ? m_orders->selectedOrder() : nullptr;
    const QJsonArray items = listOf(order, u"items");
    double units = 0;
    for (const QJsonValue& value : items) {
        const QJsonObject entry = value.toObject();
        const auto has = [&entry](QStringView key) { return entry.contains(key); };
        OrderItemVO line;
        // The answer's availability code is translated through the configuration; without either,
        // the line keeps its default.
        if (has(u"avlbltyCd") && m_config)
            line.avlbltyCd = m_config->getPAICode(textOf(entry, u"avlbltyCd"));
        line.brchrPrcAmt = moneyOf(entry, u"brchrUnitPrc");
        line.brchrTotalPrc = moneyOf(entry, u"brchrTotalPrc");
        line.repTotalPrc = moneyOf(entry, u"repTotalPrc");
        line.totalEarnings = moneyOf(entry, u"totalEarnings");
        // The guarded members keep the defaults of OrderItemVO when absent, so a missing value can
        // be told from one that was sent.
        if (has(u"itemFscNumber"))
            line.itemFscNumber = JsConv::toNumber(entry.value(u"itemFscNumber"));
        if (has(u"frstNm"))
            line.frstNm = textOf(entry, u"frstNm");
        if (has(u"mddlNm"))
            line.mddlNm = textOf(entry, u"mddlNm");
        if (has(u"lastNm"))
            line.lastNm = textOf(entry, u"lastNm");
        line.itemCampaignNr = textOf(entry, u"itemCampaignNr");
        line.itemCampaignYear = textOf(entry, u"itemCampaignYear");
        if (has(u"lineNr"))
            line.lineNr = textOf(entry, u"lineNr");
        if (has(u"lineNrNm"))
            line.lineNrDesc = textOf(entry, u"lineNrNm");
        line.qty = JsConv::toInt32(entry.value(u"qty"));
        line.validItem = JsConv::toFlag(entry.value(u"validItem"));
        // The order type is not read from the answer's lines; it comes from the selected order,
        // and stays at its default without one.
        if (selected) {
            line.orderTyp = selected->orderTyp;
            line.orderTypLbl = selected->orderTypTxt;
        }
        line.ordId = record.orderId;
        // Picture and page come from the product lookup by line number and campaign, so lineNr and
        // itemCampaignNr must be set before this. A line without a match keeps the default picture
        // and page.
        if (const auto product =
                OrderLineProductInfo::find(m_products, line.lineNr, line.itemCampaignNr)) {
            line.imagePath = product->imagePath;
            line.pageNumber = product->pageNumber;
        }
        units += line.qty;
        record.items.append(line);
    }
    // The answer's own totals win over those counted here. Two lines of quantity 2 and 3 give 2
    // products and 5 units; if the answer also sends totalQty 6, the units are 6.
    record.totalProducts = order.contains(u"totalLineItems")
                               ? JsConv::toNumber(order.value(u"totalLineItems"))
                               : double(record.items.size());
    record.totalUnits =
        order.contains(u"totalQty") ? JsConv::toNumber(order.value(u"totalQty")) : units;
    // Both flags and the record are settled before the event, since listeners may read the pricing
    // while handling it.
    m_dirty = false;
    isApiResposneScs = true;
    bus()->raise(PricingDetailsEvent::PRICING_DETAILS_LOADED, answer.body.toVariantMap());
    // A separate copy goes to storage, so that saving cannot alter the record the screens read. A
    // failed save is only logged: the pricing stays usable in memory and the loaded event has
    // already gone out.
    PricingDetailsVO row = record;
    if (m_local && !m_local->saveItem(row))
        Utils::log(QStringLiteral("PricingDetailModel: the pricing could not be stored"));
}
