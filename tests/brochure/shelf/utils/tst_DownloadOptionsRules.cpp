/*
 * Checks the rules for what the download sheet offers: whether the mini row and the row for all
 * brochures appear, how many brochures remain, and how their summed size is worded. Each test
 * reads its rows from the _data() function of the same name, and brochures are passed as plain
 * maps built by one helper. The last test also changes the decimal mark shared through Utils and
 * puts it back.
 */
#include "brochure/shelf/utils/DownloadOptionsRules.h"
#include "core/utils/Utils.h"

#include <QTest>

namespace {
// The flags are ints, 1 for set, and both sizes are in kilobytes. With the defaults, brochure(0)
// is neither downloaded, downloading nor cancelled and adds nothing to a total.
QVariantMap brochure(int downloaded, int downloading = 0, int cancelled = 0, double small = 0,
                     double large = 0)
{
    return {{"isDownloadedFull", downloaded},
            {"isDownloadingFull", downloading},
            {"isDownloadedCancelled", cancelled},
            {"fullBrochureDownloadSizeSmall", small},
            {"fullBrochureDownloadSizeLarge", large}};
}
} // namespace

class tst_DownloadOptionsRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void miniRow_data();
    void miniRow();
    void allBrochuresRow_data();
    void allBrochuresRow();
    void totalSize_data();
    void totalSize();
    void sizesInTheMarketsMarks_data();
    void sizesInTheMarketsMarks();
};

void tst_DownloadOptionsRules::miniRow_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("shown");
    QTest::newRow("0 KB") << "0 KB" << false;
    // An empty size still shows the row; of these three texts, "0 KB" alone hides it.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("a size") << "1.20 MB" << true;
}

void tst_DownloadOptionsRules::miniRow()
{
    QFETCH(QString, size);
    QFETCH(bool, shown);
    QCOMPARE(DownloadOptionsRules::showsMiniRow(size), shown);
}

void tst_DownloadOptionsRules::allBrochuresRow_data()
{
    QTest::addColumn<int>("enabled");
    QTest::addColumn<QVariantList>("brochures");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<bool>("shown");
    QTest::newRow("five, three downloaded")
        << 1 << QVariantList{brochure(1), brochure(1), brochure(1), brochure(0), brochure(0)} << 2
        << true;
    // The row needs more than one remaining brochure: 1 is counted here, yet nothing is shown.
    QTest::newRow("one remaining") << 1 << QVariantList{brochure(1), brochure(0)} << 1 << false;
    QTest::newRow("a single brochure") << 1 << QVariantList{brochure(0)} << 1 << false;
    QTest::newRow("setting off") << 0 << QVariantList{brochure(0), brochure(0)} << 2 << false;
    QTest::newRow("downloading counts as done")
        << 1 << QVariantList{brochure(0, 1), brochure(0), brochure(0)} << 2 << true;
    // The first counts because its cancelled flag outweighs its downloaded flag, the second is
    // untouched and the third is downloaded: 1 + 1 + 0 = 2.
    QTest::newRow("cancelled counts even when downloaded")
        << 1 << QVariantList{brochure(1, 0, 1), brochure(0), brochure(1)} << 2 << true;
}

void tst_DownloadOptionsRules::allBrochuresRow()
{
    QFETCH(int, enabled);
    QFETCH(QVariantList, brochures);
    QFETCH(int, remaining);
    QFETCH(bool, shown);
    QCOMPARE(DownloadOptionsRules::remainingCount(brochures), remaining);
    QCOMPARE(DownloadOptionsRules::showsAllBrochuresRow(enabled, brochures), shown);
    // The template holds the placeholder twice and the expected text keeps the second, so
    // replacing both would fail here.
    QCOMPARE(DownloadOptionsRules::allBrochuresLabel(
                 "[Download All {numOfBrochure} Brochures] {numOfBrochure}", remaining),
             QString("[Download All %1 Brochures] {numOfBrochure}").arg(remaining));
}

void tst_DownloadOptionsRules::totalSize_data()
{
    QTest::addColumn<QVariantList>("brochures");
    QTest::addColumn<QString>("text");
    QTest::newRow("800 KB") << QVariantList{brochure(0, 0, 0, 300, 500)} << "";
    // Small and large are added, 512 + 1024 = 1536 KB, and 1536 / 1024 = 1.5. The 800 KB of the
    // row above stay under 1024 and give an empty text.
    QTest::newRow("1.5 x 1024 KB") << QVariantList{brochure(0, 0, 0, 512, 1024)} << "1.50 MB";
    QTest::newRow("2 x 1048576 KB")
        << QVariantList{brochure(0, 0, 0, 1048576, 0), brochure(0, 0, 0, 0, 1048576)} << "2.00 GB";
    // Each addition drops its fraction: 1023.6 + 0.6 stays under 1024.
    QTest::newRow("fractions dropped")
        << QVariantList{brochure(0, 0, 0, 1023.6, 0), brochure(0, 0, 0, 0.6, 0)} << "";
    QTest::newRow("downloaded ones left out")
        << QVariantList{brochure(1, 0, 0, 4096, 0), brochure(0, 0, 0, 1024, 0)} << "1.00 MB";
}

void tst_DownloadOptionsRules::totalSize()
{
    QFETCH(QVariantList, brochures);
    QFETCH(QString, text);
    QCOMPARE(DownloadOptionsRules::totalSizeText(brochures), text);
}

void tst_DownloadOptionsRules::sizesInTheMarketsMarks_data()
{
    QTest::addColumn<QString>("decPoint");
    QTest::addColumn<QString>("megabytes");
    QTest::addColumn<QString>("gigabytes");
    QTest::addColumn<QString>("label");
    QTest::newRow("a decimal point") << "."
                                     << "12.11 MB"
                                     << "2.00 GB"
                                     << "All 12";
    QTest::newRow("a decimal comma") << ","
                                     << "12,11 MB"
                                     << "2,00 GB"
                                     << "All 12";
    QTest::newRow("the Arabic decimal mark: Arabic-Indic digits")
        << QString(QChar(0x066B)) << QString("\u0661\u0662\u066B\u0661\u0661 MB")
        << QString("\u0662\u066B\u0660\u0660 GB") << QString("All \u0661\u0662");
}

// The sizes and the count a user reads on the sheet: the market's decimal mark and digits, from
// the same kilobytes.
void tst_DownloadOptionsRules::sizesInTheMarketsMarks()
{
    QFETCH(QString, decPoint);
    // The mark is shared static state. It goes back before the comparisons, since a failing QTEST
    // returns from the function at once and would leave the changed mark to later code.
    const QString kept = Utils::decPoint;
    Utils::decPoint = decPoint;
    // 2478.08 loses its fraction, so 2478 + 9922 = 12400 KB, and 12400 / 1024 = 12.109 is written
    // with two decimals as 12.11.
    const QString megabytes = DownloadOptionsRules::totalSizeText(
        {brochure(0, 0, 0, 2478.08, 0), brochure(0, 0, 0, 9922, 0)});
    const QString gigabytes = DownloadOptionsRules::totalSizeText(
        {brochure(0, 0, 0, 1048576, 0), brochure(0, 0, 0, 0, 1048576)});
    const QString label = DownloadOptionsRules::allBrochuresLabel("All {numOfBrochure}", 12);
    Utils::decPoint = kept;
    QTEST(megabytes, "megabytes");
    QTEST(gigabytes, "gigabytes");
    QTEST(label, "label");
}

QTEST_MAIN(tst_DownloadOptionsRules)
#include "tst_DownloadOptionsRules.moc"
