#pragma once

#include "AppointmentIntroPM.h"

#include <QtQml/qqmlregistration.h>

// The intro page of a representative's field appointment.
class FieldAppContentViewPM : public AppointmentIntroPM {
    Q_OBJECT
    QML_ELEMENT
public:
    using AppointmentIntroPM::AppointmentIntroPM;

protected:
    Keys keys() const override;
    QString imageSetting(const AppConfigModel& config) const override;
};
