/*
 * Checks JsonTree against Qt's own parser: a text that read() takes must give the same values as
 * QJsonDocument, and a text in doubt must be refused whole, leaving an undefined root. The first
 * test turns each row into a tree and compares it as QJsonValue, as QVariant and, for objects,
 * member by member. The last two tests look keys up in a large and in a small object, where the
 * position left by an earlier lookup must not change the next result.
 */
#include "core/records/Records.h"
#include "core/utils/JsonTree.h"
#include "support/StrictCompare.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

class tst_JsonTree : public QObject {
    Q_OBJECT
private slots:
    void readsAsTheDocumentDoes_data();
    void readsAsTheDocumentDoes();
    void leavesWhatIsInDoubt_data();
    void leavesWhatIsInDoubt();
    void looksUpKeysOfLargeObjects();
    void findsSmallObjectMembersInAnyOrder_data();
    void findsSmallObjectMembersInAnyOrder();
};

void tst_JsonTree::readsAsTheDocumentDoes_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("object") << QByteArray(R"({"a": 1, "b": [true, false, null], "c": {}})");
    QTest::newRow("empty list") << QByteArray("[ ]");
    QTest::newRow("scalar in blanks") << QByteArray(" \t\r\n-42 ");
    // Fifteen digits are the longest integer taken, on either side of zero. Such a number is below
    // 2^53, so a double holds it exactly too; the sixteen-digit row among the refused texts marks
    // the other side of the limit.
    QTest::newRow("largest integer taken") << QByteArray("[999999999999999, -999999999999999]");
    QTest::newRow("zero") << QByteArray("[0, -1]");
    // The raw string hands the backslashes to the parser unchanged. The last escape is U+0000, so
    // the text must be kept by its length and not end at a null character.
    QTest::newRow("escapes") << QByteArray(R"(["\"\\\/\b\f\n\r\t", "\u0041\u00e9\u20ac\u0000"])");
    QTest::newRow("surrogate pair") << QByteArray(R"(["\ud83d\ude00", "a\uD83D\uDE00b"])");
    QTest::newRow("non-ASCII text and key")
        << QByteArray("{\"cl\xc3\xa9\": \"\xe2\x82\xac \xf0\x9f\x98\x80 \xef\xbf\xbe\"}");
    QTest::newRow("nested") << QByteArray(R"([[[[{"a": [{"b": "c"}]}]]]])");
    QTest::newRow("empty text and key") << QByteArray(R"({"": ""})");
    QTest::newRow("escaped key") << QByteArray(R"({"\u0061": 1, "b\n": 2})");
    QTest::newRow("negative zero") << QByteArray("[-0]");
    QTest::newRow("stored date") << QByteArray(R"([{"__d": 86400000}, {"__d": 1, "x": 2}])");
    QTest::newRow("stored map and value")
        << QByteArray(R"([{"__m": {"__d": 5}}, {"__v": [1, "a"]}, {"__t": 7}])");
    QTest::newRow("stored record of an unknown class")
        << QByteArray(R"({"__t": "NoSuchVO", "a": 1})");
    // 64 open lists are taken; the refused rows hold a text with 65.
    QTest::newRow("deepest nesting taken") << QByteArray(64, '[') + QByteArray(64, ']');
}

// Each value taken reads as QJsonDocument reads it, down to integers staying integers.
void tst_JsonTree::readsAsTheDocumentDoes()
{
    QFETCH(QByteArray, text);

    JsonTree json;
    QVERIFY(json.read(text));
    QJsonParseError error{};
    // The brackets let a bare scalar through, since QJsonDocument takes only a list or an object
    // at the top: -42 becomes [-42] and its first element is the expected value.
    const QJsonValue expected = QJsonDocument::fromJson('[' + text + ']', &error).array().first();
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonValue actual = json.root().toJsonValue();
    QCOMPARE(actual, expected);
    QCOMPARE(StrictCompare::difference(actual.toVariant(), expected.toVariant()), QString());
    // Read into a QVariant straight from the tree, as the records read the document's value.
    QCOMPARE(
        StrictCompare::difference(json.root().toVariant(),
                                  Records::fromJson(expected, QMetaType::fromType<QVariant>())),
        QString());
    if (!expected.isObject())
        return;
    const QJsonObject object = expected.toObject();
    // With the sizes equal and every expected key found, the tree can have neither a missing nor
    // an extra member.
    QCOMPARE(json.root().size(), object.size());
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        QCOMPARE(json.root().value(it.key()).toJsonValue(), it.value());
    QVERIFY(json.root().value(u"absent").isUndefined());
}

// Not every row is bad JSON. Reals, exponents, long integers, repeated keys and deep nesting can
// be legal, and read() still refuses them, so false means not taken rather than malformed.
void tst_JsonTree::leavesWhatIsInDoubt_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("blank") << QByteArray(" \n ");
    QTest::newRow("trailing garbage") << QByteArray("{} x");
    QTest::newRow("two values") << QByteArray("1 2");
    QTest::newRow("trailing comma") << QByteArray("[1,]");
    QTest::newRow("missing comma") << QByteArray(R"({"a": 1 "b": 2})");
    QTest::newRow("unterminated") << QByteArray(R"({"a": [1)");
    QTest::newRow("unterminated text") << QByteArray(R"(["abc)");
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf{}");
    QTest::newRow("byte order mark starting a text") << QByteArray("[\"\xef\xbb\xbfk\"]");
    QTest::newRow("byte order mark starting a key") << QByteArray("{\"\xef\xbb\xbfk\": 1}");
    QTest::newRow("escaped byte order mark starting a text") << QByteArray(R"(["\ufeffk"])");
    QTest::newRow("duplicate key") << QByteArray(R"({"a": 1, "a": 1})");
    QTest::newRow("duplicate key in a large object")
        << QByteArray(R"({"a":0,"b":0,"c":0,"d":0,"e":0,"f":0,"g":0,"h":0,"i":0,"c":1})");
    QTest::newRow("real") << QByteArray("[1.0]");
    QTest::newRow("exponent") << QByteArray("[1e2]");
    QTest::newRow("sixteen digits") << QByteArray("[1000000000000000]");
    QTest::newRow("thirty digits") << QByteArray("[-123456789012345678901234567890]");
    QTest::newRow("beyond signed 64 bits") << QByteArray("[18446744073709551615]");
    QTest::newRow("leading zero") << QByteArray("[01]");
    QTest::newRow("bare minus") << QByteArray("[-]");
    QTest::newRow("lone high surrogate") << QByteArray(R"(["\ud83d"])");
    QTest::newRow("lone low surrogate") << QByteArray(R"(["\ude00"])");
    QTest::newRow("high surrogate before a letter") << QByteArray(R"(["\ud83dx"])");
    QTest::newRow("unknown escape") << QByteArray(R"(["\v"])");
    QTest::newRow("short unicode escape") << QByteArray(R"(["\u12"])");
    // The ordinary string literal puts a real tab byte inside the JSON text, whereas the escaped
    // tab of the accepted rows is legal.
    QTest::newRow("control character") << QByteArray("[\"a\tb\"]");
    // C0 80 is a two-byte spelling of U+0000, ED A0 80 would decode to the surrogate U+D800 and F4
    // 90 80 80 to 0x110000, one past the last code point.
    QTest::newRow("overlong UTF-8") << QByteArray("[\"\xc0\x80\"]");
    QTest::newRow("surrogate in UTF-8") << QByteArray("[\"\xed\xa0\x80\"]");
    QTest::newRow("beyond U+10FFFF") << QByteArray("[\"\xf4\x90\x80\x80\"]");
    QTest::newRow("cut UTF-8") << QByteArray("[\"\xe2\x82\"]");
    QTest::newRow("misspelt literal") << QByteArray("[tru]");
    QTest::newRow("deep nesting") << QByteArray(65, '[') + QByteArray(65, ']');
}

void tst_JsonTree::leavesWhatIsInDoubt()
{
    QFETCH(QByteArray, text);

    JsonTree json;
    QVERIFY(!json.read(text));
    QVERIFY(json.root().isUndefined());
}

// Objects past a few members look keys up in a table; every key, and only those, is found.
void tst_JsonTree::looksUpKeysOfLargeObjects()
{
    QJsonObject object;
    // QJsonObject keeps its keys sorted, so the text lists key0, key1, key10, key100 and so on.
    // The numeric order of the lookups below therefore jumps about in the text.
    for (int i = 0; i < 300; ++i)
        object.insert(QStringLiteral("key%1").arg(i), i);
    const QByteArray text = QJsonDocument(object).toJson();
    JsonTree json;
    QVERIFY(json.read(text));
    const JsonTreeValue root = json.root();
    for (int i = 0; i < 300; ++i)
        QCOMPARE(root.value(QStringLiteral("key%1").arg(i)).toDouble(), double(i));
    for (int i = 299; i >= 0; i -= 7)
        QCOMPARE(root.value(QStringLiteral("key%1").arg(i)).toDouble(), double(i));
    // key300 is the first number not inserted, and key is a prefix of every name present, so a
    // match on part of a key would show here.
    QVERIFY(json.root().value(u"key300").isUndefined());
    QVERIFY(json.root().value(u"key").isUndefined());
}

void tst_JsonTree::findsSmallObjectMembersInAnyOrder_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("in the written order") << QStringList{"a", "b", "n", "c", "d"};
    QTest::newRow("backwards") << QStringList{"d", "c", "n", "b", "a"};
    QTest::newRow("absent ones between") << QStringList{"b", "x", "c", "", "a", "z", "d"};
    QTest::newRow("each twice") << QStringList{"c", "c", "a", "a", "d", "d", "n", "b", "b"};
    QTest::newRow("nested key asked of the outer object") << QStringList{"n", "inner", "d", "a"};
}

// Each lookup on the same value starts where the last one ended: whatever the order, each key
// is found and no other, and a key of a nested object is not one of the outer object.
void tst_JsonTree::findsSmallObjectMembersInAnyOrder()
{
    QFETCH(QStringList, keys);
    const QByteArray text = R"({"a":1,"b":2,"n":{"inner":9,"c":8},"c":3,"d":4})";
    JsonTree json;
    QVERIFY(json.read(text));
    const QJsonObject expected = QJsonDocument::fromJson(text).object();
    const JsonTreeValue root = json.root();
    const JsonTreeValue inner = root.value(u"n");
    for (const QString& key : keys) {
        // The key c stands in both objects, as 3 outside and 8 inside, so a lookup in the wrong
        // one shows. An absent key gives undefined on both sides of the comparison. Asking the two
        // values in turn also shows that neither disturbs the other's position.
        QCOMPARE(root.value(key).toJsonValue(), expected.value(key));
        QCOMPARE(inner.value(key).toJsonValue(), expected.value("n").toObject().value(key));
    }
}

QTEST_GUILESS_MAIN(tst_JsonTree)
#include "tst_JsonTree.moc"
