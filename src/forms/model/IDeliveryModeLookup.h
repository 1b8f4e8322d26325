#pragma once

#include <QString>

// Asks the self-appointment service for the delivery mode of a postal code; the answer comes
// as SelfAppointmentModelEvent DELIVERYADDRESS_SELF_APPOINTMENT_SUCCESS. Implemented by the
// self-appointment model of the appointments, which sits above the forms; without one nobody
// is asked.
class IDeliveryModeLookup {
public:
    virtual ~IDeliveryModeLookup() = default;

    virtual void getDeliveryMode(const QString& postalCode) = 0;
};
