#pragma once

#include "AnalyticsExtension.h"

// A desktop has no analytics kit: every call is accepted and dropped.
class DesktopAnalyticsExtension : public AnalyticsExtension {
public:
    void trackOmnitureLifeCycle(const QString&, const QString&) override {}
    void onPause() override {}
    void onResume() override {}
    void trackPageLoad(const QVariantMap&) override {}
    void trackLink(const QVariantMap&) override {}
};
