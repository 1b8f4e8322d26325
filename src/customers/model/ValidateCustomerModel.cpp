#include "ValidateCustomerModel.h"

#include "AppConfigModel.h"
#include "Context.h"
#include "EventBus.h"
#include "IRepProfileModel.h"
#include "ISyncRun.h"
#include "Records.h"
#include "Scheduler.h"
#include "SyncStepNames.h"

namespace {
const QString REP_PROFILE_LIST = QStringLiteral("repProfileList");
const QString REP_ACCOUNT_NO = QStringLiteral("repAccountNo");
const QString CALL_FROM = QStringLiteral("callFrom");

RepProfileVO profileOf(const QVariant& entry)
{
    if (entry.metaType() == QMetaType::fromType<RepProfileVO>())
        return entry.value<RepProfileVO>();
    return Records::fromMap<RepProfileVO>(entry.toMap());
}
} // namespace

void ValidateCustomerModel::wire(Context& context)
{
    m_bus = &context.bus();
    m_appConfig = context.get<AppConfigModel>();
    m_repProfile = context.get<IRepProfileModel>();
}

void ValidateCustomerModel::validateCustomer(const QString& email, bool withRep,
                                             const QString& repAcctNr, const QString& callFrom)
{
    calls.append(QStringLiteral("validateCustomer(%1,%2,%3,%4)")
                     .arg(email, withRep ? QStringLiteral("true") : QStringLiteral("false"),
                          repAcctNr, callFrom));
    QVariantMap data{{CALL_FROM, callFrom}};
    if (answer == CustomerModelEvent::VALIDATE_CUSTOMER_SUCCESS && !repProfileList.isEmpty()) {
        data.insert(REP_PROFILE_LIST, repProfileList);
        data.insert(REP_ACCOUNT_NO, repAcctNr);
    }
    Scheduler::current().after(
        0, this, [this, key = answer, data] { m_bus->dispatch(CustomerModelEvent(key, data)); });
}

// The listed representative of the account asked about becomes the customer's, in the profile
// model and in the user record. None listed under it: the stored representative stays, and the
// chain goes on with it.
void ValidateCustomerModel::takeRepresentative(const QVariantMap& data)
{
    if (!m_repProfile || !m_appConfig)
        return;
    const QString account = data.value(REP_ACCOUNT_NO).toString();
    const QVariantList listed = data.value(REP_PROFILE_LIST).toList();
    for (const QVariant& entry : listed) {
        const RepProfileVO representative = profileOf(entry);
        if (representative.acctNr != account)
            continue;
        m_repProfile->setRepProfile(representative);
        UserVO& user = m_appConfig->userVO();
        user.acctNr = representative.acctNr;
        user.customerUserId = representative.custId;
        user.customerType = representative.custTyp;
        user.customerEmail = representative.customerEmail;
        m_repProfile->saveData();
        m_appConfig->saveUserData();
        return;
    }
}

QList<SyncStep> ValidateCustomerModel::syncSteps()
{
    return {
        {.name = SyncStepNames::VALIDATE_CUSTOMER,
         .kinds = SyncStep::Full,
         .users = SyncStep::CustomerWithRep,
         .when = [](const ISyncRun& run) { return !run.userRecord().customerEmail.isEmpty(); },
         .start =
             [this](ISyncRun& run) {
                 const UserVO& user = run.userRecord();
                 validateCustomer(user.customerEmail, true, user.acctNr, SYNC_MANAGER_CALL);
                 return true;
             },
         .doneOn = {CustomerModelEvent::VALIDATE_CUSTOMER_SUCCESS,
                    CustomerModelEvent::VALIDATE_CUSTOMER_NOT_FOUND},
         .onDone =
             [this](ISyncRun& run, const Event* result) {
                 if (!result->is(CustomerModelEvent::VALIDATE_CUSTOMER_SUCCESS)) {
                     run.setMark(SyncStepNames::REP_PROFILE_RELOAD);
                     return;
                 }
                 const QVariantMap data = result->data().toMap();
                 if (data.contains(REP_PROFILE_LIST))
                     takeRepresentative(data);
                 run.setMark(SyncStepNames::CUSTOMER_VALIDATED);
             }},
    };
}
