/*
 * Fills the hooks of AppointmentIntroPM with the field flow's two text keys, its step screen's
 * name and its configured image.
 */
#include "FieldAppContentViewPM.h"

#include "configuration/model/AppConfigModel.h"

AppointmentIntroPM::Keys FieldAppContentViewPM::keys() const
{
    return {QStringLiteral("fa_header_content_page"), QStringLiteral("fa_body_content_page"),
            QStringLiteral("FieldAppointmentView")};
}

QString FieldAppContentViewPM::imageSetting(const AppConfigModel& config) const
{
    return config.settings()->fieldAppointmentContentImage;
}
