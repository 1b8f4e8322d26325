/*
 * Asks the gateway which representatives know an e-mail address and turns the outcome into an
 * event on the bus. validateCustomer stores the caller's mark under a fresh tag and sends the
 * call. beforeAnswer then moves that mark into m_reading, and read, which serves plain and refused
 * answers alike, picks the event. The sync step at the end starts the same request, and on success
 * takeRepresentative copies the matching representative into the profile model and the user
 * record.
 */
#include "ValidateCustomerModel.h"

#include "configuration/model/AppConfigModel.h"
#include "core/constants/AppConstants.h"
#include "core/constants/ErrorConstants.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/records/JsConv.h"
#include "core/records/Records.h"
#include "launch/constants/SyncStepNames.h"
#include "launch/model/ISyncRun.h"
#include "profile/model/IRepProfileModel.h"

#include <QJsonArray>

namespace {
const QString PROFILE = QStringLiteral("custProfile");
// These three keys are written into the event's data by read, and takeRepresentative looks up the
// first two again, so both sides have to change together.
const QString REP_PROFILE_LIST = QStringLiteral("repProfileList");
const QString REP_ACCOUNT_NO = QStringLiteral("repAccountNo");
const QString CALL_FROM = QStringLiteral("callFrom");
const QString NO_PROFILE_CODE = QStringLiteral("10200");
const QString TRANSPORT_ERROR_CODE = QStringLiteral("021");

// Accepts a list entry either as a typed record, which is how read puts it into the event, or as a
// plain map of fields.
RepProfileVO profileOf(const QVariant& entry)
{
    if (entry.metaType() == QMetaType::fromType<RepProfileVO>())
        return entry.value<RepProfileVO>();
    return Records::fromMap<RepProfileVO>(entry.toMap());
}

QString text(const QJsonObject& object, const QString& key)
{
    return JsConv::toText(object.value(key));
}
} // namespace

void ValidateCustomerModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_appConfig = context.get<AppConfigModel>();
    m_repProfile = context.get<IRepProfileModel>();
}

void ValidateCustomerModel::validateCustomer(const QString& email, bool withRep,
                                             const QString& repAcctNr, const QString& callFrom)
{
    // These two members hold the latest call's values only, so a second call overwrites them while
    // the first is still out. Answers therefore report from m_marks instead.
    this->callFrom = callFrom;
    repAccountNo = repAcctNr;
    QVariantMap fields{{QStringLiteral("emailAddrTxt"), email}};
    if (withRep && !repAcctNr.isEmpty())
        fields.insert(QStringLiteral("repAcctNr"), repAcctNr);
    // Each call gets its own tag, the first being 1. With calls 1 and 2 both out, an answer to 1
    // takes only the mark of 1, whichever answer comes first.
    const quint64 tag = ++m_nextTag;
    // Stored before the call goes out, so the mark is already there when the answer or failure is
    // handled.
    m_marks.insert(tag, {callFrom, repAcctNr});
    setLastAction(VALIDATE_CUSTOMER);
    // Not signed in: the common members are devKey, version, mrktCd and langCd alone.
    call(GatewayCall(VALIDATE_CUSTOMER, AppConstants::GET_MY_REP, PROFILE)
             .answeredAs(PROFILE)
             .withFields(fields)
             .withoutTokenRenewal()
             .readingEveryAnswer()
             .parsedBy(PARSE_STEP)
             .withErrorCode(TRANSPORT_ERROR_CODE)
             .taggedAs(tag));
}

// A missing or non-array custProfileList gives an empty list.
QList<RepProfileVO> ValidateCustomerModel::profilesOf(const QJsonObject& custProfile)
{
    QList<RepProfileVO> profiles;
    // The customer's address stands once on the enclosing object and is copied into every record.
    const QString customerEmail = text(custProfile, QStringLiteral("emailAddrTxt"));
    for (const QJsonValue& value : custProfile.value(QStringLiteral("custProfileList")).toArray()) {
        const QJsonObject entry = value.toObject();
        RepProfileVO profile;
        profile.emailAddrTxt = text(entry, QStringLiteral("repEmailAddrTxt"));
        profile.frstNm = text(entry, QStringLiteral("repFrstNm"));
        profile.lastNm = text(entry, QStringLiteral("repLastNm"));
        profile.displayName = profile.frstNm + u' ' + profile.lastNm;
        profile.custTyp = text(entry, QStringLiteral("custTyp"));
        profile.acctNr = text(entry, QStringLiteral("repAcctNr"));
        profile.custId = text(entry, QStringLiteral("custId"));
        profile.customerEmail = customerEmail;
        profile.phone = QStringLiteral("");
        profile.vanityName = QStringLiteral("");
        profiles.append(profile);
    }
    return profiles;
}

void ValidateCustomerModel::onAnswer(const GatewayAnswer& answer)
{
    read(answer);
}

// A fault reaches here with or without the answer object: alone it is unreadable.
void ValidateCustomerModel::onRefused(const GatewayAnswer& answer)
{
    read(answer);
}

void ValidateCustomerModel::beforeAnswer(const GatewayCall& call)
{
    // take also removes the entry, so an answered call leaves nothing behind in m_marks; an
    // unknown tag yields empty marks.
    m_reading = m_marks.take(call.tag);
}

void ValidateCustomerModel::onCallFailed(const GatewayCall& call, const ServiceFailure& failure)
{
    // A failed call never gets to read, so its mark is dropped here.
    m_marks.remove(call.tag);
    GatewayModel::onCallFailed(call, failure);
}

// The order of the checks decides the outcome: a usable list or the no-profile code wins even when
// a fault came with the answer, and the fault is looked at only after both.
void ValidateCustomerModel::read(const GatewayAnswer& answer)
{
    const Marks marks = m_reading;
    const QJsonValue value = answer.body.value(PROFILE);
    if (!value.isObject()) {
        reportParseFailure(PARSE_STEP, QStringLiteral("The answer has no \"custProfile\""),
                           QStringLiteral("0"));
        return;
    }
    const QJsonObject profile = value.toObject();
    const QVariantMap mark{{CALL_FROM, marks.callFrom}};
    // An empty array still counts as a listed answer, while success without an array falls through
    // to the checks below.
    if (GatewayModel::isSuccess(profile.value(QStringLiteral("success"))) &&
        profile.value(QStringLiteral("custProfileList")).isArray()) {
        QVariantList listed;
        for (const RepProfileVO& entry : profilesOf(profile))
            listed.append(QVariant::fromValue(entry));
        bus()->dispatch(CustomerModelEvent(CustomerModelEvent::VALIDATE_CUSTOMER_SUCCESS,
                                           QVariantMap{{REP_PROFILE_LIST, listed},
                                                       {REP_ACCOUNT_NO, marks.repAccountNo},
                                                       {CALL_FROM, marks.callFrom}}));
        return;
    }
    const QJsonArray errors = profile.value(QStringLiteral("errors")).toArray();
    // Only the first error is compared; the emptiness test has to come first because first() needs
    // an element.
    if (!errors.isEmpty() &&
        text(errors.first().toObject(), QStringLiteral("errCd")) == NO_PROFILE_CODE) {
        bus()->dispatch(CustomerModelEvent(CustomerModelEvent::VALIDATE_CUSTOMER_SUCCESS, mark));
        return;
    }
    if (answer.isFault && answer.code == ErrorConstants::CODE_400) {
        bus()->raise(AppErrorEvent::INVALID_DATA_FORMAT, answer.msg);
        return;
    }
    // Any other fault would leave the caller waiting: the convention's result error.
    if (answer.isFault) {
        // Calls the base version by name, since this class's own onRefused would lead straight
        // back into read.
        GatewayModel::onRefused(answer);
        return;
    }
    bus()->dispatch(CustomerModelEvent(CustomerModelEvent::VALIDATE_CUSTOMER_NOT_FOUND, mark));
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
    // The first match ends the search: for account "22" and listed accounts "11" and "22", the
    // second entry is taken.
    for (const QVariant& entry : listed) {
        const RepProfileVO representative = profileOf(entry);
        if (representative.acctNr != account)
            continue;
        m_repProfile->setRepProfile(representative);
        // Held by reference, so the assignments change the model's own user record before
        // saveUserData is called.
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
                 // Not found sets the reload mark and leaves CUSTOMER_VALIDATED unset.
                 if (!result->is(CustomerModelEvent::VALIDATE_CUSTOMER_SUCCESS)) {
                     run.setMark(SyncStepNames::REP_PROFILE_RELOAD);
                     return;
                 }
                 const QVariantMap data = result->data().toMap();
                 // The no-profile answer carries only callFrom, so the stored representative is
                 // left alone, yet the customer still counts as validated.
                 if (data.contains(REP_PROFILE_LIST))
                     takeRepresentative(data);
                 run.setMark(SyncStepNames::CUSTOMER_VALIDATED);
             }},
    };
}
