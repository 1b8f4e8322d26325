#pragma once

#include "core/events/Event.h"

// Outcomes of a load of the market's telephone area codes. The model never sets data.
class PhoneCSVEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("PhoneCSVEvent");

    // The file was parsed and the sorted list stored.
    static inline const EventKey PHONE_CSV_DATA_LOADED{CLASS,
                                                       QStringLiteral("phone_csv_data_loaded")};
    // The download failed; the stored list stays.
    static inline const EventKey PHONE_CSV_DATA_LOADED_ERROR{
        CLASS, QStringLiteral("phone_csv_data_loaded_error")};
    // Defined by the class; nothing raises them.
    static inline const EventKey PHONE_CSV_DATA_NO_CHANGE{
        CLASS, QStringLiteral("phone_csv_data_no_change")};
    static inline const EventKey PHONE_CSV_FILE_LOADED{CLASS,
                                                       QStringLiteral("phone_csv_file_loaded")};

    explicit PhoneCSVEvent(const EventKey& key, const QVariant& data = {}, bool bubbles = true,
                           bool cancelable = false)
        : Event(key, data, bubbles, cancelable)
    {}
};
