/*
 * parse() turns the restriction into an ordered list of character ranges, accepts() judges one
 * character by it, and filtered() and validate() drop what is refused. validate() edits the text
 * in place and returns Acceptable for it.
 */
#include "RestrictValidator.h"

RestrictValidator::RestrictValidator(QObject* parent)
    : QValidator(parent)
{}

void RestrictValidator::setRestrict(const QString& restrict)
{
    if (m_restrict == restrict)
        return;
    m_restrict = restrict;
    parse();
    Q_EMIT restrictChanged();
    Q_EMIT changed();
}

void RestrictValidator::parse()
{
    m_rules.clear();
    // For "^a" everything starts accepted, and the loop then meets the same caret and makes "a" a
    // refusing rule.
    m_acceptByDefault = m_restrict.isEmpty() || m_restrict.startsWith(u'^');
    bool accept = true;
    const qsizetype size = m_restrict.size();
    for (qsizetype i = 0; i < size; ++i) {
        QChar from = m_restrict.at(i);
        if (from == u'^') {
            accept = !accept;
            continue;
        }
        if (from == u'\\' && i + 1 < size)
            from = m_restrict.at(++i);
        QChar to = from;
        // A dash makes a range only with a character after it; in "a-" both stand for themselves.
        if (i + 2 < size && m_restrict.at(i + 1) == u'-') {
            i += 2;
            to = m_restrict.at(i);
            if (to == u'\\' && i + 1 < size)
                to = m_restrict.at(++i);
        }
        // Ordering the ends makes "9-0" the same range as "0-9".
        m_rules.append({qMin(from, to), qMax(from, to), accept});
    }
}

bool RestrictValidator::accepts(QChar character) const
{
    bool accepted = m_acceptByDefault;
    // The last matching rule wins, so the loop must not stop early: in "A-Z^M", M matches both
    // rules and ends refused.
    for (const Rule& rule : m_rules) {
        if (character >= rule.from && character <= rule.to)
            accepted = rule.accept;
    }
    return accepted;
}

QString RestrictValidator::filtered(const QString& text) const
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar character : text) {
        if (accepts(character))
            kept.append(character);
    }
    return kept;
}

QValidator::State RestrictValidator::validate(QString& input, int& pos) const
{
    if (m_restrict.isEmpty())
        return Acceptable;
    // Measured before input is replaced. With digits only, "1a2" and the cursor at 2, one
    // character goes before the cursor, which moves to 1.
    const int removedBeforeCursor = int(pos - filtered(input.left(pos)).size());
    input = filtered(input);
    pos = qBound(0, pos - removedBeforeCursor, int(input.size()));
    return Acceptable;
}
