#pragma once

#include <QString>
#include <QVariantMap>

// Where screens and overlays record their analytics page loads. The analytics bean implements
// this; without one, nothing is recorded.
class IPageLoadTracker {
public:
    virtual ~IPageLoadTracker() = default;
    virtual void track(const QString& section, const QString& view, const QString& action,
                       const QVariantMap& data) = 0;
};
