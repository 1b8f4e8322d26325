/*
 * Sends the validation, submission, sales leader and delivery mode requests of the self
 * appointment and turns their answers into events. All four answers are read as text in onText,
 * which parses the body, picks the envelope by the call's action and passes it to the matching
 * reader; the readers for validation, submission and delivery mode share readRefusal. In market IN
 * the photo and the other-address choices held in AppConfigModel are worked into the requests. A
 * validation under way blocks delivery mode look-ups until its answer reaches onText.
 */
#include "SelfAppointmentModel.h"

#include "AppointmentRules.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/records/JsConv.h"
#include "core/service/IErrorTexts.h"
#include "core/service/IServiceDirectory.h"
#include "core/service/IUserSession.h"
#include "core/utils/Utils.h"
#include "forms/events/SelfAppointmentModelEvent.h"

#include <QJsonDocument>
#include <QJsonParseError>

using AR = AppointmentRules;

namespace {
const QString MARKET_IN = QStringLiteral("IN");
const QString POST_CD = QStringLiteral("postCd");
const QString CITY_NM = QStringLiteral("cityNm");
const QString BINARY_ATTACHMENT = QStringLiteral("binaryAttachment");
const QString ON_RESULT = QStringLiteral("onResult");
const QString NO_ERROR_NUMBER = QStringLiteral("0");
} // namespace

void SelfAppointmentModel::wire(Context& context)
{
    AppointmentModel::wire(context);
    m_config = context.get<AppConfigModel>();
}

QList<FieldItemVO> SelfAppointmentModel::getStepData(const QList<FieldItemVO>& fields,
                                                     int step) const
{
    return AR::fieldsOfStep(fields, step);
}

QVariantMap SelfAppointmentModel::validateSelfAppointmentFields(const QVariantMap& record, int step)
{
    QVariantMap rewritten = record;
    validateSelfAppointmentFields(&rewritten, step);
    return rewritten;
}

void SelfAppointmentModel::validateSelfAppointmentFields(QVariantMap* record, int step)
{
    // Only a pair is compared; an e-mail without a confirmation key goes through, unlike in the
    // field appointment.
    if (record->contains(AR::EMAIL) && record->contains(AR::EMAIL_CONFIRMATION)) {
        if (record->value(AR::EMAIL).toString() !=
            record->value(AR::EMAIL_CONFIRMATION).toString()) {
            announceMessage(SelfAppointmentModelEvent::VALIDATE_SELF_APPOINTMENT_FAIL,
                            text(QStringLiteral("sa_email_match_msg"),
                                 QStringLiteral("[Emails do not match]")) +
                                u':' + AR::EMAIL_CONFIRMATION);
            return;
        }
        record->remove(AR::EMAIL_CONFIRMATION);
    }
    // Taken while the group is still under addr and before step and action are added, so those two
    // are not named as fields to validate.
    QString validateFields = AR::validateFieldsOf(*record, AR::ADDR);
    const bool marketIN = isMarketIN();
    // Without the configuration there is no photo to find, so that counts as missing too. The
    // check stops the request before validateFields and the other keys are written, though the
    // e-mail confirmation may already be gone from the record.
    if (marketIN && step == 3 && (!m_config || m_config->bitmapDataIn.isNull())) {
        announceMessage(SelfAppointmentModelEvent::VALIDATE_SELF_APPOINTMENT_FAIL, MISSING_PHOTO);
        return;
    }
    // A step without an address group counts as one with neither field.
    const QVariantMap address = record->value(AR::ADDR).toMap();
    // validateFieldsOf names just the keys that are present, so the two address fields are added
    // by hand when absent: a record with only addrLine1Txt in its group gives
    // "rqstAddr.addrLine1Txt,rqstAddr.postCd,rqstAddr.cityNm".
    if (marketIN && step == 2) {
        if (!address.contains(POST_CD))
            validateFields += QStringLiteral(",rqstAddr.postCd");
        if (!address.contains(CITY_NM))
            validateFields += QStringLiteral(",rqstAddr.cityNm");
    }
    record->insert(AR::VALIDATE_FIELDS, validateFields);
    if (record->contains(AR::ADDR)) {
        // The names were listed from the address as entered; the other-address values replace its
        // contents only afterwards.
        QVariantMap group = address;
        replaceOtherAddress(&group);
        record->insert(AR::ADDR, group);
        AR::moveAddressGroup(record);
    }
    record->insert(AR::STEP, step);
    record->insert(AR::ACTION, 0);
    AR::markAgreements(record);

    // Raised only once a request is out: a check that stops above sends nothing, so it must not
    // hold back the delivery mode look-ups.
    m_validateInProgress = true;
    call(GatewayCall(VALIDATE, AppConstants::SELF_APPOINTMENT, SELF_APPT_REQUEST)
             .publicVersion()
             .withFields({{QStringLiteral("reqDetls"), *record}})
             .withErrorCode(VALIDATE_ERROR_CODE)
             .readAsText()
             .parsedBy(PARSE_VALIDATE));
}

void SelfAppointmentModel::submitSelfAppointmentFields(const QVariantMap& body)
{
    QVariantMap details = body;
    QString validateFields = AR::validateFieldsOf(details, AR::RQST_ADDR);
    details.insert(AR::STEP, currentStep());
    details.insert(AR::ACTION, 1);
    details.insert(QStringLiteral("orgntnSrceCd"), QStringLiteral("MOBILE"));
    if (details.contains(AR::RQST_ADDR) && isMarketIN()) {
        // Added by hand, since the list was made before the attachment goes in. The name is listed
        // even when there is no photo and the value is an empty text.
        validateFields += u',' + BINARY_ATTACHMENT;
        const QImage photo = m_config ? m_config->bitmapDataIn : QImage();
        details.insert(BINARY_ATTACHMENT, photo.isNull() ? QString() : encodePhoto(photo));
        QVariantMap address = details.value(AR::RQST_ADDR).toMap();
        // The same replacement as in validation, so both requests carry the chosen city and postal
        // code.
        replaceOtherAddress(&address);
        details.insert(AR::RQST_ADDR, address);
    }
    details.insert(AR::VALIDATE_FIELDS, validateFields);
    AR::markAgreements(&details);
    call(GatewayCall(SUBMIT, AppConstants::SELF_APPOINTMENT, SELF_APPT_REQUEST)
             .publicVersion()
             .withFields({{QStringLiteral("reqDetls"), details}})
             .withErrorCode(SUBMIT_ERROR_CODE)
             .readAsText()
             .parsedBy(PARSE_SUBMIT));
}

void SelfAppointmentModel::getSalesLeaderName(const QString& accountNumber)
{
    const QVariantMap fields{{QStringLiteral("acctNr"), accountNumber},
                             {QStringLiteral("requiredFields"),
                              QVariantList{QStringLiteral("frstNm"), QStringLiteral("lastNm")}}};
    call(GatewayCall(SALES_LEADER, AppConstants::SELF_APPOINTMENT_GET_REP_PROFILE, PROFILE)
             .withFields(fields)
             .readAsText()
             .parsedBy(PARSE_SALES_LEADER));
}

void SelfAppointmentModel::getDeliveryMode(const QString& postalCode)
{
    // A look-up made now is dropped, not queued: no event follows, and the caller has to ask again
    // once the validation is answered.
    if (m_validateInProgress)
        return;
    call(GatewayCall(DELIVERY_MODE, AppConstants::SELF_APPOINTMENT_GET_DELIVERY_MODE,
                     DELIVERY_MODE_REQUEST)
             .withFields({{POST_CD, postalCode}})
             .readAsText()
             .parsedBy(PARSE_DELIVERY_MODE));
}

QString SelfAppointmentModel::encodePhoto(const QImage& photo)
{
    return Utils::encodeBase64(photo);
}

void SelfAppointmentModel::clearConfig()
{
    if (!m_config)
        return;
    // These settings live in the shared configuration and not in this model, so without the reset
    // the photo and the address choices would reach the next application. The null image makes the
    // step 3 check in market IN ask for a photo again.
    m_config->bitmapDataIn = QImage();
    m_config->isOtherCitySelected = false;
    m_config->inPHOtherCityValue = QString();
    m_config->inPHOtherZipValue = QString();
    m_config->isOtherZipSelected = false;
    m_config->inPHOtherZipValue2 = QString();
    m_config->selfAppointmentOtherValue = QString();
}

void SelfAppointmentModel::clearSavedData()
{
    emptySavedData();
}

bool SelfAppointmentModel::isMarketIN() const
{
    // Without a session no market rule applies; the code is compared in upper case, so "in"
    // matches as well.
    return session() && session()->marketCode().toUpper() == MARKET_IN;
}

void SelfAppointmentModel::replaceOtherAddress(QVariantMap* address) const
{
    if (!m_config || !isMarketIN())
        return;
    // The order matters when both choices are set: the city choice writes its city and postal code
    // first, then the postal code choice overwrites postCd with inPHOtherZipValue2 and leaves the
    // city.
    if (m_config->isOtherCitySelected) {
        address->insert(POST_CD, m_config->inPHOtherZipValue);
        address->insert(CITY_NM, m_config->inPHOtherCityValue);
    }
    if (m_config->isOtherZipSelected)
        address->insert(POST_CD, m_config->inPHOtherZipValue2);
}

void SelfAppointmentModel::onText(const GatewayCall& call, const ServiceResult& result)
{
    // Cleared before parsing, so that an unreadable answer also lets delivery mode look-ups
    // through again.
    if (call.action == VALIDATE)
        m_validateInProgress = false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(result.body, &error);
    // A well-formed array ends here as well, reported with error number 0 as the parser found
    // nothing wrong.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        reportParseFailure(ON_RESULT, error.errorString(), QString::number(int(error.error)));
        return;
    }
    const QJsonObject body = document.object();
    // Handled apart from the envelope check below: an answer without the delivery object ends with
    // neither an event nor a failure report.
    if (call.action == DELIVERY_MODE) {
        if (body.value(DELIVERY_MODE_RESPONSE).isObject())
            readDeliveryMode(body.value(DELIVERY_MODE_RESPONSE).toObject());
        return;
    }
    const QString envelope = call.action == SALES_LEADER ? PROFILE : SELF_APPT_RESPONSE;
    if (!body.value(envelope).isObject()) {
        // A validation the screen waits for must end in an alert that takes its overlay down.
        if (call.action == VALIDATE)
            reportParseFailure(PARSE_VALIDATE, AR::RESPONSE_DATA_ERROR,
                               AR::RESPONSE_DATA_ERROR_CODE);
        else
            reportParseFailure(call.parseStep,
                               QStringLiteral("The answer has no \"%1\"").arg(envelope),
                               NO_ERROR_NUMBER);
        return;
    }
    const QJsonObject answer = body.value(envelope).toObject();
    if (call.action == VALIDATE)
        readValidation(answer);
    else if (call.action == SUBMIT)
        readSubmission(answer);
    else
        readSalesLeader(answer);
}

void SelfAppointmentModel::readValidation(const QJsonObject& answer)
{
    if (AR::isSuccess(answer))
        return announce(SelfAppointmentModelEvent::VALIDATE_SELF_APPOINTMENT_SUCCESS);
    readRefusal(answer, SelfAppointmentModelEvent::VALIDATE_SELF_APPOINTMENT_FAIL_SYS_ERROR,
                SelfAppointmentModelEvent::VALIDATE_SELF_APPOINTMENT_FAIL, PARSE_VALIDATE);
}

void SelfAppointmentModel::readSubmission(const QJsonObject& answer)
{
    if (AR::isSuccess(answer)) {
        // Cleared before the event goes out, so listeners already find the photo and the address
        // choices empty. The saved steps are not touched here.
        clearConfig();
        return announce(SelfAppointmentModelEvent::SUBMIT_SELF_APPOINTMENT_SUCCESS);
    }
    // Field errors of a submission use the validation key, system errors the submission key.
    readRefusal(answer, SelfAppointmentModelEvent::SUBMIT_SELF_APPOINTMENT_FAIL,
                SelfAppointmentModelEvent::VALIDATE_SELF_APPOINTMENT_FAIL, PARSE_SUBMIT);
}

void SelfAppointmentModel::readSalesLeader(const QJsonObject& answer)
{
    if (AR::isSuccess(answer)) {
        const QJsonObject data = answer.value(QLatin1String("data")).toObject();
        const QString name = JsConv::toText(data.value(QLatin1String("frstNm"))) + u' ' +
                             JsConv::toText(data.value(QLatin1String("lastNm")));
        return announce(SelfAppointmentModelEvent::SALESLEADERNAME_SELF_APPOINTMENT_SUCCESS,
                        QVariantMap{{QStringLiteral("salesLeaderName"), name}});
    }
    // System errors are not looked at here as they are in readRefusal; an answer with only those
    // ends in the parse failure below.
    if (AR::holds(answer, AR::ERRORS))
        return announceMessage(
            SelfAppointmentModelEvent::SALESLEADERNAME_SELF_APPOINTMENT_FAIL,
            AR::fieldErrorText(answer.value(AR::ERRORS).toArray(), errorTexts()));
    reportParseFailure(PARSE_SALES_LEADER, AR::RESPONSE_DATA_ERROR, AR::RESPONSE_DATA_ERROR_CODE);
}

void SelfAppointmentModel::readDeliveryMode(const QJsonObject& answer)
{
    // A refused look-up uses the validation events, so it reaches the same listeners as a refused
    // step.
    if (!AR::isSuccess(answer))
        return readRefusal(
            answer, SelfAppointmentModelEvent::VALIDATE_SELF_APPOINTMENT_FAIL_SYS_ERROR,
            SelfAppointmentModelEvent::VALIDATE_SELF_APPOINTMENT_FAIL, PARSE_DELIVERY_MODE);
    if (JsConv::toFlag(answer.value(QLatin1String("homeDeliveryMode"))))
        return announceMessage(SelfAppointmentModelEvent::DELIVERYADDRESS_SELF_APPOINTMENT_SUCCESS,
                               text(QStringLiteral("sa_confirmation_homedelivery"),
                                    QStringLiteral("[Home Delivery will be provided]")));
    QString message =
        text(QStringLiteral("sa_confirmation_pickuppoint"), QStringLiteral("[Pick Up Point]"));
    const QJsonObject point = answer.value(QLatin1String("deliveryAddrBean")).toObject();
    // The parts keep this order, and an empty one still adds its line break, so a missing care-of
    // name leaves a blank line under the heading.
    for (const char* key :
         {"addrCareOfNm", "addrLine1Txt", "addrLine4Txt", "addrCntryCd", "addrZipCd"})
        message += u'\n' + JsConv::toText(point.value(QLatin1String(key)));
    announceMessage(SelfAppointmentModelEvent::DELIVERYADDRESS_SELF_APPOINTMENT_SUCCESS, message);
}

void SelfAppointmentModel::readRefusal(const QJsonObject& answer, const EventKey& sysErrorEvent,
                                       const EventKey& errorsEvent, const QString& parseStep)
{
    // Checked first, so system errors hide field errors in the same answer. An empty list counts
    // as held and gives an event with an invalid value.
    if (AR::holds(answer, AR::SYS_ERRORS))
        return announce(sysErrorEvent, AR::firstSysError(answer));
    if (AR::holds(answer, AR::ERRORS))
        return announceMessage(
            errorsEvent, AR::fieldErrorText(answer.value(AR::ERRORS).toArray(), errorTexts()));
    // Neither kind was given, so the refusal is reported as a response data error and does not end
    // silently.
    reportParseFailure(parseStep, AR::RESPONSE_DATA_ERROR, AR::RESPONSE_DATA_ERROR_CODE);
}

void SelfAppointmentModel::announce(const EventKey& key, const QVariant& data)
{
    if (bus())
        bus()->dispatch(SelfAppointmentModelEvent(key, data));
}

void SelfAppointmentModel::announceMessage(const EventKey& key, const QString& message)
{
    announce(key, QVariantMap{{AR::MESSAGE, message}});
}
