#include "addons/events/DemoItemsViewEvents.h"
#include "configuration/model/LanguageModel.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppDataEvent.h"
#include "core/events/NetworkEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "offers/events/OfferEvents.h"
#include "offers/model/presentation/OffersPresentationModel.h"
#include "offers/OffersFixture.h"
#include "order/model/events/PricingDetailsEvent.h"
#include "order/model/events/RepPendingOrderModelEvent.h"
#include "profile/model/IRepProfileModel.h"
#include "shell/events/OffersModelEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/model/CounterModel.h"
#include "shell/model/vo/CounterVO.h"
#include "support/FakeNetworkChangeNotifier.h"

#include <memory>

namespace {
// The profile as far as the instant offers depend on it: records its reloads.
class FakeRepProfile : public Bean, public IRepProfileModel {
public:
    RepProfileVO profile;
    int reloads = 0;

    void getData() override {}
    void resetModel() override {}
    const RepProfileVO& repProfile() const override { return profile; }
    void loadRepProfile() override { ++reloads; }
    void setRepProfile(const RepProfileVO& record) override { profile = record; }
    void saveData() override {}
    bool repQPEnrlmntStatus() const override { return false; }
    QString payByChkStusCd() const override { return {}; }
    bool pymtPinStusCdAvlblty() const override { return false; }
};

OfferWishlistItemVO line(const QString& lineNr)
{
    OfferWishlistItemVO item;
    item.lineNr = lineNr;
    item.campaignYear = 2026;
    item.campaignNumber = 5;
    item.quantity = 2;
    item.customerId = "0";
    item.orderType = "REG";
    return item;
}
} // namespace

class tst_OffersPresentationModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void offlineRequestsNothing_data();
    void offlineRequestsNothing();
    void pendingOrdersOfflineCloseAtOnce();
    void instantOffersAskTheProfileFirstOnlyWhenItMatters_data();
    void instantOffersAskTheProfileFirstOnlyWhenItMatters();
    void profileAnswerLeadsToInstantOffers_data();
    void profileAnswerLeadsToInstantOffers();
    void promotionsAnswer_data();
    void promotionsAnswer();
    void segmentedOffersHoldTheOverlay_data();
    void segmentedOffersHoldTheOverlay();
    void modelAnswersReachEveryLiveInstance_data();
    void modelAnswersReachEveryLiveInstance();
    void partiallyQualifiedOffersFollowThePricing_data();
    void partiallyQualifiedOffersFollowThePricing();
    void quantityChangesOfTheTwoClassesStayApart();
    void submitOfferTellsWhetherItSent_data();
    void submitOfferTellsWhetherItSent();
    void destroyedInstanceNoLongerReacts();

private:
    bool startOnline(bool online);
    OffersPresentationModel* another();
    QString text(const QString& key) const;
    void setOrdering(int enableSegmentedOrd, int supportOfferSegmentation);

    std::unique_ptr<OffersFixture> f;
    FakeRepProfile* m_profile = nullptr;
    OffersPresentationModel* m_pm = nullptr;
    QList<OffersPresentationModel*> m_others;
    QObject m_owner;
};

void tst_OffersPresentationModel::init()
{
    QVERIFY(startOnline(true));
}

bool tst_OffersPresentationModel::startOnline(bool online)
{
    LoadingManager::hideBusyLoader();
    AlertManager::closeAlert();
    f = std::make_unique<OffersFixture>(false, [this, online](OffersFixture& fixture) {
        fixture.gateway.serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
        Settings::setOverride("networkProbeUrl", online ? fixture.gateway.url("/probe").toString()
                                                        : QString("http://127.0.0.1:9/probe"));
        Context& context = fixture.context;
        context.add<NetworkManager>(
            "networkManager",
            std::make_unique<NetworkManager>(std::make_unique<FakeNetworkChangeNotifier>()));
        context.add<CounterModel>("counterModel");
        context.add<LanguageModel>("languageModel");
        m_profile = context.add<FakeRepProfile>("repProfile");
    });
    if (!QTest::qWaitFor(
            [this] { return f->recorder.contains(NetworkEvent::NETWORK_CONNECTION_STATUS); }))
        return false;
    f->gateway.clearRequests();
    f->recorder.clear();
    setOrdering(0, 0);
    m_pm = f->context.create<OffersPresentationModel>(&m_owner);
    return m_pm && f->context.get<NetworkManager>()->hasNetworkConnection() == online;
}

void tst_OffersPresentationModel::cleanup()
{
    for (OffersPresentationModel* pm : std::as_const(m_others))
        pm->destroy();
    m_others.clear();
    if (m_pm)
        m_pm->destroy();
    m_pm = nullptr;
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
    AppConstants::setOFFERS_COUNTER(0);
    Settings::setOverride("networkProbeUrl", QVariant());
    f.reset();
}

OffersPresentationModel* tst_OffersPresentationModel::another()
{
    m_others.append(f->context.create<OffersPresentationModel>(&m_owner));
    return m_others.last();
}

QString tst_OffersPresentationModel::text(const QString& key) const
{
    return f->context.get<LanguageModel>()->languageResourceVO().text(key);
}

void tst_OffersPresentationModel::setOrdering(int enableSegmentedOrd, int supportOfferSegmentation)
{
    FullRepOrderingVO block;
    block.disableTevar = 1;
    block.enableSegmentedOrd = enableSegmentedOrd;
    block.supportOfferSegmentation = supportOfferSegmentation;
    f->setBlock(block);
}

void tst_OffersPresentationModel::offlineRequestsNothing_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("hidesOverlay");
    QTest::newRow("promotions") << "getOffers" << true;
    QTest::newRow("instant offers") << "getInstantOffers" << true;
    QTest::newRow("clearance offers") << "getClearanceOffers" << true;
    QTest::newRow("adding items leaves the overlay") << "submitOffer" << false;
}

void tst_OffersPresentationModel::offlineRequestsNothing()
{
    QFETCH(QString, operation);
    QFETCH(bool, hidesOverlay);
    cleanup();
    QVERIFY(startOnline(false));
    LoadingManager::showBusyLoader();

    if (operation == "submitOffer")
        QVERIFY(!m_pm->submitOffer(QList<OfferWishlistItemVO>{line("11111")}));
    else
        QVERIFY(QMetaObject::invokeMethod(m_pm, operation.toLatin1()));

    QCOMPARE(LoadingManager::isOpen(), !hidesOverlay);
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->message().trimmed(), text("orders_no_connection_subtext"));
    QCOMPARE(AlertManager::alertPopup()->title(), text("global_title_error"));
    QCOMPARE(AlertManager::alertPopup()->alertButtonText(), text("global_button_ok"));
    QCOMPARE(m_profile->reloads, 0);
    QTest::qWait(0);
    QCOMPARE(f->gateway.requestCount(), 0);
    QVERIFY(!f->config->isMergeRepCalled);
}

void tst_OffersPresentationModel::pendingOrdersOfflineCloseAtOnce()
{
    cleanup();
    QVERIFY(startOnline(false));

    m_pm->loadRepPendingOrders();

    QCOMPARE(f->recorder.count(OfferEvents::SHOW_OFFER_LIST), 1);
    QVERIFY(!AlertManager::isOpen());
    QTest::qWait(0);
    QCOMPARE(f->gateway.requestCount(), 0);
}

void tst_OffersPresentationModel::instantOffersAskTheProfileFirstOnlyWhenItMatters_data()
{
    QTest::addColumn<bool>("reloadProfileFirst");
    QTest::addColumn<int>("enableSegmentedOrd");
    QTest::addColumn<int>("tevarAvailable");
    QTest::addColumn<bool>("profileFirst");
    QTest::newRow("segmented, no TEVAR") << true << 1 << 0 << true;
    QTest::newRow("not asked for") << false << 1 << 0 << false;
    QTest::newRow("segmented ordering off") << true << 0 << 0 << false;
    QTest::newRow("TEVAR available") << true << 1 << 1 << false;
}

void tst_OffersPresentationModel::instantOffersAskTheProfileFirstOnlyWhenItMatters()
{
    QFETCH(bool, reloadProfileFirst);
    QFETCH(int, enableSegmentedOrd);
    QFETCH(int, tevarAvailable);
    QFETCH(bool, profileFirst);
    setOrdering(enableSegmentedOrd, 0);
    m_profile->profile.tevarAvailable = tevarAvailable;
    f->serve("getInstantOffers", R"({"instantOffers":{"success":true,"offers":[]}})");

    m_pm->getInstantOffers(reloadProfileFirst);

    QVERIFY(LoadingManager::isOpen());
    QCOMPARE(m_profile->reloads, profileFirst ? 1 : 0);
    if (profileFirst) {
        QTest::qWait(0);
        QCOMPARE(f->gateway.requestCount(), 0);
        return;
    }
    QVERIFY(f->settle(0, 1));
    QCOMPARE(f->gateway.requestsTo("/getInstantOffers").size(), 1);
    QCOMPARE(f->recorder.count(OfferEvents::SHOW_INSTANT_OFFERS), 1);
}

void tst_OffersPresentationModel::profileAnswerLeadsToInstantOffers_data()
{
    QTest::addColumn<EventKey>("answer");
    QTest::newRow("loaded") << AppDataEvent::REP_PROFILE_LOADED;
    QTest::newRow("failed") << AppDataEvent::REP_PROFILE_LOAD_FAILURE;
}

// Also a sync's profile step: the instance reacts whoever asked for the profile.
void tst_OffersPresentationModel::profileAnswerLeadsToInstantOffers()
{
    QFETCH(EventKey, answer);
    setOrdering(1, 0);
    f->serve("getInstantOffers", R"({"instantOffers":{"success":false}})");
    m_pm->getInstantOffers(true);
    QCOMPARE(m_profile->reloads, 1);

    f->bus.raise(answer);

    QVERIFY(f->settle(0, 1));
    QCOMPARE(f->gateway.requestsTo("/getInstantOffers").size(), 1);
    QCOMPARE(f->recorder.count(OfferEvents::INSTANT_OFFERS_FAILURE), 1);
}

void tst_OffersPresentationModel::promotionsAnswer_data()
{
    QTest::addColumn<FakeGateway::Response>("response");
    QTest::addColumn<QStringList>("raised");
    const auto answer = [](const QByteArray& body) { return FakeGateway::Response::json(body); };
    QTest::newRow("listed") << answer(offersAnswer({offerJson("1", "1")}))
                            << QStringList{ViewEvent::SHOW_SPECIAL_OFFERS.type};
    QTest::newRow("refused") << answer(R"({"getOffersResp":{"success":false}})")
                             << QStringList{OfferEvents::PROMOTIONS_FAILURE.type};
    QTest::newRow("a server error page")
        << FakeGateway::Response::text("<html>down</html>", 500, "text/html") << QStringList();
    QTest::newRow("unreadable") << answer("{not json") << QStringList();
    FakeGateway::Response hang = answer("{}");
    hang.hang = true;
    QTest::newRow("no answer") << hang << QStringList();
}

void tst_OffersPresentationModel::promotionsAnswer()
{
    QFETCH(FakeGateway::Response, response);
    QFETCH(QStringList, raised);
    AppConstants::setOFFERS_COUNTER(7);
    f->gateway.serve("/getPromotions", response);

    m_pm->getOffers();
    QVERIFY(LoadingManager::isOpen());
    if (response.hang)
        QVERIFY(f->gateway.waitForRequests(1));
    else
        QVERIFY(f->settle(0, 1));

    QStringList seen;
    for (const Event& event : f->recorder.events()) {
        if (event.key() == ViewEvent::SHOW_SPECIAL_OFFERS ||
            event.key().eventClass == OfferEvents::CLASS)
            seen << event.key().type;
    }
    QCOMPARE(seen, raised);
    if (raised.isEmpty()) {
        // The model reports such answers as app-wide errors; this model raises nothing.
        QCOMPARE(AppConstants::OFFERS_COUNTER().toInt(), 7);
        return;
    }
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(AppConstants::OFFERS_COUNTER().toInt(), f->model->newOffersCount());
    const QList<CounterVO> stored = f->local->getAllItems<CounterVO>();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().newOffers, f->model->newOffersCount());
}

void tst_OffersPresentationModel::segmentedOffersHoldTheOverlay_data()
{
    QTest::addColumn<QByteArray>("segmented");
    QTest::newRow("listed") << json(
        {{"segmentedOffersResp",
          QJsonObject{
              {"success", true},
              {"repOffers", QJsonObject{{"offers", QJsonArray{QJsonObject{{"offrId", "1"}}}}}}}}});
    QTest::newRow("none listed") << QByteArray(R"({"segmentedOffersResp":{"success":false}})");
}

void tst_OffersPresentationModel::segmentedOffersHoldTheOverlay()
{
    QFETCH(QByteArray, segmented);
    setOrdering(0, 1);
    f->serve("getPromotions", offersAnswer({offerJson("1", "0")}));
    FakeGateway::Response slow = FakeGateway::Response::json(segmented);
    slow.delayMs = 300;
    f->gateway.serve("/getSgmntOffers", slow);

    m_pm->getOffers();
    QVERIFY(f->gateway.waitForRequests(2));

    QVERIFY(f->recorder.contains(OffersModelEvent::GET_PROMOTIONS_SUCCESS));
    QVERIFY(!f->recorder.contains(ViewEvent::SHOW_SPECIAL_OFFERS));
    QVERIFY(LoadingManager::isOpen());
    QVERIFY(
        QTest::qWaitFor([this] { return f->recorder.contains(ViewEvent::SHOW_SPECIAL_OFFERS); }));
    QCOMPARE(f->recorder.count(ViewEvent::SHOW_SPECIAL_OFFERS), 1);
    QVERIFY(!LoadingManager::isOpen());
}

void tst_OffersPresentationModel::modelAnswersReachEveryLiveInstance_data()
{
    QTest::addColumn<EventKey>("answer");
    QTest::addColumn<EventKey>("raised");
    QTest::newRow("instant offers")
        << OffersModelEvent::GET_INSTANT_OFFERS_SUCCESS << OfferEvents::SHOW_INSTANT_OFFERS;
    QTest::newRow("instant offers refused")
        << OffersModelEvent::GET_INSTANT_OFFERS_FAILURE << OfferEvents::INSTANT_OFFERS_FAILURE;
    QTest::newRow("clearance offers")
        << OffersModelEvent::GET_CLEARANCE_OFFERS_SUCCESS << OfferEvents::SHOW_CLEARANCE_OFFERS;
    QTest::newRow("clearance offers refused")
        << OffersModelEvent::GET_CLEARANCE_OFFERS_FAILURE << OfferEvents::CLEARANCE_OFFERS_FAILURE;
    QTest::newRow("pending orders")
        << RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED << OfferEvents::SHOW_OFFER_LIST;
    QTest::newRow("no pending orders")
        << RepPendingOrderModelEvent::REP_PENDING_ORDER_NOT_FOUND << OfferEvents::SHOW_OFFER_LIST;
    QTest::newRow("pricing") << PricingDetailsEvent::PRICING_DETAILS_LOADED
                             << OfferEvents::SHOW_PARTAILLY_QUALIFIED_OFFERS;
    QTest::newRow("no pricing") << PricingDetailsEvent::PRICING_DETAILS_NOT_FOUND
                                << OfferEvents::SHOW_PARTAILLY_QUALIFIED_OFFERS;
    QTest::newRow("promotions refused")
        << OffersModelEvent::GET_PROMOTIONS_FAILURE << OfferEvents::PROMOTIONS_FAILURE;
}

void tst_OffersPresentationModel::modelAnswersReachEveryLiveInstance()
{
    QFETCH(EventKey, answer);
    QFETCH(EventKey, raised);
    QVERIFY(another());

    f->bus.raise(answer);

    QCOMPARE(f->recorder.count(raised), 2);
}

void tst_OffersPresentationModel::partiallyQualifiedOffersFollowThePricing_data()
{
    QTest::addColumn<bool>("selectedOrder");
    QTest::addColumn<int>("requests");
    QTest::newRow("priced again, not found") << true << 1;
    QTest::newRow("no order to price") << false << 0;
}

void tst_OffersPresentationModel::partiallyQualifiedOffersFollowThePricing()
{
    QFETCH(bool, selectedOrder);
    QFETCH(int, requests);
    if (selectedOrder) {
        RepPendingOrderVO order;
        order.ordId = 42;
        order.cmpgnNr = 5;
        order.cmpgnYrNr = "2026";
        f->orders->setSelectedRepPendingOrderVO(order);
    }
    f->serve("calcOrder", R"({"order":{"success":false}})");

    m_pm->getPartaillyQualifiedOffers();
    if (requests)
        QVERIFY(f->settle(0, requests));

    QVERIFY(QTest::qWaitFor(
        [this] { return f->recorder.contains(OfferEvents::SHOW_PARTAILLY_QUALIFIED_OFFERS); }));
    QCOMPARE(f->gateway.requestsTo("/calcOrder").size(), requests);
    QVERIFY(!LoadingManager::isOpen());
}

void tst_OffersPresentationModel::quantityChangesOfTheTwoClassesStayApart()
{
    QStringList offerRows;
    QStringList variationRows;
    QObject listener;
    f->bus.on(OfferEvents::QUANTITY_CHANGE, &listener,
              [&](const Event& event) { offerRows << event.data().toString(); });
    f->bus.on(DemoItemsViewEvents::QUANTITY_CHANGE, &listener,
              [&](const Event& event) { variationRows << event.data().toString(); });
    QCOMPARE(OfferEvents::QUANTITY_CHANGE.type, DemoItemsViewEvents::QUANTITY_CHANGE.type);

    f->bus.dispatch(DemoItemsViewEvents(DemoItemsViewEvents::QUANTITY_CHANGE, "3"));
    f->bus.dispatch(OfferEvents(OfferEvents::QUANTITY_CHANGE, "5"));

    QCOMPARE(offerRows, QStringList{"5"});
    QCOMPARE(variationRows, QStringList{"3"});
}

void tst_OffersPresentationModel::submitOfferTellsWhetherItSent_data()
{
    QTest::addColumn<bool>("mergeRunning");
    QTest::addColumn<int>("items");
    QTest::addColumn<bool>("sent");
    QTest::newRow("no merge running") << false << 2 << true;
    QTest::newRow("a merge running elsewhere") << true << 2 << false;
    QTest::newRow("no items") << false << 0 << false;
}

void tst_OffersPresentationModel::submitOfferTellsWhetherItSent()
{
    QFETCH(bool, mergeRunning);
    QFETCH(int, items);
    QFETCH(bool, sent);
    f->config->isMergeRepCalled = mergeRunning;
    f->serve("mergeRepOrder", R"({"order":{"success":true}})");
    QVariantList chosen;
    for (int i = 0; i < items; ++i)
        chosen << QVariant::fromValue(line(QString::number(10000 + i)));

    QCOMPARE(m_pm->submitOffer(chosen), sent);

    QCOMPARE(LoadingManager::isOpen(), items > 0);
    if (!sent) {
        QTest::qWait(0);
        QCOMPARE(f->gateway.requestCount(), 0);
        return;
    }
    QVERIFY(f->settle(0, 1));
    const QJsonObject order = f->lastEnvelope("mergeRepOrder", "order");
    QCOMPARE(order.value("funcName").toString(),
             OffersPresentationModel::SUBMIT_TAG + "_submitRepOffers");
    QCOMPARE(order.value("items").toArray().size(), items);
}

void tst_OffersPresentationModel::destroyedInstanceNoLongerReacts()
{
    OffersPresentationModel* other = another();
    other->destroy();
    m_others.clear();

    f->bus.raise(RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED);

    QCOMPARE(f->recorder.count(OfferEvents::SHOW_OFFER_LIST), 1);
}

QTEST_MAIN(tst_OffersPresentationModel)
#include "tst_OffersPresentationModel.moc"
