/*
 * Pins down the text format of XORcipher: each UTF-16 unit is combined by XOR with the key unit at
 * its position, the key repeating after 51 units, and the result is written as Base64 in lines of
 * 76 characters. Decoding must reverse both steps for any script. The tests check the key, the
 * round trip, the bytes and the line breaks separately, so a failure shows which layer changed.
 */
#include "core/utils/Base64Lines.h"
#include "core/utils/XORcipher.h"

#include <QTest>

class tst_XORcipher : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keyIsFiftyOneLettersAndDigits();
    void decodeGivesTextBack_data();
    void decodeGivesTextBack();
    void asciiTakesOneBytePerUnit();
    void keyStartsAgainAfterFiftyOneUnits();
    void linesBreakAfterEverySeventySixCharacters();
    void emptyTextGivesEmptyBase64();
};

void tst_XORcipher::keyIsFiftyOneLettersAndDigits()
{
    const QString key = XORcipher::KEY();
    QCOMPARE(key.size(), 51);
    for (const QChar c : key)
        QVERIFY(c.unicode() < 128 && c.isLetterOrNumber());
}

void tst_XORcipher::decodeGivesTextBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii log") << "SERVICE NAME: https://h/login - Thu Mar 5\nREQUEST\n{\"a\":1}\n";
    QTest::newRow("thai") << QString::fromUtf8("ชื่อผู้ใช้ไม่ถูกต้อง กรุณาลองใหม่");
    QTest::newRow("arabic and emoji") << QString::fromUtf8("كلمة المرور 😀 Ünïcödé");
    // A unit XORed with itself is zero, so all 54 units scramble to U+0000, the last three through
    // the repeated key. Zero units must not end the text early.
    QTest::newRow("units equal to the key") << XORcipher::KEY() + XORcipher::KEY().left(3);
}

void tst_XORcipher::decodeGivesTextBack()
{
    QFETCH(QString, text);
    const QString encoded = XORcipher::encode(text);
    QVERIFY(!encoded.contains(text.left(8)));
    QCOMPARE(XORcipher::decode(encoded), text);
}

void tst_XORcipher::asciiTakesOneBytePerUnit()
{
    const QString text = "plain ascii text";
    const QString key = XORcipher::KEY();
    QByteArray expected;
    // Text and key are both below 128, so each XOR result is too and fits one byte.
    for (int i = 0; i < text.size(); ++i)
        expected += char(text.at(i).unicode() ^ key.at(i).unicode());
    QCOMPARE(Base64Lines::decode(XORcipher::encode(text)), expected);
}

void tst_XORcipher::keyStartsAgainAfterFiftyOneUnits()
{
    const QString text(52, QLatin1Char('a'));
    const QString scrambled = XORcipher::xorText(text);
    const QString key = XORcipher::KEY();
    // Index 51 uses key unit 51 mod 51 = 0, while index 50 still uses the last one.
    QCOMPARE(scrambled.at(51).unicode(), char16_t(u'a' ^ key.at(0).unicode()));
    QCOMPARE(scrambled.at(50).unicode(), char16_t(u'a' ^ key.at(50).unicode()));
    QCOMPARE(XORcipher::xorText("a"), scrambled.left(1));
}

void tst_XORcipher::linesBreakAfterEverySeventySixCharacters()
{
    // 57 bytes are exactly one full line of 76 characters.
    QCOMPARE(Base64Lines::encode(QByteArray(57, 'x')),
             QString(QByteArray(57, 'x').toBase64()) + "\n");
    // 1000 bytes give 1336 characters: 17 full lines and a last one of 44, ending in padding
    // because 1000 leaves a remainder of 1 when divided by 3.
    const QString long64 = Base64Lines::encode(QByteArray(1000, '\x7f'));
    const QStringList lines = long64.split('\n');
    for (int i = 0; i < lines.size() - 1; ++i)
        QCOMPARE(lines.at(i).size(), 76);
    QVERIFY(lines.last().size() < 76);
    QVERIFY(lines.last().endsWith('='));
    QCOMPARE(Base64Lines::decode(long64), QByteArray(1000, '\x7f'));
}

void tst_XORcipher::emptyTextGivesEmptyBase64()
{
    QCOMPARE(XORcipher::encode(QString()), QString());
    QCOMPARE(XORcipher::decode(QString()), QString());
}

QTEST_GUILESS_MAIN(tst_XORcipher)
#include "tst_XORcipher.moc"
