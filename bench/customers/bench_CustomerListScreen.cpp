// The customer list opened from the menu in the running demonstration app (UK, the
// demonstration representative signed in) on a customer book of 5,000 customers, packaged in
// place of the demonstration's dozen: from the menu row's pick (the menu open) to the first frame
// drawn with the list complete (its rows laid out, no busy mark), against a bare page of as many
// plain rows pushed on the same stack with the same cross-fade, plus the menu's 500 ms closing
// slide that the pick waits for. The list's 1000 ms reload wait belongs to a pull, not to the
// opening, so it is not on this path.

#include "customers/model/CustomerDetailsModel.h"
#include "support/AssetsCopy.h"
#include "support/BulkAnswer.h"
#include "support/DemoScreenSteps.h"

#include <QGuiApplication>

#include <cstdio>

namespace {
constexpr int CUSTOMERS = 5000;
const QString LIST = QStringLiteral("CustomerListView");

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
    const QQuickItem* busy = DemoScreenBench::named(view, QStringLiteral("topGroup"));
    return demo_screen_steps::listLaidOut(view, QStringLiteral("filteredList"), rows) &&
           !(busy && busy->isVisible());
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    AssetsCopy assets(QStringLiteral(BEXA_SOURCE_DIR));
    if (!assets.ready() || !assets.write("json/GetCustomerDetails.json", customerBook())) {
        std::fprintf(stderr, "the customer book was not packaged\n");
        return 1;
    }
    DemoScreenBench bench;
    if (!bench.start(QStringLiteral("UK")) || !bench.signIn())
        return 1;
    auto* book = bench.app().context->get<CustomerDetailsModel>();
    if (!bench.waitFor([&] { return book->customerGroupList().size() >= CUSTOMERS; })) {
        std::fprintf(stderr, "the customer book did not load\n");
        return 1;
    }
    const int rows = int(book->customerGroupList().size());
    return bench.run(
        argc, argv,
        {{
            .name = "CustomerListOpen",
            .open =
                [&](int*) {
                    return demo_screen_steps::openFromMenu(
                        bench, LIST, LIST,
                        [rows](QQuickItem* view) { return listLaidOut(view, rows); });
                },
            .rows = rows,
            .baseline = "BarePageOpen",
            .transition = GlobalViewManager::globalPushTransition,
            .label = "customer list of 5,000 customers, menu pick",
            .steps = {{"the menu's closing slide", GlobalViewManager::SLIDE_MS}},
        }},
        "not on the path below: the list's 1000 ms reload wait, which only a pull starts");
}
