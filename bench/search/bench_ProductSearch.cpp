// The local product search against one raw scan of the same table: the model's search() (the
// grouped count, the first page of every campaign, the rows built) on real native database
// files, and a plain SELECT COUNT(*) with the same keyword condition and pattern on the same
// file. Fixtures: 50,000 brochure products over 25 and over 250 campaigns; 50,000 catalogue
// items with 1,200 segmented lines, beside 50,000 products for the rows' brochure look-ups.
// Keywords frequent, rare and without match; page sizes 5 and 20. For each pair it prints the
// 95th percentile of search() and its ratio to the median of the scan. Goal: at most 3. It also
// prints the scan's own 95th percentile against its median (the machine's spread), and the count
// with the search's own keyword test against the LIKE count (medians).
#include "brochure/catalogue/model/BrochureModel.h"
#include "brochure/catalogue/model/BrochureProductLookup.h"
#include "brochure/catalogue/model/BrochureProductTable.h"
#include "brochure/catalogue/model/BrochureSearchRows.h"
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
#include "offers/model/IRepItemRecords.h"
#include "offers/model/RepItemColumns.h"
#include "offers/model/RepItemTable.h"
#include "profile/model/IOffersProfile.h"
#include "search/model/presentation/SearchPresentationModel.h"
#include "search/model/SearchQueries.h"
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
// Rows in each table that is filled: 2,000 per campaign with 25 campaigns, 200 with 250.
constexpr int ROWS = 50000;
// Every fortieth item qualifies, which gives 1,250 candidates among 50,000 rows, so this limit can
// be reached. Raising it above 1,250 or lowering ROWS much would leave the items stage not ready.
constexpr int SEGMENTED = 1200;
// Ninety timed calls of each benchmark, one per repetition: the repetitions of all benchmarks
// run shuffled, so the machine's changes of speed, which last seconds, fall on each search and
// its count alike rather than on a block of consecutive calls of one of them.
constexpr int REPETITIONS = 90;

// The name labels the benchmark and the text is what is searched for.
struct Keyword {
    const char* name;
    QString text;
};
// "velvet" in every other row, "amber" in one row of 5,000, "zzqx" in none.
const std::vector<Keyword> KEYWORDS{{"frequent", "velvet"}, {"rare", "amber"}, {"none", "zzqx"}};

QString wordOf(int i)
{
    // Hits i = 17, 5017 and so on up to 45017, ten rows in all. They are all odd, so they replace
    // "Satin" and leave "Velvet" in its 25,000 even rows. As 5,000 divides by 25 and by 250, all
    // ten fall in campaign 18.
    if (i % 5000 == 17)
        return QStringLiteral("Amber");
    // With 25 campaigns "Velvet" reaches every campaign, 1,000 rows in each. With 250 the campaign
    // follows the parity of i, so only the 125 odd-numbered campaigns hold it, 200 rows in each.
    return i % 2 == 0 ? QStringLiteral("Velvet") : QStringLiteral("Satin");
}

// The catalogue's converter and the representative's segmented lines.
class BenchNeighbours : public Bean, public IRepItemRecords, public IOffersProfile {
public:
    RepItemVO repItemObjectToVo(const QVariantMap& row) const override
    {
        // Rows are converted by the offers table's own code, so the search pays for the real
        // conversion and not for a stub.
        return RepItemTable::fromRow(row);
    }
    RepItemReader repItemReader(const SqlStatement& statement) const override
    {
        return RepItemColumns::readerOf(statement);
    }
    QString acctTyp() const override { return QStringLiteral("REP"); }
    QVariantList oppurCampaignArr() const override { return {}; }
    QVariantList itemCampaignArr() const override { return {}; }
    QStringList sgmntdLineNrArray() const override { return segmented; }
    QString shpngFcltyCd() const override { return {}; }
    // Filled by writeItems while it inserts the catalogue; stays empty in the fixtures that hold
    // products only.
    QStringList segmented;
};

// One native database file with its tables, and the models of a search on it.
struct Stage {
    QTemporaryDir storage;
    EventBus bus;
    std::unique_ptr<Context> context;
    NativeLocalDataModel* native = nullptr;
    AppConfigModel* config = nullptr;
    BrochureModel* brochures = nullptr;
    BenchNeighbours* neighbours = nullptr;
    QObject owner;
    SearchPresentationModel* model = nullptr;
    // Chooses the table that the scans count and the value prepare gives the ordering switch.
    bool items = false;
    // False after any failed connection or insert. After a failed connection the model is null as
    // well, so the benchmarks test this first.
    bool ready = false;

    Stage(int campaigns, bool withItems)
        : items(withItems)
    {
        // Each stage points the root at its own directory before it connects, as the stages of
        // several fixtures are alive at the same time.
        AppStorage::setRoot(storage.path());
        context = std::make_unique<Context>(bus);
        auto* local = context->add<LocalDataModel>(QStringLiteral("localModel"));
        native = context->add<NativeLocalDataModel>(QStringLiteral("nativeModel"));
        config = context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        context->add<LanguageModel>(QStringLiteral("languageModel"));
        brochures = context->add<BrochureModel>(QStringLiteral("brochureModel"));
        context->add<BrochureProductLookup>(QStringLiteral("brochureProductLookup"));
        context->add<BrochureSearchRows>(QStringLiteral("brochureSearchRows"));
        neighbours = context->add<BenchNeighbours>(QStringLiteral("neighbours"));
        context->start();
        if (!local->connect() || !native->connect())
            return;
        AppConfigVO settings;
        FullRepOrderingVO ordering;
        ordering.enableSegmentedOrd = 1;
        settings.fullRepOrdering = QVariant::fromValue(ordering);
        config->setSettings(settings);
        // Only the fixture with catalogue items searches as a representative.
        config->userVO().isRep = withItems ? 1 : 0;
        holdBrochures(campaigns);
        // Products are written for every fixture; the items come on top of them and are skipped if
        // the products failed.
        ready = writeProducts(campaigns) && (!withItems || writeItems(campaigns));
        model = context->create<SearchPresentationModel>(&owner);
    }

    void holdBrochures(int campaigns)
    {
        for (int c = 1; c <= campaigns; ++c) {
            auto brochure = BrochureModel::Brochure::create();
            brochure->brochureID = QStringLiteral("b%1").arg(c);
            brochure->campaignNumber = c;
            brochure->campaignYear = 27;
            brochure->title = QStringLiteral("Brochure %1").arg(c);
            SpreadVO spread;
            spread.brochureID = brochure->brochureID;
            // The brochure and spread IDs are built the same way in writeProducts. Change both
            // together, or the product rows point at brochures that are not held.
            spread.spreadID = brochure->brochureID + QStringLiteral("-s1");
            brochure->pagesCollection = {spread};
            brochures->brochuresCollection.append(brochure);
        }
    }

    bool writeProducts(int campaigns)
    {
        BrochureProductTable table;
        table.setDatabase(native);
        if (!table.begin(false))
            return false;
        // Begun and ended with no product between; the insert is prepared after it, since SQLite
        // needs the table to exist at that point.
        table.end();
        SqlConnection* db = native->sqlc();
        SqlStatement insert = db->prepare(QStringLiteral(
            "INSERT INTO ProductVO_Tbl (productID, spreadID, brochureID, productName, searchName, "
            "price, pageNumber, campaignNumber) VALUES (?, ?, ?, ?, ?, ?, ?, ?);"));
        // A single transaction holds the 50,000 inserts, as a commit for each row would dominate
        // the set-up time.
        if (!insert.isValid() || !db->begin())
            return false;
        for (int i = 0; i < ROWS; ++i) {
            const int campaign = 1 + i % campaigns;
            const QString brochure = QStringLiteral("b%1").arg(campaign);
            // Row 0 becomes "Velvet cream 0" and row 17 "Amber cream 17". The product IDs are
            // digits only, so the keywords can match nothing but the names.
            const QString name = QStringLiteral("%1 cream %2").arg(wordOf(i)).arg(i);
            insert.bindAll(QVariantList{QString::number(100000 + i), brochure + "-s1", brochure,
                                        name, name.toLower(), 9.99, 2, campaign});
            if (!insert.exec())
                return false;
            // SQLite takes no new bindings on a stepped statement until it has been reset.
            insert.reset();
            insert.clearBindings();
        }
        return db->commit();
    }

    bool writeItems(int campaigns)
    {
        if (!RepItemTable(native).reload({}))
            return false;
        SqlConnection* db = native->sqlc();
        SqlStatement insert = db->prepare(QStringLiteral(
            "INSERT INTO RepItemVO_Tbl (lineNr, lineNrNm, campaignNumber, cmpgnYrNr, forSaleInd, "
            "prodTyp, brchrPrcAmt, isSupportFullRepOrd) VALUES (?, ?, ?, 2027, ?, 'REG', 4.5, "
            "1);"));
        if (!insert.isValid() || !db->begin())
            return false;
        for (int i = 0; i < ROWS; ++i) {
            // Number and campaign follow the same formulas as in writeProducts, so each item has a
            // product with the same number in the same campaign for the brochure look-up to find.
            const QString line = QString::number(100000 + i);
            if (i % 40 == 3 && neighbours->segmented.size() < SEGMENTED)
                neighbours->segmented.append(line);
            // Every third row, 16,667 of them, carries a lower-case "y", so a for-sale test that
            // minds the case would lose a third of the catalogue.
            insert.bindAll(QVariantList{line, QStringLiteral("%1 item %2").arg(wordOf(i)).arg(i),
                                        1 + i % campaigns, i % 3 == 0 ? "y" : "Y"});
            if (!insert.exec())
                return false;
            insert.reset();
            insert.clearBindings();
        }
        // A shorter list of segmented lines counts as a failure too, because the search would then
        // be measured on a lighter load than the one stated.
        return db->commit() && neighbours->segmented.size() == SEGMENTED;
    }

    // Called before every timed search: the ordering switch is shared by the whole process and the
    // page size by all searches on this stage, so both may still hold what another benchmark set.
    void prepare(int pageSize)
    {
        AppConstants::supportFullRepOrd = items;
        config->userVO().maxSearchResults = pageSize;
    }

    // The raw scan: the same keyword condition and pattern on the same table.
    std::string scanSql() const
    {
        // ?1 stands in several places but is one parameter, so a single bind serves them all. LIKE
        // ignores the case of ASCII letters by default, so "velvet" also matches "Velvet" in the
        // item names.
        return items ? "SELECT COUNT(*) FROM RepItemVO_Tbl WHERE (lineNrNm LIKE ?1 OR lineNr LIKE "
                       "?1);"
                     : "SELECT COUNT(*) FROM ProductVO_Tbl WHERE (productID LIKE ?1 OR searchName "
                       "LIKE ?1 OR productName LIKE ?1);";
    }
    // The same count with the search's own keyword test in place of LIKE.
    std::string keywordScanSql() const
    {
        // The function's name is pasted in because SQL cannot take it as a parameter. It must be
        // known to the connection, or preparing the statement fails and the scan is skipped.
        const std::string test = SearchQueries::KEYWORD_FUNCTION.toStdString();
        return items
                   ? "SELECT COUNT(*) FROM RepItemVO_Tbl WHERE " + test + "(?1, lineNrNm, lineNr);"
                   : "SELECT COUNT(*) FROM ProductVO_Tbl WHERE " + test +
                         "(?1, productID, searchName, productName);";
    }
};

// The stage stays null until a benchmark first needs it, so a fixture that is filtered out costs
// nothing.
struct Fixture {
    const char* name;
    int campaigns;
    bool items;
    std::unique_ptr<Stage> stage;
};

std::vector<Fixture>& fixtures()
{
    // Filled with push_back because the unique_ptr makes Fixture move-only, which rules out an
    // initializer list. The vector must not grow later: the registered benchmarks keep pointers to
    // its elements.
    static std::vector<Fixture> all = [] {
        std::vector<Fixture> made;
        made.push_back({"products-25", 25, false, nullptr});
        made.push_back({"products-250", 250, false, nullptr});
        made.push_back({"items-segmented", 25, true, nullptr});
        return made;
    }();
    return all;
}

Stage& stageOf(Fixture& fixture)
{
    // Runs inside the first benchmark of the fixture but ahead of its timed part, so filling the
    // tables is not counted.
    if (!fixture.stage)
        fixture.stage = std::make_unique<Stage>(fixture.campaigns, fixture.items);
    return *fixture.stage;
}

void searchBenchmark(benchmark::State& state, Fixture* fixture, Keyword keyword, int pageSize,
                     std::string name)
{
    Stage& stage = stageOf(*fixture);
    if (!stage.ready) {
        state.SkipWithError("no stage");
        return;
    }
    stage.prepare(pageSize);
    int rows = 0;
    // Only the search is timed. Its row count is kept and reported as a counter, which shows
    // whether a keyword found what the fixture intends.
    timed(state, name, [&] { rows = int(stage.model->search(keyword.text, keyword.text).size()); });
    state.counters["rows"] = rows;
}

void scanBenchmark(benchmark::State& state, Fixture* fixture, Keyword keyword, bool ownTest,
                   std::string name)
{
    Stage& stage = stageOf(*fixture);
    SqlConnection* db = stage.native->sqlc();
    if (!stage.ready || !db) {
        state.SkipWithError("no stage");
        return;
    }
    // Both forms take the pattern as ?1 and return one count, so everything below is the same for
    // them.
    const std::string sql = ownTest ? stage.keywordScanSql() : stage.scanSql();
    sqlite3_stmt* scan = nullptr;
    // Prepared once and outside the timed part, which leaves the bare scan as the baseline.
    if (sqlite3_prepare_v2(db->handle(), sql.c_str(), -1, &scan, nullptr) != SQLITE_OK) {
        state.SkipWithError("no scan");
        return;
    }
    // Made by the function that belongs to the search's own queries, so that both sides look for
    // the same pattern.
    const QByteArray pattern = SearchQueries::patternOf(keyword.text).toUtf8();
    sqlite3_bind_text(scan, 1, pattern.constData(), pattern.size(), SQLITE_TRANSIENT);
    int count = 0;
    timed(state, name, [&] {
        // COUNT(*) yields a single row, so this one step walks the whole table. The count has to
        // be read before the reset, which discards the row but keeps the binding for the next
        // call.
        sqlite3_step(scan);
        count = sqlite3_column_int(scan, 0);
        sqlite3_reset(scan);
    });
    sqlite3_finalize(scan);
    state.counters["matches"] = count;
}

void oneCallEach(benchmark::internal::Benchmark* registered)
{
    // One iteration in each of 90 repetitions gives 90 separate timings, enough for a 95th
    // percentile.
    registered->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(REPETITIONS);
}

// Subject and baseline are benchmark names, used as keys into samples().
struct Pair {
    std::string label;
    std::string subject;
    std::string baseline;
};

struct Figure {
    const char* name;
    double ms;
};

void printRatio(const std::string& line, Figure top, Figure bottom, const char* goal = "")
{
    // Skips the line when either figure is missing or zero, which also avoids a division by zero.
    if (top.ms <= 0 || bottom.ms <= 0)
        return;
    // For instance, 12 ms over 5 ms prints "ratio 2.40 x". The goal is plain text added to the
    // line and is not enforced.
    std::printf("%s: %s %.2f ms vs %s %.2f ms, ratio %.2f x%s\n", line.c_str(), top.name, top.ms,
                bottom.name, bottom.ms, top.ms / bottom.ms, goal);
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::vector<Pair> pairs;
    std::vector<Pair> scans;
    // Taken by reference because the address is handed to the benchmarks; a copy would be gone
    // when they run.
    for (Fixture& fixture : fixtures()) {
        for (const Keyword& keyword : KEYWORDS) {
            const std::string base = std::string(fixture.name) + "/" + keyword.name;
            // One scan for each fixture and keyword serves both page sizes, since a count does not
            // depend on the page size.
            const std::string scan = "BM_Scan/" + base;
            benchmark::RegisterBenchmark(scan.c_str(), scanBenchmark, &fixture, keyword, false,
                                         scan)
                ->Apply(oneCallEach);
            const std::string own = "BM_KeywordScan/" + base;
            benchmark::RegisterBenchmark(own.c_str(), scanBenchmark, &fixture, keyword, true, own)
                ->Apply(oneCallEach);
            // Here the search's keyword test is the subject and the LIKE count the baseline.
            scans.push_back({base, own, scan});
            for (int pageSize : {5, 20}) {
                // With two page sizes and two scans, the three fixtures and three keywords make 36
                // benchmarks.
                const std::string search = "BM_Search/" + base + "/page" + std::to_string(pageSize);
                benchmark::RegisterBenchmark(search.c_str(), searchBenchmark, &fixture, keyword,
                                             pageSize, search)
                    ->Apply(oneCallEach);
                pairs.push_back({base + "/page" + std::to_string(pageSize), search, scan});
            }
        }
    }
    RatioReporter reporter;
    // The samples exist only after this call, so all the ratios are worked out below it.
    reporter.run(argc, argv);
    for (const Pair& pair : pairs)
        printRatio("search " + pair.label, {"p95", percentile(samples()[pair.subject], 0.95)},
                   {"scan median", percentile(samples()[pair.baseline], 0.5)}, " (goal <= 3)");
    // The machine's own spread: a search that cost exactly the scan would show this ratio.
    for (const Pair& pair : scans)
        printRatio("scan " + pair.label, {"p95", percentile(samples()[pair.baseline], 0.95)},
                   {"its own median", percentile(samples()[pair.baseline], 0.5)});
    // Compares medians on both sides, as this is about the cost of the keyword test and not about
    // spread.
    for (const Pair& pair : scans)
        printRatio("count " + pair.label + " with the search's keyword test",
                   {"median", percentile(samples()[pair.subject], 0.5)},
                   {"LIKE", percentile(samples()[pair.baseline], 0.5)});
    // Puts back the process-wide switch that prepare left at the last fixture's value.
    AppConstants::supportFullRepOrd = false;
    return 0;
}
