/*
 * Checks the single form items on their own, without a form around them: what text they hand back,
 * when they are valid and when an error shows. A test creates an item on the stack, sets it up
 * from a small field record, acts on it as a user would and reads the result. Several setters take
 * effect on screen when the event loop next runs, so the tests call pass() between setting a value
 * and looking at what is shown. Items that talk to services get an EventBus, and a BusRecorder
 * counts what they raise on it.
 */
#include "core/events/EventBus.h"
#include "forms/events/MobileFormEvent.h"
#include "forms/events/SelfAppointmentModelEvent.h"
#include "forms/events/SelfAppointmentViewEvent.h"
#include "forms/model/MobileFormCheckItemRule.h"
#include "forms/model/MobileFormDropDownItemRule.h"
#include "forms/model/MobileFormItemGroupSeperatorRule.h"
#include "forms/model/MobileFormItemLabelRule.h"
#include "forms/model/MobileFormItemRule.h"
#include "forms/model/MobileFormToggleItemRule.h"
#include "support/BusRecorder.h"
#include "support/TempAppStorage.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

namespace {
// Runs the pending events once, which is when items bring their display in line with the values
// set before. Leaving out a call makes a test read the old display.
void pass()
{
    QCoreApplication::processEvents();
}

// Without a second argument the request attribute stays empty, which check items treat like
// "code": they answer 1 and 0.
FieldItemVO record(const QString& name, const QString& requestAttribute = {})
{
    FieldItemVO field;
    field.name = name;
    field.type = "base";
    field.request_attribute = requestAttribute;
    return field;
}

// Builds lookup rows in the order given. The description is "Row " plus the code, so the empty
// code gives "Row " with a trailing blank. A row whose sequence is an invalid QVariant gets no
// sequence key.
QVariantList rows(const QList<std::pair<QString, QVariant>>& codes)
{
    QVariantList list;
    for (const auto& [code, sequence] : codes) {
        QVariantMap row{{"localAttributeCode", code}, {"shortDescription", "Row " + code}};
        if (sequence.isValid())
            row.insert("sequence", sequence);
        list << row;
    }
    return list;
}
} // namespace

// What each item kind of the forms promises: values, checks and error display.
class tst_FormItems : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void checkItemValues_data();
    void checkItemValues();
    void checkItemShowsAValueAtThePass();
    void checkItemRequiredCheck();
    void toggleIsAlwaysValidWithOneMark();
    void toggleThatIsNotEditableIgnoresTaps();
    void labelAndSeparator();
    void textItemChecks_data();
    void textItemChecks();
    void invalidClientPatternChecksNothing();
    void requiredTextShowsItsErrorOnFocusLossOnlyWithoutGroups();
    void birthdayReadsBackAsServiceDate();
    void vanityNameReportsEachPassingCheck();
    void salesLeaderLookUp();
    void dropDownPreselection_data();
    void dropDownPreselection();
    void dropDownRequiredMarkAndCheck();

private:
    // Fresh storage for each run, so nothing written in one test can be read in the next.
    std::unique_ptr<TempAppStorage> m_storage;
};

void tst_FormItems::init()
{
    m_storage = std::make_unique<TempAppStorage>();
}

void tst_FormItems::cleanup()
{
    m_storage.reset();
}

void tst_FormItems::checkItemValues_data()
{
    QTest::addColumn<QString>("requestAttribute");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QString>("unticked");

    // The request attribute picks the pair of values: "value" gives Y and N, while "code" and an
    // empty attribute give 1 and 0.
    QTest::newRow("value: Y/N") << "value"
                                << "Y"
                                << "N";
    QTest::newRow("code: 1/0") << "code"
                               << "1"
                               << "0";
    QTest::newRow("none: 1/0") << ""
                               << "1"
                               << "0";
}

void tst_FormItems::checkItemValues()
{
    QFETCH(QString, requestAttribute);
    QFETCH(QString, ticked);
    QFETCH(QString, unticked);
    MobileFormCheckItemRule item;
    item.setItem(record("allowTextMessage", requestAttribute));
    item.setName("allowTextMessage");
    // An item that was not touched reads as empty and not as its unticked value, so "no answer"
    // differs from "no".
    QCOMPARE(item.getText(), QString());
    QStringList seen;
    QList<bool> states;
    connect(&item, &MobileFormItemBase::checkItemClick, this,
            [&](const QString& name, bool selected) {
                QCOMPARE(name, QStringLiteral("allowTextMessage"));
                // The text is read inside the handler on purpose: it must already hold the new
                // value when the signal goes out, since listeners read it there.
                seen << item.getText();
                states << selected;
            });
    item.boxTapped(true);
    item.boxTapped(false);
    QCOMPARE(seen, QStringList({ticked, unticked}));
    QCOMPARE(states, QList<bool>({true, false}));
}

void tst_FormItems::checkItemShowsAValueAtThePass()
{
    MobileFormCheckItemRule item;
    item.setItem(record("prsnlInd", "code"));
    QSignalSpy clicks(&item, &MobileFormItemBase::checkItemClick);
    // This item works with 1 and 0, so "Y" is stored and read back but does not tick the box.
    item.setText("Y");
    QCOMPARE(item.getText(), QStringLiteral("Y"));
    pass();
    QVERIFY(!item.boxTicked());
    item.setText("1");
    // The text has changed, but the box follows at the pass, so it is still unticked here.
    QVERIFY(!item.boxTicked());
    pass();
    QVERIFY(item.boxTicked());
    // An empty text clears the value but leaves the tick alone, so the box and getText() can
    // disagree after this.
    item.setText("");
    pass();
    QVERIFY(item.boxTicked());
    QCOMPARE(item.getText(), QString());
    // Values set from code raise no click. A listener can rely on the signal meaning a tap.
    QCOMPARE(clicks.count(), 0);
}

void tst_FormItems::checkItemRequiredCheck()
{
    MobileFormCheckItemRule item;
    item.setItem(record("terms"));
    item.setErrorMsg("[Required field.]");
    item.setRequired(true);
    // Asking for an answer makes the item invalid at once, but the error waits for validate().
    QVERIFY(!item.getValid());
    item.validate();
    QVERIFY(!item.getValid());
    QVERIFY(item.errorShown());
    QVERIFY(item.borderShown());
    QCOMPARE(item.errorText(), QStringLiteral("[Required field.]"));
    item.boxTapped(true);
    QVERIFY(item.getValid());
    QVERIFY(!item.errorShown());
    // Once the box has been tapped, the check runs with the tap: the error comes back with no
    // further validate().
    item.boxTapped(false);
    QVERIFY(!item.getValid());
    QVERIFY(item.errorShown());

    MobileFormCheckItemRule optional;
    optional.setItem(record("news"));
    optional.setRequired(false);
    optional.validate();
    QVERIFY(optional.getValid());
}

void tst_FormItems::toggleIsAlwaysValidWithOneMark()
{
    MobileFormToggleItemRule toggle;
    toggle.setPrompt("List me");
    toggle.setRequired(true);
    // Repeated on purpose: a second call must not add a second asterisk. Later changes to the
    // prompt or the editable flag must not add or lose one either.
    toggle.setRequired(true);
    pass();
    toggle.setEditable(true);
    pass();
    QCOMPARE(toggle.shownPrompt(), QStringLiteral("List me*"));
    toggle.setPrompt("Show my phone");
    pass();
    QCOMPARE(toggle.shownPrompt(), QStringLiteral("Show my phone*"));
    toggle.validate();
    QVERIFY(toggle.getValid());
    // A toggle is on or off and so has an answer either way, which is why neither the required
    // flag nor an error from outside makes it invalid.
    toggle.showError("Server says no");
    QVERIFY(toggle.getValid());
    toggle.switchTapped(true);
    QCOMPARE(toggle.getText(), QStringLiteral("1"));
    toggle.validate();
    QVERIFY(toggle.getValid());

    MobileFormToggleItemRule labelled;
    // Switches the toggle from 1 and 0 to Y and N, both for reading a value that is set and for
    // writing one after a tap.
    labelled.setIsToogleValueInt(false);
    labelled.setText("Y");
    pass();
    QVERIFY(labelled.switchOn());
    labelled.switchTapped(false);
    QCOMPARE(labelled.getText(), QStringLiteral("N"));
}

void tst_FormItems::toggleThatIsNotEditableIgnoresTaps()
{
    MobileFormToggleItemRule toggle;
    toggle.setEditable(false);
    pass();
    QSignalSpy clicks(&toggle, &MobileFormItemBase::checkItemClick);
    // The tap is dropped as a whole: no signal and no value, so the text stays empty instead of
    // becoming "1".
    toggle.switchTapped(true);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(toggle.getText(), QString());
}

void tst_FormItems::labelAndSeparator()
{
    MobileFormItemLabelRule label;
    label.setText("");
    pass();
    QCOMPARE(label.getText(), QString());
    label.setText("Your details");
    pass();
    label.validate();
    // The label returns its caption as its text, while the separator below shows "Or" but reads
    // back as empty. Neither can be made invalid by showError().
    QCOMPARE(label.getText(), QStringLiteral("Your details"));
    label.showError("x");
    QVERIFY(label.getValid());

    MobileFormItemGroupSeperatorRule separator;
    separator.setText("Or");
    pass();
    QCOMPARE(separator.caption(), QStringLiteral("Or"));
    separator.validate();
    QCOMPARE(separator.getText(), QString());
    separator.showError("x");
    QVERIFY(separator.getValid());
}

void tst_FormItems::textItemChecks_data()
{
    QTest::addColumn<bool>("required");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("ownMessage");

    QTest::newRow("optional, empty") << false << true << "^[0-9]+$"
                                     << "" << true << "";
    QTest::newRow("optional, pattern fails") << false << true << "^[0-9]+$"
                                             << "12a" << false << "Please enter valid input";
    // The pattern is searched for within the text, so "a1b" satisfies [0-9]. A pattern that should
    // cover the whole text needs ^ and $, as in the other rows.
    QTest::newRow("optional, pattern found anywhere") << false << true << "[0-9]"
                                                      << "a1b" << true << "";
    QTest::newRow("required, empty") << true << true << ""
                                     << "" << false << "[Required field.]";
    QTest::newRow("required, pattern fails") << true << true << "^[0-9]+$"
                                             << "12a" << false << "Please enter valid input";
    QTest::newRow("required, good") << true << true << "^[0-9]+$"
                                    << "123" << true << "";
    QTest::newRow("not editable, empty") << true << false << ""
                                         << "" << true << "";
    // A field the user cannot edit is not checked at all, neither for being empty nor against its
    // pattern.
    QTest::newRow("not editable, pattern fails") << false << false << "^[0-9]+$"
                                                 << "x" << true << "";
}

void tst_FormItems::textItemChecks()
{
    QFETCH(bool, required);
    QFETCH(bool, editable);
    QFETCH(QString, pattern);
    QFETCH(QString, typed);
    QFETCH(QString, ownMessage);
    FieldItemVO field = record("phoneNr");
    field.mbl_regex = pattern;
    MobileFormItemRule item;
    item.setErrorMsg("[Required field.]");
    item.setItem(field);
    item.setRequired(required);
    item.setEditable(editable);
    item.typed(typed);
    item.validate();
    QTEST(item.getValid(), "valid");
    // validate() itself shows no message; the form shows the item's own one later.
    QVERIFY(!item.errorShown());
    if (!ownMessage.isEmpty()) {
        // An empty argument makes the item show the message that its last check chose: the
        // required text for an empty field, the other one for a failed pattern.
        item.showError("");
        QVERIFY(item.errorShown());
        QVERIFY(item.errorFrame());
        QCOMPARE(item.errorText(), ownMessage);
    }
    // Hiding the error also makes the item valid, although the text has not changed. Validity
    // therefore holds until the next check and is not worked out from the text on each call.
    item.hideError();
    QVERIFY(item.getValid());
    QVERIFY(!item.errorShown());
    QCOMPARE(item.errorText(), QString());
}

void tst_FormItems::invalidClientPatternChecksNothing()
{
    FieldItemVO field = record("emailAddrTxt");
    field.mbl_regex = "([";
    MobileFormItemRule item;
    // Has to be registered before setItem(), which is where the pattern is taken over. Qt Test
    // also fails the test if the expected warning does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("pattern \"\\(\\[\" is not valid"));
    item.setItem(field);
    item.setRequired(true);
    item.typed("anything at all");
    item.validate();
    // With an unusable pattern the required check is what remains, and the typed text satisfies
    // it.
    QVERIFY(item.getValid());
}

void tst_FormItems::requiredTextShowsItsErrorOnFocusLossOnlyWithoutGroups()
{
    MobileFormItemRule single;
    single.setErrorMsg("[Required field.]");
    single.setRequired(true);
    single.focusOut();
    QVERIFY(!single.getValid());
    QVERIFY(single.errorShown());
    // Running the check again takes the message away even though the field is still empty, as
    // validate() leaves showing it to the form.
    single.validate();
    QVERIFY(!single.errorShown());

    MobileFormItemRule grouped;
    // With grouping on, losing focus still makes the item invalid but shows no message.
    grouped.setEnableGroping(true);
    grouped.setRequired(true);
    grouped.focusOut();
    QVERIFY(!grouped.getValid());
    QVERIFY(!grouped.errorShown());
}

void tst_FormItems::birthdayReadsBackAsServiceDate()
{
    MobileFormItemRule birthday;
    birthday.setErrorMsg("[Required field.]");
    birthday.setItem(record("brthdyDt"));
    birthday.setDateFormat("DD/MM/YYYY");
    birthday.setIsDate(true);
    birthday.setRequired(false);
    // Read as day, then month: 5/7/1984 is 5 July and comes back as "1984-07-05T00:00:00", with
    // leading zeros.
    birthday.typed("5/7/1984");
    birthday.validate();
    QVERIFY(birthday.getValid());
    QCOMPARE(birthday.getText(), QStringLiteral("1984-07-05T00:00:00"));
    // February has no 31st day, so this fails even though the field is optional. Here validate()
    // shows the message itself, and it is the required text, not the pattern one.
    birthday.typed("31/02/1984");
    birthday.validate();
    QVERIFY(!birthday.getValid());
    QVERIFY(birthday.errorShown());
    QCOMPARE(birthday.errorText(), QStringLiteral("[Required field.]"));
}

void tst_FormItems::vanityNameReportsEachPassingCheck()
{
    // Declared before the item, so the bus and the recorder outlive it when the test returns.
    EventBus bus;
    BusRecorder recorder(bus);
    MobileFormItemRule vanity;
    vanity.setName("vanityName");
    vanity.setBus(&bus);
    vanity.setItem(record("vanityName"));
    vanity.setRequired(true);
    vanity.typed("annarossi");
    vanity.validate();
    vanity.focusOut();
    // One event from validate() and one from focusOut(): the item reports each check that passes,
    // even when the name is the same as before.
    QCOMPARE(recorder.count(MobileFormEvent::VANITY_FOCUS_OUT), 2);
    vanity.typed("");
    vanity.validate();
    // The empty name fails the required check, so nothing is raised and the count stays at 2.
    QCOMPARE(recorder.count(MobileFormEvent::VANITY_FOCUS_OUT), 2);
}

void tst_FormItems::salesLeaderLookUp()
{
    EventBus bus;
    BusRecorder recorder(bus);
    MobileFormItemRule recruiter;
    recruiter.setName("rcrtrAcctNr");
    recruiter.setBus(&bus);
    recruiter.showSalesNameGrp("[Sales Leader]");
    recruiter.typed("12345");
    recruiter.focusOut();
    // The account number has not changed since the last look-up, so leaving the field again must
    // not ask a second time.
    recruiter.focusOut();
    QCOMPARE(recorder.count(SelfAppointmentViewEvent::GET_SALESLEADER_NAME), 1);
    bus.raise(SelfAppointmentModelEvent::SALESLEADERNAME_SELF_APPOINTMENT_SUCCESS,
              QVariantMap{{"salesLeaderName", "Ana Rossi"}});
    QCOMPARE(recruiter.salesLeaderText(), QStringLiteral("Ana Rossi"));
    // The failure puts the plain caption in place of the name found earlier, and raises one event
    // with the error. The message ends in the name of this item.
    bus.raise(SelfAppointmentModelEvent::SALESLEADERNAME_SELF_APPOINTMENT_FAIL,
              QVariantMap{{"message", "Unknown account:rcrtrAcctNr"}});
    QCOMPARE(recruiter.salesLeaderText(), QStringLiteral("Sales Leader Name"));
    QCOMPARE(recorder.count(SelfAppointmentViewEvent::SHOW_ERROR_MSG), 1);
}

void tst_FormItems::dropDownPreselection_data()
{
    QTest::addColumn<QVariantList>("rows");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("fill");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("readBack");

    // These sequences start at 1, so the row index is one less than the sequence: MRS has 3 and
    // sits at index 2.
    const QVariantList numbered = rows({{"", 1}, {"MS", 2}, {"MRS", 3}, {"MR", 4}});
    QTest::newRow("sequence 3 at index 2") << numbered << ""
                                           << "MRS" << 2 << "MRS";
    // With this attribute the sequences start at 0 and equal the index, so EVNT with 3 is at index
    // 3. Subtracting one here would select FRND.
    QTest::newRow("appointment source, sequences from 0")
        << rows({{"", 0}, {"WEB", 1}, {"FRND", 2}, {"EVNT", 3}}) << "APPTSRCECD"
        << "EVNT" << 3 << "EVNT";
    // Gaps in the sequence make it useless as an index: 10 would point far past the three rows, so
    // the position of the code has to decide.
    QTest::newRow("sequences 5, 10, 20: the row of the code")
        << rows({{"", 5}, {"MONEY", 10}, {"DISC", 20}}) << ""
        << "MONEY" << 1 << "MONEY";
    QTest::newRow("unknown code: the first row") << numbered << ""
                                                 << "XX" << 0 << "";
    // No row has the code "2", so the number is taken as an index and selects the third row, MRS.
    QTest::newRow("unknown numeric code: the row it reads as") << numbered << ""
                                                               << "2" << 2 << "MRS";
    QTest::newRow("no fill: the first row") << numbered << ""
                                            << "" << 0 << "";
}

void tst_FormItems::dropDownPreselection()
{
    // Declares a local variable that hides the rows() helper within this function.
    QFETCH(QVariantList, rows);
    QFETCH(QString, attribute);
    QFETCH(QString, fill);
    FieldItemVO field = record("titlCd");
    field.attribute_name = attribute;
    MobileFormDropDownItemRule item;
    item.setItem(field);
    item.setData(rows);
    item.setRequired(false);
    // Both calls are skipped for an empty fill, so that row tests an item that was given no value
    // at all.
    if (!fill.isEmpty()) {
        item.setText(fill);
        item.setPreVal(fill);
    }
    pass();
    QTEST(item.selectedIndex(), "index");
    item.validate();
    QTEST(item.getText(), "readBack");
    // The prefilled value stays as it was given, even where the selection differs: "XX" is kept
    // while the item reads back as empty.
    QCOMPARE(item.getPreVal(), fill);
}

void tst_FormItems::dropDownRequiredMarkAndCheck()
{
    const QVariantList lookup = rows({{"", 1}, {"MS", 2}, {"MRS", 3}});
    MobileFormDropDownItemRule item;
    item.setErrorMsg("[Required field.]");
    item.setItem(record("titlCd"));
    item.setData(lookup);
    item.setRequired(true);
    item.setRequired(true);
    pass();
    // The blank row is "Row " and the mark adds " *", hence two blanks. A second setRequired(true)
    // must not add another mark.
    QCOMPARE(item.shownRows().constFirst().toMap().value("shortDescription").toString(),
             QStringLiteral("Row  *"));
    // The mark goes on the rows that are shown, and the lookup data keeps its original text.
    QCOMPARE(item.data(), lookup);
    // The first row has an empty code, so having it selected does not count as an answer.
    item.validate();
    QVERIFY(!item.getValid());
    QVERIFY(item.errorShown());
    QCOMPARE(item.errorText(), QStringLiteral("[Required field.]"));
    item.pick(2);
    QVERIFY(item.getValid());
    QVERIFY(!item.errorShown());
    QCOMPARE(item.getText(), QStringLiteral("MRS"));

    MobileFormDropDownItemRule empty;
    // A list without rows has no first row to mark or select, and the item must still read back as
    // empty.
    empty.setData({});
    empty.setRequired(false);
    pass();
    empty.validate();
    QCOMPARE(empty.getText(), QString());
}

// These tests need an event loop but no window system, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_FormItems)
#include "tst_FormItems.moc"
