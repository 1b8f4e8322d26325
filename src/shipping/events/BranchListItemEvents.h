#pragma once

#include "core/events/Event.h"

// A tap on a branch result row, carried from the row to its screen with the row's
// BranchDetailVO. Never on the app's bus.
class BranchListItemEvents : public Event {
public:
    static inline const QString CLASS = QStringLiteral("BranchListItemEvents");

    static inline const EventKey ITEM_CLICK{CLASS, QStringLiteral("itemClick")};

    explicit BranchListItemEvents(const EventKey& key, const QVariant& data = {},
                                  bool bubbles = true, bool cancelable = false)
        : Event(key, data, bubbles, cancelable)
    {}
};
