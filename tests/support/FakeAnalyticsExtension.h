#pragma once

#include "platform/analytics/AnalyticsExtension.h"

#include <QList>
#include <QStringList>

// Records every analytics call with its texts in order; installs itself in the native-extension
// access point while it lives.
class FakeAnalyticsExtension : public AnalyticsExtension {
public:
    struct Call {
        QString name;
        QStringList texts;
    };

    FakeAnalyticsExtension();
    ~FakeAnalyticsExtension() override;

    void trackOmnitureLifeCycle(const QString& suiteId, const QString& trackingServer) override
    {
        calls.append({QStringLiteral("trackOmnitureLifeCycle"), {suiteId, trackingServer}});
    }
    void onPause() override { calls.append({QStringLiteral("onPause"), {}}); }
    void onResume() override { calls.append({QStringLiteral("onResume"), {}}); }
    void trackPageLoad(const QStringList& texts) override
    {
        calls.append({QStringLiteral("trackPageLoad"), texts});
    }
    void trackLink(const QStringList& texts) override
    {
        calls.append({QStringLiteral("trackLink"), texts});
    }

    // The names of the calls, in order.
    QStringList names() const;
    // The calls of one name, in order.
    QList<Call> callsOf(const QString& name) const;

    QList<Call> calls;
};
