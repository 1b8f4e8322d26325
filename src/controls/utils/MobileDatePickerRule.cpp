#include "MobileDatePickerRule.h"

#include "core/utils/Utils.h"

MobileDatePickerRule::MobileDatePickerRule(QObject* parent)
    : PickerFieldRule(DEFAULT_LABEL_STYLE, parent)
{}

void MobileDatePickerRule::setMenu(MobileDatePickerMenuRule* menu)
{
    if (menu == m_menu)
        return;
    m_menu = menu;
    Q_EMIT menuChanged();
    if (!m_menu)
        return;
    m_menu->setSelectedDate(m_selectedDate);
    m_differencesChanged = true;
    invalidate(false);
}

void MobileDatePickerRule::setSelectedDate(const QDateTime& date)
{
    m_selectedDate = date;
    Q_EMIT selectedDateChanged();
    if (m_menu)
        m_menu->setSelectedDate(date);
    invalidate(true);
}

void MobileDatePickerRule::setDateFormat(const QString& pattern)
{
    if (pattern == m_dateFormat)
        return;
    m_dateFormat = pattern;
    Q_EMIT dateFormatChanged();
}

void MobileDatePickerRule::setPrompt(const QString& prompt)
{
    m_prompt = prompt;
    Q_EMIT promptChanged();
    invalidate(true);
}

void MobileDatePickerRule::setLabelField(const QString& field)
{
    if (field.isEmpty() || field == m_labelField)
        return;
    m_labelField = field;
    Q_EMIT labelFieldChanged();
    invalidate(true);
}

void MobileDatePickerRule::setMinDateDifference(const QVariant& years)
{
    m_minDateDifference = years;
    m_differencesChanged = true;
    Q_EMIT minDateDifferenceChanged();
    invalidate(false);
}

void MobileDatePickerRule::setMaxDateDifference(const QVariant& years)
{
    m_maxDateDifference = years;
    m_differencesChanged = true;
    Q_EMIT maxDateDifferenceChanged();
    invalidate(false);
}

void MobileDatePickerRule::take(const QDateTime& date)
{
    setSelectedDate(date);
    Q_EMIT raised(MobileDateTimeControlEvent(MobileDateTimeControlEvent::EVENT_DONE, date));
    Q_EMIT done(date);
}

void MobileDatePickerRule::applyPass(bool textChanged)
{
    if (m_differencesChanged && m_menu) {
        m_differencesChanged = false;
        m_menu->setMinDateDifference(m_minDateDifference);
        m_menu->setMaxDateDifference(m_maxDateDifference);
    }
    if (textChanged)
        refreshText();
}

void MobileDatePickerRule::refreshText()
{
    const QString formatted = m_selectedDate.isValid()
                                  ? Utils::getFormattedDate(m_selectedDate, m_dateFormat)
                                  : QString();
    if (!formatted.isEmpty()) {
        m_displayText = formatted;
        m_showsDate = true;
        return;
    }
    // A date the pattern cannot write leaves a date shown before; otherwise the prompt stays.
    if (!m_selectedDate.isValid() || !m_showsDate) {
        m_displayText = m_prompt;
        m_showsDate = false;
    }
}
