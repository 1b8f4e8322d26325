#pragma once

#include "core/model/IStoredData.h"

// The brochure list, as the application controller loads, resets and resumes it.
class IBrochureModel : public IStoredData {
public:
    virtual void resumeBrochuresDownloading() = 0;
    virtual void resetForSync() = 0;
    // isDownloadingPages: a queue download is under way.
    virtual bool downloadingPages() const = 0;
    // Restarts the running queue entry from its resume point.
    virtual void beginDownload() = 0;
    // isRepAssociationChange: the customer's representative changed; the wishlist syncs.
    virtual bool repAssociationChange() const = 0;
    virtual void setRepAssociationChange(bool changed) = 0;
    // isForceSyncOn: the next working screen syncs the wishlist.
    virtual bool forceSyncOn() const = 0;
    virtual void setForceSyncOn(bool on) = 0;
};
