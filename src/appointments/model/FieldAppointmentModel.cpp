/*
 * Sends the steps of a field appointment to the gateway and turns its answers into events. Both
 * requests go through appointmentCall, and the action stored in the call later tells onAnswer and
 * onRefused which of the two was answered. A step is rewritten in a fixed order: e-mail check,
 * field list, address move, then the bookkeeping keys. The saved steps and the current step live
 * in the base class, and submission reads the current step from there.
 */
#include "FieldAppointmentModel.h"

#include "AppointmentRules.h"
#include "appointments/events/FieldAppointmentModelEvent.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/IRepProfileSource.h"
#include "core/service/IErrorTexts.h"
#include "core/service/IUserSession.h"

using AR = AppointmentRules;

namespace {
const QString COORDINATOR = QStringLiteral("COORD");
const QString APPT_TYPE = QStringLiteral("apptType");
// The request's own version, not the service list's.
const int REQUEST_VERSION = 2;
} // namespace

void FieldAppointmentModel::wire(Context& context)
{
    AppointmentModel::wire(context);
    m_repProfile = context.get<IRepProfileSource>();
}

QList<FieldItemVO> FieldAppointmentModel::getStepData(const QList<FieldItemVO>& fields,
                                                      int step) const
{
    // Without a profile nobody counts as coordinator and the sales leader field is left out.
    const bool coordinator = m_repProfile && m_repProfile->acctTyp() == COORDINATOR;
    QList<FieldItemVO> picked;
    for (FieldItemVO field : AR::fieldsOfStep(fields, step)) {
        if (field.name == SALES_LEADER_FIELD) {
            if (!coordinator)
                continue;
            field.label = session() ? session()->acctNr() : QString();
        }
        picked << field;
    }
    return picked;
}

QVariantMap FieldAppointmentModel::validateFieldAppointmentFields(const QVariantMap& record,
                                                                  int step)
{
    // The copy comes back also when the e-mails differ; it is then unchanged, and the event alone
    // tells of the failure.
    QVariantMap rewritten = record;
    validateFieldAppointmentFields(&rewritten, step);
    return rewritten;
}

void FieldAppointmentModel::validateFieldAppointmentFields(QVariantMap* record, int step)
{
    const bool hasEmail = record->contains(AR::EMAIL);
    if (hasEmail || record->contains(AR::EMAIL_CONFIRMATION)) {
        // A missing key reads as empty text, so an e-mail without its confirmation passes only
        // when it is empty itself.
        if (record->value(AR::EMAIL).toString() !=
            record->value(AR::EMAIL_CONFIRMATION).toString()) {
            // Names the key that is absent; when both are there but differ, the confirmation is
            // named.
            const QString missing = hasEmail ? AR::EMAIL_CONFIRMATION : AR::EMAIL;
            announce(FieldAppointmentModelEvent::VALIDATE_FIELD_APPOINTMENT_FAIL,
                     QVariantMap{{AR::MESSAGE, text(QStringLiteral("fa_email_match_msg"),
                                                    QStringLiteral("[Emails do not match]")) +
                                                   u':' + missing}});
            return;
        }
        record->remove(AR::EMAIL_CONFIRMATION);
    }
    // Listed before the move and before step, action and apptType go in, so that those keys are
    // not named as fields to validate.
    record->insert(AR::VALIDATE_FIELDS, AR::validateFieldsOf(*record, AR::ADDR));
    AR::moveAddressGroup(record);
    record->insert(AR::STEP, step);
    record->insert(AR::ACTION, 0);
    record->insert(APPT_TYPE, FAR);
    AR::markAgreements(record);
    call(appointmentCall(VALIDATE, *record)
             .withErrorCode(VALIDATE_ERROR_CODE)
             .parsedBy(PARSE_VALIDATE));
}

void FieldAppointmentModel::submitFieldAppointmentFields(const QVariantMap& body)
{
    QVariantMap details = body;
    // The body is expected to have its address under rqstAddr already, so that group is read and
    // no move follows.
    details.insert(AR::VALIDATE_FIELDS, AR::validateFieldsOf(details, AR::RQST_ADDR));
    details.insert(AR::STEP, currentStep());
    details.insert(AR::ACTION, 1);
    details.insert(QStringLiteral("appTyp"), FAR);
    details.insert(QStringLiteral("orgntnSrceCd"), FAR);
    AR::markAgreements(&details);
    call(appointmentCall(SUBMIT, details).withErrorCode(SUBMIT_ERROR_CODE).parsedBy(PARSE_SUBMIT));
}

GatewayCall FieldAppointmentModel::appointmentCall(const QString& action,
                                                   const QVariantMap& details) const
{
    return GatewayCall(action, AppConstants::FIELD_APPOINTMENT, APPT_REQUEST)
        .answeredAs(APPT_RESPONSE)
        .asSignedIn()
        .withFields(
            {{QStringLiteral("version"), REQUEST_VERSION}, {QStringLiteral("reqDetls"), details}});
}

void FieldAppointmentModel::clearSavedData()
{
    emptySavedData();
}

void FieldAppointmentModel::setShouldClearData(bool clear)
{
    Q_UNUSED(clear);
    // The step number stays as it is, unlike in clearSavedData.
    emptySavedSteps();
}

void FieldAppointmentModel::onAnswer(const GatewayAnswer& answer)
{
    announce(answer.call.action == VALIDATE
                 ? FieldAppointmentModelEvent::VALIDATE_FIELD_APPOINTMENT_SUCCESS
                 : FieldAppointmentModelEvent::SUBMIT_FIELD_APPOINTMENT_SUCCESS);
}

// A second "600" after a renewal arrives here too and, with nothing else in it, ends as a
// response data error.
void FieldAppointmentModel::onRefused(const GatewayAnswer& answer)
{
    // Faults are left to the base class; the rest deals with refusals that carry an envelope.
    if (answer.isFault)
        return GatewayModel::onRefused(answer);
    const bool validation = answer.call.action == VALIDATE;
    // System errors win when an answer holds both kinds; an empty list still ends here, with no
    // data.
    if (AR::holds(answer.envelope, AR::SYS_ERRORS))
        return announce(validation
                            ? FieldAppointmentModelEvent::VALIDATE_FIELD_APPOINTMENT_FAIL_SYS_ERROR
                            : FieldAppointmentModelEvent::SUBMIT_FIELD_APPOINTMENT_FAIL,
                        AR::firstSysError(answer.envelope));
    // Field errors of a submission also go out under the validation key, so a listener cannot tell
    // the two apart by it.
    if (AR::holds(answer.envelope, AR::ERRORS))
        return announce(
            FieldAppointmentModelEvent::VALIDATE_FIELD_APPOINTMENT_FAIL,
            QVariantMap{{AR::MESSAGE, AR::fieldErrorText(answer.errors, errorTexts())}});
    reportParseFailure(answer.call.parseStep, AR::RESPONSE_DATA_ERROR,
                       AR::RESPONSE_DATA_ERROR_CODE);
}

void FieldAppointmentModel::announce(const EventKey& key, const QVariant& data)
{
    if (bus())
        bus()->dispatch(FieldAppointmentModelEvent(key, data));
}
