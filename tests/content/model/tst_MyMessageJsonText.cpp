/*
 * Writes lists of messages with MyMessageJsonText, parses the text and compares it with what
 * Records::toJson gives for the same messages. The data rows range from no message at all to
 * values that are hard to write. Parsed arrays are compared rather than text, so spacing and the
 * order of members make no difference.
 */
#include "content/model/vo/MyMessageJsonText.h"
#include "core/records/Records.h"
#include "core/utils/JsonTextWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {
// Values chosen to trip a writer: quotes, a backslash, control characters, an emoji outside the
// 16-bit range, Arabic text, a fraction, a negative number and milliseconds.
MyMessageVO full()
{
    MyMessageVO m;
    m.id = 7;
    m.success = 1;
    m.fromUserDetlTxt = QStringLiteral("Customer Care");
    m.sbjctTxt = QString::fromUtf8("Quotes \" back\\slash, tab\t, new\nline, €, 😀");
    m.msgId = 1042.5;
    m.fromDt = QDateTime(QDate(2026, 3, 4), QTime(10, 5, 7, 42), Qt::UTC);
    m.msgVwdInd = 1;
    m.actvInd = QStringLiteral("N");
    m.msgTxt = QString::fromUtf8("مرحبا\u0001");
    // Midnight at two hours east is 22:00 UTC on 29 June, so losing the offset would shift the
    // moment and even the day.
    m.toDt = QDateTime(QDate(2027, 6, 30), QTime(0, 0), Qt::OffsetFromUTC, 7200);
    m.metaDataTxt = QStringLiteral(R"({"msgType":"custOrderAccepted"})");
    m.priorityNr = -3;
    m.isDeleteState = true;
    m.isMarkeForDeletion = true;
    m.msgType = QStringLiteral("OUTAGE");
    return m;
}
} // namespace

// Stored messages are written as text straight from their fields; the text must hold what the
// records' general conversion gives, or a restart would read other messages than were held.
class tst_MyMessageJsonText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void storedFormIsTheRecordsConversion_data();
    void storedFormIsTheRecordsConversion();
};

void tst_MyMessageJsonText::storedFormIsTheRecordsConversion_data()
{
    QTest::addColumn<QList<MyMessageVO>>("messages");
    MyMessageVO nulls;
    nulls.sbjctTxt = QString();
    // JSON has no form for NaN; Qt's JSON classes write it as null, and the text has to agree.
    nulls.msgId = qQNaN();
    MyMessageVO farDates = full();
    // Year 10000 does not fit the four digits of an ISO date, and year 1 needs leading zeros.
    farDates.fromDt = QDateTime(QDate(10000, 1, 1), QTime(12, 0), Qt::UTC);
    farDates.toDt = QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    QTest::newRow("none") << QList<MyMessageVO>{};
    QTest::newRow("defaults") << QList<MyMessageVO>{MyMessageVO()};
    QTest::newRow("every field set") << QList<MyMessageVO>{full()};
    QTest::newRow("null texts and no number") << QList<MyMessageVO>{nulls};
    QTest::newRow("dates at the ends of the years") << QList<MyMessageVO>{farDates};
    QTest::newRow("several") << QList<MyMessageVO>{full(), MyMessageVO(), farDates};
}

void tst_MyMessageJsonText::storedFormIsTheRecordsConversion()
{
    QFETCH(QList<MyMessageVO>, messages);
    // The writer takes shared pointers and the conversion takes plain records, so each message is
    // copied into a pointer of its own.
    QList<std::shared_ptr<MyMessageVO>> held;
    QJsonArray expected;
    for (const MyMessageVO& m : messages) {
        held.append(std::make_shared<MyMessageVO>(m));
        expected.append(Records::toJson(m));
    }
    JsonTextWriter json;
    MyMessageJsonText::write(json, held);
    QVERIFY(json.isComplete());
    QJsonParseError error{};
    const QJsonDocument read = QJsonDocument::fromJson(json.bytes(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // As the conversion reads back from a file QJsonDocument wrote.
    QCOMPARE(read.array(), QJsonDocument::fromJson(QJsonDocument(expected).toJson()).array());
}

QTEST_MAIN(tst_MyMessageJsonText)
#include "tst_MyMessageJsonText.moc"
