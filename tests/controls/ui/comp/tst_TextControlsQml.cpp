/*
 * Loads one small QML column with a text area and a rich text into a PickerStage, then reads the
 * items' properties back by object name and types into the view. Market, language and direction
 * are process-wide values in AppConstants, so each test that needs them sets them before
 * stage.show(), when the controls are built. The stage is local to a test function and is gone by
 * the time cleanup() puts those values back. The data-driven test loads a BexaLabel next to the
 * rich text and holds both to one expected result.
 */
#include "core/constants/AppConstants.h"
#include "PickerStage.h"

#include <QFont>

namespace {
const QByteArray texts = R"(
Column {
    width: 360
    BexaTextArea { objectName: "area"; areaWidth: 50; prompt: "About me"; maxChars: 5 }
    BexaRichText { objectName: "rich"; width: 300; styleName: "text15TimesItalicBold"; text: "<b>Closed</b> for now" }
}
)";
} // namespace

// The text area and the rich text as the screens place them: the look each settles on by
// market, language and direction.
class tst_TextControlsQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void textAreaInARightToLeftMarket();
    void textAreaElsewhereAndItsLimit();
    void textAreaKeepsALongerTextItIsGiven();
    void richTextInTheThaiMarket();
    void richTextChoosesAsTheLabelDoes_data();
    void richTextChoosesAsTheLabelDoes();
};

// Runs after each test function and each data row, so a right-to-left or Thai case does not leak
// into the next one; textAreaElsewhereAndItsLimit() sets nothing itself and counts on this.
void tst_TextControlsQml::cleanup()
{
    AppConstants::setIS_RTL(false);
    AppConstants::setSelectedCodes({}, {});
}

void tst_TextControlsQml::textAreaInARightToLeftMarket()
{
    PickerStage stage;
    AppConstants::setIS_RTL(true);
    QVERIFY(stage.show("import Bexa.Controls", texts));
    QQuickItem* area = stage.find("area");
    // areaWidth works as a percentage here: 50 of the column's 360 gives 180.
    QCOMPARE(area->width(), 180.0);
    QCOMPARE(area->height(), 160.0);
    QQuickItem* input = stage.find("textDisplay");
    // Right-aligned in a layout that is not mirrored, though the app runs right to left.
    QCOMPARE(input->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));
    QVERIFY(!input->property("font").value<QFont>().italic());
    QQuickItem* skin = stage.find("nativeSkin");
    QVERIFY(skin->isVisible());
    QQuickItem* prompt = stage.find("promptDisplay");
    QCOMPARE(prompt->property("styleName").toString(), QStringLiteral("text15TimesNormal"));
    QVERIFY(prompt->isVisible());
    // The prompt is drawn by promptDisplay in this case, so the input's own placeholder has to
    // stay empty or the words would appear twice.
    QVERIFY(input->property("placeholderText").toString().isEmpty());

    // Settled once: a later change of direction leaves the area as it is.
    AppConstants::setIS_RTL(false);
    PickerStage::settle();
    QCOMPARE(input->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));
}

void tst_TextControlsQml::textAreaElsewhereAndItsLimit()
{
    PickerStage stage;
    QVERIFY(stage.show("import Bexa.Controls", texts));
    QQuickItem* input = stage.find("textDisplay");
    QVERIFY(input->property("font").value<QFont>().italic());
    QCOMPARE(input->property("font").value<QFont>().pixelSize(), 16);
    QVERIFY(!stage.find("nativeSkin")->isVisible());
    QCOMPARE(input->property("placeholderText").toString(), QStringLiteral("About me"));

    input->forceActiveFocus();
    // Eight keys against a limit of 5: a to e are taken, f to h are dropped.
    for (const char key : QByteArray("abcdefgh"))
        QTest::keyClick(stage.view(), key);
    QCOMPARE(stage.find("area")->property("text").toString(), QStringLiteral("abcde"));
}

// The limit stops typing only: a longer text handed in (a prefill) stays whole, typing adds
// nothing to it, and deleting does not make room beyond the limit.
void tst_TextControlsQml::textAreaKeepsALongerTextItIsGiven()
{
    PickerStage stage;
    QVERIFY(stage.show("import Bexa.Controls", texts));
    QQuickItem* area = stage.find("area");
    QQuickItem* input = stage.find("textDisplay");
    area->setProperty("text", QStringLiteral("abcdefgh"));
    QCOMPARE(area->property("text").toString(), QStringLiteral("abcdefgh"));

    input->forceActiveFocus();
    // Position 8 is the end of the text, so the x would be appended and the Backspace below
    // removes the h.
    input->setProperty("cursorPosition", 8);
    QTest::keyClick(stage.view(), 'x');
    QCOMPARE(area->property("text").toString(), QStringLiteral("abcdefgh"));
    // Eight characters become seven, still above 5, so the y is refused.
    QTest::keyClick(stage.view(), Qt::Key_Backspace);
    QTest::keyClick(stage.view(), 'y');
    QCOMPARE(area->property("text").toString(), QStringLiteral("abcdefg"));
    // Typing at the front tells a refused key from a cut-off one: a limit that inserted first and
    // trimmed the end would give zabcdef here.
    input->setProperty("cursorPosition", 0);
    QTest::keyClick(stage.view(), 'z');
    QCOMPARE(area->property("text").toString(), QStringLiteral("abcdefg"));
}

void tst_TextControlsQml::richTextInTheThaiMarket()
{
    PickerStage stage;
    AppConstants::setSelectedCodes(QStringLiteral("TH"), QStringLiteral("th"));
    QVERIFY(stage.show("import Bexa.Controls", texts));
    QQuickItem* rich = stage.find("rich");
    // The Thai case splits the look: the style name falls back to the plain one, while bold and
    // italic survive in the family style and in the font itself.
    QCOMPARE(rich->property("styleName").toString(), QStringLiteral("text15TimesNormal"));
    QCOMPARE(rich->property("fontFamilyStyle").toString(),
             QStringLiteral("thai_garuda_bold_italic"));
    const QFont font = rich->property("font").value<QFont>();
    QVERIFY(font.bold());
    QVERIFY(font.italic());
    // Read as HTML: the markup does not show as text.
    QString shown;
    // getText() returns the characters without formatting, and an end beyond the text is cut to
    // its length, so 100 covers everything. If the call failed, shown would stay empty and the
    // comparison would fail.
    QMetaObject::invokeMethod(rich, "getText", Q_RETURN_ARG(QString, shown), Q_ARG(int, 0),
                              Q_ARG(int, 100));
    QCOMPARE(shown, QStringLiteral("Closed for now"));
}

void tst_TextControlsQml::richTextChoosesAsTheLabelDoes_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QString>("appliedStyle");
    QTest::addColumn<QString>("family");
    QTest::newRow("Thai regular keeps its style") << "text14HelveticaNormal"
                                                  << "TH"
                                                  << "th" << false << "text14HelveticaNormal"
                                                  << "thai_garuda_regular";
    // The direction is right to left, yet the italic style stays: the Georgian font is chosen
    // ahead of the switch to upright Times.
    QTest::newRow("Georgian") << "text15TimesItalic"
                              << "GE"
                              << "ka" << true << "text15TimesItalic"
                              << "sylfaen_regular";
    // Same market as the row above with another language: both codes have to match, and an empty
    // family means no special font was chosen.
    QTest::newRow("GE with another language") << "text15TimesItalic"
                                              << "GE"
                                              << "en" << false << "text15TimesItalic"
                                              << "";
    // Codes are compared case-sensitively: TH as the language does not count as th.
    QTest::newRow("language TH in upper case") << "text15TimesItalic"
                                               << "TH"
                                               << "TH" << false << "text15TimesItalic"
                                               << "";
    QTest::newRow("Chinese in any market") << "text15TimesItalic"
                                           << "HK"
                                           << "zh" << false << "text15TimesItalic"
                                           << "mingliu_regular";
    QTest::newRow("right to left: upright Times") << "text16TimesItalic"
                                                  << "AE"
                                                  << "ar" << true << "text16TimesNormal"
                                                  << "";
    QTest::newRow("Ukrainian has no rule of its own") << "text13TimesItalicBold"
                                                      << "UA"
                                                      << "uk" << false << "text13TimesItalicBold"
                                                      << "";
}

void tst_TextControlsQml::richTextChoosesAsTheLabelDoes()
{
    QFETCH(QString, style);
    QFETCH(QString, market);
    QFETCH(QString, language);
    QFETCH(bool, rtl);
    QFETCH(QString, appliedStyle);
    QFETCH(QString, family);
    PickerStage stage;
    AppConstants::setSelectedCodes(market, language);
    AppConstants::setIS_RTL(rtl);
    // One string goes into both items, so a difference between them can only come from the
    // controls.
    const QByteArray styled = "styleName: \"" + style.toUtf8() + "\"";
    QVERIFY(stage.show("import Bexa.Controls",
                       "Column {\nBexaRichText { objectName: \"rich\"; " + styled +
                           " }\nBexaLabel { objectName: \"label\"; " + styled + " }\n}"));
    for (const char* name : {"rich", "label"}) {
        QQuickItem* text = stage.find(QString::fromLatin1(name));
        QCOMPARE(text->property("styleName").toString(), appliedStyle);
        QCOMPARE(text->property("fontFamilyStyle").toString(), family);
    }
}

QTEST_MAIN(tst_TextControlsQml)
#include "tst_TextControlsQml.moc"
