#pragma once

#include <QString>

// The loaded representative profile's current sales campaign, shipping facility and account
// type, as orders and the bag send them. Implemented by the representative profile model;
// without one, or before a profile is loaded, every value is "".
class IRepOrderCampaign {
public:
    virtual ~IRepOrderCampaign() = default;

    // Four digits.
    virtual QString currSlsYrNr() const = 0;
    virtual QString currSlsCmpgnNr() const = 0;
    virtual QString shpngFcltyCd() const = 0;
    virtual QString acctTyp() const = 0;
};
