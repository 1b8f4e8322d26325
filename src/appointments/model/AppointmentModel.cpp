/*
 * Looks up the services both appointment models need and keeps the step state they share; wire has
 * to run first, since until then text gives its fallbacks and errorTexts is null.
 */
#include "AppointmentModel.h"

#include "AppointmentRules.h"
#include "configuration/model/LanguageModel.h"
#include "core/context/Context.h"
#include "core/service/IErrorTexts.h"

void AppointmentModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_language = context.get<LanguageModel>();
    m_errorTexts = context.get<IErrorTexts>();
}

void AppointmentModel::setStepsArrayList(const QList<FieldItemVO>& fields)
{
    m_hasStepsArrayList = !fields.isEmpty();
    m_stepsArrayList = AppointmentRules::stepNumbers(fields);
}

void AppointmentModel::emptySavedData()
{
    m_modelStepData.clear();
    m_currentStep = 0;
}

QString AppointmentModel::text(const QString& key, const QString& fallback) const
{
    const QString found = m_language ? m_language->languageResourceVO().text(key) : QString();
    // An empty translation counts as none.
    return found.isEmpty() ? fallback : found;
}
