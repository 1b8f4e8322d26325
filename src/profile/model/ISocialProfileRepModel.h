#pragma once

#include "IStoredData.h"

#include <QVariantMap>

// The representative's public profile, as the menu and the opt-in read it.
class ISocialProfileRepModel : public IStoredData {
public:
    // socialProfileRepVO; empty before a load.
    virtual QVariantMap socialProfileRep() const = 0;
};
