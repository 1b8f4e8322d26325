#pragma once

#include "core/events/Event.h"

// Requests to the order dashboard. Defined with the shell rather than with the dashboard
// because the application controller asks for a refresh once the item catalogue is in.
class OrderDashboardEvents : public Event {
public:
    static inline const QString CLASS = QStringLiteral("OrderDashboardEvents");

    static inline const EventKey UPDATE_DASHBOARD_INFO{CLASS,
                                                       QStringLiteral("update_dashboard_info")};

    explicit OrderDashboardEvents(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
