#pragma once

#include "Event.h"

// Outcomes of the representative item catalogue load. Defined with the shell rather than with
// the offers because the application controller follows them to finish a representative's
// set-up.
class OffersModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("OffersModelEvent");

    static inline const EventKey GET_ITEM_DATA_SUCCESS{CLASS,
                                                       QStringLiteral("get_item_data_success")};
    static inline const EventKey GET_ITEM_DATA_FAILURE{CLASS,
                                                       QStringLiteral("get_item_data_failure")};

    explicit OffersModelEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
