// A customer's tap on "add" with a stored bag of 300 lines: WishlistModel::addItem of a new
// line, which puts it on top and stores the whole bag (300 rows updated, one inserted), against
// raw sqlite3 doing the same in one transaction on the same connection: one prepared UPDATE
// run for each of the 300 rows with values bound from ready texts, one INSERT. Prints the CPU
// time and disk syncs of each and their ratios.

#include "configuration/model/AppConfigModel.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "core/model/RecordListModel.h"
#include "core/records/RecordType.h"
#include "core/storage/AppStorage.h"
#include "core/storage/db/RecordMapper.h"
#include "core/storage/db/SqlConnection.h"
#include "support/AppLog.h"
#include "support/DiskSyncs.h"
#include "support/RatioReporter.h"
#include "wishlist/model/WishlistModel.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

namespace {
// The label passed to printIngestRatios in main spells out 300 itself, so it has to change along
// with this value.
constexpr int BAG_SIZE = 300;
const QString BASELINE_TABLE = QStringLiteral("WishlistBaseline_Tbl");

// The line depends on i alone, so the model's bag and the baseline table can be filled with equal
// values. For i = 85 the product ID is 10085, the spread S5 (85 % 40), the page 5 (85 % 80) and
// the quantity 2 (1 + 85 % 3).
WishlistItemVO bagLine(int i)
{
    WishlistItemVO line;
    line.productID = QString::number(10000 + i);
    line.productName = QStringLiteral("Product %1").arg(i);
    line.productDesc = QStringLiteral("A short description of product %1").arg(i);
    line.campaignID = QStringLiteral("07");
    line.campaignYear = QStringLiteral("26");
    line.brochureID = QStringLiteral("B1");
    line.spreadID = QStringLiteral("S%1").arg(i % 40);
    line.brochureName = QStringLiteral("Campaign 7");
    line.pageNumber = i % 80;
    line.price = Money::fromDecimalText(u"12.99");
    line.productQuantity = 1 + i % 3;
    line.dateAdded = QStringLiteral("2026/2/5 9:07:03");
    line.itemImageActualPath = QStringLiteral("https://img.example.com/s/%1.jpg").arg(i);
    line.largeImageActualPath = QStringLiteral("https://img.example.com/m/%1.jpg").arg(i);
    return line;
}

// The bag model over a plain database holding BAG_SIZE lines.
struct Bag {
    EventBus bus;
    Context context{bus};
    LocalDataModel* db = nullptr;
    WishlistModel* model = nullptr;

    Bag()
    {
        db = context.add<LocalDataModel>(QStringLiteral("localModel"));
        context.add<AppConfigModel>(QStringLiteral("appConfigModel"));
        model = context.add<WishlistModel>(QStringLiteral("wishlistModel"));
        context.start();
        db->connect();
        // Google Benchmark may call a benchmark function several times while it settles the
        // iteration count, and each call builds a new Bag over the storage root set in main.
        // Emptying the table first keeps the bag at 300 lines instead of letting them pile up.
        db->deleteAllItems<WishlistItemVO>();
        QList<WishlistItemVO> lines;
        for (int i = 0; i < BAG_SIZE; ++i)
            lines.append(bagLine(i));
        db->saveBatch(lines);
        model->getData();
    }
};

void BM_AddItemToStoredBag(benchmark::State& state)
{
    Bag bag;
    int next = 0;
    DiskSyncs::Meter syncs(state);
    for (auto _ : state) {
        auto line = std::make_shared<WishlistItemVO>(bagLine(BAG_SIZE + next++));
        // Each iteration adds the same product ID, one that bagLine never makes (its IDs are
        // numbers), so the new line cannot share an ID with a stored one.
        line->productID = QStringLiteral("new");
        bag.model->addItem(line);
        // The check and the clean-up stand between pause and resume to keep them out of the add's
        // figures. A positive id is taken as the sign that the line was stored.
        syncs.pause();
        if (bag.model->items().size() != BAG_SIZE + 1 || line->id <= 0)
            state.SkipWithError("the line was not added and stored");
        // Undoes the add so that the next one again meets 300 lines; index 0 is where the new line
        // was put.
        bag.model->deleteItem(line);
        bag.model->wishlistItems()->removeAt(0);
        syncs.resume();
    }
}

// The same rows as texts and numbers ready to bind, so only SQLite's own work is measured.
struct RawRow {
    std::vector<std::string> texts;
};

void BM_RawUpdateAllAndInsert(benchmark::State& state)
{
    Bag bag;
    SqlConnection* connection = bag.db->sqlConnection();
    sqlite3* handle = connection->handle();
    const RecordType& type = RecordType::of<WishlistItemVO>();
    QString create = RecordMapper::createTableSql(type);
    create.replace(QStringLiteral("\"WishlistItemVO_Tbl\""), BASELINE_TABLE);
    connection->execute(QStringLiteral("DROP TABLE IF EXISTS %1;").arg(BASELINE_TABLE));
    connection->execute(create);

    QStringList columns;
    QStringList assignments;
    QStringList marks;
    int position = 0;
    // Numbered marks give both statements one binding order, so bindRow serves both: with 3
    // columns, ?1 to ?3 are the fields, ?4 is updated_at and, in the UPDATE only, ?5 is the id.
    for (const RecordField& field : type.columns()) {
        columns.append(SqlConnection::quote(field.column));
        marks.append(QStringLiteral("?%1").arg(++position));
        assignments.append(SqlConnection::quote(field.column) + QStringLiteral(" = ?") +
                           QString::number(position));
    }
    const int columnCount = position;
    const QByteArray insertSql = QStringLiteral("INSERT INTO %1 (%2, updated_at) VALUES (%3, ?%4);")
                                     .arg(BASELINE_TABLE, columns.join(u','), marks.join(u','))
                                     .arg(columnCount + 1)
                                     .toUtf8();
    const QByteArray updateSql =
        QStringLiteral("UPDATE %1 SET %2, updated_at = ?%3 WHERE id = ?%4;")
            .arg(BASELINE_TABLE, assignments.join(u','))
            .arg(columnCount + 1)
            .arg(columnCount + 2)
            .toUtf8();
    std::vector<RawRow> rows;
    // Runs to BAG_SIZE inclusive: rows 0 to 299 fill and update the table, row 300 is the one
    // inserted in each iteration.
    for (int i = 0; i <= BAG_SIZE; ++i) {
        const WishlistItemVO line = bagLine(i);
        RawRow row;
        for (const RecordField& field : type.columns())
            row.texts.push_back(RecordMapper::columnValue(field, &line).toString().toStdString());
        rows.push_back(std::move(row));
    }
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(handle, insertSql.constData(), -1, &insert, nullptr);
    sqlite3_prepare_v2(handle, updateSql.constData(), -1, &update, nullptr);
    // SQLITE_STATIC makes SQLite keep the pointers instead of copying the texts, so rows must stay
    // alive and unchanged while the statements run. SQLite numbers parameters from 1, hence c + 1.
    const auto bindRow = [columnCount](sqlite3_stmt* statement, const RawRow& row) {
        for (int c = 0; c < columnCount; ++c)
            sqlite3_bind_text(statement, c + 1, row.texts[c].c_str(), int(row.texts[c].size()),
                              SQLITE_STATIC);
        sqlite3_bind_int64(statement, columnCount + 1, 1767225600000);
    };
    // Fills the new table before the meter starts. A stepped statement has to be reset before it
    // can be bound again.
    for (int i = 0; i < BAG_SIZE; ++i) {
        bindRow(insert, rows[i]);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    DiskSyncs::Meter syncs(state);
    for (auto _ : state) {
        sqlite3_exec(handle, "BEGIN;", nullptr, nullptr, nullptr);
        for (int i = 0; i < BAG_SIZE; ++i) {
            bindRow(update, rows[i]);
            // Relies on the freshly created table having numbered its rows from 1 in insertion
            // order: rows[0] is id 1, rows[299] is id 300.
            sqlite3_bind_int(update, columnCount + 2, i + 1);
            sqlite3_step(update);
            sqlite3_reset(update);
        }
        bindRow(insert, rows[BAG_SIZE]);
        sqlite3_step(insert);
        sqlite3_reset(insert);
        if (sqlite3_exec(handle, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("the baseline transaction failed");
        syncs.pause();
        // The last rowid is still that of the INSERT, as updates do not change it. Removing that
        // row brings the table back to 300 rows for the next iteration.
        const std::string remove = "DELETE FROM " + BASELINE_TABLE.toStdString() + " WHERE id = " +
                                   std::to_string(sqlite3_last_insert_rowid(handle)) + ";";
        sqlite3_exec(handle, remove.c_str(), nullptr, nullptr, nullptr);
        syncs.resume();
    }
    sqlite3_finalize(insert);
    sqlite3_finalize(update);
}

// Process CPU time covers all threads of the process, so work done off the calling thread is
// counted too; real time decides how many iterations run.
BENCHMARK(BM_AddItemToStoredBag)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawUpdateAllAndInsert)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir storage;
    AppStorage::setRoot(storage.path());
    PersistenceModel::unload();
    AppLog appLog;
    if (!appLog.isReady()) {
        std::printf("no ratio: the app's log set-up could not be read\n");
        return 1;
    }
    std::printf("with the app's log set-up: report level %s\n", qPrintable(appLog.reportLevel()));
    RatioReporter reporter;
    reporter.run(argc, argv);
    // Both names must match the functions registered above. The exit status is 0 only when this
    // call returns true.
    return reporter.printIngestRatios(
               "addItem of a new line into a stored bag of 300 lines vs raw sqlite3 updating 300 "
               "rows and inserting one in one transaction",
               "BM_AddItemToStoredBag", "BM_RawUpdateAllAndInsert", "ms", 1.3)
               ? 0
               : 1;
}
