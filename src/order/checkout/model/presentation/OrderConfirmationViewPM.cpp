/*
 * Builds what the confirmation screen shows from data that earlier steps left in memory. activate
 * takes the screen's data, settles the order type label and the page-load figures, then has fill
 * assemble the text map, the delivery lines and the totals rows, announced together by one
 * contentChanged. The record it returns carries the order and the label and has to come back on
 * the next activation, because finding the label can empty the choices it was found from.
 * Settings, pricing and the submission's answer decide together whether an amount comes from the
 * answer, from the pricing or is left out.
 */
#include "OrderConfirmationViewPM.h"

#include "CheckoutEnding.h"
#include "CheckoutFigures.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "ConfirmationTexts.h"
#include "core/constants/AppConstants.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "core/records/JsConv.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"
#include "forms/events/ShippingAddressEvent.h"
#include "history/model/IOrderHistoryList.h"
#include "order/model/model/ICheckoutPricing.h"
#include "order/model/model/IOrderSubmission.h"
#include "order/model/model/vo/RepPendingOrderDetailVO.h"
#include "order/model/model/vo/RepSubmitOrderResponseVO.h"
#include "platform/links/UrlOpener.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shipping/model/IShippingAddressLines.h"
#include "shipping/model/IShippingAddressModel.h"

#include <QUrl>

#include <cmath>

using M = OrderConfirmationViewPM;

void M::wire(Context& context)
{
    m_config = context.get<AppConfigModel>();
    m_codes = context.get<CodeLookupConfigModel>();
    m_language = context.get<LanguageModel>();
    m_orders = context.get<IOrderSubmission>();
    m_pricing = context.get<ICheckoutPricing>();
    m_shipping = context.get<IShippingAddressModel>();
    m_addressLines = context.get<IShippingAddressLines>();
    m_history = context.get<IOrderHistoryList>();
    m_views = context.get<GlobalViewManager>();
}

void M::subscribe(EventBus& bus)
{
    bus.on(ShippingAddressEvent::SHIPPING_DATA_ARRIVED, this, [this] {
        LoadingManager::hideBusyLoader();
        this->bus()->raise(ViewEvent::SHOW_SHIPPING_ADDRESS);
    });
}

QString M::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

// Null while the config, its settings or the ordering block is missing, so a caller has to test
// the result before reading a setting.
const FullRepOrderingVO* M::ordering() const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    return settings ? settings->fullRepOrderingBlock() : nullptr;
}

RepPendingOrderVO M::orderOf(const QVariant& screenData)
{
    // The data is either the bare order or the map that activate returned earlier. Anything else
    // ends in a default order, because QVariant::value gives a default-constructed value when the
    // type does not match.
    if (screenData.metaType() == QMetaType::fromType<RepPendingOrderVO>())
        return screenData.value<RepPendingOrderVO>();
    return screenData.toMap().value(ORDER_KEY).value<RepPendingOrderVO>();
}

QVariant M::activate(const QVariant& screenData)
{
    bus()->raise(GlobalEvents::UPDATE_MENU_INDEX, -1);
    const RepPendingOrderVO order = orderOf(screenData);
    // A bare order converts to an empty map, so LABEL_KEY is absent and orderTypeLabel takes its
    // first-fill path.
    const QVariantMap kept = screenData.toMap();
    const QString label = orderTypeLabel(order, kept);
    // Cleared before the pricing is looked up, so an activation without pricing does not keep the
    // figures of an earlier one.
    m_pageLoad.clear();
    const PricingDetailsVO* pricing = m_pricing ? m_pricing->pricingDetails() : nullptr;
    if (pricing)
        m_pageLoad = ConfirmationTexts::pageLoadData(
            *pricing, m_config ? m_config->userVO().marketCode : QString());
    // This comes after m_pageLoad is set, because the contentChanged raised in fill is also the
    // change signal of pageLoadData.
    fill(order, label);
    return QVariantMap{{ORDER_KEY, QVariant::fromValue(order)}, {LABEL_KEY, label}};
}

// The first fill finds the label and empties the delivery step's choices; later fills take
// the label the screen's data kept.
QString M::orderTypeLabel(const RepPendingOrderVO& order, const QVariantMap& kept)
{
    // The test is for the key and not for a non-empty text: a label that was empty on the first
    // fill stays as it was instead of being looked up again from choices already cleared.
    if (kept.contains(LABEL_KEY))
        return kept.value(LABEL_KEY).toString();
    const FullRepOrderingVO* block = ordering();
    if (!block || !m_config || !m_codes)
        return {};
    if (block->enableOrderListOnShipping != 1)
        return m_codes->getOrdTypeLabel(order.orderTyp);
    // The label has to be looked up before the next lines clear the order type it depends on.
    const QString label = m_codes->getOrdTypeLabel(m_config->spainOrderTyp);
    m_config->spainOrderTyp = QString();
    m_config->paymentType = QString();
    return label;
}

void M::fill(const RepPendingOrderVO& order, const QString& label)
{
    const FullRepOrderingVO* block = ordering();
    if (!block || !m_config)
        return;
    const PricingDetailsVO* pricing = m_pricing ? m_pricing->pricingDetails() : nullptr;
    // Both parts are needed: pricing details can be present while the last pricing did not
    // succeed, and such figures must not count as priced.
    const bool priced = pricing && m_pricing->lastPricingSucceeded();
    const std::optional<RepSubmitOrderResponseVO> answer =
        m_orders ? m_orders->submitOrderResponse() : std::nullopt;
    const QString dateTime = ConfirmationTexts::dateTime(order.onlnOrdSbmsnDt, m_config);
    const double orderId = order.repPendingOrderDetailVO.value<RepPendingOrderDetailVO>().ordId;
    // An id of NaN or 0 means no id and leaves the title empty. An id of 4711 gives the label, "#"
    // and 4711 in the market's digits.
    const bool hasId = !std::isnan(orderId) && orderId != 0;
    const bool submitFigures = priced && block->enableSubmitOrderPrcOnOrdConf != 0;
    QString title = hasId ? text(QStringLiteral("cpod_ord_id")) + u'#' +
                                MarketDigits::of(JsConv::numberToText(orderId))
                          : QString();
    // With submitted figures the confirmation number takes the place of the order id in the title.
    // If there is no answer, the label stands there without a number.
    if (submitFigures)
        title = text(QStringLiteral("oc_ord_conf_num")) +
                (answer ? MarketDigits::of(answer->ordCnfrmtnNbr) : QString());
    m_content = {
        {QStringLiteral("pageTitle"), text(QStringLiteral("roc_page_title"))},
        {QStringLiteral("title"), title},
        {QStringLiteral("header"),
         ConfirmationTexts::header(text(QStringLiteral("rohd_page_header")),
                                   text(QStringLiteral("brochure_label_campaign")), order.cmpgnNr,
                                   order.onlnOrdSbmsnDt, label, dateTime)},
        {QStringLiteral("priceMessage"), !priced && block->disableTevar == 0
                                             ? text(QStringLiteral("err_tevar_unavlbl"))
                                             : QString()},
        {QStringLiteral("shipToHeading"), text(QStringLiteral("rohd_shipped_to"))},
        {QStringLiteral("shipToName"), CheckoutFigures::representativeName(m_config)},
        {QStringLiteral("shipToAddress"),
         CheckoutFigures::shipToAddress(order, m_config, m_addressLines)},
        {QStringLiteral("paymentShown"), !paymentAddress().isEmpty()},
        {QStringLiteral("paymentLabel"), text(QStringLiteral("rohd_cta_make_paymt"))},
        {QStringLiteral("historyLabel"), text(QStringLiteral("roc_btn_view_ord_history"))},
        {QStringLiteral("continueLabel"), text(QStringLiteral("orders_total_continue"))},
    };
    // fillDelivery inserts into m_content, so it has to follow the assignment above, which
    // replaces the whole map, and precede the signal.
    fillDelivery(order);
    // Two separate gates. With successful pricing, disableTevar 0 and
    // enableSubmitOrderPrcOnOrdConf 0, the rows show the pricing's amounts and have no shipping,
    // tax or estimated total. With enableSubmitOrderPrcOnOrdConf 1 and an answer, those three rows
    // appear and the other amounts, except the service fee, come from the answer. The pointer into
    // the local answer is good for this call only.
    fillTotals(priced && block->disableTevar == 0 ? pricing : nullptr,
               answer && submitFigures ? &*answer : nullptr);
    emit contentChanged();
}

void M::fillTotals(const PricingDetailsVO* pricing, const RepSubmitOrderResponseVO* answer)
{
    // Emptied before the test for pricing, so a fill without usable pricing removes the rows of
    // the previous one.
    m_totals.clear();
    const FullRepOrderingVO* block = ordering();
    if (!pricing)
        return;
    const auto money = [](const Money& value) {
        return Utils::getLocaleCurrency(value.isValid() ? value : Money());
    };
    // A row that is not shown is left out of the list entirely, so the position of a row depends
    // on the settings and on whether there is an answer; name is what identifies it.
    const auto add = [this](const QString& name, const QString& key, const QString& value,
                            bool shown) {
        if (shown)
            m_totals.append(QVariantMap{{QStringLiteral("name"), name},
                                        {QStringLiteral("label"), text(key)},
                                        {QStringLiteral("value"), value},
                                        {QStringLiteral("shown"), true}});
    };
    // The counts come from the pricing in either case. For commission, the answer's discountAmt
    // stands in for the pricing's totalErngs.
    const bool submitted = answer != nullptr;
    add(QStringLiteral("products"), QStringLiteral("msod_total_products"),
        MarketDigits::of(JsConv::numberToText(pricing->totalProducts)), true);
    add(QStringLiteral("units"), QStringLiteral("msod_total_units"),
        MarketDigits::of(JsConv::numberToText(pricing->totalUnits)), true);
    add(QStringLiteral("shipping"), QStringLiteral("oc_shp_handling"),
        submitted ? money(answer->shipFeeAmt) : QString(), submitted);
    add(QStringLiteral("tax"), QStringLiteral("oc_tax"),
        submitted ? money(answer->taxAmt) : QString(), submitted);
    add(QStringLiteral("price"), QStringLiteral("total_price"),
        money(submitted ? answer->totalAmt : pricing->brchrPrc),
        block->odShowBrochureTotalPrice != 0);
    add(QStringLiteral("repPrice"), QStringLiteral("rep_price"),
        money(submitted ? answer->tevarOrderTotal : pricing->repPrc),
        block->odShowRepTotalPrice != 0);
    add(QStringLiteral("fee"), QStringLiteral("service_fee"),
        money(CheckoutFigures::serviceFee(pricing, m_config, m_shipping)),
        block->odShowServiceCharge != 0);
    add(QStringLiteral("commission"), QStringLiteral("total_commission"),
        money(submitted ? answer->discountAmt : pricing->totalErngs),
        block->odShowRepTotalCommission != 0);
    add(QStringLiteral("estimated"), QStringLiteral("oc_est_ord_tot"),
        submitted ? money(answer->amtDueAmt) : QString(), submitted);
}

void M::fillDelivery(const RepPendingOrderVO& order)
{
    const FullRepOrderingVO* block = ordering();
    QString heading = text(QStringLiteral("rohd_delivery_date_range"));
    QString line =
        CheckoutFigures::deliveryRange(m_config, order.orderTyp, order.cmpgnNr, order.cmpgnYrNr);
    // An EXPRESS_PUP order with a date of its own shows that date under the single-date heading.
    // Without one it keeps the range computed above, like the other order types.
    if (order.orderTyp == AppConstants::EXPRESS_PUP && !order.dlvryDt.isEmpty()) {
        heading = text(QStringLiteral("rohd_delivery_date"));
        line = order.dlvryDt;
    }
    m_content.insert({{QStringLiteral("deliveryShown"), block->showShippingDates != 0},
                      {QStringLiteral("deliveryHeading"), heading},
                      {QStringLiteral("deliveryLine"), line}});
}

// Only an https page with a host leaves the app, unchanged and with no parameters: a payment
// page must not be read or altered on the way.
QString M::paymentAddress() const
{
    const FullRepOrderingVO* block = ordering();
    // A nonzero enablePaymentGateway hides the payment button just as an empty address does, since
    // fill derives paymentShown from this result.
    if (!block || block->enablePaymentGateway != 0 || block->paymentProcessingURL.isEmpty())
        return {};
    const QUrl url(block->paymentProcessingURL);
    if (url.scheme().toLower() != u"https" || url.host().isEmpty()) {
        Utils::log(QStringLiteral("The payment address is not an https page; not shown"));
        return {};
    }
    return block->paymentProcessingURL;
}

void M::makePayment() const
{
    // The address is worked out again at the tap, so the checks that decided whether the button is
    // shown also hold for what is opened.
    const QString address = paymentAddress();
    if (!address.isEmpty())
        UrlOpener::current().openUrl(QUrl(address));
}

void M::showOrderHistory()
{
    // The held list is emptied before the history screen is pushed, so that the screen does not
    // open on the old entries.
    if (m_history)
        m_history->clearOrderHistoryList();
    CheckoutEnding::push(m_views, QStringLiteral("OrderHistoryView"));
}

void M::continueShopping() const
{
    CheckoutEnding::push(m_views, QStringLiteral("BrochureListView"));
}
