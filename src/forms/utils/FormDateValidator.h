#pragma once

#include <QString>

// The date check of the forms' text fields: the text must hold a real calendar date in the
// market's order of day, month and year, as the date format gives it ("DD/MM/YYYY",
// "MM/DD/YY"). The text's parts may be separated by "/", "-", "." or a blank; day and month
// take one or two digits, the year two or four (a two-digit year counts from 2000).
class FormDateValidator {
public:
    static bool isValid(const QString& text, const QString& dateFormat);
};
