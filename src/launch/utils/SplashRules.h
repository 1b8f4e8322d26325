#pragma once

#include <QDateTime>
#include <QString>

struct AppConfigVO;

// The rules of the landing splash that a market may show before its representatives sign in:
// whether it is due, which stored image may be reused and where the image is fetched from.
// The key/value store keeps the saved image under "splashImageLocalUrl" as its app-storage
// address followed by "?" and the market code, or "" after a failed download.
class SplashRules {
public:
    static inline const QString STORE_KEY = QStringLiteral("splashImageLocalUrl");

    // Due when the settings have a fullRepOrdering block whose showSplashScreenBeforeLogin is
    // 1, whose splashTimeout is above 0 and whose splashExpiryDate, read as local time, lies
    // after now; an expiry date that cannot be read is not after now.
    static bool isDue(const AppConfigVO* settings, const QDateTime& now);
    // A stored value is reused only when it holds "_" and the language code, and the market code.
    static bool acceptsStored(const QString& stored, const QString& langCode,
                              const QString& marketCode);
    // splashLoc followed, on iOS, by "/iPhone_replanding_<width>_<height>_<lang>.jpg", elsewhere
    // by "/android_replanding_<density class>_<lang>.jpg".
    static QString imageUrl(const QString& splashLoc, const QString& deviceType, int densityClass,
                            int stageWidth, int stageHeight, const QString& langCode);
    static QString storedValue(const QString& fileAddress, const QString& marketCode);
    // The image's app-storage address in a stored value ("" for "").
    static QString fileAddressOf(const QString& stored);
};
