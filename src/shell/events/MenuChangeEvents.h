/*
 * Defines the keys by which the menu panel reports opening, closing and item changes, with data
 * and flags left to the sender.
 */
#pragma once

#include "core/events/Event.h"

// The slide-out menu panel's own signals.
class MenuChangeEvents : public Event {
public:
    static inline const QString CLASS = QStringLiteral("MenuChangeEvents");

    static inline const EventKey OPEN_MENU{CLASS, QStringLiteral("open_menu")};
    static inline const EventKey ITEM_CHANGED{CLASS, QStringLiteral("item_changed")};
    static inline const EventKey ITEM_SELECTED{CLASS, QStringLiteral("item_selected")};
    // Not interchangeable with GlobalEvents::CLOSE_MENU, despite the equal text.
    static inline const EventKey CLOSE_MENU{CLASS, QStringLiteral("close_menu")};

    explicit MenuChangeEvents(const EventKey& key, const QVariant& data = {}, bool bubbles = true,
                              bool cancelable = false)
        : Event(key, data, bubbles, cancelable)
    {}
};
