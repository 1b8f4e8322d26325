/*
 * Checks how connection state is derived from probing a URL and how it is announced on the event
 * bus. A local gateway plays the probed server, a fake notifier triggers network changes, and a
 * recorder keeps the order of events. Starting the context starts the manager, which probes once;
 * later notices lead to further probes. In demonstration mode results come without any request,
 * and only there does the offline switch work.
 */
#include "core/config/Settings.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/events/NetworkEvent.h"
#include "core/managers/NetworkManager.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeNetworkChangeNotifier.h"
#include "support/FakeTime.h"
#include "support/TempAppStorage.h"

#include <QTest>

#include <optional>

namespace {
// A reachable result gives two events in this order, an unreachable one only the first. Expected
// sequences are built by joining the lists: unreachable + reachable is three names.
const QStringList reachable{QStringLiteral("NetworkEvent.network_connection_status"),
                            QStringLiteral("NetworkEvent.network_changed")};
const QStringList unreachable{QStringLiteral("NetworkEvent.network_connection_status")};

// Both kinds of result send exactly one status event, so this counts finished results.
int statusCount(const BusRecorder& recorder)
{
    return recorder.count(NetworkEvent::NETWORK_CONNECTION_STATUS);
}

// A manager probing the gateway's "/probe", started as the container starts it.
struct Rig {
    explicit Rig(const FakeGateway::Response& answer = FakeGateway::Response::text("<html></html>",
                                                                                   200,
                                                                                   "text/html"),
                 bool demonstration = false)
    {
        // The gateway is started before its URL is read, and the setting is in place before any
        // test starts the context. The constructor does not start it, so a test can still change
        // settings.
        gateway.start();
        gateway.serve(QStringLiteral("/probe"), answer);
        Settings::setOverride(QStringLiteral("networkProbeUrl"),
                              gateway.url(QStringLiteral("/probe")).toString());
        auto fake = std::make_unique<FakeNetworkChangeNotifier>();
        // The raw pointer is taken before the notifier is moved into the manager, which owns it
        // from then on.
        notifier = fake.get();
        manager = context.add<NetworkManager>(
            QStringLiteral("networkManager"),
            std::make_unique<NetworkManager>(std::move(fake), demonstration));
    }

    // Members are destroyed in reverse order, so the context goes before the recorder, bus,
    // gateway and storage that it was built on. The bus must stay above the recorder and context,
    // which are constructed from it.
    TempAppStorage storage;
    FakeGateway gateway;
    EventBus bus;
    BusRecorder recorder{bus};
    Context context{bus};
    FakeNetworkChangeNotifier* notifier = nullptr;
    NetworkManager* manager = nullptr;
};
} // namespace

class tst_NetworkManager : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void silentAndOfflineUntilFirstProbeEnds();
    void anyHttpAnswerIsReachable_data();
    void anyHttpAnswerIsReachable();
    void stoppedServerAfterNoticeIsOffline();
    void noticeDuringProbeGivesOneFollowUp();
    void hangingProbeEndsOfflineAtTimeOut();
    void demonstrationReadsOnlineWithoutProbing();
    void demonstrationSwitchedOfflineByDeveloper();
    void liveModeIgnoresTheOfflineSwitch();
};

void tst_NetworkManager::silentAndOfflineUntilFirstProbeEnds()
{
    auto slow = FakeGateway::Response::text("slow");
    // The delay leaves time to look at the state after the request has arrived but before its
    // answer.
    slow.delayMs = 200;
    Rig rig(slow);
    rig.context.start();
    QCOMPARE(rig.notifier->starts(), 1);
    QVERIFY(rig.gateway.waitForRequests(1));
    QVERIFY(!rig.manager->hasNetworkConnection());
    QVERIFY(rig.recorder.events().isEmpty());

    QTRY_COMPARE(statusCount(rig.recorder), 1);
    QCOMPARE(rig.recorder.names(), reachable);
    QVERIFY(rig.manager->hasNetworkConnection());
    QCOMPARE(rig.gateway.requests().first().method, QByteArray("GET"));
}

void tst_NetworkManager::anyHttpAnswerIsReachable_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("200") << 200;
    QTest::newRow("404") << 404;
    QTest::newRow("503") << 503;
    QTest::newRow("redirect, not followed") << 302;
}

// The Location header is sent in all rows but has a meaning only for 302. Any status counts as
// reachable, and one request shows that an answer ends the probe.
void tst_NetworkManager::anyHttpAnswerIsReachable()
{
    QFETCH(int, status);
    auto answer = FakeGateway::Response::text("page", status);
    answer.headers << qMakePair(QByteArray("Location"), QByteArray("http://127.0.0.1:1/elsewhere"));
    Rig rig(answer);
    rig.context.start();
    QTRY_COMPARE(statusCount(rig.recorder), 1);
    QCOMPARE(rig.recorder.names(), reachable);
    QVERIFY(rig.manager->hasNetworkConnection());
    QCOMPARE(rig.gateway.requestCount(), 1);
}

void tst_NetworkManager::stoppedServerAfterNoticeIsOffline()
{
    Rig rig;
    rig.context.start();
    QTRY_VERIFY(rig.manager->hasNetworkConnection());
    // Clearing the events of the first probe lets the counts below start from 1.
    rig.recorder.clear();

    rig.gateway.stop();
    rig.notifier->notify();
    QTRY_COMPARE(statusCount(rig.recorder), 1);
    QCOMPARE(rig.recorder.names(), unreachable);
    QVERIFY(!rig.manager->hasNetworkConnection());

    // The same result again is still announced.
    rig.notifier->notify();
    QTRY_COMPARE(statusCount(rig.recorder), 2);
    QCOMPARE(rig.recorder.names(), unreachable + unreachable);

    // The setting is not changed, so the gateway has to come back at the same URL for this probe
    // to succeed.
    rig.gateway.start();
    rig.notifier->notify();
    QTRY_VERIFY(rig.manager->hasNetworkConnection());
    QCOMPARE(rig.recorder.names(), unreachable + unreachable + reachable);
}

// Notices during a probe are merged into a single repeat: the first probe plus one follow-up give
// two requests, however many notices came in between.
void tst_NetworkManager::noticeDuringProbeGivesOneFollowUp()
{
    auto slow = FakeGateway::Response::text("slow");
    slow.delayMs = 300;
    Rig rig(slow);
    rig.context.start();
    QVERIFY(rig.gateway.waitForRequests(1));

    // Both notices land while the first probe waits for its answer.
    rig.notifier->notify();
    rig.notifier->notify();
    QCOMPARE(rig.gateway.requestCount(), 1);

    QTRY_COMPARE(statusCount(rig.recorder), 2);
    // The wait is longer than the 300 ms answer delay, so an unwanted third probe would show up in
    // the counts.
    QTest::qWait(500);
    QCOMPARE(rig.gateway.requestCount(), 2);
    QCOMPARE(rig.recorder.names(), reachable + reachable);
}

void tst_NetworkManager::hangingProbeEndsOfflineAtTimeOut()
{
    // The fake clock is created before the rig and therefore also outlives it.
    FakeTime time;
    auto hanging = FakeGateway::Response::text("never");
    hanging.hang = true;
    Rig rig(hanging);
    // The time-out has to be set before the start, since that is when the first probe begins.
    Settings::setOverride(QStringLiteral("networkProbeTimeoutMs"), 3000);
    rig.context.start();
    QVERIFY(rig.gateway.waitForRequests(1));

    // At 2999 ms the probe is still waiting; one more millisecond reaches the 3000 ms limit and
    // ends it as unreachable.
    time.advance(2999);
    QVERIFY(rig.recorder.events().isEmpty());
    time.advance(1);
    QTRY_COMPARE(statusCount(rig.recorder), 1);
    QCOMPARE(rig.recorder.names(), unreachable);
    QVERIFY(!rig.manager->hasNetworkConnection());
}

// A probe page that never answers: a demonstration needs no network, so it does not matter.
void tst_NetworkManager::demonstrationReadsOnlineWithoutProbing()
{
    auto hanging = FakeGateway::Response::text("never");
    hanging.hang = true;
    Rig rig(hanging, true);
    rig.context.start();
    // Demonstration mode is offline at first too, because its result is delivered through the
    // event loop and not inside start().
    QVERIFY(!rig.manager->hasNetworkConnection());
    QVERIFY(rig.recorder.events().isEmpty());
    QTRY_COMPARE(statusCount(rig.recorder), 1);
    QCOMPARE(rig.recorder.names(), reachable);
    QVERIFY(rig.manager->hasNetworkConnection());

    // Two notices before the next result share it, as they share a probe.
    rig.notifier->notify();
    rig.notifier->notify();
    QTRY_COMPARE(statusCount(rig.recorder), 2);
    // A result is one queued call: a third would run in this pass of the event loop.
    QCoreApplication::processEvents();
    QCOMPARE(rig.recorder.names(), reachable + reachable);
    QCOMPARE(rig.gateway.requestCount(), 0);
}

void tst_NetworkManager::demonstrationSwitchedOfflineByDeveloper()
{
    Rig rig(FakeGateway::Response::text("page"), true);
    rig.context.start();
    QTRY_VERIFY(rig.manager->hasNetworkConnection());
    rig.recorder.clear();

    // The switch announces its result within the call, so the events are compared directly without
    // waiting.
    rig.manager->setWorkOffline(true);
    QCOMPARE(rig.recorder.names(), unreachable);
    QVERIFY(!rig.manager->hasNetworkConnection());
    // A network change keeps the switch's word.
    rig.notifier->notify();
    // The first status event came from the switch and the second from the notice, both
    // unreachable.
    QTRY_COMPARE(statusCount(rig.recorder), 2);
    QVERIFY(!rig.manager->hasNetworkConnection());

    rig.manager->setWorkOffline(false);
    QCOMPARE(rig.recorder.names(), unreachable + unreachable + reachable);
    QVERIFY(rig.manager->hasNetworkConnection());
    QCOMPARE(rig.gateway.requestCount(), 0);
}

// Outside demonstration mode the setter is refused altogether: the flag stays false, the state is
// kept and no event is sent.
void tst_NetworkManager::liveModeIgnoresTheOfflineSwitch()
{
    Rig rig;
    rig.context.start();
    QTRY_VERIFY(rig.manager->hasNetworkConnection());
    rig.recorder.clear();
    rig.manager->setWorkOffline(true);
    QVERIFY(!rig.manager->workOffline());
    QVERIFY(rig.manager->hasNetworkConnection());
    QVERIFY(rig.recorder.events().isEmpty());
}

// This main creates a QCoreApplication, whose event loop the probes and queued results depend on,
// and needs no display.
QTEST_GUILESS_MAIN(tst_NetworkManager)
#include "tst_NetworkManager.moc"
