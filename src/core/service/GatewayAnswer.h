#pragma once

#include "core/utils/JsonTreeValue.h"
#include "GatewayCall.h"
#include "ServiceResult.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <memory>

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
    // Of a call reading a member from the tree: the parsed answer, held while the answer is,
    // and that member of the envelope (Undefined when absent), which `envelope` leaves out.
    // Null when the tree turned the answer away and QJsonDocument read it; the member is then
    // in `envelope` as with any other call.
    std::shared_ptr<const JsonTree> tree;
    JsonTreeValue treeMember;

    QJsonValue value(const QString& key) const { return envelope.value(key); }
};
