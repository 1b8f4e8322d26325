/*
 * Writes values with JsonTextWriter and checks the result in two ways. The first test parses the
 * text and compares it with Records::toJson of the same values, so the exact spelling of a number
 * or an escape may differ as long as it reads back the same. The second runs short sequences of
 * calls, bad ones included, and compares the bytes exactly along with isComplete. That flag tells
 * a caller whether the bytes form one finished JSON value.
 */
#include "core/records/Records.h"
#include "core/utils/JsonTextWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <functional>
#include <limits>

namespace {
using Steps = std::function<void(JsonTextWriter&)>;

// One value written by the writer's operation for its type.
void writeValue(JsonTextWriter& json, const QVariant& value)
{
    // The type held by the variant decides, not its content: a null QString still goes to text and
    // an invalid date to date.
    switch (value.typeId()) {
    case QMetaType::QString:
        json.text(value.toString());
        return;
    case QMetaType::Bool:
        json.flag(value.toBool());
        return;
    case QMetaType::QDateTime:
        json.date(value.toDateTime());
        return;
    // Integers come here as well and are written as doubles, which is how QJsonValue's number
    // conversion is compared below.
    default:
        json.number(value.toDouble());
    }
}
} // namespace

// Lets the table hold functions as a column. The macro has to stand outside any namespace,
// although the type itself is declared in one.
Q_DECLARE_METATYPE(Steps)

// Text written straight as JSON must read back as the records' conversion of the same values.
class tst_JsonTextWriter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void valuesReadBackAsTheRecordsConversion_data();
    void valuesReadBackAsTheRecordsConversion();
    void onlyAWholeValueIsComplete_data();
    void onlyAWholeValueIsComplete();
};

void tst_JsonTextWriter::valuesReadBackAsTheRecordsConversion_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::newRow("plain text") << QVariant(QStringLiteral("Subject 1"));
    QTest::newRow("empty text") << QVariant(QStringLiteral(""));
    QTest::newRow("null text") << QVariant(QString());
    QTest::newRow("quotes and backslashes") << QVariant(QStringLiteral(R"(say "hi" \ C:\x)"));
    // JSON requires escapes for characters below 0x20, so 0x01 and 0x1f need one, while 0x7f may
    // stand as it is.
    QTest::newRow("control characters")
        << QVariant(QStringLiteral("a\b\f\n\r\t") + QChar(0x01) + QChar(0x1f) + QChar(0x7f));
    QTest::newRow("other scripts and emoji") << QVariant(QString::fromUtf8("€ مرحبا 日本 😀 end"));
    QTest::newRow("only non-ASCII") << QVariant(QString::fromUtf8("ü"));
    QTest::newRow("zero") << QVariant(0);
    QTest::newRow("negative") << QVariant(-42);
    QTest::newRow("fraction") << QVariant(1042.5);
    // The sum is 0.30000000000000004 as a double. Writing 0.3 would read back as a different
    // number.
    QTest::newRow("shortest text") << QVariant(0.1 + 0.2);
    // This is 2 to the power of 53; above it a double can no longer hold every whole number.
    QTest::newRow("largest exact integer") << QVariant(9007199254740992.0);
    QTest::newRow("beyond exact integers") << QVariant(9007199254740994.0 * 1024);
    // The smallest double above zero, which must not turn into 0.
    QTest::newRow("tiny") << QVariant(5e-324);
    QTest::newRow("huge") << QVariant(1.7e308);
    // JSON has no spelling for this value or for infinity, so the writer must put down something
    // that still parses and matches the records' conversion.
    QTest::newRow("not a number") << QVariant(qQNaN());
    QTest::newRow("infinite") << QVariant(-std::numeric_limits<double>::infinity());
    QTest::newRow("true") << QVariant(true);
    QTest::newRow("false") << QVariant(false);
    QTest::newRow("UTC date") << QVariant(
        QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7, 42), Qt::UTC));
    QTest::newRow("date with an offset")
        << QVariant(QDateTime(QDate(2026, 3, 5), QTime(1, 30), Qt::OffsetFromUTC, 7200));
    QTest::newRow("five-digit year")
        << QVariant(QDateTime(QDate(10000, 1, 1), QTime(12, 0), Qt::UTC));
    QTest::newRow("no date") << QVariant(QDateTime());
}

void tst_JsonTextWriter::valuesReadBackAsTheRecordsConversion()
{
    QFETCH(QVariant, value);
    JsonTextWriter json;
    json.beginArray();
    writeValue(json, value);
    // The second copy checks that a comma follows each kind of value and that the first one leaves
    // the writer ready for more.
    writeValue(json, value);
    json.endArray();
    QVERIFY(json.isComplete());
    QJsonParseError error{};
    const QJsonDocument read = QJsonDocument::fromJson(json.bytes(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // As the conversion's value reads back from a file QJsonDocument wrote.
    const QJsonValue converted = Records::toJson(value);
    // The expected side is written and parsed as well, so both sides have gone through text. A
    // value that changes on that way, such as one that is not a number, is then compared in its
    // final form.
    const QByteArray formatted = QJsonDocument(QJsonArray{converted, converted}).toJson();
    QCOMPARE(read.array(), QJsonDocument::fromJson(formatted).array());
}

void tst_JsonTextWriter::onlyAWholeValueIsComplete_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("complete");
    QTest::newRow("nothing") << Steps([](JsonTextWriter&) {}) << QByteArray() << false;
    QTest::newRow("an object") << Steps([](JsonTextWriter& j) {
        j.beginObject();
        j.key(QLatin1StringView("a"));
        j.number(1);
        j.key(QLatin1StringView("b"));
        j.beginArray();
        j.flag(true);
        j.null();
        j.endArray();
        j.endObject();
    }) << QByteArray(R"({"a":1,"b":[true,null]})")
                               << true;
    // The inner object is closed but the array is not, so closing something is not enough: every
    // level must be closed.
    QTest::newRow("left open") << Steps([](JsonTextWriter& j) {
        j.beginArray();
        j.beginObject();
        j.endObject();
    }) << QByteArray("[{}") << false;
    // The surplus call adds nothing to the text, which looks whole. Only isComplete shows that the
    // calls did not match.
    QTest::newRow("closed once too often") << Steps([](JsonTextWriter& j) {
        j.beginArray();
        j.endArray();
        j.endArray();
    }) << QByteArray("[]") << false;
    // The writer puts the comma even outside an array, and two values side by side are not one
    // JSON value.
    QTest::newRow("two values") << Steps([](JsonTextWriter& j) {
        j.number(1);
        j.number(2);
    }) << QByteArray("1,2") << false;
    QTest::newRow("a name outside an object") << Steps([](JsonTextWriter& j) {
        j.key(QLatin1StringView("a"));
        j.number(1);
    }) << QByteArray(R"("a":1)") << false;
}

void tst_JsonTextWriter::onlyAWholeValueIsComplete()
{
    QFETCH(Steps, steps);
    QFETCH(QByteArray, text);
    QFETCH(bool, complete);
    JsonTextWriter json;
    steps(json);
    // The text is compact: the writer sets commas and colons itself and adds no spaces or line
    // breaks.
    QCOMPARE(json.bytes(), text);
    QCOMPARE(json.isComplete(), complete);
}

QTEST_MAIN(tst_JsonTextWriter)
#include "tst_JsonTextWriter.moc"
