/*
 * Adds a missing leading dot before comparing, so setting "a" while ".a" is held emits nothing.
 */
#include "StyleSelector.h"

StyleSelector::StyleSelector(QObject* parent)
    : QObject(parent)
{}

void StyleSelector::setSelector(const QString& name)
{
    const QString selector = name.startsWith(QLatin1Char('.')) ? name : QLatin1Char('.') + name;
    if (selector == m_selector)
        return;
    m_selector = selector;
    Q_EMIT changed();
}
