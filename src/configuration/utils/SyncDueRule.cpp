/*
 * The checks that forbid a sync run first, then the two grounds for one: the age of the last sync
 * and an ended campaign. isDue reads the clock once, so both grounds judge the same moment.
 */
#include "SyncDueRule.h"

#include "core/time/Clock.h"
#include "core/utils/Utils.h"

#include <cmath>

namespace {
bool campaignEnded(const QDateTime& campaignEndDt, const QDateTime& now)
{
    return campaignEndDt.isValid() && now > campaignEndDt;
}
} // namespace

bool SyncDueRule::isDue(const Facts& facts)
{
    // The force flag lifts this bar alone; a missing network or unfinished setup still refuses.
    if (facts.repLoggedOut && !facts.force)
        return false;
    if (!facts.networkUp || facts.syncing || !facts.setupDone)
        return false;
    if (facts.itemCatalogueBlocked || !facts.lastSync.isValid())
        return false;
    const QDateTime now = Clock::current().now();
    const int days = now > facts.lastSync ? Utils::differenceBetweenDates(now, facts.lastSync) : 0;
    if (days >= 1)
        return true;
    if (!campaignEnded(facts.campaignEndDt, now))
        return false;
    // An interval of 30 minutes is met from 1800 seconds, and 1799.5 rounds up to that.
    const double seconds = std::round(double(facts.lastSync.msecsTo(now)) / 1000.0);
    return seconds >= double(facts.campEndedSyncTimeInterval) * 60 && !facts.syncing;
}

bool SyncDueRule::hasCampaignRolledOver(const QDateTime& campaignEndDt,
                                        const QString& notedCampaign,
                                        const QString& currentCampaign)
{
    if (campaignEnded(campaignEndDt, Clock::current().now()))
        return true;
    return !notedCampaign.isEmpty() && notedCampaign != currentCampaign;
}
