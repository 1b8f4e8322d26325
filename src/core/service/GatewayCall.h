#pragma once

#include <QString>
#include <QVariantMap>

// One gateway call as a model describes it. GatewayModel builds the envelope from it, keeps it
// with the request while the call is out, and hands it back with the answer or the failure, so
// every outcome is handled under the call it belongs to.
//
//     call({.action = GET_REP_PROFILE,
//           .serviceId = AppConstants::GET_REP_INFO,
//           .envelopeName = "profile",
//           .answerName = "profile",
//           .signedIn = true,
//           .withZantRollout = true,
//           .errorCode = "015",
//           .offersRetry = true});
struct GatewayCall {
    enum class Version { Private, Public };

    // The model's name for the call (its current action while the call is out).
    QString action;
    // Resolves the address, devKey and version through the service directory.
    QString serviceId;
    // An address of the call's own (market list, status service, XML documents); when set,
    // the service id's address is not asked for.
    QString url;
    // The request's one first-level key: {"profile": {...fields}}.
    QString envelopeName;
    // The answer's first-level key ("auth" for "login"); empty takes the answer's first object.
    QString answerName;
    // The call's own fields; they win over the common ones of the same name.
    QVariantMap fields;
    Version version = Version::Private;
    // Adds userId, acctNr and token; a renewed token in the answer replaces the session's.
    bool signedIn = false;
    // Adds isZantRolloutComplete when the market has a Zant roll-out.
    bool withZantRollout = false;
    // The three-digit code a transport failure records in AppConstants::API_ERROR_CODE;
    // empty leaves the last recorded code.
    QString errorCode;
    // A transport failure raises NETWORK_FAILURE with {isRetry: true}.
    bool offersRetry = false;
    // A gateway fault "400" raises INVALID_DATA_FORMAT with its message, not ON_RESULT_ERROR.
    bool faultIsInvalidData = false;
};
