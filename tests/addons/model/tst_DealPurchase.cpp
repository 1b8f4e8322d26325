/*
 * Turns the variant rows chosen on a deal into purchase lines, exact totals and the summary of the
 * server's answer. setDeal comes first, since rows name variants by their index in that deal.
 * buildLines then replaces the lines of the previous Add and remembers the variants used, and
 * confirmationSummary looks refused lines up among those. The deal's price times the quantity
 * gives the totals, in Money and not in floating point.
 */
#include "addons/model/DealPurchase.h"

#include <QTest>

namespace {
// The default ids, batch 1 and deal 70, differ from the 3 and 7 of deal(), so a test can tell
// whether a line took its ids from the variant or from the deal.
DealsVariantsVO variant(int id, const QString& attribute, int batchId = 1, int dealId = 70)
{
    DealsVariantsVO record;
    record.variantId = id;
    record.attributeValue = attribute;
    record.lineNr = "L" + QString::number(id);
    record.batchId = batchId;
    record.dealId = dealId;
    record.inventory = 5;
    return record;
}

DealsVO deal(const QString& price, QList<DealsVariantsVO> variants)
{
    DealsVO record;
    record.batchId = 3;
    record.dealId = 7;
    record.productName = "Lip Kit";
    // The price is read from text, so that 0.1 enters as an exact decimal.
    record.dealPrice = Money::fromDecimalText(price);
    record.retailPrice = Money::fromDecimalText(u"30");
    record.variants = std::move(variants);
    return record;
}

QVariantMap line(int variantId, const QString& status, int qty)
{
    return {{"variantId", variantId}, {"orderStatus", status}, {"qty", qty}};
}

using Rows = QList<DealPurchase::Row>;
} // namespace

// Rows is a QList of this type; declaring the element lets the list serve as a test column.
Q_DECLARE_METATYPE(DealPurchase::Row)

class tst_DealPurchase : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linesAndExactTotals_data();
    void linesAndExactTotals();
    void sameVariantInTwoRowsIsRememberedOnce();
    void singleLineTakesTheDealsIds();
    void confirmationSummary_data();
    void confirmationSummary();
};

void tst_DealPurchase::linesAndExactTotals_data()
{
    QTest::addColumn<QString>("price");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<int>("counted");
    QTest::addColumn<QList<int>>("lineQuantities");
    QTest::addColumn<QString>("totalPrice");
    // 1 + 2 units at 0.1 make 0.3. In doubles, 3 * 0.1 gives 0.30000000000000004.
    QTest::newRow("cents summed exactly")
        << "0.1" << Rows{{0, 1}, {1, 2}} << 3 << QList<int>{1, 2} << "0.3";
    QTest::newRow("rows at 0 give no line")
        << "19.99" << Rows{{0, 0}, {1, 3}, {0, 0}} << 3 << QList<int>{3} << "59.97";
    // The variants have an inventory of 5, yet 150 passes unchanged: 150 * 2.5 = 375.
    QTest::newRow("150 above a limit is sent as it is")
        << "2.5" << Rows{{0, 150}} << 150 << QList<int>{150} << "375";
    QTest::newRow("all at 0") << "9.99" << Rows{{0, 0}, {1, 0}} << 0 << QList<int>() << "0";
    // Index -1 names no variant and 5 lies beyond the two there are; both rows are ignored
    // together with their quantities.
    QTest::newRow("a row without a variant counts nothing")
        << "9.99" << Rows{{-1, 4}, {5, 2}} << 0 << QList<int>() << "0";
}

void tst_DealPurchase::linesAndExactTotals()
{
    QFETCH(QString, price);
    QFETCH(Rows, rows);
    QFETCH(int, counted);
    QFETCH(QList<int>, lineQuantities);
    QFETCH(QString, totalPrice);
    DealPurchase purchase;
    purchase.setDeal(deal(price, {variant(1, "Red"), variant(2, "Rose")}));
    // Counted from the rows before any line is built; totalQuantity() below must give the same
    // number from the lines.
    QCOMPARE(purchase.countedQuantity(rows), counted);
    purchase.buildLines(rows);
    QList<int> quantities;
    for (const QVariant& each : purchase.products())
        quantities.append(each.toMap().value("qty").toInt());
    QCOMPARE(quantities, lineQuantities);
    QCOMPARE(purchase.hasLines(), !lineQuantities.isEmpty());
    QCOMPARE(purchase.totalQuantity(), counted);
    QCOMPARE(purchase.totalPrice().toText(), totalPrice);
}

void tst_DealPurchase::sameVariantInTwoRowsIsRememberedOnce()
{
    DealPurchase purchase;
    purchase.setDeal(deal("4", {variant(1, "Red", 1, 71), variant(2, "Rose")}));
    // The first and third rows name the same variant. Their lines stay separate, with quantities 2
    // and 3, and the total is 2 + 1 + 3 = 6 units, or 24 at 4 each. The remembered variants hold
    // it once.
    purchase.buildLines({{0, 2}, {1, 1}, {0, 3}});
    const QVariantList lines = purchase.products();
    QCOMPARE(lines.size(), 3);
    // A line from buildLines carries the variant's own batch and deal, here 1 and 71, and not the
    // deal's 3 and 7.
    QCOMPARE(lines.at(0).toMap(),
             (QVariantMap{
                 {"batchId", 1}, {"dealId", 71}, {"variantId", 1}, {"lineNr", "L1"}, {"qty", 2}}));
    QCOMPARE(lines.at(2).toMap().value("variantId").toInt(), 1);
    QCOMPARE(purchase.totalQuantity(), 6);
    QCOMPARE(purchase.totalPrice().toText(), QString("24"));
    QCOMPARE(purchase.selectedVariants().size(), 2);
    // Each refused line of that variant lists it again.
    const QVariantMap summary = purchase.confirmationSummary(
        {{"totalProducts", 1u},
         {"totalUnits", 1},
         {"failArray", QVariantList{line(1, "SOLD OUT", 2), line(1, "LIMIT", 3)}}});
    const QVariantList refused = summary.value("selectedVariants").toList();
    QCOMPARE(refused.size(), 2);
    QCOMPARE(refused.at(0).toMap().value("orderStatus").toString(), QString("SOLD OUT"));
    QCOMPARE(refused.at(1).toMap().value("orderStatus").toString(), QString("LIMIT"));
    // A second Add starts afresh.
    purchase.buildLines({{1, 1}});
    QCOMPARE(purchase.products().size(), 1);
    QCOMPARE(purchase.selectedVariants().size(), 1);
}

void tst_DealPurchase::singleLineTakesTheDealsIds()
{
    DealPurchase purchase;
    // The variant's 5 and 99 must not show up in the line: unlike buildLines, buildSingleLine
    // takes both ids from the deal.
    purchase.setDeal(deal("12.34", {variant(9, "", 5, 99)}));
    // A quantity of 0 builds no line. 2 * 12.34 gives the 24.68 checked below.
    purchase.buildSingleLine(0);
    QVERIFY(!purchase.hasLines());
    purchase.buildSingleLine(2);
    QCOMPARE(purchase.products(),
             (QVariantList{QVariantMap{
                 {"batchId", 3}, {"dealId", 7}, {"variantId", 9}, {"lineNr", "L9"}, {"qty", 2}}}));
    QCOMPARE(purchase.totalPrice().toText(), QString("24.68"));
}

void tst_DealPurchase::confirmationSummary_data()
{
    QTest::addColumn<QVariantMap>("result");
    QTest::addColumn<QString>("totalPrice");
    QTest::addColumn<QStringList>("refused");
    // The price is that of the units ordered, 3 * 9.99 = 29.97, and not of those asked for: with
    // one unit ordered the next case gives 9.99.
    QTest::newRow("all ordered") << QVariantMap{{"totalProducts", 2u},
                                                {"totalUnits", 3},
                                                {"failArray", QVariantList()}}
                                 << "29.97" << QStringList();
    QTest::newRow("one sold out") << QVariantMap{{"totalProducts", 1u},
                                                 {"totalUnits", 1},
                                                 {"failArray",
                                                  QVariantList{line(2, "SOLD OUT", 1)}}}
                                  << "9.99" << QStringList{"Rose:SOLD OUT"};
    QTest::newRow("none accepted")
        << QVariantMap{{"totalProducts", 0u},
                       {"totalUnits", 0},
                       {"failArray", QVariantList{line(1, "sold out", 1), line(2, "MAX", 1)}}}
        << "0" << QStringList{"Red:sold out", "Rose:MAX"};
    // Variant 44 was not chosen, so there is nothing to show for it. The -1 units are passed on as
    // they are, while the price stays at 0.
    QTest::newRow("a refused line of no chosen variant is skipped")
        << QVariantMap{{"totalProducts", 0u},
                       {"totalUnits", -1},
                       {"failArray", QVariantList{line(44, "SOLD OUT", 1)}}}
        << "0" << QStringList();
}

void tst_DealPurchase::confirmationSummary()
{
    QFETCH(QVariantMap, result);
    QFETCH(QString, totalPrice);
    QFETCH(QStringList, refused);
    DealPurchase purchase;
    purchase.setDeal(deal("9.99", {variant(1, "Red"), variant(2, "Rose")}));
    // Remembers variants 1 and 2, without which no refused line could be matched to an attribute.
    purchase.buildLines({{0, 1}, {1, 2}});
    const QVariantMap summary = purchase.confirmationSummary(result);
    QCOMPARE(summary.value("totalProducts"), result.value("totalProducts"));
    QCOMPARE(summary.value("totalUnits"), result.value("totalUnits"));
    QCOMPARE(summary.value("totalPrice").value<Money>().toText(), totalPrice);
    QStringList listed;
    for (const QVariant& each : summary.value("selectedVariants").toList())
        listed.append(each.toMap().value("attributeValue").toString() + ":" +
                      each.toMap().value("orderStatus").toString());
    QCOMPARE(listed, refused);
    QCOMPARE(summary.value("productName").toString(), QString("Lip Kit"));
    QCOMPARE(summary.value("dealId").toInt(), 7);
    QCOMPARE(summary.value("batchId").toInt(), 3);
    QCOMPARE(summary.value("dealPrice").value<Money>().toText(), QString("9.99"));
    QCOMPARE(summary.value("retailPrice").value<Money>().toText(), QString("30"));
}

QTEST_APPLESS_MAIN(tst_DealPurchase)
#include "tst_DealPurchase.moc"
