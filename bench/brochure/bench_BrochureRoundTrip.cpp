// One brochure of 120 spreads, 2,400 products and 200 multimedia items stored whole in its
// row and read back: LocalDataModel's saveItem + getAllItems, against a bare QJsonDocument
// serialise of the same tree, a one-blob raw sqlite3 insert, a select and a parse, on the same
// kind of file in the same folder. Prints the ratio.

#include "brochure/catalogue/model/vo/BrochureVO.h"
#include "core/model/LocalDataModel.h"
#include "core/records/Records.h"
#include "core/storage/AppStorage.h"
#include "core/storage/db/SqlConnection.h"
#include "support/RatioReporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {
constexpr int SPREADS = 120;
constexpr int PRODUCTS_PER_SPREAD = 20;

// Everything follows from the index, so each run stores the same data.
SpreadVO makeSpread(int index)
{
    SpreadVO spread;
    spread.brochureID = QStringLiteral("B1");
    spread.spreadID = QStringLiteral("S%1").arg(index);
    spread.spreadType = index == 0 ? QStringLiteral("cover") : QStringLiteral("spread");
    spread.pageIndex = index;
    spread.sequenceIndex = index;
    spread.largeImagePath =
        QStringLiteral("https://img.example/brochures/B1/large/%1.jpg").arg(index);
    spread.mediumImagePath = spread.largeImagePath;
    spread.smallImagePath =
        QStringLiteral("https://img.example/brochures/B1/small/%1.jpg").arg(index);
    spread.mediumImagePathLocal = QStringLiteral("app-storage:/images/B1/large/%1.jpg").arg(index);
    spread.campaignNumber = 5;
    spread.totalSpreads = SPREADS;
    for (int p = 0; p < PRODUCTS_PER_SPREAD; ++p) {
        ProductVO product;
        product.productUniqueID = QStringLiteral("U%1_%2").arg(index).arg(p);
        // Unique across the brochure: the last product of the last spread gets 10000 + 119 * 20 +
        // 19 = 12399.
        product.productID = QString::number(10000 + index * PRODUCTS_PER_SPREAD + p);
        product.spreadID = spread.spreadID;
        product.brochureID = spread.brochureID;
        product.productName = QStringLiteral("Velvet lip colour, shade %1").arg(p);
        product.productDesc = QStringLiteral("A long-lasting colour with a soft finish.");
        // Derived from productName, so it has to be set after it.
        product.searchName = product.productName.toLower();
        product.price = 9.99 + p;
        product.productHeight = 120;
        product.productWidth = 90;
        product.productX = 100.5 + p * 10;
        product.productY = 200.25;
        product.pageNumber = index * 2;
        product.spreadNumber = index;
        product.campaignNumber = 5;
        product.fSC = p;
        product.categories = {QStringLiteral("makeup"), QStringLiteral("lips")};
        spread.products.append(product);
    }
    // Two items on the first 80 spreads and one on the other 40 make 80 * 2 + 40 = 200.
    const int media = index < 80 ? 2 : 1;
    for (int m = 0; m < media; ++m) {
        MediaVO item;
        item.brochureID = spread.brochureID;
        item.spreadID = spread.spreadID;
        item.mediaId = QStringLiteral("M%1_%2").arg(index).arg(m);
        item.mediaType = m == 0 ? QStringLiteral("image") : QStringLiteral("video");
        // Built from mediaId, which therefore has to be set first.
        item.mediaUrl = QStringLiteral("https://media.example/%1.jpg").arg(item.mediaId);
        item.xloc = 300;
        item.yloc = 150;
        item.description = QStringLiteral("Behind the scenes");
        item.pageNumber = index * 2;
        spread.multimedia.append(item);
    }
    return spread;
}

// Made on the first call and shared by both benchmarks as a const object; whoever needs to change
// it takes a copy.
const BrochureVO& brochure()
{
    static const BrochureVO made = [] {
        BrochureVO brochure;
        brochure.brochureID = QStringLiteral("B1");
        brochure.title = QStringLiteral("Spring");
        brochure.campaignNumber = 5;
        brochure.campaignYear = 16;
        brochure.totalSpread = SPREADS;
        for (int i = 0; i < SPREADS; ++i)
            brochure.pagesCollection.append(makeSpread(i));
        // Taken after the loop, because first() and last() need a list that is not empty.
        brochure.coverPage = brochure.pagesCollection.first();
        brochure.backPage = brochure.pagesCollection.last();
        return brochure;
    }();
    return made;
}

// Removed with everything in it when the process ends; both database files are meant to sit under
// it, so they share one disk.
QTemporaryDir& storage()
{
    static QTemporaryDir dir;
    return dir;
}

void BM_LocalDataModelRoundTrip(benchmark::State& state)
{
    // Set before connect(), so that the model opens its database under the temporary folder.
    AppStorage::setRoot(storage().path());
    LocalDataModel model;
    if (!model.connect()) {
        state.SkipWithError("no database");
        return;
    }
    for (auto _ : state) {
        // Empties the store first, so that reading everything back must give exactly one brochure.
        model.deleteAllItems<BrochureVO>();
        // A copy, so that nothing done to the record while saving can reach the shared brochure.
        BrochureVO record = brochure();
        model.saveItem(record);
        const QList<BrochureVO> stored = model.getAllItems<BrochureVO>();
        // The size is tested first, so first() is not called on an empty list. Only the number of
        // spreads is compared, not their contents.
        if (stored.size() != 1 || stored.first().pagesCollection.size() != SPREADS)
            state.SkipWithError("round trip lost the brochure");
        benchmark::DoNotOptimize(stored);
    }
}

void BM_RawJsonBlobRoundTrip(benchmark::State& state)
{
    // Turned into a JSON tree outside the loop, so the baseline's time holds the serialising, the
    // SQL and the parsing but not the conversion of the records.
    const QJsonObject tree = Records::toJson(brochure());
    SqlConnection db;
    SqlOpenOptions options;
    options.busyTimeoutMs = 0;
    // SQLite does not create folders, and this benchmark may be run alone, without the other one
    // having made any.
    QDir().mkpath(QDir(storage().path()).filePath(QStringLiteral("localDb")));
    db.open(QDir(storage().path()).filePath(QStringLiteral("localDb/raw.db")), options);
    sqlite3* handle = db.handle();
    sqlite3_exec(handle, "CREATE TABLE IF NOT EXISTS Raw_Tbl (id INTEGER PRIMARY KEY, body TEXT);",
                 nullptr, nullptr, nullptr);
    for (auto _ : state) {
        // Leaves the coming insert as the table's only row. No transaction is opened, so the
        // delete and the insert each commit on their own.
        sqlite3_exec(handle, "DELETE FROM Raw_Tbl;", nullptr, nullptr, nullptr);
        const QByteArray body = QJsonDocument(tree).toJson(QJsonDocument::Compact);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(handle, "INSERT INTO Raw_Tbl (body) VALUES (?);", -1, &insert, nullptr);
        // The statement is compiled, run once and finalized in every pass, so its preparation is
        // part of the measured time.
        sqlite3_bind_text(insert, 1, body.constData(), int(body.size()), SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_finalize(insert);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(handle, "SELECT id, body FROM Raw_Tbl;", -1, &select, nullptr);
        QJsonDocument parsed;
        while (sqlite3_step(select) == SQLITE_ROW) {
            // The text is fetched before its length, so that sqlite3_column_bytes gives the size
            // of the UTF-8 form. The pointer holds only until the next step or finalize, and
            // QByteArray copies the bytes before that.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
            parsed = QJsonDocument::fromJson(QByteArray(text, sqlite3_column_bytes(select, 1)));
        }
        sqlite3_finalize(select);
        // If no row came back or the text did not parse, the document is empty, the array has size
        // 0 and the run is marked as failed.
        if (parsed.object().value(QStringLiteral("pagesCollection")).toArray().size() != SPREADS)
            state.SkipWithError("round trip lost the brochure");
        // Keeps the compiler from dropping the result as unused.
        benchmark::DoNotOptimize(parsed);
    }
}

// With no real-time option set, the iteration count follows CPU time, so waiting on the disk does
// not count towards it.
BENCHMARK(BM_LocalDataModelRoundTrip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawJsonBlobRoundTrip)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    RatioReporter reporter;
    reporter.run(argc, argv);
    // Looks the results up by the registered function names. The ratio is only printed: the exit
    // status is 0 whatever it is.
    reporter.printTimeRatio("saveItem + getAllItems / raw JSON blob round trip",
                            "BM_LocalDataModelRoundTrip", "BM_RawJsonBlobRoundTrip", "ms");
    return 0;
}
