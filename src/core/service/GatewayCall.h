#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

// One gateway call as a model describes it. GatewayModel builds the envelope from it, keeps it
// with the request while the call is out, and hands it back with the answer or the failure, so
// every outcome is handled under the call it belongs to.
//
//     call(GatewayCall(GET_REP_PROFILE, AppConstants::GET_REP_INFO, "profile")
//              .answeredAs("profile")
//              .asSignedIn()
//              .withZantRollout()
//              .withErrorCode("015")
//              .offeringRetry());
struct GatewayCall {
    enum class Version { Private, Public };
    // How the answer is read: by the envelope convention, as an XML document (onDocument), or
    // left to the model as it came (onText).
    enum class Reading { Envelope, Document, Text };

    GatewayCall() = default;
    GatewayCall(QString action, QString serviceId, QString envelopeName)
        : action(std::move(action))
        , serviceId(std::move(serviceId))
        , envelopeName(std::move(envelopeName))
    {}

    // The model's name for the call (its current action while the call is out).
    QString action;
    // Resolves the address, devKey and version through the service directory.
    QString serviceId;
    // The request's one first-level key: {"profile": {...fields}}.
    QString envelopeName;
    // An address of the call's own (market list, status service, XML documents); when set,
    // the service id's address is not asked for.
    QString url;
    // The answer's first-level key ("auth" for "login"); empty takes the answer's first object.
    QString answerName;
    // The call's own fields; they win over the common ones of the same name.
    QVariantMap fields;
    Version version = Version::Private;
    // Adds userId, acctNr and token; a renewed token in the answer replaces the session's.
    bool signedIn = false;
    // A renewed token in a successful answer is the model's to keep (in memory only); the
    // session's stored record is left as it is.
    bool tokenKeptByModel = false;
    // Of a signed-in call, userId, acctNr and token are sent only when not empty.
    bool leavesOutEmptyCredentials = false;
    // An answer with success false (not a fault, not a renewed "600") reaches onAnswer() like
    // one with success true, its token taken as well: the model reads the outcome itself.
    bool readsEveryAnswer = false;
    // A JSON answer without the call's answer object (and no QVSFault) reaches onRefused()
    // with an empty envelope instead of being reported as unreadable.
    bool refusesMissingAnswer = false;
    // A "600" of a signed-in call waits for a token renewal; off, it is a refusal like any
    // other code.
    bool renewsToken = true;
    // Common fields the envelope leaves out (a service that takes no acctNr).
    QStringList leftOutFields;
    // Adds isZantRolloutComplete when the market has a Zant roll-out.
    bool zantRollout = false;
    // The three-digit code a transport failure records in AppConstants::API_ERROR_CODE;
    // empty leaves the last recorded code.
    QString errorCode;
    // A transport failure raises NETWORK_FAILURE with {isRetry: true}.
    bool offersRetry = false;
    // A gateway fault "400" raises INVALID_DATA_FORMAT with its message, not ON_RESULT_ERROR.
    bool faultIsInvalidData = false;
    Reading reading = Reading::Envelope;
    // An envelope member (a long list) the model reads from the parsed text itself instead of
    // from `envelope`, which then leaves it out: copying it into JSON objects first would take
    // longer than reading it. Empty reads every member into `envelope`.
    QString treeMember;
    // Sent by GET with the call's own fields as the query values, without an envelope.
    bool byGetRequest = false;
    // The service or market list: held to the lists' smaller size limit ("maxListBytes").
    bool isList = false;
    // The envelope holds the call's own fields alone, none of the common ones.
    bool ownFieldsOnly = false;
    // The model's parsing step for this answer ("parseServiceXML"): the last action while the
    // answer is read, and the functionName of its parse failures; empty gives "onResult".
    QString parseStep;
    // The model's own mark on the call (which run or choice it belongs to); never sent, kept
    // through a re-send after token renewal.
    quint64 tag = 0;

    GatewayCall& at(const QString& address) { return url = address, *this; }
    GatewayCall& answeredAs(const QString& name) { return answerName = name, *this; }
    GatewayCall& withFields(const QVariantMap& own) { return fields = own, *this; }
    GatewayCall& publicVersion() { return version = Version::Public, *this; }
    GatewayCall& asSignedIn() { return signedIn = true, *this; }
    GatewayCall& keepingTokenInModel() { return tokenKeptByModel = true, *this; }
    GatewayCall& leavingOutEmptyCredentials() { return leavesOutEmptyCredentials = true, *this; }
    GatewayCall& readingEveryAnswer() { return readsEveryAnswer = true, *this; }
    GatewayCall& refusingMissingAnswer() { return refusesMissingAnswer = true, *this; }
    GatewayCall& withoutTokenRenewal() { return renewsToken = false, *this; }
    GatewayCall& leavingOut(const QStringList& names) { return leftOutFields = names, *this; }
    GatewayCall& withZantRollout() { return zantRollout = true, *this; }
    GatewayCall& withErrorCode(const QString& code) { return errorCode = code, *this; }
    GatewayCall& offeringRetry(bool retry = true) { return offersRetry = retry, *this; }
    GatewayCall& faultAsInvalidData(bool invalid = true)
    {
        return faultIsInvalidData = invalid, *this;
    }
    GatewayCall& readAsText() { return reading = Reading::Text, *this; }
    GatewayCall& readingFromTree(const QString& member) { return treeMember = member, *this; }
    GatewayCall& byGet() { return byGetRequest = true, *this; }
    GatewayCall& asList() { return isList = true, *this; }
    GatewayCall& withOwnFieldsOnly() { return ownFieldsOnly = true, *this; }
    GatewayCall& parsedBy(const QString& step) { return parseStep = step, *this; }
    GatewayCall& taggedAs(quint64 mark) { return tag = mark, *this; }
};
