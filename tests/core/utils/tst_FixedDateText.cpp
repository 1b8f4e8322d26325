/*
 * Feeds date texts to the application's readers and checks them against two kinds of expectation.
 * Texts from service answers go through Utils::getUtcDateTime and
 * Utils::convertISODateStringToDate and are held against dates written out in the table, because
 * some rows must differ from Qt's own reading. Texts from the store go through Records::fromJson,
 * and there Qt's reading is itself the expectation, so that table has no result column. The time
 * zone is set once, before the first row runs.
 */
#include "core/records/Records.h"
#include "core/utils/Utils.h"

#include <QJsonValue>
#include <QTest>

#include <ctime>

namespace {
QDateTime utc(int y, int m, int d, int h = 0, int min = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s, ms), Qt::UTC);
}

// The same text in the slashed form services also send, which only the general reader reads.
QString slashed(QString text)
{
    // The text is a copy, so the caller's row stays as it was. Only the first T is replaced, and a
    // text without one, such as the date-only row, just gets its slashes.
    text.replace(u'-', u'/');
    const qsizetype t = text.indexOf(u'T');
    if (t >= 0)
        text[t] = u' ';
    return text;
}
} // namespace

// Dates in the form services send and the store writes are read by a fixed-form reader; every
// reading must stay the one the general readers give, bad texts included.
class tst_FixedDateText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void answerDates_data();
    void answerDates();
    void storedDates_data();
    void storedDates();
};

void tst_FixedDateText::initTestCase()
{
    // A zone away from UTC makes a mix-up of local time and UTC visible: 10:00 on 4 March is 09:00
    // UTC in Berlin. On a machine running in UTC both readings would agree and such an error would
    // pass. The call to tzset makes the C library take up the new value.
    qputenv("TZ", "Europe/Berlin");
    tzset();
}

void tst_FixedDateText::answerDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected");
    // Qt's ISO reading of the text, taken as UTC, is the same instant.
    QTest::addColumn<bool>("asQtReadsIt");
    QTest::newRow("plain") << "2026-03-04T10:00:00" << utc(2026, 3, 4, 10) << true;
    QTest::newRow("fraction") << "2026-03-04T09:05:07.042" << utc(2026, 3, 4, 9, 5, 7, 42) << true;
    QTest::newRow("last instant of a year")
        << "2025-12-31T23:59:59.999" << utc(2025, 12, 31, 23, 59, 59, 999) << true;
    QTest::newRow("leap day") << "2024-02-29T00:00:00" << utc(2024, 2, 29) << true;
    QTest::newRow("first year") << "0001-01-01T00:00:00" << utc(1, 1, 1) << true;
    QTest::newRow("no leap day") << "2025-02-29T00:00:00" << QDateTime() << true;
    QTest::newRow("month 13") << "2026-13-01T00:00:00" << QDateTime() << true;
    QTest::newRow("year 0") << "0000-01-01T00:00:00" << QDateTime() << false;
    QTest::newRow("minute 60") << "2026-03-04T10:60:00" << QDateTime() << true;
    // Qt reads 24:00 as the next midnight; services never meant it.
    QTest::newRow("hour 24") << "2026-03-04T24:00:00" << QDateTime() << false;
    // The digits are a decimal fraction of a second, so .25 is 250 ms and not 25.
    QTest::newRow("two-digit fraction")
        << "2026-03-04T10:00:00.25" << utc(2026, 3, 4, 10, 0, 0, 250) << true;
    // Digits after the third are cut off, not rounded: .2509 gives 250 ms, where rounding would
    // give 251.
    QTest::newRow("four-digit fraction")
        << "2026-03-04T10:00:00.2509" << utc(2026, 3, 4, 10, 0, 0, 250) << false;
    QTest::newRow("unpadded") << "2026-3-4T9:05:00" << utc(2026, 3, 4, 9, 5) << false;
    QTest::newRow("no seconds") << "2026-03-04T10:30" << utc(2026, 3, 4, 10, 30) << true;
    QTest::newRow("date only") << "2026-03-04" << utc(2026, 3, 4) << true;
    QTest::newRow("spaces around") << " 2026-03-04T10:00:00 " << utc(2026, 3, 4, 10) << false;
    // Answer dates carry no zone, so a zone mark or an offset makes the text invalid here. The
    // stored dates below do accept both.
    QTest::newRow("zone mark") << "2026-03-04T10:00:00Z" << QDateTime() << false;
    QTest::newRow("offset") << "2026-03-04T10:00:00+02:00" << QDateTime() << false;
    QTest::newRow("letter in the year") << "2O26-03-04T10:00:00" << QDateTime() << true;
    QTest::newRow("letter in the fraction") << "2026-03-04T10:00:00.2x0" << QDateTime() << true;
    // Unicode counts these Arabic-Indic characters as digits too, so a reader that asks
    // QChar::isDigit would let them through. Only 0 to 9 may count.
    QTest::newRow("other digits") << QString::fromUtf8("٢٠٢٦-03-04T10:00:00") << QDateTime()
                                  << false;
    QTest::newRow("one-digit seconds")
        << "2026-03-04T10:00:7" << utc(2026, 3, 4, 10, 0, 7) << false;
    QTest::newRow("empty") << "" << QDateTime() << true;
}

void tst_FixedDateText::answerDates()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    QFETCH(bool, asQtReadsIt);
    const QDateTime read = Utils::getUtcDateTime(text);
    QCOMPARE(read, expected);
    // QDateTime compares instants, so an equal value could still be tagged with another zone. An
    // invalid date has no zone worth checking.
    if (expected.isValid())
        QCOMPARE(read.timeSpec(), Qt::UTC);
    QCOMPARE(Utils::getUtcDateTime(slashed(text)), read);
    const QDateTime local = Utils::convertISODateStringToDate(text);
    QCOMPARE(local.isValid(), expected.isValid());
    // The local reader keeps the clock time and changes only the zone: the text 10:00 becomes
    // 10:00 in Berlin, a different instant from the UTC reading.
    if (expected.isValid())
        QCOMPARE(local, QDateTime(expected.date(), expected.time(), Qt::LocalTime));
    if (!asQtReadsIt)
        return;
    const QDateTime qt = QDateTime::fromString(text, Qt::ISODateWithMs);
    // Qt takes a text without a zone as local time. Its date and time are therefore tagged anew as
    // UTC; converting with toUTC would move them by the Berlin offset. An invalid reading becomes
    // a plain QDateTime, which is what the reader must return.
    QCOMPARE(read, qt.isValid() ? QDateTime(qt.date(), qt.time(), Qt::UTC) : QDateTime());
}

void tst_FixedDateText::storedDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("as written") << "2026-03-04T09:05:07.042Z";
    QTest::newRow("no fraction") << "2026-03-04T09:05:07Z";
    QTest::newRow("first year") << "0001-01-01T12:00:00.000Z";
    QTest::newRow("last four-digit year") << "9999-12-31T23:59:59.999Z";
    // Without the mark Qt reads local time, so this row must come back as Berlin time and not as
    // UTC.
    QTest::newRow("no zone mark") << "2026-03-04T09:05:07.042";
    QTest::newRow("offset") << "2026-03-05T01:30:00.000+02:00";
    // Stored dates must follow Qt to midnight of 5 March, while the answer dates refuse the same
    // hour.
    QTest::newRow("hour 24") << "2026-03-04T24:00:00.000Z";
    QTest::newRow("no such day") << "2026-02-30T00:00:00.000Z";
    QTest::newRow("year 0") << "0000-01-01T00:00:00.000Z";
    QTest::newRow("two-digit fraction") << "2026-03-04T09:05:07.04Z";
    QTest::newRow("small zone mark") << "2026-03-04T09:05:07.042z";
    QTest::newRow("something after the mark") << "2026-03-04T09:05:07.042Zx";
    QTest::newRow("letter in the day") << "2026-03-0xT09:05:07.042Z";
    QTest::newRow("not a date") << "yesterday";
    QTest::newRow("empty") << "";
}

void tst_FixedDateText::storedDates()
{
    QFETCH(QString, text);
    const QDateTime qt = QDateTime::fromString(text, Qt::ISODateWithMs);
    const QDateTime read =
        Records::fromJson(QJsonValue(text), QMetaType::fromType<QDateTime>()).toDateTime();
    QCOMPARE(read.isValid(), qt.isValid());
    QCOMPARE(read, qt);
    // Equality alone would accept 01:30+02:00 read as 23:30 UTC of the day before, as both are the
    // same instant. This also holds the kind of zone to Qt's.
    QCOMPARE(read.timeSpec(), qt.timeSpec());
}

QTEST_MAIN(tst_FixedDateText)
#include "tst_FixedDateText.moc"
