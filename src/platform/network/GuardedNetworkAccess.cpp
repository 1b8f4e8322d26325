#include "GuardedNetworkAccess.h"

#include "RefusedReply.h"
#include "SendRule.h"

#include <QBuffer>
#include <QDebug>

namespace {
// The body without consuming it: the buffer a QByteArray body travels in, or what the device
// holds ready.
QByteArray bodyOf(QIODevice* outgoingData)
{
    if (!outgoingData)
        return {};
    if (auto* buffer = qobject_cast<QBuffer*>(outgoingData))
        return buffer->data();
    return outgoingData->peek(outgoingData->bytesAvailable());
}
} // namespace

QNetworkReply* GuardedNetworkAccess::createRequest(Operation operation,
                                                   const QNetworkRequest& request,
                                                   QIODevice* outgoingData)
{
    if (SendRule::allows(request.url(), bodyOf(outgoingData)))
        return QNetworkAccessManager::createRequest(operation, request, outgoingData);
    qWarning().noquote() << "NOT SENT:" << request.url().toString(QUrl::RemoveQuery) << "-"
                         << SendRule::REFUSAL;
    return new RefusedReply(request, operation, SendRule::REFUSAL, this);
}
