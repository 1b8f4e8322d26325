#include "app/DemoPosition.h"

#include <QGeoPositionInfo>
#include <QNmeaPositionInfoSource>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The demonstration build reads its device position from the packaged fix, so a search near
// the device runs offline, in the market the user chose.
class tst_DemoPosition : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shippedSettingsAreTheDemonstration() { QVERIFY(DemoPosition::isDemonstration()); }

    void packagedFixIsReplayed_data();
    void packagedFixIsReplayed();
    void aLaterSearchIsInTheMarketChosenMeanwhile();

private:
    static QGeoCoordinate nextPosition(QGeoPositionInfoSource* source);
};

QGeoCoordinate tst_DemoPosition::nextPosition(QGeoPositionInfoSource* source)
{
    QSignalSpy positions(source, &QGeoPositionInfoSource::positionUpdated);
    source->startUpdates();
    [&positions] { QTRY_VERIFY(!positions.isEmpty()); }();
    source->stopUpdates();
    return positions.isEmpty() ? QGeoCoordinate()
                               : positions.first().first().value<QGeoPositionInfo>().coordinate();
}

void tst_DemoPosition::packagedFixIsReplayed_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    // The shared fix is London's; each other market has its own place.
    QTest::newRow("before a market is chosen") << "" << 51.501 << -0.125;
    QTest::newRow("UK") << "UK" << 51.501 << -0.125;
    QTest::newRow("a market without a fix of its own") << "ZZ" << 51.501 << -0.125;
    QTest::newRow("AE, Dubai") << "AE" << 25.2697 << 55.3095;
    QTest::newRow("EG, Cairo") << "EG" << 30.0444 << 31.2357;
    QTest::newRow("FR, Paris") << "FR" << 48.8606 << 2.3376;
    QTest::newRow("RU, Moscow") << "RU" << 55.7604 << 37.6184;
    QTest::newRow("BR, Sao Paulo") << "BR" << -23.5614 << -46.6559;
}

void tst_DemoPosition::packagedFixIsReplayed()
{
    QFETCH(QString, market);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QObject owner;
    QGeoPositionInfoSource* source = DemoPosition::factory([market] { return market; })(&owner);
    QVERIFY(source);
    QVERIFY(qobject_cast<QNmeaPositionInfoSource*>(source));
    const QGeoCoordinate at = nextPosition(source);
    // The fix writes thousandths of a minute.
    QVERIFY2(qAbs(at.latitude() - latitude) < 1e-4, qPrintable(at.toString()));
    QVERIFY2(qAbs(at.longitude() - longitude) < 1e-4, qPrintable(at.toString()));
}

// The app's one source is made before a market is chosen and asked again after another.
void tst_DemoPosition::aLaterSearchIsInTheMarketChosenMeanwhile()
{
    QObject owner;
    auto market = std::make_shared<QString>();
    QGeoPositionInfoSource* source = DemoPosition::factory([market] { return *market; })(&owner);
    QVERIFY(source);
    QVERIFY(qAbs(nextPosition(source).latitude() - 51.501) < 1e-4);
    *market = QStringLiteral("AE");
    QVERIFY(qAbs(nextPosition(source).latitude() - 25.2697) < 1e-4);
    QVERIFY(qAbs(nextPosition(source).latitude() - 25.2697) < 1e-4);
    *market = QStringLiteral("UK");
    QVERIFY(qAbs(nextPosition(source).latitude() - 51.501) < 1e-4);
}

QTEST_GUILESS_MAIN(tst_DemoPosition)
#include "tst_DemoPosition.moc"
