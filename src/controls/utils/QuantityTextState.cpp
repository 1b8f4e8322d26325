/*
 * Keeps the text as the source and reads the number from it on demand; only the over-maximum flag
 * is stored, and updateOverMax() signals it just when it flips.
 */
#include "QuantityTextState.h"

int QuantityTextState::quantityOf(const QString& text)
{
    bool ok = false;
    // Surrounding spaces are allowed, so " 12 " is 12; "", "1.5" and a number too large for an int
    // fail and give 0.
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

QuantityTextState::QuantityTextState(QObject* parent)
    : QObject(parent)
{}

void QuantityTextState::setDisplayText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return;
    const QString text = value.toString();
    m_text = text.isEmpty() ? m_emptyText : text;
    // Done before textChange, so its handlers read a flag that matches the new text.
    updateOverMax();
    Q_EMIT textChange();
}

void QuantityTextState::setEmptyText(const QString& text)
{
    if (m_emptyText == text)
        return;
    m_emptyText = text;
    Q_EMIT emptyTextChanged();
}

void QuantityTextState::setMaxQnty(int maxQnty)
{
    if (m_maxQnty == maxQnty)
        return;
    m_maxQnty = maxQnty;
    Q_EMIT maxQntyChanged();
    // QML sets properties in no fixed order, so a maximum given after the value still counts.
    updateOverMax();
}

void QuantityTextState::updateOverMax()
{
    const bool over = m_maxQnty > NO_MAXIMUM && quantity() > m_maxQnty;
    if (m_overMax == over)
        return;
    m_overMax = over;
    Q_EMIT overMaxChanged();
}
