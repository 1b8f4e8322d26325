#pragma once

#include <QNetworkAccessManager>

// The network access every sender of the app goes through: a request that SendRule does not
// allow is answered by a RefusedReply before any connection is made, whoever asked for it.
// Redirects are followed only after the same rule has judged each hop; a request that asks to
// handle redirects itself (ManualRedirectPolicy) is given them as they come.
class GuardedNetworkAccess : public QNetworkAccessManager {
    Q_OBJECT
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override;
};
