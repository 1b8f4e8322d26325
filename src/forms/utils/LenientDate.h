#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The lenient reader of date texts that forms are filled with: year-month-day with or without
// leading zeros, optionally followed by "T" or a blank and a time ("1980-05-21T00:00:00",
// "1980-5-21"), or month/day/year with a four-digit year ("05/21/1980" is 21 May 1980). A text
// that names no existing calendar date gives none.
class LenientDate {
public:
    static std::optional<QDate> parse(const QString& text);
};
