#pragma once

#include "core/events/Event.h"

// The web ordering view's events. Defined with the shell rather than with the web content
// because the application controller tells the open web ordering view that its sync ended.
class ZantEvents : public Event {
public:
    static inline const QString CLASS = QStringLiteral("ZantEvents");

    static inline const EventKey DAILY_SYNC_FINISHED{CLASS, QStringLiteral("daily_sync_finished")};
    static inline const EventKey HIDE_STAGE_WEB_VIEW{CLASS, QStringLiteral("hide_stage_web_view")};
    static inline const EventKey SHOW_STAGE_WEB_VIEW{CLASS, QStringLiteral("show_stage_web_view")};

    explicit ZantEvents(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
