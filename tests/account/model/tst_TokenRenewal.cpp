/*
 * Checks what follows when a data service answers that the token has expired: the login model
 * signs in again without announcing it, and the waiting calls are repeated with the new token. The
 * fake gateway plays both sides, judging each data request by the token it carries. A test
 * therefore serves the login answers first, calls load() on a model and then counts requests,
 * refreshes and answers. Nothing starts the renewal directly; the expired answer does.
 */
#include "account/LoginFixture.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"

namespace {
using Response = FakeGateway::Response;

// Only success and a token: a renewal needs no user id or account number.
const QByteArray RENEWED = R"({"auth":{"success":true,"token":"tok-renewed"}})";
// Code 600 in a data service's answer is what starts the renewal.
const QByteArray EXPIRED = R"({"resp":{"success":false,"code":"600","msg":"expired"}})";
const QByteArray OK = R"({"resp":{"success":true,"code":"0"}})";

// Holds an answer back for some milliseconds, so that several operations are open at once and
// their answers can overtake each other.
Response delayed(const QByteArray& body, int ms)
{
    Response response = Response::json(body);
    response.delayMs = ms;
    return response;
}
} // namespace

// Needed for the Response column of failedRenewalResendsNothing_data(); it has to stand outside
// the unnamed namespace.
Q_DECLARE_METATYPE(FakeGateway::Response)

// The silent renewal of real signed-in models through the login model: one sign-in with the
// stored credentials for every model that waits, each re-sent once with the new token, and
// every failure ending the renewal so that a later expiry starts a new one.
class tst_TokenRenewal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void renewalSignsInWithStoredCredentials();
    void overlappingOperationsKeepTheirOwnAnswers();
    void failedRenewalResendsNothing_data();
    void failedRenewalResendsNothing();
    void resentCallExpiringAgainIsRefused();

private:
    // The services of both models: expired for every token but the renewed one.
    void serveModels(bool alwaysExpired = false);
    QList<FakeGateway::Request> renewals() const;

    std::unique_ptr<LoginFixture> f;
};

void tst_TokenRenewal::init()
{
    f = std::make_unique<LoginFixture>();
}

void tst_TokenRenewal::cleanup()
{
    f.reset();
}

// The token decides the answer: "tok-old" gets EXPIRED and "tok-renewed" gets OK. With
// alwaysExpired set, "tok-renewed" gets EXPIRED as well. The handler runs after this method has
// returned, so it captures the flag by value.
void tst_TokenRenewal::serveModels(bool alwaysExpired)
{
    for (const QString path : {"/getRepInfo", "/getCustomers"}) {
        f->gateway.handle(path, [alwaysExpired](const FakeGateway::Request& request) {
            const QString token = LoginFixture::fieldsOf(request, "req").value("token").toString();
            const bool renewed = !alwaysExpired && token == "tok-renewed";
            return Response::json(renewed ? OK : EXPIRED);
        });
    }
}

// Sign-in, check and renewal all arrive at /login and are told apart by their password: in these
// tests only the renewal sends "stored-pass".
QList<FakeGateway::Request> tst_TokenRenewal::renewals() const
{
    QList<FakeGateway::Request> found;
    for (const FakeGateway::Request& request : f->gateway.requestsTo("/login")) {
        if (LoginFixture::fieldsOf(request, "login").value("password") == "stored-pass")
            found << request;
    }
    return found;
}

void tst_TokenRenewal::renewalSignsInWithStoredCredentials()
{
    // Both settings are on, which would put the rollout flag into a typed sign-in. The body
    // expected below has none, so the renewal must leave it out.
    f->config->setSetting(&AppConfigVO::enableZantMarket, 1);
    f->config->setSetting(&AppConfigVO::isZantRolloutComplete, 1);
    serveModels();
    f->serve("/login", {Response::json(RENEWED)});
    f->first->load();
    QTRY_COMPARE(f->first->answers, 1);
    QTRY_VERIFY(f->idle());

    QCOMPARE(f->gateway.requestCount("/login"), 1);
    const QJsonObject expected{{"userId", "rep7"}, {"password", "stored-pass"}, {"mrktCd", "AU"},
                               {"langCd", "en"},   {"devKey", "key-login"},     {"version", "3.1"}};
    QCOMPARE(LoginFixture::fieldsOf(f->gateway.requestsTo("/login").first(), "login"), expected);
    QCOMPARE(f->first->refreshes, 1);
    // A successful renewal is silent: no data event and no error event.
    QCOMPARE(f->outcomes(), QStringList());

    const QList<UserVO> users = f->encrypted->getAllItems<UserVO>();
    QCOMPARE(users.size(), 1);
    QCOMPARE(users.first().token, QString("tok-renewed"));
    QCOMPARE(users.first().password, QString("stored-pass"));
    QCOMPARE(f->config->settings()->tokenDate, f->time.now());
    // Blank settings replace those in memory, so the token date read back by getData() can only
    // come from the storage.
    f->config->setSettings(AppConfigVO());
    QVERIFY(f->config->getData());
    QCOMPARE(f->config->settings()->tokenDate, f->time.now());
    QVERIFY(f->encrypted->getAllItems<LoginResponseVO>().isEmpty());
}

// Runs a sign-in, a check and two expiring loads at the same time. The renewal is answered after
// 300 ms and the other two login calls after 700 ms, so its answer overtakes theirs and would show
// if answers were matched by order.
void tst_TokenRenewal::overlappingOperationsKeepTheirOwnAnswers()
{
    serveModels();
    f->gateway.handle("/login", [](const FakeGateway::Request& request) {
        const QString password =
            LoginFixture::fieldsOf(request, "login").value("password").toString();
        if (password == "typed-pass")
            return delayed(R"({"auth":{"success":true,"token":"tok-signin","userId":"REP-7",)"
                           R"("code":"signin"}})",
                           700);
        if (password == "checked-pass")
            return delayed(R"({"auth":{"success":true,"token":"tok-checked"}})", 700);
        return delayed(RENEWED, 300);
    });
    f->login->validateRepUser("rep7typed", "typed-pass");
    f->login->validatePassword("rep7", "checked-pass");
    f->first->load();
    f->second->load();
    // Seen while the renewal is still open: both models wait for it, and the second doesn't start
    // one of its own.
    QTRY_COMPARE(f->login->modelsAwaitingToken(), qsizetype(2));
    QTRY_VERIFY(f->first->answers == 1 && f->second->answers == 1);
    QTRY_COMPARE(f->outcomes().size(), 2);
    QTRY_VERIFY(f->idle());

    QCOMPARE(renewals().size(), 1);
    // One sign-in, one check and one renewal.
    QCOMPARE(f->gateway.requestCount("/login"), 3);
    QCOMPARE(f->first->refreshes, 1);
    QCOMPARE(f->second->refreshes, 1);
    // Each service is called twice: once with the expired token and once more after the renewal.
    QCOMPARE(f->gateway.requestCount("/getRepInfo"), 2);
    QCOMPARE(f->gateway.requestCount("/getCustomers"), 2);
    QStringList outcomes = f->outcomes();
    // The sign-in and the check are held back equally long, so either may finish first. Sorting
    // makes the comparison independent of that; the expected list is therefore in sorted order
    // too.
    outcomes.sort();
    QCOMPARE(outcomes, (QStringList{AppDataEvent::LOGIN_SUCCESS.type,
                                    AppDataEvent::PASSWORD_VALIDATION_SUCCESS.type}));
    // The sign-in keeps its own typed password; neither the check nor the renewal replaced it.
    QCOMPARE(f->config->userVO().password, QString("typed-pass"));
    QCOMPARE(f->config->userVO().userId, QString("REP-7"));
    // The code "signin" occurs only in the answer to the typed sign-in, so neither of the other
    // answers has ended up in the model.
    QCOMPARE(f->login->loginResponseVO().code, QString("signin"));
    QCOMPARE(f->login->modelsAwaitingToken(), qsizetype(0));
}

// Of the refusals only 401 carries data, with the text under "msg" and not "message". The other
// codes announce a failure with an empty map.
void tst_TokenRenewal::failedRenewalResendsNothing_data()
{
    QTest::addColumn<Response>("failure");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QVariantMap>("data");

    Response never;
    never.hang = true;
    QTest::newRow("refused with 401")
        << Response::json(R"({"auth":{"success":false,"code":"401","msg":"Bad credentials"}})")
        << AppDataEvent::LOGIN_FAILURE.type
        << QVariantMap{{"msg", "Bad credentials"}, {"errorCode", "401"}};
    QTest::newRow("refused with another code")
        << Response::json(R"({"auth":{"success":false,"code":"10108","msg":"Locked"}})")
        << AppDataEvent::LOGIN_FAILURE.type << QVariantMap();
    // A 600 in the renewal's own answer must end it and not start another renewal.
    QTest::newRow("its own 600") << Response::json(R"({"auth":{"success":false,"code":"600"}})")
                                 << AppDataEvent::LOGIN_FAILURE.type << QVariantMap();
    QTest::newRow("no answer") << never << AppErrorEvent::NETWORK_FAILURE.type << QVariantMap();
    // Not JSON at all, so the description is the text of Qt's JSON parser.
    QTest::newRow("unreadable") << Response::text("<html>Bad gateway</html>", 502, "text/html")
                                << AppErrorEvent::ON_RESULT_ERROR.type
                                << QVariantMap{{"functionName", "onResult"},
                                               {"className", "LoginModel"},
                                               {"apiErrorCode", "018"},
                                               {"desc", "illegal value"},
                                               {"errCode", "5"}};
}

void tst_TokenRenewal::failedRenewalResendsNothing()
{
    QFETCH(Response, failure);
    QFETCH(QString, event);
    QFETCH(QVariantMap, data);
    // Static and shared between tests; a different starting value shows that the hanging row sets
    // "018" itself.
    AppConstants::API_ERROR_CODE = "001";
    Settings::setOverride("httpIdleTimeoutMs", 300);
    serveModels();
    // The failure answers the first renewal, and RENEWED is kept for the one started by the second
    // load() below.
    f->serve("/login", {failure, Response::json(RENEWED)});
    f->first->load();
    // The first request is the expired data call and the second the renewal. The clock may move
    // only when the renewal has arrived, or the timeout would not hit it.
    QVERIFY(f->gateway.waitForRequests(2));
    if (failure.hang)
        f->time.advance(300);
    QTRY_COMPARE(f->outcomes(), QStringList{event});
    QTRY_VERIFY(f->idle());

    // The event class is chosen by the start of the name: types beginning with "login" are looked
    // up as AppDataEvent, the others as AppErrorEvent.
    QCOMPARE(
        f->recorder
            .last(EventKey{event.startsWith("login") ? "AppDataEvent" : "AppErrorEvent", event})
            .dataMap(),
        data);
    if (failure.hang)
        QCOMPARE(AppConstants::API_ERROR_CODE, QString("018"));
    if (event == AppErrorEvent::ON_RESULT_ERROR.type) {
        QVERIFY(f->debugLog().contains("Last Action : "));
        QVERIFY(f->debugLog().contains("RESPONSE\n<html>Bad gateway</html>"));
    }
    // One request only: after a failed renewal the waiting call is dropped, not repeated, and no
    // model is left in the queue. A leftover entry could keep the next expiry from starting a
    // renewal.
    QCOMPARE(f->gateway.requestCount("/getRepInfo"), 1);
    QCOMPARE(f->first->refreshes, 0);
    QCOMPARE(f->first->callsAwaitingToken(), 0);
    QCOMPARE(f->login->modelsAwaitingToken(), qsizetype(0));
    QCOMPARE(f->config->userVO().token, QString("tok-old"));

    // The next expiry starts a renewal of its own.
    f->first->load();
    QTRY_COMPARE(f->first->answers, 1);
    // The failed renewal and the new one.
    QCOMPARE(f->gateway.requestCount("/login"), 2);
    QCOMPARE(f->first->refreshes, 1);
}

// Guards against an endless loop. The first call expires, one renewal brings "tok-renewed", the
// repeated call expires again and is then refused: two data requests, but a single sign-in.
void tst_TokenRenewal::resentCallExpiringAgainIsRefused()
{
    serveModels(true);
    f->serve("/login", {Response::json(RENEWED)});
    f->first->load();
    QTRY_COMPARE(f->first->refusals, 1);
    QTRY_VERIFY(f->idle());

    QCOMPARE(f->gateway.requestCount("/login"), 1);
    QCOMPARE(f->gateway.requestCount("/getRepInfo"), 2);
    QCOMPARE(f->first->refreshes, 1);
    QCOMPARE(f->outcomes(), QStringList{AppErrorEvent::ON_RESULT_ERROR.type});
    QCOMPARE(f->login->modelsAwaitingToken(), qsizetype(0));
}

QTEST_GUILESS_MAIN(tst_TokenRenewal)
#include "tst_TokenRenewal.moc"
