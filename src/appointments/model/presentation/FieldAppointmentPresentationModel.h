#pragma once

#include "AppointmentStepPresentationModel.h"

#include <QtQml/qqmlregistration.h>

class FieldAppointmentModel;

// The field appointment step screen: a signed-in representative signs up a recruit, step by
// step; the personal-ID step is checked against the identity of the first step.
class FieldAppointmentPresentationModel : public AppointmentStepPresentationModel {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline const QString PERSONAL_ID = QStringLiteral("prsnlIdntfctnTxt");

    using AppointmentStepPresentationModel::AppointmentStepPresentationModel;

    void wire(Context& context) override;

    // {frstNm, lastNm, brthdyDt} of the first step's record, empty unless it holds all three.
    Q_INVOKABLE QVariantMap getIdentityReadyObject() const;

protected:
    AppointmentModel* model() const override;
    QList<FieldItemVO> fieldList() const override;
    QList<FieldItemVO> fieldsOfStep(const QList<FieldItemVO>& fields, int step) const override;
    Keys keys() const override;
    Texts texts() const override;
    QVariantMap sendCheck(const QVariantMap& details, int step) override;
    void sendSubmission(const QVariantMap& body) override;
    QString fallbackReturnScreen() const override;
    QString& returnScreen() const override;
    void afterQuit() override;
    QVariantMap checkDetailsOf(const QVariantMap& values, bool* ownRecord) override;
    void clearAll() override;

private:
    FieldAppointmentModel* m_model = nullptr;
};
