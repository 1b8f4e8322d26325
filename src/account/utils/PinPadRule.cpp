/*
 * Collects key presses into a PIN and hands it to checkEntry after a short delay. press sorts the
 * keys, typeDigit and deleteLast change the digits, and the fourth digit starts the timer that
 * ends in pincodeHandler, which a host may also call directly. dispose cancels that timer.
 */
#include "PinPadRule.h"

QStringList PinPadRule::keys()
{
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
            QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
            QStringLiteral("9"), BLANK_KEY,           QStringLiteral("0"), DELETE_KEY};
}

void PinPadRule::press(const QString& key)
{
    const QString name = key.toLower();
    if (name == DELETE_KEY) {
        deleteLast();
        return;
    }
    // The size test comes first so that an empty name is not indexed; "blank" and unknown names
    // fall through without effect.
    if (name.size() == 1 && name.at(0) >= QLatin1Char('0') && name.at(0) <= QLatin1Char('9'))
        typeDigit(name.at(0));
}

void PinPadRule::typeDigit(QChar digit)
{
    if (m_digits.size() >= PIN_LENGTH)
        return;
    if (m_digits.isEmpty())
        clearError();
    m_digits.append(digit);
    Q_EMIT boxesChanged();
    if (m_digits.size() == PIN_LENGTH)
        scheduleCheck();
}

void PinPadRule::deleteLast()
{
    if (m_digits.isEmpty())
        return;
    m_digits.chop(1);
    Q_EMIT boxesChanged();
}

void PinPadRule::scheduleCheck()
{
    Scheduler& scheduler = Scheduler::current();
    scheduler.cancel(m_pendingCheck);
    m_pendingCheck = scheduler.after(CHECK_DELAY_MS, this, [this] {
        // The handle is dropped before the check, so a dispose from within it does not pass on the
        // handle of a timer that already fired.
        m_pendingCheck = 0;
        pincodeHandler();
    });
}

void PinPadRule::pincodeHandler()
{
    if (m_digits.size() != PIN_LENGTH)
        return;
    checkEntry(m_digits);
}

void PinPadRule::showInlineError(const QString& text)
{
    clearBoxes();
    m_showBorder = true;
    m_errorVisible = true;
    m_errorText = text;
    Q_EMIT errorChanged();
    forgetEntry();
}

void PinPadRule::resetLock(const QString& text)
{
    clearBoxes();
    setHeaderText(text);
}

void PinPadRule::dispose()
{
    Scheduler::current().cancel(m_pendingCheck);
    m_pendingCheck = 0;
    clearBoxes();
}

void PinPadRule::tearDown()
{
    dispose();
}

void PinPadRule::clearBoxes()
{
    // Boxes that are already empty send no signal, so a second dispose, as from tearDown, is
    // silent.
    if (m_digits.isEmpty())
        return;
    m_digits.clear();
    Q_EMIT boxesChanged();
}

void PinPadRule::clearError()
{
    m_showBorder = false;
    m_errorVisible = false;
    m_errorText.clear();
    Q_EMIT errorChanged();
}

void PinPadRule::setHeaderText(const QString& text)
{
    if (m_headerText == text)
        return;
    m_headerText = text;
    Q_EMIT headerTextChanged();
}
