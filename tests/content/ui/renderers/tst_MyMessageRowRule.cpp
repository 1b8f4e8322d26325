/*
 * Drives one message row's touch handling with plain coordinates instead of a view, and checks the
 * sent-date wording against a table. Rows made by row() share the test's one list state, where the
 * open index, the edit mode and the list's permission to scroll live, so rows affect one another
 * through it. swipe() leaves the finger down; the test then chooses between release(), whose
 * settling ends on a later event loop pass and must be awaited, and leave(), whose result can be
 * read at once.
 */
#include "content/model/presentation/MyMessagesListState.h"
#include "content/ui/renderers/MyMessageRowRule.h"
#include "core/constants/AppConstants.h"
#include "support/FakeTime.h"

#include <QSignalSpy>
#include <QTest>

#include <ctime>
#include <memory>

namespace {
const MyMessageRowRule::AgeTexts TEXTS{"[Today]", "[Day Ago]", "[Days Ago]", "[AM]", "[PM]"};

// The month is fixed to March 2026, so table rows differ only in day, hour and minute.
QDateTime local(int day, int hour, int minute)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), Qt::LocalTime);
}
} // namespace

class tst_MyMessageRowRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void ageTexts_data();
    void ageTexts();
    void swipes_data();
    void swipes();
    void touchOnAnOpenRowClosesIt();
    void touchOnAnotherRowOnlyClosesTheOpenOne();
    void outageRowIsNotSwipeableButTaps();
    void editModeIgnoresTouchesAndDrawsClosed();
    void leavingTheRowSnaps();
    void aTouchTheListTookDoesNotDecideTheNext_data();
    void aTouchTheListTookDoesNotDecideTheNext();

private:
    MyMessageRowRule* row(int index);
    // A touch from x = 200 moved by dx, in steps of 10.
    void swipe(MyMessageRowRule* rule, double dx);

    std::unique_ptr<FakeTime> m_time;
    MyMessagesListState* m_state = nullptr;
};

void tst_MyMessageRowRule::initTestCase()
{
    // Local times must not depend on the machine. UTC also has no daylight saving change, so the
    // spans from January to April stay whole multiples of 24 hours. tzset() makes the C library
    // read the new value.
    qputenv("TZ", "UTC");
    tzset();
}

void tst_MyMessageRowRule::init()
{
    m_time = std::make_unique<FakeTime>();
    m_state = new MyMessagesListState(this);
}

void tst_MyMessageRowRule::cleanup()
{
    // Reverse order of init(), so the clock outlives the list state.
    delete m_state;
    m_time.reset();
}

// Builds a rule wired to the shared state. The queued connection delivers finishAnimation() from
// the event loop and not from inside the call that emitted animateTo, so a test can still see the
// row before it settles.
MyMessageRowRule* tst_MyMessageRowRule::row(int index)
{
    auto* rule = new MyMessageRowRule(m_state);
    rule->m_state = m_state;
    rule->m_index = index;
    // The row's animation, run at once.
    connect(rule, &MyMessageRowRule::animateTo, rule, &MyMessageRowRule::finishAnimation,
            Qt::QueuedConnection);
    return rule;
}

// Presses and drags without lifting. For dx = -30 the row sees 190, 180 and 170; a dx that is no
// multiple of 10 ends exactly on dx, because the last step is cut to it.
void tst_MyMessageRowRule::swipe(MyMessageRowRule* rule, double dx)
{
    rule->touchDown(200);
    m_time->advance(10);
    const double step = dx < 0 ? -10 : 10;
    for (double moved = 0; std::abs(moved) < std::abs(dx);) {
        moved += step;
        if (std::abs(moved) > std::abs(dx))
            moved = dx;
        rule->move(200 + moved);
    }
}

void tst_MyMessageRowRule::ageTexts_data()
{
    QTest::addColumn<QDateTime>("sent");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("use24");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("language");
    // A message sent after "now" still reads as today, but without a time of day.
    QTest::newRow("future") << local(6, 12, 0) << local(6, 11, 0) << false << "[Today]"
                            << QString();
    QTest::newRow("09:05, 24 h") << local(6, 9, 5) << local(6, 15, 0) << true << "[Today], 09:05"
                                 << QString();
    QTest::newRow("09:05, 12 h") << local(6, 9, 5) << local(6, 15, 0) << false
                                 << "[Today], 09:05 [AM]" << QString();
    QTest::newRow("13:40, 24 h") << local(6, 13, 40) << local(6, 15, 0) << true << "[Today], 13:40"
                                 << QString();
    QTest::newRow("13:40, 12 h") << local(6, 13, 40) << local(6, 15, 0) << false
                                 << "[Today], 01:40 [PM]" << QString();
    QTest::newRow("00:05 reads 12")
        << local(6, 0, 5) << local(6, 15, 0) << false << "[Today], 12:05 [AM]" << QString();
    QTest::newRow("12:40 reads 12")
        << local(6, 12, 40) << local(6, 15, 0) << false << "[Today], 12:40 [PM]" << QString();
    // Only two hours have passed, yet the calendar day changed, and that ends "today". The number
    // is the count of full 24-hour spans plus one: 0 + 1 = 1.
    QTest::newRow("yesterday 23:00 seen at 01:00")
        << local(5, 23, 0) << local(6, 1, 0) << false << "1 [Day Ago]" << QString();
    // 30 hours hold one full span, so 1 + 1 = 2.
    QTest::newRow("30 hours") << local(5, 9, 0) << local(6, 15, 0) << false << "2 [Days Ago]"
                              << QString();
    // Exactly 48 hours already count as two full spans, giving 3.
    QTest::newRow("48 hours") << local(4, 15, 0) << local(6, 15, 0) << false << "3 [Days Ago]"
                              << QString();
    QTest::newRow("11 days") << local(1, 15, 0) << local(11, 15, 0) << false << "11 [Days Ago]"
                             << QString();
    // Arabic takes the plural from 2 to 10 only.
    QTest::newRow("Arabic, 2 days") << local(5, 9, 0) << local(6, 15, 0) << false << "2 [Days Ago]"
                                    << "ar";
    QTest::newRow("Arabic, 10 days")
        << local(1, 15, 0) << local(10, 15, 0) << false << "10 [Days Ago]"
        << "ar";
    QTest::newRow("Arabic, 11 days")
        << local(1, 15, 0) << local(11, 15, 0) << false << "11 [Day Ago]"
        << "ar";
    // From 1 January to 10 April is 99 days, shown as 100. The plural depends on the last two
    // digits: 00 is outside 2 to 10, so the singular text is used.
    QTest::newRow("Arabic, 100 days")
        << QDateTime(QDate(2026, 1, 1), QTime(15, 0), Qt::LocalTime)
        << QDateTime(QDate(2026, 4, 10), QTime(15, 0), Qt::LocalTime) << false << "100 [Day Ago]"
        << "ar";
    // 102 days passed, shown as 103; its last two digits, 03, fall within 2 to 10 and bring the
    // plural back.
    QTest::newRow("Arabic, 103 days")
        << QDateTime(QDate(2026, 1, 1), QTime(15, 0), Qt::LocalTime)
        << QDateTime(QDate(2026, 4, 13), QTime(15, 0), Qt::LocalTime) << false << "103 [Days Ago]"
        << "ar";
}

void tst_MyMessageRowRule::ageTexts()
{
    QFETCH(QDateTime, sent);
    QFETCH(QDateTime, now);
    QFETCH(bool, use24);
    QFETCH(QString, expected);
    QFETCH(QString, language);
    // The language is a global setting, so it is set for English rows too; otherwise an Arabic row
    // would carry over into the next one.
    AppConstants::setSelectedCodes(QStringLiteral("UK"), language.isEmpty() ? "en" : language);
    QCOMPARE(MyMessageRowRule::ageText(sent, now, TEXTS, use24), expected);
}

// Offsets are negative to the left. An open row rests at -80, which is also the furthest it can be
// dragged; letting go at -30 springs back, at -40 it opens.
void tst_MyMessageRowRule::swipes_data()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("whileMoving");
    QTest::addColumn<double>("settled");
    QTest::addColumn<bool>("open");
    QTest::newRow("30 left springs back") << -30.0 << -30.0 << 0.0 << false;
    QTest::newRow("40 left opens") << -40.0 << -40.0 << -80.0 << true;
    QTest::newRow("100 left stops at 80") << -100.0 << -80.0 << -80.0 << true;
    QTest::newRow("right from 0 stays 0") << 30.0 << 0.0 << 0.0 << false;
}

void tst_MyMessageRowRule::swipes()
{
    QFETCH(double, dx);
    QFETCH(double, whileMoving);
    QFETCH(double, settled);
    QFETCH(bool, open);
    MyMessageRowRule* rule = row(2);
    QSignalSpy taps(rule, &MyMessageRowRule::tapped);
    swipe(rule, dx);
    QCOMPARE(rule->offset(), whileMoving);
    // The list may not scroll while the row is displaced. The swipe to the right never displaces
    // it, so there the list stays interactive.
    QCOMPARE(m_state->listInteractive, whileMoving == 0);
    rule->release();
    // Tracking lasts until the queued end of the animation, so the settled values are read after
    // it.
    QTRY_VERIFY(!rule->isTracking());
    QCOMPARE(rule->offset(), settled);
    QCOMPARE(rule->isOpen(), open);
    QCOMPARE(m_state->currentSelectedIndex, open ? 2 : -1);
    QCOMPARE(m_state->isAnyItemOpen, open);
    QCOMPARE(m_state->listInteractive, !open);
    QCOMPARE(taps.size(), 0);
}

void tst_MyMessageRowRule::touchOnAnOpenRowClosesIt()
{
    MyMessageRowRule* rule = row(0);
    swipe(rule, -60);
    rule->release();
    QTRY_VERIFY(rule->isOpen());
    QSignalSpy taps(rule, &MyMessageRowRule::tapped);
    // A press and release without movement would be a tap on a closed row; on an open one it is
    // used up by closing.
    rule->touchDown(150);
    rule->release();
    QTRY_VERIFY(!rule->isOpen());
    QCOMPARE(rule->offset(), 0.0);
    QCOMPARE(m_state->currentSelectedIndex, -1);
    QVERIFY(!m_state->isAnyItemOpen);
    QCOMPARE(taps.size(), 0);
}

void tst_MyMessageRowRule::touchOnAnotherRowOnlyClosesTheOpenOne()
{
    MyMessageRowRule* third = row(3);
    MyMessageRowRule* fifth = row(5);
    // The screen closes every row but the touched one.
    connect(fifth, &MyMessageRowRule::closeOthers, third, &MyMessageRowRule::closeOpenItem);
    swipe(third, -80);
    third->release();
    QTRY_VERIFY(third->isOpen());
    QSignalSpy taps(fifth, &MyMessageRowRule::tapped);
    QSignalSpy closes(fifth, &MyMessageRowRule::closeOthers);

    fifth->touchDown(200);
    m_time->advance(10);
    // The 50 to the left would be enough to open a row, but this touch began while row 3 was open,
    // so the move is refused.
    QVERIFY(!fifth->move(150));
    fifth->release();

    QCOMPARE(closes.size(), 1);
    // The signal carries the index of the touched row, the one to be left alone.
    QCOMPARE(closes.first().first().toInt(), 5);
    QTRY_VERIFY(!third->isOpen());
    QCOMPARE(fifth->offset(), 0.0);
    QCOMPARE(taps.size(), 0);
    QCOMPARE(m_state->currentSelectedIndex, -1);
}

void tst_MyMessageRowRule::outageRowIsNotSwipeableButTaps()
{
    MyMessageRowRule* rule = row(1);
    rule->m_outage = true;
    QSignalSpy taps(rule, &MyMessageRowRule::tapped);
    // The drag has no effect on this row, so the release still counts as a tap.
    swipe(rule, -80);
    QCOMPARE(rule->offset(), 0.0);
    rule->release();
    QCOMPARE(taps.size(), 1);
    QCOMPARE(taps.first().first().toInt(), 1);
    QVERIFY(!rule->isOpen());
}

void tst_MyMessageRowRule::editModeIgnoresTouchesAndDrawsClosed()
{
    MyMessageRowRule* rule = row(0);
    swipe(rule, -80);
    rule->release();
    QTRY_VERIFY(rule->isOpen());
    m_state->isEditMode = true;
    // Edit mode alone is just a flag in the state; after this call the row is closed at once, with
    // no animation to wait for.
    rule->recordSet();
    QCOMPARE(rule->offset(), 0.0);
    QVERIFY(!rule->isOpen());
    QSignalSpy taps(rule, &MyMessageRowRule::tapped);
    swipe(rule, -80);
    rule->release();
    QCOMPARE(rule->offset(), 0.0);
    QCOMPARE(taps.size(), 0);
}

void tst_MyMessageRowRule::leavingTheRowSnaps()
{
    MyMessageRowRule* rule = row(0);
    swipe(rule, -50);
    // -50 is past the opening distance, so the row snaps open without a release; -30 further down
    // snaps shut.
    rule->leave();
    QCOMPARE(rule->offset(), -80.0);
    QVERIFY(rule->isOpen());
    QVERIFY(m_state->isMessageListScrolling);
    rule->touchDown(200);
    rule->release();
    // The close must be finished before the next swipe, or that swipe would begin on an open row.
    QTRY_VERIFY(!rule->isOpen());
    swipe(rule, -30);
    rule->leave();
    QCOMPARE(rule->offset(), 0.0);
    QVERIFY(!rule->isOpen());
    QVERIFY(m_state->listInteractive);
}

void tst_MyMessageRowRule::aTouchTheListTookDoesNotDecideTheNext_data()
{
    QTest::addColumn<bool>("whileLoading");
    QTest::newRow("touch that only closed another row") << false;
    QTest::newRow("touch during a pull reload") << true;
}

void tst_MyMessageRowRule::aTouchTheListTookDoesNotDecideTheNext()
{
    QFETCH(bool, whileLoading);
    MyMessageRowRule* rule = row(5);
    QSignalSpy taps(rule, &MyMessageRowRule::tapped);
    if (whileLoading)
        m_state->loadingFlag = true;
    else
        m_state->currentSelectedIndex = 3;
    // The finger scrolls the list instead: the row never sees the release.
    rule->touchDown(200);
    // Ends the touch without a release. Whatever the row noted about the blocked press must be
    // dropped here.
    rule->leave();
    m_state->loadingFlag = false;
    m_state->clearOpenRow();

    // With both obstacles lifted, this swipe must open the row on its own merits.
    swipe(rule, -60);
    rule->release();
    QTRY_VERIFY(rule->isOpen());
    QCOMPARE(rule->offset(), -80.0);
    QCOMPARE(m_state->currentSelectedIndex, 5);
    QCOMPARE(taps.size(), 0);
}

// No window is needed, but the application object is: its event loop delivers the queued animation
// ends.
QTEST_GUILESS_MAIN(tst_MyMessageRowRule)
#include "tst_MyMessageRowRule.moc"
