/*
 * Runs a model of pending orders against a fake gateway and checks what it sends, announces, holds
 * in memory and writes to the local table. A test serves a prepared answer, calls a load, waits
 * with settle() until it has been handled, and then compares events, list, selection and stored
 * rows; checks made before settle() would see the earlier state. Some tests wire a second model to
 * the same context, so that it reads what the next start-up would find. The timeout override in
 * Settings and AppConstants::API_ERROR_CODE live outside the model, so a test that depends on them
 * sets or compares them explicitly.
 */
#include "configuration/model/vo/OrderTypeVO.h"
#include "core/config/Settings.h"
#include "core/events/AppErrorEvent.h"
#include "core/records/Records.h"
#include "launch/events/OutageModelEvent.h"
#include "order/FakeBrochureProducts.h"
#include "order/model/events/OrderReturnErrorEvent.h"
#include "order/model/model/RepPendingOrderModel.h"
#include "order/PendingOrdersFixture.h"
#include "shipping/model/vo/DeliveryAddressVO.h"
#include "shipping/model/vo/ShippingAddressVO.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

namespace {
using Response = FakeGateway::Response;

// Takes the bare members of the inner object, without braces of their own: "success":true becomes
// {"repPendingOrders":{"success":true}}. Empty inner text gives an empty inner object, which is
// still valid JSON.
QByteArray listAnswer(const QByteArray& inner)
{
    return R"({"repPendingOrders":{)" + inner + "}}";
}

// Same wrapping for the detail call, whose answers have a different root name. An answer built
// with the wrong one of the two helpers would not have the root that the call expects.
QByteArray detailAnswer(const QByteArray& inner)
{
    return R"({"pendingOrdDetlResp":{)" + inner + "}}";
}

// Order 11 has every key the mapping tests care about, while order 12 has no campaign year and no
// price. The token T9 differs from the starting T0, so a test can see that the answer's token was
// taken over.
const QByteArray TWO_ORDERS = listAnswer(
    R"("success":true,"token":"T9","pendingOrdersList":[)"
    R"({"ordId":11,"cmpgnNr":3,"cmpgnYrNr":"2026","orderTyp":"REG","frstNm":"Ann","lastNm":"Lee",)"
    R"("ordPrice":19.99,"ordAvlbltyInd":"1","ordCmpgnStatus":2,"isOffersCheck":true},)"
    R"({"ordId":12,"cmpgnNr":4,"orderTyp":"EXP"}])");

// Opens the object under the request's root name. A missing root or one of another kind gives an
// empty object, so a wrong request shows up as a failed comparison rather than a crash.
QJsonObject fieldsOf(const FakeGateway::Request& request, const char* root)
{
    return request.json().object().value(QLatin1String(root)).toObject();
}

// Turning both records into JSON lets one QCOMPARE cover the record as a whole, nested records
// included, instead of a comparison for each field.
QJsonObject asJson(const RepPendingOrderVO& order)
{
    return Records::toJson(order);
}

// Returns a copy, so changing it does not change the order. A null order, or one whose variant
// holds no detail, gives a default detail with no lines.
RepPendingOrderDetailVO detailOf(const RepPendingOrderModel::Order& order)
{
    return order ? order->repPendingOrderDetailVO.value<RepPendingOrderDetailVO>()
                 : RepPendingOrderDetailVO();
}

// The fixed prices are 5 brochure, 4 representative and 1 earnings, which the totals test prints
// as "4/5/1" for a line that was left alone. Lines with the same number but another campaign are
// made through the last parameter.
OrderItemVO line(const QString& lineNr, int qty, const QString& ordDetlId,
                 const QString& campaign = "3")
{
    OrderItemVO item;
    item.lineNr = lineNr;
    item.qty = qty;
    item.ordDetlId = ordDetlId;
    item.itemCampaignNr = campaign;
    item.itemCampaignYear = "26";
    item.brchrTotalPrc = Money::fromDecimalText(u"5");
    item.repTotalPrc = Money::fromDecimalText(u"4");
    item.totalEarnings = Money::fromDecimalText(u"1");
    return item;
}

// The detail is set even when the list of lines is empty, so the order then has a detail without
// lines, which is not the same as having no detail at all.
RepPendingOrderVO orderWithLines(double ordId, const QList<OrderItemVO>& lines)
{
    RepPendingOrderVO order;
    order.ordId = ordId;
    order.cmpgnNr = 3;
    order.cmpgnYrNr = "2026";
    order.orderTyp = "REG";
    RepPendingOrderDetailVO detail;
    detail.items = lines;
    order.repPendingOrderDetailVO = QVariant::fromValue(detail);
    return order;
}

// An order's shipping record against the street/phone/cash of its chosen address and of its
// default pick-up point ("none" without one); selected "no record" where it has no record.
void compareAddresses(const QVariant& value, const QString& selected, const QString& pickUp)
{
    // Joins the three parts with slashes, and empty parts stay visible: street "Shop 4", no phone
    // and cash "Y" give "Shop 4//Y", and a default address gives "//N".
    const auto describe = [](const DeliveryAddressVO& address) {
        return address.addrLine1Txt + "/" + address.pupPhoneNr + "/" + address.cashOnDlvryInd;
    };
    // The pick-up text is not compared on this path, since without a record there is nothing to
    // read it from. The rows that expect "no record" write it in both columns for readability.
    if (!value.isValid()) {
        QCOMPARE(QString("no record"), selected);
        return;
    }
    // QCOMPARE returns from this helper only, not from the test that called it. A test with
    // further steps after the call has to ask QTest::currentTestFailed() itself.
    const ShippingAddressVO shipping = value.value<ShippingAddressVO>();
    QCOMPARE(describe(shipping.selectedAddr), selected);
    QCOMPARE(shipping.defaultPickUpAddrs.isValid()
                 ? describe(shipping.defaultPickUpAddrs.value<DeliveryAddressVO>())
                 : QString("none"),
             pickUp);
}
} // namespace

// Qt Test calls the slots in the order of declaration and skips none; a slot ending in _data fills
// the table for the slot of the same name. init() and cleanup() run around each row, so rows share
// no fixture and no model.
class tst_RepPendingOrderModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void storedOrderReadsBackWhole();
    void sharedTypeStringsStayWithTheirClass();
    void listAnswers_data();
    void listAnswers();
    void notFoundKeepsStoredRowsUntilTheNextStart();
    void listEntryMapping_data();
    void listEntryMapping();
    void expiredTokenResendsTheListOnce();
    void outageCheckOnlyOutsideASync_data();
    void outageCheckOnlyOutsideASync();
    void supersededListAnswerIsDropped();
    void reloadRule_data();
    void reloadRule();
    void detailRequestForm_data();
    void detailRequestForm();
    void detailAnswers_data();
    void detailAnswers();
    void detailAddresses_data();
    void detailAddresses();
    void detailLinesAndCounts();
    void multiOrderDetail_data();
    void multiOrderDetail();
    void multiOrderDetailAddressesTheTopOrder_data();
    void multiOrderDetailAddressesTheTopOrder();
    void storageFollowsTheAnsweredCall();
    void reloadedListStoresTheOpenedOrderOnce();
    void totalsOnTheSelectedOrder_data();
    void totalsOnTheSelectedOrder();
    void totalsOnListEntries_data();
    void totalsOnListEntries();
    void lineEdits();
    void lookUps();

private:
    RepPendingOrderModel::Order selectStoredDetail(const QList<OrderItemVO>& lines);

    // The fixture supplies gateway, storage, clock, recorder and settings, and has to outlive any
    // use of the model. m_model is a plain pointer obtained from it, replaced by init(), and must
    // not be used after cleanup().
    std::unique_ptr<PendingOrdersFixture> f;
    RepPendingOrderModel* m_model = nullptr;
};

// The brochure lookup is registered before the model starts, so it is already in the context when
// the model is wired. A test that needs it later, such as the one on detail lines, relies on this
// order.
void tst_RepPendingOrderModel::init()
{
    f = std::make_unique<PendingOrdersFixture>();
    f->context.add<FakeBrochureProducts>("brochureProductLookup");
    m_model = f->start<RepPendingOrderModel>("repPendingOrderModel");
    QVERIFY(m_model);
}

// Some tests shorten the idle timeout to 200 ms to provoke a timeout. The override is kept in
// Settings and not in the fixture, so it has to be withdrawn here or it would cut short slow
// answers in later tests.
void tst_RepPendingOrderModel::cleanup()
{
    Settings::setOverride("httpIdleTimeoutMs", QVariant());
    f.reset();
}

// Hands the model a shared pointer and returns the same one, so a test can put that very object
// into other arrays of the model or change it in place. The order gets id 11 and is not saved to
// the table by this helper.
RepPendingOrderModel::Order
tst_RepPendingOrderModel::selectStoredDetail(const QList<OrderItemVO>& lines)
{
    auto order = std::make_shared<RepPendingOrderVO>(orderWithLines(11, lines));
    m_model->setSelectedRepPendingOrderVO(order);
    return order;
}

// An order with detail, lines and a pick-up point is one row that reads back equal; the
// detail and line tables get nothing; a reset empties the table.
void tst_RepPendingOrderModel::storedOrderReadsBackWhole()
{
    // The order is selected but never put into the list, so saveData() has to write it on the
    // strength of the selection alone.
    RepPendingOrderVO order = orderWithLines(11, {line("10101", 2, "D1"), line("20202", 1, "D2")});
    order.onlnOrdSbmsnDt = QDateTime(QDate(2026, 3, 20), QTime(23, 0), Qt::UTC);
    order.orderTotal = Money::fromDecimalText(u"19.99");
    order.brchPackItems = {{"20202", 2}};
    ShippingAddressVO shipping;
    DeliveryAddressVO pickUp;
    pickUp.addrLine1Txt = "Shop 4";
    pickUp.cashOnDlvryInd = "Y";
    shipping.defaultPickUpAddrs = QVariant::fromValue(pickUp);
    order.shippingAddressVO = QVariant::fromValue(shipping);
    m_model->setSelectedRepPendingOrderVO(order);
    m_model->saveData();

    // A second model on the same context shares nothing with the first but the storage, so what it
    // holds after getData() must have come from the table.
    RepPendingOrderModel fresh;
    fresh.wire(f->context);
    fresh.getData();
    QCOMPARE(fresh.repPendingOrderList().size(), 1);
    // The row id is given by the storage, so it is taken over from the record that was read. All
    // other fields have to match the original.
    RepPendingOrderVO expected = order;
    expected.id = fresh.repPendingOrderList().first()->id;
    QCOMPARE(asJson(*fresh.repPendingOrderList().first()), asJson(expected));
    const RepPendingOrderVO read = *fresh.repPendingOrderList().first();
    // The shipping record and the pick-up point are variants nested in one another. Reading them
    // back through value() shows that they return as typed records and not just as equal JSON.
    QCOMPARE(read.shippingAddressVO.value<ShippingAddressVO>()
                 .defaultPickUpAddrs.value<DeliveryAddressVO>()
                 .addrLine1Txt,
             QString("Shop 4"));
    QCOMPARE(detailOf(fresh.repPendingOrderList().first()).items.size(), 2);
    QVERIFY(f->local->getAllItems<RepPendingOrderDetailVO>().isEmpty());
    QVERIFY(f->local->getAllItems<OrderItemVO>().isEmpty());

    // The reset has to clear four things together: list, selection, table and the memory of the
    // last load. If the last one stayed, isAPICallReq() could report that no load is needed while
    // nothing is held.
    fresh.resetModel();
    QVERIFY(fresh.repPendingOrderList().isEmpty());
    QVERIFY(!fresh.selectedOrder());
    QVERIFY(f->local->getAllItems<RepPendingOrderVO>().isEmpty());
    QVERIFY(fresh.isAPICallReq());
}

// An event is identified by class name and type string together. The first three events carry
// known type strings under other class names and must reach no listener; two of the model's own
// keys then do reach theirs, which shows that the listeners were really attached.
void tst_RepPendingOrderModel::sharedTypeStringsStayWithTheirClass()
{
    QStringList reached;
    f->bus.on(RepPendingOrderModelEvent::MERGE_REP_ORDER_SUCCESS, m_model,
              [&reached] { reached << "merge"; });
    f->bus.on(RepPendingOrderModelEvent::ORDER_DELETED, m_model,
              [&reached] { reached << "deleted"; });
    f->bus.on(RepPendingOrderModelEvent::SUBMIT_ORDER_FAILED, m_model,
              [&reached] { reached << "submit"; });

    f->bus.raise(EventKey{"WishlistModelEvent", "merge_rep_order_success"});
    f->bus.raise(EventKey{"MyOrdersEvents", "order_deleted"});
    f->bus.raise(EventKey{"WishlistModelEvent", "submit_order_failed"});
    QVERIFY(reached.isEmpty());
    f->bus.raise(RepPendingOrderModelEvent::MERGE_REP_ORDER_SUCCESS);
    f->bus.raise(RepPendingOrderModelEvent::ORDER_DELETED);
    QCOMPARE(reached, QStringList({"merge", "deleted"}));
}

// Each row gives the answer and the state expected after it: "held" is the length of the list in
// memory, "rows" the length of the table, and they differ whenever a stored order is not in the
// list. The starting state is one order, id 5, both held and stored.
void tst_RepPendingOrderModel::listAnswers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("hang");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("selectionKept");
    QTest::addColumn<QString>("errorCode");
    QTest::addColumn<QString>("token");

    const QStringList loaded{"rep_pending_order_loaded"};
    // The selected order, no longer in the list, stays an extra row.
    QTest::newRow("a list") << TWO_ORDERS << 200 << false << loaded << 2 << 3 << true << "001"
                            << "T9";
    // An empty list is a successful load: the list goes from 1 to 0 entries, and the one row left
    // in the table is the selected order 5. Without a token in the answer the user keeps T0.
    QTest::newRow("an empty list") << listAnswer(R"("success":true,"pendingOrdersList":[])") << 200
                                   << false << loaded << 0 << 1 << true << "001"
                                   << "T0";
    // Code 10125 empties the list in memory but leaves the table and the selection alone. The
    // token T8 is taken over even though the answer carries an error.
    QTest::newRow("no pending orders keeps the rows")
        << listAnswer(R"("success":true,"token":"T8","errors":[{"errCd":"10125","errMsg":"None"}])")
        << 200 << false << QStringList{"rep_pending_order_not_found"} << 0 << 1 << true << "001"
        << "T8";
    // Any code without a special meaning, here 10111, clears list, table and selection together,
    // in contrast to 10125 above.
    QTest::newRow("another code deletes the rows")
        << listAnswer(R"("success":false,"errors":[{"errCd":"10111","errMsg":"Closed"}])") << 200
        << false << QStringList{"data_not_found"} << 0 << 0 << false << "001"
        << "T0";
    // An answer that can be read but has neither part counts as an error in parsing. Held list,
    // row and selection stay as they were, and the error code is "001" because the transport
    // itself succeeded.
    QTest::newRow("neither errors nor list")
        << listAnswer(R"("success":true)") << 200 << false << QStringList{"on_result_error"} << 1
        << 1 << true << "001"
        << "T0";
    // When no usable answer arrives, the code becomes "037" and nothing held is touched.
    // Unreadable text and a bad HTTP status report on_result_error, while a timeout reports
    // networkFailure.
    QTest::newRow("not JSON") << QByteArray("<html>") << 200 << false
                              << QStringList{"on_result_error"} << 1 << 1 << true << "037"
                              << "T0";
    QTest::newRow("HTTP 500") << QByteArray("") << 500 << false << QStringList{"on_result_error"}
                              << 1 << 1 << true << "037"
                              << "T0";
    QTest::newRow("no answer") << QByteArray("") << 200 << true << QStringList{"networkFailure"}
                               << 1 << 1 << true << "037"
                               << "T0";
}

// Against a held list of one stored order, selected.
void tst_RepPendingOrderModel::listAnswers()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(bool, hang);
    QFETCH(QStringList, events);
    QFETCH(int, held);
    QFETCH(int, rows);
    QFETCH(bool, selectionKept);
    QFETCH(QString, errorCode);
    QFETCH(QString, token);
    // A first real load puts order 5 into list and table. Selecting it afterwards gives the test a
    // selection that a later answer can keep, store as an extra row or drop.
    f->gateway.serve(
        "/getRepPendingOrders",
        Response::json(listAnswer(R"("success":true,"pendingOrdersList":[{"ordId":5}])")));
    m_model->loadRepPendingOrdList();
    QVERIFY(f->settle(1));
    m_model->setSelectedRepPendingOrderVO(m_model->repPendingOrderList().first());
    // The flag is raised after the first load, because a successful load lowers it. Its value at
    // the end then tells whether the second load counted as an arrival.
    m_model->setDirty(true);
    // Events and requests of the preparing load are dropped here; otherwise outcome() would begin
    // with its rep_pending_order_loaded.
    f->recorder.clear();
    f->gateway.clearRequests();
    if (hang)
        Settings::setOverride("httpIdleTimeoutMs", 200);
    Response response = Response::json(body, status);
    response.hang = hang;
    f->gateway.serve("/getRepPendingOrders", response);

    m_model->loadRepPendingOrdList();
    QVERIFY(hang ? f->settleTimingOut(1) : f->settle(1));

    // The whole object is compared, so an extra field fails the test as much as a missing one. The
    // token is T0 because the first answer carried none.
    QCOMPARE(fieldsOf(f->gateway.lastRequest(), "getPendingOrders"),
             QJsonObject({{"version", "1"},
                          {"devKey", "key-getRepPendingOrders"},
                          {"mrktCd", "UK"},
                          {"langCd", "en"},
                          {"userId", "rep7"},
                          {"acctNr", "A77"},
                          {"token", "T0"}}));
    QCOMPARE(f->outcome(), events);
    QCOMPARE(m_model->repPendingOrderList().size(), held);
    QCOMPARE(f->local->getAllItems<RepPendingOrderVO>().size(), rows);
    QCOMPARE(bool(m_model->selectedOrder()), selectionKept);
    QCOMPARE(AppConstants::API_ERROR_CODE, errorCode);
    QCOMPARE(f->config->userVO().token, token);
    // Just a list that really arrived lowers the flag. After an error or "not found" it stays up,
    // so the next look asks the service again.
    const bool arrived = events == QStringList{"rep_pending_order_loaded"};
    QCOMPARE(m_model->isDirty(), !arrived);
    // Of the three rows that end in on_result_error, the one with a readable object as its body is
    // picked out by the leading brace. The other two fail earlier and do not carry this parsing
    // message.
    if (events.first() == "on_result_error" && body.startsWith("{"))
        QCOMPARE(f->recorder.last(AppErrorEvent::ON_RESULT_ERROR).dataMap(),
                 QVariantMap({{"functionName", "parseRepPendingOrderList"},
                              {"className", "RepPendingOrderModel"},
                              {"message", "The answer has neither errors nor pendingOrdersList"},
                              {"code", "0"}}));
    if (events.first() == "data_not_found")
        QCOMPARE(f->recorder.last(AppErrorEvent::DATA_NOT_FOUND).dataMap(),
                 QVariantMap({{"code", "10111"}, {"message", "Closed"}}));
}

// Memory and table part ways after code 10125: the list is empty at once, while the two stored
// rows survive and come back when getData() reads them.
void tst_RepPendingOrderModel::notFoundKeepsStoredRowsUntilTheNextStart()
{
    f->gateway.serve("/getRepPendingOrders", Response::json(TWO_ORDERS));
    m_model->loadRepPendingOrdList();
    QVERIFY(f->settle(1));
    // The time of the last real arrival is kept to show that "not found" does not count as one.
    // Together with the flag staying up, this keeps the next reload due.
    const double arrived = m_model->lastUpdated;
    f->gateway.serve("/getRepPendingOrders",
                     Response::json(listAnswer(
                         R"("success":true,"errors":[{"errCd":"10125","errMsg":"None"}])")));
    m_model->setDirty(true);
    m_model->loadRepPendingOrdList();
    QVERIFY(f->settle(2));

    QVERIFY(m_model->repPendingOrderList().isEmpty());
    QCOMPARE(m_model->lastUpdated, arrived);
    QVERIFY(m_model->isDirty());
    QCOMPARE(f->recorder.last(RepPendingOrderModelEvent::REP_PENDING_ORDER_NOT_FOUND).dataMap(),
             QVariantMap({{"code", "10125"}, {"message", "None"}}));
    m_model->getData();
    QCOMPARE(m_model->repPendingOrderList().size(), 2);
}

// The keys of "expected" are property names of the order record, and a row lists just those it is
// about. Properties it does not name are not compared.
void tst_RepPendingOrderModel::listEntryMapping_data()
{
    QTest::addColumn<int>("disableCustomerPendingOrders");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QVariantMap>("expected");
    // The entry itself holds neither a label nor a submission date. Both are expected in the order
    // all the same: the date comes from the configured order types, matched by type, campaign and
    // year.
    const QByteArray full = R"({"ordId":11,"cmpgnNr":3,"cmpgnYrNr":"2026","orderTyp":"REG",)"
                            R"("frstNm":"Ann","lastNm":"Lee","ordPrice":19.99,)"
                            R"("ordAvlbltyInd":"1","ordCmpgnStatus":2,"isOffersCheck":true,)"
                            R"("custId":"C5","ordRecipientCd":"CUST"})";
    QTest::newRow("names with customer orders disabled")
        << 1 << full << QVariantMap{{"frstNm", "Ann"},       {"lastNm", "Lee"},
                                    {"orderTypTxt", "set"},  {"onlnOrdSbmsnDt", "2026-03-20"},
                                    {"orderTotal", "19.99"}, {"ordAvlbltyInd", 1},
                                    {"ordCmpgnStatus", 2u},  {"isOffersCheck", true},
                                    {"custId", "C5"}};
    QTest::newRow("no names otherwise")
        << 0 << full << QVariantMap{{"frstNm", ""}, {"lastNm", ""}, {"orderTypTxt", "set"}};
    // An order type for REG in campaign 4 is configured, but the entry has no year. So the match
    // fails and neither label nor date is set.
    QTest::newRow("label only with all three keys, date only for a matching type")
        << 1 << QByteArray(R"({"ordId":12,"cmpgnNr":4,"orderTyp":"REG"})")
        << QVariantMap{{"orderTypTxt", "unset"}, {"onlnOrdSbmsnDt", "unset"}, {"frstNm", ""}};
    // The entry gives its campaign as the text "03" and the order type as the number 3. They have
    // to match by value, since a comparison as text would miss the date.
    QTest::newRow("date by campaign as a number")
        << 0 << QByteArray(R"({"ordId":13,"cmpgnNr":"03","cmpgnYrNr":"2026","orderTyp":"REG"})")
        << QVariantMap{{"onlnOrdSbmsnDt", "2026-03-20"}};
}

void tst_RepPendingOrderModel::listEntryMapping()
{
    QFETCH(int, disableCustomerPendingOrders);
    QFETCH(QByteArray, entry);
    QFETCH(QVariantMap, expected);
    f->setBlockField(&FullRepOrderingVO::disableCustomerPendingOrders,
                     disableCustomerPendingOrders);
    // This order type shares type and year with the wanted one and comes first in the list. A
    // lookup that ignored the campaign would pick it and show 2026-04-01 instead of 2026-03-20.
    OrderTypeVO other;
    other.ordTyp = "REG";
    other.cmpgnNr = 4;
    other.cmpgnYrNr = 2026;
    other.onlnOrdSbmsnDt = QDateTime(QDate(2026, 4, 1), QTime(12, 0), Qt::UTC);
    OrderTypeVO matching = other;
    matching.cmpgnNr = 3;
    matching.onlnOrdSbmsnDt = QDateTime(QDate(2026, 3, 20), QTime(12, 0), Qt::UTC);
    f->config->setSetting(&AppConfigVO::orderTypeList, {other, matching});
    f->gateway.serve(
        "/getRepPendingOrders",
        Response::json(listAnswer(R"("success":true,"pendingOrdersList":[)" + entry + "]")));
    m_model->loadRepPendingOrdList();
    QVERIFY(f->settle(1));
    QCOMPARE(m_model->repPendingOrderList().size(), 1);
    const RepPendingOrderVO& order = *m_model->repPendingOrderList().first();

    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // Reading through the meta-object lets the rows name any property. A misspelt name gives
        // an invalid value and so fails the comparison instead of passing unnoticed.
        const QMetaObject& meta = RepPendingOrderVO::staticMetaObject;
        const QVariant value =
            meta.property(meta.indexOfProperty(it.key().toLatin1())).readOnGadget(&order);
        QVariant actual = value;
        // Money is compared as text, so 19.99 is checked as an exact decimal. Dates are reduced to
        // the UTC day, or "unset" if invalid, which keeps the result independent of the machine's
        // time zone.
        if (value.metaType() == QMetaType::fromType<Money>())
            actual = value.value<Money>().toText();
        if (value.metaType() == QMetaType::fromType<QDateTime>())
            actual = value.toDateTime().isValid()
                         ? value.toDateTime().toUTC().date().toString(Qt::ISODate)
                         : QString("unset");
        // The wording of the label is not checked, just whether there is one. The test is for a
        // null string, so an empty string that is not null would count as "set".
        if (it.key() == "orderTypTxt")
            actual = value.toString().isNull() ? "unset" : "set";
        QCOMPARE(actual, it.value());
    }
}

void tst_RepPendingOrderModel::expiredTokenResendsTheListOnce()
{
    // The first request is refused with code 600 and later ones get the list. The counter lives in
    // the test, so it also shows that the same call was sent a second time and not a different
    // one.
    int answered = 0;
    f->gateway.handle("/getRepPendingOrders", [&answered](const FakeGateway::Request&) {
        return Response::json(++answered == 1 ? listAnswer(R"("success":false,"code":"600")")
                                              : TWO_ORDERS);
    });
    m_model->loadRepPendingOrdList();
    QVERIFY(f->settle(1));
    // At this point the model waits for a token: one renewal has been asked for and nothing has
    // been announced. The load goes on as soon as T5 is supplied, and listeners see a single
    // success, not a failure before it.
    QCOMPARE(f->renewer->requests(), 1);
    QVERIFY(f->outcome().isEmpty());
    f->renewer->supply("T5");
    QVERIFY(f->settle(2));

    QCOMPARE(fieldsOf(f->gateway.lastRequest(), "getPendingOrders").value("token").toString(),
             QString("T5"));
    QCOMPARE(f->outcome(), QStringList{"rep_pending_order_loaded"});
    QCOMPARE(m_model->repPendingOrderList().size(), 2);
}

// Whether an outage code leads to a check depends on the call: the list skips it while a sync
// runs, the detail does not. With no check, the ordinary failure event has to come at once.
void tst_RepPendingOrderModel::outageCheckOnlyOutsideASync_data()
{
    QTest::addColumn<bool>("detail");
    QTest::addColumn<bool>("syncing");
    QTest::addColumn<bool>("checked");
    QTest::newRow("list outside a sync") << false << false << true;
    QTest::newRow("list during a sync") << false << true << false;
    QTest::newRow("detail during a sync") << true << true << true;
}

void tst_RepPendingOrderModel::outageCheckOnlyOutsideASync()
{
    QFETCH(bool, detail);
    QFETCH(bool, syncing);
    QFETCH(bool, checked);
    // The setting lists A10102 while the answer says 10102, and the two have to be recognised as
    // the same code for a check to be raised.
    f->config->setSetting(&AppConfigVO::outageErrorCode, {"A10102"});
    f->sources->syncing = syncing;
    const QByteArray refusal = R"("success":false,"errors":[{"errCd":"10102","errMsg":"Down"}])";
    f->gateway.serve("/getRepPendingOrders", Response::json(listAnswer(refusal)));
    f->gateway.serve("/getRepPendingOrdDetl", Response::json(detailAnswer(refusal)));
    // The detail call asks for the selected order, so there must be one; the list call does not
    // need it.
    selectStoredDetail({});
    if (detail)
        m_model->loadRepPendingOrdDetail();
    else
        m_model->loadRepPendingOrdList();
    QVERIFY(f->settle(1));

    QCOMPARE(f->recorder.contains(OutageModelEvent::CHECK_OUTAGE), checked);
    const QString failure = detail ? "rep_pending_order_details_not_found" : "data_not_found";
    QCOMPARE(f->outcome().contains(failure), !checked);
    // If a check was raised, the failure is held back until checkOutage() and then announced. If
    // it was announced already, this call must not repeat it. Either way the count ends at one.
    m_model->checkOutage();
    QCOMPARE(f->outcome().count(failure), 1);
}

void tst_RepPendingOrderModel::supersededListAnswerIsDropped()
{
    // The first request is answered with two orders after 300 ms, the second at once with order
    // 99. The older answer therefore arrives when the newer list is already in place.
    int answered = 0;
    f->gateway.handle("/getRepPendingOrders", [&answered](const FakeGateway::Request&) {
        Response response = Response::json(
            ++answered == 1 ? TWO_ORDERS
                            : listAnswer(R"("success":true,"pendingOrdersList":[{"ordId":99}])"));
        // The older load answers last.
        response.delayMs = answered == 1 ? 300 : 0;
        return response;
    });
    m_model->loadRepPendingOrdList();
    // Waits until the first load has reached the gateway, so that it surely gets the delayed
    // answer. Without this the two requests might be numbered the other way round.
    QVERIFY(f->gateway.waitForRequests(1));
    m_model->loadRepPendingOrdList();
    QVERIFY(f->settle(2));

    // One event and the single order 99 show that the late answer neither replaced the list nor
    // announced itself.
    QCOMPARE(f->outcome(), QStringList{"rep_pending_order_loaded"});
    QCOMPARE(m_model->repPendingOrderList().size(), 1);
    QCOMPARE(m_model->repPendingOrderList().first()->ordId, 99.0);
}

void tst_RepPendingOrderModel::reloadRule_data()
{
    QTest::addColumn<bool>("block");
    QTest::addColumn<int>("refreshDelay");
    QTest::addColumn<int>("elapsedMs");
    QTest::addColumn<bool>("dirty");
    QTest::addColumn<bool>("required");
    // Ten minutes are 600 s. Waiting ends half a second early, at 599.5 s and not at 599.4 s,
    // which is where rounding to whole seconds reaches 600.
    QTest::newRow("599.4 s of 10 minutes") << true << 10 << 599400 << false << false;
    QTest::newRow("599.5 s of 10 minutes") << true << 10 << 599500 << false << true;
    // The market's 0 is a delay too: every look reloads.
    QTest::newRow("0 minutes") << true << 0 << 0 << false << true;
    // Only settings without an ordering block lack the delay; they wait 10 minutes.
    QTest::newRow("no ordering block, 599.4 s") << false << 0 << 599400 << false << false;
    QTest::newRow("no ordering block, 599.5 s") << false << 0 << 599500 << false << true;
    // A raised flag outweighs the delay: a reload is due even though no time has passed.
    QTest::newRow("dirty") << true << 10 << 0 << true << true;
    QTest::newRow("2 minutes") << true << 2 << 120000 << false << true;
}

void tst_RepPendingOrderModel::reloadRule()
{
    QFETCH(bool, block);
    QFETCH(int, refreshDelay);
    QFETCH(int, elapsedMs);
    QFETCH(bool, dirty);
    QFETCH(bool, required);
    f->config->setSetting(&AppConfigVO::refreshDelay, refreshDelay);
    // Before the first load there is no arrival to measure from, so a load is due whatever the
    // delay.
    QVERIFY(m_model->isAPICallReq());
    f->gateway.serve("/getRepPendingOrders", Response::json(TWO_ORDERS));
    m_model->loadRepPendingOrdList();
    QVERIFY(f->settle(1));
    // The ordering block is removed after the load, so the row tests how the rule behaves without
    // it and not how the load does.
    if (!block)
        f->config->setSetting(&AppConfigVO::fullRepOrdering, QVariant());
    // This has to follow the load, which lowers the flag. The clock is then moved by hand, so ten
    // minutes cost no real time.
    m_model->setDirty(dirty);
    f->time.advance(elapsedMs);
    QCOMPARE(m_model->isAPICallReq(), required);
}

// Version 2 sends a list of objects, each with the order id and, for a separated order, the chosen
// delivery type. Other versions send bare numbers under a different name and have no place for the
// delivery type.
void tst_RepPendingOrderModel::detailRequestForm_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("separated");
    QTest::addColumn<QByteArray>("ids");
    QTest::newRow("version 2, separated order")
        << "2" << true << QByteArray(R"({"orderIdsList":[{"ordId":11,"shipmentOpt":"PUP"}]})");
    QTest::newRow("version 2, other order")
        << "2" << false << QByteArray(R"({"orderIdsList":[{"ordId":11}]})");
    QTest::newRow("other version") << "3" << true << QByteArray(R"({"orderIdList":[11]})");
}

void tst_RepPendingOrderModel::detailRequestForm()
{
    QFETCH(QString, version);
    QFETCH(bool, separated);
    QFETCH(QByteArray, ids);
    f->sources->versions.insert("getRepPendingOrdDetl", version);
    f->config->shippingUserOptions = {{"deliveryType", "PUP"}};
    const RepPendingOrderModel::Order order = selectStoredDetail({});
    // Order 12 is in the array of separated orders in all rows. What decides is therefore whether
    // the selected order is among them, not whether the array has any entries.
    auto other = std::make_shared<RepPendingOrderVO>(orderWithLines(12, {}));
    m_model->selectedSepOrderArray = {other};
    if (separated)
        m_model->selectedSepOrderArray.append(order);
    // A refusal is enough here, since the test looks at the request and not at what becomes of the
    // answer.
    f->gateway.serve("/getRepPendingOrdDetl", Response::json(detailAnswer(R"("success":false)")));

    m_model->loadRepPendingOrdDetail();
    QVERIFY(f->settle(1));

    // The row gives the part that varies, and the fields common to all versions are added below.
    // Comparing the whole object also proves that the two forms of the id list are never sent
    // together.
    QJsonObject expected = QJsonDocument::fromJson(ids).object();
    expected.insert("version", version);
    expected.insert("devKey", "key-getRepPendingOrdDetl");
    expected.insert("mrktCd", "UK");
    expected.insert("langCd", "en");
    expected.insert("userId", "rep7");
    expected.insert("acctNr", "A77");
    expected.insert("token", "T0");
    expected.insert("perfrmItemValidation", true);
    QCOMPARE(fieldsOf(f->gateway.lastRequest(), "getPendingOrdDetl"), expected);
}

// Errors can sit at two levels, inside the order's entry or beside the list of entries, and the
// same kind of refusal is announced differently depending on level and code. A status of -1 stands
// for a gateway that never answers.
void tst_RepPendingOrderModel::detailAnswers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QVariantMap>("data");
    QTest::addColumn<QString>("errorCode");
    // Code 000137 on the entry has an event of its own, which carries just the message. Other
    // codes on the entry use the general event with code and message.
    QTest::newRow("returned order")
        << detailAnswer(R"("success":true,"repPendingOrdDetl":[{"errors":[{"errCd":"000137",)"
                        R"("errMsg":"Returned"}]}])")
        << 200 << QStringList{"order_return_error"} << QVariantMap{{"message", "Returned"}}
        << "001";
    QTest::newRow("other order error")
        << detailAnswer(R"("success":true,"repPendingOrdDetl":[{"errors":[{"errCd":"000140",)"
                        R"("errMsg":"Locked"}]}])")
        << 200 << QStringList{"rep_pending_order_details_not_found"}
        << QVariantMap{{"code", "000140"}, {"message", "Locked"}} << "001";
    QTest::newRow("refused") << detailAnswer(R"("success":false)") << 200
                             << QStringList{"rep_pending_order_details_not_found"} << QVariantMap()
                             << "001";
    QTest::newRow("no pending orders")
        << detailAnswer(R"("success":true,"errors":[{"errCd":"10125","errMsg":"None"}])") << 200
        << QStringList{"rep_pending_order_details_not_found"}
        << QVariantMap{{"code", "10125"}, {"message", "None"}} << "001";
    // Beside the list, 10125 means that no details were found, while other codes report
    // data_not_found, as they do for the list call.
    QTest::newRow("other error")
        << detailAnswer(R"("success":true,"errors":[{"errCd":"10111","errMsg":"Closed"}])") << 200
        << QStringList{"data_not_found"} << QVariantMap{{"code", "10111"}, {"message", "Closed"}}
        << "001";
    // Here "items" is an object where a list is needed. The parser has to stop and report it,
    // rather than treat the order as one without lines.
    QTest::newRow("lines of the wrong kind")
        << detailAnswer(R"("success":true,"repPendingOrdDetl":[{"items":{}}])") << 200
        << QStringList{"on_result_error"}
        << QVariantMap{{"functionName", "parseRepPendingOrderDetail"},
                       {"className", "RepPendingOrderModel"},
                       {"message", "\"items\" is not a list"},
                       {"code", "0"}}
        << "001";
    // The detail call has its own code for a missing answer, "038", where the list call sets
    // "037".
    QTest::newRow("no answer") << QByteArray() << -1 << QStringList{"networkFailure"}
                               << QVariantMap() << "038";
}

void tst_RepPendingOrderModel::detailAnswers()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QStringList, events);
    QFETCH(QVariantMap, data);
    QFETCH(QString, errorCode);
    selectStoredDetail({line("1", 1, "D1")});
    Response response = Response::json(body, status < 0 ? 200 : status);
    response.hang = status < 0;
    if (response.hang)
        Settings::setOverride("httpIdleTimeoutMs", 200);
    f->gateway.serve("/getRepPendingOrdDetl", response);
    m_model->loadRepPendingOrdDetail();
    QVERIFY(response.hang ? f->settleTimingOut(1) : f->settle(1));
    QCOMPARE(f->outcome(), events);
    // The data of a network failure is not compared. For the other rows the first event recorded
    // has to be the expected one, with exactly this data.
    if (!events.isEmpty() && events.first() != "networkFailure")
        QCOMPARE(f->recorder.events().first().data().toMap(), data);
    QCOMPARE(AppConstants::API_ERROR_CODE, errorCode);
    // The order keeps its detail whatever failed.
    QCOMPARE(detailOf(m_model->selectedOrder()).items.size(), 1);
}

// The addresses are written as street/phone/cash, and the rows show what is dropped: a delivery
// address never keeps its "Y" for cash, and a pick-up point loses its phone number.
void tst_RepPendingOrderModel::detailAddresses_data()
{
    QTest::addColumn<QByteArray>("beans");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("pickUp");
    QTest::newRow("delivery address")
        << QByteArray(R"("addrBean":[{"strAddrTxt":"1 High St","pupPhoneNr":"0123",)"
                      R"("cashOnDlvryInd":"Y"}])")
        << "1 High St/0123/N"
        << "none";
    // When both kinds are sent, the pick-up point wins and the delivery address stays at its
    // default, "//N", so 1 High St must not appear anywhere.
    QTest::newRow("both: pick-up only")
        << QByteArray(R"("addrBean":[{"strAddrTxt":"1 High St"}],)"
                      R"("pupAddrBean":[{"strAddrTxt":"Shop 4","pupPhoneNr":"0123",)"
                      R"("cashOnDlvryInd":"Y"}])")
        << "//N"
        << "Shop 4//Y";
    // An address object without any fields counts as none, and the order gets no shipping record
    // instead of an empty one.
    QTest::newRow("empty delivery address") << QByteArray(R"("addrBean":[{}])") << "no record"
                                            << "no record";
}

void tst_RepPendingOrderModel::detailAddresses()
{
    QFETCH(QByteArray, beans);
    QFETCH(QString, selected);
    QFETCH(QString, pickUp);
    selectStoredDetail({});
    f->gateway.serve(
        "/getRepPendingOrdDetl",
        Response::json(detailAnswer(R"("success":true,"repPendingOrdDetl":[{)" + beans + "}]")));
    m_model->loadRepPendingOrdDetail();
    QVERIFY(f->settle(1));
    QCOMPARE(f->outcome(), QStringList{"rep_pending_order_details_loaded"});
    compareAddresses(m_model->selectedOrder()->shippingAddressVO, selected, pickUp);
}

void tst_RepPendingOrderModel::detailLinesAndCounts()
{
    f->gateway.serve("/getRepPendingOrders", Response::json(TWO_ORDERS));
    m_model->loadRepPendingOrdList();
    QVERIFY(f->settle(1));
    // This lookup also selects the order it finds, so it is called for its effect: order 11 from
    // the list becomes the selection and is the same object as the list's entry.
    m_model->isOrderTypeExist(3, 2026, "REG");
    const RepPendingOrderModel::Order selected = m_model->selectedOrder();
    QVERIFY(selected);
    // The old packs and the "Y" below are planted so that the detail answer has something to
    // replace. Both have to be gone after the load.
    selected->brchPackItems = {{"7", 1}};
    m_model->defaulPrsnlInd = "Y";
    f->recorder.clear();
    QSignalSpy notified(m_model, &RepPendingOrderModel::selectedRepPendingOrderVOChanged);
    // The four lines are chosen for the sums: the quantities 2.7, 1, 3 and 1 count as 2 + 1 + 3 +
    // 1 = 7 because fractions are cut off, and the prices 10.1 + 0.2 + 1 + 0 give 11.3.
    f->gateway.serve(
        "/getRepPendingOrdDetl",
        Response::json(detailAnswer(
            R"("success":true,"token":"T4","repPendingOrdDetl":[{"ordId":11,"cmpgnNr":"3",)"
            R"("cmpgnYrNr":"2026","orderTyp":"REG","custId":77,"items":[)"
            R"({"lineNr":"1","itemCampaignNr":"3","itemCampaignYear":"26","qty":2.7,)"
            R"("itemTotalPrice":10.1,"prodTyp":"BRCH","ordDetlId":"D1","itemFscNumber":5},)"
            R"({"lineNr":"1","itemCampaignNr":"4","itemCampaignYear":"26","qty":1,)"
            R"("itemTotalPrice":0.2,"prodTyp":"DEMO","ordDetlId":"D2","prsnlInd":"N"},)"
            R"({"lineNr":"2","itemCampaignNr":"3","itemCampaignYear":"26","qty":3,)"
            R"("itemTotalPrice":1,"prodTyp":"STNRY","ordDetlId":"D3"},)"
            R"({"lineNr":"3","itemCampaignNr":"3","itemCampaignYear":"26","qty":1,)"
            R"("itemTotalPrice":0,"prodTyp":"SAMP","ordDetlId":"D4","errors":[{"errCd":"9","errMsg":"Gone"}]}]}])")));
    m_model->loadRepPendingOrdDetail();
    QVERIFY(f->settle(1));

    QCOMPARE(f->outcome(), QStringList{"rep_pending_order_details_loaded"});
    QCOMPARE(f->config->userVO().token, QString("T4"));
    // The list entry itself carries the detail.
    QCOMPARE(m_model->repPendingOrderList().first(), selected);
    QVERIFY(notified.count() >= 1);
    const RepPendingOrderDetailVO detail = detailOf(selected);
    QCOMPARE(m_model->repPODetailVO()->items.size(), 4);
    QCOMPARE(detail.totalUnits, 7.0);
    QCOMPARE(detail.totalPrice.toText(), QString("11.3"));
    // The quantity of the one BRCH line is 2 and that of the one DEMO line is 1, so these counts
    // add up units and not lines.
    QCOMPARE(detail.brchPckCount, 2.0);
    QCOMPARE(detail.demoItmCount, 1.0);
    QCOMPARE(detail.repOnlyMatCount, 4.0);
    QCOMPARE(detail.totalCustomers, 4.0);
    // Only the line found in a stored brochure shows its spread and page.
    QCOMPARE(detail.items.at(2).imagePath, QString("brochures/s1.png"));
    QCOMPARE(detail.items.at(2).pageNumber, 7.0);
    QCOMPARE(detail.items.at(2).spreadID, QString("S1"));
    QCOMPARE(detail.items.at(0).imagePath, QString());
    QCOMPARE(detail.items.at(0).pageNumber, 0.0);
    // A product is here a line number within a campaign: 1 in campaign 3, 1 in campaign 4, 2 and
    // 3, which makes four.
    QCOMPARE(detail.totalProducts, 4.0);
    QCOMPARE(detail.items.at(0).qty, 2);
    QCOMPARE(detail.items.at(0).itemFscNumber, 5.0);
    // A number that the line does not have becomes NaN and not 0, so a missing value can be told
    // from a real zero. NaN equals nothing, itself included, hence std::isnan.
    QVERIFY(std::isnan(detail.items.at(1).itemFscNumber));
    // The customer is named once for the order and handed down to its lines.
    QCOMPARE(detail.items.at(0).custId, 77.0);
    QCOMPARE(detail.items.at(3).validationError, QString("Gone"));
    // One of the four lines has an indicator, and it is "N", so the planted "Y" is replaced.
    QCOMPARE(m_model->defaulPrsnlInd, QString("N"));
    QVERIFY(selected->brchPackItems.isEmpty());

    // Counted again by line number alone, the two campaigns of line 1 are one product.
    m_model->updateMyOrderItem();
    QCOMPARE(f->recorder.last(RepPendingOrderModelEvent::REFRESH_MY_ORDER_COUNT).dataMap(),
             QVariantMap({{"count", 7.0}, {"totalProducts", 3.0}}));

    // A line with "Y" makes the agreement "Y".
    f->gateway.serve(
        "/getRepPendingOrdDetl",
        Response::json(detailAnswer(R"("success":true,"repPendingOrdDetl":[{"ordId":11,"items":[)"
                                    R"({"lineNr":"1","qty":1,"prsnlInd":"Y"}]}])")));
    m_model->loadRepPendingOrdDetail();
    QVERIFY(f->settle(2));
    QCOMPARE(m_model->defaulPrsnlInd, QString("Y"));
}

void tst_RepPendingOrderModel::multiOrderDetail_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QVariantMap>("data");
    QTest::addColumn<double>("packs");
    // BRCH lines of both orders are added, 2 + 1 = 3 packs. The line with quantity 9 has no
    // product type and adds nothing.
    QTest::newRow("sums over the lines with a product type")
        << detailAnswer(R"("success":true,"repPendingOrdDetl":[)"
                        R"({"items":[{"prodTyp":"BRCH","qty":2},{"qty":9}]},)"
                        R"({"items":[{"prodTyp":"BRCH","qty":1},{"prodTyp":"DEMO","qty":4}]}])")
        << QStringList{"rep_pending_order_details_loaded"} << QVariantMap() << 3.0;
    QTest::newRow("no entries") << detailAnswer(R"("success":true,"repPendingOrdDetl":[])")
                                << QStringList{"rep_pending_order_details_not_found"}
                                << QVariantMap() << 0.0;
    QTest::newRow("error 10125")
        << detailAnswer(R"("success":true,"errors":[{"errCd":"10125","errMsg":"None"}])")
        << QStringList{"rep_pending_order_details_not_found"}
        << QVariantMap{{"code", "10125"}, {"message", "None"}} << 0.0;
}

void tst_RepPendingOrderModel::multiOrderDetail()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, events);
    QFETCH(QVariantMap, data);
    QFETCH(double, packs);
    m_model->selectedOrderIdArray = {std::make_shared<RepPendingOrderVO>(orderWithLines(11, {})),
                                     std::make_shared<RepPendingOrderVO>(orderWithLines(12, {}))};
    // The line put in beforehand shows which path was taken: a successful answer leaves a detail
    // with sums but without lines, a failed one leaves this line in place.
    RepPendingOrderDetailVO selection;
    selection.items = {line("1", 1, "D1")};
    m_model->setRepPODetailVO(selection);
    // This value has to last through the whole test, the answered calls included. Unlike the loads
    // for the list and for a single order, this call leaves the code alone.
    AppConstants::API_ERROR_CODE = "037";
    int answered = 0;
    // The first request is refused for its token in each row, so the retry is covered for failures
    // as well as for success.
    f->gateway.handle("/getRepPendingOrdDetl", [&](const FakeGateway::Request&) {
        return Response::json(++answered == 1 ? detailAnswer(R"("success":false,"code":"600")")
                                              : body);
    });

    m_model->loadOrdDetail();
    QVERIFY(f->settle(1));
    f->renewer->supply("T5");
    QVERIFY(f->settle(2));

    const QJsonObject sent = fieldsOf(f->gateway.lastRequest(), "getPendingOrdDetl");
    QCOMPARE(sent.value("token").toString(), QString("T5"));
    // Both orders go out in one request, in the order of selection, and without a delivery type
    // because neither is marked as separated.
    QCOMPARE(sent.value("orderIdsList").toArray(),
             QJsonArray({QJsonObject{{"ordId", 11}}, QJsonObject{{"ordId", 12}}}));
    QCOMPARE(f->outcome(), events);
    QCOMPARE(f->recorder.events().first().data().toMap(), data);
    // The pack count serves two checks: 3 packs go with emptied lines, and 0 packs go with the
    // failed rows, where the planted line is still there.
    QCOMPARE(m_model->repPODetailVO()->brchPckCount, packs);
    QCOMPARE(m_model->repPODetailVO()->items.isEmpty(), packs > 0);
    // The sums describe a selection of several orders and no single one, so none of this may reach
    // the table.
    QVERIFY(f->local->getAllItems<RepPendingOrderVO>().isEmpty());

    // A transport failure sets no code of its own.
    Settings::setOverride("httpIdleTimeoutMs", 200);
    Response hang = Response::json("");
    hang.hang = true;
    f->gateway.serve("/getRepPendingOrdDetl", hang);
    m_model->loadOrdDetail();
    QVERIFY(f->settleTimingOut(3));
    QCOMPARE(AppConstants::API_ERROR_CODE, QString("037"));
}

void tst_RepPendingOrderModel::multiOrderDetailAddressesTheTopOrder_data()
{
    QTest::addColumn<QByteArray>("entries");
    // The top order's delivery address and pick-up point afterwards (street/phone/cash).
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("pickUp");
    // This entry for order 12 comes first in each row and has an address. If the first entry were
    // taken instead of the matching one, 9 Low Rd would turn up in the result.
    const QByteArray other = R"({"ordId":12,"addrBean":[{"strAddrTxt":"9 Low Rd"}],"items":[]})";
    QTest::newRow("its own entry, not the first")
        << other + R"(,{"ordId":11,"items":[],"addrBean":[{"strAddrTxt":"1 High St",)"
                   R"("cityNm":"London","pupPhoneNr":"0123"}]})"
        << "1 High St/0123/N"
        << "none";
    // The id is sent as the text "11" here and still has to match the numeric id 11.
    QTest::newRow("its pick-up point")
        << other + R"(,{"ordId":"11","items":[],"pupAddrBean":[{"strAddrTxt":"Shop 4",)"
                   R"("cashOnDlvryInd":"Y"}]})"
        << "//N"
        << "Shop 4//Y";
    // An entry without any address leaves the record as it was, empty but present. An address sent
    // without content, as in the next row, removes the record.
    QTest::newRow("its entry names no address") << other + R"(,{"ordId":11,"items":[]})"
                                                << "//N"
                                                << "none";
    QTest::newRow("its entry's address is empty")
        << other + R"(,{"ordId":11,"items":[],"addrBean":[{}]})"
        << "no record"
        << "no record";
    QTest::newRow("no entry of its own") << other << "//N"
                                         << "none";
}

// The selection gives the top order an empty shipping record; the detail answer of the
// selection fills it from that order's own entry, in memory only.
void tst_RepPendingOrderModel::multiOrderDetailAddressesTheTopOrder()
{
    QFETCH(QByteArray, entries);
    QFETCH(QString, selected);
    QFETCH(QString, pickUp);
    // The same object is first in the selection and is the selected order, so what the answer
    // fills in can be seen through either. It starts with an empty shipping record to be filled.
    const auto top = std::make_shared<RepPendingOrderVO>(orderWithLines(11, {}));
    top->shippingAddressVO = QVariant::fromValue(ShippingAddressVO());
    m_model->selectedOrderIdArray = {top,
                                     std::make_shared<RepPendingOrderVO>(orderWithLines(12, {}))};
    m_model->setSelectedRepPendingOrderVO(top);
    m_model->setRepPODetailVO(RepPendingOrderDetailVO());
    f->gateway.serve(
        "/getRepPendingOrdDetl",
        Response::json(detailAnswer(R"("success":true,"repPendingOrdDetl":[)" + entries + "]")));
    m_model->loadOrdDetail();
    QVERIFY(f->settle(1));

    QCOMPARE(f->outcome(), QStringList{"rep_pending_order_details_loaded"});
    QCOMPARE(m_model->selectedOrder(), top);
    compareAddresses(m_model->selectedRepPendingOrderVO()->shippingAddressVO, selected, pickUp);
    // The helper's comparisons return from the helper alone, so a failure there has to be asked
    // for before going on.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(f->local->getAllItems<RepPendingOrderVO>().isEmpty());
}

// A list answer makes the table the list; a single-order detail answer stores every order
// over its row and a selected order from outside the list as an extra row.
void tst_RepPendingOrderModel::storageFollowsTheAnsweredCall()
{
    f->gateway.serve("/getRepPendingOrders", Response::json(TWO_ORDERS));
    m_model->loadRepPendingOrdList();
    QVERIFY(f->settle(1));
    QCOMPARE(f->local->getAllItems<RepPendingOrderVO>().size(), 2);

    // Order 55 is not in the list that was loaded, so it can reach the table just by being
    // selected when its detail arrives.
    RepPendingOrderVO pushed;
    pushed.ordId = 55;
    m_model->setSelectedRepPendingOrderVO(pushed);
    f->gateway.serve(
        "/getRepPendingOrdDetl",
        Response::json(detailAnswer(R"("success":true,"repPendingOrdDetl":[)"
                                    R"({"ordId":55,"items":[{"lineNr":"1","qty":1}]}])")));
    m_model->loadRepPendingOrdDetail();
    QVERIFY(f->settle(1));
    // Counting again may store the orders once more. The extra row has to be written over and not
    // added a second time, so there are three rows and not four.
    m_model->updateMyOrderItem();

    const QList<RepPendingOrderVO> rows = f->local->getAllItems<RepPendingOrderVO>();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.last().ordId, 55.0);
    QCOMPARE(rows.last().repPendingOrderDetailVO.value<RepPendingOrderDetailVO>().items.size(), 1);

    RepPendingOrderModel fresh;
    fresh.wire(f->context);
    fresh.getData();
    QCOMPARE(fresh.repPendingOrderList().size(), 3);

    // A list answer makes the table the list again, the pushed order still an extra row.
    m_model->loadRepPendingOrdList();
    QVERIFY(f->settle(1));
    QCOMPARE(f->local->getAllItems<RepPendingOrderVO>().size(), 3);
    // The reset drops the selection, so the list that follows brings its own two rows and nothing
    // more.
    m_model->resetModel();
    m_model->loadRepPendingOrdList();
    QVERIFY(f->settle(1));
    QCOMPARE(f->local->getAllItems<RepPendingOrderVO>().size(), 2);
}

// An order opened from the list stays selected while the list is loaded again (back to the
// saved orders); the table and the next start-up hold it once, not once per record.
void tst_RepPendingOrderModel::reloadedListStoresTheOpenedOrderOnce()
{
    f->gateway.serve("/getRepPendingOrders", Response::json(TWO_ORDERS));
    f->gateway.serve(
        "/getRepPendingOrdDetl",
        Response::json(detailAnswer(R"("success":true,"repPendingOrdDetl":[)"
                                    R"({"ordId":11,"items":[{"lineNr":"1","qty":1}]}])")));
    m_model->loadRepPendingOrdList();
    QVERIFY(f->settle(1));
    // The selection is at first the very object in the list. The next load builds new records for
    // the list, and order 11 then exists twice in memory: in the list without detail and in the
    // selection with it.
    m_model->setSelectedRepPendingOrderVO(m_model->repPendingOrderList().first());
    m_model->loadRepPendingOrdDetail();
    QVERIFY(f->settle(1));

    m_model->loadRepPendingOrdList();
    QVERIFY(f->settle(1));
    QCOMPARE(f->local->getAllItems<RepPendingOrderVO>().size(), 2);
    // The detail answer now goes to the selected record, which is no longer the list's own. Saving
    // has to recognise the two by their order id and write one row.
    m_model->loadRepPendingOrdDetail();
    QVERIFY(f->settle(1));
    m_model->updateMyOrderItem();
    QCOMPARE(f->local->getAllItems<RepPendingOrderVO>().size(), 2);

    RepPendingOrderModel fresh;
    fresh.wire(f->context);
    fresh.getData();
    QList<double> ids;
    for (const RepPendingOrderModel::Order& order : fresh.repPendingOrderList())
        ids << order->ordId;
    // The start-up check catches what a count of rows would miss: the right number of rows with
    // the wrong ids, or a changed order.
    QCOMPARE(ids, (QList<double>{11, 12}));
}

void tst_RepPendingOrderModel::totalsOnTheSelectedOrder_data()
{
    QTest::addColumn<QVariantMap>("data");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("totalPrice");
    QTest::addColumn<QString>("earnings");
    QTest::addColumn<QVariant>("discount");
    QTest::addColumn<QStringList>("lines");
    const QVariantMap total =
        QJsonDocument::fromJson(R"({"order":{"brchrPrc":30.5,"repPrc":20,"totalErngs":10.5,)"
                                R"("discount":{"lvlCur":2},)"
                                R"("partiallyQualifiedOffersBean":{"offers":[{"id":1},{"id":2}]},)"
                                R"("items":[{"lineNr":"1","qty":2,"repTotalPrc":8,)"
                                R"("brchrTotalPrc":12,"totalEarnings":4},)"
                                R"({"lineNr":"2","qty":5,"repTotalPrc":1,"brchrTotalPrc":1,)"
                                R"("totalEarnings":1}]}})")
            .object()
            .toVariantMap();
    QTest::newRow("a total") << total << true << "30.5"
                             << "10.5" << QVariant(QVariantMap{{"lvlCur", 2}})
                             << QStringList{"8/12/4", "4/5/1"};
    QVariantMap named = total;
    QVariantMap order = named.value("order").toMap();
    order.insert("orderId", 11);
    named.insert("order", order);
    QTest::newRow("a total naming the order")
        << named << true << "30.5"
        << "10.5" << QVariant(QVariantMap{{"lvlCur", 2}}) << QStringList{"8/12/4", "4/5/1"};
    // A total that names order 12 must not touch the selected order 11. Price 7, earnings 3 and
    // both lines stay, and no event is raised.
    order.insert("orderId", 12);
    named.insert("order", order);
    QTest::newRow("another order's total") << named << false << "7"
                                           << "3" << QVariant() << QStringList{"4/5/1", "4/5/1"};
    // An answer without an order still raises the event. It sets earnings, discount and the lines'
    // representative prices to zero, but leaves the total price 7 and the brochure prices 5 as
    // they were.
    QTest::newRow("no total") << QVariantMap{{"code", "1"}, {"message", "No"}} << true << "7"
                              << "0" << QVariant(0) << QStringList{"0/5/0", "0/5/0"};
}

void tst_RepPendingOrderModel::totalsOnTheSelectedOrder()
{
    QFETCH(QVariantMap, data);
    QFETCH(bool, applied);
    QFETCH(QString, totalPrice);
    QFETCH(QString, earnings);
    QFETCH(QVariant, discount);
    QFETCH(QStringList, lines);
    RepPendingOrderVO order = orderWithLines(11, {line("1", 2, "D1"), line("2", 3, "D2")});
    // The variant gives out a copy of the detail, so the changed copy has to be put back into the
    // order before it is selected.
    RepPendingOrderDetailVO detail = order.repPendingOrderDetailVO.value<RepPendingOrderDetailVO>();
    detail.totalPrice = Money::fromDecimalText(u"7");
    detail.totalEarnings = Money::fromDecimalText(u"3");
    order.repPendingOrderDetailVO = QVariant::fromValue(detail);
    m_model->setSelectedRepPendingOrderVO(order);

    m_model->updateRepInfo(data);

    QCOMPARE(f->recorder.contains(RepPendingOrderModelEvent::REP_PENDING_ORDER_DETAILS_READY),
             applied);
    const RepPendingOrderDetailVO after = detailOf(m_model->selectedOrder());
    QCOMPARE(after.totalPrice.toText(), totalPrice);
    QCOMPARE(after.totalEarnings.toText(), earnings);
    QCOMPARE(after.discount, discount);
    QStringList actual;
    // Written as representative price, brochure price and earnings, in that order, to match the
    // texts in the rows.
    for (const OrderItemVO& item : after.items)
        actual << item.repTotalPrc.toText() + "/" + item.brchrTotalPrc.toText() + "/" +
                      item.totalEarnings.toText();
    QCOMPARE(actual, lines);
    if (applied && data.contains("order"))
        QCOMPARE(m_model->selectedOrder()->partiallyQualifiedOffers.size(), 2);
}

void tst_RepPendingOrderModel::totalsOnListEntries_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<QStringList>("totals");
    // Without a name the counter decides: price 1 goes to index 0 and price 3 to index 2. The
    // second order keeps 19.99 from the list, since no answer came for it.
    QTest::newRow("by the walk's counter") << false << QStringList{"1", "19.99", "3"};
    // With a name the counter is ignored: price 1 was meant for order 3 and price 3 for order 1,
    // so the same two answers end up the other way round.
    QTest::newRow("by the order the answer names") << true << QStringList{"3", "19.99", "1"};
}

// A walk of three orders whose second answer is refused.
void tst_RepPendingOrderModel::totalsOnListEntries()
{
    QFETCH(bool, named);
    QFETCH(QStringList, totals);
    f->gateway.serve("/getRepPendingOrders",
                     Response::json(listAnswer(R"("success":true,"pendingOrdersList":[)"
                                               R"({"ordId":1,"ordPrice":19.99},)"
                                               R"({"ordId":2,"ordPrice":19.99},)"
                                               R"({"ordId":3,"ordPrice":19.99}])")));
    m_model->loadRepPendingOrdList();
    QVERIFY(f->settle(1));
    const auto total = [named](double brchrPrc, int ordId) {
        QVariantMap order{
            {"brchrPrc", brchrPrc},
            {"partiallyQualifiedOffersBean", QVariantMap{{"offers", QVariantList{1}}}}};
        if (named)
            order.insert("orderId", ordId);
        return QVariantMap{{"order", order}};
    };
    // Named answers arrive for other orders than the counter's.
    m_model->updateRepPendingOrder(total(1, 3), 0);
    m_model->updateRepPendingOrder(total(3, 1), 2);
    // Neither index 5 nor order 9 exists in a list of three, so this total has to be dropped in
    // both rows.
    m_model->updateRepPendingOrder(total(9, 9), 5);

    QStringList actual;
    for (const RepPendingOrderModel::Order& order : m_model->repPendingOrderList())
        actual << order->orderTotal.toText();
    QCOMPARE(actual, totals);
    QStringList stored;
    // The table has to show the same totals as the list, which means that the updates were saved
    // without a separate call.
    for (const RepPendingOrderVO& row : f->local->getAllItems<RepPendingOrderVO>())
        stored << row.orderTotal.toText();
    QCOMPARE(stored, totals);
    QCOMPARE(m_model->repPendingOrderList().first()->partiallyQualifiedOffers.size(), 1);
}

void tst_RepPendingOrderModel::lineEdits()
{
    // Lines D1 and D3 share the number 1 and differ in campaign and id. This is what later shows
    // that a line is not found by its number alone.
    selectStoredDetail({line("1", 2, "D1"), line("2", 3, "D2"), line("1", 1, "D3", "4")});

    f->setBlockField(&FullRepOrderingVO::enableAgrmntIndOnSubmit, 1);
    f->gateway.serve("/mergeRepOrder", Response::json(R"({"order":{"success":true}})"));
    // No line has the id D9, so nothing is sent. The count of two merge requests further down
    // depends on it.
    m_model->editMyOrderItem({{"ordDetlId", "D9"}, {"qty", 5}}, false);
    m_model->editMyOrderItem({{"ordDetlId", "D2"}, {"qty", 5}, {"prsnlInd", "Y"}}, false);
    QVERIFY(f->settle(1));
    m_model->editMyOrderItem({{"ordDetlId", "D1"}, {"qty", 0}, {"custId", 42}}, true);
    QVERIFY(f->settle(2));
    const QList<FakeGateway::Request> merges = f->gateway.requestsTo("/mergeRepOrder");
    QCOMPARE(merges.size(), 2);
    // An edit sends "items" as a single object, whereas the change of customer below sends an
    // array with two entries.
    const QJsonObject edited = fieldsOf(merges.at(0), "order").value("items").toObject();
    QCOMPARE(edited.value("ordDetlId").toString(), QString("D2"));
    QCOMPARE(edited.value("qty").toInt(), 5);
    QCOMPARE(edited.value("prsnlInd").toString(), QString("Y"));
    // A change of customer moves the line: deleted for the old one, added for customer 42.
    const QJsonArray moved = fieldsOf(merges.at(1), "order").value("items").toArray();
    QCOMPARE(moved.size(), 2);
    QVERIFY(moved.at(0).toObject().value("deletionIndicator").toBool());
    QCOMPARE(moved.at(1).toObject().value("custId").toDouble(), 42.0);

    // The merge answer names the line by number, campaign and id.
    const QByteArray merge = R"({"order":{"items":[{"lineNr":"1","itemCampaignNr":"4",)"
                             R"("itemCampaignYear":"26","ordDetlId":"D3"}]}})";
    // The answer is passed on as text under "evt". It names D3 in campaign 4, so D1 with the same
    // number stays and two of the three lines are left.
    m_model->removeItemFromList({{"evt", QString::fromUtf8(merge)}});
    QCOMPARE(detailOf(m_model->selectedOrder()).items.size(), 2);
    // The count is 2 + 3 = 5 from D1 and D2. D2 is still counted with 3 although an edit to 5 was
    // sent, because sending the edit does not change the held line.
    QCOMPARE(f->recorder.last(RepPendingOrderModelEvent::REFRESH_MY_ORDER_COUNT).dataMap(),
             QVariantMap({{"count", 5.0}, {"totalProducts", 2.0}}));
    // The line is gone already, so a repeated answer finds nothing and raises no second event.
    m_model->removeItemFromList({{"evt", QString::fromUtf8(merge)}});
    QCOMPARE(f->recorder.count(RepPendingOrderModelEvent::REFRESH_MY_ORDER_COUNT), 1);
}

void tst_RepPendingOrderModel::lookUps()
{
    f->gateway.serve("/getRepPendingOrders",
                     Response::json(listAnswer(
                         R"("success":true,"pendingOrdersList":[)"
                         R"({"ordId":1,"cmpgnNr":3,"cmpgnYrNr":"16","orderTyp":"REG"},)"
                         R"({"ordId":2,"cmpgnNr":3,"cmpgnYrNr":"2016","orderTyp":"REG"},)"
                         R"({"ordId":3,"cmpgnNr":3,"cmpgnYrNr":"2016","orderTyp":"EXP"}])")));
    m_model->loadRepPendingOrdList();
    QVERIFY(f->settle(1));
    const QList<RepPendingOrderModel::Order>& list = m_model->repPendingOrderList();

    // A search without a match must not select anything, while the successful one below selects
    // what it finds.
    QVERIFY(!m_model->isOrderTypeExist(3, 2016, "PUP"));
    QVERIFY(!m_model->selectedOrder());
    QVERIFY(m_model->isOrderTypeExist(3, 2016, "REG"));
    // The year 2016 matches "2016" and not the "16" of the first entry, although campaign and type
    // are the same there.
    QCOMPARE(m_model->selectedOrder(), list.at(1));
    // The first argument is an order to leave out. Leaving out order 1 finds order 2; leaving out
    // order 2 finds nothing for "2016", and finds order 1 for "16".
    QCOMPARE(m_model->getRepOrderId(1, 3, "2016", "REG"), list.at(1));
    QCOMPARE(m_model->getRepOrderId(2, 3, "2016", "REG"), RepPendingOrderModel::Order());
    QCOMPARE(m_model->getRepOrderId(2, 3, "16", "REG"), list.at(0));

    // Without lines the brochure packs do not count.
    list.at(1)->brchPackItems = {{"20202", 1}};
    // The list's entry at index 1 is also the selected order, so changes made to it here are seen
    // by the lookup at once.
    QVERIFY(!m_model->isBrochurePacksExis("20202"));
    RepPendingOrderDetailVO detail;
    detail.items = {line("10101", 1, "D1")};
    list.at(1)->repPendingOrderDetailVO = QVariant::fromValue(detail);
    // With a line present, a number is found among the packs (20202) as well as among the lines
    // (10101), and one that is in neither (30303) is not.
    QVERIFY(m_model->isBrochurePacksExis("20202"));
    QVERIFY(m_model->isBrochurePacksExis("10101"));
    QVERIFY(!m_model->isBrochurePacksExis("30303"));
}

QTEST_MAIN(tst_RepPendingOrderModel)
#include "tst_RepPendingOrderModel.moc"
