#include "ServiceRequest.h"

#include "LogMasker.h"

QVariantMap ServiceRequest::toLogObject() const
{
    return {{QStringLiteral("url"), LogMasker::maskUrl(url)}, {QStringLiteral("data"), logData}};
}
