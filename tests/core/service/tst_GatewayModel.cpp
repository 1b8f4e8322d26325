/*
 * Puts models derived from GatewayModel through whole calls: building the envelope, parking a call
 * while an expired token is renewed, sending it again, and turning refusals, unusable answers and
 * broken transfers into error events. A test first calls startContext(), which places a
 * configuration, two models and, if wanted, a token renewer in one Context. It then scripts the
 * gateway's answers per service, calls load() or loadPublic(), and waits on the lists the model's
 * hooks fill or on the events the recorder collects. In the renewal tests nothing moves on until
 * the test itself makes the renewer supply a token or fail.
 */
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/model/LogModel.h"
#include "core/service/GatewayModel.h"
#include "core/service/IErrorTexts.h"
#include "core/service/IRetryRegistry.h"
#include "core/service/IServiceDirectory.h"
#include "core/service/IUserSession.h"
#include "core/utils/Utils.h"
#include "platform/network/SendRule.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeTime.h"
#include "support/FakeTokenRenewer.h"
#include "support/TempAppStorage.h"

#include <QFile>
#include <QJsonObject>
#include <QPointer>
#include <QTest>
#include <QUrl>

#include <memory>
#include <stdexcept>

namespace {
// The configuration holder's side of the convention: addresses on the fake gateway, a signed-in
// session, error texts by code and the retry target.
class FakeConfig : public Bean,
                   public IServiceDirectory,
                   public IUserSession,
                   public IRetryRegistry,
                   public IErrorTexts {
    Q_OBJECT
public:
    // The fake gateway's address, set by startContext(). A service id is appended after a slash,
    // so each service has its own path there.
    QString baseUrl;
    QString currentToken = "T1";
    QString zant;
    QHash<QString, QString> texts;
    // Counts the calls, so a test can tell one stored token from the same token stored twice.
    int tokensStored = 0;
    // Turns null when the model is destroyed, so runRetryTarget() then returns false and does not
    // call into a dead object.
    QPointer<QObject> retryModel;
    QString retryMethod;

    QString getServiceURL(const QString& id) const override { return baseUrl + "/" + id; }
    // Differs per service, which lets the envelope test see that the key belongs to the service
    // called.
    QString getAPIKey(const QString& id) const override { return "key-" + id; }
    // The private and the public version differ so that an envelope shows which of the two was
    // chosen.
    QString getAPIPrivateVersion(const QString&) const override { return "2.0"; }
    QString getAPIPublicVersion(const QString&) const override { return "1.0"; }
    bool checkAPI(const QString&) const override { return true; }

    QString marketCode() const override { return "AU"; }
    QString langCode() const override { return "en"; }
    QString userId() const override { return "rep7"; }
    QString acctNr() const override { return "A77"; }
    QString token() const override { return currentToken; }
    // From here on token() returns the new value, so later envelopes pick it up.
    void storeToken(const QString& token) override
    {
        currentToken = token;
        ++tokensStored;
    }
    QString zantRolloutComplete() const override { return zant; }

    void setRetryTarget(QObject* model, const QString& method) override
    {
        retryModel = model;
        retryMethod = method;
    }
    // Calls the method by its name through Qt's meta object, which works only for slots and
    // methods marked Q_INVOKABLE. An unknown name gives false and no compile error.
    bool runRetryTarget() override
    {
        return retryModel && QMetaObject::invokeMethod(retryModel, retryMethod.toLatin1());
    }

    // A code without an entry keeps the fallback, which is how a refusal ends up showing the
    // gateway's own message.
    QString getErrorMsgByCode(const QString& code, const QString& fallback, int,
                              const QString&) const override
    {
        return texts.value(code, fallback);
    }
};

// A signed-in profile load, as the feature models write theirs.
class ProfileModel : public GatewayModel {
    Q_OBJECT
public:
    // startContext() gives the second model another id, so the two models' requests can be told
    // apart by path.
    QString serviceId = "getRepInfo";
    bool retry = true;
    bool faultIsInvalidData = false;
    bool throwInParse = false;
    bool reportsDataNotFound = false;
    // When set, an answer that reports no success goes to onAnswer() too; a gateway fault still
    // ends in onRefused().
    bool readsEveryAnswer = false;
    bool leavesOutEmptyCredentials = false;
    // The envelope member read from the tree, when set.
    QString treeMember;
    // Each answer's arrival, before it is read, and each re-send, as "action" entries.
    QStringList arrivals;
    QStringList resends;
    // A re-send carries this channel instead, when set.
    QString resendChannel;
    // Read by load() alone. The public call carries no token, so it has none to renew either way.
    bool renewsToken = true;
    int awaitedRenewals = 0;
    QList<GatewayAnswer> answers;
    QList<GatewayAnswer> refusals;

    // The name passed to registerRetry() has to match this method, and the method has to stay
    // Q_INVOKABLE, because the retry finds it by text. Registering comes before the call, so the
    // target is already set when the call fails.
    Q_INVOKABLE void load()
    {
        registerRetry("load");
        // The fields given here win over the common ones: "version" goes out as 9.9 although the
        // directory's private version is 2.0. "015" is the code that a broken transfer leaves in
        // AppConstants::API_ERROR_CODE.
        GatewayCall profile = GatewayCall("get_profile", serviceId, "profile")
                                  .answeredAs("profile")
                                  .withFields({{"channel", "mobileapp"}, {"version", "9.9"}})
                                  .asSignedIn()
                                  .withZantRollout()
                                  .withErrorCode("015")
                                  .offeringRetry(retry)
                                  .faultAsInvalidData(faultIsInvalidData);
        if (!renewsToken)
            profile.withoutTokenRenewal();
        profile.readsEveryAnswer = readsEveryAnswer;
        profile.leavesOutEmptyCredentials = leavesOutEmptyCredentials;
        if (!treeMember.isEmpty())
            profile.readingFromTree(treeMember);
        call(profile);
    }
    // Not signed in, without a retry target or an error code of its own. The action is a parameter
    // so that two overlapping calls can be told apart.
    void loadPublic(const QString& action)
    {
        call(GatewayCall(action, "getSocialProfile", "profile")
                 .answeredAs("profile")
                 .publicVersion());
    }

protected:
    void beforeAnswer(const GatewayCall& call) override { arrivals << call.action; }
    // The fields are those about to be sent again, so a change made here goes out with the
    // repeated request.
    void beforeResend(const GatewayCall& call, QVariantMap* fields) override
    {
        resends << call.action;
        if (!resendChannel.isEmpty())
            fields->insert("channel", resendChannel);
    }
    void onAnswer(const GatewayAnswer& answer) override
    {
        // Set before the throw, because the error report names the last action as the function
        // that failed.
        setLastAction("parseProfile");
        if (throwInParse)
            throw std::runtime_error("profile has no data");
        // Reached only when parsing did not throw, so an empty list also shows that no answer was
        // taken as read.
        answers << answer;
    }
    void onAwaitingToken(const GatewayAnswer& answer) override
    {
        // QCOMPARE returns from this hook when it fails, so a wrong code also leaves the counter
        // below unchanged.
        QCOMPARE(answer.code, QString("600"));
        ++awaitedRenewals;
    }
    void onRefused(const GatewayAnswer& answer) override
    {
        // Recorded before either report, so a test finds the refusal whichever event is raised.
        refusals << answer;
        if (reportsDataNotFound)
            reportDataNotFound(answer);
        else
            GatewayModel::onRefused(answer);
    }
};

// Carries no token, so the session keeps the one it has after this answer.
const QByteArray OK = R"({"profile":{"success":true,"code":"0","data":{"acctNr":"A77"}}})";
// The expiry code comes in two shapes, inside the service's own answer object and as a gateway
// fault beside it, and both must start a renewal.
const QByteArray EXPIRED = R"({"profile":{"success":false,"code":"600","msg":"expired"}})";
const QByteArray EXPIRED_FAULT = R"({"QVSFault":{"code":"600","msg":"token expired"}})";

// Gives an empty object when the body has no "profile", so a check that a field is absent means
// something only next to one that finds a field.
QJsonObject fieldsOf(const FakeGateway::Request& request)
{
    return request.json().object().value("profile").toObject();
}

QString readLog(const TempAppStorage& storage)
{
    QFile file(storage.filePath("log.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

// Context and models are not built in init(), since some tests need them without a renewer; each
// test that makes calls starts with startContext().
class tst_GatewayModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void envelopeCarriesCommonAndOwnFields();
    void expiredTokenResendsTheSameCall_data();
    void expiredTokenResendsTheSameCall();
    void modelsWaitingTogetherAreAllResentInOrder();
    void secondExpiryAfterRenewalTakesFailurePath();
    void failedRenewalDropsTheWaitingCalls();
    void withoutTokenRenewalExpiryIsARefusal();
    void expiryOfACallWithoutTokenIsARefusal_data();
    void expiryOfACallWithoutTokenIsARefusal();
    void transportFailureRecordsCodeAndRetryTarget_data();
    void transportFailureRecordsCodeAndRetryTarget();
    void unusableAnswerReportsResultError_data();
    void unusableAnswerReportsResultError();
    void treeMemberReadsAsTheDocumentWould_data();
    void treeMemberReadsAsTheDocumentWould();
    void refusals_data();
    void refusals();
    void callOptionsAndHooks();
    void dataNotFoundCarriesFirstError();
    void lateAnswerIsReadUnderItsOwnAction();
    void sessionAddresses_data();
    void sessionAddresses();
    void signedInCallOverPlainHttpIsNotSent();
    void answerPastTheLimitIsATransportFailure_data();
    void answerPastTheLimitIsATransportFailure();

private:
    void startContext(bool withRenewer = true);
    void serveAnswers(const QString& id, QList<QByteArray> bodies);
    int errorEvents() const;

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    // Set by startContext() from what the context returns, and not deleted by the tests. They are
    // of no use before that call or after cleanup() has reset the context.
    FakeConfig* m_config = nullptr;
    FakeTokenRenewer* m_renewer = nullptr;
    ProfileModel* m_model = nullptr;
    ProfileModel* m_other = nullptr;
};

void tst_GatewayModel::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_time = std::make_unique<FakeTime>();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    Utils::enableLog = true;
}

// The context was given the bus by reference and goes first, along with its models, while bus,
// gateway and clock are still there.
void tst_GatewayModel::cleanup()
{
    m_context.reset();
    Utils::enableLog = false;
    m_recorder.reset();
    m_bus.reset();
    m_gateway.reset();
    m_time.reset();
    m_storage.reset();
}

// Everything is added before start(). With withRenewer false, m_renewer stays null and must not be
// used by the test.
void tst_GatewayModel::startContext(bool withRenewer)
{
    m_context = std::make_unique<Context>(*m_bus);
    m_config = m_context->add<FakeConfig>("appConfigModel");
    m_config->baseUrl = m_gateway->url("").toString();
    m_renewer = withRenewer ? m_context->add<FakeTokenRenewer>("loginModel") : nullptr;
    m_model = m_context->add<ProfileModel>("repProfileModel");
    m_other = m_context->add<ProfileModel>("customerDetailsModel");
    m_other->serviceId = "GetCustomerDetails";
    m_context->start();
}

// Answers the requests to a service with the bodies in turn, the last one from then on.
void tst_GatewayModel::serveAnswers(const QString& id, QList<QByteArray> bodies)
{
    // The list is the handler's own copy and shrinks from call to call, which is why the lambda is
    // mutable. With {EXPIRED, OK} the first request takes EXPIRED, and each later one gets OK
    // because one body is left. The list must hold at least one body, as first() needs an element.
    m_gateway->handle("/" + id, [bodies](const FakeGateway::Request&) mutable {
        const QByteArray body = bodies.size() > 1 ? bodies.takeFirst() : bodies.first();
        return FakeGateway::Response::json(body);
    });
}

// Counts by event class and not by type, so a second alert of a different kind is noticed too.
// Each comparison adds 0 or 1.
int tst_GatewayModel::errorEvents() const
{
    int count = 0;
    for (const Event& event : m_recorder->events())
        count += event.eventClass() == AppErrorEvent::CLASS;
    return count;
}

// Sends one signed-in and one public call side by side. The first envelope is compared as a whole,
// so an extra field would fail the test as surely as an absent one.
void tst_GatewayModel::envelopeCarriesCommonAndOwnFields()
{
    startContext();
    m_config->zant = "Y";
    serveAnswers("getRepInfo", {R"({"profile":{"success":true,"token":"T9","data":{}}})"});
    serveAnswers("getSocialProfile", {OK});
    m_model->load();
    m_other->loadPublic("get_public");
    QTRY_COMPARE(m_model->answers.size() + m_other->answers.size(), 2);

    const QJsonObject signedIn = fieldsOf(m_gateway->requestsTo("/getRepInfo").first());
    const QJsonObject expected{{"devKey", "key-getRepInfo"},
                               {"version", "9.9"},
                               {"mrktCd", "AU"},
                               {"langCd", "en"},
                               {"userId", "rep7"},
                               {"acctNr", "A77"},
                               {"token", "T1"},
                               {"isZantRolloutComplete", "Y"},
                               {"channel", "mobileapp"}};
    QCOMPARE(signedIn, expected);
    // The public envelope takes the public version and has to leave out what identifies the
    // session.
    const QJsonObject open = fieldsOf(m_gateway->requestsTo("/getSocialProfile").first());
    QCOMPARE(open.value("version").toString(), QString("1.0"));
    QVERIFY(!open.contains("token") && !open.contains("userId") &&
            !open.contains("isZantRolloutComplete"));

    QCOMPARE(m_model->answers.first().call.action, QString("get_profile"));
    // The request still went out with T1; the T9 in its answer replaces it for later calls and is
    // stored exactly once.
    QCOMPARE(m_config->currentToken, QString("T9"));
    QCOMPARE(m_config->tokensStored, 1);
    QCOMPARE(errorEvents(), 0);
}

void tst_GatewayModel::expiredTokenResendsTheSameCall_data()
{
    QTest::addColumn<QByteArray>("expired");
    QTest::newRow("answer code 600") << EXPIRED;
    QTest::newRow("gateway fault 600") << EXPIRED_FAULT;
}

// While the renewal is open the call is parked: one request at the gateway, one call waiting, no
// error event.
void tst_GatewayModel::expiredTokenResendsTheSameCall()
{
    QFETCH(QByteArray, expired);
    startContext();
    serveAnswers("getRepInfo", {expired, OK});
    m_model->load();
    QTRY_COMPARE(m_renewer->requests(), 1);
    QCOMPARE(m_gateway->requestCount(), 1);
    QCOMPARE(m_model->callsAwaitingToken(), 1);
    QCOMPARE(m_model->awaitedRenewals, 1);

    m_renewer->supply("T2");
    QTRY_COMPARE(m_model->answers.size(), 1);
    const QList<FakeGateway::Request> sent = m_gateway->requests();
    QCOMPARE(sent.size(), 2);
    QJsonObject first = fieldsOf(sent.at(0));
    QCOMPARE(fieldsOf(sent.at(1)).value("token").toString(), QString("T2"));
    // Puts the new token into a copy of the first envelope; equality with the second then proves
    // that nothing else changed in the repeat.
    first["token"] = "T2";
    QCOMPARE(fieldsOf(sent.at(1)), first);
    QVERIFY(m_model->answers.first().afterRenewal);
    QCOMPARE(m_model->answers.first().call.action, QString("get_profile"));
    QCOMPARE(errorEvents(), 0);
}

// The second model fails first and so waits first. Two renewals are asked for, but they share a
// single sign-in, and its one token releases both calls.
void tst_GatewayModel::modelsWaitingTogetherAreAllResentInOrder()
{
    startContext();
    serveAnswers("getRepInfo", {EXPIRED, OK});
    serveAnswers("GetCustomerDetails", {EXPIRED_FAULT, OK});
    m_other->load();
    QTRY_COMPARE(m_renewer->requests(), 1);
    m_model->load();
    QTRY_COMPARE(m_renewer->requests(), 2);
    QCOMPARE(m_renewer->signIns(), 1);
    QCOMPARE(m_renewer->waiting(), 2);

    m_renewer->supply("T2");
    QTRY_COMPARE(m_model->answers.size() + m_other->answers.size(), 2);
    const QList<FakeGateway::Request> sent = m_gateway->requests();
    // Two expired attempts and two repeats. Entries 2 and 3 are the repeats, in the order in which
    // the calls began to wait.
    QCOMPARE(sent.size(), 4);
    QCOMPARE(sent.at(2).path, QString("/GetCustomerDetails"));
    QCOMPARE(sent.at(3).path, QString("/getRepInfo"));
    QCOMPARE(fieldsOf(sent.at(2)).value("token").toString(), QString("T2"));
    QCOMPARE(fieldsOf(sent.at(3)).value("token").toString(), QString("T2"));
    QCOMPARE(errorEvents(), 0);
}

// The single body answers both the first request and the repeat, so the new token looks expired as
// well. The call must then give up: two requests, one renewal, and a refusal marked as coming
// after a renewal.
void tst_GatewayModel::secondExpiryAfterRenewalTakesFailurePath()
{
    startContext();
    serveAnswers("getRepInfo", {EXPIRED});
    m_model->load();
    QTRY_COMPARE(m_renewer->requests(), 1);
    m_renewer->supply("T2");
    QTRY_COMPARE(m_recorder->count(AppErrorEvent::ON_RESULT_ERROR), 1);

    QCOMPARE(m_gateway->requestCount(), 2);
    QCOMPARE(m_renewer->requests(), 1);
    QCOMPARE(m_model->callsAwaitingToken(), 0);
    QVERIFY(m_model->refusals.first().afterRenewal);
    const QVariantMap data = m_recorder->last(AppErrorEvent::ON_RESULT_ERROR).dataMap();
    QCOMPARE(data.value("errCode").toString(), QString("600"));
    QCOMPARE(data.value("desc").toString(), QString("expired"));
}

// The failed renewal empties the waiting list without an error event. The second load() starts
// over, expires, is renewed with T3 and gets OK.
void tst_GatewayModel::failedRenewalDropsTheWaitingCalls()
{
    startContext();
    serveAnswers("getRepInfo", {EXPIRED, EXPIRED, OK});
    m_model->load();
    QTRY_COMPARE(m_renewer->requests(), 1);
    m_renewer->fail();
    QCOMPARE(m_model->callsAwaitingToken(), 0);

    m_model->load();
    QTRY_COMPARE(m_renewer->requests(), 2);
    m_renewer->supply("T3");
    QTRY_COMPARE(m_model->answers.size(), 1);
    // Real time for a wrongly kept call to show up. Two first attempts and one repeat make three
    // requests; a fourth would be the dropped call.
    QTest::qWait(50);
    QCOMPARE(m_gateway->requestCount(), 3);
    QCOMPARE(errorEvents(), 0);
}

// With no renewer in the context there is nobody to wait for, so the expiry is reported at once
// and the request is not repeated.
void tst_GatewayModel::withoutTokenRenewalExpiryIsARefusal()
{
    startContext(false);
    serveAnswers("getRepInfo", {EXPIRED});
    m_model->load();
    QTRY_COMPARE(m_recorder->count(AppErrorEvent::ON_RESULT_ERROR), 1);
    QCOMPARE(m_model->refusals.size(), 1);
    QCOMPARE(m_gateway->requestCount(), 1);
}

// A call that carries no token has none to renew, and a call may ask not to renew: either's
// "600" is a refusal like any other.
void tst_GatewayModel::expiryOfACallWithoutTokenIsARefusal_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::newRow("call without token") << false;
    QTest::newRow("signed-in call without renewal") << true;
}

void tst_GatewayModel::expiryOfACallWithoutTokenIsARefusal()
{
    QFETCH(bool, signedIn);
    startContext();
    // One body is enough: it answers each request, so a repeat would be refused as well and would
    // show in the counts.
    serveAnswers(signedIn ? "getRepInfo" : "getSocialProfile", {EXPIRED});
    m_model->renewsToken = false;
    if (signedIn)
        m_model->load();
    else
        m_model->loadPublic("get_public");
    QTRY_COMPARE(m_recorder->count(AppErrorEvent::ON_RESULT_ERROR), 1);
    QCOMPARE(m_model->refusals.size(), 1);
    QCOMPARE(m_model->awaitedRenewals, 0);
    QCOMPARE(m_renewer->requests(), 0);
    QCOMPARE(m_model->callsAwaitingToken(), 0);
}

void tst_GatewayModel::transportFailureRecordsCodeAndRetryTarget_data()
{
    QTest::addColumn<bool>("offersRetry");
    QTest::newRow("with Retry") << true;
    QTest::newRow("without Retry") << false;
}

// The gateway is stopped after its answer is set up, so the first attempt meets a closed port and
// the later retry finds the answer ready.
void tst_GatewayModel::transportFailureRecordsCodeAndRetryTarget()
{
    QFETCH(bool, offersRetry);
    startContext();
    m_model->retry = offersRetry;
    serveAnswers("getRepInfo", {OK});
    m_gateway->stop();
    // A value other than the one expected, so that finding "015" later proves that this failure
    // wrote it.
    AppConstants::API_ERROR_CODE = "001";
    m_model->load();
    QTRY_COMPARE(m_recorder->count(AppErrorEvent::NETWORK_FAILURE), 1);

    QCOMPARE(AppConstants::API_ERROR_CODE, QString("015"));
    const QVariant data = m_recorder->last(AppErrorEvent::NETWORK_FAILURE).data();
    // With a retry on offer the event carries isRetry; without one it carries no data at all, not
    // even a false flag.
    if (offersRetry)
        QCOMPARE(data.toMap(), (QVariantMap{{"isRetry", true}}));
    else
        QVERIFY(!data.isValid());
    QCOMPARE(errorEvents(), 1);

    // The target is registered in both rows, since offering Retry affects the alert and not the
    // registration.
    QCOMPARE(m_config->retryModel.data(), m_model);
    QCOMPARE(m_config->retryMethod, QString("load"));
    // The models still use the address taken before the stop, so the gateway has to come back at
    // that same address for the retry to arrive.
    QVERIFY(m_gateway->start());
    QVERIFY(m_config->runRetryTarget());
    QTRY_COMPARE(m_model->answers.size(), 1);
    // The refused attempt never reached the gateway, so the retry is the one request counted.
    QCOMPARE(m_gateway->requestCount("/getRepInfo"), 1);
}

void tst_GatewayModel::unusableAnswerReportsResultError_data()
{
    QTest::addColumn<QString>("treeMember");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("throwInParse");
    QTest::addColumn<QString>("functionName");
    QTest::addColumn<QString>("lastAction");
    QTest::addColumn<QString>("desc");
    QTest::addColumn<QString>("errCode");

    // Each answer, also from a call that reads a member from the tree: the outcome is the same.
    for (const QString& member : {QString(), QString("data")}) {
        const char* prefix = member.isEmpty() ? "" : "tree: ";
        QTest::addRow("%snot JSON", prefix)
            << member << QByteArray("Service down") << false << "onResult"
            << ""
            << ""
            << "";
        QTest::addRow("%sno answer object", prefix)
            << member << QByteArray(R"({"auth":{"success":true}})") << false << "onResult"
            << ""
            << "The answer has no \"profile\""
            << "0";
        QTest::addRow("%sgateway fault", prefix)
            << member << QByteArray(R"({"QVSFault":{"code":"500","msg":"boom"}})") << false
            << "onResult"
            << ""
            << "boom"
            << "500";
        QTest::addRow("%sparse step fails", prefix) << member << OK << true << "parseProfile"
                                                    << "parseProfile"
                                                    << "profile has no data"
                                                    << "0";
    }
}

// The body goes out with status 500 in each row, even where it is a good answer, so it is the body
// that decides and not the HTTP status.
void tst_GatewayModel::unusableAnswerReportsResultError()
{
    QFETCH(QString, treeMember);
    QFETCH(QByteArray, body);
    QFETCH(bool, throwInParse);
    QFETCH(QString, functionName);
    QFETCH(QString, lastAction);
    QFETCH(QString, desc);
    QFETCH(QString, errCode);
    startContext();
    m_model->throwInParse = throwInParse;
    m_model->treeMember = treeMember;
    m_gateway->serve("/getRepInfo", FakeGateway::Response::text(body, 500));
    AppConstants::API_ERROR_CODE = "001";
    m_model->load();
    QTRY_COMPARE(m_recorder->count(AppErrorEvent::ON_RESULT_ERROR), 1);

    const QVariantMap data = m_recorder->last(AppErrorEvent::ON_RESULT_ERROR).dataMap();
    QCOMPARE(data.value("functionName").toString(), functionName);
    QCOMPARE(data.value("className").toString(), QString("ProfileModel"));
    if (!desc.isEmpty())
        QCOMPARE(data.value("desc").toString(), desc);
    // These two emptiness checks also cover the rows that name no exact text, such as "not JSON".
    QVERIFY(!data.value("desc").toString().isEmpty());
    if (!errCode.isEmpty())
        QCOMPARE(data.value("errCode").toString(), errCode);
    QVERIFY(!data.value("errCode").toString().isEmpty());
    // The alert names the call and offers its Retry, as for a transfer that broke; a fault is
    // the gateway's own word and stays a refusal.
    const bool fault = body.contains("QVSFault");
    QCOMPARE(data.value(AppErrorEvent::API_ERROR_CODE).toString(), fault ? QString() : "015");
    QCOMPARE(data.value("isRetry").toBool(), !fault);
    // A fault leaves the "001" set above in place, while the other cases overwrite it with the
    // call's own "015".
    QCOMPARE(AppConstants::API_ERROR_CODE, fault ? QString("001") : "015");
    QCOMPARE(errorEvents(), 1);
    QVERIFY(m_model->answers.isEmpty());

    const QString log = readLog(*m_storage);
    // The log entry names the last action, which is empty unless parsing had begun, and then
    // repeats the body in its logging form.
    QVERIFY2(log.contains("Last Action : " + lastAction + "\nRESPONSE\n" +
                          m_model->lastEventData() + "\n"),
             qPrintable(log));
}

void tst_GatewayModel::treeMemberReadsAsTheDocumentWould_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("byTree");

    // Two raw strings join into one JSON text here. The list stands between other members, with an
    // escaped accent and quotes in it, and "more" lies outside the profile object.
    QTest::newRow("list among result fields")
        << QByteArray(R"({"profile":{"success":true,"code":"0","token":"T9","errors":[],)"
                      R"("data":[{"a":1,"t":"caf\u00e9 \"x\""},{"a":2}],"n":"x"},"more":{"k":1}})")
        << true;
    // Works on a copy of OK with the key renamed. An absent member is still read by the tree and
    // must compare equal to what the document gives for an absent key.
    QTest::newRow("member absent") << QByteArray(OK).replace("\"data\"", "\"info\"") << true;
    QTest::newRow("member an object") << OK << true;
    QTest::newRow("refused with errors")
        << QByteArray(R"({"profile":{"success":false,"code":"10","errors":[{"errCd":"1"}],)"
                      R"("data":[1]}})")
        << true;
    // Read by QJsonDocument instead: the whole list stays in the envelope.
    QTest::newRow("number past 15 digits")
        << QByteArray(R"({"profile":{"success":true,"id":12345678901234567,"data":[1]}})") << false;
    // Both models have to settle on the same one of the two lists, so this body is left to the
    // same reader for both.
    QTest::newRow("duplicate key")
        << QByteArray(R"({"profile":{"success":true,"data":[1],"data":[2]}})") << false;
}

// Sends one body to two models, of which only the first reads "data" from the tree. The other
// one's answer is the yardstick for each part of the result.
void tst_GatewayModel::treeMemberReadsAsTheDocumentWould()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, byTree);
    startContext();
    m_model->treeMember = "data";
    // Needed for the refused row: without it that answer would go to onRefused() and the wait for
    // two answers would run out.
    m_model->readsEveryAnswer = m_other->readsEveryAnswer = true;
    serveAnswers("getRepInfo", {body});
    serveAnswers("GetCustomerDetails", {body});
    m_model->load();
    m_other->load();
    QTRY_COMPARE(m_model->answers.size() + m_other->answers.size(), 2);

    const GatewayAnswer& tree = m_model->answers.first();
    const GatewayAnswer& document = m_other->answers.first();
    QCOMPARE(bool(tree.tree), byTree);
    QCOMPARE(tree.success, document.success);
    QCOMPARE(tree.code, document.code);
    QCOMPARE(tree.errors, document.errors);
    QCOMPARE(tree.token, document.token);
    // Read by the tree, the member is kept apart from the envelope; otherwise it is an ordinary
    // field of it.
    const QJsonValue member = byTree ? tree.treeMember.toJsonValue() : tree.value("data");
    QCOMPARE(member, document.value("data"));
    QVERIFY(!byTree || !tree.envelope.contains("data"));
    // The yardstick with "data" taken out, because the tree reading keeps that member out of the
    // envelope and must leave the rest as it is.
    QJsonObject rest = document.envelope;
    if (byTree)
        rest.remove("data");
    QCOMPARE(tree.envelope, rest);
    QCOMPARE(tree.body.value("more"), document.body.value("more"));
}

// The expected data is compared whole. The last row sends "false" as text and the code as a
// number; both must be understood, with the code reported as the text "777".
void tst_GatewayModel::refusals_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("faultIsInvalidData");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QVariant>("data");

    const QByteArray fault400 = R"({"QVSFault":{"code":"400","msg":"bad request"}})";
    QTest::newRow("fault 400 where asked")
        << fault400 << true << "invalidDataFormat" << QVariant("bad request");
    QTest::newRow("fault 400 elsewhere") << fault400 << false << "on_result_error"
                                         << QVariant(QVariantMap{{"functionName", "onResult"},
                                                                 {"className", "ProfileModel"},
                                                                 {"desc", "bad request"},
                                                                 {"errCode", "400"}});
    QTest::newRow("code with a text")
        << QByteArray(R"({"profile":{"success":false,"code":"10107","msg":"server"}})") << false
        << "on_result_error"
        << QVariant(QVariantMap{{"functionName", "onResult"},
                                {"className", "ProfileModel"},
                                {"desc", "Invalid entry."},
                                {"errCode", "10107"}});
    QTest::newRow("code without a text")
        << QByteArray(R"({"profile":{"success":"false","code":777,"msg":"server"}})") << false
        << "on_result_error"
        << QVariant(QVariantMap{{"functionName", "onResult"},
                                {"className", "ProfileModel"},
                                {"desc", "server"},
                                {"errCode", "777"}});
}

void tst_GatewayModel::refusals()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, faultIsInvalidData);
    QFETCH(QString, event);
    QFETCH(QVariant, data);
    startContext();
    // The one code that has a text of its own. 10107 is therefore shown as "Invalid entry." while
    // 777 falls back to the gateway's "server".
    m_config->texts.insert("10107", "Invalid entry.");
    m_model->faultIsInvalidData = faultIsInvalidData;
    serveAnswers("getRepInfo", {body});
    m_model->load();
    QTRY_COMPARE(errorEvents(), 1);

    const Event& raised = m_recorder->events().last();
    QCOMPARE(raised.type(), event);
    QCOMPARE(raised.data(), data);
    QCOMPARE(m_model->refusals.size(), 1);
    // A refusal with a code other than 600 must not set off a renewal.
    QCOMPARE(m_renewer->requests(), 0);
}

// A call may read its refusals itself, leave empty credentials out, and its model hears of each
// answer before it is read (the renewal's "600" too) and of each re-send.
void tst_GatewayModel::callOptionsAndHooks()
{
    startContext();
    m_model->readsEveryAnswer = true;
    m_model->leavesOutEmptyCredentials = true;
    m_model->resendChannel = "resent";
    // An empty token is left out of the envelope altogether, yet the call still counts as signed
    // in, so its "600" leads to a renewal.
    m_config->currentToken.clear();
    serveAnswers("getRepInfo",
                 {EXPIRED, R"({"profile":{"success":false,"code":"10107","token":"T5"}})",
                  R"({"QVSFault":{"code":"500","msg":"down"}})"});
    m_model->load();
    QTRY_COMPARE(m_renewer->requests(), 1);
    QVERIFY(!fieldsOf(m_gateway->requests().first()).contains("token"));
    // The hook has already run for the "600", before the renewal that this answer set off is
    // finished.
    QCOMPARE(m_model->arrivals, QStringList{"get_profile"});

    m_renewer->supply("T2");
    QTRY_COMPARE(m_model->answers.size(), 1);
    QCOMPARE(m_model->resends, QStringList{"get_profile"});
    QCOMPARE(fieldsOf(m_gateway->requests().at(1)).value("channel").toString(), QString("resent"));
    QCOMPARE(fieldsOf(m_gateway->requests().at(1)).value("token").toString(), QString("T2"));
    QVERIFY(!m_model->answers.first().success);
    QCOMPARE(m_model->answers.first().code, QString("10107"));
    // The token in an answer is stored even when the answer reports a refusal, so T5 takes the
    // place of the renewed one.
    QCOMPARE(m_config->currentToken, QString("T5"));
    QVERIFY(m_model->refusals.isEmpty());
    QCOMPARE(errorEvents(), 0);

    // A fault stays a refusal.
    m_model->load();
    QTRY_COMPARE(m_model->refusals.size(), 1);
    // One for the "600", one for the refusal read as an answer, and one for the fault, which adds
    // nothing to the answers.
    QCOMPARE(m_model->arrivals.size(), 3);
    QCOMPARE(m_model->answers.size(), 1);
}

// The event takes code and message from the first entry of "errors", E1, and not the answer's own
// code "1" and message "m"; the second entry is ignored.
void tst_GatewayModel::dataNotFoundCarriesFirstError()
{
    startContext();
    m_model->reportsDataNotFound = true;
    serveAnswers("getRepInfo",
                 {R"({"profile":{"success":false,"code":"1","msg":"m","errors":[)"
                  R"({"errCd":"E1","errMsg":"No orders","fieldName":"x"},{"errCd":"E2"}]}})"});
    m_model->load();
    QTRY_COMPARE(errorEvents(), 1);
    QCOMPARE(m_recorder->last(AppErrorEvent::DATA_NOT_FOUND).dataMap(),
             (QVariantMap{{"code", "E1"}, {"message", "No orders"}}));
}

// The first call is answered 200 ms late and so arrives after the second. Its answer must be read
// under "get_first", although the model's current action is "get_second" by then.
void tst_GatewayModel::lateAnswerIsReadUnderItsOwnAction()
{
    startContext();
    FakeGateway::Response slow =
        FakeGateway::Response::json(R"({"profile":{"success":true,"data":{"who":"first"}}})");
    slow.delayMs = 200;
    int calls = 0;
    // The counter is captured by reference, so the handler may only run while this function does;
    // the wait for both answers sees to that.
    m_gateway->handle("/getSocialProfile", [&calls, slow](const FakeGateway::Request&) {
        return ++calls == 1 ? slow
                            : FakeGateway::Response::json(
                                  R"({"profile":{"success":true,"data":{"who":"second"}}})");
    });
    m_model->loadPublic("get_first");
    // Makes sure that the slow answer goes to the first call. Without this wait the two requests
    // could reach the handler in either order.
    QVERIFY(m_gateway->waitForRequests(1));
    m_model->loadPublic("get_second");
    QTRY_COMPARE(m_model->answers.size(), 2);

    QCOMPARE(m_model->currentAction(), QString("get_second"));
    QCOMPARE(m_model->answers.at(0).call.action, QString("get_second"));
    QCOMPARE(m_model->answers.at(1).call.action, QString("get_first"));
    QCOMPARE(m_model->answers.at(1).value("data")["who"].toString(), QString("first"));
}

// Encryption or a destination on this machine makes an address private. The host has to match
// whole, so 127.0.0.1.example.com is refused in spite of how it begins.
void tst_GatewayModel::sessionAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https") << "https://gateway.example/getRepInfo" << true;
    QTest::newRow("http") << "http://gateway.example/getRepInfo" << false;
    QTest::newRow("http in capitals") << "HTTP://GATEWAY.EXAMPLE/getRepInfo" << false;
    QTest::newRow("loopback address") << "http://127.0.0.1:8080/getRepInfo" << true;
    QTest::newRow("loopback name") << "http://localhost:8080/getRepInfo" << true;
    QTest::newRow("loopback IPv6") << "http://[::1]:8080/getRepInfo" << true;
    QTest::newRow("a host named like loopback") << "http://127.0.0.1.example.com/x" << false;
    QTest::newRow("packaged answer") << "assets/json/getRepInfo.json" << true;
}

// Asks the rule directly, so no context is started and no request is made.
void tst_GatewayModel::sessionAddresses()
{
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    QCOMPARE(SendRule::staysPrivate(QUrl(url)), allowed);
}

// The token never crosses a network in the clear: the call ends as the step's transport
// failure, with a log record, and nothing is sent.
void tst_GatewayModel::signedInCallOverPlainHttpIsNotSent()
{
    startContext();
    m_config->baseUrl = "http://gateway.example";
    m_model->load();
    // The outcome is not delivered from within load(); the clock step of zero after this line
    // releases it.
    QVERIFY(m_model->answers.isEmpty());
    m_time->advance(0);
    QCOMPARE(m_recorder->count(AppErrorEvent::NETWORK_FAILURE), 1);
    QCOMPARE(AppConstants::API_ERROR_CODE, QString("015"));
    QVERIFY(m_model->answers.isEmpty());
    QCOMPARE(m_config->retryMethod, QString("load"));
    QFile log(m_storage->filePath("log.txt"));
    // Opening the file is verified here because readLog() would turn a failure into an empty text,
    // and the check that the token is absent would then pass for nothing.
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    QVERIFY2(text.contains("NOT SENT: http://gateway.example/getRepInfo"), text.constData());
    QVERIFY(!text.contains("T1"));
}

void tst_GatewayModel::answerPastTheLimitIsATransportFailure_data()
{
    QTest::addColumn<bool>("compressed");
    QTest::addColumn<int>("extra");
    QTest::newRow("announced length at the limit") << false << 0;
    QTest::newRow("announced length one byte past") << false << 1;
    // The blanks shrink to far fewer bytes than the limit when compressed, so the transferred
    // length gives no warning and the size shows only as the body is unpacked.
    QTest::newRow("compressed, one byte past once read") << true << 1;
}

void tst_GatewayModel::answerPastTheLimitIsATransportFailure()
{
    QFETCH(bool, compressed);
    QFETCH(int, extra);
    startContext();
    // The answer padded with blanks to the size wanted.
    const int limit = 4096;
    Settings::setOverride("maxAnswerBytes", limit);
    // Blanks after the closing brace are still valid JSON, so size is all that changes. OK has 63
    // bytes: 4033 blanks make exactly 4096, and one more makes 4097.
    const QByteArray body = OK + QByteArray(limit + extra - OK.size(), ' ');
    m_gateway->handle("/getRepInfo", [body, compressed](const FakeGateway::Request&) {
        FakeGateway::Response response = FakeGateway::Response::json(body);
        response.gzipEncoded = compressed;
        return response;
    });
    m_model->load();
    // A body of exactly the limit is still accepted; the first byte past it turns the call into a
    // transport failure.
    if (extra == 0) {
        QTRY_COMPARE(m_model->answers.size(), 1);
        QCOMPARE(m_recorder->count(AppErrorEvent::NETWORK_FAILURE), 0);
        return;
    }
    QTRY_COMPARE(m_recorder->count(AppErrorEvent::NETWORK_FAILURE), 1);
    QCOMPARE(AppConstants::API_ERROR_CODE, QString("015"));
    QVERIFY(m_model->answers.isEmpty());
    QVERIFY(m_model->refusals.isEmpty());
    // Nothing of the oversized body is kept, not even for the log.
    QVERIFY(m_model->lastEventData().isEmpty());
}

QTEST_GUILESS_MAIN(tst_GatewayModel)
#include "tst_GatewayModel.moc"
