/*
 * Keeps a Yes/No choice in two flags and applies it in two ways: a tap calls choose or clearChoice
 * at once, while a setter that changes something asks for a commit, queued for a later turn of the
 * event loop. The commit settles the texts, applies the choice again and then derives the skin
 * state. m_reported links the two, so that the pass a tap has queued does not signal the same
 * choice again.
 */
#include "MobileButtonToggleRule.h"

MobileButtonToggleRule::MobileButtonToggleRule(QObject* parent)
    : QObject(parent)
{
    // The first pass, as every control has one after it is made: the skin takes its look.
    invalidate();
}

void MobileButtonToggleRule::setYesButtonLabel(const QString& label)
{
    if (label == m_yesButtonLabel)
        return;
    m_yesButtonLabel = label;
    // Never cleared again: from the first change on, a pass that finds a side selected applies it.
    m_everChanged = true;
    Q_EMIT yesButtonLabelChange();
    invalidate();
}

void MobileButtonToggleRule::setNoButtonLabel(const QString& label)
{
    if (label == m_noButtonLabel)
        return;
    m_noButtonLabel = label;
    m_everChanged = true;
    Q_EMIT noButtonLabelChange();
    invalidate();
}

void MobileButtonToggleRule::setIsYesSelected(bool on)
{
    if (on == m_isYesSelected)
        return;
    m_isYesSelected = on;
    m_everChanged = true;
    Q_EMIT isYesSelectedChange();
    invalidate();
}

void MobileButtonToggleRule::setIsNoSelected(bool on)
{
    if (on == m_isNoSelected)
        return;
    m_isNoSelected = on;
    m_everChanged = true;
    Q_EMIT isNoSelectedChange();
    invalidate();
}

void MobileButtonToggleRule::setIsSelectionRequired(bool on)
{
    if (on == m_isSelectionRequired)
        return;
    m_isSelectionRequired = on;
    Q_EMIT isSelectionRequiredChange();
    invalidate();
}

void MobileButtonToggleRule::tapYes()
{
    tap(Side::Yes);
}

void MobileButtonToggleRule::tapNo()
{
    tap(Side::No);
}

void MobileButtonToggleRule::tap(Side side)
{
    // With both flags on, chosen() is None, so a tap on either side settles the choice instead of
    // clearing it.
    if (chosen() != side) {
        choose(side);
        m_reported = side;
        return;
    }
    if (m_isSelectionRequired)
        return;
    clearChoice();
    m_reported = Side::None;
}

MobileButtonToggleRule::Side MobileButtonToggleRule::chosen() const
{
    if (m_isYesSelected && !m_isNoSelected)
        return Side::Yes;
    if (m_isNoSelected && !m_isYesSelected)
        return Side::No;
    return Side::None;
}

void MobileButtonToggleRule::choose(Side side)
{
    const bool yes = side == Side::Yes;
    // Going from No to Yes, both flags are on between these two calls, so the choice is announced
    // only after both.
    setIsYesSelected(yes);
    setIsNoSelected(!yes);
    setSelectedLabel(yes ? m_yesText : m_noText);
    announce(side);
}

void MobileButtonToggleRule::clearChoice()
{
    setIsYesSelected(false);
    setIsNoSelected(false);
    setSelectedLabel(QString());
    announce(Side::None);
}

void MobileButtonToggleRule::announce(Side side)
{
    // A tap reports its choice at once; the pass that follows it applies the same choice
    // again and does not report it a second time.
    if (m_inPass && m_reported == side)
        return;
    Q_EMIT change();
}

void MobileButtonToggleRule::invalidate()
{
    // The setters that choose calls inside a pass must not queue another one.
    if (m_passPending || m_inPass)
        return;
    m_passPending = true;
    QMetaObject::invokeMethod(this, &MobileButtonToggleRule::commit, Qt::QueuedConnection);
}

void MobileButtonToggleRule::commit()
{
    m_passPending = false;
    m_inPass = true;
    // The texts are settled before the choice because choose copies them into the selected label.
    const QString yesText = m_yesButtonLabel.isEmpty() ? YES_BUTTON_LABEL : m_yesButtonLabel;
    const QString noText = m_noButtonLabel.isEmpty() ? NO_BUTTON_LABEL : m_noButtonLabel;
    if (yesText != m_yesText || noText != m_noText) {
        m_yesText = yesText;
        m_noText = noText;
        Q_EMIT textsChanged();
    }
    if (m_everChanged || m_isSelectionRequired) {
        if (m_isNoSelected)
            choose(Side::No);
        else if (m_isYesSelected)
            choose(Side::Yes);
    }
    // Forgotten after one pass, so a later pass that applies the same side does signal change().
    m_reported.reset();
    m_inPass = false;
    // m_skinState starts as YES_SELECTED, so a first pass with neither side on switches it to
    // NO_SELECTED and signals.
    const QString state = m_isYesSelected ? YES_SELECTED : NO_SELECTED;
    if (state != m_skinState) {
        m_skinState = state;
        Q_EMIT skinStateChanged();
    }
}

void MobileButtonToggleRule::setSelectedLabel(const QString& label)
{
    if (label == m_selectedLabel)
        return;
    m_selectedLabel = label;
    Q_EMIT selectedLabelChanged();
}
