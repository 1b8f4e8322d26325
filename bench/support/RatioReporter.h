#pragma once

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Keeps the time of every repetition of every benchmark, so a binary can print the ratio of
// two medians once all have run. run() repeats each benchmark and interleaves the
// repetitions at random unless the command line says otherwise, so load on the machine that
// comes and goes hits subject and baseline alike.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    static constexpr int DEFAULT_REPETITIONS = 9;

    void run(int argc, char** argv)
    {
        // Opening an encrypted file asks the key store, whose job waits in an event loop: a
        // benchmark without an application object of its own never ends without this one.
        if (!QCoreApplication::instance()) {
            m_argc = argc;
            m_application = std::make_unique<QCoreApplication>(m_argc, argv);
        }
        std::vector<std::string> extra;
        if (!given(argc, argv, "--benchmark_repetitions"))
            extra.push_back("--benchmark_repetitions=" + std::to_string(DEFAULT_REPETITIONS));
        if (!given(argc, argv, "--benchmark_enable_random_interleaving"))
            extra.push_back("--benchmark_enable_random_interleaving=true");
        std::vector<char*> arguments(argv, argv + argc);
        for (std::string& argument : extra)
            arguments.push_back(argument.data());
        int count = int(arguments.size());
        arguments.push_back(nullptr);
        benchmark::Initialize(&count, arguments.data());
        benchmark::RunSpecifiedBenchmarks(this);
        benchmark::Shutdown();
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string& name = run.run_name.function_name;
            m_times[name].push_back(run.GetAdjustedRealTime());
            m_cpuTimes[name].push_back(run.GetAdjustedCPUTime());
            const auto syncs = run.counters.find("syncs");
            if (syncs != run.counters.end())
                m_syncs[name].push_back(syncs->second.value);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The median time per iteration of that benchmark (in its own unit), 0 when it never ran.
    double median(const std::string& benchmark) const { return medianOf(m_times, benchmark); }
    size_t repetitions(const std::string& benchmark) const
    {
        const auto found = m_times.find(benchmark);
        return found == m_times.end() ? 0 : found->second.size();
    }

    // One line with both medians and subject / baseline, and with a goal (> 0) whether the
    // ratio is within it; false when either did not run.
    bool printTimeRatio(const char* label, const std::string& subject, const std::string& baseline,
                        const char* unit, double goal = 0) const
    {
        const double s = median(subject);
        const double b = median(baseline);
        if (!bothRan(label, s, b, subject, baseline))
            return false;
        std::printf("%s: %.1f %s vs baseline %.1f %s, ratio %.2f x (median of %zu)", label, s, unit,
                    b, unit, s / b, repetitions(subject));
        if (goal > 0)
            std::printf(", goal <= %.1f: %s", goal, s / b <= goal ? "met" : "missed");
        std::printf("\n");
        return true;
    }
    // The same as a throughput ratio: baseline time / subject time.
    bool printThroughputRatio(const char* label, const std::string& subject,
                              const std::string& baseline, const char* unit) const
    {
        const double s = median(subject);
        const double b = median(baseline);
        if (!bothRan(label, s, b, subject, baseline))
            return false;
        std::printf("%s: %.1f %s vs baseline %.1f %s, throughput %.2f x baseline (median of %zu)\n",
                    label, s, unit, b, unit, b / s, repetitions(subject));
        return true;
    }

    // The line of an ingest path that ends in a wait for the disk, whose wall time moves with
    // the disk more than with the work: the process CPU time per iteration against the
    // baseline's, with its goal; the disk syncs per iteration against the baseline's, goal no
    // more; and the wall-clock ratio for reference. The syncs are judged in whole syncs per
    // iteration: a write-ahead log's checkpoint adds its syncs to one commit in many, a fraction
    // that follows the pages written rather than the commits made. Both benchmarks measure
    // process CPU time and count their syncs (support/DiskSyncs.h). False when a figure is
    // missing.
    bool printIngestRatios(const char* label, const std::string& subject,
                           const std::string& baseline, const char* unit, double cpuGoal) const
    {
        const double cpu = medianOf(m_cpuTimes, subject);
        const double cpuBase = medianOf(m_cpuTimes, baseline);
        if (!bothRan(label, cpu, cpuBase, subject, baseline))
            return false;
        if (!m_syncs.count(subject) || !m_syncs.count(baseline)) {
            std::printf("%s: no ratio, the syncs of %s or %s were not counted\n", label,
                        subject.c_str(), baseline.c_str());
            return false;
        }
        const double syncs = medianOf(m_syncs, subject);
        const double syncsBase = medianOf(m_syncs, baseline);
        const double wall = median(subject);
        const double wallBase = median(baseline);
        std::printf("%s: CPU %.1f %s vs baseline %.1f %s, ratio %.2f x, goal <= %.1f: %s; "
                    "syncs %.2f vs baseline %.2f, goal no more: %s; wall %.1f %s vs %.1f %s, "
                    "%.2f x for reference (median of %zu)\n",
                    label, cpu, unit, cpuBase, unit, cpu / cpuBase, cpuGoal,
                    cpu / cpuBase <= cpuGoal ? "met" : "missed", syncs, syncsBase,
                    std::lround(syncs) <= std::lround(syncsBase) ? "met" : "missed", wall, unit,
                    wallBase, unit, wallBase > 0 ? wall / wallBase : 0.0, repetitions(subject));
        return true;
    }

private:
    using Samples = std::map<std::string, std::vector<double>>;

    static double medianOf(const Samples& samples, const std::string& benchmark)
    {
        const auto found = samples.find(benchmark);
        if (found == samples.end() || found->second.empty())
            return 0;
        std::vector<double> values = found->second;
        std::sort(values.begin(), values.end());
        const size_t middle = values.size() / 2;
        return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    }
    // Says so when a ratio cannot be had, which fails the short run among the tests.
    static bool bothRan(const char* label, double s, double b, const std::string& subject,
                        const std::string& baseline)
    {
        if (s > 0 && b > 0)
            return true;
        std::printf("%s: no ratio, %s or %s did not run\n", label, subject.c_str(),
                    baseline.c_str());
        return false;
    }
    static bool given(int argc, char** argv, const char* flag)
    {
        for (int i = 1; i < argc; ++i) {
            if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0)
                return true;
        }
        return false;
    }

    Samples m_times;
    Samples m_cpuTimes;
    Samples m_syncs;
    int m_argc = 0;
    std::unique_ptr<QCoreApplication> m_application;
};
