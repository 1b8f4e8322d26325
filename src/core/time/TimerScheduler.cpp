/*
 * Runs delayed and repeating work on QTimers that are children of the owner, so Qt deletes them
 * with it. A map from handle to guarded pointer lets a task be cancelled or queried later.
 */
#include "TimerScheduler.h"

Scheduler::Handle TimerScheduler::after(int ms, QObject* owner, std::function<void()> work)
{
    return start(ms, false, owner, std::move(work));
}

Scheduler::Handle TimerScheduler::every(int ms, QObject* owner, std::function<void()> work)
{
    return start(ms, true, owner, std::move(work));
}

Scheduler::Handle TimerScheduler::start(int ms, bool repeat, QObject* owner,
                                        std::function<void()> work)
{
    const Handle handle = m_next++;
    auto* timer = new QTimer(owner);
    timer->setSingleShot(!repeat);
    timer->setInterval(qMax(0, ms));
    QObject::connect(timer, &QTimer::timeout, timer,
                     [this, handle, repeat, timer, work = std::move(work)] {
                         if (!repeat) {
                             // A one-shot drops its entry before the work runs, so inside the work
                             // isPending(handle) is already false and cancel(handle) does nothing.
                             // deleteLater keeps the timer alive while its own signal is still
                             // being handled.
                             m_timers.remove(handle);
                             timer->deleteLater();
                         }
                         work();
                     });
    m_timers.insert(handle, timer);
    timer->start();
    return handle;
}

void TimerScheduler::cancel(Handle handle)
{
    if (QPointer<QTimer> timer = m_timers.take(handle)) {
        timer->stop();
        timer->deleteLater();
    }
}

void TimerScheduler::cancelAll(QObject* owner)
{
    for (auto it = m_timers.begin(); it != m_timers.end();) {
        // Entries whose timer died with its owner are swept here too, whichever owner is passed.
        if (!it.value() || it.value()->parent() == owner) {
            if (it.value()) {
                it.value()->stop();
                it.value()->deleteLater();
            }
            it = m_timers.erase(it);
        } else {
            ++it;
        }
    }
}

bool TimerScheduler::isPending(Handle handle) const
{
    const QPointer<QTimer> timer = m_timers.value(handle);
    return timer && timer->isActive();
}
