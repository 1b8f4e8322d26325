/*
 * Tracks one waiting flag, so several prepare() calls still allow a single reportReady().
 */
#include "FakeWebLocalStore.h"

void FakeWebLocalStore::prepare()
{
    ++prepared;
    waiting = true;
}

void FakeWebLocalStore::cancel()
{
    ++cancelled;
    waiting = false;
}

bool FakeWebLocalStore::reportReady()
{
    if (!waiting)
        return false;
    // Cleared before the signal, so a slot calling prepare() starts a new wait.
    waiting = false;
    Q_EMIT ready();
    return true;
}
