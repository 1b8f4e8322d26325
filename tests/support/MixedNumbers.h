#pragma once

#include "TextsInWindow.h"

#include <QQuickItem>
#include <QStringList>

#include <algorithm>

// A number a user reads in one numbering system: Latin digits with the Latin decimal and
// grouping marks, or Arabic-Indic digits with the Arabic ones ("750.00" or "٧٥٠٫٠٠", never
// "750٫00"); and, in a left-to-right app, an amount with an Arabic currency sign laid left to
// right, so the sign stands on the same side alone as inside a sentence.
namespace mixed_numbers {

inline bool isLatinDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

inline bool isArabicDigit(QChar c)
{
    return (c.unicode() >= 0x0660 && c.unicode() <= 0x0669) ||
           (c.unicode() >= 0x06F0 && c.unicode() <= 0x06F9);
}

inline bool isArabicMark(QChar c)
{
    return c.unicode() == 0x066B || c.unicode() == 0x066C;
}

// A mark between two digits that belongs to the other system than the digit before it.
inline bool mixes(const QString& text)
{
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        const QChar before = text.at(i - 1);
        const QChar after = text.at(i + 1);
        const QChar mark = text.at(i);
        if (isLatinDigit(before) && (isArabicMark(mark) || isArabicDigit(after)))
            return true;
        if (isArabicDigit(before) && (mark == u'.' || mark == u',' || isLatinDigit(after)))
            return true;
    }
    return false;
}

} // namespace mixed_numbers

// The visible texts below root whose numbers mix two numbering systems.
inline QStringList textsMixingNumberingSystems(const QQuickItem* root)
{
    QStringList mixed;
    if (!root)
        return mixed;
    QList<const QQuickItem*> texts;
    texts_in_window::collect(root, texts);
    for (const QQuickItem* text : texts) {
        const QString shown = text->property("text").toString();
        if (mixed_numbers::mixes(shown))
            mixed.append(shown);
    }
    return mixed;
}

// The visible texts below root with digits of the numbering system given: in a market that
// writes Arabic-Indic digits, a text with Latin ones reads in two systems beside the rest of the
// screen (typed fields are left out: they keep what was typed).
inline QStringList textsWithDigitsOf(const QQuickItem* root, bool arabicIndic)
{
    QStringList found;
    if (!root)
        return found;
    QList<const QQuickItem*> texts;
    texts_in_window::collect(root, texts);
    const auto digit = arabicIndic ? mixed_numbers::isArabicDigit : mixed_numbers::isLatinDigit;
    for (const QQuickItem* text : texts) {
        const QString shown = text->property("text").toString();
        if (std::any_of(shown.cbegin(), shown.cend(), digit))
            found.append(shown);
    }
    return found;
}

// The visible texts below root with Latin digits and Arabic letters that a text item lays out
// right to left (their first strong character is Arabic).
inline QStringList amountsLaidRightToLeft(const QQuickItem* root)
{
    QStringList turned;
    if (!root)
        return turned;
    QList<const QQuickItem*> texts;
    texts_in_window::collect(root, texts);
    for (const QQuickItem* text : texts) {
        const QString shown = text->property("text").toString();
        const bool digits = std::any_of(shown.cbegin(), shown.cend(), mixed_numbers::isLatinDigit);
        if (digits && texts_in_window::hasArabic(shown) && shown.isRightToLeft())
            turned.append(shown);
    }
    return turned;
}
