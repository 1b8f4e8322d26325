/*
 * Turns changes of the device's network into networkChanged(), by one of two ways picked once in
 * start(). With a reachability backend, the signals of QNetworkInformation are passed straight on.
 * Without one, a timer compares a text snapshot of the running interfaces with the one kept in
 * m_interfaces, which that way alone uses.
 */
#include "SystemNetworkChangeNotifier.h"

#include "core/config/Settings.h"
#include "core/time/Scheduler.h"

#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QStringList>

namespace {
// The interfaces that can carry traffic, with their addresses: any change in it is a change
// of the network as the platform would report it.
QString upInterfaces()
{
    // Two interfaces give a text such as "eth0=A,B;wlan0=C", with A, B and C standing for their
    // addresses. One that is up but not running is left out, so losing the link shows as a change.
    QStringList entries;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::IsRunning))
            continue;
        QStringList addresses;
        for (const QNetworkAddressEntry& entry : interface.addressEntries())
            addresses << entry.ip().toString();
        // Addresses and entries are both sorted, so that a mere difference in the order the system
        // lists them does not count as a change.
        addresses.sort();
        entries << interface.name() + QLatin1Char('=') + addresses.join(QLatin1Char(','));
    }
    entries.sort();
    return entries.join(QLatin1Char(';'));
}
} // namespace

void SystemNetworkChangeNotifier::start()
{
    // A second start would connect the signals or set up the timer again, and one change would
    // then be reported twice.
    if (m_started)
        return;
    m_started = true;
    if (!watchNetworkInformation())
        watchInterfaces();
}

bool SystemNetworkChangeNotifier::watchNetworkInformation()
{
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return false;
    QNetworkInformation* information = QNetworkInformation::instance();
    connect(information, &QNetworkInformation::reachabilityChanged, this,
            &NetworkChangeNotifier::networkChanged);
    connect(information, &QNetworkInformation::transportMediumChanged, this,
            &NetworkChangeNotifier::networkChanged);
    return true;
}

void SystemNetworkChangeNotifier::watchInterfaces()
{
    // The first snapshot is taken before the timer starts; compared with an empty text, the first
    // tick would report a change that never happened.
    m_interfaces = upInterfaces();
    Scheduler::current().every(Settings::integer(QStringLiteral("networkInterfacePollMs")), this,
                               [this] { compareInterfaces(); });
}

void SystemNetworkChangeNotifier::compareInterfaces()
{
    const QString now = upInterfaces();
    if (now == m_interfaces)
        return;
    m_interfaces = now;
    Q_EMIT networkChanged();
}
