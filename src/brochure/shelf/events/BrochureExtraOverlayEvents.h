#pragma once

#include "core/events/Event.h"

// The brochure extras bar's one event: a tap on the bar asks for the brochure's extras panel.
// Plain, without data, bubbling to the bar's holders.
class BrochureExtraOverlayEvents : public Event {
public:
    static inline const QString CLASS = QStringLiteral("BrochureExtraOverlay");

    static inline const EventKey SHOW_ALL_EXTRAS{CLASS, QStringLiteral("showAllExtras")};

    explicit BrochureExtraOverlayEvents(const EventKey& key, const QVariant& data = {})
        : Event(key, data, true, false)
    {}
};
