#pragma once

#include "configuration/model/vo/OrderTypeVO.h"
#include "profile/model/vo/CampaignsVO.h"

#include <QList>
#include <QString>
#include <QVariantList>

// What the brochure catalogue and the spread viewer read of the representative's profile.
// Implemented by the representative profile model; taken from the container and checked for
// absence.
class IBrochureProfile {
public:
    virtual ~IBrochureProfile() = default;
    // The current sales campaign number and its four-digit year.
    virtual QString currSlsCmpgnNr() const = 0;
    virtual QString currSlsYrNr() const = 0;
    virtual QList<CampaignsVO> campaigns() const = 0;
    // One {"campaignNum", "campaignYear"} map per distinct campaign of the order opportunities'
    // item campaign lists, the year cut to its last two characters, by year then number.
    virtual QVariantList itemCampaignArr() const = 0;
    // The market's order types whose item campaign list holds exactly this "YYYY_N" key.
    virtual QList<OrderTypeVO> filterOrderTypByCmpgNr(const QString& campaignKey) const = 0;
    // The position in the list of the market's default order type; 0 when none matches.
    virtual int getSelectedOrdrTypIndex(const QList<OrderTypeVO>& list) const = 0;
};
