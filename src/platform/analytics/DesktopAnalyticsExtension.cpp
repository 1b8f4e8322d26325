/*
 * Turns each analytics call into a name and a list of texts and passes both to one log method,
 * which appends them to the hit log or drops them. The configuration is read in the constructor
 * alone and has no effect on what is logged.
 */
#include "DesktopAnalyticsExtension.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

DesktopAnalyticsExtension::DesktopAnalyticsExtension(const QString& hitLogPath,
                                                     const QString& configPath)
    : m_hitLogPath(hitLogPath)
{
    QFile file(configPath);
    // A file that does not open, text that is not JSON and JSON whose top level is not an object
    // all end as an empty object below, so one check covers them.
    const QJsonDocument document =
        file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
    m_configuration = document.object();
    if (m_configuration.isEmpty()) {
        qWarning().noquote() << "Analytics kit: no configuration in" << configPath;
        return;
    }
    qInfo().noquote() << "Analytics kit configured, version"
                      << m_configuration.value(QStringLiteral("version")).toString();
}

void DesktopAnalyticsExtension::trackOmnitureLifeCycle(const QString& suiteId,
                                                       const QString& trackingServer)
{
    log(QStringLiteral("trackOmnitureLifeCycle"), {suiteId, trackingServer});
}

void DesktopAnalyticsExtension::onPause()
{
    log(QStringLiteral("onPause"), {});
}

void DesktopAnalyticsExtension::onResume()
{
    log(QStringLiteral("onResume"), {});
}

void DesktopAnalyticsExtension::trackPageLoad(const QStringList& texts)
{
    log(QStringLiteral("trackPageLoad"), texts);
}

void DesktopAnalyticsExtension::trackLink(const QStringList& texts)
{
    log(QStringLiteral("trackLink"), texts);
}

void DesktopAnalyticsExtension::log(const QString& call, const QStringList& texts)
{
    if (m_hitLogPath.isEmpty())
        return;
    // Opened for each call and closed on return, so a line is on its way to disk before the next
    // call.
    QFile file(m_hitLogPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qWarning().noquote() << "Analytics kit: cannot write" << m_hitLogPath;
        return;
    }
    const QJsonObject line{{QStringLiteral("call"), call},
                           {QStringLiteral("texts"), QJsonArray::fromStringList(texts)}};
    // Compact output holds no line breaks, so one line is one call: onPause gives
    // {"call":"onPause","texts":[]}.
    file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}
