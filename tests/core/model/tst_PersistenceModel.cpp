/*
 * Tests a key and value store that keeps its entries in one JSON file and is called without an
 * object, so its loaded state is shared by the whole process. Many tests read a value twice: once
 * in the same run and once after unload(), which forces the file to be read again as a restart
 * would. init and cleanup pair unload() with a new temporary storage root, so that no test sees
 * the values of another. Other tests look at the file itself, damage it before loading or make
 * writing it fail.
 */
#include "core/config/Settings.h"
#include "core/model/PersistenceModel.h"
#include "core/utils/JsonTextWriter.h"
#include "core/utils/Utils.h"
#include "support/TempAppStorage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <unistd.h>

namespace {
// Int, LongLong and Double share one kind because JSON has a single number type: a stored int 0
// may come back as another numeric type and still count as kept. A flag or a text turning into a
// number is caught.
QString kindOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return QStringLiteral("flag");
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return QStringLiteral("number");
    case QMetaType::QString:
        return QStringLiteral("text");
    case QMetaType::QVariantList:
        return QStringLiteral("list");
    case QMetaType::QVariantMap:
        return QStringLiteral("map");
    default:
        return value.isValid() ? QString::fromLatin1(value.typeName()) : QStringLiteral("absent");
    }
}

// Every value's type, nested ones included.
QString kindsOf(const QVariant& value)
{
    // Builds a string that names the exact types, unlike kindOf. A list of 1 and false gives
    // "QVariantList(int,bool)", so an int that comes back as a qlonglong makes a difference.
    QStringList inner;
    if (value.typeId() == QMetaType::QVariantList) {
        for (const QVariant& item : value.toList())
            inner.append(kindsOf(item));
    }
    // A QVariantMap iterates in key order, so equal maps give equal strings however they were
    // filled.
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            inner.append(it.key() + QLatin1Char(':') + kindsOf(it.value()));
    }
    // An empty list or map gives its bare type name without brackets, and an invalid value gives
    // an empty string.
    const QString name = value.isValid() ? QString::fromLatin1(value.typeName()) : QString();
    return inner.isEmpty()
               ? name
               : name + QLatin1Char('(') + inner.join(QLatin1Char(',')) + QLatin1Char(')');
}

// What a restart finds: the file read afresh.
QVariant afterRestart(const QString& key)
{
    // Without the unload the value would come from memory and the file would go untested.
    PersistenceModel::unload();
    return PersistenceModel::getValue(key);
}

// Reads the file directly, past the model, so it shows what has really been written at that
// moment. A missing file gives an empty list, the same as a file without entries.
QStringList storedKeys()
{
    QFile file(PersistenceModel::filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList keys = QJsonDocument::fromJson(file.readAll())
                           .object()
                           .value(PersistenceModel::PROPERTIES)
                           .toObject()
                           .keys();
    // Callers compare with lists written in ascending order, so expected keys must be listed that
    // way.
    keys.sort();
    return keys;
}

// Replaces whatever the file held. QVERIFY needs a function that returns void, and on failure it
// leaves only this helper, not the calling test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The false and the 0 are deliberate members of the sample: they have to survive as stored values
// and must not pass for absent ones.
const QVariantMap pushSettings{{QStringLiteral("deviceToken"), QStringLiteral("tok-123")},
                               {QStringLiteral("isEnabled"), false},
                               {QStringLiteral("badge"), 0}};
} // namespace

class tst_PersistenceModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void keepsKindsAcrossRestart_data();
    void keepsKindsAcrossRestart();
    void numbersReadAsAfterRestart_data();
    void numbersReadAsAfterRestart();
    void absentUntilWrittenAndAfterRemoval();
    void clearKeeps_data();
    void clearKeeps();
    void freshStorageRootStartsEmpty();
    void unusableFileIsMovedAside_data();
    void unusableFileIsMovedAside();
    void failedWriteKeepsEveryKey_data();
    void failedWriteKeepsEveryKey();
    void jsonTextIsStoredAsItsValue_data();
    void jsonTextIsStoredAsItsValue();

private:
    std::unique_ptr<TempAppStorage> m_storage;
};

void tst_PersistenceModel::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    // Values loaded under an earlier root are dropped here, so the first access in the test reads
    // from the new one.
    PersistenceModel::unload();
}

void tst_PersistenceModel::cleanup()
{
    // Unloads while the root still exists, so nothing loaded from it stays in memory.
    PersistenceModel::unload();
    m_storage.reset();
}

void tst_PersistenceModel::keepsKindsAcrossRestart_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("kind");
    QTest::newRow("false") << QVariant(false) << "flag";
    QTest::newRow("true") << QVariant(true) << "flag";
    QTest::newRow("zero") << QVariant(0) << "number";
    QTest::newRow("minus one") << QVariant(-1) << "number";
    QTest::newRow("real") << QVariant(2.5) << "number";
    // An empty text is a value of its own: it must come back as text, not as absent.
    QTest::newRow("empty text") << QVariant(QString()) << "text";
    // Guards against guessing types from content, which would turn this text into a flag.
    QTest::newRow("text that looks like a flag") << QVariant(QStringLiteral("false")) << "text";
    QTest::newRow("list") << QVariant(QVariantList{1, QStringLiteral("a"), false}) << "list";
    QTest::newRow("list of records")
        << QVariant(QVariantList{pushSettings, pushSettings}) << "list";
    QTest::newRow("record") << QVariant(pushSettings) << "map";
    // The empty list inside the map has to stay a list as well, and the flag and the number one
    // level down keep their kinds.
    QTest::newRow("nested record")
        << QVariant(QVariantMap{{QStringLiteral("inner"), pushSettings},
                                {QStringLiteral("list"), QVariantList{}}})
        << "map";
}

void tst_PersistenceModel::keepsKindsAcrossRestart()
{
    QFETCH(QVariant, value);
    QFETCH(QString, kind);
    // A second key written first shows that storing one key does not drop the others from the
    // file.
    PersistenceModel::setValue(QStringLiteral("other"), QStringLiteral("kept"));
    PersistenceModel::setValue(QStringLiteral("key"), value);

    const QVariant sameRun = PersistenceModel::getValue(QStringLiteral("key"));
    // QVariant compares numbers by value across types, so the equality below does not prove that
    // the type was kept; the kind check does.
    QCOMPARE(kindOf(sameRun), kind);
    QCOMPARE(sameRun, value);

    const QVariant restarted = afterRestart(QStringLiteral("key"));
    QCOMPARE(kindOf(restarted), kind);
    QCOMPARE(restarted, value);
    // The restart above has already dropped the memory, so this value comes from the file too.
    QCOMPARE(PersistenceModel::getValue(QStringLiteral("other")), QVariant(QStringLiteral("kept")));
}

void tst_PersistenceModel::numbersReadAsAfterRestart_data()
{
    QTest::addColumn<QVariant>("value");
    // JSON text does not tell 3.0 from 3, so a whole real may return as an integer after a
    // restart. The rows carry no expected type: the test only asks that both reads agree.
    QTest::newRow("whole real") << QVariant(3.0);
    QTest::newRow("negative zero") << QVariant(-0.0);
    QTest::newRow("whole real of 16 digits") << QVariant(1e15);
    // Above the 64-bit integer limit of about 9.2e18, so this whole number does not fit a
    // qlonglong.
    QTest::newRow("whole real with exponent") << QVariant(1e21);
    QTest::newRow("real beyond integers") << QVariant(1e300);
    // 2 to the power of 60 fits a qlonglong but lies above 2 to the power of 53, where a double no
    // longer holds every integer.
    QTest::newRow("large integer") << QVariant(qlonglong(1) << 60);
    // JSON has no notation for this value or for infinity, so whatever is stored in their place
    // must already show in the same run.
    QTest::newRow("not a number") << QVariant(qQNaN());
    QTest::newRow("infinity") << QVariant(qInf());
    // The numbers sit two levels down, so treating only the outermost value would not be enough.
    // 1.77e12 is whole and 0.25 is not, which covers both cases in one record.
    QTest::newRow("reals in a record in a list") << QVariant(QVariantList{
        QVariantMap{{QStringLiteral("at"), 1.77e12}, {QStringLiteral("share"), 0.25}}});
}

// The same run reads exactly what a restart reads, down to the kind of every number.
void tst_PersistenceModel::numbersReadAsAfterRestart()
{
    QFETCH(QVariant, value);
    PersistenceModel::setValue(QStringLiteral("key"), value);
    const QVariant sameRun = PersistenceModel::getValue(QStringLiteral("key"));
    const QVariant restarted = afterRestart(QStringLiteral("key"));
    // Types are compared before values because 3 and 3.0 would pass the equality check alone.
    QCOMPARE(kindsOf(sameRun), kindsOf(restarted));
    QCOMPARE(sameRun, restarted);
}

void tst_PersistenceModel::absentUntilWrittenAndAfterRemoval()
{
    // Nothing has been written yet, so this also covers reading without a file.
    QVERIFY(!PersistenceModel::getValue(QStringLiteral("isRepLogout")).isValid());
    QVERIFY(!afterRestart(QStringLiteral("isRepLogout")).isValid());

    PersistenceModel::setValue(QStringLiteral("isRepLogout"), false);
    // A stored false is a valid value and must not be confused with a missing key.
    QCOMPARE(afterRestart(QStringLiteral("isRepLogout")), QVariant(false));

    // Storing an invalid QVariant removes the key, both from memory and from the file.
    PersistenceModel::setValue(QStringLiteral("isRepLogout"), QVariant());
    QVERIFY(!PersistenceModel::getValue(QStringLiteral("isRepLogout")).isValid());
    QVERIFY(!afterRestart(QStringLiteral("isRepLogout")).isValid());
}

// The rows fix these rules: with "all" off, push settings stay if they are a map; the token stays
// on Android whatever "all" says, and on iOS it goes.
void tst_PersistenceModel::clearKeeps_data()
{
    QTest::addColumn<QString>("osText");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QVariant>("storedPush");
    QTest::addColumn<QVariant>("storedToken");
    QTest::addColumn<QStringList>("kept");
    const QString android = QStringLiteral("Linux 6.1.0-18-amd64");
    const QString ios = QStringLiteral("iPhone OS 16.2");
    // Storing this invalid value leaves the key out, so such a row starts without that entry.
    const QVariant none;
    const QVariant token(QStringLiteral("andy-456"));
    const QVariant record(pushSettings);
    const QString push = PersistenceModel::PUSH_SETTINGS;
    const QString andy = PersistenceModel::ANDY_TOKEN;
    QTest::newRow("keep push settings")
        << android << false << record << token << QStringList{andy, push};
    QTest::newRow("keep push settings, no token")
        << android << false << record << none << QStringList{push};
    // The stored text "x" is not a map, so it is dropped even though "all" is off.
    QTest::newRow("push settings that are no record")
        << android << false << QVariant(QStringLiteral("x")) << token << QStringList{andy};
    QTest::newRow("all") << android << true << record << token << QStringList{andy};
    QTest::newRow("all, no token") << android << true << record << none << QStringList{};
    // The word "null" is an ordinary text here and must not be read as a missing token.
    QTest::newRow("all, token text null kept as stored")
        << android << true << none << QVariant(QStringLiteral("null")) << QStringList{andy};
    QTest::newRow("iOS keeps no Android token")
        << ios << false << record << token << QStringList{push};
    QTest::newRow("iOS, all") << ios << true << record << token << QStringList{};
}

void tst_PersistenceModel::clearKeeps()
{
    QFETCH(QString, osText);
    QFETCH(bool, all);
    QFETCH(QVariant, storedPush);
    QFETCH(QVariant, storedToken);
    QFETCH(QStringList, kept);
    // clear() chooses by platform, so the row's system text must be in place before the call.
    Settings::setOverride(QStringLiteral("osText"), osText);
    const QStringList others{QStringLiteral("versionNumber"), QStringLiteral("logContent"),
                             QStringLiteral("IS_RTL")};
    // No row lists these keys as kept, so they must be gone in every case.
    for (const QString& key : others)
        PersistenceModel::setValue(key, QStringLiteral("value"));
    PersistenceModel::setValue(PersistenceModel::PUSH_SETTINGS, storedPush);
    PersistenceModel::setValue(PersistenceModel::ANDY_TOKEN, storedToken);

    PersistenceModel::clear(all);

    // Read from the file without an unload first, so clear() must have written its result before
    // returning.
    QCOMPARE(storedKeys(), kept);
    for (const QString& key : others)
        QVERIFY2(!PersistenceModel::getValue(key).isValid(), qPrintable(key));
    // This unloads, so the token read further down comes from the file as well. A key that was not
    // kept has to read as an invalid QVariant.
    const QVariant pushAfter = afterRestart(PersistenceModel::PUSH_SETTINGS);
    QCOMPARE(pushAfter, kept.contains(PersistenceModel::PUSH_SETTINGS) ? storedPush : QVariant());
    const QVariant tokenAfter = PersistenceModel::getValue(PersistenceModel::ANDY_TOKEN);
    QCOMPARE(tokenAfter, kept.contains(PersistenceModel::ANDY_TOKEN) ? storedToken : QVariant());
}

void tst_PersistenceModel::freshStorageRootStartsEmpty()
{
    PersistenceModel::setValue(QStringLiteral("versionNumber"), QStringLiteral("2.1.0"));
    {
        // No unload() is called here: the store has to notice by itself that the root has changed,
        // and again that the old one is back when this object goes out of scope.
        TempAppStorage other;
        QVERIFY(!PersistenceModel::getValue(QStringLiteral("versionNumber")).isValid());
    }
    QCOMPARE(PersistenceModel::getValue(QStringLiteral("versionNumber")),
             QVariant(QStringLiteral("2.1.0")));
}

void tst_PersistenceModel::unusableFileIsMovedAside_data()
{
    // The first three contents do not parse, and the last two are valid JSON of the wrong shape.
    // Both sorts must be treated as unreadable and not as an empty store.
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("truncated") << QByteArray(R"({"properties":{"a":1,"b":)");
    QTest::newRow("not JSON") << QByteArray("a=1\n");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no properties entry") << QByteArray(R"({"a":1})");
    QTest::newRow("properties not a map") << QByteArray(R"({"properties":[1,2]})");
}

void tst_PersistenceModel::unusableFileIsMovedAside()
{
    QFETCH(QByteArray, content);
    const QString path = PersistenceModel::filePath();
    // init has unloaded the store, so these bytes are what the first getValue below loads.
    writeFile(path, content);

    // Must be announced before the call that warns. The test also fails if the warning never
    // comes.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("cannot be read.*moved to")));
    QVERIFY(!PersistenceModel::getValue(QStringLiteral("a")).isValid());
    // Lets a caller tell a value lost with an unreadable file from one that was never written.
    QVERIFY(PersistenceModel::unreadableAtStart());

    // The old bytes have to survive unchanged under the new name, and the original path is left
    // free for the next write.
    QFile aside(path + QStringLiteral(".corrupt"));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), content);
    QVERIFY(!QFile::exists(path));

    PersistenceModel::setValue(QStringLiteral("b"), 7);
    QCOMPARE(afterRestart(QStringLiteral("b")), QVariant(7));
    // The next start reads the file written since: its values are known again.
    QVERIFY(!PersistenceModel::unreadableAtStart());
}

void tst_PersistenceModel::failedWriteKeepsEveryKey_data()
{
    QTest::addColumn<bool>("folderInPlace");
    // Root ignores modes, so the folder in the file's place is the way that fails for everyone.
    QTest::newRow("folder in the file's place") << true;
    QTest::newRow("read-only folder") << false;
}

void tst_PersistenceModel::failedWriteKeepsEveryKey()
{
    QFETCH(bool, folderInPlace);
    // Mode bits do not stop root, so the write would succeed and the row would prove nothing.
    if (!folderInPlace && geteuid() == 0)
        QSKIP("root writes into read-only folders");
    // Both values are stored while writing still works, so there is something to lose when it
    // fails.
    PersistenceModel::setValue(QStringLiteral("versionNumber"), QStringLiteral("2.1.0"));
    PersistenceModel::setValue(PersistenceModel::PUSH_SETTINGS, pushSettings);

    const QString path = PersistenceModel::filePath();
    // Saved before the change so that the folder can be made writable again for the second half.
    const QFileDevice::Permissions writable = QFile::permissions(m_storage->root());
    if (folderInPlace) {
        // The file must go first, because a folder cannot be created under a name already in use.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
    } else {
        // The folder can still be entered and listed, but no file can be created or replaced in
        // it.
        QVERIFY(QFile::setPermissions(m_storage->root(),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot write")));
    // The failure is reported by the return value, yet the new value stays readable in this run,
    // as the checks below show.
    QVERIFY(!PersistenceModel::setValue(QStringLiteral("isRepLogout"), true));

    // In the folder case the file has been deleted, so these values can only come from memory.
    QCOMPARE(PersistenceModel::getValue(QStringLiteral("versionNumber")),
             QVariant(QStringLiteral("2.1.0")));
    QCOMPARE(PersistenceModel::getValue(PersistenceModel::PUSH_SETTINGS), QVariant(pushSettings));
    QCOMPARE(PersistenceModel::getValue(QStringLiteral("isRepLogout")), QVariant(true));

    if (folderInPlace)
        QVERIFY(QDir().rmdir(path));
    else
        QVERIFY(QFile::setPermissions(m_storage->root(), writable));
    // The next write that works must store the whole set, not just its own key.
    QVERIFY(PersistenceModel::setValue(QStringLiteral("nOutageCallCount"), 1));
    // Two keys from before the failure, the one whose write failed and the new one make four. The
    // extra parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE(storedKeys(),
             (QStringList{QStringLiteral("isRepLogout"), QStringLiteral("nOutageCallCount"),
                          PersistenceModel::PUSH_SETTINGS, QStringLiteral("versionNumber")}));
    QCOMPARE(afterRestart(PersistenceModel::PUSH_SETTINGS), QVariant(pushSettings));
    QCOMPARE(PersistenceModel::getValue(QStringLiteral("isRepLogout")), QVariant(true));
}

void tst_PersistenceModel::jsonTextIsStoredAsItsValue_data()
{
    // Steps, each "<what> <key>": value (a number), text (a list as JSON text), broken (a text
    // left open), read, remove; "clear" alone.
    QTest::addColumn<QStringList>("steps");
    // Holds the complete content expected at the end, so a key too many fails as well as one
    // missing.
    QTest::addColumn<QVariantMap>("expected");
    // The parsed form of what the "text" step writes; change both together. The text contains
    // quotes, a line break and a non-ASCII character to test escaping and encoding, and "none"
    // expects a JSON null.
    const QVariantList list{QVariantMap{{"n", 1},
                                        {"t", QString::fromUtf8("a \"b\"\n€")},
                                        {"d", "2026-03-04T10:00:00.000Z"},
                                        {"none", QVariant::fromValue(nullptr)},
                                        {"f", false}},
                            QVariantMap{{"n", 2.5}}};
    // Must equal the 7 stored by the "value" step.
    const QVariant number(7);
    QTest::newRow("alone") << QStringList{"text k"} << QVariantMap{{"k", list}};
    QTest::newRow("between other writes") << QStringList{"value a", "text k", "value b"}
                                          << QVariantMap{{"a", number}, {"b", number}, {"k", list}};
    // Reading the text in between must not make the next write lose it.
    QTest::newRow("read, then another write")
        << QStringList{"text k", "read k", "value a"} << QVariantMap{{"a", number}, {"k", list}};
    QTest::newRow("two texts") << QStringList{"text k", "text j"}
                               << QVariantMap{{"j", list}, {"k", list}};
    QTest::newRow("replacing a value")
        << QStringList{"value k", "text k"} << QVariantMap{{"k", list}};
    QTest::newRow("replaced by a value")
        << QStringList{"text k", "value k"} << QVariantMap{{"k", number}};
    QTest::newRow("removed") << QStringList{"value a", "text k", "remove k"}
                             << QVariantMap{{"a", number}};
    QTest::newRow("cleared") << QStringList{"text k", "clear"} << QVariantMap{};
    QTest::newRow("an open text changes nothing")
        << QStringList{"value k", "broken k"} << QVariantMap{{"k", number}};
}

void tst_PersistenceModel::jsonTextIsStoredAsItsValue()
{
    QFETCH(QStringList, steps);
    QFETCH(QVariantMap, expected);
    for (const QString& step : steps) {
        // "text k" splits into "text" and "k"; "clear" has no second part and leaves the key
        // empty.
        const QString what = step.section(u' ', 0, 0);
        const QString key = step.section(u' ', 1, 1);
        JsonTextWriter json;
        // Opened for every step, though only two branches use it. "broken" passes the writer on
        // with this array never closed, which is what makes its text incomplete.
        json.beginArray();
        if (what == QLatin1String("text")) {
            json.beginObject();
            json.key(QLatin1StringView("n"));
            json.number(1);
            json.key(QLatin1StringView("t"));
            json.text(QString::fromUtf8("a \"b\"\n€"));
            json.key(QLatin1StringView("d"));
            // UTC makes the written text end in "Z", as the expected list has it.
            json.date(QDateTime(QDate(2026, 3, 4), QTime(10, 0), Qt::UTC));
            json.key(QLatin1StringView("none"));
            // A null QString is written as JSON null, not as an empty text.
            json.text(QString());
            json.key(QLatin1StringView("f"));
            json.flag(false);
            json.endObject();
            json.beginObject();
            json.key(QLatin1StringView("n"));
            json.number(2.5);
            json.endObject();
            json.endArray();
            PersistenceModel::setJsonText(key, json);
        } else if (what == QLatin1String("broken")) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("incomplete")));
            PersistenceModel::setJsonText(key, json);
        } else if (what == QLatin1String("value")) {
            PersistenceModel::setValue(key, 7);
        } else if (what == QLatin1String("remove")) {
            PersistenceModel::setValue(key, QVariant());
        } else if (what == QLatin1String("read")) {
            QVERIFY(PersistenceModel::getValue(key).isValid());
        } else {
            // Any word not matched above ends up here, so a new kind of step needs its own branch
            // before this one.
            PersistenceModel::clear(true);
        }
    }
    const QStringList keys = expected.keys();
    // Both sides are in ascending order, as QVariantMap returns its keys sorted.
    QCOMPARE(storedKeys(), keys);
    // Two loops are needed: afterRestart unloads the store, so in a single loop the reads after
    // the first would no longer test the values held in memory.
    for (const QString& key : keys)
        QCOMPARE(PersistenceModel::getValue(key), expected.value(key));
    for (const QString& key : keys)
        QCOMPARE(afterRestart(key), expected.value(key));
}

QTEST_GUILESS_MAIN(tst_PersistenceModel)
#include "tst_PersistenceModel.moc"
