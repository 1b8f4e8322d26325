#include "AppInvocations.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>

#include <memory>
#include <utility>

namespace {
constexpr int CONNECT_TIMEOUT_MS = 500;
const QString ARGUMENTS = QStringLiteral("arguments");
const QString PUSH = QStringLiteral("push");
const QString ALERT = QStringLiteral("alert");
} // namespace

AppInvocations::AppInvocations(const QString& serverName, QObject* parent)
    : QObject(parent)
    , m_serverName(serverName)
{}

bool AppInvocations::send(const QVariantMap& message)
{
    const QByteArray bytes = QJsonDocument(QJsonObject::fromVariantMap(message)).toJson();
    if (bytes.size() > MAX_MESSAGE)
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(CONNECT_TIMEOUT_MS))
        return false;
    socket.write(bytes);
    socket.waitForBytesWritten(CONNECT_TIMEOUT_MS);
    socket.disconnectFromServer();
    return true;
}

bool AppInvocations::forwardToRunning(const QStringList& arguments)
{
    if (send({{ARGUMENTS, arguments}}))
        return true;
    m_startArguments = arguments;
    listen();
    return false;
}

bool AppInvocations::sendPush(const QVariantMap& payload, const QString& alert)
{
    return send({{PUSH, payload}, {ALERT, alert}});
}

void AppInvocations::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_serverName)) {
        // A server left by a crashed run blocks the name.
        QLocalServer::removeServer(m_serverName);
        if (!m_server->listen(m_serverName))
            qWarning().noquote() << "App invocations: cannot listen on" << m_serverName;
    }
    connect(m_server, &QLocalServer::newConnection, this, &AppInvocations::onConnection);
}

void AppInvocations::onConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [socket, buffer] {
            buffer->append(socket->readAll());
            if (buffer->size() > MAX_MESSAGE) {
                qWarning() << "App invocations: message too long, dropped";
                buffer->clear();
                socket->abort();
            }
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, buffer] {
            if (!buffer->isEmpty())
                read(*buffer);
            socket->deleteLater();
        });
    }
}

void AppInvocations::read(const QByteArray& message)
{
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
    const QStringList arguments = std::exchange(m_startArguments, {});
    if (!arguments.isEmpty())
        emit invoked(QVariantList(arguments.cbegin(), arguments.cend()));
}
