#pragma once

#include <QRegularExpression>
#include <QString>

// A field's client pattern (mbl_regex, downloaded with the market settings), compiled once. A
// value matches when the pattern is found anywhere in it, unless the pattern anchors itself.
// An empty pattern, or one that does not compile, checks nothing; the latter is logged once.
class ClientPattern {
public:
    ClientPattern() = default;
    ClientPattern(const QString& pattern, const QString& fieldName);

    bool isActive() const { return m_active; }
    // True when there is nothing to check or the pattern is found in the text.
    bool accepts(const QString& text) const;

private:
    QRegularExpression m_expression;
    bool m_active = false;
};
