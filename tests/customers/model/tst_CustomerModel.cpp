/*
 * Drives the customer model through saves, deletes, up-syncs and the load of form fields, and
 * checks what comes out: recorded events, the customer record, the token and the requests sent.
 * The usual path is to tell the gateway how to answer, start the request, wait with settle() for a
 * number of requests to a path, and then compare. The fixture made in init() holds the model, the
 * gateway, the recorder and the settings, and is made anew for each data row. send() starts the
 * kinds of save, and record() finds the customer that such a save worked on.
 */
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "core/model/LogModel.h"
#include "customers/CustomerFixture.h"
#include "customers/events/CustomerModelEvent.h"
#include "launch/events/SyncModelEvent.h"
#include "support/SettingsWatch.h"

#include <QJsonArray>

namespace {
const QString SAVE = QStringLiteral("/CustProfile");
const QString DELETE = QStringLiteral("/deleteCustomer");
const QString ATTRIBUTES = QStringLiteral("/getCustomerAttribute");
// The event classes that count as a result when given to outcome(). An event of another class,
// such as the outage check, does not appear in a list filtered with these.
const QStringList OUTCOME{CustomerModelEvent::CLASS, SyncModelEvent::CLASS, AppErrorEvent::CLASS};
// The message expected from a form save when the answer has nothing for the form to show, as with
// the 503 fault or an answer without custProfile.
const QString GENERAL_FIELD_TEXT = QStringLiteral("[Invalid Value for the field.]");

// Text that is not valid JSON gives an empty object, so a slip in an expected text turns up as a
// mismatch with the request.
QJsonObject objectOf(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

// notAField is not a customer field: the requests expected in saveEnvelopes_data() have no trace
// of it. The address comes as a nested map.
QVariantMap annLee()
{
    return {{"frstNm", "Ann"},
            {"lastNm", "Lee"},
            {"emailAddrTxt", "ann@example.com"},
            {"notAField", "x"},
            {"addr", QVariantMap{{"cityNm", "Leeds"}}}};
}

// custId and inSync stay at their defaults, which is what makes an up-sync pick the customer up
// once it is stored.
CustomerVO unsent(const QString& email)
{
    CustomerVO customer;
    customer.frstNm = QStringLiteral("Ann");
    customer.lastNm = QStringLiteral("Lee");
    customer.emailAddrTxt = email;
    return customer;
}
} // namespace

// The customer model's profile saves, deletes and form field load against a loopback
// gateway: each answer of each kind of request gives its events, its record and its token.
class tst_CustomerModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() before and cleanup() after each data row, so a token, a hit or a stored
    // customer left by one row is gone in the next. Tests that need another fixture replace m_f
    // themselves.
    void init();
    void cleanup() { m_f.reset(); }

    void saveAnswers_data();
    void saveAnswers();
    void aKeyAnotherCustomerHoldsFailsTheSave_data();
    void aKeyAnotherCustomerHoldsFailsTheSave();
    void saveEnvelopes_data();
    void saveEnvelopes();
    void expiredTokenIsRenewedAndSentOnce_data();
    void expiredTokenIsRenewedAndSentOnce();
    void offlineSaveKeepsTheCustomerUnsent_data();
    void offlineSaveKeepsTheCustomerUnsent();
    void transportFailures_data();
    void transportFailures();
    void savedCustomerUserIsNamedInReports_data();
    void savedCustomerUserIsNamedInReports();
    void upSyncAppliesEachAnswerToItsOwnCustomer();
    void refusalsOfOneUpSyncWaitInTurn();
    void outageCodesWaitForTheOutageCheck();
    void deleteAnswers_data();
    void deleteAnswers();
    void formFieldsLoad_data();
    void formFieldsLoad();

private:
    // Starts the request of that kind: "form", "rep" (the representative as customer),
    // "upsync" or "lookup" (the e-mail look-up of an unsent customer).
    void send(const QString& kind);
    CustomerVO record(const QString& kind) const;

    std::unique_ptr<CustomerFixture> m_f;
};

void tst_CustomerModel::init()
{
    m_f = std::make_unique<CustomerFixture>();
    QVERIFY(m_f->ready());
}

// "form" and "rep" hand the customer straight to the model. The other two kinds store Ann first,
// since the up-sync and the look-up by e-mail start from a customer already held, and the answer
// has to find its way back to her. The gateway's answer must be set up before this call.
void tst_CustomerModel::send(const QString& kind)
{
    if (kind == QLatin1String("form")) {
        m_f->model->addCustomer(annLee());
        return;
    }
    if (kind == QLatin1String("rep")) {
        CustomerVO own = unsent(QStringLiteral("rep@example.com"));
        own.custTyp = CustomerModel::CUSTOMER_TYPE_AN;
        m_f->model->addRepAsCustomer(own);
        return;
    }
    CustomerVO customer = unsent(QStringLiteral("ann@example.com"));
    QVERIFY(m_f->customers->saveCustomer(customer));
    if (kind == QLatin1String("upsync"))
        m_f->model->addInSyncCustomers(CustomerModel::SYNC_CUSTOMER_APPLICATION);
    else
        m_f->model->getCustomerId(QStringLiteral("ann@example.com"));
}

// An up-sync changes the customer in the list, so its result is read there; value(0) suits tests
// that store one customer and gives a default record if the list is empty. The other kinds leave
// their customer in saveCustomerVO.
CustomerVO tst_CustomerModel::record(const QString& kind) const
{
    return kind == QLatin1String("upsync") ? m_f->customers->customerList().value(0)
                                           : m_f->model->saveCustomerVO;
}

void tst_CustomerModel::saveAnswers_data()
{
    // An empty message is not checked. An empty custId means that the save failed and the customer
    // must still be unsent. "T0" is the token held before the request, so it stands for an
    // unchanged token. tracked is the error code that a tracking hit has to carry.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("customerUser");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("custId");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("tracked");
    const QByteArray ok = R"({"custProfile":{"success":true,"custId":"C9","token":"T9"}})";
    // Two errors of different shape: the first has a field name and becomes "Taken:emailAddrTxt",
    // the second has none and becomes "m2", and "|" joins them. The answer also carries token T8,
    // yet the rows expect T0: a save refused like this does not replace the token.
    const QByteArray fieldErrors =
        R"({"custProfile":{"success":false,"token":"T8","errors":[)"
        R"({"errCd":"77","errMsg":"Taken","fieldName":"emailAddrTxt"},{"errCd":"78","errMsg":"m2"}]}})";
    const QByteArray refused = R"({"custProfile":{"success":false,"code":"777","msg":"Nope"}})";
    const QByteArray refused401 = R"({"custProfile":{"success":false,"code":"401","msg":"Gone"}})";
    // Code 400 has an event of its own that carries the fault's text. Code 503 ends as a plain
    // save failure, with the general text in place of "Down".
    const QByteArray fault400 = R"({"QVSFault":{"code":"400","msg":"Bad"}})";
    const QByteArray fault503 = R"({"QVSFault":{"code":"503","msg":"Down"}})";
    const QByteArray noProfile = R"({"other":{"success":true}})";
    const QString fieldText = QStringLiteral("Taken:emailAddrTxt|m2");
    const QStringList saved{"customer_data_save"};
    const QStringList failed{"customer_data_fail"};
    const QStringList repFailed{"customer_data_save_for_rep_error"};
    const QStringList syncFailed{"all_customer_sync_error"};

    QTest::newRow("form, success") << "form" << false << ok << saved << ""
                                   << "C9"
                                   << "T9"
                                   << "";
    // Same answer as in the row before, but the user is not a representative, so a device report
    // has to follow the save.
    QTest::newRow("form, success of a customer user") << "form" << true << ok << saved << ""
                                                      << "C9"
                                                      << "T9"
                                                      << "";
    QTest::newRow("rep, success") << "rep" << false << ok
                                  << QStringList{"customer_data_save_for_rep"} << ""
                                  << "C9"
                                  << "T9"
                                  << "";
    // One unsent customer is stored, so its single answer completes the up-sync and brings
    // all_customer_sync.
    QTest::newRow("upsync, success")
        << "upsync" << false << ok << QStringList{"all_customer_sync"} << ""
        << "C9"
        << "T9"
        << "";
    // The look-up sends its request to the save path as well, but reports success as
    // offline_customer_added and not as customer_data_save.
    QTest::newRow("lookup, success")
        << "lookup" << false << ok << QStringList{"offline_customer_added"} << ""
        << "C9"
        << "T9"
        << "";
    QTest::newRow("form, field errors")
        << "form" << false << fieldErrors << failed << fieldText << ""
        << "T0"
        << "";
    QTest::newRow("rep, field errors") << "rep" << false << fieldErrors << repFailed << ""
                                       << ""
                                       << "T0"
                                       << "";
    // Field errors in an up-sync give add_customer_sync_error, the event that goes with a
    // correction, see refusalsOfOneUpSyncWaitInTurn(). A refusal without field errors, further
    // down, gives all_customer_sync_error.
    QTest::newRow("upsync, field errors")
        << "upsync" << false << fieldErrors << QStringList{"add_customer_sync_error"} << ""
        << ""
        << "T0"
        << "";
    QTest::newRow("lookup, field errors")
        << "lookup" << false << fieldErrors << failed << fieldText << ""
        << "T0"
        << "";
    QTest::newRow("form, refused") << "form" << false << refused << failed << "Nope"
                                   << ""
                                   << "T0"
                                   << "";
    // The form gets the same event as for code 777; in addition a tracking hit has to carry the
    // 401.
    QTest::newRow("form, refused 401") << "form" << false << refused401 << failed << "Gone"
                                       << ""
                                       << "T0"
                                       << "401";
    QTest::newRow("rep, refused") << "rep" << false << refused << repFailed << ""
                                  << ""
                                  << "T0"
                                  << "";
    QTest::newRow("upsync, refused") << "upsync" << false << refused << syncFailed << ""
                                     << ""
                                     << "T0"
                                     << "";
    QTest::newRow("form, fault 400")
        << "form" << false << fault400 << QStringList{"add_customer_failed_qvsfault"} << "Bad"
        << ""
        << "T0"
        << "";
    // Fault 400 gives two events here: the one for the fault, then the one that ends this kind of
    // request. Their order is part of the comparison. A form save gives the first alone.
    QTest::newRow("rep, fault 400")
        << "rep" << false << fault400
        << QStringList{"add_customer_failed_qvsfault", "customer_data_save_for_rep_error"} << "Bad"
        << ""
        << "T0"
        << "";
    QTest::newRow("upsync, fault 400")
        << "upsync" << false << fault400
        << QStringList{"add_customer_failed_qvsfault", "all_customer_sync_error"} << "Bad"
        << ""
        << "T0"
        << "";
    QTest::newRow("form, other fault")
        << "form" << false << fault503 << failed << GENERAL_FIELD_TEXT << ""
        << "T0"
        << "";
    QTest::newRow("form, answer without profile")
        << "form" << false << noProfile << failed << GENERAL_FIELD_TEXT << ""
        << "T0"
        << "";
    // A body that cannot be parsed is not treated as a refusal: the one event is on_result_error,
    // and the customer stays unsent with the old token.
    QTest::newRow("form, not JSON")
        << "form" << false << QByteArray("<html>") << QStringList{"on_result_error"} << ""
        << ""
        << "T0"
        << "";
}

void tst_CustomerModel::saveAnswers()
{
    QFETCH(QString, kind);
    QFETCH(bool, customerUser);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, events);
    QFETCH(QString, message);
    QFETCH(QString, custId);
    QFETCH(QString, token);
    QFETCH(QString, tracked);
    m_f->config->userVO().isRep = customerUser ? 0 : 1;
    m_f->gateway->serve(SAVE, FakeGateway::Response::json(body));
    m_f->gateway->serve(QStringLiteral("/deviceInfoReq"),
                        FakeGateway::Response::json(R"({"deviceInfoResp":{"success":true}})"));

    send(kind);
    QVERIFY(m_f->settle(SAVE, 1));

    QCOMPARE(m_f->outcome(OUTCOME), events);
    if (!message.isEmpty()) {
        QString carried;
        // A failure can raise several events. The first non-empty message of a CustomerModelEvent
        // is kept, so a later event cannot overwrite it.
        for (const Event& event : m_f->recorder->events()) {
            if (event.key().eventClass == CustomerModelEvent::CLASS && carried.isEmpty())
                carried = event.data().toMap().value("message").toString();
        }
        QCOMPARE(carried, message);
    }
    // Id and flag have to change together: "C9" with inSync 1, or no id with inSync 0.
    QCOMPARE(record(kind).inSync, custId.isEmpty() ? 0 : 1);
    QCOMPARE(record(kind).custId, custId);
    QCOMPARE(m_f->config->userVO().token, token);
    // One report goes out when a customer user's save has brought an id; the save of a
    // representative sends none.
    QCOMPARE(m_f->gateway->requestCount(QStringLiteral("/deviceInfoReq")),
             customerUser && !custId.isEmpty() ? 1 : 0);
    // With a code in tracked, some hit has to carry it. With an empty one, no hit may have an
    // empty or absent errorCode, because toString() of a missing value is empty too.
    const bool trackedCode = std::any_of(
        m_f->sources->hits.cbegin(), m_f->sources->hits.cend(),
        [&](const QVariantMap& hit) { return hit.value("errorCode").toString() == tracked; });
    QCOMPARE(trackedCode, !tracked.isEmpty());
    // For an up-sync the id has to reach the encrypted store too, not just the customer list that
    // record() reads.
    if (kind == QLatin1String("upsync") && !custId.isEmpty())
        QCOMPARE(m_f->encrypted->getAllItems<CustomerVO>().value(0).custId, custId);
}

// Adam Ray is stored under "C9"; an answer giving "C9" to anyone else fails that request as
// an answer without a profile does, and neither customer's stored record changes. Adam's own
// edit, answered with his key, is saved.
void tst_CustomerModel::aKeyAnotherCustomerHoldsFailsTheSave_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("events");
    const QStringList failed{"customer_data_fail"};
    QTest::newRow("new customer from the form") << "form" << failed;
    QTest::newRow("up-sync of an unsent customer")
        << "upsync" << QStringList{"all_customer_sync_error"};
    QTest::newRow("look-up of an unsent customer") << "lookup" << failed;
    QTest::newRow("his own edit") << "edit" << QStringList{"customer_data_save"};
}

void tst_CustomerModel::aKeyAnotherCustomerHoldsFailsTheSave()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, events);
    CustomerVO adam = unsent(QStringLiteral("adam.ray@example.com"));
    adam.frstNm = QStringLiteral("Adam");
    adam.lastNm = QStringLiteral("Ray");
    adam.custId = QStringLiteral("C9");
    // Marked as sent, Adam stays out of the up-sync, which then has Ann alone to send, so one
    // request is awaited below. After saveCustomer(), adam.id has to name his stored row: the edit
    // and the checks rely on it.
    adam.inSync = 1;
    QVERIFY(m_f->customers->saveCustomer(adam));
    m_f->gateway->serve(
        SAVE, FakeGateway::Response::json(R"({"custProfile":{"success":true,"custId":"C9"}})"));

    // The edit passes Adam's own custId and row id, so the "C9" in the answer is the key of the
    // very customer being saved. send() has no such kind.
    if (kind == QLatin1String("edit"))
        m_f->model->addCustomer({{"frstNm", "Adam"}, {"lastNm", "Rey"}}, adam.custId, adam.id);
    else
        send(kind);
    QVERIFY(m_f->settle(SAVE, 1));

    QCOMPARE(m_f->outcome(OUTCOME), events);
    const QList<CustomerVO> stored = m_f->encrypted->getAllItems<CustomerVO>();
    // Exactly one holder: with none, Adam would have lost his key; with two, it would have been
    // given to someone else as well.
    QCOMPARE(std::count_if(stored.cbegin(), stored.cend(),
                           [](const CustomerVO& held) { return held.custId == "C9"; }),
             1);
    const auto held = std::find_if(stored.cbegin(), stored.cend(),
                                   [&](const CustomerVO& c) { return c.id == adam.id; });
    QVERIFY(held != stored.cend());
    // Holds for the edit as well: its answer is accepted, but the stored last name at this point
    // is still "Ray", not the "Rey" that was sent.
    QCOMPARE(held->lastNm, QStringLiteral("Ray"));
    // After an up-sync or a look-up Ann is in the store too, and the failed request must have left
    // her unsent.
    for (const CustomerVO& other : stored) {
        if (other.id != adam.id)
            QCOMPARE(other.inSync, 0);
    }
    // In an edit the customer being saved is Adam himself, who rightly has "C9", so the check is
    // for the other kinds.
    if (kind != QLatin1String("edit"))
        QVERIFY(m_f->model->saveCustomerVO.custId != adam.custId);
}

void tst_CustomerModel::saveEnvelopes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("isRep");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QVariantMap>("data");
    QTest::addColumn<QString>("custId");
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("expected");
    // The part shared by the rows with Ann's form data. custRefNm is put together from first and
    // last name and addrLocTyp is filled in; neither comes from annLee(). The text starts and ends
    // without a comma, so each row has to add its own.
    const QByteArray annFields =
        R"("frstNm":"Ann","lastNm":"Lee","emailAddrTxt":"ann@example.com","custRefNm":"Ann Lee",)"
        R"("addr":{"uid":"0","cityNm":"Leeds","addrLocTyp":"HOME"},"repAcctNr":"A77",)"
        R"("acctNr":"A77","userId":"rep7","langCd":"en","mrktCd":"UK","devKey":"key-CustProfile")";
    // A new customer goes out without an id and with uid "0"; the edit of row 12 further down has
    // both id 12 and uid "12".
    QTest::newRow("new customer of a representative")
        << "form" << 1 << "T0" << annLee() << "" << 0
        << R"({"uid":"0",)" + annFields + R"(,"custTyp":"AN","version":"2.1","token":"T0"})";
    // isRep alone changes two members: custTyp from AN to AE, and version from 2.1 to 1.3.
    QTest::newRow("customer user registering")
        << "form" << 0 << "T0" << annLee() << "" << 0
        << R"({"uid":"0",)" + annFields + R"(,"custTyp":"AE","version":"1.3","token":"T0"})";
    QTest::newRow("edit of a stored customer")
        << "form" << 1 << "T0" << annLee() << "C5" << 12
        << R"({"id":12,"uid":"12","custId":"C5",)" + annFields +
               R"(,"custTyp":"AN","version":"2.1","token":"T0"})";
    // Two empty names still give a custRefNm, the single space between them, while frstNm and
    // lastNm are left out. An empty token is left out as well.
    QTest::newRow("no names, no token")
        << "form" << 1 << "" << QVariantMap() << "" << 0
        << QByteArray(
               R"({"uid":"0","custRefNm":" ","addr":{"uid":"0","addrLocTyp":"HOME"},)"
               R"("repAcctNr":"A77","acctNr":"A77","userId":"rep7","langCd":"en",)"
               R"("mrktCd":"UK","devKey":"key-CustProfile","custTyp":"AN","version":"2.1"})");
    // The representative's own record goes out without custRefNm, repAcctNr, acctNr and
    // addrLocTyp. The row's data, custId and id are not used, because send() builds this customer.
    QTest::newRow("representative as own customer")
        << "rep" << 1 << "T0" << QVariantMap() << "" << 0
        << QByteArray(
               R"({"uid":"0","frstNm":"Ann","lastNm":"Lee","emailAddrTxt":"rep@example.com",)"
               R"("custTyp":"AN","addr":{"uid":"0"},"langCd":"en","mrktCd":"UK",)"
               R"("version":"2.1","devKey":"key-CustProfile","userId":"rep7","token":"T0"})");
}

void tst_CustomerModel::saveEnvelopes()
{
    QFETCH(QString, kind);
    QFETCH(int, isRep);
    QFETCH(QString, token);
    QFETCH(QVariantMap, data);
    QFETCH(QString, custId);
    QFETCH(int, id);
    QFETCH(QByteArray, expected);
    m_f->config->userVO().isRep = isRep;
    m_f->config->userVO().token = token;
    // A bare success is enough, since the test looks at the request and not at what the answer
    // changes.
    m_f->gateway->serve(SAVE, FakeGateway::Response::json(R"({"custProfile":{"success":true}})"));

    if (kind == QLatin1String("rep"))
        send(kind);
    else
        m_f->model->addCustomer(data, custId, id);
    QVERIFY(m_f->settle(SAVE, 1));

    // Compared as JSON objects, so the order of members does not matter, but a missing or an
    // additional member fails the row.
    QCOMPARE(CustomerFixture::member(m_f->gateway->requestsTo(SAVE).last(), "custProfile"),
             objectOf(expected));
}

void tst_CustomerModel::expiredTokenIsRenewedAndSentOnce_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QByteArray>("accepted");
    QTest::addColumn<QString>("event");
    QTest::newRow("form save") << SAVE << "custProfile"
                               << QByteArray(R"({"custProfile":{"success":true,"custId":"C9"}})")
                               << "customer_data_save";
    // The accepted answer has to list the removed customer: without custIdList it would end in
    // on_result_error, as a row of deleteAnswers_data() shows.
    QTest::newRow("delete") << DELETE << "custProfileRemove"
                            << QByteArray(R"({"custProfileRemove":{"success":true,)"
                                          R"("custIdList":[{"custId":"C1"}]}})")
                            << "CUSTOMER_DELETED";
}

void tst_CustomerModel::expiredTokenIsRenewedAndSentOnce()
{
    QFETCH(QString, path);
    QFETCH(QString, root);
    QFETCH(QByteArray, accepted);
    QFETCH(QString, event);
    // Counts the answers given. The first is a refusal with code 600 under the root that fits the
    // request; from the second on, the accepted answer follows.
    int answers = 0;
    m_f->gateway->handle(path, [&](const FakeGateway::Request&) {
        return FakeGateway::Response::json(
            answers++ == 0 ? "{\"" + root.toUtf8() + R"(":{"success":false,"code":"600"}})"
                           : accepted);
    });

    if (path == SAVE) {
        send(QStringLiteral("form"));
    } else {
        CustomerDetailsVO entry;
        entry.customerId = QStringLiteral("C1");
        m_f->model->deleteCustomer(entry);
    }
    QVERIFY(m_f->settle(path, 1));
    // While the new token is awaited nothing may be announced: one renewal has been asked for and
    // the outcome is empty. Supplying the token sets off the second request.
    QCOMPARE(m_f->renewer->requests(), 1);
    QVERIFY(m_f->outcome(OUTCOME).isEmpty());
    m_f->renewer->supply(QStringLiteral("T5"));
    // The number includes the first try, so 2 means that try and its repeat.
    QVERIFY(m_f->settle(path, 2));

    QCOMPARE(m_f->outcome(OUTCOME), QStringList{event});
    QCOMPARE(m_f->gateway->requestCount(path), 2);
    // The repeat has to be written with the new token; sending the first request again unchanged
    // would carry the old one.
    QCOMPARE(CustomerFixture::member(m_f->gateway->lastRequest(), root).value("token").toString(),
             QStringLiteral("T5"));
    // The expired token leaves a tracking hit even though the request succeeds in the end.
    QCOMPARE(m_f->sources->hits.value(0).value("errorURL").toString(),
             QStringLiteral("ErrorConstants.CODE_600"));
}

void tst_CustomerModel::offlineSaveKeepsTheCustomerUnsent_data()
{
    QTest::addColumn<QString>("custId");
    QTest::addColumn<int>("id");
    // Both values go into addCustomer() and have to come back unchanged in saveCustomerVO: "C5"
    // and 4 for the edit, an empty id and 0 for a new customer.
    QTest::newRow("new customer") << "" << 0;
    QTest::newRow("edit keeps its customer id and row") << "C5" << 4;
}

void tst_CustomerModel::offlineSaveKeepsTheCustomerUnsent()
{
    QFETCH(QString, custId);
    QFETCH(int, id);
    // Replaces the fixture from init() with an offline one, so ready() has to be checked again.
    m_f = std::make_unique<CustomerFixture>(false);
    QVERIFY(m_f->ready());

    // No settle() follows: no request goes out, and the save event has to be there when
    // addCustomer() returns.
    m_f->model->addCustomer(annLee(), custId, id);

    QCOMPARE(m_f->outcome(OUTCOME), QStringList{"customer_data_save"});
    QCOMPARE(m_f->gateway->requestCount(SAVE), 0);
    // Stays 0 even for the edit that already has a customer id, because the gateway has not
    // received the changed data.
    QCOMPARE(m_f->model->saveCustomerVO.inSync, 0);
    QCOMPARE(m_f->model->saveCustomerVO.custId, custId);
    QCOMPARE(m_f->model->saveCustomerVO.id, id);
    QCOMPARE(m_f->model->saveCustomerVO.addr.cityNm(), QStringLiteral("Leeds"));
    QCOMPARE(m_f->model->saveCustomerVO.custTyp, QStringLiteral("AN"));
    QVERIFY(!m_f->sources->allCustomerSync);
}

void tst_CustomerModel::transportFailures_data()
{
    // code is what the failed request has to leave in API_ERROR_CODE. It depends on the kind: form
    // save and up-sync share 010, the other three have their own.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("code");
    QTest::newRow("form save") << "form"
                               << "010";
    QTest::newRow("up-sync") << "upsync"
                             << "010";
    QTest::newRow("representative as customer") << "rep"
                                                << "011";
    QTest::newRow("delete") << "delete"
                            << "026";
    QTest::newRow("form fields") << "attributes"
                                 << "009";
}

void tst_CustomerModel::transportFailures()
{
    QFETCH(QString, kind);
    QFETCH(QString, code);
    // Nothing listens there.
    m_f->sources->baseUrl = QStringLiteral("http://127.0.0.1:1");
    // API_ERROR_CODE is static and outlives the fixture. Without this reset the up-sync row would
    // find the 010 left by the form save row and pass even if nothing had set it.
    AppConstants::API_ERROR_CODE = QStringLiteral("001");

    if (kind == QLatin1String("delete"))
        m_f->model->deleteCustomer(CustomerDetailsVO());
    else if (kind == QLatin1String("attributes"))
        m_f->model->loadCustomerAttribute();
    else
        send(kind);
    // The connection fails some time after the call, so the event is polled for while the event
    // loop runs. No request reaches the gateway, so there is none to wait for with settle().
    QTRY_VERIFY(m_f->recorder->contains(AppErrorEvent::NETWORK_FAILURE));

    QCOMPARE(AppConstants::API_ERROR_CODE, code);
    // The hit is the same for the five kinds of request; API_ERROR_CODE is what tells them apart.
    QCOMPARE(m_f->sources->hits.value(0).value("errorCode").toString(), QStringLiteral("11102"));
    QCOMPARE(m_f->sources->hits.value(0).value("errorURL").toString(),
             QStringLiteral("AppErrorEvent.NETWORK_FAILURE"));
    // A failed connection must not end an up-sync as if the customers had been sent.
    QVERIFY(!m_f->recorder->contains(SyncModelEvent::ALL_CUSTOMER_SYNC));
    QCOMPARE(record(kind).inSync, 0);
}

// The gateway refuses the customers whose e-mail starts with "bad" with a field error of
// their own.
static FakeGateway::Response byEmail(const FakeGateway::Request& request)
{
    const QString email =
        CustomerFixture::member(request, "custProfile").value("emailAddrTxt").toString();
    const QByteArray answer =
        email.startsWith(QLatin1String("bad"))
            ? R"({"custProfile":{"success":false,"errors":[{"errCd":"77","errMsg":")" +
                  email.toUtf8() + R"(","fieldName":"EmailAddrTxt"}]}})"
            : R"({"custProfile":{"success":true,"custId":"C-)" + email.toUtf8() + "\"}}";
    FakeGateway::Response response = FakeGateway::Response::json(answer);
    // Holds each answer back for 20 ms, which leaves time for other requests of the same up-sync
    // to go out before the first answer arrives.
    response.delayMs = 20;
    return response;
}

void tst_CustomerModel::savedCustomerUserIsNamedInReports_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("registration") << "form";
    QTest::newRow("e-mail look-up") << "lookup";
}

// A customer user with a representative, with the real device report and remote log: both
// name the customer by the saved e-mail address and the id the gateway has just given.
void tst_CustomerModel::savedCustomerUserIsNamedInReports()
{
    QFETCH(QString, kind);
    const QString email = QStringLiteral("ann@example.com");
    // Replaces the fixture from init(): the callback adds the log model to the context, from which
    // the test fetches it later.
    m_f = std::make_unique<CustomerFixture>(
        true, [](Context& c) { c.add<LogModel>(QStringLiteral("logModel")); });
    QVERIFY(m_f->ready());
    UserVO& user = m_f->config->userVO();
    user.isRep = 0;
    user.hasRep = 1;
    const QString report = QStringLiteral("/deviceInfoReq");
    m_f->gateway->serve(
        SAVE, FakeGateway::Response::json(R"({"custProfile":{"success":true,"custId":"C9"}})"));
    m_f->gateway->serve(report,
                        FakeGateway::Response::json(R"({"deviceInfoResp":{"success":true}})"));

    send(kind);
    // Waits for the report and not for the save: the report needs the id that the save brings, so
    // its arrival shows that the save has been answered.
    QVERIFY(m_f->settle(report, 1));

    const QJsonObject sent =
        CustomerFixture::member(m_f->gateway->requestsTo(report).last(), "deviceInfoReq");
    QCOMPARE(sent.value("userId").toString(), email);
    QCOMPARE(sent.value("custId").toString(), QStringLiteral("C9"));
    QCOMPARE(sent.value("acctTyp").toString(), AppConstants::ACCT_TYPE_CUST);
    // The values are arbitrary. None of them names a customer, so the userId and custId read back
    // below must have been added by the log model.
    m_f->context->get<LogModel>()->setLogContent(
        {{"errCode", "7"}, {"desc", "d"}, {"className", "C"}, {"functionName", "f"}});
    const QVariantMap record = LogModel::getLogContent().value(0).toMap();
    QCOMPARE(record.value("userId").toString(), email);
    QCOMPARE(record.value("custId").toString(), QStringLiteral("C9"));
}

void tst_CustomerModel::upSyncAppliesEachAnswerToItsOwnCustomer()
{
    m_f->gateway->handle(SAVE, byEmail);
    // The refused customer stands between two accepted ones, so an answer applied to the wrong
    // customer shows up in the ids and flags. The checks by index expect the list in the order of
    // saving.
    for (const char* email : {"one@example.com", "bad@example.com", "three@example.com"}) {
        CustomerVO customer = unsent(QString::fromLatin1(email));
        QVERIFY(m_f->customers->saveCustomer(customer));
    }

    m_f->model->addInSyncCustomers(CustomerModel::SYNC_CUSTOMER_APPLICATION);
    QVERIFY(m_f->settle(SAVE, 3));

    const QList<CustomerVO> list = m_f->customers->customerList();
    QCOMPARE(list.at(0).custId, QStringLiteral("C-one@example.com"));
    QCOMPARE(list.at(0).inSync, 1);
    QCOMPARE(list.at(1).inSync, 0);
    QCOMPARE(list.at(2).custId, QStringLiteral("C-three@example.com"));
    QCOMPARE(list.at(2).inSync, 1);
    // One refusal out of three is enough to withhold all_customer_sync, although the other two
    // customers were saved.
    QCOMPARE(m_f->recorder->count(SyncModelEvent::ADD_CUSTOMER_SYNC_ERROR), 1);
    QVERIFY(!m_f->recorder->contains(SyncModelEvent::ALL_CUSTOMER_SYNC));
    // The refused customer, not the last one stored, is left in saveCustomerVO for correction. The
    // message pairs the gateway's text with the field name, joined by a colon.
    QCOMPARE(m_f->model->saveCustomerVO.emailAddrTxt, QStringLiteral("bad@example.com"));
    QCOMPARE(m_f->model->errorMessage, QStringLiteral("bad@example.com:EmailAddrTxt"));
}

void tst_CustomerModel::refusalsOfOneUpSyncWaitInTurn()
{
    m_f->gateway->handle(SAVE, byEmail);
    for (const char* email : {"bad1@example.com", "ok@example.com", "bad2@example.com"}) {
        CustomerVO customer = unsent(QString::fromLatin1(email));
        QVERIFY(m_f->customers->saveCustomer(customer));
    }

    m_f->model->addInSyncCustomers(CustomerModel::SYNC_CUSTOMER_APPLICATION);
    QVERIFY(m_f->settle(SAVE, 3));

    // Both refusals are announced, but just the first is put up for correction; the second waits
    // with its own message.
    QCOMPARE(m_f->recorder->count(SyncModelEvent::ADD_CUSTOMER_SYNC_ERROR), 2);
    QCOMPARE(m_f->model->saveCustomerVO.emailAddrTxt, QStringLiteral("bad1@example.com"));
    QCOMPARE(m_f->model->errorMessage, QStringLiteral("bad1@example.com:EmailAddrTxt"));
    // Ends the correction of bad1 and moves bad2 into saveCustomerVO and errorMessage. The second
    // call finds nothing waiting, and hasRejectedCustomer() turns false.
    m_f->model->correctionDone();
    QVERIFY(m_f->model->hasRejectedCustomer());
    QCOMPARE(m_f->model->saveCustomerVO.emailAddrTxt, QStringLiteral("bad2@example.com"));
    QCOMPARE(m_f->model->errorMessage, QStringLiteral("bad2@example.com:EmailAddrTxt"));
    m_f->model->correctionDone();
    QVERIFY(!m_f->model->hasRejectedCustomer());
}

void tst_CustomerModel::outageCodesWaitForTheOutageCheck()
{
    // The setting lists the code as "A510" while the answer says "510"; the model has to recognise
    // the two as the same outage code.
    m_f->config->setSetting(&AppConfigVO::outageErrorCode, {QStringLiteral("A510")});
    m_f->gateway->serve(SAVE, FakeGateway::Response::json(
                                  R"({"custProfile":{"success":false,"errors":[)"
                                  R"({"errCd":"510","errMsg":"Down","fieldName":"frstNm"}]}})"));

    send(QStringLiteral("form"));
    QVERIFY(m_f->settle(SAVE, 1));
    // customer_data_fail must be absent here: the model asks for the outage check first and holds
    // the failure back.
    QCOMPARE(m_f->outcome({CustomerModelEvent::CLASS, QStringLiteral("OutageModelEvent")}),
             QStringList{"check_outage"});

    // Releases the held failure, with the text that an ordinary field error would have given.
    m_f->model->checkOutage();
    QCOMPARE(
        m_f->recorder->last(CustomerModelEvent::CUSTOMER_DATA_FAIL).data().toMap().value("message"),
        QStringLiteral("Down:frstNm"));
}

void tst_CustomerModel::deleteAnswers_data()
{
    // version selects the form of the request, not just the number in it: "2.1" sends
    // custProfileRemove with a list of ids, "2" sends custProfile with a single custId.
    QTest::addColumn<QString>("version");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QByteArray>("request");
    // Members that both forms share. Beyond these, device goes out in the removal form alone and
    // custTyp in the profile form alone.
    const QByteArray common = R"("devKey":"key-deleteCustomer","mrktCd":"UK","langCd":"en",)"
                              R"("userId":"rep7","acctNr":"A77","token":"T0")";
    const QByteArray remove =
        R"({"version":"2.1",)" + common + R"(,"device":"android","custIdList":[{"custId":"C1"}]})";
    const QByteArray profile = R"({"version":"2",)" + common + R"(,"custTyp":"AN","custId":"C1"})";
    const QStringList deleted{"CUSTOMER_DELETED"};
    const QStringList failed{"CUSTOMER_DELETION_FAIL"};
    QTest::newRow("removed") << "2.1"
                             << QByteArray(R"({"custProfileRemove":{"success":true,"token":"T9",)"
                                           R"("custIdList":[{"custId":"C1"}]}})")
                             << deleted << ""
                             << "T9" << remove;
    // success is true for the answer as a whole, but the errors in the entry of C1 still make it a
    // failed deletion.
    QTest::newRow("removal refused for the customer")
        << "2.1"
        << QByteArray(R"({"custProfileRemove":{"success":true,"custIdList":[{"custId":"C1",)"
                      R"("errors":[{"errCd":"55","errMsg":"Has orders"}]}]}})")
        << failed << "Has orders"
        << "T0" << remove;
    // Unlike a save refused with field errors, this refusal does hand over its token: T7 replaces
    // T0.
    QTest::newRow("refused with a code")
        << "2.1"
        << QByteArray(R"({"custProfileRemove":{"success":false,"code":"777","msg":"Nope",)"
                      R"("token":"T7"}})")
        << failed << "Nope"
        << "T7" << remove;
    // With neither code nor msg in the answer, the message falls back to a general text.
    QTest::newRow("refused without code or message")
        << "2.1" << QByteArray(R"({"custProfileRemove":{"success":false}})") << failed
        << "We're sorry. The app has encountered an unexpected error."
        << "T0" << remove;
    // The removal form needs custIdList to tell what became of the customer, so success alone
    // counts as an answer that cannot be read.
    QTest::newRow("answer without the customer list")
        << "2.1" << QByteArray(R"({"custProfileRemove":{"success":true}})")
        << QStringList{"on_result_error"} << ""
        << "T0" << remove;
    // The profile form has no list of ids, so success is enough here, unless errors come with it
    // as in the next row.
    QTest::newRow("profile form, deleted")
        << "2" << QByteArray(R"({"custProfile":{"success":true,"token":"T9"}})") << deleted << ""
        << "T9" << profile;
    QTest::newRow("profile form, refused")
        << "2"
        << QByteArray(R"({"custProfile":{"success":true,"errors":[{"errCd":"56","errMsg":"No"}]}})")
        << failed << "No"
        << "T0" << profile;
}

void tst_CustomerModel::deleteAnswers()
{
    QFETCH(QString, version);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, events);
    QFETCH(QString, message);
    QFETCH(QString, token);
    QFETCH(QByteArray, request);
    m_f->sources->privateVersion = version;
    m_f->config->setSetting(&AppConfigVO::device, QStringLiteral("android"));
    m_f->gateway->serve(DELETE, FakeGateway::Response::json(body));
    CustomerDetailsVO entry;
    entry.customerId = QStringLiteral("C1");
    entry.custTyp = QStringLiteral("AN");

    m_f->model->deleteCustomer(entry);
    QVERIFY(m_f->settle(DELETE, 1));

    const QString root = version == QLatin1String("2") ? "custProfile" : "custProfileRemove";
    QCOMPARE(CustomerFixture::member(m_f->gateway->lastRequest(), root), objectOf(request));
    QCOMPARE(m_f->outcome(OUTCOME), events);
    // Rows with an empty message expect no deletion failure among their events, so there is
    // nothing to read it from.
    if (!message.isEmpty())
        QCOMPARE(m_f->recorder->last(CustomerModelEvent::CUSTOMER_DELETION_FAIL)
                     .data()
                     .toMap()
                     .value("message")
                     .toString(),
                 message);
    QCOMPARE(m_f->config->userVO().token, token);
}

void tst_CustomerModel::formFieldsLoad_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("fields");
    // The settings model's last action: its field-list parse, as the debug log tells it.
    QTest::addColumn<QString>("configAction");
    const QStringList loaded{"customer_attribute_loaded"};
    const QStringList failed{"on_result_error"};
    const QString parse = AppConfigModel::PARSE_FIELDS_LIST;
    // shoeSize does not belong to this form and is dropped without making the load fail.
    QTest::newRow("fields, only the form's own kept")
        << QByteArray(R"({"getCustomerAttributesResp":{"fields":[)"
                      R"({"name":"frstNm","visible":1},{"name":"shoeSize","visible":1}]}})")
        << loaded << QStringList{"frstNm"} << parse;
    // Six fields arrive and two stay, in the order in which they came.
    QTest::newRow("county code and alternate address left out")
        << QByteArray(R"({"getCustomerAttributesResp":{"fields":[)"
                      R"({"name":"frstNm","visible":1},{"name":"cntyCd","visible":1},)"
                      R"({"name":"altCustAddrTxt","visible":1},{"name":"altCityNm","visible":1},)"
                      R"({"name":"cityNm","visible":1},{"name":"altStCd","visible":1}]}})")
        << loaded << QStringList{"frstNm", "cityNm"} << parse;
    // One null entry rejects the whole list, including the good frstNm before it. The parse was
    // started, so configAction is set, but the stored form is not replaced.
    QTest::newRow("a null entry keeps the stored form")
        << QByteArray(R"({"getCustomerAttributesResp":{"fields":[{"name":"frstNm","visible":1},)"
                      R"(null]}})")
        << failed << QStringList{"kept"} << parse;
    QTest::newRow("fields that are no list keep the stored form")
        << QByteArray(R"({"getCustomerAttributesResp":{"fields":"frstNm"}})") << failed
        << QStringList{"kept"} << parse;
    // An answer without fields is no error: the load is announced, the stored form stays and no
    // parse is started.
    QTest::newRow("no fields") << QByteArray(R"({"getCustomerAttributesResp":{}})") << loaded
                               << QStringList{"kept"} << "";
    QTest::newRow("unreadable") << QByteArray(R"({"other":{}})") << failed << QStringList{"kept"}
                                << "";
}

void tst_CustomerModel::formFieldsLoad()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, events);
    QFETCH(QStringList, fields);
    QFETCH(QString, configAction);
    // Its name occurs in none of the answers, so finding "kept" afterwards proves that the old
    // list is still in place.
    FieldItemVO kept;
    kept.name = QStringLiteral("kept");
    m_f->config->setSetting(&AppConfigVO::customerProfileFieldList, {kept});
    m_f->config->setSetting(&AppConfigVO::device, QStringLiteral("android"));
    m_f->gateway->serve(ATTRIBUTES, FakeGateway::Response::json(body));
    // Made after the settings above are filled in, so that the changes counted below are those of
    // the load.
    const SettingsWatch watch(*m_f->config);

    m_f->model->loadCustomerAttribute();
    QVERIFY(m_f->settle(ATTRIBUTES, 1));

    QCOMPARE(CustomerFixture::member(m_f->gateway->lastRequest(), "getCustomerAttributes"),
             objectOf(R"({"devKey":"key-getCustomerAttribute","version":"2.1","mrktCd":"UK",)"
                      R"("langCd":"en","device":"android"})"));
    QCOMPARE(m_f->outcome(OUTCOME), events);
    QStringList names;
    for (const FieldItemVO& field : m_f->config->settings()->customerProfileFieldList)
        names << field.name;
    QCOMPARE(names, fields);
    // A form read is announced once; a kept one is not.
    QCOMPARE(watch.changesOf({"customerProfileFieldList"}).size(),
             fields == QStringList{"kept"} ? 0 : 1);
    QCOMPARE(m_f->config->lastAction(), configAction);
    // Each row expects one event, so first() is enough to pick the failed loads. Their error names
    // the same function whether the list was bad or the answer had no known root.
    if (events.first() == QLatin1String("on_result_error"))
        QCOMPARE(m_f->recorder->last(AppErrorEvent::ON_RESULT_ERROR)
                     .data()
                     .toMap()
                     .value("functionName")
                     .toString(),
                 QStringLiteral("parseCustomerAttribute"));
}

// The test class is declared in this source file, so its moc output has to be included here, after
// the class.
QTEST_MAIN(tst_CustomerModel)
#include "tst_CustomerModel.moc"
