// 50,000 catalogue rows in one transaction: records through SQLUtils' prepared insert bound by
// SqlRecordBinding (as the bulk loads write them), into a plain file and into the encrypted
// database as EncryptedLocalDataModel opens it, against a raw sqlite3 prepare/bind/step loop
// writing the same rows into a plain file. Timed: the inserts and their transaction; emptying
// the table before each pass is not. Prints both medians and the throughput ratio of each.

#include "core/model/EncryptedLocalDataModel.h"
#include "core/records/StoredRecord.h"
#include "core/storage/AppStorage.h"
#include "core/storage/db/SqlConnection.h"
#include "core/storage/db/SqlRecordBinding.h"
#include "core/storage/db/SQLUtils.h"
#include "support/RatioReporter.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

// The raw loop binds the generated insert by position, 1 to 8, in the order these properties are
// declared. Adding, removing or moving a property therefore means changing those indexes, and Row
// and records() with them.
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

// The same eight values in plain C++ types, so the raw loop binds them without converting from
// QString first.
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
    // Built on the first call and kept for the whole process, so later passes and benchmarks read
    // the same rows.
    static const std::vector<Row> rows = [] {
        std::vector<Row> made;
        made.reserve(ROWS);
        // For i = 7 the row is line number "10007", year 2026, campaign 7 % 3 + 1 = 2, "Lipstick
        // shade 7", price 9.99 + 7 = 16.99, quantity 7 % 10 + 1 = 8, false because 7 is odd, and
        // "S". Line numbers run from 10000 to 59999 without a repeat.
        for (int i = 0; i < ROWS; ++i)
            made.push_back({std::to_string(10000 + i), 2026, double(i % 3 + 1),
                            "Lipstick shade " + std::to_string(i), 9.99 + i % 50, i % 10 + 1,
                            i % 2 == 0, "S"});
        return made;
    }();
    return rows;
}

// Converted from rawRows() rather than generated again, so the record passes and the raw loop
// cannot drift apart in what they write.
const QList<BenchItemVO>& records()
{
    static const QList<BenchItemVO> made = [] {
        QList<BenchItemVO> list;
        list.reserve(ROWS);
        for (const Row& row : rawRows()) {
            BenchItemVO item;
            item.lineNr = QString::fromStdString(row.lineNr);
            item.cmpgnYrNr = row.cmpgnYrNr;
            item.campaignNumber = row.campaignNumber;
            item.lineNrNm = QString::fromStdString(row.lineNrNm);
            item.brchrPrcAmt = row.brchrPrcAmt;
            item.maxQty = row.maxQty;
            item.isSupportFullRepOrd = row.isSupportFullRepOrd;
            item.prodTyp = QString::fromStdString(row.prodTyp);
            list.append(item);
        }
        return list;
    }();
    return made;
}

// The directory is made on first use and removed with its contents when the process ends. The
// plain file and the encrypted storage both lie below it.
QTemporaryDir& scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// Both plain-file benchmarks open this one path, so the later of them finds the table the earlier
// one left; freshTable() clears it.
QString databasePath()
{
    return scratch().filePath(QStringLiteral("bench.db"));
}

// IF EXISTS lets the drop pass on a new database, where there is no table yet. Without the drop,
// each pass would add its 50,000 rows to those of the pass before.
void freshTable(SqlConnection& db)
{
    db.execute(QStringLiteral("DROP TABLE IF EXISTS BenchItemVO_Tbl;"));
    db.execute(SQLUtils::getCreateTableQuery<BenchItemVO>());
}

// The records of one load written as the bulk loads write them.
bool insertRecords(SqlConnection& db)
{
    // Prepared anew in each call, inside the timed part, as the raw loop does with its own
    // statement. The binding is set up once per call and then serves all the records.
    SqlStatement insert = db.prepare(SQLUtils::getParameteriesInsertQuery<BenchItemVO>());
    const SqlRecordBinding binding(insert, RecordType::of<BenchItemVO>());
    // Without an open transaction SQLite commits every insert by itself, and the figure would
    // mostly show the cost of 50,000 commits.
    db.begin();
    for (const BenchItemVO& record : records()) {
        binding.bind(insert, record);
        insert.exec();
        // SQLite refuses new values on a statement that has been stepped and not reset. Clearing
        // then sets the parameters to NULL, so no value carries over to the next record; the raw
        // loop makes the same two calls.
        insert.reset();
        insert.clearBindings();
    }
    return db.commit();
}

void BM_RecordInsertPlain(benchmark::State& state)
{
    SqlConnection db;
    // BM_RawPrepareBindStep opens its connection with the same options, so the two differ in how
    // the rows are written and not in how the file is opened.
    SqlOpenOptions options;
    options.busyTimeoutMs = 0;
    db.open(databasePath(), options);
    for (auto _ : state) {
        state.PauseTiming();
        freshTable(db);
        state.ResumeTiming();
        if (!insertRecords(db))
            state.SkipWithError("commit failed");
    }
    state.SetItemsProcessed(state.iterations() * ROWS);
}

void BM_RecordInsertEncrypted(benchmark::State& state)
{
    // The root is set before the model connects, since the model is to find its storage below the
    // scratch directory.
    AppStorage::setRoot(scratch().filePath(QStringLiteral("storage")));
    EncryptedLocalDataModel model;
    // Without a connection there is nothing to time, so the benchmark ends here with the model's
    // own error text.
    if (!model.connect()) {
        state.SkipWithError(qPrintable(model.lastError()));
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        freshTable(*model.sqlConnection());
        state.ResumeTiming();
        if (!insertRecords(*model.sqlConnection()))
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
    // The connection still owns this handle; the loop below only borrows it to call SQLite
    // directly.
    sqlite3* handle = db.handle();
    // The very text that insertRecords() prepares, converted once before the loop. The length
    // handed to SQLite is in UTF-8 bytes.
    const QByteArray sql = SQLUtils::getParameteriesInsertQuery<BenchItemVO>().toUtf8();
    const std::vector<Row>& rows = rawRows();
    for (auto _ : state) {
        state.PauseTiming();
        freshTable(db);
        state.ResumeTiming();
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &insert, nullptr);
        sqlite3_exec(handle, "BEGIN;", nullptr, nullptr, nullptr);
        for (const Row& row : rows) {
            // SQLite counts parameters from 1. SQLITE_TRANSIENT makes it copy the text during the
            // call, so that copy is part of the measured time.
            sqlite3_bind_text(insert, 1, row.lineNr.c_str(), int(row.lineNr.size()),
                              SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 2, row.cmpgnYrNr);
            sqlite3_bind_double(insert, 3, row.campaignNumber);
            sqlite3_bind_text(insert, 4, row.lineNrNm.c_str(), int(row.lineNrNm.size()),
                              SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 5, row.brchrPrcAmt);
            sqlite3_bind_int(insert, 6, row.maxQty);
            // SQLite has no boolean type; the flag is stored as 1 or 0.
            sqlite3_bind_int(insert, 7, row.isSupportFullRepOrd ? 1 : 0);
            sqlite3_bind_text(insert, 8, row.prodTyp.c_str(), int(row.prodTyp.size()),
                              SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
            sqlite3_clear_bindings(insert);
        }
        if (sqlite3_exec(handle, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("commit failed");
        // Each pass prepares its own statement and so has to release it, or it would stay open on
        // the connection.
        sqlite3_finalize(insert);
    }
    state.SetItemsProcessed(state.iterations() * ROWS);
}

// main() looks the results up by these function names as text, so a renamed benchmark must be
// renamed there too.
BENCHMARK(BM_RecordInsertPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordInsertEncrypted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawPrepareBindStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    RatioReporter reporter;
    reporter.run(argc, argv);
    // Both ratios are printed before either result is tested, so a missing first one does not hide
    // the second. The exit code is 0 only when both could be printed.
    const bool plain =
        reporter.printThroughputRatio("50,000 records, plain file vs raw loop on a plain file",
                                      "BM_RecordInsertPlain", "BM_RawPrepareBindStep", "ms");
    const bool encrypted = reporter.printThroughputRatio(
        "50,000 records, encrypted database vs raw loop on a plain file",
        "BM_RecordInsertEncrypted", "BM_RawPrepareBindStep", "ms");
    return plain && encrypted ? 0 : 1;
}

#include "bench_SqlBulkInsert.moc"
