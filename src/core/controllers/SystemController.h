#pragma once

#include "core/context/Bean.h"

#include <QGeoPositionInfoSource>
#include <QPointer>

#include <functional>

// Keeps the app's one device-location source. It is created at set-up when the device has a
// location service and is not listened to until a model needs a position.
class SystemController : public Bean {
    Q_OBJECT
public:
    using SourceFactory = std::function<QGeoPositionInfoSource*(QObject* parent)>;

    // factory makes the source; the default asks the platform for its default source.
    explicit SystemController(SourceFactory factory = {});

    void setUp() override;

    // The location source, or nullptr when the device has no location service.
    QGeoPositionInfoSource* geoLocation() const { return m_geoLocation; }

private:
    SourceFactory m_factory;
    QPointer<QGeoPositionInfoSource> m_geoLocation;
};
