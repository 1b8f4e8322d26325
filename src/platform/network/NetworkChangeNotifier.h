#pragma once

#include <QObject>

// The platform's notice that the device's network changed: an interface came up or went down,
// or the connection moved to another medium. It says nothing about reachability itself.
class NetworkChangeNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Begins watching; notices arrive only after this.
    virtual void start() = 0;

Q_SIGNALS:
    void networkChanged();
};
