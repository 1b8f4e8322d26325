/*
 * Turns a call description into a request and its outcome into one of the model's hooks. call()
 * and loadDocument() build a PendingCall, and send() files it in m_calls under the request id.
 * onResult() and onError() take it out again by that id, so an outcome is handled under the call
 * it answers, whatever was sent since. A signed-in call answered "600" moves to m_awaitingToken
 * instead, until refreshToken() sends it again or dropCallsAwaitingToken() gives it up. Parse
 * failures and exceptions from guarded hooks end in reportParseFailure(), which finds the call
 * through m_reading.
 */
#include "GatewayModel.h"

#include "core/constants/AppConstants.h"
#include "core/constants/ErrorConstants.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/records/JsConv.h"
#include "core/utils/BoundedXml.h"
#include "core/utils/JsonTree.h"
#include "core/utils/Utils.h"
#include "IErrorTexts.h"
#include "IRetryRegistry.h"
#include "IServiceDirectory.h"
#include "ITokenRenewal.h"
#include "IUserSession.h"
#include "PackagedRecord.h"

#include <QDebug>
#include <QDomDocument>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QScopedValueRollback>

#include <algorithm>
#include <exception>

namespace {
const QString FAULT = QStringLiteral("QVSFault");
const QString ON_RESULT = QStringLiteral("onResult");
// errCode of a failure that has no number of its own (a missing or mistyped field).
const QString NO_ERROR_NUMBER = QStringLiteral("0");
// The lowest HTTP status of an error page.
constexpr int FIRST_ERROR_STATUS = 400;

// The call's answer object: by its name, else the answer's first object.
bool findEnvelope(const QJsonObject& body, const QString& name, QJsonObject* envelope)
{
    // A named object that is missing or of another type leaves an empty envelope and gives false.
    // A caller that tolerates this, as readAnswer() does for refusesMissingAnswer, can go on with
    // the empty object.
    if (!name.isEmpty()) {
        *envelope = body.value(name).toObject();
        return body.value(name).isObject();
    }
    // QJsonObject keeps its keys sorted, so "first" means first by key, not by position in the
    // text: {"zeta": {}, "auth": {}} gives "auth". Members that are not objects are passed over.
    for (auto it = body.begin(); it != body.end(); ++it) {
        if (it.value().isObject()) {
            *envelope = it.value().toObject();
            return true;
        }
    }
    return false;
}

// The answer as the call reads it from the tree: every member in `body` but the call's tree
// member of its envelope, which stays in the tree. False when the tree turns the bytes away.
bool readFromTree(const GatewayCall& call, const QByteArray& bytes, GatewayAnswer* answer)
{
    auto tree = std::make_shared<JsonTree>();
    // Nothing is written to the answer before this check, so parseAnswer() can hand the same
    // answer to QJsonDocument after a false.
    if (!tree->read(bytes) || !tree->root().isObject())
        return false;
    QJsonObject body;
    for (const JsonTreeValue member : tree->root().members()) {
        const QString key = QString::fromUtf8(member.keyBytes());
        // Only the object under answerName is split. The rest, a QVSFault included, is copied
        // whole, so the fault check in readAnswer() works the same for both parsers.
        if (key != call.answerName || !member.isObject()) {
            body.insert(key, member.toJsonValue());
            continue;
        }
        // With answerName "list" and treeMember "items", {"list": {"success": true, "items":
        // [...]}} leaves {"list": {"success": true}} in the body, and treeMember refers to the
        // array.
        QJsonObject envelope;
        for (const JsonTreeValue field : member.members()) {
            const QString name = QString::fromUtf8(field.keyBytes());
            if (name == call.treeMember)
                answer->treeMember = field;
            else
                envelope.insert(name, field.toJsonValue());
        }
        body.insert(key, envelope);
    }
    answer->body = body;
    // The answer shares ownership of the tree because treeMember is read from it. A hook that
    // keeps treeMember beyond the answer has to keep this pointer as well.
    answer->tree = std::move(tree);
    return true;
}

void readResultFields(GatewayAnswer* answer)
{
    const QJsonObject& e = answer->envelope;
    // A fault is never a success, even if its object carries a "success" of true.
    answer->success =
        !answer->isFault && GatewayModel::isSuccess(e.value(QLatin1String("success")));
    answer->code = JsConv::toText(e.value(QLatin1String("code")));
    answer->msg = JsConv::toText(e.value(QLatin1String("msg")));
    answer->errors = e.value(QLatin1String("errors")).toArray();
    answer->token = JsConv::toText(e.value(QLatin1String("token")));
}
} // namespace

// Text counts as success only when it spells "true" in any case: "TRUE" passes, "1" and "yes" do
// not. Values of other types go by JsConv::toFlag().
bool GatewayModel::isSuccess(const QJsonValue& value)
{
    if (value.isString())
        return value.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return JsConv::toFlag(value);
}

// Has to run before the first call to have full effect. Each use of these pointers is checked for
// null, so an absent service costs only its own step: without a directory devKey and version are
// left out, and without a renewal service no call waits for a token.
void GatewayModel::wire(Context& context)
{
    m_bus = &context.bus();
    m_directory = context.get<IServiceDirectory>();
    m_session = context.get<IUserSession>();
    m_renewal = context.get<ITokenRenewal>();
    m_errorTexts = context.get<IErrorTexts>();
    m_retries = context.get<IRetryRegistry>();
}

// Built in layers whose order decides who wins: common fields, then credentials, then the removal
// of leftOutFields, then the call's own fields.
QVariantMap GatewayModel::envelope(const GatewayCall& call) const
{
    // Returns ahead of the credentials too, so asSignedIn() adds none of them to such an envelope
    // here.
    if (call.ownFieldsOnly)
        return {{call.envelopeName, call.fields}};
    QVariantMap fields;
    if (m_directory) {
        fields[QStringLiteral("devKey")] = m_directory->getAPIKey(call.serviceId);
        fields[QStringLiteral("version")] = call.version == GatewayCall::Version::Private
                                                ? m_directory->getAPIPrivateVersion(call.serviceId)
                                                : m_directory->getAPIPublicVersion(call.serviceId);
    }
    if (m_session) {
        fields[QStringLiteral("mrktCd")] = m_session->marketCode();
        fields[QStringLiteral("langCd")] = m_session->langCode();
        if (call.signedIn) {
            const QList<std::pair<QString, QString>> credentials{
                {QStringLiteral("userId"), m_session->userId()},
                {QStringLiteral("acctNr"), m_session->acctNr()},
                {QStringLiteral("token"), m_session->token()}};
            // Without leavesOutEmptyCredentials an empty value is still sent, as an empty string
            // under its name.
            for (const auto& [name, value] : credentials) {
                if (!call.leavesOutEmptyCredentials || !value.isEmpty())
                    fields[name] = value;
            }
        }
        const QString zant = call.zantRollout ? m_session->zantRolloutComplete() : QString();
        if (!zant.isEmpty())
            fields[QStringLiteral("isZantRolloutComplete")] = zant;
    }
    // Removal comes before the call's own fields go in, so it touches common ones only: a call
    // that leaves out "acctNr" but sets its own "acctNr" still sends its own.
    for (const QString& name : call.leftOutFields)
        fields.remove(name);
    fields.insert(call.fields);
    return {{call.envelopeName, fields}};
}

void GatewayModel::registerRetry(const QString& methodName)
{
    // Qt looks methods up by full signature, so "loadProfile" is sought as "loadProfile()". A
    // method with parameters, or one unknown to the meta-object, is not found. That gives a
    // warning only; the target is registered either way.
    const QByteArray signature = methodName.toLatin1() + "()";
    if (metaObject()->indexOfMethod(signature.constData()) < 0)
        qWarning().noquote() << metaObject()->className() << "cannot be retried by" << methodName
                             << "- make it Q_INVOKABLE and without arguments";
    if (m_retries)
        m_retries->setRetryTarget(this, methodName);
}

quint64 GatewayModel::call(const GatewayCall& call)
{
    PendingCall pending;
    pending.call = call;
    pending.url = call.url;
    // A GET call takes its fields flat, as query values, so neither the common fields nor the
    // session's credentials are added.
    pending.envelope = call.byGetRequest ? call.fields : envelope(call);
    if (pending.url.isEmpty() && m_directory)
        pending.url = PackagedRecord::answerFor(m_directory->getServiceURL(call.serviceId),
                                                call.serviceId, call.fields);
    return send(pending);
}

// Only the call's own url is used: no envelope is built, and the directory is not asked for an
// address.
quint64 GatewayModel::loadDocument(const GatewayCall& call)
{
    PendingCall pending;
    pending.call = call;
    pending.call.reading = GatewayCall::Reading::Document;
    pending.url = call.url;
    return send(pending);
}

quint64 GatewayModel::send(const PendingCall& pending)
{
    // Set before the request is made, because a request keeps the action it was sent under. A
    // re-send after renewal thereby gets its own action back, not that of the latest call.
    setCurrentAction(pending.call.action);
    const bool document = pending.call.reading == GatewayCall::Reading::Document;
    const QString method = pending.call.byGetRequest ? GET : POST;
    const ServiceRequest::Limit limit =
        pending.call.isList ? ServiceRequest::Limit::List : ServiceRequest::Limit::Answer;
    const quint64 id = document ? loadXML(pending.url, limit)
                                : read(pending.url, pending.envelope, method, -1, limit);
    // The id is known only once the request is made, so the call is filed afterwards. This relies
    // on the outcome arriving after read() or loadXML() has returned; an earlier one would find no
    // entry and be ignored by onResult() and onError().
    m_calls.insert(id, pending);
    return id;
}

void GatewayModel::refreshToken()
{
    QList<PendingCall> waiting;
    // The list is emptied before the loop, so a call parked while it runs lands in the fresh list
    // and does not disturb the iteration.
    waiting.swap(m_awaitingToken);
    for (PendingCall& pending : waiting) {
        if (!pending.call.signedIn)
            continue;
        // toMap() gives a copy, which has to be written back below. Apart from the token and what
        // beforeResend() changes, the fields go out as first built, even if the session has
        // changed meanwhile.
        QVariantMap fields = pending.envelope.value(pending.call.envelopeName).toMap();
        fields[QStringLiteral("token")] = m_session ? m_session->token() : QString();
        beforeResend(pending.call, &fields);
        pending.envelope[pending.call.envelopeName] = fields;
        // Limits a call to one renewal: a first "600" parks it, but a second one, after the
        // re-send, makes awaitToken() return false and is handled as an ordinary answer.
        pending.afterRenewal = true;
        send(pending);
    }
}

// A call parked for a token still counts as out, since its outcome is yet to come.
bool GatewayModel::hasCallOut(const QString& action) const
{
    const auto ofAction = [&action](const PendingCall& pending) {
        return pending.call.action == action;
    };
    return std::any_of(m_calls.cbegin(), m_calls.cend(), ofAction) ||
           std::any_of(m_awaitingToken.cbegin(), m_awaitingToken.cend(), ofAction);
}

// Gives up the parked calls only; those in m_calls still get their outcome. The list is emptied
// first, so onDropped() may start new calls.
void GatewayModel::dropCallsAwaitingToken()
{
    QList<PendingCall> dropped;
    dropped.swap(m_awaitingToken);
    for (const PendingCall& pending : std::as_const(dropped))
        onDropped(pending.call);
}

bool GatewayModel::awaitToken(const PendingCall& pending)
{
    if (pending.afterRenewal || !m_renewal)
        return false;
    // Parked before the renewal is asked for, so that a refreshToken() coming straight back would
    // already find the call.
    m_awaitingToken.append(pending);
    m_renewal->getNewToken(this);
    return true;
}

void GatewayModel::onResult(const ServiceResult& result)
{
    // Goes first because it stores lastEventData(), which logFailedAnswer() writes out if reading
    // fails further down.
    BaseService::onResult(result);
    const auto found = m_calls.constFind(result.request.id);
    if (found == m_calls.cend())
        return;
    // Copied because erasing ends the entry's life. Erasing before the hooks run lets a hook send
    // the same action again, and hasCallOut() no longer counts this call.
    const PendingCall pending = found.value();
    m_calls.erase(found);
    // Lets reportParseFailure() know which call is being read. It points to the local copy, so it
    // must not outlast this method; the rollback restores the earlier value on every way out,
    // exceptions included.
    const QScopedValueRollback<const GatewayCall*> reading(m_reading, &pending.call);
    beforeAnswer(pending.call);
    if (!pending.call.parseStep.isEmpty())
        setLastAction(pending.call.parseStep);
    switch (pending.call.reading) {
    case GatewayCall::Reading::Envelope:
        readAnswer(pending, result);
        break;
    case GatewayCall::Reading::Document:
        readDocument(pending, result);
        break;
    case GatewayCall::Reading::Text:
        guarded([&] { onText(pending.call, result); });
        break;
    }
}

QString GatewayModel::functionName(const GatewayCall& call)
{
    return call.parseStep.isEmpty() ? ON_RESULT : call.parseStep;
}

// Read by the tree when the call takes a member from it and the tree takes the bytes; by
// QJsonDocument otherwise, which also words a syntax error.
bool GatewayModel::parseAnswer(const PendingCall& pending, const ServiceResult& result,
                               GatewayAnswer* answer)
{
    const GatewayCall& call = pending.call;
    // The tree reader finds the envelope by name, so a call without answerName is read by
    // QJsonDocument even if it names a treeMember.
    const bool byTree = !call.treeMember.isEmpty() && !call.answerName.isEmpty();
    if (byTree && readFromTree(call, result.body, answer))
        return true;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(result.body, &error);
    // Valid JSON can still be the wrong shape: "[1]" parses without error but is no object, and is
    // reported with errCode "0", the number of NoError.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        const bool syntax = error.error != QJsonParseError::NoError;
        reportParseFailure(functionName(call),
                           syntax ? error.errorString()
                                  : QStringLiteral("The answer is not a JSON object"),
                           QString::number(int(error.error)));
        return false;
    }
    answer->body = document.object();
    return true;
}

void GatewayModel::readAnswer(const PendingCall& pending, const ServiceResult& result)
{
    GatewayAnswer answer;
    if (!parseAnswer(pending, result, &answer))
        return;
    answer.call = pending.call;
    answer.result = result;
    answer.afterRenewal = pending.afterRenewal;
    // Looked for before the call's own object, so an answer holding both is treated as a fault.
    answer.isFault = answer.body.value(FAULT).isObject();
    if (answer.isFault) {
        answer.envelope = answer.body.value(FAULT).toObject();
    } else if (!findEnvelope(answer.body, pending.call.answerName, &answer.envelope) &&
               !pending.call.refusesMissingAnswer) {
        reportParseFailure(functionName(pending.call),
                           QStringLiteral("The answer has no \"%1\"").arg(pending.call.answerName),
                           NO_ERROR_NUMBER);
        return;
    }
    readResultFields(&answer);

    if (!answer.success) {
        // Only a signed-in call has a token to renew; for any other "600" is a refusal.
        const bool renews = pending.call.signedIn && pending.call.renewsToken;
        // Tested before faults are told apart, so a fault with "600" waits for a token too.
        // awaitToken() stands last because it parks the call as a side effect.
        if (answer.code == ErrorConstants::CODE_600 && renews && awaitToken(pending)) {
            guarded([&] { onAwaitingToken(answer); });
            return;
        }
        if (!pending.call.readsEveryAnswer || answer.isFault) {
            guarded([&] { onRefused(answer); });
            return;
        }
    }
    // Stored before onAnswer(), so calls sent from that hook already carry the new token. An empty
    // token never replaces the session's, and a refused answer has returned before this point.
    if (pending.call.signedIn && !pending.call.tokenKeptByModel && !answer.token.isEmpty() &&
        m_session)
        m_session->storeToken(answer.token);
    guarded([&] { onAnswer(answer); });
}

// An error page is never the document, however well-formed it is.
void GatewayModel::readDocument(const PendingCall& pending, const ServiceResult& result)
{
    // Only documents are judged by status: readAnswer() goes by the body, whatever the status. A
    // 503 is reported here with errCode "503".
    if (result.status >= FIRST_ERROR_STATUS) {
        reportParseFailure(functionName(pending.call),
                           QStringLiteral("The answer has the HTTP status %1").arg(result.status),
                           QString::number(result.status));
        return;
    }
    QDomDocument document;
    QString message;
    int line = 0;
    if (!BoundedXml::setContent(&document, result.body, &message, &line)) {
        onMalformedDocument(pending.call, QStringLiteral("%1 (line %2)").arg(message).arg(line));
        return;
    }
    guarded([&] { onDocument(pending.call, document); });
}

template <class Hook>
void GatewayModel::guarded(Hook&& hook)
{
    // Keeps an exception of a hook from leaving onResult(), and reports it under the last action,
    // so a hook that sets one before each step names the step that broke. Exceptions not derived
    // from std::exception pass through.
    try {
        hook();
    } catch (const std::exception& error) {
        reportParseFailure(lastAction().isEmpty() ? ON_RESULT : lastAction(),
                           QString::fromUtf8(error.what()), NO_ERROR_NUMBER);
    }
}

// The default for refusals: an ordinary one gets its text by code through errorText(), a fault
// keeps the gateway's message.
void GatewayModel::onRefused(const GatewayAnswer& answer)
{
    if (!answer.isFault) {
        reportResultError(ON_RESULT, errorText(answer.code, answer.msg), answer.code);
        return;
    }
    if (answer.code == ErrorConstants::CODE_400 && answer.call.faultIsInvalidData) {
        logFailedAnswer();
        if (m_bus)
            m_bus->dispatch(AppErrorEvent(AppErrorEvent::INVALID_DATA_FORMAT, answer.msg));
        return;
    }
    // A fault is the gateway's own word on the call, reported as it is.
    logFailedAnswer();
    reportResultError(functionName(answer.call), answer.msg, answer.code);
}

void GatewayModel::onMalformedDocument(const GatewayCall& call, const QString& desc)
{
    reportParseFailure(functionName(call), desc, NO_ERROR_NUMBER);
}

void GatewayModel::onDocument(const GatewayCall& call, const QDomDocument& document)
{
    Q_UNUSED(call);
    Q_UNUSED(document);
}

void GatewayModel::onText(const GatewayCall& call, const ServiceResult& result)
{
    Q_UNUSED(call);
    Q_UNUSED(result);
}

void GatewayModel::onError(const ServiceFailure& failure)
{
    BaseService::onError(failure);
    const auto found = m_calls.constFind(failure.request.id);
    if (found == m_calls.cend())
        return;
    // Copied before the erase for the same reason as in onResult(), as onCallFailed() needs it
    // afterwards.
    const GatewayCall call = found.value().call;
    m_calls.erase(found);
    onCallFailed(call, failure);
}

void GatewayModel::onCallFailed(const GatewayCall& call, const ServiceFailure& failure)
{
    Q_UNUSED(failure);
    // Recorded before the event goes out, so whoever handles the event finds this call's code.
    recordErrorCode(call);
    raiseNetworkFailure(call);
}

void GatewayModel::recordErrorCode(const GatewayCall& call)
{
    if (!call.errorCode.isEmpty())
        AppConstants::API_ERROR_CODE = call.errorCode;
}

void GatewayModel::raiseNetworkFailure(const GatewayCall& call)
{
    if (!m_bus)
        return;
    const QVariant data =
        call.offersRetry ? QVariant(QVariantMap{{QStringLiteral("isRetry"), true}}) : QVariant();
    m_bus->dispatch(AppErrorEvent(AppErrorEvent::NETWORK_FAILURE, data));
}

void GatewayModel::logFailedAnswer() const
{
    Utils::log(QStringLiteral("Last Action : ") + lastAction());
    Utils::log(QStringLiteral("RESPONSE\n") + lastEventData());
}

// An answer of a call with an error code that cannot be read is reported under that code, with
// the call's Retry, like a transfer that broke: support staff can tell the step, and the user
// has a way on.
void GatewayModel::reportParseFailure(const QString& functionName, const QString& desc,
                                      const QString& errCode)
{
    logFailedAnswer();
    QVariantMap step;
    // m_reading is set only while onResult() runs. A report made at any other time carries no step
    // code and no Retry.
    if (m_reading && !m_reading->errorCode.isEmpty()) {
        recordErrorCode(*m_reading);
        step.insert(AppErrorEvent::API_ERROR_CODE, m_reading->errorCode);
        if (m_reading->offersRetry)
            step.insert(QStringLiteral("isRetry"), true);
    }
    raiseResultError(functionName, desc, errCode, step);
    // Also runs after a hook threw, so the model may have taken in part of the answer by then.
    if (m_reading)
        onUnreadableAnswer(*m_reading);
}

void GatewayModel::reportResultError(const QString& functionName, const QString& desc,
                                     const QString& errCode)
{
    // The empty step means a refusal neither records the call's error code nor offers Retry,
    // unlike an unreadable answer.
    raiseResultError(functionName, desc, errCode, {});
}

void GatewayModel::raiseResultError(const QString& functionName, const QString& desc,
                                    const QString& errCode, const QVariantMap& step)
{
    if (!m_bus)
        return;
    // metaObject() is virtual, so className names the concrete model, not this base.
    QVariantMap data{{QStringLiteral("functionName"), functionName},
                     {QStringLiteral("className"), QString::fromLatin1(metaObject()->className())},
                     {QStringLiteral("desc"), desc},
                     {QStringLiteral("errCode"), errCode}};
    if (m_reportsMessageAndCode) {
        data.insert(QStringLiteral("message"), desc);
        data.insert(QStringLiteral("code"), errCode);
    }
    // Inserted last, so an entry of step replaces one of the same name above.
    data.insert(step);
    m_bus->dispatch(AppErrorEvent(AppErrorEvent::ON_RESULT_ERROR, data));
}

void GatewayModel::reportDataNotFound(const GatewayAnswer& answer)
{
    if (!m_bus)
        return;
    QVariantMap data{{QStringLiteral("code"), answer.code},
                     {QStringLiteral("message"), answer.msg}};
    // The first entry of errors replaces the answer's own code and message altogether; later
    // entries are not reported.
    if (!answer.errors.isEmpty())
        data = Utils::createErrorObj(answer.errors.first().toObject().toVariantMap());
    m_bus->dispatch(AppErrorEvent(AppErrorEvent::DATA_NOT_FOUND, data));
}

QString GatewayModel::errorText(const QString& code, const QString& msg, int userKind) const
{
    // msg stands in both when there is no text service and when it returns nothing, so the result
    // is empty only if msg is.
    const QString text = m_errorTexts ? m_errorTexts->getErrorMsgByCode(code, msg, userKind) : msg;
    return text.isEmpty() ? msg : text;
}
