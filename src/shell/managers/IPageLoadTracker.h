#pragma once

#include <QString>
#include <QVariantMap>

// The one entry point of analytics: page loads, clicks, menu clicks and errors of every screen,
// overlay and model (action "pageLoad", "trackClick", "trackGlobalNavClick" or "trackError").
// The analytics tracker implements it; without one, nothing is recorded.
class IPageLoadTracker {
public:
    virtual ~IPageLoadTracker() = default;
    virtual void track(const QString& section, const QString& view, const QString& action,
                       const QVariantMap& data) = 0;
};
