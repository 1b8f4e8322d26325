/*
 * Setters keep the new value and ask invalidate() for a pass; commit() runs that pass from the
 * event loop, lets the subclass act through applyPass(), then copies the kept values to the shown
 * ones. Until then the shown getters still give the old look. The arrow stands outside this:
 * build() sets it directly.
 */
#include "PickerFieldRule.h"

#include "core/constants/AppConstants.h"

PickerFieldRule::PickerFieldRule(const QString& defaultLabelStyle, QObject* parent)
    : QObject(parent)
    , m_labelStyleName(defaultLabelStyle)
    , m_shownStyleName(defaultLabelStyle)
{}

void PickerFieldRule::setLabelStyleName(const QString& styleName)
{
    if (styleName.isEmpty() || styleName == m_labelStyleName)
        return;
    m_labelStyleName = styleName;
    Q_EMIT labelStyleNameChanged();
    invalidate(false);
}

void PickerFieldRule::setIsRightAlign(bool on)
{
    // Set even when the value is unchanged: assigning false over the initial false still aligns
    // the label left at the next pass.
    m_rightAlignAssigned = true;
    if (on != m_isRightAlign) {
        m_isRightAlign = on;
        Q_EMIT isRightAlignChanged();
    }
    invalidate(false);
}

void PickerFieldRule::setDisplayLabelXPos(double x)
{
    m_displayLabelXPosAssigned = true;
    if (x != m_displayLabelXPos) {
        m_displayLabelXPos = x;
        Q_EMIT displayLabelXPosChanged();
    }
    invalidate(false);
}

void PickerFieldRule::setOpenFrom(const QString& tag)
{
    if (tag == m_openFrom)
        return;
    m_openFrom = tag;
    Q_EMIT openFromChanged();
}

void PickerFieldRule::build()
{
    setArrowRightToLeft(AppConstants::IS_RTL() && m_openFrom != LAUNCH_VIEW);
}

void PickerFieldRule::invalidate(bool contentChanged)
{
    // Or-ing keeps an earlier request for a content refresh when a later label change joins the
    // same pass.
    m_contentChanged = m_contentChanged || contentChanged;
    if (m_passPending)
        return;
    m_passPending = true;
    QMetaObject::invokeMethod(this, &PickerFieldRule::commit, Qt::QueuedConnection);
}

void PickerFieldRule::commit()
{
    // Both flags are reset before applyPass(), so an invalidate() made inside it queues a further
    // pass.
    m_passPending = false;
    const bool contentChanged = m_contentChanged;
    m_contentChanged = false;
    applyPass(contentChanged);
    m_shownStyleName = m_labelStyleName;
    m_labelAlignedLeft = m_rightAlignAssigned;
    m_labelXPosSet = m_displayLabelXPosAssigned;
    m_labelXPos = m_displayLabelXPos;
    Q_EMIT shownChanged();
}

void PickerFieldRule::setArrowRightToLeft(bool on)
{
    if (on == m_arrowRightToLeft)
        return;
    m_arrowRightToLeft = on;
    Q_EMIT arrowRightToLeftChanged();
}
