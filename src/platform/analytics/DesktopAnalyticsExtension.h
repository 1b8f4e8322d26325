#pragma once

#include "AnalyticsExtension.h"

#include <QJsonObject>

// A desktop has no analytics kit: every call is dropped, or, when a hit log file is given,
// appended to it as one JSON line ({"call", "texts"}), which is handy when running the demo.
// The kit's shipped configuration is read once, to log that the kit is configured.
class DesktopAnalyticsExtension : public AnalyticsExtension {
public:
    // hitLogPath empty: hits are dropped. configPath: the kit's configuration file.
    DesktopAnalyticsExtension(const QString& hitLogPath, const QString& configPath);

    void trackOmnitureLifeCycle(const QString& suiteId, const QString& trackingServer) override;
    void onPause() override;
    void onResume() override;
    void trackPageLoad(const QStringList& texts) override;
    void trackLink(const QStringList& texts) override;

    // The kit configuration as read (empty when the file is missing or not JSON).
    const QJsonObject& configuration() const { return m_configuration; }

private:
    void log(const QString& call, const QStringList& texts);

    QString m_hitLogPath;
    QJsonObject m_configuration;
};
