/*
 * Checks how order lists and order details are requested, read, stored and announced, using a fake
 * gateway in place of the service. init() builds a harness with known order types and outage
 * codes; load() and loadDetail() serve one answer, start the request and wait for it to settle.
 * The tests then compare the recorded events, the values the model holds and the rows in the local
 * store. Many cases deal with what a refusal or failure leaves untouched, so the state from an
 * earlier load matters.
 */
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "core/records/JsConv.h"
#include "core/records/Records.h"
#include "history/events/OrderHistoryModelEvent.h"
#include "history/HistoryHarness.h"
#include "history/model/OrderHistoryModel.h"
#include "launch/events/OutageModelEvent.h"
#include "support/SettingsEdit.h"

#include <QJsonArray>
#include <QJsonObject>

#include <ctime>

namespace {
// Wraps order objects in a successful answer. "extra" lands directly after the success member and
// therefore has to begin with a comma, as in ,"token":"T5".
QByteArray list(const QByteArray& beans, const QByteArray& extra = "")
{
    return R"({"ordertracking":{"success":true)" + extra + R"(,"orderTrackingBean":[)" + beans +
           "]}}";
}

const QByteArray ONE = list(R"({"ordNr":"9","ordCmpgnNr":3,"ordCmpgnYr":2026,"ordValue":10})");

// One order as "ordNr,ordValue,onlnOrdSbmsnDt,ordTyp"; "-" for no value.
QString describe(const OrderHistoryVO& order)
{
    // The dash tells a null text from an empty one: "5,1,," has an empty deadline, while the US
    // rows end in "-," because theirs is null. A missing value in a list of orders reads as -1 and
    // so prints "-1", not a dash.
    return QStringList{order.ordNr.isNull() ? "-" : order.ordNr,
                       order.ordValue.isValid() ? order.ordValue.toText() : "-",
                       order.onlnOrdSbmsnDt.isNull() ? "-" : order.onlnOrdSbmsnDt, order.ordTyp}
        .join(',');
}

// Works like list() for the detail answer: "entry" is the order object, and "extra" again has to
// begin with a comma.
QByteArray detail(const QByteArray& entry, const QByteArray& extra = "")
{
    return R"({"ordertrackingdetail":{"success":true)" + extra + R"(,"orderTrackingDetailList":[)" +
           entry + "]}}";
}

// One order object whose product lines come in groups, each normally with its own "items" array.
QByteArray lines(const QByteArray& groups)
{
    return R"({"ordNr":"9","custProdDetl":[)" + groups + "]}";
}
} // namespace

class tst_OrderHistoryModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void listRequestEnvelope();
    void listAnswers_data();
    void listAnswers();
    void aLaterListReadsAMovedDeadline();
    void refusalsKeepTheHeldList_data();
    void refusalsKeepTheHeldList();
    void outageCheckReadsTheKeptAnswerOn();
    void expiredTokenSendsTheSameEnvelopeAgain();
    void tokenOfTheAnswerStaysInMemory();
    void storedRowsAreTheCurrentList();
    void resetEmptiesTheTables();
    void transportFailures_data();
    void transportFailures();

    void detailRequestKey_data();
    void detailRequestKey();
    void detailAnswers_data();
    void detailAnswers();
    void detailRefusalKeepsThePreviousDetail();
    void detailLinesAndCounts();
    void addressText_data();
    void addressText();

private:
    // Returns whether the request settled; it says nothing about whether the model accepted the
    // answer, so tests check the events as well.
    bool load(const QByteArray& answer, int status = 200);
    bool loadDetail(const QByteArray& answer);
    QStringList events() const;

    std::unique_ptr<HistoryHarness> m_world;
    OrderHistoryModel* m_model = nullptr;
};

void tst_OrderHistoryModel::initTestCase()
{
    // The sign in this zone name is inverted: Etc/GMT-2 is two hours ahead of UTC. A fixed zone
    // without summer time keeps the results independent of the machine, and a shift by the UTC
    // offset would show up in the expected times.
    qputenv("TZ", "Etc/GMT-2");
    // Makes the C library read the changed variable; this happens once, before any test builds a
    // date.
    tzset();
}

void tst_OrderHistoryModel::init()
{
    m_world = std::make_unique<HistoryHarness>();
    m_model = m_world->context->add<OrderHistoryModel>("orderHistoryModel");
    FullRepOrderingVO ordering;
    ordering.maxPastCampaigns = 4;
    AppConfigVO settings;
    // The settings hold the code with a leading A, whereas the answers carry plain 510; the model
    // has to bring the two together.
    settings.outageErrorCode = {"A510"};
    OrderTypeVO regular;
    regular.ordTyp = "REG";
    regular.cmpgnNr = 3;
    regular.cmpgnYrNr = 2026;
    regular.onlnOrdSbmsnDt = QDateTime(QDate(2026, 3, 1), QTime(12, 0));
    // Copies campaign 3 of 2026 from the regular type, so the three entries differ only in type
    // and deadline.
    OrderTypeVO supplement = regular;
    supplement.ordTyp = "SUP";
    supplement.onlnOrdSbmsnDt = QDateTime(QDate(2026, 2, 20), QTime(8, 30));
    OrderTypeVO undated = regular;
    undated.ordTyp = "EXP";
    // An entry that exists but has no date, to be told apart from a campaign with no entry at all.
    undated.onlnOrdSbmsnDt = QDateTime();
    // The order matters: aLaterListReadsAMovedDeadline() changes the supplement as entry 1.
    settings.orderTypeList = {regular, supplement, undated};
    m_world->start(ordering, settings);
}

void tst_OrderHistoryModel::cleanup()
{
    m_world.reset();
}

bool tst_OrderHistoryModel::load(const QByteArray& answer, int status)
{
    // Any status other than 200 is served as an HTML page, which is how the error page case gets
    // an answer that is not JSON.
    m_world->gateway.serve(
        "/getOrders", status == 200 ? FakeGateway::Response::json(answer)
                                    : FakeGateway::Response::text(answer, status, "text/html"));
    // The count is taken before the call, so exactly one more request is awaited however many came
    // earlier in the test.
    const int before = m_world->gateway.requestCount();
    m_model->loadOrderHistoryList();
    return m_world->settle(before + 1);
}

bool tst_OrderHistoryModel::loadDetail(const QByteArray& answer)
{
    m_world->gateway.serve("/getOrderDetail", FakeGateway::Response::json(answer));
    const int before = m_world->gateway.requestCount();
    m_model->loadOrderHistoryDetails();
    return m_world->settle(before + 1);
}

QStringList tst_OrderHistoryModel::events() const
{
    QStringList names;
    for (const Event& event : m_world->recorder->events()) {
        // Only the model's own events, application errors and the outage check are kept; anything
        // else on the bus would make the exact comparisons depend on unrelated parts.
        if (event.eventClass() == OrderHistoryModelEvent::CLASS ||
            event.eventClass() == AppErrorEvent::CLASS ||
            event.key() == OutageModelEvent::CHECK_OUTAGE)
            names.append(event.type());
    }
    return names;
}

void tst_OrderHistoryModel::listRequestEnvelope()
{
    QVERIFY(load(ONE));
    const QJsonObject sent =
        m_world->gateway.lastRequest().json().object().value("ordertracking").toObject();
    QCOMPARE(m_world->gateway.lastRequest().path, QString("/getOrders"));
    // The user and market values come from the harness, and the limit of 4 past campaigns from the
    // ordering block in init().
    QCOMPARE(sent.value("version").toString(), QString("2.1"));
    QCOMPARE(sent.value("devKey").toString(), QString("key-getOrders"));
    QCOMPARE(sent.value("acctNr").toString(), QString("A77"));
    QCOMPARE(sent.value("userId").toString(), QString("R1"));
    QCOMPARE(sent.value("langCd").toString(), QString("en"));
    QCOMPARE(sent.value("mrktCd").toString(), QString("UK"));
    QCOMPARE(sent.value("token").toString(), QString("T0"));
    QCOMPARE(sent.value("maxPastCampaigns").toInt(), 4);
}

void tst_OrderHistoryModel::listAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("market");
    QTest::addColumn<int>("tracking");
    QTest::addColumn<int>("editClosed");
    QTest::addColumn<QStringList>("expectedEvents");
    // -1: no list held.
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("orders");

    // The event names are compared letter by letter, so the spelling "histroy" is part of what is
    // checked.
    const QStringList loaded{"histroy_list_loaded"};
    const QStringList notFound{"order_history_not_found"};
    // An empty array and a missing one both leave an empty list held, but only the missing one is
    // announced as not found.
    QTest::newRow("empty list of orders")
        << list("") << "UK" << 0 << 0 << loaded << 0 << QStringList();
    QTest::newRow("no orders member") << QByteArray(R"({"ordertracking":{"success":true}})") << "UK"
                                      << 0 << 0 << notFound << 0 << QStringList();
    // The year arrives as text and still matches the numeric 2026 of the settings, so the order
    // gets the supplement's deadline. The missing value reads as -1.
    QTest::newRow("order without value, with its type's deadline")
        << list(R"({"ordNr":"5","ordCmpgnNr":3,"ordCmpgnYr":"2026","ordTyp":"SUP"})") << "UK" << 0
        << 0 << loaded << 1 << QStringList{"5,-1,2026-02-20T08:30:00,SUP"};
    QTest::newRow("orders of two types, each with its own deadline")
        << list(R"({"ordNr":"5","ordCmpgnNr":3,"ordCmpgnYr":2026,"ordTyp":"SUP","ordValue":1},)"
                R"({"ordNr":"6","ordCmpgnNr":3,"ordCmpgnYr":2026,"ordTyp":"REG","ordValue":1},)"
                R"({"ordNr":"7","ordCmpgnNr":3,"ordCmpgnYr":2026,"ordTyp":"SUP","ordValue":1})")
        << "UK" << 0 << 0 << loaded << 3
        << QStringList{"5,1,2026-02-20T08:30:00,SUP", "6,1,2026-03-01T12:00:00,REG",
                       "7,1,2026-02-20T08:30:00,SUP"};
    // Campaign 4 has no entry and EXP has one without a date; both give an empty deadline. The
    // number 6 is read as the text "6", and "12.50" prints as 12.5.
    QTest::newRow("type without a campaign entry, and without a date")
        << list(
               R"({"ordNr":"5","ordCmpgnNr":4,"ordCmpgnYr":2026,"ordTyp":"SUP","ordValue":"12.50"},)"
               R"({"ordNr":6,"ordCmpgnNr":3,"ordCmpgnYr":2026,"ordTyp":"EXP","ordValue":3})")
        << "UK" << 0 << 0 << loaded << 2 << QStringList{"5,12.5,,SUP", "6,3,,EXP"};
    // Even with editing of closed orders switched on, an order without a type gets no deadline.
    QTest::newRow("no type: no deadline looked up")
        << list(R"({"ordNr":"5","ordCmpgnNr":3,"ordCmpgnYr":2026,"ordValue":1})") << "UK" << 0 << 1
        << loaded << 1 << QStringList{"5,1,,"};
    // The deadline is taken from the settings alone: the date inside the answer is dropped.
    QTest::newRow("members the list does not read")
        << list(R"({"ordNr":"5","ordValue":1,"onlnOrdSbmsnDt":"2030-01-01T00:00:00","id":77})")
        << "UK" << 0 << 0 << loaded << 1 << QStringList{"5,1,,"};
    // With editing switched on the SUP order takes the deadline of REG for its campaign, 1 March
    // and not 20 February, but stays SUP. Campaign 9 has no regular entry, so its deadline is
    // empty.
    QTest::newRow("closed orders edited: the regular deadline, own type kept")
        << list(R"({"ordNr":"5","ordCmpgnNr":3,"ordCmpgnYr":2026,"ordTyp":"SUP","ordValue":1},)"
                R"({"ordNr":"7","ordCmpgnNr":9,"ordCmpgnYr":2026,"ordTyp":"SUP","ordValue":1})")
        << "UK" << 0 << 1 << loaded << 2 << QStringList{"5,1,2026-03-01T12:00:00,SUP", "7,1,,SUP"};
    // The tracking number replaces the order number only where an order has both. Order 6 has no
    // tracking number and the third no order number, so both end up null.
    QTest::newRow("tracking numbers")
        << list(R"({"ordNr":"5","ordTrkgNr":"T5","ordValue":1},{"ordNr":"6","ordValue":1},)"
                R"({"ordTrkgNr":"T7","ordValue":1})")
        << "UK" << 1 << 0 << loaded << 3 << QStringList{"T5,1,,", "-,1,,", "-,1,,"};
    // In the US market orders sit inside "doEntry" arrays. They are flattened in sequence, an
    // empty array adds nothing and an object without the array is skipped. A missing amount stays
    // without a value here and does not become -1.
    QTest::newRow("US entries in the answer's order")
        << list(
               R"({"doEntry":[{"dOrderNumber":"U1","dOrderAmtActual":"20.5","d3pfData":[{"d3pfSCode":"Shipped"}]},)"
               R"({"dOrderNumber":"U2"}]},{"doEntry":[]},{"ordNr":"ignored"},)"
               R"({"doEntry":[{"dOrderNumber":"U3","dOrderAmtActual":7}]})")
        << "US" << 0 << 0 << loaded << 3 << QStringList{"U1,20.5,-,", "U2,-,-,", "U3,7,-,"};
    // A fault alone is a result error, while a fault beside the expected block is reported as data
    // not found; neither leaves a list held.
    QTest::newRow("fault only") << QByteArray(R"({"QVSFault":{"code":"100","msg":"down"}})") << "UK"
                                << 0 << 0 << QStringList{"on_result_error"} << -1 << QStringList();
    QTest::newRow("fault and block")
        << QByteArray(
               R"({"QVSFault":{"code":"100","msg":"down"},"ordertracking":{"success":false}})")
        << "UK" << 0 << 0 << QStringList{"data_not_found"} << -1 << QStringList();
    QTest::newRow("outage code the market lists")
        << QByteArray(R"({"ordertracking":{"success":false,"errors":[{"errCd":"510"}]}})") << "UK"
        << 0 << 0 << QStringList{OutageModelEvent::CHECK_OUTAGE.type} << -1 << QStringList();
    // The refusal is recognised whether "success" comes as a boolean or as the text "false".
    QTest::newRow("outage code the market lists, refused as text")
        << QByteArray(R"({"ordertracking":{"success":"false","errors":[{"errCd":"510"}]}})") << "UK"
        << 0 << 0 << QStringList{OutageModelEvent::CHECK_OUTAGE.type} << -1 << QStringList();
    // It takes an error entry or a code to refuse the list: success false on its own does not stop
    // the orders from being read.
    QTest::newRow("a refusal without errors is read as a list")
        << QByteArray(R"({"ordertracking":{"success":false,"orderTrackingBean":[{"ordNr":"1"}]}})")
        << "UK" << 0 << 0 << loaded << 1 << QStringList{"1,-1,,"};
    // The answer is reported as an error, yet an empty list is held afterwards, unlike with a
    // fault.
    QTest::newRow("orders not a list")
        << QByteArray(R"({"ordertracking":{"success":true,"orderTrackingBean":{}}})") << "UK" << 0
        << 0 << QStringList{"on_result_error"} << 0 << QStringList();
}

void tst_OrderHistoryModel::listAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, market);
    QFETCH(int, tracking);
    QFETCH(int, editClosed);
    QFETCH(QStringList, expectedEvents);
    QFETCH(int, size);
    QFETCH(QStringList, orders);
    // Market and switches are set before the load, since they decide how the answer is read.
    m_world->config->userVO().marketCode = market;
    m_world->setBlockField(&FullRepOrderingVO::enableOrdTrkgNrForOrdHistory, tracking);
    m_world->setBlockField(&FullRepOrderingVO::editClosedOrders, editClosed);

    QVERIFY(load(answer));

    QCOMPARE(events(), expectedEvents);
    // Having no list and holding an empty one are different states, so -1 and 0 are checked apart.
    QCOMPARE(m_model->hasOrderHistoryList(), size >= 0);
    if (size < 0)
        return;
    QCOMPARE(m_model->orderHistoryList().size(), size);
    QStringList got;
    for (const OrderHistoryVO& order : m_model->orderHistoryList())
        got.append(describe(order));
    QCOMPARE(got, orders);
}

void tst_OrderHistoryModel::aLaterListReadsAMovedDeadline()
{
    const QByteArray answer =
        list(R"({"ordNr":"5","ordCmpgnNr":3,"ordCmpgnYr":2026,"ordTyp":"SUP","ordValue":1})");
    QVERIFY(load(answer));
    QCOMPARE(describe(m_model->orderHistoryList().value(0)),
             QStringLiteral("5,1,2026-02-20T08:30:00,SUP"));
    // Moves the supplement's deadline between two loads of the same answer; a deadline remembered
    // from the first load would fail the second comparison.
    SettingsEdit(*m_world->config)->orderTypeList[1].onlnOrdSbmsnDt =
        QDateTime(QDate(2026, 2, 27), QTime(18, 0));
    QVERIFY(load(answer));
    QCOMPARE(describe(m_model->orderHistoryList().value(0)),
             QStringLiteral("5,1,2026-02-27T18:00:00,SUP"));
}

void tst_OrderHistoryModel::refusalsKeepTheHeldList_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("functionName");
    // An error entry refuses the answer even when success is true, so the empty order array in it
    // must not replace the held order.
    QTest::newRow("errors with success true")
        << QByteArray(
               R"({"ordertracking":{"success":true,"errors":[{"errCd":"1"}],"orderTrackingBean":[]}})")
        << 200 << "order_history_not_found"
        << "";
    // Only 510 is listed in init(), so 512 is an ordinary refusal and starts no outage check.
    QTest::newRow("outage code the market does not list")
        << QByteArray(R"({"ordertracking":{"success":false,"errors":[{"errCd":"512"}]}})") << 200
        << "order_history_not_found"
        << "";
    QTest::newRow("error page") << QByteArray("<html><body>Internal error</body></html>") << 500
                                << "on_result_error"
                                << "onResult";
    QTest::newRow("gateway fault")
        << QByteArray(R"({"QVSFault":{"code":"7","msg":"m"},"ordertracking":{}})") << 200
        << "data_not_found"
        << "";
}

void tst_OrderHistoryModel::refusalsKeepTheHeldList()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, status);
    QFETCH(QString, expected);
    QFETCH(QString, functionName);
    QVERIFY(load(ONE));
    // Drops the events of the first load, so that the comparison below sees those of the refusal
    // alone.
    m_world->recorder->clear();

    QVERIFY(load(answer, status));

    QCOMPARE(events(), QStringList{expected});
    // The order from the first load is still there.
    QCOMPARE(m_model->orderHistoryList().size(), 1);
    if (!functionName.isEmpty()) {
        const QVariantMap data = m_world->recorder->events().last().dataMap();
        QCOMPARE(data.value("functionName").toString(), functionName);
        QCOMPARE(data.value("className").toString(), QString("OrderHistoryModel"));
    }
}

void tst_OrderHistoryModel::outageCheckReadsTheKeptAnswerOn()
{
    // The error code is a number here and text in the rows of listAnswers_data(); both forms match
    // the listed code.
    QVERIFY(load(R"({"ordertracking":{"success":false,"errors":[{"errCd":510}]}})"));
    const Event check = m_world->recorder->last(OutageModelEvent::CHECK_OUTAGE);
    // The event carries the model itself, so that whoever checks the outage can hand control back
    // through checkOutage().
    QCOMPARE(check.dataMap().value("model").value<QObject*>(), m_model);

    m_model->checkOutage();
    // The first call used up the kept answer, so the second must not announce the refusal again.
    m_model->checkOutage();

    QCOMPARE(events(),
             (QStringList{OutageModelEvent::CHECK_OUTAGE.type, "order_history_not_found"}));
}

void tst_OrderHistoryModel::expiredTokenSendsTheSameEnvelopeAgain()
{
    QVERIFY(load(R"({"ordertracking":{"success":false,"code":"600"}})"));
    // Code 600 is not announced as a failure; the model asks for a new token and keeps the request
    // for later.
    QVERIFY(events().isEmpty());
    QCOMPARE(m_world->renewer->requests(), 1);

    // The good answer is put in place before the token is supplied, because supplying it sends the
    // request again.
    m_world->gateway.serve("/getOrders", FakeGateway::Response::json(ONE));
    m_world->renewer->supply("T9");
    // Two requests in total: the refused one and its repetition.
    QVERIFY(m_world->settle(2));

    const QList<FakeGateway::Request> sent = m_world->gateway.requestsTo("/getOrders");
    QJsonObject first = sent.at(0).json().object().value("ordertracking").toObject();
    const QJsonObject second = sent.at(1).json().object().value("ordertracking").toObject();
    QCOMPARE(second.value("token").toString(), QString("T9"));
    // With the token evened out the two envelopes have to be equal in every other member.
    first.insert("token", "T9");
    QCOMPARE(second, first);
    // The fake renewal stores the token, which this harness cannot: that save's failure aside.
    QStringList outcomes = events();
    outcomes.removeAll(AppErrorEvent::SQL_DATA_SET_ERROR.type);
    QCOMPARE(outcomes, QStringList{"histroy_list_loaded"});
}

// The harness has no encrypted store, so any save of the user record would report
// SQL_DATA_SET_ERROR.
void tst_OrderHistoryModel::tokenOfTheAnswerStaysInMemory()
{
    QVERIFY(load(list("", R"(,"token":"T5")")));
    QVERIFY(loadDetail(detail(lines(""), R"(,"token":"T6")")));
    // Both answers bring a token, and the later one replaces the earlier: T5 from the list, then
    // T6 from the detail.
    QCOMPARE(m_world->config->userVO().token, QString("T6"));
    QVERIFY(!m_world->recorder->contains(AppErrorEvent::SQL_DATA_SET_ERROR));
}

// Nothing reads the rows back: they hold the current list, not every load's.
void tst_OrderHistoryModel::storedRowsAreTheCurrentList()
{
    const QByteArray two = list(R"({"ordNr":"1"},{"ordNr":"2"})");
    QVERIFY(load(two));
    QVERIFY(load(two));
    const QList<OrderHistoryVO> stored = m_world->localModel->getAllItems<OrderHistoryVO>();
    // Two loads of two orders leave two rows and not four, so each load replaces the stored rows.
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored.at(0).ordNr, QString("1"));
    QCOMPARE(stored.at(1).ordNr, QString("2"));
    // The -1 that stands for a missing value is stored as well.
    QCOMPARE(stored.at(1).ordValue, Money::fromNumber(-1));
}

void tst_OrderHistoryModel::resetEmptiesTheTables()
{
    QVERIFY(load(ONE));
    QVERIFY(loadDetail(detail(lines(R"({"items":[{"lineNr":1,"qty":1}]})"))));
    QCOMPARE(m_world->localModel->getAllItems<OrderHistoryDetailVO>().size(), 1);
    OrderHistoryProductItemVO line;
    // A product line is saved by hand so that this table has a row to lose; otherwise the last
    // check would pass without a reset.
    QVERIFY(m_world->localModel->saveItem(line));
    m_model->setLastUpdated(m_world->time.now());

    m_model->resetModel();

    QVERIFY(!m_model->hasOrderHistoryList());
    QVERIFY(!m_model->lastUpdated().isValid());
    // The unit count of the loaded detail, 1, survives the reset, which empties the list, the
    // timestamp and the three tables.
    QCOMPARE(m_model->totalUnits(), 1.0);
    QVERIFY(m_world->localModel->getAllItems<OrderHistoryVO>().isEmpty());
    QVERIFY(m_world->localModel->getAllItems<OrderHistoryDetailVO>().isEmpty());
    QVERIFY(m_world->localModel->getAllItems<OrderHistoryProductItemVO>().isEmpty());
}

void tst_OrderHistoryModel::transportFailures_data()
{
    QTest::addColumn<bool>("detailCall");
    QTest::addColumn<QString>("code");
    QTest::newRow("list") << false << "035";
    QTest::newRow("detail") << true << "036";
}

void tst_OrderHistoryModel::transportFailures()
{
    QFETCH(bool, detailCall);
    QFETCH(QString, code);
    // A known starting value shows that the code checked below was set by this failure.
    AppConstants::API_ERROR_CODE = "000";
    // Points the service address at a local port where no listener is expected, so the connection
    // itself fails.
    m_world->directory->baseUrl = "http://127.0.0.1:1";
    detailCall ? m_model->loadOrderHistoryDetails() : m_model->loadOrderHistoryList();
    // No request reaches the fake gateway, so there is no request count to settle on; the test
    // waits up to five seconds for an event.
    QVERIFY(QTest::qWaitFor([&] { return !events().isEmpty(); }, 5000));
    QCOMPARE(events(), QStringList{"networkFailure"});
    QVERIFY(!m_world->recorder->events().last().data().isValid());
    QCOMPARE(AppConstants::API_ERROR_CODE, code);
}

void tst_OrderHistoryModel::detailRequestKey_data()
{
    QTest::addColumn<int>("tracking");
    QTest::addColumn<QString>("sentKey");
    QTest::addColumn<QString>("absentKey");
    // The switch changes only the name of the member; the value is the selected order's ordNr in
    // both cases.
    QTest::newRow("tracking numbers") << 1 << "ordNr"
                                      << "ordId";
    QTest::newRow("order numbers") << 0 << "ordId"
                                   << "ordNr";
}

void tst_OrderHistoryModel::detailRequestKey()
{
    QFETCH(int, tracking);
    QFETCH(QString, sentKey);
    QFETCH(QString, absentKey);
    m_world->setBlockField(&FullRepOrderingVO::enableOrdTrkgNrForOrdHistory, tracking);
    OrderHistoryVO chosen;
    chosen.ordNr = "TRK42";
    m_model->setSelectedOrderObj(chosen);
    QVERIFY(loadDetail(detail(lines(""))));
    const QJsonObject sent =
        m_world->gateway.lastRequest().json().object().value("ordertracking").toObject();
    QCOMPARE(m_world->gateway.lastRequest().path, QString("/getOrderDetail"));
    QCOMPARE(sent.value(sentKey).toString(), QString("TRK42"));
    // The other member has to be missing altogether, not merely empty.
    QVERIFY(!sent.contains(absentKey));
    QCOMPARE(sent.value("devKey").toString(), QString("key-getOrderDetail"));
    QCOMPARE(sent.value("token").toString(), QString("T0"));
}

void tst_OrderHistoryModel::detailAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("expectedEvents");
    QTest::addColumn<QString>("functionName");
    // Counts detail records and not product lines: a detail with lines is one row, and one without
    // lines is not stored.
    QTest::addColumn<int>("savedRows");
    QTest::addColumn<bool>("returnError");
    const QStringList loaded{"histroy_details_loaded"};
    QTest::newRow("no lines: loaded, nothing saved")
        << detail(R"({"ordNr":"9"})") << loaded << "" << 0 << false;
    QTest::newRow("lines: one row saved")
        << detail(lines(R"({"items":[{"lineNr":1,"qty":2}]})")) << loaded << "" << 1 << false;
    // This code marks the detail as a return error and keeps its message, but the detail is still
    // loaded and stored. The next row shows that 000138 does neither.
    QTest::newRow("return error 000137")
        << detail(
               R"({"errors":[{"errCd":"000137","errMsg":"Returned"}],"custProdDetl":[{"items":[{"lineNr":1}]}]})")
        << loaded << "" << 1 << true;
    QTest::newRow("another order error is ignored")
        << detail(R"({"errors":[{"errCd":"000138","errMsg":"Other"}]})") << loaded << "" << 0
        << false;
    // A detail needs at least one order: an empty array and a missing one are both errors reported
    // from parseOrderHistoryDetail, while a fault alone is reported from onResult.
    QTest::newRow("empty order list")
        << detail("") << QStringList{"on_result_error"} << "parseOrderHistoryDetail" << 0 << false;
    QTest::newRow("no order list")
        << QByteArray(R"({"ordertrackingdetail":{"success":true}})")
        << QStringList{"on_result_error"} << "parseOrderHistoryDetail" << 0 << false;
    QTest::newRow("fault only") << QByteArray(R"({"QVSFault":{"code":"3","msg":"x"}})")
                                << QStringList{"on_result_error"} << "onResult" << 0 << false;
    QTest::newRow("fault and block")
        << QByteArray(R"({"QVSFault":{"code":"3","msg":"x"},"ordertrackingdetail":{}})")
        << QStringList{"data_not_found"} << "" << 0 << false;
}

void tst_OrderHistoryModel::detailAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, expectedEvents);
    QFETCH(QString, functionName);
    QFETCH(int, savedRows);
    QFETCH(bool, returnError);

    QVERIFY(loadDetail(answer));

    QCOMPARE(events(), expectedEvents);
    if (!functionName.isEmpty())
        QCOMPARE(m_world->recorder->events().last().dataMap().value("functionName").toString(),
                 functionName);
    QCOMPARE(m_world->localModel->getAllItems<OrderHistoryDetailVO>().size(), savedRows);
    QCOMPARE(m_model->orderHistoryDetailVO().isReturnError, returnError);
    if (returnError)
        QCOMPARE(m_model->orderHistoryDetailVO().returnErrorMsg, QString("Returned"));
    // A loaded detail without lines has to count zero products and zero units.
    if (expectedEvents == QStringList{"histroy_details_loaded"} && savedRows == 0) {
        QCOMPARE(m_model->orderHistoryDetailVO().totalProducts, 0);
        QCOMPARE(m_model->totalUnits(), 0.0);
    }
}

void tst_OrderHistoryModel::detailRefusalKeepsThePreviousDetail()
{
    QVERIFY(loadDetail(detail(lines(R"({"items":[{"lineNr":1,"qty":3}]})"), R"(,"discntAmnt":2)")));
    // A copy and not a reference, since a reference would compare the model's detail with itself
    // after the refusal.
    const OrderHistoryDetailVO before = m_model->orderHistoryDetailVO();

    QVERIFY(loadDetail(
        R"({"ordertrackingdetail":{"success":false,"errors":[{"errCd":"E1","errMsg":"No"}]}})"));

    const Event failure = m_world->recorder->events().last();
    QCOMPARE(failure.key(), AppErrorEvent::DATA_NOT_FOUND);
    QCOMPARE(failure.dataMap().value("code").toString(), QString("E1"));
    QCOMPARE(failure.dataMap().value("message").toString(), QString("No"));
    // Comparing the JSON forms covers the whole record at once, including the lines and the
    // discount.
    QCOMPARE(Records::toJson(m_model->orderHistoryDetailVO()), Records::toJson(before));
    QCOMPARE(m_model->totalUnits(), 3.0);
}

void tst_OrderHistoryModel::detailLinesAndCounts()
{
    // The availability code "grn" of the first line is replaced by this setting in upper case,
    // hence G1 below.
    m_world->setBlockField(&FullRepOrderingVO::paiCdGrn, "g1");
    m_world->setBlockField(&FullRepOrderingVO::enableOrdTrkgNrForOrdHistory, 1);
    const QByteArray entry =
        R"({"ordNr":"9","ordTrkgNr":"T9","cmpgnNr":"3","ordTyp":"SUP","ordAmount":"120.50",)"
        R"("dateRecieved":"2026-01-20T14:40:00","invcLnk":"https://i.example/9.pdf",)"
        R"("custProdDetl":[{"items":[{"lineNr":10,"qty":2,"avlbltyCd":"grn","itemPrice":1.5,"lineNrNm":"A"},)"
        R"({"lineNr":"10","qty":"3"}]},{"noItems":true},{"items":[{"lineNr":11,"qty":1,"success":true}]}]})";
    QVERIFY(loadDetail(detail(entry, R"(,"estPricingAvlbl":"Y","discntAmnt":"4.25")")));

    const OrderHistoryDetailVO& d = m_model->orderHistoryDetailVO();
    // The groups are flattened into one list: two lines from the first, none from the group
    // without items and one from the third.
    QCOMPARE(d.custProdDetl.size(), 3);
    // Products are counted by distinct line number, and 10 and "10" are the same one: 10 and 11
    // make 2.
    QCOMPARE(d.totalProducts, 2);
    // Units are summed over all lines, with the quantity given as text included: 2 + 3 + 1 = 6.
    QCOMPARE(m_model->totalUnits(), 6.0);
    QCOMPARE(d.custProdDetl.at(0).avlbltyCd, QString("G1"));
    QCOMPARE(d.custProdDetl.at(0).itemPrice, Money::fromDecimalText(u"1.5"));
    // A boolean in the answer is kept as text in this field.
    QCOMPARE(d.custProdDetl.at(2).success, QString("true"));
    // With tracking numbers switched on, the tracking number takes the place of order number 9.
    QCOMPARE(d.ordNr, QString("T9"));
    QCOMPARE(d.ordTypLbl, QString("SUP"));
    QCOMPARE(d.cmpgnNr, 3.0);
    QCOMPARE(d.ordAmount, Money::fromDecimalText(u"120.50"));
    QCOMPARE(d.discntAmnt, Money::fromDecimalText(u"4.25"));
    QVERIFY(d.estPricingAvlbl);
    QCOMPARE(d.dateRecieved, QDateTime(QDate(2026, 1, 20), QTime(14, 40)));
    QCOMPARE(d.invcLnk, QString("https://i.example/9.pdf"));
    // The lines travel whole in the detail's row.
    const QList<OrderHistoryDetailVO> stored =
        m_world->localModel->getAllItems<OrderHistoryDetailVO>();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(Records::toJson(stored.first()).value("custProdDetl"),
             Records::toJson(d).value("custProdDetl"));
}

void tst_OrderHistoryModel::addressText_data()
{
    QTest::addColumn<int>("pupSort");
    QTest::addColumn<QVariantList>("fieldList");
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QString>("text");
    // Builds one entry of the field list; the sequence may be a number or text, and both forms
    // occur below.
    const auto field = [](const char* name, QVariant sequence) {
        return QVariant(QVariantMap{{"name", name}, {"sequence", sequence}});
    };
    // The pick-up order puts the street before the city although the answer has them the other way
    // round, and a member it does not know comes last.
    QTest::newRow("pick-up order, other member last")
        << 1 << QVariantList{}
        << QByteArray(R"({"cityNm":"Leeds","other":"X","strAddrTxt":"1 Road"})")
        << "1 Road\nLeeds\nX\n";
    QTest::newRow("default order")
        << 0 << QVariantList{}
        << QByteArray(R"({"postCd":"P1","cntyNm":"UK","strAddrTxt":"1 Road","cityNm":"Leeds"})")
        << "1 Road\nLeeds\nP1\nUK\n";
    // The text "1" sorts before the number 2, so the city comes first. The unknown name has the
    // lowest sequence but writes no line.
    QTest::newRow("field list by sequence")
        << 0
        << QVariantList{field("addrLine1Txt", 2), field("addrCityNm", "1"), field("unknown", 0)}
        << QByteArray(R"({"strAddrTxt":"1 Road","cityNm":"Leeds"})") << "Leeds\n1 Road\n";
    // Both field names stand for the same postCd member, so P1 must not appear twice.
    QTest::newRow("both postal code names write it once")
        << 0 << QVariantList{field("addrZipCd", 1), field("postcode1", 2), field("cntryNm", 3)}
        << QByteArray(R"({"postCd":"P1","cntyNm":"UK"})") << "P1\nUK\n";
    // A null member is skipped, while an empty one still takes up a line of its own.
    QTest::newRow("null writes nothing, empty an empty line")
        << 0 << QVariantList{}
        << QByteArray(R"({"strAddrTxt":null,"strAddr2Txt":"","cityNm":"Leeds"})") << "\nLeeds\n";
}

void tst_OrderHistoryModel::addressText()
{
    QFETCH(int, pupSort);
    QFETCH(QVariantList, fieldList);
    QFETCH(QByteArray, address);
    QFETCH(QString, text);
    m_world->setBlockField(&FullRepOrderingVO::enableViewSortPUPAddr, pupSort);
    m_world->config->setSetting(&AppConfigVO::dlvryAddressFieldList, fieldList);

    QVERIFY(loadDetail(detail(R"({"delivAddr":)" + address + "}")));

    QCOMPARE(m_model->orderHistoryDetailVO().addressStr, text);
    // Putting the fields in sequence must not reorder the list held in the settings, which other
    // readers share.
    QCOMPARE(m_world->config->settings()->dlvryAddressFieldList, fieldList);
}

QTEST_GUILESS_MAIN(tst_OrderHistoryModel)
#include "tst_OrderHistoryModel.moc"
