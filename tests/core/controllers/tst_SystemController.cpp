/*
 * Gives SystemController a factory for its location source and checks when and how often it is
 * called. The source is made in setUp(), not in the constructor, and a factory that returns null
 * is accepted.
 */
#include "core/controllers/SystemController.h"

#include <QGeoPositionInfoSource>
#include <QTest>

namespace {
// Delivers no positions and only counts calls to startUpdates(), so a test can tell whether
// updates were requested.
class StillSource : public QGeoPositionInfoSource {
public:
    explicit StillSource(QObject* parent)
        : QGeoPositionInfoSource(parent)
    {}
    void setUpdateInterval(int) override {}
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override
    {
        return AllPositioningMethods;
    }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }
    void startUpdates() override { ++starts; }
    void stopUpdates() override {}
    void requestUpdate(int) override {}
    int starts = 0;
};
} // namespace

// The one location source exists only where the device offers one, and stays idle until asked.
class tst_SystemController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keepsOneIdleSourceMadeAtSetUp()
    {
        int made = 0;
        StillSource* source = nullptr;
        SystemController controller([&](QObject* parent) {
            ++made;
            return source = new StillSource(parent);
        });
        QVERIFY(!controller.geoLocation());
        controller.setUp();
        // The second call must keep the first source: made stays 1.
        controller.setUp();
        QCOMPARE(made, 1);
        QCOMPARE(controller.geoLocation(), source);
        QCOMPARE(source->starts, 0);
    }

    void noLocationServiceMeansNoSource()
    {
        // Null stands for a device without a location service, and geoLocation() passes it on.
        SystemController controller([](QObject*) { return nullptr; });
        controller.setUp();
        QVERIFY(!controller.geoLocation());
    }
};

QTEST_GUILESS_MAIN(tst_SystemController)
#include "tst_SystemController.moc"
