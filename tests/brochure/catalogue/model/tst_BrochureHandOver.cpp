/*
 * Follows a product through the model on its way to the bag: a source record becomes a
 * SearchedProductVO, addIemInWhistlist turns that into a line, and the line leaves as an
 * ADD_WISHLIST_ITEM event. The hand-over tests start from JSON and also leave a list of the
 * products not found in an AppConstants value. Two brochures, b0 and b1, are held before each
 * test, and the recorder is then cleared, so the lines read back come from the test alone. Full
 * ordering is a static switch that changes both the limits and the order types, so a test sets it
 * before it makes its first row.
 */
#include "brochure/CatalogueHarness.h"
#include "brochure/HeldBrochures.h"
#include "core/constants/AppConstants.h"
#include "shell/events/WishlistEvent.h"
#include "wishlist/model/vo/WishlistItemVO.h"

#include <QTest>

namespace {
// The line number becomes the bag line's product id. The year has four digits here, where a
// brochure's has two, and an fsc of 0 comes out as -1 in the bag line.
RepItemVO repItem(const QString& lineNr, double campaign, double fsc = 0,
                  const QString& forSale = QStringLiteral("Y"))
{
    RepItemVO item;
    item.lineNr = lineNr;
    item.lineNrNm = "Item " + lineNr;
    item.lineNrShrtDescTxt = "Short " + lineNr;
    item.campaignNumber = campaign;
    item.cmpgnYrNr = 2016;
    item.brchrPrcAmt = 7.25;
    item.itemFscNr = fsc;
    item.prodTyp = QStringLiteral("DEMO");
    item.forSaleInd = forSale;
    item.greyedOut = QStringLiteral("Y");
    item.checkboxTicked = QStringLiteral("Y");
    return item;
}

// Reads a listed product back from where the listing found it, counting the reads.
class StoredProducts : public SearchRowProduct::Source {
public:
    explicit StoredProducts(BrochureModel* model)
        : m_model(model)
    {}
    std::optional<ProductVO> product(const SearchRowProduct::Key& key) const override
    {
        ++reads;
        return m_model->getProductAtRow(key.rowId);
    }
    // Mutable because product() is const and still has to count.
    mutable int reads = 0;

private:
    BrochureModel* m_model = nullptr;
};

// What a catalogue search row shows and hands over: line, picture, product and customer.
QString rowSummary(const SearchedProductVO& row)
{
    // A dash stands for a missing spread or product, so that each summary keeps its nine fields
    // and the product is at position 5, where the batch test picks it out.
    const QString spread =
        row.spread.isValid() ? row.spread.value<SpreadVO>().spreadID : QStringLiteral("-");
    const QString product =
        row.product.isValid() ? row.product.value<ProductVO>().productID : QStringLiteral("-");
    return QStringList{row.lineNr,
                       spread,
                       row.smallImagePathLocal,
                       row.mediumImagePath,
                       row.spreadIcon,
                       product,
                       row.customerId,
                       row.customerVo().firstName,
                       QString::number(row.maxQnty)}
        .join(',');
}

QJsonObject handed(const QJsonValue& campaign, const QString& lineNr, const QJsonValue& qty = 1)
{
    QJsonObject item{{"cmpNum", campaign}, {"prodLineNum", lineNr}};
    // An undefined quantity leaves the key out, which is not the same as sending 0.
    if (!qty.isUndefined())
        item.insert("productQty", qty);
    return item;
}

// The campaigns it takes are keys such as "2016_3". Its own campaign is fixed at 3 of 2016, and
// that is the one a bag line shows as its order campaign.
OrderTypeVO orderType(const QString& code, const QString& label, const QStringList& campaigns)
{
    OrderTypeVO type;
    type.ordTyp = code;
    type.ordTypLbl = label;
    type.cmpgnNr = 3;
    type.cmpgnYrNr = 2016;
    type.itemCampaignList = campaigns;
    return type;
}
} // namespace

// Brochure products and catalogue items made into search rows and bag lines, and the
// products a sibling app hands over put into the bag.
class tst_BrochureHandOver : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void searchRowOfABrochureProduct_data();
    void searchRowOfABrochureProduct();
    void bagLineOfABrochureRow_data();
    void bagLineOfABrochureRow();
    void bagLineOfAnItemInFullOrdering_data();
    void bagLineOfAnItemInFullOrdering();
    void catalogueRowsOfOneBatch_data();
    void catalogueRowsOfOneBatch();
    void campaignKey_data();
    void campaignKey();
    void rowWithoutProductGivesNoLine();
    void siblingHandOver_data();
    void siblingHandOver();
    void handedQuantity_data();
    void handedQuantity();

private:
    QList<WishlistItemVO> lines() const;
    std::unique_ptr<CatalogueHarness> h;
    HeldBrochures held;
    BrochureModel::Brochure b0;
};

void tst_BrochureHandOver::init()
{
    AppConstants::supportFullRepOrd = false;
    AppConstants::BEXA_GLIMRA_PRODUCTS_ARR = QVariant();
    h = std::make_unique<CatalogueHarness>();
    QVERIFY(h->start());
    // Made again for each test row, because it works on the parts of the new harness.
    held = {h->model, h->local, h->native};
    b0 = held.hold(HeldBrochures::record("b0", "1"));
    QVERIFY(b0);
    QVERIFY(held.hold(HeldBrochures::record("b1", "2")));
    // A reference, so the changes below reach the configuration itself. Rows take their customer
    // from these defaults.
    UserVO& user = h->config->userVO();
    user.defaultCustomerId = QStringLiteral("C1");
    user.defaultCustomerName = QStringLiteral("Ana Pop");
    user.defaultCustomerDetailVo = QVariantMap{{"customerId", "C1"}, {"firstName", "Ana"}};
    h->model->iconPlaceholder = QStringLiteral("qrc:/placeholder.svg");
    h->recorder->clear();
}

void tst_BrochureHandOver::cleanup()
{
    h.reset();
    AppConstants::supportFullRepOrd = false;
    AppConstants::BEXA_GLIMRA_PRODUCTS_ARR = QVariant();
}

// Keeps the order in which the recorder gives the events, which the hand-over test compares with
// the order of the items.
QList<WishlistItemVO> tst_BrochureHandOver::lines() const
{
    QList<WishlistItemVO> added;
    for (const Event& event : h->recorder->events(WishlistEvent::ADD_WISHLIST_ITEM))
        added.append(event.data().value<WishlistItemVO>());
    return added;
}

void tst_BrochureHandOver::searchRowOfABrochureProduct_data()
{
    QTest::addColumn<bool>("rep");
    QTest::addColumn<int>("maxQnty");
    // A customer's row asks for no limit and keeps -1; a representative's asks for the REG limit
    // and takes the 999 set in the test.
    QTest::newRow("customer") << false << -1;
    QTest::newRow("representative outside full ordering") << true << 999;
}

void tst_BrochureHandOver::searchRowOfABrochureProduct()
{
    QFETCH(bool, rep);
    QFETCH(int, maxQnty);
    h->config->userVO().isRep = rep ? 1 : 0;
    h->neighbours->regLimit = 999;
    const SpreadVO spread = b0->pagesCollection[0];
    const SearchedProductVO row = h->model->addSearchProduct(*b0, spread, spread.products[0]);
    QCOMPARE(row.maxQnty, maxQnty);
    QCOMPARE(h->neighbours->limitAsked, rep ? QStringList{"REG"} : QStringList());
    QCOMPARE(row.campaignNumber, 3.0);
    // Rows of brochure products keep the two-digit year; rows of catalogue items have four digits.
    QCOMPARE(row.campaignYear, QStringLiteral("16"));
    QCOMPARE(row.brochureID, QStringLiteral("b0"));
    QCOMPARE(row.brochureNumber, QStringLiteral("1"));
    QCOMPARE(row.brochureName, QStringLiteral("Held b0"));
    // The icon field holds this very word, not an image address.
    QCOMPARE(row.spreadIcon, QStringLiteral("largeImagePath"));
    QCOMPARE(row.mediumImagePathLocal, spread.mediumImagePathLocal);
    QCOMPARE(row.smallImagePath, spread.smallImagePath);
    QCOMPARE(row.iconPlaceholder, QStringLiteral("qrc:/placeholder.svg"));
    QCOMPARE(row.spread.value<SpreadVO>(), spread);
    QCOMPARE(row.product.value<ProductVO>(), spread.products[0]);
    QCOMPARE(row.customerId, QStringLiteral("C1"));
    QCOMPARE(row.customerName, QStringLiteral("Ana Pop"));
    QCOMPARE(row.customerVo().firstName, QStringLiteral("Ana"));
    QCOMPARE(row.prodTyp, QStringLiteral("REG"));
    QCOMPARE(row.productQuantity, 1);
    QCOMPARE(row.greyedOut, QStringLiteral("N"));
    // Without a spread the row shows no picture.
    const SearchedProductVO bare =
        h->model->addSearchProduct(*b0, std::nullopt, spread.products[0]);
    QVERIFY(bare.mediumImagePath.isEmpty() && !bare.spread.isValid() && bare.product.isValid());
}

void tst_BrochureHandOver::bagLineOfABrochureRow_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("expected");
    // A quantity of -1 means that none was given, and the line takes the row's own, which is 1.
    QTest::newRow("-1 takes the row's") << -1 << 1;
    QTest::newRow("3 takes 3") << 3 << 3;
}

void tst_BrochureHandOver::bagLineOfABrochureRow()
{
    QFETCH(int, quantity);
    QFETCH(int, expected);
    const SpreadVO spread = b0->pagesCollection[0];
    h->model->addIemInWhistlist(h->model->addSearchProduct(*b0, spread, spread.products[0]),
                                quantity);
    QCOMPARE(lines().size(), 1);
    const WishlistItemVO line = lines().first();
    QCOMPARE(line.productQuantity, expected);
    QCOMPARE(line.fSC, -1);
    QCOMPARE(line.brochureID, QStringLiteral("b0"));
    QCOMPARE(line.spreadID, QStringLiteral("b0-s1"));
    QCOMPARE(line.brochureName, QStringLiteral("Held b0"));
    QCOMPARE(line.campaignID, QStringLiteral("3"));
    QCOMPARE(line.campaignYear, QStringLiteral("16"));
    // The names shift on the way: the spread's small image becomes the item image and its medium
    // one the large image. The plain path takes the local copy, the actual path the remote
    // address.
    QCOMPARE(line.itemImagePath, spread.smallImagePathLocal);
    QCOMPARE(line.itemImageActualPath, spread.smallImagePath);
    QCOMPARE(line.largeImagePath, spread.mediumImagePathLocal);
    QCOMPARE(line.largeImageActualPath, spread.mediumImagePath);
    // The printed page 2, counted from 0 as the bag's rows count.
    QCOMPARE(line.pageNumber, 1);
    QCOMPARE(line.productID, QStringLiteral("b0-1"));
    QCOMPARE(line.price, Money::fromDecimalText(u"12.5"));
    QCOMPARE(line.productName, QStringLiteral("Product of b0"));
    QCOMPARE(line.productDesc, QStringLiteral("Description of b0"));
    QCOMPARE(line.customerDetailsVO.customerId, QStringLiteral("C1"));
    QCOMPARE(line.prodTyp, QStringLiteral("REG"));
    QCOMPARE(line.orderType, QString());
    QCOMPARE(line.prsnlInd, QStringLiteral("N"));
    // Order types matter only in full ordering, so no campaign key may be asked for here.
    QVERIFY(h->neighbours->campaignKeysAsked.isEmpty());
}

void tst_BrochureHandOver::bagLineOfAnItemInFullOrdering_data()
{
    QTest::addColumn<QString>("lineNr");
    QTest::addColumn<double>("fsc");
    QTest::addColumn<bool>("printed");
    QTest::addColumn<QString>("orderTypeCode");
    QTest::addColumn<int>("fSC");
    // Campaign 3 is that of the held brochures and line b0-1 is printed there. The second row uses
    // campaign 4, which no brochure here has and no order type takes.
    QTest::newRow("printed in a brochure, an order type takes it")
        << "b0-1" << 77.0 << true << "REG" << 77;
    QTest::newRow("not printed, no order type takes it") << "900" << 0.0 << false << "" << -1;
}

void tst_BrochureHandOver::bagLineOfAnItemInFullOrdering()
{
    QFETCH(QString, lineNr);
    QFETCH(double, fsc);
    QFETCH(bool, printed);
    QFETCH(QString, orderTypeCode);
    QFETCH(int, fSC);
    h->config->userVO().isRep = 1;
    AppConstants::supportFullRepOrd = true;
    // For "2016_3" PUP is passed over, while REG and EXP both list it; REG stands first and is
    // chosen. For "2016_4" none fits and the order fields stay empty.
    h->neighbours->orderTypes = {orderType("PUP", "Pick-up", {"2016_5"}),
                                 orderType("REG", "Regular", {"2016_30", "2016_3"}),
                                 orderType("EXP", "Express", {"2016_3"})};
    const double campaign = printed ? 3 : 4;
    const SearchedProductVO row = h->model->addSearchOfferProduct(repItem(lineNr, campaign, fsc));
    QCOMPARE(row.maxQnty, 12);
    // The limit is asked for by the item's own product type, not by REG as for brochure products.
    QCOMPARE(h->neighbours->limitAsked, QStringList{"DEMO"});
    QVERIFY(row.isSupportFullRepOrd);
    // The search row names no brochure even when the item is printed in one. The brochure, spread
    // and pictures expected of the line below are looked up only when the line is made.
    QVERIFY(row.brochureID.isEmpty() && row.brochureName.isEmpty());
    QCOMPARE(row.campaignYear, QStringLiteral("2016"));
    h->model->addIemInWhistlist(row);

    // The key joins the four-digit year and the bare campaign number: 3 gives "2016_3".
    QCOMPARE(h->neighbours->campaignKeysAsked.last(), "2016_" + QString::number(campaign));
    QCOMPARE(lines().size(), 1);
    const WishlistItemVO line = lines().first();
    const SpreadVO spread = b0->pagesCollection[0];
    QCOMPARE(line.fSC, fSC);
    QCOMPARE(line.productID, lineNr);
    QCOMPARE(line.productName, "Item " + lineNr);
    QCOMPARE(line.productDesc, "Short " + lineNr);
    QCOMPARE(line.price, Money::fromDecimalText(u"7.25"));
    QCOMPARE(line.prsnlInd, QStringLiteral("Y"));
    QCOMPARE(line.disablePrsnlInd, QStringLiteral("Y"));
    QCOMPARE(line.brochureName, QString());
    QCOMPARE(line.campaignID, QString::number(campaign));
    QCOMPARE(line.campaignYear, QStringLiteral("2016"));
    QCOMPARE(line.prodTyp, QStringLiteral("DEMO"));
    QCOMPARE(line.customerDetailsVO.customerId, QStringLiteral("C1"));
    QCOMPARE(line.productQuantity, 1);
    QCOMPARE(line.brochureID, printed ? QStringLiteral("b0") : QString());
    QCOMPARE(line.spreadID, printed ? QStringLiteral("b0-s1") : QString());
    QCOMPARE(line.itemImagePath, printed ? spread.smallImagePathLocal : QString());
    QCOMPARE(line.largeImageActualPath, printed ? spread.mediumImagePath : QString());
    // A line without a spread gets -1, because 0 would mean the first page.
    QCOMPARE(line.pageNumber, printed ? 1 : -1);
    // The first order type that takes the campaign.
    QCOMPARE(line.orderType, orderTypeCode);
    QCOMPARE(line.orderTypeId, printed ? QStringLiteral("Regular") : QString());
    // Taken from the order type, whereas campaignID comes from the item.
    QCOMPARE(line.orderCampaignNumber, printed ? QStringLiteral("3") : QString());
    QCOMPARE(line.orderCampaignYear, printed ? QStringLiteral("2016") : QString());
}

void tst_BrochureHandOver::catalogueRowsOfOneBatch_data()
{
    QTest::addColumn<bool>("productTable");
    QTest::addColumn<QString>("products");
    QTest::addColumn<int>("reads");
    QTest::newRow("two brochures, a spread not held, a line not printed")
        << true << "b0-1 b1-1 b0-9 b0-1 - b1-1" << 5;
    // Without the table no product can be found, and the batch still has to give a row for each
    // item.
    QTest::newRow("no product table") << false << "- - - - - -" << 0;
}

// A batch gives each item the row addSearchOfferProduct gives it alone, with the pictures of
// the spreads it shares between rows; a row's whole product is read only when asked for.
void tst_BrochureHandOver::catalogueRowsOfOneBatch()
{
    QFETCH(bool, productTable);
    h->config->userVO().isRep = 1;
    ProductVO offSpread;
    offSpread.productID = QStringLiteral("b0-9");
    offSpread.brochureID = QStringLiteral("b0");
    offSpread.spreadID = QStringLiteral("b0-s9");
    offSpread.campaignNumber = 3;
    QVERIFY(held.insertProduct(offSpread));
    // Dropped only after the insert above, which needs the table.
    if (!productTable)
        QVERIFY(h->native->sqlc()->execute(QStringLiteral("DROP TABLE ProductVO_Tbl;")));
    const QList<RepItemVO> items{repItem("b0-1", 3), repItem("b1-1", 3), repItem("b0-9", 3),
                                 repItem("b0-1", 3), repItem("900", 4),  repItem("b1-1", 3)};

    // Shared ownership, because the rows go on reading from it after the call that made them has
    // returned.
    const auto stored = std::make_shared<StoredProducts>(h->model);
    const QList<SearchedProductVO> batch = h->model->addSearchOfferProducts(items, stored);
    QCOMPARE(batch.size(), items.size());
    // Building the batch must not read any product yet; the reads come from the loop below.
    QCOMPARE(stored->reads, 0);
    QStringList products;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const SearchedProductVO alone = h->model->addSearchOfferProduct(items.at(i));
        // Asks the row for its product more than once. The read count still goes up by one at
        // most, so the row has to keep what it read.
        QCOMPARE(rowSummary(batch.at(i)), rowSummary(alone));
        QCOMPARE(batch.at(i).product.value<ProductVO>(), alone.product.value<ProductVO>());
        products << rowSummary(batch.at(i)).section(',', 5, 5);
    }
    // QTEST compares with the data column of that name, so no QFETCH is needed.
    QTEST(products.join(' '), "products");
    QTEST(stored->reads, "reads");
    QVERIFY(h->model->addSearchOfferProducts({}, stored).isEmpty());
}

void tst_BrochureHandOver::campaignKey_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<double>("campaign");
    QTest::addColumn<QString>("key");
    // A two-digit year gets 20 in front and a four-digit one is left as it is, so "15" and "2015"
    // both give "2015_5". The campaign is not padded with zeros.
    QTest::newRow("two-digit year") << "15" << 5.0 << "2015_5";
    QTest::newRow("four-digit year") << "2015" << 5.0 << "2015_5";
    QTest::newRow("campaign of two digits") << "16" << 10.0 << "2016_10";
}

void tst_BrochureHandOver::campaignKey()
{
    QFETCH(QString, year);
    QFETCH(double, campaign);
    QFETCH(QString, key);
    // The key is asked for only in full ordering.
    AppConstants::supportFullRepOrd = true;
    SearchedProductVO row;
    row.campaignYear = year;
    row.campaignNumber = campaign;
    h->model->addIemInWhistlist(row);
    QCOMPARE(h->neighbours->campaignKeysAsked, QStringList{key});
    // The row has no product, yet full ordering makes a line from it. Without full ordering such a
    // row gives none.
    QCOMPARE(lines().size(), 1);
}

void tst_BrochureHandOver::rowWithoutProductGivesNoLine()
{
    SearchedProductVO row;
    row.campaignYear = QStringLiteral("16");
    row.campaignNumber = 3;
    h->model->addIemInWhistlist(row, 2);
    // No event of any kind, so neither an empty line nor an error may be sent.
    QVERIFY(h->recorder->events().isEmpty());
}

void tst_BrochureHandOver::siblingHandOver_data()
{
    QTest::addColumn<bool>("rep");
    QTest::addColumn<bool>("itemTable");
    QTest::addColumn<QJsonArray>("items");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QVariantList>("notFound");

    // The test puts this value in the list beforehand. It stays when all items are found, and it
    // is replaced, not added to, as soon as one is not.
    const QVariantList earlier{"earlier"};
    // The campaign may come as the text "03" or as the number 3; both find campaign 3. An unknown
    // line does not stop the ones after it.
    QTest::newRow("customer, the second unknown")
        << false << false << QJsonArray{handed("03", "b0-1"), handed(3, "404"), handed(3, "b1-1")}
        << QStringList{"b0-1", "b1-1"} << QVariantList{"404"};
    QTest::newRow("customer, all found")
        << false << false << QJsonArray{handed(3, "b0-1"), handed(3, "b1-1")}
        << QStringList{"b0-1", "b1-1"} << earlier;
    // The product has a row in the table, but without its brochure no line can be made, so it
    // counts as not found.
    QTest::newRow("customer, product of a brochure not held")
        << false << false << QJsonArray{handed(3, "gone-1")} << QStringList()
        << QVariantList{"gone-1"};
    // A representative's items are looked up in the item table alone. Without it b0-1 is reported
    // too, although a held brochure prints it.
    QTest::newRow("representative without the item table")
        << true << false << QJsonArray{handed(3, "b0-1"), handed(4, "900")} << QStringList()
        << QVariantList{"b0-1", "900"};
    QTest::newRow("representative, an item not for sale")
        << true << true << QJsonArray{handed(3, "b0-1"), handed(4, "901"), handed(4, "900")}
        << QStringList{"b0-1", "900"} << QVariantList{"901"};
}

void tst_BrochureHandOver::siblingHandOver()
{
    QFETCH(bool, rep);
    QFETCH(bool, itemTable);
    QFETCH(QJsonArray, items);
    QFETCH(QStringList, added);
    QFETCH(QVariantList, notFound);
    AppConstants::BEXA_GLIMRA_PRODUCTS_ARR = QVariantList{"earlier"};
    // Only the product row is stored; the brochure it belongs to is never held.
    ProductVO orphan = HeldBrochures::record("gone", "9").pagesCollection[0].products[0];
    QVERIFY(held.insertProduct(orphan));
    h->config->userVO().isRep = rep ? 1 : 0;
    // Full ordering and the item table go together here: rows with the table run with the switch
    // on.
    AppConstants::supportFullRepOrd = itemTable;
    if (itemTable) {
        QVERIFY(held.insertRepItem(repItem("b0-1", 3)));
        QVERIFY(held.insertRepItem(repItem("900", 4)));
        QVERIFY(held.insertRepItem(repItem("901", 4, 0, "N")));
    }
    if (rep)
        h->model->addGlimraItemstoWishlistForRep(items);
    else
        h->model->addGlimraItemstoWishlistForCust(items);

    QStringList ids;
    for (const WishlistItemVO& line : lines())
        ids.append(line.productID);
    QCOMPARE(ids, added);
    QCOMPARE(AppConstants::BEXA_GLIMRA_PRODUCTS_ARR.toList(), notFound);
    // The bag opens once, after the last line.
    QCOMPARE(h->recorder->count(WishlistEvent::SHOW_VIEW), 1);
    QCOMPARE(h->recorder->events().last().key(), WishlistEvent::SHOW_VIEW);
}

void tst_BrochureHandOver::handedQuantity_data()
{
    QTest::addColumn<QJsonValue>("qty");
    QTest::addColumn<int>("quantity");
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << 1;
    QTest::newRow("no number") << QJsonValue("abc") << 1;
    // Anything below one is raised to 1.
    QTest::newRow("zero") << QJsonValue(0) << 1;
    // The fraction is dropped and the smallest quantity is 1: 0.5 becomes 0 and then 1, and the
    // text "2.5" below becomes 2.
    QTest::newRow("below one") << QJsonValue(0.5) << 1;
    QTest::newRow("fraction as text") << QJsonValue("2.5") << 2;
    QTest::newRow("whole number") << QJsonValue(4) << 4;
    QTest::newRow("whole number as text") << QJsonValue("7") << 7;
}

void tst_BrochureHandOver::handedQuantity()
{
    QFETCH(QJsonValue, qty);
    QFETCH(int, quantity);
    h->model->addGlimraItemstoWishlistForCust({handed(3, "b0-1", qty)});
    // A bad quantity must not cost the product its line.
    QCOMPARE(lines().size(), 1);
    QCOMPARE(lines().first().productQuantity, quantity);
}

QTEST_MAIN(tst_BrochureHandOver)
#include "tst_BrochureHandOver.moc"
