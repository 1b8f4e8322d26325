#pragma once

#include "AppointmentModel.h"
#include "configuration/model/vo/FieldItemVO.h"
#include "core/events/EventKey.h"
#include "forms/model/IDeliveryModeLookup.h"
#include "ISelfAppointmentModel.h"

#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class AppConfigModel;

// The service behind the self appointment form: holds the steps entered so far, validates each
// step with the gateway, submits the whole application, and looks up a sales leader's name and
// the delivery mode of a postal code. Every outcome is a SelfAppointmentModelEvent; nothing is
// stored on the device.
//
//     QVariantMap step = form.data();
//     model->validateSelfAppointmentFields(&step, 2);   // step is rewritten as it was sent
//
// Each answer is read under the call it was sent for, so a look-up answered late never reads
// as a validation.
class SelfAppointmentModel : public AppointmentModel,
                             public ISelfAppointmentModel,
                             public IDeliveryModeLookup {
    Q_OBJECT
    Q_PROPERTY(bool iSValidateInProgress READ iSValidateInProgress)
public:
    using AppointmentModel::AppointmentModel;
    // The calls: action, service id, request envelope, answer envelope, reading step.
    static inline const QString VALIDATE = QStringLiteral("validateSelfAppointment");
    static inline const QString SUBMIT = QStringLiteral("submitSelfAppointment");
    static inline const QString SALES_LEADER = QStringLiteral("salesLeaderSelfAppointment");
    static inline const QString DELIVERY_MODE = QStringLiteral("deliveryAddressSelfAppointment");
    static inline const QString SELF_APPT_REQUEST = QStringLiteral("selfApptRequest");
    static inline const QString SELF_APPT_RESPONSE = QStringLiteral("selfApptResponse");
    static inline const QString PROFILE = QStringLiteral("profile");
    static inline const QString DELIVERY_MODE_REQUEST = QStringLiteral("getDeliveryModeReq");
    static inline const QString DELIVERY_MODE_RESPONSE = QStringLiteral("getDeliveryModeResp");
    static inline const QString PARSE_VALIDATE = QStringLiteral("parseValidateSelfAppointment");
    static inline const QString PARSE_SUBMIT = QStringLiteral("parseSummitSelfAppointment");
    static inline const QString PARSE_SALES_LEADER =
        QStringLiteral("parseSalesLeaderSelfAppointment");
    static inline const QString PARSE_DELIVERY_MODE =
        QStringLiteral("parseDeliveryAddressSelfAppointment");
    static inline const QString VALIDATE_ERROR_CODE = QStringLiteral("060");
    static inline const QString SUBMIT_ERROR_CODE = QStringLiteral("061");
    static inline const QString MISSING_PHOTO = QStringLiteral("binaryAttachment");

    void wire(Context& context) override;

    // Copies of the fields of one step: changing them leaves the settings as they are.
    QList<FieldItemVO> getStepData(const QList<FieldItemVO>& fields, int step) const;

    // Checks the e-mails (and, in market IN, the photo), rewrites record as it is sent and
    // sends it; answers with events.
    void validateSelfAppointmentFields(QVariantMap* record, int step);
    // The same for a record of the screens; returns the record as rewritten.
    Q_INVOKABLE QVariantMap validateSelfAppointmentFields(const QVariantMap& record, int step);
    // Sends the merged body of all steps.
    Q_INVOKABLE void submitSelfAppointmentFields(const QVariantMap& body);
    Q_INVOKABLE void getSalesLeaderName(const QString& accountNumber);
    // Nothing is asked while a validation is out.
    Q_INVOKABLE void getDeliveryMode(const QString& postalCode) override;
    // The picture as JPEG in Base64.
    static QString encodePhoto(const QImage& photo);

    Q_INVOKABLE void clearConfig() override;
    Q_INVOKABLE void clearSavedData() override;
    // No request of this model carries a token.
    void refreshToken() override {}

    void setIsBackStack(bool back) override { setBackStack(back); }
    bool iSValidateInProgress() const { return m_validateInProgress; }

protected:
    void onText(const GatewayCall& call, const ServiceResult& result) override;

private:
    bool isMarketIN() const;
    void replaceOtherAddress(QVariantMap* address) const;
    void readValidation(const QJsonObject& answer);
    void readSubmission(const QJsonObject& answer);
    void readSalesLeader(const QJsonObject& answer);
    void readDeliveryMode(const QJsonObject& answer);
    // sysErrors, then errors, else a response data error.
    void readRefusal(const QJsonObject& answer, const EventKey& sysErrorEvent,
                     const EventKey& errorsEvent, const QString& parseStep);
    void announce(const EventKey& key, const QVariant& data = {});
    void announceMessage(const EventKey& key, const QString& message);

    AppConfigModel* m_config = nullptr;

    bool m_validateInProgress = false;
};
