#pragma once

#include <QString>
#include <QVariantMap>

// The device's analytics kit: the app's life cycle, page loads and links.
class AnalyticsExtension {
public:
    virtual ~AnalyticsExtension() = default;

    virtual void trackOmnitureLifeCycle(const QString& suiteId, const QString& trackingServer) = 0;
    virtual void onPause() = 0;
    virtual void onResume() = 0;
    virtual void trackPageLoad(const QVariantMap& values) = 0;
    virtual void trackLink(const QVariantMap& values) = 0;
};
