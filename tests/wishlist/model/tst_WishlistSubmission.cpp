/*
 * Sends wishlist orders, representative checks and customer checks to a local fake gateway and
 * compares both ends: the JSON the model sends and the one result event it announces. A case sets
 * the user and the bag, serves an answer, calls the model and waits for the exchange to settle
 * before reading anything back. Customers and representatives take different paths through
 * ordering, with different tokens, payloads and reactions to a fault. Many cases come as a pair, a
 * table of answers and the test that runs each row.
 */
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "wishlist/events/WishlistModelEvent.h"
#include "wishlist/WishlistHarness.h"

#include <QJsonArray>

#include <functional>

using Event_ = WishlistModelEvent;

namespace {
const QString ORDER = "SubmitCustomerOrder";

QByteArray orderAnswer(const QJsonObject& response)
{
    return jsonOf({{"custOrderResponse", response}});
}

// A fault comes in an envelope of its own, in place of the block a service normally answers with;
// one row below sends both to see which wins.
QByteArray fault(const QString& code, const QString& msg)
{
    return jsonOf({{"QVSFault", QJsonObject{{"code", code}, {"msg", msg}}}});
}

// The success flag sits beside data while the status sits inside it, so a check can fail on
// either.
QByteArray profileAnswer(bool success, const QString& status)
{
    return jsonOf({{"profile", QJsonObject{{"success", success},
                                           {"data", QJsonObject{{"repStusCd", status}}}}}});
}

QByteArray checkAnswer(const QJsonObject& block)
{
    return jsonOf({{"custProfile", block}});
}
} // namespace

class tst_WishlistSubmission : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void orderRequest_data();
    void orderRequest();
    void customerOrderAnswers_data();
    void customerOrderAnswers();
    void repOrderAnswerReplacesTheToken();
    void repOrderFaults_data();
    void repOrderFaults();
    void repOrderRenewsTheToken();
    void repOrderTransportFailure();
    void repCheck_data();
    void repCheck();
    void repCheckAsksForTheFormOnlyWhenTold();
    void customerCheck_data();
    void customerCheck();
    void transportFailureCodes_data();
    void transportFailureCodes();
    void packagedAnswersSucceed();

private:
    void serve(const QString& service, const QByteArray& answer);
    void startRep();
    void addBag();
    QList<Event> outcome() const;

    std::unique_ptr<WishlistHarness> h;
};

void tst_WishlistSubmission::init()
{
    h = std::make_unique<WishlistHarness>();
    QVERIFY(h->start());
    h->setDefaultCampaign("26", "04");
    h->allowStatuses({"FULL"});
    UserVO& user = h->appConfig->userVO();
    user.customerUserId = "CU1";
    user.acctNr = "A77";
    // Starts at 1 so that a reset to 0 by the order answer shows, as does its staying at 1 after a
    // failure.
    user.isLocalAssociatedOnly = 1;
}

void tst_WishlistSubmission::cleanup()
{
    h.reset();
}

void tst_WishlistSubmission::serve(const QString& service, const QByteArray& answer)
{
    h->gateway->serve("/" + service, FakeGateway::Response::json(answer));
}

// Turns the user from init into a signed-in representative. Call it before the order is sent,
// since user id and token go into the request.
void tst_WishlistSubmission::startRep()
{
    UserVO& user = h->appConfig->userVO();
    user.isRep = 1;
    user.userId = "rep7";
    user.token = "T1";
    h->neighbours->profile.acctTyp = "REP";
}

// One line of 3 at 4.50, so the analytics text below shows 13.50. Its customer C9 differs from the
// user's own CU1, which tells apart whose number an order carries.
void tst_WishlistSubmission::addBag()
{
    WishlistItemPtr item = line("123", 3, "C9", "Anna");
    item->price = Money::fromDecimalText(u"4.5");
    h->model->addItem(item);
}

// Keeps the model's own events and the application errors, and drops others such as the count
// refresh that adding a line sends. A size of 1 therefore means exactly one result was announced.
QList<Event> tst_WishlistSubmission::outcome() const
{
    QList<Event> events;
    for (const Event& event : h->recorder->events()) {
        if (event.eventClass() == Event_::CLASS || event.eventClass() == AppErrorEvent::CLASS)
            events.append(event);
    }
    return events;
}

void tst_WishlistSubmission::orderRequest_data()
{
    QTest::addColumn<bool>("rep");
    QTest::addColumn<QString>("version");
    // Empty where the field has to be missing: version 1 names no submitter, while versions 2 and
    // 2.1 send CUST or REP.
    QTest::addColumn<QString>("submitter");
    QTest::addColumn<QString>("custId");

    QTest::newRow("customer, version 1") << false << "1"
                                         << ""
                                         << "CU1";
    QTest::newRow("customer, version 2") << false << "2"
                                         << "CUST"
                                         << "CU1";
    QTest::newRow("representative, version 1") << true << "1"
                                               << ""
                                               << "C9";
    QTest::newRow("representative, version 2.1") << true << "2.1"
                                                 << "REP"
                                                 << "C9";
}

void tst_WishlistSubmission::orderRequest()
{
    QFETCH(bool, rep);
    QFETCH(QString, version);
    QFETCH(QString, submitter);
    QFETCH(QString, custId);

    serve(ORDER, orderAnswer({{"success", true}, {"orderId", "O1"}}));
    // Both are set alike, so a row doesn't depend on which of the two versions the model reads for
    // this user.
    h->neighbours->publicVersion = h->neighbours->privateVersion = version;
    // The customer gets a token too, to show that it is left out of a customer's order.
    if (rep)
        startRep();
    else
        h->appConfig->userVO().token = "T-customer";
    // Differs from the default campaign 26/04 set in init, so 2027 and 09 in the request prove
    // that the profile's campaign is used.
    h->neighbours->profile.currSlsYrNr = "2027";
    h->neighbours->profile.currSlsCmpgnNr = "09";
    addBag();
    rep ? h->model->submitOrderForRep(h->model->items()) : h->model->submitOrder();
    QVERIFY(h->settle(1));

    const QJsonObject sent = h->sent(ORDER, "custOrder");
    QCOMPARE(sent.value("ordSbmtr").toString(), submitter);
    // A missing field also reads as an empty text, so presence is checked on its own.
    QCOMPARE(sent.contains("ordSbmtr"), !submitter.isEmpty());
    QCOMPARE(sent.value("custId").toString(), custId);
    QCOMPARE(sent.value("version").toString(), version);
    QCOMPARE(sent.value("devKey").toString(), QString("DEV"));
    QCOMPARE(sent.value("orderCampaignYear").toString(), QString("2027"));
    QCOMPARE(sent.value("orderCampaignNr").toString(), QString("09"));
    QCOMPARE(sent.value("acctNr").toString(), QString("A77"));
    QCOMPARE(sent.value("orgntnSrceCd").toString(), QString("MOBILE"));
    QCOMPARE(sent.value("custOrdDsplyTyp").toString(), QString("MOBILE"));
    QCOMPARE(sent.value("orgntnTyp").toString(), QString("ORD"));
    const QJsonObject item = sent.value("items").toArray().first().toObject();
    // Compares the whole object, so an extra field would fail too. The line's year 15 is sent as
    // 2015.
    QCOMPARE(item, QJsonObject({{"lineNr", "123"},
                                {"itemCampaignYear", "2015"},
                                {"itemCampaignNr", "07"},
                                {"qty", 3}}));
    QCOMPARE(sent.value("token").toString(), rep ? QString("T1") : QString());
    QCOMPARE(sent.contains("token"), rep);
    QCOMPARE(sent.contains("userId"), rep);
    // Product, quantity and line total, 3 x 4.50 = 13.50, followed by the campaign as year, C and
    // number.
    QCOMPARE(h->model->productString(), QString(";123;3;13.50;;eVar12=2015C07"));
    QCOMPARE(h->model->campaignString(), QString("07"));
}

void tst_WishlistSubmission::customerOrderAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<EventKey>("event");
    // Only compared where an order block came back; the dash in the other rows is a filler.
    QTest::addColumn<QString>("purchaseID");

    QTest::newRow("accepted") << orderAnswer({{"success", true}, {"orderId", "O1"}})
                              << Event_::SUBMIT_ORDER_SUCCESS << "O1";
    // QJsonValue::toString gives an empty text for a number, so the id needs another conversion to
    // reach tracking as its digits.
    QTest::newRow("accepted with a numeric order id")
        << orderAnswer({{"success", true}, {"orderId", 900000001}}) << Event_::SUBMIT_ORDER_SUCCESS
        << "900000001";
    QTest::newRow("accepted without order id")
        << orderAnswer({{"success", true}}) << Event_::SUBMIT_ORDER_SUCCESS << "";
    // A refusal inside the order block still goes out as the success event with the answer
    // attached, so a listener has to look at the success flag. Code 600 starts no token renewal
    // here.
    QTest::newRow("not accepted: passed on for the flow to tell")
        << orderAnswer({{"success", false}, {"code", "600"}, {"msg", "Expired"}})
        << Event_::SUBMIT_ORDER_SUCCESS << "";
    QTest::newRow("gateway fault") << fault("500", "Down") << Event_::SUBMIT_ORDER_FAILED << "-";
    QTest::newRow("no block") << QByteArray(R"({"other":{}})") << AppErrorEvent::ON_RESULT_ERROR
                              << "-";
}

void tst_WishlistSubmission::customerOrderAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(EventKey, event);
    QFETCH(QString, purchaseID);

    serve(ORDER, answer);
    addBag();
    h->model->submitOrder();
    QVERIFY(h->settle(1));

    const QList<Event> events = outcome();
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().key(), event);
    QCOMPARE(h->renewer->requests(), 0);
    if (event == AppErrorEvent::ON_RESULT_ERROR)
        QCOMPARE(events.first().dataMap().value("functionName").toString(),
                 QString("resultHandlerForSubmit"));
    if (event == Event_::SUBMIT_ORDER_FAILED)
        QCOMPARE(events.first().dataMap(), QVariantMap({{"code", "500"}, {"message", "Down"}}));
    // Without an order block nothing is tracked and the association flag keeps its 1; the checks
    // after this branch are for answered orders.
    if (event != Event_::SUBMIT_ORDER_SUCCESS) {
        QVERIFY(h->neighbours->tracks.isEmpty());
        QCOMPARE(h->appConfig->userVO().isLocalAssociatedOnly, 1);
        return;
    }
    // The payload is the whole parsed answer, envelope included, not just the order block.
    QCOMPARE(events.first().dataMap(), QJsonDocument::fromJson(answer).object().toVariantMap());
    QCOMPARE(h->appConfig->userVO().isLocalAssociatedOnly, 0);
    QCOMPARE(h->neighbours->tracks.size(), 1);
    const auto& track = h->neighbours->tracks.first();
    QCOMPARE(track.section, QString("WishList"));
    QCOMPARE(track.view, QString("CustomerSubmisionConfirmation"));
    QCOMPARE(track.action, QString("pageLoad"));
    QCOMPARE(track.data, QVariantMap({{"viewPageName", "Wishlist:CustomerSubmisionConfirmation"},
                                      {"product", ";123;3;13.50;;eVar12=2015C07"},
                                      {"campaign", "07"},
                                      {"purchaseID", purchaseID}}));
}

void tst_WishlistSubmission::repOrderAnswerReplacesTheToken()
{
    startRep();
    const QByteArray answer =
        orderAnswer({{"success", true}, {"custId", "C9"}, {"orderId", "O7"}, {"token", "T5"}});
    serve(ORDER, answer);
    addBag();
    // The token is read inside the handler because its value at the moment of the event matters: a
    // listener that sends the next request at once needs T5, not the old T1.
    QString tokenSeen;
    h->bus->on(Event_::SUBMIT_ORDER_SUCCESS_BY_REP, h->model,
               [&] { tokenSeen = h->appConfig->userVO().token; });
    h->model->submitOrderForRep(h->model->items());
    QVERIFY(h->settle(1));

    QCOMPARE(tokenSeen, QString("T5"));
    const QList<Event> events = outcome();
    QCOMPARE(events.size(), 1);
    // For a representative the event carries the answer as raw text under evt, where a customer's
    // carries the parsed map.
    QCOMPARE(events.first().dataMap().value("evt").toString(), QString::fromUtf8(answer));
    QCOMPARE(h->neighbours->tracks.size(), 1);
    QCOMPARE(h->neighbours->tracks.first().section, QString("Orders"));
    QCOMPARE(h->neighbours->tracks.first().view, QString("SubmittedConfirmationModal"));
    QCOMPARE(h->neighbours->tracks.first().data.value("viewPageName").toString(),
             QString("Shopping Bag:Customer Submitted Order"));
    QCOMPARE(h->neighbours->tracks.first().data.value("purchaseID").toString(), QString("O7"));
}

void tst_WishlistSubmission::repOrderFaults_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QVariantMap>("data");

    QTest::newRow("fault") << fault("401", "Denied")
                           << QVariantMap{{"code", "401"}, {"message", "Denied"}};
    // When both blocks arrive, code and message come from the order block: 10400 and Closed, not
    // 500 and Down.
    QTest::newRow("fault beside the order block")
        << jsonOf({{"QVSFault", QJsonObject{{"code", "500"}, {"msg", "Down"}}},
                   {"custOrderResponse", QJsonObject{{"code", "10400"}, {"msg", "Closed"}}}})
        << QVariantMap{{"code", "10400"}, {"message", "Closed"}};
}

void tst_WishlistSubmission::repOrderFaults()
{
    QFETCH(QByteArray, answer);
    QFETCH(QVariantMap, data);

    startRep();
    serve(ORDER, answer);
    addBag();
    h->model->submitOrderForRep(h->model->items());
    QVERIFY(h->settle(1));

    const QList<Event> events = outcome();
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().key(), Event_::SUBMIT_ORDER_FAILED);
    QCOMPARE(events.first().dataMap(), data);
}

// A fault 600 makes the model hold the order, ask for a new token and send the order again. The
// second request goes out only after supply, so the sign-in has to be awaited first.
void tst_WishlistSubmission::repOrderRenewsTheToken()
{
    startRep();
    // Captured by reference, so it has to live as long as requests can arrive; both arrive while
    // this function runs.
    int answered = 0;
    h->gateway->handle("/" + ORDER, [&answered](const FakeGateway::Request&) {
        return FakeGateway::Response::json(
            ++answered == 1 ? fault("600", "Expired")
                            : orderAnswer({{"success", true}, {"orderId", "O2"}}));
    });
    addBag();
    h->model->submitOrderForRep(h->model->items());
    QVERIFY(h->settle(1));
    QTRY_COMPARE(h->renewer->signIns(), 1);
    h->renewer->supply("T2");
    QTRY_VERIFY(h->recorder->contains(Event_::SUBMIT_ORDER_SUCCESS_BY_REP));

    // Two requests, the refused one and its repeat. Index 1 is the repeat: same items, new token.
    QCOMPARE(h->gateway->requestCount("/" + ORDER), 2);
    QCOMPARE(h->sent(ORDER, "custOrder", 1).value("token").toString(), QString("T2"));
    QCOMPARE(h->sent(ORDER, "custOrder", 1).value("items"),
             h->sent(ORDER, "custOrder", 0).value("items"));
}

void tst_WishlistSubmission::repOrderTransportFailure()
{
    startRep();
    // The code is static and may hold a value from an earlier case. Presetting one that differs
    // from the expected code makes sure that 024 was set by this failure.
    AppConstants::API_ERROR_CODE = "001";
    h->gateway->stop();
    addBag();
    h->model->submitOrderForRep(h->model->items());
    QTRY_VERIFY(h->recorder->contains(Event_::NETWORK_FAILED_ON_SUBMIT));

    QCOMPARE(AppConstants::API_ERROR_CODE, QString("024"));
    // A representative's order announces its own network event; a size of 1 shows that the general
    // NETWORK_FAILURE isn't sent beside it.
    QCOMPARE(outcome().size(), 1);
    QVERIFY(h->neighbours->tracks.isEmpty());
}

void tst_WishlistSubmission::repCheck_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<EventKey>("event");

    // Needs both the success flag and a status from the list allowed in init, which holds only
    // FULL.
    QTest::newRow("allowed status") << profileAnswer(true, "FULL") << Event_::GET_REP_INFO_SUCCESS;
    QTest::newRow("refused status") << profileAnswer(true, "NOLOG") << Event_::GET_REP_INFO_FAILED;
    QTest::newRow("not a success") << profileAnswer(false, "FULL") << Event_::GET_REP_INFO_FAILED;
    QTest::newRow("no profile block")
        << QByteArray(R"({"other":{}})") << AppErrorEvent::ON_RESULT_ERROR;
    // A fault here ends in the general result error, while the order path turns the same fault
    // into its own failed event.
    QTest::newRow("gateway fault") << fault("500", "Down") << AppErrorEvent::ON_RESULT_ERROR;
}

void tst_WishlistSubmission::repCheck()
{
    QFETCH(QByteArray, answer);
    QFETCH(EventKey, event);

    serve("getRepInfo", answer);
    h->model->getRepInfo();
    QVERIFY(h->settle(1));

    const QList<Event> events = outcome();
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().key(), event);
    if (event == AppErrorEvent::ON_RESULT_ERROR)
        QCOMPARE(events.first().dataMap().value("functionName").toString(),
                 QString("getRepInfoResult"));
    const QJsonObject sent = h->sent("getRepInfo", "profile");
    QCOMPARE(sent.value("acctNr").toString(), QString("A77"));
    QVERIFY(!sent.contains("userId"));
    QVERIFY(!sent.contains("token"));
    QCOMPARE(sent.value("devKey").toString(), QString("DEV"));
    QCOMPARE(sent.value("version").toString(), QString("1.0"));
}

// The argument travels with its own request: the first answer carries addCustomer, the second has
// no payload, so the flag doesn't stick to the model.
void tst_WishlistSubmission::repCheckAsksForTheFormOnlyWhenTold()
{
    serve("getRepInfo", profileAnswer(true, "FULL"));
    h->model->getRepInfo(true);
    QVERIFY(h->settle(1));
    h->model->getRepInfo();
    QVERIFY(h->settle(2));

    const QList<Event> events = h->recorder->events(Event_::GET_REP_INFO_SUCCESS);
    QCOMPARE(events.size(), 2);
    QCOMPARE(events.at(0).dataMap(), QVariantMap({{"addCustomer", true}}));
    QVERIFY(!events.at(1).data().isValid());
}

void tst_WishlistSubmission::customerCheck_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<EventKey>("event");
    // The expected payload, except in the last row, where it names the handler reported in the
    // error.
    QTest::addColumn<QVariant>("data");

    const QJsonArray reps{QJsonObject{{"repAcctNr", "A1"}, {"custId", "C1"}}};
    QTest::newRow("known to a representative")
        << checkAnswer({{"success", true}, {"custProfileList", reps}})
        << Event_::VALIDATE_CUSTOMER_SUCCESS
        << QVariant(QVariantMap{{"repList", reps.toVariantList()}});
    // Success alone isn't enough: without at least one representative in the list the check counts
    // as failed.
    QTest::newRow("empty list") << checkAnswer(
                                       {{"success", true}, {"custProfileList", QJsonArray()}})
                                << Event_::VALIDATE_CUSTOMER_FAILED << QVariant();
    // A refusal with error 10200 is announced as success with isNewCustomer; another code, such as
    // 1 in the next row, fails.
    QTest::newRow("new customer")
        << checkAnswer({{"success", false},
                        {"errors", QJsonArray{QJsonObject{{"errCd", "10200"}, {"errMsg", "New"}}}}})
        << Event_::VALIDATE_CUSTOMER_SUCCESS << QVariant(QVariantMap{{"isNewCustomer", true}});
    QTest::newRow("other error")
        << checkAnswer({{"success", false}, {"errors", QJsonArray{QJsonObject{{"errCd", "1"}}}}})
        << Event_::VALIDATE_CUSTOMER_FAILED << QVariant();
    QTest::newRow("refused without errors")
        << checkAnswer({{"success", false}}) << Event_::VALIDATE_CUSTOMER_FAILED << QVariant();
    // Code 400 is singled out: the event's payload is a plain text, the fault's message followed
    // by a fixed suffix naming the method.
    QTest::newRow("fault 400") << fault("400", "Bad address") << AppErrorEvent::INVALID_DATA_FORMAT
                               << QVariant("Bad address :: wishlist model , method - "
                                           "validateCustomerResult");
    QTest::newRow("other fault") << fault("500", "Down") << Event_::VALIDATE_CUSTOMER_FAILED
                                 << QVariant();
    QTest::newRow("no block: its handler named")
        << QByteArray(R"({"other":{}})") << AppErrorEvent::ON_RESULT_ERROR << QVariant("onResult");
}

void tst_WishlistSubmission::customerCheck()
{
    QFETCH(QByteArray, answer);
    QFETCH(EventKey, event);
    QFETCH(QVariant, data);

    serve("custProfileValidate", answer);
    h->model->validateCustomer("ada@example.com");
    QVERIFY(h->settle(1));

    const QList<Event> events = outcome();
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().key(), event);
    if (event == AppErrorEvent::ON_RESULT_ERROR)
        QCOMPARE(events.first().dataMap().value("functionName"), data);
    else
        QCOMPARE(events.first().data(), data);
    const QJsonObject sent = h->sent("custProfileValidate", "custProfile");
    // The whole block is compared, so the user's account number A77 must not slip in.
    QCOMPARE(sent, QJsonObject({{"emailAddrTxt", "ada@example.com"},
                                {"langCd", "en"},
                                {"mrktCd", "UK"},
                                {"version", "1.0"},
                                {"devKey", "key-custProfileValidate"}}));
}

// Each service sets a code of its own, which tells afterwards which call lost its connection.
void tst_WishlistSubmission::transportFailureCodes_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("code");

    QTest::newRow("customer order") << "submitOrder"
                                    << "023";
    QTest::newRow("representative check") << "getRepInfo"
                                          << "015";
    QTest::newRow("customer check") << "validateCustomer"
                                    << "025";
}

void tst_WishlistSubmission::transportFailureCodes()
{
    QFETCH(QString, call);
    QFETCH(QString, code);

    AppConstants::API_ERROR_CODE = "001";
    h->gateway->stop();
    addBag();
    if (call == "submitOrder")
        h->model->submitOrder();
    else if (call == "getRepInfo")
        h->model->getRepInfo();
    else
        h->model->validateCustomer("ada@example.com");
    QTRY_VERIFY(h->recorder->contains(AppErrorEvent::NETWORK_FAILURE));

    QCOMPARE(AppConstants::API_ERROR_CODE, code);
    QCOMPARE(outcome().size(), 1);
}

void tst_WishlistSubmission::packagedAnswersSucceed()
{
    // In packaged mode no gateway answer is served; the model still has to end each call in its
    // success event.
    h->neighbours->packaged = true;
    addBag();
    const QList<std::pair<std::function<void()>, EventKey>> calls{
        {[this] { h->model->verifyItems(); }, Event_::VALIDATE_ITEM_SUCCESS},
        {[this] { h->model->getRepInfo(); }, Event_::GET_REP_INFO_SUCCESS},
        {[this] { h->model->validateCustomer("ada@example.com"); },
         Event_::VALIDATE_CUSTOMER_SUCCESS},
        {[this] { h->model->submitOrder(); }, Event_::SUBMIT_ORDER_SUCCESS}};
    for (const auto& [send, success] : calls) {
        send();
        h->time->advance(0);
        QVERIFY2(h->recorder->contains(success), qPrintable(success.type));
    }
    // The packaged order answer keeps the shape of a served one: a success flag inside
    // custOrderResponse.
    QVERIFY(h->recorder->last(Event_::SUBMIT_ORDER_SUCCESS)
                .dataMap()
                .value("custOrderResponse")
                .toMap()
                .value("success")
                .toBool());
    QVERIFY(!h->recorder->contains(AppErrorEvent::ON_RESULT_ERROR));
}

QTEST_GUILESS_MAIN(tst_WishlistSubmission)
#include "tst_WishlistSubmission.moc"
