/*
 * Checks a date field together with the menu and date panel it drives, without a display. A date
 * goes from the field to the menu at once and reaches the panel's spinner in later event rounds;
 * the age limits take the same path but wait for those rounds even at the menu. Shown text is also
 * settled in those rounds, so tests run them before reading it. The open flag and the reading
 * direction live in AppConstants and are shared by the whole process, so a test that changes them
 * must leave them reset.
 */
#include "controls/utils/MobileDatePickerMenuRule.h"
#include "controls/utils/MobileDatePickerRule.h"
#include "controls/utils/MobileDateTimeControlRule.h"
#include "core/constants/AppConstants.h"
#include "support/FakeTime.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Values are handed on in steps, from field to menu to spinner, so one round of events is not
// relied on to carry them the whole way.
void runPropertyPasses()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Day and month are different single digits, so a swapped order or a lost leading zero changes the
// expected text.
const QDateTime seventhOfMarch = QDate(2015, 3, 7).startOfDay();

// A field with its menu and the menu's date panel, wired as the QML parts wire them.
struct Picker {
    Picker()
    {
        menu.setControl(&control);
        field.setMenu(&menu);
    }
    // Members are destroyed in reverse order, field first and control last, so each object
    // outlives the one that was given its address.
    MobileDateTimeControlRule control;
    MobileDatePickerMenuRule menu;
    MobileDatePickerRule field;
};
} // namespace

// What the date field shows and hands on, and its menu's states.
class tst_DatePickerRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after every test and data row, also when a check failed halfway, so an open flag left
    // behind cannot reach the next test.
    void cleanup() { AppConstants::setIsDropDownOpen(false); }
    void dateIsWrittenByThePatternLetters_data();
    void dateIsWrittenByThePatternLetters();
    void promptShowsUntilADateIsTaken();
    void patternThatCannotBeAppliedKeepsTheShownText();
    void dateWrittenFromOutsideTurnsTheSpinner();
    void ageWindowReachesTheSpinnerThroughTheMenu();
    void rightAlignAlwaysMeansLeft_data();
    void rightAlignAlwaysMeansLeft();
    void arrowFlipsInRightToLeftExceptOnTheLaunchScreen();
    void menuStatesHoldTheBackKeyAndIgnoreASecondClose();
};

void tst_DatePickerRule::dateIsWrittenByThePatternLetters_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("shown");
    QTest::newRow("DD/MM/YYYY") << QStringLiteral("DD/MM/YYYY") << QStringLiteral("07/03/2015");
    QTest::newRow("MM/DD/YY") << QStringLiteral("MM/DD/YY") << QStringLiteral("03/07/15");
    // Single letters write no leading zero: day 7 and month 3 give 7.3.2015, where DD and MM give
    // 07 and 03.
    QTest::newRow("D.M.YYYY") << QStringLiteral("D.M.YYYY") << QStringLiteral("7.3.2015");
    QTest::newRow("YYYY-MM-DD") << QStringLiteral("YYYY-MM-DD") << QStringLiteral("2015-03-07");
    QTest::newRow("month names") << QStringLiteral("MMM D, YYYY - MMMM")
                                 << QStringLiteral("Mar 7, 2015 - March");
}

void tst_DatePickerRule::dateIsWrittenByThePatternLetters()
{
    QFETCH(QString, pattern);
    QFETCH(QString, shown);
    MobileDatePickerRule field;
    field.setDateFormat(pattern);
    field.setSelectedDate(seventhOfMarch);
    runPropertyPasses();
    QCOMPARE(field.displayText(), shown);
}

void tst_DatePickerRule::promptShowsUntilADateIsTaken()
{
    Picker picker;
    picker.field.setDateFormat(QStringLiteral("DD/MM/YYYY"));
    picker.field.setPrompt(QStringLiteral("Date of birth"));
    runPropertyPasses();
    QCOMPARE(picker.field.displayText(), QStringLiteral("Date of birth"));
    QSignalSpy done(&picker.field, &MobileDatePickerRule::done);

    // Taking a date emits done and stores the date before the call returns; only the shown text
    // waits for the event rounds below.
    picker.field.take(seventhOfMarch);
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toDateTime(), seventhOfMarch);
    QCOMPARE(picker.field.selectedDate(), seventhOfMarch);
    runPropertyPasses();
    QCOMPARE(picker.field.displayText(), QStringLiteral("07/03/2015"));
}

// With no pattern a date cannot be written, so the prompt stays. Once 07/03/2015 is shown,
// emptying the pattern and moving to 2 January 1999 leaves that text standing.
void tst_DatePickerRule::patternThatCannotBeAppliedKeepsTheShownText()
{
    MobileDatePickerRule field;
    field.setPrompt(QStringLiteral("Date of birth"));
    field.setSelectedDate(seventhOfMarch);
    runPropertyPasses();
    QCOMPARE(field.displayText(), QStringLiteral("Date of birth"));

    field.setDateFormat(QStringLiteral("DD/MM/YYYY"));
    field.setLabelField(QStringLiteral("birthDate"));
    runPropertyPasses();
    QCOMPARE(field.displayText(), QStringLiteral("07/03/2015"));
    field.setDateFormat({});
    field.setSelectedDate(QDate(1999, 1, 2).startOfDay());
    runPropertyPasses();
    QCOMPARE(field.displayText(), QStringLiteral("07/03/2015"));
}

void tst_DatePickerRule::dateWrittenFromOutsideTurnsTheSpinner()
{
    FakeTime time;
    Picker picker;
    picker.field.setSelectedDate(QDate(1980, 5, 21).startOfDay());
    QCOMPARE(picker.menu.selectedDate(), QDate(1980, 5, 21).startOfDay());
    runPropertyPasses();
    QCOMPARE(picker.control.spinner()->selectedDate(), QDate(1980, 5, 21));
}

void tst_DatePickerRule::ageWindowReachesTheSpinnerThroughTheMenu()
{
    FakeTime time;
    // The limits cross over: the least age, 18, sets the latest date, 15 January 2008, and the
    // greatest age, 100, sets the earliest. That one is 16 January 1926, a day after the full
    // hundred years, so someone who turns 100 today is already outside.
    time.setNow(QDateTime(QDate(2026, 1, 15), QTime(12, 0)));
    Picker picker;
    picker.field.setMinDateDifference(18);
    picker.field.setMaxDateDifference(100);
    QVERIFY(!picker.menu.minDateDifference().isValid());
    runPropertyPasses();
    QCOMPARE(picker.menu.minDateDifference().toInt(), 18);
    QCOMPARE(picker.control.spinner()->minimumDate(), QDate(1926, 1, 16));
    QCOMPARE(picker.control.spinner()->maximumDate(), QDate(2008, 1, 15));
}

void tst_DatePickerRule::rightAlignAlwaysMeansLeft_data()
{
    QTest::addColumn<bool>("rightAlign");
    QTest::newRow("true") << true;
    QTest::newRow("false") << false;
}

void tst_DatePickerRule::rightAlignAlwaysMeansLeft()
{
    QFETCH(bool, rightAlign);
    MobileDatePickerRule field;
    runPropertyPasses();
    QVERIFY(!field.labelAlignedLeft());
    field.setIsRightAlign(rightAlign);
    // The setter alone moves nothing; the alignment changes in the event rounds, for true and
    // false alike.
    QVERIFY(!field.labelAlignedLeft());
    runPropertyPasses();
    QVERIFY(field.labelAlignedLeft());
}

void tst_DatePickerRule::arrowFlipsInRightToLeftExceptOnTheLaunchScreen()
{
    AppConstants::setIS_RTL(true);
    MobileDatePickerRule onForm;
    onForm.build();
    MobileDatePickerRule onLaunch;
    onLaunch.setOpenFrom(MobileDatePickerRule::LAUNCH_VIEW);
    onLaunch.build();
    // Direction is put back before the checks because a failing QVERIFY leaves the function at
    // once. The fields keep what they worked out in build(), so this does not alter the results.
    AppConstants::setIS_RTL(false);
    QVERIFY(onForm.arrowRightToLeft());
    QVERIFY(!onLaunch.arrowRightToLeft());
}

void tst_DatePickerRule::menuStatesHoldTheBackKeyAndIgnoreASecondClose()
{
    // Without a control the menu refuses to open and must not raise the shared flag.
    MobileDatePickerMenuRule withoutPanel;
    QVERIFY(!withoutPanel.beginOpen());
    QVERIFY(!AppConstants::isDropDownOpen());

    MobileDateTimeControlRule control;
    MobileDatePickerMenuRule menu;
    menu.setControl(&control);
    QVERIFY(!menu.beginClose());
    QVERIFY(menu.beginOpen());
    QVERIFY(!menu.beginOpen());
    QVERIFY(AppConstants::isDropDownOpen());
    QVERIFY(menu.beginClose());
    QVERIFY(!menu.beginClose());
    QCOMPARE(menu.state(), MobileDatePickerMenuRule::Closing);
    // The flag stays up while the menu is closing and drops only at closeFinished().
    QVERIFY(AppConstants::isDropDownOpen());
    menu.closeFinished();
    QCOMPARE(menu.state(), MobileDatePickerMenuRule::Closed);
    QVERIFY(!AppConstants::isDropDownOpen());

    {
        // This menu is destroyed at the end of the block while still open, with no beginClose() or
        // closeFinished(), and the flag must drop all the same.
        MobileDatePickerMenuRule dropped;
        dropped.setControl(&control);
        dropped.beginOpen();
    }
    QVERIFY(!AppConstants::isDropDownOpen());
}

// The guiless main creates only a QCoreApplication, which still delivers the events these tests
// wait for.
QTEST_GUILESS_MAIN(tst_DatePickerRule)
#include "tst_DatePickerRule.moc"
