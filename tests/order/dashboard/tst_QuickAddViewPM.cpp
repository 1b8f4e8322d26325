#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "order/QuickAddFixture.h"
#include "search/events/SearchEvents.h"
#include "search/model/vo/SearchedProductVO.h"
#include "shell/events/CustomerViewEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/events/WishlistEvent.h"
#include "wishlist/model/vo/WishlistItemVO.h"

#include <QTest>

namespace {
// Fills only the id and the two names; all other fields keep their defaults. The tests mostly tell
// customers apart by id: c9 is the default customer and c1 the one chosen by hand.
CustomerDetailsVO customer(const QString& id, const QString& first, const QString& last)
{
    CustomerDetailsVO record;
    record.customerId = id;
    record.firstName = first;
    record.lastName = last;
    return record;
}
} // namespace

// Quick add on real native database files: the look-up of a typed number in the catalogue and
// the brochures, the Add-enabled rule, the checks in their order, the wishlist line, the
// default customer, the reset and the screen's choices and alerts.
class tst_QuickAddViewPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each test function, and around each row of a
    // data-driven one, so no row sees the fixture of the row before.
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name without the suffix.
    // Renaming one without the other breaks the pair, and QFETCH then finds no column.
    void catalogueLookUp_data();
    void catalogueLookUp();
    void emptyAndPromptNumbers();
    void descriptionOfAnItem_data();
    void descriptionOfAnItem();
    void catalogueAndBrochureBothHoldTheNumber();
    void catalogueItemNamesThePictureWithoutABrochure();
    void firstBrochureHoldingTheNumberStaysSelected();
    void noBrochureOfTheCampaignClearsOtherScreensChoice();
    void withoutFullOrderingTheChosenBrochureIsSearched();
    void addEnabled_data();
    void addEnabled();
    void checksInTheirOrder_data();
    void checksInTheirOrder();
    void defaultCustomerBecomesTheSelectedOne();
    void resetAfterAdd();
    void personalUseOfACatalogueItem();
    void fullYear_data();
    void fullYear();
    void filteredOrderTypeList();
    void searchPick_data();
    void searchPick();
    void customerEvents();
    void orderTypeQuestion_data();
    void orderTypeQuestion();
    void activationChoices();
    void addTappedAlerts_data();
    void addTappedAlerts();
    void clickRecord();
    void profileReloadUnderSegmentedOrdering();

private:
    // Valid only between init() and cleanup(), as f is null outside them.
    BusRecorder& recorder() { return *f->h->recorder; }
    const FullRepOrderingVO& ordering()
    {
        return *f->h->config->settings()->fullRepOrderingBlock();
    }
    // The type_identity_t wrapper keeps the value out of template deduction, so T comes from the
    // member pointer alone. A plain int such as 1 then converts to the field's own type instead of
    // causing a deduction conflict.
    template <typename T>
    void setBlockField(T FullRepOrderingVO::*field, const std::type_identity_t<T>& value)
    {
        f->h->config->setFullRepOrderingSetting(field, value);
    }
    // Replaces the whole block, so fields set earlier with setBlockField() are lost. Tests that
    // need a single field changed call setBlockField() after fullOrderingModel(), which itself
    // comes through here.
    void setOrdering(const FullRepOrderingVO& block)
    {
        f->h->config->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(block));
    }
    // Full ordering with one order type "REG" of campaign 3/2016 and its item campaign.
    QuickAddViewPM* fullOrderingModel(int lineNumberLengh = 0);
    // Owns all the state of one test. The model pointers handed out by newModel() are never
    // deleted by the tests and must not be used after this is reset.
    std::unique_ptr<QuickAddFixture> f;
};

void tst_QuickAddViewPM::init()
{
    // The flag is static and outlives the fixture, so it is put to a known value before the
    // fixture starts. Tests of full ordering switch it on themselves.
    AppConstants::supportFullRepOrd = false;
    f = std::make_unique<QuickAddFixture>();
    QVERIFY(f->start());
    setOrdering(FullRepOrderingVO());
    // Customer c9 stands ready as the fallback for an add with nobody chosen. A test that wants
    // another customer on the line sets neighbours->chosen before the add.
    f->h->config->userVO().defaultCustomerDetailVo =
        QVariant::fromValue(customer("c9", "Dana", "Default"));
    // Drops the events raised while the fixture started, so a test that counts or searches events
    // begins with none.
    f->h->recorder->clear();
}

void tst_QuickAddViewPM::cleanup()
{
    // An alert left open would leak into the next row: in addTappedAlerts the row "at the limit"
    // expects no open alert and runs right after "above the limit", which opens one.
    AlertManager::closeAlert();
    // A failing QVERIFY or QCOMPARE returns from the test at once, so the flag has to be reset
    // here and not at the end of the tests that set it.
    AppConstants::supportFullRepOrd = false;
    f.reset();
}

// Returns a model on which only the product number is missing before Add is enabled: order type
// index 0, campaign 03 of 2016 and quantity 1 are set. The flag, the block and the order types are
// in place before newModel() runs, and the recorder is emptied last to hide the events of this
// preparation.
QuickAddViewPM* tst_QuickAddViewPM::fullOrderingModel(int lineNumberLengh)
{
    AppConstants::supportFullRepOrd = true;
    FullRepOrderingVO block;
    block.lineNumberLengh = lineNumberLengh;
    setOrdering(block);
    f->h->config->setSetting(&AppConfigVO::orderTypeList,
                             {QuickAddFixture::orderType("REG", 3, {"2016_03"})});
    QuickAddViewPM* pm = f->newModel();
    pm->setBrochureIndex(0);
    pm->chooseCampaign({{"year", "2016"}, {"number", "03"}});
    pm->setQuantity(1);
    recorder().clear();
    return pm;
}

// With lineNumberLengh 1 the typed 123 finds the catalogue's 00123; with 0 the two texts must be
// equal. The productID column is what the field holds afterwards: the catalogue's form after a
// hit, the typed text after a miss. Item 456 exists, but for campaign 4, so a search in campaign 3
// has to miss it.
void tst_QuickAddViewPM::catalogueLookUp_data()
{
    QTest::addColumn<int>("lineNumberLengh");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("productID");

    QTest::newRow("converted finds leading zeros") << 1 << "123" << true << "00123";
    QTest::newRow("exact does not") << 0 << "123" << false << "123";
    QTest::newRow("exact finds the same text") << 0 << "00123" << true << "00123";
    QTest::newRow("other campaign's line") << 1 << "456" << false << "456";
}

void tst_QuickAddViewPM::catalogueLookUp()
{
    QFETCH(int, lineNumberLengh);
    QFETCH(QString, typed);
    QVERIFY(f->addItems({QuickAddFixture::item("00123", "Velvet Rose"),
                         QuickAddFixture::item("456", "Other", "", 4)}));
    QuickAddViewPM* pm = fullOrderingModel(lineNumberLengh);

    QFETCH(bool, found);
    // Setting the number runs the look-up at once. A hit raises the description event and a miss
    // the no-product event, and the two checks below also make sure that the opposite event stays
    // away.
    pm->setProductID(typed);
    QCOMPARE(recorder().contains(ViewEvent::UPDATE_QUICK_ADD_DESCRIPTION), found);
    QCOMPARE(recorder().contains(ViewEvent::NO_PRODUCT_EXIST), !found);
    QTEST(pm->productID(), "productID");
    // A miss has no item to put on a line, so the wishlist checks below run for the hits only.
    if (!found)
        return;
    QCOMPARE(
        recorder().last(ViewEvent::UPDATE_QUICK_ADD_DESCRIPTION).data().value<RepItemVO>().lineNr,
        QStringLiteral("00123"));
    // Without this choice the add would fall back on the default customer c9, and the check for c1
    // at the end would fail.
    f->neighbours->chosen = QVariant::fromValue(customer("c1", "Ann", "Lee"));
    pm->addProductToWishList();
    const WishlistItemVO line =
        recorder().last(WishlistEvent::ADD_WISHLIST_ITEM).data().value<WishlistItemVO>();
    QCOMPARE(line.productID, QStringLiteral("00123"));
    QCOMPARE(line.productName, QStringLiteral("Velvet Rose"));
    QCOMPARE(line.prodTyp, QStringLiteral("BRCH"));
    QCOMPARE(line.orderType, QStringLiteral("REG"));
    QCOMPARE(line.orderTypeId, QStringLiteral("REG order"));
    // The order campaign comes from the order type as the plain number 3, while campaignID below
    // keeps the text "03" of the chosen campaign. The two forms are not interchangeable when
    // compared as text.
    QCOMPARE(line.orderCampaignNumber, QStringLiteral("3"));
    QCOMPARE(line.orderCampaignYear, QStringLiteral("2016"));
    QCOMPARE(line.campaignID, QStringLiteral("03"));
    QCOMPARE(line.campaignYear, QStringLiteral("2016"));
    // No brochure is held, so there is no page to name and the page number stays -1. The picture
    // number is -1 as well, because this catalogue item was given none.
    QCOMPARE(line.pageNumber, -1);
    QCOMPARE(line.fSC, -1);
    QCOMPARE(line.price, Money::fromNumber(3.5));
    QCOMPARE(line.customerDetailsVO.customerId, QStringLiteral("c1"));
}

// An empty field and a field that shows its prompt both disable Add, but only the empty one
// reports a missing product.
void tst_QuickAddViewPM::emptyAndPromptNumbers()
{
    QVERIFY(f->addItems({QuickAddFixture::item("123", "Velvet")}));
    QuickAddViewPM* pm = fullOrderingModel();
    // Starting from a number that enables Add proves that the later steps really disable it,
    // rather than finding it disabled already.
    pm->setProductID("123");
    QVERIFY(pm->addBtnEnabled());
    recorder().clear();

    pm->setProductID("");
    QCOMPARE(recorder().count(ViewEvent::NO_PRODUCT_EXIST), 1);
    QVERIFY(!pm->addBtnEnabled());

    recorder().clear();
    // The prompt text counts as no number typed, so it must raise nothing at all. If it went
    // through the look-up, a no-product event would be recorded here.
    pm->setProductID(pm->text("quick_add_search"));
    QVERIFY(recorder().events().isEmpty());
    QVERIFY(!pm->addBtnEnabled());
}

// The literal text "<null>" counts as no text, just like an empty one, and in both cases the
// product name is shown instead.
void tst_QuickAddViewPM::descriptionOfAnItem_data()
{
    QTest::addColumn<QString>("shortText");
    QTest::addColumn<QString>("shown");
    QTest::newRow("short text") << "Rose 50ml"
                                << "Rose 50ml";
    QTest::newRow("null text") << "<null>"
                               << "Velvet Rose";
    QTest::newRow("empty text") << ""
                                << "Velvet Rose";
}

void tst_QuickAddViewPM::descriptionOfAnItem()
{
    QFETCH(QString, shortText);
    QVERIFY(f->addItems({QuickAddFixture::item("123", "Velvet Rose", shortText)}));
    QuickAddViewPM* pm = fullOrderingModel();
    pm->setProductID("123");
    QTEST(pm->productDesc(), "shown");
    QCOMPARE(pm->prodTyp, QStringLiteral("BRCH"));

    // The same fallback has to reach the wishlist line, so the line and the screen agree on the
    // description.
    f->neighbours->chosen = QVariant::fromValue(customer("c1", "Ann", "Lee"));
    pm->addProductToWishList();
    QTEST(recorder()
              .last(WishlistEvent::ADD_WISHLIST_ITEM)
              .data()
              .value<WishlistItemVO>()
              .productDesc,
          "shown");
}

// When both sources hold the number, the line is a mix: name and description come from the
// catalogue item, while brochure, spread, page and image paths come from the brochure product.
void tst_QuickAddViewPM::catalogueAndBrochureBothHoldTheNumber()
{
    RepItemVO item = QuickAddFixture::item("123", "Catalogue name", "Catalogue text");
    // Differs from the 77 expected on the line, so the last check can tell which source supplied
    // the picture number.
    item.itemFscNr = 55;
    QVERIFY(f->addItems({item}));
    QVERIFY(f->holdBrochure("b1", "123"));
    QuickAddViewPM* pm = fullOrderingModel();
    f->neighbours->chosen = QVariant::fromValue(customer("c1", "Ann", "Lee"));

    pm->setProductID("123");
    QCOMPARE(pm->productDesc(), QStringLiteral("Catalogue text"));
    // The catalogue gave the hit, so the screen gets the catalogue item.
    QVERIFY(
        recorder().last(ViewEvent::UPDATE_QUICK_ADD_DESCRIPTION).data().canConvert<RepItemVO>());
    QCOMPARE(f->h->model->selectedBrochure->brochureID, QStringLiteral("b1"));

    pm->addProductToWishList();
    const WishlistItemVO line =
        recorder().last(WishlistEvent::ADD_WISHLIST_ITEM).data().value<WishlistItemVO>();
    QCOMPARE(line.productDesc, QStringLiteral("Catalogue text"));
    QCOMPARE(line.productName, QStringLiteral("Catalogue name"));
    QCOMPARE(line.brochureID, QStringLiteral("b1"));
    QCOMPARE(line.brochureName, QStringLiteral("Held b1"));
    // With a brochure selected the campaign reads "3". Without one it is the chosen campaign's
    // "03", as catalogueLookUp() expects.
    QCOMPARE(line.campaignID, QStringLiteral("3"));
    QCOMPARE(line.campaignYear, QStringLiteral("2016"));
    QCOMPARE(line.spreadID, QStringLiteral("b1-s1"));
    // The product's printed page 2, counted from 0 as every bag line counts it.
    QCOMPARE(line.pageNumber, 1);
    QCOMPARE(line.itemImagePath, QStringLiteral("app-storage:/images/b1/small/s1-s.jpg"));
    QCOMPARE(line.itemImageActualPath, QStringLiteral("http://img/b1/s1-s.jpg"));
    QCOMPARE(line.largeImagePath, QStringLiteral("app-storage:/images/b1/large/s1-l.jpg"));
    QCOMPARE(line.largeImageActualPath, QStringLiteral("http://img/b1/s1-l.jpg"));
    // The brochure product's picture number wins over the catalogue item's.
    QCOMPARE(line.fSC, 77);
}

// No brochure is held (a representative has opened none yet): the line still shows the
// product's picture, the one the catalogue item names, though it has no page.
void tst_QuickAddViewPM::catalogueItemNamesThePictureWithoutABrochure()
{
    RepItemVO item = QuickAddFixture::item("123", "Velvet");
    item.itemFscNr = 400000;
    QVERIFY(f->addItems({item}));
    QuickAddViewPM* pm = fullOrderingModel();
    f->neighbours->chosen = QVariant::fromValue(customer("c1", "Ann", "Lee"));
    pm->setProductID("123");
    pm->addProductToWishList();
    const WishlistItemVO line =
        recorder().last(WishlistEvent::ADD_WISHLIST_ITEM).data().value<WishlistItemVO>();
    // The item's own picture number is used only because no brochure product supplies one; compare
    // 55 giving way to 77 in the test above.
    QCOMPARE(line.fSC, 400000);
    QCOMPARE(line.pageNumber, -1);
    QCOMPARE(line.itemImageActualPath, QString());
}

// The number sits in the middle brochure, with a miss on either side. The search must therefore go
// on past b1 and must not let b3 undo the find. The catalogue is left empty, so the hit can come
// from a brochure only.
void tst_QuickAddViewPM::firstBrochureHoldingTheNumberStaysSelected()
{
    QVERIFY(f->holdBrochure("b1", "999"));
    QVERIFY(f->holdBrochure("b2", "123"));
    QVERIFY(f->holdBrochure("b3", "998"));
    QuickAddViewPM* pm = fullOrderingModel();
    f->neighbours->chosen = QVariant::fromValue(customer("c1", "Ann", "Lee"));

    pm->setProductID("123");
    QCOMPARE(pm->productDesc(), QStringLiteral("Product of b2"));
    // A brochure hit sends a ProductVO where a catalogue hit sends a RepItemVO. Whoever handles
    // this event has to look at the type of its data.
    QVERIFY(
        recorder().last(ViewEvent::UPDATE_QUICK_ADD_DESCRIPTION).data().canConvert<ProductVO>());
    // A later brochure without the number must not clear what the line takes.
    QCOMPARE(f->h->model->selectedBrochure->brochureID, QStringLiteral("b2"));
    QCOMPARE(f->h->model->searchedProduct->productID, QStringLiteral("123"));

    pm->addProductToWishList();
    const WishlistItemVO line =
        recorder().last(WishlistEvent::ADD_WISHLIST_ITEM).data().value<WishlistItemVO>();
    QCOMPARE(line.brochureID, QStringLiteral("b2"));
    // The line takes the product's description, while the screen's productDesc() above shows its
    // name.
    QCOMPARE(line.productDesc, QStringLiteral("Description of b2"));
    QCOMPARE(line.productName, QStringLiteral("Product of b2"));
    QCOMPARE(line.price, Money::fromNumber(12.5));
}

// Brochure b7 holds the same number 123 but belongs to campaign 7, and the order is for campaign
// 3. The brochure and product left selected from elsewhere must be cleared, or the line would
// carry b7's id and pictures.
void tst_QuickAddViewPM::noBrochureOfTheCampaignClearsOtherScreensChoice()
{
    QVERIFY(f->addItems({QuickAddFixture::item("123", "Velvet")}));
    const BrochureModel::Brochure other = f->holdBrochure("b7", "123", 7);
    QVERIFY(other);
    QuickAddViewPM* pm = fullOrderingModel();
    f->neighbours->chosen = QVariant::fromValue(customer("c1", "Ann", "Lee"));
    // Another screen's choice of campaign 7.
    f->h->model->selectedBrochure = other;
    f->h->model->searchedProduct = other->pagesCollection.first().products.first();

    // The look-up itself clears both selections, even though the catalogue finds the item.
    pm->setProductID("123");
    QVERIFY(!f->h->model->selectedBrochure);
    QVERIFY(!f->h->model->searchedProduct);

    pm->addProductToWishList();
    const WishlistItemVO line =
        recorder().last(WishlistEvent::ADD_WISHLIST_ITEM).data().value<WishlistItemVO>();
    QCOMPARE(line.brochureID, QString());
    QCOMPARE(line.itemImagePath, QString());
    QCOMPARE(line.fSC, -1);
    QCOMPARE(line.campaignID, QStringLiteral("03"));
}

// With the flag off, the first list offers the held brochures, and only the chosen one is
// searched.
void tst_QuickAddViewPM::withoutFullOrderingTheChosenBrochureIsSearched()
{
    QVERIFY(f->holdBrochure("b1", "123"));
    QVERIFY(f->holdBrochure("b2", "456"));
    QuickAddViewPM* pm = f->newModel();
    // Index 1 is the second brochure held, b2, as entries count from 0.
    pm->chooseFirstEntry(1);
    pm->setQuantity(2);
    recorder().clear();

    // The number is in b1, which is held but not chosen, so it has to be reported as missing and
    // b1 must not become selected.
    pm->setProductID("123");
    QVERIFY(recorder().contains(ViewEvent::NO_PRODUCT_EXIST));
    QVERIFY(!f->h->model->selectedBrochure);

    pm->setProductID("456");
    QCOMPARE(pm->productDesc(), QStringLiteral("Product of b2"));
    QCOMPARE(f->h->model->selectedBrochure->brochureID, QStringLiteral("b2"));
    QCOMPARE(f->quickAdd->quickAddBrochureIndex(), 1);

    pm->addProductToWishList();
    const WishlistItemVO line =
        recorder().last(WishlistEvent::ADD_WISHLIST_ITEM).data().value<WishlistItemVO>();
    QCOMPARE(line.brochureID, QStringLiteral("b2"));
    QCOMPARE(line.productQuantity, 2);
    // Rows of full ordering keep their defaults.
    QCOMPARE(line.orderType, QString());
    QCOMPARE(line.prodTyp, QString());
    QCOMPARE(line.pageNumber, 1);
}

// The first row meets every condition and each later row breaks just one. 555 is in no catalogue,
// which shows that Add asks only for a number, not for one that was found; the look-up result is
// checked when adding. Index 1 is already past the end, because the list has one order type.
void tst_QuickAddViewPM::addEnabled_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("withTypes");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("all set, number not found") << "555" << 1 << 0 << true << true;
    QTest::newRow("no number") << "" << 1 << 0 << true << false;
    QTest::newRow("quantity 0") << "555" << 0 << 0 << true << false;
    QTest::newRow("index below 0") << "555" << 1 << -1 << true << false;
    QTest::newRow("index past the list") << "555" << 1 << 1 << true << false;
    QTest::newRow("empty order type list") << "555" << 1 << 0 << false << false;
}

void tst_QuickAddViewPM::addEnabled()
{
    QFETCH(QString, number);
    QFETCH(int, quantity);
    QFETCH(int, index);
    QFETCH(bool, withTypes);
    QuickAddViewPM* pm = fullOrderingModel();
    // The list is emptied after the model was built and had chosen index 0, so the rule has to
    // look at the current setting.
    if (!withTypes)
        f->h->config->setSetting(&AppConfigVO::orderTypeList, {});
    pm->setProductID(number);
    pm->setQuantity(quantity);
    pm->setBrochureIndex(index);
    QTEST(pm->addBtnEnabled(), "enabled");
}

// Rows overlap on purpose to prove the order. Row one breaks the number and the quantity, and only
// the number error may show; row two breaks the quantity and the segmented check, and only the
// quantity error may show. Row three is left with the segmented line alone, and row four shows the
// same line passing once segmented ordering is off.
void tst_QuickAddViewPM::checksInTheirOrder_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<bool>("segmented");
    QTest::addColumn<QString>("raised");

    QTest::newRow("not found comes first") << "555" << 0 << true << "product_id_erroor";
    QTest::newRow("quantity") << "123" << 0 << true << "quantity_error";
    QTest::newRow("segmented line") << "123" << 1 << true << "segmented_order_error";
    QTest::newRow("segmented ordering off") << "123" << 1 << false << "";
}

void tst_QuickAddViewPM::checksInTheirOrder()
{
    QFETCH(QString, number);
    QFETCH(int, quantity);
    QFETCH(bool, segmented);
    QFETCH(QString, raised);
    QVERIFY(f->addItems({QuickAddFixture::item("123", "Velvet")}));
    QuickAddViewPM* pm = fullOrderingModel();
    // Changes one field of the block that fullOrderingModel() has just set, so it has to come
    // after that call.
    setBlockField(&FullRepOrderingVO::enableSegmentedOrd, segmented ? 1 : 0);
    f->neighbours->profile.sgmntdLineNrArray = {"123"};
    f->neighbours->chosen = QVariant::fromValue(customer("c1", "Ann", "Lee"));
    pm->setProductID(number);
    pm->setQuantity(quantity);
    recorder().clear();

    pm->addProductToWishList();
    const QList<EventKey> checks = {ViewEvent::PRODUCT_ID_ERROOR, ViewEvent::QUANTITY_ERROR,
                                    ViewEvent::SEGMENTED_ORDER_ERROR};
    // Collects every check that was raised, not just the first. A second one would give a joined
    // text such as "product_id_erroor,quantity_error" and fail the comparison, so the result
    // proves that checking stops at the first failure.
    QStringList seen;
    for (const EventKey& key : checks) {
        if (recorder().contains(key))
            seen << key.type;
    }
    QCOMPARE(seen.join(','), raised);
    QCOMPARE(pm->isError(), !raised.isEmpty());
    QCOMPARE(pm->validationPassed, raised.isEmpty());
    QCOMPARE(recorder().contains(WishlistEvent::ADD_WISHLIST_ITEM), raised.isEmpty());
    // The reset belongs to a successful add only; after a failed check the number must still be
    // there to correct.
    if (!raised.isEmpty())
        QCOMPARE(pm->productID(), number); // every field keeps its value
}

// Nobody is chosen here, so the add takes c9 from init(). It must also store c9 as the chosen
// customer, not merely write it on the line.
void tst_QuickAddViewPM::defaultCustomerBecomesTheSelectedOne()
{
    QVERIFY(f->addItems({QuickAddFixture::item("123", "Velvet")}));
    QuickAddViewPM* pm = fullOrderingModel();
    pm->setProductID("123");
    pm->addProductToWishList();

    QCOMPARE(f->neighbours->chosen.value<CustomerDetailsVO>().customerId, QStringLiteral("c9"));
    QCOMPARE(recorder()
                 .last(WishlistEvent::ADD_WISHLIST_ITEM)
                 .data()
                 .value<WishlistItemVO>()
                 .customerDetailsVO.customerId,
             QStringLiteral("c9"));
}

void tst_QuickAddViewPM::resetAfterAdd()
{
    QVERIFY(f->addItems({QuickAddFixture::item("123", "Velvet")}));
    QuickAddViewPM* pm = fullOrderingModel();
    f->neighbours->chosen = QVariant::fromValue(customer("c1", "Ann", "Lee"));
    pm->setProductID("123");
    pm->setQuantity(4);
    recorder().clear();

    pm->addProductToWishList();
    // The positions prove the order: the line goes out first, then the empty number reports no
    // product, then the view is told to reset. An event that is absent has a negative position, so
    // these comparisons also prove that all three were raised.
    const int added = recorder().indexOf(WishlistEvent::ADD_WISHLIST_ITEM);
    const int none = recorder().indexOf(ViewEvent::NO_PRODUCT_EXIST);
    const int reset = recorder().indexOf(ViewEvent::RESET_VIEW);
    QVERIFY(added >= 0);
    QVERIFY(none > added);
    QVERIFY(reset > none);
    QCOMPARE(pm->productID(), QString());
    // The quantity goes from 4 back to 1, not to 0, so after the reset only a number is needed to
    // enable Add again.
    QCOMPARE(pm->quantity(), 1);
    QCOMPARE(pm->productDesc(), QString());
    QVERIFY(!pm->addBtnEnabled());
    QVERIFY(!pm->isError());
    // Order type, campaign and customer survive the reset, so several products can be added in a
    // row for the same customer.
    QCOMPARE(pm->brochureIndex(), 0);
    QCOMPARE(pm->selectedCampaignNumber, QStringLiteral("03"));
    QCOMPARE(f->neighbours->chosen.value<CustomerDetailsVO>().customerId, QStringLiteral("c1"));
}

void tst_QuickAddViewPM::personalUseOfACatalogueItem()
{
    RepItemVO greyed = QuickAddFixture::item("123", "Velvet");
    greyed.greyedOut = QStringLiteral("Y");
    greyed.checkboxTicked = QStringLiteral("Y");
    QVERIFY(f->addItems({greyed}));
    QuickAddViewPM* pm = fullOrderingModel();
    f->neighbours->chosen = QVariant::fromValue(customer("c1", "Ann", "Lee"));
    pm->setProductID("123");
    // Both marks must travel with the item in the event, since that is where the screen reads them
    // from.
    const RepItemVO shown =
        recorder().last(ViewEvent::UPDATE_QUICK_ADD_DESCRIPTION).data().value<RepItemVO>();
    QCOMPARE(shown.checkboxTicked, QStringLiteral("Y"));
    QCOMPARE(shown.greyedOut, QStringLiteral("Y"));
    // Set by hand after the look-up; the add then copies it to the line.
    pm->prsnlInd = QStringLiteral("Y");

    pm->addProductToWishList();
    const WishlistItemVO line =
        recorder().last(WishlistEvent::ADD_WISHLIST_ITEM).data().value<WishlistItemVO>();
    QCOMPARE(line.prsnlInd, QStringLiteral("Y"));
    QCOMPARE(line.disablePrsnlInd, QStringLiteral("Y"));
}

// Only a two-digit year gets the century: "16" becomes "2016". Every other length tested comes
// back unchanged, so "6" is neither padded nor extended, and an empty text stays empty.
void tst_QuickAddViewPM::fullYear_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("full");
    QTest::newRow("two digits") << "16"
                                << "2016";
    QTest::newRow("four digits") << "2016"
                                 << "2016";
    QTest::newRow("one digit") << "6"
                               << "6";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_QuickAddViewPM::fullYear()
{
    QFETCH(QString, year);
    QTEST(QuickAddViewPM::getFullCmpgnYear(year), "full");
}

// With enableOrderListOnShipping on, list positions refer to the filtered, sorted list and not to
// the setting. Index 2 is REG 5 in the filtered list but SPL 3 in the setting as given, so using
// the wrong list would pick campaign 3.
void tst_QuickAddViewPM::filteredOrderTypeList()
{
    // The item belongs to campaign 5, so the look-up below finds it only if index 2 led to that
    // campaign.
    QVERIFY(f->addItems({QuickAddFixture::item("123", "Velvet", "", 5)}));
    AppConstants::supportFullRepOrd = true;
    FullRepOrderingVO block;
    block.enableOrderListOnShipping = 1;
    setOrdering(block);
    // One per campaign, the first kept, by campaign: REG 3, REG 4, REG 5.
    f->h->config->setSetting(&AppConfigVO::orderTypeList,
                             QList<OrderTypeVO>{QuickAddFixture::orderType("REG", 5, {"2016_05"}),
                                                QuickAddFixture::orderType("REG", 3, {"2016_03"}),
                                                QuickAddFixture::orderType("SPL", 3, {"2016_03"}),
                                                QuickAddFixture::orderType("REG", 4, {"2016_04"})});
    QuickAddViewPM* pm = f->newModel();
    QCOMPARE(pm->firstListEntries().size(), 3);
    pm->setBrochureIndex(2);
    QCOMPARE(pm->campaignEntries(2).value(0).toMap().value("number").toString(),
             QStringLiteral("05"));
    pm->chooseCampaign(pm->campaignEntries(2).value(0).toMap());
    pm->setQuantity(1);
    f->neighbours->chosen = QVariant::fromValue(customer("c1", "Ann", "Lee"));

    pm->setProductID("123");
    QVERIFY(recorder().contains(ViewEvent::UPDATE_QUICK_ADD_DESCRIPTION));
    pm->addProductToWishList();
    // The line's order type must come from the filtered list too, hence campaign 5.
    QCOMPARE(recorder()
                 .last(WishlistEvent::ADD_WISHLIST_ITEM)
                 .data()
                 .value<WishlistItemVO>()
                 .orderCampaignNumber,
             QStringLiteral("5"));
}

// Both rows pick the same number, and only the source of the description differs. A catalogue row
// shows the name "Velvet", not the short text "Short" that a typed number would bring up.
void tst_QuickAddViewPM::searchPick_data()
{
    QTest::addColumn<bool>("catalogueRow");
    QTest::addColumn<QString>("productID");
    QTest::addColumn<QString>("desc");
    QTest::newRow("catalogue row") << true << "123"
                                   << "Velvet";
    QTest::newRow("brochure row") << false << "123"
                                  << "Product of b1";
}

void tst_QuickAddViewPM::searchPick()
{
    QFETCH(bool, catalogueRow);
    QVERIFY(f->addItems({QuickAddFixture::item("123", "Velvet", "Short")}));
    const BrochureModel::Brochure brochure = f->holdBrochure("b1", "123");
    QuickAddViewPM* pm = fullOrderingModel();
    auto row = std::make_shared<SearchedProductVO>();
    // The brochure product is filled in for both rows, so this flag alone decides which half of
    // the search result is used.
    row->isSupportFullRepOrd = catalogueRow;
    row->lineNr = QStringLiteral("123");
    row->lineNrNm = QStringLiteral("Velvet");
    row->product = QVariant::fromValue(brochure->pagesCollection.first().products.first());

    f->h->bus->raise(SearchEvents::SELECT_ITEM, QVariant::fromValue(row));
    QTEST(pm->productID(), "productID");
    QTEST(pm->productDesc(), "desc");
    // The product event must not come ahead of the description event.
    QVERIFY(recorder().indexOf(ViewEvent::UPDATE_QUICK_ADD_PRODUCT) >
            recorder().indexOf(ViewEvent::UPDATE_QUICK_ADD_DESCRIPTION));

    recorder().clear();
    // A pick without data must leave the earlier number in place, yet still tell the screen once
    // to refresh.
    f->h->bus->raise(SearchEvents::SELECT_ITEM);
    QCOMPARE(recorder().count(ViewEvent::UPDATE_QUICK_ADD_PRODUCT), 1);
    QTEST(pm->productID(), "productID");
}

void tst_QuickAddViewPM::customerEvents()
{
    QuickAddViewPM* pm = fullOrderingModel();
    // No number has been typed, so this add fails and sets the error that the customer event below
    // has to clear.
    pm->addProductToWishList();
    QVERIFY(pm->isError());

    f->h->bus->raise(CustomerViewEvent::SELECTED_ITEM_FOR_QUICK_ADD);
    QVERIFY(recorder().contains(ViewEvent::UPDATE_QUICK_ADD_CUSTOMER));
    QVERIFY(!pm->isError());
    f->h->bus->raise(CustomerViewEvent::DEFAULT_CUSTOMER_UPDATED);
    QVERIFY(recorder().contains(ViewEvent::UPDATE_QUICK_ADD_DEFAULT_CUST));

    // The failed add did not take over the default customer, so nobody is chosen and the prompt is
    // shown.
    QCOMPARE(pm->selectedCustomerText(), pm->text("quick_add_customer"));
    f->neighbours->chosen = QVariant::fromValue(customer("c1", "Ann", "Lee"));
    QCOMPARE(pm->selectedCustomerText(), QStringLiteral("Ann Lee"));
    // The text shown for the default customer comes from this name field, which is separate from
    // the detail record set in init().
    f->h->config->userVO().defaultCustomerName = QStringLiteral("Dana Default");
    QCOMPARE(pm->defaultCustomerText(), QStringLiteral("Dana Default"));
    // A map that names an order customer wins; any other value, such as the 1 below, falls back on
    // the default customer's name.
    QCOMPARE(pm->initialCustomerText(QVariantMap{{"selectedOrderCustName", "Order Cust"}}),
             QStringLiteral("Order Cust"));
    QCOMPARE(pm->initialCustomerText(1), QStringLiteral("Dana Default"));
}

// The question is asked only when no order of this type and campaign is pending, and in market
// "es" it is not asked even then.
void tst_QuickAddViewPM::orderTypeQuestion_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<bool>("asks");
    QTest::newRow("no pending order") << "UK" << false << true;
    QTest::newRow("pending order") << "UK" << true << false;
    QTest::newRow("market es") << "es" << false << false;
}

void tst_QuickAddViewPM::orderTypeQuestion()
{
    QFETCH(QString, market);
    QFETCH(bool, pending);
    QuickAddViewPM* pm = fullOrderingModel();
    f->h->config->userVO().marketCode = market;
    // The key joins the order type and its campaign number, so "REG_3" matches entry 0 of the list
    // set by fullOrderingModel().
    if (pending)
        f->neighbours->pendingOrderTypes = {"REG_3"};
    QTEST(pm->orderTypeNeedsQuestion(0), "asks");
}

// Types, profile and an earlier brochure choice are all set before newModel(). The profile's
// current campaign 3 of 2016 matches the second order type, so the start position is 1.
void tst_QuickAddViewPM::activationChoices()
{
    AppConstants::supportFullRepOrd = true;
    f->h->config->setSetting(
        &AppConfigVO::orderTypeList,
        QList<OrderTypeVO>{QuickAddFixture::orderType("REG", 2, {"2016_02"}),
                           QuickAddFixture::orderType("REG", 3, {"2016_03", "2016_04"})});
    f->neighbours->profile.currSlsCmpgnNr = QStringLiteral("3");
    f->neighbours->profile.currSlsYrNr = QStringLiteral("2016");
    const BrochureModel::Brochure other = f->holdBrochure("b1", "1");
    f->h->model->selectedBrochure = other;
    QuickAddViewPM* pm = f->newModel();

    QCOMPARE(pm->menuIndex(), 4);
    QCOMPARE(pm->initialPosition(), 1);
    QCOMPARE(pm->brochureIndex(), 1);
    QCOMPARE(f->quickAdd->quickAddBrochureIndex(), 1);
    // Under full ordering the brochure chosen earlier must not carry over into quick add.
    QVERIFY(!f->h->model->selectedBrochure);
    const QVariantList entries = pm->campaignEntries(1);
    QCOMPARE(entries.size(), 2);
    const QVariantMap second = entries.at(1).toMap();
    QCOMPARE(second.value("label").toString(), pm->text("brochures_footer") + " 04");
    QCOMPARE(second.value("year").toString(), QStringLiteral("2016"));
    pm->chooseCampaign(second);
    // The entry holds the campaign as the text "04", while the shared model keeps it as the number
    // 4.
    QCOMPARE(f->h->model->selectedCampaignNumber, 4.0);
    QCOMPARE(pm->selectedCampaignYear, QStringLiteral("2016"));

    // The same model object answers differently once the flag is off, so the flag is read at each
    // call and not stored. The start position now follows selectedBrochureIndex, and b1 ends up
    // selected again.
    AppConstants::supportFullRepOrd = false;
    f->h->model->selectedBrochureIndex = 0;
    QCOMPARE(pm->menuIndex(), 3);
    QCOMPARE(pm->initialPosition(), 0);
    QCOMPARE(f->h->model->selectedBrochure, other);
}

// An empty, a zero and a too large quantity share one message. With the limit at 10, the quantity
// 11 is refused and 10 is accepted, so the limit itself is allowed.
void tst_QuickAddViewPM::addTappedAlerts_data()
{
    QTest::addColumn<bool>("withCustomer");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("alert");

    QTest::newRow("no customer") << false << "1"
                                 << "error_order_no_cust";
    QTest::newRow("empty quantity") << true << ""
                                    << "error_bexa_ITEM000115";
    QTest::newRow("zero quantity") << true << "0"
                                   << "error_bexa_ITEM000115";
    QTest::newRow("above the limit") << true << "11"
                                     << "error_bexa_ITEM000115";
    QTest::newRow("at the limit") << true << "10"
                                  << "";
}

void tst_QuickAddViewPM::addTappedAlerts()
{
    QFETCH(bool, withCustomer);
    QFETCH(QString, quantity);
    QFETCH(QString, alert);
    QVERIFY(f->addItems({QuickAddFixture::item("123", "Velvet")}));
    QuickAddViewPM* pm = fullOrderingModel();
    f->h->neighbours->regLimit = 10;
    QCOMPARE(pm->quantityLimit(), 10);
    // The limit depends on the order type, so it must be asked for with the type of the selected
    // entry.
    QCOMPARE(f->h->neighbours->limitAsked.last(), QStringLiteral("REG"));
    f->neighbours->chosen = QVariant::fromValue(customer("c1", "Ann", "Lee"));
    pm->setProductID("123");
    // An empty text converts to 0 here. The raw text goes to addTapped() separately.
    pm->setQuantity(quantity.toInt());
    recorder().clear();

    // Whether a customer is chosen is judged by the text passed in: the prompt text means none,
    // even though c1 is set in the neighbours for every row.
    const QVariantMap record = pm->addTapped(
        withCustomer ? QStringLiteral("Ann Lee") : pm->text("quick_add_customer"), quantity);
    QCOMPARE(AlertManager::isOpen(), !alert.isEmpty());
    QCOMPARE(recorder().contains(WishlistEvent::ADD_WISHLIST_ITEM), alert.isEmpty());
    // An empty record tells the caller that nothing was added; a filled one describes the click.
    QCOMPARE(record.isEmpty(), !alert.isEmpty());
    if (alert.isEmpty())
        return;
    QCOMPARE(AlertManager::alertPopup()->message().trimmed(), pm->text(alert));
    QCOMPARE(AlertManager::alertPopup()->title(), pm->text("global_title_error"));
    // A refused add must not be counted as a click.
    QVERIFY(f->neighbours->hits.isEmpty());
}

void tst_QuickAddViewPM::clickRecord()
{
    QVERIFY(f->holdBrochure("b1", "123"));
    // Makes the brochure type in the record read "Mini". Full ordering stays off here, so the
    // brochure is chosen from the first list.
    f->h->model->brochuresCollection.first()->isDownloadedMini = 1;
    QuickAddViewPM* pm = f->newModel();
    pm->chooseFirstEntry(0);
    pm->setQuantity(1);
    // Only the number of bag entries matters, so two empty values are enough for a wishlistLength
    // of 2.
    f->neighbours->bag = {QVariant(), QVariant()};
    f->neighbours->chosen = QVariant::fromValue(customer("c1", "Ann", "Lee"));
    pm->setProductID("123");

    const QVariantMap record = pm->addTapped(QStringLiteral("Ann Lee"), QStringLiteral("1"));
    QCOMPARE(f->neighbours->hits.size(), 1);
    const QVariantMap hit = f->neighbours->hits.first();
    QCOMPARE(hit.value("section").toString(), QStringLiteral("Orders"));
    QCOMPARE(hit.value("view").toString(), QStringLiteral("QuickAddView"));
    QCOMPARE(hit.value("action").toString(), QStringLiteral("trackClick"));
    QCOMPARE(record.value("viewPageName").toString(), QStringLiteral("QuickAdd:Landing"));
    // A successful add empties the number field, so the record has to take the number before the
    // reset does.
    QCOMPARE(record.value("productID").toString(), QStringLiteral("123"));
    QCOMPARE(record.value("linkName").toString(),
             QStringLiteral("ProductList:Representative:QuickAdd"));
    QCOMPARE(record.value("wishlistLength").toInt(), 2);
    QCOMPARE(record.value("campaignYear").toString(), QStringLiteral("2016"));
    QCOMPARE(record.value("campaignNum").toDouble(), 3.0);
    QCOMPARE(record.value("brochureName").toString(), QStringLiteral("Held b1"));
    QCOMPARE(record.value("brochureType").toString(), QStringLiteral("Mini"));
    QVERIFY(recorder().contains(WishlistEvent::ADD_WISHLIST_ITEM));
}

// A reload is needed only while segmented ordering is on and the profile's tevarAvailable is not
// yet set; each half is switched in turn.
void tst_QuickAddViewPM::profileReloadUnderSegmentedOrdering()
{
    QuickAddViewPM* pm = fullOrderingModel();
    QVERIFY(!pm->needsProfileReload());
    setBlockField(&FullRepOrderingVO::enableSegmentedOrd, 1);
    QVERIFY(pm->needsProfileReload());
    f->neighbours->profile.tevarAvailable = 1;
    QVERIFY(!pm->needsProfileReload());

    // Loading does not ask whether a reload is needed: it goes through here although the check
    // above has just said no.
    pm->loadRepProfile();
    QCOMPARE(f->neighbours->profileLoads, 1);
}

// Supplies main() and runs the slots. The class uses Q_OBJECT inside a .cpp file, so the moc file
// has to be included below, after the class is defined.
QTEST_MAIN(tst_QuickAddViewPM)
#include "tst_QuickAddViewPM.moc"
