/*
 * Checks how OutageModel turns a system status answer into one outcome: an outage event, a failure
 * event, an updated notice, or the resumption of a model that was waiting for the check. Time
 * stands still at a fixed start and moves only when a test advances it, and the outage windows in
 * the answers are written relative to that start. check() serves a body, sends one request and
 * waits for its outcome, and outcome() gives the announced events in order, so tests compare the
 * complete sequence. The remaining tests cover the request, the minimum time between checks,
 * transport failures, the packaged answer and the stored notice.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/service/BaseService.h"
#include "launch/events/OutageModelEvent.h"
#include "launch/model/OutageModel.h"
#include "shell/events/AppEvent.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeTime.h"
#include "support/TempAppStorage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>
#include <memory>

namespace {
// A model that handed itself to a check and goes on when told.
class WaitingModel : public BaseService {
public:
    // Called when the model is allowed to go on. The count goes up before the callback runs, so a
    // callback can tell the first resumption from later ones.
    void checkOutage() override
    {
        ++resumed;
        // Calling an empty std::function throws, and most tests set no callback.
        if (onResume)
            onResume();
    }
    int resumed = 0;
    std::function<void()> onResume;
};

// The instant given to the fake clock in init(). Every window is counted from here, so the rows do
// not depend on the real date.
const QDateTime start(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);

// A service date text, in the device's time zone, so many minutes from the test's start.
QString at(int minutes)
{
    // The text carries no zone, so the reader has to take it as local time. at(-60) is 11:00 UTC,
    // which a device one hour ahead writes as "2026-01-15T12:00:00".
    return start.addSecs(qint64(minutes) * 60).toLocalTime().toString("yyyy-MM-dd'T'HH:mm:ss");
}

// The default notice, with the field names of the service. The dates accept any JSON value, so a
// row can pass a text that is no date.
QJsonObject status(int outage, const QJsonValue& from, const QJsonValue& to)
{
    QJsonObject s{{"outageType", "Full"},
                  {"isThereAnOutage", outage},
                  {"notificationTitle", "Down for maintenance"},
                  {"outageMessage", "<p>Back <b>soon</b></p>"},
                  {"redirectText", "<a href=\"https://shop.example\">Shop online</a>"}};
    // An undefined value leaves the key out altogether, which is how a row tests a missing date;
    // null would still be written.
    if (!from.isUndefined())
        s["startDate"] = from;
    if (!to.isUndefined())
        s["endDate"] = to;
    return s;
}

const QJsonObject labels{{"retry", "Try again"}, {"close", "Quit"}, {"continue", "Go on"}};

QByteArray answer(const QJsonObject& response)
{
    return QJsonDocument(QJsonObject{{"getSystemStatusResp", response}})
        .toJson(QJsonDocument::Compact);
}

// A complete notice: the status and the button labels belong together, since a status without
// Translations is treated as unreadable.
QByteArray notice(int outage, const QJsonValue& from, const QJsonValue& to)
{
    return answer({{"systemStatus", status(outage, from, to)}, {"Translations", labels}});
}

// A readable answer that brings no notice. The model takes it as no outage, not as a failed check,
// so a waiting model is resumed by it.
const QByteArray errorsAnswer =
    answer({{"errors", QJsonObject{{"errCd", "1"}, {"errMsg", "no notice"}}}});

const EventKey SUCCESS = OutageModelEvent::OUTAGE_SUCCESSFULL;
const EventKey FAIL = OutageModelEvent::OUTAGE_FAIL;
const EventKey UPDATED = OutageModelEvent::OUTAGE_MESSAGE_UPDATED;
// Belongs to the application events and not to the outage events, so outcome() has to ask for it
// by name.
const EventKey HIDE = AppEvent::HIDE_BUSY_LOADER;
} // namespace

class tst_OutageModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void answerTable_data();
    void answerTable();
    void requestAndNoticeFields();
    void requestMarket_data();
    void requestMarket();
    void inForceHoldsForTheFrequency_data();
    void inForceHoldsForTheFrequency();
    void rememberedModelWaitsForANoOutageAnswer();
    void inboxMessageCheck_data();
    void inboxMessageCheck();
    void transportFailure_data();
    void transportFailure();
    void demonstrationAnswerHasNoOutage();
    void noticeIsStoredAndDeleted();

private:
    // Sends one check answered by body and waits for its outcome.
    void check(const QByteArray& body, BaseService* model = nullptr,
               const QVariantMap& message = {});
    QStringList outcome() const;

    std::unique_ptr<TempAppStorage> m_storage;
    // Created before the context and released after it, so the models live entirely under the fake
    // clock.
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    AppConfigModel* m_config = nullptr;
    LocalDataModel* m_local = nullptr;
    OutageModel* m_outage = nullptr;
};

void tst_OutageModel::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_time = std::make_unique<FakeTime>(start);
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_context = std::make_unique<Context>(*m_bus);
    m_local = m_context->add<LocalDataModel>("localModel");
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_context->add<LanguageModel>("languageModel");
    m_outage = m_context->add<OutageModel>("outageModel");
    m_context->start();
    // Opened after the context has started, and needed for the test that stores the notice.
    QVERIFY(m_local->connect());
    AppConstants::setDEVICE_KEY_DRUX("config-key");

    AppConfigVO settings;
    settings.serviceMode = "LIVE";
    settings.sysStatusServiceUrl = m_gateway->url("/status").toString();
    settings.sysStatusServiceUrlVersion = "2.3";
    m_config->setSettings(settings);
    // The market and language that a request falls back to when there is no complete launch
    // choice.
    m_config->userVO().marketCode = "UK";
    m_config->userVO().langCode = "en";
}

void tst_OutageModel::cleanup()
{
    // Takes everything down in the reverse order of init(): the context before the bus, the clock
    // and the storage it works with.
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
    m_gateway.reset();
    m_time.reset();
    m_storage.reset();
}

void tst_OutageModel::check(const QByteArray& body, BaseService* model, const QVariantMap& message)
{
    m_gateway->serve("/status", FakeGateway::Response::json(body));
    // Removes the events of earlier checks, so that outcome() describes this one alone.
    m_recorder->clear();
    m_outage->getSystemOutage(model, message);
    // Ends on an announced event or on a resumption. The cast holds because the tests pass only
    // WaitingModel objects. The model handed in should not have been resumed before, or the wait
    // would be over at once.
    QTRY_VERIFY(!outcome().isEmpty() || (model && static_cast<WaitingModel*>(model)->resumed > 0));
}

// What the check announced, in order.
QStringList tst_OutageModel::outcome() const
{
    // Errors are included, so an unexpected failure shows up in the comparison, and so does an
    // event raised twice. Other traffic on the bus is ignored.
    QStringList names;
    for (const Event& event : m_recorder->events()) {
        if (event.eventClass() == OutageModelEvent::CLASS || event.is(HIDE) ||
            event.eventClass() == AppErrorEvent::CLASS)
            names << event.type();
    }
    return names;
}

void tst_OutageModel::answerTable_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("waiting");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("resumed");
    QTest::addColumn<bool>("lastUpdated");

    // The possible ends of a plain check: an outage, none with nobody waiting, none with a model
    // to resume, and an answer that cannot be read.
    const QStringList success{SUCCESS.type};
    const QStringList fail{FAIL.type};
    const QStringList resume{HIDE.type};
    const QStringList parseError{AppErrorEvent::ON_RESULT_ERROR.type};

    QTest::newRow("in force") << notice(1, at(-60), at(60)) << false << success << 0 << true;
    // An outage does not resume the model; it stays remembered until a later answer reports none.
    QTest::newRow("in force, the model keeps waiting")
        << notice(1, at(-60), at(60)) << true << success << 0 << true;
    // With a model waiting, the end of the outage is told by hiding the busy loader and resuming
    // the model, and the failure event is not raised.
    QTest::newRow("window over, the model goes on")
        << notice(1, at(-120), at(-60)) << true << resume << 1 << false;
    QTest::newRow("window over, nothing waiting")
        << notice(1, at(-120), at(-60)) << false << fail << 0 << false;
    QTest::newRow("window not begun") << notice(1, at(1), at(60)) << false << fail << 0 << false;
    // The start is exclusive: a window opening at exactly the current instant does not count yet.
    QTest::newRow("at the very start: not yet in force")
        << notice(1, at(0), at(60)) << false << fail << 0 << false;
    // The window covers the present, but the flag is 0, and the dates alone do not make an outage.
    QTest::newRow("no outage announced")
        << notice(0, at(-60), at(60)) << false << fail << 0 << false;
    QTest::newRow("errors") << errorsAnswer << true << resume << 1 << false;
    // The envelope is there but empty of anything useful. That counts as no outage, while a
    // missing envelope, in the last row, is an error.
    QTest::newRow("neither errors nor systemStatus")
        << answer({{"mrktCd", "UK"}}) << false << fail << 0 << false;
    // Both dates have to be present and readable; without one of them the outage is not in force,
    // and no error is reported.
    QTest::newRow("no end date") << notice(1, at(-60), QJsonValue::Undefined) << false << fail << 0
                                 << false;
    QTest::newRow("unreadable start date")
        << notice(1, "soon", at(60)) << false << fail << 0 << false;
    // The status by itself would be in force, but without the labels the whole answer is rejected,
    // and the model neither resumes nor is forgotten.
    QTest::newRow("systemStatus without Translations")
        << answer({{"systemStatus", status(1, at(-60), at(60))}}) << true << parseError << 0
        << false;
    QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << true << parseError << 0
                              << false;
    QTest::newRow("no getSystemStatusResp")
        << QByteArray(R"({"other":{}})") << false << parseError << 0 << false;
}

void tst_OutageModel::answerTable()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, waiting);
    QFETCH(QStringList, events);
    QFETCH(int, resumed);
    QFETCH(bool, lastUpdated);

    WaitingModel model;
    check(body, waiting ? &model : nullptr);
    // The outcome is raised in one go, so nothing can follow it.
    QCOMPARE(outcome(), events);
    QCOMPARE(model.resumed, resumed);
    // Resumed models are forgotten; the others keep waiting.
    QCOMPARE(m_outage->waitingModel(), waiting && resumed == 0 ? &model : nullptr);
    // The time is recorded only for an outage in force. It is what isAPICallRequired() later
    // measures from.
    QCOMPARE(m_outage->lastUpdatedDate().isValid(), lastUpdated);
    if (events == QStringList{AppErrorEvent::ON_RESULT_ERROR.type}) {
        const QVariantMap error = m_recorder->last(AppErrorEvent::ON_RESULT_ERROR).dataMap();
        QCOMPARE(error.value("functionName").toString(), QString("onResult"));
        QCOMPARE(error.value("className").toString(), QString("OutageModel"));
    }
}

void tst_OutageModel::requestAndNoticeFields()
{
    QJsonObject full = status(1, at(-60), at(60));
    full["outageType"] = "PARTIAL";
    // Flags arrive as text or as numbers; "1" here and in refreshServiceUrl must both be read as
    // 1.
    full["isThereAnOutage"] = "1";
    full["displayLocation"] = "login";
    full["sendNotification"] = 1;
    full["userType"] = "REP";
    full["refreshServiceUrl"] = "1";
    full["fullRefresh"] = 0;
    // The market comes as a number and is kept as the text "27".
    check(answer({{"mrktCd", 27}, {"systemStatus", full}, {"Translations", labels}}));
    QCOMPARE(outcome(), QStringList{SUCCESS.type});

    const FakeGateway::Request sent = m_gateway->lastRequest();
    QCOMPARE(sent.method, QByteArray("POST"));
    QCOMPARE(sent.header("content-type"), QByteArray("application/json"));
    const QJsonObject body = sent.json().object();
    QCOMPARE(body.keys(), QStringList{"getSystemStatus"});
    // Compared as a whole object, so an additional or missing key fails as well as a wrong value.
    const QJsonObject expected{{"mrktCd", "UK"},
                               {"langCd", "en"},
                               {"version", "2.3"},
                               {"devKey", "config-key"},
                               {"appID", "1"}};
    QCOMPARE(body.value("getSystemStatus").toObject(), expected);

    const OutageVO vo = *m_outage->outageVO();
    QCOMPARE(vo.marketId, QString("27"));
    QCOMPARE(vo.outageType, QString("PARTIAL"));
    QCOMPARE(vo.isThereAnOutage, 1);
    QCOMPARE(vo.outageTitle, QString("Down for maintenance"));
    QCOMPARE(vo.outageMessage, QString("<p>Back <b>soon</b></p>"));
    QCOMPARE(vo.redirectText, QString("<a href=\"https://shop.example\">Shop online</a>"));
    QCOMPARE(vo.displayLocation, QString("login"));
    QCOMPARE(vo.sendNotification, 1);
    // Does not follow the answer, which said REP.
    QCOMPARE(vo.userType, QString("FULL"));
    QCOMPARE(vo.refreshServiceUrl, 1);
    QCOMPARE(vo.fullRefresh, 0);
    QCOMPARE(vo.retryLabel, QString("Try again"));
    QCOMPARE(vo.closeLabel, QString("Quit"));
    QCOMPARE(vo.continueLabel, QString("Go on"));
    // 3600 seconds are the 60 minutes given to at(). The comparison is between instants, so it
    // also proves that the zoneless text was read as local time.
    QCOMPARE(vo.startDate, start.addSecs(-3600));
    QCOMPARE(vo.endDate, start.addSecs(3600));
    // Fields that the answer does not mention stay empty or 0.
    QCOMPARE(vo.device, QString(""));
    QCOMPARE(vo.messageLimit, 0);
    QCOMPARE(vo.isGlobal, 0);
    // The notice reads by field name, as the application controller reads it.
    QCOMPARE(m_outage->property("outageVO").value<OutageVO>(), vo);
}

void tst_OutageModel::requestMarket_data()
{
    QTest::addColumn<QString>("launchMarket");
    QTest::addColumn<QString>("launchLanguage");
    QTest::addColumn<QString>("userMarket");
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");

    QTest::newRow("this run's launch choice") << "FR"
                                              << "fr"
                                              << "UK"
                                              << "FR"
                                              << "fr";
    // A market without a language is not mixed with the user record: both values come from the
    // record, UK and en.
    QTest::newRow("half a launch choice: the user record") << "FR"
                                                           << ""
                                                           << "UK"
                                                           << "UK"
                                                           << "en";
    // The record still holds the language en, but without a market it is passed over, and the
    // empty launch language is sent.
    QTest::newRow("no user market: the launch values as they are") << "FR"
                                                                   << ""
                                                                   << ""
                                                                   << "FR"
                                                                   << "";
}

void tst_OutageModel::requestMarket()
{
    QFETCH(QString, launchMarket);
    QFETCH(QString, launchLanguage);
    QFETCH(QString, userMarket);
    QFETCH(QString, market);
    QFETCH(QString, language);
    // Set for every row, because these codes are static and do not belong to the context that
    // init() rebuilds.
    AppConstants::setSelectedCodes(launchMarket, launchLanguage);
    m_config->userVO().marketCode = userMarket;

    // Only the request matters here, so the simplest readable answer will do.
    check(errorsAnswer);
    const QJsonObject sent =
        m_gateway->lastRequest().json().object().value("getSystemStatus").toObject();
    QCOMPARE(sent.value("mrktCd").toString(), market);
    QCOMPARE(sent.value("langCd").toString(), language);
}

void tst_OutageModel::inForceHoldsForTheFrequency_data()
{
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QByteArray>("next");
    // This window closed one minute before the start, so it is over as soon as the clock is back
    // there.
    QTest::newRow("30 minutes, then a window that is over") << 30 << notice(1, at(-60), at(-1));
    QTest::newRow("30 minutes, then errors") << 30 << errorsAnswer;
    QTest::newRow("0 minutes") << 0 << errorsAnswer;
}

void tst_OutageModel::inForceHoldsForTheFrequency()
{
    QFETCH(int, frequency);
    QFETCH(QByteArray, next);
    m_config->setSetting(&AppConfigVO::statusChkFrequency, frequency);
    // Nothing has been recorded yet, so the first check is always due.
    QVERIFY(m_outage->isAPICallRequired());

    // The window lasts ten hours, far longer than the clock is moved below, so only the frequency
    // decides whether a new call is due.
    check(notice(1, at(-60), at(600)));
    QCOMPARE(m_outage->lastUpdatedDate(), start);
    // With a frequency of 0 a new call is due immediately, even during an outage.
    QCOMPARE(m_outage->isAPICallRequired(), frequency == 0);
    if (frequency > 0) {
        // 30 minutes are 1,800,000 ms. After 1,799,000 the answer still holds; the next 1,000
        // reach the limit exactly, and a call is due from that instant on.
        m_time->advance(qint64(frequency) * 60000 - 1000);
        QVERIFY(!m_outage->isAPICallRequired());
        m_time->advance(1000);
        QVERIFY(m_outage->isAPICallRequired());
        // Turning the clock back makes the answer valid again, so asking does not use anything up.
        // It also returns to the time for which the next answer was written.
        m_time->setNow(start);
        QVERIFY(!m_outage->isAPICallRequired());
    }
    // Any answer without an outage in force ends it.
    check(next);
    // Clearing the time makes the next call due at once, whatever the frequency.
    QVERIFY(!m_outage->lastUpdatedDate().isValid());
    QVERIFY(m_outage->isAPICallRequired());
}

void tst_OutageModel::rememberedModelWaitsForANoOutageAnswer()
{
    WaitingModel first;
    check(notice(1, at(-60), at(60)), &first);
    QCOMPARE(outcome(), QStringList{SUCCESS.type});

    // A later check without a model keeps the one waiting; its no-outage answer resumes it.
    check(errorsAnswer);
    // The second check named no model, so this resumption can only come from the one remembered by
    // the first.
    QCOMPARE(first.resumed, 1);
    QCOMPARE(outcome(), QStringList{HIDE.type});
    QCOMPARE(m_outage->waitingModel(), nullptr);

    // A model whose going on asks for a new check is remembered for that one.
    WaitingModel again;
    // Read inside the callback, because by the end of the test the second answer has cleared the
    // remembered model again.
    BaseService* rememberedForTheNewCheck = nullptr;
    again.onResume = [this, &again, &rememberedForTheNewCheck] {
        // The gateway keeps giving the same answer, so without this guard each resumption would
        // start another check and the test would never settle.
        if (again.resumed != 1)
            return;
        // Runs while the model is still handling the first answer. The old entry has to be
        // forgotten before the resumption, not after it, or the entry made here would be wiped out
        // and the second answer would resume nobody.
        m_outage->getSystemOutage(&again);
        rememberedForTheNewCheck = m_outage->waitingModel();
    };
    check(errorsAnswer, &again);
    QCOMPARE(rememberedForTheNewCheck, &again);
    // Waiting for the second resumption also keeps the local variables captured by the callback
    // alive until it has run for the last time.
    QTRY_COMPARE(again.resumed, 2);
    QCOMPARE(m_outage->waitingModel(), nullptr);
}

void tst_OutageModel::inboxMessageCheck_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("closeLabel");
    QTest::addColumn<QString>("continueLabel");

    // There is no notice to fill in, so one of type partial is made. No Translations came either,
    // hence the button texts that are not those of the labels object.
    QTest::newRow("errors: a new partial notice with the message")
        << errorsAnswer << UPDATED.type << "partial"
        << "Planned work"
        << "<p>Tonight</p>"
        << "Close"
        << "[Continue]";
    QTest::newRow("neither key: the same") << answer({}) << UPDATED.type << "partial"
                                           << "Planned work"
                                           << "<p>Tonight</p>"
                                           << "Close"
                                           << "[Continue]";
    // Only title and message are replaced by those of the inbox message; the type and the button
    // labels stay as the service sent them.
    QTest::newRow("a notice not in force takes the message")
        << notice(1, at(-120), at(-60)) << UPDATED.type << "Full"
        << "Planned work"
        << "<p>Tonight</p>"
        << "Quit"
        << "Go on";
    // A real outage takes precedence: the message is not used, and the event is the ordinary one
    // for an outage.
    QTest::newRow("in force: the service's notice")
        << notice(1, at(-60), at(60)) << SUCCESS.type << "Full"
        << "Down for maintenance"
        << "<p>Back <b>soon</b></p>"
        << "Quit"
        << "Go on";
}

void tst_OutageModel::inboxMessageCheck()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, event);
    QFETCH(QString, type);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QString, closeLabel);
    QFETCH(QString, continueLabel);

    // The inbox message uses its own keys, outageMsg and outageTitle, which differ from the names
    // in the service's answer.
    check(body, nullptr, {{"outageMsg", "<p>Tonight</p>"}, {"outageTitle", "Planned work"}});
    QCOMPARE(outcome(), QStringList{event});
    QVERIFY(m_outage->isInboxMessageCheck());
    const OutageVO vo = *m_outage->outageVO();
    QCOMPARE(vo.outageType, type);
    QCOMPARE(vo.outageTitle, title);
    QCOMPARE(vo.outageMessage, message);
    QCOMPARE(vo.closeLabel, closeLabel);
    QCOMPARE(vo.continueLabel, continueLabel);
    QCOMPARE(vo.fullRefresh, 0);
    QCOMPARE(vo.refreshServiceUrl, 0);

    // A plain check forgets the message.
    check(errorsAnswer);
    // The same answer gave an updated notice while a message was attached; without one it is a
    // plain failure event, so nothing of the message is carried over.
    QCOMPARE(outcome(), QStringList{FAIL.type});
    QVERIFY(!m_outage->isInboxMessageCheck());
}

void tst_OutageModel::transportFailure_data()
{
    QTest::addColumn<bool>("silent");
    QTest::newRow("refused") << false;
    QTest::newRow("a silent server, ended by the idle time-out") << true;
}

void tst_OutageModel::transportFailure()
{
    QFETCH(bool, silent);
    // An outage in force is recorded first, so that the test can see the transport failure clear
    // its time.
    m_config->setSetting(&AppConfigVO::statusChkFrequency, 30);
    check(notice(1, at(-60), at(60)));
    QVERIFY(m_outage->lastUpdatedDate().isValid());

    // This model must leave the code as it is, unlike the market list, whose failure sets a code
    // of its own.
    AppConstants::API_ERROR_CODE = "015";
    WaitingModel model;
    m_recorder->clear();
    if (silent) {
        FakeGateway::Response hang;
        hang.hang = true;
        m_gateway->serve("/status", hang);
        m_outage->getSystemOutage(&model);
        // The second request is the one that hangs; the first belonged to the check above. The
        // clock may move only once the server has it, or the time-out would not be measured on a
        // request under way.
        QVERIFY(m_gateway->waitForRequests(2));
        QCoreApplication::processEvents();
        // The idle limit is 60,000 ms: nothing may happen after 59,999, and the one millisecond
        // that follows ends the request.
        m_time->advance(59999);
        QVERIFY(outcome().isEmpty());
        m_time->advance(1);
    } else {
        // With the server stopped the connection itself is refused, so this row needs no clock.
        m_gateway->stop();
        m_outage->getSystemOutage(&model);
    }
    QTRY_COMPARE(m_recorder->count(AppErrorEvent::NETWORK_FAILURE), 1);
    // The failure is the only event. The loader is not hidden here, since it is unknown whether
    // there is an outage.
    QCOMPARE(outcome(), QStringList{AppErrorEvent::NETWORK_FAILURE.type});
    QVERIFY(m_recorder->last(AppErrorEvent::NETWORK_FAILURE).data().isNull());
    QCOMPARE(AppConstants::API_ERROR_CODE, QString("015"));
    QVERIFY(!m_outage->lastUpdatedDate().isValid());
    // A failed transfer says nothing about an outage, so the model is not let through and stays
    // remembered for the next check.
    QCOMPARE(model.resumed, 0);
    QCOMPARE(m_outage->waitingModel(), &model);
}

// In demonstration mode the packaged service URL list names the packaged answer.
void tst_OutageModel::demonstrationAnswerHasNoOutage()
{
    m_config->setSetting(&AppConfigVO::serviceMode, "LOCAL");
    // A path in the package takes the place of a web address; the gateway must not see a request.
    m_config->setSetting(&AppConfigVO::sysStatusServiceUrl, "assets/json/getSystemStatus.json");
    m_recorder->clear();
    m_outage->getSystemOutage();
    // The answer is not delivered inside the call, so the check is still open at this point.
    QVERIFY(m_outage->isChecking());
    // The packaged answer arrives on the next turn of the scheduler, like a gateway answer.
    m_time->advance(0);
    QCOMPARE(outcome(), QStringList{FAIL.type});
    QVERIFY(!m_outage->isChecking());
    QCOMPARE(m_gateway->requestCount(), 0);
    // The notice is kept even though it announces no outage.
    QVERIFY(m_outage->outageVO().has_value());
    QCOMPARE(m_outage->outageVO()->isThereAnOutage, 0);
}

void tst_OutageModel::noticeIsStoredAndDeleted()
{
    // Counts on each call, so it can be asked again after the reset.
    const auto rows = [this] {
        return m_local->getItemsByQuery("SELECT count(*) AS n FROM OutageVO_Tbl")
            .data.value(0)
            .toMap()
            .value("n")
            .toInt();
    };
    // Saving before the notice is set must leave no row of its own: after the second save the
    // table holds exactly one.
    m_outage->saveData();
    // The keys are the field names of the notice, such as outageTitle, and not the service's
    // names, such as notificationTitle.
    m_outage->replaceOutageVO({{"outageType", "full"}, {"outageTitle", "Unavailable"}});
    QCOMPARE(m_outage->outageVO()->outageTitle, QString("Unavailable"));
    m_outage->saveData();
    QCOMPARE(rows(), 1);
    const QList<OutageVO> stored = m_local->getAllItems<OutageVO>();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().outageType, QString("full"));
    // Resetting removes the stored notice too, so it cannot come back from the database.
    m_outage->resetModel();
    QCOMPARE(rows(), 0);
}

QTEST_GUILESS_MAIN(tst_OutageModel)
#include "tst_OutageModel.moc"
