#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

// Static helpers beside Utils: the device kind as a number, density and scale factor, the
// network connection type, representatives in a list and folder deletion.
class AppUtils {
public:
    static inline const QString LINUX = QStringLiteral("Linux");
    static constexpr int DEVICE_ANDROID = 1001;
    static constexpr int DEVICE_IOS = 1002;
    static inline const QString CONNECTION_NETWORK_TYPE_WIFI = QStringLiteral("wifi");
    static inline const QString CONNECTION_NETWORK_TYPE_MOBILE = QStringLiteral("mobile");

    // 1001 when the OS text names Linux, else 1002 (a desktop too).
    static int getDeviceType();

    // The density class the interface is laid out for (160, 240, 320 or 480), as the app's
    // density provider set it; 0 until then.
    static int applicationDPI();
    static void setRuntimeDPI(int densityClass);
    // 1 below 200 (and without a class), 1.2 up to 280, 2 up to 320, 3 above.
    static double getDeviceScaleFactor();

    // "WIFI", "CELL" or "": on 1002 from the device-features extension (no answer counts as
    // Wi-Fi), on 1001 from the first active interface named "wifi" or "mobile".
    static QString getNetworkConnectionType();

    // The first item whose acctNr equals the account number; invalid when none.
    static QVariant getExistingRep(const QVariantList& list, const QVariant& accountNumber);
    // The first item whose custTyp is "AE"; invalid when none.
    static QVariant getActiveRepresentative(const QVariantList& list);

    static void deleteFolderAndContent(const QString& relativePath);

private:
    static inline int runtimeDPI = 0;
};
