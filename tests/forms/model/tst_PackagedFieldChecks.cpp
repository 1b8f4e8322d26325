/*
 * Builds forms from the packaged JSON settings and checks that the patterns and messages written
 * there take effect in MobileFormEngine. The _data() slots read the files through packaged(), let
 * the parsers turn them into FieldItemVO lists and hand each list to the test as a row. The first
 * test picks its entries by field name through badInputs() and goodInput() and expects the error
 * text of the record itself; the second fills in a whole customer, changes one field and expects a
 * literal message. The last test loads a stored profile and types nothing.
 */
#include "configuration/utils/FieldListParser.h"
#include "core/managers/AlertManager.h"
#include "forms/FormStage.h"
#include "forms/model/MobileFormItemRule.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// BEXA_SOURCE_DIR must expand to a string literal, since it is joined with the path by literal
// concatenation. The files are thus read from the source tree, not from compiled-in resources.
const QString SETTINGS_DIR = QStringLiteral(BEXA_SOURCE_DIR "/assets/json/");

// A file that cannot be opened gives an empty array instead of an error, so callers notice it only
// through the parse result or through empty values.
QByteArray packaged(const QString& file)
{
    QFile source(SETTINGS_DIR + file);
    return source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
}

using FieldLists = QList<QPair<QString, QList<FieldItemVO>>>;

// The field lists of the forms that save a record, as the market's packaged settings give them.
FieldLists savedForms(const AppConfigVO& settings)
{
    // The settings may have no such block. The temporary address list is then empty, and the
    // _data() slot adds no row for it.
    const FullRepOrderingVO* block = settings.fullRepOrderingBlock();
    return {
        {QStringLiteral("customer"), settings.customerProfileFieldList},
        {QStringLiteral("public profile"), settings.socialProfileFieldList},
        {QStringLiteral("self appointment"), settings.selfAppntFields},
        {QStringLiteral("field appointment"), settings.fieldAppntFields},
        {QStringLiteral("temporary address"), block ? block->tempAddress : QList<FieldItemVO>()}};
}

// The customer form as the packaged customer attribute answer replaces it in every market.
QList<FieldItemVO> customerAttributeFields()
{
    // Each step of this chain gives an empty object when its key is absent, so a changed answer
    // layout shows up as an empty field list and not as a parse error.
    const QJsonObject answer = QJsonDocument::fromJson(packaged("getCustomerAttribute.json"))
                                   .object()
                                   .value(QStringLiteral("getCustomerAttributesResp"))
                                   .toObject();
    return FieldListParser::parse(answer.value(QStringLiteral("fields")),
                                  AppConfigParser::customerFormFields);
}

// Matches the word anywhere in the name and in any case, so emailAddrTxt counts.
bool isEmailField(const QString& name)
{
    return name.contains(QLatin1String("email"), Qt::CaseInsensitive);
}

// The suffix has no "e", so phoneNr does not match it and needs its own comparison. mobilePhonNr
// matches the suffix; stdPhoneCd matches neither and is tested only with the overlong entry.
bool isPhoneField(const QString& name)
{
    return name == QLatin1String("phoneNr") || name.endsWith(QLatin1String("PhonNr"));
}

bool isPersonName(const QString& name)
{
    return name == QLatin1String("frstNm") || name == QLatin1String("lastNm");
}

// What a user may paste or mistype into a field of this name, each to be refused.
QStringList badInputs(const QString& name)
{
    // Each name gets at least this entry, so the pattern of every text field has to limit the
    // length.
    QStringList inputs{QString(1212, QLatin1Char('a'))};
    // The last address is well formed but has 1200 + 12 = 1212 characters, so only its length can
    // be the reason to refuse it. The second one lacks a dot in its domain.
    if (isEmailField(name))
        inputs << QStringLiteral("abc") << QStringLiteral("ann@example")
               << QString(1200, QLatin1Char('a')) + QStringLiteral("@example.com");
    // The first entry has the letter O in place of some zeros; the second has digits only but too
    // few of them.
    if (isPhoneField(name))
        inputs << QStringLiteral("0770O 9OO123") << QStringLiteral("12");
    // The first entry is made of letters only and fails by its length; the second is short and
    // fails by its digit.
    if (isPersonName(name))
        inputs << QString(480, QLatin1Char('a')) << QStringLiteral("Ann3");
    return inputs;
}

// What a real entry of such a field looks like; it must still be taken.
QString goodInput(const QString& name)
{
    // Returns a null string for other names, which the test takes as "no good entry to try". The
    // name sample contains a hyphen, a space and an apostrophe, so a pattern limited to plain
    // letters would fail.
    if (isEmailField(name))
        return QStringLiteral("ann.lee@example.com");
    if (isPhoneField(name))
        return QStringLiteral("9001234");
    if (isPersonName(name))
        return QStringLiteral("Anne-Marie O'Neil");
    return {};
}

// A customer as a user fills the whole form in, down to the comment of its last group.
const QVariantMap FILLED_CUSTOMER{{"frstNm", "Ann"},
                                  {"lastNm", "Lee"},
                                  {"custAddrTxt", "1 High Street"},
                                  {"cityNm", "London"},
                                  {"pstlCd", "N1 1AA"},
                                  {"mobilePhonNr", "7700900123"},
                                  {"emailAddrTxt", "ann.lee@example.com"},
                                  {"custCmntTxt", "Likes roses"}};

// Fills fields in the order of the map's keys, not in the order of the form, so cityNm is entered
// before frstNm. It must return void because a failing QVERIFY2 returns without a value; that
// return leaves this helper only, and the calling test goes on, already marked as failed.
void typeInto(MobileFormEngine* form, const QVariantMap& entries)
{
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        QObject* item = form->item(entry.key());
        QVERIFY2(item, qPrintable(entry.key()));
        // Items that are not a MobileFormItemRule take text through "edited". Both methods are
        // called by name, so they must be invokable with one QString; renaming either gives no
        // compile error, but invokeMethod() returns false and the check fails.
        const char* method = qobject_cast<MobileFormItemRule*>(item) ? "typed" : "edited";
        QVERIFY2(QMetaObject::invokeMethod(item, method, Q_ARG(QString, entry.value().toString())),
                 qPrintable(entry.key()));
    }
}

// Keeps failure messages readable: an entry of up to 20 characters is quoted, a longer one is
// given by its length, such as "1212 characters".
QString shown(const QString& input)
{
    return input.size() > 20 ? QString::number(input.size()) + QStringLiteral(" characters")
                             : QLatin1Char('"') + input + QLatin1Char('"');
}
} // namespace

// Every text field of the packaged forms that save a record, in every packaged market, carries
// the pattern of its field description: a bad entry leaves the form invalid and shows the
// field's own error; a real entry is taken. The packaged public profile loads unedited.
class tst_PackagedFieldChecks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void badEntriesAreRefusedWithTheFieldsError_data();
    void badEntriesAreRefusedWithTheFieldsError();
    void refusedSaveMarksEachFieldWithItsOwnMessage_data();
    void refusedSaveMarksEachFieldWithItsOwnMessage();
    void packagedProfileLoadsUnedited();

private:
    // Owns the stage that builds the form of the current row; the tests never delete the forms
    // they get from it.
    std::unique_ptr<FormStage> m_stage;
};

// Runs before each data row, so the entries and errors of one form cannot reach the next. When the
// check fails, Qt Test skips the body of that row.
void tst_PackagedFieldChecks::init()
{
    m_stage = std::make_unique<FormStage>();
    QVERIFY(m_stage->isReady());
}

// Closes any open alert before the stage is destroyed, also when the row failed halfway.
void tst_PackagedFieldChecks::cleanup()
{
    AlertManager::closeAlert();
    m_stage.reset();
}

void tst_PackagedFieldChecks::badEntriesAreRefusedWithTheFieldsError_data()
{
    QTest::addColumn<QList<FieldItemVO>>("fields");

    const QList<QPair<QString, QString>> markets{{"UK", "getAppConfig.json"},
                                                 {"AE", "markets/getAppConfig_AE.json"},
                                                 {"BR", "markets/getAppConfig_BR.json"},
                                                 {"EG", "markets/getAppConfig_EG.json"},
                                                 {"FR", "markets/getAppConfig_FR.json"},
                                                 {"RU", "markets/getAppConfig_RU.json"}};
    for (const auto& [market, file] : markets) {
        // A settings file that cannot be read or parsed fails here with its name, and the return
        // ends the slot before the remaining rows are added.
        const AppConfigParser::Result result =
            AppConfigParser::parse(packaged(file), nullptr, false);
        QVERIFY2(result.ok(), qPrintable(file));
        for (const auto& [form, fields] : savedForms(result.settings)) {
            // Markets need not have all five forms; an empty list gets no row. Row names join the
            // market and the form, as in "UK customer".
            if (!fields.isEmpty())
                QTest::addRow("%s %s", qPrintable(market), qPrintable(form)) << fields;
        }
    }
    // This list does not depend on the market, so one row covers it.
    QTest::newRow("customer attribute answer") << customerAttributeFields();
}

// One form serves all fields of the list. Each text field takes its bad entries one after the
// other, then a good one if there is one, and is emptied before the next field has its turn.
void tst_PackagedFieldChecks::badEntriesAreRefusedWithTheFieldsError()
{
    QFETCH(QList<FieldItemVO>, fields);
    MobileFormEngine* form = m_stage->build(fields);
    int checked = 0;
    for (const FieldItemVO& field : fields) {
        if (field.input_type != QLatin1String("text"))
            continue;
        auto* item = FormStage::item<MobileFormItemRule>(form, field.name);
        QVERIFY2(item, qPrintable(field.name));
        // A text field without a pattern is a failure, not a reason to skip it.
        QVERIFY2(!field.mbl_regex.isEmpty(), qPrintable(field.name + ": no pattern"));
        for (const QString& input : badInputs(field.name)) {
            const QString what = field.name + QStringLiteral(" ") + shown(input);
            item->typed(input);
            // Other required fields may be empty at this point, so an invalid form alone does not
            // prove that this entry was refused. The checks on the item itself, and on its error
            // text, settle that.
            QVERIFY2(!form->validateAll(), qPrintable(what));
            QVERIFY2(!item->getValid(), qPrintable(what));
            QVERIFY2(item->errorShown(), qPrintable(what));
            QCOMPARE(item->errorText(), field.mbl_regex_error);
            ++checked;
        }
        const QString good = goodInput(field.name);
        if (!good.isEmpty()) {
            item->typed(good);
            // The form's result is ignored because other fields may still be empty; only this item
            // has to be valid.
            form->validateAll();
            QVERIFY2(item->getValid(), qPrintable(field.name + " " + shown(good)));
        }
        // Empties the field so that its last entry cannot affect the validation of the fields that
        // follow.
        item->typed(QString());
    }
    // Without this, a list that has no text fields would pass with nothing checked. The counter
    // rises once per bad entry: an e-mail field adds four, a phone or name field three, another
    // text field one.
    QVERIFY(checked > 0);
}

void tst_PackagedFieldChecks::refusedSaveMarksEachFieldWithItsOwnMessage_data()
{
    QTest::addColumn<QList<FieldItemVO>>("fields");
    // What a first refused save held, before the entries of the second one.
    QTest::addColumn<QVariantMap>("firstSave");
    // Changes to the fully filled customer.
    QTest::addColumn<QVariantMap>("typed");
    // The field that must show a message, and the message; every other text field shows none.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");

    const AppConfigParser::Result uk =
        AppConfigParser::parse(packaged("getAppConfig.json"), nullptr, false);
    // Stops before any row is added, since half of the rows take their fields from these settings.
    QVERIFY(uk.ok());
    const QString required = QStringLiteral("[Required field.]");
    const QString letters = QStringLiteral("Enter up to 40 letters");
    // The same six cases run on both lists, which gives 12 rows. The mobile entry "07ab700900123"
    // would have 11 digits without its two letters, within the range its message names, and the
    // last name of 51 letters is over the 40 that its message allows.
    for (const auto& [form, fields] :
         {std::pair{QStringLiteral("customer form"), uk.settings.customerProfileFieldList},
          std::pair{QStringLiteral("customer attribute answer"), customerAttributeFields()}}) {
        // Starts a row and fills its first column, so each case streams only the other four: first
        // save, changes, field and message. It returns a pointer because an auto return type would
        // otherwise try to copy the QTestData.
        const auto row = [&](const char* what) {
            QTestData& data = QTest::addRow("%s: %s", qPrintable(form), what);
            data << fields;
            return &data;
        };
        *row("e-mail against its pattern")
            << QVariantMap() << QVariantMap{{"emailAddrTxt", "abc"}} << "emailAddrTxt"
            << "Enter an e-mail address such as name@example.com";
        *row("mobile with letters")
            << QVariantMap() << QVariantMap{{"mobilePhonNr", "07ab700900123"}} << "mobilePhonNr"
            << "Enter 6 to 11 digits";
        *row("a last name too long")
            << QVariantMap() << QVariantMap{{"lastNm", QString(51, QLatin1Char('a'))}} << "lastNm"
            << letters;
        *row("a last name too long after it was asked for")
            << QVariantMap{{"frstNm", "Ann"}}
            << QVariantMap{{"lastNm", QString(51, QLatin1Char('a'))}} << "lastNm" << letters;
        *row("a required last name left empty")
            << QVariantMap() << QVariantMap{{"lastNm", ""}} << "lastNm" << required;
        *row("a required city left empty")
            << QVariantMap() << QVariantMap{{"cityNm", ""}} << "cityNm" << required;
    }
}

// A refused save of the customer form, which both Add Customer and Create Profile show, marks
// the field that is wrong, whichever group it lies in, with its own message.
void tst_PackagedFieldChecks::refusedSaveMarksEachFieldWithItsOwnMessage()
{
    QFETCH(QList<FieldItemVO>, fields);
    QFETCH(QVariantMap, firstSave);
    QFETCH(QVariantMap, typed);
    QFETCH(QString, field);
    QFETCH(QString, message);
    MobileFormEngine* form = m_stage->build(fields);
    // The row with a first save enters only a first name, so the refusal comes while lastNm is
    // empty. The later entries go into the same form, and the error text found at the end must be
    // the one for the new entry.
    if (!firstSave.isEmpty()) {
        typeInto(form, firstSave);
        QVERIFY(!form->validateAll());
    }
    QVariantMap entries = FILLED_CUSTOMER;
    // Inserting replaces the value of a key that is already there, so the row's change overrides
    // the complete customer. With {"lastNm", ""} the last name is typed as empty while the other
    // seven entries stay good.
    entries.insert(typed);
    typeInto(form, entries);
    QVERIFY(!form->validateAll());
    for (const FieldItemVO& record : fields) {
        auto* item = FormStage::item<MobileFormItemRule>(form, record.name);
        // Records whose item is not a MobileFormItemRule, or which are not text fields, carry no
        // message that this test compares.
        if (!item || record.input_type != QLatin1String("text"))
            continue;
        if (record.name == field) {
            QVERIFY2(item->errorShown(), qPrintable(field));
            QCOMPARE(item->errorText(), message);
        } else {
            // An error on a second field fails the row too, so a general marking of the whole form
            // would not pass.
            QVERIFY2(!item->errorShown(), qPrintable(record.name + ": " + item->errorText()));
        }
    }
}

// The stored public profile, loaded into its packaged form, counts as unchanged: leaving the
// editor asks nothing while nothing was touched.
void tst_PackagedFieldChecks::packagedProfileLoadsUnedited()
{
    const AppConfigParser::Result result =
        AppConfigParser::parse(packaged("getAppConfig.json"), nullptr, false);
    QVERIFY(result.ok());
    // The profile is the first entry of the socialProfile array. As a variant map it can be handed
    // to build() as the form's loaded data.
    const QVariantMap record = QJsonDocument::fromJson(packaged("getSocialProfile.json"))
                                   .object()
                                   .value("getSocialProfileResp")
                                   .toObject()
                                   .value("socialProfile")
                                   .toArray()
                                   .first()
                                   .toObject()
                                   .toVariantMap();
    // The record is passed as loaded data and not typed in, so it is what later edits are compared
    // with. A value that an item changes on loading would make the form count as edited and fail
    // the next check.
    MobileFormEngine* form = m_stage->build(result.settings.socialProfileFieldList, record);
    QVERIFY(!form->isFormEdited());
}

// Unlike the guiless variant, this macro creates a GUI or widgets application when the program is
// built with those Qt modules. The include after it supplies the meta-object code of the test
// class defined above.
QTEST_MAIN(tst_PackagedFieldChecks)
#include "tst_PackagedFieldChecks.moc"
