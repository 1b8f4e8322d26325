// A hot-spot tap on a spread of the brochure viewer to the products panel complete: slid in,
// filled, its rows laid out and no spinner, as the demonstration representative sees it in UK.
// Against a bare page of as many plain rows pushed on the same view stack, plus the timed steps
// of the way: the page's 225 ms wait that tells a single tap from a double tap, then the panel's
// 1200 ms fill timer (its 0.8 s slide runs inside that time).

#include "brochure/DemoViewer.h"
#include "brochure/viewer/ui/comp/brochure/SpreadPageLogic.h"
#include "support/DemoScreenBench.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>

#include <cstdio>

namespace {
constexpr double FILL_TIMER_MS = 1200;
constexpr int SPREAD = 1;

QQuickItem* panelOf(QQuickItem* viewer)
{
    return viewer ? viewer->property("panel").value<QQuickItem*>() : nullptr;
}

int productCount(QQuickItem* panel)
{
    const auto* pm = panel->property("pm").value<QObject*>();
    const auto* products = pm ? pm->property("products").value<QObject*>() : nullptr;
    return products ? products->property("count").toInt() : 0;
}

// The page of the spread in view stands where the strip shows, the jump to it over.
bool inView(QQuickItem* strip)
{
    QVariant answer;
    QMetaObject::invokeMethod(strip, "pageAt", Q_RETURN_ARG(QVariant, answer),
                              Q_ARG(QVariant, SPREAD));
    const auto* page = answer.value<QQuickItem*>();
    if (!page)
        return false;
    const QRectF shown = strip->mapRectToScene(QRectF(0, 0, strip->width(), strip->height()));
    const QRectF placed = page->mapRectToScene(QRectF(0, 0, page->width(), page->height()));
    // A portrait spread is two pages wide, one of them in view.
    return placed.left() <= shown.left() + 1 && placed.right() >= shown.right() - 1;
}

// The viewer shown again (a page pushed over it tears it down) with its first spread after the
// cover in view and drawn.
QQuickItem* viewer(DemoScreenBench& bench)
{
    QQuickItem* screen = nullptr;
    bool shown = bench.waitFor([&] {
        screen = bench.navigator()->activeView();
        return screen && bench.navigator()->activeViewClass() == QLatin1String("BrochureView") &&
               screen->property("initialized").toBool();
    });
    QQuickItem* strip = DemoScreenBench::named(screen, QStringLiteral("spreadsViewerList"));
    auto* rule = screen ? screen->findChild<BrochureViewRule*>() : nullptr;
    shown =
        shown && strip && rule && bench.waitFor([&] { return rule->spreads()->count() > SPREAD; });
    if (shown && strip->property("indexInView").toInt() != SPREAD)
        QMetaObject::invokeMethod(strip, "setSelectedIndex", Q_ARG(QVariant, SPREAD));
    shown = shown && bench.waitFor([&] {
        return strip->property("indexInView").toInt() == SPREAD &&
               !strip->property("settling").toBool() &&
               rule->spreads()->recordAt<SpreadVO>(SPREAD)->isDownloaded == 1 && inView(strip);
    });
    return shown && bench.settle() ? screen : nullptr;
}

// One opening: the tap to the complete panel, then the panel closed by its header (untimed).
double openPanel(DemoScreenBench& bench, int* rows = nullptr)
{
    QQuickItem* screen = viewer(bench);
    if (!screen)
        return -1;
    QPointer<QQuickItem> panel;
    const double ms = bench.measure([&] { DemoViewer::tapHotSpot(bench.app(), screen); },
                                    [&] {
                                        panel = panelOf(screen);
                                        return panel && panel->y() == 0 &&
                                               panel->property("filled").toBool() &&
                                               DemoScreenBench::isComplete(panel);
                                    });
    if (ms < 0 || !panel)
        return -1;
    if (rows)
        *rows = productCount(panel);
    QMetaObject::invokeMethod(panel, "close");
    if (!bench.waitFor([&] { return panelOf(screen) == nullptr; }) || !bench.settle())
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
    if (!DemoViewer::open(bench.app())) {
        std::fprintf(stderr, "the brochure viewer did not open\n");
        return 1;
    }
    return bench.run(argc, argv,
                     {{
                         .name = "ProductsPanelOpen",
                         .open = [&](int* rows) { return openPanel(bench, rows); },
                         .baseline = "BarePageOpen",
                         .transition = ViewNavigator::Immediate,
                         .label = "products panel of a spread, hot-spot tap",
                         .steps = {{"single-tap wait", SpreadPageLogic::TIME_OUT},
                                   {"panel fill timer", FILL_TIMER_MS}},
                         .notOpened = "no products panel with rows came up",
                     }});
}
