/*
 * Feeds lists of campaign numbers to CampaignTally and checks both the running answer of each
 * add() and the final sorted counts. Each data row uses a fresh tally.
 */
#include "search/model/CampaignTally.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

using Counts = QList<std::pair<double, int>>;
// Lets the type be a test column; the alias also keeps the pair's comma out of the macro's
// argument.
Q_DECLARE_METATYPE(Counts)

class tst_CampaignTally : public QObject {
    Q_OBJECT
private slots:
    void counts_data();
    void counts();
};

void tst_CampaignTally::counts_data()
{
    QTest::addColumn<QList<double>>("matches");
    // What add() answers for each match, in order.
    QTest::addColumn<QList<int>>("running");
    QTest::addColumn<Counts>("counts");

    QTest::newRow("no match") << QList<double>() << QList<int>() << Counts();
    // The third match is campaign 3's second, so add() answers 2 there, and the last one answers
    // 3.
    QTest::newRow("whole campaigns interleaved")
        << QList<double>{3, 1, 3, 250, 1, 3} << QList<int>{1, 1, 2, 1, 2, 3}
        << Counts{{1, 2}, {3, 3}, {250, 1}};
    QTest::newRow("fractions between whole campaigns")
        << QList<double>{3, 2.5, 2, 2.5, 3.25, 1} << QList<int>{1, 1, 1, 2, 1, 1}
        << Counts{{1, 1}, {2, 1}, {2.5, 2}, {3, 1}, {3.25, 1}};
    QTest::newRow("zero, negative and below one")
        << QList<double>{0, -4, 0.5, 1, -4, 0} << QList<int>{1, 1, 1, 1, 2, 2}
        << Counts{{-4, 2}, {0, 2}, {0.5, 1}, {1, 1}};
    // -0.0 equals 0, so both matches must land in one entry.
    QTest::newRow("minus zero is campaign zero")
        << QList<double>{-0.0, 0, 2} << QList<int>{1, 2, 1} << Counts{{0, 2}, {2, 1}};
    // Whole numbers on both sides of 4096, a fraction and a very large number must still come out
    // in one ascending list.
    QTest::newRow("around the last slot")
        << QList<double>{4096, 4095, 4095.5, 4097, 1e9, 4095, 4096}
        << QList<int>{1, 1, 1, 1, 1, 2, 2}
        << Counts{{4095, 2}, {4095.5, 1}, {4096, 2}, {4097, 1}, {1e9, 1}};
    QTest::newRow("only numbers outside the slots")
        << QList<double>{7.5, -1, 7.5} << QList<int>{1, 1, 2} << Counts{{-1, 1}, {7.5, 2}};
}

// Each campaign once, in ascending order, with its number of matches, wherever it is kept.
void tst_CampaignTally::counts()
{
    QFETCH(QList<double>, matches);
    QFETCH(QList<int>, running);
    QFETCH(Counts, counts);
    CampaignTally tally;
    QList<int> answered;
    for (double campaign : matches)
        answered << tally.add(campaign);
    QCOMPARE(answered, running);
    const std::vector<std::pair<double, int>> got = tally.counts();
    // The tally returns a std::vector, copied here into the column's type for the comparison.
    QCOMPARE(Counts(got.begin(), got.end()), counts);
}

QTEST_GUILESS_MAIN(tst_CampaignTally)
#include "tst_CampaignTally.moc"
