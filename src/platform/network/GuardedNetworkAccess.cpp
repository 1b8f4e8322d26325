#include "GuardedNetworkAccess.h"

#include "RefusedReply.h"
#include "SendRule.h"

#include <QBuffer>
#include <QDebug>
#include <QNetworkReply>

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

bool handlesRedirectsItself(const QNetworkRequest& request)
{
    const QVariant policy = request.attribute(QNetworkRequest::RedirectPolicyAttribute);
    return policy.isValid() && policy.toInt() == QNetworkRequest::ManualRedirectPolicy;
}

// Every hop is judged as the first request was. A hop goes on with the request's headers
// (and, after 307 or 308, its body), so one that carried a secret is followed only where
// the secret may go, whatever the status.
void judgeRedirects(QNetworkReply* reply, const QUrl& first, bool carried)
{
    QObject::connect(reply, &QNetworkReply::redirected, reply,
                     [reply, carried, from = first](const QUrl& to) mutable {
                         const QUrl target = from.resolved(to);
                         if (SendRule::allowsRedirect(from, target, carried)) {
                             from = target;
                             Q_EMIT reply->redirectAllowed();
                             return;
                         }
                         qWarning().noquote()
                             << "NOT SENT: redirect from" << SendRule::shownAddress(from) << "to"
                             << SendRule::shownAddress(target) << "-" << SendRule::REFUSAL;
                         reply->abort();
                     });
}
} // namespace

QNetworkReply* GuardedNetworkAccess::createRequest(Operation operation,
                                                   const QNetworkRequest& request,
                                                   QIODevice* outgoingData)
{
    const bool carried =
        SendRule::carriesSecret(request.url(), request.rawHeaderList(), bodyOf(outgoingData));
    if (!carried || SendRule::staysPrivate(request.url())) {
        if (handlesRedirectsItself(request))
            return QNetworkAccessManager::createRequest(operation, request, outgoingData);
        QNetworkRequest guarded = request;
        guarded.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::UserVerifiedRedirectPolicy);
        QNetworkReply* reply =
            QNetworkAccessManager::createRequest(operation, guarded, outgoingData);
        judgeRedirects(reply, request.url(), carried);
        return reply;
    }
    qWarning().noquote() << "NOT SENT:" << SendRule::shownAddress(request.url()) << "-"
                         << SendRule::REFUSAL;
    return new RefusedReply(request, operation, SendRule::REFUSAL, this);
}
