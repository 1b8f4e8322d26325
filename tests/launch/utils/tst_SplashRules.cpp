/*
 * Checks the landing splash rules as pure functions: settings, a fixed clock, stored text and
 * screen sizes go in, and a yes/no or a string comes out, with no network or file access in the
 * tests. Qt Test runs each method that has a _data partner once per row of that partner's table,
 * so a new case is normally just a new row. The last test needs no table, as it follows one value
 * through storing and reading back.
 */
#include "configuration/model/vo/AppConfigVO.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/utils/Utils.h"
#include "launch/utils/SplashRules.h"

#include <QTest>

#include <optional>

// When the landing splash is due, which stored image is reused and where the image comes from.
class tst_SplashRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void due_data();
    void due();
    void storedImage_data();
    void storedImage();
    void imageAddress_data();
    void imageAddress();
    void storedValueKeepsTheAddressBeforeTheMarket();
};

void tst_SplashRules::due_data()
{
    QTest::addColumn<bool>("block");
    QTest::addColumn<int>("show");
    QTest::addColumn<double>("timeout");
    QTest::addColumn<QString>("expiry");
    QTest::addColumn<bool>("isDue");

    QTest::newRow("due") << true << 1 << 5.0 << "2026-02-01T00:00:00" << true;
    QTest::newRow("no block") << false << 1 << 5.0 << "2026-02-01T00:00:00" << false;
    QTest::newRow("switched off") << true << 0 << 5.0 << "2026-02-01T00:00:00" << false;
    QTest::newRow("no time") << true << 1 << 0.0 << "2026-02-01T00:00:00" << false;
    // The expiry must lie strictly after the fixed clock of 12:00:00: an equal time is already too
    // late, while 12:00:01 is still due.
    QTest::newRow("expires now") << true << 1 << 5.0 << "2026-01-15T12:00:00" << false;
    QTest::newRow("expired") << true << 1 << 5.0 << "2026-01-15T11:59:59" << false;
    QTest::newRow("a second left") << true << 1 << 5.0 << "2026-01-15T12:00:01" << true;
    QTest::newRow("no expiry") << true << 1 << 5.0 << "" << false;
    // Text that does not parse as a date counts as not due, the same outcome as a missing date.
    QTest::newRow("unreadable expiry") << true << 1 << 5.0 << "next month" << false;
}

void tst_SplashRules::due()
{
    QFETCH(bool, block);
    QFETCH(int, show);
    QFETCH(double, timeout);
    QFETCH(QString, expiry);
    QFETCH(bool, isDue);
    AppConfigVO settings;
    // Without a block, fullRepOrdering keeps its default value and the other columns of the row
    // never reach isDue().
    if (block) {
        FullRepOrderingVO ordering;
        ordering.showSplashScreenBeforeLogin = show;
        ordering.splashTimeout = timeout;
        ordering.splashExpiryDate = expiry;
        settings.fullRepOrdering = QVariant::fromValue(ordering);
    }
    // The expiry date is local time.
    const QDateTime now(QDate(2026, 1, 15), QTime(12, 0), Qt::LocalTime);
    QCOMPARE(SplashRules::isDue(&settings, now), isDue);
    // Missing settings must give false rather than be dereferenced. The row's values play no part
    // here.
    QVERIFY(!SplashRules::isDue(nullptr, now));
}

void tst_SplashRules::storedImage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("reused");

    QTest::newRow("same pair") << "app-storage:/android_replanding_160_en.jpg?UK" << true;
    // The language is matched in the file name and the market after the question mark. Asked for
    // en and UK, this row fails on _fr and the next one on ?FR.
    QTest::newRow("other language") << "app-storage:/android_replanding_160_fr.jpg?UK" << false;
    QTest::newRow("other market") << "app-storage:/android_replanding_160_en.jpg?FR" << false;
    QTest::newRow("failed download") << "" << false;
}

void tst_SplashRules::storedImage()
{
    QFETCH(QString, stored);
    QFETCH(bool, reused);
    QCOMPARE(SplashRules::acceptsStored(stored, "en", "UK"), reused);
}

void tst_SplashRules::imageAddress_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("address");

    QTest::newRow("iOS") << Utils::DEVICE_IOS
                         << "https://img.test/splash/iPhone_replanding_750_1334_ar.jpg";
    QTest::newRow("Android") << Utils::DEVICE_ANDROID
                             << "https://img.test/splash/android_replanding_320_ar.jpg";
    QTest::newRow("desktop") << ""
                             << "https://img.test/splash/android_replanding_320_ar.jpg";
}

void tst_SplashRules::imageAddress()
{
    QFETCH(QString, device);
    QFETCH(QString, address);
    // The three sizes differ so that the result shows which were used: the iOS name carries 750
    // and 1334, the Android name only 320.
    QCOMPARE(SplashRules::imageUrl("https://img.test/splash", device, 320, 750, 1334, "ar"),
             address);
}

void tst_SplashRules::storedValueKeepsTheAddressBeforeTheMarket()
{
    // The market is appended after a question mark, and fileAddressOf() must cut it off again to
    // give back the same file address.
    const QString stored = SplashRules::storedValue("app-storage:/a_en.jpg", "UK");
    QCOMPARE(stored, QStringLiteral("app-storage:/a_en.jpg?UK"));
    QCOMPARE(SplashRules::fileAddressOf(stored), QStringLiteral("app-storage:/a_en.jpg"));
    QCOMPARE(SplashRules::fileAddressOf(""), QString());
}

QTEST_GUILESS_MAIN(tst_SplashRules)
#include "tst_SplashRules.moc"
