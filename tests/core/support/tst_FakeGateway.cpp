/*
 * The tests run a local FakeGateway and call it through a real QNetworkAccessManager, so what they
 * check is what a client sees after Qt's own HTTP handling. A test starts the gateway, registers a
 * response for a path, posts through the shared helper and then reads the reply, the gateway's
 * record of the request, or both. The gateway must be started before its URL is used.
 */
#include "support/FakeGateway.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

// The fixture every service test stands on: each way of answering must reach the client as a
// real server's would.
class tst_FakeGateway : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answersWithStatusAndRecordsRequest();
    void gzipEncodedBodyArrivesDecoded();
    void failuresReachTheClientAsTransportErrors_data();
    void failuresReachTheClientAsTransportErrors();
    void restartsOnTheSamePort();

private:
    // Blocks until the reply finishes or five seconds pass, and the caller owns the returned
    // reply. The result of the wait is dropped, so a test that depends on completion has to check
    // isFinished itself. A timeoutMs of 0 sets no transfer time-out.
    QNetworkReply* post(FakeGateway& gateway, const QString& path, const QByteArray& body,
                        int timeoutMs = 0);
    QNetworkAccessManager m_network;
};

QNetworkReply* tst_FakeGateway::post(FakeGateway& gateway, const QString& path,
                                     const QByteArray& body, int timeoutMs)
{
    QNetworkRequest request(gateway.url(path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    if (timeoutMs > 0)
        request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = m_network.post(request, body);
    // The reply finishes through the event loop, so a spy made right after the post still catches
    // the signal.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    finished.wait(5000);
    return reply;
}

void tst_FakeGateway::answersWithStatusAndRecordsRequest()
{
    FakeGateway gateway;
    QVERIFY(gateway.start());
    gateway.serve("/svc", FakeGateway::Response::json(R"({"QVSFault":{"code":"400"}})", 500));
    // The response is registered for "/svc" without a query, and "/svc?x=1" must still reach it
    // and be counted under it.
    std::unique_ptr<QNetworkReply> reply(post(gateway, "/svc?x=1", R"({"a":1})"));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 500);
    QCOMPARE(reply->readAll(), QByteArray(R"({"QVSFault":{"code":"400"}})"));
    QCOMPARE(gateway.requestCount("/svc"), 1);
    const FakeGateway::Request seen = gateway.lastRequest();
    QCOMPARE(seen.method, QByteArray("POST"));
    QCOMPARE(seen.query.queryItemValue("x"), QStringLiteral("1"));
    QCOMPARE(seen.header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(seen.json().object().value("a").toInt(), 1);
}

void tst_FakeGateway::gzipEncodedBodyArrivesDecoded()
{
    FakeGateway gateway;
    QVERIFY(gateway.start());
    FakeGateway::Response response =
        FakeGateway::Response::text("plain words, gzipped on the wire");
    response.gzipEncoded = true;
    gateway.serve("/zip", response);
    std::unique_ptr<QNetworkReply> reply(post(gateway, "/zip", {}));
    // Qt unpacks gzip by itself as long as the request sets no Accept-Encoding header, and post
    // sets none.
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->readAll(), QByteArray("plain words, gzipped on the wire"));
}

void tst_FakeGateway::failuresReachTheClientAsTransportErrors_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("closed mid-body") << "mid";
    QTest::newRow("hang past the time-out") << "hang";
    QTest::newRow("server stopped") << "stopped";
}

void tst_FakeGateway::failuresReachTheClientAsTransportErrors()
{
    QFETCH(QString, kind);
    FakeGateway gateway;
    QVERIFY(gateway.start());
    FakeGateway::Response response = FakeGateway::Response::json(QByteArray(4096, 'x'));
    response.closeMidBody = kind == "mid";
    response.hang = kind == "hang";
    gateway.serve("/f", response);
    if (kind == "stopped")
        gateway.stop();
    // The 300 ms time-out ends the hanging case well inside the five seconds that post waits.
    std::unique_ptr<QNetworkReply> reply(post(gateway, "/f", {}, 300));
    QVERIFY(reply->isFinished());
    QVERIFY(reply->error() != QNetworkReply::NoError);
    // A status may be known when the connection breaks inside the body, because the headers come
    // first. The other two kinds must end without one.
    QVERIFY(!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() || kind == "mid");
}

void tst_FakeGateway::restartsOnTheSamePort()
{
    FakeGateway gateway;
    QVERIFY(gateway.start());
    // The port is read before the stop, so the comparison shows that URLs handed out earlier stay
    // usable.
    const quint16 port = gateway.port();
    gateway.stop();
    QVERIFY(gateway.start());
    QCOMPARE(gateway.port(), port);
}

QTEST_GUILESS_MAIN(tst_FakeGateway)
#include "tst_FakeGateway.moc"
