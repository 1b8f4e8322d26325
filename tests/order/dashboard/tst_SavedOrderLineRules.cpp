/*
 * Checks the rules that order saved order lines, decide whether a list holds an invalid one, build
 * a line's row and drive its edit pop-over. Table functions supply the inputs and expected
 * results, and the matching test functions run them through SavedOrderDetailRule, OrderLineRowRule
 * and OrderItemEditRule. The row checks call functions that take a line plus a settings map and
 * read the map they return. The pop-over checks keep one rule object alive, feed it user actions
 * and then watch its signals, so there the order of calls matters. Shared helpers build the lines,
 * the base row settings and an opened pop-over.
 */
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/utils/Utils.h"
#include "order/dashboard/model/presentation/OrderItemEditRule.h"
#include "order/dashboard/model/presentation/SavedOrderDetailRule.h"
#include "order/dashboard/ui/renderers/OrderLineRowRule.h"
#include "support/TempAppStorage.h"

#include <QSignalSpy>
#include <QTest>

// The rules of the saved order lines: the sorts, the line row and the line edit pop-over.
namespace {
// Builds a line with predictable values: the id also feeds the line number, so "1" gives "L1", and
// the last name is "Z", the year "26" and the quantity 2. Expected texts further down, such as
// "Item #L1" and "Ann Z", depend on these. Fields not set here, such as the availability code,
// keep the defaults of OrderItemVO.
OrderItemVO lineOf(const QString& id, const QString& desc = {}, const QString& first = {},
                   const QString& campaign = {})
{
    OrderItemVO line;
    line.ordDetlId = id;
    line.lineNr = "L" + id;
    line.lineNrDesc = desc;
    line.frstNm = first;
    line.lastNm = "Z";
    line.itemCampaignNr = campaign;
    line.itemCampaignYear = "26";
    line.qty = 2;
    return line;
}

// Reduces a list to its ids in list order, so that a sort result can be compared with one plain
// string list.
QStringList idsOf(const QList<OrderItemVO>& lines)
{
    QStringList ids;
    for (const OrderItemVO& line : lines)
        ids << line.ordDetlId;
    return ids;
}

// Base settings of a row, with the controls on and both extra price switches off. Tests copy the
// map and override single keys; a changed value here shifts the expected texts of several tests at
// once.
const QVariantMap ROW{{"itemTxt", "Item #"},
                      {"brochureNumText", "C"},
                      {"qtyTxt", "Qty"},
                      {"pgTxt", "P."},
                      {"brochurePriceTxt", "Price"},
                      {"showRepTotalPrice", false},
                      {"showTotalEarning", false},
                      {"logoVisibility", true},
                      {"globalGreenText", "Available"},
                      {"globalYellowText", "Limited"},
                      {"globalRedText", "Restocking"},
                      {"globalGreyText", "Out"},
                      {"showPersonalUse", true}};
} // namespace

// Qt Test pairs a slot with its table by name: sorts_data() fills the rows and sorts() then runs
// once per row. Renaming one of the two without the other leaves the test without its data.
class tst_SavedOrderLineRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sorts_data();
    void sorts();
    void mustRemove_data();
    void mustRemove();
    void rowStatusAndControls_data();
    void rowStatusAndControls();
    void rowPicture_data();
    void rowPicture();
    void rowTexts();
    void quantityCaptionTakesOneColon_data();
    void quantityCaptionTakesOneColon();
    void editSaveRule_data();
    void editSaveRule();
    void editCustomerPick_data();
    void editCustomerPick();
    void editPersonalUse_data();
    void editPersonalUse();
    void editTexts();
};

// Five lines whose ids have different digit counts: every sort compares text.
void tst_SavedOrderLineRules::sorts_data()
{
    QTest::addColumn<QString>("sortId");
    QTest::addColumn<QStringList>("order");
    // Text comparison goes character by character, so "9" comes before "100" and "08" comes last,
    // although 8 is greater than 1 as a number.
    QTest::newRow("date: id descending as text")
        << "date" << QStringList{"9", "100", "10", "1", "08"};
    QTest::newRow("campaign: number descending as text")
        << "campaign" << QStringList{"100", "1", "10", "9", "08"};
    // The input lines are already in order of their descriptions, Apple to Eye, so this row
    // expects the same list as the unknown sort id does.
    QTest::newRow("name ascending") << "name" << QStringList{"10", "9", "100", "1", "08"};
    QTest::newRow("customer: first then last name")
        << "customer" << QStringList{"08", "100", "9", "10", "1"};
    QTest::newRow("unknown keeps the order") << "other" << QStringList{"10", "9", "100", "1", "08"};
}

void tst_SavedOrderLineRules::sorts()
{
    // QFETCH looks a column up by the variable's name, and the type must match the one given to
    // addColumn. A column renamed or retyped in the table has to change here too.
    QFETCH(QString, sortId);
    QFETCH(QStringList, order);
    QList<OrderItemVO> lines{lineOf("10", "Apple", "Bea", "5"), lineOf("9", "Brush", "Ann", "10"),
                             lineOf("100", "Cream", "Ann", "9"), lineOf("1", "Dye", "Cid", "9"),
                             lineOf("08", "Eye", "", "10")};
    // Gives 08 an older year than 9, the other line of campaign 10; the campaign sort expects 08
    // after it.
    lines[4].itemCampaignYear = "25";
    lines[2].lastNm = "A";
    QCOMPARE(idsOf(SavedOrderDetailRule::sorted(lines, sortId)), order);
}

void tst_SavedOrderLineRules::mustRemove_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("grey");
    QTest::addColumn<int>("red");
    QTest::addColumn<bool>("invalid");
    QTest::newRow("grey with grey 1") << "GRY" << true << 1 << 0 << true;
    // Grey is off while red is on: the red setting must not make a grey line invalid. The row for
    // red with red 0 checks the reverse.
    QTest::newRow("grey with grey 0") << "GRY" << true << 0 << 1 << false;
    QTest::newRow("red with red 0") << "RED" << true << 1 << 0 << false;
    QTest::newRow("red with red 1") << "RED" << true << 0 << 1 << true;
    // A line that is not valid counts even with both removal settings at 0 and an available code,
    // so validity is judged apart from the settings.
    QTest::newRow("not valid, no market rule") << "GRN" << false << 0 << 0 << true;
    QTest::newRow("valid and available") << "GRN" << true << 1 << 1 << false;
}

void tst_SavedOrderLineRules::mustRemove()
{
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QFETCH(int, grey);
    QFETCH(int, red);
    QFETCH(bool, invalid);
    FullRepOrderingVO block;
    block.must_remove_PAI_GREY = grey;
    block.must_remove_PAI_RED = red;
    OrderItemVO line = lineOf("1");
    line.avlbltyCd = code;
    line.validItem = valid;
    // The line under test stands second, behind a plain line that must not count as invalid
    // itself. A true result therefore shows that the search goes past the first line.
    QCOMPARE(SavedOrderDetailRule::isOneItemInvalid({lineOf("2"), line}, &block), invalid);
    // An empty list has no invalid line, whatever the settings of the block say.
    QVERIFY(!SavedOrderDetailRule::isOneItemInvalid({}, &block));
}

void tst_SavedOrderLineRules::rowStatusAndControls_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("mustGrey");
    QTest::addColumn<bool>("mustRed");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("indicator");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("enabled");
    // Both removal flags are on, yet the line stays editable, because the flags concern the codes
    // RED and GRY. The YLW and NONE rows check the same.
    QTest::newRow("GRN") << "GRN" << true << true << true << "Available"
                         << "#5CB801"
                         << "greenIndicatorIcon" << true << true;
    QTest::newRow("YLW") << "YLW" << true << true << true << "Limited"
                         << "#F5C815"
                         << "yellowIndicatorIcon" << true << true;
    QTest::newRow("RED may stay") << "RED" << true << false << false << "Restocking"
                                  << "#F30129"
                                  << "redIndicatorIcon" << true << true;
    // A line that must go loses its edit control but stays enabled, since it is still valid.
    // Compare the invalid rows below, where both are false.
    QTest::newRow("RED must go") << "RED" << true << false << true << "Restocking"
                                 << "#F30129"
                                 << "redIndicatorIcon" << false << true;
    QTest::newRow("GRY must go") << "GRY" << true << true << false << "Out"
                                 << "#666666"
                                 << "greyIndicatorIcon" << false << true;
    QTest::newRow("GRY may stay") << "GRY" << true << false << false << "Out"
                                  << "#666666"
                                  << "greyIndicatorIcon" << true << true;
    // This code has no status text, colour or indicator, and the row must still be editable.
    QTest::newRow("NONE") << "NONE" << true << true << true << ""
                          << ""
                          << "" << true << true;
    // Validity alone decides here: the code is available and no removal flag is set, but the row
    // is neither editable nor enabled. The status text and colour still follow the code.
    QTest::newRow("invalid GRN") << "GRN" << false << false << false << "Available"
                                 << "#5CB801"
                                 << "greenIndicatorIcon" << false << false;
    QTest::newRow("invalid GRY") << "GRY" << false << false << false << "Out"
                                 << "#666666"
                                 << "greyIndicatorIcon" << false << false;
}

void tst_SavedOrderLineRules::rowStatusAndControls()
{
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QFETCH(bool, mustGrey);
    QFETCH(bool, mustRed);
    QFETCH(QString, status);
    QFETCH(QString, color);
    QFETCH(QString, indicator);
    QFETCH(bool, edit);
    QFETCH(bool, enabled);
    OrderItemVO line = lineOf("1");
    line.avlbltyCd = code;
    line.validItem = valid;
    line.validationError = "Not sold";
    // Works on a copy, because the shared settings are constant and lack the two removal keys.
    QVariantMap properties = ROW;
    properties.insert("mustRemovePAIGrey", mustGrey);
    properties.insert("mustRemovePAIRed", mustRed);

    const QVariantMap row = OrderLineRowRule::rowOf(QVariant::fromValue(line), properties);
    QCOMPARE(row.value("statusText").toString(), status);
    QCOMPARE(row.value("statusColor").toString(), color);
    QCOMPARE(row.value("indicator").toString(), indicator);
    QCOMPARE(row.value("editShown").toBool(), edit);
    // The remove control is expected in every row of the table, also where editing is refused, so
    // that a line that must go can still be taken out.
    QVERIFY(row.value("removeShown").toBool());
    QCOMPARE(row.value("enabled").toBool(), enabled);
    QCOMPARE(row.value("invalidShown").toBool(), !valid);

    // Without the controls a row offers nothing and never shows the validation state.
    properties.insert("logoVisibility", false);
    const QVariantMap plain = OrderLineRowRule::rowOf(QVariant::fromValue(line), properties);
    QVERIFY(!plain.value("editShown").toBool());
    QVERIFY(!plain.value("removeShown").toBool());
    QVERIFY(!plain.value("invalidShown").toBool());
}

void tst_SavedOrderLineRules::rowPicture_data()
{
    QTest::addColumn<int>("show");
    QTest::addColumn<QString>("templateUrl");
    QTest::addColumn<double>("fsc");
    QTest::addColumn<QString>("imagePath");
    QTest::addColumn<QString>("picture");
    const QString tmpl = "https://img.example/<PRODUCT_FSC>/<WIDTH>/<WIDTH>.jpg";
    const QString spread = "https://cdn.example/spread.jpg";
    // The product number 12345.0 is written without a fraction and the width becomes 240. Just the
    // first width mark is replaced; the second one stays in the expected address as it is.
    QTest::newRow("template") << 1 << tmpl << 12345.0 << spread
                              << "https://img.example/12345/240/<WIDTH>.jpg";
    // A template that lacks the width mark is not used at all, and the line's own image path takes
    // over.
    QTest::newRow("template without width")
        << 1 << "https://img.example/<PRODUCT_FSC>.jpg" << 12345.0 << spread << spread;
    // A product number of -1 or one with a fraction, like 12.5 in the next row, cannot fill the
    // template, so the image path is used instead.
    QTest::newRow("no FSC") << 1 << tmpl << -1.0 << spread << spread;
    QTest::newRow("FSC not whole") << 1 << tmpl << 12.5 << spread << spread;
    QTest::newRow("images off") << 0 << tmpl << 12345.0 << spread << spread;
    QTest::newRow("no picture at all") << 0 << tmpl << 1.0 << ""
                                       << "";
    QTest::newRow("file outside app storage") << 0 << tmpl << 1.0 << "/etc/passwd"
                                              << "";
    QTest::newRow("other scheme") << 0 << tmpl << 1.0 << "ftp://host/a.jpg"
                                  << "";
    // Here the template can be filled, but the result has a scheme that is not accepted. The
    // answer is then empty: there is no falling back to the image path, although that path would
    // be usable.
    QTest::newRow("template of another scheme")
        << 1 << "file:///<PRODUCT_FSC>/<WIDTH>" << 5.0 << spread << "";
    // The demonstration's settings name the packaged product pictures.
    QTest::newRow("packaged template")
        << 1 << "assets/images/products/<PRODUCT_FSC>_<WIDTH>.png" << 400000.0 << spread
        << "qrc:/assets/images/products/400000_240.png";
    // The step up with ".." leads out of the packaged folder, so the picture is empty and the
    // usable image path is again not tried.
    QTest::newRow("packaged template leaving the package")
        << 1 << "assets/../<PRODUCT_FSC>_<WIDTH>.png" << 400000.0 << spread << "";
}

void tst_SavedOrderLineRules::rowPicture()
{
    QFETCH(int, show);
    QFETCH(QString, templateUrl);
    QFETCH(double, fsc);
    QFETCH(QString, imagePath);
    QFETCH(QString, picture);
    // A named local, so that it lives until the test function returns and covers the pictureOf
    // call below.
    TempAppStorage storage;
    OrderItemVO line = lineOf("1");
    line.itemFscNumber = fsc;
    line.imagePath = imagePath;
    QCOMPARE(OrderLineRowRule::pictureOf(line, show, templateUrl), picture);
}

void tst_SavedOrderLineRules::quantityCaptionTakesOneColon_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::newRow("bare caption") << "Qty"
                                  << "Qty:";
    QTest::newRow("packaged English, its own colon") << "Qty:"
                                                     << "Qty:";
    // The blank before the colon must survive, and no second colon may follow it.
    QTest::newRow("packaged French, a blank before its colon") << "Qté :"
                                                               << "Qté :";
}

// The packaged tables write the quantity caption with its colon: the row adds none of its own.
void tst_SavedOrderLineRules::quantityCaptionTakesOneColon()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QVariantMap settings = ROW;
    settings.insert("qtyTxt", caption);
    const QVariantMap row = OrderLineRowRule::rowOf(lineOf("1"), settings);
    QCOMPARE(row.value("quantityLabel").toString(), shown);
}

void tst_SavedOrderLineRules::rowTexts()
{
    OrderItemVO line = lineOf("1", "Lipstick", "Ann");
    line.itemCampaignNr = "4";
    // "abc" is not a number. The price entry is still expected, with the same text as a default
    // Money, so a bad amount does not drop the entry.
    line.brchrTotalPrc = Money::fromJson(QJsonValue(QStringLiteral("abc")));
    line.prsnlInd = "Y";
    line.pageNumber = 0;
    QVariantMap row = OrderLineRowRule::rowOf(line, ROW);
    // The prefix and the line number are joined without a blank, while the campaign caption and
    // number get one: "Item #L1" but "C 4".
    QCOMPARE(row.value("lineText").toString(), QString("Item #L1"));
    QCOMPARE(row.value("campaignText").toString(), QString("C 4"));
    QCOMPARE(row.value("customerText").toString(), QString("Ann Z"));
    QCOMPARE(row.value("quantityLabel").toString(), QString("Qty:"));
    // Page 0 means there is nothing to print, so the caption "P." is left out as well.
    QCOMPARE(row.value("pageText").toString(), QString());
    QVERIFY(row.value("personalUseShown").toBool());
    const QVariantList prices = row.value("prices").toList();
    // Both extra price switches are off in the base settings, which leaves the brochure price as
    // the single entry. Its caption gets a colon, like the quantity.
    QCOMPARE(prices.size(), 1);
    QCOMPARE(prices.first().toMap().value("amount").toString(), Utils::getLocaleCurrency(Money()));
    QCOMPARE(prices.first().toMap().value("label").toString(), QString("Price:"));

    line.pageNumber = 7;
    QVariantMap properties = ROW;
    properties.insert("showPersonalUse", false);
    row = OrderLineRowRule::rowOf(line, properties);
    QCOMPARE(row.value("pageText").toString(), QString("P.7"));
    // The line still has "Y", so it is the setting that hides the mark: both are needed to show
    // it.
    QVERIFY(!row.value("personalUseShown").toBool());
    // A quick-added line of no page.
    line.pageNumber = -1;
    QCOMPARE(OrderLineRowRule::rowOf(line, ROW).value("pageText").toString(), QString());
    // A variant that holds no line gives an empty map rather than a row with blank texts.
    QVERIFY(OrderLineRowRule::rowOf(QVariant(), ROW).isEmpty());
}

namespace {
// Opens a pop-over on the line "D7" of Ann Lee, with setUp before build. The defaults describe an
// editable line of quantity 2 with the personal use box shown and not ticked. The caller owns the
// rule and must keep the pointer while its signal spies are in use.
std::unique_ptr<OrderItemEditRule> editRule(int qty = 2, bool personalUse = true,
                                            const QString& prsnlInd = "N",
                                            const QString& greyedOut = "N", bool locked = false)
{
    auto rule = std::make_unique<OrderItemEditRule>();
    OrderItemEditRule::Setup setup;
    setup.line = lineOf("D7", "Lipstick", "Ann");
    setup.line.lastNm = "Lee";
    setup.line.qty = qty;
    setup.line.prsnlInd = prsnlInd;
    setup.line.greyedOut = greyedOut;
    setup.showPersonalUse = personalUse;
    setup.customerLocked = locked;
    rule->setUp(setup);
    rule->build();
    return rule;
}
} // namespace

// Steps: "t<text>" types a quantity, "k" closes the keypad.
void tst_SavedOrderLineRules::editSaveRule_data()
{
    QTest::addColumn<int>("lineQty");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shown");
    // An invalid QVariant stands for "no save expected": the button must be disabled and save()
    // must send nothing.
    QTest::addColumn<QVariant>("savedQty");
    QTest::newRow("opened: nothing to save") << 2 << QStringList{} << "2" << QVariant();
    QTest::newRow("3 for 2") << 2 << QStringList{"t3"} << "3" << QVariant(3);
    // Typing the line's own quantity again takes the change back, so the comparison is with the
    // line and not with the text typed before.
    QTest::newRow("3 then 2 again") << 2 << QStringList{"t3", "t2"} << "2" << QVariant();
    // The typed text "05" differs from "5", which enables saving, but the value sent is the number
    // 5.
    QTest::newRow("05 for 5 counts as a change") << 5 << QStringList{"t05"} << "05" << QVariant(5);
    // The step "t" types an empty text. Closing the keypad then restores the line's quantity 2,
    // which leaves nothing to save; a typed 0 is treated the same way.
    QTest::newRow("cleared and closed") << 2 << QStringList{"t", "k"} << "2" << QVariant();
    QTest::newRow("0 and closed") << 2 << QStringList{"t0", "k"} << "2" << QVariant();
    // Text that is no usable quantity stays visible as typed and just blocks saving. The same
    // holds for 1000 in the next row.
    QTest::newRow("letters") << 2 << QStringList{"tx1"} << "x1" << QVariant();
    QTest::newRow("four digits") << 2 << QStringList{"t1000"} << "1000" << QVariant();
}

void tst_SavedOrderLineRules::editSaveRule()
{
    QFETCH(int, lineQty);
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);
    QFETCH(QVariant, savedQty);
    auto rule = editRule(lineQty);
    for (const QString& step : steps) {
        if (step.startsWith('t'))
            rule->setQuantityText(step.mid(1));
        else
            rule->keypadClosed();
    }
    QCOMPARE(rule->quantityText(), shown);
    QCOMPARE(rule->saveEnabled(), savedQty.isValid());
    // The spy is attached after the steps, so it counts what save() sends and nothing from the
    // typing.
    QSignalSpy saved(rule.get(), &OrderItemEditRule::updateSavedOrderItem);
    rule->save();
    // save() is called even when the button is disabled, which checks that the rule itself refuses
    // and does not rely on the button. A failed comparison leaves the function, so the first
    // signal is read below just when there is one.
    QCOMPARE(saved.size(), savedQty.isValid() ? 1 : 0);
    if (savedQty.isValid())
        QCOMPARE(saved.first().first().toMap().value("qty"), savedQty);
}

void tst_SavedOrderLineRules::editCustomerPick_data()
{
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("sendsCustomer");
    QTest::newRow("another name") << "Bea Cole" << true << true;
    // The customer id is 42 in both rows, so the displayed name decides whether the pick counts as
    // a change.
    QTest::newRow("the line's own name") << "Ann Lee" << false << false;
}

void tst_SavedOrderLineRules::editCustomerPick()
{
    QFETCH(QString, displayName);
    QFETCH(bool, enabled);
    QFETCH(bool, sendsCustomer);
    auto rule = editRule();
    QCOMPARE(rule->customerText(), QString("Ann Lee"));
    QSignalSpy asked(rule.get(), &OrderItemEditRule::showAllCustomerList);
    rule->tapCustomer();
    QCOMPARE(asked.size(), 1);
    // The signal carries the whole line under the key "VO", so the receiver can tell which line
    // the customer is being chosen for.
    QCOMPARE(asked.first().first().toMap().value("VO").value<OrderItemVO>().ordDetlId,
             QString("D7"));

    rule->pickCustomer(QVariantMap{{"customerId", "42"}, {"displayName", displayName}});
    rule->enableSaveButton();
    QCOMPARE(rule->customerText(), displayName);
    QCOMPARE(rule->saveEnabled(), enabled);
    // A changed quantity makes saving possible in both rows. Without it, the row with the line's
    // own name would send nothing, and the absence of the customer id could not be checked.
    rule->setQuantityText("4");
    QSignalSpy saved(rule.get(), &OrderItemEditRule::updateSavedOrderItem);
    rule->save();
    QCOMPARE(saved.size(), 1);
    const QVariantMap data = saved.first().first().toMap();
    QCOMPARE(data.value("ordDetlId").toString(), QString("D7"));
    QCOMPARE(data.value("qty"), QVariant(4));
    QCOMPARE(data.contains("custId"), sendsCustomer);
    // The id was picked as the text "42" and is compared as a number here.
    if (sendsCustomer)
        QCOMPARE(data.value("custId").toDouble(), 42.0);

    // With the customer locked, a tap must not ask for the customer list, and the field reports
    // itself as disabled.
    auto locked = editRule(2, true, "N", "N", true);
    QSignalSpy lockedAsked(locked.get(), &OrderItemEditRule::showAllCustomerList);
    locked->tapCustomer();
    QCOMPARE(lockedAsked.size(), 0);
    QVERIFY(!locked->customerEnabled());
}

// Steps: "Y"/"N" set the box, "s" saves, "c" cancels.
void tst_SavedOrderLineRules::editPersonalUse_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("prsnlInd");
    QTest::addColumn<QString>("greyedOut");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QVariant>("sent");
    QTest::newRow("ticked and saved") << true << "N"
                                      << "N"
                                      << "Y" << QVariant("Y");
    // The box is disabled, so the step "N" is ignored and the line's own "Y" is sent along with
    // the new quantity.
    QTest::newRow("greyed out: stays ticked") << true << "Y"
                                              << "Y"
                                              << "N" << QVariant("Y");
    // The step sets "Y" on a hidden box. The key is then missing from the data sent, and reading a
    // missing key from the map gives the invalid QVariant expected here.
    QTest::newRow("box hidden: nothing sent") << false << "N"
                                              << "N"
                                              << "Y" << QVariant();
}

void tst_SavedOrderLineRules::editPersonalUse()
{
    QFETCH(bool, shown);
    QFETCH(QString, prsnlInd);
    QFETCH(QString, greyedOut);
    QFETCH(QString, step);
    QFETCH(QVariant, sent);
    auto rule = editRule(2, shown, prsnlInd, greyedOut);
    QCOMPARE(rule->personalUseValue(), prsnlInd);
    QCOMPARE(rule->personalUseEnabled(), greyedOut != "Y");
    rule->setPersonalUse(step);
    // The quantity goes from 2 to 3 so that save() sends something in the rows where the box
    // brings no change.
    rule->setQuantityText("3");
    QSignalSpy saved(rule.get(), &OrderItemEditRule::updateSavedOrderItem);
    rule->save();
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.first().first().toMap().value("prsnlInd"), sent);
    // Saving sends the new value but does not write it into the rule's own line, which keeps the
    // value it was opened with.
    QCOMPARE(rule->line().prsnlInd, prsnlInd);
}

// A ticked box that was cancelled never reaches the line: the next edit of that line opens
// with the line's own value and sends it.
void tst_SavedOrderLineRules::editTexts()
{
    auto cancelled = editRule(2, true, "N");
    cancelled->setPersonalUse("Y");
    // A ticked box is enough of a change to save, with the quantity untouched.
    QVERIFY(cancelled->saveEnabled());
    QSignalSpy closed(cancelled.get(), &OrderItemEditRule::closeRequested);
    QSignalSpy saved(cancelled.get(), &OrderItemEditRule::updateSavedOrderItem);
    cancelled->cancel();
    QCOMPARE(closed.size(), 1);
    QCOMPARE(saved.size(), 0);
    QCOMPARE(cancelled->line().prsnlInd, QString("N"));
    auto again = editRule(2, true, cancelled->line().prsnlInd);
    QCOMPARE(again->personalUseValue(), QString("N"));

    auto rule = std::make_unique<OrderItemEditRule>();
    OrderItemEditRule::Setup setup;
    setup.line = lineOf("D1", "Lipstick");
    setup.line.pageNumber = 4;
    setup.line.mddlNm = "Rose";
    setup.texts = {{"txtPage", "P."}, {"itemPrefix", "Item #"}};
    // The texts are read after setUp alone; build() is not needed for them.
    rule->setUp(setup);
    QVariantMap texts = rule->texts();
    // The printed page, as the line's row shows it.
    QCOMPARE(texts.value("pageText").toString(), QString("P. 4"));
    QCOMPARE(texts.value("itemText").toString(), QString("Item #LD1"));
    // The setup has not asked for the brochure price yet, so its text is empty.
    QCOMPARE(texts.value("priceText").toString(), QString());
    setup.line.pageNumber = 0;
    setup.showBrochurePrice = true;
    setup.line.brchrTotalPrc = Money::fromNumber(4.5);
    // A second setUp on the same rule replaces the first: page 0 now empties the page text and the
    // price of 4.5 appears.
    rule->setUp(setup);
    texts = rule->texts();
    QCOMPARE(texts.value("pageText").toString(), QString());
    QCOMPARE(texts.value("priceText").toString(), Utils::getLocaleCurrency(Money::fromNumber(4.5)));
}

// Provides main() and runs the slots of the class. The generated file included below is needed
// because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_SavedOrderLineRules)
#include "tst_SavedOrderLineRules.moc"
