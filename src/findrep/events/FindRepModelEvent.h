#pragma once

#include "Event.h"

// Outcomes of a representative look-up.
class FindRepModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("FindRepModelEvent");

    static inline const EventKey FINDREP_DATA_LOADED{CLASS, QStringLiteral("findrep_data_loaded")};
    static inline const EventKey FINDREP_NO_RESULT{CLASS, QStringLiteral("findrep_no_result")};

    explicit FindRepModelEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
