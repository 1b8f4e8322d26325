#include "brochure/viewer/ui/comp/brochure/SpreadsGridRule.h"

#include <QTest>

// The grid's measures: rows centred by the side margin, the initial scroll to the row of the
// selected spread, the mini panel's width and the single-page tiles' image areas.
class tst_SpreadsGridRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rows_data();
    void rows();
    void singlePages_data();
    void singlePages();
};

void tst_SpreadsGridRule::rows_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("perRow");
    QTest::addColumn<double>("sideMargin");
    QTest::addColumn<double>("scroll");
    QTest::addColumn<double>("miniWidth");
    // 360 = 2 × 153 + 54: two tiles a row, the seventh spread in the fourth row.
    QTest::newRow("fourth row of two") << 1.0 << 360.0 << 6 << 2 << 69.0 << 303.0 << 291.0;
    QTest::newRow("first row") << 1.0 << 360.0 << 1 << 2 << 69.0 << 0.0 << 291.0;
    QTest::newRow("landscape, four a row") << 1.0 << 640.0 << 9 << 4 << 43.0 << 202.0 << 597.0;
    // Narrower than one tile and its gap: one a row.
    QTest::newRow("narrow view") << 1.0 << 120.0 << 3 << 1 << 135.0 << 303.0 << 0.0;
    QTest::newRow("s = 2") << 2.0 << 720.0 << 6 << 2 << 138.0 << 606.0 << 582.0;
}

void tst_SpreadsGridRule::rows()
{
    QFETCH(double, scale);
    QFETCH(double, width);
    QFETCH(int, selected);
    QFETCH(int, perRow);
    QFETCH(double, sideMargin);
    QFETCH(double, scroll);
    QFETCH(double, miniWidth);
    SpreadsGridRule rule;
    rule.setScaleFactor(scale);
    QCOMPARE(rule.tilesPerRow(width), perRow);
    QCOMPARE(rule.sideMargin(width), sideMargin);
    QCOMPARE(rule.initialScroll(selected, width), scroll);
    QCOMPARE(rule.miniWidth(width), miniWidth);
}

void tst_SpreadsGridRule::singlePages_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("state");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("shift");
    QTest::newRow("cover") << "cover" << 1 << 69.0 << 34.5;
    QTest::newRow("cover awaited") << "cover" << -1 << 69.0 << 34.5;
    QTest::newRow("back") << "back" << 1 << 69.0 << -34.5;
    // A failed picture is shown whole, inside the tile.
    QTest::newRow("cover failed") << "cover" << 0 << 138.0 << 0.0;
    QTest::newRow("spread") << "spread" << 1 << 138.0 << 0.0;
}

void tst_SpreadsGridRule::singlePages()
{
    QFETCH(QString, type);
    QFETCH(int, state);
    QFETCH(double, width);
    QFETCH(double, shift);
    SpreadsGridRule rule;
    QCOMPARE(rule.imageWidth(type, state), width);
    QCOMPARE(rule.imageShift(type, state), shift);
}

QTEST_MAIN(tst_SpreadsGridRule)
#include "tst_SpreadsGridRule.moc"
