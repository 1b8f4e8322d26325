// One typed number in quick add, as a keystroke runs it (the catalogue look-up in the chosen
// item campaign, then the scan of the order type's brochures and the description events),
// against the same two statements run raw through the sqlite3 API on the same file (prepared,
// bound, stepped, read and finalized per keystroke; the ratio to statements prepared once is
// printed beside it). Fixture:
// 25,000 catalogue items over 25 campaigns and a brochure of 2,400 products in the order
// type's campaign. Numbers held by both, by the catalogue only and by neither; line numbers
// compared as text and as integers. For each it prints the 95th percentile of the keystroke
// and its ratio to the median of the raw statements. Goal: at most 2.
#include "brochure/catalogue/model/BrochureModel.h"
#include "brochure/catalogue/model/BrochureProductTable.h"
#include "brochure/catalogue/model/QuickAddBrochures.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/storage/AppStorage.h"
#include "core/storage/db/SqlConnection.h"
#include "core/storage/db/SqlStatement.h"
#include "offers/model/IRepItemQuickLookup.h"
#include "offers/model/RepItemTable.h"
#include "order/dashboard/model/presentation/QuickAddViewPM.h"
#include "order/dashboard/model/QuickAddModel.h"
#include "support/RatioReporter.h"
#include "support/TimedSamples.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {
// The items are dealt in turn over the 25 campaigns, so each campaign holds 1,000 of them and
// catalogueLine gives an existing item for k from 0 to 999.
constexpr int ITEMS = 25000;
constexpr int CAMPAIGNS = 25;
constexpr int PRODUCTS = 2400;
constexpr int CAMPAIGN = 3;
// A fixed count keeps the library from choosing its own by elapsed time, so the benchmarks
// compared with each other run equally often.
constexpr int ITERATIONS = 50;
// Must stay the ID that brochureOf builds for CAMPAIGN, since the products are written under it
// and the raw product statement filters on it.
const QString BROCHURE = QStringLiteral("b3");

struct Number {
    const char* name;
    QString text;
};
constexpr int SHARED = 500;
// The k-th catalogue line of campaign 3; the brochure prints the first SHARED of them.
QString catalogueLine(int k)
{
    // Item i is written with number 100000 + i in campaign 1 + i % 25, so campaign 3 owns i = 2,
    // 27, 52 and so on. For k = 0 this gives 100002, for k = 900 it gives 122502.
    return QString::number(100000 + CAMPAIGN - 1 + k * CAMPAIGNS);
}
// The brochure repeats only the lines with k below SHARED, so k = 900 is held by the catalogue
// alone. The catalogue ends at 124999 and the brochure's own numbers at 302399, so 999999 is in
// neither.
const std::vector<Number> NUMBERS{{"both", catalogueLine(0)},
                                  {"catalogue-only", catalogueLine(900)},
                                  {"neither", QStringLiteral("999999")}};

// The catalogue's look-ups with the offers model's own statements, on one table object held
// for the model's life as the offers model holds it.
class BenchCatalogue : public Bean, public IRepItemQuickLookup {
public:
    std::optional<RepItemVO>
    getBrochurePackOrDemoItemByLineAndCampaignNo(const QString& lineNr, double campaignNr,
                                                 double campaignYear) const override
    {
        return table.exactLine(lineNr, campaignNr, campaignYear);
    }
    std::optional<RepItemVO> getRepItemConvertedLineNo(const QString& lineNr, double campaignNr,
                                                       double campaignYear) const override
    {
        return table.convertedLine(lineNr, campaignNr, campaignYear);
    }
    // Default-built until Stage has connected the native database and assigns a table made on it,
    // so no look-up belongs before that point.
    RepItemTable table;
};

// Members are destroyed in reverse order: owner before the context, the context before the bus it
// was built on, and the temporary directory last. Keep that order when adding a member.
struct Stage {
    QTemporaryDir storage;
    EventBus bus;
    std::unique_ptr<Context> context;
    NativeLocalDataModel* native = nullptr;
    AppConfigModel* config = nullptr;
    QObject owner;
    QuickAddViewPM* model = nullptr;
    // Stays false, with model still null, when a connection fails, so callers test it before they
    // touch the model.
    bool ready = false;

    Stage()
    {
        // The storage root has to point at the temporary directory before the data models connect
        // below.
        AppStorage::setRoot(storage.path());
        context = std::make_unique<Context>(bus);
        auto* local = context->add<LocalDataModel>(QStringLiteral("localModel"));
        native = context->add<NativeLocalDataModel>(QStringLiteral("nativeModel"));
        config = context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        context->add<LanguageModel>(QStringLiteral("languageModel"));
        auto* brochures = context->add<BrochureModel>(QStringLiteral("brochureModel"));
        context->add<QuickAddBrochures>(QStringLiteral("quickAddBrochures"));
        context->add<QuickAddModel>(QStringLiteral("quickAddModel"));
        auto* catalogue = context->add<BenchCatalogue>(QStringLiteral("catalogue"));
        context->start();
        if (!local->connect() || !native->connect())
            return;
        // Possible only now that the native database is connected; the catalogue bean itself had
        // to be added before the context started.
        catalogue->table = RepItemTable(native);
        AppConfigVO settings;
        settings.fullRepOrdering = QVariant::fromValue(FullRepOrderingVO());
        OrderTypeVO type;
        type.ordTyp = QStringLiteral("REG");
        type.cmpgnNr = CAMPAIGN;
        type.cmpgnYrNr = 2027;
        // The same campaign as chooseCampaign picks below and as the items of CAMPAIGN carry, with
        // 2027 as their year. If the three drift apart, the typed numbers are no longer found.
        type.itemCampaignList = {QStringLiteral("2027_03")};
        settings.orderTypeList = {type};
        config->setSettings(settings);
        // Every campaign gets a brochure, b1 to b25, but writeProducts fills only b3.
        for (int c = 1; c <= CAMPAIGNS; ++c)
            brochures->brochuresCollection.append(brochureOf(c));
        ready = writeItems() && writeProducts();
        // A process-wide switch, set before the view model is made and put back by main after the
        // run.
        AppConstants::supportFullRepOrd = true;
        model = context->create<QuickAddViewPM>(&owner);
        // The choices around the number are made once here, so that a timed keystroke changes the
        // product number and nothing else.
        model->setBrochureIndex(0);
        model->chooseCampaign({{QStringLiteral("year"), QStringLiteral("2027")},
                               {QStringLiteral("number"), QStringLiteral("03")}});
        model->setQuantity(1);
    }

    static BrochureModel::Brochure brochureOf(int campaign)
    {
        auto brochure = BrochureModel::Brochure::create();
        brochure->brochureID = QStringLiteral("b%1").arg(campaign);
        brochure->campaignNumber = campaign;
        brochure->campaignYear = 27;
        return brochure;
    }

    bool writeItems()
    {
        if (!RepItemTable(native).reload({}))
            return false;
        // The insert is prepared only after the reload has succeeded, as SQLite refuses to prepare
        // a statement on a table that does not exist.
        SqlConnection* db = native->sqlc();
        SqlStatement insert = db->prepare(QStringLiteral(
            "INSERT INTO RepItemVO_Tbl (lineNr, lineNrNm, lineNrShrtDescTxt, campaignNumber, "
            "cmpgnYrNr, forSaleInd, prodTyp, brchrPrcAmt, isSupportFullRepOrd) VALUES (?, ?, ?, "
            "?, 2027, 'Y', 'REG', 4.5, 1);"));
        // One transaction spans all the inserts; without it SQLite would commit every row on its
        // own, which makes filling the file far slower.
        if (!insert.isValid() || !db->begin())
            return false;
        for (int i = 0; i < ITEMS; ++i) {
            insert.bindAll(QVariantList{QString::number(100000 + i),
                                        QStringLiteral("Item %1").arg(i),
                                        QStringLiteral("Item %1 short").arg(i), 1 + i % CAMPAIGNS});
            if (!insert.exec())
                return false;
            // SQLite accepts no new bindings on a statement that has been stepped until it is
            // reset, so this has to come before the next round's bindAll.
            insert.reset();
            insert.clearBindings();
        }
        return db->commit();
    }

    bool writeProducts()
    {
        BrochureProductTable table;
        table.setDatabase(native);
        if (!table.begin(false))
            return false;
        // The pair is run with no product between; the rows then go in through a plain insert of
        // their own.
        table.end();
        SqlConnection* db = native->sqlc();
        SqlStatement insert = db->prepare(QStringLiteral(
            "INSERT INTO ProductVO_Tbl (productID, spreadID, brochureID, productName, price, "
            "pageNumber, campaignNumber) VALUES (?, ?, ?, ?, 9.99, 2, ?);"));
        if (!insert.isValid() || !db->begin())
            return false;
        for (int i = 0; i < PRODUCTS; ++i) {
            // The first 500 products reuse catalogue numbers, 100002 to 112477, and the others run
            // from 300500 to 302399, outside the catalogue's range. SHARED must stay at or below
            // 900 for the "catalogue-only" number to keep its meaning.
            const QString id = i < SHARED ? catalogueLine(i) : QString::number(300000 + i);
            insert.bindAll(QVariantList{id, BROCHURE + "-s1", BROCHURE,
                                        QStringLiteral("Product %1").arg(i), CAMPAIGN});
            if (!insert.exec())
                return false;
            insert.reset();
            insert.clearBindings();
        }
        return db->commit();
    }

    // Switches between comparing line numbers as text and as integers. The stage is shared, so
    // each keystroke benchmark sets this anew, or it would run with the previous one's choice.
    // itemSql takes the same flag for the raw side.
    void convert(bool converted)
    {
        FullRepOrderingVO ordering;
        ordering.lineNumberLengh = converted ? 1 : 0;
        config->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(ordering));
    }
};

Stage& stage()
{
    // Built on the first call, which comes from a running benchmark: the application exists by
    // then, and filling the tables falls outside the timed part.
    static Stage made;
    return made;
}

void keystroke(benchmark::State& state, Number number, bool converted, std::string name)
{
    Stage& s = stage();
    if (!s.ready) {
        state.SkipWithError("no stage");
        return;
    }
    s.convert(converted);
    // The samples are filed under the name the benchmark was registered with, because main looks
    // them up by that string.
    timed<std::micro>(state, name, [&] { s.model->setProductID(number.text); });
}

const char* itemSql(bool converted)
{
    // The converted form casts the stored text, so " 0100002" also equals 100002. A text without
    // leading digits casts to 0, and the GLOB test keeps such lines from matching a typed 0. Both
    // forms number their parameters alike, so runBoth changes only the type of the third.
    return converted
               ? "SELECT * FROM RepItemVO_Tbl WHERE upper(forSaleInd) = 'Y' AND "
                 "campaignNumber = ?1 AND cmpgnYrNr = ?2 AND ltrim(lineNr) GLOB '[0-9]*' "
                 "AND CAST(lineNr AS INTEGER) = ?3 ORDER BY id LIMIT 1;"
               : "SELECT * FROM RepItemVO_Tbl WHERE upper(forSaleInd) = 'Y' AND "
                 "campaignNumber = ?1 AND cmpgnYrNr = ?2 AND lineNr = ?3 ORDER BY id LIMIT 1;";
}
// Product IDs are compared as text in both modes; only the catalogue statement depends on the
// conversion.
const char* const PRODUCT_SQL = "SELECT * FROM ProductVO_Tbl WHERE campaignNumber = ?1 AND "
                                "brochureID = ?2 AND productID = ?3;";

// Binds and steps both statements, reading every column of a found row as a keystroke does.
int runBoth(sqlite3_stmt* item, sqlite3_stmt* product, const Number& number, bool converted)
{
    const QByteArray line = number.text.toUtf8();
    const QByteArray brochure = BROCHURE.toUtf8();
    const auto readRow = [](sqlite3_stmt* statement) {
        if (sqlite3_step(statement) != SQLITE_ROW)
            return 0;
        // Fetching each column makes SQLite produce its text, and DoNotOptimize keeps the compiler
        // from dropping the unused results.
        for (int c = 0; c < sqlite3_column_count(statement); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
        return 1;
    };
    // Bound as doubles because the catalogue's look-ups take campaign and year as doubles; SQLite
    // compares 3.0 equal to a stored integer 3.
    sqlite3_bind_double(item, 1, CAMPAIGN);
    sqlite3_bind_double(item, 2, 2027);
    if (converted)
        sqlite3_bind_int64(item, 3, number.text.toLongLong());
    else
        sqlite3_bind_text(item, 3, line.constData(), line.size(), SQLITE_TRANSIENT);
    int rows = readRow(item);
    // Resetting ends the read and lets the next call bind again when the statement was prepared
    // once.
    sqlite3_reset(item);
    sqlite3_bind_double(product, 1, CAMPAIGN);
    sqlite3_bind_text(product, 2, brochure.constData(), brochure.size(), SQLITE_TRANSIENT);
    sqlite3_bind_text(product, 3, line.constData(), line.size(), SQLITE_TRANSIENT);
    rows += readRow(product);
    sqlite3_reset(product);
    // Gives 2 for the number held by both, 1 for the catalogue only and 0 for neither, which the
    // "rows" counter then shows.
    return rows;
}

// The two statements the keystroke runs, through the sqlite3 API: prepared, bound, stepped,
// read and finalized per keystroke (as the app runs each look-up), or prepared once.
void raw(benchmark::State& state, Number number, bool converted, bool preparedOnce,
         std::string name)
{
    Stage& s = stage();
    SqlConnection* db = s.native->sqlc();
    if (!s.ready || !db) {
        state.SkipWithError("no stage");
        return;
    }
    sqlite3_stmt* item = nullptr;
    sqlite3_stmt* product = nullptr;
    // Both lambdas capture by reference, so they fill and release the same two pointers that
    // runBoth is given.
    const auto prepare = [&] {
        sqlite3_prepare_v2(db->handle(), itemSql(converted), -1, &item, nullptr);
        sqlite3_prepare_v2(db->handle(), PRODUCT_SQL, -1, &product, nullptr);
    };
    const auto finalize = [&] {
        sqlite3_finalize(item);
        sqlite3_finalize(product);
    };
    // Outside the timed part here, whereas the other mode pays for preparing and finalizing within
    // every sample.
    if (preparedOnce)
        prepare();
    int rows = 0;
    timed<std::micro>(state, name, [&] {
        if (!preparedOnce)
            prepare();
        rows = runBoth(item, product, number, converted);
        if (!preparedOnce)
            finalize();
    });
    if (preparedOnce)
        finalize();
    state.counters["rows"] = rows;
}

// The last three strings are benchmark names and serve as keys into samples(); the label is only
// printed.
struct Pair {
    std::string label;
    std::string subject;
    std::string baseline;
    std::string preparedOnce;
};
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::vector<Pair> pairs;
    // Two ways of comparing, three numbers and three benchmarks for each make 18 registrations,
    // with names such as "BM_Keystroke/exact/both".
    for (bool converted : {false, true}) {
        for (const Number& number : NUMBERS) {
            const std::string base = std::string(converted ? "converted/" : "exact/") + number.name;
            const std::string typed = "BM_Keystroke/" + base;
            const std::string statements = "BM_RawStatements/" + base;
            const std::string once = "BM_RawPreparedOnce/" + base;
            benchmark::RegisterBenchmark(typed.c_str(), keystroke, number, converted, typed)
                ->Unit(benchmark::kMicrosecond)
                ->Iterations(ITERATIONS);
            benchmark::RegisterBenchmark(statements.c_str(), raw, number, converted, false,
                                         statements)
                ->Unit(benchmark::kMicrosecond)
                ->Iterations(ITERATIONS);
            benchmark::RegisterBenchmark(once.c_str(), raw, number, converted, true, once)
                ->Unit(benchmark::kMicrosecond)
                ->Iterations(ITERATIONS);
            pairs.push_back({base, typed, statements, once});
        }
    }
    RatioReporter reporter;
    // Has to finish before the percentiles are taken, as the samples are collected during the run.
    reporter.run(argc, argv);
    for (const Pair& pair : pairs) {
        const double p95 = percentile(samples()[pair.subject], 0.95);
        const double baseline = percentile(samples()[pair.baseline], 0.5);
        const double once = percentile(samples()[pair.preparedOnce], 0.5);
        // Leaves out a pair without usable figures, which also keeps the ratios from dividing by
        // zero.
        if (p95 <= 0 || baseline <= 0 || once <= 0)
            continue;
        // A 95th percentile of 90 us against a raw median of 50 us prints a ratio of 1.80 x. The
        // goal is only printed and does not change the exit code.
        std::printf("quick add %s: p95 %.1f us vs raw median %.1f us, ratio %.2f x (goal <= 2); "
                    "vs statements prepared once %.1f us, ratio %.2f x\n",
                    pair.label.c_str(), p95, baseline, p95 / baseline, once, p95 / once);
    }
    AppConstants::supportFullRepOrd = false;
    return 0;
}
