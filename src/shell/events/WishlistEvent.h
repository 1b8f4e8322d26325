#pragma once

#include "core/events/Event.h"

// What the screens, rows and other features ask of the bag (add, edit, delete, open, fetch a
// line's image, validate) and the bag's count changes. Defined with the shell because the
// controller serves the first of them.
class WishlistEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("WishlistEvent");

    static inline const EventKey SHOW_VIEW{CLASS, QStringLiteral("show_view")};
    // data: the WishlistItemVO to add.
    static inline const EventKey ADD_WISHLIST_ITEM{CLASS, QStringLiteral("add_wishlist_item")};
    static inline const EventKey VALIDATE_WISHLIST{CLASS, QStringLiteral("validate_wishlist")};
    // {VO, index}, for a representative also oldPrice and groupIndex.
    static inline const EventKey UPDATE_WISHLIST_ITEM{CLASS,
                                                      QStringLiteral("update_wishlist_item")};
    // The line itself (customer rows), or {VO, index[, groupIndex]}.
    static inline const EventKey DELETE_WISHLIST_ITEM{CLASS,
                                                      QStringLiteral("delete_wishlist_item")};
    // {VO, index[, list][, groupIndex]}.
    static inline const EventKey EDIT_WISHLIST_ITEM{CLASS, QStringLiteral("edit_wishlist_item")};
    // {VO, index[, groupIndex]}.
    static inline const EventKey SHOW_CUSTOMER_LIST{CLASS, QStringLiteral("show_customer_list")};
    // {vo, spread, spreadIndex[, groupIndex]}.
    static inline const EventKey DOWNLOAD_SPREAD{CLASS, QStringLiteral("download_spread")};
    // {count}: the bag model's totalItems.
    static inline const EventKey REFRESH_COUNT{CLASS, QStringLiteral("refresh_count")};

    explicit WishlistEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
