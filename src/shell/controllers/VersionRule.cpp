/*
 * Compares the stored and running versions to choose between wiping, upgrading and neither.
 */
#include "VersionRule.h"

#include "core/utils/Utils.h"

bool VersionRule::mustWipe(const QString& stored, const QString& running)
{
    if (stored.isEmpty())
        return true;
    // Equal versions never wipe, even old ones.
    return stored != running &&
           (Utils::checkOldAppVersion(stored) || Utils::checkOldAppVersion(running));
}

bool VersionRule::isUpgrade(const QString& stored, const QString& running)
{
    return !stored.isEmpty() && stored != running;
}
