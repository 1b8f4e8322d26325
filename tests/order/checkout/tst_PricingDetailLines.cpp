/*
 * Checks the static functions of PricingDetailLines on hand-built order lines, with no gateway and
 * no screen. Each data function fills a table whose rows reach the matching test through QFETCH;
 * the test builds lines or settings, makes one call and compares what comes back. Orders are
 * compared as lists of detail ids, and what a row shows is read from the map that row() returns.
 * The one piece of shared state is the static currency format, which a single test sets and which
 * is cleared after every test row.
 */
#include "core/utils/Utils.h"
#include "order/checkout/model/presentation/PricingDetailLines.h"

#include <QTest>

// The priced lines of the pricing details: the four sorts with their analytics names, and what
// one row shows of a line under the market's settings.
namespace {
// All six arguments are strings, so two swapped ones still compile; the order is detail id, line
// name, first name, last name, campaign number, campaign year.
OrderItemVO line(const QString& id, const QString& name, const QString& first, const QString& last,
                 const QString& campaign, const QString& year)
{
    OrderItemVO item;
    item.ordDetlId = id;
    item.lineNrDesc = name;
    item.frstNm = first;
    item.lastNm = last;
    item.itemCampaignNr = campaign;
    item.itemCampaignYear = year;
    return item;
}

// Reducing the lines to their ids lets one QCOMPARE check a whole order.
QStringList ids(const QList<OrderItemVO>& lines)
{
    QStringList out;
    for (const OrderItemVO& item : lines)
        out << item.ordDetlId;
    return out;
}
} // namespace

class tst_PricingDetailLines : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs this after each data row, also after a failed one, so the pound format set by
    // missingTotalsPrintAsZero never reaches another test.
    void cleanup() { Utils::currencyFormat.clear(); }
    void sorts_data();
    void sorts();
    void numbersSortAsNumbers_data();
    void numbersSortAsNumbers();
    void picture_data();
    void picture();
    void availability_data();
    void availability();
    void missingTotalsPrintAsZero();
    void quantityCaptionTakesOneColon_data();
    void quantityCaptionTakesOneColon();
};

void tst_PricingDetailLines::sorts_data()
{
    QTest::addColumn<QString>("sortId");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("link");

    // Lines: A (Zest, Ann Lee, 05/2027), B (apple, Ann Bell, 12/2026), C (Balm, Bo Lee, 12/2027),
    // D (Balm, no name, 05/2027).
    QTest::newRow("name: A to Z whatever the case, ties keep the answer's order")
        << "name" << QStringList{"B", "C", "D", "A"} << "Product";
    // The four ids are single letters, so descending order is simply D, C, B, A, the reverse of
    // the order the lines are passed in.
    QTest::newRow("recently added: detail id descending")
        << "date" << QStringList{"D", "C", "B", "A"} << "RecentlyAdded";
    // D has no name and comes first. A and B share the first name Ann, so the last name decides:
    // Bell (B) before Lee (A), then Bo Lee (C).
    QTest::newRow("customer: first then last name")
        << "customer" << QStringList{"D", "B", "A", "C"} << "Customer";
    // Number first, then year: 12 of an earlier year comes before 05 of a later one.
    QTest::newRow("campaign: number, then year, descending")
        << "campaign" << QStringList{"C", "B", "A", "D"} << "Campaign";
    // An id that sort() does not know falls back to the same order and the same analytics name as
    // "date".
    QTest::newRow("another id: as recently added")
        << "other" << QStringList{"D", "C", "B", "A"} << "RecentlyAdded";
    // Same order as the row above but another link name, so sort() and linkName() do not share one
    // fallback.
    QTest::newRow("none selected: recently added, named Product")
        << "" << QStringList{"D", "C", "B", "A"} << "Product";
}

void tst_PricingDetailLines::sorts()
{
    QFETCH(QString, sortId);
    QFETCH(QStringList, order);
    QFETCH(QString, link);
    // The values are picked so that each rule shows. A case-sensitive sort would put "apple" last
    // instead of first; C and D share a name and A and D share campaign 05/2027, so those pairs
    // show that ties keep the incoming order.
    QList<OrderItemVO> lines{line("A", "Zest", "Ann", "Lee", "05", "2027"),
                             line("B", "apple", "Ann", "Bell", "12", "2026"),
                             line("C", "Balm", "Bo", "Lee", "12", "2027"),
                             line("D", "Balm", "", "", "05", "2027")};

    // The list is sorted in place, so the same variable is compared below.
    PricingDetailLines::sort(lines, sortId);

    QCOMPARE(ids(lines), order);
    QCOMPARE(PricingDetailLines::linkName(sortId), link);
}

void tst_PricingDetailLines::numbersSortAsNumbers_data()
{
    // No column for the expected order: both rows end as 12, then 9.
    QTest::addColumn<QString>("sortId");
    QTest::newRow("campaign 12 above campaign 9") << "campaign";
    QTest::newRow("line 12 added after line 9") << "date";
}

void tst_PricingDetailLines::numbersSortAsNumbers()
{
    QFETCH(QString, sortId);
    // Each line carries its number both as detail id and as campaign, so one pair serves both
    // rows. Compared as text, "9" is greater than "12" and would lead a descending order. The
    // lines go in as 9, 12, so a sort that does nothing fails too.
    QList<OrderItemVO> lines{line("9", "x", "", "", "9", "2027"),
                             line("12", "y", "", "", "12", "2027")};
    PricingDetailLines::sort(lines, sortId);
    QCOMPARE(ids(lines), (QStringList{"12", "9"}));
}

void tst_PricingDetailLines::picture_data()
{
    QTest::addColumn<int>("showProductImage");
    QTest::addColumn<QString>("address");
    QTest::addColumn<double>("fsc");
    QTest::addColumn<QString>("picture");
    // The product marker stands twice to show that only its first occurrence is replaced: 4711
    // fills the first, 240 the width, and the second stays as written.
    const QString both = "https://img.example/<PRODUCT_FSC>/<WIDTH>/<PRODUCT_FSC>.png";
    QTest::newRow("filled in, first markers only")
        << 1 << both << 4711.0 << "https://img.example/4711/240/<PRODUCT_FSC>.png";
    // An address without the width marker is not filled in halfway; the line's own imagePath is
    // used instead.
    QTest::newRow("no <WIDTH>: the brochure picture")
        << 1 << "https://img.example/<PRODUCT_FSC>.png" << 4711.0 << "assets/p1.png";
    // A negative number counts as no product code, so the complete address is left unused.
    QTest::newRow("no product code") << 1 << both << -1.0 << "assets/p1.png";
    QTest::newRow("setting off") << 0 << both << 4711.0 << "assets/p1.png";
    // A template that is a relative asset path comes back with "qrc:/" in front. The code is a
    // double, yet it is written as a whole number, 400000.
    QTest::newRow("packaged template, as the demonstration's")
        << 1 << "assets/images/products/<PRODUCT_FSC>_<WIDTH>.png" << 400000.0
        << "qrc:/assets/images/products/400000_240.png";
}

void tst_PricingDetailLines::picture()
{
    QFETCH(int, showProductImage);
    QFETCH(QString, address);
    QFETCH(double, fsc);
    QFETCH(QString, picture);
    PricingDetailLines::RowSettings settings;
    settings.showProductImage = showProductImage;
    settings.productImageUrl = address;
    OrderItemVO item;
    item.itemFscNumber = fsc;
    // The fallback that the three rows without a usable product address expect.
    item.imagePath = "assets/p1.png";

    QCOMPARE(PricingDetailLines::picture(item, settings), picture);
}

void tst_PricingDetailLines::availability_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("icon");
    QTest::newRow("green") << true << "GRN"
                           << "[Available]"
                           << "#5CB801"
                           << "greenIndicatorIcon";
    QTest::newRow("red") << true << "RED"
                         << "[Restocking Soon]"
                         << "#F30129"
                         << "redIndicatorIcon";
    // The indicator is switched on here, so the empty result comes from the code alone.
    QTest::newRow("none") << true << "NONE"
                          << ""
                          << ""
                          << "";
    // The code is the one that gives green above, so only the setting can empty the result.
    QTest::newRow("indicator off") << false << "GRN"
                                   << ""
                                   << ""
                                   << "";
}

void tst_PricingDetailLines::availability()
{
    QFETCH(bool, shown);
    QFETCH(QString, code);
    QFETCH(QString, text);
    QFETCH(QString, color);
    QFETCH(QString, icon);
    PricingDetailLines::RowSettings settings;
    settings.showPaiIndicator = shown;
    // The wording comes from the settings, while the colours and icon names in the table are not
    // set anywhere in this test.
    settings.globalGreenText = "[Available]";
    settings.globalRedText = "[Restocking Soon]";
    OrderItemVO item;
    item.avlbltyCd = code;

    const QVariantMap row = PricingDetailLines::row(item, settings);

    // The flag needs no column of its own: it has to be true exactly when a text is expected. GRN
    // with the indicator on gives "[Available]" and true; with it off, an empty text and false.
    QCOMPARE(row.value("availabilityShown").toBool(), !text.isEmpty());
    QCOMPARE(row.value("availabilityText").toString(), text);
    QCOMPARE(row.value("availabilityColor").toString(), color);
    QCOMPARE(row.value("availabilityIcon").toString(), icon);
}

void tst_PricingDetailLines::missingTotalsPrintAsZero()
{
    // The prices are printed through this static pattern, so it has to be set before row() is
    // called.
    Utils::currencyFormat = QStringLiteral("£%.2f");
    PricingDetailLines::RowSettings settings;
    settings.showBrochurePrice = settings.showRepTotalPrice = settings.showTotalEarning = true;
    settings.brochurePriceTxt = "[Brochure Price]";
    settings.representativePriceTxt = "[Representative Price]";
    settings.commissionPriceTxt = "[Commission]";
    settings.qtyTxt = "[Qty:]";
    settings.itemTxt = "[Item #]";
    settings.brochureLabelCampaign = "[Campaign]";
    OrderItemVO item;
    item.lineNr = "40404";
    item.itemCampaignNr = "3";
    item.qty = 2;
    // Not-a-number plays the missing brochure total. The commission is missing in another way, as
    // this test never sets it on the line; both have to print as £0.00.
    item.brchrTotalPrc = Money::fromNumber(qQNaN());
    item.repTotalPrc = Money::fromDecimalText(u"3.5");

    const QVariantMap row = PricingDetailLines::row(item, settings);

    // The three captions join differently: the item caption directly, the campaign caption with a
    // blank, the quantity caption with a colon.
    QCOMPARE(row.value("lineNumber").toString(), QString("[Item #]40404"));
    QCOMPARE(row.value("campaign").toString(), QString("[Campaign] 3"));
    QCOMPARE(row.value("quantity").toString(), QString("[Qty:]:2"));
    QCOMPARE(row.value("page").toString(), QString());
    const QVariantList prices = row.value("prices").toList();
    // QCOMPARE leaves the function when it fails, so the at() calls below never index a list that
    // is too short. The order is brochure, representative, commission.
    QCOMPARE(prices.size(), 3);
    QCOMPARE(prices.at(0).toMap().value("label").toString(), QString("[Brochure Price]:"));
    QCOMPARE(prices.at(0).toMap().value("value").toString(), QString("£0.00"));
    QCOMPARE(prices.at(1).toMap().value("value").toString(), QString("£3.50"));
    QCOMPARE(prices.at(2).toMap().value("value").toString(), QString("£0.00"));
}

void tst_PricingDetailLines::quantityCaptionTakesOneColon_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    // This caption ends in a bracket, its colon being inside, so one is still added: "[Qty:]:2".
    QTest::newRow("built-in default") << "[Qty:]"
                                      << "[Qty:]:2";
    QTest::newRow("packaged English, its own colon") << "Qty:"
                                                     << "Qty:2";
    // Only the final character matters: the blank before the colon stays and none is put after it.
    QTest::newRow("packaged French, a blank before its colon") << "Qté :"
                                                               << "Qté :2";
}

// The packaged tables write the quantity caption with its colon: the line adds none of its own.
void tst_PricingDetailLines::quantityCaptionTakesOneColon()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    PricingDetailLines::RowSettings settings;
    settings.qtyTxt = caption;
    OrderItemVO item;
    item.qty = 2;
    QCOMPARE(PricingDetailLines::row(item, settings).value("quantity").toString(), shown);
}

// This main creates a QCoreApplication only, so a test added here must not need windows, fonts or
// pixmaps.
QTEST_GUILESS_MAIN(tst_PricingDetailLines)
#include "tst_PricingDetailLines.moc"
