// The customer list opened from the menu in the running demonstration app (offscreen, UK, the
// demonstration representative signed in) on a customer book of 5,000 customers, packaged in
// place of the demonstration's dozen: from the menu row's pick (the menu open) to the first frame
// drawn with the list complete (its rows laid out, no busy mark, no picture loading), against a
// bare page of as many plain rows pushed on the same stack with the same cross-fade, plus the
// menu's 500 ms closing slide that the pick waits for. The list's 1000 ms reload wait belongs to
// a pull, not to the opening, so it is not on this path. Prints both medians and their ratio.

#include "customers/model/CustomerDetailsModel.h"
#include "support/AssetsCopy.h"
#include "support/BulkAnswer.h"
#include "support/DemoAppRun.h"
#include "support/ScreenTap.h"

#include <QTest>

namespace {
constexpr int CUSTOMERS = 5000;

QByteArray customerBook()
{
    QJsonObject answer = bulk_answer::packaged(QStringLiteral("json/GetCustomerDetails.json"));
    QJsonObject profile = answer.value("custProfile").toObject();
    profile["custProfileList"] = bulk_answer::grown(
        profile.value("custProfileList").toArray(), CUSTOMERS, [](QJsonObject customer, int i) {
            customer["frstNm"] = customer.value("frstNm").toString() + QString::number(i / 12);
            customer["custId"] = QStringLiteral("BULK-C-%1").arg(i);
            customer["mobilePhonNr"] = QStringLiteral("7%1").arg(i, 8, 10, QChar('0'));
            customer["emailAddrTxt"] = QStringLiteral("customer%1@example.com").arg(i);
            return customer;
        });
    answer["custProfile"] = profile;
    return bulk_answer::bytes(answer);
}

// The list's rows in place and the refresh's busy mark away.
bool listLaidOut(QQuickItem* view, int rows)
{
    return screen_tap::listLaidOut(view, QStringLiteral("filteredList"), rows) &&
           screen_tap::hidden(view, QStringLiteral("topGroup"));
}

class CustomerListScreen : public QObject {
    Q_OBJECT
public:
    explicit CustomerListScreen(int repetitions)
        : m_repetitions(repetitions)
    {}

private Q_SLOTS:
    void run();

private:
    int m_repetitions;
};

void CustomerListScreen::run()
{
    AssetsCopy assets(QStringLiteral(BEXA_SOURCE_DIR));
    QVERIFY(assets.ready() && assets.write("json/GetCustomerDetails.json", customerBook()));
    DemoAppRun run;
    QVERIFY(run.started());
    RunningApp& app = *run.running;
    screen_tap::signIn(app);
    if (QTest::currentTestFailed())
        return;
    auto* book = app.context->get<CustomerDetailsModel>();
    QTRY_VERIFY_WITH_TIMEOUT(book->customerGroupList().size() >= CUSTOMERS, 60000);
    const int rows = int(book->customerGroupList().size());
    const QString view = QStringLiteral("CustomerListView");
    QTRY_VERIFY_WITH_TIMEOUT(menuRowOf(app.app->menuPanel(), view) >= 0, 10000);
    const screen_tap::Samples samples =
        screen_tap::measure(app,
                            {view,
                             screen_tap::BarePage::List,
                             GlobalViewManager::globalPushTransition,
                             screen_tap::openMenu(app),
                             screen_tap::pickMenuRow(app, view),
                             [rows](QQuickItem* shown) { return listLaidOut(shown, rows); },
                             screen_tap::popBack(app),
                             {}},
                            rows, m_repetitions);
    QVERIFY(samples.print(
        "customer list of 5,000 customers, menu pick to complete frame",
        GlobalViewManager::SLIDE_MS, "the menu's closing slide",
        "not on this path: the list's 1000 ms reload wait, which only a pull starts"));
}
} // namespace

int main(int argc, char** argv)
{
    return screen_tap::main<CustomerListScreen>(argc, argv);
}

#include "bench_CustomerListScreen.moc"
