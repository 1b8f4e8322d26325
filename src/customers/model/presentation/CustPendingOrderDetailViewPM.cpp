/*
 * Drives the detail screen of one customer's pending order: it loads the order, applies validation
 * results to its lines and sends the representative's accept, reject or line removal. activate()
 * asks for the detail, after a list load when a push message opened the screen; the answer is kept
 * in m_detail, and a view event then makes showPendingOrderDetail() build the content and start
 * the validation. m_shown is the order as shown and m_detail holds its lines. m_acceptOut and
 * m_rejectOut let one decision out at a time. Leaving ends in close(), which acts once and hands
 * the previous view two flags.
 */
#include "CustPendingOrderDetailViewPM.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"
#include "customers/events/CustPendingOrderModelEvent.h"
#include "customers/model/CustomerDetailsModel.h"
#include "customers/model/CustPendingOrderModel.h"
#include "customers/utils/CustPendingOrderDetailRule.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/model/CounterModel.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QJSValue>

#include <stdexcept>

namespace {
constexpr int REPRESENTATIVE = 1;
const QString REASON_LOOKUP = QStringLiteral("rjctdcustordrsncd");
const QString CUSTOMER_DETAILS_VIEW = QStringLiteral("CustomerDetailsView");

// A price that is not valid is shown as a formatted zero, so the total is never blank.
QString priceText(const Money& price)
{
    return price.isValid() ? Utils::getLocaleCurrency(price) : Utils::getLocaleCurrency(0.0);
}
} // namespace

// The pointers are borrowed. Without the order model no request goes out, without a network
// manager the screen counts as offline, and without a config no line has to be removed.
void CustPendingOrderDetailViewPM::wire(Context& context)
{
    m_model = context.get<CustPendingOrderModel>();
    m_customers = context.get<CustomerDetailsModel>();
    m_codeLookups = context.get<CodeLookupConfigModel>();
    m_counter = context.get<CounterModel>();
    m_network = context.get<NetworkManager>();
    m_language = context.get<LanguageModel>();
    m_appConfig = context.get<AppConfigModel>();
    m_tracker = context.get<IPageLoadTracker>();
    m_views = context.get<GlobalViewManager>();
}

void CustPendingOrderDetailViewPM::subscribe(EventBus& bus)
{
    using M = CustPendingOrderDetailViewPM;
    using E = CustPendingOrderModelEvent;
    bus.on(E::CUST_PENDING_ORDER_LOADED, this, &M::onListLoaded);
    bus.on(E::CUST_PENDING_ORDER_NOT_FOUND, this, &M::onListNotFound);
    bus.on(E::CUST_PENDING_ORDER_DETAIL_LOADED, this, &M::onDetailLoaded);
    bus.on(E::CUST_PENDING_ORDER_DETAIL_NOT_FOUND, this, &M::onDetailNotFound);
    bus.on(E::CUST_PENDING_ORDER_VALIDATE_SUCCESS, this, &M::onValidateSuccess);
    bus.on(E::CUST_PENDING_ORDER_VALIDATE_FAILED, this, &M::onValidateFailed);
    bus.on(E::CUST_PENDING_PAI_NOT_FOUND, this, &M::onPaiNotFound);
    bus.on(E::CUST_PENDING_ORDER_DELETE_SUCCESS, this, &M::onDeleteSuccess);
    bus.on(E::CUST_PENDING_ORDER_DELETE_FAILED, this, &M::onDeleteFailed);
    bus.on(E::CUST_PENDING_ORDER_ACCEPT_SUCESS, this, &M::onAcceptSuccess);
    bus.on(E::CUST_PENDING_ORDER_ACCEPT_FAILED, this, &M::onAcceptFailed);
    bus.on(E::CUST_PENDING_ORDER_REJECT_SUCCESS, this, &M::onRejectSuccess);
    bus.on(E::CUST_PENDING_ORDER_REJECT_FAILED, this, &M::onRejectFailed);
    // What the screen handles.
    bus.on(ViewEvent::SHOW_CUST_PENDING_ORDER_DETAIL, this, &M::showPendingOrderDetail);
    // Not the model's event of the same name: onDetailNotFound() hears that one, turns its code
    // and message into text and raises this one for the screen.
    bus.on(ViewEvent::CUST_PENDING_ORDER_DETAIL_NOT_FOUND, this, &M::onMyOrderNotFound);
    bus.on(ViewEvent::SHOW_CUST_PENDING_ORDERS_VIEW, this, &M::showPendingOrdersView);
    // This event and the next two are raised by this class itself. Without these subscriptions
    // validation results and removals would change the model but not m_detail or the Accept
    // button.
    bus.on(E::UPDATE_ITEM, this, &M::updateRenderer);
    bus.on(E::UPDATE_VIEW, this, &M::applyEnablingRule);
    bus.on(E::REMOVE_ITEM_FROM_LIST, this, &M::removeItemFromList);
    bus.on(AppDataEvent::CUSTOMER_LIST_LOADED, this, &M::onCustomerListLoaded);
    // An accept that ends in an app-wide failure of its own lifts the dimming layer.
    bus.on(AppErrorEvent::NETWORK_FAILURE, this, &M::onAppFailure);
    bus.on(AppErrorEvent::ON_RESULT_ERROR, this, &M::onAppFailure);
}

// Counts as closed from here on, so an answer that arrives late cannot pop a view that is no
// longer this one.
void CustPendingOrderDetailViewPM::tearDown()
{
    m_closed = true;
}

// ---- Helpers -----------------------------------------------------------------------------

QString CustPendingOrderDetailViewPM::text(const QString& key) const
{
    // A missing language model shows the key itself, so labels and alerts are not empty.
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

QString CustPendingOrderDetailViewPM::errorText(const QString& code, const QString& message) const
{
    return m_language ? m_language->getErrorMsgByCode(code, message, REPRESENTATIVE) : message;
}

// True means the request must not go out and the user has been told, so callers just return. The
// loader is hidden here because activate() and showPendingOrdersView() show it before their
// request reaches this test.
bool CustPendingOrderDetailViewPM::refusedOffline()
{
    if (m_network && m_network->hasNetworkConnection())
        return false;
    LoadingManager::hideBusyLoader();
    AlertManager::showAlert(text(QStringLiteral("orders_no_connection_subtext")),
                            text(QStringLiteral("global_title_error")),
                            AlertManager::DEFAULT_BUTTON_LABEL);
    return true;
}

bool CustPendingOrderDetailViewPM::mustRemove(const char* which) const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
    if (!block)
        return false;
    // Any name other than "GRY" reads the red setting, and only the value 1 counts as a demand to
    // remove. Without the settings block nothing has to be removed.
    return (qstrcmp(which, "GRY") == 0 ? block->must_remove_PAI_GREY
                                       : block->must_remove_PAI_RED) == 1;
}

void CustPendingOrderDetailViewPM::alert(const QString& message)
{
    AlertManager::showAlert(message, text(QStringLiteral("global_title_error")),
                            text(QStringLiteral("global_button_ok")));
}

void CustPendingOrderDetailViewPM::track(const QString& action, const QVariantMap& data)
{
    if (m_tracker)
        m_tracker->track(SECTION, VIEW, action, data);
}

void CustPendingOrderDetailViewPM::updateBadge()
{
    const int newOrders = m_model ? m_model->newPendingOrders : 0;
    // The badge adds both kinds of order: 3 new customer orders and 2 of the representative's own
    // give 5. The sum is stored first because setCounter() is handed no number.
    AppConstants::setORDER_COUNTER(newOrders + AppConstants::REP_ORDER_COUNTER());
    if (m_counter)
        m_counter->setCounter();
}

void CustPendingOrderDetailViewPM::setDimmed(bool on)
{
    m_dimmed = on;
    emit stateChanged();
}

// ---- Opening -----------------------------------------------------------------------------

void CustPendingOrderDetailViewPM::activate(const QVariant& value)
{
    emit shownChanged();
    // A push message's data arrives from QML as a script object.
    const QVariant viewData = value.metaType() == QMetaType::fromType<QJSValue>()
                                  ? value.value<QJSValue>().toVariant()
                                  : value;
    // Only a real map is read as push data. An order object leaves this map empty and so takes the
    // ordinary path below.
    const QVariantMap data =
        viewData.typeId() == QMetaType::QVariantMap ? viewData.toMap() : QVariantMap();
    if (!data.contains(QStringLiteral("isNotification"))) {
        // NaN marks a value that carries no order; 0 could be taken for a real id.
        const double ordId = viewData.canConvert<CustPendingOrderVO>()
                                 ? viewData.value<CustPendingOrderVO>().ordId
                                 : std::nan("");
        loadPendingOrderDetail(CustPendingOrderDetailRule::idText(ordId));
        return;
    }
    LoadingManager::showBusyLoader();
    // An id that is already text is kept as it came, while a number goes through idText() to get
    // the same form as the other ids compared here.
    const QVariant ordId = data.value(QStringLiteral("ordId"));
    m_custOrdIdFromNotification = ordId.typeId() == QMetaType::QString
                                      ? ordId.toString()
                                      : CustPendingOrderDetailRule::idText(ordId.toDouble());
    if (m_model)
        m_model->loadCustPendingOrdList();
    // The key's presence chose this path, and its value decides whether loadDetailAfterList() goes
    // on to the detail. onDetailLoaded() clears the flag once it is used.
    m_isNotification = data.value(QStringLiteral("isNotification")).toBool();
    m_callRepPendingOrder = true;
}

// The tests run left to right: an empty id returns quietly, before the offline test could show an
// alert for a request that was never meant to go out.
void CustPendingOrderDetailViewPM::loadPendingOrderDetail(const QString& ordId)
{
    // Without an id there is no order to ask for.
    if (ordId.isEmpty() || refusedOffline() || !m_model)
        return;
    LoadingManager::showBusyLoader();
    m_selectedOrderID = ordId;
    m_model->loadCustPendingOrdDetail(ordId);
}

void CustPendingOrderDetailViewPM::onListLoaded()
{
    updateBadge();
    loadDetailAfterList();
}

// A list that was not found does not stop a push message: its order is still asked for by id. The
// badge is left alone, since no new count came.
void CustPendingOrderDetailViewPM::onListNotFound()
{
    loadDetailAfterList();
}

// The push message's id is only ever a value of the request; without one nothing more loads.
void CustPendingOrderDetailViewPM::loadDetailAfterList()
{
    // List loads that no push message is waiting for end here, so they do not replace the order on
    // the screen.
    if (!m_isNotification)
        return;
    if (m_custOrdIdFromNotification.isEmpty()) {
        LoadingManager::hideBusyLoader();
        return;
    }
    loadPendingOrderDetail(m_custOrdIdFromNotification);
}

void CustPendingOrderDetailViewPM::onDetailLoaded(const Event& event)
{
    updateBadge();
    LoadingManager::hideBusyLoader();
    m_detail = event.data().value<CustPendingOrderDetailVO>();
    // A push message has no chosen list row behind it, so the selected order is built from the
    // detail. It is set before the event below because showPendingOrderDetail() reads the selected
    // order first.
    if (m_isNotification && m_model) {
        m_isNotification = false;
        auto order = std::make_shared<CustPendingOrderVO>(
            CustPendingOrderDetailRule::orderFromDetail(m_detail));
        m_model->setSelectedCustPendingOrderVO(order);
    }
    // Comes back to showPendingOrderDetail() through this class's own subscription, so m_detail
    // must be stored by now.
    bus()->raise(ViewEvent::SHOW_CUST_PENDING_ORDER_DETAIL);
}

void CustPendingOrderDetailViewPM::onDetailNotFound(const Event& event)
{
    LoadingManager::hideBusyLoader();
    // The screen's event carries one finished text, which onMyOrderNotFound() reads as a string,
    // so code and message are resolved here.
    const QVariantMap error = event.dataMap();
    bus()->raise(ViewEvent::CUST_PENDING_ORDER_DETAIL_NOT_FOUND,
                 errorText(error.value(QStringLiteral("code")).toString(),
                           error.value(QStringLiteral("message")).toString()));
}

void CustPendingOrderDetailViewPM::onMyOrderNotFound(const Event& event)
{
    m_message = event.data().toString();
    emit stateChanged();
}

// Each arrival builds the content afresh.
void CustPendingOrderDetailViewPM::showPendingOrderDetail()
{
    const CustPendingOrderModel::Order selected =
        m_model ? m_model->selectedCustPendingOrderVO() : nullptr;
    // A copy, so later changes to the model's entry do not alter what is shown. findCustomer()
    // below reads its custId, which is why this comes before that call.
    m_shown = selected ? *selected : CustPendingOrderDetailRule::orderFromDetail(m_detail);
    m_rejectPanelShown = false;
    m_rejectPanelOpen = false;
    m_dimmed = false;
    // Confirm stays off until pickReason() accepts a reason, so a choice made for an earlier order
    // does not carry over.
    m_confirmEnabled = false;
    buildReasons();
    findCustomer();
    m_orderTypes = m_model ? m_model->itemOrderTypeList() : QList<OrderTypeVO>();
    m_orderTypeIndex = 0;
    m_detailShown = true;
    emit shownChanged();
    emit linesChanged();
    // Runs once before validation, when order types and lines are already in place, so Accept has
    // a state even if no validation request follows.
    applyEnablingRule();
    // Validation needs at least one line whose validItem is 1. With two lines at 0 the method
    // stops after showing the content and sends nothing.
    const bool oneValid =
        std::any_of(m_detail.orderItems.cbegin(), m_detail.orderItems.cend(),
                    [](const CustPendingOrderItemVO& line) { return line.validItem == 1; });
    if (m_orderTypes.isEmpty() || !oneValid)
        return;
    // Set before the request because the answer holds results by order type, and
    // validateItemSuccess() picks those of this type.
    m_selectedOrderType = m_orderTypes.first();
    validateItems(m_detail);
}

void CustPendingOrderDetailViewPM::buildReasons()
{
    // The lookup is read as a copy; sorting the copy shows the same reasons.
    const QVariantList lookup =
        m_codeLookups ? m_codeLookups->getCodeLookupByKey(REASON_LOOKUP) : QVariantList();
    m_reasons = CustPendingOrderDetailRule::sortedReasons(lookup);
    // -1 means no reason is picked, and confirmReject() refuses it.
    m_reasonIndex = -1;
}

void CustPendingOrderDetailViewPM::findCustomer()
{
    // Cleared before the early returns, so the customer of an earlier order is not taken for this
    // one's.
    m_customerFound = false;
    m_custDetailVO.reset();
    if (!m_customers || !m_shown)
        return;
    const std::optional<CustomerDetailsVO> entry = CustPendingOrderDetailRule::customerInBook(
        m_customers->customerDetailList(), m_shown->custId);
    // Not finding the customer has two later effects: an accept reloads the customer list before
    // the view closes, and openCustomerDetails() builds the customer from the order.
    if (!entry)
        return;
    m_customerFound = true;
    m_custDetailVO = entry;
    LoadingManager::hideBusyLoader();
}

// Accept needs at least one order type and no line that the removal settings make invalid. It runs
// again after validation and after a removal, because both change the lines it judges.
void CustPendingOrderDetailViewPM::applyEnablingRule()
{
    m_acceptEnabled = !m_orderTypes.isEmpty() && !isOneItemInvalid();
    emit stateChanged();
}

bool CustPendingOrderDetailViewPM::isOneItemInvalid() const
{
    return CustPendingOrderDetailRule::isOneItemInvalid(m_detail, mustRemove("GRY"),
                                                        mustRemove("RED"));
}

// ---- Validation --------------------------------------------------------------------------

void CustPendingOrderDetailViewPM::validateItems(const CustPendingOrderDetailVO& detail)
{
    if (refusedOffline() || !m_model)
        return;
    LoadingManager::showBusyLoader();
    // Kept as text, because the answer is matched to a list entry by comparing id texts.
    m_selectedOrderID = CustPendingOrderDetailRule::idText(detail.ordId);
    m_model->verifyItems(detail);
}

void CustPendingOrderDetailViewPM::onValidateSuccess(const Event& event)
{
    try {
        const QVariant list = event.dataMap()
                                  .value(QStringLiteral("itemvalidation"))
                                  .toMap()
                                  .value(QStringLiteral("validationList"));
        // A missing key gives an invalid QVariant, which passes and ends as an empty list. A value
        // of another type, such as a map, is thrown to the catch below, and m_validationList keeps
        // its earlier content.
        if (list.isValid() && list.typeId() != QMetaType::QVariantList)
            throw std::runtime_error("the validation list is not a list");
        m_validationList = list.toList();
    } catch (const std::exception& error) {
        reportValidationFailure(error);
        return;
    }
    validateItemSuccess();
}

// Both validation steps report under one function name. This class hears the event too, in
// onAppFailure(), which changes nothing unless a decision is marked as out with no call behind it.
void CustPendingOrderDetailViewPM::reportValidationFailure(const std::exception& error)
{
    bus()->raise(
        AppErrorEvent::ON_RESULT_ERROR,
        QVariantMap{{QStringLiteral("functionName"), QStringLiteral("validateItemSuccess")},
                    {QStringLiteral("className"), CLASS_NAME},
                    {QStringLiteral("desc"), QString::fromUtf8(error.what())},
                    {QStringLiteral("errCode"), QStringLiteral("0")}});
}

void CustPendingOrderDetailViewPM::validateItemSuccess()
{
    try {
        // The ids are compared in lower case on both sides, so a difference in case alone does not
        // hide the order.
        const auto lowered = m_selectedOrderID.toLower();
        // A shared pointer to the model's entry, so the detail written through it below changes
        // the model's list, not a copy.
        CustPendingOrderModel::Order order;
        for (const CustPendingOrderModel::Order& entry :
             m_model ? m_model->custPendingOrderList() : QList<CustPendingOrderModel::Order>()) {
            if (CustPendingOrderDetailRule::idText(entry->ordId).toLower() == lowered) {
                order = entry;
                break;
            }
        }
        const std::optional<QVariantMap> results =
            CustPendingOrderDetailRule::entryFor(m_validationList, m_selectedOrderType);
        // Needs the order in the list, a typed detail on it and results for the picked order type.
        // If one is missing the lines stay as they are, and the update event below still goes out.
        if (order && order->orderDetail.canConvert<CustPendingOrderDetailVO>() && results) {
            // The results are applied to a copy that is stored back afterwards, so an exception on
            // the way leaves the order's stored detail unchanged.
            auto detail = order->orderDetail.value<CustPendingOrderDetailVO>();
            QList<int> changed;
            CustPendingOrderDetailRule::applyEntry(
                *results, &detail,
                {[this](const QString& code, const QString& msg) { return errorText(code, msg); },
                 [this](const QString& code) {
                     return m_appConfig ? m_appConfig->getPAICode(code) : code;
                 }},
                &changed);
            order->orderDetail = QVariant::fromValue(detail);
            for (int index : changed)
                bus()->dispatch(CustPendingOrderModelEvent(
                    CustPendingOrderModelEvent::UPDATE_ITEM,
                    QVariantMap{{QStringLiteral("detailVO"), QVariant::fromValue(detail)},
                                {QStringLiteral("itemVO"),
                                 QVariant::fromValue(detail.orderItems.at(index))},
                                {QStringLiteral("index"), index}}));
        }
    } catch (const std::exception& error) {
        reportValidationFailure(error);
        return;
    }
    // Comes after the line events because applyEnablingRule() judges m_detail, which
    // updateRenderer() has replaced by then.
    bus()->raise(CustPendingOrderModelEvent::UPDATE_VIEW);
    LoadingManager::hideBusyLoader();
}

void CustPendingOrderDetailViewPM::updateRenderer(const Event& event)
{
    const QVariantMap data = event.dataMap();
    const auto detail = data.value(QStringLiteral("detailVO")).value<CustPendingOrderDetailVO>();
    const int index = data.value(QStringLiteral("index")).toInt();
    // Results for another order than the one on the screen are dropped here, as is an index
    // outside the detail that came with the event.
    if (detail.ordId != m_detail.ordId || index < 0 || index >= detail.orderItems.size())
        return;
    // The whole detail is taken over, not just the one line, so later events of the same batch
    // store the same content again without harm.
    m_detail = detail;
    emit lineChanged(index, data.value(QStringLiteral("itemVO")));
    if (m_model)
        m_model->updateCustPendingOrderVO(detail);
}

void CustPendingOrderDetailViewPM::onValidateFailed(const Event& event)
{
    m_selectedOrderID = QString();
    LoadingManager::hideBusyLoader();
    // Shown as it came, without the code look-up that delete, accept and reject failures go
    // through.
    alert(event.dataMap().value(QStringLiteral("message")).toString());
}

// Only the loader is lifted; lines and buttons keep their state.
void CustPendingOrderDetailViewPM::onPaiNotFound()
{
    LoadingManager::hideBusyLoader();
}

void CustPendingOrderDetailViewPM::pickOrderType(int index)
{
    if (index < 0 || index >= m_orderTypes.size())
        return;
    // Index and type are set together because accept() reads the index and validateItemSuccess()
    // reads the type.
    m_orderTypeIndex = index;
    m_selectedOrderType = m_orderTypes.at(index);
    // The kept results cover the order types the answer listed, so another pick is applied without
    // a new request. An empty list means there is nothing to apply yet.
    if (!m_validationList.isEmpty())
        validateItemSuccess();
}

// ---- Line removal ------------------------------------------------------------------------

void CustPendingOrderDetailViewPM::removeLine(const QVariant& data)
{
    const QVariant line = data.toMap().value(QStringLiteral("itemVO"));
    if (!line.canConvert<CustPendingOrderItemVO>() || !m_shown)
        return;
    // Remembered because the delete answer is handled without its data, and removeItemFromList()
    // must still know which line to take out.
    m_selectedItem = line.value<CustPendingOrderItemVO>();
    deleteItem(*m_selectedItem, CustPendingOrderDetailRule::idText(m_shown->ordId));
}

void CustPendingOrderDetailViewPM::deleteItem(const CustPendingOrderItemVO& line,
                                              const QString& ordId)
{
    if (refusedOffline() || !m_model)
        return;
    LoadingManager::showBusyLoader();
    // The line stays on the screen until the success answer arrives, so a refused removal leaves
    // the list as it was.
    m_model->deleteCustomerPendingItem(line, ordId);
}

void CustPendingOrderDetailViewPM::onDeleteSuccess()
{
    LoadingManager::hideBusyLoader();
    bus()->raise(CustPendingOrderModelEvent::REMOVE_ITEM_FROM_LIST);
}

void CustPendingOrderDetailViewPM::onDeleteFailed(const Event& event)
{
    LoadingManager::hideBusyLoader();
    const QVariantMap error = event.dataMap();
    alert(errorText(error.value(QStringLiteral("code")).toString(),
                    error.value(QStringLiteral("message")).toString()));
}

void CustPendingOrderDetailViewPM::removeItemFromList()
{
    if (!m_selectedItem)
        return;
    // Copied before the reset, which destroys the item it comes from. The reset makes a repeated
    // event do nothing.
    const QString lineNr = m_selectedItem->lineNr;
    m_selectedItem.reset();
    const auto found = std::find_if(
        m_detail.orderItems.cbegin(), m_detail.orderItems.cend(),
        [&lineNr](const CustPendingOrderItemVO& line) { return line.lineNr == lineNr; });
    // The first line with that number is erased. The test matters because erasing at the end
    // iterator is not allowed.
    if (found != m_detail.orderItems.cend())
        m_detail.orderItems.erase(found);
    emit linesChanged();
    if (m_model)
        m_model->updateCustPendingOrderVO(m_detail);
    // The removed line may have been the one that kept Accept off, so the rule is judged again on
    // the shorter list.
    applyEnablingRule();
    // An order without lines has nothing left to decide, so removing the last line also closes the
    // view, with callRepPendingOrder set to true.
    if (!m_detail.orderItems.isEmpty())
        return;
    m_ordPlaced = false;
    m_callRepPendingOrder = true;
    close();
}

// ---- Accept and reject -------------------------------------------------------------------

void CustPendingOrderDetailViewPM::accept()
{
    if (!m_shown)
        return;
    // Tells showPendingOrdersView() that an accept came last, not a reject, even if a reject was
    // tried before.
    m_rejectClicked = false;
    // With no order types the index 0 is not below the size 0, so a default type is used and no
    // out-of-range read happens.
    const OrderTypeVO type =
        m_orderTypeIndex < m_orderTypes.size() ? m_orderTypes.at(m_orderTypeIndex) : OrderTypeVO();
    acceptCustPendingOrder(*m_shown, type);
    track(QStringLiteral("trackClick"),
          {{QStringLiteral("pageName"), VIEW},
           {QStringLiteral("linkName"), QStringLiteral("OrderAceptedByRep")},
           {QStringLiteral("eventType"), QStringLiteral("OrderAceptedByRep")},
           {QStringLiteral("orderType"), type.ordTyp},
           {QStringLiteral("repNameId"), m_appConfig ? m_appConfig->userVO().userId : QString()},
           {QStringLiteral("orderValueAccepted"), m_shown->ordPrice.toText()}});
    // With this flag down a failed accept lifts the dimming layer, and a tap on the layer does
    // nothing.
    m_rejectFlag = false;
    m_rejectPanelShown = false;
    m_rejectPanelOpen = false;
    // Only an accept that went out dims the content; its answer lifts the layer again.
    setDimmed(m_acceptOut);
    track(QStringLiteral("pageLoad"),
          {{QStringLiteral("pageName"), QStringLiteral("Orders:PendingOrderDetail:Accepted")}});
}

void CustPendingOrderDetailViewPM::acceptCustPendingOrder(const CustPendingOrderVO& order,
                                                          const OrderTypeVO& orderType)
{
    // One decision at a time: a second tap while one is out sends nothing.
    if (m_acceptOut || m_rejectOut || refusedOffline() || !m_model)
        return;
    LoadingManager::showBusyLoader();
    // Raised before the call. If the answer came during the call it would lower the flag again,
    // and accept() would then leave the content undimmed.
    m_acceptOut = true;
    m_model->acceptCustomerPendingOrder(order, orderType);
}

void CustPendingOrderDetailViewPM::onAcceptSuccess()
{
    m_acceptOut = false;
    LoadingManager::hideBusyLoader();
    bus()->raise(ViewEvent::SHOW_CUST_PENDING_ORDERS_VIEW);
}

void CustPendingOrderDetailViewPM::onAcceptFailed(const Event& event)
{
    m_acceptOut = false;
    LoadingManager::hideBusyLoader();
    // While the reject flag is up the dimming belongs to the reject panel, so a failed accept must
    // not lift it.
    if (!m_rejectFlag)
        setDimmed(false);
    const QVariantMap error = event.dataMap().value(QStringLiteral("errObj")).toMap();
    alert(errorText(error.value(QStringLiteral("errCd")).toString(),
                    error.value(QStringLiteral("errMsg")).toString()));
}

// An app-wide failure ends an accept or a reject only when it was that call's: one whose call
// is no longer out. Another model's failure leaves the guard, so no second request goes out.
void CustPendingOrderDetailViewPM::onAppFailure()
{
    // The reject is settled first because the accept test below returns early. With no model no
    // call can be out, so the guard is lifted then too.
    if (m_rejectOut && !(m_model && m_model->hasCallOut(CustPendingOrderModel::REJECT)))
        m_rejectOut = false;
    if (!m_acceptOut || (m_model && m_model->hasCallOut(CustPendingOrderModel::ACCEPT)))
        return;
    m_acceptOut = false;
    if (!m_rejectFlag)
        setDimmed(false);
}

void CustPendingOrderDetailViewPM::openRejectPanel()
{
    m_rejectFlag = true;
    // Shown and open are separate: cancelReject() lowers open to start the closing, and shown
    // stays up until rejectPanelClosed() reports its end.
    m_rejectPanelShown = true;
    m_rejectPanelOpen = true;
    // Set directly, not through setDimmed(), so that one stateChanged() covers the panel and the
    // layer together.
    m_dimmed = true;
    emit stateChanged();
    track(QStringLiteral("pageLoad"),
          {{QStringLiteral("pageName"), QStringLiteral("Orders:PendingOrderDetail:Rejected")}});
}

void CustPendingOrderDetailViewPM::pickReason(int index)
{
    if (index < 0 || index >= m_reasons.size())
        return;
    m_reasonIndex = index;
    const QVariantMap reason = m_reasons.at(index).toMap();
    if (!reason.contains(QStringLiteral("localAttributeCode")))
        return;
    // The code "0" does not count as a reason: picking it turns Confirm off, while a code such as
    // "3" turns it on.
    m_confirmEnabled = reason.value(QStringLiteral("localAttributeCode")).toString() != u"0";
    emit stateChanged();
}

// Starts the closing only; the panel and its dimming layer go when rejectPanelClosed() is called.
void CustPendingOrderDetailViewPM::cancelReject()
{
    m_rejectPanelOpen = false;
    emit stateChanged();
}

void CustPendingOrderDetailViewPM::rejectPanelClosed()
{
    // If the panel was opened again before this report came, it has to stay, so the report is
    // ignored.
    if (m_rejectPanelOpen)
        return;
    m_rejectPanelShown = false;
    m_dimmed = false;
    emit stateChanged();
}

void CustPendingOrderDetailViewPM::dimmingTapped()
{
    if (m_rejectFlag)
        cancelReject();
}

void CustPendingOrderDetailViewPM::confirmReject()
{
    // The index is checked against the current reasons and Confirm must be on, so a call made
    // without a valid pick sends nothing.
    if (!m_shown || m_reasonIndex < 0 || m_reasonIndex >= m_reasons.size() || !m_confirmEnabled)
        return;
    // Read by showPendingOrdersView() after the answer: a reject closes the view without reloading
    // customers.
    m_rejectClicked = true;
    const QVariantMap reason = m_reasons.at(m_reasonIndex).toMap();
    const QString code = reason.value(QStringLiteral("localAttributeCode")).toString();
    rejectCustPendingOrder(*m_shown, code);
    // The record names the reason in words where it can and falls back to the code when the
    // description is empty.
    const QString description = reason.value(QStringLiteral("shortDescription")).toString();
    track(QStringLiteral("trackClick"),
          {{QStringLiteral("pageName"), VIEW},
           {QStringLiteral("linkName"), QStringLiteral("OrderRejectedByRep")},
           {QStringLiteral("eventType"), QStringLiteral("OrderRejectedByRep")},
           {QStringLiteral("repNameId"), m_appConfig ? m_appConfig->userVO().userId : QString()},
           {QStringLiteral("rejectReason"), description.isEmpty() ? code : description},
           {QStringLiteral("orderValueAccepted"), m_shown->ordPrice.toText()}});
}

void CustPendingOrderDetailViewPM::rejectCustPendingOrder(const CustPendingOrderVO& order,
                                                          const QString& reasonCd)
{
    // The same guard as for accepting, so an accept and a reject of one order cannot be out
    // together.
    if (m_acceptOut || m_rejectOut || refusedOffline() || !m_model)
        return;
    LoadingManager::showBusyLoader();
    m_rejectOut = true;
    m_model->rejectCustomerPendingOrder(order, reasonCd);
}

void CustPendingOrderDetailViewPM::onRejectSuccess()
{
    m_rejectOut = false;
    LoadingManager::hideBusyLoader();
    bus()->raise(ViewEvent::SHOW_CUST_PENDING_ORDERS_VIEW);
}

void CustPendingOrderDetailViewPM::onRejectFailed(const Event& event)
{
    // With the guard down the representative can confirm again; the panel and the picked reason
    // are left as they are.
    m_rejectOut = false;
    LoadingManager::hideBusyLoader();
    // Here errObj is a list and its first entry is used, while an accept failure carries a single
    // map. An empty list gives an empty map, so code and message are then empty strings.
    const QVariantMap error =
        event.dataMap().value(QStringLiteral("errObj")).toList().value(0).toMap();
    alert(errorText(error.value(QStringLiteral("errCd")).toString(),
                    error.value(QStringLiteral("errMsg")).toString()));
}

void CustPendingOrderDetailViewPM::showPendingOrdersView()
{
    m_ordPlaced = false;
    m_callRepPendingOrder = !m_rejectClicked;
    // An accepted order may belong to a customer who is not in the book yet, so the customer list
    // is loaded first and onCustomerListLoaded() closes the view. After a reject, or for a known
    // customer, the view closes at once.
    if (!m_rejectClicked && !m_customerFound) {
        LoadingManager::showBusyLoader();
        loadCustomerList();
        return;
    }
    close();
}

void CustPendingOrderDetailViewPM::loadCustomerList()
{
    if (refusedOffline() || !m_customers)
        return;
    m_customers->loadCustomerList();
}

void CustPendingOrderDetailViewPM::onCustomerListLoaded()
{
    LoadingManager::hideBusyLoader();
    close();
}

// ---- Leaving -----------------------------------------------------------------------------

void CustPendingOrderDetailViewPM::back()
{
    // The plain way out reverses both flags compared with an accept or an emptied order:
    // bckFrmDetailView is true and callRepPendingOrder is false.
    m_callRepPendingOrder = false;
    m_ordPlaced = true;
    close();
}

void CustPendingOrderDetailViewPM::close()
{
    if (m_closed)
        return;
    // Set before the signal, so a handler of closed() that leads back here cannot pop a second
    // view.
    m_closed = true;
    const QVariantMap returnObject{{QStringLiteral("bckFrmDetailView"), m_ordPlaced},
                                   {QStringLiteral("callRepPendingOrder"), m_callRepPendingOrder}};
    emit closed(returnObject);
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->popView(ViewNavigator::Default, returnObject);
}

void CustPendingOrderDetailViewPM::openCustomerDetails()
{
    if (!m_customers || !m_shown)
        return;
    // The book's entry is preferred. Otherwise the customer is made from the order, with the
    // order's own detail if it holds a typed one and else with m_detail.
    const CustomerDetailsVO customer =
        m_customerFound && m_custDetailVO
            ? *m_custDetailVO
            : CustPendingOrderDetailRule::customerOf(
                  *m_shown, m_shown->orderDetail.canConvert<CustPendingOrderDetailVO>()
                                ? m_shown->orderDetail.value<CustPendingOrderDetailVO>()
                                : m_detail);
    // Must come before the push, which passes only the view's name and no customer.
    m_customers->setSelectedCustomer(QVariant::fromValue(customer));
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->pushView(CUSTOMER_DETAILS_VIEW);
}

// ---- What the screen shows ---------------------------------------------------------------

QString CustPendingOrderDetailViewPM::title() const
{
    return text(QStringLiteral("cpod_page_title"));
}

QVariantMap CustPendingOrderDetailViewPM::orderBox() const
{
    if (!m_shown)
        return {};
    const CustPendingOrderVO& order = *m_shown;
    // Without a last name the first name stands alone, which avoids a trailing blank; "Ann" and
    // "Lee" give "Ann Lee".
    const QString name = order.lastNm.isEmpty() ? order.frstNm : order.frstNm + u' ' + order.lastNm;
    // The status is compared in lower case, so "NEW" and "New" both bring up the label for a new
    // customer, and any other status leaves it empty.
    return {{QStringLiteral("name"), name},
            {QStringLiteral("newText"), order.custStatus.toLower() == u"new"
                                            ? text(QStringLiteral("cpol_new_customer"))
                                            : QString()},
            {QStringLiteral("orderNumber"),
             text(QStringLiteral("cpod_ord_id")) + QStringLiteral(" #") +
                 MarketDigits::of(CustPendingOrderDetailRule::idText(order.ordId))},
            {QStringLiteral("totalLabel"), text(QStringLiteral("cpod_est_total"))},
            {QStringLiteral("total"), priceText(order.ordPrice)},
            {QStringLiteral("acceptText"), text(QStringLiteral("cpod_btn_accept"))},
            {QStringLiteral("rejectText"), text(QStringLiteral("cpod_reject_header"))},
            {QStringLiteral("rejectHeader"), text(QStringLiteral("cpod_reject_header"))},
            {QStringLiteral("rejectSubHeader"), text(QStringLiteral("cpod_reject_sub_header"))},
            {QStringLiteral("confirmText"), text(QStringLiteral("cpod_btn_reject"))},
            {QStringLiteral("cancelText"), text(QStringLiteral("cpod_btn_cancel"))}};
}

// The rows get the same two removal settings that isOneItemInvalid() uses, so both work from one
// source.
QVariantMap CustPendingOrderDetailViewPM::rowSettings() const
{
    return {{QStringLiteral("itemTxt"), text(QStringLiteral("line_item_number"))},
            {QStringLiteral("qtyText"), text(QStringLiteral("orders_details_qauntity"))},
            {QStringLiteral("campaignTxt"), text(QStringLiteral("brochure_label_campaign"))},
            {QStringLiteral("pgTxt"), text(QStringLiteral("wishlist_item_abbr_p"))},
            {QStringLiteral("alertHeader"), text(QStringLiteral("mdcpor_header"))},
            {QStringLiteral("alertBody"), text(QStringLiteral("mdcpor_body"))},
            {QStringLiteral("btnRemoveTxt"), text(QStringLiteral("mdcpor_btn_remove"))},
            {QStringLiteral("btnCancelTxt"), text(QStringLiteral("mdcpor_btn_cancel"))},
            {QStringLiteral("outOfStockTxt"), text(QStringLiteral("global_pai_grey_txt"))},
            {QStringLiteral("availableTxt"), text(QStringLiteral("global_pai_green_txt"))},
            {QStringLiteral("restockingSoonTxt"), text(QStringLiteral("global_pai_red_txt"))},
            {QStringLiteral("limitedStockTxt"), text(QStringLiteral("global_pai_yellow_txt"))},
            {QStringLiteral("mustRemovePAIGrey"), mustRemove("GRY")},
            {QStringLiteral("mustRemovePAIRed"), mustRemove("RED")}};
}

QVariantList CustPendingOrderDetailViewPM::lines() const
{
    QVariantList shown;
    for (const CustPendingOrderItemVO& line : m_detail.orderItems)
        shown.append(QVariant::fromValue(line));
    // m_detail is filled before the content is built, so the lines are held back until
    // showPendingOrderDetail() has run.
    return m_detailShown ? shown : QVariantList();
}

// Keeps the order of m_orderTypes, so a row's position can be passed to pickOrderType(). Only the
// label goes through MarketDigits; ordTyp stays as it is.
QVariantList CustPendingOrderDetailViewPM::orderTypes() const
{
    QVariantList types;
    for (const OrderTypeVO& type : m_orderTypes)
        types.append(QVariantMap{{QStringLiteral("ordTypLbl"), MarketDigits::of(type.ordTypLbl)},
                                 {QStringLiteral("ordTyp"), type.ordTyp}});
    return types;
}

// Invalid until an order has been shown, which QML sees as undefined.
QVariant CustPendingOrderDetailViewPM::shownOrder() const
{
    return m_shown ? QVariant::fromValue(*m_shown) : QVariant();
}
