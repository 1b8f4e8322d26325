#include "HttpTransport.h"

#include "platform/network/GuardedNetworkAccess.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QPointer>

QNetworkAccessManager& HttpTransport::manager()
{
    static QPointer<QNetworkAccessManager> shared;
    if (!shared)
        shared = new GuardedNetworkAccess(QCoreApplication::instance());
    return *shared;
}

void HttpTransport::send(const QNetworkRequest& request, const QByteArray& method,
                         const QByteArray& body, int idleTimeoutMs, QObject* owner,
                         HttpCall::Done done, HttpCall::Kind kind)
{
    QNetworkAccessManager& http = manager();
    QNetworkReply* reply = nullptr;
    if (method == "GET")
        reply = http.get(request);
    else if (method == "POST")
        reply = http.post(request, body);
    else if (method == "PUT")
        reply = http.put(request, body);
    else
        reply = http.sendCustomRequest(request, method, body);
    new HttpCall(reply, idleTimeoutMs, owner, std::move(done), kind);
}
