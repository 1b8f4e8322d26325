/*
 * Answers from what Qt knows about the system, the network and the running application. Nothing is
 * cached here, so a call reflects the values at that moment, and the identity strings depend on
 * what the program has set on the application by then.
 */
#include "DesktopPlatformInfo.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QSysInfo>

QString DesktopPlatformInfo::osText() const
{
    if (QSysInfo::kernelType() == QLatin1String("linux"))
        return QStringLiteral("Linux ") + QSysInfo::kernelVersion();
    return QSysInfo::prettyProductName();
}

QList<PlatformInfo::NetworkInterface> DesktopPlatformInfo::networkInterfaces() const
{
    QList<NetworkInterface> result;
    // Both flags must be set: an interface that is enabled but has no working link is listed as
    // inactive.
    const auto up = QNetworkInterface::IsUp | QNetworkInterface::IsRunning;
    for (const QNetworkInterface& device : QNetworkInterface::allInterfaces())
        result.append({device.name(), (device.flags() & up) == up});
    return result;
}

QString DesktopPlatformInfo::appId() const
{
    const QString desktopName = QGuiApplication::desktopFileName();
    return desktopName.isEmpty() ? QCoreApplication::applicationName() : desktopName;
}

QString DesktopPlatformInfo::appVersion() const
{
    return QCoreApplication::applicationVersion();
}

QString DesktopPlatformInfo::appVersionLabel() const
{
    return QCoreApplication::applicationVersion();
}

QString DesktopPlatformInfo::appName() const
{
    return QCoreApplication::applicationName();
}
