#pragma once

#include "Event.h"

// Answers of the shipping model's pick-up requests that the forms wait for. Defined here
// rather than with the shipping because the forms' pick-up levels handle them; the shipping
// adds its own types.
class ShippingAddressEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("ShippingAddressEvent");

    static inline const EventKey PUP_ADDRESS_DATA_ARRIVED_MOBILEFORM{
        CLASS, QStringLiteral("pup_address_data_arrived_mobileform")};
    static inline const EventKey PUP_ADDRESS_DATA_ARRIVED_MOBILEFORM_LEVEL3{
        CLASS, QStringLiteral("pup_address_data_arrived_mobileform_level3")};

    explicit ShippingAddressEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data, true, false)
    {}
};
