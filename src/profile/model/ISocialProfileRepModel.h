#pragma once

#include "core/model/IStoredData.h"

#include <QVariantMap>

// The representative's public profile, as the menu and the opt-in read it.
class ISocialProfileRepModel : public IStoredData {
public:
    // socialProfileRepVO; empty before a load.
    virtual QVariantMap socialProfileRep() const = 0;
    // Ends in SocialProfileModelEvent::SOCIAL_PROFILE_DATA_LOADED or SOCIAL_PROFILE_DATA_FAILED.
    virtual void loadSocialProfileRep() = 0;
    // The time of the last load; NaN (unset) makes the next check load it again.
    virtual double lastUpdated() const = 0;
    virtual void setLastUpdated(double time) = 0;
};
