#pragma once

#include "Bean.h"
#include "NetworkChangeNotifier.h"
#include "Scheduler.h"

#include <memory>
#include <QPointer>

class EventBus;
class QNetworkAccessManager;
class QNetworkReply;

// Whether the network is usable, as a probe of one public page finds it: once at start and
// once after every network change the platform reports. Each result is announced with
// NetworkEvent::NETWORK_CONNECTION_STATUS, followed by NETWORK_CHANGED when the page answered.
class NetworkManager : public Bean {
    Q_OBJECT
    Q_PROPERTY(
        bool hasNetworkConnection READ hasNetworkConnection NOTIFY hasNetworkConnectionChanged)
public:
    // Without a notifier the system's own change notices are used.
    explicit NetworkManager(std::unique_ptr<NetworkChangeNotifier> notifier = nullptr,
                            QObject* parent = nullptr);
    ~NetworkManager() override;

    void wire(Context& context) override;
    void setUp() override;

    // False until the first probe has ended.
    bool hasNetworkConnection() const { return m_hasNetworkConnection; }

Q_SIGNALS:
    void hasNetworkConnectionChanged();

private:
    void onNetworkChanged();
    void probe();
    void onProbeFinished(QNetworkReply* reply);
    void setHasNetworkConnection(bool value);

    EventBus* m_bus = nullptr;
    std::unique_ptr<NetworkChangeNotifier> m_notifier;
    QNetworkAccessManager* m_http = nullptr;
    QPointer<QNetworkReply> m_reply;
    Scheduler::Handle m_timeout = 0;
    bool m_hasNetworkConnection = false;
    // A change noticed while a probe runs: that probe may have started before the change, so
    // one more follows it.
    bool m_probeAgain = false;
};
