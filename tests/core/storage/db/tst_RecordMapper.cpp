#include "core/records/RecordMembers.h"
#include "core/records/Records.h"
#include "core/records/StoredRecord.h"
#include "core/storage/db/RecordMapper.h"
#include "core/storage/db/SqlConnection.h"
#include "core/storage/db/TableStatements.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>
#include <optional>
#include <variant>

// Records whose accessors give something else than what was written, for some input at least.
struct ClippedVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString title READ title WRITE setTitle)
public:
    QString title() const { return m_title.left(40); }
    void setTitle(const QString& text) { m_title = text; }
    bool operator==(const ClippedVO&) const = default;

private:
    QString m_title;
};

struct FallbackVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString shade READ shade WRITE setShade)
public:
    QString shade() const { return m_shade.isEmpty() ? QStringLiteral("n/a") : m_shade; }
    void setShade(const QString& text) { m_shade = text; }
    bool operator==(const FallbackVO&) const = default;

private:
    QString m_shade;
};

struct ClampedVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(int qty READ qty WRITE setQty)
public:
    int qty() const { return std::max(0, m_qty); }
    void setQty(int value) { m_qty = value; }
    bool operator==(const ClampedVO&) const = default;

private:
    int m_qty = 0;
};

struct OptionalNoteVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString note READ note WRITE setNote)
public:
    QString note() const { return m_note.value_or(QString()); }
    void setNote(const QString& text) { m_note = text; }
    void forgetNote() { m_note.reset(); }
    bool operator==(const OptionalNoteVO&) const = default;

private:
    std::optional<QString> m_note;
};

// A code kept as a number when it reads as one, shown with a leading "#".
struct VariantCodeVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString code READ code WRITE setCode)
public:
    QString code() const
    {
        if (const int* number = std::get_if<int>(&m_code))
            return QLatin1Char('#') + QString::number(*number);
        return std::get<QString>(m_code);
    }
    void setCode(const QString& text)
    {
        bool number = false;
        const int value = text.toInt(&number);
        m_code = number ? std::variant<int, QString>(value) : std::variant<int, QString>(text);
    }
    bool operator==(const VariantCodeVO&) const = default;

private:
    std::variant<int, QString> m_code{QString()};
};

// Records of those classes nested in a stored one, stored as the nested JSON text.
struct NestingVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(ClippedVO clipped MEMBER clipped)
    Q_PROPERTY(OptionalNoteVO noted MEMBER noted)
public:
    ClippedVO clipped;
    OptionalNoteVO noted;
    bool operator==(const NestingVO&) const = default;
};

// Texts held as given behind setters of the class's own: no text (null) apart from the empty
// text, at the top and nested.
struct NullableInnerVO {
    Q_GADGET
    Q_PROPERTY(QString note READ heldNote WRITE setNote)
public:
    QString note;
    const QString& heldNote() const { return note; }
    void setNote(const QString& text) { note = text; }
    bool operator==(const NullableInnerVO&) const = default;
};

struct NullableTextVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString note READ heldNote WRITE setNote)
    Q_PROPERTY(NullableInnerVO inner READ heldInner WRITE setInner)
public:
    QString note;
    NullableInnerVO inner;
    const QString& heldNote() const { return note; }
    void setNote(const QString& text) { note = text; }
    const NullableInnerVO& heldInner() const { return inner; }
    void setInner(const NullableInnerVO& record) { inner = record; }
    bool operator==(const NullableTextVO&) const = default;
};

// The same, reached through declared members as the records stored in bulk are.
struct DeclaredInnerVO {
    Q_GADGET
    Q_PROPERTY(QString note MEMBER note)
public:
    QString note;
    bool operator==(const DeclaredInnerVO&) const = default;
};

inline const bool DECLARED_INNER_MEMBERS = RecordMembers::declare<DeclaredInnerVO>({
    {"note", &DeclaredInnerVO::note},
});

struct DeclaredNoteVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString note MEMBER note)
public:
    QString note;
    bool operator==(const DeclaredNoteVO&) const = default;
};

inline const bool DECLARED_NOTE_MEMBERS = RecordMembers::declare<DeclaredNoteVO>({
    {"id", &DeclaredNoteVO::id},
    {"note", &DeclaredNoteVO::note},
});

struct DeclaredTextVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(DeclaredInnerVO inner MEMBER inner)
public:
    DeclaredInnerVO inner;
    bool operator==(const DeclaredTextVO&) const = default;
};

inline const bool DECLARED_TEXT_MEMBERS = RecordMembers::declare<DeclaredTextVO>({
    {"id", &DeclaredTextVO::id},
    {"inner", &DeclaredTextVO::inner},
});

Q_DECLARE_METATYPE(ClippedVO)
Q_DECLARE_METATYPE(OptionalNoteVO)

namespace {
const QString LONG_TITLE =
    QStringLiteral("A title of sixty characters, clipped at forty by its get");

// The value at a dotted path of a record, as the getters give it.
QVariant getterValue(const QVariant& record, const QStringList& path)
{
    QVariant value = record;
    for (const QString& name : path) {
        const RecordType* type = RecordType::of(value.metaType());
        value = type->field(name)->read(value.constData());
    }
    return value;
}

// The field at the end of a dotted path.
const RecordField* fieldAt(QMetaType type, const QStringList& path)
{
    const RecordField* field = nullptr;
    for (const QString& name : path) {
        field = RecordType::of(type)->field(name);
        type = field->type;
    }
    return field;
}

// The value at a path of keys in a stored JSON text of a record of that type; a key left out
// holds the field's default.
QVariant inStoredText(const QString& text, QMetaType type, const QStringList& keys)
{
    QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    for (qsizetype i = 0; i + 1 < keys.size(); ++i)
        object = object.value(keys.at(i)).toObject();
    if (!object.contains(keys.last()))
        return fieldAt(type, keys)->defaultValue;
    return object.value(keys.last()).toVariant();
}

// A column's value compared as the getter's: NULL as a null text, integers as integers.
void compareStored(const QVariant& stored, const QVariant& expected)
{
    if (expected.metaType() == QMetaType::fromType<QString>()) {
        QCOMPARE(stored.toString(), expected.toString());
        QCOMPARE(stored.toString().isNull(), expected.toString().isNull());
    } else {
        QCOMPARE(stored.toLongLong(), expected.toLongLong());
    }
}

template <class T, class Fill>
QVariant recordOf(Fill fill)
{
    T record;
    fill(record);
    return QVariant::fromValue(record);
}
} // namespace

// The mapper's writes against the statements it stores with.
class tst_RecordMapper : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyPathStoresWhatTheGetterGives_data();
    void everyPathStoresWhatTheGetterGives();
    void statementsNameEveryStoredColumnOnce();
    void aTextIsWrittenBackAsItCame_data();
    void aTextIsWrittenBackAsItCame();
    void rowsDifferingInANullTextKeepTheirOwn();
    void rowsReadTogetherKeepTheirOwnTexts();
    void aKeptReadFollowsTheTableAsItIs();

private:
    void compareNote(const NullableTextVO& record, const QString& expected);
    QVariant column(const RecordType& type, const QString& name, int id);

    std::unique_ptr<SqlConnection> m_db;
    std::unique_ptr<RecordMapper> m_mapper;
};

void tst_RecordMapper::init()
{
    m_db = std::make_unique<SqlConnection>();
    QVERIFY(m_db->open(QStringLiteral(":memory:")));
    m_mapper = std::make_unique<RecordMapper>(*m_db);
}

void tst_RecordMapper::cleanup()
{
    m_mapper.reset();
    m_db.reset();
}

QVariant tst_RecordMapper::column(const RecordType& type, const QString& name, int id)
{
    const SqlResult result =
        m_db->query(QStringLiteral("SELECT %1 FROM %2 WHERE id = @id;")
                        .arg(SqlConnection::quote(name), SqlConnection::quote(type.tableName())),
                    {{QStringLiteral("id"), id}});
    return result.hasData() ? result.data.first().toMap().value(name) : QVariant();
}

void tst_RecordMapper::everyPathStoresWhatTheGetterGives_data()
{
    QTest::addColumn<QVariant>("record");
    QTest::addColumn<QString>("path");
    QTest::newRow("clipped at forty")
        << recordOf<ClippedVO>([](ClippedVO& r) { r.setTitle(LONG_TITLE); }) << "title";
    QTest::newRow("fallback for an empty text")
        << recordOf<FallbackVO>([](FallbackVO& r) { r.setShade(QStringLiteral("")); }) << "shade";
    QTest::newRow("fallback for a null text")
        << recordOf<FallbackVO>([](FallbackVO&) {}) << "shade";
    QTest::newRow("clamped at zero")
        << recordOf<ClampedVO>([](ClampedVO& r) { r.setQty(-5); }) << "qty";
    QTest::newRow("optional text held")
        << recordOf<OptionalNoteVO>([](OptionalNoteVO& r) { r.setNote(LONG_TITLE); }) << "note";
    QTest::newRow("optional text after a reset") << recordOf<OptionalNoteVO>([](OptionalNoteVO& r) {
        r.setNote(LONG_TITLE);
        r.forgetNote();
    }) << "note";
    QTest::newRow("variant holding a number")
        << recordOf<VariantCodeVO>([](VariantCodeVO& r) { r.setCode(QStringLiteral("0042")); })
        << "code";
    QTest::newRow("variant holding a text")
        << recordOf<VariantCodeVO>([](VariantCodeVO& r) { r.setCode(QStringLiteral("A-7")); })
        << "code";
    QTest::newRow("nested, clipped")
        << recordOf<NestingVO>([](NestingVO& r) { r.clipped.setTitle(LONG_TITLE); })
        << "clipped.title";
    QTest::newRow("nested, optional after a reset") << recordOf<NestingVO>([](NestingVO& r) {
        r.noted.setNote(LONG_TITLE);
        r.noted.forgetNote();
    }) << "noted.note";
}

// save, replaceAll (by groups of rows, then one by one) and the stored JSON text each store the
// value the property's getter gives, never the member behind it.
void tst_RecordMapper::everyPathStoresWhatTheGetterGives()
{
    QFETCH(QVariant, record);
    QFETCH(QString, path);
    const QStringList names = path.split(QLatin1Char('.'));
    const RecordType& type = *RecordType::of(record.metaType());
    const QVariant expected = getterValue(record, names);

    // A row's value at the path: its column, or a key of the nested JSON text it holds.
    const auto stored = [&](int id) {
        const QVariant value = column(type, names.first(), id);
        if (names.size() == 1)
            return value;
        return inStoredText(value.toString(), type.field(names.first())->type, names.mid(1));
    };

    QVariant saved = record;
    const RecordMapper::Status status = m_mapper->save(saved.data(), type);
    QVERIFY2(status, qPrintable(status.message));
    compareStored(stored(type.id(saved.constData())), expected);

    // One more than a group, so that the last row goes in on its own.
    QList<QVariant> copies(TableStatements::of(type).rowsPerGroup() + 1, record);
    QList<void*> rows;
    for (QVariant& copy : copies)
        rows.append(copy.data());
    const RecordMapper::Status replaced = m_mapper->replaceAll(type, rows);
    QVERIFY2(replaced, qPrintable(replaced.message));
    for (const QVariant& copy : copies)
        compareStored(stored(type.id(copy.constData())), expected);

    compareStored(inStoredText(Records::toStoredText(record), record.metaType(), names), expected);
}

// The insert, update and grouped insert of a table name each stored column once, in one order.
void tst_RecordMapper::statementsNameEveryStoredColumnOnce()
{
    const RecordType& type = RecordType::of<NestingVO>();
    const TableStatements& table = TableStatements::of(type);
    QCOMPARE(&TableStatements::of(type), &table);
    QCOMPARE(table.columnCount(), 2);
    QCOMPARE(table.insert(), QStringLiteral("INSERT INTO \"NestingVO_Tbl\" (\"clipped\",\"noted\","
                                            "\"created_at\",\"updated_at\",\"marked_for_deletion\""
                                            ") VALUES (?1,?2,?3,?4,?5);"));
    QCOMPARE(table.update(),
             QStringLiteral("UPDATE \"NestingVO_Tbl\" SET \"clipped\" = ?1,\"noted\" = ?2,"
                            "\"updated_at\" = ?3 WHERE \"id\" = ?4;"));
    QCOMPARE(table.rowsPerGroup(), 64);
    QVERIFY(table.groupInsert().startsWith(QStringLiteral(
        "INSERT INTO \"NestingVO_Tbl\" (\"clipped\",\"noted\",\"created_at\",\"updated_at\","
        "\"marked_for_deletion\") VALUES (?4,?5,?1,?2,?3),(?6,?7,?1,?2,?3),")));
    QVERIFY(table.groupInsert().endsWith(QStringLiteral("(?130,?131,?1,?2,?3);")));
}

void tst_RecordMapper::compareNote(const NullableTextVO& record, const QString& expected)
{
    QCOMPARE(record.note, expected);
    QCOMPARE(record.note.isNull(), expected.isNull());
    QCOMPARE(record.inner.note, expected);
    QCOMPARE(record.inner.note.isNull(), expected.isNull());
}

void tst_RecordMapper::aTextIsWrittenBackAsItCame_data()
{
    QTest::addColumn<bool>("fromColumn");
    QTest::addColumn<QByteArray>("json"); // empty for a key left out
    QTest::addColumn<QString>("expected");
    QTest::newRow("JSON without the key") << false << QByteArray() << QString();
    QTest::newRow("JSON null") << false << QByteArray("null") << QString();
    QTest::newRow("JSON empty text") << false << QByteArray("\"\"") << QStringLiteral("");
    QTest::newRow("JSON text") << false << QByteArray("\"x\"") << QStringLiteral("x");
    QTest::newRow("column NULL") << true << QByteArray("null") << QString();
    QTest::newRow("column empty text") << true << QByteArray("\"\"") << QStringLiteral("");
    QTest::newRow("column text") << true << QByteArray("\"x\"") << QStringLiteral("x");
}

// What a record holds for a text read from an answer or a row, and what save, replaceAll and
// the stored JSON text write back: the same text, null where it came null.
void tst_RecordMapper::aTextIsWrittenBackAsItCame()
{
    QFETCH(bool, fromColumn);
    QFETCH(QByteArray, json);
    QFETCH(QString, expected);
    const RecordType& type = RecordType::of<NullableTextVO>();
    const QByteArray object = json.isEmpty() ? QByteArray("{}") : "{\"note\":" + json + "}";

    NullableTextVO record;
    if (fromColumn) {
        QVERIFY(m_mapper->prepareTable(type));
        const QString literal = json == "null"   ? QStringLiteral("NULL")
                                : json == "\"\"" ? QStringLiteral("''")
                                                 : QStringLiteral("'x'");
        const QString inner = QStringLiteral("{\"__t\":\"NullableInnerVO\",\"note\":%1}")
                                  .arg(QString::fromUtf8(json));
        QVERIFY(m_db->execute(
            QStringLiteral(
                "INSERT INTO %1 (note, inner, marked_for_deletion) VALUES (%2, @inner, 0);")
                .arg(SqlConnection::quote(type.tableName()), literal),
            {{QStringLiteral("inner"), inner}}));
        bool found = false;
        QVERIFY(m_mapper->find(type, int(m_db->lastInsertRowId()), &record, &found));
        QVERIFY(found);
    } else {
        QJsonObject answer = QJsonDocument::fromJson(object).object();
        answer.insert(QStringLiteral("inner"), QJsonDocument::fromJson(object).object());
        record = Records::fromJson<NullableTextVO>(answer);
    }
    compareNote(record, expected);

    const auto compareRow = [&](int id) {
        compareStored(column(type, QStringLiteral("note"), id), expected);
        const QString inner = column(type, QStringLiteral("inner"), id).toString();
        compareStored(inStoredText(inner, QMetaType::fromType<NullableInnerVO>(), {"note"}),
                      expected);
        NullableTextVO read;
        bool found = false;
        QVERIFY(m_mapper->find(type, id, &read, &found));
        QVERIFY(found);
        compareNote(read, expected);
    };
    QVERIFY(m_mapper->save(&record, type));
    compareRow(record.id);

    QList<NullableTextVO> copies(TableStatements::of(type).rowsPerGroup() + 1, record);
    QList<void*> rows;
    for (NullableTextVO& copy : copies)
        rows.append(&copy);
    QVERIFY(m_mapper->replaceAll(type, rows));
    compareRow(copies.first().id);
    compareRow(copies.last().id);

    const QVariant back = Records::fromStoredText(
        Records::toStoredText(QVariant::fromValue(record)), QMetaType::fromType<NullableTextVO>());
    compareNote(back.value<NullableTextVO>(), expected);
}

namespace {
// Rows alternating an empty nested text with none, stored in one replaceAll and read back.
template <class T>
void storeAlternatingNestedTexts(RecordMapper& mapper)
{
    const RecordType& type = RecordType::of<T>();
    QList<T> records(4);
    records[0].inner.note = QStringLiteral("");
    records[2].inner.note = QStringLiteral("");
    QList<void*> rows;
    for (T& record : records)
        rows.append(&record);
    QVERIFY(mapper.replaceAll(type, rows));
    for (const T& record : records) {
        T read;
        bool found = false;
        QVERIFY(mapper.find(type, record.id, &read, &found));
        QCOMPARE(read.inner.note.isNull(), record.inner.note.isNull());
    }
}
} // namespace

// A row's nested text that differs from the row before only in being null is stored as its own,
// through the property and through a declared member.
void tst_RecordMapper::rowsDifferingInANullTextKeepTheirOwn()
{
    storeAlternatingNestedTexts<NullableTextVO>(*m_mapper);
    storeAlternatingNestedTexts<DeclaredTextVO>(*m_mapper);
}

namespace {
// Rows read in one go, each with its text as it was stored: a null text next to an empty one
// stays null, through the property and through a declared member.
template <class T>
void readAlternatingTexts(RecordMapper& mapper)
{
    const RecordType& type = RecordType::of<T>();
    QVERIFY(mapper.removeAll(type));
    const QStringList notes{QStringLiteral("x"), QStringLiteral("x"), QString(),
                            QStringLiteral(""),  QStringLiteral(""),  QString(),
                            QString(),           QStringLiteral("x"), QStringLiteral("y")};
    QList<T> records(notes.size());
    QList<void*> rows;
    for (qsizetype i = 0; i < notes.size(); ++i) {
        records[i].note = notes.at(i);
        rows.append(&records[i]);
    }
    QVERIFY(mapper.replaceAll(type, rows));
    QList<T> read;
    QVERIFY(mapper.findAll(type, [&]() -> void* { return &read.emplace_back(); }));
    QCOMPARE(read.size(), notes.size());
    for (qsizetype i = 0; i < notes.size(); ++i) {
        QCOMPARE(read.at(i).note, notes.at(i));
        QCOMPARE(read.at(i).note.isNull(), notes.at(i).isNull());
    }
}
} // namespace

void tst_RecordMapper::rowsReadTogetherKeepTheirOwnTexts()
{
    readAlternatingTexts<NullableTextVO>(*m_mapper);
    readAlternatingTexts<DeclaredNoteVO>(*m_mapper);
}

// A read kept prepared names its columns from the table as it is when it runs.
void tst_RecordMapper::aKeptReadFollowsTheTableAsItIs()
{
    const RecordType& type = RecordType::of<NullableTextVO>();
    NullableTextVO first;
    first.note = QStringLiteral("first");
    QVERIFY(m_mapper->save(&first, type));
    NullableTextVO read;
    bool found = false;
    QVERIFY(m_mapper->find(type, first.id, &read, &found));
    QCOMPARE(read.note, QStringLiteral("first"));

    const QString table = SqlConnection::quote(type.tableName());
    QVERIFY(m_db->execute(QStringLiteral("DROP TABLE %1;").arg(table)));
    QVERIFY(m_db->execute(
        QStringLiteral("CREATE TABLE %1 (id integer primary key, inner text, marked_for_deletion "
                       "boolean, note text);")
            .arg(table)));
    QVERIFY(m_db->execute(QStringLiteral("INSERT INTO %1 (id, inner, marked_for_deletion, note) "
                                         "VALUES (7, NULL, 0, 'after');")
                              .arg(table)));
    QVERIFY(m_mapper->find(type, 7, &read, &found));
    QVERIFY(found);
    QCOMPARE(read.note, QStringLiteral("after"));
}

QTEST_GUILESS_MAIN(tst_RecordMapper)
#include "tst_RecordMapper.moc"
