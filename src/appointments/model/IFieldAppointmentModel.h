#pragma once

// The field appointments, whose form a change of screen may clear.
class IFieldAppointmentModel {
public:
    virtual ~IFieldAppointmentModel() = default;

    virtual void setShouldClearData(bool clear) = 0;
};
