/*
 * Decides from the market's settings whether the landing splash is due, and builds, checks and
 * takes apart the texts that name its image. The functions keep no state; the caller passes in the
 * time, device and codes.
 */
#include "SplashRules.h"

#include "configuration/model/vo/AppConfigVO.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/utils/Utils.h"

bool SplashRules::isDue(const AppConfigVO* settings, const QDateTime& now)
{
    const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
    if (!block || block->showSplashScreenBeforeLogin != 1 || !(block->splashTimeout > 0))
        return false;
    if (block->splashExpiryDate.isEmpty())
        return false;
    const QDateTime expiry = Utils::convertISODateStringToDate(block->splashExpiryDate);
    // An expiry equal to now is already past.
    return expiry.isValid() && expiry > now;
}

bool SplashRules::acceptsStored(const QString& stored, const QString& langCode,
                                const QString& marketCode)
{
    // Both are substring tests on the whole value: for "en" and "UK", "x_en.jpg?UK" passes and
    // "x_de.jpg?UK" does not.
    return !stored.isEmpty() && stored.contains(QLatin1Char('_') + langCode) &&
           stored.contains(marketCode);
}

QString SplashRules::imageUrl(const QString& splashLoc, const QString& deviceType, int densityClass,
                              int stageWidth, int stageHeight, const QString& langCode)
{
    if (deviceType == Utils::DEVICE_IOS)
        return splashLoc + QStringLiteral("/iPhone_replanding_") + QString::number(stageWidth) +
               QLatin1Char('_') + QString::number(stageHeight) + QLatin1Char('_') + langCode +
               QStringLiteral(".jpg");
    return splashLoc + QStringLiteral("/android_replanding_") + QString::number(densityClass) +
           QLatin1Char('_') + langCode + QStringLiteral(".jpg");
}

QString SplashRules::storedValue(const QString& fileAddress, const QString& marketCode)
{
    return fileAddress + QLatin1Char('?') + marketCode;
}

QString SplashRules::fileAddressOf(const QString& stored)
{
    // Cuts at the first "?", so "a.jpg?UK" gives "a.jpg"; a value without "?" comes back whole.
    return stored.section(QLatin1Char('?'), 0, 0);
}
