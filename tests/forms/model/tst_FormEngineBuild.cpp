/*
 * Builds forms from the field lists in the stage's market settings and checks the items that come
 * out: which fields get one, in what order, of which kind and with which value. Each test gets a
 * fresh FormStage, so a changed market, setting or look-up row does not reach the next one. Market
 * and settings are set first, then FormStage builds the form from a field list and optional data,
 * and the items are looked up by field name. Several tests build more than one form on the same
 * stage, because what an earlier form leaves behind for a later one is part of what they check.
 */
#include "forms/FormStage.h"
#include "forms/model/MobileFormDropDownItemRule.h"
#include "forms/model/MobileFormItemLabelRule.h"
#include "forms/model/MobileFormItemRule.h"
#include "forms/model/MobileFormToggleItemRule.h"

// Building forms from the field lists of the market settings: order, groups and separators,
// the kind chosen per field, the fill, the market rules, and each form's own copy of the
// records.
class tst_FormEngineBuild : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void publicProfileInDisplayOrder();
    void findMyRepGroupsAreAlternatives();
    void separatorsPerGroup_data();
    void separatorsPerGroup();
    void kindPerField_data();
    void kindPerField();
    void fillFromTheObject_data();
    void fillFromTheObject();
    void phoneSplit_data();
    void phoneSplit();
    void toggleWithLabelTakesItsLabelFromTheFill();
    void marketRules_data();
    void marketRules();
    void listsRenumberedInMarketsThatAskForIt_data();
    void listsRenumberedInMarketsThatAskForIt();
    void dataGivenAfterTheBuildFillsNothing();
    void formsKeepTheStoredListsUnchanged();
    void unusableListIsIgnored();

private:
    // Holds the market settings and look-up rows that the forms share. It is replaced for every
    // test function and every data row.
    std::unique_ptr<FormStage> m_stage;
};

void tst_FormEngineBuild::init()
{
    m_stage = std::make_unique<FormStage>();
    QVERIFY(m_stage->isReady());
}

void tst_FormEngineBuild::cleanup()
{
    m_stage.reset();
}

void tst_FormEngineBuild::publicProfileInDisplayOrder()
{
    // No data is given, so what appears depends on the field records alone.
    MobileFormEngine* form = m_stage->build(m_stage->settings().socialProfileFieldList);
    // The label entry stays although not visible; "mrktgUrl" (visible "true") is dropped;
    // "10" comes after "9"; the toggle with a label has no value to show, so no item.
    QCOMPARE(FormStage::names(form),
             QStringList({"profileNote", "frstNm", "lastNm", "vanityName", "stdPhoneCd", "phoneNr",
                          "emailAddrTxt", "allowTextMessage", "aboutMe", "addrLine1Txt",
                          "addrZipCd", "findRepOptIn"}));
    // The order is kept as text but sorted as a number; compared as text, "10" would come before
    // "9".
    QCOMPARE(form->getDataProvider()->at(9).native_display_order, QStringLiteral("9"));
    QCOMPARE(form->getDataProvider()->at(10).native_display_order, QStringLiteral("10"));
    auto* note = FormStage::item<MobileFormItemLabelRule>(form, "profileNote");
    QCOMPARE(note->shownText(), QStringLiteral("Tell your customers about you."));
    QCOMPARE(FormStage::item(form, "aboutMe")->kind(), QStringLiteral("textarea"));
}

void tst_FormEngineBuild::findMyRepGroupsAreAlternatives()
{
    // The last argument asks for the groups to be kept apart. It is left out where a test wants
    // the plain item list.
    MobileFormEngine* form = m_stage->build(m_stage->settings().findMyRepFieldList, {}, true);
    QCOMPARE(FormStage::names(form),
             QStringList({"seperator_0", "frstNm", "lastNm", "seperator_1", "emailAddrTxt"}));
    // Each separator carries the record of its group's first field.
    QCOMPARE(FormStage::item(form, "seperator_1")->getItem()->name, QStringLiteral("emailAddrTxt"));
    QVERIFY(FormStage::item<MobileFormItemRule>(form, "frstNm")->enableGroping());
}

void tst_FormEngineBuild::separatorsPerGroup_data()
{
    QTest::addColumn<QList<int>>("groups");
    QTest::addColumn<QStringList>("names");

    // The rows fit a comparison with the group before, starting from 0. Groups 0, 1, 2 change
    // twice and give two separators; groups 1, 1 change once, at the very first field. The
    // separator's number counts separators, not groups, so the one above group 1 is "seperator_0".
    QTest::newRow("one group 0: none") << QList<int>{0, 0} << QStringList{"a", "b"};
    QTest::newRow("groups 0, 1, 2: two")
        << QList<int>{0, 1, 2} << QStringList{"a", "seperator_0", "b", "seperator_1", "c"};
    QTest::newRow("starting at group 1: one above the first")
        << QList<int>{1, 1} << QStringList{"seperator_0", "a", "b"};
}

void tst_FormEngineBuild::separatorsPerGroup()
{
    QFETCH(QList<int>, groups);
    QList<FieldItemVO> fields;
    for (int i = 0; i < groups.size(); ++i) {
        FieldItemVO field;
        // Turns the position into a name: 0 becomes "a", 2 becomes "c". The fields get no display
        // order, so the expected names also need fields of equal order to stay in list sequence.
        field.name = QString(QChar(u'a' + i));
        field.type = "base";
        field.field_group = groups.at(i);
        fields << field;
    }
    MobileFormEngine* form = m_stage->build(fields, {}, true);
    QTEST(FormStage::names(form), "names");
    for (MobileFormItemBase* item : form->items()) {
        // A separator takes part in the form's item list, so it has to be valid and empty, or it
        // would block the check or add a value.
        if (item->kind() == "separator") {
            QCOMPARE(item->getText(), QString());
            QVERIFY(item->getValid());
        }
    }
}

void tst_FormEngineBuild::kindPerField_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("phoneData");

    // The rows also fix which rule wins. A code look-up goes before the field's own list type, an
    // attribute finds a look-up only at level 0, and an input type the form does not know falls
    // back to text.
    QTest::newRow("lookup by name") << "customer"
                                    << "titlCd"
                                    << "dropdown" << false;
    QTest::newRow("lookup by attribute at level 0") << "customer"
                                                    << "cntyNm"
                                                    << "dropdown" << false;
    QTest::newRow("attribute at level 1 stays text") << "customer"
                                                     << "stCd"
                                                     << "text" << false;
    QTest::newRow("unknown input type") << "customer"
                                        << "custCmntTxt"
                                        << "text" << false;
    QTest::newRow("check box") << "customer"
                               << "custHlprInd"
                               << "checkbox" << false;
    QTest::newRow("toggle") << "social"
                            << "findRepOptIn"
                            << "toggle" << false;
    QTest::newRow("label") << "social"
                           << "profileNote"
                           << "label" << false;
    QTest::newRow("lookup before a list's own kind") << "appointment"
                                                     << "apptSrceCd"
                                                     << "dropdown" << false;
    QTest::newRow("area code list without phone data: an address level") << "appointment"
                                                                         << "dytmPhonNr"
                                                                         << "list" << false;
    // The same field as in the row before; only the phone data setting differs.
    QTest::newRow("area code list with phone data") << "appointment"
                                                    << "dytmPhonNr"
                                                    << "area_code" << true;
    // The setting is on here too, which shows that it affects the area code list and leaves other
    // lists alone.
    QTest::newRow("other list: an address level") << "appointment"
                                                  << "postCd"
                                                  << "list" << true;
    QTest::newRow("text area") << "social"
                               << "aboutMe"
                               << "textarea" << false;
}

void tst_FormEngineBuild::kindPerField()
{
    QFETCH(QString, list);
    QFETCH(QString, name);
    QFETCH(bool, phoneData);
    // Has to be set before the form is built, because the kind of each item is chosen during the
    // build.
    m_stage->setSetting(&AppConfigVO::useProvidedPhoneData, phoneData ? "1" : "0");
    const AppConfigVO& settings = m_stage->settings();
    // The expression binds a reference to one of the stored lists without copying it. Anything but
    // "customer" or "social" means the appointment fields.
    const QList<FieldItemVO>& fields = list == "customer" ? settings.customerProfileFieldList
                                       : list == "social" ? settings.socialProfileFieldList
                                                          : settings.selfAppntFields;
    MobileFormEngine* form = m_stage->build(fields);
    MobileFormItemBase* item = FormStage::item(form, name);
    // A missing item gives null, so this stops the test before the pointer is used.
    QVERIFY(item);
    QTEST(item->kind(), "kind");
}

void tst_FormEngineBuild::fillFromTheObject_data()
{
    QTest::addColumn<QVariantMap>("data");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("street");

    // The name is read from the top level and the street from the "addr" member. The next row
    // leaves "addr" out, and the street is then looked for at the top level.
    QTest::newRow("base and addr members")
        << QVariantMap{{"frstNm", "Ana"}, {"addr", QVariantMap{{"addrLine1Txt", "Via Roma 1"}}}}
        << "Ana"
        << "Via Roma 1";
    QTest::newRow("no addr member: the top level")
        << QVariantMap{{"frstNm", "Ana"}, {"addrLine1Txt", "Via Roma 1"}} << "Ana"
        << "Via Roma 1";
    // Emptiness depends on the type: the number 0, false and null fill nothing, while the text "0"
    // is a value like any other.
    QTest::newRow("the number 0 is empty, the text 0 fills")
        << QVariantMap{{"frstNm", 0}, {"addr", QVariantMap{{"addrLine1Txt", "0"}}}} << ""
        << "0";
    QTest::newRow("false and null are empty")
        << QVariantMap{{"frstNm", false}, {"addr", QVariantMap{{"addrLine1Txt", QVariant()}}}} << ""
        << "";
    QTest::newRow("numbers as their text") << QVariantMap{{"frstNm", 42.5}} << "42.5"
                                           << "";
}

void tst_FormEngineBuild::fillFromTheObject()
{
    QFETCH(QVariantMap, data);
    MobileFormEngine* form = m_stage->build(m_stage->settings().socialProfileFieldList, data);
    auto* firstName = FormStage::item<MobileFormItemRule>(form, "frstNm");
    auto* street = FormStage::item<MobileFormItemRule>(form, "addrLine1Txt");
    QTEST(firstName->getText(), "firstName");
    // After a fill the current value, the remembered starting value and the text in the input must
    // agree; a difference would make an untouched form look edited.
    QTEST(firstName->getPreVal(), "firstName");
    QTEST(firstName->inputText(), "firstName");
    QTEST(street->getText(), "street");
}

void tst_FormEngineBuild::phoneSplit_data()
{
    QTest::addColumn<QVariant>("phone");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("number");

    // The first three characters become the code and the rest the number, but only if something is
    // left over: "1234" gives "123" and "4", while "123" gives two empty values and not a code
    // without a number.
    QTest::newRow("seven digits") << QVariant("1234567") << "123"
                                  << "4567";
    QTest::newRow("four digits") << QVariant("1234") << "123"
                                 << "4";
    QTest::newRow("three digits: both empty") << QVariant("123") << ""
                                              << "";
    QTest::newRow("missing: both empty") << QVariant() << ""
                                         << "";
}

void tst_FormEngineBuild::phoneSplit()
{
    QFETCH(QVariant, phone);
    // An old area code is put in on purpose. Every row expects it to be replaced, also when the
    // phone number is missing.
    QVariantMap data{{"stdPhoneCd", "999"}};
    // An invalid variant leaves the member out altogether, so the last row tests an absent member
    // and not one that holds null.
    if (phone.isValid())
        data.insert("phoneNr", phone);
    // The form is put together by hand because the split has to be requested between setting the
    // data and building the items.
    auto* form = m_stage->context().create<MobileFormEngine>(this);
    form->setDataProvider(m_stage->settings().socialProfileFieldList);
    form->setData(data);
    form->setSplitCombineSocialPhoneField("1");
    // The data is already split before any item exists; the rebuild below then fills the items
    // from the split values.
    QTEST(form->data().value("stdPhoneCd").toString(), "code");
    QTEST(form->data().value("phoneNr").toString(), "number");
    FormStage::rebuild(form);
    QTEST(FormStage::item(form, "stdPhoneCd")->getText(), "code");
    QTEST(FormStage::item(form, "phoneNr")->getText(), "number");
    delete form;
}

void tst_FormEngineBuild::toggleWithLabelTakesItsLabelFromTheFill()
{
    // The toggle's label comes from the value of "dayPhoneNr" and its state from "dayPhoneNrInd".
    // Without the number the toggle gets no item, as in publicProfileInDisplayOrder().
    MobileFormEngine* form = m_stage->build(m_stage->settings().socialProfileFieldList,
                                            {{"dayPhoneNr", "5551234567"}, {"dayPhoneNrInd", "Y"}});
    auto* toggle = FormStage::item<MobileFormToggleItemRule>(form, "dayPhoneNrInd");
    QVERIFY(toggle);
    QVERIFY(!toggle->isToogleValueInt());
    // The number is formatted for display only; the form's copy of the record keeps the bare
    // digits.
    QCOMPARE(toggle->shownPrompt(), QStringLiteral("(555) 123-4567"));
    QCOMPARE(toggle->getItem()->label, QStringLiteral("5551234567"));
    QVERIFY(toggle->switchOn());
    // The value was given as text, so the toggle gives back "Y" and not a number.
    QCOMPARE(toggle->getText(), QStringLiteral("Y"));
}

void tst_FormEngineBuild::marketRules_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("isRep");
    QTest::addColumn<bool>("helperShown");
    QTest::addColumn<bool>("namesRightToLeft");

    // Two rules with different matching: the helper field is hidden for customers in BR whatever
    // the case of the code, while the name fields change direction only for the exact codes SA and
    // EG and only if the language is not Arabic.
    QTest::newRow("AU customer") << "AU"
                                 << "en" << false << true << false;
    QTest::newRow("BR customer: helper hidden") << "BR"
                                                << "pt" << false << false << false;
    QTest::newRow("br (any case) customer") << "br"
                                            << "pt" << false << false << false;
    QTest::newRow("BR representative") << "BR"
                                       << "pt" << true << true << false;
    QTest::newRow("SA English: names right to left") << "SA"
                                                     << "en" << false << true << true;
    QTest::newRow("EG English") << "EG"
                                << "en" << false << true << true;
    QTest::newRow("SA Arabic") << "SA"
                               << "ar" << false << true << false;
    QTest::newRow("sa lower case: exact codes only") << "sa"
                                                     << "en" << false << true << false;
}

void tst_FormEngineBuild::marketRules()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    QFETCH(bool, isRep);
    // Comes before the build, because a field hidden by the market must not get an item at all.
    m_stage->setMarket(market, language, isRep);
    MobileFormEngine* form = m_stage->build(m_stage->settings().customerProfileFieldList);
    // The comparison turns the pointer into a bool, since QTEST needs the same type as the data
    // column.
    QTEST(FormStage::item(form, "custHlprInd") != nullptr, "helperShown");
    QTEST(FormStage::item<MobileFormItemRule>(form, "frstNm")->forceArabic(), "namesRightToLeft");
    QTEST(FormStage::item<MobileFormItemRule>(form, "lastNm")->forceArabic(), "namesRightToLeft");
    // Holds in every row: the direction rule is for the two name fields, not for text fields in
    // general.
    QVERIFY(!FormStage::item<MobileFormItemRule>(form, "stCd")->forceArabic());
}

// IN and PH number the lookup's own rows 1, 2, 3 in sequence order: the rows a form shows,
// the lookup model's rows and the rows of every later form, in any market, carry the new
// numbers.
void tst_FormEngineBuild::listsRenumberedInMarketsThatAskForIt_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QList<int>>("later");
    // "shown" is what the market's own form displays, "later" what the look-up model and a
    // following AU form then contain. In PH the numbers 5, 10, 20 become 1, 2, 3 and stay so, even
    // though AU itself does not renumber.
    QTest::newRow("AU keeps the numbers") << "AU" << QList<int>{5, 10, 20} << QList<int>{5, 10, 20};
    QTest::newRow("PH renumbers") << "PH" << QList<int>{1, 2, 3} << QList<int>{1, 2, 3};
    QTest::newRow("IN renumbers") << "IN" << QList<int>{1, 2, 3} << QList<int>{1, 2, 3};
}

void tst_FormEngineBuild::listsRenumberedInMarketsThatAskForIt()
{
    QFETCH(QString, market);
    // Switches the stage to the given market and builds a fresh form there, so each call also
    // applies that market's renumbering. Its parameter hides the outer variable of the same name.
    const auto rowsOf = [this](const QString& market) {
        m_stage->setMarket(market);
        MobileFormEngine* form = m_stage->build(m_stage->settings().selfAppntFields);
        return FormStage::item<MobileFormDropDownItemRule>(form, "rsnCd")->data();
    };
    const auto sequences = [](const QVariantList& rows) {
        QList<int> numbers;
        for (const QVariant& row : rows)
            numbers << row.toMap().value("sequence").toInt();
        return numbers;
    };
    const auto codes = [](const QVariantList& rows) {
        QStringList found;
        for (const QVariant& row : rows)
            found << row.toMap().value("localAttributeCode").toString();
        return found;
    };
    // A copy by value, taken before any form is built, so renumbering the stored rows later does
    // not change it. The look-up key is in lower case although the field is called "rsnCd".
    const QVariantList before =
        m_stage->context().get<CodeLookupConfigModel>()->getCodeLookupByKey("rsncd");
    QCOMPARE(sequences(before), QList<int>({5, 10, 20}));

    const QVariantList shown = rowsOf(market);
    QTEST(sequences(shown), "shown");
    // The codes must keep their places: renumbering changes the sequence values only and must not
    // reorder or lose rows.
    QCOMPARE(codes(shown), codes(before));
    const QVariantList stored =
        m_stage->context().get<CodeLookupConfigModel>()->getCodeLookupByKey("rsncd");
    QTEST(sequences(stored), "later");
    QCOMPARE(codes(stored), codes(before));
    // Builds a second form in another market on the same stage to show that the new numbers last.
    QTEST(sequences(rowsOf("AU")), "later");
}

void tst_FormEngineBuild::dataGivenAfterTheBuildFillsNothing()
{
    MobileFormEngine* form =
        m_stage->build(m_stage->settings().socialProfileFieldList, {{"frstNm", "Ana"}});
    // The new object replaces the form's data, but the items took their values during the build.
    // The two reads below therefore differ: the item keeps "Ana" while the data says "Bea".
    form->setData({{"frstNm", "Bea"}});
    FormStage::settle();
    QCOMPARE(FormStage::item(form, "frstNm")->getText(), QStringLiteral("Ana"));
    QCOMPARE(form->data().value("frstNm").toString(), QStringLiteral("Bea"));
}

// Each form rewrites its own copy of the records (the IN list kind, the toggle labels), so
// the market settings and the next form from the same list see the records as stored.
void tst_FormEngineBuild::formsKeepTheStoredListsUnchanged()
{
    // A full copy, not a reference, so that it can be compared with the settings after two forms
    // have changed their own records.
    const AppConfigVO storedBefore = m_stage->settings();
    m_stage->setMarket("IN");
    MobileFormEngine* first = m_stage->build(m_stage->settings().selfAppntFields);
    QCOMPARE(FormStage::item(first, "postCd")->getItem()->input_type, QStringLiteral("listIN"));
    MobileFormEngine* profile =
        m_stage->build(m_stage->settings().socialProfileFieldList, {{"dayPhoneNr", "5551234567"}});
    QCOMPARE(FormStage::item(profile, "dayPhoneNrInd")->getItem()->label,
             QStringLiteral("5551234567"));

    QVERIFY(m_stage->settings() == storedBefore);
    // Taken by position, so the name is checked first; if the list in the settings changes, that
    // check fails before the input type is judged.
    const FieldItemVO& storedPost = m_stage->settings().selfAppntFields.at(4);
    QCOMPARE(storedPost.name, QStringLiteral("postCd"));
    QCOMPARE(storedPost.input_type, QStringLiteral("list"));

    // A second IN form rewrites its own copy again; another market's form sees "list".
    MobileFormEngine* second = m_stage->build(m_stage->settings().selfAppntFields);
    QCOMPARE(FormStage::item(second, "postCd")->getItem()->input_type, QStringLiteral("listIN"));
    m_stage->setMarket("AU");
    MobileFormEngine* other = m_stage->build(m_stage->settings().selfAppntFields);
    QCOMPARE(FormStage::item(other, "postCd")->getItem()->input_type, QStringLiteral("list"));
    MobileFormEngine* profileAgain = m_stage->build(m_stage->settings().socialProfileFieldList);
    // No data is given this time, so the toggle has no number to show and gets no item. The label
    // written by the earlier profile form must not turn up here.
    QVERIFY(!FormStage::item(profileAgain, "dayPhoneNrInd"));
}

void tst_FormEngineBuild::unusableListIsIgnored()
{
    MobileFormEngine* form = m_stage->build(m_stage->settings().findMyRepFieldList);
    const QStringList before = FormStage::names(form);
    // Attached after the first build, so it counts only what the two unusable lists cause.
    QSignalSpy built(form, &MobileFormEngine::formCreationComplete);
    // A value of the wrong type and an invalid variant are both ignored. The earlier items have to
    // stay, so a bad list must be turned down before the form is cleared.
    form->setDataProvider(QVariant(QStringLiteral("not a list")));
    form->setDataProvider(QVariant());
    // Gives a delayed rebuild the chance to happen; counting the signals at once could miss it.
    FormStage::settle();
    QCOMPARE(built.count(), 0);
    QCOMPARE(FormStage::names(form), before);
}

// Needs no GUI, since the tests look at the items' state and not at anything drawn. The moc output
// follows because the test class is declared in this source file.
QTEST_GUILESS_MAIN(tst_FormEngineBuild)
#include "tst_FormEngineBuild.moc"
