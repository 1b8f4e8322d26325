#pragma once

#include <QString>
#include <QVariantList>

// The range of campaigns that offer requests ask for, from a profile list of campaigns
// ({campaignYear, campaignNum}; the year may be cut to two digits). All four are texts: the
// four-digit year and the two-digit number of the lowest and of the highest campaign, or ""
// when the list is empty.
struct CampaignRange {
    QString cmpgnYrNr;
    QString cmpgnNr;
    QString endCmpgnYrNr;
    QString endCmpgnNr;

    static CampaignRange of(const QVariantList& campaigns);
};
