/*
 * Holds the representative's pending orders as shared records, one of them selected, and exchanges
 * them with the gateway: list, details, line merges, reopening, validation, deletion and
 * submission. A request goes out with an action name; its answer passes onAnswer, which drops
 * superseded ones and may park one until checkOutage, and then readAnswer, which picks the parser
 * by that action. Parsers change the shared records first, store them where the step needs it, and
 * raise the bus event last, so listeners find the new state. Detail screens go through
 * repPODetailVO, which points either into the selected order or at a detail held apart. Deletion
 * answers come in as plain text through onText instead.
 */
#include "RepPendingOrderModel.h"

#include "brochure/catalogue/model/IBrochureProductLookup.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/AppConfigVO.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "configuration/model/vo/OrderTypeVO.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/records/JsConv.h"
#include "core/records/RecordRegistry.h"
#include "core/service/IServiceDirectory.h"
#include "core/service/IUserSession.h"
#include "core/time/Clock.h"
#include "core/utils/Utils.h"
#include "IPricingDetailModel.h"
#include "launch/constants/SyncStepNames.h"
#include "launch/events/OutageModelEvent.h"
#include "launch/model/ISyncRun.h"
#include "order/model/events/OrderReturnErrorEvent.h"
#include "order/model/utils/OrderLineProductInfo.h"
#include "profile/model/IOffersProfile.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shipping/model/vo/DeliveryAddressVO.h"
#include "shipping/model/vo/ShippingAddressVO.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>
#include <optional>
#include <stdexcept>

namespace {
const QString LIST_ANSWER = QStringLiteral("repPendingOrders");
const QString DETAIL_ANSWER = QStringLiteral("pendingOrdDetlResp");
const QString NOT_FOUND_CODE = QStringLiteral("10125");
const QString RETURNED_CODE = QStringLiteral("000137");
const QString OUTAGE_CODE = QStringLiteral("10102");
// errCode of a failure that has no number of its own.
const QString NO_ERROR_NUMBER = QStringLiteral("0");
const int DEFAULT_REFRESH_MINUTES = 10;

// The record a nested column holds, or nullptr.
template <class T>
T* recordIn(QVariant& value)
{
    // The type must match exactly; an empty column gives nullptr. The pointer leads into the
    // variant's own storage, so changes through it change the column, and it must not be used
    // after the column is assigned again.
    return value.metaType() == QMetaType::fromType<T>() ? static_cast<T*>(value.data()) : nullptr;
}

template <class T>
const T* recordIn(const QVariant& value)
{
    // Reads through constData, which does not detach the variant. Callers with a non-const order
    // reach this overload by wrapping the column in std::as_const.
    return value.metaType() == QMetaType::fromType<T>() ? static_cast<const T*>(value.constData())
                                                        : nullptr;
}

QString textOf(const QJsonObject& object, QStringView key)
{
    return JsConv::toText(object.value(key));
}

QJsonArray arrayOf(const QJsonObject& object, QStringView key)
{
    // An absent or null member counts as an empty list, while a text, number or object in its
    // place throws. The throw ends the parser and is turned into an error event by the catch in
    // readAnswer or routeChangeAnswer.
    const QJsonValue value = object.value(key);
    if (!value.isUndefined() && !value.isNull() && !value.isArray())
        throw std::runtime_error(QStringLiteral("\"%1\" is not a list").arg(key).toStdString());
    return value.toArray();
}

QJsonObject objectAt(const QJsonArray& array, qsizetype index, QStringView name)
{
    // An index past the end reads as undefined and so throws as well, as a wrong entry does.
    if (!array.at(index).isObject())
        throw std::runtime_error(
            QStringLiteral("An entry of \"%1\" is not an object").arg(name).toStdString());
    return array.at(index).toObject();
}

// An absent bean or list counts as an empty list.
QVariantList listIn(const QJsonObject& object, QStringView bean, QStringView key)
{
    return object.value(bean).toObject().value(key).toArray().toVariantList();
}

const QList<std::pair<QString, QString>>& addressKeys()
{
    // Each pair holds the answer's key and the property of DeliveryAddressVO that takes its value.
    // For example, "pstlCd" is written to addrZipCd, while "cntyNm" has the same name on both
    // sides.
    static const QList<std::pair<QString, QString>> keys{
        {QStringLiteral("addrCareOfNm"), QStringLiteral("addrCareOfNm")},
        {QStringLiteral("strAddrTxt"), QStringLiteral("addrLine1Txt")},
        {QStringLiteral("strAddr2Txt"), QStringLiteral("addrLine2Txt")},
        {QStringLiteral("strAddr3Txt"), QStringLiteral("addrLine3Txt")},
        {QStringLiteral("strAddr4Txt"), QStringLiteral("addrLine4Txt")},
        {QStringLiteral("strAddr5Txt"), QStringLiteral("addrLine5Txt")},
        {QStringLiteral("strAddr6Txt"), QStringLiteral("addrLine6Txt")},
        {QStringLiteral("strAddr7Txt"), QStringLiteral("addrLine7Txt")},
        {QStringLiteral("strAddr8Txt"), QStringLiteral("addrLine8Txt")},
        {QStringLiteral("pstlCd"), QStringLiteral("addrZipCd")},
        {QStringLiteral("cityNm"), QStringLiteral("addrCityNm")},
        {QStringLiteral("cntyNm"), QStringLiteral("cntyNm")},
        {QStringLiteral("prvncNm"), QStringLiteral("addrPrvncNm")},
        {QStringLiteral("opengHrsTxt"), QStringLiteral("opengHrsTxt")}};
    return keys;
}

// Fills the address from the answer's keys; false when the entry has none of them.
bool fillAddress(DeliveryAddressVO& address, const QJsonObject& entry, const QString& extraKey)
{
    bool any = false;
    // The shared table is copied because the extra key differs between callers: "pupPhoneNr" for a
    // delivery address, "cashOnDlvryInd" for a pick-up point. Appending to the table itself would
    // carry one caller's key over to the next.
    QList<std::pair<QString, QString>> keys = addressKeys();
    keys.append({extraKey, extraKey});
    for (const auto& [answerKey, field] : keys) {
        if (!entry.contains(answerKey))
            continue;
        // The presence of the key decides, not its value: an entry with only a null "cityNm" still
        // counts as an address.
        any = true;
        const QMetaObject& meta = DeliveryAddressVO::staticMetaObject;
        meta.property(meta.indexOfProperty(field.toLatin1()))
            .writeOnGadget(&address, textOf(entry, answerKey));
    }
    return any;
}

// The order's shipping record from its detail entry: a new one holding the delivery address
// (none when the address names no field), replaced by one holding the pick-up point when the
// entry has one. An entry with neither leaves the record as it was.
void fillShipping(RepPendingOrderVO& order, const QJsonObject& object)
{
    if (object.contains(u"addrBean")) {
        ShippingAddressVO shipping;
        // An empty list behaves like an empty entry, because reading past its end gives undefined
        // and then an empty object. No field is filled then, and the order's shipping column is
        // cleared.
        const QJsonObject entry = arrayOf(object, u"addrBean").at(0).toObject();
        const bool filled = fillAddress(shipping.selectedAddr, entry, QStringLiteral("pupPhoneNr"));
        order.shippingAddressVO = filled ? QVariant::fromValue(shipping) : QVariant();
    }
    if (object.contains(u"pupAddrBean")) {
        ShippingAddressVO shipping;
        // The pick-up point goes into defaultPickUpAddrs of a fresh shipping record, so a delivery
        // address read just above does not remain beside it. The result of fillAddress is not used
        // here: the key alone is enough to replace the record.
        DeliveryAddressVO pickUp;
        fillAddress(pickUp, arrayOf(object, u"pupAddrBean").at(0).toObject(),
                    QStringLiteral("cashOnDlvryInd"));
        shipping.defaultPickUpAddrs = QVariant::fromValue(pickUp);
        order.shippingAddressVO = QVariant::fromValue(shipping);
    }
}
} // namespace

void RepPendingOrderModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_config = context.get<AppConfigModel>();
    m_codes = context.get<CodeLookupConfigModel>();
    m_language = context.get<LanguageModel>();
    m_local = context.get<LocalDataModel>();
    m_sync = context.get<ISyncState>();
    m_pricing = context.get<IPricingDetailModel>();
    m_profile = context.get<IOffersProfile>();
    m_tracker = context.get<IPageLoadTracker>();
    m_products = context.get<IBrochureProductLookup>();
    RecordRegistry::add<RepPendingOrderVO>();
    RecordRegistry::add<RepPendingOrderDetailVO>();
    RecordRegistry::add<ShippingAddressVO>();
    RecordRegistry::add<DeliveryAddressVO>();
}

// ---- Selection ---------------------------------------------------------------------------

std::optional<RepPendingOrderVO> RepPendingOrderModel::selectedRepPendingOrderVO() const
{
    // Hands out a copy, so a caller's changes to it do not reach the selected order; the setters
    // below do that.
    return m_selected ? std::optional<RepPendingOrderVO>(*m_selected) : std::nullopt;
}

QVariant RepPendingOrderModel::selectedValue() const
{
    return m_selected ? QVariant::fromValue(*m_selected) : QVariant();
}

void RepPendingOrderModel::setSelectedRepPendingOrderVO(const Order& order)
{
    // The shared record itself is kept, so an order taken from the list stays the same object in
    // both places. From here on repPODetailVO gives the detail held apart, until a detail answer
    // for this order switches it back.
    m_selected = order;
    m_detailIsSelected = false;
    Q_EMIT selectedRepPendingOrderVOChanged();
}

void RepPendingOrderModel::setSelectedRepPendingOrderVO(const RepPendingOrderVO& order)
{
    // The order is copied into a new record. The list then no longer holds that very object, and
    // inList answers false for it even when an entry has the same order id; listHolds covers that
    // case.
    setSelectedRepPendingOrderVO(std::make_shared<RepPendingOrderVO>(order));
}

void RepPendingOrderModel::setSelectedShippingAddressVO(const ShippingAddressVO& shipping)
{
    if (!m_selected)
        return;
    m_selected->shippingAddressVO = QVariant::fromValue(shipping);
    Q_EMIT selectedRepPendingOrderVOChanged();
}

RepPendingOrderDetailVO* RepPendingOrderModel::repPODetailVO()
{
    // The flag chooses between two sources: the detail inside the selected order, or m_ownDetail.
    // Callers must expect nullptr from both, and must fetch the pointer again after the selection
    // or a detail changes.
    if (m_detailIsSelected)
        return m_selected ? recordIn<RepPendingOrderDetailVO>(m_selected->repPendingOrderDetailVO)
                          : nullptr;
    return m_ownDetail ? &*m_ownDetail : nullptr;
}

void RepPendingOrderModel::addDemoItems(double quantity)
{
    if (RepPendingOrderDetailVO* detail = repPODetailVO())
        detail->demoItmCount += quantity;
}

double RepPendingOrderModel::demoItmCount()
{
    const RepPendingOrderDetailVO* detail = repPODetailVO();
    return detail ? detail->demoItmCount : 0;
}

void RepPendingOrderModel::setRepPODetailVO(const RepPendingOrderDetailVO& detail)
{
    // The given detail is copied and becomes the one repPODetailVO returns. The selected order's
    // own detail is not touched.
    m_ownDetail = detail;
    m_detailIsSelected = false;
}

void RepPendingOrderModel::setHighestCampaign(double year, double number)
{
    m_highestCampaignYear = year;
    m_highestCampaignNo = number;
}

bool RepPendingOrderModel::inList(const Order& order) const
{
    // Compares the shared pointers, not the orders' contents; an empty pointer is never in the
    // list.
    return order && m_list.contains(order);
}

// A list loaded again holds new records: the one selected before is the same order when an
// entry has its order id, and storing both would restore the order twice.
bool RepPendingOrderModel::listHolds(const Order& order) const
{
    return inList(order) ||
           (order && std::any_of(m_list.cbegin(), m_list.cend(), [&order](const Order& entry) {
                return entry->ordId == order->ordId;
            }));
}

// ---- Requests ----------------------------------------------------------------------------

bool RepPendingOrderModel::isAPICallReq() const
{
    // A change sent to the gateway sets the dirty flag and so forces a reload whatever the age of
    // the list; so does a load time that is not a number.
    if (m_dirty || std::isnan(lastUpdated))
        return true;
    // The market's delay, 0 too (then every look reloads); the load of an ordering block without
    // the key gave the default already, so only settings without a block need it here.
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    const int minutes = settings && settings->fullRepOrderingBlock() ? settings->refreshDelay
                                                                     : DEFAULT_REFRESH_MINUTES;
    // Milliseconds are rounded to whole seconds before the comparison. With a delay of 10 minutes
    // the limit is 600: an age of 599.5 seconds rounds to 600 and reloads, 599.4 rounds to 599 and
    // does not. A load time of 0, as resetModel leaves it, gives an age far above the usual delay.
    const double seconds = std::round((double(Clock::current().nowMs()) - lastUpdated) / 1000.0);
    return seconds >= minutes * 60.0;
}

quint64 RepPendingOrderModel::send(const GatewayCall& gatewayCall)
{
    // Among calls of the same action only the newest counts. If call 5 is still out when call 6 is
    // sent, 5 is marked here and its answer is dropped on arrival, even when it comes after the
    // answer to 6. Calls of other actions are not affected.
    QList<quint64>& out = m_callsOut[gatewayCall.action];
    for (quint64 earlier : std::as_const(out))
        m_superseded.insert(earlier);
    const quint64 id = call(gatewayCall);
    out.append(id);
    return id;
}

void RepPendingOrderModel::loadRepPendingOrdList()
{
    // Reading every answer is needed because parseRepPendingOrderList handles the refusals itself:
    // an answer that names no orders is an ordinary outcome there.
    send(GatewayCall(GET_REP_PENDING_ORDERS_LIST, AppConstants::GET_REP_PENDING_ORDERS,
                     QStringLiteral("getPendingOrders"))
             .answeredAs(LIST_ANSWER)
             .asSignedIn()
             .readingEveryAnswer()
             .withErrorCode(QStringLiteral("037")));
}

GatewayCall RepPendingOrderModel::detailCall(const QString& action, const QVariantMap& fields) const
{
    // The validation flag is inserted last, so it replaces a field of the same name from the
    // caller. Both detail requests share this call and differ in action and order ids; only the
    // action tells their answers apart later.
    QVariantMap own = fields;
    own.insert(QStringLiteral("perfrmItemValidation"), true);
    return GatewayCall(action, AppConstants::GET_REP_PENDING_ORD_DETL,
                       QStringLiteral("getPendingOrdDetl"))
        .answeredAs(DETAIL_ANSWER)
        .asSignedIn()
        .readingEveryAnswer()
        .withFields(own);
}

void RepPendingOrderModel::loadRepPendingOrdDetail()
{
    if (!m_selected) {
        Utils::log(QStringLiteral("loadRepPendingOrdDetail: no order is selected"));
        return;
    }
    // The version of the service decides the shape of the request. Version "2" takes objects under
    // "orderIdsList", for example a list with {ordId: 7}; any other version, and a missing
    // directory, takes bare ids under "orderIdList".
    const QString version =
        directory() ? directory()->getAPIPrivateVersion(AppConstants::GET_REP_PENDING_ORD_DETL)
                    : QString();
    QVariantMap fields;
    if (version == QLatin1String("2")) {
        QVariantMap entry{{QStringLiteral("ordId"), m_selected->ordId}};
        // The delivery type is added only for an order in selectedSepOrderArray, which
        // validateSubmitResult fills after an out-of-stock refusal. The order id is compared as
        // well as the pointer, because a reloaded list holds new records for the same orders.
        const bool inSeparated = std::any_of(
            selectedSepOrderArray.cbegin(), selectedSepOrderArray.cend(), [this](const Order& o) {
                return o && (o == m_selected || o->ordId == m_selected->ordId);
            });
        if (inSeparated && m_config)
            entry.insert(QStringLiteral("shipmentOpt"),
                         m_config->shippingUserOptions.value(QStringLiteral("deliveryType")));
        fields.insert(QStringLiteral("orderIdsList"), QVariantList{entry});
    } else {
        fields.insert(QStringLiteral("orderIdList"), QVariantList{m_selected->ordId});
    }
    // The order is remembered under the call's id because the user may select another one before
    // the answer comes; the detail must still go into the order it was asked for.
    // m_renewedDetailTarget keeps the latest one for an answer whose id has no entry here.
    const quint64 id =
        send(detailCall(GET_REP_PENDING_ORDERS_DETAILS_LIST, fields).withErrorCode("038"));
    m_detailTargets.insert(id, m_selected);
    m_renewedDetailTarget = m_selected;
}

void RepPendingOrderModel::loadOrdDetail()
{
    // Empty pointers are left out of the ids. No order target is kept for this call: its parser
    // compares the order ids in the answer with the selected order.
    QVariantList ids;
    for (const Order& order : std::as_const(selectedOrderIdArray))
        if (order)
            ids.append(QVariantMap{{QStringLiteral("ordId"), order->ordId}});
    send(detailCall(LOAD_ORDER_DETAILS_FOR_SELECTED_ORDERS,
                    {{QStringLiteral("orderIdsList"), ids}}));
}

// ---- Answers -----------------------------------------------------------------------------

bool RepPendingOrderModel::superseded(const GatewayAnswer& answer)
{
    // This also takes the id off the list of open calls, so it has to run once for each answer
    // that arrives, even for one that is then dropped. The result is true when a newer call of the
    // same action has been sent since.
    const quint64 id = answer.result.request.id;
    m_callsOut[answer.call.action].removeAll(id);
    return m_superseded.remove(id);
}

void RepPendingOrderModel::onAnswer(const GatewayAnswer& answer)
{
    const quint64 id = answer.result.request.id;
    // The target is taken out before the superseded check, so a dropped answer leaves no entry
    // behind. Only an answer that counts may then change m_renewedDetailTarget; otherwise a late
    // answer could send the detail into the wrong order.
    const Order target = m_detailTargets.take(id);
    if (superseded(answer))
        return;
    if (answer.call.action == GET_REP_PENDING_ORDERS_DETAILS_LIST)
        m_renewedDetailTarget = target ? target : m_renewedDetailTarget;
    // A parked answer stops here and is read later by checkOutage. The two checks cover different
    // actions, so at most one of them parks a given answer.
    if (awaitsOutageCheck(answer) || awaitsSubmitOutageCheck(answer))
        return;
    readAnswer(answer);
}

void RepPendingOrderModel::onRefused(const GatewayAnswer& answer)
{
    m_detailTargets.remove(answer.result.request.id);
    if (superseded(answer))
        return;
    // A fault on a merge or a reopening is raised as that change's own failure event, which the
    // waiting screen listens to in any case. Other refusals go the base class's way.
    const QString& action = answer.call.action;
    if (answer.isFault && (action == MERGE_REP_ORDER || action == UPDATE_ORDER_STATUS)) {
        handleItemValidateError(answer);
        return;
    }
    GatewayModel::onRefused(answer);
}

void RepPendingOrderModel::onCallFailed(const GatewayCall& failedCall,
                                        const ServiceFailure& failure)
{
    // A call that fails without an answer must be cleared from the same three places as an
    // answered one; a leftover id would be marked as superseded by the next call of its action for
    // nothing.
    m_detailTargets.remove(failure.request.id);
    m_callsOut[failedCall.action].removeAll(failure.request.id);
    if (m_superseded.remove(failure.request.id))
        return;
    GatewayModel::onCallFailed(failedCall, failure);
}

// A refusal naming the outage error waits for the outage check (the list's only outside a
// sync; the multi-order detail has none).
bool RepPendingOrderModel::awaitsOutageCheck(const GatewayAnswer& answer)
{
    if (answer.success || answer.errors.isEmpty())
        return false;
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    // The settings list the code with an "A" in front, the answer names it without: the setting
    // "A10102" and the error code "10102" belong together. Without that setting the refusal is
    // read at once.
    if (!settings || !settings->outageErrorCode.contains(QStringLiteral("A10102")))
        return false;
    if (textOf(answer.errors.first().toObject(), u"errCd") != OUTAGE_CODE)
        return false;
    const QString& action = answer.call.action;
    const bool syncing = m_sync && m_sync->isSyncing();
    const bool checked = (action == GET_REP_PENDING_ORDERS_LIST && !syncing) ||
                         action == GET_REP_PENDING_ORDERS_DETAILS_LIST;
    if (!checked)
        return false;
    // The answer is stored before the event goes out, so that a listener calling checkOutage
    // straight away finds it. There is one place for a parked answer; a later one takes the place
    // of an earlier one.
    m_awaitingOutage = answer;
    bus()->raise(OutageModelEvent::CHECK_OUTAGE,
                 QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject*>(this)}});
    return true;
}

void RepPendingOrderModel::checkOutage()
{
    if (!m_awaitingOutage)
        return;
    // The answer is copied and its place emptied before it is read. Reading raises events, and an
    // answer parked during them would be lost if the place were emptied afterwards.
    const GatewayAnswer answer = *m_awaitingOutage;
    m_awaitingOutage.reset();
    readAnswer(answer);
}

void RepPendingOrderModel::readAnswer(const GatewayAnswer& answer)
{
    // saveData looks at this action to choose between storing single orders and replacing the
    // whole table, so it must be set before a parser runs. Answers to changes set it too.
    m_answeredAction = answer.call.action;
    // Merges, reopenings, validations and submissions are handled by routeChangeAnswer with their
    // own error events. What goes on below are the three loading actions.
    if (routeChangeAnswer(answer))
        return;
    const QString& action = answer.call.action;
    QString step = QStringLiteral("parseOrderDetailForSelectedOrders");
    if (action == GET_REP_PENDING_ORDERS_LIST)
        step = QStringLiteral("parseRepPendingOrderList");
    else if (action == GET_REP_PENDING_ORDERS_DETAILS_LIST)
        step = QStringLiteral("parseRepPendingOrderDetail");
    // The parsers and their helpers throw on an answer of the wrong shape. The catch turns this
    // into one error event naming the step, and changes made before the throw are not rolled back.
    try {
        if (action == GET_REP_PENDING_ORDERS_LIST)
            parseRepPendingOrderList(answer);
        else if (action == GET_REP_PENDING_ORDERS_DETAILS_LIST)
            parseRepPendingOrderDetail(answer);
        else
            parseOrderDetailForSelectedOrders(answer);
    } catch (const std::exception& error) {
        raiseParseFailure(step, QString::fromUtf8(error.what()), NO_ERROR_NUMBER);
    }
}

void RepPendingOrderModel::raiseParseFailure(const QString& functionName, const QString& message,
                                             const QString& code)
{
    // The raw answer is logged before the event is raised, while it is still the last one
    // received.
    logFailedAnswer();
    bus()->raise(AppErrorEvent::ON_RESULT_ERROR,
                 QVariantMap{{QStringLiteral("functionName"), functionName},
                             {QStringLiteral("className"), CLASS_NAME},
                             {QStringLiteral("message"), message},
                             {QStringLiteral("code"), code}});
}

// {code, message} of the first error: 10125 is notFound, any other code DATA_NOT_FOUND. False
// when there is no error.
bool RepPendingOrderModel::raiseFirstError(const QJsonArray& errors, const EventKey& notFound)
{
    if (errors.isEmpty())
        return false;
    const QJsonObject first = errors.first().toObject();
    const QVariantMap data{{QStringLiteral("code"), textOf(first, u"errCd")},
                           {QStringLiteral("message"), textOf(first, u"errMsg")}};
    bus()->raise(data.value(QStringLiteral("code")) == NOT_FOUND_CODE
                     ? notFound
                     : AppErrorEvent::DATA_NOT_FOUND,
                 data);
    return true;
}

bool RepPendingOrderModel::disablesCustomerOrders() const
{
    // False without settings or without a full-ordering block, so customer names are then taken
    // from the lines instead of from the order.
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
    return block && block->disableCustomerPendingOrders != 0;
}

QString RepPendingOrderModel::text(const QString& code, const QString& message) const
{
    return m_language ? m_language->getErrorMsgByCode(code, message, 1) : message;
}

// ---- The list ----------------------------------------------------------------------------

void RepPendingOrderModel::parseRepPendingOrderList(const GatewayAnswer& answer)
{
    setLastAction(QStringLiteral("getRepPendingOrderList"));
    const QJsonArray errors = arrayOf(answer.envelope, u"errors");
    const QJsonValue entries = answer.value(QStringLiteral("pendingOrdersList"));
    // The shape is checked before the list is cleared, so an answer with neither errors nor orders
    // leaves the current orders in place.
    if (errors.isEmpty() && !entries.isArray()) {
        raiseParseFailure(QStringLiteral("parseRepPendingOrderList"),
                          QStringLiteral("The answer has neither errors nor pendingOrdersList"),
                          NO_ERROR_NUMBER);
        return;
    }
    m_list.clear();
    if (!errors.isEmpty()) {
        const QJsonObject first = errors.first().toObject();
        // Only code 10125, which stands for no orders here, spares the stored rows and the
        // selection; the list in memory is empty by now in either case. Any other code resets the
        // whole model, and it does so before the event, so listeners see the cleared state.
        if (textOf(first, u"errCd") != NOT_FOUND_CODE)
            resetModel();
        raiseFirstError(errors, RepPendingOrderModelEvent::REP_PENDING_ORDER_NOT_FOUND);
        return;
    }
    // The time and the flag are what isAPICallReq looks at: from here the delay starts anew, and
    // earlier changes no longer force a reload.
    lastUpdated = double(Clock::current().nowMs());
    m_dirty = false;
    const QJsonArray list = entries.toArray();
    // The orders are collected apart and handed over together, so an entry of the wrong shape
    // cannot leave a list that is filled halfway.
    QList<Order> orders;
    for (qsizetype i = 0; i < list.size(); ++i)
        orders.append(orderFromEntry(objectAt(list, i, u"pendingOrdersList")));
    m_list = orders;
    saveData();
    bus()->raise(RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED);
}

RepPendingOrderModel::Order RepPendingOrderModel::orderFromEntry(const QJsonObject& entry) const
{
    // A field is set only when the entry has its key, so an absent key leaves the record's default
    // rather than a converted nothing.
    auto order = std::make_shared<RepPendingOrderVO>();
    const auto has = [&entry](QStringView key) { return entry.contains(key); };
    // These names serve the whole order in markets without customer pending orders; lineFromEntry
    // copies them to each line there.
    if (disablesCustomerOrders()) {
        if (has(u"frstNm"))
            order->frstNm = textOf(entry, u"frstNm");
        if (has(u"lastNm"))
            order->lastNm = textOf(entry, u"lastNm");
    }
    if (has(u"orderTyp"))
        order->orderTyp = textOf(entry, u"orderTyp");
    // The label needs campaign, year and type together. It uses the type just stored in the order,
    // so that must be read first.
    if (has(u"cmpgnNr") && has(u"cmpgnYrNr") && has(u"orderTyp") && m_codes)
        order->orderTypTxt = m_codes->getOrderLbl(textOf(entry, u"cmpgnNr"),
                                                  textOf(entry, u"cmpgnYrNr"), order->orderTyp);
    if (has(u"ordId"))
        order->ordId = JsConv::toNumber(entry.value(u"ordId"));
    if (has(u"ordPrice"))
        order->orderTotal = Money::fromJson(entry.value(u"ordPrice"));
    if (has(u"totalItemCnt"))
        order->totalItemCnt = JsConv::toNumber(entry.value(u"totalItemCnt"));
    if (has(u"ordTotQty"))
        order->ordTotQty = JsConv::toNumber(entry.value(u"ordTotQty"));
    if (has(u"cmpgnYrNr"))
        order->cmpgnYrNr = textOf(entry, u"cmpgnYrNr");
    if (has(u"cmpgnNr"))
        order->cmpgnNr = JsConv::toNumber(entry.value(u"cmpgnNr"));
    if (has(u"ordStatusCd"))
        order->ordStatusCd = textOf(entry, u"ordStatusCd");
    if (has(u"ordRecipientCd"))
        order->ordRecipientCd = textOf(entry, u"ordRecipientCd");
    if (has(u"isBrchPckCheck"))
        order->isBrchPckCheck = JsConv::toFlag(entry.value(u"isBrchPckCheck"));
    if (has(u"isDemoItmCheck"))
        order->isDemoItmCheck = JsConv::toFlag(entry.value(u"isDemoItmCheck"));
    if (has(u"isOffersCheck"))
        order->isOffersCheck = JsConv::toFlag(entry.value(u"isOffersCheck"));
    if (has(u"isROMatCheck"))
        order->isROMatCheck = JsConv::toFlag(entry.value(u"isROMatCheck"));
    if (has(u"ordCmpgnStatus"))
        order->ordCmpgnStatus = JsConv::toUInt32(entry.value(u"ordCmpgnStatus"));
    if (has(u"custId"))
        order->custId = textOf(entry, u"custId");
    if (has(u"ordAvlbltyInd"))
        order->ordAvlbltyInd = JsConv::toInt32(entry.value(u"ordAvlbltyInd"));
    // The order's submission date is not in the entry; it comes from the market's order types.
    // Without settings the order is complete except for that date.
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    if (!settings)
        return order;
    const double campaign = JsConv::toNumber(entry.value(u"cmpgnNr"));
    const double year = JsConv::toNumber(entry.value(u"cmpgnYrNr"));
    for (const OrderTypeVO& type : settings->orderTypeList) {
        // Type, campaign and year must all match, and the first match wins. For instance, a type
        // listed for campaigns 5 and 6 of a year gives an order of campaign 6 the second date.
        // fillDetail later uses it as the detail's end date.
        if (type.ordTyp == order->orderTyp && type.cmpgnNr == campaign && type.cmpgnYrNr == year) {
            order->onlnOrdSbmsnDt = type.onlnOrdSbmsnDt;
            break;
        }
    }
    return order;
}

// ---- The detail of one order -------------------------------------------------------------

void RepPendingOrderModel::countLine(const QString& prodTyp, int qty)
{
    // Adds quantities, not lines: a "SAMP" line of 2 and a "STNRY" line of 3 make 5 in
    // m_salesTools. Product types not named here count nowhere.
    if (prodTyp == QLatin1String("SAAID") || prodTyp == QLatin1String("STNRY") ||
        prodTyp == QLatin1String("SAMP"))
        m_salesTools += qty;
    else if (prodTyp == QLatin1String("DEMO"))
        m_demoItems += qty;
    else if (prodTyp == QLatin1String("BRCH"))
        m_brochurePacks += qty;
}

// The start both detail answers share: the counts cleared, then a refusal or the first error
// raised as not found.
bool RepPendingOrderModel::acceptDetailAnswer(const GatewayAnswer& answer, const QString& action)
{
    setLastAction(action);
    // countLine adds to these members, so without clearing them the quantities of the previous
    // answer would be included in the new counts.
    m_brochurePacks = m_demoItems = m_salesTools = 0;
    if (!answer.success) {
        bus()->raise(RepPendingOrderModelEvent::REP_PENDING_ORDER_DETAILS_NOT_FOUND);
        return false;
    }
    // The code 10125 is raised as details not found and other codes as DATA_NOT_FOUND; both end
    // the reading. Only an answer without errors at this level goes on to the orders.
    return !raiseFirstError(arrayOf(answer.envelope, u"errors"),
                            RepPendingOrderModelEvent::REP_PENDING_ORDER_DETAILS_NOT_FOUND);
}

void RepPendingOrderModel::parseRepPendingOrderDetail(const GatewayAnswer& answer)
{
    if (!acceptDetailAnswer(answer, QStringLiteral("loadRepPendingOrdDetail")))
        return;
    // The old detail is let go before the new one is read. If the answer then names an error or
    // has the wrong shape, repPODetailVO gives nullptr instead of the detail of an earlier order.
    m_ownDetail.reset();
    m_detailIsSelected = false;
    const QJsonArray orders = arrayOf(answer.envelope, u"repPendingOrdDetl");
    if (orders.isEmpty())
        throw std::runtime_error("The answer has no repPendingOrdDetl");
    const QJsonObject object = objectAt(orders, 0, u"repPendingOrdDetl");
    const QJsonArray orderErrors = arrayOf(object, u"errors");
    // An order can carry errors although the answer as a whole succeeded. The code 000137 has an
    // event of its own, with the message looked up by code; other codes are raised as not found
    // with the answer's own message.
    if (!orderErrors.isEmpty()) {
        const QJsonObject first = orderErrors.first().toObject();
        const QString code = textOf(first, u"errCd");
        if (code == RETURNED_CODE)
            bus()->raise(
                OrderReturnErrorEvent::ORDER_RETURN_ERROR,
                QVariantMap{{QStringLiteral("message"), text(code, textOf(first, u"errMsg"))}});
        else
            bus()->raise(RepPendingOrderModelEvent::REP_PENDING_ORDER_DETAILS_NOT_FOUND,
                         QVariantMap{{QStringLiteral("code"), code},
                                     {QStringLiteral("message"), textOf(first, u"errMsg")}});
        return;
    }
    // The order that was asked for, which need not be the one selected now.
    const Order target = m_renewedDetailTarget;
    if (!target)
        return;
    // fillDetail always sets the detail column, so the record fetched below is there. When the
    // order is still selected, repPODetailVO points into it; otherwise the detail is copied, and
    // later changes to the copy do not reach the order.
    fillDetail(*target, object);
    m_detailIsSelected = target == m_selected;
    if (!m_detailIsSelected)
        m_ownDetail = *recordIn<RepPendingOrderDetailVO>(target->repPendingOrderDetailVO);
    saveData();
    // saveData stores the list and the selected order. An order that is neither selected nor in
    // the list would miss its new detail in the database, so it is stored on its own.
    if (target != m_selected && !listHolds(target))
        storeOrder(*target);
    if (target == m_selected)
        Q_EMIT selectedRepPendingOrderVOChanged();
    bus()->raise(RepPendingOrderModelEvent::REP_PENDING_ORDER_DETAILS_LOADED);
}

void RepPendingOrderModel::fillDetail(RepPendingOrderVO& order, const QJsonObject& object)
{
    fillShipping(order, object);
    RepPendingOrderDetailVO detail;
    detail.cmpgnNr = textOf(object, u"cmpgnNr");
    detail.cmpgnYrNr = textOf(object, u"cmpgnYrNr");
    detail.ordId = JsConv::toNumber(object.value(u"ordId"));
    detail.orderTyp = textOf(object, u"orderTyp");
    // The label is built from the detail's own campaign, year and type, so these are read before
    // it. lineFromEntry copies it to every line.
    if (m_codes)
        detail.orderTypLbl =
            m_codes->getOrderLbl(detail.cmpgnNr, detail.cmpgnYrNr, detail.orderTyp);
    if (object.contains(u"delivDueDt"))
        order.delivDueDt = textOf(object, u"delivDueDt");
    if (object.contains(u"dlvryDt")) {
        // The date is kept as display text in the market's format, or as "MM/DD/YY" when there are
        // no settings.
        const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
        order.dlvryDt =
            Utils::getFormattedDate(Utils::convertISODateStringToDate(textOf(object, u"dlvryDt")),
                                    settings ? settings->dateFormat : QStringLiteral("MM/DD/YY"));
    }
    if (object.contains(u"addrTyp"))
        order.addrTyp = textOf(object, u"addrTyp");
    // Starts at "N" for each order and turns to "Y" as soon as one line is marked "Y". A later "N"
    // line does not turn it back, and addDeliveryAnswers sends the result with the submission.
    defaulPrsnlInd = QStringLiteral("N");
    const QJsonArray items = arrayOf(object, u"items");
    QSet<QString> products;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QJsonObject entry = objectAt(items, i, u"items");
        const OrderItemVO line = lineFromEntry(entry, order, detail, object);
        // The totals grow with each line and start from the fresh record. The product type is read
        // from the entry, because the line record is not given it.
        detail.totalUnits += line.qty;
        detail.totalPrice += line.brchrTotalPrc;
        countLine(textOf(entry, u"prodTyp"), line.qty);
        if (object.contains(u"custId"))
            detail.totalCustomers += 1;
        // A product is counted by line number, campaign and year together. The line number 12345
        // in campaigns 5 and 6 of one year makes two products, while two lines of it in campaign 5
        // make one.
        products.insert(line.lineNr + u' ' + line.itemCampaignNr + u' ' + line.itemCampaignYear);
        detail.items.append(line);
    }
    // The counts are complete only after the loop, as countLine collects them in the members.
    detail.brchPckCount = m_brochurePacks;
    detail.demoItmCount = m_demoItems;
    detail.repOnlyMatCount = m_salesTools;
    detail.endDate = order.onlnOrdSbmsnDt;
    detail.totalProducts = products.size();
    // The detail is copied into the order here, so it must be finished by now; changes to the
    // local record after this line would be lost.
    order.repPendingOrderDetailVO = QVariant::fromValue(detail);
    // Packs noted by setBrochurePackItem are forgotten once the gateway's lines are in, so
    // isBrochurePacksExis goes by those lines again.
    order.brchPackItems.clear();
}

OrderItemVO RepPendingOrderModel::lineFromEntry(const QJsonObject& entry,
                                                const RepPendingOrderVO& order,
                                                const RepPendingOrderDetailVO& detail,
                                                const QJsonObject& object)
{
    OrderItemVO line;
    line.success = JsConv::toFlag(entry.value(u"success"));
    line.itemCampaignNr = textOf(entry, u"itemCampaignNr");
    line.itemCampaignYear = textOf(entry, u"itemCampaignYear");
    line.itemFscNumber = JsConv::toNumber(entry.value(u"itemFscNumber"));
    line.lineNr = textOf(entry, u"lineNr");
    line.lineNrDesc = textOf(entry, u"lineNrDesc");
    line.mddlNm = textOf(entry, u"mddlNm");
    line.ordDetlId = textOf(entry, u"ordDetlId");
    line.validItem = JsConv::toFlag(entry.value(u"validItem"));
    line.brchrPrcAmt = Money::fromJson(entry.value(u"brchrPrcAmt"));
    line.qty = JsConv::toInt32(entry.value(u"qty"));
    line.brchrTotalPrc = Money::fromJson(entry.value(u"itemTotalPrice"));
    if (entry.contains(u"avlbltyCd") && m_config)
        line.avlbltyCd = m_config->getPAICode(textOf(entry, u"avlbltyCd"));
    // The names come from the order in a market without customer pending orders, and from the
    // line's own entry elsewhere, where each line may belong to another customer.
    if (disablesCustomerOrders()) {
        line.frstNm = order.frstNm;
        line.lastNm = order.lastNm;
    } else {
        if (entry.contains(u"frstNm"))
            line.frstNm = textOf(entry, u"frstNm");
        if (entry.contains(u"lastNm"))
            line.lastNm = textOf(entry, u"lastNm");
    }
    if (entry.contains(u"prsnlInd")) {
        line.prsnlInd = textOf(entry, u"prsnlInd");
        // Only a "Y" is passed on to the order-wide indicator, so one such line is enough whatever
        // its position.
        if (line.prsnlInd == QLatin1String("Y"))
            defaulPrsnlInd = QStringLiteral("Y");
    }
    if (entry.contains(u"greyedOut"))
        line.greyedOut = textOf(entry, u"greyedOut");
    // Errors on a line do not stop the reading: the line is kept, and the first error's text is
    // attached to it for display.
    const QJsonArray errors = arrayOf(entry, u"errors");
    if (!errors.isEmpty()) {
        const QJsonObject first = errors.first().toObject();
        line.validationError = text(textOf(first, u"errCd"), textOf(first, u"errMsg"));
    }
    // Type, id and customer are not in the line's entry but in the order around it, and are
    // repeated on each line.
    line.orderTyp = textOf(object, u"orderTyp");
    line.ordId = JsConv::toNumber(object.value(u"ordId"));
    line.orderTypLbl = detail.orderTypLbl;
    if (object.contains(u"custId"))
        line.custId = JsConv::toNumber(object.value(u"custId"));
    // Picture and page come from the brochure catalogue by line number and campaign. When the
    // catalogue does not know the product, these fields keep their defaults.
    if (const auto product =
            OrderLineProductInfo::find(m_products, line.lineNr, line.itemCampaignNr)) {
        line.imagePath = product->imagePath;
        line.pageNumber = product->pageNumber;
        line.brochureID = product->brochureID;
        line.spreadID = product->spreadID;
    }
    return line;
}

// ---- The details of a multiple selection -------------------------------------------------

void RepPendingOrderModel::parseOrderDetailForSelectedOrders(const GatewayAnswer& answer)
{
    if (!acceptDetailAnswer(answer, QStringLiteral("loadOrdDetail")))
        return;
    const QJsonArray orders = arrayOf(answer.envelope, u"repPendingOrdDetl");
    // An answer without orders is an ordinary not-found here, whereas the detail of one order
    // treats it as a malformed answer and throws.
    if (orders.isEmpty()) {
        bus()->raise(RepPendingOrderModelEvent::REP_PENDING_ORDER_DETAILS_NOT_FOUND);
        return;
    }
    // The entry of the selected order is only noted inside the loop and used after it, so an entry
    // of the wrong shape further down throws before the selected order has changed.
    std::optional<QJsonObject> topEntry;
    for (qsizetype i = 0; i < orders.size(); ++i) {
        const QJsonObject order = objectAt(orders, i, u"repPendingOrdDetl");
        const QJsonArray items = arrayOf(order, u"items");
        for (qsizetype j = 0; j < items.size(); ++j) {
            // The counts run across all orders of the selection. A line of 2 "DEMO" in one order
            // and one of 3 in another give 5 demo items for the combined order.
            const QJsonObject line = objectAt(items, j, u"items");
            if (line.contains(u"prodTyp"))
                countLine(textOf(line, u"prodTyp"), JsConv::toInt32(line.value(u"qty")));
        }
        if (m_selected && JsConv::toNumber(order.value(u"ordId")) == m_selected->ordId)
            topEntry = order;
    }
    // The combined order ships where its top order ships: the selection left that order an
    // empty record, which its own entry fills.
    if (topEntry)
        fillShipping(*m_selected, *topEntry);
    // The pointer is fetched again through repPODetailVO, and a detail is created when there is
    // none, since the counts need somewhere to go.
    RepPendingOrderDetailVO* detail = repPODetailVO();
    if (!detail) {
        m_ownDetail = RepPendingOrderDetailVO();
        m_detailIsSelected = false;
        detail = &*m_ownDetail;
    }
    // The combined detail carries counts only. Lines left from a single order would look like the
    // contents of the whole selection.
    detail->items.clear();
    detail->brchPckCount = m_brochurePacks;
    detail->demoItmCount = m_demoItems;
    detail->repOnlyMatCount = m_salesTools;
    if (topEntry)
        Q_EMIT selectedRepPendingOrderVOChanged();
    bus()->raise(RepPendingOrderModelEvent::REP_PENDING_ORDER_DETAILS_LOADED);
}

// ---- Totals ------------------------------------------------------------------------------

void RepPendingOrderModel::updateRepInfo(const QVariantMap& data)
{
    if (!m_selected)
        return;
    // Works on a JSON copy of the caller's map. Without an "order" object the call means that
    // there is no total, and the old figures are cleared below.
    const QJsonObject root = QJsonObject::fromVariantMap(data);
    const bool hasOrder = root.value(u"order").isObject();
    const QJsonObject total = root.value(u"order").toObject();
    // A total that names another order is that order's, not the selected one's.
    if (hasOrder && total.contains(u"orderId") &&
        JsConv::toNumber(total.value(u"orderId")) != m_selected->ordId)
        return;
    RepPendingOrderDetailVO* detail =
        recordIn<RepPendingOrderDetailVO>(m_selected->repPendingOrderDetailVO);
    if (detail) {
        // Earnings are emptied in both cases, so a total that fails to fill them does not leave
        // the previous ones. The discount and the amounts of the lines are reset only when there
        // is no total at all.
        detail->totalEarnings = Money();
        if (!hasOrder) {
            detail->discount = 0;
            for (OrderItemVO& line : detail->items) {
                line.repTotalPrc = Money();
                line.totalEarnings = Money();
            }
        }
    }
    if (hasOrder)
        applyTotal(*m_selected, total);
    // Stored before the signal and the event go out, and also when the order has no detail yet.
    saveData();
    Q_EMIT selectedRepPendingOrderVOChanged();
    bus()->raise(RepPendingOrderModelEvent::REP_PENDING_ORDER_DETAILS_READY);
}

void RepPendingOrderModel::applyTotal(RepPendingOrderVO& order, const QJsonObject& total)
{
    RepPendingOrderDetailVO* detail =
        recordIn<RepPendingOrderDetailVO>(order.repPendingOrderDetailVO);
    // The offer lists are replaced each time; a missing bean empties its list and so brings the
    // count below to 0.
    order.partiallyQualifiedOffers = listIn(total, u"partiallyQualifiedOffersBean", u"offers");
    order.fullyQualifiedOffers = listIn(total, u"fullyQualifiedOffersBean", u"offerId");
    // The detail shown may be the one held apart rather than the one inside this order. The offer
    // counts go to the shown one, the prices below to the order's own.
    if (RepPendingOrderDetailVO* current = repPODetailVO()) {
        current->pqOfrCount = order.partiallyQualifiedOffers.size();
        current->fqOfrCount = order.fullyQualifiedOffers.size();
    }
    if (!detail)
        return;
    detail->totalPrice = Money::fromJson(total.value(u"brchrPrc"));
    detail->totalRepPrice = Money::fromJson(total.value(u"repPrc"));
    detail->totalEarnings = Money::fromJson(total.value(u"totalErngs"));
    detail->discount = total.value(u"discount").toVariant();
    // Without items the lines keep the amounts they have, and only the order's totals change.
    if (!total.contains(u"items"))
        return;
    const QJsonArray items = total.value(u"items").toArray();
    for (OrderItemVO& line : detail->items) {
        for (const QJsonValue& value : items) {
            const QJsonObject item = value.toObject();
            // A line takes the amounts of the first item with the same line number and the same
            // quantity. A line of 2 pieces is not matched by an item of 1 piece, and a line
            // without a match keeps its amounts.
            if (textOf(item, u"lineNr") != line.lineNr ||
                JsConv::toInt32(item.value(u"qty")) != line.qty)
                continue;
            line.repTotalPrc = Money::fromJson(item.value(u"repTotalPrc"));
            line.brchrTotalPrc = Money::fromJson(item.value(u"brchrTotalPrc"));
            line.totalEarnings = Money::fromJson(item.value(u"totalEarnings"));
            break;
        }
    }
}

std::optional<RepPendingOrderVO> RepPendingOrderModel::repPendingOrderAt(int index) const
{
    // An index outside the list gives nothing; otherwise the caller gets a copy that is not linked
    // to the list.
    if (index < 0 || index >= m_list.size())
        return std::nullopt;
    return *m_list.at(index);
}

void RepPendingOrderModel::updateRepPendingOrder(const QVariantMap& data, int index)
{
    const QJsonObject total = QJsonObject::fromVariantMap(data).value(u"order").toObject();
    Order entry;
    // A total that names its order is that order's, whatever the caller's counter points at.
    if (total.contains(u"orderId")) {
        const double ordId = JsConv::toNumber(total.value(u"orderId"));
        // When the total names an order that is not in the list, nothing is changed; the index
        // does not step in for it. The index counts only for a total without an order id.
        for (const Order& order : std::as_const(m_list))
            if (order->ordId == ordId) {
                entry = order;
                break;
            }
    } else if (index >= 0 && index < m_list.size()) {
        entry = m_list.at(index);
    }
    if (!entry)
        return;
    if (total.contains(u"brchrPrc"))
        entry->orderTotal = Money::fromJson(total.value(u"brchrPrc"));
    // The two offer lists are replaced together, and only when the answer has the bean of the
    // partially qualified ones. Otherwise both keep what an earlier total gave them.
    if (total.contains(u"partiallyQualifiedOffersBean")) {
        entry->partiallyQualifiedOffers = listIn(total, u"partiallyQualifiedOffersBean", u"offers");
        entry->fullyQualifiedOffers = listIn(total, u"fullyQualifiedOffersBean", u"offerId");
    }
    // Only this order's row is written, not the table as in saveData, since the rest of the list
    // has not changed.
    storeOrder(*entry);
    if (entry == m_selected)
        Q_EMIT selectedRepPendingOrderVOChanged();
}

// ---- Line operations ---------------------------------------------------------------------

void RepPendingOrderModel::editMyOrderItem(const QVariantMap& edit, bool isDelete)
{
    RepPendingOrderDetailVO* detail =
        m_selected ? recordIn<RepPendingOrderDetailVO>(m_selected->repPendingOrderDetailVO)
                   : nullptr;
    if (!detail)
        return;
    // The merge below would be refused; a line changed anyway would differ from the gateway's.
    if (hasCallOut(MERGE_REP_ORDER)) {
        Utils::log(QStringLiteral("editMyOrderItem: a merge is out; the line stays as it was"));
        return;
    }
    const QString ordDetlId = edit.value(QStringLiteral("ordDetlId")).toString();
    for (OrderItemVO& line : detail->items) {
        if (line.ordDetlId != ordDetlId)
            continue;
        // The line in the order is changed first, because submitOrderForRep builds the request
        // from it. The new quantity is therefore visible before the gateway has answered.
        line.qty = edit.value(QStringLiteral("qty")).toInt();
        if (edit.contains(QStringLiteral("prsnlInd")))
            line.prsnlInd = edit.value(QStringLiteral("prsnlInd")).toString();
        // The presence of "custId" in the edit, not a different value, makes this a customer
        // change, which is sent as a removal and an addition.
        const bool customerChange = edit.contains(QStringLiteral("custId"));
        if (customerChange)
            line.custId = edit.value(QStringLiteral("custId")).toDouble();
        submitOrderForRep(line, isDelete, customerChange);
        return;
    }
}

void RepPendingOrderModel::updateRepPODetailVO(const OrderItemVO& line)
{
    RepPendingOrderDetailVO* detail = repPODetailVO();
    if (!detail)
        return;
    for (qsizetype i = 0; i < detail->items.size(); ++i) {
        // Lines are recognised by ordDetlId alone. The loop ends with the first one removed, so
        // the shifted indexes after it do not matter.
        if (detail->items.at(i).ordDetlId == line.ordDetlId) {
            detail->items.removeAt(i);
            return;
        }
    }
}

void RepPendingOrderModel::removeItemFromList(const QVariantMap& data)
{
    RepPendingOrderDetailVO* detail =
        m_selected ? recordIn<RepPendingOrderDetailVO>(m_selected->repPendingOrderDetailVO)
                   : nullptr;
    if (!detail)
        return;
    // "evt" is the text of the merge answer as submitOrderResultForRep puts it into its success
    // event. Text that is not JSON gives an empty object, and the fields compared below are then
    // missing.
    const QJsonObject answer =
        QJsonDocument::fromJson(data.value(QStringLiteral("evt")).toString().toUtf8()).object();
    const QJsonObject item =
        answer.value(u"order").toObject().value(u"items").toArray().at(0).toObject();
    for (qsizetype i = 0; i < detail->items.size(); ++i) {
        const OrderItemVO& line = detail->items.at(i);
        // All four fields must agree, so the same product ordered twice loses only the line that
        // the gateway named. The counts are renewed after the removal, as they are taken from the
        // lines left.
        if (line.lineNr == textOf(item, u"lineNr") &&
            line.itemCampaignYear == textOf(item, u"itemCampaignYear") &&
            line.itemCampaignNr == textOf(item, u"itemCampaignNr") &&
            line.ordDetlId == textOf(item, u"ordDetlId")) {
            detail->items.removeAt(i);
            updateMyOrderItem();
            return;
        }
    }
}

void RepPendingOrderModel::updateMyOrderItem()
{
    RepPendingOrderDetailVO* detail =
        m_selected ? recordIn<RepPendingOrderDetailVO>(m_selected->repPendingOrderDetailVO)
                   : nullptr;
    if (!detail)
        return;
    // The sums are taken afresh from the lines. Two lines of one line number with quantities 2 and
    // 3 give 5 units and 1 product; an order without lines gives 0 for both.
    double units = 0;
    QSet<QString> products;
    for (const OrderItemVO& line : std::as_const(detail->items)) {
        units += line.qty;
        products.insert(line.lineNr);
    }
    detail->totalUnits = units;
    detail->totalProducts = products.size();
    const QVariantMap counts{{QStringLiteral("count"), units},
                             {QStringLiteral("totalProducts"), detail->totalProducts}};
    // Storing comes first, then the signal, then the event with the counts, so a listener reading
    // the order finds the same figures as in the event.
    saveData();
    Q_EMIT selectedRepPendingOrderVOChanged();
    bus()->raise(RepPendingOrderModelEvent::REFRESH_MY_ORDER_COUNT, counts);
}

// ---- Look-ups ----------------------------------------------------------------------------

bool RepPendingOrderModel::isOrderTypeExist(double cmpgnNr, double cmpgnYear,
                                            const QString& orderTyp)
{
    // An order keeps its campaign year as text and its campaign number as a number, so the year is
    // converted before the comparison.
    const QString year = JsConv::numberToText(cmpgnYear);
    for (const Order& order : std::as_const(m_list)) {
        if (order->cmpgnNr == cmpgnNr && order->cmpgnYrNr == year && order->orderTyp == orderTyp) {
            // The look-up has an effect: the order it finds becomes the selected one. Without a
            // match the selection stays as it was.
            setSelectedRepPendingOrderVO(order);
            return true;
        }
    }
    return false;
}

RepPendingOrderModel::Order RepPendingOrderModel::getRepOrderId(double ordId, double cmpgnNr,
                                                                const QString& cmpgnYear,
                                                                const QString& orderTyp) const
{
    // Looks for another order of the same campaign, year and type, leaving out the given id. The
    // result is the shared record of the list, so changes to it are changes to the list; it is
    // empty when there is none.
    for (const Order& order : m_list)
        if (order->ordId != ordId && order->cmpgnNr == cmpgnNr && order->cmpgnYrNr == cmpgnYear &&
            order->orderTyp == orderTyp)
            return order;
    return {};
}

bool RepPendingOrderModel::isBrochurePacksExis(const QString& lineNr) const
{
    const RepPendingOrderDetailVO* detail =
        m_selected
            ? recordIn<RepPendingOrderDetailVO>(std::as_const(m_selected->repPendingOrderDetailVO))
            : nullptr;
    // Without lines the answer is no, even when the pack was noted by setBrochurePackItem. With
    // lines, a noted pack counts before the lines are searched.
    if (!detail || detail->items.isEmpty())
        return false;
    if (m_selected->brchPackItems.contains(lineNr))
        return true;
    return std::any_of(detail->items.cbegin(), detail->items.cend(),
                       [&lineNr](const OrderItemVO& line) { return line.lineNr == lineNr; });
}

void RepPendingOrderModel::setBrochurePackItem(const QString& lineNr, int quantity)
{
    // Noting the same line number again replaces its quantity. The note belongs to the selected
    // order and lasts until that order's next detail answer.
    if (m_selected)
        m_selected->brchPackItems.insert(lineNr, quantity);
}

// ---- Storage -----------------------------------------------------------------------------

void RepPendingOrderModel::storeOrder(RepPendingOrderVO& order)
{
    if (m_local && !m_local->saveItem(order))
        Utils::log(QStringLiteral("RepPendingOrderModel: an order could not be stored"));
}

// After a single-order detail answer every order is stored over its row; after anything else
// the table becomes the list. The selected order follows, as a row of its own when no entry of
// the list has its order id.
void RepPendingOrderModel::saveData()
{
    if (!m_local)
        return;
    isDataLoaded = true;
    if (m_answeredAction == GET_REP_PENDING_ORDERS_DETAILS_LIST) {
        for (const Order& order : std::as_const(m_list))
            storeOrder(*order);
    } else {
        // The rows are copies, so the ids they get in the rebuilt table have to be carried back to
        // the shared records. Without this, storing one of these orders later would go by an id
        // from the old table.
        QList<RepPendingOrderVO> rows;
        for (const Order& order : std::as_const(m_list))
            rows.append(*order);
        if (m_local->replaceAllItems(rows)) {
            for (qsizetype i = 0; i < rows.size(); ++i)
                m_list.at(i)->id = rows.at(i).id;
        }
        // The old rows are gone at this point, so an id the selected order still has could belong
        // to another order's new row. With 0 it is not taken for that one.
        if (m_selected && !inList(m_selected))
            m_selected->id = 0;
    }
    if (m_selected && !listHolds(m_selected))
        storeOrder(*m_selected);
}

void RepPendingOrderModel::getData()
{
    if (!m_local)
        return;
    const QList<RepPendingOrderVO> rows = m_local->getAllItems<RepPendingOrderVO>();
    // An empty table leaves the orders in memory alone. Otherwise the list is made of new records,
    // so a selected order is then recognised in it by its order id, not by its pointer.
    if (rows.isEmpty())
        return;
    m_list.clear();
    for (const RepPendingOrderVO& row : rows)
        m_list.append(std::make_shared<RepPendingOrderVO>(row));
}

void RepPendingOrderModel::resetModel()
{
    // Clears the flag and the load time, then the stored rows, the list and last the selection,
    // whose signal tells the screens. With the time at 0, isAPICallReq asks for a new load.
    isDataLoaded = false;
    lastUpdated = 0;
    if (m_local)
        m_local->deleteAllItems<RepPendingOrderVO>();
    m_list.clear();
    setSelectedRepPendingOrderVO(Order());
}

QList<SyncStep> RepPendingOrderModel::syncSteps()
{
    return {{.name = SyncStepNames::REP_PENDING_ORDERS,
             .kinds = SyncStep::Full,
             .users = SyncStep::Representative,
             .when = [](const ISyncRun& run) { return run.fullOrdering(); },
             .start =
                 [this](ISyncRun&) {
                     loadRepPendingOrdList();
                     return true;
                 },
             .doneOn = {RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED,
                        RepPendingOrderModelEvent::REP_PENDING_ORDER_NOT_FOUND},
             // Kept as the sync always counted it: found orders make one report more.
             .onDone =
                 [](ISyncRun& run, const Event* result) {
                     if (result && result->is(RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED))
                         run.report();
                 }}};
}

// ---- Changes sent to the gateway ---------------------------------------------------------

namespace {
const QString MERGE_SERVICE = QStringLiteral("mergeRepOrder");
const QString DELETE_SERVICE = QStringLiteral("deleteRepOrder");
const QString VALIDATE_SERVICE = QStringLiteral("validateItems");
const QString SUBMIT_SERVICE = QStringLiteral("submitRepOrder");
const QString ORDER_ROOT = QStringLiteral("order");
const QString ORDER_DELETED_CODE = QStringLiteral("10145");
const QString OUT_OF_STOCK_CODE = QStringLiteral("10133");
const QString MOC_MARKER = QStringLiteral("{mocValue}");
// The delivery step's yes/no answers by index: neither, yes, no.
const QStringList YES_NO_MAP{QStringLiteral("n"), QStringLiteral("y"), QStringLiteral("n")};
// The codes as an answer names them; the settings list them with an "A" in front, which
// awaitsSubmitOutageCheck adds.
const QStringList SUBMIT_OUTAGE_CODES{QStringLiteral("10102"), QStringLiteral("511"),
                                      QStringLiteral("510"), QStringLiteral("10185"),
                                      QStringLiteral("11102")};

QString widenedYear(const QString& year)
{
    // A year of two digits gets YEAR_PREFIX in front; any other length, such as "2024", is passed
    // on as it is.
    return year.size() == 2 ? RepPendingOrderModel::YEAR_PREFIX + year : year;
}

bool given(const QVariant& value)
{
    // "-1" is the mark of an unanswered question, as text or as a number. An empty text counts as
    // an answer.
    return value.isValid() && !value.isNull() && value.toString() != QLatin1String("-1");
}

// Copies each member the answer has into the record's property of the same name.
template <class Record, class Convert>
void copyPresent(Record& record, const QJsonObject& from, const QStringList& names, Convert convert)
{
    // Members missing from the answer leave the property untouched. The converter has to give the
    // property's own kind of value, Money for amounts and text for names, which is why callers
    // copy the two kinds separately.
    const QMetaObject& meta = Record::staticMetaObject;
    for (const QString& name : names) {
        if (from.contains(name))
            meta.property(meta.indexOfProperty(name.toLatin1()))
                .writeOnGadget(&record, convert(from.value(name)));
    }
}
} // namespace

const FullRepOrderingVO* RepPendingOrderModel::ordering() const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    return settings ? settings->fullRepOrderingBlock() : nullptr;
}

GatewayCall RepPendingOrderModel::changeCall(const QString& action, const QString& serviceId,
                                             const QString& envelopeName,
                                             const QString& answerName) const
{
    // Shared by the changes that are answered with an envelope. Their parsers pass the token of
    // the answer to storeToken themselves. These calls do not go through send, so a second one
    // does not supersede the first.
    return GatewayCall(action, serviceId, envelopeName)
        .answeredAs(answerName)
        .asSignedIn()
        .keepingTokenInModel()
        .readingEveryAnswer();
}

QVariantMap RepPendingOrderModel::lineObject(const OrderItemVO& line) const
{
    QVariantMap object{{QStringLiteral("ordDetlId"), line.ordDetlId},
                       {QStringLiteral("lineNr"), line.lineNr},
                       {QStringLiteral("itemCampaignYear"), widenedYear(line.itemCampaignYear)},
                       {QStringLiteral("itemCampaignNr"), line.itemCampaignNr},
                       {QStringLiteral("qty"), line.qty}};
    // The two optional fields depend on switches of the full-ordering block. Without a block
    // neither is sent, and an empty facility code is left out too.
    const FullRepOrderingVO* block = ordering();
    const QString facility = m_profile ? m_profile->shpngFcltyCd() : QString();
    if (block && block->disabledOrderType != 0 && !facility.isEmpty())
        object.insert(QStringLiteral("shpngFcltyCd"), facility);
    if (block && block->enableAgrmntIndOnSubmit != 0)
        object.insert(QStringLiteral("prsnlInd"), line.prsnlInd);
    return object;
}

// The calendar date chosen for the selected order's order type; null when none is.
QString RepPendingOrderModel::deliveryDueDate(bool enabled) const
{
    // The callers pass their own market switch and test the result with isNull, so nothing chosen
    // must give a null text and not an empty one.
    if (!enabled || !m_selected || !m_config)
        return {};
    const std::optional<OrderTypeVO> type =
        m_config->getOrderType(QVariant::fromValue(*m_selected));
    // The index has to lie within the dates: with 2 dates, 0 and 1 are valid, while -1 and 2 mean
    // that no date is chosen.
    if (!type || type->calenderIndex < 0 || type->calenderIndex >= type->calendarDates.size())
        return {};
    return type->calendarDates.at(qsizetype(type->calenderIndex))
        .toMap()
        .value(QStringLiteral("selectedCalendarDate"))
        .toString();
}

void RepPendingOrderModel::submitOrderForRep(const OrderItemVO& line, bool isDelete,
                                             bool isCustomerChange)
{
    if (!m_selected || !m_config) {
        Utils::log(QStringLiteral("submitOrderForRep: no order is selected"));
        return;
    }
    // A double tap must not merge the same change twice.
    if (hasCallOut(MERGE_REP_ORDER)) {
        Utils::log(QStringLiteral("submitOrderForRep: a merge is out; nothing is sent"));
        return;
    }
    QVariantMap first = lineObject(line);
    QVariant items;
    // A change of customer takes two entries for the same line: the first removes it, the second
    // adds it again under the new customer. The second is copied from the first, so quantity and
    // campaign agree, and it goes without the personal indicator.
    if (isCustomerChange) {
        first.insert(QStringLiteral("deletionIndicator"), true);
        QVariantMap second = first;
        second.remove(QStringLiteral("prsnlInd"));
        second.insert(QStringLiteral("deletionIndicator"), false);
        second.insert(QStringLiteral("custId"), line.custId);
        items = QVariantList{first, second};
    } else {
        first.insert(QStringLiteral("deletionIndicator"), isDelete);
        // A plain change or removal is sent as a single object rather than as a list of one.
        items = first;
    }
    QVariantMap fields{{QStringLiteral("orderId"), m_selected->ordId},
                       {QStringLiteral("ordPlcmtCd"), QStringLiteral("MOBILE")},
                       {QStringLiteral("ordTyp"), line.orderTyp},
                       {QStringLiteral("devKey"), m_config->userVO().devKey},
                       {QStringLiteral("orderCampaignYear"), m_selected->cmpgnYrNr},
                       {QStringLiteral("orderCampaignNr"), m_selected->cmpgnNr},
                       {QStringLiteral("funcName"), QStringLiteral("submitOrderForRep")},
                       {QStringLiteral("items"), items}};
    const FullRepOrderingVO* block = ordering();
    // The date is added only where the market lets an order start with one and a date has been
    // chosen; otherwise the field is absent.
    const QString dueDate = deliveryDueDate(block && block->enableDeliveryDateStartOrder != 0);
    if (!dueDate.isNull())
        fields.insert(QStringLiteral("dlvryDueDt"), dueDate);
    call(changeCall(MERGE_REP_ORDER, MERGE_SERVICE, ORDER_ROOT, ORDER_ROOT)
             .withFields(fields)
             .withErrorCode(QStringLiteral("034")));
}

void RepPendingOrderModel::updateCloseOrdStsToNew()
{
    if (!m_selected || !m_config) {
        Utils::log(QStringLiteral("updateCloseOrdStsToNew: no order is selected"));
        return;
    }
    // Reopening uses the merge service without any lines: the status "NEW" is the whole change.
    // Its separate action leads the answer to parseUdateOrderStatusToNew instead of the merge
    // parser.
    const QVariantMap fields{
        {QStringLiteral("devKey"), m_config->userVO().devKey},
        {QStringLiteral("orderId"), m_selected->ordId},
        {QStringLiteral("ordPlcmtCd"), QStringLiteral("MOBILE")},
        {QStringLiteral("ordTyp"), m_selected->orderTyp},
        {QStringLiteral("orderStatus"), QStringLiteral("NEW")},
        {QStringLiteral("orderCampaignYear"), m_selected->cmpgnYrNr},
        {QStringLiteral("orderCampaignNr"), m_selected->cmpgnNr},
        {QStringLiteral("funcName"), QStringLiteral("updateCloseOrdStsToNew")}};
    call(changeCall(UPDATE_ORDER_STATUS, MERGE_SERVICE, ORDER_ROOT, ORDER_ROOT)
             .withFields(fields)
             .withErrorCode(QStringLiteral("034")));
}

// Read as text: its answer starts no renewal, and one without "orders" is a refusal.
void RepPendingOrderModel::deleteRepOrder(const QVariant& ordIdList)
{
    call(GatewayCall(DELETE_REP_ORDER, DELETE_SERVICE, QStringLiteral("deleteRepOrder"))
             .asSignedIn()
             .readAsText()
             .withFields({{QStringLiteral("ordIdList"), ordIdList}}));
}

void RepPendingOrderModel::verifyItems()
{
    const RepPendingOrderDetailVO* detail =
        m_selected
            ? recordIn<RepPendingOrderDetailVO>(std::as_const(m_selected->repPendingOrderDetailVO))
            : nullptr;
    if (!detail) {
        Utils::log(QStringLiteral("verifyItems: the selected order has no detail"));
        return;
    }
    // Campaign, year and order id are taken from the detail, not from the order around it, so that
    // they fit the lines being checked.
    QVariantList items;
    for (const OrderItemVO& line : detail->items)
        items.append(QVariantMap{{QStringLiteral("lineNr"), line.lineNr},
                                 {QStringLiteral("itemCampaignYear"), line.itemCampaignYear},
                                 {QStringLiteral("itemCampaignNr"), line.itemCampaignNr},
                                 {QStringLiteral("qty"), line.qty}});
    const QVariantMap fields{{QStringLiteral("orderCampaignYear"), detail->cmpgnYrNr},
                             {QStringLiteral("orderCampaignNr"), detail->cmpgnNr},
                             {QStringLiteral("orderId"), detail->ordId},
                             {QStringLiteral("items"), items}};
    call(changeCall(VALIDATE_ITEMS, VALIDATE_SERVICE, QStringLiteral("validateitem"),
                    QStringLiteral("itemvalidation"))
             .leavingOutEmptyCredentials()
             .withFields(fields)
             .withErrorCode(QStringLiteral("022")));
}

QVariantList RepPendingOrderModel::selectedOrderEntries(bool withOrderType) const
{
    QVariantList entries;
    bool repOrderSelected = false;
    for (const Order& order : selectedOrderIdArray) {
        if (!order)
            continue;
        // Rows are numbered by the entries made so far, so a skipped empty pointer leaves no gap:
        // with the second of three orders empty, the others get 1 and 2.
        QVariantMap entry{{QStringLiteral("orderCampaignYear"), order->cmpgnYrNr},
                          {QStringLiteral("orderCampaignNr"), order->cmpgnNr},
                          {QStringLiteral("ordId"), order->ordId},
                          {QStringLiteral("rowNr"), entries.size() + 1}};
        if (withOrderType)
            entry.insert(QStringLiteral("ordTyp"), order->orderTyp);
        repOrderSelected = repOrderSelected || order->ordId == m_repOrderId;
        entries.append(entry);
    }
    // -1 means that there is no extra order of the representative. When there is one and it is not
    // in the selection, it is added as the last row under the highest campaign; the check keeps it
    // from being listed twice.
    if (m_repOrderId != -1 && !repOrderSelected)
        entries.append(QVariantMap{{QStringLiteral("orderCampaignYear"), m_highestCampaignYear},
                                   {QStringLiteral("orderCampaignNr"), m_highestCampaignNo},
                                   {QStringLiteral("ordId"), m_repOrderId},
                                   {QStringLiteral("rowNr"), entries.size() + 1}});
    return entries;
}

void RepPendingOrderModel::addDeliveryAnswers(QVariantMap* fields) const
{
    // Reads m_config without a check, so the caller must have made sure that it is there, as
    // doPlaceOrder does.
    const QVariantMap& answers = m_config->shippingUserOptions;
    for (const char* key :
         {"emailAddrTxt", "pymtAmt", "pymtDt", "pymtRefNr", "pymntMthd", "personalNr"}) {
        const QVariant value = answers.value(QLatin1String(key));
        if (given(value))
            fields->insert(QLatin1String(key), value);
    }
    // A number of customers is sent only above 0. The returned amount is sent for any value other
    // than 0, negative ones included.
    const QVariant served = answers.value(QStringLiteral("numCustServed"));
    if (given(served) && served.toDouble() > 0)
        fields->insert(QStringLiteral("numCustServed"), served);
    const QVariant returned = answers.value(QStringLiteral("amtReturnedPrice"));
    if (given(returned) && returned.toDouble() != 0)
        fields->insert(QStringLiteral("amtReturnedPrice"), returned);
    for (const char* key :
         {"optForCustLeadsInd", "acptSbsttnsInd", "prspctCustInd", "rcptForPymtInd"}) {
        const QVariant value = answers.value(QLatin1String(key));
        // The stored answer is an index: 1 is sent as "y", 0 and 2 as "n". An index of 3 or more
        // is left out, while text that is no number reads as 0 and is sent as "n".
        const int index = value.toInt();
        if (given(value) && index >= 0 && index < YES_NO_MAP.size())
            fields->insert(QLatin1String(key), YES_NO_MAP.at(index));
    }
    // A chosen delivery type replaces the order type that doPlaceOrder has put into the fields, so
    // this method must be called after that.
    const QVariant deliveryType = answers.value(QStringLiteral("deliveryType"));
    if (given(deliveryType))
        fields->insert(QStringLiteral("ordTyp"), deliveryType);
    const FullRepOrderingVO* block = ordering();
    if (block && block->enableAgrmntIndOnSubmit != 0)
        fields->insert(QStringLiteral("agrmntInd"), defaulPrsnlInd);
}

void RepPendingOrderModel::doPlaceOrder()
{
    // A double tap must not submit the order twice.
    if (hasCallOut(SUBMIT_REP_ORDER)) {
        Utils::log(QStringLiteral("doPlaceOrder: a submission is out; nothing is sent"));
        return;
    }
    if (!m_config || (!m_multipleOrderSelected && !m_selected)) {
        Utils::log(QStringLiteral("doPlaceOrder: no order is selected"));
        return;
    }
    const FullRepOrderingVO* block = ordering();
    QVariantMap fields;
    // A multiple submission lists its orders and has no single order id, campaign or type of its
    // own, apart from a type that the delivery step may add.
    if (m_multipleOrderSelected) {
        fields.insert(QStringLiteral("ordIdList"), selectedOrderEntries(true));
    } else {
        const RepPendingOrderDetailVO* detail =
            recordIn<RepPendingOrderDetailVO>(std::as_const(m_selected->repPendingOrderDetailVO));
        // The campaign comes from the detail when it has been loaded and from the list's record
        // otherwise. The order id is taken from the order in both cases.
        fields.insert(QStringLiteral("orderCampaignYear"),
                      detail ? QVariant(detail->cmpgnYrNr) : QVariant(m_selected->cmpgnYrNr));
        fields.insert(QStringLiteral("orderCampaignNr"),
                      detail ? QVariant(detail->cmpgnNr) : QVariant(m_selected->cmpgnNr));
        fields.insert(QStringLiteral("orderId"), m_selected->ordId);
        // In a market that offers the order types on the shipping step, the type chosen there
        // counts instead of the order's own.
        const bool typeFromDelivery = block && block->enableOrderListOnShipping == 1;
        fields.insert(QStringLiteral("ordTyp"),
                      typeFromDelivery ? m_config->spainOrderTyp : m_selected->orderTyp);
    }
    // This flag works once: it is cleared after the address id has been added, or found to be
    // missing, so the next submission does not send it again.
    if (m_config->isSpainwithNoAddress && m_selected) {
        const ShippingAddressVO* shipping =
            recordIn<ShippingAddressVO>(std::as_const(m_selected->shippingAddressVO));
        if (shipping)
            fields.insert(QStringLiteral("dlvryAddrld"), shipping->selectedAddr.dlvryId);
        m_config->isSpainwithNoAddress = false;
    }
    const QString dueDate = deliveryDueDate(block && block->enableDeliveryMsgOnShipping != 0);
    if (!dueDate.isNull())
        fields.insert(QStringLiteral("dlvryDueDt"), dueDate);
    // The tracker reads the finished fields, so the delivery answers, which may still change the
    // order type, have to be added before it.
    fields.insert(QStringLiteral("devKey"), m_config->userVO().devKey);
    addDeliveryAnswers(&fields);
    const QString acctNr = session() ? session()->acctNr() : QString();
    if (m_tracker)
        m_tracker->track(QStringLiteral("Orders"), QStringLiteral("RepSubmitOrder"),
                         QStringLiteral("trackClick"),
                         {{QStringLiteral("acct_nr"), acctNr},
                          {QStringLiteral("ord_id"), fields.value(QStringLiteral("orderId"))},
                          {QStringLiteral("ordIdList"), fields.value(QStringLiteral("ordIdList"))},
                          {QStringLiteral("ordTyp"), fields.value(QStringLiteral("ordTyp"))},
                          {QStringLiteral("pageName"), QStringLiteral("RepSubmitOrder")}});
    call(changeCall(SUBMIT_REP_ORDER, SUBMIT_SERVICE, ORDER_ROOT, ORDER_ROOT)
             .leavingOutEmptyCredentials()
             .withFields(fields)
             .withErrorCode(QStringLiteral("033")));
    // "-1" marks the e-mail address as unanswered, so the next submission leaves it out unless it
    // is entered again. The fields of this call were filled before, so the address still goes out
    // with it.
    m_config->shippingUserOptions.insert(QStringLiteral("emailAddrTxt"), QStringLiteral("-1"));
}

QList<double> RepPendingOrderModel::submittedOrderIds() const
{
    QList<double> ids;
    if (!m_multipleOrderSelected) {
        if (m_selected)
            ids.append(m_selected->ordId);
        return ids;
    }
    for (const Order& order : selectedOrderIdArray) {
        if (order)
            ids.append(order->ordId);
    }
    return ids;
}

QList<double> RepPendingOrderModel::pendingOrderIds() const
{
    QList<double> ids;
    for (const Order& order : m_list) {
        if (order)
            ids.append(order->ordId);
    }
    return ids;
}

QList<RepPendingOrderVO> RepPendingOrderModel::refusedOrders() const
{
    // The list holds the orders of a submission refused with code 10133 and is emptied as each
    // submission answer is read. The caller gets copies.
    QList<RepPendingOrderVO> orders;
    for (const Order& order : selectedSepOrderArray) {
        if (order)
            orders.append(*order);
    }
    return orders;
}

// ---- Answers to the changes --------------------------------------------------------------

void RepPendingOrderModel::beforeResend(const GatewayCall& resent, QVariantMap* fields)
{
    // Only a merge that is sent a second time gets another function name; its other fields go out
    // as they were.
    if (resent.action == MERGE_REP_ORDER)
        fields->insert(QStringLiteral("funcName"),
                       QStringLiteral("repPendingOrderModel_refreshToken"));
}

void RepPendingOrderModel::storeToken(const GatewayAnswer& answer)
{
    // An answer without a token must not wipe out the one that the session already has.
    if (!answer.token.isEmpty() && session())
        session()->storeToken(answer.token);
}

QVariantMap RepPendingOrderModel::errorObject(const QJsonObject& error) const
{
    return {{QStringLiteral("code"), textOf(error, u"errCd")},
            {QStringLiteral("message"), textOf(error, u"errMsg")}};
}

bool RepPendingOrderModel::routeChangeAnswer(const GatewayAnswer& answer)
{
    const QString& action = answer.call.action;
    using Parser = void (RepPendingOrderModel::*)(const GatewayAnswer&);
    // For each action the table gives the step name for the log and the method that reads the
    // answer. An action missing here makes this method return false, and readAnswer then treats
    // the answer as one of the loads.
    static const QHash<QString, std::pair<QString, Parser>> parsers{
        {MERGE_REP_ORDER,
         {QStringLiteral("submitOrderResultForRep"),
          &RepPendingOrderModel::submitOrderResultForRep}},
        {UPDATE_ORDER_STATUS,
         {QStringLiteral("parseUdateOrderStatusToNew"),
          &RepPendingOrderModel::parseUdateOrderStatusToNew}},
        {VALIDATE_ITEMS,
         {QStringLiteral("validateItemsResult"), &RepPendingOrderModel::validateItemsResult}},
        {SUBMIT_REP_ORDER,
         {QStringLiteral("validateSubmitResult"), &RepPendingOrderModel::validateSubmitResult}}};
    const auto found = parsers.constFind(action);
    if (found == parsers.cend())
        return false;
    const auto& [step, parse] = found.value();
    setLastAction(step);
    try {
        (this->*parse)(answer);
    } catch (const std::exception& error) {
        // The checkout screens show code and message of the merge and reopen; the remote log
        // reads desc and errCode of the others.
        const QString text = QString::fromUtf8(error.what());
        if (action == MERGE_REP_ORDER || action == UPDATE_ORDER_STATUS)
            raiseParseFailure(step, text, NO_ERROR_NUMBER);
        else
            reportParseFailure(step, text, NO_ERROR_NUMBER);
    }
    return true;
}

void RepPendingOrderModel::raiseMergeFailure(const QJsonObject& error)
{
    bus()->raise(RepPendingOrderModelEvent::MERGE_REP_ORDER_FAILED, errorObject(error));
}

void RepPendingOrderModel::submitOrderResultForRep(const GatewayAnswer& answer)
{
    const QJsonArray errors = arrayOf(answer.envelope, u"errors");
    const QJsonArray items = arrayOf(answer.envelope, u"items");
    // Errors can stand on the order or on its lines. Only the first line is looked at, and an
    // answer without lines counts as one without line errors.
    const QJsonArray lineErrors =
        items.isEmpty() ? QJsonArray() : arrayOf(objectAt(items, 0, u"items"), u"errors");
    const QVariantMap merged{{QStringLiteral("evt"), QString::fromUtf8(answer.result.body)}};
    if (answer.success) {
        // The token is kept before the errors are checked, because an answer that succeeded as a
        // whole may still report a line that was not merged.
        storeToken(answer);
        // Code 10145 within a success means that the order itself is gone. Errors on its lines do
        // not matter then, and the merge counts as done.
        const bool orderDeleted =
            !errors.isEmpty() && textOf(errors.first().toObject(), u"errCd") == ORDER_DELETED_CODE;
        if (!orderDeleted && !lineErrors.isEmpty()) {
            raiseMergeFailure(lineErrors.first().toObject());
            return;
        }
        // The list and the held pricing are marked as out of date before the event, so a listener
        // asking isAPICallReq at once is told to load again. The event carries the raw answer,
        // which removeItemFromList reads.
        m_dirty = true;
        if (m_pricing)
            m_pricing->setDirty(true);
        bus()->raise(RepPendingOrderModelEvent::MERGE_REP_ORDER_SUCCESS, merged);
        return;
    }
    // In a refusal the order's own error goes before one of its line. With neither, the event
    // still goes out, with an empty code and the general text for unexpected errors.
    if (!errors.isEmpty()) {
        raiseMergeFailure(errors.first().toObject());
        return;
    }
    if (!lineErrors.isEmpty()) {
        raiseMergeFailure(lineErrors.first().toObject());
        return;
    }
    bus()->raise(
        RepPendingOrderModelEvent::MERGE_REP_ORDER_FAILED,
        QVariantMap{{QStringLiteral("code"), QString()},
                    {QStringLiteral("message"), m_language ? m_language->languageResourceVO().text(
                                                                 QStringLiteral("error_unexpected"))
                                                           : QString()}});
}

void RepPendingOrderModel::parseUdateOrderStatusToNew(const GatewayAnswer& answer)
{
    const EventKey& failed = RepPendingOrderModelEvent::ORDER_STATUS_UPDATED_FAIL;
    if (answer.success) {
        storeToken(answer);
        const QJsonArray items = arrayOf(answer.envelope, u"items");
        const QJsonArray lineErrors =
            items.isEmpty() ? QJsonArray() : arrayOf(objectAt(items, 0, u"items"), u"errors");
        // The status counts as changed only when the first line reports no error, although the
        // answer as a whole succeeded.
        if (!lineErrors.isEmpty())
            bus()->raise(failed, errorObject(lineErrors.first().toObject()));
        else
            bus()->raise(RepPendingOrderModelEvent::ORDER_STATUS_UPDATED);
        return;
    }
    const QJsonArray errors = arrayOf(answer.envelope, u"errors");
    // A refusal without a reason is treated as a malformed answer: the throw ends in
    // routeChangeAnswer as an error event, and no status event is raised.
    if (errors.isEmpty())
        throw std::runtime_error("The refusal has no errors");
    bus()->raise(failed, errorObject(errors.first().toObject()));
}

void RepPendingOrderModel::handleItemValidateError(const GatewayAnswer& answer)
{
    setLastAction(QStringLiteral("handleItemValidateError"));
    // A fault has its code and text in the answer itself and not in an error list, so they are
    // taken from there and raised under the event of the change concerned.
    const EventKey& failed = answer.call.action == MERGE_REP_ORDER
                                 ? RepPendingOrderModelEvent::MERGE_REP_ORDER_FAILED
                                 : RepPendingOrderModelEvent::ORDER_STATUS_UPDATED_FAIL;
    bus()->raise(failed, QVariantMap{{QStringLiteral("code"), answer.code},
                                     {QStringLiteral("message"), answer.msg}});
}

void RepPendingOrderModel::validateItemsResult(const GatewayAnswer& answer)
{
    storeToken(answer);
    // Both outcomes carry the whole body, so the receiver finds the result of each line in it.
    bus()->raise(answer.success ? RepPendingOrderModelEvent::REP_PENDING_ORDER_VALIDATE_SUCCESS
                                : RepPendingOrderModelEvent::REP_PENDING_ORDER_VALIDATE_FAILED,
                 answer.body.toVariantMap());
}

bool RepPendingOrderModel::awaitsSubmitOutageCheck(const GatewayAnswer& answer)
{
    if (answer.call.action != SUBMIT_REP_ORDER || answer.success || answer.errors.isEmpty())
        return false;
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    if (!settings)
        return false;
    // Two separate tests follow: the settings must list at least one of the codes, and the
    // answer's first error must be one of them. They need not be the same: with "A511" in the
    // settings, a refusal with 10185 waits for the check as well.
    const bool listed = std::any_of(SUBMIT_OUTAGE_CODES.cbegin(), SUBMIT_OUTAGE_CODES.cend(),
                                    [settings](const QString& code) {
                                        return settings->outageErrorCode.contains(u'A' + code);
                                    });
    if (!listed ||
        !SUBMIT_OUTAGE_CODES.contains(textOf(answer.errors.first().toObject(), u"errCd")))
        return false;
    m_awaitingOutage = answer;
    bus()->raise(OutageModelEvent::CHECK_OUTAGE,
                 QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject*>(this)}});
    return true;
}

void RepPendingOrderModel::validateSubmitResult(const GatewayAnswer& answer)
{
    // What an earlier submission left is cleared first, so a refusal does not show an old
    // confirmation number or old refused orders.
    orderConfirmationId.clear();
    selectedSepOrderArray.clear();
    if (answer.success) {
        storeToken(answer);
        m_dirty = true;
        // The answer is put into the records before the event, because listeners read the
        // confirmation from this model.
        applySubmission(answer.envelope);
        bus()->raise(RepPendingOrderModelEvent::SUBMIT_REP_ORDER_SUCCESS,
                     answer.body.toVariantMap());
        return;
    }
    const QJsonArray errors = arrayOf(answer.envelope, u"errors");
    if (errors.isEmpty())
        throw std::runtime_error("The refusal has no errors");
    const QJsonObject first = errors.first().toObject();
    const QString code = textOf(first, u"errCd");
    QString message = text(code, textOf(first, u"errMsg"));
    // The text found for the code may hold a place for an amount. With "mocAmount" 50, "At least
    // {mocValue}" becomes "At least 50"; without the amount the text stays as it is, and only the
    // first marker is replaced.
    const qsizetype marker = message.indexOf(MOC_MARKER);
    if (answer.envelope.contains(u"mocAmount") && marker >= 0)
        message.replace(marker, MOC_MARKER.size(), textOf(answer.envelope, u"mocAmount"));
    const QVariantMap data{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}};
    if (code == OUT_OF_STOCK_CODE) {
        // The selected orders are remembered as refused, and loadRepPendingOrdDetail then adds the
        // delivery type when it asks for one of them. This happens before the event, so a listener
        // can load details at once.
        selectedSepOrderArray = selectedOrderIdArray;
        bus()->raise(RepPendingOrderModelEvent::SHOW_ORDER_FAILED_ERROR, data);
        return;
    }
    bus()->raise(RepPendingOrderModelEvent::SUBMIT_REP_ORDER_FAILED, data);
}

void RepPendingOrderModel::applySubmission(const QJsonObject& order)
{
    // A new record each time: a later confirmation must not show an earlier order's numbers.
    RepSubmitOrderResponseVO record;
    copyPresent(record, order, {QStringLiteral("ordCnfrmtnNbr")},
                [](const QJsonValue& value) { return QVariant(JsConv::toText(value)); });
    copyPresent(
        record, order,
        {QStringLiteral("amtDueAmt"), QStringLiteral("tevarOrderTotal"),
         QStringLiteral("discountAmt"), QStringLiteral("balAmt"), QStringLiteral("vendorAmt"),
         QStringLiteral("estmtdOrderTotal"), QStringLiteral("totalAmt"),
         QStringLiteral("shipFeeAmt"), QStringLiteral("taxAmt")},
        [](const QJsonValue& value) { return QVariant::fromValue(Money::fromJson(value)); });
    orderConfirmationId = record.ordCnfrmtnNbr;
    estimatedDueAmt = record.amtDueAmt;
    // Only in the market "MX" does the address in the answer replace the selected order's shipping
    // record. The new record holds nothing but the members that the answer has.
    const bool mexico = session() && session()->marketCode().toUpper() == QLatin1String("MX");
    if (m_selected && mexico && order.value(u"dlvryAddr").isObject()) {
        ShippingAddressVO shipping;
        copyPresent(shipping.selectedAddr, order.value(u"dlvryAddr").toObject(),
                    {QStringLiteral("addrCareOfNm"), QStringLiteral("addrCityNm"),
                     QStringLiteral("addrCntryCd"), QStringLiteral("addrLine1Txt"),
                     QStringLiteral("addrLine2Txt"), QStringLiteral("addrLine3Txt"),
                     QStringLiteral("addrLine4Txt"), QStringLiteral("addrLine5Txt"),
                     QStringLiteral("addrLine6Cd"), QStringLiteral("addrLine6Txt"),
                     QStringLiteral("addrLine7Txt"), QStringLiteral("addrLine8Txt"),
                     QStringLiteral("addrPrvncNm"), QStringLiteral("addrZipCd"),
                     QStringLiteral("addrStCd"), QStringLiteral("addrSafeLocTxt")},
                    [](const QJsonValue& value) { return QVariant(JsConv::toText(value)); });
        m_selected->shippingAddressVO = QVariant::fromValue(shipping);
    }
    if (order.contains(u"orderDt")) {
        record.orderDt = Utils::convertISODateStringToDate(textOf(order, u"orderDt"));
        // The selected order takes the date of the actual submission in place of the one found
        // from the order types.
        if (m_selected)
            m_selected->onlnOrdSbmsnDt = record.orderDt;
    }
    // The record is published once it is complete, date included, and the signal follows.
    repSubmitOrderResponseVO = record;
    if (m_selected)
        Q_EMIT selectedRepPendingOrderVOChanged();
}

void RepPendingOrderModel::onText(const GatewayCall& answered, const ServiceResult& result)
{
    // Deletion is the action of this model that is read as plain text; text of any other action is
    // ignored.
    if (answered.action == DELETE_REP_ORDER)
        parseDeleteOrderResult(result);
}

void RepPendingOrderModel::parseDeleteOrderResult(const ServiceResult& result)
{
    setLastAction(QStringLiteral("parseDeleteOrderResult"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(result.body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        raiseParseFailure(QStringLiteral("parseDeleteOrderResult"), error.errorString(),
                          QString::number(int(error.error)));
        return;
    }
    // A missing "orders" object reads as an empty one and so as a refusal: the failure event goes
    // out with an empty code and the general text.
    const QJsonObject orders = document.object().value(u"orders").toObject();
    if (isSuccess(orders.value(u"success"))) {
        const QString token = textOf(orders, u"token");
        if (!token.isEmpty() && session())
            session()->storeToken(token);
        bus()->raise(RepPendingOrderModelEvent::ORDER_DELETED);
        return;
    }
    QString code;
    // The general text is set first and replaced only when the refusal names an error, whose
    // message is looked up by its code.
    QString message =
        m_language ? m_language->languageResourceVO().text(QStringLiteral("error_unexpected"))
                   : QString();
    const QJsonArray errors = orders.value(u"errors").toArray();
    if (!errors.isEmpty()) {
        const QJsonObject first = errors.first().toObject();
        code = textOf(first, u"errCd");
        message = text(code, textOf(first, u"errMsg"));
    }
    bus()->raise(
        RepPendingOrderModelEvent::ORDER_DELETED_FAIL,
        QVariantMap{{QStringLiteral("errorCode"), code}, {QStringLiteral("errorMsg"), message}});
}
