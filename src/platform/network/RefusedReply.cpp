/*
 * Sets the request, address and error at once but queues the finished state and signals.
 */
#include "RefusedReply.h"

RefusedReply::RefusedReply(const QNetworkRequest& request,
                           QNetworkAccessManager::Operation operation, const QString& why,
                           QObject* parent)
    : QNetworkReply(parent)
{
    setRequest(request);
    setUrl(request.url());
    setOperation(operation);
    // Opening clears a device's error text: the error comes after.
    open(QIODevice::ReadOnly);
    setError(QNetworkReply::ContentAccessDenied, why);
    // With this as context, the queued call is dropped if the reply is deleted before it runs.
    QMetaObject::invokeMethod(
        this,
        [this] {
            setFinished(true);
            Q_EMIT errorOccurred(QNetworkReply::ContentAccessDenied);
            Q_EMIT finished();
        },
        Qt::QueuedConnection);
}
