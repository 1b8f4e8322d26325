#include "app/DemoPosition.h"

#include <QGeoPositionInfo>
#include <QNmeaPositionInfoSource>
#include <QSignalSpy>
#include <QTest>

// The demonstration build reads its device position from the packaged fix, so a search near
// the device runs offline.
class tst_DemoPosition : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shippedSettingsAreTheDemonstration() { QVERIFY(DemoPosition::isDemonstration()); }

    void packagedFixIsReplayed()
    {
        QObject owner;
        QGeoPositionInfoSource* source = DemoPosition::factory()(&owner);
        QVERIFY(source);
        QVERIFY(qobject_cast<QNmeaPositionInfoSource*>(source));
        QSignalSpy positions(source, &QGeoPositionInfoSource::positionUpdated);
        source->startUpdates();
        QTRY_VERIFY(!positions.isEmpty());
        const QGeoCoordinate at = positions.first().first().value<QGeoPositionInfo>().coordinate();
        QVERIFY(qAbs(at.latitude() - 51.501) < 1e-6);
        QVERIFY(qAbs(at.longitude() + 0.125) < 1e-6);
    }
};

QTEST_GUILESS_MAIN(tst_DemoPosition)
#include "tst_DemoPosition.moc"
