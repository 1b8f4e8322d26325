/*
 * Runs the text helpers of Utils and the AccentTable lookup against fixed examples and, for the
 * table, against the Unicode data built into Qt. A test with a _data partner runs once per row:
 * the partner fills named columns, and the test fetches them by the same names and types. The
 * accent tests work from both sides, first whole strings through Utils, then single UTF-16 units
 * through the table itself. The style tests depend on a process-wide right-to-left flag, so they
 * set it themselves before each group of calls and do not rely on the order of tests.
 */
#include "core/constants/AppConstants.h"
#include "core/utils/AccentTable.h"
#include "core/utils/Utils.h"
#include "support/TempAppStorage.h"

#include <QTest>

#include <algorithm>

// Accent folding, trimming, replacing, camel case, locale names and currency codes, and the
// style and font substitutions of right-to-left and Thai markets.
class tst_TextHelpers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void accentFolding_data();
    void accentFolding();
    void lettersWithoutBasicLetterAreNotInTheTable();
    void requiredBlocksAreCoveredWhole_data();
    void requiredBlocksAreCoveredWhole();
    void everyEntryFollowsTheRule();
    void trimSpaces_data();
    void trimSpaces();
    void replacing();
    void camelCase();
    void appLocale_data();
    void appLocale();
    void currencyCode_data();
    void currencyCode();
    void stylesUnchangedOutsideRightToLeft();
    void styleReplacements_data();
    void styleReplacements();
    void thaiFonts_data();
    void thaiFonts();

private:
    // Held by pointer so that init() can build a new storage and cleanup() can destroy it around
    // each test function, and around each row of a data-driven one.
    std::unique_ptr<TempAppStorage> m_storage;
};

void tst_TextHelpers::init()
{
    m_storage = std::make_unique<TempAppStorage>();
}

void tst_TextHelpers::cleanup()
{
    m_storage.reset();
}

void tst_TextHelpers::accentFolding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    // One letter may become two, so the result can be longer than the input: the 10 units here
    // fold to 11, because Æ gives AE while each ø gives a single o.
    QTest::newRow("ligature and strokes") << QString::fromUtf8("Ærøskøbing") << "AEroskobing";
    QTest::newRow("Latin-1") << QString::fromUtf8("Crème brûlée à Noël") << "Creme brulee a Noel";
    // The small sharp s gives ss and the capital one SS, so the case of the source letter survives
    // the expansion.
    QTest::newRow("sharp s") << QString::fromUtf8("Straße ẞ") << "Strasse SS";
    QTest::newRow("Extended-A") << QString::fromUtf8("Łódź Ĳssel œuvre ſ İı")
                                << "Lodz IJssel oeuvre s Ii";
    // Each digraph exists in three forms. Ǆ gives DZ and ǆ gives dz, but the title-case ǅ gives
    // only D, which is why the first group reads DZ, D, dz.
    QTest::newRow("digraphs") << QString::fromUtf8("Ǆǅǆ ǈǉ ǋ ǲ") << "DZDdz Llj N D";
    QTest::newRow("Extended Additional") << QString::fromUtf8("Việt Nam ẞ ỿ") << "Viet Nam SS y";
    // The expected text is ffi, ffl, ff, fi, fl and st run together; six units grow to fourteen
    // letters.
    QTest::newRow("ligatures") << QString::fromUtf8("ﬃﬄﬀﬁﬂﬆ") << "ffifflfffiflst";
    // Unicode classes these small capitals as lower-case letters, yet they fold to capitals.
    // everyEntryFollowsTheRule() leaves room for this by asking for small letters only where a
    // letter decomposes.
    QTest::newRow("small capital is upper case") << QString::fromUtf8("ʀᴀ") << "RA";
    QTest::newRow("other scripts kept") << QString::fromUtf8("Москва القاهرة 東京 123 -!")
                                        << QString::fromUtf8("Москва القاهرة 東京 123 -!");
    // These come back unchanged instead of being dropped or replaced by a lookalike, so a caller
    // can still receive non-ASCII Latin letters after folding.
    QTest::newRow("letters without a basic letter kept")
        << QString::fromUtf8("þÐðŋĸŉə") << QString::fromUtf8("þÐðŋĸŉə");
}

void tst_TextHelpers::accentFolding()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(Utils::removeAccentedCharacter(text), folded);
}

// Eth, thorn, eng, kra, schwa, ezh, esh, yogh, wynn, the Latin alpha, gamma, iota, upsilon, phi
// and omega, glottal stops and clicks, and the signs beside the Latin-1 letters.
void tst_TextHelpers::lettersWithoutBasicLetterAreNotInTheTable()
{
    const QString excluded = QString::fromUtf8(
        "ÐðÞþĸŉŊŋẟỺỻỼỽªµº×÷ƏəƷʒǮǯƩʃȜȝǷƿɑⱭɣƔɩƖʊƱɸɷꞶ"
        "ꞷ"
        "ꝤꝥꝦꝧɁɂʔʕʡʢǀǁǂǃʘ0123456789-_.,");
    // The lookup takes one UTF-16 unit, so the string may hold only characters that need no
    // surrogate pair. Digits and punctuation at its end show that plain ASCII signs have no entry
    // either; the message names the failing unit in hexadecimal.
    for (const QChar c : excluded)
        QVERIFY2(!AccentTable::find(c.unicode()),
                 qPrintable(QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'))));
}

// Every letter of these blocks is in the table except the listed ones, which have no basic
// letter; what is no letter (× and ÷) is not.
void tst_TextHelpers::requiredBlocksAreCoveredWhole_data()
{
    // Both ends of a range are inclusive, and "without" lists the letters in it that must have no
    // entry.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("without");
    QTest::newRow("Latin-1 letters") << 0x00C0 << 0x00FF << QString::fromUtf8("ÐðÞþ");
    QTest::newRow("Latin Extended-A") << 0x0100 << 0x017F << QString::fromUtf8("ĸŉŊŋ");
    QTest::newRow("Latin Extended Additional") << 0x1E00 << 0x1EFF << QString::fromUtf8("ẟỺỻỼỽ");
    QTest::newRow("ligatures ff to ffl") << 0xFB00 << 0xFB04 << QString();
    // U+FB05, between this row and the one above, belongs to neither, so this test does not say
    // whether it must be in the table.
    QTest::newRow("ligature st") << 0xFB06 << 0xFB06 << QString();
}

void tst_TextHelpers::requiredBlocksAreCoveredWhole()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, without);
    for (int code = first; code <= last; ++code) {
        const auto unit = char16_t(code);
        // An empty exception list contains no letter, so in the ligature rows every letter is
        // wanted.
        const bool wanted = QChar::isLetter(unit) && !without.contains(QChar(unit));
        // Comparing for equality checks both directions: a wanted letter without an entry fails,
        // and so does an entry for an exception or a sign. For U+00D7, the multiplication sign,
        // wanted is false and find() must return null.
        QVERIFY2(bool(AccentTable::find(unit)) == wanted,
                 qPrintable(QStringLiteral("U+%1 %2")
                                .arg(code, 4, 16, QLatin1Char('0'))
                                .arg(wanted ? "missing" : "must not be in the table")));
    }
}

// Each entry is a Latin letter folded to plain ASCII letters: where Unicode decomposes it into a
// basic letter and marks (or a ligature into basic letters), to exactly those letters, the
// title-case digraphs to their first letter; capitals to capitals, decorated small letters to
// small letters.
void tst_TextHelpers::everyEntryFollowsTheRule()
{
    int entries = 0;
    // The counter is an int because a char16_t would wrap from 0xFFFF to 0 and the loop would
    // never end. The range stops there since the lookup takes a single unit.
    for (int code = 1; code <= 0xFFFF; ++code) {
        const auto unit = char16_t(code);
        const char* folded = AccentTable::find(unit);
        if (!folded)
            continue;
        ++entries;
        const QString where = QStringLiteral("U+%1").arg(code, 4, 16, QLatin1Char('0'));
        const QString text = QString::fromLatin1(folded);
        QVERIFY2(QChar::script(unit) == QChar::Script_Latin && QChar::isLetter(unit),
                 qPrintable(where + " is no Latin letter"));
        // Three letters is the longest result, reached by ﬃ, which folds to ffi.
        QVERIFY2(!text.isEmpty() && text.size() <= 3, qPrintable(where));
        for (const QChar c : text)
            QVERIFY2(c.isLetter() && c.unicode() < 0x80, qPrintable(where));

        QString base;
        // Compatibility decomposition splits a letter into its parts, and dropping the marks
        // leaves the basic letters: é becomes e and an acute accent, so base is "e"; ﬁ becomes
        // "fi".
        for (const QChar c : QString(QChar(unit)).normalized(QString::NormalizationForm_KD)) {
            if (!c.isMark())
                base.append(c);
        }
        const bool plainBase = std::all_of(
            base.cbegin(), base.cend(), [](QChar c) { return c.unicode() < 0x80 && c.isLetter(); });
        // False for a letter that normalization leaves alone, such as ø, and for one whose parts
        // are not all ASCII letters, such as ŉ with its leading apostrophe letter. Unicode then
        // gives no answer to compare with, and only the checks on script, length and case apply.
        const bool decomposes = base != QString(QChar(unit)) && plainBase;
        // Has to come before the general comparison: for ǅ the base is "Dz" while the table must
        // give "D", so the check against the whole base would fail.
        if (QChar::isTitleCase(unit)) {
            QVERIFY2(text.size() == 1 && text == base.left(1), qPrintable(where));
            continue;
        }
        if (decomposes)
            QVERIFY2(text == base, qPrintable(where + " folds to " + text + ", not " + base));
        // Holds whether or not the capital decomposes, so Æ must give AE and not Ae.
        if (QChar::isUpper(unit))
            QVERIFY2(text == text.toUpper(), qPrintable(where + " is a capital"));
        // The second condition exempts small capitals such as ʀ, which count as lower case but do
        // not decompose and fold to R.
        if (QChar::isLower(unit) && decomposes)
            QVERIFY2(text == text.toLower(), qPrintable(where + " is a small letter"));
    }
    // The loop counts what the lookup can reach. If the table reports another size, some entry is
    // out of reach or counted differently, even though each entry found was right.
    QCOMPARE(entries, AccentTable::size());
}

void tst_TextHelpers::trimSpaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    // Space at both ends goes, the tab included, and the run of three spaces inside shrinks to
    // one.
    QTest::newRow("spaces and tab") << "  a   b\t"
                                    << "a b";
    // Only runs of spaces shrink; two tabs between letters stay two tabs.
    QTest::newRow("tabs inside stay") << "a\t\tb"
                                      << "a\t\tb";
    // The space after the first line break is removed and the one after the second stays. A change
    // that treats all breaks alike fails here.
    QTest::newRow("only the first line break") << "a\n b\n c"
                                               << "a\nb\n c";
    QTest::newRow("white space only") << " \t\n "
                                      << "";
}

void tst_TextHelpers::trimSpaces()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(Utils::trimSpaces(text), trimmed);
}

void tst_TextHelpers::replacing()
{
    // The replacement contains the text searched for. Inserted dots must not be searched again, or
    // the replacing would never finish; two dots in the input give exactly four.
    QCOMPARE(Utils::replaceAll(QStringLiteral("a.b.c"), QStringLiteral("."), QStringLiteral("..")),
             QStringLiteral("a..b..c"));
    // The plus sign is matched as plain text, not as a pattern operator.
    QCOMPARE(Utils::replaceAll(QStringLiteral("a+b"), QStringLiteral("+"), QStringLiteral("%2B")),
             QStringLiteral("a%2Bb"));
    // In contrast to replaceAll(), only the first match changes.
    QCOMPARE(
        Utils::replaceString(QStringLiteral("a.b.c"), QStringLiteral("."), QStringLiteral("-")),
        QStringLiteral("a-b.c"));
    // With an empty replacement the text stays as it is, so this helper cannot be used to delete a
    // match. An empty search text, checked next, changes nothing either.
    QCOMPARE(Utils::replaceString(QStringLiteral("a.b"), QStringLiteral("."), QString()),
             QStringLiteral("a.b"));
    QCOMPARE(Utils::replaceString(QStringLiteral("a.b"), QString(), QStringLiteral("-")),
             QStringLiteral("a.b"));
}

void tst_TextHelpers::camelCase()
{
    // The first word becomes all lower case and later words keep only their initial capital; the
    // underscore is the separator when none is passed.
    QCOMPARE(Utils::convertStringToCamelCase(QStringLiteral("REP_STUS_CD")),
             QStringLiteral("repStusCd"));
    QCOMPARE(Utils::convertStringToCamelCase(QStringLiteral("ord-typ"), QStringLiteral("-")),
             QStringLiteral("ordTyp"));
    QCOMPARE(Utils::convertStringToCamelCase(QString()), QString());
    // Only the first letter is lowered here; the capital T inside stays, and nothing is split.
    QCOMPARE(Utils::camelCaseString(QStringLiteral("OrderType")), QStringLiteral("orderType"));
}

void tst_TextHelpers::appLocale_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("locale");
    // Both parts are normalized: the language to lower case, the market to upper case, and the
    // market UK is then written as GB.
    QTest::newRow("uk is GB") << "EN"
                              << "uk"
                              << "en-GB";
    QTest::newRow("plain") << "fr"
                           << "FR"
                           << "fr-FR";
    QTest::newRow("arabic") << "ar"
                            << "eg"
                            << "ar-EG";
}

void tst_TextHelpers::appLocale()
{
    QFETCH(QString, language);
    QFETCH(QString, market);
    QFETCH(QString, locale);
    QCOMPARE(Utils::getAppLocale(language, market), locale);
}

void tst_TextHelpers::currencyCode_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("code");
    QTest::newRow("en UK") << "en"
                           << "UK"
                           << "GBP";
    QTest::newRow("fr FR") << "fr"
                           << "FR"
                           << "EUR";
    QTest::newRow("ar EG") << "ar"
                           << "EG"
                           << "EGP";
    // The market decides the currency even when the language belongs elsewhere: English with RU
    // still gives RUB.
    QTest::newRow("language of another region") << "en"
                                                << "RU"
                                                << "RUB";
    // An unknown market gives empty text, not a default currency, so callers must be ready for it.
    QTest::newRow("unknown region") << "en"
                                    << "QQ"
                                    << "";
}

void tst_TextHelpers::currencyCode()
{
    QFETCH(QString, language);
    QFETCH(QString, market);
    QFETCH(QString, code);
    QCOMPARE(Utils::getCurrencyCodeByLanguageAndMarket(language, market), code);
}

void tst_TextHelpers::stylesUnchangedOutsideRightToLeft()
{
    // The flag is static and styleReplacements() leaves it true, so it must be cleared here.
    // Without the second argument both helpers then return their input, even for
    // text13TimesItalicBold, which the table below replaces for both markets.
    AppConstants::setIS_RTL(false);
    for (const char* style : {"text12TimesItalic", "text13TimesItalicBold",
                              "text15HelveticaNeueBold", "text18HelveticaBold"}) {
        QCOMPARE(Utils::getStyleReplacement(QLatin1String(style)), QLatin1String(style));
        QCOMPARE(Utils::getStyleReplacementForThai(QLatin1String(style)), QLatin1String(style));
    }
}

void tst_TextHelpers::styleReplacements_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("rtl");
    QTest::addColumn<QString>("thai");
    QTest::newRow("italic") << "text21TimesItalic"
                            << "text21TimesNormal"
                            << "text21TimesNormal";
    QTest::newRow("12 italic bold") << "text12TimesItalicBold"
                                    << "text12TimesBold"
                                    << "text12TimesBold";
    // Size matters as well as style: at 13 the Thai result loses the bold, while at 12 it keeps
    // it.
    QTest::newRow("13 italic bold") << "text13TimesItalicBold"
                                    << "text13TimesBold"
                                    << "text13TimesNormal";
    // Replaced for right-to-left only; the 11 point style in the next row is the reverse case,
    // replaced for Thai only.
    QTest::newRow("15 neue") << "text15HelveticaNeueBold"
                             << "text15HelveticaBold"
                             << "text15HelveticaNeueBold";
    QTest::newRow("11 neue") << "text11HelveticaNeueBold"
                             << "text11HelveticaNeueBold"
                             << "text11HelveticaBold";
    QTest::newRow("17 bold") << "text17HelveticaBold"
                             << "text17HelveticaBold"
                             << "text17HelveticaNormal";
    QTest::newRow("28 bold") << "text28HelveticaBold"
                             << "text28HelveticaBold"
                             << "text28HelveticaNormal";
    // Replacements go by the full style name, not by its ending: 17 and 28 bold change for Thai,
    // 23 bold does not.
    QTest::newRow("23 bold is not in the table") << "text23HelveticaBold"
                                                 << "text23HelveticaBold"
                                                 << "text23HelveticaBold";
    QTest::newRow("14 italic bold is not in the table") << "text14TimesItalicBold"
                                                        << "text14TimesItalicBold"
                                                        << "text14TimesItalicBold";
}

void tst_TextHelpers::styleReplacements()
{
    QFETCH(QString, style);
    QFETCH(QString, rtl);
    QFETCH(QString, thai);
    AppConstants::setIS_RTL(false);
    // Passing true asks for the replacement although the flag is off. The second half turns the
    // flag on and leaves the argument out; both ways must give the same result.
    QCOMPARE(Utils::getStyleReplacement(style, true), rtl);
    QCOMPARE(Utils::getStyleReplacementForThai(style, true), thai);
    AppConstants::setIS_RTL(true);
    QCOMPARE(Utils::getStyleReplacement(style), rtl);
    QCOMPARE(Utils::getStyleReplacementForThai(style), thai);
}

void tst_TextHelpers::thaiFonts_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("font");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("boldOrItalic");
    QTest::newRow("bold italic") << "text12TimesItalicBold"
                                 << "thai_garuda_bold_italic" << true << true;
    // The upper-case name shows that the search for the style words ignores case.
    QTest::newRow("bold") << "text12HELVETICABOLD"
                          << "thai_garuda_bold" << true << true;
    // Italic alone is not bold but does count as bold or italic; this is the row that tells the
    // two checks apart.
    QTest::newRow("italic") << "text12TimesItalic"
                            << "thai_garuda_italic" << false << true;
    QTest::newRow("regular") << "text12TimesNormal"
                             << "thai_garuda_regular" << false << false;
}

void tst_TextHelpers::thaiFonts()
{
    QFETCH(QString, style);
    QFETCH(QString, font);
    QFETCH(bool, bold);
    QFETCH(bool, boldOrItalic);
    QCOMPARE(Utils::getThaiFontReplacement(style), font);
    QCOMPARE(Utils::checkBoldStyleApplied(style), bold);
    QCOMPARE(Utils::checkBoldOrItalicStyleApplied(style), boldOrItalic);
}

// Starts the tests with a core application only, so no display is needed. The moc output is
// included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_TextHelpers)
#include "tst_TextHelpers.moc"
