/*
 * Checks how the brochure model finds brochures, spreads, products and order items, both in the
 * list it holds in memory and in the database tables. A new harness is built before each test and
 * destroyed after it, so a test starts with an empty list and no product table. Tests put Brochure
 * handles straight into brochuresCollection; product rows come in through storeProducts(), which
 * serves a data answer and lets the model store it. The look-ups are then called on the model,
 * through h->lookup or as static functions.
 */
#include "brochure/catalogue/model/BrochureProductTable.h"
#include "brochure/catalogue/model/IBrochureProductInfo.h"
#include "brochure/CatalogueHarness.h"
#include "core/records/Records.h"
#include "core/storage/db/SqlConnection.h"
#include "core/storage/db/SQLUtils.h"
#include "offers/model/vo/RepItemVO.h"
#include "order/model/model/IPendingOrderMergeState.h"

#include <QTest>

namespace {
using Brochure = BrochureModel::Brochure;

// The pending orders, with the order the representative works on.
class PendingOrders : public Bean, public IPendingOrderMergeState {
public:
    // Empty until a test assigns order, which is the case of no order being selected. The other
    // overrides give fixed replies, and the setters drop what they are given.
    std::optional<RepPendingOrderVO> selectedRepPendingOrderVO() const override { return order; }
    bool isMultipleOrderSelected() const override { return false; }
    double heighestCmgnYear() const override { return 0; }
    double heighestCmgnNo() const override { return 0; }
    int repOrderId() const override { return -1; }
    void setRepOrderId(int) override {}
    bool isDirty() const override { return false; }
    void setDirty(bool) override {}
    std::optional<RepPendingOrderVO> order;
};

// Returns a shared handle, so a test that keeps it sees what the model writes into the record. The
// campaign is fixed at number 5, which is why the look-ups below ask for 5 and use 6 as the
// campaign that must miss.
Brochure brochureWith(const QString& id, const QList<SpreadVO>& spreads)
{
    Brochure brochure = Brochure::create();
    brochure->brochureID = id;
    brochure->campaignNumber = 5;
    brochure->campaignYear = 15;
    brochure->pagesCollection = spreads;
    return brochure;
}

SpreadVO spreadOf(const QString& id, const QString& small, const QString& smallLocal = {})
{
    SpreadVO spread;
    spread.spreadID = id;
    spread.smallImagePath = small;
    spread.smallImagePathLocal = smallLocal;
    return spread;
}
} // namespace

class tst_BrochureLookups : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void brochureAndSpreadMisses();
    void productRowTakesTheRecordRule_data();
    void productRowTakesTheRecordRule();
    void productColumnsReadTheRowAsItsMap_data();
    void productColumnsReadTheRowAsItsMap();
    void productInfo_data();
    void productInfo();
    void productIdsCompareAsText();
    void productInfoListThroughThePairIndex();
    void productTableMissing();
    void bagReadsThroughTheLookup();
    void itemTableTakesForSaleItems_data();
    void itemTableTakesForSaleItems();
    void demoBrochuresOfTheSelectedOrder_data();
    void demoBrochuresOfTheSelectedOrder();
    void favouriteFlag();
    void replaceTakesTheFirstOccurrence();
    void spreadUrl_data();
    void spreadUrl();

private:
    // Writes product rows for brochure b of campaign 5 as a data answer does.
    void storeProducts(const Brochure& brochure, const QJsonArray& products);
    std::unique_ptr<CatalogueHarness> h;
    // Not owned here: it points at the bean added to the context of h, so it must not be used once
    // h is reset. init() sets it again for the next test.
    PendingOrders* m_orders = nullptr;
};

void tst_BrochureLookups::init()
{
    h = std::make_unique<CatalogueHarness>();
    m_orders = h->context->add<PendingOrders>("repPendingOrderModel");
    QVERIFY(h->start());
}

void tst_BrochureLookups::cleanup()
{
    h.reset();
}

// The products go onto a single spread with the id s1, so look-ups by spread find them under s1
// and miss under s2. The brochure is passed by handle and need not be in the model's list yet.
void tst_BrochureLookups::storeProducts(const Brochure& brochure, const QJsonArray& products)
{
    h->gateway->serve("/getBrochureData",
                      FakeGateway::Response::json(dataAnswer(
                          {{"spreads", QJsonArray{spreadObject("s1", "inner", products)}}})));
    // Read before the request is sent, so a second call in one test waits for its own request.
    // settled() is asked as well, because a counted request does not yet mean that its answer has
    // been handled.
    const int before = h->gateway->requestCount("/getBrochureData");
    h->model->getBrochuresData(brochure, 0, {}, {}, true);
    QVERIFY(QTest::qWaitFor(
        [&] { return h->gateway->requestCount("/getBrochureData") > before && h->settled(); }));
}

// Tells two kinds of miss apart. With nothing to search the result is a null handle or an unset
// optional. With something to search but no match it is a blank record, so a caller has to look at
// the id and not just test for null.
void tst_BrochureLookups::brochureAndSpreadMisses()
{
    QVERIFY(!h->model->getBrochureByBrochureID("x"));
    h->model->brochuresCollection = {brochureWith("a", {})};
    const Brochure none = h->model->getBrochureByBrochureID("x");
    QVERIFY(none);
    QCOMPARE(none->brochureID, QString());
    QCOMPARE(none->campaignNumber, -1.0);
    QVERIFY(!BrochureModel::getSpreadById(*h->model->brochuresCollection[0], "s"));
    const std::optional<SpreadVO> empty =
        BrochureModel::getSpreadById(*brochureWith("b", {spreadOf("s1", "u")}), "s9");
    QVERIFY(empty);
    QCOMPARE(empty->spreadID, QString());
    QCOMPARE(h->model->getSpreadByIdInBrochure("unknown", "s1").spreadID, QString());
}

void tst_BrochureLookups::productRowTakesTheRecordRule_data()
{
    QTest::addColumn<QVariantMap>("row");
    QTest::newRow("stored types") << QVariantMap{{"id", qlonglong(4)},
                                                 {"productID", QStringLiteral("0123")},
                                                 {"price", 9.5},
                                                 {"pageNumber", qlonglong(3)},
                                                 {"campaignNumber", qlonglong(7)}};
    // NULL columns count as present: texts null, numbers 0 rather than their defaults.
    QTest::newRow("nulls") << QVariantMap{{"productName", QVariant()},
                                          {"campaignNumber", QVariant()},
                                          {"maxQnty", QVariant()},
                                          {"fSC", QVariant()}};
    QTest::newRow("numbers in text columns and texts in number columns")
        << QVariantMap{{"productID", qlonglong(123)},
                       {"searchName", 2.5},
                       {"pageNumber", QStringLiteral("12")},
                       {"price", QStringLiteral("4.25")},
                       {"productHeight", QStringLiteral("abc")},
                       {"isSelected", true}};
    QTest::newRow("list columns and columns of no field")
        << QVariantMap{{"subProducts", QStringLiteral("[{\"a\":1}]")},
                       {"categories", QStringLiteral("[\"x\"]")},
                       {"customerVO", QStringLiteral("{}")},
                       {"created_at", qlonglong(5)},
                       {"spreadID", QStringLiteral("s1")}};
}

// The row becomes the product the general map rule makes of its fields; the id and the list
// columns come as the table stores them.
void tst_BrochureLookups::productRowTakesTheRecordRule()
{
    QFETCH(QVariantMap, row);
    QVariantMap fields = row;
    // Taken out before the general rule runs, because the table keeps the two lists as JSON text,
    // which is parsed by hand below. The text [{"a":1}] becomes a list with one map, and a column
    // absent from the row becomes an empty list. customerVO stays the raw text.
    for (const char* stored : {"subProducts", "categories", "customerVO"})
        fields.remove(QLatin1String(stored));
    ProductVO expected = Records::fromMap<ProductVO>(fields);
    expected.id = row.value("id").toInt();
    expected.subProducts = QJsonDocument::fromJson(row.value("subProducts").toString().toUtf8())
                               .array()
                               .toVariantList();
    expected.categories = QJsonDocument::fromJson(row.value("categories").toString().toUtf8())
                              .array()
                              .toVariantList();
    expected.customerVO = row.value("customerVO");
    const ProductVO product = BrochureProductTable::productObjectToVo(row);
    QCOMPARE(product, expected);
    QCOMPARE(product.id, expected.id);
    // A null QString equals an empty one under ==, so comparing the products cannot tell them
    // apart and the null state is checked on its own.
    QCOMPARE(product.productName.isNull(), expected.productName.isNull());
}

void tst_BrochureLookups::productColumnsReadTheRowAsItsMap_data()
{
    productRowTakesTheRecordRule_data();
    QTest::newRow("empty and null texts")
        << QVariantMap{{"productName", QStringLiteral("")}, {"productDesc", QVariant()}};
    // Fractions, negative numbers and 4294967301, which is 2^32 + 5 and lies outside the 32-bit
    // range: a path that rounds or narrows in its own way gives a different product.
    QTest::newRow("whole numbers cut as the rule cuts them")
        << QVariantMap{{"pageNumber", 3.75},
                       {"spreadNumber", -2.5},
                       {"maxQnty", qlonglong(4294967301)},
                       {"fSC", qlonglong(-7)},
                       {"productX", qlonglong(2)}};
    QTest::newRow("a blob") << QVariantMap{{"productName", QByteArray("ab")}};
}

// Read by column position, a statement's row becomes the product its row map becomes: every
// field the same, null texts null.
void tst_BrochureLookups::productColumnsReadTheRowAsItsMap()
{
    QFETCH(QVariantMap, row);
    QStringList columns;
    // Builds a SELECT without a table whose columns carry the row's names. QMap returns keys() and
    // values() in the same key order, so name and bound value belong together: for the stored
    // types row the text begins SELECT ?1 AS "campaignNumber", ?2 AS "id", with 7 and 4 as the
    // first two values.
    for (int i = 1; i <= row.size(); ++i)
        columns << QStringLiteral("?%1 AS \"%2\"").arg(i).arg(row.keys().at(i - 1));
    SqlStatement statement =
        h->native->sqlc()->prepare(QStringLiteral("SELECT %1;").arg(columns.join(", ")));
    QVERIFY(statement.bindAll(row.values()));
    QCOMPARE(statement.step(), SqlStatement::Step::Row);

    // Both readings use the same current row: row() gives it as a map, while productOfColumns()
    // reads it by the positions productColumns() found in the statement. No further step() may
    // come between them.
    const ProductVO expected = BrochureProductTable::productObjectToVo(statement.row());
    const ProductVO product = BrochureProductTable::productOfColumns(
        statement, BrochureProductTable::productColumns(statement));
    QCOMPARE(product, expected);
    QCOMPARE(product.id, expected.id);
    for (const RecordField& field : RecordType::of<ProductVO>().fields()) {
        if (field.kind == FieldKind::Text)
            QVERIFY2(field.read(&product).toString().isNull() ==
                         field.read(&expected).toString().isNull(),
                     qPrintable(field.name));
    }
}

void tst_BrochureLookups::productInfo_data()
{
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("spreadId");
    QTest::addColumn<QString>("smallLocal");
    QTest::addColumn<QVariantMap>("info");
    // The three filled answers share these keys and differ in imagePath alone: a local copy wins
    // over the address, the address serves when there is no local copy, and a spread that is not
    // found leaves the path empty while the rest stays filled.
    const QVariantMap keys{
        {"lineNrDesc", "Name 100"}, {"pageNumber", 2}, {"brochureID", "b"}, {"spreadID", "s1"}};
    QVariantMap local = keys;
    local["imagePath"] = "app-storage:/images/b/small/s1";
    QVariantMap remote = keys;
    remote["imagePath"] = "http://img/s1-s.jpg";
    QVariantMap missing = keys;
    missing["imagePath"] = "";
    QTest::newRow("brochure no longer listed") << false << "s1"
                                               << "" << QVariantMap();
    QTest::newRow("spread missing") << true << "other"
                                    << "" << missing;
    QTest::newRow("local small image first") << true << "s1"
                                             << "app-storage:/images/b/small/s1" << local;
    QTest::newRow("address without a local copy") << true << "s1"
                                                  << "" << remote;
}

void tst_BrochureLookups::productInfo()
{
    QFETCH(bool, listed);
    QFETCH(QString, spreadId);
    QFETCH(QString, smallLocal);
    QFETCH(QVariantMap, info);
    const Brochure b = brochureWith("b", {});
    h->model->brochuresCollection = {b};
    storeProducts(b, {productObject("p1", "100")});
    // Set after storeProducts(), because the data answer brings its own spread s1. With the spread
    // id "other", the stored product still names s1 and its spread is not found.
    b->pagesCollection = {spreadOf(spreadId, "http://img/s1-s.jpg", smallLocal)};
    // In the unlisted case the list holds z and is not empty, so the look-up meets a miss among
    // listed brochures while the product row is still in the table.
    h->model->brochuresCollection =
        listed ? QList<Brochure>{b} : QList<Brochure>{brochureWith("z", {})};
    QCOMPARE(h->model->getProductInfo("100", 5), info);
    QCOMPARE(h->model->getProductInfo("999", 5), QVariantMap());
}

void tst_BrochureLookups::productIdsCompareAsText()
{
    const Brochure b = brochureWith("b", {});
    h->model->brochuresCollection = {b};
    storeProducts(b, {productObject("p1", "123")});
    // The plain check compares ids as text, so 0123 and 123 are different products. The converted
    // check finds 123 when asked for 0123 and hands back the product as stored.
    QVERIFY(!h->model->productExistInBrochure(*b, "0123"));
    QVERIFY(h->model->productExistInBrochure(*b, "123"));
    const std::optional<ProductVO> converted =
        h->model->convertedProductExistInBrochure(*b, "0123");
    QVERIFY(converted);
    QCOMPARE(converted->productID, QStringLiteral("123"));
    QVERIFY(converted->id > 0);
    QVERIFY(h->model->getProductByBrochureAndSpreadID("b", "s1", "123"));
    QVERIFY(!h->model->getProductByBrochureAndSpreadID("b", "s2", "123"));
    QVERIFY(h->model->searchProductInProductTable(5, "123"));
    QVERIFY(!h->model->searchProductInProductTable(6, "123"));
}

// A customer order's lines look their products up together, each through the pair index.
void tst_BrochureLookups::productInfoListThroughThePairIndex()
{
    const Brochure b = brochureWith("b", {});
    storeProducts(b, {productObject("p1", "100"), productObject("p2", "200")});
    b->pagesCollection = {spreadOf("s1", "http://img/s1-s.jpg", "")};
    h->model->brochuresCollection = {b};
    const IBrochureProductInfo& info = *h->lookup;

    // Answers come back in the order asked, one per pair, with an empty map for a miss, so a
    // caller can match them by position. Here 999 is unknown and 100 exists, but not in campaign
    // 6.
    const QList<QVariantMap> found =
        info.getProductInfoList({{"200", 5}, {"999", 5}, {"100", 6}, {"100", 5}});

    QCOMPARE(found.size(), 4);
    QCOMPARE(found.at(0).value("lineNrDesc").toString(), QString("Name 200"));
    QCOMPARE(found.at(0).value("spreadID").toString(), QString("s1"));
    QCOMPARE(found.at(1), QVariantMap());
    QCOMPARE(found.at(2), QVariantMap());
    QCOMPARE(found.at(3), h->model->getProductInfo("100", 5));
    QVERIFY(info.getProductInfoList({}).isEmpty());
    // SQLite names the index it will use in the detail column of the plan; a full scan of the
    // table would not name this one. Renaming the index or its columns means changing this text
    // too.
    const SqlResult plan = h->native->sqlc()->query(
        "EXPLAIN QUERY PLAN SELECT brochureID FROM ProductVO_Tbl WHERE campaignNumber = 5 AND "
        "productID = '100' LIMIT 1;");
    QVERIFY(plan.hasData());
    const QString detail = plan.data.first().toMap().value("detail").toString();
    QVERIFY2(detail.contains("ProductVO_Tbl_campaignNumber_productID"), qPrintable(detail));
}

// The bag's view of the same look-ups: copies of the records, none where the model has none.
void tst_BrochureLookups::bagReadsThroughTheLookup()
{
    const IBrochureProductLookup& lookup = *h->lookup;
    QVERIFY(!lookup.getBrochureByBrochureID("b"));
    const Brochure b = brochureWith("b", {spreadOf("s1", "u")});
    h->model->brochuresCollection = {b};
    storeProducts(b, {productObject("p1", "123")});
    QCOMPARE(lookup.getBrochureByBrochureID("b")->brochureID, QStringLiteral("b"));
    QCOMPARE(lookup.getBrochureByBrochureID("x")->brochureID, QString());
    QCOMPARE(lookup.getSpreadById(*b, "s1")->spreadID, QStringLiteral("s1"));
    QCOMPARE(lookup.getSpreadById(*b, "s9")->spreadID, QString());
    QVERIFY(lookup.getProductByBrochureAndSpreadID("b", "s1", "123"));
    QVERIFY(!lookup.getProductByBrochureAndSpreadID("b", "s2", "123"));
    // Compared with the model's own answer and not with a fixed value, so the test ties the two
    // together without deciding what that answer is.
    QCOMPARE(lookup.getProductByLineNrAndCampaignNo("123", 5).has_value(),
             h->model->getProductByLineNrAndCampaignNo("123", 5).has_value());
}

// Starting the harness does not create the product table, and no brochure data has been stored
// yet. The look-ups must then report nothing found and not depend on the table being there.
void tst_BrochureLookups::productTableMissing()
{
    QVERIFY(!h->native->isTableExist("ProductVO_Tbl"));
    QVERIFY(!h->model->getProductByLineNrAndCampaignNo("100", 5));
    QVERIFY(!h->model->searchProductInProductTable(5, "100"));
    QCOMPARE(h->model->getProductInfo("100", 5), QVariantMap());
}

void tst_BrochureLookups::itemTableTakesForSaleItems_data()
{
    QTest::addColumn<QString>("forSale");
    QTest::addColumn<bool>("found");
    QTest::newRow("lower-case y") << "y" << true;
    QTest::newRow("Y") << "Y" << true;
    QTest::newRow("N") << "N" << false;
}

void tst_BrochureLookups::itemTableTakesForSaleItems()
{
    QFETCH(QString, forSale);
    QFETCH(bool, found);
    SqlConnection* db = h->native->sqlc();
    QVERIFY(db->execute(SQLUtils::getCreateTableQuery<RepItemVO>()));
    QVERIFY(db->execute(SQLUtils::getParameteriesInsertQuery<RepItemVO>(),
                        {{"@lineNr", "100"},
                         {"@lineNrNm", "Item"},
                         {"@lineNrShrtDescTxt", ""},
                         {"@campaignNumber", 5.0},
                         {"@cmpgnYrNr", 2015.0},
                         {"@brchrPrcAmt", 4.5},
                         {"@itemFscNr", 0.0},
                         {"@prodTyp", "REG"},
                         {"@forSaleInd", forSale},
                         {"@greyedOut", "N"},
                         {"@checkboxTicked", "N"},
                         {"@isSupportFullRepOrd", true}}));
    const std::optional<RepItemVO> item = h->model->searchProductInRepItemTable(5, "100");
    QCOMPARE(bool(item), found);
    if (found)
        QCOMPARE(item->lineNrNm, QStringLiteral("Item"));
}

// An order may carry its year with four digits while the brochure has two: 15 matches both 2015
// and 15. The rows with 16 and 2016 show that an equal length or the longer form is not enough for
// a match.
void tst_BrochureLookups::demoBrochuresOfTheSelectedOrder_data()
{
    QTest::addColumn<double>("year");
    QTest::addColumn<QString>("orderYear");
    QTest::addColumn<bool>("listed");
    QTest::newRow("two digits against four") << 15.0 << "2015" << true;
    QTest::newRow("same text") << 15.0 << "15" << true;
    QTest::newRow("other year, same length") << 15.0 << "16" << false;
    QTest::newRow("other year, four digits") << 15.0 << "2016" << false;
}

void tst_BrochureLookups::demoBrochuresOfTheSelectedOrder()
{
    QFETCH(double, year);
    QFETCH(QString, orderYear);
    QFETCH(bool, listed);
    const Brochure demo = brochureWith("demo", {});
    demo->isDemoBrochure = 1;
    demo->campaignYear = year;
    const Brochure normal = brochureWith("normal", {});
    h->model->brochuresCollection = {normal, demo};
    QVERIFY(h->model->getDemoBrochureCollection().isEmpty());
    RepPendingOrderVO order;
    order.cmpgnNr = 5;
    order.cmpgnYrNr = orderYear;
    // The bean keeps its own copy, so a later change to order takes effect once it is assigned
    // again, as is done for campaign 6 below.
    m_orders->order = order;
    QCOMPARE(h->model->getDemoBrochureCollection().size(), listed ? 1 : 0);
    QCOMPARE(h->model->getNormalBrochureCollection(), QList<Brochure>{normal});
    order.cmpgnNr = 6;
    m_orders->order = order;
    QVERIFY(h->model->getDemoBrochureCollection().isEmpty());
}

void tst_BrochureLookups::favouriteFlag()
{
    SpreadVO spread = spreadOf("s1", "");
    MediaVO item;
    item.brochureID = "b";
    item.spreadID = "s1";
    item.mediaId = "m1";
    spread.multimedia = {item};
    const Brochure b = brochureWith("b", {spread});
    h->model->brochuresCollection = {b};
    // Brochure and spread are right but the media id is not in the spread, so nothing may be
    // saved. The clock is moved past the save delay before the store is read; without that, an
    // empty store would prove nothing.
    item.isOptedFarorite = 1;
    item.mediaId = "unknown";
    h->model->updateSpreadByObject(item);
    h->time->advance(BrochureModel::DELAYED_SAVE_MS);
    QVERIFY(h->local->getAllItems<BrochureVO>().isEmpty());

    item.mediaId = "m1";
    item.imageLocalPath = "multimedia/b/m1.jpg";
    // A known media id changes the held record at once, both the flag and the local path, while
    // the write to the local store is awaited by advancing the clock by DELAYED_SAVE_MS.
    h->model->updateSpreadByObject(item);
    QCOMPARE(b->pagesCollection[0].multimedia[0].isOptedFarorite, 1);
    QCOMPARE(b->pagesCollection[0].multimedia[0].imageLocalPath, item.imageLocalPath);
    h->time->advance(BrochureModel::DELAYED_SAVE_MS);
    QCOMPARE(h->local->getAllItems<BrochureVO>()
                 .value(0)
                 .pagesCollection.value(0)
                 .multimedia.value(0)
                 .isOptedFarorite,
             1);
}

// Works on a plain copy of the record, without the model's list. Both spreads have the id s1: the
// first is exchanged and the second keeps its path, so the replacement must stop at the first
// match.
void tst_BrochureLookups::replaceTakesTheFirstOccurrence()
{
    BrochureVO brochure = *brochureWith("b", {spreadOf("s1", "first"), spreadOf("s1", "second")});
    BrochureModel::replaceSpreadInBrochure(brochure, "s1", spreadOf("s1", "new"));
    QCOMPARE(brochure.pagesCollection[0].smallImagePath, QStringLiteral("new"));
    QCOMPARE(brochure.pagesCollection[1].smallImagePath, QStringLiteral("second"));
}

// Several shapes of an absent address must give an empty string: a level that is missing, one that
// is JSON null, and the word undefined stored as text, either in place of the size entry or as the
// url itself.
void tst_BrochureLookups::spreadUrl_data()
{
    QTest::addColumn<QJsonObject>("spread");
    QTest::addColumn<QString>("url");
    QTest::newRow("address")
        << QJsonObject{{"images", QJsonObject{{"large", QJsonObject{{"url", "http://a"}}}}}}
        << "http://a";
    QTest::newRow("no images") << QJsonObject{} << "";
    QTest::newRow("images null") << QJsonObject{{"images", QJsonValue::Null}} << "";
    QTest::newRow("size missing") << QJsonObject{{"images", QJsonObject{}}} << "";
    QTest::newRow("entry undefined")
        << QJsonObject{{"images", QJsonObject{{"large", "undefined"}}}} << "";
    QTest::newRow("no url") << QJsonObject{{"images", QJsonObject{{"large", QJsonObject{}}}}} << "";
    QTest::newRow("url null")
        << QJsonObject{{"images", QJsonObject{{"large", QJsonObject{{"url", QJsonValue::Null}}}}}}
        << "";
    QTest::newRow("url undefined")
        << QJsonObject{{"images", QJsonObject{{"large", QJsonObject{{"url", "undefined"}}}}}} << "";
}

void tst_BrochureLookups::spreadUrl()
{
    QFETCH(QJsonObject, spread);
    QFETCH(QString, url);
    QCOMPARE(BrochureModel::getSpreadURL(spread, "large"), url);
}

// The test class is declared in a .cpp file, so the moc output with its meta-object code has to be
// included here, after the class.
QTEST_MAIN(tst_BrochureLookups)
#include "tst_BrochureLookups.moc"
