#pragma once

#include "HttpCall.h"

class QNetworkAccessManager;
class QNetworkRequest;

// The app's one HTTP connection pool. TLS verification stays as Qt sets it: certificate errors
// end the call. It is a GuardedNetworkAccess: a request that breaks SendRule is refused.
class HttpTransport {
public:
    static QNetworkAccessManager& manager();

    // Sends one request. done runs once, on the event loop, unless owner is destroyed first,
    // which drops the transfer. idleTimeoutMs > 0 ends a call that receives nothing that long;
    // kind names the size limit and the overall deadline (see HttpCall).
    static void send(const QNetworkRequest& request, const QByteArray& method,
                     const QByteArray& body, int idleTimeoutMs, QObject* owner, HttpCall::Done done,
                     HttpCall::Kind kind = HttpCall::Kind::Answer);
};
