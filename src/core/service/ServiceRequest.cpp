/*
 * Builds the log's view of a call, its address masked by LogMasker.
 */
#include "ServiceRequest.h"

#include "core/utils/LogMasker.h"

QVariantMap ServiceRequest::toLogObject() const
{
    return {{QStringLiteral("url"), LogMasker::maskUrl(url)}, {QStringLiteral("data"), logData}};
}
