/*
 * Reports the store ready through the scheduler after prepare(); a new prepare, a cancel or
 * destruction drops a pending report.
 */
#include "DesktopWebLocalStore.h"

DesktopWebLocalStore::~DesktopWebLocalStore()
{
    cancel();
}

void DesktopWebLocalStore::prepare()
{
    cancel();
    m_pending = Scheduler::current().after(0, this, [this] {
        // Cleared before the signal, so a slot that calls prepare() again does not cancel a handle
        // already spent.
        m_pending = 0;
        Q_EMIT ready();
    });
}

void DesktopWebLocalStore::cancel()
{
    if (m_pending)
        Scheduler::current().cancel(m_pending);
    m_pending = 0;
}
