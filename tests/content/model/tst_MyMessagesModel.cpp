/*
 * Drives a real MyMessagesModel against a fake HTTP gateway and checks the requests it sends, the
 * messages it holds and stores, and the events it raises. load and update set the gateway's
 * answer, call the model and wait in settle until the request has arrived and no service call is
 * open. The tests then look at the model, the persistence store and the recorded events. The clock
 * is a fake one and the local zone is fixed, so dates come out the same on every machine.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/ServiceURLModel.h"
#include "content/events/MyMessagesModelEvent.h"
#include "content/model/MyMessagesModel.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "core/records/Records.h"
#include "core/service/IServiceDirectory.h"
#include "launch/events/OutageModelEvent.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeTime.h"
#include "support/TempAppStorage.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <ctime>
#include <memory>

namespace {
// Plays two roles at once: the directory of service addresses and keys, and the state of the sync.
// Keys are built from the service id, so a request shows whose key it carries, as in
// "key-getMsgList". The private and public versions differ so that a mix-up would show.
class FakeSources : public Bean, public IServiceDirectory, public ISyncState {
    Q_OBJECT
public:
    QString baseUrl;
    bool syncing = false;

    QString getServiceURL(const QString& id) const override { return baseUrl + "/" + id; }
    QString getAPIKey(const QString& id) const override { return "key-" + id; }
    QString getAPIPrivateVersion(const QString&) const override { return "2.1"; }
    QString getAPIPublicVersion(const QString&) const override { return "1.3"; }
    bool checkAPI(const QString&) const override { return true; }
    bool isSyncing() const override { return syncing; }
};

// The id also goes into the text and the subject, since arg() replaces every "%2". The extra text
// must start with a comma; it is put last, so it may repeat a member: "OUTAGE" then follows "INFO"
// under the same name, and the later value is the one expected to count.
QByteArray entry(int id, const char* fromDt, int viewed = 0, bool success = true,
                 const char* extra = "")
{
    return QStringLiteral(R"({"success":%1,"msgId":%2,"fromDt":"%3","toDt":"2026-04-01T00:00:00",)"
                          R"("msgVwdInd":%4,"msgTxt":"text %2","sbjctTxt":"subject %2",)"
                          R"("metaDataTxt":"","priorityNr":1,"msgTyp":"INFO"%5})")
        .arg(success ? "true" : "false")
        .arg(id)
        .arg(QString::fromLatin1(fromDt))
        .arg(viewed)
        .arg(QString::fromLatin1(extra))
        .toUtf8();
}

// Here the extra text goes beside the list, not into an entry, and it too must start with a comma.
// With no entries the result is a successful answer with an empty list.
QByteArray listAnswer(const QList<QByteArray>& entries, const char* extra = "")
{
    QByteArray joined;
    for (const QByteArray& e : entries)
        joined += (joined.isEmpty() ? "" : ",") + e;
    return R"({"messageResp":{"success":true)" + QByteArray(extra) + R"(,"msgList":[)" + joined +
           "]}}";
}

// The older message 11 is already read and the newer 12 is not.
const QByteArray TWO =
    listAnswer({entry(11, "2026-03-04T10:00:00", 1), entry(12, "2026-03-05T09:00:00")});
// Names message 11 without a status; READ_CONFIRMED below also reports it as viewed.
const char* const READ_ONE = R"({"updateMsgStatusResp":{"success":true,"msgList":[{"msgId":11}]}})";
const char* const AS_OUTAGE = R"(,"msgTyp":"OUTAGE")";
const char* const WITH_TOKEN = R"(,"token":"T1")";
const char* const READ_CONFIRMED =
    R"({"updateMsgStatusResp":{"success":true,"msgList":[{"msgId":11,"msgVwdInd":"Y"}]}})";
// The bare code 10102; in the outage settings the same code is written "A10102".
const char* const LIST_OUTAGE = R"({"messageResp":{"success":false,"errors":[{"errCd":"10102"}]}})";
const char* const WITH_PAYLOAD = ",\"metaDataTxt\":\"{\\\"msgType\\\":\\\"custOrderAccepted\\\"}\"";
// What the escaped text in WITH_PAYLOAD reads as once the JSON string around it is decoded.
const char* const PAYLOAD = R"({"msgType":"custOrderAccepted"})";
} // namespace

class tst_MyMessagesModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void requestNamesTheUser_data();
    void requestNamesTheUser();
    void listAnswers_data();
    void listAnswers();
    void datesAreReadAsUtcAndSortedNewestFirst();
    void eitherReaderGivesTheSameMessages();
    void tokenAndLastUpdated();
    void updateAnswers_data();
    void updateAnswers();
    void confirmedReadIsStoredRead();
    void overlappingCallsAreReadEachByItsOwn();
    void listOutagePreCheck_data();
    void listOutagePreCheck();
    void failures_data();
    void failures();
    void storedListSurvivesARestart();
    void resetDropsEverything();

private:
    bool load(const QByteArray& answer);
    bool update(const QByteArray& answer, const QString& mode);
    bool settle(int requests);
    QList<EventKey> inboxEvents() const;

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    // These three come from m_context and are replaced in init; they must not be used after
    // cleanup.
    FakeSources* m_sources = nullptr;
    AppConfigModel* m_config = nullptr;
    MyMessagesModel* m_model = nullptr;
};

void tst_MyMessagesModel::initTestCase()
{
    // Two hours east of UTC all year.
    qputenv("TZ", "Etc/GMT-2");
    // Makes the C library take up the new TZ value. The sign in such zone names runs opposite to
    // the usual one, so "GMT-2" means UTC+2.
    tzset();
}

void tst_MyMessagesModel::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    // The persistence store is static and outlives a test, so it is dropped to keep one test's
    // values out of the next.
    PersistenceModel::unload();
    // Later than the messages' start dates and earlier than their end on 1 April.
    m_time = std::make_unique<FakeTime>(QDateTime(QDate(2026, 3, 6), QTime(8, 0), Qt::UTC));
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_context = std::make_unique<Context>(*m_bus);
    m_sources = m_context->add<FakeSources>("sources");
    // Taken after the gateway has started, and before the model sends its first request.
    m_sources->baseUrl = m_gateway->url("").toString();
    m_context->add<LocalDataModel>("localModel");
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_context->add<ServiceURLModel>("serviceURLModel");
    m_model = m_context->add<MyMessagesModel>("myMessagesModel");
    m_context->start();
    m_config->setSettings(AppConfigVO());
    // A reference into the model, so the assignments below change the signed-in user directly.
    UserVO& user = m_config->userVO();
    user.marketCode = "UK";
    user.langCode = "en";
    user.acctNr = "A77";
    // The tests check that this token stays out of the requests and gives way to one that an
    // answer brings.
    user.token = "T0";
}

void tst_MyMessagesModel::cleanup()
{
    // The reverse of init: the context and the recorder work on the bus, so they go before it.
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
    m_gateway.reset();
    m_time.reset();
    m_storage.reset();
    PersistenceModel::unload();
}

// The number is the total since the gateway started, not the count of new requests. An arrived
// request is not yet an answered one, so the second wait lasts until no service call is open, at
// most 5 seconds; it keeps the event loop running, which the answer needs to get through.
bool tst_MyMessagesModel::settle(int requests)
{
    return m_gateway->waitForRequests(requests) &&
           QTest::qWaitFor([] { return !BaseService::isServiceConnecting(); }, 5000);
}

bool tst_MyMessagesModel::load(const QByteArray& answer)
{
    m_gateway->serve("/getMsgList", FakeGateway::Response::json(answer));
    // Read before the call, so that a second load in the same test waits for its own request. A
    // true result says that the exchange ended, not that the model accepted the answer.
    const int before = m_gateway->requestCount();
    m_model->getMessageList();
    return settle(before + 1);
}

bool tst_MyMessagesModel::update(const QByteArray& answer, const QString& mode)
{
    m_gateway->serve("/updateMsg", FakeGateway::Response::json(answer));
    const int before = m_gateway->requestCount();
    // The request names message 11 as viewed in both modes; the outcome depends on the mode and
    // the gateway's answer.
    m_model->updateMessageStatus({QVariantMap{{"msgId", 11}, {"msgVwdInd", "Y"}}}, mode);
    return settle(before + 1);
}

// The bus carries other events as well. Keeping just the inbox outcomes, the outage check and
// application errors lets a test compare the exact list.
QList<EventKey> tst_MyMessagesModel::inboxEvents() const
{
    QList<EventKey> keys;
    for (const Event& event : m_recorder->events()) {
        if (event.key().eventClass == MyMessagesModelEvent::CLASS ||
            event.key() == OutageModelEvent::CHECK_OUTAGE ||
            event.key().eventClass == AppErrorEvent::CLASS)
            keys.append(event.key());
    }
    return keys;
}

void tst_MyMessagesModel::requestNamesTheUser_data()
{
    QTest::addColumn<int>("hasRep");
    QTest::addColumn<QString>("customerUserId");
    QTest::addColumn<QString>("expectedMember");
    QTest::addColumn<QString>("expectedValue");
    QTest::newRow("customer with a representative and an id") << 1 << "C9"
                                                              << "custId"
                                                              << "C9";
    // Without a customer id the account number takes its place.
    QTest::newRow("customer with a representative, no id") << 1 << ""
                                                           << "acctNr"
                                                           << "A77";
    // With hasRep at 0 the account number is sent even though a customer id is there.
    QTest::newRow("representative") << 0 << "C9"
                                    << "acctNr"
                                    << "A77";
}

void tst_MyMessagesModel::requestNamesTheUser()
{
    QFETCH(int, hasRep);
    QFETCH(QString, customerUserId);
    QFETCH(QString, expectedMember);
    QFETCH(QString, expectedValue);
    m_config->userVO().hasRep = hasRep;
    m_config->userVO().customerUserId = customerUserId;

    QVERIFY(load(TWO));
    const QJsonObject list =
        m_gateway->lastRequest().json().object().value("messageReq").toObject();
    QCOMPARE(list.value(expectedMember).toString(), expectedValue);
    // The two members exclude each other: the one that is not expected must be missing.
    QVERIFY(!list.contains(expectedMember == "custId" ? "acctNr" : "custId"));
    QCOMPARE(list.value("langCd").toString(), "en");
    QCOMPARE(list.value("mrktCd").toString(), "UK");
    QCOMPARE(list.value("devKey").toString(), "key-getMsgList");
    QCOMPARE(list.value("version").toString(), "2.1");
    // The user does hold a token, "T0", at this point; it just must not be sent.
    QVERIFY(!list.contains("token"));
    QVERIFY(!list.contains("userId"));

    // The update request has to name the user by the same choice as the list request.
    QVERIFY(update(READ_ONE, "update"));
    const QJsonObject upd =
        m_gateway->lastRequest().json().object().value("updateMsgStatusReq").toObject();
    QCOMPARE(upd.value(expectedMember).toString(), expectedValue);
    QCOMPARE(upd.value("devKey").toString(), "key-updateMsg");
    QCOMPARE(upd.value("msgList").toArray().first().toObject().value("msgId").toInt(), 11);
    QVERIFY(!upd.contains("token"));
}

void tst_MyMessagesModel::listAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QList<int>>("held");
    QTest::addColumn<bool>("stored");
    // An empty list counts as a failure although the answer says success, and nothing is stored.
    QTest::newRow("empty list") << listAnswer({}) << "get_message_list_failure" << QList<int>()
                                << false;
    // Errors inside the single entry make the whole answer a failure, even with success set on
    // both levels.
    QTest::newRow("one entry with errors")
        << listAnswer({entry(11, "2026-03-04T10:00:00", 0, true, R"(,"errors":[{"errCd":"1"}])")})
        << "get_message_list_failure" << QList<int>() << false;
    QTest::newRow("one of two refused") << listAnswer({entry(11, "2026-03-04T10:00:00"),
                                                       entry(12, "2026-03-05T09:00:00", 0, false)})
                                        << "get_message_list_success" << QList<int>{11} << true;
    // Unlike the empty list, two refused entries are a success: no message is held, but an empty
    // list is stored.
    QTest::newRow("both refused") << listAnswer({entry(11, "2026-03-04T10:00:00", 0, false),
                                                 entry(12, "2026-03-05T09:00:00", 0, false)})
                                  << "get_message_list_success" << QList<int>() << true;
    // The added priority is far beyond the range of an int; it must not cost the message or the
    // answer.
    QTest::newRow("numbers beyond a whole number")
        << listAnswer({entry(11, "2026-03-04T10:00:00", 0, true, R"(,"priorityNr":2e83)")})
        << "get_message_list_success" << QList<int>{11} << true;
    QTest::newRow("refused") << QByteArray(R"({"messageResp":{"success":false,"msgList":[]}})")
                             << "get_message_list_failure" << QList<int>() << false;
}

void tst_MyMessagesModel::listAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, event);
    QFETCH(QList<int>, held);
    QFETCH(bool, stored);

    QVERIFY(load(answer));
    // Checked first, because first() on the next line needs an event in the list.
    QCOMPARE(inboxEvents().size(), 1);
    QCOMPARE(inboxEvents().first().type, event);
    QList<int> ids;
    for (const MyMessagePtr& m : m_model->messageCollection())
        ids.append(int(m->msgId));
    QCOMPARE(ids, held);
    // isValid() tells a stored empty list from nothing stored at all.
    QCOMPARE(PersistenceModel::getValue(MyMessagesModel::STORAGE_KEY).isValid(), stored);
}

void tst_MyMessagesModel::datesAreReadAsUtcAndSortedNewestFirst()
{
    QVERIFY(load(listAnswer({entry(11, "2026-03-04T10:00:00", 1),
                             entry(12, "2026-03-05T09:00:00", 0, true, AS_OUTAGE),
                             entry(13, "2026-03-04T12:00:00", 0)})));
    const QList<MyMessagePtr> held = m_model->messageCollection();
    QCOMPARE(held.size(), 3);
    // Newest first: 12 from 5 March, then 13 from noon on 4 March, then 11 from 10:00 that day.
    QCOMPARE(held.at(0)->msgId, 12.0);
    // The answer's 09:00 names no zone and is read as UTC, which is 11:00 in the zone set by
    // initTestCase; likewise 10:00 becomes 12:00.
    QCOMPARE(held.at(0)->fromDt.toLocalTime().time(), QTime(11, 0));
    QCOMPARE(held.at(2)->fromDt.toLocalTime().time(), QTime(12, 0));
    QCOMPARE(held.at(2)->fromDt.toLocalTime().date(), QDate(2026, 3, 4));
    QCOMPARE(held.at(0)->msgType, "OUTAGE");
    QVERIFY(held.at(0)->isOutage());
    QCOMPARE(held.at(0)->success, 1);
    // Messages 12 and 13 are unread and 11 is viewed, which makes 2.
    m_model->updateUnreadMessages();
    QCOMPARE(AppConstants::MESSAGE_COUNTER().toInt(), 2);
}

// An answer the quick reader turns away (a number past 15 digits) is read by QJsonDocument:
// the messages and what is stored are the same either way, whatever the members' types.
void tst_MyMessagesModel::eitherReaderGivesTheSameMessages()
{
    // The second entry sends numbers as text and other values where text is expected. The third is
    // refused, so two are held, with 12 at index 0 and 11 at index 1.
    const QList<QByteArray> entries{
        QByteArray(
            R"({"success":true,"msgId":11,"fromDt":"2026-03-04T10:00:00",)"
            R"("toDt":"2026-04-01T00:00:00","msgVwdInd":1,)"
            R"("sbjctTxt":"caf\u00e9 \"quoted\" ✓ 😀","metaDataTxt":{"msgType":"x","n":[1,2]}})"),
        QByteArray(R"({"success":true,"msgId":"12","fromDt":"2026-03-05T09:00:00",)"
                   R"("toDt":"2026-04-01T00:00:00","msgVwdInd":"1",)"
                   R"("priorityNr":"3","fromUserDetlTxt":5,"msgTyp":null,"msgTxt":true})"),
        entry(13, "2026-03-04T12:00:00", 0, false)};
    QVERIFY(load(listAnswer(entries)));
    const QList<MyMessagePtr> quick = m_model->messageCollection();
    // Taken now, because the second load writes to the same key.
    const QVariant quickStored = PersistenceModel::getValue(MyMessagesModel::STORAGE_KEY);
    QVERIFY(load(listAnswer(entries, R"(,"checkNr":12345678901234567890)")));
    const QList<MyMessagePtr> document = m_model->messageCollection();

    QCOMPARE(inboxEvents().count(MyMessagesModelEvent::GET_MESSAGE_LIST_SUCCESS), 2);
    QCOMPARE(document.size(), 2);
    // Equal sizes are needed before the loop, which uses one index for both lists.
    QCOMPARE(quick.size(), document.size());
    for (qsizetype i = 0; i < quick.size(); ++i)
        QCOMPARE(Records::toMap(*quick.at(i)), Records::toMap(*document.at(i)));
    QCOMPARE(quick.at(1)->sbjctTxt, QString::fromUtf8("caf\u00e9 \"quoted\" ✓ 😀"));
    // An object sent in place of text is kept as its compact JSON text.
    QCOMPARE(quick.at(1)->metaDataTxt, R"({"msgType":"x","n":[1,2]})");
    QCOMPARE(quick.at(0)->msgId, 12.0);
    QCOMPARE(quick.at(0)->fromUserDetlTxt, "5");
    QCOMPARE(quick.at(0)->msgTxt, "true");
    QCOMPARE(PersistenceModel::getValue(MyMessagesModel::STORAGE_KEY), quickStored);
}

void tst_MyMessagesModel::tokenAndLastUpdated()
{
    // A stale count: with no messages loaded, the update has to bring it to 0.
    AppConstants::setMESSAGE_COUNTER(5);
    m_model->updateUnreadMessages();
    QCOMPARE(AppConstants::MESSAGE_COUNTER().toInt(), 0);

    // The token in this answer replaces "T0" from init.
    QVERIFY(load(listAnswer({entry(11, "2026-03-04T10:00:00")}, WITH_TOKEN)));
    QCOMPARE(m_config->userVO().token, "T1");
    const QDateTime first = m_model->lastUpdated();
    QCOMPARE(first, m_time->now());
    m_time->advance(10 * 60 * 1000);
    // This answer has no token, so "T1" stays. lastUpdated is expected to keep the time of the
    // first load, although the clock has moved on by 10 minutes.
    QVERIFY(load(TWO));
    QCOMPARE(m_config->userVO().token, "T1");
    QCOMPARE(m_model->lastUpdated(), first);
}

void tst_MyMessagesModel::updateAnswers_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("outageCodes");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QList<int>>("held");
    // The text "11" has to match the held number 11, which is then removed. The refused 12 is not
    // held here, and 13 is not in the answer, so it stays.
    QTest::newRow("delete of 11 and 12 with 11 held")
        << "delete"
        << QByteArray(R"({"updateMsgStatusResp":{"success":true,"msgList":[)"
                      R"({"success":true,"msgId":"11","msgVwdInd":"Y","actvInd":"N"},)"
                      R"({"success":false,"msgId":12,"msgVwdInd":"Y"}]}})")
        << QStringList() << "delete_message_success" << QList<int>{13};
    QTest::newRow("read") << "update"
                          << QByteArray(R"({"updateMsgStatusResp":{"success":true,"msgList":[)"
                                        R"({"success":true,"msgId":11,"msgVwdInd":"Y"}]}})")
                          << QStringList() << "update_message_status_success" << QList<int>{13, 11};
    // A success that confirms no message counts as a failure and leaves the held list alone. The
    // failure event is the same one for both modes.
    QTest::newRow("empty list with success")
        << "delete" << QByteArray(R"({"updateMsgStatusResp":{"success":true,"msgList":[]}})")
        << QStringList() << "update_message_status_failure" << QList<int>{13, 11};
    const QByteArray unexpected =
        R"({"updateMsgStatusResp":{"success":false,"errors":[{"errCd":"11102"}]}})";
    QTest::newRow("11102 with an empty outage list")
        << "update" << unexpected << QStringList() << "update_message_status_failure"
        << QList<int>{13, 11};
    // The same answer as in the row above; listing the code with its leading "A" turns the failure
    // into an outage check.
    QTest::newRow("11102 listed as an outage")
        << "update" << unexpected << QStringList{"A11102"} << "check_outage" << QList<int>{13, 11};
}

void tst_MyMessagesModel::updateAnswers()
{
    QFETCH(QString, mode);
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, outageCodes);
    QFETCH(QString, event);
    QFETCH(QList<int>, held);
    QVERIFY(load(listAnswer({entry(11, "2026-03-04T10:00:00"), entry(13, "2026-03-05T10:00:00")})));
    m_config->setSetting(&AppConfigVO::outageErrorCode, outageCodes);
    // The load has stored both messages. Emptying the entry shows afterwards whether the update
    // itself wrote the list.
    PersistenceModel::setValue(MyMessagesModel::STORAGE_KEY, {});
    m_recorder->clear();

    QVERIFY(update(answer, mode));
    QCOMPARE(inboxEvents().size(), 1);
    QCOMPARE(inboxEvents().first().type, event);
    // The outage check after an update carries no data, whereas the one after a list request
    // carries the model.
    QVERIFY(inboxEvents().first() != OutageModelEvent::CHECK_OUTAGE ||
            m_recorder->events().last().data().isNull());
    QList<int> ids;
    for (const MyMessagePtr& m : m_model->messageCollection())
        ids.append(int(m->msgId));
    QCOMPARE(ids, held);
    const bool confirmed = event.endsWith("success");
    // A confirmed change stores the list as now held, one or two messages here; in the other rows
    // the entry stays empty.
    QCOMPARE(PersistenceModel::getValue(MyMessagesModel::STORAGE_KEY).toList().size(),
             confirmed ? held.size() : 0);
    if (confirmed)
        QVERIFY(!m_model->updatedMsgCollection().isEmpty());
    if (mode == "delete" && confirmed) {
        // The collection keeps both entries of the answer in their order, the refused one
        // included.
        QCOMPARE(m_model->updatedMsgCollection().size(), 2);
        QCOMPARE(m_model->updatedMsgCollection().at(0)->actvInd, "N");
        QCOMPARE(m_model->updatedMsgCollection().at(0)->success, 1);
        QCOMPARE(m_model->updatedMsgCollection().at(1)->success, 0);
        // The answer gave no such member for 12, so the text is null and not merely empty.
        QVERIFY(m_model->updatedMsgCollection().at(1)->actvInd.isNull());
    }
}

void tst_MyMessagesModel::confirmedReadIsStoredRead()
{
    QVERIFY(load(listAnswer({entry(11, "2026-03-04T10:00:00")})));
    // Held from before the update: the same object has to change, so that whoever already has the
    // pointer sees the message as read.
    const MyMessagePtr shown = m_model->messageCollection().first();
    QVERIFY(update(READ_CONFIRMED, "update"));
    QCOMPARE(shown->msgVwdInd, 1);
    const QVariantList stored = PersistenceModel::getValue(MyMessagesModel::STORAGE_KEY).toList();
    // The "Y" of the answer becomes 1 in the stored form too.
    QCOMPARE(stored.first().toMap().value("msgVwdInd").toInt(), 1);
    QCOMPARE(m_model->updatedMsgCollection().first()->msgVwdInd, 1);
}

void tst_MyMessagesModel::overlappingCallsAreReadEachByItsOwn()
{
    QVERIFY(load(TWO));
    m_recorder->clear();
    FakeGateway::Response slow = FakeGateway::Response::json(TWO);
    // Holds back the list answer, so that the delete is answered first although it was asked
    // second.
    slow.delayMs = 300;
    m_gateway->serve("/getMsgList", slow);
    m_gateway->serve("/updateMsg",
                     FakeGateway::Response::json(R"({"updateMsgStatusResp":{"success":true,)"
                                                 R"("msgList":[{"msgId":11,"msgVwdInd":"Y"}]}})"));
    const int before = m_gateway->requestCount();
    m_model->getMessageList();
    m_model->updateMessageStatus({QVariantMap{{"msgId", 11}, {"msgVwdInd", "Y"}}}, "delete");
    // Two more requests than before, as both calls are open at the same time.
    QVERIFY(settle(before + 2));
    QVERIFY(QTest::qWaitFor([&] { return inboxEvents().size() == 2; }, 5000));
    // The order of the answers, not of the calls. Were the answers matched to the latest call, the
    // list would be read as a delete.
    QCOMPARE(inboxEvents(), (QList<EventKey>{MyMessagesModelEvent::DELETE_MESSAGE_SUCCESS,
                                             MyMessagesModelEvent::GET_MESSAGE_LIST_SUCCESS}));
}

void tst_MyMessagesModel::listOutagePreCheck_data()
{
    QTest::addColumn<QStringList>("outageCodes");
    QTest::addColumn<bool>("syncing");
    QTest::addColumn<bool>("checks");
    QTest::addColumn<QByteArray>("answer");
    const QByteArray asText = LIST_OUTAGE;
    // The matching code is second in the list, so looking at the first one is not enough.
    QTest::newRow("listed code outside a sync")
        << QStringList{"A001", "A10102"} << false << true << asText;
    // During a sync a listed code is an ordinary failure and asks for no check.
    QTest::newRow("listed code during a sync") << QStringList{"A10102"} << true << false << asText;
    QTest::newRow("empty outage list") << QStringList() << false << false << asText;
    // The code arrives as the number 10102 and still has to match "A10102".
    QTest::newRow("listed code sent as a number")
        << QStringList{"A10102"} << false << true
        << QByteArray(R"({"messageResp":{"success":false,"errors":[{"errCd":10102}]}})");
}

void tst_MyMessagesModel::listOutagePreCheck()
{
    QFETCH(QStringList, outageCodes);
    QFETCH(bool, syncing);
    QFETCH(bool, checks);
    QFETCH(QByteArray, answer);
    // Gives the model two messages, so that the test can see when they are dropped.
    QVERIFY(load(TWO));
    m_recorder->clear();
    m_config->setSetting(&AppConfigVO::outageErrorCode, outageCodes);
    m_sources->syncing = syncing;

    QVERIFY(load(answer));
    QCOMPARE(inboxEvents(),
             QList<EventKey>{checks ? OutageModelEvent::CHECK_OUTAGE
                                    : MyMessagesModelEvent::GET_MESSAGE_LIST_FAILURE});
    // Without a check the failure is final at once, and the held messages go with it.
    if (!checks) {
        QVERIFY(m_model->messageCollection().isEmpty());
        return;
    }
    // The event carries the model, whose checkOutage the test calls below to continue.
    QCOMPARE(m_recorder->events().last().dataMap().value("model").value<QObject*>(), m_model);
    // Until then the failure is only pending, and the messages stay.
    QCOMPARE(m_model->messageCollection().size(), 2);
    m_model->checkOutage();
    QVERIFY(m_model->messageCollection().isEmpty());
    QCOMPARE(inboxEvents().last(), MyMessagesModelEvent::GET_MESSAGE_LIST_FAILURE);
    // The pending failure is used up, so a second call raises nothing and the count stays at 2.
    m_model->checkOutage();
    QCOMPARE(inboxEvents().size(), 2);
}

void tst_MyMessagesModel::failures_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("functionName");
    // Passed as plain numbers and matched by number in failures(): NoDate is case 3 and NoEndDate
    // is case 5. A new name belongs at the end, or the later cases shift.
    enum { Status500, NotJson, Hang, NoDate, BadUpdateList, NoEndDate };
    QTest::newRow("list 500 not JSON") << "" << int(Status500) << ""
                                       << "onResult";
    QTest::newRow("list not JSON") << "" << int(NotJson) << ""
                                   << "onResult";
    // A hang ends as a network failure with a code, 047 for the list and 048 for an update, so no
    // function name is expected.
    QTest::newRow("list hang") << "" << int(Hang) << "047"
                               << "";
    // The answer is valid JSON, so the error comes from a later step than in the rows above, and
    // the function name tells which.
    QTest::newRow("list entry without fromDt") << "" << int(NoDate) << ""
                                               << "getMessagesResult";
    QTest::newRow("list entry without toDt") << "" << int(NoEndDate) << ""
                                             << "getMessagesResult";
    QTest::newRow("update not JSON") << "update" << int(NotJson) << ""
                                     << "onResult";
    QTest::newRow("update hang") << "delete" << int(Hang) << "048"
                                 << "";
}

void tst_MyMessagesModel::failures()
{
    QFETCH(QString, mode);
    QFETCH(int, kind);
    QFETCH(QString, code);
    QFETCH(QString, functionName);
    Settings::setOverride("httpIdleTimeoutMs", 300);
    // Static and shared by the tests, so it is set to a value that no row expects.
    AppConstants::API_ERROR_CODE = "001";
    FakeGateway::Response response;
    switch (kind) {
    case 0:
        response = FakeGateway::Response::text("Server error", 500);
        break;
    case 1:
        response = FakeGateway::Response::text("<html>busy</html>");
        break;
    case 2:
        response.hang = true;
        break;
    case 3:
        response = FakeGateway::Response::json(
            R"({"messageResp":{"success":true,"msgList":[{"success":true,"msgId":7}]}})");
        break;
    case 5:
        response = FakeGateway::Response::json(R"({"messageResp":{"success":true,"msgList":[)"
                                               R"({"success":true,"msgId":7,)"
                                               R"("fromDt":"2026-03-04T10:00:00"}]}})");
        break;
    }
    m_gateway->serve(mode.isEmpty() ? "/getMsgList" : "/updateMsg", response);
    if (mode.isEmpty())
        m_model->getMessageList();
    else
        m_model->updateMessageStatus({QVariantMap{{"msgId", 11}}}, mode);
    // The gateway is new for each row and the model is called once, so the total is 1.
    QVERIFY(m_gateway->waitForRequests(1));
    // The idle time-out runs on the virtual clock.
    QVERIFY(QTest::qWaitFor(
        [&] {
            // Each poll moves the clock by 100 ms, so a hanging call reaches its limit of 300 ms
            // after a few polls.
            m_time->advance(100);
            return !inboxEvents().isEmpty();
        },
        5000));
    // Undone before the checks, because a failing check returns at once and would leave the short
    // time-out in force.
    Settings::setOverride("httpIdleTimeoutMs", QVariant());

    QCOMPARE(inboxEvents().size(), 1);
    const Event& failure = m_recorder->events().last();
    // Rows with a code end here; an error in reading an answer names its class and function
    // instead.
    if (!code.isEmpty()) {
        QCOMPARE(failure.key(), AppErrorEvent::NETWORK_FAILURE);
        QCOMPARE(AppConstants::API_ERROR_CODE, code);
        return;
    }
    QCOMPARE(failure.key(), AppErrorEvent::ON_RESULT_ERROR);
    QCOMPARE(failure.dataMap().value("functionName").toString(), functionName);
    QCOMPARE(failure.dataMap().value("className").toString(), "MyMessagesModel");
}

void tst_MyMessagesModel::storedListSurvivesARestart()
{
    QVERIFY(load(listAnswer({entry(11, "2026-03-04T10:00:00", 1),
                             entry(12, "2026-03-05T09:00:00", 0, true, WITH_PAYLOAD)})));
    // Forgets the store's values in memory, so that the second context has to read what was really
    // written.
    PersistenceModel::unload();
    // Runs beside the first context, whose model is still needed for the comparison. It has no
    // service directory, so its messages can come from storage alone.
    auto restarted = std::make_unique<Context>(*m_bus);
    restarted->add<LocalDataModel>("localModel");
    restarted->add<AppConfigModel>("appConfigModel");
    auto* model = restarted->add<MyMessagesModel>("myMessagesModel");
    restarted->start();
    AppConstants::setMESSAGE_COUNTER(0);

    model->getData();
    const QList<MyMessagePtr> held = model->messageCollection();
    QCOMPARE(held.size(), 2);
    // Compares the records and not the pointers, as the two models hold separate objects.
    QCOMPARE(*held.at(0), *m_model->messageCollection().at(0));
    QCOMPARE(*held.at(1), *m_model->messageCollection().at(1));
    QCOMPARE(held.at(0)->metaDataTxt, PAYLOAD);
    // Counted by getData from the stored messages: 12 is unread and 11 is viewed.
    QCOMPARE(AppConstants::MESSAGE_COUNTER().toInt(), 1);
}

void tst_MyMessagesModel::resetDropsEverything()
{
    QVERIFY(load(TWO));
    m_model->resetModel();
    QVERIFY(!m_model->hasMessageCollection());
    QVERIFY(!m_model->lastUpdated().isValid());
    // The store is emptied and unloaded as well, so getData finds nothing and must leave the model
    // without a collection.
    PersistenceModel::clear(true);
    PersistenceModel::unload();
    m_model->getData();
    QVERIFY(!m_model->hasMessageCollection());
}

QTEST_MAIN(tst_MyMessagesModel)
#include "tst_MyMessagesModel.moc"
