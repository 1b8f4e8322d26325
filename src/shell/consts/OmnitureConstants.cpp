/*
 * Supplies four analytics settings: the suite id and tracking server are read once, on the first
 * call, into statics that callers can overwrite, the account and server afresh on each call.
 */
#include "OmnitureConstants.h"

#include "core/config/Settings.h"

QString& OmnitureConstants::OMNITURE_SUITE_ID()
{
    static QString suiteId = Settings::string(QStringLiteral("omnitureSuiteId"));
    return suiteId;
}

QString& OmnitureConstants::OMNITURE_TRACKING_SERVER()
{
    static QString trackingServer = Settings::string(QStringLiteral("omnitureTrackingServer"));
    return trackingServer;
}

QString OmnitureConstants::OMNITURE_ACCOUNT()
{
    return Settings::string(QStringLiteral("omnitureAccount"));
}

QString OmnitureConstants::OMNITURE_SERVER()
{
    return Settings::string(QStringLiteral("omnitureServer"));
}
