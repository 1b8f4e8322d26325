#include "core/config/Settings.h"
#include "core/service/HttpCall.h"
#include "core/service/HttpTransport.h"
#include "support/FakeGateway.h"
#include "support/FakeTime.h"

#include <QNetworkReply>
#include <QTest>

#include <optional>

namespace {
// A finished transfer as Qt reports it, without a socket: the order in which a broken
// connection and the headers arrive is a race on a real one.
class FinishedReply : public QNetworkReply {
public:
    FinishedReply(int status, NetworkError error, const QByteArray& body, qint64 announced)
        : m_body(body)
    {
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        if (announced >= 0)
            setHeader(QNetworkRequest::ContentLengthHeader, announced);
        if (error != NoError)
            setError(error, QStringLiteral("Qt's error"));
        setOpenMode(ReadOnly);
        setFinished(true);
    }
    void finish() { Q_EMIT finished(); }
    // What a reply being torn down may still report after its end.
    void reportLate()
    {
        Q_EMIT metaDataChanged();
        Q_EMIT downloadProgress(1, 2);
        Q_EMIT uploadProgress(1, 2);
    }
    void abort() override {}
    qint64 bytesAvailable() const override { return m_body.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = qMin(maxSize, qint64(m_body.size()));
        memcpy(data, m_body.constData(), size_t(count));
        m_body.remove(0, count);
        return count;
    }

private:
    QByteArray m_body;
};
} // namespace

// What one finished transfer comes to: an answer with its status and whole body, or a failure.
class tst_HttpCall : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void outcome_data();
    void outcome();
    void lateReportsAfterTheEndAreIgnored();
    void answerThatNeverEndsMeetsItsDeadline_data();
    void answerThatNeverEndsMeetsItsDeadline();
};
Q_DECLARE_METATYPE(HttpCall::Kind)

void tst_HttpCall::outcome_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("error");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<qint64>("announced");
    QTest::addColumn<bool>("answered");

    const QByteArray fault = R"({"QVSFault":{"code":"500","msg":"down"}})";
    QTest::newRow("200, whole body") << 200 << 0 << fault << qint64(fault.size()) << true;
    QTest::newRow("200, no length announced") << 200 << 0 << fault << qint64(-1) << true;
    QTest::newRow("500, whole body")
        << 500 << int(QNetworkReply::InternalServerError) << fault << qint64(fault.size()) << true;
    // Qt keeps the status error it read first when the connection breaks after the headers.
    QTest::newRow("500, body broken off") << 500 << int(QNetworkReply::InternalServerError)
                                          << fault.left(10) << qint64(fault.size()) << false;
    QTest::newRow("404, body broken off") << 404 << int(QNetworkReply::ContentNotFoundError)
                                          << QByteArray("<ht") << qint64(40) << false;
}

void tst_HttpCall::outcome()
{
    QFETCH(int, status);
    QFETCH(int, error);
    QFETCH(QByteArray, body);
    QFETCH(qint64, announced);
    QFETCH(bool, answered);
    FakeTime time;
    auto* reply = new FinishedReply(status, QNetworkReply::NetworkError(error), body, announced);
    std::optional<HttpCall::Outcome> outcome;
    new HttpCall(reply, 0, this, [&outcome](const HttpCall::Outcome& o) { outcome = o; });
    reply->finish();

    QVERIFY(outcome);
    QCOMPARE(outcome->answered, answered);
    if (answered) {
        QCOMPARE(outcome->status, status);
        QCOMPARE(outcome->body, body);
        return;
    }
    QCOMPARE(outcome->errorID, int(QNetworkReply::RemoteHostClosedError));
    QCOMPARE(outcome->status, 0);
    QVERIFY(outcome->body.isEmpty());
    QVERIFY(outcome->errorText.contains(QString::number(announced)));
}

// The call lets its reply go when the transfer ends; headers or progress reported after that
// reach nothing, and the outcome is given once.
void tst_HttpCall::lateReportsAfterTheEndAreIgnored()
{
    FakeTime time;
    const QByteArray body = R"({"ok":true})";
    auto* reply = new FinishedReply(200, QNetworkReply::NoError, body, body.size());
    int outcomes = 0;
    new HttpCall(reply, 1000, this, [&outcomes](const HttpCall::Outcome&) { ++outcomes; });
    reply->finish();
    reply->reportLate();
    QCOMPARE(outcomes, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_HttpCall::answerThatNeverEndsMeetsItsDeadline_data()
{
    QTest::addColumn<HttpCall::Kind>("kind");
    QTest::addColumn<QString>("setting");
    QTest::newRow("service answer") << HttpCall::Kind::Answer << "answerDeadlineMs";
    QTest::newRow("service or market list") << HttpCall::Kind::List << "answerDeadlineMs";
    QTest::newRow("download") << HttpCall::Kind::Download << "downloadDeadlineMs";
    QTest::newRow("picture") << HttpCall::Kind::Picture << "pictureDeadlineMs";
}

// A byte now and then keeps the idle timer from ever running out (here it is longer than the
// deadline); the kind's deadline, counted from the start, still ends the transfer as a time-out.
void tst_HttpCall::answerThatNeverEndsMeetsItsDeadline()
{
    QFETCH(HttpCall::Kind, kind);
    QFETCH(QString, setting);
    FakeTime time;
    FakeGateway gateway;
    QVERIFY(gateway.start());
    FakeGateway::Response slow = FakeGateway::Response::json(QByteArray(100000, ' '));
    slow.trickleMs = 10;
    gateway.serve("/slow", slow);
    Settings::setOverride(setting, 1000);
    std::optional<HttpCall::Outcome> outcome;
    QObject owner;
    HttpTransport::send(
        QNetworkRequest(gateway.url("/slow")), "GET", {}, 5000, &owner,
        [&outcome](const HttpCall::Outcome& ended) { outcome = ended; }, kind);
    QVERIFY(gateway.waitForRequests(1));
    for (int elapsed = 0; elapsed < 900; elapsed += 100) {
        time.advance(100);
        QVERIFY(!outcome);
    }
    time.advance(100);
    QTRY_VERIFY(outcome);
    Settings::clearOverrides();
    QVERIFY(!outcome->answered);
    QCOMPARE(outcome->errorID, int(QNetworkReply::TimeoutError));
    QCOMPARE(outcome->errorText, QString("The answer did not end within 1000 ms"));
}

QTEST_MAIN(tst_HttpCall)
#include "tst_HttpCall.moc"
