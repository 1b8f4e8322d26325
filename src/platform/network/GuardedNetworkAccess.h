#pragma once

#include <QNetworkAccessManager>

// The network access every sender of the app goes through: a request that SendRule does not
// allow is answered by a RefusedReply before any connection is made, whoever asked for it.
class GuardedNetworkAccess : public QNetworkAccessManager {
    Q_OBJECT
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override;
};
