#pragma once

#include "brochure/catalogue/model/vo/MediaVO.h"
#include "core/model/IStoredData.h"

#include <memory>

class RecordListModel;

// The favourite multimedia extras. A favourite is one brochure, spread and media id together;
// the list holds the callers' own records (shared), so every screen showing one sees its
// changes.
class IMyFavoritesModel : public IStoredData {
public:
    using Media = std::shared_ptr<MediaVO>;

    // Stores the item as a favourite and lists it, in place of a listed one of its identity.
    virtual void addItem(const Media& item) = 0;
    // Deletes the stored rows of the item's identity and unlists every record of it.
    virtual void removeItem(const Media& item) = 0;
    // The in-memory list of MediaVO, observable; the same object for the whole run.
    virtual RecordListModel* myFavoritesCollection() const = 0;
};
