/*
 * Sends an edited public profile to the gateway and, once it is accepted, copies the same values
 * into the record that SocialProfileRepModel owns. editSocialProfileRep() completes the values and
 * makes the call, and onAnswer() applies them, saves the record and raises the success event. A
 * refusal enters through onRefused() and is either turned into an event by refuse() or kept in the
 * model while an outage check runs. In that case checkOutage() releases it later, so the held
 * answer and its flag are the state shared between the two steps.
 */
#include "SocialProfileRepEditModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/AppConfigVO.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/records/JsConv.h"
#include "core/service/IErrorTexts.h"
#include "core/service/IUserSession.h"
#include "launch/events/OutageModelEvent.h"
#include "profile/events/SocialProfileModelEvent.h"
#include "SocialProfileRepModel.h"

#include <QJsonArray>

namespace {
const QString SOCIAL_PROFILE = QStringLiteral("socialProfile");
const QString FIELD_ERRORS = QStringLiteral("100");
const QString KVE = QStringLiteral("510");
const QString OUTAGE = QStringLiteral("512");
// The generic failure's record, as the remote log reads it.
const QString GENERIC_DESC = QStringLiteral("Socila Profile API issue while update");
constexpr int GENERIC_ERROR_NUMBER = 100;

// A missing or empty "errors" list, or a first entry that is no object, gives an empty object, so
// callers can look up keys without checking first.
QJsonObject firstError(const QJsonObject& answer)
{
    const QJsonArray errors = answer.value(u"errors").toArray();
    return errors.isEmpty() ? QJsonObject() : errors.first().toObject();
}
} // namespace

void SocialProfileRepEditModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_appConfig = context.get<AppConfigModel>();
    m_profile = context.get<SocialProfileRepModel>();
    m_errorTexts = context.get<IErrorTexts>();
}

void SocialProfileRepEditModel::editSocialProfileRep(const QVariantMap& values)
{
    call(GatewayCall(EDIT, SERVICE_ID, SERVICE_ID)
             .answeredAs(QStringLiteral("mergeSocialProfileResp"))
             .asSignedIn()
             .withErrorCode(TRANSPORT_ERROR_CODE)
             .withFields({{SOCIAL_PROFILE, completed(values)}}));
}

QVariantMap SocialProfileRepEditModel::completed(const QVariantMap& values) const
{
    // Works on a copy with the caller's values first. Example: outside "US", values holding just
    // frstNm "Ann" keep "Ann" and gain the stored lastNm and emailAddrTxt.
    QVariantMap sent = values;
    const QString market = session() ? session()->marketCode() : QString();
    // Without a session the market is empty, which counts as not "US", so the stored values are
    // filled in then too.
    if (market != QLatin1String("US") && m_profile) {
        const SocialProfileRepVO& stored = m_profile->socialProfileRepVO();
        const QList<std::pair<QString, QString>> fallbacks{
            {QStringLiteral("frstNm"), stored.frstNm},
            {QStringLiteral("lastNm"), stored.lastNm},
            {QStringLiteral("emailAddrTxt"), stored.emailAddrTxt}};
        for (const auto& [name, value] : fallbacks) {
            // The test is for the key, not for its text: a name passed as "" is sent as "" and is
            // not replaced by the stored one.
            if (!sent.contains(name))
                sent.insert(name, value);
        }
    }
    // Inserted last, so it overwrites an acctNr that came with the values.
    sent.insert(QStringLiteral("acctNr"), session() ? session()->acctNr() : QString());
    return sent;
}

// The values of this answer's own call, never those of a later save.
void SocialProfileRepEditModel::onAnswer(const GatewayAnswer& answer)
{
    if (!m_profile)
        return;
    const QJsonObject sent =
        QJsonObject::fromVariantMap(answer.call.fields.value(SOCIAL_PROFILE).toMap());
    // updateSocialProfileVO() throws before setSocialProfileRepVO() runs, for instance when "addr"
    // is plain text, so a failure leaves the record unchanged and raises no success event.
    try {
        m_profile->setSocialProfileRepVO(
            m_profile->updateSocialProfileVO(sent, m_profile->socialProfileRepVO()));
    } catch (const std::exception& error) {
        logFailedAnswer();
        reportResultError(QStringLiteral("updateVo"), QString::fromUtf8(error.what()),
                          QStringLiteral("0"));
        return;
    }
    // The record is replaced and saved before the event goes out, so listeners that read it find
    // the new values.
    m_profile->saveItem();
    bus()->raise(SocialProfileModelEvent::SOCIAL_PROFILE_EDIT_SUCCESS);
}

void SocialProfileRepEditModel::onRefused(const GatewayAnswer& answer)
{
    // A fault is refused with an empty answer. It has neither code nor errors, so refuse() ends in
    // its generic report.
    if (answer.isFault) {
        refuse({});
        return;
    }
    if (awaitsOutageCheck(answer.envelope))
        return;
    refuse(answer.envelope);
}

bool SocialProfileRepEditModel::awaitsOutageCheck(const QJsonObject& answer)
{
    const QString code = JsConv::toText(answer.value(u"code"));
    const QString errCd = JsConv::toText(firstError(answer).value(u"errCd"));
    // Any one of the three signs is enough: code "510", code "512", or "10102" as the first
    // error's errCd.
    if (code != KVE && code != OUTAGE && errCd != QLatin1String("10102"))
        return false;
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const QStringList listed = settings ? settings->outageErrorCode : QStringList();
    // The configured codes need not match the received one. A refusal with code "510" is held back
    // even if the list has just "A512".
    if (!listed.contains(QStringLiteral("A10102")) && !listed.contains(QStringLiteral("A510")) &&
        !listed.contains(QStringLiteral("A512")))
        return false;
    // Answer and flag are set before the event, so a checkOutage() call made while the event is
    // being handled already finds them.
    m_answerAwaitingOutage = answer;
    m_awaitsOutage = true;
    bus()->raise(OutageModelEvent::CHECK_OUTAGE,
                 QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject*>(this)}});
    return true;
}

void SocialProfileRepEditModel::checkOutage()
{
    // Clearing the flag first means one held refusal is reported once; a further call returns
    // here.
    if (!m_awaitsOutage)
        return;
    m_awaitsOutage = false;
    refuse(m_answerAwaitingOutage);
}

void SocialProfileRepEditModel::refuse(const QJsonObject& answer)
{
    const QString code = JsConv::toText(answer.value(u"code"));
    const QJsonValue errors = answer.value(u"errors");
    // The order of the cases matters. Code "100" with a missing or empty errors list has no fields
    // to name and falls through to the generic report.
    if (code == FIELD_ERRORS && errors.isArray() && !errors.toArray().isEmpty()) {
        bus()->raise(SocialProfileModelEvent::ON_FIELD_VALIDATION_ERROR,
                     QVariantMap{{QStringLiteral("message"), fieldErrorMessage(errors.toArray())}});
        return;
    }
    // A "510" gets here when no outage code is configured for it, or after the outage check has
    // released it.
    if (code == KVE) {
        bus()->raise(AppErrorEvent::KVE_ERROR);
        return;
    }
    logFailedAnswer();
    bus()->dispatch(AppErrorEvent(
        AppErrorEvent::ON_RESULT_ERROR,
        QVariantMap{{QStringLiteral("functionName"), QStringLiteral("onResult")},
                    {QStringLiteral("className"), QStringLiteral("SocialProfileRepEditModel")},
                    {QStringLiteral("desc"), GENERIC_DESC},
                    {QStringLiteral("errCode"), GENERIC_ERROR_NUMBER}}));
}

// "text:field" or "text" per error, in order, joined by "|".
QString SocialProfileRepEditModel::fieldErrorMessage(const QJsonArray& errors) const
{
    // Example, if the texts come back unchanged: "Too long" for lastNm followed by "Try later"
    // without a field gives "Too long:lastNm|Try later".
    QStringList pieces;
    for (const QJsonValue& entry : errors) {
        const QJsonObject error = entry.toObject();
        const QString field = JsConv::toText(error.value(u"fieldName"));
        // An error without errMsg still adds a piece, ":lastNm" if it names that field, so the
        // number of pieces equals the number of errors.
        QString text = QStringLiteral("");
        if (error.contains(u"errMsg")) {
            const QString code = JsConv::toText(error.value(u"errCd"));
            const QString message = JsConv::toText(error.value(u"errMsg"));
            text =
                m_errorTexts ? m_errorTexts->getErrorMsgByCode(code, message, -1, field) : message;
        }
        pieces.append(field.isEmpty() ? text : text + QLatin1Char(':') + field);
    }
    return pieces.join(QLatin1Char('|'));
}
