/*
 * Drives the quick add's presentation model as its screen would and checks the events, the bag and
 * the brochure model afterwards. Each test gets a fresh harness from init(), opens a model with
 * opened(), then types a number, sets a quantity and presses Add. An accepted Add raises
 * ADD_WISHLIST_ITEM; the recorder keeps that event for handedOver(), and a listener set up in
 * init() puts the line into `bag`. Many tests clear the recorder after opening, so that their
 * checks see only what the tested step raised.
 */
#include "brochure/catalogue/model/QuickAddBrochures.h"
#include "brochure/CatalogueHarness.h"
#include "brochure/HeldBrochures.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "search/events/SearchEvents.h"
#include "search/model/vo/SearchedProductVO.h"
#include "shell/events/ViewEvent.h"
#include "shell/events/WishlistEvent.h"
#include "shell/managers/IPageLoadTracker.h"
#include "wishlist/model/CustQuickAddModel.h"
#include "wishlist/model/presentation/CustQuickAddViewPM.h"
#include "wishlist/model/vo/WishlistItemVO.h"
#include "wishlist/model/WishlistModel.h"

#include <QTest>

#include <memory>

namespace {
// Keeps each tracked hit as one flat map: section, view and action are added to a copy of the
// data, replacing entries of the same name.
class PageTracks : public Bean, public IPageLoadTracker {
public:
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        QVariantMap hit = data;
        hit.insert("section", section);
        hit.insert("view", view);
        hit.insert("action", action);
        hits.append(hit);
    }
    QList<QVariantMap> hits;
};

ProductVO product(const QString& brochure, const QString& spread, const QString& number,
                  const QString& name, double price)
{
    ProductVO product;
    product.productID = number;
    product.spreadID = spread;
    product.brochureID = brochure;
    product.productName = name;
    product.productDesc = "About " + name;
    product.price = price;
    // Differs from the page positions 4 and 1 that init() gives the spreads, so a line's page
    // number shows which of the two it was taken from.
    product.pageNumber = 2;
    product.campaignNumber = 3;
    return product;
}
} // namespace

// The customer's quick add over real native database files holding two brochures' products
// (one product in both, one numbered "123"), a real bag model and the brochure model's bound
// queries: the look-up on every change of the number, the Add rule, the checks of Add in their
// order, the line built from the chosen brochure, product and spread, the reset and the
// brochure choices.
class tst_CustQuickAddViewPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void preselection_data();
    void preselection();
    void typingLooksUpEveryChange();
    void integerComparison_data();
    void integerComparison();
    void lineFromBrochureProductAndSpread_data();
    void lineFromBrochureProductAndSpread();
    void brochureChosenAfterAMatch_data();
    void brochureChosenAfterAMatch();
    void sameProductTwiceIsOneLine();
    void quantityChecks_data();
    void quantityChecks();
    void clickRecordedBeforeTheChecks();
    void resetAfterAnAdd();
    void noBrochuresNoEffect();
    void searchPick();

private:
    // The default of 1 is what the menu passes; preselection() covers the other values.
    CustQuickAddViewPM* opened(const QVariant& openedWith = 1);
    void setConversion(int lineNumberLengh)
    {
        // The tests use 5 to have numbers compared as integers and 0 to have them compared as
        // text.
        FullRepOrderingVO block;
        block.lineNumberLengh = lineNumberLengh;
        h->config->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(block));
    }
    // Reads the lines from the recorded events, not from the bag. Clearing the recorder empties
    // this list too, while the bag keeps its items.
    QList<WishlistItemVO> handedOver() const
    {
        QList<WishlistItemVO> lines;
        for (const Event& event : h->recorder->events(WishlistEvent::ADD_WISHLIST_ITEM))
            lines.append(event.data().value<WishlistItemVO>());
        return lines;
    }
    // Sits in the number field when the screen opens and matches no product.
    QString prompt() const { return QStringLiteral("[Search by Product Number]"); }

    std::unique_ptr<CatalogueHarness> h;
    HeldBrochures held;
    CustQuickAddModel* quickAdd = nullptr;
    WishlistModel* bag = nullptr;
    PageTracks* tracks = nullptr;
    // The held brochures at positions 0 and 1 of the model's collection; init() stops the test if
    // either is null.
    BrochureModel::Brochure brochureA;
    BrochureModel::Brochure brochureB;
    std::unique_ptr<QObject> owner;
};

void tst_CustQuickAddViewPM::init()
{
    h = std::make_unique<CatalogueHarness>();
    owner = std::make_unique<QObject>();
    // The beans are registered before the context starts, and the pointers kept here are what the
    // tests use to look behind the presentation model.
    QVERIFY(h->start([this](Context& context) {
        context.add<QuickAddBrochures>("quickAddBrochures");
        quickAdd = context.add<CustQuickAddModel>("custQuickAddModel");
        tracks = context.add<PageTracks>("tracks");
        bag = context.add<WishlistModel>("wishlistModel");
    }));
    // Filled only after the start, from the members of the harness that is now running.
    held = {h->model, h->local, h->native};
    // Puts each announced line into the bag. Without this listener `bag` would stay empty, and the
    // tests that count its lines and items would fail.
    h->bus->on(WishlistEvent::ADD_WISHLIST_ITEM, owner.get(),
               [this](const Event& event) { bag->addItem(event.data()); });
    // The default customer, whose id and first name are expected on the line that Add builds.
    CustomerDetailsVO self;
    self.customerId = "self";
    self.firstName = "Sam";
    h->config->userVO().defaultCustomerDetailVo = QVariant::fromValue(self);

    // A: "123" and "555" on spread A-s1 (page position 4), "777" on a spread A lacks.
    BrochureVO a = HeldBrochures::record("A", "A");
    // The two title campaigns differ, so the label "Extra C3" at entry 1 proves that the choices
    // keep the order of the collection.
    a.titleCampaign = "Spring C3";
    a.isDownloadedMini = 1;
    a.pagesCollection.first().pageIndex = 4;
    // "777" names a spread that the brochure does not have, which gives the case of a product that
    // is found while its spread is not.
    a.pagesCollection.first().products = {product("A", "A-s1", "123", "Lip Gloss", 4.5),
                                          product("A", "A-s1", "555", "Mascara in A", 7),
                                          product("A", "gone", "777", "Old Perfume", 20)};
    // B: "555" on its own spread B-s1 (page position 1).
    BrochureVO b = HeldBrochures::record("B", "B");
    b.titleCampaign = "Extra C3";
    b.pagesCollection.first().pageIndex = 1;
    // Same number as in A, but with another name and price (6.25 against 7), so a line tells which
    // brochure it was built from.
    b.pagesCollection.first().products = {product("B", "B-s1", "555", "Mascara in B", 6.25)};
    // The order of these two calls fixes the positions: A becomes 0 and B becomes 1.
    brochureA = held.hold(a);
    brochureB = held.hold(b);
    QVERIFY(brochureA && brochureB);
}

void tst_CustQuickAddViewPM::cleanup()
{
    // The presentation models were created with this owner, so it is released before the harness
    // whose context they use.
    owner.reset();
    h.reset();
}

// As the screen opens: quantity 1, the prompt in the number field, then the preselection.
CustQuickAddViewPM* tst_CustQuickAddViewPM::opened(const QVariant& openedWith)
{
    // Created anew on every call; the owner is passed along, so the tests never delete it
    // themselves.
    auto* pm = h->context->create<CustQuickAddViewPM>(owner.get());
    pm->setQuantity(1);
    pm->setProductID(prompt());
    // Comes last, as on the screen. Quantity and prompt are already in place when the brochure is
    // chosen, and no description may be announced for the prompt.
    pm->preselectBrochure(openedWith);
    return pm;
}

void tst_CustQuickAddViewPM::preselection_data()
{
    QTest::addColumn<QVariant>("openedWith");
    QTest::addColumn<int>("lastOpened");
    QTest::addColumn<int>("position");

    // The market default is 1 in every row, so this row and the last one are the telling pair:
    // with the last opened at 0, opening with 1 gives position 0, and opening with 3 gives
    // position 1.
    QTest::newRow("menu, none opened from the list") << QVariant(1) << 0 << 0;
    QTest::newRow("menu, B last opened") << QVariant(1) << 1 << 1;
    QTest::newRow("pushed without data") << QVariant() << 1 << 1;
    QTest::newRow("opened with 0") << QVariant(0) << 1 << 1;
    QTest::newRow("opened with another number: market default") << QVariant(3) << 0 << 1;
}

void tst_CustQuickAddViewPM::preselection()
{
    QFETCH(QVariant, openedWith);
    QFETCH(int, lastOpened);
    QFETCH(int, position);
    // Both indices are set before opened(), because the preselection inside it chooses between
    // them.
    h->model->selectedBrochureIndex = lastOpened;
    h->model->mrktDefaultBrIndex = 1;
    // Lies outside the two brochures, so a correct position afterwards can only have been written
    // by the preselection.
    quickAdd->setQuickAddBrochureIndex(7);

    CustQuickAddViewPM* pm = opened(openedWith);
    QCOMPARE(pm->brochureIndex(), position);
    QCOMPARE(quickAdd->quickAddBrochureIndex(), position);
    QCOMPARE(h->model->selectedBrochure, h->model->brochuresCollection.at(position));
    QCOMPARE(h->model->selectedCampaignNumber, 3.0);
    // Quantity is 1 at this point, so it is the prompt in the number field that keeps Add
    // disabled.
    QVERIFY(!pm->addBtnEnabled());
    QCOMPARE(pm->productDesc(), QString());
    QCOMPARE(h->recorder->count(ViewEvent::UPDATE_QUICK_ADD_DESCRIPTION), 0);
    QCOMPARE(pm->brochureEntries().at(1).toMap().value("label").toString(), QString("Extra C3"));
}

void tst_CustQuickAddViewPM::typingLooksUpEveryChange()
{
    CustQuickAddViewPM* pm = opened();
    // Walks into a match, past it and back: "123" is found, "1234" is not, and deleting the last
    // digit finds "123" again. A look-up that ran only once would fail at the fourth or fifth
    // step.
    const QList<std::pair<QString, bool>> keys = {
        {"1", false}, {"12", false}, {"123", true}, {"1234", false}, {"123", true}};
    for (const auto& [text, matches] : keys) {
        // Cleared for each key; otherwise a match found earlier would still count for the keys
        // after it.
        h->recorder->clear();
        pm->setProductID(text);
        // Enabled even where nothing matches: a typed number and a quantity are enough for the
        // button, and a number without a product is refused when Add is pressed.
        QVERIFY2(pm->addBtnEnabled(), qPrintable(text));
        QCOMPARE(h->recorder->contains(ViewEvent::UPDATE_QUICK_ADD_DESCRIPTION), matches);
        QCOMPARE(h->recorder->contains(ViewEvent::NO_PRODUCT_EXIST), !matches);
    }
    QCOMPARE(pm->productDesc(), QString("Lip Gloss"));
    QCOMPARE(h->model->searchedProduct->productID, QString("123"));
}

void tst_CustQuickAddViewPM::integerComparison_data()
{
    QTest::addColumn<int>("lineNumberLengh");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("lineNumber"); // "" when nothing matches

    // With 5, "0123" is read as 123 and finds product "123"; with 0 the same text is compared as
    // it stands and finds nothing.
    QTest::newRow("as an integer, leading zero") << 5 << "0123"
                                                 << "123";
    QTest::newRow("as an integer, exact") << 5 << "123"
                                          << "123";
    QTest::newRow("as an integer, the prompt text") << 5 << prompt() << "";
    QTest::newRow("as an integer, 0 is not any number") << 5 << "0"
                                                        << "";
    QTest::newRow("as text, leading zero") << 0 << "0123"
                                           << "";
    QTest::newRow("as text, exact") << 0 << "123"
                                    << "123";
}

void tst_CustQuickAddViewPM::integerComparison()
{
    QFETCH(int, lineNumberLengh);
    QFETCH(QString, typed);
    QFETCH(QString, lineNumber);
    // Set before the model is opened, so that every look-up of this test follows the same
    // comparison.
    setConversion(lineNumberLengh);
    CustQuickAddViewPM* pm = opened();
    // Drops whatever the opening raised, so the checks below concern the typed number alone.
    h->recorder->clear();

    pm->setProductID(typed);
    QCOMPARE(h->recorder->contains(ViewEvent::UPDATE_QUICK_ADD_DESCRIPTION), !lineNumber.isEmpty());
    pm->addProductToWishList();
    // Pressing Add ends in exactly one of two ways: the number is refused with this event, or a
    // single line is handed over.
    QCOMPARE(h->recorder->contains(ViewEvent::PRODUCT_ID_ERROOR), lineNumber.isEmpty());
    const QList<WishlistItemVO> lines = handedOver();
    QCOMPARE(lines.size(), lineNumber.isEmpty() ? 0 : 1);
    // The line carries the product's own number: "0123" typed gives "123" here.
    if (!lines.isEmpty())
        QCOMPARE(lines.first().productID, lineNumber);
}

void tst_CustQuickAddViewPM::lineFromBrochureProductAndSpread_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("spreadID");
    QTest::addColumn<QString>("smallLocal");
    QTest::addColumn<QString>("mediumRemote");
    QTest::addColumn<int>("pageNumber");

    // Page 4 is the spread's position; the product's own page number is 2 and must not appear on
    // the line.
    QTest::newRow("spread in the brochure") << "123"
                                            << "A-s1"
                                            << "app-storage:/images/A/small/s1-s.jpg"
                                            << "http://img/A/s1-l.jpg" << 4;
    // A missing spread does not stop the Add. The line keeps the spread id from the product, has
    // no pictures and gets page number 0.
    QTest::newRow("spread not in the brochure") << "777"
                                                << "gone"
                                                << ""
                                                << "" << 0;
}

void tst_CustQuickAddViewPM::lineFromBrochureProductAndSpread()
{
    QFETCH(QString, number);
    QFETCH(QString, spreadID);
    QFETCH(QString, smallLocal);
    QFETCH(QString, mediumRemote);
    QFETCH(int, pageNumber);
    CustQuickAddViewPM* pm = opened();
    pm->setProductID(number);
    pm->setQuantity(2);
    pm->addProductToWishList();

    const QList<WishlistItemVO> lines = handedOver();
    // Checked before first() is called, which needs a list that is not empty.
    QCOMPARE(lines.size(), 1);
    const WishlistItemVO& line = lines.first();
    QCOMPARE(line.brochureID, QString("A"));
    QCOMPARE(line.brochureName, QString("Held A"));
    QCOMPARE(line.campaignID, QString("3"));
    // Two digits on the line, whereas the tracking data of the same brochure carries "2016"; see
    // clickRecordedBeforeTheChecks().
    QCOMPARE(line.campaignYear, QString("16"));
    QCOMPARE(line.productID, number);
    QCOMPARE(line.productQuantity, 2);
    QCOMPARE(line.spreadID, spreadID);
    QCOMPARE(line.itemImagePath, smallLocal);
    QCOMPARE(line.largeImageActualPath, mediumRemote);
    QCOMPARE(line.pageNumber, pageNumber);
    QCOMPARE(line.customerDetailsVO.customerId, QString("self"));
    QCOMPARE(line.customerDetailsVO.firstName, QString("Sam"));
}

void tst_CustQuickAddViewPM::brochureChosenAfterAMatch_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("lineName"); // "" when Add is refused
    QTest::addColumn<QString>("linePicture");

    // "123" is found in A and then B is chosen. The description still says "Lip Gloss", but Add
    // looks in B, finds nothing and refuses.
    QTest::newRow("not in the newly chosen brochure") << "123"
                                                      << "Lip Gloss"
                                                      << ""
                                                      << "";
    // The description stays "Mascara in A" until Add, while the line is built from B: its name,
    // its price of 6.25 and its picture.
    QTest::newRow("in both") << "555"
                             << "Mascara in A"
                             << "Mascara in B"
                             << "app-storage:/images/B/small/s1-s.jpg";
}

void tst_CustQuickAddViewPM::brochureChosenAfterAMatch()
{
    QFETCH(QString, number);
    QFETCH(QString, description);
    QFETCH(QString, lineName);
    QFETCH(QString, linePicture);
    CustQuickAddViewPM* pm = opened();
    pm->setProductID(number);
    // Forgets the match in A, so that an event seen below must come from the change of brochure.
    h->recorder->clear();

    pm->onBrochureSelection(1);
    QCOMPARE(quickAdd->quickAddBrochureIndex(), 1);
    QCOMPARE(h->model->selectedBrochure, brochureB);
    QCOMPARE(pm->productDesc(), description);
    // Choosing a brochure does not look the number up again: the old description stays and no
    // missing product is reported.
    QVERIFY(!h->recorder->contains(ViewEvent::NO_PRODUCT_EXIST));

    pm->addProductToWishList();
    QCOMPARE(pm->isError(), lineName.isEmpty());
    QCOMPARE(h->recorder->contains(ViewEvent::PRODUCT_ID_ERROOR), lineName.isEmpty());
    const QList<WishlistItemVO> lines = handedOver();
    QCOMPARE(lines.size(), lineName.isEmpty() ? 0 : 1);
    if (lines.isEmpty()) {
        // Typing had found the product in A; the refused Add must not leave that one behind as the
        // searched product.
        QVERIFY(!h->model->searchedProduct);
        return;
    }
    QCOMPARE(lines.first().brochureID, QString("B"));
    QCOMPARE(lines.first().productName, lineName);
    QCOMPARE(lines.first().price, Money::fromNumber(6.25));
    QCOMPARE(lines.first().itemImagePath, linePicture);
    // The position of B's spread, where A's spread would have given 4.
    QCOMPARE(lines.first().pageNumber, 1);
}

void tst_CustQuickAddViewPM::sameProductTwiceIsOneLine()
{
    CustQuickAddViewPM* pm = opened();
    for (const int quantity : {2, 3}) {
        // The number has to be typed again in each round, because a successful Add empties the
        // field.
        pm->setProductID("555");
        pm->setQuantity(quantity);
        pm->addProductToWishList();
    }
    QCOMPARE(bag->items().size(), 1);
    // 2 from the first round and 3 from the second are added up on the one line.
    QCOMPARE(bag->items().first()->productQuantity, 5);
    // Counts the items, not the lines, so it is 5 although the bag holds a single line.
    QCOMPARE(bag->totalItemsLength(), 5);
}

void tst_CustQuickAddViewPM::quantityChecks_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<bool>("added");

    // An emptied quantity field reaches the model as 0. The number "123" does match, so only the
    // quantity can be the reason for the refusal.
    QTest::newRow("emptied field") << 0 << false;
    QTest::newRow("one") << 1 << true;
    QTest::newRow("the largest the field takes") << 999 << true;
}

void tst_CustQuickAddViewPM::quantityChecks()
{
    QFETCH(int, quantity);
    QFETCH(bool, added);
    CustQuickAddViewPM* pm = opened();
    pm->setProductID("123");
    pm->setQuantity(quantity);
    // The button and the check inside Add must agree on the same quantity.
    QCOMPARE(pm->addBtnEnabled(), added);

    pm->addProductToWishList(); // also when the button is disabled
    QCOMPARE(h->recorder->contains(ViewEvent::QUANTITY_ERROR), !added);
    QCOMPARE(pm->isError(), !added);
    QCOMPARE(handedOver().size(), added ? 1 : 0);
    if (added)
        QCOMPARE(handedOver().first().productQuantity, quantity);
}

void tst_CustQuickAddViewPM::clickRecordedBeforeTheChecks()
{
    CustQuickAddViewPM* pm = opened();
    // Puts one line of three items into the bag first, so that the number of lines (1) and the
    // number of items (3) can be told apart in the hit.
    pm->setProductID("555");
    pm->setQuantity(3);
    pm->addProductToWishList();
    QCOMPARE(bag->totalItemsLength(), 3);
    // In neither brochure, so the Add below is refused.
    pm->setProductID("999");

    // Called before Add, and its hit must survive the refusal.
    pm->trackAddClick();
    pm->addProductToWishList();
    QVERIFY(h->recorder->contains(ViewEvent::PRODUCT_ID_ERROOR));
    // Add ran twice and trackAddClick() once, so a single hit shows that Add itself records none.
    QCOMPARE(tracks->hits.size(), 1);
    const QVariantMap hit = tracks->hits.first();
    QCOMPARE(hit.value("section").toString(), QString("Orders"));
    QCOMPARE(hit.value("view").toString(), QString("QuickAddView"));
    QCOMPARE(hit.value("action").toString(), QString("trackClick"));
    QCOMPARE(hit.value("viewPageName").toString(), QString("CustQuickAdd:Landing"));
    QCOMPARE(hit.value("linkName").toString(), QString("ProductList:Customer:QuickAdd"));
    // The number as typed, although no product belongs to it.
    QCOMPARE(hit.value("productID").toString(), QString("999"));
    // The bag's lines, not the items they hold.
    QCOMPARE(hit.value("wishlistLength").toInt(), 1);
    QCOMPARE(hit.value("campaignYear").toString(), QString("2016"));
    QCOMPARE(hit.value("campaignNum").toInt(), 3);
    QCOMPARE(hit.value("brochureName").toString(), QString("Held A"));
    QCOMPARE(hit.value("brochureType").toString(), QString("Mini"));
}

void tst_CustQuickAddViewPM::resetAfterAnAdd()
{
    CustQuickAddViewPM* pm = opened();
    pm->setProductID("123");
    pm->setQuantity(4);
    h->recorder->clear();
    pm->addProductToWishList();

    // The names of all recorded events are narrowed to the view's own, since ADD_WISHLIST_ITEM is
    // among them; the reset has to be the last of these.
    QCOMPARE(h->recorder->names().filter("ViewEvent").last(), QString("ViewEvent.reset_view"));
    // Empty, not the prompt that stood there at the opening.
    QCOMPARE(pm->productID(), QString());
    // Back to the opening quantity, so the next product needs no new quantity for a single item.
    QCOMPARE(pm->quantity(), 1);
    QCOMPARE(pm->productDesc(), QString());
    QVERIFY(!pm->addBtnEnabled());
    QVERIFY(!pm->isError());
}

void tst_CustQuickAddViewPM::noBrochuresNoEffect()
{
    // Emptied before the model opens, so the preselection has nothing to choose from either.
    h->model->brochuresCollection.clear();
    CustQuickAddViewPM* pm = opened();
    h->recorder->clear();
    pm->setProductID("123");
    // The typed number is not even kept; a non-empty value here would mean that the setter ran
    // without a brochure.
    QCOMPARE(pm->productID(), QString());
    QVERIFY(!pm->addBtnEnabled());
    // Looks at events of every kind, so a report of a missing product would fail here as well.
    QVERIFY(h->recorder->events().isEmpty());

    pm->addProductToWishList();
    // With no brochure, Add returns quietly: no error state, no event and no line.
    QVERIFY(!pm->isError());
    QVERIFY(h->recorder->events().isEmpty());
}

void tst_CustQuickAddViewPM::searchPick()
{
    CustQuickAddViewPM* pm = opened();
    h->recorder->clear();
    auto row = std::make_shared<SearchedProductVO>();
    // The first product of A, "123". It is wrapped in a variant inside the row, and the row itself
    // travels as a shared pointer in another variant.
    row->product = QVariant::fromValue(brochureA->pagesCollection.first().products.first());
    // The model takes the pick from the bus; nothing on `pm` is called between here and the
    // checks.
    h->bus->raise(SearchEvents::SELECT_ITEM, QVariant::fromValue(row));

    QCOMPARE(pm->productID(), QString("123"));
    QCOMPARE(pm->productDesc(), QString("Lip Gloss"));
    QVERIFY(pm->addBtnEnabled());
    // Compares the whole list, so the order counts, description before product, and any further
    // view event would fail the test.
    QCOMPARE(h->recorder->names().filter("ViewEvent"),
             QStringList(
                 {"ViewEvent.update_quick_add_description", "ViewEvent.update_quick_add_product"}));
}

// The class with Q_OBJECT is defined in this source file, so its generated .moc has to be included
// here; without it the test does not link.
QTEST_MAIN(tst_CustQuickAddViewPM)
#include "tst_CustQuickAddViewPM.moc"
