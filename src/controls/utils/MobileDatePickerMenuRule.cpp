/*
 * Holds the date and the two date differences until a queued commit hands them to the date panel,
 * and steps the menu from Closed through Open and Closing back to Closed. The changed flags
 * outlive a pass that finds no panel, so values set early are delivered once setControl supplies
 * one. The app-wide drop-down flag is raised in beginOpen and dropped in closeFinished, or in the
 * destructor.
 */
#include "MobileDatePickerMenuRule.h"

#include "core/constants/AppConstants.h"
#include "MobileMenuRule.h"

MobileDatePickerMenuRule::MobileDatePickerMenuRule(QObject* parent)
    : QObject(parent)
{}

MobileDatePickerMenuRule::~MobileDatePickerMenuRule()
{
    // A menu dropped while open must not leave the back key swallowed for good.
    if (m_state != Closed)
        AppConstants::setIsDropDownOpen(false);
}

void MobileDatePickerMenuRule::setControl(MobileDateTimeControlRule* control)
{
    if (control == m_control)
        return;
    m_control = control;
    Q_EMIT controlChanged();
    if (m_dateChanged || m_minChanged || m_maxChanged)
        invalidate();
}

void MobileDatePickerMenuRule::setSelectedDate(const QDateTime& date)
{
    // There is no check for an equal value: setting the same date again hands it to the panel
    // again.
    m_selectedDate = date;
    m_dateChanged = true;
    Q_EMIT selectedDateChanged();
    invalidate();
}

void MobileDatePickerMenuRule::setMinDateDifference(const QVariant& years)
{
    m_minDateDifference = years;
    m_minChanged = true;
    Q_EMIT minDateDifferenceChanged();
    invalidate();
}

void MobileDatePickerMenuRule::setMaxDateDifference(const QVariant& years)
{
    m_maxDateDifference = years;
    m_maxChanged = true;
    Q_EMIT maxDateDifferenceChanged();
    invalidate();
}

bool MobileDatePickerMenuRule::beginOpen()
{
    if (!m_control || m_state != Closed)
        return false;
    setState(Open);
    AppConstants::setIsDropDownOpen(true);
    return true;
}

bool MobileDatePickerMenuRule::beginClose()
{
    if (!m_control || m_state != Open)
        return false;
    // The drop-down flag stays set while the panel slides down, until closeFinished.
    setState(Closing);
    return true;
}

void MobileDatePickerMenuRule::closeFinished()
{
    if (m_state != Closing)
        return;
    setState(Closed);
    AppConstants::setIsDropDownOpen(false);
}

void MobileDatePickerMenuRule::placeOnTop(QQuickItem* menu, QQuickItem* opener)
{
    MobileMenuRule::placeOnTop(menu, opener);
}

void MobileDatePickerMenuRule::invalidate()
{
    // Setting the date and both differences in one go thus costs a single commit.
    if (m_passPending)
        return;
    m_passPending = true;
    QMetaObject::invokeMethod(this, &MobileDatePickerMenuRule::commit, Qt::QueuedConnection);
}

void MobileDatePickerMenuRule::commit()
{
    m_passPending = false;
    if (!m_control)
        return;
    // Only values that were set are handed on, so an untouched difference does not reach the panel
    // as an empty QVariant.
    if (m_dateChanged)
        m_control->setSelectedDate(m_selectedDate);
    if (m_minChanged)
        m_control->setMinDifference(m_minDateDifference);
    if (m_maxChanged)
        m_control->setMaxDifference(m_maxDateDifference);
    m_dateChanged = m_minChanged = m_maxChanged = false;
}

void MobileDatePickerMenuRule::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}
