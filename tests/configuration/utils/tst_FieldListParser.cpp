/*
 * Feeds small JSON snippets to FieldListParser::parse and checks which entries it keeps, how their
 * values end up in FieldItemVO, and which failure it reports. Entries pass through two filters,
 * visibility and an optional list of allowed names, and labels bypass both. Kept entries stay in
 * the order of the input. A bad list gives an empty result, so the failure value is what sets it
 * apart from a list that was simply empty.
 */
#include "configuration/utils/AppConfigParser.h"
#include "configuration/utils/FieldListParser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using Failure = FieldListParser::Failure;
using AllowedNames = std::optional<QStringList>;
// Lets the data tables carry these types, since addColumn and QFETCH pass values through QVariant.
// The macro belongs at global scope, so it stands before the unnamed namespace.
Q_DECLARE_METATYPE(AllowedNames)
Q_DECLARE_METATYPE(FieldListParser::Failure)

namespace {
// Wraps the text in an array because a JSON document accepts only an array or an object at the
// top, and the tests also need a bare null, number or string. Malformed text gives an Undefined
// value and no error, so a typo in a row shows up only as an odd parse result.
QJsonValue json(const QByteArray& text)
{
    return QJsonDocument::fromJson("[" + text + "]").array().first();
}
} // namespace

class tst_FieldListParser : public QObject {
    Q_OBJECT
private slots:
    void keepsLabelsAndVisibleAllowedEntries_data();
    void keepsLabelsAndVisibleAllowedEntries();
    void fillsTheDescriptionFromTheEntry();
    void entryKeysLeftOutKeepTheirInitialValues();
    void keepsTheOrderOfTheList();
    void badListsFail_data();
    void badListsFail();
};

// A label is kept whatever its visible flag or name. Another entry needs visible to be true, 1 or
// "1" and, if a list of names is given, an exact match in it, case included.
void tst_FieldListParser::keepsLabelsAndVisibleAllowedEntries_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<AllowedNames>("allowed");
    QTest::addColumn<bool>("kept");

    // Holds no list at all, so names are not restricted. That differs from an optional holding an
    // empty list, which admits no names and leaves only labels.
    const AllowedNames any;
    // This is the parser's own list, so the rows below rely on it containing cntyCd and not
    // favouriteColour.
    const AllowedNames customer = AppConfigParser::customerFormFields;
    QTest::newRow("visible true") << QByteArray(R"({"name":"a","visible":true})") << any << true;
    QTest::newRow("visible 1") << QByteArray(R"({"name":"a","visible":1})") << any << true;
    QTest::newRow("visible \"1\"") << QByteArray(R"({"name":"a","visible":"1"})") << any << true;
    // The word true counts as a JSON boolean but not as a string.
    QTest::newRow("visible \"true\" is not enough")
        << QByteArray(R"({"name":"a","visible":"true"})") << any << false;
    QTest::newRow("visible 0") << QByteArray(R"({"name":"a","visible":0})") << any << false;
    QTest::newRow("visible missing") << QByteArray(R"({"name":"a"})") << any << false;
    QTest::newRow("visible null") << QByteArray(R"({"name":"a","visible":null})") << any << false;
    QTest::newRow("label without visible")
        << QByteArray(R"({"name":"note","input_type":"label"})") << any << true;
    QTest::newRow("label with visible false")
        << QByteArray(R"({"name":"note","input_type":"label","visible":false})") << any << true;
    QTest::newRow("label with a name outside the allowed")
        << QByteArray(R"({"name":"note","input_type":"label"})") << customer << true;
    QTest::newRow("allowed name") << QByteArray(R"({"name":"cntyCd","visible":1})") << customer
                                  << true;
    QTest::newRow("name outside the allowed, though visible")
        << QByteArray(R"({"name":"favouriteColour","visible":1})") << customer << false;
    QTest::newRow("allowed names match case")
        << QByteArray(R"({"name":"CNTYCD","visible":1})") << customer << false;
    // The list holds the text "5" and the entry the number 5; the name is not converted before
    // matching.
    QTest::newRow("a number is no allowed name")
        << QByteArray(R"({"name":5,"visible":1})") << AllowedNames(QStringList{"5"}) << false;
    QTest::newRow("an empty allowed list admits labels only")
        << QByteArray(R"({"name":"a","visible":1})") << AllowedNames(QStringList()) << false;
    // A bare string is dropped without failing the list, whereas a null entry fails it.
    QTest::newRow("an entry that is no object") << QByteArray(R"("label")") << any << false;
}

void tst_FieldListParser::keepsLabelsAndVisibleAllowedEntries()
{
    QFETCH(QByteArray, entry);
    QFETCH(AllowedNames, allowed);
    QFETCH(bool, kept);

    // Starts at a failure, so the check below also proves that parse resets it to None on success.
    Failure failure = Failure::NotAList;
    const QList<FieldItemVO> result =
        FieldListParser::parse(json("[" + entry + "]"), allowed, &failure);
    QCOMPARE(failure, Failure::None);
    QCOMPARE(result.size(), kept ? 1 : 0);
}

// Most values become text whatever their JSON type: hierarchy_level 2 turns into "2" and visible
// true into "true". The two groups are integers instead, so list_group "2" becomes 2, and
// field_group 3.7 becomes 3, cut off and not rounded to 4.
void tst_FieldListParser::fillsTheDescriptionFromTheEntry()
{
    const QList<FieldItemVO> result = FieldListParser::parse(json(R"([{
        "name": "pstlCd", "type": "addr", "visible": true, "required": true, "regex": "A-Z0-9",
        "input_type": "list", "hierarchy_level": 2, "request_attribute": "code",
        "attribute_name": "PSTL_CD", "full_attribute_name": "AREA_CD", "native_display_order": 7,
        "translation_value": "Postcode", "list_group": "2", "step_num": "1", "min_year_diff": 16,
        "max_year_diff": "90", "field_group": 3.7, "mbl_regex": "^[0-9]{5}$",
        "mbl_regex_error": "Five digits", "field_list_values": ["a", "b"],
        "admin_required": "true", "code": "X", "label": "ignored"}])"));
    // QCOMPARE leaves the test on a mismatch, so first() is not reached with an empty list.
    QCOMPARE(result.size(), 1);
    const FieldItemVO& item = result.first();
    QCOMPARE(item.name, QStringLiteral("pstlCd"));
    QCOMPARE(item.type, QStringLiteral("addr"));
    QCOMPARE(item.visible, QStringLiteral("true"));
    QCOMPARE(item.required, QStringLiteral("true"));
    // The entry has no editable key; true is what a missing one gives.
    QCOMPARE(item.editable, QStringLiteral("true"));
    QCOMPARE(item.regex, QStringLiteral("A-Z0-9"));
    QCOMPARE(item.input_type, QStringLiteral("list"));
    QCOMPARE(item.hierarchy_level, QStringLiteral("2"));
    QCOMPARE(item.request_attribute, QStringLiteral("code"));
    QCOMPARE(item.attribute_name, QStringLiteral("PSTL_CD"));
    QCOMPARE(item.full_attribute_name, QStringLiteral("AREA_CD"));
    QCOMPARE(item.native_display_order, QStringLiteral("7"));
    // The label is taken from translation_value, and the entry's own label key has no effect.
    QCOMPARE(item.label, QStringLiteral("Postcode"));
    QCOMPARE(item.list_group, 2);
    QCOMPARE(item.step_num, QStringLiteral("1"));
    QCOMPARE(item.min_year_diff, QStringLiteral("16"));
    QCOMPARE(item.max_year_diff, QStringLiteral("90"));
    QCOMPARE(item.field_group, 3);
    QCOMPARE(item.mbl_regex, QStringLiteral("^[0-9]{5}$"));
    QCOMPARE(item.mbl_regex_error, QStringLiteral("Five digits"));
    // An array is joined with commas into one text.
    QCOMPARE(item.field_list_values, QStringLiteral("a,b"));
    // Never set from an entry.
    QCOMPARE(item.admin_required, QStringLiteral(""));
    QCOMPARE(item.code, QStringLiteral(""));
}

void tst_FieldListParser::entryKeysLeftOutKeepTheirInitialValues()
{
    // The first entry turns editable off and the second leaves it out, so both an explicit false
    // and the default are covered.
    const QList<FieldItemVO> result =
        FieldListParser::parse(json(R"([{"visible": 1, "editable": false}, {"visible": 1}])"));
    QCOMPARE(result.size(), 2);
    const FieldItemVO& item = result.first();
    // The keys read on every entry: missing gives no text at all.
    QVERIFY(item.name.isNull());
    QVERIFY(item.type.isNull());
    QVERIFY(item.required.isNull());
    QVERIFY(item.regex.isNull());
    QCOMPARE(item.editable, QStringLiteral("false"));
    QCOMPARE(result.last().editable, QStringLiteral("true"));
    // The keys read when present keep the record's initial values.
    QCOMPARE(item.input_type, QStringLiteral(""));
    // QCOMPARE treats null and empty strings as equal, so this separate check is what shows that
    // the initial text is empty and not null.
    QVERIFY(!item.input_type.isNull());
    QCOMPARE(item.native_display_order, QStringLiteral("0"));
    QCOMPARE(item.list_group, 0);
    QCOMPARE(item.field_group, 0);
    QCOMPARE(item.label, QStringLiteral(""));
    QCOMPARE(item.mbl_regex_error, QStringLiteral("Please enter valid input"));
}

// native_display_order is only carried along, not used for sorting: c with 3 stays ahead of a with
// 1, and the hidden entry between them just drops out.
void tst_FieldListParser::keepsTheOrderOfTheList()
{
    const QList<FieldItemVO> result = FieldListParser::parse(json(R"([
        {"name": "c", "visible": 1, "native_display_order": "3"},
        {"name": "hidden", "visible": 0},
        {"name": "a", "visible": 1, "native_display_order": "1"}])"));
    QCOMPARE(result.size(), 2);
    QCOMPARE(result.at(0).name, QStringLiteral("c"));
    QCOMPARE(result.at(1).name, QStringLiteral("a"));
}

void tst_FieldListParser::badListsFail_data()
{
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<Failure>("failure");

    // A null in place of the list is accepted as an empty one, unlike a null inside the list.
    QTest::newRow("null is an empty list") << QByteArray("null") << Failure::None;
    QTest::newRow("an empty list") << QByteArray("[]") << Failure::None;
    QTest::newRow("an object") << QByteArray(R"({"name":"a","visible":1})") << Failure::NotAList;
    // A string that happens to contain JSON is not parsed a second time, so it is no list.
    QTest::newRow("a text") << QByteArray(R"("[]")") << Failure::NotAList;
    QTest::newRow("a number") << QByteArray("0") << Failure::NotAList;
    // One null entry discards the whole result, including the good entry already read before it.
    QTest::newRow("a null entry after good ones")
        << QByteArray(R"([{"name":"a","visible":1}, null])") << Failure::NullEntry;
}

// The result is empty in every row, those without a failure included, so callers who need to know
// why have to pass the failure pointer.
void tst_FieldListParser::badListsFail()
{
    QFETCH(QByteArray, fields);
    QFETCH(Failure, failure);

    Failure reported = Failure::None;
    const QList<FieldItemVO> result = FieldListParser::parse(json(fields), std::nullopt, &reported);
    QCOMPARE(reported, failure);
    QVERIFY(result.isEmpty());
    // QJsonObject gives Undefined for a missing key, so a reply without the list also yields no
    // fields. The call shows that the allowed names and the failure pointer may both be left out.
    QVERIFY(FieldListParser::parse(QJsonValue(QJsonValue::Undefined)).isEmpty());
}

QTEST_GUILESS_MAIN(tst_FieldListParser)
#include "tst_FieldListParser.moc"
