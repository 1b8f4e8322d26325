#pragma once

#include "core/context/Bean.h"
#include "shell/managers/IPageLoadTracker.h"

#include <QPointer>

class EventBus;

// The one entry point of analytics: every page load, click, menu click and error hit of the app
// is raised here as an OmnitureEvent on the application bus, where the analytics controller
// handles it at once. Until the bus is handed over with the first screen, hits are lost.
class OmnitureTracker : public Bean, public IPageLoadTracker {
    Q_OBJECT
public:
    using Bean::Bean;

    // The hit carries data, also when it is the empty object.
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override;
    // A hit without data: clicks, menu clicks and errors need data, so the controller drops it.
    void track(const QString& section, const QString& view, const QString& action);

    void setDispatcher(EventBus* bus);
    EventBus* dispatcher() const;

private:
    QPointer<EventBus> m_dispatcher;
};
