/*
 * Plugs the field appointment into the step logic of AppointmentStepPresentationModel. The base
 * calls the hooks, and these pass the work to FieldAppointmentModel, read the configuration or
 * name the flow's events, texts and screens. Without a model or settings they do nothing or return
 * empty values. The flow's own rule sits in checkDetailsOf(), which swaps what is sent for the
 * personal ID step.
 */
#include "FieldAppointmentPresentationModel.h"

#include "appointments/events/FieldAppointmentModelEvent.h"
#include "appointments/events/FieldAppointmentViewEvent.h"
#include "appointments/model/FieldAppointmentModel.h"
#include "configuration/model/AppConfigModel.h"
#include "core/constants/AppConstants.h"
#include "shell/events/GlobalEvents.h"

using Model = FieldAppointmentModelEvent;
using View = FieldAppointmentViewEvent;

void FieldAppointmentPresentationModel::wire(Context& context)
{
    // The base keeps pointers of its own, among them the configuration fieldList() reads, so its
    // wiring has to run as well.
    AppointmentStepPresentationModel::wire(context);
    m_model = context.get<FieldAppointmentModel>();
}

QVariantMap FieldAppointmentPresentationModel::getIdentityReadyObject() const
{
    // Worked out from the model's saved steps on each call and not cached here, so a first step
    // saved again is taken into account.
    return m_model ? AppointmentFlowRule::identityOf(m_model->modelStepData()) : QVariantMap();
}

AppointmentModel* FieldAppointmentPresentationModel::model() const
{
    return m_model;
}

QList<FieldItemVO> FieldAppointmentPresentationModel::fieldList() const
{
    const AppConfigVO* settings = appConfig() ? appConfig()->settings() : nullptr;
    return settings ? settings->fieldAppntFields : QList<FieldItemVO>();
}

QList<FieldItemVO> FieldAppointmentPresentationModel::fieldsOfStep(const QList<FieldItemVO>& fields,
                                                                   int step) const
{
    return m_model ? m_model->getStepData(fields, step) : QList<FieldItemVO>();
}

AppointmentStepPresentationModel::Keys FieldAppointmentPresentationModel::keys() const
{
    // Filled by position in the order of Keys. The members share one type, so two swapped entries
    // would still compile and send an answer down the wrong path.
    return {Model::VALIDATE_FIELD_APPOINTMENT_SUCCESS,
            Model::VALIDATE_FIELD_APPOINTMENT_FAIL,
            Model::VALIDATE_FIELD_APPOINTMENT_FAIL_SYS_ERROR,
            Model::SUBMIT_FIELD_APPOINTMENT_SUCCESS,
            Model::SUBMIT_FIELD_APPOINTMENT_FAIL,
            View::SHOW_ERROR_MSG,
            View::SHOW_ERROR_MSG_SYSERROR_VALIDATE,
            View::SHOW_ERROR_MSG_SUBMIT,
            View::STEP_DATA_VALIDATION_SUCCESS,
            View::ALL_STEP_DATA_SUBMIT_SUCCESS};
}

AppointmentStepPresentationModel::Texts FieldAppointmentPresentationModel::texts() const
{
    // Also by position: header key and its default, counter key, submit key, step screen, result
    // screen.
    return {QStringLiteral("fa_view_page_title"),   QStringLiteral("[Appointment Management]"),
            QStringLiteral("fa_steps_num_header"),  QStringLiteral("fa_submit_to_bexa"),
            QStringLiteral("FieldAppointmentView"), QStringLiteral("FieldAppointmentInfoView")};
}

QVariantMap FieldAppointmentPresentationModel::sendCheck(const QVariantMap& details, int step)
{
    // An empty map means there was no model and no check went out.
    return m_model ? m_model->validateFieldAppointmentFields(details, step) : QVariantMap();
}

void FieldAppointmentPresentationModel::sendSubmission(const QVariantMap& body)
{
    if (m_model)
        m_model->submitFieldAppointmentFields(body);
}

QString FieldAppointmentPresentationModel::fallbackReturnScreen() const
{
    return QStringLiteral("OrderDashboardView");
}

QString& FieldAppointmentPresentationModel::returnScreen() const
{
    // A reference to the shared entry itself, so the caller can both read the recorded screen and
    // overwrite it.
    return AppConstants::FIELD_APP_BACK_VIEW;
}

void FieldAppointmentPresentationModel::afterQuit()
{
    raise(GlobalEvents::UPDATE_PREV_MENU_INDEX);
}

QVariantMap FieldAppointmentPresentationModel::checkDetailsOf(const QVariantMap& values,
                                                              bool* ownRecord)
{
    *ownRecord = values.contains(PERSONAL_ID);
    // The key's presence marks the personal ID step, even when its value is empty. The check then
    // carries the first step's name and birth date, while the raised flag makes the step's record
    // keep the ID that was typed.
    return *ownRecord ? getIdentityReadyObject() : values;
}

void FieldAppointmentPresentationModel::clearAll()
{
    if (m_model)
        m_model->clearSavedData();
}
