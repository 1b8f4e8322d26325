// A saved order of 200 lines opened from the saved orders in the running demonstration app
// (offscreen, UK, the demonstration representative signed in), each saved order's packaged
// detail grown to 200 lines from its own: from the row's tap (the event it raises) to the first
// frame drawn with the detail complete (every line laid out in its column, every line's picture
// placed, no spinner), against a bare page of 200 plain rows in a column pushed on the same
// stack with the same slide. The detail has no timed step of its own. Prints both medians and
// their ratio.

#include "order/dashboard/events/MyOrdersEvents.h"
#include "shell/utils/ComponentEvents.h"
#include "support/AssetsCopy.h"
#include "support/BulkAnswer.h"
#include "support/DemoAppRun.h"
#include "support/ScreenTap.h"

#include <QTest>

namespace {
constexpr int LINES = 200;
const QString SAVED_ORDERS = QStringLiteral("MyOrdersView");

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
         {"getRepPendingOrdDetl.json", "getRepPendingOrdDetl_880002.json",
          "getRepPendingOrdDetl_880003.json", "getRepPendingOrdDetl_880004.json"}) {
        const QByteArray grown = detail(QString::fromLatin1(answer));
        if (grown.isEmpty() || !assets.write(QStringLiteral("json/") + answer, grown))
            return false;
    }
    return true;
}

QQuickItem* part(RunningApp& app, const QString& name)
{
    return demo_sign_in::part(app, name);
}

// Every line in the detail's column, laid out.
bool linesLaidOut(QQuickItem* view)
{
    const QQuickItem* lines = findItemNamed(view, QStringLiteral("linesColumn"));
    int made = 0;
    for (const QQuickItem* row : lines ? lines->childItems() : QList<QQuickItem*>()) {
        if (row->property("lineData").isValid() && row->height() > 0)
            ++made;
    }
    return lines && lines->isVisible() && made >= LINES;
}

class SavedOrderScreen : public QObject {
    Q_OBJECT
public:
    explicit SavedOrderScreen(int repetitions)
        : m_repetitions(repetitions)
    {}

private Q_SLOTS:
    void run();

private:
    int m_repetitions;
};

void SavedOrderScreen::run()
{
    AssetsCopy assets(QStringLiteral(BEXA_SOURCE_DIR));
    QVERIFY(assets.ready() && writeDetails(assets));
    DemoAppRun run;
    QVERIFY(run.started());
    RunningApp& app = *run.running;
    screen_tap::signIn(app);
    if (QTest::currentTestFailed())
        return;
    demo_sign_in::tap(app, QStringLiteral("repPendingOrdersInfo"));
    QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->activeViewClass(), SAVED_ORDERS, 10000);
    const auto firstRow = [&app] {
        QTRY_VERIFY_WITH_TIMEOUT(part(app, QStringLiteral("myOrdersListItemRenderer")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
        QVERIFY(waitUntilSettled(app.window));
    };
    const auto tapFirstRow = [&app] {
        QQuickItem* row = part(app, QStringLiteral("myOrdersListItemRenderer"));
        ComponentEvents::raise(row, Event(MyOrdersEvents::ITEM_CLICK, row->property("index")));
    };
    const screen_tap::Samples samples = screen_tap::measure(app,
                                                            {QStringLiteral("MyOrderDetailView"),
                                                             screen_tap::BarePage::Column,
                                                             ViewNavigator::Default,
                                                             firstRow,
                                                             tapFirstRow,
                                                             linesLaidOut,
                                                             screen_tap::popBack(app),
                                                             {}},
                                                            LINES, m_repetitions);
    QVERIFY(samples.print("saved order of 200 lines, row tap to complete frame", 0,
                          "the screen has no timed step of its own"));
}
} // namespace

int main(int argc, char** argv)
{
    return screen_tap::main<SavedOrderScreen>(argc, argv);
}

#include "bench_SavedOrderScreen.moc"
