// The customer book's two costly steps. The rebuild after every load and change (derive one
// entry per record, collation sort, grouping under initials, marker pass) of 5,000 customers,
// against a bare collator sort of their display names. The store after every list load (empty
// the table and save every customer with its address, in one transaction) of 2,000 customers
// into the encrypted database, against a raw sqlite3 prepare/bind/step loop writing the same
// rows (the address as JSON) into the same file in one transaction. Prints both medians and
// the ratio of each, for the store the CPU time and disk syncs of each and their ratios. The
// grouped list's entries are made on its first read, so the rebuild with that read is also timed
// against the same bare sort.

#include "core/model/EncryptedLocalDataModel.h"
#include "core/storage/AppStorage.h"
#include "core/storage/db/SqlConnection.h"
#include "customers/model/CustomerListBuilder.h"
#include "support/AppLog.h"
#include "support/DiskSyncs.h"
#include "support/RatioReporter.h"

#include <QCollator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
// Pairs each costly operation of the customer book with a plain counterpart on the same generated
// records and lets RatioReporter compare the timings. customers() feeds every benchmark, and its
// records are made before the timed loops. The rebuild functions and the bare sort work on lists
// alone, while both store functions go through the one model that database() makes, the second by
// way of its sqlite3 handle. main() needs the log ready first, then runs the benchmarks, and only
// then asks for ratios.
constexpr int BOOK = 5000;
constexpr int STORED = 2000;
const QString LOCALE = QStringLiteral("en-GB");

// Records depend on the index alone, so calls with the same count give equal data. For i = 50 the
// name is first.at(8) plus 50, "henry50 Lund50", and as 50 % 50 is 0 the record has no custId and
// its first name starts with the marker.
QList<CustomerVO> customers(int count)
{
    // Mixed case, a leading digit and an accent make the collator matter: by plain character code
    // "Zoe" would come before "anna".
    static const QStringList first{"anna",  "Adam",  "bob",  "Carla", "dora", "Eve",   "frank",
                                   "Grace", "henry", "Iris", "jack",  "Zoe",  "7even", "Émile"};
    QList<CustomerVO> made;
    made.reserve(count);
    for (int i = 0; i < count; ++i) {
        CustomerVO record;
        record.frstNm = first.at(i % first.size()) + QString::number(i % 97);
        record.lastNm = QStringLiteral("Lund%1").arg(i);
        record.custId = i % 50 == 0 ? QString() : QStringLiteral("C%1").arg(i);
        if (record.custId.isEmpty())
            record.frstNm.prepend(CustomerListBuilder::MARKER);
        record.emailAddrTxt = QStringLiteral("customer%1@example.com").arg(i);
        record.mobilePhonNr = QStringLiteral("0770090%1").arg(i);
        record.custTyp = QStringLiteral("AN");
        record.repAcctNr = QStringLiteral("A77");
        record.inSync = 1;
        record.addr.setCustAddrTxt(QStringLiteral("%1 High Street").arg(i));
        record.addr.setCityNm(QStringLiteral("Leeds"));
        record.addr.setPstlCd(QStringLiteral("LS1 %1AB").arg(i % 10));
        record.addr.setCntyNm(QStringLiteral("West Yorkshire"));
        made.append(record);
    }
    return made;
}

void BM_Rebuild(benchmark::State& state)
{
    const QList<CustomerVO> book = customers(BOOK);
    const CustomerListBuilder builder(LOCALE);
    for (auto _ : state) {
        const CustomerEntryList sorted = builder.detailList(book);
        // DoNotOptimize keeps the compiler from dropping a result that nobody uses. It does not
        // read the grouped entries, so their making stays out of this time.
        benchmark::DoNotOptimize(builder.groupList(sorted));
    }
}

void BM_RebuildAndFirstRead(benchmark::State& state)
{
    const QList<CustomerVO> book = customers(BOOK);
    const CustomerListBuilder builder(LOCALE);
    for (auto _ : state) {
        const CustomerEntryList sorted = builder.detailList(book);
        // Converting values() to a full QList asks for the entries themselves, so the gap between
        // this time and BM_Rebuild's is the cost of the first read.
        benchmark::DoNotOptimize(QList<CustomerDetailsVO>(builder.groupList(sorted).values()));
    }
}

void BM_BareCollatorSort(benchmark::State& state)
{
    QStringList names;
    for (const CustomerVO& record : customers(BOOK))
        names << record.frstNm + u' ' + record.lastNm;
    QCollator collator{QLocale(LOCALE)};
    for (auto _ : state) {
        // Each pass needs the unsorted order again; sorting names itself would hand later passes a
        // sorted list. The copy shares its data until begin() detaches it, so that copying counts
        // in the time.
        QStringList copy = names;
        std::sort(copy.begin(), copy.end(), collator);
        benchmark::DoNotOptimize(copy);
    }
}

QTemporaryDir& scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// One encrypted file in scratch storage for both store benchmarks; it lives for the run.
EncryptedLocalDataModel& database()
{
    static EncryptedLocalDataModel* model = [] {
        // The root must be set before the model is made, so that a path the model takes from
        // AppStorage lies in the scratch directory.
        AppStorage::setRoot(scratch().filePath(QStringLiteral("storage")));
        return new EncryptedLocalDataModel();
    }();
    return *model;
}

void BM_StoreList(benchmark::State& state)
{
    EncryptedLocalDataModel& model = database();
    // The library may enter this function several times while it settles the iteration count, so
    // connect() has to succeed on a model that is already open too.
    if (!model.connect()) {
        state.SkipWithError(qPrintable(model.lastError()));
        return;
    }
    QList<CustomerVO> list = customers(STORED);
    // The meter is made after connect() and the list, so disk syncs from opening the database come
    // before it.
    const DiskSyncs::Meter syncs(state);
    for (auto _ : state) {
        if (!model.replaceAllItems(list))
            state.SkipWithError("store failed");
    }
}

// The customer's text fields, then its address as JSON, as one raw row.
struct RawRow {
    std::vector<std::string> texts;
    std::string address;
};

std::vector<RawRow> rawRows()
{
    std::vector<RawRow> rows;
    for (const CustomerVO& record : customers(STORED)) {
        RawRow row;
        // The order here fixes the column each field lands in, since the raw table just numbers
        // its columns: custTyp goes to c0 and prvncNm to c19.
        for (const QString& text :
             {record.custTyp,       record.dytmPhonNr,    record.mobilePhonNr,
              record.evngPhonNr,    record.emailAddrTxt,  record.frstNm,
              record.lastNm,        record.repAcctNr,     record.acctNr,
              record.titlCd,        record.custRefNm,     record.custId,
              record.mddlNm,        record.dytmStdPhonCd, record.mobileStdPhonCd,
              record.evngStdPhonCd, record.custCmntTxt,   record.custHlprInd,
              record.brthdyDt,      record.prvncNm})
            row.texts.push_back(text.toStdString());
        const QJsonObject address{{"custAddrTxt", record.addr.custAddrTxt()},
                                  {"cityNm", record.addr.cityNm()},
                                  {"pstlCd", record.addr.pstlCd()},
                                  {"cntyNm", record.addr.cntyNm()}};
        row.address = QJsonDocument(address).toJson(QJsonDocument::Compact).toStdString();
        rows.push_back(std::move(row));
    }
    return rows;
}

void BM_RawInsertLoop(benchmark::State& state)
{
    EncryptedLocalDataModel& model = database();
    if (!model.connect()) {
        state.SkipWithError(qPrintable(model.lastError()));
        return;
    }
    sqlite3* handle = model.sqlConnection()->handle();
    std::string create = "CREATE TABLE IF NOT EXISTS RawCustomer (id INTEGER PRIMARY KEY";
    std::string insertSql = "INSERT INTO RawCustomer VALUES (NULL";
    // The 22 must equal the values bound per row: 20 texts, one integer and the address. The id
    // comes on top, passed as NULL so that SQLite assigns it.
    for (int column = 0; column < 22; ++column) {
        create += ", c" + std::to_string(column);
        insertSql += ", ?";
    }
    sqlite3_exec(handle, (create + ");").c_str(), nullptr, nullptr, nullptr);
    insertSql += ");";
    const std::vector<RawRow> rows = rawRows();
    const DiskSyncs::Meter syncs(state);
    for (auto _ : state) {
        sqlite3_exec(handle, "BEGIN;", nullptr, nullptr, nullptr);
        sqlite3_exec(handle, "DELETE FROM RawCustomer;", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(handle, insertSql.c_str(), -1, &insert, nullptr);
        for (const RawRow& row : rows) {
            int column = 1;
            for (const std::string& text : row.texts)
                sqlite3_bind_text(insert, column++, text.c_str(), int(text.size()),
                                  SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, column++, 1);
            sqlite3_bind_text(insert, column, row.address.c_str(), int(row.address.size()),
                              SQLITE_TRANSIENT);
            sqlite3_step(insert);
            // Reset makes the statement ready to run again but keeps its bindings; the next row
            // overwrites all 22.
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        if (sqlite3_exec(handle, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("commit failed");
    }
}

BENCHMARK(BM_Rebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildAndFirstRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareCollatorSort)->Unit(benchmark::kMillisecond);
// A store can spend much of its time waiting for the disk, so wall time drives the iteration
// count, while the CPU time covers every thread of the process.
BENCHMARK(BM_StoreList)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawInsertLoop)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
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
    // The strings must match the function names that BENCHMARK registers, so rename both together.
    const bool rebuild =
        reporter.printTimeRatio("5,000 customers, rebuild vs bare collator sort of the names",
                                "BM_Rebuild", "BM_BareCollatorSort", "ms");
    reporter.printTimeRatio("5,000 customers, rebuild and first read vs bare collator sort",
                            "BM_RebuildAndFirstRead", "BM_BareCollatorSort", "ms");
    const bool store = reporter.printIngestRatios(
        "2,000 customers, list store in the encrypted file vs raw insert loop", "BM_StoreList",
        "BM_RawInsertLoop", "ms", 1.3);
    // Both results are kept in variables first, so that a failed rebuild ratio does not stop the
    // store's from being printed.
    return rebuild && store ? 0 : 1;
}
