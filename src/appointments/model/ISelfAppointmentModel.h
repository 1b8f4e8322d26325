#pragma once

// The self appointment, whose saved form and settings a new market drops.
class ISelfAppointmentModel {
public:
    virtual ~ISelfAppointmentModel() = default;

    // Empties the saved steps; the step list stays.
    virtual void clearSavedData() = 0;
    virtual void clearConfig() = 0;
    // Tells the flow that a step is shown again.
    virtual void setIsBackStack(bool back) = 0;
};
