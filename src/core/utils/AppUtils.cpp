/*
 * Answers device questions from the OS text, a stored density class and the reported network
 * state, and finds list items by one field. The device type decides which source the network check
 * asks. The scale factor depends on the static density class, so it stays 1 until setRuntimeDPI
 * has been called.
 */
#include "AppUtils.h"

#include "core/constants/AppConstants.h"
#include "core/controllers/ANEController.h"
#include "platform/device/DeviceFeatures.h"
#include "platform/system/PlatformInfo.h"
#include "Utils.h"

namespace {
QVariant firstWith(const QVariantList& list, const QString& field, const QVariant& value)
{
    // Both sides are compared as text, so the number 123 matches "123". A null value becomes an
    // empty string and matches the first item whose field also reads as empty.
    const QString wanted = value.toString();
    for (const QVariant& item : list) {
        if (Utils::fieldOf(item, field).toString() == wanted)
            return item;
    }
    return {};
}
} // namespace

int AppUtils::getDeviceType()
{
    return Utils::getOSText().contains(LINUX) ? DEVICE_ANDROID : DEVICE_IOS;
}

int AppUtils::applicationDPI()
{
    return runtimeDPI;
}

void AppUtils::setRuntimeDPI(int densityClass)
{
    runtimeDPI = densityClass;
}

double AppUtils::getDeviceScaleFactor()
{
    const int dpi = applicationDPI();
    // A class of 240 gives 1.2, 320 gives 2 and 480 gives 3.
    if (dpi < 200)
        return 1;
    if (dpi <= 280)
        return 1.2;
    return dpi <= 320 ? 2 : 3;
}

QString AppUtils::getNetworkConnectionType()
{
    if (getDeviceType() == DEVICE_IOS) {
        QString medium = ANEController::getInstance()->aneInstance().checkInternetConnectionType();
        if (medium.isEmpty())
            medium = CONNECTION_NETWORK_TYPE_WIFI;
        // A non-empty answer without "wifi" in it, in whatever case, comes out as "CELL".
        return medium.toLower().contains(CONNECTION_NETWORK_TYPE_WIFI) ? QStringLiteral("WIFI")
                                                                       : QStringLiteral("CELL");
    }
    for (const PlatformInfo::NetworkInterface& device :
         PlatformInfo::current().networkInterfaces()) {
        if (!device.active)
            continue;
        const QString name = device.name.toLower();
        // The whole name must match here, unlike the substring test above; an active interface
        // with another name is passed over and the search goes on.
        if (name == CONNECTION_NETWORK_TYPE_WIFI)
            return QStringLiteral("WIFI");
        if (name == CONNECTION_NETWORK_TYPE_MOBILE)
            return QStringLiteral("CELL");
    }
    return {};
}

QVariant AppUtils::getExistingRep(const QVariantList& list, const QVariant& accountNumber)
{
    return firstWith(list, QStringLiteral("acctNr"), accountNumber);
}

QVariant AppUtils::getActiveRepresentative(const QVariantList& list)
{
    return firstWith(list, QStringLiteral("custTyp"), AppConstants::CUSTOMER_TYPE_AE);
}

void AppUtils::deleteFolderAndContent(const QString& relativePath)
{
    Utils::deleteFolderAndContent(relativePath);
}
