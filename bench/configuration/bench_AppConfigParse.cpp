// The packaged full "getAppConfig" answer (every settings key, the full ordering block and every
// field list) converted into the settings record, against a bare QJsonDocument parse of the same
// bytes. Prints both medians and their ratio.

#include "configuration/utils/AppConfigParser.h"
#include "core/storage/Assets.h"
#include "support/RatioReporter.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {
// Read once on first use and kept, so both benchmarks parse the very same bytes and no file
// reading falls into their loops. What the read returns is not looked at here; main turns an empty
// body away.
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
    // The same default-built record is passed as the current settings in each iteration, so no
    // parse builds on the result of an earlier one.
    const AppConfigVO current;
    for (auto _ : state) {
        AppConfigParser::Result result = AppConfigParser::parse(body, &current, false);
        if (!result.ok())
            state.SkipWithError("the answer does not parse");
        // Keeps the compiler from dropping a result that nothing else uses.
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

} // namespace

int main(int argc, char** argv)
{
    // Checked before the reporter runs, so that neither side is timed on an empty text.
    if (answer().isEmpty()) {
        std::fprintf(stderr, "assets/json/getAppConfig.json is not packaged\n");
        return 1;
    }
    RatioReporter reporter;
    reporter.run(argc, argv);
    // The reporter's verdict on the ratio becomes the exit status: true gives 0, false gives 1.
    return reporter.printTimeRatio("getAppConfig answer to settings record vs bare QJsonDocument "
                                   "parse",
                                   "BM_AppConfigParse", "BM_QJsonDocumentParse", "us", 1.0)
               ? 0
               : 1;
}
