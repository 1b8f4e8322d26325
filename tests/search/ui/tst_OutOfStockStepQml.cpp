/*
 * Drives the out-of-stock step of the running application with simulated clicks and checks where
 * each decision on an order line leads. Every test and data row gets its own DemoAppRun;
 * enterStep() then signs in, loads the availability check and pushes the list, and openLine() and
 * tap() move on from there. What a test sees comes from two sides: items looked up by name in the
 * active view, and the kept and removed ids held by the model. A line has to be opened before its
 * options can be tapped, because lookups reach no further than the active view.
 */
#include "AlertManager.h"
#include "AlertPopup.h"
#include "AppConfigModel.h"
#include "ComponentEvents.h"
#include "DemoAppRun.h"
#include "DemoMarket.h"
#include "DemoSignIn.h"
#include "FullRepOrderingVO.h"
#include "IItemAvailabilityDetailModel.h"
#include "IPendingOrderMergeState.h"
#include "IPricingDetailModel.h"
#include "ISavedOrderDetail.h"
#include "ItemAvailabilityDetailsEvent.h"
#include "LoadingManager.h"
#include "MyOrdersEvents.h"
#include "QuickSettle.h"
#include "Screenshots.h"
#include "SubstituteChoice.h"
#include "Utils.h"
#include "ViewNavigator.h"

#include <memory>
#include <QQuickItem>
#include <QTest>

namespace {
using I = IItemAvailabilityDetailModel;
using E = ItemAvailabilityDetailsEvent;

// The order that enterStep() selects before it asks for the availability check. The campaign
// number is an integer while its year is a string; campaign 1 of 2027 agrees with the "1-27" that
// listAndOptions() expects in a row.
RepPendingOrderVO demoOrder()
{
    RepPendingOrderVO order;
    order.ordId = 880001;
    order.cmpgnNr = 1;
    order.cmpgnYrNr = QStringLiteral("2027");
    order.orderTyp = QStringLiteral("REG");
    return order;
}
} // namespace

// The out-of-stock step in the running app on the packaged answers, signed in as the
// demonstration representative and entered as the review screen enters it: the availability
// check of the selected pending order, then the list pushed with the model's record. The
// packaged check lists the body lotion (a substitute and the keep choice) and the eye shadow
// (neither).
class tst_OutOfStockStepQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    // QTest calls this after a failed test as well, so one test's application does not live on
    // into the next.
    void cleanup() { m_run.reset(); }

    void listAndOptions_data();
    void listAndOptions();
    void lineWithoutChoicesOffersDeleteOnly();
    void substituteQuantity_data();
    void substituteQuantity();
    void decisionsRunTheStep_data();
    void decisionsRunTheStep();
    void refusedAndEmptiedMerges();
    void listRowRules_data();
    void listRowRules();
    void openingASavedOrderStartsAfresh();

private:
    // The checks inside these helpers return from the helper alone, not from the test that called
    // it. That is why each test looks at QTest::currentTestFailed() after enterStep(): going on
    // would query views that were not reached.
    void enterStep(const QString& market, const QString& openFrom = I::OPEN_FROM_REVIEW);
    void openLine(int row);
    void tap(const QString& name);
    void shoot(const QString& name);
    // Looks the item up again on each call and only within the active view, so the result is null
    // when that view has no such item. The cast gives callers an item they can change, as
    // substituteQuantity() does with setProperty().
    QQuickItem* part(const QString& name) const
    {
        return const_cast<QQuickItem*>(findItemNamed(navigator()->activeView(), name));
    }
    // Dereferences m_run, so this and the helpers built on it are usable only between init() and
    // cleanup().
    ViewNavigator* navigator() const { return m_run->running->navigator(); }
    QString active() const { return navigator()->activeViewClass(); }
    QQuickItem* row(int index) const;
    // Gives -1 when the active view has no list, which keeps a missing list apart from an empty
    // one with its count of 0.
    int rows() const
    {
        const QQuickItem* list = part("outOfStockList");
        return list ? list->property("count").toInt() : -1;
    }
    I* model() const { return m_run->running->context->get<I>(); }

    std::unique_ptr<DemoAppRun> m_run;
    // Made once by the first init() and reused by later ones, whereas m_run is replaced for each
    // test.
    QPointingDevice* m_touch = nullptr;
};

void tst_OutOfStockStepQml::init()
{
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    m_run = std::make_unique<DemoAppRun>();
    QVERIFY(m_run->started());
}

// Brings the application from its start to the list with at least one row made. Each stage is
// awaited before the next begins, since sign-in, the availability check and the view change all
// finish some time after they are asked for.
void tst_OutOfStockStepQml::enterStep(const QString& market, const QString& openFrom)
{
    RunningApp& app = *m_run->running;
    chooseDemoMarket(app, market);
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(app, m_touch, market == u"AE");
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(active(), QStringLiteral("OrderDashboardView"), 10000);
    // The order has to be selected first: the next statement dereferences the selected order that
    // it reads back from the merge state.
    app.context->get<ISavedOrderDetail>()->setSelectedRepPendingOrderVO(demoOrder());
    model()->getSubstituteProducts(
        *app.context->get<IPendingOrderMergeState>()->selectedRepPendingOrderVO());
    // The answer arrives later, and the push below dereferences this optional, so it must hold a
    // value by then.
    QTRY_VERIFY_WITH_TIMEOUT(model()->substituteProductDetailsVO().has_value(), 10000);
    model()->setOpenFrom(openFrom);
    // The list receives the model's record under the key "substituteProductDetail". The origin is
    // set before this push, so it is already in the model when the view is created.
    navigator()->pushView(
        QStringLiteral("OutOfStockItemsListView"),
        QVariantMap{{"substituteProductDetail",
                     QVariant::fromValue(*model()->substituteProductDetailsVO())}});
    QTRY_COMPARE_WITH_TIMEOUT(active(), QStringLiteral("OutOfStockItemsListView"), 10000);
    QTRY_VERIFY(row(0));
}

// Asks the list itself for the delegate. The result is null when there is no list or when the list
// has not made that row, so callers wait with QTRY_VERIFY(row(index)) before they use it.
QQuickItem* tst_OutOfStockStepQml::row(int index) const
{
    QQuickItem* list = part("outOfStockList");
    QQuickItem* item = nullptr;
    if (list)
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                                  Q_ARG(int, index));
    return item;
}

// Waits for the item to exist and be visible, then for the window to settle. The centre is worked
// out only after that, from a fresh lookup, because a position taken during a transition could
// miss the item.
void tst_OutOfStockStepQml::tap(const QString& name)
{
    QTRY_VERIFY_WITH_TIMEOUT(part(name) && part(name)->isVisible(), 10000);
    QVERIFY(waitUntilSettled(m_run->running->window));
    QTest::mouseClick(m_run->running->window, Qt::LeftButton, {}, sceneCentre(part(name)));
}

void tst_OutOfStockStepQml::openLine(int index)
{
    QTRY_VERIFY(row(index));
    QVERIFY(waitUntilSettled(m_run->running->window));
    QTest::mouseClick(m_run->running->window, Qt::LeftButton, {}, sceneCentre(row(index)));
    QTRY_COMPARE_WITH_TIMEOUT(active(), QStringLiteral("ProductOptionsView"), 10000);
    // Callers dereference part("updateButton") straight after this returns, so the view being
    // active is not enough; the button must have been made too.
    QTRY_VERIFY(part("updateButton"));
}

void tst_OutOfStockStepQml::shoot(const QString& name)
{
    QVERIFY(waitUntilSettled(m_run->running->window));
    // save() returns false when the picture cannot be written, so an unusable target path fails
    // the test as well.
    QVERIFY(m_run->running->window->grabWindow().save(screenshotPath(name)));
}

void tst_OutOfStockStepQml::listAndOptions_data()
{
    // Column names and types must match the QFETCH calls in the test. The market also becomes part
    // of the screenshot names, which keeps the pictures of the two rows apart.
    QTest::addColumn<QString>("market");
    QTest::newRow("left to right") << "FR";
    QTest::newRow("right to left") << "AE";
}

// The list shows the two out-of-stock lines, rows left to right in every market; a row opens
// its options, back returns to the list.
void tst_OutOfStockStepQml::listAndOptions()
{
    QFETCH(QString, market);
    enterStep(market);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(rows(), 2);
    QQuickItem* first = row(0);
    QCOMPARE(findItemNamed(first, "lineText")->property("text").toString(),
             QString("[Item #]40404"));
    QCOMPARE(findItemNamed(first, "campaignText")->property("text").toString(),
             QString("[Campaign] 1-27"));
    QVERIFY(findItemNamed(first, "status")->isVisible());
    QCOMPARE(findItemNamed(row(1), "statusText")->property("text").toString(),
             QString("[Out of Stock]"));
    // Left to right: the picture before the texts, the arrow at the right.
    const QQuickItem* picture = findItemNamed(first, "productImage");
    // The items may have different parents, so their positions are compared in scene coordinates.
    // In a mirrored row the picture would lie to the right of the campaign text and this would
    // fail for AE.
    QVERIFY(picture->mapToScene({0, 0}).x() <
            findItemNamed(first, "campaignText")->mapToScene({0, 0}).x());
    QVERIFY(findItemNamed(first, "listArrow")->mapToScene({0, 0}).x() > first->width() / 2);
    shoot("OutOfStockItemsListView_" + market + ".png");

    openLine(0);
    // The tapped line travels to the options view as "itemDetails". D4 is the id of the first
    // line, the same one that decisionsRunTheStep() later finds among the kept and removed ids.
    QCOMPARE(navigator()
                 ->activeViewData()
                 .toMap()
                 .value("itemDetails")
                 .value<SubstituteItemVO>()
                 .ordDetlId,
             QString("D4"));
    // The first line has a substitute and may be kept, so all three options and both separators
    // show. The name is passed as the message so that a failure tells which part was hidden.
    for (const char* name :
         {"substituteOption", "keepOption", "deleteOption", "keepSeparator", "deleteSeparator"})
        QVERIFY2(part(name)->isVisible(), name);
    QCOMPARE(part("lineTotal")->property("text").toString(),
             Utils::getLocaleCurrency(Money::fromDecimalText(u"19.5")));
    // Nothing has been chosen yet, so there is no decision to send.
    QVERIFY(!part("updateButton")->isEnabled());
    // The quantity field waits for the substitute choice.
    QVERIFY(!part("quantityField")->isEnabled());
    shoot("ProductOptionsView_" + market + ".png");

    tap("backButton");
    QTRY_COMPARE_WITH_TIMEOUT(active(), QStringLiteral("OutOfStockItemsListView"), 10000);
    tap("backToOrderButton");
    QTRY_COMPARE_WITH_TIMEOUT(active(), QStringLiteral("OrderDashboardView"), 10000);
}

void tst_OutOfStockStepQml::lineWithoutChoicesOffersDeleteOnly()
{
    enterStep("FR");
    if (QTest::currentTestFailed())
        return;
    // Row 1 is the eye shadow, with neither a substitute nor the keep choice. Delete is offered
    // but not chosen in advance: the update button stays disabled until it is tapped.
    openLine(1);
    QVERIFY(part("deleteOption")->isVisible());
    for (const char* name : {"substituteOption", "keepOption", "keepSeparator", "deleteSeparator"})
        QVERIFY2(!part(name)->isVisible(), name);
    QVERIFY(!part("updateButton")->isEnabled());
    tap("deleteOption");
    QTRY_VERIFY(part("updateButton")->isEnabled());
}

void tst_OutOfStockStepQml::substituteQuantity_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("total");
    QTest::addColumn<bool>("limitShown");

    const auto money = [](const char* amount) {
        return Utils::getLocaleCurrency(Money::fromDecimalText(QString::fromLatin1(amount)));
    };
    // The unit price is 5.25, so 2 pieces give 10.5 and 3 give 15.75. Both 0 and 4 disable the
    // button and show a total of 0, but only 4 exceeds the ordered 3 and marks the field with an
    // error.
    QTest::newRow("1") << "1" << true << money("5.25") << false;
    QTest::newRow("2") << "2" << true << money("10.5") << false;
    QTest::newRow("3") << "3" << true << money("15.75") << false;
    QTest::newRow("0") << "0" << false << money("0") << false;
    QTest::newRow("4") << "4" << false << money("0") << true;
}

// The body lotion was ordered 3 times: the substitute may be taken 1 to 3 times.
void tst_OutOfStockStepQml::substituteQuantity()
{
    QFETCH(QString, quantity);
    QFETCH(bool, enabled);
    QFETCH(QString, total);
    QFETCH(bool, limitShown);
    enterStep("FR");
    if (QTest::currentTestFailed())
        return;
    openLine(0);
    tap("substituteTap");
    QTRY_VERIFY(part("quantityField")->isEnabled());
    // Sets the field's text as a property instead of sending key presses, so the test covers the
    // quantity rule and not the keyboard input.
    part("quantityField")->setProperty("displayText", quantity);
    QTRY_COMPARE(part("updateButton")->isEnabled(), enabled);
    QCOMPARE(part("substituteTotal")->property("text").toString(), total);
    QCOMPARE(part("quantityField")->property("errorShown").toBool(), limitShown);

    // Keep and the substitute again: back to "0", nothing to send.
    tap("keepOption");
    // Keeping needs no quantity, so the button is enabled whatever the field held before, even
    // after the rejected 0 or 4.
    QTRY_VERIFY(part("updateButton")->isEnabled());
    tap("substituteTap");
    QTRY_COMPARE(part("quantityField")->property("displayText").toString(), QString("0"));
    QVERIFY(!part("updateButton")->isEnabled());
}

void tst_OutOfStockStepQml::decisionsRunTheStep_data()
{
    QTest::addColumn<QString>("openFrom");
    QTest::addColumn<QString>("next");
    QTest::newRow("from the review") << "ReviewOrder"
                                     << "ReviewOrderView";
    QTest::newRow("from the pricing") << "PricingDetails"
                                      << "PricingDetailsView";
}

// Keep the lotion, then delete it: the eye shadow is still undecided though the keep list
// holds as many ids as lines are listed, so the list comes back; deleting the eye shadow
// leaves nothing to decide and the checkout moves on without the list.
void tst_OutOfStockStepQml::decisionsRunTheStep()
{
    QFETCH(QString, openFrom);
    QFETCH(QString, next);
    enterStep("FR", openFrom);
    if (QTest::currentTestFailed())
        return;
    openLine(0);
    tap("keepOption");
    tap("updateButton");
    QTRY_COMPARE_WITH_TIMEOUT(active(), QStringLiteral("OutOfStockItemsListView"), 10000);
    // The list can be active while loading is still shown; the kept ids are compared, and the next
    // line opened, once it is over.
    QTRY_VERIFY(!LoadingManager::isOpen());
    QCOMPARE(model()->keepItmOrdDelIdArray(), QStringList{"D4"});

    // Shown again, the kept line opens with keep chosen.
    openLine(0);
    QVERIFY(part("updateButton")->isEnabled());
    // Found by type among the children of the active view, so the pointer is good only while this
    // view exists. It is not used after the update below.
    const auto* choice = navigator()->activeView()->findChild<SubstituteChoice*>();
    QVERIFY(choice);
    QCOMPARE(choice->selectionMethod(), QString("keepProduct"));
    tap("deleteOption");
    tap("updateButton");
    QTRY_COMPARE_WITH_TIMEOUT(active(), QStringLiteral("OutOfStockItemsListView"), 10000);
    QTRY_COMPARE(rows(), 1);
    // Deleting the lotion does not take its id off the keep list. One id is kept and one line is
    // listed, so comparing these two counts would wrongly report that every line is decided.
    QCOMPARE(model()->keepItmOrdDelIdArray().size(), 1);

    // Cleared here so that the check at the end proves that the last update marked the pricing as
    // changed.
    m_run->running->context->get<IPricingDetailModel>()->setDirty(false);
    // Row 0 is now the eye shadow, because the lotion's row has gone.
    openLine(0);
    tap("deleteOption");
    tap("updateButton");
    QTRY_COMPARE_WITH_TIMEOUT(active(), next, 10000);
    QCOMPARE(navigator()->activeViewData().toMap().value("openFrom").toString(),
             QString("ProductOptionView"));
    QVERIFY(m_run->running->context->get<IPricingDetailModel>()->isDirty());
    // The comparison includes the order: D4 was deleted first, then D5.
    QCOMPARE(model()->removedItmAvlOrdDelIdArray(), (QStringList{"D4", "D5"}));
}

// A refused merge and one that emptied the order show the server's message over the screen;
// only the emptied order's button leaves it, for the saved orders.
void tst_OutOfStockStepQml::refusedAndEmptiedMerges()
{
    enterStep("FR");
    if (QTest::currentTestFailed())
        return;
    openLine(0);
    EventBus& bus = m_run->running->bus;
    // The outcomes are put on the bus directly, so the test does not depend on the packaged
    // answers containing a refused or an emptied merge.
    bus.dispatch(E(E::MERGE_ORDER_SUBSTITUTION_FAILED,
                   QVariantMap{{"errorCode", "9"}, {"errorMsg", "Not merged"}}));
    QTRY_VERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->message().trimmed(), QString("Not merged"));
    AlertManager::alertPopup()->pressButton();
    QTRY_VERIFY(!AlertManager::isOpen());
    QCOMPARE(active(), QStringLiteral("ProductOptionsView"));

    auto* orders = m_run->running->context->get<IPendingOrderMergeState>();
    // Starting from false lets the two later checks tell the buttons apart: closing the alert
    // leaves the flag alone, while confirming it sets the flag and opens the saved orders.
    orders->setDirty(false);
    const QVariantMap emptied{{"errorCode", "10145"}, {"errorMsg", "Your order is empty"}};
    bus.dispatch(E(E::ORDER_DELETED_ON_MERGE_ORDER_SUCCESS, emptied));
    QTRY_VERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->message().trimmed(), QString("Your order is empty"));
    AlertManager::alertPopup()->pressCloseButton();
    QTRY_VERIFY(!AlertManager::isOpen());
    QCOMPARE(active(), QStringLiteral("ProductOptionsView"));
    QVERIFY(!orders->isDirty());

    // The close button has dismissed the first alert, so the same outcome is sent once more to try
    // the other button.
    bus.dispatch(E(E::ORDER_DELETED_ON_MERGE_ORDER_SUCCESS, emptied));
    QTRY_VERIFY(AlertManager::isOpen());
    AlertManager::alertPopup()->pressButton();
    QTRY_COMPARE_WITH_TIMEOUT(active(), QStringLiteral("MyOrdersView"), 10000);
    QCOMPARE(navigator()->activeViewData().toMap().value("openFrom").toString(),
             QString("customer_pending_order_view"));
    QVERIFY(orders->isDirty());
}

void tst_OutOfStockStepQml::listRowRules_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<int>("showLineNr");
    QTest::addColumn<int>("replacement");
    QTest::addColumn<bool>("statusShown");

    // The first row hides the line number with 0. The other two switch replacements off with 0,
    // which hides the status for FR but not for US.
    QTest::newRow("no line numbers") << "FR" << 0 << 1 << true;
    QTest::newRow("step off outside US") << "FR" << 1 << 0 << false;
    QTest::newRow("US with the step off") << "US" << 1 << 0 << true;
}

// The market's settings as the rows read them when the list is made.
void tst_OutOfStockStepQml::listRowRules()
{
    QFETCH(QString, market);
    QFETCH(int, showLineNr);
    QFETCH(int, replacement);
    QFETCH(bool, statusShown);
    // The step is entered as FR in each data row. The market column only replaces the user's
    // market code afterwards, so the lines listed stay the same and just the row rules vary.
    enterStep("FR");
    if (QTest::currentTestFailed())
        return;
    AppConfigModel* config = m_run->running->context->get<AppConfigModel>();
    FullRepOrderingVO* ordering = config->settings()->fullRepOrderingBlock();
    ordering->showLineNrOnPrcDetials = showLineNr;
    ordering->showReplacementProducts = replacement;
    config->userVO().marketCode = market;
    tap("backToOrderButton");
    QTRY_COMPARE_WITH_TIMEOUT(active(), QStringLiteral("OrderDashboardView"), 10000);
    // The rows already on screen were made under the old settings, hence the way back and this
    // second push. It passes no record, and both lines must still appear.
    navigator()->pushView(QStringLiteral("OutOfStockItemsListView"), QVariantMap());
    QTRY_COMPARE_WITH_TIMEOUT(active(), QStringLiteral("OutOfStockItemsListView"), 10000);
    QTRY_VERIFY(row(1));
    const QQuickItem* line = findItemNamed(row(1), "lineText");
    QCOMPARE(line->isVisible(), showLineNr != 0);
    // Invisible is not enough: a hidden text that kept its height could still hold the campaign
    // down, so the height must be zero too.
    QCOMPARE(line->height() > 0, showLineNr != 0);
    QCOMPARE(findItemNamed(row(1), "status")->isVisible(), statusShown);
    // The campaign moves up when the line number is hidden.
    const QQuickItem* campaign = findItemNamed(row(1), "campaignText");
    QCOMPARE(campaign->y() < 1, showLineNr == 0);
}

// The decisions of one order's step are forgotten once another saved order is opened.
void tst_OutOfStockStepQml::openingASavedOrderStartsAfresh()
{
    enterStep("FR");
    if (QTest::currentTestFailed())
        return;
    openLine(0);
    tap("keepOption");
    tap("updateButton");
    // Waits for the kept id to be there first; otherwise the empty list at the end would prove
    // nothing.
    QTRY_COMPARE_WITH_TIMEOUT(model()->keepItmOrdDelIdArray(), QStringList{"D4"}, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(active(), QStringLiteral("OutOfStockItemsListView"), 10000);
    tap("backToOrderButton");
    QTRY_COMPARE_WITH_TIMEOUT(active(), QStringLiteral("OrderDashboardView"), 10000);
    tap("repPendingOrdersInfo");
    QTRY_COMPARE_WITH_TIMEOUT(active(), QStringLiteral("MyOrdersView"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(part("myOrdersListItemRenderer"), 10000);
    QVERIFY(waitUntilSettled(m_run->running->window));
    // Raises the click event on the renderer itself, with the index it holds, rather than clicking
    // at a position in the list.
    ComponentEvents::raise(
        part("myOrdersListItemRenderer"),
        Event(MyOrdersEvents::ITEM_CLICK, part("myOrdersListItemRenderer")->property("index")));
    QTRY_COMPARE_WITH_TIMEOUT(active(), QStringLiteral("MyOrderDetailView"), 10000);
    QVERIFY(model()->keepItmOrdDelIdArray().isEmpty());
    QVERIFY(model()->removedItmAvlOrdDelIdArray().isEmpty());
}

// Supplies main() and runs the private slots. The class is declared in a .cpp file, so the moc
// output has to be included after it.
QTEST_MAIN(tst_OutOfStockStepQml)
#include "tst_OutOfStockStepQml.moc"
