/*
 * Writes records into an in-memory SQLite table through SqlRecordBinding and reads them back with
 * plain SELECTs. A binding is built once from a prepared insert and a record type, and then every
 * row goes through bind, exec and reset. As one binding serves many rows, the rows are ordered so
 * that a value left over from the previous row would show in the next. Nested records and lists
 * are stored as text, which the tests compare with the help of Records.
 */
#include "core/records/Records.h"
#include "core/records/StoredRecord.h"
#include "core/storage/db/SqlConnection.h"
#include "core/storage/db/SqlRecordBinding.h"
#include "core/storage/db/SQLUtils.h"
#include "core/utils/Money.h"

#include <QSharedData>
#include <QSharedDataPointer>
#include <QTest>

#include <algorithm>

// Has no StoredRecord base: it is a nested value, kept as text in a column of the record that
// holds it.
struct BoundShadeVO {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
public:
    QString name;
    bool operator==(const BoundShadeVO&) const = default;
};

// Has a field for each way of storing a value: text, real, integer, bool, list, nested record and
// amount. The table name BoundItemVO_Tbl used in the tests' SQL follows from the type's name, so
// renaming the type means changing those texts.
struct BoundItemVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString lineNr MEMBER lineNr)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(int maxQty MEMBER maxQty)
    Q_PROPERTY(bool isNew MEMBER isNew)
    Q_PROPERTY(QString note MEMBER note)
    Q_PROPERTY(QList<BoundShadeVO> shades MEMBER shades)
    Q_PROPERTY(BoundShadeVO mainShade MEMBER mainShade)
    Q_PROPERTY(Money amount MEMBER amount)
public:
    QString lineNr;
    double price = 0;
    int maxQty = 0;
    bool isNew = false;
    QString note;
    QList<BoundShadeVO> shades;
    BoundShadeVO mainShade;
    Money amount;
    bool operator==(const BoundItemVO&) const = default;
};

// Texts behind accessors that are not a plain member: read through them, never in place.
struct GetterNoteVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString shouted READ shouted WRITE setShouted)
    Q_PROPERTY(QString trimmed READ trimmed WRITE setTrimmed)
    Q_PROPERTY(QString cleaned MEMBER cleaned WRITE setCleaned)
    Q_PROPERTY(QString shared READ shared WRITE setShared)
    Q_PROPERTY(QString plain MEMBER plain)
    Q_PROPERTY(int doubled READ doubled WRITE setDoubled)
    Q_PROPERTY(int clamped MEMBER clamped WRITE setClamped)
public:
    // Computed from the stored half, so no member holds the value the column needs. An odd value
    // loses one: setDoubled(41) keeps 20, which reads back as 40.
    int doubled() const { return m_half * 2; }
    void setDoubled(int value) { m_half = value / 2; }
    // The property is read straight from the member but written through this setter, so the member
    // can differ from the value passed in: 104 is kept as 99.
    void setClamped(int value) { clamped = std::min(value, 99); }
    // Returns a new string on each call, so there is no lasting text inside the record that a
    // binding could point at.
    QString shouted() const { return m_shouted.toUpper(); }
    void setShouted(const QString& text) { m_shouted = text; }
    QString trimmed() const { return m_trimmed.trimmed(); }
    void setTrimmed(const QString& text) { m_trimmed = text; }
    // Trims the ends and folds inner runs of white space into one space: "  Mixed  case " is kept
    // as "Mixed case".
    void setCleaned(const QString& text) { cleaned = text.simplified(); }
    // The reference leads into the shared block, so the text lies outside the record object and
    // can't be found at a fixed offset within it.
    const QString& shared() const { return d->text; }
    // Writing through the non-const pointer detaches first, so a copy of the record that shares
    // the block keeps its old text.
    void setShared(const QString& text) { d->text = text; }

    QString cleaned;
    QString plain;
    int clamped = 0;
    // Written out because a defaulted comparison would compare d by address, and two records with
    // equal texts in separate blocks would then differ.
    bool operator==(const GetterNoteVO& other) const
    {
        return m_shouted == other.m_shouted && m_trimmed == other.m_trimmed &&
               cleaned == other.cleaned && shared() == other.shared() && plain == other.plain &&
               m_half == other.m_half && clamped == other.clamped;
    }

private:
    struct Shared : QSharedData {
        QString text;
    };
    QString m_shouted;
    QString m_trimmed;
    int m_half = 0;
    // A newly made record gets a block of its own at once, so shared() and setShared() can use d
    // without a null check.
    QSharedDataPointer<Shared> d{new Shared};
};

// Rows written through SQLUtils' insert with the values bound by position from the record.
class tst_SqlRecordBinding : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void rowsHoldEachRecordsValues();
    void fieldsWithoutParameterAreLeftOut();
    void eachRowKeepsItsOwnTextsAndNestedValues();
    void textsBehindAccessorsAreStoredAsTheyGiveThem();

private:
    QVariantMap readRow(int id);

    // Owned by the fixture: created in init(), deleted in cleanup() and null in between tests.
    SqlConnection* m_db = nullptr;
};

void tst_SqlRecordBinding::init()
{
    // An in-memory database lives only as long as its connection, so a new connection gives each
    // test an empty table whose ids start at 1.
    m_db = new SqlConnection;
    QVERIFY(m_db->open(QStringLiteral(":memory:")));
    QVERIFY(m_db->execute(SQLUtils::getCreateTableQuery<BoundItemVO>()));
}

void tst_SqlRecordBinding::cleanup()
{
    // The tests' statements are locals and so are gone by now; they must not outlive the
    // connection they were prepared on.
    delete m_db;
    m_db = nullptr;
}

// A missing id gives an empty map, and every lookup in that is an invalid variant, just like a
// NULL column. A check for NULL therefore needs another column of the same row to show that the
// row exists.
QVariantMap tst_SqlRecordBinding::readRow(int id)
{
    const SqlResult result =
        m_db->query(QStringLiteral("SELECT * FROM BoundItemVO_Tbl WHERE id = @id;"), {{"id", id}});
    return result.hasData() ? result.data.first().toMap() : QVariantMap();
}

void tst_SqlRecordBinding::rowsHoldEachRecordsValues()
{
    // None of the three records sets an id; the rows are numbered 1, 2 and 3 in the order of
    // insertion, which the readRow() calls below rely on.
    BoundItemVO first;
    first.lineNr = QStringLiteral("10001");
    first.price = 9.99;
    first.maxQty = 3;
    first.isNew = true;
    first.note = QStringLiteral("Ünïcode shade");
    first.shades = {BoundShadeVO{QStringLiteral("Ruby")}};
    // The second row's texts are shorter, null and empty: nothing of the first row's bytes
    // may show through.
    BoundItemVO second;
    second.lineNr = QStringLiteral("2");
    // A null QString has to become SQL NULL, while the empty but non-null text of the third record
    // has to stay a text of length zero.
    second.note = QString();
    BoundItemVO third;
    third.lineNr = QStringLiteral("");

    SqlStatement insert = m_db->prepare(SQLUtils::getParameteriesInsertQuery<BoundItemVO>());
    const SqlRecordBinding binding(insert, RecordType::of<BoundItemVO>());
    for (const BoundItemVO& record : {first, second, third}) {
        QVERIFY2(binding.bind(insert, record), qPrintable(insert.lastError()));
        QVERIFY(insert.exec());
        // SQLite takes new values only on a statement that has been reset after running, so
        // without this the next bind would fail.
        insert.reset();
    }

    const QVariantMap one = readRow(1);
    QCOMPARE(one.value("lineNr"), QVariant(QStringLiteral("10001")));
    QCOMPARE(one.value("price").toDouble(), 9.99);
    QCOMPARE(one.value("maxQty").toInt(), 3);
    QCOMPARE(one.value("isNew"), QVariant(true));
    QCOMPARE(one.value("note"), QVariant(QStringLiteral("Ünïcode shade")));
    QCOMPARE(Records::fromStoredText(one.value("shades").toString(),
                                     QMetaType::fromType<QList<BoundShadeVO>>())
                 .value<QList<BoundShadeVO>>(),
             first.shades);
    const QVariantMap two = readRow(2);
    QCOMPARE(two.value("lineNr"), QVariant(QStringLiteral("2")));
    QVERIFY(!two.value("note").isValid());
    QCOMPARE(two.value("isNew"), QVariant(false));
    const QVariantMap three = readRow(3);
    // Both checks are needed: toString() gives an empty text for NULL as well, so only isValid()
    // tells the empty text from NULL.
    QVERIFY(three.value("lineNr").isValid());
    QCOMPARE(three.value("lineNr").toString(), QStringLiteral(""));
}

void tst_SqlRecordBinding::fieldsWithoutParameterAreLeftOut()
{
    SqlStatement insert = m_db->prepare(
        QStringLiteral("INSERT INTO BoundItemVO_Tbl (lineNr, maxQty) VALUES (@lineNr, @maxQty);"));
    const SqlRecordBinding binding(insert, RecordType::of<BoundItemVO>());
    // The record has more fields than that; only those the statement names as parameters, lineNr
    // and maxQty, are taken up.
    QCOMPARE(binding.size(), 2);
    BoundItemVO record;
    record.id = 40;
    record.lineNr = QStringLiteral("7");
    record.maxQty = 5;
    QVERIFY(binding.bind(insert, record));
    QVERIFY(insert.exec());
    // The id was no parameter: the row got the table's own.
    const QVariantMap row = readRow(1);
    QCOMPARE(row.value("lineNr"), QVariant(QStringLiteral("7")));
    QCOMPARE(row.value("maxQty").toInt(), 5);
}

// A getter that makes its text, a setter that changes it and texts in a shared block: each column
// holds what the accessor gives, row after row.
void tst_SqlRecordBinding::textsBehindAccessorsAreStoredAsTheyGiveThem()
{
    const RecordType& type = RecordType::of<GetterNoteVO>();
    // One record object serves both rows, so a value kept by the binding from the first row would
    // turn up again in the second.
    GetterNoteVO record;

    QVERIFY(m_db->execute(SQLUtils::getCreateTableQuery<GetterNoteVO>()));
    SqlStatement insert = m_db->prepare(SQLUtils::getParameteriesInsertQuery<GetterNoteVO>());
    const SqlRecordBinding binding(insert, type);
    // Both texts are 14 characters long, but the accented one takes more bytes in UTF-8, so a byte
    // length carried over from the first row would cut the second short.
    const QStringList texts{QStringLiteral("  Mixed  case "), QStringLiteral(" crème  brûlée")};
    for (const QString& text : texts) {
        record.setShouted(text);
        record.setTrimmed(text);
        record.setCleaned(text);
        record.setShared(text);
        record.plain = text;
        // With 14 characters this is 40 + 28 = 68. The value is always even, so halving it in the
        // setter loses nothing.
        record.setDoubled(40 + 2 * int(text.size()));
        // With 14 characters this is 104, above the limit, so the column has to hold 99, the value
        // after the setter and not the one passed in.
        record.setClamped(90 + int(text.size()));
        QVERIFY2(binding.bind(insert, record), qPrintable(insert.lastError()));
        QVERIFY(insert.exec());
        insert.reset();
    }
    // Ordering by id returns the rows as they were inserted, so row i belongs to texts.at(i).
    const SqlResult read = m_db->query(
        QStringLiteral("SELECT shouted, trimmed, cleaned, shared, plain, doubled, clamped FROM "
                       "GetterNoteVO_Tbl ORDER BY id;"));
    QCOMPARE(read.data.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        const QVariantMap row = read.data.at(i).toMap();
        const QString& text = texts.at(i);
        QCOMPARE(row.value("shouted").toString(), text.toUpper());
        QCOMPARE(row.value("trimmed").toString(), text.trimmed());
        QCOMPARE(row.value("cleaned").toString(), text.simplified());
        QCOMPARE(row.value("shared").toString(), text);
        QCOMPARE(row.value("plain").toString(), text);
        QCOMPARE(row.value("doubled").toInt(), 40 + 2 * int(text.size()));
        QCOMPARE(row.value("clamped").toInt(), std::min(90 + int(text.size()), 99));
    }
}

QTEST_GUILESS_MAIN(tst_SqlRecordBinding)
// Rows bound one after the other through one binding: a text of other characters between
// ASCII ones, an ASCII text and one as long with an accent, either way and repeated, and nested
// values and amounts that repeat, change and come back, each stored as
// its own.
void tst_SqlRecordBinding::eachRowKeepsItsOwnTextsAndNestedValues()
{
    const QList<BoundShadeVO> ruby{BoundShadeVO{QStringLiteral("Ruby")}};
    const QList<BoundShadeVO> coral{BoundShadeVO{QStringLiteral("Coral")}};
    const Money price = Money::fromDecimalText(u"12.99");
    // The text doesn't parse. The check below compares the column's validity with the amount's
    // own, so an invalid amount has to be stored as NULL.
    const Money none = Money::fromDecimalText(u"not a number");
    // Half of a surrogate pair has no UTF-8 form, so Qt puts a replacement in its place when it
    // encodes the text.
    const QString loneSurrogate = QStringLiteral("a") + QChar(0xD800);
    struct Row {
        QString note;
        QList<BoundShadeVO> shades;
        Money amount;
    };
    // Neighbouring rows often differ in one field only: rows 5 and 6 in the amount, rows 8 and 9
    // in the shades. "Creme" and "Crème" both have 5 characters but 5 and 6 bytes in UTF-8, so
    // equal length must not be taken for equal size.
    const QList<Row> rows{{QStringLiteral("plain ascii"), ruby, price},
                          {QStringLiteral("Crème ✓"), ruby, price},
                          {QStringLiteral("ok"), coral, none},
                          {loneSurrogate, {}, Money::fromDecimalText(u"0.5")},
                          {QStringLiteral("plain again"), ruby, price},
                          {QStringLiteral("plain again"), ruby, none},
                          {QStringLiteral("Creme"), ruby, price},
                          {QStringLiteral("Crème"), ruby, price},
                          {QStringLiteral("Crème"), coral, price},
                          {QStringLiteral("Creme"), coral, price}};
    SqlStatement insert = m_db->prepare(SQLUtils::getParameteriesInsertQuery<BoundItemVO>());
    const SqlRecordBinding binding(insert, RecordType::of<BoundItemVO>());
    for (const Row& row : rows) {
        BoundItemVO record;
        record.note = row.note;
        record.shades = row.shades;
        // For the row with no shades, value(0) gives a default BoundShadeVO, so an empty nested
        // record is stored too.
        record.mainShade = row.shades.value(0);
        record.amount = row.amount;
        QVERIFY2(binding.bind(insert, record), qPrintable(insert.lastError()));
        QVERIFY(insert.exec());
        insert.reset();
    }
    for (int i = 0; i < rows.size(); ++i) {
        const QVariantMap stored = readRow(i + 1);
        const Row& row = rows.at(i);
        // The expected text makes the same trip through UTF-8 as the stored one; compared with the
        // original, the row with the lone surrogate could not match.
        QCOMPARE(stored.value("note").toString(), QString::fromUtf8(row.note.toUtf8()));
        // The expected text comes from the same conversion that Records offers, so this check
        // doesn't depend on how that text is laid out.
        QCOMPARE(stored.value("shades").toString(),
                 Records::toStoredText(QVariant::fromValue(row.shades)));
        QCOMPARE(stored.value("mainShade").toString(),
                 Records::toStoredText(QVariant::fromValue(row.shades.value(0))));
        QCOMPARE(stored.value("amount").isValid(), row.amount.isValid());
        QCOMPARE(stored.value("amount").toString(), row.amount.toText());
    }
}

#include "tst_SqlRecordBinding.moc"
