#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonDocument>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

class QTcpSocket;

// A loopback HTTP server for tests, on 127.0.0.1 and a free port, in the test's own thread.
// It serves canned answers or handlers per path (any status, gzip, delays, hangs, a connection
// closed mid-body) and records every request it receives.
class FakeGateway : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QString target;
        QString path;
        QUrlQuery query;
        QHash<QByteArray, QByteArray> headers;
        QByteArray body;

        QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
        QJsonDocument json() const { return QJsonDocument::fromJson(body); }
    };

    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        QList<QPair<QByteArray, QByteArray>> headers;
        bool gzipEncoded = false;  // body sent gzip-compressed with Content-Encoding: gzip
        int delayMs = 0;           // wait before answering
        bool hang = false;         // never answer
        bool closeMidBody = false; // send the headers and half the body, then close
        int trickleMs = 0;         // send the body one byte every trickleMs (real time)

        static Response json(const QByteArray& body, int status = 200);
        static Response text(const QByteArray& body, int status = 200,
                             const QByteArray& type = "text/plain");
    };

    using Handler = std::function<Response(const Request&)>;

    // The bytes of a gzip file holding data, as served files and encoded bodies are sent.
    static QByteArray gzip(const QByteArray& data);

    explicit FakeGateway(QObject* parent = nullptr);
    ~FakeGateway() override;

    bool start();
    void stop();
    bool isListening() const;
    quint16 port() const { return m_port; }
    QUrl url(const QString& path = QStringLiteral("/")) const;

    void serve(const QString& path, const Response& response);
    void serveFile(const QString& path, const QString& filePath, int status = 200,
                   const QByteArray& contentType = "application/octet-stream");
    void handle(const QString& path, Handler handler);
    // Answer for paths with no route; 404 unless set.
    void setFallback(const Response& response);

    QList<Request> requests() const { return m_requests; }
    QList<Request> requestsTo(const QString& path) const;
    int requestCount(const QString& path = {}) const;
    Request lastRequest() const { return m_requests.isEmpty() ? Request{} : m_requests.last(); }
    void clearRequests() { m_requests.clear(); }
    // Spins the event loop until n requests in all have arrived or the time is up.
    bool waitForRequests(int n, int timeoutMs = 5000);

Q_SIGNALS:
    void requestReceived(const FakeGateway::Request& request);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const Request& request);
    void write(QTcpSocket* socket, const Response& response);
    void trickle(QTcpSocket* socket, const QByteArray& body, int intervalMs);

    QTcpServer m_server;
    quint16 m_port = 0;
    QHash<QString, Handler> m_routes;
    Response m_fallback;
    QList<Request> m_requests;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<QPointer<QTcpSocket>> m_sockets;
};
