/*
 * Exercises PushServiceModel against a fake gateway, checking what it sends, what it stores and
 * which events it raises. Before each test or data row, init builds a new harness and model; the
 * test then seeds the settings store, sets the canned answer and market settings, and calls the
 * model. Once settle has waited for the request, the results are read from the gateway's last
 * request, PersistenceModel and the recorder's events. Answers and settings have to be in place
 * before the model is called, because that call starts the request. AppConstants holds static
 * values that outlive a row, so a test that depends on one needs it set again.
 */
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "core/model/LogModel.h"
#include "core/records/Records.h"
#include "launch/events/OutageModelEvent.h"
#include "push/constants/PushConstants.h"
#include "push/model/PushServiceModel.h"
#include "push/PushHarness.h"
#include "shell/events/PushEvent.h"

#include <QJsonObject>

namespace {
const char* const SUCCESS = R"({"mergeUserPrfrncResp":{"success":true}})";
const char* const REFUSED = R"({"mergeUserPrfrncResp":{"success":false,"errors":[{"errCd":"9"}]}})";
// Differs from REFUSED only in its errCd. The body alone does not make it an outage: answers
// expects a plain failure for it, and outageHandOff expects the outage path once the market lists
// the code.
const char* const OUTAGE =
    R"({"mergeUserPrfrncResp":{"success":false,"errors":[{"errCd":"11102"}]}})";
const QString IOS = QStringLiteral("iPhone OS 16.1 iPhone14,2");

// An empty generic value means that the caller gave none, which is not the same as "N": in a
// generic market the request then carries an empty string.
PushPreferencesVO preferences(const QString& offer, const QString& order,
                              const QString& generic = QString(""))
{
    PushPreferencesVO record;
    record.subscribeCampaignOfferNotification = offer;
    record.subscribeCampaignOrderNotifications = order;
    record.subscribeGenericNotifications = generic;
    return record;
}

// The record is deliberately mixed, offer "Y" and order "N", so that a test can tell the two
// values apart, and can tell this record from the Y/Y and N/N ones that answers asks for.
PushPreferencesVO storedRecord(const QString& token)
{
    PushPreferencesVO record = preferences("Y", "N");
    record.deviceToken = token;
    record.pushNotifications = "Y";
    return record;
}
} // namespace

// Qt Test runs the private slots as tests and calls a slot named with _data first to fill the rows
// of its namesake. The helpers below private: are not slots, so they are not run as tests.
class tst_PushServiceModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void tokenArrival_data();
    void tokenArrival();
    void androidTokenSurvivesAFullClear();
    void storedRecordReadsBackWhole();
    void requests_data();
    void requests();
    void deviceInfoAndMaskedLog();
    void answers_data();
    void answers();
    void outageHandOff();

private:
    void seed(const QString& andyToken, const QString& storedToken);
    void serve(const FakeGateway::Response& response);
    void setGeneric(bool enabled);
    QList<EventKey> pushOutcomes() const;
    QJsonObject lastRequest() const;

    // Rebuilt for each row. m_model comes from this harness and is not deleted here, so it may be
    // used only between init and cleanup.
    std::unique_ptr<PushHarness> m_harness;
    PushServiceModel* m_model = nullptr;
};

// A failed check here makes Qt Test skip the test function, so the tests can rely on a running
// harness.
void tst_PushServiceModel::init()
{
    m_harness = std::make_unique<PushHarness>();
    QVERIFY(m_harness->started);
    // The model is added before start() is called, so it is already in place when the harness
    // starts.
    m_model = m_harness->add<PushServiceModel>("pushServiceModel");
    m_harness->start();
    // The default answer is success; a test that needs another one calls serve again before it
    // triggers the request.
    serve(FakeGateway::Response::json(SUCCESS));
    // The code is static and a network failure changes it to "051". Without this reset, the rows
    // of answers that expect "001" would see what an earlier row left behind.
    AppConstants::API_ERROR_CODE = "001";
}

void tst_PushServiceModel::cleanup()
{
    m_harness.reset();
}

// "" leaves a key absent.
void tst_PushServiceModel::seed(const QString& andyToken, const QString& storedToken)
{
    if (!andyToken.isEmpty())
        PersistenceModel::setValue(PushConstants::ANDY_TOKEN, andyToken);
    if (!storedToken.isEmpty())
        PersistenceModel::setValue(PushConstants::PUSH_SETTINGS,
                                   Records::toMap(storedRecord(storedToken)));
}

void tst_PushServiceModel::serve(const FakeGateway::Response& response)
{
    m_harness->gateway->serve("/" + PushServiceModel::SERVICE_ID, response);
}

// Replaces the whole fullRepOrdering block, so its other fields go back to their defaults. Call it
// before the model builds a request.
void tst_PushServiceModel::setGeneric(bool enabled)
{
    FullRepOrderingVO block;
    block.enableGenericPushNotification = enabled ? 1 : 0;
    m_harness->config->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(block));
}

// Keeps the order in which the events were recorded, so a comparison checks sequence as well as
// content. PushEvent and AppErrorEvent are matched by class, so an unexpected event of either kind
// also shows up; of the outage events only CHECK_OUTAGE counts.
QList<EventKey> tst_PushServiceModel::pushOutcomes() const
{
    QList<EventKey> keys;
    for (const Event& event : m_harness->recorder->events()) {
        if (event.key().eventClass == PushEvent::CLASS ||
            event.key() == OutageModelEvent::CHECK_OUTAGE ||
            event.key().eventClass == AppErrorEvent::CLASS)
            keys.append(event.key());
    }
    return keys;
}

// Unwraps the mergeUserPrfrncReq envelope. If the body or the envelope is missing, the result is
// an empty object, and a later value comparison fails instead of crashing.
QJsonObject tst_PushServiceModel::lastRequest() const
{
    return m_harness->gateway->lastRequest().json().object().value("mergeUserPrfrncReq").toObject();
}

// In each row the token "T2" arrives. A request is expected only if a stored record holds another
// token: stored T1 gives one request, stored T2 or nothing stored gives none. Separately,
// ANDY_TOKEN is written only when it is empty or the text "null", so T0 stays, and on iOS it is
// not written at all.
void tst_PushServiceModel::tokenArrival_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("andyBefore");
    QTest::addColumn<QString>("storedToken");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("andyAfter");
    const QString android = FakePlatformInfo().osText();
    QTest::newRow("first token, nothing stored") << android << ""
                                                 << "" << 0 << "T2";
    QTest::newRow("stored T1, T2 arrives") << android << ""
                                           << "T1" << 1 << "T2";
    QTest::newRow("stored T2, T2 again") << android << ""
                                         << "T2" << 0 << "T2";
    QTest::newRow("a stored \"null\" counts as none") << android << "null"
                                                      << "" << 0 << "T2";
    QTest::newRow("the first token stays") << android << "T0"
                                           << "T1" << 1 << "T0";
    QTest::newRow("iOS keeps no token") << IOS << ""
                                        << "T1" << 1 << "";
}

// The platform text and the stored values are set before the token arrives, because setDeviceToken
// decides from them whether to send and whether to keep the token.
void tst_PushServiceModel::tokenArrival()
{
    QFETCH(QString, os);
    QFETCH(QString, andyBefore);
    QFETCH(QString, storedToken);
    QFETCH(int, requests);
    QFETCH(QString, andyAfter);
    m_harness->platform.setOsText(os);
    seed(andyBefore, storedToken);

    m_model->setDeviceToken("T2");
    // There is nothing to wait for when no request is due; the count below then has to be zero.
    if (requests > 0)
        QVERIFY(m_harness->settle(requests));
    QCOMPARE(m_harness->gateway->requestCount(), requests);
    QCOMPARE(m_model->pushPreferences()->deviceToken, "T2");
    QCOMPARE(PersistenceModel::getValue(PushConstants::ANDY_TOKEN).toString(), andyAfter);
    // A token alone must not create a stored record. It lives in the cached preferences until a
    // registration is stored.
    if (storedToken.isEmpty())
        QVERIFY(!PersistenceModel::getValue(PushConstants::PUSH_SETTINGS).isValid());
    if (requests == 0)
        return;
    // The stored preferences go out with the new token.
    const QJsonObject request = lastRequest();
    // The new token is sent even in the row where ANDY_TOKEN keeps T0, so the kept token does not
    // override the one that has just arrived.
    QCOMPARE(request.value("deviceInfo").toObject().value("devcToknTxt").toString(), "T2");
    const QJsonObject values = request.value("userPreferences").toObject();
    QCOMPARE(values.value("sbscrbdCmpgnNtfctn").toString(), "Y");
    QCOMPARE(values.value("sbscrbdCmpgnOrdNtfctn").toString(), "N");
}

void tst_PushServiceModel::androidTokenSurvivesAFullClear()
{
    m_model->setDeviceToken("T1");
    m_model->registerOrUnregisterForPushNotifications(preferences("Y", "Y"));
    QVERIFY(m_harness->settle(1));
    QVERIFY(PersistenceModel::getValue(PushConstants::PUSH_SETTINGS).isValid());

    // A full clear removes the stored settings, and dropping the cache removes the copy in memory.
    // Both are needed before pushPreferences() can come back empty; only ANDY_TOKEN is left.
    PersistenceModel::clear(true);
    m_model->dropCachedPreferences();
    QVERIFY(!m_model->pushPreferences());
    QCOMPARE(PersistenceModel::getValue(PushConstants::ANDY_TOKEN).toString(), "T1");
    m_model->registerOrUnregisterForPushNotifications(preferences("N", "N"));
    // The number is the total for the test, one request for each of the two registrations, not the
    // number since the last wait.
    QVERIFY(m_harness->settle(2));
    QCOMPARE(lastRequest().value("deviceInfo").toObject().value("devcToknTxt").toString(), "T1");
}

// Each field is given a value, so a field left out of the record's conversion to or from a map
// makes the comparison fail. A new field of PushPreferencesVO should be set here too.
void tst_PushServiceModel::storedRecordReadsBackWhole()
{
    PushPreferencesVO record;
    record.devcId = "D1";
    record.deviceToken = "T1";
    record.isRep = true;
    record.isRepAlreadyRegistered = true;
    record.repAccountNumber = "A77";
    record.platformName = "ANDROID";
    record.applicationName = "Bexa";
    record.customerId = "C9";
    record.pushNotifications = "Y";
    record.subscribeCampaignOfferNotification = "Y";
    record.subscribeCampaignOrderNotifications = "N";
    record.subscribeGenericNotifications = "Y";
    record.isNetworkFailure = true;
    m_model->setPushPreferences(record);
    // A control value: the partial clear must remove this key while it keeps the push settings.
    // Without it, a clear that did nothing would also pass.
    PersistenceModel::setValue("other", 1);

    PersistenceModel::clear(false);
    // Unloading the store and dropping the model's cache forces the next read to come from what
    // was saved, not from memory.
    PersistenceModel::unload();
    m_model->dropCachedPreferences();
    QCOMPARE(m_model->pushPreferences(), record);
    QVERIFY(!PersistenceModel::getValue("other").isValid());

    // The record also travels in events as a map, so it has to survive a clone of the event as
    // well as storage.
    const PushEvent event(PushEvent::PUSH_SETTINGS_UPDATE, Records::toMap(record));
    const Event copy = event.clone();
    QCOMPARE(copy.key(), PushEvent::PUSH_SETTINGS_UPDATE);
    QCOMPARE(Records::fromMap<PushPreferencesVO>(copy.dataMap()), record);
}

// The values are offer, order and generic as asked for. The sent push flag is "Y" as soon as one
// of them is "Y": N/N/Y gives "Y", N/N gives "N". A registration is Register when all values are
// "Y" and UnRegister when all are "N"; Y/Y without a generic value in a generic market is neither,
// so its action is None. An update gives SettingsUpdate whatever its values.
void tst_PushServiceModel::requests_data()
{
    QTest::addColumn<bool>("update");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("generic");
    QTest::addColumn<int>("isRep");
    // Expected: offer, order, generic ("-" when absent), push.
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<int>("action");
    using A = PushServiceModel::Action;
    QTest::newRow("register Y/Y, generic market without generic value")
        << false << QStringList{"Y", "Y", ""} << true << 0 << QStringList{"Y", "Y", "", "Y"}
        << int(A::None);
    QTest::newRow("register all Y with generic")
        << false << QStringList{"Y", "Y", "Y"} << true << 1 << QStringList{"Y", "Y", "Y", "Y"}
        << int(A::Register);
    QTest::newRow("unregister all N") << false << QStringList{"N", "N", ""} << false << 1
                                      << QStringList{"N", "N", "-", "N"} << int(A::UnRegister);
    QTest::newRow("toggle 2 off without generic")
        << true << QStringList{"Y", "N", ""} << false << 1 << QStringList{"Y", "N", "-", "Y"}
        << int(A::SettingsUpdate);
    QTest::newRow("both off") << true << QStringList{"N", "N", ""} << false << 0
                              << QStringList{"N", "N", "-", "N"} << int(A::SettingsUpdate);
    QTest::newRow("generic alone on") << true << QStringList{"N", "N", "Y"} << true << 1
                                      << QStringList{"N", "N", "Y", "Y"} << int(A::SettingsUpdate);
}

void tst_PushServiceModel::requests()
{
    QFETCH(bool, update);
    QFETCH(QStringList, values);
    QFETCH(bool, generic);
    QFETCH(int, isRep);
    QFETCH(QStringList, sent);
    QFETCH(int, action);
    setGeneric(generic);
    // This is a reference, so the assignments change the harness's own user. The customer id is
    // set for representatives too, which shows that their requests leave it out even though the
    // user has one.
    UserVO& user = m_harness->config->userVO();
    user.isRep = isRep;
    user.customerUserId = "C9";
    // With nothing stored, the arriving token sends no request of its own, so the single request
    // awaited below belongs to the call under test.
    m_model->setDeviceToken("T1");
    const PushPreferencesVO asked = preferences(values[0], values[1], values[2]);
    if (update)
        m_model->updatePushPreferences(asked);
    else
        m_model->registerOrUnregisterForPushNotifications(asked);
    QVERIFY(m_harness->settle(1));

    const QJsonObject request = lastRequest();
    QCOMPARE(request.value("version").toString(), "1.3");
    QCOMPARE(request.value("devKey").toString(), "key-mergeMobileUserPrfrncs");
    QCOMPARE(request.value("mrktCd").toString(), "UK");
    QCOMPARE(request.contains("langCd"), false);
    QCOMPARE(request.contains("token"), false);
    QCOMPARE(request.value("acctNr").toString(), isRep ? "A77" : "");
    QCOMPARE(request.value("custId").toString(), isRep ? "" : "C9");
    // The two comparisons above cannot tell a missing key from an empty one, as both read as an
    // empty string. This one requires the key of the other kind of user to be absent.
    QCOMPARE(request.contains(isRep ? "custId" : "acctNr"), false);
    const QJsonObject prefs = request.value("userPreferences").toObject();
    QCOMPARE(prefs.value("sbscrbdCmpgnNtfctn").toString(), sent[0]);
    QCOMPARE(prefs.value("sbscrbdCmpgnOrdNtfctn").toString(), sent[1]);
    // The generic key is present exactly when the market enables it. An empty string still counts
    // as present, as in the first row, while "-" stands for no key.
    QCOMPARE(prefs.contains("sbscrbdGenNtfctn"), sent[2] != "-");
    if (sent[2] != "-")
        QCOMPARE(prefs.value("sbscrbdGenNtfctn").toString(), sent[2]);
    QCOMPARE(prefs.value("sbscrbdPushNtfctn").toString(), sent[3]);
    QCOMPARE(prefs.value("prfrncCmntTxt").toString(), "");
    QCOMPARE(int(m_model->action()), action);

    const PushPreferencesVO marked = *m_model->pushPreferences();
    // The cached record is marked "N" only by an unregistration. An update that turns both values
    // off sends "N" but leaves the record at "Y", so this flag must not be taken from the request.
    QCOMPARE(marked.pushNotifications,
             update || action != int(PushServiceModel::Action::UnRegister) ? "Y" : "N");
    QCOMPARE(marked.platformName, "ANDROID");
    QCOMPARE(marked.repAccountNumber, isRep ? "A77" : "");
    QCOMPARE(marked.customerId, isRep ? "" : "C9");
}

void tst_PushServiceModel::deviceInfoAndMaskedLog()
{
    AppConstants::DEVICE_ID = "DEV-1";
    AppConstants::DEVICE_MODEL = "Pixel 7";
    AppConstants::DEVICE_MANUFACTURER = "Maker";
    m_model->setDeviceToken("SECRET-TOKEN");
    m_model->updatePushPreferences(preferences("Y", "Y"));
    QVERIFY(m_harness->settle(1));

    const QJsonObject info = lastRequest().value("deviceInfo").toObject();
    const QVariantMap expected{
        {"devcId", "DEV-1"},      {"devcToknTxt", "SECRET-TOKEN"}, {"aplctnVerTxt", "2.1.0"},
        {"aplctnNm", "Example"},  {"pltfrmNm", "ANDROID"},         {"pltfrmVerTxt", "6.1.0"},
        {"devcMakeTxt", "Maker"}, {"devcMdlTxt", "Pixel 7"},       {"devcLcleCd", "en"}};
    // Comparing the whole map also catches an extra or renamed key, which separate lookups would
    // miss.
    QCOMPARE(info.toVariantMap(), expected);
    QCOMPARE(m_model->pushPreferences()->devcId, "DEV-1");
    // The debug log's and the remote log's copy of the request.
    const QString copy = LogModel::LOG_REQUEST_OBJECT.value("data").toString();
    // The key must be there first: it shows that the log did receive this request, so the missing
    // token means that its value was masked and not that the log is empty.
    QVERIFY2(copy.contains("devcToknTxt"), qPrintable(copy));
    QVERIFY(!copy.contains("SECRET-TOKEN"));
}

// Each row gives the call, the gateway's answer and the expected result. Success stores the new
// values, and a failure leaves the store as it was. Only a 500 or a hanging answer counts as a
// network failure; an unreadable or incomplete body is an ordinary failure.
void tst_PushServiceModel::answers_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("update");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QList<EventKey>>("events");
    // The stored offer, order and pushNotifications values; empty when the store is unchanged.
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<bool>("networkFailure");
    // The order matters, because answers compares kind with the plain numbers 1, 2 and 3; this
    // enum is visible only inside this function.
    enum { Json, Text, Status500, Hang };
    const QList<EventKey> updated{PushEvent::PUSH_SETTINGS_UPDATE_SUCESSFUL};
    const QList<EventKey> failed{PushEvent::PUSH_SETTINGS_UPDATE_FAILED};
    const QStringList all{"Y", "Y"};
    const QStringList none{"N", "N"};
    QTest::newRow("register succeeds") << all << false << int(Json) << QByteArray(SUCCESS)
                                       << updated << QStringList{"Y", "Y", "Y"} << false;
    // A successful unregistration blanks the offer and order values and stores "N" for push.
    // Turning both off through an update keeps "N", "N" and leaves push at "Y".
    QTest::newRow("unregister succeeds")
        << none << false << int(Json) << QByteArray(SUCCESS)
        << QList<EventKey>{PushEvent::UN_REGISTER_SUCESSFUL} << QStringList{"", "", "N"} << false;
    QTest::newRow("both off succeeds") << none << true << int(Json) << QByteArray(SUCCESS)
                                       << updated << QStringList{"N", "N", "Y"} << false;
    QTest::newRow("refused") << all << true << int(Json) << QByteArray(REFUSED) << failed
                             << QStringList() << false;
    QTest::newRow("outage code without the market's list")
        << all << true << int(Json) << QByteArray(OUTAGE) << failed << QStringList() << false;
    QTest::newRow("not JSON") << all << true << int(Text) << QByteArray("<html>busy</html>")
                              << failed << QStringList() << false;
    QTest::newRow("no envelope") << all << true << int(Json) << QByteArray(R"({"other":{}})")
                                 << failed << QStringList() << false;
    QTest::newRow("empty errors") << all << true << int(Json)
                                  << QByteArray(
                                         R"({"mergeUserPrfrncResp":{"success":false,"errors":[]}})")
                                  << failed << QStringList() << false;
    QTest::newRow("register 500") << all << false << int(Status500) << QByteArray() << failed
                                  << QStringList() << true;
    QTest::newRow("register hangs")
        << none << false << int(Hang) << QByteArray() << failed << QStringList() << true;
    // A network failure during a settings change also raises AppErrorEvent::NETWORK_FAILURE, after
    // the push failure. In the two registration rows above, the push failure is the only event.
    QTest::newRow("settings change hangs")
        << all << true << int(Hang) << QByteArray()
        << QList<EventKey>{PushEvent::PUSH_SETTINGS_UPDATE_FAILED, AppErrorEvent::NETWORK_FAILURE}
        << QStringList() << true;
}

void tst_PushServiceModel::answers()
{
    QFETCH(QStringList, values);
    QFETCH(bool, update);
    QFETCH(int, kind);
    QFETCH(QByteArray, body);
    QFETCH(QList<EventKey>, events);
    QFETCH(QStringList, stored);
    QFETCH(bool, networkFailure);
    seed("T1", "T1");
    // Taken after seeding and before the call, so that the failure rows can show that the record
    // was not touched.
    const QVariant before = PersistenceModel::getValue(PushConstants::PUSH_SETTINGS);
    FakeGateway::Response response = kind == 1   ? FakeGateway::Response::text(body)
                                     : kind == 2 ? FakeGateway::Response::text("error", 500)
                                                 : FakeGateway::Response::json(body);
    // A hanging response is a JSON one with the flag set; its empty body does not matter.
    response.hang = kind == 3;
    serve(response);
    // Shortens the wait to 300 ms so that the hanging rows finish quickly. It must be set before
    // the request starts.
    Settings::setOverride("httpIdleTimeoutMs", 300);
    const PushPreferencesVO asked = preferences(values[0], values[1]);
    if (update)
        m_model->updatePushPreferences(asked);
    else
        m_model->registerOrUnregisterForPushNotifications(asked);
    QVERIFY(m_harness->settle(1));

    QCOMPARE(pushOutcomes(), events);
    QCOMPARE(m_model->isNetworkFailure, networkFailure);
    QCOMPARE(AppConstants::API_ERROR_CODE, networkFailure ? "051" : "001");
    const QVariantMap after = PersistenceModel::getValue(PushConstants::PUSH_SETTINGS).toMap();
    // The seeded record is Y/N while the rows ask for Y/Y or N/N, so a record written by mistake
    // would differ from the earlier one.
    if (stored.isEmpty()) {
        QCOMPARE(after, before.toMap());
        return;
    }
    QCOMPARE(after.value("subscribeCampaignOfferNotification").toString(), stored[0]);
    QCOMPARE(after.value("subscribeCampaignOrderNotifications").toString(), stored[1]);
    QCOMPARE(after.value("pushNotifications").toString(), stored[2]);
}

// With the code on the market's list, a refused update is first handed over as CHECK_OUTAGE, and
// the failure event is held back until checkOutage() is called on the model.
void tst_PushServiceModel::outageHandOff()
{
    // The list entry has a leading "A" that the answer's errCd does not: "A11102" matches the
    // answered "11102".
    m_harness->config->setSetting(&AppConfigVO::outageErrorCode, QStringList{"A11102"});
    serve(FakeGateway::Response::json(OUTAGE));
    m_model->setDeviceToken("T1");
    m_model->updatePushPreferences(preferences("Y", "N"));
    QVERIFY(m_harness->settle(1));

    QCOMPARE(pushOutcomes(), QList<EventKey>{OutageModelEvent::CHECK_OUTAGE});
    const Event check = m_harness->recorder->last(OutageModelEvent::CHECK_OUTAGE);
    // The event carries the model itself, so whoever handles the check knows which object to call
    // back.
    QCOMPARE(check.dataMap().value("model").value<QObject*>(), m_model);
    m_model->checkOutage();
    QCOMPARE(pushOutcomes().last(), PushEvent::PUSH_SETTINGS_UPDATE_FAILED);
    QVERIFY(!PersistenceModel::getValue(PushConstants::PUSH_SETTINGS).isValid());
}

// Runs without a GUI application, which is enough because no test here shows anything. The moc
// include below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_PushServiceModel)
#include "tst_PushServiceModel.moc"
