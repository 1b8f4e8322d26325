#pragma once

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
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
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The median time per iteration of that benchmark (in its own unit), 0 when it never ran.
    double median(const std::string& benchmark) const
    {
        const auto found = m_times.find(benchmark);
        if (found == m_times.end() || found->second.empty())
            return 0;
        std::vector<double> times = found->second;
        std::sort(times.begin(), times.end());
        const size_t middle = times.size() / 2;
        return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    }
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

private:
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

    std::map<std::string, std::vector<double>> m_times;
    int m_argc = 0;
    std::unique_ptr<QCoreApplication> m_application;
};
