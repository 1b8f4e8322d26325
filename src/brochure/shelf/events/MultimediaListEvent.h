#pragma once

#include "core/events/Event.h"

// What a multimedia list tells its owner: a tapped item (data: the item, a shared MediaVO
// handle), and the detail pop-over's request to check the favourite marks again (data true).
// Does not bubble unless asked to; a copy keeps type, data, bubbling and cancelling.
class MultimediaListEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("MultimediaListEvent");

    static inline const EventKey ITEM_SELECTED{CLASS, QStringLiteral("item_selected")};
    static inline const EventKey CHECK_FAVORITE{CLASS, QStringLiteral("check_favorite")};

    explicit MultimediaListEvent(const EventKey& key, const QVariant& data = {},
                                 bool bubbles = false, bool cancelable = false)
        : Event(key, data, bubbles, cancelable)
    {}
};
