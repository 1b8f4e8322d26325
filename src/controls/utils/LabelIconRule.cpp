/*
 * Decides which text the label shows, prompt or display text, and holds back change signals for
 * values that stay the same.
 */
#include "LabelIconRule.h"

LabelIconRule::LabelIconRule(QObject* parent)
    : QObject(parent)
{}

void LabelIconRule::setDisplayText(const QString& text)
{
    // Set before the comparison, so that an explicit "" counts as given and replaces the prompt,
    // although m_displayText was already empty.
    m_displayTextSet = true;
    if (text != m_displayText) {
        m_displayText = text;
        Q_EMIT displayTextChanged();
    }
    if (m_created)
        setShownText(text);
}

void LabelIconRule::setLabelPrompt(const QString& prompt)
{
    if (prompt.isEmpty() || prompt == m_labelPrompt)
        return;
    m_labelPrompt = prompt;
    Q_EMIT labelPromptChanged();
}

void LabelIconRule::setLabelStyleName(const QString& styleName)
{
    if (styleName == m_labelStyleName)
        return;
    m_labelStyleName = styleName;
    Q_EMIT labelStyleNameChanged();
}

void LabelIconRule::setIconPlacement(const QString& placement)
{
    if (placement.isEmpty() || placement == m_iconPlacement)
        return;
    m_iconPlacement = placement;
    Q_EMIT placementChanged();
}

void LabelIconRule::setGap(int gap)
{
    if (gap == 0 || gap == m_gap)
        return;
    m_gap = gap;
    Q_EMIT placementChanged();
}

void LabelIconRule::partsCreated()
{
    m_created = true;
    // The prompt is read only at this point; a prompt set later does not change the shown text.
    setShownText(m_displayTextSet ? m_displayText : m_labelPrompt);
}

void LabelIconRule::setShownText(const QString& text)
{
    if (text == m_shownText)
        return;
    m_shownText = text;
    Q_EMIT shownTextChanged();
}
