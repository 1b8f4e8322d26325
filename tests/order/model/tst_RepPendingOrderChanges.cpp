/*
 * Runs the order changes of RepPendingOrderModel against a fake gateway and checks the JSON sent,
 * the events raised and the state left in the model, the order and the configuration. A test
 * selects an order, calls the operation, lets the request settle and then reads lastFields() or
 * outcome(). The envelope tests look at the request and the answer tests at what a given body
 * causes. The remaining tests chain several requests in one fixture to cover token renewal,
 * repeated submissions and double taps. Token, dirty flags and shipping options are shared state
 * that one request leaves for the next.
 */
#include "configuration/model/vo/OrderTypeVO.h"
#include "core/config/Settings.h"
#include "core/events/AppErrorEvent.h"
#include "launch/events/OutageModelEvent.h"
#include "order/model/model/PricingDetailModel.h"
#include "order/model/model/RepPendingOrderModel.h"
#include "order/PendingOrdersFixture.h"
#include "profile/model/IOffersProfile.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shipping/model/vo/DeliveryAddressVO.h"
#include "shipping/model/vo/ShippingAddressVO.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The changes the pending order model sends: line merges, reopening, deletion, validation and
// submission, their envelopes as the gateway receives them and their answers as events.
namespace {
using Response = FakeGateway::Response;

// Registered as "repProfileModel". The facility is the one answer a test can change; the others
// are fixed.
class FakeMergeProfile : public Bean, public IOffersProfile {
public:
    QString facility;
    QString acctTyp() const override { return "REP"; }
    QVariantList oppurCampaignArr() const override { return {}; }
    QVariantList itemCampaignArr() const override { return {}; }
    QStringList sgmntdLineNrArray() const override { return {}; }
    QString shpngFcltyCd() const override { return facility; }
};

// Keeps each tracking call as a list of four values in argument order, so index 3 holds the data
// map that submitEnvelope() takes apart.
class RecordingTracker : public Bean, public IPageLoadTracker {
public:
    QList<QVariantList> tracked;
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        tracked.append({section, view, action, data});
    }
};

// Text that is not a JSON object yields an empty object, and a loop over its members then compares
// nothing, so the expected texts must be well formed.
QJsonObject parsed(const QString& json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// Wraps bare members in the "order" root that merge and submit answers use. Deletion and
// validation answer under other roots, so their bodies are written out in full.
QByteArray orderAnswer(const QByteArray& inner)
{
    return R"({"order":{)" + inner + "}}";
}

// Fills the customer and the personal-use flag on every line, so an envelope without them shows
// that the model left them out, not that they were missing. The year is the one part that varies,
// as its length matters to the merge.
OrderItemVO lineOf(const QString& year)
{
    OrderItemVO line;
    line.ordDetlId = "D1";
    line.lineNr = "10101";
    line.itemCampaignYear = year;
    line.itemCampaignNr = "3";
    line.qty = 2;
    line.custId = 42;
    line.prsnlInd = "Y";
    line.orderTyp = "REG";
    return line;
}

// Builds an order with the year in four characters and without a detail. selectWithDetail() adds a
// detail with the year "26", so the year in an envelope tells which of the two it was taken from.
std::shared_ptr<RepPendingOrderVO> orderOf(double ordId, const QString& type = "REG")
{
    auto order = std::make_shared<RepPendingOrderVO>();
    order->ordId = ordId;
    order->cmpgnNr = 3;
    order->cmpgnYrNr = "2026";
    order->orderTyp = type;
    return order;
}
} // namespace

class tst_RepPendingOrderChanges : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void mergeEnvelope_data();
    void mergeEnvelope();
    void mergeAnswers_data();
    void mergeAnswers();
    void mergeRenewalResendsWithItsOwnTag();
    void otherChangeAnswers_data();
    void otherChangeAnswers();
    void changeEnvelopes();
    void submitEnvelope_data();
    void submitEnvelope();
    void submitAnswers_data();
    void submitAnswers();
    void eachSubmissionReplacesTheResult();
    void doubleTapSendsOneRequest();

private:
    std::shared_ptr<RepPendingOrderVO> selectWithDetail();
    bool serveAndWait(const QString& service, const QByteArray& body, int requests);
    QJsonObject lastFields(const QString& service, const char* root) const;

    // The pointers below are handed out by the fixture and end with it; init() sets them again for
    // each row.
    std::unique_ptr<PendingOrdersFixture> f;
    RepPendingOrderModel* m_model = nullptr;
    PricingDetailModel* m_pricing = nullptr;
    FakeMergeProfile* m_profile = nullptr;
    RecordingTracker* m_tracker = nullptr;
};

void tst_RepPendingOrderChanges::init()
{
    f = std::make_unique<PendingOrdersFixture>();
    // The three collaborators go into the context before start() brings up the model that works
    // with them.
    m_profile = f->context.add<FakeMergeProfile>("repProfileModel");
    m_tracker = f->context.add<RecordingTracker>("omnitureTracker");
    m_pricing = f->context.add<PricingDetailModel>("pricingDetailModel");
    m_model = f->start<RepPendingOrderModel>("repPendingOrderModel");
    QVERIFY(m_model);
    // Distinct from the keys of the form "key-deleteRepOrder", so an envelope shows whether it
    // carries the user's key or the service's key.
    f->config->userVO().devKey = "user-dev-key";
    f->config->shippingUserOptions = {};
}

void tst_RepPendingOrderChanges::cleanup()
{
    // Two tests cut this timeout to 200 ms. The setting is not part of the fixture, so the empty
    // value replaces it here before the next test runs.
    Settings::setOverride("httpIdleTimeoutMs", QVariant());
    f.reset();
}

// Selects order 11 with one line and returns the same shared object the model was given, so a test
// can read afterwards what the model wrote into it.
std::shared_ptr<RepPendingOrderVO> tst_RepPendingOrderChanges::selectWithDetail()
{
    auto order = orderOf(11);
    RepPendingOrderDetailVO detail;
    detail.cmpgnNr = "3";
    // Two characters here against "2026" on the order itself; single submission and validation are
    // expected to send this one.
    detail.cmpgnYrNr = "26";
    detail.ordId = 11;
    detail.items = {lineOf("26")};
    // The variant holds a copy of the detail, so the detail must be complete before it is wrapped.
    order->repPendingOrderDetailVO = QVariant::fromValue(detail);
    m_model->setSelectedRepPendingOrderVO(order);
    return order;
}

// Called after the operation has been started: the answer is registered while the request is
// pending, and settle() then waits for it. The number is the fixture's total so far, so a second
// submission passes 2, not 1.
bool tst_RepPendingOrderChanges::serveAndWait(const QString& service, const QByteArray& body,
                                              int requests)
{
    f->gateway.serve("/" + service, Response::json(body));
    return f->settle(requests);
}

// Returns the object under the given root of the newest request to a service. Without a request it
// returns an empty object, for which a check that a member is absent would pass too, so callers
// wait for the request first.
QJsonObject tst_RepPendingOrderChanges::lastFields(const QString& service, const char* root) const
{
    const QList<FakeGateway::Request> sent = f->gateway.requestsTo("/" + service);
    return sent.isEmpty() ? QJsonObject()
                          : sent.last().json().object().value(QLatin1String(root)).toObject();
}

// The items column is the exact JSON expected: one object for an ordinary change, but an array of
// two lines for a customer change, which removes the line and adds it again for the customer.
void tst_RepPendingOrderChanges::mergeEnvelope_data()
{
    QTest::addColumn<bool>("isDelete");
    QTest::addColumn<bool>("customerChange");
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("settingsOn");
    QTest::addColumn<QString>("items");
    QTest::addColumn<bool>("dueDate");

    // The placeholder stands outside quotes, so the flag is a JSON boolean and not text.
    const QString plain = R"({"ordDetlId":"D1","lineNr":"10101","itemCampaignYear":"2015",)"
                          R"("itemCampaignNr":"3","qty":2,"deletionIndicator":%1})";
    // The line's "15" is sent as "2015", while a year that already has four characters stays as it
    // is. With the settings off, the facility and personal-use flag are left out although both
    // have values.
    QTest::newRow("plain change") << false << false << "15" << false << plain.arg("false") << false;
    QTest::newRow("deletion") << true << false << "15" << false << plain.arg("true") << false;
    QTest::newRow("four-character year unchanged")
        << false << false << "2016" << false
        << R"({"ordDetlId":"D1","lineNr":"10101","itemCampaignYear":"2016","itemCampaignNr":"3",)"
           R"("qty":2,"deletionIndicator":false})"
        << false;
    // The line also has customer 42, yet custId is not expected here; it goes out with a customer
    // change.
    QTest::newRow("facility, personal use and due date under their settings")
        << false << false << "15" << true
        << R"({"ordDetlId":"D1","lineNr":"10101","itemCampaignYear":"2015","itemCampaignNr":"3",)"
           R"("qty":2,"shpngFcltyCd":"F9","prsnlInd":"Y","deletionIndicator":false})"
        << true;
    // The deletion flag is ignored; the second line has the customer and no personal-use flag.
    QTest::newRow("customer change")
        << false << true << "15" << true
        << R"([{"ordDetlId":"D1","lineNr":"10101","itemCampaignYear":"2015","itemCampaignNr":"3",)"
           R"("qty":2,"shpngFcltyCd":"F9","prsnlInd":"Y","deletionIndicator":true},)"
           R"({"ordDetlId":"D1","lineNr":"10101","itemCampaignYear":"2015","itemCampaignNr":"3",)"
           R"("qty":2,"shpngFcltyCd":"F9","custId":42,"deletionIndicator":false}])"
        << true;
}

void tst_RepPendingOrderChanges::mergeEnvelope()
{
    QFETCH(bool, isDelete);
    QFETCH(bool, customerChange);
    QFETCH(QString, year);
    QFETCH(bool, settingsOn);
    QFETCH(QString, items);
    QFETCH(bool, dueDate);
    // Set for every row, so its absence from an envelope is due to the settings and not to an
    // empty profile.
    m_profile->facility = "F9";
    const int on = settingsOn ? 1 : 0;
    // The three settings are switched together, so a row shows their joint effect and not which
    // setting governs which member.
    f->setBlockField(&FullRepOrderingVO::disabledOrderType, on);
    f->setBlockField(&FullRepOrderingVO::enableAgrmntIndOnSubmit, on);
    f->setBlockField(&FullRepOrderingVO::enableDeliveryDateStartOrder, on);
    // Type, campaign number and year agree with orderOf(11), so this entry belongs to the selected
    // order. Its year is a number, while the order holds "2026" as text.
    OrderTypeVO type;
    type.ordTyp = "REG";
    type.cmpgnNr = 3;
    type.cmpgnYrNr = 2026;
    // The index counts from zero: 1 picks the second date below, 2026-03-08, which is the due date
    // expected at the end.
    type.calenderIndex = 1;
    type.calendarDates = {QVariantMap{{"selectedCalendarDate", "2026-03-01"}},
                          QVariantMap{{"selectedCalendarDate", "2026-03-08"}}};
    f->config->setSetting(&AppConfigVO::orderTypeList, {type});
    m_model->setSelectedRepPendingOrderVO(orderOf(11));

    m_model->submitOrderForRep(lineOf(year), isDelete, customerChange);
    QVERIFY(serveAndWait("mergeRepOrder", orderAnswer(R"("success":true)"), 1));

    const QJsonObject sent = lastFields("mergeRepOrder", "order");
    const QJsonDocument expected = QJsonDocument::fromJson(items.toUtf8());
    const QJsonValue actual = sent.value("items");
    // Comparing whole documents ignores the order of members but fails on any extra or missing
    // one. The array test comes first because the two shapes need different constructors.
    QCOMPARE(actual.isArray() ? QJsonDocument(actual.toArray()) : QJsonDocument(actual.toObject()),
             expected);
    // The tag names the operation that sent the merge; reopening and the re-send after a renewal
    // use the same service with tags of their own.
    QCOMPARE(sent.value("funcName").toString(), QString("submitOrderForRep"));
    QCOMPARE(sent.value("devKey").toString(), QString("user-dev-key"));
    QCOMPARE(sent.value("ordPlcmtCd").toString(), QString("MOBILE"));
    QCOMPARE(sent.value("orderId").toDouble(), 11.0);
    QCOMPARE(sent.value("orderCampaignYear").toString(), QString("2026"));
    QCOMPARE(sent.value("token").toString(), QString("T0"));
    // A missing member reads as an empty text, so with the settings off this holds when no due
    // date is sent.
    QCOMPARE(sent.value("dlvryDueDt").toString(), dueDate ? QString("2026-03-08") : QString());
}

// The dirty column applies to the order model and the pricing model alike. Token "T0" is the one
// held before the request, so it means that the answer's token was not taken or that none was
// given.
void tst_RepPendingOrderChanges::mergeAnswers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QVariantMap>("data");
    QTest::addColumn<bool>("dirty");
    QTest::addColumn<QString>("token");

    const QString failed = "merge_rep_order_failed";
    const auto error = [](const char* code, const char* message) {
        return QVariantMap{{"code", code}, {"message", message}};
    };
    QTest::newRow("success") << orderAnswer(R"("success":true,"token":"T7","items":[{}])")
                             << "merge_rep_order_success" << QVariantMap() << true << "T7";
    // Code 10145 on a successful answer outranks the error on the line: the merge counts as done
    // and both models turn dirty.
    QTest::newRow("the merge deleted the order")
        << orderAnswer(R"("success":true,"errors":[{"errCd":"10145","errMsg":"Gone"}],)"
                       R"("items":[{"errors":[{"errCd":"1","errMsg":"x"}]}])")
        << "merge_rep_order_success" << QVariantMap() << true << "T0";
    // The success flag alone does not decide the event: an error on the first line makes it a
    // failure and keeps the models clean, but the new token is still taken.
    QTest::newRow("success whose first line has errors")
        << orderAnswer(R"("success":true,"token":"T7","items":[{"errors":)"
                       R"([{"errCd":"20","errMsg":"Too many"}]}])")
        << failed << error("20", "Too many") << false << "T7";
    // Two rules at once: the order's own error goes before the line's, and a refused merge does
    // not hand over its token, so "T0" stays despite the "T7" in the body.
    QTest::newRow("failure from the order's errors")
        << orderAnswer(
               R"("success":false,"token":"T7","errors":[{"errCd":"31","errMsg":"Closed"}],)"
               R"("items":[{"errors":[{"errCd":"20","errMsg":"x"}]}])")
        << failed << error("31", "Closed") << false << "T0";
    QTest::newRow("failure from the first line")
        << orderAnswer(R"("success":false,"items":[{"errors":[{"errCd":"20","errMsg":"Max"}]}])")
        << failed << error("20", "Max") << false << "T0";
    // With no error to quote, the event still carries both members: an empty code and the general
    // text.
    QTest::newRow("failure without errors")
        << orderAnswer(R"("success":false)") << failed
        << error("", "We're sorry. The app has encountered an unexpected error.") << false << "T0";
    QTest::newRow("gateway fault 401")
        << QByteArray(R"({"QVSFault":{"code":"401","msg":"Not allowed"}})") << failed
        << error("401", "Not allowed") << false << "T0";
    // An answer that cannot be parsed raises the general error event instead of the merge's own
    // failure event.
    QTest::newRow("not JSON") << QByteArray("<html>") << "on_result_error" << QVariantMap() << false
                              << "T0";
}

void tst_RepPendingOrderChanges::mergeAnswers()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, event);
    QFETCH(QVariantMap, data);
    QFETCH(bool, dirty);
    QFETCH(QString, token);
    // Starts from a known false, so a true afterwards comes from the merge.
    m_pricing->setDirty(false);
    m_model->setSelectedRepPendingOrderVO(orderOf(11));

    m_model->submitOrderForRep(lineOf("26"));
    QVERIFY(serveAndWait("mergeRepOrder", body, 1));

    QCOMPARE(f->outcome(), QStringList{event});
    const Event raised = f->recorder.events().first();
    // A success event carries the raw answer under "evt", so it is compared with the body. Failure
    // rows compare code and message, and the row with the general error has no data to compare.
    if (event == "merge_rep_order_success")
        QCOMPARE(raised.dataMap().value("evt").toString(), QString::fromUtf8(body));
    else if (!data.isEmpty())
        QCOMPARE(raised.dataMap(), data);
    QCOMPARE(m_model->isDirty(), dirty);
    QCOMPARE(m_pricing->isDirty(), dirty);
    QCOMPARE(f->config->userVO().token, token);
}

// A "600" (in the answer or a fault) renews the token; the merge goes again with the new token
// and the re-send's tag. The transport failure records the merge's code.
void tst_RepPendingOrderChanges::mergeRenewalResendsWithItsOwnTag()
{
    int answered = 0;
    // The first request gets the expired-token fault and later ones succeed, which lets one test
    // see both the original and the re-send.
    f->gateway.handle("/mergeRepOrder", [&answered](const FakeGateway::Request&) {
        return Response::json(++answered == 1 ? R"({"QVSFault":{"code":"600","msg":"Expired"}})"
                                              : orderAnswer(R"("success":true)"));
    });
    m_model->setSelectedRepPendingOrderVO(orderOf(11));
    m_model->submitOrderForRep(lineOf("26"));
    QVERIFY(f->settle(1));
    QCOMPARE(f->renewer->requests(), 1);
    // The 600 must stay hidden from the screens: a renewal is asked for, but no outcome is raised
    // until the re-send is answered.
    QVERIFY(f->outcome().isEmpty());
    f->renewer->supply("T5");
    QVERIFY(f->settle(2));
    // The newest merge is now the re-send, so these fields are not those of the first request.
    const QJsonObject resent = lastFields("mergeRepOrder", "order");
    QCOMPARE(resent.value("token").toString(), QString("T5"));
    QCOMPARE(resent.value("funcName").toString(), QString("repPendingOrderModel_refreshToken"));
    QCOMPARE(f->outcome(), QStringList{"merge_rep_order_success"});

    Settings::setOverride("httpIdleTimeoutMs", 200);
    Response silent;
    silent.hang = true;
    // Takes the place of the handler above for the same path, so the third merge hangs until the
    // idle timeout.
    f->gateway.serve("/mergeRepOrder", silent);
    m_model->submitOrderForRep(lineOf("26"));
    QVERIFY(f->settleTimingOut(3));
    QCOMPARE(AppConstants::API_ERROR_CODE, QString("034"));
    QCOMPARE(f->outcome().last(), QString("networkFailure"));
}

// The failure events differ in their payload: a reopening reports "code" and "message", a deletion
// "errorCode" and "errorMsg".
void tst_RepPendingOrderChanges::otherChangeAnswers_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QVariantMap>("data");
    QTest::addColumn<QString>("token");

    const QString unexpected = "We're sorry. The app has encountered an unexpected error.";
    QTest::newRow("reopen") << "reopen" << orderAnswer(R"("success":true,"token":"T7")")
                            << "order_status_updated" << QVariantMap() << "T7";
    // As with a merge, an error on the first line turns a successful reopening into a failure.
    QTest::newRow("reopen, first line refused")
        << "reopen"
        << orderAnswer(R"("success":true,"items":[{"errors":[{"errCd":"5","errMsg":"L"}]}])")
        << "order_status_updated_fail" << QVariantMap{{"code", "5"}, {"message", "L"}} << "T0";
    QTest::newRow("reopen refused")
        << "reopen" << orderAnswer(R"("success":false,"errors":[{"errCd":"91","errMsg":"Locked"}])")
        << "order_status_updated_fail" << QVariantMap{{"code", "91"}, {"message", "Locked"}}
        << "T0";
    QTest::newRow("reopen fault") << "reopen"
                                  << QByteArray(R"({"QVSFault":{"code":"401","msg":"No"}})")
                                  << "order_status_updated_fail"
                                  << QVariantMap{{"code", "401"}, {"message", "No"}} << "T0";
    QTest::newRow("delete") << "delete" << QByteArray(R"({"orders":{"success":true,"token":"T7"}})")
                            << "order_deleted" << QVariantMap() << "T7";
    // No renewal: a "600" fails like any code.
    QTest::newRow("delete answered 600")
        << "delete"
        << QByteArray(R"({"orders":{"success":false,"code":"600",)"
                      R"("errors":[{"errCd":"600","errMsg":"Expired"}]}})")
        << "order_deleted_fail" << QVariantMap{{"errorCode", "600"}, {"errorMsg", "Expired"}}
        << "T0";
    QTest::newRow("delete without errors")
        << "delete" << QByteArray(R"({"orders":{"success":false}})") << "order_deleted_fail"
        << QVariantMap{{"errorCode", ""}, {"errorMsg", unexpected}} << "T0";
    // A fault has no "orders" root, and its code 500 and text are not passed on; a deletion
    // reports the general text, unlike a reopening, which quotes the fault.
    QTest::newRow("delete without orders")
        << "delete" << QByteArray(R"({"QVSFault":{"code":"500","msg":"Down"}})")
        << "order_deleted_fail" << QVariantMap{{"errorCode", ""}, {"errorMsg", unexpected}} << "T0";
    // The unavailable line does not make the validation fail; the event hands the complete answer
    // to the listener, which finds "RED" there.
    QTest::newRow("validate") << "validate"
                              << QByteArray(R"({"itemvalidation":{"success":true,"token":"T7",)"
                                            R"("items":[{"lineNr":"10101","avlbltyCd":"RED"}]}})")
                              << "rep_pending_order_validate_success" << QVariantMap() << "T7";
    // Unlike a refused merge, a refused validation still replaces the token.
    QTest::newRow("validate refused, token kept")
        << "validate" << QByteArray(R"({"itemvalidation":{"success":false,"token":"T7"}})")
        << "rep_pending_order_validate_failed" << QVariantMap() << "T7";
}

void tst_RepPendingOrderChanges::otherChangeAnswers()
{
    QFETCH(QString, operation);
    QFETCH(QByteArray, body);
    QFETCH(QString, event);
    QFETCH(QVariantMap, data);
    QFETCH(QString, token);
    // The detail is needed as well as the order, since validation takes its lines from it.
    selectWithDetail();
    // Reopening keeps this default because it is sent as a merge; the other two operations replace
    // it so that the answer is served on the right path.
    QString service = "mergeRepOrder";
    if (operation == "reopen") {
        m_model->updateCloseOrdStsToNew();
    } else if (operation == "delete") {
        service = "deleteRepOrder";
        m_model->deleteRepOrder(QVariantMap{{"orderId", "11"}, {"rowNr", "1"}});
    } else {
        service = "validateItems";
        m_model->verifyItems();
    }
    QVERIFY(serveAndWait(service, body, 1));

    QCOMPARE(f->outcome(), QStringList{event});
    const QVariantMap raised = f->recorder.events().first().dataMap();
    if (!data.isEmpty())
        QCOMPARE(raised, data);
    // Validation rows leave the data column empty; their event is compared with the whole parsed
    // body instead.
    if (operation == "validate")
        QCOMPARE(QJsonObject::fromVariantMap(raised), QJsonDocument::fromJson(body).object());
    QCOMPARE(f->config->userVO().token, token);
    // None of these rows may start a renewal, above all not the deletion answered with 600.
    QCOMPARE(f->renewer->requests(), 0);
}

// Reopen, delete and validate as the gateway receives them; validation keeps the year as held
// and leaves out empty credentials.
void tst_RepPendingOrderChanges::changeEnvelopes()
{
    selectWithDetail();
    // All three answers are in place before the first call, because the operations are started one
    // after another and settled together.
    f->gateway.serve("/mergeRepOrder", Response::json(orderAnswer(R"("success":true)")));
    f->gateway.serve("/deleteRepOrder", Response::json(R"({"orders":{"success":true}})"));
    f->gateway.serve("/validateItems", Response::json(R"({"itemvalidation":{"success":true}})"));
    m_model->updateCloseOrdStsToNew();
    m_model->deleteRepOrder(QVariantMap{{"orderId", "11"}, {"rowNr", "1"}});
    // Emptied right before the validation, whose envelope is the one checked for a missing userId.
    // The token is not empty and is therefore still sent.
    f->config->userVO().userId = "";
    m_model->verifyItems();
    QVERIFY(f->settle(3));

    const QJsonObject reopen = lastFields("mergeRepOrder", "order");
    QCOMPARE(reopen.value("orderStatus").toString(), QString("NEW"));
    QCOMPARE(reopen.value("funcName").toString(), QString("updateCloseOrdStsToNew"));
    QCOMPARE(reopen.value("devKey").toString(), QString("user-dev-key"));
    // Reopening changes the status of the order and sends no lines, although the selected order
    // has one.
    QVERIFY(!reopen.contains("items"));
    const QJsonObject deletion = lastFields("deleteRepOrder", "deleteRepOrder");
    // The caller's map travels as it was given: both values stay text and the object is not
    // wrapped in an array.
    QCOMPARE(deletion.value("ordIdList").toObject(), parsed(R"({"orderId":"11","rowNr":"1"})"));
    QCOMPARE(deletion.value("devKey").toString(), QString("key-deleteRepOrder"));
    const QJsonObject validation = lastFields("validateItems", "validateitem");
    // Validation sends four members of the line; its detail id, customer, order type and
    // personal-use flag stay behind.
    QCOMPARE(QJsonDocument(validation.value("items").toArray()),
             QJsonDocument::fromJson(
                 R"([{"lineNr":"10101","itemCampaignYear":"26","itemCampaignNr":"3","qty":2}])"));
    // Taken from the detail, which has "26", and not from the order with "2026".
    QCOMPARE(validation.value("orderCampaignYear").toString(), QString("26"));
    QCOMPARE(validation.value("devKey").toString(), QString("key-validateItems"));
    QVERIFY(!validation.contains("userId"));
    QCOMPARE(validation.value("token").toString(), QString("T0"));
}

// Expected members are compared one by one and absent ones must be missing; a member named in
// neither column is not checked. This lets a row state just the part it is about.
void tst_RepPendingOrderChanges::submitEnvelope_data()
{
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<int>("repOrderId");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<bool>("orderListOnShipping");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("absent");

    const QVariantMap none;
    // Left open on purpose: each row closes the array itself, so that it can append a third order
    // or an order type after it. Row numbers count from 1 in the order of selection.
    const QString two =
        R"("ordIdList":[)"
        R"({"orderCampaignYear":"2026","orderCampaignNr":3,"ordId":11,"rowNr":1,"ordTyp":"REG"},)"
        R"({"orderCampaignYear":"2026","orderCampaignNr":3,"ordId":12,"rowNr":2,"ordTyp":"EXP"})";
    // A representative order id of -1 means that there is none to add. The year, number and type
    // move into the list entries, so they must not appear at the top level.
    QTest::newRow("multiple, no representative order")
        << true << -1 << none << false << "{" + two + "]}"
        << QStringList{"orderId", "orderCampaignYear", "ordTyp"};
    // Order 12 is already selected and must not be listed a second time.
    QTest::newRow("multiple, the representative order among them")
        << true << 12 << none << false << "{" + two + "]}" << QStringList{"orderId"};
    // Order 99 is not selected, so it is appended as row 3. Its campaign comes from
    // setHighestCampaign(2026, 4), which makes the year a number here, and the entry has no order
    // type.
    QTest::newRow("multiple, another representative order")
        << true << 99 << none << false
        << "{" + two + R"(,{"orderCampaignYear":2026,"orderCampaignNr":4,"ordId":99,"rowNr":3}]})"
        << QStringList{"orderId"};
    QTest::newRow("multiple with a delivery type")
        << true << -1 << QVariantMap{{"deliveryType", "REG"}} << false
        << "{" + two + R"(],"ordTyp":"REG"})" << QStringList{"orderId"};
    // A delivery type of "-1" counts as not chosen, so the order's own REG is sent. Year and
    // number are text, as the detail holds them.
    QTest::newRow("single order")
        << false << -1 << QVariantMap{{"deliveryType", "-1"}} << false
        << R"({"orderId":11,"orderCampaignYear":"26","orderCampaignNr":"3","ordTyp":"REG"})"
        << QStringList{"ordIdList"};
    // With the order list on the shipping step and no delivery type chosen, the configured type
    // replaces the order's REG.
    QTest::newRow("single order, type of the delivery step")
        << false << -1 << none << true << R"({"ordTyp":"XPRCP"})" << QStringList{};
    QTest::newRow("single order, delivery type wins")
        << false << -1 << QVariantMap{{"deliveryType", "REG"}} << true << R"({"ordTyp":"REG"})"
        << QStringList{};
    // One becomes "y", while two and zero both become "n"; -1 marks a question that was not asked,
    // and its member is left out.
    QTest::newRow("yes/no answers")
        << false << -1
        << QVariantMap{{"optForCustLeadsInd", 1},
                       {"acptSbsttnsInd", 2},
                       {"prspctCustInd", 0},
                       {"rcptForPymtInd", -1}}
        << false << R"({"optForCustLeadsInd":"y","acptSbsttnsInd":"n","prspctCustInd":"n"})"
        << QStringList{"rcptForPymtInd"};
    // Both the text "-1" and the number -1 mean not shown. For the customer count and the returned
    // amount a zero is left out as well.
    QTest::newRow("answers not shown or zero")
        << false << -1
        << QVariantMap{{"emailAddrTxt", "-1"}, {"numCustServed", 0}, {"amtReturnedPrice", 0},
                       {"pymtAmt", -1},        {"pymtDt", "-1"},     {"pymtRefNr", "-1"},
                       {"pymntMthd", -1},      {"personalNr", "-1"}}
        << false << "{}"
        << QStringList{"emailAddrTxt", "numCustServed", "amtReturnedPrice", "pymtAmt",  "pymtDt",
                       "pymtRefNr",    "pymntMthd",     "personalNr",       "agrmntInd"};
    // The counterpart of the row above: given values keep their type, so numbers are sent as
    // numbers and not as text.
    QTest::newRow("answers given")
        << false << -1 << QVariantMap{{"emailAddrTxt", "a@b.c"}, {"numCustServed", 4},
                                      {"amtReturnedPrice", 2.5}, {"pymtAmt", 10},
                                      {"pymtDt", "2026-03-01"},  {"pymtRefNr", "R1"},
                                      {"pymntMthd", 2},          {"personalNr", "P7"}}
        << false
        << R"({"emailAddrTxt":"a@b.c","numCustServed":4,"amtReturnedPrice":2.5,"pymtAmt":10,)"
           R"("pymtDt":"2026-03-01","pymtRefNr":"R1","pymntMthd":2,"personalNr":"P7"})"
        << QStringList{};
}

void tst_RepPendingOrderChanges::submitEnvelope()
{
    QFETCH(bool, multiple);
    QFETCH(int, repOrderId);
    QFETCH(QVariantMap, options);
    QFETCH(bool, orderListOnShipping);
    QFETCH(QString, expected);
    QFETCH(QStringList, absent);
    f->setBlockField(&FullRepOrderingVO::enableOrderListOnShipping, orderListOnShipping ? 1 : 0);
    // Set in every row but expected in one, which shows that the setting and the missing delivery
    // type together decide its use.
    f->config->spainOrderTyp = "XPRCP";
    f->config->shippingUserOptions = options;
    selectWithDetail();
    // The list, the representative order and the highest campaign are set for single orders too,
    // so those rows prove that they are ignored unless several orders are selected.
    m_model->selectedOrderIdArray = {orderOf(11), orderOf(12, "EXP")};
    m_model->setMultipleOrderSelected(multiple);
    m_model->setRepOrderId(repOrderId);
    m_model->setHighestCampaign(2026, 4);

    m_model->doPlaceOrder();
    QVERIFY(serveAndWait("submitRepOrder", orderAnswer(R"("success":true)"), 1));

    const QJsonObject sent = lastFields("submitRepOrder", "order");
    const QJsonObject wanted = parsed(expected);
    for (auto it = wanted.begin(); it != wanted.end(); ++it)
        QCOMPARE(sent.value(it.key()), it.value());
    // The message names the member that was sent by mistake; the plain check would not tell which
    // pass of the loop failed.
    for (const QString& member : absent)
        QVERIFY2(!sent.contains(member), qPrintable(member));
    QCOMPARE(sent.value("devKey").toString(), QString("user-dev-key"));
    QCOMPARE(f->config->shippingUserOptions.value("emailAddrTxt").toString(), QString("-1"));
    // One submission is tracked once. The first three values are fixed names and the fourth is the
    // data map.
    QCOMPARE(m_tracker->tracked.size(), 1);
    const QVariantMap tracked = m_tracker->tracked.first().at(3).toMap();
    QCOMPARE(m_tracker->tracked.first().mid(0, 3),
             QVariantList({"Orders", "RepSubmitOrder", "trackClick"}));
    QCOMPARE(tracked.value("acct_nr").toString(), QString("A77"));
    QCOMPARE(tracked.value("pageName").toString(), QString("RepSubmitOrder"));
    // When several orders go without a common type, neither side has one and both read as empty
    // text.
    QCOMPARE(tracked.value("ordTyp").toString(), sent.value("ordTyp").toString());
}

// The separated column is the size of selectedSepOrderArray afterwards; the test starts it at one,
// so both 0 and 2 are a change made by the model.
void tst_RepPendingOrderChanges::submitAnswers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("outage");
    QTest::addColumn<QString>("market");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QVariantMap>("data");
    QTest::addColumn<int>("separated");

    const QStringList success{"submit_rep_order_success"};
    QTest::newRow("success")
        << orderAnswer(R"("success":true,"ordCnfrmtnNbr":"C1","amtDueAmt":12.5,"taxAmt":1.1,)"
                       R"("orderDt":"2026-03-07T09:30:00","dlvryAddr":{"addrCityNm":"Puebla"})")
        << QStringList() << "UK" << success << QVariantMap() << 0;
    // The same kind of answer as above, but in this market the delivery address is copied to the
    // selected order; for "UK" the city in the answer is ignored.
    QTest::newRow("success in MX")
        << orderAnswer(R"("success":true,"dlvryAddr":{"addrCityNm":"Puebla","addrZipCd":"72000"})")
        << QStringList() << "MX" << success << QVariantMap() << 0;
    // Only the first marker takes the amount.
    QTest::newRow("failure with an amount")
        << orderAnswer(R"("success":false,"mocAmount":"25.00","errors":[{"errCd":"77",)"
                       R"("errMsg":"Add {mocValue} more, {mocValue} at least"}])")
        << QStringList() << "UK" << QStringList{"submit_rep_order_failed"}
        << QVariantMap{{"code", "77"}, {"message", "Add 25.00 more, {mocValue} at least"}} << 0;
    // Without an amount the marker stays in the text as it came, instead of being replaced by
    // nothing.
    QTest::newRow("failure without an amount")
        << orderAnswer(R"("success":false,"errors":[{"errCd":"77","errMsg":"Add {mocValue}"}])")
        << QStringList() << "UK" << QStringList{"submit_rep_order_failed"}
        << QVariantMap{{"code", "77"}, {"message", "Add {mocValue}"}} << 0;
    // Code 10133 has an event of its own, and the separated list ends with two entries, as many as
    // there are selected orders, where the other rows end with none.
    QTest::newRow("out of stock")
        << orderAnswer(R"("success":false,"errors":[{"errCd":"10133","errMsg":"Shorted"}])")
        << QStringList() << "UK" << QStringList{"show_order_failed_error"}
        << QVariantMap{{"code", "10133"}, {"message", "Shorted"}} << 2;
    // The same code 10185 has two outcomes: with an empty outage list it is an ordinary failure,
    // and with an entry in the list the outage check comes first.
    QTest::newRow("outage code, empty list")
        << orderAnswer(R"("success":false,"errors":[{"errCd":"10185","errMsg":"Down"}])")
        << QStringList() << "UK" << QStringList{"submit_rep_order_failed"}
        << QVariantMap{{"code", "10185"}, {"message", "Down"}} << 0;
    QTest::newRow("outage code, listed")
        << orderAnswer(R"("success":false,"errors":[{"errCd":"10185","errMsg":"Down"}])")
        << QStringList{"A511"} << "UK" << QStringList{"check_outage", "submit_rep_order_failed"}
        << QVariantMap() << 0;
    // A refusal that names no error raises the general event, unlike a merge, which raises its own
    // failure with a general text.
    QTest::newRow("refusal without errors")
        << orderAnswer(R"("success":false)") << QStringList() << "UK"
        << QStringList{"on_result_error"} << QVariantMap() << 0;
}

// The selected order's answer; the outage path goes on through checkOutage().
void tst_RepPendingOrderChanges::submitAnswers()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, outage);
    QFETCH(QString, market);
    QFETCH(QStringList, events);
    QFETCH(QVariantMap, data);
    QFETCH(int, separated);
    f->config->setSetting(&AppConfigVO::outageErrorCode, outage);
    f->config->userVO().marketCode = market;
    const auto order = selectWithDetail();
    m_model->selectedOrderIdArray = {orderOf(11), orderOf(12)};
    // One entry to begin with, so that emptying and refilling the list can both be seen.
    m_model->selectedSepOrderArray = {orderOf(13)};

    m_model->doPlaceOrder();
    QVERIFY(serveAndWait("submitRepOrder", body, 1));
    // The model stops after asking for the outage check, so the test answers for the listener; the
    // failure event is raised after this call.
    if (f->recorder.contains(OutageModelEvent::CHECK_OUTAGE))
        m_model->checkOutage();

    QCOMPARE(f->outcome(), events);
    // The outage row raises two events, and the answer's data belongs to the final one.
    if (!data.isEmpty())
        QCOMPARE(f->recorder.events().last().dataMap(), data);
    QCOMPARE(m_model->selectedSepOrderArray.size(), separated);
    const bool succeeded = events == QStringList{"submit_rep_order_success"};
    QCOMPARE(m_model->isDirty(), succeeded);
    // The response is optional and filled by a success alone, so the other rows must leave it
    // without a value.
    QCOMPARE(m_model->repSubmitOrderResponseVO.has_value(), succeeded);
    // An order that received no address yields a default-constructed one here, whose city is
    // empty.
    const DeliveryAddressVO address =
        order->shippingAddressVO.value<ShippingAddressVO>().selectedAddr;
    QCOMPARE(address.addrCityNm, market == "MX" ? QString("Puebla") : QString());
    if (market == "MX")
        QCOMPARE(address.addrZipCd, QString("72000"));
}

// A later confirmation shows only its own numbers; the submitted order takes the date.
void tst_RepPendingOrderChanges::eachSubmissionReplacesTheResult()
{
    const auto order = selectWithDetail();
    m_model->doPlaceOrder();
    QVERIFY(serveAndWait("submitRepOrder",
                         orderAnswer(R"("success":true,"ordCnfrmtnNbr":"C1","amtDueAmt":12.5,)"
                                     R"("taxAmt":1.1,"orderDt":"2026-03-07T09:30:00")"),
                         1));
    // Reading through the optional relies on the success just served. The confirmation number and
    // the amount due are kept twice, in the response and on the model, and both copies are
    // checked.
    QCOMPARE(m_model->repSubmitOrderResponseVO->ordCnfrmtnNbr, QString("C1"));
    QCOMPARE(m_model->repSubmitOrderResponseVO->amtDueAmt, Money::fromDecimalText(u"12.5"));
    QCOMPARE(m_model->orderConfirmationId, QString("C1"));
    QCOMPARE(m_model->estimatedDueAmt, Money::fromDecimalText(u"12.5"));
    QCOMPARE(order->onlnOrdSbmsnDt.date(), QDate(2026, 3, 7));
    // The submitted order and the response must hold the same moment, time included, while the
    // check above looks at the day alone.
    QCOMPARE(m_model->repSubmitOrderResponseVO->orderDt, order->onlnOrdSbmsnDt);

    m_model->doPlaceOrder();
    // This answer has no confirmation number and no amount due. Both must fall back to empty
    // instead of keeping "C1" and 12.5, so the response is replaced and not filled in on top of
    // the old one.
    QVERIFY(serveAndWait("submitRepOrder", orderAnswer(R"("success":true,"totalAmt":9)"), 2));
    QCOMPARE(m_model->repSubmitOrderResponseVO->ordCnfrmtnNbr, QString());
    QCOMPARE(m_model->repSubmitOrderResponseVO->amtDueAmt, Money());
    QCOMPARE(m_model->repSubmitOrderResponseVO->totalAmt, Money::fromDecimalText(u"9"));
    QCOMPARE(m_model->orderConfirmationId, QString());

    // "dlvryAddrld" goes once and clears its flag.
    ShippingAddressVO shipping;
    // The address id is sent while isSpainwithNoAddress is set; the next submission clears the
    // flag, so the one after it goes without the id although the order still has the address.
    shipping.selectedAddr.dlvryId = 555;
    order->shippingAddressVO = QVariant::fromValue(shipping);
    f->config->isSpainwithNoAddress = true;
    m_model->doPlaceOrder();
    // The answer registered for the second submission is still in force, so no new one is served
    // for the third and fourth.
    QVERIFY(f->settle(3));
    QCOMPARE(lastFields("submitRepOrder", "order").value("dlvryAddrld").toDouble(), 555.0);
    QVERIFY(!f->config->isSpainwithNoAddress);
    m_model->doPlaceOrder();
    QVERIFY(f->settle(4));
    QVERIFY(!lastFields("submitRepOrder", "order").contains("dlvryAddrld"));

    Settings::setOverride("httpIdleTimeoutMs", 200);
    Response silent;
    silent.hang = true;
    f->gateway.serve("/submitRepOrder", silent);
    m_model->doPlaceOrder();
    QVERIFY(f->settleTimingOut(5));
    // Submission has its own transport code; a merge that gets no answer records "034" instead.
    QCOMPARE(AppConstants::API_ERROR_CODE, QString("033"));
}

// A second tap while a submission or a merge is out, also while its token is renewed, sends
// nothing; once the answer is in, the next one goes.
void tst_RepPendingOrderChanges::doubleTapSendsOneRequest()
{
    int submits = 0;
    // The first submission is refused with 600 and starts a renewal; the counter decides this and
    // is set back further down to get the same refusal again.
    f->gateway.handle("/submitRepOrder", [&submits](const FakeGateway::Request&) {
        return Response::json(++submits == 1 ? orderAnswer(R"("success":false,"code":"600")")
                                             : orderAnswer(R"("success":true)"));
    });
    f->gateway.serve("/mergeRepOrder", Response::json(orderAnswer(R"("success":true)")));
    const std::shared_ptr<RepPendingOrderVO> order = selectWithDetail();

    // Submission and merge are held back separately: each pair of calls yields one request, and
    // the pending submission does not stop the merge.
    m_model->doPlaceOrder();
    m_model->doPlaceOrder();
    m_model->submitOrderForRep(lineOf("26"));
    m_model->submitOrderForRep(lineOf("26"));
    // An edit that cannot be sent leaves the line as the gateway has it.
    m_model->editMyOrderItem({{"ordDetlId", "D1"}, {"qty", 7}}, false);
    QVERIFY(f->settle(2));
    QCOMPARE(f->gateway.requestCount("/submitRepOrder"), 1);
    QCOMPARE(f->gateway.requestCount("/mergeRepOrder"), 1);
    // The edit asked for 7 while a merge was out. The held quantity is still 2, so the screen does
    // not show a change the gateway never received.
    QCOMPARE(order->repPendingOrderDetailVO.value<RepPendingOrderDetailVO>().items.first().qty, 2);
    QCOMPARE(f->renewer->requests(), 1);
    // Tapped while the token is being renewed: the submission still counts as pending, so the
    // third request is the re-send alone.
    m_model->doPlaceOrder();
    f->renewer->supply("T5");
    QVERIFY(f->settle(3));
    // The first attempt and its re-send, with one success event for both.
    QCOMPARE(f->gateway.requestCount("/submitRepOrder"), 2);
    QCOMPARE(f->recorder.count(RepPendingOrderModelEvent::SUBMIT_REP_ORDER_SUCCESS), 1);

    // The wait ended with the answer, so this tap goes out as the third submission.
    m_model->doPlaceOrder();
    QVERIFY(f->settle(4));
    QCOMPARE(f->gateway.requestCount("/submitRepOrder"), 3);
    // A failed renewal ends the wait too.
    submits = 0;
    // Refused with 600 once more because the counter was set back. After fail() nothing is sent
    // again by itself, so the sixth request comes from the new tap.
    m_model->doPlaceOrder();
    QVERIFY(f->settle(5));
    f->renewer->fail();
    m_model->doPlaceOrder();
    QVERIFY(f->settle(6));
    // Five in all: the refused first, its re-send, the tap after the success, the second one
    // refused and the tap after the failed renewal. The sixth request of the fixture is the merge.
    QCOMPARE(f->gateway.requestCount("/submitRepOrder"), 5);
}

QTEST_MAIN(tst_RepPendingOrderChanges)
#include "tst_RepPendingOrderChanges.moc"
