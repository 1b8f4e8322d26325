/*
 * Drives CheckoutStepRows from data tables: each test builds a settings block, counts and visited
 * marks, and compares the rows or the target that come back. Row texts come from the default
 * language resources, which is why the expected strings stand in square brackets. The step total
 * and the decimal mark are static values shared across tests, so cleanup() restores them after
 * each table row.
 */
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "configuration/model/vo/LanguageResourceVO.h"
#include "core/constants/AppConstants.h"
#include "core/utils/Utils.h"
#include "order/checkout/model/presentation/CheckoutStepRows.h"

#include <QTest>

// The checkout step chain shared by the order summary and the review: the step total, which
// rows are listed with what text and tick, and the screen and data object each row opens.
namespace {
using R = CheckoutStepRows;

// Passed to rows() as its text look-up, so the tests need no language model.
QString defaults(const QString& key)
{
    return LanguageResourceVO::defaultText(key);
}

// Reduces the rows to their view names, so one comparison covers both which rows are listed and
// their order.
QStringList viewsOf(const QList<CheckoutStepRowVO>& rows)
{
    QStringList views;
    for (const CheckoutStepRowVO& row : rows)
        views << row.view;
    return views;
}

// Fields without a parameter keep their default values; a test that needs another one, such as
// minPacksRequired, sets it on the result.
FullRepOrderingVO settings(int packs, int demo, int salesTools, int demoBrochure = 0)
{
    FullRepOrderingVO block;
    block.ordFlowOffersShowBrochurePacks = packs;
    block.showDemoItemsInOrdflow = demo;
    block.enableSalesToolsDisplay = salesTools;
    block.supportDemoBrochure = demoBrochure;
    return block;
}
} // namespace

class tst_CheckoutStepRows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        // chain() has writeTotalSteps() overwrite this value; without the reset the total of its
        // last row would carry over to later tests.
        AppConstants::TOTAL_STEPS = 5;
        // A mark left over from the Arabic-Indic row would change the digits expected by the rows
        // and tests that follow.
        Utils::decPoint.clear();
    }

    void chain_data();
    void chain();
    void rowTapOpensItsStepOutsideTheFlow_data();
    void rowTapOpensItsStepOutsideTheFlow();
    void brochurePacksRow_data();
    void brochurePacksRow();
    void offersRow_data();
    void offersRow();
    void demoAndSalesToolsTicks_data();
    void demoAndSalesToolsTicks();
};

void tst_CheckoutStepRows::chain_data()
{
    QTest::addColumn<FullRepOrderingVO>("block");
    QTest::addColumn<bool>("fullOrdering");
    QTest::addColumn<double>("total");
    QTest::addColumn<QStringList>("views");
    QTest::addColumn<QString>("firstScreen");
    QTest::addColumn<QVariantMap>("firstData");

    // The data a step gets when opened within the flow. A tap on a row expects both flags the
    // other way round, as rowTapOpensItsStepOutsideTheFlow() shows.
    const QVariantMap inFlow{{"showSteps", true}, {"orderType", "REG"}, {"fromOutsideFlow", false}};
    // The demo offers screen gets one key more than the others, and its value is false within the
    // flow.
    QVariantMap demoOffers = inFlow;
    demoOffers.insert("navigationFromMenu", false);
    // The totals in this table are 2 plus one for each of packs, demo and sales tools that is not
    // 0, so with none of them the total is 2.
    QTest::newRow("packs, demo and sales tools off")
        << settings(0, 0, 0) << true << 2.0 << QStringList{"offersView", "repOnlyMaterialView"}
        << "OffersView" << inFlow;
    // The total is not the number of rows: 2 + 3 gives 5 steps, while four rows are listed.
    QTest::newRow("all on") << settings(1, 1, 1) << true << 5.0
                            << QStringList{"brochurePackView", "demoView", "offersView",
                                           "repOnlyMaterialView"}
                            << "BrochurePacksView" << inFlow;
    // Demo items can open two screens. Full ordering with the demo brochure setting at 0 leads to
    // the offers list, which also brings the extra key.
    QTest::newRow("packs off, demo offers with full ordering")
        << settings(0, 1, 1) << true << 4.0
        << QStringList{"demoView", "offersView", "repOnlyMaterialView"} << "DemoOffersListView"
        << demoOffers;
    // The setting at 1 leads to the brochure list even with full ordering, and the data then has
    // no menu key.
    QTest::newRow("packs off, demo brochures by their setting")
        << settings(0, 1, 1, 1) << true << 4.0
        << QStringList{"demoView", "offersView", "repOnlyMaterialView"} << "DemoBrochureListView"
        << inFlow;
    // Without full ordering the brochure list opens although its setting is 0.
    QTest::newRow("packs off, demo brochures without full ordering")
        << settings(0, 1, 0) << false << 3.0
        << QStringList{"demoView", "offersView", "repOnlyMaterialView"} << "DemoBrochureListView"
        << inFlow;
    // Sales tools at 0 lose their step in the total, 2 + 1 for packs = 3, but keep their row.
    QTest::newRow("sales tools out of the flow are still listed")
        << settings(1, 0, 0) << true << 3.0
        << QStringList{"brochurePackView", "offersView", "repOnlyMaterialView"}
        << "BrochurePacksView" << inFlow;
    // Only 1 lists the packs row; any value but 0 still counts the step.
    QTest::newRow("packs setting 2")
        << settings(2, 0, 1) << true << 4.0 << QStringList{"offersView", "repOnlyMaterialView"}
        << "OffersView" << inFlow;
}

void tst_CheckoutStepRows::chain()
{
    QFETCH(FullRepOrderingVO, block);
    QFETCH(bool, fullOrdering);
    QFETCH(double, total);
    QFETCH(QStringList, views);
    QFETCH(QString, firstScreen);
    QFETCH(QVariantMap, firstData);

    R::writeTotalSteps(block);
    QCOMPARE(AppConstants::TOTAL_STEPS, total);
    // No warning, counts or marks are given, so the settings alone decide which rows are listed.
    const QList<CheckoutStepRowVO> rows = R::rows(block, 0, {}, {}, defaults);
    QCOMPARE(viewsOf(rows), views);
    // The flow begins at the first listed row, so switching packs off moves the first screen on to
    // demo items or, without those, to offers.
    const R::Target first =
        R::target(rows.first().view, R::Switches::inFlow(), "REG", fullOrdering, block);
    QCOMPARE(first.screen, firstScreen);
    QCOMPARE(first.data, firstData);
}

void tst_CheckoutStepRows::rowTapOpensItsStepOutsideTheFlow_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("hasMenuKey");
    QTest::newRow("brochure packs") << "brochurePackView"
                                    << "BrochurePacksView" << false;
    QTest::newRow("demo offers") << "demoView"
                                 << "DemoOffersListView" << true;
    QTest::newRow("offers") << "offersView"
                            << "OffersView" << false;
    QTest::newRow("sales tools") << "repOnlyMaterialView"
                                 << "RepOnlyMaterialsView" << false;
    QTest::newRow("unknown view opens nothing") << "elsewhere"
                                                << "" << false;
}

void tst_CheckoutStepRows::rowTapOpensItsStepOutsideTheFlow()
{
    QFETCH(QString, view);
    QFETCH(QString, screen);
    QFETCH(bool, hasMenuKey);
    // With full ordering and the demo brochure setting left at 0, "demoView" has to resolve to the
    // demo offers list.
    const R::Target target =
        R::target(view, R::Switches::rowTap(), "XPUP", true, settings(1, 1, 1));
    QCOMPARE(target.screen, screen);
    // For the unknown view the empty screen is the whole expectation; its data is not compared.
    if (screen.isEmpty())
        return;
    QVariantMap expected{{"showSteps", false}, {"orderType", "XPUP"}, {"fromOutsideFlow", true}};
    // Outside the flow the menu key is true, where chain() expects false.
    if (hasMenuKey)
        expected.insert("navigationFromMenu", true);
    QCOMPARE(target.data, expected);
}

void tst_CheckoutStepRows::brochurePacksRow_data()
{
    QTest::addColumn<double>("added");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("warning");
    QTest::addColumn<bool>("visited");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<int>("warned");
    QTest::addColumn<QString>("indicator");
    QTest::addColumn<QString>("decPoint");

    const QString ticked = R::TICKED;
    const QString open = R::NOT_TICKED;
    // With nothing required and nothing added, the warning setting swaps the counting text for a
    // plain notice. The row is ticked all the same, as 0 of 0 meets the minimum.
    QTest::newRow("0/0 warned") << 0.0 << 0 << 1 << false
                                << "[You have not added any Brochure Packs]" << 1 << ticked << "";
    QTest::newRow("0/0 unwarned")
        << 0.0 << 0 << 0 << false
        << "[0/0 brochure packs added to your order. You must add 0 more.]" << 0 << ticked << "";
    // The warning setting is on here too, but with one pack of three added the counting text stays
    // and warned remains 0. The minimum is not met, so the row is open.
    QTest::newRow("1/3") << 1.0 << 3 << 1 << false
                         << "[1/3 brochure packs added to your order. You must add 2 more.]" << 0
                         << open << "";
    // A visit ticks the row although two packs are still to be added.
    QTest::newRow("1/3 visited") << 1.0 << 3 << 0 << true
                                 << "[1/3 brochure packs added to your order. You must add 2 more.]"
                                 << 0 << ticked << "";
    QTest::newRow("3/3") << 3.0 << 3 << 0 << false
                         << "[3/3 brochure packs added to your order. You must add 0 more.]" << 0
                         << ticked << "";
    // The number still to add stops at 0: 3 - 5 is not shown as -2.
    QTest::newRow("5/3") << 5.0 << 3 << 0 << false
                         << "[5/3 brochure packs added to your order. You must add 0 more.]" << 0
                         << ticked << "";
    // Differs from the first row in the two packs added, which is enough to keep the notice away.
    QTest::newRow("2/0 with the warning on")
        << 2.0 << 0 << 1 << false
        << "[2/0 brochure packs added to your order. You must add 0 more.]" << 0 << ticked << "";
    // A market writing Arabic-Indic digits counts its packs in them too.
    QTest::newRow("1/3 in Arabic-Indic digits")
        << 1.0 << 3 << 1 << false
        << "[١/٣ brochure packs added to your order. You must add ٢ more.]" << 0 << open
        << "\u066B";
}

void tst_CheckoutStepRows::brochurePacksRow()
{
    QFETCH(double, added);
    QFETCH(int, minimum);
    QFETCH(int, warning);
    QFETCH(bool, visited);
    QFETCH(QString, subtitle);
    QFETCH(int, warned);
    QFETCH(QString, indicator);
    QFETCH(QString, decPoint);
    // Has to be set before rows() is called, because the digits of the subtitle are chosen while
    // the text is built.
    Utils::decPoint = decPoint;
    // Packs on puts their row first in the list, which is why first() below is the row under test.
    FullRepOrderingVO block = settings(1, 0, 0);
    block.minPacksRequired = minimum;
    R::Counts counts;
    counts.brochurePacks = added;
    R::Marks marks;
    marks.brochurePacks = visited;

    const CheckoutStepRowVO row = R::rows(block, warning, counts, marks, defaults).first();
    QCOMPARE(row.title, QString("[Order Brochure Packs]"));
    QCOMPARE(row.subtitle, subtitle);
    QCOMPARE(row.secondSubtitle, QString());
    QCOMPARE(row.showBrochPackWarning, warned);
    QCOMPARE(row.indicatorStyle, indicator);
}

void tst_CheckoutStepRows::offersRow_data()
{
    QTest::addColumn<double>("partly");
    QTest::addColumn<double>("fully");
    QTest::addColumn<bool>("visited");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("secondSubtitle");
    QTest::addColumn<QString>("indicator");
    QTest::newRow("no offers: the title alone") << 0.0 << 0.0 << false << ""
                                                << "" << R::NOT_TICKED;
    QTest::newRow("no offers, visited") << 0.0 << 0.0 << true << ""
                                        << "" << R::TICKED;
    // One partly qualified offer count above 0 is enough for the tick, without a visit or a fully
    // qualified offer.
    QTest::newRow("partly qualified")
        << 2.0 << 0.0 << false << "[You have 2 partially qualified offers.]"
        << "" << R::TICKED;
    // The two counts go to separate lines: 1 partly qualified in the subtitle, 3 fully qualified
    // in the second one.
    QTest::newRow("both") << 1.0 << 3.0 << false << "[You have 1 partially qualified offers.]"
                          << "[You added 3 offers to your order.]" << R::TICKED;
}

void tst_CheckoutStepRows::offersRow()
{
    QFETCH(double, partly);
    QFETCH(double, fully);
    QFETCH(bool, visited);
    QFETCH(QString, subtitle);
    QFETCH(QString, secondSubtitle);
    QFETCH(QString, indicator);
    R::Counts counts;
    counts.partlyQualifiedOffers = partly;
    counts.fullyQualifiedOffers = fully;
    R::Marks marks;
    marks.offers = visited;

    // With packs and demo items off, offers are the first row.
    const CheckoutStepRowVO row = R::rows(settings(0, 0, 0), 0, counts, marks, defaults).first();
    QCOMPARE(row.title, QString("[See Eligible Offers]"));
    QCOMPARE(row.subtitle, subtitle);
    QCOMPARE(row.secondSubtitle, secondSubtitle);
    QCOMPARE(row.indicatorStyle, indicator);
}

void tst_CheckoutStepRows::demoAndSalesToolsTicks_data()
{
    QTest::addColumn<double>("count");
    QTest::addColumn<bool>("visited");
    QTest::addColumn<QString>("indicator");
    QTest::newRow("nothing added") << 0.0 << false << R::NOT_TICKED;
    QTest::newRow("added") << 2.0 << false << R::TICKED;
    QTest::newRow("visited") << 0.0 << true << R::TICKED;
}

void tst_CheckoutStepRows::demoAndSalesToolsTicks()
{
    QFETCH(double, count);
    QFETCH(bool, visited);
    QFETCH(QString, indicator);
    R::Counts counts;
    // The same count and mark go to demo items and sales tools, so each table row checks both
    // ticks at once.
    counts.demoItems = count;
    counts.salesTools = count;
    R::Marks marks;
    marks.demoItems = visited;
    marks.salesTools = visited;

    // Demo items on gives three rows: demo at 0, offers at 1 and sales tools at 2, the last listed
    // although its setting is 0.
    const QList<CheckoutStepRowVO> rows = R::rows(settings(0, 1, 0), 0, counts, marks, defaults);
    // A failed comparison leaves the test here, before at(2) could reach past the end of a shorter
    // list.
    QCOMPARE(rows.size(), 3);
    // Writes 2.0 as "2", without decimals, as the subtitles are expected to show it.
    const QString n = QString::number(count);
    QCOMPARE(rows.at(0).subtitle, "[" + n + " demo items added to your order.]");
    QCOMPARE(rows.at(0).indicatorStyle, indicator);
    QCOMPARE(rows.at(2).title, QString("[Sales Tools]"));
    QCOMPARE(rows.at(2).subtitle, "[" + n + " sales tools added to your order.]");
    QCOMPARE(rows.at(2).indicatorStyle, indicator);
}

// Runs without a GUI application, as the tests handle plain row data and open no window.
QTEST_GUILESS_MAIN(tst_CheckoutStepRows)
#include "tst_CheckoutStepRows.moc"
