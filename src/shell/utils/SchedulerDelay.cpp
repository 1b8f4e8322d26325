/*
 * Wraps one Scheduler callback, whose handle is also the running state: 0 means idle. Starting
 * again replaces the pending callback.
 */
#include "SchedulerDelay.h"

SchedulerDelay::SchedulerDelay(QObject* parent)
    : QObject(parent)
{}

SchedulerDelay::~SchedulerDelay()
{
    // The pending callback uses this object, so it is cancelled before the object goes.
    stop();
}

void SchedulerDelay::setInterval(int ms)
{
    if (m_interval == ms)
        return;
    m_interval = qMax(0, ms);
    Q_EMIT intervalChanged();
}

void SchedulerDelay::start()
{
    stop();
    m_handle = Scheduler::current().after(m_interval, this, [this] {
        // Cleared before the signals, so a triggered handler sees the wait as ended and may call
        // start again.
        m_handle = 0;
        Q_EMIT runningChanged();
        Q_EMIT triggered();
    });
    Q_EMIT runningChanged();
}

void SchedulerDelay::stop()
{
    if (m_handle == 0)
        return;
    Scheduler::current().cancel(m_handle);
    m_handle = 0;
    Q_EMIT runningChanged();
}
