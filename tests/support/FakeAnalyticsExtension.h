#pragma once

#include "AnalyticsExtension.h"

#include <QList>
#include <QPair>

// Records every analytics call with its values in order; installs itself in the
// native-extension access point while it lives.
class FakeAnalyticsExtension : public AnalyticsExtension {
public:
    FakeAnalyticsExtension();
    ~FakeAnalyticsExtension() override;

    void trackOmnitureLifeCycle(const QString& suiteId, const QString& trackingServer) override;
    void onPause() override { calls.append({QStringLiteral("onPause"), {}}); }
    void onResume() override { calls.append({QStringLiteral("onResume"), {}}); }
    void trackPageLoad(const QVariantMap& values) override
    {
        calls.append({QStringLiteral("trackPageLoad"), values});
    }
    void trackLink(const QVariantMap& values) override
    {
        calls.append({QStringLiteral("trackLink"), values});
    }

    QList<QPair<QString, QVariantMap>> calls;
};
