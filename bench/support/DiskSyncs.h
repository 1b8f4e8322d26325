#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

// Counts the process's calls that wait for the disk (fsync, fdatasync, sync_file_range, msync,
// syncfs), made by any library, so a benchmark can say how many durable writes each iteration
// costs. A binary links bexa_bench_syncs, whose definitions of those calls count and then
// pass on to the C library's.
namespace DiskSyncs {
std::uint64_t count();

// Sets the benchmark's "syncs" counter to the syncs per iteration of its timed part: those
// made between pause() and resume() are left out, as their time is.
class Meter {
public:
    explicit Meter(benchmark::State& state)
        : m_state(state)
        , m_start(count())
    {}
    ~Meter()
    {
        const double timed = double(count() - m_start - m_untimed);
        m_state.counters["syncs"] = benchmark::Counter(timed, benchmark::Counter::kAvgIterations);
    }
    Meter(const Meter&) = delete;
    Meter& operator=(const Meter&) = delete;

    void pause()
    {
        m_state.PauseTiming();
        m_pausedAt = count();
    }
    void resume()
    {
        m_untimed += count() - m_pausedAt;
        m_state.ResumeTiming();
    }

private:
    benchmark::State& m_state;
    std::uint64_t m_start;
    std::uint64_t m_pausedAt = 0;
    std::uint64_t m_untimed = 0;
};
} // namespace DiskSyncs
