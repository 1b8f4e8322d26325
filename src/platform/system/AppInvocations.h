#pragma once

#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// Where other programs open the app with arguments. On the desktop these are the start's
// non-option arguments, delivered once the app is ready for them, and those a second start
// forwards over a local socket that only the same user may open; the second start then exits.
// The socket also carries opened push messages for the desktop's push stand-in. Nothing is sent
// to a socket that another user listens on: a start finding one goes on as the running app.
class AppInvocations : public QObject {
    Q_OBJECT
public:
    static constexpr int MAX_MESSAGE = 64 * 1024;

    // The socket of the app running on storageRoot: in the user's runtime folder, which only
    // the user may enter, or in the temporary folder when the user has none.
    static QString serverNameFor(const QString& storageRoot);

    explicit AppInvocations(const QString& serverName, QObject* parent = nullptr);

    // Forwards the arguments to a running instance and returns true, or becomes the instance
    // that listens (keeping the arguments for deliverStartArguments) and returns false.
    bool forwardToRunning(const QStringList& arguments);
    // Hands a push message to a running instance; false when none answers.
    bool sendPush(const QVariantMap& payload, const QString& alert);
    // Emits the start's arguments, once, when there were any.
    void deliverStartArguments();
    // Raises an invoke as the platform would.
    void invoke(const QVariantList& arguments) { emit invoked(arguments); }
    // Reads one whole message as a second start sends it over the socket: a push message
    // (pushReceived) or arguments (invoked); anything else is dropped.
    void read(const QByteArray& message);

Q_SIGNALS:
    void invoked(const QVariantList& arguments);
    void pushReceived(const QVariantMap& payload, const QString& alert);

private:
    bool send(const QVariantMap& message);
    void listen();
    void onConnection();

    QString m_serverName;
    QPointer<QLocalServer> m_server;
    QStringList m_startArguments;
};
