// One list of secret names, read wherever a request can carry one: each is refused to plain
// http on another machine by every sender's network access, and masked in the log. All traffic
// is routed to a loopback proxy, so a request that the rule failed to stop still reaches only
// this machine (and shows there).
#include "core/utils/LogMasker.h"
#include "platform/network/GuardedNetworkAccess.h"
#include "platform/network/SendRule.h"
#include "support/FakeGateway.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTest>

#include <memory>

namespace {
// Only letters, digits and a hyphen, so it reads the same in an address, a form and JSON, and a
// plain text search finds it in the log.
const QString VALUE = QStringLiteral("s3cr3t-v4lue");
// Never resolved: the proxy takes the name as it is.
const QString ELSEWHERE = QStringLiteral("gateway.bexa.invalid");

// UserInfo has no field name to vary, so it is left out of PLACES and gets a single row of its
// own.
enum class Place { Query, SemicolonQuery, Path, Header, Json, JsonWithText, Form, UserInfo };

struct Carried {
    QString address;
    QList<QByteArray> headers;
    QByteArray body;
    // What the log keeps of the place the secret is in.
    QString logged;
};

// Puts the named secret in one place of a request, then fills logged from the finished address or
// body. Query with the name "pin" and the scheme "http" gives "/wire?a=1&pin=" and the value after
// the host. For Header only the name is kept here; sent() adds the value, and logged stays empty.
Carried carry(Place place, const QString& name, const QString& scheme)
{
    const QString host = scheme + QStringLiteral("://") + ELSEWHERE;
    const QString pair = name + QLatin1Char('=') + VALUE;
    Carried carried;
    carried.address = host + QStringLiteral("/wire");
    switch (place) {
    case Place::Query:
        carried.address += QStringLiteral("?a=1&") + pair;
        break;
    case Place::SemicolonQuery:
        carried.address += QStringLiteral("?a=1;") + pair;
        break;
    case Place::Path:
        carried.address = host + QStringLiteral("/wire;") + pair + QStringLiteral("/next");
        break;
    case Place::Header:
        carried.headers << name.toLatin1();
        break;
    case Place::Json:
        carried.body = "{\"req\":{\"a\":1,\"" + name.toUtf8() + "\":\"" + VALUE.toUtf8() + "\"}}";
        break;
    // The text after the closing brace makes the body invalid JSON, so this place covers a secret
    // that a strict parse of the body would not reach.
    case Place::JsonWithText:
        carried.body = "{\"" + name.toUtf8() + "\":\"" + VALUE.toUtf8() + "\"} and more";
        break;
    case Place::Form:
        carried.body = "a=1&" + pair.toUtf8();
        break;
    case Place::UserInfo:
        carried.address = scheme + QStringLiteral("://rep:") + VALUE + QLatin1Char('@') +
                          ELSEWHERE + QStringLiteral("/wire");
        break;
    }
    switch (place) {
    case Place::Json:
    case Place::JsonWithText:
        carried.logged = LogMasker::maskJsonText(QString::fromUtf8(carried.body));
        break;
    case Place::Form:
        carried.logged = LogMasker::maskQuery(QString::fromUtf8(carried.body));
        break;
    case Place::Header:
        // No log copies a request's headers.
        break;
    default:
        carried.logged = LogMasker::maskUrl(carried.address);
    }
    return carried;
}

// Both data functions cross their names with this table, so a place added here is tested for
// secret and for ordinary names alike.
const struct {
    const char* label;
    Place place;
} PLACES[] = {{"query", Place::Query}, {"query with ;", Place::SemicolonQuery},
              {"path", Place::Path},   {"header", Place::Header},
              {"JSON", Place::Json},   {"JSON with text after it", Place::JsonWithText},
              {"form", Place::Form}};
} // namespace

class tst_SecretNames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void secretInEveryPlace_data();
    void secretInEveryPlace();
    void otherNamesGoAnywhere_data();
    void otherNamesGoAnywhere();

private:
    // Sends through the app's network access and waits for its end; whether it reached the wire.
    bool sent(const Carried& carried, QString* error);

    // One gateway serves all rows and acts as the proxy; its request count tells whether something
    // left the app.
    std::unique_ptr<FakeGateway> m_wire;
};

void tst_SecretNames::initTestCase()
{
    m_wire = std::make_unique<FakeGateway>();
    QVERIFY(m_wire->start());
    // The answer's status does not matter to the tests: a request that gets a 403 has still
    // arrived and is counted.
    m_wire->setFallback(FakeGateway::Response::text("refused", 403));
    // The application proxy applies to network managers that set none of their own. The port is
    // read here, so the gateway has to be started first.
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), m_wire->port()));
}

void tst_SecretNames::cleanupTestCase()
{
    // The proxy goes before the gateway does, so that no request is routed to a port nobody
    // listens on.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    m_wire.reset();
}

void tst_SecretNames::init()
{
    // sent() looks for a count above zero, so a request left over from an earlier row would pass
    // for this row's own.
    m_wire->clearRequests();
}

bool tst_SecretNames::sent(const Carried& carried, QString* error)
{
    GuardedNetworkAccess network;
    QNetworkRequest request{QUrl(carried.address)};
    for (const QByteArray& header : carried.headers)
        request.setRawHeader(header, VALUE.toUtf8());
    // An empty body means the secret is in the address or a header, and the request goes as a GET;
    // otherwise the body is posted.
    QNetworkReply* reply =
        carried.body.isEmpty() ? network.get(request) : network.post(request, carried.body);
    // A request still running after 10 seconds is reported as sent, and error is left as it was.
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000))
        return true;
    *error = reply->errorString();
    delete reply;
    // The count decides and not the reply's error, because a 403 from the gateway is an error to
    // Qt as well.
    return m_wire->requestCount() > 0;
}

void tst_SecretNames::secretInEveryPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("place");
    // 21 names in 7 places give 147 rows. They vary case, prefix and suffix, as in "Token",
    // "newPassword" and "pinCode".
    for (const char* name :
         {"password",     "newPassword",   "logonPassword", "passwd",       "pwd",
          "token",        "Token",         "TOKEN",         "sessionToken", "authToken",
          "bexawg_token", "X-Auth-Token",  "PIN",           "pin",          "pinCode",
          "quickPayPin",  "Authorization", "devcToknTxt",   "devKey",       "apikey",
          "key"}) {
        for (const auto& place : PLACES)
            QTest::addRow("%s in the %s", name, place.label)
                << QString::fromLatin1(name) << int(place.place);
    }
    // The name is empty, so the place alone has to get the request refused and the log masked.
    QTest::newRow("user password in the address") << "" << int(Place::UserInfo);
}

void tst_SecretNames::secretInEveryPlace()
{
    QFETCH(QString, name);
    QFETCH(int, place);
    // The two requests differ in the scheme only, so a different verdict can come from nothing
    // else. The encrypted one is only put to the rule, not sent.
    const Carried plain = carry(Place(place), name, QStringLiteral("http"));
    const Carried encrypted = carry(Place(place), name, QStringLiteral("https"));
    QVERIFY(SendRule::isSecretName(name) || Place(place) == Place::UserInfo);
    QVERIFY(!SendRule::allows(QUrl(plain.address), plain.headers, plain.body));
    QVERIFY(SendRule::allows(QUrl(encrypted.address), encrypted.headers, encrypted.body));

    QString error;
    QVERIFY2(!sent(plain, &error), "the secret reached the wire");
    // A request can also fail for other reasons, such as a lost connection; the exact text shows
    // that the rule stopped it.
    QCOMPARE(error, SendRule::REFUSAL);

    if (Place(place) == Place::Header)
        return;
    QVERIFY2(!plain.logged.contains(VALUE), qPrintable(plain.logged));
    // Without this check an empty log text would pass the one before.
    QVERIFY2(plain.logged.contains(LogMasker::MARKER), qPrintable(plain.logged));
}

// Names near a secret's that are not one: sent to plain http, logged as they are.
void tst_SecretNames::otherNamesGoAnywhere_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("place");
    // Several contain a secret's name as a part: "pin" is in "spinner" and "shippingCode", "key"
    // begins "keyword". Matching any part of a name would refuse them.
    for (const char* name : {"tokenization", "token2", "shippingCode", "spinner", "keyword",
                             "devKeyGroup", "acctNr"}) {
        for (const auto& place : PLACES)
            QTest::addRow("%s in the %s", name, place.label)
                << QString::fromLatin1(name) << int(place.place);
    }
}

void tst_SecretNames::otherNamesGoAnywhere()
{
    QFETCH(QString, name);
    QFETCH(int, place);
    const Carried plain = carry(Place(place), name, QStringLiteral("http"));
    QVERIFY(SendRule::allows(QUrl(plain.address), plain.headers, plain.body));
    QString error;
    // This also shows that the proxy route works, which gives the unsent requests of
    // secretInEveryPlace their meaning.
    QVERIFY(sent(plain, &error));
    // A header's logged text is empty, so there is no value to look for.
    if (Place(place) != Place::Header)
        QVERIFY2(plain.logged.contains(VALUE), qPrintable(plain.logged));
}

QTEST_GUILESS_MAIN(tst_SecretNames)
#include "tst_SecretNames.moc"
