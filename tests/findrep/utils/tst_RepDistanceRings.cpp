/*
 * Feeds small hand-built JSON answers and representative rows to RepDistanceRings and compares the
 * results with tables of expected values. One path goes through an object: reset takes the
 * settings, computeBounds reads the whole answer, then place handles one address at a time and
 * adds to the counts. The other path needs no object: order turns a flat list of rows into rings
 * with header rows, and representativeCount counts the result. Each test function runs once per
 * row of its _data partner and builds its own object, so no state passes between rows.
 */
#include "findrep/utils/RepDistanceRings.h"

#include <QJsonArray>
#include <QSet>
#include <QTest>

#include <cmath>
#include <numeric>

namespace {
const QString UNIT = "[kms.]";

// Entries of an answer, one per distance: NaN gives an entry without an address, a negative
// distance an address without a position.
QJsonArray entries(const QList<double>& distances)
{
    QJsonArray list;
    for (double distance : distances) {
        // NaN needs its own test: NaN < 0 is false, so it would otherwise fall through and become
        // an entry with a position.
        if (std::isnan(distance)) {
            list.append(QJsonObject{{"lastNm", "NoAddress"}});
            continue;
        }
        if (distance < 0) {
            list.append(QJsonObject{{"addr", QJsonArray{QJsonObject{{"addrCityNm", "Leeds"}}}}});
            continue;
        }
        list.append(QJsonObject{
            {"addr", QJsonArray{QJsonObject{{"geoLoc", QJsonObject{{"distance", distance}}}}}}});
    }
    return list;
}

QJsonObject addressOf(const QJsonValue& entry)
{
    // The entry must have a non-empty "addr" array, because first() may not be called on an empty
    // one; rings() checks for the key beforehand.
    return entry.toObject().value("addr").toArray().first().toObject();
}

RepProfileVO row(const QString& acctNr, int ring, const QString& recommended = "N")
{
    RepProfileVO rep;
    rep.acctNr = acctNr;
    rep.rangeIndex = ring;
    rep.recommendedRep = recommended;
    return rep;
}

// "h<ring>/<total>" for a header row, the account number for a representative.
QStringList shape(const QList<RepProfileVO>& rows)
{
    // Flattening the rows to text lets one list comparison check order, headers and totals
    // together.
    QStringList out;
    for (const RepProfileVO& rep : rows)
        out << (rep.isHeader ? QString("h%1/%2").arg(rep.rangeIndex).arg(rep.groupTotal)
                             : rep.acctNr);
    return out;
}
} // namespace

// Ring bounds from the largest distance, each representative's ring and label in the market's
// unit, and the order of the result rows.
class tst_RepDistanceRings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rings_data();
    void rings();
    void unusableSettingsTakeTheStartValues_data();
    void unusableSettingsTakeTheStartValues();
    void headerRowsAndRecommendedRow_data();
    void headerRowsAndRecommendedRow();
    void shuffleKeepsRingsAndVaries();
};

void tst_RepDistanceRings::rings_data()
{
    // The values streamed into each row must follow this column order and have exactly these
    // types. "ringsOf" and "labels" skip entries without an address, so they can be shorter than
    // "distances"; "counts" has one number per bound.
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<QList<double>>("distances");
    QTest::addColumn<bool>("kilometres");
    QTest::addColumn<QList<double>>("bounds");
    QTest::addColumn<QList<int>>("ringsOf");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<int>>("counts");

    // A first bound of 5 plus four further circles gives five rings, numbered 0 to 4.
    const QVariantMap fiveByFour{{"minCircleRadiusToDisplay", 5}, {"maxCirclesToDisplay", 4}};
    const QList<double> standard{5, 10, 20, 30, 40};
    const double none = std::nan("");
    // An upper bound belongs to the next ring: 5 is expected in ring 1 (5-10), not in ring 0.
    QTest::newRow("kilometres, farthest 23.4")
        << fiveByFour << QList<double>{3, 5, 12.3, 23.4} << true << standard
        << QList<int>{0, 1, 2, 3}
        << QStringList{"0-5 " + UNIT, "5-10 " + UNIT, "10-20 " + UNIT, "20-30 " + UNIT}
        << QList<int>{1, 1, 1, 1, 0};
    // Distances arrive in kilometres and are converted before the ring is chosen, while the bounds
    // keep their numbers: 12.3 km is about 7.6 miles and moves from ring 2 to ring 1. The unit
    // text is the caller's, so it stays the same here.
    QTest::newRow("the same answer in miles")
        << fiveByFour << QList<double>{3, 5, 12.3, 23.4} << false << standard
        << QList<int>{0, 0, 1, 2}
        << QStringList{"0-5 " + UNIT, "0-5 " + UNIT, "5-10 " + UNIT, "10-20 " + UNIT}
        << QList<int>{2, 1, 1, 0, 0};
    // The outermost ring is the exception that includes its upper bound, so the farthest
    // representative still gets a ring.
    QTest::newRow("farthest exactly 40: outermost ring")
        << fiveByFour << QList<double>{40} << true << standard << QList<int>{4}
        << QStringList{"30-40 " + UNIT} << QList<int>{0, 0, 0, 0, 1};
    // The expected bounds are multiples of 30: 100 spread over four circles is 25, and the next
    // full ten is 30. Rings are listed in input order, so 100 comes first with ring 4.
    QTest::newRow("farthest 100") << fiveByFour << QList<double>{100, 59.9, 60} << true
                                  << QList<double>{5, 30, 60, 90, 120} << QList<int>{4, 2, 3}
                                  << QStringList{"90-120 " + UNIT, "30-60 " + UNIT, "60-90 " + UNIT}
                                  << QList<int>{0, 0, 1, 1, 1};
    QTest::newRow("no distances: everyone in ring 0, rows without address uncounted")
        << fiveByFour << QList<double>{none, -1, -1, none} << true << standard << QList<int>{0, 0}
        << QStringList{"0-5 " + UNIT, "0-5 " + UNIT} << QList<int>{2, 0, 0, 0, 0};
    // The bounds need not ascend: 12 is below 15 and lands in ring 0, while 16 is not below 10 and
    // passes ring 1 for ring 2, labelled 10-20.
    QTest::newRow("first bound 15, width 10")
        << QVariantMap{{"minCircleRadiusToDisplay", 15}, {"maxCirclesToDisplay", 4}}
        << QList<double>{12, 16, 40} << true << QList<double>{15, 10, 20, 30, 40}
        << QList<int>{0, 2, 4} << QStringList{"0-15 " + UNIT, "10-20 " + UNIT, "30-40 " + UNIT}
        << QList<int>{1, 0, 1, 0, 1};
}

void tst_RepDistanceRings::rings()
{
    QFETCH(QVariantMap, settings);
    QFETCH(QList<double>, distances);
    QFETCH(bool, kilometres);

    RepDistanceRings rings;
    rings.reset(settings);
    const QJsonArray list = entries(distances);
    rings.computeBounds(list);
    QTEST(rings.rangeArray, "bounds");

    QList<int> ringsOf;
    QStringList labels;
    for (const QJsonValue& entry : list) {
        if (!entry.toObject().contains("addr"))
            continue;
        RepProfileVO rep;
        rings.place(&rep, addressOf(entry), kilometres, UNIT);
        ringsOf << rep.rangeIndex;
        labels << rep.distance;
    }
    QTEST(ringsOf, "ringsOf");
    QTEST(labels, "labels");
    QTEST(rings.repCountsArray, "counts");
    QCOMPARE(rings.repCountsArray.size(), rings.maxCircles + 1);
    // Each placed representative is counted exactly once, whatever its ring.
    QCOMPARE(std::accumulate(rings.repCountsArray.cbegin(), rings.repCountsArray.cend(), 0),
             int(ringsOf.size()));
}

// Missing, zero or not a number: no usable bounds would follow, so the start values hold.
void tst_RepDistanceRings::unusableSettingsTakeTheStartValues_data()
{
    QTest::addColumn<QVariant>("settings");

    QTest::newRow("missing") << QVariant(QVariantMap{});
    QTest::newRow("no settings object") << QVariant();
    QTest::newRow("zero") << QVariant(
        QVariantMap{{"minCircleRadiusToDisplay", 0}, {"maxCirclesToDisplay", 0}});
    QTest::newRow("not numbers") << QVariant(
        QVariantMap{{"minCircleRadiusToDisplay", "abc"}, {"maxCirclesToDisplay", "four"}});
    QTest::newRow("numbers as text are taken")
        << QVariant(QVariantMap{{"minCircleRadiusToDisplay", "5"}, {"maxCirclesToDisplay", "4"}});
}

void tst_RepDistanceRings::unusableSettingsTakeTheStartValues()
{
    QFETCH(QVariant, settings);
    RepDistanceRings rings;
    rings.reset(settings);
    QCOMPARE(rings.minRadius, 5.0);
    QCOMPARE(rings.maxCircles, 4);
    rings.computeBounds(entries({23.4}));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(rings.rangeArray, (QList<double>{5, 10, 20, 30, 40}));
}

// Apart from a recommended row that moves to the front, no ring here holds more than one
// representative. The order inside a ring is shuffled, so a fuller ring would have no fixed
// expected list.
void tst_RepDistanceRings::headerRowsAndRecommendedRow_data()
{
    QTest::addColumn<QList<RepProfileVO>>("rows");
    QTest::addColumn<bool>("showRecommended");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("one representative")
        << QList<RepProfileVO>{row("a", 0)} << true << QStringList{"h0/1", "a"};
    QTest::newRow("alone in the last ring stays, last")
        << QList<RepProfileVO>{row("far", 4), row("a", 0)} << true
        << QStringList{"h0/1", "a", "h4/1", "far"};
    // The moved row leaves its ring's total: ring 2 appears twice, each time with a total of 1.
    QTest::newRow("recommended of ring 2 first, under its own header")
        << QList<RepProfileVO>{row("a", 0), row("r", 2, "Y"), row("b", 1), row("c", 2)} << true
        << QStringList{"h2/1", "r", "h0/1", "a", "h1/1", "b", "h2/1", "c"};
    QTest::newRow("\"y\" moves too") << QList<RepProfileVO>{row("a", 0), row("r", 1, "y")} << true
                                     << QStringList{"h1/1", "r", "h0/1", "a"};
    QTest::newRow("two recommended: nobody moves")
        << QList<RepProfileVO>{row("a", 0), row("r", 1, "Y"), row("s", 2, "Y")} << true
        << QStringList{"h0/1", "a", "h1/1", "r", "h2/1", "s"};
    QTest::newRow("setting off: nobody moves") << QList<RepProfileVO>{row("a", 0), row("r", 1, "Y")}
                                               << false << QStringList{"h0/1", "a", "h1/1", "r"};
}

void tst_RepDistanceRings::headerRowsAndRecommendedRow()
{
    QFETCH(QList<RepProfileVO>, rows);
    QFETCH(bool, showRecommended);
    const QList<RepProfileVO> ordered = RepDistanceRings::order(rows, showRecommended);
    QTEST(shape(ordered), "expected");
    QCOMPARE(RepDistanceRings::representativeCount(ordered), int(rows.size()));
    for (const RepProfileVO& rep : ordered) {
        if (rep.isHeader)
            continue;
        // A mismatch in the shape check above has already ended the function, and each expected
        // account number occurs once in the input, so the search finds its row before the iterator
        // is dereferenced.
        const auto input = std::find_if(rows.cbegin(), rows.cend(), [&](const RepProfileVO& r) {
            return r.acctNr == rep.acctNr;
        });
        QCOMPARE(rep.rangeIndex, input->rangeIndex);
        QCOMPARE(rep.groupTotal, 0);
    }
}

// Every run keeps its members and its ring; over repeated runs the order inside a ring varies.
void tst_RepDistanceRings::shuffleKeepsRingsAndVaries()
{
    // Ten rows in three occupied rings give 13 result rows: header at 0, six members at 1 to 6,
    // header at 7, three members at 8 to 10, then ring 3 at 11 and 12. Empty ring 2 gets no
    // header, and nobody is recommended, so nobody moves to the front.
    QList<RepProfileVO> rows;
    for (int i = 0; i < 6; ++i)
        rows << row(QString("a%1").arg(i), 0);
    for (int i = 0; i < 3; ++i)
        rows << row(QString("b%1").arg(i), 1);
    rows << row("c0", 3);

    QSet<QString> orders;
    for (int run = 0; run < 40; ++run) {
        const QList<RepProfileVO> ordered = RepDistanceRings::order(rows, true);
        QCOMPARE(ordered.size(), rows.size() + 3);
        QCOMPARE(shape(ordered).at(0), QString("h0/6"));
        QCOMPARE(shape(ordered).at(7), QString("h1/3"));
        QCOMPARE(shape(ordered).mid(11), QStringList({"h3/1", "c0"}));
        QStringList firstRing = shape(ordered).mid(1, 6);
        // The order has to be recorded before the sort below, which removes it to compare only the
        // members.
        orders.insert(firstRing.join(','));
        firstRing.sort();
        QCOMPARE(firstRing, QStringList({"a0", "a1", "a2", "a3", "a4", "a5"}));
        QStringList second = shape(ordered).mid(8, 3);
        second.sort();
        QCOMPARE(second, QStringList({"b0", "b1", "b2"}));
    }
    // Six members have 720 possible orders, so 40 evenly shuffled runs all giving the same one is
    // practically impossible.
    QVERIFY2(orders.size() > 1, "the order inside a ring never changed");
}

// Runs the tests without a GUI application. The moc file is included after it because the Q_OBJECT
// class is declared in this source file.
QTEST_GUILESS_MAIN(tst_RepDistanceRings)
#include "tst_RepDistanceRings.moc"
