/*
 * Each row gives a part and the direction of the text around it, and the result must be either the
 * part unchanged or the part between two invisible Unicode isolate marks.
 */
#include "core/utils/BidiText.h"

#include <QTest>

namespace {
// U+2068 opens an isolate whose direction comes from its first strong letter, and U+2069 closes
// it.
const QString FSI = QString(QChar(0x2068));
const QString PDI = QString(QChar(0x2069));
} // namespace

// A part goes into a text isolated exactly when it holds letters of the other reading direction.
class tst_BidiText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void isolatedIn_data()
    {
        QTest::addColumn<int>("around");
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("isolated");
        // The column is an int, so the directions are stored as ints and cast back in the test.
        const int rtl = Qt::RightToLeft;
        const int ltr = Qt::LeftToRight;
        QTest::newRow("English in Arabic") << rtl << "Buy a cream, get a mask" << true;
        QTest::newRow("Arabic in Arabic") << rtl << QString("بلسم اليدين والأظافر") << false;
        // One run of Latin letters is enough, even when the part begins in Arabic.
        QTest::newRow("mixed in Arabic") << rtl << QString("كريم Night Repair") << true;
        // Digits and punctuation have no strong direction of their own.
        QTest::newRow("digits and marks only") << rtl << "(1) - 32.5%" << false;
        QTest::newRow("empty") << rtl << "" << false;
        QTest::newRow("English in English") << ltr << "Hand & Nail Balm" << false;
        QTest::newRow("Arabic in English") << ltr << QString("بلسم اليدين") << true;
        QTest::newRow("Hebrew in English") << ltr << QString("שלום") << true;
    }
    void isolatedIn()
    {
        QFETCH(int, around);
        QFETCH(QString, part);
        QFETCH(bool, isolated);
        const QString shown = BidiText::isolatedIn(part, Qt::LayoutDirection(around));
        QCOMPARE(shown, isolated ? FSI + part + PDI : part);
    }
};

QTEST_GUILESS_MAIN(tst_BidiText)
#include "tst_BidiText.moc"
