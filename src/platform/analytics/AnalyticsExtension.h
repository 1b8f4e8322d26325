#pragma once

#include <QString>
#include <QStringList>

// The device's analytics kit: the app's life cycle, page loads and links. Page loads and error
// hits carry 51 positional texts, links 49; the kit maps them to the service's variables.
class AnalyticsExtension {
public:
    virtual ~AnalyticsExtension() = default;

    virtual void trackOmnitureLifeCycle(const QString& suiteId, const QString& trackingServer) = 0;
    virtual void onPause() = 0;
    virtual void onResume() = 0;
    virtual void trackPageLoad(const QStringList& texts) = 0;
    virtual void trackLink(const QStringList& texts) = 0;
};
