#pragma once

#include "addons/model/vo/BrochurePackVO.h"

#include <QList>

// The brochure packs as the checkout's packs step loads and reads them.
class IBrochurePacks {
public:
    virtual ~IBrochurePacks() = default;
    // Ends in OffersModelEvent::GET_BROCHURE_PACKS_SUCCESS or _FAILURE, or an app error.
    virtual void getBrochurePacks() = 0;
    // The stored packs become the held ones; an empty table leaves the held list.
    virtual void getPacksData() = 0;
    virtual QList<BrochurePackVO> brochurePacks() const = 0;
};
