#pragma once

// The self appointment, whose saved form and settings a new market drops.
class ISelfAppointmentModel {
public:
    virtual ~ISelfAppointmentModel() = default;

    virtual void clearSavedData() = 0;
    virtual void clearConfig() = 0;
};
