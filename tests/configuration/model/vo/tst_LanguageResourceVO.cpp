/*
 * Checks the table that maps text keys to the app's wording: which keys it knows, the English
 * default each sampled key starts with, what a change accepts and what the stored form holds. The
 * expected values are exact counts and exact texts, so adding, renaming or rewording a key means
 * updating the numbers or rows here as well. The tests build their own tables, and the addresses
 * inside some texts come from Settings, which one test overrides before it builds its table.
 */
#include "configuration/model/vo/LanguageResourceVO.h"
#include "core/config/Settings.h"
#include "support/TempAppStorage.h"

#include <QSet>
#include <QTest>

namespace {
// The texts that are real English from the start; every other default is bracketed.
const QStringList PLAIN_KEYS{
    "loader_text",
    "loader_subtext",
    "global_button_ok",
    "global_button_cancel",
    "global_button_retry",
    "global_button_close",
    "global_title_error",
    "brochures_footer_subtext",
    "settings_app_version_txt",
    "settings_send_report_email_disclaimer",
    "settings_send_report_button",
    "settings_refdata_err_hdr",
    "settings_refdata_err_bdy",
    "settings_refdata_err_ok",
    "settings_refdata_err_cancel",
    "global_google_privacy_url",
    "about_app_link",
    "rep_login_forgot_link",
    "global_privacy_link",
    "error_app_upgrade_hdr",
    "error_app_upgrade_btn",
    "error_app_upgrade_required",
    "select_language_english",
    "select_country_english",
    "global_terms_link",
    "about_contact_email",
    "error_unexpected",
    "full_outage",
    "full_outage_default_title",
    "full_outage_default_message",
};

// Looks at the first and last character only, so "[ Invalid line number.]" counts as bracketed and
// "Please wait." does not. An empty text gives false and would pass for a plain one, which is why
// the caller rejects empty texts first.
bool isBracketed(const QString& text)
{
    return text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'));
}
} // namespace

// Qt Test runs the private slots as tests, except init() and cleanup(), which it calls around each
// test and around each data row. The rows of defaults_data() feed defaults().
class tst_LanguageResourceVO : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { m_storage = std::make_unique<TempAppStorage>(); }
    // Drops the storage before the next init() builds another, so two of them never exist at the
    // same time.
    void cleanup() { m_storage.reset(); }

    void namesEveryKeyOnce();
    void plainDefaultsAreTheListedOnes();
    void defaults_data();
    void defaults();
    void addressesComeFromSettings();
    void onlyNamedKeysTakeATextCaseIncluded();
    void storedFormHoldsEveryTextAndTheOtherKeys();

private:
    std::unique_ptr<TempAppStorage> m_storage;
};

void tst_LanguageResourceVO::namesEveryKeyOnce()
{
    const QStringList& keys = LanguageResourceVO::namedKeys();
    QCOMPARE(keys.size(), 1050);
    // A set drops duplicates, so a key listed twice would leave 1049 here while the list still had
    // 1050.
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 1050);
    QCOMPARE(LanguageResourceVO().texts().size(), 1050);

    int withCapitals = 0;
    QSet<QString> firstWords;
    for (const QString& key : keys) {
        // The comparison adds 1 for a key with a capital letter, such as "error_bexa_GEN10101",
        // and 0 for one like "loader_text".
        withCapitals += key != key.toLower();
        // Takes the part before the first underscore, so "loader_text" and "loader_subtext" both
        // give "loader" and count once.
        firstWords.insert(key.section(QLatin1Char('_'), 0, 0));
    }
    // These two counts catch a key whose case or first word was changed while the total stayed at
    // 1050.
    QCOMPARE(withCapitals, 25);
    QCOMPARE(firstWords.size(), 118);
}

void tst_LanguageResourceVO::plainDefaultsAreTheListedOnes()
{
    const LanguageResourceVO table;
    QStringList plain;
    for (const QString& key : LanguageResourceVO::namedKeys()) {
        const QString text = table.text(key);
        // Has to come before the bracket test, which would take an empty text for a plain default.
        QVERIFY2(!text.isEmpty(), qPrintable(key));
        // "%{" opens a placeholder for a settings value, and none may be left unfilled in a
        // default. Texts such as "${lvlCur}" or "{cmpgnNr}" pass, since they lack the percent
        // sign.
        QVERIFY2(!text.contains(QLatin1String("%{")), qPrintable(key));
        if (!isBracketed(text))
            plain.append(key);
    }
    // Both lists are sorted, so only their content counts and not the order of the keys in the
    // table.
    plain.sort();
    QStringList expected = PLAIN_KEYS;
    expected.sort();
    QCOMPARE(plain, expected);
}

// The rows sample defaults by kind and pin them character for character, including blanks, case
// and spelling.
void tst_LanguageResourceVO::defaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "loader_text"
                           << "Please wait.";
    QTest::newRow("plain with quote")
        << "error_unexpected"
        << "We're sorry. The app has encountered an unexpected error.";
    QTest::newRow("app-wide") << "global_button_brochures"
                              << "[Brochures]";
    QTest::newRow("error by code") << "error_10101"
                                   << "[Required field.]";
    QTest::newRow("leading blank kept") << "error_000112"
                                        << "[ Invalid line number.]";
    QTest::newRow("capitals") << "error_bexa_GEN10101"
                              << "[Field required in the input.]";
    // The dollar sign belongs to the text and "{lvlCur}" is the placeholder, so both have to
    // survive in the default.
    QTest::newRow("dollar before placeholder") << "dmc_qualifying_total"
                                               << "[Your qualifying order total is ${lvlCur}]";
    QTest::newRow("placeholders") << "rohd_page_header"
                                  << "[Bexa received your {cmpgnNr} {ordType} ordered on "
                                     "{ordSubDate}]";
    // The key is matched exactly as spelt here; correcting it on one side only would make
    // isNamedKey() fail for this row.
    QTest::newRow("misspelt key") << "user_buttom_representative"
                                  << "[Representative]";
    QTest::newRow("of our own") << "global_button_customer_list"
                                << "[Customer List]";
    QTest::newRow("menu's shopping-with line") << "cp_rep_bar_header"
                                               << "[Shopping With]";
    QTest::newRow("separator text") << "find_rep_or_header"
                                    << "[OR]";
    QTest::newRow("find my representative title") << "find_rep_bar_header_fmr"
                                                  << "[Find my Representative]";
    QTest::newRow("find my representative heading") << "find_rep_rep_info_header"
                                                    << "[My Representative's Information]";
    QTest::newRow("find my representative button") << "find_rep_button"
                                                   << "[Find Representative]";
    QTest::newRow("banner for a visitor new to the company") << "find_rep_new"
                                                             << "[New to Bexa?]";
    QTest::newRow("map search title") << "crs_map_search_header"
                                      << "[Find a Representative - Maps]";
    // The apostrophe is the typographic U+2019, unlike the plain one in "We're sorry." above, and
    // the two do not compare equal.
    QTest::newRow("e-mail search message")
        << "rfmr_header" << QString::fromUtf8("[Sorry, we didn\u2019t find your Representative.]");
    QTest::newRow("e-mail search explanation")
        << "rfmr_sub_header_alt_search"
        << "[Please enter your email address along with your Representative's to make it "
           "easier for us to find them.]";
    QTest::newRow("offer tab") << "chk_offr_wexcl"
                               << "[Web Exclusive Offers]";
    QTest::newRow("delivery tab") << "chk_edit_ship_shipping"
                                  << "[Shipping]";
    QTest::newRow("temporary address title") << "chk_tempaddr_page_title"
                                             << "[Enter Temporary Address]";
    QTest::newRow("pick-up result count") << "chk_pup_seach_results"
                                          << "[Results Near You]";
    QTest::newRow("delivery select button") << "chk_btn_select_address"
                                            << "[Select]";
    QTest::newRow("pick-up map link") << "chk_pup_on_map"
                                      << "[View on map]";
    QTest::newRow("temporary address button") << "chk_edit_ship_temp_address"
                                              << "[Enter Temporary Address]";
    QTest::newRow("saved addresses caption") << "chk_edit_ship_use_address"
                                             << "[Or use a saved address:]";
    // Differs from the "[OR]" of find_rep_or_header in case alone, so the two texts cannot stand
    // in for each other.
    QTest::newRow("pick-up search separator") << "chk_edit_ship_or_separator"
                                              << "[Or]";
    // Its OK resets the app: the text has to say so.
    QTest::newRow("sibling app names another market")
        << "bexa_glimra_diff_mkt_error_msg"
        << "[You have selected a different market, if you proceed then you need setup again?]";
    QTest::newRow("previous point without cash on delivery")
        << "chk_pup_addrs_error_txt"
        << "[This pick-up point does not take cash on delivery. Please choose another one.]";
    QTest::newRow("bag's representative changed")
        << "wishlist_show_my_rep"
        << "[Your Bexa Representative has changed, please choose the Representative to place your "
           "order.]";
    QTest::newRow("bag's representative button") << "wishlist_show_my_rep_btn_text"
                                                 << "[Show My Representative]";
    QTest::newRow("bag sent offline") << "orders_no_connection_button"
                                      << "[Ok]";
    QTest::newRow("bag's customer upload failed") << "orders_confirm_button"
                                                  << "[Yes, Save Changes]";
    QTest::newRow("customer bag without a valid line")
        << "wishlist_no_valid_items_msg"
        << "[Wishlist must contain atleast one valid item to be submitted.]";
    QTest::newRow("representative bag without a valid line")
        << "orders_no_valid_items_msg"
        << "[Shopping Bag must contain atleast one valid item to be submitted.]";
}

void tst_LanguageResourceVO::defaults()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    // Checked first, so that a mistyped key in a row is reported as unknown and not as a wrong
    // text.
    QVERIFY(LanguageResourceVO::isNamedKey(key));
    QCOMPARE(LanguageResourceVO().text(key), text);
    // The static lookup must give the same default as a newly built table.
    QCOMPARE(LanguageResourceVO::defaultText(key), text);
}

void tst_LanguageResourceVO::addressesComeFromSettings()
{
    QCOMPARE(LanguageResourceVO().text("about_app_link"), Settings::string("makerSiteUrl"));
    QVERIFY(LanguageResourceVO().text("about_app_link").startsWith("https://"));

    // The address contains its own placeholder. It must come through unchanged, which shows that a
    // filled-in value is not searched for placeholders again.
    Settings::setOverride("makerSiteUrl", "https://shop.test/%{makerSiteUrl}");
    Settings::setOverride("makerContactEmail", "help@shop.test");
    // Built after the overrides, so its defaults are drawn from the new addresses.
    const LanguageResourceVO table;
    QCOMPARE(table.text("about_app_link"), "https://shop.test/%{makerSiteUrl}");
    QCOMPARE(table.text("about_contact_email"), "help@shop.test");
    // Here the address is only a part of a longer text with markup, so the placeholder has to be
    // filled in place.
    QVERIFY(table.text("full_outage_default_message")
                .contains(">https://shop.test/%{makerSiteUrl}</font>"));
    QCOMPARE(LanguageResourceVO::defaultText("about_contact_email"), "help@shop.test");
}

void tst_LanguageResourceVO::onlyNamedKeysTakeATextCaseIncluded()
{
    LanguageResourceVO table;
    QVERIFY(table.setText("loader_text", "Attendez"));
    QCOMPARE(table.text("loader_text"), "Attendez");
    // Keys are case-sensitive: the capital L makes this a different, unknown key, and setText()
    // answers false.
    QVERIFY(!table.setText("Loader_text", "x"));
    QVERIFY(!table.setText("kve_rep_logon_error", "x"));
    // This name is taken in the stored form by the map of other keys, so it must not be usable as
    // a text key.
    QVERIFY(!table.setText(LanguageResourceVO::NON_MAP_OBJECTS, "x"));
    // The refused call left no entry behind: an unknown key gives a null text, not an empty one.
    QVERIFY(table.text("Loader_text").isNull());
    // The change stays in the table it was made on; a new table starts from the defaults again.
    QCOMPARE(LanguageResourceVO().text("loader_text"), "Please wait.");
}

void tst_LanguageResourceVO::storedFormHoldsEveryTextAndTheOtherKeys()
{
    LanguageResourceVO table;
    table.setText("loader_text", "Attendez");
    // A key outside the named ones goes straight into this map instead of through setText().
    table.langResourceNonMapObjects.insert("rso_delv_charge_X", "fee");
    const QVariantMap stored = table.toStored();
    // 1050 named texts plus one entry that holds the whole map of other keys.
    QCOMPARE(stored.size(), 1051);
    QCOMPARE(stored.value("loader_text").toString(), "Attendez");
    // A text that was never changed is stored too, with its default.
    QCOMPARE(stored.value("global_button_ok").toString(), "Ok");
    QCOMPARE(stored.value(LanguageResourceVO::NON_MAP_OBJECTS).toMap(),
             QVariantMap({{"rso_delv_charge_X", "fee"}}));
}

QTEST_GUILESS_MAIN(tst_LanguageResourceVO)
#include "tst_LanguageResourceVO.moc"
