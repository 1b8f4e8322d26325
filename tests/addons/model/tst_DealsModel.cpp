/*
 * Plays the deals model against a loopback gateway and checks the requests it sends, the deals it
 * keeps in memory and in the local store, and the events it raises. A test typically serves an
 * answer, makes the call and waits until the gateway has seen the expected number of requests; the
 * recorder then tells the outcome. A call ends in a success or failure event, in an application
 * error when the answer cannot be read, or in a network failure. Each test gets a new harness, so
 * stores and counters do not mix.
 */
#include "addons/DealsHarness.h"
#include "addons/events/DealsModelEvent.h"
#include "configuration/model/vo/LanguageResourceVO.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString UNEXPECTED = "We're sorry. The app has encountered an unexpected error.";

// Builds one deal as JSON text. With variants left empty the Variants member is missing
// altogether, which the model treats differently from an empty list or a null; fetchRules has a
// case for each.
QByteArray deal(int batch, int id, const QByteArray& variants = {})
{
    QByteArray text = R"({"BatchId":)" + QByteArray::number(batch) + R"(,"DealId":)" +
                      QByteArray::number(id) + R"(,"ProductName":"Deal )" + QByteArray::number(id) +
                      R"(","RetailPrice":20.5,"DealPrice":9.99,"CustomerPrice":0,"Savings":50,)"
                      R"("Description":"","Image":"","PreviewImage":"")";
    if (!variants.isEmpty())
        text += R"(,"Variants":)" + variants;
    return text + "}";
}

// DealId stays 7 whatever deal the variant is put into, and no batch is written. The model fills
// in batchId from the surrounding deal, as fetchRules checks.
QByteArray variant(int id, int inventory, const QByteArray& attribute = "Red")
{
    return R"({"DealId":7,"VariantId":)" + QByteArray::number(id) + R"(,"FSCId":"F)" +
           QByteArray::number(id) + R"(","LineNumber":"L)" + QByteArray::number(id) +
           R"(","Inventory":)" + QByteArray::number(inventory) + R"(,"AttributeValue":")" +
           attribute + "\"}";
}

QByteArray dealsAnswer(const QList<QByteArray>& deals)
{
    QByteArray list;
    for (const QByteArray& one : deals)
        list += (list.isEmpty() ? "" : ",") + one;
    return R"({"getDealsResp":{"success":true,"result":{"Deals":[)" + list + "]}}}";
}
} // namespace

class tst_DealsModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void fetchEnvelopeAndFirstStore();
    void nextFetchCountsTheNewDeal();
    void fetchRules_data();
    void fetchRules();
    void refusedFetchKeepsTableAndList();
    void unreadableAnswers_data();
    void unreadableAnswers();
    void expiredTokenRenewsOnceAndResendsThatCall_data();
    void expiredTokenRenewsOnceAndResendsThatCall();
    void tokenExpiredTwiceIsAFailure_data();
    void tokenExpiredTwiceIsAFailure();
    void submitSendsProductsUnchangedAndSummarises();
    void refusalTexts_data();
    void refusalTexts();
    void onePurchaseOutAtATime();
    void fetchAnsweredWhileAPurchaseIsOut();
    void transportFailureRaisesNoDealsEvent();
    void resetThenGetDataLeavesAnEmptyList();
    void variantsSurviveARestart();
    void packagedAnswers_data();
    void packagedAnswers();

private:
    bool fetch(const QByteArray& answer, int status = 200);
    bool submit(const QByteArray& answer, const QVariantList& products = {});
    QList<int> storedDealIds() const;

    std::unique_ptr<DealsHarness> m_world;
};

void tst_DealsModel::init()
{
    m_world = std::make_unique<DealsHarness>();
    QVERIFY(m_world->start());
}

void tst_DealsModel::cleanup()
{
    // The screen name is static and outlives the harness. refusalTexts sets it, and left in place
    // it would select that screen's texts in later tests.
    AppConstants::setCURRENT_SCREEN_NAME(QString());
    m_world.reset();
}

bool tst_DealsModel::fetch(const QByteArray& answer, int status)
{
    // The answer must be in place before the call. A status other than 200 goes out as an HTML
    // page and not as JSON.
    m_world->gateway.serve(
        "/getDeals", status == 200 ? FakeGateway::Response::json(answer)
                                   : FakeGateway::Response::text(answer, status, "text/html"));
    // settle() takes a total and not an increase, so the count so far is added; this lets a test
    // fetch several times.
    const int before = m_world->gateway.requestCount();
    m_world->deals->getDeals();
    return m_world->settle(before + 1);
}

bool tst_DealsModel::submit(const QByteArray& answer, const QVariantList& products)
{
    m_world->gateway.serve("/submitDeals", FakeGateway::Response::json(answer));
    const int before = m_world->gateway.requestCount();
    // submitDeals returns false when a purchase is already out. No request follows then, so there
    // is nothing to wait for.
    if (!m_world->deals->submitDeals(products))
        return false;
    return m_world->settle(before + 1);
}

QList<int> tst_DealsModel::storedDealIds() const
{
    QList<int> ids;
    // Reads the local store and not the model's list, so a test can compare the two.
    for (const DealsVO& stored : m_world->localModel->getAllItems<DealsVO>())
        ids.append(stored.dealId);
    return ids;
}

void tst_DealsModel::fetchEnvelopeAndFirstStore()
{
    QVERIFY(fetch(dealsAnswer({deal(1, 11, "[" + variant(1, 3) + "]"), deal(2, 12), deal(3, 13)})));
    const QJsonObject sent =
        m_world->gateway.lastRequest().json().object().value("getDealsReq").toObject();
    // QJsonObject returns its keys sorted, so this list is alphabetical and fails on a missing as
    // well as an extra member.
    QCOMPARE(QStringList(sent.keys()),
             QStringList({"acctNr", "devKey", "langCd", "mrktCd", "token", "userId", "version"}));
    QCOMPARE(sent.value("devKey").toString(), QString("key-getDeals"));
    QCOMPARE(sent.value("version").toString(), QString("3.0"));
    QCOMPARE(sent.value("token").toString(), QString("T0"));
    QCOMPARE(storedDealIds(), QList<int>({11, 12, 13}));
    // Three deals arrive but none counts as new, since there was no earlier fetch to compare them
    // with.
    QCOMPARE(m_world->deals->newDealsCount(), 0);
    QCOMPARE(m_world->deals->dealsCollection()->size(), 3);
    QCOMPARE(m_world->recorder->count(DealsModelEvent::GET_DEALS_SUCCESS), 1);
}

void tst_DealsModel::nextFetchCountsTheNewDeal()
{
    QVERIFY(fetch(dealsAnswer({deal(1, 11), deal(2, 12), deal(3, 13)})));
    // Deal 14 is the one not among the 11, 12 and 13 of the previous fetch, so the count is 1.
    // oldDealsArray() holds those earlier ids and does not yet include 14.
    QVERIFY(fetch(dealsAnswer({deal(1, 11), deal(2, 12), deal(3, 13), deal(2, 14)})));
    QCOMPARE(m_world->deals->newDealsCount(), 1);
    QCOMPARE(storedDealIds(), QList<int>({11, 12, 13, 14}));
    QCOMPARE(m_world->deals->oldDealsArray(), QList<int>({11, 12, 13}));
    // After a reset in the same run, every kept deal is new again.
    m_world->deals->resetModel();
    QVERIFY(fetch(dealsAnswer({deal(1, 11), deal(2, 12)})));
    QCOMPARE(m_world->deals->newDealsCount(), 2);
}

void tst_DealsModel::fetchRules_data()
{
    QTest::addColumn<QByteArray>("one");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("isSoldOut");
    QTest::addColumn<QList<int>>("variantIds");
    // isSoldOut and variantIds are not looked at when a deal is dropped; fetchRules returns before
    // it compares them.
    QTest::newRow("more deal sold out in every variant is dropped")
        << deal(2, 7, "[" + variant(1, 0) + "," + variant(2, 0) + "]") << false << 0
        << QList<int>();
    // The batch decides: with the same two variants at 0, batch 1 keeps the deal and flags it as
    // sold out, while batch 2 drops it.
    QTest::newRow("deal of the day sold out is kept without variants")
        << deal(1, 7, "[" + variant(1, 0) + "," + variant(2, 0) + "]") << true << 1 << QList<int>();
    // A variant with inventory 0 is left out of the list; one with stock is enough to keep the
    // deal on sale.
    QTest::newRow("inventories 0 and 3 keep the second")
        << deal(2, 7, "[" + variant(1, 0) + "," + variant(2, 3) + "]") << true << 0
        << QList<int>({2});
    // A list that is present but holds nothing counts as sold out, yet the deal stays, in contrast
    // to one whose variants all ran out. Null is read like the empty list. When the member is
    // missing, the deal has no variants to choose from and is in stock.
    QTest::newRow("empty variant list kept sold out")
        << deal(2, 7, "[]") << true << 1 << QList<int>();
    QTest::newRow("null variant list kept sold out")
        << deal(2, 7, "null") << true << 1 << QList<int>();
    QTest::newRow("no variant member kept in stock") << deal(2, 7) << true << 0 << QList<int>();
    // An inventory below 0 does not remove a variant from the list, as 0 does, but it is no stock
    // either. With -2 alone, the deal of batch 3 is dropped.
    QTest::newRow("only negative inventories: in the list, sold out in every variant")
        << deal(3, 7, "[" + variant(1, -2) + "]") << false << 0 << QList<int>();
}

void tst_DealsModel::fetchRules()
{
    QFETCH(QByteArray, one);
    QFETCH(bool, kept);
    QFETCH(int, isSoldOut);
    QFETCH(QList<int>, variantIds);
    // The plain first deal is kept in any case, so the list has 2 or 1 entries and the deal under
    // test, if kept, stands at index 1.
    QVERIFY(fetch(dealsAnswer({deal(1, 1), one})));
    const QList<DealsVO>& deals = *m_world->deals->dealsCollection();
    QCOMPARE(deals.size(), kept ? 2 : 1);
    QCOMPARE(storedDealIds().size(), deals.size());
    if (!kept)
        return;
    const DealsVO& found = deals.at(1);
    QCOMPARE(found.isSoldOut, isSoldOut);
    QList<int> ids;
    for (const DealsVariantsVO& each : found.variants) {
        ids.append(each.variantId);
        QCOMPARE(each.batchId, found.batchId);
    }
    QCOMPARE(ids, variantIds);
    QCOMPARE(found.largeImage, QString(""));
    QCOMPARE(found.previewImage, QString(""));
    // The JSON number 9.99 must come out as the same Money that the text gives, without a rounding
    // remainder.
    QCOMPARE(found.dealPrice, Money::fromDecimalText(u"9.99"));
}

void tst_DealsModel::refusedFetchKeepsTableAndList()
{
    QVERIFY(fetch(dealsAnswer({deal(1, 11), deal(2, 12)})));
    // Code 123 is an ordinary refusal and raises the failure event at once; code 600 would first
    // ask for a new token.
    QVERIFY(fetch(R"({"getDealsResp":{"success":false,"code":"123"}})"));
    QCOMPARE(m_world->recorder->count(DealsModelEvent::GET_DEALS_FAILURE), 1);
    QCOMPARE(m_world->deals->dealsCollection()->size(), 2);
    QCOMPARE(storedDealIds(), QList<int>({11, 12}));
    QCOMPARE(m_world->deals->newDealsCount(), 0);
}

void tst_DealsModel::unreadableAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("functionName");
    // The first three cases fail before any deal is looked at and are reported under onResult. A
    // 500 page gets there too, since the server did answer; an unreachable server raises
    // NETWORK_FAILURE instead.
    QTest::newRow("not JSON") << QByteArray("{oops") << 200 << "onResult";
    QTest::newRow("a 500 page") << QByteArray("<html>down</html>") << 500 << "onResult";
    QTest::newRow("missing answer member")
        << QByteArray(R"({"other":{"success":true}})") << 200 << "onResult";
    // From here the envelope is in order and the content is not, so the error names
    // parseGetDealsResponse. One bad field in one deal fails the whole answer.
    QTest::newRow("deals not a list")
        << QByteArray(R"({"getDealsResp":{"success":true,"result":{"Deals":"x"}}})") << 200
        << "parseGetDealsResponse";
    QTest::newRow("ill-typed price")
        << dealsAnswer({R"({"BatchId":1,"DealId":3,"DealPrice":"cheap"})"}) << 200
        << "parseGetDealsResponse";
    QTest::newRow("variant not an object")
        << dealsAnswer({deal(1, 3, "[5]")}) << 200 << "parseGetDealsResponse";
    QTest::newRow("name is an object")
        << dealsAnswer({R"({"BatchId":1,"DealId":3,"ProductName":{"a":1}})"}) << 200
        << "parseGetDealsResponse";
}

void tst_DealsModel::unreadableAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, status);
    QFETCH(QString, functionName);
    QVERIFY(fetch(dealsAnswer({deal(1, 11)})));
    // Drops the success event of the good fetch above, which would otherwise be counted below.
    m_world->recorder->clear();
    QVERIFY(fetch(answer, status));
    const QList<Event> errors = m_world->recorder->events(AppErrorEvent::ON_RESULT_ERROR);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().dataMap().value("functionName").toString(), functionName);
    QCOMPARE(errors.first().dataMap().value("className").toString(), QString("DealsModel"));
    QCOMPARE(m_world->recorder->count(DealsModelEvent::GET_DEALS_SUCCESS), 0);
    QCOMPARE(m_world->recorder->count(DealsModelEvent::GET_DEALS_FAILURE), 0);
    // Nothing read of a broken answer replaces what was shown and stored.
    QCOMPARE(m_world->deals->dealsCollection()->size(), 1);
    QCOMPARE(storedDealIds(), QList<int>({11}));
}

void tst_DealsModel::expiredTokenRenewsOnceAndResendsThatCall_data()
{
    QTest::addColumn<QString>("service");
    QTest::newRow("fetch") << "getDeals";
    QTest::newRow("submit") << "submitDeals";
}

void tst_DealsModel::expiredTokenRenewsOnceAndResendsThatCall()
{
    QFETCH(QString, service);
    const bool isFetch = service == "getDeals";
    const QByteArray expired = isFetch ? R"({"getDealsResp":{"success":false,"code":"600"}})"
                                       : R"({"submitDealsResp":{"success":false,"code":"600"}})";
    const QVariantList products{
        QVariantMap{{"batchId", 1}, {"dealId", 7}, {"variantId", 2}, {"lineNr", "L2"}, {"qty", 1}}};
    QVERIFY(isFetch ? fetch(expired) : submit(expired, products));
    // The expired answer, code 600, asks for a new token and stays silent towards listeners: no
    // failure is raised while the call can still be repeated.
    QCOMPARE(m_world->renewer->requests(), 1);
    QCOMPARE(m_world->recorder->count(DealsModelEvent::GET_DEALS_FAILURE), 0);
    QCOMPARE(m_world->recorder->count(DealsModelEvent::SUBMIT_DEALS_FAILURE), 0);

    // The good answer has to be served before supply(), because the new token sets off the resend.
    m_world->gateway.serve(
        "/" + service,
        FakeGateway::Response::json(isFetch ? dealsAnswer({deal(1, 5)})
                                            : R"({"submitDealsResp":{"success":true,)"
                                              R"("orderResults":[{"orderStatus":"SUCCESS",)"
                                              R"("qty":1,"variantId":2}]}})"));
    m_world->renewer->supply("T9");
    QVERIFY(m_world->settle(2));
    const QList<FakeGateway::Request> sent = m_world->gateway.requestsTo("/" + service);
    QCOMPARE(sent.size(), 2);
    const QString envelope = isFetch ? "getDealsReq" : "submitDealsReq";
    // The repeat must equal the first envelope apart from the token. Putting T9 into the first and
    // comparing whole objects covers the products of a purchase as well.
    QJsonObject first = sent.at(0).json().object().value(envelope).toObject();
    first.insert("token", "T9");
    QCOMPARE(sent.at(1).json().object().value(envelope).toObject(), first);
    const EventKey success =
        isFetch ? DealsModelEvent::GET_DEALS_SUCCESS : DealsModelEvent::SUBMIT_DEALS_SUCCESS;
    QCOMPARE(m_world->recorder->count(success), 1);
}

void tst_DealsModel::tokenExpiredTwiceIsAFailure_data()
{
    QTest::addColumn<QString>("service");
    QTest::newRow("fetch") << "getDeals";
    QTest::newRow("submit") << "submitDeals";
}

void tst_DealsModel::tokenExpiredTwiceIsAFailure()
{
    QFETCH(QString, service);
    const bool isFetch = service == "getDeals";
    const QByteArray expired = isFetch ? R"({"getDealsResp":{"success":false,"code":"600"}})"
                                       : R"({"submitDealsResp":{"success":false,"code":"600",)"
                                         R"("errors":[{"errCd":"600","errMsg":"Token expired"}]}})";
    QVERIFY(isFetch ? fetch(expired) : submit(expired, {QVariantMap{{"qty", 1}}}));
    // The gateway still serves the expired answer, so the repeat is refused like the first call.
    // One renewal per call is the limit; without it, renewing and resending would go round in
    // circles.
    m_world->renewer->supply("T9");
    QVERIFY(m_world->settle(2));
    QCOMPARE(m_world->renewer->requests(), 1);
    QCOMPARE(m_world->gateway.requestCount("/" + service), 2);
    if (isFetch) {
        QCOMPARE(m_world->recorder->count(DealsModelEvent::GET_DEALS_FAILURE), 1);
        return;
    }
    // The server's own message, Token expired, is not passed on here, although refusalTexts
    // expects the server's message for code 777.
    QCOMPARE(m_world->recorder->last(DealsModelEvent::SUBMIT_DEALS_FAILURE).data().toString(),
             UNEXPECTED);
}

void tst_DealsModel::submitSendsProductsUnchangedAndSummarises()
{
    const QVariantList products{
        QVariantMap{{"batchId", 1}, {"dealId", 7}, {"variantId", 2}, {"lineNr", "L2"}, {"qty", 2}},
        QVariantMap{{"batchId", 1}, {"dealId", 7}, {"variantId", 3}, {"lineNr", "L3"}, {"qty", 1}},
        QVariantMap{{"batchId", 1}, {"dealId", 7}, {"variantId", 4}, {"lineNr", "L4"}, {"qty", 5}}};
    // Line by line: success in lower case and a qty given as the text 2 are accepted, which makes
    // 1 product and 2 units. The other two statuses go to failArray as they came, and their 1 and
    // 5 add nothing to the units.
    QVERIFY(submit(R"({"submitDealsResp":{"success":true,"orderResults":[)"
                   R"({"orderStatus":"success","qty":"2","variantId":2},)"
                   R"({"orderStatus":"SOLD OUT","qty":1,"variantId":3},)"
                   R"({"orderStatus":"LIMIT","qty":5,"variantId":4}]}})",
                   products));
    const QJsonObject sent =
        m_world->gateway.lastRequest().json().object().value("submitDealsReq").toObject();
    // Compared as a whole: the members, the values and the order of the lines must arrive as they
    // were handed in.
    QCOMPARE(sent.value("products").toArray(), QJsonArray::fromVariantList(products));
    QCOMPARE(sent.value("devKey").toString(), QString("key-submitDeals"));
    QCOMPARE(sent.value("userId").toString(), QString("R1"));
    const QVariantMap summary =
        m_world->recorder->last(DealsModelEvent::SUBMIT_DEALS_SUCCESS).dataMap();
    QCOMPARE(summary.value("totalProducts").toUInt(), 1u);
    QCOMPARE(summary.value("totalUnits").toInt(), 2);
    const QVariantList failed = summary.value("failArray").toList();
    QCOMPARE(failed.size(), 2);
    QCOMPARE(failed.at(0).toMap().value("orderStatus").toString(), QString("SOLD OUT"));
    QCOMPARE(failed.at(1).toMap().value("orderStatus").toString(), QString("LIMIT"));
    QCOMPARE(failed.at(1).toMap().value("variantId").toInt(), 4);
    // A purchase changes nothing stored and fetches nothing.
    QCOMPARE(m_world->gateway.requestCount("/getDeals"), 0);
}

void tst_DealsModel::refusalTexts_data()
{
    QTest::addColumn<QByteArray>("errors");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("text");
    // The text is looked for from the particular to the general: the screen's name with error_rep_
    // and the code, then error_rep_ and the code, then the server's errMsg, and at last the
    // UNEXPECTED text. For 501 on deals_details this gives Details 501, and without that screen
    // Rep 501.
    QTest::newRow("representative text of the code")
        << QByteArray(R"(,"errors":[{"errCd":"501","errMsg":"server"}])") << ""
        << "Rep 501";
    QTest::newRow("override of the screen")
        << QByteArray(R"(,"errors":[{"errCd":"501","errMsg":"server"}])") << "deals_details"
        << "Details 501";
    QTest::newRow("no text: the server's message")
        << QByteArray(R"(,"errors":[{"errCd":"777","errMsg":"server says"}])") << ""
        << "server says";
    QTest::newRow("no errors") << QByteArray() << "" << UNEXPECTED;
}

void tst_DealsModel::refusalTexts()
{
    QFETCH(QByteArray, errors);
    QFETCH(QString, screen);
    QFETCH(QString, text);
    LanguageResourceVO table;
    table.langResourceNonMapObjects.insert("error_rep_501", "Rep 501");
    table.langResourceNonMapObjects.insert("deals_details_error_rep_501", "Details 501");
    // The language model reads its table from the persistent store, so the table is stored before
    // getData() loads it.
    PersistenceModel::setValue(LanguageModel::LANGUAGE_RESOURCE, table.toStored());
    m_world->language->getData();
    AppConstants::setCURRENT_SCREEN_NAME(screen);
    QVERIFY(submit(R"({"submitDealsResp":{"success":false,"code":"9")" + errors + "}}"));
    QCOMPARE(m_world->recorder->last(DealsModelEvent::SUBMIT_DEALS_FAILURE).data().toString(),
             text);
}

void tst_DealsModel::onePurchaseOutAtATime()
{
    FakeGateway::Response slow =
        FakeGateway::Response::json(R"({"submitDealsResp":{"success":true,"orderResults":[]}})");
    // Holds the answer back for 200 ms, so the first purchase is still out when the second is
    // tried.
    slow.delayMs = 200;
    m_world->gateway.serve("/submitDeals", slow);
    QVERIFY(m_world->deals->submitDeals({QVariantMap{{"qty", 1}}}));
    QVERIFY(!m_world->deals->submitDeals({QVariantMap{{"qty", 1}}}));
    QVERIFY(m_world->settle(1));
    QCOMPARE(m_world->gateway.requestCount("/submitDeals"), 1);
    QCOMPARE(m_world->recorder->count(DealsModelEvent::SUBMIT_DEALS_SUCCESS), 1);
    QVERIFY(m_world->deals->submitDeals({QVariantMap{{"qty", 1}}}));
}

// Each answer is read under its own call: a fetch answered first while a purchase is out does
// not turn the purchase's answer into an error.
void tst_DealsModel::fetchAnsweredWhileAPurchaseIsOut()
{
    FakeGateway::Response slow = FakeGateway::Response::json(
        R"({"submitDealsResp":{"success":true,"orderResults":[{"orderStatus":"SUCCESS","qty":3}]}})");
    // 300 ms make the purchase the later answer although it was sent first.
    slow.delayMs = 300;
    m_world->gateway.serve("/submitDeals", slow);
    m_world->gateway.serve("/getDeals", FakeGateway::Response::json(dealsAnswer({deal(1, 4)})));
    QVERIFY(m_world->deals->submitDeals({QVariantMap{{"qty", 3}}}));
    m_world->deals->getDeals();
    QVERIFY(m_world->settle(2));
    QVERIFY(QTest::qWaitFor(
        [this] { return m_world->recorder->count(DealsModelEvent::SUBMIT_DEALS_SUCCESS) == 1; },
        5000));
    QCOMPARE(m_world->recorder->count(DealsModelEvent::GET_DEALS_SUCCESS), 1);
    // The 3 units can come from the purchase's answer alone, which shows that it was not read as a
    // fetch.
    QCOMPARE(m_world->recorder->last(DealsModelEvent::SUBMIT_DEALS_SUCCESS)
                 .dataMap()
                 .value("totalUnits")
                 .toInt(),
             3);
    QCOMPARE(m_world->recorder->count(AppErrorEvent::ON_RESULT_ERROR), 0);
}

void tst_DealsModel::transportFailureRaisesNoDealsEvent()
{
    // Port 1 on the loopback normally has no listener, so the connection is refused and there is
    // no answer to parse.
    m_world->directory->baseUrl = "http://127.0.0.1:1";
    m_world->deals->getDeals();
    QVERIFY(QTest::qWaitFor(
        [this] { return m_world->recorder->contains(AppErrorEvent::NETWORK_FAILURE); }, 5000));
    QVERIFY(m_world->deals->submitDeals({QVariantMap{{"qty", 1}}}));
    QVERIFY(QTest::qWaitFor(
        [this] { return m_world->recorder->count(AppErrorEvent::NETWORK_FAILURE) == 2; }, 5000));
    QCOMPARE(m_world->recorder->count(DealsModelEvent::GET_DEALS_FAILURE), 0);
    QCOMPARE(m_world->recorder->count(DealsModelEvent::SUBMIT_DEALS_FAILURE), 0);
    // The outcome of the purchase is unknown: it is not sent again on its own.
    QTest::qWait(0);
    // The qWait above runs what was queued, so a repeat put off to the event loop would show up
    // here as a call still out.
    QVERIFY(!m_world->deals->hasCallsOut());
}

void tst_DealsModel::resetThenGetDataLeavesAnEmptyList()
{
    QVERIFY(fetch(dealsAnswer({deal(1, 11)})));
    m_world->deals->resetModel();
    m_world->deals->getData();
    // An empty list means loaded with nothing in it; before loading, the optional has no value, as
    // variantsSurviveARestart shows. The reset emptied the store too, or getData() would bring
    // deal 11 back.
    QVERIFY(m_world->deals->dealsCollection().has_value());
    QVERIFY(m_world->deals->dealsCollection()->isEmpty());
    QVERIFY(storedDealIds().isEmpty());
}

void tst_DealsModel::variantsSurviveARestart()
{
    // The trailing space in Rose and the inventory of -1 have to come back unaltered from the
    // store: no trimming, no clamping.
    QVERIFY(fetch(
        dealsAnswer({deal(1, 7, "[" + variant(1, 3, "Rose ") + "," + variant(2, -1, "") + "]")})));
    const DealsVO before = m_world->deals->dealsCollection()->first();
    m_world->restart();
    QVERIFY(!m_world->deals->dealsCollection().has_value());
    m_world->deals->getData();
    QCOMPARE(m_world->deals->dealsCollection()->size(), 1);
    const DealsVO after = m_world->deals->dealsCollection()->first();
    QCOMPARE(after, before);
    QCOMPARE(after.variants.size(), 2);
    QCOMPARE(after.variants.at(0).attributeValue, QString("Rose "));
    QCOMPARE(after.variants.at(1).lineNr, QString("L2"));
    QCOMPARE(after.variants.at(1).inventory, -1);
    QCOMPARE(after.dealPrice.toText(), QString("9.99"));
}

void tst_DealsModel::packagedAnswers_data()
{
    QTest::addColumn<QString>("file");
    // Both files must give the same ids and sold-out flags, since one set of expectations serves
    // them.
    QTest::newRow("shared") << "assets/json/getDeals.json";
    QTest::newRow("right to left") << "assets/json/markets/getDeals_AE.json";
}

// The demonstration answers hold every case the screens show.
void tst_DealsModel::packagedAnswers()
{
    QFETCH(QString, file);
    m_world->gateway.serveFile("/getDeals", QString(BEXA_SOURCE_DIR) + "/" + file, 200,
                               "application/json");
    m_world->deals->getDeals();
    QVERIFY(m_world->settle(1));
    QList<int> ids;
    QList<int> soldOut;
    for (const DealsVO& each : *m_world->deals->dealsCollection()) {
        ids.append(each.dealId);
        soldOut.append(each.isSoldOut);
        QVERIFY(each.previewImage.isEmpty() || each.previewImage.startsWith("assets/images/"));
        QVERIFY(!each.dealPrice.toText().isEmpty());
    }
    QCOMPARE(ids, QList<int>({5101, 5102, 5201, 5301, 5302}));
    QCOMPARE(soldOut, QList<int>({0, 1, 0, 0, 0}));
    const QList<DealsVO>& deals = *m_world->deals->dealsCollection();
    QCOMPARE(deals.at(0).variants.size(), 2);
    QCOMPARE(deals.at(2).variants.size(), 1);
    QVERIFY(deals.at(2).variants.first().attributeValue.isEmpty());
    // Deal 5302 has no variants and yet is not sold out, which matches the rule for a missing
    // Variants member in fetchRules.
    QVERIFY(deals.at(4).variants.isEmpty());

    m_world->gateway.serveFile("/submitDeals",
                               QString(BEXA_SOURCE_DIR) + "/assets/json/submitDeals.json", 200,
                               "application/json");
    // The packaged answer is fixed and does not depend on what is sent: one product goes out, and
    // the summary still tells of 1 accepted and 2 refused lines.
    QVERIFY(m_world->deals->submitDeals({QVariantMap{{"qty", 2}}}));
    QVERIFY(m_world->settle(2));
    const QVariantMap summary =
        m_world->recorder->last(DealsModelEvent::SUBMIT_DEALS_SUCCESS).dataMap();
    QCOMPARE(summary.value("totalProducts").toUInt(), 1u);
    QCOMPARE(summary.value("totalUnits").toInt(), 2);
    QCOMPARE(summary.value("failArray").toList().size(), 2);
}

QTEST_MAIN(tst_DealsModel)
#include "tst_DealsModel.moc"
