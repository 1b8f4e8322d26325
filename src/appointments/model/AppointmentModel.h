#pragma once

#include "configuration/model/vo/FieldItemVO.h"
#include "core/service/GatewayModel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class IErrorTexts;
class LanguageModel;

// What the self and the field appointment models hold alike: the steps of the form, the data
// of the steps done, the step on screen and the flag telling the flow that a step is shown
// again. All of it lives in memory for the run.
class AppointmentModel : public GatewayModel {
    Q_OBJECT
    Q_PROPERTY(QVariantList modelStepData READ modelStepData WRITE setModelStepData)
    Q_PROPERTY(int currentStep READ currentStep WRITE setCurrentStep)
    Q_PROPERTY(bool isBackStack READ isBackStack WRITE setBackStack)
    Q_PROPERTY(QStringList stepsArrayList READ stepsArrayList)
    Q_PROPERTY(bool hasStepsArrayList READ hasStepsArrayList)
public:
    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    // The distinct step numbers of the fields; none without fields.
    void setStepsArrayList(const QList<FieldItemVO>& fields);

    QVariantList modelStepData() const { return m_modelStepData; }
    void setModelStepData(const QVariantList& steps) { m_modelStepData = steps; }
    int currentStep() const { return m_currentStep; }
    void setCurrentStep(int step) { m_currentStep = step; }
    bool isBackStack() const { return m_isBackStack; }
    void setBackStack(bool back) { m_isBackStack = back; }
    QStringList stepsArrayList() const { return m_stepsArrayList; }
    bool hasStepsArrayList() const { return m_hasStepsArrayList; }

protected:
    // Empties the saved steps and goes back to step 0; the step list stays.
    void emptySavedData();
    void emptySavedSteps() { m_modelStepData.clear(); }
    // The translation of key, fallback when there is none.
    QString text(const QString& key, const QString& fallback) const;
    IErrorTexts* errorTexts() const { return m_errorTexts; }

private:
    LanguageModel* m_language = nullptr;
    IErrorTexts* m_errorTexts = nullptr;
    QVariantList m_modelStepData;
    int m_currentStep = 0;
    bool m_isBackStack = false;
    QStringList m_stepsArrayList;
    bool m_hasStepsArrayList = false;
};
