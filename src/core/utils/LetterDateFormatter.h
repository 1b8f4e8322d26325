#pragma once

#include <QDateTime>
#include <QString>

// Writes a date in the device's time zone by a letter pattern of the market settings
// ("MM/DD/YY", "L:NN A"): Y year, M month, D day, A AM/PM, J hour 0-23, H hour 1-24,
// K hour 0-11, L hour 1-12, N minute, S second. A run of two or more of a letter writes two
// digits; "MMM" and "MMMM" write the short and full English month name; "YY" writes the year's
// last two digits, any other run of Y the whole year. Other characters are copied.
class LetterDateFormatter {
public:
    // am and pm are the words "A" writes for the two halves of the day.
    static QString format(const QDateTime& date, const QString& pattern,
                          const QString& am = QStringLiteral("AM"),
                          const QString& pm = QStringLiteral("PM"));

private:
    static QString field(const QDateTime& local, QChar letter, qsizetype run, const QString& am,
                         const QString& pm);
};
