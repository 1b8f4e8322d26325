/*
 * Feeds small JSON answers to AppConfigParser and checks the settings record, the failure and the
 * key that come back. Most tests wrap a few members with answer(), parse them with or without an
 * earlier record and compare one field found by its name. Parsing only returns a Result; publish()
 * is the separate step that writes to the static values in Utils and AppConstants, and two tests
 * check that split. The last test runs the flat reading and the document reading on the same
 * bodies and demands equal results, so a rule changed in one reading has to be changed in the
 * other.
 */
#include "configuration/utils/AppConfigParser.h"
#include "configuration/utils/FieldListParser.h"
#include "core/constants/AppConstants.h"
#include "core/records/RecordType.h"
#include "core/storage/Assets.h"
#include "core/utils/Utils.h"
#include "support/StrictCompare.h"
#include "support/TempAppStorage.h"

#include <QTest>

#include <cmath>

using Failure = AppConfigParser::Failure;
// Lets a Failure be a column type in the test data. The macro has to stand at global scope,
// outside the unnamed namespace below.
Q_DECLARE_METATYPE(AppConfigParser::Failure)

namespace {
// A "getAppConfig" answer whose settings object holds updatedAt and the given members.
QByteArray answer(const QByteArray& members = {})
{
    // The date is part of each answer built here, because one without it fails with NoUpdatedAt
    // before a row could show what it is about.
    QByteArray settings = R"("updatedAt": "2026-01-02T03:04:05")";
    // The comma is added only when members follow; a trailing one would make the JSON invalid.
    if (!members.isEmpty())
        settings += ", " + members;
    // The three closing braces end appConfig, getAppConfigResp and the outer object. Members must
    // therefore be bare "key": value pairs without braces of their own.
    return R"({"getAppConfigResp": {"appConfig": {)" + settings + "}}}";
}

// A field of the record by name; "fullRepOrdering.x" is a field of the block.
QVariant fieldValue(const AppConfigVO& settings, const QString& path)
{
    // The dot is part of the prefix, so plain "fullRepOrdering" falls through and reads the block
    // field of the settings itself.
    if (path.startsWith(QLatin1String("fullRepOrdering."))) {
        const FullRepOrderingVO* block = settings.fullRepOrderingBlock();
        // Without a block there is nothing to read from. The marker text differs from what the
        // rows expect, so the row fails with a readable value instead of a null pointer being
        // read.
        if (!block)
            return QStringLiteral("<no block>");
        // "fullRepOrdering." has 16 characters, so "fullRepOrdering.allowInbox" leaves
        // "allowInbox" as the field name.
        return RecordType::of<FullRepOrderingVO>().field(path.mid(16))->read(block);
    }
    return RecordType::of<AppConfigVO>().field(path)->read(&settings);
}

// Compares a text with its nullness, since a text the answer lacks is no text at all.
void compareField(const AppConfigVO& settings, const QString& path, const QVariant& expected)
{
    const QVariant actual = fieldValue(settings, path);
    // The type of the expected value picks the comparison, so a row for a text field has to give a
    // QString and not a number.
    if (expected.metaType().id() == QMetaType::QString) {
        QCOMPARE(actual.toString(), expected.toString());
        // QString() and "" compare equal in Qt, so the check above cannot tell a missing text from
        // an empty one. This one does.
        QCOMPARE(actual.toString().isNull(), expected.toString().isNull());
        return;
    }
    // A failed QCOMPARE returns from this helper only and not from the test that called it, so the
    // tests call it as their last step.
    QCOMPARE(actual, expected);
}

QByteArray packaged(const QString& path)
{
    QByteArray body;
    // Ends the program at once. The check macros of Qt Test return without a value, so they do not
    // fit a function that returns one, and this one is also called while rows are being built.
    if (!Assets::read(path, &body))
        qFatal("missing packaged file %s", qPrintable(path));
    return body;
}
} // namespace

// Each function ending in _data() fills the rows for the test of the same name, which then runs
// once for each row.
class tst_AppConfigParser : public QObject {
    Q_OBJECT
private slots:
    void init();
    void conversion_data();
    void conversion();
    void laterLoadsKeepOrReplace_data();
    void laterLoadsKeepOrReplace();
    void fieldListsOfTheSettings();
    void pickUpFormGainsTheDistanceEntry_data();
    void pickUpFormGainsTheDistanceEntry();
    void badAnswersFailAndChangeNothing_data();
    void badAnswersFailAndChangeNothing();
    void fullOrderingSwitchIsClearedOutsideASync();
    void formattingValuesReachTheCurrencyFormatter();
    void packagedAnswersParse_data();
    void packagedAnswersParse();
    void bothReadingsAgree_data();
    void bothReadingsAgree();

private:
    std::unique_ptr<TempAppStorage> m_storage;
};

// Runs before each data row as well, so a row does not share its storage object with the row
// before.
void tst_AppConfigParser::init()
{
    m_storage = std::make_unique<TempAppStorage>();
}

void tst_AppConfigParser::conversion_data()
{
    QTest::addColumn<QByteArray>("members");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("expected");

    // A null text, which compareField() keeps apart from "".
    const QString none;
    // An empty block is enough to switch on the rules that apply only when the answer has one,
    // such as reading the date formats.
    const QByteArray block = R"("fullRepOrdering": {})";
    auto row = [](const char* name, const QByteArray& members, const QString& field,
                  const QVariant& expected) {
        QTest::newRow(name) << members << field << expected;
    };

    // Integers: cut toward zero to 32 bits; true 1; false, null and non-numbers 0.
    row("maxSearchResults missing gives 5", {}, "maxSearchResults", 5);
    // Cutting gives -7, where rounding down or to the nearest would give -8.
    row("integer cut toward zero", R"("maxSearchResults": -7.9)", "maxSearchResults", -7);
    // 4294967301 is 2^32 + 5, and the low 32 bits leave 5.
    row("integer wraps past 32 bits", R"("maxSearchResults": 4294967301)", "maxSearchResults", 5);
    // 2147483648 is 2^31, one more than the largest 32-bit integer, so it turns into the smallest
    // one.
    row("integer wraps to negative", R"("maxSearchResults": 2147483648)", "maxSearchResults",
        int(-2147483648LL));
    row("integer from true", R"("maxSearchResults": true)", "maxSearchResults", 1);
    row("integer from false", R"("maxSearchResults": false)", "maxSearchResults", 0);
    row("integer from null", R"("maxSearchResults": null)", "maxSearchResults", 0);
    // The whole text has to be a number; the leading 12 is not picked out.
    row("integer from 12abc", R"("maxSearchResults": "12abc")", "maxSearchResults", 0);
    row("integer from empty text", R"("maxSearchResults": "")", "maxSearchResults", 0);
    // Blanks around the number are ignored.
    row("integer from numeric text", R"("maxSearchResults": " 12 ")", "maxSearchResults", 12);
    // On a first load this looks the same as a default for a missing key. The two rules part on a
    // later load: this kind keeps the earlier value, while maxSearchResults goes back to 5.
    row("integer if present keeps its initial value", {}, "campEndedSyncTimeInterval", 30);
    row("refreshDelayForSocialProfile missing gives 60", {}, "refreshDelayForSocialProfile", 60);
    // A real field takes a numeric text too and does not cut it to 2.
    row("real keeps its fraction", R"("tokenExpiryWaitTime": "2.5")", "tokenExpiryWaitTime", 2.5);

    // Texts: the text form of the value; null and a missing key give no text.
    row("text from true", R"("allowSearch": true)", "allowSearch", QStringLiteral("true"));
    // The number is converted first and then written out, so the trailing zero of the answer is
    // lost.
    row("text from a number", R"("allowSearch": 1.50)", "allowSearch", QStringLiteral("1.5"));
    // Whole numbers are written with their digits and without an exponent.
    row("text from a whole number", R"("allowSearch": 1e6)", "allowSearch",
        QStringLiteral("1000000"));
    row("text always: missing gives no text", {}, "allowSearch", none);
    row("text always: null gives no text", R"("allowSearch": null)", "allowSearch", none);
    row("text always: empty stays empty", R"("allowSearch": "")", "allowSearch",
        QStringLiteral(""));
    row("debugMode missing gives 0", {}, "debugMode", QStringLiteral("0"));
    // The default "0" covers only a missing key. A null counts as present and gives no text.
    row("debugMode null gives no text", R"("debugMode": null)", "debugMode", none);
    row("findRepProvinceAvailable missing gives 0", {}, "findRepProvinceAvailable",
        QStringLiteral("0"));
    // Two fields with similar names follow different rules: the province one falls back to "0",
    // this one to no text.
    row("findRepCityAvailable missing gives no text", {}, "findRepCityAvailable", none);
    row("splitCombineSocialPhoneField missing gives 1", {}, "splitCombineSocialPhoneField",
        QStringLiteral("1"));
    row("useProvidedAddressData keeps its initial 0", {}, "useProvidedAddressData",
        QStringLiteral("0"));
    row("appMode rep is upper-cased", R"("appMode": "rep")", "appMode", QStringLiteral("REP"));
    row("appMode missing keeps ALL", {}, "appMode", QStringLiteral("ALL"));
    row("appMode null gives no text", R"("appMode": null)", "appMode", none);
    // Totals follow prices: once showPrice is 0, the "1" sent for showTotals is overruled. The
    // number 0 in the next row has the same effect as the text.
    row("showPrice 0 clears showTotals", R"("showPrice": "0", "showTotals": "1")", "showTotals",
        QStringLiteral("0"));
    row("showPrice number 0 clears showTotals", R"("showPrice": 0, "showTotals": "1")",
        "showTotals", QStringLiteral("0"));
    row("showPrice 1 keeps showTotals", R"("showPrice": "1", "showTotals": "1")", "showTotals",
        QStringLiteral("1"));
    // The value sent is ignored; the field is "0" even when the answer says "1".
    row("isKVEMarket is always 0", R"("isKVEMarket": "1")", "isKVEMarket", QStringLiteral("0"));
    // The text carries no zone, so 03:04:05 is taken as the clock time of the device and not as
    // UTC.
    row("updatedAt is read as local time", {}, "updatedAt",
        QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::LocalTime));

    // Objects and lists arrive as sent.
    row("defaultCampaignObj lands in defaultCampaign",
        R"("defaultCampaignObj": {"campaign_num": "02", "campaign_year": 26})", "defaultCampaign",
        QVariantMap{{"campaign_num", "02"}, {"campaign_year", 26}});
    // A null gives an invalid variant, not an empty map.
    row("object field from null", R"("findRepSettings": null)", "findRepSettings", QVariant());
    // The members of this object are stored in fields of the settings themselves, here with the
    // text "25" turned into an integer.
    row("branch locator keys", R"("branchLocatorSettings": {"maxBranchSearchRadius": "25"})",
        "maxBranchSearchRadius", 25);
    // An empty object is no reset: the limit stays at its initial 200.
    row("branch locator keeps what it lacks", R"("branchLocatorSettings": {})", "branchSearchLimit",
        200);
    // The list is stored as plain maps and not turned into FieldItemVO records, so the sequence
    // stays the number it was.
    row("branch address order as sent",
        R"("branchLocatorSettings": {"branchDetailsAdrrFieldsSeq": [{"name": "a", "sequence": 2}]})",
        "branchDetailsAdrrFieldsSeq", QVariantList{QVariantMap{{"name", "a"}, {"sequence", 2}}});

    // Date formats, read only with the block.
    row("dateFormat without the block stays", R"("dateFormat": "d/m/y")", "dateFormat",
        QStringLiteral("MM/DD/YY"));
    // The key shortDateFormat is stored in the field dateFormatString, which therefore shows the
    // initial value here.
    row("shortDateFormat without the block stays", R"("shortDateFormat": "d/m")",
        "dateFormatString", QStringLiteral("MM/DD"));
    row("use24HourTimeFormat without the block stays", R"("use24HourTimeFormat": 1)",
        "use24HourTimeFormat", 0);
    // Three parts split at slashes are each written in full: d becomes DD, m becomes MM and a
    // single y becomes YYYY.
    row("dateFormat d/m/y", block + R"(, "dateFormat": "d/m/y")", "dateFormat",
        QStringLiteral("DD/MM/YYYY"));
    // Parts that already have two letters are only upper-cased, so yy gives YY and not YYYY.
    row("dateFormat mm/dd/yy", block + R"(, "dateFormat": "mm/dd/yy")", "dateFormat",
        QStringLiteral("MM/DD/YY"));
    // Slashes are the only separator recognised; other formats are stored untouched, without even
    // upper-casing them.
    row("dateFormat without slashes stays as sent", block + R"(, "dateFormat": "dd-mm-yyyy")",
        "dateFormat", QStringLiteral("dd-mm-yyyy"));
    // The long format needs three parts. The short one below accepts two.
    row("dateFormat of two parts stays as sent", block + R"(, "dateFormat": "d/m")", "dateFormat",
        QStringLiteral("d/m"));
    row("shortDateFormat m/d", block + R"(, "shortDateFormat": "m/d")", "dateFormatString",
        QStringLiteral("MM/DD"));
    // In the short format only day and month are doubled; the third part is just upper-cased, so y
    // gives Y.
    row("shortDateFormat of three parts", block + R"(, "shortDateFormat": "d/m/y")",
        "dateFormatString", QStringLiteral("DD/MM/Y"));
    row("use24HourTimeFormat with the block", block + R"(, "use24HourTimeFormat": "1")",
        "use24HourTimeFormat", 1);

    // The full ordering block.
    row("no block, no record", {}, "fullRepOrdering", QVariant());
    row("block initial values", block, "fullRepOrdering.maxRetriesForInvalidPIN", 5);
    // A whole number of seconds is stored in milliseconds: 5 becomes 5000.
    row("pn_inapp_notfn_display_time in seconds",
        R"("fullRepOrdering": {"pn_inapp_notfn_display_time": 5})",
        "fullRepOrdering.pn_inapp_notfn_display_time", 5000);
    // A value with a fraction is not multiplied; it is just cut to an integer, so 5.5 is stored as
    // 5.
    row("pn_inapp_notfn_display_time with a fraction",
        R"("fullRepOrdering": {"pn_inapp_notfn_display_time": 5.5})",
        "fullRepOrdering.pn_inapp_notfn_display_time", 5);
    // The initial 7000 is already in milliseconds and must not be multiplied again.
    row("pn_inapp_notfn_display_time missing", block, "fullRepOrdering.pn_inapp_notfn_display_time",
        7000);
    row("pupSearchRadiusMax missing gives 50", block, "fullRepOrdering.pupSearchRadiusMax", 50);
    row("pupSearchRadiusIncrement missing gives 10", block,
        "fullRepOrdering.pupSearchRadiusIncrement", 10);
    // The default of 10 is applied while the block is read. Without a block the field stays at 0,
    // as the next row shows.
    row("refreshDelay missing with the block gives 10", block, "refreshDelay", 10);
    row("refreshDelay without the block stays", {}, "refreshDelay", 0);
    // The key is sent inside the block, but its value is stored in the settings record.
    row("refreshDelay lands in the settings", R"("fullRepOrdering": {"refreshDelay": 3})",
        "refreshDelay", 3);
    // The field name differs from the key, so matching the two by name would miss this one.
    row("mustRemovePAIGrey lands in must_remove_PAI_GREY",
        R"("fullRepOrdering": {"mustRemovePAIGrey": 0})", "fullRepOrdering.must_remove_PAI_GREY",
        0);
    // The 0 sent here has no effect, and the field stays at its initial 1.
    row("enableAppUpgradeLogData is never read",
        R"("fullRepOrdering": {"enableAppUpgradeLogData": 0})",
        "fullRepOrdering.enableAppUpgradeLogData", 1);
    // The text "0" counts as a value, unlike the number 0, which leaves an earlier value alone in
    // the later-load rows.
    row("discountMeterModel text 0 sets 0", R"("fullRepOrdering": {"discountMeterModel": "0"})",
        "fullRepOrdering.discountMeterModel", 0);
    // This member may arrive as a text that itself holds JSON. The record then stores the parsed
    // map and not the text.
    row("osPymntMthd as JSON text is parsed",
        R"("fullRepOrdering": {"osPymntMthd": "{\"visible\": 1, \"required\": 0}"})",
        "fullRepOrdering.osPymntMthd", QVariantMap{{"visible", 1}, {"required", 0}});
    row("osPersonalNr as an object stays",
        R"("fullRepOrdering": {"osPersonalNr": {"visible": "1"}})", "fullRepOrdering.osPersonalNr",
        QVariantMap{{"visible", "1"}});
    // Unlike osPymntMthd and osPersonalNr, this member is never parsed, even when its text is
    // valid JSON.
    row("osNumCustServed as a text stays",
        R"("fullRepOrdering": {"osNumCustServed": "{\"visible\": 1}"})",
        "fullRepOrdering.osNumCustServed", QStringLiteral("{\"visible\": 1}"));
    row("sharing keys", R"("fullRepOrdering": {"sharingUrl": {"support_app_share": "1",
        "url_app_download": "https://app.example.com"}})",
        "fullRepOrdering.urlAppDownload", QStringLiteral("https://app.example.com"));
    // A null is tolerated for this object only; for the block or for branchLocatorSettings it
    // makes the whole parse fail.
    row("sharing null is no failure", R"("fullRepOrdering": {"sharingUrl": null})",
        "fullRepOrdering.supportAppShare", 0);
    // The list is stored in the settings although its key belongs to the block.
    row("pupOrdertypeSort split at commas", R"("fullRepOrdering": {"pupOrdertypeSort": "REG,EXP"})",
        "pupOrdertypeSort", QStringList{"REG", "EXP"});
    row("dlvryAddressFieldList as sent",
        R"("fullRepOrdering": {"dlvryAddressFieldList": [{"name": "addrZipCd", "sequence": "1"}]})",
        "dlvryAddressFieldList",
        QVariantList{QVariantMap{{"name", "addrZipCd"}, {"sequence", "1"}}});
    // A text where the object should be still creates the block, with its defaults. Only null is
    // refused.
    row("a block that is no object is read as empty", R"("fullRepOrdering": "yes")",
        "fullRepOrdering.pupSearchRadiusMax", 50);
}

void tst_AppConfigParser::conversion()
{
    QFETCH(QByteArray, members);
    QFETCH(QString, field);
    QFETCH(QVariant, expected);

    // No earlier record is passed, so a missing key shows the first-load value. The last argument
    // says that no sync is running.
    const AppConfigParser::Result result = AppConfigParser::parse(answer(members), nullptr, false);
    QVERIFY2(result.ok(), qPrintable(AppConfigParser::failureName(result.failure)));
    compareField(result.settings, field, expected);
}

// Each row parses two answers in turn, the second on top of the record from the first, to tell
// apart what an absent key or an empty value does to an existing setting.
void tst_AppConfigParser::laterLoadsKeepOrReplace_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("expected");

    auto row = [](const char* name, const QByteArray& first, const QByteArray& second,
                  const QString& field, const QVariant& expected) {
        QTest::newRow(name) << first << second << field << expected;
    };
    row("if present: a missing key keeps the earlier value", R"("enableBrocPackWarning": 1)", {},
        "enableBrocPackWarning", 1);
    // The key is there, so its null is converted to 0. Only an absent key keeps the earlier 1.
    row("if present: null is taken", R"("enableBrocPackWarning": 1)",
        R"("enableBrocPackWarning": null)", "enableBrocPackWarning", 0);
    // Fields of this kind are rewritten on each load, so a symbol missing from the second answer
    // is lost.
    row("always: a missing key drops the earlier value", R"("currencySymbol": "£")", {},
        "currencySymbol", QString());
    row("debugMode missing gives 0 again", R"("debugMode": "1")", {}, "debugMode",
        QStringLiteral("0"));
    row("appMode carries over", R"("appMode": "rep")", {}, "appMode", QStringLiteral("REP"));
    // The 9 of the first load does not survive; a missing key writes the default 5 again.
    row("if present else: a missing key gives the default", R"("maxSearchResults": 9)", {},
        "maxSearchResults", 5);
    // The second answer has no block, so its "m/d/y" is not read, and the format from the first
    // load stays.
    row("date format carries over without the block",
        R"("fullRepOrdering": {}, "dateFormat": "d/m/y")", R"("dateFormat": "m/d/y")", "dateFormat",
        QStringLiteral("DD/MM/YYYY"));
    row("a load without the block keeps it", R"("fullRepOrdering": {"minPacksRequired": 3})", {},
        "fullRepOrdering.minPacksRequired", 3);
    // The second block adds to the existing record and does not start a new one, so the 3
    // survives.
    row("the block is updated in place", R"("fullRepOrdering": {"minPacksRequired": 3})",
        R"("fullRepOrdering": {"allowInbox": 1})", "fullRepOrdering.minPacksRequired", 3);
    // The number 0 is treated as no value here, so the earlier 2 stays. Sending the text "0" is
    // what sets 0.
    row("discountMeterModel number 0 keeps the earlier value",
        R"("fullRepOrdering": {"discountMeterModel": 2})",
        R"("fullRepOrdering": {"discountMeterModel": 0})", "fullRepOrdering.discountMeterModel", 2);
    row("editClosedOrders empty text keeps the earlier value",
        R"("fullRepOrdering": {"editClosedOrders": 1})",
        R"("fullRepOrdering": {"editClosedOrders": ""})", "fullRepOrdering.editClosedOrders", 1);
    // Inside a block that is kept, this field still returns to its default of 1 when its key is
    // missing.
    row("addPromotionItemsForCustomers missing gives 1 again",
        R"("fullRepOrdering": {"addPromotionItemsForCustomers": 0})", R"("fullRepOrdering": {})",
        "fullRepOrdering.addPromotionItemsForCustomers", 1);
    row("sharing null keeps the sharing fields",
        R"("fullRepOrdering": {"sharingUrl": {"support_brochure_share": 1}})",
        R"("fullRepOrdering": {"sharingUrl": null})", "fullRepOrdering.supportBrochureShare", 1);
    row("pupOrdertypeSort empty text keeps the list",
        R"("fullRepOrdering": {"pupOrdertypeSort": "REG"})",
        R"("fullRepOrdering": {"pupOrdertypeSort": ""})", "pupOrdertypeSort", QStringList{"REG"});
    // The earlier 3 seconds were stored as 3000. They stay so and are neither multiplied again nor
    // reset to 7000.
    row("pn_inapp_notfn_display_time missing keeps the earlier value",
        R"("fullRepOrdering": {"pn_inapp_notfn_display_time": 3})", R"("fullRepOrdering": {})",
        "fullRepOrdering.pn_inapp_notfn_display_time", 3000);
}

void tst_AppConfigParser::laterLoadsKeepOrReplace()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QString, field);
    QFETCH(QVariant, expected);

    const AppConfigParser::Result earlier = AppConfigParser::parse(answer(first), nullptr, false);
    QVERIFY(earlier.ok());
    // Reads the second answer against the first record, the way a later load does.
    const AppConfigParser::Result later =
        AppConfigParser::parse(answer(second), &earlier.settings, false);
    QVERIFY(later.ok());
    compareField(later.settings, field, expected);
}

void tst_AppConfigParser::fieldListsOfTheSettings()
{
    // Both forms get the same four entries, so a difference in the results comes from the names
    // each form accepts.
    const QByteArray entries = R"([
        {"name": "frstNm", "visible": 1},
        {"name": "findRepOptIn", "visible": 1},
        {"name": "cntyCd", "visible": 1},
        {"name": "notAFormField", "visible": 1}])";
    const QByteArray members =
        R"("socialProfileFieldList": )" + entries + R"(, "customerProfileFieldList": )" + entries;

    auto names = [](const QList<FieldItemVO>& fields) {
        QStringList result;
        for (const FieldItemVO& field : fields)
            result.append(field.name);
        return result;
    };
    const AppConfigParser::Result closed = AppConfigParser::parse(answer(members), nullptr, false);
    QVERIFY(closed.ok());
    // The opt-in entry is dropped while allowRepOptIn is not set, and cntyCd is not accepted by
    // this form at all.
    QCOMPARE(names(closed.settings.socialProfileFieldList), QStringList{"frstNm"});
    QCOMPARE(names(closed.settings.customerProfileFieldList), (QStringList{"frstNm", "cntyCd"}));

    // The switch stands behind the lists in this answer, so filtering the entries must not depend
    // on the order of the keys.
    const AppConfigParser::Result optIn =
        AppConfigParser::parse(answer(members + R"(, "allowRepOptIn": 1)"), nullptr, false);
    QVERIFY(optIn.ok());
    QCOMPARE(names(optIn.settings.socialProfileFieldList), (QStringList{"frstNm", "findRepOptIn"}));

    // Appointment forms may come as JSON text of a list; other values leave the form as it was.
    const AppConfigParser::Result text =
        AppConfigParser::parse(answer(R"("selfAppntFields": "[{\"name\": \"a\", \"visible\": 1}]",
                  "fieldAppntFields": [{"name": "b", "visible": 1}])"),
                               nullptr, false);
    QVERIFY(text.ok());
    QCOMPARE(names(text.settings.selfAppntFields), QStringList{"a"});
    QCOMPARE(names(text.settings.fieldAppntFields), QStringList{"b"});
    // "5" is valid JSON but no list, and the other three hold nothing to read. None of them is a
    // failure, in contrast to broken JSON text such as "[{".
    for (const QByteArray& keeps :
         {QByteArray(R"("selfAppntFields": "5")"), QByteArray(R"("selfAppntFields": "")"),
          QByteArray(R"("selfAppntFields": 0)"), QByteArray(R"("selfAppntFields": null)")}) {
        const AppConfigParser::Result kept =
            AppConfigParser::parse(answer(keeps), &text.settings, false);
        QVERIFY2(kept.ok(), keeps.constData());
        QCOMPARE(names(kept.settings.selfAppntFields), QStringList{"a"});
    }

    // findARepFieldList: loosely empty values are skipped, null empties it.
    const AppConfigParser::Result findARep = AppConfigParser::parse(
        answer(R"("findARepFieldList": [{"name": "c", "visible": 1}])"), nullptr, false);
    // These four values count as nothing sent, even the empty list, so the form from the earlier
    // load stays.
    for (const QByteArray& keeps :
         {QByteArray("\"\""), QByteArray("[]"), QByteArray("0"), QByteArray("false")}) {
        const AppConfigParser::Result kept = AppConfigParser::parse(
            answer("\"findARepFieldList\": " + keeps), &findARep.settings, false);
        QVERIFY2(kept.ok(), keeps.constData());
        QCOMPARE(names(kept.settings.findARepFieldList), QStringList{"c"});
    }
    // Null is the one value here that clears the form.
    const AppConfigParser::Result emptied =
        AppConfigParser::parse(answer(R"("findARepFieldList": null)"), &findARep.settings, false);
    QVERIFY(emptied.ok());
    QVERIFY(emptied.settings.findARepFieldList.isEmpty());
}

void tst_AppConfigParser::pickUpFormGainsTheDistanceEntry_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<bool>("distance");

    // A single entry is sent, so a second one in the result must have been added by the parser.
    const QByteArray pickup = R"("pickupAddress": [{"name": "addrZipCd", "visible": 1}])";
    // The switch is absent here, and an absent switch counts as on.
    QTest::newRow("geocode search by default") << pickup << true;
    QTest::newRow("geocode search on") << pickup + R"(, "enablePUPByGeoCode": "1")" << true;
    QTest::newRow("geocode search off") << pickup + R"(, "enablePUPByGeoCode": 0)" << false;
}

void tst_AppConfigParser::pickUpFormGainsTheDistanceEntry()
{
    QFETCH(QByteArray, block);
    QFETCH(bool, distance);

    const AppConfigParser::Result result =
        AppConfigParser::parse(answer(R"("fullRepOrdering": {)" + block + "}"), nullptr, false);
    QVERIFY(result.ok());
    // Refers into the result, which has to stay alive while the form is used. The pointer is set
    // because the answer has a block.
    const QList<FieldItemVO>& form = result.settings.fullRepOrderingBlock()->pickupAddress;
    // One entry as sent, plus the distance entry when the geocode search is on.
    QCOMPARE(form.size(), distance ? 2 : 1);
    QCOMPARE(form.first().name, QStringLiteral("addrZipCd"));
    if (!distance)
        return;
    // The added entry is built by the parser itself, and its flags are the texts "true" and
    // "false". It must come last, after the entries of the answer.
    FieldItemVO expected;
    expected.name = QStringLiteral("distance");
    expected.type = QStringLiteral("addr");
    expected.visible = QStringLiteral("true");
    expected.required = QStringLiteral("false");
    expected.editable = QStringLiteral("true");
    expected.input_type = QStringLiteral("text");
    expected.native_display_order = QStringLiteral("3");
    expected.request_attribute = QStringLiteral("code");
    QVERIFY(form.last() == expected);
}

void tst_AppConfigParser::badAnswersFailAndChangeNothing_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<Failure>("failure");
    // The key names the member that caused the failure, without the name of the object around it.
    QTest::addColumn<QString>("key");

    auto row = [](const char* name, const QByteArray& body, Failure failure, const QString& key) {
        QTest::newRow(name) << body << failure << key;
    };
    row("not JSON", "{\"getAppConfigResp\": ", Failure::NotJson, {});
    // This is valid JSON, but the outermost value has to be an object.
    row("a JSON list", "[]", Failure::NotJson, {});
    // For a gateway fault the key carries the fault code instead of a member name.
    row("gateway fault", R"({"QVSFault": {"code": "GEN10101", "msg": "Service unavailable"}})",
        Failure::GatewayFault, "GEN10101");
    row("no getAppConfigResp", R"({"other": {}})", Failure::NoSettingsObject, "getAppConfigResp");
    // The key tells at which level the search stopped: the outer object was found here, the inner
    // one was not.
    row("no appConfig", R"({"getAppConfigResp": {}})", Failure::NoSettingsObject, "appConfig");
    row("appConfig null", R"({"getAppConfigResp": {"appConfig": null}})", Failure::NoSettingsObject,
        "appConfig");
    row("updatedAt missing", R"({"getAppConfigResp": {"appConfig": {"currencySymbol": "£"}}})",
        Failure::NoUpdatedAt, "updatedAt");
    row("updatedAt null", R"({"getAppConfigResp": {"appConfig": {"updatedAt": null}}})",
        Failure::NoUpdatedAt, "updatedAt");
    // Null is a failure, while an absent block is not: the record then just has none or keeps the
    // earlier one.
    row("block null", answer(R"("fullRepOrdering": null)"), Failure::NullBlock, "fullRepOrdering");
    row("branch locator null", answer(R"("branchLocatorSettings": null)"), Failure::NullBlock,
        "branchLocatorSettings");
    row("field list given as an object", answer(R"("socialProfileFieldList": {"name": "x"})"),
        Failure::NotAList, "socialProfileFieldList");
    row("field list given as a text", answer(R"("findMyRepFieldList": "x")"), Failure::NotAList,
        "findMyRepFieldList");
    row("block field list given as an object", answer(R"("fullRepOrdering": {"tempAddress": {}})"),
        Failure::NotAList, "tempAddress");
    row("address order given as an object",
        answer(R"("fullRepOrdering": {"dlvryAddressFieldList": {}})"), Failure::NotAList,
        "dlvryAddressFieldList");
    row("branch address order given as a number",
        answer(R"("branchLocatorSettings": {"branchDetailsAdrrFieldsSeq": 5})"), Failure::NotAList,
        "branchDetailsAdrrFieldsSeq");
    // One null entry fails the whole answer, even though the entry before it is usable.
    row("null entry", answer(R"("customerProfileFieldList": [{"name": "frstNm"}, null])"),
        Failure::NullEntry, "customerProfileFieldList");
    row("null entry in the block", answer(R"("fullRepOrdering": {"pickupAddress": [null]})"),
        Failure::NullEntry, "pickupAddress");
    row("appointment form of invalid JSON text", answer(R"("selfAppntFields": "[{")"),
        Failure::InvalidJsonText, "selfAppntFields");
    // Appointment forms must be a list or the JSON text of one; an object is reported as invalid
    // text and not as NotAList.
    row("appointment form given as an object", answer(R"("fieldAppntFields": {"a": 1})"),
        Failure::InvalidJsonText, "fieldAppntFields");
    // The member name lacks its quotes, so the text looks like an object but is no valid JSON.
    row("payment method of invalid JSON text",
        answer(R"("fullRepOrdering": {"osPymntMthd": "{visible: 1}"})"), Failure::InvalidJsonText,
        "osPymntMthd");
    // An empty text fails for this member, whereas for an appointment form it just leaves the form
    // as it was.
    row("personal number of invalid JSON text",
        answer(R"("fullRepOrdering": {"osPersonalNr": ""})"), Failure::InvalidJsonText,
        "osPersonalNr");
}

void tst_AppConfigParser::badAnswersFailAndChangeNothing()
{
    QFETCH(QByteArray, body);
    QFETCH(Failure, failure);
    QFETCH(QString, key);

    // Holds a text, an integer and a block that differ from a new record, so resetting or
    // half-updating them would show.
    const AppConfigParser::Result earlier = AppConfigParser::parse(
        answer(
            R"("currencySymbol": "£", "maxSearchResults": 12, "fullRepOrdering": {"allowInbox": 1})"),
        nullptr, false);
    QVERIFY(earlier.ok());
    const AppConfigParser::Result result = AppConfigParser::parse(body, &earlier.settings, false);
    QCOMPARE(result.failure, failure);
    QCOMPARE(result.key, key);
    // After a failure the result carries the earlier settings, so nothing read before the failing
    // key may leak into them.
    QVERIFY(result.settings == earlier.settings);
    // Tests whether the optional holds a value, not whether that value is false: a failed parse
    // has no say on the switch.
    QVERIFY(!result.supportFullRepOrd);
}

void tst_AppConfigParser::fullOrderingSwitchIsClearedOutsideASync()
{
    // The block asks for full ordering, yet neither case below turns the switch on.
    const QByteArray body = answer(R"("fullRepOrdering": {"supportFullRepOrdering": 1})");

    // Starts from true, so that clearing the switch and leaving it alone give different outcomes.
    AppConstants::supportFullRepOrd = true;
    const AppConfigParser::Result duringSync = AppConfigParser::parse(body, nullptr, true);
    QVERIFY(duringSync.ok());
    // During a sync the optional is empty, which tells publish() to leave the switch as it is.
    QVERIFY(!duringSync.supportFullRepOrd);
    AppConfigParser::publish(duringSync);
    QCOMPARE(AppConstants::supportFullRepOrd, true);

    const AppConfigParser::Result outside = AppConfigParser::parse(body, nullptr, false);
    // Outside a sync the optional does hold a value, and that value is false despite the 1 in the
    // block.
    QCOMPARE(outside.supportFullRepOrd, std::optional<bool>(false));
    AppConfigParser::publish(outside);
    QCOMPARE(AppConstants::supportFullRepOrd, false);
}

void tst_AppConfigParser::formattingValuesReachTheCurrencyFormatter()
{
    // A marker that shows whether the parse alone overwrites the static value.
    Utils::currencyFormat = QStringLiteral("before");
    const AppConfigParser::Result result = AppConfigParser::parse(
        answer(R"("currencySymbol": "€", "currencyFormat": "%.2f €", "thousandSeparator": ".",
                  "decPoint": ",")"),
        nullptr, false);
    QVERIFY(result.ok());
    // The parse alone hands nothing out; publishing does.
    QCOMPARE(Utils::currencyFormat, QStringLiteral("before"));

    AppConfigParser::publish(result);
    QCOMPARE(Utils::currencySymbol, QStringLiteral("€"));
    QCOMPARE(Utils::currencyFormat, QStringLiteral("%.2f €"));
    QCOMPARE(Utils::thousandSeparator, QStringLiteral("."));
    QCOMPARE(Utils::decPoint, QStringLiteral(","));
    // Uses the four published values together: 1234.5 gets two decimals, "," as the decimal point,
    // "." between the thousands and the symbol from the format.
    QCOMPARE(Utils::getLocaleCurrency(1234.5), QStringLiteral("1.234,50 €"));

    // A new record has no currency format, and pushing it overwrites the earlier one instead of
    // skipping the empty value.
    AppConfigParser::pushFormatting(AppConfigVO());
    QVERIFY(Utils::currencyFormat.isEmpty());
}

void tst_AppConfigParser::packagedAnswersParse_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("fullOrdering");
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<int>("pickUpFields");

    QTest::newRow("full ordering market")
        << "assets/json/getAppConfig.json" << true << "DD/MM/YYYY" << 3;
    // This market has no block, so the date format stays at its initial value. The 0 is a filler,
    // since the test returns before it counts pick-up fields.
    QTest::newRow("customer-only market")
        << "assets/json/markets/getAppConfig_RU.json" << false << "MM/DD/YY" << 0;
    QTest::newRow("right-to-left market")
        << "assets/json/markets/getAppConfig_EG.json" << true << "DD/MM/YYYY" << 2;
}

void tst_AppConfigParser::packagedAnswersParse()
{
    QFETCH(QString, path);
    QFETCH(bool, fullOrdering);
    QFETCH(QString, dateFormat);
    QFETCH(int, pickUpFields);

    const AppConfigParser::Result result = AppConfigParser::parse(packaged(path), nullptr, false);
    // The message names the failure and the key, which points to the member of the packaged file
    // that does not parse.
    QVERIFY2(result.ok(),
             qPrintable(AppConfigParser::failureName(result.failure) + " " + result.key));
    const AppConfigVO& settings = result.settings;
    QVERIFY(settings.updatedAt.isValid());
    QVERIFY(!settings.currencyFormat.isEmpty());
    QCOMPARE(settings.dateFormat, dateFormat);
    QCOMPARE(settings.fullRepOrderingBlock() != nullptr, fullOrdering);
    if (!fullOrdering)
        return;
    const FullRepOrderingVO& block = *settings.fullRepOrderingBlock();
    QCOMPARE(block.supportFullRepOrdering, 1);
    QCOMPARE(block.pickupAddress.size(), pickUpFields);
    // The value can be looked up by name only if the payment method ended up as a map, not as JSON
    // text.
    QCOMPARE(block.osPymntMthd.toMap().value("required").toInt(), 1);
    QVERIFY(!settings.socialProfileFieldList.isEmpty());
    QVERIFY(!settings.selfAppntFields.isEmpty());
    QVERIFY(!settings.dlvryAddressFieldList.isEmpty());
    QVERIFY(!settings.pupOrdertypeSort.isEmpty());
}

void tst_AppConfigParser::bothReadingsAgree_data()
{
    QTest::addColumn<QByteArray>("body");
    // Whether the flat reading takes the body rather than leaving it to the full one.
    QTest::addColumn<bool>("taken");

    auto row = [](const char* name, const QByteArray& body, bool taken) {
        QTest::newRow(name) << body << taken;
    };
    row("packaged full ordering market", packaged("assets/json/getAppConfig.json"), true);
    row("packaged customer-only market", packaged("assets/json/markets/getAppConfig_RU.json"),
        true);
    row("packaged right-to-left market", packaged("assets/json/markets/getAppConfig_EG.json"),
        true);
    // The raw string keeps the backslashes, so the escapes reach the parser and are decoded there,
    // not by the C++ compiler.
    row("escapes", answer(R"("baseUrl": "a\/b\"c\\d\n\t\u00e9", "currencySymbol": "\u00a3")"),
        true);
    // The two escapes together form one character outside the 16-bit range and must be joined,
    // with the x after them kept.
    row("surrogate pair", answer(R"("marketId": "\ud83d\ude00x")"), true);
    // Once decoded, these keys read marketId and currencySymbol, so a key has to be decoded before
    // it is matched.
    row("escaped key", answer(R"("market\u0049d": "7", "currency\u0053ymbol": "\u00a3")"), true);
    // Half a pair is no character on its own, so the flat reading declines the body.
    row("lone surrogate", answer(R"("marketId": "\ud83d")"), false);
    // Fifteen digits are still taken and sixteen, in the next row, are not. A double holds each
    // fifteen-digit integer exactly, but not each one of sixteen digits.
    row("integers", answer(R"("legalTimeout": -5, "maxSearchResults": 123456789012345)"), true);
    row("integer of sixteen digits", answer(R"("maxSearchResults": 1234567890123456)"), false);
    // A fraction or an exponent is enough to send the whole body to the full reading.
    row("real", answer(R"("tokenExpiryWaitTime": 2.5)"), false);
    row("exponent", answer(R"("tokenExpiryWaitTime": 1e3)"), false);
    row("huge number", answer(R"("legalTimeout": 123456789012345678901234567890)"), false);
    row("null, true and false for texts",
        answer(R"("marketId": null, "showPrice": true, "showTotals": false, "isLive": [1, "a"])"),
        true);
    // A repeated key is left to the full reading, and so is one inside a list entry in the next
    // row.
    row("duplicate key", answer(R"("marketId": "1", "marketId": "2")"), false);
    row("duplicate key in a field list entry",
        answer(R"("findMyRepFieldList": [{"name": "a", "visible": 1, "name": "b"}])"), false);
    // Puts objects, lists and a bare number where a field list normally has texts and entries. The
    // flat reading has to take them and convert them just as the full one does.
    row("nested values in field lists",
        answer(R"("findMyRepFieldList": [{"name": {"a": 1}, "visible": [1], "field_group": [7]},)"
               R"( 3, {"input_type": "label", "step_num": 2}], "findARepFieldList": [])"),
        true);
    row("field list entries kept by name",
        answer(R"("allowRepOptIn": "1", "socialProfileFieldList": [{"name": "findRepOptIn",)"
               R"( "visible": "1"}, {"name": "other", "visible": 1}, {"name": 5, "visible": 1}])"),
        true);
    // JSON text inside the answer is read by the flat reading as well, so its limits apply there
    // too: the 1.5 in the row after this one makes it decline.
    row("lists as JSON text",
        answer(R"("selfAppntFields": "[{\"name\": \"frstNm\", \"visible\": 1}]", )"
               R"("fullRepOrdering": {"osPymntMthd": "{\"values\": [\"CARD\"]}", )"
               R"("osPersonalNr": " 7 "})"),
        true);
    row("JSON text the flat reading leaves",
        answer(R"("fullRepOrdering": {"osPymntMthd": "{\"max\": 1.5}"})"), false);
    row("invalid JSON text", answer(R"("selfAppntFields": "[1,")"), false);
    // Taken does not mean parsed without failure. Here and in the next row both readings must
    // report the same failure and the same key.
    row("gateway fault", R"({"QVSFault": {"code": 17}})", true);
    row("null block", answer(R"("fullRepOrdering": null)"), true);
    row("empty body", "", false);
    row("blank body", " \n\t ", false);
    row("trailing garbage", answer() + " x", false);
    row("byte order mark", "\xef\xbb\xbf" + answer(), false);
}

// The flat reading, where it takes a body, gives what the full JSON document reading gives,
// down to a null text apart from "".
void tst_AppConfigParser::bothReadingsAgree()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, taken);

    // A record with a block and a recognisable text, so the rules that keep or drop earlier values
    // are compared too, and not only a first load.
    AppConfigVO earlier;
    earlier.fullRepOrdering = QVariant::fromValue(FullRepOrderingVO());
    earlier.showTotals = QStringLiteral("kept");
    const AppConfigVO* const currents[] = {nullptr, &earlier};
    for (const AppConfigVO* current : currents) {
        const std::optional<AppConfigParser::Result> flat =
            AppConfigParser::parseFlat(body, current, false);
        // Whether a body is taken depends on the body alone, so the answer must be the same with
        // and without an earlier record.
        QCOMPARE(flat.has_value(), taken);
        // A declined body gives no flat result, so there is nothing to compare.
        if (!flat)
            continue;
        const AppConfigParser::Result full = AppConfigParser::parseDocument(body, current, false);
        QCOMPARE(flat->failure, full.failure);
        // An empty difference means equal texts. Comparing it with QString() prints the difference
        // when the check fails.
        QCOMPARE(StrictCompare::textDifference(flat->key, full.key, QStringLiteral("key")),
                 QString());
        QCOMPARE(flat->supportFullRepOrd, full.supportFullRepOrd);
        QCOMPARE(StrictCompare::difference(QVariant::fromValue(flat->settings),
                                           QVariant::fromValue(full.settings)),
                 QString());
    }
}

// Creates the main function with a core application only, so the tests run without a display.
QTEST_GUILESS_MAIN(tst_AppConfigParser)
#include "tst_AppConfigParser.moc"
