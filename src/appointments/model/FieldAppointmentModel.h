#pragma once

#include "AppointmentModel.h"
#include "configuration/model/vo/FieldItemVO.h"
#include "core/events/EventKey.h"
#include "IFieldAppointmentModel.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class IRepProfileSource;

// The service behind the field appointment form, where a signed-in representative signs up a
// recruit: holds the steps entered so far, validates each with the gateway and submits the
// whole application, as the signed-in representative. An expired token is renewed and the
// same request sent once more. Every outcome is a FieldAppointmentModelEvent.
class FieldAppointmentModel : public AppointmentModel, public IFieldAppointmentModel {
    Q_OBJECT
public:
    using AppointmentModel::AppointmentModel;
    static inline const QString VALIDATE = QStringLiteral("validateFieldAppointment");
    static inline const QString SUBMIT = QStringLiteral("submitFieldAppointment");
    static inline const QString APPT_REQUEST = QStringLiteral("apptRequest");
    static inline const QString APPT_RESPONSE = QStringLiteral("apptResponse");
    static inline const QString PARSE_VALIDATE = QStringLiteral("parseValidateFieldAppointment");
    static inline const QString PARSE_SUBMIT = QStringLiteral("parseSummitFieldAppointment");
    static inline const QString VALIDATE_ERROR_CODE = QStringLiteral("060");
    static inline const QString SUBMIT_ERROR_CODE = QStringLiteral("061");
    static inline const QString FAR = QStringLiteral("FAR");
    static inline const QString SALES_LEADER_FIELD = QStringLiteral("slsLdrAcctNr");

    void wire(Context& context) override;

    // Copies of the fields of one step; the sales leader field only for a coordinator, labelled
    // with the own account number on the copy.
    QList<FieldItemVO> getStepData(const QList<FieldItemVO>& fields, int step) const;

    // Checks the e-mails, rewrites record as it is sent and sends it; answers with events.
    void validateFieldAppointmentFields(QVariantMap* record, int step);
    Q_INVOKABLE QVariantMap validateFieldAppointmentFields(const QVariantMap& record, int step);
    Q_INVOKABLE void submitFieldAppointmentFields(const QVariantMap& body);

    Q_INVOKABLE void clearSavedData() override;
    void setShouldClearData(bool clear) override;

    void setIsBackStack(bool back) override { setBackStack(back); }

protected:
    void onAnswer(const GatewayAnswer& answer) override;
    void onRefused(const GatewayAnswer& answer) override;

private:
    GatewayCall appointmentCall(const QString& action, const QVariantMap& details) const;
    void announce(const EventKey& key, const QVariant& data = {});

    IRepProfileSource* m_repProfile = nullptr;
};
