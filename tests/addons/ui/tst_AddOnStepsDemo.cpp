#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "core/utils/Money.h"
#include "core/utils/Utils.h"
#include "order/model/model/ICheckoutOrder.h"
#include "order/model/model/vo/RepPendingOrderDetailVO.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoAppRun.h"
#include "support/DemoMarket.h"
#include "support/DemoSignIn.h"
#include "support/DemoSteps.h"
#include "support/MarketText.h"
#include "support/MirroredScreens.h"
#include "support/OverlappingItems.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"
#include "support/StationeryLines.h"
#include "support/TextsInWindow.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <memory>

// The checkout's add-on steps in the running app on the packaged answers, from the app's
// start: the demonstration representative walks from the order summary through every step the
// market switches on, adds a brochure pack and a sales tool on the way, and a demo item from
// the summary's demo row; the order's counts and the summary's rows show them.
class tst_AddOnStepsDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void walkTheSteps_data();
    void walkTheSteps();
    void demoOfferDetailShowsItsItem_data();
    void demoOfferDetailShowsItsItem();
    void salesToolsBackScrollsTheSummary_data();
    void salesToolsBackScrollsTheSummary();
    void stationeryTabListsStationery_data();
    void stationeryTabListsStationery();

private:
    void openSummary(const QString& market, bool firstLogin);
    void scrollSummaryToItsEnd();
    QQuickItem* part(const QString& name) const;
    QObject* pm() const;
    void waitFor(const QString& viewClass) { demo_steps::waitFor(*m_run->running, viewClass); }
    void setQuantity(const QString& rowName, const QString& quantity)
    {
        demo_steps::setQuantity(*m_run->running, rowName, quantity);
    }
    void shoot(const QString& name);
    void verifyTextsWhole(const QQuickItem* root, const QString& strip = QString());
    RepPendingOrderDetailVO* detail() const;

    std::unique_ptr<DemoAppRun> m_run;
    QPointingDevice* m_touch = nullptr;
};

void tst_AddOnStepsDemo::init()
{
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    m_run = std::make_unique<DemoAppRun>();
    QVERIFY(m_run->started());
}

void tst_AddOnStepsDemo::cleanup()
{
    m_run.reset();
}

QQuickItem* tst_AddOnStepsDemo::part(const QString& name) const
{
    return demo_sign_in::part(*m_run->running, name);
}

QObject* tst_AddOnStepsDemo::pm() const
{
    return demo_steps::activeModel(*m_run->running);
}

RepPendingOrderDetailVO* tst_AddOnStepsDemo::detail() const
{
    return m_run->running->context->get<ICheckoutOrder>()->repPODetailVO();
}

void tst_AddOnStepsDemo::shoot(const QString& name)
{
    demo_steps::shoot(*m_run->running, name);
}

// Every text of the settled root is drawn whole inside the window; a horizontally scrolling
// strip below it, whose cells past the edge are reached by swiping, is left out. Rows made late
// on a busy machine take their width a frame after the scene settles, so the check waits for it.
void tst_AddOnStepsDemo::verifyTextsWhole(const QQuickItem* root, const QString& strip)
{
    QVERIFY(waitUntilSettled(m_run->running->window));
    const auto cutTexts = [&] {
        QStringList cut;
        for (const QQuickItem* child : root->childItems()) {
            if (strip.isEmpty() || child->objectName() != strip)
                cut += textsCutOrOutside(child);
        }
        return cut;
    };
    QStringList cut;
    QTRY_VERIFY2_WITH_TIMEOUT((cut = cutTexts()).isEmpty(), qPrintable(cut.join(u'\n')), 5000);
}

void tst_AddOnStepsDemo::openSummary(const QString& market, bool firstLogin)
{
    RunningApp& app = *m_run->running;
    chooseDemoMarket(app, market);
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(app, m_touch, firstLogin);
    if (QTest::currentTestFailed())
        return;
    demo_sign_in::tap(app, "repPendingOrdersInfo");
    waitFor("MyOrdersView");
    QTRY_VERIFY_WITH_TIMEOUT(part("orderList") && part("orderList")->isVisible(), 10000);
    demo_sign_in::tap(app, "selectAllTicker");
    demo_sign_in::tap(app, "addToOrder");
    waitFor("OrderSummaryView");
    QTRY_VERIFY_WITH_TIMEOUT(pm() && pm()->property("displayed").toBool(), 10000);
    QTRY_VERIFY(part("continueButton") && part("continueButton")->isVisible());
}

// The summary's height is known only once its rows are laid out and their pictures loaded: the
// end is read then, and Continue is tapped only where the window shows it.
void tst_AddOnStepsDemo::scrollSummaryToItsEnd()
{
    QQuickWindow* window = m_run->running->window;
    QQuickItem* content = part("content");
    QVERIFY(content);
    QVERIFY(waitUntilSettled(window));
    const double end = content->property("contentHeight").toDouble() - content->height();
    content->setProperty("contentY", std::max(0.0, end));
    QVERIFY(waitUntilSettled(window));
    const QPoint centre = sceneCentre(part("continueButton"));
    QVERIFY2(QRect(QPoint(), window->size()).contains(centre),
             qPrintable(QStringLiteral("Continue is drawn outside the window at %1, %2")
                            .arg(centre.x())
                            .arg(centre.y())));
}

void tst_AddOnStepsDemo::walkTheSteps_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::newRow("left to right") << "FR" << false;
    QTest::newRow("right to left") << "AE" << true;
}

void tst_AddOnStepsDemo::walkTheSteps()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    openSummary(market, firstLogin);
    if (QTest::currentTestFailed())
        return;
    RunningApp& app = *m_run->running;
    ViewNavigator* navigator = app.navigator();
    scrollSummaryToItsEnd();
    if (QTest::currentTestFailed())
        return;
    demo_sign_in::tap(app, "continueButton");

    // Brochure packs: two packs reach the market's minimum of two.
    waitFor("BrochurePacksView");
    QTRY_VERIFY_WITH_TIMEOUT(part("packRow0"), 10000);
    const double packs = detail()->brchPckCount;
    setQuantity("packRow0", "2");
    QTRY_COMPARE(part("actionButton")->property("label").toString(),
                 marketText(app, "chk_btn_add_and_continue"));
    verifyTextsWhole(navigator->activeView());
    shoot("BrochurePacksView_" + market + ".png");
    demo_sign_in::tap(app, "actionButton");
    if (AlertManager::isOpen())
        AlertManager::alertPopup()->pressButton();

    // The demo step in the market's form, the demo brochures of the order's campaign.
    waitFor("DemoBrochureListView");
    QCOMPARE(detail()->brchPckCount, packs + 2);
    QCOMPARE(navigator->activeViewData().toMap().value("showSteps").toBool(), true);
    QTRY_VERIFY_WITH_TIMEOUT(pm()->property("brochures").toList().size() == 1, 10000);
    QVERIFY(!part("emptyText")->isVisible());
    verifyTextsWhole(navigator->activeView());
    // The demo brochure shows its stored cover, not the broken picture, and a tap opens it.
    QQuickItem* cover = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((cover = part("brochureImage")) && cover->isVisible() &&
                                 cover->property("status").toInt() == 1,
                             10000);
    shoot("DemoBrochureListView_" + market + ".png");
    demo_sign_in::tap(app, "coverPageContainer");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("BrochureView"), 10000);
    QCOMPARE(navigator->activeViewData().toMap().value("isDemoBrochureView").toBool(), true);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    navigator->popView();
    waitFor("DemoBrochureListView");
    QTRY_VERIFY_WITH_TIMEOUT(part("actionButton") && part("actionButton")->isVisible(), 10000);
    demo_sign_in::tap(app, "actionButton");

    waitFor("OffersView");
    QTRY_VERIFY_WITH_TIMEOUT(part("offersTabBar") && part("offersTabBar")->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    demo_sign_in::tap(app, "continueButton");

    // Sales tools: one stationery item of the order's campaign.
    waitFor("RepOnlyMaterialsView");
    QTRY_VERIFY_WITH_TIMEOUT(part("salesToolRow0"), 10000);
    const double tools = detail()->repOnlyMatCount;
    setQuantity("salesToolRow0", "3");
    QTRY_COMPARE(part("actionButton")->property("label").toString(),
                 marketText(app, "chk_btn_add_and_continue"));
    verifyTextsWhole(navigator->activeView(), "salesToolsTabBar");
    shoot("RepOnlyMaterialsView_" + market + ".png");
    demo_sign_in::tap(app, "actionButton");
    waitFor("ShippingView");
    QCOMPARE(detail()->repOnlyMatCount, tools + 3);

    // Back to the summary, then its demo row with the offers list form.
    while (navigator->activeViewClass() != QStringLiteral("OrderSummaryView"))
        navigator->popView();
    waitFor("OrderSummaryView");
    app.context->get<AppConfigModel>()->setFullRepOrderingSetting(
        &FullRepOrderingVO::supportDemoBrochure, 0);
    const double demoItems = detail()->demoItmCount;
    navigator->pushView(
        "DemoOffersListView",
        QVariantMap{{"showSteps", false}, {"orderType", "REG"}, {"fromOutsideFlow", true}});
    waitFor("DemoOffersListView");
    QTRY_VERIFY_WITH_TIMEOUT(part("demoOfferRow0"), 10000);
    QVERIFY(!part("actionButton")->isVisible());
    demo_sign_in::tap(app, "demoOfferRow0");
    PopOverView* popOver = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (popOver = navigator->activeView()->findChild<PopOverView*>("demoOfferDetailView")), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(popOver->y(), 0.0, 10000);
    QQuickItem* box = const_cast<QQuickItem*>(findItemNamed(popOver, "quantityBox"));
    QVERIFY(box->setProperty("displayText", "1"));
    QQuickItem* add = const_cast<QQuickItem*>(findItemNamed(popOver, "addButton"));
    QTRY_VERIFY(add->isEnabled());
    verifyTextsWhole(popOver);
    shoot("DemoOfferDetailView_" + market + ".png");
    QTest::mouseClick(app.window, Qt::LeftButton, {}, sceneCentre(add));
    QQuickItem* band = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((band = const_cast<QQuickItem*>(
                                  findItemNamed(app.window->contentItem(), "notificationBand"))) &&
                                 band->isVisible(),
                             10000);
    QCOMPARE(findItemNamed(band, "notificationText")->property("text").toString(),
             marketText(app, "osr_demo_items_added").replace("{diAdded}", "1"));
    QCOMPARE(detail()->demoItmCount, demoItems + 1);
    verifyTextsWhole(navigator->activeView());
    verifyTextsWhole(band);
    shoot("DemoOffersListView_" + market + ".png");
}

void tst_AddOnStepsDemo::demoOfferDetailShowsItsItem_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    // UK first: right to left is compared with its drawing.
    QTest::newRow("UK") << "UK" << false;
    QTest::newRow("left to right, translated") << "FR" << false;
    QTest::newRow("right to left") << "AE" << true;
}

// The single-item pop-over of a demo offer shows the offer's first item: its line number,
// description, price and campaign line in the market's words, with the picture, the texts and
// the quantity box side by side and right to left as the mirror of left to right.
void tst_AddOnStepsDemo::demoOfferDetailShowsItsItem()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    openSummary(market, firstLogin);
    if (QTest::currentTestFailed())
        return;
    RunningApp& app = *m_run->running;
    ViewNavigator* navigator = app.navigator();
    navigator->pushView(
        "DemoOffersListView",
        QVariantMap{{"showSteps", false}, {"orderType", "REG"}, {"fromOutsideFlow", true}});
    waitFor("DemoOffersListView");
    QTRY_VERIFY_WITH_TIMEOUT(part("demoOfferRow0"), 10000);
    const QVariantList items =
        pm()->property("rows").toList().first().toMap().value("offerItems").toList();
    QCOMPARE(items.size(), 1);
    const QVariantMap item = items.first().toMap();
    const Money price = item.value("offrItemPrcAmt").value<Money>();
    QVERIFY(price.toDouble() > 0);
    demo_sign_in::tap(app, "demoOfferRow0");
    PopOverView* popOver = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (popOver = navigator->activeView()->findChild<PopOverView*>("demoOfferDetailView")), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(popOver->y(), 0.0, 10000);
    const auto shown = [popOver](const char* name) {
        const QQuickItem* label = findItemNamed(popOver, name);
        return label ? label->property("text").toString() : QString();
    };
    QTRY_COMPARE(shown("lineLabel"), item.value("lineNr").toString());
    QVERIFY(!shown("lineLabel").isEmpty());
    QCOMPARE(shown("descriptionLabel"), item.value("lineDescTxt").toString());
    QVERIFY(!shown("descriptionLabel").isEmpty());
    QCOMPARE(shown("priceLabel"), Utils::getLocaleCurrency(price));
    QCOMPARE(shown("campaignLabel"), marketText(app, "brochure_label_campaign") +
                                         item.value("cmpgnNr").toString() + " - " +
                                         item.value("cmpgnYrNr").toString());
    verifyTextsWhole(popOver);

    QList<const QQuickItem*> parts;
    for (const char* name : {"itemImage", "placeholderImage", "campaignLabel", "lineLabel",
                             "descriptionLabel", "priceLabel", "quantityBox"})
        parts.append(findItemNamed(popOver, name));
    const QStringList crossing = overlappingItems(parts);
    QVERIFY2(crossing.isEmpty(), qPrintable(crossing.join(u'\n')));
    verifyMirrored(market, "DemoOfferDetailView", popOver);
    shoot("DemoOfferDetailView_" + market + ".png");
}

void tst_AddOnStepsDemo::salesToolsBackScrollsTheSummary_data()
{
    QTest::addColumn<bool>("backKey");
    QTest::addColumn<QString>("control");
    QTest::newRow("the device back key") << true << "";
    QTest::newRow("the finger going down on Previous") << false << "previousLink";
    QTest::newRow("the finger going down on the back icon") << false << "backButton";
}

// However the sales tools step is left, the summary below gets its hand-back and scrolls to
// its step list; Previous and the back icon act as the finger goes down.
void tst_AddOnStepsDemo::salesToolsBackScrollsTheSummary()
{
    QFETCH(bool, backKey);
    QFETCH(QString, control);
    openSummary("FR", false);
    if (QTest::currentTestFailed())
        return;
    RunningApp& app = *m_run->running;
    app.navigator()->pushView("RepOnlyMaterialsView",
                              QVariantMap{{"showSteps", true}, {"orderType", "REG"}});
    waitFor("RepOnlyMaterialsView");
    QTRY_VERIFY_WITH_TIMEOUT(part("salesToolRow0"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QVERIFY(waitUntilSettled(app.window));
    const QPoint previous = backKey ? QPoint() : sceneCentre(part(control));
    if (backKey)
        QTest::keyClick(app.window, Qt::Key_Back);
    else
        QTest::mousePress(app.window, Qt::LeftButton, {}, previous);
    waitFor("OrderSummaryView");
    if (!backKey)
        QTest::mouseRelease(app.window, Qt::LeftButton, {}, previous);
    QVERIFY(app.navigator()->activeView()->property("backFromStep").toBool());
}

void tst_AddOnStepsDemo::stationeryTabListsStationery_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::addColumn<int>("script");
    QTest::newRow("UK") << "UK" << false << int(QChar::Script_Latin);
    QTest::newRow("right to left") << "AE" << true << int(QChar::Script_Arabic);
}

// The sales tools step opens on its Stationery tab, whose rows draw the catalogue's stationery
// of the order's campaign (forms, bags, boxes), not its cosmetics, named in the market's
// language.
void tst_AddOnStepsDemo::stationeryTabListsStationery()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    QFETCH(int, script);
    openSummary(market, firstLogin);
    if (QTest::currentTestFailed())
        return;
    RunningApp& app = *m_run->running;
    app.navigator()->pushView(
        "RepOnlyMaterialsView",
        QVariantMap{{"showSteps", false}, {"orderType", "REG"}, {"fromOutsideFlow", true}});
    waitFor("RepOnlyMaterialsView");
    QTRY_VERIFY_WITH_TIMEOUT(part("salesToolRow0"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QVERIFY(waitUntilSettled(app.window));
    QCOMPARE(part("salesToolsTabBar")->property("selectedValue").toString(),
             marketText(app, "chk_slstls_stationery"));
    const QHash<QString, QString> english = catalogueEnglishNames();
    QStringList found;
    int rows = 0;
    while (const QQuickItem* row = part("salesToolRow" + QString::number(rows))) {
        ++rows;
        const QString line = findItemNamed(row, "lineLabel")->property("text").toString();
        const QString shown = findItemNamed(row, "descriptionLabel")->property("text").toString();
        const auto letter =
            std::find_if(shown.cbegin(), shown.cend(), [](QChar c) { return c.isLetter(); });
        if (!namesStationery(english.value(line)) || letter == shown.cend() ||
            letter->script() != QChar::Script(script))
            found << line + " " + shown;
    }
    QVERIFY(rows > 0);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    shoot("RepOnlyMaterialsViewStationery_" + market + ".png");
}

QTEST_MAIN(tst_AddOnStepsDemo)
#include "tst_AddOnStepsDemo.moc"
