/*
 * Drives the pending customer order model through its public calls and checks what it sends,
 * stores, raises and remembers. A test scripts the gateway's next answer with serve or serveHang,
 * calls the model, then waits with settle for the total number of requests made on that fixture,
 * counted from its start and not from the last call. The recorder gives the events raised, sent
 * gives the request body under its root key, and the local store and user settings show what was
 * kept. Most cases are table rows, and the fixture is rebuilt for each of them, so no row sees
 * another's list, token or clock. An invalid QVariant in a data column means that the event's data
 * is not compared.
 */
#include "configuration/model/vo/OrderTypeVO.h"
#include "core/events/AppErrorEvent.h"
#include "core/records/Records.h"
#include "customers/CustPendingOrdersFixture.h"
#include "support/SettingsWatch.h"
#include "wishlist/events/WishlistModelEvent.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {
using Fixture = CustPendingOrdersFixture<>;

// Takes the bare members of the answer, without outer braces, and closes both the root object and
// the envelope. An inner text that brings its own braces would make the whole body invalid JSON.
QByteArray listAnswer(const QByteArray& inner)
{
    return R"({"custPendingOrdResp":{)" + inner + "}}";
}

// Same wrapping as listAnswer, under the root key of the detail service.
QByteArray detailAnswer(const QByteArray& inner)
{
    return R"({"custPendingOrdDetailResp":{)" + inner + "}}";
}

// Three orders: ids as text with leading zeros, as numbers, one without names.
const QByteArray THREE_ORDERS = listAnswer(
    R"("success":true,"token":"T5","pendingOrdersList":[)"
    R"({"ordId":"000123","custId":"0042","cmpgnNr":"05","cmpgnYrNr":2026,"frstNm":"Ann",)"
    R"("lastNm":"Lee","ordPrice":"19.90","custStatus":"NEW","valid":true,)"
    R"("ordDate":"2026-03-01T10:30:00","custOrdDsplyTyp":"Web","emailAddrTxt":"a@x.uk"},)"
    R"({"ordId":124,"custId":43,"cmpgnNr":5,"cmpgnYrNr":2026,"ordPrice":5,"valid":false},)"
    R"({"ordId":125,"custId":44,"cmpgnNr":6,"cmpgnYrNr":2026,"frstNm":"Cy","valid":true}])");

// Builds a successful detail answer for one order. The items argument is the inside of the array:
// objects joined by commas, or empty text for an order without lines. The id goes through qint64
// because QByteArray::number on a double keeps six significant digits, so 123456789 would come out
// as 1.23457e+08.
QByteArray detailOf(double ordId, const QByteArray& items)
{
    return detailAnswer(
        R"("success":true,"custPendingOrdDetl":[{"ordId":)" + QByteArray::number(qint64(ordId)) +
        R"(,"custId":42,"cmpgnNr":5,"cmpgnYrNr":2026,"ordPrice":"24.50",)"
        R"("frstNm":"Ann","lastNm":"Lee","valid":true,"mobilePhonNr":"0777",)"
        R"("custAddrBean":[{"cityNm":"Leeds","custAddrTxt":"1 Road","pstlCd":"LS1"}],)"
        R"("items":[)" +
        items + "]}]");
}

// Two lines of one order that differ on purpose: campaign 5 against 6, a total as text against a
// number, a valid line against one that carries an error. The order type tests rely on the two
// campaigns, and the typed detail test relies on the rest.
const QByteArray TWO_CAMPAIGN_LINES =
    R"({"lineNr":"10010","itemCampaignYear":"2026","itemCampaignNr":"5","qty":2,)"
    R"("brchrPrcAmt":"9.95","itemTotalPrice":"19.90","ordDetlId":"D1","validItem":true,)"
    R"("avlbltyCd":"GRN","lineNrDesc":"Lipstick"},)"
    R"({"lineNr":"10020","itemCampaignYear":"2026","itemCampaignNr":"6","qty":1,)"
    R"("itemTotalPrice":4.6,"ordDetlId":"D2","validItem":false,)"
    R"("errors":[{"errCd":"E1","errMsg":"Not for sale"}]})";

// The year is fixed at 2026, the year used by the orders and lines here. The keys are texts of
// year and campaign joined by an underscore, such as 2026_5, and are matched against the campaigns
// of an order's lines.
OrderTypeVO orderType(const QString& ordTyp, double campaign, const QStringList& keys)
{
    OrderTypeVO type;
    type.ordTyp = ordTyp;
    type.cmpgnNr = campaign;
    type.cmpgnYrNr = 2026;
    type.itemCampaignList = keys;
    return type;
}

// Keeps the order of the list, so a comparison with the result checks the sequence of the types as
// well as their presence.
QStringList typesOf(const QList<OrderTypeVO>& types)
{
    QStringList names;
    for (const OrderTypeVO& type : types)
        names << type.ordTyp;
    return names;
}

// The data as raised: a message "error_unexpected" stands for that key's text.
QVariant withTexts(const QVariant& data, const LanguageModel* language)
{
    QVariantMap map = data.toMap();
    const QString key = QStringLiteral("error_unexpected");
    if (map.value("message") == key)
        map["message"] = language->languageResourceVO().text(key);
    // toMap gives an empty map for anything that is not a map, so such data is handed back
    // untouched. Otherwise an unexpected type would be compared as if it were an empty map.
    return data.typeId() == QMetaType::QVariantMap ? QVariant(map) : data;
}

// Lets two records held in variants be compared by content, field by field, whatever the variant
// says about their equality.
QJsonObject asJson(const QVariant& record)
{
    return Records::toJson(record).toObject();
}
} // namespace

// QtTest runs the private slots as tests and pairs each one with the slot of the same name ending
// in _data, if there is one. init and cleanup run around every row, not just once per function. A
// helper such as loadList has to stay outside the slots section, or it would be taken for a test.
class tst_CustPendingOrderModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void eventTypes();
    void sharedStringsStayWithTheirClass();
    void listAnswers_data();
    void listAnswers();
    void reloadKeepsWhatWasOpened();
    void storedDetailReadsBackTyped();
    void renewalResendsWithTheNewToken_data();
    void renewalResendsWithTheNewToken();
    void validationRequestLeavesOutEmptyCredentials();
    void transportFailureCodes_data();
    void transportFailureCodes();
    void offeredOrderTypes_data();
    void offeredOrderTypes();
    void detailAnswers_data();
    void detailAnswers();
    void detailOfAnOrderNotListed();
    void acceptRequest_data();
    void acceptRequest();
    void decisionAnswers_data();
    void decisionAnswers();
    void refreshRule_data();
    void refreshRule();
    void startUpAndReset();

private:
    // Loads a list through the service and waits for it, as the starting point of a test.
    void loadList(const QByteArray& body);
    // Owned by the test class but alive from init to cleanup only, so a _data function must not
    // use it.
    std::unique_ptr<Fixture> f;
};

void tst_CustPendingOrderModel::init()
{
    // A fresh fixture restarts the request count, which is why the tests can pass small fixed
    // totals to settle. If start fails, QtTest skips the test body.
    f = std::make_unique<Fixture>();
    QVERIFY(f->start());
}

void tst_CustPendingOrderModel::cleanup()
{
    // Runs after a failed test too, so the next row starts from nothing either way.
    f.reset();
}

// A failing QVERIFY in here leaves just this helper: the failure is recorded, but the calling test
// goes on with its next line.
void tst_CustPendingOrderModel::loadList(const QByteArray& body)
{
    // Read before the call because settle expects a total. On a new fixture this waits for request
    // 1; after a list and a detail it waits for request 3.
    const int before = int(f->gateway.requests().size());
    f->serve("getCustPendingOrders", body);
    f->model->loadCustPendingOrdList();
    QVERIFY(f->settle(before + 1));
}

// Pins the text of each event type and the class it belongs to. Listeners are matched by both, so
// a changed text here means a changed event for whoever builds the key by hand.
void tst_CustPendingOrderModel::eventTypes()
{
    const QList<std::pair<EventKey, QString>> types{
        {CustPendingOrderModelEvent::CUST_PENDING_ORDER_LOADED, "cust_pending_order_loaded"},
        {CustPendingOrderModelEvent::CUST_PENDING_ORDER_NOT_FOUND, "cust_pending_order_not_found"},
        {CustPendingOrderModelEvent::CUST_PENDING_PAI_NOT_FOUND, "cust_pending_pai_not_found"},
        {CustPendingOrderModelEvent::CUST_PENDING_ORDER_DETAIL_LOADED,
         "cust_pending_order_detail_loaded"},
        {CustPendingOrderModelEvent::CUST_PENDING_ORDER_DETAIL_NOT_FOUND,
         "cust_pending_order_detail_not_found"},
        {CustPendingOrderModelEvent::CUST_PENDING_ORDER_ACCEPT_SUCESS,
         "cust_pending_order_accept_sucess"},
        {CustPendingOrderModelEvent::CUST_PENDING_ORDER_ACCEPT_FAILED,
         "cust_pending_order_accept_failed"},
        {CustPendingOrderModelEvent::CUST_PENDING_ORDER_REJECT_SUCCESS,
         "cust_pending_order_reject_success"},
        {CustPendingOrderModelEvent::CUST_PENDING_ORDER_REJECT_FAILED,
         "cust_pending_order_reject_failed"},
        {CustPendingOrderModelEvent::CUST_PENDING_ORDER_VALIDATE_SUCCESS,
         "cust_pending_order_validate_success"},
        {CustPendingOrderModelEvent::CUST_PENDING_ORDER_VALIDATE_FAILED,
         "cust_pending_order_validate_failed"},
        {CustPendingOrderModelEvent::CUST_PENDING_ORDER_DELETE_SUCCESS,
         "cust_pending_order_delete_success"},
        {CustPendingOrderModelEvent::CUST_PENDING_ORDER_DELETE_FAILED,
         "cust_pending_order_delete_failed"},
        {CustPendingOrderModelEvent::UPDATE_VIEW, "update_view"},
        {CustPendingOrderModelEvent::UPDATE_ITEM, "update_item"},
        {CustPendingOrderModelEvent::REMOVE_PENDING_ORDER_ITEM, "remove_pending_order_item"},
        {CustPendingOrderModelEvent::REMOVE_ITEM_FROM_LIST, "remove_item_from_list"}};
    // A set drops duplicates, so its size equals the number of entries above only when no two of
    // them share a text. Adding a type to the list means raising the 17 below as well.
    QSet<QString> distinct;
    for (const auto& [key, value] : types) {
        QCOMPARE(key.type, value);
        QCOMPARE(key.eventClass, CustPendingOrderModelEvent::CLASS);
        distinct.insert(value);
    }
    QCOMPARE(distinct.size(), 17);
}

// Two event classes may use the same type text. Delivery has to go by class and type together, or
// a wishlist update would also redraw the pending orders.
void tst_CustPendingOrderModel::sharedStringsStayWithTheirClass()
{
    // Put together by hand with another class but the same text as UPDATE_ITEM, so a bus that
    // looked at the text alone would reach both handlers.
    const EventKey searchRowUpdate{QStringLiteral("SearchEvents"), QStringLiteral("update_item")};
    QStringList reached;
    QObject receiver;
    f->bus.on(WishlistModelEvent::UPDATE_VIEW, &receiver, [&] { reached << "wishlist view"; });
    f->bus.on(searchRowUpdate, &receiver, [&] { reached << "search row"; });
    f->bus.on(CustPendingOrderModelEvent::UPDATE_VIEW, &receiver, [&] { reached << "order view"; });
    f->bus.on(CustPendingOrderModelEvent::UPDATE_ITEM, &receiver, [&] { reached << "order line"; });
    f->bus.raise(CustPendingOrderModelEvent::UPDATE_VIEW);
    f->bus.raise(CustPendingOrderModelEvent::UPDATE_ITEM);
    // Nothing waits between raising and comparing, so the handlers must have run inside raise, in
    // the order in which the events were raised.
    QCOMPARE(reached, QStringList({"order view", "order line"}));
    f->bus.raise(WishlistModelEvent::UPDATE_VIEW);
    f->bus.raise(searchRowUpdate);
    // The list grows by exactly one entry for each raise, which also shows that the order handlers
    // stayed silent for the two foreign events.
    QCOMPARE(reached, QStringList({"order view", "order line", "wishlist view", "search row"}));
}

// Rows for answers to a second list request, made while the model already holds order 7. Expected
// numbers of 1, 1 and 1 therefore mean that the old list survived, and a token of T0 means that
// the answer brought none that was adopted.
void tst_CustPendingOrderModel::listAnswers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("hang");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QVariant>("data");
    // held counts the orders in the model, rows those in the local store, and newOrders those not
    // opened yet. They are checked apart because a failure halfway could change one and leave the
    // others.
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("newOrders");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("errorCode");

    const QStringList loaded{"cust_pending_order_loaded"};
    const QStringList resultError{"on_result_error"};
    // The one row here that expects a new token: T5 comes with a successful answer and replaces T0
    // in the user record.
    QTest::newRow("orders") << THREE_ORDERS << 200 << false << loaded << QVariant() << 3 << 3 << 3
                            << "T5"
                            << "001";
    // Success without pendingOrdersList counts as an empty list, so order 7 disappears from model
    // and store, and the loaded event is still raised.
    QTest::newRow("no list empties everything") << listAnswer(R"("success":true)") << 200 << false
                                                << loaded << QVariant() << 0 << 0 << 0 << "T0"
                                                << "001";
    // A refusal leaves the list alone. It also carries token T7, yet T0 is expected afterwards, so
    // the token of a refused answer is not taken over. The event's data comes from the first error
    // entry.
    QTest::newRow("refused with errors")
        << listAnswer(
               R"("success":false,"token":"T7","errors":[{"errCd":"10110","errMsg":"None"}])")
        << 200 << false << QStringList{"cust_pending_order_not_found"}
        << QVariant(QVariantMap{{"code", "10110"}, {"message", "None"}}) << 1 << 1 << 1 << "T0"
        << "001";
    // Without an errors entry, success being false is not enough to refuse: orders 9 and 8 replace
    // order 7 and the loaded event goes out.
    QTest::newRow("refused without errors reads as a list")
        << listAnswer(R"("success":false,"pendingOrdersList":[{"ordId":9},{"ordId":8}])") << 200
        << false << loaded << QVariant() << 2 << 2 << 2 << "T0"
        << "001";
    QTest::newRow("not JSON") << QByteArray("<html>") << 200 << false << resultError << QVariant()
                              << 1 << 1 << 1 << "T0"
                              << "030";
    // Valid JSON but without the expected root key. It ends in the same event as unreadable text,
    // while the error code stays 001 instead of becoming 030.
    QTest::newRow("bare fault") << QByteArray(R"({"QVSFault":{"code":"500","msg":"Down"}})") << 200
                                << false << resultError << QVariant() << 1 << 1 << 1 << "T0"
                                << "001";
    QTest::newRow("HTTP 500") << QByteArray() << 500 << false << resultError << QVariant() << 1 << 1
                              << 1 << "T0"
                              << "030";
    // Body and status are placeholders here, since a hanging request gets no answer at all.
    QTest::newRow("no answer") << QByteArray() << 200 << true << QStringList{"networkFailure"}
                               << QVariant() << 1 << 1 << 1 << "T0"
                               << "030";
    // The entries before the bad one are not kept: the list stays whole.
    QTest::newRow("a malformed entry keeps list and rows")
        << listAnswer(R"("success":true,"pendingOrdersList":[{"ordId":9},"bad",{"ordId":8}])")
        << 200 << false << QStringList{"on_result_error", "cust_pending_order_not_found"}
        << QVariant() << 1 << 1 << 1 << "T0"
        << "030";
}

// Against a held and stored list of one order, not opened.
void tst_CustPendingOrderModel::listAnswers()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(bool, hang);
    QFETCH(QStringList, events);
    QFETCH(QVariant, data);
    QFETCH(int, held);
    QFETCH(int, rows);
    QFETCH(int, newOrders);
    QFETCH(QString, token);
    QFETCH(QString, errorCode);
    // This answer names no token, so the request under test still goes out with T0.
    loadList(listAnswer(R"("success":true,"pendingOrdersList":[{"ordId":7}])"));
    QCOMPARE(f->model->newPendingOrders, 1);
    // Drops the events of the first load, so that the outcome below belongs to the second request
    // alone.
    f->recorder.clear();
    if (hang)
        f->serveHang("getCustPendingOrders");
    else
        f->serve("getCustPendingOrders", body, status);

    f->model->loadCustPendingOrdList();
    // Two in total: the preparing load and the one under test.
    QVERIFY(f->settle(2));

    // The whole object is compared, so an extra or a missing field fails as well. Note that the
    // service is named getCustPendingOrders in the key, while the root of the request is
    // getCustPendingOrd.
    QCOMPARE(f->sent("getCustPendingOrd"), QJsonObject({{"version", "2"},
                                                        {"devKey", "key-getCustPendingOrders"},
                                                        {"mrktCd", "UK"},
                                                        {"langCd", "en"},
                                                        {"userId", "rep7"},
                                                        {"acctNr", "A77"},
                                                        {"token", "T0"}}));
    QCOMPARE(f->outcome(), events);
    // Looks at the first event only; the malformed row raises two.
    if (data.isValid())
        QCOMPARE(f->recorder.events().first().data(), data);
    QCOMPARE(f->model->custPendingOrderList().size(), held);
    QCOMPARE(f->local->getAllItems<CustPendingOrderVO>().size(), rows);
    QCOMPARE(f->model->newPendingOrders, newOrders);
    QCOMPARE(f->config->userVO().token, token);
    // The code is kept in a shared static value and not in the event, so it has to be read there.
    QCOMPARE(AppConstants::API_ERROR_CODE, errorCode);
    if (events.first() == "on_result_error") {
        const QVariantMap error = f->recorder.last(AppErrorEvent::ON_RESULT_ERROR).dataMap();
        QCOMPARE(error.value("className").toString(), QString("CustPendingOrderModel"));
        // Of the rows that raise on_result_error first, the malformed entry is the one with a
        // second event. It fails while the orders are being parsed, the others before that, and
        // the function name in the error tells the two apart.
        const bool malformed = events.size() > 1;
        QCOMPARE(error.value("functionName").toString(),
                 QString(malformed ? "parseCustPendingOrderList" : "onResult"));
    }
}

// An order opened before stays opened through a reload; its detail does not come along.
void tst_CustPendingOrderModel::reloadKeepsWhatWasOpened()
{
    loadList(THREE_ORDERS);
    // Keeps the handles of the first load, so that the selection made later can be compared with
    // the very entry of this list.
    const QList<CustPendingOrderModel::Order> first = f->model->custPendingOrderList();
    // Ids and campaigns arrive as text with leading zeros or as plain numbers and end up as
    // numbers either way: 000123 becomes 123, 0042 becomes 42 and 05 becomes 5.
    QCOMPARE(first.at(0)->ordId, 123.0);
    QCOMPARE(first.at(0)->custId, 42.0);
    QCOMPARE(first.at(0)->cmpgnNr, 5.0);
    // A name missing from the answer reads as empty text. QString treats null and empty as equal
    // in a comparison, so this does not tell the two apart.
    QCOMPARE(first.at(1)->frstNm, QString(""));
    QCOMPARE(first.at(2)->lastNm, QString(""));
    QCOMPARE(first.at(0)->valid, 1);
    QCOMPARE(first.at(1)->valid, 0);
    QCOMPARE(first.at(0)->ordPrice, Money::fromDecimalText(u"19.9"));
    // The text has no zone, and the expected value is built as local time, so the clock time is
    // taken over unshifted.
    QCOMPARE(first.at(0)->ordDate, QDateTime(QDate(2026, 3, 1), QTime(10, 30)));
    f->serve("getCustPendingOrdDetl", detailOf(123, TWO_CAMPAIGN_LINES));
    f->model->loadCustPendingOrdDetail("123");
    QVERIFY(f->settle(2));
    // Three orders were new, and opening 123 leaves two.
    QCOMPARE(f->model->newPendingOrders, 2);
    QCOMPARE(f->model->selectedCustPendingOrderVO(), first.at(0));

    // The id is written 0123 this time and 000123 before. Both are 123, so the order is recognised
    // as opened by its number and not by its text. Order 126 is new, and 124 and 125 drop out.
    loadList(listAnswer(R"("success":true,"pendingOrdersList":[{"ordId":"0123"},{"ordId":126}])"));

    const QList<CustPendingOrderVO> stored = f->local->getAllItems<CustPendingOrderVO>();
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored.at(0).isDetailViewed, 1);
    // Only the opened mark survives the reload. Whoever needs the detail again has to request it.
    QVERIFY(stored.at(0).orderDetail.isNull());
    QCOMPARE(stored.at(1).isDetailViewed, 0);
    QCOMPARE(f->model->custPendingOrderList().at(0)->isDetailViewed, 1);
    // Two orders in the list, one of them opened before, so one is new.
    QCOMPARE(f->model->newPendingOrders, 1);
}

void tst_CustPendingOrderModel::storedDetailReadsBackTyped()
{
    // Gives the availability code GRN a configured replacement. The first line arrives with GRN
    // and is expected to read G1 below, so the setting is applied and put in upper case.
    f->setBlockField(&FullRepOrderingVO::paiCdGrn, "g1");
    f->neighbours->products.insert("10010/5", {{"imagePath", "app-storage:/b1/small/s2.jpg"},
                                               {"pageNumber", 12},
                                               {"brochureID", "b1"},
                                               {"spreadID", "s2"}});
    loadList(THREE_ORDERS);
    f->serve("getCustPendingOrdDetl", detailOf(123, TWO_CAMPAIGN_LINES));
    f->model->loadCustPendingOrdDetail("123");
    QVERIFY(f->settle(2));

    const Event loaded =
        f->recorder.last(CustPendingOrderModelEvent::CUST_PENDING_ORDER_DETAIL_LOADED);
    // The event has to carry the detail as its own record type, as the conversion would otherwise
    // give an empty record and the size check would fail.
    const auto detail = loaded.data().value<CustPendingOrderDetailVO>();
    QCOMPARE(detail.orderItems.size(), 2);
    // Refers into detail, which is a local copy that lives to the end of the test.
    const CustPendingOrderItemVO& line = detail.orderItems.at(0);
    QCOMPARE(line.itemTotalPrice, Money::fromDecimalText(u"19.9"));
    QCOMPARE(line.brchrPrcAmt, QString("9.95"));
    QCOMPARE(line.pageNumber, 12);
    QCOMPARE(line.spreadID, QString("s2"));
    QCOMPARE(line.validItem, 1);
    QCOMPARE(line.avlbltyCd, QString("G1"));
    QCOMPARE(detail.orderItems.at(1).validItem, 0);
    // The text comes from the errMsg of the line's own errors entry.
    QCOMPARE(detail.orderItems.at(1).validationError, QString("Not for sale"));
    QCOMPARE(detail.orderItems.at(1).pageNumber, 0);
    QCOMPARE(detail.ordPrice, Money::fromDecimalText(u"24.5"));
    // In the answer the town sits inside the custAddrBean list; the record holds it directly on
    // the detail.
    QCOMPARE(detail.cityNm, QString("Leeds"));
    QCOMPARE(detail.mobilePhonNr, QString("0777"));

    const QList<CustPendingOrderVO> stored = f->local->getAllItems<CustPendingOrderVO>();
    QCOMPARE(stored.at(0).isDetailViewed, 1);
    // The store must give back the typed record and not a loose map, because readers take the
    // detail out with value, which yields an empty record for a type it cannot convert.
    QVERIFY(stored.at(0).orderDetail.canConvert<CustPendingOrderDetailVO>());
    QCOMPARE(asJson(stored.at(0).orderDetail), asJson(loaded.data()));
    // Order 124 was not opened, so storing the detail of 123 must not have touched its row.
    QVERIFY(stored.at(1).orderDetail.isNull());
}

// Each row names the service, used for the path, and the root key of the request body. These often
// differ: getPAI sends its data under validateitem. Code 600 in a refusal calls for a new sign-in
// instead of a failure event.
void tst_CustPendingOrderModel::renewalResendsWithTheNewToken_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QByteArray>("refusal");
    QTest::addColumn<QByteArray>("success");
    QTest::addColumn<QString>("event");

    QTest::newRow("list") << "getCustPendingOrders"
                          << "getCustPendingOrd" << listAnswer(R"("success":false,"code":"600")")
                          << listAnswer(R"("success":true,"pendingOrdersList":[])")
                          << "cust_pending_order_loaded";
    QTest::newRow("detail") << "getCustPendingOrdDetl"
                            << "getCustPendingOrdDetl"
                            << detailAnswer(R"("success":false,"code":"600")") << detailOf(1, "")
                            << "cust_pending_order_detail_loaded";
    QTest::newRow("accept") << "acceptCustOrder"
                            << "acceptCustOrdReq"
                            << QByteArray(R"({"acceptCustOrdResp":{"success":false,"code":"600"}})")
                            << QByteArray(R"({"acceptCustOrdResp":{"success":true}})")
                            << "cust_pending_order_accept_sucess";
    QTest::newRow("reject") << "rejectCustOrder"
                            << "rejectPendingOrdReq"
                            << QByteArray(
                                   R"({"rejectPendingOrdResp":{"success":false,"code":"600"}})")
                            << QByteArray(R"({"rejectPendingOrdResp":{"success":true}})")
                            << "cust_pending_order_reject_success";
    QTest::newRow("line removal")
        << "deleteCustOrderItem"
        << "deleteCustOrdItemReq"
        << QByteArray(R"({"deleteCustOrdItemResp":{"success":false,"code":"600"}})")
        << QByteArray(R"({"deleteCustOrdItemResp":{"success":true}})")
        << "cust_pending_order_delete_success";
    QTest::newRow("validation") << "getPAI"
                                << "validateitem"
                                << QByteArray(
                                       R"({"itemvalidation":{"success":false,"code":"600"}})")
                                << QByteArray(R"({"itemvalidation":{"success":true}})")
                                << "cust_pending_order_validate_success";
}

void tst_CustPendingOrderModel::renewalResendsWithTheNewToken()
{
    QFETCH(QString, service);
    QFETCH(QString, root);
    QFETCH(QByteArray, refusal);
    QFETCH(QByteArray, success);
    QFETCH(QString, event);
    // Served before the call, so the first attempt is refused whatever the service is.
    f->serve(service, refusal);
    CustPendingOrderVO order;
    order.ordId = 1;
    order.custId = 2;
    if (service == "getCustPendingOrders")
        f->model->loadCustPendingOrdList();
    else if (service == "getCustPendingOrdDetl")
        f->model->loadCustPendingOrdDetail("1");
    else if (service == "acceptCustOrder")
        f->model->acceptCustomerPendingOrder(order, orderType("REG", 5, {}));
    else if (service == "rejectCustOrder")
        f->model->rejectCustomerPendingOrder(order, "R1");
    else if (service == "deleteCustOrderItem")
        f->model->deleteCustomerPendingItem(CustPendingOrderItemVO(), "1");
    else
        f->model->verifyItems(CustPendingOrderDetailVO());
    // One request is out and one sign-in has been asked for, but nothing is raised yet: listeners
    // must not see a failure that the renewal is about to repair.
    QVERIFY(f->settle(1));
    QCOMPARE(f->renewer->signIns(), 1);
    QCOMPARE(f->outcome(), QStringList());

    // The good answer has to be in place before the token is supplied, because supplying it sets
    // off the re-send.
    f->serve(service, success);
    f->renewer->supply("T2");
    QVERIFY(f->settle(2));

    QCOMPARE(f->gateway.lastRequest().path, "/" + service);
    QCOMPARE(f->sent(root.toLatin1()).value("token").toString(), QString("T2"));
    // Joined with spaces, the outcome equals the single expected name only if exactly one event
    // was raised. None gives empty text, and two give a longer one.
    QCOMPARE(f->outcome().join(' '), event);
    // Still one, so the repeated request did not ask for a second sign-in.
    QCOMPARE(f->renewer->signIns(), 1);
}

// Empty credentials stay out of the validation request, yet the re-send carries the new token.
void tst_CustPendingOrderModel::validationRequestLeavesOutEmptyCredentials()
{
    // EXP has no key for campaign 2026_5, the campaign of the order's only line. It is thus not
    // offered for this order and must be absent from the request below.
    f->setSetting(&AppConfigVO::orderTypeList,
                  {orderType("REG", 5, {"2026_5"}), orderType("EXP", 6, {})});
    loadList(THREE_ORDERS);
    f->serve("getCustPendingOrdDetl",
             detailOf(123, R"({"lineNr":"1","itemCampaignYear":2026,"itemCampaignNr":5,"qty":3})"));
    f->model->loadCustPendingOrdDetail("123");
    QVERIFY(f->settle(2));
    // Cleared only now, after the list and the detail were fetched with complete credentials.
    // userVO gives access to the live record, so the next request sees the empty fields.
    f->config->userVO().token.clear();
    f->config->userVO().acctNr.clear();
    const auto detail =
        f->model->selectedCustPendingOrderVO()->orderDetail.value<CustPendingOrderDetailVO>();
    f->serve("getPAI", R"({"itemvalidation":{"success":false,"code":"600"}})");

    f->model->verifyItems(detail);
    QVERIFY(f->settle(3));

    const QJsonObject first = f->sent("validateitem");
    // Comparing the whole object proves the absence: neither token nor acctNr may appear, not even
    // as empty text. The line's other fields stay out too, leaving number, campaign and quantity.
    QCOMPARE(first,
             QJsonObject({{"orderCampaignYear", 2026},
                          {"orderCampaignNr", 5},
                          {"orderId", 123},
                          {"orderTypeList", QJsonArray{QJsonObject{{"orderCampaignYear", 2026},
                                                                   {"orderCampaignNr", 5},
                                                                   {"orderType", "REG"}}}},
                          {"items", QJsonArray{QJsonObject{{"lineNr", "1"},
                                                           {"itemCampaignYear", 2026},
                                                           {"itemCampaignNr", 5},
                                                           {"qty", 3}}}},
                          {"mrktCd", "UK"},
                          {"version", "2"},
                          {"devKey", "key-getPAI"},
                          {"langCd", "en"},
                          {"userId", "rep7"}}));
    f->serve("getPAI", R"({"itemvalidation":{"success":true,"validationList":[]}})");
    f->renewer->supply("T3");
    QVERIFY(f->settle(4));
    QCOMPARE(f->gateway.lastRequest().path, QString("/getPAI"));
    // The repeated request is the first one plus the token. acctNr is still empty and must still
    // be missing, so the re-send may not fill in fields that were left out before.
    QJsonObject resent = first;
    resent.insert("token", "T3");
    QCOMPARE(f->sent("validateitem"), resent);
}

// Each service has its own code for a request that gets no answer, so the code alone tells which
// call failed.
void tst_CustPendingOrderModel::transportFailureCodes_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("code");
    QTest::newRow("accept") << "acceptCustOrder"
                            << "027";
    QTest::newRow("reject") << "rejectCustOrder"
                            << "028";
    QTest::newRow("line removal") << "deleteCustOrderItem"
                                  << "029";
    QTest::newRow("list") << "getCustPendingOrders"
                          << "030";
    QTest::newRow("detail") << "getCustPendingOrdDetl"
                            << "031";
    QTest::newRow("validation") << "getPAI"
                                << "059";
}

void tst_CustPendingOrderModel::transportFailureCodes()
{
    QFETCH(QString, service);
    QFETCH(QString, code);
    f->serveHang(service);
    // Empty records are enough, since the request hangs and no answer is ever matched against
    // them.
    const CustPendingOrderVO order;
    if (service == "getCustPendingOrders")
        f->model->loadCustPendingOrdList();
    else if (service == "getCustPendingOrdDetl")
        f->model->loadCustPendingOrdDetail("1");
    else if (service == "acceptCustOrder")
        f->model->acceptCustomerPendingOrder(order, OrderTypeVO());
    else if (service == "rejectCustOrder")
        f->model->rejectCustomerPendingOrder(order, "R1");
    else if (service == "deleteCustOrderItem")
        f->model->deleteCustomerPendingItem(CustPendingOrderItemVO(), "1");
    else
        f->model->verifyItems(CustPendingOrderDetailVO());
    QVERIFY(f->settle(1));
    QCOMPARE(f->outcome(), QStringList{"networkFailure"});
    // The event itself carries nothing, so the code below is the only trace of which service was
    // meant.
    QVERIFY(!f->recorder.events().first().data().isValid());
    QCOMPARE(AppConstants::API_ERROR_CODE, code);
}

// A type is offered when its keys cover the campaigns of all the order's lines. The lines of
// campaigns 5 and 6 need 2026_5 and 2026_6: REG lacks the second and ZERO has neither, which
// leaves BOTH and LATE.
void tst_CustPendingOrderModel::offeredOrderTypes_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QStringList>("offered");
    const QByteArray leadingZero =
        R"({"lineNr":"1","itemCampaignYear":"2026","itemCampaignNr":"05"})";
    QTest::newRow("lines of two campaigns") << TWO_CAMPAIGN_LINES << QStringList{"BOTH", "LATE"};
    // Keys are compared as text. Campaign 05 gives 2026_05, which matches ZERO but not the 2026_5
    // of REG.
    QTest::newRow("a key with a leading zero") << leadingZero << QStringList{"ZERO"};
    // With no line there is no key to miss, so all four types are offered, in the order of the
    // setting.
    QTest::newRow("no lines") << QByteArray() << QStringList{"REG", "BOTH", "ZERO", "LATE"};
}

void tst_CustPendingOrderModel::offeredOrderTypes()
{
    QFETCH(QByteArray, lines);
    QFETCH(QStringList, offered);
    // BOTH lists its keys in reverse and LATE has one more than needed; neither matters. LATE also
    // belongs to campaign 6 while the order is of campaign 5, so a type's own campaign does not
    // decide.
    f->setSetting(&AppConfigVO::orderTypeList,
                  QList<OrderTypeVO>{orderType("REG", 5, {"2026_5"}),
                                     orderType("BOTH", 5, {"2026_6", "2026_5"}),
                                     orderType("ZERO", 5, {"2026_05"}),
                                     orderType("LATE", 6, {"2026_5", "2026_6", "2026_7"})});
    // No list is loaded first: the offered types follow from the detail answer alone.
    f->serve("getCustPendingOrdDetl", detailOf(1, lines));
    f->model->loadCustPendingOrdDetail("1");
    QVERIFY(f->settle(1));
    QCOMPARE(typesOf(f->model->itemOrderTypeList()), offered);
}

// The order asked for is 124, the second of three. opened is 1 where it should count as viewed
// afterwards and 0 where the answer must leave it new.
void tst_CustPendingOrderModel::detailAnswers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<int>("opened");

    QTest::newRow("a detail") << detailOf(124, "")
                              << QStringList{"cust_pending_order_detail_loaded"} << QVariant() << 1;
    QTest::newRow("refused with errors")
        << detailAnswer(R"("success":false,"errors":[{"errCd":"10300","errMsg":"Gone"}])")
        << QStringList{"cust_pending_order_detail_not_found"}
        << QVariant(QVariantMap{{"code", "10300"}, {"message", "Gone"}}) << 0;
    // The service reports success but sends no order, which counts as not found. The code is taken
    // from the answer, and as there is no message, the general text takes its place.
    QTest::newRow("success without a detail")
        << detailAnswer(R"("success":true,"code":"0")")
        << QStringList{"cust_pending_order_detail_not_found"}
        << QVariant(QVariantMap{{"code", "0"}, {"message", "error_unexpected"}}) << 0;
    // The number 7 stands where an object belongs. The whole detail is rejected, so the order is
    // not marked as opened.
    QTest::newRow("a line that is no object")
        << detailAnswer(R"("success":true,"custPendingOrdDetl":[{"ordId":124,"items":[7]}])")
        << QStringList{"on_result_error"} << QVariant() << 0;
}

void tst_CustPendingOrderModel::detailAnswers()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, events);
    QFETCH(QVariant, data);
    QFETCH(int, opened);
    loadList(THREE_ORDERS);
    f->recorder.clear();
    f->serve("getCustPendingOrdDetl", body);

    f->model->loadCustPendingOrdDetail("124");
    QVERIFY(f->settle(2));

    // The id is sent as text, just as the caller passed it, whereas the accept and reject requests
    // send it as a number.
    QCOMPARE(f->sent("getCustPendingOrdDetl").value("custOrdDetlBean").toObject(),
             QJsonObject({{"ordId", "124"}}));
    QCOMPARE(f->outcome(), events);
    if (data.isValid())
        QCOMPARE(f->recorder.events().first().data(),
                 withTexts(data, f->context.get<LanguageModel>()));
    if (events.first() == "on_result_error")
        QCOMPARE(f->recorder.events().first().dataMap().value("functionName").toString(),
                 QString("parseCustPendingOrderDetail"));
    // The rows keep the order of the answer, so index 1 is order 124.
    QCOMPARE(f->local->getAllItems<CustPendingOrderVO>().at(1).isDetailViewed, opened);
    // Three orders, less the one opened: 2 after a good detail, 3 after a failure.
    QCOMPARE(f->model->newPendingOrders, 3 - opened);
}

void tst_CustPendingOrderModel::detailOfAnOrderNotListed()
{
    loadList(THREE_ORDERS);
    // Opens a listed order first, so that there is a selection which the next answer could wrongly
    // replace.
    f->serve("getCustPendingOrdDetl", detailOf(125, ""));
    f->model->loadCustPendingOrdDetail("125");
    QVERIFY(f->settle(2));
    const CustPendingOrderModel::Order selected = f->model->selectedCustPendingOrderVO();
    const QList<CustPendingOrderVO> before = f->local->getAllItems<CustPendingOrderVO>();
    f->recorder.clear();

    // Order 999 is in neither the list nor the store. Its detail is still announced to listeners,
    // but selection, rows and count stay as they were.
    f->serve("getCustPendingOrdDetl", detailOf(999, ""));
    f->model->loadCustPendingOrdDetail("999");
    QVERIFY(f->settle(3));

    QCOMPARE(f->outcome(), QStringList{"cust_pending_order_detail_loaded"});
    QCOMPARE(f->model->selectedCustPendingOrderVO(), selected);
    const QList<CustPendingOrderVO> after = f->local->getAllItems<CustPendingOrderVO>();
    QCOMPARE(after.size(), before.size());
    // Compared as JSON one by one, so a changed field in any row is found, not just an added or
    // missing row.
    for (qsizetype i = 0; i < after.size(); ++i)
        QCOMPARE(Records::toJson(after.at(i)), Records::toJson(before.at(i)));
    QCOMPARE(f->model->newPendingOrders, 2);
}

// With enableOrderListOnShipping at 1 the request carries REG, although the caller chose EXP. At 0
// the chosen type goes through.
void tst_CustPendingOrderModel::acceptRequest_data()
{
    QTest::addColumn<int>("orderListOnShipping");
    QTest::addColumn<QString>("orderTyp");
    QTest::newRow("the chosen type") << 0 << "EXP";
    QTest::newRow("order list on shipping") << 1 << "REG";
}

void tst_CustPendingOrderModel::acceptRequest()
{
    QFETCH(int, orderListOnShipping);
    QFETCH(QString, orderTyp);
    f->setBlockField(&FullRepOrderingVO::enableOrderListOnShipping, orderListOnShipping);
    f->serve("acceptCustOrder", R"({"acceptCustOrdResp":{"success":true}})");
    CustPendingOrderVO order;
    // Long enough to show a number written with an exponent, which a short id would hide.
    order.ordId = 123456789;
    order.custId = 42;
    // Differs from the campaign 6 of the chosen type. The request must carry 6, so the campaign
    // comes from the type and not from the order.
    order.cmpgnNr = 4;
    f->model->acceptCustomerPendingOrder(order, orderType("EXP", 6, {}));
    QVERIFY(f->settle(1));
    QCOMPARE(f->sent("acceptCustOrdReq").value("custOrdDetl").toObject(),
             QJsonObject({{"ordId", 123456789},
                          {"custId", 42},
                          {"rowNr", "1"},
                          {"orderTyp", orderTyp},
                          {"cmpgnNr", 6},
                          {"cmpgnYrNr", 2026}}));
    // Parsed JSON cannot tell 123456789 from 1.23456789e+08, so the raw body is searched for the
    // plain digits.
    QVERIFY(f->gateway.lastRequest().body.contains("123456789"));
}

// Where the error of a refusal is taken from differs by service. Accept and reject look into the
// entries first and fall back to the root, and the two sample errors, E9 for an entry and 77 for
// the root, show which source was used.
void tst_CustPendingOrderModel::decisionAnswers_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QVariant>("data");

    const QVariantMap error{{"errCd", "E9"}, {"errMsg", "No"}};
    const QVariantMap fromRoot{{"errCd", "77"}, {"errMsg", "Root"}};
    // Both sources are present here, and the entry's error wins over code and msg of the root.
    QTest::newRow("accept: from acceptCustOrd")
        << "acceptCustOrder"
        << QByteArray(R"({"acceptCustOrdResp":{"success":false,"code":"77","msg":"Root",)"
                      R"("acceptCustOrd":[{"errors":[{"errCd":"E9","errMsg":"No"}]}]}})")
        << "cust_pending_order_accept_failed" << QVariant(QVariantMap{{"errObj", error}});
    QTest::newRow("accept: from custOrdDetl")
        << "acceptCustOrder"
        << QByteArray(R"({"acceptCustOrdResp":{"success":false,)"
                      R"("custOrdDetl":[{"errors":[{"errCd":"E9","errMsg":"No"}]}]}})")
        << "cust_pending_order_accept_failed" << QVariant(QVariantMap{{"errObj", error}});
    // An empty list counts like a missing one, so the error is built from the root's code and msg.
    QTest::newRow("accept: an empty acceptCustOrd")
        << "acceptCustOrder"
        << QByteArray(R"({"acceptCustOrdResp":{"success":false,"code":"77","msg":"Root",)"
                      R"("acceptCustOrd":[]}})")
        << "cust_pending_order_accept_failed" << QVariant(QVariantMap{{"errObj", fromRoot}});
    QTest::newRow("accept: neither list")
        << "acceptCustOrder"
        << QByteArray(R"({"acceptCustOrdResp":{"success":false,"code":"77","msg":"Root"}})")
        << "cust_pending_order_accept_failed" << QVariant(QVariantMap{{"errObj", fromRoot}});
    // For a rejection errObj is a list of errors, while for an acceptance it is a single one.
    // Listeners have to treat the two differently.
    QTest::newRow("reject: the entry's errors")
        << "rejectCustOrder"
        << QByteArray(R"({"rejectPendingOrdResp":{"success":false,)"
                      R"("rejectPendingOrd":[{"errors":[{"errCd":"E9","errMsg":"No"}]}]}})")
        << "cust_pending_order_reject_failed"
        << QVariant(QVariantMap{{"errObj", QVariantList{error}}});
    // The fallback keeps the list shape: one element, made from code and msg of the root.
    QTest::newRow("reject: an entry without errors")
        << "rejectCustOrder"
        << QByteArray(R"({"rejectPendingOrdResp":{"success":false,"code":"77","msg":"Root",)"
                      R"("rejectPendingOrd":[{}]}})")
        << "cust_pending_order_reject_failed"
        << QVariant(QVariantMap{{"errObj", QVariantList{fromRoot}}});
    // Unlike an acceptance without entries, a rejection without rejectPendingOrd counts as a
    // malformed answer and raises the general error, not the rejected event.
    QTest::newRow("reject: no rejectPendingOrd")
        << "rejectCustOrder" << QByteArray(R"({"rejectPendingOrdResp":{"success":false}})")
        << "on_result_error" << QVariant();
    QTest::newRow("removal: refused")
        << "deleteCustOrderItem"
        << QByteArray(
               R"({"deleteCustOrdItemResp":{"success":false,"errors":[{"errCd":"E9","errMsg":"No"}]}})")
        << "cust_pending_order_delete_failed"
        << QVariant(QVariantMap{{"code", "E9"}, {"message", "No"}});
    QTest::newRow("removal: refused without errors")
        << "deleteCustOrderItem"
        << QByteArray(R"({"deleteCustOrdItemResp":{"success":false,"code":"77","msg":"Root"}})")
        << "cust_pending_order_delete_failed"
        << QVariant(QVariantMap{{"code", "77"}, {"message", "Root"}});
    // Code 10228 has an event of its own. The neighbouring 10229 in the next row shows that any
    // other code ends in the plain failure event. Both hand on the message alone, without the
    // code.
    QTest::newRow("validation: no availability")
        << "getPAI"
        << QByteArray(
               R"({"itemvalidation":{"success":false,"errors":[{"errCd":"10228","errMsg":"None"}]}})")
        << "cust_pending_pai_not_found" << QVariant(QVariantMap{{"message", "None"}});
    QTest::newRow("validation: another code")
        << "getPAI"
        << QByteArray(
               R"({"itemvalidation":{"success":false,"errors":[{"errCd":"10229","errMsg":"Bad"}]}})")
        << "cust_pending_order_validate_failed" << QVariant(QVariantMap{{"message", "Bad"}});
    QTest::newRow("validation: no errors")
        << "getPAI" << QByteArray(R"({"itemvalidation":{"success":false}})")
        << "cust_pending_order_validate_failed"
        << QVariant(QVariantMap{{"message", "error_unexpected"}});
    // Hands on the complete answer, root key included, so a listener has to go through
    // itemvalidation to reach the list.
    QTest::newRow("validation: success")
        << "getPAI" << QByteArray(R"({"itemvalidation":{"success":true,"validationList":[]}})")
        << "cust_pending_order_validate_success"
        << QVariant(
               QVariantMap{{"itemvalidation",
                            QVariantMap{{"success", true}, {"validationList", QVariantList()}}}});
}

void tst_CustPendingOrderModel::decisionAnswers()
{
    QFETCH(QString, service);
    QFETCH(QByteArray, body);
    QFETCH(QString, event);
    QFETCH(QVariant, data);
    f->serve(service, body);
    // The ids 5 and 6 differ from each other so that a mix-up of order and customer would show in
    // the request.
    CustPendingOrderVO order;
    order.ordId = 5;
    order.custId = 6;
    CustPendingOrderItemVO line;
    line.lineNr = "10010";
    line.ordDetlId = "D1";
    if (service == "acceptCustOrder")
        f->model->acceptCustomerPendingOrder(order, orderType("REG", 5, {}));
    else if (service == "rejectCustOrder")
        f->model->rejectCustomerPendingOrder(order, "R4");
    else if (service == "deleteCustOrderItem")
        f->model->deleteCustomerPendingItem(line, "5");
    else
        f->model->verifyItems(CustPendingOrderDetailVO());
    QVERIFY(f->settle(1));
    QCOMPARE(f->outcome(), QStringList{event});
    if (data.isValid())
        QCOMPARE(f->recorder.events().first().data(),
                 withTexts(data, f->context.get<LanguageModel>()));
    // Runs for all rejection rows, whatever the answer was, since the request does not depend on
    // it.
    if (service == "rejectCustOrder")
        QCOMPARE(f->sent("rejectPendingOrdReq").value("rejectPendingOrd").toObject(),
                 QJsonObject({{"ordId", 5}, {"custId", 6}, {"rowNr", "1"}, {"reasonCd", "R4"}}));
    // The line number goes out as rowNr here, whereas reject sends a fixed 1 under that name. The
    // order id stays text, as passed in.
    if (service == "deleteCustOrderItem")
        QCOMPARE(f->sent("deleteCustOrdItemReq").value("deleteCustOrdItem").toObject(),
                 QJsonObject({{"ordId", "5"},
                              {"items", QJsonObject{{"rowNr", "10010"}, {"ordDetlId", "D1"}}}}));
    if (event == "on_result_error")
        QCOMPARE(f->recorder.events().first().dataMap().value("functionName").toString(),
                 QString("parseCustPendingOrderRejectResp"));
}

// A refresh is due when nothing has been loaded from the service, when the model is marked dirty,
// or when the time since the last load has reached the delay in minutes.
void tst_CustPendingOrderModel::refreshRule_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("refreshDelay");
    QTest::addColumn<int>("minutesLater");
    QTest::addColumn<bool>("due");

    QTest::newRow("nothing loaded yet") << "" << 10 << 0 << true;
    // Reading the stored rows does not count as a load, so the service is still asked once after
    // start-up.
    QTest::newRow("after start-up") << "start-up" << 10 << 0 << true;
    QTest::newRow("after a reset") << "reset" << 10 << 0 << true;
    QTest::newRow("a list just loaded") << "list" << 10 << 0 << false;
    // The limit is inclusive: at exactly 10 minutes with a delay of 10 the list is due.
    QTest::newRow("a list 10 minutes old") << "list" << 10 << 10 << true;
    // With a delay of 0 even a list loaded this instant is due, so nothing is ever treated as
    // fresh.
    QTest::newRow("refresh delay 0") << "list" << 0 << 0 << true;
    QTest::newRow("marked dirty") << "dirty" << 10 << 0 << true;
    QTest::newRow("a detail within the delay") << "detail" << 10 << 0 << false;
}

void tst_CustPendingOrderModel::refreshRule()
{
    QFETCH(QString, before);
    QFETCH(int, refreshDelay);
    QFETCH(int, minutesLater);
    QFETCH(bool, due);
    f->setSetting(&AppConfigVO::refreshDelay, refreshDelay);
    // The cases reset, list, dirty and detail all begin with a fresh list, which alone would not
    // be due. Whatever makes them due must then come from the step that follows.
    if (before != "" && before != "start-up")
        loadList(THREE_ORDERS);
    if (before == "start-up")
        f->model->getData();
    if (before == "reset")
        f->model->resetModel();
    if (before == "dirty")
        f->model->setDirty(true);
    if (before == "detail") {
        // The detail arrives at minute 9 and the check happens at minute 11. Counted from the
        // list, the delay of 10 would be over; counted from the detail, just 2 minutes have
        // passed. The expected answer is not due, so loading a detail restarts the clock too.
        f->time.advance(9 * 60 * 1000);
        f->serve("getCustPendingOrdDetl", detailOf(124, ""));
        f->model->loadCustPendingOrdDetail("124");
        QVERIFY(f->settle(2));
        f->time.advance(2 * 60 * 1000);
    }
    f->time.advance(qint64(minutesLater) * 60 * 1000);
    QCOMPARE(f->model->isAPICallReq(), due);
}

// Start-up reads the stored rows as the list, counting nothing; a reset empties list, rows and
// the market's last-update mark, and leaves count, order types and selection.
void tst_CustPendingOrderModel::startUpAndReset()
{
    // Written straight into the store, as if left there by an earlier run, so the model has made
    // no request of its own yet.
    QList<CustPendingOrderVO> rows(2);
    rows[0].ordId = 31;
    rows[1].ordId = 32;
    QVERIFY(f->local->saveBatch(rows));
    f->model->getData();
    QCOMPARE(f->model->custPendingOrderList().size(), 2);
    QCOMPARE(f->model->custPendingOrderList().at(1)->ordId, 32.0);
    // Two unopened orders are held, yet the count stays 0: start-up does not compute it.
    QCOMPARE(f->model->newPendingOrders, 0);
    QVERIFY(f->model->isAPICallReq());

    f->setSetting(&AppConfigVO::custPendingOrderLastUpdate, "2026-03-01");
    f->setSetting(&AppConfigVO::orderTypeList, {orderType("REG", 5, {})});
    f->serve("getCustPendingOrdDetl", detailOf(31, ""));
    f->model->loadCustPendingOrdDetail("31");
    QVERIFY(f->settle(1));
    // Opening order 31 recounts the list and does not subtract from the old value: the count goes
    // from 0 up to 1, for order 32.
    QCOMPARE(f->model->newPendingOrders, 1);
    const CustPendingOrderModel::Order selected = f->model->selectedCustPendingOrderVO();
    QVERIFY(selected);

    // Set up after the settings above were changed, so it sees only what the resets do.
    const SettingsWatch watch(*f->config);
    f->model->resetModel();

    QCOMPARE(watch.changesOf({"custPendingOrderLastUpdate"}),
             QList<QStringList>{{"custPendingOrderLastUpdate"}});
    // The mark is already null, so a second reset has nothing to change and must not report a
    // change again.
    f->model->resetModel();
    QCOMPARE(watch.changesOf({"custPendingOrderLastUpdate"}).size(), 1);
    QVERIFY(f->model->custPendingOrderList().isEmpty());
    QVERIFY(f->local->getAllItems<CustPendingOrderVO>().isEmpty());
    QVERIFY(f->settings().custPendingOrderLastUpdate.isNull());
    QCOMPARE(f->model->lastUpdated(), 0.0);
    // The list is empty, but the selected order is still held and usable. Code that reads the
    // selection after a reset cannot take it for an order in the list.
    QCOMPARE(f->model->selectedCustPendingOrderVO(), selected);
    QCOMPARE(f->model->itemOrderTypeList().size(), 1);
    QCOMPARE(f->model->newPendingOrders, 1);
    // Reads the store once more to show that the rows are gone there as well and do not return at
    // the next start.
    f->model->getData();
    QVERIFY(f->model->custPendingOrderList().isEmpty());
}

// Runs on a core application without a GUI, which still gives the event loop needed while waiting
// for answers. The class is declared in this source file and uses Q_OBJECT, so its generated code
// has to be included right after this line.
QTEST_GUILESS_MAIN(tst_CustPendingOrderModel)
#include "tst_CustPendingOrderModel.moc"
