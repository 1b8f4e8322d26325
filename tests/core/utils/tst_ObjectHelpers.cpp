/*
 * Runs static helpers of Utils, AppUtils and ObjectTranslator under Qt Test, using two gadget
 * types declared here as the records to convert. Qt Test calls init before and cleanup after each
 * test function and each data row, so no case inherits storage from the one before. A slot ending
 * in _data fills a table, and the slot of the same name fetches one row of it per run. Where the
 * order of a list matters, names reduces the entries to their name texts so that they can be
 * compared with a plain string list.
 */
#include "core/utils/AppUtils.h"
#include "core/utils/ObjectTranslator.h"
#include "core/utils/Utils.h"
#include "support/TempAppStorage.h"

#include <QTest>

#include <cmath>

// A record with plain fields and accessor properties, as the record classes declare them.
struct SampleAddressVO {
    // Q_GADGET gives a plain value type a static meta-object, so its properties can be read and
    // written by name without QObject. The tests depend on how each property is declared: MEMBER
    // fields, READ/WRITE accessors and a property with READ alone are treated differently in the
    // conversion to a map.
    Q_GADGET
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool active MEMBER active)
    Q_PROPERTY(QVariantList tags MEMBER tags)
    Q_PROPERTY(double level READ level WRITE setLevel)
    Q_PROPERTY(bool visible READ visible WRITE setVisible)
    Q_PROPERTY(int version READ version)
public:
    int count = 0;
    QString name;
    bool active = false;
    QVariantList tags;
    // Exposed only through the level property and its accessors, so a converted map has the key
    // "level", not the member's name.
    double m_level = 0;
    bool m_visible = false;

    double level() const { return m_level; }
    void setLevel(double value) { m_level = value; }
    bool visible() const { return m_visible; }
    void setVisible(bool value) { m_visible = value; }
    int version() const { return 7; }
    // The setter that moc generates for a MEMBER property compares the old and new values, so
    // SampleHolderVO::address needs this type to be comparable.
    bool operator==(const SampleAddressVO&) const = default;
};

struct SampleHolderVO {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(SampleAddressVO address MEMBER address)
public:
    // A non-empty default lets mapToRecord tell an untouched field from one that was cleared.
    QString id = QStringLiteral("none");
    SampleAddressVO address;
};

namespace {
// Builds a two-entry map for the list tests. The key should differ from "name", because the later
// pair would replace it.
QVariantMap item(const QString& key, const QVariant& value, const QString& name = {})
{
    return {{key, value}, {QStringLiteral("name"), name}};
}

// Adds one text per entry, in list order, so a comparison also catches missing or extra entries.
QStringList names(const QVariantList& list)
{
    QStringList result;
    for (const QVariant& entry : list)
        result << Utils::fieldOf(entry, QStringLiteral("name")).toString();
    return result;
}
} // namespace

// Records to maps and back, list helpers, address texts, geocoding queries and video ids.
class tst_ObjectHelpers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void recordToMapLeavesBlankFieldsOut();
    void recordToMapKeepsZeroAccessorsButNotNaN();
    void mapToRecord();
    void blankEntriesRemoved();
    void smallMapHelpers();
    void cloneIsIndependent();
    void isArray_data();
    void isArray();
    void sortByFields();
    void findingItems();
    void leadingRunStopsAtTheFirstDifference();
    void removesOnlyTheFirstMatch();
    void randomHelpers();
    void representatives();
    void addressLines();
    void geocodingQuery_data();
    void geocodingQuery();
    void geocodingQueryOfAList();
    void videoIds_data();
    void videoIds();

private:
    // Owned here and held only between init and cleanup, which also runs when a test function
    // fails.
    std::unique_ptr<TempAppStorage> m_storage;
};

void tst_ObjectHelpers::init()
{
    // cleanup has already emptied the pointer, so two storages never exist at the same time.
    m_storage = std::make_unique<TempAppStorage>();
}

void tst_ObjectHelpers::cleanup()
{
    m_storage.reset();
}

void tst_ObjectHelpers::recordToMapLeavesBlankFieldsOut()
{
    SampleAddressVO record;
    // fromValue copies the record into the variant. Later changes to the record don't reach this
    // map, hence the second conversion below.
    QVariantMap map = Utils::convertVoToObject(QVariant::fromValue(record));
    // Zero, empty text, false and an empty list in MEMBER fields get no key at all. contains is
    // needed here, since value() on a missing key would convert to the same blank values.
    QVERIFY(!map.contains(QStringLiteral("count")));
    QVERIFY(!map.contains(QStringLiteral("name")));
    QVERIFY(!map.contains(QStringLiteral("active")));
    QVERIFY(!map.contains(QStringLiteral("tags")));
    // The getter returns 7, so being blank is not why this key is absent. It is the one property
    // without WRITE.
    QVERIFY(!map.contains(QStringLiteral("version")));

    record.count = 3;
    record.name = QStringLiteral("Main St");
    record.active = true;
    record.tags = {QStringLiteral("home")};
    map = Utils::convertVoToObject(QVariant::fromValue(record));
    QCOMPARE(map.value(QStringLiteral("count")).toInt(), 3);
    QCOMPARE(map.value(QStringLiteral("name")).toString(), QStringLiteral("Main St"));
    QCOMPARE(map.value(QStringLiteral("active")).toBool(), true);
    QCOMPARE(map.value(QStringLiteral("tags")).toList().size(), 1);
    // An invalid variant gives an empty map.
    QVERIFY(Utils::convertVoToObject(QVariant()).isEmpty());
}

// Accessor properties follow another rule than MEMBER fields: visible gets a key while false,
// although active would not. A level that is not a number is still left out.
void tst_ObjectHelpers::recordToMapKeepsZeroAccessorsButNotNaN()
{
    SampleAddressVO record;
    QVariantMap map = Utils::convertVoToObject(QVariant::fromValue(record));
    QCOMPARE(map.value(QStringLiteral("level")).toDouble(), 0.0);
    QCOMPARE(map.value(QStringLiteral("visible")).toBool(), false);
    record.m_level = std::nan("");
    map = Utils::convertVoToObject(QVariant::fromValue(record));
    QVERIFY(!map.contains(QStringLiteral("level")));
    QVERIFY(map.contains(QStringLiteral("visible")));
}

void tst_ObjectHelpers::mapToRecord()
{
    // Covers three cases at once: a key without a matching property is ignored, a nested map
    // becomes a nested record, and the text "4" is converted to the int 4.
    const QVariantMap map{
        {QStringLiteral("id"), QStringLiteral("A1")},
        {QStringLiteral("unknown"), 5},
        {QStringLiteral("address"), QVariantMap{{QStringLiteral("count"), QStringLiteral("4")},
                                                {QStringLiteral("level"), 2.5}}}};
    const SampleHolderVO holder = ObjectTranslator::objectToInstance<SampleHolderVO>(map);
    QCOMPARE(holder.id, QStringLiteral("A1"));
    QCOMPARE(holder.address.count, 4);
    QCOMPARE(holder.address.level(), 2.5);
    // The nested map has no "name" key, so the field keeps its default.
    QCOMPARE(holder.address.name, QString());

    const SampleHolderVO defaults = ObjectTranslator::objectToInstance<SampleHolderVO>({});
    QCOMPARE(defaults.id, QStringLiteral("none"));
    // The overload taking a runtime type returns an invalid variant for int, which has no
    // properties to fill.
    QVERIFY(!ObjectTranslator::objectToInstance({}, QMetaType::fromType<int>()).isValid());
}

void tst_ObjectHelpers::blankEntriesRemoved()
{
    // Of these eight entries the first five count as blank. The text "0" stays, although the
    // number 0 goes.
    QVariantMap map{{QStringLiteral("zero"), 0},
                    {QStringLiteral("false"), false},
                    {QStringLiteral("empty"), QString()},
                    {QStringLiteral("null"), QVariant()},
                    {QStringLiteral("list"), QVariantList{}},
                    {QStringLiteral("text"), QStringLiteral("x")},
                    {QStringLiteral("one"), 1},
                    {QStringLiteral("zero text"), QStringLiteral("0")}};
    Utils::removeBlankProFromObj(map);
    // QMap returns its keys sorted, so the expected list is alphabetical and not in order of
    // insertion.
    QCOMPARE(map.keys(), (QStringList{"one", "text", "zero text"}));
}

void tst_ObjectHelpers::smallMapHelpers()
{
    QVariantMap map{{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}, {QStringLiteral("c"), 3}};
    // The key "z" is not in the map and is passed over without effect.
    Utils::removePropertyFromObject(
        map, {QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("z")});
    QCOMPARE(map.keys(), QStringList{QStringLiteral("b")});
    QCOMPARE(Utils::dictionaryToArray(map), QVariantList{2});
    const QVariantMap error =
        Utils::createErrorObj({{QStringLiteral("errCd"), QStringLiteral("E12")},
                               {QStringLiteral("errMsg"), QStringLiteral("Bad")}});
    // The values of errCd and errMsg come back under the keys code and message.
    QCOMPARE(error, (QVariantMap{{QStringLiteral("code"), QStringLiteral("E12")},
                                 {QStringLiteral("message"), QStringLiteral("Bad")}}));
}

void tst_ObjectHelpers::cloneIsIndependent()
{
    const QVariantMap original{{QStringLiteral("inner"), QVariantMap{{QStringLiteral("x"), 1}}}};
    QVariantMap copy = Utils::cloneObject(original).toMap();
    // toMap returns a copy, so the changed inner map has to be inserted again before the clone
    // really differs from the original.
    QVariantMap inner = copy.value(QStringLiteral("inner")).toMap();
    inner.insert(QStringLiteral("x"), 2);
    copy.insert(QStringLiteral("inner"), inner);
    QCOMPARE(original.value(QStringLiteral("inner")).toMap().value(QStringLiteral("x")).toInt(), 1);
    SampleAddressVO record;
    record.count = 5;
    // A record held in a variant keeps its type when cloned and does not turn into a map.
    QCOMPARE(Utils::cloneObject(QVariant::fromValue(record)).value<SampleAddressVO>().count, 5);
}

void tst_ObjectHelpers::isArray_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("array");
    // Lists count as arrays even when empty, and so does text. A map, a number and an invalid
    // variant do not.
    QTest::newRow("list") << QVariant(QVariantList{1}) << true;
    QTest::newRow("text list") << QVariant(QStringList{}) << true;
    QTest::newRow("text") << QVariant(QStringLiteral("abc")) << true;
    QTest::newRow("map") << QVariant(QVariantMap{}) << false;
    QTest::newRow("number") << QVariant(3) << false;
    QTest::newRow("nothing") << QVariant() << false;
}

void tst_ObjectHelpers::isArray()
{
    QFETCH(QVariant, value);
    QFETCH(bool, array);
    QCOMPARE(Utils::isArray(value), array);
}

void tst_ObjectHelpers::sortByFields()
{
    // The two entries of rank 10 are named "b" and "A", in that order, which shows both whether
    // equal ranks keep their places and how a second sort field treats case.
    const QVariantList list{item(QStringLiteral("rank"), 10, QStringLiteral("b")),
                            item(QStringLiteral("rank"), 9, QStringLiteral("a")),
                            item(QStringLiteral("rank"), 10, QStringLiteral("A")),
                            item(QStringLiteral("rank"), 100, QStringLiteral("c"))};
    const QString rank = QStringLiteral("rank");
    // Compared as numbers, the ranks give 9, 10, 10, 100.
    QCOMPARE(names(Utils::arrayCollectionSort(list, {rank}, true)),
             (QStringList{"a", "b", "A", "c"}));
    // Descending order is not the ascending result reversed: that would give c, A, b, a, but equal
    // ranks still keep their input order.
    QCOMPARE(names(Utils::arrayCollectionSort(list, {rank}, true, true)),
             (QStringList{"c", "b", "A", "a"}));
    // As texts "100" sorts before "9"; equal ranks keep their order.
    QCOMPARE(names(Utils::arrayCollectionSort(list, {rank})), (QStringList{"b", "A", "c", "a"}));
    // Locale collation puts "A" before "b" whatever the case.
    QCOMPARE(names(Utils::arrayCollectionSort(list, {rank, QStringLiteral("name")})),
             (QStringList{"A", "b", "c", "a"}));
    QCOMPARE(names(Utils::CopyArrayCollection(list)), names(list));
}

void tst_ObjectHelpers::findingItems()
{
    const QVariantList list{item(QStringLiteral("code"), QStringLiteral("AB")),
                            item(QStringLiteral("code"), QStringLiteral("Cd"))};
    // The match ignores case, so "cD" finds "Cd" at index 1. Without a match the result is -1.
    QCOMPARE(Utils::getItemIndexByField(list, QStringLiteral("code"), QStringLiteral("cD")), 1);
    QCOMPARE(Utils::getItemIndexByField(list, QStringLiteral("code"), QStringLiteral("x")), -1);
}

void tst_ObjectHelpers::leadingRunStopsAtTheFirstDifference()
{
    const QString level = QStringLiteral("level");
    const QVariantList list{item(level, QStringLiteral("Gold"), QStringLiteral("1")),
                            item(level, QStringLiteral("gold"), QStringLiteral("2")),
                            item(level, QStringLiteral("Silver"), QStringLiteral("3")),
                            item(level, QStringLiteral("Gold"), QStringLiteral("4")),
                            item(level, QString(), QStringLiteral("5")),
                            item(level, QStringLiteral("Gold"), QStringLiteral("6"))};
    // Case is ignored, so entries 1 and 2 match. Silver ends the run, and the later Gold entries 4
    // and 6 are not collected.
    QCOMPARE(names(Utils::getAllSortItemsByFilter(list, level, QStringLiteral("GOLD"))),
             (QStringList{"1", "2"}));
    // The filter "<>" accepts every non-blank value, so the run goes on until entry 5, whose level
    // is empty.
    QCOMPARE(names(Utils::getAllSortItemsByFilter(list, level, QStringLiteral("<>"))),
             (QStringList{"1", "2", "3", "4"}));
    // The first entry is not silver, so the run ends before it starts, although entry 3 would
    // match.
    QVERIFY(Utils::getAllSortItemsByFilter(list, level, QStringLiteral("silver")).isEmpty());
}

void tst_ObjectHelpers::removesOnlyTheFirstMatch()
{
    QVariantList list{item(QStringLiteral("id"), 1, QStringLiteral("a")),
                      item(QStringLiteral("id"), 2, QStringLiteral("b")),
                      item(QStringLiteral("id"), 1, QStringLiteral("c"))};
    // Changes the list in place. Entry "c" also has id 1 but stays, because removal ends after
    // "a".
    Utils::removeItemsByPropertyValue(list, QStringLiteral("id"), 1);
    QCOMPARE(names(list), (QStringList{"b", "c"}));
    Utils::removeItemsByPropertyValue(list, QStringLiteral("id"), 9);
    QCOMPARE(list.size(), 2);
}

void tst_ObjectHelpers::randomHelpers()
{
    // Equal bounds leave a single possible result. The loop then checks that draws stay between
    // the bounds, both of them allowed.
    QCOMPARE(Utils::getRandomNumber(4, 4), 4);
    for (int i = 0; i < 200; ++i) {
        const int n = Utils::getRandomNumber(-1, 1);
        QVERIFY(n >= -1 && n <= 1);
    }
    const QVariantList list{1, 2, 3, 4, 5, 6};
    QVariantList shuffled = Utils::doRandomSort(list);
    // The shuffled order can't be predicted, so it is sorted back to show that no value was lost,
    // added or repeated.
    std::sort(shuffled.begin(), shuffled.end(),
              [](const QVariant& a, const QVariant& b) { return a.toInt() < b.toInt(); });
    QCOMPARE(shuffled, list);
}

void tst_ObjectHelpers::representatives()
{
    const QVariantList list{QVariantMap{{QStringLiteral("acctNr"), 12},
                                        {QStringLiteral("custTyp"), QStringLiteral("AN")}},
                            QVariantMap{{QStringLiteral("acctNr"), 34},
                                        {QStringLiteral("custTyp"), QStringLiteral("AE")}}};
    // The account number is stored as an int and searched for as text, and they still match.
    QCOMPARE(AppUtils::getExistingRep(list, QStringLiteral("34"))
                 .toMap()
                 .value(QStringLiteral("acctNr"))
                 .toInt(),
             34);
    QVERIFY(!AppUtils::getExistingRep(list, 99).isValid());
    // The entry with custTyp "AE" is chosen over the "AN" one before it. With the "AN" entry
    // alone, the result is invalid.
    QCOMPARE(
        AppUtils::getActiveRepresentative(list).toMap().value(QStringLiteral("acctNr")).toInt(),
        34);
    QVERIFY(!AppUtils::getActiveRepresentative({list.at(0)}).isValid());
}

void tst_ObjectHelpers::addressLines()
{
    // Two of these four fields yield a line. The zero zip and the empty city add neither text nor
    // a line break.
    const QVariantMap lineAndState{{QStringLiteral("addrStCd"), QStringLiteral("NY")},
                                   {QStringLiteral("addrLine7Txt"), QStringLiteral("Building 7")},
                                   {QStringLiteral("addrZipCd"), 0},
                                   {QStringLiteral("addrCityNm"), QString()}};
    QCOMPARE(Utils::parseAddrToString(lineAndState), QStringLiteral("Building 7\nNY"));
    const QVariantMap full{{QStringLiteral("opengHrsTxt"), QStringLiteral("9-5")},
                           {QStringLiteral("addrCareOfNm"), QStringLiteral("Ann")},
                           {QStringLiteral("addrZipCd"), 10001}};
    // A non-zero numeric zip is written out as text on its own line.
    QCOMPARE(Utils::parseAddrToString(full), QStringLiteral("Ann\n10001\n9-5"));
    QCOMPARE(Utils::parseAddrToString(QVariantMap{}), QString());
}

void tst_ObjectHelpers::geocodingQuery_data()
{
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("query");
    // The outer spaces go, the double space becomes a single plus, and the parts are joined with a
    // comma and a plus.
    QTest::newRow("trimmed and joined")
        << QStringList{" 12 Main  St ", "Springfield"} << "12+Main+St,+Springfield";
    // Leading empty parts leave no separators behind.
    QTest::newRow("market only") << QStringList{"", "", "", "", "FR"} << "FR";
    QTest::newRow("nothing") << QStringList{} << "";
    // A plus stands for a space in the result, so a literal plus must become %2B to stay distinct.
    // The commas between parts are not encoded.
    QTest::newRow("query characters encoded")
        << QStringList{"1 Rue & Co", "Paris#top", "a=b", "x+y"}
        << "1+Rue+%26+Co,+Paris%23top,+a%3Db,+x%2By";
    // The letter is encoded as its two UTF-8 bytes, C3 and BC.
    QTest::newRow("non-ASCII encoded") << QStringList{QString::fromUtf8("Zürich")} << "Z%C3%BCrich";
    // The fifth part keeps its leading space, which turns into a plus, while the first part in the
    // row above loses its outer spaces.
    QTest::newRow("last parts not trimmed") << QStringList{"", "", "", "", " FR"} << "+FR";
}

void tst_ObjectHelpers::geocodingQuery()
{
    QFETCH(QStringList, parts);
    QFETCH(QString, query);
    // Rows list only the parts they need. The call below reads indexes 0 to 6, so shorter lists
    // are padded first.
    while (parts.size() < 7)
        parts.append(QString());
    QCOMPARE(Utils::getAddressURLForGoogleAPI(parts.at(0), parts.at(1), parts.at(2), parts.at(3),
                                              parts.at(4), parts.at(5), parts.at(6)),
             query);
}

void tst_ObjectHelpers::geocodingQueryOfAList()
{
    // Four entries give three parts: of the two blank entries, one disappears and the other leaves
    // an empty part between two separators.
    QCOMPARE(Utils::getURLForGoogleAPI(
                 {QStringLiteral(" a b "), QString(), QStringLiteral("  "), QStringLiteral("c&d")}),
             QStringLiteral("a+b,+,+c%26d"));
    QCOMPARE(Utils::getURLForGoogleAPI({}), QString());
}

void tst_ObjectHelpers::videoIds_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("thumbnail");
    QTest::newRow("plain") << "https://www.youtube.com/watch?v=abc123"
                           << "abc123"
                           << "https://img.youtube.com/vi/abc123/default.jpg";
    // The id ends at the ampersand, or in the next row at the hash sign, so what follows never
    // reaches the thumbnail address.
    QTest::newRow("further parameters") << "https://www.youtube.com/watch?v=abc123&t=30"
                                        << "abc123"
                                        << "https://img.youtube.com/vi/abc123/default.jpg";
    QTest::newRow("fragment") << "https://www.youtube.com/watch?v=abc123#t=1m"
                              << "abc123"
                              << "https://img.youtube.com/vi/abc123/default.jpg";
    // A link with two "v=" markers gives no id rather than the first one, just like a link with
    // none.
    QTest::newRow("two v=") << "https://www.youtube.com/watch?v=abc&v=def"
                            << ""
                            << "";
    QTest::newRow("no v=") << "https://youtu.be/abc"
                           << ""
                           << "";
}

void tst_ObjectHelpers::videoIds()
{
    QFETCH(QString, link);
    QFETCH(QString, id);
    QFETCH(QString, thumbnail);
    QCOMPARE(Utils::getYouTubeVideoID(link), id);
    // When no id is found, the thumbnail is empty too, not an address with a gap in it.
    QCOMPARE(Utils::getYouTubeThumbnail(link), thumbnail);
}

// Creates a QCoreApplication, so the tests run without a display, and code that needs a GUI
// application can't be tested here.
QTEST_GUILESS_MAIN(tst_ObjectHelpers)
#include "tst_ObjectHelpers.moc"
