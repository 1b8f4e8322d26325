#pragma once

#include "core/events/Event.h"

// Outcomes of a load of the market's address reference data. The model never sets data.
class AddressCSVEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("AddressCSVEvent");

    // A downloaded file was parsed and stored.
    static inline const EventKey ADDRESS_CSV_DATA_LOADED{CLASS,
                                                         QStringLiteral("address_csv_data_loaded")};
    // The download, the parse or the save failed; what was stored stays.
    static inline const EventKey ADDRESS_CSV_DATA_LOADED_ERROR{
        CLASS, QStringLiteral("address_csv_data_loaded_error")};
    // The file's date is unchanged; the stored data was reloaded.
    static inline const EventKey ADDRESS_CSV_DATA_NO_CHANGE{
        CLASS, QStringLiteral("address_csv_data_no_change")};
    // The parse ended, before the save.
    static inline const EventKey ADDRESS_CSV_PARSE_COMPLETE{
        CLASS, QStringLiteral("address_csv_parse_complete")};
    // Defined by the class; nothing raises them.
    static inline const EventKey ADDRESS_CSV_FILE_LOADED{CLASS,
                                                         QStringLiteral("address_csv_file_loaded")};
    static inline const EventKey ADDRESS_CSV_GET_PUP_ADDRESS{
        CLASS, QStringLiteral("address_csv_get_pup_address")};

    explicit AddressCSVEvent(const EventKey& key, const QVariant& data = {}, bool bubbles = true,
                             bool cancelable = false)
        : Event(key, data, bubbles, cancelable)
    {}
};
