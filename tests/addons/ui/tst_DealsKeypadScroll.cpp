/*
 * Checks the scroll arithmetic as plain numbers, with no window or scrolling item involved. Each
 * data function fills a table of inputs and expected results, and the test of the same name runs
 * once per row on a fresh object set up by the shared helper. One table covers the shrunken area
 * and the offsets around an added row, the other the offset that brings a given span into view.
 */
#include "addons/ui/comp/DealsKeypadScroll.h"

#include <QTest>

// The deal pop-overs' scroll rule with the keypad up or down, at scale 1 and 2, on an area
// of 500 (370 with the keypad) over content 1000 high.
class tst_DealsKeypadScroll : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void areaAndRows_data();
    void areaAndRows();
    void intoView_data();
    void intoView();
};

namespace {
void configure(DealsKeypadScroll& scroll, double scale, bool keypad)
{
    // The properties are set by name, so a misspelt one would fail here only at run time, not at
    // compile time.
    scroll.setProperty("scale", scale);
    scroll.setProperty("fullHeight", 500.0);
    scroll.setKeypadShown(keypad);
}
} // namespace

void tst_DealsKeypadScroll::areaAndRows_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<double>("contentY");
    QTest::addColumn<double>("area");
    QTest::addColumn<double>("afterAdd");
    QTest::addColumn<bool>("jumps");
    QTest::addColumn<double>("jump");

    QTest::newRow("keypad down, at the top")
        << 1.0 << false << 0.0 << 500.0 << 0.0 << false << 150.0;
    QTest::newRow("keypad up, at the top") << 1.0 << true << 0.0 << 370.0 << 0.0 << false << 150.0;
    QTest::newRow("keypad up, scrolled") << 1.0 << true << 40.0 << 370.0 << 120.0 << true << 190.0;
    // Distances double with the scale: 500 - 2 * 130 = 240, 40 + 2 * 80 = 200 and 40 + 2 * 150 =
    // 340.
    QTest::newRow("scale 2, scrolled") << 2.0 << true << 40.0 << 240.0 << 200.0 << true << 340.0;
    // A negative offset counts as not scrolled: the added row leaves it at -30 and no jump is due,
    // though the jump target is still -30 + 150 = 120.
    QTest::newRow("pulled past the top")
        << 1.0 << true << -30.0 << 370.0 << -30.0 << false << 120.0;
    // Content 1000 under an area of 370 scrolls at most to 630.
    QTest::newRow("jump held at the end")
        << 1.0 << true << 600.0 << 370.0 << 680.0 << true << 630.0;
}

void tst_DealsKeypadScroll::areaAndRows()
{
    QFETCH(double, scale);
    QFETCH(bool, keypad);
    QFETCH(double, contentY);
    DealsKeypadScroll scroll;
    configure(scroll, scale, keypad);
    QTEST(scroll.areaHeight(), "area");
    QTEST(scroll.afterRowAdded(contentY), "afterAdd");
    QTEST(scroll.jumpsToRow(contentY), "jumps");
    QTEST(scroll.rowJump(contentY, 1000), "jump");
}

void tst_DealsKeypadScroll::intoView_data()
{
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("contentY");
    QTest::addColumn<double>("contentHeight");
    QTest::addColumn<double>("expected");

    QTest::newRow("already shown") << 100.0 << 200.0 << 0.0 << 1000.0 << 0.0;
    // The bottom edge decides: 420 - 370 = 50.
    QTest::newRow("under the keypad") << 300.0 << 420.0 << 0.0 << 1000.0 << 50.0;
    QTest::newRow("above the area") << 100.0 << 200.0 << 300.0 << 1000.0 << 100.0;
    // Aligning the bottom would give 900 - 370 = 530 and hide the top at 200.
    QTest::newRow("taller than the area: its top") << 200.0 << 900.0 << 0.0 << 1000.0 << 200.0;
    QTest::newRow("content shorter than the area") << 300.0 << 420.0 << 0.0 << 350.0 << 0.0;
    // 1100 - 370 = 730 is cut to 1000 - 370 = 630.
    QTest::newRow("held at the content's end") << 900.0 << 1100.0 << 0.0 << 1000.0 << 630.0;
}

void tst_DealsKeypadScroll::intoView()
{
    QFETCH(double, top);
    QFETCH(double, bottom);
    QFETCH(double, contentY);
    QFETCH(double, contentHeight);
    DealsKeypadScroll scroll;
    configure(scroll, 1, true);
    QTEST(scroll.intoView(top, bottom, contentY, contentHeight), "expected");
}

QTEST_MAIN(tst_DealsKeypadScroll)
#include "tst_DealsKeypadScroll.moc"
