#pragma once

#include "GatewayCall.h"
#include "ServiceResult.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// A gateway answer read by the convention: the envelope named for the call (or the top-level
// QVSFault), its result fields, and the call it answers.
struct GatewayAnswer {
    GatewayCall call;
    ServiceResult result;
    // The whole answer.
    QJsonObject body;
    // The call's answer object, or the QVSFault object when isFault.
    QJsonObject envelope;
    bool isFault = false;
    bool success = false;
    QString code;
    QString msg;
    // Entries with errCd, errMsg and fieldName.
    QJsonArray errors;
    // A renewed token, "" when the answer carries none.
    QString token;
    // The call was re-sent after a token renewal.
    bool afterRenewal = false;

    QJsonValue value(const QString& key) const { return envelope.value(key); }
};
