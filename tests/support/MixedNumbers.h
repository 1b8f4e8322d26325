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

// A mark between two digits that belongs to the other system than the digit before it (a full
// stop after a number ends a sentence: no digit follows it).
inline bool mixes(const QString& text)
{
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        const QChar before = text.at(i - 1);
        const QChar after = text.at(i + 1);
        const QChar mark = text.at(i);
        const bool between = isLatinDigit(after) || isArabicDigit(after);
        if (isLatinDigit(before) && ((isArabicMark(mark) && between) || isArabicDigit(after)))
            return true;
        if (isArabicDigit(before) &&
            (((mark == u'.' || mark == u',') && between) || isLatinDigit(after)))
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

namespace mixed_numbers {

// What a text item shows: the text property of a rich text edit is its whole document, whose
// style sheet has digits nobody reads.
inline QString shownText(const QQuickItem* item)
{
    constexpr int PLAIN_TEXT = 0;
    if (!item->inherits("QQuickTextEdit") || item->property("textFormat").toInt() == PLAIN_TEXT)
        return item->property("text").toString();
    QString plain;
    QMetaObject::invokeMethod(const_cast<QQuickItem*>(item), "getText",
                              Q_RETURN_ARG(QString, plain), Q_ARG(int, 0),
                              Q_ARG(int, item->property("length").toInt()));
    return plain;
}

// Every visible text below root a user reads: labels, and the typed text and placeholder of
// text fields (a field's own placeholder item is a label already, so only its text is added).
inline void collectShown(const QQuickItem* item, QStringList& shown)
{
    if (!item->isVisible() || item->opacity() == 0)
        return;
    const bool label = item->inherits("QQuickText");
    const bool field = item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
    const QString text = label || field ? shownText(item) : QString();
    if (!text.trimmed().isEmpty())
        shown.append(text);
    if (field && text.isEmpty()) {
        const QString placeholder = item->property("placeholderText").toString();
        if (!placeholder.trimmed().isEmpty())
            shown.append(placeholder);
    }
    for (const QQuickItem* child : item->childItems())
        collectShown(child, shown);
}

} // namespace mixed_numbers

// The texts shown below root (labels, typed text, placeholders) with digits of the system given.
inline QStringList shownWithDigitsOf(const QQuickItem* root, bool arabicIndic)
{
    QStringList shown;
    if (root)
        mixed_numbers::collectShown(root, shown);
    const auto digit = arabicIndic ? mixed_numbers::isArabicDigit : mixed_numbers::isLatinDigit;
    QStringList found;
    for (const QString& text : shown) {
        if (std::any_of(text.cbegin(), text.cend(), digit))
            found.append(text);
    }
    return found;
}

// What makes the screen below root read its numbers in two systems: empty when every digit shown
// (labels, typed text and placeholders) is of one system and no number mixes marks; otherwise the
// texts of each system, and those mixing.
inline QStringList screenMixingNumberingSystems(const QQuickItem* root)
{
    QStringList shown;
    if (root)
        mixed_numbers::collectShown(root, shown);
    QStringList faults;
    for (const QString& text : shown) {
        if (mixed_numbers::mixes(text))
            faults.append(QStringLiteral("mixed: ") + text);
    }
    const QStringList latin = shownWithDigitsOf(root, false);
    const QStringList arabic = shownWithDigitsOf(root, true);
    if (!latin.isEmpty() && !arabic.isEmpty()) {
        faults.append(QStringLiteral("Latin digits: ") + latin.join(QStringLiteral(" | ")));
        faults.append(QStringLiteral("Arabic-Indic digits: ") + arabic.join(QStringLiteral(" | ")));
    }
    return faults;
}
