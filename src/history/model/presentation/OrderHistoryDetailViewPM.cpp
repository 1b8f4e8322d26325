/*
 * Turns the selected order of the history model into one map of texts and visibility flags, plus
 * one map per product line, for the screen to bind to. Opening the screen either fills the page at
 * once from the history row or starts a load; the loaded event then hides the busy loader and
 * raises the show event, which runs the detail fill. Both routes write into the same page map and
 * set its filled and statusOnly entries, which the invoice button step reads after a list layout.
 * The fills need a wired history model, while configuration, codes and language have fallbacks.
 */
#include "OrderHistoryDetailViewPM.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "core/records/JsConv.h"
#include "core/records/Records.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"
#include "history/events/OrderHistoryModelEvent.h"
#include "history/model/OrderHistoryModel.h"
#include "platform/links/UrlOpener.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QDate>
#include <QUrl>

#include <cmath>

namespace {
const QString SECTION = QStringLiteral("Orders");
const QString VIEW = QStringLiteral("OrderHistoryDetailView");
const QString CAMPAIGN = QStringLiteral("{cmpgnNr}");
const QString ORDER_TYPE = QStringLiteral("{ordType}");
const QString SUBMISSION_DATE = QStringLiteral("{ordSubDate}");

// A number as shown, in the market's digits.
QString numberText(double number)
{
    // A NaN gives an empty text, so a caption joined with a missing number simply ends after the
    // caption.
    return std::isnan(number) ? QString() : MarketDigits::of(JsConv::numberToText(number));
}

bool isWebAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
} // namespace

void OrderHistoryDetailViewPM::wire(Context& context)
{
    m_model = context.get<OrderHistoryModel>();
    m_appConfig = context.get<AppConfigModel>();
    m_codes = context.get<CodeLookupConfigModel>();
    m_language = context.get<LanguageModel>();
    m_tracker = context.get<IPageLoadTracker>();
    // Held through a QPointer, so the test in showOrderHistory also covers a manager destroyed
    // before this screen. The other pointers are plain and not owned here; their objects must
    // outlive their use.
    m_views = context.get<GlobalViewManager>();
}

void OrderHistoryDetailViewPM::subscribe(EventBus& bus)
{
    // The fill is reached through a second event, not a direct call, so raising the show event
    // alone repeats the fill without a new load.
    bus.on(OrderHistoryModelEvent::ORDER_HISTROY_DETAILS_LOADED, this, [this] {
        LoadingManager::hideBusyLoader();
        this->bus()->raise(ViewEvent::SHOW_ORDER_HISOTRY_DETAIL);
    });
    bus.on(ViewEvent::SHOW_ORDER_HISOTRY_DETAIL, this,
           &OrderHistoryDetailViewPM::onShowOrderHistoryDetail);
}

QString OrderHistoryDetailViewPM::text(const QString& key) const
{
    // Without the language model the key itself is shown in place of the text.
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

const FullRepOrderingVO* OrderHistoryDetailViewPM::ordering() const
{
    // Null has two causes, no settings or settings without an ordering block. Callers do not tell
    // them apart, and each picks its own default.
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    return settings ? settings->fullRepOrderingBlock() : nullptr;
}

int OrderHistoryDetailViewPM::enableViewInvoicePDF() const
{
    const FullRepOrderingVO* block = ordering();
    return block ? block->enableViewInvoicePDF : 0;
}

// Opened for another order than the one held (a push message), the page works on a bare
// record of that order: the held row's status and order type belong to a different order.
void OrderHistoryDetailViewPM::activate(const QVariantMap& viewData)
{
    // Everything below, including the two fill routes, relies on this test of the model.
    if (!m_model)
        return;
    // The opening data may hold the number as text or as a numeric value; it is turned into text
    // first because the held ordNr is compared as text.
    const QString pushed = JsConv::toText(QJsonValue::fromVariant(viewData.value("ordNr")));
    // The key's presence is tested on its own: opening data without ordNr keeps the held order,
    // whereas the converted missing value could differ from the held number and replace the order.
    if (viewData.contains(QStringLiteral("ordNr")) && pushed != m_model->selectedOrderObj().ordNr) {
        OrderHistoryVO bare;
        bare.ordNr = pushed;
        m_model->setSelectedOrderObj(bare);
    }
    // Replacing the whole map drops the previous order's filled, statusOnly and invoiceVisible
    // entries, so a list layout that ends before the new fill changes nothing in onListUpdated.
    m_page = {{QStringLiteral("errorText"), QString()}};
    m_lines.clear();
    const FullRepOrderingVO* block = ordering();
    // The status-only page needs a block that says 0 explicitly; without a block the detail is
    // loaded.
    if (!block || block->showOrderHistyDetl != 0)
        loadOrderHistoryDetails();
    else
        showOrderHisotryForUS();
    const bool rep = m_appConfig && m_appConfig->userVO().isRep != 0;
    const QString pageName = rep ? QStringLiteral("Rep:Orders:OrderHistoryStatusDetail")
                                 : QStringLiteral("Cust:Orders:OrderHistoryStatusDetail");
    // Both fills add to the map instead of replacing it, so this entry survives a detail that
    // arrives later.
    m_page.insert(QStringLiteral("pageName"), pageName);
    // Publishes the status-only page, which its method fills without a signal of its own. On the
    // loading route it publishes the cleared page, and the detail fill signals again.
    emit pageChanged();
    if (m_tracker)
        m_tracker->track(
            SECTION, VIEW, QStringLiteral("pageLoad"),
            {{QStringLiteral("pageName"), VIEW}, {QStringLiteral("viewPageName"), pageName}});
}

void OrderHistoryDetailViewPM::loadOrderHistoryDetails()
{
    // The loader goes up before the request, because the loaded event takes it down; the other way
    // round, an answer that came at once would leave it showing.
    LoadingManager::showBusyLoader();
    m_model->loadOrderHistoryDetails();
}

QString OrderHistoryDetailViewPM::receivedSentence(const QString& campaign, const QString& type,
                                                   const QString& date) const
{
    // With a text such as "Received {ordSubDate}: {ordType} {cmpgnNr}", campaign "C5", type
    // "Regular" and date "01/02/24" this gives "Received 01/02/24: Regular C5". A translation that
    // lacks a placeholder just goes without that value.
    QString sentence = text(QStringLiteral("rohd_page_header"));
    sentence.replace(CAMPAIGN, campaign).replace(ORDER_TYPE, type);
    if (date.isEmpty())
        return sentence.remove(SUBMISSION_DATE);
    // Only the first date placeholder is filled, while the removal above clears all of them.
    // Replacing by position needs a real position, hence the test for -1.
    const qsizetype at = sentence.indexOf(SUBMISSION_DATE);
    return at < 0 ? sentence : sentence.replace(at, SUBMISSION_DATE.size(), date);
}

// The record keeps the service's code; the sentence names the type as the confirmation does.
QString OrderHistoryDetailViewPM::orderTypeLabel(const OrderHistoryDetailVO& detail) const
{
    // Without the code lookup, the label that came with the detail is used.
    return m_codes ? m_codes->getOrdTypeLabel(detail.ordTyp) : detail.ordTypLbl;
}

void OrderHistoryDetailViewPM::showOrderHisotryForUS()
{
    const OrderHistoryVO& order = m_model->selectedOrderObj();
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const QString label = text(QStringLiteral("brochure_label_campaign"));
    QString campaign = label + numberText(order.ordCmpgnNr);
    QString date;
    if (!order.ordMgmtIpDt.isEmpty()) {
        // Only the first eight characters count: "20240305" and "20240305101500" both give 5 March
        // 2024, and the time of day is dropped.
        const QDate day = QDate::fromString(order.ordMgmtIpDt.left(8), QStringLiteral("yyyyMMdd"));
        date =
            Utils::getFormattedDate(QDateTime(day, QTime(0, 0)),
                                    settings ? settings->dateFormat : QStringLiteral("MM/DD/YY"));
        // The year is added only together with a date. With the label "C", campaign 5 and year
        // 2024 the text is "C5 - 2024"; a row without ordMgmtIpDt shows "C5".
        campaign += QStringLiteral(" - ") + numberText(order.ordCmpgnYr);
    }
    // The sentence gets an empty order type, so that placeholder disappears from it. Inserting a
    // map overwrites equal keys and leaves the others, such as errorText, as they are.
    m_page.insert(
        {{QStringLiteral("statusOnly"), true},
         {QStringLiteral("filled"), true},
         {QStringLiteral("title"), text(QStringLiteral("rohd_page_title"))},
         {QStringLiteral("receivedText"), receivedSentence(campaign, QString(), date)},
         {QStringLiteral("orderLine"), text(QStringLiteral("rohs_ord_id_label")) +
                                           QStringLiteral(" #") + MarketDigits::of(order.ordNr)},
         {QStringLiteral("statusCaption"), text(QStringLiteral("rohd_order_status"))},
         {QStringLiteral("statusValue"), order.shpngStusCdTxt}});
}

void OrderHistoryDetailViewPM::onShowOrderHistoryDetail()
{
    const OrderHistoryDetailVO& detail = m_model->orderHistoryDetailVO();
    // The status text and the delivery lookup come from this history row, not from the detail. For
    // the bare record of a pushed order they therefore work with that record's defaults unless the
    // selected order has been set again.
    const OrderHistoryVO& order = m_model->selectedOrderObj();
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const FullRepOrderingVO* block = ordering();
    // A copy rather than a reference, so that a default user can stand in when there is no
    // configuration.
    const UserVO user = m_appConfig ? m_appConfig->userVO() : UserVO();
    const QString dateFormat = settings ? settings->dateFormat : QStringLiteral("MM/DD/YY");

    QString campaign = text(QStringLiteral("brochure_label_campaign")) + numberText(detail.cmpgnNr);
    QString date;
    if (detail.dateRecieved.isValid()) {
        date = Utils::shownDateTime(detail.dateRecieved, dateFormat,
                                    (settings ? *settings : AppConfigVO()).timePattern());
        // The year is that of the received date, not the row's campaign year as on the status-only
        // page: campaign 1 received on 30 December 2023 ends in "1 - 2023".
        campaign += QStringLiteral(" - ") + MarketDigits::count(detail.dateRecieved.date().year());
    }
    // Users of this market see ordTrkgNr in the order line, others ordNr.
    const bool thailand = user.marketCode == QLatin1String("TH");
    // The defaults without an ordering block differ: price and commission are hidden, but the
    // delivery dates are shown.
    const int showPrice = block ? block->showPriceOrderHistory : 0;
    const int showCommission = block ? block->showCommissionOrderHistory : 0;
    const int showDates = block ? block->showShippingDatesOnOrdHistory : 1;
    // Without estPricingAvlbl a default amount is formatted in place of discntAmnt, so the two
    // flags are independent: the commission row can be visible while its figure is not the
    // detail's.
    const Money commission = detail.estPricingAvlbl ? detail.discntAmnt : Money();
    // Captions and most values are written even for hidden elements, whose visibility flags
    // decide. The invoice button starts hidden at each fill and waits for onListUpdated, and
    // errorText is rewritten so that an earlier message does not linger.
    m_page.insert(
        {{QStringLiteral("statusOnly"), false},
         {QStringLiteral("filled"), true},
         {QStringLiteral("receivedText"), receivedSentence(campaign, orderTypeLabel(detail), date)},
         {QStringLiteral("title"), text(QStringLiteral("rohd_page_title"))},
         {QStringLiteral("orderLine"),
          text(QStringLiteral("rohs_ord_id_label")) + QStringLiteral(" #") +
              MarketDigits::of(thailand ? detail.ordTrkgNr : detail.ordNr)},
         {QStringLiteral("statusCaption"), text(QStringLiteral("rohd_order_status"))},
         {QStringLiteral("statusValue"), order.shpngStusCdTxt},
         {QStringLiteral("productsCaption"), text(QStringLiteral("msod_total_products"))},
         {QStringLiteral("productsValue"), MarketDigits::count(detail.totalProducts)},
         {QStringLiteral("unitsCaption"), text(QStringLiteral("msod_total_units"))},
         {QStringLiteral("unitsValue"), numberText(m_model->totalUnits())},
         {QStringLiteral("priceVisible"), showPrice != 0},
         {QStringLiteral("priceCaption"), text(QStringLiteral("total_price"))},
         {QStringLiteral("priceValue"), Utils::getLocaleCurrency(detail.ordAmount)},
         {QStringLiteral("commissionVisible"), showCommission != 0},
         {QStringLiteral("commissionCaption"), text(QStringLiteral("total_commission"))},
         {QStringLiteral("commissionValue"), Utils::getLocaleCurrency(commission)},
         {QStringLiteral("deliveryVisible"), showDates != 0},
         {QStringLiteral("deliveryCaption"), text(QStringLiteral("rohd_delivery_date_range"))},
         {QStringLiteral("deliveryValue"), showDates != 0 ? deliveryValue() : QString()},
         {QStringLiteral("pickupText"), pickupText()},
         {QStringLiteral("serviceText"), detail.opengHrsTxt.isEmpty()
                                             ? QString()
                                             : text(QStringLiteral("rohd_service_time")) +
                                                   QStringLiteral(":\n") + detail.opengHrsTxt},
         {QStringLiteral("addressCaption"), text(QStringLiteral("rohd_shipped_to"))},
         {QStringLiteral("addressName"),
          Records::toMap(user.repDummyCustomer).value(QStringLiteral("displayName")).toString()},
         {QStringLiteral("addressText"), detail.addressStr},
         {QStringLiteral("invoiceLabel"), text(QStringLiteral("rohd_view_invoice"))},
         {QStringLiteral("invoiceVisible"), false},
         {QStringLiteral("thirdSeparatorVisible"), !detail.custProdDetl.isEmpty()},
         {QStringLiteral("errorText"), detail.isReturnError ? detail.returnErrorMsg : QString()}});
    // The lines are rebuilt before the signal because page and lines share pageChanged; a reader
    // answering it must find both from the same order.
    m_lines.clear();
    for (const OrderHistoryProductItemVO& line : detail.custProdDetl)
        m_lines.append(lineOf(line, showPrice));
    emit pageChanged();
}

// The days of the order's own delivery type where it has some (never for regular orders),
// else the delivery window of its campaign's order type.
QString OrderHistoryDetailViewPM::deliveryValue() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    // Past this point m_appConfig is known to be set, since the settings came from it, so the user
    // is read below without a test.
    if (!settings)
        return {};
    const OrderHistoryVO& order = m_model->selectedOrderObj();
    QString days;
    if (order.ordTyp != QLatin1String("REG")) {
        // The loop runs on after a match, so with several entries for the same type the last one
        // that has days wins. Days "3-5" and the unit text "days" give "3-5 days".
        for (const DeliveryTypeVO& type : settings->deliveryTypeList) {
            if (type.deliveryType == order.ordTyp && !type.deliveryDays.isEmpty())
                days = type.deliveryDays + QLatin1Char(' ') +
                       text(QStringLiteral("io_ltdt_time_days"));
        }
    }
    if (!days.isEmpty())
        return days;
    const UserVO& user = m_appConfig->userVO();
    const QString locale = Utils::getAppLocale(user.langCode, user.marketCode);
    // Type, campaign and year must all agree, because a campaign number alone would also match
    // another year. Here the first match wins; with none the value stays empty.
    for (const OrderTypeVO& type : settings->orderTypeList) {
        if (type.ordTyp == order.ordTyp && type.cmpgnNr == order.ordCmpgnNr &&
            type.cmpgnYrNr == order.ordCmpgnYr)
            return Utils::getDateRangeString(type.dlvryFromDt, type.dlvryToDt, locale);
    }
    return {};
}

QString OrderHistoryDetailViewPM::pickupText() const
{
    const OrderHistoryDetailVO& detail = m_model->orderHistoryDetailVO();
    // The sentence names a range, so it is dropped as a whole when either end is missing.
    if (!detail.dlvryFromDt.isValid() || !detail.wrhsLastColctnDt.isValid())
        return {};
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const QString format = settings ? settings->dateFormat : QStringLiteral("MM/DD/YY");
    return text(QStringLiteral("rohd_pick_order_from")) + QStringLiteral(":\n") +
           Utils::getFormattedDate(detail.dlvryFromDt, format) + QLatin1Char(' ') +
           text(QStringLiteral("rohd_pickup_date")) + QLatin1Char(' ') +
           Utils::getFormattedDate(detail.wrhsLastColctnDt, format);
}

QVariantMap OrderHistoryDetailViewPM::lineOf(const OrderHistoryProductItemVO& line,
                                             int showPrice) const
{
    // With prices hidden the amounts are left out of the line's map, not just flagged as hidden.
    const bool priced = showPrice != 0;
    return {{QStringLiteral("itemText"),
             text(QStringLiteral("line_item_number")) + numberText(line.lineNr)},
            {QStringLiteral("campaignText"), text(QStringLiteral("brochures_footer")) +
                                                 QLatin1Char(' ') +
                                                 numberText(line.itemCampaignNr)},
            {QStringLiteral("name"), line.lineNrNm},
            {QStringLiteral("unitPrice"),
             priced ? Utils::getLocaleCurrency(line.itemPrice) : QString()},
            {QStringLiteral("qtyCaption"), text(QStringLiteral("orders_details_qauntity"))},
            {QStringLiteral("qty"), numberText(line.qty)},
            {QStringLiteral("lineTotal"),
             priced ? Utils::getLocaleCurrency(line.totalItemPrice) : QString()}};
}

void OrderHistoryDetailViewPM::onListUpdated()
{
    // Layouts can end before any fill, for instance while the detail is loading; the page then has
    // no filled entry and is left alone.
    if (!m_model || !m_page.value(QStringLiteral("filled")).toBool())
        return;
    // Three conditions must hold together: a full detail page, the market's switch and a link in
    // the detail. The link is only tested for being present here; its form is checked when it is
    // opened.
    const bool shown = !m_page.value(QStringLiteral("statusOnly")).toBool() &&
                       enableViewInvoicePDF() != 0 &&
                       !m_model->orderHistoryDetailVO().invcLnk.isEmpty();
    // Signalling only a real change matters, since pageChanged may cause another layout that calls
    // back here, and an unconditional signal could keep that going round.
    if (m_page.value(QStringLiteral("invoiceVisible")).toBool() == shown)
        return;
    m_page.insert(QStringLiteral("invoiceVisible"), shown);
    emit pageChanged();
}

// The invoice opens exactly as the detail gave it, and only as a web page.
void OrderHistoryDetailViewPM::showOrderInvoice()
{
    const QString link = m_model ? m_model->orderHistoryDetailVO().invcLnk : QString();
    // The click is tracked before the link is checked, so it counts even when nothing opens.
    if (m_tracker)
        m_tracker->track(
            SECTION, QStringLiteral("OrderHistory"), QStringLiteral("trackClick"),
            {{QStringLiteral("pageName"), QStringLiteral("OrderHistory")},
             {QStringLiteral("linkName"), QStringLiteral("Orders:OrderHistory:ViewInvoice")}});
    if (!isWebAddress(link)) {
        Utils::log(QStringLiteral("Invoice not opened, not a web address"));
        return;
    }
    const FullRepOrderingVO* block = ordering();
    // Both the platform and the switch are needed to hand the link to the platform's opener. Any
    // other case goes on to the in-app browser event, with the button's text as the title.
    if (Utils::isAndroid() && block && block->enableInvPDFHandlingAndroid != 0) {
        UrlOpener::current().openUrl(QUrl(link));
        return;
    }
    bus()->dispatch(InAppBrowserEvent(InAppBrowserEvent::OPEN_BROWSER,
                                      text(QStringLiteral("rohd_view_invoice")), link));
}

void OrderHistoryDetailViewPM::showOrderHistory()
{
    // Set before the pop, because the list screen reads this flag when it becomes active, shows
    // its kept list instead of loading, and clears the flag.
    if (m_appConfig)
        m_appConfig->isBackwardNavigation = true;
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->popView();
}
