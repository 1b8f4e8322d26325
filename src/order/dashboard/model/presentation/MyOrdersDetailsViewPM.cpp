/*
 * Sits between the pending order model and the saved order detail screen. Requests go out under
 * the busy loader; the answers come back over the event bus, take the loader down and are mostly
 * raised again as view events, which this class hears itself and turns into the state, header and
 * lines. m_isDelete remembers which kind of change was sent last, because deletes and edits share
 * one success event, and m_bkFromDetailView makes the next showDetail leave the screen. activate
 * has to run at each visit, since it sets the sort and frees the two one-tap buttons.
 */
#include "MyOrdersDetailsViewPM.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/records/JsConv.h"
#include "core/service/IServiceDirectory.h"
#include "core/storage/Assets.h"
#include "core/time/Scheduler.h"
#include "core/utils/Utils.h"
#include "customers/constants/StringConstants.h"
#include "customers/model/ICustomerDetailsModel.h"
#include "order/dashboard/events/SavedOrderEvents.h"
#include "order/model/events/OrderReturnErrorEvent.h"
#include "order/model/events/RepPendingOrderModelEvent.h"
#include "order/model/model/IPricingDetailModel.h"
#include "order/model/model/ISavedOrderDetail.h"
#include "OrderItemEditRule.h"
#include "SavedOrderDetailRule.h"
#include "shell/consts/ViewConstants.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/controllers/ControllerOverlays.h"
#include "shell/events/CustomerViewEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ViewNavigator.h"

using M = MyOrdersDetailsViewPM;

namespace {
constexpr int REPRESENTATIVE = 1;
const QString ORDERS = QStringLiteral("Orders");
// detailShown in the header compares the state with the same text as a literal, so the two have to
// change together.
const QString STATE_DETAIL = QStringLiteral("detail");
const QString STATE_NOT_FOUND = QStringLiteral("notFound");
const QString STATE_EMPTY = QStringLiteral("empty");

// A payload of another type gives a default line, so callers need no check of their own.
OrderItemVO lineOf(const QVariant& value)
{
    if (value.canConvert<OrderItemVO>())
        return value.value<OrderItemVO>();
    return {};
}
} // namespace

void M::wire(Context& context)
{
    m_orders = context.get<ISavedOrderDetail>();
    m_pricing = context.get<IPricingDetailModel>();
    m_config = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_sync = context.get<ISyncState>();
    m_tracker = context.get<IPageLoadTracker>();
    m_views = context.get<GlobalViewManager>();
    m_customers = context.get<ICustomerDetailsModel>();
    m_app = context.get<BexaMobileApp>();
    m_services = context.get<IServiceDirectory>();
    // rowConfig is announced by this signal, so it comes after the pointers are set. Raised
    // earlier, the rows would read it without a language model and show the bare keys as labels.
    emit wired();
}

void M::subscribe(EventBus& bus)
{
    using E = RepPendingOrderModelEvent;
    // Both answers lead to the same redraw, so it does not matter which of the two the model
    // sends.
    bus.on(E::REP_PENDING_ORDER_DETAILS_LOADED, this, &M::onDetailsLoaded);
    bus.on(E::REP_PENDING_ORDER_DETAILS_READY, this, &M::onDetailsLoaded);
    bus.on(E::REP_PENDING_ORDER_DETAILS_NOT_FOUND, this, &M::onDetailsNotFound);
    bus.on(OrderReturnErrorEvent::ORDER_RETURN_ERROR, this, &M::onOrderReturnError);
    bus.on(E::MERGE_REP_ORDER_SUCCESS, this, &M::onMergeSuccess);
    bus.on(E::MERGE_REP_ORDER_FAILED, this, &M::onMergeFailed);
    // The second argument says whether the busy loader goes down: a total that was found leaves it
    // up, one that was not found hides it.
    bus.on(E::REP_ORDER_TOTAL_LOADED, this, [this](const Event& event) { onTotal(event, false); });
    bus.on(E::REP_ORDER_TOTAL_NOT_FOUND, this,
           [this](const Event& event) { onTotal(event, true); });
    bus.on(AppErrorEvent::ON_RESULT_ERROR, this, &M::onResultError);
    bus.on(AppErrorEvent::NETWORK_FAILURE, this, &M::onResultError);
    // What the screen hears: its own model's results and the rows' line actions.
    bus.on(ViewEvent::SHOW_MY_ORDER_DETAIL, this, &M::showDetail);
    bus.on(ViewEvent::MY_ORDER_DETAIL_NOT_FOUND, this, &M::showNotFound);
    bus.on(ViewEvent::ORDER_RETURN_ERROR, this,
           [this](const Event& event) { showOrderReturnError(event.data()); });
    bus.on(E::DELETE_ITEM_SUCCESS, this, &M::onDeleteSuccess);
    bus.on(SavedOrderEvents::EDIT_SAVED_ORDER_ITEM, this,
           [this](const Event& event) { editLine(event.data()); });
    bus.on(SavedOrderEvents::DELETE_SAVED_ORDER_ITEM, this,
           [this](const Event& event) { confirmDelete(event.data()); });
    bus.on(CustomerViewEvent::SELECTED_ITEM_FOR_MY_ORDER, this, &M::onCustomerPicked);
    bus.on(CustomerViewEvent::SHOW_ERROR_MSG, this,
           [this](const Event& event) { showErrorBanner(event.data().toString()); });
}

// Cuts the ways back into a screen that is going away: the edit rule's signals, the two pop-overs
// and the delayed opening of the customer picker, which was scheduled with this object as its
// owner.
void M::tearDown()
{
    if (m_editRule)
        disconnect(m_editRule, nullptr, this, nullptr);
    ControllerOverlays::forget(m_editor);
    ControllerOverlays::forget(m_picker);
    Scheduler::current().cancelAll(this);
}

// Without a language model the key itself is returned, so the label is not left blank.
QString M::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

// Null when the configuration, its settings or the block is absent; the switches read in this
// class then count as off. The block is asked for at each use and not stored.
const FullRepOrderingVO* M::ordering() const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    return settings ? settings->fullRepOrderingBlock() : nullptr;
}

// Upper case, because the callers compare with "US" and "PL" exactly.
QString M::marketCode() const
{
    return m_config ? m_config->userVO().marketCode.toUpper() : QString();
}

QVariantMap M::rowConfig() const
{
    const FullRepOrderingVO* block = ordering();
    // Reads an integer switch through a pointer to member; a null block gives false.
    const auto setting = [block](int FullRepOrderingVO::*field) {
        return block && block->*field != 0;
    };
    // The switches are not all read alike. Those going through setting are on for any value but 0,
    // the two mustRemove ones only for exactly 1, and showProductImage is passed on as the number
    // itself. A stored 2 therefore turns showPersonalUse on but leaves mustRemovePAIGrey off.
    return {
        {QStringLiteral("brochurePriceTxt"), text(QStringLiteral("brochure_price"))},
        {QStringLiteral("representativePriceTxt"), text(QStringLiteral("rep_price"))},
        {QStringLiteral("commissionPriceTxt"), text(QStringLiteral("rep_commission"))},
        {QStringLiteral("itemTxt"), text(QStringLiteral("line_item_number"))},
        {QStringLiteral("qtyTxt"), text(QStringLiteral("brochure_product_list_quantity"))},
        {QStringLiteral("pgTxt"), text(QStringLiteral("wishlist_item_abbr_p"))},
        {QStringLiteral("globalGreenText"), text(QStringLiteral("global_pai_green_txt"))},
        {QStringLiteral("globalRedText"), text(QStringLiteral("global_pai_red_txt"))},
        {QStringLiteral("globalYellowText"), text(QStringLiteral("global_pai_yellow_txt"))},
        {QStringLiteral("globalGreyText"), text(QStringLiteral("global_pai_grey_txt"))},
        {QStringLiteral("personalUseText"), text(QStringLiteral("prsnl_ind_lbl"))},
        {QStringLiteral("brochureNumText"), text(QStringLiteral("brochures_footer"))},
        {QStringLiteral("showBrochurePrice"), setting(&FullRepOrderingVO::odShowBrochurePrice)},
        {QStringLiteral("showRepTotalPrice"), false},
        {QStringLiteral("showTotalEarning"), false},
        {QStringLiteral("logoVisibility"), true},
        {QStringLiteral("showProductImage"), block ? block->showProductImage : 0},
        {QStringLiteral("productImageUrl"), block ? block->productImageUrl : QString()},
        {QStringLiteral("showPersonalUse"), setting(&FullRepOrderingVO::enableAgrmntIndOnSubmit)},
        {QStringLiteral("mustRemovePAIGrey"), block && block->must_remove_PAI_GREY == 1},
        {QStringLiteral("mustRemovePAIRed"), block && block->must_remove_PAI_RED == 1},
    };
}

QVariantList M::sortEntries() const
{
    QVariantList entries;
    // Without a detail on show there is nothing to sort, so the list of choices is empty.
    if (m_state != STATE_DETAIL)
        return entries;
    for (const SavedOrderDetailRule::SortChoice& choice : SavedOrderDetailRule::sortChoices())
        entries.append(QVariantMap{{QStringLiteral("id"), choice.id},
                                   {QStringLiteral("sortName"), text(choice.labelKey)}});
    return entries;
}

QVariantList M::lines() const
{
    QVariantList shown;
    // Each line is wrapped whole, and lineOf unwraps the same type when a row action hands a line
    // back.
    for (const OrderItemVO& line : m_lines)
        shown.append(QVariant::fromValue(line));
    return shown;
}

// ---- Loading ------------------------------------------------------------------------------

void M::activate(const QVariant& navData)
{
    // quickAdd and continueToCheckout set these at the first tap, and only a new activation clears
    // them, so each button works once per visit.
    m_quickAddTapped = false;
    m_continueTapped = false;
    m_sortId = SavedOrderDetailRule::SORT_DATE;
    const QVariantMap data = navData.toMap();
    const bool fromPush = data.value(QStringLiteral("isNotification")).toBool();
    const bool fromHistory = data.value(QStringLiteral("fromOrderHistory")).toBool();
    // An order opened from a notification or from the history marks the pricing model dirty; other
    // ways in leave it as it is.
    if ((fromPush || fromHistory) && m_pricing)
        m_pricing->setDirty(true);
    // A notification brings just the order's id, so a selection holding only that id is made here.
    // It has to be set before the load below, which passes no id of its own. An id that is missing
    // or not a number becomes 0.
    if (fromPush && m_orders) {
        RepPendingOrderVO order;
        order.ordId = data.value(QStringLiteral("ordId")).toDouble();
        m_orders->setSelectedRepPendingOrderVO(order);
    }
    emit detailChanged();
    loadPendingOrderDetails();
}

void M::loadPendingOrderDetails()
{
    if (!m_orders)
        return;
    // The loader goes up before the request, so an answer handled within the call still finds it
    // to hide.
    LoadingManager::showBusyLoader();
    m_orders->loadRepPendingOrdDetail();
}

void M::deleteOrderDetailItem(const OrderItemVO& line)
{
    if (!m_orders)
        return;
    LoadingManager::showBusyLoader();
    // Has to be set before the submit, because onMergeSuccess tells a delete from an edit by this
    // flag alone.
    m_isDelete = true;
    m_orders->submitOrderForRep(line, true, false);
}

void M::editOrderDetailItem(const QVariantMap& edit)
{
    if (!m_orders)
        return;
    LoadingManager::showBusyLoader();
    // Clears what an earlier deletion left behind; otherwise the saved edit would be handled as a
    // delete of the selected line.
    m_isDelete = false;
    m_orders->editMyOrderItem(edit, false);
}

// A packaged detail answer knows nothing of the change just made (demonstration mode): asked
// again it would bring back the lines as they were, so the lines held, changed, are shown.
void M::reloadAfterChange()
{
    // Without a service directory the address stays empty and the detail is loaded in the normal
    // way.
    const QString address =
        m_services ? m_services->getServiceURL(AppConstants::GET_REP_PENDING_ORD_DETL) : QString();
    if (!address.isEmpty() && Assets::isPackagedPath(address)) {
        bus()->raise(ViewEvent::SHOW_MY_ORDER_DETAIL);
        return;
    }
    loadPendingOrderDetails();
}

// Judges the lines held for the screen, not those in the model, so m_lines has to be up to date
// first.
bool M::isOneItemInvalid() const
{
    return SavedOrderDetailRule::isOneItemInvalid(m_lines, ordering());
}

void M::onDetailsLoaded()
{
    LoadingManager::hideBusyLoader();
    // showDetail listens to this event, so a loaded detail and the shortcut in reloadAfterChange
    // are drawn along the same path.
    bus()->raise(ViewEvent::SHOW_MY_ORDER_DETAIL);
}

void M::onDetailsNotFound()
{
    LoadingManager::hideBusyLoader();
    bus()->raise(ViewEvent::MY_ORDER_DETAIL_NOT_FOUND);
}

// Only the message travels on to the screen; the other fields of the answer stop here.
void M::onOrderReturnError(const Event& event)
{
    LoadingManager::hideBusyLoader();
    bus()->raise(
        ViewEvent::ORDER_RETURN_ERROR,
        QVariantMap{{QStringLiteral("message"), event.dataMap().value(QStringLiteral("message"))}});
}

// Answers deletes and edits alike. A delete continues in onDeleteSuccess; an edit asks for the
// detail again while the order has lines, and otherwise makes the screen leave.
void M::onMergeSuccess()
{
    LoadingManager::hideBusyLoader();
    if (m_orders)
        m_orders->setDirty(true);
    if (m_isDelete) {
        bus()->raise(RepPendingOrderModelEvent::DELETE_ITEM_SUCCESS);
        return;
    }
    // Looks at the detail the model holds now, before any reload.
    const RepPendingOrderDetailVO* detail = m_orders ? m_orders->repPODetailVO() : nullptr;
    if (detail && !detail->items.isEmpty()) {
        m_bkFromDetailView = false;
        reloadAfterChange();
        return;
    }
    // Has to be set before the event is raised: showDetail tests it first and then leaves instead
    // of drawing an order without lines.
    m_bkFromDetailView = true;
    bus()->raise(ViewEvent::SHOW_MY_ORDER_DETAIL);
}

// The state and the lines stay as they are, so the user can try the change again after the alert.
void M::onMergeFailed(const Event& event)
{
    LoadingManager::hideBusyLoader();
    const QVariantMap data = event.dataMap();
    errorAlert(data.value(QStringLiteral("code")).toString(),
               data.value(QStringLiteral("message")).toString());
}

// A sync prices every saved order; those totals belong to other orders.
void M::onTotal(const Event& event, bool hideBusy)
{
    if (m_sync && m_sync->isSyncing())
        return;
    if (hideBusy)
        LoadingManager::hideBusyLoader();
    if (m_orders)
        m_orders->updateRepInfo(event.dataMap());
}

// The application's error alerts already tell the user of an unreadable answer or a failed
// call; a second alert here would stack on it. The screen stays without its detail.
void M::onResultError(const Event&)
{
    LoadingManager::hideBusyLoader();
}

void M::errorAlert(const QString& code, const QString& message) const
{
    // Without a language model the message is shown just as it came in.
    const QString shown =
        m_language ? m_language->getErrorMsgByCode(code, message, REPRESENTATIVE) : message;
    AlertManager::showAlert(shown, text(QStringLiteral("global_title_error")),
                            text(QStringLiteral("global_button_ok")));
}

// ---- Showing -------------------------------------------------------------------------------

QString M::deadlineText(const RepPendingOrderDetailVO& detail) const
{
    const QString label = text(QStringLiteral("msod_ord_subm_deadline")) + QStringLiteral(": ");
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    // With no valid date, or no settings to supply the patterns, the label and its colon are
    // returned alone.
    if (!detail.endDate.isValid() || !settings)
        return label;
    return label +
           Utils::shownDateTime(detail.endDate, settings->dateFormat, settings->timePattern());
}

void M::showDetail()
{
    if (m_bkFromDetailView) {
        // Set before leaving, because pop sends this flag to the screen below as bckFrmDetailView.
        m_ordPlaced = true;
        leave();
        return;
    }
    const RepPendingOrderDetailVO* detail = m_orders ? m_orders->repPODetailVO() : nullptr;
    if (!detail) {
        showNotFound();
        return;
    }
    // m_orders cannot be null here, as the detail came from it. The names are joined with a space,
    // so an order without names gives a single space and not an empty text; quickAdd therefore
    // tests the two name fields instead of this one.
    const std::optional<RepPendingOrderVO> order = m_orders->selectedRepPendingOrderVO();
    m_selOdrCustName = order ? order->frstNm + u' ' + order->lastNm : QString();
    const FullRepOrderingVO* block = ordering();
    // The map is replaced as a whole, so no text of an earlier order remains. A total price that
    // is not valid is formatted as a default Money, and priceShown decides separately whether the
    // price is to be seen.
    m_header = {
        {QStringLiteral("deadline"), deadlineText(*detail)},
        {QStringLiteral("orderText"),
         text(QStringLiteral("saved_order_id")) + u'#' + JsConv::numberToText(detail->ordId)},
        {QStringLiteral("orderType"), detail->orderTypLbl},
        {QStringLiteral("productsLabel"), text(QStringLiteral("msod_total_products"))},
        {QStringLiteral("products"), JsConv::numberToText(detail->totalProducts)},
        {QStringLiteral("unitsLabel"), text(QStringLiteral("msod_total_units"))},
        {QStringLiteral("units"), JsConv::numberToText(detail->totalUnits)},
        {QStringLiteral("priceLabel"), text(QStringLiteral("total_price"))},
        {QStringLiteral("price"),
         Utils::getLocaleCurrency(detail->totalPrice.isValid() ? detail->totalPrice : Money())},
        {QStringLiteral("priceShown"), block && block->odShowBrochureTotalPrice != 0},
        {QStringLiteral("continueText"), text(QStringLiteral("msod_btn_checkout"))},
    };
    // The state comes before applyLines, which emits detailChanged: detailShown and sortEntries
    // are read again on that signal and both depend on the state.
    m_state = STATE_DETAIL;
    m_lines = detail->items;
    applyLines();
}

void M::applyLines()
{
    // Sorts the lines already held, so another sort choice needs no new request.
    m_lines = SavedOrderDetailRule::sorted(m_lines, m_sortId);
    // With supportFullRepOrd off the lines are not checked at all and the button is enabled. With
    // it on, a true from isOneItemInvalid is enough to disable it.
    m_continueEnabled = !AppConstants::supportFullRepOrd || !isOneItemInvalid();
    emit detailChanged();
    if (!m_tracker)
        return;
    // Gives Orders:ViewBy: followed by the sort's analytics name. As this method runs for every
    // redraw of the detail, a new sort or a reload after an edit is tracked as a page load too.
    const QString page =
        QStringList{ORDERS, QStringLiteral("ViewBy"), SavedOrderDetailRule::analyticsName(m_sortId)}
            .join(u':');
    m_tracker->track(ORDERS, page, QStringLiteral("pageLoad"),
                     {{QStringLiteral("viewPageName"), page}});
}

void M::sortBy(const QString& sortId)
{
    // An id without an analytics name counts as unknown and is ignored, so m_sortId keeps the last
    // valid choice.
    if (SavedOrderDetailRule::analyticsName(sortId).isEmpty() || m_state != STATE_DETAIL)
        return;
    m_sortId = sortId;
    applyLines();
}

void M::showNotFound()
{
    // The header and lines of an earlier detail are kept; it is the state that tells the screen
    // not to show them.
    m_state = STATE_NOT_FOUND;
    emit detailChanged();
}

void M::showOrderReturnError(const QVariant& data)
{
    m_state = STATE_EMPTY;
    emit detailChanged();
    // The alert may outlive this object. The guarded pointer turns null on deletion, and
    // isDestroyed is asked as well, so the button leaves the screen only while its model is still
    // in use.
    QPointer<M> self(this);
    AlertManager::showAlert(
        data.toMap().value(QStringLiteral("message")).toString(),
        text(QStringLiteral("global_title_error")), text(QStringLiteral("global_button_ok")),
        [self] {
            if (self && !self->isDestroyed())
                self->pop(true);
        },
        false);
}

void M::showErrorBanner(const QString& message)
{
    m_errorBanner = message;
    emit detailChanged();
}

// ---- Line actions --------------------------------------------------------------------------

void M::editLine(const QVariant& line)
{
    m_selectedItem = lineOf(line);
    // The earlier rule is cut off before a new one is made, so a late save or customer request
    // from it cannot reach this screen. Its close connection has the old pop-over as receiver and
    // is not touched.
    if (m_editRule)
        disconnect(m_editRule, nullptr, this, nullptr);
    ControllerOverlays::forget(m_editor);
    const FullRepOrderingVO* block = ordering();
    OrderItemEditRule::Setup setup;
    setup.line = m_selectedItem;
    // A missing ordering block leaves all three switches false.
    setup.showBrochurePrice = block && block->odShowBrochurePrice != 0;
    setup.showPersonalUse = block && block->enableAgrmntIndOnSubmit != 0;
    setup.customerLocked = block && block->showCustNameForMyOrder != 0;
    setup.texts = {
        {QStringLiteral("txtSave"), text(QStringLiteral("settings_edit_save"))},
        {QStringLiteral("txtCancel"), text(QStringLiteral("settings_customer_cancel"))},
        {QStringLiteral("txtPage"), text(QStringLiteral("wishlist_item_abbr_p"))},
        {QStringLiteral("txtQty"), text(QStringLiteral("orders_details_qauntity"))},
        {QStringLiteral("title"), text(QStringLiteral("ei_page_title"))},
        {QStringLiteral("itemPrefix"), text(QStringLiteral("line_item_number"))},
        {QStringLiteral("personalUseLabel"), text(QStringLiteral("prsnl_ind_lbl"))},
    };
    // Owned by this object at first, so it has an owner even if no pop-over can be created; in
    // that case it stays here until the screen's model goes.
    auto* rule = new OrderItemEditRule(this);
    rule->setUp(setup);
    m_editRule = rule;
    connect(rule, &OrderItemEditRule::updateSavedOrderItem, this, &M::editOrderDetailItem);
    // The picker opens 500 ms after it was asked for. The wait belongs to this object, so tearDown
    // can cancel it.
    connect(rule, &OrderItemEditRule::showAllCustomerList, this, [this] {
        Scheduler::current().after(PICKER_DELAY_MS, this, [this] { openCustomerPicker(); });
    });
    // The rule is handed over in this map, so it has to be set up by now. IsRep falls back to 1
    // without a configuration.
    m_editor = ControllerOverlays::create(
        m_app, EDIT_POP_OVER, this,
        {{QStringLiteral("rule"), QVariant::fromValue(rule)},
         {QStringLiteral("IsRep"), m_config ? m_config->userVO().isRep : 1}});
    if (!m_editor)
        return;
    // The rule goes with its pop-over.
    rule->setParent(m_editor);
    // A pointer of its own for the lambda: by the time this rule asks to close, m_editor may
    // already refer to a later pop-over.
    QPointer<PopOverView> editor = m_editor;
    connect(rule, &OrderItemEditRule::closeRequested, editor, [editor] {
        if (editor)
            editor->close();
    });
    m_editor->open(m_editor->directionUp(), QString(), 1, 0);
}

void M::openCustomerPicker()
{
    // A picker left from an earlier request is dropped first, so this screen holds one at a time.
    ControllerOverlays::drop(m_picker);
    m_picker = ControllerOverlays::create(
        m_app, CUSTOMER_PICKER, this,
        {{QStringLiteral("targetView"), StringConstants::ORDER_DETAIL_VIEW_LABEL}});
    if (m_picker)
        m_picker->open(m_picker->directionUp(), QString(), 1, 0);
}

void M::onCustomerPicked()
{
    // The guarded pointer is null once the rule has been deleted along with its pop-over, so a
    // customer picked after that is ignored.
    if (!m_editRule || !m_customers)
        return;
    m_editRule->pickCustomer(m_customers->selectedCustomer());
    m_editRule->enableSaveButton();
}

void M::confirmDelete(const QVariant& line)
{
    // Kept in a member because it is needed twice: when the user confirms, and again in
    // onDeleteSuccess, whose event brings no line.
    m_selectedItem = lineOf(line);
    QPointer<M> self(this);
    AlertManager::showAlert(
        text(QStringLiteral("orders_remove_item_message")),
        text(QStringLiteral("orders_remove_item_title")),
        text(QStringLiteral("orders_remove_item_yes")),
        [self] {
            // The alert can be answered after the screen has gone, so the object is checked before
            // the request is sent.
            if (self && !self->isDestroyed())
                self->deleteOrderDetailItem(self->m_selectedItem);
        },
        true, {}, true, text(QStringLiteral("orders_remove_item_no")), {}, false);
}

void M::onDeleteSuccess()
{
    if (marketCode() == u"PL" && m_config)
        m_config->spainOrderTyp.clear();
    const RepPendingOrderDetailVO* detail = m_orders ? m_orders->repPODetailVO() : nullptr;
    // The detail held still counts the deleted line. With 2 lines, one remains after the removal
    // and is shown; with 1, the order is now empty and the screen closes.
    if (detail && detail->items.size() > 1) {
        // Comes before the reload, because for a packaged answer reloadAfterChange shows the held
        // lines without asking again.
        m_orders->updateRepPODetailVO(m_selectedItem);
        reloadAfterChange();
        return;
    }
    pop(true);
}

// ---- Leaving -------------------------------------------------------------------------------

// The order has no lines left after an edit.
void M::leave()
{
    const FullRepOrderingVO* block = ordering();
    // With replacement products on, the orders screen is pushed on top instead of going back, and
    // bckFrmDetailView is not sent, as only pop passes it.
    if (block && block->showReplacementProducts != 0) {
        push(QStringLiteral("MyOrdersView"),
             QVariantMap{{QStringLiteral("openFrom"), ViewConstants::CUSTOMER_PENDING_ORDER_VIEW}});
        return;
    }
    pop(false);
}

void M::pop(bool setBackward)
{
    // False leaves the navigation flag as it was; it does not clear it.
    if (setBackward && m_config)
        m_config->isBackwardNavigation = true;
    // Copied before the flag is cleared on the next line, so the screen below is told once.
    const QVariantMap returned{{QStringLiteral("bckFrmDetailView"), m_ordPlaced}};
    m_ordPlaced = false;
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->popView(ViewNavigator::Default, returned);
}

void M::push(const QString& screen, const QVariant& data) const
{
    // Without a navigator the call does nothing.
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->pushView(screen, data);
}

void M::back()
{
    pop(true);
}

void M::quickAdd()
{
    if (m_quickAddTapped)
        return;
    m_quickAddTapped = true;
    const std::optional<RepPendingOrderVO> order =
        m_orders ? m_orders->selectedRepPendingOrderVO() : std::nullopt;
    // One of the two names is enough. In the "US" market the add screen then receives the name
    // built by the last showDetail; in other markets, or for an order without names, it opens with
    // no data.
    const bool named = order && (!order->frstNm.isEmpty() || !order->lastNm.isEmpty());
    if (marketCode() == u"US" && named) {
        push(QStringLiteral("QuickAddView"),
             QVariantMap{{QStringLiteral("selectedOrderCustName"), m_selOdrCustName}});
        return;
    }
    push(QStringLiteral("QuickAddView"));
}

void M::continueToCheckout()
{
    // The tap is marked only after these tests, so one refused because of an invalid line does not
    // use up the single tap of the visit.
    if (m_continueTapped || !m_continueEnabled || m_state != STATE_DETAIL)
        return;
    m_continueTapped = true;
    const FullRepOrderingVO* block = ordering();
    // Where several orders may be selected, checkout does not start here: the screen goes back,
    // and the click is not tracked.
    if (block && block->allowOrdersMultipleSelection != 0) {
        pop(true);
        return;
    }
    if (m_tracker) {
        QStringList ids;
        for (const OrderItemVO& line : m_lines)
            ids << u';' + line.lineNr;
        m_tracker->track(ORDERS, QStringLiteral("MyOrderDetailView"), QStringLiteral("trackClick"),
                         {{QStringLiteral("linkName"), QStringLiteral("SavedOrderDetail:Checkout")},
                          {QStringLiteral("productIds"), ids.join(u',')},
                          {QStringLiteral("pageName"), QStringLiteral("MyOrderDetailView")},
                          {QStringLiteral("activityName"), QStringLiteral("OrderCheckOut")}});
    }
    // Reached with or without a tracker, so missing analytics do not hold up the checkout.
    push(QStringLiteral("OrderSummaryView"));
}
