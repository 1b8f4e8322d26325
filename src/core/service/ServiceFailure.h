#pragma once

#include "ServiceRequest.h"

// A call that got no answer: refused, reset, broken off, timed out, or an address the client
// does not send to. errorID is a QNetworkReply::NetworkError.
struct ServiceFailure {
    ServiceRequest request;
    int errorID = 0;
    QString text;

    QVariantMap toLogObject() const
    {
        return {{QStringLiteral("errorID"), errorID}, {QStringLiteral("text"), text}};
    }
};
