#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <ratio>
#include <string>
#include <vector>

// Every timed call of each benchmark, kept for a percentile of the run.
inline std::map<std::string, std::vector<double>>& samples()
{
    static std::map<std::string, std::vector<double>> all;
    return all;
}

// The p-th percentile (0..1) of the values, nearest rank; 0 for none.
inline double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[at];
}

// Runs work once per iteration and records each call's time in Unit (milliseconds unless said).
template <class Unit = std::milli, class Work>
void timed(benchmark::State& state, const std::string& name, Work work)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto end = std::chrono::steady_clock::now();
        samples()[name].push_back(std::chrono::duration<double, Unit>(end - start).count());
    }
}
