#pragma once

#include "core/events/Event.h"

// Line actions of a saved order. The rows raise edit and delete, which bubble to the bus and
// reach the detail screen; the line edit pop-over raises update and customer list on itself,
// heard only by the screen that opened it.
class SavedOrderEvents : public Event {
public:
    static inline const QString CLASS = QStringLiteral("SavedOrderEvents");

    // The line (OrderItemVO).
    static inline const EventKey EDIT_SAVED_ORDER_ITEM{CLASS,
                                                       QStringLiteral("edit_saved_order_item")};
    static inline const EventKey DELETE_SAVED_ORDER_ITEM{CLASS,
                                                         QStringLiteral("delete_saved_order_item")};
    // {ordDetlId, qty, [custId], [prsnlInd]}.
    static inline const EventKey UPDATE_SAVED_ORDER_ITEM{CLASS,
                                                         QStringLiteral("update_saved_order_item")};
    // {VO: the line being edited}.
    static inline const EventKey SHOW_ALL_CUSTOMER_LIST{CLASS,
                                                        QStringLiteral("show_all_customer_list")};

    explicit SavedOrderEvents(const EventKey& key, const QVariant& data = {}, bool bubbles = true)
        : Event(key, data, bubbles)
    {}
};
