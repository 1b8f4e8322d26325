/*
 * Drives the running app with taps, pushed views and polling waits, and checks what the review,
 * pricing details, confirmation and submission error screens show. Every test row gets its own app
 * run from init, and the helpers all reach the app through that run. openReview takes it from the
 * start to the review, and placeOrder goes on from whichever screen then carries the terms box and
 * the order button. A failed QtTest macro returns only from the helper it stands in, so a caller
 * with further steps checks currentTestFailed before it continues.
 */
#include "AppConfigModel.h"
#include "BusRecorder.h"
#include "DemoAppRun.h"
#include "DemoMarket.h"
#include "DemoSignIn.h"
#include "FullRepOrderingVO.h"
#include "LoadingManager.h"
#include "QuickSettle.h"
#include "RepPendingOrderModel.h"
#include "Screenshots.h"
#include "ViewNavigator.h"

#include <memory>
#include <QQuickItem>
#include <QTest>

// The end of the checkout in the running app on the packaged answers, from the app's start:
// the demonstration representative opens the summary of the saved orders, reaches the review
// as the delivery step pushes it, and places the order from the review or from the pricing
// details; the confirmation leads to the order history.
class tst_CheckoutEndQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void placeFromTheReview_data();
    void placeFromTheReview();
    void placeFromThePricingDetails();
    void submissionError_data();
    void submissionError();

private:
    void openReview(const QString& market, bool firstLogin);
    QQuickItem* part(const QString& name) const;
    QObject* pm() const;
    void tapInContent(const QString& name);
    void shoot(const QString& name);
    void placeOrder();

    // Null outside a test row. The helpers dereference it unchecked, so they may run only between
    // init and cleanup.
    std::unique_ptr<DemoAppRun> m_run;
    QPointingDevice* m_touch = nullptr;
};

void tst_CheckoutEndQml::init()
{
    // The device is not part of a run: the first init makes it and later rows reuse it.
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    m_run = std::make_unique<DemoAppRun>();
    // A failure here makes QtTest skip the test body, so the tests can rely on a started run.
    QVERIFY(m_run->started());
}

void tst_CheckoutEndQml::cleanup()
{
    // Ends the old run here because the assignment in init builds the new run before it would
    // destroy the old one; without this reset two runs would overlap.
    m_run.reset();
}

QQuickItem* tst_CheckoutEndQml::part(const QString& name) const
{
    return demo_sign_in::part(*m_run->running, name);
}

QObject* tst_CheckoutEndQml::pm() const
{
    // Read afresh on each call, so the result follows the navigation. It is null while no view is
    // active, which is why the waits test pm() before reading a property from it.
    QQuickItem* view = m_run->running->navigator()->activeView();
    return view ? view->property("presentationModel").value<QObject*>() : nullptr;
}

void tst_CheckoutEndQml::shoot(const QString& name)
{
    // The grab takes whatever the window shows at that moment, so it waits for the screen to come
    // to rest. A picture that cannot be saved fails the test.
    QVERIFY(waitUntilSettled(m_run->running->window));
    QVERIFY(m_run->running->window->grabWindow().save(screenshotPath(name)));
}

// Scrolls the screen's content until the part is in view, then taps it.
void tst_CheckoutEndQml::tapInContent(const QString& name)
{
    QQuickItem* item = nullptr;
    // The look-up is repeated because the screen may still be building the item; the width check
    // passes over an item that has no layout yet.
    QTRY_VERIFY((item = part(name)) && item->isVisible() && item->width() > 0);
    QQuickItem* content = part("content");
    QVERIFY(content);
    QVERIFY(waitUntilSettled(m_run->running->window));
    // Measured against the content item, which moves with the scrolling, so the result does not
    // depend on the current scroll position and can serve as contentY.
    const double top =
        item->mapToItem(content->property("contentItem").value<QQuickItem*>(), QPointF(0, 0)).y();
    const double room = content->property("contentHeight").toDouble() - content->height();
    // Keeps the target within the scroll range. With content 1200 high in a view of 700, room is
    // 500: an item at 300 scrolls to 300, one at 900 only to 500. Content shorter than the view
    // makes room negative, and the outer max turns that into 0.
    content->setProperty("contentY", std::max(0.0, std::min(top, room)));
    // The click point is computed from the item's place in the scene, so the scroll has to be
    // finished first.
    QVERIFY(waitUntilSettled(m_run->running->window));
    QTest::mouseClick(m_run->running->window, Qt::LeftButton, {}, sceneCentre(item));
}

// Expects a freshly started run and ends on the displayed review with no loading open. Any failure
// returns early and leaves the test marked as failed for the caller to notice.
void tst_CheckoutEndQml::openReview(const QString& market, bool firstLogin)
{
    RunningApp& app = *m_run->running;
    chooseDemoMarket(app, market);
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(app, m_touch, firstLogin);
    if (QTest::currentTestFailed())
        return;
    demo_sign_in::tap(app, "repPendingOrdersInfo");
    QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->activeViewClass(), QStringLiteral("MyOrdersView"),
                              10000);
    // An active view class does not mean the list is there yet, so the taps wait for the visible
    // list and for the loading to close.
    QTRY_VERIFY_WITH_TIMEOUT(part("orderList") && part("orderList")->isVisible(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    demo_sign_in::tap(app, "selectAllTicker");
    demo_sign_in::tap(app, "addToOrder");
    QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->activeViewClass(),
                              QStringLiteral("OrderSummaryView"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(pm() && pm()->property("displayed").toBool(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    // The packaged availability answer lists lines to decide; the placing runs without it.
    app.context->get<AppConfigModel>()
        ->settings()
        ->fullRepOrderingBlock()
        ->showReplacementProducts = 0;
    // The delivery step pushes the review with no data once its choices are valid.
    app.navigator()->pushView(QStringLiteral("ReviewOrderView"));
    // The summary was already displayed, and pm() reads the active view, so waiting for the class
    // first makes sure the next wait asks the review's model and not the summary's.
    QTRY_COMPARE(app.navigator()->activeViewClass(), QStringLiteral("ReviewOrderView"));
    QTRY_VERIFY_WITH_TIMEOUT(pm() && pm()->property("displayed").toBool(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
}

// Ticks the terms and taps Place Order; the confirmation follows.
void tst_CheckoutEndQml::placeOrder()
{
    // Looked up once without retrying, so the caller must already have waited for its screen. The
    // pointer is used again after the tick, as both controls are on the same screen.
    QQuickItem* place = part("placeOrderButton");
    QVERIFY(place);
    // Checked before the tick; otherwise a button that is enabled from the start would also pass
    // the check after it.
    QVERIFY(!place->isEnabled());
    tapInContent("termsCheckBox");
    QTRY_VERIFY(place->isEnabled());
    tapInContent("placeOrderButton");
    QTRY_COMPARE_WITH_TIMEOUT(m_run->running->navigator()->activeViewClass(),
                              QStringLiteral("OrderConfirmationView"), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
}

void tst_CheckoutEndQml::placeFromTheReview_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::newRow("left to right") << "FR" << false;
    // The second column is handed to the sign-in helper, so this row also takes the first-login
    // path.
    QTest::newRow("right to left") << "AE" << true;
}

void tst_CheckoutEndQml::placeFromTheReview()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    openReview(market, firstLogin);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(part("stepList")->childItems().size() >= 2);
    // An empty name is accepted only when the heading is visible.
    QVERIFY(!part("shipToName")->property("text").toString().isEmpty() ||
            part("shipToHeading")->isVisible());
    shoot("ReviewOrderView_" + market + ".png");

    placeOrder();
    if (QTest::currentTestFailed())
        return;
    // The view can be active before its text is filled in, hence the wait for a non-empty
    // sentence.
    QTRY_VERIFY(part("headerSentence") &&
                !part("headerSentence")->property("text").toString().isEmpty());
    // A brace left in the sentence would mean that a placeholder of the text was not replaced.
    QVERIFY(!part("headerSentence")->property("text").toString().contains("{"));
    shoot("OrderConfirmationView_" + market + ".png");

    demo_sign_in::tap(*m_run->running, "orderHistoryButton");
    QTRY_COMPARE(m_run->running->navigator()->activeViewClass(),
                 QStringLiteral("OrderHistoryView"));
}

void tst_CheckoutEndQml::placeFromThePricingDetails()
{
    openReview("FR", false);
    if (QTest::currentTestFailed())
        return;
    tapInContent("pricingDetailsButton");
    QTRY_COMPARE(m_run->running->navigator()->activeViewClass(),
                 QStringLiteral("PricingDetailsView"));
    // This screen's model reports readiness as "shown", where the summary and the review use
    // "displayed".
    QTRY_VERIFY_WITH_TIMEOUT(pm() && pm()->property("shown").toBool(), 10000);
    QTRY_VERIFY(part("lineList") && !part("lineList")->childItems().isEmpty());
    shoot("PricingDetailsView_FR.png");

    placeOrder();
}

void tst_CheckoutEndQml::submissionError_data()
{
    // The number of orders put in the model, which is also the number of blocks expected on the
    // screen.
    QTest::addColumn<int>("orders");
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("pushData");
    QTest::newRow("one order") << 0 << true << true;
    QTest::newRow("three refused") << 3 << true << true;
    QTest::newRow("orders without names") << 2 << false << true;
    // Without push data the error text has to be empty, while the title and the instruction stay
    // the same.
    QTest::newRow("no push data") << 0 << true << false;
}

// The screen as the review pushes it after a refusal for lines out of stock.
void tst_CheckoutEndQml::submissionError()
{
    QFETCH(int, orders);
    QFETCH(bool, named);
    QFETCH(bool, pushData);
    openReview("FR", false);
    if (QTest::currentTestFailed())
        return;
    RunningApp& app = *m_run->running;
    auto* model = app.context->get<RepPendingOrderModel>();
    // Drops whatever the way to the review left selected, so that the number of blocks depends on
    // this row alone.
    model->selectedSepOrderArray.clear();
    for (int i = 0; i < orders; ++i) {
        auto order = std::make_shared<RepPendingOrderVO>();
        order->cmpgnNr = 3 + i;
        order->frstNm = named ? QStringLiteral("Ann") : QString();
        order->lastNm = named ? QStringLiteral("Lee") : QString();
        model->selectedSepOrderArray.append(order);
    }
    const QVariant data =
        pushData ? QVariant(QVariantMap{{"code", "10133"}, {"message", "Out of stock lines"}})
                 : QVariant();
    app.navigator()->pushView(QStringLiteral("OrderSubmissionErrorView"), data);
    QTRY_COMPARE(app.navigator()->activeViewClass(), QStringLiteral("OrderSubmissionErrorView"));
    QTRY_VERIFY(part("backToMyOrdersButton") && part("backToMyOrdersButton")->isVisible());

    // The message comes straight from the push data.
    QCOMPARE(part("errorText")->property("text").toString(),
             pushData ? QString("Out of stock lines") : QString());
    QCOMPARE(part("instruction")->property("text").toString(),
             QString("[Click to 'Back to My Orders' to review and delete the order]"));
    QCOMPARE(part("title")->property("text").toString(), QString("[Out of Stock Order]"));
    QList<QQuickItem*> blocks;
    // Only direct children with the block's name count; they keep their order, so first and last
    // below stand for the first and last order appended.
    for (QQuickItem* child : part("body")->childItems())
        if (child->objectName() == "orderBlock")
            blocks << child;
    QCOMPARE(blocks.size(), orders);
    if (orders > 0) {
        // The two names are joined by a space even when both are empty, which leaves the single
        // space.
        QCOMPARE(findItemNamed(blocks.first(), "customerName")->property("text").toString(),
                 named ? QString("Ann Lee") : QString(" "));
        // Campaigns count up from 3, so the last of n orders has 3 + (n - 1): 5 for three orders,
        // 4 for two.
        QCOMPARE(findItemNamed(blocks.last(), "campaignLine")->property("text").toString(),
                 QString("[Campaign %1").arg(2 + orders));
    }
    if (orders == 3)
        shoot("OrderSubmissionErrorView_FR.png");

    QTest::keyClick(app.window, Qt::Key_Back);
    // The view is expected to stay, and a polling compare would pass at once, before the key had
    // any effect. Settling first gives a wrong navigation time to happen.
    QVERIFY(waitUntilSettled(app.window));
    QCOMPARE(app.navigator()->activeViewClass(), QStringLiteral("OrderSubmissionErrorView"));
    demo_sign_in::tap(app, "backToMyOrdersButton");
    QTRY_COMPARE(app.navigator()->activeViewClass(), QStringLiteral("MyOrdersView"));
    // The button has to tell the orders view where it was opened from, not merely open it.
    QCOMPARE(app.navigator()->activeViewData().toMap().value("openFrom").toString(),
             QString("customer_pending_order_view"));
}

QTEST_MAIN(tst_CheckoutEndQml)
#include "tst_CheckoutEndQml.moc"
