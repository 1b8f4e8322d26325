/*
 * Makes a start either the running app or a messenger to it. The start that gets the lock listens
 * on the local socket; any other sends its arguments there as one JSON object and disconnects. The
 * listener gathers the bytes of each connection and hands them to read() at the disconnect, which
 * marks the end of the message. The app's own arguments wait in m_startArguments until
 * deliverStartArguments is called.
 */
#include "AppInvocations.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QStandardPaths>

#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {
constexpr int CONNECT_TIMEOUT_MS = 500;
const QString ARGUMENTS = QStringLiteral("arguments");
const QString PUSH = QStringLiteral("push");
const QString ALERT = QStringLiteral("alert");

// Whether the process listening at the other end runs as this process's user.
bool isOwnUsers(const QLocalSocket& socket)
{
    // The kernel fills in the peer's user, so the other end cannot claim another one; a failed
    // query counts as a different user.
    ucred peer{};
    socklen_t size = sizeof(peer);
    return getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == geteuid();
}
} // namespace

QString AppInvocations::serverNameFor(const QString& storageRoot)
{
    const QString inRoot = QDir(storageRoot).filePath(QStringLiteral("instance.socket"));
    // The path is measured in encoded bytes, not characters, and must be shorter than sun_path to
    // leave room for the closing zero.
    if (QFile::encodeName(inRoot).size() < qsizetype(sizeof(sockaddr_un::sun_path)))
        return inRoot;
    // The hash gives a short name that is the same for each start on the same storageRoot text, so
    // a second start finds the first one's socket.
    const QString name = QStringLiteral("BexaMobile-") +
                         QString::fromLatin1(QCryptographicHash::hash(storageRoot.toUtf8(),
                                                                      QCryptographicHash::Sha256)
                                                 .toHex()
                                                 .left(16));
    // Qt hands out the runtime folder only when it is the user's and closed to others.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

QString AppInvocations::lockPathFor(const QString& storageRoot)
{
    return QDir(storageRoot).filePath(QStringLiteral("instance.lock"));
}

AppInvocations::AppInvocations(const QString& serverName, QObject* parent)
    : QObject(parent)
    , m_serverName(serverName)
{}

bool AppInvocations::send(const QVariantMap& message)
{
    const QByteArray bytes = QJsonDocument(QJsonObject::fromVariantMap(message)).toJson();
    // The receiver drops anything longer than MAX_MESSAGE, so the sender stops here, where the
    // caller can still be told.
    if (bytes.size() > MAX_MESSAGE)
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(CONNECT_TIMEOUT_MS))
        return false;
    if (!isOwnUsers(socket)) {
        qWarning().noquote() << "App invocations: another user listens on" << m_serverName
                             << "- nothing sent";
        socket.abort();
        return false;
    }
    socket.write(bytes);
    socket.waitForBytesWritten(CONNECT_TIMEOUT_MS);
    socket.disconnectFromServer();
    return true;
}

AppInvocations::Start AppInvocations::start(const QString& lockPath, const QStringList& arguments)
{
    // Kept in a member because a QLockFile releases its lock when destroyed; tryLock(0) answers
    // without waiting for the holder.
    m_lock = std::make_unique<QLockFile>(lockPath);
    if (m_lock->tryLock(0)) {
        m_startArguments = arguments;
        listen();
        return Start::Running;
    }
    // Not knowing whether an app runs is no leave to run beside one.
    if (m_lock->error() != QLockFile::LockFailedError)
        qCritical().noquote() << "App invocations: cannot take the lock" << lockPath;
    m_lock.reset();
    return send({{ARGUMENTS, arguments}}) ? Start::HandedOver : Start::Refused;
}

bool AppInvocations::sendPush(const QVariantMap& payload, const QString& alert)
{
    return send({{PUSH, payload}, {ALERT, alert}});
}

void AppInvocations::listen()
{
    m_server = new QLocalServer(this);
    // Takes effect when listen creates the socket, so it must be set before.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Only the holder of the lock gets here, so removing the name does not cut off another running
    // app of the same storage. If the second try fails too, the app runs on without hearing later
    // starts.
    if (!m_server->listen(m_serverName)) {
        // A socket left by a run that ended without closing it (or, in a shared folder, another
        // user's) blocks the name.
        QLocalServer::removeServer(m_serverName);
        if (!m_server->listen(m_serverName))
            qWarning().noquote() << "App invocations: cannot listen on" << m_serverName;
    }
    connect(m_server, &QLocalServer::newConnection, this, &AppInvocations::onConnection);
}

void AppInvocations::onConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // Shared by both handlers, since a message may arrive in several pieces.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [socket, buffer] {
            buffer->append(socket->readAll());
            if (buffer->size() > MAX_MESSAGE) {
                qWarning() << "App invocations: message too long, dropped";
                // Cleared before abort(), which raises disconnected: the handler there finds the
                // buffer empty and reads nothing.
                buffer->clear();
                socket->abort();
            }
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, buffer] {
            if (!buffer->isEmpty())
                read(*buffer);
            // Deleted later because this runs inside the socket's own signal.
            socket->deleteLater();
        });
    }
}

void AppInvocations::read(const QByteArray& message)
{
    // Text that is not a JSON object gives an empty object here, so neither signal is emitted.
    const QJsonObject object = QJsonDocument::fromJson(message).object();
    if (object.contains(PUSH)) {
        emit pushReceived(object.value(PUSH).toObject().toVariantMap(),
                          object.value(ALERT).toString());
        return;
    }
    const QVariantList arguments = object.value(ARGUMENTS).toArray().toVariantList();
    if (!arguments.isEmpty())
        emit invoked(arguments);
}

void AppInvocations::deliverStartArguments()
{
    // Emptied before the signal goes out, so a second call, even from a slot of invoked, emits
    // nothing.
    const QStringList arguments = std::exchange(m_startArguments, {});
    if (!arguments.isEmpty())
        emit invoked(QVariantList(arguments.cbegin(), arguments.cend()));
}
