/*
 * Sends the calls for the customers' pending orders to the gateway, reads the answers into a list
 * of shared orders and raises a CustPendingOrderModelEvent for the outcome. onAnswer picks the
 * reader by the call's action; list and detail readings start in beginReading, the others only
 * keep the token. m_list and m_selected can share one order object, while m_store holds the stored
 * rows, from which the number of new orders is counted. A detail has to be read before verifyItems
 * is called, because that reading fills the order types it sends. During a sync the list is loaded
 * first and the order badge updated afterwards.
 */
#include "CustPendingOrderModel.h"

#include "brochure/catalogue/model/IBrochureProductInfo.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/constants/ErrorConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/records/JsConv.h"
#include "core/records/RecordRegistry.h"
#include "core/time/Clock.h"
#include "core/utils/Utils.h"
#include "launch/constants/SyncStepNames.h"
#include "launch/model/ISyncRun.h"
#include "shell/events/GlobalEvents.h"
#include "shell/model/CounterModel.h"

#include <QJsonArray>
#include <QLoggingCategory>

#include <cmath>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcCustPendingOrders, "bexa.customers.pendingorders")

namespace {
constexpr int REPRESENTATIVE = 1;
// Goes with failures found while reading, where no error code of the gateway applies.
const QString NO_ERROR_NUMBER = QStringLiteral("0");
const QString ON_RESULT = QStringLiteral("onResult");
// The one validation error code with an event of its own; compared as text with errCd.
const QString PAI_NOT_FOUND_CODE = QStringLiteral("10228");

// A missing key reaches JsConv as undefined, not as null, so callers that want to keep a field's
// initial value test contains() first.
QString textOf(const QJsonObject& object, QStringView key)
{
    return JsConv::toText(object.value(key));
}

double numberOf(const QJsonObject& object, QStringView key)
{
    return JsConv::toNumber(object.value(key));
}

// The gateway's Booleans; a text "true" counts as well.
int flagOf(const QJsonObject& object, QStringView key)
{
    const QJsonValue value = object.value(key);
    if (value.isString())
        return value.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ? 1 : 0;
    // toBool() gives false for whatever is not a Boolean, so a number 1, null and a missing key
    // all end as 0.
    return value.toBool() ? 1 : 0;
}

// A missing or null list counts as empty. Another kind of value, such as a single object, throws,
// and the read wrapper in onAnswer turns that into a parse failure.
QJsonArray arrayOf(const QJsonObject& object, QStringView key)
{
    const QJsonValue value = object.value(key);
    if (!value.isUndefined() && !value.isNull() && !value.isArray())
        throw std::runtime_error(QStringLiteral("%1 is not a list").arg(key).toStdString());
    return value.toArray();
}

QJsonObject entryAt(const QJsonArray& array, qsizetype index, QStringView name)
{
    // An index past the end gives undefined and so throws as well, instead of passing an empty
    // object on as if it were an entry.
    if (!array.at(index).isObject())
        throw std::runtime_error(
            QStringLiteral("entry %1 of %2 is not an object").arg(index).arg(name).toStdString());
    return array.at(index).toObject();
}

// The first error entry of the list, else one made of the answer's own code and message.
QVariantMap firstErrorOr(const QJsonArray& errors, const GatewayAnswer& answer)
{
    if (!errors.isEmpty() && errors.first().isObject())
        return errors.first().toObject().toVariantMap();
    return {{QStringLiteral("errCd"), answer.code}, {QStringLiteral("errMsg"), answer.msg}};
}

// The errors of the first entry of the list named key.
QJsonArray errorsOfFirst(const QJsonObject& envelope, QStringView key)
{
    // No step here throws: first() of an empty array is undefined, which becomes an empty object
    // and then an empty array. Callers therefore get an empty list for a missing key, a missing
    // entry or an entry without errors.
    return envelope.value(key).toArray().first().toObject().value(u"errors").toArray();
}

CustPendingOrderVO orderFrom(const QJsonObject& entry)
{
    CustPendingOrderVO order;
    order.emailAddrTxt = textOf(entry, u"emailAddrTxt");
    // Tested first so that an answer without the names leaves the initial values of the record in
    // place.
    if (entry.contains(u"frstNm"))
        order.frstNm = textOf(entry, u"frstNm");
    if (entry.contains(u"lastNm"))
        order.lastNm = textOf(entry, u"lastNm");
    order.ordDate = Utils::convertISODateStringToDate(textOf(entry, u"ordDate"));
    order.ordPrice = Money::fromJson(entry.value(u"ordPrice"));
    order.custStatus = textOf(entry, u"custStatus");
    order.ordCmpgnStatus = textOf(entry, u"ordCmpgnStatus");
    order.custId = numberOf(entry, u"custId");
    order.ordId = numberOf(entry, u"ordId");
    order.cmpgnNr = numberOf(entry, u"cmpgnNr");
    order.cmpgnYrNr = numberOf(entry, u"cmpgnYrNr");
    order.custOrdDsplyTyp = textOf(entry, u"custOrdDsplyTyp");
    order.valid = flagOf(entry, u"valid");
    return order;
}

// True for empty keys, which is why an order without lines is offered every order type.
bool holdsEvery(const QStringList& list, const QStringList& keys)
{
    for (const QString& key : keys) {
        if (!list.contains(key))
            return false;
    }
    return true;
}
} // namespace

void CustPendingOrderModel::wire(Context& context)
{
    // The pointers fetched below are tested for null wherever they are used, so a missing one
    // costs only its own part: no order types without settings, no page data without products, a
    // text key in place of a text without the language model.
    GatewayModel::wire(context);
    m_config = context.get<AppConfigModel>();
    m_counter = context.get<CounterModel>();
    m_products = context.get<IBrochureProductInfo>();
    m_language = context.get<LanguageModel>();
    m_store.setDatabase(context.get<LocalDataModel>());
    RecordRegistry::add<CustPendingOrderVO>();
    RecordRegistry::add<CustPendingOrderDetailVO>();
    RecordRegistry::add<CustPendingOrderItemVO>();
}

QVariantList CustPendingOrderModel::listValue() const
{
    QVariantList orders;
    // The values are copies of the orders. A change made later to a shared order shows only when
    // the list is read again, so methods that alter orders emit changed().
    for (const Order& order : m_list)
        orders.append(QVariant::fromValue(*order));
    return orders;
}

QVariant CustPendingOrderModel::selectedValue() const
{
    return m_selected ? QVariant::fromValue(*m_selected) : QVariant();
}

void CustPendingOrderModel::setSelectedCustPendingOrderVO(const Order& order)
{
    // Shares the order instead of copying it, so the selection sees what updateCustPendingOrderVO
    // writes to the same object. A null order clears the selection, and selectedValue() then gives
    // an invalid QVariant.
    m_selected = order;
    emit changed();
}

// ---- Calls -------------------------------------------------------------------------------

void CustPendingOrderModel::sendSignedIn(const QString& action, const QString& serviceId,
                                         const QString& root, const QString& errorCode,
                                         const QVariantMap& fields)
{
    // Refusals are asked for as well, because the readers take their error entries from the
    // answer. Storing the token is left to the readers too, through keepToken.
    call(GatewayCall(action, serviceId, root)
             .asSignedIn()
             .keepingTokenInModel()
             .readingEveryAnswer()
             .withErrorCode(errorCode)
             .withFields(fields));
}

void CustPendingOrderModel::loadCustPendingOrdList()
{
    sendSignedIn(LIST, AppConstants::GET_CUST_PENDING_ORDERS, QStringLiteral("getCustPendingOrd"),
                 QStringLiteral("030"));
}

void CustPendingOrderModel::loadCustPendingOrdDetail(const QString& ordId)
{
    sendSignedIn(
        DETAIL, AppConstants::GET_CUST_PENDING_ORD_DETL, QStringLiteral("getCustPendingOrdDetl"),
        QStringLiteral("031"),
        {{QStringLiteral("custOrdDetlBean"), QVariantMap{{QStringLiteral("ordId"), ordId}}}});
}

void CustPendingOrderModel::acceptCustomerPendingOrder(const CustPendingOrderVO& order,
                                                       const OrderTypeVO& orderType)
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    const FullRepOrderingVO* ordering = settings ? settings->fullRepOrderingBlock() : nullptr;
    // With this setting at 1 the order goes out as "REG" whatever type was chosen, yet campaign
    // number and year still come from orderType. Without settings the chosen type is sent.
    const bool regularOnly = ordering && ordering->enableOrderListOnShipping == 1;
    const QVariantMap detail{
        {QStringLiteral("ordId"), order.ordId},
        {QStringLiteral("custId"), order.custId},
        {QStringLiteral("rowNr"), QStringLiteral("1")},
        {QStringLiteral("orderTyp"), regularOnly ? QStringLiteral("REG") : orderType.ordTyp},
        {QStringLiteral("cmpgnNr"), orderType.cmpgnNr},
        {QStringLiteral("cmpgnYrNr"), orderType.cmpgnYrNr}};
    sendSignedIn(ACCEPT, AppConstants::ACCEPT_CUST_ORDER, QStringLiteral("acceptCustOrdReq"),
                 QStringLiteral("027"), {{QStringLiteral("custOrdDetl"), detail}});
}

void CustPendingOrderModel::rejectCustomerPendingOrder(const CustPendingOrderVO& order,
                                                       const QString& reasonCd)
{
    const QVariantMap reject{{QStringLiteral("ordId"), order.ordId},
                             {QStringLiteral("custId"), order.custId},
                             {QStringLiteral("rowNr"), QStringLiteral("1")},
                             {QStringLiteral("reasonCd"), reasonCd}};
    sendSignedIn(REJECT, AppConstants::REJECT_CUST_ORDER, QStringLiteral("rejectPendingOrdReq"),
                 QStringLiteral("028"), {{QStringLiteral("rejectPendingOrd"), reject}});
}

void CustPendingOrderModel::deleteCustomerPendingItem(const CustPendingOrderItemVO& item,
                                                      const QString& ordId)
{
    // A call removes one line: items holds a single map, not a list, and rowNr carries the line
    // number of the item.
    const QVariantMap line{{QStringLiteral("rowNr"), item.lineNr},
                           {QStringLiteral("ordDetlId"), item.ordDetlId}};
    const QVariantMap removal{{QStringLiteral("ordId"), ordId}, {QStringLiteral("items"), line}};
    sendSignedIn(REMOVAL, AppConstants::DELETE_CUST_ORDER_ITEM,
                 QStringLiteral("deleteCustOrdItemReq"), QStringLiteral("029"),
                 {{QStringLiteral("deleteCustOrdItem"), removal}});
}

// Its own layout: the signed-in members only when not empty, the token added on a re-send.
void CustPendingOrderModel::verifyItems(const CustPendingOrderDetailVO& detail)
{
    // These types belong to the detail read last, not to the argument. Passing an older detail
    // would send its lines with the order types of another order.
    QVariantList orderTypes;
    for (const OrderTypeVO& type : m_itemOrderTypeList)
        orderTypes.append(QVariantMap{{QStringLiteral("orderCampaignYear"), type.cmpgnYrNr},
                                      {QStringLiteral("orderCampaignNr"), type.cmpgnNr},
                                      {QStringLiteral("orderType"), type.ordTyp}});
    QVariantList items;
    for (const CustPendingOrderItemVO& line : detail.orderItems)
        items.append(QVariantMap{{QStringLiteral("lineNr"), line.lineNr},
                                 {QStringLiteral("itemCampaignYear"), line.itemCampaignYear},
                                 {QStringLiteral("itemCampaignNr"), line.itemCampaignNr},
                                 {QStringLiteral("qty"), line.qty}});
    call(GatewayCall(VALIDATION, AppConstants::GET_PAI, QStringLiteral("validateitem"))
             .asSignedIn()
             .leavingOutEmptyCredentials()
             .keepingTokenInModel()
             .readingEveryAnswer()
             .withErrorCode(QStringLiteral("059"))
             .withFields({{QStringLiteral("orderCampaignYear"), detail.cmpgnYrNr},
                          {QStringLiteral("orderCampaignNr"), detail.cmpgnNr},
                          {QStringLiteral("orderId"), detail.ordId},
                          {QStringLiteral("orderTypeList"), orderTypes},
                          {QStringLiteral("items"), items}}));
}

// ---- Answers -----------------------------------------------------------------------------

void CustPendingOrderModel::beforeAnswer(const GatewayCall& call)
{
    Q_UNUSED(call);
    // Cleared for every answer and set again only by beginReading, so after an accept, reject,
    // validation or removal the last action is empty.
    setLastAction(QString());
}

// Every answer but a fault reaches here, success or not; a "600" only when it came again
// after the renewal, and then it is a refusal like any other.
void CustPendingOrderModel::onAnswer(const GatewayAnswer& answer)
{
    if (!answer.success && answer.code == ErrorConstants::CODE_600) {
        // Named with its class on purpose: the override below would report this refusal as an
        // unreadable answer. No reader runs, so neither the list nor the token is touched here.
        GatewayModel::onRefused(answer);
        return;
    }
    const QString& action = answer.call.action;
    // Runs a reader and turns what it throws, for instance from arrayOf or entryAt, into a parse
    // failure named after the step. False tells the caller that the reading broke off; events
    // raised inside a reader are not affected.
    const auto read = [this](const QString& step, auto&& reading) {
        try {
            reading();
        } catch (const std::exception& error) {
            reportParseFailure(step, QString::fromUtf8(error.what()), NO_ERROR_NUMBER);
            return false;
        }
        return true;
    };
    if (action == LIST) {
        // A list that cannot be read must still raise an event of its own, because the sync step
        // waits for either the loaded or the not-found key. The other actions have no such waiter
        // here and leave it at the reported failure.
        if (!read(QStringLiteral("parseCustPendingOrderList"),
                  [&] { parseCustPendingOrderList(answer); }))
            raise(CustPendingOrderModelEvent::CUST_PENDING_ORDER_NOT_FOUND);
    } else if (action == DETAIL) {
        read(QStringLiteral("parseCustPendingOrderDetail"),
             [&] { parseCustPendingOrderDetail(answer); });
    } else if (action == VALIDATION) {
        read(QStringLiteral("validateItemsResult"), [&] { validateItemsResult(answer); });
    } else if (action == ACCEPT) {
        read(QStringLiteral("parseCustPendingOrderAcceptResp"),
             [&] { parseCustPendingOrderAcceptResp(answer); });
    } else if (action == REJECT) {
        read(QStringLiteral("parseCustPendingOrderRejectResp"),
             [&] { parseCustPendingOrderRejectResp(answer); });
    } else if (action == REMOVAL) {
        read(QStringLiteral("parseCustOrderDeleteItemResp"),
             [&] { parseCustOrderDeleteItemResp(answer); });
    }
}

// Only gateway faults come here (every other answer is read by onAnswer): unreadable for
// every call.
void CustPendingOrderModel::onRefused(const GatewayAnswer& answer)
{
    logFailedAnswer();
    reportResultError(ON_RESULT, answer.msg, answer.code);
}

void CustPendingOrderModel::keepToken(const GatewayAnswer& answer)
{
    // An empty token leaves the held one in place, since an answer need not bring a new one.
    if (m_config && !answer.token.isEmpty())
        m_config->userVO().token = answer.token;
}

// The start both readings share: a refusal with its first error raises notFound; otherwise the
// token, the action and the load time are noted.
bool CustPendingOrderModel::beginReading(const GatewayAnswer& answer, const EventKey& notFound,
                                         const QString& action)
{
    // Both conditions count. A refusal without error entries goes on to the reader, which then
    // decides by the list it finds; for a detail, an empty list raises the not-found event there.
    if (!answer.success && !answer.errors.isEmpty()) {
        raise(notFound, Utils::createErrorObj(answer.errors.first().toObject().toVariantMap()));
        return false;
    }
    // Kept before the lists are read, so that the new token is held even if a later entry breaks
    // off the reading.
    keepToken(answer);
    setLastAction(action);
    m_lastUpdated = double(Clock::current().nowMs());
    m_isDirty = false;
    return true;
}

// Read into a new list: the held list and the rows change only once every entry was read.
void CustPendingOrderModel::parseCustPendingOrderList(const GatewayAnswer& answer)
{
    if (!beginReading(answer, CustPendingOrderModelEvent::CUST_PENDING_ORDER_NOT_FOUND, LIST))
        return;
    const QJsonArray entries = arrayOf(answer.envelope, u"pendingOrdersList");
    QList<CustPendingOrderVO> orders;
    orders.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        orders.append(orderFrom(entryAt(entries, i, u"pendingOrdersList")));
    // Has to come before the loop below, which moves the orders out of this list and leaves only
    // emptied records. A failed store is logged and does not keep the new list from being shown.
    if (!m_store.replaceList(orders))
        qCWarning(lcCustPendingOrders) << "the customers' pending orders were not stored";
    QList<Order> list;
    list.reserve(orders.size());
    for (CustPendingOrderVO& order : orders)
        list.append(std::make_shared<CustPendingOrderVO>(std::move(order)));
    // A selected order of the old list lives on through m_selected, but it is no longer the object
    // in the new list until a detail is opened or a selection is set again.
    m_list = std::move(list);
    // Counts in the store, so it follows replaceList, and it precedes the loaded event, because
    // the sync step adds newPendingOrders to the badge when that event arrives.
    countNewOrders();
    emit changed();
    raise(CustPendingOrderModelEvent::CUST_PENDING_ORDER_LOADED);
}

void CustPendingOrderModel::parseCustPendingOrderDetail(const GatewayAnswer& answer)
{
    if (!beginReading(answer, CustPendingOrderModelEvent::CUST_PENDING_ORDER_DETAIL_NOT_FOUND,
                      DETAIL))
        return;
    const QJsonArray details = arrayOf(answer.envelope, u"custPendingOrdDetl");
    // Without a detail the screen would wait for ever: it is told the order was not found.
    if (details.isEmpty()) {
        raise(CustPendingOrderModelEvent::CUST_PENDING_ORDER_DETAIL_NOT_FOUND,
              QVariantMap{{QStringLiteral("code"), answer.code},
                          {QStringLiteral("message"), unexpectedText()}});
        return;
    }
    // Filled by detailFrom as it walks the lines and used by parseOrderType right after; only the
    // first detail of the answer is read.
    QStringList campaignKeys;
    const CustPendingOrderDetailVO detail =
        detailFrom(entryAt(details, 0, u"custPendingOrdDetl"), &campaignKeys);
    // Order types, list entry and selection are brought up to date before the event, so a listener
    // that goes on to verify or accept finds the types of this order. The event is raised even if
    // the order is not in the list.
    parseOrderType(campaignKeys);
    updateCustPendingOrderVO(detail);
    raise(CustPendingOrderModelEvent::CUST_PENDING_ORDER_DETAIL_LOADED,
          QVariant::fromValue(detail));
}

CustPendingOrderDetailVO CustPendingOrderModel::detailFrom(const QJsonObject& entry,
                                                           QStringList* campaignKeys)
{
    CustPendingOrderDetailVO detail;
    // Read leniently, unlike the lines below: a missing or odd address gives an empty object and
    // never breaks off the reading of the order.
    const QJsonObject address = entry.value(u"custAddrBean").toArray().first().toObject();
    detail.cityNm = textOf(address, u"cityNm");
    detail.custAddrTxt = textOf(address, u"custAddrTxt");
    detail.pstlCd = textOf(address, u"pstlCd");
    detail.cmpgnNr = numberOf(entry, u"cmpgnNr");
    detail.cmpgnYrNr = numberOf(entry, u"cmpgnYrNr");
    detail.custId = numberOf(entry, u"custId");
    detail.ordId = numberOf(entry, u"ordId");
    detail.ordPrice = Money::fromJson(entry.value(u"ordPrice"));
    detail.custOrdDsplyTyp = textOf(entry, u"custOrdDsplyTyp");
    detail.custStatus = textOf(entry, u"custStatus");
    detail.orgntnSrceCd = textOf(entry, u"orgntnSrceCd");
    detail.emailAddrTxt = textOf(entry, u"emailAddrTxt");
    detail.frstNm = textOf(entry, u"frstNm");
    detail.lastNm = textOf(entry, u"lastNm");
    detail.mddlNm = textOf(entry, u"mddlNm");
    detail.ordDate = Utils::convertISODateStringToDate(textOf(entry, u"ordDate"));
    // Pairs each key with the field it fills, so that one loop can leave a number that was not
    // sent at its initial value. The pointers aim into the local detail and must not outlive this
    // method.
    const std::initializer_list<std::pair<QStringView, QString*>> phones{
        {u"dytmStdPhonCd", &detail.dytmStdPhonCd},     {u"dytmPhonNr", &detail.dytmPhonNr},
        {u"mobileStdPhonCd", &detail.mobileStdPhonCd}, {u"mobilePhonNr", &detail.mobilePhonNr},
        {u"evngStdPhonCd", &detail.evngStdPhonCd},     {u"evngPhonNr", &detail.evngPhonNr}};
    for (const auto& [key, field] : phones) {
        if (entry.contains(key))
            *field = textOf(entry, key);
    }
    detail.valid = flagOf(entry, u"valid");
    const QJsonArray items = arrayOf(entry, u"items");
    detail.orderItems.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QJsonObject line = entryAt(items, i, u"items");
        // Keys compare as sent: "2026_05" and "2026_5" are two campaigns.
        const QString key =
            textOf(line, u"itemCampaignYear") + u'_' + textOf(line, u"itemCampaignNr");
        // Each campaign is noted once. Lines of 2026/5, 2026/5 and 2026/6 give the two keys
        // "2026_5" and "2026_6", and an order type must hold both to be offered.
        if (!campaignKeys->contains(key))
            campaignKeys->append(key);
        detail.orderItems.append(lineFrom(line));
    }
    // Waits until all lines are read, so the brochure is asked once for the whole order and not
    // once per line.
    addBrochureData(&detail.orderItems);
    return detail;
}

// Each line's brochure product, looked up for all lines at once; a line without one keeps
// the initial values.
void CustPendingOrderModel::addBrochureData(QList<CustPendingOrderItemVO>* lines) const
{
    if (!m_products || lines->isEmpty())
        return;
    QList<std::pair<QString, double>> keys;
    keys.reserve(lines->size());
    for (const CustPendingOrderItemVO& line : std::as_const(*lines))
        keys.append({line.lineNr, line.itemCampaignNr});
    const QList<QVariantMap> products = m_products->getProductInfoList(keys);
    // Products are matched to lines by position alone, so the keys must be built in the order of
    // the lines. The second bound covers an answer shorter than the request; the lines beyond it
    // stay as they are.
    for (qsizetype i = 0; i < lines->size() && i < products.size(); ++i) {
        CustPendingOrderItemVO& line = (*lines)[i];
        const QVariantMap& product = products.at(i);
        line.imagePath = product.value(QStringLiteral("imagePath"), line.imagePath).toString();
        line.pageNumber = product.value(QStringLiteral("pageNumber"), line.pageNumber).toInt();
        line.brochureID = product.value(QStringLiteral("brochureID"), line.brochureID).toString();
        line.spreadID = product.value(QStringLiteral("spreadID"), line.spreadID).toString();
    }
}

CustPendingOrderItemVO CustPendingOrderModel::lineFrom(const QJsonObject& entry) const
{
    CustPendingOrderItemVO line;
    line.brchrPrcAmt = textOf(entry, u"brchrPrcAmt");
    line.itemCampaignNr = numberOf(entry, u"itemCampaignNr");
    line.itemCampaignYear = numberOf(entry, u"itemCampaignYear");
    line.itemTotalPrice = Money::fromJson(entry.value(u"itemTotalPrice"));
    line.lineNr = textOf(entry, u"lineNr");
    line.lineNrDesc = textOf(entry, u"lineNrDesc");
    line.ordDetlId = textOf(entry, u"ordDetlId");
    line.qty = JsConv::toInt32(entry.value(u"qty"));
    line.shpngFcltyCd = textOf(entry, u"shpngFcltyCd");
    line.validItem = flagOf(entry, u"validItem");
    const QJsonArray errors = entry.value(u"errors").toArray();
    // Only the first error of a line becomes its validation text; a line without errors keeps the
    // initial value.
    if (!errors.isEmpty()) {
        const QJsonObject first = errors.first().toObject();
        line.validationError =
            errorText(textOf(first, u"errCd"), textOf(first, u"errMsg"), REPRESENTATIVE);
    }
    // The code sent is translated through the settings model. Without that model the field keeps
    // its initial value instead of showing the raw code.
    if (m_config)
        line.avlbltyCd = m_config->getPAICode(textOf(entry, u"avlbltyCd"));
    return line;
}

// The market's order types that hold every campaign of the order's lines; all without lines.
void CustPendingOrderModel::parseOrderType(const QStringList& campaignKeys)
{
    QList<OrderTypeVO> offered;
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    // Both branches yield one temporary list that lives as long as the loop. Without settings it
    // is empty, and the order is offered no type at all.
    for (const OrderTypeVO& type : settings ? settings->orderTypeList : QList<OrderTypeVO>()) {
        // The type must hold all campaigns, not just one: for lines in "2026_5" and "2026_6" a
        // type that lists only "2026_5" is left out.
        if (holdsEvery(type.itemCampaignList, campaignKeys))
            offered.append(type);
    }
    m_itemOrderTypeList = offered;
}

void CustPendingOrderModel::updateCustPendingOrderVO(const CustPendingOrderDetailVO& detail)
{
    // Both ids come from numberOf, so the same id sent in list and detail compares equal although
    // the fields are floating point. If no order matches, list, selection and count remain
    // untouched.
    const auto found = std::find_if(m_list.cbegin(), m_list.cend(), [&detail](const Order& order) {
        return order->ordId == detail.ordId;
    });
    if (found == m_list.cend())
        return;
    // Refers to the shared pointer in the list, so the writes below change the list's own order;
    // its const covers the pointer, not the order behind it.
    const Order& order = *found;
    order->orderDetail = QVariant::fromValue(detail);
    order->isDetailViewed = 1;
    // The row is saved before the count, which is taken from the store and would otherwise not
    // know that the order was opened.
    if (!m_store.saveRow(*order))
        qCWarning(lcCustPendingOrders) << "the opened order was not stored";
    countNewOrders();
    m_selected = order;
    emit changed();
}

void CustPendingOrderModel::validateItemsResult(const GatewayAnswer& answer)
{
    if (answer.success) {
        keepToken(answer);
        // Listeners get the whole body of the answer; the model keeps nothing of the validation
        // itself.
        raise(CustPendingOrderModelEvent::CUST_PENDING_ORDER_VALIDATE_SUCCESS,
              answer.body.toVariantMap());
        return;
    }
    keepToken(answer);
    // A refusal that names no error still needs a message for the screen, so the general text is
    // used.
    if (answer.errors.isEmpty()) {
        raise(CustPendingOrderModelEvent::CUST_PENDING_ORDER_VALIDATE_FAILED,
              QVariantMap{{QStringLiteral("message"), unexpectedText()}});
        return;
    }
    const QJsonObject first = answer.errors.first().toObject();
    const QString code = textOf(first, u"errCd");
    const QVariantMap data{
        {QStringLiteral("message"), errorText(code, textOf(first, u"errMsg"), REPRESENTATIVE)}};
    // An errCd of "10228" raises the PAI key and another code, such as "10229", the general
    // failure. The data is {message} in both cases, so listeners can share their handling.
    raise(code == PAI_NOT_FOUND_CODE
              ? CustPendingOrderModelEvent::CUST_PENDING_PAI_NOT_FOUND
              : CustPendingOrderModelEvent::CUST_PENDING_ORDER_VALIDATE_FAILED,
          data);
}

void CustPendingOrderModel::parseCustPendingOrderAcceptResp(const GatewayAnswer& answer)
{
    keepToken(answer);
    if (answer.success) {
        raise(CustPendingOrderModelEvent::CUST_PENDING_ORDER_ACCEPT_SUCESS);
        return;
    }
    // The errors may sit under either key. The first key present decides, even if its list is
    // empty; if nothing is found, firstErrorOr builds the entry from the answer's own code and
    // message, so errObj is never without a map.
    QJsonArray errors;
    if (answer.envelope.contains(u"acceptCustOrd"))
        errors = errorsOfFirst(answer.envelope, u"acceptCustOrd");
    else if (answer.envelope.contains(u"custOrdDetl"))
        errors = errorsOfFirst(answer.envelope, u"custOrdDetl");
    raise(CustPendingOrderModelEvent::CUST_PENDING_ORDER_ACCEPT_FAILED,
          QVariantMap{{QStringLiteral("errObj"), firstErrorOr(errors, answer)}});
}

void CustPendingOrderModel::parseCustPendingOrderRejectResp(const GatewayAnswer& answer)
{
    keepToken(answer);
    if (answer.success) {
        raise(CustPendingOrderModelEvent::CUST_PENDING_ORDER_REJECT_SUCCESS);
        return;
    }
    // Without this key the refusal counts as unreadable: the exception ends in onAnswer as a parse
    // failure, and the reject-failed event is not raised.
    if (!answer.envelope.contains(u"rejectPendingOrd"))
        throw std::runtime_error("The answer has no rejectPendingOrd");
    const QJsonArray errors = errorsOfFirst(answer.envelope, u"rejectPendingOrd");
    // Never empty, so listeners may take the first entry. With no errors sent, it holds one entry
    // made from the answer's code and message.
    const QVariantList list =
        errors.isEmpty() ? QVariantList{firstErrorOr(errors, answer)} : errors.toVariantList();
    raise(CustPendingOrderModelEvent::CUST_PENDING_ORDER_REJECT_FAILED,
          QVariantMap{{QStringLiteral("errObj"), list}});
}

void CustPendingOrderModel::parseCustOrderDeleteItemResp(const GatewayAnswer& answer)
{
    keepToken(answer);
    if (answer.success) {
        raise(CustPendingOrderModelEvent::CUST_PENDING_ORDER_DELETE_SUCCESS);
        return;
    }
    // Here the errors come from the answer's common list, and code and message are handed over
    // flat instead of inside errObj.
    const QVariantMap error = firstErrorOr(answer.errors, answer);
    raise(CustPendingOrderModelEvent::CUST_PENDING_ORDER_DELETE_FAILED,
          QVariantMap{{QStringLiteral("code"), error.value(QStringLiteral("errCd"))},
                      {QStringLiteral("message"), error.value(QStringLiteral("errMsg"))}});
}

// ---- State -------------------------------------------------------------------------------

void CustPendingOrderModel::countNewOrders()
{
    // If the store cannot count, the last known number stays, so the badge does not drop to zero
    // because of a failed query.
    if (const std::optional<int> count = m_store.newOrderCount())
        newPendingOrders = *count;
}

bool CustPendingOrderModel::isAPICallReq() const
{
    // NaN is tested on its own because a time that is not a number cannot be measured against the
    // delay; a list marked dirty is fetched again however recent it is.
    if (m_isDirty || std::isnan(m_lastUpdated))
        return true;
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    return Utils::isRefreshReq(m_lastUpdated, settings ? settings->refreshDelay : 0);
}

// Rows read back serve the list only; the count waits for the next list answer.
void CustPendingOrderModel::getData()
{
    const QList<CustPendingOrderVO> rows = m_store.storedRows();
    // An empty store leaves the held list alone and sends no signal.
    if (rows.isEmpty())
        return;
    m_list.clear();
    for (const CustPendingOrderVO& row : rows)
        m_list.append(std::make_shared<CustPendingOrderVO>(row));
    emit changed();
}

void CustPendingOrderModel::resetModel()
{
    m_lastUpdated = 0;
    // Rows and list are both emptied before changed(), so a view that reads the list on that
    // signal finds it empty, and a later getData() finds no old rows to bring back.
    m_store.deleteAll();
    m_list.clear();
    if (m_config)
        m_config->setSetting(&AppConfigVO::custPendingOrderLastUpdate, QString());
    emit changed();
}

QString CustPendingOrderModel::unexpectedText() const
{
    const QString key = QStringLiteral("error_unexpected");
    // Without the language model the key itself serves as the text, so the message is not left
    // blank.
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

void CustPendingOrderModel::raise(const EventKey& key, const QVariant& data)
{
    if (bus())
        bus()->dispatch(CustPendingOrderModelEvent(key, data));
}

// ---- Sync --------------------------------------------------------------------------------

// The order badge counts the customers' new orders with the representative's own changes.
void CustPendingOrderModel::updateOrderCounter()
{
    // Set as a fresh sum, not added to the old value: 3 new orders and 2 changes of the
    // representative give 5, however often this runs. The counter has to be set before
    // setCounter() and the menu events, so that whatever they refresh can use the new number.
    AppConstants::setORDER_COUNTER(newPendingOrders + AppConstants::REP_ORDER_COUNTER());
    if (m_counter)
        m_counter->setCounter();
    bus()->raise(GlobalEvents::UPDATE_MENU_ICON);
    bus()->raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
}

// The start and done functions hold this model by pointer, so the model must outlive the steps it
// hands out.
QList<SyncStep> CustPendingOrderModel::syncSteps()
{
    // With the customers' orders switched off the counter is updated all the same.
    return {{.name = SyncStepNames::CUST_PENDING_ORDERS,
             .kinds = SyncStep::Full,
             .users = SyncStep::Representative,
             .when = [](const ISyncRun& run) { return run.fullOrdering(); },
             .start =
                 [this](ISyncRun& run) {
                     const FullRepOrderingVO* block = run.fullRepOrdering();
                     // Only an existing block can switch the call off; with no block the list is
                     // loaded. False tells the run that no call was sent and so no event is to be
                     // awaited.
                     if (block && block->disableCustomerPendingOrders != 0)
                         return false;
                     loadCustPendingOrdList();
                     return true;
                 },
             .doneOn = {CustPendingOrderModelEvent::CUST_PENDING_ORDER_LOADED,
                        CustPendingOrderModelEvent::CUST_PENDING_ORDER_NOT_FOUND},
             .onDone = [this](ISyncRun&, const Event*) { updateOrderCounter(); }}};
}
