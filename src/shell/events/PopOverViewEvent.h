#pragma once

#include "core/events/Event.h"

// The overlay event: raised by an overlay on itself and on the bus. It carries only its type;
// a copy keeps the type and bubbles.
class PopOverViewEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("PopOverViewEvent");

    static inline const EventKey POP_OVERVIEW_ACTIVATED{CLASS,
                                                        QStringLiteral("popOverViewActivated")};
    static inline const EventKey POP_OVERVIEW_DEACTIVATED{CLASS,
                                                          QStringLiteral("popOverViewDeActivated")};
    static inline const EventKey POP_OVERVIEW_CLOSE{CLASS, QStringLiteral("pop_overview_close")};
    static inline const EventKey CANCEL{CLASS, QStringLiteral("cancel")};
    static inline const EventKey POP_OVERVIEW_HIDE{CLASS, QStringLiteral("pop_overview_hide")};
    static inline const EventKey POP_OVERVIEW_SHOW{CLASS, QStringLiteral("pop_overview_show")};

    explicit PopOverViewEvent(const EventKey& key)
        : Event(key, {}, true, false)
    {
        setCopyFlags(CopyFlags::Reset);
    }
};
