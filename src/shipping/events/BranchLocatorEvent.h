#pragma once

#include "core/events/Event.h"

// The branch locator model's outcomes. Several type texts equal those of FindRepModelEvent;
// delivery by class keeps the two searches apart.
class BranchLocatorEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("BranchLocatorEvent");

    // {latitude, longitude} as texts: a geocoded place or the device position.
    static inline const EventKey GEO_LOCATION_SUCCESS{CLASS,
                                                      QStringLiteral("geo_location_success")};
    static inline const EventKey GEO_LOCATION_FAILURE{CLASS,
                                                      QStringLiteral("geo_location_failure")};
    static inline const EventKey GEO_LOCATION_MUTED{CLASS, QStringLiteral("geo_location_muted")};
    static inline const EventKey GEO_LOCATION_NOT_SUPPORTED{
        CLASS, QStringLiteral("geo_location_not_supported")};
    static inline const EventKey GEO_LOCATION_RESPONSE_ERROR{
        CLASS, QStringLiteral("geo_location_response_error")};
    static inline const EventKey BRANCH_LIST_LOADED{CLASS, QStringLiteral("branch_list_loaded")};
    static inline const EventKey BRENCH_SEARCH_NO_RESULT{CLASS,
                                                         QStringLiteral("branch_search_no_result")};

    explicit BranchLocatorEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
