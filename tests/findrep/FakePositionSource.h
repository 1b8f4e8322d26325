#pragma once

#include <QGeoCoordinate>
#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>

// A device position source that answers only when the test says so: a position, an access
// error, or nothing. Counts its starts and stops.
class FakePositionSource : public QGeoPositionInfoSource {
public:
    explicit FakePositionSource(QObject* parent = nullptr)
        : QGeoPositionInfoSource(parent)
    {}

    void setUpdateInterval(int) override {}
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override
    {
        return AllPositioningMethods;
    }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return currentError; }
    void startUpdates() override { ++starts; }
    void stopUpdates() override { ++stops; }
    void requestUpdate(int) override {}

    void deliver(double latitude, double longitude)
    {
        Q_EMIT positionUpdated(QGeoPositionInfo(QGeoCoordinate(latitude, longitude), {}));
    }
    void deny()
    {
        currentError = AccessError;
        Q_EMIT errorOccurred(AccessError);
    }

    Error currentError = NoError;
    int starts = 0;
    int stops = 0;
};
