/*
 * Declares a scheduler whose one-shot and repeating tasks share one private start path.
 */
#pragma once

#include "Scheduler.h"

#include <QHash>
#include <QPointer>
#include <QTimer>

// The production scheduler: one QTimer per task, parented to the task's owner.
class TimerScheduler : public Scheduler {
public:
    Handle after(int ms, QObject* owner, std::function<void()> work) override;
    Handle every(int ms, QObject* owner, std::function<void()> work) override;
    void cancel(Handle handle) override;
    void cancelAll(QObject* owner) override;
    bool isPending(Handle handle) const override;

private:
    Handle start(int ms, bool repeat, QObject* owner, std::function<void()> work);

    // A QPointer turns null when the owner's destruction deletes the timer, so a leftover entry
    // does not dangle.
    QHash<Handle, QPointer<QTimer>> m_timers;
    // Starts at 1, so a zero Handle names no task.
    Handle m_next = 1;
};
