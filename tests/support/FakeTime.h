#pragma once

#include "core/time/Clock.h"
#include "core/time/Scheduler.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <map>

// Virtual time for tests: installs itself as the app's clock and scheduler while it lives, and
// moves only when advance() is called, running due work in time order.
class FakeTime : public Clock, public Scheduler {
public:
    explicit FakeTime(const QDateTime& start = QDateTime(QDate(2026, 1, 15), QTime(12, 0),
                                                         Qt::UTC));
    ~FakeTime() override;

    qint64 nowMs() const override { return m_now; }
    void setNow(const QDateTime& now) { m_now = now.toMSecsSinceEpoch(); }
    // Moves time forward by ms, running every task that falls due on the way.
    void advance(qint64 ms);

    Handle after(int ms, QObject* owner, std::function<void()> work) override;
    Handle every(int ms, QObject* owner, std::function<void()> work) override;
    void cancel(Handle handle) override;
    void cancelAll(QObject* owner) override;
    bool isPending(Handle handle) const override;
    int pendingCount() const;

private:
    struct Task {
        qint64 due = 0;
        int interval = 0;
        bool repeat = false;
        bool hasOwner = false;
        QPointer<QObject> owner;
        std::function<void()> work;
    };

    Handle schedule(int ms, bool repeat, QObject* owner, std::function<void()> work);

    qint64 m_now = 0;
    Handle m_next = 1;
    std::map<Handle, Task> m_tasks;
};
