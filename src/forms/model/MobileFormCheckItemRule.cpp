/*
 * Keeps a tick box and its stored answer in step in both directions. A property pass derives the
 * tick from the value, and a tap derives the value from the tick, announces it and then validates.
 */
#include "MobileFormCheckItemRule.h"

MobileFormCheckItemRule::MobileFormCheckItemRule(QObject* parent)
    : MobileFormItemBase(parent)
{}

void MobileFormCheckItemRule::validate()
{
    if (!required() || m_boxTicked) {
        hideError();
        return;
    }
    setValid(false);
    setError(true, errorMsg());
}

void MobileFormCheckItemRule::showError(const QString& message)
{
    setValid(false);
    setError(true, message.isEmpty() ? errorMsg() : message);
}

void MobileFormCheckItemRule::hideError()
{
    setValid(true);
    setError(false, {});
}

void MobileFormCheckItemRule::boxTapped(bool ticked)
{
    m_boxTicked = ticked;
    Q_EMIT displayChanged();
    const bool yesNo = usesYesNo();
    storeText(ticked ? (yesNo ? QStringLiteral("Y") : QStringLiteral("1"))
                     : (yesNo ? QStringLiteral("N") : QStringLiteral("0")));
    Q_EMIT checkItemClick(getName(), ticked);
    // Runs after the tick is updated, so clearing a required box shows its error at once.
    validate();
}

void MobileFormCheckItemRule::commitProperties()
{
    m_shownPrompt = prompt();
    const QString value = text();
    // An empty value leaves the tick alone; any other unticks the box unless it matches exactly,
    // so "1" unticks a "Y"/"N" item.
    if (!value.isEmpty())
        m_boxTicked = value == (usesYesNo() ? QLatin1String("Y") : QLatin1String("1"));
    Q_EMIT displayChanged();
}

bool MobileFormCheckItemRule::usesYesNo() const
{
    return m_record && m_record->request_attribute == QLatin1String("value");
}

void MobileFormCheckItemRule::setError(bool shown, const QString& text)
{
    m_errorShown = shown;
    m_errorText = text;
    m_borderShown = shown;
    Q_EMIT displayChanged();
}
