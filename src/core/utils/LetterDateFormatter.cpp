/*
 * Turns a date into text by walking a letter pattern one run of equal characters at a time. format
 * converts the date to local time once, hands each run of a known letter to field and copies other
 * runs unchanged. The run's length picks the width or form, so a run must reach field whole.
 */
#include "LetterDateFormatter.h"

#include "Utils.h"

namespace {
// Each letter here needs its own case in field: one added only here would be written as seconds.
const QString letters = QStringLiteral("YMDAJHKLNS");

QString number(int value, qsizetype run)
{
    // Two digits is a minimum width: 7 gives "7" for a run of 1 and "07" for 2 or more.
    return run >= 2 ? QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'))
                    : QString::number(value);
}
} // namespace

QString LetterDateFormatter::format(const QDateTime& date, const QString& pattern,
                                    const QString& am, const QString& pm)
{
    if (!date.isValid())
        return {};
    const QDateTime local = date.toLocalTime();
    QString result;
    for (qsizetype at = 0; at < pattern.size();) {
        const QChar c = pattern.at(at);
        qsizetype run = 1;
        while (at + run < pattern.size() && pattern.at(at + run) == c)
            ++run;
        if (letters.contains(c))
            result.append(field(local, c, run, am, pm));
        else
            result.append(pattern.mid(at, run));
        at += run;
    }
    return result;
}

QString LetterDateFormatter::field(const QDateTime& local, QChar letter, qsizetype run,
                                   const QString& am, const QString& pm)
{
    const QDate day = local.date();
    const QTime time = local.time();
    switch (letter.unicode()) {
    case u'Y':
        // 2005 gives "05" for "YY".
        return run == 2 ? number(day.year() % 100, 2) : QString::number(day.year());
    case u'M':
        if (run >= 4)
            return Utils::months.at(day.month() - 1);
        if (run == 3)
            return Utils::months.at(day.month() - 1).left(3);
        return number(day.month(), run);
    case u'D':
        return number(day.day(), run);
    case u'A':
        // The run is ignored, so "AA" still writes the word once.
        return time.hour() < 12 ? am : pm;
    case u'J':
        return number(time.hour(), run);
    case u'H':
        return number(time.hour() == 0 ? 24 : time.hour(), run);
    case u'K':
        return number(time.hour() % 12, run);
    case u'L':
        // Hours 0 and 12 both show as 12, while 13 shows as 1.
        return number(time.hour() % 12 == 0 ? 12 : time.hour() % 12, run);
    case u'N':
        return number(time.minute(), run);
    default:
        return number(time.second(), run);
    }
}
