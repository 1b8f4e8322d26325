#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

// What the offers model reads of the signed-in representative's profile. Implemented by the
// representative profile model; taken from the container and checked for absence.
class IOffersProfile {
public:
    virtual ~IOffersProfile() = default;
    // The account type text ("REP"); promotions of another type are not the representative's.
    virtual QString acctTyp() const = 0;
    // The distinct campaigns of the ordering opportunities: {campaignYear (last two digits as
    // text), campaignNum}.
    virtual QVariantList oppurCampaignArr() const = 0;
    // The campaigns the representative may order items of, in the same form.
    virtual QVariantList itemCampaignArr() const = 0;
    // Line numbers reserved for other segments; empty when the profile has none.
    virtual QStringList sgmntdLineNrArray() const = 0;
    // The shipping facility code; may be empty.
    virtual QString shpngFcltyCd() const = 0;
};
