/*
 * Follows a date from an age window to the event that reports it. MobileDateTimeControlRule turns
 * minimum and maximum ages into bounds for its DateSpinnerLogic, using the current day supplied by
 * FakeTime, and the spinner keeps its selected date within those bounds. Changes to the rule reach
 * the spinner in a later property pass, so the tests set the clock first, then the rule, then run
 * the pass and only then read the spinner. Some tests use a spinner on its own, where setters and
 * turns act at once.
 */
#include "controls/utils/DateBounds.h"
#include "controls/utils/DateSpinnerLogic.h"
#include "controls/utils/MobileDateTimeControlRule.h"
#include "support/FakeTime.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// "Now" at noon local time of day.
void setToday(FakeTime& time, const QDate& day)
{
    time.setNow(QDateTime(day, QTime(12, 0)));
}

// The panel applies its changes at the next property pass.
void runPropertyPass()
{
    // Delivers the pending events, which is when the rule's setters take effect. Reading the
    // spinner before this would show its old bounds.
    QCoreApplication::processEvents();
}
} // namespace

// The date panel's age window, the spinner's wheels and the date it shows.
class tst_DateBounds : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ageWindowBecomesTheSpinnerBounds_data();
    void ageWindowBecomesTheSpinnerBounds();
    void shownDateStaysInsideTheWindow_data();
    void shownDateStaysInsideTheWindow();
    void boundsComeFromTheDayOfThePassNotOfTheOpening();
    void wheelOrderFollowsTheLocale_data();
    void wheelOrderFollowsTheLocale();
    void turningAWheelKeepsARealDateInsideTheWindow();
    void doneCarriesTheWheelsDateAndCancelNone();
};

void tst_DateBounds::ageWindowBecomesTheSpinnerBounds_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QVariant>("minDifference");
    QTest::addColumn<QVariant>("maxDifference");
    QTest::addColumn<QDate>("earliest");
    QTest::addColumn<QDate>("latest");
    const QVariant none;
    // An age that isn't given leaves its side of the window at the spinner's default limit.
    const QDate widestStart = DateSpinnerLogic::DEFAULT_MINIMUM;
    const QDate widestEnd = DateSpinnerLogic::DEFAULT_MAXIMUM;
    // 29 Feb 2006 doesn't exist, and the expected date rolls forward to 1 Mar. QDate::addYears()
    // would give 28 Feb, so it can't be used here as it stands.
    QTest::newRow("min 18 on 29 Feb: 29 Feb is missing 18 years back")
        << QDate(2024, 2, 29) << QVariant(18) << none << widestStart << QDate(2006, 3, 1);
    // The maximum age gives the day after the same date 100 years back: 31 Jan 1924 plus one day.
    // The minimum age adds no such day.
    QTest::newRow("max 100 on 31 Jan: the day after is 1 Feb")
        << QDate(2024, 1, 31) << none << QVariant(100) << QDate(1924, 2, 1) << widestEnd;
    QTest::newRow("both on an ordinary day") << QDate(2026, 1, 15) << QVariant(18) << QVariant(100)
                                             << QDate(1926, 1, 16) << QDate(2008, 1, 15);
    QTest::newRow("max on 31 Dec rolls into the next year")
        << QDate(2025, 12, 31) << none << QVariant(65) << QDate(1961, 1, 1) << widestEnd;
    // Numeric text counts as an age, so "21" gives 2005. Text that isn't a number, such as "x",
    // sets no limit.
    QTest::newRow("differences as text from a field record")
        << QDate(2026, 1, 15) << QVariant(QStringLiteral("21")) << QVariant(QStringLiteral("x"))
        << widestStart << QDate(2005, 1, 15);
}

void tst_DateBounds::ageWindowBecomesTheSpinnerBounds()
{
    QFETCH(QDate, today);
    QFETCH(QVariant, minDifference);
    QFETCH(QVariant, maxDifference);
    QFETCH(QDate, earliest);
    QFETCH(QDate, latest);
    FakeTime time;
    setToday(time, today);
    MobileDateTimeControlRule rule;
    // An invalid QVariant means the setter isn't called at all, which is a different case from the
    // "x" row, where it is called with unusable text.
    if (minDifference.isValid())
        rule.setMinDifference(minDifference);
    if (maxDifference.isValid())
        rule.setMaxDifference(maxDifference);
    runPropertyPass();

    QCOMPARE(rule.spinner()->minimumDate(), earliest);
    QCOMPARE(rule.spinner()->maximumDate(), latest);
}

void tst_DateBounds::shownDateStaysInsideTheWindow_data()
{
    QTest::addColumn<QDate>("handedIn");
    QTest::addColumn<QDate>("shown");
    // Window on 15 Jan 2026 for ages 18 to 100: 16 Jan 1926 .. 15 Jan 2008.
    QTest::newRow("before the window") << QDate(1900, 6, 1) << QDate(1926, 1, 16);
    QTest::newRow("after the window") << QDate(2015, 3, 7) << QDate(2008, 1, 15);
    QTest::newRow("inside") << QDate(1980, 5, 21) << QDate(1980, 5, 21);
    // Today is 15 Jan 2026, later than the window allows, so the spinner starts at the latest
    // permitted date.
    QTest::newRow("none yet: today, kept inside") << QDate() << QDate(2008, 1, 15);
}

void tst_DateBounds::shownDateStaysInsideTheWindow()
{
    QFETCH(QDate, handedIn);
    QFETCH(QDate, shown);
    FakeTime time;
    setToday(time, QDate(2026, 1, 15));
    MobileDateTimeControlRule rule;
    rule.setMinDifference(18);
    rule.setMaxDifference(100);
    // The rule takes a date with a time, while the spinner holds a plain date; the start of the
    // day joins the two.
    if (handedIn.isValid())
        rule.setSelectedDate(handedIn.startOfDay());
    runPropertyPass();

    QCOMPARE(rule.spinner()->selectedDate(), shown);
}

void tst_DateBounds::boundsComeFromTheDayOfThePassNotOfTheOpening()
{
    FakeTime time;
    setToday(time, QDate(2024, 2, 29));
    MobileDateTimeControlRule rule;
    rule.setMinDifference(18);
    runPropertyPass();
    // The second pass carries only a new selected date, so the limit from the first pass stays at
    // 1 Mar 2006. A limit worked out again on 10 Mar would be 10 Mar 2006 and would let 9 Mar
    // through; here it is pulled back to 1 Mar.
    setToday(time, QDate(2024, 3, 10));
    rule.setSelectedDate(QDate(2006, 3, 9).startOfDay());
    runPropertyPass();

    QCOMPARE(rule.spinner()->maximumDate(), QDate(2006, 3, 1));
    QCOMPARE(rule.spinner()->selectedDate(), QDate(2006, 3, 1));
}

void tst_DateBounds::wheelOrderFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("wheels");
    QTest::addColumn<QString>("january");
    QTest::newRow("en-GB: the month in the middle")
        << QStringLiteral("en-GB") << QStringList{"day", "month", "year"}
        << QStringLiteral("January");
    QTest::newRow("en-US: the day in the middle")
        << QStringLiteral("en-US") << QStringList{"month", "day", "year"}
        << QStringLiteral("January");
    QTest::newRow("fr-FR") << QStringLiteral("fr-FR") << QStringList{"day", "month", "year"}
                           << QStringLiteral("janvier");
    // The wheel names stay in English for each locale; only their order and the month names
    // change.
    QTest::newRow("zh-CN: the year first")
        << QStringLiteral("zh-CN") << QStringList{"year", "month", "day"} << QStringLiteral("一月");
}

void tst_DateBounds::wheelOrderFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, wheels);
    QFETCH(QString, january);
    DateSpinnerLogic spinner;
    spinner.setLocaleId(locale);
    QCOMPARE(spinner.wheels(), wheels);
    QCOMPARE(spinner.monthNames().size(), 12);
    QCOMPARE(spinner.monthNames().constFirst(), january);
}

void tst_DateBounds::turningAWheelKeepsARealDateInsideTheWindow()
{
    FakeTime time;
    setToday(time, QDate(2026, 1, 15));
    DateSpinnerLogic spinner;
    // The bounds come before the date, so 31 Jan 2004 is checked against the window it belongs to.
    spinner.setMinimumDate(QDate(1926, 1, 16));
    spinner.setMaximumDate(QDate(2008, 1, 15));
    spinner.setSelectedDate(QDate(2004, 1, 31));
    // Created after the first date is set, so it counts the turns alone.
    QSignalSpy changed(&spinner, &DateSpinnerLogic::selectedDateChanged);

    // The second argument is a row counted from 0, so 1 is February. Day 31 is cut to 29, as 2004
    // is a leap year.
    spinner.turn(DateSpinnerLogic::MONTH, 1);
    QCOMPARE(spinner.selectedDate(), QDate(2004, 2, 29));
    // Year rows count from firstYear(), here 1926, so 2003 is row 77. The 29th is missing in that
    // year and becomes the 28th.
    spinner.turn(DateSpinnerLogic::YEAR, 2003 - spinner.firstYear());
    QCOMPARE(spinner.selectedDate(), QDate(2003, 2, 28));
    // 2012 lies beyond the window, so the whole date falls back to the latest one, month and day
    // included.
    spinner.turn(DateSpinnerLogic::YEAR, 2012 - spinner.firstYear());
    QCOMPARE(spinner.selectedDate(), QDate(2008, 1, 15));
    // The wheel must follow the corrected date: row 82, not the 86 that was turned to.
    QCOMPARE(spinner.rowOf(DateSpinnerLogic::YEAR), 2008 - 1926);
    // One signal for each turn: the correction is part of the same change and isn't reported
    // separately.
    QCOMPARE(changed.count(), 3);
}

void tst_DateBounds::doneCarriesTheWheelsDateAndCancelNone()
{
    FakeTime time;
    setToday(time, QDate(2026, 1, 15));
    MobileDateTimeControlRule rule;
    rule.setMinDifference(18);
    runPropertyPass();
    QList<MobileDateTimeControlEvent> events;
    connect(&rule, &MobileDateTimeControlRule::raised,
            [&events](const MobileDateTimeControlEvent& event) { events.append(event); });

    // No date was handed in, so done reports what the wheels show: today less 18 years.
    rule.doneTapped();
    rule.cancelTapped();
    QCOMPARE(events.size(), 2);
    QCOMPARE(events.at(0).type(), QStringLiteral("done"));
    QCOMPARE(events.at(0).selectedDate(), QDate(2008, 1, 15).startOfDay());
    QVERIFY(events.at(0).bubbles());
    QCOMPARE(events.at(1).type(), QStringLiteral("cancel"));
    // Cancel leaves the field out altogether, so a receiver has to check that it is there before
    // reading a date.
    QVERIFY(!events.at(1).fields().contains(MobileDateTimeControlEvent::SELECTED_DATE));
}

QTEST_GUILESS_MAIN(tst_DateBounds)
#include "tst_DateBounds.moc"
