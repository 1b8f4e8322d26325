// The order history opened from the menu in the running demonstration app (offscreen, UK, the
// demonstration representative signed in) on 500 orders, packaged in place of the
// demonstration's handful: from the menu row's pick (the menu open) to the first frame drawn
// with the history complete (its rows laid out, no spinner), against a bare page of as many
// plain rows pushed on the same stack with the same cross-fade, plus the menu's 500 ms closing
// slide that the pick waits for. The first opening reads and stores the answer; later ones show
// the kept list while it is fresh. Prints both medians and their ratio.

#include "shell/consts/ViewConstants.h"
#include "support/AssetsCopy.h"
#include "support/BulkAnswer.h"
#include "support/DemoAppRun.h"
#include "support/ScreenTap.h"

#include <QTest>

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

class OrderHistoryScreen : public QObject {
    Q_OBJECT
public:
    explicit OrderHistoryScreen(int repetitions)
        : m_repetitions(repetitions)
    {}

private Q_SLOTS:
    void run();

private:
    int m_repetitions;
};

void OrderHistoryScreen::run()
{
    AssetsCopy assets(QStringLiteral(BEXA_SOURCE_DIR));
    QVERIFY(assets.ready() && assets.write("json/getOrders.json", orderHistory()));
    DemoAppRun run;
    QVERIFY(run.started());
    RunningApp& app = *run.running;
    screen_tap::signIn(app);
    if (QTest::currentTestFailed())
        return;
    const QString view = ViewConstants::ORDER_HISTORY_VIEW;
    QTRY_VERIFY_WITH_TIMEOUT(menuRowOf(app.app->menuPanel(), view) >= 0, 10000);
    const screen_tap::Samples samples = screen_tap::measure(
        app,
        {QStringLiteral("OrderHistoryView"),
         screen_tap::BarePage::List,
         GlobalViewManager::globalPushTransition,
         screen_tap::openMenu(app),
         screen_tap::pickMenuRow(app, view),
         [](QQuickItem* shown) {
             return screen_tap::listLaidOut(shown, QStringLiteral("orderList"), ORDERS);
         },
         screen_tap::popBack(app),
         {}},
        ORDERS, m_repetitions);
    QVERIFY(samples.print("order history of 500 orders, menu pick to complete frame",
                          GlobalViewManager::SLIDE_MS, "the menu's closing slide"));
}
} // namespace

int main(int argc, char** argv)
{
    return screen_tap::main<OrderHistoryScreen>(argc, argv);
}

#include "bench_OrderHistoryScreen.moc"
