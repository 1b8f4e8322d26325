#pragma once

// The sync's marks that the application controller and the customer models set and read.
class ISyncModel {
public:
    virtual ~ISyncModel() = default;

    virtual void setIsSyncing(int syncing) = 0;
    virtual bool isStartSync() const = 0;
    virtual void setIsStartSync(bool pending) = 0;
    // isZantSync: 1 while the short sync of the web ordering market is due.
    virtual int zantSync() const = 0;
    virtual void setAllCustomerSync(bool allSynced) = 0;
};
