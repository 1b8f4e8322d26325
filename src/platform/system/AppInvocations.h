#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

// Where other programs open the app with arguments. On the desktop these are the start's
// non-option arguments, delivered once the app is ready for them, and those a second start
// forwards over a local socket that only the same user may open; the second start then exits.
// One app runs per app storage: the start that holds the storage's lock file is the app, any
// other only hands over. The socket also carries opened push messages for the desktop's push
// stand-in. Nothing is sent to a socket that another user listens on.
class AppInvocations : public QObject {
    Q_OBJECT
public:
    static constexpr int MAX_MESSAGE = 64 * 1024;

    enum class Start {
        // This start holds the lock and listens: it is the app.
        Running,
        // Another start holds the lock and took the arguments.
        HandedOver,
        // Another start holds the lock (or it cannot be taken) and nothing took the arguments.
        Refused
    };

    // The socket and the lock file of the app running on storageRoot, both in it: only the user
    // may write there, so no one else can take their names. A root too long for a socket's
    // address has its socket in the user's runtime folder, or else the temporary folder.
    static QString serverNameFor(const QString& storageRoot);
    static QString lockPathFor(const QString& storageRoot);

    explicit AppInvocations(const QString& serverName, QObject* parent = nullptr);

    // Becomes the app when the lock at lockPath can be held (listening, and keeping the
    // arguments for deliverStartArguments), else hands the arguments to the app holding it. A
    // lock left by a run that ended without releasing it is taken over.
    Start start(const QString& lockPath, const QStringList& arguments);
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
    std::unique_ptr<QLockFile> m_lock;
    QPointer<QLocalServer> m_server;
    QStringList m_startArguments;
};
