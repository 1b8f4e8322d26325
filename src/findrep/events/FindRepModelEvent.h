#pragma once

#include "core/events/Event.h"

// Outcomes of the representative search, of geocoding and the device position, and of the
// look-up of a customer's representatives.
class FindRepModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("FindRepModelEvent");

    // No data: the ordered rows are in the search model's repProfileList.
    static inline const EventKey FINDREP_DATA_LOADED{CLASS, QStringLiteral("findrep_data_loaded")};
    static inline const EventKey FINDREP_NO_RESULT{CLASS, QStringLiteral("findrep_no_result")};
    // {latitude, longitude} as texts; from the device also {isRepNearMe: true}.
    static inline const EventKey GEO_LOCATION_SUCCESS_UPDATED{
        CLASS, QStringLiteral("geo_location_success_updated")};
    static inline const EventKey GEO_LOCATION_FAILURE_UPDATED{
        CLASS, QStringLiteral("geo_location_failure_updated")};
    // {zipcode}.
    static inline const EventKey GEO_LOCATION_ZIP_CODE_SUCCESS{
        CLASS, QStringLiteral("geo_location_zip_code_success")};
    static inline const EventKey GEO_LOCATION_ZIP_CODE_FAILURE{
        CLASS, QStringLiteral("geo_location_zip_code_failure")};
    static inline const EventKey GEO_LOCATION_MUTED{CLASS, QStringLiteral("geo_location_muted")};
    static inline const EventKey GEO_LOCATION_NOT_SUPPORTED{
        CLASS, QStringLiteral("geo_location_not_supported")};
    static inline const EventKey GEO_LOCATION_RESPONSE_ERROR{
        CLASS, QStringLiteral("geo_location_response_error")};
    // The kept list of RepProfileVO records.
    static inline const EventKey UPDATE_REPRESENTATIVE_LIST{
        CLASS, QStringLiteral("update_representative_list")};
    // The geocoding outcome for the features outside the find screens, which listen only to
    // these two: {latitude, longitude} after each GEO_LOCATION_SUCCESS_UPDATED of a geocoding,
    // and GEO_LOCATION_FAILURE after each GEO_LOCATION_FAILURE_UPDATED.
    static inline const EventKey GEO_LOCATION_SUCCESS{CLASS,
                                                      QStringLiteral("geo_location_success")};
    static inline const EventKey GEO_LOCATION_FAILURE{CLASS,
                                                      QStringLiteral("geo_location_failure")};

    explicit FindRepModelEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
