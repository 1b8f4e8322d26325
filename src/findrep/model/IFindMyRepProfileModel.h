#pragma once

#include "profile/model/vo/RepProfileVO.h"

#include <QList>

// Narrows a customer's representatives to those with a public profile, for the wishlist: the
// kept list comes as FindRepModelEvent::UPDATE_REPRESENTATIVE_LIST.
class IFindMyRepProfileModel {
public:
    virtual ~IFindMyRepProfileModel() = default;

    // Each record needs its acctNr; custTyp, custId and customerEmail are carried over.
    virtual void filterRepList(const QList<RepProfileVO>& representatives) = 0;
};
