#pragma once

#include "platform/network/NetworkChangeNotifier.h"

#include <QString>

// Network change notices of the running system: from QNetworkInformation when a backend with
// reachability loads, otherwise from comparing the interfaces that are up and running on a
// timer (headless and container hosts often have no backend).
class SystemNetworkChangeNotifier : public NetworkChangeNotifier {
    Q_OBJECT
public:
    using NetworkChangeNotifier::NetworkChangeNotifier;

    void start() override;

private:
    bool watchNetworkInformation();
    void watchInterfaces();
    void compareInterfaces();

    bool m_started = false;
    QString m_interfaces;
};
