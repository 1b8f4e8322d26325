/*
 * Checks the rules behind a form filled in step by step: which step to show, how the records of
 * the steps are stored, merged and read back, and how an error text is split into messages per
 * field. The rules are called directly on the class with plain Qt values, so there is no harness
 * and no state shared between tests. Test functions with a _data partner run once per row that the
 * partner adds, and fetch the columns by name. Records travel as a list in step order, where the
 * position in the list carries meaning.
 */
#include "appointments/model/AppointmentFlowRule.h"

#include <QTest>

using Rule = AppointmentFlowRule;
using Other = AppointmentFlowRule::OtherAddress;
using Errors = QList<AppointmentFlowRule::FieldError>;

class tst_AppointmentFlowRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void activation_data();
    void activation();
    void lastStepAndCounter();
    void placeRecordKeepsPositions();
    void prefillPrefersAddressGroup();
    void merge_data();
    void merge();
    void splitErrors_data();
    void splitErrors();
    void identity_data();
    void identity();
};

void tst_AppointmentFlowRule::activation_data()
{
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<bool>("hasFields");
    QTest::addColumn<bool>("backStack");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("fresh");

    // Without a field list the data is not consulted: it names step 2, yet the current step 3 is
    // kept.
    QTest::newRow("no field list keeps the step")
        << QVariant("2") << false << true << 3 << 3 << false;
    QTest::newRow("step number as text") << QVariant("3") << true << false << 2 << 3 << false;
    QTest::newRow("back to the first screen") << QVariant() << true << true << 2 << 1 << false;
    // With no step in the data, the back marker means one step down, here from 3 to 2.
    QTest::newRow("back from step 3 to step 2 screen")
        << QVariant() << true << true << 3 << 2 << false;
    // There is no step before 1, so going back from it counts as a new start: the step is still 1,
    // but fresh is set.
    QTest::newRow("back marker on step 1 starts afresh")
        << QVariant() << true << true << 1 << 1 << true;
    QTest::newRow("no data, moving forward") << QVariant() << true << false << 3 << 1 << true;
    // Unreadable data is not the same as no data. With no data the back marker would lead from 3
    // to 2, while "x" leads to a fresh step 1.
    QTest::newRow("not a number") << QVariant("x") << true << true << 3 << 1 << true;
}

void tst_AppointmentFlowRule::activation()
{
    QFETCH(QVariant, data);
    QFETCH(bool, hasFields);
    QFETCH(bool, backStack);
    QFETCH(int, current);
    QFETCH(int, step);
    QFETCH(bool, fresh);
    const Rule::Activation got = Rule::activate(data, hasFields, backStack, current);
    QCOMPARE(got.step, step);
    QCOMPARE(got.fresh, fresh);
}

void tst_AppointmentFlowRule::lastStepAndCounter()
{
    // The list holds step names as text, while the step asked about is a number.
    const QStringList steps{"1", "2", "3"};
    QVERIFY(!Rule::isLastStep(steps, 2));
    QVERIFY(Rule::isLastStep(steps, 3));
    // An empty list has no last step, not even for step 0, where step number and list size are
    // equal.
    QVERIFY(!Rule::isLastStep({}, 0));
    QCOMPARE(Rule::stepCounter("[Step {stepNum} of {totalSteps}]", 2, 3), "[Step 2 of 3]");
}

void tst_AppointmentFlowRule::placeRecordKeepsPositions()
{
    // An optional step left unchanged stores nothing; step 3 must still land at position 2.
    QVariantList records{QVariantMap{{"frstNm", "Ann"}}};
    // Steps count from 1 and positions from 0. The list has one record, so saving step 3 must add
    // an empty map at position 1 before the new record goes to position 2.
    records = Rule::placeRecord(records, 3, {{"emailAddrTxt", "a@b.c"}});
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(1).toMap(), QVariantMap());
    QCOMPARE(records.at(2).toMap().value("emailAddrTxt"), "a@b.c");
    // Saving a step again replaces its record.
    records = Rule::placeRecord(records, 1, {{"frstNm", "Bo"}});
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(0).toMap().value("frstNm"), "Bo");
    // Step 0 has no position in the list, so the list comes back unchanged.
    QCOMPARE(Rule::placeRecord(records, 0, {{"x", 1}}), records);
}

void tst_AppointmentFlowRule::prefillPrefersAddressGroup()
{
    const QVariantList records{
        QVariantMap{{"frstNm", "Ann"}},
        QVariantMap{{"rqstAddr", QVariantMap{{"cityNm", "Leeds"}}}, {"validateFields", "x"}}};
    QCOMPARE(Rule::prefillOf(records, 1), QVariantMap({{"frstNm", "Ann"}}));
    // When a record holds an rqstAddr group, the prefill is the content of that group. Keys beside
    // the group, such as validateFields, are left out with the rest of the record.
    QCOMPARE(Rule::prefillOf(records, 2), QVariantMap({{"cityNm", "Leeds"}}));
    // A step past the end of the list and step 0 both give an empty map.
    QCOMPARE(Rule::prefillOf(records, 3), QVariantMap());
    QCOMPARE(Rule::prefillOf(records, 0), QVariantMap());
}

void tst_AppointmentFlowRule::merge_data()
{
    QTest::addColumn<QVariantList>("records");
    QTest::addColumn<QVariantMap>("merged");

    const QVariantMap address{{"cityNm", "Leeds"}, {"postCd", "LS1"}};
    QVariantMap flatAddress = address;
    // The flat form of the address carries a bookkeeping key, to show that it is removed on the
    // way into the group.
    flatAddress.insert("step", "2");
    QTest::newRow("bookkeeping keys and empty texts dropped")
        << QVariantList{QVariantMap{{"frstNm", "Ann"},
                                    {"steps", "1"},
                                    {"step", "1"},
                                    {"validateFields", "frstNm"},
                                    {"emailAddrTxt1", "a@b.c"},
                                    {"action", "0"},
                                    {"mddlNm", ""}}}
        << QVariantMap{{"frstNm", "Ann"}};
    // The position decides here: the second record has no rqstAddr, so what is left of it after
    // dropping "step" becomes the group.
    QTest::newRow("second record without group becomes the address")
        << QVariantList{QVariantMap{{"frstNm", "Ann"}}, flatAddress,
                        QVariantMap{{"emailAddrTxt", "a@b.c"}}}
        << QVariantMap{{"frstNm", "Ann"}, {"rqstAddr", address}, {"emailAddrTxt", "a@b.c"}};
    // Empty texts are dropped at the top level only. The empty cityNm inside the group survives,
    // while validateFields beside the group still goes.
    QTest::newRow("group copied whole")
        << QVariantList{QVariantMap{{"frstNm", "Ann"}},
                        QVariantMap{{"rqstAddr", QVariantMap{{"cityNm", ""}, {"postCd", "LS1"}}},
                                    {"validateFields", "rqstAddr.cityNm"}}}
        << QVariantMap{{"frstNm", "Ann"},
                       {"rqstAddr", QVariantMap{{"cityNm", ""}, {"postCd", "LS1"}}}};
    // Records are merged in list order, so phnNr "2" from the third overwrites "1" from the first.
    QTest::newRow("later step wins")
        << QVariantList{QVariantMap{{"phnNr", "1"}}, QVariantMap{{"rqstAddr", address}},
                        QVariantMap{{"phnNr", "2"}}}
        << QVariantMap{{"phnNr", "2"}, {"rqstAddr", address}};
    // An empty text is skipped before it can overwrite, so phnNr stays "1".
    QTest::newRow("empty later value leaves the earlier one")
        << QVariantList{QVariantMap{{"phnNr", "1"}}, QVariantMap{{"rqstAddr", address}},
                        QVariantMap{{"phnNr", ""}}}
        << QVariantMap{{"phnNr", "1"}, {"rqstAddr", address}};
    QTest::newRow("appointment type kept")
        << QVariantList{QVariantMap{{"apptType", "FAR"}, {"frstNm", "Ann"}}}
        << QVariantMap{{"apptType", "FAR"}, {"frstNm", "Ann"}};
    // Such an empty record is what placeRecord() adds for a step that saved nothing. It yields an
    // empty rqstAddr group, not a missing one.
    QTest::newRow("padded second position still the address")
        << QVariantList{QVariantMap{{"frstNm", "Ann"}}, QVariantMap(),
                        QVariantMap{{"emailAddrTxt", "a@b.c"}}}
        << QVariantMap{{"frstNm", "Ann"}, {"rqstAddr", QVariantMap()}, {"emailAddrTxt", "a@b.c"}};
}

void tst_AppointmentFlowRule::merge()
{
    QFETCH(QVariantList, records);
    QFETCH(QVariantMap, merged);
    QCOMPARE(Rule::merge(records), merged);
}

void tst_AppointmentFlowRule::splitErrors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("marketIN");
    // The choice is stored as a number in the table, and splitErrors() casts it back to the enum.
    QTest::addColumn<int>("other");
    QTest::addColumn<bool>("global");
    QTest::addColumn<Errors>("errors");

    // The global flag stands for a text that names no field at all; the list of field errors is
    // then empty, even if the text is not.
    QTest::newRow("empty text") << "" << false << 0 << true << Errors{};
    QTest::newRow("no field named") << "Service down" << false << 0 << true << Errors{};
    // Entries are separated by "|", and the field name follows the colon. Only its first letter is
    // lowered: FrstNm becomes frstNm.
    QTest::newRow("field names camel-cased")
        << "Bad name:FrstNm|Too long:lastNm" << false << 0 << false
        << Errors{{"frstNm", "Bad name"}, {"lastNm", "Too long"}};
    // One named field is enough to make the result not global; the entry without a field then
    // keeps its place under an empty name.
    QTest::newRow("entry without field") << "Bad name:frstNm|Oops" << false << 0 << false
                                         << Errors{{"frstNm", "Bad name"}, {"", "Oops"}};
    // Two of the three entries concern the address, so both go to cityNm with ":2" added to their
    // full text. The frstNm entry is neither counted nor moved.
    QTest::newRow("IN other city: address entries to the city with their count")
        << "No city:cityNm|No code:postCd|Bad name:frstNm" << true << int(Other::City) << false
        << Errors{{"cityNm", "No city:cityNm:2"},
                  {"cityNm", "No code:postCd:2"},
                  {"frstNm", "Bad name"}};
    // With the postal code choice the entry goes to hiddenDropDown instead, and the count is 1.
    QTest::newRow("IN other postal code")
        << "No code:postCd" << true << int(Other::PostalCode) << false
        << Errors{{"hiddenDropDown", "No code:postCd:1"}};
    QTest::newRow("IN without other choice plain")
        << "No city:cityNm" << true << int(Other::None) << false << Errors{{"cityNm", "No city"}};
    QTest::newRow("other market ignores the choice")
        << "No city:cityNm" << false << int(Other::City) << false << Errors{{"cityNm", "No city"}};
}

void tst_AppointmentFlowRule::splitErrors()
{
    QFETCH(QString, text);
    QFETCH(bool, marketIN);
    QFETCH(int, other);
    QFETCH(bool, global);
    QFETCH(Errors, errors);
    const Rule::ErrorDisplay got = Rule::splitErrors(text, marketIN, Other(other));
    QCOMPARE(got.global, global);
    QCOMPARE(got.fieldErrors, errors);
}

void tst_AppointmentFlowRule::identity_data()
{
    QTest::addColumn<QVariantList>("records");
    QTest::addColumn<QVariantMap>("identity");

    const QVariantMap full{{"frstNm", "Ann"}, {"lastNm", "Lee"}, {"brthdyDt", "01/01/1990"}};
    QVariantMap withMore = full;
    withMore.insert("phnNr", "123");
    QTest::newRow("only the three keys") << QVariantList{withMore} << full;
    // The identity is all or nothing: two of the three keys give an empty map, not a partial one.
    QTest::newRow("no birth date")
        << QVariantList{QVariantMap{{"frstNm", "Ann"}, {"lastNm", "L"}}} << QVariantMap();
    QTest::newRow("no records") << QVariantList() << QVariantMap();
}

void tst_AppointmentFlowRule::identity()
{
    QFETCH(QVariantList, records);
    QFETCH(QVariantMap, identity);
    QCOMPARE(Rule::identityOf(records), identity);
}

// The class with Q_OBJECT is declared in a .cpp file, so the moc output must be included after it,
// or its meta-object code would be missing at link time.
QTEST_GUILESS_MAIN(tst_AppointmentFlowRule)
#include "tst_AppointmentFlowRule.moc"
