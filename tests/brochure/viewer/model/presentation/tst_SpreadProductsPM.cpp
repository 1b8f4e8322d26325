/*
 * Checks the model behind a spread's product and extras lists: what it lists, how it labels things
 * and which events it sends. Each row gets a real event bus and bean context over a fake gateway
 * and temporary storage, so downloads and files are exercised without a network. A test usually
 * sets configuration and neighbours, writes a tap payload to productsData, calls fill, then reads
 * the lists, the list settings or the recorded events. That order matters, as the expected results
 * depend on settings in place when fill runs. Process-wide flags, popups and setting overrides are
 * shared between rows, so they are undone after each one.
 */
#include "brochure/catalogue/events/ImageDownloadEvent.h"
#include "brochure/catalogue/managers/ImageDownloadManager.h"
#include "brochure/PanelNeighbours.h"
#include "brochure/shelf/model/MyFavoritesModel.h"
#include "brochure/viewer/events/BrochureEvents.h"
#include "brochure/viewer/model/presentation/SpreadProductsPM.h"
#include "brochure/viewer/ui/comp/brochure/SpreadProductListSettings.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "content/controllers/ShareController.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/events/AlertPopupEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "core/model/LocalDataModel.h"
#include "core/model/RecordListModel.h"
#include "core/records/Records.h"
#include "core/storage/AppStorage.h"
#include "customers/model/vo/CustomerDetailsVO.h"
#include "shell/events/AppEvent.h"
#include "shell/events/ShareEvent.h"
#include "shell/events/ViewEvent.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/TempAppStorage.h"

#include <QFile>
#include <QTest>

namespace {
// The campaign matches the brochure that init sets up, number 7 of year 16, which is asked for
// under the key 2016_7 in the order type test.
OrderTypeVO orderType(const QString& id, const QString& code)
{
    OrderTypeVO type;
    type.ordTypId = id;
    type.ordTyp = code;
    type.ordTypLbl = "Label " + code;
    type.cmpgnNr = 7;
    type.cmpgnYrNr = 2016;
    return type;
}

// A selected value of 1 marks a product as hit by the tap; the fill rows use it to decide which
// row becomes the hot spot.
ProductVO product(const QString& id, int page, int selected = 0)
{
    ProductVO record;
    record.productID = id;
    record.pageNumber = page;
    record.isSelected = selected;
    return record;
}

// The brochure id b7 reappears in the expected storage paths under images/b7/multimedia. The
// default page 9 is on neither page of the test spread, which does no harm in landscape, where no
// page filter applies.
MediaVO media(const QString& id, const QString& type, const QString& url, int page = 9)
{
    MediaVO record;
    record.mediaId = id;
    record.brochureID = "b7";
    record.spreadID = "s3";
    record.mediaType = type;
    record.mediaUrl = url;
    record.pageNumber = page;
    return record;
}

// Builds the payload a spread tap delivers. The spread goes in as a plain map made by
// Records::toMap, not as a SpreadVO. With the default pageIndex of 3 the tests expect page 5 on
// the left and page 6 on the right.
QVariantMap tapData(const QString& side, const QString& type, const QList<ProductVO>& products,
                    const QList<MediaVO>& multimedia = {}, int pageIndex = 3)
{
    SpreadVO spread;
    spread.spreadType = type;
    spread.pageIndex = pageIndex;
    spread.products = products;
    spread.multimedia = multimedia;
    QVariantMap data{{"itemData", Records::toMap(spread)}};
    // An empty side leaves the key out altogether, which is how the "no page side" row gets a
    // payload without it.
    if (!side.isEmpty())
        data.insert("pageSide", side);
    return data;
}

} // namespace

// Qt Test runs a slot ending in _data once to collect rows, then runs init, the test and cleanup
// for each row. A _data slot therefore runs before init and can't use the gateway or any other
// member set there.
class tst_SpreadProductsPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void pageFilter_data();
    void pageFilter();
    void tabLabels_data();
    void tabLabels();
    void fill_data();
    void fill();
    void videoThumbnailInEachMode_data();
    void videoThumbnailInEachMode();
    void tabSwitchNamesThePage();
    void footer_data();
    void footer();
    void customerFieldFlag_data();
    void customerFieldFlag();
    void orderTypes_data();
    void orderTypes();
    void orderTypeCheck_data();
    void orderTypeCheck();
    void customerForTheList();
    void favouriteVideoStoresItsThumbnail();
    void unfavouriteDeletesTheCopy();
    void mailShare_data();
    void mailShare();
    void mailWaitsForTheNextCompletion();
    void closedOncePerOpening();

private:
    void settingsWith(const FullRepOrderingVO& full);
    QVariantMap lastMail() const;

    // The bus has to outlive the recorder and the context, which are both constructed from a
    // reference to it. Cleanup resets these members in the reverse of the order in which init
    // makes them.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    // These pointers are borrowed from the context. They are set again by each init, are not
    // deleted here and must not be used once cleanup has reset m_context.
    PanelNeighbours* m_neighbours = nullptr;
    AppConfigModel* m_config = nullptr;
    LocalDataModel* m_local = nullptr;
    MyFavoritesModel* m_favorites = nullptr;
    // Unlike the beans above, this one is deleted by hand in cleanup, ahead of the context that
    // created it.
    SpreadProductsPM* m_pm = nullptr;
};

// Builds everything from nothing for each row, in dependency order: storage and gateway, then the
// bus, then its listeners and beans, and the model under test last, when the context has started
// and the brochure is filled in.
void tst_SpreadProductsPM::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    using R = FakeGateway::Response;
    // Three canned replies: a picture, the thumbnail of the video id abcdefghijk used throughout,
    // and a 404 that gives the mail test a failing download.
    m_gateway->serve("/media/pic.jpg", R::text("picture", 200, "image/jpeg"));
    m_gateway->serve("/vi/abcdefghijk/default.jpg", R::text("thumb", 200, "image/jpeg"));
    m_gateway->serve("/media/gone.jpg", R::text("not found", 404, "text/html"));
    // The trailing slash is cut so that a path such as /vi/abcdefghijk/default.jpg can follow the
    // base without a double slash.
    QString base = m_gateway->url("").toString();
    if (base.endsWith('/'))
        base.chop(1);
    // Video thumbnails are fetched from the fake gateway instead of the public service. The
    // override is process-wide, so cleanup clears it.
    Settings::setOverride("videoThumbnailBaseUrl", base);
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_context = std::make_unique<Context>(*m_bus);
    m_neighbours = m_context->add<PanelNeighbours>("panelNeighbours");
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_context->add<LanguageModel>("languageModel");
    m_local = m_context->add<LocalDataModel>("localModel");
    m_favorites = m_context->add<MyFavoritesModel>("myFavoritesModel");
    m_context->add<ImageDownloadManager>("imageDownloadManager");
    m_context->add<ShareController>("shareController");
    // The context starts after the beans above have been added to it; a new bean belongs before
    // this line.
    m_context->start();
    QVERIFY(m_local->connect());
    // Installs default settings so that tests without their own ordering block still have a valid
    // one. Tests that need another call settingsWith again.
    settingsWith(FullRepOrderingVO());
    m_config->userVO().marketCode = "UK";
    m_neighbours->brochure->brochureID = "b7";
    // Year 16 and number 7 are what the order type test sees again as the key 2016_7.
    m_neighbours->brochure->campaignYear = 16;
    m_neighbours->brochure->campaignNumber = 7;
    m_pm = m_context->create<SpreadProductsPM>(this);
    // The default user for a row; tests about a representative overwrite it before they call fill
    // or selectTab.
    m_pm->user = "Customer";
}

// Undoes static state first, since an open alert, a busy loader or the ordering flag would
// otherwise leak into the next row. The objects then go in reverse order of creation, the model
// before the context and the context before the bus.
void tst_SpreadProductsPM::cleanup()
{
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
    AppConstants::supportFullRepOrd = false;
    delete m_pm;
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
    m_gateway.reset();
    m_storage.reset();
    Settings::clearOverrides();
}

// Replaces the whole settings object rather than one field, so a setting changed earlier in the
// same test is lost. Call it before setSetting. The price flag is a string, and the fill test
// checks that it ends up as true in the list settings.
void tst_SpreadProductsPM::settingsWith(const FullRepOrderingVO& full)
{
    AppConfigVO settings;
    settings.showPrice = "1";
    settings.fullRepOrdering = QVariant::fromValue(full);
    m_config->setSettings(settings);
}

// Returns the payload of the latest mail event. Callers first check that one has been recorded.
QVariantMap tst_SpreadProductsPM::lastMail() const
{
    return m_recorder->last(ShareEvent::SEND_MAIL).data().toMap();
}

// The page column is the number expected in the header and is independent of the list. A back
// spread lists all four products whichever side was tapped, yet its header still follows the side,
// 5 or 6. Without a side nothing is listed and the header says 6.
void tst_SpreadProductsPM::pageFilter_data()
{
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("page");
    const QStringList all{"p5", "p6", "p5b", "p6b"};
    QTest::newRow("left page") << "portraitLeft"
                               << "spread" << QStringList{"p5", "p5b"} << 5;
    QTest::newRow("right page") << "portraitRight"
                                << "spread" << QStringList{"p6", "p6b"} << 6;
    QTest::newRow("back spread, left") << "portraitLeft"
                                       << "back" << all << 5;
    QTest::newRow("back spread, right") << "portraitRight"
                                        << "back" << all << 6;
    QTest::newRow("landscape") << "landscape"
                               << "spread" << all << 6;
    QTest::newRow("no page side") << ""
                                  << "spread" << QStringList{} << 6;
}

void tst_SpreadProductsPM::pageFilter()
{
    QFETCH(QString, side);
    QFETCH(QString, type);
    QFETCH(QStringList, listed);
    QFETCH(int, page);
    // Pages 5 and 6 alternate, so the comparison also shows that filtering keeps the original
    // order: the left page gives p5 and then p5b.
    const QVariantMap data = tapData(
        side, type, {product("p5", 5), product("p6", 6), product("p5b", 5), product("p6b", 6)},
        {media("m5", "image", "u", 5), media("m6", "image", "u", 6)});
    QStringList found;
    for (const ProductVO& record : SpreadProductsPM::filterListData(data))
        found.append(record.productID);

    QCOMPARE(found, listed);
    // The expected media count is derived from the row. No side gives 0, a row listing all four
    // products keeps both media, and a one-page row keeps one, for example m5 for the left page.
    QCOMPARE(SpreadProductsPM::filterMediaData(data).size(), side.isEmpty()       ? 0
                                                             : listed.size() == 4 ? 2
                                                                                  : 1);
    // The header is read without a fill, so writing productsData has to be enough to set it.
    m_pm->productsData = data;
    QCOMPARE(m_pm->headerText(), "[Page] " + QString::number(page));
}

// The products label is present even at zero, while the extras label appears when there is media.
// The spacing is part of the exact comparison: "E (2)" beside products, "E(2)" when there are
// none.
void tst_SpreadProductsPM::tabLabels_data()
{
    QTest::addColumn<int>("products");
    QTest::addColumn<int>("media");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("both") << 3 << 2 << QStringList{"P (3)", "E (2)"};
    QTest::newRow("products only") << 3 << 0 << QStringList{"P (3)"};
    QTest::newRow("media only") << 0 << 2 << QStringList{"P (0)", "E(2)"};
    QTest::newRow("neither") << 0 << 0 << QStringList{"P (0)"};
}

void tst_SpreadProductsPM::tabLabels()
{
    QFETCH(int, products);
    QFETCH(int, media);
    QFETCH(QStringList, labels);
    QCOMPARE(SpreadProductsPM::tabLabelsFor(products, media, "P", "E"), labels);
}

// The selected column holds one isSelected value per product. The hot spot is the index of the
// last one hit, so 1, 0, 1 gives 2, and it is 0 when none is hit. A tap on the media icon opens
// tab 1 instead of tab 0.
void tst_SpreadProductsPM::fill_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("mediaClick");
    QTest::addColumn<int>("hotSpot");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("pageName");
    QTest::newRow("customer, second product hit")
        << "Customer" << QList<int>{0, 1, 0} << false << 1 << 0 << "Brochure:HotSpots";
    QTest::newRow("representative, none hit") << "Representative" << QList<int>{0, 0, 0} << false
                                              << 0 << 0 << "Brochure:ProductsListHotSpot";
    QTest::newRow("the last of several")
        << "Customer" << QList<int>{1, 0, 1} << false << 2 << 0 << "Brochure:HotSpots";
    QTest::newRow("media icon tapped")
        << "Customer" << QList<int>{0, 0, 0} << true << 0 << 1 << "Brochure:HotSpots";
}

void tst_SpreadProductsPM::fill()
{
    QFETCH(QString, user);
    QFETCH(QList<int>, selected);
    QFETCH(bool, mediaClick);
    QFETCH(int, hotSpot);
    QFETCH(int, tab);
    QFETCH(QString, pageName);
    // The default customer is given both as separate name and id fields and as a whole record with
    // the same id, C1.
    CustomerDetailsVO customer;
    customer.customerId = "C1";
    m_config->userVO().defaultCustomerName = "Default One";
    m_config->userVO().defaultCustomerId = "C1";
    m_config->userVO().defaultCustomerDetailVo = QVariant::fromValue(customer);
    QList<ProductVO> products;
    for (int i = 0; i < selected.size(); ++i)
        products.append(product("p" + QString::number(i), 5, selected.at(i)));
    // User, media flag and payload are all set before fill, because the tab, the page name and the
    // rows are checked straight after it.
    m_pm->user = user;
    m_pm->IsMediaSelected = mediaClick;
    m_pm->productsData =
        tapData("portraitLeft", "spread", products,
                {media("m1", "video", "https://www.youtube.com/watch?v=abcdefghijk", 5)});
    m_pm->fill();

    QCOMPARE(m_pm->hotSpotIndex, hotSpot);
    QCOMPARE(m_pm->selectedTab, tab);
    QCOMPARE(m_pm->pageName, pageName);
    // Exactly one tab event is expected per fill, also on the rows that end on tab 0.
    QCOMPARE(m_recorder->count(BrochureEvents::PRODUCT_TAB_CHANGED), 1);
    QCOMPARE(m_pm->products()->rowCount(), 3);
    // The products were built without a customer, so the name and id found here must have been
    // stamped on them by the fill.
    for (int i = 0; i < 3; ++i) {
        const QVariantMap row = m_pm->products()->get(i);
        QCOMPARE(row.value("customerName").toString(), QStringLiteral("Default One"));
        QCOMPARE(row.value("customerID").toString(), QStringLiteral("C1"));
    }
    QCOMPARE(m_pm->listSettings()->txtAdd, QStringLiteral("[Add]"));
    QVERIFY(m_pm->listSettings()->showPrice);
    // The payload has one video on page 5, the tapped left page, so the extras button shows. The
    // footer test has no media and expects the opposite.
    QVERIFY(m_pm->showExtrasButton());
}

void tst_SpreadProductsPM::videoThumbnailInEachMode_data()
{
    QTest::addColumn<QString>("serviceMode");
    QTest::addColumn<QString>("thumbnail");
    // Offline the demonstration shows the packaged thumbnail, as the shelf's extras do.
    QTest::newRow("demonstration") << ""
                                   << "assets/images/shelf/video/abcdefghijk.png";
    // The leading slash marks this as a gateway path. Its full address can't be written here
    // because the gateway doesn't exist yet when the rows are collected.
    QTest::newRow("live") << AppConfigModel::SERVICE_MODE_LIVE << "/vi/abcdefghijk/default.jpg";
}

void tst_SpreadProductsPM::videoThumbnailInEachMode()
{
    QFETCH(QString, serviceMode);
    QFETCH(QString, thumbnail);
    // Set after init has installed the default settings and before fill, whose result depends on
    // the mode.
    m_config->setSetting(&AppConfigVO::serviceMode, serviceMode);
    m_pm->productsData =
        tapData("portraitLeft", "spread", {product("p0", 5, 1)},
                {media("m1", "video", "https://www.youtube.com/watch?v=abcdefghijk", 5)});
    m_pm->fill();
    // A path with a leading slash is turned into a full gateway address; the packaged thumbnail is
    // compared as it stands.
    const QString expected =
        thumbnail.startsWith(u'/') ? m_gateway->url(thumbnail).toString() : thumbnail;
    QCOMPARE(m_pm->multimedia()->get(0).value("thumbnailURL").toString(), expected);
}

// Switching tabs works without a fill. The page name includes the user type, and each of the two
// switches sends its own event.
void tst_SpreadProductsPM::tabSwitchNamesThePage()
{
    m_pm->user = "Representative";
    m_pm->selectTab(1);
    QCOMPARE(m_pm->pageName, QStringLiteral("Brochure:Representative:Extras"));
    m_pm->selectTab(0);
    QCOMPARE(m_pm->pageName, QStringLiteral("Brochure:Representative:ProductList"));
    QCOMPARE(m_recorder->count(BrochureEvents::PRODUCT_TAB_CHANGED), 2);
}

// The note depends on isRep alone. The link for finding a representative is offered just to
// customers without one, and still shows when the product list is empty.
void tst_SpreadProductsPM::footer_data()
{
    QTest::addColumn<int>("isRep");
    QTest::addColumn<int>("hasRep");
    QTest::addColumn<bool>("products");
    QTest::addColumn<bool>("findRep");
    QTest::addColumn<QString>("note");
    const QString customerNote = "[*Final pricing, promotional offers and delivery will be "
                                 "determined by your Independent Bexa Sales Representative.]";
    const QString repNote = "[*Prices are Bexa brochure prices and do not include promotional "
                            "offers. Totals are estimates only.]";
    QTest::newRow("customer without a representative") << 0 << 0 << true << true << customerNote;
    QTest::newRow("no products") << 0 << 0 << false << true << customerNote;
    QTest::newRow("customer with a representative") << 0 << 1 << true << false << customerNote;
    QTest::newRow("representative") << 1 << 0 << true << false << repNote;
}

void tst_SpreadProductsPM::footer()
{
    QFETCH(int, isRep);
    QFETCH(int, hasRep);
    QFETCH(bool, products);
    QFETCH(bool, findRep);
    QFETCH(QString, note);
    m_config->userVO().isRep = isRep;
    m_config->userVO().hasRep = hasRep;
    // No media is passed, which is why the extras button is expected to stay hidden on each row.
    m_pm->productsData = tapData(
        "landscape", "spread", products ? QList<ProductVO>{product("p1", 5)} : QList<ProductVO>{});
    m_pm->fill();

    QCOMPARE(m_pm->pricingNote(), note);
    QCOMPARE(m_pm->showFindRep(), findRep);
    QCOMPARE(m_pm->noProductsText(), products ? QString() : QStringLiteral("[No products found]"));
    QCOMPARE(m_pm->listSettings()->showCustList, isRep == 1);
    QVERIFY(!m_pm->showExtrasButton());
}

// The flag is false in a single combination: a demo brochure, customer items off and full ordering
// on. Each of the other rows changes one of these three conditions and gets true.
void tst_SpreadProductsPM::customerFieldFlag_data()
{
    QTest::addColumn<bool>("demo");
    QTest::addColumn<int>("customerItems");
    QTest::addColumn<bool>("full");
    QTest::addColumn<bool>("flag");
    QTest::newRow("demo, customer items off, full ordering") << true << 0 << true << false;
    QTest::newRow("demo, customer items on") << true << 1 << true << true;
    QTest::newRow("demo without full ordering") << true << 0 << false << true;
    QTest::newRow("not a demo") << false << 0 << true << true;
}

void tst_SpreadProductsPM::customerFieldFlag()
{
    QFETCH(bool, demo);
    QFETCH(int, customerItems);
    QFETCH(bool, full);
    QFETCH(bool, flag);
    FullRepOrderingVO block;
    block.addDemoBrochureItemsForCust = customerItems;
    // The ordering block and the static flag are set before setIsDemoBrochure, since the result is
    // read right after that call with no fill in between.
    settingsWith(block);
    AppConstants::supportFullRepOrd = full;
    m_pm->setIsDemoBrochure(demo);

    QCOMPARE(m_pm->showCustomerList, flag);
    // The row presets must carry the same flag as the model, so that the rows agree with it.
    QCOMPARE(m_pm->rowPresets().value("showCustomerList").toBool(), flag);
}

// When types are offered, the expected default is the last index of the list: 2 of three, or 1 of
// two. When none are offered the stored index 4 is kept unchanged.
void tst_SpreadProductsPM::orderTypes_data()
{
    QTest::addColumn<int>("isRep");
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("onShipping");
    QTest::addColumn<int>("offered");
    QTest::addColumn<int>("defaultIndex");
    QTest::newRow("full ordering") << 1 << true << 0 << 3 << 2;
    QTest::newRow("full ordering, list on shipping") << 1 << true << 1 << 2 << 1;
    QTest::newRow("without full ordering") << 1 << false << 0 << 0 << 4;
    QTest::newRow("customer") << 0 << true << 0 << 0 << 4;
}

void tst_SpreadProductsPM::orderTypes()
{
    QFETCH(int, isRep);
    QFETCH(bool, full);
    QFETCH(int, onShipping);
    QFETCH(int, offered);
    QFETCH(int, defaultIndex);
    FullRepOrderingVO block;
    block.enableOrderListOnShipping = onShipping;
    settingsWith(block);
    AppConstants::supportFullRepOrd = full;
    m_config->userVO().isRep = isRep;
    // Index 4 lies beyond the end of the three types below, so the rows show what happens to a
    // stored default that doesn't fit.
    m_config->userVO().defaultOrdTypeIndex = 4;
    // A and A2 share the id 1, so the three types have two distinct ids. Two is also the number
    // offered when the list is on shipping.
    m_neighbours->orderTypes = {orderType("1", "A"), orderType("1", "A2"), orderType("2", "B")};
    m_pm->productsData = tapData("landscape", "spread", {product("p1", 5)});
    m_pm->fill();

    QCOMPARE(m_pm->listSettings()->arrOrderTypeList.size(), offered);
    QCOMPARE(m_pm->listSettings()->defaultOrdTypeIndex, defaultIndex);
    // The neighbour must have been asked exactly once, for this campaign. The check is skipped
    // when nothing is offered.
    if (offered)
        QCOMPARE(m_neighbours->keysAsked, QStringList{"2016_7"});
}

// An empty press means that no question is expected. The answers are the selected indexes sent
// out: 2 is the new choice, 0 the previous one, and closing the alert sends nothing.
void tst_SpreadProductsPM::orderTypeCheck_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QList<int>>("answers");
    QTest::newRow("ES answers at once") << "ES"
                                        << ""
                                        << "" << QList<int>{2};
    QTest::newRow("pending order exists") << "UK"
                                          << "B"
                                          << "" << QList<int>{2};
    QTest::newRow("confirmed") << "UK"
                               << ""
                               << "yes" << QList<int>{2};
    QTest::newRow("cancelled") << "UK"
                               << ""
                               << "cancel" << QList<int>{0};
    QTest::newRow("closed") << "UK"
                            << ""
                            << "close" << QList<int>{};
}

void tst_SpreadProductsPM::orderTypeCheck()
{
    QFETCH(QString, market);
    QFETCH(QString, existing);
    QFETCH(QString, press);
    QFETCH(QList<int>, answers);
    m_config->userVO().marketCode = market;
    m_neighbours->existingType = existing;
    // Index 2 is the new choice and 0 the one to return to, so a confirmed question answers 2 and
    // a cancelled one 0.
    m_pm->onCheckOrderType({{"selectedItem", QVariant::fromValue(orderType("2", "B"))},
                            {"selectedIndex", 2},
                            {"previousIndex", 0}});

    QCOMPARE(AlertManager::isOpen(), !press.isEmpty());
    if (!press.isEmpty()) {
        AlertPopup* alert = AlertManager::alertPopup();
        // The message is trimmed first, so white space around the question doesn't matter to the
        // comparison.
        QCOMPARE(alert->message().trimmed(),
                 QStringLiteral("[Are you sure you want to create a new order?]"));
        QCOMPARE(alert->title(), QStringLiteral("[Are you sure?]"));
        QCOMPARE(alert->alertButtonText(), QStringLiteral("[Yes]"));
        QCOMPARE(alert->alertAuxButtonText(), QStringLiteral("[Cancel]"));
        // Maps the row's word to the alert's event. Inside this branch the remaining word is
        // "close".
        const EventKey button = press == "yes"      ? AlertPopupEvent::ALERT_BTN_CLICK
                                : press == "cancel" ? AlertPopupEvent::ALERT_AUX_BTN_CLICK
                                                    : AlertPopupEvent::ALERT_CLOSE_BTN_CLICK;
        AlertManager::press(alert, button);
    }
    // Collects the index of each recorded event, so a duplicate or unexpected answer fails the
    // comparison as well as a wrong one.
    QList<int> sent;
    for (const Event& event : m_recorder->events(ViewEvent::SET_ORDER_TYPE))
        sent.append(event.dataMap().value("selectedIndex").toInt());
    QCOMPARE(sent, answers);
}

// A customer change restores the stored default through the offered list, as the fill does.
void tst_SpreadProductsPM::customerForTheList()
{
    // Full ordering and the representative flag are both needed for the list to offer types, and
    // both must be set before fill.
    AppConstants::supportFullRepOrd = true;
    m_config->userVO().isRep = 1;
    // The stored index 7 is past the end of the two types below, so the restored default is the
    // last one, index 1.
    m_config->userVO().defaultOrdTypeIndex = 7;
    m_neighbours->orderTypes = {orderType("1", "A"), orderType("2", "B")};
    m_pm->productsData = tapData("landscape", "spread", {product("p1", 5), product("p2", 6)});
    m_pm->fill();
    // Moves the default away from its restored value; otherwise the check for 1 would pass even if
    // updateCustomer did nothing.
    m_pm->listSettings()->defaultOrdTypeIndex = 0;
    CustomerDetailsVO customer;
    customer.customerId = "C9";
    // The angle brackets check that the name reaches the rows unchanged, neither escaped nor
    // stripped.
    customer.displayName = "Zoe <Z>";
    customer.emailAddrTxt = "zoe@example.com";
    m_pm->updateCustomer(QVariant::fromValue(customer));

    QCOMPARE(m_pm->listSettings()->defaultOrdTypeIndex, 1);
    // Every product must get the new customer, both in the separate fields and as the whole
    // record.
    for (const auto& record : m_pm->products()->records<ProductVO>()) {
        QCOMPARE(record->customerName, QStringLiteral("Zoe <Z>"));
        QCOMPARE(record->customerID, QStringLiteral("C9"));
        QCOMPARE(record->customerEmailID, QStringLiteral("zoe@example.com"));
        QCOMPARE(record->customerVO.value<CustomerDetailsVO>().customerId, QStringLiteral("C9"));
    }
}

void tst_SpreadProductsPM::favouriteVideoStoresItsThumbnail()
{
    m_pm->productsData =
        tapData("landscape", "spread", {},
                {media("m1", "video", "https://www.youtube.com/watch?v=abcdefghijk")});
    m_pm->fill();
    const auto record = m_pm->multimedia()->recordAt<MediaVO>(0);
    // The flag is set on the record before the call. The record is the model's own, so later
    // changes to its local path are visible through this pointer.
    record->isOptedFarorite = 1;
    m_pm->onSetFavorite(0, true);

    // The loader and both favourite lists are updated before the call returns; the download
    // finishes later, in the event loop.
    QVERIFY(LoadingManager::isOpen());
    QCOMPARE(m_favorites->myFavoritesCollection()->rowCount(), 1);
    QCOMPARE(m_neighbours->catalogueFlags.size(), 1);
    QCOMPARE(m_neighbours->catalogueFlags.first().isOptedFarorite, 1);
    QTRY_VERIFY(!record->imageLocalPath.isEmpty());
    // The file name joins the media id with the last part of the thumbnail address: m1, an
    // underscore and default.jpg. The content check shows that the thumbnail is stored, not the
    // video page.
    QCOMPARE(record->imageLocalPath, AppStorage::address("images/b7/multimedia/m1_default.jpg"));
    QFile file(AppStorage::filePath("images/b7/multimedia/m1_default.jpg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("thumb"));
    QTRY_VERIFY(!LoadingManager::isOpen());
}

void tst_SpreadProductsPM::unfavouriteDeletesTheCopy()
{
    const QString relative = "images/b7/multimedia/m2_pic.jpg";
    // QFile doesn't create missing folders, so the folder has to exist before the file is opened
    // for writing.
    QDir().mkpath(AppStorage::filePath("images/b7/multimedia"));
    QFile stored(AppStorage::filePath(relative));
    QVERIFY(stored.open(QIODevice::WriteOnly));
    stored.write("picture");
    // Closing flushes the data and releases the file, which some platforms require before it can
    // be deleted.
    stored.close();
    MediaVO favourite = media("m2", "image", m_gateway->url("/media/pic.jpg").toString());
    // With a local copy already recorded, making the image a favourite must not fetch it; the
    // request count of 0 below checks that.
    favourite.imageLocalPath = AppStorage::address(relative);
    m_pm->productsData = tapData("landscape", "spread", {}, {favourite});
    m_pm->fill();
    const auto record = m_pm->multimedia()->recordAt<MediaVO>(0);
    record->isOptedFarorite = 1;
    m_pm->onSetFavorite(0, true);
    QCOMPARE(m_favorites->myFavoritesCollection()->rowCount(), 1);
    QCOMPARE(m_gateway->requestCount("/media/pic.jpg"), 0);

    // Removing the favourite deletes the file and clears the path before the call returns, so no
    // waiting is needed here.
    record->isOptedFarorite = 0;
    m_pm->onSetFavorite(0, false);
    QVERIFY(!QFile::exists(AppStorage::filePath(relative)));
    QVERIFY(record->imageLocalPath.isEmpty());
    QCOMPARE(m_favorites->myFavoritesCollection()->rowCount(), 0);
    QCOMPARE(m_neighbours->catalogueFlags.last().isOptedFarorite, 0);

    record->isOptedFarorite = 1;
    m_pm->onSetFavorite(0, true);
    // With the path cleared, the image is fetched this time: one request in total, stored at the
    // same address as before.
    QTRY_COMPARE(record->imageLocalPath, AppStorage::address(relative));
    QCOMPARE(m_gateway->requestCount("/media/pic.jpg"), 1);
}

// URL in the body is a placeholder. The test swaps in the gateway's address, which isn't known
// when the rows are collected.
void tst_SpreadProductsPM::mailShare_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("body");
    QTest::newRow("image with a copy")
        << "image" << true << "[Check out this Bexa Picture]"
        << "[Take a look at the great picture I got from Bexa. \n\nURL]";
    QTest::newRow("image without a copy")
        << "image" << false << "[Check out this Bexa Picture]"
        << "[Take a look at the great picture I got from Bexa. \n\nURL]";
    QTest::newRow("video") << "video" << false << "[Check out this Bexa Video]"
                           << "[I just learned something beautiful by watching a video from "
                              "Bexa. \n\nURL]";
}

void tst_SpreadProductsPM::mailShare()
{
    QFETCH(QString, type);
    QFETCH(bool, stored);
    QFETCH(QString, subject);
    QFETCH(QString, body);
    const QString url = m_gateway->url("/media/pic.jpg").toString();
    MediaVO record = media("m3", type, url);
    // Only the address is recorded and no file is written. That is enough for the mail to go out
    // at once.
    if (stored)
        record.imageLocalPath = AppStorage::address("images/b7/multimedia/m3_pic.jpg");
    m_pm->productsData = tapData("landscape", "spread", {}, {record});
    m_pm->fill();
    m_pm->onSendMessage(0);

    // An image without a local copy is downloaded before its mail is sent. A stored image and a
    // video go at once, so their event is already there when onSendMessage returns.
    const bool waits = type == "image" && !stored;
    QCOMPARE(LoadingManager::isOpen(), waits);
    QCOMPARE(m_recorder->count(ShareEvent::SEND_MAIL), waits ? 0 : 1);
    QTRY_COMPARE(m_recorder->count(ShareEvent::SEND_MAIL), 1);
    const QVariantMap mail = lastMail();
    QCOMPARE(mail.value("subject").toString(), subject);
    QCOMPARE(mail.value("body").toString(), QString(body).replace("URL", url));
    // An absent key and an empty one both pass here; the address belongs in the body, not in the
    // url field.
    for (const char* key : {"to", "cc", "bcc", "url"})
        QCOMPARE(mail.value(key).toString(), QString());
    QCOMPARE(m_recorder->count(AppEvent::APP_SEND_EMAIL), 1);
    QVERIFY(!LoadingManager::isOpen());
    // The download made for the mail also records its local copy, named like a favourite's: m3, an
    // underscore and pic.jpg.
    if (waits)
        QCOMPARE(m_pm->multimedia()->recordAt<MediaVO>(0)->imageLocalPath,
                 AppStorage::address("images/b7/multimedia/m3_pic.jpg"));
}

// A failed download closes the loader but keeps the mail pending. The next completion event sends
// it, even one that names no image, as with the event dispatched by hand below.
void tst_SpreadProductsPM::mailWaitsForTheNextCompletion()
{
    m_pm->productsData =
        tapData("landscape", "spread", {},
                {media("m4", "image", m_gateway->url("/media/gone.jpg").toString())});
    m_pm->fill();
    m_pm->onSendMessage(0);
    QTRY_COMPARE(m_recorder->count(ImageDownloadEvent::DOWNLOAD_FAIL), 1);
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(m_recorder->count(ShareEvent::SEND_MAIL), 0);
    QVERIFY(m_pm->mailPending());

    m_bus->dispatch(ImageDownloadEvent(ImageDownloadEvent::DOWNLOAD_COMPLETE));
    QCOMPARE(m_recorder->count(ShareEvent::SEND_MAIL), 1);
    QCOMPARE(lastMail().value("subject").toString(),
             QStringLiteral("[Check out this Bexa Picture]"));
    // The first completion used up the pending mail, so a second one must not send it again.
    m_bus->dispatch(ImageDownloadEvent(ImageDownloadEvent::DOWNLOAD_COMPLETE));
    QCOMPARE(m_recorder->count(ShareEvent::SEND_MAIL), 1);
}

// Closing reports an event just once for each opening. A close before the first fill is silent,
// and so is the second of two in a row. Closing also empties the product list.
void tst_SpreadProductsPM::closedOncePerOpening()
{
    m_pm->closeLists();
    QCOMPARE(m_recorder->count(BrochureEvents::PRODUCT_LIST_CLOSED), 0);
    m_pm->productsData = tapData("landscape", "spread", {product("p1", 5)});
    m_pm->fill();
    m_pm->closeLists();
    m_pm->closeLists();
    QCOMPARE(m_recorder->count(BrochureEvents::PRODUCT_LIST_CLOSED), 1);
    QCOMPARE(m_pm->products()->rowCount(), 0);
}

QTEST_MAIN(tst_SpreadProductsPM)
#include "tst_SpreadProductsPM.moc"
