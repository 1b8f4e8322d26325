// A tap on an offer of the offers screen ("See Offer Details") to its detail pop-over
// complete: slid in, its title and every item's quantity box shown, laid out, its pictures placed
// and no spinner or busy overlay, as the demonstration representative sees it in UK: the first
// offer (a buy-and-get set) and the second (a list of three products). Each against a
// bare page of as many plain rows pushed on the same view stack, plus the pop-over's own timed
// steps: it starts sliding 1000 ms after it is opened and slides in over 1000 ms.

#include "core/managers/LoadingManager.h"
#include "support/DemoScreenBench.h"
#include "support/QuickSettle.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

namespace {
constexpr double OPEN_DELAY_MS = 1000;
constexpr double SLIDE_MS = 1000;

const QStringList detailKinds{QStringLiteral("offerDetailsVariationsPopOverView"),
                              QStringLiteral("offerDetailsProductListView"),
                              QStringLiteral("offerDetailsBuySetPopOverView")};

QQuickItem* detailsIn(QQuickWindow* window)
{
    for (const QString& kind : detailKinds) {
        if (QQuickItem* found = DemoScreenBench::named(window->contentItem(), kind))
            return found;
    }
    return nullptr;
}

void collectShown(const QQuickItem* item, const QString& name, int* count)
{
    if (item->objectName() == name && item->isVisible() && item->width() > 0)
        ++*count;
    for (const QQuickItem* child : item->childItems())
        collectShown(child, name, count);
}

int shownNamed(const QQuickItem* root, const QString& name)
{
    int count = 0;
    collectShown(root, name, &count);
    return count;
}

// The offers screen shown again (a page pushed over it tears it down), its rows loaded; the row
// of that offer.
QQuickItem* offerRow(DemoScreenBench& bench, int index)
{
    QQuickItem* row = nullptr;
    const bool shown = bench.waitFor([&] {
        QQuickItem* screen = bench.navigator()->activeView();
        row = DemoScreenBench::named(screen, QStringLiteral("offerRow%1").arg(index));
        return bench.navigator()->activeViewClass() == QLatin1String("OffersView") && row &&
               row->isVisible() && !LoadingManager::isOpen();
    });
    return shown && bench.settle() ? row : nullptr;
}

// One opening: the tap to the complete pop-over, then the pop-over closed (untimed).
double openDetails(DemoScreenBench& bench, int index, int* rows = nullptr)
{
    QQuickItem* row = offerRow(bench, index);
    if (!row)
        return -1;
    QPointer<QQuickItem> details;
    const double ms = bench.measure(
        [&] { QTest::mouseClick(bench.window(), Qt::LeftButton, {}, sceneCentre(row)); },
        [&] {
            details = detailsIn(bench.window());
            return details && details->y() == 0 && !LoadingManager::isOpen() &&
                   shownNamed(details, QStringLiteral("offerTitle")) > 0 &&
                   shownNamed(details, QStringLiteral("quantityBox")) > 0 &&
                   DemoScreenBench::isComplete(details);
        });
    if (ms < 0 || !details)
        return -1;
    if (rows)
        *rows = shownNamed(details, QStringLiteral("quantityBox"));
    QMetaObject::invokeMethod(details, "close", Q_ARG(double, 0));
    if (!bench.waitFor([&] { return detailsIn(bench.window()) == nullptr; }) || !bench.settle())
        return -1;
    return ms;
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    DemoScreenBench bench;
    if (!bench.start(QStringLiteral("UK")) || !bench.signIn())
        return 1;
    bench.navigator()->pushView(QStringLiteral("OffersView"),
                                QVariantMap{{QStringLiteral("navigationFromMenu"), true},
                                            {QStringLiteral("showSteps"), false}});
    const std::vector<DemoScreenBench::Step> steps{{"pop-over opening delay", OPEN_DELAY_MS},
                                                   {"pop-over slide", SLIDE_MS}};
    return bench.run(
        argc, argv,
        {{
             .name = "BuySetDetailsOpen",
             .open = [&](int* rows) { return openDetails(bench, 0, rows); },
             .baseline = "BarePageOfBuySetOpen",
             .transition = ViewNavigator::Immediate,
             .label = "offer details of a buy-and-get set, \"See Offer Details\" tapped",
             .steps = steps,
             .notOpened = "no details with items came up for offer 1",
         },
         {
             .name = "ProductListDetailsOpen",
             .open = [&](int* rows) { return openDetails(bench, 1, rows); },
             .baseline = "BarePageOfProductListOpen",
             .transition = ViewNavigator::Immediate,
             .label = "offer details of a product list, \"See Offer Details\" tapped",
             .steps = steps,
             .notOpened = "no details with items came up for offer 2",
         }});
}
