// 50,000 catalogue rows in one transaction: through SQLUtils' prepared insert with the
// SqlStatement wrapper (named "@field" values, as the bulk loads bind them), against a raw
// sqlite3 prepare/bind/step loop writing the same rows into the same file. Prints the ratio.

#include "SqlConnection.h"
#include "SQLUtils.h"
#include "StoredRecord.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <QTemporaryDir>
#include <QVariantMap>
#include <sqlite3.h>
#include <string>
#include <vector>

struct BenchItemVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString lineNr MEMBER lineNr)
    Q_PROPERTY(double cmpgnYrNr MEMBER cmpgnYrNr)
    Q_PROPERTY(double campaignNumber MEMBER campaignNumber)
    Q_PROPERTY(QString lineNrNm MEMBER lineNrNm)
    Q_PROPERTY(double brchrPrcAmt MEMBER brchrPrcAmt)
    Q_PROPERTY(int maxQty MEMBER maxQty)
    Q_PROPERTY(bool isSupportFullRepOrd MEMBER isSupportFullRepOrd)
    Q_PROPERTY(QString prodTyp MEMBER prodTyp)
public:
    QString lineNr;
    double cmpgnYrNr = 0;
    double campaignNumber = 0;
    QString lineNrNm;
    double brchrPrcAmt = 0;
    int maxQty = 0;
    bool isSupportFullRepOrd = false;
    QString prodTyp;
    bool operator==(const BenchItemVO&) const = default;
};

namespace {
constexpr int ROWS = 50000;

struct Row {
    std::string lineNr;
    double cmpgnYrNr;
    double campaignNumber;
    std::string lineNrNm;
    double brchrPrcAmt;
    int maxQty;
    bool isSupportFullRepOrd;
    std::string prodTyp;
};

const std::vector<Row>& rawRows()
{
    static const std::vector<Row> rows = [] {
        std::vector<Row> made;
        made.reserve(ROWS);
        for (int i = 0; i < ROWS; ++i)
            made.push_back({std::to_string(10000 + i), 2026, double(i % 3 + 1),
                            "Lipstick shade " + std::to_string(i), 9.99 + i % 50, i % 10 + 1,
                            i % 2 == 0, "S"});
        return made;
    }();
    return rows;
}

const QList<QVariantMap>& mappedRows()
{
    static const QList<QVariantMap> rows = [] {
        QList<QVariantMap> made;
        made.reserve(ROWS);
        for (const Row& row : rawRows())
            made.append({{QStringLiteral("@lineNr"), QString::fromStdString(row.lineNr)},
                         {QStringLiteral("@cmpgnYrNr"), row.cmpgnYrNr},
                         {QStringLiteral("@campaignNumber"), row.campaignNumber},
                         {QStringLiteral("@lineNrNm"), QString::fromStdString(row.lineNrNm)},
                         {QStringLiteral("@brchrPrcAmt"), row.brchrPrcAmt},
                         {QStringLiteral("@maxQty"), row.maxQty},
                         {QStringLiteral("@isSupportFullRepOrd"), row.isSupportFullRepOrd},
                         {QStringLiteral("@prodTyp"), QString::fromStdString(row.prodTyp)}});
        return made;
    }();
    return rows;
}

QString databasePath()
{
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("bench.db"));
}

void freshTable(SqlConnection& db)
{
    db.execute(QStringLiteral("DROP TABLE IF EXISTS BenchItemVO_Tbl;"));
    db.execute(SQLUtils::getCreateTableQuery<BenchItemVO>());
}

void BM_SqlUtilsPreparedInsert(benchmark::State& state)
{
    SqlConnection db;
    SqlOpenOptions options;
    options.busyTimeoutMs = 0;
    db.open(databasePath(), options);
    const QList<QVariantMap>& rows = mappedRows();
    for (auto _ : state) {
        freshTable(db);
        SqlStatement insert = db.prepare(SQLUtils::getParameteriesInsertQuery<BenchItemVO>());
        db.begin();
        for (const QVariantMap& row : rows) {
            insert.bindAll(row);
            insert.exec();
            insert.reset();
            insert.clearBindings();
        }
        if (!db.commit())
            state.SkipWithError("commit failed");
    }
    state.SetItemsProcessed(state.iterations() * ROWS);
}

void BM_RawPrepareBindStep(benchmark::State& state)
{
    SqlConnection db;
    SqlOpenOptions options;
    options.busyTimeoutMs = 0;
    db.open(databasePath(), options);
    sqlite3* handle = db.handle();
    const QByteArray sql = SQLUtils::getParameteriesInsertQuery<BenchItemVO>().toUtf8();
    const std::vector<Row>& rows = rawRows();
    for (auto _ : state) {
        freshTable(db);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &insert, nullptr);
        sqlite3_exec(handle, "BEGIN;", nullptr, nullptr, nullptr);
        for (const Row& row : rows) {
            sqlite3_bind_text(insert, 1, row.lineNr.c_str(), int(row.lineNr.size()),
                              SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 2, row.cmpgnYrNr);
            sqlite3_bind_double(insert, 3, row.campaignNumber);
            sqlite3_bind_text(insert, 4, row.lineNrNm.c_str(), int(row.lineNrNm.size()),
                              SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 5, row.brchrPrcAmt);
            sqlite3_bind_int(insert, 6, row.maxQty);
            sqlite3_bind_int(insert, 7, row.isSupportFullRepOrd ? 1 : 0);
            sqlite3_bind_text(insert, 8, row.prodTyp.c_str(), int(row.prodTyp.size()),
                              SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
            sqlite3_clear_bindings(insert);
        }
        if (sqlite3_exec(handle, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("commit failed");
        sqlite3_finalize(insert);
    }
    state.SetItemsProcessed(state.iterations() * ROWS);
}

BENCHMARK(BM_SqlUtilsPreparedInsert)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawPrepareBindStep)->Unit(benchmark::kMillisecond);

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
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double wrapped = reporter.times["BM_SqlUtilsPreparedInsert"];
    const double raw = reporter.times["BM_RawPrepareBindStep"];
    if (wrapped > 0 && raw > 0)
        std::printf("SQLUtils prepared insert / raw prepare-bind-step: %.2f\n", wrapped / raw);
    return 0;
}

#include "bench_SqlBulkInsert.moc"
