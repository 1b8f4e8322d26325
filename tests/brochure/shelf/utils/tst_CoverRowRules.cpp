/*
 * Checks the rules of the cover row: which brochure counts as the one in view, how large a cover
 * and its gap are, what a tap does, and how download progress is shown. Each rule has a data table
 * and a slot that passes the row to static functions. Brochures are plain maps, so a row carries
 * only the keys its case needs.
 */
#include "brochure/shelf/utils/CoverRowRules.h"

#include <QTest>

using IndexList = QVariantList;

class tst_CoverRowRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void itemInView_data();
    void itemInView();
    void gapAndBox_data();
    void gapAndBox();
    void tap_data();
    void tap();
    void progress_data();
    void progress();
};

void tst_CoverRowRules::itemInView_data()
{
    QTest::addColumn<IndexList>("inView");
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("scrolled");
    QTest::addColumn<int>("expected");
    // With three or more in view, the entry at half the count is taken: position 1 of {3, 4, 5}
    // and position 2 of {2, 3, 4, 5} both give 4.
    QTest::newRow("three in view: the middle") << IndexList{3, 4, 5} << 9 << true << 4;
    QTest::newRow("four in view") << IndexList{2, 3, 4, 5} << 9 << false << 4;
    // When both brochures are in view, the indices cannot tell which is meant, so the scrolled
    // flag decides: 0 before scrolling, 1 after.
    QTest::newRow("two of two, not scrolled") << IndexList{0, 1} << 2 << false << 0;
    QTest::newRow("two of two, scrolled") << IndexList{0, 1} << 2 << true << 1;
    // The second of the pair wins because 4 is the last index of 5; the pair {1, 2} below stays on
    // its first, even when scrolled.
    QTest::newRow("two, next is the last") << IndexList{3, 4} << 5 << false << 4;
    QTest::newRow("two in the middle") << IndexList{1, 2} << 5 << true << 1;
    QTest::newRow("first two of many") << IndexList{0, 1} << 5 << false << 0;
    QTest::newRow("one brochure") << IndexList{0} << 1 << true << 0;
    // A single index in view is not passed through: {2} of 5 gives 0, as does an empty list.
    QTest::newRow("one in view of many") << IndexList{2} << 5 << false << 0;
    QTest::newRow("no brochures") << IndexList{} << 0 << false << 0;
    QTest::newRow("never beyond the last") << IndexList{0, 1} << 2 << true << 1;
}

void tst_CoverRowRules::itemInView()
{
    QFETCH(IndexList, inView);
    QFETCH(int, total);
    QFETCH(bool, scrolled);
    QFETCH(int, expected);
    QCOMPARE(CoverRowRules::getItemInView(inView, total, scrolled), expected);
}

void tst_CoverRowRules::gapAndBox_data()
{
    QTest::addColumn<double>("tileWidth");
    QTest::addColumn<double>("tileHeight");
    QTest::addColumn<double>("gap");
    QTest::addColumn<QSizeF>("box");
    // List 1000 wide; the page ratio is 1.465 / 2 = 0.7325.
    QTest::newRow("wide tile") << 700.0 << 500.0 << 12.5 << QSizeF(366.25, 500);
    // At full height the cover would be 1000 * 0.7325 = 732.5 wide, more than the tile's 700, so
    // the width sets the size. In the wide tile, 500 * 0.7325 = 366.25 fits and the height sets
    // it.
    QTest::newRow("tall tile") << 700.0 << 1000.0 << 50.0 << QSizeF(700, 700 / 0.7325);
}

void tst_CoverRowRules::gapAndBox()
{
    QFETCH(double, tileWidth);
    QFETCH(double, tileHeight);
    QFETCH(double, gap);
    QFETCH(QSizeF, box);
    QCOMPARE(CoverRowRules::tileGap(1000, tileWidth, tileHeight, 1.465), gap);
    const QSizeF result = CoverRowRules::coverBox(tileWidth, tileHeight, 1.465);
    // Compared with a tolerance, since 700 / 0.7325 has no exact floating-point value.
    QVERIFY(qAbs(result.width() - box.width()) < 1e-6);
    QVERIFY(qAbs(result.height() - box.height()) < 1e-6);
}

void tst_CoverRowRules::tap_data()
{
    QTest::addColumn<QVariantMap>("brochure");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<int>("expected");
    const QVariantMap cover{{"coverImagePath", "app-storage:/images/a/large/c.jpg"}};
    // The map is copied before the flag is added, so cover itself stays without download marks for
    // its own row.
    QVariantMap downloaded = cover;
    downloaded.insert("isDownloadedFull", 1);
    QVariantMap mini = cover;
    mini.insert("isDownloadedMini", 1);
    QTest::newRow("downloaded") << downloaded << false << int(CoverRowRules::View);
    // Busy wins over everything: even a downloaded brochure ignores the tap.
    QTest::newRow("downloaded, overlay up") << downloaded << true << int(CoverRowRules::Ignore);
    QTest::newRow("cover stored") << cover << false << int(CoverRowRules::Options);
    // A stored mini does not open the viewer; it leads to the options, just like a cover alone.
    QTest::newRow("mini stored") << mini << false << int(CoverRowRules::Options);
    QTest::newRow("no cover") << QVariantMap{} << false << int(CoverRowRules::FetchCover);
    QTest::newRow("no cover, loading") << QVariantMap{} << true << int(CoverRowRules::Ignore);
}

void tst_CoverRowRules::tap()
{
    QFETCH(QVariantMap, brochure);
    QFETCH(bool, busy);
    QFETCH(int, expected);
    QCOMPARE(CoverRowRules::tapAction(brochure, busy), expected);
}

void tst_CoverRowRules::progress_data()
{
    QTest::addColumn<double>("loaded");
    QTest::addColumn<double>("total");
    QTest::addColumn<int>("percent");
    // The percentage is cut, not rounded: 2 of 3 is 66.67 and gives 66, and 1 of 101 is 0.99 and
    // gives 0.
    QTest::newRow("truncated") << 2.0 << 3.0 << 66;
    QTest::newRow("just under one") << 1.0 << 101.0 << 0;
    QTest::newRow("complete") << 12.0 << 12.0 << 100;
    // A total of zero must give 0 rather than a division by zero.
    QTest::newRow("total 0") << 0.0 << 0.0 << 0;
}

void tst_CoverRowRules::progress()
{
    QFETCH(double, loaded);
    QFETCH(double, total);
    QFETCH(int, percent);
    QCOMPARE(CoverRowRules::progressPercent(loaded, total), percent);
    const QVariantMap row{
        {"isDownloadedFull", 1}, {"spreadLoaded", loaded}, {"totalSpread", total}};
    // The full-download flag alone is not enough: at 2 of 3 spreads the mark stays hidden. At 0 of
    // 0 it shows, although the percentage is 0.
    QCOMPARE(CoverRowRules::showsDownloadedMark(row), loaded >= total);
    // Progress follows the downloading flags, not the counters, so 2 of 3 spreads without such a
    // flag is not in progress.
    QVERIFY(!CoverRowRules::isInProgress(row));
    QVERIFY(CoverRowRules::isInProgress({{"isDownloadingMini", 1}}));
}

QTEST_MAIN(tst_CoverRowRules)
#include "tst_CoverRowRules.moc"
