/*
 * Counts the calls of a chain and dispatches each step as a LoaderProgressEvent; without a bus it
 * only counts.
 */
#include "ChainProgress.h"

#include "core/events/EventBus.h"
#include "launch/events/LoaderProgressEvent.h"

void ChainProgress::restart(int total)
{
    m_totalCalls = total;
    m_callCounter = 1;
    raise();
}

void ChainProgress::report()
{
    raise();
    ++m_callCounter;
}

void ChainProgress::raise()
{
    if (m_bus)
        m_bus->dispatch(LoaderProgressEvent::step(m_callCounter, m_totalCalls));
}
