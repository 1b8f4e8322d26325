/*
 * Collects changes to the date field's settings and hands them to the picker together in one
 * property pass. Setters record the new value and raise a flag; commitProperties copies what is
 * flagged, clears the flags and emits pickerChanged once. A date the user takes goes the other
 * way, into the stored text, and is then validated.
 */
#include "MobileFormDatePickerItemRule.h"

#include "core/utils/Utils.h"
#include "forms/utils/LenientDate.h"

MobileFormDatePickerItemRule::MobileFormDatePickerItemRule(QObject* parent)
    : MobileFormItemBase(parent)
{}

void MobileFormDatePickerItemRule::setText(const QString& text)
{
    m_textChanged = true;
    MobileFormItemBase::setText(text);
}

void MobileFormDatePickerItemRule::setPrompt(const QString& prompt)
{
    m_promptChanged = true;
    MobileFormItemBase::setPrompt(prompt);
}

void MobileFormDatePickerItemRule::setDateFormat(const QString& pattern)
{
    m_dateFormat = pattern;
    m_dateFormatChanged = true;
    Q_EMIT settingsChanged();
    invalidateProperties();
}

void MobileFormDatePickerItemRule::setMinDateDifference(const QVariant& years)
{
    m_minDateDifference = years;
    m_differencesChanged = true;
    Q_EMIT settingsChanged();
    invalidateProperties();
}

void MobileFormDatePickerItemRule::setMaxDateDifference(const QVariant& years)
{
    m_maxDateDifference = years;
    m_differencesChanged = true;
    Q_EMIT settingsChanged();
    invalidateProperties();
}

void MobileFormDatePickerItemRule::setItemEnabled(bool enabled)
{
    // Takes effect at once through the signal, with no flag and no property pass.
    m_itemEnabled = enabled;
    Q_EMIT settingsChanged();
}

void MobileFormDatePickerItemRule::commitProperties()
{
    if (m_dateFormatChanged)
        m_pickerDateFormat = m_dateFormat;
    if (m_textChanged && !text().isEmpty()) {
        // Text that cannot be read as a date leaves the picker's label and selected date as they
        // were.
        if (const std::optional<QDate> day = LenientDate::parse(text())) {
            const QDateTime date(*day, QTime(0, 0));
            m_pickerLabelField = Utils::getFormattedDate(date, m_dateFormat);
            m_pickerSelectedDate = date;
        }
    }
    if (m_promptChanged && !prompt().isEmpty())
        m_pickerPrompt = prompt();
    // One flag covers both limits, so changing either hands over the pair.
    if (m_differencesChanged) {
        m_pickerMin = m_minDateDifference;
        m_pickerMax = m_maxDateDifference;
    }
    m_dateFormatChanged = m_textChanged = m_promptChanged = m_differencesChanged = false;
    Q_EMIT pickerChanged();
}

void MobileFormDatePickerItemRule::dateTaken(const QDateTime& date)
{
    // Returning here keeps the earlier value and error state.
    if (!date.isValid())
        return;
    // The text must be stored before validate, which reads it to decide whether a required item is
    // filled.
    storeText(Utils::getDateInISOFormat(date));
    validate();
}

void MobileFormDatePickerItemRule::validate()
{
    // Only emptiness is checked, so a prefill that is not a readable date still satisfies a
    // required item.
    if (!required() || !text().isEmpty()) {
        hideError();
        return;
    }
    setValid(false);
    setError(true, errorMsg());
}

void MobileFormDatePickerItemRule::showError(const QString& message)
{
    setValid(false);
    setError(true, message.isEmpty() ? errorMsg() : message);
}

void MobileFormDatePickerItemRule::hideError()
{
    setValid(true);
    setError(false, {});
}

void MobileFormDatePickerItemRule::setError(bool shown, const QString& text)
{
    m_errorShown = shown;
    m_errorText = text;
    Q_EMIT displayChanged();
}
