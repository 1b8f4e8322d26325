/*
 * Checks how a representative's bag lines are grouped into merge requests, sent one after another,
 * and reported through events. The harness supplies a fake gateway, a recorder of events, a token
 * renewer and a clock that the tests move by hand. A test passes lines to mergeRepOrder, waits for
 * an event, then inspects the requests the gateway received and the lines the model lists as
 * merged. The shared flag isMergeRepCalled marks a merge in progress, so many tests also check
 * that it is down again at the end.
 */
#include "configuration/model/vo/OrderTypeVO.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "wishlist/events/WishlistModelEvent.h"
#include "wishlist/WishlistHarness.h"

using Event_ = WishlistModelEvent;

namespace {
const QString SERVICE = "mergeRepOrder";
// The default answer: accepted, with one order ID. Tests that need refusals, delays or several
// answers install their own handler for the same path.
const QByteArray MERGED = R"({"order":{"success":true,"code":"00","orderId":"9001"}})";

OrderTypeVO orderType(const QString& label, const QString& code, double year, double number)
{
    OrderTypeVO type;
    type.ordTypLbl = label;
    type.ordTyp = code;
    type.cmpgnYrNr = year;
    type.cmpgnNr = number;
    return type;
}

// Builds a line with quantity 2. A label other than "Web" gets the type code REG, even one that is
// in no configured list, so a test of an unknown label sets the code itself.
WishlistItemPtr repLine(const QString& product, const QString& label, const QString& customer,
                        const QString& name = "Ann")
{
    WishlistItemPtr item = line(product, 2, customer, name);
    item->orderTypeId = label;
    item->orderType = label == "Web" ? "WEB" : "REG";
    return item;
}

QJsonObject merged(const QString& orderId)
{
    return {{"order", QJsonObject{{"success", true}, {"code", "00"}, {"orderId", orderId}}}};
}
} // namespace

// Each test gets a fresh harness; the application constants and settings overrides are shared by
// the process and are put back in cleanup.
class tst_RepOrderModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void mergesGroupsOneAfterAnother();
    void groupsByCustomerNameInOneRequest();
    void keysDifferingInCaseNeverShareAGroup();
    void itemFields_data();
    void itemFields();
    void shippingOrderTypeAndUnknownLabel();
    void renewsAnExpiredTokenAndResendsWithTheFlag();
    void failures_data();
    void failures();
    void transportFailureOfTheSecondGroup();
    void waitsForAnotherMergeThenSends();
    void givesUpWhenTheOtherMergeNeverEnds();

private:
    // Needs at least one answer. When the list runs out, its last answer is repeated.
    void answerInTurn(const QList<QByteArray>& answers);
    // The default index is used by tests that make a single request; the others name the request
    // they mean.
    QJsonObject sent(int index = -1) const { return h->sent(SERVICE, "order", index); }
    QStringList lineNumbers(int index) const;

    std::unique_ptr<WishlistHarness> h;
    int m_answered = 0;
};

void tst_RepOrderModel::init()
{
    h = std::make_unique<WishlistHarness>();
    QVERIFY(h->start());
    UserVO& user = h->appConfig->userVO();
    user.isRep = 1;
    user.userId = "rep7";
    user.acctNr = "A77";
    user.token = "T1";
    AppConstants::supportFullRepOrd = true;
    // The two types differ in campaign, 7 and 8, so a request's campaign number tells which type
    // it was built from.
    h->appConfig->setSetting(
        &AppConfigVO::orderTypeList,
        QList<OrderTypeVO>{orderType("Regular", "REG", 2021, 7), orderType("Web", "WEB", 2021, 8)});
    // A default block, from which tests switch on single options through setBlockField.
    h->appConfig->setSetting(&AppConfigVO::fullRepOrdering,
                             QVariant::fromValue(FullRepOrderingVO()));
    h->appConfig->isMergeRepCalled = false;
    // Counts the requests answered by a test's own handler, and must start at 0 for answerInTurn
    // to give the first answer first.
    m_answered = 0;
    h->gateway->serve("/" + SERVICE, FakeGateway::Response::json(MERGED));
}

void tst_RepOrderModel::cleanup()
{
    // The harness goes first, so nothing of it is running while the shared constants are put back.
    h.reset();
    AppConstants::supportFullRepOrd = false;
    Settings::clearOverrides();
}

void tst_RepOrderModel::answerInTurn(const QList<QByteArray>& answers)
{
    h->gateway->handle("/" + SERVICE, [this, answers](const FakeGateway::Request&) {
        // The fallback argument is evaluated on each call, even when the index is in range, which
        // is why the list may not be empty. With two answers, requests one and two get their own
        // and a third would get the second again.
        const QByteArray body = answers.value(m_answered, answers.last());
        ++m_answered;
        return FakeGateway::Response::json(body);
    });
}

QStringList tst_RepOrderModel::lineNumbers(int index) const
{
    QStringList numbers;
    for (const QJsonValue& item : sent(index).value("items").toArray())
        numbers << item.toObject().value("lineNr").toString();
    return numbers;
}

// Wrapping the value's type in type_identity_t keeps it out of template deduction. T then comes
// from the member pointer alone, and a plain 1 converts to whatever type the field has.
template <typename T>
static void setBlockField(WishlistHarness& h, T FullRepOrderingVO::*field,
                          const std::type_identity_t<T>& value)
{
    h.appConfig->setFullRepOrderingSetting(field, value);
}

void tst_RepOrderModel::mergesGroupsOneAfterAnother()
{
    // The answers carry different order IDs so that the final event shows which answer it was
    // built from.
    answerInTurn({jsonOf(merged("1")), jsonOf(merged("2"))});
    h->repOrder->mergeRepOrder(
        {repLine("111", "Web", "C1"), repLine("222", "Regular", "C2"), repLine("333", "Web", "0")});
    QTRY_VERIFY(h->recorder->contains(Event_::MERGE_REP_ORDER_SUCCESS));

    QCOMPARE(h->gateway->requestCount("/" + SERVICE), 2);
    // Groups go out in the order of their labels, not of the lines: "Regular" comes before "Web"
    // although a Web line is first. Lines of customers C1 and 0 share the Web request, so without
    // the name option the customer does not split a group.
    QCOMPARE(lineNumbers(0), QStringList{"222"});
    QCOMPARE(lineNumbers(1), QStringList({"111", "333"}));
    QCOMPARE(sent(0).value("funcName").toString(),
             QString("mergeRepOrder_submitRepOrderByOrderType"));
    // The function name tells the first group, sent by the call itself, from a later one, sent
    // after the success of the group before.
    QCOMPARE(sent(1).value("funcName").toString(),
             QString("mergeRepOrderSuccess_submitRepOrderByOrderType"));
    QCOMPARE(sent(0).value("orderCampaignNr").toDouble(), 7.0);
    QCOMPARE(sent(1).value("orderCampaignNr").toDouble(), 8.0);
    QCOMPARE(sent(1).value("ordTyp").toString(), QString("WEB"));
    QCOMPARE(sent(1).value("ordPlcmtCd").toString(), QString("MOBILE"));
    QCOMPARE(sent(1).value("devKey").toString(), QString("DEV"));
    QCOMPARE(sent(1).value("token").toString(), QString("T1"));
    // One event ends the whole run, not one per group, and it carries the last answer, order 2.
    QCOMPARE(h->recorder->count(Event_::MERGE_REP_ORDER_SUCCESS), 1);
    const QVariantMap evt =
        h->recorder->last(Event_::MERGE_REP_ORDER_SUCCESS).dataMap().value("evt").toMap();
    QCOMPARE(evt.value("order").toMap().value("orderId").toString(), QString("2"));
    // Both groups were accepted, so all three lines count as merged.
    QCOMPARE(h->repOrder->mergedLines().size(), 3);
    QVERIFY(!h->appConfig->isMergeRepCalled);
}

void tst_RepOrderModel::groupsByCustomerNameInOneRequest()
{
    // With this option on, the customer's name makes the group in place of the order type.
    setBlockField(*h, &FullRepOrderingVO::showCustNameForMyOrder, 1);
    h->repOrder->mergeRepOrder(
        {repLine("111", "Web", "C1", "Ann"), repLine("222", "Regular", "C1", "Ann")});
    QTRY_VERIFY(h->recorder->contains(Event_::MERGE_REP_ORDER_SUCCESS));

    QCOMPARE(h->gateway->requestCount("/" + SERVICE), 1);
    QCOMPARE(lineNumbers(0), QStringList({"111", "222"}));
    // Both types fall into one request, which can hold only one type. The first line is a Web
    // line, so WEB and campaign 8 are sent for both.
    QCOMPARE(sent(0).value("ordTyp").toString(), QString("WEB"));
    QCOMPARE(sent(0).value("orderCampaignNr").toDouble(), 8.0);
}

void tst_RepOrderModel::keysDifferingInCaseNeverShareAGroup()
{
    setBlockField(*h, &FullRepOrderingVO::showCustNameForMyOrder, 1);
    h->repOrder->mergeRepOrder(
        {repLine("1", "Web", "C1", "Anna"), repLine("2", "Web", "C2", "ANNA"),
         repLine("3", "Web", "C1", "Anna"), repLine("4", "Web", "C3", "Bob")});
    QTRY_VERIFY(h->recorder->contains(Event_::MERGE_REP_ORDER_SUCCESS));

    QCOMPARE(h->repOrder->totalOrderType, 3);
    QCOMPARE(h->gateway->requestCount("/" + SERVICE), 3);
    QStringList groups;
    for (int i = 0; i < 3; ++i)
        groups << lineNumbers(i).join(',');
    QCOMPARE(groups, QStringList({"2", "1,3", "4"}));
}

void tst_RepOrderModel::itemFields_data()
{
    QTest::addColumn<QString>("customerId");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("agreement");
    QTest::addColumn<int>("facility");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("sentYear");

    // Expected keys are listed in sorted order, because the test sorts the sent keys before
    // comparing. Putting custId in front of this list keeps that order.
    const QStringList base{"itemCampaignNr", "itemCampaignYear", "lineNr", "qty"};
    // Customer 0 marks the representative's own line and leaves custId out, while an empty
    // customer ID in the next row is still sent as a key. The year 21 is sent as 2021, and a full
    // 2021 stays as it is.
    QTest::newRow("own line sends no custId") << "0"
                                              << "21" << 0 << 0 << base << "2021";
    QTest::newRow("empty customer id is sent")
        << ""
        << "2021" << 0 << 0 << QStringList{"custId"} + base << "2021";
    QTest::newRow("personal use and facility")
        << "C9"
        << "5" << 1 << 1
        << QStringList{"custId", "itemCampaignNr", "itemCampaignYear", "lineNr", "prsnlInd",
                       "qty",    "shpngFcltyCd"}
        << "205";
}

void tst_RepOrderModel::itemFields()
{
    QFETCH(QString, customerId);
    QFETCH(QString, year);
    QFETCH(int, agreement);
    QFETCH(int, facility);
    QFETCH(QStringList, keys);
    QFETCH(QString, sentYear);

    setBlockField(*h, &FullRepOrderingVO::enableAgrmntIndOnSubmit, agreement);
    setBlockField(*h, &FullRepOrderingVO::disabledOrderType, facility);
    // The facility code here and the personal-use mark below are filled in for every row, so
    // whether their keys are sent depends only on the two switches.
    h->neighbours->profile.shpngFcltyCd = "FAC1";
    WishlistItemPtr item = repLine("111", "Regular", customerId);
    item->campaignYear = year;
    item->prsnlInd = "Y";
    h->repOrder->mergeRepOrder({item});
    QTRY_VERIFY(h->recorder->contains(Event_::MERGE_REP_ORDER_SUCCESS));

    const QJsonObject sentItem = sent().value("items").toArray().first().toObject();
    QStringList sentKeys = sentItem.keys();
    sentKeys.sort();
    QCOMPARE(sentKeys, keys);
    QCOMPARE(sentItem.value("itemCampaignYear").toString(), sentYear);
    // The quantity given by repLine.
    QCOMPARE(sentItem.value("qty").toInt(), 2);
    if (keys.contains("shpngFcltyCd"))
        QCOMPARE(sentItem.value("shpngFcltyCd").toString(), QString("FAC1"));
}

void tst_RepOrderModel::shippingOrderTypeAndUnknownLabel()
{
    // With this option on, the request is expected to say REG although the line itself says WEB.
    setBlockField(*h, &FullRepOrderingVO::enableOrderListOnShipping, 1);
    // No configured type has this label, so the campaign has to come from the line: number 3 of
    // 2022, not 7 or 8 of 2021.
    WishlistItemPtr item = repLine("111", "Gone", "C1");
    item->orderType = "WEB";
    item->orderCampaignYear = "2022";
    item->orderCampaignNumber = "3";
    h->repOrder->mergeRepOrder({item});
    QTRY_VERIFY(h->recorder->contains(Event_::MERGE_REP_ORDER_SUCCESS));

    QCOMPARE(sent().value("ordTyp").toString(), QString("REG"));
    QCOMPARE(sent().value("orderCampaignYear").toDouble(), 2022.0);
    QCOMPARE(sent().value("orderCampaignNr").toDouble(), 3.0);
    QVERIFY(!h->appConfig->isMergeRepCalled);
}

void tst_RepOrderModel::renewsAnExpiredTokenAndResendsWithTheFlag()
{
    bool flagDuringResend = false;
    // The handler notes the flag at the moment the second request arrives, since by the time the
    // test can look the merge may be over.
    h->gateway->handle("/" + SERVICE, [this, &flagDuringResend](const FakeGateway::Request&) {
        ++m_answered;
        // Code 600 in the first answer is what makes the model ask for a new token.
        if (m_answered == 1)
            return FakeGateway::Response::json(R"({"order":{"success":false,"code":"600"}})");
        flagDuringResend = h->appConfig->isMergeRepCalled;
        return FakeGateway::Response::json(MERGED);
    });
    h->repOrder->mergeRepOrder({repLine("111", "Regular", "C1")});
    QTRY_COMPARE(h->renewer->signIns(), 1);
    // While the sign-in is pending the flag is down. It has to go up again for the resend, which
    // the handler checks.
    QVERIFY(!h->appConfig->isMergeRepCalled);
    h->renewer->supply("T2");
    QTRY_VERIFY(h->recorder->contains(Event_::MERGE_REP_ORDER_SUCCESS));

    QCOMPARE(h->gateway->requestCount("/" + SERVICE), 2);
    QCOMPARE(sent(1).value("token").toString(), QString("T2"));
    QCOMPARE(sent(1).value("funcName").toString(), QString("repOrderModel_refreshToken"));
    // Apart from the token and the function name, the resent order must equal the first one, so
    // both fields are removed from the two copies before comparing.
    QJsonObject first = sent(0);
    QJsonObject second = sent(1);
    for (const QString& key : {"token", "funcName"}) {
        first.remove(key);
        second.remove(key);
    }
    QCOMPARE(second, first);
    QVERIFY(flagDuringResend);
    // The resend belongs to the same group and is not counted as a second order.
    QCOMPARE(h->repOrder->orderCounter, 1);
    QVERIFY(!h->appConfig->isMergeRepCalled);
}

void tst_RepOrderModel::failures_data()
{
    // The answer to the second request; the first is accepted in each row. An empty data map marks
    // the rows that end in a general result error instead of a refused order.
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QVariantMap>("data");

    QTest::newRow("refused")
        << QByteArray(
               R"({"order":{"success":false,"code":"10","errors":[{"errCd":"7001","errMsg":"No"}]}})")
        << "submit_order_failed" << QVariantMap{{"code", "7001"}, {"message", "No"}};
    // The code arrives as a number here but must reach the event as the text 7001, the same as in
    // the row above.
    QTest::newRow("refused with a numeric code")
        << QByteArray(
               R"({"order":{"success":false,"code":"10","errors":[{"errCd":7001,"errMsg":"No"}]}})")
        << "submit_order_failed" << QVariantMap{{"code", "7001"}, {"message", "No"}};
    QTest::newRow("gateway fault")
        << QByteArray(R"({"QVSFault":{"code":"500","msg":"Down"}})") << "submit_order_failed"
        << QVariantMap{{"code", "500"}, {"message", "Down"}};
    // This answer and the refusal without an error list give no code or message to show, so both
    // end in the general error.
    QTest::newRow("unreadable") << QByteArray("not json") << "on_result_error" << QVariantMap{};
    QTest::newRow("refused without errors")
        << QByteArray(R"({"order":{"success":false,"code":"10"}})") << "on_result_error"
        << QVariantMap{};
}

void tst_RepOrderModel::failures()
{
    QFETCH(QByteArray, second);
    QFETCH(QString, event);
    QFETCH(QVariantMap, data);

    answerInTurn({jsonOf(merged("1")), second});
    WishlistItemPtr regular = repLine("222", "Regular", "C2");
    h->repOrder->mergeRepOrder({repLine("111", "Web", "C1"), regular});
    // Waiting for the second answer first makes sure that the failure seen is that of the second
    // group.
    QTRY_COMPARE(m_answered, 2);
    // The filter matches part of a name, so the column can leave out the event's class.
    QTRY_VERIFY(!h->recorder->names().filter(event).isEmpty());

    QVERIFY(!h->recorder->contains(Event_::MERGE_REP_ORDER_SUCCESS));
    if (!data.isEmpty())
        QCOMPARE(h->recorder->last(Event_::SUBMIT_ORDER_FAILED).dataMap(), data);
    else
        QCOMPARE(h->recorder->last(AppErrorEvent::ON_RESULT_ERROR).dataMap().value("functionName"),
                 QVariant("submitOrderResultForRep"));
    // The Regular line was sent first and accepted, so it alone counts as merged; the Web line of
    // the refused group does not.
    QCOMPARE(h->repOrder->mergedLines(), QList<WishlistItemPtr>{regular});
    QVERIFY(!h->appConfig->isMergeRepCalled);
}

void tst_RepOrderModel::transportFailureOfTheSecondGroup()
{
    Settings::setOverride("httpIdleTimeoutMs", 300);
    // Set to a different value beforehand, so that 024 further down must have been written by this
    // failure.
    AppConstants::API_ERROR_CODE = "001";
    h->gateway->handle("/" + SERVICE, [this](const FakeGateway::Request&) {
        FakeGateway::Response response = FakeGateway::Response::json(MERGED);
        // Counts first and compares afterwards, so the first request is answered and the second
        // gets no reply.
        response.hang = ++m_answered == 2;
        return response;
    });
    WishlistItemPtr regular = repLine("222", "Regular", "C2");
    h->repOrder->mergeRepOrder({repLine("111", "Web", "C1"), regular});
    QTRY_COMPARE(m_answered, 2);
    // The second request is still open, so the merge still holds the flag.
    QVERIFY(h->appConfig->isMergeRepCalled);
    // Moves the harness clock by exactly the idle limit set above, so the test need not wait for
    // real time.
    h->time->advance(300);
    QTRY_VERIFY(h->recorder->contains(AppErrorEvent::NETWORK_FAILURE));

    QCOMPARE(AppConstants::API_ERROR_CODE, QString("024"));
    QVERIFY(!h->appConfig->isMergeRepCalled);
    // The group accepted before the connection failed stays merged, so a caller can take its line
    // out of the bag.
    QCOMPARE(h->repOrder->mergedLines(), QList<WishlistItemPtr>{regular});
    QVERIFY(!h->recorder->contains(Event_::MERGE_REP_ORDER_SUCCESS));
}

void tst_RepOrderModel::waitsForAnotherMergeThenSends()
{
    // Pretends that another merge is running.
    h->appConfig->isMergeRepCalled = true;
    h->repOrder->mergeRepOrder({repLine("111", "Regular", "C1")});
    h->time->advance(1000);
    QCOMPARE(h->gateway->requestCount("/" + SERVICE), 0);
    h->appConfig->isMergeRepCalled = false;
    // The model looks at the flag at intervals, so releasing it is noticed only at the next check.
    h->time->advance(RepOrderModel::WAIT_CHECK_MS);
    QTRY_VERIFY(h->recorder->contains(Event_::MERGE_REP_ORDER_SUCCESS));
    QCOMPARE(h->gateway->requestCount("/" + SERVICE), 1);
}

void tst_RepOrderModel::givesUpWhenTheOtherMergeNeverEnds()
{
    // The idle limit also bounds the wait for another merge: at 1750 ms nothing has failed yet,
    // and at 2250 ms the limit of 2000 has passed.
    Settings::setOverride("httpIdleTimeoutMs", 2000);
    h->appConfig->isMergeRepCalled = true;
    h->repOrder->mergeRepOrder({repLine("111", "Regular", "C1")});
    h->time->advance(1750);
    QVERIFY(!h->recorder->contains(Event_::SUBMIT_ORDER_FAILED));
    h->time->advance(500);
    QCOMPARE(h->recorder->count(Event_::SUBMIT_ORDER_FAILED), 1);
    QCOMPARE(h->gateway->requestCount("/" + SERVICE), 0);
    // Releasing the flag after the model has given up must not bring the order back to life, so
    // another second passes without a request.
    h->appConfig->isMergeRepCalled = false;
    h->time->advance(1000);
    QCOMPARE(h->gateway->requestCount("/" + SERVICE), 0);
}

QTEST_MAIN(tst_RepOrderModel)
#include "tst_RepOrderModel.moc"
