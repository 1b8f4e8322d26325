/*
 * Drives RepProfileModel through a local fake gateway, a fake clock and temporary storage, and
 * checks what it sends, stores and announces. Network tests prepare an answer, start a load, wait
 * in settle() and then compare the bus events through outcome(). Parsing tests skip the network
 * and hand a JSON object straight to the model through parse(). Both kinds start from the market
 * settings, user and code lookups that init() sets up, so expected values such as token T0 or
 * label Regular come from there. Qt Test runs init() and cleanup() around each data row, so no row
 * sees the objects of another.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/CodeLookupConfigVO.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/service/IServiceDirectory.h"
#include "core/utils/Utils.h"
#include "launch/events/OutageModelEvent.h"
#include "profile/model/IOffersProfile.h"
#include "profile/model/RepProfileModel.h"
#include "shell/managers/IPageLoadTracker.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeTime.h"
#include "support/FakeTokenRenewer.h"
#include "support/SettingsEdit.h"
#include "support/SettingsWatch.h"
#include "support/TempAppStorage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <ctime>
#include <memory>

namespace {
// Stands in for several collaborators at once: service addresses and keys, the sync state and page
// tracking. One bean carries the three interfaces, so a test steers or inspects them through the
// single m_sources pointer.
class FakeSources : public Bean,
                    public IServiceDirectory,
                    public ISyncState,
                    public IPageLoadTracker {
    Q_OBJECT
public:
    // Set by init() once the gateway has started. getServiceURL() appends the service id, so the
    // id getRepInfo ends up at the path /getRepInfo that the tests serve.
    QString baseUrl;
    bool syncing = false;
    // One entry per track() call, in call order: section, view, action and data. Tests compare
    // whole entries, so the order of the four values matters.
    QList<QVariantList> hits;

    QString getServiceURL(const QString& id) const override { return baseUrl + "/" + id; }
    // The key is built from the service id, which lets the request test see that the model asked
    // for the key of getRepInfo and not of another service.
    QString getAPIKey(const QString& id) const override { return "key-" + id; }
    // Private and public versions differ on purpose of the checks: a request built with the wrong
    // one shows 1.3 where 2.1 is expected, or the reverse.
    QString getAPIPrivateVersion(const QString&) const override { return "2.1"; }
    QString getAPIPublicVersion(const QString&) const override { return "1.3"; }
    bool checkAPI(const QString&) const override { return true; }
    bool isSyncing() const override { return syncing; }
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        hits.append({section, view, action, data});
    }
};

// Wraps a profile in the envelope the gateway answers with. The argument must be complete JSON,
// since it is pasted in as text: {"success":false} becomes {"profile":{"success":false}}.
QByteArray answer(const QByteArray& profile)
{
    return R"({"profile":)" + profile + "}";
}

// The successful answer shared by the network tests. Its values differ from the starting state:
// token T9 against the user's T0, and campaign 4 against the 7 that requests() puts in beforehand,
// so a value left unread is noticed.
const QByteArray LOADED = answer(
    R"({"success":true,"token":"T9","data":{"frstNm":"Mara","acctNr":"A77","currSlsCmpgnNr":"4"}})");

QVariantMap lookupEntry(const QString& code, const QString& label)
{
    return {{"localAttributeCode", code}, {"shortDescription", label}};
}

// Text that is not a JSON object gives an empty object without any error, so a typing slip in a
// test's raw string shows up as missing fields and not as a parse failure.
QJsonObject objectOf(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

// Requests use the same envelope as answers, so the fields to compare sit under "profile". A body
// without it yields an empty object.
QJsonObject fieldsOf(const FakeGateway::Request& request)
{
    return request.json().object().value("profile").toObject();
}

// Reads a record's property by name through the meta-object, so that one test body can serve rows
// about different fields. A name that is no property gives an invalid QVariant, which then fails
// the comparison.
QVariant fieldOf(const RepProfileVO& record, const char* name)
{
    const QMetaObject& meta = RepProfileVO::staticMetaObject;
    const QVariant value = meta.property(meta.indexOfProperty(name)).readOnGadget(&record);
    // Amounts are turned into text so that rows can state them as plain strings, such as "1234.5",
    // next to fields that are strings already.
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>().toText();
    return value;
}

// Two campaigns of one year, REG and PUP each, all items of both campaigns.
QByteArray opportunities(const QByteArray& extraEntry = {})
{
    // Each of the four entries repeats both item campaigns, so a list built from them has to drop
    // duplicates to end up with two.
    const QByteArray both = R"("itemCampaignList":[{"cmpgnYrNr":2016,"cmpgnNr":5},)"
                            R"({"cmpgnYrNr":2016,"cmpgnNr":6}])";
    // Entries come in the reverse of the expected order: PUP 6, REG 6, PUP 5, REG 5. With the
    // codes REG, PUP the model has to arrive at REG 5, PUP 5, REG 6, PUP 6, which an untouched
    // list cannot match.
    QByteArray list = R"([{"cmpgnYrNr":2016,"cmpgnNr":6,"ordTyp":"PUP",)" + both + "}," +
                      R"({"cmpgnYrNr":2016,"cmpgnNr":6,"ordTyp":"REG",)" + both + "}," +
                      R"({"cmpgnYrNr":2016,"cmpgnNr":5,"ordTyp":"PUP",)" + both + "}," +
                      R"({"cmpgnYrNr":2016,"cmpgnNr":5,"ordTyp":"REG",)" + both + "}";
    // The extra entry goes last, before the closing bracket. It must be one complete JSON object
    // without a comma of its own, since the comma is added here.
    if (!extraEntry.isEmpty())
        list += "," + extraEntry;
    return list + "]";
}

// Shortens order types to texts such as "REG 5", so that content and order are compared in one go
// and a failing comparison is readable. The year is not part of the text: campaign 12 of 2015
// reads "REG 12".
QStringList labelsOf(const QList<OrderTypeVO>& list)
{
    QStringList labels;
    for (const OrderTypeVO& orderType : list)
        labels << orderType.ordTyp + " " + QString::number(orderType.cmpgnNr);
    return labels;
}
} // namespace

// Test class for the profile model. A slot ending in _data fills the table for the slot of the
// same name without the ending, and Qt Test then runs that slot once per row.
class tst_RepProfileModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void requests_data();
    void requests();
    void answers_data();
    void answers();
    void expiredPrivateTokenIsRenewedOnce_data();
    void expiredPrivateTokenIsRenewedOnce();
    void outageCodesWaitForTheOutageCheck_data();
    void outageCodesWaitForTheOutageCheck();
    void transportFailuresOfferTheRightRetry_data();
    void transportFailuresOfferTheRightRetry();
    void parseFillsTheRecord_data();
    void parseFillsTheRecord();
    void parseSetsTheMarketSettings_data();
    void parseSetsTheMarketSettings();
    void parseFailureKeepsWhatWasRead();
    void deliveryTypeLabels_data();
    void deliveryTypeLabels();
    void deliveryDatesInArabicIndicDigits();
    void orderTypeList_data();
    void orderTypeList();
    void orderTypeLabelsAndDates();
    void profileWithoutOpportunitiesKeepsTheList();
    void offersReadTheProfile();
    void orderTypeLookUps_data();
    void orderTypeLookUps();
    void selectedOrderTypeIndex_data();
    void selectedOrderTypeIndex();
    void storageRoundTrip();
    void storageFailures();
    void replacementsNotifyAndNoneIsIgnored();
    void orderingBlocked_data();
    void orderingBlocked();

private:
    // Waits until the gateway has seen the given number of requests since the test began and no
    // service call is open. The number is a running total: after a repeated call it is 2, not 1.
    bool settle(int requests);
    QStringList outcome() const;
    // Takes the content of the answer's "data" object, not the whole envelope. It returns after
    // the model has parsed, so results can be checked on the next line without waiting.
    void parse(const QByteArray& data) { m_model->parseRepProfile(objectOf(data)); }
    // Returns a reference into the current settings, so it is best read at once and not kept
    // across a parse, which may change those settings.
    const FullRepOrderingVO& block();
    // The type T is taken from the member pointer alone. type_identity_t keeps the value out of
    // deduction, so a call can pass a literal such as "DD MMMM YYYY" for a QString field; without
    // it T would be deduced twice with different results and the call would not compile.
    template <typename T>
    void setBlockField(T FullRepOrderingVO::*field, const std::type_identity_t<T>& value)
    {
        m_config->setFullRepOrderingSetting(field, value);
    }

    // Declared and created in dependency order, and reset in the opposite order by cleanup(). The
    // recorder and the context are both built on the bus, so the bus has to outlast them.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    // Plain pointers to what m_context->add() returned. init() sets them anew for each row; they
    // must not be used after cleanup() has reset the context.
    FakeSources* m_sources = nullptr;
    AppConfigModel* m_config = nullptr;
    EncryptedLocalDataModel* m_encrypted = nullptr;
    FakeTokenRenewer* m_renewer = nullptr;
    RepProfileModel* m_model = nullptr;
};

// Runs once, ahead of the tests. In the Etc zone names the sign is reversed, so GMT-2 means UTC+2.
// tzset() makes the C library read the changed variable.
void tst_RepProfileModel::initTestCase()
{
    // Two hours east of UTC all year: gateway dates are local time.
    qputenv("TZ", "Etc/GMT-2");
    tzset();
}

// Builds a fresh world for each row. The order counts: the gateway must run before its address is
// read, beans are added before the context starts, and both stores are connected before data is
// saved or read.
void tst_RepProfileModel::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    // With the zone set in initTestCase() this moment is 10:00 local time on 6 March 2026, the
    // value expected when an answer carries no gateway time.
    m_time = std::make_unique<FakeTime>(QDateTime(QDate(2026, 3, 6), QTime(8, 0), Qt::UTC));
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_context = std::make_unique<Context>(*m_bus);
    m_sources = m_context->add<FakeSources>("sources");
    m_sources->baseUrl = m_gateway->url("").toString();
    auto* local = m_context->add<LocalDataModel>("localModel");
    m_encrypted = m_context->add<EncryptedLocalDataModel>("encryptLocalModel");
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    auto* lookups = m_context->add<CodeLookupConfigModel>("codeLookupConfigModel");
    m_context->add<LanguageModel>("languageModel");
    m_renewer = m_context->add<FakeTokenRenewer>("loginModel");
    m_model = m_context->add<RepProfileModel>("repProfileModel");
    m_context->start();
    QVERIFY(local->connect());
    QVERIFY(m_encrypted->connect());
    // Code labels go through storage: they are saved first and then read back by the lookup model,
    // so getData() has to follow saveItem(). ordtyp supplies the labels of REG and PUP, and
    // addrloctyp has a label for HOME but none for other address types.
    CodeLookupConfigVO codes;
    codes.codeLookupObjects = {
        {"addrloctyp", QVariantList{lookupEntry("HOME", "Home address")}},
        {"ordtyp", QVariantList{lookupEntry("REG", "Regular"), lookupEntry("PUP", "Pick-up")}}};
    QVERIFY(local->saveItem(codes));
    lookups->getData();
    AppConfigVO settings;
    // Field appointments and quick pay start switched on, because the account type and status
    // tests look for the model switching them off.
    settings.enableFieldApptmt = 1;
    FullRepOrderingVO ordering;
    ordering.allowQuickPay = 1;
    settings.fullRepOrdering = QVariant::fromValue(ordering);
    m_config->setSettings(settings);
    // A reference to the user held by the config model, so the assignments below change the user
    // that requests are built from.
    UserVO& user = m_config->userVO();
    user.marketCode = "UK";
    user.langCode = "en";
    user.userId = "rep7";
    user.acctNr = "A77";
    user.token = "T0";
    // A static that outlives the objects built above. It is set for each row because a transport
    // failure changes it, to 015 in the retry test.
    AppConstants::API_ERROR_CODE = "001";
}

void tst_RepProfileModel::cleanup()
{
    // An invalid QVariant takes the override away. Doing it here and not at the end of the retry
    // test matters, because a failed check leaves a test function early while cleanup() still
    // runs.
    Settings::setOverride("httpIdleTimeoutMs", QVariant());
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
    m_gateway.reset();
    m_time.reset();
    m_storage.reset();
}

const FullRepOrderingVO& tst_RepProfileModel::block()
{
    return *m_config->settings()->fullRepOrderingBlock();
}

// The arrival of a request says nothing about its answer, so the second condition waits for the
// service to finish. It gives up after 5 seconds; if the requests never arrive, the && skips that
// wait and the result is false.
bool tst_RepProfileModel::settle(int requests)
{
    return m_gateway->waitForRequests(requests) &&
           QTest::qWaitFor([] { return !BaseService::isServiceConnecting(); }, 5000);
}

// The load's outcome on the bus, in order.
QStringList tst_RepProfileModel::outcome() const
{
    QStringList names;
    // Keeps data, error and outage events and leaves out the other classes on the bus, such as
    // those of settings changes, so tests can demand an exact list with nothing extra in it.
    for (const Event& event : m_recorder->events()) {
        const QString eventClass = event.key().eventClass;
        if (eventClass == AppDataEvent::CLASS || eventClass == AppErrorEvent::CLASS ||
            eventClass == OutageModelEvent::CLASS)
            names << event.type();
    }
    return names;
}

// Shows what separates the two requests. The private one sends version 2.1 with userId, token and
// the user's own account; the public one sends version 1.3 with the account asked for and neither
// userId nor token. The roll-out flag goes out when enableZantMarket is 1, as Y or N; in a market
// with 0 it is left out, even though rolledOut is 1.
void tst_RepProfileModel::requests_data()
{
    QTest::addColumn<bool>("isPublic");
    QTest::addColumn<int>("zantMarket");
    QTest::addColumn<int>("rolledOut");
    QTest::addColumn<QByteArray>("expected");
    // Left open without the closing brace, so that rows can append the roll-out field before
    // closing the object.
    const QByteArray own = R"({"devKey":"key-getRepInfo","version":"2.1","mrktCd":"UK",)"
                           R"("langCd":"en","userId":"rep7","acctNr":"A77","token":"T0")";
    const QByteArray other = R"({"devKey":"key-getRepInfo","version":"1.3","mrktCd":"UK",)"
                             R"("langCd":"en","acctNr":"P55")";
    QTest::newRow("private, market without roll-out") << false << 0 << 1 << own + "}";
    QTest::newRow("private, rolled out")
        << false << 1 << 1 << own + R"(,"isZantRolloutComplete":"Y"})";
    QTest::newRow("private, not rolled out")
        << false << 1 << 0 << own + R"(,"isZantRolloutComplete":"N"})";
    QTest::newRow("public, market without roll-out") << true << 0 << 1 << other + "}";
    QTest::newRow("public, rolled out")
        << true << 1 << 1 << other + R"(,"isZantRolloutComplete":"Y"})";
}

void tst_RepProfileModel::requests()
{
    QFETCH(bool, isPublic);
    QFETCH(int, zantMarket);
    QFETCH(int, rolledOut);
    QFETCH(QByteArray, expected);
    m_config->setSetting(&AppConfigVO::enableZantMarket, zantMarket);
    m_config->setSetting(&AppConfigVO::isZantRolloutComplete, rolledOut);
    // Gives the model a campaign to start from. A private load notes this 7 aside before the
    // answer replaces the record's value with 4, so the two checks at the end look at different
    // places.
    RepProfileVO before;
    before.currSlsCmpgnNr = "7";
    m_model->setRepProfile(before);
    m_gateway->serve("/getRepInfo", FakeGateway::Response::json(LOADED));

    if (isPublic)
        m_model->loadRepPublicProfile("P55");
    else
        m_model->loadRepProfile();
    QVERIFY(settle(1));

    // Compares parsed objects, so the order of keys is free, but an extra or missing field fails
    // the row.
    QCOMPARE(fieldsOf(m_gateway->lastRequest()), objectOf(expected));
    // Only the private request notes the campaign it started from.
    QCOMPARE(m_model->property("currSlsCmpgnNr").toString(), isPublic ? QString() : "7");
    QCOMPARE(m_model->repProfile().currSlsCmpgnNr, QString("4"));
}

// Maps forms of answer to events. A refusal ends in a load failure, joined by a result error when
// both code and msg are present. An answer that cannot be read gives a result error without a load
// failure, and fault code 400 gives invalidDataFormat. An empty errCode column means that the
// error's content is not checked, not that the code is empty.
void tst_RepProfileModel::answers_data()
{
    QTest::addColumn<bool>("isPublic");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("errCode");
    QTest::addColumn<QString>("token");
    const QStringList loaded{"rep_profile_loaded"};
    const QStringList failed{"rep_profile_load_failure"};
    const QStringList failedWithError{"rep_profile_load_failure", "on_result_error"};
    const QStringList unreadable{"on_result_error"};
    const QStringList invalid{"invalidDataFormat"};
    QTest::newRow("success") << false << LOADED << 200 << loaded << ""
                             << "T9";
    // The answer's token T9 replaces the user's T0 after a public load as well, although the
    // public request sends no token.
    QTest::newRow("success of the public request keeps its token")
        << true << LOADED << 200 << loaded << ""
        << "T9";
    QTest::newRow("refusal with code and msg")
        << false << answer(R"({"success":false,"code":"10105","msg":"No such rep","errors":[]})")
        << 200 << failedWithError << "10105"
        << "T0";
    QTest::newRow("refusal with code only")
        << false << answer(R"({"success":false,"code":"10105","errors":[]})") << 200 << failed << ""
        << "T0";
    QTest::newRow("refusal without code and msg")
        << false << answer(R"({"success":false,"errors":[]})") << 200 << failed << ""
        << "T0";
    QTest::newRow("fault 400") << false << QByteArray(R"({"QVSFault":{"code":"400","msg":"Bad"}})")
                               << 200 << invalid << ""
                               << "T0";
    QTest::newRow("fault other than 400")
        << false << QByteArray(R"({"QVSFault":{"code":"503","msg":"Down"}})") << 200
        << failedWithError << "503"
        << "T0";
    // Code 600 on a public request ends in an event straight away. The private counterpart asks
    // for a new token and is covered by expiredPrivateTokenIsRenewedOnce().
    QTest::newRow("expired public request with fault")
        << true
        << QByteArray(R"({"profile":{"success":false,"code":"600"},)"
                      R"("QVSFault":{"code":"600","msg":"Expired"}})")
        << 200 << invalid << ""
        << "T0";
    QTest::newRow("expired public request without fault")
        << true << answer(R"({"success":false,"code":"600","msg":"Expired"})") << 200 << unreadable
        << "600"
        << "T0";
    QTest::newRow("bad JSON") << false << QByteArray("{\"profile\":") << 200 << unreadable << ""
                              << "T0";
    QTest::newRow("no profile object")
        << false << QByteArray(R"({"other":{}})") << 200 << unreadable << "0"
        << "T0";
    QTest::newRow("data of the wrong form")
        << false << answer(R"({"success":true,"data":[]})") << 200 << unreadable << "0"
        << "T0";
    QTest::newRow("HTTP 500") << false << QByteArray("Server error") << 500 << unreadable << ""
                              << "T0";
}

void tst_RepProfileModel::answers()
{
    QFETCH(bool, isPublic);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QStringList, events);
    QFETCH(QString, errCode);
    QFETCH(QString, token);
    // A status other than 200 is sent as plain text, so the HTTP 500 row reaches the model with a
    // body that is not JSON.
    m_gateway->serve("/getRepInfo", status == 200 ? FakeGateway::Response::json(body)
                                                  : FakeGateway::Response::text(body, status));
    if (isPublic)
        m_model->loadRepPublicProfile("P55");
    else
        m_model->loadRepProfile();
    QVERIFY(settle(1));

    QCOMPARE(outcome(), events);
    // Holds for each row of the table, including those with code 600, since they are public
    // requests.
    QCOMPARE(m_renewer->requests(), 0);
    QCOMPARE(m_config->userVO().token, token);
    const QList<RepProfileVO> rows = m_encrypted->getAllItems<RepProfileVO>();
    // The record is stored after a successful load and not otherwise; a refusal or unreadable
    // answer leaves the store without a row.
    QCOMPARE(rows.size(), events == QStringList{"rep_profile_loaded"} ? 1 : 0);
    if (!rows.isEmpty())
        QCOMPARE(rows.first().frstNm, QString("Mara"));
    if (!errCode.isEmpty()) {
        const QVariantMap error = m_recorder->last(AppErrorEvent::ON_RESULT_ERROR).dataMap();
        QCOMPARE(error.value("errCode").toString(), errCode);
        QCOMPARE(error.value("functionName").toString(), QString("onResult"));
        QCOMPARE(error.value("className").toString(), QString("RepProfileModel"));
    }
    // Wrapping the expected tag in a QByteArray compares the text. Two plain character pointers
    // would be compared by address.
    if (QTest::currentDataTag() == QByteArray("refusal with code and msg"))
        QCOMPARE(m_recorder->last(AppErrorEvent::ON_RESULT_ERROR).dataMap().value("desc"),
                 QVariant("No such rep"));
}

void tst_RepProfileModel::expiredPrivateTokenIsRenewedOnce_data()
{
    QTest::addColumn<bool>("renewed");
    QTest::newRow("renewal succeeds") << true;
    QTest::newRow("renewal fails") << false;
}

// Follows a private load whose token has expired. The call is held back while a new token is
// fetched, then sent again with that token, or dropped when the renewal fails.
void tst_RepProfileModel::expiredPrivateTokenIsRenewedOnce()
{
    QFETCH(bool, renewed);
    // Counts calls so that the first is answered with code 600 and later ones with LOADED. The
    // handler captures it by reference, so it has to live as long as requests can arrive during
    // the test.
    int served = 0;
    m_gateway->handle("/getRepInfo", [&](const FakeGateway::Request&) {
        return FakeGateway::Response::json(
            served++ == 0 ? answer(R"({"success":false,"code":"600","msg":"Expired"})") : LOADED);
    });
    m_model->loadRepProfile();
    QVERIFY(settle(1));
    QCOMPARE(m_renewer->requests(), 1);
    // While the token is being renewed the bus stays silent: neither a failure nor an error is
    // announced, though the expiry is tracked.
    QCOMPARE(outcome(), QStringList());
    QCOMPARE(m_sources->hits.size(), 1);
    QCOMPARE(
        m_sources->hits.first(),
        (QVariantList{"Launch", "AddCustomerPopOverView", "trackError",
                      QVariantMap{{"errorCode", "600"}, {"errorURL", "ErrorConstants.CODE_600"}}}));

    // A failed renewal drops the waiting call. No second request goes out and the profile model
    // adds no event of its own to the bus.
    if (!renewed) {
        m_renewer->fail();
        QCOMPARE(m_model->callsAwaitingToken(), 0);
        QCOMPARE(m_gateway->requestCount(), 1);
        QCOMPARE(outcome(), QStringList());
        return;
    }
    m_renewer->supply("T2");
    QVERIFY(settle(2));
    QTRY_COMPARE(outcome(), QStringList{"rep_profile_loaded"});
    // The repeat must equal the first request in every field but the token. Copying the first and
    // swapping T0 for T2 checks this without listing the fields again.
    QJsonObject first = fieldsOf(m_gateway->requests().at(0));
    first["token"] = "T2";
    QCOMPARE(fieldsOf(m_gateway->requests().at(1)), first);
    QCOMPARE(m_renewer->requests(), 1);
}

// Each row sends the same outer code 500 and differs in the errCd of the errors list or in the
// sync state, so these two alone decide whether the failure is held back.
void tst_RepProfileModel::outageCodesWaitForTheOutageCheck_data()
{
    QTest::addColumn<bool>("syncing");
    QTest::addColumn<QString>("errCd");
    QTest::newRow("outside a sync") << false << "10102";
    QTest::newRow("second outage code") << false << "101805";
    QTest::newRow("during a sync") << true << "10102";
    QTest::newRow("other error") << false << "10999";
}

void tst_RepProfileModel::outageCodesWaitForTheOutageCheck()
{
    QFETCH(bool, syncing);
    QFETCH(QString, errCd);
    m_sources->syncing = syncing;
    m_config->setSetting(&AppConfigVO::outageErrorCode, {"A10102"});
    m_gateway->serve("/getRepInfo",
                     FakeGateway::Response::json(
                         answer(QStringLiteral(R"({"success":false,"code":"500","msg":"Down",)"
                                               R"("errors":[{"errCd":"%1","errMsg":"Down"}]})")
                                    .arg(errCd)
                                    .toUtf8())));
    m_model->loadRepProfile();
    QVERIFY(settle(1));
    const QStringList refused{"rep_profile_load_failure", "on_result_error"};
    // During a sync, or for a code that does not stand for an outage, the refusal is announced at
    // once, with no outage check asked for.
    if (syncing || errCd == "10999") {
        QCOMPARE(outcome(), refused);
        return;
    }
    QCOMPARE(outcome(), QStringList{"check_outage"});
    // The request for a check carries the model itself, which gives the receiver the object to
    // call checkOutage() on afterwards.
    QCOMPARE(
        m_recorder->last(OutageModelEvent::CHECK_OUTAGE).dataMap().value("model").value<QObject*>(),
        static_cast<QObject*>(m_model));
    m_recorder->clear();
    // The held failure is released by the first call. The second call adds nothing: the recorder
    // would otherwise hold four events and no longer match the two expected.
    m_model->checkOutage();
    QCOMPARE(outcome(), refused);
    m_model->checkOutage();
    QCOMPARE(outcome(), refused);
}

void tst_RepProfileModel::transportFailuresOfferTheRightRetry_data()
{
    QTest::addColumn<bool>("isPublic");
    QTest::addColumn<bool>("hang");
    QTest::newRow("private, hang past the idle time-out") << false << true;
    QTest::newRow("public, connection closed mid-body") << true << false;
}

// Both ways of losing a connection must end in one networkFailure event, and the retry offered
// must repeat the same call: a public load of P55 may not turn into a private load.
void tst_RepProfileModel::transportFailuresOfferTheRightRetry()
{
    QFETCH(bool, isPublic);
    QFETCH(bool, hang);
    Settings::setOverride("httpIdleTimeoutMs", 300);
    FakeGateway::Response broken = FakeGateway::Response::json(LOADED);
    // Exactly one of the two flags is set per row: the gateway either stays silent or closes the
    // connection in the middle of the body.
    broken.hang = hang;
    broken.closeMidBody = !hang;
    m_gateway->serve("/getRepInfo", broken);
    if (isPublic)
        m_model->loadRepPublicProfile("P55");
    else
        m_model->loadRepProfile();
    // The fake clock may move once the request has arrived. Advancing it sooner could use up the
    // idle time before the gateway has the call.
    QVERIFY(m_gateway->waitForRequests(1));
    QVERIFY(QTest::qWaitFor(
        [&] {
            // Moves the fake clock at each poll, so the idle limit of 300 ms is reached after
            // three steps of 100 ms whatever the real time taken. qWaitFor() also runs the event
            // loop between polls, which lets the failure come through.
            m_time->advance(100);
            return !outcome().isEmpty();
        },
        5000));

    QCOMPARE(outcome(), QStringList{"networkFailure"});
    QCOMPARE(m_recorder->last(AppErrorEvent::NETWORK_FAILURE).dataMap(),
             (QVariantMap{{"isRetry", true}}));
    QCOMPARE(AppConstants::API_ERROR_CODE, QString("015"));

    // Replaces the broken answer before the retry, so the second request, sent through the retry
    // target held by the config model, can succeed.
    m_gateway->serve("/getRepInfo", FakeGateway::Response::json(LOADED));
    QVERIFY(m_config->runRetryTarget());
    QVERIFY(settle(2));
    QCOMPARE(fieldsOf(m_gateway->requests().at(1)), fieldsOf(m_gateway->requests().at(0)));
    QTRY_COMPARE(m_recorder->count(AppDataEvent::REP_PROFILE_LOADED), 1);
}

// Each row names a piece of input, the record's property to read and the value expected. Rows with
// an empty object show the defaults: isZantREP becomes N and repClubLvlCd becomes DEFAULT.
void tst_RepProfileModel::parseFillsTheRecord_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("isZantREP absent")
        << QByteArray("{}") << QByteArray("isZantREP") << QVariant("N");
    QTest::newRow("isZantREP lower case")
        << QByteArray(R"({"isZantREP":"y"})") << QByteArray("isZantREP") << QVariant("Y");
    QTest::newRow("balAmt with a space")
        << QByteArray(R"({"balAmt":"1 234.50"})") << QByteArray("balAmt") << QVariant("1234.5");
    QTest::newRow("balAmt with an apostrophe")
        << QByteArray(R"({"balAmt":"1'234.50"})") << QByteArray("balAmt") << QVariant("1234.5");
    // As the representative's market writes it, the comma still goes.
    QTest::newRow("balAmt with a decimal comma")
        << QByteArray(R"({"balAmt":"1'234,50"})") << QByteArray("balAmt") << QVariant("123450");
    // The amount arrives under maxCrdtAmt but is read from the property maxCreditAmt, and it is a
    // JSON number where the balAmt rows use text.
    QTest::newRow("amount by its other key") << QByteArray(R"({"maxCrdtAmt":750.25})")
                                             << QByteArray("maxCreditAmt") << QVariant("750.25");
    QTest::newRow("quick pay enrolment")
        << QByteArray(R"({"repEnrlments":[{"enrldTyp":"EM","enrlmtStusCd":"E"},)"
                      R"({"enrldTyp":"QP","enrlmtStusCd":"E"}]})")
        << QByteArray("repQPEnrlmntStatus") << QVariant(true);
    QTest::newRow("quick pay not enrolled")
        << QByteArray(R"({"repEnrlments":[{"enrldTyp":"QP","enrlmtStusCd":"P"}]})")
        << QByteArray("repQPEnrlmntStatus") << QVariant(false);
    QTest::newRow("payment PIN") << QByteArray(R"({"pymtPinStusCd":"A"})")
                                 << QByteArray("pymtPinStusCdAvlblty") << QVariant(true);
    QTest::newRow("gateway time, local")
        << QByteArray(R"({"currentDtTime":"2026-03-05T09:07:02"})") << QByteArray("currentDtTime")
        << QVariant(QDateTime(QDate(2026, 3, 5), QTime(9, 7, 2)));
    // An empty time falls back to the current time of the fake clock, in local form: 08:00 UTC is
    // 10:00 here.
    QTest::newRow("gateway time missing")
        << QByteArray(R"({"currentDtTime":""})") << QByteArray("currentDtTime")
        << QVariant(QDateTime(QDate(2026, 3, 6), QTime(8, 0), Qt::UTC).toLocalTime());
    QTest::newRow("mobile area code by its other key")
        << QByteArray(R"({"mobilePhonStdCd":"07700"})") << QByteArray("mobileSTDCode")
        << QVariant("07700");
    QTest::newRow("club level default")
        << QByteArray("{}") << QByteArray("repClubLvlCd") << QVariant("DEFAULT");
}

void tst_RepProfileModel::parseFillsTheRecord()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, field);
    QFETCH(QVariant, expected);
    parse(data);
    const QVariant value = fieldOf(m_model->repProfile(), field.constData());
    // Dates are compared as QDateTime and the rest as QVariant, where the type counts as well: a
    // text property has to match a text in the row.
    if (expected.metaType() == QMetaType::fromType<QDateTime>())
        QCOMPARE(value.toDateTime(), expected.toDateTime());
    else
        QCOMPARE(value, expected);
    QVERIFY(!m_recorder->contains(AppErrorEvent::ON_RESULT_ERROR));
}

// Starts from both settings at 1. The types REP, DIV and RM switch field appointments off while
// COORD leaves them on, and status R switches quick pay off. A removed regional manager therefore
// gets two announcements, appointments first.
void tst_RepProfileModel::parseSetsTheMarketSettings_data()
{
    QTest::addColumn<QString>("acctTyp");
    QTest::addColumn<QString>("acctStusCd");
    QTest::addColumn<int>("fieldAppointments");
    QTest::addColumn<int>("quickPay");
    // Each setting that changes is announced on its own; one kept as it was, not at all.
    QTest::addColumn<QList<QStringList>>("announced");
    const QList<QStringList> appointments{{"enableFieldApptmt"}};
    QTest::newRow("representative") << "REP"
                                    << "A" << 0 << 1 << appointments;
    QTest::newRow("division") << "DIV"
                              << "A" << 0 << 1 << appointments;
    QTest::newRow("regional manager") << "RM"
                                      << "A" << 0 << 1 << appointments;
    QTest::newRow("coordinator") << "COORD"
                                 << "A" << 1 << 1 << QList<QStringList>();
    QTest::newRow("removed representative")
        << "COORD"
        << "R" << 1 << 0 << QList<QStringList>{{"fullRepOrdering"}};
    QTest::newRow("removed regional manager")
        << "RM"
        << "R" << 0 << 0 << QList<QStringList>{{"enableFieldApptmt"}, {"fullRepOrdering"}};
}

void tst_RepProfileModel::parseSetsTheMarketSettings()
{
    QFETCH(QString, acctTyp);
    QFETCH(QString, acctStusCd);
    QFETCH(int, fieldAppointments);
    QFETCH(int, quickPay);
    QFETCH(QList<QStringList>, announced);
    // Has to exist before parse(), since it reports the changes made while it is watching.
    const SettingsWatch watch(*m_config);
    parse(
        QStringLiteral(R"({"acctTyp":"%1","acctStusCd":"%2"})").arg(acctTyp, acctStusCd).toUtf8());
    QCOMPARE(m_config->settings()->enableFieldApptmt, fieldAppointments);
    QCOMPARE(block().allowQuickPay, quickPay);
    QCOMPARE(watch.changesOf({"enableFieldApptmt", "fullRepOrdering"}), announced);
}

// The chains after a load go on: what was read stays, is stored and announced.
void tst_RepProfileModel::parseFailureKeepsWhatWasRead()
{
    m_gateway->serve("/getRepInfo",
                     FakeGateway::Response::json(
                         answer(R"({"success":true,"data":{"frstNm":"Mara","deliveryTypeList":"x",)"
                                R"("balAmt":"12"}})")));
    m_model->loadRepProfile();
    QVERIFY(settle(1));

    QCOMPARE(outcome(), (QStringList{"on_result_error", "rep_profile_loaded"}));
    const QVariantMap error = m_recorder->last(AppErrorEvent::ON_RESULT_ERROR).dataMap();
    QCOMPARE(error.value("functionName").toString(), QString("parseRepProfile"));
    const QList<RepProfileVO> rows = m_encrypted->getAllItems<RepProfileVO>();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().frstNm, QString("Mara"));
    QCOMPARE(rows.first().balAmt, Money());
}

// The addition in brackets depends on what the entry holds: days, a span of dates or a from date
// alone. With dates switched off the label stays bare. With dates on but nothing to show, the
// label still ends in a space, which the last row expects.
void tst_RepProfileModel::deliveryTypeLabels_data()
{
    QTest::addColumn<int>("datesDisabled");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("label");
    // One date has a time part and the other has none; both forms must be read. The year appears
    // once, after the end date, and is left out when there is a from date alone.
    const QByteArray dates =
        R"("deliveryFromDt":"2016-03-05T00:00:00","deliveryToDt":"2016-03-09")";
    QTest::newRow("dates switched off")
        << 1 << "en" << QByteArray(R"("deliveryDays":"3")") << "Standard";
    QTest::newRow("days") << 0 << "en" << QByteArray(R"("deliveryDays":"3")")
                          << "Standard (3 [days])";
    QTest::newRow("dates in English") << 0 << "en" << dates << "Standard (Mar 5-Mar 9, 2016)";
    QTest::newRow("dates in French") << 0 << "fr" << dates << "Standard (mars 5-mars 9, 2016)";
    QTest::newRow("from date only")
        << 0 << "en" << QByteArray(R"("deliveryFromDt":"2016-03-05T00:00:00")")
        << "Standard (Mar 5)";
    QTest::newRow("neither days nor dates")
        << 0 << "en" << QByteArray(R"("deliveryDays":"")") << "Standard ";
}

void tst_RepProfileModel::deliveryTypeLabels()
{
    QFETCH(int, datesDisabled);
    QFETCH(QString, language);
    QFETCH(QByteArray, entry);
    QFETCH(QString, label);
    setBlockField(&FullRepOrderingVO::disableDeliveryDates, datesDisabled);
    // Must be set before parse(), because the label with its month names is built while parsing
    // and stored as finished text.
    m_config->userVO().langCode = language;
    parse(R"({"deliveryTypeList":[{"deliveryType":"EXP","deliveryTypeLabel":"Express"},)"
          R"({"deliveryType":"REG","deliveryTypeLabel":"Standard",)" +
          entry + "}]}");

    const QList<DeliveryTypeVO> types = m_config->settings()->deliveryTypeList;
    QCOMPARE(types.size(), 2);
    // EXP comes first in the answer and REG last, yet REG is expected at the front of the stored
    // list.
    QCOMPARE(types.first().deliveryType, QString("REG"));
    QCOMPARE(types.first().dropdownLabel, label);
    QCOMPARE(types.last().deliveryType, QString("EXP"));
}

// Beside Arabic-Indic digits the day and the year stand apart by the Arabic comma: a Latin one
// there reads as a decimal mark ("١٩, ٢٠١٦").
void tst_RepProfileModel::deliveryDatesInArabicIndicDigits()
{
    // Utils::decPoint is a static that init() does not reset, so the test puts it back itself.
    const QString kept = Utils::decPoint;
    setBlockField(&FullRepOrderingVO::disableDeliveryDates, 0);
    Utils::decPoint = QString(QChar(0x066B));
    m_config->userVO().langCode = QStringLiteral("ar");
    parse(R"({"deliveryTypeList":[{"deliveryType":"REG","deliveryTypeLabel":"Standard",)"
          R"("deliveryFromDt":"2016-03-05T00:00:00","deliveryToDt":"2016-03-09"}]})");
    // Restored ahead of the checks: a failing check returns from the function at once, and the
    // changed sign would then leak into later tests.
    Utils::decPoint = kept;
    const QList<DeliveryTypeVO> types = m_config->settings()->deliveryTypeList;
    QCOMPARE(types.size(), 1);
    const QString label = types.first().dropdownLabel;
    // The escapes spell the end of the label: the day's last digit 9, the Arabic comma, a space,
    // 2016 and the closing bracket.
    QVERIFY2(label.contains(QString::fromUtf8("\u0669\u060C \u0662\u0660\u0661\u0666)")) &&
                 !label.contains(u','),
             qPrintable(label));
}

// Covers order, filtering and duplicates. Campaigns are sorted as numbers, so 9 comes before 10,
// and 2015's campaign 12 comes before both. The item campaigns 10, 9, 10 shrink to 16_9 and 16_10,
// with the year cut to two digits.
void tst_RepProfileModel::orderTypeList_data()
{
    QTest::addColumn<QByteArray>("opportunity");
    QTest::addColumn<QStringList>("sort");
    QTest::addColumn<QStringList>("orderTypes");
    QTest::addColumn<QStringList>("itemCampaigns");
    QTest::newRow("empty list") << QByteArray("[]") << QStringList() << QStringList()
                                << QStringList();
    QTest::newRow("by year and campaign, as numbers")
        << QByteArray(R"([{"cmpgnYrNr":2016,"cmpgnNr":10,"ordTyp":"REG"},)"
                      R"({"cmpgnYrNr":2015,"cmpgnNr":12,"ordTyp":"REG"},)"
                      R"({"cmpgnYrNr":2016,"cmpgnNr":9,"ordTyp":"PUP"},)"
                      R"({"cmpgnYrNr":2016,"cmpgnNr":9,"ordTyp":"REG","itemCampaignList":[)"
                      R"({"cmpgnYrNr":2016,"cmpgnNr":10},{"cmpgnYrNr":2016,"cmpgnNr":9},)"
                      R"({"cmpgnYrNr":2016,"cmpgnNr":10}]}])")
        << QStringList() << QStringList{"REG 12", "PUP 9", "REG 9", "REG 10"}
        << QStringList{"16_9", "16_10"};
    // With the market's codes set, order types inside a campaign follow the order of the codes,
    // which puts REG ahead of PUP.
    QTest::newRow("sorted by the market's codes")
        << opportunities() << QStringList{"REG", "PUP"}
        << QStringList{"REG 5", "PUP 5", "REG 6", "PUP 6"} << QStringList{"16_5", "16_6"};
    QTest::newRow("code outside the market's codes")
        << opportunities(R"({"cmpgnYrNr":2016,"cmpgnNr":5,"ordTyp":"EXP"})")
        << QStringList{"REG", "PUP"} << QStringList{"REG 5", "PUP 5", "REG 6", "PUP 6"}
        << QStringList{"16_5", "16_6"};
    // Campaign 7 is dropped because no entry lists it as an item campaign. The row without codes
    // keeps campaign 12 of 2015 in the same situation, so this filter belongs to markets that have
    // codes.
    QTest::newRow("campaign outside the item campaigns")
        << opportunities(R"({"cmpgnYrNr":2016,"cmpgnNr":7,"ordTyp":"REG"})")
        << QStringList{"REG", "PUP"} << QStringList{"REG 5", "PUP 5", "REG 6", "PUP 6"}
        << QStringList{"16_5", "16_6"};
}

void tst_RepProfileModel::orderTypeList()
{
    QFETCH(QByteArray, opportunity);
    QFETCH(QStringList, sort);
    QFETCH(QStringList, orderTypes);
    QFETCH(QStringList, itemCampaigns);
    m_config->setSetting(&AppConfigVO::pupOrdertypeSort, sort);
    // A blank entry is placed in the list so that the empty-list row proves something: an empty
    // opportunity array has to clear the list, not leave it as it was.
    m_config->setSetting(&AppConfigVO::orderTypeList, {OrderTypeVO()});
    parse(R"({"opportunity":)" + opportunity + "}");

    QCOMPARE(labelsOf(m_config->settings()->orderTypeList), orderTypes);
    QStringList campaigns;
    for (const QVariant& campaign : m_model->itemCampaignArr())
        campaigns << campaign.toMap().value("campaignYear").toString() + "_" +
                         campaign.toMap().value("campaignNum").toString();
    QCOMPARE(campaigns, itemCampaigns);
    // Stored with the market settings.
    m_config->setSettings(AppConfigVO());
    QVERIFY(m_config->getData());
    QCOMPARE(labelsOf(m_config->settings()->orderTypeList), orderTypes);
}

// Checks how loosely typed input is settled: true and "1" become 1, "x" becomes 0, and the number
// 3 becomes text. Campaign "05" keeps its zero in the id 2016_05 and loses it in the label.
void tst_RepProfileModel::orderTypeLabelsAndDates()
{
    setBlockField(&FullRepOrderingVO::deliveryDateFormat, "DD MMMM YYYY");
    m_config->userVO().langCode = "fr";
    const QByteArray entry = R"({"opportunity":[{"cmpgnYrNr":"2016","cmpgnNr":"05","ordTyp":"REG",)"
                             R"("onlnOrdSbmsnDt":"2016-03-05T18:30:00","dlvryDaysNr":3,)"
                             R"("disablePup":true,"disableBc":"1","disableTempDlvryAddr":"x",)"
                             R"("calendarDates":[{"selectedCalendarDate":"2016-03-09T00:00:00",)"
                             R"("ordsubdate":"2016-03-07T12:00:00"}]}]})";
    parse(entry);
    OrderTypeVO orderType = m_config->settings()->orderTypeList.value(0);
    QCOMPARE(orderType.ordTypId, QString("2016_05"));
    QCOMPARE(orderType.ordTypDesc, QString("Regular"));
    QCOMPARE(orderType.ordTypLbl, QString("[C]5 - 2016 Regular"));
    QCOMPARE(orderType.onlnOrdSbmsnDt, QDateTime(QDate(2016, 3, 5), QTime(18, 30)));
    QCOMPARE(orderType.dlvryDaysNr, QString("3"));
    QCOMPARE(orderType.disablePup, 1);
    QCOMPARE(orderType.disableBc, 1);
    QCOMPARE(orderType.disableTempDlvryAddr, 0);
    QCOMPARE(orderType.calenderIndex, -1.0);
    const QVariantMap date = orderType.calendarDates.value(0).toMap();
    // Day, month name and year follow deliveryDateFormat and the user's language, while ordsubdate
    // is passed on as the text that came in.
    QCOMPARE(date.value("formattedCalDate").toString(), QString("09 mars 2016"));
    QCOMPARE(date.value("ordsubdate").toString(), QString("2016-03-07T12:00:00"));
    QCOMPARE(m_model->repProfile().oppurCampaignArr,
             (QVariantList{QVariantMap{{"campaignNum", "05"}, {"campaignYear", "16"}}}));

    // Order types hidden: the label stops after the year, and a reload starts every entry
    // without a chosen delivery date.
    setBlockField(&FullRepOrderingVO::disabledOrderType, 1);
    // Chooses a delivery date by hand, so that the second parse has something to undo. Without
    // this the final -1 would prove nothing.
    SettingsEdit(*m_config)->orderTypeList[0].calenderIndex = 0;
    parse(entry);
    orderType = m_config->settings()->orderTypeList.value(0);
    QCOMPARE(orderType.ordTypLbl, QString("[C]5 - 2016"));
    QCOMPARE(orderType.calenderIndex, -1.0);
}

// A missing opportunity key differs from an empty array: the market's list survives it, while an
// empty array clears the list. The record's own campaign arrays are emptied all the same.
void tst_RepProfileModel::profileWithoutOpportunitiesKeepsTheList()
{
    parse(R"({"opportunity":)" + opportunities() + "}");
    const QList<OrderTypeVO> before = m_config->settings()->orderTypeList;
    QCOMPARE(before.size(), 4);
    parse(R"({"frstNm":"Mara"})");
    QCOMPARE(m_config->settings()->orderTypeList, before);
    QVERIFY(m_model->repProfile().itemCampaignArr.isEmpty());
    QVERIFY(m_model->repProfile().oppurCampaignArr.isEmpty());
}

// What the offers model reads through its interface: segmented lines as texts, whatever form
// the answer gave them.
void tst_RepProfileModel::offersReadTheProfile()
{
    parse(R"({"acctTyp":"REP","shpngFcltyCd":"F7","othrSgmntdLineNr":{"lineNrList":["12345",678]},)"
          R"("opportunity":[{"cmpgnYrNr":"2016","cmpgnNr":"05","ordTyp":"REG"}]})");
    // Reads through the interface type, so the test stops compiling if one of these getters leaves
    // IOffersProfile.
    const IOffersProfile& offers = *m_model;
    QCOMPARE(offers.acctTyp(), QStringLiteral("REP"));
    QCOMPARE(offers.shpngFcltyCd(), QStringLiteral("F7"));
    QCOMPARE(offers.sgmntdLineNrArray(), (QStringList{"12345", "678"}));
    QCOMPARE(offers.oppurCampaignArr(),
             (QVariantList{QVariantMap{{"campaignNum", "05"}, {"campaignYear", "16"}}}));
}

// Keys have the form year_campaign and are matched against the item campaigns, not the order
// type's own campaign. Thus 2016_3 finds PUP 4, which lists campaign 3, and 2016_5 finds nothing
// although REG 5 exists. The match is on text, so 2016_03 misses.
void tst_RepProfileModel::orderTypeLookUps_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("item campaign of two order types") << "2016_3" << QStringList{"REG 3", "PUP 4"};
    QTest::newRow("item campaign of one") << "2016_4" << QStringList{"PUP 4"};
    QTest::newRow("leading zero does not match") << "2016_03" << QStringList();
    QTest::newRow("campaign of an order type without item campaigns") << "2016_5" << QStringList();
}

void tst_RepProfileModel::orderTypeLookUps()
{
    QFETCH(QString, key);
    QFETCH(QStringList, found);
    parse(R"({"opportunity":[{"cmpgnYrNr":2016,"cmpgnNr":3,"ordTyp":"REG","itemCampaignList":[)"
          R"({"cmpgnYrNr":2016,"cmpgnNr":3}]},)"
          R"({"cmpgnYrNr":2016,"cmpgnNr":4,"ordTyp":"PUP","itemCampaignList":[)"
          R"({"cmpgnYrNr":2016,"cmpgnNr":3},{"cmpgnYrNr":2016,"cmpgnNr":4}]},)"
          R"({"cmpgnYrNr":2016,"cmpgnNr":5,"ordTyp":"REG"}]})");
    QCOMPARE(labelsOf(m_model->filterOrderTypByCmpgNr(key)), found);
    // Repeated item campaigns are listed once.
    QCOMPARE(m_model->itemCampaignArr().size(), 2);
}

// The default index points into the market's list, while the result points into the list offered.
// Index 3 is PUP 6, which stands at position 1 of the offer. Index 1 is PUP 5, which is not
// offered, so the result is 0, as it is for an index out of range or an empty offer.
void tst_RepProfileModel::selectedOrderTypeIndex_data()
{
    QTest::addColumn<double>("defaultIndex");
    QTest::addColumn<bool>("emptyList");
    QTest::addColumn<int>("expected");
    QTest::newRow("default found") << 3.0 << false << 1;
    QTest::newRow("default not in the list") << 1.0 << false << 0;
    QTest::newRow("empty list") << 3.0 << true << 0;
    QTest::newRow("default index outside the market list") << 4.0 << false << 0;
    QTest::newRow("negative default index") << -1.0 << false << 0;
}

void tst_RepProfileModel::selectedOrderTypeIndex()
{
    QFETCH(double, defaultIndex);
    QFETCH(bool, emptyList);
    QFETCH(int, expected);
    // Fixes the order of the market's list that the indexes in the rows rely on. It must be set
    // before parse() does the sorting.
    m_config->setSetting(&AppConfigVO::pupOrdertypeSort, {"REG", "PUP"});
    parse(R"({"opportunity":)" + opportunities() + "}");
    m_config->userVO().defaultOrdTypeIndex = defaultIndex;
    // The market list is REG 5, PUP 5, REG 6, PUP 6; a product list offers REG 5 and PUP 6.
    const QList<OrderTypeVO> market = m_config->settings()->orderTypeList;
    QList<OrderTypeVO> offered;
    if (!emptyList)
        offered = {market.at(0), market.at(3)};
    QCOMPARE(m_model->getSelectedOrdrTypIndex(offered), expected);
}

// Takes a record through parsing, saving, reading back and resetting, and counts the change
// signals on the way.
void tst_RepProfileModel::storageRoundTrip()
{
    QSignalSpy changes(m_model, &RepProfileModel::repProfileVOChanged);
    // Nothing is stored yet, so getData() has to supply a record with defaults rather than fail.
    m_model->getData();
    QCOMPARE(m_model->repProfile().repClubLvlCd, QString("DEFAULT"));
    QVERIFY(m_model->repProfile().homeDlvryInd);
    QCOMPARE(m_model->repProfile().isZantREP, QString("N"));

    parse(R"({"frstNm":"Mara","balAmt":"19.99","campaignEndDt":"2026-03-20T23:59:59",)"
          R"("addresses":[{"addrLocTyp":"HOME","addrLine1Txt":"1 Lane","addrLine8Txt":"8"},)"
          R"({"addrLocTyp":"SHIP","addrCityNm":"Leeds"}],)"
          R"("campaigns":[{"cmpgnNr":5,"cmpgnYrNr":"2016"}],"opportunity":)" +
          opportunities() + "}");
    const RepProfileVO parsed = m_model->repProfile();
    QCOMPARE(parsed.addresses.value(0).addrLocTypLbl, QString("Home address"));
    // SHIP has no entry in the code lookup of init(), so the label falls back to the code itself.
    QCOMPARE(parsed.addresses.value(1).addrLocTypLbl, QString("SHIP"));
    QCOMPARE(parsed.campaigns.value(0).cmpgnNr, QString("5"));
    // Saving twice must update the stored row and not add a second one.
    m_model->saveData();
    m_model->saveData();
    QCOMPARE(m_encrypted->getAllItems<RepProfileVO>().size(), 1);

    m_model->setRepProfile(RepProfileVO());
    m_model->getData();
    RepProfileVO restored = m_model->repProfile();
    QVERIFY(restored.id > 0);
    // The copy in parsed was taken before saving and lacks the id given by storage. Aligning the
    // ids lets the comparison cover the rest of the record as a whole.
    restored.id = parsed.id;
    QCOMPARE(restored, parsed);

    // A record assigned with an id of its own still replaces the one stored row.
    RepProfileVO found;
    found.id = 42;
    found.acctNr = "P55";
    m_model->setRepProfile(found);
    m_model->saveData();
    const QList<RepProfileVO> rows = m_encrypted->getAllItems<RepProfileVO>();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().acctNr, QString("P55"));

    // Resets while a load has just been started: the store, the record and the noted campaign must
    // all be empty afterwards.
    m_model->loadRepProfile();
    m_model->resetModel();
    QVERIFY(m_encrypted->getAllItems<RepProfileVO>().isEmpty());
    QCOMPARE(m_model->repProfile(), RepProfileVO());
    QVERIFY(m_model->notedCurrSlsCmpgnNr().isNull());
    // Six signals: two from getData(), one from parse(), two from setRepProfile() and one from
    // resetModel(). Saving does not signal.
    QCOMPARE(changes.count(), 6);
    QVERIFY(!m_recorder->contains(AppErrorEvent::SQL_DATA_SET_ERROR));
}

// With the store torn down, saving and reading each announce their own error on the bus, and the
// record ends up as a default one.
void tst_RepProfileModel::storageFailures()
{
    m_encrypted->tearDown();
    m_model->saveData();
    m_model->getData();
    QCOMPARE(outcome(), (QStringList{"sql_data_set_error", "sql_data_get_error"}));
    QCOMPARE(m_model->repProfile(), RepProfileVO());
}

void tst_RepProfileModel::replacementsNotifyAndNoneIsIgnored()
{
    QSignalSpy changes(m_model, &RepProfileModel::repProfileVOChanged);
    RepProfileVO found;
    found.acctNr = "P55";
    QVERIFY(m_model->setProperty("repProfileVO", QVariant::fromValue(found)));
    QCOMPARE(m_model->repProfile().acctNr, QString("P55"));
    // Neither an invalid value nor a map holds a RepProfileVO, so both are ignored without a
    // signal, and the count stays at 1.
    m_model->setProperty("repProfileVO", QVariant());
    m_model->setProperty("repProfileVO", QVariantMap{{"acctNr", "X"}});
    QCOMPARE(m_model->repProfile().acctNr, QString("P55"));
    QCOMPARE(changes.count(), 1);
    // Parsing and resetting signal once each, even for an empty object, which takes the count from
    // 1 to 3.
    parse("{}");
    m_model->resetModel();
    QCOMPARE(changes.count(), 3);
}

// Ordering is blocked when two things meet: the status NOORD and a market with blockOrdering at 1.
// Either one alone leaves it open.
void tst_RepProfileModel::orderingBlocked_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("blockOrdering");
    QTest::addColumn<bool>("blocked");
    QTest::newRow("NOORD, blocking market") << "NOORD" << 1 << true;
    QTest::newRow("NOORD, market without block") << "NOORD" << 0 << false;
    QTest::newRow("other status, blocking market") << "ACT" << 1 << false;
}

void tst_RepProfileModel::orderingBlocked()
{
    QFETCH(QString, status);
    QFETCH(int, blockOrdering);
    QFETCH(bool, blocked);
    setBlockField(&FullRepOrderingVO::blockOrdering, blockOrdering);
    parse(QStringLiteral(R"({"repStusCd":"%1"})").arg(status).toUtf8());
    QCOMPARE(m_model->isOrderingBlocked(), blocked);
}

// Supplies main() for the test. The include after it brings in the moc output, which is needed
// here because classes with Q_OBJECT are defined in a source file and not in a header.
QTEST_MAIN(tst_RepProfileModel)
#include "tst_RepProfileModel.moc"
