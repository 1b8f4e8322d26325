/*
 * Tests the function that splits a line into dash segments, given two end points and a list of
 * alternating dash and gap lengths. The tables check the exact segments, then counts and lengths
 * on a 100 px line, and the last test checks that the number of passes has an upper limit. The
 * function is static and keeps no state between the calls made here.
 */
#include "controls/utils/DashedLineGeometry.h"

#include <QTest>

using Segments = QList<QLineF>;

// The dash walk: start corner, pattern passes, cut at the end, and the patterns that draw nothing.
class tst_DashedLineGeometry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dashes_data();
    void dashes();
    void countsAndLengths_data();
    void countsAndLengths();
    void tinyPatternIsBounded();
};

void tst_DashedLineGeometry::dashes_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QList<double>>("pattern");
    QTest::addColumn<Segments>("expected");

    // One pass takes 20 px: dash 0 to 10, gap 10 to 20. The second dash would run from 20 to 30
    // and is cut at 25.
    QTest::newRow("25 px with (10,10): last dash cut")
        << QPointF(0, 0) << QPointF(25, 0) << QList<double>{10, 10}
        << Segments{QLineF(0, 0, 10, 0), QLineF(20, 0, 25, 0)};
    QTest::newRow("drawn right to left still starts at the left")
        << QPointF(25, 0) << QPointF(0, 0) << QList<double>{10, 10}
        << Segments{QLineF(0, 0, 10, 0), QLineF(20, 0, 25, 0)};
    // Only lines with a horizontal extent are turned to start at the left. A vertical line keeps
    // the direction it was drawn in, as this row and the next show.
    QTest::newRow("drawn upward starts at the bottom")
        << QPointF(0, 30) << QPointF(0, 0) << QList<double>{10, 10}
        << Segments{QLineF(0, 30, 0, 20), QLineF(0, 10, 0, 0)};
    QTest::newRow("drawn downward starts at the top")
        << QPointF(0, 0) << QPointF(0, 30) << QList<double>{10, 10}
        << Segments{QLineF(0, 0, 0, 10), QLineF(0, 20, 0, 30)};
    // The line is 50 long (30 across, 40 up), so a dash of 25 ends halfway, at (15, 20). The gap
    // of 50 then runs past the end.
    QTest::newRow("bottom-left to top-right starts bottom left")
        << QPointF(0, 40) << QPointF(30, 0) << QList<double>{25, 50}
        << Segments{QLineF(0, 40, 15, 20)};
    // With no gap entry the dashes touch: 10, 10 and the remaining 5.
    QTest::newRow("one entry is a solid line")
        << QPointF(0, 0) << QPointF(25, 0) << QList<double>{10}
        << Segments{QLineF(0, 0, 10, 0), QLineF(10, 0, 20, 0), QLineF(20, 0, 25, 0)};
    QTest::newRow("empty pattern")
        << QPointF(0, 0) << QPointF(25, 0) << QList<double>{} << Segments{};
    // A pass of length 0 would never move along the line, and the negative sum in the next row (5
    // - 10) would move backwards. Both must give an empty list.
    QTest::newRow("pattern adding up to 0")
        << QPointF(0, 0) << QPointF(25, 0) << QList<double>{0, 0} << Segments{};
    QTest::newRow("negative pattern")
        << QPointF(0, 0) << QPointF(25, 0) << QList<double>{5, -10} << Segments{};
    QTest::newRow("zero length") << QPointF(4, 4) << QPointF(4, 4) << QList<double>{2, 2}
                                 << Segments{};
}

void tst_DashedLineGeometry::dashes()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QList<double>, pattern);
    QFETCH(Segments, expected);
    const Segments actual = DashedLineGeometry::dashes(from, to, pattern);
    // The sizes are compared first because the loop indexes both lists with the same i.
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        // Points count as equal within 1e-9, since the dash ends are computed in floating point.
        const bool same = QLineF(actual[i].p1(), expected[i].p1()).length() < 1e-9 &&
                          QLineF(actual[i].p2(), expected[i].p2()).length() < 1e-9;
        QVERIFY2(same, qPrintable(QStringLiteral("dash %1").arg(i)));
    }
}

void tst_DashedLineGeometry::countsAndLengths_data()
{
    QTest::addColumn<QList<double>>("pattern");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("dashLength");
    // 100 / (2 + 2) gives 25 passes. Both patterns fit the line a whole number of times, so no
    // dash is cut.
    QTest::newRow("100 px with (2,2)") << QList<double>{2, 2} << 25 << 2.0;
    QTest::newRow("100 px with (10,10)") << QList<double>{10, 10} << 5 << 10.0;
}

void tst_DashedLineGeometry::countsAndLengths()
{
    QFETCH(QList<double>, pattern);
    QFETCH(int, count);
    QFETCH(double, dashLength);
    const Segments actual = DashedLineGeometry::dashes(QPointF(0, 0), QPointF(100, 0), pattern);
    QCOMPARE(actual.size(), count);
    QCOMPARE(actual.constFirst().p1(), QPointF(0, 0));
    for (const QLineF& dash : actual)
        QCOMPARE(dash.length(), dashLength);
}

void tst_DashedLineGeometry::tinyPatternIsBounded()
{
    // The line would need 1e6 / 0.002 = 500 million passes. The walk stops at MAX_PASSES instead,
    // with one dash for each pass.
    const Segments actual =
        DashedLineGeometry::dashes(QPointF(0, 0), QPointF(1e6, 0), {0.001, 0.001});
    QCOMPARE(actual.size(), DashedLineGeometry::MAX_PASSES);
}

QTEST_GUILESS_MAIN(tst_DashedLineGeometry)
#include "tst_DashedLineGeometry.moc"
