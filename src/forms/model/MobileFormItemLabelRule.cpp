/*
 * Keeps the shown line apart from the stored text, so an empty or unchanged text raises no
 * displayChanged.
 */
#include "MobileFormItemLabelRule.h"

MobileFormItemLabelRule::MobileFormItemLabelRule(QObject* parent)
    : MobileFormItemBase(parent)
{}

void MobileFormItemLabelRule::validate()
{
    storeText(m_shownText);
}

void MobileFormItemLabelRule::commitProperties()
{
    if (text().isEmpty() || text() == m_shownText)
        return;
    m_shownText = text();
    Q_EMIT displayChanged();
}
