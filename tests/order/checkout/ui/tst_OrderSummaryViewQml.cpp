/*
 * Takes the running app to the order summary under different markets and settings, and checks its
 * layout, its meter and the way into and out of each step. openSummary does the whole approach and
 * can edit the ordering settings on the way; the tests then read the screen by object name and the
 * active view's model by property. init and cleanup give each test row a run of its own, shared by
 * the helpers through one member. The helpers report failures by QtTest macros, so the tests check
 * currentTestFailed after openSummary before touching the screen.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/managers/LoadingManager.h"
#include "core/utils/Utils.h"
#include "order/model/events/PricingDetailsEvent.h"
#include "order/model/model/IPricingDetailModel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "shell/utils/StyleSheet.h"
#include "support/BusRecorder.h"
#include "support/DemoAppRun.h"
#include "support/DemoMarket.h"
#include "support/DemoSignIn.h"
#include "support/DemoSteps.h"
#include "support/MarketText.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"
#include "support/SettingsEdit.h"
#include "support/TextsInWindow.h"

#include <QQuickItem>
#include <QTest>

#include <memory>

// The order summary in the running app on the packaged answers, from the app's start: the
// demonstration representative ticks the saved orders and adds them to the checkout; the
// summary shows its totals, the meter of the market's model (or none in price-error mode) and
// the step rows, each of which opens its step and comes back; continue opens the first step.
class tst_OrderSummaryViewQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void stepRowsOpenTheirStepsAndComeBack_data();
    void stepRowsOpenTheirStepsAndComeBack();
    void meters_data();
    void meters();

private:
    // The last argument may be an empty function, which leaves the market's settings as they are.
    void openSummary(const QString& market, bool firstLogin,
                     const std::function<void(FullRepOrderingVO&)>& set);
    QQuickItem* part(const QString& name) const;
    QObject* pm() const;
    // False when there is no model, so it can be polled while one view replaces another.
    bool displayed() const { return pm() && pm()->property("displayed").toBool(); }
    void tapRow(int index);
    void shoot(const QString& name);
    void verifyTextsWhole();
    void verifyHeaderAndMeterClear();

    std::unique_ptr<DemoAppRun> m_run;
    QPointingDevice* m_touch = nullptr;
};

void tst_OrderSummaryViewQml::init()
{
    // Made by the first init only and kept for the following rows, unlike the run.
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    m_run = std::make_unique<DemoAppRun>();
    QVERIFY(m_run->started());
}

void tst_OrderSummaryViewQml::cleanup()
{
    // Destroys the run before the next init constructs another; the assignment there would
    // otherwise keep both alive for a moment.
    m_run.reset();
}

QQuickItem* tst_OrderSummaryViewQml::part(const QString& name) const
{
    return demo_sign_in::part(*m_run->running, name);
}

QObject* tst_OrderSummaryViewQml::pm() const
{
    return demo_steps::activeModel(*m_run->running);
}

void tst_OrderSummaryViewQml::shoot(const QString& name)
{
    demo_steps::shoot(*m_run->running, name);
}

// Every text of the settled screen on top is drawn whole inside the window.
void tst_OrderSummaryViewQml::verifyTextsWhole()
{
    // Texts are measured where they stand, so a screen still moving could give false findings.
    QVERIFY(waitUntilSettled(m_run->running->window));
    const QStringList cut = textsCutOrOutside(m_run->running->navigator()->activeView());
    // On failure the message lists the affected texts, one on a line.
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

// The title stays clear of the back button and the bag; the meter's first line stands 25 units
// below the last total line.
void tst_OrderSummaryViewQml::verifyHeaderAndMeterClear()
{
    // Gives the scene rectangle of the drawn text, not of the whole label, and takes the text as
    // centred. A label 300 wide with 180 of text has left = 60 and covers 60 to 240. An item
    // without contentWidth keeps its full width.
    const auto drawn = [](const QQuickItem* item) {
        const qreal left = item->property("contentWidth").isValid()
                               ? (item->width() - item->property("contentWidth").toReal()) / 2
                               : 0;
        return item->mapRectToScene(QRectF(left, 0, item->width() - 2 * left, item->height()));
    };
    const QRectF title = drawn(part("title"));
    // A shortened title could stay clear of its neighbours just because it is cut, so that case is
    // excluded as well.
    QVERIFY(!part("title")->property("truncated").toBool());
    // The names double as failure messages, which tells which neighbour the title touches.
    for (const char* name : {"backButton", "bagIconHolder"}) {
        const QQuickItem* other = part(name);
        QVERIFY2(!title.intersects(other->mapRectToScene(other->boundingRect())), name);
    }
    const QQuickItem* lastTotal = part("commissionLine");
    const QQuickItem* meterLine = part("summaryLabel");
    QVERIFY(lastTotal && lastTotal->isVisible() && meterLine && meterLine->isVisible());
    // From the bottom edge of the total to the top edge of the meter's text, both in scene
    // coordinates because the two items need not share a parent.
    const qreal gap = meterLine->mapToScene(QPointF(0, 0)).y() -
                      lastTotal->mapToScene(QPointF(0, lastTotal->height())).y();
    // The distance grows with the style sheet's scale, and half a unit is allowed for rounding: at
    // a scale of 2 the gap must be at least 49.5.
    QVERIFY2(gap >= 25 * StyleSheet::instance()->scaleFactor() - 0.5,
             qPrintable(QString::number(gap)));
}

// Leaves the summary displayed, the loading closed and the continue button visible. It must start
// on a fresh run, since it begins with the choice of market.
void tst_OrderSummaryViewQml::openSummary(const QString& market, bool firstLogin,
                                          const std::function<void(FullRepOrderingVO&)>& set)
{
    RunningApp& app = *m_run->running;
    // This market starts on the self-appointment user type, its sign-in through the login choice.
    const bool landing = market == QLatin1String("UK");
    // The start view to wait for and the button that leads to the sign-in differ together, so both
    // follow from the same flag.
    chooseDemoMarket(app, market,
                     landing ? QStringLiteral("UserTypeSelfApptView")
                             : QStringLiteral("UserTypeView"));
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(app, m_touch, firstLogin,
                             landing ? QStringLiteral("repLoginCircle")
                                     : QStringLiteral("footerButton"));
    if (QTest::currentTestFailed())
        return;
    // Edited after the sign-in and before the orders are opened, so the values are in place when
    // the summary is built.
    if (set) {
        SettingsEdit settings(*app.context->get<AppConfigModel>());
        set(*settings.ordering());
    }
    demo_sign_in::tap(app, "repPendingOrdersInfo");
    QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->activeViewClass(), QStringLiteral("MyOrdersView"),
                              10000);
    QTRY_VERIFY_WITH_TIMEOUT(part("orderList") && part("orderList")->isVisible(), 10000);
    // The tickers are tapped only once the list is visible and the loading has closed.
    QTRY_VERIFY(!LoadingManager::isOpen());
    demo_sign_in::tap(app, "selectAllTicker");
    demo_sign_in::tap(app, "addToOrder");
    QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->activeViewClass(),
                              QStringLiteral("OrderSummaryView"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(displayed(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    // The button is the last thing waited for, so the tests can look up parts directly afterwards.
    QTRY_VERIFY(part("continueButton") && part("continueButton")->isVisible());
}

// Scrolls the row into view and taps it.
void tst_OrderSummaryViewQml::tapRow(int index)
{
    QQuickItem* list = part("stepList");
    // The list is fetched once and must exist already; its rows may still be arriving. Waiting for
    // more than index children also keeps the at() below in range.
    QTRY_VERIFY(list && list->childItems().size() > index);
    QQuickItem* row = list->childItems().at(index);
    QQuickItem* content = part("content");
    const double top =
        row->mapToItem(content->property("contentItem").value<QQuickItem*>(), QPointF(0, 0)).y();
    const double room = content->property("contentHeight").toDouble() - content->height();
    // Limits the scroll to the range from 0 to room. In a content 900 high seen through 600, a row
    // at 450 scrolls only to 300, and the click then finds it lower in the view.
    content->setProperty("contentY", std::max(0.0, std::min(top, room)));
    // The click point is read from the row's place in the scene, so scrolling has to end before it
    // is taken.
    QVERIFY(waitUntilSettled(m_run->running->window));
    QTest::mouseClick(m_run->running->window, Qt::LeftButton, {}, sceneCentre(row));
}

void tst_OrderSummaryViewQml::stepRowsOpenTheirStepsAndComeBack_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::newRow("left to right") << "FR" << false;
    QTest::newRow("right to left") << "AE" << true;
    // The only row that goes through the other start view and login button in openSummary.
    QTest::newRow("self-appointment start") << "UK" << false;
}

void tst_OrderSummaryViewQml::stepRowsOpenTheirStepsAndComeBack()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    openSummary(market, firstLogin, {});
    if (QTest::currentTestFailed())
        return;
    RunningApp& app = *m_run->running;
    ViewNavigator* navigator = app.navigator();
    QCOMPARE(AppConstants::TOTAL_STEPS, 5.0);
    QVERIFY(part("priceLine")->isVisible());
    // With the settings left alone, all three markets are expected to show this kind of meter.
    QVERIFY(part("dynamicDiscountMeter"));
    shoot("OrderSummaryView_" + market + ".png");
    verifyTextsWhole();
    verifyHeaderAndMeterClear();

    // Each row opens its step outside the flow; the steps that add lines hand back
    // bckFrmChkOut, and the summary then shows its step list.
    const QList<QPair<QString, bool>> steps{{"BrochurePacksView", true},
                                            {"DemoBrochureListView", false},
                                            {"OffersView", true},
                                            {"RepOnlyMaterialsView", true}};
    for (int i = 0; i < steps.size(); ++i) {
        // The position in the table is also the row's index on the screen, so the table must keep
        // the order of the step list.
        tapRow(i);
        QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), steps.at(i).first, 10000);
        // The data the view was pushed with. A missing key would read as false, so showSteps
        // passes when absent, but fromOutsideFlow has to be given.
        const QVariantMap data = navigator->activeViewData().toMap();
        QCOMPARE(data.value("showSteps").toBool(), false);
        QCOMPARE(data.value("fromOutsideFlow").toBool(), true);
        QVERIFY(waitUntilSettled(app.window));
        // Created while the step is open, so that pricing loads from before the return cannot
        // satisfy the check below.
        BusRecorder recorder(app.bus);
        // A step that added lines leaves the pricing stale.
        app.context->get<IPricingDetailModel>()->setDirty(true);
        const QVariant returned =
            steps.at(i).second ? QVariant(QVariantMap{{"bckFrmChkOut", true}}) : QVariant();
        navigator->popView(ViewNavigator::Default, returned);
        QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("OrderSummaryView"),
                                  10000);
        QTRY_VERIFY_WITH_TIMEOUT(displayed(), 10000);
        // The dirty mark has to cause a new load on the way back; the totals alone would not show
        // it, as old ones could still be on the screen.
        QTRY_VERIFY(recorder.contains(PricingDetailsEvent::PRICING_DETAILS_LOADED));
        QTRY_VERIFY(part("continueButton") && part("continueButton")->isVisible());
        QVERIFY(waitUntilSettled(app.window));
        QQuickItem* content = part("content");
        // A step that hands back the flag must leave the summary scrolled down, and this is polled
        // because the scroll may come late. The other one must leave it at the very top, which is
        // checked once after settling.
        if (steps.at(i).second)
            QTRY_VERIFY_WITH_TIMEOUT(content->property("contentY").toDouble() > 0, 10000);
        else
            QCOMPARE(content->property("contentY").toDouble(), 0.0);
    }

    // Continue starts the flow at the first listed step.
    QQuickItem* content = part("content");
    // Scrolls to the very end to bring the button into view for the tap.
    content->setProperty("contentY",
                         content->property("contentHeight").toDouble() - content->height());
    demo_sign_in::tap(app, "continueButton");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("BrochurePacksView"),
                              10000);
    // The whole map is compared, so an additional key would fail too. The two flags are the
    // reverse of those a tapped row passes.
    QCOMPARE(navigator->activeViewData().toMap(),
             (QVariantMap{{"showSteps", true}, {"orderType", "REG"}, {"fromOutsideFlow", false}}));
}

void tst_OrderSummaryViewQml::meters_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("disableTevar");
    QTest::addColumn<QString>("meter");
    QTest::newRow("levels") << 1 << 0 << "discountMeter";
    QTest::newRow("percentages") << 2 << 0 << "dynamicDiscountMeter";
    // Keeps the percentage model and changes only disableTevar, so the missing meter is due to
    // that setting. The empty name stands for no meter.
    QTest::newRow("price-error mode") << 2 << 1 << "";
}

void tst_OrderSummaryViewQml::meters()
{
    QFETCH(int, model);
    QFETCH(int, disableTevar);
    QFETCH(QString, meter);
    // Captures by value; the function runs inside openSummary, before the summary opens.
    openSummary("FR", false, [model, disableTevar](FullRepOrderingVO& block) {
        block.discountMeterModel = model;
        block.disableTevar = disableTevar;
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(part("priceLine")->isVisible(), disableTevar == 0);
    // The message stays hidden in every row, the price-error one included.
    QCOMPARE(part("priceErrorMessage")->isVisible(), false);
    QCOMPARE(part("productsLine") != nullptr, true);
    // A meter that is not wanted must not exist at all, even hidden. Whether the wanted one is
    // there is checked further down.
    QVERIFY(!part("discountMeter") || meter == "discountMeter");
    QVERIFY(!part("dynamicDiscountMeter") || meter == "dynamicDiscountMeter");
    // The row's name becomes part of the file name, with underscores for spaces:
    // OrderSummaryView_meter_price-error_mode.png.
    shoot("OrderSummaryView_meter_" + QString(QTest::currentDataTag()).replace(' ', '_') + ".png");
    verifyTextsWhole();
    if (meter.isEmpty())
        return;
    QQuickItem* shown = part(meter);
    QVERIFY(shown && shown->isVisible());
    // Searched below the shown meter only, so equal names elsewhere on the screen do not matter.
    // The search returns const items, hence the cast.
    QQuickItem* fill = const_cast<QQuickItem*>(findItemNamed(shown, "fillRect"));
    QQuickItem* bar = const_cast<QQuickItem*>(findItemNamed(shown, "backgroundRect"));
    QVERIFY(fill && bar);
    // The fill may still be at zero width when the meter appears, so this waits for it.
    QTRY_VERIFY(fill->width() > 0);
    // Neither model's order reaches the end of its meter. For the levels the exact width follows
    // below: 42.5 of 150 on a bar 300 wide is 85.
    QVERIFY(fill->width() < bar->width());
    QVERIFY(findItemNamed(shown, "arrowImage")->isVisible());
    const auto* qualifying = findItemNamed(shown, "currentLevelLabel");
    if (model == 2) {
        // 20% to 40% in steps of 5; 25% fills half way between 25% and 30%.
        QCOMPARE(findItemNamed(shown, "percentGroup")->childItems().size(), 6);
        // The priced order's brochure total in the currency format, its own currency sign the
        // only one: the total the price line shows.
        const QString total = pm()->property("summary").toMap().value("price").toString();
        // The formatted value of an empty Money is ruled out first, otherwise an order without a
        // price could match the sentence as well.
        QVERIFY(!total.isEmpty() && total != Utils::getLocaleCurrency(Money()));
        // The expected sentence is built from the market's own text, so the test holds no wording
        // of its own.
        QCOMPARE(qualifying->property("text").toString(),
                 marketText(*m_run->running, "dmc_qualifying_total").replace("{lvlCur}", total));
        return;
    }
    // A third of the way to the second level: 42.5 of 150.
    QCOMPARE(fill->width(), bar->width() * 42.5 / 150);
    QVERIFY(findItemNamed(shown, "lvl2PercentLabel")->isVisible());
    // The amount still to sell as the market's money, with its decimal mark and both decimals
    // (the market's text carries the sign).
    QCOMPARE(findItemNamed(shown, "summaryLabel")->property("text").toString(),
             marketText(*m_run->running, "dmc_next_award_sales_txt")
                 .replace("{nxtAwardLvl}", "32" + Utils::decPoint + "50")
                 .replace("{nxtAwardPct}", "30"));
}

QTEST_MAIN(tst_OrderSummaryViewQml)
#include "tst_OrderSummaryViewQml.moc"
