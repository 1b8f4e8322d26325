#pragma once

#include "core/events/Event.h"

// Events of the product search: its pop-over, its result rows, its presentation model and the
// quick add screens that take a picked product. data as each type says; they bubble, so a row
// raises them on itself and they reach the pop-over and then the bus. A copy keeps type and data.
class SearchEvents : public Event {
public:
    static inline const QString CLASS = QStringLiteral("SearchEvents");

    // {data: the footer row, itemIndex: its position}.
    static inline const EventKey SHOW_NEXT{CLASS, QStringLiteral("show_next")};
    // {visibleIndex: the footer row's position}: the page fetched last goes in ahead of it.
    static inline const EventKey ENSURE_VISIBLE{CLASS, QStringLiteral("update_item")};
    // The row whose customer or quantity changed.
    static inline const EventKey UPDATE_ITEM{CLASS, QStringLiteral("update_search_item")};
    // {itemData: the row, selectedIndex: its position}.
    static inline const EventKey UPDATE_SELECTED_INDEX{CLASS,
                                                       QStringLiteral("update_selected_index")};
    static inline const EventKey OPEN_CUSTOMER_LIST_OVERLAY{
        CLASS, QStringLiteral("open_customer_list_overlay")};
    // The row, with its quantity and (full ordering) its order type set.
    static inline const EventKey ADD_ITEM_IN_WHISTLIST{CLASS,
                                                       QStringLiteral("add_item_in_whistlist")};
    // Nothing raises it; its handler does nothing.
    static inline const EventKey UPDATE_PRODUCT_QUANTITY{CLASS,
                                                         QStringLiteral("update_product_quantity")};
    // The picked row, for the quick add screens.
    static inline const EventKey SELECT_ITEM{CLASS, QStringLiteral("select_item")};
    static inline const EventKey CLOSE_SEARCH{CLASS, QStringLiteral("close_search")};
    // {itemData: the row, spread: its spread, spreadIndex: its position}.
    static inline const EventKey DOWNLOAD_IMAGE{CLASS, QStringLiteral("download_image")};
    // {itemData: the row, itemIndex: the position that came with DOWNLOAD_IMAGE}.
    static inline const EventKey UPDATE_ITEM_ICON{CLASS, QStringLiteral("update_item_icon")};
    static inline const EventKey INVALID_CUSTOMER{CLASS, QStringLiteral("invalid_customer")};
    static inline const EventKey INVALID_QUANTITY{CLASS, QStringLiteral("invalid_quantity")};
    // {item: the footer row} of a campaign whose last page is listed.
    static inline const EventKey REMOVE_ITEM{CLASS, QStringLiteral("remove_item")};
};
