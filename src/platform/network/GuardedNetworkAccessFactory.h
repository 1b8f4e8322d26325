#pragma once

#include <QQmlNetworkAccessManagerFactory>

// Gives a QML engine GuardedNetworkAccess, so what its items fetch follows the app's rule too.
class GuardedNetworkAccessFactory : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager* create(QObject* parent) override;
};
