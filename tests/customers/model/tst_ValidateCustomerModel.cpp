/*
 * Runs customer look-ups against a fake gateway and checks the request body, the outcome event and
 * the records built from the answer. A fresh CustomerFixture is built before each test row; the
 * test registers its answer with serve, and lookUp then starts the call and waits until an outcome
 * is recorded and no service is connecting. The answer has to be served before lookUp, because the
 * request goes out from there. Results are read back from the fixture's recorder and from the
 * global AppConstants::API_ERROR_CODE, which init sets to a known value first.
 */
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "customers/CustomerFixture.h"
#include "customers/events/CustomerModelEvent.h"
#include "customers/model/ValidateCustomerModel.h"
#include "profile/model/vo/RepProfileVO.h"

#include <QJsonArray>
#include <QTest>

namespace {
const QString PATH = QStringLiteral("/custProfileValidate");
// Events of either class count as an outcome. lookUp waits for the first of them, and answers()
// compares the whole list, so an answer that raised both a model event and an error event would
// fail.
const QStringList OUTCOME_CLASSES{CustomerModelEvent::CLASS, AppErrorEvent::CLASS};

// The entries are pasted unchanged between the brackets, so the caller supplies comma-separated
// JSON objects. The exact spelling "success":true matters: answers_data swaps that text with
// replace(), which leaves the body untouched when it finds no match, and the rows would then all
// test the plain answer.
QByteArray listed(const QByteArray& entries)
{
    return R"({"custProfile":{"success":true,"emailAddrTxt":"ann@example.com",)"
           R"("custProfileList":[)" +
           entries + "]}}";
}

const QByteArray ONE_ENTRY =
    listed(R"({"repEmailAddrTxt":"mara@example.com","repFrstNm":"Mara","repLastNm":"Lind",)"
           R"("repAcctNr":"40512345","custTyp":"AE","custId":"C-1"})");
} // namespace

// The representative look-up by a customer's e-mail, against a loopback gateway: what is
// sent, and the one outcome event of every kind of answer.
class tst_ValidateCustomerModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void request_data();
    void request();
    void answers_data();
    void answers();
    void listedEntriesBecomeRecordsInOrder();

private:
    // Sends one look-up and waits for its outcome, virtual time running on.
    bool lookUp(bool withRep = false, const QString& account = QStringLiteral("40512345"));

    // Valid between init and cleanup; lookUp and the tests use it without a null check.
    std::unique_ptr<CustomerFixture> f;
};

void tst_ValidateCustomerModel::init()
{
    f = std::make_unique<CustomerFixture>();
    QVERIFY(f->ready());
    // A starting value of "001" lets answers() tell a look-up that leaves the code alone from one
    // that sets "021".
    AppConstants::API_ERROR_CODE = QStringLiteral("001");
    // Drops what was recorded up to here, so that outcomes found later belong to the look-up under
    // test.
    f->recorder->clear();
}

void tst_ValidateCustomerModel::cleanup()
{
    f.reset();
}

bool tst_ValidateCustomerModel::lookUp(bool withRep, const QString& account)
{
    f->validator->validateCustomer(QStringLiteral("ann@example.com"), withRep, account,
                                   QStringLiteral("AddCustomerView"));
    // qWaitFor keeps processing events between polls, so socket replies arrive while each poll
    // moves virtual time on by 50. It returns false after its default five seconds of real time,
    // which the callers turn into a failure with QVERIFY.
    return QTest::qWaitFor([&] {
        f->time().advance(50);
        // An outcome alone does not end the wait: the connecting flag must have dropped too, so a
        // test does not go on to its checks with a call still open.
        return !f->outcome(OUTCOME_CLASSES).isEmpty() && !BaseService::isServiceConnecting();
    });
}

void tst_ValidateCustomerModel::request_data()
{
    QTest::addColumn<bool>("withRep");
    QTest::addColumn<QString>("account");
    QTest::addColumn<bool>("sent");

    QTest::newRow("asked for and known") << true << "40512345" << true;
    QTest::newRow("not asked for") << false << "40512345" << false;
    QTest::newRow("asked for but empty") << true << "" << false;
}

// Not signed in: exactly the five members, and the account number only when asked for and
// known; the answer reports it either way.
void tst_ValidateCustomerModel::request()
{
    QFETCH(bool, withRep);
    QFETCH(QString, account);
    QFETCH(bool, sent);
    f->gateway->serve(PATH, FakeGateway::Response::json(ONE_ENTRY));

    QVERIFY(lookUp(withRep, account));

    // Compared as a whole object, so an extra member fails as surely as a missing one. Row one
    // expects six members, the other two rows these five.
    QJsonObject expected{{"emailAddrTxt", "ann@example.com"},
                         {"langCd", "en"},
                         {"mrktCd", "UK"},
                         {"version", "2.1"},
                         {"devKey", "key-custProfileValidate"}};
    if (sent)
        expected.insert("repAcctNr", account);
    QCOMPARE(CustomerFixture::member(f->gateway->lastRequest(), "custProfile"), expected);
    QCOMPARE(f->gateway->lastRequest().json().object().keys(), QStringList{"custProfile"});
    const QVariantMap data =
        f->recorder->last(CustomerModelEvent::VALIDATE_CUSTOMER_SUCCESS).data().toMap();
    // For "not asked for" the request carries no repAcctNr, yet the event must still report
    // "40512345".
    QCOMPARE(data.value("repAccountNo").toString(), account);
    QCOMPARE(data.value("callFrom").toString(), QString("AddCustomerView"));
}

// An empty transport means a normal reply with the given body. An invalid QVariant in the data
// column means the event's data is not compared, and errorCode is the global code expected after
// the look-up.
void tst_ValidateCustomerModel::answers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("transport");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<QString>("errorCode");

    const QVariantMap markOnly{{"callFrom", "AddCustomerView"}};
    QTest::newRow("a list") << ONE_ENTRY << ""
                            << "validate_customer_success" << QVariant() << "001";
    // The gateway's success as every other answer is read: also a text or a number.
    QTest::newRow("a list, success as text")
        << QByteArray(ONE_ENTRY).replace(R"("success":true)", R"("success":"TRUE")") << ""
        << "validate_customer_success" << QVariant() << "001";
    QTest::newRow("a list, success as a number")
        << QByteArray(ONE_ENTRY).replace(R"("success":true)", R"("success":1)") << ""
        << "validate_customer_success" << QVariant() << "001";
    // The list is still in the body here, so this row shows that the success value decides, and
    // that the non-empty text "false" does not count as true.
    QTest::newRow("a list, success false as text")
        << QByteArray(ONE_ENTRY).replace(R"("success":true)", R"("success":"false")") << ""
        << "validate_customer_not_found" << QVariant(markOnly) << "001";
    // Code 10200 ends in the success event although success is false; its data holds the callFrom
    // mark and no list. The next row differs in the code alone and ends as not found.
    QTest::newRow("no profile for the address")
        << QByteArray(R"({"custProfile":{"success":false,"errors":[{"errCd":"10200"}]}})") << ""
        << "validate_customer_success" << QVariant(markOnly) << "001";
    QTest::newRow("another error")
        << QByteArray(R"({"custProfile":{"success":false,"errors":[{"errCd":"10201"}]}})") << ""
        << "validate_customer_not_found" << QVariant(markOnly) << "001";
    QTest::newRow("success without a list")
        << QByteArray(R"({"custProfile":{"success":true}})") << ""
        << "validate_customer_not_found" << QVariant(markOnly) << "001";
    QTest::newRow("fault 400 beside the answer")
        << QByteArray(R"({"custProfile":{"success":false},"QVSFault":{"code":"400","msg":"Bad"}})")
        << ""
        << "invalidDataFormat" << QVariant("Bad") << "001";
    QTest::newRow("fault of another code beside the answer")
        << QByteArray(R"({"custProfile":{"success":false},"QVSFault":{"code":"500","msg":"X"}})")
        << ""
        << "on_result_error" << QVariant() << "001";
    // The same 400 fault as above, but without custProfile beside it, is reported as a general
    // error and changes the global code to "021".
    QTest::newRow("a fault alone") << QByteArray(R"({"QVSFault":{"code":"400","msg":"Bad"}})") << ""
                                   << "on_result_error" << QVariant() << "021";
    QTest::newRow("no answer object") << QByteArray(R"({"other":{}})") << ""
                                      << "on_result_error" << QVariant() << "021";
    QTest::newRow("not JSON") << QByteArray("<html>") << ""
                              << "on_result_error" << QVariant() << "021";
    QTest::newRow("a hang") << QByteArray() << "hang"
                            << "networkFailure" << QVariant() << "021";
    QTest::newRow("a refused connection") << QByteArray() << "refused"
                                          << "networkFailure" << QVariant() << "021";
}

void tst_ValidateCustomerModel::answers()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, transport);
    QFETCH(QString, event);
    QFETCH(QVariant, data);
    QFETCH(QString, errorCode);
    FakeGateway::Response response = FakeGateway::Response::json(body);
    // The idle timeout is cut to 200 before the look-up starts, so the hanging reply is given up
    // within the time lookUp waits.
    if (transport == "hang") {
        Settings::setOverride("httpIdleTimeoutMs", 200);
        response.hang = true;
    }
    // Pointing the base URL at another loopback port means the answer served below is not reached
    // and the connection itself fails.
    if (transport == "refused")
        f->sources->baseUrl = QStringLiteral("http://127.0.0.1:1");
    f->gateway->serve(PATH, response);

    QVERIFY(lookUp());

    QCOMPARE(f->outcome(OUTCOME_CLASSES), QStringList{event});
    // Relies on the outcome being the last event recorded, since the recorder may hold events of
    // other classes as well.
    const Event outcome = f->recorder->events().last();
    if (data.isValid())
        QCOMPARE(outcome.data(), data);
    if (event == "on_result_error") {
        const QVariantMap error = outcome.data().toMap();
        QCOMPARE(error.value("className").toString(), QString("ValidateCustomerModel"));
        QCOMPARE(error.value("functionName").toString(), QString("parseCustValidateResult"));
    }
    QCOMPARE(AppConstants::API_ERROR_CODE, errorCode);
}

// Two entries of one representative stay two, in the answer's order, each with the answer's
// customer e-mail.
void tst_ValidateCustomerModel::listedEntriesBecomeRecordsInOrder()
{
    // The entries differ in custTyp and custId alone, so merging by account number or e-mail would
    // leave one record and fail the count.
    f->gateway->serve(
        PATH, FakeGateway::Response::json(listed(
                  R"({"repEmailAddrTxt":"mara@example.com","repFrstNm":"Mara","repLastNm":"Lind",)"
                  R"("repAcctNr":"40512345","custTyp":"AN","custId":"C-1"},)"
                  R"({"repEmailAddrTxt":"mara@example.com","repFrstNm":"Mara","repLastNm":"Lind",)"
                  R"("repAcctNr":"40512345","custTyp":"AE","custId":"C-2"})")));

    QVERIFY(lookUp());

    const QVariantList records = f->recorder->last(CustomerModelEvent::VALIDATE_CUSTOMER_SUCCESS)
                                     .data()
                                     .toMap()
                                     .value("repProfileList")
                                     .toList();
    // A failed QCOMPARE leaves the function, so at(1) is not reached with fewer than two records.
    QCOMPARE(records.size(), 2);
    const auto first = records.at(0).value<RepProfileVO>();
    const auto second = records.at(1).value<RepProfileVO>();
    QCOMPARE(first.emailAddrTxt, QString("mara@example.com"));
    QCOMPARE(first.frstNm, QString("Mara"));
    QCOMPARE(first.lastNm, QString("Lind"));
    // The answer has no such member; it is joined from the two names, "Mara" and "Lind" giving
    // "Mara Lind".
    QCOMPARE(first.displayName, QString("Mara Lind"));
    QCOMPARE(first.acctNr, QString("40512345"));
    // Taken from emailAddrTxt of the enclosing custProfile, whereas the record's own emailAddrTxt
    // comes from the entry's repEmailAddrTxt.
    QCOMPARE(first.customerEmail, QString("ann@example.com"));
    QCOMPARE(first.phone, QString(""));
    QCOMPARE(first.vanityName, QString(""));
    QCOMPARE(QStringList({first.custTyp, first.custId}), QStringList({"AN", "C-1"}));
    QCOMPARE(QStringList({second.custTyp, second.custId}), QStringList({"AE", "C-2"}));
}

QTEST_MAIN(tst_ValidateCustomerModel)
#include "tst_ValidateCustomerModel.moc"
