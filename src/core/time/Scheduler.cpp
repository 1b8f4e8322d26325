/*
 * Hands out the installed scheduler, or else a timer-based one built at the first call that needs
 * it.
 */
#include "Scheduler.h"

#include "TimerScheduler.h"

namespace {
Scheduler* installed = nullptr;

TimerScheduler& timerScheduler()
{
    static TimerScheduler scheduler;
    return scheduler;
}
} // namespace

Scheduler& Scheduler::current()
{
    return installed ? *installed : timerScheduler();
}

void Scheduler::install(Scheduler* scheduler)
{
    installed = scheduler;
}
