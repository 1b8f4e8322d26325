/*
 * Checks how EventBus matches, orders and drops handlers, what it does when one throws, and what
 * Event copies and texts keep. Each test has its own bus and receivers and counts calls through
 * captured locals. The expected counts rely on dispatch() running the handlers before it returns.
 * Several tests change the subscriptions from inside a running handler, which is where the order
 * of registration matters most.
 */
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "support/BusRecorder.h"

#include <QTest>

#include <stdexcept>

namespace {
const EventKey alpha{QStringLiteral("ClassA"), QStringLiteral("ping")};
// Equal to alpha in content but a separate object, so a match between them proves comparison by
// value.
const EventKey alphaTwin{QStringLiteral("ClassA"), QStringLiteral("ping")};
const EventKey beta{QStringLiteral("ClassB"), QStringLiteral("ping")};
} // namespace

class tst_EventBus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void deliversByClassAndString_data();
    void deliversByClassAndString();
    void dispatchesInSubscriptionOrder();
    void skipsHandlerRemovedDuringDispatch();
    void handlerAddedDuringDispatchWaitsForNextEvent();
    void dropsDestroyedReceiver();
    void throwingHandlerGivesOneWarning();
    void throwingWarningHandlerDoesNotRecurse();
    void offByReceiverRemovesAllItsHandlers();
    void copyKeepsOrResetsFlags();
    void textOfAnEventMasksCredentials();
};

// The handler listens for ClassA and "ping". Each later row changes one thing, the class, the
// string or its case, and that alone must keep the event from being heard.
void tst_EventBus::deliversByClassAndString_data()
{
    QTest::addColumn<QString>("raisedClass");
    QTest::addColumn<QString>("raisedType");
    QTest::addColumn<bool>("heard");
    QTest::newRow("same class, same string") << "ClassA"
                                             << "ping" << true;
    QTest::newRow("same string, other class") << "ClassB"
                                              << "ping" << false;
    QTest::newRow("same class, other string") << "ClassA"
                                              << "pong" << false;
    QTest::newRow("strings differ in case") << "ClassA"
                                            << "PING" << false;
}

void tst_EventBus::deliversByClassAndString()
{
    QFETCH(QString, raisedClass);
    QFETCH(QString, raisedType);
    QFETCH(bool, heard);
    EventBus bus;
    QObject receiver;
    int calls = 0;
    bus.on(alpha, &receiver, [&] { ++calls; });
    bus.dispatch(Event(EventKey{raisedClass, raisedType}));
    QCOMPARE(calls, heard ? 1 : 0);
}

void tst_EventBus::dispatchesInSubscriptionOrder()
{
    EventBus bus;
    QObject first, second;
    QStringList order;
    bus.on(alpha, &first, [&] { order << "first"; });
    bus.on(beta, &first, [&] { order << "other class"; });
    // Registered under the twin key, yet it takes its place between the two alpha handlers. The
    // beta handler has the same string but another class and is left out.
    bus.on(alphaTwin, &second, [&] { order << "second"; });
    bus.on(alpha, &first, [&] { order << "third"; });
    bus.dispatch(Event(alpha));
    QCOMPARE(order, QStringList({"first", "second", "third"}));
}

void tst_EventBus::skipsHandlerRemovedDuringDispatch()
{
    EventBus bus;
    QObject receiver;
    QStringList order;
    // Declared ahead of the remover because that handler captures it by reference. The real id is
    // assigned only after the next on(), and is read when the dispatch runs.
    EventBus::SubscriptionId victim = 0;
    bus.on(alpha, &receiver, [&] {
        order << "remover";
        bus.off(victim);
    });
    victim = bus.on(alpha, &receiver, [&] { order << "victim"; });
    bus.on(alpha, &receiver, [&] { order << "last"; });
    bus.dispatch(Event(alpha));
    QCOMPARE(order, QStringList({"remover", "last"}));
}

void tst_EventBus::handlerAddedDuringDispatchWaitsForNextEvent()
{
    EventBus bus;
    QObject receiver;
    int late = 0;
    bool added = false;
    bus.on(alpha, &receiver, [&] {
        // Without the flag the second dispatch would add another handler. With it, late goes from
        // 0 after the first event to exactly 1 after the second.
        if (!added)
            bus.on(alpha, &receiver, [&] { ++late; });
        added = true;
    });
    bus.dispatch(Event(alpha));
    QCOMPARE(late, 0);
    bus.dispatch(Event(alpha));
    QCOMPARE(late, 1);
}

void tst_EventBus::dropsDestroyedReceiver()
{
    EventBus bus;
    int calls = 0;
    auto* receiver = new QObject;
    bus.on(alpha, receiver, [&] { ++calls; });
    QObject survivor;
    // Keeps the address after receiver has been set to null, so the bus can still be asked how
    // many handlers it holds for it.
    QObject* doomed = receiver;
    // A handler that destroys a later receiver in the same dispatch must not reach it.
    bus.on(alpha, &survivor, [&] {
        delete receiver;
        receiver = nullptr;
    });
    bus.on(alpha, receiver, [&] { ++calls; });
    // The first handler counts 1, the second deletes the receiver, and the third, which belongs to
    // it, must not run. In the later dispatch only the survivor's handler is left; receiver is
    // null by then, and deleting null does nothing.
    bus.dispatch(Event(alpha));
    QCOMPARE(calls, 1);
    QVERIFY(bus.hasHandlers(alpha));
    QCOMPARE(bus.handlerCount(doomed), 0);
    bus.dispatch(Event(alpha));
    QCOMPARE(calls, 1);
}

void tst_EventBus::throwingHandlerGivesOneWarning()
{
    EventBus bus;
    BusRecorder recorder(bus);
    QObject receiver;
    int after = 0;
    bus.on(alpha, &receiver, [] { throw std::runtime_error("boom"); });
    bus.on(alpha, &receiver, [&] { ++after; });
    bus.dispatch(Event(alpha));
    // The handler after the throwing one still ran, so an exception stays within its own handler.
    QCOMPARE(after, 1);
    QCOMPARE(recorder.count(AppErrorEvent::APP_WARN), 1);
    const QVariantMap data = recorder.last(AppErrorEvent::APP_WARN).dataMap();
    // The description is the exception's what() text; the other two fields hold fixed fillers.
    QCOMPARE(data.value("desc").toString(), QStringLiteral("boom"));
    QCOMPARE(data.value("functionName").toString(), QStringLiteral("NA"));
    QCOMPARE(data.value("errCode").toString(), QStringLiteral("000"));
}

void tst_EventBus::throwingWarningHandlerDoesNotRecurse()
{
    EventBus bus;
    BusRecorder recorder(bus);
    QObject receiver;
    int warnings = 0;
    bus.on(AppErrorEvent::APP_WARN, &receiver, [&] {
        ++warnings;
        throw std::runtime_error("warning handler fails too");
    });
    // An int is no std::exception, so this also covers thrown values without a what() text. It
    // leads to one warning, and the failure of the warning's own handler must not lead to another.
    bus.on(alpha, &receiver, [] { throw 42; });
    bus.dispatch(Event(alpha));
    QCOMPARE(warnings, 1);
    QCOMPARE(recorder.count(AppErrorEvent::APP_WARN), 1);
}

void tst_EventBus::offByReceiverRemovesAllItsHandlers()
{
    EventBus bus;
    QObject gone, stays;
    int goneCalls = 0, staysCalls = 0;
    bus.on(alpha, &gone, [&] { ++goneCalls; });
    bus.on(beta, &gone, [&] { ++goneCalls; });
    bus.on(alpha, &stays, [&] { ++staysCalls; });
    bus.off(&gone);
    bus.dispatch(Event(alpha));
    bus.dispatch(Event(beta));
    QCOMPARE(goneCalls, 0);
    QCOMPARE(staysCalls, 1);
    // Only the removed receiver had listened for beta, so the key has no handlers left. The alpha
    // handler of the other receiver is untouched.
    QVERIFY(!bus.hasHandlers(beta));
}

void tst_EventBus::copyKeepsOrResetsFlags()
{
    // The two flags differ, so a copy that swapped them or set both alike would fail one of the
    // checks.
    const Event plain(alpha, QVariantMap{{"k", 1}}, false, true);
    const Event copy = plain.clone();
    QCOMPARE(copy.bubbles(), false);
    QCOMPARE(copy.cancelable(), true);
    QCOMPARE(copy.dataMap().value("k").toInt(), 1);

    // The flag is set to false here because true is the default, as the last line shows. A clone
    // that fell back to the default would be noticed.
    const AppErrorEvent quiet(AppErrorEvent::ON_RESULT_ERROR, {}, false);
    QCOMPARE(AppErrorEvent::showAlert(quiet.clone()), false);
    QCOMPARE(AppErrorEvent::showAlert(AppErrorEvent(AppErrorEvent::ON_RESULT_ERROR)), true);
}

// Event texts end up in the debug log: a PIN or password they carry must not.
void tst_EventBus::textOfAnEventMasksCredentials()
{
    const Event event(alpha, QVariantMap{{"_password", "4821"}, {"userId", "rep42"}});
    const QString text = event.toString();
    QVERIFY(!text.contains("4821"));
    // The mask has eight asterisks for a value of four digits, so it doesn't give away the length.
    // The user id shows that other fields stay readable.
    QVERIFY(text.contains("********"));
    QVERIFY(text.contains("rep42"));
}

QTEST_GUILESS_MAIN(tst_EventBus)
#include "tst_EventBus.moc"
