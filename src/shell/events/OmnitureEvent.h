#pragma once

#include "core/events/Event.h"

// One analytics hit on its way to the analytics controller: its type is the action given to the
// tracker, with the hit's section, view key and optional data. Bubbling, not cancelable; a copy
// keeps all four.
class OmnitureEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("OmnitureEvent");

    static inline const EventKey OMNITURE_VIEW_TRACKING{CLASS, QStringLiteral("pageLoad")};
    static inline const EventKey OMNITURE_CLICK_TRACKING{CLASS, QStringLiteral("trackClick")};
    static inline const EventKey OMNITURE_GLOBAL_NAV_CLICK_TRACKING{
        CLASS, QStringLiteral("trackGlobalNavClick")};
    static inline const EventKey OMNITURE_MESSAGE_ERROR{CLASS, QStringLiteral("trackError")};

    static inline const QString SECTION = QStringLiteral("section");
    static inline const QString VIEW = QStringLiteral("view");

    // data invalid: the hit has no data.
    OmnitureEvent(const QString& type, const QString& section, const QString& view,
                  const QVariant& data = {})
        : Event({CLASS, type}, data, true, false)
    {
        setField(SECTION, section);
        setField(VIEW, view);
    }

    static QString sectionOf(const Event& event) { return event.field(SECTION).toString(); }
    static QString viewOf(const Event& event) { return event.field(VIEW).toString(); }
};
