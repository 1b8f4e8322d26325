#pragma once

#include <QDate>
#include <QVariant>

#include <optional>

// Date arithmetic of the age window of the date controls. Dates are built the way a calendar
// with an out-of-range day does it: the day after 31 January is 1 February, and 29 February
// in a year without it is 1 March.
class DateBounds {
public:
    static QDate normalised(int year, int month, int day);
    // The earliest birth date of someone younger than maxYears today: the day after the same
    // calendar day maxYears ago.
    static QDate earliest(const QDate& today, int maxYears);
    // The latest birth date of someone at least minYears old today: the same calendar day
    // minYears ago.
    static QDate latest(const QDate& today, int minYears);
    // The date kept between the bounds.
    static QDate clamp(const QDate& date, const QDate& minimum, const QDate& maximum);
    // A year difference as whole years (fractions cut off); none for a value that is not a
    // number, such as text of a field record.
    static std::optional<int> yearsOf(const QVariant& value);
};
