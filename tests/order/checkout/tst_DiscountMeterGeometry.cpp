/*
 * Checks a calculator that turns a discount object, as loosely typed QVariant data, into bar
 * positions, mark positions and display texts. Each data function fills a table and the test
 * function of the same name reads one row at a time, passes it to the calculator and compares the
 * result with numbers worked out by hand. Most of the calls depend on their arguments alone, but
 * the text tests also depend on the global money format and decimal mark in Utils. Tests that
 * change those globals put them back before they compare, so that later rows start from the same
 * state.
 */
#include "core/utils/Utils.h"
#include "order/checkout/ui/comp/DiscountMeterGeometry.h"

#include <QTest>

#include <limits>

// The discount meters' rules: the level meter's bar, fill, marks and arrow from the thresholds
// and percentages of the discount object; the percentage meter's scale, gaps and fill; the
// texts with their placeholders; and the guards against what the pricing service may send.
namespace {
using G = DiscountMeterGeometry;
// With a bar of 550 the shares come out round: percentages of 10, 20 and 25 add up to 55, so one
// point is 10 wide. The expected places further down are built from these three widths, so a
// change here moves both sides of the comparisons.
constexpr double BAR = 550;
constexpr double MARK = 20;
constexpr double ARROW = 10;

// Takes a QVariant and not a map so that rows can also pass what is no map at all, such as an
// invalid variant or the number 0. Each call uses a new G, so no row sees state from another.
QVariantMap levelsOf(const QVariant& data)
{
    return G().levelMeter(data, BAR, MARK, ARROW);
}
} // namespace

// Qt Test runs the private slots and, for a slot with a partner ending in _data, calls the partner
// first and then runs the slot once per row. The column names given to addColumn must match the
// QFETCH variable names, and the column types must match as well.
class tst_DiscountMeterGeometry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void levelMeter_data();
    void levelMeter();
    void levelMarks_data();
    void levelMarks();
    void texts_data();
    void texts();
    void amountToReachInTheMarketsMarks_data();
    void amountToReachInTheMarketsMarks();
    void amountToReachAsTheMarketsMoney_data();
    void amountToReachAsTheMarketsMoney();
    void scaleLabels_data();
    void scaleLabels();
    void scaleFitsItsWidth();
    void scaleFill_data();
    void scaleFill();
};

// The rows fix where the maximum comes from: a positive lvl2Min gives it and shows two levels,
// else a positive lvl1Min gives it and shows one. With neither, lvlCurMin or the current total
// serves and no level is shown. The fill is the bar times current over maximum, so 250 of 500
// gives 275 of 550.
void tst_DiscountMeterGeometry::levelMeter_data()
{
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("levels");
    QTest::addColumn<bool>("showFill");
    QTest::addColumn<double>("fillWidth");
    QTest::addColumn<bool>("full");
    QTest::addColumn<bool>("arrow");
    QTest::addColumn<bool>("nextAward");
    QTest::addColumn<bool>("qualifying");

    const QVariantMap percents{{"lvlCurPerc", 10}, {"lvl1Perc", 20}, {"lvl2Perc", 25}};
    QVariantMap twoLevels = percents;
    twoLevels.insert({{"lvl2Min", 500}, {"lvl1Min", 300}, {"lvlCur", 250}});
    QTest::newRow("two levels, half way")
        << QVariant(twoLevels) << 500.0 << 2 << true << BAR / 2 << false << true << true << true;
    // The minimum of 0 for level 2 counts as no level, so the maximum falls to 300. The current
    // total of 400 is above it, and the fill stops at 550 instead of running to 733. With the last
    // level reached there is no next award to show.
    QVariantMap capped = percents;
    capped.insert({{"lvl2Min", 0}, {"lvl1Min", 300}, {"lvlCur", 400}});
    QTest::newRow("one level, current capped at its minimum")
        << QVariant(capped) << 300.0 << 1 << true << BAR << true << true << false << true;
    QTest::newRow("no positive minimum: full at the current total")
        << QVariant(QVariantMap{{"lvl1Min", -3}, {"lvlCur", 120}}) << 120.0 << 0 << true << BAR
        << true << true << false << true;
    QTest::newRow("the reached level's minimum")
        << QVariant(QVariantMap{{"lvlCurMin", 200}, {"lvlCur", 50}}) << 200.0 << 0 << true
        << BAR / 4 << false << true << true << true;
    QTest::newRow("no minimum and no current total: an empty bar")
        << QVariant(QVariantMap{{"lvlCurPerc", 5}}) << 0.0 << 0 << false << 0.0 << false << false
        << false << false;
    // Without a map the meter still reports two levels, whereas a map with no positive level
    // minimum reports none. The next row expects the same for a bare number.
    QTest::newRow("no data") << QVariant() << 0.0 << 2 << false << 0.0 << false << false << false
                             << false;
    QTest::newRow("the number 0 after a failed total")
        << QVariant(0) << 0.0 << 2 << false << 0.0 << false << false << false << false;
    // Texts are read as numbers, with blanks around them ignored: " 125 " of "500" is a quarter,
    // so the fill is 137.5.
    QTest::newRow("numbers as texts")
        << QVariant(QVariantMap{{"lvl2Min", "500"}, {"lvlCur", " 125 "}}) << 500.0 << 2 << true
        << BAR / 4 << false << true << true << true;
    // Compare with the next row: both give an empty fill without an arrow, but -40 is still a
    // number and keeps the qualifying line, while "n/a" counts as absent and drops it.
    QTest::newRow("a negative current total counts 0")
        << QVariant(QVariantMap{{"lvl2Min", 500}, {"lvlCur", -40}}) << 500.0 << 2 << true << 0.0
        << false << false << true << true;
    QTest::newRow("a current total that is not a number counts absent")
        << QVariant(QVariantMap{{"lvl1Min", 300}, {"lvlCur", "n/a"}}) << 300.0 << 1 << true << 0.0
        << false << false << true << false;
}

// QCOMPARE on doubles allows a tiny relative difference, which leaves room for rounding in the
// fractions, but an expected 0 has to be met exactly. The arrow's place is compared just for rows
// that show it; at a fill of 275 it lies 132.5 right of the inset.
void tst_DiscountMeterGeometry::levelMeter()
{
    QFETCH(QVariant, data);
    QFETCH(double, max);
    QFETCH(int, levels);
    QFETCH(bool, showFill);
    QFETCH(double, fillWidth);
    QFETCH(bool, full);
    QFETCH(bool, arrow);
    QFETCH(bool, nextAward);
    QFETCH(bool, qualifying);
    const QVariantMap meter = levelsOf(data);
    QCOMPARE(meter.value("maxOrderTotal").toDouble(), max);
    QCOMPARE(meter.value("levelsShown").toInt(), levels);
    QCOMPARE(meter.value("showFill").toBool(), showFill);
    QCOMPARE(meter.value("fillWidth").toDouble(), fillWidth);
    QCOMPARE(meter.value("fullyFilled").toBool(), full);
    QCOMPARE(meter.value("showArrow").toBool(), arrow);
    QCOMPARE(meter.value("showNextAward").toBool(), nextAward);
    QCOMPARE(meter.value("showQualifying").toBool(), qualifying);
    // The arrow sits under the middle of the fill, never left of the bar.
    if (arrow)
        QCOMPARE(meter.value("arrowX").toDouble(),
                 std::max(G::BAR_INSET, (fillWidth - ARROW) / 2 + G::BAR_INSET));
}

// A mark's place is the running sum of percentages over the sum of all three, times the bar. For
// 10, 20 and 25 the right edges are 100, 300 and 550; the current mark is given by its left edge,
// so 20 comes off and it starts at 80.
void tst_DiscountMeterGeometry::levelMarks_data()
{
    QTest::addColumn<QVariantMap>("data");
    QTest::addColumn<QList<bool>>("shown");
    QTest::addColumn<QList<double>>("places");
    QTest::addColumn<QStringList>("texts");

    const QVariantMap levels{{"lvl2Min", 500}, {"lvl1Min", 300}, {"lvlCur", 250}};
    QVariantMap all = levels;
    all.insert({{"lvlCurPerc", 10}, {"lvl1Perc", 20}, {"lvl2Perc", 25}});
    // Current mark: its left edge; the others: their right edges.
    QTest::newRow("three marks by cumulative percentages")
        << all << QList<bool>{true, true, true}
        << QList<double>{BAR * 10 / 55 - MARK, BAR * 30 / 55, BAR}
        << QStringList{"10%", "20%", "25%"};
    // Inserting a map replaces the values of keys already there, so just these two change. Level
    // 2's 25 still counts in the sum of 55, which keeps the current mark at 80, although the
    // level-1 mark moves to the end of the bar.
    QVariantMap oneLevel = all;
    oneLevel.insert({{"lvl2Min", 0}, {"lvlCur", 400}});
    QTest::newRow("one level: the level-1 mark at the end, no level-2 mark")
        << oneLevel << QList<bool>{true, true, false}
        << QList<double>{BAR * 10 / 55 - MARK, BAR, BAR} << QStringList{"10%", "20%", "25%"};
    // One point of 100 ends at 5.5, which would put the mark's left edge at -14.5; it is held at
    // 20 instead. Level 1 ends at 51 of 100, which is 280.5.
    QVariantMap small = all;
    small.insert({{"lvlCurPerc", 1}, {"lvl1Perc", 50}, {"lvl2Perc", 49}});
    QTest::newRow("the current mark keeps one mark width from the start")
        << small << QList<bool>{true, true, true} << QList<double>{MARK, BAR * 51 / 100, BAR}
        << QStringList{"1%", "50%", "49%"};
    // With no lvlCurPerc the sum is 50, so level 1 ends at 220. The current mark is hidden, yet
    // its place is still given and held at 20.
    QVariantMap missing = levels;
    missing.insert({{"lvl1Perc", 20}, {"lvl2Perc", 30}});
    QTest::newRow("an absent percentage counts 0")
        << missing << QList<bool>{false, true, true} << QList<double>{MARK, BAR * 20 / 50, BAR}
        << QStringList{"0%", "20%", "30%"};
    // The sum is 0 here, so there is nothing to divide by. The zeros in the places column are
    // fillers, since levelMarks() skips the places when no mark is shown.
    QVariantMap zeros = levels;
    zeros.insert({{"lvlCurPerc", 0}, {"lvl1Perc", "0"}, {"lvl2Perc", 0}});
    QTest::newRow("all three at 0: no mark")
        << zeros << QList<bool>{false, false, false} << QList<double>{0, 0, 0}
        << QStringList{"0%", "0%", "0%"};
}

// Checks one row through two calls: levelMeter() for visibility and places, meterTexts() for the
// labels. The labels are compared for hidden marks too, so an absent percentage has to read "0%".
void tst_DiscountMeterGeometry::levelMarks()
{
    QFETCH(QVariantMap, data);
    QFETCH(QList<bool>, shown);
    QFETCH(QList<double>, places);
    QFETCH(QStringList, texts);
    const QVariantMap meter = levelsOf(data);
    // The extra parentheses are needed: without them the preprocessor would take the commas inside
    // the braces as separators between macro arguments.
    QCOMPARE((QList<bool>{meter.value("showCurrentMark").toBool(),
                          meter.value("showLevel1Mark").toBool(),
                          meter.value("showLevel2Mark").toBool()}),
             shown);
    const QVariantMap marks = G().meterTexts(data, {}, {});
    const QStringList shownTexts{marks.value("currentMark").toString(),
                                 marks.value("level1Mark").toString(),
                                 marks.value("level2Mark").toString()};
    QCOMPARE(shownTexts, texts);
    if (shown.contains(true)) {
        QCOMPARE(meter.value("currentMarkX").toDouble(), places.at(0));
        QCOMPARE(meter.value("level1MarkRight").toDouble(), places.at(1));
        QCOMPARE(meter.value("level2MarkRight").toDouble(), places.at(2));
    }
}

void tst_DiscountMeterGeometry::texts_data()
{
    QTest::addColumn<QVariantMap>("data");
    QTest::addColumn<QString>("nextTemplate");
    QTest::addColumn<QString>("nextAward");
    QTest::addColumn<QString>("qualifying");

    const QString next = "[Sell just {nxtAwardLvl} more to get {nxtAwardPct}% off]";
    QTest::newRow("next award with decimals")
        << QVariantMap{{"lvl1ToAchieve", 45.5}, {"lvl1Perc", 20}, {"lvlCur", 250}} << next
        << "[Sell just 45.5 more to get 20% off]"
        << "[Your qualifying order total is $250]";
    QTest::newRow("values as texts go in as they came")
        << QVariantMap{{"lvl1ToAchieve", "45.50"}, {"lvl1Perc", "20"}, {"lvlCur", "42.50"}} << next
        << "[Sell just 45.50 more to get 20% off]"
        << "[Your qualifying order total is $42.50]";
    // The template holds a dollar sign before {lvlCur}. When the value brings its own sign, the
    // template's sign goes, so the line reads £42.50 and not $£42.50.
    QTest::newRow("an amount written as money keeps its own currency only")
        << QVariantMap{{"lvl1ToAchieve", "45.50"}, {"lvl1Perc", "20"}, {"lvlCur", "£42.50"}} << next
        << "[Sell just 45.50 more to get 20% off]"
        << "[Your qualifying order total is £42.50]";
    QTest::newRow("a placeholder twice: only the first filled")
        << QVariantMap{{"lvl1ToAchieve", 5}, {"lvl1Perc", 10}}
        << "{nxtAwardLvl} and {nxtAwardLvl} for {nxtAwardPct}%"
        << "5 and {nxtAwardLvl} for 10%"
        << "";
    // There is no lvl1ToAchieve and no lvlCur, so both lines come back empty, not with an open
    // placeholder in them.
    QTest::newRow("a missing value leaves the line empty")
        << QVariantMap{{"lvl1Perc", 10}} << next << ""
        << "";
}

// Leaves the money format and decimal mark of Utils as they are. The expected 45.5 holds with no
// money format set; a format left behind by another test would turn it into an amount with a sign
// and two decimals.
void tst_DiscountMeterGeometry::texts()
{
    QFETCH(QVariantMap, data);
    QFETCH(QString, nextTemplate);
    QFETCH(QString, nextAward);
    QFETCH(QString, qualifying);
    const G::Texts lines =
        G::texts(data, nextTemplate, "[Your qualifying order total is ${lvlCur}]");
    QCOMPARE(lines.nextAward, nextAward);
    QCOMPARE(lines.qualifying, qualifying);
}

// A text amount keeps its digits and changes just the mark, so "45.50" becomes 45,50 with its last
// zero. The Arabic mark also switches the digits, in the amount and in the percentage alike.
void tst_DiscountMeterGeometry::amountToReachInTheMarketsMarks_data()
{
    QTest::addColumn<QString>("decimalMark");
    QTest::addColumn<QVariant>("toAchieve");
    QTest::addColumn<QString>("nextAward");
    QTest::newRow("a decimal comma") << "," << QVariant(32.5) << "Sell just 32,5 more for 20%";
    QTest::newRow("a decimal comma, the amount as text")
        << "," << QVariant("45.50") << "Sell just 45,50 more for 20%";
    QTest::newRow("a whole amount keeps no mark")
        << "," << QVariant(40) << "Sell just 40 more for 20%";
    QTest::newRow("a decimal point") << "." << QVariant(32.5) << "Sell just 32.5 more for 20%";
    QTest::newRow("the Arabic decimal mark: Arabic-Indic digits")
        << QString(QChar(0x066B)) << QVariant(32.5)
        << QString("Sell just \u0663\u0662\u066B\u0665 more for \u0662\u0660%");
}

// The amount still to sell is a number the user reads: the market's decimal mark and digits.
void tst_DiscountMeterGeometry::amountToReachInTheMarketsMarks()
{
    QFETCH(QString, decimalMark);
    QFETCH(QVariant, toAchieve);
    QFETCH(QString, nextAward);
    const QString kept = Utils::decPoint;
    Utils::decPoint = decimalMark;
    const G::Texts lines = G::texts(QVariantMap{{"lvl1ToAchieve", toAchieve}, {"lvl1Perc", 20}},
                                    "Sell just {nxtAwardLvl} more for {nxtAwardPct}%", "{lvlCur}");
    // Put back before the comparison because a failing QCOMPARE returns from the function at once,
    // which would leave this row's mark set for the rows that follow.
    Utils::decPoint = kept;
    QCOMPARE(lines.nextAward, nextAward);
}

void tst_DiscountMeterGeometry::amountToReachAsTheMarketsMoney_data()
{
    QTest::addColumn<QString>("moneyFormat");
    QTest::addColumn<QString>("decimalMark");
    QTest::addColumn<QString>("nextTemplate");
    QTest::addColumn<QVariant>("toAchieve");
    QTest::addColumn<QString>("nextAward");
    const QString plain = "Sell just {nxtAwardLvl} more for {nxtAwardPct}%";
    QTest::newRow("the sign before, from the money format")
        << "£%.2f"
        << "." << plain << QVariant(32.5) << "Sell just £32.50 more for 20%";
    QTest::newRow("a text carrying the sign shows it once")
        << "£%.2f"
        << "."
        << "Sell just £{nxtAwardLvl} more for {nxtAwardPct}%" << QVariant(32.5)
        << "Sell just £32.50 more for 20%";
    QTest::newRow("the sign after, a decimal comma")
        << "%.2f €"
        << ","
        << "Vendez encore {nxtAwardLvl} € pour {nxtAwardPct}%" << QVariant(32.5)
        << "Vendez encore 32,50 € pour 20%";
    QTest::newRow("a whole amount, as text")
        << "£%.2f"
        << "." << plain << QVariant("40") << "Sell just £40.00 more for 20%";
    QTest::newRow("Arabic-Indic digits")
        << QString("%.2f \u062C.\u0645.") << QString(QChar(0x066B))
        << QString("{nxtAwardLvl} \u062C.\u0645. {nxtAwardPct}%") << QVariant(32.5)
        << QString("\u0663\u0662\u066B\u0665\u0660 \u062C.\u0645. \u0662\u0660%");
    QTest::newRow("no number goes in as it came")
        << "£%.2f"
        << "." << plain << QVariant("soon") << "Sell just soon more for 20%";
}

// The amount still to sell is money: the market's format writes its sign and decimals.
void tst_DiscountMeterGeometry::amountToReachAsTheMarketsMoney()
{
    QFETCH(QString, moneyFormat);
    QFETCH(QString, decimalMark);
    QFETCH(QString, nextTemplate);
    QFETCH(QVariant, toAchieve);
    QFETCH(QString, nextAward);
    // Both globals are saved and set together, because the format gives the sign and decimals
    // while the mark gives the separator and the digits. They go back before QCOMPARE, which can
    // leave the function early.
    const QString keptFormat = Utils::currencyFormat;
    const QString keptMark = Utils::decPoint;
    Utils::currencyFormat = moneyFormat;
    Utils::decPoint = decimalMark;
    const G::Texts lines = G::texts(QVariantMap{{"lvl1ToAchieve", toAchieve}, {"lvl1Perc", 20}},
                                    nextTemplate, "{lvlCur}");
    Utils::currencyFormat = keptFormat;
    Utils::decPoint = keptMark;
    QCOMPARE(lines.nextAward, nextAward);
}

// Labels go up from the lower limit in steps of 5 and stop at the last one not above the upper
// limit, so 0 to 12 ends at 10%.
void tst_DiscountMeterGeometry::scaleLabels_data()
{
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("20 to 50") << 20 << 50
                              << QStringList{"20%", "25%", "30%", "35%", "40%", "45%", "50%"};
    QTest::newRow("defaults 0 and 0") << 0 << 0 << QStringList{"0%"};
    QTest::newRow("0 to 12") << 0 << 12 << QStringList{"0%", "5%", "10%"};
    QTest::newRow("upper below lower") << 20 << 10 << QStringList();
    // A difference of -3 divided by 5 is 0 in C++ integer arithmetic, so a count taken from the
    // division alone would give one label. This row demands none.
    QTest::newRow("upper just below lower") << 20 << 17 << QStringList();
    QStringList hundred;
    // The expected texts are built in 64 bits, because the distance between the two limits,
    // 4294967295, does not fit an int. The list starts at -2147483648%, goes on with -2147483643%
    // and ends at the cap.
    for (int i = 0; i < G::MAX_SCALE_LABELS; ++i)
        hundred << QString::number(-2147483648LL + i * 5) + "%";
    QTest::newRow("the widest limits: capped, no overflow")
        << std::numeric_limits<int>::min() << std::numeric_limits<int>::max() << hundred;
}

void tst_DiscountMeterGeometry::scaleLabels()
{
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(QStringList, labels);
    QCOMPARE(G::scaleLabels(lower, upper), labels);
}

// Limits far apart draw only as many labels as the width holds, and the fill ends at the last.
void tst_DiscountMeterGeometry::scaleFitsItsWidth()
{
    G geometry;
    QCOMPARE(geometry.scale(0, 1000000, 100), (QStringList{"0%", "5%", "10%", "15%", "20%"}));
    // Even a width of 0 keeps the first label. In the next check the upper limit, not the width,
    // ends the scale: 0 to 20 makes five labels.
    QCOMPARE(geometry.scale(0, 1000000, 0), QStringList{"0%"});
    QCOMPARE(geometry.scale(0, 20, 1000).size(), 5);
    // The parentheses make five widths of 18; braces would make a list of the two numbers 5 and
    // 18. Five labels have six gaps, one before each and one after the last, so each gap is 10 /
    // 6.
    const QList<double> widths(5, 18);
    const G::ScaleLayout layout =
        G::scaleLayout(QVariantMap{{"lvlCurPerc", 20}}, 0, 1000000, 100, widths);
    QCOMPARE(layout.gap, (100.0 - 5 * 18) / 6);
    // The current 20% equals the last label that is drawn, so the fill is full although the upper
    // limit is 1000000.
    QVERIFY(layout.fullyFilled);
    QCOMPARE(G::scaleLayout(QVariantMap{{"lvlCurPerc", 20}}, 0, 1000000, 100, {18}).fillWidth, 0.0);
}

void tst_DiscountMeterGeometry::scaleFill_data()
{
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<QVariant>("current");
    QTest::addColumn<double>("gap");
    QTest::addColumn<double>("fillWidth");
    QTest::addColumn<bool>("full");
    QTest::addColumn<bool>("arrow");

    // Labels 30 wide in a content of 400: seven labels leave 190 for eight gaps.
    const double gap = (400.0 - 7 * 30) / 8;
    QTest::newRow("32: half way between 30% and 35%")
        << 20 << 50 << QVariant(32) << gap << 3 * 30 + gap * 3.5 << false << true;
    QTest::newRow("at the upper limit: full")
        << 20 << 50 << QVariant(50) << gap << 400.0 << true << true;
    QTest::newRow("above the upper limit: full")
        << 20 << 50 << QVariant(60) << gap << 400.0 << true << true;
    QTest::newRow("at the lower limit")
        << 20 << 50 << QVariant("20") << gap << 30 + gap * 1.5 << false << true;
    QTest::newRow("below the lower limit: empty, no arrow")
        << 20 << 50 << QVariant(15) << gap << 0.0 << false << false;
    QTest::newRow("absent: empty, no arrow")
        << 20 << 50 << QVariant() << gap << 0.0 << false << false;
    QTest::newRow("not a number: empty, no arrow")
        << 20 << 50 << QVariant("NaN") << gap << 0.0 << false << false;
    QTest::newRow("defaults: any percentage fills")
        << 0 << 0 << QVariant(0) << (400.0 - 30) / 2 << 400.0 << true << true;
    QTest::newRow("upper below lower: no scale, no fill")
        << 20 << 10 << QVariant(25) << 0.0 << 0.0 << false << false;
}

// The absent case leaves the key out of the map instead of storing an invalid value. The arrow's
// place is half the fill even when the arrow is hidden, where it must be 0; no bar inset is added,
// unlike in the level meter.
void tst_DiscountMeterGeometry::scaleFill()
{
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(QVariant, current);
    QFETCH(double, gap);
    QFETCH(double, fillWidth);
    QFETCH(bool, full);
    QFETCH(bool, arrow);
    QVariantMap data{{"lvl1Perc", 25}};
    if (current.isValid())
        data.insert("lvlCurPerc", current);
    const QList<double> widths(G::scaleLabels(lower, upper).size(), 30);
    const G::ScaleLayout layout = G::scaleLayout(data, lower, upper, 400, widths);
    QCOMPARE(layout.gap, gap);
    QCOMPARE(layout.fillWidth, fillWidth);
    QCOMPARE(layout.fullyFilled, full);
    QCOMPARE(layout.showArrow, arrow);
    QCOMPARE(layout.arrowX, fillWidth / 2);
    // Widths that do not match the labels place nothing.
    const G::ScaleLayout mismatched = G::scaleLayout(data, lower, upper, 400, {30});
    // With limits 0 and 0 there is one label, so the single width does match and the row is
    // exempt. For seven labels, or none, a list of one width must give no fill.
    QVERIFY(widths.size() == 1 || mismatched.fillWidth == 0);
}

// Runs on a QCoreApplication without a GUI. The .moc include that follows is needed because the
// class with Q_OBJECT is defined in this .cpp file.
QTEST_GUILESS_MAIN(tst_DiscountMeterGeometry)
#include "tst_DiscountMeterGeometry.moc"
