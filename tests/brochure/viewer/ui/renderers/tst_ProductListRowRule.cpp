/*
 * Checks the rule objects behind a row of the spread's product list, the customer's row and the
 * representative's row derived from it, without a view. A test usually points a row at the shared
 * m_list, gives it a product record and reads back the texts, flags and heights the row works out.
 * Where the row answers with an event, a HeardEvents listens on the row, and the test checks which
 * event came and what it carried. Full ordering is a static flag, so tests switch it on for
 * themselves and cleanup() switches it off.
 */
#include "brochure/HeardEvents.h"
#include "brochure/viewer/events/BrochureEvents.h"
#include "brochure/viewer/ui/comp/brochure/SpreadProductListSettings.h"
#include "brochure/viewer/ui/renderers/brochure/ProductListRepRowRule.h"
#include "brochure/viewer/ui/renderers/brochure/ProductListRowRule.h"
#include "core/constants/AppConstants.h"
#include "core/records/Records.h"
#include "core/utils/Utils.h"
#include "customers/model/vo/CustomerDetailsVO.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/ViewEvent.h"

#include <QTest>

namespace {
// Id, code and label get three different values, so a test can tell which one a row sends: for "D"
// and "Demo" the record holds "id-D", "D" and "Demo". The campaign 5 differs from the 4 of
// productOf() to the same effect.
OrderTypeVO orderType(const QString& code, const QString& label)
{
    OrderTypeVO type;
    type.ordTypId = "id-" + code;
    type.ordTyp = code;
    type.ordTypLbl = label;
    type.cmpgnNr = 5;
    type.cmpgnYrNr = 2016;
    return type;
}

// A maximum of -1 stands for no maximum. An empty customer name leaves customerVO unset, while any
// other name also gets a record with the id "C-" plus the name. The angle brackets in the product
// name would show up a row that takes the text for markup.
ProductVO productOf(const QString& id, const QString& customer = "Ann Smith", int maxQnty = -1)
{
    ProductVO product;
    product.productID = id;
    product.productName = "Name <" + id + ">";
    product.productDesc = "Desc " + id;
    product.spreadID = "s1";
    product.pageNumber = 3;
    product.price = 12.5;
    product.campaignNumber = 4;
    product.maxQnty = maxQnty;
    product.customerName = customer;
    if (!customer.isEmpty()) {
        CustomerDetailsVO vo;
        vo.customerId = "C-" + customer;
        vo.displayName = customer;
        product.customerVO = QVariant::fromValue(vo);
    }
    return product;
}

// The first three must stay in this order, because repAddChecks() matches them by position with
// its list of names.
const QList<EventKey> ROW_EVENTS{
    BrochureEvents::PRODUCT_SELECTED, BrochureEvents::INVALID_CUSTOMER,
    BrochureEvents::INVALID_QUANTITY, BrochureEvents::SHOW_CUSTOMER_LIST,
    ViewEvent::CHECK_ORDER_TYPE,      GlobalEvents::UPDATE_ORDER_TYPE_INDEX};
} // namespace

class tst_ProductListRowRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void showingAProduct();
    void quantityAndAdd_data();
    void quantityAndAdd();
    void repAddChecks_data();
    void repAddChecks();
    void itemOfEachRowKind_data();
    void itemOfEachRowKind();
    void demoBrochureWithoutCustomerItems();
    void noOrderTypeOffered();
    void defaultOrderTypePosition_data();
    void defaultOrderTypePosition();
    void orderTypeQuestionAndAnswer();
    void reusedRowKeepsItsOwnState();
    void keypadFreezesExpanding();
    void collapseAfterAnAdd_data();
    void collapseAfterAnAdd();
    void heights_data();
    void heights();

private:
    SpreadProductListSettings m_list;
};

// Runs before each test and each data row. One test object serves them all, so the price switch,
// the default position and the order types, which some tests change, have to be set again here.
void tst_ProductListRowRule::init()
{
    m_list.showPrice = true;
    m_list.txtAdd = "[Add]";
    m_list.txtQuantity = "[Qty:]";
    m_list.customerText = "[Customer Name]";
    // Position 1 and not 0, so that a row using the default can be told from one that falls back
    // to the first type.
    m_list.defaultOrdTypeIndex = 1;
    m_list.setOrderTypes({orderType("R", "Regular"), orderType("D", "Demo"), orderType("S", "Sp")});
}

void tst_ProductListRowRule::cleanup()
{
    // Qt Test calls cleanup() after a failed check too, so no later test starts under full
    // ordering by accident.
    AppConstants::supportFullRepOrd = false;
}

void tst_ProductListRowRule::showingAProduct()
{
    ProductListRowRule row;
    row.setList(&m_list);
    row.setData({});
    QVERIFY(!row.hasProduct());
    ProductVO product = productOf("12345");
    product.isSelected = 1;
    row.setData(Records::toMap(product));

    QCOMPARE(row.itemLabel(), QStringLiteral("[Item #]12345"));
    QCOMPARE(row.nameText(), QStringLiteral("Name <12345>"));
    QCOMPARE(row.priceText(), Utils::getLocaleCurrency(12.5) + "*");
    QCOMPARE(row.quantityCaption(), QStringLiteral("[Qty:]"));
    QCOMPARE(row.addCaption(), QStringLiteral("[Add]"));
    QVERIFY(row.defaultSelected());
    QCOMPARE(row.quantityText(), QStringLiteral("1"));
    QVERIFY(row.addEnabled());

    // The row was set up before this change, so the price text has to be worked out from the
    // list's settings at the time of the call.
    m_list.showPrice = false;
    QVERIFY(row.priceText().isEmpty());
}

void tst_ProductListRowRule::quantityAndAdd_data()
{
    QTest::addColumn<bool>("rep");
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("errorLine");
    QTest::newRow("customer 0") << false << false << -1 << "0" << false << false;
    QTest::newRow("customer empty") << false << false << -1 << "" << false << false;
    QTest::newRow("customer no number") << false << false << -1 << "x1" << false << false;
    QTest::newRow("customer 3") << false << false << -1 << "3" << true << false;
    // The maximum counts only for a representative under full ordering: 6 of 5 passes here and for
    // a representative without full ordering, but is refused with it.
    QTest::newRow("customer ignores the maximum") << false << true << 5 << "6" << true << false;
    QTest::newRow("rep without full ordering 6 of 5") << true << false << 5 << "6" << true << false;
    QTest::newRow("rep without full ordering 0") << true << false << 5 << "0" << false << false;
    QTest::newRow("full ordering 6 of 5") << true << true << 5 << "6" << false << true;
    QTest::newRow("full ordering 5 of 5") << true << true << 5 << "5" << true << false;
    // Zero is refused for being no quantity, not for passing the maximum, so the error line stays
    // hidden.
    QTest::newRow("full ordering 0 of 5") << true << true << 5 << "0" << false << false;
    QTest::newRow("no maximum 1") << true << true << -1 << "1" << true << false;
    QTest::newRow("no maximum 999") << true << true << -1 << "999" << true << false;
}

void tst_ProductListRowRule::quantityAndAdd()
{
    QFETCH(bool, rep);
    QFETCH(bool, full);
    QFETCH(int, max);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(bool, errorLine);
    AppConstants::supportFullRepOrd = full;
    ProductListRepRowRule repRow;
    ProductListRowRule customerRow;
    // Both operands are lvalues and the representative's class derives from the customer's, so the
    // reference binds to the chosen row itself and copies nothing.
    ProductListRowRule& row = rep ? repRow : customerRow;
    row.setList(&m_list);
    row.setProduct(productOf("1", "Ann", max));
    row.setQuantityText(text);

    QCOMPARE(row.addEnabled(), enabled);
    if (!rep)
        return;
    QCOMPARE(repRow.showErrorLine(), errorLine);
    // Wider than the error line: under full ordering 0 of 5 is out of range without the line,
    // while 6 of 5 gives both.
    QCOMPARE(repRow.outOfRange(), full && !enabled);
    // Under full ordering the text depends on the maximum and not on the quantity typed: 5 of 5 is
    // accepted, and the text is still "[Maximum Qty]:5".
    QCOMPARE(repRow.maxQtyError(),
             full && max != -1 ? "[Maximum Qty]:" + QString::number(max) : QString());
}

void tst_ProductListRowRule::repAddChecks_data()
{
    QTest::addColumn<QString>("customer");
    QTest::addColumn<bool>("withRecord");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("raised");
    // Customer and quantity are both wrong here and a single event is expected, which fixes the
    // order: the customer is checked first.
    QTest::newRow("picker shows the no-customer text, quantity 0")
        << "" << false << "0" << -1 << "invalid_customer";
    QTest::newRow("name without a record") << "Ann" << false << "2" << -1 << "invalid_customer";
    // Having a record is not enough: a name equal to the placeholder counts as no choice.
    QTest::newRow("name equal to the no-customer text")
        << "[Customer Name]" << true << "2" << -1 << "invalid_customer";
    QTest::newRow("quantity 0") << "Ann" << true << "0" << -1 << "invalid_quantity";
    QTest::newRow("above the maximum") << "Ann" << true << "6" << 5 << "invalid_quantity";
    QTest::newRow("valid") << "Ann" << true << "5" << 5 << "product_selected";
}

void tst_ProductListRowRule::repAddChecks()
{
    QFETCH(QString, customer);
    QFETCH(bool, withRecord);
    QFETCH(QString, quantity);
    QFETCH(int, max);
    QFETCH(QString, raised);
    AppConstants::supportFullRepOrd = true;
    ProductListRepRowRule row;
    HeardEvents heard(&row, ROW_EVENTS);
    row.setList(&m_list);
    ProductVO product = productOf("1", customer, max);
    // Takes away just the record and leaves customerName, because a name by itself must not pass
    // as a customer.
    if (!withRecord)
        product.customerVO = {};
    row.setProduct(product);
    row.setQuantityText(quantity);
    row.onAddClicked();

    const QStringList names{"product_selected", "invalid_customer", "invalid_quantity"};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(heard.count(ROW_EVENTS.at(i)), names.at(i) == raised ? 1 : 0);
    // The order type's position is announced along with a successful add, so a refused add leaves
    // the stored default alone.
    QCOMPARE(heard.count(GlobalEvents::UPDATE_ORDER_TYPE_INDEX),
             raised == "product_selected" ? 1 : 0);
}

// The expected keys are the whole item, so a field too many fails like one too few. A new field
// has to be listed under each row kind that sends it.
void tst_ProductListRowRule::itemOfEachRowKind_data()
{
    QTest::addColumn<bool>("rep");
    QTest::addColumn<bool>("full");
    QTest::addColumn<bool>("checkBox");
    QTest::addColumn<QStringList>("keys");
    const QStringList base{"pageNumber",  "price",           "productDesc", "productID",
                           "productName", "productQuantity", "spreadID"};
    QTest::newRow("customer") << false << false << false << base;
    QTest::newRow("representative")
        << true << false << false << base + QStringList{"customerVO", "fSC"};
    QTest::newRow("full ordering")
        << true << true << false
        << base + QStringList{"campaignNumber",     "campaignYear", "customerVO", "fSC",
                              "itemCampaignNumber", "orderType",    "orderTypeId"};
    QTest::newRow("personal-use box")
        << true << false << true
        << base + QStringList{"checkboxTicked", "customerVO", "fSC", "greyedOut"};
}

void tst_ProductListRowRule::itemOfEachRowKind()
{
    QFETCH(bool, rep);
    QFETCH(bool, full);
    QFETCH(bool, checkBox);
    QFETCH(QStringList, keys);
    AppConstants::supportFullRepOrd = full;
    ProductListRepRowRule repRow;
    repRow.isEnablePrsnlIndicator = checkBox;
    ProductListRowRule customerRow;
    ProductListRowRule& row = rep ? repRow : customerRow;
    HeardEvents heard(&row, ROW_EVENTS);
    row.setList(&m_list);
    ProductVO product = productOf("77");
    product.fSC = 4411;
    row.setProduct(product);
    row.setQuantityText("3");
    if (checkBox)
        repRow.checkItemClicked(true);
    row.onAddClicked();

    QCOMPARE(heard.count(BrochureEvents::PRODUCT_SELECTED), 1);
    const QVariantMap item = heard.last(BrochureEvents::PRODUCT_SELECTED);
    QStringList sent = item.keys();
    sent.sort();
    keys.sort();
    QCOMPARE(sent, keys);
    QCOMPARE(item.value("productQuantity").toInt(), 3);
    QCOMPARE(item.value("productID").toString(), QStringLiteral("77"));
    if (rep)
        QCOMPARE(item.value("fSC").toInt(), 4411);
    if (checkBox) {
        QCOMPARE(item.value("checkboxTicked").toString(), QStringLiteral("Y"));
        QCOMPARE(item.value("greyedOut").toString(), QStringLiteral("N"));
    }
    if (!full)
        return;
    // The field named orderTypeId carries the label and not "id-D", and orderType carries the
    // code. Both come from position 1, the list's default.
    QCOMPARE(item.value("orderTypeId").toString(), QStringLiteral("Demo"));
    QCOMPARE(item.value("orderType").toString(), QStringLiteral("D"));
    // Two campaigns travel in one item: 5 of 2016 from the order type, and 4 from the product
    // itself.
    QCOMPARE(item.value("campaignNumber").toDouble(), 5.0);
    QCOMPARE(item.value("campaignYear").toDouble(), 2016.0);
    QCOMPARE(item.value("itemCampaignNumber").toDouble(), 4.0);
    QCOMPARE(heard.of(GlobalEvents::UPDATE_ORDER_TYPE_INDEX).last().data().toInt(), 1);
}

// With the customer list hidden in a demo brochure, the row sends repDummyCustVO as the customer
// in place of the product's own "C-Ann Smith", and the personal-use box is ticked and greyed out
// without a click.
void tst_ProductListRowRule::demoBrochureWithoutCustomerItems()
{
    AppConstants::supportFullRepOrd = true;
    ProductListRepRowRule row;
    HeardEvents heard(&row, ROW_EVENTS);
    row.isDemoBrochure = true;
    row.showCustomerList = false;
    row.isEnablePrsnlIndicator = true;
    CustomerDetailsVO rep;
    rep.customerId = "0";
    rep.displayName = "Me";
    row.repDummyCustVO = QVariant::fromValue(rep);
    row.setList(&m_list);
    row.setProduct(productOf("9"));

    QCOMPARE(row.checkboxTicked(), QStringLiteral("Y"));
    QCOMPARE(row.greyedOut(), QStringLiteral("Y"));
    row.onAddClicked();
    const QVariantMap item = heard.last(BrochureEvents::PRODUCT_SELECTED);
    QCOMPARE(item.value("customerVO").value<CustomerDetailsVO>().customerId, QStringLiteral("0"));
    QCOMPARE(item.value("checkboxTicked").toString(), QStringLiteral("Y"));
    QCOMPARE(item.value("greyedOut").toString(), QStringLiteral("Y"));
}

// Nothing to index into: the item goes without order-type fields and no default is stored.
void tst_ProductListRowRule::noOrderTypeOffered()
{
    AppConstants::supportFullRepOrd = true;
    m_list.setOrderTypes({});
    ProductListRepRowRule row;
    HeardEvents heard(&row, ROW_EVENTS);
    row.setList(&m_list);
    row.setProduct(productOf("9"));
    // The position falls back to 0 although there is no entry 0, so code that uses the index must
    // first check that the list has entries.
    QCOMPARE(row.orderTypeIndex(), 0);
    row.onAddClicked();

    QCOMPARE(heard.count(BrochureEvents::PRODUCT_SELECTED), 1);
    const QVariantMap item = heard.last(BrochureEvents::PRODUCT_SELECTED);
    for (const char* key : {"campaignNumber", "campaignYear", "orderTypeId", "orderType"})
        QVERIFY2(!item.contains(key), key);
    QVERIFY(item.contains("itemCampaignNumber"));
    QCOMPARE(heard.count(GlobalEvents::UPDATE_ORDER_TYPE_INDEX), 0);
}

void tst_ProductListRowRule::defaultOrderTypePosition_data()
{
    QTest::addColumn<int>("defaultIndex");
    QTest::addColumn<int>("shown");
    QTest::newRow("inside") << 2 << 2;
    QTest::newRow("past the end") << 3 << 0;
    QTest::newRow("negative") << -1 << 0;
}

void tst_ProductListRowRule::defaultOrderTypePosition()
{
    QFETCH(int, defaultIndex);
    QFETCH(int, shown);
    AppConstants::supportFullRepOrd = true;
    m_list.defaultOrdTypeIndex = defaultIndex;
    ProductListRepRowRule row;
    row.setList(&m_list);
    row.setProduct(productOf("9"));

    QCOMPARE(row.orderTypeIndex(), shown);
    QCOMPARE(row.previousIndex(), shown);
    QCOMPARE(row.orderTypeLabels(), (QStringList{"Regular", "Demo", "Sp"}));
}

// Changing the order type takes two steps. pickOrderType() asks through CHECK_ORDER_TYPE, giving
// the old position 1 and the wanted position 2, and setOrderTypeSelection() brings the answer,
// after which both positions are 2.
void tst_ProductListRowRule::orderTypeQuestionAndAnswer()
{
    AppConstants::supportFullRepOrd = true;
    ProductListRepRowRule row;
    HeardEvents heard(&row, ROW_EVENTS);
    row.setList(&m_list);
    row.setProduct(productOf("9"));
    row.pickOrderType(2);

    QCOMPARE(heard.count(ViewEvent::CHECK_ORDER_TYPE), 1);
    const QVariantMap question = heard.last(ViewEvent::CHECK_ORDER_TYPE);
    QCOMPARE(question.value("selectedIndex").toInt(), 2);
    QCOMPARE(question.value("previousIndex").toInt(), 1);
    QCOMPARE(question.value("selectedItem").value<OrderTypeVO>().ordTyp, QStringLiteral("S"));
    row.setOrderTypeSelection(2);
    QCOMPARE(row.orderTypeIndex(), 2);
    QCOMPARE(row.previousIndex(), 2);
    // Positions outside 0 to 2 are ignored and the selection stays, whereas a default position out
    // of range turns into 0.
    row.setOrderTypeSelection(3);
    row.setOrderTypeSelection(-1);
    QCOMPARE(row.orderTypeIndex(), 2);
}

// A row object given another product keeps what the user did in it, the quantity 3 and the ticked
// box. It takes label, highlight and customer from the new record and starts again at the default
// order type.
void tst_ProductListRowRule::reusedRowKeepsItsOwnState()
{
    AppConstants::supportFullRepOrd = true;
    ProductListRepRowRule row;
    row.isEnablePrsnlIndicator = true;
    row.setList(&m_list);
    row.setProduct(productOf("1", "Ann"));
    row.setQuantityText("3");
    row.checkItemClicked(true);
    row.setOrderTypeSelection(2);
    ProductVO next = productOf("2", "");
    next.isSelected = 1;
    row.setProduct(next);

    QCOMPARE(row.quantityText(), QStringLiteral("3"));
    QCOMPARE(row.checkboxTicked(), QStringLiteral("Y"));
    QCOMPARE(row.itemLabel(), QStringLiteral("[Item #]2"));
    QVERIFY(row.defaultSelected());
    QCOMPARE(row.pickerText(), QStringLiteral("[Customer Name]"));
    QCOMPARE(row.orderTypeIndex(), 1);

    row.resetProdQtyOnCustUpdate();
    QCOMPARE(row.quantityText(), QStringLiteral("1"));
    QCOMPARE(row.quantityPrompt(), QStringLiteral("1"));
    QVERIFY(row.addEnabled());
}

// While the keypad is open neither toggle() nor setSelected() moves the row, so it can't fold away
// under a quantity being typed. Once the keypad is closed, toggle() works again.
void tst_ProductListRowRule::keypadFreezesExpanding()
{
    ProductListRowRule row;
    row.setProduct(productOf("1"));
    row.toggle();
    QVERIFY(row.selected());
    row.setKeypadOpen(true);
    row.toggle();
    row.setSelected(false);
    QVERIFY(row.selected());
    row.setKeypadOpen(false);
    row.toggle();
    QVERIFY(!row.selected());
}

void tst_ProductListRowRule::collapseAfterAnAdd_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<bool>("collapses");
    QTest::newRow("0") << "0" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("2") << "2" << true;
}

// collapsesList() follows the quantity text: 0 and empty text answer false, 2 answers true. No
// list settings are attached to this row, so the answer must not need them.
void tst_ProductListRowRule::collapseAfterAnAdd()
{
    QFETCH(QString, quantity);
    QFETCH(bool, collapses);
    ProductListRepRowRule row;
    row.setProduct(productOf("1"));
    row.setQuantityText(quantity);
    QCOMPARE(row.collapsesList(), collapses);
}

void tst_ProductListRowRule::heights_data()
{
    QTest::addColumn<bool>("rep");
    QTest::addColumn<bool>("showPrice");
    QTest::addColumn<bool>("picker");
    QTest::addColumn<bool>("checkBox");
    QTest::addColumn<double>("collapsed");
    QTest::addColumn<double>("expanded");
    // s = 2; texts 50, field 40, Add 40, picker 40, check box 30.
    QTest::newRow("customer") << false << true << false << false << 130.0 << 270.0;
    // The price line accounts for 20 of the 130, and expanding adds 140 with or without it.
    QTest::newRow("customer without prices") << false << false << false << false << 110.0 << 250.0;
    QTest::newRow("rep with picker") << true << true << true << false << 170.0 << 390.0;
    // Expanding adds 130 without the picker and 220 with it: the picker's own 40 and another 50
    // around it.
    QTest::newRow("rep without picker") << true << true << false << false << 170.0 << 300.0;
    QTest::newRow("rep with picker and box") << true << true << true << true << 170.0 << 440.0;
}

void tst_ProductListRowRule::heights()
{
    QFETCH(bool, rep);
    QFETCH(bool, showPrice);
    QFETCH(bool, picker);
    QFETCH(bool, checkBox);
    QFETCH(double, collapsed);
    QFETCH(double, expanded);
    m_list.showPrice = showPrice;
    ProductListRepRowRule repRow;
    repRow.showCustomerList = picker;
    repRow.isEnablePrsnlIndicator = checkBox;
    ProductListRowRule customerRow;
    ProductListRowRule& row = rep ? repRow : customerRow;
    row.scaleFactor = 2;
    row.setList(&m_list);

    QCOMPARE(row.collapsedHeight(50), collapsed);
    // Picker and box heights are passed in for each data row, so the rule itself has to leave them
    // out when the row does not show them.
    QCOMPARE(row.expandedHeight(50, 40, 40, 40, 30), expanded);
}

QTEST_MAIN(tst_ProductListRowRule)
#include "tst_ProductListRowRule.moc"
