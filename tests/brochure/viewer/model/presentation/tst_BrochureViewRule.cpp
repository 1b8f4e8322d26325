/*
 * Runs the viewer's rule object against a real brochure model inside a catalogue harness, with the
 * neighbouring services replaced by one recording class. Before each test row a fresh harness and
 * one brochure of five spreads are built; open() then selects the brochure, creates the viewer
 * model and the rule, and starts the rule as a screen would. Tests call the rule or raise events
 * on the harness bus, and read the outcome from three places: the harness recorder for events, the
 * recording class for service calls, and the model for stored state. Timer tests move the harness
 * clock by hand.
 */
#include "brochure/catalogue/events/ImageDownloadEvent.h"
#include "brochure/catalogue/model/IImageDownloadManager.h"
#include "brochure/CatalogueHarness.h"
#include "brochure/viewer/model/presentation/BrochureViewerPM.h"
#include "brochure/viewer/model/presentation/BrochureViewRule.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "customers/model/vo/CustomerDetailsVO.h"
#include "offers/model/IOfferMerge.h"
#include "shell/events/AppEvent.h"
#include "shell/events/BrochureModelEvents.h"
#include "shell/events/ShareEvent.h"
#include "shell/events/WishlistEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/FakePlatformInfo.h"
#include "wishlist/model/IWishlistModel.h"
#include "wishlist/model/vo/WishlistItemVO.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
using Brochure = BrochureModel::Brochure;

// One call of track(), its arguments in their order, so that a test can look at a single analytics
// record later.
struct Tracked {
    QString section;
    QString view;
    QString action;
    QVariantMap data;
};

// The analytics tracker, the bag's lines and items, the demo merge and the file downloads,
// recording what they get.
class ViewNeighbours : public Bean,
                       public IPageLoadTracker,
                       public IWishlistModel,
                       public IOfferMerge,
                       public IImageDownloadManager {
public:
    // Keeps the address alone and completes nothing. A test plays the end of a download itself by
    // raising DOWNLOAD_COMPLETE or DOWNLOAD_FAIL on the bus.
    void startDownload(const QString& url, const QString&, const QString&, const QVariant&) override
    {
        downloads.append(url);
    }
    void deleteFile(const QString& path) override { deleted.append(path); }
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        tracked.append({section, view, action, data});
    }
    // Drops the item: the tests look for an added product in the ADD_WISHLIST_ITEM event, not
    // here.
    void addItem(const QVariant&) override {}
    int totalItemsLength() const override { return quantity; }
    int lineCount() const override { return lines; }
    QStringList heldPictures() const override { return {}; }
    void getData() override {}
    void resetModel() override {}
    // Each call is stored as a list of its own, so merges.size() counts the calls and
    // merges.last().size() the lines within the last one.
    void submitRepOffers(const QList<OfferWishlistItemVO>& items, const QString&) override
    {
        merges.append(items);
    }

    QList<Tracked> tracked;
    QList<QList<OfferWishlistItemVO>> merges;
    QStringList downloads;
    QStringList deleted;
    // Two lines holding five items: the analytics count lines, the bag icon items.
    int lines = 2;
    int quantity = 5;
};

// A brochure of campaign 7 of 2026 with the given spread types, the first three mini spreads.
Brochure brochureOf(const QStringList& types)
{
    // The id, title, campaign and size set here return as expected values in many tests. The
    // spreads' isDownloaded is left at its default, which the page list test reads back as -1, a
    // page still awaited.
    Brochure brochure = Brochure::create();
    brochure->brochureID = QStringLiteral("B7");
    brochure->title = QStringLiteral("Summer");
    brochure->campaignNumber = 7;
    brochure->campaignYear = 26;
    brochure->downloadSizeFull = QStringLiteral("12 MB");
    for (int i = 0; i < types.size(); ++i) {
        SpreadVO spread;
        spread.spreadID = QStringLiteral("S%1").arg(i);
        spread.spreadType = types.at(i);
        spread.sequenceIndex = i;
        spread.pageIndex = i;
        // With five spreads, indexes 0 to 2 belong to the mini brochure: the cover and the first
        // two inner spreads.
        spread.isMiniBrochureSpread = i < 3 ? 1 : 0;
        brochure->pagesCollection.append(spread);
    }
    return brochure;
}

const QStringList fiveSpreads{"cover", "spread", "spread", "spread", "back"};
} // namespace

// The viewer screen's rules on a real brochure model: the page list, the push data, the
// legal-notice timer on virtual time, the bag and demo lines of an added product, the reading
// position, the pages given up offline and the analytics record.
class tst_BrochureViewRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void legalNotice_data();
    void legalNotice();
    void pageList_data();
    void pageList();
    void searchButton_data();
    void searchButton();
    void bagLine_data();
    void bagLine();
    void quantityZeroAlertsAfterRecording();
    void demoLine_data();
    void demoLine();
    void readingPosition_data();
    void readingPosition();
    void fullDownloadFromMiniOutlivesTheScreen();
    void awaitedPagesGiveUpOffline();
    void imageMailWaitsForTheNextDownload_data();
    void imageMailWaitsForTheNextDownload();
    void creationRecord_data();
    void creationRecord();
    void stageHeights_data();
    void stageHeights();

private:
    // Makes the rule and the viewer model for m_brochure, in the mini view when full is false.
    // Anything the rule reads at its creation, such as settings or brochure flags, must be set
    // before this call.
    BrochureViewRule* open(const QVariantMap& data, bool full = true);

    // Owns the context, the model, the clock and the recorder. The raw pointers below are tied to
    // it and must not be used once it is reset; m_neighbours is set anew by each init().
    std::unique_ptr<CatalogueHarness> h;
    ViewNeighbours* m_neighbours = nullptr;
    BrochureViewerPM* m_pm = nullptr;
    BrochureViewRule* m_rule = nullptr;
    Brochure m_brochure;
};

// QtTest calls this before each data row too, so the rows share no model, recorder or brochure.
// The neighbours are registered in the callback, while the harness starts its context.
void tst_BrochureViewRule::init()
{
    h = std::make_unique<CatalogueHarness>();
    QVERIFY(h->start([this](Context& context) {
        m_neighbours = context.add<ViewNeighbours>("viewNeighbours");
        context.add<GlobalViewManager>("globalViewManager");
    }));
    m_brochure = brochureOf(fiveSpreads);
    // The model's list and its id map hold the same shared brochure as m_brochure. A flag changed
    // through m_brochure in a test is therefore seen by the model, and the other way round.
    h->model->brochuresCollection = {m_brochure};
    h->model->brochureIdMap.insert(m_brochure->brochureID, m_brochure);
    // Both settings let the legal notice appear by default; the legal notice test overrides them
    // row by row.
    h->config->setSetting(&AppConfigVO::legalTimeout, QStringLiteral("5"));
    h->config->setSetting(&AppConfigVO::showBrochureLegalInfo, 1);
    // Events raised during the start are dropped, so the counts in the tests begin at 0.
    h->recorder->clear();
}

// The alert, the busy loader and supportFullRepOrd are static and outlive the harness, so they are
// put back by hand. The rule goes before the viewer model it was given, and both go before the
// harness whose context created them. Deleting a null pointer does nothing, which covers tests
// that never opened a rule or have cleared the pointers themselves.
void tst_BrochureViewRule::cleanup()
{
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
    delete m_rule;
    delete m_pm;
    m_rule = nullptr;
    m_pm = nullptr;
    m_brochure.reset();
    h.reset();
    AppConstants::supportFullRepOrd = false;
}

// The order is that of a real screen: the brochure is selected in the model first, the rule gets
// its viewer before create(), and activate() comes last with the same data. The model takes a flag
// for the mini view, hence !full.
BrochureViewRule* tst_BrochureViewRule::open(const QVariantMap& data, bool full)
{
    h->model->selectForViewing(m_brochure, 0, !full);
    m_pm = h->context->create<BrochureViewerPM>(this);
    m_rule = h->context->create<BrochureViewRule>(this);
    m_rule->setViewer(m_pm);
    m_rule->create(data);
    m_rule->activate(data);
    return m_rule;
}

// touchAt is in milliseconds after the first drawing, with -1 for no touch. The last two columns
// are the notices expected from the timer and then from the page icon. The timeout text acts as a
// switch: "5" lets the timer run, while "", "0" and "x" keep it off.
void tst_BrochureViewRule::legalNotice_data()
{
    QTest::addColumn<QString>("legalTimeout");
    QTest::addColumn<int>("showBrochureLegalInfo");
    QTest::addColumn<bool>("showLegalInfo");
    QTest::addColumn<int>("touchAt");
    QTest::addColumn<int>("shownByTimer");
    QTest::addColumn<int>("shownByIcon");
    QTest::newRow("first viewing") << "5" << 1 << true << -1 << 1 << 1;
    QTest::newRow("touch within the delay") << "5" << 1 << true << 1000 << 0 << 1;
    QTest::newRow("touch after the notice") << "5" << 1 << true << 2500 << 1 << 1;
    QTest::newRow("no timeout") << "" << 1 << true << -1 << 0 << 1;
    QTest::newRow("timeout 0") << "0" << 1 << true << -1 << 0 << 1;
    QTest::newRow("timeout not a number") << "x" << 1 << true << -1 << 0 << 1;
    QTest::newRow("market hides the notice") << "5" << 0 << true << -1 << 0 << 0;
    QTest::newRow("viewed before") << "5" << 1 << false << -1 << 0 << 1;
}

// 2000 ms after the strip's first drawing whatever the timeout, once per screen; a touch (or
// a panel opening) cancels it; the page icon still asks unless the market hides the notice.
void tst_BrochureViewRule::legalNotice()
{
    QFETCH(QString, legalTimeout);
    QFETCH(int, showBrochureLegalInfo);
    QFETCH(bool, showLegalInfo);
    QFETCH(int, touchAt);
    QFETCH(int, shownByTimer);
    QFETCH(int, shownByIcon);
    h->config->setSetting(&AppConfigVO::legalTimeout, legalTimeout);
    h->config->setSetting(&AppConfigVO::showBrochureLegalInfo, showBrochureLegalInfo);
    m_brochure->legalNotice = QStringLiteral("Prices valid in campaign 7.");
    BrochureViewRule* rule = open({{"reset", true}, {"showLegalInfo", showLegalInfo}});

    // Time passes before the strip is drawn and nothing may appear: opening the screen does not
    // start the timer, stripDrawn() does.
    h->time->advance(5000);
    QCOMPARE(h->recorder->count(AppEvent::OPEN_LEGAL_NOTICE), 0);
    rule->stripDrawn();
    if (touchAt >= 0) {
        h->time->advance(touchAt);
        rule->cancelLegalTimer();
    }
    h->time->advance(1999 - qMax(0, touchAt));
    // The clock now stands 1 ms short of the delay. In the row with a touch at 1000 ms, 1000 + 999
    // = 1999, so nothing is open yet. With a touch at 2500 ms the notice came before the touch,
    // and cancelling does not take it back.
    QCOMPARE(h->recorder->count(AppEvent::OPEN_LEGAL_NOTICE), touchAt >= 2000 ? shownByTimer : 0);
    h->time->advance(5000);
    // A second drawing after the first delay has run out must not bring the notice again, nor
    // revive a timer that a touch has cancelled.
    rule->stripDrawn();
    h->time->advance(5000);
    QCOMPARE(h->recorder->count(AppEvent::OPEN_LEGAL_NOTICE), shownByTimer);
    if (shownByTimer)
        QCOMPARE(h->recorder->last(AppEvent::OPEN_LEGAL_NOTICE).dataMap().value("message"),
                 QVariant(m_brochure->legalNotice));

    rule->showLegalNotice();
    // The recorder counts on from the timer's notices. For a brochure viewed before that is 0 + 1
    // = 1: the earlier viewing silences the timer but not the icon.
    QCOMPARE(h->recorder->count(AppEvent::OPEN_LEGAL_NOTICE), shownByTimer + shownByIcon);
}

void tst_BrochureViewRule::pageList_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<QStringList>("types");
    // The types are those the viewer should show, not those of the brochure. The mini row takes
    // the first three of five spreads and adds one item of type "mini", four in all.
    QTest::addColumn<QString>("pageName");
    QTest::newRow("full brochure") << true << fiveSpreads << "Brochure:BrochureOverview";
    QTest::newRow("mini of three spreads")
        << false << QStringList{"cover", "spread", "spread", "mini"}
        << "Brochure:MiniBrochureLanding";
    QTest::newRow("brochure without spreads")
        << true << QStringList{} << "Brochure:BrochureOverview";
}

// Deep copies in brochure order; a mini view ends with its "mini" item.
void tst_BrochureViewRule::pageList()
{
    QFETCH(bool, full);
    QFETCH(QStringList, types);
    QFETCH(QString, pageName);
    // Emptied before open(), because the model takes its pages when the brochure is selected.
    if (types.isEmpty())
        m_brochure->pagesCollection.clear();
    BrochureViewRule* rule = open({}, full);
    const auto items = rule->spreads()->records<SpreadVO>();
    QStringList shown;
    for (int i = 0; i < items.size(); ++i) {
        shown.append(items[i]->spreadType);
        // This also holds for the added "mini" item, which must carry index 3 to follow the
        // spreads 0 to 2.
        QCOMPARE(items[i]->sequenceIndex, i);
    }
    QCOMPARE(shown, types);
    QCOMPARE(rule->pageName(), pageName);
    // The full view leaves viewPageName unset in the analytics record; the mini view alone fills
    // it.
    QCOMPARE(rule->viewData().value("viewPageName").toString(),
             full ? QString() : QStringLiteral("Brochure:MiniBrochureLanding"));
    if (items.isEmpty())
        return;
    // Writes to a shown copy and then reads the model's own page, which must still be at -1. Were
    // the records shared, giving up a page on the screen would change the model too.
    items[1]->isDownloaded = 0;
    QCOMPARE(h->model->currentBrcohurePages.at(1).isDownloaded, -1);
}

void tst_BrochureViewRule::searchButton_data()
{
    QTest::addColumn<QString>("allowSearch");
    QTest::addColumn<bool>("shown");
    QTest::newRow("1") << "1" << true;
    // The setting is read as a number and must equal 1: "1.0" passes, while "2", a plain text and
    // an empty value hide the button.
    QTest::newRow("1.0") << "1.0" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("text") << "x" << false;
    QTest::newRow("2") << "2" << false;
}

void tst_BrochureViewRule::searchButton()
{
    QFETCH(QString, allowSearch);
    QFETCH(bool, shown);
    h->config->setSetting(&AppConfigVO::allowSearch, allowSearch);
    QCOMPARE(open({})->searchShown(), shown);
}

// The brochure is of campaign 7 of year 26, the product row names campaign 9 and the order type
// campaign 5 of 2016. The product's own campaign is expected only for a representative with full
// ordering. Without an order type the row has no campaignYear, so the year falls back to the
// brochure's 26.
void tst_BrochureViewRule::bagLine_data()
{
    QTest::addColumn<bool>("representative");
    QTest::addColumn<bool>("fullOrdering");
    QTest::addColumn<bool>("orderTypeOffered");
    QTest::addColumn<QString>("campaignID");
    QTest::addColumn<QString>("campaignYear");
    QTest::addColumn<QString>("orderCampaignNumber");
    QTest::addColumn<QString>("orderCampaignYear");
    QTest::newRow("customer") << false << true << true << "7"
                              << "26"
                              << ""
                              << "";
    QTest::newRow("representative") << true << false << true << "7"
                                    << "26"
                                    << ""
                                    << "";
    QTest::newRow("representative, full ordering") << true << true << true << "9"
                                                   << "2016"
                                                   << "5"
                                                   << "2016";
    QTest::newRow("full ordering, no order type offered") << true << true << false << "9"
                                                          << "26"
                                                          << ""
                                                          << "";
}

// The product's own campaign under full ordering, the order type's for the order; the images
// of the spread whose panel was opened.
void tst_BrochureViewRule::bagLine()
{
    QFETCH(bool, representative);
    QFETCH(bool, fullOrdering);
    QFETCH(bool, orderTypeOffered);
    QFETCH(QString, campaignID);
    QFETCH(QString, campaignYear);
    QFETCH(QString, orderCampaignNumber);
    QFETCH(QString, orderCampaignYear);
    // Full ordering depends on both values: in the customer row supportFullRepOrd is true, yet the
    // brochure's campaign is kept.
    h->config->userVO().isRep = representative ? 1 : 0;
    AppConstants::supportFullRepOrd = fullOrdering;
    BrochureViewRule* rule = open({});
    // The panel must be opened first: the product added below has no image paths, and the bag line
    // takes them from the spread handed over here.
    rule->productsPanelOpened(
        {{"itemData", QVariantMap{{"smallImagePathLocal", "app-storage:/images/B7/small/s1.jpg"},
                                  {"smallImagePath", "http://img/s1.jpg"},
                                  {"mediumImagePathLocal", "app-storage:/images/B7/large/s1.jpg"},
                                  {"mediumImagePath", "http://img/l1.jpg"}}}});
    CustomerDetailsVO customer;
    customer.customerId = QStringLiteral("C42");
    QVariantMap item{{"productID", "0123"},
                     {"spreadID", "S1"},
                     {"pageNumber", 3},
                     {"productQuantity", 3},
                     {"price", 4.5},
                     {"productName", "Lip & Gloss"},
                     {"customerVO", QVariant::fromValue(customer)},
                     {"itemCampaignNumber", 9.0}};
    // Merges the order type's fields into the product map. They are doubles, and the line must
    // still hold "5" and "2016" without a decimal part.
    if (orderTypeOffered)
        item.insert(QVariantMap{{"campaignNumber", 5.0},
                                {"campaignYear", 2016.0},
                                {"orderTypeId", "Regular"},
                                {"orderType", "REG"}});
    rule->addProduct(item);

    QCOMPARE(h->recorder->count(WishlistEvent::ADD_WISHLIST_ITEM), 1);
    const auto line =
        h->recorder->last(WishlistEvent::ADD_WISHLIST_ITEM).data().value<WishlistItemVO>();
    QCOMPARE(line.productID, QStringLiteral("0123"));
    QCOMPARE(line.brochureID, QStringLiteral("B7"));
    QCOMPARE(line.brochureName, QStringLiteral("Summer"));
    QCOMPARE(line.productQuantity, 3);
    // The printed page 3, counted from 0 as the bag's rows count.
    QCOMPARE(line.pageNumber, 2);
    QCOMPARE(line.price, Money::fromDecimalText(u"4.5"));
    QCOMPARE(line.campaignID, campaignID);
    QCOMPARE(line.campaignYear, campaignYear);
    QCOMPARE(line.orderCampaignNumber, orderCampaignNumber);
    QCOMPARE(line.orderCampaignYear, orderCampaignYear);
    // fSC and prsnlInd have no entry of their own in the product map. prodTyp is "REG" in every
    // row, whereas orderType is empty when no order type was offered.
    QCOMPARE(line.fSC, -1);
    QCOMPARE(line.prodTyp, QStringLiteral("REG"));
    QCOMPARE(line.prsnlInd, QStringLiteral("N"));
    QCOMPARE(line.customerDetailsVO.customerId, QStringLiteral("C42"));
    QCOMPARE(line.orderType, orderTypeOffered ? QStringLiteral("REG") : QString());
    QCOMPARE(line.itemImagePath, QStringLiteral("app-storage:/images/B7/small/s1.jpg"));
    QCOMPARE(line.itemImageActualPath, QStringLiteral("http://img/s1.jpg"));
    QCOMPARE(line.largeImagePath, QStringLiteral("app-storage:/images/B7/large/s1.jpg"));
    QCOMPARE(line.largeImageActualPath, QStringLiteral("http://img/l1.jpg"));

    // Opening the panel left a record as well, so the product's own is the last one.
    const Tracked& add = m_neighbours->tracked.last();
    QCOMPARE(add.section, QStringLiteral("Orders"));
    QCOMPARE(add.view, QStringLiteral("SpreadProductList"));
    QCOMPARE(add.action, QStringLiteral("trackClick"));
    QCOMPARE(add.data.value("linkName").toString(),
             representative ? QStringLiteral("ProductList:Representative:ItemAdd")
                            : QStringLiteral("ProductList:Customer:ItemAdd"));
    // 2 is the number of lines reported by the neighbours; 5 here would mean that items had been
    // counted.
    QCOMPARE(add.data.value("wishlistLength").toInt(), 2);
    // The record keeps what the panel's opening set.
    QCOMPARE(add.data.value("viewPageName").toString(),
             representative ? QStringLiteral("Brochure:Representative:ProductList")
                            : QStringLiteral("Brochure:Customer:ProductList"));
}

void tst_BrochureViewRule::quantityZeroAlertsAfterRecording()
{
    BrochureViewRule* rule = open({});
    rule->addProduct({{"productID", "0123"}, {"productQuantity", 0}});
    // The panel was not opened in this test, so the single record comes from addProduct(): the
    // attempt is recorded although the quantity is refused and no line reaches the bag.
    QCOMPARE(m_neighbours->tracked.size(), 1);
    QCOMPARE(m_neighbours->tracked.last().data.value("productID").toString(),
             QStringLiteral("0123"));
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->message().trimmed(),
             QStringLiteral("[Please enter a valid quantity.]"));
    QCOMPARE(h->recorder->count(WishlistEvent::ADD_WISHLIST_ITEM), 0);
}

// A missing customer record and a record with an empty id both end as customer "0", so the merge
// line has an id in each row.
void tst_BrochureViewRule::demoLine_data()
{
    QTest::addColumn<QVariant>("customer");
    QTest::addColumn<QString>("customerId");
    CustomerDetailsVO known;
    known.customerId = QStringLiteral("C9");
    QTest::newRow("row's customer") << QVariant::fromValue(known) << "C9";
    QTest::newRow("no customer record") << QVariant() << "0";
    QTest::newRow("customer without id") << QVariant::fromValue(CustomerDetailsVO()) << "0";
}

// One merge line, nothing recorded and no bag line.
void tst_BrochureViewRule::demoLine()
{
    QFETCH(QVariant, customer);
    QFETCH(QString, customerId);
    // The flag travels in the screen's data, and the rule passes it on to the viewer model, which
    // is checked next.
    BrochureViewRule* rule = open({{"isDemoBrochureView", true}});
    QVERIFY(m_pm->isDemoBrochure);
    rule->addProduct({{"productID", "0123"},
                      {"productQuantity", 2},
                      {"customerVO", customer},
                      {"campaignNumber", 5.0},
                      {"campaignYear", 2016.0},
                      {"orderType", "REG"},
                      {"checkboxTicked", "Y"}});
    QCOMPARE(m_neighbours->merges.size(), 1);
    QCOMPARE(m_neighbours->merges.last().size(), 1);
    // The product id arrives as lineNr, and the quantity and campaign as doubles. The ticked
    // checkbox, "Y", shows up as prsnlInd.
    const OfferWishlistItemVO& line = m_neighbours->merges.last().first();
    QCOMPARE(line.customerId, customerId);
    QCOMPARE(line.lineNr, QStringLiteral("0123"));
    QCOMPARE(line.quantity, 2.0);
    QCOMPARE(line.campaignNumber, 5.0);
    QCOMPARE(line.campaignYear, 2016.0);
    QCOMPARE(line.prsnlInd, QStringLiteral("Y"));
    QCOMPARE(line.disablePrsnlInd, QStringLiteral("N"));
    QVERIFY(m_neighbours->tracked.isEmpty());
    QCOMPARE(h->recorder->count(WishlistEvent::ADD_WISHLIST_ITEM), 0);
    QVERIFY(rule->isDemoBrochureView());
}

void tst_BrochureViewRule::readingPosition_data()
{
    QTest::addColumn<QVariantMap>("data");
    QTest::addColumn<int>("startIndex");
    QTest::newRow("from the shelf") << QVariantMap{{"reset", true}} << 0;
    QTest::newRow("back from the bag") << QVariantMap{{"reset", false}} << 3;
    QTest::newRow("back from another screen") << QVariantMap{} << 3;
}

// Stored when leaving for the bag, used when built again unless pushed with reset.
void tst_BrochureViewRule::readingPosition()
{
    // Index 3 is stored beforehand. An explicit reset starts at 0, while a false or missing one
    // goes back to 3.
    QFETCH(QVariantMap, data);
    QFETCH(int, startIndex);
    h->model->setReadingPosition({3, 1080, IBrochureReading::PORTRAIT});
    BrochureViewRule* rule = open(data);
    QCOMPARE(rule->storedPageIndex(), startIndex);
    // The horizontal offset is not part of the reset: it reads 1080 in all three rows.
    QCOMPARE(rule->storedHorizontalPosition(), 1080.0);

    // The last two arguments are the width and height from which the orientation follows: 640 by
    // 400 is landscape, 360 by 640 below is portrait.
    rule->storePosition(2, 1280, 640, 400);
    QCOMPARE(h->model->readingPosition().storedPageIndex, 2);
    QCOMPARE(h->model->readingPosition().storedHorizontalPosition, 1280.0);
    QCOMPARE(h->model->readingPosition().storedOrientationMode, IBrochureReading::LANDSCAPE);
    // Asking for the full brochure from the mini one overwrites the position just stored: page 2
    // and offset 1280 both go to 0.
    rule->downloadFullFromMini(360, 640);
    QCOMPARE(h->model->readingPosition().storedPageIndex, 0);
    QCOMPARE(h->model->readingPosition().storedHorizontalPosition, 0.0);
    QCOMPARE(h->model->readingPosition().storedOrientationMode, IBrochureReading::PORTRAIT);
    QVERIFY(m_pm->isDownloadinFullFromMini);
}

// In the app the push of the shelf tears the viewer screen down, models and all, before the
// full download is asked for: the brochure is queued all the same.
void tst_BrochureViewRule::fullDownloadFromMiniOutlivesTheScreen()
{
    auto* views = h->context->get<GlobalViewManager>();
    QVERIFY(views);
    ViewNavigator navigator;
    views->setViewNavigator(&navigator);
    // The navigator lives on this function's stack, while the manager belongs to the context and
    // outlives it. The guard is declared after the navigator and so runs before its destruction,
    // even when a check fails and returns early; otherwise the manager would keep a dangling
    // pointer.
    auto detach = qScopeGuard([views] { views->setViewNavigator(nullptr); });
    navigator.setFirstView(QStringLiteral("BrochureView"));
    MobileView screen;
    h->model->selectForViewing(m_brochure, 0, true);
    // The screen is the parent here, not the test object as in open(), so tearing the screen down
    // takes the rule and the viewer model with it.
    m_pm = h->context->create<BrochureViewerPM>(&screen);
    m_rule = h->context->create<BrochureViewRule>(&screen);
    m_rule->setViewer(m_pm);
    m_rule->create({});
    m_rule->activate({});
    navigator.shown(&screen);

    // The rule may be gone when this call returns. The checks that follow therefore use the
    // screen, the navigator, the model and the brochure, but not m_rule or m_pm.
    m_rule->downloadFullFromMini(360, 640);
    QVERIFY(screen.isTornDown());
    QCOMPARE(navigator.activeViewClass(), QStringLiteral("BrochureListView"));
    QCOMPARE(m_brochure->isDownloadingFull, 1);
    QCOMPARE(h->model->brochureQueue.size(), 1);
    QCOMPARE(h->model->brochureQueue.first().brochureId, QStringLiteral("B7"));
    QVERIFY(h->model->brochureQueue.first().isDownloadFull);
    // Their parent screen owns both objects, so the pointers are cleared to keep cleanup() from
    // deleting them a second time.
    m_rule = nullptr;
    m_pm = nullptr;
}

// Awaited pages become not available; stored pages and failed ones are untouched.
void tst_BrochureViewRule::awaitedPagesGiveUpOffline()
{
    // 1 is a stored page, 0 one that is not available and -1 one still awaited. Indexes 1 and 3
    // are the two that may change.
    const QList<int> states{1, -1, 0, -1, 1};
    for (int i = 0; i < states.size(); ++i)
        m_brochure->pagesCollection[i].isDownloaded = states.at(i);
    BrochureViewRule* rule = open({});
    QSignalSpy updated(rule, &BrochureViewRule::spreadUpdated);

    // The message alone is not enough: while the network is there, no page is given up.
    h->bus->raise(BrochureModelEvents::NO_NETWORK_MESSAGE);
    QCOMPARE(updated.count(), 0);

    // A local address on which nothing is expected to answer makes the network check fail without
    // touching a real network. The result comes back asynchronously, so the test keeps the event
    // loop running until the manager reports no connection.
    Settings::setOverride(QStringLiteral("networkProbeUrl"), QStringLiteral("http://127.0.0.1:1/"));
    h->notifier->notify();
    QVERIFY(QTest::qWaitFor(
        [this] { return !h->context->get<NetworkManager>()->hasNetworkConnection(); }));
    // The model's own message when the network went, then one more: each page given up once.
    h->bus->raise(BrochureModelEvents::NO_NETWORK_MESSAGE);
    QList<int> after;
    for (const auto& spread : rule->spreads()->records<SpreadVO>())
        after.append(spread->isDownloaded);
    QCOMPARE(after, (QList<int>{1, 0, 0, 0, 1}));
    // Two messages but two updates, not four: the first turned pages 1 and 3 to 0, and the second
    // found none at -1.
    QCOMPARE(updated.count(), 2);
    QCOMPARE(updated.at(0).at(0).toMap().value("sequenceIndex").toInt(), 1);
    QCOMPARE(updated.at(1).at(0).toMap().value("sequenceIndex").toInt(), 3);
    // The change stays in the viewer's copies: the brochure's own page is still awaited and can be
    // fetched later.
    QCOMPARE(m_brochure->pagesCollection.at(1).isDownloaded, -1);
}

// waits is true for one case, an image with an empty local path. A video has no local copy either,
// yet its mail goes out at once, as it shares a link.
void tst_BrochureViewRule::imageMailWaitsForTheNextDownload_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("localCopy");
    QTest::addColumn<bool>("waits");
    QTest::addColumn<QString>("subjectKey");
    QTest::newRow("image without copy") << "image"
                                        << "" << true << "[Check out this Bexa Picture]";
    QTest::newRow("image with copy")
        << "image"
        << "app-storage:/images/B7/multimedia/m1_a.jpg" << false << "[Check out this Bexa Picture]";
    QTest::newRow("video") << "video"
                           << "" << false << "[Check out this Bexa Video]";
}

// A share of an image without its copy waits: the mail goes out with the shared item's address
// when any download completes first (a favourite's copy here), not when one fails.
void tst_BrochureViewRule::imageMailWaitsForTheNextDownload()
{
    QFETCH(QString, type);
    QFETCH(QString, localCopy);
    QFETCH(bool, waits);
    QFETCH(QString, subjectKey);
    BrochureViewRule* rule = open({});
    auto media = std::make_shared<MediaVO>();
    media->mediaId = QStringLiteral("m1");
    media->brochureID = QStringLiteral("B7");
    media->mediaType = type;
    media->mediaUrl = type == "video" ? QStringLiteral("https://video.example/watch?v=abc")
                                      : QStringLiteral("https://img.example/a.jpg");
    media->imageLocalPath = localCopy;
    rule->sendMessage(QVariant::fromValue(media));
    // The waiting share has asked for the image itself, which is the one download counted here;
    // the other rows start none.
    QCOMPARE(m_neighbours->downloads.size(), waits ? 1 : 0);
    QCOMPARE(h->recorder->count(ShareEvent::SEND_MAIL), waits ? 0 : 1);
    QCOMPARE(rule->mediaShare().mailPending(), waits);
    if (!waits)
        return;

    // A failure neither sends the mail nor drops it: the completion further down still releases
    // it.
    h->bus->raise(ImageDownloadEvent::DOWNLOAD_FAIL);
    QCOMPARE(h->recorder->count(ShareEvent::SEND_MAIL), 0);
    auto favourite = std::make_shared<MediaVO>();
    favourite->mediaId = QStringLiteral("m2");
    favourite->isOptedFarorite = 1;
    // Marking m2 as a favourite starts a second download. The completion raised next carries no
    // item, so the rule cannot tell which of the two has ended.
    rule->setFavorite(QVariant::fromValue(favourite), true);
    QCOMPARE(m_neighbours->downloads.size(), 2);
    h->bus->raise(ImageDownloadEvent::DOWNLOAD_COMPLETE);
    QCOMPARE(h->recorder->count(ShareEvent::SEND_MAIL), 1);
    const QVariantMap mail = h->recorder->last(ShareEvent::SEND_MAIL).dataMap();
    QCOMPARE(mail.value("subject").toString(), subjectKey);
    // The address is that of m1, the shared item, although m2 was the last one asked for.
    QVERIFY(mail.value("body").toString().contains("Bexa. \n\nhttps://img.example/a.jpg"));
    QCOMPARE(mail.value("to").toString(), QString());
    // The mail was released once and is no longer pending, so another completion sends nothing.
    h->bus->raise(ImageDownloadEvent::DOWNLOAD_COMPLETE);
    QCOMPARE(h->recorder->count(ShareEvent::SEND_MAIL), 1);
}

void tst_BrochureViewRule::creationRecord_data()
{
    QTest::addColumn<int>("downloadedFull");
    QTest::addColumn<int>("downloadingMini");
    QTest::addColumn<QString>("brochureType");
    QTest::newRow("nothing downloaded") << 0 << 0 << "Full";
    QTest::newRow("mini downloading") << 0 << 1 << "Mini";
    QTest::newRow("full and mini") << 1 << 1 << "Full";
}

void tst_BrochureViewRule::creationRecord()
{
    QFETCH(int, downloadedFull);
    QFETCH(int, downloadingMini);
    QFETCH(QString, brochureType);
    // The flags are set before open() because the analytics record is filled when the rule is
    // created.
    m_brochure->isDownloadedFull = downloadedFull;
    m_brochure->isDownloadingMini = downloadingMini;
    BrochureViewRule* rule = open({});
    const QVariantMap record = rule->viewData();
    QCOMPARE(record.value("pageName").toString(), QStringLiteral("BrochureView"));
    // The brochure holds 26, and the record has the four-digit year.
    QCOMPARE(record.value("campaignYear").toString(), QStringLiteral("2026"));
    QCOMPARE(record.value("campaignNum").toString(), QStringLiteral("7"));
    QCOMPARE(record.value("brochureName").toString(), QStringLiteral("Summer"));
    QCOMPARE(record.value("brochureType").toString(), brochureType);
    QCOMPARE(record.value("viewType").toString(), QStringLiteral("MiniBrochure:FullVersion"));
    // Under the same field name the grid's record holds the brochure's id, B7, where the screen's
    // record above has its title.
    QCOMPARE(rule->gridViewData().value("brochureName").toString(), QStringLiteral("B7"));
    QCOMPARE(rule->title(), QStringLiteral("[C]7 Summer"));
    QCOMPARE(rule->fullDownLoadSize(), QStringLiteral("12 MB"));

    // Later calls set fields on the same record.
    rule->trackGalleryOpen();
    // The gallery call before this sets eventType on the shared record, so the panel's record
    // still has it. The panel is opened with empty data, which leaves productData empty.
    rule->productsPanelOpened({});
    const Tracked& panel = m_neighbours->tracked.last();
    QCOMPARE(panel.view, QStringLiteral("SpreadProducts"));
    QCOMPARE(panel.data.value("eventType").toString(), QStringLiteral("GallaryView"));
    QCOMPARE(panel.data.value("productData").toString(), QString());
    QCOMPARE(panel.data.value("brochureType").toString(), brochureType);
}

// For a stage of 1024 the expected heights are 1024 - 130 = 894 for the screen and 1024 - 40 = 984
// for the view stack. An empty map means that the stage gives no sizes.
void tst_BrochureViewRule::stageHeights_data()
{
    QTest::addColumn<QString>("osText");
    QTest::addColumn<QVariantMap>("heights");
    const QVariantMap fromStage{{"screenHeight", 894.0}, {"viewStackHeight", 984.0}};
    QTest::newRow("iOS 7") << "iPhone OS 7.0" << fromStage;
    // The version must be read as the whole number 17: judged by its first digit alone it would
    // fall below 7.
    QTest::newRow("iOS 17") << "iPhone OS 17.2" << fromStage;
    QTest::newRow("iOS 6") << "iPhone OS 6.1.3" << QVariantMap();
    QTest::newRow("Android") << "Linux 3.4.0" << QVariantMap();
    QTest::newRow("desktop") << "Windows 10" << QVariantMap();
}

// On iOS 7 and later the stage sizes the screen and the view stack; elsewhere nothing does.
void tst_BrochureViewRule::stageHeights()
{
    QFETCH(QString, osText);
    QFETCH(QVariantMap, heights);
    // Takes the place of the platform text for as long as it lives, so it must exist before both
    // static calls and stay until they are done.
    FakePlatformInfo platform(osText);

    QCOMPARE(BrochureViewRule::stageHeights(1024), heights);
    QCOMPARE(BrochureViewRule::sizedByStage(), !heights.isEmpty());
}

QTEST_MAIN(tst_BrochureViewRule)
#include "tst_BrochureViewRule.moc"
