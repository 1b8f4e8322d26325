/*
 * Takes one order through limits, pricing, offers, merge, validation and submission, and ends with
 * a delete that is refused. The models are beans of one Context and publish on one EventBus; a
 * recorder collects their events, and answered() waits for the event of each step before the next
 * step is called. The steps run in sequence on the same selected order.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "order/model/events/PricingDetailsEvent.h"
#include "order/model/model/PricingDetailModel.h"
#include "order/model/model/ProdTypeLimitModel.h"
#include "order/model/model/RepPendingOrderModel.h"
#include "support/BusRecorder.h"
#include "support/FakeTime.h"
#include "support/FakeTokenRenewer.h"
#include "support/TempAppStorage.h"

#include <QTest>

// Demonstration mode: the limits, the pricing, the offers and every change of a pending order
// are answered by the packaged answers, so the checkout runs offline.
class tst_PendingOrderChangesDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void packagedAnswersWalkTheChanges();

private:
    bool answered(const EventKey& key);

    // Both point at locals of the running test function, so answered() may be called only while
    // that function is active.
    FakeTime* m_time = nullptr;
    BusRecorder* m_recorder = nullptr;
};

// Polls until the event has been recorded or five seconds of real time have passed. An event
// recorded earlier satisfies it at once, so it can wait only for the first event of a key; the
// test uses each key once.
bool tst_PendingOrderChangesDemo::answered(const EventKey& key)
{
    return QTest::qWaitFor(
        [&] {
            // Advancing by zero on each poll keeps the fake date at 10 January 2027 however long
            // the wait takes.
            m_time->advance(0);
            return m_recorder->contains(key);
        },
        5000);
}

void tst_PendingOrderChangesDemo::packagedAnswersWalkTheChanges()
{
    // Locals are destroyed in reverse order, so the storage outlives the context with its data
    // models, and the bus outlives the recorder and the context that were built on it.
    TempAppStorage storage;
    FakeTime time{QDateTime(QDate(2027, 1, 10), QTime(8, 0), Qt::UTC)};
    m_time = &time;
    EventBus bus;
    BusRecorder recorder{bus};
    m_recorder = &recorder;
    Context context{bus};
    auto* local = context.add<LocalDataModel>("localModel");
    auto* encrypted = context.add<EncryptedLocalDataModel>("encryptLocalModel");
    auto* config = context.add<AppConfigModel>("appConfigModel");
    context.add<CodeLookupConfigModel>("codeLookupConfigModel");
    context.add<LanguageModel>("languageModel");
    context.add<FakeTokenRenewer>("loginModel");
    auto* orders = context.add<RepPendingOrderModel>("repPendingOrderModel");
    auto* pricing = context.add<PricingDetailModel>("pricingDetailModel");
    auto* limits = context.add<ProdTypeLimitModel>("prodTypeLimitModel");
    context.start();
    // Both local stores are connected before the first model call.
    QVERIFY(local->connect());
    QVERIFY(encrypted->connect());
    AppConfigVO settings;
    settings.fullRepOrdering = QVariant::fromValue(FullRepOrderingVO());
    config->setSettings(settings);
    UserVO& user = config->userVO();
    user.marketCode = "UK";
    user.langCode = "en";
    user.userId = "demo";
    user.acctNr = "A1";
    user.token = "T0";
    user.isRep = 1;
    // This flag is static and outlives the context, so it is switched back at the end of the test.
    AppConstants::supportFullRepOrd = true;

    limits->loadProdTypeLimit();
    QVERIFY(answered(ProdTypeLimitModelEvent::GET_PROD_TYPE_LIMIT_SUCCESS));
    QCOMPARE(limits->getProdTypeLimitVO("BRCH").prodLimit, 5.0);
    // Asking for OTSLS returns the entry whose own type is DEFAULT, so a caller cannot rely on
    // getting back the type it asked for.
    QCOMPARE(limits->getProdTypeLimitVO("OTSLS").prodType, QString("DEFAULT"));

    auto order = std::make_shared<RepPendingOrderVO>();
    order->ordId = 880004;
    order->cmpgnNr = 3;
    order->cmpgnYrNr = "2027";
    order->orderTyp = "REG";
    RepPendingOrderDetailVO detail;
    detail.cmpgnNr = "3";
    detail.cmpgnYrNr = "2027";
    detail.ordId = 880004;
    OrderItemVO line;
    line.lineNr = "12121";
    line.ordDetlId = "G1";
    line.qty = 3;
    line.itemCampaignNr = "3";
    // The line carries a two-digit year, while the order and its detail carry "2027".
    line.itemCampaignYear = "27";
    detail.items = {line};
    // The variant takes a copy, so the detail has to be complete here; later changes to the local
    // would not reach the order.
    order->repPendingOrderDetailVO = QVariant::fromValue(detail);
    // The model shares this order, and the merge, validation and submission below are called
    // without naming it.
    orders->setSelectedRepPendingOrderVO(order);

    pricing->loadPricingDetails(*order);
    QVERIFY(answered(PricingDetailsEvent::PRICING_DETAILS_LOADED));
    QVERIFY(pricing->isApiResposneScs);
    // The pricing and the confirmation of this order, not of the first saved one.
    QCOMPARE(pricing->pricingDetailsVO->totalUnits, 4.0);
    pricing->loadOffers(*order);
    QVERIFY(answered(PricingDetailsEvent::PRICING_OFFERS_LOADED));
    QVERIFY(pricing->isPartQflOffersLoaded());

    orders->submitOrderForRep(line);
    QVERIFY(answered(RepPendingOrderModelEvent::MERGE_REP_ORDER_SUCCESS));
    orders->verifyItems();
    QVERIFY(answered(RepPendingOrderModelEvent::REP_PENDING_ORDER_VALIDATE_SUCCESS));
    orders->doPlaceOrder();
    QVERIFY(answered(RepPendingOrderModelEvent::SUBMIT_REP_ORDER_SUCCESS));
    // The confirmation number contains the id of the selected order, 880004, which ties the answer
    // to this order.
    QCOMPARE(orders->repSubmitOrderResponseVO->ordCnfrmtnNbr, QString("DEMO-880004"));
    // The packaged list cannot lose an order, so the packaged delete refuses with its reason.
    orders->deleteRepOrder(QVariantMap{{"orderId", "880004"}, {"rowNr", "1"}});
    QVERIFY(answered(RepPendingOrderModelEvent::ORDER_DELETED_FAIL));
    QCOMPARE(recorder.last(RepPendingOrderModelEvent::ORDER_DELETED_FAIL)
                 .dataMap()
                 .value("errorMsg")
                 .toString(),
             QString("Saved orders stay as they are in the demonstration: this order was not "
                     "deleted."));
    // The refusal must not be accompanied by the success event.
    QCOMPARE(recorder.count(RepPendingOrderModelEvent::ORDER_DELETED), 0);

    // The recorder has collected since the start, so these two counts cover all steps, including
    // one that published an error and its expected event.
    QCOMPARE(recorder.count(AppErrorEvent::ON_RESULT_ERROR), 0);
    QCOMPARE(recorder.count(AppErrorEvent::NETWORK_FAILURE), 0);
    AppConstants::supportFullRepOrd = false;
}

// No window system is needed, as the test runs on a QCoreApplication.
QTEST_GUILESS_MAIN(tst_PendingOrderChangesDemo)
#include "tst_PendingOrderChangesDemo.moc"
