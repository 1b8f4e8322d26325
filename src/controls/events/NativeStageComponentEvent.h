#pragma once

#include "core/events/Event.h"

// The web view container stood a still image in for its page (FREEZE) or showed the live page
// again (DEFREEZE). Raised on the container only: it neither bubbles nor can be cancelled, and
// a copy keeps its type and source event.
class NativeStageComponentEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("NativeStageComponentEvent");
    static inline const QString STAGE_EVENT = QStringLiteral("stageEvent");

    static inline const EventKey FREEZE{CLASS, QStringLiteral("freeze")};
    static inline const EventKey DEFREEZE{CLASS, QStringLiteral("defreeze")};

    explicit NativeStageComponentEvent(const EventKey& key, const QVariant& stageEvent = {})
        : Event(key, {}, false, false)
    {
        setField(STAGE_EVENT, stageEvent);
    }

    QVariant stageEvent() const { return field(STAGE_EVENT); }
};
