/*
 * Covers three separate pieces behind a text field. RestrictValidator removes characters that a
 * restriction string does not allow and moves the cursor to match. TextInputPattern tests the
 * finished text against a regular expression and reports through an EventBus, where a BusRecorder
 * collects the events; the bus has to be set and the recorder attached before check() for an event
 * to be seen. BexaTextInputRule::choose() picks skin, direction and font from its arguments alone.
 */
#include "controls/utils/BexaTextInputRule.h"
#include "controls/utils/RestrictValidator.h"
#include "controls/utils/TextInputPattern.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "shell/events/ViewEvent.h"
#include "support/BusRecorder.h"

#include <QTest>

// The text field's rules: the restriction, the pattern test and the choice of skin and font.
class tst_TextInputRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void restrictionKeepsOnlyAllowedCharacters_data();
    void restrictionKeepsOnlyAllowedCharacters();
    void restrictionMovesTheCursorPastRemovedCharacters();
    void patternTestOnFocusOut_data();
    void patternTestOnFocusOut();
    void noPatternRaisesNothing();
    void invalidPatternWarnsOnceAndRestrictsNothing();
    void skinAndFontFollowDirectionPlatformAndLanguage_data();
    void skinAndFontFollowDirectionPlatformAndLanguage();
};

void tst_TextInputRules::restrictionKeepsOnlyAllowedCharacters_data()
{
    QTest::addColumn<QString>("restrict");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("kept");

    // An empty restriction allows everything, not nothing.
    QTest::newRow("no restriction") << ""
                                    << "a1 ?"
                                    << "a1 ?";
    QTest::newRow("range") << "0-9"
                           << "a1b2 3"
                           << "123";
    // A hyphen between two characters only marks a range, so the one in "Ana-Maria" is removed.
    // The blank at the end of the restriction is an allowed character, which is why the result
    // ends in one.
    QTest::newRow("ranges and a blank") << "A-Za-z "
                                        << "Ana-Maria 2"
                                        << "AnaMaria ";
    // With a caret in front the set starts out full, and what follows is taken away from it.
    QTest::newRow("leading caret refuses") << "^0-9"
                                           << "a1b2"
                                           << "ab";
    // The first caret refuses a to z and the second allows x again. From "axb1" the a and b go,
    // while the x and the 1, which was not refused, stay.
    QTest::newRow("caret switches back") << "^a-z^x"
                                         << "axb1"
                                         << "x1";
    // The restriction the validator sees is 0-9\- with a single backslash, which makes the last
    // hyphen a character of its own instead of the start of a range.
    QTest::newRow("backslash takes the next literally") << "0-9\\-"
                                                        << "12-34^"
                                                        << "12-34";
    QTest::newRow("escaped caret") << "\\^a"
                                   << "^ab"
                                   << "^a";
    // This is no regular expression: the brackets are ordinary allowed characters, so "[1]" passes
    // whole.
    QTest::newRow("pattern as restriction") << "[0-9]"
                                            << "[1]x"
                                            << "[1]";
}

void tst_TextInputRules::restrictionKeepsOnlyAllowedCharacters()
{
    QFETCH(QString, restrict);
    QFETCH(QString, input);
    RestrictValidator validator;
    validator.setRestrict(restrict);
    int pos = int(input.size());
    // Text with forbidden characters is repaired in place and then accepted, rather than refused.
    // Both arguments are changed by the call.
    QCOMPARE(validator.validate(input, pos), QValidator::Acceptable);
    QTEST(input, "kept");
    // A cursor at the end stays at the end: for "a1b2 3" it goes from 6 to 3.
    QCOMPARE(pos, int(input.size()));
}

void tst_TextInputRules::restrictionMovesTheCursorPastRemovedCharacters()
{
    RestrictValidator validator;
    validator.setRestrict(QStringLiteral("0-9"));
    // "a1b" pasted between "12" and "34", the cursor after the paste.
    QString text = QStringLiteral("12a1b34");
    // Position 5 is right behind the pasted b. The a and the b are both removed before it, so it
    // moves back by two to 3, still behind the pasted 1.
    int pos = 5;
    validator.validate(text, pos);
    QCOMPARE(text, QStringLiteral("12134"));
    QCOMPARE(pos, 3);
}

void tst_TextInputRules::patternTestOnFocusOut_data()
{
    QTest::addColumn<QString>("regex");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    // Empty text is tested like any other and raises REGEX_INVALID when the pattern needs a
    // character.
    QTest::newRow("empty text fails") << "[0-9]"
                                      << "" << false;
    // The pattern is searched for, not matched against the whole text. A field that wants full
    // matches has to anchor its pattern, as the rows below do.
    QTest::newRow("one match anywhere passes") << "[0-9]"
                                               << "ab1cd" << true;
    QTest::newRow("no match fails") << "[0-9]"
                                    << "abc" << false;
    QTest::newRow("anchored pattern") << "^[0-9]{5}$"
                                      << "12345" << true;
    QTest::newRow("anchored pattern, too short") << "^[0-9]{5}$"
                                                 << "1234" << false;
}

void tst_TextInputRules::patternTestOnFocusOut()
{
    QFETCH(QString, regex);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    EventBus bus;
    BusRecorder recorder(bus);
    TextInputPattern pattern;
    pattern.setBus(&bus);
    pattern.setRegex(regex);
    QCOMPARE(pattern.complete(), regex);
    QCOMPARE(pattern.check(text), valid);
    // The one event belongs to check(): setting the pattern and reading it back raise nothing.
    QCOMPARE(recorder.events().size(), 1);
    QCOMPARE(recorder.events().constFirst().key(),
             valid ? ViewEvent::REGEX_VALID : ViewEvent::REGEX_INVALID);
    // The event carries no data, so a listener learns the outcome from the key alone.
    QVERIFY(!recorder.events().constFirst().data().isValid());
}

void tst_TextInputRules::noPatternRaisesNothing()
{
    EventBus bus;
    BusRecorder recorder(bus);
    TextInputPattern pattern;
    pattern.setBus(&bus);
    QCOMPARE(pattern.complete(), QString());
    // Without a pattern the result is false but no event is raised, so false by itself does not
    // mean that REGEX_INVALID was sent.
    QVERIFY(!pattern.check(QString()));
    QVERIFY(recorder.events().isEmpty());
}

void tst_TextInputRules::invalidPatternWarnsOnceAndRestrictsNothing()
{
    EventBus bus;
    BusRecorder recorder(bus);
    TextInputPattern pattern;
    pattern.setBus(&bus);
    // The bracket is never closed, so this does not compile as a regular expression.
    pattern.setRegex(QStringLiteral("[0-9"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("pattern .* is not valid"));
    QCOMPARE(pattern.complete(), QString());
    // Asked a second time on purpose: the answer is the same, and the event count below shows that
    // the warning is not repeated.
    QCOMPARE(pattern.complete(), QString());
    QVERIFY(!pattern.isActive());
    QVERIFY(!pattern.check(QStringLiteral("abc")));
    // The single event is the warning. The failed check() before it adds no REGEX_INVALID, so a
    // broken pattern does not mark the user's text as wrong.
    QCOMPARE(recorder.events().size(), 1);
    const Event warning = recorder.events().constFirst();
    QCOMPARE(warning.key(), AppErrorEvent::APP_WARN);
    QCOMPARE(warning.dataMap().value("className").toString(), QStringLiteral("BexaTextInput"));
}

void tst_TextInputRules::skinAndFontFollowDirectionPlatformAndLanguage_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("skin");
    QTest::addColumn<bool>("leftToRight");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("fontStyle");

    const QString bexa = BexaTextInputRule::BEXA_SKIN;
    const QString stage = BexaTextInputRule::RTL_STAGE_SKIN;
    QTest::newRow("rtl on iOS") << true << "IOS"
                                << "AE"
                                << "ar"
                                << "" << bexa << true << "Times"
                                << "";
    // Among the right-to-left rows only iOS gets the bexa skin; Android and the desktop get the
    // stage one.
    QTest::newRow("rtl on Android") << true << "ANDROID"
                                    << "AE"
                                    << "ar"
                                    << "" << stage << true << "Times"
                                    << "";
    QTest::newRow("rtl on a desktop") << true << ""
                                      << "AE"
                                      << "ar"
                                      << "" << stage << true << "Times"
                                      << "";
    // Thai turns the skins round: here iOS takes the stage skin although the text runs left to
    // right.
    QTest::newRow("Thai on iOS") << false << "IOS"
                                 << "TH"
                                 << "th"
                                 << "brochure_list" << stage << false << "thai_garuda_italic"
                                 << "";
    // The screen name changes only the skin. The font stays the Thai one, as in the row above.
    QTest::newRow("Thai on iOS, shipping details")
        << false << "IOS"
        << "TH"
        << "th"
        << "orders_shipping_details" << bexa << false << "thai_garuda_italic"
        << "";
    QTest::newRow("Thai on Android") << false << "ANDROID"
                                     << "TH"
                                     << "th"
                                     << "" << bexa << false << "thai_garuda_italic"
                                     << "";
    // The desktop keeps the bexa skin, but Times in italic takes the place of the Thai font.
    QTest::newRow("Thai on a desktop") << false << ""
                                       << "TH"
                                       << "th"
                                       << "" << bexa << false << "Times"
                                       << "italic";
    // Market and language must both be Thai; the market alone gives the general font.
    QTest::newRow("Thai market, English") << false << "ANDROID"
                                          << "TH"
                                          << "en"
                                          << "" << bexa << false << "Times"
                                          << "italic";
    // A market in lower case does not count as the Thai one, even with the right language.
    QTest::newRow("codes compared exactly") << false << "ANDROID"
                                            << "th"
                                            << "th"
                                            << "" << bexa << false << "Times"
                                            << "italic";
}

void tst_TextInputRules::skinAndFontFollowDirectionPlatformAndLanguage()
{
    QFETCH(bool, rtl);
    QFETCH(QString, device);
    QFETCH(QString, market);
    QFETCH(QString, language);
    QFETCH(QString, screen);
    const BexaTextInputRule::Choice choice =
        BexaTextInputRule::choose(rtl, device, market, language, screen);
    QTEST(choice.skin, "skin");
    QTEST(choice.forceLeftToRight, "leftToRight");
    // Follows from rtl, so it needs no column: "right" for right-to-left text, otherwise empty.
    QCOMPARE(choice.textAlign, rtl ? QStringLiteral("right") : QString());
    QTEST(choice.fontFamily, "font");
    QTEST(choice.fontStyle, "fontStyle");
}

QTEST_GUILESS_MAIN(tst_TextInputRules)
#include "tst_TextInputRules.moc"
