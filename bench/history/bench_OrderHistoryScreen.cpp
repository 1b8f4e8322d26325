// The order history opened from the menu in the running demonstration app (UK, the
// demonstration representative signed in) on 500 orders, packaged in place of the
// demonstration's handful: from the menu row's pick (the menu open) to the first frame drawn
// with the history complete (its rows laid out, no spinner), against a bare page of as many
// plain rows pushed on the same stack with the same cross-fade, plus the menu's 500 ms closing
// slide that the pick waits for. The first opening reads and stores the answer; later ones show
// the kept list while it is fresh.

#include "shell/consts/ViewConstants.h"
#include "support/AssetsCopy.h"
#include "support/BulkAnswer.h"
#include "support/DemoScreenSteps.h"

#include <QGuiApplication>

#include <cstdio>

namespace {
constexpr int ORDERS = 500;

QByteArray orderHistory()
{
    QJsonObject answer = bulk_answer::packaged(QStringLiteral("json/getOrders.json"));
    QJsonObject tracking = answer.value("ordertracking").toObject();
    tracking["orderTrackingBean"] = bulk_answer::grown(
        tracking.value("orderTrackingBean").toArray(), ORDERS, [](QJsonObject order, int i) {
            const QString number = QString::number(600000 + i);
            order["ordNr"] = number;
            order["ordTrkgNr"] = QStringLiteral("TRK") + number;
            // Placed and last changed on the same day, so the date shown and the date sorted by
            // agree.
            const QString day = QStringLiteral("2026-01-%1").arg(1 + i % 28, 2, 10, QChar('0'));
            order["ordMgmtIpDt"] = day + QStringLiteral("T09:00:00");
            order["ordStusDt"] = day + QStringLiteral("T18:00:00");
            order["ordValue"] = 10 + i * 0.25;
            order["tevarOrdValue"] = QString::number(10 + i * 0.25, 'f', 2);
            return order;
        });
    answer["ordertracking"] = tracking;
    return bulk_answer::bytes(answer);
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    AssetsCopy assets(QStringLiteral(BEXA_SOURCE_DIR));
    if (!assets.ready() || !assets.write("json/getOrders.json", orderHistory())) {
        std::fprintf(stderr, "the order history was not packaged\n");
        return 1;
    }
    DemoScreenBench bench;
    if (!bench.start(QStringLiteral("UK")) || !bench.signIn())
        return 1;
    return bench.run(argc, argv,
                     {{
                         .name = "OrderHistoryOpen",
                         .open =
                             [&](int*) {
                                 return demo_screen_steps::openFromMenu(
                                     bench, ViewConstants::ORDER_HISTORY_VIEW,
                                     QStringLiteral("OrderHistoryView"), [](QQuickItem* view) {
                                         return demo_screen_steps::listLaidOut(
                                             view, QStringLiteral("orderList"), ORDERS);
                                     });
                             },
                         .rows = ORDERS,
                         .baseline = "BarePageOpen",
                         .transition = GlobalViewManager::globalPushTransition,
                         .label = "order history of 500 orders, menu pick",
                         .steps = {{"the menu's closing slide", GlobalViewManager::SLIDE_MS}},
                     }});
}
