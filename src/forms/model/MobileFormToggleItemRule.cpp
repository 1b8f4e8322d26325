/*
 * Writes a tap to the item as text and, in the other direction, turns committed text back into the
 * switch position; both use the pair of values that isToogleValueInt selects.
 */
#include "MobileFormToggleItemRule.h"

MobileFormToggleItemRule::MobileFormToggleItemRule(QObject* parent)
    : MobileFormItemBase(parent)
{}

void MobileFormToggleItemRule::validate()
{
    setValid(true);
}

void MobileFormToggleItemRule::hideError()
{
    setValid(true);
}

void MobileFormToggleItemRule::setIsToogleValueInt(bool on)
{
    m_isToogleValueInt = on;
    Q_EMIT settingsChanged();
    invalidateProperties();
}

void MobileFormToggleItemRule::switchTapped(bool on)
{
    if (!m_switchEditable)
        return;
    m_switchOn = on;
    Q_EMIT displayChanged();
    storeText(on ? (m_isToogleValueInt ? QStringLiteral("1") : QStringLiteral("Y"))
                 : (m_isToogleValueInt ? QStringLiteral("0") : QStringLiteral("N")));
    Q_EMIT checkItemClick(getName(), on);
}

void MobileFormToggleItemRule::commitProperties()
{
    m_switchEditable = editable();
    m_shownPrompt = required() ? prompt() + QLatin1Char('*') : prompt();
    const QString value = text();
    // Empty text leaves the switch where it is. Any text other than the "on" value turns it off,
    // so a stored "Y" reads as off while isToogleValueInt is true.
    if (!value.isEmpty())
        m_switchOn = value == (m_isToogleValueInt ? QLatin1String("1") : QLatin1String("Y"));
    Q_EMIT displayChanged();
}
