#pragma once

#include "core/events/Event.h"

// Quantities of the variation rows and of the detail pop-overs that stack them. The data is one
// value: a total as a number, or one field's text. The raiser sets bubbling. QUANTITY_CHANGE
// shares its type string with OfferEvents::QUANTITY_CHANGE but is another event.
class DemoItemsViewEvents : public Event {
public:
    static inline const QString CLASS = QStringLiteral("DemoItemsViewEvents");

    static inline const EventKey QUANTITY_CHANGE{CLASS, QStringLiteral("quantity_change")};
    static inline const EventKey TOTAL_QUANTITY_CHANGE{CLASS,
                                                       QStringLiteral("total_quantity_change")};

    explicit DemoItemsViewEvents(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
