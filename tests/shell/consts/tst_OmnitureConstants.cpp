/*
 * Pins the texts of OmnitureConstants in three ways: a table compares single members with literal
 * text, a second test compares members with each other, and a third covers the values read through
 * functions. The table rows come from textIsKeptAsWritten_data, which Qt Test runs first and whose
 * rows it then feeds one by one to textIsKeptAsWritten.
 */
#include "core/config/Settings.h"
#include "shell/consts/OmnitureConstants.h"

#include <QTest>

using OC = OmnitureConstants;

// The analytics vocabulary reaches the analytics service as it is: the texts that are easy to
// "correct" by mistake, the members that share one value, and the build settings.
class tst_OmnitureConstants : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test finds this by the suffix: the name must stay that of the test plus "_data".
    void textIsKeptAsWritten_data();
    void textIsKeptAsWritten();
    void equalMembersAreOneKey();
    void buildSettingsComeFromTheSettings();
};

void tst_OmnitureConstants::textIsKeptAsWritten_data()
{
    // Columns come before any row, and each row has to supply its values in this order and with
    // these types.
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("text");
    QTest::newRow("EVAR_11") << OC::EVAR_11 << "evar11";
    QTest::newRow("EVAR_27") << OC::EVAR_27 << "evar27";
    QTest::newRow("EVAR_29") << OC::EVAR_29 << "evar29";
    // Upper-case V here, lower case in the rows above; the comparison is case-sensitive, so
    // bringing them into line fails the test.
    QTest::newRow("EVAR_26") << OC::EVAR_26 << "eVar26";
    // The space at the end belongs to the text.
    QTest::newRow("STEP") << OC::STEP << "Step ";
    QTest::newRow("CLICKED") << OC::CLICKED << ":clicked";
    QTest::newRow("BLANK_STRING") << OC::BLANK_STRING << "";
    QTest::newRow("NULL_STRING") << OC::NULL_STRING << "null";
    QTest::newRow("NONE") << OC::NONE << "none";
    QTest::newRow("SECTION_QUCIK_PAY") << OC::SECTION_QUCIK_PAY << "Quick Pay";
    QTest::newRow("SECTION_DEALS_CENTRAL") << OC::SECTION_DEALS_CENTRAL << "Deal Central";
    // Spelling is compared letter by letter, in this row and those like it below.
    QTest::newRow("VIEW_CUSTOMER_SUBMISION_CONFIRMATION")
        << OC::VIEW_CUSTOMER_SUBMISION_CONFIRMATION << "CustomerSubmisionConfirmation";
    QTest::newRow("VIEW_FIND_REP_RESULT_SUCCESS")
        << OC::VIEW_FIND_REP_RESULT_SUCCESS << "ResultsSuccessfull";
    QTest::newRow("LINKNAME_EDIT_BUTON") << OC::LINKNAME_EDIT_BUTON << "EditButon";
    QTest::newRow("LINKNAME_ORDER_ACCEPTED") << OC::LINKNAME_ORDER_ACCEPTED << "OrderAceptedByRep";
    QTest::newRow("LINKNAME_ORDER_SUMMARY_CONTINUE")
        << OC::LINKNAME_ORDER_SUMMARY_CONTINUE << "OrderSummary:Continue with";
    QTest::newRow("LINKNAME_CAMPAIGN_ENDING_SOON_ORDER_PENDING")
        << OC::LINKNAME_CAMPAIGN_ENDING_SOON_ORDER_PENDING
        << "Campaign Ending Soon - Orders Pending";
    QTest::newRow("LINKNAME_UPLOAD_A_PICTURE")
        << OC::LINKNAME_UPLOAD_A_PICTURE << "Upload a Picture";
    QTest::newRow("VIEW_BROCHURE_LIST_MINI")
        << OC::VIEW_BROCHURE_LIST_MINI << "MiniBrochure:Landing";
    QTest::newRow("USER_CUSTOMER_UNATTACHED")
        << OC::USER_CUSTOMER_UNATTACHED << "Customer:UnAttachedUser";
    QTest::newRow("OMNITURE_PARAMETER_PREFIX") << OC::OMNITURE_PARAMETER_PREFIX << "ma:bexa";
    QTest::newRow("SWID_PARAM_PREFIX") << OC::SWID_PARAM_PREFIX << "D=";
    QTest::newRow("ERROR_BX_4") << OC::ERROR_BX_4 << "BX4";
    QTest::newRow("LINKTYPE_D") << OC::LINKTYPE_D << "d";
    QTest::newRow("TRACK_GLOBAL_NAV_CLICK") << OC::TRACK_GLOBAL_NAV_CLICK << "trackGlobalNavClick";
}

void tst_OmnitureConstants::textIsKeptAsWritten()
{
    // The names must match the column titles, as QFETCH looks the values up by them.
    QFETCH(QString, member);
    QFETCH(QString, text);
    QCOMPARE(member, text);
}

void tst_OmnitureConstants::equalMembersAreOneKey()
{
    // Only equality is checked: if both members of a pair change together, the test still passes.
    // A failed pair ends the function, so later pairs go unreported.
    QCOMPARE(OC::VIEW_LAUNCH_VIEW, OC::VIEW_SELECT_MARKET_LANGUAGE);
    QCOMPARE(OC::VIEW_REP_LOGIN, OC::REP_LOGIN);
    QCOMPARE(OC::VIEW_FIND_A_REP, OC::VIEW_FIND_A_REP_VIEW);
    QCOMPARE(OC::VIEW_ORDER_SUBMITTED_CONFIRMATION, OC::VIEW_REP_SUBMIT_WISHLIST_MODAL);
    QCOMPARE(OC::VIEW_REP_CONFIRM_OPT_OUT_MODAL, OC::LINKNAME_REP_CONFIRM_OPT_OUT_MODEL);
    QCOMPARE(OC::VIEW_YES_OPT_OUT_BUTTON_CLICKED, OC::LINKNAME_YES_OPT_OUT_BUTTON_CLICKED);
    QCOMPARE(OC::VIEW_WHISHLIST_CREATE_NEWPROFILE, OC::LINKNAME_CREATE_NEW_PROFILE);
    QCOMPARE(OC::TARGET_BROCHURE_EMAIL, OC::LINKNAME_SEND_MAIL);
    QCOMPARE(OC::TARGET_FIND_ONE_NEAR_ME, OC::LINKNAME_FIND_ONE_NEAR_ME);
    QCOMPARE(OC::TARGET_FIND_REP, OC::LINKNAME_FIND_REP);
    QCOMPARE(OC::HAVE_A_REP, OC::LINKNAME_I_HAVE_REP);
    QCOMPARE(OC::NEED_A_REP, OC::LINKNAME_I_NEED_REP);
    QCOMPARE(OC::LINKNAME_REP_OPTIN_BTN_CLICKED, OC::LINKNAME_REP_OPT_IN_BUTTON_CLICKED);
    QCOMPARE(OC::LINKNAME_TERM_AND_CONDTION_EMAIL, OC::LINKNAME_CONTACT_NAVIGATION_EMAIL);
    QCOMPARE(OC::USER_CUSTOMER, OC::LINKNAME_CUSTOMER);
    // Ties the descriptive names to the numbered events, so one cannot be moved to another number
    // alone.
    QCOMPARE(OC::EVENT_BROUCHURE_DOWNLOAD_STARTED, OC::EVENT_8);
    QCOMPARE(OC::EVENT_BROUCHURE_DOWNLOAD_COMPLETE, OC::EVENT_9);
    QCOMPARE(OC::EVENT_BROUCHURE_DOWNLOAD_VIEW, OC::EVENT_10);
}

void tst_OmnitureConstants::buildSettingsComeFromTheSettings()
{
    // Overrides come before the first read below, which is expected to return exactly these texts.
    Settings::setOverride(QStringLiteral("omnitureServer"), QStringLiteral("https://a.example"));
    Settings::setOverride(QStringLiteral("omnitureAccount"), QStringLiteral("acct"));
    QCOMPARE(OC::OMNITURE_SERVER(), QStringLiteral("https://a.example"));
    QCOMPARE(OC::OMNITURE_ACCOUNT(), QStringLiteral("acct"));
    // These two have no override here and must still yield some text.
    QVERIFY(!OC::OMNITURE_SUITE_ID().isEmpty());
    QVERIFY(!OC::OMNITURE_TRACKING_SERVER().isEmpty());
    // Needs the function to return a reference to lasting storage: with a copy, the assignment
    // would be lost and the next comparison would fail.
    OC::OMNITURE_SUITE_ID() = QStringLiteral("market-suite");
    QCOMPARE(OC::OMNITURE_SUITE_ID(), QStringLiteral("market-suite"));
    // Overrides are set through static calls and would otherwise carry over to whatever runs next
    // in the process.
    Settings::clearOverrides();
}

// Runs with a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(tst_OmnitureConstants)
#include "tst_OmnitureConstants.moc"
