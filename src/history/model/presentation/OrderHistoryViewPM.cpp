/*
 * Decides at each opening of the order history whether to load the orders or reuse the model's
 * list, then labels, sorts and turns that list into display rows. Row numbers coming back from the
 * screen index the model's list directly, so each sort here is followed by a rebuild of the rows.
 * A tap either reopens an order or selects it for the detail screen, and a payment takes its
 * amount from the row. Loads, reopenings and payments are answered by bus events, whose handlers
 * take down the busy loader that was shown at the start.
 */
#include "OrderHistoryViewPM.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/records/JsConv.h"
#include "core/time/Clock.h"
#include "core/utils/Utils.h"
#include "history/events/OrderHistoryModelEvent.h"
#include "history/events/PaymentEvent.h"
#include "history/model/IPaymentModel.h"
#include "history/model/OrderHistoryModel.h"
#include "history/utils/PaymentPageAddress.h"
#include "order/model/events/RepPendingOrderModelEvent.h"
#include "order/model/model/IOrderReopening.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/model/CounterModel.h"
#include "shell/ui/view/ViewNavigator.h"

#include <algorithm>
#include <limits>

namespace {
constexpr int DEFAULT_REFRESH_MINUTES = 10;
constexpr int REPRESENTATIVE = 1;

// An order without a valid value counts as minus infinity, which puts it behind every priced order
// in the descending sort, even one of 0. A NaN would not do, as its comparisons break the ordering
// that sorting needs.
double priceKey(const OrderHistoryVO& order)
{
    return order.ordValue.isValid() ? order.ordValue.toDouble()
                                    : -std::numeric_limits<double>::infinity();
}
} // namespace

void OrderHistoryViewPM::wire(Context& context)
{
    m_model = context.get<OrderHistoryModel>();
    m_appConfig = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_codes = context.get<CodeLookupConfigModel>();
    m_counters = context.get<CounterModel>();
    m_network = context.get<NetworkManager>();
    m_payment = context.get<IPaymentModel>();
    m_reopening = context.get<IOrderReopening>();
    m_views = context.get<GlobalViewManager>();
}

void OrderHistoryViewPM::subscribe(EventBus& bus)
{
    bus.on(OrderHistoryModelEvent::ORDER_HISTROY_LIST_LOADED, this, [this] {
        LoadingManager::hideBusyLoader();
        this->bus()->raise(ViewEvent::SHOW_ORDER_HISOTRY);
    });
    // An empty result ends the load as well, so the loader goes down here too. The event's data is
    // passed on for other listeners; showNoOrders takes none.
    bus.on(OrderHistoryModelEvent::ORDER_HISTROY_NOT_FOUND, this, [this](const Event& event) {
        LoadingManager::hideBusyLoader();
        this->bus()->raise(ViewEvent::ORDER_HISOTRY_NOT_FOUND, event.data());
    });
    bus.on(ViewEvent::SHOW_ORDER_HISOTRY, this, &OrderHistoryViewPM::showList);
    bus.on(ViewEvent::ORDER_HISOTRY_NOT_FOUND, this, &OrderHistoryViewPM::showNoOrders);
    bus.on(PaymentEvent::PAYMENT_SUCCESS, this, &OrderHistoryViewPM::onPaymentSuccess);
    bus.on(PaymentEvent::PAYMENT_FAILURE, this, &OrderHistoryViewPM::onPaymentFailure);
    bus.on(RepPendingOrderModelEvent::ORDER_STATUS_UPDATED, this, &OrderHistoryViewPM::onReopened);
    bus.on(RepPendingOrderModelEvent::ORDER_STATUS_UPDATED_FAIL, this,
           &OrderHistoryViewPM::onReopenFailed);
}

void OrderHistoryViewPM::tearDown()
{
    // Only the screen's own maps are dropped. The orders stay in the model, where a later opening
    // can reuse them.
    m_sortOptions.clear();
    m_rows.clear();
}

QString OrderHistoryViewPM::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

const FullRepOrderingVO* OrderHistoryViewPM::ordering() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    return settings ? settings->fullRepOrderingBlock() : nullptr;
}

QString OrderHistoryViewPM::noOrdersText() const
{
    return text(QStringLiteral("cpol_no_orders"));
}

void OrderHistoryViewPM::activate()
{
    // The position in this list is what m_sortIndex means: date must stay at 0 and price at 1, as
    // here and in sortBy.
    m_sortOptions = {
        QVariantMap{{QStringLiteral("sortName"), text(QStringLiteral("rohs_sort_date"))},
                    {QStringLiteral("id"), SORT_DATE}},
        QVariantMap{{QStringLiteral("sortName"), text(QStringLiteral("rohs_sort_price"))},
                    {QStringLiteral("id"), SORT_PRICE}}};
    updateCounters();
    m_title = text(QStringLiteral("rohs_page_title"));
    m_sortIndex = 0;
    const bool rep = m_appConfig && m_appConfig->userVO().isRep != 0;
    m_pageName = rep ? QStringLiteral("Rep:Orders:OrderHistoryStatus")
                     : QStringLiteral("Cust:Orders:OrderHistoryStatus");
    // Title and sort options go out at once; the rows follow with a later signal, after the load
    // or directly from showList.
    emit changed();
    if (loadIsDue())
        loadOrderHisotryList();
    else
        showList();
}

// The representative's order status changes count as seen once the history opens.
void OrderHistoryViewPM::updateCounters()
{
    // The order part is subtracted before it is reset, otherwise nothing would come off: 5 in
    // total with 2 for orders leaves 3 and 0. Opening the screen again without new changes
    // subtracts 0.
    const double orders = AppConstants::ORDER_COUNTER().toDouble();
    AppConstants::setORDER_COUNTER(orders - AppConstants::REP_ORDER_COUNTER());
    AppConstants::setREP_ORDER_COUNTER(0);
    if (m_counters)
        m_counters->setCounter();
    // Raised after the counters are stored, so that listeners reading them get the new values.
    bus()->raise(GlobalEvents::UPDATE_MENU_ICON);
    bus()->raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    bus()->raise(GlobalEvents::UPDATE_MENU_INDEX, MENU_POSITION);
}

// The time stamp is set only when it was unset: once the delay has passed every opening
// loads, until a reset clears it.
bool OrderHistoryViewPM::loadIsDue()
{
    // With nothing to show, a load is due whatever the flag and the time stamp say, and both are
    // left untouched.
    if (!m_model || !m_model->hasOrderHistoryList() || m_model->orderHistoryList().isEmpty())
        return true;
    // Coming back from the detail reuses the list once; clearing the flag makes the next ordinary
    // opening go by time again.
    if (m_appConfig && m_appConfig->isBackwardNavigation) {
        m_appConfig->isBackwardNavigation = false;
        return false;
    }
    if (!m_model->lastUpdated().isValid()) {
        m_model->setLastUpdated(Clock::current().now());
        return true;
    }
    // The market's delay, 0 too (then every opening loads); the load of an ordering block
    // without the key gave the default already, so only settings without a block need it here.
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const int delay = settings && settings->fullRepOrderingBlock() ? settings->refreshDelay
                                                                   : DEFAULT_REFRESH_MINUTES;
    // The stamp is valid here, since an unset one was dealt with above.
    return Utils::isRefreshReq(double(m_model->lastUpdated().toMSecsSinceEpoch()), delay);
}

void OrderHistoryViewPM::loadOrderHisotryList()
{
    if (!m_model)
        return;
    // Shown before the request, so that an answer arriving at once still finds a loader to hide;
    // both the list event and the not-found event hide it.
    LoadingManager::showBusyLoader();
    m_model->loadOrderHistoryList();
}

void OrderHistoryViewPM::showList()
{
    // A missing model is treated like an empty list. Past this test the model is set, which
    // applySort and refreshRows rely on.
    if (!m_model || m_model->orderHistoryList().isEmpty()) {
        showNoOrders();
        return;
    }
    // The labels are written into the model's own records through the reference, before the rows
    // are built from them. Without the code lookup the plain type code serves as the label.
    for (OrderHistoryVO& order : m_model->orderHistoryList())
        order.ordTypeLabel = m_codes ? m_codes->getOrdTypeLabel(order.ordTyp) : order.ordTyp;
    // The kept list may still be in price order from an earlier choice, so the date order is
    // applied anew at each showing.
    applySort(SORT_DATE);
    const FullRepOrderingVO* block = ordering();
    const int least = block ? block->sortOptionOnMinListCount : 0;
    // Strictly more than the limit: with 3 the sort choice appears from the fourth order on.
    // Without a block the limit is 0, so a single order is enough.
    m_sortVisible = m_model->orderHistoryList().size() > least;
    m_noOrders = false;
    refreshRows();
}

void OrderHistoryViewPM::showNoOrders()
{
    m_noOrders = true;
    m_sortVisible = false;
    // Clears only the display rows; the model's list is not touched.
    m_rows.clear();
    emit changed();
}

void OrderHistoryViewPM::sortBy(const QString& id)
{
    if (!m_model || m_noOrders)
        return;
    // Any id other than price counts as date, which matches the way applySort falls through to the
    // date order.
    m_sortIndex = id == SORT_PRICE ? 1 : 0;
    applySort(id);
    refreshRows();
}

// The kept list itself is sorted, so every reader of it sees this order.
void OrderHistoryViewPM::applySort(const QString& id)
{
    QList<OrderHistoryVO>& list = m_model->orderHistoryList();
    if (id == SORT_PRICE) {
        // Values 20, none and 35 come out as 35, 20, none. Stability keeps orders of equal value
        // in their previous sequence, so after a date sort they remain latest first.
        std::stable_sort(list.begin(), list.end(),
                         [](const OrderHistoryVO& a, const OrderHistoryVO& b) {
                             return priceKey(a) > priceKey(b);
                         });
        return;
    }
    // The comparison must stay strict: with >= two equal dates would each come before the other,
    // which std::stable_sort does not allow.
    std::stable_sort(
        list.begin(), list.end(),
        [](const OrderHistoryVO& a, const OrderHistoryVO& b) { return a.ordStusDt > b.ordStusDt; });
}

OrderHistoryRowRule::Settings OrderHistoryViewPM::rowSettings() const
{
    OrderHistoryRowRule::Settings row;
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const FullRepOrderingVO* block = ordering();
    row.orderTxt = text(QStringLiteral("rohs_ord_id_label"));
    row.dateformat = settings ? settings->dateFormat : QStringLiteral("MM/DD/YY");
    row.brochureLabelCampaign = text(QStringLiteral("brochure_label_campaign"));
    row.paymentTxt = text(QStringLiteral("pg_pay_this_invoice"));
    row.marketCode = m_appConfig ? m_appConfig->userVO().marketCode : QString();
    // Without an ordering block these switches keep the defaults of the Settings type.
    if (block) {
        row.showPriceOrderHistory = block->showPriceOrderHistory;
        row.showTevarPrice = block->showTevarPrice;
        row.showOrderHistory = block->showOrderHistyDetl;
        // The payment label needs the switch to be exactly 1 and a payment address to be
        // configured; either one missing hides it.
        row.showPaymentLabel =
            block->enablePaymentOnOrdHistory == 1 && !block->paymentProcessingURL.isEmpty() ? 1 : 0;
    }
    return row;
}

void OrderHistoryViewPM::refreshRows()
{
    const OrderHistoryRowRule::Settings settings = rowSettings();
    // One row per order in the list's own sequence, which is what lets itemClick and
    // showPaymentScreen use the row number as an index.
    m_rows.clear();
    for (const OrderHistoryVO& order : m_model->orderHistoryList())
        m_rows.append(OrderHistoryRowRule::rowOf(order, settings));
    emit changed();
}

void OrderHistoryViewPM::itemClick(int row)
{
    if (!m_model || row < 0 || row >= m_model->orderHistoryList().size())
        return;
    // A copy, so the order stays intact if the model's list changes while the tap is handled.
    const OrderHistoryVO order = m_model->orderHistoryList().at(row);
    // Reopening goes before the detail. True means the request is on its way, and moving to
    // another screen is left to onReopened.
    if (reopenIfAllowed(order))
        return;
    m_model->setSelectedOrderObj(order);
    push(QStringLiteral("OrderHistoryDetailView"));
}

// A closed order whose campaign still takes submissions is set back to new, always as a
// regular order.
bool OrderHistoryViewPM::reopenIfAllowed(const OrderHistoryVO& order)
{
    const FullRepOrderingVO* block = ordering();
    if (order.ordTyp.isEmpty() || !block || block->editClosedOrders == 0 || !m_reopening)
        return false;
    RepPendingOrderVO reopened;
    reopened.cmpgnNr = order.ordCmpgnNr;
    reopened.cmpgnYrNr = JsConv::numberToText(order.ordCmpgnYr);
    // An empty deadline becomes an invalid time, which fails the open test below, so such an order
    // goes to the detail screen.
    reopened.onlnOrdSbmsnDt = order.onlnOrdSbmsnDt.isEmpty()
                                  ? QDateTime()
                                  : QDateTime::fromString(order.onlnOrdSbmsnDt, Qt::ISODate);
    reopened.orderTotal = order.ordValue;
    reopened.orderTyp = QStringLiteral("REG");
    // A missing number becomes NaN rather than 0, so it cannot pass for an order numbered 0.
    reopened.ordId = order.ordNr.isEmpty() ? std::numeric_limits<double>::quiet_NaN()
                                           : JsConv::toNumber(order.ordNr);
    reopened.ordStatusCd = order.ordStusCd;
    // The deadline itself is already too late: with 18:00 an order can be reopened at 17:59 but
    // not at 18:00.
    const bool open =
        reopened.onlnOrdSbmsnDt.isValid() && Clock::current().now() < reopened.onlnOrdSbmsnDt;
    // These two status codes rule out reopening even before the deadline.
    const bool final =
        order.ordStusCd == QLatin1String("DLTD") || order.ordStusCd == QLatin1String("BILLD");
    if (!open || final)
        return false;
    // The order has to be selected first, because the update call takes no argument.
    m_reopening->setSelectedRepPendingOrderVO(reopened);
    LoadingManager::showBusyLoader();
    m_reopening->updateCloseOrdStsToNew();
    return true;
}

void OrderHistoryViewPM::onReopened()
{
    LoadingManager::hideBusyLoader();
    push(QStringLiteral("MyOrderDetailView"),
         QVariantMap{{QStringLiteral("fromOrderHistory"), true}});
}

void OrderHistoryViewPM::onReopenFailed(const Event& event)
{
    LoadingManager::hideBusyLoader();
    const QVariantMap data = event.dataMap();
    // The message is looked up by the event's code, with the event's own message handed along.
    // Without the language model that message is shown as it came.
    const QString message =
        m_language ? m_language->getErrorMsgByCode(data.value(QStringLiteral("code")).toString(),
                                                   data.value(QStringLiteral("message")).toString(),
                                                   REPRESENTATIVE)
                   : data.value(QStringLiteral("message")).toString();
    AlertManager::showAlert(message, text(QStringLiteral("global_title_error")),
                            text(QStringLiteral("global_button_ok")));
}

// Pays the row's transaction amount, else its order value; only an amount above 0 is sent.
void OrderHistoryViewPM::showPaymentScreen(int row)
{
    if (!m_model || row < 0 || row >= m_model->orderHistoryList().size())
        return;
    const OrderHistoryVO& order = m_model->orderHistoryList().at(row);
    // The transaction amount wins whenever it is present: "12.50" is paid even if the order value
    // is 20. If it is present but unusable, the order value does not step in, and the test below
    // ends the payment.
    const bool ownAmount = !order.transAmt.isEmpty();
    const Money amount = ownAmount ? Money::fromDecimalText(order.transAmt) : order.ordValue;
    if (!amount.isValid() || !(amount > Money())) {
        Utils::log(QStringLiteral("Payment link of order %1 not sent: no amount above 0")
                       .arg(order.ordNr));
        alert(text(QStringLiteral("error_unexpected")));
        return;
    }
    // The transaction amount is sent as the very text received, without a detour through a
    // floating-point number; only the order value is converted.
    const QVariant paymentAmt = ownAmount ? QVariant(order.transAmt) : QVariant(amount.toDouble());
    makePayment({{QStringLiteral("paymentAmt"), paymentAmt}});
}

void OrderHistoryViewPM::makePayment(const QVariantMap& request)
{
    // Without a network manager the connection is not tested and the request goes ahead.
    if (m_network && !m_network->hasNetworkConnection()) {
        alert(text(QStringLiteral("error_no_connection")));
        return;
    }
    if (!m_payment)
        return;
    LoadingManager::showBusyLoader();
    // A false result takes the loader down right here; otherwise it stays until the success or
    // failure event.
    if (!m_payment->makePayment(request))
        LoadingManager::hideBusyLoader();
}

void OrderHistoryViewPM::onPaymentSuccess(const Event& event)
{
    LoadingManager::hideBusyLoader();
    // A success event without data ends quietly, with just the loader removed.
    if (!event.data().isValid() || !m_appConfig)
        return;
    // If the payment page cannot be opened from the event's data, the user is told, so the tap
    // does not end without a sign.
    if (!PaymentPageAddress::open(*bus(), *m_appConfig, text(QStringLiteral("pg_view_page_title")),
                                  event.dataMap()))
        alert(text(QStringLiteral("error_unexpected")));
}

void OrderHistoryViewPM::onPaymentFailure(const Event& event)
{
    LoadingManager::hideBusyLoader();
    const QString message = event.dataMap().value(QStringLiteral("errorMsg")).toString();
    // A failure without a message only removes the loader; no empty alert appears.
    if (!message.isEmpty())
        AlertManager::showAlert(message, text(QStringLiteral("global_title_error")));
}

void OrderHistoryViewPM::alert(const QString& message) const
{
    AlertManager::showAlert(message, text(QStringLiteral("global_title_error")));
}

void OrderHistoryViewPM::push(const QString& screen, const QVariant& data)
{
    // Without a navigator the request is dropped silently, and callers get no result to check.
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->pushView(screen, data);
}
