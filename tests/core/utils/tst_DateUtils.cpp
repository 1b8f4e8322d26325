/*
 * The tests check how Utils turns dates into service texts and shown texts, reads service texts
 * back, counts the time between moments and sorts by date. A time zone is set once for the whole
 * run, while each row gets its own temporary storage and a fake clock at noon UTC on 15 January
 * 2026. Market marks, am and pm words and the language are shared static state: a test sets what
 * it needs before the call, and cleanup empties it. Expected values are built with the helpers
 * local and utc, depending on whether a text stands for Berlin time or UTC.
 */
#include "core/constants/AppConstants.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"
#include "support/FakeTime.h"
#include "support/MixedNumbers.h"
#include "support/TempAppStorage.h"

#include <QTest>

#include <ctime>

namespace {
// The instant depends on the process time zone, so this is meant to be called after initTestCase
// has set it. Qt Test calls the data functions later than that, so they may use it too.
QDateTime local(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::LocalTime);
}

QDateTime utc(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::UTC);
}
} // namespace

// Service date texts, letter and locale patterns, day counts and refresh checks, in a pinned
// time zone with daylight saving (Europe/Berlin) and at a fixed "now".
class tst_DateUtils : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void serviceTextsOfNow();
    void dateInISOFormatIsUnpadded();
    void formDateToServiceDate_data();
    void formDateToServiceDate();
    void serviceTextReadAsLocalTime_data();
    void serviceTextReadAsLocalTime();
    void utcTextAcrossDaylightSavingChange_data();
    void utcTextAcrossDaylightSavingChange();
    void letterPatterns_data();
    void letterPatterns();
    void localeMonthNames_data();
    void localeMonthNames();
    void localePatternLettersAreConverted();
    void dateRanges();
    void shownNumbersInTheMarketsDigits_data();
    void shownNumbersInTheMarketsDigits();
    void shownDateTimes_data();
    void shownDateTimes();
    void differenceBetweenDates_data();
    void differenceBetweenDates();
    void minutesPassed();
    void refreshRoundsToWholeSeconds();
    void sortOnDateKeepsUnreadableLast();

private:
    // Both are rebuilt for each row. The clock is created after the storage and released before
    // it.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeTime> m_time;
};

// Must come before the first local time is worked out. tzset makes the C library read the changed
// TZ variable.
void tst_DateUtils::initTestCase()
{
    qputenv("TZ", "Europe/Berlin");
    tzset();
}

// Noon UTC is 13:00 in Berlin in January. The year matters as well, because the window for
// two-digit years is counted from it.
void tst_DateUtils::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_time = std::make_unique<FakeTime>(utc(2026, 1, 15, 12));
}

// Clears what a row may have set in the static fields, so that the marks or words of an Arabic row
// don't change the next one. The language code is cleared while the temporary storage still
// exists.
void tst_DateUtils::cleanup()
{
    Utils::decPoint.clear();
    Utils::thousandSeparator.clear();
    Utils::amText.clear();
    Utils::pmText.clear();
    AppConstants::setSelectedCodes(QString(), QString());
    m_time.reset();
    m_storage.reset();
}

void tst_DateUtils::serviceTextsOfNow()
{
    m_time->setNow(utc(2015, 3, 5, 8, 7, 2));
    // The UTC text is padded to two digits, while the local time checked below is not: 08:07:02
    // UTC is 9:7:2 in Berlin.
    QCOMPARE(Utils::getGMTDateTime(), QStringLiteral("2015-03-05T08:07:02"));
    // Berlin is one hour ahead in March before the change.
    QCOMPARE(Utils::getCurrentDateTime(), QStringLiteral("9:7:2"));
}

void tst_DateUtils::dateInISOFormatIsUnpadded()
{
    // The time of day is dropped, so 23:30 turns into midnight of the same local day. Month and
    // day are written without a leading zero.
    QCOMPARE(Utils::getDateInISOFormat(local(2015, 3, 5, 23, 30)),
             QStringLiteral("2015-3-5T00:00:00"));
}

void tst_DateUtils::formDateToServiceDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    // The format decides which of the first two parts is the day. The same text means 5 March here
    // and 3 May in the next row.
    QTest::newRow("day first") << "5/3/2015"
                               << "DD/MM/YYYY"
                               << "2015-03-05T00:00:00";
    QTest::newRow("month first") << "5/3/2015"
                                 << "MM/DD/YYYY"
                                 << "2015-05-03T00:00:00";
    QTest::newRow("lower-case day first") << "5/3/2015"
                                          << "dd/mm/yyyy"
                                          << "2015-03-05T00:00:00";
    // A single D in front is enough to mean day first, and the padded parts are read as numbers.
    QTest::newRow("single d") << "05/03/2015"
                              << "D/M/YYYY"
                              << "2015-03-05T00:00:00";
    // A text without three numeric parts comes back unchanged and not empty. The next two rows
    // show the same for two parts and for a year made of letters.
    QTest::newRow("no slash") << "20150305"
                              << "MM/DD/YY"
                              << "20150305";
    QTest::newRow("two parts") << "5/3"
                               << "MM/DD/YY"
                               << "5/3";
    QTest::newRow("year not a number") << "5/3/abc"
                                       << "MM/DD/YY"
                                       << "5/3/abc";
    // Two-digit years fall in the hundred years from 80 years before now (2026): 1946 to 2045.
    QTest::newRow("07 is 2007") << "03/05/07"
                                << "MM/DD/YY"
                                << "2007-03-05T00:00:00";
    // 2050 lies past the window's last year, 2045, so 50 falls back to 1950.
    QTest::newRow("50 is 1950") << "03/05/50"
                                << "MM/DD/YY"
                                << "1950-03-05T00:00:00";
    // 45 and 46 are the two edges of the window: 2045 is its last year and 1946 its first.
    QTest::newRow("45 is 2045") << "03/05/45"
                                << "MM/DD/YY"
                                << "2045-03-05T00:00:00";
    QTest::newRow("46 is 1946") << "03/05/46"
                                << "MM/DD/YY"
                                << "1946-03-05T00:00:00";
    // Only the year follows the calendar when day or month roll over.
    QTest::newRow("day past the year's end") << "32/12/2015"
                                             << "DD/MM/YYYY"
                                             << "2016-12-32T00:00:00";
}

// In the last row, 32 December 2015 is really 1 January 2016. The year is taken from that date and
// becomes 2016, while month 12 and day 32 are written as they were typed.
void tst_DateUtils::formDateToServiceDate()
{
    QFETCH(QString, text);
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(Utils::getDateInIOSFormat(text, format), expected);
}

void tst_DateUtils::serviceTextReadAsLocalTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected");
    QTest::newRow("padded") << "2015-03-05T09:07:02" << local(2015, 3, 5, 9, 7, 2);
    // Unpadded parts must be readable, because getDateInISOFormat writes month and day that way.
    QTest::newRow("unpadded") << "2015-3-5T9:7:2" << local(2015, 3, 5, 9, 7, 2);
    // A text without a time means local midnight, not midnight UTC.
    QTest::newRow("date only") << "2015-03-05" << local(2015, 3, 5);
    QTest::newRow("midnight form") << "2015-3-5T00:00:00" << local(2015, 3, 5);
    // The digits after the stop are a fraction of a second, so .250 adds 250 ms.
    QTest::newRow("fraction") << "2015-03-05T09:07:02.250"
                              << local(2015, 3, 5, 9, 7, 2).addMSecs(250);
    QTest::newRow("not a date") << "yesterday" << QDateTime();
    // A day that the month does not have makes the whole date invalid. It does not roll over into
    // March.
    QTest::newRow("no such day") << "2015-02-30T00:00:00" << QDateTime();
    QTest::newRow("empty") << "" << QDateTime();
}

void tst_DateUtils::serviceTextReadAsLocalTime()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    const QDateTime read = Utils::convertISODateStringToDate(text);
    // Validity is compared first, and the instants just for valid dates, because an invalid date
    // has no instant to compare.
    QCOMPARE(read.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(read.toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
}

void tst_DateUtils::utcTextAcrossDaylightSavingChange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<QString>("localTime");
    // Berlin is one hour ahead of UTC in winter, so 12:00 becomes 13:00.
    QTest::newRow("winter") << "2025-01-10T12:00:00" << utc(2025, 1, 10, 12) << "13:00";
    // 02:30 does not exist on Berlin clocks that night; read as UTC it needs no local reading.
    QTest::newRow("in the spring gap")
        << "2025-03-30T02:30:00" << utc(2025, 3, 30, 2, 30) << "04:30";
    // The clocks change at 01:00 UTC. At 00:30 UTC the offset is still one hour and gives 01:30,
    // while the 02:30 UTC of the row above already gets two hours and gives 04:30.
    QTest::newRow("before the spring change")
        << "2025-03-30T00:30:00" << utc(2025, 3, 30, 0, 30) << "01:30";
    // 02:30 happens twice on Berlin clocks that night.
    QTest::newRow("in the autumn overlap")
        << "2025-10-26T02:30:00" << utc(2025, 10, 26, 2, 30) << "03:30";
    // Summer time ends at 01:00 UTC, so 00:30 UTC still gets two hours and shows 02:30. The row
    // above lies after the change and gets one hour.
    QTest::newRow("first autumn 02:30")
        << "2025-10-26T00:30:00" << utc(2025, 10, 26, 0, 30) << "02:30";
}

void tst_DateUtils::utcTextAcrossDaylightSavingChange()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, instant);
    QFETCH(QString, localTime);
    const QDateTime read = Utils::getLocalDateTime(text);
    // The instant shows that the text was read as UTC, and the next check shows that the right
    // offset applies for display.
    QCOMPARE(read.toMSecsSinceEpoch(), instant.toMSecsSinceEpoch());
    QCOMPARE(read.toLocalTime().toString(QStringLiteral("HH:mm")), localTime);
}

void tst_DateUtils::letterPatterns_data()
{
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    // Half past midnight is where the four hour letters differ most: L gives 12, H gives 24, J
    // gives 0 and K gives 0 on a 12-hour clock.
    const QDateTime halfPastMidnight = local(2015, 3, 5, 0, 30, 5);
    // At 13:04 the letters L and K both give 1 and H gives 13, which separates the 12-hour letters
    // from the 24-hour ones.
    const QDateTime afternoon = local(2015, 11, 25, 13, 4, 9);
    QTest::newRow("market date") << halfPastMidnight << "MM/DD/YY"
                                 << "03/05/15";
    QTest::newRow("short date") << halfPastMidnight << "MM/DD"
                                << "03/05";
    QTest::newRow("unpadded") << halfPastMidnight << "M/D/YYYY"
                              << "3/5/2015";
    QTest::newRow("12-hour at 00:30") << halfPastMidnight << "L:NN A"
                                      << "12:30 AM";
    QTest::newRow("1-24 hour at 00:30") << halfPastMidnight << "H:NN"
                                        << "24:30";
    QTest::newRow("0-23 hour at 00:30") << halfPastMidnight << "JJ:NN:SS"
                                        << "00:30:05";
    QTest::newRow("0-11 hour at 00:30") << halfPastMidnight << "K:NN"
                                        << "0:30";
    QTest::newRow("12-hour afternoon") << afternoon << "L:NN A"
                                       << "1:04 PM";
    QTest::newRow("1-24 hour afternoon") << afternoon << "H:NN"
                                         << "13:04";
    QTest::newRow("0-11 hour afternoon") << afternoon << "KK"
                                         << "01";
    QTest::newRow("month names") << afternoon << "MMM D, YYYY (MMMM)"
                                 << "Nov 25, 2015 (November)";
    // One or three Y still write the full year. Of the forms tested here, just YY shortens it.
    QTest::newRow("single Y") << afternoon << "Y"
                              << "2015";
    QTest::newRow("three Y") << afternoon << "YYY"
                             << "2015";
    // A single letter writes the plain number and a doubled one pads it to two digits, here for 9
    // seconds.
    QTest::newRow("seconds") << afternoon << "S SS"
                             << "9 09";
    // The small x, the dash, the stop and the T are not pattern letters, so they pass through and
    // D alone is replaced.
    QTest::newRow("other characters copied") << afternoon << "x-D.T"
                                             << "x-25.T";
    QTest::newRow("invalid date") << QDateTime() << "MM/DD/YY"
                                  << "";
}

void tst_DateUtils::letterPatterns()
{
    QFETCH(QDateTime, date);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    // The date and the time function must accept the same letters, so each pattern goes through
    // both. No am or pm words are set, which is why AM and PM appear.
    QCOMPARE(Utils::getFormattedDate(date, pattern), expected);
    QCOMPARE(Utils::getFormattedTime(date, pattern), expected);
}

void tst_DateUtils::localeMonthNames_data()
{
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    // The French name for March has no shorter form and therefore no stop, while January in the
    // next row is cut to "janv." with one.
    QTest::newRow("fr-FR March") << local(2015, 3, 5) << "MMM"
                                 << "fr-FR"
                                 << "mars";
    QTest::newRow("fr-FR January") << local(2015, 1, 5) << "MMM"
                                   << "fr-FR"
                                   << "janv.";
    QTest::newRow("fr-FR full") << local(2015, 2, 5) << "MMMM"
                                << "fr-FR" << QString::fromUtf8("février");
    QTest::newRow("ar-EG March") << local(2015, 3, 5) << "MMMM"
                                 << "ar-EG" << QString::fromUtf8("مارس");
    // The short pattern gives the full Arabic name of the month.
    QTest::newRow("ar-EG June") << local(2015, 6, 5) << "MMM"
                                << "ar-EG" << QString::fromUtf8("يونيو");
    QTest::newRow("en-US") << local(2015, 3, 5) << "MMM"
                           << "en-US"
                           << "Mar";
}

void tst_DateUtils::localeMonthNames()
{
    QFETCH(QDateTime, date);
    QFETCH(QString, pattern);
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    QCOMPARE(Utils::getLocaleFormattedDate(date, pattern, locale), expected);
}

void tst_DateUtils::localePatternLettersAreConverted()
{
    // The market's upper-case year and day letters become the locale pattern's lower-case ones.
    QCOMPARE(Utils::getLocaleFormattedDate(local(2015, 3, 5), QStringLiteral("DD MMMM YYYY"),
                                           QStringLiteral("fr-FR")),
             QStringLiteral("05 mars 2015"));
    // Two Y must give the two-digit year after the conversion to lower case, so 2015 is shown as
    // 15.
    QCOMPARE(Utils::getLocaleFormattedDate(local(2015, 3, 5), QStringLiteral("DD/MM/YY"),
                                           QStringLiteral("en-GB")),
             QStringLiteral("05/03/15"));
    // Late in the evening the date is the local one, not the UTC one.
    QCOMPARE(Utils::getLocaleFormattedDate(local(2015, 3, 5, 23, 30), QStringLiteral("d"),
                                           QStringLiteral("en-GB")),
             QStringLiteral("5"));
    // An invalid date gives an empty text whatever the pattern is.
    QCOMPARE(
        Utils::getLocaleFormattedDate(QDateTime(), QStringLiteral("MMM"), QStringLiteral("en-GB")),
        QString());
}

void tst_DateUtils::dateRanges()
{
    const QString en = QStringLiteral("en-US");
    // The year is written once, at the end, and both months are written even when they are the
    // same.
    QCOMPARE(Utils::getDateRangeString(local(2015, 3, 5), local(2015, 3, 9), en),
             QStringLiteral("Mar 5 - Mar 9, 2015"));
    // When the range crosses into a new year, the year shown is that of the last day, 2016, and
    // 2015 does not appear.
    QCOMPARE(Utils::getDateRangeString(local(2015, 12, 28), local(2016, 1, 3), en),
             QStringLiteral("Dec 28 - Jan 3, 2016"));
    // With one end missing, the other is shown as a single date with its year. This holds for
    // either end.
    QCOMPARE(Utils::getDateRangeString(local(2015, 3, 5), QDateTime(), en),
             QStringLiteral("Mar 5, 2015"));
    QCOMPARE(Utils::getDateRangeString(QDateTime(), local(2015, 3, 9), en),
             QStringLiteral("Mar 9, 2015"));
    QCOMPARE(Utils::getDateRangeString(QDateTime(), QDateTime(), en), QString());
    // The locale changes the month names but not the order of month, day and year or the comma.
    QCOMPARE(
        Utils::getDateRangeString(local(2015, 3, 5), local(2015, 3, 9), QStringLiteral("fr-FR")),
        QStringLiteral("mars 5 - mars 9, 2015"));
}

void tst_DateUtils::shownNumbersInTheMarketsDigits_data()
{
    QTest::addColumn<QString>("decPoint");
    QTest::addColumn<QString>("thousandSeparator");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("comma");
    QTest::newRow("Latin marks") << "."
                                 << ","
                                 << "31/12"
                                 << "11:59 PM"
                                 << "Dec 28 - Jan 3, 2016"
                                 << "1024"
                                 << ", ";
    // Empty marks count as Latin, so a market without settings gets ordinary digits and the
    // ordinary comma.
    QTest::newRow("no marks") << ""
                              << ""
                              << "31/12"
                              << "11:59 PM"
                              << "Dec 28 - Jan 3, 2016"
                              << "1024"
                              << ", ";
    // The Arabic decimal mark U+066B turns the digits into Arabic-Indic ones and the comma into
    // U+060C. The month names follow the locale argument and PM stays, because no market word is
    // set.
    QTest::newRow("Arabic decimal mark") << "\u066B"
                                         << "\u066C"
                                         << "٣١/١٢"
                                         << "١١:٥٩ PM"
                                         << "Dec ٢٨ - Jan ٣\u060C ٢٠١٦"
                                         << "١٠٢٤"
                                         << "\u060C ";
    // The grouping mark U+066C alone is enough to choose Arabic-Indic digits, even when the
    // decimal mark is a plain stop.
    QTest::newRow("Arabic grouping only") << "."
                                          << "\u066C"
                                          << "٣١/١٢"
                                          << "١١:٥٩ PM"
                                          << "Dec ٢٨ - Jan ٣\u060C ٢٠١٦"
                                          << "١٠٢٤"
                                          << "\u060C ";
}

// Shown dates, times and counts in the digits of the market's marks; service dates stay Latin.
void tst_DateUtils::shownNumbersInTheMarketsDigits()
{
    QFETCH(QString, decPoint);
    QFETCH(QString, thousandSeparator);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, range);
    QFETCH(QString, count);
    QFETCH(QString, comma);
    Utils::decPoint = decPoint;
    Utils::thousandSeparator = thousandSeparator;
    // The last minute of the year gives two-digit values for day, month, hour and minute, so a
    // digit left in the other script would show.
    const QDateTime moment = local(2015, 12, 31, 23, 59);
    QCOMPARE(Utils::getFormattedDate(moment, QStringLiteral("DD/MM")), date);
    QCOMPARE(Utils::getFormattedTime(moment, QStringLiteral("LL:NN A")), time);
    const QString shownRange =
        Utils::getDateRangeString(local(2015, 12, 28), local(2016, 1, 3), QStringLiteral("en-US"));
    QCOMPARE(shownRange, range);
    // The comparison above covers the exact text. This check and the one on the single date look
    // for numbers of both scripts in one text.
    QVERIFY2(!mixed_numbers::mixes(shownRange), qPrintable(shownRange));
    const QString oneDay =
        Utils::getDateRangeString(local(2016, 1, 3), QDateTime(), QStringLiteral("en-US"));
    QVERIFY2(!mixed_numbers::mixes(oneDay), qPrintable(oneDay));
    // The count is written without grouping: 1024 gets no separator even when the market has one.
    QCOMPARE(MarketDigits::count(1024), count);
    QCOMPARE(MarketDigits::comma(), comma);
    // Checked in the Arabic rows too, because the service text must not follow the market's marks.
    QCOMPARE(Utils::getDateInISOFormat(moment), QStringLiteral("2015-12-31T00:00:00"));
}

void tst_DateUtils::shownDateTimes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("decPoint");
    QTest::addColumn<QString>("timePattern");
    QTest::addColumn<QString>("am");
    QTest::addColumn<QString>("pm");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("expected");
    // Midnight is the moment at which 12-hour and 24-hour patterns differ most, 12:00 AM against
    // 00:00.
    const QDateTime midnight = local(2027, 1, 1);
    const QDateTime evening = local(2027, 1, 29, 23, 59);
    QTest::newRow("UK") << "EN"
                        << "."
                        << "JJ:NN"
                        << ""
                        << "" << evening << "01/29/27, 23:59";
    QTest::newRow("FR") << "FR"
                        << ","
                        << "JJ:NN"
                        << ""
                        << "" << evening << "01/29/27, 23:59";
    // Arabic joins a date and its time with the Arabic comma, in Latin digits too.
    QTest::newRow("AE") << "AR"
                        << "."
                        << "JJ:NN"
                        << ""
                        << "" << evening << "01/29/27\u060C 23:59";
    // The language and the decimal mark are both Arabic here, so the digits, the comma and the pm
    // word all change.
    QTest::newRow("EG ar") << "AR"
                           << "\u066B"
                           << "L:NN A"
                           << "ص"
                           << "م" << evening << "٠١/٢٩/٢٧\u060C ١١:٥٩ م";
    // The market has words for am and pm, but the pattern has no A, so none is shown. The hour is
    // padded to two zeros.
    QTest::newRow("EG ar, 24-hour midnight") << "AR"
                                             << "\u066B"
                                             << "JJ:NN"
                                             << "ص"
                                             << "م" << midnight << "٠١/٠١/٢٧\u060C ٠٠:٠٠";
    // Arabic-Indic digits bring the Arabic comma even without a language. Together with the AE
    // row, this shows that either one is enough.
    QTest::newRow("Arabic-Indic digits, no language") << ""
                                                      << "\u066B"
                                                      << "JJ:NN"
                                                      << ""
                                                      << "" << midnight << "٠١/٠١/٢٧\u060C ٠٠:٠٠";
    QTest::newRow("24-hour midnight") << "EN"
                                      << "."
                                      << "JJ:NN"
                                      << ""
                                      << "" << midnight << "01/01/27, 00:00";
    // The hour is 12 and not 0, and AM stands in because the market's words are empty.
    QTest::newRow("12-hour midnight") << "EN"
                                      << "."
                                      << "L:NN A"
                                      << ""
                                      << "" << midnight << "01/01/27, 12:00 AM";
    QTest::newRow("12-hour, market words") << "EN"
                                           << "."
                                           << "L:NN A"
                                           << "am"
                                           << "pm" << evening << "01/29/27, 11:59 pm";
    // No moment gives an empty text, without a lone comma between two empty parts.
    QTest::newRow("no moment") << "AR"
                               << "."
                               << "JJ:NN"
                               << ""
                               << "" << QDateTime() << "";
}

// A moment shown by the market's patterns: one date, the language's comma and one time, all in
// the market's digits and words.
void tst_DateUtils::shownDateTimes()
{
    QFETCH(QString, language);
    QFETCH(QString, decPoint);
    QFETCH(QString, timePattern);
    QFETCH(QString, am);
    QFETCH(QString, pm);
    QFETCH(QDateTime, moment);
    QFETCH(QString, expected);
    // The language must be set before the call, because shownDateTime takes just the moment and
    // the two patterns.
    AppConstants::setSelectedCodes(QString(), language);
    Utils::decPoint = decPoint;
    Utils::amText = am;
    Utils::pmText = pm;
    const QString shown = Utils::shownDateTime(moment, QStringLiteral("MM/DD/YY"), timePattern);
    QCOMPARE(shown, expected);
    QVERIFY2(!mixed_numbers::mixes(shown), qPrintable(shown));
}

void tst_DateUtils::differenceBetweenDates_data()
{
    QTest::addColumn<QDateTime>("first");
    QTest::addColumn<QDateTime>("second");
    QTest::addColumn<int>("days");
    const QDateTime start = utc(2015, 3, 5, 12);
    // 36 hours are 1.5 days, which round up to 2.
    QTest::newRow("36 hours later") << start << start.addSecs(36 * 3600) << 2;
    // Rounding comes before the sign is dropped: -1.5 rounds up to -1, so the same distance
    // backwards counts as 1 day and not 2.
    QTest::newRow("36 hours earlier") << start << start.addSecs(-36 * 3600) << 1;
    QTest::newRow("same moment") << start << start << 0;
    // 11 hours are less than half a day and count as 0, while the 13 hours below are more than
    // half and count as 1.
    QTest::newRow("11 hours") << start << start.addSecs(11 * 3600) << 0;
    QTest::newRow("13 hours") << start << start.addSecs(13 * 3600) << 1;
    // An invalid date gives 0, so a caller can't tell it from the same day.
    QTest::newRow("invalid") << start << QDateTime() << 0;
}

void tst_DateUtils::differenceBetweenDates()
{
    QFETCH(QDateTime, first);
    QFETCH(QDateTime, second);
    QFETCH(int, days);
    QCOMPARE(Utils::differenceBetweenDates(first, second), days);
}

void tst_DateUtils::minutesPassed()
{
    const QDateTime now = m_time->now();
    // Exactly ten minutes, 600 seconds, already count as passed, and one millisecond less does
    // not.
    QVERIFY(Utils::getTimeDiffInMinStatus(now.addSecs(-600), 10));
    QVERIFY(!Utils::getTimeDiffInMinStatus(now.addSecs(-600).addMSecs(1), 10));
    // An invalid time has not passed even a limit of 0 minutes.
    QVERIFY(!Utils::getTimeDiffInMinStatus(QDateTime(), 0));
}

void tst_DateUtils::refreshRoundsToWholeSeconds()
{
    const double now = double(m_time->nowMs());
    // 599500 ms round to 600 seconds, which make the full ten minutes. One millisecond less rounds
    // down to 599 seconds and asks for no refresh.
    QVERIFY(Utils::isRefreshReq(now - 599500, 10));
    QVERIFY(!Utils::isRefreshReq(now - 599499, 10));
    // A time that is not a number asks for no refresh, even with a limit of 0.
    QVERIFY(!Utils::isRefreshReq(std::nan(""), 0));
}

void tst_DateUtils::sortOnDateKeepsUnreadableLast()
{
    const auto item = [](const QString& name, const QVariant& date) {
        return QVariant(
            QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("date"), date}});
    };
    // The list holds service texts, a real date and a text that is no date, in mixed order, so the
    // sort has to bring both kinds to one comparable form.
    const QVariantList list{item(QStringLiteral("c"), QStringLiteral("2015-03-07T00:00:00")),
                            item(QStringLiteral("none"), QStringLiteral("soon")),
                            item(QStringLiteral("a"), local(2015, 3, 5)),
                            item(QStringLiteral("b"), QStringLiteral("2015-03-06T00:00:00"))};
    QStringList names;
    for (const QVariant& sorted : Utils::sortOnDate(list, QStringLiteral("date")))
        names << sorted.toMap().value(QStringLiteral("name")).toString();
    // The names are compared because they show the order directly: 5, 6 and 7 March, then the
    // entry whose date can't be read, although it stood second.
    QCOMPARE(names, (QStringList{"a", "b", "c", "none"}));
}

QTEST_GUILESS_MAIN(tst_DateUtils)
#include "tst_DateUtils.moc"
