#pragma once

// The field appointments, whose form a change of screen may clear.
class IFieldAppointmentModel {
public:
    virtual ~IFieldAppointmentModel() = default;

    // Either value empties the saved steps when there are any; the current step stays.
    virtual void setShouldClearData(bool clear) = 0;
    // Empties the saved steps; the step list stays.
    virtual void clearSavedData() = 0;
    // Tells the flow that a step is shown again.
    virtual void setIsBackStack(bool back) = 0;
};
