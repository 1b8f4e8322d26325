// The packaged full "getAppConfig" answer (every settings key, the full ordering block and every
// field list) converted into the settings record, against a bare QJsonDocument parse of the same
// bytes. Prints the ratio.

#include "AppConfigParser.h"
#include "Assets.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <QJsonDocument>

namespace {
const QByteArray& answer()
{
    static const QByteArray body = [] {
        QByteArray bytes;
        Assets::read(QStringLiteral("assets/json/getAppConfig.json"), &bytes);
        return bytes;
    }();
    return body;
}

void BM_AppConfigParse(benchmark::State& state)
{
    const QByteArray& body = answer();
    const AppConfigVO current;
    for (auto _ : state) {
        AppConfigParser::Result result = AppConfigParser::parse(body, &current, false);
        if (!result.ok())
            state.SkipWithError("the answer does not parse");
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * body.size());
}

void BM_QJsonDocumentParse(benchmark::State& state)
{
    const QByteArray& body = answer();
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(body);
        if (!document.isObject())
            state.SkipWithError("the answer is no JSON object");
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * body.size());
}

BENCHMARK(BM_AppConfigParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QJsonDocumentParse)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time per iteration so the ratio can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> times;
};
} // namespace

int main(int argc, char** argv)
{
    if (answer().isEmpty()) {
        std::fprintf(stderr, "assets/json/getAppConfig.json is not packaged\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double parse = reporter.times["BM_AppConfigParse"];
    const double bare = reporter.times["BM_QJsonDocumentParse"];
    if (parse > 0 && bare > 0)
        std::printf("getAppConfig conversion / bare QJsonDocument parse: %.2f\n", parse / bare);
    return 0;
}
