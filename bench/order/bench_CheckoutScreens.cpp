// Checkout's review and its pricing details in the running demonstration app (offscreen, UK, the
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
#include "support/DemoAppRun.h"
#include "support/DemoSteps.h"
#include "support/MarketText.h"
#include "support/ScreenTap.h"

#include <QTest>

#include <algorithm>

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

// The rows of the column named column that show a record (rowData).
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

class CheckoutScreens : public QObject {
    Q_OBJECT
public:
    explicit CheckoutScreens(int repetitions)
        : m_repetitions(repetitions)
    {}

private Q_SLOTS:
    void run();

private:
    int m_repetitions;
};

void CheckoutScreens::run()
{
    DemoAppRun run;
    QVERIFY(run.started());
    RunningApp& app = *run.running;
    screen_tap::signIn(app);
    if (QTest::currentTestFailed())
        return;
    walkToDelivery(app);
    if (QTest::currentTestFailed())
        return;
    const auto tapButton = [&app](const QString& name) {
        return [&app, name] {
            QTest::mouseClick(app.window, Qt::LeftButton, {}, sceneCentre(part(app, name)));
        };
    };
    const auto rowsOf = [](const QString& column) {
        return [column](QQuickItem* view) { return rowsIn(view, column) + TOTAL_LINES; };
    };
    const auto popTo = [&app](void (*ready)(RunningApp&)) {
        return [&app, ready] {
            screen_tap::popBack(app)();
            ready(app);
        };
    };
    const screen_tap::Samples review = screen_tap::measure(
        app,
        {QStringLiteral("ReviewOrderView"), screen_tap::BarePage::Column, ViewNavigator::Default,
         [&app] { deliveryReady(app); }, tapButton(QStringLiteral("continueButton")),
         reviewComplete, popTo(deliveryReady), rowsOf(QStringLiteral("stepList"))},
        0, m_repetitions);
    QVERIFY(review.print("checkout review, delivery step's Continue to complete frame", 0,
                         "the screen has no timed step of its own"));
    // The packaged availability answer lists the same lines out of stock on every check, so the
    // pricing details button would open their list each time, as the journey's placing from the
    // pricing details avoids too.
    app.context->get<AppConfigModel>()->setFullRepOrderingSetting(
        &FullRepOrderingVO::showReplacementProducts, 0);
    deliveryReady(app);
    demo_sign_in::tap(app, QStringLiteral("continueButton"));
    const screen_tap::Samples pricing = screen_tap::measure(
        app,
        {QStringLiteral("PricingDetailsView"), screen_tap::BarePage::Column, ViewNavigator::Default,
         [&app] { reviewReady(app); }, tapButton(QStringLiteral("pricingDetailsButton")),
         pricingComplete, popTo(reviewReady), rowsOf(QStringLiteral("lineList"))},
        0, m_repetitions);
    QVERIFY(pricing.print("pricing details, the review's button to complete frame", 0,
                          "the screen has no timed step of its own"));
}
} // namespace

int main(int argc, char** argv)
{
    return screen_tap::main<CheckoutScreens>(argc, argv);
}

#include "bench_CheckoutScreens.moc"
