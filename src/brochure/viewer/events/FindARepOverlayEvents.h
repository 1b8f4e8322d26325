#pragma once

#include "core/events/Event.h"

// The find-a-representative bar's one event: a tap on the bar. Plain, without data, bubbling
// to the bar's holders; the holder decides what follows.
class FindARepOverlayEvents : public Event {
public:
    static inline const QString CLASS = QStringLiteral("FindARepOverlay");

    static inline const EventKey FIND_A_REP{CLASS, QStringLiteral("findARep")};

    explicit FindARepOverlayEvents(const EventKey& key, const QVariant& data = {})
        : Event(key, data, true, false)
    {}
};
