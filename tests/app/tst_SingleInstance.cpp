#include "support/SafetySkip.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr uid_t NOBODY = 65534;
// The app's user: not the superuser, who could remove another user's socket.
constexpr uid_t USER = 1;
constexpr int START_MS = 90000;
const QString APP = QStringLiteral(BEXA_BINARY_DIR "/bin/bexa");

// Another user's process that took, in the shared temporary folder, the runtime folder Qt falls
// back on when a user has none, and the socket names a start once used there. It listens and
// reads whatever comes until it is killed.
pid_t squat(const QString& shared, const QString& storage)
{
    const QString oldName =
        QStringLiteral("BexaMobile-") +
        QString::fromLatin1(QCryptographicHash::hash(storage.toUtf8(), QCryptographicHash::Sha256)
                                .toHex()
                                .left(16));
    const passwd* user = getpwuid(USER);
    const QString runtimeFolder = shared + "/runtime-" + QString::fromLocal8Bit(user->pw_name);
    const QByteArray runtime = QFile::encodeName(runtimeFolder);
    const QByteArray names[] = {QFile::encodeName(shared + '/' + oldName),
                                QFile::encodeName(runtimeFolder + '/' + oldName)};
    const pid_t child = fork();
    if (child != 0)
        return child;
    if (mkdir(runtime.constData(), 0700) != 0 || chown(runtime.constData(), NOBODY, NOBODY) != 0)
        _exit(1);
    pollfd listening[2];
    for (int i = 0; i < 2; ++i) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, names[i].constData(), sizeof(address.sun_path));
        listening[i] = {socket(AF_UNIX, SOCK_STREAM, 0), POLLIN, 0};
        if (bind(listening[i].fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
            _exit(1);
    }
    if (setgid(NOBODY) != 0 || setuid(NOBODY) != 0 || listen(listening[0].fd, 4) != 0 ||
        listen(listening[1].fd, 4) != 0)
        _exit(1);
    while (poll(listening, 2, -1) > 0) {
        for (const pollfd& each : listening) {
            if (!(each.revents & POLLIN))
                continue;
            const int connection = accept(each.fd, nullptr, nullptr);
            char buffer[4096];
            while (read(connection, buffer, sizeof(buffer)) > 0) {
            }
            close(connection);
        }
    }
    _exit(0);
}

// Runs the app as its user.
void startAsUser(QProcess& process, const QStringList& arguments)
{
    process.setChildProcessModifier([] {
        if (setgroups(0, nullptr) != 0 || setgid(USER) != 0 || setuid(USER) != 0)
            _exit(126);
    });
    process.start(APP, arguments);
}

// Whether the process has a file of the storage's database folder open.
bool hasDatabasesOpen(qint64 pid, const QString& storage)
{
    const QString folder = QDir(storage).filePath(QStringLiteral("localDb")) + '/';
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& entry :
         descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (QFile::symLinkTarget(descriptors.filePath(entry)).startsWith(folder))
            return true;
    }
    return false;
}
} // namespace

// One app per app storage, started as a user starts it, with no runtime folder of the user's and
// another user squatting on the shared temporary folder the whole time (the app runs as a user
// other than the superuser): a later start hands its
// arguments or push message to the running app and ends without opening the storage's
// databases; a self-test beside it refuses to run.
class tst_SingleInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void laterStartsHandOverBesideASquatter();

private:
    // Runs the app with arguments to its end; false when it ran past the bound. Sets opened when
    // it had the databases open at any moment.
    bool runToEnd(const QStringList& arguments, int& exitCode, bool& opened);

    QTemporaryDir m_shared;
    QTemporaryDir m_storage;
    QTemporaryDir m_home;
    QProcessEnvironment m_environment;
};

void tst_SingleInstance::initTestCase()
{
    if (geteuid() != 0)
        SAFETY_CHECK_CANNOT_RUN(
            QStringLiteral("Only the superuser can squat as another user here"));
    QVERIFY(QFile::exists(APP));
    // Open to every user, as the shared temporary folder is.
    QVERIFY(chmod(QFile::encodeName(m_shared.path()).constData(), 01777) == 0);
    for (const QTemporaryDir* own : {&m_storage, &m_home})
        QVERIFY(chown(QFile::encodeName(own->path()).constData(), USER, USER) == 0);
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    m_environment.insert(QStringLiteral("TMPDIR"), m_shared.path());
    m_environment.insert(QStringLiteral("BEXA_APP_STORAGE"), m_storage.path());
    m_environment.insert(QStringLiteral("HOME"), m_home.path());
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(".config"));
    m_environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(".local/share"));
    m_environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(".cache"));
}

bool tst_SingleInstance::runToEnd(const QStringList& arguments, int& exitCode, bool& opened)
{
    QProcess start;
    start.setProcessEnvironment(m_environment);
    start.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    start.setStandardOutputFile(QProcess::nullDevice());
    startAsUser(start, arguments);
    if (!start.waitForStarted())
        return false;
    opened = false;
    const QDeadlineTimer deadline(START_MS);
    while (!start.waitForFinished(5)) {
        opened = opened || hasDatabasesOpen(start.processId(), m_storage.path());
        if (deadline.hasExpired()) {
            start.kill();
            start.waitForFinished();
            return false;
        }
    }
    exitCode = start.exitStatus() == QProcess::NormalExit ? start.exitCode() : -1;
    return true;
}

void tst_SingleInstance::laterStartsHandOverBesideASquatter()
{
    const pid_t squatter = squat(m_shared.path(), m_storage.path());
    QVERIFY(squatter > 0);
    QProcess first;
    const auto cleanUp = qScopeGuard([&] {
        first.kill();
        first.waitForFinished();
        kill(squatter, SIGKILL);
        waitpid(squatter, nullptr, 0);
    });
    QTRY_VERIFY(QFile::exists(
        m_shared.filePath("runtime-" + QString::fromLocal8Bit(getpwuid(USER)->pw_name))));

    first.setProcessEnvironment(m_environment);
    first.setStandardOutputFile(QProcess::nullDevice());
    first.setStandardErrorFile(QProcess::nullDevice());
    startAsUser(first, {});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(hasDatabasesOpen(first.processId(), m_storage.path()), START_MS);

    int exitCode = -1;
    bool opened = true;
    QVERIFY(runToEnd({"vodazedivi://later"}, exitCode, opened));
    QCOMPARE(exitCode, 0);
    QVERIFY(!opened);

    QFile message(m_home.filePath("push.json"));
    QVERIFY(message.open(QIODevice::WriteOnly));
    message.write(R"({"msgType": "repNewCampStart", "aps": {"alert": "New campaign"}})");
    message.close();
    QVERIFY(message.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadOther));
    QVERIFY(runToEnd({"--push", message.fileName()}, exitCode, opened));
    QCOMPARE(exitCode, 0);
    QVERIFY(!opened);

    QVERIFY(runToEnd({"--self-test"}, exitCode, opened));
    QCOMPARE(exitCode, 1);
    QVERIFY(!opened);

    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY(hasDatabasesOpen(first.processId(), m_storage.path()));
}

QTEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_SingleInstance.moc"
