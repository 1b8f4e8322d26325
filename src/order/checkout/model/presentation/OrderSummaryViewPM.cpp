/*
 * Runs the order summary screen from activation to the push of the next step. Activation either
 * draws at once or first requests order details or pricing; the answers arrive on the event bus
 * and lead back to display(), which rebuilds the summary, discount meter and step rows together.
 * Navigation has two stages: a selection stores an index, and the later layout report pushes the
 * screen for that row. The price error flag is shared by both halves of the drawing, hiding
 * amounts and meter alike.
 */
#include "OrderSummaryViewPM.h"

#include "CheckoutFigures.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/records/JsConv.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"
#include "order/checkout/ui/comp/DiscountMeterGeometry.h"
#include "order/model/events/PricingDetailsEvent.h"
#include "order/model/events/RepPendingOrderModelEvent.h"
#include "order/model/model/ICheckoutOrder.h"
#include "order/model/model/ICheckoutPricing.h"
#include "order/model/model/IPricingDetailModel.h"
#include "shell/consts/ViewConstants.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/ViewNavigator.h"
#include "shipping/model/IShippingAddressModel.h"

#include <QJsonValue>

#include <cmath>

using M = OrderSummaryViewPM;

namespace {
constexpr int REPRESENTATIVE = 1;
const QString ORDERS = QStringLiteral("Orders");

// NaN means no value and is shown as 0; the number text then goes through the market's digits.
// Order ids use this too, so their caller tests for NaN first.
QString countText(double value)
{
    return MarketDigits::of(JsConv::numberToText(std::isnan(value) ? 0 : value));
}
} // namespace

void M::wire(Context& context)
{
    m_orders = context.get<ICheckoutOrder>();
    m_pricing = context.get<IPricingDetailModel>();
    m_prices = context.get<ICheckoutPricing>();
    m_shipping = context.get<IShippingAddressModel>();
    m_config = context.get<AppConfigModel>();
    m_codes = context.get<CodeLookupConfigModel>();
    m_language = context.get<LanguageModel>();
    m_sync = context.get<ISyncState>();
    m_tracker = context.get<IPageLoadTracker>();
    m_views = context.get<GlobalViewManager>();
}

void M::subscribe(EventBus& bus)
{
    using E = RepPendingOrderModelEvent;
    using P = PricingDetailsEvent;
    // A missing detail takes the same path as a loaded one: pricing is still requested when stale,
    // and display() copes with a null detail.
    bus.on(E::REP_PENDING_ORDER_DETAILS_LOADED, this, &M::onDetails);
    bus.on(E::REP_PENDING_ORDER_DETAILS_NOT_FOUND, this, &M::onDetails);
    bus.on(P::PRICING_DETAILS_LOADED, this, [this] {
        LoadingManager::hideBusyLoader();
        raiseDisplay();
    });
    // The failure is raised as a view event, which showPriceNotFound() receives through its own
    // subscription below. Inside these lambdas the parameter bus hides the member function of that
    // name, hence this->bus().
    bus.on(P::PRICING_DETAILS_NOT_FOUND, this, [this] {
        LoadingManager::hideBusyLoader();
        this->bus()->raise(ViewEvent::SHOW_PRICE_NOT_FOUND);
    });
    bus.on(P::ORDER_ALREADY_PROCESSED, this, [this](const Event& event) {
        LoadingManager::hideBusyLoader();
        this->bus()->raise(ViewEvent::SHOW_MY_ORDER_VIEW, event.data());
    });
    // Offers feed nothing that display() draws, so their arrival takes down the loader without a
    // redraw.
    bus.on(P::PRICING_OFFERS_LOADED, this, [] { LoadingManager::hideBusyLoader(); });
    // Both answers pass their data on to the order model, but only the not-found one also hides
    // the loader.
    bus.on(E::REP_ORDER_TOTAL_LOADED, this, [this](const Event& event) { onTotal(event, false); });
    bus.on(E::REP_ORDER_TOTAL_NOT_FOUND, this,
           [this](const Event& event) { onTotal(event, true); });
    // Unlike onDetails(), this answer draws without checking whether the pricing is stale.
    bus.on(E::REP_PENDING_ORDER_DETAILS_READY, this, [this] {
        LoadingManager::hideBusyLoader();
        raiseDisplay();
    });
    bus.on(AppErrorEvent::ON_RESULT_ERROR, this, &M::onResultError);
    // What the screen hears.
    bus.on(ViewEvent::SHOW_ORDER_SUMMARY, this, &M::display);
    bus.on(ViewEvent::SHOW_PRICE_NOT_FOUND, this, &M::showPriceNotFound);
    bus.on(ViewEvent::SHOW_MY_ORDER_VIEW, this,
           [this](const Event& event) { showOrderAlreadyProcessed(event.data()); });
}

// Without a language model the key itself is returned, so labels are never empty for that reason.
QString M::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

// Null when the config model, its settings or the block is missing. Callers that dereference the
// result rely on a check made earlier.
const FullRepOrderingVO* M::ordering() const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    return settings ? settings->fullRepOrderingBlock() : nullptr;
}

QVariantList M::rowValues() const
{
    QVariantList values;
    for (const CheckoutStepRowVO& row : m_rows)
        values.append(QVariant::fromValue(row));
    return values;
}

// ---- Activation and requests ---------------------------------------------------------------

void M::activate()
{
    // Each activation starts from the row-tap switches and no selection, so a layout report
    // arriving before the user acts pushes nothing. continueFlow() replaces the switches.
    m_switches = CheckoutStepRows::Switches::rowTap();
    m_selectedIndex = -1;
    emit selectionChanged();
    const FullRepOrderingVO* block = ordering();
    if (!block)
        return;
    // Done ahead of the branches below, so that each of them leaves the step total written.
    CheckoutStepRows::writeTotalSteps(*block);
    // With this setting on, no pricing is requested. The error flag makes the totals use the
    // detail record and hides the amounts, while m_pricingFailed is left alone, so this branch
    // adds no failure message.
    if (block->disableTevar != 0) {
        m_priceError = true;
        display();
        return;
    }
    // Details come first here; onDetails() then makes the same stale-pricing check as the
    // single-order path below.
    if (block->allowOrdersMultipleSelection != 0) {
        loadPendingOrderDetails();
        return;
    }
    // Drawing waits for the pricing answer, which raises the display event or the price-not-found
    // event.
    if (m_pricing && m_pricing->isDirty()) {
        loadPricingDetails();
        return;
    }
    display();
}

void M::loadPendingOrderDetails()
{
    if (!m_orders)
        return;
    // The loader goes up before the request, so an answer delivered during the call still finds it
    // to take down.
    LoadingManager::showBusyLoader();
    m_orders->loadOrdDetail();
}

void M::loadPricingDetails()
{
    const std::optional<RepPendingOrderVO> order =
        m_orders ? m_orders->selectedRepPendingOrderVO() : std::nullopt;
    // Checked before the loader is shown: with no request sent, no answer would come to hide it.
    if (!m_pricing || !order)
        return;
    LoadingManager::showBusyLoader();
    m_pricing->loadPricingDetails(*order);
}

void M::loadPartQlfOffers()
{
    const std::optional<RepPendingOrderVO> order =
        m_orders ? m_orders->selectedRepPendingOrderVO() : std::nullopt;
    // display() asks for the offers on every redraw in the markets that use them; the loaded flag
    // keeps that from repeating the request.
    if (!m_pricing || !m_prices || !order || m_pricing->isPartQflOffersLoaded())
        return;
    LoadingManager::showBusyLoader();
    m_prices->loadOffers(*order);
}

void M::onDetails()
{
    LoadingManager::hideBusyLoader();
    if (m_pricing && m_pricing->isDirty()) {
        loadPricingDetails();
        return;
    }
    raiseDisplay();
}

// A sync prices every pending order in turn; those totals belong to other orders.
void M::onTotal(const Event& event, bool hideBusy)
{
    if (m_sync && m_sync->isSyncing())
        return;
    if (hideBusy)
        LoadingManager::hideBusyLoader();
    if (m_orders)
        m_orders->updateRepInfo(event.dataMap());
}

// Some models send the error as {errCode, desc}.
void M::onResultError(const Event& event)
{
    // The error may be the only answer a request gets, so the loader has to come down here as
    // well.
    LoadingManager::hideBusyLoader();
    const QVariantMap error = CheckoutFigures::errorRecord(event.dataMap());
    const QString code = error.value(QStringLiteral("code")).toString();
    const QString message = error.value(QStringLiteral("message")).toString();
    // The message that came with the error is handed over along with its code, and is shown
    // unchanged when there is no language model.
    const QString shown =
        m_language ? m_language->getErrorMsgByCode(code, message, REPRESENTATIVE) : message;
    AlertManager::showAlert(shown, text(QStringLiteral("global_title_error")),
                            text(QStringLiteral("global_button_ok")));
}

void M::raiseDisplay()
{
    // Goes over the bus instead of calling display() directly, so other listeners to the event
    // hear of the redraw too.
    bus()->raise(ViewEvent::SHOW_ORDER_SUMMARY);
}

// ---- Failures ------------------------------------------------------------------------------

void M::showPriceNotFound()
{
    // Two flags with separate effects: the first switches the totals to the detail record and
    // hides the amounts, the second adds the error text to the summary.
    m_priceError = true;
    m_pricingFailed = true;
    display();
}

void M::showOrderAlreadyProcessed(const QVariant& data)
{
    // The button may be pressed after this object is gone. The QPointer covers deletion, and
    // isDestroyed() covers an object that still exists but has been torn down.
    QPointer<M> self(this);
    AlertManager::showAlert(
        data.toMap().value(QStringLiteral("errorMsg")).toString(),
        text(QStringLiteral("global_title_error")), text(QStringLiteral("global_button_ok")),
        [self] {
            if (!self || self->isDestroyed())
                return;
            // Marked dirty before the push, so the list opens with the orders already flagged as
            // out of date.
            if (self->m_orders)
                self->m_orders->setDirty(true);
            self->push(QStringLiteral("MyOrdersView"),
                       QVariantMap{{QStringLiteral("openFrom"),
                                    ViewConstants::CUSTOMER_PENDING_ORDER_VIEW}});
        },
        false, {}, false, AlertManager::DEFAULT_AUX_BUTTON_LABEL, {}, true);
}

// ---- Display -------------------------------------------------------------------------------

QString M::deadlineText(const RepPendingOrderDetailVO* detail) const
{
    return CheckoutFigures::deadline(text(QStringLiteral("msod_ord_subm_deadline")), detail,
                                     m_config);
}

QString M::campaignText(const RepPendingOrderDetailVO* detail) const
{
    if (!detail)
        return {};
    // Number "5" and year "2024" give "5 - 2024" after the label. No space is added between label
    // and number, so any gap has to come from the label text.
    QString line = text(QStringLiteral("brochure_label_campaign")) +
                   MarketDigits::of(detail->cmpgnNr + QStringLiteral(" - ") + detail->cmpgnYrNr);
    const FullRepOrderingVO* block = ordering();
    // The order type is appended when the setting is anything but 1, provided the detail has a
    // type and the code lookup exists.
    if (block && block->enableOrderListOnShipping != 1 && !detail->orderTyp.isEmpty() && m_codes)
        line += u' ' + m_codes->getOrdTypeLabel(detail->orderTyp);
    return line;
}

Money M::serviceFee(const PricingDetailsVO& pricing) const
{
    return CheckoutFigures::serviceFee(&pricing, m_config, m_shipping);
}

void M::fillTotals(const PricingDetailsVO* pricing, const RepPendingOrderDetailVO* detail)
{
    const FullRepOrderingVO* block = ordering();
    // Takes a pointer to a settings member, so one test serves all four price rows. A price error
    // hides them whatever the settings say.
    const auto shown = [this, block](int FullRepOrderingVO::*setting) {
        return !m_priceError && block && block->*setting != 0;
    };
    // Counts have a fallback and amounts do not. With a price error, a detail of 12 units and a
    // pricing of 10, the screen gets "12" units and an empty price. With neither record the counts
    // are 0.
    const bool fromDetail = m_priceError || !pricing;
    const double products =
        fromDetail ? (detail ? detail->totalProducts : 0) : pricing->totalProducts;
    const double units = fromDetail ? (detail ? detail->totalUnits : 0) : pricing->totalUnits;
    // The argument is evaluated before this test runs, which is why the calls below also check
    // pricing before reading a member from it.
    const auto amount = [this, pricing](const Money& value) {
        return m_priceError || !pricing ? QString() : Utils::getLocaleCurrency(value);
    };
    // Merges into the existing map, so it must run after display() has assigned the base entries;
    // the other way round that assignment would wipe the totals.
    m_summary.insert({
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
        {QStringLiteral("fee"), amount(pricing ? serviceFee(*pricing) : Money())},
        {QStringLiteral("feeShown"), shown(&FullRepOrderingVO::odShowServiceCharge)},
        {QStringLiteral("commissionLabel"), text(QStringLiteral("total_commission"))},
        {QStringLiteral("commission"), amount(pricing ? pricing->totalErngs : Money())},
        {QStringLiteral("commissionShown"), shown(&FullRepOrderingVO::odShowRepTotalCommission)},
    });
}

void M::display()
{
    const FullRepOrderingVO* block = ordering();
    if (!block || !m_orders)
        return;
    const std::optional<RepPendingOrderVO> order = m_orders->selectedRepPendingOrderVO();
    const RepPendingOrderDetailVO* detail = m_orders->repPODetailVO();
    const PricingDetailsVO* pricing = m_prices ? m_prices->pricingDetails() : nullptr;
    // An order without an id gets an empty string. Otherwise id 1234 becomes the label followed by
    // "#1234", in the market's digits.
    const bool hasOrderId = detail && !std::isnan(detail->ordId);
    // Assigning a whole new map drops the entries of the previous drawing.
    m_summary = {
        {QStringLiteral("deadline"), deadlineText(detail)},
        {QStringLiteral("orderId"),
         hasOrderId ? text(QStringLiteral("cpod_ord_id")) + u'#' + countText(detail->ordId)
                    : QString()},
        {QStringLiteral("campaign"), campaignText(detail)},
        {QStringLiteral("priceErrorMessage"),
         m_pricingFailed ? text(QStringLiteral("err_tevar_unavlbl")) : QString()},
        {QStringLiteral("instruction"), text(QStringLiteral("osr_section_review_complete"))},
        {QStringLiteral("continueLabel"), text(QStringLiteral("chk_continue"))},
    };
    fillTotals(pricing, detail);
    // Cleared first, so a redraw without discount data does not keep the earlier meter.
    m_meter.clear();
    const bool meterAsked = block->enableDiscountMeter != 0 && !m_priceError && pricing;
    if (meterAsked && DiscountMeterGeometry::hasData(pricing->discount))
        createDiscountMeter(pricing->discount, pricing->brchrPrc);
    // No null test is needed: a block from ordering() means that both the config model and its
    // settings exist.
    const int warning = m_config->settings()->enableBrocPackWarning;
    const CheckoutStepRows::Marks marks = CheckoutStepRows::Marks::of(order ? &*order : nullptr);
    m_rows = CheckoutStepRows::rows(*block, warning, CheckoutStepRows::Counts::of(detail), marks,
                                    [this](const QString& key) { return text(key); });
    // Set before the signal, because bindings read the properties again as soon as it is emitted.
    m_displayed = true;
    emit summaryChanged();
    // Requested last, so the summary is already published when the loader for the offers appears.
    if (block->enableOrvantaMarket != 0)
        loadPartQlfOffers();
}

// The qualifying total is the priced order's total, the one the total price row shows: the
// detail record read here is not always the one the pricing answer was written to.
void M::createDiscountMeter(const QVariant& discount, const Money& orderTotal)
{
    // ordering() is dereferenced untested because display(), the caller, has already returned if
    // there is no block.
    m_meter = CheckoutFigures::discountMeter(*ordering(), discount, orderTotal,
                                             [this](const QString& key) { return text(key); });
    // Counts only meters that were really built, so the serial changes even when a new meter
    // carries the same values as the last.
    if (!m_meter.isEmpty())
        ++m_meterSerial;
}

// ---- Navigation ----------------------------------------------------------------------------

void M::selectRow(int index)
{
    // With three rows, indexes 0 to 2 pass; anything else leaves the current selection as it was.
    if (index < 0 || index >= m_rows.size())
        return;
    m_selectedIndex = index;
    emit selectionChanged();
}

void M::continueFlow()
{
    if (m_rows.isEmpty())
        return;
    // The switches must be in place before the signal: the list may lay itself out in response,
    // and stepListLaidOut() reads them to choose the target.
    m_switches = CheckoutStepRows::Switches::inFlow();
    m_selectedIndex = 0;
    emit selectionChanged();
    if (m_tracker)
        m_tracker->track(ORDERS, QStringLiteral("OrderSummaryView"), QStringLiteral("trackClick"),
                         {{QStringLiteral("linkName"), CONTINUE_LINK},
                          {QStringLiteral("pageName"), QStringLiteral("OrderSummaryView")}});
}

void M::stepListLaidOut()
{
    // The first layout report turns the continue state on, announced through the selection signal;
    // later reports skip this.
    if (!m_continueShown) {
        m_continueShown = true;
        emit selectionChanged();
    }
    // Layout can be reported repeatedly. Once a screen has been pushed, further reports push
    // nothing, and neither does a report without a valid selection.
    if (m_pushed || m_selectedIndex < 0 || m_selectedIndex >= m_rows.size())
        return;
    const FullRepOrderingVO* block = ordering();
    const std::optional<RepPendingOrderVO> order =
        m_orders ? m_orders->selectedRepPendingOrderVO() : std::nullopt;
    const CheckoutStepRows::Target target = CheckoutStepRows::target(
        m_rows.at(m_selectedIndex).view, m_switches, order ? order->orderTyp : QString(),
        AppConstants::supportFullRepOrd, *block);
    // A row with no screen to open leaves m_pushed unset, so a later selection can still navigate.
    if (target.screen.isEmpty())
        return;
    // Set before the push, since pushing may itself cause another layout report.
    m_pushed = true;
    push(target.screen, target.data);
}

void M::back()
{
    // The flag travels with the pop, so the receiving side can tell a return from a fresh opening.
    // Without a navigator the call does nothing.
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->popView(ViewNavigator::Default,
                       QVariantMap{{QStringLiteral("bckFrmDetailView"), true}});
}

void M::push(const QString& screen, const QVariant& data) const
{
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->pushView(screen, data);
}
