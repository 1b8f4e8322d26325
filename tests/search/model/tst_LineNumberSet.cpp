/*
 * Fills a LineNumberSet from a list of strings and probes it with UTF-8 bytes for exact
 * membership. The table covers near misses, the empty text, the empty set and texts around the
 * eight-byte steps of the hash. A long list is then probed over its whole range, so that a lost
 * line and a false hit both show, and a last test checks that assign replaces the content instead
 * of adding to it.
 */
#include "search/model/LineNumberSet.h"

#include <QTest>

class tst_LineNumberSet : public QObject {
    Q_OBJECT
private slots:
    void contains_data();
    void contains();
    void everyLineOfALongListIsFound();
    void assigningAgainForgetsTheOldLines();
};

void tst_LineNumberSet::contains_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<bool>("found");

    const QStringList lines{"100017", "12", "L-7", QStringLiteral("\u00fc1")};
    QTest::newRow("a line") << lines << "100017" << true;
    QTest::newRow("the shortest line") << lines << "12" << true;
    QTest::newRow("a line beyond ASCII, by its UTF-8 bytes")
        << lines << QStringLiteral("\u00fc1") << true;
    QTest::newRow("a prefix of a line") << lines << "1000" << false;
    // "120" begins with the line "12", which must not be enough for a hit.
    QTest::newRow("a line with more after it") << lines << "120" << false;
    QTest::newRow("another case") << lines << "l-7" << false;
    QTest::newRow("an empty text") << lines << "" << false;
    QTest::newRow("an empty text that is a line") << QStringList{"", "5"} << "" << true;
    QTest::newRow("no lines") << QStringList() << "12" << false;
    // Texts of eight bytes and more are hashed word by word.
    const QStringList longer{"12345678", "123456789012", "ABCDEFGHIJKLMNOPQ"};
    // The three lines have 8, 12 and 17 bytes: one whole word, a word with a rest, and two words
    // with a rest.
    QTest::newRow("a line of eight bytes") << longer << "12345678" << true;
    QTest::newRow("a line past eight bytes") << longer << "123456789012" << true;
    QTest::newRow("a line past sixteen bytes") << longer << "ABCDEFGHIJKLMNOPQ" << true;
    // Just the twelfth byte differs, so the rest after the first word has to count too.
    QTest::newRow("another last byte past eight") << longer << "123456789013" << false;
    QTest::newRow("a line cut short past eight bytes") << longer << "12345678901" << false;
}

void tst_LineNumberSet::contains()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, probe);
    LineNumberSet set;
    set.assign(lines);
    const std::string bytes = probe.toStdString();
    QTEST(set.contains(bytes), "found");
}

// More lines than a few: every one is still found past the bit that stands in front of it.
void tst_LineNumberSet::everyLineOfALongListIsFound()
{
    QStringList lines;
    // The lines run from 100000 to 134993 in steps of 7.
    for (int i = 0; i < 5000; ++i)
        lines << QString::number(100000 + 7 * i);
    LineNumberSet set;
    set.assign(lines);
    // Hits on listed numbers and hits on the six numbers between two of them are counted apart;
    // the second count must stay 0.
    int found = 0;
    int others = 0;
    for (int i = 0; i < 35000; ++i) {
        const bool member = set.contains(QString::number(100000 + i).toStdString());
        (i % 7 == 0 ? found : others) += member ? 1 : 0;
    }
    QCOMPARE(found, 5000);
    QCOMPARE(others, 0);
}

void tst_LineNumberSet::assigningAgainForgetsTheOldLines()
{
    LineNumberSet set;
    set.assign({"1", "2"});
    set.assign({"3"});
    QVERIFY(!set.contains("1"));
    QVERIFY(set.contains("3"));
    // An empty list empties the set as well.
    set.assign({});
    QVERIFY(!set.contains("3"));
}

QTEST_GUILESS_MAIN(tst_LineNumberSet)
#include "tst_LineNumberSet.moc"
