/*
 * Defines the keys for requests about the menu, the search and the PIN screen, which any sender
 * can raise without knowing who answers. WorkingScreenHandOver, for one, raises three of them in a
 * row when the representative changes: the search goes, the menu's entries are renewed, then a row
 * is selected.
 */
#pragma once

#include "core/events/Event.h"

// Menu, search pop-over and PIN pop-over requests to the navigation manager.
class GlobalEvents : public Event {
public:
    static inline const QString CLASS = QStringLiteral("GlobalEvents");

    static inline const EventKey UPDATE_ORDER_TYPE_INDEX{CLASS,
                                                         QStringLiteral("update_order_type_index")};
    // Raise it before UPDATE_MENU_INDEX when both are needed, so that the index meets the renewed
    // entries.
    static inline const EventKey UPDATE_MENU_DATA_PROVIDER{
        CLASS, QStringLiteral("update_menu_data_provider")};
    static inline const EventKey RESET_MENU_PANEL{CLASS, QStringLiteral("reset_menu_panel")};
    static inline const EventKey UPDATE_MENU_ICON{CLASS, QStringLiteral("update_menu_icon")};
    // MenuChangeEvents has a CLOSE_MENU with the same text; the class name in the key tells them
    // apart.
    static inline const EventKey CLOSE_MENU{CLASS, QStringLiteral("close_menu")};
    static inline const EventKey OPEN_SEARCH_FROM_MENU{CLASS,
                                                       QStringLiteral("open_search_from_menu")};
    static inline const EventKey OPEN_SEARCH_FROM_QUICK_ORDER{
        CLASS, QStringLiteral("open_search_from_quick_order")};
    static inline const EventKey SHOW_SEARCH{CLASS, QStringLiteral("show_search")};
    static inline const EventKey REMOVE_SEARCH{CLASS, QStringLiteral("remove_search")};
    // The data are the row number, for example 1 after a change of representative.
    static inline const EventKey UPDATE_MENU_INDEX{CLASS, QStringLiteral("update_menu_index")};
    static inline const EventKey UPDATE_PREV_MENU_INDEX{CLASS,
                                                        QStringLiteral("update_prev_menu_index")};
    static inline const EventKey OPEN_ANIMATION_FINISH_TWEEN{
        CLASS, QStringLiteral("open_animation_finish_tween")};
    static inline const EventKey CLOSE_ANIMATION_FINISH_TWEEN{
        CLASS, QStringLiteral("close_animation_finish_tween")};
    static inline const EventKey ENABLED_EDIT{CLASS, QStringLiteral("enabled_edit")};
    static inline const EventKey OPEN_VALIDATE_PIN_SCREEN{
        CLASS, QStringLiteral("open_validate_pin_screen")};
    static inline const EventKey CANCEL_VALIDATE_PIN_SCREEN{
        CLASS, QStringLiteral("cancel_validate_pin_screen")};
    static inline const EventKey CLOSE_VALIDATE_PIN_SCREEN{
        CLASS, QStringLiteral("close_validate_pin_screen")};

    // Sets no copy flags of its own, unlike AppEvent.
    explicit GlobalEvents(const EventKey& key, const QVariant& data = {}, bool bubbles = true,
                          bool cancelable = false)
        : Event(key, data, bubbles, cancelable)
    {}
};
