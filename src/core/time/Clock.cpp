/*
 * Hands out the installed clock, falling back to one static system clock.
 */
#include "Clock.h"

#include "SystemClock.h"

namespace {
SystemClock systemClock;
Clock* installed = nullptr;
} // namespace

Clock& Clock::current()
{
    return installed ? *installed : systemClock;
}

void Clock::install(Clock* clock)
{
    installed = clock;
}
