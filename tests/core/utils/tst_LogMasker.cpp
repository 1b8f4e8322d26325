/*
 * Checks that secrets are masked in JSON bodies, queries, addresses and in-memory values before
 * they are logged. SendRule::isSecretName judges a name, and the LogMasker functions are then
 * checked to replace the value behind such a name with eight asterisks while the text around it
 * stays as written. LoggingText holds a body whose masked form is read through text(), and it must
 * agree with maskJsonText. Each query row is also run as part of a whole address, so maskQuery and
 * maskUrl cannot drift apart.
 */
#include "core/utils/LoggingText.h"
#include "core/utils/LogMasker.h"
#include "platform/network/SendRule.h"

#include <QTest>

class tst_LogMasker : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void credentialNames_data();
    void credentialNames();
    void masksJsonText_data();
    void masksJsonText();
    void masksAddresses_data();
    void masksAddresses();
    void masksQueryValues_data();
    void masksQueryValues();
    void masksValuesInMemory();
    void unreadLoggingTextIsNull();
};

void tst_LogMasker::credentialNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("credential");
    QTest::newRow("password") << "password" << true;
    QTest::newRow("newPassword") << "newPassword" << true;
    QTest::newRow("upper case") << "OLD_PASSWORD" << true;
    QTest::newRow("envelope name") << "passwordReq" << true;
    QTest::newRow("token") << "token" << true;
    QTest::newRow("quickPayPin") << "quickPayPin" << true;
    QTest::newRow("push device token") << "devcToknTxt" << true;
    QTest::newRow("token in another case") << "Token" << true;
    // Here token counts as a word of its own, set off by the capital that follows, so tokenExpiry
    // is a credential and tokenization is not.
    QTest::newRow("token as a word of the name") << "tokenExpiry" << true;
    QTest::newRow("token inside a longer word") << "tokenization" << false;
    QTest::newRow("gateway key") << "devKey" << true;
    QTest::newRow("payment page key") << "cfgDevKey" << true;
    QTest::newRow("maps key in the settings") << "googleApiKey" << true;
    QTest::newRow("maps key of the map page") << "googleMapKey" << true;
    QTest::newRow("longer than a key name") << "devKeyGroup" << false;
    QTest::newRow("geocoding key") << "apikey" << true;
    QTest::newRow("api key in another case") << "apiKey" << true;
    QTest::newRow("api_key") << "api_key" << true;
    QTest::newRow("key") << "key" << true;
    QTest::newRow("key in upper case") << "KEY" << true;
    QTest::newRow("longer than key") << "keyword" << false;
}

void tst_LogMasker::credentialNames()
{
    QFETCH(QString, name);
    QFETCH(bool, credential);
    QCOMPARE(SendRule::isSecretName(name), credential);
}

void tst_LogMasker::masksJsonText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("masked");
    QTest::newRow("flat envelope")
        << R"({"login":{"userId":"u1","password":"secret12","token":"abc"}})"
        << R"({"login":{"userId":"u1","password":"********","token":"********"}})";
    QTest::newRow("objects in a list")
        << R"({"a":[{"quickPayPin":"1234","n":1},{"x":[{"newPassword":"pw"}]}]})"
        << R"({"a":[{"quickPayPin":"********","n":1},{"x":[{"newPassword":"********"}]}]})";
    // A credential name on an object does not blank the object; its members are judged one by one,
    // so userId stays readable. A list under such a name is different: the next row masks its
    // texts, down through nested lists, since they have no names of their own.
    QTest::newRow("credential-named object keeps its other members")
        << R"({"passwordReq":{"userId":"u1","oldPassword":"old","password":"newer"}})"
        << R"({"passwordReq":{"userId":"u1","oldPassword":"********","password":"********"}})";
    QTest::newRow("list of texts under a credential")
        << R"({"passwords":["ab",["cde"],null]})"
        << R"({"passwords":["********",["********"],null]})";
    // A masked number or flag becomes a quoted text, so the result is still valid JSON.
    QTest::newRow("numbers and flags")
        << R"({"quickPayPin":98765,"password":true,"n":5})"
        << R"({"quickPayPin":"********","password":"********","n":5})";
    QTest::newRow("null stays null") << R"({"token":null})"
                                     << R"({"token":null})";
    // One character and forty both give eight asterisks, so the mask tells nothing of the length.
    QTest::newRow("short and long secrets alike")
        << R"({"quickPayPin":"1","token":"a-token-of-forty-characters-0123456789ab"})"
        << R"({"quickPayPin":"********","token":"********"})";
    QTest::newRow("empty secret stays empty") << R"({"password":""})"
                                              << R"({"password":""})";
    // The escaped quote must not end the value, or the characters after it would be left in the
    // log.
    QTest::newRow("escapes count as one character") << R"({"password":"a\"b\u00e9"})"
                                                    << R"({"password":"********"})";
    QTest::newRow("characters, not bytes")
        << QString::fromUtf8(R"({"password":"รหัส😀"})") << R"({"password":"********"})";
    QTest::newRow("layout kept") << "{\n  \"token\" : \"abc\",\n  \"b\": 1\n}"
                                 << "{\n  \"token\" : \"********\",\n  \"b\": 1\n}";
    QTest::newRow("error page") << R"(<html><p class="x">Error {"token":"abc"}</p></html>)"
                                << R"(<html><p class="x">Error {"token":"********"}</p></html>)";
    // A body cut off inside a value is masked to its end, and the mask adds the closing quote that
    // the input lacks; the brace stays missing.
    QTest::newRow("cut-off text") << R"({"token":"abc)"
                                  << R"({"token":"********")";
    QTest::newRow("request and settings keys")
        << R"({"profile":{"devKey":"dk-12","acctNr":"7"},"googleApiKey":"AIza"})"
        << R"({"profile":{"devKey":"********","acctNr":"7"},"googleApiKey":"********"})";
    // The second n holds the word token as a value. Only names are judged, so it stays.
    QTest::newRow("names judged alike in every entry")
        << R"({"l":[{"token":"a","n":"b"},{"token":"c","n":"token"}],"token":1})"
        << R"({"l":[{"token":"********","n":"b"},{"token":"********","n":"token"}],)"
           R"("token":"********"})";
    QTest::newRow("escaped name")
        << R"({"to\u006ben":"abc","token2":"x","t\u006fken":"y"})"
        << R"({"to\u006ben":"********","token2":"x","t\u006fken":"********"})";
    // A logFile value is replaced by its character count, the escaped quote counting as one: a,
    // quote and b make 3. The raw string needs the x delimiter because the text itself contains a
    // parenthesis followed by a quote.
    QTest::newRow("bulk and secret values together")
        << R"({"token":"a","logFile":"abcdef","x":"y","logFile":"a\"b"})"
        << R"x({"token":"********","logFile":"(6 characters)","x":"y","logFile":"(3 characters)"})x";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_LogMasker::masksJsonText()
{
    QFETCH(QString, text);
    QFETCH(QString, masked);
    QCOMPARE(LogMasker::maskJsonText(text), masked);

    // The deferred form of a body: a copy taken before the first read reads the same form.
    const LoggingText body(text.toUtf8());
    // Copied before text() is first called. Equal addresses below prove that both objects share
    // one masked text instead of each holding its own.
    const LoggingText copy = body;
    QCOMPARE(body.text(), masked);
    QCOMPARE(&copy.text(), &body.text());
}

void tst_LogMasker::masksQueryValues_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("masked");
    // The value p%26ss holds an encoded ampersand. Splitting has to come before decoding, or ss
    // would be taken for a parameter of its own and stay visible.
    QTest::newRow("by name") << "userId=u1&password=p%26ss&token=abc"
                             << "userId=u1&password=********&token=********";
    // %50 is P, so the decoded name is newPassword, while the output keeps the encoded spelling.
    QTest::newRow("encoded name") << "new%50assword=abc&q=1"
                                  << "new%50assword=********&q=1";
    QTest::newRow("no values") << ""
                               << "";
    QTest::newRow("name without value") << "token&x=1"
                                        << "token&x=1";
    QTest::newRow("geocoding address") << "latlng=1.5,2&sensor=true&apikey=AIzaSyAbc"
                                       << "latlng=1.5,2&sensor=true&apikey=********";
    QTest::newRow("other key spellings") << "key=abc&api_key=de&API_KEY=f"
                                         << "key=********&api_key=********&API_KEY=********";
    QTest::newRow("payment and map pages")
        << "devKey=dk%2B1&cfgDevKey=c&googleMapKey=k&x=1"
        << "devKey=********&cfgDevKey=********&googleMapKey=********&x=1";
}

void tst_LogMasker::masksAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("masked");
    QTest::newRow("user password") << "http://rep:pw@h:80/p?x=1"
                                   << "http://rep:********@h:80/p?x=1";
    QTest::newRow("user without password") << "http://rep@h/p"
                                           << "http://rep@h/p";
    // Pairs of name and value count in the path too, after a semicolon or as a whole segment.
    QTest::newRow("path parameters") << "https://h/a;sessionToken=t/pin=1/b"
                                     << "https://h/a;sessionToken=********/pin=********/b";
    QTest::newRow("pairs split by ;") << "https://h/p?a=1;PIN=12&b=2"
                                      << "https://h/p?a=1;PIN=********&b=2";
    QTest::newRow("fragment") << "https://h/p#access_token=z"
                              << "https://h/p#access_token=********";
    // The :// belongs to a query value, not to the start of the address, so it must not make the
    // code look for a host or user there.
    QTest::newRow("an address in a value of a packaged path")
        << "json/a.json?token=x&next=http://y/"
        << "json/a.json?token=********&next=http://y/";
}

void tst_LogMasker::masksAddresses()
{
    QFETCH(QString, url);
    QFETCH(QString, masked);
    QCOMPARE(LogMasker::maskUrl(url), masked);
}

void tst_LogMasker::masksQueryValues()
{
    QFETCH(QString, query);
    QFETCH(QString, masked);
    QCOMPARE(LogMasker::maskQuery(query), masked);
    QCOMPARE(LogMasker::maskUrl("https://h/p?" + query), "https://h/p?" + masked);
}

void tst_LogMasker::masksValuesInMemory()
{
    // The record has a secret number inside a map inside a list, and a null under a credential
    // name. The number comes back as masked text and the null stays null.
    const QVariantMap record{{"userId", "u1"},
                             {"token", "abcd"},
                             {"cards", QVariantList{QVariantMap{{"quickPayPin", 1234}}}},
                             {"passwords", QVariantList{"ab", QVariant()}}};
    const QVariantMap masked = LogMasker::maskValue(record).toMap();
    QCOMPARE(masked.value("userId").toString(), QString("u1"));
    QCOMPARE(masked.value("token").toString(), QString("********"));
    QCOMPARE(masked.value("cards").toList().first().toMap().value("quickPayPin").toString(),
             QString("********"));
    QCOMPARE(masked.value("passwords").toList(), (QVariantList{"********", QVariant()}));
}

void tst_LogMasker::unreadLoggingTextIsNull()
{
    // Null, not merely empty, so a caller can tell that no body was given.
    QVERIFY(LoggingText().text().isNull());
}

QTEST_GUILESS_MAIN(tst_LogMasker)
#include "tst_LogMasker.moc"
