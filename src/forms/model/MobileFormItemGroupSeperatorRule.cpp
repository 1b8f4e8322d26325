/*
 * Holds a caption in two steps: setText() records it and the next pass shows it, unless it is
 * empty or already shown.
 */
#include "MobileFormItemGroupSeperatorRule.h"

MobileFormItemGroupSeperatorRule::MobileFormItemGroupSeperatorRule(QObject* parent)
    : MobileFormItemBase(parent)
{}

void MobileFormItemGroupSeperatorRule::setText(const QString& text)
{
    m_captionText = text;
    invalidateProperties();
}

void MobileFormItemGroupSeperatorRule::validate()
{
    // Drops a caption still waiting for its pass.
    m_captionText = m_caption;
}

void MobileFormItemGroupSeperatorRule::commitProperties()
{
    if (m_captionText.isEmpty() || m_captionText == m_caption)
        return;
    m_caption = m_captionText;
    Q_EMIT displayChanged();
}
