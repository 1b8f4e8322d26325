/*
 * Finds out whether the network works by sending one HTTP request and looking for any status in
 * the reply. The bus is stored by wire; setUp creates the HTTP access, starts the notifier and
 * asks for the first result. Probes and demonstration results both end in report, which updates
 * the flag and then raises the bus events. One probe runs at a time after a notice, and notices
 * arriving meanwhile are merged into a single further probe.
 */
#include "NetworkManager.h"

#include "core/config/Settings.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/events/NetworkEvent.h"
#include "core/time/Scheduler.h"
#include "platform/network/GuardedNetworkAccess.h"
#include "SystemNetworkChangeNotifier.h"

#include <QNetworkReply>
#include <QNetworkRequest>

NetworkManager::NetworkManager(std::unique_ptr<NetworkChangeNotifier> notifier, bool demonstration,
                               QObject* parent)
    : Bean(parent)
    , m_notifier(std::move(notifier))
    , m_demonstration(demonstration)
{}

NetworkManager::~NetworkManager()
{
    if (m_reply) {
        // abort makes the reply emit finished; disconnecting first keeps onProbeFinished from
        // running on an object being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void NetworkManager::wire(Context& context)
{
    m_bus = &context.bus();
}

void NetworkManager::setUp()
{
    if (!m_notifier)
        m_notifier = std::make_unique<SystemNetworkChangeNotifier>();
    // Created before the notifier starts, because a notice leads to probe, which needs it.
    m_http = new GuardedNetworkAccess(this);
    connect(m_notifier.get(), &NetworkChangeNotifier::networkChanged, this,
            &NetworkManager::onNetworkChanged);
    m_notifier->start();
    if (m_demonstration) {
        scheduleDemonstrationResult();
        return;
    }
    probe();
}

void NetworkManager::setWorkOffline(bool offline)
{
    if (!m_demonstration || offline == m_workOffline)
        return;
    m_workOffline = offline;
    Q_EMIT workOfflineChanged();
    // Reports at once, not through the queue. A demonstration result still pending reads
    // m_workOffline when it runs, so it agrees with this one.
    report(!m_workOffline);
}

void NetworkManager::onNetworkChanged()
{
    if (m_demonstration) {
        scheduleDemonstrationResult();
        return;
    }
    if (m_reply) {
        // Three notices during one probe still give just one more probe.
        m_probeAgain = true;
        return;
    }
    probe();
}

void NetworkManager::probe()
{
    m_probeAgain = false;
    QNetworkRequest request(QUrl(Settings::string(QStringLiteral("networkProbeUrl"))));
    // Any answer proves the network works, so a redirect is not followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = m_http->get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onProbeFinished(reply); });
    // Aborting finishes the reply without a status, so a timeout takes the normal path through
    // onProbeFinished and reads as offline.
    m_timeout =
        Scheduler::current().after(Settings::integer(QStringLiteral("networkProbeTimeoutMs")),
                                   reply, [reply] { reply->abort(); });
}

// The result comes through the event loop as a probe's answer would, not through the app's
// clock; notices that come before it share it.
void NetworkManager::scheduleDemonstrationResult()
{
    if (m_demonstrationResultPending)
        return;
    m_demonstrationResultPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Reset before reporting, so that a notice set off by a listener can queue a new
            // result.
            m_demonstrationResultPending = false;
            report(!m_workOffline);
        },
        Qt::QueuedConnection);
}

void NetworkManager::onProbeFinished(QNetworkReply* reply)
{
    Scheduler::current().cancel(m_timeout);
    reply->deleteLater();
    // Cleared before report, so a notice that arrives while listeners run starts its probe
    // directly. That probe resets m_probeAgain, and the check below does not start another.
    m_reply = nullptr;
    // The status value is irrelevant: 302 or 404 counts as online, while a failed lookup or a
    // timeout has no status and counts as offline.
    report(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid());
    if (m_probeAgain)
        probe();
}

void NetworkManager::report(bool available)
{
    // The flag is updated first, so listeners of NETWORK_CHANGED already read hasNetworkConnection
    // as true.
    setHasNetworkConnection(available);
    if (available && m_bus)
        m_bus->raise(NetworkEvent::NETWORK_CHANGED);
}

void NetworkManager::setHasNetworkConnection(bool value)
{
    const bool changed = value != m_hasNetworkConnection;
    m_hasNetworkConnection = value;
    if (changed)
        Q_EMIT hasNetworkConnectionChanged();
    // Raised for every result, changed or not: two online results in a row emit the property
    // signal at most once but this event twice.
    if (m_bus)
        m_bus->raise(NetworkEvent::NETWORK_CONNECTION_STATUS);
}
