#include "OrderHistoryModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/records/JsConv.h"
#include "core/records/Records.h"
#include "core/utils/Utils.h"
#include "history/events/OrderHistoryModelEvent.h"
#include "launch/events/OutageModelEvent.h"

#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {
const QString LIST_ENVELOPE = QStringLiteral("ordertracking");
const QString DETAIL_ANSWER = QStringLiteral("ordertrackingdetail");
const QString US = QStringLiteral("US");
const QString REG = QStringLiteral("REG");
// A representative's text for a service code.
constexpr int REPRESENTATIVE = 1;

const QStringList LINE_MEMBERS{QStringLiteral("success"),
                               QStringLiteral("productTyp"),
                               QStringLiteral("itemFscNumber"),
                               QStringLiteral("lineNr"),
                               QStringLiteral("itemCampaignNr"),
                               QStringLiteral("itemCampaignYear"),
                               QStringLiteral("lineNrNm"),
                               QStringLiteral("itemPrice"),
                               QStringLiteral("qty"),
                               QStringLiteral("validItem"),
                               QStringLiteral("totalItemPrice")};

const QStringList PUP_ADDRESS_ORDER{
    QStringLiteral("addrCareOfNm"), QStringLiteral("strAddrTxt"),  QStringLiteral("strAddr2Txt"),
    QStringLiteral("strAddr3Txt"),  QStringLiteral("strAddr4Txt"), QStringLiteral("strAddr5Txt"),
    QStringLiteral("strAddr6Txt"),  QStringLiteral("strAddr7Txt"), QStringLiteral("strAddr8Txt"),
    QStringLiteral("cityNm"),       QStringLiteral("prvncNm"),     QStringLiteral("postCd"),
    QStringLiteral("pupPhoneNr")};

const QStringList DEFAULT_ADDRESS_ORDER{
    QStringLiteral("strAddrTxt"),  QStringLiteral("strAddr2Txt"), QStringLiteral("strAddr3Txt"),
    QStringLiteral("strAddr4Txt"), QStringLiteral("strAddr7Txt"), QStringLiteral("strAddr8Txt"),
    QStringLiteral("cityNm"),      QStringLiteral("postCd"),      QStringLiteral("prvncNm"),
    QStringLiteral("strAddr5Txt"), QStringLiteral("strAddr6Txt"), QStringLiteral("stCd"),
    QStringLiteral("cntyNm"),      QStringLiteral("pupPhoneNr")};

// A field name of the market's address field list and the address member it shows.
const QHash<QString, QString>& addressMembers()
{
    static const QHash<QString, QString> members{
        {QStringLiteral("addrCareOfNm"), QStringLiteral("addrCareOfNm")},
        {QStringLiteral("addrLine1Txt"), QStringLiteral("strAddrTxt")},
        {QStringLiteral("addrLine2Txt"), QStringLiteral("strAddr2Txt")},
        {QStringLiteral("addrLine3Txt"), QStringLiteral("strAddr3Txt")},
        {QStringLiteral("addrLine4Txt"), QStringLiteral("strAddr4Txt")},
        {QStringLiteral("addrLine5Txt"), QStringLiteral("strAddr5Txt")},
        {QStringLiteral("addrLine6Txt"), QStringLiteral("strAddr6Txt")},
        {QStringLiteral("addrLine7Txt"), QStringLiteral("strAddr7Txt")},
        {QStringLiteral("addrLine8Txt"), QStringLiteral("strAddr8Txt")},
        {QStringLiteral("addrZipCd"), QStringLiteral("postCd")},
        {QStringLiteral("postcode1"), QStringLiteral("postCd")},
        {QStringLiteral("addrCityNm"), QStringLiteral("cityNm")},
        {QStringLiteral("cntyNm"), QStringLiteral("cntyNm")},
        {QStringLiteral("addrCntryCd"), QStringLiteral("addrCntryCd")},
        {QStringLiteral("addrPrvncNm"), QStringLiteral("prvncNm")},
        {QStringLiteral("addrStCd"), QStringLiteral("stCd")},
        {QStringLiteral("cntryNm"), QStringLiteral("cntyNm")}};
    return members;
}

QJsonObject only(const QJsonObject& object, const QStringList& members)
{
    QJsonObject kept;
    for (const QString& member : members) {
        if (object.contains(member))
            kept.insert(member, object.value(member));
    }
    return kept;
}

QString firstErrorCode(const QJsonObject& block)
{
    const QJsonArray errors = block.value(QStringLiteral("errors")).toArray();
    return errors.isEmpty()
               ? QString()
               : JsConv::toText(errors.first().toObject().value(QStringLiteral("errCd")));
}

bool hasErrors(const QJsonObject& block)
{
    const QJsonValue errors = block.value(QStringLiteral("errors"));
    return !errors.isUndefined() && !errors.isNull();
}

bool refused(const QJsonObject& block)
{
    return !GatewayModel::isSuccess(block.value(QStringLiteral("success")));
}

double numberOf(const QJsonValue& value)
{
    return JsConv::toNumber(value);
}

// The sequence of a field of the address field list; one that is not a number goes last.
double sequenceOf(const QVariant& field)
{
    const double sequence =
        JsConv::toNumber(QJsonValue::fromVariant(field.toMap().value("sequence")));
    return std::isnan(sequence) ? std::numeric_limits<double>::infinity() : sequence;
}
} // namespace

void OrderHistoryModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_appConfig = context.get<AppConfigModel>();
    m_localModel = context.get<LocalDataModel>();
}

const AppConfigVO* OrderHistoryModel::settings() const
{
    return m_appConfig ? m_appConfig->settings() : nullptr;
}

const FullRepOrderingVO* OrderHistoryModel::ordering() const
{
    const AppConfigVO* market = settings();
    return market ? market->fullRepOrderingBlock() : nullptr;
}

bool OrderHistoryModel::tracksOrders() const
{
    const FullRepOrderingVO* block = ordering();
    return block && block->enableOrdTrkgNrForOrdHistory != 0;
}

QList<OrderHistoryVO>& OrderHistoryModel::orderHistoryList()
{
    if (!m_list)
        m_list.emplace();
    return *m_list;
}

void OrderHistoryModel::loadOrderHistoryList()
{
    const FullRepOrderingVO* block = ordering();
    m_heldForOutage.reset();
    call(
        GatewayCall(GET_ORDERS_HISTORY_LIST, AppConstants::GET_ORDERS_HISTORY, LIST_ENVELOPE)
            .answeredAs(LIST_ENVELOPE)
            .asSignedIn()
            .keepingTokenInModel()
            .withFields({{QStringLiteral("maxPastCampaigns"), block ? block->maxPastCampaigns : 0}})
            .withErrorCode(LIST_ERROR_CODE));
}

void OrderHistoryModel::loadOrderHistoryDetails()
{
    const QString key = tracksOrders() ? QStringLiteral("ordNr") : QStringLiteral("ordId");
    m_heldForOutage.reset();
    call(GatewayCall(GET_ORDERS_HISTORY_DETAILS, AppConstants::GET_ORDER_DETAIL, LIST_ENVELOPE)
             .answeredAs(DETAIL_ANSWER)
             .asSignedIn()
             .keepingTokenInModel()
             .withFields({{key, m_selected.ordNr}})
             .withErrorCode(DETAIL_ERROR_CODE));
}

bool OrderHistoryModel::isList(const GatewayAnswer& answer) const
{
    return answer.call.action == GET_ORDERS_HISTORY_LIST;
}

void OrderHistoryModel::onAnswer(const GatewayAnswer& answer)
{
    readAnswer(answer);
}

// Refusals are read on as answers: a refused list without errors still replaces the list.
void OrderHistoryModel::onRefused(const GatewayAnswer& answer)
{
    readAnswer(answer);
}

void OrderHistoryModel::readAnswer(const GatewayAnswer& answer)
{
    const QString name = isList(answer) ? LIST_ENVELOPE : DETAIL_ANSWER;
    // The outage test reads the block first, so a fault alone cannot be read.
    if (!answer.body.value(name).isObject()) {
        reportParseFailure(QStringLiteral("onResult"),
                           QStringLiteral("The answer has no \"%1\"").arg(name),
                           QStringLiteral("0"));
        return;
    }
    if (awaitsOutageCheck(answer, answer.body.value(name).toObject()))
        return;
    if (isList(answer))
        readList(answer);
    else
        readDetail(answer);
}

bool OrderHistoryModel::awaitsOutageCheck(const GatewayAnswer& answer, const QJsonObject& block)
{
    const AppConfigVO* market = settings();
    if (!market || !refused(block) || !hasErrors(block))
        return false;
    const QString code = firstErrorCode(block);
    const QStringList codes =
        isList(answer)
            ? QStringList{QStringLiteral("510")}
            : QStringList{QStringLiteral("10102"), QStringLiteral("510"), QStringLiteral("512")};
    if (!codes.contains(code))
        return false;
    const QStringList marks =
        isList(answer)
            ? QStringList{QStringLiteral("A510")}
            : QStringList{QStringLiteral("A510"), QStringLiteral("A512"), QStringLiteral("A10102")};
    const bool marked = std::any_of(marks.cbegin(), marks.cend(), [market](const QString& mark) {
        return market->outageErrorCode.contains(mark);
    });
    if (!marked)
        return false;
    m_heldForOutage = answer;
    bus()->raise(OutageModelEvent::CHECK_OUTAGE,
                 QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject*>(this)}});
    return true;
}

void OrderHistoryModel::checkOutage()
{
    if (!m_heldForOutage)
        return;
    const GatewayAnswer held = *m_heldForOutage;
    m_heldForOutage.reset();
    try {
        isList(held) ? readList(held) : readDetail(held);
    } catch (const std::exception& error) {
        reportParseFailure(lastAction(), QString::fromUtf8(error.what()), QStringLiteral("0"));
    }
}

void OrderHistoryModel::reportFault(const GatewayAnswer& answer)
{
    bus()->dispatch(
        AppErrorEvent(AppErrorEvent::DATA_NOT_FOUND,
                      QVariantMap{{QStringLiteral("code"), answer.code},
                                  {QStringLiteral("message"),
                                   errorText(answer.code, answer.msg, REPRESENTATIVE)}}));
}

// The answer's token replaces the session's in memory; the stored user record stays.
void OrderHistoryModel::keepToken(const QJsonObject& block)
{
    const QString token = JsConv::toText(block.value(QStringLiteral("token")));
    if (m_appConfig && block.contains(QStringLiteral("token")) && !token.isEmpty())
        m_appConfig->userVO().token = token;
}

void OrderHistoryModel::readList(const GatewayAnswer& answer)
{
    setLastAction(LIST_STEP);
    if (answer.isFault) {
        reportFault(answer);
        return;
    }
    const QJsonObject block = answer.body.value(LIST_ENVELOPE).toObject();
    if (hasErrors(block)) {
        bus()->raise(OrderHistoryModelEvent::ORDER_HISTROY_NOT_FOUND);
        return;
    }
    m_list.emplace();
    keepToken(block);
    if (!block.contains(QStringLiteral("orderTrackingBean"))) {
        bus()->raise(OrderHistoryModelEvent::ORDER_HISTROY_NOT_FOUND);
        return;
    }
    const QJsonValue beans = block.value(QStringLiteral("orderTrackingBean"));
    if (!beans.isArray())
        throw std::runtime_error("orderTrackingBean is not a list");
    m_deadlineTexts.clear();
    for (const QJsonValue& bean : beans.toArray()) {
        if (!bean.isObject())
            throw std::runtime_error("An order of orderTrackingBean is not an object");
        m_list->append(ordersOf(bean.toObject()));
    }
    bus()->raise(OrderHistoryModelEvent::ORDER_HISTROY_LIST_LOADED);
    // The table holds the current list: nothing reads it back, so earlier loads would only grow it.
    if (m_localModel && !m_localModel->replaceAllItems(*m_list))
        bus()->raise(AppErrorEvent::SQL_DATA_SET_ERROR);
}

QList<OrderHistoryVO> OrderHistoryModel::ordersOf(const QJsonObject& bean) const
{
    if (!m_appConfig || m_appConfig->userVO().marketCode != US)
        return {orderOf(bean)};
    QList<OrderHistoryVO> orders;
    for (const QJsonValue& item : bean.value(QStringLiteral("doEntry")).toArray()) {
        const QJsonObject entry = item.toObject();
        OrderHistoryVO order;
        const QJsonArray status = entry.value(QStringLiteral("d3pfData")).toArray();
        const QJsonObject firstStatus =
            status.isEmpty() ? QJsonObject() : status.first().toObject();
        if (firstStatus.contains(QStringLiteral("d3pfSCode")))
            order.shpngStusCdTxt = JsConv::toText(firstStatus.value(QStringLiteral("d3pfSCode")));
        if (entry.contains(QStringLiteral("dOrderNumber")))
            order.ordNr = JsConv::toText(entry.value(QStringLiteral("dOrderNumber")));
        if (entry.contains(QStringLiteral("dOrderCamp")))
            order.ordCmpgnNr = numberOf(entry.value(QStringLiteral("dOrderCamp")));
        if (entry.contains(QStringLiteral("dOrderYear")))
            order.ordCmpgnYr = numberOf(entry.value(QStringLiteral("dOrderYear")));
        if (entry.contains(QStringLiteral("dOrderDates"))) {
            order.ordMgmtIpDt = JsConv::toText(entry.value(QStringLiteral("dOrderDates")));
            order.ordStusDt = order.ordMgmtIpDt;
        }
        if (entry.contains(QStringLiteral("dOrderAmtActual")))
            order.ordValue = Money::fromJson(entry.value(QStringLiteral("dOrderAmtActual")));
        orders.append(order);
    }
    return orders;
}

OrderHistoryVO OrderHistoryModel::orderOf(const QJsonObject& bean) const
{
    OrderHistoryVO order = Records::fromJson<OrderHistoryVO>(bean);
    // Members of the record's other names are not the answer's to set.
    order.id = 0;
    order.ordTypeLabel = QString();
    order.ordNr = QString();
    if (bean.contains(QStringLiteral("ordNr"))) {
        const QString source =
            tracksOrders() ? QStringLiteral("ordTrkgNr") : QStringLiteral("ordNr");
        if (bean.contains(source))
            order.ordNr = JsConv::toText(bean.value(source));
    }
    if (!bean.contains(QStringLiteral("ordValue")))
        order.ordValue = Money::fromNumber(-1);
    order.onlnOrdSbmsnDt =
        bean.contains(QStringLiteral("ordTyp")) ? deadlineOf(order) : QStringLiteral("");
    return order;
}

// The submission deadline of the order's campaign for its order type (or "REG" where closed
// orders are edited as regular ones), as an ISO date-time text in local time. The order's type,
// campaign and year are the answer's, read by the record's typing rule; the numbers are
// compared first, as they rule out most entries at once.
QString OrderHistoryModel::deadlineOf(const OrderHistoryVO& order) const
{
    const AppConfigVO* market = settings();
    if (!market)
        return QStringLiteral("");
    const FullRepOrderingVO* block = ordering();
    const QString& type = block && block->editClosedOrders != 0 ? REG : order.ordTyp;
    const QList<OrderTypeVO>& entries = market->orderTypeList;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const OrderTypeVO& entry = entries.at(i);
        if (entry.cmpgnNr != order.ordCmpgnNr || entry.cmpgnYrNr != order.ordCmpgnYr ||
            entry.ordTyp != type)
            continue;
        auto made = m_deadlineTexts.constFind(i);
        if (made == m_deadlineTexts.constEnd())
            made = m_deadlineTexts.insert(
                i, entry.onlnOrdSbmsnDt.isValid()
                       ? entry.onlnOrdSbmsnDt.toLocalTime().toString(Qt::ISODate)
                       : QStringLiteral(""));
        return *made;
    }
    return QStringLiteral("");
}

void OrderHistoryModel::readDetail(const GatewayAnswer& answer)
{
    setLastAction(DETAIL_STEP);
    if (answer.isFault) {
        reportFault(answer);
        return;
    }
    const QJsonObject block = answer.body.value(DETAIL_ANSWER).toObject();
    if (hasErrors(block)) {
        reportDataNotFound(answer);
        return;
    }
    keepToken(block);
    const QJsonArray entries = block.value(QStringLiteral("orderTrackingDetailList")).toArray();
    m_detail = OrderHistoryDetailVO();
    if (entries.isEmpty() || !entries.first().isObject())
        throw std::runtime_error("orderTrackingDetailList holds no order");
    fillDetail(block, entries.first().toObject());
    bus()->raise(OrderHistoryModelEvent::ORDER_HISTROY_DETAILS_LOADED);
    if (!m_detail.custProdDetl.isEmpty() && m_localModel && !m_localModel->saveItem(m_detail))
        bus()->raise(AppErrorEvent::SQL_DATA_SET_ERROR);
}

void OrderHistoryModel::fillDetail(const QJsonObject& block, const QJsonObject& entry)
{
    const QJsonArray errors = entry.value(QStringLiteral("errors")).toArray();
    const QJsonObject firstError = errors.isEmpty() ? QJsonObject() : errors.first().toObject();
    if (JsConv::toText(firstError.value(QStringLiteral("errCd"))) == QLatin1String("000137")) {
        m_detail.isReturnError = true;
        m_detail.returnErrorMsg =
            errorText(QStringLiteral("000137"),
                      JsConv::toText(firstError.value(QStringLiteral("errMsg"))), REPRESENTATIVE);
    }
    const auto has = [&entry](const char* member) { return entry.contains(QLatin1String(member)); };
    const auto text = [&entry](const char* member) {
        return JsConv::toText(entry.value(QLatin1String(member)));
    };
    const auto date = [&entry](const char* member) {
        return Utils::convertISODateStringToDate(
            JsConv::toText(entry.value(QLatin1String(member))));
    };
    if (has("cmpgnNr"))
        m_detail.cmpgnNr = numberOf(entry.value(QStringLiteral("cmpgnNr")));
    if (has("dateRecieved"))
        m_detail.dateRecieved = date("dateRecieved");
    if (has("ordNr"))
        m_detail.ordNr =
            tracksOrders() ? (has("ordTrkgNr") ? text("ordTrkgNr") : QString()) : text("ordNr");
    if (has("ordTrkgNr"))
        m_detail.ordTrkgNr = text("ordTrkgNr");
    if (has("ordTyp")) {
        m_detail.ordTyp = text("ordTyp");
        m_detail.ordTypLbl = m_detail.ordTyp;
    }
    if (has("ordAmount"))
        m_detail.ordAmount = Money::fromJson(entry.value(QStringLiteral("ordAmount")));
    if (has("ordDate"))
        m_detail.ordDate = date("ordDate");
    if (has("ordPlacementChnl"))
        m_detail.ordPlacementChnl = text("ordPlacementChnl");
    if (has("ordStus"))
        m_detail.ordStus = text("ordStus");
    if (has("dlvryFromDt"))
        m_detail.dlvryFromDt = date("dlvryFromDt");
    if (has("wrhsLastColctnDt"))
        m_detail.wrhsLastColctnDt = date("wrhsLastColctnDt");
    if (has("opengHrsTxt"))
        m_detail.opengHrsTxt = text("opengHrsTxt");
    if (block.contains(QStringLiteral("estPricingAvlbl")))
        m_detail.estPricingAvlbl = JsConv::toFlag(block.value(QStringLiteral("estPricingAvlbl")));
    if (block.contains(QStringLiteral("discntAmnt")))
        m_detail.discntAmnt = Money::fromJson(block.value(QStringLiteral("discntAmnt")));
    if (has("invcLnk"))
        m_detail.invcLnk = text("invcLnk");
    if (entry.value(QStringLiteral("delivAddr")).isObject())
        m_detail.addressStr = addressText(entry.value(QStringLiteral("delivAddr")).toObject());
    fillLines(entry);
}

// One line per member: first those the market orders, each once, then the rest. A null member
// writes nothing, an empty one an empty line.
QString OrderHistoryModel::addressText(QJsonObject address) const
{
    QString text;
    const auto write = [&text](const QJsonValue& value) {
        if (!value.isNull())
            text += JsConv::toText(value) + QLatin1Char('\n');
    };
    for (const QString& member : addressOrder()) {
        if (!address.contains(member))
            continue;
        write(address.take(member));
    }
    for (auto it = address.constBegin(); it != address.constEnd(); ++it)
        write(it.value());
    return text;
}

// The market's field list is sorted as a copy: the settings keep their own order.
QStringList OrderHistoryModel::addressOrder() const
{
    const FullRepOrderingVO* block = ordering();
    if (block && block->enableViewSortPUPAddr == 1)
        return PUP_ADDRESS_ORDER;
    const AppConfigVO* market = settings();
    if (!market || market->dlvryAddressFieldList.isEmpty())
        return DEFAULT_ADDRESS_ORDER;
    QVariantList fields = market->dlvryAddressFieldList;
    std::stable_sort(fields.begin(), fields.end(), [](const QVariant& a, const QVariant& b) {
        return sequenceOf(a) < sequenceOf(b);
    });
    QStringList order;
    for (const QVariant& field : std::as_const(fields)) {
        const QString member = addressMembers().value(field.toMap().value("name").toString());
        if (!member.isEmpty())
            order.append(member);
    }
    return order;
}

void OrderHistoryModel::fillLines(const QJsonObject& entry)
{
    m_totalUnits = 0;
    QSet<QString> lineNumbers;
    for (const QJsonValue& group : entry.value(QStringLiteral("custProdDetl")).toArray()) {
        for (const QJsonValue& value : group.toObject().value(QStringLiteral("items")).toArray()) {
            const QJsonObject item = value.toObject();
            m_detail.custProdDetl.append(lineOf(item));
            if (item.contains(QStringLiteral("qty")))
                m_totalUnits += numberOf(item.value(QStringLiteral("qty")));
            if (item.contains(QStringLiteral("lineNr")))
                lineNumbers.insert(JsConv::toText(item.value(QStringLiteral("lineNr"))));
        }
        m_detail.totalProducts = int(lineNumbers.size());
    }
}

OrderHistoryProductItemVO OrderHistoryModel::lineOf(const QJsonObject& item) const
{
    OrderHistoryProductItemVO line =
        Records::fromJson<OrderHistoryProductItemVO>(only(item, LINE_MEMBERS));
    if (item.contains(QStringLiteral("avlbltyCd")))
        line.avlbltyCd =
            m_appConfig
                ? m_appConfig->getPAICode(JsConv::toText(item.value(QStringLiteral("avlbltyCd"))))
                : JsConv::toText(item.value(QStringLiteral("avlbltyCd")));
    return line;
}

void OrderHistoryModel::resetModel()
{
    m_lastUpdated = {};
    m_heldForOutage.reset();
    if (m_localModel) {
        m_localModel->deleteAllItems<OrderHistoryVO>();
        m_localModel->deleteAllItems<OrderHistoryDetailVO>();
        m_localModel->deleteAllItems<OrderHistoryProductItemVO>();
    }
    m_list.reset();
}
