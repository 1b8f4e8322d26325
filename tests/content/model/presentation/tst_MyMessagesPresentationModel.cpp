/*
 * Places the messages presentation model between a real MyMessagesModel and a plain object as its
 * screen, and follows three paths through it. Outcome events of the messages model come out as
 * view events, metadata text goes to the push controller as a payload, and an outage notice
 * becomes a request for the outage check. All parts share one bus, and the recorder on it shows
 * what was raised.
 */
#include "configuration/model/AppConfigModel.h"
#include "content/events/MyMessagesModelEvent.h"
#include "content/model/MyMessagesModel.h"
#include "content/model/presentation/MyMessagesPresentationModel.h"
#include "content/RecordingPush.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "launch/events/OutageModelEvent.h"
#include "shell/events/ViewEvent.h"
#include "support/BusRecorder.h"
#include "support/TempAppStorage.h"

#include <QTest>

#include <memory>

class tst_MyMessagesPresentationModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void modelOutcomesBecomeScreenEvents_data();
    void modelOutcomesBecomeScreenEvents();
    void payloads_data();
    void payloads();
    void outageNoticeAsksForTheCheck();

private:
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<QObject> m_screen;
    // This and m_pm come from m_context and are made anew by init, so they must not be used after
    // cleanup.
    RecordingPush* m_push = nullptr;
    MyMessagesPresentationModel* m_pm = nullptr;
};

void tst_MyMessagesPresentationModel::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_bus = std::make_unique<EventBus>();
    m_context = std::make_unique<Context>(*m_bus);
    m_context->add<LocalDataModel>("localModel");
    m_context->add<AppConfigModel>("appConfigModel");
    m_context->add<MyMessagesModel>("myMessagesModel");
    m_push = m_context->add<RecordingPush>("pushController");
    m_context->start();
    m_screen = std::make_unique<QObject>();
    // Created after start, when the beans added above are in place for it.
    m_pm = m_context->create<MyMessagesPresentationModel>(m_screen.get());
    // Made last, so that events raised while the context starts are not recorded and the counts
    // cover just what a test causes.
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
}

void tst_MyMessagesPresentationModel::cleanup()
{
    // The recorder sits on the bus, and the screen was handed to an object created by the context,
    // so both go first.
    m_recorder.reset();
    m_screen.reset();
    m_context.reset();
    m_bus.reset();
    m_storage.reset();
}

void tst_MyMessagesPresentationModel::modelOutcomesBecomeScreenEvents_data()
{
    QTest::addColumn<EventKey>("outcome");
    QTest::addColumn<QString>("screenEvent");
    QTest::newRow("list") << MyMessagesModelEvent::GET_MESSAGE_LIST_SUCCESS
                          << "show_my_message_list";
    QTest::newRow("no list") << MyMessagesModelEvent::GET_MESSAGE_LIST_FAILURE
                             << "no_message_found";
    QTest::newRow("read") << MyMessagesModelEvent::UPDATE_MESSAGE_STATUS_SUCCESS
                          << "update_message_status";
    QTest::newRow("deleted") << MyMessagesModelEvent::DELETE_MESSAGE_SUCCESS << "delete_message";
    // A refused status change brings no view event; the empty name stands for that.
    QTest::newRow("refused") << MyMessagesModelEvent::UPDATE_MESSAGE_STATUS_FAILURE << "";
}

void tst_MyMessagesPresentationModel::modelOutcomesBecomeScreenEvents()
{
    QFETCH(EventKey, outcome);
    QFETCH(QString, screenEvent);
    m_bus->raise(outcome);
    QStringList raised;
    // The raised outcome is recorded too, so the view events are picked out by their class.
    for (const Event& event : m_recorder->events()) {
        if (event.key().eventClass == ViewEvent::CLASS)
            raised.append(event.key().type);
    }
    QCOMPARE(raised, screenEvent.isEmpty() ? QStringList() : QStringList{screenEvent});

    // After destroy() the presentation model must no longer react: raising the outcome again
    // leaves one recorded event, the outcome itself.
    m_pm->destroy();
    m_recorder->clear();
    m_bus->raise(outcome);
    QCOMPARE(m_recorder->events().size(), 1);
}

void tst_MyMessagesPresentationModel::payloads_data()
{
    QTest::addColumn<QString>("metaDataTxt");
    QTest::addColumn<bool>("routed");
    QTest::newRow("empty") << "" << false;
    // Braces around a name without a value, which is not valid JSON.
    QTest::newRow("five characters") << R"({"a"})" << false;
    QTest::newRow("not JSON") << "custOrderAccepted" << false;
    // Valid JSON, but a payload has to be an object, because the push controller takes a map.
    QTest::newRow("a JSON list") << R"([{"msgType":"x"}])" << false;
    QTest::newRow("a payload") << R"({"msgType":"custOrderAccepted","msgId":"42"})" << true;
}

void tst_MyMessagesPresentationModel::payloads()
{
    QFETCH(QString, metaDataTxt);
    QFETCH(bool, routed);
    m_pm->handleNotificationByEmail(metaDataTxt);
    // A mismatch ends the test here, so first() below is not reached with an empty list.
    QCOMPARE(m_push->routed.size(), routed ? 1 : 0);
    if (routed)
        QCOMPARE(m_push->routed.first().value("msgType").toString(), "custOrderAccepted");
}

void tst_MyMessagesPresentationModel::outageNoticeAsksForTheCheck()
{
    m_pm->checkOutage("Ordering stops on Sunday", "Maintenance");
    const QList<Event> checks = m_recorder->events(OutageModelEvent::CHECK_OUTAGE);
    QCOMPARE(checks.size(), 1);
    // The name occurs twice: the event's "outageMsg" holds a map, and the text is the member
    // "outageMsg" inside it.
    const QVariantMap notice = checks.first().dataMap().value("outageMsg").toMap();
    QCOMPARE(notice.value("outageMsg").toString(), "Ordering stops on Sunday");
    QCOMPARE(notice.value("outageTitle").toString(), "Maintenance");
}

QTEST_MAIN(tst_MyMessagesPresentationModel)
#include "tst_MyMessagesPresentationModel.moc"
