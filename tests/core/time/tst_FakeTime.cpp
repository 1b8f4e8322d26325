/*
 * Each test creates a FakeTime, schedules callbacks on it directly or through
 * Scheduler::current(), and moves the clock by hand with advance, so no test waits for real time.
 * Callbacks run inside advance, and the tests compare their order, number and observed time with
 * what was scheduled.
 */
#include "core/time/Clock.h"
#include "core/time/Scheduler.h"
#include "support/FakeTime.h"

#include <QTest>

// Virtual time drives every delay of the app in tests, so it must keep the order and the owner
// rules of the real scheduler.
class tst_FakeTime : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runsDueWorkInTimeOrder();
    void repeatsAndCancels();
    void dropsWorkOfDestroyedOwner();
    void installsItselfForTheApp();
};

void tst_FakeTime::runsDueWorkInTimeOrder()
{
    FakeTime time;
    QObject owner;
    QStringList order;
    QList<qint64> seenAt;
    const qint64 start = time.nowMs();
    Scheduler::current().after(3000, &owner, [&] { order << "3000"; });
    // This callback schedules more work while advance is running. That work falls due at 1000 +
    // 500 = 1500 ms, inside the same advance to 2999, so it must run in that call.
    Scheduler::current().after(1000, &owner, [&] {
        order << "1000";
        // The clock must read the callback's own due time, 1000, and not the target 2999.
        seenAt << Clock::current().nowMs() - start;
        Scheduler::current().after(500, &owner, [&] { order << "1500"; });
    });
    time.advance(2999);
    QCOMPARE(order, QStringList({"1000", "1500"}));
    QCOMPARE(seenAt, QList<qint64>({1000}));
    time.advance(1);
    QCOMPARE(order, QStringList({"1000", "1500", "3000"}));
    QCOMPARE(time.nowMs() - start, 3000);
}

void tst_FakeTime::repeatsAndCancels()
{
    FakeTime time;
    QObject owner;
    int ticks = 0;
    const Scheduler::Handle handle = time.every(500, &owner, [&] { ++ticks; });
    // Ticks fall at 500, 1000 and 1500 ms, so 1600 ms gives three.
    time.advance(1600);
    QCOMPARE(ticks, 3);
    QVERIFY(time.isPending(handle));
    time.cancel(handle);
    time.advance(1000);
    QCOMPARE(ticks, 3);
    QVERIFY(!time.isPending(handle));
}

void tst_FakeTime::dropsWorkOfDestroyedOwner()
{
    FakeTime time;
    int runs = 0;
    auto owner = std::make_unique<QObject>();
    time.after(100, owner.get(), [&] { ++runs; });
    QObject other;
    time.after(100, &other, [&] { ++runs; });
    owner.reset();
    // The count drops as soon as the owner dies, before time moves.
    QCOMPARE(time.pendingCount(), 1);
    time.advance(200);
    QCOMPARE(runs, 1);
}

void tst_FakeTime::installsItselfForTheApp()
{
    {
        FakeTime time(QDateTime(QDate(2020, 2, 29), QTime(23, 59), Qt::UTC));
        QCOMPARE(Clock::current().now(), QDateTime(QDate(2020, 2, 29), QTime(23, 59), Qt::UTC));
        QCOMPARE(&Scheduler::current(), static_cast<Scheduler*>(&time));
    }
    // Leaving the block destroys the fake, and the current clock must follow the system time
    // again.
    QVERIFY(qAbs(Clock::current().nowMs() - QDateTime::currentMSecsSinceEpoch()) < 5000);
}

QTEST_GUILESS_MAIN(tst_FakeTime)
#include "tst_FakeTime.moc"
