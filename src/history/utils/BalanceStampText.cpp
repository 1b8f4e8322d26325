/*
 * Fills a note's date and time placeholders from one QDateTime. fill builds both texts with
 * dateText and timeText, passes them through MarketDigits and puts them in with replacedFirst, the
 * date before the time.
 */
#include "BalanceStampText.h"

#include "core/constants/AppConstants.h"
#include "core/utils/MarketDigits.h"

namespace {
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}
} // namespace

QString BalanceStampText::dateText(const QDateTime& time, const QLocale& language)
{
    const QDate date = time.date();
    if (!date.isValid())
        return QString();
    return language.monthName(date.month(), QLocale::ShortFormat) + QLatin1Char(' ') +
           QString::number(date.day());
}

QString BalanceStampText::timeText(const QDateTime& time, const QString& am, const QString& pm)
{
    const int hour = time.time().hour();
    const QString minutes = twoDigits(time.time().minute());
    // Noon gets no special case: 13:07 gives 01:07 with pm, and 00:30 stays 00:30 with am.
    return hour < 12 ? twoDigits(hour) + QLatin1Char(':') + minutes + am
                     : twoDigits(hour - 12) + QLatin1Char(':') + minutes + pm;
}

QString BalanceStampText::fill(const QString& note, const QDateTime& time, const QString& am,
                               const QString& pm)
{
    // The inner call runs first, so the time is looked for in a note that already holds the date.
    return replacedFirst(
        replacedFirst(
            note, QStringLiteral("{qpCurBalDt}"),
            MarketDigits::of(dateText(time, QLocale(AppConstants::selectedLanguageCode())))),
        QStringLiteral("{qpCurBalTime}"), MarketDigits::of(timeText(time, am, pm)));
}

QString BalanceStampText::replacedFirst(QString text, const QString& placeholder,
                                        const QString& value)
{
    const qsizetype at = text.indexOf(placeholder);
    // A text without the placeholder comes back unchanged. The parameter is a copy, so replacing
    // in place leaves the caller's string alone.
    return at < 0 ? text : text.replace(at, placeholder.size(), value);
}
