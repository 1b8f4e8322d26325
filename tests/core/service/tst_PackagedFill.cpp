/*
 * Checks how PackagedFill::fill replaces "{{...}}" placeholders in a JSON answer, taking the text
 * from the request, from a generated key or from the clock. The echo and fresh key tests share one
 * answer template and read its single field back. The date tests set the time through FakeTime
 * before filling, so their expected texts are fixed.
 */
#include "core/service/PackagedFill.h"
#include "support/FakeTime.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

// "{{name}}" in a packaged answer's text is the request's value of name, else a key of its own;
// "{{today}}" with or without a count of days is that day from the day the app runs, "{{now}}"
// the moment.
class tst_PackagedFill : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void echoesTheRequestsValue_data();
    void echoesTheRequestsValue();
    void aRequestWithoutTheValueGetsAFreshKeyEachTime();
    void fillsPlaceholdersInsideATextEach();
    void otherAnswersAreLeftAsTheyAre_data();
    void otherAnswersAreLeftAsTheyAre();
    void daysCountFromToday_data();
    void daysCountFromToday();
};

namespace {
const QByteArray ANSWER = R"({"custProfile":{"success":true,"custId":"{{custId}}"}})";

// A broken answer or a missing key gives an empty text here, because Qt's JSON getters return
// empty values, so the caller's comparison fails instead of crashing.
QString custIdOf(const QByteArray& answer)
{
    return QJsonDocument::fromJson(answer)
        .object()
        .value("custProfile")
        .toObject()
        .value("custId")
        .toString();
}
} // namespace

void tst_PackagedFill::echoesTheRequestsValue_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("custId");
    QTest::newRow("in the envelope")
        << QByteArray(R"({"custProfile":{"frstNm":"Adam","custId":"DEMO-C-1001"}})")
        << "DEMO-C-1001";
    // The name is looked up at depth: here custId sits in an object, in a list, in the envelope.
    QTest::newRow("inside a list")
        << QByteArray(R"({"custProfileRemove":{"custIdList":[{"custId":"DEMO-C-1002"}]}})")
        << "DEMO-C-1002";
    // The placeholder stands inside a JSON string, so the number 1003 comes back as the text
    // "1003".
    QTest::newRow("a number") << QByteArray(R"({"custProfile":{"custId":1003}})") << "1003";
}

void tst_PackagedFill::echoesTheRequestsValue()
{
    QFETCH(QByteArray, request);
    QFETCH(QString, custId);
    QCOMPARE(custIdOf(PackagedFill::fill(ANSWER, request)), custId);
}

void tst_PackagedFill::aRequestWithoutTheValueGetsAFreshKeyEachTime()
{
    QSet<QString> keys;
    // Three ways of lacking the value: the key is absent, its text is empty, or the request does
    // not parse. An empty custId is therefore not echoed.
    for (const QByteArray& request :
         {QByteArray(R"({"custProfile":{"frstNm":"Ann"}})"),
          QByteArray(R"({"custProfile":{"frstNm":"Bea","custId":""}})"), QByteArray("not json")}) {
        const QString key = custIdOf(PackagedFill::fill(ANSWER, request));
        // "DEMO-" takes five characters, so a size above 20 asks for at least 16 more after it.
        QVERIFY2(key.startsWith("DEMO-") && key.size() > 20, qPrintable(key));
        keys.insert(key);
    }
    // The set drops duplicates, so it holds three keys only if no two fills gave the same one.
    QCOMPARE(keys.size(), 3);
}

void tst_PackagedFill::fillsPlaceholdersInsideATextEach()
{
    // Values go in by name, not by position: campaignNum comes first in the request but second in
    // the text. The numbers 27 and 2 and the text "1" give "cover_27_2_1_s.png".
    const QByteArray filled = PackagedFill::fill(
        R"({"images":[{"url":"cover_{{campaignYear}}_{{campaignNum}}_{{brochureNum}}_s.png"}]})",
        R"({"getBrochureData":{"campaignNum":2,"campaignYear":27,"brochureNum":"1"}})");
    QCOMPARE(QJsonDocument::fromJson(filled)["images"][0]["url"].toString(),
             QStringLiteral("cover_27_2_1_s.png"));
}

void tst_PackagedFill::otherAnswersAreLeftAsTheyAre_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("no placeholder") << QByteArray(R"({"a": "DEMO-C-1001" })");
    QTest::newRow("braces around no name") << QByteArray(R"({"a": "Hi {{ }}!" })");
    QTest::newRow("XML") << QByteArray("<a>{{custId}}</a>");
}

void tst_PackagedFill::otherAnswersAreLeftAsTheyAre()
{
    QFETCH(QByteArray, answer);
    const QByteArray filled = PackagedFill::fill(answer, R"({"custId":"X"})");
    QCOMPARE(QJsonDocument::fromJson(filled), QJsonDocument::fromJson(answer));
    // An answer with braces may be written out anew, so only its parsed content has to match; one
    // without them must come back byte for byte, spacing included.
    if (!answer.contains("{{"))
        QCOMPARE(filled, answer);
}

void tst_PackagedFill::daysCountFromToday_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("filled");
    const QDateTime midYear(QDate(2027, 6, 15), QTime(12, 0));
    QTest::newRow("today") << midYear << "{{today}}"
                           << "2027-06-15";
    QTest::newRow("days before, the time kept") << midYear << "{{today-5}}T09:15:00"
                                                << "2027-06-10T09:15:00";
    // 30 December plus 3 days passes the year's end: 31 December, 1 January, 2 January 2028.
    QTest::newRow("days after, into the next year")
        << QDateTime(QDate(2027, 12, 30), QTime(12, 0)) << "{{today+3}}"
        << "2028-01-02";
    QTest::newRow("two in one text, beside an echo")
        << midYear << "{{today-1}} to {{today+1}} for {{custId}}"
        << "2027-06-14 to 2027-06-16 for X";
    QTest::newRow("now, to the second")
        << QDateTime(QDate(2027, 1, 1), QTime(0, 42, 7)) << "{{now}}"
        << "2027-01-01T00:42:07";
    // The empty expected text is a sign to the test, not a result: "todayx" is treated as a name,
    // the request has no such value, and so a generated key is expected.
    QTest::newRow("a count that is not a number stays a name") << midYear << "{{todayx}}"
                                                               << "";
}

void tst_PackagedFill::daysCountFromToday()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, text);
    QFETCH(QString, filled);
    // Has to be in place before fill runs, as the expected dates count from this moment and not
    // from the machine's own date.
    FakeTime time(now);
    const QJsonObject answer{{"a", text}};
    const QString result = QJsonDocument::fromJson(PackagedFill::fill(
        QJsonDocument(answer).toJson(), R"({"custId":"X"})"))["a"]
                               .toString();
    if (filled.isEmpty())
        QVERIFY2(result.startsWith("DEMO-"), qPrintable(result));
    else
        QCOMPARE(result, filled);
}

QTEST_GUILESS_MAIN(tst_PackagedFill)
#include "tst_PackagedFill.moc"
