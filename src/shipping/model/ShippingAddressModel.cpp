/*
 * Loads, edits, sends and stores the delivery data of the selected pending order, and searches its
 * pick-up points. Each request method builds a field map and passes it through callFor under its
 * own action; onAnswer uses that action to pick the reader, which updates the members and raises
 * an event or reports a failure. m_shipAddr is the shared record: load answers and restores fill
 * it, the edit methods change it, and saveData writes it to local storage. A chosen address waits
 * in m_updatedShippingAddr until the gateway accepts it, and a refused update may be held back for
 * an outage check.
 */
#include "ShippingAddressModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/AppConfigVO.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/records/JsConv.h"
#include "core/records/RecordRegistry.h"
#include "core/records/Records.h"
#include "core/utils/Utils.h"
#include "launch/events/OutageModelEvent.h"
#include "order/model/model/IPendingOrderMergeState.h"
#include "order/model/model/ISelectedOrderShipping.h"
#include "profile/model/IRepProfileModel.h"
#include "shipping/model/vo/BeautyCenterAddressVO.h"
#include "shipping/model/vo/PupVO.h"

#include <QHash>

#include <cmath>
#include <stdexcept>

namespace {
// Market codes that inMarket compares with the session's; each one switches a special case in a
// request or a parser.
const QString US = QStringLiteral("US");
const QString PL = QStringLiteral("PL");
const QString RO = QStringLiteral("RO");
const QString ES = QStringLiteral("ES");
const QString LEVEL_1_2 = QStringLiteral("loadlevel_1_2");
// Names the parsing step both in the reports of unreadable delivery data and in the error event of
// a refused update.
const QString PARSE_DATA = QStringLiteral("parseData");
// The function name of every unreadable pick-up answer, and the group answer's last action.
const QString PARSE_PUP = QStringLiteral("parsePupAddressData");
// The last action while a points answer is read.
const QString PARSE_PUP_POINTS = QStringLiteral("parsePupAddressDataLevel3");
const QString PARSE_SHIPPING_DETAILS = QStringLiteral("parseShippingDetailsData");
const QString ON_RESULT = QStringLiteral("onResult");
// The number of a reading failure that has none of its own.
const QString NO_ERROR_NUMBER = QStringLiteral("0");
// The tag of a pick-up call the form asked for.
constexpr quint64 FOR_FORM = 1;
// Outage codes of an update refusal, and the settings' codes that switch the check on.
const QStringList OUTAGE_ANSWER_CODES{QStringLiteral("100"), QStringLiteral("510")};
// awaitsOutageCheck reads these by place, at 0 and 1, so the list has to keep both entries.
const QStringList OUTAGE_SETTING_CODES{QStringLiteral("A100"), QStringLiteral("A510")};

// A part of an answer that cannot be read; reported by the step that reads it.
struct Unreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An absent key reaches JsConv::toText as an undefined value, so parsers that want to keep a
// field's default test contains first.
QString textOf(const QJsonObject& object, const QString& key)
{
    return JsConv::toText(object.value(key));
}

// An absent key fails like a wrong type, since an undefined value is no array; callers with an
// optional list therefore test contains first. The exception must stay inside the try of
// readShippingData, which is the one place that catches it.
QJsonArray arrayOf(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isArray())
        throw Unreadable(QStringLiteral("\"%1\" is not a list").arg(key).toStdString());
    return value.toArray();
}

// A position value, a text or a number; absent counts as 0.
double coordinate(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return 0;
    if (value.typeId() == QMetaType::QString)
        return JsConv::toNumber(value.toString());
    bool ok = false;
    const double number = value.toDouble(&ok);
    // A value that cannot be converted becomes not-a-number instead of 0, so it stays distinct
    // from an absent one.
    return ok ? number : qQNaN();
}

// Not-a-number compares false, so an address without an id is treated like one whose id is 0.
bool isAboveZero(double number)
{
    return number > 0;
}

// Wraps each record in a QVariant, the form in which the list fields of ShippingAddressVO hold
// their elements.
template <class T>
QVariantList asVariants(const QList<T>& records)
{
    QVariantList list;
    list.reserve(records.size());
    for (const T& record : records)
        list.append(QVariant::fromValue(record));
    return list;
}
} // namespace

void ShippingAddressModel::wire(Context& context)
{
    // The pointers fetched below are tested for null wherever they are used; code added later has
    // to keep that up.
    GatewayModel::wire(context);
    setReportsMessageAndCode(true);
    m_config = context.get<AppConfigModel>();
    m_codes = context.get<CodeLookupConfigModel>();
    m_language = context.get<LanguageModel>();
    m_local = context.get<LocalDataModel>();
    m_profile = context.get<IRepProfileModel>();
    m_orders = context.get<IPendingOrderMergeState>();
    m_orderShipping = context.get<ISelectedOrderShipping>();
    RecordRegistry::add<ShippingAddressVO>();
    RecordRegistry::add<DeliveryAddressVO>();
    RecordRegistry::add<PickupAddressVO>();
    RecordRegistry::add<BeautyCenterAddressVO>();
    RecordRegistry::add<PupVO>();
}

const ShippingAddressVO* ShippingAddressModel::shipAddrVO() const
{
    // Points into the model's own storage. A later answer rewrites the record behind the pointer
    // and resetModel ends it, so a caller should fetch it anew rather than keep it.
    return m_shipAddr ? &*m_shipAddr : nullptr;
}

const ShippingDetailsVO* ShippingAddressModel::shipDetlVO() const
{
    return m_shipDetl ? &*m_shipDetl : nullptr;
}

QVariantList ShippingAddressModel::pupAddrArray() const
{
    // The groups are held as the plain lists and maps of the JSON answer, so they need no
    // conversion, unlike the records behind pupAddrList.
    return m_shipAddr ? m_shipAddr->pupAddrArray : QVariantList();
}

QVariantList ShippingAddressModel::pupAddrList() const
{
    return m_shipAddr ? Records::toPlain(m_shipAddr->pupAddrList).toList() : QVariantList();
}

// ---- Requests ------------------------------------------------------------------------------

GatewayCall ShippingAddressModel::callFor(const QString& action, const QString& serviceId,
                                          const QString& envelopeName,
                                          const QVariantMap& fields) const
{
    // The name of the answer's root object for each action. An action missing here would be sent
    // with an empty answer name, so a new request needs its entry in this table as well as its
    // branch in onAnswer.
    static const QHash<QString, QString> roots{
        {LOAD_SHIPPING_DATA, QStringLiteral("dlvryAddrResp")},
        {UPDATE_SHIPPING_DATA, QStringLiteral("updateDeliveryInfoResp")},
        {UPDATE_TIME_SLOT, QStringLiteral("updateDeliveryInfoResp")},
        {LOAD_PUP_ADDRESS, QStringLiteral("pupAddrResp")},
        {LOAD_PUP_ADDRESS_LEVEL1_2, QStringLiteral("pupAddrResp")},
        {GET_SHIPPING_DETAILS_DATA, QStringLiteral("shippingDetailsResp")},
        {GET_MERGEREP_PYMT_DATA, QStringLiteral("order")}};
    return GatewayCall(action, serviceId, envelopeName)
        .answeredAs(roots.value(action))
        .asSignedIn()
        .readingEveryAnswer()
        .withFields(fields);
}

// False without a session, so none of the market cases applies then; addressFields, for one,
// leaves dlvryId out.
bool ShippingAddressModel::inMarket(const QString& market) const
{
    return session() && session()->marketCode() == market;
}

std::optional<RepPendingOrderVO> ShippingAddressModel::selectedOrder() const
{
    // Asked anew each time and returned by value: changing the result does not change the order,
    // which is why readUpdate hands its edit back through m_orderShipping.
    return m_orders ? m_orders->selectedRepPendingOrderVO() : std::nullopt;
}

// Null when there is no selected order or it has no id.
QVariant ShippingAddressModel::selectedOrderId() const
{
    const std::optional<RepPendingOrderVO> order = selectedOrder();
    // The null is sent as a value of its own. loadShippingData works differently and leaves the id
    // out altogether when there is none.
    if (!order || std::isnan(order->ordId))
        return QVariant::fromValue(nullptr);
    return order->ordId;
}

QVariantMap ShippingAddressModel::geoLocation(const QVariantMap& position) const
{
    QVariantMap source = position;
    // The profile replaces the position only as a whole: a map holding just a latitude is not
    // completed from it, and its longitude then counts as 0.
    if (source.isEmpty() && m_profile) {
        const RepProfileVO& profile = m_profile->repProfile();
        source = {{QStringLiteral("latitude"), profile.latitude},
                  {QStringLiteral("longitude"), profile.longitude},
                  {QStringLiteral("distance"), profile.distance}};
    }
    // Texts and numbers are brought to numbers before the test. The texts "52.1" and "21.0" give a
    // position, and without a distance that member is 0; if either coordinate is 0 or missing, the
    // result is empty and the request carries no geoLoc.
    const double latitude = coordinate(source.value(QStringLiteral("latitude")));
    const double longitude = coordinate(source.value(QStringLiteral("longitude")));
    // A position that is no number is not sent either.
    if (latitude == 0 || longitude == 0 || !std::isfinite(latitude) || !std::isfinite(longitude))
        return {};
    return {{QStringLiteral("latitude"), latitude},
            {QStringLiteral("longitude"), longitude},
            {QStringLiteral("distance"), coordinate(source.value(QStringLiteral("distance")))}};
}

void ShippingAddressModel::loadShippingData(const QStringList& orderTypes,
                                            const QVariantMap& position)
{
    Q_UNUSED(orderTypes);
    // Market US sends no request. An empty record and the arrival event take the place of an
    // answer, and this path does not save the record.
    if (inMarket(US)) {
        m_shipAddr = ShippingAddressVO();
        raise(ShippingAddressEvent::SHIPPING_DATA_ARRIVED);
        return;
    }
    QVariantMap fields;
    const QVariantMap geoLoc = geoLocation(position);
    if (!geoLoc.isEmpty())
        fields.insert(QStringLiteral("geoLoc"), geoLoc);
    const std::optional<RepPendingOrderVO> order = selectedOrder();
    // Besides a missing id, 0 also counts as no order here, so the request then goes out without
    // ordId.
    if (order && !std::isnan(order->ordId) && order->ordId != 0)
        fields.insert(QStringLiteral("ordId"), order->ordId);
    call(callFor(LOAD_SHIPPING_DATA, AppConstants::GET_DLVRY_ADDR, QStringLiteral("getDlvryAddr"),
                 fields)
             .withErrorCode(QStringLiteral("052")));
}

void ShippingAddressModel::addMarketOrderType(QVariantMap* fields) const
{
    // Only market PL gets these two values. Inserting into a QVariantMap replaces an existing key,
    // so the ordTyp set by the caller gives way to the configured one; the call therefore has to
    // come after the map is built.
    if (!inMarket(PL) || !m_config)
        return;
    fields->insert(QStringLiteral("ordTyp"), m_config->spainOrderTyp);
    fields->insert(QStringLiteral("pymntMthd"), m_config->paymentType);
}

// Every value the address holds: empty texts, null and not-a-number are left out, 0 and false
// are values; the gateway's markers and the keys are never sent, the id only in market RO.
QVariantMap ShippingAddressModel::addressFields(const DeliveryAddressVO& address) const
{
    QVariantMap fields;
    const QVariantMap all = Records::toMap(address);
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        const QVariant& value = it.value();
        // Only a double can be not-a-number, so the type is tested before the value is read as
        // one. An id of 0 passes this test, an unset one that is not-a-number does not.
        const bool number = value.typeId() == QMetaType::Double;
        if (!value.isValid() || value.isNull() || (number && std::isnan(value.toDouble())))
            continue;
        if (value.typeId() == QMetaType::QString && value.toString().isEmpty())
            continue;
        fields.insert(it.key(), value);
    }
    for (const char* name : {"stdDelivAddrSelectionInd", "tempDelivAddrLinkAvailable", "id", "uid"})
        fields.remove(QLatin1String(name));
    // Removed from the nested address only; selectShippingAddress reads the id from the record
    // itself and sends it as deliveryId where the address kind calls for it.
    if (!inMarket(RO))
        fields.remove(QStringLiteral("dlvryId"));
    return fields;
}

void ShippingAddressModel::selectShippingAddress(const DeliveryAddressVO& address,
                                                 const QString& orderTyp, int kind)
{
    // Kept until the answer: readUpdate copies it into the record and the order on success. Until
    // then shipAddrVO still shows the earlier selection.
    m_updatedShippingAddr = address;
    QVariantMap fields{{QStringLiteral("ordId"), selectedOrderId()},
                       {QStringLiteral("ordTyp"), orderTyp}};
    addMarketOrderType(&fields);
    const QString deliveryId = QStringLiteral("deliveryId");
    QVariantMap addr = addressFields(address);
    // The address kind decides two things: whether the address travels in full, and whether its
    // time slot and address type move up beside it. A kind without a case keeps both defaults and
    // sends neither addrLocType nor deliveryId.
    bool sendsAddr = true;
    bool liftsSlot = true;
    switch (kind) {
    case AppConstants::SHIPPING_ADDR:
        // A delivery address is sent in full even when it has an id: with id 12 the request holds
        // both deliveryId 12 and addr.
        fields.insert(QStringLiteral("addrLocType"), address.addrLocTyp);
        if (isAboveZero(address.dlvryId))
            fields.insert(deliveryId, address.dlvryId);
        break;
    case AppConstants::PICKUP_ADDR:
        liftsSlot = false;
        // A pick-up point goes by id or by content, not both. Id 12 sends deliveryId 12 alone; id
        // 0 or no id sends the full address instead, with its time slot and address type left
        // inside.
        sendsAddr = !isAboveZero(address.dlvryId);
        if (!sendsAddr)
            fields.insert(deliveryId, address.dlvryId);
        break;
    case AppConstants::BEAUTY_CENTER_ADDR:
        sendsAddr = false;
        liftsSlot = false;
        // A beauty centre is named by its id alone, and deliveryId is present even without one,
        // then as null.
        fields.insert(deliveryId, std::isnan(address.dlvryId) ? QVariant::fromValue(nullptr)
                                                              : QVariant(address.dlvryId));
        // The representative's instruction would otherwise never reach the gateway.
        if (!address.ordCmntTxt.isEmpty())
            fields.insert(QStringLiteral("addr"),
                          QVariantMap{{QStringLiteral("ordCmntTxt"), address.ordCmntTxt}});
        break;
    default:
        break;
    }
    if (liftsSlot) {
        // The two values are taken out of addr and placed at the top level, so they are not sent
        // twice. This has to happen before addr is inserted below, because the insert copies the
        // map.
        for (const QString& name : {QStringLiteral("timeSlotCd"), QStringLiteral("dlvryAddrTyp")})
            if (addr.contains(name))
                fields.insert(name, addr.take(name));
    }
    if (sendsAddr)
        fields.insert(QStringLiteral("addr"), addr);
    call(callFor(UPDATE_SHIPPING_DATA, AppConstants::UPDATE_DELIVERY_INFO,
                 QStringLiteral("updatedeliveryInfo"), fields)
             .withErrorCode(QStringLiteral("045")));
}

void ShippingAddressModel::setSelectedAddr(const DeliveryAddressVO& address)
{
    // Changes the record in memory only; storage follows with the next saveData.
    if (m_shipAddr)
        m_shipAddr->selectedAddr = address;
}

void ShippingAddressModel::clearPupAddrArray()
{
    if (m_shipAddr)
        m_shipAddr->pupAddrArray.clear();
}

void ShippingAddressModel::setDeliveryAddressType(int index, const QString& type)
{
    if (!m_shipAddr)
        return;
    // The list lives inside a QVariant, so toList gives a copy. The edited element has to go back
    // into the list and the list back into the record, or the change would be lost.
    QVariantList addresses = m_shipAddr->delivAddr.toList();
    // The index comes from the caller: with two addresses, 0 and 1 are accepted, while -1 and 2
    // change nothing.
    if (index < 0 || index >= addresses.size())
        return;
    DeliveryAddressVO address = addresses.at(index).value<DeliveryAddressVO>();
    address.dlvryAddrTyp = type;
    addresses[index] = QVariant::fromValue(address);
    m_shipAddr->delivAddr = addresses;
}

void ShippingAddressModel::updateTimeSlot(const QString& timeSlotCd)
{
    const std::optional<RepPendingOrderVO> order = selectedOrder();
    // Uses the same service as selectShippingAddress but a different action, which leads the
    // answer to readTimeSlot. Without a selected order the id is null and the order type empty,
    // unless addMarketOrderType then sets it.
    QVariantMap fields{{QStringLiteral("ordId"), selectedOrderId()},
                       {QStringLiteral("ordTyp"), order ? order->orderTyp : QString()},
                       {QStringLiteral("timeSlotCd"), timeSlotCd},
                       {QStringLiteral("timeSlotUpdtInd"), true}};
    addMarketOrderType(&fields);
    call(callFor(UPDATE_TIME_SLOT, AppConstants::UPDATE_DELIVERY_INFO,
                 QStringLiteral("updatedeliveryInfo"), fields));
}

void ShippingAddressModel::getPUPAddr(const QVariantMap& values)
{
    // Works on a copy, so the caller's map keeps its "loadlevel_1_2" entry.
    QVariantMap fields = values;
    // Its presence asks for the groups, whatever its value; it is never sent.
    const bool groups = fields.remove(LEVEL_1_2) > 0;
    // Replaces an orderId the caller may have put among the search values, so the search concerns
    // the selected order.
    fields.insert(QStringLiteral("orderId"), selectedOrderId());
    // The form's mode travels with its call, so a re-sent call keeps it.
    call(callFor(groups ? LOAD_PUP_ADDRESS_LEVEL1_2 : LOAD_PUP_ADDRESS, AppConstants::GET_PUP_ADDR,
                 QStringLiteral("pupAddrReq"), fields)
             .taggedAs(m_isMobileForm ? FOR_FORM : 0));
}

void ShippingAddressModel::loadShippingDetailsData()
{
    QVariantMap fields{{QStringLiteral("ordId"), selectedOrderId()},
                       {QStringLiteral("ordTyp"), m_config ? m_config->spainOrderTyp : QString()}};
    // In this mode the request also names the chosen address. Its id comes from the selected
    // order's own shipping record and not from m_shipAddr; without an order or an id the member is
    // sent as null.
    if (m_config && m_config->isSpainwithNoAddress) {
        const std::optional<RepPendingOrderVO> order = selectedOrder();
        const ShippingAddressVO shipping =
            order ? order->shippingAddressVO.value<ShippingAddressVO>() : ShippingAddressVO();
        const double id = shipping.selectedAddr.dlvryId;
        fields.insert(QStringLiteral("dlvryAddrld"),
                      std::isnan(id) ? QVariant::fromValue(nullptr) : QVariant(id));
    }
    call(callFor(GET_SHIPPING_DETAILS_DATA, AppConstants::GET_SHIPPING_DET,
                 QStringLiteral("shippingDetails"), fields)
             .leavingOut({QStringLiteral("acctNr")}));
}

void ShippingAddressModel::mergeRepForPayment()
{
    // The configured order type and payment method go out whatever the market, unlike in
    // addMarketOrderType, which limits them to PL.
    const QVariantMap fields{
        {QStringLiteral("orderId"), selectedOrderId()},
        {QStringLiteral("ordTyp"), m_config ? m_config->spainOrderTyp : QString()},
        {QStringLiteral("pymntMthd"), m_config ? m_config->paymentType : QString()}};
    call(callFor(GET_MERGEREP_PYMT_DATA, AppConstants::MERGE_REP_ORDER_PYMT_OPTN,
                 QStringLiteral("order"), fields));
}

// ---- Storage -------------------------------------------------------------------------------

// One row: a new record takes the stored row's key, so a restart restores the latest data.
void ShippingAddressModel::saveData()
{
    // Without a record nothing is written, so a row stored earlier stays as it is.
    if (m_shipAddr && m_local)
        m_local->saveSingleRow(*m_shipAddr);
}

void ShippingAddressModel::updateAddress(const DeliveryAddressVO& address)
{
    if (!m_shipAddr)
        return;
    // As in setDeliveryAddressType, the list is copied out of its QVariant, changed and put back.
    // The address goes to the end, so the places of the earlier ones stay valid.
    QVariantList list = m_shipAddr->delivAddr.toList();
    list.append(QVariant::fromValue(address));
    m_shipAddr->delivAddr = list;
    saveData();
}

void ShippingAddressModel::getData()
{
    if (!m_local)
        return;
    const QList<ShippingAddressVO> rows = m_local->getAllItems<ShippingAddressVO>();
    // Without a stored row the record in memory is left alone instead of being emptied.
    if (!rows.isEmpty())
        m_shipAddr = rows.first();
}

void ShippingAddressModel::resetModel()
{
    // The stored rows go together with the record in memory; otherwise the next getData would
    // bring the old delivery data back.
    if (m_local)
        m_local->deleteAllItems<ShippingAddressVO>();
    m_shipAddr.reset();
}

// ---- Answers -------------------------------------------------------------------------------

void ShippingAddressModel::onAnswer(const GatewayAnswer& answer)
{
    // An update answer that awaitsOutageCheck holds back matches none of the later branches, so
    // nothing is raised for it until checkOutage is called. The action test stands before that
    // call, so only update answers can be held.
    const QString& action = answer.call.action;
    if (action == LOAD_SHIPPING_DATA)
        readShippingData(answer);
    else if (action == UPDATE_SHIPPING_DATA && !awaitsOutageCheck(answer))
        readUpdate(answer);
    else if (action == UPDATE_TIME_SLOT)
        readTimeSlot(answer);
    else if (action == LOAD_PUP_ADDRESS_LEVEL1_2)
        readPickUpGroups(answer);
    else if (action == LOAD_PUP_ADDRESS)
        readPickUpPoints(answer);
    else if (action == GET_SHIPPING_DETAILS_DATA)
        readShippingDetails(answer);
    else if (action == GET_MERGEREP_PYMT_DATA)
        readPaymentOption(answer);
}

// The form's mode ends with every pick-up answer, unreadable ones included, so a later search
// of the edit pop-over is announced as its own.
void ShippingAddressModel::beforeAnswer(const GatewayCall& call)
{
    if (call.action == LOAD_PUP_ADDRESS || call.action == LOAD_PUP_ADDRESS_LEVEL1_2)
        m_isMobileForm = false;
}

void ShippingAddressModel::onCallFailed(const GatewayCall& call, const ServiceFailure& failure)
{
    // A failed pick-up call ends the form's mode too; otherwise the next search of the pop-over
    // would be tagged as the form's. The failure itself is left to the base class.
    if (call.action == LOAD_PUP_ADDRESS || call.action == LOAD_PUP_ADDRESS_LEVEL1_2)
        m_isMobileForm = false;
    GatewayModel::onCallFailed(call, failure);
}

// The record is saved whatever the parse gave, a refusal and an unreadable entry included.
void ShippingAddressModel::readShippingData(const GatewayAnswer& answer)
{
    if (answer.success) {
        // A list of the wrong type deep inside an entry ends the whole reading by exception. What
        // was stored in the record before that point stays and is saved below.
        try {
            parseShippingData(answer.envelope);
        } catch (const Unreadable& error) {
            setLastAction(PARSE_DATA);
            reportParseFailure(PARSE_DATA, QString::fromUtf8(error.what()), NO_ERROR_NUMBER);
        }
    } else {
        // A refusal does not touch the record, so the save below writes the one from before.
        refuseShippingData(answer);
    }
    saveData();
}

void ShippingAddressModel::parseShippingData(const QJsonObject& root)
{
    // Starts from an empty record, so nothing of an earlier answer survives in it; members the
    // answer leaves out keep the defaults of ShippingAddressVO.
    ShippingAddressVO record;
    if (root.contains(u"selectedOrdTyp"))
        record.selectedOrdTyp = textOf(root, QStringLiteral("selectedOrdTyp"));
    if (root.contains(u"isOrdTypSelected"))
        record.isOrdTypSelected = textOf(root, QStringLiteral("isOrdTypSelected"));
    if (root.contains(u"selectedPymtMthdCd"))
        record.selectedPymtMthdCd = textOf(root, QStringLiteral("selectedPymtMthdCd"));
    // Has to be in place before the entries are read, because parseEntry, deliveryAddress and
    // pickUpPoint write straight into *m_shipAddr.
    m_shipAddr = record;
    if (root.contains(u"restrictedOrdTyp")) {
        for (const QJsonValue& code : arrayOf(root, QStringLiteral("restrictedOrdTyp")))
            m_shipAddr->restrictedOrdTyp.append(JsConv::toText(code));
    }
    if (!root.contains(u"addrDetl"))
        throw Unreadable("The answer has no \"addrDetl\"");
    // Both lists gather across the entries. If the first entry brings two delivery addresses and
    // the second brings one, delivAddr holds two after the first and three after the second.
    QVariantList delivery;
    QVariantList pickUps;
    for (const QJsonValue& entry : arrayOf(root, QStringLiteral("addrDetl"))) {
        if (!parseEntry(entry.toObject(), &delivery, &pickUps))
            return;
    }
}

// False when the entry carries errors: they are raised and the answer is read no further.
bool ShippingAddressModel::parseEntry(const QJsonObject& entry, QVariantList* delivery,
                                      QVariantList* pickUps)
{
    ShippingAddressVO& record = *m_shipAddr;
    if (entry.contains(u"dfltAddrLocTyp"))
        record.dfltAddrLocTyp = textOf(entry, QStringLiteral("dfltAddrLocTyp"));
    // Read before the entry's addresses, because deliveryAddress can only raise this flag: read
    // afterwards, a false from the entry would wipe out what an address had set.
    if (entry.contains(u"tempAddrAvailable"))
        record.tempAddrAvailable = JsConv::toFlag(entry.value(u"tempAddrAvailable"));
    // The order type stands once per entry and is handed down to each of its delivery addresses;
    // without one they get an empty text.
    const QString ordTyp =
        entry.contains(u"ordTyp") ? textOf(entry, QStringLiteral("ordTyp")) : QStringLiteral("");
    if (entry.contains(u"delivAddr")) {
        for (const QJsonValue& element : arrayOf(entry, QStringLiteral("delivAddr")))
            delivery->append(QVariant::fromValue(deliveryAddress(element.toObject(), ordTyp)));
        // Assigns the list gathered so far, not just this entry's part. An entry without delivAddr
        // leaves the list as it was.
        record.delivAddr = *delivery;
    }
    if (entry.contains(u"pickUpAddr")) {
        for (const QJsonValue& element : arrayOf(entry, QStringLiteral("pickUpAddr")))
            pickUps->append(QVariant::fromValue(pickUpPoint(element.toObject())));
        record.pickUpAddr = *pickUps;
    } else {
        // An entry without pick-up addresses switches this flag on by itself; with them,
        // pickUpPoint decides for each point.
        record.tempPUPAvailable = true;
    }
    // Starts empty for each entry, so the last entry read decides the types: if it has no
    // pupTypeList, the list of an earlier entry is emptied.
    QList<PupVO> types;
    if (entry.contains(u"pupTypeList")) {
        // Puts an "all" choice before the gateway's types, with its label from the language texts.
        // It is added even when the gateway's list is empty.
        PupVO all;
        all.pupCode = QStringLiteral("all");
        all.pupName =
            m_language ? m_language->languageResourceVO().text(QStringLiteral("chk_pup_filter_all"))
                       : QString();
        types.append(all);
        for (const QJsonValue& element : arrayOf(entry, QStringLiteral("pupTypeList")))
            types.append(Records::fromJson<PupVO>(element.toObject()));
    }
    record.pupTypeList = asVariants(types);
    if (entry.contains(u"beautyCenterCityNm")) {
        const QJsonArray cities = arrayOf(entry, QStringLiteral("beautyCenterCityNm"));
        // An empty city list counts as unreadable and ends the answer here, whereas a first city
        // without a dataList simply yields no centres. Cities after the first are not read.
        if (cities.isEmpty())
            throw Unreadable("\"beautyCenterCityNm\" is empty");
        QList<BeautyCenterAddressVO> centres;
        for (const QJsonValue& element : cities.first().toObject().value(u"dataList").toArray()) {
            const QJsonObject centre = element.toObject();
            // The address fields come from the nested "address" object, while code and value stand
            // beside it in the centre and are copied separately.
            BeautyCenterAddressVO address =
                Records::fromJson<BeautyCenterAddressVO>(centre.value(u"address").toObject());
            if (centre.contains(u"code"))
                address.code = textOf(centre, QStringLiteral("code"));
            if (centre.contains(u"value"))
                address.value = textOf(centre, QStringLiteral("value"));
            centres.append(address);
        }
        record.beautyCntrList = asVariants(centres);
    }
    const QJsonArray errors = entry.value(u"errors").toArray();
    // The presence of the member decides, not its content: an empty errors list also stops the
    // reading, and firstError then supplies the general message. The entry's addresses are already
    // in the record by now and stay there.
    if (entry.contains(u"errors")) {
        raise(ShippingAddressEvent::SHIPPING_DATA_ERROR, firstError(errors));
        return false;
    }
    // Raised for each entry without errors, so an answer with two of them raises it twice, the
    // first time with only the first entry's data in the record.
    raise(ShippingAddressEvent::SHIPPING_DATA_ARRIVED);
    return true;
}

DeliveryAddressVO ShippingAddressModel::deliveryAddress(const QJsonObject& element,
                                                        const QString& ordTyp)
{
    DeliveryAddressVO address = Records::fromJson<DeliveryAddressVO>(element);
    address.ordTyp = ordTyp;
    // The label is looked up by the location type's code; without the lookup model the code itself
    // serves as the label.
    if (!address.addrLocTyp.isEmpty())
        address.addrLocTypLbl =
            m_codes ? m_codes->getAddrLocType(address.addrLocTyp) : address.addrLocTyp;
    ShippingAddressVO& record = *m_shipAddr;
    // One address offering the link is enough to switch the flag on for the whole record; an
    // address without it does not switch it off.
    if (!record.tempAddrAvailable && address.tempDelivAddrLinkAvailable)
        record.tempAddrAvailable = true;
    return address;
}

PickupAddressVO ShippingAddressModel::pickUpPoint(const QJsonObject& element)
{
    ShippingAddressVO& record = *m_shipAddr;
    PickupAddressVO point = Records::fromJson<PickupAddressVO>(element);
    const RecordType& type = RecordType::of<PickupAddressVO>();
    // Counts the members of the element that PickupAddressVO has a field for; the count is used in
    // market ES only.
    int copied = 0;
    for (auto it = element.begin(); it != element.end(); ++it)
        copied += type.fieldIndex(it.key()) >= 0 ? 1 : 0;
    // In ES a point counts as the default pick-up address once more than two of its members are
    // known: three known ones make it so, two known ones and five unknown ones do not. In other
    // markets any point switches tempPUPAvailable on, while ES asks for the point's own link flag.
    if (inMarket(ES)) {
        if (point.tempPUPLinkAvailable)
            record.tempPUPAvailable = true;
        point.isDefaultPickupAdrs = copied > 2;
    } else {
        record.tempPUPAvailable = true;
    }
    // The position comes nested and is lifted onto the point member by member, so an absent
    // coordinate leaves what the record already had.
    const QJsonObject geoLoc = element.value(u"geoLoc").toObject();
    if (geoLoc.contains(u"latitude"))
        point.latitude = JsConv::toNumber(geoLoc.value(u"latitude"));
    if (geoLoc.contains(u"longitude"))
        point.longitude = JsConv::toNumber(geoLoc.value(u"longitude"));
    if (geoLoc.contains(u"distance"))
        point.distance = JsConv::toNumber(geoLoc.value(u"distance"));
    // Without an errors list each step yields an undefined value or an empty object, so the test
    // below is simply false. Only the first error is looked at.
    const QJsonObject error = element.value(u"errors").toArray().at(0).toObject();
    if (error.contains(u"errLineNr")) {
        point.errLineNr = textOf(error, QStringLiteral("errLineNr"));
        record.tempPUPAvailable = true;
    }
    return point;
}

void ShippingAddressModel::refuseShippingData(const GatewayAnswer& answer)
{
    // A refusal can give its reason in two places. Without addrDetl the errors of the answer as a
    // whole are used; with it, the first entry that has errors speaks and the rest are skipped, so
    // one refusal raises one event.
    if (!answer.envelope.contains(u"addrDetl")) {
        raise(ShippingAddressEvent::SHIPPING_DATA_ERROR, firstError(answer.errors));
        return;
    }
    for (const QJsonValue& entry : answer.envelope.value(u"addrDetl").toArray()) {
        const QJsonObject object = entry.toObject();
        if (object.contains(u"errors")) {
            raise(ShippingAddressEvent::SHIPPING_DATA_ERROR,
                  firstError(object.value(u"errors").toArray()));
            return;
        }
    }
    // No entry says why: the screen still gets an error to show, not a busy overlay that stays.
    raise(ShippingAddressEvent::SHIPPING_DATA_ERROR, firstError({}));
}

bool ShippingAddressModel::awaitsOutageCheck(const GatewayAnswer& answer)
{
    // Success and other refusal codes are read at once by the caller, as is any refusal when the
    // settings are missing.
    if (answer.success || !OUTAGE_ANSWER_CODES.contains(answer.code))
        return false;
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    if (!settings)
        return false;
    // Either setting is enough, and it need not match the answer's code: an answer with 510 is
    // also held when the settings contain only A100.
    const bool checked = settings->outageErrorCode.contains(OUTAGE_SETTING_CODES.at(0)) ||
                         settings->outageErrorCode.contains(OUTAGE_SETTING_CODES.at(1));
    if (!checked)
        return false;
    // Stored before the event is raised, because a listener may call checkOutage straight from its
    // handler and has to find the answer there.
    m_awaitingOutage = answer;
    raise(OutageModelEvent::CHECK_OUTAGE,
          QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject*>(this)}});
    return true;
}

void ShippingAddressModel::checkOutage()
{
    if (!m_awaitingOutage)
        return;
    // Copied and cleared before it is read, so a second call finds nothing and the refusal is
    // raised only once. Only refusals are ever held, so readUpdate takes its error path here.
    const GatewayAnswer answer = *m_awaitingOutage;
    m_awaitingOutage.reset();
    readUpdate(answer);
}

void ShippingAddressModel::readUpdate(const GatewayAnswer& answer)
{
    if (!answer.success) {
        // The event carries the first error's message and code, completed with the names of the
        // function, the class and the field concerned.
        QVariantMap data = firstError(answer.errors);
        data.insert(QStringLiteral("functionName"), PARSE_DATA);
        data.insert(QStringLiteral("className"), CLASS_NAME);
        data.insert(QStringLiteral("fieldName"),
                    textOf(answer.errors.at(0).toObject(), QStringLiteral("fieldName")));
        raise(ShippingAddressEvent::SHIPPING_DATA_UPDATE_ERROR, data);
        return;
    }
    // Only now, after the gateway has accepted it, does the sent address become the selected one.
    // The edit is made in memory and not saved here.
    if (m_shipAddr)
        m_shipAddr->selectedAddr = m_updatedShippingAddr;
    const std::optional<RepPendingOrderVO> order = selectedOrder();
    if (order && m_orderShipping) {
        // The order holds a shipping record of its own, so the address is set there as well;
        // otherwise the order and m_shipAddr would name different addresses. An order without such
        // a record gets a fresh one holding just this address.
        ShippingAddressVO shipping = order->shippingAddressVO.value<ShippingAddressVO>();
        shipping.selectedAddr = m_updatedShippingAddr;
        m_orderShipping->setSelectedShippingAddressVO(shipping);
    }
    raise(ShippingAddressEvent::SHIPPING_DATA_UPDATED);
}

void ShippingAddressModel::readTimeSlot(const GatewayAnswer& answer)
{
    if (answer.success) {
        raise(ShippingAddressEvent::TIME_SLOT_UPDATE_SUCCESS);
        return;
    }
    QString message;
    if (!answer.errors.isEmpty()) {
        // Only the first error is turned into a message, from its code and its text.
        const QJsonObject first = answer.errors.first().toObject();
        message = errorText(textOf(first, QStringLiteral("errCd")),
                            textOf(first, QStringLiteral("errMsg")), 1);
    }
    // An empty text would leave a refused update unsaid: the continue tap would seem to do nothing.
    if (message.isEmpty())
        message = unexpectedError();
    raise(ShippingAddressEvent::TIME_SLOT_UPDATE_FAIL,
          QVariantMap{{QStringLiteral("message"), message}});
}

void ShippingAddressModel::readPickUpGroups(const GatewayAnswer& answer)
{
    // Cleared before the answer is judged, so points of an earlier search do not outlast a refusal
    // or an unreadable answer. The lists inside m_shipAddr are replaced only on success.
    m_acPupAddrList.clear();
    setLastAction(PARSE_PUP);
    if (!answer.success || !answer.envelope.contains(u"pupAddrList")) {
        raise(ShippingAddressEvent::PUP_ADDRESS_DATA_ERROR, firstError(answer.errors));
        return;
    }
    // A member that is present but no list is reported as a parse failure, while an absent one was
    // treated above like a refusal and raised as an event.
    const QJsonValue groups = answer.value(QStringLiteral("pupAddrList"));
    if (!groups.isArray()) {
        reportParseFailure(PARSE_PUP, QStringLiteral("\"pupAddrList\" is not a list"),
                           NO_ERROR_NUMBER);
        return;
    }
    // Without a record the groups are not kept anywhere, yet the arrival event still goes out.
    if (m_shipAddr)
        m_shipAddr->pupAddrArray = groups.toArray().toVariantList();
    raise(ShippingAddressEvent::PUP_ADDRESS_DATA_ARRIVED_MOBILEFORM);
}

void ShippingAddressModel::readPickUpPoints(const GatewayAnswer& answer)
{
    m_acPupAddrList.clear();
    // Read from the call and not from m_isMobileForm, because beforeAnswer clears that flag when a
    // pick-up answer comes in. The tag decides which of the two arrival events is raised at the
    // end.
    const bool forForm = answer.call.tag == FOR_FORM;
    setLastAction(PARSE_PUP_POINTS);
    if (!answer.success || !answer.envelope.contains(u"pupAddrList")) {
        raise(ShippingAddressEvent::PUP_ADDRESS_DATA_ERROR, firstError(answer.errors));
        return;
    }
    const QJsonValue points = answer.value(QStringLiteral("pupAddrList"));
    if (!points.isArray()) {
        reportParseFailure(PARSE_PUP, QStringLiteral("\"pupAddrList\" is not a list"),
                           NO_ERROR_NUMBER);
        return;
    }
    // The points are kept twice: typed in m_acPupAddrList, and wrapped as variants in the record
    // when there is one.
    m_acPupAddrList = Records::listFromJson<PickupAddressVO>(points.toArray());
    if (m_shipAddr)
        m_shipAddr->pupAddrList = asVariants(m_acPupAddrList);
    raise(forForm ? ShippingAddressEvent::PUP_ADDRESS_DATA_ARRIVED_MOBILEFORM_LEVEL3
                  : ShippingAddressEvent::PUP_ADDRESS_DATA_ARRIVED);
}

void ShippingAddressModel::readShippingDetails(const GatewayAnswer& answer)
{
    if (!answer.success) {
        QVariantMap data = firstError(answer.errors);
        data.insert(QStringLiteral("functionName"), PARSE_SHIPPING_DETAILS);
        data.insert(QStringLiteral("className"), CLASS_NAME);
        data.insert(QStringLiteral("fieldName"),
                    textOf(answer.errors.at(0).toObject(), QStringLiteral("fieldName")));
        raise(ShippingAddressEvent::SHIPPING_DATA_UPDATE_ERROR, data);
        return;
    }
    // A fresh record replaces the earlier details as a whole, so a charge or delivery date from a
    // payment-option answer goes back to its default. Members missing from the answer keep their
    // defaults too.
    ShippingDetailsVO details;
    const QJsonObject& root = answer.envelope;
    if (root.contains(u"dlvryDlayEndCnt"))
        details.dlvryDlayEndCnt = JsConv::toInt32(root.value(u"dlvryDlayEndCnt"));
    if (root.contains(u"dlvryDlayStrtCnt"))
        details.dlvryDlayStrtCnt = JsConv::toInt32(root.value(u"dlvryDlayStrtCnt"));
    if (root.contains(u"dsplyDlvryMsgInd"))
        details.dsplyDlvryMsgInd = textOf(root, QStringLiteral("dsplyDlvryMsgInd"));
    m_shipDetl = details;
}

void ShippingAddressModel::readPaymentOption(const GatewayAnswer& answer)
{
    if (!answer.success) {
        // A refusal is reported as a failure with the gateway's message and code, and the details
        // of the last good answer stay.
        const QVariantMap error = firstError(answer.errors);
        reportParseFailure(ON_RESULT, error.value(QStringLiteral("message")).toString(),
                           error.value(QStringLiteral("code")).toString());
        return;
    }
    const QJsonObject& root = answer.envelope;
    // Checked before anything is built, so an answer without a charges object leaves m_shipDetl
    // untouched.
    if (!root.value(u"charges").isObject()) {
        reportParseFailure(ON_RESULT, QStringLiteral("The answer has no \"charges\""),
                           NO_ERROR_NUMBER);
        return;
    }
    // Here too the details are replaced as a whole: the delay counts from an earlier
    // shipping-details answer do not carry over.
    ShippingDetailsVO details;
    if (root.contains(u"dlvryDt")) {
        const QDateTime date = Utils::convertISODateStringToDate(textOf(root, "dlvryDt"));
        const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
        // The date is stored as text in the market's format; without settings the default format
        // of a new AppConfigVO is used.
        details.dlvryDt = Utils::getFormattedDate(date, settings ? settings->dateFormat
                                                                 : AppConfigVO().dateFormat);
    }
    const QJsonObject charges = root.value(u"charges").toObject();
    if (charges.contains(u"chargeAmount"))
        details.chargeAmount = Money::fromJson(charges.value(u"chargeAmount"));
    m_shipDetl = details;
    raise(ShippingAddressEvent::SHIPPING_DATA_UPDATE_FORPYMT,
          QVariantMap{{QStringLiteral("chargeAmount"), QVariant::fromValue(details.chargeAmount)},
                      {QStringLiteral("dlvryDt"), details.dlvryDt}});
}

// ---- Helpers -------------------------------------------------------------------------------

QVariantMap ShippingAddressModel::firstError(const QJsonArray& errors) const
{
    // For an empty list at(0) yields an undefined value and thus an empty object, so this line may
    // stand before the emptiness test. The general message is used only for an empty list: an
    // error entry keeps its own text, even an empty one.
    const QJsonObject first = errors.at(0).toObject();
    if (errors.isEmpty())
        return {{QStringLiteral("message"), unexpectedError()},
                {QStringLiteral("code"), QString()}};
    return {{QStringLiteral("message"), textOf(first, QStringLiteral("errMsg"))},
            {QStringLiteral("code"), textOf(first, QStringLiteral("errCd"))}};
}

QString ShippingAddressModel::unexpectedError() const
{
    // Empty without the language model, so a message built from it can still be blank.
    return m_language ? m_language->languageResourceVO().text(QStringLiteral("error_unexpected"))
                      : QString();
}

void ShippingAddressModel::raise(const EventKey& key, const QVariant& data)
{
    // Without a bus the event is dropped; the members changed before the call keep their new
    // values.
    if (bus())
        bus()->raise(key, data);
}
