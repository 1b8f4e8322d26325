/*
 * Drives the pricing details screen: activation either shows the pricing already held or asks for
 * a new one, whose answer comes back over the event bus and ends in the same showPricing. That
 * method rebuilds the sort entries, lines, detail texts, totals and meter, and applySort turns the
 * lines into rows and reports the page view. Placing is left to an OrderPlacement object made in
 * subscribe, whose stage together with the accepted terms decides whether the button is enabled.
 * The calls need an order: wire sets the pointers, subscribe uses them, and only then can the
 * screen be activated.
 */
#include "PricingDetailsViewPM.h"

#include "CheckoutEnding.h"
#include "CheckoutFigures.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/records/JsConv.h"
#include "core/utils/Utils.h"
#include "order/checkout/ui/comp/DiscountMeterGeometry.h"
#include "order/model/events/PricingDetailsEvent.h"
#include "order/model/model/ICheckoutOrder.h"
#include "order/model/model/ICheckoutPricing.h"
#include "order/model/model/IOrderSubmission.h"
#include "order/model/model/IPricingDetailModel.h"
#include "OrderPlacement.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/ViewNavigator.h"
#include "shipping/model/IShippingAddressModel.h"

#include <cmath>

using M = PricingDetailsViewPM;

namespace {
const QString ORDERS = QStringLiteral("Orders");
// Itself, the product options and the out-of-stock list.
constexpr int POPS_FROM_PRODUCT_OPTIONS = 3;

// A missing value converts to 0 and NaN is replaced by 0, so the screen shows "0" in both cases.
QString countText(const QVariant& value)
{
    const double number = value.toDouble();
    return JsConv::numberToText(std::isnan(number) ? 0 : number);
}
} // namespace

void M::wire(Context& context)
{
    m_orders = context.get<ICheckoutOrder>();
    m_submission = context.get<IOrderSubmission>();
    m_pricing = context.get<IPricingDetailModel>();
    m_prices = context.get<ICheckoutPricing>();
    m_shipping = context.get<IShippingAddressModel>();
    m_config = context.get<AppConfigModel>();
    m_codes = context.get<CodeLookupConfigModel>();
    m_language = context.get<LanguageModel>();
    m_tracker = context.get<IPageLoadTracker>();
    m_views = context.get<GlobalViewManager>();
    m_network = context.get<NetworkManager>();
}

void M::subscribe(EventBus& bus)
{
    using P = PricingDetailsEvent;
    // The placement is built from the pointers wire has set, so wire must run before this. Its
    // text callback captures this model, which is one reason tearDown deletes the placement with
    // the screen.
    m_placement = CheckoutEnding::start(this, bus, m_submission, m_orders, m_views, m_network,
                                        [this](const QString& key) { return text(key); });
    // placeEnabled depends on the placement's canPlace, so a change of stage must make the screen
    // read the property again.
    connect(m_placement, &OrderPlacement::stageChanged, this, &M::placingChanged);

    bus.on(P::PRICING_DETAILS_LOADED, this, [this] {
        // This ends the busy display started in loadPricingDetails. The answer is then passed on
        // as a view event, and the subscription below turns that event into a call of showPricing.
        LoadingManager::hideBusyLoader();
        this->bus()->raise(ViewEvent::SHOW_PRICE_DETAILS);
    });
    // What the screen hears.
    bus.on(ViewEvent::SHOW_PRICE_DETAILS, this, &M::showPricing);
    bus.on(ViewEvent::SHOW_PRICE_NOT_FOUND, this, &M::showPriceNotFound);
    bus.on(ViewEvent::MY_ORDER_COUNT_UPDATED, this,
           [this](const Event& event) { updateCounts(event.dataMap()); });
    bus.on(ViewEvent::MY_ORDER_DETAIL_NOT_FOUND, this, [this] {
        m_notFound = true;
        emit detailsChanged();
    });
}

void M::tearDown()
{
    // m_placement is a QPointer and becomes null by itself here, so later null checks in
    // placeEnabled and place still hold. Deleting a null pointer does nothing.
    delete m_placement;
}

QString M::text(const QString& key) const
{
    // Without a language model the key itself is shown in place of the text.
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

const FullRepOrderingVO* M::ordering() const
{
    // The result is null when the config model, its settings or the ordering block is absent, so
    // callers check it before reading a setting.
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    return settings ? settings->fullRepOrderingBlock() : nullptr;
}

bool M::placingAllowed() const
{
    // Placing is allowed when there is no ordering block; only a nonzero setting turns it off.
    const FullRepOrderingVO* block = ordering();
    return !block || block->disableOrdSubmissionOnPricingDetail == 0;
}

void M::setTermsAccepted(bool accepted)
{
    // An unchanged value sends no signal, so a check box bound both ways does not set off another
    // round of updates.
    if (m_termsAccepted == accepted)
        return;
    m_termsAccepted = accepted;
    emit placingChanged();
}

bool M::placeEnabled() const
{
    // With placing turned off the button only leads back to the review, so it stays enabled
    // without accepted terms.
    if (!placingAllowed())
        return true;
    return m_termsAccepted && m_placement && m_placement->canPlace();
}

PricingDetailLines::RowSettings M::rowSettings() const
{
    PricingDetailLines::RowSettings settings;
    settings.brochurePriceTxt = text(QStringLiteral("brochure_price"));
    settings.representativePriceTxt = text(QStringLiteral("rep_price"));
    settings.commissionPriceTxt = text(QStringLiteral("rep_commission"));
    settings.itemTxt = text(QStringLiteral("line_item_number"));
    settings.brochureLabelCampaign = text(QStringLiteral("brochures_footer"));
    settings.qtyTxt = text(QStringLiteral("brochure_product_list_quantity"));
    settings.globalGreenText = text(QStringLiteral("global_pai_green_txt"));
    settings.globalYellowText = text(QStringLiteral("global_pai_yellow_txt"));
    settings.globalRedText = text(QStringLiteral("global_pai_red_txt"));
    settings.globalGreyText = text(QStringLiteral("global_pai_grey_txt"));
    const FullRepOrderingVO* block = ordering();
    // The texts are set before this check, so without an ordering block the rows still have their
    // labels and keep the default switches: prices and availability hidden, line number shown.
    if (!block)
        return settings;
    settings.showBrochurePrice = block->odShowBrochurePrice != 0;
    settings.showRepTotalPrice = block->odShowRepPrice != 0;
    settings.showTotalEarning = block->odShowRepCommission != 0;
    settings.showProductImage = block->showProductImage;
    settings.productImageUrl = block->productImageUrl;
    // m_config needs no check here, since a non-null block can only have come through it. The
    // market code is compared in upper case, so "us" also turns the indicator on, whatever
    // showReplacementProducts says.
    settings.showPaiIndicator =
        m_config->userVO().marketCode.toUpper() == u"US" || block->showReplacementProducts == 1;
    settings.showLineNr = block->showLineNrOnPrcDetials;
    return settings;
}

// ---- Opening -------------------------------------------------------------------------------

void M::activate(const QVariant& pushData)
{
    // Index 0 is the BY_DATE entry, so each activation starts again with that sort, whatever was
    // chosen before.
    m_sortIndex = 0;
    // Push data without this entry gives an empty text, and back then leaves one screen only.
    m_openFrom = pushData.toMap().value(QStringLiteral("openFrom")).toString();
    const FullRepOrderingVO* block = ordering();
    if (block && block->showReplacementProducts == 1 && m_pricing && m_pricing->isDirty()) {
        // Nothing is shown at this point: the display follows when PRICING_DETAILS_LOADED arrives.
        // In the other cases the held pricing is shown at once, even if it is marked dirty.
        loadPricingDetails();
        return;
    }
    showPricing();
}

// No delivery option goes with this request.
void M::loadPricingDetails()
{
    const std::optional<RepPendingOrderVO> order =
        m_orders ? m_orders->selectedRepPendingOrderVO() : std::nullopt;
    // This check comes before the busy loader is shown, so a missing order or pricing model does
    // not leave the loader up with no request to end it.
    if (!m_pricing || !order)
        return;
    LoadingManager::showBusyLoader();
    m_pricing->loadPricingDetails(*order);
}

void M::showPriceNotFound()
{
    m_priceMessage = text(QStringLiteral("err_tevar_unavlbl"));
    emit detailsChanged();
}

void M::updateCounts(const QVariantMap& data)
{
    // Only the two counts are replaced and the other details stay. The next showPricing builds the
    // map anew and takes the counts from the pricing again.
    m_details.insert(QStringLiteral("products"),
                     countText(data.value(QStringLiteral("totalProducts"))));
    m_details.insert(QStringLiteral("units"), countText(data.value(QStringLiteral("count"))));
    emit detailsChanged();
}

// ---- Showing -------------------------------------------------------------------------------

void M::showPricing()
{
    const FullRepOrderingVO* block = ordering();
    if (!block || !m_orders)
        return;
    // The entries must be in place before applySort, which finds the sort id by its index in this
    // list. Their order is also what selectSort's index refers to.
    m_sortEntries = {
        QVariantMap{{QStringLiteral("id"), PricingDetailLines::BY_DATE},
                    {QStringLiteral("sortName"), text(QStringLiteral("orders_recently_added"))}},
        QVariantMap{{QStringLiteral("id"), PricingDetailLines::BY_CAMPAIGN},
                    {QStringLiteral("sortName"), text(QStringLiteral("orders_by_campaign"))}},
        QVariantMap{{QStringLiteral("id"), PricingDetailLines::BY_NAME},
                    {QStringLiteral("sortName"), text(QStringLiteral("orders_by_product"))}},
        QVariantMap{{QStringLiteral("id"), PricingDetailLines::BY_CUSTOMER},
                    {QStringLiteral("sortName"), text(QStringLiteral("orders_by_customer"))}},
    };
    const PricingDetailsVO* pricing = m_prices ? m_prices->pricingDetails() : nullptr;
    m_lines = pricing ? pricing->items : QList<OrderItemVO>();
    applySort();
    const RepPendingOrderDetailVO* detail = m_orders->repPODetailVO();
    // NaN marks a pricing without an order id. With an id of 42 the title ends in "#42"; for a
    // multiple selection, or without an id, it stays empty.
    const bool hasId = pricing && !std::isnan(pricing->orderId);
    m_details = {
        {QStringLiteral("deadline"),
         CheckoutFigures::deadline(text(QStringLiteral("msod_ord_subm_deadline")), detail,
                                   m_config)},
        {QStringLiteral("title"), m_orders->isMultipleOrderSelected() || !hasId
                                      ? QString()
                                      : text(QStringLiteral("saved_order_id")) + u'#' +
                                            JsConv::numberToText(pricing->orderId)},
        {QStringLiteral("orderType"), detail ? detail->orderTypLbl : QString()},
        {QStringLiteral("termsText"), text(QStringLiteral("orders_agree_to_terms"))},
        {QStringLiteral("termsLink"), text(QStringLiteral("settings_edit_terms_condition"))},
        {QStringLiteral("placeLabel"), placingAllowed()
                                           ? text(QStringLiteral("osr_btn_submit_order"))
                                           : text(QStringLiteral("chk_ship_btn_review_order"))},
    };
    // fillTotals inserts into the map assigned just above, so it has to come after that
    // assignment, which would otherwise drop the totals.
    fillTotals();
    m_meter.clear();
    // Model 1 gets a meter even without discount data; other models need data for the geometry.
    // The meter was cleared first, so when a condition fails no meter from an earlier pricing
    // remains.
    if (block->enableDiscountMeter != 0 && pricing &&
        (block->discountMeterModel == 1 || DiscountMeterGeometry::hasData(pricing->discount))) {
        m_meter = CheckoutFigures::discountMeter(*block, pricing->discount, pricing->brchrPrc,
                                                 [this](const QString& key) { return text(key); });
        // The serial rises only for a meter that has content, so the number changes exactly when
        // there is a new meter to show.
        if (!m_meter.isEmpty())
            ++m_meterSerial;
    }
    for (OrderItemVO& line : m_lines)
        line.orderTypLabel = m_codes ? m_codes->getOrdTypeLabel(line.orderTyp) : QString();
    m_shown = true;
    emit detailsChanged();
    applySort();
}

void M::fillTotals()
{
    // The block is read below without a null check, so this may be called only after the caller
    // has made sure there is one, as showPricing does.
    const FullRepOrderingVO* block = ordering();
    const PricingDetailsVO* pricing = m_prices ? m_prices->pricingDetails() : nullptr;
    const auto amount = [](const Money& value) {
        return Utils::getLocaleCurrency(value.isValid() ? value : Money());
    };
    // Takes the setting as a pointer to member, so each total names its own switch; a nonzero
    // value shows it. Hidden totals still get their label and amount in the map.
    const auto shown = [block](int FullRepOrderingVO::*setting) { return block->*setting != 0; };
    m_details.insert({
        {QStringLiteral("productsLabel"), text(QStringLiteral("msod_total_products"))},
        {QStringLiteral("products"), JsConv::numberToText(pricing ? pricing->totalProducts : 0)},
        {QStringLiteral("unitsLabel"), text(QStringLiteral("msod_total_units"))},
        {QStringLiteral("units"), JsConv::numberToText(pricing ? pricing->totalUnits : 0)},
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
    });
}

// ---- Sorting -------------------------------------------------------------------------------

void M::selectSort(int index)
{
    // Before the first showPricing the entry list is empty, so every index is turned away here and
    // the sort stays as it was.
    if (index < 0 || index >= m_sortEntries.size())
        return;
    m_sortIndex = index;
    applySort();
}

void M::applySort()
{
    // An index outside the list gives an empty id, which sorts by detail id and is reported as
    // "Product".
    const QString id =
        m_sortIndex >= 0 && m_sortIndex < m_sortEntries.size()
            ? m_sortEntries.at(m_sortIndex).toMap().value(QStringLiteral("id")).toString()
            : QString();
    if (!m_lines.isEmpty())
        PricingDetailLines::sort(m_lines, id);
    emit sortIndexChanged();
    QVariantList rows = PricingDetailLines::rows(m_lines, rowSettings());
    // The screen makes all its rows again on linesChanged, so the signal is held back when the new
    // rows equal the old ones, as when the same sort is chosen twice.
    if (rows != m_rows) {
        m_rows = std::move(rows);
        emit linesChanged();
    }
    // Sorting by name, for example, gives "Orders:ViewBy:Product".
    const QString pageName =
        QStringList{ORDERS, QStringLiteral("ViewBy"), PricingDetailLines::linkName(id)}.join(u':');
    if (m_tracker)
        m_tracker->track(ORDERS, pageName, QStringLiteral("pageLoad"),
                         {{QStringLiteral("viewPageName"), pageName}});
}

// ---- Placing and going back ----------------------------------------------------------------

void M::place()
{
    if (!placingAllowed()) {
        // Back to the review, also past the product options and out-of-stock list that led here.
        back();
        return;
    }
    // The state is checked again here, so a call that does not come from an enabled button places
    // nothing.
    if (placeEnabled() && m_placement)
        m_placement->place();
}

void M::back()
{
    // The flag is set before the navigator is looked up, so it is set even when there is no
    // navigator to pop a screen from.
    if (m_config)
        m_config->isBackwardNavigation = true;
    ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr;
    if (!stack)
        return;
    const QVariantMap returned{{QStringLiteral("isBackFromPriceDetails"), true}};
    // Opened from the product options, three screens are removed at once, so the user lands on the
    // review and not on a list in between; otherwise just this one goes. The returned map tells
    // the screen below where the user came from.
    stack->popViews(m_openFrom == PRODUCT_OPTION_VIEW ? POPS_FROM_PRODUCT_OPTIONS : 1,
                    ViewNavigator::Default, returned);
}
