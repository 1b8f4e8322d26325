/*
 * Derives the limits of an age window by shifting today by whole years, and reads those year
 * counts from loosely typed values.
 */
#include "DateBounds.h"

#include <cmath>

QDate DateBounds::normalised(int year, int month, int day)
{
    return QDate(year, month, 1).addDays(day - 1);
}

QDate DateBounds::earliest(const QDate& today, int maxYears)
{
    // From 29 February 2024 with 18 years this asks for 30 February 2006, which becomes 2 March.
    return normalised(today.year() - maxYears, today.month(), today.day() + 1);
}

QDate DateBounds::latest(const QDate& today, int minYears)
{
    return normalised(today.year() - minYears, today.month(), today.day());
}

QDate DateBounds::clamp(const QDate& date, const QDate& minimum, const QDate& maximum)
{
    if (date < minimum)
        return minimum;
    return date > maximum ? maximum : date;
}

std::optional<int> DateBounds::yearsOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double years = value.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(years))
        return std::nullopt;
    return int(std::trunc(years));
}
