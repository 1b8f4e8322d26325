#pragma once

#include "core/context/Bean.h"
#include "core/time/Scheduler.h"
#include "platform/network/NetworkChangeNotifier.h"

#include <QPointer>

#include <memory>

class EventBus;
class QNetworkAccessManager;
class QNetworkReply;

// Whether the network is usable, as a probe of one public page finds it: once at start and
// once after every network change the platform reports. Each result is announced with
// NetworkEvent::NETWORK_CONNECTION_STATUS, followed by NETWORK_CHANGED when the page answered.
// In demonstration mode no gateway is used, so nothing is probed and every result reads online,
// unless the developer controls have switched the app offline to show its offline paths.
class NetworkManager : public Bean {
    Q_OBJECT
    Q_PROPERTY(
        bool hasNetworkConnection READ hasNetworkConnection NOTIFY hasNetworkConnectionChanged)
    Q_PROPERTY(bool demonstration READ demonstration CONSTANT)
    Q_PROPERTY(bool workOffline READ workOffline WRITE setWorkOffline NOTIFY workOfflineChanged)
public:
    // Without a notifier the system's own change notices are used.
    explicit NetworkManager(std::unique_ptr<NetworkChangeNotifier> notifier = nullptr,
                            bool demonstration = false, QObject* parent = nullptr);
    ~NetworkManager() override;

    void wire(Context& context) override;
    void setUp() override;

    // False until the first probe has ended.
    bool hasNetworkConnection() const { return m_hasNetworkConnection; }
    bool demonstration() const { return m_demonstration; }
    bool workOffline() const { return m_workOffline; }
    // Demonstration mode only: the switch gives a new result at once, as a network change would.
    void setWorkOffline(bool offline);

Q_SIGNALS:
    void hasNetworkConnectionChanged();
    void workOfflineChanged();

private:
    void onNetworkChanged();
    void probe();
    void scheduleDemonstrationResult();
    void report(bool available);
    void onProbeFinished(QNetworkReply* reply);
    void setHasNetworkConnection(bool value);

    EventBus* m_bus = nullptr;
    std::unique_ptr<NetworkChangeNotifier> m_notifier;
    QNetworkAccessManager* m_http = nullptr;
    QPointer<QNetworkReply> m_reply;
    Scheduler::Handle m_timeout = 0;
    bool m_demonstrationResultPending = false;
    bool m_hasNetworkConnection = false;
    const bool m_demonstration;
    bool m_workOffline = false;
    // A change noticed while a probe runs: that probe may have started before the change, so
    // one more follows it.
    bool m_probeAgain = false;
};
