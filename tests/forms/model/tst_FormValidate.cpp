/*
 * Drives a MobileFormEngine with typed text, box taps and loaded data, then compares the errors
 * shown, the edited state and the read-back map with expected values. Forms come from
 * m_stage->build(), or from the stage's context; in the second case the test sets the fields and
 * data, calls FormStage::rebuild() before it looks up any item, and deletes the form itself.
 * Table-driven tests read their rows from the matching _data() slot through QFETCH, and QTEST
 * compares a result with the column it names. The stage in m_stage is replaced for each row, so no
 * form carries over.
 */
#include "core/managers/AlertManager.h"
#include "forms/FormStage.h"
#include "forms/model/MobileFormCheckItemRule.h"
#include "forms/model/MobileFormDropDownItemRule.h"
#include "forms/model/MobileFormItemRule.h"
#include "forms/utils/FormItemKinds.h"

namespace {
// The flags of a record are the strings "true" and "false", not booleans. The defaults give an
// optional text field of type "base" in group 0; a test that needs another input type changes the
// returned copy, as readBack() does for its checkbox.
FieldItemVO field(const QString& name, int group = 0, const QString& type = "base",
                  const QString& required = "false")
{
    FieldItemVO record;
    record.name = name;
    record.type = type;
    record.required = required;
    record.editable = "true";
    record.input_type = "text";
    record.field_group = group;
    return record;
}

// A stand-in for the address list items still to come: a text item that holds a cascade level.
class CascadeLevelItem : public MobileFormItemRule {
    Q_OBJECT
public:
    using MobileFormItemRule::MobileFormItemRule;
    // The level comes from the item's own record, so the record must be set before this is called.
    // For the city field of the market test it returns "CITY".
    QString listAttribute() const override { return getItem()->attribute_name; }
};

// Enters text through the item's typed() method. The cast gives null for a name that has no item
// or an item of another class, and the result is used unchecked, so callers must pass names whose
// item is a MobileFormItemRule.
void type(MobileFormEngine* form, const QString& name, const QString& text)
{
    qobject_cast<MobileFormItemRule*>(form->item(name))->typed(text);
}
} // namespace

// Validation and read-back: which items show errors, what the data object holds, edits, the
// server's field errors and the password check.
class tst_FormValidate : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void onlyTheGroupWithDataShowsRequiredErrors_data();
    void onlyTheGroupWithDataShowsRequiredErrors();
    void readBack_data();
    void readBack();
    void phoneJoin_data();
    void phoneJoin();
    void editedForms();
    void serverErrorsByName();
    void passwordCheck_data();
    void passwordCheck();
    void otherCityAndPostalCodeOfMarketIN_data();
    void otherCityAndPostalCodeOfMarketIN();

private:
    // Owns the stage of the current row. Forms returned by build() are not deleted by the tests;
    // those created through context() are.
    std::unique_ptr<FormStage> m_stage;
};

// Qt Test calls this before each test function and again for each data row. If the check fails,
// the row's test body does not run, so the tests can use m_stage without checking it.
void tst_FormValidate::init()
{
    m_stage = std::make_unique<FormStage>();
    QVERIFY(m_stage->isReady());
}

// Qt Test also runs this after a failed check. AlertManager is reached through static calls, not
// through m_stage, so the alert that serverErrorsByName() leaves open is closed here explicitly,
// while the stage still exists.
void tst_FormValidate::cleanup()
{
    AlertManager::closeAlert();
    m_stage.reset();
}

// typedIn is the name of the field that receives text, not the text; an empty name means that
// nothing is typed. errorsShown follows the order in which the test visits the fields, because the
// list comparison depends on order.
void tst_FormValidate::onlyTheGroupWithDataShowsRequiredErrors_data()
{
    QTest::addColumn<QString>("typedIn");
    QTest::addColumn<QStringList>("errorsShown");

    // Group 1: first and last name; group 2: e-mail; all required.
    QTest::newRow("nothing typed: no message, group 0 has no fields") << "" << QStringList{};
    // Text in frstNm makes group 1 the group with data, so the empty lastNm of that group shows
    // its error while emailAddrTxt in group 2 stays quiet.
    QTest::newRow("first name typed: the last name shows it") << "frstNm" << QStringList{"lastNm"};
    QTest::newRow("e-mail typed: group 2 complete, no message") << "emailAddrTxt" << QStringList{};
}

void tst_FormValidate::onlyTheGroupWithDataShowsRequiredErrors()
{
    QFETCH(QString, typedIn);
    QFETCH(QStringList, errorsShown);
    MobileFormEngine* form = m_stage->build(m_stage->settings().findMyRepFieldList, {}, true);
    if (!typedIn.isEmpty())
        type(form, typedIn, "x@y");
    // Validity and messages are separate: the form must be invalid in all three rows, also in the
    // two that expect no message.
    QVERIFY(!form->validateAll());
    QStringList shown;
    for (const char* name : {"frstNm", "lastNm", "emailAddrTxt"}) {
        auto* item = FormStage::item<MobileFormItemRule>(form, name);
        if (item->errorShown()) {
            shown << name;
            QCOMPARE(item->errorText(), QStringLiteral("[Required field.]"));
        }
    }
    QCOMPARE(shown, errorsShown);
}

// In both rows mddlNm and cityNm are absent, since they are neither loaded nor typed, whereas
// frstNm is loaded as "Ana" and then cleared, so it comes back as "". With only updated values,
// lastNm and titlCd drop out because they still equal what was loaded. A field of type "addr" is
// nested in a map under that type name, while "base" fields sit at the top level.
void tst_FormValidate::readBack_data()
{
    QTest::addColumn<bool>("onlyUpdated");
    QTest::addColumn<QVariantMap>("expected");

    QTest::newRow("every value, the cleared one as empty")
        << false
        << QVariantMap{{"frstNm", ""},
                       {"lastNm", "Rossi"},
                       {"titlCd", "MRS"},
                       {"custHlprInd", "1"},
                       {"addr", QVariantMap{{"addrZipCd", "00100"}}}};
    QTest::newRow("only updated values")
        << true
        << QVariantMap{
               {"frstNm", ""}, {"custHlprInd", "1"}, {"addr", QVariantMap{{"addrZipCd", "00100"}}}};
}

void tst_FormValidate::readBack()
{
    QFETCH(bool, onlyUpdated);
    FieldItemVO title = field("titlCd");
    FieldItemVO helper = field("custHlprInd");
    helper.input_type = "checkbox";
    const QList<FieldItemVO> fields{field("frstNm"),
                                    field("lastNm"),
                                    field("mddlNm"),
                                    title,
                                    helper,
                                    field("addrZipCd", 0, "addr"),
                                    field("cityNm", 0, "addr")};
    auto* form = m_stage->context().create<MobileFormEngine>(this);
    // Switches between the two expected maps; the fields, the loaded data and the entries are the
    // same for both rows.
    form->setSendOnlyUpdatedData(onlyUpdated);
    form->setDataProvider(fields);
    form->setData({{"frstNm", "Ana"}, {"lastNm", "Rossi"}, {"titlCd", "MRS"}});
    // The items must exist before type() and boxTapped() look them up, so the fields and the data
    // are set first and the entries follow the rebuild.
    FormStage::rebuild(form);
    type(form, "frstNm", "");
    type(form, "addrZipCd", "00100");
    // A ticked box is read back as the string "1". Nothing was loaded for this field, so the tick
    // also counts as an update.
    FormStage::item<MobileFormCheckItemRule>(form, "custHlprInd")->boxTapped(true);
    QVERIFY(form->validateAll());
    // The whole map is compared, so an unexpected extra key fails the row just as a wrong value
    // does.
    QTEST(form->data(), "expected");
    // The form was made through the stage's context, so it is deleted here, before cleanup()
    // resets that stage.
    delete form;
}

// The joined value is the code followed directly by the number: "123" and "4567" give "1234567",
// and an empty code leaves "4567" with no separator.
void tst_FormValidate::phoneJoin_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("joined");

    QTest::newRow("both typed") << "123"
                                << "4567"
                                << "1234567";
    QTest::newRow("code cleared") << ""
                                  << "4567"
                                  << "4567";
}

void tst_FormValidate::phoneJoin()
{
    QFETCH(QString, code);
    QFETCH(QString, number);
    auto* form = m_stage->context().create<MobileFormEngine>(this);
    form->setSplitCombineSocialPhoneField("1");
    form->setDataProvider(m_stage->settings().socialProfileFieldList);
    // The stored number differs from both typed parts, so the test shows that typing replaces it:
    // no digit of "9998888" may remain in the joined value.
    form->setData({{"phoneNr", "9998888"}});
    FormStage::rebuild(form);
    type(form, "frstNm", "Ana");
    type(form, "lastNm", "Rossi");
    type(form, "stdPhoneCd", code);
    type(form, "phoneNr", number);
    QVERIFY(form->validateAll());
    QTEST(form->data().value("phoneNr").toString(), "joined");
    // The code is still readable under its own name besides being part of phoneNr. In the row with
    // the cleared code, an absent value and an empty one both convert to an empty string, so
    // either passes.
    QCOMPARE(form->data().value("stdPhoneCd").toString(), code);
    delete form;
}

// The edited state is a comparison with the loaded values, not a flag that stays set after the
// first change: "Ana" to "Anna" counts as edited, and typing "Ana" again takes that back.
void tst_FormValidate::editedForms()
{
    MobileFormEngine* form = m_stage->build(m_stage->settings().socialProfileFieldList,
                                            {{"frstNm", "Ana"}, {"allowTextMessage", "Y"}});
    QVERIFY(!form->isFormEdited());
    // The label shows its text but has no fill value; it never counts.
    QVERIFY(!FormStage::item(form, "profileNote")->getText().isEmpty());
    // Validation may mark errors on items but must not make the form count as edited, so the
    // result is ignored and only the state is checked.
    form->validateAll();
    QVERIFY(!form->isFormEdited());
    type(form, "frstNm", "Anna");
    QVERIFY(form->isFormEdited());
    type(form, "frstNm", "Ana");
    QVERIFY(!form->isFormEdited());
    // The text is back at its loaded value, so only the box, loaded as "Y" and now unticked, can
    // make the form edited here.
    FormStage::item<MobileFormCheckItemRule>(form, "allowTextMessage")->boxTapped(false);
    QVERIFY(form->isFormEdited());
}

// An error for vanityName goes to its item and opens no alert, while repPhotoTxt and
// binaryAttachment go to the alert. The check that no alert is open must come before the second
// call, because nothing closes the alert in between.
void tst_FormValidate::serverErrorsByName()
{
    MobileFormEngine* form = m_stage->build(m_stage->settings().socialProfileFieldList);
    form->showErrorByName("vanityName", "Not available, please try again.");
    auto* vanity = FormStage::item<MobileFormItemRule>(form, "vanityName");
    QVERIFY(!vanity->getValid());
    QCOMPARE(vanity->errorText(), QStringLiteral("Not available, please try again."));
    QVERIFY(!AlertManager::isOpen());

    form->showErrorByName("repPhotoTxt", "Too large");
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->property("message").toString().trimmed(),
             QStringLiteral("Too large - repPhotoTxt"));
    QCOMPARE(AlertManager::alertPopup()->property("title").toString(), QStringLiteral("Error"));
    // The alert of the previous call is still open, so the new message must replace the old one.
    // For this name the message appears alone, without the " - name" ending that repPhotoTxt gets.
    form->showErrorByName("binaryAttachment", "Please upload Photo ID");
    QCOMPARE(AlertManager::alertPopup()->property("message").toString().trimmed(),
             QStringLiteral("Please upload Photo ID"));
}

void tst_FormValidate::passwordCheck_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("repeated");
    QTest::addColumn<bool>("mismatch");

    QTest::newRow("same") << "Secret1"
                          << "Secret1" << false;
    QTest::newRow("different") << "Secret1"
                               << "Secret2" << true;
    // An empty repetition does not count as a mismatch: the values are returned, with
    // reEnterNewPassword as "".
    QTest::newRow("second empty") << "Secret1"
                                  << "" << false;
}

void tst_FormValidate::passwordCheck()
{
    QFETCH(QString, password);
    QFETCH(QString, repeated);
    QFETCH(bool, mismatch);
    // The records are passed as a list of variant maps instead of FieldItemVO objects, so each
    // value, the display order included, is given as a string.
    QVariantList records;
    int order = 1;
    for (const char* name : {"newPassword", "reEnterNewPassword", "passwordHint"}) {
        records << QVariantMap{{"name", name},
                               {"type", "base"},
                               {"input_type", "text"},
                               {"required", QString(name) == "passwordHint" ? "false" : "true"},
                               {"editable", "true"},
                               {"native_display_order", QString::number(order++)}};
    }
    auto* form = m_stage->context().create<MobileFormEngine>(this);
    form->setDataProvider(QVariant(records));
    FormStage::rebuild(form);
    // All three records have the input type "text", yet newPassword is masked and passwordHint is
    // not, so the masking does not follow from the input type.
    QVERIFY(FormStage::item<MobileFormItemRule>(form, "newPassword")->inputMasked());
    QVERIFY(!FormStage::item<MobileFormItemRule>(form, "passwordHint")->inputMasked());
    type(form, "newPassword", password);
    type(form, "reEnterNewPassword", repeated);
    type(form, "passwordHint", "pet");
    // The result is not checked, because the row with the empty repetition leaves a required field
    // blank. The outcome under test is that of the next call.
    form->validateAll();
    const QVariantMap values = form->validateChangePasswordValue("Passwords do not match");
    auto* second = FormStage::item<MobileFormItemRule>(form, "reEnterNewPassword");
    // An empty map is the sign of a mismatch, and the text passed in then appears on the second
    // password field. Otherwise the map holds all three entries, the hint included.
    if (mismatch) {
        QVERIFY(values.isEmpty());
        QCOMPARE(second->errorText(), QStringLiteral("Passwords do not match"));
    } else {
        QCOMPARE(values, QVariantMap({{"newPassword", password},
                                      {"reEnterNewPassword", repeated},
                                      {"passwordHint", "pet"}}));
    }
    delete form;
}

// Each expected message has the form text:field:number. In these rows the number equals how many
// of the two values are empty: 2 on both messages when both are, 1 when only the city or only the
// postal code is.
void tst_FormValidate::otherCityAndPostalCodeOfMarketIN_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("cityZip");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("messages");

    const QString required = "[Required field.]";
    QTest::newRow("both missing") << "IN"
                                  << ""
                                  << "" << false
                                  << QStringList{required + ":cityNm:2", required + ":postCd:2"};
    QTest::newRow("postal code missing, market in lower case")
        << "in"
        << "Pune"
        << "" << false << QStringList{required + ":postCd:1"};
    QTest::newRow("city missing") << "IN"
                                  << ""
                                  << "411001" << false << QStringList{required + ":cityNm:1"};
    QTest::newRow("both given") << "IN"
                                << "Pune"
                                << "411001" << true << QStringList{};
    // With both values empty the form is still valid for this market, which shows that the check
    // depends on the market and not only on isOtherCitySelected.
    QTest::newRow("other markets do not check") << "AU"
                                                << ""
                                                << "" << true << QStringList{};
}

// The address list items are still to come: a stand-in registered for the list kinds, as they
// will be, holds the cascade level, so the engine checks the other city typed in.
void tst_FormValidate::otherCityAndPostalCodeOfMarketIN()
{
    QFETCH(QString, market);
    QFETCH(QString, city);
    QFETCH(QString, cityZip);
    m_stage->setMarket(market);
    AppConfigModel& config = m_stage->config();
    // The other city and its postal code are read from the config model; nothing is typed into the
    // form in this test.
    config.isOtherCitySelected = true;
    config.inPHOtherCityValue = city;
    config.inPHOtherZipValue = cityZip;
    // Two kinds are replaced in a copy of the standard factory, so other fields, such as the text
    // field frstNm, keep their standard items.
    FormItemFactory factory = FormItemFactory::standard();
    const FormItemFactory::Creator standIn = [](FormItemSetup& setup, QObject* parent) {
        auto* item = new CascadeLevelItem(parent);
        FormItemKinds::applyUsualSettings(*item, setup, setup.record.label);
        return static_cast<MobileFormItemBase*>(item);
    };
    // The market decides which list kind the city field gets: LIST_IN for "IN" in either case,
    // LIST otherwise. Both are registered so that each row gets a CascadeLevelItem, whichever kind
    // is chosen.
    factory.add(FormItemFactory::LIST, standIn, "ui/comp/MobileFormItem.qml");
    factory.add(FormItemFactory::LIST_IN, standIn, "ui/comp/MobileFormItem.qml");
    FieldItemVO cityField = field("cityNm", 0, "rqstAddr");
    // This value is what listAttribute() returns for the item, and the input type "list" leads to
    // the list kinds registered above.
    cityField.attribute_name = "CITY";
    cityField.input_type = "list";
    auto* form = m_stage->context().create<MobileFormEngine>(this);
    form->setItemFactory(factory);
    form->setDataProvider(QList<FieldItemVO>{field("frstNm"), cityField});
    FormStage::rebuild(form);
    auto* cityItem = FormStage::item<CascadeLevelItem>(form, "cityNm");
    QVERIFY(dynamic_cast<CascadeLevelItem*>(form->item("cityNm")));
    QCOMPARE(cityItem->kind(),
             market.toUpper() == "IN" ? FormItemFactory::LIST_IN : FormItemFactory::LIST);
    QStringList messages;
    // Both messages appear on this one item, one after the other, so reading errorText() after
    // validation could give only the last. They are collected as the display changes, which
    // requires connecting before validateAll(); contains() drops repeats when the signal fires
    // again with the same text.
    connect(cityItem, &MobileFormItemRule::displayChanged, this, [&] {
        if (cityItem->errorShown() && !messages.contains(cityItem->errorText()))
            messages << cityItem->errorText();
    });
    QTEST(form->validateAll(), "valid");
    QTEST(messages, "messages");
    delete form;
}

// Starts the tests with a QCoreApplication, without a GUI application. The moc include below is
// needed because classes with Q_OBJECT are defined in this source file.
QTEST_GUILESS_MAIN(tst_FormValidate)
#include "tst_FormValidate.moc"
