#pragma once

#include "core/events/Event.h"
#include "findrep/model/vo/RepListItemEventVo.h"

// A tap on a row of the representative result list, travelling up to the list's screen with
// the row's item. Bubbles unless told otherwise, cannot be cancelled; a copy keeps the type,
// the item and both settings.
class RepListItemEvents : public Event {
public:
    static inline const QString CLASS = QStringLiteral("RepListItemEvents");

    static inline const EventKey ITEM_CLICK{CLASS, QStringLiteral("itemClick")};
    static inline const EventKey LAUNCH_MAP{CLASS, QStringLiteral("launchMap")};

    static inline const QString ITEM = QStringLiteral("item");

    explicit RepListItemEvents(const EventKey& key, const RepListItemEventVo& item = {},
                               bool bubbles = true)
        : Event(key, {}, bubbles, false)
    {
        setField(ITEM, QVariant::fromValue(item));
    }

    RepListItemEventVo item() const { return field(ITEM).value<RepListItemEventVo>(); }
    RepListItemEvents copy() const { return RepListItemEvents(key(), item(), bubbles()); }
};
