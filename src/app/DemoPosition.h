#pragma once

#include "core/controllers/SystemController.h"

#include <functional>

// The device position of the demonstration mode: a packaged fix replayed through Qt's NMEA
// source, so the searches near the device run offline. Each market has its own fix beside the
// shared one ("demoPosition_AE.nmea"), so that a search near the device finds a place of the
// market the user chose. A build whose settings file sends every call to the gateway ("LIVE")
// asks the platform for its own source.
class DemoPosition {
public:
    static inline const QString SETTINGS_FILE = QStringLiteral("assets/xml/configuration.xml");
    static inline const QString FIX_FILE = QStringLiteral("assets/location/demoPosition.nmea");

    // The user's market code, "" before one is chosen.
    using MarketOf = std::function<QString()>;

    static SystemController::SourceFactory factory(MarketOf market = {});
    // The replayed source, or nullptr when the shared fix is not packaged. Each start of the
    // updates replays the fix of the market that market names then.
    static QGeoPositionInfoSource* replayedSource(QObject* parent, MarketOf market = {});
    // The packaged fix of the market where it has one, else the shared fix.
    static QString fixFile(const QString& market);
    // Whether the shipped settings file sends no call to the gateway (also when it can't be read).
    static bool isDemonstration();
};
