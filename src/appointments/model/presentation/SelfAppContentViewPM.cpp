/*
 * Fills the hooks of AppointmentIntroPM with the self flow's two text keys, its step screen's name
 * and its configured image.
 */
#include "SelfAppContentViewPM.h"

#include "configuration/model/AppConfigModel.h"

AppointmentIntroPM::Keys SelfAppContentViewPM::keys() const
{
    return {QStringLiteral("sa_header_content_page"), QStringLiteral("sa_body_content_page"),
            QStringLiteral("SelfAppointmentView")};
}

QString SelfAppContentViewPM::imageSetting(const AppConfigModel& config) const
{
    return config.settings()->selfAppointmentContentImage;
}
