#pragma once

#include <QDateTime>
#include <QString>

// When a sync is due and when the representative's campaign has rolled over, judged against
// Clock::current().
class SyncDueRule {
public:
    struct Facts {
        bool force = false;
        bool repLoggedOut = false;
        bool networkUp = false;
        bool syncing = false;
        bool setupDone = false;
        // The item catalogue's last load failed (key "isRepItemLoadAndParseFail" is 1) or its
        // retry alert is open.
        bool itemCatalogueBlocked = false;
        // Invalid when no sync ever ran.
        QDateTime lastSync;
        // Invalid when the profile gave none.
        QDateTime campaignEndDt;
        // The market's campEndedSyncTimeInterval, in minutes.
        int campEndedSyncTimeInterval = 0;
    };

    // Due once the last sync is a (rounded) day old, which is after more than twelve hours, or
    // once the campaign has ended and the market's interval has passed since the last sync.
    static bool isDue(const Facts& facts);

    // The campaign has ended, or the current campaign differs from the one noted before the
    // last profile load.
    static bool hasCampaignRolledOver(const QDateTime& campaignEndDt, const QString& notedCampaign,
                                      const QString& currentCampaign);
};
