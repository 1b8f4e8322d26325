/*
 * Runs a small HTTP/1.1 server on the event loop of the thread it lives in. Bytes from each socket
 * gather in a buffer until a whole request is there; the request is then parsed, recorded,
 * announced by signal and matched to a route by its exact path. The chosen response decides how
 * the answer leaves: at once, after a delay, in part, byte by byte or not at all. Because nothing
 * moves without the event loop, a test has to keep it running while it waits.
 */
#include "FakeGateway.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTcpSocket>
#include <QTimer>

#include <zlib.h>

#include <memory>

namespace {
// Statuses outside this list can still be served; they just carry the neutral phrase "Status".
QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}
} // namespace

QByteArray FakeGateway::gzip(const QByteArray& data)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
    // format.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the largest size the compressed data can reach, so a single deflate call
    // with Z_FINISH has room for everything; the array is cut to the real length afterwards.
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))) + 32, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(int(stream.total_out));
    deflateEnd(&stream);
    return out;
}

FakeGateway::Response FakeGateway::Response::json(const QByteArray& body, int status)
{
    Response response;
    response.status = status;
    response.body = body;
    return response;
}

FakeGateway::Response FakeGateway::Response::text(const QByteArray& body, int status,
                                                  const QByteArray& type)
{
    Response response = json(body, status);
    response.contentType = type;
    return response;
}

FakeGateway::FakeGateway(QObject* parent)
    : QObject(parent)
{
    m_fallback.status = 404;
    m_fallback.body = "not found";
    m_fallback.contentType = "text/plain";
    connect(&m_server, &QTcpServer::newConnection, this, &FakeGateway::onNewConnection);
}

FakeGateway::~FakeGateway()
{
    // Sockets must go before the buffers their handlers touch.
    for (const auto& socket : std::as_const(m_sockets)) {
        // Sockets that have already closed were deleted through deleteLater, which leaves their
        // QPointer null. The others are children of m_server, which is destroyed after m_buffers,
        // so they are deleted here, with their handlers disconnected first.
        if (socket) {
            socket->disconnect(this);
            delete socket.data();
        }
    }
}

bool FakeGateway::start()
{
    if (m_server.isListening())
        return true;
    // Reuse the port of an earlier start so a stopped gateway comes back at the same address.
    if (!m_server.listen(QHostAddress::LocalHost, m_port))
        return false;
    // The port is 0 before the first start, which lets the system pick a free one; url gives a
    // usable address only from here on.
    m_port = m_server.serverPort();
    return true;
}

void FakeGateway::stop()
{
    m_server.close();
    for (const auto& socket : std::as_const(m_sockets)) {
        // Aborting an open socket emits disconnected, whose handler drops the buffer and schedules
        // the deletion. Routes, recorded requests and the port stay for the next start.
        if (socket)
            socket->abort();
    }
}

bool FakeGateway::isListening() const
{
    return m_server.isListening();
}

QUrl FakeGateway::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
}

void FakeGateway::serve(const QString& path, const Response& response)
{
    handle(path, [response](const Request&) { return response; });
}

void FakeGateway::serveFile(const QString& path, const QString& filePath, int status,
                            const QByteArray& contentType)
{
    // The file is read once, now, so later changes to it are not served. If it can't be opened,
    // the route still exists and answers with the given status and an empty body.
    QFile file(filePath);
    Response response;
    response.status = status;
    response.contentType = contentType;
    if (file.open(QIODevice::ReadOnly))
        response.body = file.readAll();
    else
        qWarning() << "FakeGateway: cannot read" << filePath;
    serve(path, response);
}

void FakeGateway::handle(const QString& path, Handler handler)
{
    // A second registration for the same path replaces the first.
    m_routes.insert(path, std::move(handler));
}

void FakeGateway::setFallback(const Response& response)
{
    m_fallback = response;
}

QList<FakeGateway::Request> FakeGateway::requestsTo(const QString& path) const
{
    QList<Request> matching;
    for (const Request& request : m_requests) {
        if (request.path == path)
            matching << request;
    }
    return matching;
}

int FakeGateway::requestCount(const QString& path) const
{
    return path.isEmpty() ? int(m_requests.size()) : int(requestsTo(path).size());
}

bool FakeGateway::waitForRequests(int n, int timeoutMs)
{
    // The count covers requests since the last clearRequests, not since this call. Events are
    // processed instead of sleeping because the server needs this same thread to accept and read.
    QDeadlineTimer deadline(timeoutMs);
    while (m_requests.size() < n && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return m_requests.size() >= n;
}

void FakeGateway::onNewConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        m_sockets.append(socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void FakeGateway::onReadyRead(QTcpSocket* socket)
{
    // A request may arrive in several pieces, so each call adds to the buffer and returns until
    // the request is complete.
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    const int headerEnd = int(buffer.indexOf("\r\n\r\n"));
    if (headerEnd < 0)
        return;

    Request request;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = QString::fromLatin1(requestLine.value(1));
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = int(lines[i].indexOf(':'));
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    // A missing length counts as 0. With the blank line found at 50 and a length of 10, the
    // request is complete at 64 bytes: 50, the 4 separator bytes and the body.
    const int length = request.header("content-length").toInt();
    if (buffer.size() < headerEnd + 4 + length)
        return;
    request.body = buffer.mid(headerEnd + 4, length);
    buffer.clear();

    // Splits the query off, so "/a?x=1" is routed as "/a".
    const QUrl target(request.target);
    request.path = target.path();
    request.query = QUrlQuery(target);
    // Recorded before it is answered, so requests that hang or have no route are counted too.
    m_requests.append(request);
    Q_EMIT requestReceived(request);
    respond(socket, request);
}

void FakeGateway::respond(QTcpSocket* socket, const Request& request)
{
    const auto route = m_routes.constFind(request.path);
    // The handler runs as soon as the request is in; a delay only postpones sending its result.
    const Response response = route != m_routes.cend() ? route.value()(request) : m_fallback;
    if (response.hang)
        return;
    if (response.delayMs <= 0) {
        write(socket, response);
        return;
    }
    // The client may leave during the delay and the socket be deleted, so the timer checks a
    // guarded pointer.
    QPointer<QTcpSocket> guarded(socket);
    QTimer::singleShot(response.delayMs, this, [this, guarded, response] {
        if (guarded)
            write(guarded, response);
    });
}

void FakeGateway::write(QTcpSocket* socket, const Response& response)
{
    const QByteArray body = response.gzipEncoded ? gzip(response.body) : response.body;
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
    head += "Content-Type: " + response.contentType + "\r\n";
    // The length is that of the bytes sent, after any compression.
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    if (response.gzipEncoded)
        head += "Content-Encoding: gzip\r\n";
    for (const auto& [name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    if (response.closeMidBody) {
        // The header has promised the full length, so the client sees a truncated answer: 5 bytes
        // of 10. The flush comes first because abort throws away unsent data.
        socket->write(body.left(body.size() / 2));
        socket->flush();
        socket->abort();
        return;
    }
    if (response.trickleMs > 0) {
        trickle(socket, body, response.trickleMs);
        return;
    }
    socket->write(body);
    // Closes only after the pending bytes have been written.
    socket->disconnectFromHost();
}

void FakeGateway::trickle(QTcpSocket* socket, const QByteArray& body, int intervalMs)
{
    // As a child of the socket, the timer dies with it and can't fire on a deleted one.
    auto* timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent] {
        // The close takes a tick of its own: a body of 3 bytes needs four intervals.
        if (*sent >= body.size()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(body.mid((*sent)++, 1));
        socket->flush();
    });
    timer->start(intervalMs);
}
