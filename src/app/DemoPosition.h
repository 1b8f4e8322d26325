#pragma once

#include "core/controllers/SystemController.h"

// The device position of the demonstration mode: a packaged fix replayed through Qt's NMEA
// source, so the searches near the device run offline. A build whose settings file sends
// every call to the gateway ("LIVE") asks the platform for its own source.
class DemoPosition {
public:
    static inline const QString SETTINGS_FILE = QStringLiteral("assets/xml/configuration.xml");
    static inline const QString FIX_FILE = QStringLiteral("assets/location/demoPosition.nmea");

    static SystemController::SourceFactory factory();
    // The replayed source, or nullptr when the fix is not packaged.
    static QGeoPositionInfoSource* replayedSource(QObject* parent);
    // Whether the shipped settings file sends no call to the gateway (also when it can't be read).
    static bool isDemonstration();
};
