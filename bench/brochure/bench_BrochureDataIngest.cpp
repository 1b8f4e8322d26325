// The data of one brochure of 120 spreads and 2,400 products, as the brochure model reads it:
// parsed, mapped into spreads and products, and the product rows written in one transaction
// with one prepared statement. The baseline parses the same bytes and inserts the same rows
// into the same table with a bare prepare/bind/step loop. Both drop the table first, as the
// model's reset does, then make it with its indexes and write the rows in one transaction.
#include "brochure/catalogue/model/BrochureModel.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/service/ServiceResult.h"
#include "core/storage/AppStorage.h"
#include "core/storage/db/SqlConnection.h"
#include "core/storage/db/SQLUtils.h"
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
// Together they give 120 x 20 = 2,400 products, the count the ingest benchmark looks for in the
// table after its last pass.
constexpr int SPREADS = 120;
constexpr int PRODUCTS_PER_SPREAD = 20;

// Brings onResult within reach of the benchmark, which then hands the model an answer itself
// instead of waiting for a transport to deliver one.
struct IngestProbe : BrochureModel {
    using BrochureModel::onResult;
};

// The document is built on the first call and kept for the life of the process, so both benchmarks
// parse the same bytes.
const QByteArray& answer()
{
    static const QByteArray bytes = [] {
        QJsonArray spreads;
        for (int s = 0; s < SPREADS; ++s) {
            QJsonArray products;
            for (int p = 0; p < PRODUCTS_PER_SPREAD; ++p) {
                // The number runs on across spreads, so no two products share an id: product 3 of
                // spread 2 gets 10000 + 2 * 20 + 3 = 10043.
                const QString line = QString::number(10000 + s * PRODUCTS_PER_SPREAD + p);
                // Price and fSC go in as strings while sizes and positions are numbers; the raw
                // loop depends on this when it picks its conversions.
                products.append(QJsonObject{{"id", "P" + line},
                                            {"productId", line},
                                            {"name", "Product &amp; " + line},
                                            {"socialDescription", "A product of the season"},
                                            {"price", "12.99"},
                                            {"searchProductName", "Product " + line},
                                            {"height", 120},
                                            {"width", 90},
                                            {"productXLoc", 100.5},
                                            {"productYLoc", 200.5},
                                            {"pageNumber", s * 2},
                                            {"spreadNumber", s},
                                            {"fSC", "77"},
                                            {"categories", QJsonArray{"Beauty"}}});
            }
            // Spread 0 is the cover, spread 119 the back and the 118 between them are inner. Every
            // fifth spread from 0 to 115 is flagged as a mini brochure spread, 24 in all.
            spreads.append(QJsonObject{
                {"id", "S" + QString::number(s)},
                {"type", s == 0             ? "cover"
                         : s == SPREADS - 1 ? "back"
                                            : "inner"},
                {"addToBag", "1"},
                {"isMiniBrochureSpread", s % 5 == 0 ? "1" : "0"},
                {"images",
                 QJsonObject{{"small", QJsonObject{{"url", "https://img.example/s.jpg"}}},
                             {"large", QJsonObject{{"url", "https://img.example/l.jpg"}}}}},
                {"products", products},
                {"multimedia", QJsonArray{}}});
        }
        // The raw loop walks this same nesting by key, so a change of a name here has to be made
        // there too.
        const QJsonObject data{{"brochureName", "Bench"}, {"spreads", spreads}};
        return QJsonDocument(
                   QJsonObject{{"getBrochureDataResp", QJsonObject{{"brochureData", data}}}})
            .toJson(QJsonDocument::Compact);
    }();
    return bytes;
}

// One folder for both benchmarks, made on first use and removed with its contents when the process
// ends.
QTemporaryDir& storage()
{
    static QTemporaryDir dir;
    return dir;
}

// The models are set up once, outside the timed loop. Each pass then resets the model, gives it a
// fresh brochure, issues the request, feeds in the answer and runs the pending events.
void BM_BrochureDataIngest(benchmark::State& state)
{
    // Has to come before connect() below, so that the storage root is already the temporary folder
    // when the databases are opened.
    AppStorage::setRoot(storage().path());
    EventBus bus;
    Context context(bus);
    auto* local = context.add<LocalDataModel>(QStringLiteral("localModel"));
    auto* native = context.add<NativeLocalDataModel>(QStringLiteral("nativeModel"));
    auto* config = context.add<AppConfigModel>(QStringLiteral("appConfigModel"));
    context.add<LanguageModel>(QStringLiteral("languageModel"));
    auto* model = context.add<IngestProbe>(QStringLiteral("brochureModel"));
    context.start();
    // Live, with no service addresses: the call goes nowhere, where in demonstration mode the
    // packaged answer would be read and answered a second time.
    AppConfigVO live;
    live.serviceMode = AppConfigModel::SERVICE_MODE_LIVE;
    config->setSettings(live);
    // The early return also keeps the row count after the loop from querying a database that did
    // not open.
    if (!local->connect() || !native->connect()) {
        state.SkipWithError("no database");
        return;
    }
    DiskSyncs::Meter syncs(state);
    for (auto _ : state) {
        // The check after the loop expects 2,400 rows however many passes ran, so the rows of the
        // previous pass must be gone before the next are written.
        model->resetModel();
        const BrochureModel::Brochure brochure = BrochureModel::Brochure::create();
        brochure->brochureID = QStringLiteral("bench");
        brochure->campaignNumber = 3;
        // The collection and the local handle refer to the same brochure, which is why the check
        // at the end of the pass can read the spreads the model filled in.
        model->brochuresCollection = {brochure};
        // The call goes nowhere (no address here); the answer comes as the transport hands it.
        model->getBrochuresData(brochure);
        ServiceResult result;
        // Read after getBrochuresData, so that the answer is paired with the request that call
        // left as the current one.
        result.request = model->currentRequest();
        result.status = 200;
        result.body = answer();
        model->onResult(result);
        // Runs work posted to the event loop inside the timed pass, and before the spreads are
        // counted.
        QCoreApplication::processEvents();
        if (brochure->pagesCollection.size() != SPREADS)
            state.SkipWithError("the data step lost spreads");
    }
    // Counted once, outside the timing, so it sees what the last pass left. A query without a row
    // falls through the default values to 0 and is reported as missing rows too.
    const SqlResult rows =
        native->getItemsByQuery(QStringLiteral("SELECT COUNT(*) AS n FROM ProductVO_Tbl;"));
    if (rows.data.value(0).toMap().value(QStringLiteral("n")).toInt() !=
        SPREADS * PRODUCTS_PER_SPREAD)
        state.SkipWithError("the product rows are not all there");
}

// The same table as the product rows' (every column, the same three indexes), made anew each
// time as the data step's reset makes its own, and the same 24 values of each row.
void BM_RawParseAndInsert(benchmark::State& state)
{
    SqlConnection db;
    // SQLite creates a missing database file but not a missing folder.
    QDir().mkpath(QDir(storage().path()).filePath(QStringLiteral("raw")));
    db.open(QDir(storage().path()).filePath(QStringLiteral("raw/raw.db")));
    sqlite3* handle = db.handle();
    // Reusing the generated statement under another table name keeps the columns in step with
    // ProductVO. The insert below names its 24 columns by hand, so a column added to ProductVO has
    // to be added there and bound as well.
    const QByteArray create =
        SQLUtils::getCreateTableQuery<ProductVO>()
            .replace(QStringLiteral("ProductVO_Tbl"), QStringLiteral("Raw_Tbl"))
            .toUtf8();
    // sqlite3_exec runs all three statements of the string. They are made while the table is still
    // empty, so each insert pays for keeping three indexes up to date.
    const char* indexes =
        "CREATE INDEX Raw_campaign ON Raw_Tbl (campaignNumber);"
        "CREATE INDEX Raw_campaign_product ON Raw_Tbl (campaignNumber, productID);"
        "CREATE INDEX Raw_product ON Raw_Tbl (productID);";
    const DiskSyncs::Meter syncs(state);
    for (auto _ : state) {
        // Runs before BEGIN and so commits on its own; IF EXISTS lets the first pass through, when
        // there is no table yet.
        sqlite3_exec(handle, "DROP TABLE IF EXISTS Raw_Tbl;", nullptr, nullptr, nullptr);
        // From here to COMMIT the table, its indexes and all rows form one transaction; without it
        // every insert would commit by itself.
        sqlite3_exec(handle, "BEGIN;", nullptr, nullptr, nullptr);
        sqlite3_exec(handle, create.constData(), nullptr, nullptr, nullptr);
        sqlite3_exec(handle, indexes, nullptr, nullptr, nullptr);
        const QJsonDocument document = QJsonDocument::fromJson(answer());
        const QJsonArray spreads = document.object()["getBrochureDataResp"]
                                       .toObject()["brochureData"]
                                       .toObject()["spreads"]
                                       .toArray();
        sqlite3_stmt* insert = nullptr;
        // SQLite compiles a statement against the existing schema, so this can only follow the
        // CREATE TABLE. One statement then serves all 2,400 rows of the pass.
        sqlite3_prepare_v2(handle,
                           "INSERT INTO Raw_Tbl (productUniqueID,productID,spreadID,brochureID,"
                           "productName,productDesc,price,searchName,productHeight,productWidth,"
                           "productX,productY,pageNumber,spreadNumber,isSelected,customerName,"
                           "customerID,customerEmailID,customerVO,campaignNumber,maxQnty,fSC,"
                           "subProducts,categories) VALUES "
                           "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);",
                           -1, &insert, nullptr);
        for (const QJsonValue& spread : spreads) {
            // Converted once per spread and bound for each of its 20 products.
            const QByteArray spreadId = spread["id"].toString().toUtf8();
            for (const QJsonValue& product : spread["products"].toArray()) {
                // The bytes die when the lambda returns, so SQLITE_TRANSIENT is needed to make
                // SQLite take its own copy.
                const auto text = [&](int position, const QString& value) {
                    const QByteArray bytes = value.toUtf8();
                    sqlite3_bind_text(insert, position, bytes.constData(), int(bytes.size()),
                                      SQLITE_TRANSIENT);
                };
                text(1, product["id"].toString());
                text(2, product["productId"].toString());
                sqlite3_bind_text(insert, 3, spreadId.constData(), int(spreadId.size()),
                                  SQLITE_TRANSIENT);
                text(4, QStringLiteral("bench"));
                text(5, product["name"].toString());
                text(6, product["socialDescription"].toString());
                sqlite3_bind_double(insert, 7, product["price"].toString().toDouble());
                text(8, product["searchProductName"].toString());
                sqlite3_bind_int(insert, 9, product["height"].toInt());
                sqlite3_bind_int(insert, 10, product["width"].toInt());
                sqlite3_bind_double(insert, 11, product["productXLoc"].toDouble());
                sqlite3_bind_double(insert, 12, product["productYLoc"].toDouble());
                sqlite3_bind_int(insert, 13, product["pageNumber"].toInt());
                sqlite3_bind_int(insert, 14, product["spreadNumber"].toInt());
                sqlite3_bind_int(insert, 15, 0);
                // Positions 16 to 19 are the customer columns. They get empty text, as an unbound
                // parameter would be stored as NULL; the literal outlives the statement, so no
                // copy is needed.
                for (int position = 16; position <= 19; ++position)
                    sqlite3_bind_text(insert, position, "", 0, SQLITE_STATIC);
                // The campaign number the other benchmark sets on its brochure.
                sqlite3_bind_double(insert, 20, 3);
                sqlite3_bind_int(insert, 21, 999);
                sqlite3_bind_int(insert, 22, product["fSC"].toString().toInt());
                sqlite3_bind_text(insert, 23, "[]", 2, SQLITE_STATIC);
                // The array is stored as compact JSON text, here ["Beauty"], 10 bytes.
                const QByteArray categories =
                    QJsonDocument(product["categories"].toArray()).toJson(QJsonDocument::Compact);
                sqlite3_bind_text(insert, 24, categories.constData(), int(categories.size()),
                                  SQLITE_TRANSIENT);
                sqlite3_step(insert);
                // A stepped statement takes no new bindings until it is reset. Reset keeps the old
                // values, so clearing them stops one row's value from reaching the next.
                sqlite3_reset(insert);
                sqlite3_clear_bindings(insert);
            }
        }
        sqlite3_exec(handle, "COMMIT;", nullptr, nullptr, nullptr);
        // Finalized in every pass, since the next one drops the table and prepares anew.
        sqlite3_finalize(insert);
    }
}

// Real time sets the number of iterations and is what gets reported as the main figure, while CPU
// time covers the whole process, other threads included.
BENCHMARK(BM_BrochureDataIngest)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawParseAndInsert)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    AppLog appLog;
    // Without the app's log set-up nothing is measured, and the exit status is 1.
    if (!appLog.isReady()) {
        std::printf("no ratio: the app's log set-up could not be read\n");
        return 1;
    }
    std::printf("with the app's log set-up: report level %s\n", qPrintable(appLog.reportLevel()));
    RatioReporter reporter;
    reporter.run(argc, argv);
    // The two names have to match the registered functions, and the result decides the exit
    // status.
    return reporter.printIngestRatios("brochure data step / bare parse + raw insert loop",
                                      "BM_BrochureDataIngest", "BM_RawParseAndInsert", "ms", 1.3)
               ? 0
               : 1;
}
