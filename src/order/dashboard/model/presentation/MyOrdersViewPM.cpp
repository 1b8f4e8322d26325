/*
 * Turns the saved orders into a list for QML, tracks which of them are ticked and prepares the
 * ticked ones for the checkout. loadMyOrders and deleteRepOrder only start work; the answers come
 * back over the event bus, and SHOW_MY_ORDERS is raised once a list answer is in. showList then
 * takes the model's list into m_shown, and until it has run the methods that take an index find
 * nothing to work on. Ticks live on the shared order records, while check all, the add flag and
 * the scrolling flag live in MyOrdersListState.
 */
#include "MyOrdersViewPM.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/records/JsConv.h"
#include "core/utils/MarketDigits.h"
#include "MyOrdersListState.h"
#include "order/model/events/RepPendingOrderModelEvent.h"
#include "order/model/model/IPricingDetailModel.h"
#include "order/model/model/ISavedOrders.h"
#include "profile/model/IOrderingBlock.h"
#include "SavedOrdersRule.h"
#include "search/model/IItemAvailabilityDetailModel.h"
#include "shell/consts/ViewConstants.h"
#include "shell/events/AppEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/ViewNavigator.h"
#include "shipping/model/vo/ShippingAddressVO.h"

#include <QPointer>

namespace {
MyOrdersListState& state()
{
    return MyOrdersListState::instance();
}
} // namespace

void MyOrdersViewPM::wire(Context& context)
{
    m_orders = context.get<ISavedOrders>();
    m_pricing = context.get<IPricingDetailModel>();
    m_availability = context.get<IItemAvailabilityDetailModel>();
    m_orderingBlock = context.get<IOrderingBlock>();
    m_appConfig = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_views = context.get<GlobalViewManager>();
    // Comes last because multipleSelection and rowConfig are read again on this signal, and they
    // need the configuration and language pointers set above.
    emit wired();
}

void MyOrdersViewPM::subscribe(EventBus& bus)
{
    // Found and not found share one handler, since an answer without orders must also take the
    // busy loader down and bring the screen up.
    bus.on(RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED, this,
           &MyOrdersViewPM::onListAnswered);
    bus.on(RepPendingOrderModelEvent::REP_PENDING_ORDER_NOT_FOUND, this,
           &MyOrdersViewPM::onListAnswered);
    bus.on(RepPendingOrderModelEvent::ORDER_DELETED, this, &MyOrdersViewPM::onOrderDeleted);
    bus.on(RepPendingOrderModelEvent::ORDER_DELETED_FAIL, this,
           &MyOrdersViewPM::onOrderDeleteFailed);
}

// Without a language model the key itself comes back, so callers still have something to show.
QString MyOrdersViewPM::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

const FullRepOrderingVO* MyOrdersViewPM::ordering() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    return settings ? settings->fullRepOrderingBlock() : nullptr;
}

// With no ordering block future campaigns count as disabled, and multipleSelection() below falls
// to false, so missing configuration gives the stricter choice in both. Here it is the value 0
// that lets future campaigns in.
bool MyOrdersViewPM::disableFutureCamp() const
{
    return ordering() ? ordering()->disableFutureCampOrders != 0 : true;
}

bool MyOrdersViewPM::multipleSelection() const
{
    return ordering() && ordering()->allowOrdersMultipleSelection != 0;
}

// Hands QML a copy of each record, so a change made to an entry there does not reach m_shown.
// Ticks have to go through tick() or selectAll(), and ordersChanged then makes the view fetch new
// copies.
QVariantList MyOrdersViewPM::orders() const
{
    QVariantList shown;
    for (const Order& order : m_shown)
        shown.append(QVariant::fromValue(*order));
    return shown;
}

// Works with whatever configuration is there: without settings the date format is MM/DD/YY, the
// time pattern comes from a default AppConfigVO and the ordering block's numbers are 0. The
// property is notified by wired alone, so a later settings change is not announced to the rows.
QVariantMap MyOrdersViewPM::rowConfig() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const FullRepOrderingVO* block = ordering();
    return {
        {QStringLiteral("timeFormatStr"), (settings ? *settings : AppConfigVO()).timePattern()},
        {QStringLiteral("dateformat"),
         settings ? settings->dateFormat : QStringLiteral("MM/DD/YY")},
        {QStringLiteral("flagForCampaignEndDate"), block ? block->flagCampaignForHours : 0},
        {QStringLiteral("campaignEndsTxt"), text(QStringLiteral("msol_cmpgn_ends"))},
        {QStringLiteral("brochurePriceTxt"), text(QStringLiteral("brochure_price"))},
        {QStringLiteral("showCustomerName"), block ? block->showCustNameForMyOrder : 0},
        {QStringLiteral("expireCampaignHead"), text(QStringLiteral("msol_cmpgn_expired"))},
        {QStringLiteral("expireCampaignMsg"), text(QStringLiteral("msol_exp_ord_body"))},
        {QStringLiteral("ordItemOutOfStockTxt"),
         text(QStringLiteral("msol_ord_avlblty_item_out_of_stock"))},
        {QStringLiteral("allOrdItemOutOfStockTxt"),
         text(QStringLiteral("msol_ord_avlblty_all_item_out_of_stock"))},
        {QStringLiteral("disableBrochurePriceOrdList"),
         block ? block->disableBrochurePriceOrdList : 0},
        {QStringLiteral("disableFutureCamp"), disableFutureCamp()},
    };
}

void MyOrdersViewPM::loadMyOrders()
{
    // Checked before the loader goes up: without a model no load starts, so no answer would come
    // to hide it.
    if (!m_orders)
        return;
    LoadingManager::showBusyLoader();
    m_orders->loadRepPendingOrdList();
}

void MyOrdersViewPM::deleteRepOrder(const QVariantMap& request)
{
    if (!m_orders)
        return;
    LoadingManager::showBusyLoader();
    m_orders->deleteRepOrder(request);
}

QVariantMap MyOrdersViewPM::deleteRequest(int index) const
{
    // The empty map stands for an index out of range; confirmDelete() relies on it to stay silent.
    if (index < 0 || index >= m_shown.size())
        return {};
    return {{QStringLiteral("orderId"), JsConv::numberToText(m_shown.at(index)->ordId)},
            {QStringLiteral("rowNr"), QStringLiteral("1")}};
}

// Takes back the selection, the highest campaign and the multiple flag that addToMyOrder() puts in
// the model. The ticks on the records are untouched; showList() clears those.
void MyOrdersViewPM::clearMultipleSelection()
{
    if (!m_orders)
        return;
    m_orders->setSelectedOrders({});
    m_orders->setHighestCampaign(0, 0);
    m_orders->setMultipleOrderSelected(false);
}

QString MyOrdersViewPM::showList(bool backFromDetail)
{
    state().setLoading(false);
    // A drag of the empty message before this list is no scroll of it.
    state().setOrderListScrolling(false);
    // Only pointers are copied, so the records stay the model's own. Nulls go at once because the
    // other methods check the index and then dereference the entry.
    m_shown = m_orders ? m_orders->repPendingOrderList() : QList<Order>();
    m_shown.removeAll(nullptr);
    // Ticks of an earlier showing survive on the shared records, so they are cleared to agree with
    // the check all and add flags set to false below.
    for (const Order& order : m_shown)
        order->isSelected = false;
    state().setCheckAll(false);
    state().setAddEnabled(false);
    // With multiple selection off the count is 0, which also disables select all. With five orders
    // of which three can be ticked it is 3, the number recount() compares the ticks with.
    const int selectable =
        multipleSelection() ? SavedOrdersRule::selectableCount(m_shown, disableFutureCamp()) : 0;
    state().setSlctbleOdrCampCount(selectable);
    state().setSelectAllEnabled(selectable > 0);
    Q_EMIT ordersChanged();
    if (!m_shown.isEmpty())
        return QStringLiteral("list");
    return backFromDetail ? QStringLiteral("dashboard") : QStringLiteral("empty");
}

// False for an index out of range, so tick() needs no bounds check of its own.
bool MyOrdersViewPM::selectable(int index) const
{
    return index >= 0 && index < m_shown.size() &&
           SavedOrdersRule::selectable(*m_shown.at(index), disableFutureCamp());
}

QString MyOrdersViewPM::openOrder(int index)
{
    // Scrolling is tested before the ordering block, so the release that ends a drag neither opens
    // a row nor raises the notice.
    if (state().isOrderListScrolling() || index < 0 || index >= m_shown.size())
        return {};
    if (m_orderingBlock && m_orderingBlock->isOrderingBlocked()) {
        bus()->raise(AppEvent::SHOW_NOORD_NOTICE);
        return {};
    }
    // Prices and offers held from an earlier order are marked stale before the new order becomes
    // the selected one.
    if (m_pricing) {
        m_pricing->setDirty(true);
        m_pricing->setPartQflOffersLoaded(false);
    }
    // Another order's out-of-stock step starts with no line decided.
    if (m_availability)
        m_availability->clearDecidedIds();
    if (m_orders)
        m_orders->setSelectedRepPendingOrderVO(m_shown.at(index));
    return QStringLiteral("MyOrderDetailView");
}

void MyOrdersViewPM::recount()
{
    const int count = SavedOrdersRule::selectedCount(m_shown);
    // With 3 selectable orders, 2 ticks give check all false and add true; the third tick turns
    // check all true, and taking the last tick away turns add false.
    state().setCheckAll(count == state().slctbleOdrCampCount());
    state().setAddEnabled(count > 0);
    Q_EMIT ordersChanged();
}

void MyOrdersViewPM::selectAll()
{
    if (!state().selectAllEnabled())
        return;
    // The old value is kept because it steers all the steps below. Starting from true, both flags
    // end false; starting from false, even with some rows already ticked, both end true. No
    // recount follows.
    const bool wasAll = state().checkAll();
    SavedOrdersRule::selectAll(m_shown, disableFutureCamp(), wasAll);
    state().setAddEnabled(!wasAll);
    state().setCheckAll(!wasAll);
    Q_EMIT ordersChanged();
}

void MyOrdersViewPM::tick(int index)
{
    if (!selectable(index))
        return;
    // The flip lands on the record shared with the orders model; recount() must follow to bring
    // the flags and the view in line.
    m_shown.at(index)->isSelected = !m_shown.at(index)->isSelected;
    recount();
}

void MyOrdersViewPM::explainLocked(int index) const
{
    if (index < 0 || index >= m_shown.size() || selectable(index))
        return;
    const RepPendingOrderVO& order = *m_shown.at(index);
    // An order whose campaign is not yet open gets the future text, with its campaign number put
    // in for {cmpgnNr}; any other locked order gets the expired text.
    const QString message = SavedOrdersRule::notYetOpen(order)
                                ? text(QStringLiteral("msol_future_ord_body"))
                                      .replace(QStringLiteral("{cmpgnNr}"),
                                               MarketDigits::of(QString::number(order.cmpgnNr)))
                                : text(QStringLiteral("msol_exp_ord_body"));
    AlertManager::showAlert(message, text(QStringLiteral("msol_page_title")),
                            text(QStringLiteral("global_button_ok")));
}

bool MyOrdersViewPM::addToMyOrder()
{
    if (!m_orders)
        return false;
    m_orders->setMultipleOrderSelected(true);
    QList<Order> ticked = SavedOrdersRule::ticked(m_shown);
    // Sorting has to precede first() below, as the order at the front is the one that carries the
    // whole selection on.
    SavedOrdersRule::sortTopFirst(ticked);
    m_orders->setSelectedOrders(ticked);
    if (ticked.isEmpty())
        return false;
    const Order& top = ticked.first();
    // top shares its record with the list, so the address, year text and detail written here stay
    // on that record after this method ends.
    top->shippingAddressVO = QVariant::fromValue(ShippingAddressVO());
    // The year goes from text to number and back, which tidies the stored text: " 2024 " is
    // trimmed and read as 2024. Text that is no number gives 0.
    const double year = top->cmpgnYrNr.trimmed().toDouble();
    m_orders->setHighestCampaign(year, top->cmpgnNr);
    top->cmpgnYrNr = JsConv::numberToText(year);
    m_orders->setSelectedRepPendingOrderVO(top);
    // One detail is built from all ticked orders and given to both the top record and the model,
    // so the two agree.
    const RepPendingOrderDetailVO detail = SavedOrdersRule::combinedDetail(ticked);
    top->repPendingOrderDetailVO = QVariant::fromValue(detail);
    m_orders->setRepPODetailVO(detail);
    if (m_pricing)
        m_pricing->setDirty(true);
    m_orders->setRepOrderId(-1);
    return true;
}

// Also runs after the reload that follows a delete, so the screen is shown again with the shorter
// list.
void MyOrdersViewPM::onListAnswered()
{
    LoadingManager::hideBusyLoader();
    bus()->raise(ViewEvent::SHOW_MY_ORDERS);
}

void MyOrdersViewPM::onOrderDeleted()
{
    // The loader that deleteRepOrder() put up is left standing; onListAnswered() takes it down
    // when the new list is in.
    if (m_orders)
        m_orders->loadRepPendingOrdList();
}

void MyOrdersViewPM::onOrderDeleteFailed(const Event& event)
{
    LoadingManager::hideBusyLoader();
    // A failure without data ends quietly once the loader is down. Otherwise the data travels with
    // the event, in the form showDeleteError() takes.
    if (event.data().isValid())
        bus()->raise(ViewEvent::DELETE_ORDER_ERROR, event.data());
}

void MyOrdersViewPM::pushScreen(const QString& name, const QVariant& data, bool slideBack) const
{
    // Without a view manager or a navigator the call does nothing.
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->pushView(name, data, slideBack ? ViewNavigator::SlideBack : ViewNavigator::Default);
}

void MyOrdersViewPM::popScreen() const
{
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->popView();
}

void MyOrdersViewPM::confirmDelete(int index)
{
    // The request is built before the alert opens, so it keeps naming the same order id even if
    // the list is reloaded while the user decides.
    const QVariantMap request = deleteRequest(index);
    if (request.isEmpty())
        return;
    // The alert's callback can run after the screen has gone, so it holds a guarded pointer and
    // also asks isDestroyed() before deleting.
    QPointer<MyOrdersViewPM> self(this);
    AlertManager::showAlert(
        text(QStringLiteral("msol_del_ord_conf_body")),
        text(QStringLiteral("msol_del_ord_conf_title")), text(QStringLiteral("mddc_btn_delete")),
        [self, request] {
            if (self && !self->isDestroyed())
                self->deleteRepOrder(request);
        },
        true, {}, true, text(QStringLiteral("global_button_cancel")), {}, false);
}

void MyOrdersViewPM::showDeleteError(const QVariant& data) const
{
    // Data that is no map, or has no errorMsg, gives an alert with an empty body.
    AlertManager::showAlert(data.toMap().value(QStringLiteral("errorMsg")).toString(),
                            text(QStringLiteral("global_title_error")),
                            text(QStringLiteral("global_button_ok")));
}

void MyOrdersViewPM::back(const QVariant& navData) const
{
    // This branch pushes a new dashboard, yet uses the slide back transition so that it looks like
    // a return.
    if (navData.toMap().value(QStringLiteral("openFrom")).toString() ==
        ViewConstants::CUSTOMER_PENDING_ORDER_VIEW)
        pushScreen(QStringLiteral("OrderDashboardView"), {}, true);
    else
        popScreen();
}
