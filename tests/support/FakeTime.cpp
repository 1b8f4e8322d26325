/*
 * Keeps a millisecond clock and a map of tasks by handle, which after() and every() fill and
 * advance() empties as they fall due. Work runs inside advance(), with the clock set to its due
 * time.
 */
#include "FakeTime.h"

FakeTime::FakeTime(const QDateTime& start)
    : m_now(start.toMSecsSinceEpoch())
{
    Clock::install(this);
    Scheduler::install(this);
}

FakeTime::~FakeTime()
{
    Clock::install(nullptr);
    Scheduler::install(nullptr);
}

Scheduler::Handle FakeTime::after(int ms, QObject* owner, std::function<void()> work)
{
    return schedule(ms, false, owner, std::move(work));
}

Scheduler::Handle FakeTime::every(int ms, QObject* owner, std::function<void()> work)
{
    // At least 1 ms: a repeat of 0 would stay due and advance() would never return.
    return schedule(qMax(1, ms), true, owner, std::move(work));
}

Scheduler::Handle FakeTime::schedule(int ms, bool repeat, QObject* owner,
                                     std::function<void()> work)
{
    const Handle handle = m_next++;
    // Whether an owner was given is stored apart, because a QPointer to a destroyed owner is null
    // too.
    m_tasks[handle] =
        Task{m_now + qMax(0, ms), ms, repeat, owner != nullptr, owner, std::move(work)};
    return handle;
}

void FakeTime::advance(qint64 ms)
{
    const qint64 target = m_now + ms;
    for (;;) {
        auto next = m_tasks.end();
        for (auto it = m_tasks.begin(); it != m_tasks.end(); ++it) {
            // The strict comparison lets the lower handle win a tie.
            if (it->second.due <= target &&
                (next == m_tasks.end() || it->second.due < next->second.due))
                next = it;
        }
        if (next == m_tasks.end())
            break;
        // setNow() may have passed the due time already; the clock must not step back to it.
        m_now = qMax(m_now, next->second.due);
        const Handle handle = next->first;
        // A copy, so the work survives if it cancels its own handle while running.
        Task task = next->second;
        if (task.hasOwner && !task.owner) {
            m_tasks.erase(handle);
            continue;
        }
        if (task.repeat)
            next->second.due += task.interval;
        else
            m_tasks.erase(handle);
        task.work();
    }
    m_now = target;
}

void FakeTime::cancel(Handle handle)
{
    m_tasks.erase(handle);
}

void FakeTime::cancelAll(QObject* owner)
{
    std::erase_if(m_tasks,
                  [owner](const auto& entry) { return entry.second.owner.data() == owner; });
}

bool FakeTime::isPending(Handle handle) const
{
    const auto found = m_tasks.find(handle);
    return found != m_tasks.end() && (!found->second.hasOwner || found->second.owner);
}

// Tasks whose owner is gone stay in the map until due, so they are left out here.
int FakeTime::pendingCount() const
{
    int count = 0;
    for (const auto& entry : m_tasks)
        count += (!entry.second.hasOwner || entry.second.owner) ? 1 : 0;
    return count;
}
