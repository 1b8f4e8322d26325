#pragma once

#include "core/events/Event.h"

// The events of the customer screens: a type and a data object, bubbling by default, so what
// a list row raises on itself reaches the list's owners and then the bus. A copy keeps type,
// data, bubbles and cancelable. The five SELECTED_ITEM_FOR_* types carry no data: their
// receivers read the selected customer from the customer list model.
class CustomerViewEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("CustomerViewEvent");

    static inline const EventKey SHOW_ADD_CUSTOMER_FORM{CLASS,
                                                        QStringLiteral("show_add_customer_form")};
    // {item: the row's CustomerDetailsVO}.
    static inline const EventKey EDIT_CUSTOMER_FORM{CLASS, QStringLiteral("edit_customer_form")};
    static inline const EventKey HIDE_ADD_CUSTOMER_FORM{CLASS,
                                                        QStringLiteral("hide_add_customer_form")};
    static inline const EventKey SHOW_CUSTOMER_LIST{CLASS, QStringLiteral("show_customer_list")};
    static inline const EventKey SELECTED_CUSTOMER{CLASS, QStringLiteral("selected_customer")};
    // {label, itemIndex}: a letter of the index strip and the row of its heading, -1 for none.
    static inline const EventKey SELECTED_ALPHABET{CLASS, QStringLiteral("SELECTED_ALPHABET")};
    // The error text itself.
    static inline const EventKey SHOW_ERROR_MSG{CLASS, QStringLiteral("show_error_msg")};
    static inline const EventKey LOAD_CUSTOMER_LIST{CLASS, QStringLiteral("load_customer_list")};
    static inline const EventKey SELECTED_ITEM_FOR_SEARCH{
        CLASS, QStringLiteral("selected_item_for_search")};
    static inline const EventKey SELECTED_ITEM_FOR_BROCHURE{
        CLASS, QStringLiteral("selected_item_for_brochure")};
    static inline const EventKey SELECTED_ITEM_FOR_WISHLIST{
        CLASS, QStringLiteral("selected_item_for_wishlist")};
    static inline const EventKey SELECTED_ITEM_FOR_QUICK_ADD{
        CLASS, QStringLiteral("selected_item_for_quick_add")};
    static inline const EventKey SELECTED_ITEM_FOR_MY_ORDER{
        CLASS, QStringLiteral("selected_item_for_my_order")};
    static inline const EventKey CUSTOMER_SAVE_CALL{CLASS, QStringLiteral("customer_save_call")};
    // The representative's default customer changed (the controller sets it when a bag line
    // is added for a chosen customer).
    static inline const EventKey DEFAULT_CUSTOMER_UPDATED{
        CLASS, QStringLiteral("default_customer_updated")};

    explicit CustomerViewEvent(const EventKey& key, const QVariant& data = {}, bool bubbles = true,
                               bool cancelable = false)
        : Event(key, data, bubbles, cancelable)
    {}
};
