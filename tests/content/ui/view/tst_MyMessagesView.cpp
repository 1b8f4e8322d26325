/*
 * Drives the in-box screen in an offscreen window, with the real in-box model talking to a local
 * fake gateway while a virtual clock stands in for real time. A test usually loads a list into the
 * model with hold, creates the screen with open, acts through taps, swipes or direct calls on the
 * screen's rule, and then compares the rule, the records, the recorded bus events and the requests
 * the gateway received. Order matters: what the gateway answers must be set before hold or open,
 * and request counts are read beforehand so that a test measures its own traffic. init builds
 * everything anew for each test and cleanup takes it down.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/ServiceURLModel.h"
#include "content/model/MyMessagesModel.h"
#include "content/RecordingPush.h"
#include "content/ui/view/MyMessagesViewRule.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "core/model/LocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "core/service/IServiceDirectory.h"
#include "launch/events/OutageModelEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/model/CounterModel.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeTime.h"
#include "support/MirroredFrame.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <ctime>
#include <memory>

namespace {
// Points every service at the fake gateway by using the service id as the path: the id "updateMsg"
// becomes baseUrl + "/updateMsg", the path init registers a handler for. baseUrl must therefore be
// set before the first request goes out.
class Sources : public Bean, public IServiceDirectory {
public:
    QString baseUrl;
    QString getServiceURL(const QString& id) const override { return baseUrl + "/" + id; }
    QString getAPIKey(const QString& id) const override { return "key-" + id; }
    QString getAPIPrivateVersion(const QString&) const override { return "2.1"; }
    QString getAPIPublicVersion(const QString&) const override { return "1.3"; }
    bool checkAPI(const QString&) const override { return true; }
};

// Keeps each tracking call as five strings, so that a test can compare whole hits as lists. From
// the data map it takes just viewPageName and linkName; a key that is absent is recorded as an
// empty string.
class RecordingTracker : public Bean, public IPageLoadTracker {
public:
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        hits.append({section, view, action, data.value("viewPageName").toString(),
                     data.value("linkName").toString()});
    }
    QList<QStringList> hits;
};

// One message as the gateway would list it. The defaults describe an unread INFO message without a
// payload, so {1, "2026-03-04T09:00:00"} is enough for a plain unread one. The text members are
// bare pointers and must point at string literals or other text that outlives the list.
struct Message {
    int id;
    const char* fromDt;
    int viewed = 0;
    const char* type = "INFO";
    const char* payload = "";
};

// Builds the list answer in the order given, without sorting: THREE is written oldest first, and
// the tests still expect the newest in row 0. Text and subject are derived from the id, so message
// 8 reads "Message 8 text" and "Subject 8", which otherTaps relies on. The end date lies years
// after the virtual clock's 2026.
QByteArray listAnswer(const QList<Message>& messages)
{
    QJsonArray list;
    for (const Message& m : messages)
        list.append(QJsonObject{{"success", true},
                                {"msgId", m.id},
                                {"fromDt", m.fromDt},
                                {"toDt", "2030-12-31T00:00:00"},
                                {"msgVwdInd", m.viewed},
                                {"msgTxt", QStringLiteral("Message %1 text").arg(m.id)},
                                {"sbjctTxt", QStringLiteral("Subject %1").arg(m.id)},
                                {"metaDataTxt", m.payload},
                                {"msgTyp", m.type}});
    return QJsonDocument(
               QJsonObject{{"messageResp", QJsonObject{{"success", true}, {"msgList", list}}}})
        .toJson(QJsonDocument::Compact);
}

// Three messages, two unread, newest first: 3 (unread, a payload), 2 (read), 1 (unread).
const QList<Message> THREE{
    {1, "2026-03-04T09:00:00"},
    {2, "2026-03-05T09:00:00", 1},
    {3, "2026-03-06T09:30:00", 0, "INFO", R"({"msgType":"custOrderAccepted","msgId":"3"})"}};
} // namespace

// Lets a list of messages be a test data column, as otherTaps_data needs. The macro specialises a
// Qt template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<Message>)

// The in-box screen offscreen against the real in-box model and a fake gateway, on virtual
// time: the reload rule, taps, deletes, pulls and the push-opened selection.
class tst_MyMessagesView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void activationReloadRule_data();
    void activationReloadRule();
    void titleAndCounterShowTheUnreadCount();
    void unreadTapMarksReadThenRoutes();
    void otherTaps_data();
    void otherTaps();
    void deletingMarkedMessages();
    void deletingTheLastMessageByItsArea();
    void deleteWithNothingMarkedSendsNothing();
    void ticksFollowTheRecordsAcrossEditModes();
    void refusedDeleteRestoresTheCount();
    void listPulls_data();
    void listPulls();
    void fingerPullOnTheList_data();
    void fingerPullOnTheList();
    void emptyScreenPull();
    void failedPullReloadEndsLoading_data();
    void failedPullReloadEndsLoading();
    void backToTop();
    void pushOpenedSelectsItsMessage();
    void screenshots_data();
    void screenshots();

private:
    bool hold(const QList<Message>& messages);
    MyMessagesViewRule* open(const QVariantMap& navData = {}, bool mirrored = false);
    bool settled(int updates);
    QQuickItem* part(const char* name) const;
    QQuickItem* row(int index) const;
    void tap(QQuickItem* item);
    void swipeOpen(int index);
    QList<QJsonArray> sentUpdates() const;

    // Declared in the order init creates them, each after what it depends on. cleanup releases
    // them explicitly in the opposite direction, because the recorder and the context both refer
    // to the bus.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<QQuickItem> m_mirror;
    // Handed back by m_context when init adds them, and not deleted by the tests. They are valid
    // from init until cleanup resets the context.
    AppConfigModel* m_config = nullptr;
    MyMessagesModel* m_model = nullptr;
    RecordingPush* m_push = nullptr;
    RecordingTracker* m_tracker = nullptr;
    // A guarded pointer: it turns null once the screen is destroyed, so part() then returns null
    // instead of searching a dead object, and cleanup may delete it even when a test never opened
    // the screen.
    QPointer<MobileView> m_screen;
    // Read by the gateway handler at the moment a request arrives, so a test can switch it on
    // after the screen is open. init sets it back to false.
    bool m_refuseUpdates = false;
};

// Fixes the process to UTC before any test runs, matching the virtual clock that init sets in UTC.
// Local times then come out the same on every machine; tzset makes the C library take up the
// changed variable.
void tst_MyMessagesView::initTestCase()
{
    qputenv("TZ", "UTC");
    tzset();
}

// Builds a complete small app for one test. The temporary storage comes first and the persisted
// state is unloaded right after, so nothing kept in memory from the previous test is carried over.
// The clock starts at 10:00 on 6 March 2026, half an hour after the newest message in THREE.
void tst_MyMessagesView::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    m_time = std::make_unique<FakeTime>(QDateTime(QDate(2026, 3, 6), QTime(10, 0), Qt::UTC));
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    m_refuseUpdates = false;
    // Every read or delete is confirmed for the messages sent.
    m_gateway->handle("/updateMsg", [this](const FakeGateway::Request& request) {
        const QJsonArray sent = request.json()
                                    .object()
                                    .value("updateMsgStatusReq")
                                    .toObject()
                                    .value("msgList")
                                    .toArray();
        // A refusal is still a well-formed, successful answer; what differs is its list, which
        // names no message as confirmed. Otherwise the request's own list is echoed back, so
        // exactly the messages sent are confirmed.
        const QJsonObject resp = m_refuseUpdates
                                     ? QJsonObject{{"success", true}, {"msgList", QJsonArray()}}
                                     : QJsonObject{{"success", true}, {"msgList", sent}};
        return FakeGateway::Response::json(
            QJsonDocument(QJsonObject{{"updateMsgStatusResp", resp}}).toJson());
    });
    // The bus is made before the recorder and the context, which both take a reference to it. The
    // recorder is in place before the context starts, so it can also catch what is raised during
    // start-up; tests that care about one action clear it first.
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_context = std::make_unique<Context>(*m_bus);
    m_context->add<Sources>("sources")->baseUrl = m_gateway->url("").toString();
    auto* local = m_context->add<LocalDataModel>("localModel");
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_context->add<ServiceURLModel>("serviceURLModel");
    m_context->add<LanguageModel>("languageModel");
    m_context->add<CounterModel>("counterModel");
    m_model = m_context->add<MyMessagesModel>("myMessagesModel");
    m_push = m_context->add<RecordingPush>("pushController");
    m_tracker = m_context->add<RecordingTracker>("omnitureTracker");
    m_context->start();
    QVERIFY(local->connect());
    AppConfigVO settings;
    // The age, in minutes, at which a held list counts as stale. activationReloadRule depends on
    // this value: 3 minutes keeps the list, 10 minutes loads it again.
    settings.refreshDelay = 10;
    m_config->setSettings(settings);
    m_config->userVO().acctNr = "A77";
    AppConstants::setAppSize(360, 640);
    // The unread counter is static and outlives a test, so it starts from zero here; otherwise a
    // count left by the previous test could satisfy a comparison by chance.
    AppConstants::setMESSAGE_COUNTER(0);

    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The context is attached to the engine before open creates any screen from it. The window is
    // shown and exposed here as well, since the simulated mouse events and the grabbed pictures
    // need a window that is really up.
    m_context->attach(m_view->engine());
    m_view->resize(360, 640);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

// Takes things down from the user to the used. The screen goes first, since it has no owner but
// the test; then the mirrored frame, made with the view's engine, and after it the view. Objects
// waiting for deferred deletion are flushed while the context still exists. The busy loader and
// the layout direction are static, so they are put back by hand for the next test.
void tst_MyMessagesView::cleanup()
{
    delete m_screen;
    m_mirror.reset();
    m_view.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LoadingManager::hideBusyLoader();
    AppConstants::setIS_RTL(false);
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
    m_gateway.reset();
    m_time.reset();
    m_storage.reset();
    PersistenceModel::unload();
}

// The list the model holds before the screen opens, loaded through the gateway.
bool tst_MyMessagesView::hold(const QList<Message>& messages)
{
    // Waits for three things together: a request beyond those counted before, no service call
    // still running, and a collection in the model. The collection alone would not do, because one
    // from an earlier load would end the wait too soon. Returns false if the wait runs out.
    m_gateway->serve("/getMsgList", FakeGateway::Response::json(listAnswer(messages)));
    const int before = m_gateway->requestCount("/getMsgList");
    m_model->getMessageList();
    return QTest::qWaitFor([&] {
        return m_gateway->requestCount("/getMsgList") > before &&
               !BaseService::isServiceConnecting() && m_model->hasMessageCollection();
    });
}

// Waits until the gateway has received at least this many updates since init and no service call
// is running. The number is a total for the test, not an increase, because each test has a new
// gateway.
bool tst_MyMessagesView::settled(int updates)
{
    return QTest::qWaitFor([&] {
        return m_gateway->requestCount("/updateMsg") >= updates &&
               !BaseService::isServiceConnecting();
    });
}

// Creates the screen and returns its rule once there are rows or the empty notice and no load is
// running. Returns null for a placeholder screen, a QML error, a missing rule or a wait that runs
// out, so callers check the result before using it. The nav data is what another screen or a push
// would hand over.
MyMessagesViewRule* tst_MyMessagesView::open(const QVariantMap& navData, bool mirrored)
{
    const ScreenRegistry::Screen screen = ScreenRegistry::instance().resolve("MyMessagesView");
    if (screen.placeholder)
        return nullptr;
    QQuickItem* host = m_view->contentItem();
    if (mirrored) {
        m_mirror = mirroredFrame(m_view->engine(), host, QSizeF(360, 640));
        host = m_mirror.get();
    }
    QQmlComponent component(m_view->engine(), screen.url);
    // Creation is split in two so that nav data, parent and size are already set when
    // completeCreate runs the completion handlers. With a plain create() the screen would complete
    // without them, and pushOpenedSelectsItsMessage depends on the message id arriving in time.
    // setParentItem gives a visual parent, not an owner, which is why cleanup deletes the screen
    // itself.
    m_screen = qobject_cast<MobileView*>(component.beginCreate(m_view->engine()->rootContext()));
    if (!m_screen) {
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    m_screen->setNavData(navData);
    m_screen->setParentItem(host);
    m_screen->setSize(QSizeF(360, 640));
    component.completeCreate();
    auto* rule = m_screen->property("rule").value<MyMessagesViewRule*>();
    if (!QTest::qWaitFor([rule] {
            return rule && (rule->messages()->count() > 0 || rule->noMessagesVisible()) &&
                   !BaseService::isServiceConnecting();
        }))
        return nullptr;
    return rule;
}

// Finds a named item anywhere below the screen, or null when no screen is open or nothing has that
// name. With repeated names it yields the first found, so items inside rows are looked up from
// row(index) instead.
QQuickItem* tst_MyMessagesView::part(const char* name) const
{
    return m_screen ? m_screen->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
}

// Finds a row by its itemIndex, since the order of the list's child items need not be the order of
// the rows. Invisible items are passed over, so a delegate the list keeps hidden is not taken for
// a row. Returns null for an index with no visible delegate at present.
QQuickItem* tst_MyMessagesView::row(int index) const
{
    QQuickItem* list = part("messageList");
    if (!list)
        return nullptr;
    auto* content = list->property("contentItem").value<QQuickItem*>();
    const QList<QQuickItem*> rows = content->childItems();
    for (QQuickItem* item : rows) {
        if (item->objectName() == "myMessageItemRenderer" &&
            item->property("itemIndex").toInt() == index && item->isVisible())
            return item;
    }
    return nullptr;
}

// Waits for movement to end before working out the centre, so the click lands where the item comes
// to rest. A failed check here marks the test as failed but returns from this helper alone; the
// calling test goes on to its next line.
void tst_MyMessagesView::tap(QQuickItem* item)
{
    QVERIFY(item);
    QVERIFY(waitUntilSettled(m_view.get()));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(item));
}

// A swipe toward the leading edge past the delete area's width, released: the row opens.
void tst_MyMessagesView::swipeOpen(int index)
{
    QQuickItem* target = row(index);
    QVERIFY(target);
    QVERIFY(waitUntilSettled(m_view.get()));
    const QPoint start = sceneCentre(target);
    QTest::mousePress(m_view.get(), Qt::LeftButton, {}, start);
    // Moves the virtual clock on between press and drag, so the swipe takes some time. The five
    // moves that follow are 20 pixels apart and end 100 pixels left of the press. Left is the
    // opening direction in left-to-right layout, so mirrored screens need a swipe of their own, as
    // in screenshots.
    m_time->advance(10);
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(m_view.get(), start - QPoint(20 * step, 0));
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, start - QPoint(100, 0));
    auto* rowRule = target->property("rule").value<QObject*>();
    QTRY_VERIFY(rowRule->property("isOpen").toBool());
}

// Gives one array per request, in the gateway's order, so tests can tell one request with three
// messages from three requests with one.
QList<QJsonArray> tst_MyMessagesView::sentUpdates() const
{
    QList<QJsonArray> sent;
    for (const FakeGateway::Request& request : m_gateway->requestsTo("/updateMsg"))
        sent.append(request.json()
                        .object()
                        .value("updateMsgStatusReq")
                        .toObject()
                        .value("msgList")
                        .toArray());
    return sent;
}

void tst_MyMessagesView::activationReloadRule_data()
{
    QTest::addColumn<bool>("held");
    QTest::addColumn<int>("minutesLater");
    QTest::addColumn<bool>("pushCleared");
    QTest::addColumn<int>("loads");
    QTest::newRow("held 3 minutes, delay 10: shown as held") << true << 3 << false << 0;
    QTest::newRow("held 10 minutes: loaded again") << true << 10 << false << 1;
    QTest::newRow("load time cleared by a push: loaded") << true << 3 << true << 1;
    QTest::newRow("nothing held: loaded") << false << 0 << false << 1;
}

// Checks how many list requests opening the screen causes. With nothing held, the answer is merely
// made ready and the screen has to fetch it itself.
void tst_MyMessagesView::activationReloadRule()
{
    QFETCH(bool, held);
    QFETCH(int, minutesLater);
    QFETCH(bool, pushCleared);
    QFETCH(int, loads);
    if (held)
        QVERIFY(hold(THREE));
    else
        m_gateway->serve("/getMsgList", FakeGateway::Response::json(listAnswer(THREE)));
    m_time->advance(qint64(minutesLater) * 60 * 1000);
    if (pushCleared)
        m_model->clearLastUpdated();
    // Counted after hold, so that the load made to prepare the test is left out and the difference
    // is what opening the screen added.
    const int before = m_gateway->requestCount("/getMsgList");

    MyMessagesViewRule* rule = open();
    QVERIFY(rule);
    QCOMPARE(m_gateway->requestCount("/getMsgList") - before, loads);
    QCOMPARE(rule->messages()->count(), 3);
    QVERIFY(!LoadingManager::isOpen());
    // A reload must set the load time again; if it stayed cleared, the next activation would have
    // no age to judge the list by.
    if (pushCleared)
        QVERIFY(m_model->lastUpdated().isValid());
}

void tst_MyMessagesView::titleAndCounterShowTheUnreadCount()
{
    QVERIFY(hold(THREE));
    MyMessagesViewRule* rule = open();
    QVERIFY(rule);
    const QString title =
        m_context->get<LanguageModel>()->languageResourceVO().text("mi_page_title");
    QCOMPARE(rule->title(), title + "(2)");
    QCOMPARE(part("lblViewTitle")->property("text").toString(), title + "(2)");
    // The same count has to reach three places: the title, the static counter and, through the two
    // events checked next, the menu's icon and rows.
    QCOMPARE(AppConstants::MESSAGE_COUNTER().toInt(), 2);
    QVERIFY(m_recorder->contains(GlobalEvents::UPDATE_MENU_ICON));
    QVERIFY(m_recorder->contains(GlobalEvents::UPDATE_MENU_DATA_PROVIDER));
    QVERIFY(part("trashIcon")->isVisible());
    QVERIFY(!part("noMessagesText")->isVisible());
}

void tst_MyMessagesView::unreadTapMarksReadThenRoutes()
{
    QVERIFY(hold(THREE));
    MyMessagesViewRule* rule = open();
    QVERIFY(rule);
    // Rows run newest first, so row 0 is message 3, the one in THREE with a payload.
    tap(row(0));
    QVERIFY(settled(1));
    QTRY_COMPARE(rule->unreadCount(), 1);
    const QList<QJsonArray> sent = sentUpdates();
    QCOMPARE(sent.size(), 1);
    // The request marks a message as read with the text "Y", while the record and its row hold the
    // number 1.
    QCOMPARE(sent.first(), (QJsonArray{QJsonObject{{"msgId", 3}, {"msgVwdInd", "Y"}}}));
    QCOMPARE(row(0)->property("msgVwdInd").toInt(), 1);
    QVERIFY(!row(0)->findChild<QQuickItem*>("messageText")->property("font").value<QFont>().bold());
    // Routed exactly once, with the payload parsed into a map: its msgType is readable by key.
    QCOMPARE(m_push->routed.size(), 1);
    QCOMPARE(m_push->routed.first().value("msgType").toString(), "custOrderAccepted");
    QCOMPARE(AppConstants::MESSAGE_COUNTER().toInt(), 1);
    QVERIFY(!LoadingManager::isOpen());
}

void tst_MyMessagesView::otherTaps_data()
{
    QTest::addColumn<QList<Message>>("messages");
    QTest::addColumn<bool>("openRowFirst");
    QTest::addColumn<bool>("outageCheck");
    QTest::addColumn<int>("unreadAfter");

    QTest::newRow("read, empty payload: nothing sent")
        << QList<Message>{{7, "2026-03-06T08:00:00", 1}} << false << false << 0;
    QTest::newRow("outage in lower case: the outage check, still unread")
        << QList<Message>{{8, "2026-03-06T08:00:00", 0, "outage"}} << false << true << 1;
    QTest::newRow("another row open: nothing opens")
        << QList<Message>{{9, "2026-03-06T08:00:00"}, {10, "2026-03-06T07:00:00"}} << true << false
        << 2;
}

// Covers taps that must send no update and route nothing. When a row is already open, the tap on
// row 0 leaves both unread messages as they were, hence a count of 2 afterwards.
void tst_MyMessagesView::otherTaps()
{
    QFETCH(QList<Message>, messages);
    QFETCH(bool, openRowFirst);
    QFETCH(bool, outageCheck);
    QFETCH(int, unreadAfter);
    QVERIFY(hold(messages));
    MyMessagesViewRule* rule = open();
    QVERIFY(rule);
    if (openRowFirst)
        swipeOpen(1);
    // Cleared after opening and swiping, so the outage checks counted below come from the tap
    // alone.
    m_recorder->clear();

    tap(row(0));
    QCOMPARE(m_recorder->count(OutageModelEvent::CHECK_OUTAGE), outageCheck ? 1 : 0);
    if (outageCheck) {
        const QVariantMap notice =
            m_recorder->last(OutageModelEvent::CHECK_OUTAGE).dataMap().value("outageMsg").toMap();
        QCOMPARE(notice.value("outageMsg").toString(), "Message 8 text");
        QCOMPARE(notice.value("outageTitle").toString(), "Subject 8");
    }
    QCOMPARE(m_gateway->requestCount("/updateMsg"), 0);
    QVERIFY(m_push->routed.isEmpty());
    QCOMPARE(rule->unreadCount(), unreadAfter);
    QVERIFY(!LoadingManager::isOpen());
}

// Message 4 is the oldest and lands in the last row, giving the order 3, 2, 1, 4 with messages 3
// and 1 unread. Deleting the last three rows removes one unread message, so the count goes from 2
// to 1.
void tst_MyMessagesView::deletingMarkedMessages()
{
    QList<Message> four = THREE;
    four.append({4, "2026-03-03T09:00:00", 1});
    QVERIFY(hold(four));
    MyMessagesViewRule* rule = open();
    QVERIFY(rule);
    QCOMPARE(rule->unreadCount(), 2);
    tap(part("actionAreaTouch"));
    QTRY_VERIFY(part("deleteBar")->isVisible());
    QVERIFY(part("crossIcon")->isVisible());
    QVERIFY(!part("trashIcon")->isVisible());
    // Rows 1, 2 and 3: messages 2 (read), 1 (unread) and 4 (read).
    for (int index : {1, 2, 3})
        tap(row(index));
    QTRY_VERIFY(m_model->messageCollection().at(3)->isMarkeForDeletion);

    tap(part("deleteButton"));
    // The count drops as soon as Delete is tapped, before the gateway has confirmed anything; the
    // rows themselves go only after the answer. Between the two the busy loader is open.
    QCOMPARE(rule->unreadCount(), 1);
    QVERIFY(LoadingManager::isOpen());
    QVERIFY(settled(1));
    QTRY_COMPARE(rule->messages()->count(), 1);
    const QList<QJsonArray> sent = sentUpdates();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().size(), 3);
    // Messages are sent in row order, so position 1 is message 1. A delete also marks the message
    // as read: "Y" goes along with the "N" in actvInd.
    QCOMPARE(sent.first().at(1).toObject(),
             (QJsonObject{{"msgId", 1}, {"msgVwdInd", "Y"}, {"actvInd", "N"}}));
    QCOMPARE(rule->messages()->recordAt<MyMessageVO>(0)->msgId, 3.0);
    QVERIFY(rule->listState()->isEditMode);
    QVERIFY(!LoadingManager::isOpen());
    // One hit for the whole delete, though three messages went with it.
    QCOMPARE(m_tracker->hits,
             (QList<QStringList>{{"Launch", "MyMessagesView", "trackClick", "Launch:Inbox:Landing",
                                  "Inbox:MyMessages:Delete"}}));
}

// Removing the only message has to switch the screen to its empty state: the notice appears, the
// title loses its count, both action icons go and the selection falls back to -1.
void tst_MyMessagesView::deletingTheLastMessageByItsArea()
{
    QVERIFY(hold({{5, "2026-03-06T08:00:00"}}));
    MyMessagesViewRule* rule = open();
    QVERIFY(rule);
    QCOMPARE(rule->unreadCount(), 1);
    swipeOpen(0);
    tap(row(0)->findChild<QQuickItem*>("deleteAreaTouch"));
    QCOMPARE(rule->unreadCount(), 0);
    QVERIFY(settled(1));
    QTRY_VERIFY(rule->noMessagesVisible());
    QVERIFY(part("noMessagesText")->isVisible());
    QCOMPARE(rule->title(),
             m_context->get<LanguageModel>()->languageResourceVO().text("mi_page_title"));
    QVERIFY(!part("trashIcon")->isVisible());
    QVERIFY(!part("crossIcon")->isVisible());
    QCOMPARE(rule->listState()->currentSelectedIndex, -1);
    QCOMPARE(m_tracker->hits.size(), 1);
    QVERIFY(!LoadingManager::isOpen());
}

void tst_MyMessagesView::deleteWithNothingMarkedSendsNothing()
{
    QVERIFY(hold(THREE));
    MyMessagesViewRule* rule = open();
    QVERIFY(rule);
    tap(part("actionAreaTouch"));
    QTRY_VERIFY(part("deleteBar")->isVisible());
    tap(part("deleteButton"));
    // Nothing is sent and nothing is tracked, so an empty delete leaves no trace outside the
    // screen.
    QCOMPARE(m_gateway->requestCount("/updateMsg"), 0);
    QCOMPARE(rule->unreadCount(), 2);
    QVERIFY(m_tracker->hits.isEmpty());
    // Leaving edit mode clears the marks.
    rule->markRow(0, true);
    tap(part("actionAreaTouch"));
    QTRY_VERIFY(!part("deleteBar")->isVisible());
    QVERIFY(!m_model->messageCollection().at(0)->isMarkeForDeletion);
}

// A tick drawn on a row is its record's mark: leaving edit mode clears both, and what is
// ticked after coming back is what Delete deletes.
void tst_MyMessagesView::ticksFollowTheRecordsAcrossEditModes()
{
    QVERIFY(hold(THREE));
    MyMessagesViewRule* rule = open();
    QVERIFY(rule);
    // Looks the row up afresh on each call, so the tick is read from the delegate now shown, even
    // if the list has replaced it when the mode changed.
    const auto tickShown = [this](int index) {
        return findItemNamed(row(index), "checkBoxTick")->isVisible();
    };
    tap(part("actionAreaTouch"));
    QTRY_VERIFY(part("deleteBar")->isVisible());
    tap(row(0));
    QTRY_VERIFY(tickShown(0));
    QVERIFY(m_model->messageCollection().at(0)->isMarkeForDeletion);
    tap(part("actionAreaTouch"));
    QTRY_VERIFY(!part("deleteBar")->isVisible());
    tap(part("actionAreaTouch"));
    QTRY_VERIFY(part("deleteBar")->isVisible());
    QVERIFY(!m_model->messageCollection().at(0)->isMarkeForDeletion);
    QVERIFY(!tickShown(0));

    tap(row(0));
    QTRY_VERIFY(tickShown(0));
    QVERIFY(m_model->messageCollection().at(0)->isMarkeForDeletion);
    // The id is noted before the delete, because afterwards row 0 may hold a different message.
    const double ticked = rule->messages()->recordAt<MyMessageVO>(0)->msgId;
    tap(part("deleteButton"));
    QVERIFY(settled(1));
    const QList<QJsonArray> sent = sentUpdates();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().size(), 1);
    QCOMPARE(sent.first().at(0).toObject().value("msgId").toDouble(), ticked);
}

// A refused delete leaves the rows; the count follows them again rather than staying lowered.
void tst_MyMessagesView::refusedDeleteRestoresTheCount()
{
    QVERIFY(hold(THREE));
    MyMessagesViewRule* rule = open();
    QVERIFY(rule);
    m_refuseUpdates = true;
    // Row 2 is message 1, which is unread: the count falls from 2 to 1 at once and returns to 2
    // when the answer confirms nothing.
    rule->deleteRow(2);
    QCOMPARE(rule->unreadCount(), 1);
    QVERIFY(settled(1));
    QTRY_COMPARE(rule->unreadCount(), 2);
    QCOMPARE(rule->messages()->count(), 3);
    QCOMPARE(AppConstants::MESSAGE_COUNTER().toInt(), 2);
    QCOMPARE(rule->title(), rule->property("pageTitle").toString() + "(2)");
    QVERIFY(!LoadingManager::isOpen());
}

void tst_MyMessagesView::listPulls_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<bool>("reloads");
    QTest::newRow("150 exactly: no reload") << 150.0 << false;
    QTest::newRow("151: reload after a second") << 151.0 << true;
    QTest::newRow("back above the top keeps it armed") << -5.0 << true;
    QTest::newRow("back below the top disarms") << 5.0 << false;
}

// Calls the rule's pull steps directly, so that exact distances can be tested. After release the
// busy row shows and the action area is locked for the second before the reload as well as during
// it.
void tst_MyMessagesView::listPulls()
{
    QFETCH(double, distance);
    QFETCH(bool, reloads);
    QVERIFY(hold(THREE));
    MyMessagesViewRule* rule = open();
    QVERIFY(rule);
    const int before = m_gateway->requestCount("/getMsgList");

    rule->pullBegan();
    QVERIFY(part("pullIndicator")->isVisible());
    // The move to 160 passes the threshold and arms the reload; the second move decides whether it
    // stays armed. Back to 5 disarms it, while -5, above the top, does not, and 150 exactly is not
    // enough.
    rule->pullMoved(160);
    rule->pullMoved(distance);
    QVERIFY(rule->listState()->isMessageListScrolling);
    // Progress is a percentage of 150 without an upper cap: 151 gives about 100.7 and 5 gives
    // about 3.3. At or above the top it is 0, even though the pull may still be armed.
    QCOMPARE(rule->pullProgress(), distance > 0 ? distance * 100 / 150 : 0.0);
    rule->pullEnded();
    QVERIFY(!part("pullIndicator")->isVisible());
    QVERIFY(!rule->listState()->isMessageListScrolling);
    QCOMPARE(rule->busyRowVisible(), reloads);
    QCOMPARE(rule->actionAreaEnabled(), !reloads);

    // Stops one millisecond short of the second and gives queued events a turn, to show that the
    // reload is not sent early; the last millisecond then sets it off.
    m_time->advance(999);
    QTest::qWait(0);
    QCOMPARE(m_gateway->requestCount("/getMsgList"), before);
    m_time->advance(1);
    if (!reloads) {
        QCOMPARE(m_gateway->requestCount("/getMsgList"), before);
        return;
    }
    QTRY_COMPARE(m_gateway->requestCount("/getMsgList"), before + 1);
    QTRY_VERIFY(!rule->busyRowVisible());
    QVERIFY(rule->actionAreaEnabled());
}

// The list's own drag feeds the pull: a finger pulling the list down by far more than the
// threshold reloads, a short pull does not.
void tst_MyMessagesView::fingerPullOnTheList_data()
{
    QTest::addColumn<int>("fingerTravel");
    QTest::addColumn<bool>("reloads");
    QTest::newRow("long pull") << 450 << true;
    QTest::newRow("short pull") << 60 << false;
}

void tst_MyMessagesView::fingerPullOnTheList()
{
    QFETCH(int, fingerTravel);
    QFETCH(bool, reloads);
    QVERIFY(hold(THREE));
    MyMessagesViewRule* rule = open();
    QVERIFY(rule);
    QVERIFY(waitUntilSettled(m_view.get()));
    const int before = m_gateway->requestCount("/getMsgList");
    const QPoint start = sceneCentre(row(0));
    QTest::mousePress(m_view.get(), Qt::LeftButton, {}, start);
    // Fifteen moves make up the drag: 30 pixels each for the long pull, 4 each for the short one.
    // Small steps let the list recognise a drag and report its distance on the way.
    for (int step = 1; step <= 15; ++step)
        QTest::mouseMove(m_view.get(), start + QPoint(0, fingerTravel * step / 15), 10);
    QTRY_VERIFY(part("pullIndicator")->isVisible());
    // The list follows a finger past its top at a damped pace; the distance is the list's.
    const double pulled = part("messageList")->property("pullDistance").toDouble();
    // Confirms that the damped distance falls on the side of the threshold the data row is meant
    // to test. If the list's damping changed, this would fail with the measured distance in its
    // message.
    QVERIFY2((pulled > 150) == reloads, qPrintable(QString::number(pulled)));
    QCOMPARE(rule->pullProgress(), pulled * 100 / 150);
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, start + QPoint(0, fingerTravel));
    QTRY_VERIFY(!part("pullIndicator")->isVisible());
    QCOMPARE(rule->busyRowVisible(), reloads);
    // The finger went down on row 0 and came up again, yet that must not count as a tap: the
    // message stays unread and no update is sent.
    QVERIFY(m_model->messageCollection().at(0)->msgVwdInd == 0);
    m_time->advance(1000);
    if (reloads)
        QTRY_COMPARE(m_gateway->requestCount("/getMsgList"), before + 1);
    QCOMPARE(m_gateway->requestCount("/getMsgList"), before + (reloads ? 1 : 0));
    QCOMPARE(m_gateway->requestCount("/updateMsg"), 0);
}

// The empty screen has its own pull with its own limit: 60 does nothing, 61 starts a reload.
// Unlike the list's pull, the test need not advance the clock to see the request.
void tst_MyMessagesView::emptyScreenPull()
{
    m_gateway->serve("/getMsgList", FakeGateway::Response::json(
                                        R"({"messageResp":{"success":true,"msgList":[]}})"));
    MyMessagesViewRule* rule = open();
    QVERIFY(rule);
    QVERIFY(rule->noMessagesVisible());
    QVERIFY(rule->emptyPullEnabled());
    const int before = m_gateway->requestCount("/getMsgList");

    rule->emptyPulled(60);
    QVERIFY(!rule->busyRowVisible());
    rule->emptyPulled(61);
    QVERIFY(rule->busyRowVisible());
    // A further pull while the reload is under way must not send a second request, which is why
    // the count is compared again at the end.
    rule->emptyPulled(80);
    QTRY_COMPARE(m_gateway->requestCount("/getMsgList"), before + 1);
    QTRY_VERIFY(!rule->busyRowVisible());
    QTest::qWait(0);
    QCOMPARE(m_gateway->requestCount("/getMsgList"), before + 1);
}

// A pull reload whose answer never came leaves the screen pullable again.
void tst_MyMessagesView::failedPullReloadEndsLoading_data()
{
    QTest::addColumn<EventKey>("failure");
    QTest::newRow("transport failure") << AppErrorEvent::NETWORK_FAILURE;
    QTest::newRow("unreadable answer") << AppErrorEvent::ON_RESULT_ERROR;
}

// The clock is not advanced after the release, so the reload is still waiting out its second when
// the failure is raised straight on the bus. The flag is checked on the next line, so the screen
// has to react within raise itself.
void tst_MyMessagesView::failedPullReloadEndsLoading()
{
    QFETCH(EventKey, failure);
    QVERIFY(hold(THREE));
    MyMessagesViewRule* rule = open();
    QVERIFY(rule);
    rule->pullBegan();
    rule->pullMoved(200);
    rule->pullEnded();
    QVERIFY(rule->listState()->loadingFlag);
    m_bus->raise(failure);
    QVERIFY(!rule->listState()->loadingFlag);
    QVERIFY(!rule->busyRowVisible());
    QVERIFY(rule->actionAreaEnabled());
}

void tst_MyMessagesView::backToTop()
{
    QList<Message> many;
    for (int id = 1; id <= 12; ++id)
        many.append({id, "2026-03-05T09:00:00"});
    QVERIFY(hold(many));
    QVERIFY(open());
    QQuickItem* list = part("messageList");
    QQuickItem* button = part("backToTop");
    QVERIFY(!button->isVisible());
    // The position is set relative to originY, since a list's content need not start at 0. Twelve
    // messages give the list enough rows to scroll, and 11 pixels below the top is enough to bring
    // up the button.
    list->setProperty("contentY", list->property("originY").toReal() + 11);
    QTRY_VERIFY(button->isVisible());
    tap(button);
    QTRY_COMPARE(list->property("contentY").toReal(), list->property("originY").toReal());
    QVERIFY(!button->isVisible());
}

// Message 42 is dated 5 March at 12:00, between message 3 on the 6th and message 2 at 09:00 on the
// 5th, so it takes row 1. Arriving from a push selects it but does not mark it as read or send an
// update.
void tst_MyMessagesView::pushOpenedSelectsItsMessage()
{
    QList<Message> messages = THREE;
    messages.append({42, "2026-03-05T12:00:00"});
    QVERIFY(hold(messages));
    MyMessagesViewRule* rule = open({{"msgId", 42}, {"isNotification", true}});
    QVERIFY(rule);
    QCOMPARE(rule->selectedIndex(), 1);
    QCOMPARE(part("messageList")->property("currentIndex").toInt(), 1);
    QCOMPARE(rule->messages()->recordAt<MyMessageVO>(1)->msgVwdInd, 0);
    QCOMPARE(m_gateway->requestCount("/updateMsg"), 0);
}

void tst_MyMessagesView::screenshots_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QString>("state");
    for (const bool rtl : {false, true}) {
        const QString market = rtl ? "AE" : "UK";
        for (const QString state : {"list", "edit", "open_row", "no_messages"})
            QTest::newRow(qPrintable(market + " " + state)) << rtl << state;
    }
}

void tst_MyMessagesView::screenshots()
{
    QFETCH(bool, rtl);
    QFETCH(QString, state);
    // Set before the screen is created, so that it is laid out in the right direction from the
    // start; cleanup sets it back.
    AppConstants::setIS_RTL(rtl);
    if (state == "no_messages")
        m_gateway->serve("/getMsgList", FakeGateway::Response::json(
                                            R"({"messageResp":{"success":true,"msgList":[]}})"));
    else
        QVERIFY(hold(THREE));
    MyMessagesViewRule* rule = open({}, rtl);
    QVERIFY(rule);
    if (state == "edit") {
        tap(part("actionAreaTouch"));
        QTRY_VERIFY(part("deleteBar")->isVisible());
        tap(row(1));
    }
    if (state == "open_row") {
        QQuickItem* target = row(1);
        QVERIFY(target);
        QVERIFY(waitUntilSettled(m_view.get()));
        // Toward the leading edge: left in left-to-right layout, right when mirrored.
        const int step = rtl ? 20 : -20;
        const QPoint start = sceneCentre(target);
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, start);
        m_time->advance(10);
        for (int i = 1; i <= 5; ++i)
            QTest::mouseMove(m_view.get(), start + QPoint(step * i, 0));
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, start + QPoint(step * 5, 0));
        QTRY_VERIFY(target->property("rule").value<QObject*>()->property("isOpen").toBool());
        if (rtl) {
            // The delete area sits at the leading edge, the left one when mirrored.
            QQuickItem* area = target->findChild<QQuickItem*>("deleteArea");
            // A small tolerance for rounding: the area's left side must lie at the window's left
            // edge.
            QVERIFY(area->mapToScene(QPointF(0, 0)).x() < 1);
        }
    }
    // Animations have to finish first, or the picture could show a row or the delete bar halfway
    // through its movement.
    QVERIFY(waitUntilSettled(m_view.get()));
    const QImage shot = m_view->grabWindow();
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(
        screenshotPath(QStringLiteral("MyMessagesView_%1_%2.png").arg(rtl ? "AE" : "UK", state))));
}

QTEST_MAIN(tst_MyMessagesView)
#include "tst_MyMessagesView.moc"
