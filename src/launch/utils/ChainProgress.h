#pragma once

class EventBus;

// The step count of a chain that loads one call after another (the start-up load chain, the
// sync), as the busy overlays show it: "downloaded - total". restart() begins a count and
// reports its first step without moving on; report() reports the current step and moves on.
// So a chain that restarts and then reports after its first call shows step 1 twice.
class ChainProgress {
public:
    explicit ChainProgress(EventBus* bus = nullptr)
        : m_bus(bus)
    {}

    void setBus(EventBus* bus) { m_bus = bus; }

    // totalCalls = total, callCounter = 1; raises {"1", total}.
    void restart(int total);
    // Raises {callCounter, totalCalls}, then adds 1 to callCounter.
    void report();
    // A new total for the count under way (a chain whose length is known only part way).
    void setTotalCalls(int total) { m_totalCalls = total; }

    int totalCalls() const { return m_totalCalls; }
    int callCounter() const { return m_callCounter; }

private:
    void raise();

    EventBus* m_bus = nullptr;
    int m_totalCalls = 0;
    int m_callCounter = 1;
};
