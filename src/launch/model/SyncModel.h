#pragma once

#include "configuration/model/ISyncState.h"
#include "core/service/BaseService.h"
#include "ICustomerSyncMark.h"
#include "ISyncModel.h"
#include "launch/model/vo/LastUpdateVO.h"

#include <QString>

class LocalDataModel;

// The shared state of a sync: whether one runs and of which kind, the customer up-sync flags
// and the last-update stamps. While isSyncing is 1 the sync manager owns the model chain and
// everyone else ignores the results of the models it calls. The flags are plain state that
// their owners (the sync manager, the controller, the push handler, the customers feature)
// set directly; this model sends no request of its own.
class SyncModel : public BaseService,
                  public ISyncState,
                  public ISyncModel,
                  public ICustomerSyncMark {
    Q_OBJECT
    Q_PROPERTY(int isSyncing READ syncing WRITE setIsSyncing NOTIFY isSyncingChanged)
    Q_PROPERTY(bool isStartSync READ isStartSync WRITE setIsStartSync NOTIFY isStartSyncChanged)
public:
    using BaseService::BaseService;

    void wire(Context& context) override;

    // One day in minutes; whether a sync is due is AppConfigModel::checkSync's decision.
    int syncDuration = 1440;
    // True once every stored customer record has reached the server.
    bool isAllCustomerSync = false;
    // True while the customer up-sync runs.
    bool isCustomerSyncing = false;
    // 1 when the last sync started was one of the web ordering service's market.
    int isZantSync = 0;

    // 1 from the start of a full or light sync or a service-URL refresh until it ends, else 0.
    int syncing() const { return m_isSyncing; }
    void setIsSyncing(int syncing) override;
    bool isSyncing() const override { return m_isSyncing == 1; }

    // True while the start-up sync check is still pending: every screen that becomes active
    // then asks for it.
    bool isStartSync() const override { return m_isStartSync; }
    void setIsStartSync(bool pending) override;

    int zantSync() const override { return isZantSync; }
    bool customerSyncing() const override { return isCustomerSyncing; }
    void setAllCustomerSync(bool allSynced) override { isAllCustomerSync = allSynced; }

    const LastUpdateVO& lastUpdateVo() const { return m_lastUpdateVo; }
    // Sets the stamp named key; a key that names no stamp of LastUpdateVO changes nothing.
    void updateLastTime(const QString& key, const QString& value);
    // Saves the stamps as a new row, or in the row of their id. False when the save failed.
    bool saveData();
    // The first stored row becomes the stamps; without rows the stamps in memory stay.
    void getData();
    // Empties the table and starts new, unset stamps.
    void resetModel();

Q_SIGNALS:
    void isSyncingChanged();
    void isStartSyncChanged();

private:
    LocalDataModel* m_localModel = nullptr;
    int m_isSyncing = 0;
    bool m_isStartSync = true;
    LastUpdateVO m_lastUpdateVo;
};
