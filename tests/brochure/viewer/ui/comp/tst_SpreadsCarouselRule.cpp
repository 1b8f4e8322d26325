#include "brochure/viewer/ui/comp/brochure/SpreadsCarouselRule.h"

#include <QTest>

// The carousel's measures at two scale factors: the slider tied to the strip, the thumbnails'
// widths and the panel's height, bar and grid button for the orientation.
class tst_SpreadsCarouselRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sliderFollowsTheStrip_data();
    void sliderFollowsTheStrip();
    void measuredOnceUntilForgotten();
    void thumbnailWidth_data();
    void thumbnailWidth();
    void orientation_data();
    void orientation();
};

void tst_SpreadsCarouselRule::sliderFollowsTheStrip_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("items");
    QTest::addColumn<double>("perItem");
    QTest::addColumn<double>("scroll");
    QTest::addColumn<double>("slider");
    QTest::addColumn<double>("moved");
    QTest::addColumn<double>("scrolledTo");
    // Ten cells of 115 and nine gaps of 25: 1375 wide, one cell and one gap per step.
    QTest::newRow("ten items") << 1.0 << 10 << 140.0 << 280.0 << 2.0 << 4.5 << 630.0;
    QTest::newRow("ten items at s = 2") << 2.0 << 10 << 280.0 << 560.0 << 2.0 << 4.5 << 1260.0;
    // No range: the slider stays at 0 and nothing divides by it.
    QTest::newRow("one item") << 1.0 << 1 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
}

void tst_SpreadsCarouselRule::sliderFollowsTheStrip()
{
    QFETCH(double, scale);
    QFETCH(int, items);
    QFETCH(double, perItem);
    QFETCH(double, scroll);
    QFETCH(double, slider);
    QFETCH(double, moved);
    QFETCH(double, scrolledTo);
    SpreadsCarouselRule rule;
    rule.setScaleFactor(scale);
    const double content = (items * 115 + (items - 1) * 25) * scale;
    const double maximum = items - 1;
    QCOMPARE(rule.sliderValue(scroll, content, maximum), slider);
    QCOMPARE(rule.scrollWidthPerItem(), perItem);
    QCOMPARE(rule.scrollPosition(moved, content, maximum), scrolledTo);
    QVERIFY(qIsFinite(rule.sliderValue(100, content, maximum)));
}

// Computed the first time either direction needs it and kept: a strip that grows later (a
// cell built late) does not change the step until the panel is destroyed.
void tst_SpreadsCarouselRule::measuredOnceUntilForgotten()
{
    SpreadsCarouselRule rule;
    QCOMPARE(rule.scrollPosition(1, 1375, 9), 140.0);
    QCOMPARE(rule.sliderValue(280, 2000, 9), 2.0);
    rule.forget();
    QCOMPARE(rule.scrollWidthPerItem(), 0.0);
    QCOMPARE(rule.sliderValue(0, 255, 1), 0.0);
    QCOMPARE(rule.scrollWidthPerItem(), 140.0);
}

void tst_SpreadsCarouselRule::thumbnailWidth_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("state");
    QTest::addColumn<double>("width");
    QTest::newRow("cover on the device") << "cover" << 1 << 57.5;
    QTest::newRow("cover awaited") << "cover" << -1 << 57.5;
    QTest::newRow("cover failed") << "cover" << 0 << 115.0;
    QTest::newRow("back on the device") << "back" << 1 << 57.5;
    QTest::newRow("back failed") << "back" << 0 << 115.0;
    QTest::newRow("spread") << "spread" << 1 << 115.0;
    QTest::newRow("spread failed") << "spread" << 0 << 115.0;
}

void tst_SpreadsCarouselRule::thumbnailWidth()
{
    QFETCH(QString, type);
    QFETCH(int, state);
    QFETCH(double, width);
    SpreadsCarouselRule rule;
    QCOMPARE(rule.thumbnailWidth(type, state), width);
    rule.setScaleFactor(2);
    QCOMPARE(rule.thumbnailWidth(type, state), 2 * width);
}

void tst_SpreadsCarouselRule::orientation_data()
{
    QTest::addColumn<int>("showExtrasGallery");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("bar");
    QTest::addColumn<double>("gridButtonBottom");
    QTest::newRow("portrait with extras") << 1 << false << 250.0 << true << 65.0;
    QTest::newRow("landscape with extras") << 1 << true << 200.0 << false << 15.0;
    QTest::newRow("portrait without") << 0 << false << 200.0 << false << 15.0;
    QTest::newRow("landscape without") << 0 << true << 200.0 << false << 15.0;
}

void tst_SpreadsCarouselRule::orientation()
{
    QFETCH(int, showExtrasGallery);
    QFETCH(bool, landscape);
    QFETCH(double, height);
    QFETCH(bool, bar);
    QFETCH(double, gridButtonBottom);
    SpreadsCarouselRule rule;
    QCOMPARE(rule.panelHeight(showExtrasGallery, landscape), height);
    QCOMPARE(rule.barShown(showExtrasGallery, landscape), bar);
    QCOMPARE(rule.gridButtonBottom(bar), gridButtonBottom);
    QCOMPARE(rule.miniWidth(360), 347.5);
}

QTEST_MAIN(tst_SpreadsCarouselRule)
#include "tst_SpreadsCarouselRule.moc"
