#pragma once

#include "BaseService.h"
#include "EventKey.h"
#include "IOrderReopening.h"
#include "IPendingOrderMergeState.h"
#include "IRepPendingOrderModel.h"
#include "ISyncStepProvider.h"
#include "RepPendingOrderModelEvent.h"

#include <QStringList>
#include <QVariantMap>

class EventBus;

// The representative's pending orders. Stands in until the pending order model is built: it
// records the loads and reopenings asked of it and answers each one after a turn with
// `answer` (`reopenAnswer` and `reopenAnswerData` for a reopening), as the service's answer
// comes. Takes the pending orders step of the sync, and holds the selection and flags that a
// merge into a pending order reads and marks.
class RepPendingOrderModel : public BaseService,
                             public ISyncStepProvider,
                             public IRepPendingOrderModel,
                             public IPendingOrderMergeState,
                             public IOrderReopening {
    Q_OBJECT
public:
    using BaseService::BaseService;

    void wire(Context& context) override;

    Q_INVOKABLE void loadRepPendingOrdList();
    Q_INVOKABLE void getData() override;
    Q_INVOKABLE void resetModel() override;

    QList<SyncStep> syncSteps() override;

    std::optional<RepPendingOrderVO> selectedRepPendingOrderVO() const override
    {
        return selectedOrder;
    }
    bool isMultipleOrderSelected() const override { return multipleOrderSelected; }
    double heighestCmgnYear() const override { return highestCampaignYear; }
    double heighestCmgnNo() const override { return highestCampaignNo; }
    int repOrderId() const override { return m_repOrderId; }
    void setRepOrderId(int id) override { m_repOrderId = id; }
    bool isDirty() const override { return m_dirty; }
    void setDirty(bool dirty) override { m_dirty = dirty; }
    void setSelectedRepPendingOrderVO(const RepPendingOrderVO& order) override
    {
        selectedOrder = order;
    }
    void updateCloseOrdStsToNew() override;

    std::optional<RepPendingOrderVO> selectedOrder;
    bool multipleOrderSelected = false;
    double highestCampaignYear = 0;
    double highestCampaignNo = 0;

    // REP_PENDING_ORDER_LOADED, or REP_PENDING_ORDER_NOT_FOUND when the representative has none.
    EventKey answer = RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED;
    EventKey reopenAnswer = RepPendingOrderModelEvent::ORDER_STATUS_UPDATED;
    QVariantMap reopenAnswerData;
    QStringList calls;

private:
    EventBus* m_bus = nullptr;
    int m_repOrderId = -1;
    bool m_dirty = false;
};
