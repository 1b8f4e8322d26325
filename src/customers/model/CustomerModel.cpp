/*
 * Sends customer profiles to the gateway for saving and deletion, loads the fields of the customer
 * form, and turns the answers into events. A save files its record in m_inFlight under its action
 * and customer key; the answer handlers work out the same key from the call's fields to find that
 * record again. The record last put in saveCustomerVO is what saveData() stores. An up-sync sends
 * the customers not yet accepted and counts acceptances against sends, so its completion is told
 * after the last one. Refused up-sync customers queue in m_refusals until correctionDone() moves
 * on.
 */
#include "CustomerModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/DeviceInfoModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/constants/ErrorConstants.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/NetworkManager.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/records/JsConv.h"
#include "core/records/Records.h"
#include "core/service/IErrorTexts.h"
#include "core/utils/Utils.h"
#include "CustomerDetailsModel.h"
#include "customers/events/CustomerModelEvent.h"
#include "launch/events/OutageModelEvent.h"
#include "launch/events/SyncModelEvent.h"
#include "launch/model/ISyncModel.h"
#include "shell/managers/IPageLoadTracker.h"

#include <QJsonObject>
#include <QMetaProperty>

namespace {
// Keys shared by the gateway's JSON and the object form of the records. ID and EMAIL also serve as
// prefixes in keyOf(), which keeps row keys and e-mail keys apart.
const QString ID = QStringLiteral("id");
const QString UID = QStringLiteral("uid");
const QString ADDR = QStringLiteral("addr");
const QString EMAIL = QStringLiteral("emailAddrTxt");
const QString CUST_ID = QStringLiteral("custId");
const QString CUST_TYP = QStringLiteral("custTyp");
const QString TOKEN = QStringLiteral("token");
const QString MESSAGE = QStringLiteral("message");
const QString ERRORS = QStringLiteral("errors");
const QString ERROR_CODE = QStringLiteral("errCd");
const QString ERROR_MESSAGE = QStringLiteral("errMsg");
const QString FIELD_NAME = QStringLiteral("fieldName");
const QString PROFILE = QStringLiteral("custProfile");
const QString PROFILE_REMOVE = QStringLiteral("custProfileRemove");
const QString ON_RESULT = QStringLiteral("onResult");
const QString PARSE_ATTRIBUTE = QStringLiteral("parseCustomerAttribute");
const QString DELETE_VERSION_WITH_PROFILE = QStringLiteral("2");

// A member of data whose name is a stored field of the record is copied into it.
template <class T>
void copyFields(const QVariantMap& data, T* record)
{
    const QMetaObject& meta = T::staticMetaObject;
    for (auto member = data.cbegin(); member != data.cend(); ++member) {
        const int index = meta.indexOfProperty(member.key().toLatin1().constData());
        // An unknown name gives -1 and is passed over. The address is a map of its own, which
        // addCustomer() copies with a second call, and a uid in the data is not taken over.
        if (index < 0 || member.key() == ADDR || member.key() == UID)
            continue;
        QVariant value = member.value();
        const QMetaProperty property = meta.property(index);
        // convert() changes the value in place, hence the copy above. A value that does not
        // convert to the property's type is left out, and the field keeps what it had.
        if (value.convert(property.metaType()))
            property.writeOnGadget(record, value);
    }
}

// A missing "errors", or one that is not an array, comes back empty, so callers read an empty
// result as no errors listed.
QJsonArray errorsOf(const QJsonObject& object)
{
    return object.value(ERRORS).toArray();
}
} // namespace

// Handed to parseFieldsList() together with the gateway's field list in onAttributes().
const QStringList CustomerModel::customerFormFields{
    QStringLiteral("titlCd"),       QStringLiteral("frstNm"),
    QStringLiteral("mddlNm"),       QStringLiteral("lastNm"),
    QStringLiteral("custAddrTxt"),  QStringLiteral("custAddr2Txt"),
    QStringLiteral("custAddr3Txt"), QStringLiteral("custAddr4Txt"),
    QStringLiteral("custAddr5Txt"), QStringLiteral("custAddr6Txt"),
    QStringLiteral("custAddr7Txt"), QStringLiteral("custAddr8Txt"),
    QStringLiteral("cityNm"),       QStringLiteral("cntyNm"),
    QStringLiteral("stCd"),         QStringLiteral("prvncNm"),
    QStringLiteral("pstlCd"),       QStringLiteral("dytmStdPhonCd"),
    QStringLiteral("dytmPhonNr"),   QStringLiteral("mobileStdPhonCd"),
    QStringLiteral("mobilePhonNr"), QStringLiteral("evngStdPhonCd"),
    QStringLiteral("evngPhonNr"),   QStringLiteral("custCmntTxt"),
    QStringLiteral("custHlprInd"),  QStringLiteral("brthdyDt"),
    QStringLiteral("emailAddrTxt")};

void CustomerModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_appConfig = context.get<AppConfigModel>();
    m_customers = context.get<CustomerDetailsModel>();
    m_deviceInfo = context.get<DeviceInfoModel>();
    m_sync = context.get<ISyncModel>();
    m_syncState = context.get<ISyncState>();
    m_errorTexts = context.get<IErrorTexts>();
    m_tracker = context.get<IPageLoadTracker>();
    m_language = context.get<LanguageModel>();
    m_network = context.get<NetworkManager>();
    m_encryptedModel = context.get<EncryptedLocalDataModel>();
}

// Without a configuration the user counts as no representative. The answer picks the customer type
// and the API version of a save, and whether a device report follows it.
bool CustomerModel::isRep() const
{
    return m_appConfig && m_appConfig->userVO().isRep == 1;
}

// ---- Saving a profile ----------------------------------------------------------------------

void CustomerModel::addCustomer(const QVariantMap& data, const QString& custId, int id)
{
    // The form's values go in first, so the sync state, type and customer id set below win over
    // members of the same name in data.
    CustomerVO record;
    copyFields(data, &record);
    copyFields(data.value(ADDR).toMap(), &record.addr);
    // An id of 0 stands for no row given and leaves the record's id as it is. Without a row the
    // customer is keyed by e-mail address.
    if (id != 0)
        record.id = id;
    // Marks the customer as not accepted yet, which is what addInSyncCustomers() and
    // getCustomerId() look for.
    record.inSync = 0;
    record.custTyp = isRep() ? CUSTOMER_TYPE_AN : CUSTOMER_TYPE_AE;
    record.custId = custId;
    // Comes before the network check, so saveData() has the record whether or not it can be sent.
    keepAsSaved(record);
    // Offline, the save is told with the same event as an accepted one. The cleared sync flag
    // records that a customer still has to be sent.
    if (!m_network || !m_network->hasNetworkConnection()) {
        if (m_sync)
            m_sync->setAllCustomerSync(false);
        raise(CustomerModelEvent::CUSTOMER_DATA_SAVE);
        return;
    }
    sendProfile(record, SAVE_CUSTOMER);
}

// Differs from sendProfile() in what it sends: the record's own customer type and address type
// stay as they are, and the private API version is used whoever is signed in.
void CustomerModel::addRepAsCustomer(const CustomerVO& record)
{
    if (!m_appConfig || !directory())
        return;
    keepAsSaved(record);
    const UserVO& user = m_appConfig->userVO();
    const QString service = AppConstants::SET_CUSTOMER_PROFILE;
    QVariantMap fields = objectForm(record);
    // Inserting a map replaces entries of the same name, so the signed-in user's values win over
    // the record's.
    fields.insert({{QStringLiteral("langCd"), user.langCode},
                   {QStringLiteral("mrktCd"), user.marketCode},
                   {QStringLiteral("version"), directory()->getAPIPrivateVersion(service)},
                   {QStringLiteral("devKey"), directory()->getAPIKey(service)},
                   {QStringLiteral("userId"), user.userId},
                   {TOKEN, user.token}});
    // Filed before the call goes out, so the answer finds the record however soon it comes.
    m_inFlight.insert(SAVE_REP_AS_CUSTOMER + keyOf(record), record);
    call(GatewayCall(SAVE_REP_AS_CUSTOMER, service, PROFILE)
             .answeredAs(QString())
             .asSignedIn()
             .withOwnFieldsOnly()
             .withFields(fields)
             .withErrorCode(QStringLiteral("011")));
}

// Shared by the form save, the up-sync and the look-up. The request is the same for the three; the
// action decides how the answer is told and which entry of m_inFlight it belongs to.
void CustomerModel::sendProfile(const CustomerVO& customer, const QString& action)
{
    if (!m_appConfig || !directory())
        return;
    m_inFlight.insert(action + keyOf(customer), customer);
    call(GatewayCall(action, AppConstants::SET_CUSTOMER_PROFILE, PROFILE)
             .answeredAs(QString())
             .asSignedIn()
             .withOwnFieldsOnly()
             .withFields(profileFields(customer))
             .withErrorCode(QStringLiteral("010")));
}

// The object form of a record, with the object form of its address under "addr".
QVariantMap CustomerModel::objectForm(CustomerVO record) const
{
    // Taken by value and converted in two steps, because the address is to be a map of its own.
    // The second insert replaces whatever the first conversion left under "addr".
    QVariantMap fields = Utils::convertVoToObject(QVariant::fromValue(record));
    fields.insert(ADDR, Utils::convertVoToObject(QVariant::fromValue(record.addr)));
    return fields;
}

// Uses the configuration and the directory without testing them; sendProfile() has done so before
// it calls this.
QVariantMap CustomerModel::profileFields(const CustomerVO& customer) const
{
    // Works on a copy, so the address type set here reaches the request but not the caller's
    // record or the one kept in m_inFlight.
    CustomerVO record = customer;
    record.addr.setAddrLocTyp(CUSTOMER_ADDR_LOCK_TYPE);
    QVariantMap fields = objectForm(record);
    const UserVO& user = m_appConfig->userVO();
    const QString service = AppConstants::SET_CUSTOMER_PROFILE;
    // Set from the user signed in now, which may replace the type stored with the record.
    fields.insert(CUST_TYP, isRep() ? CUSTOMER_TYPE_AN : CUSTOMER_TYPE_AE);
    fields.insert(QStringLiteral("version"), isRep() ? directory()->getAPIPrivateVersion(service)
                                                     : directory()->getAPIPublicVersion(service));
    fields.insert(QStringLiteral("repAcctNr"), user.acctNr);
    fields.insert(QStringLiteral("acctNr"), user.acctNr);
    if (!record.custId.isEmpty())
        fields.insert(CUST_ID, record.custId);
    // The reference name is the two names with a space between, for example "Anna Berg".
    fields.insert(QStringLiteral("custRefNm"), record.frstNm + u' ' + record.lastNm);
    fields.insert(QStringLiteral("userId"), user.userId);
    fields.insert(QStringLiteral("langCd"), user.langCode);
    fields.insert(QStringLiteral("mrktCd"), user.marketCode);
    if (!user.token.isEmpty())
        fields.insert(TOKEN, user.token);
    fields.insert(QStringLiteral("devKey"), directory()->getAPIKey(service));
    return fields;
}

// Stores what keepAsSaved() last put in saveCustomerVO, so that must have run first. A missing
// local store is reported the same way as a failed write.
void CustomerModel::saveData()
{
    if (m_encryptedModel && m_encryptedModel->saveItem(saveCustomerVO))
        return;
    track(QStringLiteral("11102"), QStringLiteral("SQL_DATA_SET_ERROR"));
    raise(AppErrorEvent::SQL_DATA_SET_ERROR);
}

// ---- Up-sync and look-up -------------------------------------------------------------------

void CustomerModel::addInSyncCustomers(const QString& callFrom)
{
    // Kept because the round ends in a later answer, whose event has to name the caller.
    m_callFrom = callFrom;
    // Sends still out belong to the same round; their answers complete it.
    const bool anyOut =
        std::any_of(m_inFlight.keyBegin(), m_inFlight.keyEnd(),
                    [](const QString& k) { return k.startsWith(SEND_OFFLINE_CUSTOMER); });
    if (!anyOut) {
        // With two sends out, m_sent is 2; a call that finds a third unsent customer raises it to
        // 3, and the round completes at the third acceptance. Clearing the counts then would end
        // it too early.
        m_sent = 0;
        m_accepted = 0;
    }
    if (!m_customers || !m_appConfig) {
        raiseSyncEvent(SyncModelEvent::ALL_CUSTOMER_SYNC_ERROR, callFrom);
        return;
    }
    bool anyUnsent = false;
    // A copy of the list, so the loop is not disturbed if the model's list changes while customers
    // are being sent.
    const QList<CustomerVO> customers = m_customers->customerList();
    for (const CustomerVO& customer : customers) {
        if (customer.inSync != 0)
            continue;
        // Set before the check for a send still out, so a customer on its way also keeps the
        // "already synced" event below from being raised.
        anyUnsent = true;
        // A network that comes and goes must not send a customer twice.
        if (m_inFlight.contains(SEND_OFFLINE_CUSTOMER + keyOf(customer)))
            continue;
        ++m_sent;
        sendProfile(customer, SEND_OFFLINE_CUSTOMER);
    }
    // The answers report the outcome of these sends. Going on would announce a finished sync while
    // customers are still out.
    if (anyUnsent)
        return;
    if (m_sync)
        m_sync->setAllCustomerSync(true);
    raiseSyncEvent(SyncModelEvent::ALL_CUSTOMER_ALREADY_SYNC, callFrom);
}

// Tells the customer id for an e-mail address through OFFLINE_CUSTOMER_ADDED: at once for an
// accepted customer, after a save for one still unsent.
void CustomerModel::getCustomerId(const QString& email)
{
    if (!m_customers)
        return;
    for (const CustomerVO& customer : std::as_const(m_customers->customerList())) {
        // The first match with a sync state of 0 or 1 is used; a customer in another state is
        // passed over even if the address fits.
        if (customer.emailAddrTxt != email || (customer.inSync != 0 && customer.inSync != 1))
            continue;
        if (customer.inSync == 1) {
            raise(CustomerModelEvent::OFFLINE_CUSTOMER_ADDED,
                  QVariantMap{{CUST_ID, customer.custId}});
            return;
        }
        // The customer has no accepted id yet. onSaved() raises the same event once the gateway
        // has given one.
        keepAsSaved(customer);
        sendProfile(customer, SEND_LOOKED_UP_CUSTOMER);
        return;
    }
    raise(CustomerModelEvent::OFFLINE_CUSTOMER_INVALID);
}

// ---- Deleting ------------------------------------------------------------------------------

void CustomerModel::deleteCustomer(const CustomerDetailsVO& customer)
{
    if (!m_appConfig || !directory())
        return;
    const UserVO& user = m_appConfig->userVO();
    const QString service = AppConstants::DELETE_CUSTOMER;
    const QString version = directory()->getAPIPrivateVersion(service);
    // The version the directory gives decides the shape of the request: "2" sends a single profile
    // with type and id, another version a list of ids, here with one entry.
    const bool withProfile = version == DELETE_VERSION_WITH_PROFILE;
    QVariantMap fields{{QStringLiteral("devKey"), directory()->getAPIKey(service)},
                       {QStringLiteral("version"), version},
                       {QStringLiteral("mrktCd"), user.marketCode},
                       {QStringLiteral("langCd"), user.langCode},
                       {QStringLiteral("userId"), user.userId},
                       {QStringLiteral("acctNr"), user.acctNr},
                       {TOKEN, user.token}};
    if (withProfile) {
        fields.insert(CUST_TYP, customer.custTyp);
        fields.insert(CUST_ID, customer.customerId);
    } else {
        const AppConfigVO* settings = m_appConfig->settings();
        fields.insert(QStringLiteral("device"), settings ? settings->device : QString());
        fields.insert(QStringLiteral("custIdList"),
                      QVariantList{QVariantMap{{CUST_ID, customer.customerId}}});
    }
    // The same name is used for the request and the answer, and onDeleted() tells the two shapes
    // apart by it.
    const QString root = withProfile ? PROFILE : PROFILE_REMOVE;
    call(GatewayCall(DELETE_CUSTOMER, service, root)
             .answeredAs(root)
             .asSignedIn()
             .withOwnFieldsOnly()
             .withFields(fields)
             .withErrorCode(QStringLiteral("026")));
}

// An answer can arrive as a success and still list errors, so the errors decide which event
// follows. The customer is not removed from the local list here.
void CustomerModel::onDeleted(const GatewayAnswer& answer)
{
    try {
        if (answer.call.envelopeName == PROFILE) {
            const QJsonArray errors = errorsOf(answer.envelope);
            if (errors.isEmpty())
                raise(CustomerModelEvent::CUSTOMER_DELETED);
            else
                raiseDeletionFail(errors);
            return;
        }
        // The request named one customer, so the first entry of the list holds its outcome.
        const QJsonValue list = answer.value(QStringLiteral("custIdList"));
        // An answer without this list does not confirm the delete. The throw is caught below and
        // reported as a parse failure, so CUSTOMER_DELETED is not raised.
        if (!list.isArray() || list.toArray().isEmpty())
            throw std::runtime_error("The delete answer has no custIdList");
        const QJsonArray errors = errorsOf(list.toArray().first().toObject());
        if (errors.isEmpty())
            raise(CustomerModelEvent::CUSTOMER_DELETED);
        else
            raiseDeletionFail(errors);
    } catch (const std::exception& error) {
        reportParseFailure(ON_RESULT, QString::fromUtf8(error.what()), QStringLiteral("0"));
    }
}

// Any refusal other than a renewed "600" ends the delete with a message, so the screen's
// busy overlay goes; its token counts as well.
void CustomerModel::onDeleteRefused(const GatewayAnswer& answer)
{
    if (!answer.token.isEmpty() && session())
        session()->storeToken(answer.token);
    // Listed errors are more specific than the answer's own code and message, so they are used
    // first.
    const QJsonArray errors = errorsOf(answer.envelope);
    if (!errors.isEmpty()) {
        raiseDeletionFail(errors);
        return;
    }
    QString message = errorText(answer.code, answer.msg, 1);
    // Keeps the failure from being told with an empty message where a language text exists.
    if (message.isEmpty())
        message = text(QStringLiteral("error_unexpected"));
    raise(CustomerModelEvent::CUSTOMER_DELETION_FAIL, QVariantMap{{MESSAGE, message}});
}

// The caller must pass at least one error, since the first is read without a check. Further errors
// are not shown.
void CustomerModel::raiseDeletionFail(const QJsonArray& errors)
{
    const QJsonObject first = errors.first().toObject();
    raise(CustomerModelEvent::CUSTOMER_DELETION_FAIL,
          QVariantMap{{MESSAGE, errorText(JsConv::toText(first.value(ERROR_CODE)),
                                          JsConv::toText(first.value(ERROR_MESSAGE)), 1)}});
}

// ---- Form fields ---------------------------------------------------------------------------

void CustomerModel::loadCustomerAttribute()
{
    if (!m_appConfig || !directory())
        return;
    const UserVO& user = m_appConfig->userVO();
    const AppConfigVO* settings = m_appConfig->settings();
    const QString service = AppConstants::GET_CUSTOMER_ATTRIBUTE;
    // Unlike the saves and the delete, this call is not marked as signed in and carries no token.
    call(GatewayCall(LOAD_CUSTOMER_ATTRIBUTE, service, QStringLiteral("getCustomerAttributes"))
             .answeredAs(QStringLiteral("getCustomerAttributesResp"))
             .withOwnFieldsOnly()
             .withFields({{QStringLiteral("devKey"), directory()->getAPIKey(service)},
                          {QStringLiteral("version"), directory()->getAPIPrivateVersion(service)},
                          {QStringLiteral("mrktCd"), user.marketCode},
                          {QStringLiteral("langCd"), user.langCode},
                          {QStringLiteral("device"), settings ? settings->device : QString()}})
             .readingEveryAnswer()
             .parsedBy(PARSE_ATTRIBUTE)
             .withErrorCode(QStringLiteral("009")));
}

void CustomerModel::onAttributes(const GatewayAnswer& answer)
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const QJsonValue fields = answer.value(QStringLiteral("fields"));
    // An answer without "fields" leaves the stored form alone and still ends in
    // CUSTOMER_ATTRIBUTE_LOADED, so whoever waits for the load can go on.
    if (settings && !fields.isUndefined()) {
        FieldListParser::Failure failure = FieldListParser::Failure::None;
        QList<FieldItemVO> form =
            m_appConfig->parseFieldsList(fields, customerFormFields, &failure);
        // A list that cannot be read leaves the stored form as it was.
        if (failure != FieldListParser::Failure::None) {
            reportParseFailure(PARSE_ATTRIBUTE,
                               QStringLiteral("The customer form fields cannot be read"),
                               QStringLiteral("0"));
            // Returns before the event: an unreadable list is reported as a failure and not as
            // loaded.
            return;
        }
        // The setting is replaced first, because saveData() is then called to store the
        // configuration that holds it.
        m_appConfig->setSetting(&AppConfigVO::customerProfileFieldList, form);
        m_appConfig->saveData();
    }
    raise(CustomerModelEvent::CUSTOMER_ATTRIBUTE_LOADED);
}

// ---- Answers -------------------------------------------------------------------------------

void CustomerModel::onAnswer(const GatewayAnswer& answer)
{
    // The attribute and delete answers are sorted out first, because the profile test below
    // applies to saves. A delete may well be answered without a profile.
    const QString& action = answer.call.action;
    if (action == LOAD_CUSTOMER_ATTRIBUTE) {
        onAttributes(answer);
        return;
    }
    if (action == DELETE_CUSTOMER) {
        onDeleted(answer);
        return;
    }
    // Without a profile object there is no customer id to take over, so the save is handled as
    // failed although the answer was not a refusal.
    if (!answer.body.value(PROFILE).isObject()) {
        onSaveWithoutProfile(answer);
        return;
    }
    onSaved(answer);
}

void CustomerModel::onSaved(const GatewayAnswer& answer)
{
    const QString& action = answer.call.action;
    // Worked out from the fields that were sent, since the answer itself need not repeat the row
    // or the e-mail address.
    const QString key = keyOf(answer.call);
    const QString custId = JsConv::toText(answer.value(CUST_ID));
    // Two local customers under one key would have one customer's edit and delete reach the
    // other: such an answer is a failed save, and nothing stored changes.
    if (isAnotherCustomersKey(m_inFlight.value(action + key), custId)) {
        // The check above only looked at the filed record; this call removes it.
        onSaveWithoutProfile(answer);
        return;
    }
    // Taking the record out ends the send, so a later up-sync no longer sees it as still out.
    CustomerVO sent = m_inFlight.take(action + key);
    sent.inSync = 1;
    sent.custId = custId;
    // The device report names the customer by the id just given.
    if (action != SEND_OFFLINE_CUSTOMER)
        keepAsSaved(sent);
    if (!isRep() && m_deviceInfo)
        m_deviceInfo->captureDeviceInfo();
    // An up-sync writes to the stored customer directly and leaves saveCustomerVO alone, which may
    // hold a refused customer waiting for its correction. For the other actions storing is left to
    // saveData().
    if (action == SEND_OFFLINE_CUSTOMER) {
        onUpSyncAccepted(key, custId);
        return;
    }
    if (action == SEND_LOOKED_UP_CUSTOMER)
        raise(CustomerModelEvent::OFFLINE_CUSTOMER_ADDED, QVariantMap{{CUST_ID, custId}});
    else if (action == SAVE_REP_AS_CUSTOMER)
        raise(CustomerModelEvent::CUSTOMER_DATA_SAVE_FOR_REP);
    else
        raise(CustomerModelEvent::CUSTOMER_DATA_SAVE);
}

void CustomerModel::onUpSyncAccepted(const QString& key, const QString& custId)
{
    // The customer may have left the list since the send. Its acceptance still counts, or the
    // round could not complete.
    if (CustomerVO* customer = customerOf(key)) {
        customer->inSync = 1;
        customer->custId = custId;
        CustomerVO stored = *customer;
        // Only a customer with a row is written to the store; one without is updated in the list
        // alone.
        if (stored.id > 0)
            m_customers->saveCustomer(stored);
    }
    // With three sends the first two acceptances return here and the third goes on. A refused send
    // is not counted, so the event below is not raised for that round.
    if (++m_accepted < m_sent)
        return;
    // Cleared before the event, so a listener that starts a new round from it begins at zero.
    m_sent = 0;
    m_accepted = 0;
    if (m_sync)
        m_sync->setAllCustomerSync(true);
    raiseSyncEvent(SyncModelEvent::ALL_CUSTOMER_SYNC, m_callFrom);
}

void CustomerModel::onAwaitingToken(const GatewayAnswer& answer)
{
    Q_UNUSED(answer);
    // The record stays in m_inFlight, so the answer that follows the renewal still finds it.
    track(ErrorConstants::CODE_600, QStringLiteral("ErrorConstants.CODE_600"));
}

void CustomerModel::onRefused(const GatewayAnswer& answer)
{
    const QString& action = answer.call.action;
    // A refused load is reported through the same channel as a field list that cannot be read,
    // with the gateway's own message and code.
    if (action == LOAD_CUSTOMER_ATTRIBUTE) {
        reportParseFailure(PARSE_ATTRIBUTE, answer.msg, answer.code);
        return;
    }
    if (action == DELETE_CUSTOMER) {
        onDeleteRefused(answer);
        return;
    }
    // A fault or an answer without a profile has no field errors to show, so it skips both the
    // outage check and the reading of errors.
    if (answer.isFault || !answer.body.value(PROFILE).isObject()) {
        onSaveWithoutProfile(answer);
        return;
    }
    // The refusal is held back. Its record stays in m_inFlight until checkOutage() passes the
    // answer on to onSaveRefused().
    if (awaitsOutageCheck(answer))
        return;
    onSaveRefused(answer);
}

bool CustomerModel::awaitsOutageCheck(const GatewayAnswer& answer)
{
    const QJsonArray errors = errorsOf(answer.envelope);
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    // Without errors there is no code to compare, without settings no list to compare it with, and
    // during a sync the refusal is handled directly.
    if ((m_syncState && m_syncState->isSyncing()) || errors.isEmpty() || !settings)
        return false;
    const QString first = JsConv::toText(errors.first().toObject().value(ERROR_CODE));
    const QStringList& outage = settings->outageErrorCode;
    // Two conditions must hold: the first error is "10102" or "510", and the settings list at
    // least one of "A10102" and "A510". Codes further down the errors are not looked at.
    const bool named = first == QLatin1String("10102") || first == QLatin1String("510");
    if (!named ||
        !(outage.contains(QStringLiteral("A10102")) || outage.contains(QStringLiteral("A510"))))
        return false;
    // Stored before the event, so a listener that calls checkOutage() from within it finds the
    // answer.
    m_awaitingOutage = answer;
    raise(OutageModelEvent::CHECK_OUTAGE,
          QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject*>(this)}});
    return true;
}

// Continues the refusal that awaitsOutageCheck() held back; without one it does nothing.
void CustomerModel::checkOutage()
{
    if (!m_awaitingOutage)
        return;
    // Copied and cleared before the answer is handled, so a second call does not tell the same
    // refusal twice.
    const GatewayAnswer answer = *m_awaitingOutage;
    m_awaitingOutage.reset();
    onSaveRefused(answer);
}

void CustomerModel::onSaveRefused(const GatewayAnswer& answer)
{
    const QString& action = answer.call.action;
    // The record is taken out and not just dropped, because a refused up-sync customer is kept for
    // correction.
    const CustomerVO sent = m_inFlight.take(action + keyOf(answer.call));
    const QJsonArray errors = errorsOf(answer.envelope);
    if (!errors.isEmpty()) {
        onSaveErrors(action, sent, errors);
        return;
    }
    // A "600" here came again after its renewal.
    if (action == SEND_OFFLINE_CUSTOMER) {
        raiseSyncEvent(SyncModelEvent::ALL_CUSTOMER_SYNC_ERROR, m_callFrom);
        return;
    }
    // Tracking comes on top of the event: a "401" is still told to the screen below.
    if (answer.code == QLatin1String("401"))
        track(QStringLiteral("401"), QStringLiteral("ErrorConstants.CODE_401"));
    if (action == SAVE_REP_AS_CUSTOMER)
        raise(CustomerModelEvent::CUSTOMER_DATA_SAVE_FOR_REP_ERROR);
    else
        raise(CustomerModelEvent::CUSTOMER_DATA_FAIL, QVariantMap{{MESSAGE, answer.msg}});
}

void CustomerModel::onSaveErrors(const QString& action, const CustomerVO& sent,
                                 const QJsonArray& errors)
{
    // The representative's own save has an event without a message, so the listed errors are not
    // passed on.
    if (action == SAVE_REP_AS_CUSTOMER) {
        raise(CustomerModelEvent::CUSTOMER_DATA_SAVE_FOR_REP_ERROR);
        return;
    }
    // A form save or a look-up is told at once with its field messages. An up-sync can have
    // several customers refused, so those are queued instead.
    if (action != SEND_OFFLINE_CUSTOMER) {
        raise(CustomerModelEvent::CUSTOMER_DATA_FAIL,
              QVariantMap{{MESSAGE, formErrorMessage(errors)}});
        return;
    }
    // Not counted: the round ends without ALL_CUSTOMER_SYNC. A customer refused again while
    // it waits for its correction keeps its place.
    const QString message = formErrorMessage(errors);
    // Compared by key, so a stored customer is recognised by its row even if its names or e-mail
    // address differ between two sends.
    const auto same = std::find_if(m_refusals.begin(), m_refusals.end(), [&](const auto& refusal) {
        return keyOf(refusal.first) == keyOf(sent);
    });
    if (same == m_refusals.end())
        m_refusals.append({sent, message});
    else
        *same = {sent, message};
    if (same == m_refusals.begin() || m_refusals.size() == 1) {
        keepAsSaved(sent);
        errorMessage = message;
    }
    raiseSyncEvent(SyncModelEvent::ADD_CUSTOMER_SYNC_ERROR, QStringLiteral(""));
}

// Refusals are corrected in the order they were queued. The first is dropped and the next one's
// record and message take its place in saveCustomerVO and errorMessage.
void CustomerModel::correctionDone()
{
    if (!m_refusals.isEmpty())
        m_refusals.removeFirst();
    // With nothing left to correct, the last record and message stay as they are.
    if (m_refusals.isEmpty())
        return;
    keepAsSaved(m_refusals.first().first);
    errorMessage = m_refusals.first().second;
}

// A gateway fault, or an answer without the profile: a form save that is not otherwise told
// gets the general field text, so its busy overlay goes.
void CustomerModel::onSaveWithoutProfile(const GatewayAnswer& answer)
{
    const QString& action = answer.call.action;
    // Frees the key, so the customer can be sent again in a later round.
    m_inFlight.remove(action + keyOf(answer.call));
    const bool fault400 = answer.isFault && answer.code == ErrorConstants::CODE_400;
    // This event comes in addition for a representative's save or an up-sync, which go on to raise
    // their own below. A form save or a look-up gets either this one or the general failure.
    if (fault400)
        raise(CustomerModelEvent::ADD_CUSTOMER_FAILED_QVSFAULT,
              QVariantMap{{MESSAGE, errorText(answer.code, answer.msg)}});
    if (action == SAVE_REP_AS_CUSTOMER) {
        raise(CustomerModelEvent::CUSTOMER_DATA_SAVE_FOR_REP_ERROR);
        return;
    }
    if (action == SEND_OFFLINE_CUSTOMER) {
        raiseSyncEvent(SyncModelEvent::ALL_CUSTOMER_SYNC_ERROR, m_callFrom);
        return;
    }
    if (!fault400)
        raise(CustomerModelEvent::CUSTOMER_DATA_FAIL,
              QVariantMap{{MESSAGE, text(QStringLiteral("error_bexa_GEN10102"))}});
}

void CustomerModel::onCallFailed(const GatewayCall& call, const ServiceFailure& failure)
{
    // Without this a failed send would look as if it were still out, and addInSyncCustomers()
    // would skip the customer from then on. A delete or an attribute load has no entry, so nothing
    // is removed for them.
    m_inFlight.remove(call.action + keyOf(call));
    track(QStringLiteral("11102"), QStringLiteral("AppErrorEvent.NETWORK_FAILURE"));
    GatewayModel::onCallFailed(call, failure);
}

// ---- Helpers -------------------------------------------------------------------------------

void CustomerModel::keepAsSaved(const CustomerVO& record)
{
    // There is one slot: a later record replaces the earlier one, whether or not saveData() has
    // stored it.
    saveCustomerVO = record;
    m_hasSavedCustomer = true;
}

// A stored customer by its row, one not stored yet by its e-mail address.
QString CustomerModel::keyOf(const CustomerVO& customer)
{
    // A customer in row 12 gets "id12", whatever its address. One without a row gets
    // "emailAddrTxt" followed by its address, so its key changes once it has a row.
    return customer.id > 0 ? ID + QString::number(customer.id) : EMAIL + customer.emailAddrTxt;
}

QString CustomerModel::keyOf(const GatewayCall& call)
{
    // Must give the same key as the record's keyOf(), or the answer would not find its record. A
    // missing id reads as 0 and leads to the e-mail key.
    const int id = call.fields.value(ID).toInt();
    return id > 0 ? ID + QString::number(id) : EMAIL + call.fields.value(EMAIL).toString();
}

CustomerVO* CustomerModel::customerOf(const QString& key)
{
    if (!m_customers)
        return nullptr;
    // Walks the model's own list and not a copy, so the pointer returned lets the caller change
    // the stored customer. It is good only until the list changes.
    for (CustomerVO& customer : m_customers->customerList()) {
        if (keyOf(customer) == key)
            return &customer;
    }
    return nullptr;
}

// The sent customer is herself when she has a row or already holds that key.
bool CustomerModel::isAnotherCustomersKey(const CustomerVO& sent, const QString& custId) const
{
    // An empty id cannot clash, and a customer that gets back the id it already had is no
    // conflict.
    if (!m_customers || custId.isEmpty() || sent.custId == custId)
        return false;
    const QList<CustomerVO>& customers = m_customers->customerList();
    return std::any_of(customers.cbegin(), customers.cend(), [&](const CustomerVO& held) {
        // With a sent row of 4, a holder in row 4 is the same customer and a holder in row 7 is
        // another. A sent customer without a row has nothing to match, so a holder of that id
        // counts as another.
        return held.custId == custId && !(sent.id > 0 && held.id == sent.id);
    });
}

// Gives one flat map with the address texts beside the customer's own, where objectForm() keeps
// the address nested.
QVariantMap CustomerModel::customerVOToObject(const CustomerVO& record) const
{
    QVariantMap form = Utils::convertVoToObject(QVariant::fromValue(record));
    form.remove(ADDR);
    QVariantMap address = Utils::convertVoToObject(QVariant::fromValue(record.addr));
    // The address has an id and uid of its own. Left in, they would overwrite the customer's when
    // the two maps are joined.
    address.remove(ID);
    address.remove(UID);
    form.insert(address);
    return form;
}

// Each entry as its message (the text for its code on this field, else the gateway's own),
// ":" and its field name, or the message alone; joined by "|".
QString CustomerModel::formErrorMessage(const QJsonArray& errors) const
{
    // Without m_errorTexts, an error "Too long" on "cityNm" followed by "Failed" without a field
    // gives "Too long:cityNm|Failed".
    QStringList entries;
    for (const QJsonValue& value : errors) {
        const QJsonObject error = value.toObject();
        const QString field = JsConv::toText(error.value(FIELD_NAME));
        QString message = QStringLiteral("");
        // Without a message from the gateway the code is not looked up. The entry is then a bare
        // ":" and the field name, which still tells the form which field was refused.
        if (error.contains(ERROR_MESSAGE)) {
            const QString own = JsConv::toText(error.value(ERROR_MESSAGE));
            const QString code = JsConv::toText(error.value(ERROR_CODE));
            message = m_errorTexts ? m_errorTexts->getErrorMsgByCode(code, own, -1, field) : own;
        }
        entries.append(field.isEmpty() ? message : message + QStringLiteral(":") + field);
    }
    return entries.join(u'|');
}

// Empty when there is no language model, so a caller's message can be empty too.
QString CustomerModel::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : QString();
}

void CustomerModel::raise(const EventKey& type, const QVariant& data)
{
    // Without a bus the event is dropped.
    if (bus())
        bus()->raise(type, data);
}

void CustomerModel::raiseSyncEvent(const EventKey& type, const QString& key)
{
    bus()->dispatch(SyncModelEvent(type, key));
}

void CustomerModel::track(const QString& errorCode, const QString& errorURL)
{
    // The first three arguments are the same whichever step failed, so the code and the errorURL
    // text are what tell the tracked errors apart.
    if (m_tracker)
        m_tracker->track(
            QStringLiteral("Launch"), QStringLiteral("AddCustomerPopOverView"),
            QStringLiteral("trackError"),
            {{QStringLiteral("errorCode"), errorCode}, {QStringLiteral("errorURL"), errorURL}});
}
