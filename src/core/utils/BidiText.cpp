/*
 * Wraps a text in Unicode isolate marks when it holds a character of the direction opposite to its
 * surroundings, so that neither reorders the other on display.
 */
#include "BidiText.h"

#include "core/constants/AppConstants.h"

#include <algorithm>

namespace {
constexpr char16_t FIRST_STRONG_ISOLATE = 0x2068;
constexpr char16_t POP_DIRECTIONAL_ISOLATE = 0x2069;

bool strongOf(QChar c, Qt::LayoutDirection direction)
{
    const QChar::Direction own = c.direction();
    if (direction == Qt::RightToLeft)
        return own == QChar::DirR || own == QChar::DirAL;
    return own == QChar::DirL;
}
} // namespace

BidiText::BidiText(QObject* parent)
    : QObject(parent)
{}

QString BidiText::isolated(const QString& part)
{
    return isolatedIn(part, AppConstants::IS_RTL() ? Qt::RightToLeft : Qt::LeftToRight);
}

QString BidiText::isolatedIn(const QString& part, Qt::LayoutDirection around)
{
    const Qt::LayoutDirection other = around == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft;
    // Digits, spaces and punctuation are strong in neither direction, so "123" comes back
    // unchanged, as does an empty part; one Hebrew letter in left-to-right surroundings is enough
    // to add the marks.
    if (std::none_of(part.cbegin(), part.cend(), [other](QChar c) { return strongOf(c, other); }))
        return part;
    return QChar(FIRST_STRONG_ISOLATE) + part + QChar(POP_DIRECTIONAL_ISOLATE);
}
