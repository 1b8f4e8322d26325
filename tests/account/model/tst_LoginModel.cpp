/*
 * Drives the login model against a fake HTTP gateway and checks what each answer leaves behind:
 * the one event announced, the user record, the stored rows, the request body and the logged text.
 * Most tests are table-driven: a _data function lists answers with their expectations, and the
 * test serves the answer, starts one operation through run() and waits, usually through
 * onlyOutcome(). The answer has to be in place before the operation starts. QtTest builds a new
 * fixture through init() for every data row, so stored rows and recorded events don't carry over.
 */
#include "account/LoginFixture.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/LogEvent.h"
#include "support/SettingsWatch.h"

#include <QJsonDocument>

namespace {
using Response = FakeGateway::Response;

// An empty map: rows that use it demand that the event carries no message or any other entry.
const QVariantMap NO_DATA;

// Wraps raw JSON members in the "auth" object of a sign-in answer. The members are pasted in
// unparsed, so the caller supplies quotes and commas: auth(R"("success":true)") gives
// {"auth":{"success":true}}.
QByteArray auth(const QByteArray& members)
{
    return R"({"auth":{)" + members + "}}";
}

// A complete acceptance. success is a boolean and _elapsedTime a number here, while
// acceptedSignInIsStored() expects them back as the strings "true" and "12", so the constant also
// covers that conversion. The userId differs from the typed name on purpose of the comparison: the
// record shows which of the two was kept.
const QByteArray SIGNED_IN =
    auth(R"("success":true,"token":"tok-new","userId":"REP-7","acctNr":"778899","code":"0",)"
         R"("_elapsedTime":12,"timeStamp":"2026-01-15T12:00:00Z","frstLognAtmpt":"N",)"
         R"("tempPswrdExpired":"N","errors":[])");

// Lets a data table choose the call to make; run() turns the value into the call on the model.
enum class Operation { SignIn, Check, Change, Renewal };
} // namespace

// QtTest needs the metatype to hold the enum in a data column. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Operation)

// The sign-in, the password check and the password change against the fake gateway: every
// answer's events and stored fields, the requests as sent and as logged.
class tst_LoginModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void signInAnswers_data();
    void signInAnswers();
    void acceptedSignInIsStored();
    void transportFailureIsOnlyANetworkError_data();
    void transportFailureIsOnlyANetworkError();
    void requestBodies_data();
    void requestBodies();
    void loggedCopiesHideCredentials();
    void secretsCrossANetworkOnlyOverHttps_data();
    void secretsCrossANetworkOnlyOverHttps();
    void passwordCheck_data();
    void passwordCheck();
    void passwordChange_data();
    void passwordChange();
    void storedAnswerLoadsAndResets();

private:
    void run(Operation operation);
    Event onlyOutcome();

    std::unique_ptr<LoginFixture> f;
};

// QtTest calls this before every test function and again before each of its data rows.
void tst_LoginModel::init()
{
    f = std::make_unique<LoginFixture>();
}

void tst_LoginModel::cleanup()
{
    f.reset();
}

// Starts one operation with fixed arguments and leaves the waiting to the caller. Each operation
// has a password of its own, so a secret found in a request, a record or a log tells which
// operation it came from.
void tst_LoginModel::run(Operation operation)
{
    switch (operation) {
    case Operation::SignIn:
        f->login->validateRepUser("rep7typed", "typed-pass");
        break;
    case Operation::Check:
        f->login->validatePassword("rep7", "checked-pass");
        break;
    case Operation::Change:
        // The same text goes in twice, but requestBodies() expects it in the request once, as
        // newPassword.
        f->login->chngPwd("new-pass-1", "new-pass-1", "my hint");
        break;
    case Operation::Renewal:
        // No password is passed here: the one sent is the stored "stored-pass", as the rows of
        // secretsCrossANetworkOnlyOverHttps_data() expect.
        f->login->getNewToken(f->first);
        break;
    }
}

// The one data or error event the answer gave.
Event tst_LoginModel::onlyOutcome()
{
    // Stands for a missing outcome. No row expects the type "none", so after a timeout or a
    // surplus event the caller's comparison of types fails, and no separate error path is needed.
    const Event none(EventKey{"none", "none"});
    // An event alone is not enough: the fixture must also be idle, so that the caller compares the
    // record and the stored rows in their final state.
    if (!QTest::qWaitFor([this] { return !f->outcomes().isEmpty() && f->idle(); }, 5000))
        return none;
    // Anything more would follow at once.
    QTest::qWait(20);
    // Two events are as wrong as none. Their names are printed, since the caller's failed
    // comparison would show only "none".
    const QList<Event> outcomes = f->outcomeEvents();
    if (outcomes.size() != 1)
        qWarning() << "outcomes" << f->outcomes();
    return outcomes.size() == 1 ? outcomes.first() : none;
}

// Every row gives the answer and the HTTP status on one side, and the event, its data and the
// resulting user record on the other.
void tst_LoginModel::signInAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QVariantMap>("data");
    // The user record afterwards: user id, account number, token ("" = unchanged).
    QTest::addColumn<QStringList>("user");

    const QString success = AppDataEvent::LOGIN_SUCCESS.type;
    const QString failure = AppDataEvent::LOGIN_FAILURE.type;
    // The message expected whenever an answer, or a needed field in it, can't be read. It doesn't
    // depend on the HTTP status: rows below expect it with 200 and with 500.
    const QVariantMap invalid{{"message", "Invalid data format"}};
    // The record as it was before the sign-in. Its token "tok-old" is also the mark by which
    // signInAnswers() knows that nothing was to be stored.
    const QStringList unchanged{"rep7", "A77", "tok-old"};

    QTest::newRow("accepted") << SIGNED_IN << 200 << success << NO_DATA
                              << QStringList{"REP-7", "778899", "tok-new"};
    // A missing account number is filled from the user id, so REP-7 is expected in both places.
    QTest::newRow("accepted without acctNr")
        << auth(R"("success":true,"token":"t2","userId":"REP-7")") << 200 << success << NO_DATA
        << QStringList{"REP-7", "REP-7", "t2"};
    // Without a userId the typed name stands in, and the account number follows it: rep7typed
    // twice.
    QTest::newRow("accepted without userId")
        << auth(R"("success":true,"token":"t2")") << 200 << success << NO_DATA
        << QStringList{"rep7typed", "rep7typed", "t2"};
    // An empty userId counts as a missing one, while the account number "9" is still taken.
    // success arrives as the string "true" and is accepted like the boolean.
    QTest::newRow("accepted with an empty userId")
        << auth(R"("success":"true","token":"t2","userId":"","acctNr":"9")") << 200 << success
        << NO_DATA << QStringList{"rep7typed", "9", "t2"};
    // A first login with a temporary password that is still valid gets an event of its own, but is
    // stored like any other acceptance: token t3 is in the record.
    QTest::newRow("first login")
        << auth(R"("success":true,"token":"t3","userId":"R","frstLognAtmpt":"Y",)"
                R"("tempPswrdExpired":"N")")
        << 200 << AppDataEvent::LOGIN_SUCCESS_CHANGE_PWD.type << NO_DATA
        << QStringList{"R", "R", "t3"};
    // The service accepts, yet the event is a failure. Id R and token t4 are stored all the same,
    // which makes this the only failure row whose record changes.
    QTest::newRow("first login, temporary password expired")
        << auth(R"("success":true,"token":"t4","userId":"R","frstLognAtmpt":"Y",)"
                R"("tempPswrdExpired":"Y")")
        << 200 << failure
        << QVariantMap{{"message",
                        "Your temporary password expired, please contact customer service"}}
        << QStringList{"R", "R", "t4"};
    // The market's text for the code wins over the service's message.
    QTest::newRow("errors naming the account")
        << auth(R"("success":false,"code":"10107","errors":[{"errCd":"10107",)"
                R"("errMsg":"Unknown account","fieldName":"UserId"},{"errMsg":"other"}])")
        << 200 << failure
        << QVariantMap{{"message", "[Invalid entry. Try again.] : [Account Number]"}} << unchanged;
    // In this row the service's own errMsg reaches the event unchanged.
    QTest::newRow("errors naming another field")
        << auth(R"("success":false,"code":"99901","errors":[{"errMsg":"Wrong password",)"
                R"("fieldName":"password"}])")
        << 200 << failure << QVariantMap{{"message", "Wrong password"}} << unchanged;
    // With an empty errors list the message is taken from msg.
    QTest::newRow("refused without errors")
        << auth(R"("success":false,"code":"99902","msg":"Account locked","errors":[])") << 200
        << failure << QVariantMap{{"message", "Account locked"}} << unchanged;
    // From the data services in tst_TokenRenewal, code 600 leads to a silent renewal. In the
    // answer to a sign-in it must not: the event is a plain failure, and the check for a single
    // request would catch a second call.
    QTest::newRow("its own 600 is a refusal")
        << auth(R"("success":false,"code":"600","msg":"Session expired")") << 200 << failure
        << QVariantMap{{"message", "Session expired"}} << unchanged;
    QTest::newRow("not JSON") << QByteArray("auth=ok") << 200 << failure << invalid << unchanged;
    // Fields of the wrong kinds cannot be read: the representative is told so, not left with an
    // empty line.
    QTest::newRow("refusal whose message is a list")
        << auth(R"("success":false,"code":{"n":1},"msg":["Locked"])") << 200 << failure << invalid
        << unchanged;
    QTest::newRow("refusal whose errors are not a list")
        << auth(R"("success":false,"code":"99902","errors":"Wrong password")") << 200 << failure
        << invalid << unchanged;
    QTest::newRow("refusal whose error entry holds no text")
        << auth(R"("success":false,"code":"99902","errors":[{"errMsg":{"text":"Wrong"}}])") << 200
        << failure << invalid << unchanged;
    // An acceptance becomes a failure when its token is not a plain value. The whole answer is
    // dropped, so userId R is not stored either and tok-old stays.
    QTest::newRow("acceptance whose token is an object")
        << auth(R"("success":true,"token":{"value":"t9"},"userId":"R")") << 200 << failure
        << invalid << unchanged;
    // The fault has no "auth" object, so it counts as unreadable; its own text "Internal" does not
    // reach the event.
    QTest::newRow("gateway fault") << QByteArray(R"({"QVSFault":{"code":"500","msg":"Internal"}})")
                                   << 500 << failure << invalid << unchanged;
    QTest::newRow("HTTP 500 with an HTML page")
        << QByteArray("<html><body>Server error</body></html>") << 500 << failure << invalid
        << unchanged;
}

void tst_LoginModel::signInAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, status);
    QFETCH(QString, event);
    QFETCH(QVariantMap, data);
    QFETCH(QStringList, user);
    f->serve("/login", {Response::json(answer, status)});
    // Has to exist before the sign-in starts, or it would miss the change that the answer causes.
    const SettingsWatch watch(*f->config);
    run(Operation::SignIn);

    // Waits for the answer to be handled; the checks on the record and the settings below depend
    // on that.
    const Event outcome = onlyOutcome();
    QCOMPARE(outcome.type(), event);
    QCOMPARE(outcome.dataMap(), data);
    const UserVO& record = f->config->userVO();
    // The extra parentheses keep the commas of the braced list from being read as separate macro
    // arguments.
    QCOMPARE((QStringList{record.userId, record.acctNr, record.token}), user);
    // Derived from the expected token, not from the event, because a failure can store too. For
    // "t4" the typed password and a token date are expected although the event is a failure; for
    // "tok-old" the password remains "stored-pass" and there is no token date.
    const bool stored = user.last() != "tok-old";
    QCOMPARE(record.password, stored ? QString("typed-pass") : QString("stored-pass"));
    QCOMPARE(f->config->settings()->tokenDate.isValid(), stored);
    QCOMPARE(watch.changesOf({"tokenDate"}).size(), stored ? 1 : 0);
    // No answer, not even an unreadable one, may lead to another request.
    QCOMPARE(f->gateway.requestCount(), 1);
}

// Follows one model through a refusal, an acceptance and a repeated acceptance. A refusal stays in
// memory only; an acceptance also writes the answer and the user to the encrypted storage.
void tst_LoginModel::acceptedSignInIsStored()
{
    // The answers are given in this order: the first sign-in is refused, the second accepted.
    f->serve("/login", {Response::json(auth(R"("success":false,"code":"1","msg":"Locked")")),
                        Response::json(SIGNED_IN)});
    run(Operation::SignIn);
    QTRY_VERIFY(f->recorder.contains(AppDataEvent::LOGIN_FAILURE));
    QCOMPARE(f->login->loginResponseVO().msg, QString("Locked"));
    // The refusal is in the model (its msg was just read), but must not have become a row.
    QVERIFY(f->encrypted->getAllItems<LoginResponseVO>().isEmpty());
    // Moves the clock on by a minute between the sign-ins, so a token date taken at any earlier
    // moment fails the comparison with now() below.
    f->time.advance(60000);
    run(Operation::SignIn);
    QTRY_VERIFY(f->recorder.contains(AppDataEvent::LOGIN_SUCCESS));

    // The token and the user id of the answer are missing here because they are checked in the
    // user record further down.
    LoginResponseVO expected;
    expected.success = "true";
    expected.code = "0";
    expected._elapsedTime = "12";
    expected.timeStamp = "2026-01-15T12:00:00Z";
    expected.frstLognAtmpt = "N";
    expected.tempPswrdExpired = "N";
    // SIGNED_IN has no msg, so the text of the earlier refusal remains: fields that an answer
    // lacks keep their previous value in the model, and they are stored with it.
    expected.msg = "Locked";
    const QList<LoginResponseVO> rows = f->encrypted->getAllItems<LoginResponseVO>();
    QCOMPARE(rows.size(), 1);
    // The row's id can't be known beforehand. Copying it allows the whole objects to be compared,
    // first with the row and then with the model's copy, which must therefore carry the same id.
    expected.id = rows.first().id;
    QCOMPARE(rows.first(), expected);
    QCOMPARE(f->login->loginResponseVO(), expected);
    const QList<UserVO> users = f->encrypted->getAllItems<UserVO>();
    QCOMPARE(users.size(), 1);
    QCOMPARE(users.first().userId, QString("REP-7"));
    QCOMPARE(users.first().password, QString("typed-pass"));
    QCOMPARE(users.first().token, QString("tok-new"));
    QCOMPARE(f->config->settings()->tokenDate, f->time.now());

    // A new token at the same moment stamps the same time: nothing to announce.
    const SettingsWatch watch(*f->config);
    // Without this the LOGIN_SUCCESS recorded above would satisfy the wait below before the new
    // answer has come.
    f->recorder.clear();
    f->serve("/login", {Response::json(SIGNED_IN)});
    run(Operation::SignIn);
    QTRY_VERIFY(f->recorder.contains(AppDataEvent::LOGIN_SUCCESS));
    QCOMPARE(watch.changesOf({"tokenDate"}), QList<QStringList>());
}

// Each operation fails in two ways: the connection is refused because the gateway was stopped, or
// the request arrives and is never answered.
void tst_LoginModel::transportFailureIsOnlyANetworkError_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<bool>("hang");
    QTest::newRow("sign-in, refused connection") << Operation::SignIn << false;
    QTest::newRow("sign-in, no answer") << Operation::SignIn << true;
    QTest::newRow("check, refused connection") << Operation::Check << false;
    QTest::newRow("check, no answer") << Operation::Check << true;
    QTest::newRow("change, refused connection") << Operation::Change << false;
    QTest::newRow("change, no answer") << Operation::Change << true;
}

void tst_LoginModel::transportFailureIsOnlyANetworkError()
{
    QFETCH(Operation, operation);
    QFETCH(bool, hang);
    // A static value that outlives the fixture. Starting from a different code shows that this
    // failure is what set "018".
    AppConstants::API_ERROR_CODE = "001";
    Response never;
    never.hang = true;
    // Both paths hang, because the same test body serves the sign-in and the check on /login and
    // the change on /changePassword.
    f->serve("/login", {never});
    f->serve("/changePassword", {never});
    // Has to match the advance(300) below, which is what makes the hanging request run into its
    // timeout.
    Settings::setOverride("httpIdleTimeoutMs", 300);
    if (!hang)
        f->gateway.stop();
    run(operation);
    if (hang) {
        // The request has to be on its way before the clock moves; otherwise the 300 ms could pass
        // before its timeout had begun to count.
        QVERIFY(f->gateway.waitForRequests(1));
        f->time.advance(300);
    }

    const Event outcome = onlyOutcome();
    QCOMPARE(outcome.type(), AppErrorEvent::NETWORK_FAILURE.type);
    // The event carries no data at all; the reason is found in API_ERROR_CODE.
    QVERIFY(!outcome.data().isValid());
    QCOMPARE(AppConstants::API_ERROR_CODE, QString("018"));
    QCOMPARE(f->config->userVO().token, QString("tok-old"));
}

// Expected bodies are built by copying a smaller one and adding fields, so what differs between
// the operations can be read from the added lines.
void tst_LoginModel::requestBodies_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("enableZantMarket");
    QTest::addColumn<int>("rolloutComplete");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonObject>("expected");

    const QJsonObject common{
        {"mrktCd", "AU"}, {"langCd", "en"}, {"devKey", "key-login"}, {"version", "3.1"}};
    QJsonObject signIn = common;
    signIn["userId"] = "rep7typed";
    signIn["password"] = "typed-pass";
    QJsonObject rolledOut = signIn;
    rolledOut["isZantRolloutComplete"] = "Y";
    QJsonObject notRolledOut = signIn;
    notRolledOut["isZantRolloutComplete"] = "N";
    QJsonObject check = common;
    check["userId"] = "rep7";
    check["password"] = "checked-pass";
    QJsonObject change = common;
    change["userId"] = "rep7";
    // The user id is sent as the account number too, although the number in the record is A77.
    change["acctNr"] = "rep7";
    change["token"] = "tok-old";
    change["newPassword"] = "new-pass-1";
    change["passwordHint"] = "my hint";

    // The rollout flag depends on two settings. With enableZantMarket at 0 it is left out, even
    // though the rollout setting is 1 here. With enableZantMarket at 1, a rollout setting of 1 is
    // sent as "Y" and 0 as "N".
    QTest::newRow("sign-in") << Operation::SignIn << 0 << 1 << "/login" << signIn;
    QTest::newRow("sign-in, web ordering rolled out")
        << Operation::SignIn << 1 << 1 << "/login" << rolledOut;
    QTest::newRow("sign-in, web ordering not rolled out")
        << Operation::SignIn << 1 << 0 << "/login" << notRolledOut;
    // Both settings are on for the check and for the change, and still neither body has the flag:
    // it belongs to the sign-in alone.
    QTest::newRow("check, web ordering rolled out")
        << Operation::Check << 1 << 1 << "/login" << check;
    QTest::newRow("change, keyed as the sign-in")
        << Operation::Change << 1 << 1 << "/changePassword" << change;
}

void tst_LoginModel::requestBodies()
{
    QFETCH(Operation, operation);
    QFETCH(int, enableZantMarket);
    QFETCH(int, rolloutComplete);
    QFETCH(QString, path);
    QFETCH(QJsonObject, expected);
    f->config->setSetting(&AppConfigVO::enableZantMarket, enableZantMarket);
    f->config->setSetting(&AppConfigVO::isZantRolloutComplete, rolloutComplete);
    // The content of the answer doesn't matter here, since only the request is examined.
    f->serve(path, {Response::json("{}")});
    run(operation);
    QVERIFY(f->gateway.waitForRequests(1));

    const QJsonObject body = f->gateway.lastRequest().json().object();
    QCOMPARE(f->gateway.lastRequest().path, path);
    // The body has a single top-level key, "login" or "passwordReq" depending on the path. The
    // object under it is compared as a whole, so an unexpected extra field fails as well as a
    // missing one.
    QCOMPARE(body.keys().size(), 1);
    QCOMPARE(body.value(path == "/login" ? "login" : "passwordReq").toObject(), expected);
}

void tst_LoginModel::loggedCopiesHideCredentials()
{
    // Set before the calls, because the password change sends the token along and so would expose
    // it in an unmasked copy.
    f->config->userVO().token = "tok-secret-9";
    f->serve("/login", {Response::json(auth(R"("success":false)"))});
    f->serve("/changePassword", {Response::json(R"({"passwordResp":{"success":false}})")});
    // No operation is awaited before the next one starts; the waits follow after the loop.
    for (Operation operation : {Operation::SignIn, Operation::Check, Operation::Change})
        run(operation);
    QVERIFY(f->gateway.waitForRequests(3));
    // The copies are read only when everything has settled, so that nothing logged late escapes
    // the search.
    QTRY_VERIFY(f->idle());

    const QList<Event> announced = f->recorder.events(LogEvent::SAVE_REQUEST_LOG);
    QCOMPARE(announced.size(), 3);
    // Joins both places where a request is copied to, the debug log and the data of the announced
    // events, so one search covers them.
    QString copies = f->debugLog();
    for (const Event& event : announced)
        copies += QJsonDocument::fromVariant(event.data()).toJson();
    for (const char* secret : {"typed-pass", "checked-pass", "new-pass-1", "tok-secret-9"})
        QVERIFY2(!copies.contains(secret), secret);
    // The masked fields must still be there. Leaving them out of the copies would pass the search
    // above, but not these two checks.
    QVERIFY(copies.contains(R"("password":"********")"));
    QVERIFY(copies.contains(R"("newPassword":"********")"));
    // The user name stays readable, which also shows that the debug log was written and the search
    // above did not run over an empty text.
    QVERIFY(f->debugLog().contains("rep7typed"));
    // What was sent keeps the real values.
    QCOMPARE(LoginFixture::fieldsOf(f->gateway.requests().at(0), "login").value("password"),
             QJsonValue("typed-pass"));
}

void tst_LoginModel::secretsCrossANetworkOnlyOverHttps_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<bool>("loopback");
    QTest::addColumn<QString>("secret");
    // Pairs each operation with the password it would send. The loop below makes two rows of each,
    // so four calls give eight rows.
    const QList<std::tuple<const char*, Operation, QString>> calls{
        {"sign-in", Operation::SignIn, "typed-pass"},
        {"password check", Operation::Check, "checked-pass"},
        {"silent renewal", Operation::Renewal, "stored-pass"},
        {"password change", Operation::Change, "new-pass-1"}};
    for (const auto& [name, operation, secret] : calls) {
        QTest::addRow("%s, plain http to another machine", name) << operation << false << secret;
        QTest::addRow("%s, plain http over loopback", name) << operation << true << secret;
    }
}

// A password crosses a network only encrypted: over plain http to another machine nothing is
// sent and the step ends as a transport failure; the tests' loopback gateway still gets it.
void tst_LoginModel::secretsCrossANetworkOnlyOverHttps()
{
    QFETCH(Operation, operation);
    QFETCH(bool, loopback);
    QFETCH(QString, secret);
    f->serve("/login", {Response::json(auth(R"("success":false)"))});
    f->serve("/changePassword", {Response::json(R"({"passwordResp":{"success":false}})")});
    // Replaced before the operation starts. Left as it is, the base URL leads to the fake gateway.
    if (!loopback)
        f->directory->baseUrl = "http://gateway.example";
    run(operation);

    // The counterpart to the refusal: without it, a model that never sends anything would pass.
    if (loopback) {
        QVERIFY(f->gateway.waitForRequests(1));
        QVERIFY(f->gateway.lastRequest().body.contains(secret.toUtf8()));
        return;
    }
    // There is no request to wait for at the gateway. The clock is advanced by zero, and the
    // failure is expected directly afterwards.
    f->time.advance(0);
    QVERIFY2(f->debugLog().contains("NOT SENT: http://gateway.example/"),
             qPrintable(f->debugLog()));
    // The blocked call ends as other transport failures do: one network error and code "018".
    QCOMPARE(f->recorder.count(AppErrorEvent::NETWORK_FAILURE), 1);
    QCOMPARE(AppConstants::API_ERROR_CODE, QString("018"));
    QVERIFY(f->idle());
}

// The check uses the same path and the same "auth" answers as the sign-in, but announces its own
// events and changes less of the record.
void tst_LoginModel::passwordCheck_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("token");

    QTest::newRow("accepted") << auth(R"("success":true,"token":"tok-checked")")
                              << AppDataEvent::PASSWORD_VALIDATION_SUCCESS.type << "tok-checked";
    QTest::newRow("refused") << auth(R"("success":false,"code":"10108","msg":"Wrong")")
                             << AppDataEvent::PASSWORD_VALIDATION_FAILURE.type << "tok-old";
    QTest::newRow("its own 600 is a refusal")
        << auth(R"("success":false,"code":"600")") << AppDataEvent::PASSWORD_VALIDATION_FAILURE.type
        << "tok-old";
    // Unlike the sign-in, which reports an unreadable answer as LOGIN_FAILURE with a message, the
    // check reports it as a result error.
    QTest::newRow("unreadable") << QByteArray("<html/>") << AppErrorEvent::ON_RESULT_ERROR.type
                                << "tok-old";
}

// An accepted check takes over the new token and its date and nothing more: the user id and the
// stored password stay, even though a different password was checked.
void tst_LoginModel::passwordCheck()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, event);
    QFETCH(QString, token);
    f->login->setCallFrom("rep_screen_lock");
    f->serve("/login", {Response::json(answer)});
    run(Operation::Check);

    QCOMPARE(onlyOutcome().type(), event);
    const UserVO& user = f->config->userVO();
    QCOMPARE(user.token, token);
    QCOMPARE(user.password, QString("stored-pass"));
    QCOMPARE(user.userId, QString("rep7"));
    // The expected token tells the rows apart: only the accepted row expects something other than
    // "tok-old".
    const bool accepted = token != "tok-old";
    QCOMPARE(f->config->settings()->tokenDate.isValid(), accepted);
    const QList<UserVO> stored = f->encrypted->getAllItems<UserVO>();
    // An acceptance writes the user record as one row, with the stored password and not the
    // checked one. The other answers write nothing.
    QCOMPARE(stored.size(), accepted ? 1 : 0);
    if (accepted)
        QCOMPARE(stored.first().password, QString("stored-pass"));
    // The value set before the check must survive it, whatever the answer was.
    QCOMPARE(f->login->callFrom(), QString("rep_screen_lock"));
    QVERIFY(f->encrypted->getAllItems<LoginResponseVO>().isEmpty());
}

void tst_LoginModel::passwordChange_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QVariantMap>("data");

    const QString refused = AppDataEvent::CHANGE_PASSWORD_FAILURE.type;
    QTest::newRow("accepted") << QByteArray(R"({"passwordResp":{"success":true}})")
                              << AppDataEvent::CHANGE_PASSWORD_SUCCESS.type << NO_DATA;
    // Errors are assigned by fieldName and not by position: newPassword fills "message" and
    // passwordHint fills "messagePwdHint", even when the hint comes first.
    QTest::newRow("hint first, then new password")
        << QByteArray(R"({"passwordResp":{"success":false,"errors":[)"
                      R"({"fieldName":"passwordHint","errMsg":"Hint too long"},)"
                      R"({"fieldName":"newPassword","errMsg":"Too short"}]}})")
        << refused << QVariantMap{{"message", "Too short"}, {"messagePwdHint", "Hint too long"}};
    // For one field the last entry wins, so "second" replaces "first". The field "other" adds
    // nothing to the event.
    QTest::newRow("a later entry replaces an earlier one")
        << QByteArray(R"({"passwordResp":{"success":false,"errors":[)"
                      R"({"fieldName":"newPassword","errMsg":"first"},)"
                      R"({"fieldName":"other","errMsg":"ignored"},)"
                      R"({"fieldName":"newPassword","errMsg":"second"}]}})")
        << refused << QVariantMap{{"message", "second"}};
    // The general msg "No" is not passed on; without field errors the failure carries no data.
    QTest::newRow("no field errors")
        << QByteArray(R"({"passwordResp":{"success":false,"code":"1","msg":"No"}})") << refused
        << NO_DATA;
    // Valid JSON in the wrong envelope. The success inside "auth" must not be taken for an
    // accepted change.
    QTest::newRow("unreadable") << QByteArray(R"({"auth":{"success":true}})")
                                << AppErrorEvent::ON_RESULT_ERROR.type
                                << QVariantMap{{"functionName", "onResult"},
                                               {"className", "LoginModel"},
                                               {"apiErrorCode", "018"},
                                               {"desc", "The answer has no \"passwordResp\""},
                                               {"errCode", "0"}};
}

void tst_LoginModel::passwordChange()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, event);
    QFETCH(QVariantMap, data);
    f->serve("/changePassword", {Response::json(answer)});
    run(Operation::Change);

    const Event outcome = onlyOutcome();
    QCOMPARE(outcome.type(), event);
    QCOMPARE(outcome.dataMap(), data);
    const bool accepted = event == AppDataEvent::CHANGE_PASSWORD_SUCCESS.type;
    // Only an accepted password is used by later renewals, and it is not stored by the change.
    QCOMPARE(f->config->userVO().password, accepted ? QString("new-pass-1") : "stored-pass");
    QVERIFY(f->encrypted->getAllItems<UserVO>().isEmpty());
    // Among these rows only the unreadable one has "className" in its data. For it the log must
    // also hold the last action and the raw answer.
    if (!accepted && data.contains("className")) {
        QVERIFY(f->debugLog().contains("Last Action : "));
        QVERIFY(f->debugLog().contains("RESPONSE\n" + QString::fromUtf8(answer)));
    }
}

// Two rows are stored to show which one is loaded: the first.
void tst_LoginModel::storedAnswerLoadsAndResets()
{
    LoginResponseVO first;
    first.code = "first";
    LoginResponseVO second;
    second.code = "second";
    QVERIFY(f->encrypted->saveItem(first));
    QVERIFY(f->encrypted->saveItem(second));
    f->login->getData();
    QCOMPARE(f->login->loginResponseVO().code, QString("first"));

    // The reset has to empty both the model and the storage. The second getData() shows that no
    // row is left from which the old answer could return.
    f->login->resetModel();
    QCOMPARE(f->login->loginResponseVO(), LoginResponseVO());
    QVERIFY(f->encrypted->getAllItems<LoginResponseVO>().isEmpty());
    f->login->getData();
    QCOMPARE(f->login->loginResponseVO(), LoginResponseVO());
}

// Runs the tests on a QCoreApplication, without a GUI. The .moc include after it is needed because
// a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_LoginModel)
#include "tst_LoginModel.moc"
