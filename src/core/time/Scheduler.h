#pragma once

#include <QObject>

#include <functional>

// Every delay and repeating timer of the app goes through here, bound to an owner: when the
// owner is destroyed its pending work is dropped, so a reset or a closed screen cancels it.
class Scheduler {
public:
    using Handle = quint64;

    virtual ~Scheduler() = default;

    virtual Handle after(int ms, QObject* owner, std::function<void()> work) = 0;
    virtual Handle every(int ms, QObject* owner, std::function<void()> work) = 0;
    virtual void cancel(Handle handle) = 0;
    virtual void cancelAll(QObject* owner) = 0;
    virtual bool isPending(Handle handle) const = 0;

    static Scheduler& current();
    // Installs scheduler for the whole process (nullptr restores the timer-based one); not owned.
    static void install(Scheduler* scheduler);
};
