#include "platform/push/LocalPushExtension.h"
#include "platform/push/LocalPushService.h"
#include "platform/system/AppInvocations.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Used both as user id and as group id by the forked listener.
constexpr uid_t NOBODY = 65534;
// Bounds each single poll, so a child that nobody connects to still ends.
constexpr int SQUATTER_WAIT_MS = 20000;

// Another user's process listening at path, forked from this one: it binds while it may still
// write the folder, then takes the other user's identity and listens, so that user is the peer
// of every connection. It takes up to connections connections, one after the other, writes to
// report the number of bytes they brought (-1: no connection came), and ends.
pid_t squat(const QString& path, int connections, int report)
{
    const QByteArray file = QFile::encodeName(path);
    const pid_t child = fork();
    // The parent returns at once with the child's id, or -1 when fork failed. Everything below
    // runs in the child, which never returns to the test.
    if (child != 0)
        return child;
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, file.constData(), sizeof(address.sun_path));
    // The order matters: bind needs the right to write the folder, the group must change while the
    // process is still the superuser, and listen comes last because the kernel reports the user
    // who called listen as the peer.
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        setgid(NOBODY) != 0 || setuid(NOBODY) != 0 || listen(listener, 4) != 0)
        _exit(1);
    (void)write(report, "L", 1);
    // Stays -1 until a connection is accepted, so "nobody came" and "came but sent nothing" (0)
    // are told apart.
    int received = -1;
    pollfd waiting{listener, POLLIN, 0};
    for (int taken = 0; taken < connections && poll(&waiting, 1, SQUATTER_WAIT_MS) == 1; ++taken) {
        const int connection = accept(listener, nullptr, nullptr);
        received = std::max(received, 0);
        char buffer[4096];
        pollfd reading{connection, POLLIN, 0};
        // Reads until the sender closes (read gives 0), an error, or a silence of
        // SQUATTER_WAIT_MS.
        while (poll(&reading, 1, SQUATTER_WAIT_MS) == 1) {
            const ssize_t got = read(connection, buffer, sizeof(buffer));
            if (got <= 0)
                break;
            received += int(got);
        }
        close(connection);
    }
    (void)write(report, &received, sizeof(received));
    // Ends the child without the exit handlers and buffered output it inherited from the test
    // process.
    _exit(0);
}
} // namespace

// The desktop's push stand-in and the invocation source: the kept token, registration on the
// next turn, messages in each profile's form, and the local channel between two starts.
class tst_LocalPush : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tokenIsMadeOnceAndKept();
    void readsTheShippedSettings();
    void deliversInEachProfilesForm_data();
    void deliversInEachProfilesForm();
    void secondStartHandsItsArgumentsOver();
    void oversizedMessageIsDropped();
    void receiverDropsAnOversizedMessage();
    void socketAndLockLieInTheStorage();
    void lockOfAnEndedRunIsTakenOver();
    void anotherUsersListenerGetsNothing();

private:
    // Shared by the tests and removed with the test object. The tests that take a lock here each
    // use their own file name, so none meets another's lock.
    QTemporaryDir m_dir;
};

void tst_LocalPush::tokenIsMadeOnceAndKept()
{
    // The "push" subfolder does not exist yet; the token can only be kept if it gets created.
    const QString path = m_dir.filePath("push/deviceToken");
    LocalPushExtension first(path, QString());
    QSignalSpy registered(&first, &PushExtension::deviceRegistered);
    first.subscribe();
    // Nothing is emitted from inside subscribe(), so a listener connected right after the call
    // still hears the registration.
    QCOMPARE(registered.count(), 0);
    QTRY_COMPARE(registered.count(), 1);
    const QString token = registered.at(0).at(0).toString();
    QCOMPARE(token.size(), 64);

    // A second object on the same path stands for a later run of the app: it must report the token
    // the first one stored.
    LocalPushExtension later(path, QString());
    QSignalSpy again(&later, &PushExtension::deviceRegistered);
    later.subscribe();
    // Each subscribe() is answered by its own registration, hence two signals, and the second
    // still carries the same token.
    later.subscribe();
    QTRY_COMPARE(again.count(), 2);
    QCOMPARE(again.at(1).at(0).toString(), token);
}

void tst_LocalPush::readsTheShippedSettings()
{
    LocalPushExtension push(
        m_dir.filePath("t"),
        QStringLiteral(BEXA_SOURCE_DIR "/assets/push/PushKitConfig.properties"));
    const QStringList keys{
        "gcmSender",        "transport",           "developmentAppKey", "developmentAppSecret",
        "productionAppKey", "productionAppSecret", "inProduction",      "richPushEnabled"};
    // Only presence is checked, not the values; the failure message names the key that is empty.
    for (const QString& key : keys)
        QVERIFY2(!push.setting(key).isEmpty(), qPrintable(key));
    push.setBadgeNumber("3");
    QCOMPARE(push.badgeNumber(), QStringLiteral("3"));
}

void tst_LocalPush::deliversInEachProfilesForm_data()
{
    QTest::addColumn<bool>("ios");
    QTest::newRow("iOS") << true;
    QTest::newRow("Android") << false;
}

void tst_LocalPush::deliversInEachProfilesForm()
{
    QFETCH(bool, ios);
    LocalPushExtension push(m_dir.filePath("t"), QString());
    // The process id in the name keeps test runs at the same time from reaching each other's
    // socket.
    AppInvocations invocations(
        QStringLiteral("tst_LocalPush-%1").arg(QCoreApplication::applicationPid()));
    // The profile is asked for through this function, so both forms can be tested on one machine.
    LocalPushService service(&push, &invocations, [ios] { return ios; });
    QSignalSpy opened(&push, &PushExtension::messageOpened);
    QSignalSpy invoked(&invocations, &AppInvocations::invoked);

    service.deliver({{"msgType", "custOrderAccepted"}, {"msgId", "42"}}, "Your order");

    // A message takes exactly one of the two ways: as an opened message on iOS, as a start
    // argument on Android. Both counts are read without waiting, so deliver() emits before it
    // returns.
    QCOMPARE(opened.count(), ios ? 1 : 0);
    QCOMPARE(invoked.count(), ios ? 0 : 1);
    if (ios) {
        const QJsonObject message =
            QJsonDocument::fromJson(opened.at(0).at(0).toString().toUtf8()).object();
        QCOMPARE(message.value("msgId").toString(), QStringLiteral("42"));
        QCOMPARE(message.value("aps").toObject().value("alert").toString(),
                 QStringLiteral("Your order"));
        // Needed because the check below reads the first invocation, and on iOS there is none.
        return;
    }
    // The text is compared as a whole, which works because QJsonObject keeps its keys sorted:
    // msgId comes before msgType although it was passed second. The visible text "Your order" is
    // not part of this form.
    QCOMPARE(
        invoked.at(0).at(0).toList().value(0).toString(),
        QStringLiteral(R"(notification={"extra":{"msgId":"42","msgType":"custOrderAccepted"}})"));
}

void tst_LocalPush::secondStartHandsItsArgumentsOver()
{
    const QString name =
        QStringLiteral("tst_LocalPush-run-%1").arg(QCoreApplication::applicationPid());
    const QString lock = m_dir.filePath("run.lock");
    AppInvocations running(name);
    QCOMPARE(running.start(lock, {"vodazedivi://first"}), AppInvocations::Start::Running);
    QSignalSpy invoked(&running, &AppInvocations::invoked);
    QSignalSpy pushed(&running, &AppInvocations::pushReceived);
    // The first start's own arguments wait until they are asked for and are given out once; the
    // second call adds nothing, so the count stays at 1.
    running.deliverStartArguments();
    running.deliverStartArguments();
    QCOMPARE(invoked.count(), 1);
    QCOMPARE(invoked.at(0).at(0).toList(), QVariantList{"vodazedivi://first"});

    AppInvocations second(name);
    // The lock is held by running, so this start does not become the app; it sends its arguments
    // over the socket and reports HandedOver.
    QCOMPARE(second.start(lock, {"vodazedivi://second"}), AppInvocations::Start::HandedOver);
    // The receiving side lives in this same thread and reads the message only while this waits.
    QTRY_COMPARE(invoked.count(), 2);
    QCOMPARE(invoked.at(1).at(0).toList(), QVariantList{"vodazedivi://second"});

    QVERIFY(second.sendPush({{"msgType", "repNewCampStart"}}, "New campaign"));
    QTRY_COMPARE(pushed.count(), 1);
    QCOMPARE(pushed.at(0).at(1).toString(), QStringLiteral("New campaign"));
}

void tst_LocalPush::oversizedMessageIsDropped()
{
    const QString name =
        QStringLiteral("tst_LocalPush-big-%1").arg(QCoreApplication::applicationPid());
    const QString lock = m_dir.filePath("big.lock");
    AppInvocations running(name);
    QCOMPARE(running.start(lock, {}), AppInvocations::Start::Running);
    QSignalSpy invoked(&running, &AppInvocations::invoked);
    AppInvocations second(name);
    // The one value already has MAX_MESSAGE characters, so the message with its key and JSON signs
    // around it is over the cap and the sender refuses it.
    QVERIFY(!second.sendPush({{"msgType", QString(AppInvocations::MAX_MESSAGE, 'x')}}, ""));
    // The refusal must not spoil the channel: a small message sent by the same object still
    // arrives, and it is the only one.
    QCOMPARE(second.start(lock, {"small"}), AppInvocations::Start::HandedOver);
    QTRY_COMPARE(invoked.count(), 1);
}

// A sender that ignores the cap: the running instance cuts the connection once the message grows
// past it, delivers nothing of it, and goes on receiving.
void tst_LocalPush::receiverDropsAnOversizedMessage()
{
    const QString name =
        QStringLiteral("tst_LocalPush-raw-%1").arg(QCoreApplication::applicationPid());
    const QString lock = m_dir.filePath("raw.lock");
    AppInvocations running(name);
    QCOMPARE(running.start(lock, {}), AppInvocations::Start::Running);
    QSignalSpy invoked(&running, &AppInvocations::invoked);
    QSignalSpy pushed(&running, &AppInvocations::pushReceived);

    // A plain socket is used because sendPush() would refuse the message itself and the receiver's
    // own check would never be reached.
    QLocalSocket raw;
    raw.connectToServer(name);
    QVERIFY(raw.waitForConnected(2000));
    // Well-formed JSON of MAX_MESSAGE + 19 bytes (16 before the filling, 3 after it), so its size
    // is the only reason to turn it away.
    const QByteArray big =
        R"({"arguments": [")" + QByteArray(AppInvocations::MAX_MESSAGE, 'x') + R"("]})";
    raw.write(big);
    // The sender never closes, so reaching this state shows that the receiver ended the
    // connection.
    QTRY_COMPARE(raw.state(), QLocalSocket::UnconnectedState);

    AppInvocations second(name);
    QCOMPARE(second.start(lock, {"small"}), AppInvocations::Start::HandedOver);
    QTRY_COMPARE(invoked.count(), 1);
    // The first invocation seen is the small one, so nothing of the large message was delivered
    // before it.
    QCOMPARE(invoked.at(0).at(0).toList(), QVariantList{"small"});
    QCOMPARE(pushed.count(), 0);
}

// Socket and lock lie in the storage root, whatever the runtime folder; a root too long for a
// socket's address has its socket in the runtime folder.
void tst_LocalPush::socketAndLockLieInTheStorage()
{
    const QString first = AppInvocations::serverNameFor("/storage/one");
    QCOMPARE(first, QStringLiteral("/storage/one/instance.socket"));
    QCOMPARE(AppInvocations::lockPathFor("/storage/one"),
             QStringLiteral("/storage/one/instance.lock"));

    // Kept so that the variable can be put back before the checks below; a failing check leaves
    // the function at once and would otherwise leave it changed for later tests.
    const QByteArray before = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir runtime;
    // Owner-only access, as the XDG rules demand of a runtime folder.
    QVERIFY(QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    // "/storage/" and 120 letters make 129 characters, more than the 108 bytes Linux has for a
    // socket's path.
    const QString deep = "/storage/" + QString(120, 'd');
    const QString longRoot = AppInvocations::serverNameFor(deep);
    const QString otherLongRoot = AppInvocations::serverNameFor(deep + "x");
    qputenv("XDG_RUNTIME_DIR", before);
    QVERIFY2(longRoot.startsWith(runtime.path() + '/'), qPrintable(longRoot));
    // Roots that differ only in their last letter must still get different sockets, or two
    // storages would share one channel.
    QVERIFY(longRoot != otherLongRoot);

    // The fallback name must also work in practice, so a full hand-over runs over it.
    AppInvocations running(longRoot);
    const QString lock = m_dir.filePath("long.lock");
    QCOMPARE(running.start(lock, {}), AppInvocations::Start::Running);
    QSignalSpy invoked(&running, &AppInvocations::invoked);
    AppInvocations later(longRoot);
    QCOMPARE(later.start(lock, {"vodazedivi://later"}), AppInvocations::Start::HandedOver);
    QTRY_COMPARE(invoked.count(), 1);
}

// A run that ended without releasing its lock (killed) leaves the lock file and its socket: the
// next start takes both over. A lock held, however old its file, is never taken.
void tst_LocalPush::lockOfAnEndedRunIsTakenOver()
{
    QTemporaryDir storage;
    const QString lock = AppInvocations::lockPathFor(storage.path());
    const QString name = AppInvocations::serverNameFor(storage.path());
    const pid_t child = fork();
    if (child == 0) {
        QLockFile held(lock);
        QLocalServer server;
        // _exit skips the destructors of held and server, which would remove the lock file and the
        // socket. The exit code is 0 only if both were obtained.
        _exit(held.tryLock(0) && server.listen(name) ? 0 : 1);
    }
    int status = -1;
    // Waiting also removes the ended child from the process table; until then its id would still
    // belong to an existing process and the lock could look held.
    QCOMPARE(waitpid(child, &status, 0), child);
    QCOMPARE(status, 0);
    QVERIFY(QFile::exists(lock));

    AppInvocations next(name);
    QCOMPARE(next.start(lock, {"vodazedivi://next"}), AppInvocations::Start::Running);
    QFile lockFile(lock);
    QVERIFY(lockFile.open(QIODevice::ReadOnly));
    // A day is far past the 30 seconds after which QLockFile by default may treat a lock as stale,
    // so a start that went by age would wrongly take this one.
    QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addDays(-1),
                                 QFileDevice::FileModificationTime));
    lockFile.close();
    AppInvocations later(name);
    QCOMPARE(later.start(lock, {"vodazedivi://later"}), AppInvocations::Start::HandedOver);
    // Attaching the spy after the hand-over loses nothing, as next reads the message only when the
    // event loop runs below.
    QSignalSpy invoked(&next, &AppInvocations::invoked);
    QTRY_COMPARE(invoked.count(), 1);
    QCOMPARE(invoked.at(0).at(0).toList(), QVariantList{"vodazedivi://later"});
}

// Another user listens at the socket's name (a name in a shared folder) while the app holds the
// lock: a later start sends that listener nothing, neither the arguments nor a push message, and
// ends without running. Once the lock is free a start becomes the app and takes the name.
void tst_LocalPush::anotherUsersListenerGetsNothing()
{
    if (geteuid() != 0)
        QSKIP("Only the superuser can listen as another user here");
    QTemporaryDir dir;
    const QString name = dir.filePath("squatted");
    const QString lock = dir.filePath("instance.lock");
    int report[2];
    QVERIFY(pipe(report) == 0);
    // Two connections are expected, one from sendPush() and one from start(); after the second the
    // child reports and ends.
    const pid_t squatter = squat(name, 2, report[1]);
    QVERIFY(squatter > 0);
    char listening = 0;
    // Blocks until the child listens; without this the first attempt could come too early and find
    // nobody.
    QCOMPARE(read(report[0], &listening, 1), ssize_t(1));
    QCOMPARE(listening, 'L');

    auto held = std::make_unique<QLockFile>(lock);
    // With the lock held elsewhere, start() cannot become the app and has to turn to the listener.
    QVERIFY(held->tryLock(0));
    AppInvocations second(name);
    QVERIFY(!second.sendPush({{"msgType", "repNewCampStart"}}, "New campaign"));
    QCOMPARE(second.start(lock, {"vodazedivi://secret"}), AppInvocations::Start::Refused);
    int received = -2;
    // 0 is the one passing value: both sides did connect, but no byte was sent. A -1 would mean
    // that the listener was never tried, which would prove nothing.
    QCOMPARE(read(report[0], &received, sizeof(received)), ssize_t(sizeof(received)));
    int status = 0;
    QCOMPARE(waitpid(squatter, &status, 0), squatter);
    close(report[0]);
    close(report[1]);
    QCOMPARE(received, 0);

    // The lock is free now and the listener has ended, but its socket file still lies at the name;
    // the next start has to replace it.
    held.reset();
    AppInvocations app(name);
    QCOMPARE(app.start(lock, {"vodazedivi://first"}), AppInvocations::Start::Running);
    QSignalSpy invoked(&app, &AppInvocations::invoked);
    AppInvocations later(name);
    QCOMPARE(later.start(lock, {"vodazedivi://later"}), AppInvocations::Start::HandedOver);
    QTRY_COMPARE(invoked.count(), 1);
    QCOMPARE(invoked.at(0).at(0).toList(), QVariantList{"vodazedivi://later"});
}

QTEST_GUILESS_MAIN(tst_LocalPush)
#include "tst_LocalPush.moc"
