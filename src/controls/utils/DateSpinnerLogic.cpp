/*
 * Holds one optional date and derives what the three wheels show from it, clamped to the range on
 * each read. Turning a wheel, handing in a date or moving a bound all end in announceDate, which
 * tells the view what to read again. Locale changes touch the wheel order and month names but not
 * the date.
 */
#include "DateSpinnerLogic.h"

#include "core/time/Clock.h"
#include "DateBounds.h"

#include <QLocale>

#include <algorithm>

namespace {
QLocale localeFor(const QString& localeId)
{
    return localeId.isEmpty() ? QLocale() : QLocale(localeId);
}

QDate today()
{
    return Clock::current().now().toLocalTime().date();
}
} // namespace

DateSpinnerLogic::DateSpinnerLogic(QObject* parent)
    : QObject(parent)
{
    // The month names are still empty here, so the call gets past the unchanged-id check and fills
    // them for the default locale.
    setLocaleId({});
    m_daysInMonth = daysInMonth();
}

QStringList DateSpinnerLogic::wheelOrder(const QString& localeId)
{
    const QString pattern = localeFor(localeId).dateFormat(QLocale::ShortFormat);
    QList<std::pair<qsizetype, QString>> found;
    const std::pair<QChar, QString> letters[] = {{u'd', DAY}, {u'M', MONTH}, {u'y', YEAR}};
    for (const auto& [letter, wheel] : letters) {
        const qsizetype at = pattern.indexOf(letter);
        // A pattern such as "M/d/yy" gives month 0, day 2, year 4. A missing letter sorts to the
        // end, and the stable sort keeps ties in day, month, year order.
        found.append({at < 0 ? pattern.size() : at, wheel});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList order;
    for (const auto& entry : std::as_const(found))
        order.append(entry.second);
    return order;
}

void DateSpinnerLogic::setLocaleId(const QString& localeId)
{
    if (localeId == m_localeId && !m_monthNames.isEmpty())
        return;
    m_localeId = localeId;
    m_wheels = wheelOrder(localeId);
    const QLocale locale = localeFor(localeId);
    m_monthNames.clear();
    for (int month = 1; month <= 12; ++month)
        m_monthNames.append(locale.standaloneMonthName(month, QLocale::LongFormat));
    Q_EMIT localeChanged();
}

void DateSpinnerLogic::setMinimumDate(const QDate& date)
{
    const QDate minimum = date.isValid() ? date : DEFAULT_MINIMUM;
    if (minimum == m_minimum)
        return;
    m_minimum = minimum;
    Q_EMIT rangeChanged();
    // Moving a bound can move the clamped date without touching m_date, so the date is announced
    // too. The stored date comes back into view if the range widens again.
    announceDate();
}

void DateSpinnerLogic::setMaximumDate(const QDate& date)
{
    const QDate maximum = date.isValid() ? date : DEFAULT_MAXIMUM;
    if (maximum == m_maximum)
        return;
    m_maximum = maximum;
    Q_EMIT rangeChanged();
    announceDate();
}

QDate DateSpinnerLogic::selectedDate() const
{
    return DateBounds::clamp(m_date.value_or(today()), m_minimum, m_maximum);
}

void DateSpinnerLogic::setSelectedDate(const QDate& date)
{
    if (!date.isValid())
        return;
    m_date = date;
    announceDate();
}

void DateSpinnerLogic::turn(const QString& wheel, int index)
{
    const QDate shown = selectedDate();
    int year = shown.year();
    int month = shown.month();
    int day = shown.day();
    if (wheel == DAY)
        day = index + 1;
    else if (wheel == MONTH)
        month = index + 1;
    else if (wheel == YEAR)
        year = firstYear() + index;
    else
        return;
    month = qBound(1, month, 12);
    // The day is cut to the new month before the date is built, as 31 February would be invalid.
    // The cut day is stored: from 31 January to February and back shows 28 or 29 January.
    day = qBound(1, day, QDate(year, month, 1).daysInMonth());
    m_date = DateBounds::clamp(QDate(year, month, day), m_minimum, m_maximum);
    announceDate();
}

int DateSpinnerLogic::rowOf(const QString& wheel) const
{
    const QDate shown = selectedDate();
    if (wheel == DAY)
        return shown.day() - 1;
    if (wheel == MONTH)
        return shown.month() - 1;
    return shown.year() - firstYear();
}

void DateSpinnerLogic::announceDate()
{
    Q_EMIT selectedDateChanged();
    if (daysInMonth() == m_daysInMonth)
        return;
    m_daysInMonth = daysInMonth();
    Q_EMIT daysInMonthChanged();
}
