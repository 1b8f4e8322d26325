/*
 * Checks how records, plain structs described by their Qt properties, are typed from JSON, turned
 * into variant maps and written to and read from stored text. The sample structs come first, most
 * of them with a table of member pointers beside them, followed by builders for sample values and
 * then the tests. RecordType supplies the fields by name, and Records does the conversions on top
 * of it. Two distinctions run through the tests: a null text is not an empty one, and an absent
 * key is not a null value. Since QString compares null and "" as equal, the tests check isNull
 * separately wherever that matters.
 */
#include "core/records/JsConv.h"
#include "core/records/RecordMembers.h"
#include "core/records/RecordRegistry.h"
#include "core/records/Records.h"
#include "core/records/StoredRecord.h"
#include "core/utils/Money.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <cmath>
#include <limits>

// The example of how a record is declared: value type, defaults in member initialisers,
// nested records and lists stored whole, a table and a column named unlike the class and field,
// and the members behind its MEMBER properties declared after the class.
struct SampleProductVO {
    Q_GADGET
    Q_PROPERTY(QString lineNr MEMBER lineNr)
    Q_PROPERTY(double price MEMBER price)
public:
    QString lineNr;
    double price = 0;

    bool operator==(const SampleProductVO&) const = default;
};

// The initialiser runs during static initialisation, before main, and the bool merely gives the
// call a place to happen. The names have to match the property names. A record also works without
// such a table, as NoIdVO and CountedVO show.
inline const bool SAMPLE_PRODUCT_MEMBERS = RecordMembers::declare<SampleProductVO>({
    {"lineNr", &SampleProductVO::lineNr},
    {"price", &SampleProductVO::price},
});

// The middle level of the nesting: a brochure holds spreads and a spread holds products, so a list
// of records lies inside another list of records.
struct SampleSpreadVO {
    Q_GADGET
    Q_PROPERTY(int pageNumber MEMBER pageNumber)
    Q_PROPERTY(QList<SampleProductVO> products MEMBER products)
public:
    int pageNumber = 0;
    QList<SampleProductVO> products;

    bool operator==(const SampleSpreadVO&) const = default;
};

inline const bool SAMPLE_SPREAD_MEMBERS = RecordMembers::declare<SampleSpreadVO>({
    {"pageNumber", &SampleSpreadVO::pageNumber},
    {"products", &SampleSpreadVO::products},
});

// The blanks inside the class infos are deliberate: the names have to come out trimmed, as
// "Sample_Tbl" and "brochureTitle".
struct SampleBrochureVO : StoredRecord {
    Q_GADGET
    Q_CLASSINFO("Table", " Sample_Tbl ")
    Q_CLASSINFO("Column:title", " brochureTitle ")
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(int calenderIndex MEMBER calenderIndex)
    Q_PROPERTY(SampleSpreadVO cover MEMBER cover)
    Q_PROPERTY(SampleProductVO featured MEMBER featured)
    Q_PROPERTY(QList<SampleSpreadVO> pagesCollection MEMBER pagesCollection)
    Q_PROPERTY(QVariantList attributes MEMBER attributes)
    Q_PROPERTY(QStringList tags MEMBER tags)
    Q_PROPERTY(QVariantMap extra MEMBER extra)
    Q_PROPERTY(QVariant anything MEMBER anything)
    Q_PROPERTY(QDateTime publishedAt MEMBER publishedAt)
public:
    // A default that is neither null nor empty shows whether a field was left alone, set to null
    // or set to "".
    QString title = QStringLiteral("untitled");
    int calenderIndex = -1;
    SampleSpreadVO cover;
    SampleProductVO featured;
    QList<SampleSpreadVO> pagesCollection;
    QVariantList attributes;
    QStringList tags;
    QVariantMap extra;
    // The property type says nothing about the content, so a record kept here has to carry its
    // class in the stored text to be rebuilt as that class.
    QVariant anything;
    QDateTime publishedAt;

    bool operator==(const SampleBrochureVO&) const = default;
};

inline const bool SAMPLE_BROCHURE_MEMBERS = RecordMembers::declare<SampleBrochureVO>({
    {"id", &SampleBrochureVO::id},
    {"title", &SampleBrochureVO::title},
    {"calenderIndex", &SampleBrochureVO::calenderIndex},
    {"cover", &SampleBrochureVO::cover},
    {"featured", &SampleBrochureVO::featured},
    {"pagesCollection", &SampleBrochureVO::pagesCollection},
    {"attributes", &SampleBrochureVO::attributes},
    {"tags", &SampleBrochureVO::tags},
    {"extra", &SampleBrochureVO::extra},
    {"anything", &SampleBrochureVO::anything},
    {"publishedAt", &SampleBrochureVO::publishedAt},
});

// One field of each kind the typing rule covers.
struct TypedVO {
    Q_GADGET
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(uint wide MEMBER wide)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(bool flag MEMBER flag)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QDateTime when MEMBER when)
    Q_PROPERTY(QVariantMap object MEMBER object)
    Q_PROPERTY(QVariantList list MEMBER list)
    Q_PROPERTY(QVariant any MEMBER any)
public:
    // The scalar defaults differ from what null converts to (0, false, null text), so a test can
    // tell an untouched field from one that was read as null.
    int count = -1;
    uint wide = 7;
    double price = 2.5;
    bool flag = true;
    QString text = QStringLiteral("default");
    QDateTime when;
    QVariantMap object;
    QVariantList list;
    QVariant any = QStringLiteral("default");

    bool operator==(const TypedVO&) const = default;
};

inline const bool TYPED_MEMBERS = RecordMembers::declare<TypedVO>({
    {"count", &TypedVO::count},
    {"wide", &TypedVO::wide},
    {"price", &TypedVO::price},
    {"flag", &TypedVO::flag},
    {"text", &TypedVO::text},
    {"when", &TypedVO::when},
    {"object", &TypedVO::object},
    {"list", &TypedVO::list},
    {"any", &TypedVO::any},
});

// Does not derive from StoredRecord and so has no id. It can be described as a record, but
// storageError has to report the lack.
struct NoIdVO {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
public:
    QString name;

    bool operator==(const NoIdVO&) const = default;
};

// Has an id, but its one field is of a type that storage does not take, so storageError has to
// name that field.
struct BlobVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QByteArray bytes MEMBER bytes)
public:
    QByteArray bytes;

    bool operator==(const BlobVO&) const = default;
};

// Texts behind setters of the class's own, which count their calls: one with no text at first,
// one with the empty text.
struct CountedVO {
    Q_GADGET
    Q_PROPERTY(QString note READ note WRITE setNote)
    Q_PROPERTY(QString blank READ blank WRITE setBlank)
public:
    QString note() const { return m_note; }
    // Counts and assigns even when the text is the same, so that a needless second write shows up
    // in the counter.
    void setNote(const QString& text)
    {
        ++noteWrites;
        m_note = text;
    }
    QString blank() const { return m_blank; }
    void setBlank(const QString& text)
    {
        ++blankWrites;
        m_blank = text;
    }
    // The comparison includes the counters, so two records with equal texts but different numbers
    // of writes are unequal.
    bool operator==(const CountedVO&) const = default;

    int noteWrites = 0;
    int blankWrites = 0;

private:
    QString m_note;
    // Empty but not null, unlike m_note. The same input therefore leads to different write counts
    // for the two fields.
    QString m_blank = QStringLiteral("");
};

namespace {
// Builds a brochure from values that are easily lost on the way: null next to empty texts, a
// record inside a QVariant, a date inside an untyped map and lists of mixed types.
SampleBrochureVO sampleBrochure()
{
    SampleBrochureVO brochure;
    brochure.id = 4;
    brochure.title = QString(); // a null text, which must stay apart from ""
    brochure.calenderIndex = 3;
    brochure.cover.pageNumber = 1;
    brochure.featured.lineNr =
        QStringLiteral(""); // differs from the default only by not being null
    for (int page = 1; page <= 3; ++page) {
        SampleSpreadVO spread;
        spread.pageNumber = page;
        // Page 1 gets "1-a" at 1.25 and page 3 gets "3-a" at 3.75. The second product has an
        // empty, non-null number, which sets it apart from a default product by that alone.
        spread.products = {{QStringLiteral("%1-a").arg(page), 1.25 * page},
                           {QStringLiteral(""), 0}};
        brochure.pagesCollection.append(spread);
    }
    brochure.attributes = {QVariantMap{{QStringLiteral("name"), QStringLiteral("size")}}, 5,
                           QStringLiteral("x")};
    brochure.tags = {QStringLiteral("new"), QStringLiteral("")};
    // The key __t with an ordinary text has to survive as a plain entry of the map. The date
    // beside it has no declared type to lean on when it is read back.
    brochure.extra = {
        {QStringLiteral("__t"), QStringLiteral("not a class")},
        {QStringLiteral("when"), QDateTime(QDate(2026, 2, 1), QTime(8, 30), Qt::UTC)}};
    SampleProductVO loose{QStringLiteral("L1"), 9.5};
    brochure.anything = QVariant::fromValue(loose);
    // The 250 milliseconds make a loss of precision below the second visible.
    brochure.publishedAt = QDateTime(QDate(2026, 1, 15), QTime(12, 0, 0, 250), Qt::UTC);
    return brochure;
}

// Wraps the text in an array, because a QJsonDocument holds an array or an object at the top and a
// bare scalar such as 12.9 is neither. Malformed text gives an undefined value, which a
// QJsonObject leaves out, so a typing error in a row would act like an absent key.
QJsonValue jsonValue(const QByteArray& text)
{
    return QJsonDocument::fromJson("[" + text + "]").array().at(0);
}
} // namespace

class tst_Records : public QObject {
    Q_OBJECT
private slots:
    void describesDeclaredNames();
    void refusesRecordsThatCannotBeStored();
    void typingRule_data();
    void typingRule();
    void nullTextDiffersFromEmpty();
    void textWriteKeepsNullApartFromEmpty_data();
    void textWriteKeepsNullApartFromEmpty();
    void aSetterRunsOncePerFieldRead_data();
    void aSetterRunsOncePerFieldRead();
    void absentKeysKeepDefaultsAndNullCountsAsPresent();
    void nestedJsonIsReadTyped();
    void toMapGivesPlainValues();
    void storedTextReadsBackTyped();
    void storedTextLeavesOutDefaults_data();
    void storedTextLeavesOutDefaults();
    void registryFindsNestedClassesByName();
    void datesAreWrittenAsUtcIsoText_data();
    void datesAreWrittenAsUtcIsoText();
    void storedTextIsTheTextQtWrites_data();
    void storedTextIsTheTextQtWrites();
    void storedScalarsAreWrittenAsQtWritesThem_data();
    void storedScalarsAreWrittenAsQtWritesThem();
};

void tst_Records::describesDeclaredNames()
{
    const RecordType& type = RecordType::of<SampleBrochureVO>();
    QCOMPARE(type.className(), QStringLiteral("SampleBrochureVO"));
    QCOMPARE(type.tableName(), QStringLiteral("Sample_Tbl"));
    QCOMPARE(type.field(QStringLiteral("title"))->column, QStringLiteral("brochureTitle"));
    QCOMPARE(type.field(QStringLiteral("calenderIndex"))->column, QStringLiteral("calenderIndex"));
    QVERIFY(type.idField());
    // uid can be read and written as a field but has no column of its own, because it is another
    // view of the id.
    QVERIFY(!type.field(QStringLiteral("uid"))->stored);

    QStringList columns;
    for (const RecordField& field : type.columns())
        columns.append(field.column);
    // With id and uid left out, the first column belongs to the first property the class itself
    // declares. Code that saves rows handles the id apart from these columns.
    QCOMPARE(columns.first(), QStringLiteral("brochureTitle"));
    QVERIFY(!columns.contains(QStringLiteral("id")));
    QVERIFY(!columns.contains(QStringLiteral("uid")));
    // Without a Table class info the name is the class name followed by "_Tbl".
    QCOMPARE(RecordType::of<TypedVO>().tableName(), QStringLiteral("TypedVO_Tbl"));

    SampleBrochureVO brochure;
    // Writing the text "17" through uid sets the integer id to 17, so the two cannot drift apart.
    type.field(QStringLiteral("uid"))->write(&brochure, QStringLiteral("17"));
    QCOMPARE(brochure.id, 17);
    QCOMPARE(brochure.uid(), QStringLiteral("17"));
}

void tst_Records::refusesRecordsThatCannotBeStored()
{
    // An empty text means the record can be stored. Otherwise the text names the field at fault,
    // which is what the next two checks look for.
    QVERIFY(RecordType::of<SampleBrochureVO>().storageError().isEmpty());
    QVERIFY(RecordType::of<NoIdVO>().storageError().contains(QStringLiteral("id")));
    QVERIFY(RecordType::of<BlobVO>().storageError().contains(QStringLiteral("bytes")));
    // The overload that takes a meta type returns a pointer and gives null for a type that is no
    // record, while the template returns a reference.
    QVERIFY(!RecordType::of(QMetaType::fromType<QString>()));
}

void tst_Records::typingRule_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QVariant>("expected");

    // The json argument is JSON source, so a text value needs its own quotes: "\"42\"" is the text
    // 42, while "42" is the number.
    const auto row = [](const char* name, const char* field, const QByteArray& json,
                        const QVariant& expected) {
        QTest::newRow(name) << QString::fromLatin1(field) << json << expected;
    };
    row("int: fraction cut toward zero", "count", "12.9", 12);
    row("int: negative fraction cut toward zero", "count", "-12.9", -12);
    row("int: true", "count", "true", 1);
    row("int: false", "count", "false", 0);
    row("int: null", "count", "null", 0);
    row("int: empty text", "count", "\"\"", 0);
    // The whole text has to be a number. A valid start such as 12 does not count, and the result
    // is 0, not the field's default of -1.
    row("int: text that is no number", "count", "\"12abc\"", 0);
    row("int: numeric text", "count", "\" 42 \"", 42);
    row("int: text of digits only", "count", "\"42\"", 42);
    row("int: digits with leading zeros", "count", "\"007\"", 7);
    row("int: numeric text with fraction", "count", "\"7.8\"", 7);
    row("int: hexadecimal text", "count", "\"0x1A\"", 26);
    // Integers wrap modulo 2^32 and are not clamped: 4294967297 is 2^32 + 1 and gives 1. In the
    // next row 2147483648 is one above the largest int and lands on the smallest.
    row("int: wraps at 32 bits", "count", "4294967297", 1);
    row("int: 2^31 wraps negative", "count", "2147483648", int(-2147483648LL));
    row("int: object", "count", "{}", 0);
    // A list gives 0 even when its single item is a number.
    row("int: list", "count", "[5]", 0);
    // The same wrapping for an unsigned field: -1 becomes 2^32 - 1.
    row("uint: -1 wraps", "wide", "-1", 4294967295u);
    row("uint: null", "wide", "null", 0u);
    row("real: number", "price", "1.75", 1.75);
    row("real: numeric text", "price", "\"1e3\"", 1000.0);
    row("real: text of digits only", "price", "\"250\"", 250.0);
    // These 21 digits exceed what 64 bits hold (about 1.8e19), so a path that reads digits as an
    // integer has to give way to a real here.
    row("real: text of more digits than an integer holds", "price", "\"123456789012345678901\"",
        123456789012345678901.0);
    row("real: decimal text", "price", "\"12.99\"", 12.99);
    row("real: decimal text ending in its point", "price", "\"7.\"", 7.0);
    row("real: decimal text starting with its point", "price", "\".5\"", 0.5);
    row("real: decimal text among blanks", "price", "\" 2.5 \"", 2.5);
    // A point without a digit is no number, though "7." and ".5" above are.
    row("int: a point alone", "count", "\".\"", 0);
    row("int: text of two points", "count", "\"1.2.3\"", 0);
    row("real: true", "price", "true", 1.0);
    row("real: null", "price", "null", 0.0);
    row("flag: empty text", "flag", "\"\"", false);
    // A text counts as true as soon as it is not empty, whatever it says, so "false" gives true.
    row("flag: text", "flag", "\"false\"", true);
    row("flag: zero", "flag", "0", false);
    row("flag: null", "flag", "null", false);
    row("text: integer", "text", "5", QStringLiteral("5"));
    row("text: fraction", "text", "1.5", QStringLiteral("1.5"));
    row("text: negative", "text", "-0.001", QStringLiteral("-0.001"));
    // Numbers turn into text as in JavaScript: the exponent form starts at 1e21, so the row of 21
    // digits further down stays plain, and 0.0000001 becomes 1e-7.
    row("text: large", "text", "1e21", QStringLiteral("1e+21"));
    row("text: negative integer", "text", "-42", QStringLiteral("-42"));
    row("text: negative zero", "text", "-0", QStringLiteral("0"));
    row("text: largest exact integer", "text", "9007199254740991",
        QStringLiteral("9007199254740991"));
    // The number is 2^60. The text keeps just the digits needed to identify the double,
    // 1152921504606847, and fills up with zeros.
    row("text: integer beyond 2^53 keeps its shortest digits", "text", "1152921504606846976",
        QStringLiteral("1152921504606847000"));
    row("text: below 21 digits", "text", "123456789012345680000",
        QStringLiteral("123456789012345680000"));
    row("text: small", "text", "0.0000001", QStringLiteral("1e-7"));
    row("text: true", "text", "true", QStringLiteral("true"));
    row("text: false", "text", "false", QStringLiteral("false"));
    // Items are joined with commas and null adds nothing, hence the comma at the end.
    row("text: list", "text", "[1,\"a\",null]", QStringLiteral("1,a,"));
    row("text: object", "text", "{\"a\":1}", QStringLiteral("[object Object]"));
    row("date: milliseconds", "when", "1768478400000",
        QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC));
    row("date: ISO text", "when", "\"2026-01-15T12:00:00Z\"",
        QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC));
    row("date: null", "when", "null", QDateTime());
    // The limit is the JavaScript date range: 100,000,000 days of 86,400,000 ms on either side of
    // 1970 make 8.64e15 ms.
    row("date: the last of the range", "when", "8.64e15",
        QDateTime::fromMSecsSinceEpoch(qint64(8.64e15), Qt::UTC));
    // About 1.77e19 does not even fit a qint64, so the range has to be checked on the double
    // before it is converted. Outside the range the result is an invalid date.
    row("date: milliseconds past the range", "when", "17672176720725600000", QDateTime());
    row("date: before the range", "when", "-1e300", QDateTime());
    row("object: as it arrives", "object", "{\"a\":[1,\"b\"]}",
        QVariantMap{{QStringLiteral("a"), QVariantList{1, QStringLiteral("b")}}});
    row("list: as it arrives", "list", "[{\"a\":true},2.5]",
        QVariantList{QVariantMap{{QStringLiteral("a"), true}}, 2.5});
    row("value: a number as it arrives", "any", "3", 3);
}

void tst_Records::typingRule()
{
    QFETCH(QString, field);
    QFETCH(QByteArray, json);
    QFETCH(QVariant, expected);

    const TypedVO record = Records::fromJson<TypedVO>(QJsonObject{{field, jsonValue(json)}});
    // The field is known by name at run time, so its value is read through RecordType, which takes
    // the record's address, and compared as a QVariant.
    const QVariant actual = RecordType::of<TypedVO>().field(field)->read(&record);
    QCOMPARE(actual, expected);
}

void tst_Records::textWriteKeepsNullApartFromEmpty_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("written");
    QTest::newRow("empty over null") << QString() << QStringLiteral("");
    QTest::newRow("null over empty") << QStringLiteral("") << QString();
    QTest::newRow("null over a text") << QStringLiteral("a") << QString();
    QTest::newRow("the same text") << QStringLiteral("a") << QStringLiteral("a");
    QTest::newRow("null over null") << QString() << QString();
}

// A setter that skips an equal value would take null and "" for the same text.
void tst_Records::textWriteKeepsNullApartFromEmpty()
{
    QFETCH(QString, held);
    QFETCH(QString, written);
    TypedVO record;
    record.text = held;
    const RecordField* field = RecordType::of<TypedVO>().field(QStringLiteral("text"));
    // write reports success for each row, including the one that writes the text already held.
    QVERIFY(field->write(&record, QVariant(written)));
    QCOMPARE(record.text, written);
    // The comparison above holds for null against "" too, so this line is the one that tells them
    // apart.
    QCOMPARE(record.text.isNull(), written.isNull());
}

void tst_Records::aSetterRunsOncePerFieldRead_data()
{
    QTest::addColumn<QByteArray>("json"); // empty for a key left out
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("noteWrites");
    QTest::addColumn<QString>("blank");
    QTest::addColumn<int>("blankWrites");
    const QString none;
    const QString empty = QStringLiteral("");
    const QString x = QStringLiteral("x");
    // An absent key causes no write, and both fields keep what they had.
    QTest::newRow("left out") << QByteArray() << none << 0 << empty << 0;
    // note is null already and is not written. blank holds "", which differs from null, so it is
    // written once. The next row is the mirror image.
    QTest::newRow("null") << QByteArray("null") << none << 0 << none << 1;
    QTest::newRow("empty text") << QByteArray("\"\"") << empty << 1 << empty << 0;
    QTest::newRow("text") << QByteArray("\"x\"") << x << 1 << x << 1;
}

// Each field read is written at most once, through the class's setter, and holds the text as it
// came; a value that is already held is not written again.
void tst_Records::aSetterRunsOncePerFieldRead()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, note);
    QFETCH(int, noteWrites);
    QFETCH(QString, blank);
    QFETCH(int, blankWrites);
    // An empty byte array stands for a missing key, which is different from the JSON null of the
    // second row.
    const QJsonObject answer = json.isEmpty()
                                   ? QJsonObject()
                                   : QJsonObject{{QStringLiteral("note"), jsonValue(json)},
                                                 {QStringLiteral("blank"), jsonValue(json)}};

    // The counters are members of the record, so they arrive here with it and include writes made
    // while it was being filled.
    const CountedVO record = Records::fromJson<CountedVO>(answer);
    QCOMPARE(record.noteWrites, noteWrites);
    QCOMPARE(record.blankWrites, blankWrites);
    QCOMPARE(record.note(), note);
    QCOMPARE(record.note().isNull(), note.isNull());
    QCOMPARE(record.blank(), blank);
    QCOMPARE(record.blank().isNull(), blank.isNull());
}

void tst_Records::nullTextDiffersFromEmpty()
{
    const TypedVO fromNull =
        Records::fromJson<TypedVO>(QJsonObject{{QStringLiteral("text"), QJsonValue::Null}});
    QVERIFY(fromNull.text.isNull());
    const TypedVO fromEmpty =
        Records::fromJson<TypedVO>(QJsonObject{{QStringLiteral("text"), QStringLiteral("")}});
    QVERIFY(!fromEmpty.text.isNull());
    QVERIFY(fromEmpty.text.isEmpty());
}

void tst_Records::absentKeysKeepDefaultsAndNullCountsAsPresent()
{
    // The key "other" matches no property and is ignored. The remaining fields keep the values of
    // their member initialisers.
    const TypedVO untouched = Records::fromJson<TypedVO>(QJsonObject{{QStringLiteral("other"), 1}});
    QCOMPARE(untouched.count, -1);
    QCOMPARE(untouched.text, QStringLiteral("default"));
    QCOMPARE(untouched.any, QVariant(QStringLiteral("default")));

    const TypedVO nulled = Records::fromJson<TypedVO>(QJsonObject{
        {QStringLiteral("count"), QJsonValue::Null}, {QStringLiteral("any"), QJsonValue::Null}});
    // A present null is converted by the field's type: count goes from -1 to 0, while the untyped
    // field loses its "default" and becomes an invalid QVariant.
    QCOMPARE(nulled.count, 0);
    QVERIFY(!nulled.any.isValid());
    QCOMPARE(nulled.text, QStringLiteral("default"));
}

void tst_Records::nestedJsonIsReadTyped()
{
    // The values have types that differ from their fields: a number for a title, a text for a page
    // number and 2.7 for an int. The typing rule therefore has to apply at each level and to the
    // items of a list.
    const QByteArray answer = R"({"title": 12, "cover": {"pageNumber": "2"},
        "pagesCollection": [{"pageNumber": 1, "products": [{"lineNr": 1001, "price": "3.5"}]},
                            {"pageNumber": 2.7}], "tags": ["a", 5, true]})";
    const auto brochure =
        Records::fromJson<SampleBrochureVO>(QJsonDocument::fromJson(answer).object());
    QCOMPARE(brochure.title, QStringLiteral("12"));
    QCOMPARE(brochure.cover.pageNumber, 2);
    QCOMPARE(brochure.pagesCollection.size(), 2);
    QCOMPARE(brochure.pagesCollection.at(0).products.at(0).lineNr, QStringLiteral("1001"));
    QCOMPARE(brochure.pagesCollection.at(0).products.at(0).price, 3.5);
    QCOMPARE(brochure.pagesCollection.at(1).pageNumber, 2);
    QCOMPARE(brochure.tags,
             (QStringList{QStringLiteral("a"), QStringLiteral("5"), QStringLiteral("true")}));

    const QList<SampleSpreadVO> spreads = Records::listFromJson<SampleSpreadVO>(
        QJsonDocument::fromJson(R"([{"pageNumber": 4}, {"pageNumber": 5}])").array());
    QCOMPARE(spreads.size(), 2);
    QCOMPARE(spreads.at(1).pageNumber, 5);
}

void tst_Records::toMapGivesPlainValues()
{
    const SampleBrochureVO brochure = sampleBrochure();
    const QVariantMap map = Records::toMap(brochure);
    // uid repeats the id, so the map leaves it out.
    QVERIFY(!map.contains(QStringLiteral("uid")));
    QCOMPARE(map.value(QStringLiteral("id")), QVariant(4));
    QVERIFY(map.value(QStringLiteral("title")).toString().isNull());
    const QVariantList pages = map.value(QStringLiteral("pagesCollection")).toList();
    QCOMPARE(pages.size(), 3);
    // Nested records become maps inside variant lists, down to the product, so a reader of the map
    // needs to know none of the classes.
    const QVariantMap firstProduct =
        pages.at(0).toMap().value(QStringLiteral("products")).toList().at(0).toMap();
    QCOMPARE(firstProduct.value(QStringLiteral("lineNr")), QVariant(QStringLiteral("1-a")));
    // The record in the untyped field is turned into a map as well.
    QCOMPARE(map.value(QStringLiteral("anything")).toMap().value(QStringLiteral("price")),
             QVariant(9.5));
    // A date remains a QDateTime in the map and is not turned into text as it is in JSON.
    QCOMPARE(map.value(QStringLiteral("publishedAt")).toDateTime(), brochure.publishedAt);
    QCOMPARE(Records::toMap(QVariant::fromValue(brochure)), map);

    const SampleBrochureVO back = Records::fromMap<SampleBrochureVO>(map);
    QCOMPARE(Records::toMap(back.pagesCollection.at(2)),
             Records::toMap(brochure.pagesCollection.at(2)));
    QCOMPARE(back.publishedAt, brochure.publishedAt);
}

void tst_Records::storedTextReadsBackTyped()
{
    const SampleBrochureVO brochure = sampleBrochure();
    const QString stored = Records::toStoredText(QVariant::fromValue(brochure));
    // The stored text is read for a given target type. Here that is the brochure class, which in
    // turn supplies the types of the nested fields.
    const QVariant read = Records::fromStoredText(stored, QMetaType::fromType<SampleBrochureVO>());
    const auto back = read.value<SampleBrochureVO>();

    QCOMPARE(Records::toMap(back), Records::toMap(brochure));
    // The map comparison above treats null and "" as equal, so the texts that may be either are
    // checked one by one.
    QVERIFY(back.title.isNull());
    QVERIFY(!back.featured.lineNr.isNull());
    QVERIFY(!back.pagesCollection.at(0).products.at(1).lineNr.isNull());
    // The third page's price, 1.25 * 3.
    QCOMPARE(back.pagesCollection.at(2).products.at(0).price, 3.75);
    QCOMPARE(back.tags.at(1), QStringLiteral(""));
    QCOMPARE(back.extra.value(QStringLiteral("__t")), QVariant(QStringLiteral("not a class")));
    // A date in an untyped map has to come back as a QDateTime. Had it been written as mere ISO
    // text, it would return as a QString.
    QCOMPARE(back.extra.value(QStringLiteral("when")).metaType(), QMetaType::fromType<QDateTime>());
    QCOMPARE(back.attributes.at(0).metaType(), QMetaType::fromType<QVariantMap>());
    // The class is found again from the stored text. In a full run the tests go in declaration
    // order, so this happens before registryFindsNestedClassesByName makes its explicit call to
    // RecordRegistry::add.
    QCOMPARE(back.anything.metaType(), QMetaType::fromType<SampleProductVO>());
    QCOMPARE(back.anything.value<SampleProductVO>().lineNr, QStringLiteral("L1"));
    QCOMPARE(back.publishedAt, brochure.publishedAt);

    // Scalars and null in an untyped field.
    QCOMPARE(
        Records::fromStoredText(Records::toStoredText(5), QMetaType::fromType<QVariant>()).toInt(),
        5);
    // An invalid QVariant is stored as a null text, and a null text reads back as an invalid
    // QVariant, so the two form a pair.
    QVERIFY(Records::toStoredText(QVariant()).isNull());
    QVERIFY(!Records::fromStoredText(QString(), QMetaType::fromType<QVariant>()).isValid());
    // Text that does not parse gives an empty list and no error, so a caller cannot tell it from a
    // list that was stored empty.
    QVERIFY(Records::fromStoredText(QStringLiteral("not json"), QMetaType::fromType<QVariantList>())
                .toList()
                .isEmpty());
}

void tst_Records::storedTextLeavesOutDefaults_data()
{
    QTest::addColumn<TypedVO>("record");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("written");
    // fresh has the default in each field. The records below depart from it in a single field,
    // except priced, which sets the price to the 2.5 it already has.
    const TypedVO fresh;
    TypedVO emptied;
    emptied.text = QStringLiteral("");
    TypedVO nulled;
    nulled.text = QString();
    TypedVO zero;
    zero.count = 0;
    TypedVO unflagged;
    unflagged.flag = false;
    TypedVO priced;
    priced.price = 2.5;
    QTest::newRow("default text") << fresh << "text" << false;
    QTest::newRow("default integer") << fresh << "wide" << false;
    QTest::newRow("empty text over a default") << emptied << "text" << true;
    QTest::newRow("null text over a default") << nulled << "text" << true;
    QTest::newRow("zero over a default") << zero << "count" << true;
    QTest::newRow("false over a default") << unflagged << "flag" << true;
    // Leaving out a default applies to texts, integers and flags. The price equals its default
    // here and is still written, and so is the untyped field in the next row.
    QTest::newRow("a real is always written") << priced << "price" << true;
    QTest::newRow("a value is always written") << fresh << "any" << true;
}

void tst_Records::storedTextLeavesOutDefaults()
{
    QFETCH(TypedVO, record);
    QFETCH(QString, key);
    QFETCH(bool, written);

    const QString stored = Records::toStoredText(QVariant::fromValue(record));
    // The text is parsed to look for the key, since searching it as a string could also match a
    // value.
    const QJsonObject object = QJsonDocument::fromJson(stored.toUtf8()).object();
    const auto back =
        Records::fromStoredText(stored, QMetaType::fromType<TypedVO>()).value<TypedVO>();

    QCOMPARE(object.contains(key), written);
    // A key that was left out is filled from the member initialisers on reading. Changing such an
    // initialiser would therefore change what rows already stored read back as.
    QCOMPARE(back, record);
    QCOMPARE(back.text.isNull(), record.text.isNull());
}

void tst_Records::registryFindsNestedClassesByName()
{
    // Adding the brochure also registers the classes its fields lead to: the spread through cover
    // and pagesCollection, and the product through featured and the spread's own list.
    RecordRegistry::add<SampleBrochureVO>();
    const RecordType* spread = RecordRegistry::find(QStringLiteral("SampleSpreadVO"));
    QVERIFY(spread);
    QCOMPARE(spread->metaType(), QMetaType::fromType<SampleSpreadVO>());
    QVERIFY(RecordRegistry::find(QStringLiteral("SampleProductVO")));
    QVERIFY(!RecordRegistry::find(QStringLiteral("NoSuchVO")));
    QVERIFY(RecordRegistry::all().contains(spread));
}

void tst_Records::datesAreWrittenAsUtcIsoText_data()
{
    QTest::addColumn<QDateTime>("date");
    const QTime noon(12, 0);
    QTest::newRow("UTC with milliseconds")
        << QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7, 42), Qt::UTC);
    // 01:30 on 5 March at two hours east is 23:30 on 4 March in UTC, so the conversion changes the
    // day as well as the hour.
    QTest::newRow("two hours east")
        << QDateTime(QDate(2026, 3, 5), QTime(1, 30), Qt::OffsetFromUTC, 7200);
    // The UTC result depends on the machine's time zone. The expected text is worked out from the
    // same date at run time, so the row holds in each zone.
    QTest::newRow("local time") << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999),
                                             Qt::LocalTime);
    QTest::newRow("first year") << QDateTime(QDate(1, 1, 1), noon, Qt::UTC);
    // From here the rows stand at the edges of four-digit years, where a fixed-width way of
    // writing the year would first go wrong.
    QTest::newRow("last four-digit year") << QDateTime(QDate(9999, 12, 31), noon, Qt::UTC);
    QTest::newRow("five-digit year") << QDateTime(QDate(10000, 1, 1), noon, Qt::UTC);
    QTest::newRow("before the first year") << QDateTime(QDate(-5, 6, 1), noon, Qt::UTC);
}

// Services read the text Qt's own ISO form gives; the encoding must never drift from it.
void tst_Records::datesAreWrittenAsUtcIsoText()
{
    QFETCH(QDateTime, date);
    QCOMPARE(Records::toJson(QVariant(date)).toString(), date.toUTC().toString(Qt::ISODateWithMs));
}

// Rows saved before keep their exact text: the stored form is the compact text QJsonDocument
// gives for it, with its key order, escapes and numbers, and it reads back to the same value.
void tst_Records::storedTextIsTheTextQtWrites_data()
{
    QTest::addColumn<QVariant>("value");
    TypedVO typed;
    typed.count = -2147483647;
    typed.wide = 4294967295u;
    typed.price = 1e20;
    // The blank after \x01 also ends the hexadecimal escape, which would otherwise take in
    // following characters that are hex digits.
    typed.text = QString::fromUtf16(u"quote \" back \\ tab \t nul \x01 \u00e9 \U0001F600 \x7f");
    typed.when = QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9, 10), Qt::UTC);
    // The key __d belongs to an ordinary map with a plain number in it, and writing the value
    // again after reading has to give the same text.
    typed.object = {{QStringLiteral("__d"), 1}, {QStringLiteral("b"), QVariantList{1.5, true}}};
    // An untyped list gives no hint of its items' types, so the null, the empty text and the Money
    // have to be recognisable from the text alone for the second writing to match.
    typed.list = {QVariant(), QStringLiteral(""),
                  QVariant::fromValue(Money::fromDecimalText(u"12.50"))};
    typed.any = QVariant::fromValue(SampleProductVO{QStringLiteral("Z"), 0.1});
    QTest::newRow("every kind of field") << QVariant::fromValue(typed);
    QTest::newRow("nested records, lists, maps and dates") << QVariant::fromValue(sampleBrochure());
    QTest::newRow("a list of records") << QVariant::fromValue(sampleBrochure().pagesCollection);
    QTest::newRow("an empty list") << QVariant(QVariantList());
    QTest::newRow("a text list") << QVariant(QStringList{QStringLiteral("a"), QString()});
}

void tst_Records::storedTextIsTheTextQtWrites()
{
    QFETCH(QVariant, value);
    const QString stored = Records::toStoredText(value);
    const QJsonDocument parsed = QJsonDocument::fromJson(stored.toUtf8());
    QVERIFY2(!parsed.isNull(), qPrintable(stored));
    // Parsing and writing again puts the text into Qt's own form, with sorted keys and Qt's
    // escapes and number format. If that changes nothing, the stored text was in that form
    // already.
    QCOMPARE(stored, QString::fromUtf8(parsed.toJson(QJsonDocument::Compact)));
    const QVariant back = Records::fromStoredText(stored, value.metaType());
    // Compares the texts and not the values, so a null that came back as "" or a lost type shows
    // up as a difference.
    QCOMPARE(Records::toStoredText(back), stored);
}

// Numbers and texts exactly as a QJsonValue of them is written: whole numbers without a
// fraction, the rest in their shortest form, escapes as Qt writes them.
void tst_Records::storedScalarsAreWrittenAsQtWritesThem_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QJsonValue>("json");
    const auto number = [](const char* name, double value) {
        QTest::newRow(name) << QVariant(value) << QJsonValue(value);
    };
    number("zero", 0);
    number("negative zero", -0.0);
    number("a million", 1e6);
    number("ten to the fifteenth", 1e15);
    // Up to 2^53 a double holds each whole number. Beyond it they lie 2 apart, which makes
    // 9007199254740994 in the next row the next one that exists.
    number("two to the fifty-third", 9007199254740992.0);
    number("beyond the exact integers", 9007199254740994.0);
    number("ten to the sixteenth", 1e16);
    number("two to the sixty-second", 4611686018427387904.0);
    // 1e20 is above the 64-bit range of about 9.2e18, so it cannot be written by way of an
    // integer.
    number("too large for an integer", 1e20);
    number("a price", 12.99);
    number("a tenth", 0.1);
    number("the smallest", 5e-324);
    number("negative fraction", -1.5);
    number("small", 1e-7);
    number("infinity", std::numeric_limits<double>::infinity());
    QTest::newRow("int") << QVariant(-7) << QJsonValue(-7.0);
    // 2^60 is a power of two, so its conversion to double is exact and both sides stand for the
    // same number.
    QTest::newRow("long long") << QVariant(qlonglong(1) << 60) << QJsonValue(double(1LL << 60));
    // JSON has no NaN. It has to be stored as the quoted text "NaN", unlike infinity above, which
    // has to match what Qt writes for that double.
    QTest::newRow("NaN") << QVariant(std::nan("")) << QJsonValue(QStringLiteral("NaN"));
    const auto text = [](const char* name, const QString& value) {
        QTest::newRow(name) << QVariant(value) << QJsonValue(value);
    };
    text("escapes", QString::fromUtf16(u"\"\\/\b\f\n\r\t\x01\x1f\x7f"));
    text("accents and emoji", QString::fromUtf16(u"\u00e4\u00e9\u2028\U0001F600"));
    // Half of a surrogate pair is no character by itself. The rows place it before a letter, alone
    // and at the very end, where a writer that looks for the second half must not read past the
    // text.
    text("lone high surrogate", QString(QChar(0xD800)) + QStringLiteral("x"));
    text("lone low surrogate", QString(QChar(0xDC00)));
    text("high surrogate at the end", QStringLiteral("x") + QChar(0xDBFF));
    text("empty", QStringLiteral(""));
    // A null text is written as null and an empty one as "", which is what lets reading keep them
    // apart.
    QTest::newRow("null text") << QVariant(QString()) << QJsonValue(QJsonValue::Null);
    QTest::newRow("flag") << QVariant(true) << QJsonValue(true);
}

void tst_Records::storedScalarsAreWrittenAsQtWritesThem()
{
    QFETCH(QVariant, value);
    QFETCH(QJsonValue, json);
    // Both sides wrap the scalar in a list of one, because a QJsonDocument cannot hold a bare
    // scalar. The brackets are the same on both sides, so a difference comes from the scalar.
    QCOMPARE(Records::toStoredText(QVariantList{value}),
             QString::fromUtf8(QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact)));
}

QTEST_GUILESS_MAIN(tst_Records)
#include "tst_Records.moc"
