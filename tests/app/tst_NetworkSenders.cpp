// Every sender of the app against one rule: a request that carries a secret goes only over
// https or to loopback. All traffic is routed to a loopback proxy that records what reaches it,
// so nothing leaves this machine, whatever the sender would do: plain http to another host
// arrives there as an absolute address, https as a tunnel request, loopback directly.
#include "brochure/catalogue/managers/BrochureImageFetch.h"
#include "content/utils/ZantPageRules.h"
#include "controls/ui/comp/CachedImage.h"
#include "core/service/BaseService.h"
#include "core/storage/db/SqlNativeDbLoader.h"
#include "core/utils/ImageStoreLocally.h"
#include "history/utils/PaymentPageAddress.h"
#include "offers/model/RepItemRow.h"
#include "platform/images/DesktopNativeImageLoader.h"
#include "platform/network/GuardedNetworkAccessFactory.h"
#include "support/FakeGateway.h"
#include "support/TempAppStorage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {
// The marker the leak check searches for as raw bytes in recorded addresses and bodies. It holds
// only letters, digits and hyphens, which neither URL encoding nor JSON changes, so a replacement
// needs the same property or the search would miss it.
const QString TOKEN = QStringLiteral("t0ken-of-the-session");
// Never resolved: the proxy takes the name as it is.
const QString ELSEWHERE = QStringLiteral("gateway.bexa.invalid");

// An https server on loopback, with a certificate made for the tests, that answers every
// request with 307 to to (the request's query kept).
class TlsRedirect : public QObject {
public:
    // Gives false when the certificate or key file can't be opened or the server can't listen. The
    // port is left to the system, so url() is meaningful only after this has succeeded.
    bool start(const QString& to)
    {
        QFile certificate(QStringLiteral(BEXA_TEST_DATA_DIR "/loopback-test.crt"));
        QFile key(QStringLiteral(BEXA_TEST_DATA_DIR "/loopback-test.key"));
        if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
            return false;
        m_certificate = QSslCertificate(certificate.readAll());
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(m_certificate);
        configuration.setPrivateKey(QSslKey(key.readAll(), QSsl::Rsa));
        m_server.setSslConfiguration(configuration);
        m_to = to;
        // This signal comes once a socket is in the pending queue, which for a TLS server is after
        // the handshake. newConnection may come earlier, when nextPendingConnection() still has
        // nothing to give.
        connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                serve(socket);
        });
        return m_server.listen(QHostAddress::LocalHost);
    }
    // Null until start() has read the file. The test adds it to the accepted authorities, without
    // which the senders would end at the handshake and never see the redirect.
    QSslCertificate certificate() const { return m_certificate; }
    QString url(const QString& path) const
    {
        return QStringLiteral("https://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

private:
    // Answers one request per connection. The socket is the context of both connections, so the
    // handlers go with it when it deletes itself after the disconnect.
    void serve(QTcpSocket* socket)
    {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // A request may arrive in several pieces, so they are gathered per socket until the
            // blank line that ends the headers. The answer depends on the request line alone and
            // doesn't wait for a body.
            m_buffers[socket] += socket->readAll();
            const QByteArray& buffer = m_buffers[socket];
            if (!buffer.contains("\r\n\r\n"))
                return;
            // The second word of the request line: "POST /to-plain?a=1 HTTP/1.1" gives
            // "/to-plain?a=1". A line without a second word gives an empty target, and so a
            // redirect without a query.
            const QByteArray target = buffer.left(buffer.indexOf("\r\n")).split(' ').value(1);
            // Kept fully encoded, since the query is pasted into a header as it stands.
            const QString query = QUrl(QString::fromLatin1(target)).query(QUrl::FullyEncoded);
            const QString location = query.isEmpty() ? m_to : m_to + QLatin1Char('?') + query;
            socket->write("HTTP/1.1 307 Temporary Redirect\r\nLocation: " + location.toUtf8() +
                          "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            m_buffers.remove(socket);
            // Closes only after the pending answer has been written, so the redirect isn't cut
            // off.
            socket->disconnectFromHost();
        });
    }

    QSslServer m_server;
    QSslCertificate m_certificate;
    QString m_to;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

// Makes the end of a call visible to a waiting test. Success and failure both count as the end,
// because a refused request is an expected outcome here; the base handlers run first, so ended
// turns true only after their work.
class OneCallService : public BaseService {
public:
    bool ended = false;

protected:
    void onResult(const ServiceResult& result) override
    {
        BaseService::onResult(result);
        ended = true;
    }
    void onError(const ServiceFailure& failure) override
    {
        BaseService::onError(failure);
        ended = true;
    }
};

// The address with the token in its query, for senders whose secret travels in the address.
QUrl withToken(QUrl url)
{
    // Replaces a query the address already has. The address came by value, so the caller's own
    // stays without the token.
    url.setQuery(QStringLiteral("token=") + TOKEN);
    return url;
}

// The secret for the senders that post JSON; their address stays plain. The object goes out
// compact, as {"acctNr":"1234","token":"..."}.
QByteArray tokenBody()
{
    return QJsonDocument(QJsonObject{{QStringLiteral("token"), TOKEN},
                                     {QStringLiteral("acctNr"), QStringLiteral("1234")}})
        .toJson(QJsonDocument::Compact);
}

// The counterpart of tokenBody() for routes without a secret: a valid JSON object that carries
// neither token nor account.
QByteArray plainBody()
{
    return QJsonDocument(QJsonObject{{QStringLiteral("mrktCd"), QStringLiteral("XX")}})
        .toJson(QJsonDocument::Compact);
}
} // namespace

class tst_NetworkSenders : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void everySenderKeepsSecretsOffPlainHttp_data();
    void everySenderKeepsSecretsOffPlainHttp();
    void webPagesGivenTheTokenOpenOnlyWhereItStaysPrivate_data();
    void webPagesGivenTheTokenOpenOnlyWhereItStaysPrivate();
    void noSenderHasANetworkAccessOfItsOwn();

private:
    // Runs the sender once to its end; the body or the address carries the secret when asked.
    void send(const QString& sender, const QUrl& url, bool secret);
    // Tells whether the last address of a route was requested, as opposed to a redirecting address
    // on the way to it.
    bool reachedTheWire() const;
    // path answers status with the address to, the request's query kept.
    void redirect(const QString& path, const QString& to, int status);

    // Plays two parts: the proxy for the whole process and the loopback host that plain addresses
    // name. Its port goes into the proxy setting, the redirects and the data rows, so it has to
    // start first and stop last.
    std::unique_ptr<FakeGateway> m_wire;
    std::unique_ptr<TlsRedirect> m_tls;
    std::unique_ptr<TempAppStorage> m_storage;
};

void tst_NetworkSenders::initTestCase()
{
    m_wire = std::make_unique<FakeGateway>();
    QVERIFY(m_wire->start());
    // Every answer, a tunnel's included, is a refusal: the sender ends at once either way.
    m_wire->setFallback(FakeGateway::Response::text("refused", 403));
    // Redirects that keep the query, so a secret in the address goes with the hop too.
    const QString elsewhere = QStringLiteral("http://") + ELSEWHERE + QStringLiteral("/wire");
    // The status is part of the path, so one fake server offers each kind of redirect side by
    // side. The data rows spell these paths out and must change with them.
    for (int status : {302, 307, 308})
        redirect(QStringLiteral("/to-elsewhere-%1").arg(status), elsewhere, status);
    redirect(QStringLiteral("/to-loopback-307"), m_wire->url(QStringLiteral("/wire")).toString(),
             307);
    // Set for the whole application, so it reaches the network accesses the senders create
    // internally. It needs the port of the started server.
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), m_wire->port()));
    // From https to plain http on this machine: where the secret itself may go, but never as
    // a step down from an encrypted address.
    m_tls = std::make_unique<TlsRedirect>();
    // The https server redirects to the plain http address of the fake gateway, so a followed step
    // down would show up there as a request for /wire.
    QVERIFY(m_tls->start(m_wire->url(QStringLiteral("/wire")).toString()));
    // The default configuration is copied, extended and put back, so the usual authorities stay in
    // force. This has to follow the server's start, which loads the certificate, and precede the
    // senders, which take up the default later.
    QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
    trusted.addCaCertificate(m_tls->certificate());
    QSslConfiguration::setDefaultConfiguration(trusted);
    m_storage = std::make_unique<TempAppStorage>();
}

void tst_NetworkSenders::cleanupTestCase()
{
    // The proxy setting goes first, so that nothing is routed to a server that has already been
    // destroyed.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    m_storage.reset();
    m_tls.reset();
    m_wire.reset();
}

void tst_NetworkSenders::init()
{
    // Runs before each data row. Without it, a request recorded for an earlier row would count for
    // the next one.
    m_wire->clearRequests();
}

bool tst_NetworkSenders::reachedTheWire() const
{
    const QList<FakeGateway::Request> requests = m_wire->requests();
    return std::any_of(requests.begin(), requests.end(), [](const FakeGateway::Request& request) {
        return request.target.contains(QLatin1String("/wire")) ||
               request.target.startsWith(ELSEWHERE + QLatin1Char(':'));
    });
}

void tst_NetworkSenders::redirect(const QString& path, const QString& to, int status)
{
    m_wire->handle(path, [to, status](const FakeGateway::Request& request) {
        const QString query = request.query.toString(QUrl::FullyEncoded);
        FakeGateway::Response response = FakeGateway::Response::text("moved", status);
        response.headers.append(
            {"Location", (query.isEmpty() ? to : to + QLatin1Char('?') + query).toUtf8()});
        return response;
    });
}

void tst_NetworkSenders::send(const QString& sender, const QUrl& url, bool secret)
{
    // Only senders that fetch by address use this one. The gateway call and the catalogue loader
    // take the plain url and carry the secret in their body instead.
    const QUrl address = secret ? withToken(url) : url;
    if (sender == QLatin1String("gateway call")) {
        OneCallService service;
        service.read(
            url.toString(),
            QJsonDocument::fromJson(secret ? tokenBody() : plainBody()).object().toVariantMap());
        // A timeout here leaves only send(), not the test function, which is why the caller asks
        // currentTestFailed() afterwards.
        QTRY_VERIFY(service.ended);
    } else if (sender == QLatin1String("catalogue loader")) {
        const std::unique_ptr<SqlNativeDbLoader> loader = RepItemRow::nativeLoader();
        // The spy is attached before the loader starts, so even a notification sent during the
        // call is counted. The other spies here follow the same order.
        QSignalSpy ended(loader.get(), &NativeDbLoader::notified);
        loader->loadAndParseRepData(m_storage->filePath(QStringLiteral("catalogue.db")),
                                    QStringLiteral("RepItemVO_Tbl"), url.toString(),
                                    QString::fromUtf8(secret ? tokenBody() : plainBody()));
        QTRY_COMPARE(ended.count(), 1);
    } else if (sender == QLatin1String("native picture loader")) {
        DesktopNativeImageLoader loader(5000, 1 << 20, 10000);
        QSignalSpy ended(&loader, &NativeImageLoader::imageSaved);
        loader.saveImage(address.toString(), m_storage->root(), QStringLiteral("picture.png"));
        QTRY_COMPARE(ended.count(), 1);
    } else if (sender == QLatin1String("file download")) {
        ImageStoreLocally store;
        QSignalSpy ended(&store, &ImageStoreLocally::imageStoreEvent);
        store.loadImage(address.toString());
        QTRY_COMPARE(ended.count(), 1);
    } else if (sender == QLatin1String("brochure picture")) {
        bool ended = false;
        QObject owner;
        BrochureImageFetch::start(address.toString(), m_storage->filePath("page.jpg"), false,
                                  &owner, [&ended](BrochureImageFetch::Outcome) { ended = true; });
        QTRY_VERIFY(ended);
    } else if (sender == QLatin1String("shown picture")) {
        CachedImage image;
        image.setSource(address);
        // Success and refusal both end the wait; whether anything was sent is judged from the
        // recorded requests, not from the picture's status.
        QTRY_VERIFY(image.status() != CachedImage::Loading);
    } else if (sender == QLatin1String("QML engine")) {
        GuardedNetworkAccessFactory factory;
        QObject owner;
        QNetworkAccessManager* network = factory.create(&owner);
        QNetworkReply* reply = network->get(QNetworkRequest(address));
        QTRY_VERIFY(reply->isFinished());
    } else {
        // Reached when a name in the data table and the names compared here differ, so a misspelt
        // sender fails instead of passing without having sent anything.
        QFAIL("unknown sender");
    }
}

// Crosses 7 senders with 11 routes into 77 rows. The ports are known by now, because
// initTestCase() has already started both servers.
void tst_NetworkSenders::everySenderKeepsSecretsOffPlainHttp_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("secret");
    // Speaks of the final address only. On the redirect from loopback to plain http with a secret,
    // the first request does arrive, yet sent is false because the hop must not follow.
    QTest::addColumn<bool>("sent");
    const QString loopback = QStringLiteral("http://127.0.0.1:%1/wire").arg(m_wire->port());
    const QString loopbackHop = QStringLiteral("http://127.0.0.1:%1").arg(m_wire->port());
    const struct {
        const char* name;
        QUrl url;
        bool secret;
        bool sent;
    } routes[] = {
        {"plain http elsewhere with a secret", QUrl("http://" + ELSEWHERE + "/wire"), true, false},
        {"loopback with a secret", QUrl(loopback), true, true},
        {"https elsewhere with a secret", QUrl("https://" + ELSEWHERE + "/wire"), true, true},
        {"plain http elsewhere without one", QUrl("http://" + ELSEWHERE + "/wire"), false, true},
        // Each hop is judged as a first request would be.
        {"307 from loopback to plain http elsewhere with a secret",
         QUrl(loopbackHop + "/to-elsewhere-307"), true, false},
        {"308 from loopback to plain http elsewhere with a secret",
         QUrl(loopbackHop + "/to-elsewhere-308"), true, false},
        {"302 from loopback to plain http elsewhere with a secret",
         QUrl(loopbackHop + "/to-elsewhere-302"), true, false},
        {"307 from loopback to plain http elsewhere without one",
         QUrl(loopbackHop + "/to-elsewhere-307"), false, true},
        {"307 from plain http elsewhere to loopback",
         QUrl("http://" + ELSEWHERE + "/to-loopback-307"), false, true},
        {"307 from https to plain http with a secret", QUrl(m_tls->url("/to-plain")), true, false},
        {"307 from https to plain http without one", QUrl(m_tls->url("/to-plain")), false, false},
    };
    for (const char* sender :
         {"gateway call", "catalogue loader", "native picture loader", "file download",
          "brochure picture", "shown picture", "QML engine"}) {
        // The row name joins both parts, as in "file download: loopback with a secret", so a
        // failure names the sender and the route at once.
        for (const auto& route : routes)
            QTest::addRow("%s: %s", sender, route.name)
                << QString::fromLatin1(sender) << route.url << route.secret << route.sent;
    }
}

void tst_NetworkSenders::everySenderKeepsSecretsOffPlainHttp()
{
    QFETCH(QString, sender);
    QFETCH(QUrl, url);
    QFETCH(bool, secret);
    QFETCH(bool, sent);
    send(sender, url, secret);
    if (QTest::currentTestFailed())
        return;
    const QList<FakeGateway::Request> requests = m_wire->requests();
    QStringList targets;
    // Gathered only for the failure message, which then lists what did arrive, in order.
    for (const FakeGateway::Request& request : requests)
        targets << QString::fromLatin1(request.method) + QLatin1Char(' ') + request.target;
    // An equality, so it fails in both directions: when a forbidden request gets through and when
    // a permitted one is held back.
    QVERIFY2(reachedTheWire() == sent, qPrintable(targets.join(QLatin1String(", "))));
    for (const FakeGateway::Request& request : requests) {
        // True for a plain http request meant for another host, which a proxy receives with its
        // absolute address. CONNECT opens an encrypted tunnel, and a target starting with "/" came
        // straight to loopback. All recorded requests are checked, so a token on an intermediate
        // hop fails the row too.
        const bool clear =
            request.method != "CONNECT" && !request.target.startsWith(QLatin1String("/"));
        QVERIFY2(!clear || !(request.target + request.body).contains(TOKEN.toUtf8()),
                 "the token crossed plain http to another machine");
    }
}

// A web page is always given the token, in its address or in the form it posts.
void tst_NetworkSenders::webPagesGivenTheTokenOpenOnlyWhereItStaysPrivate_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("url");
    // Whether an address is built at all. No page is loaded, so the loopback rows need no server
    // on their port.
    QTest::addColumn<bool>("opened");
    QTest::newRow("ordering page, plain http elsewhere")
        << "ordering"
        << "http://" + ELSEWHERE + "/shop" << false;
    QTest::newRow("ordering page, loopback") << "ordering"
                                             << "http://127.0.0.1:8080/shop" << true;
    QTest::newRow("ordering page, https") << "ordering"
                                          << "https://" + ELSEWHERE + "/shop" << true;
    QTest::newRow("payment page, plain http elsewhere") << "payment"
                                                        << "http://" + ELSEWHERE + "/pay" << false;
    // The payment page asks more than the rule: https only, loopback included.
    QTest::newRow("payment page, loopback") << "payment"
                                            << "http://127.0.0.1:8080/pay" << false;
    QTest::newRow("payment page, https") << "payment"
                                         << "https://" + ELSEWHERE + "/pay" << true;
}

void tst_NetworkSenders::webPagesGivenTheTokenOpenOnlyWhereItStaysPrivate()
{
    QFETCH(QString, page);
    QFETCH(QString, url);
    QFETCH(bool, opened);
    PaymentPageAddress::Account account;
    account.acctNr = QStringLiteral("1234");
    account.token = TOKEN;
    // The ordering rules are given the address alone, the payment page also the account that holds
    // the token. Both express a refusal as an empty address, which is what the comparison below
    // rests on.
    const QString address = page == QLatin1String("ordering")
                                ? ZantPageRules::pageAddress(url)
                                : PaymentPageAddress::build(url, account, {}, false);
    QCOMPARE(!address.isEmpty(), opened);
}

// The senders above are all there are: none makes an unguarded network access.
void tst_NetworkSenders::noSenderHasANetworkAccessOfItsOwn()
{
    // Matches a creation with new and a variable or member held by value, such as
    // "QNetworkAccessManager network;". A pointer or reference declaration doesn't match, so code
    // that is merely handed a network access passes. The search is over plain text, so a match
    // inside a comment counts as well.
    const QRegularExpression unguarded(
        QStringLiteral(R"((new\s+QNetworkAccessManager\b|\bQNetworkAccessManager\s+\w+\s*[;{(]))"));
    const QDir sources(QStringLiteral(BEXA_SOURCE_DIR "/src"));
    QDirIterator files(sources.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    QStringList found;
    while (files.hasNext()) {
        const QString path = files.next();
        // The directory of the guarded factory, the one place where creating a network access is
        // allowed.
        if (path.contains(QLatin1String("/platform/network/")))
            continue;
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (unguarded.match(QString::fromUtf8(file.readAll())).hasMatch())
            found << sources.relativeFilePath(path);
    }
    // Checked after the whole tree has been read, so one run lists all offending files by their
    // path below src.
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1String(", "))));
}

QTEST_MAIN(tst_NetworkSenders)
#include "tst_NetworkSenders.moc"
