#pragma once

#include "core/events/Event.h"

// What the saved order rows tell their list and screen. The rows raise them on the screen's
// own list, never on the bus, so the strings shared with other classes do not cross.
class MyOrdersEvents : public Event {
public:
    static inline const QString CLASS = QStringLiteral("MyOrdersEvents");

    static inline const EventKey ITEM_CLICK{CLASS, QStringLiteral("item_click")};
    static inline const EventKey CLOSE_ORDER{CLASS, QStringLiteral("close_order")};
    static inline const EventKey ORDER_DELETED{CLASS, QStringLiteral("order_deleted")};
    static inline const EventKey ORDER_SELECTED{CLASS, QStringLiteral("order_selected")};
};
