/*
 * Plugs the self appointment into the step logic of AppointmentStepPresentationModel, with the
 * hooks passing checks, submission and field lists to SelfAppointmentModel and the configuration.
 * On top of that it looks up a sales leader's name on request, shows a missing photo at its own
 * field and reports which other-address choice is active. Part of the flow's state lives outside
 * the step records, in the model's config and in AppConfigModel, so leaving a step or clearing the
 * flow has to empty it separately.
 */
#include "SelfAppointmentPresentationModel.h"

#include "appointments/model/SelfAppointmentModel.h"
#include "configuration/model/AppConfigModel.h"
#include "core/constants/AppConstants.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "forms/events/SelfAppointmentModelEvent.h"
#include "forms/events/SelfAppointmentViewEvent.h"
#include "forms/model/MobileFormEngine.h"

using Model = SelfAppointmentModelEvent;
using View = SelfAppointmentViewEvent;

void SelfAppointmentPresentationModel::wire(Context& context)
{
    AppointmentStepPresentationModel::wire(context);
    m_model = context.get<SelfAppointmentModel>();
}

void SelfAppointmentPresentationModel::subscribe(EventBus& bus)
{
    // Adds one event to those of the base. The account number travels as the event's data and ends
    // in the same method QML can invoke.
    AppointmentStepPresentationModel::subscribe(bus);
    bus.on(View::GET_SALESLEADER_NAME, this,
           [this](const Event& event) { getSalesLeaderNm(event.data().toString()); });
}

void SelfAppointmentPresentationModel::getSalesLeaderNm(const QString& accountNumber)
{
    // Tested before the loader is shown, so no busy loader goes up when no request will follow.
    if (!m_model)
        return;
    LoadingManager::showBusyLoader();
    m_model->getSalesLeaderName(accountNumber);
}

AppointmentModel* SelfAppointmentPresentationModel::model() const
{
    return m_model;
}

QList<FieldItemVO> SelfAppointmentPresentationModel::fieldList() const
{
    const AppConfigVO* settings = appConfig() ? appConfig()->settings() : nullptr;
    return settings ? settings->selfAppntFields : QList<FieldItemVO>();
}

QList<FieldItemVO> SelfAppointmentPresentationModel::fieldsOfStep(const QList<FieldItemVO>& fields,
                                                                  int step) const
{
    return m_model ? m_model->getStepData(fields, step) : QList<FieldItemVO>();
}

AppointmentStepPresentationModel::Keys SelfAppointmentPresentationModel::keys() const
{
    // Filled by position in the order of Keys; a swapped pair would compile, since the members
    // share one type.
    return {Model::VALIDATE_SELF_APPOINTMENT_SUCCESS,
            Model::VALIDATE_SELF_APPOINTMENT_FAIL,
            Model::VALIDATE_SELF_APPOINTMENT_FAIL_SYS_ERROR,
            Model::SUBMIT_SELF_APPOINTMENT_SUCCESS,
            Model::SUBMIT_SELF_APPOINTMENT_FAIL,
            View::SHOW_ERROR_MSG,
            View::SHOW_ERROR_MSG_SYSERROR_VALIDATE,
            View::SHOW_ERROR_MSG_SUBMIT,
            View::STEP_DATA_VALIDATION_SUCCESS,
            View::ALL_STEP_DATA_SUBMIT_SUCCESS};
}

AppointmentStepPresentationModel::Texts SelfAppointmentPresentationModel::texts() const
{
    // By position as well: header key and default, counter key, submit key, step screen, result
    // screen.
    return {QStringLiteral("sa_steps_header"),     QStringLiteral("[Become a Representative]"),
            QStringLiteral("sa_steps_num_header"), QStringLiteral("sa_submit_to_bexa"),
            QStringLiteral("SelfAppointmentView"), QStringLiteral("ErrorInfoView")};
}

QVariantMap SelfAppointmentPresentationModel::sendCheck(const QVariantMap& details, int step)
{
    return m_model ? m_model->validateSelfAppointmentFields(details, step) : QVariantMap();
}

void SelfAppointmentPresentationModel::sendSubmission(const QVariantMap& body)
{
    if (m_model)
        m_model->submitSelfAppointmentFields(body);
}

QString SelfAppointmentPresentationModel::fallbackReturnScreen() const
{
    const AppConfigVO* settings = appConfig() ? appConfig()->settings() : nullptr;
    // The same choice as in ErrorInfoPresentationModel::home(), so Cancel and Home end on the same
    // screen; change both together.
    return settings && settings->enableSelfAppointmentLanding == 1
               ? QStringLiteral("UserTypeSelfApptView")
               : QStringLiteral("UserTypeView");
}

QString& SelfAppointmentPresentationModel::returnScreen() const
{
    // A reference to the shared entry, so the caller can overwrite the recorded screen as well as
    // read it.
    return AppConstants::SELF_APP_BACK_VIEW;
}

bool SelfAppointmentPresentationModel::showsOwnError(const QString& errorText)
{
    // MISSING_PHOTO serves twice: as the error text to recognise and as the name under which the
    // form shows the message.
    if (errorText != SelfAppointmentModel::MISSING_PHOTO)
        return false;
    if (form())
        form()->showErrorByName(SelfAppointmentModel::MISSING_PHOTO,
                                text(QStringLiteral("self_appointment_photo_id_error"),
                                     QStringLiteral("[Please upload Photo ID]")));
    // Handled even when there is no form to show it on, so the caller does not treat it as an
    // ordinary error.
    return true;
}

AppointmentFlowRule::OtherAddress SelfAppointmentPresentationModel::otherAddress() const
{
    if (!appConfig())
        return AppointmentFlowRule::OtherAddress::None;
    // The city is asked first and wins when both flags are set.
    if (appConfig()->isOtherCitySelected)
        return AppointmentFlowRule::OtherAddress::City;
    if (appConfig()->isOtherZipSelected)
        return AppointmentFlowRule::OtherAddress::PostalCode;
    return AppointmentFlowRule::OtherAddress::None;
}

void SelfAppointmentPresentationModel::leaveStep(int step)
{
    // Called with the step being left. Step 2 drops the model's config and step 3 the image, which
    // is held in the shared configuration and would outlive the step's record; other steps have
    // nothing extra to drop.
    if (step == 2 && m_model)
        m_model->clearConfig();
    if (step == 3 && appConfig())
        appConfig()->bitmapDataIn = QImage();
}

void SelfAppointmentPresentationModel::clearAll()
{
    if (!m_model)
        return;
    // Both calls are needed here, whereas the field flow clears its saved data alone.
    m_model->clearSavedData();
    m_model->clearConfig();
}
