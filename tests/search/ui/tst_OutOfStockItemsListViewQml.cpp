/*
 * Walks the out-of-stock list by clicks and checks what is drawn, where it stands and what the
 * model remembers. Every test function and data row gets its own stage, so settings and decisions
 * made in one do not reach the next. The tests enter the step through the stage, stop if that
 * failed, and then go on through the options, back to the dashboard or into a saved order. After
 * each change of screen they wait for the new view's class name before looking up its parts.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/utils/Utils.h"
#include "order/dashboard/events/MyOrdersEvents.h"
#include "OutOfStockStage.h"
#include "search/model/vo/SubstituteItemVO.h"
#include "shell/utils/ComponentEvents.h"
#include "support/MarketText.h"
#include "support/MirroredScreens.h"

#include <QTest>

#include <memory>

// The out-of-stock list in the running app: its rows by the market's settings, the way to a
// line's options and back, and a fresh step for another saved order.
class tst_OutOfStockItemsListViewQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // The device is made once and shared by all runs, while the stage is new for each.
        if (!m_touch)
            m_touch = QTest::createTouchDevice();
        s = std::make_unique<OutOfStockStage>(m_touch);
        QVERIFY(s->started());
    }
    // Ends the old app before the next one starts. Without this, init would build the new stage
    // while the old one still existed, since the assignment drops the old one last.
    void cleanup() { s.reset(); }

    void listAndOptions_data();
    void listAndOptions();
    void listRowRules_data();
    void listRowRules();
    void openingASavedOrderStartsAfresh();

private:
    std::unique_ptr<OutOfStockStage> s;
    QPointingDevice* m_touch = nullptr;
};

void tst_OutOfStockItemsListViewQml::listAndOptions_data()
{
    QTest::addColumn<QString>("market");
    QTest::newRow("left to right") << "FR";
    QTest::newRow("right to left") << "AE";
}

// The list shows the two out-of-stock lines, rows from the market's reading edge; a row opens
// its options, back returns to the list.
void tst_OutOfStockItemsListViewQml::listAndOptions()
{
    QFETCH(QString, market);
    s->enterStep(market);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(s->rows(), 2);
    QQuickItem* first = s->row(0);
    // Labels come from the market's own texts, so the same check serves both languages. The line
    // number follows its label directly, while the campaign below is set off by a space.
    QCOMPARE(findItemNamed(first, "lineText")->property("text").toString(),
             marketText(s->app(), "line_item_number") + "40404");
    QCOMPARE(findItemNamed(first, "campaignText")->property("text").toString(),
             marketText(s->app(), "brochures_footer") + " 1-27");
    QVERIFY(findItemNamed(first, "status")->isVisible());
    QCOMPARE(findItemNamed(s->row(1), "statusText")->property("text").toString(),
             marketText(s->app(), "global_pai_grey_txt"));
    // From the reading edge: the picture before the texts, whose words start at that edge, the
    // arrow at the far edge pointing away from it.
    const bool rightToLeft = market == u"AE";
    // Scene coordinates make items with different parents comparable; only x is used, so the
    // height does not matter.
    const auto centreX = [](const QQuickItem* item) {
        return item->mapToScene({item->width() / 2, 0}).x();
    };
    const QQuickItem* picture = findItemNamed(first, "productImage");
    const QQuickItem* campaign = findItemNamed(first, "campaignText");
    const QQuickItem* arrow = findItemNamed(first, "listArrow");
    // Comparing with the direction flag checks both layouts: the picture must be right of the
    // campaign for AE and must not be for FR.
    QCOMPARE(centreX(picture) > centreX(campaign), rightToLeft);
    // A scene position is held against half the row's own width, which works while the row starts
    // at the scene's left edge.
    QCOMPARE(centreX(arrow) < first->width() / 2, rightToLeft);
    QCOMPARE(arrow->property("mirror").toBool(), rightToLeft);
    // The text item can be wider than its words, so the drawn words are measured as well as the
    // box; the box alone would not show which edge they start at.
    const QRectF words = mirrored_screens::inkOf(campaign);
    const QRectF box =
        campaign->mapRectToScene(QRectF(0, 0, campaign->width(), campaign->height()));
    // One pixel of slack is allowed at the reading edge, and the message gives both ranges when
    // the check fails.
    QVERIFY2(rightToLeft ? words.right() > box.right() - 1 : words.left() < box.left() + 1,
             qPrintable(QStringLiteral("words %1-%2 in %3-%4")
                            .arg(words.left())
                            .arg(words.right())
                            .arg(box.left())
                            .arg(box.right())));
    s->shoot("OutOfStockItemsListView_" + market + ".png");

    s->openLine(0);
    // The pushed view data must carry the tapped line, known by its id, and not just any line.
    QCOMPARE(s->navigator()
                 ->activeViewData()
                 .toMap()
                 .value("itemDetails")
                 .value<SubstituteItemVO>()
                 .ordDetlId,
             QString("D4"));
    // This line has a substitute and may be kept, so all three options and both separators between
    // them are expected.
    for (const char* name :
         {"substituteOption", "keepOption", "deleteOption", "keepSeparator", "deleteSeparator"})
        QVERIFY2(s->part(name)->isVisible(), name);
    // Three at the unit price the order itself has for the product.
    QCOMPARE(s->part("lineTotal")->property("text").toString(),
             Utils::getLocaleCurrency(Money::fromDecimalText(u"7.5")));
    // Nothing is chosen on opening, so there is nothing to send yet.
    QVERIFY(!s->part("updateButton")->isEnabled());
    // The quantity field waits for the substitute choice.
    QVERIFY(!s->part("quantityField")->isEnabled());
    s->shoot("ProductOptionsView_" + market + ".png");

    // Goes back one screen at a time: the options return to the list, and the list returns to the
    // dashboard it was pushed on.
    s->tap("backButton");
    QTRY_COMPARE_WITH_TIMEOUT(s->active(), QStringLiteral("OutOfStockItemsListView"), 10000);
    s->tap("backToOrderButton");
    QTRY_COMPARE_WITH_TIMEOUT(s->active(), QStringLiteral("OrderDashboardView"), 10000);
}

// The status is expected when the replacement step is on or the market is US; the last two rows
// differ only in the market.
void tst_OutOfStockItemsListViewQml::listRowRules_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<int>("showLineNr");
    QTest::addColumn<int>("replacement");
    QTest::addColumn<bool>("statusShown");

    QTest::newRow("no line numbers") << "FR" << 0 << 1 << true;
    QTest::newRow("step off outside US") << "FR" << 1 << 0 << false;
    QTest::newRow("US with the step off") << "US" << 1 << 0 << true;
}

// The market's settings as the rows read them when the list is made.
void tst_OutOfStockItemsListViewQml::listRowRules()
{
    QFETCH(QString, market);
    QFETCH(int, showLineNr);
    QFETCH(int, replacement);
    QFETCH(bool, statusShown);
    // The step is entered as FR for every row, and the market under test is written into the
    // configuration afterwards.
    s->enterStep("FR");
    if (QTest::currentTestFailed())
        return;
    AppConfigModel* config = s->app().context->get<AppConfigModel>();
    config->setFullRepOrderingSetting(&FullRepOrderingVO::showLineNrOnPrcDetials, showLineNr);
    config->setFullRepOrderingSetting(&FullRepOrderingVO::showReplacementProducts, replacement);
    config->userVO().marketCode = market;
    // The list on screen was made with the earlier settings, so it is left and a new one is
    // pushed.
    s->tap("backToOrderButton");
    QTRY_COMPARE_WITH_TIMEOUT(s->active(), QStringLiteral("OrderDashboardView"), 10000);
    // The data map is empty, so the rows awaited below cannot come from what is pushed here.
    s->navigator()->pushView(QStringLiteral("OutOfStockItemsListView"), QVariantMap());
    QTRY_COMPARE_WITH_TIMEOUT(s->active(), QStringLiteral("OutOfStockItemsListView"), 10000);
    QTRY_VERIFY(s->row(1));
    const QQuickItem* line = findItemNamed(s->row(1), "lineText");
    QCOMPARE(line->isVisible(), showLineNr != 0);
    // A hidden line number must also give up its height, or it would leave a gap above the
    // campaign.
    QCOMPARE(line->height() > 0, showLineNr != 0);
    QCOMPARE(findItemNamed(s->row(1), "status")->isVisible(), statusShown);
    // The campaign moves up when the line number is hidden.
    const QQuickItem* campaign = findItemNamed(s->row(1), "campaignText");
    // A y below 1 means the campaign stands at the top of its parent, the place the line number
    // otherwise takes.
    QCOMPARE(campaign->y() < 1, showLineNr == 0);
}

// The decisions of one order's step are forgotten once another saved order is opened.
void tst_OutOfStockItemsListViewQml::openingASavedOrderStartsAfresh()
{
    s->enterStep("FR");
    if (QTest::currentTestFailed())
        return;
    s->openLine(0);
    // Keeping needs no quantity, so the update button can be tapped straight away.
    s->tap("keepOption");
    s->tap("updateButton");
    // Makes sure that the decision is really stored; otherwise the empty lists at the end would
    // prove nothing.
    QTRY_COMPARE_WITH_TIMEOUT(s->model()->keepItmOrdDelIdArray(), QStringList{"D4"}, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(s->active(), QStringLiteral("OutOfStockItemsListView"), 10000);
    s->tap("backToOrderButton");
    QTRY_COMPARE_WITH_TIMEOUT(s->active(), QStringLiteral("OrderDashboardView"), 10000);
    s->tap("repPendingOrdersInfo");
    QTRY_COMPARE_WITH_TIMEOUT(s->active(), QStringLiteral("MyOrdersView"), 10000);
    // The view's class name can be there before its list has any entry to pick.
    QTRY_VERIFY_WITH_TIMEOUT(s->part("myOrdersListItemRenderer"), 10000);
    QVERIFY(waitUntilSettled(s->app().window));
    // The click event is raised on the entry itself, with the entry's index as its data, in place
    // of a mouse click.
    ComponentEvents::raise(
        s->part("myOrdersListItemRenderer"),
        Event(MyOrdersEvents::ITEM_CLICK, s->part("myOrdersListItemRenderer")->property("index")));
    QTRY_COMPARE_WITH_TIMEOUT(s->active(), QStringLiteral("MyOrderDetailView"), 10000);
    // Read only once the saved order's view is active. The keep list held D4 before, so an empty
    // one shows that opening the order cleared it.
    QVERIFY(s->model()->keepItmOrdDelIdArray().isEmpty());
    QVERIFY(s->model()->removedItmAvlOrdDelIdArray().isEmpty());
}

QTEST_MAIN(tst_OutOfStockItemsListViewQml)
#include "tst_OutOfStockItemsListViewQml.moc"
