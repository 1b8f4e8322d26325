/*
 * Keeps an on/off state that tap and code both change through setSelected, so a tap emits
 * selectedChanged, assigned and selectionChange in that order.
 */
#include "SelectionFlipRule.h"

SelectionFlipRule::SelectionFlipRule(QObject* parent)
    : QObject(parent)
{}

void SelectionFlipRule::setSelected(bool on)
{
    const bool changed = on != m_selected;
    // Stored before the signals, so handlers read the new value.
    m_selected = on;
    if (changed)
        Q_EMIT selectedChanged();
    Q_EMIT assigned();
}

void SelectionFlipRule::setEditable(bool on)
{
    if (on == m_editable)
        return;
    m_editable = on;
    Q_EMIT editableChanged();
}

void SelectionFlipRule::tap()
{
    if (!m_editable)
        return;
    setSelected(!m_selected);
    Q_EMIT selectionChange();
}
