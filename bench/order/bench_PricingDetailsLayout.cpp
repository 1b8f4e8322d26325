// The pricing details lay every priced line out at once (no recycling) and sort them when
// shown. Measured: 200 priced lines sorted once by product name, turned into rows and laid
// out in a column of PricingDetailsItemRenderer sharing one style object as on the screen,
// offscreen with the software renderer, against a baseline column of 200 rows holding the
// same number of plain text and image items, made and laid out the same way in the same run.
// Goal: at most twice the baseline.

#include "core/utils/Money.h"
#include "order/checkout/model/presentation/PricingDetailLines.h"
#include "order/model/model/vo/OrderItemVO.h"
#include "support/QmlColumnStage.h"
#include "support/RatioReporter.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {
constexpr int LINES = 200;
// What one row holds: line number, campaign, name, quantity, availability, page and three
// price labels with their values; the picture and the availability icon.
constexpr int TEXTS_PER_ROW = 12;
constexpr int IMAGES_PER_ROW = 2;

const char* const CODES[] = {"GRN", "YLW", "RED", "GRY"};

QList<OrderItemVO> lines()
{
    QList<OrderItemVO> list;
    for (int i = 0; i < LINES; ++i) {
        OrderItemVO line;
        line.lineNr = QString::number(10000 + i);
        line.lineNrDesc =
            QStringLiteral("Product with a longer description %1").arg((i * 37) % LINES);
        line.itemCampaignNr = QString::number(1 + i % 12);
        line.itemCampaignYear = QStringLiteral("2027");
        line.qty = 1 + i % 3;
        line.avlbltyCd = QLatin1String(CODES[i % 4]);
        line.brchrTotalPrc = Money::fromNumber(12.99 + i);
        line.repTotalPrc = Money::fromNumber(9.99 + i);
        line.totalEarnings = Money::fromNumber(3 + i);
        line.pageNumber = i % 40;
        list.append(line);
    }
    return list;
}

PricingDetailLines::RowSettings rowSettings()
{
    PricingDetailLines::RowSettings settings;
    settings.brochurePriceTxt = QStringLiteral("Brochure Price");
    settings.representativePriceTxt = QStringLiteral("Representative Price");
    settings.commissionPriceTxt = QStringLiteral("Commission");
    settings.itemTxt = QStringLiteral("Item #");
    settings.brochureLabelCampaign = QStringLiteral("Campaign");
    settings.qtyTxt = QStringLiteral("Qty");
    settings.showBrochurePrice = settings.showRepTotalPrice = settings.showTotalEarning = true;
    settings.globalGreenText = QStringLiteral("Available");
    settings.globalYellowText = QStringLiteral("Limited");
    settings.globalRedText = QStringLiteral("Restocking");
    settings.globalGreyText = QStringLiteral("Out of stock");
    settings.showPaiIndicator = true;
    return settings;
}

const QByteArray pricingScene = R"(
import QtQuick
import Bexa.Order.Checkout
Column {
    property var lines: []
    width: 480
    PricingLineStyles {
        id: priceLineStyles
    }
    Repeater {
        model: lines
        delegate: PricingDetailsItemRenderer {
            required property var modelData
            width: 480
            lineStyles: priceLineStyles
            rowData: modelData
        }
    }
}
)";

const QList<OrderItemVO> g_lines = lines();

// Made after the application and gone before it, as the window needs.
std::unique_ptr<QmlColumnStage> g_stage;

QmlColumnStage& stage()
{
    if (!g_stage)
        g_stage = std::make_unique<QmlColumnStage>();
    return *g_stage;
}

void BM_PricingLines(benchmark::State& state)
{
    const PricingDetailLines::RowSettings settings = rowSettings();
    for (auto _ : state) {
        QList<OrderItemVO> sorted = g_lines;
        PricingDetailLines::sort(sorted, PricingDetailLines::BY_NAME);
        if (!stage().build(pricingScene, PricingDetailLines::rows(sorted, settings), LINES)) {
            state.SkipWithError("the pricing rows did not load");
            return;
        }
    }
}

void BM_PlainRows(benchmark::State& state)
{
    const QByteArray scene = QmlColumnStage::baselineScene(TEXTS_PER_ROW, IMAGES_PER_ROW);
    QVariantList data;
    for (const OrderItemVO& line : g_lines)
        data.append(QVariant::fromValue(line));
    for (auto _ : state) {
        if (!stage().build(scene, data, LINES)) {
            state.SkipWithError("the baseline did not load");
            return;
        }
    }
}

BENCHMARK(BM_PricingLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRows)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    RatioReporter reporter;
    reporter.run(argc, argv);
    reporter.printTimeRatio("pricing details: 200 priced lines sorted and laid out / 200 plain "
                            "rows of as many items",
                            "BM_PricingLines", "BM_PlainRows", "ms");
    std::fflush(stdout);
    g_stage.reset();
    return 0;
}
