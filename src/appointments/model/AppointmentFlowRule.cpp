/*
 * Decides which appointment step is shown and turns the per-step records into one submission. It
 * holds no state: callers pass the record list in and take the changed copy back. Steps count from
 * 1 and list positions from 0, so step n sits at position n - 1, and placeRecord, prefillOf and
 * merge all rely on that. splitErrors takes apart the text format that
 * AppointmentRules::fieldErrorText builds, with "|" between entries and ":" before the field.
 */
#include "AppointmentFlowRule.h"

#include "AppointmentRules.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"

namespace {
const QStringList DROPPED_KEYS{QStringLiteral("steps"), QStringLiteral("step"),
                               QStringLiteral("validateFields"), QStringLiteral("emailAddrTxt1"),
                               QStringLiteral("action")};
const QStringList IDENTITY_KEYS{QStringLiteral("frstNm"), QStringLiteral("lastNm"),
                                QStringLiteral("brthdyDt")};
const QString CITY = QStringLiteral("cityNm");
const QString POSTAL_CODE = QStringLiteral("postCd");
const QString HIDDEN_POSTAL_ITEM = QStringLiteral("hiddenDropDown");

bool isEmptyText(const QVariant& value)
{
    // Only texts can count as empty here; 0, false and empty maps are kept and submitted.
    return value.typeId() == QMetaType::QString && value.toString().isEmpty();
}

QVariantMap withoutBookkeeping(const QVariantMap& record)
{
    QVariantMap kept;
    for (auto entry = record.cbegin(); entry != record.cend(); ++entry) {
        if (!DROPPED_KEYS.contains(entry.key()) && !isEmptyText(entry.value()))
            kept.insert(entry.key(), entry.value());
    }
    return kept;
}

bool isStepNumber(const QVariant& data, int* step)
{
    // Other types are refused before the conversion, so a double or a map does not count as a
    // step, while "2" and 2 both do.
    if (data.typeId() != QMetaType::QString && data.typeId() != QMetaType::Int)
        return false;
    bool ok = false;
    *step = data.toString().toInt(&ok);
    return ok;
}
} // namespace

AppointmentFlowRule::Activation AppointmentFlowRule::activate(const QVariant& data, bool hasFields,
                                                              bool isBackStack, int currentStep)
{
    if (!hasFields)
        return {currentStep, false};
    int step = 0;
    // A step number wins over the back stack, and its range is not checked here.
    if (isStepNumber(data, &step))
        return {step, false};
    // Without data, a return from step 3 shows step 2; at step 1 there is nothing earlier and the
    // flow starts afresh.
    if (!data.isValid() && isBackStack && currentStep > 1)
        return {currentStep - 1, false};
    return {1, true};
}

bool AppointmentFlowRule::isLastStep(const QStringList& steps, int step)
{
    return !steps.isEmpty() && steps.last() == QString::number(step);
}

QString AppointmentFlowRule::stepCounter(const QString& pattern, int step, int total)
{
    return QString(pattern)
        .replace(QStringLiteral("{stepNum}"), MarketDigits::of(QString::number(step)))
        .replace(QStringLiteral("{totalSteps}"), MarketDigits::of(QString::number(total)));
}

QVariantList AppointmentFlowRule::placeRecord(QVariantList records, int step,
                                              const QVariantMap& record)
{
    if (step < 1)
        return records;
    // With one record and step 3, one empty map is added and the record then lands at position 2.
    while (records.size() < step - 1)
        records.append(QVariantMap());
    if (records.size() >= step)
        records[step - 1] = record;
    else
        records.append(record);
    return records;
}

QVariantMap AppointmentFlowRule::prefillOf(const QVariantList& records, int step)
{
    if (step < 1 || step > records.size())
        return {};
    const QVariantMap record = records.at(step - 1).toMap();
    if (record.contains(AppointmentRules::RQST_ADDR))
        return record.value(AppointmentRules::RQST_ADDR).toMap();
    return record;
}

QVariantMap AppointmentFlowRule::merge(const QVariantList& records)
{
    QVariantMap merged;
    for (qsizetype position = 0; position < records.size(); ++position) {
        const QVariantMap record = records.at(position).toMap();
        const QVariantMap kept = withoutBookkeeping(record);
        // Position 1 holds step 2: a flat {cityNm: X} goes in as rqstAddr {cityNm: X} and does not
        // spread into the top level.
        if (position == 1 && !record.contains(AppointmentRules::RQST_ADDR)) {
            merged.insert(AppointmentRules::RQST_ADDR, kept);
            continue;
        }
        // Equal keys are overwritten, but an empty text was dropped before and so leaves an
        // earlier step's value standing.
        merged.insert(kept);
    }
    return merged;
}

AppointmentFlowRule::ErrorDisplay
AppointmentFlowRule::splitErrors(const QString& text, bool marketIN, OtherAddress other)
{
    const QStringList entries = text.split(QLatin1Char('|'));
    // A lone text without a colon belongs to no field; among several entries such a text becomes
    // an error with an empty field.
    if (entries.size() == 1 && !entries.first().contains(QLatin1Char(':')))
        return {true, {}};
    QList<FieldError> errors;
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        errors.append(
            {parts.size() > 1 ? Utils::camelCaseString(parts.at(1)) : QString(), parts.first()});
    }
    if (!marketIN || other == OtherAddress::None)
        return {false, errors};
    const auto isAddress = [](const FieldError& e) {
        return e.field == CITY || e.field == POSTAL_CODE;
    };
    // Counted before the loop below rewrites the fields. With City chosen, a lone error "Required"
    // on postCd becomes field cityNm with message "Required:postCd:1".
    const QString count = QString::number(std::count_if(errors.begin(), errors.end(), isAddress));
    const QString target = other == OtherAddress::City ? CITY : HIDDEN_POSTAL_ITEM;
    for (FieldError& error : errors) {
        if (isAddress(error))
            error = {target,
                     error.message + QLatin1Char(':') + error.field + QLatin1Char(':') + count};
    }
    return {false, errors};
}

QVariantMap AppointmentFlowRule::identityOf(const QVariantList& records)
{
    if (records.isEmpty())
        return {};
    const QVariantMap first = records.first().toMap();
    QVariantMap identity;
    // A key that is present with an empty text still counts as held.
    for (const QString& key : IDENTITY_KEYS) {
        if (!first.contains(key))
            return {};
        identity.insert(key, first.value(key));
    }
    return identity;
}
