/*
 * Checks, without any window, how an outcome record is turned into a header key, body text and
 * button choice. outcomeTable() feeds each row to AppointmentOutcome::of() together with the
 * market's texts, contact number and money format. The rows cover known and unknown codes,
 * placeholders with and without values, and the differences between the self and field flows. Two
 * smaller tests cover the reduction of markup to a few simple tags and the page name derived from
 * the record.
 */
#include "appointments/utils/AppointmentOutcome.h"

#include <QTest>

using Flow = AppointmentOutcome::Flow;

namespace {
// Stands in for the market's currency format.
QString money(const Money& amount)
{
    // Two fixed decimals make the expected text predictable: a balance of 12.5 becomes "£12.50".
    return "£" + amount.toFixed(2);
}
} // namespace

class tst_AppointmentOutcome : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void outcomeTable_data();
    void outcomeTable();
    void markupIsReduced_data();
    void markupIsReduced();
    void pageName();
};

void tst_AppointmentOutcome::outcomeTable_data()
{
    // Here "translated" is the market's text for the error code, empty when there is none, and
    // "contact" is the configured number. The columns from "header" on are expected results.
    QTest::addColumn<bool>("field");
    QTest::addColumn<QVariantMap>("record");
    QTest::addColumn<QString>("translated");
    QTest::addColumn<QString>("contact");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("home");

    // The placeholder occurs twice on purpose: with contact "0800" the result is "Call 0800 or
    // {contactNumber}", which pins that a single occurrence is replaced.
    const QString contactText = "Call {contactNumber} or {contactNumber}";
    QTest::newRow("confirmation") << false << QVariantMap{{"isSubmited", true}} << ""
                                  << ""
                                  << "header_confirmation"
                                  << "<p><b>Done</b></p>" << false << true;
    QTest::newRow("10631: contact number, first one only")
        << false << QVariantMap{{"errCd", 10631}} << contactText << "0800"
        << "header_current_rep"
        << "Call 0800 or {contactNumber}" << true << false;
    // The code may arrive as a number or as a string of digits; both must give the same outcome.
    QTest::newRow("10631 as text of digits")
        << false << QVariantMap{{"errCd", "10631"}} << contactText << "0800"
        << "header_current_rep"
        << "Call 0800 or {contactNumber}" << true << false;
    // With no value to insert, the placeholder is left in the text and not replaced by nothing.
    QTest::newRow("empty contact number stays")
        << false << QVariantMap{{"errCd", 10632}} << contactText << ""
        << "header_current_rep" << contactText << true << false;
    // Both placeholders are filled in one text: 12.5 goes through money() and the contact number
    // is inserted as it is.
    QTest::newRow("10633 with a balance")
        << false << QVariantMap{{"errCd", 10633}, {"duebalance", 12.5}}
        << "Owed {balance}; {contactNumber}"
        << "0800"
        << "header_current_rep"
        << "Owed £12.50; 0800" << true << true;
    // A missing balance is not treated as zero, so the text keeps {balance} and does not claim
    // "£0.00".
    QTest::newRow("10633 without a balance")
        << false << QVariantMap{{"errCd", 10633}} << "Owed {balance}"
        << "0800"
        << "header_current_rep"
        << "Owed {balance}" << true << true;
    QTest::newRow("10633 on the field screen: back only")
        << true << QVariantMap{{"errCd", 10633}, {"duebalance", 12.5}} << "Owed {balance}"
        << ""
        << "header_current_rep"
        << "Owed £12.50" << true << false;
    // Area code and number are joined by a space even when the number is missing, so "020" gives
    // "020 " and the body ends in "020 .".
    QTest::newRow("10634 area code only") << false
                                          << QVariantMap{{"errCd", 10634},
                                                         {"zoneMgrFrstNm", "Ann"},
                                                         {"zoneMgrLastNm", "Lee"},
                                                         {"zoneMgrPhonCd", "020"}}
                                          << "{managerName}:{managerNumber}."
                                          << ""
                                          << "header_contact_bexa"
                                          << "Ann Lee:020 ." << true << true;
    // The name needs both parts: with the first name alone, {managerName} stays, as does
    // {managerNumber} when neither phone field is given.
    QTest::newRow("10634 without number or last name")
        << false << QVariantMap{{"errCd", 10634}, {"zoneMgrFrstNm", "Ann"}}
        << "{managerName}:{managerNumber}"
        << ""
        << "header_contact_bexa"
        << "{managerName}:{managerNumber}" << true << true;
    QTest::newRow("10638") << false << QVariantMap{{"errCd", 10638}} << "Id"
                           << ""
                           << "header_personal_id"
                           << "Id" << true << false;
    // A contact number is supplied but must not be inserted, since this code's text is shown
    // without filling placeholders.
    QTest::newRow("10642 untouched")
        << true << QVariantMap{{"errCd", 10642}} << "Leader {contactNumber}"
        << "0800"
        << "header_sales_leader_id"
        << "Leader {contactNumber}" << true << false;
    // The same code depends on the flow: the self screen knows it and shows the translation with
    // back, while the field screen treats it like an unknown code.
    QTest::newRow("10550 on the self screen") << false << QVariantMap{{"errCd", 10550}} << "Dup"
                                              << ""
                                              << "header_current_rep"
                                              << "Dup" << true << false;
    QTest::newRow("10550 on the field screen") << true << QVariantMap{{"errCd", 10550}} << "Dup"
                                               << ""
                                               << "header_contact_bexa"
                                               << "There was some error." << false << true;
    // For an unknown code even an existing translation is ignored: "x" must not appear, and Home
    // is the only way out.
    QTest::newRow("unknown code") << false << QVariantMap{{"errCd", 99}} << "x"
                                  << ""
                                  << "header_contact_bexa"
                                  << "There was some error." << false << true;
    // Text that is not a number must end in the same general error as an unknown code.
    QTest::newRow("not a number") << true << QVariantMap{{"errCd", "E1"}} << "x"
                                  << ""
                                  << "header_contact_bexa"
                                  << "There was some error." << false << true;
    // The service's message is plain text, so its tags are escaped and appear as typed; single
    // quotes stay as they are.
    QTest::newRow("no translation: the service's message, escaped")
        << false << QVariantMap{{"errCd", 10631}, {"errMsg", "<a href='x'>Tap</a>"}} << ""
        << ""
        << "header_current_rep"
        << "&lt;a href='x'&gt;Tap&lt;/a&gt;" << true << false;
    // Inserted values are escaped too, so a contact number containing tags cannot add formatting
    // to the body.
    QTest::newRow("values are escaped")
        << false << QVariantMap{{"errCd", 10631}} << "{contactNumber}"
        << "<b>1</b>"
        << "header_current_rep"
        << "&lt;b&gt;1&lt;/b&gt;" << true << false;
}

void tst_AppointmentOutcome::outcomeTable()
{
    QFETCH(bool, field);
    QFETCH(QVariantMap, record);
    QFETCH(QString, translated);
    QFETCH(QString, contact);
    QFETCH(QString, header);
    QFETCH(QString, body);
    QFETCH(bool, back);
    QFETCH(bool, home);

    // The confirmation body is the same for all rows, but only a submitted record may show it.
    // money is passed as a function, which leaves the currency format to the caller.
    const AppointmentOutcome outcome =
        AppointmentOutcome::of(field ? Flow::Field : Flow::Self, record,
                               {translated, "<p><b>Done</b></p>", contact, money});
    QCOMPARE(outcome.headerKey, header);
    // The default is what a screen can show when the market has no text for the key, so it must
    // never be empty.
    QVERIFY(!outcome.headerDefault.isEmpty());
    QCOMPARE(outcome.body, body);
    QCOMPARE(outcome.showBack, back);
    QCOMPARE(outcome.showHome, home);
    // The rows carry either errCd or isSubmited, so the presence of the code decides the expected
    // value.
    QCOMPARE(outcome.isError, record.contains("errCd"));
}

void tst_AppointmentOutcome::markupIsReduced_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("kept");

    // The self-closing form is normalised: "<br/>" comes out as "<br>", while the other allowed
    // tags pass unchanged.
    QTest::newRow("allowed") << "<p><b>a</b><br/><i>b</i></p>"
                             << "<p><b>a</b><br><i>b</i></p>";
    QTest::newRow("attributes dropped") << "<p class=\"x\">a</p>"
                                        << "<p>a</p>";
    // Tags outside the allowed set are escaped and not removed, so their text remains readable.
    QTest::newRow("others shown as text") << "<img src=x><pre>y</pre>"
                                          << "&lt;img src=x&gt;&lt;pre&gt;y&lt;/pre&gt;";
    // An ampersand that already starts a reference is kept, or it would be escaped twice; the lone
    // one in "b & c" becomes "&amp;".
    QTest::newRow("references kept") << "a&nbsp;&amp;&#39;b & c"
                                     << "a&nbsp;&amp;&#39;b &amp; c";
}

void tst_AppointmentOutcome::markupIsReduced()
{
    QFETCH(QString, html);
    QFETCH(QString, kept);
    QCOMPARE(AppointmentOutcome::keepSimpleMarkup(html), kept);
}

void tst_AppointmentOutcome::pageName()
{
    QCOMPARE(AppointmentOutcome::pageNameOf({{"isSubmited", true}}),
             QString("Become a Rep:Confirmation"));
    // Any record without the submitted flag gets the plain name; the code 1 has no meaning of its
    // own here.
    QCOMPARE(AppointmentOutcome::pageNameOf({{"errCd", 1}}), QString("Become a Rep"));
}

// Needs only a core application, as the checks work on strings and variants and draw nothing.
QTEST_GUILESS_MAIN(tst_AppointmentOutcome)
#include "tst_AppointmentOutcome.moc"
