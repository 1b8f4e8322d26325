#pragma once

#include <QDateTime>
#include <QString>

// Writes a date in the device's time zone by a letter pattern of the market settings
// ("MM/DD/YY", "L:NN A"): Y year, M month, D day, A AM/PM, J hour 0-23, H hour 1-24,
// K hour 0-11, L hour 1-12, N minute, S second. A run of two or more of a letter writes two
// digits; "MMM" and "MMMM" write the short and full English month name; one or two Y write the
// year's last two digits, three or more the whole year. Other characters are copied.
class LetterDateFormatter {
public:
    static QString format(const QDateTime& date, const QString& pattern);

private:
    static QString field(const QDateTime& local, QChar letter, qsizetype run);
};
