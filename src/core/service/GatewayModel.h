#pragma once

#include "BaseService.h"
#include "GatewayAnswer.h"
#include "GatewayCall.h"

#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariantMap>

class EventBus;
class IErrorTexts;
class IRetryRegistry;
class IServiceDirectory;
class ITokenRenewal;
class IUserSession;
class QDomDocument;

// The service-call convention that every gateway model follows, written once. A model
// describes each call (GatewayCall) and overrides the hooks it needs; the base builds the
// envelope, reads the answer, renews an expired token, records error codes and the retry
// target, and raises the app-wide failure events.
//
//     class RepProfileModel : public GatewayModel {
//         Q_OBJECT
//     public:
//         Q_INVOKABLE void loadRepProfile() {
//             registerRetry("loadRepProfile");
//             call(GatewayCall(GET_PROFILE, AppConstants::GET_REP_INFO, "profile")
//                      .answeredAs("profile").asSignedIn().withErrorCode("015").offeringRetry());
//         }
//     protected:
//         void onAnswer(const GatewayAnswer& answer) override {   // success true
//             setLastAction("parseRepProfile");
//             ...parse answer.value("data"), save, raise REP_PROFILE_LOADED;
//             // a failure is thrown (std::exception) or reported with reportParseFailure
//         }
//         void onRefused(const GatewayAnswer& answer) override {  // success false, faults
//             bus()->raise(AppDataEvent::REP_PROFILE_LOAD_FAILURE);
//             GatewayModel::onRefused(answer);
//         }
//     };
//
// What happens to an answer read by the envelope convention, in order:
// - not JSON, or without the call's answer object: the debug log gets "Last Action : " and
//   "RESPONSE" lines, then AppErrorEvent::ON_RESULT_ERROR {functionName (the call's parse
//   step, else "onResult"), className, desc, errCode};
// - success true: a renewed token of a signed-in call goes to the session, then onAnswer();
//   an exception thrown there is reported as above, with the last action as functionName;
// - code "600" (in the answer or a top-level QVSFault) of a signed-in call: the call waits
//   for the token renewal (onAwaitingToken()) and is re-sent with the new token by
//   refreshToken(); no failure is raised. A re-sent call that answers "600" again, a call
//   without a token or made withoutTokenRenewal(), or a model without a token renewal, takes
//   the refusal path;
// - any other refusal, or a QVSFault: onRefused() (ON_RESULT_ERROR unless overridden).
// XML documents (loadDocument) reach onDocument() once they parse and came with no error
// status, other answers that a call reads as text reach onText(); their failures are reported
// the same way. An unreadable answer of a call with an error code records that code and adds
// it (AppErrorEvent::API_ERROR_CODE), and isRetry true when the call offers a retry, to the
// record, so the alert names the step and offers its Retry.
// A transport failure goes to onCallFailed(): the call's error code, then NETWORK_FAILURE.
//
// The collaborators come from the container in wire(); an override of wire() calls this one.
class GatewayModel : public BaseService {
    Q_OBJECT
public:
    // An answer's "success" as every model reads it: true, a non-zero number, or the text
    // "true" in any case ("false" and other texts are false).
    static bool isSuccess(const QJsonValue& value);

    using BaseService::BaseService;

    void wire(Context& context) override;

    // After a token renewal: re-sends every call of this model that answered "600", with the
    // session's new token, in the order they answered. Calls that carry no token are dropped.
    void refreshToken() override;
    // The token renewal failed: the calls that waited for it are dropped.
    void dropCallsAwaitingToken();
    int callsAwaitingToken() const { return int(m_awaitingToken.size()); }
    // A call was sent and its outcome has not been read yet (a renewal it waits for included).
    bool hasCallsOut() const { return !m_calls.isEmpty() || !m_awaitingToken.isEmpty(); }
    // A call of that action is out: sent and not answered, or waiting for a token renewal.
    bool hasCallOut(const QString& action) const;

protected:
    // Builds the envelope and sends it with read(); returns the request id.
    quint64 call(const GatewayCall& call);
    // A plain GET of the XML document at call.url (loadXML); the parsed document reaches
    // onDocument(). Only action, url, errorCode, offersRetry and parseStep apply.
    quint64 loadDocument(const GatewayCall& call);
    // {envelopeName: {devKey, version, mrktCd, langCd, [userId, acctNr, token],
    // [isZantRolloutComplete], ...call.fields}}.
    QVariantMap envelope(const GatewayCall& call) const;
    // Records this model's operation methodName as the alert's Retry; call it before sending.
    void registerRetry(const QString& methodName);

    // A JSON answer with success true.
    virtual void onAnswer(const GatewayAnswer& answer) { Q_UNUSED(answer); }
    // A "600" answer whose call now waits for the token renewal that was just asked for.
    virtual void onAwaitingToken(const GatewayAnswer& answer) { Q_UNUSED(answer); }
    // A JSON answer with success false, or a QVSFault. Models raise their own failure event,
    // then call this, or report with reportDataNotFound() instead. This one raises
    // INVALID_DATA_FORMAT for a fault "400" of a call that asks for it, else ON_RESULT_ERROR
    // with the text for the code (faults: their message) and the code.
    virtual void onRefused(const GatewayAnswer& answer);
    // A document of loadDocument() that parsed as XML; exceptions are reported as for answers.
    virtual void onDocument(const GatewayCall& call, const QDomDocument& document);
    // A document of loadDocument() that is no XML. This one reports it with the call's code
    // and Retry (reportParseFailure); a model whose file failure has a code of its own reports
    // it here instead.
    virtual void onMalformedDocument(const GatewayCall& call, const QString& desc);
    // The answer of a call that reads it as text (readAsText()), whatever it holds.
    virtual void onText(const GatewayCall& call, const ServiceResult& result);
    // An answer of the call came, before anything is read of it ("600" renewal included).
    virtual void beforeAnswer(const GatewayCall& call) { Q_UNUSED(call); }
    // A call that answered "600" is about to be sent again; fields (its envelope's members)
    // already hold the new token.
    virtual void beforeResend(const GatewayCall& call, QVariantMap* fields)
    {
        Q_UNUSED(call);
        Q_UNUSED(fields);
    }
    // An answer of the call could not be read (reportParseFailure while it is read); called
    // after the failure was reported.
    virtual void onUnreadableAnswer(const GatewayCall& call) { Q_UNUSED(call); }
    // A call that waited for a token renewal that failed; it is never sent again.
    virtual void onDropped(const GatewayCall& call) { Q_UNUSED(call); }
    // No answer came. This one records the call's error code and raises NETWORK_FAILURE.
    virtual void onCallFailed(const GatewayCall& call, const ServiceFailure& failure);

    // The building blocks of the default hooks, for overrides.
    void recordErrorCode(const GatewayCall& call);
    void raiseNetworkFailure(const GatewayCall& call);
    // The debug log's "Last Action : " and "RESPONSE" lines.
    void logFailedAnswer() const;
    // The debug log's lines, then ON_RESULT_ERROR; while an
    // answer is read, with the step's code and Retry (see above).
    void reportParseFailure(const QString& functionName, const QString& desc,
                            const QString& errCode);
    void reportResultError(const QString& functionName, const QString& desc,
                           const QString& errCode);
    // DATA_NOT_FOUND with {code, message} of the first error entry, else of the answer.
    void reportDataNotFound(const GatewayAnswer& answer);
    // The text for a service code, the service's own message when there is none.
    QString errorText(const QString& code, const QString& msg, int userKind = -1) const;

    // Every ON_RESULT_ERROR of this model also carries {message, code}, with the values of
    // {desc, errCode}, for readers that look for those names.
    void setReportsMessageAndCode(bool on) { m_reportsMessageAndCode = on; }

    EventBus* bus() const { return m_bus; }
    IServiceDirectory* directory() const { return m_directory; }
    IUserSession* session() const { return m_session; }

    void onResult(const ServiceResult& result) final;
    void onError(const ServiceFailure& failure) final;

private:
    struct PendingCall {
        GatewayCall call;
        QString url;
        QVariantMap envelope;
        bool afterRenewal = false;
    };

    quint64 send(const PendingCall& pending);
    void readAnswer(const PendingCall& pending, const ServiceResult& result);
    bool parseAnswer(const PendingCall& pending, const ServiceResult& result,
                     GatewayAnswer* answer);
    void readDocument(const PendingCall& pending, const ServiceResult& result);
    static QString functionName(const GatewayCall& call);
    bool awaitToken(const PendingCall& pending);
    void raiseResultError(const QString& functionName, const QString& desc, const QString& errCode,
                          const QVariantMap& step);
    template <class Hook>
    void guarded(Hook&& hook);

    EventBus* m_bus = nullptr;
    IServiceDirectory* m_directory = nullptr;
    IUserSession* m_session = nullptr;
    ITokenRenewal* m_renewal = nullptr;
    IErrorTexts* m_errorTexts = nullptr;
    IRetryRegistry* m_retries = nullptr;
    QHash<quint64, PendingCall> m_calls;
    // The call whose answer the hooks are reading, while they do.
    const GatewayCall* m_reading = nullptr;
    QList<PendingCall> m_awaitingToken;
    bool m_reportsMessageAndCode = false;
};
