/*
 * Keeps the customer records in step between the gateway, the encrypted database and the entry
 * lists shown on screen. A load starts in requestList and its answer reaches onAnswer, where
 * takeList merges it with unsent records, stores the result and has the entry lists rebuilt; a
 * refusal goes to onRefused and leaves the held records alone. Methods that add or edit a record
 * store it before it enters m_customerList, so the list copy carries its row id, and then call
 * rebuildLists. Looking up a customer by email reads the rebuilt group list, so it gives current
 * results only after that call.
 */
#include "CustomerDetailsModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "core/constants/AppConstants.h"
#include "core/constants/ErrorConstants.h"
#include "core/context/Context.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/records/RecordRegistry.h"
#include "core/utils/Utils.h"
#include "CustomerListBuilder.h"
#include "customers/events/CustomerModelEvent.h"
#include "launch/constants/SyncStepNames.h"
#include "launch/model/ISyncModel.h"
#include "profile/model/IRepProfileModel.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/IPageLoadTracker.h"

#include <algorithm>

namespace {
const QString TRANSPORT_ERROR_CODE = QStringLiteral("008");
// Not empty, so getCustomerVO searches for the own entry by customer id and not by row.
const QString OWN_ENTRY_ID = QStringLiteral("0");

// The space is added even when a part is empty: "Ann" with no last name gives "Ann" followed by a
// space.
QString fullName(const QString& first, const QString& last)
{
    return first + u' ' + last;
}
} // namespace

// The methods below test each of these pointers before using it, so a service that is null turns
// off the work that depends on it; new code here should keep to that.
void CustomerDetailsModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_appConfig = context.get<AppConfigModel>();
    m_encryptedModel = context.get<EncryptedLocalDataModel>();
    m_sync = context.get<ISyncModel>();
    m_syncState = context.get<ISyncState>();
    m_repProfile = context.get<IRepProfileModel>();
    m_tracker = context.get<IPageLoadTracker>();
    // The user record holds the own entry and the default customer; registered, they read
    // back typed.
    RecordRegistry::add<CustomerDetailsVO>();
}

// ---- Loading -------------------------------------------------------------------------------

void CustomerDetailsModel::loadCustomerList()
{
    requestList(LOAD_CUSTOMER_LIST, QStringLiteral("loadCustomerList"));
}

void CustomerDetailsModel::refreshCustomerList()
{
    requestList(REFRESH_CUSTOMER_LIST, QStringLiteral("refreshCustomerList"));
}

// Both loads send this same request. The action travels with the call and lets onAnswer choose its
// event, while retryMethod is the name of the invokable method that started the load, so renaming
// that method means changing its string too.
void CustomerDetailsModel::requestList(const QString& action, const QString& retryMethod)
{
    // Returns before the retry and the last action are touched, so those of an earlier request
    // stay in place.
    if (!m_appConfig || !directory())
        return;
    const UserVO& user = m_appConfig->userVO();
    const QString service = AppConstants::GET_CUSTOMER_DETAILS;
    registerRetry(retryMethod);
    setLastAction(action);
    call(GatewayCall(action, service, QStringLiteral("custProfile"))
             .answeredAs(QStringLiteral("custProfile"))
             .asSignedIn()
             .withOwnFieldsOnly()
             .withFields({{QStringLiteral("userId"), user.userId},
                          {QStringLiteral("mrktCd"), user.marketCode},
                          {QStringLiteral("repAcctNr"), user.acctNr},
                          {QStringLiteral("langCd"), user.langCode},
                          {QStringLiteral("devKey"), directory()->getAPIKey(service)},
                          {QStringLiteral("token"), user.token},
                          {QStringLiteral("version"), directory()->getAPIPrivateVersion(service)}})
             .withErrorCode(TRANSPORT_ERROR_CODE)
             .offeringRetry());
}

void CustomerDetailsModel::onAnswer(const GatewayAnswer& answer)
{
    m_jsonData = answer.body;
    setLastAction(QStringLiteral(""));
    // No locale is given for reading the records; rebuildLists makes its own builder with the
    // user's locale for the entry lists.
    const CustomerListBuilder builder(QString(), [this](const QString& step, const QString& what) {
        reportResultError(step, what, QStringLiteral("0"));
    });
    // A custProfileList that is absent or not an array reads as an empty array, which leaves only
    // the unsent customers in the book.
    takeList(builder.parseCustomers(answer.value(QStringLiteral("custProfileList")).toArray()));
    // Customers still waiting to be sent were kept.
    checkAllCustomerSync();
    // The plain load's event is one that ends the customers step in syncSteps; a refresh raises
    // the event that edits raise too, which that step does not wait for.
    bus()->raise(answer.call.action == REFRESH_CUSTOMER_LIST
                     ? CustomerModelEvent::CUSTOMER_DETAILS_LOADED
                     : AppDataEvent::CUSTOMER_LIST_LOADED);
}

// The answer replaces the stored customers, except those still waiting to be sent: an unsent
// edit replaces the answer's copy of that customer, an unsent new customer is appended.
void CustomerDetailsModel::takeList(QList<CustomerVO> answered)
{
    // With A sent, B unsent and C unsent without a customer id, an answer of A and B gives the
    // answer's A, the held B and then the held C. A sent customer that the answer lacks is
    // dropped.
    for (const CustomerVO& held : std::as_const(m_customerList)) {
        if (held.inSync != 0)
            continue;
        const auto same = std::find_if(answered.begin(), answered.end(), [&](const CustomerVO& r) {
            // New customers share the empty id, so an empty id must never count as a match;
            // otherwise one unsent customer could overwrite another that was appended just before.
            return !held.custId.isEmpty() && r.custId == held.custId;
        });
        if (same == answered.end())
            answered.append(held);
        else
            *same = held;
    }
    // Memory takes the merged list even when storing it fails: the error is raised and the entry
    // lists are still built from it.
    m_customerList = std::move(answered);
    // Stored first: the entries carry the rows the records were given.
    if (!m_encryptedModel || !m_encryptedModel->replaceAllItems(m_customerList))
        bus()->raise(AppErrorEvent::SQL_DATA_SET_ERROR);
    rebuildLists();
}

// Only tracks the expired token. The last action, the held answer and the lists stay as they are,
// and no event is raised.
void CustomerDetailsModel::onAwaitingToken(const GatewayAnswer& answer)
{
    Q_UNUSED(answer);
    if (!m_tracker)
        return;
    m_tracker->track(QStringLiteral("Launch"), QStringLiteral("AddCustomerPopOverView"),
                     QStringLiteral("trackError"),
                     {{QStringLiteral("errorCode"), ErrorConstants::CODE_600},
                      {QStringLiteral("errorURL"), QStringLiteral("ErrorConstants.CODE_600")}});
}

void CustomerDetailsModel::onRefused(const GatewayAnswer& answer)
{
    m_jsonData = answer.body;
    setLastAction(QStringLiteral(""));
    // Tested before the token case, so during a sync every refusal handled here ends in the one
    // failure event that syncSteps waits for, with no error report to the user from this method.
    if (isSyncing()) {
        bus()->raise(AppDataEvent::CUSTOMER_LIST_LOAD_FAILURE);
        return;
    }
    // A token that expires again right after its renewal is not renewed a second time; the
    // user is told, under the list's code and with its Retry, instead of the load stopping
    // without a word.
    if (answer.afterRenewal && answer.code == ErrorConstants::CODE_600) {
        reportParseFailure(QStringLiteral("onResult"), errorText(answer.code, answer.msg),
                           answer.code);
        return;
    }
    bus()->raise(AppErrorEvent::INVALID_DATA_FORMAT);
}

bool CustomerDetailsModel::isSyncing() const
{
    return m_syncState && m_syncState->isSyncing();
}

// ---- Stored customers ----------------------------------------------------------------------

void CustomerDetailsModel::getData()
{
    if (!m_encryptedModel)
        return;
    // The flag tells a failed read from an empty table: a failure keeps the list held so far, an
    // empty table empties it.
    bool ok = false;
    const QList<CustomerVO> stored = m_encryptedModel->getAllItems<CustomerVO>(&ok);
    if (!ok) {
        bus()->raise(AppErrorEvent::SQL_DATA_GET_ERROR);
        return;
    }
    m_customerList = stored;
    rebuildLists();
    checkAllCustomerSync();
}

void CustomerDetailsModel::resetModel()
{
    if (m_encryptedModel)
        m_encryptedModel->deleteAllItems<CustomerVO>();
    m_customerList.clear();
    m_customerGroupList = {};
    m_selectedCustomer.reset();
    emit selectedCustomerChanged();
    // With an empty variant here, updateDefaultCustByDummyRep does nothing until
    // updateRepDummyCustomer has made a new own entry.
    if (m_appConfig)
        m_appConfig->userVO().repDummyCustomer = QVariant();
}

// True for an empty book as well, since it only asks that no record has inSync 0. The value
// describes the list at the time of the call; the methods that change single records do not
// refresh it.
void CustomerDetailsModel::checkAllCustomerSync()
{
    if (m_sync)
        m_sync->setAllCustomerSync(
            std::none_of(m_customerList.cbegin(), m_customerList.cend(),
                         [](const CustomerVO& customer) { return customer.inSync == 0; }));
}

// The record is taken by reference because storing a new one gives it its row id, which the caller
// gets back. That id is not yet in the list, so a new record is appended, while a known one is
// replaced where it stands. On failure the list is unchanged, and no event is raised either way.
bool CustomerDetailsModel::saveCustomer(CustomerVO& customer)
{
    if (!m_encryptedModel || !m_encryptedModel->saveItem(customer))
        return false;
    const qsizetype same = indexOfRow(customer.id);
    if (same < 0)
        m_customerList.append(customer);
    else
        m_customerList[same] = customer;
    rebuildLists();
    return true;
}

// A failed save is announced but not returned, so callers carry on and change the list in memory
// regardless. A new record receives its row id through the reference, which is why callers store
// before they copy into the list.
void CustomerDetailsModel::storeRecord(CustomerVO& record)
{
    if (!m_encryptedModel || !m_encryptedModel->saveItem(record))
        bus()->raise(AppErrorEvent::SQL_DATA_SET_ERROR);
}

void CustomerDetailsModel::deleteStoredRow(int id)
{
    if (!m_encryptedModel || id <= 0)
        return;
    // The row id is all the deletion has to go by, so the other fields stay at their defaults.
    CustomerVO row;
    row.id = id;
    m_encryptedModel->deleteItem(row);
}

// Gives the position in m_customerList, or -1. Id 0 belongs to records without a row and may occur
// several times, so it counts as not found instead of matching the first such record.
qsizetype CustomerDetailsModel::indexOfRow(int id) const
{
    if (id <= 0)
        return -1;
    const auto same = std::find_if(m_customerList.cbegin(), m_customerList.cend(),
                                   [id](const CustomerVO& held) { return held.id == id; });
    return same == m_customerList.cend() ? -1 : same - m_customerList.cbegin();
}

// ---- Changes -------------------------------------------------------------------------------

void CustomerDetailsModel::rebuildLists()
{
    // Without the settings the lists are still built, with an empty locale.
    const QString locale = m_appConfig ? Utils::getAppLocale(m_appConfig->userVO().langCode,
                                                             m_appConfig->userVO().marketCode)
                                       : QString();
    const CustomerListBuilder builder(locale, [this](const QString& step, const QString& what) {
        reportResultError(step, what, QStringLiteral("0"));
    });
    // The group list is made from the detail list, so the detail list has to be renewed first.
    m_customerDetailList = builder.detailList(m_customerList);
    m_customerGroupList = builder.groupList(m_customerDetailList);
}

// Appends without looking for an earlier copy, so it suits only records that are not in the list
// yet; one already there would appear twice. It raises no event of its own on success, which
// updateCustomerList adds.
void CustomerDetailsModel::updateCustomerCollection(CustomerVO record)
{
    storeRecord(record);
    m_customerList.append(record);
    rebuildLists();
}

void CustomerDetailsModel::updateCustomerList(const CustomerVO& record)
{
    updateCustomerCollection(record);
    bus()->raise(CustomerModelEvent::CUSTOMER_DETAILS_LOADED);
}

// Customers not yet sent share the empty id: those are found by their row. So is one that
// the edit just sent for the first time, which comes back with the id the gateway gave it.
void CustomerDetailsModel::updateCustomerEditList(CustomerVO record)
{
    // The row decides before the customer id. Held row 7 with customer id "15" and an edit with id
    // 0 and "15": the row look-up gives -1, the customer id matches, and the edit takes id 7, so
    // saving updates that row and does not insert a second one.
    const qsizetype byRow = indexOfRow(record.id);
    const auto same = byRow >= 0 ? m_customerList.begin() + byRow
                                 : std::find_if(m_customerList.begin(), m_customerList.end(),
                                                [&](const CustomerVO& held) {
                                                    // Without this test an edit lacking both ids would
                                                    // overwrite the first customer still waiting for its
                                                    // id.
                                                    return !record.custId.isEmpty() &&
                                                           held.custId == record.custId;
                                                });
    const bool found = same != m_customerList.end();
    // The edited customer keeps its row.
    if (found && record.id == 0)
        record.id = same->id;
    storeRecord(record);
    if (found)
        *same = record;
    rebuildLists();
    bus()->raise(CustomerModelEvent::CUSTOMER_DETAILS_LOADED);
}

// The record moves to the end of m_customerList, which does not affect the screens, as the entry
// lists are sorted again. A record with id 0 replaces nothing and is added as a new one.
void CustomerDetailsModel::addAndUdateCustomerList(CustomerVO record)
{
    // Saved over its own row, which the corrected customer replaces.
    if (const qsizetype same = indexOfRow(record.id); same >= 0)
        m_customerList.removeAt(same);
    storeRecord(record);
    m_customerList.append(record);
    rebuildLists();
    bus()->raise(ViewEvent::UPDATE_CUSTOMER_DATA_PROVIDER);
}

void CustomerDetailsModel::deleteAndUdateCustomerList(CustomerVO record)
{
    const auto same =
        std::find_if(m_customerList.cbegin(), m_customerList.cend(), [&](const CustomerVO& held) {
            // A stored record is matched by its row alone, because several unsent customers can
            // share the empty customer id.
            return record.id > 0 ? held.id == record.id : held.custId == record.custId;
        });
    if (same != m_customerList.cend())
        m_customerList.erase(same);
    rebuildLists();
    deleteStoredRow(record.id);
    UserVO* user = m_appConfig ? &m_appConfig->userVO() : nullptr;
    const CustomerDetailsVO current =
        user ? user->defaultCustomerDetailVo.value<CustomerDetailsVO>() : CustomerDetailsVO();
    // An unset default reads as a blank entry with no email, which would equal a deleted record
    // without email; the conversion test rules that out.
    const bool wasDefault = user && user->defaultCustomerDetailVo.canConvert<CustomerDetailsVO>() &&
                            current.emailAddrTxt == record.emailAddrTxt;
    if (wasDefault && m_repProfile) {
        // Searches the group list, so it has to run after rebuildLists, or the customer just
        // removed could become the default again.
        if (const auto own =
                validateRepEmailInCustomerList(m_repProfile->repProfile().emailAddrTxt)) {
            updateDefaultCustomerDetails(*own);
            bus()->raise(ViewEvent::UPDATE_QUICK_ADD_DEFAULT_CUST);
        }
    }
    bus()->raise(ViewEvent::UPDATE_CUSTOMER_DATA_PROVIDER);
}

// ---- Look-ups ------------------------------------------------------------------------------

CustomerVO CustomerDetailsModel::getCustomerVO(const CustomerDetailsVO& entry) const
{
    // Returns a copy, so changing it does not change the book. An entry with neither a customer id
    // nor a row gives a default record.
    const auto same =
        std::find_if(m_customerList.cbegin(), m_customerList.cend(), [&](const CustomerVO& held) {
            return entry.customerId.isEmpty() ? entry.recordId > 0 && held.id == entry.recordId
                                              : held.custId == entry.customerId;
        });
    return same == m_customerList.cend() ? CustomerVO() : *same;
}

CustomerDetailsVO CustomerDetailsModel::ConvertCustDetailVoCustVo(const CustomerVO& record) const
{
    return CustomerListBuilder::entryOf(record);
}

// Ignores letter case and returns the first match in the order shown. Only the matching row is
// turned into a full entry; the others are compared through their records.
std::optional<CustomerDetailsVO>
CustomerDetailsModel::validateRepEmailInCustomerList(const QString& email) const
{
    if (email.isEmpty())
        return std::nullopt;
    const QString wanted = email.toLower();
    for (qsizetype row = 0; row < m_customerGroupList.size(); ++row) {
        // Heading rows have no record and give null.
        const CustomerVO* record = m_customerGroupList.recordAt(row);
        if (record && !record->emailAddrTxt.isEmpty() && record->emailAddrTxt.toLower() == wanted)
            return m_customerGroupList.value(row);
    }
    return std::nullopt;
}

// ---- Default customer, own entry, selection ------------------------------------------------

void CustomerDetailsModel::updateDefaultCustomerDetails(const CustomerDetailsVO& entry)
{
    if (!m_appConfig)
        return;
    // The three default fields describe one customer and have to change together.
    UserVO& user = m_appConfig->userVO();
    user.defaultCustomerDetailVo = QVariant::fromValue(entry);
    user.defaultCustomerId = entry.customerId;
    user.defaultCustomerName = fullName(entry.firstName, entry.lastName);
}

void CustomerDetailsModel::updateDefaultCustDetails()
{
    if (m_selectedCustomer)
        updateDefaultCustomerDetails(*m_selectedCustomer);
}

void CustomerDetailsModel::updateRepDummyCustomer()
{
    if (!m_appConfig || !m_repProfile)
        return;
    UserVO& user = m_appConfig->userVO();
    // An own entry that is already there keeps the fields not set below; when none is set, this
    // starts from a blank one.
    CustomerDetailsVO own = user.repDummyCustomer.value<CustomerDetailsVO>();
    const RepProfileVO& profile = m_repProfile->repProfile();
    own.firstName = profile.frstNm;
    own.lastName = profile.lastNm;
    own.emailAddrTxt = profile.emailAddrTxt;
    own.displayName = fullName(own.firstName, own.lastName);
    own.customerId = OWN_ENTRY_ID;
    // The variant holds a copy, so the changed entry has to be put back before the user record is
    // saved.
    user.repDummyCustomer = QVariant::fromValue(own);
    m_appConfig->saveUserData();
}

void CustomerDetailsModel::updateDefaultCustByDummyRep()
{
    if (!m_appConfig || !m_appConfig->userVO().repDummyCustomer.canConvert<CustomerDetailsVO>())
        return;
    UserVO& user = m_appConfig->userVO();
    const CustomerDetailsVO own = user.repDummyCustomer.value<CustomerDetailsVO>();
    updateDefaultCustomerDetails(own);
    // Replaces the name just composed from first and last name with the entry's own display name,
    // so it must come after the call above.
    user.defaultCustomerName = own.displayName;
}

QVariant CustomerDetailsModel::selectedCustomer() const
{
    return m_selectedCustomer ? QVariant::fromValue(*m_selectedCustomer) : QVariant();
}

// A value that does not convert, such as an empty variant, clears the selection. The signal is
// sent even when the selection stays the same.
void CustomerDetailsModel::setSelectedCustomer(const QVariant& customer)
{
    if (customer.canConvert<CustomerDetailsVO>())
        m_selectedCustomer = customer.value<CustomerDetailsVO>();
    else
        m_selectedCustomer.reset();
    emit selectedCustomerChanged();
}

QList<SyncStep> CustomerDetailsModel::syncSteps()
{
    // A failed load still goes on.
    return {
        {.name = SyncStepNames::CUSTOMERS,
         .kinds = SyncStep::Full,
         .users = SyncStep::Representative,
         .start =
             [this](ISyncRun&) {
                 // Only sends the request; the step ends later, on one of the doneOn events.
                 loadCustomerList();
                 return true;
             },
         .doneOn = {AppDataEvent::CUSTOMER_LIST_LOADED, AppDataEvent::CUSTOMER_LIST_LOAD_FAILURE}}};
}
