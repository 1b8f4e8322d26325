// The saved order detail lays every line out at once (no recycling), so that its continue
// button sits below the last row. Measured: a column of 200 line rows made and laid out,
// offscreen with the software renderer, against a baseline column of 200 rows holding the same
// number of plain text and image items, made and laid out the same way in the same run. Goal:
// at most twice the baseline.

#include "core/utils/Money.h"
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
// What one line row holds: its labels and its pictures (product, indicator, invalid mark and
// the two controls).
constexpr int TEXTS_PER_ROW = 11;
constexpr int IMAGES_PER_ROW = 5;

const char* const CODES[] = {"GRN", "YLW", "RED", "GRY"};

QVariantList lines()
{
    QVariantList list;
    for (int i = 0; i < LINES; ++i) {
        OrderItemVO line;
        line.ordDetlId = QString::number(900000 + i);
        line.lineNr = QString::number(10000 + i);
        line.lineNrDesc = QStringLiteral("Product with a longer description %1").arg(i);
        line.frstNm = QStringLiteral("Ann");
        line.lastNm = QStringLiteral("Lee");
        line.itemCampaignNr = QStringLiteral("3");
        line.qty = 1 + i % 3;
        line.avlbltyCd = QLatin1String(CODES[i % 4]);
        line.validItem = i % 10 != 0;
        line.validationError = line.validItem ? QString() : QStringLiteral("Not sold any more");
        line.brchrTotalPrc = Money::fromNumber(12.99 + i);
        line.pageNumber = i % 40;
        list.append(QVariant::fromValue(line));
    }
    return list;
}

const QByteArray detailScene = R"(
import QtQuick
import Bexa.Order.Dashboard
Column {
    property var lines: []
    width: 480
    // As the screen hands its rows their settings: one object for every row.
    property var rowSettings: ({
        itemTxt: "Item #", brochureNumText: "Campaign", qtyTxt: "Qty", pgTxt: "P.",
        brochurePriceTxt: "Brochure Price", showRepTotalPrice: false, showTotalEarning: false,
        logoVisibility: true, mustRemovePAIGrey: true, showPersonalUse: true,
        personalUseText: "For personal use",
        globalGreenText: "Available", globalYellowText: "Limited",
        globalRedText: "Restocking", globalGreyText: "Out of stock"
    })
    OrderLineLabelStyles {
        id: lineStyles
    }
    Repeater {
        model: lines
        delegate: OrderDetailItemRenderer {
            required property var modelData
            width: 480
            lineData: modelData
            labelStyles: lineStyles
            settings: rowSettings
        }
    }
}
)";

const QVariantList g_lines = lines();

// Made after the application and gone before it, as the window needs.
std::unique_ptr<QmlColumnStage> g_stage;

QmlColumnStage& stage()
{
    if (!g_stage)
        g_stage = std::make_unique<QmlColumnStage>();
    return *g_stage;
}

void BM_DetailLines(benchmark::State& state)
{
    for (auto _ : state) {
        if (!stage().build(detailScene, g_lines, LINES)) {
            state.SkipWithError("the detail rows did not load");
            return;
        }
    }
}

void BM_PlainRows(benchmark::State& state)
{
    const QByteArray scene = QmlColumnStage::baselineScene(TEXTS_PER_ROW, IMAGES_PER_ROW);
    for (auto _ : state) {
        if (!stage().build(scene, g_lines, LINES)) {
            state.SkipWithError("the baseline did not load");
            return;
        }
    }
}

BENCHMARK(BM_DetailLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRows)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    RatioReporter reporter;
    reporter.run(argc, argv);
    reporter.printTimeRatio("saved order detail: 200 line rows / 200 plain rows of as many items",
                            "BM_DetailLines", "BM_PlainRows", "ms");
    std::fflush(stdout);
    g_stage.reset();
    return 0;
}
