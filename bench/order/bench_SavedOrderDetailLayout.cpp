// The saved order detail lays every line out at once (no recycling), so that its continue
// button sits below the last row. Measured: a column of 200 line rows made and laid out,
// offscreen with the software renderer, against a baseline column of 200 rows holding the same
// number of plain text and image items, made and laid out the same way in the same run. Goal:
// at most twice the baseline.

#include "Money.h"
#include "OrderItemVO.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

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

QByteArray baselineScene()
{
    QByteArray texts;
    for (int i = 0; i < TEXTS_PER_ROW; ++i)
        texts += "Text { text: \"Row \" + index + \" text " + QByteArray::number(i) + "\" }\n";
    QByteArray images;
    for (int i = 0; i < IMAGES_PER_ROW; ++i)
        images += "Image { width: 12; height: 12 }\n";
    return "import QtQuick\nColumn {\n property var lines: []\n width: 480\n"
           " Repeater {\n model: lines\n delegate: Column {\n required property int index\n"
           " width: 480\n" +
           texts + images + "Rectangle { width: 480; height: 1; color: \"#CCCCCC\" }\n}\n}\n}\n";
}

struct Stage {
    QQuickWindow window;
    QQmlEngine engine;
    QVariantList data = lines();

    Stage()
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        window.resize(480, 800);
        window.show();
    }

    // Made, placed in the window and laid out; false when the scene did not load.
    bool build(const QByteArray& qml)
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/bench/SavedOrderDetailLayout.qml")));
        std::unique_ptr<QObject> made(
            component.createWithInitialProperties({{QStringLiteral("lines"), data}}));
        auto* root = qobject_cast<QQuickItem*>(made.get());
        if (!root) {
            qWarning("%s", qPrintable(component.errorString()));
            return false;
        }
        root->setParentItem(window.contentItem());
        QCoreApplication::processEvents();
        const bool laidOut = root->height() > LINES;
        benchmark::DoNotOptimize(root->childItems().size());
        return laidOut;
    }
};

// Made after the application and gone before it, as the window needs.
std::unique_ptr<Stage> g_stage;

Stage& stage()
{
    if (!g_stage)
        g_stage = std::make_unique<Stage>();
    return *g_stage;
}

void BM_DetailLines(benchmark::State& state)
{
    for (auto _ : state) {
        if (!stage().build(detailScene)) {
            state.SkipWithError("the detail rows did not load");
            return;
        }
    }
}

void BM_PlainRows(benchmark::State& state)
{
    const QByteArray scene = baselineScene();
    for (auto _ : state) {
        if (!stage().build(scene)) {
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
