/*
 * Drives the order review: it loads pricing if needed, draws the review from the models, and takes
 * the user on to placing the order, the pricing details or a checkout step. Model events are
 * turned into view events on the bus, and SHOW_ORDER_REVIEW leads to display, which rebuilds
 * everything shown. Where replacement products are enabled, a stock check runs before both the
 * submission and the pricing details, and m_showPricingDetail remembers which of the two its
 * answer continues. The submission itself is left to OrderPlacement, whose stage feeds back into
 * placeEnabled.
 */
#include "OrderReviewViewPM.h"

#include "CheckoutEnding.h"
#include "CheckoutFigures.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/records/JsConv.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"
#include "forms/events/ShippingAddressEvent.h"
#include "order/model/events/PricingDetailsEvent.h"
#include "order/model/events/RepPendingOrderModelEvent.h"
#include "order/model/model/ICheckoutOrder.h"
#include "order/model/model/ICheckoutPricing.h"
#include "order/model/model/IOrderSubmission.h"
#include "order/model/model/IOrderTotalModel.h"
#include "order/model/model/IPricingDetailModel.h"
#include "OrderPlacement.h"
#include "search/events/ItemAvailabilityDetailsEvent.h"
#include "search/model/IItemAvailabilityDetailModel.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/ViewNavigator.h"
#include "shipping/model/IShippingAddressLines.h"
#include "shipping/model/IShippingAddressModel.h"

#include <cmath>

using M = OrderReviewViewPM;

namespace {
constexpr int REPRESENTATIVE = 1;
// From a review the substitute options opened: itself, the substitute options, the
// out-of-stock list and the first review.
constexpr int POPS_FROM_SUBSTITUTION = 4;

// A count that is NaN is shown as 0 in the market's digits.
QString countText(double value)
{
    return MarketDigits::of(JsConv::numberToText(std::isnan(value) ? 0 : value));
}
} // namespace

void M::wire(Context& context)
{
    m_orders = context.get<ICheckoutOrder>();
    m_submission = context.get<IOrderSubmission>();
    m_pricing = context.get<IPricingDetailModel>();
    m_prices = context.get<ICheckoutPricing>();
    m_shipping = context.get<IShippingAddressModel>();
    m_addressLines = context.get<IShippingAddressLines>();
    m_availability = context.get<IItemAvailabilityDetailModel>();
    m_totals = context.get<IOrderTotalModel>();
    m_config = context.get<AppConfigModel>();
    m_codes = context.get<CodeLookupConfigModel>();
    m_language = context.get<LanguageModel>();
    m_sync = context.get<ISyncState>();
    m_views = context.get<GlobalViewManager>();
    m_network = context.get<NetworkManager>();
}

void M::subscribe(EventBus& bus)
{
    using E = RepPendingOrderModelEvent;
    using P = PricingDetailsEvent;
    using A = ItemAvailabilityDetailsEvent;
    using S = ShippingAddressEvent;
    // Created here because it needs the bus. Its stage is part of placeEnabled, so the connection
    // below passes each stage change on as placingChanged.
    m_placement = CheckoutEnding::start(this, bus, m_submission, m_orders, m_views, m_network,
                                        [this](const QString& key) { return text(key); });
    connect(m_placement, &OrderPlacement::stageChanged, this, &M::placingChanged);

    // The model's event is not drawn directly: it ends the overlay and raises the view event that
    // display is subscribed to further down. The other handlers of this kind follow the same two
    // steps.
    bus.on(P::PRICING_DETAILS_LOADED, this, [this] {
        LoadingManager::hideBusyLoader();
        this->bus()->raise(ViewEvent::SHOW_ORDER_REVIEW);
    });
    bus.on(A::OUT_OF_STOCK_ITEMS_LOADED, this, [this] {
        LoadingManager::hideBusyLoader();
        this->bus()->raise(ViewEvent::SHOW_OUT_OF_STOCK_ITEM_VIEW);
    });
    bus.on(A::OUT_OF_STOCK_ITEM_NOT_FOUND, this, [this] {
        LoadingManager::hideBusyLoader();
        this->bus()->raise(ViewEvent::NO_OUT_OF_STOCK_ITEMS_FOUND);
    });
    bus.on(A::OUT_OF_STOCK_ITEM_ERROR, this, &M::onStockCheckFailed);
    // These two events are not tied to one request. onStockCheckLost therefore acts only while a
    // stock check is out and raises no alert of its own.
    bus.on(AppErrorEvent::NETWORK_FAILURE, this, &M::onStockCheckLost);
    bus.on(AppDataEvent::LOGIN_FAILURE, this, &M::onStockCheckLost);
    bus.on(E::REP_PENDING_ORDER_DETAILS_LOADED, this, &M::loadRepOrdersTotal);
    bus.on(E::REP_ORDER_TOTAL_LOADED, this, [this](const Event& event) { onTotal(event, false); });
    bus.on(E::REP_ORDER_TOTAL_NOT_FOUND, this,
           [this](const Event& event) { onTotal(event, true); });
    bus.on(E::REP_PENDING_ORDER_DETAILS_READY, this, [this] {
        LoadingManager::hideBusyLoader();
        this->bus()->raise(ViewEvent::SHOW_ORDER_REVIEW);
    });
    bus.on(E::REP_PENDING_ORDER_DETAILS_NOT_FOUND, this, [] { LoadingManager::hideBusyLoader(); });
    bus.on(S::SHIPPING_DATA_ARRIVED, this, [this] {
        LoadingManager::hideBusyLoader();
        this->bus()->raise(ViewEvent::SHOW_SHIPPING_ADDRESS);
    });
    bus.on(S::SHIPPING_DATA_UPDATE_FORPYMT, this, &M::onPaymentAnswer);
    bus.on(S::SHIPPING_DATA_UPDATE_ERROR, this, &M::onPaymentRefused);
    bus.on(AppErrorEvent::ON_RESULT_ERROR, this, &M::onResultError);
    // What the screen hears.
    bus.on(ViewEvent::SHOW_ORDER_REVIEW, this, &M::display);
    bus.on(ViewEvent::SHOW_PRICE_NOT_FOUND, this, &M::showPriceNotFound);
    bus.on(ViewEvent::SHOW_OUT_OF_STOCK_ITEM_VIEW, this, &M::onShowOutOfStock);
    bus.on(ViewEvent::NO_OUT_OF_STOCK_ITEMS_FOUND, this, &M::onNoOutOfStock);
}

QString M::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

const FullRepOrderingVO* M::ordering() const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    return settings ? settings->fullRepOrderingBlock() : nullptr;
}

QString M::marketCode() const
{
    // Upper case here lets the comparisons with "ES" and "PL" hold for a code stored as "es" or
    // "pl" too.
    return m_config ? m_config->userVO().marketCode.toUpper() : QString();
}

QVariantList M::rowValues() const
{
    QVariantList values;
    for (const CheckoutStepRowVO& row : m_rows)
        values.append(QVariant::fromValue(row));
    return values;
}

void M::setTermsAccepted(bool accepted)
{
    if (m_termsAccepted == accepted)
        return;
    m_termsAccepted = accepted;
    emit placingChanged();
}

bool M::placeEnabled() const
{
    // All conditions have to hold: terms accepted, no stock check out, and a placement that is
    // idle or has an unknown outcome. Whatever changes one of them has to emit placingChanged, or
    // the button keeps its old state.
    return m_termsAccepted && !m_checkingStock && m_placement && m_placement->canPlace();
}

bool M::certificationShown() const
{
    const FullRepOrderingVO* block = ordering();
    return block && block->enableAgrmntIndOnSubmit == 1;
}

void M::setStockCheck(bool running)
{
    m_checkingStock = running;
    emit placingChanged();
}

// ---- Opening and activation ----------------------------------------------------------------

void M::open(const QVariant& pushData, const QVariant& returnObject)
{
    const QVariantMap data = pushData.toMap();
    // Any opener other than the product options is reduced to an empty text, so back() has just
    // two cases to tell apart.
    m_openFrom = data.value(QStringLiteral("openFrom")).toString() == PRODUCT_OPTION_VIEW
                     ? PRODUCT_OPTION_VIEW
                     : QString();
    // Remembered for activate, which uses it once to redraw without loading the pricing again.
    m_backFromPriceDetails =
        returnObject.toMap().value(QStringLiteral("isBackFromPriceDetails")).toBool();
    const FullRepOrderingVO* block = ordering();
    if (!block || block->enableOrderListOnShipping != 1 || !m_shipping)
        return;
    // No overlay is shown for this request, since no event follows that would take it down;
    // fillMarketLine reads whatever has arrived when the review is drawn.
    if (marketCode() == u"ES") {
        m_shipping->loadShippingDetailsData();
        return;
    }
    if (marketCode() == u"PL") {
        // This overlay is taken down by onPaymentAnswer or onPaymentRefused, depending on how the
        // update ends.
        LoadingManager::showBusyLoader();
        m_shipping->mergeRepForPayment();
    }
}

void M::activate()
{
    // A row chosen on an earlier visit is forgotten, so the next layout of the step list does not
    // push its screen.
    m_selectedIndex = -1;
    emit selectionChanged();
    const FullRepOrderingVO* block = ordering();
    if (!block)
        return;
    // With pricing switched off, m_priceError hides the amounts and the pricing button.
    // m_pricingFailed is left alone here, because this is a setting and not a failure to report to
    // the user.
    if (block->disableTevar != 0) {
        m_priceError = true;
        m_backFromPriceDetails = false;
        display();
        return;
    }
    // The flag is used up here: this activation redraws from the pricing in memory, and the next
    // one checks isDirty again.
    if (m_backFromPriceDetails) {
        m_backFromPriceDetails = false;
        display();
        return;
    }
    // With dirty pricing nothing is drawn yet. The review appears when PRICING_DETAILS_LOADED or
    // SHOW_PRICE_NOT_FOUND arrives.
    if (m_pricing && m_pricing->isDirty()) {
        loadPricingDetails();
        return;
    }
    display();
}

void M::loadPricingDetails()
{
    const std::optional<RepPendingOrderVO> order =
        m_orders ? m_orders->selectedRepPendingOrderVO() : std::nullopt;
    // Tested before the overlay is shown, because without a request no answer would come to hide
    // it.
    if (!m_pricing || !order)
        return;
    LoadingManager::showBusyLoader();
    m_pricing->loadPricingDetails(*order, false);
}

void M::loadRepOrdersTotal()
{
    const std::optional<RepPendingOrderVO> order =
        m_orders ? m_orders->selectedRepPendingOrderVO() : std::nullopt;
    if (m_totals && order)
        m_totals->loadOrderTotal(*order);
}

// Totals a sync asks for belong to every pending order in turn; another order's are not ours.
void M::onTotal(const Event& event, bool redraw)
{
    if (m_sync && m_sync->isSyncing())
        return;
    const std::optional<RepPendingOrderVO> order =
        m_orders ? m_orders->selectedRepPendingOrderVO() : std::nullopt;
    const QVariantMap total = event.dataMap().value(QStringLiteral("order")).toMap();
    const QVariant id = total.value(QStringLiteral("orderId"));
    // With order 500 selected, a total carrying orderId 501 is dropped. A total without a valid
    // orderId is accepted, since it cannot be told apart from the selected order's own.
    if (!order || (id.isValid() && id.toDouble() != order->ordId))
        return;
    // When no total was found the review is drawn with what the models already hold. Otherwise the
    // total goes into the order model, which is known to be there because the selected order came
    // from it.
    if (redraw) {
        LoadingManager::hideBusyLoader();
        bus()->raise(ViewEvent::SHOW_ORDER_REVIEW);
        return;
    }
    m_orders->updateRepInfo(event.dataMap());
}

// ---- Failures ------------------------------------------------------------------------------

void M::alert(const QString& message, bool modal) const
{
    CheckoutEnding::alert(
        message, [this](const QString& key) { return text(key); }, modal);
}

void M::onResultError(const Event& event)
{
    LoadingManager::hideBusyLoader();
    // An error answer may belong to the stock check, so a check that is out is ended here as well;
    // without one the call does nothing.
    onStockCheckLost();
    const QVariantMap error = CheckoutFigures::errorRecord(event.dataMap());
    const QString code = error.value(QStringLiteral("code")).toString();
    const QString message = error.value(QStringLiteral("message")).toString();
    // The server's own message goes along with the code, and it is used directly when there is no
    // language model.
    alert(m_language ? m_language->getErrorMsgByCode(code, message, REPRESENTATIVE) : message);
}

void M::onStockCheckFailed(const Event& event)
{
    LoadingManager::hideBusyLoader();
    // The wish to see the pricing details ends with the failed check. If it stayed, a later check
    // started by Place Order would open the pricing details instead of submitting.
    m_showPricingDetail = false;
    setStockCheck(false);
    alert(event.dataMap().value(QStringLiteral("errorMsg")).toString(), true);
}

// The application's handling alerts a check that got no readable answer, or whose renewal of
// the sign-in failed; Place Order and the pricing details button work again instead of waiting
// for an answer that will not come.
void M::onStockCheckLost()
{
    if (!m_checkingStock)
        return;
    m_showPricingDetail = false;
    setStockCheck(false);
}

void M::showPriceNotFound()
{
    // Two flags, because they do different things: m_priceError removes the amounts and the
    // pricing button, m_pricingFailed adds the message that explains their absence.
    m_priceError = true;
    m_pricingFailed = true;
    display();
}

// A refused payment answer has no text of the review's own: its message, the fee of 0.
void M::onPaymentRefused(const Event& event)
{
    LoadingManager::hideBusyLoader();
    alert(
        CheckoutFigures::errorRecord(event.dataMap()).value(QStringLiteral("message")).toString());
    // An answer can arrive before the review was first drawn. Drawing is then left to activate and
    // the pricing events.
    if (m_displayed)
        display();
}

void M::onPaymentAnswer()
{
    LoadingManager::hideBusyLoader();
    // A redraw is needed only where the service fee is taken from the delivery step, as that is
    // the amount this answer can change.
    if (m_displayed && CheckoutFigures::feeFromDeliveryStep(m_config))
        display();
}

// ---- Display -------------------------------------------------------------------------------

void M::fillHeader(const RepPendingOrderDetailVO* detail)
{
    const FullRepOrderingVO* block = ordering();
    m_review.insert(QStringLiteral("header"), text(QStringLiteral("osr_review_page_header")));
    m_review.insert(QStringLiteral("subHeader"),
                    text(QStringLiteral("osr_review_page_sub_header")));
    // Without a detail or with a NaN id the line is empty, instead of showing the 0 that countText
    // would make of NaN.
    const bool hasOrderId = detail && !std::isnan(detail->ordId);
    m_review.insert(QStringLiteral("orderLine"), hasOrderId ? text(QStringLiteral("cpod_ord_id")) +
                                                                  u'#' + countText(detail->ordId)
                                                            : QString());
    QString campaign;
    // Campaign 5 of 2024 gives the label, then "5 - 2024" in the market's digits, a space and the
    // type label. The type comes from the delivery step's choice where enableOrderListOnShipping
    // is 1, otherwise from the order's detail.
    if (detail) {
        const QString type =
            block->enableOrderListOnShipping == 1 ? m_config->spainOrderTyp : detail->orderTyp;
        campaign = text(QStringLiteral("brochure_label_campaign")) +
                   MarketDigits::of(detail->cmpgnNr + QStringLiteral(" - ") + detail->cmpgnYrNr) +
                   u' ' + (m_codes ? m_codes->getOrdTypeLabel(type) : QString());
    }
    m_review.insert(QStringLiteral("campaignLine"), campaign);
    m_review.insert(QStringLiteral("deadline"),
                    CheckoutFigures::deadline(text(QStringLiteral("msod_ord_subm_deadline")),
                                              detail, m_config));
}

void M::fillTotals(const PricingDetailsVO* pricing, const RepPendingOrderDetailVO* detail)
{
    const FullRepOrderingVO* block = ordering();
    // Pricing left in memory does not count once m_priceError is set. Products and units then come
    // from the order's detail, or are 0 without one, while the amounts become empty texts.
    const bool priced = !m_priceError && pricing;
    // Takes the setting as a pointer to member, so each amount names its own switch. An amount is
    // shown when its switch is nonzero and the order is priced; a switch alone does not bring up
    // an empty amount.
    const auto shown = [block, priced](int FullRepOrderingVO::*setting) {
        return priced && block->*setting != 0;
    };
    const double products = priced ? pricing->totalProducts : (detail ? detail->totalProducts : 0);
    const double units = priced ? pricing->totalUnits : (detail ? detail->totalUnits : 0);
    const auto amount = [priced](const Money& value) {
        return priced ? Utils::getLocaleCurrency(value) : QString();
    };
    m_review.insert({
        {QStringLiteral("productsLabel"), text(QStringLiteral("msod_total_products"))},
        {QStringLiteral("products"), countText(products)},
        {QStringLiteral("unitsLabel"), text(QStringLiteral("msod_total_units"))},
        {QStringLiteral("units"), countText(units)},
        {QStringLiteral("priceLabel"), text(QStringLiteral("total_price"))},
        {QStringLiteral("price"), amount(pricing ? pricing->brchrPrc : Money())},
        {QStringLiteral("priceShown"), shown(&FullRepOrderingVO::odShowBrochureTotalPrice)},
        {QStringLiteral("repPriceLabel"), text(QStringLiteral("rep_price"))},
        {QStringLiteral("repPrice"), amount(pricing ? pricing->repPrc : Money())},
        {QStringLiteral("repPriceShown"), shown(&FullRepOrderingVO::odShowRepTotalPrice)},
        {QStringLiteral("feeLabel"), text(QStringLiteral("service_fee"))},
        {QStringLiteral("fee"), amount(CheckoutFigures::serviceFee(pricing, m_config, m_shipping))},
        {QStringLiteral("feeShown"), shown(&FullRepOrderingVO::odShowServiceCharge)},
        {QStringLiteral("commissionLabel"), text(QStringLiteral("total_commission"))},
        {QStringLiteral("commission"), amount(pricing ? pricing->totalErngs : Money())},
        {QStringLiteral("commissionShown"), shown(&FullRepOrderingVO::odShowRepTotalCommission)},
        {QStringLiteral("pricingButtonShown"), !m_priceError},
        {QStringLiteral("pricingButtonLabel"), text(QStringLiteral("osr_btn_view_prcd"))},
        {QStringLiteral("priceErrorMessage"),
         m_pricingFailed ? text(QStringLiteral("err_tevar_unavlbl")) : QString()},
    });
}

void M::fillDelivery(const RepPendingOrderVO* order)
{
    const FullRepOrderingVO* block = ordering();
    const bool marketLine = block->enableOrderListOnShipping == 1;
    m_review.insert(QStringLiteral("deliveryShown"), block->showShippingDates != 0);
    m_review.insert(QStringLiteral("deliveryHeading"),
                    text(QStringLiteral("rohd_delivery_date_range")));
    // The computed range and the market's own line exclude each other: where
    // enableOrderListOnShipping is 1 the range is still filled in but marked as not shown.
    m_review.insert(QStringLiteral("rangeShown"), !marketLine);
    m_review.insert(QStringLiteral("range"),
                    order ? CheckoutFigures::deliveryRange(m_config, order->orderTyp,
                                                           order->cmpgnNr, order->cmpgnYrNr)
                          : QString());
    // Set to empty first, so the entry exists in every market; fillMarketLine overwrites it for
    // "ES" and "PL" alone.
    m_review.insert(QStringLiteral("marketLine"), QString());
    if (marketLine)
        fillMarketLine();
}

// What the shipping model holds when the review draws: its answer to the review's own request
// raises no event.
void M::fillMarketLine()
{
    const ShippingDetailsVO* details = m_shipping ? m_shipping->shipDetlVO() : nullptr;
    if (marketCode() == u"ES") {
        // Missing details count as 0 and 0, which gives no line. Counts of 3 and 3 use the text
        // for several days with 3, 1 and 1 the text for one day, and 2 and 5 the range from 2 to
        // 5. The order of the tests matters, because an end of 0 must be caught before the
        // comparison of equal counts.
        const int start = details ? details->dlvryDlayStrtCnt : 0;
        const int end = details ? details->dlvryDlayEndCnt : 0;
        QString line;
        if (end == 0)
            line.clear();
        else if (start == end && end > 1)
            line = Utils::replaceString(text(QStringLiteral("ch_dlvry_date_value_multiple")),
                                        QStringLiteral("{ndays}"),
                                        MarketDigits::of(QString::number(end)));
        else if (start == end)
            line = text(QStringLiteral("ch_dlvry_date_value_one"));
        else
            line = Utils::replaceString(
                Utils::replaceString(text(QStringLiteral("ch_dlvry_date_range")),
                                     QStringLiteral("{dayfrom}"),
                                     MarketDigits::of(QString::number(start))),
                QStringLiteral("{dayto}"), MarketDigits::of(QString::number(end)));
        m_review.insert(QStringLiteral("marketLine"), line);
        return;
    }
    if (marketCode() == u"PL") {
        // Replaces the range heading that fillDelivery has already inserted, so this has to run
        // after it.
        m_review.insert(QStringLiteral("deliveryHeading"),
                        text(QStringLiteral("rohd_delivery_date")));
        m_review.insert(QStringLiteral("marketLine"), details ? details->dlvryDt : QString());
    }
}

void M::fillShipTo(const RepPendingOrderVO* order)
{
    m_review.insert(QStringLiteral("shipToHeading"), text(QStringLiteral("rohd_shipped_to")));
    m_review.insert(QStringLiteral("shipToName"), CheckoutFigures::representativeName(m_config));
    m_review.insert(QStringLiteral("shipToAddress"),
                    order ? CheckoutFigures::shipToAddress(*order, m_config, m_addressLines)
                          : QString());
}

void M::display()
{
    const FullRepOrderingVO* block = ordering();
    // The fill methods below read the ordering block and the config without testing them; this
    // check is what allows that. The order, its detail and the pricing may be missing, and each
    // fill method copes with that.
    if (!block || !m_orders || !m_config)
        return;
    const std::optional<RepPendingOrderVO> order = m_orders->selectedRepPendingOrderVO();
    const RepPendingOrderDetailVO* detail = m_orders->repPODetailVO();
    const PricingDetailsVO* pricing = m_prices ? m_prices->pricingDetails() : nullptr;
    // The map is rebuilt from nothing, so no entry of an earlier drawing survives, and
    // reviewChanged is emitted once at the end, when the texts and the rows belong together.
    m_review.clear();
    fillHeader(detail);
    fillTotals(pricing, detail);
    fillDelivery(order ? &*order : nullptr);
    fillShipTo(order ? &*order : nullptr);
    m_review.insert({
        {QStringLiteral("termsText"), text(QStringLiteral("orders_agree_to_terms"))},
        {QStringLiteral("termsLink"), text(QStringLiteral("settings_edit_terms_condition"))},
        {QStringLiteral("placeLabel"), text(QStringLiteral("osr_btn_submit_order"))},
        {QStringLiteral("certificationTitle"), text(QStringLiteral("prsnl_Ind_Title"))},
        {QStringLiteral("certificationMessage"), text(QStringLiteral("prsnl_Ind_Msg"))},
        {QStringLiteral("agreeLabel"), text(QStringLiteral("prsnl_Ind_Agree_Btn_Label"))},
        {QStringLiteral("refuseLabel"), text(QStringLiteral("prsnl_Ind_Do_Not_Agree_Btn_Label"))},
    });
    const CheckoutStepRows::Marks marks = CheckoutStepRows::Marks::of(order ? &*order : nullptr);
    m_rows = CheckoutStepRows::rows(*block, m_config->settings()->enableBrocPackWarning,
                                    CheckoutStepRows::Counts::of(detail), marks,
                                    [this](const QString& key) { return text(key); });
    // From here on the payment answers may redraw the review.
    m_displayed = true;
    emit reviewChanged();
}

// ---- Placing the order ---------------------------------------------------------------------

void M::placeOrder(const QString& certification)
{
    // The same condition that enables the button is tested again, so a repeated tap while a check
    // or a submission is out has no effect.
    if (!placeEnabled())
        return;
    // Stored before either path below, because the submission may start later from the stock
    // check's answer. Anything other than "Y", an empty text included, is recorded as "N".
    if (certificationShown() && m_submission)
        m_submission->setPrsnlInd(certification == u"Y" ? QStringLiteral("Y")
                                                        : QStringLiteral("N"));
    const FullRepOrderingVO* block = ordering();
    // The submission does not start here: it follows in onNoOutOfStock once the check finds
    // nothing to decide.
    if (block && block->showReplacementProducts != 0) {
        getItemAvailability();
        return;
    }
    doSubmitOrder();
}

void M::doSubmitOrder()
{
    if (m_placement)
        m_placement->place();
}

void M::getItemAvailability()
{
    const std::optional<RepPendingOrderVO> order =
        m_orders ? m_orders->selectedRepPendingOrderVO() : std::nullopt;
    // Tested before the check is marked as running. Otherwise Place Order would stay disabled,
    // waiting for the answer to a request that was not sent.
    if (!m_availability || !order)
        return;
    setStockCheck(true);
    LoadingManager::showBusyLoader();
    m_availability->getSubstituteProducts(*order);
}

void M::viewPricingDetails()
{
    const FullRepOrderingVO* block = ordering();
    if (block && block->showReplacementProducts != 0) {
        // The flag must not be set while a check is out: a check started by Place Order would then
        // end in the pricing details instead of the submission.
        if (m_checkingStock)
            return;
        m_showPricingDetail = true;
        getItemAvailability();
        return;
    }
    push(QStringLiteral("PricingDetailsView"));
}

void M::onNoOutOfStock()
{
    // Ended before going on, so Place Order depends on the placement's stage alone from here. The
    // flag then selects the continuation and is cleared, so it applies to this one check.
    setStockCheck(false);
    if (m_showPricingDetail) {
        m_showPricingDetail = false;
        push(QStringLiteral("PricingDetailsView"));
        return;
    }
    doSubmitOrder();
}

// Every listed line kept: nothing is left to decide, so the check counts as passed.
void M::onShowOutOfStock()
{
    if (!m_availability)
        return;
    // Has to be set while m_showPricingDetail still tells where the check started; the flag is
    // cleared further down, or in onNoOutOfStock.
    m_availability->setOpenFrom(m_showPricingDetail
                                    ? IItemAvailabilityDetailModel::OPEN_FROM_PRICING
                                    : IItemAvailabilityDetailModel::OPEN_FROM_REVIEW);
    if (!m_availability->hasLinesToDecide()) {
        onNoOutOfStock();
        return;
    }
    m_showPricingDetail = false;
    setStockCheck(false);
    QVariantMap data;
    // Without details the entry is left out of the map, and the list screen is still pushed.
    if (const auto details = m_availability->substituteProductDetailsVO())
        data.insert(QStringLiteral("substituteProductDetail"), QVariant::fromValue(*details));
    push(QStringLiteral("OutOfStockItemsListView"), data);
}

// ---- Navigation ----------------------------------------------------------------------------

void M::selectRow(int index)
{
    // Choosing a row only records it and signals the change. The screen is pushed by
    // stepListLaidOut, after the list has been laid out with the new selection.
    if (index < 0 || index >= m_rows.size())
        return;
    m_selectedIndex = index;
    emit selectionChanged();
}

void M::stepListLaidOut()
{
    // The list can be laid out many times for one choice, so nothing happens without a valid row
    // or once a screen has been pushed.
    if (m_pushed || m_selectedIndex < 0 || m_selectedIndex >= m_rows.size())
        return;
    const std::optional<RepPendingOrderVO> order =
        m_orders ? m_orders->selectedRepPendingOrderVO() : std::nullopt;
    const CheckoutStepRows::Target target = CheckoutStepRows::target(
        m_rows.at(m_selectedIndex).view, CheckoutStepRows::Switches::rowTap(),
        order ? order->orderTyp : QString(), AppConstants::supportFullRepOrd, *ordering());
    // A row that leads nowhere returns before m_pushed is set, so another row can still be chosen.
    if (target.screen.isEmpty())
        return;
    m_pushed = true;
    push(target.screen, target.data);
}

void M::back()
{
    ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr;
    if (!stack)
        return;
    // Coming from the substitute options, a single pop would land on them again, so the whole
    // detour is removed in one step.
    if (m_openFrom == PRODUCT_OPTION_VIEW)
        stack->popViews(POPS_FROM_SUBSTITUTION);
    else
        stack->popView();
}

void M::push(const QString& screen, const QVariant& data) const
{
    CheckoutEnding::push(m_views, screen, data);
}

void M::tearDown()
{
    // The placement lives from subscribe to here. Qt drops its stageChanged connection along with
    // it.
    delete m_placement;
}
