/*
 * Drives the offers screen's presentation object through its tabs, pull gestures, opening and
 * Continue check, and compares what it shows with the events raised and the requests that reached
 * a fake gateway. Settings, market, profile and stored offers have to be in place before screen()
 * is called, because that helper creates the models and configures them at once. show() then plays
 * the part of the tab strip: it announces a tab and moves virtual time over the delay, after which
 * the rows can be read. The fixture, the owner object and the signal spy are shared by the tests
 * and rebuilt around each one.
 */
#include "addons/events/DemoItemsViewEvents.h"
#include "controls/utils/TabBarSliderLogic.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "core/service/BaseService.h"
#include "offers/events/OfferEvents.h"
#include "offers/model/presentation/OffersPresentationModel.h"
#include "offers/model/presentation/OffersViewPM.h"
#include "offers/OfferAddFixture.h"
#include "offers/utils/OfferDetailRoute.h"
#include "profile/model/IRepProfileModel.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/ViewEvent.h"

#include <QSignalSpy>

#include <memory>

namespace {
using Tabs = TabBarSliderLogic;

// Keeps the order of the tabs, so a comparison checks position as well as presence. A tab without
// a key gives an empty string instead of being skipped, so it still shows up as a mismatch.
QStringList keysOf(const QVariantList& tabs)
{
    QStringList keys;
    for (const QVariant& tab : tabs)
        keys.append(tab.toMap().value("key").toString());
    return keys;
}

// Ids come out in row order, which lets the list comparisons below check sorting and filtering
// together.
QStringList idsOf(const QVariantList& rows)
{
    QStringList ids;
    for (const QVariant& row : rows)
        ids.append(row.toMap().value("offrId").toString());
    return ids;
}

// Puts every offer in the same campaign, 5 of 2026, so the offers of a test differ in section,
// class and availability but not in campaign.
OfferVO listed(const QString& id, const QString& section, const QString& cls = "",
               int available = OfferVO::AVAILABLE)
{
    OfferVO offer = offerRecord(id, section, cls);
    offer.isAvailable = available;
    offer.strtCmpgnYrNr = 2026;
    offer.strtCmpgnNr = 5;
    return offer;
}

// The profile record only, for the president's club membership.
class ClubProfile : public Bean, public IRepProfileModel {
public:
    // Returns a reference to the stored record, so what setRepProfile assigned is what the next
    // reader sees. The load and save calls do nothing.
    const RepProfileVO& repProfile() const override { return profile; }
    void loadRepProfile() override {}
    void setRepProfile(const RepProfileVO& record) override { profile = record; }
    void saveData() override {}
    void getData() override {}
    void resetModel() override {}
    bool repQPEnrlmntStatus() const override { return false; }
    QString payByChkStusCd() const override { return {}; }
    bool pymtPinStusCdAvlblty() const override { return false; }

    RepProfileVO profile;
};

// The three ways into the screen. The tests compare a row's map by value with STEP and REVISIT to
// work out the expected step mode and page name, so the maps must stay different from one another.
const QVariantMap MENU{{"navigationFromMenu", true}, {"showSteps", false}};
const QVariantMap STEP{{"navigationFromMenu", false}, {"showSteps", true}, {"orderType", "REG"}};
// Carries the same order type as STEP but hides the steps. The fromOutsideFlow entry is found in
// this map alone.
const QVariantMap REVISIT{{"navigationFromMenu", false},
                          {"showSteps", false},
                          {"fromOutsideFlow", true},
                          {"orderType", "REG"}};
} // namespace

// The offers screen's rules over the real offers, pending-order and pricing models, behind a
// fake gateway, on virtual time.
class tst_OffersViewPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init and cleanup around each test function and, for data-driven ones, around
    // each row, so a row does not inherit the screen or the settings of the row before it.
    void init();
    void cleanup();
    void tabsByMode_data();
    void tabsByMode();
    void stepCounter_data();
    void stepCounter();
    void noTabNoDownload();
    void tabLists_data();
    void tabLists();
    void leavingNeverLeavesTheOverlayUp_data();
    void leavingNeverLeavesTheOverlayUp();
    void instantAnswerReplacesTheList();
    void partiallyQualifiedAndTheFreeItem();
    void seeDetailsRoute_data();
    void seeDetailsRoute();
    void bandKeepsTheLastTotal();
    void pullToRefresh_data();
    void pullToRefresh();
    void offlinePullLeavesTheNextPullWorking();
    void openingByMode_data();
    void openingByMode();

private:
    OffersViewPM* screen(const QVariantMap& navigation);
    void show(int index);
    void selectOrder(const QVariantList& partiallyQualified = {});

    OfferAddFixture m_fixture;
    // Borrowed from m_fixture, which owns it. Set in init and cleared in cleanup, so it must not
    // be kept beyond a test.
    OffersFixture* f = nullptr;
    // Both models made by screen() are created under this object, so resetting it ends them
    // together.
    std::unique_ptr<QObject> m_owner;
    OffersViewPM* m_pm = nullptr;
    OffersPresentationModel* m_offers = nullptr;
    // Records the tab indexes that the screen asks the strip to select. An empty spy means that no
    // selection was requested.
    std::unique_ptr<QSignalSpy> m_selects;
};

// The block switches on the instant, clearance, web exclusive and must-buy tabs and leaves other
// fields at their defaults. Tests that need more copy the current block and change single fields.
void tst_OffersViewPM::init()
{
    // The profile is registered in the callback that start() takes, so it belongs to the fixture's
    // own context. If start() fails, QVERIFY leaves init here and Qt Test does not run the test
    // body, which would otherwise use a null f.
    QVERIFY(m_fixture.start(
        [](OffersFixture& fixture) { fixture.context.add<ClubProfile>("repProfileRecord"); }));
    f = m_fixture.f.get();
    m_owner = std::make_unique<QObject>();
    FullRepOrderingVO block;
    block.globalOffersShowInstantOffers = 1;
    block.ordFlowOffersShowClearance = 1;
    block.ordFlowOffersShowWebExcl = 1;
    block.ordFlowOffersShowMustBuy = 1;
    f->setBlock(block);
}

// The order matters: the spy goes before the object it watches, and the models go while the
// fixture they were created from is still running. The raw pointers are cleared afterwards so that
// none of them dangles into the next test.
void tst_OffersViewPM::cleanup()
{
    m_selects.reset();
    m_owner.reset();
    m_pm = nullptr;
    f = nullptr;
    // The counter is reached through static calls and outlives the fixture, so it is set back by
    // hand.
    AppConstants::setOFFERS_COUNTER(0);
    m_fixture.stop();
}

// configure() runs inside this call, so a setting changed afterwards comes too late for the tabs
// that are built from it.
OffersViewPM* tst_OffersViewPM::screen(const QVariantMap& navigation)
{
    m_offers = f->context.create<OffersPresentationModel>(m_owner.get());
    m_pm = f->context.create<OffersViewPM>(m_owner.get());
    // The offers model is handed over by property name, before configure(), so the screen already
    // has it when it is configured.
    m_pm->setProperty("presentationModel", QVariant::fromValue(m_offers));
    // Created before configure() and activate(), so that no early request to select a tab is
    // missed.
    m_selects = std::make_unique<QSignalSpy>(m_pm, &OffersViewPM::selectTab);
    m_pm->configure(navigation);
    return m_pm;
}

// As the tab bar announces a tab, and the 500 ms after it.
void tst_OffersViewPM::show(int index)
{
    m_pm->tabAnnounced(index);
    // The overlay must be up at once, before any time passes. QVERIFY in a helper returns from the
    // helper only: on failure the test is marked as failed, but the caller carries on without the
    // time step below.
    QVERIFY(LoadingManager::isOpen());
    // Advances by exactly the screen's own delay constant, so a change of the delay needs no
    // change here.
    f->time.advance(OffersViewPM::TAB_DELAY_MS);
}

// Replaces the partially qualified list of the first pending order and then selects that order.
// The list hands out pointers, so the change is also seen by later reads of repPendingOrderList().
// A second call overwrites the first list and does not add to it.
void tst_OffersViewPM::selectOrder(const QVariantList& partiallyQualified)
{
    const QList<ISavedOrders::Order>& orders = f->orders->repPendingOrderList();
    // first() on an empty list is undefined, so the helper stops here when nothing is pending.
    QVERIFY(!orders.isEmpty());
    orders.first()->partiallyQualifiedOffers = partiallyQualified;
    f->orders->setSelectedRepPendingOrderVO(orders.first());
}

// The keys column is in display order. Each row states the market, the membership and the TEVAR
// switch that lead to its tabs.
void tst_OffersViewPM::tabsByMode_data()
{
    QTest::addColumn<QVariantMap>("navigation");
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("clubMember");
    QTest::addColumn<int>("disableTevar");
    QTest::addColumn<QStringList>("keys");
    // The clearance, web exclusive and must-buy flags are on here too, yet menu mode shows none of
    // those tabs.
    QTest::newRow("menu") << MENU << "UK" << false << 0
                          << QStringList{Tabs::BROCHURE_OFFERS, Tabs::INSTANT_OFFERS};
    QTest::newRow("menu, club member")
        << MENU << "UK" << true << 0
        << QStringList{Tabs::BROCHURE_OFFERS, Tabs::INSTANT_OFFERS, Tabs::PRESIDENT_CLUB_OFFERS};
    QTest::newRow("step") << STEP << "UK" << false << 0
                          << QStringList{Tabs::PARTIALLY_QUALIFIED_OFFERS, Tabs::CLEARANCE_OFFERS,
                                         Tabs::WEB_EXCLUSIVE_OFFERS, Tabs::MUST_BUY_OFFERS};
    QTest::newRow("step in US: no partially qualified tab")
        << STEP << "US" << false << 0
        << QStringList{Tabs::CLEARANCE_OFFERS, Tabs::WEB_EXCLUSIVE_OFFERS, Tabs::MUST_BUY_OFFERS};
    // With disableTevar at 1 the partially qualified tab is gone although the market is UK. The
    // club tab stands before the must-buy tab, not at the end.
    QTest::newRow("revisit without TEVAR, club member")
        << REVISIT << "UK" << true << 1
        << QStringList{Tabs::CLEARANCE_OFFERS, Tabs::WEB_EXCLUSIVE_OFFERS,
                       Tabs::PRESIDENT_CLUB_OFFERS, Tabs::MUST_BUY_OFFERS};
}

void tst_OffersViewPM::tabsByMode()
{
    QFETCH(QVariantMap, navigation);
    QFETCH(QString, market);
    QFETCH(bool, clubMember);
    QFETCH(int, disableTevar);
    QFETCH(QStringList, keys);
    f->config->userVO().marketCode = market;
    // Works on a copy of the current block, so the tab flags set in init survive and only the club
    // and TEVAR fields differ.
    FullRepOrderingVO block = *f->config->settings()->fullRepOrderingBlock();
    // Both club flags are on in every row, which leaves membership as the one thing that decides
    // whether the club tab appears.
    block.globalOffersShowPresidentClub = 1;
    block.ordFlowOffersShowPresidentClub = 1;
    block.disableTevar = disableTevar;
    f->setBlock(block);
    RepProfileVO profile;
    // Club membership needs both values of one entry.
    profile.repClubTypes = {QVariantMap{{"repClubTypCd", "RCLB"}, {"prsdntClubInd", "N"}},
                            QVariantMap{{"repClubTypCd", "OTHR"}, {"prsdntClubInd", "Y"}}};
    // The two entries above each match half: RCLB with N, and OTHR with Y. A check that took the
    // two values from different entries would see a member there. This third entry holds RCLB and
    // Y together.
    if (clubMember)
        profile.repClubTypes.append(QVariantMap{{"repClubTypCd", "RCLB"}, {"prsdntClubInd", "Y"}});
    auto* profiles = f->context.get<IRepProfileModel>();
    QVERIFY(profiles);
    profiles->setRepProfile(profile);
    screen(navigation);
    QCOMPARE(keysOf(m_pm->tabs()), keys);
    // Step mode is expected for the STEP map alone, so menu and revisit rows check that it is off.
    QCOMPARE(m_pm->stepMode(), navigation == STEP);
    QCOMPARE(m_pm->pageName(), navigation == REVISIT ? QString("Orders:Summary:SeeEligibleOffers")
                                                     : QString("Orders:SeeEligibleOffers"));
}

void tst_OffersViewPM::stepCounter_data()
{
    QTest::addColumn<int>("demoItems");
    QTest::addColumn<int>("brochurePacks");
    QTest::addColumn<QString>("counter");
    // The position is one plus one for each step switched on before the offers: 1 + 1 + 1 gives 3
    // here, and 1 + 0 + 0 gives 1 in the last row. The total stays at 5 in all four rows.
    QTest::newRow("both") << 1 << 1 << "[Step 3 of 5]";
    QTest::newRow("no demo items") << 0 << 1 << "[Step 2 of 5]";
    QTest::newRow("no packs") << 1 << 0 << "[Step 2 of 5]";
    QTest::newRow("neither") << 0 << 0 << "[Step 1 of 5]";
}

void tst_OffersViewPM::stepCounter()
{
    QFETCH(int, demoItems);
    QFETCH(int, brochurePacks);
    QFETCH(QString, counter);
    FullRepOrderingVO block = *f->config->settings()->fullRepOrderingBlock();
    block.showDemoItemsInOrdflow = demoItems;
    block.ordFlowOffersShowBrochurePacks = brochurePacks;
    f->setBlock(block);
    screen(STEP);
    QCOMPARE(m_pm->stepCounter(), counter);
}

// The US market removes the partially qualified tab and the empty block switches off the others,
// so no tab is left. Activating must then show the empty state directly, as no tab will ever be
// announced to end a loading state.
void tst_OffersViewPM::noTabNoDownload()
{
    f->config->userVO().marketCode = "US";
    // A default block replaces the one from init, flags included.
    f->setBlock({});
    screen(STEP);
    QVERIFY(m_pm->tabs().isEmpty());
    m_pm->activate();
    QVERIFY(m_pm->listShown());
    QVERIFY(m_pm->emptyShown());
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(f->gateway.requestCount("/getPromotions"), 0);
}

// The ids are the rows expected right after the tab delay, before any availability answer. An
// empty request column means that the tab must send nothing.
void tst_OffersViewPM::tabLists_data()
{
    QTest::addColumn<QVariantMap>("navigation");
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("instantStored");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("request");
    QTest::newRow("brochure: available ones")
        << MENU << "UK" << Tabs::BROCHURE_OFFERS << true << QStringList{"B1"} << "";
    QTest::newRow("web exclusive, UK")
        << STEP << "UK" << Tabs::WEB_EXCLUSIVE_OFFERS << true << QStringList{"W1"} << "";
    // The same tab key lists a different class here: U1 with TS_UPSELL instead of W1 with
    // TS_WEXCL, although both offers are in section 5.
    QTest::newRow("web exclusive, US: the upsell class")
        << STEP << "US" << Tabs::WEB_EXCLUSIVE_OFFERS << true << QStringList{"U1"} << "";
    QTest::newRow("must buy") << STEP << "UK" << Tabs::MUST_BUY_OFFERS << true << QStringList{"M1"}
                              << "";
    // I2 is unavailable but still expected, because this tab shows what is stored until the answer
    // arrives. The brochure tab, by contrast, drops the unavailable B2.
    QTest::newRow("instant: every stored one, then availability")
        << MENU << "UK" << Tabs::INSTANT_OFFERS << true << QStringList{"I1", "I2"}
        << "/getInstantOffers";
    QTest::newRow("instant, none stored: no request")
        << MENU << "UK" << Tabs::INSTANT_OFFERS << false << QStringList{} << "";
    QTest::newRow("clearance, none stored: no request")
        << STEP << "UK" << Tabs::CLEARANCE_OFFERS << false << QStringList{} << "";
}

void tst_OffersViewPM::tabLists()
{
    QFETCH(QVariantMap, navigation);
    QFETCH(QString, market);
    QFETCH(QString, key);
    QFETCH(bool, instantStored);
    QFETCH(QStringList, ids);
    QFETCH(QString, request);
    f->config->userVO().marketCode = market;
    QList<OfferVO> offers{listed("B1", "0"), listed("B2", "0", "", OfferVO::UNAVAILABLE),
                          listed("W1", "5", "TS_WEXCL"), listed("U1", "5", "TS_UPSELL"),
                          listed("M1", "5", "TS_MUSTBUY")};
    // Sections 1 and 2 both belong to the instant tab. The clearance offer C1 is left out with
    // them, so one switch covers both rows in which nothing is stored.
    if (instantStored) {
        offers << listed("I1", "1") << listed("I2", "2", "", OfferVO::UNAVAILABLE)
               << listed("C1", "3");
    }
    f->seed(offers);
    f->gateway.serve("/getInstantOffers", FakeGateway::Response::json("{}"));
    f->gateway.serve("/getClearanceOffers", FakeGateway::Response::json("{}"));
    // Seeding may leave events behind. Clearing here means that the menu events checked at the end
    // come from the screen.
    f->recorder.clear();
    screen(navigation);
    // The position depends on mode and market: must-buy is at 3 in a UK step but at 2 in a US
    // step. indexOf gives -1 for a missing tab, which the next check stops before it is announced.
    const int index = int(keysOf(m_pm->tabs()).indexOf(key));
    QVERIFY(index >= 0);
    show(index);
    QCOMPARE(m_pm->selectedKey(), key);
    QCOMPARE(idsOf(m_pm->rows()), ids);
    QCOMPARE(m_pm->emptyShown(), ids.isEmpty());
    QCOMPARE(m_pm->rowLayout(),
             key == Tabs::INSTANT_OFFERS ? OffersViewPM::INSTANT : OffersViewPM::PLAIN);
    // A tab without a request has to close its overlay by itself, because no answer will come to
    // do it.
    if (request.isEmpty()) {
        QVERIFY(!LoadingManager::isOpen());
        QVERIFY(!BaseService::isServiceConnecting());
        // Adding the two counts lets one comparison rule out either request.
        QCOMPARE(f->gateway.requestCount("/getInstantOffers") +
                     f->gateway.requestCount("/getClearanceOffers"),
                 0);
    } else {
        QVERIFY(f->gateway.waitForRequests(1));
        QCOMPARE(f->gateway.requestCount(request), 1);
    }
    if (key == Tabs::INSTANT_OFFERS) {
        // The instant tab clears the new-offers counter and tells the menu.
        QCOMPARE(AppConstants::OFFERS_COUNTER().toInt(), 0);
        QVERIFY(f->recorder.contains(GlobalEvents::UPDATE_MENU_ICON));
        QCOMPARE(f->recorder.last(GlobalEvents::UPDATE_MENU_INDEX).data().toInt(), 6);
    }
}

// In the first row the delay is still running when the screen is left. The second row adds an
// announcement made after leaving.
void tst_OffersViewPM::leavingNeverLeavesTheOverlayUp_data()
{
    QTest::addColumn<bool>("announcedAfter");
    QTest::newRow("left before the tab's rows") << false;
    QTest::newRow("the strip announces the tab once left") << true;
}

// However soon the screen is left, the overlay its tab opened goes with it, and a tab the strip
// announces afterwards opens none.
void tst_OffersViewPM::leavingNeverLeavesTheOverlayUp()
{
    QFETCH(bool, announcedAfter);
    screen(STEP);
    m_pm->tabAnnounced(0);
    QVERIFY(LoadingManager::isOpen());
    // This is the screen's own teardown call and does not delete the C++ object, so m_pm can still
    // be called below.
    m_pm->destroy();
    QVERIFY(!LoadingManager::isOpen());
    if (announcedAfter)
        m_pm->tabAnnounced(0);
    // Lets the full delay pass, so a timer left running from either announcement would fire here
    // and show itself by an open overlay.
    f->time.advance(OffersViewPM::TAB_DELAY_MS);
    QVERIFY(!LoadingManager::isOpen());
}

// The later expiry, T2 on 9 March, is seeded before the sooner one, T1 on 7 March, and Q1 with a
// quantity but no date set comes before both. Seeding order therefore cannot pass for sorted
// order.
void tst_OffersViewPM::instantAnswerReplacesTheList()
{
    OfferVO later = listed("T2", "1");
    later.offrExpDt = QDateTime(QDate(2026, 3, 9), QTime(8, 0), Qt::UTC);
    OfferVO sooner = listed("T1", "2");
    sooner.offrExpDt = QDateTime(QDate(2026, 3, 7), QTime(8, 0), Qt::UTC);
    OfferVO quantity = listed("Q1", "1");
    quantity.avlblQty = 4;
    f->seed(
        {quantity, later, listed("X1", "1", "", OfferVO::UNAVAILABLE), sooner, listed("B1", "0")});
    screen(MENU);
    // Index 1 is the instant tab in menu mode. It lists four rows, X1 included, while B1 stays out
    // because it is in section 0.
    show(1);
    QCOMPARE(idsOf(m_pm->rows()).size(), 4);
    QVERIFY(idsOf(m_pm->rows()).contains("X1"));
    // The answer lists the available ones, timed first, whatever tab is selected.
    show(0);
    // Raising the event takes the place of the gateway's answer. The brochure tab is selected by
    // now, and its rows are still replaced: T1, T2, then Q1, with the unavailable X1 dropped.
    f->bus.raise(OfferEvents::SHOW_INSTANT_OFFERS);
    QCOMPARE(idsOf(m_pm->rows()), (QStringList{"T1", "T2", "Q1"}));
    QVERIFY(!LoadingManager::isOpen());
}

// A row counts as a free item still to add when the offer has frcOffrInd 1 and the order lists it
// with buyOrGet "1". Offer 12 meets both, 13 fails on the order's side, 14 on the offer's side,
// and 15 is not in the order and gets no row.
void tst_OffersViewPM::partiallyQualifiedAndTheFreeItem()
{
    OfferVO forced = listed("12", "0");
    forced.frcOffrInd = 1;
    OfferVO forcedBought = listed("13", "0");
    forcedBought.frcOffrInd = 1;
    OfferVO plain = listed("14", "0");
    OfferVO notInOrder = listed("15", "0");
    notInOrder.frcOffrInd = 1;
    f->seed({forced, forcedBought, plain, notInOrder, listed("W1", "5", "TS_WEXCL")});
    // The order writes the id as "0012" while the stored offer has "12", so the match must not
    // depend on leading zeros.
    selectOrder({QVariantMap{{"offerId", "0012"}, {"buyOrGet", "1"}},
                 QVariantMap{{"offerId", "13"}, {"buyOrGet", "0"}},
                 QVariantMap{{"offerId", "14"}, {"buyOrGet", "1"}}});
    screen(STEP);
    show(0);
    QCOMPARE(m_pm->rowLayout(), OffersViewPM::PARTIAL);
    QCOMPARE(idsOf(m_pm->rows()), (QStringList{"12", "13", "14"}));
    // The stored offers 12 and 13 both have the indicator at 1. The rows show 1 and 0, so the
    // value is worked out for each row and not copied.
    QCOMPARE(m_pm->rows().at(0).toMap().value("frcOffrInd").toInt(), 1);
    QCOMPARE(m_pm->rows().at(1).toMap().value("frcOffrInd").toInt(), 0);
    QCOMPARE(m_pm->rows().at(2).toMap().value("frcOffrInd").toInt(), 0);
    QCOMPARE(m_pm->forcedOfferCount(), 1);

    // On another tab the free item still holds Continue, and the alert leads back.
    show(2);
    m_pm->continueTapped();
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->message().trimmed(),
             m_pm->text("mdfo_add_forced_offer_err"));
    // Drops earlier selections, so the one counted below comes from the alert's button.
    m_selects->clear();
    AlertManager::alertPopup()->pressButton();
    QCOMPARE(m_selects->count(), 1);
    QCOMPARE(m_selects->first().first().toInt(), 0);
    // The order is not marked as checked while the alert blocks Continue.
    QVERIFY(!f->orders->repPendingOrderList().first()->isOffersCheck);

    // Added and re-priced: the order's new list has no free item left.
    selectOrder({QVariantMap{{"offerId", "12"}, {"buyOrGet", "0"}}});
    show(0);
    QCOMPARE(m_pm->forcedOfferCount(), 0);
    m_pm->continueTapped();
    QVERIFY(!AlertManager::isOpen());
    QVERIFY(f->orders->repPendingOrderList().first()->isOffersCheck);
}

void tst_OffersViewPM::seeDetailsRoute_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QVariantList>("items");
    QTest::addColumn<QString>("view");
    // The presence of both a BUY and a GET item decides first. Without that pair, section 5
    // separates one item from several, and section 0 opens the product list even for three.
    QTest::newRow("buy and get, any section")
        << "5" << QVariantList{item("1", "BUY", "L1"), item("2", "GET", "L2")}
        << OfferDetailRoute::BUY_SET;
    QTest::newRow("store, one item") << "5" << listItems(1) << OfferDetailRoute::PRODUCT_LIST;
    QTest::newRow("store, several items") << "5" << listItems(3) << OfferDetailRoute::VARIATIONS;
    QTest::newRow("brochure, several items")
        << "0" << listItems(3) << OfferDetailRoute::PRODUCT_LIST;
    QTest::newRow("no items") << "5" << QVariantList{} << "";
}

void tst_OffersViewPM::seeDetailsRoute()
{
    QFETCH(QString, section);
    QFETCH(QVariantList, items);
    QFETCH(QString, view);
    screen(STEP);
    const QVariantMap offer{{"offrId", "O1"},
                            {"offrSctnId", section},
                            {"offrTyp", "REG"},
                            {"offrTitlTxt", "Title"},
                            {"offerItems", items}};
    // The offer map goes straight in, so no tab has to be shown and nothing has to be seeded.
    const QVariantMap details = m_pm->detailsFor(offer);
    QCOMPARE(details.value("view").toString(), view);
    // Without items there is no view to open, and the payload checks below do not apply.
    if (view.isEmpty())
        return;
    const QVariantMap data = details.value("data").toMap();
    QCOMPARE(data.value("ordType").toString(), QString("REG"));
    QCOMPARE(data.value("prodType").toString(), QString("REG"));
    QCOMPARE(data.value("navigationFromMainMenu").toBool(), false);
    // The payload has two shapes: the product list gets the section, the title and the items as
    // its provider, while the other views get the whole offer under "product".
    if (view == OfferDetailRoute::PRODUCT_LIST) {
        QCOMPARE(data.value("sectionId").toString(), section);
        QCOMPARE(data.value("offerTitle").toString(), QString("Title"));
        QCOMPARE(details.value("dataProvider").toList().size(), items.size());
    } else {
        QCOMPARE(data.value("product").toMap().value("offrId").toString(), QString("O1"));
    }
}

// A total of 0 and an empty quantity both leave the 7 in place, so the band does not fall back to
// nothing. The later quantity "3" arrives as text and replaces it as a number.
void tst_OffersViewPM::bandKeepsTheLastTotal()
{
    screen(MENU);
    f->bus.dispatch(DemoItemsViewEvents(DemoItemsViewEvents::TOTAL_QUANTITY_CHANGE, 7));
    QCOMPARE(m_pm->addedQuantity(), 7);
    f->bus.dispatch(DemoItemsViewEvents(DemoItemsViewEvents::TOTAL_QUANTITY_CHANGE, 0));
    f->bus.dispatch(DemoItemsViewEvents(DemoItemsViewEvents::QUANTITY_CHANGE, QString()));
    QCOMPARE(m_pm->addedQuantity(), 7);
    QCOMPARE(m_pm->bandText(), QString("[You added 7 items to your order.]"));
    f->bus.dispatch(DemoItemsViewEvents(DemoItemsViewEvents::QUANTITY_CHANGE, QString("3")));
    QCOMPARE(m_pm->addedQuantity(), 3);
}

// The moves are applied in turn before the release. Going past the threshold arms the reload,
// coming back to -100 disarms it, and coming back to 0 does not, which lets a list that has sprung
// back to the top still reload.
void tst_OffersViewPM::pullToRefresh_data()
{
    QTest::addColumn<QList<double>>("moves");
    QTest::addColumn<bool>("reloads");
    QTest::newRow("-121 reloads") << QList<double>{-121} << true;
    QTest::newRow("-100 does not") << QList<double>{-100} << false;
    QTest::newRow("back to -100 after -130 disarms") << QList<double>{-130, -100} << false;
    QTest::newRow("back at the top after -130 stays armed") << QList<double>{-130, 0} << true;
}

void tst_OffersViewPM::pullToRefresh()
{
    QFETCH(QList<double>, moves);
    QFETCH(bool, reloads);
    // Starts as loaded, so that the flag turning false shows that a reload has begun.
    f->config->isOffersLoaded = true;
    f->serve("getPromotions", R"({"getOffersResp":{"success":true,"offers":[]}})");
    screen(MENU);
    // Every row begins with this short pull, which must show progress of 40 without arming
    // anything by itself. The release below has to bring the progress back to 0 whether or not it
    // reloads.
    m_pm->pullMoved(-60);
    QCOMPARE(m_pm->pullProgress(), 40.0);
    for (double v : moves)
        m_pm->pullMoved(v);
    m_pm->pullReleased();
    QCOMPARE(m_pm->pullProgress(), 0.0);
    QCOMPARE(m_pm->loading(), reloads);
    QCOMPARE(f->config->isOffersLoaded, !reloads);
    if (reloads)
        QVERIFY(f->gateway.waitForRequests(1));
    else
        QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(f->gateway.requestCount("/getPromotions"), reloads ? 1 : 0);
}

// A pull refused offline downloads nothing, so no answer ends its loading: the empty screen
// must still answer the next pull once the network is back.
void tst_OffersViewPM::offlinePullLeavesTheNextPullWorking()
{
    f->config->isOffersLoaded = true;
    f->serve("getPromotions", R"({"getOffersResp":{"success":true,"offers":[]}})");
    screen(MENU);
    QVERIFY(m_fixture.setOnline(false));
    // The empty screen reports its pull through outerScrolled, with no separate release. The same
    // distance is used both times, so only the network state differs.
    m_pm->outerScrolled(-100);
    QVERIFY(AlertManager::isOpen());
    AlertManager::closeAlert();
    QVERIFY(m_fixture.setOnline(true));
    m_pm->outerScrolled(-100);
    // The request leaves asynchronously, so the count is polled. It is exactly 1 because the
    // refused pull sent nothing.
    QTRY_COMPARE(f->gateway.requestCount("/getPromotions"), 1);
}

// In the selected column -1 stands for no selection requested. The downloads column counts
// promotion requests.
void tst_OffersViewPM::openingByMode_data()
{
    QTest::addColumn<QVariantMap>("navigation");
    QTest::addColumn<int>("instantTab");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("online");
    QTest::addColumn<int>("downloads");
    QTest::addColumn<int>("selected");
    // A copy of the menu navigation with the notification mark added, so step mode is still
    // expected to be off.
    QVariantMap pushed = MENU;
    pushed.insert("isNotification", true);
    QTest::newRow("stored lists: first tab") << MENU << 1 << true << true << 0 << 0;
    QTest::newRow("not loaded: download") << STEP << 1 << false << true << 1 << 0;
    // The lists are already loaded here and are downloaded all the same. The next row, without the
    // instant tab, keeps the stored ones.
    QTest::newRow("push with the instant tab: download, then instant")
        << pushed << 1 << true << true << 1 << 1;
    QTest::newRow("push without the instant tab: as the menu")
        << pushed << 0 << true << true << 0 << 0;
    QTest::newRow("offline, not loaded: alert") << STEP << 1 << false << false << 0 << -1;
}

void tst_OffersViewPM::openingByMode()
{
    QFETCH(QVariantMap, navigation);
    QFETCH(int, instantTab);
    QFETCH(bool, loaded);
    QFETCH(bool, online);
    QFETCH(int, downloads);
    QFETCH(int, selected);
    FullRepOrderingVO block = *f->config->settings()->fullRepOrderingBlock();
    block.globalOffersShowInstantOffers = instantTab;
    block.disableTevar = 1;
    f->setBlock(block);
    f->config->isOffersLoaded = loaded;
    f->serve("getPromotions", offersAnswer({offerJson("B1", "0"), offerJson("I1", "1")}));
    // The network goes down before the screen exists, so opening itself meets the offline state.
    if (!online)
        QVERIFY(m_fixture.setOnline(false));
    screen(navigation);
    m_pm->activate();
    // Waits for the event and not just for the request, because the selection and the loaded flag
    // below depend on the answer having been handled.
    if (downloads)
        QTRY_VERIFY(f->recorder.contains(ViewEvent::SHOW_SPECIAL_OFFERS));
    else
        QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(f->gateway.requestCount("/getPromotions"), downloads);
    // Takes the last selection, the one the screen ends on.
    QCOMPARE(m_selects->isEmpty() ? -1 : m_selects->last().first().toInt(), selected);
    QCOMPARE(AlertManager::isOpen(), !online);
    // Opening merely asks for a tab. None has been announced in this test, so the list stays
    // hidden.
    QVERIFY(!m_pm->listShown());
    QCOMPARE(m_pm->stepMode(), navigation == STEP);
    if (downloads)
        QCOMPARE(f->config->isOffersLoaded, true);
}

QTEST_MAIN(tst_OffersViewPM)
#include "tst_OffersViewPM.moc"
