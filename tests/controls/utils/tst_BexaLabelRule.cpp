/*
 * Checks how a label's requested style name becomes an applied style name plus an optional font
 * family. The static choose() decides this from the style, market, language and direction handed
 * to it, so the table can cover the cases without shared state. A BexaLabelRule object makes the
 * same choice from the codes and direction in AppConstants at the moment setStyleName() is called.
 * It differs in one point: a choice without a font leaves the object's earlier font in place.
 */
#include "controls/utils/BexaLabelRule.h"
#include "core/constants/AppConstants.h"
#include "support/TempAppStorage.h"

#include <QSignalSpy>
#include <QTest>

// The label's font rule for every market and language case, and the font that stays once set.
class tst_BexaLabelRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void choose_data();
    void choose();
    void readsTheMomentAndKeepsItsFont();
};

void tst_BexaLabelRule::choose_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("appliedStyle");
    QTest::addColumn<QString>("font");

    // For Thai the weight and slant move into the font family, so the style name falls back to
    // Normal: "ItalicBold" becomes thai_garuda_bold_italic with text16TimesNormal. Keeping both
    // would ask for bold twice.
    QTest::newRow("Thai bold italic") << "TH"
                                      << "th" << false << "text16TimesItalicBold"
                                      << "text16TimesNormal"
                                      << "thai_garuda_bold_italic";
    QTest::newRow("Thai normal stays") << "TH"
                                       << "th" << false << "text14HelveticaNormal"
                                       << "text14HelveticaNormal"
                                       << "thai_garuda_regular";
    QTest::newRow("Thai bold") << "TH"
                               << "th" << false << "text12HelveticaBold"
                               << "text12HelveticaNormal"
                               << "thai_garuda_bold";
    // The Thai font needs both the market and the language. With "en" the row falls through to the
    // direction rule, which changes nothing for left to right.
    QTest::newRow("Thai market, English: direction decides") << "TH"
                                                             << "en" << false << "text16TimesItalic"
                                                             << "text16TimesItalic"
                                                             << "";
    // The Georgian case wins over direction: rtl is true, yet the italic style stays as it is.
    QTest::newRow("Georgian, even right to left") << "GE"
                                                  << "ka" << true << "text16TimesItalic"
                                                  << "text16TimesItalic"
                                                  << "sylfaen_regular";
    // The style keeps its Bold here although the font is a regular one, unlike the Thai rows.
    QTest::newRow("Chinese in any market") << "TW"
                                           << "zh" << false << "text15HelveticaNeueBold"
                                           << "text15HelveticaNeueBold"
                                           << "mingliu_regular";
    QTest::newRow("right to left turns italic upright") << "IL"
                                                        << "he" << true << "text16TimesItalic"
                                                        << "text16TimesNormal"
                                                        << "";
    // Right to left alters the italic style of the row above but leaves this bold one alone.
    QTest::newRow("right to left keeps Helvetica bold") << "IL"
                                                        << "he" << true << "text12HelveticaBold"
                                                        << "text12HelveticaBold"
                                                        << "";
    QTest::newRow("plain market") << "RO"
                                  << "ro" << false << "text16TimesItalic"
                                  << "text16TimesItalic"
                                  << "";
    // If case were ignored, this row would give text12HelveticaNormal and thai_garuda_bold.
    QTest::newRow("codes compare exactly") << "th"
                                           << "TH" << false << "text12HelveticaBold"
                                           << "text12HelveticaBold"
                                           << "";
    QTest::newRow("no market yet") << ""
                                   << "" << false << "text12HelveticaBold"
                                   << "text12HelveticaBold"
                                   << "";
}

void tst_BexaLabelRule::choose()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    QFETCH(bool, rtl);
    QFETCH(QString, style);
    const BexaLabelRule::Choice choice = BexaLabelRule::choose(style, market, language, rtl);
    // QTEST reads the expected value from the named column of the current row, so these two
    // columns need no QFETCH.
    QTEST(choice.styleName, "appliedStyle");
    QTEST(choice.fontFamily, "font");
}

void tst_BexaLabelRule::readsTheMomentAndKeepsItsFont()
{
    TempAppStorage storage;
    BexaLabelRule rule;
    // The spy must exist before the first setStyleName(), so that the final count covers the
    // object's whole life.
    QSignalSpy fontChanges(&rule, &BexaLabelRule::fontFamilyChanged);

    rule.setStyleName(QStringLiteral("text12HelveticaBold"));
    QCOMPARE(rule.styleName(), QStringLiteral("text12HelveticaBold"));
    QVERIFY(rule.fontFamily().isEmpty());

    AppConstants::setSelectedCodes(QStringLiteral("TH"), QStringLiteral("th"));
    // New codes alone don't touch a label that already has its style.
    QCOMPARE(rule.styleName(), QStringLiteral("text12HelveticaBold"));
    // The name equals the current one, yet it must be worked out again. A setter that returned
    // early on an equal name would miss the new market.
    rule.setStyleName(QStringLiteral("text12HelveticaBold"));
    QCOMPARE(rule.styleName(), QStringLiteral("text12HelveticaNormal"));
    QCOMPARE(rule.fontFamily(), QStringLiteral("thai_garuda_bold"));

    AppConstants::setSelectedCodes(QStringLiteral("RO"), QStringLiteral("ro"));
    AppConstants::setIS_RTL(true);
    rule.setStyleName(QStringLiteral("text16TimesItalic"));
    QCOMPARE(rule.styleName(), QStringLiteral("text16TimesNormal"));
    // RO with right to left yields no font, so the Thai one stays. The single signal came from the
    // change from empty to thai_garuda_bold.
    QCOMPARE(rule.fontFamily(), QStringLiteral("thai_garuda_bold"));
    QCOMPARE(fontChanges.count(), 1);
}

QTEST_GUILESS_MAIN(tst_BexaLabelRule)
#include "tst_BexaLabelRule.moc"
