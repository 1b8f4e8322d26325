// An order history answer of 500 orders read as the order history model reads it (JSON parse,
// records with the deadline look-up over the market's order types) and stored in place of the
// previous rows, against a bare QJsonDocument parse of the same answer plus one raw sqlite3
// transaction inserting the same 500 rows into a file kept as the app keeps its own. Prints
// the CPU time and disk syncs of each and their ratios.

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/service/ServiceResult.h"
#include "core/storage/AppStorage.h"
#include "history/model/OrderHistoryModel.h"
#include "support/AppLog.h"
#include "support/DiskSyncs.h"
#include "support/RatioReporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {
// Feeds one generated answer to two benchmarks and prints how the app's path compares with a plain
// one. answer() and marketSettings() use the same order types, campaigns and years, so each order
// has a matching entry. The first benchmark hands the answer to the model inside a small Context
// and checks the list and the stored rows; the second parses it and binds the values itself in a
// separate database file. main() must set the storage root before they run, because the second
// builds its path from it.
constexpr int ORDERS = 500;
const char* const TYPES[] = {"REG", "SUP", "EXP"};

// The using declaration makes onResult public here, so the benchmark can hand over an answer
// directly, with nothing of the model's behaviour changed.
struct HistoryProbe : OrderHistoryModel {
    using OrderHistoryModel::onResult;
};

const QByteArray& answer()
{
    // Built once and kept, so both benchmarks read the very same bytes and no timed loop pays for
    // making them.
    static const QByteArray body = [] {
        QJsonArray beans;
        for (int i = 0; i < ORDERS; ++i) {
            // Campaigns run from 1 to 13 while years alternate and types take turns by three, so
            // the first 78 orders cover every combination once: i = 13 gives campaign 1 of 2026,
            // type "SUP".
            const int campaign = 1 + i % 13;
            beans.append(QJsonObject{
                {"ordNr", QString::number(700000 + i)},
                {"ordTrkgNr", QStringLiteral("TRK%1").arg(700000 + i)},
                {"ordCmpgnNr", campaign},
                {"ordCmpgnYr", 2025 + i % 2},
                {"ordMgmtIpDt", "2026-01-20T14:40:00"},
                {"ordStusDt",
                 QStringLiteral("2026-01-%1T09:00:00").arg(1 + i % 28, 2, 10, QChar('0'))},
                {"ordPlcmtCd", "MOBILE"},
                {"ordStusCd", "BILLD"},
                {"ordStusCdTxt", "Invoiced"},
                {"ordTyp", TYPES[i % 3]},
                {"postCd", "SW1A 1AA"},
                {"shpngStusCd", "SHP"},
                {"shpngStusCdTxt", "Shipped"},
                {"ordValue", 10 + i * 0.25},
                {"tevarOrdValue", QString::number(9 + i * 0.25)},
                {"makePayment", i % 4 == 0},
                {"transAmt", i % 4 == 0 ? "25.00" : ""}});
        }
        const QJsonObject root{
            {"ordertracking", QJsonObject{{"success", true}, {"orderTrackingBean", beans}}}};
        return QJsonDocument(root).toJson(QJsonDocument::Compact);
    }();
    return body;
}

AppConfigVO marketSettings()
{
    AppConfigVO settings;
    // Two years of 13 campaigns with three types make 78 entries, one for each combination that
    // answer() can produce.
    for (int year = 2025; year <= 2026; ++year) {
        for (int campaign = 1; campaign <= 13; ++campaign) {
            for (const char* type : TYPES) {
                OrderTypeVO entry;
                entry.ordTyp = QString::fromLatin1(type);
                entry.cmpgnNr = campaign;
                entry.cmpgnYrNr = year;
                // Deadlines fall 21 days apart at noon: campaign 1 on 22 January, campaign 13 on 1
                // October, 273 days after New Year's Day.
                entry.onlnOrdSbmsnDt =
                    QDateTime(QDate(year, 1, 1), QTime(12, 0)).addDays(campaign * 21);
                settings.orderTypeList.append(entry);
            }
        }
    }
    settings.fullRepOrdering = QVariant::fromValue(FullRepOrderingVO());
    // Live, with no service addresses: the call goes nowhere, where in demonstration mode the
    // packaged answer would be read and answered a second time.
    settings.serviceMode = AppConfigModel::SERVICE_MODE_LIVE;
    return settings;
}

void BM_OrderHistoryReadBuiltAndStored(benchmark::State& state)
{
    // The bus is declared before the context that is built on it, so it is destroyed after it.
    EventBus bus;
    Context context(bus);
    auto* local = context.add<LocalDataModel>(QStringLiteral("localModel"));
    auto* config = context.add<AppConfigModel>(QStringLiteral("appConfigModel"));
    auto* model = context.add<HistoryProbe>(QStringLiteral("orderHistoryModel"));
    context.start();
    if (!local->connect()) {
        state.SkipWithError("the database does not open");
        return;
    }
    config->setSettings(marketSettings());
    config->userVO().marketCode = QStringLiteral("UK");
    const QByteArray& body = answer();
    const DiskSyncs::Meter syncs(state);
    for (auto _ : state) {
        // The call goes nowhere (no address here); the answer comes as the transport hands it.
        model->loadOrderHistoryList();
        ServiceResult result;
        // The request is read back from the model after loadOrderHistoryList(), so the result
        // answers the call of this very pass; the load has to come first.
        result.request = model->currentRequest();
        result.status = 200;
        result.body = body;
        model->onResult(result);
        // Work that the answer left in the event queue runs within the same pass, so it counts in
        // the time and does not pile up.
        QCoreApplication::processEvents();
        if (model->orderHistoryList().size() != ORDERS)
            state.SkipWithError("the answer was not read whole");
    }
    // Reading the table back after the timed loop also shows that passes replace rows: three
    // passes that appended would leave 1,500.
    if (local->getAllItems<OrderHistoryVO>().size() != ORDERS)
        state.SkipWithError("the stored rows are not the list");
    state.SetItemsProcessed(state.iterations() * ORDERS);
}

void BM_BareParseAndRawInsert(benchmark::State& state)
{
    sqlite3* db = nullptr;
    const QByteArray path = QDir(AppStorage::root()).filePath("baseline.db").toUtf8();
    if (sqlite3_open(path.constData(), &db) != SQLITE_OK) {
        state.SkipWithError("the baseline database does not open");
        return;
    }
    // The same durability as the app's database: a write-ahead log synced at every commit.
    sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;", nullptr, nullptr,
                 nullptr);
    // The file outlives the call, so a repeated entry finds the table and the last 500 rows in it;
    // IF NOT EXISTS and the DELETE in the loop deal with the two.
    sqlite3_exec(db,
                 "CREATE TABLE IF NOT EXISTS orders (id INTEGER PRIMARY KEY, ordNr TEXT, "
                 "ordCmpgnNr REAL, ordCmpgnYr REAL, tevarOrdValue TEXT, ordMgmtIpDt TEXT, "
                 "ordPlcmtCd TEXT, ordStusCd TEXT, ordStusCdTxt TEXT, ordTyp TEXT, postCd TEXT, "
                 "shpngStusCd TEXT, shpngStusCdTxt TEXT, ordValue TEXT, ordStusDt TEXT, "
                 "onlnOrdSbmsnDt TEXT, ordTypeLabel TEXT, ordTrkgNr TEXT, makePayment INTEGER, "
                 "transAmt TEXT);",
                 nullptr, nullptr, nullptr);
    // A column's place in this list is the number its value is bound to below, so a change here
    // must be carried through to the binds. The id is left out and SQLite assigns it.
    const char* sql = "INSERT INTO orders (ordNr, ordCmpgnNr, ordCmpgnYr, tevarOrdValue, "
                      "ordMgmtIpDt, ordPlcmtCd, ordStusCd, ordStusCdTxt, ordTyp, postCd, "
                      "shpngStusCd, shpngStusCdTxt, ordValue, ordStusDt, onlnOrdSbmsnDt, "
                      "ordTypeLabel, ordTrkgNr, makePayment, transAmt) VALUES "
                      "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);";
    const QByteArray& body = answer();
    const DiskSyncs::Meter syncs(state);
    for (auto _ : state) {
        const QJsonDocument document = QJsonDocument::fromJson(body);
        const QJsonArray beans = document.object()
                                     .value("ordertracking")
                                     .toObject()
                                     .value("orderTrackingBean")
                                     .toArray();
        sqlite3_stmt* insert = nullptr;
        // One transaction lets all 500 inserts share a single commit; without BEGIN each would
        // commit, and sync, by itself.
        sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "DELETE FROM orders;", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db, sql, -1, &insert, nullptr);
        for (const QJsonValue& value : beans) {
            const QJsonObject bean = value.toObject();
            // toVariant() comes before toString() because QJsonValue's own toString() gives an
            // empty string for a number; this way an ordValue of 10.25 becomes "10.25".
            const auto text = [&](int column, const char* member) {
                const QByteArray bytes =
                    bean.value(QLatin1String(member)).toVariant().toString().toUtf8();
                // The byte array ends with the lambda, before the step runs, so SQLite has to take
                // its own copy through SQLITE_TRANSIENT.
                sqlite3_bind_text(insert, column, bytes.constData(), int(bytes.size()),
                                  SQLITE_TRANSIENT);
            };
            text(1, "ordNr");
            sqlite3_bind_double(insert, 2, bean.value("ordCmpgnNr").toDouble());
            sqlite3_bind_double(insert, 3, bean.value("ordCmpgnYr").toDouble());
            text(4, "tevarOrdValue");
            text(5, "ordMgmtIpDt");
            text(6, "ordPlcmtCd");
            text(7, "ordStusCd");
            text(8, "ordStusCdTxt");
            text(9, "ordTyp");
            text(10, "postCd");
            text(11, "shpngStusCd");
            text(12, "shpngStusCdTxt");
            text(13, "ordValue");
            text(14, "ordStusDt");
            text(15, "onlnOrdSbmsnDt");
            // answer() has no onlnOrdSbmsnDt or ordTypeLabel, so these two bind empty text and the
            // row still fills all its columns.
            text(16, "ordTypeLabel");
            text(17, "ordTrkgNr");
            sqlite3_bind_int(insert, 18, bean.value("makePayment").toBool() ? 1 : 0);
            text(19, "transAmt");
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        // sqlite3_close() refuses to close a connection that has unfinalized statements, so every
        // pass finalizes its own.
        sqlite3_finalize(insert);
        if (sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("the baseline transaction failed");
    }
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * ORDERS);
}

BENCHMARK(BM_OrderHistoryReadBuiltAndStored)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareParseAndRawInsert)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir storage;
    // The root has to be in place before AppLog and the benchmarks, so that what they keep under
    // it lands in the temporary directory, which is deleted when main() returns.
    AppStorage::setRoot(storage.path());
    AppLog appLog;
    if (!appLog.isReady()) {
        std::printf("no ratio: the app's log set-up could not be read\n");
        return 1;
    }
    std::printf("with the app's log set-up: report level %s\n", qPrintable(appLog.reportLevel()));
    RatioReporter reporter;
    reporter.run(argc, argv);
    return reporter.printIngestRatios("order history answer of 500 orders read, built and stored "
                                      "vs bare QJsonDocument parse plus one raw sqlite3 "
                                      "transaction",
                                      "BM_OrderHistoryReadBuiltAndStored",
                                      "BM_BareParseAndRawInsert", "ms", 1.3)
               ? 0
               : 1;
}
