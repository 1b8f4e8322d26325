/*
 * Drives one swipeable row through press, move, release and leave with a fake clock, and checks
 * whether it ends open or closed and which signals it sends. A release starts a slide, so most
 * tests advance the clock by SLIDE_MS before reading the final position. Rows share the
 * MyOrdersListState singleton, which carries the loading and scrolling flags, so it is reset
 * before each test.
 */
#include "order/dashboard/model/presentation/MyOrdersListState.h"
#include "order/dashboard/model/presentation/SwipeRowRule.h"
#include "support/FakeTime.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// 120, which makes 60 the half width that decides between opening and closing.
constexpr double WIDTH = 80 * 1.5;

// A row pressed at 300 whose finger then goes through the given positions.
void drag(FakeTime& time, SwipeRowRule& row, std::initializer_list<double> positions)
{
    row.press(300);
    // The follow delay has to elapse between press and first move for the positions to count as a
    // drag.
    time.advance(SwipeRowRule::FOLLOW_DELAY_MS);
    for (double at : positions)
        row.move(at);
}
} // namespace

class tst_SwipeRowRule : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The singleton survives from test to test; without the reset a loading or scrolling flag
        // set by one would block gestures in the next.
        MyOrdersListState::instance().reset();
        // The fake clock exists before the row and, in cleanup(), goes after it, so the row never
        // runs without it.
        m_time = std::make_unique<FakeTime>();
        m_row = std::make_unique<SwipeRowRule>();
        m_row->setDeleteWidth(WIDTH);
        m_row->setListState(&MyOrdersListState::instance());
    }
    void cleanup()
    {
        m_row.reset();
        m_time.reset();
    }

    void leftRelease_data()
    {
        QTest::addColumn<double>("to");
        QTest::addColumn<bool>("open");
        // Ends at 241, which is 59 left of the press and one short of half; the next row ends at
        // 240, exactly 60, and opens.
        QTest::newRow("below half closes") << 300 - WIDTH / 2 + 1 << false;
        QTest::newRow("at half opens") << 300 - WIDTH / 2 << true;
        // The finger travels 360 to the left, but the row stops at -120.
        QTest::newRow("beyond the width holds and opens") << 300 - 3 * WIDTH << true;
    }
    void leftRelease()
    {
        QFETCH(double, to);
        QFETCH(bool, open);
        QSignalSpy clicks(m_row.get(), &SwipeRowRule::itemClick);
        drag(*m_time, *m_row, {290, to});
        // Checked before the release, so the limit has to hold during the drag as well as at rest.
        QVERIFY(m_row->x() >= -WIDTH);
        m_row->release(false);
        QVERIFY(m_row->sliding());
        m_time->advance(SwipeRowRule::SLIDE_MS);
        QVERIFY(!m_row->sliding());
        QCOMPARE(m_row->isOpen(), open);
        QCOMPARE(m_row->x(), open ? -WIDTH : 0.0);
        // An open row keeps the list from scrolling; closing gives scrolling back.
        QCOMPARE(m_row->listScrolls(), !open);
        QCOMPARE(clicks.count(), 0);
    }

    void rightDragFromClosedStays()
    {
        drag(*m_time, *m_row, {310, 360});
        QCOMPARE(m_row->x(), 0.0);
        // A drag to the right has nowhere to go from closed, so no direction is recorded either.
        QCOMPARE(m_row->dirX(), QString());
    }

    void rightReleaseBackToOpenCountsAsOpen()
    {
        // Goes far left, then 10 back. The direction is now "right", yet the row must settle fully
        // open.
        drag(*m_time, *m_row, {200, 100, 110});
        QCOMPARE(m_row->dirX(), QStringLiteral("right"));
        m_row->release(false);
        m_time->advance(SwipeRowRule::SLIDE_MS);
        QCOMPARE(m_row->x(), -WIDTH);
        QVERIFY(m_row->isOpen());
        QVERIFY(!m_row->listScrolls());
        QSignalSpy clicks(m_row.get(), &SwipeRowRule::itemClick);
        m_row->press(200);
        m_row->release(false);
        m_time->advance(SwipeRowRule::SLIDE_MS);
        // The tap after such a release closes the row instead of opening the order, which shows it
        // was really recorded as open.
        QCOMPARE(clicks.count(), 0);
        QVERIFY(!m_row->isOpen());
    }

    void tapOnOpenRowClosesIt()
    {
        drag(*m_time, *m_row, {200, 100});
        m_row->release(false);
        m_time->advance(SwipeRowRule::SLIDE_MS);
        QVERIFY(m_row->isOpen());
        QSignalSpy clicks(m_row.get(), &SwipeRowRule::itemClick);
        m_row->press(250);
        m_row->release(false);
        m_time->advance(SwipeRowRule::SLIDE_MS);
        QVERIFY(!m_row->isOpen());
        QCOMPARE(m_row->x(), 0.0);
        QCOMPARE(clicks.count(), 0);
    }

    void tapOpensAndTickerTapDoesNot()
    {
        QSignalSpy clicks(m_row.get(), &SwipeRowRule::itemClick);
        QSignalSpy others(m_row.get(), &SwipeRowRule::closeOthers);
        m_row->press(300);
        m_row->release(false);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(others.count(), 1);
        m_row->press(300);
        // True marks a release on the ticker: no further click is sent, so the count stays at 1,
        // and no slide starts.
        m_row->release(true);
        QCOMPARE(clicks.count(), 1);
        QVERIFY(!m_row->tweenStarted());
    }

    void openingUnticks()
    {
        m_row->setTicked(true);
        QSignalSpy unticks(m_row.get(), &SwipeRowRule::untick);
        drag(*m_time, *m_row, {200, 100});
        m_row->release(false);
        // The signal and the delete button are due at the release itself; the clock has not moved
        // on to the end of the slide.
        QCOMPARE(unticks.count(), 1);
        QVERIFY(m_row->deleteShown());
    }

    void otherRowPressedCloses()
    {
        drag(*m_time, *m_row, {200, 100});
        m_row->release(false);
        m_time->advance(SwipeRowRule::SLIDE_MS);
        // Closing from outside also slides, so the position is read only after SLIDE_MS.
        m_row->closeOpenItem();
        m_time->advance(SwipeRowRule::SLIDE_MS);
        QVERIFY(!m_row->isOpen());
        QCOMPARE(m_row->x(), 0.0);
        QVERIFY(m_row->listScrolls());
    }

    void newRecordStartsClosed()
    {
        drag(*m_time, *m_row, {200, 100});
        m_row->release(false);
        // Resets in the middle of the opening slide. Advancing the clock afterwards shows that the
        // pending slide cannot reopen the row for its new record.
        m_row->reset();
        m_time->advance(SwipeRowRule::SLIDE_MS);
        QVERIFY(!m_row->isOpen());
        QCOMPARE(m_row->x(), 0.0);
        QSignalSpy clicks(m_row.get(), &SwipeRowRule::itemClick);
        m_row->press(300);
        m_row->release(false);
        QCOMPARE(clicks.count(), 1);
    }

    void leavingPastHalfOpensAtOnce_data()
    {
        QTest::addColumn<double>("to");
        QTest::addColumn<bool>("open");
        // Ends at 239, 61 left of the press and just past half.
        QTest::newRow("past half") << 300 - WIDTH / 2 - 1 << true;
        QTest::newRow("short of half") << 290.0 << false;
    }
    void leavingPastHalfOpensAtOnce()
    {
        QFETCH(double, to);
        QFETCH(bool, open);
        drag(*m_time, *m_row, {295, to});
        m_row->leave();
        QCOMPARE(m_row->isOpen(), open);
        QCOMPARE(m_row->x(), open ? -WIDTH : 0.0);
        // Leaving flags the list as scrolling in both cases. The clock is not advanced: the row
        // jumps to its end position without a slide.
        QVERIFY(MyOrdersListState::instance().isOrderListScrolling());
        QVERIFY(!m_row->tweenStarted());
    }

    void noGestureWhileLoadingOrSliding()
    {
        MyOrdersListState::instance().setLoading(true);
        QSignalSpy others(m_row.get(), &SwipeRowRule::closeOthers);
        m_row->press(300);
        // While loading, a press is ignored, which shows in the missing closeOthers.
        QCOMPARE(others.count(), 0);
        MyOrdersListState::instance().setLoading(false);
        drag(*m_time, *m_row, {200, 100});
        m_row->release(false);
        m_row->press(300);
        // The one signal comes from the press inside drag(). The last press falls into the running
        // slide and adds none.
        QCOMPARE(others.count(), 1);
    }

    void scrollingListEndsTheGesture()
    {
        drag(*m_time, *m_row, {250});
        MyOrdersListState::instance().setOrderListScrolling(true);
        QSignalSpy clicks(m_row.get(), &SwipeRowRule::itemClick);
        // Position 240 is 60 left of the press, enough to open on a release, but the scrolling
        // flag makes the row give up the gesture and go back to 0.
        m_row->move(240);
        m_time->advance(SwipeRowRule::SLIDE_MS);
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(m_row->x(), 0.0);
        QVERIFY(!m_row->isOpen());
    }

private:
    // Declared before the row, so the clock is also destroyed after it when the members are torn
    // down.
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<SwipeRowRule> m_row;
};

QTEST_GUILESS_MAIN(tst_SwipeRowRule)
#include "tst_SwipeRowRule.moc"
