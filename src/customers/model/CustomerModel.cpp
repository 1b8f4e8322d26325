#include "CustomerModel.h"

#include "AppConfigModel.h"
#include "AppConstants.h"
#include "Context.h"
#include "CustomerDetailsModel.h"
#include "CustomerModelEvent.h"
#include "ErrorConstants.h"
#include "EventBus.h"
#include "IErrorTexts.h"
#include "ISyncModel.h"
#include "JsConv.h"
#include "Records.h"
#include "SyncModelEvent.h"
#include "Utils.h"

#include <QJsonObject>

namespace {
const QString ID = QStringLiteral("id");
const QString UID = QStringLiteral("uid");
const QString ADDR = QStringLiteral("addr");
const QString EMAIL = QStringLiteral("emailAddrTxt");
const QString CUST_ID = QStringLiteral("custId");
const QString ERROR_CODE = QStringLiteral("errCd");
const QString ERROR_MESSAGE = QStringLiteral("errMsg");
const QString FIELD_NAME = QStringLiteral("fieldName");
} // namespace

void CustomerModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_appConfig = context.get<AppConfigModel>();
    m_customers = context.get<CustomerDetailsModel>();
    m_sync = context.get<ISyncModel>();
    m_errorTexts = context.get<IErrorTexts>();
}

// ---- Up-sync -------------------------------------------------------------------------------

void CustomerModel::addInSyncCustomers(const QString& callFrom)
{
    m_callFrom = callFrom;
    // Sends still out belong to the same round; their answers complete it.
    if (m_inFlight.isEmpty()) {
        m_sent = 0;
        m_accepted = 0;
    }
    if (!m_customers || !m_appConfig) {
        raiseSyncEvent(SyncModelEvent::ALL_CUSTOMER_SYNC_ERROR, callFrom);
        return;
    }
    bool anyUnsent = false;
    const QList<CustomerVO> customers = m_customers->customerList();
    for (const CustomerVO& customer : customers) {
        if (customer.inSync != 0)
            continue;
        anyUnsent = true;
        // A network that comes and goes must not send a customer twice.
        if (!m_inFlight.contains(keyOf(customer)))
            send(customer);
    }
    if (anyUnsent)
        return;
    if (m_sync)
        m_sync->setAllCustomerSync(true);
    raiseSyncEvent(SyncModelEvent::ALL_CUSTOMER_ALREADY_SYNC, callFrom);
}

void CustomerModel::send(const CustomerVO& customer)
{
    m_inFlight.insert(keyOf(customer), customer);
    ++m_sent;
    GatewayCall request(SEND_OFFLINE_CUSTOMER, AppConstants::SET_CUSTOMER_PROFILE,
                        QStringLiteral("custProfile"));
    request.asSignedIn().withFields(profileFields(customer)).withErrorCode(QStringLiteral("010"));
    if (m_appConfig->userVO().isRep != 1)
        request.publicVersion();
    call(request);
}

void CustomerModel::resendCustomer(const QVariantMap& form)
{
    if (!m_hasSavedCustomer || !m_customers || !m_appConfig)
        return;
    QVariantMap customer = Utils::convertVoToObject(QVariant::fromValue(saveCustomerVO));
    customer.remove(ADDR);
    QVariantMap address = Utils::convertVoToObject(QVariant::fromValue(saveCustomerVO.addr));
    for (auto field = form.cbegin(); field != form.cend(); ++field) {
        if (field.key() == ID || field.key() == UID)
            continue;
        // As the form was filled: an address field wins over a customer field of its name.
        if (address.contains(field.key()))
            address.insert(field.key(), field.value());
        else if (customer.contains(field.key()))
            customer.insert(field.key(), field.value());
    }
    CustomerVO corrected = Records::fromMap<CustomerVO>(customer);
    corrected.addr = Records::fromMap<AddressVO>(address);
    corrected.id = saveCustomerVO.id;
    corrected.addr.id = saveCustomerVO.addr.id;
    corrected.inSync = 0;
    corrected.custId = QStringLiteral("");
    if (corrected.id > 0 && !m_customers->saveCustomer(corrected))
        return;
    saveCustomerVO = corrected;
    send(corrected);
}

// The object form of the customer and of its address, with the representative's fields.
QVariantMap CustomerModel::profileFields(const CustomerVO& customer) const
{
    CustomerVO record = customer;
    record.addr.addrLocTyp = CUSTOMER_ADDR_LOCK_TYPE;
    QVariantMap fields = Utils::convertVoToObject(QVariant::fromValue(record));
    fields.insert(ADDR, Utils::convertVoToObject(QVariant::fromValue(record.addr)));
    const UserVO& user = m_appConfig->userVO();
    fields.insert(QStringLiteral("custTyp"), user.isRep == 1 ? CUSTOMER_TYPE_AN : CUSTOMER_TYPE_AE);
    fields.insert(QStringLiteral("repAcctNr"), user.acctNr);
    fields.insert(QStringLiteral("acctNr"), user.acctNr);
    fields.insert(QStringLiteral("custRefNm"), record.frstNm + QStringLiteral(" ") + record.lastNm);
    return fields;
}

void CustomerModel::onAnswer(const GatewayAnswer& answer)
{
    if (answer.call.action != SEND_OFFLINE_CUSTOMER)
        return;
    const QString key = keyOf(answer.call);
    m_inFlight.remove(key);
    if (CustomerVO* customer = customerOf(key)) {
        customer->inSync = 1;
        customer->custId = JsConv::toText(answer.value(CUST_ID));
        CustomerVO stored = *customer;
        if (stored.id > 0)
            m_customers->saveCustomer(stored);
    }
    if (++m_accepted < m_sent)
        return;
    m_sent = 0;
    m_accepted = 0;
    if (m_sync)
        m_sync->setAllCustomerSync(true);
    raiseSyncEvent(SyncModelEvent::ALL_CUSTOMER_SYNC, m_callFrom);
}

void CustomerModel::onRefused(const GatewayAnswer& answer)
{
    if (answer.call.action != SEND_OFFLINE_CUSTOMER) {
        GatewayModel::onRefused(answer);
        return;
    }
    const CustomerVO sent = m_inFlight.take(keyOf(answer.call));
    if (answer.isFault && answer.code == ErrorConstants::CODE_400)
        bus()->dispatch(CustomerModelEvent(
            CustomerModelEvent::ADD_CUSTOMER_FAILED_QVSFAULT,
            QVariantMap{{QStringLiteral("message"), errorText(answer.code, answer.msg)}}));
    if (answer.isFault || answer.errors.isEmpty()) {
        raiseSyncEvent(SyncModelEvent::ALL_CUSTOMER_SYNC_ERROR, m_callFrom);
        return;
    }
    // Not counted: the round ends without ALL_CUSTOMER_SYNC.
    errorMessage = formErrorMessage(answer.errors);
    saveCustomerVO = sent;
    m_hasSavedCustomer = true;
    raiseSyncEvent(SyncModelEvent::ADD_CUSTOMER_SYNC_ERROR, QStringLiteral(""));
}

// The customer stays unsent, and a later up-sync sends it again.
void CustomerModel::onCallFailed(const GatewayCall& call, const ServiceFailure& failure)
{
    if (call.action == SEND_OFFLINE_CUSTOMER)
        m_inFlight.remove(keyOf(call));
    GatewayModel::onCallFailed(call, failure);
}

// ---- Helpers -------------------------------------------------------------------------------

// A stored customer by its row, one not stored yet by its e-mail address.
QString CustomerModel::keyOf(const CustomerVO& customer)
{
    return customer.id > 0 ? ID + QString::number(customer.id) : EMAIL + customer.emailAddrTxt;
}

QString CustomerModel::keyOf(const GatewayCall& call)
{
    const int id = call.fields.value(ID).toInt();
    return id > 0 ? ID + QString::number(id) : EMAIL + call.fields.value(EMAIL).toString();
}

CustomerVO* CustomerModel::customerOf(const QString& key)
{
    for (CustomerVO& customer : m_customers->customerList()) {
        if (keyOf(customer) == key)
            return &customer;
    }
    return nullptr;
}

QVariantMap CustomerModel::customerVOToObject(const CustomerVO& record) const
{
    QVariantMap form = Utils::convertVoToObject(QVariant::fromValue(record));
    form.remove(ADDR);
    QVariantMap address = Utils::convertVoToObject(QVariant::fromValue(record.addr));
    address.remove(ID);
    address.remove(UID);
    form.insert(address);
    return form;
}

// Each entry as its message (the text for its code on this field, else the gateway's own),
// ":" and its field name, or the message alone; joined by "|".
QString CustomerModel::formErrorMessage(const QJsonArray& errors) const
{
    QStringList entries;
    for (const QJsonValue& value : errors) {
        const QJsonObject error = value.toObject();
        const QString field = JsConv::toText(error.value(FIELD_NAME));
        QString message = QStringLiteral("");
        if (error.contains(ERROR_MESSAGE)) {
            const QString own = JsConv::toText(error.value(ERROR_MESSAGE));
            const QString code = JsConv::toText(error.value(ERROR_CODE));
            message = m_errorTexts ? m_errorTexts->getErrorMsgByCode(code, own, -1, field) : own;
        }
        entries.append(field.isEmpty() ? message : message + QStringLiteral(":") + field);
    }
    return entries.join(u'|');
}

void CustomerModel::raiseSyncEvent(const EventKey& type, const QString& key)
{
    bus()->dispatch(SyncModelEvent(type, key));
}
