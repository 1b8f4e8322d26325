#pragma once

#include "platform/network/NetworkChangeNotifier.h"

// Network change notices on demand, for tests of whatever follows reachability.
class FakeNetworkChangeNotifier : public NetworkChangeNotifier {
    Q_OBJECT
public:
    using NetworkChangeNotifier::NetworkChangeNotifier;

    void start() override { ++m_starts; }
    int starts() const { return m_starts; }

    // Sends one notice, as the platform does when an interface comes up or goes down.
    void notify() { Q_EMIT networkChanged(); }

private:
    int m_starts = 0;
};
