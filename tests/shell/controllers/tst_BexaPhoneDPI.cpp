/*
 * Checks BexaPhoneDPI::classify() against a table of system name, dpi and pixel width, with the
 * expected density class in the last column. classify_data() fills the table and classify() runs
 * once for each row, so a new boundary needs only a new row.
 */
#include "shell/controllers/BexaPhoneDPI.h"

#include <QTest>

// The density classes at the boundaries of the desktop and the device rules.
class tst_BexaPhoneDPI : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void classify_data();
    void classify();
};

void tst_BexaPhoneDPI::classify_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("densityClass");

    const QString android = QStringLiteral("Linux 3.4.0-perf");
    const QString ios = QStringLiteral("iPhone OS 7.1.2 iPhone6,2");
    const QString mac = QStringLiteral("Mac OS 10.9.2");
    const QString windows = QStringLiteral("Windows 7");

    // At 160 and 200 dpi the width decides for a device: 480 to 519 px gives 240, 520 px gives
    // 320.
    QTest::newRow("tablet 160 dpi 600 px") << android << 160.0 << 600 << 320;
    QTest::newRow("tablet 160 dpi 490 px") << android << 160.0 << 490 << 240;
    QTest::newRow("phone 160 dpi 320 px") << android << 160.0 << 320 << 160;
    QTest::newRow("480 px is 240") << android << 160.0 << 480 << 240;
    QTest::newRow("519 px is 240") << android << 160.0 << 519 << 240;
    QTest::newRow("520 px is 320") << android << 160.0 << 520 << 320;
    QTest::newRow("device 200 dpi is still the low band") << android << 200.0 << 600 << 320;
    QTest::newRow("device 201 dpi narrow") << android << 201.0 << 600 << 240;
    // At 264 dpi the width still matters, but with a far higher limit: 1000 px gives 240 and 1536
    // px gives 480.
    QTest::newRow("264 dpi wider than 1000 px") << ios << 264.0 << 1536 << 480;
    QTest::newRow("264 dpi 1000 px") << ios << 264.0 << 1000 << 240;
    QTest::newRow("300 dpi") << android << 300.0 << 2000 << 480;
    QTest::newRow("326 dpi phone") << ios << 326.0 << 640 << 320;
    QTest::newRow("400 dpi") << android << 400.0 << 1080 << 320;
    QTest::newRow("401 dpi") << android << 401.0 << 1080 << 480;
    QTest::newRow("desktop 199 dpi") << mac << 199.0 << 1440 << 160;
    QTest::newRow("desktop 200 dpi is the middle band") << mac << 200.0 << 1440 << 240;
    QTest::newRow("desktop 280 dpi") << windows << 280.0 << 2880 << 240;
    QTest::newRow("desktop 281 dpi") << windows << 281.0 << 2880 << 320;
    // The name holds both words, and 281 dpi tells the two rules apart: a desktop gets 320, as in
    // the row above, while this row expects 240.
    QTest::newRow("Linux is never a desktop")
        << QStringLiteral("Windows Linux") << 281.0 << 400 << 240;
}

void tst_BexaPhoneDPI::classify()
{
    QFETCH(QString, os);
    QFETCH(double, dpi);
    QFETCH(int, width);
    QFETCH(int, densityClass);
    QCOMPARE(BexaPhoneDPI::classify(os, dpi, width), densityClass);
}

QTEST_GUILESS_MAIN(tst_BexaPhoneDPI)
#include "tst_BexaPhoneDPI.moc"
