// Reading one customer's order detail of 200 lines with 50,000 brochure products stored: the
// lines are read, each looks its product up in ProductVO_Tbl (by campaign and product id), the
// offered order types are worked out, and the detail is attached to its order and its row
// saved. The baseline is one full scan of the same product table (a count over a LIKE that no
// index serves). The goal is at most two scans. The detail's row is committed without waiting
// for the disk's sync (later synced commits and checkpoints take it along), yet the disk's
// writes still show in the wall time; the CPU-time ratio is printed beside the wall-time one.
#include "brochure/catalogue/model/BrochureModel.h"
#include "brochure/catalogue/model/BrochureProductLookup.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/storage/AppStorage.h"
#include "core/storage/db/SqlConnection.h"
#include "customers/model/CustPendingOrderModel.h"
#include "support/RatioReporter.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {
// 250 spreads of 200 products make the 50,000 stored. Their numbers run from 10000 to 59999, so
// all have five digits.
constexpr int SPREADS = 250;
constexpr int PRODUCTS_PER_SPREAD = 200;
constexpr int LINES = 200;
constexpr int FIRST_LINE = 10000;
// The order list and the detail both carry this id, which ties the detail to the one order in the
// list.
constexpr double ORDER_ID = 770001;

// Makes the request type and the answer handler callable from here, so an answer can be handed in
// directly with no call to a gateway.
struct IngestProbe : BrochureModel {
    using BrochureModel::DataRequest;
    using BrochureModel::onDataAnswer;
};

struct OrdersProbe : CustPendingOrderModel {
    using CustPendingOrderModel::onAnswer;
};

// Builds the brochure answer as text, as the model's handler takes it. Numbers run on from spread
// to spread: product 5 of spread 2 is 10000 + 2 * 200 + 5 = 10405, on page 4.
QByteArray brochureData()
{
    QJsonArray spreads;
    for (int s = 0; s < SPREADS; ++s) {
        QJsonArray products;
        for (int p = 0; p < PRODUCTS_PER_SPREAD; ++p) {
            const QString line = QString::number(FIRST_LINE + s * PRODUCTS_PER_SPREAD + p);
            products.append(QJsonObject{{"id", "P" + line},
                                        {"productId", line},
                                        {"name", "Product " + line},
                                        {"price", "12.99"},
                                        {"pageNumber", s * 2},
                                        {"spreadNumber", s}});
        }
        spreads.append(QJsonObject{
            {"id", "S" + QString::number(s)},
            {"type", "inner"},
            {"images", QJsonObject{{"small", QJsonObject{{"url", "https://img.example/s.jpg"}}}}},
            {"products", products}});
    }
    const QJsonObject data{{"brochureName", "Bench"}, {"spreads", spreads}};
    return QJsonDocument(QJsonObject{{"getBrochureDataResp", QJsonObject{{"brochureData", data}}}})
        .toJson(QJsonDocument::Compact);
}

// Wraps an envelope as a successful answer to the given action, the form in which the order model
// gets both its list and its detail.
GatewayAnswer answerOf(const QString& action, const QJsonObject& envelope)
{
    GatewayAnswer answer;
    answer.call = GatewayCall(action, QString(), QString());
    answer.envelope = envelope;
    answer.success = true;
    return answer;
}

// Lines spread over the whole product range, every line of the one campaign stored.
GatewayAnswer detailAnswer()
{
    QJsonArray items;
    const int stride = SPREADS * PRODUCTS_PER_SPREAD / LINES;
    for (int i = 0; i < LINES; ++i)
        items.append(QJsonObject{{"lineNr", QString::number(FIRST_LINE + i * stride + i % stride)},
                                 {"itemCampaignYear", "2027"},
                                 {"itemCampaignNr", "3"},
                                 {"qty", 1 + i % 3},
                                 {"brchrPrcAmt", "12.99"},
                                 {"itemTotalPrice", "12.99"},
                                 {"ordDetlId", QString::number(900000 + i)},
                                 {"avlbltyCd", "GRN"},
                                 {"validItem", true}});
    const QJsonObject detail{{"ordId", ORDER_ID}, {"custId", 1},      {"cmpgnNr", 3},
                             {"cmpgnYrNr", 2027}, {"frstNm", "Maya"}, {"items", items}};
    return answerOf(CustPendingOrderModel::DETAIL,
                    {{"success", true}, {"custPendingOrdDetl", QJsonArray{detail}}});
}

// Everything the benchmarks need, built once: models, settings, stored products and one pending
// order. The order of the members matters, as they are destroyed in reverse: the context goes
// before the bus it was given, and the storage folder goes last.
struct Stage {
    QTemporaryDir storage;
    EventBus bus;
    std::unique_ptr<Context> context;
    NativeLocalDataModel* native = nullptr;
    OrdersProbe* orders = nullptr;
    bool ready = false;

    Stage()
    {
        // The root is set before any model is made or connected, so that the databases land in the
        // temporary folder.
        AppStorage::setRoot(storage.path());
        context = std::make_unique<Context>(bus);
        auto* local = context->add<LocalDataModel>(QStringLiteral("localModel"));
        native = context->add<NativeLocalDataModel>(QStringLiteral("nativeModel"));
        auto* config = context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        context->add<LanguageModel>(QStringLiteral("languageModel"));
        auto* brochures = context->add<IngestProbe>(QStringLiteral("brochureModel"));
        context->add<BrochureProductLookup>(QStringLiteral("brochureProductLookup"));
        orders = context->add<OrdersProbe>(QStringLiteral("custPendingOrderModel"));
        context->start();
        // If either database does not open, ready stays false, and the benchmarks that check it
        // skip with an error.
        if (!local->connect() || !native->connect())
            return;
        AppConfigVO settings;
        settings.fullRepOrdering = QVariant::fromValue(FullRepOrderingVO());
        // The one order type covers campaign 2027_3, the year and number that every order line
        // carries. The detail benchmark later expects exactly one type in the result.
        OrderTypeVO regular;
        regular.ordTyp = QStringLiteral("REG");
        regular.itemCampaignList = {QStringLiteral("2027_3")};
        settings.orderTypeList = {regular};
        config->setSettings(settings);
        // The request and the collection share the same brochure object. Its campaign number 3 is
        // the one used by the order lines and the look-up keys.
        IngestProbe::DataRequest request;
        request.brochure = BrochureModel::Brochure::create();
        request.brochure->brochureID = QStringLiteral("bench");
        request.brochure->campaignNumber = 3;
        brochures->brochuresCollection = {request.brochure};
        brochures->onDataAnswer(request, brochureData());
        // Brings in the list with its single order first, so that the detail has an order to be
        // attached to; the size check below confirms it.
        orders->onAnswer(
            answerOf(CustPendingOrderModel::LIST,
                     {{"success", true},
                      {"pendingOrdersList", QJsonArray{QJsonObject{{"ordId", ORDER_ID}}}}}));
        ready = orders->custPendingOrderList().size() == 1;
    }
};

// Built on the first call, which each benchmark makes ahead of its loop, so storing 50,000
// products is not timed. The later benchmarks work on the same stage.
Stage& stage()
{
    static Stage built;
    return built;
}

void BM_DetailOf200Lines(benchmark::State& state)
{
    Stage& s = stage();
    if (!s.ready) {
        state.SkipWithError("no stage");
        return;
    }
    // The answer is built once outside the loop; each iteration reads the same detail again for
    // the same order.
    const GatewayAnswer answer = detailAnswer();
    for (auto _ : state)
        s.orders->onAnswer(answer);
    const auto detail =
        s.orders->selectedCustPendingOrderVO()
            ? s.orders->selectedCustPendingOrderVO()->orderDetail.value<CustPendingOrderDetailVO>()
            : CustPendingOrderDetailVO();
    // Checked once, after the loop. The size comes first, since last() must not be called on an
    // empty list. A spread id on the last line shows that its product was found in the store.
    if (detail.orderItems.size() != LINES || detail.orderItems.last().spreadID.isEmpty() ||
        s.orders->itemOrderTypeList().size() != 1)
        state.SkipWithError("the detail was not read whole");
}

// Times the product look-ups alone, with the same 200 numbers as the detail's lines, to show how
// much of the detail's time they take. Each key pairs a product number with campaign 3.
void BM_LookUpsOnly(benchmark::State& state)
{
    Stage& s = stage();
    auto* lookup = s.context->get<IBrochureProductInfo>();
    QList<std::pair<QString, double>> keys;
    const int stride = SPREADS * PRODUCTS_PER_SPREAD / LINES;
    for (int i = 0; i < LINES; ++i)
        keys.append({QString::number(FIRST_LINE + i * stride + i % stride), 3});
    for (auto _ : state)
        benchmark::DoNotOptimize(lookup->getProductInfoList(keys));
}

void BM_OneFullProductScan(benchmark::State& state)
{
    Stage& s = stage();
    SqlConnection* db = s.native->sqlc();
    if (!s.ready || !db) {
        state.SkipWithError("no stage");
        return;
    }
    sqlite3_stmt* scan = nullptr;
    // Prepared once, so the loop times only the running of the query. The pattern starts with a
    // wildcard, so each name has to be examined; the names made here read "Product 10405" and the
    // like, so the count is 0 after a full pass.
    sqlite3_prepare_v2(db->handle(),
                       "SELECT COUNT(*) FROM ProductVO_Tbl WHERE productName LIKE '%velvet%';", -1,
                       &scan, nullptr);
    for (auto _ : state) {
        // A count without grouping gives exactly one row, so one step does the whole scan. The
        // reset lets the next iteration run it afresh.
        sqlite3_step(scan);
        benchmark::DoNotOptimize(sqlite3_column_int(scan, 0));
        sqlite3_reset(scan);
    }
    sqlite3_finalize(scan);
}

// The ratio of CPU times as well, from the same runs.
class CpuRatioReporter : public RatioReporter {
public:
    // Notes the CPU times by benchmark name, then passes the runs on; without that last call the
    // base class would not see them and could print no wall-time ratio.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Means, medians and other aggregates are reported as runs too, and failed runs carry
            // no usable time; both are left out of the median.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_cpu[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
        }
        RatioReporter::ReportRuns(runs);
    }

    // Prints nothing when either side has no time, for instance when a filter left it out. The
    // text says ms, and the adjusted time comes in the unit a benchmark is registered with, so
    // both must stay in milliseconds.
    void printCpuRatio(const char* label, const std::string& subject,
                       const std::string& baseline) const
    {
        const double s = medianOf(subject);
        const double b = medianOf(baseline);
        if (s > 0 && b > 0)
            std::printf("%s (CPU time): %.1f ms vs baseline %.1f ms, ratio %.2f x\n", label, s, b,
                        s / b);
    }

private:
    // Sorts a copy, as the method is const. With an even count it takes the upper of the two
    // middle values: of four times, the one at index 2. An unknown name gives 0.
    double medianOf(const std::string& name) const
    {
        const auto found = m_cpu.find(name);
        if (found == m_cpu.end() || found->second.empty())
            return 0;
        std::vector<double> times = found->second;
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }

    std::map<std::string, std::vector<double>> m_cpu;
};

BENCHMARK(BM_DetailOf200Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookUpsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneFullProductScan)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    // The application object comes first, because the reporter's run builds the stage with its
    // models and databases.
    QCoreApplication app(argc, argv);
    CpuRatioReporter reporter;
    reporter.run(argc, argv);
    const char* label = "customer order detail of 200 lines / one full product scan";
    reporter.printTimeRatio(label, "BM_DetailOf200Lines", "BM_OneFullProductScan", "ms");
    reporter.printCpuRatio(label, "BM_DetailOf200Lines", "BM_OneFullProductScan");
    // Both ratios are for reading only; the exit status is 0 whatever they come to.
    return 0;
}
