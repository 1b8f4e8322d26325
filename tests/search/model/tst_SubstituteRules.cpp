/*
 * Runs the out-of-stock rules on hand-made lines, without any screen. Each test reads rows from
 * the _data function of the same name, except the kept-line test, which builds its own cases. The
 * lines all start from one helper and differ only in the fields a test sets. The picture, row and
 * lines-left rules are static calls checked by their result, while SubstituteChoice keeps state,
 * so it is given an item first, then driven step by step and read back.
 */
#include "core/utils/Utils.h"
#include "search/model/IItemAvailabilityDetailModel.h"
#include "search/model/presentation/SubstituteChoice.h"
#include "search/model/presentation/SubstituteLineRule.h"

#include <QTest>

namespace {
// The default -1 stands for a line without an FSC number. Other tests rely on the fixed values: 3
// ordered at 6.50 make the 19.50 total, and the substitute at 5.25 gives 5.25, 10.50 and 15.75.
// Change them here and those expectations must change too.
SubstituteItemVO line(double fsc = -1, const QString& imagePath = QString())
{
    SubstituteItemVO item;
    item.ordDetlId = "D4";
    item.lineNr = "40404";
    item.itemCampaignNr = "5";
    item.itemCampaignYear = "2016";
    item.itemFscNumber = fsc;
    item.imagePath = imagePath;
    item.qty = 3;
    item.avlbltyCd = "RED";
    item.brchrPrcAmt = Money::fromDecimalText(u"6.50");
    item.substituteItemPrice = Money::fromDecimalText(u"5.25");
    return item;
}

// Expected amounts go through the locale formatter, so the tests do not depend on one currency
// sign or decimal mark.
QString money(const char* amount)
{
    return Utils::getLocaleCurrency(Money::fromDecimalText(QString::fromLatin1(amount)));
}
} // namespace

// The out-of-stock line's picture and status, the choice on its options screen and the rule
// telling whether lines are left to decide.
class tst_SubstituteRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void picture_data();
    void picture();
    void rowTexts_data();
    void rowTexts();
    void choices_data();
    void choices();
    void keptLineOpensKept();
    void linesLeftToDecide_data();
    void linesLeftToDecide();
};

// The template address is expected when images are on, both placeholders are present, the address
// is a web one and the FSC number is whole and not negative. Otherwise the line's own spread image
// is expected, or an empty text when there is none to use.
void tst_SubstituteRules::picture_data()
{
    QTest::addColumn<int>("show");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("fsc");
    QTest::addColumn<QString>("spread");
    QTest::addColumn<QString>("expected");

    const QString spread = "https://cdn.example.com/spread/1.jpg";
    const QString both = "https://img.example.com/<PRODUCT_FSC>_<WIDTH>.jpg";
    // The number 123.0 is written without decimals and the width is filled in as 240, giving
    // 123_240.
    QTest::newRow("template") << 1 << both << 123.0 << spread
                              << "https://img.example.com/123_240.jpg";
    // The second pair of placeholders stays as it is. QString::replace with two texts changes
    // every occurrence, so a plain replace would fail this row.
    QTest::newRow("only first occurrences")
        << 1 << "https://i.example.com/<PRODUCT_FSC>/<WIDTH>/<PRODUCT_FSC>/<WIDTH>" << 7.0 << spread
        << "https://i.example.com/7/240/<PRODUCT_FSC>/<WIDTH>";
    // One placeholder is not enough: the FSC number could be filled in here, yet the spread image
    // is used.
    QTest::newRow("no width placeholder")
        << 1 << "https://img.example.com/<PRODUCT_FSC>.jpg" << 123.0 << spread << spread;
    QTest::newRow("no FSC placeholder")
        << 1 << "https://img.example.com/<WIDTH>.jpg" << 123.0 << spread << spread;
    QTest::newRow("no FSC number") << 1 << both << -1.0 << spread << spread;
    QTest::newRow("images off") << 0 << both << 123.0 << spread << spread;
    QTest::newRow("empty template") << 1 << "" << 123.0 << spread << spread;
    QTest::newRow("no spread image") << 0 << both << 123.0 << ""
                                     << "";
    // Both placeholders and a good number are given, so the scheme alone causes the fallback.
    QTest::newRow("template not on the web")
        << 1 << "file:///etc/<PRODUCT_FSC><WIDTH>" << 123.0 << spread << spread;
    QTest::newRow("script template")
        << 1 << "javascript:alert('<PRODUCT_FSC><WIDTH>')" << 123.0 << spread << spread;
    // The spread image is checked as well: with images off the template plays no part, and a local
    // path outside the app's storage gives an empty text.
    QTest::newRow("spread file outside app storage") << 0 << both << 1.0 << "/etc/passwd"
                                                     << "";
    // A fraction is neither cut to 12 nor rounded to 13; the template is dropped instead.
    QTest::newRow("FSC number not a whole one") << 1 << both << 12.5 << spread << spread;
    // All nine digits must appear. QString::number on a double keeps six significant digits by
    // default and would write 1.23457e+08.
    QTest::newRow("large FSC number")
        << 1 << both << 123456789.0 << spread << "https://img.example.com/123456789_240.jpg";
}

void tst_SubstituteRules::picture()
{
    QFETCH(int, show);
    QFETCH(QString, pattern);
    QFETCH(double, fsc);
    QFETCH(QString, spread);
    QFETCH(QString, expected);
    QCOMPARE(SubstituteLineRule::pictureOf(line(fsc, spread), show, pattern), expected);
}

// A status needs the code RED or GRY, and either the replacement step switched on or the US
// market. "Soon" and "Out" are the label texts that the test itself passes in.
void tst_SubstituteRules::rowTexts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("showLineNr");
    QTest::addColumn<bool>("us");
    QTest::addColumn<int>("replacement");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("indicator");

    QTest::newRow("red, step on") << "RED" << 1 << false << 1 << "Soon"
                                  << "redIndicatorIcon";
    QTest::newRow("grey, step on") << "GRY" << 1 << false << 1 << "Out"
                                   << "greyIndicatorIcon";
    // The step is on here, so the code alone leaves both the text and the icon empty.
    QTest::newRow("other code") << "GRN" << 1 << false << 1 << ""
                                << "";
    QTest::newRow("US with the step off") << "GRY" << 0 << true << 0 << "Out"
                                          << "greyIndicatorIcon";
    // Differs from the row before only in the market, which shows that US alone keeps the status
    // when the step is off.
    QTest::newRow("elsewhere with the step off") << "GRY" << 0 << false << 0 << ""
                                                 << "";
}

void tst_SubstituteRules::rowTexts()
{
    QFETCH(QString, code);
    QFETCH(int, showLineNr);
    QFETCH(bool, us);
    QFETCH(int, replacement);
    QFETCH(QString, status);
    QFETCH(QString, indicator);
    SubstituteItemVO item = line();
    item.avlbltyCd = code;
    item.lineNrDesc = "Body lotion";
    // Labels and settings travel in one map and are found by key, so a misspelt key here would
    // look like a missing setting.
    const QVariantMap row = SubstituteLineRule::rowOf(QVariant::fromValue(item),
                                                      {{"itemTxt", "Item #"},
                                                       {"brochureLabelCampaign", "C"},
                                                       {"globalRedText", "Soon"},
                                                       {"globalGreyText", "Out"},
                                                       {"isMarketUS", us},
                                                       {"showLineNr", showLineNr},
                                                       {"showReplacementProducts", replacement}});
    // Only this flag follows the setting. The line text below is expected in every row, even those
    // with the line number switched off.
    QCOMPARE(row.value("lineShown").toBool(), showLineNr != 0);
    QCOMPARE(row.value("lineText").toString(), QString("Item #40404"));
    QCOMPARE(row.value("campaignText").toString(), QString("C 5-2016"));
    QCOMPARE(row.value("description").toString(), QString("Body lotion"));
    QCOMPARE(row.value("statusText").toString(), status);
    QCOMPARE(row.value("indicator").toString(), indicator);
    // An invalid variant gives an empty map, not a row with blank texts.
    QVERIFY(SubstituteLineRule::rowOf(QVariant(), {}).isEmpty());
}

// A step such as "qty:2" is typed into the quantity, and any other step is passed on as a choice.
// The total column is the substitute's total, not the total of the ordered line.
void tst_SubstituteRules::choices_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<bool>("quantityEnabled");
    QTest::addColumn<bool>("update");
    QTest::addColumn<QString>("total");

    const QString zero = money("0");
    QTest::newRow("nothing chosen") << QStringList() << ""
                                    << "0" << false << false << zero;
    QTest::newRow("a quantity before any choice is ignored") << QStringList{"qty:2"} << ""
                                                             << "0" << false << false << zero;
    // Choosing the substitute opens the quantity field at 0, but update stays off until a quantity
    // from 1 to 3 is typed.
    QTest::newRow("substitute") << QStringList{"replaceProduct"} << "replaceProduct"
                                << "0" << true << false << zero;
    QTest::newRow("substitute 1") << QStringList{"replaceProduct", "qty:1"} << "replaceProduct"
                                  << "1" << true << true << money("5.25");
    QTest::newRow("substitute 2") << QStringList{"replaceProduct", "qty:2"} << "replaceProduct"
                                  << "2" << true << true << money("10.50");
    QTest::newRow("substitute 3") << QStringList{"replaceProduct", "qty:3"} << "replaceProduct"
                                  << "3" << true << true << money("15.75");
    // Only 3 were ordered, so 4 is too many: the typed 4 stays visible and update goes off, while
    // the total keeps the last accepted value, 2 x 5.25 = 10.50.
    QTest::newRow("substitute 4 keeps the total")
        << QStringList{"replaceProduct", "qty:2", "qty:4"} << "replaceProduct"
        << "4" << true << false << money("10.50");
    QTest::newRow("substitute 0") << QStringList{"replaceProduct", "qty:0"} << "replaceProduct"
                                  << "0" << true << false << zero;
    // The step has nothing after the colon, so an empty text is typed; it reads back as 0 and
    // turns update off.
    QTest::newRow("substitute, empty") << QStringList{"replaceProduct", "qty:"} << "replaceProduct"
                                       << "0" << true << false << zero;
    // Going to keep and back loses the quantity but not the total: the field shows 0 next to
    // 10.50, and update waits for a new quantity.
    QTest::newRow("substitute, 2, keep, substitute")
        << QStringList{"replaceProduct", "qty:2", "keepProduct", "replaceProduct"}
        << "replaceProduct"
        << "0" << true << false << money("10.50");
    // Keeping needs no quantity, so update is on at once and the field stays disabled.
    QTest::newRow("keep") << QStringList{"keepProduct"} << "keepProduct"
                          << "0" << false << true << zero;
    QTest::newRow("keep, then typing is ignored")
        << QStringList{"keepProduct", "qty:2"} << "keepProduct"
        << "0" << false << true << zero;
    QTest::newRow("delete") << QStringList{"deleteProduct"} << "deleteProduct"
                            << "0" << false << true << zero;
}

void tst_SubstituteRules::choices()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, method);
    QFETCH(QString, quantity);
    QFETCH(bool, quantityEnabled);
    QFETCH(bool, update);
    QFETCH(QString, total);
    // Both fields set below are needed for the choices to be on offer: the substitute's line
    // number for replacing, the retain mark for keeping.
    SubstituteItemVO item = line();
    item.substituteLineNr = "40414";
    item.retainShortedProduct = true;
    SubstituteChoice choice;
    choice.setItem(QVariant::fromValue(item));
    for (const QString& step : steps) {
        if (step.startsWith("qty:"))
            choice.setQuantity(step.mid(4));
        else
            choice.choose(step);
    }
    QCOMPARE(choice.selectionMethod(), method);
    QCOMPARE(choice.quantityText(), quantity);
    QCOMPARE(choice.quantityEnabled(), quantityEnabled);
    QCOMPARE(choice.updateEnabled(), update);
    QCOMPARE(choice.substituteTotalText(), total);
    // The ordered line's own total, 3 x 6.50, which no step may change.
    QCOMPARE(choice.totalText(), money("19.50"));
    const QVariantMap sent = choice.choice();
    QCOMPARE(sent.value("selectionMethod").toString(), method);
    // The quantity is sent only with the substitute choice and when it is not 0. Whether update is
    // on does not matter: the row that types 4 expects it too.
    QCOMPARE(sent.contains("substituteItemQty"), method == "replaceProduct" && quantity != "0");
}

// A kept line opens with keep chosen, unless the keep choice is not offered; choices that
// are not offered cannot be made.
void tst_SubstituteRules::keptLineOpensKept()
{
    // No substitute line number is set, so the substitute is not on offer in either half of this
    // test.
    SubstituteItemVO item = line();
    item.isKeepProduct = true;
    item.retainShortedProduct = true;
    SubstituteChoice choice;
    choice.setItem(QVariant::fromValue(item));
    QCOMPARE(choice.selectionMethod(), QString("keepProduct"));
    QVERIFY(choice.updateEnabled());

    // The same choice object is given the item again, so the keep selected before must be cleared
    // and not carried over.
    item.retainShortedProduct = false;
    choice.setItem(QVariant::fromValue(item));
    QCOMPARE(choice.selectionMethod(), QString());
    choice.choose("keepProduct");
    choice.choose("replaceProduct");
    QCOMPARE(choice.selectionMethod(), QString());
    QVERIFY(!choice.updateEnabled());
}

// A missing answer and an answer without lines are separate cases, and both leave nothing to
// decide. One line without the keep mark is enough to give true.
void tst_SubstituteRules::linesLeftToDecide_data()
{
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QList<bool>>("kept");
    QTest::addColumn<bool>("left");

    QTest::newRow("no answer") << false << QList<bool>() << false;
    QTest::newRow("no lines") << true << QList<bool>() << false;
    QTest::newRow("all kept") << true << QList<bool>{true, true} << false;
    QTest::newRow("one undecided") << true << QList<bool>{true, false} << true;
}

// Decided by the listed lines' marks, never by how many ids the keep list holds.
void tst_SubstituteRules::linesLeftToDecide()
{
    QFETCH(bool, answered);
    QFETCH(QList<bool>, kept);
    QFETCH(bool, left);
    std::optional<SubstituteProductDetailsVO> details;
    if (answered) {
        details = SubstituteProductDetailsVO();
        // The lines all share the id D4 and differ only in the mark, so the result cannot come
        // from telling ids apart.
        for (bool mark : kept) {
            SubstituteItemVO item = line();
            item.isKeepProduct = mark;
            details->items.append(item);
        }
    }
    QCOMPARE(IItemAvailabilityDetailModel::hasLinesToDecide(details), left);
}

QTEST_MAIN(tst_SubstituteRules)
#include "tst_SubstituteRules.moc"
