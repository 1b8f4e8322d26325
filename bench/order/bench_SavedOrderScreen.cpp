// A saved order of 200 lines opened from the saved orders in the running demonstration app (UK,
// the demonstration representative signed in), each saved order's packaged detail grown to 200
// lines from its own: from the row's tap (the event it raises) to the first frame drawn with
// the detail complete (every line laid out in its column with its picture placed, no spinner),
// against a bare page of 200 plain rows laid out in a column, as the detail lays out its lines,
// pushed on the same stack with the same slide. The detail has no timed step of its own.

#include "order/dashboard/events/MyOrdersEvents.h"
#include "shell/utils/ComponentEvents.h"
#include "support/AssetsCopy.h"
#include "support/BulkAnswer.h"
#include "support/DemoScreenSteps.h"

#include <QGuiApplication>

#include <cstdio>

namespace {
constexpr int LINES = 200;
const QString SAVED_ORDERS = QStringLiteral("MyOrdersView");
const QString DETAIL = QStringLiteral("MyOrderDetailView");

// The saved order's detail answer with its lines grown to LINES.
QByteArray detail(const QString& answer)
{
    QJsonObject body = bulk_answer::packaged(QStringLiteral("json/") + answer);
    QJsonObject response = body.value("pendingOrdDetlResp").toObject();
    QJsonArray orders = response.value("repPendingOrdDetl").toArray();
    QJsonObject order = orders.at(0).toObject();
    const QString id = QString::number(order.value("ordId").toInteger());
    order["items"] =
        bulk_answer::grown(order.value("items").toArray(), LINES, [&id](QJsonObject line, int i) {
            line["ordDetlId"] = QStringLiteral("B%1-%2").arg(id).arg(i);
            return line;
        });
    orders[0] = order;
    response["repPendingOrdDetl"] = orders;
    body["pendingOrdDetlResp"] = response;
    return bulk_answer::bytes(body);
}

bool writeDetails(AssetsCopy& assets)
{
    for (const char* answer :
         {"getRepPendingOrdDetl_880001.json", "getRepPendingOrdDetl_880002.json",
          "getRepPendingOrdDetl_880003.json", "getRepPendingOrdDetl_880004.json"}) {
        const QByteArray grown = detail(QString::fromLatin1(answer));
        if (grown.isEmpty() || !assets.write(QStringLiteral("json/") + answer, grown))
            return false;
    }
    return true;
}

// Every line in the detail's column, laid out.
bool linesLaidOut(QQuickItem* view)
{
    const QQuickItem* lines = DemoScreenBench::named(view, QStringLiteral("linesColumn"));
    int made = 0;
    for (const QQuickItem* row : lines ? lines->childItems() : QList<QQuickItem*>()) {
        if (row->property("lineData").isValid() && row->height() > 0)
            ++made;
    }
    return lines && lines->isVisible() && made >= LINES;
}

// One opening: the first saved order's row tapped on the saved orders, to the complete detail,
// then back (untimed).
double openDetail(DemoScreenBench& bench)
{
    QQuickItem* row = nullptr;
    if (!bench.waitFor([&] {
            row = DemoScreenBench::named(bench.navigator()->activeView(),
                                         QStringLiteral("myOrdersListItemRenderer"));
            return row && demo_screen_steps::shown(bench, SAVED_ORDERS);
        }) ||
        !bench.settle())
        return -1;
    const double ms = bench.measure(
        [&] {
            ComponentEvents::raise(row, Event(MyOrdersEvents::ITEM_CLICK, row->property("index")));
        },
        [&] {
            return demo_screen_steps::shown(bench, DETAIL) &&
                   linesLaidOut(bench.navigator()->activeView());
        });
    return ms >= 0 && demo_screen_steps::popBack(bench) ? ms : -1;
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    AssetsCopy assets(QStringLiteral(BEXA_SOURCE_DIR));
    if (!assets.ready() || !writeDetails(assets)) {
        std::fprintf(stderr, "the saved orders' details were not packaged\n");
        return 1;
    }
    DemoScreenBench bench;
    if (!bench.start(QStringLiteral("UK")) || !bench.signIn())
        return 1;
    QQuickItem* tile = DemoScreenBench::named(bench.navigator()->activeView(),
                                              QStringLiteral("repPendingOrdersInfo"));
    if (!tile) {
        std::fprintf(stderr, "the dashboard shows no saved orders\n");
        return 1;
    }
    QTest::mouseClick(bench.window(), Qt::LeftButton, {}, sceneCentre(tile));
    if (!bench.waitFor([&] { return demo_screen_steps::shown(bench, SAVED_ORDERS); })) {
        std::fprintf(stderr, "the saved orders did not open\n");
        return 1;
    }
    return bench.run(argc, argv,
                     {{
                         .name = "SavedOrderOpen",
                         .open = [&](int*) { return openDetail(bench); },
                         .rows = LINES,
                         .baseline = "BareColumnOpen",
                         .column = true,
                         .label = "saved order of 200 lines, row tap",
                     }});
}
