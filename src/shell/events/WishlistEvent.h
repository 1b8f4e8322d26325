#pragma once

#include "Event.h"

// The wishlist requests that reach the application controller from many screens (show the
// wishlist screen, add a line) and its request to the wishlist to check its lines again.
// Defined with the shell because the controller serves them.
class WishlistEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("WishlistEvent");

    static inline const EventKey SHOW_VIEW{CLASS, QStringLiteral("show_view")};
    // data: the WishlistItemVO to add.
    static inline const EventKey ADD_WISHLIST_ITEM{CLASS, QStringLiteral("add_wishlist_item")};
    static inline const EventKey VALIDATE_WISHLIST{CLASS, QStringLiteral("validate_wishlist")};

    explicit WishlistEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
