#pragma once

#include "AppointmentStepPresentationModel.h"

#include <QtQml/qqmlregistration.h>

class SelfAppointmentModel;

// The self appointment step screen: a visitor's application, step by step, with the sales
// leader's name looked up and, in market IN, the photo and the other-address choices.
class SelfAppointmentPresentationModel : public AppointmentStepPresentationModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using AppointmentStepPresentationModel::AppointmentStepPresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    Q_INVOKABLE void getSalesLeaderNm(const QString& accountNumber);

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
    bool showsOwnError(const QString& errorText) override;
    AppointmentFlowRule::OtherAddress otherAddress() const override;
    bool clearsOnFirstStepBack() const override { return true; }
    void leaveStep(int step) override;
    void clearAll() override;

private:
    SelfAppointmentModel* m_model = nullptr;
};
