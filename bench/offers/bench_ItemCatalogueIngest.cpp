// The in-app load of a 25,000-line item catalogue. Ingest: the answer parse (JSON text to the
// lines' column values) and the reload (drop, create with the campaign index, one prepared
// insert for every line, one transaction), against a raw sqlite3 loop that drops, creates and
// writes the same rows in one transaction from values already in native form. Look-up: the
// converted line-number look-up (one campaign of the table, line numbers compared as integers)
// against one full scan of the table. Prints the reload's CPU time and disk syncs against the
// raw loop's (goal <= 1.3, no more syncs) and the look-up's 95th percentile against the scan's
// median (goal <= 3).

#include "core/model/NativeLocalDataModel.h"
#include "core/storage/AppStorage.h"
#include "core/storage/db/SQLUtils.h"
#include "offers/model/RepItemRow.h"
#include "offers/model/RepItemTable.h"
#include "support/AppLog.h"
#include "support/DiskSyncs.h"
#include "support/RatioReporter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace {
// Line numbers pair up across the campaigns, so LINES has to stay a multiple of CAMPAIGNS for the
// look-ups to find every number they draw: 25,000 over 2 gives 12,500 numbers, 10000 to 22499,
// each present in campaign 1 and in campaign 2.
constexpr int LINES = 25000;
constexpr int CAMPAIGNS = 2;

QJsonObject line(int i)
{
    const QString lineNr = QStringLiteral("%1").arg(10000 + i / CAMPAIGNS, 5, 10, QLatin1Char('0'));
    return {{"cmpgnYrNr", 2027},
            {"cmpgnNr", i % CAMPAIGNS + 1},
            {"lineNr", lineNr},
            {"brchrPrcAmt", 3.49 + i % 40},
            {"ccaInd", "0"},
            {"coordtrInd", "N"},
            {"dscntndItemInd", "N"},
            {"empleInd", "N"},
            {"forSaleInd", "Y"},
            {"tevarBrchrPgNr", i % 120},
            {"maxQty", 99},
            {"mgrInd", "N"},
            {"prodTyp", i % 7 ? "" : "SAMP"},
            {"repInd", "Y"},
            {"itemFscNr", 400000 + i},
            {"busId", 1},
            {"lclLineNrLang",
             QJsonArray{QJsonObject{{"lineNrNm", QStringLiteral("Velvet Lip Colour %1").arg(i)},
                                    {"lineNrShrtDescTxt", "Long-lasting colour, satin finish"}}}}};
}

const QByteArray& answerText()
{
    // Built on the first call and kept for the process, so later calls cost only the return of a
    // reference.
    static const QByteArray text = [] {
        QJsonArray lines;
        for (int i = 0; i < LINES; ++i)
            lines.append(line(i));
        return QJsonDocument(QJsonObject{{"lclLineNrResp",
                                          QJsonObject{{"success", true}, {"lclLineNr", lines}}}})
            .toJson(QJsonDocument::Compact);
    }();
    return text;
}

// Malformed text raises no error here: the missing document, object or array each come out empty,
// and rowsOf is handed an empty array.
QList<QVariantList> parse(const QByteArray& text)
{
    const QJsonObject root = QJsonDocument::fromJson(text).object();
    return RepItemTable::rowsOf(
        root.value("lclLineNrResp").toObject().value("lclLineNr").toArray());
}

// The one set of rows that the app's reload, the raw loop, the look-ups and the scan all start
// from, which keeps their tables comparable.
const QList<QVariantList>& parsedRows()
{
    static const QList<QVariantList> rows = parse(answerText());
    return rows;
}

// One column value as the raw loop binds it.
struct RawValue {
    // Says which of the three fields below holds the value; the others keep their defaults.
    enum class Kind { Null, Integer, Real, Text } kind = Kind::Null;
    qint64 integer = 0;
    double real = 0;
    std::string text;
};

// Converts the shared rows once, keeping row and column order, because the raw loop binds each
// value by its position in the row.
const std::vector<std::vector<RawValue>>& rawRows()
{
    static const std::vector<std::vector<RawValue>> rows = [] {
        std::vector<std::vector<RawValue>> made;
        for (const QVariantList& row : parsedRows()) {
            std::vector<RawValue> values;
            for (const QVariant& value : row) {
                RawValue raw;
                const int type = value.metaType().id();
                // Null is tested before the type, since a QVariant can carry a type and still be
                // null; the branches below would turn it into 0 or an empty text.
                if (value.isNull()) {
                    raw.kind = RawValue::Kind::Null;
                } else if (type == QMetaType::Double) {
                    raw.kind = RawValue::Kind::Real;
                    raw.real = value.toDouble();
                } else if (type == QMetaType::QString) {
                    raw.kind = RawValue::Kind::Text;
                    raw.text = value.toString().toStdString();
                } else {
                    // Whatever is neither null, double nor string is stored as an integer, so a
                    // bool becomes 0 or 1.
                    raw.kind = RawValue::Kind::Integer;
                    raw.integer = value.toLongLong();
                }
                values.push_back(raw);
            }
            made.push_back(std::move(values));
        }
        return made;
    }();
    return rows;
}

// The directory and its content are removed when this static is destroyed at exit.
QTemporaryDir& scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// One connected model serves every benchmark, so the app's reload and the raw loop write through
// the same database connection.
NativeLocalDataModel& native()
{
    static NativeLocalDataModel* model = [] {
        // The root is set before the model is made and connected, so that its storage lies in the
        // temporary directory.
        AppStorage::setRoot(scratch().filePath(QStringLiteral("storage")));
        auto* opened = new NativeLocalDataModel;
        opened->connect();
        return opened;
    }();
    return *model;
}

void BM_AnswerParse(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(parse(answerText()));
    state.SetItemsProcessed(state.iterations() * LINES);
}

void BM_CatalogueReload(benchmark::State& state)
{
    RepItemTable table(&native());
    // Created after the table, so the first call of native(), which opens the storage, falls
    // outside the meter's lifetime.
    const DiskSyncs::Meter syncs(state);
    for (auto _ : state) {
        if (!table.reload(parsedRows()))
            state.SkipWithError(qPrintable(table.lastError()));
    }
    state.SetItemsProcessed(state.iterations() * LINES);
}

// Positions count from 1, as SQLite's bind calls require, while the row's own indexes count from
// 0.
void bindRaw(sqlite3_stmt* insert, int position, const RawValue& value)
{
    switch (value.kind) {
    case RawValue::Kind::Null:
        sqlite3_bind_null(insert, position);
        break;
    case RawValue::Kind::Integer:
        sqlite3_bind_int64(insert, position, value.integer);
        break;
    case RawValue::Kind::Real:
        sqlite3_bind_double(insert, position, value.real);
        break;
    case RawValue::Kind::Text:
        // The length is in bytes without the terminator, and SQLITE_TRANSIENT makes SQLite take
        // its own copy during the call.
        sqlite3_bind_text(insert, position, value.text.c_str(), int(value.text.size()),
                          SQLITE_TRANSIENT);
        break;
    }
}

void BM_RawReload(benchmark::State& state)
{
    sqlite3* handle = native().sqlc()->handle();
    const std::string create = SQLUtils::getCreateTableQuery<RepItemVO>().toStdString();
    const std::string index = RepItemVO::CREATE_INDEX.toStdString();
    const QByteArray sql = SQLUtils::getParameteriesInsertQuery<RepItemVO>().toUtf8();
    // Fetched before the meter and the loop, so the conversion to native values is not charged to
    // the raw reload.
    const std::vector<std::vector<RawValue>>& rows = rawRows();
    const DiskSyncs::Meter syncs(state);
    for (auto _ : state) {
        // The explicit transaction spans the drop, the creates and all inserts; without it each
        // insert would commit on its own.
        sqlite3_exec(handle, "BEGIN;", nullptr, nullptr, nullptr);
        sqlite3_exec(handle, "DROP TABLE IF EXISTS RepItemVO_Tbl;", nullptr, nullptr, nullptr);
        sqlite3_exec(handle, create.c_str(), nullptr, nullptr, nullptr);
        // The index exists before the rows go in, so every insert also pays for updating it.
        sqlite3_exec(handle, index.c_str(), nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        // Prepared only after the create, because SQLite resolves the table's name while
        // preparing. Its cost counts in each iteration.
        sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &insert, nullptr);
        for (const std::vector<RawValue>& row : rows) {
            for (size_t i = 0; i < row.size(); ++i)
                bindRaw(insert, int(i + 1), row[i]);
            sqlite3_step(insert);
            // A stepped statement must be reset before it accepts new bindings; clearing them then
            // sets every parameter back to null.
            sqlite3_reset(insert);
            sqlite3_clear_bindings(insert);
        }
        sqlite3_finalize(insert);
        if (sqlite3_exec(handle, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("commit failed");
    }
    state.SetItemsProcessed(state.iterations() * LINES);
}

// Collects single look-up times in milliseconds for main, which needs the individual samples to
// work out a percentile.
std::vector<double>& lookupTimes()
{
    static std::vector<double> times;
    return times;
}

// One look-up per iteration, of a line of either campaign given without its leading zero.
void BM_ConvertedLookup(benchmark::State& state)
{
    RepItemTable table(&native());
    if (!table.reload(parsedRows())) {
        state.SkipWithError(qPrintable(table.lastError()));
        return;
    }
    // The fixed seed repeats the same sequence of look-ups on every run.
    std::mt19937 random(7);
    // Both bounds are inclusive, so draws run from 0 to 12499 and each resulting number exists in
    // the table.
    std::uniform_int_distribution<int> lines(0, LINES / CAMPAIGNS - 1);
    for (auto _ : state) {
        const QString lineNr = QString::number(10000 + lines(random));
        const double campaign = double(lines(random) % CAMPAIGNS + 1);
        // The clock starts once the line number and campaign are ready, leaving only the look-up
        // itself in the measured span.
        const auto start = std::chrono::steady_clock::now();
        const std::optional<RepItemVO> found = table.convertedLine(lineNr, campaign, 2027);
        const std::chrono::duration<double, std::milli> spent =
            std::chrono::steady_clock::now() - start;
        if (!found)
            state.SkipWithError("a line was not found");
        lookupTimes().push_back(spent.count());
        // The library expects seconds: 0.5 ms is passed as 0.0005.
        state.SetIterationTime(spent.count() / 1000);
    }
}

void BM_FullScan(benchmark::State& state)
{
    RepItemTable table(&native());
    if (!table.reload(parsedRows())) {
        state.SkipWithError(qPrintable(table.lastError()));
        return;
    }
    sqlite3* handle = native().sqlc()->handle();
    for (auto _ : state) {
        sqlite3_stmt* scan = nullptr;
        sqlite3_prepare_v2(handle, "SELECT * FROM RepItemVO_Tbl;", -1, &scan, nullptr);
        // Summing a column's size makes the loop read something from every row, and DoNotOptimize
        // below keeps the sum from being discarded.
        qint64 bytes = 0;
        while (sqlite3_step(scan) == SQLITE_ROW)
            bytes += sqlite3_column_bytes(scan, 3);
        sqlite3_finalize(scan);
        benchmark::DoNotOptimize(bytes);
    }
}

BENCHMARK(BM_AnswerParse)->Unit(benchmark::kMillisecond);
// Process CPU time includes work done on other threads; real time decides how many iterations run.
BENCHMARK(BM_CatalogueReload)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawReload)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
// Manual time takes the value set in the loop, and the fixed count gives 200 samples per run to
// draw the percentile from.
BENCHMARK(BM_ConvertedLookup)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullScan)->Unit(benchmark::kMillisecond);

// Sorts its own copy, so the caller's samples keep their order. With 200 samples the index is 190,
// the 191st smallest; with one sample it is 0. No samples give 0, which main treats as not
// measured.
double percentile95(std::vector<double> times)
{
    if (times.empty())
        return 0;
    std::sort(times.begin(), times.end());
    return times[std::min(times.size() - 1, size_t(double(times.size()) * 0.95))];
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    AppLog appLog;
    if (!appLog.isReady()) {
        std::printf("no ratio: the app's log set-up could not be read\n");
        return 1;
    }
    std::printf("with the app's log set-up: report level %s\n", qPrintable(appLog.reportLevel()));
    RatioReporter reporter;
    reporter.run(argc, argv);
    const bool ingest = reporter.printIngestRatios(
        "25,000 lines, reload (prepared insert, one transaction) vs raw loop", "BM_CatalogueReload",
        "BM_RawReload", "ms", 1.3);
    reporter.printTimeRatio("25,000 lines, answer parse vs raw loop (for reference)",
                            "BM_AnswerParse", "BM_RawReload", "ms");
    const double p95 = percentile95(lookupTimes());
    const double scan = reporter.median("BM_FullScan");
    // Stops before the division when either side has no time, as when a benchmark filter leaves
    // the look-ups out.
    if (p95 <= 0 || scan <= 0)
        return 1;
    std::printf("converted look-up p95 %.3f ms vs full scan %.3f ms, ratio %.2f x (goal <= 3, "
                "%zu look-ups)\n",
                p95, scan, p95 / scan, lookupTimes().size());
    // The exit code follows the ingest result; the look-up ratio is printed without affecting it.
    return ingest ? 0 : 1;
}
