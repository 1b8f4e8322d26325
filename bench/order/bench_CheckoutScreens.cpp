// Checkout's review and its pricing details in the running demonstration app (UK, the
// demonstration representative signed in, every saved order added to the order and the add-on
// steps walked as a user walks them, on the packaged answers): from the delivery step's Continue
// to the first frame drawn with the review complete (priced, its step rows laid out, no
// spinner), and from the review's pricing details button to the first frame drawn with the
// pricing details complete (every priced line laid out with its picture placed, no spinner),
// each against a bare page of as many plain rows in a column pushed on the same stack with the
// same slide. Neither screen has a timed step of its own. Prints both medians and their ratio
// for each.

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "support/DemoScreenSteps.h"
#include "support/DemoSteps.h"
#include "support/MarketText.h"

#include <QGuiApplication>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {
// The totals drawn above the review's step rows and the pricing details' lines.
constexpr int TOTAL_LINES = 6;

QQuickItem* part(RunningApp& app, const QString& name)
{
    return demo_sign_in::part(app, name);
}

QObject* model(RunningApp& app)
{
    return demo_steps::activeModel(app);
}

// The screen's content scrolled to its end, where its Continue sits.
void scrollToEnd(RunningApp& app)
{
    QQuickItem* content = part(app, QStringLiteral("content"));
    QVERIFY(content);
    QVERIFY(waitUntilSettled(app.window));
    content->setProperty("contentY", std::max(0.0, content->property("contentHeight").toDouble() -
                                                       content->height()));
    QVERIFY(waitUntilSettled(app.window));
}

void tapAction(RunningApp& app)
{
    QTRY_COMPARE(part(app, QStringLiteral("actionButton"))->property("label").toString(),
                 marketText(app, QStringLiteral("chk_btn_add_and_continue")));
    demo_sign_in::tap(app, QStringLiteral("actionButton"));
}

// From the order dashboard through the saved orders, the summary and the add-on steps to the
// delivery step, its choices filled.
void walkToDelivery(RunningApp& app)
{
    using demo_steps::waitFor;
    demo_sign_in::tap(app, QStringLiteral("repPendingOrdersInfo"));
    waitFor(app, QStringLiteral("MyOrdersView"));
    demo_sign_in::tap(app, QStringLiteral("selectAllTicker"));
    demo_sign_in::tap(app, QStringLiteral("addToOrder"));
    waitFor(app, QStringLiteral("OrderSummaryView"));
    QTRY_VERIFY_WITH_TIMEOUT(model(app) && model(app)->property("displayed").toBool(), 10000);
    scrollToEnd(app);
    demo_sign_in::tap(app, QStringLiteral("continueButton"));
    waitFor(app, QStringLiteral("BrochurePacksView"));
    if (QTest::currentTestFailed())
        return;
    demo_steps::setQuantity(app, QStringLiteral("packRow0"), QStringLiteral("2"));
    tapAction(app);
    if (AlertManager::isOpen())
        AlertManager::alertPopup()->pressButton();
    waitFor(app, QStringLiteral("DemoBrochureListView"));
    demo_sign_in::tap(app, QStringLiteral("actionButton"));
    waitFor(app, QStringLiteral("OffersView"));
    QTRY_VERIFY_WITH_TIMEOUT(part(app, QStringLiteral("offersTabBar")), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(model(app) && model(app)->property("listShown").toBool(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QVERIFY(waitUntilSettled(app.window));
    demo_sign_in::tap(app, QStringLiteral("continueButton"));
    waitFor(app, QStringLiteral("RepOnlyMaterialsView"));
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(part(app, QStringLiteral("salesToolRow0")), 10000);
    demo_steps::setQuantity(app, QStringLiteral("salesToolRow0"), QStringLiteral("1"));
    tapAction(app);
    waitFor(app, QStringLiteral("ShippingView"));
}

// The delivery step ready for its Continue: its choices filled and the button in view.
void deliveryReady(RunningApp& app)
{
    QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->activeViewClass(), QStringLiteral("ShippingView"),
                              10000);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&app] {
            const auto* rules = app.navigator()->activeView()->property("rules").value<QObject*>();
            return rules && rules->property("filled").toBool();
        }(),
        10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    scrollToEnd(app);
}

// The review ready for its pricing details button: priced and the button in view.
void reviewReady(RunningApp& app)
{
    QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->activeViewClass(), QStringLiteral("ReviewOrderView"),
                              10000);
    QTRY_VERIFY_WITH_TIMEOUT(model(app) && model(app)->property("displayed").toBool(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QQuickItem* button = nullptr;
    QTRY_VERIFY((button = part(app, QStringLiteral("pricingDetailsButton"))) &&
                button->isVisible());
    QQuickItem* content = part(app, QStringLiteral("content"));
    QVERIFY(content && waitUntilSettled(app.window));
    const double top =
        button->mapToItem(content->property("contentItem").value<QQuickItem*>(), QPointF(0, 0)).y();
    const double room = content->property("contentHeight").toDouble() - content->height();
    content->setProperty("contentY", std::clamp(top, 0.0, std::max(0.0, room)));
    QVERIFY(waitUntilSettled(app.window));
}

// The rows of the column named column that show a record (rowData), with the totals above them.
int rowsIn(const QQuickItem* view, const QString& column)
{
    const QQuickItem* rows = findItemNamed(view, column);
    int made = 0;
    for (const QQuickItem* row : rows ? rows->childItems() : QList<QQuickItem*>()) {
        if (row->property("rowData").isValid() && row->height() > 0)
            ++made;
    }
    return made;
}

int rowsShown(DemoScreenBench& bench, const QString& column)
{
    return rowsIn(bench.navigator()->activeView(), column) + TOTAL_LINES;
}

bool reviewComplete(QQuickItem* view)
{
    auto* pm = view->property("presentationModel").value<QObject*>();
    return pm && pm->property("displayed").toBool() &&
           rowsIn(view, QStringLiteral("stepList")) == pm->property("rows").toList().size();
}

bool pricingComplete(QQuickItem* view)
{
    auto* pm = view->property("presentationModel").value<QObject*>();
    return pm && pm->property("shown").toBool() &&
           rowsIn(view, QStringLiteral("lineList")) == pm->property("lines").toList().size();
}

// The delivery step ready for its Continue, from it or from the review above it.
void toDelivery(DemoScreenBench& bench)
{
    if (bench.navigator()->activeViewClass() == QLatin1String("ReviewOrderView"))
        QVERIFY(demo_screen_steps::popBack(bench));
    deliveryReady(bench.app());
}

// The review ready for its pricing details button, from the delivery step or from the review.
void toReview(DemoScreenBench& bench)
{
    if (bench.navigator()->activeViewClass() == QLatin1String("ShippingView")) {
        deliveryReady(bench.app());
        demo_sign_in::tap(bench.app(), QStringLiteral("continueButton"));
    }
    reviewReady(bench.app());
}

// One opening: the screen below made ready (untimed), then from the tap of the button of that
// name to the complete screen of that class, then back (untimed); rows, where given, gets the
// rows the screen lays out.
double open(DemoScreenBench& bench, void (*ready)(DemoScreenBench&), const QString& button,
            const QString& viewClass, bool (*complete)(QQuickItem*), const QString& column,
            int* rows = nullptr)
{
    ready(bench);
    const QQuickItem* control = part(bench.app(), button);
    if (QTest::currentTestFailed() || !control || !bench.settle())
        return -1;
    const double ms = bench.measure(
        [&] { QTest::mouseClick(bench.window(), Qt::LeftButton, {}, sceneCentre(control)); },
        [&] {
            return demo_screen_steps::shown(bench, viewClass) &&
                   complete(bench.navigator()->activeView());
        });
    if (ms < 0)
        return -1;
    if (rows)
        *rows = rowsShown(bench, column);
    return demo_screen_steps::popBack(bench) ? ms : -1;
}

double openReview(DemoScreenBench& bench, int* rows = nullptr)
{
    return open(bench, toDelivery, QStringLiteral("continueButton"),
                QStringLiteral("ReviewOrderView"), reviewComplete, QStringLiteral("stepList"),
                rows);
}

double openPricing(DemoScreenBench& bench, int* rows = nullptr)
{
    return open(bench, toReview, QStringLiteral("pricingDetailsButton"),
                QStringLiteral("PricingDetailsView"), pricingComplete, QStringLiteral("lineList"),
                rows);
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    DemoScreenBench bench;
    if (!bench.start(QStringLiteral("UK")) || !bench.signIn())
        return 1;
    walkToDelivery(bench.app());
    if (QTest::currentTestFailed()) {
        std::fprintf(stderr, "the checkout did not reach its delivery step\n");
        return 1;
    }
    // The packaged availability answer lists the same lines out of stock on every check, so the
    // pricing details button would open their list each time, as the journey's placing from the
    // pricing details avoids too.
    bench.app().context->get<AppConfigModel>()->setFullRepOrderingSetting(
        &FullRepOrderingVO::showReplacementProducts, 0);
    return bench.run(argc, argv,
                     {{
                          .name = "ReviewOpen",
                          .open = [&](int* rows) { return openReview(bench, rows); },
                          .baseline = "BareReviewOpen",
                          .column = true,
                          .label = "checkout review, the delivery step's Continue",
                          .notOpened = "the review or its pricing details did not open",
                      },
                      {
                          .name = "PricingDetailsOpen",
                          .open = [&](int* rows) { return openPricing(bench, rows); },
                          .baseline = "BarePricingOpen",
                          .column = true,
                          .label = "pricing details, the review's button",
                          .notOpened = "the review or its pricing details did not open",
                      }});
}
