#include "LenientDate.h"

#include <QRegularExpression>

namespace {
std::optional<QDate> dateOf(int year, int month, int day)
{
    const QDate date(year, month, day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}
} // namespace

std::optional<QDate> LenientDate::parse(const QString& text)
{
    static const QRegularExpression isoDate(QStringLiteral(
        "^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[T ]\\d{1,2}:\\d{1,2}(?::\\d{1,2})?.*)?$"));
    static const QRegularExpression slashDate(QStringLiteral(
        "^(\\d{1,2})/(\\d{1,2})/(\\d{4})(?:[T ]\\d{1,2}:\\d{1,2}(?::\\d{1,2})?.*)?$"));
    const QString trimmed = text.trimmed();
    const QRegularExpressionMatch iso = isoDate.match(trimmed);
    if (iso.hasMatch())
        return dateOf(iso.captured(1).toInt(), iso.captured(2).toInt(), iso.captured(3).toInt());
    const QRegularExpressionMatch slash = slashDate.match(trimmed);
    if (slash.hasMatch())
        return dateOf(slash.captured(3).toInt(), slash.captured(1).toInt(),
                      slash.captured(2).toInt());
    return std::nullopt;
}
