/*
 * Checks BexaTextAreaRule::choose(), which turns direction, device, market and language into a
 * skin, a font and an alignment. Each row names one combination and the look it must give, and the
 * rows together show which input takes precedence. There is no state between rows.
 */
#include "controls/utils/BexaTextAreaRule.h"
#include "core/utils/Utils.h"

#include <QTest>

// The text area's look by direction, device, market and language.
class tst_TextControlRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textAreaLook_data();
    void textAreaLook();
};

void tst_TextControlRules::textAreaLook_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("nativeSkin");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("rightAligned");
    const QString ios = Utils::DEVICE_IOS;
    const QString android = Utils::DEVICE_ANDROID;
    QTest::newRow("right to left") << true << android << "AE"
                                   << "ar" << true << "Times" << false << true;
    // Direction is decided first: the same device, market and language give the Thai font when the
    // text runs left to right.
    QTest::newRow("right to left wins over Thai") << true << ios << "TH"
                                                  << "th" << true << "Times" << false << true;
    QTest::newRow("Thai on iOS") << false << ios << "TH"
                                 << "th" << true << "thai_garuda_italic" << false << false;
    // Same font as on iOS but without the native skin, so the two results have to be decided
    // separately.
    QTest::newRow("Thai on Android") << false << android << "TH"
                                     << "th" << false << "thai_garuda_italic" << false << false;
    // An empty device is neither iOS nor Android, so even Thai falls back to slanted Times.
    QTest::newRow("Thai on a desktop") << false << QString() << "TH"
                                       << "th" << false << "Times" << true << false;
    // Codes are compared with their case, so "TH" is not the language "th" and gets the general
    // look.
    QTest::newRow("language TH in upper case") << false << ios << "TH"
                                               << "TH" << false << "Times" << true << false;
    QTest::newRow("Ukrainian has no case of its own") << false << android << "UA"
                                                      << "uk" << false << "Times" << true << false;
    QTest::newRow("any other") << false << android << "UK"
                               << "en" << false << "Times" << true << false;
}

void tst_TextControlRules::textAreaLook()
{
    QFETCH(bool, rtl);
    QFETCH(QString, device);
    QFETCH(QString, market);
    QFETCH(QString, language);
    QFETCH(bool, nativeSkin);
    QFETCH(QString, family);
    QFETCH(bool, italic);
    QFETCH(bool, rightAligned);
    const BexaTextAreaRule::Look look = BexaTextAreaRule::choose(rtl, device, market, language);
    QCOMPARE(look.nativeSkin, nativeSkin);
    QCOMPARE(look.fontFamily, family);
    QCOMPARE(look.italic, italic);
    QCOMPARE(look.alignRight, rightAligned);
    // Has no column of its own because it equals rtl: a right-to-left text area is laid out left
    // to right and only its text is aligned to the right.
    QCOMPARE(look.layoutLeftToRight, rtl);
}

QTEST_GUILESS_MAIN(tst_TextControlRules)
#include "tst_TextControlRules.moc"
